// The year calendar on a list report's page band: which months take which
// places, the titles of a year starting in September, the week numbers
// before the base's first date, and the weekday backgrounds in colour and
// in black and white; pages rendered to PNG.
#include "print/framework/DessinCalendrier.h"

#include <gtest/gtest.h>

#include "OutilsPDF.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Metafile.h"
#include "platform/qt/WinApi.h"
#include "print/framework/EtatListe.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace dessincalendrier_test {

// Day cells hold the day of the month.
class Calendrier : public TDessinCalendrier {
 public:
  using TDessinCalendrier::TDessinCalendrier;
  void DessinerJour(const TRect& r, Integer jour, TDateTime) override {
    Bande->EcrireCellule(Canvas, r, std::to_string(jour), DT_CENTER | DT_VCENTER, 0x0F, clWhite, {}, clBlack, false);
    ++Jours;
  }
  Integer Jours = 0;
};

// A base year starting on `premier`, an A4 landscape page at 150 dpi.
struct Page {
  testsupport::HookGuard Textes{TexteDeCleHook, [](const std::string& cle, Integer) {
                                  // Day names as two letters ("SupConstDimanche": "di").
                                  if (cle.rfind("SupConst", 0) == 0 && cle.size() > 10)
                                    return std::string(1, char(cle[8] + 32)) + cle[9];
                                  return cle;
                                }};
  TEtatListe Etat;
  TQRVCLBande Bande{&Etat, nullptr};
  TMetafile Fichier;
  explicit Page(TDateTime premier) {
    NouveauxParametresBase(premier);
    ParametresBase()->ModifierPremiereDate(premier);
    Fichier.SetResolution(150, 150);
    Fichier.SetSize(1754, 1240);
  }
  // Draws the months and answers the texts drawn, in order.
  std::vector<TMetafileOp> Dessiner(Word mois, bool semaines, bool couleur, Integer* jours = nullptr) {
    Etat.Couleur = couleur;
    {
      TMetafileCanvas c(&Fichier);
      c.Font()->SetName("Arial");
      c.Font()->SetSize(7);
      Calendrier cal(&Bande, &c, mois, false);
      cal.Dessiner({20, 20, 1734, 1220}, semaines, false);
      if (jours) *jours = cal.Jours;
    }
    return Fichier.Operations();
  }
};

std::vector<std::pair<std::string, Integer>> Titres(const std::vector<TMetafileOp>& ops) {
  std::vector<std::pair<std::string, Integer>> t;
  for (const TMetafileOp& o : ops)
    if (o.Genre == TMetafileOp::Texte && o.FontStyle.Contains(fsBold) && o.Text.size() > 2)
      t.emplace_back(o.Text, o.Points[0].X + o.TextWidth / 2);  // centred: the middle
  return t;
}

}  // namespace dessincalendrier_test

TEST(DessinCalendrier, MonthPlacesAndTitles) {
  dessincalendrier_test::Page p(EncodeDate(2025, 9, 1));
  // Months 3 and 5: the first place, an empty one, the third.
  const auto titres = dessincalendrier_test::Titres(p.Dessiner((1 << 3) | (1 << 5), false, true));
  ASSERT_EQ(titres.size(), 2u);
  EXPECT_EQ(titres[0].first, "Novembre");
  EXPECT_EQ(titres[1].first, "Janvier");
  const Integer colonne = (1734 - 20) / 4;
  EXPECT_NEAR(titres[1].second - titres[0].second, 2 * colonne, 2);

  // A year starting in September: September to August, in rows of four.
  p.Fichier.Clear();
  Integer jours = 0;
  const auto annee = dessincalendrier_test::Titres(p.Dessiner(0x1FFE, false, true, &jours));
  ASSERT_EQ(annee.size(), 12u);
  EXPECT_EQ(annee.front().first, "Septembre");
  EXPECT_EQ(annee[4].first, "Janvier");
  EXPECT_EQ(annee.back().first, "Ao\xFBt");
  EXPECT_NEAR(annee[4].second, annee[0].second, 2);
  EXPECT_EQ(jours, 365);  // every day of September 2025 to August 2026 once
}

TEST(DessinCalendrier, WeekNumbersBeforeTheFirstDateAreHidden) {
  // The base starts on Monday 8 September: the column of 1 September has no number.
  dessincalendrier_test::Page p(EncodeDate(2025, 9, 8));
  const auto ops = p.Dessiner(1 << 1, true, true);
  // The row of week numbers: the first plain text's row.
  std::vector<std::string> numeros;
  Integer y = -1;
  for (const TMetafileOp& o : ops) {
    if (o.Genre != TMetafileOp::Texte || o.FontStyle.Contains(fsBold)) continue;
    if (y < 0) {
      y = o.Points[0].Y;  // the row's title, cut
      continue;
    }
    if (o.Points[0].Y == y) numeros.push_back(o.Text);
  }
  // Weeks 1 to 5 (8 September to 6 October); nothing for 1 September.
  EXPECT_EQ(numeros, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  TRect r;
  TDessinCalendrier::CelluleGrille({0, 0, 71, 71}, 7, 7, r);
  EXPECT_EQ(r, TRect(60, 60, 70, 70));
}

TEST(DessinCalendrier, WeekdayBackgrounds) {
  for (bool couleur : {true, false}) {
    dessincalendrier_test::Page p(EncodeDate(2025, 9, 1));
    const auto ops = p.Dessiner(1 << 1, false, couleur);
    // The fill drawn just before the Sunday's name (a non-working day) and
    // before Monday's (a working day).
    TColor dimanche = clNone, lundi = clNone, dernier = clNone;
    for (const TMetafileOp& o : ops) {
      if (o.Genre == TMetafileOp::Rectangle && o.Fill) dernier = o.BrushColor;
      if (o.Genre == TMetafileOp::Texte && o.Text == "Di") dimanche = dernier;
      if (o.Genre == TMetafileOp::Texte && o.Text == "Lu") lundi = dernier;
    }
    EXPECT_EQ(dimanche, couleur ? ColorToRGB(clBtnFace) : TColor(clSilver)) << couleur;
    EXPECT_EQ(lundi, TColor(clWhite)) << couleur;
  }
}

TEST(DessinCalendrier, PagesRenderedToPng) {
  testsupport::TempDir dir;
  dessincalendrier_test::Page p(EncodeDate(2025, 9, 1));
  p.Dessiner(0x1FFE, true, true);
  TBitmap b;
  b.SetPixelFormat(pf32bit);
  b.SetSize(p.Fichier.Width(), p.Fichier.Height());
  b.Canvas()->Brush()->SetColor(clWhite);
  b.Canvas()->FillRect({0, 0, b.Width(), b.Height()});
  p.Fichier.Draw(b.Canvas(), 0, 0);
  TPngImage png;
  png.Assign(&b);
  png.SaveToFile(dir.File("calendrier.png"));
  if (!outilspdf::Present("pngcheck")) GTEST_SKIP() << "pngcheck is not installed";
  EXPECT_EQ(outilspdf::Lancer("pngcheck '" + dir.File("calendrier.png") + "'").Code, 0);
}
