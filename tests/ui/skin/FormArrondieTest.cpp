/*
 * Checks a form that draws its own rounded frame and puts its title band above the client area.
 * The band's controls therefore have negative tops, and the form's hit test decides whether a
 * press moves it, resizes it or reaches a band button. The cases go from the bare hit-test
 * function to Qt mouse events sent to the window, then to the help, skin and message services.
 * Those services go through global hooks, cleared again by the cases that set them, and forms made
 * without an owner are freed by the case.
 */
#include "ui/skin/FormArrondie.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "QtTestSupport.h"
#include "platform/qt/QtWidgets_p.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/ServicesApplication.h"

namespace {

class FormeArrondie : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string dossier = QUILLON_DOSSIER_IMAGES;
    // The variable names the folder that holds images, so the last 7 characters are cut off:
    // /a/images becomes /a. The cut goes by length alone, so the path must end in /images with no
    // slash after it. The environment belongs to the whole process, which is why TearDown removes
    // the variable.
    setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
  }
  void TearDown() override { unsetenv("QUILLON_SHARE_DIR"); }
};

QWidget* WidgetDe(TControl* c) {
  auto* h = dynamic_cast<QtHandleBase*>(c->WSHandle());
  return h ? h->Widget() : nullptr;
}

// A mouse event at a screen point, as the window system gives it to the
// window wherever the window is now.
void EnvoyerSouris(TControl* c, QEvent::Type type, QPoint ecran, bool bouton = true) {
  QWidget* w = WidgetDe(c);
  // ASSERT_NE leaves this helper only; the calling case goes on without the event having been
  // sent.
  ASSERT_NE(w, nullptr);
  Qt::MouseButtons tenus =
      type == QEvent::MouseButtonRelease || !bouton ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
  // The local point is worked out from the screen point at each call. A drag moves the window, so
  // a local point kept from the press would be wrong by the next move.
  QMouseEvent e(type, QPointF(w->mapFromGlobal(ecran)), QPointF(ecran), Qt::LeftButton, tenus, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

}  // namespace

// The hit test in client coordinates of a 300 x 200 form whose band is 22
// high, with a 17 x 17 grip whose corner is (292 + 8, 166 + 8).
TEST(FormArrondieTest, HitTestTable) {
  TGeometrieFormArrondie g;
  g.Largeur = 300;
  g.Hauteur = 200;
  g.HauteurBandeau = 22;
  g.BandeauVisible = true;
  // In client coordinates the bottom edge is 200 - 22 - 4 = 174, the figure the rows count from.
  g.ZonePoignee = {300 - 17, 174 - 17, 300, 174};
  // base is the answer passed in for the point; bandeau and bouton say whether it lies in the band
  // or on one of its buttons. A row where nothing special applies expects base back.
  const struct {
    bool redim;
    TPoint p;
    Integer base;
    bool bandeau, bouton;
    Integer attendu;
  } cas[] = {
      {false, {100, 50}, HTCLIENT, false, false, HTCLIENT},
      {false, {100, -15}, HTBORDER, true, false, HTOBJECT},
      {false, {270, -15}, HTBORDER, true, true, HTBORDER},
      {false, {290, 170}, HTBORDER, false, false, HTBORDER},   // no edge when not resizeable
      {false, {100, 174 - 4}, HTCLIENT, false, false, HTCLIENT},
      {true, {290, 170}, HTBORDER, false, false, HTBOTTOMRIGHT},  // the grip before the edges
      {true, {100, 174 - 7}, HTCLIENT, false, false, HTBOTTOM},   // y + 26 - 200 = -7
      {true, {100, 174 - 8}, HTCLIENT, false, false, HTCLIENT},   // -8: too far
      {true, {100, 174 + 7}, HTBORDER, false, false, HTBOTTOM},
      {true, {293, 50}, HTCLIENT, false, false, HTRIGHT},
      {true, {292, 50}, HTCLIENT, false, false, HTCLIENT},
      {true, {100, -30}, HTBORDER, true, false, HTTOP},     // y + 30 = 0: the top edge over the band
      {true, {100, -22}, HTBORDER, true, false, HTOBJECT},  // 8: the band again
      {true, {-4, 50}, HTBORDER, false, false, HTLEFT},
      {true, {7, 50}, HTCLIENT, false, false, HTLEFT},
      {true, {8, 50}, HTCLIENT, false, false, HTCLIENT},
  };
  for (const auto& c : cas) {
    g.Redimensionnable = c.redim;
    EXPECT_EQ(TestPositionFormArrondie(g, c.p, c.base, c.bandeau, c.bouton), c.attendu)
        << c.p.X << "," << c.p.Y << " redim " << c.redim;
  }
  // Without a band the top edge is at y = 0 and the bottom one counts no band.
  g.BandeauVisible = false;
  g.Redimensionnable = true;
  EXPECT_EQ(TestPositionFormArrondie(g, {100, 3}, HTCLIENT, false, false), HTTOP);
  EXPECT_EQ(TestPositionFormArrondie(g, {100, 195}, HTCLIENT, false, false), HTBOTTOM);
  // With no band shown, a point flagged as in the band no longer drags and keeps base.
  EXPECT_EQ(TestPositionFormArrondie(g, {100, -15}, HTBORDER, true, false), HTBORDER);
}

TEST_F(FormeArrondie, DefaultsAndTheBandAboveTheClientArea) {
  auto* f = NewForm<TQSCustomFormArrondie>(nullptr);
  EXPECT_EQ(f->Width(), 424);
  EXPECT_EQ(f->Height(), 211);
  EXPECT_EQ(f->BorderStyle(), bsNone);
  EXPECT_EQ(f->Color(), TColor(0xF2F2F2));
  EXPECT_EQ(f->BorderWidth(), 4);
  EXPECT_TRUE(f->KeyPreview());
  EXPECT_EQ(f->Position(), poScreenCenter);
  EXPECT_EQ(f->Arrondi()->RayonCourbure(), 8);
  EXPECT_EQ(f->Arrondi()->CouleurBordure()->Couleur(true), TColor(0x737373));
  EXPECT_EQ(f->Arrondi()->CouleurBordure()->Couleur(false), TColor(0xB3B3B3));
  TQSCustomPanelTitre* t = f->Titre();
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->NonEnregistre);
  EXPECT_TRUE(t->BoutonFermer());
  EXPECT_FALSE(t->BoutonAide());
  EXPECT_EQ(t->Height(), 22);
  // The band shows at (4, 4) of the window: client origin (4, 4 + 22 + 4).
  EXPECT_EQ(f->NonClientInsets().Top, 4 + 22 + 4);
  // The band starts 22 + 4 above the client origin and spans the width less a border of 4 on each
  // side: 424 - 8 = 416.
  EXPECT_EQ(t->Left(), 0);
  EXPECT_EQ(t->Top(), -26);
  EXPECT_EQ(t->Width(), 424 - 8);
  EXPECT_EQ(t->BoutonFermerControle()->Left(), 416 - 26);
  // Shown, it repaints its frame and all.
  f->Show();
  f->Invalidate();
  auto shot = qttest::WhiteBitmap(424, 211);
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(*shot));
  // The window region is what rounds the form: a point outside it is not part of the window, as at
  // the last pixel bottom right.
  const TRegionData* r = RegionDataOf(f->WSHandle()->WindowRegion());
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->Contains(0, 0));  // the square top-left corner
  EXPECT_FALSE(r->Contains(423, 210));
  EXPECT_EQ(shot->Canvas()->Pixel(200, 0), TColor(0x737373));  // the border
  EXPECT_EQ(shot->Canvas()->Pixel(200, 1), TColor(0x737373));
  EXPECT_EQ(shot->Canvas()->Pixel(200, 100), TColor(0xF2F2F2));
  // The border width never drops under 2 + round(8 x 0.3).
  f->SetBorderWidth(0);
  // 8 x 0.3 = 2.4 rounds to 2, and 2 + 2 = 4, so the 0 asked for becomes 4; 6 is above that floor
  // and kept.
  EXPECT_EQ(f->BorderWidth(), 4);
  f->SetBorderWidth(6);
  EXPECT_EQ(f->BorderWidth(), 6);
  f->Free();
}

