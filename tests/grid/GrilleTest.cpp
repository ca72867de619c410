/*
 * Checks a grid control through its public interface and through window messages sent straight to
 * its inner windows, with no real mouse or keyboard. The fixture lays out a grid with round cell
 * sizes, so that a pixel position converts to a cell by simple division. Handlers and a creation
 * object append what they are told to a list of strings, and comparing that list proves both the
 * content and the order of the notifications. The tests after the fixture's build their own form
 * and compare a description of the controls, or a rendered image, with stored references.
 */
#include "grid/Grille.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CreationEssai.h"
#include "QtTestSupport.h"
#include "grid/Blocs.h"
#include "grid/CadreLibelles.h"
#include "grid/gallery/GrilleExemple.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Hints.h"
#include "platform/qt/WidgetSet.h"
#include "platform/qt/WinApi.h"
#include "support/DescriptionControles.h"

namespace {

// A grid of 6 columns of 50 pixels by 20 rows of 10 (6 of them visible) on a form.
struct GrilleTest : ::testing::Test {
  // The form is given to the grid as owner and parent, so freeing the form is the whole clean-up.
  // The journal is a fixture member and outlives TearDown, which keeps the pointer held by a
  // creation object valid while the grid is destroyed.
  TForm* fiche = nullptr;
  TGrilleControle* g = nullptr;
  std::vector<std::string> journal;

  void SetUp() override {
    // The cursor belongs to the shared Screen object, so a value left by another test would
    // otherwise carry over into this one.
    Screen->SetCursor(crDefault);
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 420, 200);
    g = new TGrilleControle(fiche);
    g->SetBevelOuter(bvNone);
    g->SetParent(fiche);
    g->SetEpaisseurTitreColonnes(30);
    // Row frame 30 + 4 + 6 x 50 + the vertical bar; 30 + 4 + 6 x 10.
    g->SetBounds(0, 0, 34 + 300 + g->LargeurAscenseur(false), 94);
    // Comes after the bounds and title thickness are set, since the cell sizes expected by the
    // tests follow from both.
    g->Disposer();
  }
  void TearDown() override { fiche->Free(); }

  TGrille* Cellules() { return g->FenetreCellules(); }
  void Souris(Cardinal message, WPARAM boutons, Integer x, Integer y) {
    // Coordinates are those of the whole cell window, not of its visible part: row 7 is at y 75
    // even when the view starts at row 4.
    Cellules()->Perform(message, boutons, MakeLParam(x, y));
  }
  CreationEssai* Creation() {
    auto c = std::make_unique<CreationEssai>(g->PourCreation());
    c->journal = &journal;
    // The raw pointer is taken before ownership moves to the grid. It stays usable until the grid
    // gets another creation object or is destroyed.
    CreationEssai* p = c.get();
    g->SetCreationBlocManuelle(std::move(c));
    return p;
  }
};

TEST_F(GrilleTest, LayoutGivesTheCellsAndFrames) {
  EXPECT_EQ(g->ColWidth(), 50);
  EXPECT_EQ(g->RowHeight(), 10);
  EXPECT_EQ(g->VisibleCol(), 6);
  EXPECT_EQ(g->VisibleRow(), 6);
  // The window holds the full table, not just the rows in view: 6 x 50 + 2 wide and 20 x 10 + 2
  // high.
  EXPECT_EQ(Cellules()->Width(), 302);
  EXPECT_EQ(Cellules()->Height(), 202);
  EXPECT_EQ(Cellules()->Parent(), g->BoiteDefilement());
  EXPECT_EQ(g->CadreColonnes()->BoundsRect(), (TRect{0, 0, g->Width(), 30}));
  EXPECT_EQ(g->CadreLignes()->BoundsRect(), (TRect{0, 30, 30, 94}));
  EXPECT_EQ(g->RectangleCellule({0, 0}), (TRect{1, 1, 51, 13}));
  // A point far below the table is brought back to the last row, 19, instead of giving no cell.
  EXPECT_EQ(g->CelluleDePoint(10, 5000), (TCoordonneeGrille{0, 19}));
  // The bar strip: one more place, half a column to the left.
  g->SetHorzCadreAdjust(caBarre);
  // Seven places of 50 pixels for six columns; the left edge moves back by 25, half a column.
  EXPECT_EQ(g->CadreColonnes()->Decoupe()->Width(), 350);
  EXPECT_EQ(g->CadreColonnes()->Decoupe()->Left(), 31 - 25);
}

