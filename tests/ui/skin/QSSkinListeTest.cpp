/*
 * Checks the skinned list, a panel that wraps an inner string list with scroll strips, a sort
 * panel, counters and level buttons. The fixture puts one on a form and records sort events and
 * opened menus as text, so that the tests compare strings. Many tests call Colonnes first to get
 * columns and rows with the strips brought up to date, then act on the outer list or call the
 * inner list's handlers directly. Two paths are followed: settings going down to the inner list,
 * and events coming back up with the outer list as sender.
 */
#include "ui/skin/QSSkinListe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/Fantome.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/MenuContextuel.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/SkinData.h"
#include "support/DescriptionControles.h"

using QSSkinListe::TCurseurTri;

namespace {

// A skinned list of 300 x 200 on a form, with the columns asked for and 30 data rows.
struct QSSkinListeTest : ::testing::Test {
  TForm* fiche = nullptr;
  TQSSkinListe* l = nullptr;
  // One text for each sort event, such as "trier 1 2" for a sort by both keys.
  std::vector<std::string> tris;
  // One text for each opened menu: its captions, each followed by a semicolon.
  std::vector<std::string> menus;

  void SetUp() override {
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 600, 400);
    l = new TQSSkinListe(fiche);
    l->SetParent(fiche);
    l->SetBounds(0, 0, 300, 200);
    l->SurTrierColonnes = [this](TObject* s, TypeTrisChanges t) { tris.push_back(Texte("trier", s, t)); };
    l->SurInverserTri = [this](TObject* s, TypeTrisChanges t) { tris.push_back(Texte("inverser", s, t)); };
    // Stands in for the user: records what would be shown and chooses nothing.
    PopupMenuChoiceHook = [this](TPopupMenu* m, TPoint) -> TMenuItem* {
      std::string s;
      for (Integer i = 0; i < m->Items()->Count(); ++i) s += m->Items()->Items(i)->Caption + ";";
      menus.push_back(s);
      return nullptr;
    };
  }
  // The hook captures this fixture, so it is cleared before the fixture goes. Freeing the form
  // also frees the list it owns.
  void TearDown() override {
    PopupMenuChoiceHook = nullptr;
    fiche->Free();
  }
  // Adds a marker when the sender is not the outer list, so a wrong sender makes the comparison of
  // texts fail.
  std::string Texte(const char* quoi, TObject* s, TypeTrisChanges t) {
    std::string r = quoi;
    if (s != l) r += " (autre expéditeur)";
    for (TypeTris c : {1, 2})
      if (t.Contains(c)) r += " " + std::to_string(c);
    return r;
  }
  // Adds columns named Col1, Col2 and so on, then 30 data rows after the fixed ones.
  void Colonnes(std::vector<Integer> largeurs) {
    Integer i = 0;
    for (Integer w : largeurs) l->Liste()->AjouterColonne("Col" + std::to_string(++i), w, nullptr, nullptr, nullptr, nullptr);
    l->Liste()->SetRowCount(l->Liste()->FixedRows() + 30);
    l->SetBounds(0, 0, 300, 200);
    // Lays out first and then refreshes both strips, so that the bar ranges match the new columns
    // before a test reads them.
    l->Disposer();
    l->AscenseurH()->Actualiser();
    l->AscenseurV()->Actualiser();
  }
  TQSbsSkinScrollBar* BarreH() { return l->AscenseurH()->Barre(); }
};

}  // namespace

// The list's parts, their names and bounds, as saved, with three columns.
TEST_F(QSSkinListeTest, ItsControls) {
  Colonnes({80, 80, 80});
  // The whole description is compared with the saved text, so a child renamed, moved or resized on
  // purpose means updating liste_controles.txt as well.
  testsupport::ComparerAuxAttendus(__FILE__, "liste_controles.txt", testsupport::DescriptionControles(l));
}

