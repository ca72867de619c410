/*
 * Checks the drawing list by its state, by the pixels it paints and by the data it asks its owner
 * for. Tests that need a window build a ListeSurFiche, change the list, then call Peindre, which
 * leaves in the counters only the calls made by that one painting. Scrolling is driven by window
 * messages sent straight to the list, and the result is read from its top row, its pixel offset or
 * its scroll bar. Tests of plain properties use a list with no form shown.
 */
#include "ui/controls/VclListe.h"

#include <gtest/gtest.h>

#include <vector>

#include "QtTestSupport.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/Ressources.h"

namespace {

// A list on a borderless form, shown, with counters on the owner's data
// access: the rows the list asked for, in order.
struct ListeSurFiche {
  // The form is declared before the list because members are initialised in that order and the
  // list takes the form as its owner. The destructor therefore frees the form alone, and the list
  // goes with it.
  TForm* Fiche = NewForm<TForm>();
  TOWKDrawList* Liste = new TOWKDrawList(Fiche);
  int Infos = 0, Sauver = 0, Restaurer = 0, Premier = 0, Avancer = 0;
  std::vector<Integer> Lignes;

  explicit ListeSurFiche(Integer w = 300, Integer h = 200) {
    Fiche->SetBorderStyle(bsNone);
    Fiche->SetBounds(0, 0, w, h);
    Liste->SetParent(Fiche);
    Liste->SetBounds(0, 0, w, h);
    Liste->SurAfficherInfos = [this](TObject*) { ++Infos; };
    Liste->SurSauverPointeurs = [this](TObject*) { ++Sauver; };
    Liste->SurRestaurerPointeurs = [this](TObject*) { ++Restaurer; };
    Liste->SurAccederAuPremier = [this](TObject*, TListCoord c) {
      ++Premier;
      Lignes.push_back(c.Y);
      return true;
    };
    Liste->SurAvancer = [this](TObject*, TListCoord c) {
      ++Avancer;
      Lignes.push_back(c.Y);
      return true;
    };
    Fiche->Show();
  }
  ~ListeSurFiche() { Fiche->Free(); }
  // Called just before a painting, so that the counts of an earlier one do not add up with it.
  void Zero() { Infos = Sauver = Restaurer = Premier = Avancer = 0, Lignes.clear(); }
  // Pending messages run first, so that a repaint left over from Show or from a setter is not
  // counted. The counters are then cleared and the form is painted once into a bitmap. That bitmap
  // includes the list's border, which is why Pixel shifts its coordinates by 2.
  std::unique_ptr<TBitmap> Peindre() {
    Application->ProcessMessages();
    Zero();
    auto shot = std::make_unique<TBitmap>();
    EXPECT_TRUE(HandleFromWnd(Fiche->Handle())->PaintTo(*shot));
    qttest::DumpPng(*shot, ::testing::UnitTest::GetInstance()->current_test_info()->name());
    return shot;
  }
  // Pixel of the client area (the single border is 2 pixels wide).
  static TColor Pixel(TBitmap& b, Integer x, Integer y) { return b.Canvas()->Pixel(x + 2, y + 2); }
};

}  // namespace