TEST_F(GrilleTest, ScrollingAndTheTopLeftCell) {
  std::vector<std::string> vus;
  g->OnTopLeftMoved = [&](TObject*, TGrilleCoord a, TGrilleCoord n) {
    vus.push_back("moved " + std::to_string(a.Y) + ">" + std::to_string(n.Y));
  };
  g->OnTopLeftChanged = [&](TObject*) { vus.push_back("changed"); };
  g->AllerACellule(3, 5);
  // Row 5 at 10 pixels a row.
  EXPECT_EQ(g->PositionAscenseur(false), 50);
  g->ScrollingOption = so_Increments;
  // Imitates a thumb drag: the tracking position goes into the box's scroll information first,
  // then the message carries the same position in its high word.
  auto pouce = [&](Integer position) {
    TScrollInfo info;
    info.fMask = SIF_TRACKPOS;
    info.nTrackPos = position;
    auto* boite = g->BoiteDefilement();
    boite->SetScrollInfo(SB_VERT, info, false);
    boite->Perform(WM_VSCROLL, MakeLong(SB_THUMBTRACK, Word(position)), 0);
  };
  pouce(37);
  EXPECT_EQ(g->PositionAscenseur(false), 30);  // whole cells
  pouce(36);
  EXPECT_EQ(g->PositionAscenseur(false), 30);  // 6 pixels: nothing
  // The first jump by AllerACellule leaves no entry. The second drag reports a move from row 3 to
  // row 3 but no change, so OnTopLeftMoved can fire with equal cells while OnTopLeftChanged needs
  // a different one.
  EXPECT_EQ(vus, (std::vector<std::string>{"moved 5>3", "changed", "moved 3>3"}));
  // Ignored in whole cells: nothing moves, nothing is told.
  g->BoiteDefilement()->Perform(WM_VSCROLL, MakeLong(SB_BOTTOM, 0), 0);
  EXPECT_EQ(g->PositionAscenseur(false), 30);
  EXPECT_EQ(vus.size(), 3u);
  // The strip of row titles follows the cells.
  EXPECT_EQ(g->CadreLignes()->Bande()->Top(), Cellules()->Top());
}

TEST_F(GrilleTest, AllerACelluleMovesOnlyTheBarsWhoseCellDiffers) {
  g->SetColCount(12);
  // Twelve columns need a horizontal bar. Without the extra height it would take room from the six
  // visible rows, and they would no longer be 10 pixels high.
  g->SetHeight(94 + g->HauteurAscenseur(true));  // rows of 10 above the horizontal bar
  ASSERT_EQ(g->RowHeight(), 10);
  g->AllerACellule(3, 5);
  EXPECT_EQ(g->PositionAscenseur(true), 150);
  EXPECT_EQ(g->PositionAscenseur(false), 50);
  // The view already starts at column 3 (160 + 25 div 50): only the vertical bar moves.
  g->SetPositionAscenseur(true, 160);
  g->SetPositionAscenseur(false, 0);
  g->AllerACellule(3, 5);
  // Still 160, not snapped to 150: a bar that already shows the requested cell keeps its exact
  // pixel position.
  EXPECT_EQ(g->PositionAscenseur(true), 160);
  EXPECT_EQ(g->PositionAscenseur(false), 50);
}

TEST_F(GrilleTest, WideTablesScrollWithFullPositions) {
  g->SetColCount(1000);  // 50,000 pixels wide
  g->ScrollingOption = so_Increments;
  TScrollInfo info;
  info.fMask = SIF_TRACKPOS;
  // 40007 fits in an unsigned 16-bit word but would turn negative in a signed one. In whole cells,
  // 40007 div 50 = 800, hence position 40000.
  info.nTrackPos = 40007;
  auto* boite = g->BoiteDefilement();
  boite->SetScrollInfo(SB_HORZ, info, false);
  boite->Perform(WM_HSCROLL, MakeLong(SB_THUMBTRACK, Word(40007)), 0);
  EXPECT_EQ(g->PositionAscenseur(true), 40000);
  EXPECT_EQ(g->TopLeft().X, 800);
}

