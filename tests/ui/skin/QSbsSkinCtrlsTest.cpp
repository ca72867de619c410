/*
 * Checks the skinned buttons and gauges, from their pure calculations up to painted pixels. The
 * sizing and alignment rules are first called as plain functions with numbers, then seen at work
 * on buttons of a form. Clicks come either as messages sent to the control or through Qt on its
 * widget; the second way also passes through Qt's own handling of disabled widgets. The skin tests
 * build small pictures in memory, one flat colour per state, and recognise the state drawn by the
 * colour of one pixel.
 */
#include "ui/skin/QSbsSkinCtrls.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "QtTestSupport.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/WidgetSet.h"

TEST(QSbsSkinButton, WidthRule) {
  struct Cas {
    // The fields are the text's width, its number of characters and the expected button width. Up
    // to 25 characters the margin is 30, so 50 gives 80; from 26 it is 60, so 50 gives 110. The
    // result does not go below 75: a text of 45 just reaches it and 46 gives 76.
    Integer texte, caracteres, largeur;
  } cas[] = {{50, 25, 80}, {50, 26, 110}, {10, 3, 75}, {44, 10, 75}, {45, 10, 75}, {46, 10, 76}, {0, 0, 75}};
  for (const Cas& c : cas) EXPECT_EQ(LargeurCharteBouton(c.texte, c.caracteres), c.largeur) << c.texte << "/" << c.caracteres;
}

TEST(QSbsSkinButton, AlignmentGroupsPackEdgeToEdge) {
  // Right-aligned: the last button grew by 20 to the left; the others follow.
  std::vector<TPlaceBouton> droite{{100, 75}, {175, 75}, {230, 95}};
  // The second argument is the index of the button whose width changed. It stays at 230, and the
  // others are packed against its left edge: 230 - 75 = 155, then 80.
  AlignerGroupeBoutons(droite, 2, taRightJustify);
  EXPECT_EQ(droite[1].Left, 230 - 75);
  EXPECT_EQ(droite[0].Left, 230 - 150);
  // Left-aligned: the first one grew; those right of it move right.
  std::vector<TPlaceBouton> gauche{{10, 95}, {85, 75}, {160, 75}};
  AlignerGroupeBoutons(gauche, 0, taLeftJustify);
  // The first button ends at 10 + 95 = 105, where the second now starts; the third follows at 105
  // + 75 = 180.
  EXPECT_EQ(gauche[1].Left, 105);
  EXPECT_EQ(gauche[2].Left, 180);
}

TEST(QSbsSkinButton, GlyphStates) {
  EXPECT_EQ(EtatGlypheBouton(true, true, true, 3), 3);
  EXPECT_EQ(EtatGlypheBouton(false, true, true, 4), 4);
  EXPECT_EQ(EtatGlypheBouton(false, false, false, 2), 2);
  EXPECT_EQ(EtatGlypheBouton(false, false, false, 1), 1);
  // The last argument is the number of images in the glyph. The state that takes image 3 when
  // there are three falls back to image 1 when there are two, not to image 2, which serves another
  // state.
  EXPECT_EQ(EtatGlypheBouton(true, true, true, 2), 1);
}

TEST(QSbsSkinButton, RightAlignedGroupKeepsItsRightEdgeWhenACaptionGrows) {
  TForm fiche;
  fiche.SetBounds(0, 0, 400, 100);
  auto* a = new TQSbsSkinButton(&fiche);
  auto* b = new TQSbsSkinButton(&fiche);
  a->SetParent(&fiche);
  b->SetParent(&fiche);
  a->SetBounds(150, 10, 75, 26);
  b->SetBounds(225, 10, 75, 26);
  a->SetGroupeAlignementIndex(1);
  b->SetGroupeAlignementIndex(1);
  // The caption widens the button by the charter rule. Its right edge stays at 300, so it grows to
  // the left and pushes its neighbour, whose own width does not change.
  b->SetCaption("Enregistrer sous");
  EXPECT_EQ(b->Width(), b->LargeurCharte());
  EXPECT_GT(b->Width(), 75);
  EXPECT_EQ(b->Left() + b->Width(), 300);
  EXPECT_EQ(a->Left() + a->Width(), b->Left());
  EXPECT_EQ(a->Width(), 75);
}