TEST(VclListe, ConstructionDefaults) {
  // The cursors are counted across the program, so the test compares with the count before the
  // list existed rather than with a fixed number. Free must give the list's share back.
  Integer utilisateurs = CompteurCurseurs();
  auto* l = new TOWKDrawList;
  EXPECT_EQ(CompteurCurseurs(), utilisateurs + 1);  // the program's cursors are loaded
  EXPECT_EQ(l->ColCount(), 5);
  EXPECT_EQ(l->RowCount(), 5);
  EXPECT_EQ(l->FixedCols(), 1);
  EXPECT_EQ(l->FixedRows(), 1);
  EXPECT_EQ(l->RightFixedCols(), 0);
  EXPECT_EQ(l->Width(), 320);
  EXPECT_EQ(l->Height(), 120);
  EXPECT_EQ(l->DefaultColWidth(), 64);
  EXPECT_EQ(l->DefaultRowHeight(), 24);
  EXPECT_EQ(l->DefaultMinColWidth(), 5);
  EXPECT_EQ(l->ListLineWidth(), 1);
  EXPECT_EQ(l->OWKOptions(), TOWKOptions{AvecMultiSelec});
  EXPECT_EQ(l->Options(),
            (TListOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goThumbTracking}));
  EXPECT_EQ(l->CreateBitmap(), cbIndicators);
  EXPECT_EQ(l->CreateColor(), RGB(0x80, 0xFF, 0xFF));
  EXPECT_EQ(l->FixedColor(), clBtnFace);
  EXPECT_EQ(l->ScrollBars(), ssBoth);
  EXPECT_EQ(l->BorderStyle(), bsSingle);
  EXPECT_TRUE(l->TabStop());
  EXPECT_TRUE(l->Editable());
  EXPECT_EQ(l->TopLeft(), TListCoord(1, 1));
  EXPECT_EQ(l->Courante(), TListCoord(1, 1));
  EXPECT_EQ(l->Selection().NombreElements, 0u);
  EXPECT_EQ(FicheDeLaListe(l), nullptr);
  l->Free();
  EXPECT_EQ(CompteurCurseurs(), utilisateurs);
}

TEST(VclListe, OptionsCreationLineAndOwnerForm) {
  TForm* f = NewForm<TForm>();
  auto* l = new TOWKDrawList(f);
  EXPECT_EQ(FicheDeLaListe(l), f);
  // The button has the same owner as the list, yet yields no form: the answer depends on the
  // component being a list, not on its owner alone.
  auto* autre = new TButton(f);
  EXPECT_EQ(FicheDeLaListe(autre), nullptr);
  // The two options exclude each other, and SansSelection wins: the set read back is not the set
  // given.
  l->SetOWKOptions({AvecMultiSelec, SansSelection});
  EXPECT_EQ(l->OWKOptions(), TOWKOptions{SansSelection});
  // The fixed rows are taken away first, so that the 1 read below can only come from the creation
  // option.
  l->SetFixedRows(0);
  l->SetOWKOptions({AvecCreation});  // a creation line needs a fixed row
  EXPECT_EQ(l->FixedRows(), 1);
  l->SetRowCount(10);
  // With two fixed rows, row 0 is the header and row 1, the last fixed one, is the creation line.
  l->SetFixedRows(2);
  EXPECT_TRUE(l->EstLigneCreation(1));
  EXPECT_FALSE(l->EstLigneCreation(0));
  // Data rows count from 1 after the fixed rows, so the grid row is data row + fixed rows - 1:
  // here 1 + 2 - 1 = 2. With a single fixed row the two numbers are equal.
  EXPECT_EQ(l->LigneGrille(1), 2);
  EXPECT_EQ(l->LigneDonnee(2), 1);
  // The list has its default five columns, and five fixed ones would leave none to scroll.
  EXPECT_THROW(l->SetFixedCols(5), EInvalidListOperation);
  f->Free();
}

TEST(VclListe, SkinColoursOnlyInTheSkinnedLook) {
  TOWKDrawList l;
  l.SetColor(clYellow);
  l.Font()->SetColor(clNavy);
  // Outside the skinned look the colour is not even kept for later: once the skin is on, the
  // background reads clWindow, not this red.
  l.SetCouleurFond(clRed);  // ignored
  l.SetCouleurLignes(clRed);
  EXPECT_EQ(l.CouleurFond(), clYellow);
  EXPECT_EQ(l.CouleurLignes(), clSilver);
  EXPECT_EQ(l.CouleurLignesFixes(), clBlack);
  EXPECT_EQ(l.CouleurSelection(), clHighlight);
  EXPECT_EQ(l.CouleurTexteFixe(), clNavy);
  EXPECT_EQ(l.CouleurTexteCreation(), clNavy);
  l.SetModeSkin(true);
  EXPECT_EQ(l.CouleurFond(), clWindow);  // the stored default
  l.SetCouleurFond(clRed);
  l.SetCouleurTexteFixe(clGreen);
  EXPECT_EQ(l.CouleurFond(), clRed);
  EXPECT_EQ(l.CouleurTexteFixe(), clGreen);
  // The creation text has a stored colour of its own in the skinned look and does not follow the
  // fixed text, just set to green.
  EXPECT_EQ(l.CouleurTexteCreation(), clBlack);
  l.SetModeSkin(false);
  // The skin colours leave Color untouched, so the plain look finds its yellow again.
  EXPECT_EQ(l.CouleurFond(), clYellow);
  // Widths kept with the form only when asked.
  l.SetLargeurColonne(1, 80);
  // One width was changed, but all five columns are given for storing.
  EXPECT_EQ(l.ColWidthsAStocker().size(), 5u);
  l.StockerDimensions = false;
  EXPECT_TRUE(l.ColWidthsAStocker().empty());
  EXPECT_TRUE(l.RowHeightsAStocker().empty());
}

