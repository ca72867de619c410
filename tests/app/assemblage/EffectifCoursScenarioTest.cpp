// The course list's headcount command in the assembled program: two of a
// teacher's three courses selected on the course list, the command opens
// the course headcount window, the headcount typed there and validated goes
// to the two selected courses after the question; in consultation mode, or
// for a user without the right to modify courses, the window does not open
// and nothing changes. The outer test runs this test program again, the
// inner run does the work in a process of its own (the program starts once
// per process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/ScenarioAssemble.h"
#include "application/ApplicationQuillon.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "display/main/EcrMenus.h"
#include "display/main/EcranSup.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"
#include "screens/courses/EcrDialoguesCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSSkinPanel.h"
#include "viewmodel/common/HotesAffichage.h"

namespace effectif_cours_scenario_test {

using base_assemblee_test::PremierProfesseur;

TEST(EffectifCoursScenario, LaCommandeOuvreLaFenetreDEffectifDeCours) {
  if (std::getenv("QUILLON_EFFECTIF_COURS_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_EFFECTIF_COURS_INTERNE", "EffectifCoursScenarioInterne.*");
}

Integer EffectifDe(Cardinal cours) {
  TGardeCours garde;
  return LireCours(cours) ? TableCours()->Effectif : -1;
}

// What the headcount window showed, once its entry was up.
struct TFenetreVue {
  bool Ouverte = false;
  std::string Aide, Depart;
};

// The headcount window's entry, once up, given `texte` and ended with Enter,
// then Valider pressed. Another window found instead in the end is
// cancelled, so that the command returns.
void RepondreEffectif(const std::string& texte, TFenetreVue& vue, Integer essais = 0) {
  TChampsSaisieSimple* champ = ChampsSaisieSimple();
  TFicheSaisieEffectifCours* f = nullptr;
  for (TWinControl* p = champ ? champ->Parent() : nullptr; p && !f; p = p->Parent())
    f = dynamic_cast<TFicheSaisieEffectifCours*>(p);
  if (!f || DrapeauxSaisie != 0) {
    if (essais < 500) {
      Application->QueueCall([texte, &vue, essais] { RepondreEffectif(texte, vue, essais + 1); });
    } else {
      InterrompreSaisieEnPlace(false);
      Application->QueueCall([] {
        TCustomForm* autre = Screen ? Screen->ActiveForm() : nullptr;
        if (autre && autre->Visible() && autre != Application->MainForm()) autre->SetModalResult(mrCancel);
      });
    }
    return;
  }
  vue.Ouverte = true;
  vue.Aide = f->MsgAide->Caption();
  vue.Depart = f->PanelSaisieEffectif->Caption();
  champ->SetText(texte);
  champ->Perform(WM_KEYDOWN, KeyWParam(VK_RETURN, {}));
  Application->QueueCall([f] { f->SetModalResult(mrOk); });
}

TEST(EffectifCoursScenarioInterne, LaCommandeOuvreLaFenetreDEffectifDeCours) {
  if (!std::getenv("QUILLON_EFFECTIF_COURS_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  TEcranPrincipal* ecran = nullptr;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerEcranSurBaseDurand(dir, ecran));
  std::vector<std::string> messages;
  const testsupport::HookGuard hooks = base_assemblee_test::QuestionsOui(messages);
  const Cardinal prof = PremierProfesseur();
  ASSERT_NE(prof, 0u);
  const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
  const Cardinal a = base_assemblee_test::CoursDe(prof, semaines, -1);
  const Cardinal b = base_assemblee_test::CoursDe(prof, semaines, -1);
  const Cardinal c = base_assemblee_test::CoursDe(prof, semaines, -1);
  ASSERT_NE(a * b * c, 0u);
  const Integer avantC = EffectifDe(c);

  // The course list shown, two courses selected.
  ASSERT_TRUE(ecran->ActiverAffichage("COURS", "LISTE", true, false));
  TEnsembleNumeros selection;
  TableIndInsererTrie(a, selection);
  TableIndInsererTrie(b, selection);
  SelectionnerCours(selection, true);
  ASSERT_EQ(ServicesFicheCommandes.LireSelectionCours(), (std::vector<Cardinal>{a, b}));

  // The command: the headcount window, from none; 30 typed and validated,
  // the question asked, the two courses' headcount 30.
  TFenetreVue vue;
  Application->QueueCall([&vue] { RepondreEffectif("30", vue); });
  Menus->Executer("CmdModifierEffectifCoursClick", Menus->Item("CmdModifierEffectifCours"));
  EXPECT_TRUE(vue.Ouverte);
  EXPECT_EQ(vue.Aide, TraduireCle("EcrEffectifCoursNouvelEffectif"));
  EXPECT_EQ(vue.Depart, "-");
  EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcrCoursVVChangerEffectifSelection")});
  EXPECT_EQ(EffectifDe(a), 30);
  EXPECT_EQ(EffectifDe(b), 30);
  EXPECT_EQ(EffectifDe(c), avantC);

  // Refused in consultation mode and without the right to modify courses:
  // no window, nothing asked, nothing changed.
  const auto refusee = [&](const char* cas) {
    TFenetreVue refus;
    messages.clear();
    Application->QueueCall([&refus] { RepondreEffectif("12", refus, 490); });
    Menus->Executer("CmdModifierEffectifCoursClick", Menus->Item("CmdModifierEffectifCours"));
    for (Integer i = 0; i < 20; ++i) Application->ProcessMessages();
    EXPECT_FALSE(refus.Ouverte) << cas;
    EXPECT_TRUE(messages.empty()) << cas;
    EXPECT_EQ(EffectifDe(a), 30) << cas;
    EXPECT_EQ(EffectifDe(b), 30) << cas;
  };
  const Byte mode = ModeTravail;
  ModeTravail = ModeConsultation;
  refusee("consultation");
  ModeTravail = mode;
  const std::string code = CodeUtilisateurConnecte;
  CodeUtilisateurConnecte = "ZZQ";  // a user the base does not know: consultation rights only
  ASSERT_FALSE(DroitModifierCours());
  refusee("sans droit");
  CodeUtilisateurConnecte = code;
  ASSERT_TRUE(DroitModifierCours());

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace effectif_cours_scenario_test