TEST(QSbsSkinButton, GroupsAndTheMouse) {
  TForm fiche;
  fiche.SetBounds(0, 0, 400, 100);
  fiche.Show();
  std::vector<TQSbsSkinButton*> b;
  for (int i = 0; i < 3; ++i) {
    b.push_back(new TQSbsSkinButton(&fiche));
    b.back()->SetParent(&fiche);
    b.back()->SetBounds(i * 80, 0, 75, 26);
    b.back()->SetGroupIndex(1);
  }
  // Putting a button in a group takes away its focus and its tab stop.
  EXPECT_FALSE(b[0]->CanFocused());
  EXPECT_FALSE(b[0]->TabStop());
  b[0]->SetDown(true);
  b[1]->SetDown(true);
  // Within a group, pressing one button releases the one that was down.
  EXPECT_FALSE(b[0]->Down());
  // With AllowAllUp on, the buttons of the group no longer release each other, so the second and
  // the third can be down together.
  for (auto* x : b) x->AllowAllUp = true;
  b[2]->SetDown(true);
  EXPECT_TRUE(b[1]->Down());
  EXPECT_TRUE(b[2]->Down());
  // A plain button released outside does not click.
  auto* simple = new TQSbsSkinButton(&fiche);
  simple->SetParent(&fiche);
  simple->SetBounds(0, 40, 75, 26);
  int clics = 0;
  simple->OnClick = [&](TObject*) { ++clics; };
  simple->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(10, 10));
  EXPECT_TRUE(simple->Down());
  // The button is 75 wide, so x = 200 is outside: the release lifts the button without clicking.
  simple->Perform(WM_LBUTTONUP, 0, MakeLParam(200, 10));
  EXPECT_EQ(clics, 0);
  EXPECT_FALSE(simple->Down());
  simple->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(10, 10));
  simple->Perform(WM_LBUTTONUP, 0, MakeLParam(10, 10));
  EXPECT_EQ(clics, 1);
}

// A real click (press and release through Qt) on a disabled button, or on a
// button in a disabled panel, clicks nothing; the same button enabled again
// clicks. A focused button disabled takes no key either.
TEST(QSbsSkinButton, ADisabledButtonTakesNoClick) {
  TForm fiche;
  fiche.SetBounds(0, 0, 400, 200);
  auto* panneau = new TPanel(&fiche);
  panneau->SetParent(&fiche);
  panneau->SetBounds(0, 60, 300, 80);
  auto* seul = new TQSbsSkinButton(&fiche);
  seul->SetParent(&fiche);
  seul->SetBounds(10, 10, 75, 26);
  auto* dedans = new TQSbsSkinButton(&fiche);
  dedans->SetParent(panneau);
  dedans->SetBounds(10, 10, 75, 26);
  int clics = 0;
  seul->OnClick = dedans->OnClick = [&](TObject*) { ++clics; };
  fiche.Show();
  auto cliquer = [](TControl* b) {
    auto* h = dynamic_cast<QtHandleBase*>(b->WSHandle());
    // In a lambda a failed ASSERT leaves the lambda and not the test; it is there to avoid using a
    // null widget on the next line.
    ASSERT_TRUE(h && h->Widget());
    QTest::mouseClick(h->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(b->Width() / 2, b->Height() / 2));
  };
  struct Cas {
    const char* quoi;
    TControl* desactive;
    TQSbsSkinButton* bouton;
  } cas[] = {{"the button", seul, seul}, {"its panel", panneau, dedans}};
  for (const Cas& c : cas) {
    clics = 0;
    c.desactive->SetEnabled(false);
    cliquer(c.bouton);
    EXPECT_EQ(clics, 0) << c.quoi;
    EXPECT_FALSE(c.bouton->Down()) << c.quoi;
    // A capture left behind would keep sending later mouse events to a button that cannot answer
    // them.
    EXPECT_EQ(GetCaptureControl(), nullptr) << c.quoi;
    c.desactive->SetEnabled(true);
    cliquer(c.bouton);
    EXPECT_EQ(clics, 1) << c.quoi;
  }
  // Disabled between its press and its release: no click, no capture left.
  clics = 0;
  auto* h = dynamic_cast<QtHandleBase*>(seul->WSHandle());
  const QPoint milieu(seul->Width() / 2, seul->Height() / 2);
  QTest::mousePress(h->Widget(), Qt::LeftButton, Qt::NoModifier, milieu);
  // The press was accepted while the button was enabled, so disabling it has to cancel the press:
  // drop the capture and lift the button before the release comes.
  seul->SetEnabled(false);
  QTest::mouseRelease(h->Widget(), Qt::LeftButton, Qt::NoModifier, milieu);
  EXPECT_EQ(clics, 0);
  EXPECT_EQ(GetCaptureControl(), nullptr);
  EXPECT_FALSE(seul->Down());
  seul->SetEnabled(true);
  // A key typed to a focused button then disabled.
  seul->SetFocus();
  // The order counts: the focus is taken while the button is enabled, and the keys are sent after
  // it has been disabled.
  seul->SetEnabled(false);
  QTest::keyClick(h->Widget(), Qt::Key_Space);
  QTest::keyClick(h->Widget(), Qt::Key_Return);
  EXPECT_EQ(clics, 0);
  // Enter on the form clicks the default button unless its panel is disabled.
  dedans->SetDefault(true);
  panneau->SetEnabled(false);
  // The answer 0 says that nobody handled the key; once the panel is enabled the same message
  // gives 1 and one click.
  EXPECT_EQ(fiche.Perform(CM_DIALOGKEY, VK_RETURN, 0), 0);
  EXPECT_EQ(clics, 0);
  panneau->SetEnabled(true);
  EXPECT_EQ(fiche.Perform(CM_DIALOGKEY, VK_RETURN, 0), 1);
  EXPECT_EQ(clics, 1);
  fiche.Hide();
}

