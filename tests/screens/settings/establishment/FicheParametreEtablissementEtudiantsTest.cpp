// The students and curricula page offscreen: the headcount choice enabled
// with the students' management, switching it off without students asking
// nothing, the curricula switch, and nothing changed by anyone but the
// administrator outside consultation.
#include "screens/settings/establishment/FicheParametreEtablissementEtudiants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

namespace ficheparametreetablissementetudiantstest {

// Builds the page over a fresh parameters base and an empty students table, then drives its boxes
// and compares the page with the stored settings. The hooks read administrateur_ and reponse_ at
// each call, so a test can change the user or the answer after SetUp. A message is recorded in
// messages_ and answered no by default. The global settings are set before a page is built,
// because the page takes its initial state from them. TearDown frees only the tables; the kept
// globals and replaced hooks are left to gardes_, which is declared last and so destroyed before
// the members its hooks read.
class PageEtudiants : public ::testing::Test {
 protected:
  void SetUp() override {
    gardes_.Keep(ModeTravail);
    gardes_.Keep(ParametresEtablissement);
    gardes_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    gardes_.Replace(ConnecteEstAdministrateurHook, [this] { return administrateur_; });
    gardes_.Replace(SignalerModificationHook, [] {});
    gardes_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(texte);
      return reponse_;
    });
    ModeTravail = 1;
    ParametresEtablissement.GestionParEleves = true;
    ParametresEtablissement.GestionEffectif = true;
    NouveauxParametresBase(46000);
    CreerTableEleves();
  }
  void TearDown() override {
    LibererTableEleves();
    LibererParametresBase();
  }
  bool administrateur_ = true;
  std::vector<std::string> messages_;
  Integer reponse_ = RM_Non;
  testsupport::HookGuard gardes_;
};

