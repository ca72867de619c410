// The page preview: page placement in both formats, grids per sheet, the
// footer kept whole when drawn narrow, the reading direction.
#include "ui/skin/dialogs/QSSkinImpressionPrevi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "QtTestSupport.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"

namespace {

// Each case leaves 3 pixels at both ends of the fitted dimension and centres the page along the
// other. For 250 x 300 the height is 300 - 6 = 294, the width 294 * 210 / 297 = 207.9, rounded to
// 208, and the left edge (250 - 208) / 2 = 21. In 200 x 300 those 208 would exceed the 194
// available, so the width decides and the height becomes 194 * 297 / 210 = 274.
TEST(QSSkinImpressionPrevi, PagePlacement) {
  const struct {
    Integer lc, hc, lp, hp;
    TFormat format;
    TRect attendu;
  } cas[] = {
      {250, 300, 210, 297, Portrait, TRect(21, 3, 21 + 208, 3 + 294)},  // fits by its height
      {200, 300, 210, 297, Portrait, TRect(3, 13, 3 + 194, 13 + 274)},  // too wide: fitted by its width
      {300, 250, 297, 210, Paysage, TRect(3, 21, 3 + 294, 21 + 208)},   // fits by its width
      {300, 150, 297, 210, Paysage, TRect(48, 3, 48 + 204, 3 + 144)},   // too high: fitted by its height
  };
  for (const auto& c : cas) {
    TPlacementPagePrevi p;
    ASSERT_TRUE(PlacerPagePrevi(c.lc, c.hc, c.lp, c.hp, c.format, p));
    EXPECT_EQ(p.Page, c.attendu) << c.lc << " x " << c.hc;
  }
  TPlacementPagePrevi p;
  // A page without width or height has no proportions to fit, so the placement is refused.
  EXPECT_FALSE(PlacerPagePrevi(250, 300, 0, 297, Portrait, p));
  EXPECT_FALSE(PlacerPagePrevi(250, 300, 210, 0, Portrait, p));
}

struct Previ : ::testing::Test {
  TForm fiche;
  TQSSkinImpressionPrevi* p = nullptr;
  void SetUp() override {
    fiche.SetBounds(0, 0, 400, 400);
    p = new TQSSkinImpressionPrevi(&fiche);
    p->SetParent(&fiche);
    // Same size as the first placement case, which is why GridsPerSheetAndZeroRefused expects that
    // same page rectangle.
    p->SetBounds(0, 0, 250, 300);
    TStringList jours, heures;
    for (const char* j : {"Lun", "Mar", "Mer", "Jeu", "Ven"}) jours.Add(j);
    // Nine labels, 8h to 16h, as 17 is excluded.
    for (Integer h = 8; h < 17; ++h) heures.Add(std::to_string(h) + "h");
    p->SetItems1(&jours);
    p->SetItems2(&heures);
  }
  // Shows the form, then paints the control into a bitmap of its own size that the caller owns.
  // EXPECT_TRUE is used because ASSERT_TRUE only compiles in functions returning void. The grid
  // count and last placement describe a painting, so tests read them after this call.
  std::unique_ptr<TBitmap> Peindre() {
    fiche.Show();
    auto b = qttest::WhiteBitmap(p->Width(), p->Height());
    EXPECT_TRUE(p->WSHandle()->PaintTo(*b));
    return b;
  }
};

TEST_F(Previ, GridsPerSheetAndZeroRefused) {
  p->SetNombreX(0);
  // Zero leaves one grid across; 2 across and 3 down then give 6.
  EXPECT_EQ(p->NombreX(), 1);
  p->SetNombreX(2);
  p->SetNombreY(3);
  Peindre();
  EXPECT_EQ(p->GrillesDessinees(), 6);
  EXPECT_EQ(p->DernierePlacement().Page, TRect(21, 3, 229, 297));
}

TEST_F(Previ, EmptyPageDrawsOnlyTheBackground) {
  auto avec = Peindre();
  // The page takes 208 * 294 = 61152 pixels, so 40000 leaves room for what is drawn on it.
  EXPECT_GT(qttest::CountColor(*avec, clWhite), 40000);  // the page
  p->SetLargeurPage(0);
  auto sans = Peindre();
  EXPECT_EQ(p->GrillesDessinees(), 0);
  EXPECT_LT(qttest::CountColor(*sans, clWhite), 1000);  // the bevel's light edges only
}

TEST_F(Previ, NarrowPreviewKeepsTheWholeFooter) {
  const std::string pied(200, 'W');
  p->SetPiedDePage(true);
  p->SetLibellePiedDePage(pied);
  p->SetBounds(0, 0, 60, 80);
  Peindre();
  // However little fits in 60 pixels, painting must not write a shortened text back to the
  // property.
  EXPECT_EQ(p->LibellePiedDePage(), pied);
}

TEST_F(Previ, ReadingDirectionReversesTheHorizontalLabels) {
  p->SetSensLectureInverse(true);
  // The repeated call must change nothing: a second reversal would put Lun first again.
  p->SetSensLectureInverse(true);
  EXPECT_EQ(p->Items1()->Strings(0), "Ven");
  EXPECT_EQ(p->Items2()->Strings(0), "8h");
  p->SetSensLectureInverse(false);
  EXPECT_EQ(p->Items1()->Strings(0), "Lun");
  // With Ordonnee the hours become the horizontal labels, so they are the ones reversed and the
  // last, 16h, comes first.
  p->SetOrientation(Ordonnee);
  p->SetSensLectureInverse(true);
  EXPECT_EQ(p->Items2()->Strings(0), "16h");
}

TEST_F(Previ, SampleCoursesTakeTheirColours) {
  p->SetCouleurCoursTemoin(PreviCouleurFondMatiere);
  auto b = Peindre();
  EXPECT_GT(qttest::CountColor(*b, clBlue), 0);
  EXPECT_GT(qttest::CountColor(*b, clGreen), 0);
  p->SetCouleurCoursTemoin(PreviCouleurSans);
  b = Peindre();
  EXPECT_EQ(qttest::CountColor(*b, clGreen), 0);
}

// Each way of drawing the sample grid, as its reference picture beside this
// file (written again, from the code as it stands, with
// QUILLON_ECRIRE_ATTENDUS=1): the legends on each side, the hours by
// sequence or in the courses, the separations and outlines, the days down,
// a planning and its grids side by side.
TEST_F(Previ, EachWayOfDrawingTheGrid) {
  struct Cas {
    const char* nom;
    std::function<void(TQSSkinImpressionPrevi*)> preparer;
  };
  const Cas cas[] = {
      {"defaut", [](TQSSkinImpressionPrevi*) {}},
      {"legendes",
       [](TQSSkinImpressionPrevi* q) {
         q->SetLegendeHaut(true);
         q->SetLegendeBas(true);
         q->SetLegendeGauche(true);
         q->SetLegendeDroite(true);
         q->SetAfficheContourJours(true);
         q->SetAfficheContourHoraires(true);
         q->SetAfficheQuadrillage(true);
         q->SetCommentaireTitre("6A");
       }},
      {"separations",
       [](TQSSkinImpressionPrevi* q) {
         q->SetLegendeGauche(true);
         q->SetAfficheDemiPension(true);
         q->SetAfficheRecreationMatin(true);
         q->SetAfficheRecreationSoir(true);
         q->SetCouleurDemiPension(clRed);
         q->SetHorairesAffiches(PreviHorairesParSequence);
         q->SetCouleurCoursTemoin(PreviCouleurTexteMatiere);
       }},
      {"jours_en_lignes",
       [](TQSSkinImpressionPrevi* q) {
         q->SetOrientation(Ordonnee);
         q->SetLegendeHaut(true);
         q->SetLegendeGauche(true);
         q->SetAfficheDemiPension(true);
         q->SetAfficheRecreationSoir(true);
         q->SetHorairesAffiches(PreviHorairesDansCours);
         q->SetCouleurCoursTemoin(PreviCouleurFondUni);
         q->SetCouleurFondUni(TColor(0x80FFFF));
       }},
      {"planning_accole",
       [](TQSSkinImpressionPrevi* q) {
         q->SetTypeDessin(Planning);
         q->SetAvecGrillesAccolees(true);
         q->SetLegendeBas(true);
         q->SetLegendeDroite(true);
         q->SetAfficheDemiPension(true);
         q->SetCouleurCoursTemoin(PreviCouleurFondSite);
       }},
      {"deux_par_deux",
       [](TQSSkinImpressionPrevi* q) {
         q->SetNombreX(2);
         q->SetNombreY(2);
         q->SetLegendeHaut(true);
         q->SetLegendeGauche(true);
         q->SetPiedDePage(true);
         q->SetLibellePiedDePage("Pied");
       }},
  };
  const std::string f = __FILE__;
  for (const Cas& c : cas) {
    // Frees the previous control, at first the fixture's own, and runs SetUp again so that each
    // case starts from the same state with a new p on the same form.
    p->Free();
    SetUp();
    c.preparer(p);
    auto b = Peindre();
    const std::string png = f.substr(0, f.rfind('/')) + "/data/previ_" + c.nom + ".png";
    // Writing precedes comparing, so such a run measures the control against the picture just
    // saved.
    if (std::getenv("QUILLON_ECRIRE_ATTENDUS")) {
      std::filesystem::create_directories(std::filesystem::path(png).parent_path());
      TPngImage image;
      image.Assign(b.get());
      image.SaveToFile(png);
    }
    EXPECT_EQ(qttest::DifferingPixels(*b, png), 0) << c.nom;
  }
}

}  // namespace