TEST_F(GrilleTest, RowSelectionFromAPress) {
  g->SetGrilleOption(go_RowSelection);
  // Starts at a cell outside the table, so the later comparison also proves that the handler ran.
  TCoordonneeGrille change{99, 99};
  g->SurRowSelectionChange = [&](TObject*, TCoordonneeGrille c) { change = c; };
  g->AllerACellule(0, 4);
  Souris(WM_LBUTTONDOWN, MK_LBUTTON, 4 * 50 + 10, 7 * 10 + 5);
  Souris(WM_LBUTTONUP, 0, 4 * 50 + 10, 7 * 10 + 5);
  // The press at y 75 falls in row 7 counted from 0. LigneSelectionnee counts from 1, leaving 0 to
  // mean no row, while the handler receives 7, with -1 as the column because a whole row is
  // selected.
  EXPECT_EQ(g->LigneSelectionnee(), 8);
  EXPECT_EQ(g->ColonneSelectionnee(), 0);
  EXPECT_EQ(change, (TCoordonneeGrille{-1, 7}));
  g->SetGrilleOption(go_NoSelection);
  EXPECT_EQ(g->LigneSelectionnee(), 0);
}

TEST_F(GrilleTest, MouseEventsInCells) {
  std::vector<std::string> vus;
  // Builds one handler per event, each writing its own word and the cell to the same list, so the
  // order between different events is checked too.
  auto noter = [&](const char* quoi) {
    return [&vus, quoi](TObject*, TMouseButton, TShiftState, Integer, Integer, TCoordonneeGrille c) {
      vus.push_back(std::string(quoi) + " " + std::to_string(c.X) + "," + std::to_string(c.Y));
    };
  };
  g->SurGrilleMouseDown = noter("down");
  g->SurGrilleMouseUp = noter("up");
  g->SurGrilleRightClick = noter("right");
  Souris(WM_LBUTTONUP, 0, 60, 15);  // no press before: nothing
  Souris(WM_RBUTTONDOWN, MK_RBUTTON, 60, 15);
  Souris(WM_RBUTTONUP, 0, 60, 15);  // a right press sets no press: no release told
  // x 120 is in column 2 and y 35 in row 3, both counted from 0.
  Souris(WM_LBUTTONDOWN, MK_LBUTTON, 120, 35);
  Souris(WM_LBUTTONUP, 0, 120, 35);
  EXPECT_EQ(vus, (std::vector<std::string>{"right 1,1", "down 2,3", "up 2,3"}));
}

TEST_F(GrilleTest, CreationScenario) {
  CreationEssai* c = Creation();
  g->AllerACellule(0, 0);
  // Pressed at the top of cell (0, 2); 7 pixels down start nothing, 8 start the creation.
  Souris(WM_LBUTTONDOWN, MK_LBUTTON, 20, 21);
  EXPECT_EQ(c->Etat(), 1);
  Souris(WM_MOUSEMOVE, MK_LBUTTON, 20, 28);
  EXPECT_EQ(c->Etat(), 1);
  Souris(WM_MOUSEMOVE, MK_LBUTTON, 20, 29);
  EXPECT_EQ(c->Etat(), 3);
  // y 45 lies in row 4, which gives the journal's "Etendre 4".
  Souris(WM_MOUSEMOVE, MK_LBUTTON, 20, 45);
  // The right button cancels.
  Souris(WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, 20, 45);
  EXPECT_EQ(c->Etat(), 0);
  // Both releases follow the cancellation and must add nothing to the journal; in particular the
  // left one must not validate.
  Souris(WM_RBUTTONUP, MK_LBUTTON, 20, 45);
  Souris(WM_LBUTTONUP, 0, 20, 45);
  EXPECT_EQ(journal, (std::vector<std::string>{"Commencer 0,2", "PeutDemarrer", "Creer etat 2", "Etendre 4",
                                               "Annuler"}));
  // A complete drag validates.
  journal.clear();
  Souris(WM_LBUTTONDOWN, MK_LBUTTON, 20, 21);
  // One move of 12 pixels passes the threshold and starts the creation, without an "Etendre" entry
  // of its own. The release then validates.
  Souris(WM_MOUSEMOVE, MK_LBUTTON, 20, 33);
  Souris(WM_LBUTTONUP, 0, 20, 33);
  EXPECT_EQ(journal, (std::vector<std::string>{"Commencer 0,2", "PeutDemarrer", "Creer etat 2", "Valider etat 4",
                                               "ApresCreation"}));
}

