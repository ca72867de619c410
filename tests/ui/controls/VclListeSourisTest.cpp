#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "VclListeGestesSupport.h"
#include "platform/qt/Menus.h"
#include "support/HookGuard.h"
#include "ui/controls/Fantome.h"

using gestes::Banc;

TEST(VclListeSouris, ClicksShiftClicksAndCtrlClicks) {
  Banc b;
  // Shift-click with nothing selected selects nothing.
  b.Cliquer(b.Centre(1, 5), {ssShift});
  EXPECT_TRUE(b.Selection().empty());
  EXPECT_TRUE(b.Lire().empty());
  b.Cliquer(b.Centre(1, 3));
  EXPECT_EQ(b.Selection(), std::vector<Integer>{3});
  EXPECT_EQ(b.Lire(), std::vector<std::string>{"selection"});
  EXPECT_EQ(b.Liste->Courante(), TListCoord(1, 3));
  b.Cliquer(b.Centre(1, 6), {ssShift});
  EXPECT_EQ(b.Selection(), (std::vector<Integer>{3, 4, 5, 6}));
  b.Cliquer(b.Centre(1, 4), {ssShift});  // already selected: nothing
  EXPECT_EQ(b.Selection(), (std::vector<Integer>{3, 4, 5, 6}));
  b.Cliquer(b.Centre(1, 5), {ssCtrl});
  EXPECT_EQ(b.Selection(), (std::vector<Integer>{3, 4, 6}));
  b.Cliquer(b.Centre(1, 9), {ssCtrl});
  EXPECT_EQ(b.Selection(), (std::vector<Integer>{3, 4, 6, 9}));
  // The owner may refuse a row.
  b.Liste->SurRequeteSelection = [](TObject*, TListCoord c) { return c.Y != 2; };
  b.Cliquer(b.Centre(1, 2));
  EXPECT_EQ(b.Selection(), (std::vector<Integer>{3, 4, 6, 9}));
  b.Lire();
  // Without selection nothing is ever selected, and multi-selection goes.
  b.Liste->SurRequeteSelection = nullptr;
  b.Liste->SetOWKOptions({AvecMultiSelec, SansSelection});
  EXPECT_FALSE(b.Liste->OWKOptions().Contains(AvecMultiSelec));
  b.Liste->ViderSelection();
  b.Cliquer(b.Centre(1, 7));
  EXPECT_TRUE(b.Selection().empty());
}

TEST(VclListeSouris, AHeldRowDraggedOutIsDeleted) {
  Banc b;
  // What the owner is told, the selections aside (every press selects).
  auto suppressions = [&b] {
    int n = 0;
    for (const std::string& s : b.Lire()) n += s == "suppression";
    return n;
  };
  b.Liste->SetOWKOptions({AvecMultiSelec, AvecSuppression});
  const TPoint p = b.Centre(1, 4);
  // A 400 ms hold shows the ghost; a release inside deletes nothing.
  b.Presser(p);
  ASSERT_NE(b.Liste->MinuterieGlisser(), nullptr);
  EXPECT_EQ(b.Liste->MinuterieGlisser()->Interval(), 400u);
  EXPECT_EQ(b.Liste->ModeInteraction, ModeListeSuppression);
  b.Lire();
  b.Liste->MinuterieGlisser()->Fire();
  EXPECT_EQ(b.Liste->MinuterieGlisser(), nullptr);
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_TRUE(b.Liste->FantomeAffiche);
  EXPECT_TRUE(Fantome()->Visible());
  EXPECT_EQ(Fantome()->Caption(), std::string(12, ' '));  // nobody says what is dragged
  b.Bouger({p.X + 20, p.Y});
  EXPECT_EQ(Fantome()->Color(), clNavy);  // over the list
  b.Relacher({p.X + 20, p.Y});
  EXPECT_EQ(Fantome(), nullptr);
  EXPECT_EQ(suppressions(), 0);
  EXPECT_EQ(b.Liste->ModeInteraction, ModeListeNormal);
  // Released outside: the owner is told to delete.
  b.Liste->SurAccederInfoFantome = [](TObject*, Integer, Integer row) { return "Ligne " + std::to_string(row); };
  b.Presser(p);
  b.Liste->MinuterieGlisser()->Fire();
  EXPECT_EQ(Fantome()->Caption(), "Ligne 4");
  b.Bouger({-30, p.Y});
  EXPECT_EQ(Fantome()->Color(), clRed);  // outside, deleting
  b.Relacher({-30, p.Y});
  EXPECT_EQ(suppressions(), 1);
  // Released before the hold: no ghost, nothing deleted.
  b.Presser(p);
  b.Relacher({-30, p.Y});
  EXPECT_EQ(b.Liste->MinuterieGlisser(), nullptr);
  EXPECT_EQ(suppressions(), 0);
  // A refused deletion starts no drag.
  b.Liste->SurRequeteSuppression = [](TObject*, TListCoord) { return false; };
  b.Presser(p);
  b.Liste->MinuterieGlisser()->Fire();
  EXPECT_EQ(Fantome(), nullptr);
  b.Relacher({-30, p.Y});
  EXPECT_EQ(suppressions(), 0);
}