TEST(VclListe, ALongListPaintsOnlyTheRowsItShows) {
  ListeSurFiche t;
  t.Liste->SetRowCount(100001);  // 100,000 data rows
  auto shot = t.Peindre();
  ASSERT_EQ(t.Infos, 1);
  TDimensionsListe d = t.Liste->CalculerDimensions();
  // Both ends count, and a row cut by the bottom edge counts too: from row 1 to row 7 makes 7
  // rows. A row takes 25 pixels with its line, so a form 200 pixels high cannot reach 10.
  const int montrees = d.Vert.DerniereVisible - t.Liste->TopRow() + 1;
  EXPECT_LT(montrees, 10);
  // Two zones hold data rows: the fixed column beside them and the scrolled cells.
  EXPECT_EQ(t.Sauver, 2);
  EXPECT_EQ(t.Premier, 2);
  // Each zone is a walk of its own: save, go to the first row, advance once for each further row,
  // restore. With 7 rows shown, that is 2 first accesses and 12 advances, hence 14 rows recorded.
  EXPECT_EQ(t.Avancer, 2 * (montrees - 1));
  EXPECT_EQ(t.Restaurer, 2);
  ASSERT_EQ(t.Lignes.size(), std::size_t(2 * montrees));
  // Only the first half of the record is compared, which is one zone's walk from the top row down.
  for (int i = 0; i < montrees; ++i) EXPECT_EQ(t.Lignes[std::size_t(i)], 1 + i);  // in order, from the top row
  // At the bottom: the last rows, and still only those.
  t.Liste->Perform(WM_VSCROLL, MakeLong(SB_BOTTOM, 0));
  EXPECT_EQ(t.Liste->TopRow(), t.Liste->HautGaucheMax().Y);
  t.Peindre();
  EXPECT_EQ(t.Lignes.back(), 100000);
  // An upper bound and not an equality, since the last page may show fewer rows than the first,
  // which can end on a row cut in half.
  EXPECT_LE(t.Premier + t.Avancer, 2 * montrees);
}

TEST(VclListe, HeadersOnlyAskForNoData) {
  ListeSurFiche t;
  // As many rows as fixed rows means a header and no data row at all.
  t.Liste->SetRowCount(t.Liste->FixedRows());
  t.Liste->OnDrawCell = [](TObject* s, Integer col, Integer row, TRect& r, TListOWKDrawState st) {
    EXPECT_TRUE(st.Contains(gdFixed));
    EXPECT_EQ(row, 0);
  };
  auto shot = t.Peindre();
  // The general information is still asked for once; it is the walk over the data that must not
  // start, not even with a save and a restore.
  EXPECT_EQ(t.Infos, 1);
  EXPECT_EQ(t.Sauver + t.Premier + t.Avancer + t.Restaurer, 0);
  EXPECT_EQ(ListeSurFiche::Pixel(*shot, 5, 5), ColorToRGB(clBtnFace));     // a header cell
  EXPECT_EQ(ListeSurFiche::Pixel(*shot, 5, 60), ColorToRGB(clWindow));     // below the last row
}