TEST_F(FormeArrondie, WithoutTheBandTheWindowShrinksAndKeepsItsClientHeight) {
  auto* f = NewForm<TQSCustomFormArrondie>(nullptr);
  // Both heights are taken before the band goes: the outer one must lose 22 + 4 = 26 while the
  // client one stays, and showing the band again must bring back the same figures without drift.
  Integer client = f->ClientHeight(), hauteur = f->Height();
  f->SetAvecTitre(false);
  EXPECT_EQ(f->ClientHeight(), client);
  EXPECT_EQ(f->Height(), hauteur - 26);
  EXPECT_FALSE(f->Titre()->Visible());
  f->SetAvecTitre(true);
  EXPECT_EQ(f->ClientHeight(), client);
  EXPECT_EQ(f->Height(), hauteur);
  f->Free();
}

TEST_F(FormeArrondie, EscapeRunsTheCloseQuery) {
  auto* f = NewForm<TQSCustomFormArrondie>(nullptr);
  f->Show();
  int questions = 0;
  bool accepter = false;
  f->OnCloseQuery = [&](TObject*, bool& ok) {
    ++questions;
    ok = accepter;
  };
  f->Perform(WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(questions, 1);
  EXPECT_TRUE(f->Visible());
  accepter = true;
  f->Perform(WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(questions, 2);
  EXPECT_FALSE(f->Visible());
  f->Free();
}

// Escape in an open drop-down list closes the list, not the window; the
// next one closes the window.
TEST_F(FormeArrondie, EscapeInAnOpenComboListLeavesTheWindow) {
  auto* f = NewForm<TQSCustomFormArrondie>(nullptr);
  auto* c = new TQSbsSkinComboBox(f);
  c->SetParent(f);
  c->SetBounds(10, 40, 120, 17);
  c->Items()->Add("Matières");
  c->Items()->Add("Enseignants");
  f->Show();
  c->SetFocus();
  c->SetDroppedDown(true);
  c->Perform(WM_KEYDOWN, KeyWParam(VK_ESCAPE, {}));
  EXPECT_FALSE(c->DroppedDown());
  EXPECT_TRUE(f->Visible());
  c->Perform(WM_KEYDOWN, KeyWParam(VK_ESCAPE, {}));
  EXPECT_FALSE(f->Visible());
  f->Free();
}

TEST_F(FormeArrondie, DraggingTheBandMovesTheFormAndItsButtonsDoNot) {
  auto* f = NewForm<TQSCustomFormArrondie>(nullptr);
  // The default poScreenCenter would have Show choose the place, and the positions below count on
  // 100, 100.
  f->SetPosition(poDesigned);
  f->SetBounds(100, 100, 300, 200);
  f->Show();
  TQSCustomPanelTitre* t = f->Titre();
  EXPECT_EQ(f->Perform(WM_NCHITTEST, 0, MakeLParam(f->Left() + 50, f->Top() + 10)), HTOBJECT);
  TQSFlatBoutonImage* fermer = t->BoutonFermerControle();
  // The button's position is relative to the band, which sits at (4, 4) of the window; the + 5
  // lands inside the button.
  QPoint surFermer(4 + fermer->Left() + 5, 4 + fermer->Top() + 5);
  EXPECT_EQ(f->Perform(WM_NCHITTEST, 0, MakeLParam(f->Left() + surFermer.x(), f->Top() + surFermer.y())), HTBORDER);
  EXPECT_EQ(f->Perform(WM_NCHITTEST, 0, MakeLParam(f->Left() + 50, f->Top() + 100)), HTCLIENT);

  // A drag of the band, through the window's own mouse events.
  QWidget* w = WidgetDe(f);
  ASSERT_NE(w, nullptr);
  QPoint depart = w->mapToGlobal(QPoint(50, 10));
  EnvoyerSouris(f, QEvent::MouseButtonPress, depart);
  // Each move is given from the press point, so the form ends at 100 + 40 and 100 + 25; the first
  // move does not add up with the second.
  EnvoyerSouris(f, QEvent::MouseMove, depart + QPoint(30, 20));
  EnvoyerSouris(f, QEvent::MouseMove, depart + QPoint(40, 25));
  EnvoyerSouris(f, QEvent::MouseButtonRelease, depart + QPoint(40, 25));
  EXPECT_EQ(f->Left(), 140);
  EXPECT_EQ(f->Top(), 125);
  // Turned into a screen point only after the drag, since the window is now elsewhere. From here
  // on surFermer is no longer relative to the window.
  surFermer = w->mapToGlobal(surFermer);

  // Hovering: the band's button under the mouse shows it, and leaves it
  // when the mouse goes into the client area.
  EnvoyerSouris(f, QEvent::MouseMove, surFermer, false);
  EXPECT_TRUE(fermer->EstSurvole());
  EXPECT_EQ(t->ControleSurvole(), fermer);
  EnvoyerSouris(f, QEvent::MouseMove, w->mapToGlobal(QPoint(50, 100)), false);
  EXPECT_FALSE(fermer->EstSurvole());
  EXPECT_EQ(t->ControleSurvole(), nullptr);

  // A click on the close button: no move, the close command with its query.
  int questions = 0, fermetures = 0;
  f->OnCloseQuery = [&](TObject*, bool& ok) {
    ++questions;
    ok = false;
  };
  f->OnBoutonFermerTitreClick = [&](TObject*) { ++fermetures; };
  EnvoyerSouris(f, QEvent::MouseButtonPress, surFermer);
  EXPECT_TRUE(fermer->EstPresse());
  // A move with the button held, started on the close button: it must not drag the form as it
  // would from the band.
  EnvoyerSouris(f, QEvent::MouseMove, surFermer + QPoint(1, 0));
  EnvoyerSouris(f, QEvent::MouseButtonRelease, surFermer + QPoint(1, 0));
  EXPECT_EQ(f->Left(), 140);
  EXPECT_EQ(f->Top(), 125);
  EXPECT_EQ(fermetures, 1);
  EXPECT_EQ(questions, 1);
  EXPECT_TRUE(f->Visible());
  f->Free();
}

TEST_F(FormeArrondie, ResizeableEdgesFromTheWindow) {
  auto* f = NewForm<TQSCustomFormArrondie>(nullptr);
  f->SetPosition(poDesigned);
  f->SetBounds(0, 0, 300, 200);
  // With the form at (0, 0), screen and window coordinates are the same.
  auto hit = [&](Integer x, Integer y) { return f->Perform(WM_NCHITTEST, 0, MakeLParam(x, y)); };
  EXPECT_NE(hit(150, 198), HTBOTTOM);
  EXPECT_NE(hit(299, 198), HTBOTTOMRIGHT);
  f->SetResizeable(true);
  EXPECT_EQ(hit(150, 198), HTBOTTOM);
  EXPECT_EQ(hit(299, 100), HTRIGHT);
  EXPECT_EQ(hit(299, 198), HTBOTTOMRIGHT);
  EXPECT_EQ(hit(2, 100), HTLEFT);
  EXPECT_EQ(hit(150, 2), HTTOP);
  EXPECT_EQ(hit(150, 100), HTCLIENT);
  f->Free();
}

TEST_F(FormeArrondie, TheBandGrowingGrowsTheForm) {
  auto* f = NewForm<TQSCustomFormArrondie>(nullptr);
  Integer hauteur = f->Height(), client = f->ClientHeight();
  // At 160 wide the title set next cannot stay on one line, so the band has to grow past 22.
  f->SetBounds(f->Left(), f->Top(), 160, hauteur);
  f->SetText("Un titre de dialogue bien trop long pour tenir sur une seule ligne");
  Integer bande = f->Titre()->Height();
  EXPECT_GT(bande, 22);
  EXPECT_TRUE(f->HauteurTitreChangee());
  EXPECT_EQ(f->Height(), hauteur + bande - 22);
  EXPECT_EQ(f->ClientHeight(), client);
  EXPECT_EQ(f->Titre()->Top(), -bande - 4);
  f->Free();
}

TEST_F(FormeArrondie, SkinnedDialogInAzur) {
  // The form keeps a pointer to this local skin, so it is freed before the skin goes out of scope.
  TQSbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  auto* f = TQSSkinFormArrondie::CreateSansRessource(nullptr, nullptr, &skin, "Options");
  EXPECT_EQ(f->Color(), TColor(0xFFF2E6));
  EXPECT_EQ(f->Arrondi()->CouleurBordure()->Couleur(true), TColor(0xD37320));
  EXPECT_EQ(f->GetText(), "Options");
  auto* bande = dynamic_cast<TQSSkinPanelTitreDlg*>(f->Titre());
  ASSERT_NE(bande, nullptr);
  EXPECT_EQ(bande->GetQSSkinData(), &skin);
  EXPECT_EQ(bande->Color(), skin.SkinJeuxCouleurs().Couleurs[5]);
  f->SetTitreActif(false);
  EXPECT_EQ(bande->Color(), skin.SkinJeuxCouleurs().Couleurs[3]);
  f->Free();
}

TEST_F(FormeArrondie, HelpButtonShowsThePageOfItsIdentifier) {
  std::vector<std::string> pages;
  AfficherAideHook = [&](const std::string& cle) {
    pages.push_back(cle);
    return 0;
  };
  TitreAideHook = [](const std::string&) { return std::string("Réglages"); };
  auto* f = NewForm<TQSCustomFormArrondie>(nullptr);
  int evenements = 0;
  f->OnBoutonAideTitreClick = [&](TObject*) { ++evenements; };
  f->SetAide(true);
  TQSFlatBoutonImage* aide = f->Titre()->BoutonAideControle();
  auto clic = [&] {
    aide->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 5));
    aide->Perform(WM_LBUTTONUP, 0, MakeLParam(5, 5));
  };
  // Without an identifier the click raises the event; with one it opens the page and the event is
  // left out.
  clic();
  EXPECT_EQ(evenements, 1);
  f->SetIdentifiantAide("Reglages");
  EXPECT_EQ(aide->Hint(), "Réglages");
  clic();
  EXPECT_EQ(evenements, 1);
  EXPECT_EQ(pages, std::vector<std::string>{"Reglages"});
  f->Free();
  // The first hook holds a reference to the local pages, so it must not outlive the case.
  AfficherAideHook = nullptr;
  TitreAideHook = nullptr;
}

