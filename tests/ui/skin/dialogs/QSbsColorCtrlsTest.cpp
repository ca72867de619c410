#include "ui/skin/dialogs/QSbsColorCtrls.h"

#include <gtest/gtest.h>

using namespace couleurs_dialogue;

TEST(CouleursDialogue, FieldsOfColoursAndBack) {
  struct Cas {
    TColor couleur;
    TChampsTSV champs;
  } cas[] = {
      {TColor(0x0000FF), {0, 100, 100}},   // red
      {TColor(0x00FF00), {120, 100, 100}},  // green (hue 1/3 of 359, rounded)
      {TColor(0xFF0000), {239, 100, 100}},  // blue
      {TColor(0x808080), {0, 0, 50}},       // grey
      {TColor(0x000000), {0, 0, 0}},
  };
  for (const Cas& c : cas) EXPECT_EQ(ChampsDeCouleur(c.couleur), c.champs) << std::hex << Cardinal(c.couleur);
  EXPECT_EQ(CouleurDeChamps(120, 100, 100), TColor(0x00FF00));
  EXPECT_EQ(CouleurDeChamps(0, 100, 100), TColor(0x0000FF));
  EXPECT_EQ(CouleurDeChamps(0, 0, 50), TColor(0x808080));
  EXPECT_EQ(CouleurDeChamps(240, 100, 100), TColor(0xFF0000));
}

TEST(CouleursDialogue, PickerGeometry) {
  EXPECT_EQ(AngleDuPoint(97, 0), 0);
  EXPECT_EQ(AngleDuPoint(195, 97), 90);
  EXPECT_EQ(AngleDuPoint(97, 195), 180);
  EXPECT_EQ(AngleDuPoint(0, 97), 270);
  EXPECT_EQ(ZoneDuPoint(97, 5), 1);      // the ring at the top
  EXPECT_EQ(ZoneDuPoint(97, 30), 0);     // between ring and square
  EXPECT_EQ(ZoneDuPoint(60, 60), 2);     // the square
  EXPECT_EQ(ZoneDuPoint(2, 2), 0);       // a corner outside the ring
  EXPECT_EQ(TeinteDeAngle(0), 255);
  EXPECT_EQ(TeinteDeAngle(359), 0);
  Byte s, l;
  TSDuCarre(0, 500, s, l);  // clamped
  EXPECT_EQ(s, 0);
  EXPECT_EQ(l, 255);
  EXPECT_EQ(CouleurSelecteur(0, 255, 0), TColor(0x000000));
  EXPECT_EQ(CouleurSelecteur(0, 255, 255), TColor(0xFFFFFF));
  // Twelve custom slots filled in turn, then from the first again.
  EXPECT_EQ(CaseSuivante(0), 0);
  EXPECT_EQ(CaseSuivante(11), 11);
  EXPECT_EQ(CaseSuivante(12), 0);
}

namespace {

// Runs `action` on the colour dialog once it is on screen.
void QuandOuvert(TQSbsSkinColorDialog& d, std::function<void(TFicheCouleur*)> action) {
  Application->QueueCall([&d, action] {
    if (TFicheCouleur* f = d.Fiche(); f && f->Visible())
      action(f);
    else
      QuandOuvert(d, action);
  });
}

}  // namespace

TEST(QSbsSkinColorDialog, OpensOnTheColourAndTheFieldsFollow) {
  TQSbsSkinColorDialog d;
  d.Color = TColor(0x0000FF);
  QuandOuvert(d, [](TFicheCouleur* f) {
    EXPECT_EQ(f->Rouge->Value(), 255);
    EXPECT_EQ(f->Vert->Value(), 0);
    EXPECT_EQ(f->Bleu->Value(), 0);
    EXPECT_EQ(f->Teinte->Value(), 0);
    EXPECT_EQ(f->Saturation->Value(), 100);
    EXPECT_EQ(f->Valeur->Value(), 100);
    EXPECT_EQ(f->GrilleBase->Selection, 4);  // pure red in the first row
    f->Teinte->SetValue(120);
    EXPECT_EQ(f->Couleur(), TColor(0x00FF00));
    EXPECT_EQ(f->Vert->Value(), 255);
    f->Rouge->SetValue(128);
    f->Vert->SetValue(128);
    f->Bleu->SetValue(128);
    EXPECT_EQ(f->Teinte->Value(), 0);
    EXPECT_EQ(f->Saturation->Value(), 0);
    EXPECT_EQ(f->Valeur->Value(), 50);
    // A click outside the ring and the square changes nothing.
    f->Selecteur->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(2, 2));
    f->Selecteur->Perform(WM_LBUTTONUP, 0, MakeLParam(2, 2));
    EXPECT_EQ(f->Couleur(), TColor(0x808080));
    // A click on the square's right edge, in the middle: full colour.
    f->Selecteur->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(149, 97));
    f->Selecteur->Perform(WM_LBUTTONUP, 0, MakeLParam(149, 97));
    EXPECT_GT(f->Saturation->Value(), 90);
    f->Valider->Cliquer();
  });
  EXPECT_TRUE(d.Executer(nullptr));
  EXPECT_NE(d.Color, TColor(0x808080));
}

TEST(QSbsSkinColorDialog, CustomColoursAndCancel) {
  TQSbsSkinColorDialog d;
  d.Color = TColor(0x123456);
  QuandOuvert(d, [](TFicheCouleur* f) {
    for (int i = 0; i < 13; ++i) {
      f->Bleu->SetValue(i);
      f->AjouterPerso();
    }
    f->Valider->Cliquer();
  });
  ASSERT_TRUE(d.Executer(nullptr));
  EXPECT_EQ(d.NombrePerso, 1);
  EXPECT_EQ(d.CouleursPerso[0], TColor(0x0C3456));  // the thirteenth replaced the first
  EXPECT_EQ(d.CouleursPerso[1], TColor(0x013456));
  // Cancel keeps the colour and the custom colours.
  auto avant = d.CouleursPerso;
  const TColor couleur = d.Color;
  QuandOuvert(d, [](TFicheCouleur* f) {
    f->Rouge->SetValue(1);
    f->AjouterPerso();
    f->Annuler->Cliquer();
  });
  EXPECT_FALSE(d.Executer(nullptr));
  EXPECT_EQ(d.Color, couleur);
  EXPECT_EQ(d.CouleursPerso, avant);
}
