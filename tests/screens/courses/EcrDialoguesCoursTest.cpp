// The course dialogs offscreen: the state dialog's buttons, the placement
// boxes in cascade, the number window's entries, the grouping name; and the
// grouping of the selection.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupRegroupementCours.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclListe.h"
#include "screens/courses/CommandesDialoguesCours.h"
#include "screens/courses/CommandesSelectionCours.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrDialoguesCours.h"
#include "screens/courses/EcrSelec.h"
#include "screens/courses/InstallationEcransCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "support/HookGuard.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "support/DescriptionControles.h"

namespace ecrdialoguescourstest {

// Frees the form when the scope ends, even when a failed ASSERT leaves the test early. Each guard
// is declared right after its form, so several forms go in the reverse order of their creation.
template <class F>
struct Libere {
  F* f;
  ~Libere() { f->Free(); }
};

// The dialogs' trees of controls: owners, bounds, states, tab order and
// captions.
TEST(DialoguesCours, TheirTreesOfControls) {
  // Texts come back as their keys, so the saved trees don't depend on a translation. The guard is
  // declared before the forms and therefore outlives them.
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  auto* etat = NewForm<TFicheEtatCours>();
  Libere<TFicheEtatCours> l1{etat};
  testsupport::EpinglerFormulaire(__FILE__, "controles_etat_cours.txt", *etat);
  auto* placement = NewForm<TFichePlacement>(nullptr, true, Byte(0b111), true, Byte(2));
  Libere<TFichePlacement> l2{placement};
  testsupport::EpinglerFormulaire(__FILE__, "controles_placement.txt", *placement);
  auto* saisie = NewForm<TFicheFenetreSaisie>(nullptr, SN_NombreSalles, 3);
  Libere<TFicheFenetreSaisie> l3{saisie};
  testsupport::EpinglerFormulaire(__FILE__, "controles_fenetre_saisie.txt", *saisie);
  auto* effectif = NewForm<TFicheSaisieEffectifCours>(nullptr, 12);
  Libere<TFicheSaisieEffectifCours> l4{effectif};
  testsupport::EpinglerFormulaire(__FILE__, "controles_saisie_effectif.txt", *effectif);
  auto* groupement = NewForm<TFicheSaisieGroupementCours>(nullptr, "G1");
  Libere<TFicheSaisieGroupementCours> l5{groupement};
  testsupport::EpinglerFormulaire(__FILE__, "controles_saisie_groupement.txt", *groupement);
}

TEST(FicheEtatCours, LesBoutonsSelonLEtat) {
  auto* f = NewForm<TFicheEtatCours>();
  Libere<TFicheEtatCours> l{f};
  // Placed: three changes, unplace preselected.
  f->SetActionsAutorisees(ActionsEtatAutorisees(EC_Place, 0));
  EXPECT_TRUE(f->Boutons[MEC_Depositionner]->Checked());
  std::vector<bool> actifs;
  for (auto* b : f->Boutons) actifs.push_back(b->Enabled());
  // The flags follow the order of Boutons, which the MEC_ constants index. Comparing the whole
  // vector also shows that the three other buttons are off.
  EXPECT_EQ(actifs, (std::vector<bool>{true, true, false, false, false, true}));
  EXPECT_EQ(f->ActionSelectionnee(), MEC_Depositionner);
  // ActionSelectionnee follows the checked button: checking this one takes the choice away from
  // the preselected one without any further call.
  f->Boutons[MEC_VerrouillerSouple]->SetChecked(true);
  EXPECT_EQ(f->ActionSelectionnee(), MEC_VerrouillerSouple);
  // Not placeable: only make placeable, preselected.
  f->SetActionsAutorisees(ActionsEtatAutorisees(EC_NonPlacable, 0));
  EXPECT_TRUE(f->Boutons[MEC_RendrePlacable]->Checked());
  EXPECT_FALSE(f->Boutons[MEC_Depositionner]->Checked());
  EXPECT_EQ(f->ActionSelectionnee(), MEC_RendrePlacable);
  // Nothing allowed: every button disabled.
  f->SetActionsAutorisees(0);
  for (auto* b : f->Boutons) EXPECT_FALSE(b->Enabled());
}

TEST(FichePlacement, LesCasesSuiventLeModeleEnCascade) {
  auto* f = NewForm<TFichePlacement>(nullptr, true, Byte(0b111), true, Byte(2));
  Libere<TFichePlacement> l{f};
  EXPECT_TRUE(f->BtnPlaceVariable->Checked());
  EXPECT_TRUE(f->CheckBoxCumulables->Checked());
  EXPECT_FALSE(f->CheckBoxMobilesVariable->Checked());
  // Choosing the fixed placement leads the other boxes: the cumulable box is cleared and disabled,
  // the fixed side's mobile box is ticked, and the model's mobility goes from 2 to 1.
  f->BtnPlaceFixe->SetChecked(true);
  EXPECT_FALSE(f->CheckBoxCumulables->Checked());
  EXPECT_FALSE(f->CheckBoxCumulables->Enabled());
  EXPECT_TRUE(f->CheckBoxMobilesFixe->Checked());
  EXPECT_EQ(f->Modele().Mobilite(), 1);
  f->BtnPlaceVariable->SetChecked(true);
  EXPECT_TRUE(f->CheckBoxCumulables->Checked());
  EXPECT_EQ(f->Modele().Mobilite(), 2);
  // The two boxes under the variable placement exclude each other: ticking mobile clears
  // cumulable, and the mobility goes from 2 to 1. The fixed placement gave 1 as well, so the
  // mobility alone does not tell fixed from variable.
  f->CheckBoxMobilesVariable->SetChecked(true);
  EXPECT_FALSE(f->CheckBoxCumulables->Checked());
  EXPECT_EQ(f->Modele().Mobilite(), 1);
}

// Beside each state button the state it leads to; the placement dialog's
// help button opens the page of the placement properties, its title as hint.
TEST(FicheEtatCours, LesImagesEtLAide) {
  auto* f = NewForm<TFicheEtatCours>();
  Libere<TFicheEtatCours> l{f};
  for (TImage* i : f->Images) {
    ASSERT_NE(i, nullptr);
    // The null test comes first, so Empty is not called on a picture without a graphic.
    EXPECT_FALSE(i->Picture()->Graphic() == nullptr || i->Picture()->Graphic()->Empty());
  }
  // Declared before the hook that fills it by reference, so it is still there when the hook is put
  // back.
  std::vector<std::string> pages;
  testsupport::HookGuard hooks(AfficherAideHook, [&](const std::string& cle) {
    pages.push_back(cle);
    return Integer(1);
  });
  // Set before the dialog is created, so a hint filled in during its construction already gets
  // this title.
  hooks.Replace(TitreAideHook, [](const std::string& cle) { return "Titre de " + cle; });
  auto* p = NewForm<TFichePlacement>(nullptr, true, Byte(0b111), false, Byte(0));
  Libere<TFichePlacement> lp{p};
  ASSERT_NE(p->BtnAideProprietesPlacement, nullptr);
  EXPECT_EQ(p->BtnAideProprietesPlacement->Hint(), "Titre de MFicheProprietePlacement");
  // The handler is called directly with the button as sender, so no mouse event or shown window is
  // needed.
  p->BtnAideProprietesPlacement->OnClick(p->BtnAideProprietesPlacement);
  EXPECT_EQ(pages, std::vector<std::string>{"MFicheProprietePlacement"});
  ASSERT_NE(p->IconeFixe, nullptr);
  ASSERT_NE(p->IconeVariable, nullptr);
}

TEST(FicheFenetreSaisie, LesLettresGardentLaValeur) {
  std::vector<std::string> messages;
  testsupport::HookGuard hooks(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  // Records the text and answers at once, so a refused entry opens no box that would wait for a
  // user.
  hooks.Replace(AfficherMessageHook, [&](Integer, const std::string& texte, const std::string&, Integer) {
    messages.push_back(texte);
    return ID_OK;
  });
  auto* f = NewForm<TFicheFenetreSaisie>(nullptr, SN_NombreSalles, 3);
  Libere<TFicheFenetreSaisie> l{f};
  EXPECT_EQ(f->LabelAffecter->Caption(), "EcrRessoNombreDeSalles");
  // Letters are refused: the starting value 3 stays and one message is given. The headcount window
  // below differs, reading letters as 0.
  f->AppliquerSaisie("ab");
  EXPECT_EQ(f->Valeur(), 3);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "EcrSaisieNumeriqueFormatNonValide");
  f->AppliquerSaisie("12");
  EXPECT_EQ(f->Valeur(), 12);
  EXPECT_EQ(f->PanelApport->Caption(), "12");
  // A negative number of rooms is refused.
  f->AppliquerSaisie("-1");
  EXPECT_EQ(f->Valeur(), 12);
  // One message for "ab", none for "12", one for "-1": two in all, so the accepted entry stayed
  // silent.
  EXPECT_EQ(messages.size(), 2u);
}

// The headcount window: "-" for none, letters read as none, a negative
// number refused.
TEST(FicheSaisieEffectifCours, ZeroMontreUnTiret) {
  testsupport::HookGuard hooks(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  auto* f = NewForm<TFicheSaisieEffectifCours>(nullptr, 0);
  Libere<TFicheSaisieEffectifCours> l{f};
  EXPECT_EQ(f->Caption(), "SupConstAffecter");
  EXPECT_EQ(f->MsgAide->Caption(), "EcrEffectifCoursNouvelEffectif");
  EXPECT_EQ(f->PanelSaisieEffectif->Caption(), "-");
  // The cases run in order on one window, each starting from the value the last one left. "-3"
  // expects 12 because "12" was accepted just before it; " 7 " shows that surrounding spaces are
  // ignored.
  struct Cas {
    const char* tape;
    Integer effectif;
    const char* montre;
  } cas[] = {{"12", 12, "12"}, {"-3", 12, "12"}, {"ab", 0, "-"}, {" 7 ", 7, "7"}, {"0", 0, "-"}};
  for (const Cas& c : cas) {
    f->AppliquerSaisie(c.tape);
    EXPECT_EQ(f->Effectif(), c.effectif) << c.tape;
    EXPECT_EQ(f->PanelSaisieEffectif->Caption(), c.montre) << c.tape;
  }
}

// The headcount typed in a list's cell: empty at the start for none, ended
// by Enter.
TEST(SaisieEffectifEnPlace, DansUneCellule) {
  TForm* fiche = NewForm<TForm>();
  Libere<TForm> l{fiche};
  // The form owns the list, so freeing the form frees the list too and one guard is enough.
  auto* liste = new TOWKDrawList(fiche);
  fiche->SetBorderStyle(bsNone);
  fiche->SetBounds(0, 0, 320, 200);
  liste->SetParent(fiche);
  liste->SetBounds(0, 0, 320, 200);
  liste->SetRowCount(4);
  fiche->Show();
  struct Cas {
    Integer avant;
    const char* tape;
    bool valide;
    Integer apres;
  } cas[] = {{0, "25", true, 25}, {8, "abc", true, 0}, {8, "-4", false, 8}, {8, " 12 ", true, 12}};
  for (const Cas& c : cas) {
    // A mark that differs from every expected starting text: if the queued call never reads the
    // field, the comparison fails even in the case that expects an empty one.
    std::string depart = "?";
    // Queued before the entry opens, because SaisirEffectifEnPlace returns only once the entry has
    // ended. The call runs meanwhile, while the locals it holds by reference still exist.
    Application->QueueCall([&] {
      TChampsSaisieSimple* champ = ChampsSaisieSimple();
      ASSERT_NE(champ, nullptr);
      depart = champ->Text();
      champ->SetText(c.tape);
      champ->Perform(WM_KEYDOWN, KeyWParam(VK_RETURN, {}));
    });
    Integer effectif = c.avant;
    // The result tells an accepted entry from a refused one: from 8, "abc" is accepted and gives
    // 0, while "-4" is refused and leaves 8.
    EXPECT_EQ(SaisirEffectifEnPlace(liste, 1, 1, effectif), c.valide) << c.tape;
    EXPECT_EQ(effectif, c.apres) << c.tape;
    EXPECT_EQ(depart, c.avant == 0 ? "" : std::to_string(c.avant)) << c.tape;
  }
}

TEST(FicheSaisieGroupementCours, LeNomCoupeAHuit) {
  auto* f = NewForm<TFicheSaisieGroupementCours>(nullptr, std::string("A1"));
  Libere<TFicheSaisieGroupementCours> l{f};
  EXPECT_EQ(f->PanelSaisie->Caption(), "A1");
  // Eleven characters are typed and the first eight kept, in the name and in the panel alike.
  f->AppliquerSaisie("GROUPEMENT9");
  EXPECT_EQ(f->Nom(), "GROUPEME");
  EXPECT_EQ(f->PanelSaisie->Caption(), "GROUPEME");
}

// A course base with the course screens installed on top. Texts are their keys and each question
// is answered yes, so commands run through without a user.
class GroupementSelection : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    // These service tables are kept before InstallerEcransCours runs, so that what the
    // installation changes in them can be put back afterwards.
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(ServicesFicheCommandes);
    hooks_.Keep(ServicesOuverture);
    hooks_.Keep(ServicesEdite);
    hooks_.Replace(AfficherMessageHook, [](Integer, const std::string&, const std::string&, Integer) { return ID_Oui; });
    InstallerEcransCours();
    CreerDonneesFichesCours();
  }
  // Undoes SetUp from the last step to the first; the base goes last, after the card data and the
  // screens that work on it.
  void TearDown() override {
    LibererDonneesFichesCours();
    DesinstallerEcransCours();
    ReinitialiserEtatListes();
    BaseDeCours::TearDown();
  }
};