TEST(VclListeSouris, CtrlAltDragMovesRows) {
  Banc b;
  b.Liste->SetOWKOptions({AvecMultiSelec, AvecDeplacement});
  const TPoint p = b.Centre(1, 4);
  b.Presser(p, {ssCtrl, ssAlt});
  ASSERT_NE(b.Liste->MinuterieGlisser(), nullptr);
  EXPECT_EQ(b.Liste->MinuterieGlisser()->Interval(), 10u);
  EXPECT_TRUE(b.Selection().empty());  // the selection does not change
  // Moving more than 5 pixels starts the drag before the tick.
  b.Bouger({p.X, p.Y + 6}, {ssCtrl, ssAlt});
  EXPECT_EQ(b.Liste->MinuterieGlisser(), nullptr);
  ASSERT_NE(Fantome(), nullptr);
  b.Bouger({400, p.Y});
  EXPECT_EQ(Fantome()->Color(), RGB(0x00, 0x80, 0x00));  // outside, moving
  b.Relacher({p.X, p.Y + 30});
  EXPECT_EQ(b.Lire(), std::vector<std::string>{"deplacement"});
}

TEST(VclListeSouris, TheContextMenuOpensOnlyOverASelectedRow) {
  Banc b;
  auto* menu = new TPopupMenu(b.Fiche);
  b.Liste->SetPopupMenu(menu);
  int ouvertures = 0;
  testsupport::HookGuard hook(PopupMenuChoiceHook, [&](TPopupMenu* m, TPoint) -> TMenuItem* {
    ++ouvertures;
    EXPECT_EQ(m->PopupComponent, b.Liste);
    return nullptr;
  });
  auto menuContextuel = [&](TPoint client) {
    TPoint e = b.Liste->ClientToScreen(client);
    b.Liste->Perform(WM_CONTEXTMENU, 0, MakeLParam(e.X, e.Y));
  };
  b.Cliquer(b.Centre(1, 3));
  menuContextuel(b.Centre(1, 5));  // a row that is not selected
  EXPECT_EQ(ouvertures, 0);
  menuContextuel(b.Centre(1, 3));
  EXPECT_EQ(ouvertures, 1);
  b.Liste->Perform(WM_CONTEXTMENU, 0, MakeLParam(-1, -1));  // the menu key
  EXPECT_EQ(ouvertures, 1);
}

TEST(VclListeSouris, ColumnSizingByTheHeaderEdge) {
  Banc b;
  b.Liste->SetOptions(b.Liste->Options() + TListOptions{goColSizing});
  std::vector<Integer> changees;
  // Grid column 1 (the named-column list reads its widths by column number).
  auto largeur = [&] { return b.Liste->TOWKCustomList::LargeurColonne(1); };
  b.Liste->OnColWidthsChanged = [&](TObject*) { changees.push_back(largeur()); };
  TRect r = b.Liste->RectangleCellule(1, 0);
  b.Presser({r.Right, 5});
  b.Bouger({r.Left + 90, 5});
  b.Relacher({r.Left + 90, 5});
  EXPECT_EQ(largeur(), 90);
  EXPECT_EQ(changees, std::vector<Integer>{90});
  EXPECT_TRUE(b.Selection().empty());
}

// A column dragged by its title: only with goColMoving; it takes the place
// of the column it is dropped on, its width goes with it, its place in the
// full order follows the shown column now before it (a hidden column keeps
// its own), and a press released where it began moves nothing and still
// reaches the owner's mouse-up.
TEST(VclListeSouris, AColumnDraggedByItsTitleMoves) {
  Banc b;
  TOWKStringList* l = b.Liste;
  l->SetFixedCols(0);
  for (const char* n : {"A", "B", "C", "D"}) l->AjouterColonne(n, 40 + 10 * l->NombreColonnes(), nullptr, nullptr, nullptr, nullptr);
  l->SetColonneAffichee("B", false);
  auto affichage = [l] {
    std::string s;
    for (Integer p = 1; p <= l->ColCount(); ++p) s += l->NomColonneAffichee(p);
    return s;
  };
  auto complet = [l] {
    std::string s;
    for (Integer p = 1; p <= l->NombreColonnes(); ++p) s += l->NomColonne(l->NumeroColonneOrdre(p));
    return s;
  };
  auto largeurs = [l] {
    std::vector<Integer> v;
    for (Integer c = 0; c < l->ColCount(); ++c) v.push_back(l->TOWKCustomList::LargeurColonne(c));
    return v;
  };
  std::vector<std::pair<Integer, Integer>> deplacees;
  Integer relachees = 0;
  l->OnColumnMoved = [&](TObject*, Integer de, Integer vers) { deplacees.emplace_back(de, vers); };
  l->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, Integer, Integer) { ++relachees; };
  auto glisser = [&b](Integer de, Integer vers) {
    b.Presser(b.Centre(de, 0));
    b.Bouger(b.Centre(vers, 0));
    b.Relacher(b.Centre(vers, 0));
  };
  ASSERT_EQ(affichage(), "ACD");

  glisser(0, 2);
  EXPECT_EQ(affichage(), "ACD") << "moved without goColMoving";
  EXPECT_TRUE(deplacees.empty());

  l->SetOptions(l->Options() + TListOptions{goColMoving});
  glisser(0, 2);
  EXPECT_EQ(affichage(), "CDA");
  EXPECT_EQ(complet(), "BCDA");
  EXPECT_EQ(largeurs(), (std::vector<Integer>{60, 70, 40}));
  EXPECT_EQ(deplacees, (std::vector<std::pair<Integer, Integer>>{{0, 2}}));
  glisser(2, 0);
  EXPECT_EQ(affichage(), "ACD");
  EXPECT_EQ(complet(), "ABCD");
  EXPECT_EQ(largeurs(), (std::vector<Integer>{40, 60, 70}));

  const Integer avant = relachees;
  b.Cliquer(b.Centre(1, 0));
  EXPECT_EQ(affichage(), "ACD");
  EXPECT_EQ(deplacees.size(), 2u);
  EXPECT_EQ(relachees, avant + 1);
  EXPECT_TRUE(b.Selection().empty());
}