TEST(QSbsSkinGaugeLabels, BoundsLabelsAndProgressText) {
  TForm fiche;
  auto* g = new TQSbsSkinGaugeLabels(&fiche);
  g->SetParent(&fiche);
  g->SetBounds(0, 0, 200, 17);
  EXPECT_EQ(g->LibelleMin()->Caption(), "0");
  EXPECT_EQ(g->LibelleMax()->Caption(), "100");
  // Each label takes 20 pixels at its end, which leaves 200 - 40 = 160 for the gauge.
  EXPECT_EQ(g->Gauge()->Left(), 20);
  EXPECT_EQ(g->Gauge()->Width(), 160);
  g->SetMaxValue(250);
  EXPECT_EQ(g->LibelleMax()->Caption(), "250");
  g->SetValue(42);
  EXPECT_EQ(g->Value(), 42);
  // The progress text shows the value itself, not a percentage of the 0 to 250 range.
  EXPECT_EQ(g->Gauge()->ProgressText(), "42");
  // A label that is no longer automatic keeps its caption: the minimum becomes 10 but the label
  // still reads "0".
  g->LibelleMin()->Automatique = false;
  g->SetMinValue(10);
  EXPECT_EQ(g->LibelleMin()->Caption(), "0");
  EXPECT_EQ(g->MinValue(), 10);
  g->LibelleMax()->SetVisible(false);
  // A hidden label gives its room back, so the gauge now runs to the right edge.
  EXPECT_EQ(g->Gauge()->Left() + g->Gauge()->Width(), 200);
  g->LibelleMin()->SetAutosize(true);
  g->LibelleMin()->SetWidth(90);  // ignored while Autosize
  EXPECT_EQ(g->LibelleMin()->Width(), TQSRetaillageObjet::LargeurTexte(*g->LibelleMin()->Libelle()->Font(), "0"));
}

TEST(QSbsSkinGauge, ABarAlreadyInTheColourIsNotRecoloured) {
  // Builds a skin whose gauge picture has a silver upper half, the empty gauge, and a lower half
  // in the given colour, the bar. The pixel at (5, 15) read below lies in the bar half.
  auto Donnees = [](TColor barre) {
    auto d = std::make_unique<TQSbsSkinData>();
    auto* image = new TBitmap;
    image->SetPixelFormat(pf32bit);
    image->SetSize(40, 20);
    image->Canvas()->Brush()->SetColor(clSilver);
    image->Canvas()->FillRect({0, 0, 40, 10});
    image->Canvas()->Brush()->SetColor(barre);
    image->Canvas()->FillRect({0, 10, 40, 20});
    Integer i = d->AddPicture(image, "jauge");
    auto* e = new TbsDataSkinControl("gauge");
    e->PictureIndex = i;
    e->SkinRect = {0, 0, 40, 10};
    e->ActiveSkinRect = {0, 10, 40, 20};
    d->AddElement(e);
    d->SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursOlive));
    return d;
  };
  TForm fiche;
  auto verte = Donnees(TColor(0x33FF33));
  auto* g = new TQSbsSkinGauge(&fiche);
  g->SetParent(&fiche);
  g->SetQSSkinData(verte.get());
  ASSERT_NE(g->ImageCopiee(), nullptr);
  EXPECT_EQ(g->CouleurSkin(), TColor(0x33FF33));
  EXPECT_EQ(g->ImageCopiee()->Canvas()->Pixel(5, 15), TColor(0x33FF33));
  auto rouge = Donnees(clRed);
  g->SetQSSkinData(rouge.get());
  EXPECT_EQ(g->CouleurSkin(), clRed);
  EXPECT_EQ(g->ImageCopiee()->Canvas()->Pixel(5, 15), TColor(0x33FF33));  // recoloured into QSCouleur
  EXPECT_EQ(rouge->Pictures(0)->Canvas()->Pixel(5, 15), clRed);          // the skin's own picture untouched
  // The working copy follows a change of QSCouleur at once, without the skin being set again.
  g->SetQSCouleur(clBlue);
  EXPECT_EQ(g->ImageCopiee()->Canvas()->Pixel(5, 15), clBlue);
}