TEST(VclListe, LinesCellsAndSelection) {
  ListeSurFiche t;
  TableIndInsererTrie(2, t.Liste->Selection());  // data row 2 = grid row 2
  Application->ProcessMessages();
  std::vector<TListOWKDrawState> etats;
  t.Liste->OnDrawCell = [&](TObject*, Integer col, Integer row, TRect&, TListOWKDrawState st) {
    // Keeping column 1 and rows 0 to 2 gives three states: the header, a plain row and the
    // selected row.
    if (col == 1 && row <= 2) etats.push_back(st);
  };
  auto shot = t.Peindre();
  // Cells of 64 x 24 with lines of 1: the line after column 0 at x 64, after row 0 at y 24.
  EXPECT_EQ(ListeSurFiche::Pixel(*shot, 64, 10), clBlack);         // fixed line
  // Column 0 covers x 0 to 63 and its line x 64; column 1 covers 65 to 128, so its line is at 129.
  // Down the list, row 1 covers y 25 to 48 with its line at 49, and row 2 starts at 50. So y 40
  // falls in row 1 and y 60 in the selected row 2.
  EXPECT_EQ(ListeSurFiche::Pixel(*shot, 64 + 65, 40), clSilver);   // data line
  EXPECT_EQ(ListeSurFiche::Pixel(*shot, 100, 24 + 25), clSilver);
  EXPECT_EQ(ListeSurFiche::Pixel(*shot, 100, 40), ColorToRGB(clWindow));
  EXPECT_EQ(ListeSurFiche::Pixel(*shot, 100, 60), ColorToRGB(clHighlight));  // selected data row
  EXPECT_EQ(ListeSurFiche::Pixel(*shot, 10, 60), ColorToRGB(clBtnFace));      // not in the fixed column
  ASSERT_EQ(etats.size(), 3u);
  EXPECT_EQ(etats[0], TListOWKDrawState{gdFixed});
  EXPECT_EQ(etats[1], TListOWKDrawState{});
  EXPECT_EQ(etats[2], TListOWKDrawState{gdSelected});
  // A silver list draws its data lines grey.
  t.Liste->SetColor(clSilver);
  shot = t.Peindre();
  // Silver lines would vanish on a silver background. The fixed lines keep their black.
  EXPECT_EQ(ListeSurFiche::Pixel(*shot, 64 + 65, 40), clGray);
  EXPECT_EQ(ListeSurFiche::Pixel(*shot, 64, 10), clBlack);
  // SansSelection shows no selection.
  t.Liste->SetOWKOptions({SansSelection});
  // The window colour is put back so that the pixel can be compared with a plain, unselected cell.
  t.Liste->SetColor(clWindow);
  shot = t.Peindre();
  EXPECT_EQ(ListeSurFiche::Pixel(*shot, 100, 60), ColorToRGB(clWindow));
}

TEST(VclListe, CreationLineAndRightFixedColumn) {
  ListeSurFiche t(420, 200);
  t.Liste->SetRowCount(6);
  // The second fixed row keeps the header apart: with only one, row 0 would itself be the creation
  // line.
  t.Liste->SetFixedRows(2);
  t.Liste->SetOWKOptions({AvecCreation});
  t.Liste->SetColCount(8);
  t.Liste->SetRightFixedCols(1);
  // Counts the pixels that differ from the creation colour inside row 1, which covers y 25 to 48.
  // The first painting gives the base count, since column lines and pictures may already lie
  // there.
  auto autresQueCreation = [](TBitmap& b) {
    int n = 0;
    for (Integer x = 3; x < 300; ++x)
      for (Integer y = 26; y < 48; ++y) n += ListeSurFiche::Pixel(b, x, y) != RGB(0x80, 0xFF, 0xFF);
    return n;
  };
  auto shot = t.Peindre();
  EXPECT_EQ(ListeSurFiche::Pixel(*shot, 250, 26), RGB(0x80, 0xFF, 0xFF));  // creation line
  EXPECT_EQ(ListeSurFiche::Pixel(*shot, 70, 10), ColorToRGB(clBtnFace));   // header
  TDimensionsListe d = t.Liste->CalculerDimensions();
  // Eight columns with one fixed on the right: the last, number 7, is the first of that group.
  ASSERT_EQ(d.PremiereFixeDroite, 7);
  EXPECT_EQ(ListeSurFiche::Pixel(*shot, d.DebutFixesDroite() + 5, 60), ColorToRGB(clBtnFace));  // right fixed
  const int lignesSeules = autresQueCreation(*shot);
  // The caption of the creation line is written over it in the skinned look.
  t.Liste->SetModeSkin(true);
  shot = t.Peindre();
  // The margin of 20 pixels asks for a written caption, not a stray dot.
  EXPECT_GT(autresQueCreation(*shot), lignesSeules + 20);
}

