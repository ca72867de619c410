/*
 * Drives the memo dialog through its modal loop: a queued lambda receives the open dialog,
 * inspects it and presses a key or a button, and the blocking SaisirTexteMemo call then returns.
 * The dialog's size lives in two globals that carry over from one opening to the next, so the size
 * test sets them first and puts them back at the end.
 */
#include "ui/skin/SaisirMemo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/qt/WinApi.h"

namespace {

// What a test does in the dialog is queued before it opens: the dialog's
// loop runs it.
void Pendant(std::function<void(TFicheMemo*)> f) {
  // The function is captured by copy because it runs after Pendant has returned.
  Application->QueueCall([f] {
    auto* fiche = dynamic_cast<TFicheMemo*>(Screen->ActiveForm());
    ASSERT_NE(fiche, nullptr);
    f(fiche);
  });
}

}  // namespace

TEST(SaisirMemo, PlacedOrCentredAndOpeningAtItsLastSize) {
  LargeurFicheMemo = 539;
  HauteurFicheMemo = 155;
  TPosition position = poDefault;
  Integer x = -1, y = -1, largeur = 0, hauteur = 0;
  Pendant([&](TFicheMemo* f) {
    position = f->Position();
    largeur = f->Width();
    hauteur = f->Height();
    f->SetBounds(f->Left(), f->Top(), 700, 320);  // the user makes it larger
    // Cancelling drops the text but not the new size: the next opening is expected at 700 x 320.
    f->BtnAnnule->Cliquer();
  });
  std::string texte = "Prévoir un vidéoprojecteur";
  EXPECT_FALSE(SaisirTexteMemo("Mémo du cours", "Texte :", 0, 0, 255, texte, true));
  EXPECT_EQ(position, poMainFormCenter);
  EXPECT_EQ(largeur, 539);
  EXPECT_EQ(hauteur, 155);
  EXPECT_EQ(texte, "Prévoir un vidéoprojecteur");

  Pendant([&](TFicheMemo* f) {
    x = f->Left();
    y = f->Top();
    largeur = f->Width();
    hauteur = f->Height();
    f->BtnAnnule->Cliquer();
  });
  // Only 0, 0 asks for centring. With 0, 10 the dialog is placed at exactly that point, even
  // though one coordinate is still zero.
  EXPECT_FALSE(SaisirTexteMemo("Mémo du cours", "Texte :", 0, 10, 255, texte, true));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 10);
  EXPECT_EQ(largeur, 700);
  EXPECT_EQ(hauteur, 320);
  LargeurFicheMemo = 539;
  HauteurFicheMemo = 155;
}

// Enter validates; Shift + Enter is left to the memo.
TEST(SaisirMemo, EnterValidatesTheText) {
  bool retourLaisse = false;
  Pendant([&](TFicheMemo* f) {
    EXPECT_EQ(f->MemoTexte->Text(), "Ligne 1");
    EXPECT_EQ(f->MemoTexte->MaxLength(), 255);
    EXPECT_EQ(f->LabelMemo->Caption(), "Texte :");
    Word k = VK_RETURN;
    // The handler gets the key by reference and could swallow it by changing it; k still being
    // VK_RETURN means the memo will insert its line break.
    f->MemoTexte->OnKeyDown(f->MemoTexte, k, TShiftState{ssShift});
    retourLaisse = k == VK_RETURN;
    f->MemoTexte->SetText("Ligne 1\r\nLigne 2");
    f->MemoTexte->Perform(WM_KEYDOWN, KeyWParam(VK_RETURN, {}));
  });
  std::string texte = "Ligne 1";
  EXPECT_TRUE(SaisirTexteMemo("Mémo du cours", "Texte :", 0, 0, 255, texte, true));
  EXPECT_TRUE(retourLaisse);
  EXPECT_EQ(texte, "Ligne 1\r\nLigne 2");
}

// Not modifiable: read-only, and only Annuler answers.
TEST(SaisirMemo, ReadOnlyCanOnlyBeCancelled) {
  bool memoActif = true, validerActif = true;
  Pendant([&](TFicheMemo* f) {
    memoActif = f->MemoTexte->Enabled();
    validerActif = f->BtnValider->Enabled();
    Word k = VK_RETURN;
    // Enter must not validate here: if it did, the call below would return true.
    f->MemoTexte->OnKeyDown(f->MemoTexte, k, TShiftState{});
    f->BtnAnnule->Cliquer();
  });
  std::string texte = "Lu seulement";
  EXPECT_FALSE(SaisirTexteMemo("Mémo", "Texte :", 0, 0, 0, texte, false));
  EXPECT_FALSE(memoActif);
  EXPECT_FALSE(validerActif);
  EXPECT_EQ(texte, "Lu seulement");
}
