// The locked-weeks page offscreen: the weeks the editor may change, the
// editor's weeks stored (elapsed weeks kept locked while closing is on),
// the closing switched on through the program's closing hook, and nothing
// changed by anyone but the administrator outside consultation mode.
#include "screens/settings/establishment/FicheParametreEtablissementVerrouPeriode.h"

#include <gtest/gtest.h>

#include <string>

#include "QtTestSupport.h"
#include "application/ApresLecture.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"

namespace ficheparametreetablissementverrouperiodetest {

using D = TypeDomaineHebdomadaire;
using Page = TFicheParametreEtablissementVerrouPeriode;

// Each case gives the closing flag, the administrator flag, the current week and the weeks
// expected. A user who is not the administrator gets an empty domain whatever the closing says.
TEST(SemainesVerrouillables, ByClosingAndRight) {
  struct Cas {
    bool Cloture, Administrateur;
    Integer Courante;
    D Attendu;
  };
  // With closing off the administrator gets 1 to 52 and the current week plays no part. With
  // closing on the range starts at the current week: 10 gives 10 to 52, 0 falls back to the whole
  // year, and 53 leaves nothing to edit.
  for (const Cas& c : {Cas{false, true, 10, D::Intervalle(1, 52)}, Cas{true, true, 10, D::Intervalle(10, 52)},
                       Cas{true, true, 0, D::Intervalle(1, 52)}, Cas{true, true, 53, D()},
                       Cas{false, false, 10, D()}, Cas{true, false, 10, D()}})
    EXPECT_EQ(Page::SemainesModifiables(c.Cloture, c.Administrateur, c.Courante), c.Attendu)
        << c.Cloture << c.Administrateur << c.Courante;
}

// A year whose week 10 is the current one.
class PageVerrou : public ::testing::Test {
 protected:
  void SetUp() override {
    gardes_.Keep(ModeTravail);
    gardes_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    gardes_.Replace(ConnecteEstAdministrateurHook, [this] { return administrateur_; });
    gardes_.Replace(SignalerModificationHook, [] {});
    // This replacement counts its calls and, when closing is on, locks the elapsed weeks at once,
    // so a test sees the result without waiting for a timer.
    gardes_.Replace(ServicesApresLecture.ArmerClotureAutomatique, [this] {
      ++armements_;
      if (ParametresBase()->ClotureAutomatique()) ParametresBase()->CloturerSemainesEcoulees(Date());
    });
    ModeTravail = 1;
    // DayOfWeek counts from Sunday as 1, so the loop steps back to the Monday of this week, or
    // stays put when today is Monday.
    TDateTime lundi = Date();
    while (DayOfWeek(lundi) != 2) lundi -= 1;
    NouveauxParametresBase(lundi);
    // Moving the first date back 63 days puts nine full weeks before this Monday. Today therefore
    // falls in week 10 on whatever day the test runs, and weeks 1 to 9 have elapsed.
    ParametresBase()->ModifierPremiereDate(lundi - 63);
  }
  void TearDown() override { LibererParametresBase(); }
  bool administrateur_ = true;
  Integer armements_ = 0;
  // Declared last, so it is destroyed before the flag and the counter that the replaced hooks
  // reach through this.
  testsupport::HookGuard gardes_;
};

// The page's tree of controls, as built.
TEST_F(PageVerrou, ItsTreeOfControls) {
  auto* p = new Page(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_verrou_periode.txt", *p);
  p->Free();
}

TEST_F(PageVerrou, WeeksStoredAndClosing) {
  auto* p = new Page(nullptr);
  // The base starts with closing off, so the administrator sees all 52 weeks as editable.
  EXPECT_EQ(p->DomaineVerrouillage->SemainesEnRelief(), D::Intervalle(1, 52));
  p->DomaineVerrouillage->SetDomaine(D::Intervalle(3, 4));
  EXPECT_TRUE(p->DomaineVerrouillagePostModification());
  EXPECT_EQ(ParametresBase()->DomaineVerrouillage(), D::Intervalle(3, 4));
  // The weeks marked in the editor must follow what was stored, not only the domain just set.
  EXPECT_EQ(p->DomaineVerrouillage->SemainesMarquees(), D::Intervalle(3, 4));
  // Closing on: the weeks before week 10 locked at once, the editor kept
  // from them.
  p->CheckBoxCloture->SetCheckedSansNotification(true);
  // The box is ticked without notification, so this call is the one that stores the closing and
  // raises the counter to 1.
  EXPECT_TRUE(p->CheckBoxClotureClick());
  EXPECT_EQ(armements_, 1);
  EXPECT_TRUE(ParametresBase()->ClotureAutomatique());
  EXPECT_TRUE(ParametresBase()->DomaineVerrouillage().Contient(9));
  // The current week is not elapsed: closing locks week 9 and stops before week 10.
  EXPECT_FALSE(ParametresBase()->DomaineVerrouillage().Contient(10));
  EXPECT_EQ(p->DomaineVerrouillage->SemainesEnRelief(), D::Intervalle(10, 52));
  // Unlocking week 5 is not taken; week 20 is.
  D voulu = ParametresBase()->DomaineVerrouillage();
  // The wish starts from the stored weeks and differs in two places, one in the elapsed part and
  // one in the editable part, so a single call shows both treatments.
  voulu.ExclureIntervalle(5, 5);
  voulu.InclureIntervalle(20, 20);
  p->DomaineVerrouillage->SetDomaine(voulu);
  EXPECT_TRUE(p->DomaineVerrouillagePostModification());
  // Week 5 lies before week 10 and stays locked, yet the handler returned true because the rest of
  // the change was taken.
  EXPECT_TRUE(ParametresBase()->DomaineVerrouillage().Contient(5));
  EXPECT_TRUE(ParametresBase()->DomaineVerrouillage().Contient(20));
  // Off: the timer's hook asked again, every week editable.
  p->CheckBoxCloture->SetCheckedSansNotification(false);
  EXPECT_TRUE(p->CheckBoxClotureClick());
  // The hook is also called when closing goes off. The replacement then only counts, since its own
  // test of ClotureAutomatique fails.
  EXPECT_EQ(armements_, 2);
  EXPECT_EQ(p->DomaineVerrouillage->SemainesEnRelief(), D::Intervalle(1, 52));
  p->Free();
}

// The first pass is an ordinary user in working mode, the second the administrator in consultation
// mode, so each condition is shown to block the page by itself.
TEST_F(PageVerrou, NothingChangesForAnyoneElse) {
  // Weeks 3 and 4 are stored beforehand so that a restored editor can be told from an empty or a
  // full one.
  ParametresBase()->ModifierDomaineVerrouillage(D::Intervalle(3, 4));
  for (bool consultation : {false, true}) {
    administrateur_ = consultation;
    ModeTravail = consultation ? ModeConsultation : 1;
    auto* p = new Page(nullptr);
    EXPECT_FALSE(p->CheckBoxCloture->Enabled());
    EXPECT_FALSE(p->DomaineVerrouillage->Enabled());
    // The editor is disabled but can still be set from code. The handler must refuse the change
    // itself and put the stored weeks back on show.
    p->DomaineVerrouillage->SetDomaine(D::Intervalle(1, 52));
    EXPECT_FALSE(p->DomaineVerrouillagePostModification());
    EXPECT_EQ(p->DomaineVerrouillage->Domaine(), D::Intervalle(3, 4));
    p->CheckBoxCloture->SetCheckedSansNotification(true);
    EXPECT_FALSE(p->CheckBoxClotureClick());
    // The refused tick is taken back, so the box keeps showing the stored state.
    EXPECT_FALSE(p->CheckBoxCloture->Checked());
    EXPECT_EQ(ParametresBase()->DomaineVerrouillage(), D::Intervalle(3, 4));
    EXPECT_FALSE(ParametresBase()->ClotureAutomatique());
    EXPECT_EQ(armements_, 0);
    p->Free();
  }
}

}  // namespace ficheparametreetablissementverrouperiodetest