TEST(VclListe, ScrollBarsAndScrollMessages) {
  ListeSurFiche t;
  t.Liste->SetRowCount(1001);
  EXPECT_TRUE(t.Liste->ScrollBarVisible(SB_VERT));
  // The bar runs over a fixed range of 32767 whatever the number of rows; PositionDefilement turns
  // a top row into a place on it.
  EXPECT_EQ(t.Liste->ScrollInfo(SB_VERT).nMax, 32767);
  std::vector<std::pair<TListCoord, TListCoord>> avant;
  int apres = 0;
  t.Liste->OnPreTopLeftChanged = [&](TObject*, const TListCoord& a, const TListCoord& n) { avant.push_back({a, n}); };
  t.Liste->OnTopLeftChanged = [&](TObject*) { ++apres; };
  const Integer page = t.Liste->VisibleRowCount();
  t.Liste->Perform(WM_VSCROLL, MakeLong(SB_PAGEDOWN, 0));
  EXPECT_EQ(t.Liste->TopRow(), 1 + page);
  ASSERT_EQ(avant.size(), 1u);
  EXPECT_EQ(avant[0].first, TListCoord(1, 1));
  // The handler called before the move receives the old corner, then the new one; the handler
  // called after it only learns that it happened.
  EXPECT_EQ(avant[0].second, TListCoord(1, 1 + page));
  EXPECT_EQ(apres, 1);
  t.Liste->Perform(WM_VSCROLL, MakeLong(SB_LINEUP, 0));
  EXPECT_EQ(t.Liste->TopRow(), page);
  t.Liste->Perform(WM_VSCROLL, MakeLong(SB_TOP, 0));
  EXPECT_EQ(t.Liste->TopRow(), 1);
  t.Liste->Perform(WM_VSCROLL, MakeLong(SB_LINEUP, 0));  // already at the top
  EXPECT_EQ(t.Liste->TopRow(), 1);
  const Integer max = t.Liste->HautGaucheMax().Y;
  t.Liste->Perform(WM_VSCROLL, MakeLong(SB_THUMBTRACK, 16384));
  // 16384 is about half of 32767, so the top row lands midway between 1 and max, give or take one
  // for rounding.
  EXPECT_NEAR(t.Liste->TopRow(), (max + 1) / 2, 1);
  // The bar is then set from the row reached, not left at the raw thumb position.
  EXPECT_EQ(t.Liste->ScrollInfo(SB_VERT).nPos, PositionDefilement(t.Liste->TopRow(), 1, max));
  t.Liste->Perform(WM_VSCROLL, MakeLong(SB_BOTTOM, 0));
  EXPECT_EQ(t.Liste->TopRow(), max);
  EXPECT_EQ(t.Liste->ScrollInfo(SB_VERT).nPos, 32767);
  // Without thumb tracking, the list waits for the thumb's release.
  t.Liste->SetOptions(t.Liste->Options() - TListOptions{goThumbTracking});
  t.Liste->Perform(WM_VSCROLL, MakeLong(SB_THUMBTRACK, 0));
  EXPECT_EQ(t.Liste->TopRow(), max);
  t.Liste->Perform(WM_VSCROLL, MakeLong(SB_THUMBPOSITION, 0));
  EXPECT_EQ(t.Liste->TopRow(), 1);
  // Not while an entry in a cell runs.
  t.Liste->EditionEnCours = true;
  // The message is dropped, not kept for later: the top row is still 1 and another SB_BOTTOM is
  // needed once the flag is cleared.
  t.Liste->Perform(WM_VSCROLL, MakeLong(SB_BOTTOM, 0));
  EXPECT_EQ(t.Liste->TopRow(), 1);
  t.Liste->EditionEnCours = false;
  // Fewer rows than the window holds: no bar, and the top row comes back.
  t.Liste->Perform(WM_VSCROLL, MakeLong(SB_BOTTOM, 0));
  // The list was just scrolled to the bottom, so its top row no longer exists among 3 rows and has
  // to be brought back.
  t.Liste->SetRowCount(3);
  EXPECT_FALSE(t.Liste->ScrollBarVisible(SB_VERT));
  EXPECT_EQ(t.Liste->TopRow(), 1);
}

