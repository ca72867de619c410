// The presence display's frame: the 61 editors made and the table built at
// its start, taken off their cells on a refresh of the presence display
// only, given back at its end (and when freed without its end); the hook
// that takes them off before a list rebuild, filled by the installer.
#include "screens/settings/lists/FicheAffichageDomaineDePresence.h"

#include <gtest/gtest.h>

#include <string>

#include "data/courses/CoursDeTest.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "screens/settings/InstallationReglages.h"
#include "support/HookGuard.h"
#include "viewmodel/common/HotesAffichage.h"

namespace ficheaffichagedomainedepresence_test {

class FicheDomaineDePresence : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Keep(ServicesEditeursPresence);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Replace(ServicesEditeursPresence.Creer, [this] { ++crees_; });
    hooks_.Replace(ServicesEditeursPresence.Detruire, [this] { ++detruits_; });
    hooks_.Replace(ServicesEditeursPresence.Detacher, [this] { ++detaches_; });
    hooks_.Replace(ServicesHotesAffichage.CleAffichageCourant, [this] { return cle_; });
    InstallerEcransReglages();
  }
  void TearDown() override {
    DesinstallerEcransReglages();
    DomainesPresenceCourants = nullptr;
    BaseDeCours::TearDown();
  }
  Integer crees_ = 0, detruits_ = 0, detaches_ = 0;
  std::string cle_ = "PRESENCE";
};

TEST_F(FicheDomaineDePresence, EditorsFromStartToEnd) {
  TForm* forme = NewForm<TForm>();
  auto* f = new TFicheAffichageDomaineDePresence(forme);
  f->Initialiser();
  f->SetParent(forme);
  EXPECT_FALSE(f->PanelAffichageDomaineDePresence->Visible());
  EXPECT_EQ(DomainesPresenceCourants, nullptr);
  f->InitialiserFiche();
  EXPECT_EQ(crees_, 1);
  EXPECT_EQ(DomainesPresenceCourants, &f->Domaines());
  EXPECT_FALSE(ReconstructionPresence);

  // A refresh of the presence display takes the editors off; another
  // display's does nothing.
  f->Actualiser(0);
  EXPECT_EQ(detaches_, 1);
  cle_ = "LISTE";
  f->Actualiser(0);
  EXPECT_EQ(detaches_, 1);
  // The hook the installer filled reaches the same editors.
  ServicesHotesAffichage.DetacherEditeursPresence();
  EXPECT_EQ(detaches_, 2);

  f->Terminer();
  EXPECT_EQ(detaches_, 3);
  EXPECT_EQ(detruits_, 1);
  EXPECT_EQ(DomainesPresenceCourants, nullptr);
  f->Terminer();
  EXPECT_EQ(detruits_, 1) << "ended once";

  // Freed without its end: the editors are given back all the same.
  f->InitialiserFiche();
  EXPECT_EQ(crees_, 2);
  forme->Free();
  EXPECT_EQ(detruits_, 2);
  EXPECT_EQ(DomainesPresenceCourants, nullptr);
}

}  // namespace ficheaffichagedomainedepresence_test