// The inner list's notifications reach the list's handlers with the list
// as sender; a request without a handler answers its default.
TEST_F(QSSkinListeTest, TheInnerListsNotificationsAreHandedOn) {
  std::vector<std::string> recus;
  // Builds a handler that records its word, followed by a marker if the sender is not the outer
  // list. The word is captured by value because note returns before the handler runs.
  auto note = [&](const char* quoi) {
    return [&recus, quoi, this](TObject* s) { recus.push_back(std::string(quoi) + (s == l ? "" : " (autre)")); };
  };
  l->OnClick = note("clic");
  l->OnDblClick = note("double");
  l->SurSelection = note("selection");
  l->SurSuppression = note("suppression");
  l->SurModification = note("modification");
  l->OnMouseLeave = note("sortie");
  l->SurAfficherInfos = note("infos");
  TOWKStringList* i = l->Liste();
  // The handlers are called with the inner list as sender, as it would do itself; the relay has to
  // replace that sender.
  i->OnClick(i);
  i->OnDblClick(i);
  i->SurSelection(i);
  i->SurSuppression(i);
  i->SurModification(i);
  i->OnMouseLeave(i);
  i->SurAfficherInfos(i);
  EXPECT_EQ(recus, (std::vector<std::string>{"clic", "double", "selection", "suppression", "modification", "sortie",
                                             "infos"}));
  EXPECT_TRUE(i->SurRequeteCreation(i, TListCoord{0, 1}));
  EXPECT_TRUE(i->SurRequeteSuppression(i, TListCoord{0, 1}));
  EXPECT_FALSE(i->SurAccederAuPremier(i, TListCoord{0, 1}));
  EXPECT_FALSE(i->SurAvancer(i, TListCoord{0, 1}));
  EXPECT_FALSE(i->SurCreation(i));
  EXPECT_TRUE(i->SurTerminerCreation(i));
  EXPECT_EQ(i->SurParseur(i, "x"), -1);
  // Refuses row 2 alone, and only when the sender is the outer list, so the EXPECT_FALSE below
  // checks both the sender and the cell.
  l->SurRequeteCreation = [this](TObject* s, TListCoord c) { return s == l && c.Y == 2 ? false : true; };
  l->SurAvancer = [this](TObject* s, TListCoord) { return s == l; };
  EXPECT_FALSE(i->SurRequeteCreation(i, TListCoord{0, 2}));
  EXPECT_TRUE(i->SurAvancer(i, TListCoord{0, 1}));
}

TEST_F(QSSkinListeTest, DefaultLayoutAndRoundedCorner) {
  EXPECT_EQ(l->ScrollBars(), ssBoth);
  EXPECT_FALSE(l->PanneauTri()->Visible());
  // The strips are 17 pixels thick and the border 1, so the inner list is 300 - 18 = 282 wide and
  // ends at 283, where the vertical strip begins.
  EXPECT_EQ(l->Liste()->BoundsRect(), (TRect{1, 1, 1 + 300 - 18, 1 + 200 - 18}));
  EXPECT_EQ(l->AscenseurV()->BoundsRect(), (TRect{283, 0, 300, 183}));
  EXPECT_EQ(l->AscenseurH()->BoundsRect(), (TRect{0, 183, 283, 200}));
  EXPECT_TRUE(l->Arrondi()->CoinsArrondis().Contains(akBasDroit));
  l->SetScrollBars(ssVertical);
  // The counters keep the bottom strip shown; hiding them squares the corner.
  l->LibelleExtraction()->SetVisible(false);
  l->LibelleSelection()->SetVisible(false);
  EXPECT_FALSE(l->AscenseurH()->Visible());
  EXPECT_EQ(l->ScrollBars(), ssVertical);
  EXPECT_TRUE(l->Arrondi()->CoinsArrondis().Empty());
  // With the bottom strip gone, only the one-pixel borders at top and bottom are taken off.
  EXPECT_EQ(l->Liste()->Height(), 200 - 2);
}

TEST_F(QSSkinListeTest, ColumnsThatAllFitDisableTheBarAndSendNothing) {
  Colonnes({40, 50, 60});
  // The columns take about 150 of the 282 pixels. A page as large as the range leaves nothing to
  // scroll.
  EXPECT_EQ(BarreH()->PageSize(), BarreH()->Max());
  EXPECT_FALSE(BarreH()->Enabled());
  const Integer gauche = l->Liste()->LeftCol();
  for (Integer code : {SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN}) l->AscenseurH()->Defiler(code);
  EXPECT_EQ(l->Liste()->LeftCol(), gauche);
}

TEST_F(QSSkinListeTest, ThumbAtTheEndSendsOnlyLineUp) {
  Colonnes({100, 100, 100, 100, 100});
  ASSERT_TRUE(BarreH()->Enabled());
  int changements = 0;
  l->OnTopLeftChanged = [&](TObject*) { ++changements; };
  // Goes to the last possible left column. This raises OnTopLeftChanged itself, which is why the
  // counter is reset before the scroll codes are sent.
  l->Liste()->DefinirHautGauche(l->Liste()->HautGaucheMax().X, l->Liste()->TopRow());
  // The thumb covers a page, so its last position is short of Max: a range up to 100 with a page
  // of 20 would stop at 81.
  EXPECT_EQ(BarreH()->Position(), BarreH()->Max() - BarreH()->PageSize() + 1);
  const Integer fin = l->Liste()->LeftCol();
  changements = 0;
  l->AscenseurH()->Defiler(SB_LINEDOWN);
  l->AscenseurH()->Defiler(SB_PAGEDOWN);
  EXPECT_EQ(l->Liste()->LeftCol(), fin);
  // At the end the codes must not even raise the event, besides not moving.
  EXPECT_EQ(changements, 0);
  l->AscenseurH()->Defiler(SB_LINEUP);
  EXPECT_EQ(l->Liste()->LeftCol(), fin - 1);
  EXPECT_EQ(changements, 1);
}