TEST(QSbsSkinButton, KeysOfAFocusedButton) {
  TForm fiche;
  fiche.SetBounds(0, 0, 300, 100);
  auto* b = new TQSbsSkinButton(&fiche);
  b->SetParent(&fiche);
  b->SetCaption("&Valider");
  b->ModalResult = mrOk;
  int clics = 0;
  b->OnClick = [&](TObject*) { ++clics; };
  fiche.Show();
  b->SetFocus();
  // Space works in two steps, like the mouse: the key down presses the button and the key up
  // clicks. Enter, further down, clicks on the key down.
  b->Perform(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_TRUE(b->Down());
  EXPECT_EQ(clics, 0);
  b->Perform(WM_KEYUP, VK_SPACE, 0);
  EXPECT_FALSE(b->Down());
  EXPECT_EQ(clics, 1);
  // The click hands the button's ModalResult to the form, which is how a modal form gets its
  // answer.
  EXPECT_EQ(fiche.ModalResult(), mrOk);
  b->Perform(WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(clics, 2);
  // The caption's accelerator.
  EXPECT_EQ(fiche.Perform(CM_DIALOGCHAR, 'v', 0), 1);
  EXPECT_EQ(clics, 3);
  // A button that cannot take the focus leaves the form's answer alone.
  fiche.SetModalResult(mrNone);
  b->SetCanFocused(false);
  b->Cliquer();
  EXPECT_EQ(fiche.ModalResult(), mrNone);
  EXPECT_EQ(clics, 4);
  fiche.Hide();
}

TEST(QSbsSkinButton, AButtonElementGivesItsFontAndPicture) {
  TQSbsSkinData donnees;
  auto* image = new TBitmap;
  image->SetPixelFormat(pf32bit);
  image->SetSize(75, 78);
  const TColor etats[] = {clSilver, clYellow, clBlue};
  // Three bands of 26 pixels, one per state: silver from 0 to 26, yellow from 26 to 52, blue from
  // 52 to 78. The rectangles given to the element below have to match them.
  for (Integer i = 0; i < 3; ++i) {
    image->Canvas()->Brush()->SetColor(etats[i]);
    image->Canvas()->FillRect({0, i * 26, 75, (i + 1) * 26});
  }
  Integer indice = donnees.AddPicture(image, "boutons");
  auto* e = new TbsDataSkinControl("button");
  e->PictureIndex = indice;
  e->SkinRect = {0, 0, 75, 26};
  e->ActiveSkinRect = {0, 26, 75, 52};
  e->DownSkinRect = {0, 52, 75, 78};
  e->FontName = "Verdana";
  e->FontHeight = -12;
  e->ResizeMode = 1;
  donnees.AddElement(e);
  donnees.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursOlive));
  TForm fiche;
  fiche.SetBounds(0, 0, 200, 100);
  auto* b = new TQSbsSkinButton(&fiche);
  b->SetParent(&fiche);
  b->SetCharteGraphique(false);
  b->SetBounds(10, 10, 75, 26);
  b->SetCaption("Ok");
  b->SetQSSkinData(&donnees);
  // An index of 0 or more shows that the button has found its element in the skin.
  EXPECT_GE(b->FIndex(), 0);
  EXPECT_EQ(b->Font()->Name(), "Verdana");
  fiche.Show();
  // Paints the whole form into a bitmap and reads a point 3 pixels inside the button, so the
  // colour tells which band was drawn.
  auto couleur = [&](bool enfonce) {
    b->SetDown(enfonce);
    TBitmap ecran;
    EXPECT_TRUE(HandleFromWnd(fiche.Handle())->PaintTo(ecran));
    return ecran.Canvas()->Pixel(b->Left() + 3, b->Top() + 3);
  };
  EXPECT_EQ(couleur(false), clSilver);
  b->Perform(CM_MOUSEENTER, 0, 0);
  EXPECT_EQ(couleur(false), clYellow);
  // The mouse is still over the button here, so the pressed state takes priority over the hovered
  // one.
  EXPECT_EQ(couleur(true), clBlue);
  fiche.Hide();
}
