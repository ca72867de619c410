/*
 * Drives a manual block creation with simulated mouse calls on a fixed fake grid and checks three
 * things: the state number, the calls recorded by CreationEssai and the screen cursor. The states
 * seen after a call are 0 at rest, 1 pressed and 3 creating; 2 and 4 exist only inside Creer and
 * Valider and show up in the recorded texts. Pixel positions are chosen one step either side of
 * each threshold, so a change to the cell sizes or the press point shifts the expected results.
 */
#include "grid/CreationBlocManuelle.h"

#include <gtest/gtest.h>

#include "CreationEssai.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"

namespace {

// The cells of 50 x 10 of a grid with days as columns.
struct GrilleFactice : TGrilleDeCreation {
  // 2 puts time down the rows, so the drag is measured in y against the row height; 1 measures it
  // in x against the column width.
  Byte orientation = 2;
  // Sets the share of a cell the drag must cover: 0.8 with two cells per line, 0.6 with one.
  Integer parLigne = 2;
  Byte OrientationGrille() const override { return orientation; }
  Integer LargeurColonne() const override { return 50; }
  Integer HauteurLigne() const override { return 10; }
  Integer ParLigne() const override { return parLigne; }
  Integer ParColonne() const override { return 1; }
  TCursor CurseurGrille() const override { return crCross; }
  TWinControl* FenetreCellules() const override { return nullptr; }
};

TShiftState Boutons(std::initializer_list<TShiftStateItem> b) {
  TShiftState s;
  for (auto i : b) s.Include(i);
  return s;
}

const TShiftState gauche = Boutons({ssLeft});

// The creation is built on the grid, so grille must stay declared before it. Tests change the
// grid's fields afterwards and the creation sees the new values.
struct CreationTest : ::testing::Test {
  GrilleFactice grille;
  CreationEssai creation{grille};
  // Screen outlives each test, and StateTable leaves crCross on it, while the refusal test expects
  // to get crDefault back.
  void SetUp() override { Screen->SetCursor(crDefault); }
  // Pressed at the top of cell (0, 2), at (20, 21), left of the cell's centre line.
  void Appuyer() { creation.SourisEnfoncee(gauche, mbLeft, 20, 21, 2, 0); }
};

TEST_F(CreationTest, StateTable) {
  struct Pas {
    const char* evenement;
    Integer x, y, ligne, colonne;
    Byte etat;
  };
  // m: move with the left button; r: left release.
  const Pas pas[] = {
      {"m", 20, 28, 2, 0, 1},   // 7 pixels: not far enough
      {"m", 20, 29, 2, 0, 3},   // 8 pixels (10 x 0.8): the creation starts
      {"m", 20, 45, 4, 0, 3},   // extends
      {"m", 20, 20, 1, 0, 3},   // above the press: ignored
      {"m", 70, 45, 4, 1, 3},   // another day: ignored
      {"r", 20, 45, 4, 0, 0},   // completes
  };
  // Pressed at y 21, which the distances in the table count from: 28 gives 7 pixels, 29 gives 8.
  Appuyer();
  EXPECT_EQ(creation.Etat(), 1);
  EXPECT_EQ(Screen->Cursor(), CurseurCreationCours);
  for (const Pas& p : pas) {
    SCOPED_TRACE(std::string(p.evenement) + " " + std::to_string(p.y));
    if (p.evenement[0] == 'm')
      creation.SourisDeplacee(gauche, p.x, p.y, p.ligne, p.colonne);
    else
      creation.SourisRelachee(TShiftState(), mbLeft, p.x, p.y, p.ligne, p.colonne);
    EXPECT_EQ(creation.Etat(), p.etat);
  }
  // Compares the whole list, so the ignored moves are also shown to record nothing: there is one
  // Etendre, for row 4. Creer runs before the state becomes 3, and Valider before it returns to 0.
  EXPECT_EQ(creation.propre, (std::vector<std::string>{"Commencer 0,2", "PeutDemarrer", "Creer etat 2", "Etendre 4",
                                                        "Valider etat 4", "ApresCreation"}));
  EXPECT_EQ(Screen->Cursor(), crCross);  // the grid's cursor, saved at the press
}

TEST_F(CreationTest, OneCellPerLineNeedsSixPixelsAndTheNextRowStartsAtOnce) {
  // Set before the press at y 21: 26 is 5 pixels away, 27 is 6.
  grille.parLigne = 1;
  Appuyer();
  creation.SourisDeplacee(gauche, 20, 26, 2, 0);
  EXPECT_EQ(creation.Etat(), 1);
  creation.SourisDeplacee(gauche, 20, 27, 2, 0);  // 6 pixels (10 x 0.6)
  EXPECT_EQ(creation.Etat(), 3);

  // A second creation is needed because the first is still in state 3.
  CreationEssai autre{grille};
  grille.parLigne = 2;
  autre.SourisEnfoncee(gauche, mbLeft, 20, 29, 2, 0);
  autre.SourisDeplacee(gauche, 20, 32, 3, 0);  // 3 pixels, but the next row
  EXPECT_EQ(autre.Etat(), 3);
}

TEST_F(CreationTest, AFailedCreerGoesBackToPressed) {
  // The failed call is recorded, then the state falls back from 2 to 1. The release ends at 0 with
  // Creer still the last entry, so neither Valider nor Annuler ran.
  creation.creer = false;
  Appuyer();
  creation.SourisDeplacee(gauche, 20, 29, 2, 0);
  EXPECT_EQ(creation.Etat(), 1);
  creation.SourisRelachee(TShiftState(), mbLeft, 20, 29, 2, 0);
  EXPECT_EQ(creation.Etat(), 0);
  EXPECT_EQ(creation.propre.back(), "Creer etat 2");
}

TEST_F(CreationTest, AnotherButtonCancels) {
  Appuyer();
  creation.SourisDeplacee(gauche, 20, 29, 2, 0);
  ASSERT_EQ(creation.Etat(), 3);
  // The shift state holds both buttons, as the left one is still down when the right one is
  // pressed.
  creation.SourisEnfoncee(Boutons({ssLeft, ssRight}), mbRight, 20, 35, 2, 0);
  EXPECT_EQ(creation.Etat(), 0);
  EXPECT_EQ(creation.propre.back(), "Annuler");
  // A left release with the right button down while creating cancels too.
  Appuyer();
  creation.SourisDeplacee(gauche, 20, 29, 2, 0);
  creation.SourisRelachee(Boutons({ssRight}), mbLeft, 20, 29, 2, 0);
  EXPECT_EQ(creation.Etat(), 0);
  EXPECT_EQ(creation.propre.back(), "Annuler");
}

TEST_F(CreationTest, APressOnTheCentreLineIsNotEvaluated) {
  creation.SourisEnfoncee(gauche, mbLeft, 26, 23, 2, 0);  // the centre of (1, 51) is 26
  EXPECT_TRUE(creation.propre.empty());
  EXPECT_EQ(creation.Etat(), 0);
}

TEST_F(CreationTest, RefusalWithoutTextChangesTheCursorButStartsNoTimer) {
  // Answer 1 is a refusal. The indication stays empty, which is what keeps the timer off.
  creation.reponse = 1;
  Appuyer();
  EXPECT_EQ(Screen->Cursor(), CurseurSensInterdit);
  EXPECT_FALSE(creation.MinuterieIndication()->Enabled());
  creation.SourisRelachee(TShiftState(), mbLeft, 20, 21, 2, 0);
  EXPECT_EQ(Screen->Cursor(), crDefault);  // the saved cursor
  EXPECT_EQ(creation.Etat(), 0);
}

TEST_F(CreationTest, RefusalWithTextStartsTheHintTimer) {
  creation.reponse = 1;
  // The literal is split because a hex escape takes every hex digit that follows it, and the "e"
  // would otherwise join \xE9.
  creation.indication = "Cette place est occup\xE9" "e.";
  Appuyer();
  TTimer* minuterie = creation.MinuterieIndication();
  EXPECT_TRUE(minuterie->Enabled());
  EXPECT_EQ(minuterie->Interval(), 300u);
  // The press at (20, 21) moved by 16 pixels both ways.
  EXPECT_EQ(creation.PositionIndication(), (TPoint{36, 37}));
  EXPECT_EQ(creation.TexteIndication(), creation.indication);
  // Without a cell window nothing is shown, and the timer stops.
  minuterie->Fire();
  EXPECT_FALSE(minuterie->Enabled());
  EXPECT_EQ(creation.FenetreIndication(), nullptr);
}

TEST_F(CreationTest, NothingWhileTheGridRefusesCreations) {
  // PeutCreer is not recorded, so the empty list shows that Commencer was never reached.
  creation.peutCreer = false;
  Appuyer();
  EXPECT_TRUE(creation.propre.empty());
  EXPECT_FALSE(creation.EnCours());
}

TEST_F(CreationTest, TimeAcrossTheColumnsSwapsTheAxes) {
  // The factor now comes from ParColonne, which is 1; ParLigne's 2 would ask for 50 x 0.8 = 40
  // pixels. From x 2, 31 is 29 pixels away and 32 is 30, both within the same cell.
  grille.orientation = 1;
  creation.SourisEnfoncee(gauche, mbLeft, 2, 23, 2, 0);
  // One column per group: 50 x 0.6 = 30 pixels.
  creation.SourisDeplacee(gauche, 31, 23, 2, 0);
  EXPECT_EQ(creation.Etat(), 1);
  creation.SourisDeplacee(gauche, 32, 23, 2, 0);
  EXPECT_EQ(creation.Etat(), 3);
}

TEST(CreationBlocManuelle, AnswersItsInterface) {
  struct G : TGrilleDeCreation {
    Byte OrientationGrille() const override { return 2; }
    Integer LargeurColonne() const override { return 50; }
    Integer HauteurLigne() const override { return 10; }
    Integer ParLigne() const override { return 2; }
    Integer ParColonne() const override { return 1; }
    TCursor CurseurGrille() const override { return crDefault; }
    TWinControl* FenetreCellules() const override { return nullptr; }
  } g;
  CreationEssai c{g};
  // The interface is asked for through a plain TObject pointer and must come back as the same
  // subobject that the static cast gives.
  EXPECT_EQ(SupportsAs<ICreationBlocManuelle>(static_cast<TObject*>(&c)), static_cast<ICreationBlocManuelle*>(&c));
  geometrie_grille::TInfosCreationBloc info;
  info.DeuxiemeMoitie = true;
  EXPECT_EQ(c.NombreCellules(info, 3, 5), 3);
}

}  // namespace