TEST_F(GrilleTest, ARefusedPressShowsItsHintLaterInOneReusedWindow) {
  fiche->Show();
  CreationEssai* c = Creation();
  // Any press is now answered by a refusal, with the text below as its hint.
  c->reponse = 1;
  // A hexadecimal escape takes in every hexadecimal digit after it, so the final "e" has to sit in
  // a separate literal. The "j" and the space after the other escapes are not such digits.
  c->indication = "Place d\xE9j\xE0 occup\xE9" "e";
  Souris(WM_LBUTTONDOWN, MK_LBUTTON, 20, 21);
  EXPECT_EQ(Screen->Cursor(), CurseurSensInterdit);
  EXPECT_EQ(c->FenetreIndication(), nullptr);  // not before the delay
  ASSERT_TRUE(c->MinuterieIndication()->Enabled());
  EXPECT_EQ(c->MinuterieIndication()->Interval(), 300u);
  // Runs the timer's action at once, so the test does not wait the 300 milliseconds.
  c->MinuterieIndication()->Fire();
  THintWindow* premiere = c->FenetreIndication();
  ASSERT_NE(premiere, nullptr);
  EXPECT_TRUE(premiere->Showing());
  EXPECT_EQ(premiere->Caption(), c->indication);
  // The press was at 20, 21; the hint is expected 16 pixels further right and down.
  const TPoint haut = Cellules()->ClientToScreen({36, 37});
  EXPECT_EQ(premiere->Left(), haut.X);
  // Releasing the button ends the refusal: the hint is hidden, not destroyed, and the normal
  // cursor returns.
  Souris(WM_LBUTTONUP, 0, 20, 21);
  EXPECT_FALSE(premiere->Showing());
  EXPECT_EQ(Screen->Cursor(), crDefault);
  // A second refusal reuses the window: no window is left behind.
  Souris(WM_LBUTTONDOWN, MK_LBUTTON, 20, 43);
  c->MinuterieIndication()->Fire();
  EXPECT_EQ(c->FenetreIndication(), premiere);
  EXPECT_TRUE(premiere->Showing());
  Souris(WM_LBUTTONUP, 0, 20, 43);
}

TEST_F(GrilleTest, EscapeCancelsTheCreationThenTellsTheOwner) {
  CreationEssai* c = Creation();
  g->EscapeOptions.Include(es_Clavier);
  g->SurEscape = [&](TObject*, TEscapeOption a) { journal.push_back(a == es_Clavier ? "SurEscape clavier" : "?"); };
  Souris(WM_LBUTTONDOWN, MK_LBUTTON, 20, 23);
  Souris(WM_MOUSEMOVE, MK_LBUTTON, 20, 33);
  ASSERT_EQ(c->Etat(), 3);
  // The key goes to the grid control itself, whereas the mouse messages go to its cell window.
  g->Perform(WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(c->Etat(), 0);
  // Stops the test here if there are too few entries, because size() - 2 is unsigned and would
  // wrap round.
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[journal.size() - 2], "Annuler");
  EXPECT_EQ(journal.back(), "SurEscape clavier");
  // Masked before comparing, since the answer may hold other flags. This one asks the dialog
  // handling to leave keys such as Escape to the control.
  EXPECT_EQ(g->Perform(WM_GETDLGCODE) & DLGC_WANTALLKEYS, DLGC_WANTALLKEYS);
}

TEST_F(GrilleTest, AClickOnAnEmptyCellEscapesAClickOnABlockDoesNot) {
  Integer echappements = 0;
  g->EscapeOptions.Include(es_ClickAilleurs);
  g->SurEscape = [&](TObject*, TEscapeOption a) { echappements += a == es_ClickAilleurs; };
  g->ClicGrille(Cellules());
  EXPECT_EQ(echappements, 1);
  // Any child control of the cell window stands for a block here: the sender passed to ClicGrille
  // decides, not a position.
  auto* forme = new TPanel(Cellules());
  forme->SetParent(Cellules());
  g->ClicGrille(forme);
  EXPECT_EQ(echappements, 1);
  forme->Free();
  // Without a handler, escaping leaves a creation alone.
  CreationEssai* c = Creation();
  g->SurEscape = nullptr;
  Souris(WM_LBUTTONDOWN, MK_LBUTTON, 20, 23);
  g->Echapper(es_Clavier);
  EXPECT_EQ(c->Etat(), 1);
  Souris(WM_LBUTTONUP, 0, 20, 23);
}