// The page's tree of controls, as built.
TEST_F(PageEtudiants, ItsTreeOfControls) {
  auto* p = new TFicheParametreEtablissementEtudiants(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_etudiants.txt", *p);
  p->Free();
}

TEST_F(PageEtudiants, StudentsHeadcountAndCurricula) {
  auto* p = new TFicheParametreEtablissementEtudiants(nullptr);
  EXPECT_TRUE(p->CheckBoxGererEleve->Checked());
  EXPECT_TRUE(p->RBGestionEffectifEleve1->Checked());
  EXPECT_TRUE(p->RBGestionEffectifEleve2->Enabled());
  p->RBGestionEffectifEleve2->SetChecked(true);  // its click handler
  EXPECT_FALSE(ParametresEtablissement.GestionEffectif);
  // No student: switched off without a question; the headcount choice
  // disabled with it.
  p->CheckBoxGererEleve->SetChecked(false);
  // The recorder would answer no to a question, so the empty list shows that the change went
  // through without one.
  EXPECT_TRUE(messages_.empty());
  EXPECT_FALSE(ParametresEtablissement.GestionParEleves);
  EXPECT_FALSE(p->RBGestionEffectifEleve1->Enabled());
  p->CheckBoxGererEleve->SetChecked(true);
  EXPECT_TRUE(ParametresEtablissement.GestionParEleves);
  // Curricula.
  p->CheckBoxGererCursus->SetCheckedSansNotification(!ParametresBase()->ModulesEtCursus());
  const bool voulu = p->CheckBoxGererCursus->Checked();
  EXPECT_TRUE(p->CheckBoxGererCursusMouseUp());
  EXPECT_EQ(ParametresBase()->ModulesEtCursus(), voulu);
  p->Free();
}

// The displays that show headcounts or curricula follow a change: the
// classes list set up again, the groups' composition or the classes' display
// shown again, forced.
TEST_F(PageEtudiants, TheDisplaysFollowAChange) {
  // Stands in for the classes list and records the argument of each Initialiser call, so both the
  // number of calls and the value passed can be compared.
  struct ListeFactice : IAffichageListe {
    TQSSkinListe* Liste() const override { return nullptr; }
    void Initialiser(bool valeur) override { appels.push_back(valeur); }
    std::vector<bool> appels;
  } classes;
  // Kept before the slot is pointed at a local object, so the guard holds the former pointer.
  gardes_.Keep(InfosListes[TypeListeClasses].Liste);
  InfosListes[TypeListeClasses].Liste = &classes;
  std::string onglet = "GROUPES", affichage = "COMPOSANTE";
  std::vector<std::string> activations;
  // Captured by reference: assigning onglet or affichage later in the test changes what the page
  // sees as the current display.
  gardes_.Replace(ServicesHotesAffichage.CleOngletCourant, [&onglet] { return onglet; });
  gardes_.Replace(ServicesHotesAffichage.CleAffichageCourant, [&affichage] { return affichage; });
  // Notes each activation as tab/display, with " forced" added when the third argument is true;
  // the last argument is ignored.
  gardes_.Replace(ServicesHotesAffichage.ActiverAffichage,
                  [&activations](const std::string& o, const std::string& a, bool force, bool) {
                    activations.push_back(o + "/" + a + (force ? " forced" : ""));
                  });
  auto* p = new TFicheParametreEtablissementEtudiants(nullptr);
  EXPECT_TRUE(classes.appels.empty());  // nothing while the page sets itself up
  p->RBGestionEffectifEleve2->SetChecked(true);
  // One call, with false, comes from the headcount change alone; the constructor made none.
  EXPECT_EQ(classes.appels, (std::vector<bool>{false}));
  EXPECT_EQ(activations, (std::vector<std::string>{"GROUPES/COMPOSANTE forced"}));
  // Cleared before each new case so that the next comparison sees only its own activations.
  activations.clear();
  onglet = "CLASSES";
  affichage = "LISTE";
  p->CheckBoxGererCursus->SetCheckedSansNotification(!ParametresBase()->ModulesEtCursus());
  EXPECT_TRUE(p->CheckBoxGererCursusMouseUp());
  EXPECT_EQ(activations, (std::vector<std::string>{"CLASSES/LISTE forced"}));
  activations.clear();
  // Only the tab changes here and affichage stays "LISTE", so the empty result shows that the
  // display's name alone does not cause an activation.
  onglet = "COURS";
  p->CheckBoxGererCursus->SetCheckedSansNotification(!ParametresBase()->ModulesEtCursus());
  EXPECT_TRUE(p->CheckBoxGererCursusMouseUp());
  EXPECT_TRUE(activations.empty());
  p->Free();
}

TEST_F(PageEtudiants, NothingChangesForAnyoneElse) {
  // Each pass breaks one condition only: first a user who is not the administrator, in mode 1,
  // then the administrator in consultation. Either one must be enough to refuse.
  for (bool consultation : {false, true}) {
    administrateur_ = consultation;
    ModeTravail = consultation ? ModeConsultation : 1;
    const bool cursus = ParametresBase()->ModulesEtCursus();
    // Built inside the loop, after the user and mode are set, since the enabled states checked
    // next are those of a newly made page.
    auto* p = new TFicheParametreEtablissementEtudiants(nullptr);
    EXPECT_FALSE(p->CheckBoxGererEleve->Enabled());
    EXPECT_FALSE(p->RBGestionEffectifEleve2->Enabled());
    // Imitates a click that has already unchecked the box: the handler must return false and also
    // check the box again, so that the page still matches the stored setting.
    p->CheckBoxGererEleve->SetCheckedSansNotification(false);
    EXPECT_FALSE(p->CheckBoxGererEleveMouseUp());
    EXPECT_TRUE(p->CheckBoxGererEleve->Checked());
    p->RBGestionEffectifEleve2->SetChecked(true);
    // SetChecked has already run this handler once, as the headcount test relies on; the direct
    // call is there for its result.
    EXPECT_FALSE(p->RBGestionEffectifEleveClick());
    p->CheckBoxGererCursus->SetCheckedSansNotification(!cursus);
    EXPECT_FALSE(p->CheckBoxGererCursusMouseUp());
    // The stored values are checked as well as the results, because a handler could return false
    // after having written. cursus was read before the page was built, so the comparison holds for
    // either default.
    EXPECT_TRUE(ParametresEtablissement.GestionParEleves);
    EXPECT_TRUE(ParametresEtablissement.GestionEffectif);
    EXPECT_EQ(ParametresBase()->ModulesEtCursus(), cursus);
    p->Free();
  }
}

}  // namespace ficheparametreetablissementetudiantstest
