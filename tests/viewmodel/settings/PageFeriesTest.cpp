// The public-holidays page's calendar rules: the month strip, the Monday
// that opens a shown month, the tab of a date, the ranges of a painted
// rectangle and the days a change of first date takes out of the year.
#include "viewmodel/settings/PageFeries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/SysUtils.h"

namespace pageferiestest {

TDateTime D(Word a, Word m, Word j) { return EncodeDate(a, m, j); }

TEST(PageFeries, MonthTabs) {
  // From September: 13 tabs, September twice.
  const std::vector<TMoisOnglet> septembre = OngletsMois(D(2026, 9, 7));
  ASSERT_EQ(septembre.size(), 13u);
  EXPECT_EQ(septembre.front(), (TMoisOnglet{2026, 9}));
  EXPECT_EQ(septembre[3], (TMoisOnglet{2026, 12}));
  EXPECT_EQ(septembre[4], (TMoisOnglet{2027, 1}));
  EXPECT_EQ(septembre.back(), (TMoisOnglet{2027, 9}));
  // From January: 12.
  const std::vector<TMoisOnglet> janvier = OngletsMois(D(2029, 1, 1));
  ASSERT_EQ(janvier.size(), 12u);
  EXPECT_EQ(janvier.back(), (TMoisOnglet{2029, 12}));
}

TEST(PageFeries, ShownMonthAndTabOfADate) {
  const TDateTime premiere = D(2026, 9, 7);
  // 1 September 2026 is a Tuesday: the grid opens on Monday 31 August.
  EXPECT_EQ(LundiDuMoisAffiche(premiere, 0), D(2026, 8, 31));
  // Tab 4 is January 2027, whose first day is a Friday.
  EXPECT_EQ(LundiDuMoisAffiche(premiere, 4), D(2026, 12, 28));
  // 1 February 2027 is a Monday.
  EXPECT_EQ(LundiDuMoisAffiche(premiere, 5), D(2027, 2, 1));
  EXPECT_EQ(DateCellule(D(2027, 2, 1), 3, 2), D(2027, 2, 18));
  struct Cas {
    TDateTime Date;
    Integer Onglet;
  };
  for (const Cas& c : {Cas{D(2025, 12, 1), 0}, Cas{D(2026, 8, 20), 0}, Cas{D(2026, 9, 30), 0},
                       Cas{D(2026, 11, 2), 2}, Cas{D(2027, 3, 1), 6}, Cas{D(2027, 9, 5), 12}, Cas{D(2028, 3, 1), 12}})
    EXPECT_EQ(OngletDeLaDate(premiere, c.Date, 13), c.Onglet) << FormatDateTime("yyyy-mm-dd", c.Date);
  EXPECT_TRUE(DansAnneePeinte(premiere, premiere));
  EXPECT_TRUE(DansAnneePeinte(premiere, premiere + 363));
  EXPECT_FALSE(DansAnneePeinte(premiere, premiere + 364));
  EXPECT_FALSE(DansAnneePeinte(premiere, premiere - 1));
}

// A rectangle over two weeks gives one range per week; the year's bounds
// clip them, and a row wholly outside gives none.
TEST(PageFeries, PaintedRectangleToRanges) {
  const TDateTime premiere = D(2026, 9, 7);
  const TDateTime lundi = D(2026, 8, 31);
  struct Cas {
    std::string Nom;
    TRectangleCellules R;
    std::vector<TPlageDates> Plages;
  };
  const std::vector<Cas> cas = {
      {"two weeks, Monday to Friday", {0, 1, 4, 2}, {{D(2026, 9, 7), D(2026, 9, 11)}, {D(2026, 9, 14), D(2026, 9, 18)}}},
      {"drawn backwards", {4, 2, 0, 1}, {{D(2026, 9, 7), D(2026, 9, 11)}, {D(2026, 9, 14), D(2026, 9, 18)}}},
      {"the week before the year clipped away", {2, 0, 6, 1}, {{D(2026, 9, 9), D(2026, 9, 13)}}},
      {"one day", {3, 3, 3, 3}, {{D(2026, 9, 24), D(2026, 9, 24)}}},
  };
  for (const Cas& c : cas) EXPECT_EQ(PlagesRectangle(lundi, c.R, premiere), c.Plages) << c.Nom;
  // The year's last day (first + 364) is the last one kept.
  const TDateTime fin = premiere + 364;  // Monday 6 September 2027
  EXPECT_EQ(PlagesRectangle(fin, {0, 0, 6, 0}, premiere), (std::vector<TPlageDates>{{fin, fin}}));
}

// A change of first date: the periods that leave the year, and the first
// and last day that leave it (the message names them).
TEST(PageFeries, LossOfAChangeOfFirstDate) {
  const TDateTime actuelle = D(2026, 9, 7);
  const TDateTime plusTard = actuelle + 7;
  struct Cas {
    TDateTime Debut, Fin, Nouvelle;
    bool Perdu;
  };
  for (const Cas& c : {Cas{actuelle, actuelle, plusTard, true}, Cas{actuelle + 3, actuelle + 9, plusTard, true},
                       Cas{plusTard, plusTard + 2, plusTard, false}, Cas{plusTard + 364, plusTard + 364, plusTard, false},
                       Cas{plusTard + 360, plusTard + 366, plusTard, true}, Cas{actuelle + 365, actuelle + 365, actuelle, true}})
    EXPECT_EQ(JourFeriePerdu(c.Debut, c.Fin, c.Nouvelle), c.Perdu);
  EXPECT_EQ(JoursQuittantLAnnee(actuelle, plusTard), (TPlageDates{actuelle, actuelle + 6}));
  EXPECT_EQ(JoursQuittantLAnnee(actuelle, actuelle - 7), (TPlageDates{actuelle + 358, actuelle + 364}));
}

}  // namespace pageferiestest