TEST_F(QSSkinListeTest, OneColumnListScrollsByPixels) {
  // A single column wider than the list cannot scroll by columns, so the bar's position becomes an
  // offset in pixels.
  Colonnes({700});
  ASSERT_EQ(l->Liste()->ColCount(), 1);
  ASSERT_TRUE(BarreH()->Enabled());
  // Puts the strip in the state of a thumb being dragged, in which a new bar position moves the
  // list.
  l->AscenseurH()->GlissementEnCours = true;
  BarreH()->SetPosition(40);
  EXPECT_EQ(l->Liste()->Decalage(), 40);
  l->AscenseurH()->GlissementEnCours = false;
  // The list's own offset moves the bar; synchronising leaves it alone.
  l->AscenseurH()->SynchroniserPosition();
  EXPECT_EQ(BarreH()->Position(), 40);
}

TEST_F(QSSkinListeTest, NumberOfSortKeysIsClampedAndTheMenuRebuilt) {
  Colonnes({40, 50, 60});
  // Requests are limited to 0 to 2. Asking for 2 twice in a row checks that repeating a value
  // changes nothing.
  struct Cas {
    Integer demande, obtenu;
  } cas[] = {{5, 2}, {-1, 0}, {1, 1}, {2, 2}, {2, 2}, {0, 0}};
  for (const Cas& c : cas) {
    l->SetNombreTris(c.demande);
    EXPECT_EQ(l->NombreTris(), c.obtenu) << c.demande;
    EXPECT_EQ(l->PanneauTri()->Visible(), c.obtenu > 0) << c.demande;
    // The second cursor may not exist yet in the first rounds; once made, it is hidden rather than
    // removed.
    if (l->CurseurTri(2)) {
      EXPECT_EQ(l->CurseurTri(2)->Visible(), c.obtenu == 2) << c.demande;
    }
  }
  // The menu, once made (two keys), lists one entry per key, "Trier" without caption.
  l->SetNombreTris(2);
  l->SetLibelleTri(2, "Puis");
  ASSERT_NE(l->MenuTri(), nullptr);
  ASSERT_EQ(l->MenuTri()->Items()->Count(), 2);
  EXPECT_EQ(l->MenuTri()->Items()->Items(0)->Caption, "Trier");
  EXPECT_EQ(l->MenuTri()->Items()->Items(1)->Caption, "Puis");
  // The menu follows the number of keys at once, without being opened.
  l->SetNombreTris(1);
  EXPECT_EQ(l->MenuTri()->Items()->Count(), 1);
  // With a sort panel the inner list starts below it.
  EXPECT_EQ(l->Liste()->Top(), 15);
}

TEST_F(QSSkinListeTest, SortPanelClicksTable) {
  Colonnes({60, 60, 60});
  l->SetNombreTris(1);
  l->SetColonneTri(1, "Col1");
  // Choosing the first column may itself record a sort, so the log is emptied before the clicks.
  tris.clear();
  // One key: a left click moves cursor 1 at once; a right click does nothing.
  l->CliquerPanneauTri(mbRight, 90, 5);
  EXPECT_TRUE(tris.empty());
  // With columns of 60 and one-pixel lines, 90 falls in the second column; 150, used further down,
  // falls in the third.
  l->CliquerPanneauTri(mbLeft, 90, 5);
  EXPECT_EQ(l->NomColonneTri(1), "Col2");
  EXPECT_EQ(tris, (std::vector<std::string>{"trier 1"}));
  // The same column again inverts.
  l->CliquerPanneauTri(mbLeft, 90, 5);
  EXPECT_EQ(tris.back(), "inverser 1");
  // Two keys: the menu opens with its entries.
  l->SetNombreTris(2);
  l->CliquerPanneauTri(mbLeft, 150, 5);
  // With two keys the click cannot tell which one is meant, so the menu asks. Both entries still
  // have the default caption.
  EXPECT_EQ(menus, (std::vector<std::string>{"Trier;Trier;"}));
  // None: nothing.
  l->SetNombreTris(0);
  tris.clear();
  l->CliquerPanneauTri(mbLeft, 10, 5);
  EXPECT_TRUE(tris.empty());
  // Still the single menu from the two-key click.
  EXPECT_EQ(menus.size(), 1u);
}