TEST(ServicesApplication, HarmlessDefaultsAndTheSkinDataNumber) {
  EXPECT_EQ(DonneesSkin(1), nullptr);
  EXPECT_EQ(AfficherAide("Cle"), 0);
  EXPECT_EQ(TitreAide("Cle"), "");
  TQSbsSkinData a, b;
  std::vector<Integer> demandes;
  // The hook receives the number already reduced: 129 arrives as 1 and 130 as 2. A number it does
  // not know comes back null.
  DonneesSkinHook = [&](Integer n) -> TQSbsSkinData* {
    demandes.push_back(n);
    return n == 1 ? &a : n == 2 ? &b : nullptr;
  };
  EXPECT_EQ(DonneesSkin(1), &a);
  EXPECT_EQ(DonneesSkin(129), &a);  // modulo 128
  EXPECT_EQ(DonneesSkin(130), &b);
  EXPECT_EQ(DonneesSkin(5), nullptr);
  EXPECT_EQ(demandes, (std::vector<Integer>{1, 1, 2, 5}));
  a.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  TQSSkinFormArrondie* f = nullptr;
  CreerFicheSkinee(f, 1);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetQSSkinData(), &a);
  EXPECT_EQ(f->Color(), JeuCouleurs(JeuCouleursAzur).Couleurs[0]);
  f->Free();
  DonneesSkinHook = nullptr;

  // Help: an empty key or a failing page answers 0.
  int appels = 0;
  // AfficherAide swallows the hook's exception and answers 0, and an empty key returns before the
  // hook is called, so appels stays 0 for it.
  AfficherAideHook = [&](const std::string&) -> Integer {
    ++appels;
    throw std::runtime_error("page illisible");
  };
  EXPECT_EQ(AfficherAide(""), 0);
  EXPECT_EQ(appels, 0);
  EXPECT_EQ(AfficherAide("Cle"), 0);
  EXPECT_EQ(appels, 1);
  AfficherAideHook = nullptr;

  std::vector<std::string> messages;
  MontrerMessageHook = [&](const std::string& t, const std::string& m) { messages.push_back(t + "|" + m); };
  MontrerMessage("", "Fichier enregistré");
  EXPECT_EQ(messages, std::vector<std::string>{"|Fichier enregistré"});
  MontrerMessageHook = nullptr;
}

namespace {

// Opens SetComponentState, so a case can mark the form csInline; the inherited constructors let
// NewForm build it.
class TFicheEnLigne : public TQSCustomFormArrondie {
 public:
  using TQSCustomFormArrondie::TQSCustomFormArrondie;
  using TComponent::SetComponentState;
};

}  // namespace

TEST_F(FormeArrondie, GlobalLookUpFindsAnOpenFormByNameWithoutCase) {
  auto* f = NewForm<TFicheEnLigne>(nullptr);
  f->SetName("FicheOptions");
  // The form was never shown: being created and named is enough to be found.
  EXPECT_EQ(ChercherFicheGlobale("ficheoptions"), f);
  EXPECT_EQ(ChercherFicheGlobale("FicheAutre"), nullptr);
  // A csInline form is passed over by the look-up, even under the right name.
  f->SetComponentState(csInline, true);
  EXPECT_EQ(ChercherFicheGlobale("FicheOptions"), nullptr);
  f->Free();
  EXPECT_EQ(ChercherFicheGlobale("FicheOptions"), nullptr);
}
