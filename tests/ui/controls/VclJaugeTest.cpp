/*
 * Drives a TJauge through its setters and checks that the progress stays between the start and the
 * end and that the labels follow. Bar widths are read only after Disposer, which lays the gauge
 * out from the current values.
 */
#include "ui/controls/VclJauge.h"

#include <gtest/gtest.h>

#include "platform/qt/Forms.h"

TEST(Jauge, SettersKeepTheRange) {
  TForm fiche;
  auto* j = new TJauge(&fiche);
  j->SetParent(&fiche);
  EXPECT_EQ(j->Depart(), 0u);
  EXPECT_EQ(j->Arrive(), 10u);
  EXPECT_TRUE(j->DepartVisible());
  EXPECT_TRUE(j->ArriveVisible());
  // An out-of-range progress is ignored, not clamped: 11 against the default end of 10 leaves 0.
  j->SetProgress(11);  // above the end
  EXPECT_EQ(j->Progress(), 0u);
  j->SetProgress(8);
  j->SetArrive(5);  // lowers the progress
  EXPECT_EQ(j->Progress(), 5u);
  EXPECT_EQ(j->LibelleProgress()->Caption(), "5");
  j->SetDepart(5);  // not below the end
  EXPECT_EQ(j->Depart(), 0u);
  j->SetProgress(1);
  j->SetDepart(3);  // raises the progress
  EXPECT_EQ(j->Progress(), 3u);
  EXPECT_EQ(j->LibelleDepart()->Caption(), "3");
  j->SetResteVisible(true);  // not without the progress marker
  EXPECT_FALSE(j->ResteVisible());
  j->SetProgressVisible(true);
  j->SetResteVisible(true);
  EXPECT_TRUE(j->ResteVisible());
  j->SetProgressVisible(false);
  EXPECT_FALSE(j->ResteVisible());
  j->SetDepartVisible(false);
  EXPECT_EQ(j->LibelleDepart()->Caption(), "");
  EXPECT_EQ(j->LibelleDepart()->Width(), 0);
}

TEST(Jauge, TheLeftBarIsAtLeastOnePixelForAnyShare) {
  TForm fiche;
  auto* j = new TJauge(&fiche);
  j->SetParent(&fiche);
  j->SetBounds(0, 0, 300, 30);
  j->SetArrive(1000);
  j->Disposer();
  EXPECT_EQ(j->BarreGauche()->Width(), 0);
  // One step in 1000 across 300 pixels is 0.3 pixel, which plain truncation would show as no bar
  // at all.
  j->SetProgress(1);
  j->Disposer();
  EXPECT_EQ(j->BarreGauche()->Width(), 1);
  j->SetProgress(1000);
  j->Disposer();
  const Integer b = j->Cadre()->BevelWidth() + j->Cadre()->BorderWidth();
  EXPECT_EQ(j->BarreGauche()->Width(), j->Cadre()->Width() - 2 * b - 4 + 1);
  EXPECT_EQ(j->LibelleArrive()->Left(), j->Cadre()->Left() + j->Cadre()->Width());
}