TEST_F(QSSkinListeTest, DroppingCursor2OnCursor1SwapsThemOnce) {
  Colonnes({60, 60, 60});
  l->SetNombreTris(2);
  l->SetColonneTri(1, "Col1");
  l->SetColonneTri(2, "Col2");
  tris.clear();
  TCurseurTri* c2 = l->CurseurTri(2);
  // Held by the middle of its image, so the point of release is also where the cursor's centre
  // lands.
  c2->SourisEnfoncee(mbLeft, c2->LargeurImage / 2, false);
  // Dragged to the centre of column 1 (x 30 in the list).
  c2->SourisRelachee(30 - c2->Left());
  EXPECT_EQ(l->NomColonneTri(2), "Col1");
  EXPECT_EQ(l->NomColonneTri(1), "Col2");
  // Column 1 already had cursor 1, which takes column 2 in exchange. Both moves are announced in
  // one event.
  EXPECT_EQ(tris, (std::vector<std::string>{"trier 1 2"}));
  // A double click sorts again by that key alone.
  tris.clear();
  l->CurseurTri(1)->DoubleClic();
  EXPECT_EQ(tris, (std::vector<std::string>{"trier 1"}));
}

// A cursor whose column lies beyond the sort panel (a list narrower than
// its columns) is out of sight, never outside its panel; scrolled to, the
// column shows its cursor again, whole inside the panel.
TEST_F(QSSkinListeTest, ACursorShowsOnlyWithItsColumn) {
  Colonnes({100, 100, 100, 100, 100});
  l->SetNombreTris(1);
  l->SetColonneTri(1, "Col5");
  TCurseurTri* c = l->CurseurTri(1);
  // In service and visible are two different things: the cursor has a key to show, but its column
  // starts beyond 400 in a list 300 wide.
  EXPECT_TRUE(c->EnService());
  EXPECT_FALSE(c->Visible());
  l->Liste()->DefinirHautGauche(l->Liste()->HautGaucheMax().X, l->Liste()->TopRow());
  // Brings the bar into line with the list, then the cursor is placed again for the new left
  // column.
  l->AscenseurH()->SynchroniserPosition();
  c->PlacerSurColonne();
  EXPECT_TRUE(c->Visible());
  EXPECT_GE(c->Left(), 0);
  EXPECT_LE(c->Left() + c->Width(), c->Parent()->ClientWidth());
  l->SetColonneTri(1, "Col1");
  // The list is still scrolled to the right, so the first column is now the one out of sight.
  EXPECT_FALSE(c->Visible());
  // No sort key: out of sight wherever its column is.
  l->Liste()->DefinirHautGauche(0, l->Liste()->TopRow());
  c->PlacerSurColonne();
  EXPECT_TRUE(c->Visible());
  l->SetNombreTris(0);
  EXPECT_FALSE(c->Visible());
}

TEST_F(QSSkinListeTest, CountersFollowTheListUnlessManual) {
  Colonnes({40, 50});
  l->Liste()->SelectionnerLigne(3);
  l->Liste()->SelectionnerLigne(4);
  // The counters are refreshed by this event.
  l->Liste()->SurAfficherInfos(l->Liste());
  EXPECT_EQ(l->LibelleExtraction()->Caption(), "30");
  EXPECT_EQ(l->LibelleSelection()->Caption(), "2");
  // A manual counter keeps the caption it was given, whatever the selection.
  l->LibelleSelection()->Automatique = false;
  l->LibelleSelection()->SetCaption("x");
  l->LibelleExtraction()->SetVisible(false);
  l->Liste()->SetRowCount(l->Liste()->FixedRows() + 5);
  l->Liste()->SurAfficherInfos(l->Liste());
  EXPECT_EQ(l->LibelleSelection()->Caption(), "x");
  // A hidden counter is no longer refreshed: it keeps 30 although only 5 rows are left.
  EXPECT_EQ(l->LibelleExtraction()->Caption(), "30");
}

TEST_F(QSSkinListeTest, AutosizedCounterWidth) {
  QSSkinListe::TInfosLibelle* c = l->LibelleExtraction();
  // Measured with the label's own font, since the expected widths depend on it.
  const Integer texte = TQSRetaillageObjet::LargeurTexte(*c->Etiquette()->Font(), "12");
  c->SetAutosize(true);
  c->SetCaption("12");
  // Changing the caption while autosized leaves a margin of 10. Turning autosizing on, as at the
  // end of the test, takes the bare text width.
  EXPECT_EQ(c->Width(), texte + 10);
  c->SetWidth(3);  // ignored while autosized
  EXPECT_EQ(c->Width(), texte + 10);
  c->SetAutosize(false);
  c->SetAutosize(true);
  EXPECT_EQ(c->Width(), texte);
}

