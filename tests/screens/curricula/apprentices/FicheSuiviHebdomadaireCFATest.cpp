// The weekly follow-up frame offscreen: no teacher selected (the message);
// a teacher without quota record starting at zero; a contribution given
// through the quotity dialog to three selected weeks of two teachers,
// written to those weeks only; the widths at step 1; the hooks the
// installers fill (the first selected row, the week mode, the weeks the
// print reads); a teacher with a monthly quota and its HCM column,
// rendered and checked by pngcheck.
#include "screens/curricula/apprentices/FicheSuiviHebdomadaireCFA.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../subdivision/RenduSubdivision.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupControleCFA.h"
#include "data/courses/SupExtractionRessources.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupQuotites.h"
#include "viewmodel/lists/EditionListes.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "screens/curricula/InstallationCursus.h"
#include "screens/curricula/apprentices/FicheParamSuiviHebdomadaireCFA.h"
#include "support/DescriptionControles.h"
#include "screens/curricula/DispositionsEssai.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/EtatListes.h"

namespace fichesuivihebdomadairecfa_test {

using Dom = TypeDomaineHebdomadaire;

class FicheSuiviHebdomadaireCFA : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Keep(AujourdhuiCompteursCFA);
    hooks_.Keep(ServicesEditionListesDonnees);
    hooks_.Keep(ServicesEditionListes);
    listeAvant_ = InfosListes[TypeListeProfesseurs].Liste;
    InfosListes[TypeListeProfesseurs].Liste = nullptr;
    TableIndVider(InfosListes[TypeListeProfesseurs].Selection);
    InstallerEcransCursus();
  }
  void TearDown() override {
    DesinstallerEcransCursus();
    if (forme_) forme_->Free();
    forme_ = nullptr;
    Application->ProcessMessages();
    TableIndVider(InfosListes[TypeListeProfesseurs].Selection);
    InfosListes[TypeListeProfesseurs].Liste = listeAvant_;
    LibererCompteursCFA();
    BaseDeCours::TearDown();
  }
  // A listed teacher; with `quotite` >= 0 a quota record of that value on
  // weeks 1 to 10; a monthly quota with `mensuel`.
  Cardinal Enseignant(const std::string& nom, Integer quotite, bool mensuel = false) {
    const Cardinal r = Ressource(GenreProfesseur, nom);
    EXPECT_TRUE(XiLire(Ressources(), r));
    Ressources()->QuotaMensuel = mensuel ? 1000 : 0;
    XiModifier(Ressources());
    if (!ExisteRelation(r, r)) {
      EXPECT_TRUE(CreerRelation(r, r)) << nom;
    }
    if (quotite >= 0) {
      EXPECT_TRUE(XiLire(Ressources(), r));
      EXPECT_TRUE(ModifierQuotiteHebdomadaire(quotite, Dom::Intervalle(1, 10))) << nom;
    }
    return r;
  }
  static Cardinal Relation(Cardinal r) {
    EXPECT_TRUE(AllerRelationRessources(r, r));
    return XiNumeroCourant(RelationsRessources());
  }
  // The frame built on its window for the teachers, then put in it, placed
  // and shown.
  TFicheSuiviHebdomadaireCFA* Construire(std::initializer_list<Cardinal> enseignants) {
    for (Cardinal e : enseignants) TableIndAjouter(Relation(e), InfosListes[TypeListeProfesseurs].Selection);
    forme_ = NewForm<TForm>();
    forme_->SetBorderStyle(bsNone);
    forme_->SetBounds(0, 0, 900, 560);
    auto* f = new TFicheSuiviHebdomadaireCFA(forme_);
    f->Initialiser();
    return f;
  }
  void Montrer(TFicheSuiviHebdomadaireCFA* f) {
    f->SetParent(forme_);
    f->InitialiserFiche();
    TypeTailleAffichage taille{};
    taille.PasLargeur = 1;
    TZoneAffichage zone{};
    TRect r{0, 0, 900, 560};
    f->Positionner(taille, zone, r);
    f->Actualiser(0);
    forme_->Show();
    Application->ProcessMessages();
  }
  TFicheSuiviHebdomadaireCFA* Ouvrir(std::initializer_list<Cardinal> enseignants) {
    TFicheSuiviHebdomadaireCFA* f = Construire(enseignants);
    Montrer(f);
    return f;
  }
  static Integer Quotite(Cardinal enseignant, Integer semaine) {
    TGardePosition garde(UniteQuotites);
    if (!AllerQuotite(enseignant)) return -100;
    return Quotites()->Valeurs[semaine - 1];
  }

  IAffichageListe* listeAvant_ = nullptr;
  TForm* forme_ = nullptr;
};