TEST_F(GroupementSelection, LeGroupementDonneAuxCoursSelectionnes) {
  const Cardinal a = Cours(Semaines(1, 10)), b = Cours(Semaines(1, 10));
  for (Cardinal c : {a, b}) {
    ASSERT_TRUE(LireCours(c));
    TableCours()->Extrait = TableCours()->Visible = TableCours()->DansPeriode = 1;
    // The flags are set on the current record only; this writes them to the base before the next
    // LireCours makes another course current.
    ASSERT_TRUE(ModifierCoursCourant());
  }
  TEnsembleNumeros s;
  TableIndInsererTrie(a, s);
  TableIndInsererTrie(b, s);
  SelectionnerCours(s, true);
  ASSERT_TRUE(CreerRegroupement("A1"));
  // The grouping just created is the current record, so its number is read here, before anything
  // moves to another one.
  const Cardinal g = XiNumeroCourant(TableRegroupements());
  EXPECT_TRUE(ModifierGroupementCours(s, g));
  EXPECT_EQ(CopieCours(a).Regroupement, g);
  EXPECT_EQ(CopieCours(b).Regroupement, g);
  // None: the courses lose it.
  EXPECT_TRUE(ModifierGroupementCours(s, 0));
  EXPECT_EQ(CopieCours(a).Regroupement, 0u);
}