TEST_F(QSSkinListeTest, LevelButtonsTable) {
  // Six is beyond the accepted range, and the request is ignored rather than reduced.
  l->SetNombreNiveaux(6);
  EXPECT_EQ(l->NombreNiveaux(), 0);
  l->SetNombreNiveaux(3);
  EXPECT_EQ(l->NombreNiveaux(), 3);
  EXPECT_EQ(l->NiveauCourant(), 1);
  auto* v = l->AscenseurV();
  ASSERT_NE(v->BoutonsNiveaux[0], nullptr);
  // Slots run opposite to levels: with 3 levels, slot 0 carries "3" and slot 2 carries "1".
  EXPECT_EQ(v->BoutonsNiveaux[0]->Caption(), "3");
  EXPECT_EQ(v->BoutonsNiveaux[2]->Caption(), "1");
  EXPECT_EQ(v->BoutonsNiveaux[3], nullptr);
  // From the top: 1, 2, 3 (slot 2 first).
  EXPECT_LT(v->BoutonsNiveaux[2]->Top(), v->BoutonsNiveaux[1]->Top());
  EXPECT_LT(v->BoutonsNiveaux[1]->Top(), v->BoutonsNiveaux[0]->Top());
  int clics = 0;
  // Counts the click only if the sender is the outer list.
  l->OnBoutonNiveauClick = [&](TObject* s) { clics += s == l; };
  // Slot 1 is the button of level 2.
  v->BoutonNiveauClic(v->BoutonsNiveaux[1]);
  EXPECT_EQ(l->NiveauCourant(), 2);
  EXPECT_EQ(clics, 1);
  // 0 needs the without-cumulation button, which goes above the others.
  l->SetNiveauCourant(0);
  // Refused, so the level chosen by the click stays.
  EXPECT_EQ(l->NiveauCourant(), 2);
  l->SetAvecBoutonSansCumul(true);
  // Slot 5 is kept for this button, whatever the number of levels.
  EXPECT_LT(v->BoutonsNiveaux[5]->Top(), v->BoutonsNiveaux[2]->Top());
  l->SetNiveauCourant(0);
  EXPECT_EQ(l->NiveauCourant(), 0);
  l->SetNombreNiveaux(0);
  // Removing the levels also removes the extra button.
  EXPECT_FALSE(l->AvecBoutonSansCumul());
}

TEST_F(QSSkinListeTest, LevelAndLineColours) {
  Colonnes({40});
  // Placed on the form itself, outside the skinned list, to check what a plain list gets.
  TOWKStringList autre(fiche);
  // Outside a skinned list: white; a plain list's scheme is "Souris".
  EXPECT_EQ(CouleurFondNiveau(&autre, 0, 0), TColor(0xFFFFFF));
  EXPECT_EQ(CouleurLignesListe(&autre), TColor(0xFFFFFF));
  TJeuxCouleurs jeu;
  JeuCouleursListe(&autre, jeu);
  EXPECT_EQ(jeu, JeuCouleurs(JeuCouleursSouris));
  // A skinned list without skin data: grey lines, levels from "Souris".
  const TJeuxCouleurs souris = JeuCouleurs(JeuCouleursSouris);
  EXPECT_EQ(CouleurLignesListe(l->Liste()), TColor(0x808080));
  EXPECT_EQ(CouleurFondNiveau(l->Liste(), 1, 2), souris.Couleurs[2]);
  EXPECT_EQ(CouleurFondNiveau(l->Liste(), 0, 5), TColor(0xFFFFFF));
  // With skin data, the scheme's; -1 stands for the list's level count.
  TQSbsSkinData donnees;
  donnees.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  l->SetQSSkinData(&donnees);
  const TJeuxCouleurs azur = JeuCouleurs(JeuCouleursAzur);
  EXPECT_EQ(CouleurLignesListe(l->Liste()), azur.Couleurs[1]);
  l->SetNombreNiveaux(3);
  // The count is the 3 set just above, and level 1 of 3 uses another colour than level 1 of 2.
  EXPECT_EQ(CouleurFondNiveau(l->Liste(), 1, -1), azur.Couleurs[4]);
  EXPECT_EQ(l->Color(), azur.Couleurs[3]);
  EXPECT_EQ(l->PanneauTri()->Color(), azur.Couleurs[0]);
  // The skin data is local to this test while the list lives until TearDown, so it is detached
  // before it disappears.
  l->SetQSSkinData(nullptr);
}

