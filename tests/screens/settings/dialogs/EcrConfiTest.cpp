// The confirmation box: the entry points' answers and the states they give
// back, by preference and answer; the panel's layout; the options' texts
// acting as their boxes; the box shown by the skinned message dialog.
#include "screens/settings/dialogs/EcrConfi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "QtTestSupport.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "screens/settings/EpinglageFiches.h"
#include "screens/settings/InstallationReglages.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/dialogs/InstallationDialogues.h"
#include "ui/skin/dialogs/QSBoiteDeDialogue.h"
#include "viewmodel/common/HotesAffichage.h"

namespace ecrconfi_test {

// The label of option i of a panel.
TLabel* LibelleOption(TFichePanelOWKMessage* p, Integer i) {
  // The option number is the label's Tag, counted from 1, and just the direct children of the
  // options panel are searched. The cast to TLabel passes over the boxes and radio buttons that
  // sit beside the texts. With no match the result is null, so callers must be sure the option
  // exists or test the pointer.
  TPanel* options = p->PanelCheckBoxEtRadioBouton;
  for (Integer k = 0; k < options->ControlCount(); ++k)
    if (auto* l = dynamic_cast<TLabel*>(options->Controls(k)); l && l->Tag == i) return l;
  return nullptr;
}

// What the message entry point was asked, and the user's part: the option
// whose text he clicks (0 none), then his answer.
struct TScriptMessage {
  // Counted from 1, like the label Tags and the indexes of EtatsCasesConfirmation.
  Integer OptionCliquee = 0;
  Integer Reponse = RM_Oui;
  // Written by the hook and read by the tests afterwards; the two fields above go the other way
  // and must be set before the entry point is called.
  bool Appele = false, Affiche = false, AvecPanel = false;
  TypeGenreMessage Genre = 0;
  TypeBoutonsMessage Boutons = 0;
};

// Puts a scripted user in place of the message display, so that no window opens and each call
// returns at once. The hook reads script at the moment of the call, which lets a test rewrite it
// between two calls without installing the hook again.
class ConfirmationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The preferences are shared by the whole program, so both the values and the modified flag
    // are saved here and put back in TearDown.
    valeurs = ParametresUtilisateur()->Valeurs();
    modifie = ParametresUtilisateur()->EstModifie();
    hooks.Replace(CrochetAfficherMessage, [this](bool afficher, const std::string&, const std::string&,
                                                 TypeGenreMessage genre, TypeBoutonsMessage boutons,
                                                 TControl* controle, Integer, Integer, Integer, bool) -> Integer {
      script.Appele = true;
      script.Affiche = afficher;
      script.Genre = genre;
      script.Boutons = boutons;
      script.AvecPanel = controle != nullptr;
      // When the box is not to be shown, the scripted answer is ignored and the agreeing one is
      // returned: OK if the buttons hold it, Yes otherwise. With RM_Non scripted and the buttons
      // Yes and No, a hidden box therefore still gives RM_Oui.
      if (!afficher) return (boutons & BMS_Ok) ? RM_Ok : RM_Oui;
      if (controle && script.OptionCliquee > 0) {
        // The hook receives just the container; its owner is the panel that holds the options. The
        // click is made here, before the answer is returned, because the entry point reads the
        // options once the box has closed.
        auto* panel = dynamic_cast<TFichePanelOWKMessage*>(controle->Owner());
        EXPECT_NE(panel, nullptr);
        if (TLabel* l = panel ? LibelleOption(panel, script.OptionCliquee) : nullptr) l->Click();
      }
      return script.Reponse;
    });
  }
  void TearDown() override {
    // The values are loaded first and the flag set last, so the flag ends as saved whatever the
    // loading does to it.
    ParametresUtilisateur()->Charger(valeurs);
    ParametresUtilisateur()->MarquerModifie(modifie);
  }
  void Preference(bool v) {
    // One field is changed in a copy of the current values, which leaves the other preferences as
    // they were.
    TValeursParametresUtilisateur p = ParametresUtilisateur()->Valeurs();
    p.AfficherMessagesConfirmation = v;
    ParametresUtilisateur()->Charger(p);
  }
  testsupport::HookGuard hooks;
  TScriptMessage script;
  TValeursParametresUtilisateur valeurs;
  bool modifie = false;
};

}  // namespace ecrconfi_test