TEST_F(GrilleTest, SettingAnotherCreationFreesTheOldOne) {
  // Static because a local class cannot use an automatic variable of the enclosing function. It
  // keeps its value between runs of the test, hence the reset below.
  static Integer liberees = 0;
  struct Comptee : CreationEssai {
    using CreationEssai::CreationEssai;
    ~Comptee() override { ++liberees; }
  };
  liberees = 0;
  g->SetCreationBlocManuelle(std::make_unique<Comptee>(g->PourCreation()));
  g->SetCreationBlocManuelle(std::make_unique<Comptee>(g->PourCreation()));
  // Only the first object is gone: the second is now held by the grid until nullptr replaces it.
  EXPECT_EQ(liberees, 1);
  g->SetCreationBlocManuelle(nullptr);
  EXPECT_EQ(liberees, 2);
  EXPECT_EQ(g->CreationBlocManuelle(), nullptr);
}

TEST_F(GrilleTest, PaintingWalksEveryCellAndDrawsTheLines) {
  fiche->Show();
  Integer dessinees = 0, avancees = 0, sauvees = 0, restaurees = 0;
  g->OnDrawCell = [&](TObject* s, Integer, Integer, const TRect&) {
    // The sender is the inner cell window, not the grid control the handler was set on.
    EXPECT_EQ(s, Cellules());
    ++dessinees;
  };
  g->SurAvancerColonne = [&](TObject*, TCoordonneeGrille) { ++avancees; };
  g->SurSauverPointeursLigne = [&](TObject*) { ++sauvees; };
  g->SurRestaurerPointeursLigne = [&](TObject*) { ++restaurees; };
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(fiche->Handle())->PaintTo(image));
  EXPECT_EQ(avancees, 6 * 20 - 1);  // every cell but the first of the walk
  // The lower bound is the 6 x 6 cells in view, the upper one the whole table; the walk itself
  // covers all 120 cells whatever is drawn.
  EXPECT_GE(dessinees, 36);  // at least those in view
  EXPECT_LE(dessinees, 6 * 20);
  // Saved and restored once for the whole painting, not once per row.
  EXPECT_EQ(sauvees, 1);
  EXPECT_EQ(restaurees, 1);
}

// A grid control just made: its cells, its scroll box and its two title
// frames, with what they own.
TEST(GrilleControle, ControlsPinnedAsMade) {
  TForm* fiche = NewForm<TForm>();
  // No parent, bounds or layout here, so the description records what the constructor alone sets
  // up.
  auto* g = new TGrilleControle(fiche);
  testsupport::ComparerAuxAttendus(__FILE__, "controles_grille_controle.txt", testsupport::DescriptionControles(g));
  fiche->Free();
}

// The sample page's form, its grid and everything they own, as built.
TEST(GrilleExemple, ControlsPinned) {
  auto exemple = ConstruireExempleGrille();
  testsupport::ComparerAuxAttendus(__FILE__, "controles_grille_exemple.txt",
                                   testsupport::DescriptionControles(exemple->Fiche));
}

// The sample page: rendered, then compared with the reference drawn once and
// checked by eye (a few pixels may differ where fonts render differently).
TEST(GrilleExemple, MatchesItsReference) {
  auto exemple = ConstruireExempleGrille();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(exemple->Fiche->Handle())->PaintTo(image));
  image.Flush();
  // Cuts this source's path at its last slash, so the reference is found beside the test whatever
  // the working directory.
  const std::string dossier = std::string(__FILE__).substr(0, std::string(__FILE__).rfind('/'));
  // Written before the comparison, so the image is there to look at when the test fails.
  qttest::DumpPng(image, "grille_defilee");
  const int differents = qttest::DifferingPixels(image, dossier + "/data/grille_defilee.png");
  // A negative result means the sizes differ. It must stop the test, as it would otherwise pass
  // the upper limit below.
  ASSERT_GE(differents, 0) << "not the reference's size";
  // One pixel in 50 may differ: an image of 400 by 200 would allow 1,600.
  EXPECT_LE(differents, image.Width() * image.Height() / 50) << "pixels that differ: " << differents;
}

}  // namespace
