/*
 * Checks the skinned memo and the waiting window on real forms. Text set on the memo drives the
 * scroll bar it was given, and the state of its edit menu is worked out again from text and
 * selection at each CreerMenuEdition call. The waiting window is tested by queuing an action and
 * then entering its blocking wait, which runs that action. The waiting windows get no owner, so
 * the test frees them itself.
 */
#include "ui/skin/QSSkinMemo.h"

#include <gtest/gtest.h>

#include "platform/qt/Forms.h"

TEST(QSSkinMemo, TheBarFollowsTheLines) {
  TForm fiche;
  fiche.SetBounds(0, 0, 300, 200);
  auto* m = new TQSSkinMemo(&fiche);
  m->SetParent(&fiche);
  m->SetBounds(0, 0, 200, 60);
  auto* b = new TQSbsSkinScrollBar(&fiche);
  b->SetParent(&fiche);
  b->SetKind(sbVertical);
  m->SetVScrollBar(b);
  fiche.Show();
  m->SetText("une ligne");
  EXPECT_FALSE(b->Visible());
  std::string texte;
  for (int i = 0; i < 30; ++i) texte += "ligne " + std::to_string(i) + "\r\n";
  m->SetText(texte);
  EXPECT_TRUE(b->Visible());
  EXPECT_EQ(b->Max(), Integer(m->Perform(EM_GETLINECOUNT, 0, 0)));
  EXPECT_EQ(b->Position(), Integer(m->Perform(EM_GETFIRSTVISIBLELINE, 0, 0)));
  EXPECT_GE(m->LignesVisibles(), 1);
}

TEST(QSSkinMemo, TheEditMenu) {
  TForm fiche;
  auto* m = new TQSSkinMemo(&fiche);
  m->SetParent(&fiche);
  m->SetBounds(10, 20, 200, 60);
  TObject* vu = nullptr;
  // OnPopup runs inside CreerMenuEdition and receives the menu as sender, not the memo, so a
  // handler can reach the items directly.
  m->OnPopup = [&](TObject* s) { vu = s; };
  TQSSkinPopupMenu* menu = m->CreerMenuEdition();
  EXPECT_EQ(vu, menu);
  ASSERT_EQ(menu->Items()->Count(), 8);
  EXPECT_EQ(menu->Items()->Items(7)->Caption, "Sélectionner tout");
  EXPECT_FALSE(menu->Items()->Items(7)->Enabled);  // empty: all is selected already
  EXPECT_FALSE(menu->Items()->Items(2)->Enabled);  // nothing to cut
  m->SetText("Des mots");
  m->SetSelStart(0);
  m->SetSelLength(3);
  menu = m->CreerMenuEdition();
  EXPECT_TRUE(menu->Items()->Items(7)->Enabled);
  EXPECT_TRUE(menu->Items()->Items(3)->Enabled);  // copy
  // From the keyboard, at the centre.
  EXPECT_EQ(m->PositionMenu({-1, -1}), m->ClientToScreen({100, 30}));
  // The point {5, 6} comes back unchanged, without the client-to-screen conversion that {-1, -1}
  // goes through.
  EXPECT_EQ(m->PositionMenu({5, 6}), (TPoint{5, 6}));
}

TEST(FichePatience, SizesAndTheWaitEndsWhenTheWindowCloses) {
  TFichePatience* sans = CreerFichePatience(nullptr, "Import", "Fini", false, false, false, false);
  sans->Ajuster();
  EXPECT_EQ(sans->ClientWidth(), 250);
  // With the four switches off the window already counts as finished, which is why its button
  // reads as a close button.
  EXPECT_TRUE(sans->Termine);
  EXPECT_EQ(sans->BtnInterrompre->Caption(), "&Fermer");
  sans->Free();
  TFichePatience* f = CreerFichePatience(nullptr, "Import", "Fini", false, false, true, false);
  f->Ajuster();
  EXPECT_EQ(f->ClientWidth(), 590);
  EXPECT_EQ(f->ClientHeight(), 51 + 300);
  f->Show();
  f->AjouterTrace("Première\r\n");
  // The switch acts on lines added from now on: "Avant" goes above "Première", which stays where
  // it was.
  f->TraceEnTete = true;
  f->AjouterTrace("Avant\r\n");
  EXPECT_EQ(f->Memo1->GetText(), "Avant\r\nPremière\r\n");
  // Closed from the band (or Escape): the wait ends, it does not spin for ever.
  Application->QueueCall([f] { f->Close(); }, f);
  // This call blocks until the window closes, so the closing has to be queued before it; queued
  // afterwards, it would never be reached.
  f->AttendreFermeture();
  EXPECT_FALSE(f->Visible());
  EXPECT_NE(f->Memo1->GetText().find("Fin de traitement"), std::string::npos);
  // The button ends it too.
  f->Show();
  // The same object is shown and waited on again, so closing it earlier has hidden the window
  // without freeing it.
  Application->QueueCall([f] { f->BtnInterrompre->Click(); }, f);
  f->AttendreFermeture();
  EXPECT_TRUE(f->Interrompu);
  f->Hide();
  f->Free();
}