using ecrconfi_test::ConfirmationTest;

// The six entry points by the preference and the answer: whether the box is
// shown (and as a panel with options), its kind and buttons, the answer, and
// the caller's states afterwards.
TEST_F(ConfirmationTest, EntryPointsByPreferenceAndAnswer) {
  using Appel = std::function<Integer(bool& e1, bool& e2)>;
  const std::string m = "Supprimer ?", o1 = "Option 1", o2 = "Option 2", t = "Titre";
  // These wrappers bring entry points of different signatures to one, so that a table row can
  // point to any of them. Where the bool parameters are unnamed, the caller's states cannot be
  // touched and the rows expect them unchanged.
  const Appel simple = [&](bool&, bool&) { return DemanderConfirmation(m, "", false, t); };
  const Appel simpleCase = [&](bool&, bool&) { return DemanderConfirmation(m, o1, true, t); };
  const Appel forcee = [&](bool&, bool&) { return DemanderConfirmationForcee(m, "", false); };
  const Appel forceeCase = [&](bool&, bool&) { return DemanderConfirmationForcee(m, o1, true); };
  // The two flags after the option's text say whether there is a box and whether it takes its
  // first state from the caller; the last argument turns the question into an information message.
  const Appel avecCaseEtats = [&](bool& e1, bool&) { return DemanderConfirmationAvecCase(m, o1, true, true, e1, t, false); };
  const Appel avecCaseSansCase = [&](bool& e1, bool&) { return DemanderConfirmationAvecCase(m, "", false, false, e1, t, false); };
  const Appel avecCaseInfo = [&](bool& e1, bool&) { return DemanderConfirmationAvecCase(m, o1, true, false, e1, t, true); };
  const Appel informerEtats = [&](bool& e1, bool&) { return InformerAvecCase(m, o1, true, true, e1, t); };
  const Appel informerSansCase = [&](bool& e1, bool&) { return InformerAvecCase(m, "", false, false, e1, t); };
  // The three flags are, in order: options present, first states taken from the caller, radio
  // buttons instead of check boxes.
  const Appel deuxRadios = [&](bool& e1, bool& e2) { return DemanderConfirmationDeuxCases(m, o1, o2, true, true, true, e1, e2, t, false); };
  const Appel deuxCasesSansEtats = [&](bool& e1, bool& e2) { return DemanderConfirmationDeuxCases(m, o1, o2, true, false, false, e1, e2, t, false); };
  const Appel deuxSansOptions = [&](bool& e1, bool& e2) { return DemanderConfirmationDeuxCases(m, o1, o2, false, true, false, e1, e2, t, false); };
  const Appel informerRadios = [&](bool& e1, bool& e2) { return InformerDeuxCases(m, o1, o2, true, false, true, e1, e2, t); };
  const Appel informerRadiosEtats = [&](bool& e1, bool& e2) { return InformerDeuxCases(m, o1, o2, true, true, true, e1, e2, t); };
  const Appel informerDeuxSans = [&](bool& e1, bool& e2) { return InformerDeuxCases(m, o1, o2, false, false, false, e1, e2, t); };

  struct Cas {
    const char* nom;
    const Appel* appel;
    bool preference;
    // The answer counts only in rows where the box is shown; otherwise the hook chooses it.
    Integer clic, reponse;      // the user's part
    bool e1, e2;                // the caller's states before
    bool affiche, panel;        // what the entry point asked
    bool information;
    Integer resultat;
    bool apres1, apres2;        // the caller's states after
    bool cases1, cases2;        // EtatsCasesConfirmation[1], [2] after (boxes only)
  };
  // In "states, Yes" the box starts ticked from e1, the click unticks it and e1 comes back false;
  // with No the shared state is false too, but e1 stays true. Without states, a question leaves
  // the caller's values alone, while an information message answered OK overwrites them: "radios
  // without states, no choice" turns true, true into false, false. Two rows without a panel also
  // differ with the preference off: the one asked with states is shown, the one without is not.
  const Cas cas[] = {
      {"plain, preference off: not shown, Yes", &simple, false, 0, RM_Non, false, false, false, false, false, RM_Oui, false, false, false, false},
      {"plain, preference on: shown", &simple, true, 0, RM_Non, false, false, true, false, false, RM_Non, false, false, false, false},
      {"plain, closed", &simple, true, 0, RM_Annuler, false, false, true, false, false, RM_Annuler, false, false, false, false},
      {"with a box, preference off: shown", &simpleCase, false, 1, RM_Oui, false, false, true, true, false, RM_Oui, false, false, true, false},
      {"forced, preference off: shown", &forcee, false, 0, RM_Non, false, false, true, false, false, RM_Non, false, false, false, false},
      {"forced with a box", &forceeCase, false, 1, RM_Non, false, false, true, true, false, RM_Non, false, false, true, false},
      {"states, Yes: the state comes back", &avecCaseEtats, true, 1, RM_Oui, true, false, true, true, false, RM_Oui, false, false, false, false},
      {"states, No: the state stays", &avecCaseEtats, true, 1, RM_Non, true, false, true, true, false, RM_Non, true, false, false, false},
      {"states, closed: the state stays", &avecCaseEtats, false, 1, RM_Annuler, true, false, true, true, false, RM_Annuler, true, false, false, false},
      {"no box, no states, preference off", &avecCaseSansCase, false, 0, RM_Non, true, false, false, false, false, RM_Oui, true, false, false, false},
      {"information without states, OK: copied", &avecCaseInfo, true, 1, RM_Ok, false, false, true, true, true, RM_Ok, true, false, true, false},
      {"information with states, OK", &informerEtats, false, 1, RM_Ok, false, false, true, true, true, RM_Ok, true, false, true, false},
      {"information with states, closed", &informerEtats, true, 1, RM_Annuler, false, false, true, true, true, RM_Annuler, false, false, true, false},
      {"information without box, preference off", &informerSansCase, false, 0, RM_Annuler, false, false, false, false, true, RM_Ok, false, false, false, false},
      {"two radios, Yes", &deuxRadios, true, 2, RM_Oui, true, false, true, true, false, RM_Oui, false, true, false, true},
      {"two radios, No", &deuxRadios, false, 2, RM_Non, true, false, true, true, false, RM_Non, true, false, false, true},
      {"two boxes without states, Yes", &deuxCasesSansEtats, true, 1, RM_Oui, false, true, true, true, false, RM_Oui, false, true, true, false},
      {"two options asked without options, states", &deuxSansOptions, false, 0, RM_Non, true, true, true, false, false, RM_Non, true, true, false, false},
      {"information, radios without states, no choice", &informerRadios, true, 0, RM_Ok, true, true, true, true, true, RM_Ok, false, false, false, false},
      {"information, radios with states", &informerRadiosEtats, false, 2, RM_Ok, true, false, true, true, true, RM_Ok, false, true, false, true},
      {"information without options, preference off", &informerDeuxSans, false, 0, RM_Annuler, true, false, false, false, true, RM_Ok, true, false, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Preference(c.preference);
    // Clears what the previous row recorded, otherwise Appele could stay true from it. It has to
    // come before the two assignments below, which it would erase.
    script = {};
    script.OptionCliquee = c.clic;
    script.Reponse = c.reponse;
    // The entry points write through references, so they get copies and the table stays constant.
    bool e1 = c.e1, e2 = c.e2;
    EXPECT_EQ((*c.appel)(e1, e2), c.resultat);
    // Expected even in rows where nothing is shown: the entry points pass the decision to the hook
    // through its first argument instead of returning early.
    EXPECT_TRUE(script.Appele);
    EXPECT_EQ(script.Affiche, c.affiche);
    EXPECT_EQ(script.AvecPanel, c.panel);
    EXPECT_EQ(script.Genre, c.information ? GMS_Information : GMS_Confirmation);
    EXPECT_EQ(script.Boutons, c.information ? BMS_Ok : TypeBoutonsMessage(BMS_Oui | BMS_Non));
    EXPECT_EQ(e1, c.apres1);
    EXPECT_EQ(e2, c.apres2);
    // Without a panel there is no box to set the shared states, so their content is not compared.
    if (c.panel) {
      EXPECT_EQ(EtatsCasesConfirmation[1], c.cases1);
      EXPECT_EQ(EtatsCasesConfirmation[2], c.cases2);
    }
  }
}

// The choice box: always shown as a question with the buttons given,
// whatever the preference; the options take the user's states only when he
// confirms (OK or Yes), and keep theirs otherwise.
TEST_F(ConfirmationTest, ChoiceBoxGivesTheStatesBackOnlyWhenConfirmed) {
  struct Cas {
    const char* nom;
    bool radio;
    Integer clic, reponse;
    bool apres1, apres2;
  };
  // The options start as true, false. Choosing the second radio button gives false, true, while
  // ticking the second box gives true, true, since boxes do not exclude each other. An answer of 0
  // counts as not confirmed. The hook returns the scripted answer without comparing it with the
  // buttons, which is how Yes and No can be tried on a box asked with OK and Cancel.
  const Cas cas[] = {
      {"radios, second chosen, OK", true, 2, RM_Ok, false, true},
      {"radios, second chosen, cancelled", true, 2, RM_Annuler, true, false},
      {"radios, second chosen, closed by its box", true, 2, 0, true, false},
      {"radios, nothing changed, OK", true, 0, RM_Ok, true, false},
      {"boxes, second ticked, Yes", false, 2, RM_Oui, true, true},
      {"boxes, first unticked, No", false, 1, RM_Non, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The preference is off in each row, so a box that obeyed it would fail the check on Affiche.
    Preference(false);
    script = {};
    script.OptionCliquee = c.clic;
    script.Reponse = c.reponse;
    // Made anew for each row, because a confirmed call writes the user's choice into Checked.
    TOptionConfirmation options[2] = {{"Garder", true, nullptr}, {"Supprimer", false, nullptr}};
    EXPECT_EQ(DemanderChoixCoches("Titre", "Que faire ?", options, 2, c.radio, BMS_Ok | BMS_Annuler), c.reponse);
    EXPECT_TRUE(script.Affiche);
    EXPECT_TRUE(script.AvecPanel);
    EXPECT_EQ(script.Genre, GMS_Confirmation);
    EXPECT_EQ(script.Boutons, TypeBoutonsMessage(BMS_Ok | BMS_Annuler));
    EXPECT_EQ(options[0].Checked, c.apres1);
    EXPECT_EQ(options[1].Checked, c.apres2);
  }
}

// The displays' question hook goes to the box through the installer: the
// check box's state comes back with the answer.
TEST_F(ConfirmationTest, TheDisplaysQuestionHookAsksTheBox) {
  // Comes before the installer, which sets this hook.
  hooks.Keep(ServicesHotesAffichage.DemanderConfirmation);
  InstallerEcransReglages();
  Preference(true);
  script.OptionCliquee = 1;
  script.Reponse = RM_Oui;
  bool coche = false;
  EXPECT_TRUE(ServicesHotesAffichage.DemanderConfirmation("Placer ?", "Ne plus demander", coche));
  EXPECT_TRUE(script.AvecPanel);
  EXPECT_TRUE(coche);
  // Without this reset, the click on option 1 would remain scripted for the next question, which
  // has no option.
  script = {};
  script.Reponse = RM_Non;
  // The state enters as true from the first question and is expected back as false: with an empty
  // option text it is cleared, not left alone.
  EXPECT_FALSE(ServicesHotesAffichage.DemanderConfirmation("Placer ?", "", coche));
  EXPECT_FALSE(coche);
  // The scripted answer is still RM_Non, but the hook ignores it for a box that is not shown and
  // answers RM_Oui.
  Preference(false);
  EXPECT_TRUE(DemanderConfirmation("Placer ?"));  // the displays' shortcut: not shown, confirmed
  EXPECT_FALSE(script.Affiche);
  DesinstallerEcransReglages();
}

namespace ecrconfi_test {

// Owns a panel for the length of a scope. The panel is made with Application, and the last test
// clicks in each TConfirmation it finds among Application's components, so one left behind would
// be clicked as well.
struct Panel {
  TConfirmation* p = TQSCustomFrame::Creer<TConfirmation>(Application);
  ~Panel() { p->Free(); }
};

// Each line ends with a carriage return and a line feed, the last one included; the numbering
// starts at 1.
std::string Lignes(int n) {
  std::string t;
  for (int i = 0; i < n; ++i) t += "Ligne " + std::to_string(i + 1) + " du message.\r\n";
  return t;
}

}  // namespace ecrconfi_test

// The panel's controls as made, then laid out for a title, a message and two
// radio buttons (the options under their panel).
TEST(PanelConfirmation, ItsControls) {
  using namespace ecrconfi_test;
  TOptionConfirmation options[2] = {{"Garder", true, nullptr}, {"Supprimer", false, nullptr}};
  Panel a;
  testsupport::EpinglerFiche(
      __FILE__, "controles_confirmation.txt", *a.p,
      [&a] {
        return testsupport::TSousArbres{{"PanelCheckBoxEtRadioBouton", a.p->PanelCheckBoxEtRadioBouton}};
      },
      [&a, &options] {
        // The numbers are the width, the least height and the greatest height. The flags after
        // them put the options at the bottom and make them radio buttons; then come the number of
        // options and their array.
        a.p->CreerPanelOWKMessageAvecCheckBox("Titre", "Le message.", 418, 118, 418, false, true, 2, options);
      });
}

// The panel laid out taller than its greatest height (the scroll bar shown,
// the container wider by it), and with its options at the bottom under no
// text.
TEST(PanelConfirmation, ItsLayoutScrolledAndAtTheBottom) {
  using namespace ecrconfi_test;
  TOptionConfirmation options[2] = {{"Garder", true, nullptr}, {"Supprimer", false, nullptr}};
  struct TCas {
    const char* Fichier;
    const char *Titre, *Message;
    // The first case gives 100, less than the least height of 118 passed below, so a single line
    // of text is enough to bring the scroll bar.
    Integer HauteurMax;
    bool EnBas;
    // May be smaller than the array: the second case lays out just the first of the two options.
    Integer N;
  };
  const TCas cas[] = {{"controles_confirmation_defilee.txt", "Titre", "Le message.", 100, false, 2},
                      {"controles_confirmation_en_bas.txt", "", "", 418, true, 1}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Fichier);
    // A new panel for each case, since the controls are pinned as made before they are laid out.
    Panel a;
    testsupport::EpinglerFiche(
        __FILE__, c.Fichier, *a.p,
        [&a] {
          return testsupport::TSousArbres{{"PanelCheckBoxEtRadioBouton", a.p->PanelCheckBoxEtRadioBouton}};
        },
        [&a, &c, &options] {
          a.p->CreerPanelOWKMessageAvecCheckBox(c.Titre, c.Message, 418, 118, c.HauteurMax, c.EnBas, false, c.N,
                                                options);
        });
  }
}

// The layout's numbers: an empty title leaves the message 19 pixels down; a
// short text gives the least height, a tall one the greatest with a scroll
// bar beside the text only, the options staying in view.
TEST(PanelConfirmation, LayoutOfTheTextsAndOptions) {
  using namespace ecrconfi_test;
  TOptionConfirmation options[2] = {{"Garder", true, nullptr}, {"Supprimer", false, nullptr}};
  {
    Panel a;
    // With a count of 0 the options may be null, and their panel then has no height.
    TPanel* c = a.p->CreerPanelOWKMessageAvecCheckBox("", "Court.", 418, 118, 418, false, false, 0, nullptr);
    EXPECT_EQ(c, a.p->ConteneurPanel);
    EXPECT_EQ(a.p->Titre->Height(), 0);
    EXPECT_EQ(a.p->TexteMessage->Top(), 19);
    EXPECT_EQ(c->Height(), 118);
    EXPECT_EQ(c->Width(), 418);
    EXPECT_FALSE(a.p->ScrollBarPanel->Visible());
    EXPECT_EQ(a.p->PanelCheckBoxEtRadioBouton->Height(), 0);
  }
  {
    Panel a;
    TPanel* c = a.p->CreerPanelOWKMessageAvecCheckBox("Titre", Lignes(60), 418, 118, 418, false, true, 2, options);
    EXPECT_GT(a.p->TexteMessage->Top(), 19);
    EXPECT_EQ(c->Height(), 418);
    EXPECT_EQ(c->Width(), 418 + TFichePanelOWKMessage::LargeurScrollBar);
    // Stops the test here if the bar is hidden, as the numbers below hold only for a scrolled
    // text.
    ASSERT_TRUE(a.p->ScrollBarPanel->Visible());
    // The full height is the options, the whole text and 24 pixels more. With options of 60 and a
    // text of 900, for example, the total is 984, the bar goes up to 566 and the text area keeps
    // 334; 334 + 60 + 24 gives back the 418 of the container.
    const Integer total = a.p->PanelCheckBoxEtRadioBouton->Height() + a.p->PanelTexte->Height() + 24;
    EXPECT_EQ(a.p->ScrollBarPanel->Max(), total - 418);
    // All the overflow is taken from the text area, which is why the options need no scrolling.
    EXPECT_EQ(a.p->PanelTexteEtScrollBar->Height(), a.p->PanelTexte->Height() - (total - 418));
    // The options sit under the text area, inside the container.
    EXPECT_EQ(a.p->PanelCheckBoxEtRadioBouton->Top(), a.p->PanelTexteEtScrollBar->Height());
    EXPECT_LE(a.p->PanelCheckBoxEtRadioBouton->Top() + a.p->PanelCheckBoxEtRadioBouton->Height(), 418);
    EXPECT_EQ(a.p->PanelCheckBoxEtRadioBouton->Left(), 30);
    // The bar moves the text panel up by its position, behind a text area that stays in place.
    a.p->ScrollBarPanel->SetPosition(40);
    EXPECT_EQ(a.p->PanelTexte->Top(), -40);
    // Radio buttons, the first one chosen as given.
    ASSERT_NE(a.p->RadioBoutons[2], nullptr);
    // The controls are indexed from 1 and the options from 0, so options[0] is RadioBoutons[1].
    EXPECT_TRUE(a.p->RadioBoutons[1]->Checked());
    EXPECT_FALSE(a.p->RadioBoutons[2]->Checked());
    EXPECT_EQ(a.p->RadioBoutons[1]->Left(), 4);
    // A margin of 4, the height of the first text, then a gap of 4: a text 16 pixels high would
    // put the second button at 24. The height is read from the label because it depends on the
    // font.
    EXPECT_EQ(a.p->RadioBoutons[2]->Top(), 4 + LibelleOption(a.p, 1)->Height() + 4);
  }
  {
    Panel a;
    TPanel* c = a.p->CreerPanelOWKMessageAvecCheckBox("", "", 418, 118, 418, true, false, 1, options);
    EXPECT_EQ(a.p->PanelTexte->Height(), 0);
    EXPECT_EQ(a.p->PanelCheckBoxEtRadioBouton->Left(), 5);
    // At the bottom, the options' place is counted from the container's lower edge and not from
    // the text, which has no height here.
    EXPECT_EQ(a.p->PanelCheckBoxEtRadioBouton->Top(), c->Height() - a.p->PanelCheckBoxEtRadioBouton->Height());
  }
}

// A click on an option's text changes its box exactly as a click on the box
// does, and so the shared states follow it.
TEST(PanelConfirmation, AnOptionsTextActsAsItsBox) {
  using namespace ecrconfi_test;
  for (bool radio : {false, true}) {
    SCOPED_TRACE(radio ? "radio" : "check boxes");
    Panel a;
    TOptionConfirmation options[2];
    // The shared states change through these handlers, one kind for radio buttons and one for
    // boxes; the panel's own methods do the update.
    for (TOptionConfirmation& o : options) {
      o.Texte = "Option";
      o.Event = radio ? TNotifyEvent([&a](TObject* s) { a.p->BoutonRadioClique(s); })
                      : TNotifyEvent([&a](TObject* s) { a.p->CaseCliquee(s); });
    }
    // The states outlive the panel. The check box pass ends with the second one true, which would
    // otherwise be carried into the radio pass.
    EtatsCasesConfirmation.Entrees.fill(false);
    a.p->CreerPanelOWKMessageAvecCheckBox("", "Choisir.", 418, 118, 418, false, radio, 2, options);
    // Both kinds of control are reached through their common base. The cast on one branch is
    // needed because the two pointer types differ.
    auto boite = [&](Integer i) -> TQSCustomCBRB* {
      return radio ? static_cast<TQSCustomCBRB*>(a.p->RadioBoutons[i]) : a.p->CheckBoxes[i];
    };
    LibelleOption(a.p, 2)->Click();
    EXPECT_TRUE(boite(2)->Checked());
    EXPECT_TRUE(EtatsCasesConfirmation[2]);
    // The second option is now on in both passes. Choosing the first turns it off among radio
    // buttons and leaves it on among boxes, hence the comparison with !radio.
    boite(1)->Click();
    EXPECT_TRUE(EtatsCasesConfirmation[1]);
    EXPECT_EQ(EtatsCasesConfirmation[2], !radio);
    // The first option is already on, so this second click unticks a box but leaves a radio button
    // chosen.
    LibelleOption(a.p, 1)->Click();
    EXPECT_EQ(EtatsCasesConfirmation[1], radio);  // a radio button stays chosen
  }
  // Leaves the shared states cleared for the tests that follow.
  EtatsCasesConfirmation.Entrees.fill(false);
}

// The two-radio question shown by the skinned message dialog: the dialog
// takes the panel's size, the user picks the second option and says Yes.
TEST(PanelConfirmation, ShownByTheSkinnedDialog) {
  // The two message hooks the program's skinned dialogs fill, and no other.
  testsupport::HookGuard hooks;
  hooks.Replace(MontrerMessageSkinHook, &MontrerMessageSkin);
  hooks.Replace(CrochetAfficherMessage, [](bool afficher, const std::string& texte, const std::string& titre,
                                           TypeGenreMessage genre, TypeBoutonsMessage boutons, TControl* controle,
                                           Integer r1, Integer r2, Integer r3, bool immediat) {
    // The skinned function takes the kind and the buttons as plain numbers, hence the conversions.
    return AfficherMessageSkin(afficher, texte, titre, Byte(genre), Integer(boutons), controle, r1, r2, r3, immediat);
  });
  InitialiserMessages();
  Integer largeurContenu = 0;
  bool capture = false;
  // The question blocks until it is answered, so the user's part is queued and runs from the
  // dialog's own message loop. If no visible dialog is found, it queues itself again with one try
  // less.
  std::function<void(int)> quandVisible = [&](int essais) {
    // The number of tries is captured by value because the parameter is gone when the queued call
    // runs. The rest is captured by reference and must outlive the queue.
    Application->QueueCall([&, essais] {
      for (Integer i = Screen->FormCount() - 1; i >= 0; --i) {
        auto* d = dynamic_cast<TQSCustomBoiteDeDialogue*>(Screen->Forms(i));
        if (!d || !d->Visible()) continue;
        // Read while the dialog is open, for the comparison with LargeurConfirmation at the end.
        largeurContenu = d->ClientWidth();
        // The user picks the second option by its text.
        for (Integer k = 0; k < Application->ComponentCount(); ++k)
          if (auto* c = dynamic_cast<TConfirmation*>(Application->Components(k)))
            ecrconfi_test::LibelleOption(c, 2)->Click();
        TBitmap image;
        // Painted after the click, so the image shows the second option chosen. A failed painting
        // leaves capture false, which the test reports after the dialog has closed.
        if (HandleFromWnd(d->Handle())->PaintTo(image)) {
          image.Flush();
          capture = true;
          qttest::DumpPng(image, "ConfirmationDeuxRadios");
#ifdef QUILLON_PNGCHECK
          TPngImage png;
          png.Assign(&image);
          const std::string fichier = testsupport::ProcessTempDir() + "ConfirmationDeuxRadios.png";
          png.SaveToFile(fichier);
          // The quotes keep a path with spaces in one piece for the shell; a result of 0 means the
          // checker accepted the image.
          EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
        }
        // Comes last because it ends the dialog, and the return then prevents another try from
        // being queued.
        d->Bouton(QSBYes)->Click();
        return;
      }
      if (essais > 0) quandVisible(essais - 1);
    });
  };
  bool garder = true, supprimer = false;
  // Must come before the question, which does not return until the queued click has answered it.
  quandVisible(200);
  const Integer r = DemanderConfirmationDeuxCases("Les groupes existent déjà dans la base.", "Les conserver",
                                                  "Les supprimer", true, true, true, garder, supprimer,
                                                  "Export des groupes", false);
  EXPECT_EQ(r, RM_Oui);
  EXPECT_TRUE(capture);
  // A lower bound, as the dialog may be wider than the panel it holds.
  EXPECT_GE(largeurContenu, LargeurConfirmation);
  EXPECT_FALSE(garder);
  EXPECT_TRUE(supprimer);
  // Runs what is still queued while the local variables it refers to exist, and before the
  // messages are shut down.
  Application->ProcessMessages();
  FinaliserMessages();
}