// The frame's controls as built, then once placed and showing a teacher;
// the settings dialog's and the quotity dialog's, built and shown
// (data/controles_suivi_cfa.txt, controles_param_suivi_cfa.txt,
// controles_saisie_quotite.txt), and both dialogs rendered.
TEST_F(FicheSuiviHebdomadaireCFA, ControlesEpingles) {
  TFicheSuiviHebdomadaireCFA* f = Construire({Enseignant("Dupont", 150)});
  testsupport::EpinglerFormulaire(__FILE__, "controles_suivi_cfa.txt", *f, [this, f] { Montrer(f); });
  f->Terminer();

  TParametresUtilisateur* p = ParametresUtilisateur();
  ASSERT_NE(p, nullptr);
  const Cardinal options = p->Valeurs().ColonnesSuiviCFA;
  const Byte mode = p->Valeurs().SemaineCumulRealise;
  p->ModifierColonnesSuiviCFA(OptionSuiviTotalAnnee | OptionSuiviT2Realise);
  p->ModifierSemaineCumulRealise(2);
  auto* d = NewForm<TFicheParamSuiviHebdomadaireCFA>(Application);
  testsupport::EpinglerFormulaire(__FILE__, "controles_param_suivi_cfa.txt", *d, [d] {
    d->Show();
    Application->ProcessMessages();
  });
  rendusubdivision::Rendu(d, "FicheParamSuiviHebdomadaireCFA");
  d->Free();
  p->ModifierColonnesSuiviCFA(options);
  p->ModifierSemaineCumulRealise(mode);

  auto* q = NewForm<TFicheSaisieQuotite>(Application);
  q->Quotite = 250;
  q->AfficherQuotite();
  testsupport::EpinglerFormulaire(__FILE__, "controles_saisie_quotite.txt", *q, [q] {
    q->Show();
    Application->ProcessMessages();
  });
  rendusubdivision::Rendu(q, "FicheSaisieQuotite");
  q->Free();
}

// The frame's layout showing a teacher, at its usual size, a large one and
// one too small for its lists (data/disposition_suivi_cfa.txt).
TEST_F(FicheSuiviHebdomadaireCFA, DispositionEpinglee) {
  TFicheSuiviHebdomadaireCFA* f = Ouvrir({Enseignant("Dupont", 150)});
  TypeTailleAffichage taille{};
  taille.PasLargeur = 1;
  dispositionsessai::EpinglerPositionner(__FILE__, "disposition_suivi_cfa.txt", *f,
                                         dispositionsessai::Tailles({900, 560}, {1400, 900}, {6, 30}), taille);
  f->Terminer();
}

TEST_F(FicheSuiviHebdomadaireCFA, NoTeacherShowsTheMessage) {
  TFicheSuiviHebdomadaireCFA* f = Ouvrir({});
  EXPECT_TRUE(SuiviHebdomadaireActif());
  EXPECT_TRUE(f->LabelMessageAucuneSelection->Visible());
  EXPECT_FALSE(f->ListeSuiviHebdomadaireCFA->Visible());
  EXPECT_EQ(f->LabelMessageAucuneSelection->Caption(), "EcrAffSuiviHebdomadaireCFAAucuneSelection");
  f->Terminer();
  EXPECT_FALSE(SuiviHebdomadaireActif());
}