TEST_F(QSSkinListeTest, ContextMenuOpensOnlyOnSelectedRows) {
  Colonnes({60, 60});
  l->MenuPopup()->Items()->Add(new TMenuItem(l->MenuPopup()));
  l->MenuPopup()->Items()->Items(0)->Caption = "Modifier";
  l->Liste()->SelectionnerLigne(2);
  // Sends the message for the centre of a cell in the given data row. WM_CONTEXTMENU carries
  // screen coordinates, hence the conversion and the packing.
  auto clic = [&](Integer ligne) {
    const TRect r = l->Liste()->RectangleCellule(1, l->Liste()->LigneGrille(ligne));
    const TPoint p = l->Liste()->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    return l->Perform(WM_CONTEXTMENU, 0, MakeLParam(p.X, p.Y));
  };
  EXPECT_EQ(clic(1), 1);  // unselected: answered, no menu
  EXPECT_TRUE(menus.empty());
  EXPECT_EQ(clic(2), 1);
  EXPECT_EQ(menus.size(), 1u);
  // The menu key opens it even with no selection.
  l->Liste()->ViderSelection();
  // Windows sends -1, -1 when the menu is asked for from the keyboard, so there is no row to test.
  EXPECT_EQ(l->Perform(WM_CONTEXTMENU, 0, MakeLParam(-1, -1)), 1);
  EXPECT_EQ(menus.size(), 2u);
}

TEST_F(QSSkinListeTest, ClickingRowsSelectsThemThroughTheListOnly) {
  Colonnes({60, 60});
  EXPECT_TRUE(l->CliquerLigne(3));
  EXPECT_TRUE(l->Liste()->LigneEstSelectionnee(3));
  // A row out of sight is skipped.
  EXPECT_FALSE(l->CliquerLigne(29));
  EXPECT_FALSE(l->CliquerLigne(0));
  l->CliquerLignes({2, 4});
  EXPECT_TRUE(l->Liste()->LigneEstSelectionnee(2));
  EXPECT_TRUE(l->Liste()->LigneEstSelectionnee(4));
}

TEST_F(QSSkinListeTest, TotalSizes) {
  Colonnes({40, 50});
  // 1 + 40 + 1 + 50 + the vertical strip.
  EXPECT_EQ(l->LargeurTotale(), 1 + 40 + 1 + 50 + 17);
  // The first column takes up the slack: the total is 109, so it could grow from 40 to 300 + 40 -
  // 109 = 231.
  EXPECT_EQ(l->LargeurColonneAjustee(1), 300 + 40 - l->LargeurTotale());
  l->SetScrollBars(ssHorizontal);
  // Without the vertical strip its 17 pixels shrink to a one-pixel border, giving 93.
  EXPECT_EQ(l->LargeurTotale(), 1 + 40 + 1 + 50 + 1);
  const Integer h = l->Liste()->DefaultRowHeight();
  // One pixel of border, the title row, then a line and a row height for each row, and the
  // horizontal strip of 17.
  EXPECT_EQ(l->HauteurPourLignes(2), 1 + l->Liste()->HauteurLigne(0) + 1 + h + 1 + h + 17);
}

TEST_F(QSSkinListeTest, InnerEventsComeWithTheListAsSender) {
  Colonnes({60, 60});
  TOWKStringList* in = l->Liste();
  // Requests without a handler: allowed, except going to the first and advancing.
  EXPECT_TRUE(in->SurRequeteSuppression(in, {0, 1}));
  EXPECT_FALSE(in->SurAccederAuPremier(in, {0, 1}));
  EXPECT_FALSE(in->SurCreation(in));
  EXPECT_EQ(in->SurParseur(in, "x"), -1);
  EXPECT_TRUE(in->SurTerminerCreation(in));
  TObject* expediteur = nullptr;
  l->SurRequeteSuppression = [&](TObject* s, TListCoord) {
    expediteur = s;
    return false;
  };
  // Once a handler is set its answer replaces the default of true.
  EXPECT_FALSE(in->SurRequeteSuppression(in, {0, 1}));
  EXPECT_EQ(expediteur, l);
  int selections = 0;
  l->SurSelection = [&](TObject* s) { selections += s == l; };
  in->SurSelection(in);
  EXPECT_EQ(selections, 1);
}