// The button beside the name opens the groupings' pick list: a grouping
// gives its name, the first row none.
TEST_F(GroupementSelection, LaListeDesGroupementsDonneLeNom) {
  ASSERT_TRUE(CreerRegroupement("B1"));
  const Cardinal b1 = XiNumeroCourant(TableRegroupements());
  auto* f = NewForm<TFicheSaisieGroupementCours>(nullptr, std::string("A1"));
  Libere<TFicheSaisieGroupementCours> l{f};
  ASSERT_NE(f->BtnSelectionGroupementCours, nullptr);
  EXPECT_GT(f->BtnSelectionGroupementCours->Left(), f->PanelSaisie->Left() + f->PanelSaisie->Width());
  f->AppliquerGroupement(b1);
  EXPECT_EQ(f->Nom(), "B1");
  EXPECT_EQ(f->PanelSaisie->Caption(), "B1");
  f->AppliquerGroupement(0);
  EXPECT_EQ(f->Nom(), "");
  // Through the list itself: its second row is the grouping.
  Integer lignes = 0;
  bool vu = false;
  // The list is opened by a call that waits for it, so the steps are queued beforehand. While the
  // window isn't visible, the call queues itself again with one attempt less. The count is
  // captured by value, since the parameter is gone when the queued call runs.
  std::function<void(Integer)> piloter = [&](Integer attente) {
    Application->QueueCall([&, attente] {
      TFicheSelection* s = FicheSelectionExistante();
      if (s && s->Visible()) {
        vu = true;
        lignes = s->ListeSelection->RowCount() - s->ListeSelection->FixedRows();
        s->ListeSelection->SelectionnerLigne(2);
        s->ListeSelectionSurSelection(s);
        s->BoutonValiderClick(s);
        // If validating did not close the list, it is cancelled, so ChoisirGroupement returns and
        // the checks below fail instead of the test hanging.
        if (s->ModalResult() == mrNone) s->SetModalResult(mrCancel);
      } else if (attente > 0) {
        piloter(attente - 1);
      }
    });
  };
  piloter(3000);
  f->ChoisirGroupement();
  EXPECT_TRUE(vu);
  EXPECT_EQ(lignes, 2);
  // The name was emptied above, so "B1" can only come from the row chosen in the list.
  EXPECT_EQ(f->Nom(), "B1");
}