TEST(VclListe, WheelMovesTheTopRowOneAtATime) {
  ListeSurFiche t;
  t.Liste->SetRowCount(50);
  // The wheel movement travels in the high word as a signed 16-bit number, 120 for one notch.
  // Going through SmallInt keeps the sign: -120 becomes 0xFF88.
  t.Liste->Perform(WM_MOUSEWHEEL, MakeLong(0, Word(SmallInt(120))), 0);
  EXPECT_EQ(t.Liste->TopRow(), 1);  // already at the top
  t.Liste->Perform(WM_MOUSEWHEEL, MakeLong(0, Word(SmallInt(-120))), 0);
  EXPECT_EQ(t.Liste->TopRow(), 2);
  t.Liste->Perform(WM_MOUSEWHEEL, MakeLong(0, Word(SmallInt(120))), 0);
  EXPECT_EQ(t.Liste->TopRow(), 1);
  // Row 1000 of a list of 50 is brought back to the lowest allowed top row.
  t.Liste->DefinirHautGauche(1, 1000);
  const Integer bas = t.Liste->TopRow();
  EXPECT_EQ(bas, t.Liste->HautGaucheMax().Y);
  t.Liste->Perform(WM_MOUSEWHEEL, MakeLong(0, Word(SmallInt(-120))), 0);
  EXPECT_EQ(t.Liste->TopRow(), bas);  // the last row already shows
}

TEST(VclListe, OneColumnScrollsAcrossByPixels) {
  ListeSurFiche t;
  // A single column leaves no other column to scroll to, so the list shifts its contents by pixels
  // instead.
  t.Liste->SetColCount(1);
  t.Liste->SetLargeurColonne(0, 700);
  ASSERT_TRUE(t.Liste->ScrollBarVisible(SB_HORZ));
  std::vector<Integer> decalages;
  t.Liste->SurDecalageHorizontal = [&](TObject*, Integer d) { decalages.push_back(d); };
  // The shift ends when the column's right edge meets the window's: a client width of 296 would
  // give 404.
  const Integer maximum = 700 - t.Liste->ClientWidth();
  EXPECT_EQ(t.Liste->ScrollInfo(SB_HORZ).nMax, maximum);
  t.Liste->Perform(WM_HSCROLL, MakeLong(SB_LINERIGHT, 0));
  ASSERT_EQ(decalages.size(), 1u);
  EXPECT_GT(decalages[0], 0);
  EXPECT_LT(decalages[0], 20);  // the width of "0"
  t.Liste->Perform(WM_HSCROLL, MakeLong(SB_RIGHT, 0));
  EXPECT_EQ(t.Liste->Decalage(), maximum);
  t.Liste->Perform(WM_HSCROLL, MakeLong(SB_PAGERIGHT, 0));
  EXPECT_EQ(t.Liste->Decalage(), maximum);  // within the range
  EXPECT_EQ(decalages.size(), 2u);          // and nothing reported when unchanged
  // Here the bar counts in pixels, so the thumb position is the offset itself, unlike the vertical
  // bar and its fixed range.
  t.Liste->Perform(WM_HSCROLL, MakeLong(SB_THUMBPOSITION, 123));
  EXPECT_EQ(t.Liste->Decalage(), 123);
  t.Liste->Perform(WM_HSCROLL, MakeLong(SB_PAGELEFT, 0));
  // A page back from 123 stops at 0 and never goes negative.
  EXPECT_EQ(t.Liste->Decalage(), 0);
}

