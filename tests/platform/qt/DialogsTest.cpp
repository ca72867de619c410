/*
 * Checks how a filter string is split into name filters and when a default extension is added,
 * then runs a save dialog that a hook answers in place of the user.
 */
#include "platform/qt/Dialogs.h"
#include "support/HookGuard.h"

#include <gtest/gtest.h>

TEST(Dialogs, FiltersBecomeNameFilters) {
  EXPECT_EQ(NameFiltersOf(" Smp (*.Smp)|*.Smp"), (std::vector<std::string>{"Smp (*.Smp)"}));
  // Labels and masks alternate between bars; a mask's semicolons become spaces, as in
  // "*.png;*.bmp" giving "(*.png *.bmp)".
  EXPECT_EQ(NameFiltersOf("Images|*.png;*.bmp|Tous|*.*"),
            (std::vector<std::string>{"Images (*.png *.bmp)", "Tous (*.*)"}));
  EXPECT_EQ(NameFiltersOf(" CFG (*.CFG)|*.CFG|"), (std::vector<std::string>{"CFG (*.CFG)"}));
  EXPECT_TRUE(NameFiltersOf("").empty());
}

TEST(Dialogs, DefaultExtension) {
  EXPECT_EQ(WithDefaultExt("/tmp/base", "Smp"), "/tmp/base.Smp");
  EXPECT_EQ(WithDefaultExt("/tmp/base.txt", "Smp"), "/tmp/base.txt");
  EXPECT_EQ(WithDefaultExt("/tmp/base", ".pdf"), "/tmp/base.pdf");
  EXPECT_EQ(WithDefaultExt("", "Smp"), "");
}

TEST(Dialogs, TheHookAnswersSilently) {
  TSaveDialog d;
  d.DefaultExt = "Smp";
  bool sawSave = false;
  testsupport::HookGuard hook(FileDialogHook, [&](TOpenDialog* dlg, bool save) {
    sawSave = save;
    dlg->FileName = "/tmp/nouvelle base";
    return true;
  });
  EXPECT_TRUE(d.Execute());
  EXPECT_TRUE(sawSave);
  // The extension is added after the hook has answered, because its name has none.
  EXPECT_EQ(d.FileName, "/tmp/nouvelle base.Smp");
  EXPECT_EQ(d.Files()->Count(), 1);
}