// A teacher without quota record, after one with values was shown: every
// week at "0h00"; three selected weeks given 2h30 through the dialog for
// both teachers, the others untouched.
TEST_F(FicheSuiviHebdomadaireCFA, QuotityOverThreeSelectedWeeks) {
  const Cardinal dupont = Enseignant("Dupont", 150), sans = Enseignant("Sans", -1);
  TFicheSuiviHebdomadaireCFA* f = Ouvrir({dupont});
  EXPECT_EQ(f->TexteCellule(TColonneSuivi::Quotite, 1), "1h30");
  forme_->Free();
  forme_ = nullptr;
  TableIndVider(InfosListes[TypeListeProfesseurs].Selection);
  f = Ouvrir({sans});
  for (Integer ligne : {1, 5, 10, 52}) EXPECT_EQ(f->TexteCellule(TColonneSuivi::Quotite, ligne), "0h00") << ligne;
  EXPECT_EQ(f->PanelTitreSuiviHebdomadaireCFA->Text().find("Sans") != std::string::npos, true);
  forme_->Free();
  forme_ = nullptr;
  TableIndVider(InfosListes[TypeListeProfesseurs].Selection);

  f = Ouvrir({dupont, sans});
  EXPECT_EQ(f->TexteCellule(TColonneSuivi::Quotite, 3), "xx");
  for (Integer ligne : {3, 12, 30}) f->ListeSuiviHebdomadaireCFA->SelectionnerLigne(ligne);
  // The hooks the installers filled: the first selected row, week numbers.
  EXPECT_EQ(ServicesEditionListesDonnees.LigneSuiviCFA(), 3);
  EXPECT_FALSE(ServicesEditionListesDonnees.SuiviParSemainesTravaillees());
  EXPECT_EQ(f->SemainesDesLignesSelectionnees(), (std::vector<Integer>{3, 12, 30}));

  Integer depart = -1;
  Application->QueueCall([&depart] {
    TFicheSaisieQuotite* d = FicheSaisieQuotiteOuverte();
    if (!d) return;
    depart = d->Quotite;
    d->Quotite = 250;
    d->SetModalResult(mrOk);
  });
  EXPECT_TRUE(f->AffecterApportSemainesSelectionnees());
  EXPECT_EQ(depart, 0) << "the first teacher's status default (none)";
  for (Integer w : {3, 12, 30}) {
    EXPECT_EQ(Quotite(dupont, w), 250) << w;
    EXPECT_EQ(Quotite(sans, w), 250) << w;
  }
  for (Integer w : {1, 2, 4, 10}) EXPECT_EQ(Quotite(dupont, w), 150) << w;
  for (Integer w : {1, 11, 13, 29, 31, 52}) EXPECT_EQ(Quotite(sans, w), 0) << w;
  EXPECT_EQ(f->TexteCellule(TColonneSuivi::Quotite, 12), "2h30");

  // Cancelled: nothing written.
  Application->QueueCall([] {
    if (TFicheSaisieQuotite* d = FicheSaisieQuotiteOuverte()) {
      d->Quotite = 999;
      d->SetModalResult(mrCancel);
    }
  });
  f->ListeSuiviHebdomadaireCFA->ViderSelection();
  f->ListeSuiviHebdomadaireCFA->SelectionnerLigne(40);
  EXPECT_FALSE(f->AffecterApportSemainesSelectionnees());
  EXPECT_EQ(Quotite(dupont, 40), 0);
}

// The nine mandatory columns at step 1: 71 pixels, the week's 76; the
// HCM column of a teacher with a monthly quota; the render.
TEST_F(FicheSuiviHebdomadaireCFA, WidthsAndMonthlyColumn) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  ASSERT_NE(p, nullptr);
  const Cardinal options = p->Valeurs().ColonnesSuiviCFA;
  p->ModifierColonnesSuiviCFA(OptionSuiviTotalRealise | OptionSuiviTotalSelection | OptionSuiviTotalAnnee);
  const Cardinal mensuel = Enseignant("Martin", 150, true);
  const Cardinal autre = Enseignant("Autre", 150);
  TFicheSuiviHebdomadaireCFA* f = Ouvrir({autre});
  EXPECT_FALSE(f->AvecHCM());
  EXPECT_EQ(f->ListeSuiviHebdomadaireCFA->LargeurColonneParNom("T1"), 71);
  EXPECT_EQ(f->ListeSuiviHebdomadaireCFA->LargeurColonneParNom("N\xDD Semaine"), 76);
  EXPECT_EQ(f->ListeTotauxSuiviHebdomadaireCFA->LargeurColonneParNom("Total 2"), 71);
  forme_->Free();
  forme_ = nullptr;
  TableIndVider(InfosListes[TypeListeProfesseurs].Selection);

  hooks_.Replace(AujourdhuiCompteursCFA, [] { return PremiereDateBase() + 7 * 6 + 2; });
  f = Ouvrir({mensuel});
  EXPECT_TRUE(f->AvecHCM());
  EXPECT_TRUE(f->ListeSuiviHebdomadaireCFA->ColonneAffichee("HCM"));
  EXPECT_EQ(f->LignesTotaux(), (std::vector<Integer>{1, 2, 3}));
  EXPECT_EQ(f->TexteTotal(TColonneSuivi::Semaine, 3), "SupConstTotal1");
  EXPECT_EQ(f->TexteTotal(TColonneSuivi::Quotite, 3), "15h00");
  f->ListeSuiviHebdomadaireCFA->SelectionnerLigne(2);
  rendusubdivision::Rendu(forme_, "FicheSuiviHebdomadaireCFA");
  p->ModifierColonnesSuiviCFA(options);
}