TEST(VclListe, CurrentCellAndVisibility) {
  ListeSurFiche t;
  t.Liste->SetRowCount(100);
  // Columns run from 0 to 4, so 5 is refused with an exception, not clamped.
  EXPECT_THROW(t.Liste->DeplacerCellule(5, 1, true), EInvalidListOperation);
  t.Liste->DeplacerCellule(2, 3, true);
  EXPECT_EQ(t.Liste->Courante(), TListCoord(2, 3));
  EXPECT_EQ(t.Liste->Ancre(), TListCoord(2, 3));
  t.Liste->DeplacerCellule(3, 6, false);  // a range from the anchor
  EXPECT_EQ(t.Liste->Ancre(), TListCoord(2, 3));
  t.Liste->SetOptions(t.Liste->Options() - TListOptions{goRangeSelect});
  t.Liste->DeplacerCellule(1, 7, false);
  // Without range selection the anchor follows the current cell even when the caller asks to keep
  // it.
  EXPECT_EQ(t.Liste->Ancre(), TListCoord(1, 7));
  t.Liste->OnSelectCell = [](TObject*, Integer, Integer row, bool& ok) { ok = row != 9; };
  t.Liste->DeplacerCellule(1, 9, true);
  // A cell refused by the owner raises nothing and leaves the current cell where it was.
  EXPECT_EQ(t.Liste->Courante(), TListCoord(1, 7));

  t.Liste->RendreVisible(1, 50);
  TDimensionsListe d = t.Liste->CalculerDimensions();
  // The list scrolls no further than needed: coming from above, row 50 ends as the last complete
  // row; from below, row 20 becomes the top row.
  EXPECT_EQ(d.Vert.DerniereComplete, 50);
  EXPECT_LT(t.Liste->TopRow(), 50);
  t.Liste->RendreVisible(1, 20);
  EXPECT_EQ(t.Liste->TopRow(), 20);
  t.Liste->RendreVisible(1, 0);  // fixed rows always show
  EXPECT_EQ(t.Liste->TopRow(), 20);
  t.Liste->SetPremiereLigneVisible(100000);
  EXPECT_EQ(t.Liste->TopRow(), t.Liste->HautGaucheMax().Y);
  t.Liste->SetPremiereColonneVisible(0);
  // Column 0 is fixed, so the first column that can scroll is 1.
  EXPECT_EQ(t.Liste->LeftCol(), 1);
}

TEST(VclListe, CreationPicturesAreLoadedOnFirstNeed) {
  TOWKDrawList l;
  l.SetCreateBitmap(cbNone);
  // With no picture the width reads 0, so it can be asked for without testing the pointer first.
  EXPECT_EQ(l.ImageCreationGauche(), nullptr);
  EXPECT_EQ(l.LargeurImageCreationGauche(), 0);
  l.SetCreateBitmap(cbIndicators);
  ASSERT_NE(l.ImageCreationGauche(), nullptr);
  EXPECT_NE(l.ImageCreationDroite(), nullptr);
  EXPECT_EQ(l.ImageCreationGauche()->Count(), 1);
  l.SetCreateBitmap(cbPlus);
  EXPECT_NE(l.ImageCreationGauche(), nullptr);
  // The plus has a left picture only, and the right one loaded for the indicators must not linger.
  EXPECT_EQ(l.ImageCreationDroite(), nullptr);
  TBitmap perso;
  perso.SetSize(7, 7);
  l.SetCreateBitmap(cbCustom);
  l.ImageCreationPersonnalisee = &perso;
  // In custom mode the width is that of the bitmap supplied, 7 pixels here.
  EXPECT_EQ(l.LargeurImageCreationGauche(), 7);
}
