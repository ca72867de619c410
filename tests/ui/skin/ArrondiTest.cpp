#include "ui/skin/Arrondi.h"

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/Forms.h"

namespace {

TCoinsArrondis Tous() { return CoinsDeOctet(15); }

template <typename T>
T* Ajouter(TWinControl* parent, Integer l, Integer t, Integer w, Integer h) {
  auto* c = new T(parent);
  c->SetParent(parent);
  c->SetBounds(l, t, w, h);
  return c;
}

}  // namespace

TEST(Arrondi, RegionsOfRoundedRectangles) {
  // 10 x 40 with radius 8: narrower than 2 x 8, so the radius becomes 10
  // and the ellipse 21 x 21: the short sides are wholly round.
  EXPECT_EQ(TQSCustomArrondi::RegionArrondie({0, 0, 10, 40}, 8, Tous()),
            TRegionData::FromRoundRect({0, 0, 11, 41}, 21, 21));
  TRegionData r = TQSCustomArrondi::RegionArrondie({0, 0, 10, 40}, 8, Tous());
  EXPECT_FALSE(r.Contains(0, 0));
  EXPECT_FALSE(r.Contains(0, 3));
  EXPECT_TRUE(r.Contains(5, 0));
  EXPECT_TRUE(r.Contains(0, 20));
  EXPECT_EQ(r.Bounds(), TRect(0, 0, 10, 40));
  // The default corners (14): the top left stays square.
  struct Cas {
    Integer x, y;
    bool dedans;
  } cas[] = {{0, 0, true}, {99, 0, false}, {0, 29, false}, {99, 29, false}, {50, 0, true}, {0, 15, true},
             {99, 15, true}, {50, 29, true}, {100, 15, false}};
  TRegionData d = TQSCustomArrondi::RegionArrondie({0, 0, 100, 30}, 8, CoinsParDefaut());
  for (const Cas& c : cas) EXPECT_EQ(d.Contains(c.x, c.y), c.dedans) << c.x << "," << c.y;
  EXPECT_EQ(OctetDeCoins(CoinsParDefaut()), 14);
  EXPECT_TRUE(CoinsParDefaut().Contains(akBasGauche));
  EXPECT_FALSE(CoinsParDefaut().Contains(akHautGauche));
}

TEST(Arrondi, RadiusAndCornersFollowTheParent) {
  TForm fiche;
  auto* exterieur = Ajouter<TQSPanelArrondi>(&fiche, 0, 0, 200, 100);
  auto* interieur = Ajouter<TQSPanelArrondi>(exterieur, 10, 10, 100, 50);
  auto* plat = Ajouter<TPanel>(exterieur, 120, 10, 60, 60);
  auto* cache = Ajouter<TQSPanelArrondi>(plat, 0, 0, 20, 20);  // behind a plain panel
  exterieur->SetRayonCourbure(12);
  EXPECT_FALSE(exterieur->GetParentRayonCourbure());  // set by hand
  EXPECT_EQ(interieur->GetRayonCourbure(), 12);       // followed
  EXPECT_EQ(cache->GetRayonCourbure(), 12);
  interieur->SetRayonCourbure(5);
  EXPECT_FALSE(interieur->GetParentRayonCourbure());
  exterieur->SetRayonCourbure(14);
  EXPECT_EQ(interieur->GetRayonCourbure(), 5);  // no longer follows
  interieur->SetParentRayonCourbure(true);
  EXPECT_EQ(interieur->GetRayonCourbure(), 14);  // takes it again
  // Corners follow the same way.
  exterieur->SetCoinsArrondis(CoinsDeOctet(8));
  EXPECT_EQ(OctetDeCoins(cache->GetCoinsArrondis()), 8);
  EXPECT_EQ(OctetDeCoins(interieur->GetCoinsArrondis()), 8);
  interieur->SetCoinsArrondis(Tous());
  EXPECT_FALSE(interieur->GetParentCoinsArrondis());
  exterieur->SetCoinsArrondis(CoinsDeOctet(9));
  EXPECT_EQ(OctetDeCoins(interieur->GetCoinsArrondis()), 15);
  // A newcomer still has its own corners; setting those its parent has keeps it following.
  auto* nouveau = Ajouter<TQSPanelArrondi>(exterieur, 0, 60, 20, 20);
  EXPECT_EQ(OctetDeCoins(nouveau->GetCoinsArrondis()), 14);
  nouveau->SetCoinsArrondis(CoinsDeOctet(9));
  EXPECT_TRUE(nouveau->GetParentCoinsArrondis());
  nouveau->SetCoinsArrondis(CoinsDeOctet(1));
  EXPECT_FALSE(nouveau->GetParentCoinsArrondis());
}

TEST(Arrondi, TheBorderFollowsTheEnabledState) {
  TForm* f = NewForm<TForm>();
  f->SetBounds(0, 0, 300, 200);
  auto* p = Ajouter<TQSPanelArrondi>(f, 10, 10, 100, 40);
  f->Show();
  p->SetBordure(true);
  p->SetLargeurBordure(2);
  p->GetCouleurBordure()->SetCouleurActive(clRed);
  p->GetCouleurBordure()->SetCouleurInactive(clBlue);
  auto b = qttest::WhiteBitmap(100, 40);
  HRGN aucune = nullptr;
  p->Dessiner(true, b->Canvas(), p->ClientRect(), aucune);
  // The window took the region: its square top-left corner and a round bottom-right one.
  const TRegionData* r = RegionDataOf(p->WSHandle()->WindowRegion());
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->Contains(0, 0));
  EXPECT_FALSE(r->Contains(99, 39));
  EXPECT_EQ(b->Canvas()->Pixel(50, 0), clRed);
  EXPECT_EQ(b->Canvas()->Pixel(50, 1), clRed);
  EXPECT_EQ(b->Canvas()->Pixel(50, 2), clWhite);  // two pixels wide
  p->SetEnabled(false);
  p->Dessiner(true, b->Canvas(), p->ClientRect(), aucune);
  EXPECT_EQ(b->Canvas()->Pixel(50, 0), clBlue);
  EXPECT_FALSE(p->GetARecalculer());
  p->SetBounds(10, 10, 120, 40);  // a new size marks the region
  EXPECT_TRUE(p->GetARecalculer());
  f->Free();
}