// The week cells' hint is the week's label, the other cells have none;
// the pointer is the details cursor over the counters that open course
// details; the totals list's scroll carries the follow-up list along.
TEST_F(FicheSuiviHebdomadaireCFA, HintsCursorsAndScroll) {
  const Cardinal martin = Enseignant("Martin", 150);
  TFicheSuiviHebdomadaireCFA* f = Ouvrir({martin});
  TQSSkinListe* l = f->ListeSuiviHebdomadaireCFA;
  ASSERT_EQ(l->NomColonneAffichee(1), "N\xDD Semaine");
  EXPECT_FALSE(f->HintCellule(1, 3).empty());
  EXPECT_EQ(f->HintCellule(1, 3), f->TexteCellule(TColonneSuivi::Semaine, 3));
  EXPECT_EQ(f->HintCellule(2, 3), "");
  EXPECT_EQ(f->HintCellule(99, 3), "");
  auto centre = [l](const std::string& cle, Integer row) {
    const TRect r = l->RectangleCellule(l->PositionColonne(cle) - 1, row);
    return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  };
  const TPoint t1 = centre("T1", 2);
  f->SourisDeplacee(t1.X, t1.Y);
  EXPECT_EQ(l->Cursor(), TCursor(1));
  const TPoint quotite = centre("Quotit\xE9", 2);
  f->SourisDeplacee(quotite.X, quotite.Y);
  EXPECT_EQ(l->Cursor(), crDefault);
  f->ListeTotauxSuiviHebdomadaireCFA->SetPremiereColonneVisible(3);
  f->TotauxDefiles();
  EXPECT_EQ(l->PremiereColonneVisible(), f->ListeTotauxSuiviHebdomadaireCFA->PremiereColonneVisible());
  f->SuiviDefile();  // no HCM column: nothing to repaint
}

// The settings dialog from the title band's button: a ticked box adds its
// bit at once, an unticked one removes it, a radio button sets the realised
// week's choice; the follow-up then shows the column and the total rows.
TEST_F(FicheSuiviHebdomadaireCFA, SettingsDialog) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  ASSERT_NE(p, nullptr);
  const Cardinal options = p->Valeurs().ColonnesSuiviCFA;
  const Byte mode = p->Valeurs().SemaineCumulRealise;
  p->ModifierColonnesSuiviCFA(OptionSuiviTotalAnnee | OptionSuiviT2Realise);
  p->ModifierSemaineCumulRealise(1);
  TFicheSuiviHebdomadaireCFA* f = Ouvrir({Enseignant("Dupont", 150)});
  EXPECT_FALSE(f->ListeSuiviHebdomadaireCFA->ColonneAffichee("T2 Th\xE9orique"));
  EXPECT_EQ(f->LignesTotaux(), std::vector<Integer>{3});
  bool vu = false;
  std::function<void(int)> piloter = [&](int essais) {
    Application->QueueCall([&, essais] {
      auto* d = dynamic_cast<TFicheParamSuiviHebdomadaireCFA*>(Screen->ActiveForm());
      if (!d || !d->Visible()) {
        if (essais > 0) piloter(essais - 1);
        return;
      }
      vu = true;
      EXPECT_TRUE(d->CheckBoxT2Realise->Checked());
      EXPECT_TRUE(d->RBSemaine[1]->Checked());
      d->CheckBoxT2Th->SetCheckedSansNotification(true);
      d->CheckBoxMouseUp(d->CheckBoxT2Th, OptionSuiviT2Theorique);
      d->CheckBoxRealise->SetCheckedSansNotification(true);
      d->CheckBoxMouseUp(d->CheckBoxRealise, OptionSuiviTotalRealise);
      d->CheckBoxT2Realise->SetCheckedSansNotification(false);
      d->CheckBoxMouseUp(d->CheckBoxT2Realise, OptionSuiviT2Realise);
      d->RBSemaineClick(0);
      d->SetModalResult(mrCancel);
    });
  };
  piloter(2000);
  f->BtnParamClick();
  EXPECT_TRUE(vu);
  EXPECT_EQ(p->Valeurs().ColonnesSuiviCFA, OptionSuiviTotalAnnee | OptionSuiviTotalRealise | OptionSuiviT2Theorique);
  EXPECT_EQ(p->Valeurs().SemaineCumulRealise, 0);
  EXPECT_TRUE(f->ListeSuiviHebdomadaireCFA->ColonneAffichee("T2 Th\xE9orique"));
  EXPECT_EQ(f->LignesTotaux(), (std::vector<Integer>{1, 3}));
  p->ModifierColonnesSuiviCFA(options);
  p->ModifierSemaineCumulRealise(mode);
}

}  // namespace fichesuivihebdomadairecfa_test