TEST_F(QSSkinListeTest, HintsOnlyForTextsThatDoNotFit) {
  Colonnes({60, 60});
  TOWKStringList* in = l->Liste();
  in->SetShowHint(true);
  int questions = 0;
  std::string texte = "court";
  // Counts how often the text is asked for; the text itself is changed between the steps.
  l->SurAccederHint = [&](TObject*, Cardinal, Cardinal, std::string& nom, Integer& sup) {
    ++questions;
    nom = "Col1";
    sup = 0;
    return texte;
  };
  const TRect r = in->RectangleCellule(0, in->LigneGrille(2));
  l->EvaluerHint(r.Left + 5, r.Top + 3);
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(l->DerniereLigneHint, 0);  // it fits: no hint
  texte = "un texte bien trop long pour soixante pixels";
  // The same cell as before, asked again because the first evaluation left no hint recorded.
  l->EvaluerHint(r.Left + 6, r.Top + 3);
  EXPECT_EQ(questions, 2);
  // RectangleCellule was given column 0, so the remembered column counts from 1, and 0 stays free
  // to mean none.
  EXPECT_EQ(l->DerniereColonneHint, 1u);
  EXPECT_EQ(l->DerniereLigneHint, 2);
  // The same cell again: not asked again.
  l->EvaluerHint(r.Left + 7, r.Top + 4);
  EXPECT_EQ(questions, 2);
  // A fitting text forced by SurAutoriserHint.
  texte = "court";
  l->SurAutoriserHint = [](TObject*, Cardinal, const std::string&) { return true; };
  const TRect r3 = in->RectangleCellule(0, in->LigneGrille(3));
  // The short text fits, so the hint on row 3 comes from SurAutoriserHint alone.
  l->EvaluerHint(r3.Left + 5, r3.Top + 3);
  EXPECT_EQ(l->DerniereLigneHint, 3);
  // Over the titles: cleared.
  l->EvaluerHint(r.Left + 5, 2);
  EXPECT_EQ(l->DerniereLigneHint, 0);
}

TEST_F(QSSkinListeTest, DefaultGhostColours) {
  Colonnes({60, 60});
  TColor fond = 0, forme = 0;
  // Takes the mouse far from the list, so that its position cannot influence the colours.
  SetCursorPos(-500, -500);
  l->Liste()->ModeInteraction = ModeListeSuppression;
  l->CouleursFantomeParDefaut(fond, forme);
  EXPECT_EQ(forme, clWhite);
  // TColor keeps red in the low byte, so this is pure red; the normal mode below gives a dark
  // green.
  EXPECT_EQ(fond, TColor(0x0000FF));
  l->Liste()->ModeInteraction = ModeListeNormal;
  l->CouleursFantomeParDefaut(fond, forme);
  EXPECT_EQ(fond, TColor(0x008000));
}

TEST_F(QSSkinListeTest, CellEventsComeWithTheListAsSender) {
  Colonnes({60, 60});
  TOWKStringList* in = l->Liste();
  // Without handlers the relays leave the cell selectable.
  bool possible = true;
  // The relay must leave the flag as it was; possible starts as true.
  in->OnSelectCell(in, 1, 2, possible);
  EXPECT_TRUE(possible);
  std::vector<std::string> vus;
  l->OnDrawCell = [&](TObject* s, Integer c, Integer r, TRect&, TListOWKDrawState) {
    vus.push_back("dessin " + std::to_string(c) + "," + std::to_string(r) + (s == l ? "" : " (autre)"));
  };
  l->OnSelectCell = [&](TObject* s, Integer c, Integer r, bool& p) {
    vus.push_back("choix " + std::to_string(c) + "," + std::to_string(r) + (s == l ? "" : " (autre)"));
    // Refuses row 3 only, so the answer seen by the inner list must come from this handler.
    p = r != 3;
  };
  TRect r{0, 0, 10, 10};
  in->OnDrawCell(in, 1, 2, r, {});
  in->OnSelectCell(in, 1, 3, possible);
  EXPECT_FALSE(possible);
  EXPECT_EQ(vus, (std::vector<std::string>{"dessin 1,2", "choix 1,3"}));
}