// The grouping dialog over the course list's selection, validated without a
// change (Enter ends the entry it opened at once, then Valider): for one
// course grouped A1 there is nothing to do; for two courses the answer is
// yes with A1, and grouping the selection gives A1 to both.
TEST_F(GroupementSelection, ValiderSansChangementSelonLeNombreDeCours) {
  const Cardinal a = Cours(Semaines(1, 10)), b = Cours(Semaines(1, 10));
  for (Cardinal c : {a, b}) {
    ASSERT_TRUE(LireCours(c));
    TableCours()->Extrait = TableCours()->Visible = TableCours()->DansPeriode = 1;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  ASSERT_TRUE(CreerRegroupement("A1"));
  const Cardinal a1 = XiNumeroCourant(TableRegroupements());
  TEnsembleNumeros un;
  TableIndInsererTrie(a, un);
  // Only the first course is grouped; the second starts without a grouping, so finding A1 on it at
  // the end proves that the command wrote it.
  ASSERT_TRUE(ModifierGroupementCours(un, a1));
  // Selected as from a grid, the course list then current.
  auto selectionner = [](std::initializer_list<Cardinal> cours) {
    TEnsembleNumeros s;
    for (Cardinal c : cours) TableIndInsererTrie(c, s);
    TypeListeCourante = 0;
    SelectionnerCours(s, true);
    TypeListeCourante = TypeListeCours;
  };
  std::string initial;
  // Valider pressed on the dialog once its entry has ended with Enter.
  auto validerTelQuel = [&initial] {
    Application->QueueCall([&initial] {
      Application->QueueCall([&initial] {
        TChampsSaisieSimple* champ = ChampsSaisieSimple();
        ASSERT_NE(champ, nullptr);
        // The dialog is reached from its entry field, two parents up; the cast checks that it is
        // the expected window.
        auto* f = dynamic_cast<TFicheSaisieGroupementCours*>(champ->Parent()->Parent());
        ASSERT_NE(f, nullptr);
        initial = f->PanelSaisie->Caption();
        champ->Perform(WM_KEYDOWN, KeyWParam(VK_RETURN, {}));
        Application->QueueCall([f] { f->SetModalResult(mrOk); });
      });
    });
  };

  selectionner({a});
  // A value the dialog would not give: finding it empty afterwards shows that the name is written
  // even when the answer is no.
  std::string nom = "x";
  validerTelQuel();
  EXPECT_FALSE(SaisirGroupementCours(nom));
  EXPECT_EQ(initial, "A1");
  EXPECT_EQ(nom, "");

  selectionner({a, b});
  ASSERT_EQ(InfosListes[TypeListeCours].Selection.NombreElements, 2u);
  // Cleared so that the "A1" expected below comes from the second dialog and not from the first.
  initial.clear();
  validerTelQuel();
  EXPECT_TRUE(SaisirGroupementCours(nom));
  // The selection is mixed, one course with A1 and one with none, and the dialog still starts from
  // A1.
  EXPECT_EQ(initial, "A1");
  EXPECT_EQ(nom, "A1");
  // GrouperSelectionCours opens the dialog itself, so the validation has to be queued again.
  validerTelQuel();
  EXPECT_TRUE(GrouperSelectionCours());
  EXPECT_EQ(CopieCours(a).Regroupement, a1);
  EXPECT_EQ(CopieCours(b).Regroupement, a1);
}

}  // namespace ecrdialoguescourstest
