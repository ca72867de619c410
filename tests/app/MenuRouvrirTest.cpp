// The main window's recent-base lists (the start menu's): one entry per
// remembered base still there, numbered by position, then the count
// dialog's entry; an entry reopens its base.
#include <gtest/gtest.h>

#include <fstream>

#include "app/InterfaceMonoposte.h"
#include "application/ApplicationZV.h"
#include "application/Registre.h"
#include "display/main/EcrMenus.h"
#include "netlib/BaseUtilisateurs.h"
#include "ui/skin/QSMainMenu.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "support/RegistreDansDossier.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"

namespace {

TEST(MenuRouvrir, TheMainWindowShowsTheRememberedBasesStillThere) {
  testsupport::TempDir dir;
  testsupport::TRegistreDansDossier registre(dir.File("config"));
  const std::string a = dir.File("A.SMP"), b = dir.File("B.SMP");
  std::ofstream(a) << "x";
  for (const std::string& nom : {dir.File("Disparue.SMP"), a, b}) MemoriserBase(nom);
  int argc = 1;
  char nom[] = "test_app";
  char* argv[] = {nom, nullptr};
  InstallerInterfaceMonoposte(&argc, argv);
  // The message boxes' captions start with the product's name.
  InterfaceApplication.PrefixeMessages("ZENDROVALIQUE");
  EXPECT_EQ(TitreMessages, "ZENDROVALIQUE");
  InterfaceApplication.CreerFiches();
  TCustomForm* f = FenetreMonoposte();
  ASSERT_NE(f, nullptr);
  ASSERT_NE(Menus, nullptr);
  EXPECT_EQ(f->Menu(), static_cast<TMainMenu*>(Menus->MenuDebut));
  TMenuItem* rouvrir = Menus->Item("RechargerBaseDebut");
  ASSERT_NE(rouvrir, nullptr);
  // Offered once somebody is connected.
  EXPECT_EQ(rouvrir->Enabled, UtilisateurConnecte);
  // Five entries (the default count), a line, the count dialog.
  ASSERT_EQ(rouvrir->Count(), 7);
  EXPECT_TRUE(rouvrir->Items(0)->Visible);
  EXPECT_EQ(rouvrir->Items(0)->Caption, "1:  " + a);
  EXPECT_FALSE(rouvrir->Items(1)->Visible);
  EXPECT_TRUE(rouvrir->Items(5)->IsLine());
  // The vanished base and the absent one are gone from the list for good.
  EXPECT_EQ(LireBaseMemorisee(1), a);
  EXPECT_EQ(LireBaseMemorisee(2), " ");
  InterfaceApplication.LibererFiches();
  EXPECT_EQ(FenetreMonoposte(), nullptr);
  DesinstallerInterfaceMonoposte();
}

}  // namespace