TEST_F(QSSkinListeTest, DragEventsOfTheOwnedControlsComeFromTheList) {
  Colonnes({60, 60});
  TOWKStringList* in = l->Liste();
  std::vector<std::string> vus;
  // Names an object by its role, so that senders and sources can be compared as text.
  auto nom = [&](TObject* o) -> std::string { return o == l ? "liste" : o == fiche ? "fiche" : o ? "autre" : "rien"; };
  l->OnDragOver = [&](TObject* s, TObject* source, Integer x, Integer y, TDragState, bool& accepte) {
    vus.push_back(nom(s) + " survol de " + nom(source) + " en " + std::to_string(x) + "," + std::to_string(y));
    accepte = true;
  };
  l->OnDragDrop = [&](TObject* s, TObject* source, Integer x, Integer y) {
    vus.push_back(nom(s) + " dépôt de " + nom(source) + " en " + std::to_string(x) + "," + std::to_string(y));
  };
  l->OnEndDrag = [&](TObject* s, TObject* cible, Integer, Integer) { vus.push_back(nom(s) + " fin sur " + nom(cible)); };
  // A source inside the list stands for the list; one outside stays itself.
  bool accepte = false;
  // Source and sender are both the inner list, and the handler must see the outer list for each.
  // The answer in accepte has to travel back as well.
  in->OnDragOver(in, in, 10, 20, dsDragMove, accepte);
  EXPECT_TRUE(accepte);
  // The strips' own controls relay too (the bar is a child of the horizontal strip).
  BarreH()->OnDragDrop(BarreH(), fiche, 3, 4);
  l->AscenseurV()->OnEndDrag(l->AscenseurV(), BarreH(), 0, 0);
  // The position is expected in the outer list's coordinates: 10,20 becomes 11,21.
  const TPoint p = l->ScreenToClient(in->ClientToScreen({10, 20}));
  EXPECT_EQ(vus, (std::vector<std::string>{"liste survol de liste en " + std::to_string(p.X) + "," + std::to_string(p.Y),
                                           "liste dépôt de fiche en 3,4", "liste fin sur liste"}));
  EXPECT_EQ(p.X, 11);  // the inner list sits at (1, 1)
}

TEST_F(QSSkinListeTest, PropertiesAreTheInnerListsAndNamesAreCut) {
  Colonnes({60, 60});
  TOWKStringList* in = l->Liste();
  l->SetFixedColor(TColor(0x123456));
  l->SetDefaultRowHeight(19);
  l->SetCreateColor(TColor(0xFFFF80));
  l->SetDragMode(dmAutomatic);
  l->SetCursor(crHandPoint);
  EXPECT_EQ(in->FixedColor(), TColor(0x123456));
  EXPECT_EQ(in->DefaultRowHeight(), 19);
  EXPECT_EQ(in->CreateColor(), TColor(0xFFFF80));
  EXPECT_EQ(in->DragMode(), dmAutomatic);
  EXPECT_EQ(in->Cursor(), crHandPoint);
  l->SetEnabled(false);
  EXPECT_FALSE(in->Enabled());
  EXPECT_FALSE(l->Enabled());
  // The qualified call reads the panel's own state instead of the outer list's version, which
  // answers for the inner list.
  EXPECT_TRUE(l->TQSPanelArrondi::Enabled());  // the panel itself stays enabled
  l->SetEnabled(true);
  // Read before the column is added, for the comparison at the end.
  const Integer max = BarreH()->Max();
  // A name longer than 30 characters is cut before it reaches the inner list.
  const std::string longNom = "Col1" + std::string(40, 'x');
  l->AjouterColonne(longNom, 30, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(l->NombreColonnes(), 3);
  EXPECT_EQ(l->NomColonne(3), longNom.substr(0, 30));
  // Searches cut the name in the same way, so the full name of 44 characters finds the column
  // stored with 30. Names alike in their first 30 characters therefore mean the same column.
  EXPECT_EQ(l->NumeroColonne(longNom), 3);
  EXPECT_EQ(l->LargeurColonneParNom(longNom + "suite"), 30);
  // Adding a column widens the horizontal range at once.
  EXPECT_EQ(BarreH()->Max(), max + 30 + in->ListLineWidth());
}

TEST_F(QSSkinListeTest, ContextMenuBuilderIsMadeOnceOverTheListsMenu) {
  TMenuContextuel* m = l->MenuContextuel();
  ASSERT_NE(m, nullptr);
  // A second call answers the same object, so entries added through one call are there for the
  // next.
  EXPECT_EQ(m, l->MenuContextuel());
  EXPECT_EQ(m->Menu(), l->MenuPopup());
  EXPECT_EQ(l->PopupMenu(), l->MenuPopup());
}

TEST_F(QSSkinListeTest, TheInnerListPaintsDirectlyWhileAGhostIsUp) {
  TCanvas c;
  struct Case {
    bool avecTampon, fantome, attendu;
  };
  // Buffering needs both the option and the absence of a ghost: the third case has the option on
  // but a ghost up, so it is off.
  for (const Case cas : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
    l->DoubleBufferListe = cas.avecTampon;
    if (cas.fantome) CreerFantomeTexte(20, 0, *l->Font(), false);
    // The choice is made when the background is erased, so this message has to follow the changes
    // above it.
    l->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&c));
    EXPECT_EQ(l->Liste()->DoubleBuffered, cas.attendu) << cas.avecTampon << cas.fantome;
    // Runs in each round, so no ghost is carried into the next case or the next test.
    DetruireFantome();
  }
}
