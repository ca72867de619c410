// The spacing page offscreen: one item per place of the hour from no gap to
// one hour, the stored gaps shown, an item chosen stored as places, and
// nothing changed by anyone but the administrator outside consultation.
#include "screens/settings/establishment/FicheParametresListeIntercours.h"

#include <gtest/gtest.h>

#include <string>

#include "QtTestSupport.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"

namespace ficheparametreslisteintercourstest {

// Sets an hour of four places and counts the calls that report a modification, so a test can tell
// a stored change from a refused one.
class PageIntercours : public ::testing::Test {
 protected:
  void SetUp() override {
    gardes_.Keep(ModeTravail);
    gardes_.Keep(ParametresEtablissement);
    gardes_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    gardes_.Replace(ConnecteEstAdministrateurHook, [this] { return administrateur_; });
    gardes_.Replace(SignalerModificationHook, [this] { ++signalements_; });
    // Four places per hour make each place a quarter of an hour, which gives the lists five items,
    // from 0 to 4 places.
    gardes_.Replace(ServicesSites.NombrePlacesParHeure, [] { return Integer(4); });
    ModeTravail = 1;
    // The two gaps differ so that a list bound to the wrong setting would show the wrong item.
    ParametresEtablissement.EspacementMinimumClasse = 1;
    ParametresEtablissement.EspacementMinimumProfesseur = 3;
  }
  bool administrateur_ = true;
  Integer signalements_ = 0;
  testsupport::HookGuard gardes_;
};

// The page's tree of controls, as built.
TEST_F(PageIntercours, ItsTreeOfControls) {
  auto* p = new TFicheParametresListeIntercours(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_intercours.txt", *p);
  p->Free();
}

TEST_F(PageIntercours, TheGapsShownAndStored) {
  auto* p = new TFicheParametresListeIntercours(nullptr);
  TQSbsSkinComboBox* classe = p->ComboBoxEspacementMinimumClasse;
  TQSbsSkinComboBox* professeur = p->ComboBoxEspacementMinimumProfesseur;
  // Stops the test here when the count is wrong, since item 4 is read below. The index of an item
  // is also its number of places.
  ASSERT_EQ(classe->Items()->Count(), 5);  // 0 to 4 places
  EXPECT_EQ(classe->Items()->Strings(0), TexteHeure(0));
  // Four places fill the hour and match TexteHeure(8), so one place counts for two units in that
  // text.
  EXPECT_EQ(classe->Items()->Strings(4), TexteHeure(8));  // one hour
  EXPECT_EQ(classe->ItemIndex(), 1);
  EXPECT_EQ(professeur->ItemIndex(), 3);
  classe->SetItemIndex(2);
  EXPECT_TRUE(p->ComboBoxEspacementMinimumClasseClick());
  // Item 2 is stored as 2 places, half an hour here.
  EXPECT_EQ(ParametresEtablissement.EspacementMinimumClasse, 2);
  EXPECT_GE(signalements_, 1);
  professeur->SetItemIndex(0);
  EXPECT_TRUE(p->ComboBoxEspacementMinimumProfesseurClick());
  // No gap is a valid choice: zero is stored like another value.
  EXPECT_EQ(ParametresEtablissement.EspacementMinimumProfesseur, 0);
  // The same item chosen again is no change, so the handler returns false.
  EXPECT_FALSE(p->ComboBoxEspacementMinimumProfesseurClick());  // unchanged
  p->Free();
}

// An ordinary user in working mode, then the administrator in consultation mode: either condition
// is enough to block the page.
TEST_F(PageIntercours, NothingChangesForAnyoneElse) {
  for (bool consultation : {false, true}) {
    administrateur_ = consultation;
    ModeTravail = consultation ? ModeConsultation : 1;
    auto* p = new TFicheParametresListeIntercours(nullptr);
    EXPECT_FALSE(p->ComboBoxEspacementMinimumClasse->Enabled());
    // The list can still be set from code while disabled, so the handler has to refuse and go back
    // to item 1, the stored gap.
    p->ComboBoxEspacementMinimumClasse->SetItemIndex(4);
    EXPECT_FALSE(p->ComboBoxEspacementMinimumClasseClick());
    EXPECT_EQ(p->ComboBoxEspacementMinimumClasse->ItemIndex(), 1);
    EXPECT_EQ(ParametresEtablissement.EspacementMinimumClasse, 1);
    p->Free();
  }
  // Checked after both passes: neither building the page nor a refused choice may report a
  // modification.
  EXPECT_EQ(signalements_, 0);
}

}  // namespace ficheparametreslisteintercourstest
