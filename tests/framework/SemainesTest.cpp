/*
 * Checks sets of school-year weeks kept as bits in seven bytes, where weeks 1 to 52 count and the
 * other positions (0 and 53 to 55) can be stored but are mostly ignored. Small helpers build a
 * domain from numbers or text and show its bytes. The tests then cover counting, runs, widening,
 * frequency, dates, months, parsing, printing and French labels. Wherever dates matter, a start
 * date is passed in that fixes week 1, and many expected values follow from counting seven days
 * per week from it.
 */
#include "framework/Semaines.h"

#include <gtest/gtest.h>

#include "platform/SysUtils.h"

namespace {

using D7 = TypeDomaineHebdomadaire;

// Week n starts 7 * (n - 1) days after this date; week 5, for example, starts 28 days later, on 1
// October.
const TDateTime kDebut = EncodeDate(2007, 9, 3);  // a Monday

D7 Semaines(std::initializer_list<Integer> semaines) {
  D7 d;
  for (Integer s : semaines) d.Inclure(s);
  return d;
}

// Starts from an empty domain and drops any answer of the parser, so a refused text shows up as an
// empty set.
D7 Texte(const std::string& t) {
  D7 d;
  TMethodesDomaine::TexteEnDomaine(t, d);
  return d;
}

std::string Octets(const D7& d) {
  std::string r;
  // Room for two hexadecimal digits, a space and the final null.
  char buf[4];
  for (Byte o : d.Octets) {
    std::snprintf(buf, sizeof buf, "%02X ", o);
    r += buf;
  }
  // Removes the space after the last byte; the string is not empty, as the domain has seven bytes.
  r.pop_back();
  return r;
}

}  // namespace

TEST(Semaines, StoredLayout) {
  // Week s is bit s mod 8 of byte s div 8: week 1 is bit 1 of byte 0 (02), and week 52 is bit 4 of
  // byte 6 (10), since 52 = 6 * 8 + 4.
  EXPECT_EQ(Octets(Semaines({1})), "02 00 00 00 00 00 00");
  EXPECT_EQ(Octets(Semaines({52})), "00 00 00 00 00 00 10");
  EXPECT_EQ(Octets(D7::Intervalle(1, 52)), "FE FF FF FF FF FF 1F");
  // The first stored byte becomes the lowest one of the integer, so FE ends the number and 1F
  // heads it.
  EXPECT_EQ(TMethodesDomaine::DomaineEnInt64(D7::Intervalle(1, 52)), 0x001FFFFFFFFFFFFELL);
  EXPECT_EQ(TMethodesDomaine::Int64EnDomaine(0x001FFFFFFFFFFFFELL), D7::Intervalle(1, 52));
  EXPECT_EQ(TMethodesDomaine::Int64EnDomaine(-1), D7::Intervalle(0, 55));  // the eighth byte is dropped
}

TEST(Semaines, BitsOutsideTheWeeks) {
  // Week 53 has a bit of its own, so the domain is not empty, yet it is not counted as a week.
  D7 d = Semaines({53});
  EXPECT_FALSE(d.EstVide());
  EXPECT_EQ(TMethodesDomaine::NombreSemaines(d), 0);
  EXPECT_FALSE(TMethodesDomaine::EstContinu(d));
  // Weeks 3 and 4 follow each other, but the bit at position 0 is enough to deny continuity.
  EXPECT_FALSE(TMethodesDomaine::EstContinu(Semaines({3, 4, 0})));
  EXPECT_TRUE(TMethodesDomaine::EstContinu(Semaines({3, 4})));
  // One character per week from 1 to 52: three, then 48 zeros, then week 52. Week 53 gets none.
  EXPECT_EQ(TMethodesDomaine::DomaineEnTexteBinaire(Semaines({1, 3, 52, 53})),
            "101" + std::string(48, '0') + "1");
}

TEST(Semaines, CountsAndRanks) {
  D7 d = Semaines({2, 3, 7, 52});
  EXPECT_EQ(TMethodesDomaine::PremiereSemaine(d), 2);
  EXPECT_EQ(TMethodesDomaine::DerniereSemaine(d), 52);
  EXPECT_EQ(TMethodesDomaine::NombreSemaines(d), 4);
  // Ranks start at 1; a rank of 0 or beyond the last week gives 0, which is no week.
  EXPECT_EQ(TMethodesDomaine::NiemeSemaine(d, 3), 7);
  EXPECT_EQ(TMethodesDomaine::NiemeSemaine(d, 5), 0);
  EXPECT_EQ(TMethodesDomaine::NiemeSemaine(d, 0), 0);
  EXPECT_EQ(TMethodesDomaine::RangSemaine(7, d), 3);   // third week of d
  EXPECT_EQ(TMethodesDomaine::RangSemaine(5, d), 3);   // third week outside d (1, 4, 5)
  EXPECT_EQ(TMethodesDomaine::RangSemaine(0, d), 0);
  // Of the numbers 1 to 60, four are in the domain, so 60 is the 56th one outside it.
  EXPECT_EQ(TMethodesDomaine::RangSemaine(60, d), 60 - 4);  // above 55: absent
  EXPECT_EQ(TMethodesDomaine::PremieresSemaines(d, 2), Semaines({2, 3}));
  // Asking for more weeks than there are gives the whole domain.
  EXPECT_EQ(TMethodesDomaine::PremieresSemaines(d, 9), d);
  EXPECT_EQ(TMethodesDomaine::PremieresSemaines(d, 0), D7());
  EXPECT_EQ(TMethodesDomaine::PremiereSemaine(D7()), 0);
}

TEST(Semaines, RunsAndWidening) {
  Integer premiere, derniere;
  bool continu;
  // Reports the first run only, 4 to 6; week 9 lies beyond it, so the domain is not continuous.
  TMethodesDomaine::AnalyserContinuite(Semaines({4, 5, 6, 9}), premiere, derniere, continu);
  EXPECT_EQ(premiere, 4);
  EXPECT_EQ(derniere, 6);
  EXPECT_FALSE(continu);
  TMethodesDomaine::AnalyserContinuite(D7(), premiere, derniere, continu);
  EXPECT_EQ(premiere + derniere, 0);
  EXPECT_FALSE(continu);

  D7 r;
  // Adds one week before and one after each week: 5 becomes 4 to 6, and 9 becomes 8 to 10.
  EXPECT_TRUE(TMethodesDomaine::Elargir(1, 1, r, Semaines({5, 9})));
  EXPECT_EQ(r, Semaines({4, 5, 6, 8, 9, 10}));
  // The full year can gain no week, and the answer is false.
  EXPECT_FALSE(TMethodesDomaine::Elargir(1, 1, r, D7::Intervalle(1, 52)));
  // Three weeks before 2 would reach -1; what falls below week 1 is cut off. The next case cuts at
  // 52 in the same way.
  EXPECT_TRUE(TMethodesDomaine::Elargir(3, 0, r, Semaines({2, 51})));
  EXPECT_EQ(r, Semaines({1, 2, 48, 49, 50, 51}));
  EXPECT_TRUE(TMethodesDomaine::Elargir(0, 5, r, Semaines({50})));
  EXPECT_EQ(r, D7::Intervalle(50, 52));

  D7 d = D7::Intervalle(1, 55);
  TMethodesDomaine::RetirerSemaines(50, 60, d);
  EXPECT_EQ(d, D7::Intervalle(1, 49));
  // A range whose end precedes its start removes nothing.
  TMethodesDomaine::RetirerSemaines(5, 4, d);
  EXPECT_EQ(d, D7::Intervalle(1, 49));
}

TEST(Semaines, Frequency) {
  // Keep the first week of every cycle of 3 weeks.
  D7 d = D7::Intervalle(2, 10);
  // Cycles start at the domain's own first week: 2-4, 5-7 and 8-10, so 2, 5 and 8 stay.
  TMethodesDomaine::AppliquerFrequence(false, false, 3, 2, d);
  EXPECT_EQ(d, Semaines({2, 5, 8}));
  // Set the first week of every cycle of 4 between weeks 1 and 9.
  d = Semaines({1, 9});
  // Here weeks are added: the cycles 1-4, 5-8 and 9 bring in week 5, which was not in the domain.
  TMethodesDomaine::AppliquerFrequence(true, true, 4, 2, d);
  EXPECT_EQ(d, Semaines({1, 5, 9}));
  d = D7();
  // An empty domain has no first week to start the cycles from and stays empty.
  TMethodesDomaine::AppliquerFrequence(true, true, 4, 2, d);
  EXPECT_EQ(d, D7());
}

TEST(Semaines, DomaineJusquALaDate) {
  D7 d;
  TDateTime jour = kDebut + 7 * 4 + 2;  // week 5
  // The first flag asks for the weeks from the start rather than the date's week alone; the
  // second, in this form, includes the date's own week. The result replaces what `d` held.
  TMethodesDomaine::DomaineJusquALaDate(true, true, jour, kDebut, d);
  EXPECT_EQ(d, D7::Intervalle(1, 5));
  TMethodesDomaine::DomaineJusquALaDate(true, false, jour, kDebut, d);
  EXPECT_EQ(d, D7::Intervalle(1, 4));
  TMethodesDomaine::DomaineJusquALaDate(false, false, jour, kDebut, d);
  EXPECT_EQ(d, Semaines({5}));
  TMethodesDomaine::DomaineJusquALaDate(true, true, kDebut - 1, kDebut, d);
  EXPECT_EQ(d, D7());
  // Day 400 falls in week 58: counting from the start stops at 52, while the date's week alone,
  // asked for next, gives nothing.
  TMethodesDomaine::DomaineJusquALaDate(true, true, kDebut + 400, kDebut, d);
  EXPECT_EQ(d, D7::Intervalle(1, 52));
  TMethodesDomaine::DomaineJusquALaDate(false, true, kDebut + 400, kDebut, d);
  EXPECT_EQ(d, D7());
}

TEST(Semaines, ComparisonByHighestDifferingWeek) {
  // The sign follows the holder of the highest differing week: week 40 is in the second domain, so
  // 1; in the first, -1. Superieur nevertheless answers true when the first holds it.
  EXPECT_EQ(TMethodesDomaine::Comparer(Semaines({3}), Semaines({40})), 1);
  EXPECT_EQ(TMethodesDomaine::Comparer(Semaines({40}), Semaines({3})), -1);
  // Week 53 plays no part in the comparison, so the two are equal.
  EXPECT_EQ(TMethodesDomaine::Comparer(Semaines({3, 53}), Semaines({3})), 0);
  EXPECT_TRUE(TMethodesDomaine::Superieur(Semaines({40}), Semaines({3})));
}

TEST(Semaines, MonthRanks) {
  // A week counts in the month of its Monday: weeks 5 (1 Oct), 18 (31 Dec)
  // and 52 (25 Aug 2008) touch ranks 2, 4 and 12.
  TypeEnsembleMois m = TMethodesDomaine::MoisDuDomaine(Semaines({5, 18, 52}), kDebut);
  // Month rank n is bit n - 1 of the mask; ranks count from the month in which the year starts.
  EXPECT_EQ(TMethodesDomaine::MoisEnMasque(m), (1 << 1) | (1 << 3) | (1 << 11));
  EXPECT_EQ(TMethodesDomaine::PremierMois(m), 2);
  EXPECT_EQ(TMethodesDomaine::DernierMois(m), 12);
  EXPECT_EQ(TMethodesDomaine::NombreMois(m), 3);
  EXPECT_EQ(TMethodesDomaine::MasqueEnMois(TMethodesDomaine::MoisEnMasque(m)), m);
  EXPECT_EQ(TMethodesDomaine::NombreMois(TypeEnsembleMois()), 0);
  // A base starting on 1 September: week 52 starts on 24 August, still rank 12;
  // one starting on 29 August has week 52 in the next August, rank 13.
  TypeEnsembleMois fin = TMethodesDomaine::MoisDuDomaine(Semaines({52}), EncodeDate(2011, 8, 29));
  // Week 52 starts 357 days after 29 August 2011, on 20 August 2012: twelve months after the month
  // of rank 1, so ranks can pass 12.
  EXPECT_EQ(TMethodesDomaine::PremierMois(fin), 13);

  // October is weeks 5..9 by the plain rule and 5..8 by the four-day rule.
  TypeEnsembleMois octobre = TypeEnsembleMois().Inclure(2);
  // Week 9 starts on Monday 29 October and has only three days in that month, which is why the
  // four-day rule leaves it out.
  EXPECT_EQ(TMethodesDomaine::DomaineDesMois(octobre, kDebut), D7::Intervalle(5, 9));
  EXPECT_EQ(TMethodesDomaine::MoisCouverts(D7::Intervalle(5, 8), true, kDebut), octobre);
  // A month is covered only when all its weeks are present; by the plain rule, week 9 is missing
  // here.
  EXPECT_EQ(TMethodesDomaine::MoisCouverts(D7::Intervalle(5, 8), false, kDebut), TypeEnsembleMois());
  EXPECT_EQ(TMethodesDomaine::MoisCouverts(D7::Intervalle(5, 9), false, kDebut), octobre);
  EXPECT_EQ(TMethodesDomaine::MoisCouverts(D7(), true, kDebut), TypeEnsembleMois());
}

TEST(Semaines, TextForms) {
  // A row holds a text, the weeks it must give and how these print back. The two texts differ when
  // the input is out of order, refused, or holds positions outside 1 to 52.
  struct Case {
    const char* texte;
    std::initializer_list<Integer> semaines;
    const char* imprime;
  } cases[] = {
      {"[1..3,5]", {1, 2, 3, 5}, "[1..3,5]"},
      {"[1..5,7]", {1, 2, 3, 4, 5, 7}, "[1..5,7]"},
      {" [ 10 .. 12 , 1 ] ", {1, 10, 11, 12}, "[1,10..12]"},
      {"[]", {}, "[]"},
      {"[52]", {52}, "[52]"},
      {"[50..55]", {50, 51, 52, 53, 54, 55}, "[50..52]"},  // 53..55 kept, not printed
      {"[1..3,5", {}, "[]"},          // no closing bracket
      {"1,2", {}, "[]"},              // no brackets
      {"[1]2]", {}, "[]"},            // the first "]" is not the last character
      {"[1,x]", {}, "[]"},            // not a number
      {"[1,,2]", {}, "[]"},
      {"[300]", {}, "[]"},            // refused, not wrapped to week 44
      {"[1,256]", {}, "[]"},          // beyond a byte: the whole text is refused
      {"[40..300]", {}, "[]"},
      {"[1,56]", {1}, "[1]"},         // a single week above 55 is ignored
      {"[3,255,4]", {3, 4}, "[3..4]"},
      {"[50..60]", {50, 51, 52, 53, 54, 55}, "[50..52]"},  // a range is clipped at 55
      {"[56..255,2]", {2}, "[2]"},    // wholly above 55: nothing
      {"[60..50]", {}, "[]"},         // a range upside down gives nothing
      {"[-1]", {}, "[]"},
      {"[0,4]", {0, 4}, "[4]"},       // week 0 is kept as position 0
  };
  for (const Case& c : cases) {
    D7 d = Texte(c.texte);
    EXPECT_EQ(d, Semaines(c.semaines)) << c.texte;
    EXPECT_EQ(TMethodesDomaine::EnsembleEnTexte(d, 52), c.imprime) << c.texte;
  }
  // Two or more weeks in a row print as a range, a lone week by its number.
  EXPECT_EQ(TMethodesDomaine::EnsembleEnTexte(Semaines({1, 2, 3, 5, 10, 11, 12}), 52), "[1..3,5,10..12]");
  EXPECT_EQ(TMethodesDomaine::EnsembleEnTexte(D7::Intervalle(1, 52), 52), "[1..52]");
  EXPECT_EQ(TMethodesDomaine::EnsembleEnTexte(TSet<Byte>{1, 2, 200}, 255), "[1..2,200]");
  // Every domain of weeks 1..52 prints and parses back to itself.
  for (Integer graine = 1; graine < 200; ++graine) {
    D7 d;
    // A repeatable choice of weeks: the modulus runs from 2 to 6 with `graine`, taking from one
    // week in two to one in six.
    for (Integer s = 1; s <= 52; ++s)
      if ((s * 7919 + graine * 104729) % (graine % 5 + 2) == 0) d.Inclure(s);
    EXPECT_EQ(Texte(TMethodesDomaine::EnsembleEnTexte(d, 52)), d) << graine;
  }
}

TEST(Semaines, CalendarWeekTexts) {
  // With the calendar flag, ISO week 36 (the week of 3 September 2007) is week 1.
  D7 d;
  TMethodesDomaine::TexteCalendaireEnDomaine("[36..37,35,1]", true, d, kDebut);
  // ISO week 35 comes before the start, so it is taken in the following summer as week 52; ISO
  // week 1 starts on 31 December, which is week 18.
  EXPECT_EQ(d, Semaines({1, 2, 52, 18}));
  TMethodesDomaine::TexteCalendaireEnDomaine("[36]", false, d, kDebut);
  EXPECT_EQ(d, Semaines({36}));
}

TEST(Semaines, DateLabels) {
  // Week 5 is 1-7 October 2007, week 7 is 15-21 October, week 18 starts 31 December.
  struct Case {
    std::initializer_list<Integer> semaines;
    // Days added to the Monday of the first week and to that of the last one: 0 and 4 run from
    // Monday to Friday.
    Integer decalage1, decalage2;
    const char* style;
    const char* attendu;
  } periodes[] = {
      {{5}, 0, 0, "dd mm yy", "01/10/07"},
      {{5}, 0, 4, "duau d mmmm", "du 1 au 5 octobre"},
      {{5, 6, 7}, 0, 4, "duau d mmmm yyyy", "du 1 au 19 octobre 2007"},
      {{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 0, 4, "duau d mmmm yyyy", "du 1 octobre 2007 au 4 janvier 2008"},
      {{5, 6, 7, 8, 9}, 0, 4, "DuAu d mmmm fyy", "du 1 octobre au 2 novembre"},
      {{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 0, 4, "duau d mmmm fyy", "du 1 octobre 07 au 4 janvier 08"},
      {{5}, 2, 2, "duau jjjj d mmmm", "le mercredi 3 octobre"},
      {{5, 6}, 0, 4, "entrele dd mm", "entre le 01/10 et le 12/10"},
      {{5}, 1, 1, "entrele dd mm", "le 02/10"},
      {{5, 6}, 0, 4, "tiret d mmm fyy", "1 oct. - 12 oct."},
      {{17, 18}, 0, 4, "tiret d mmm fyy", "24 déc. 07 - 4 janv. 08"},
      {{5, 6}, 0, 4, "au dd mm", "01/10 au 12/10"},
  };
  // The first word of a style picks the linking words, whatever its case, and the rest gives the
  // date format. Parts shared by both dates may be written once, "fyy" shows the year only when
  // the two years differ, and two equal days give a single date.
  for (const auto& c : periodes)
    EXPECT_EQ(TMethodesDomaine::LibellePeriode(Semaines(c.semaines), c.decalage1, kDebut, c.decalage2, c.style),
              c.attendu)
        << c.style;
  EXPECT_EQ(TMethodesDomaine::LibellePeriode(D7(), 0, kDebut, 4, "dd/mm"), "?");
  // Only the first week, 7, is used: its Monday is 15 October, and one day more gives Tuesday the
  // 16th.
  EXPECT_EQ(TMethodesDomaine::LibelleJour(Semaines({7, 9}), 1, kDebut, "Le jjjj d mmmm"), "le mardi 16 octobre");
  EXPECT_EQ(TMethodesDomaine::LibelleJour(Semaines({5}), 0, kDebut, "dd mm yy"), "01/10/07");
  EXPECT_EQ(TMethodesDomaine::LibelleJour(D7(), 1, kDebut, "dd"), "?");
  // Each run of weeks gets its own period: 5 to 6, then 9, whose Friday falls in November.
  EXPECT_EQ(TMethodesDomaine::LibelleDomaine(Semaines({5, 6, 9}), 0, kDebut, 4, "duau dd mm"),
            "du 01/10 au 12/10 du 29/10 au 02/11");
}

TEST(Semaines, AnalyserEtFormaterDate) {
  Integer j, d, m, y;
  bool fyy;
  // Returns the number of letters of each part, 0 for a missing one; "fyy" sets the flag and
  // leaves the year count at 0.
  TMethodesDomaine::AnalyserFormatDate("jj dd mmmm yyyy", j, d, m, y, fyy);
  EXPECT_EQ((std::vector<Integer>{j, d, m, y}), (std::vector<Integer>{2, 2, 4, 4}));
  EXPECT_FALSE(fyy);
  TMethodesDomaine::AnalyserFormatDate("dd mm fyy", j, d, m, y, fyy);
  EXPECT_EQ((std::vector<Integer>{j, d, m, y}), (std::vector<Integer>{0, 2, 2, 0}));
  EXPECT_TRUE(fyy);
  // Takes those counts in the same order: one letter for a day without a leading zero, two for
  // padded numbers, three for a short name, four for a full one.
  EXPECT_EQ(TMethodesDomaine::FormaterDate(0, 2, 2, 2, kDebut), "03/09/07");
  EXPECT_EQ(TMethodesDomaine::FormaterDate(0, 2, 2, 0, kDebut), "03/09");
  EXPECT_EQ(TMethodesDomaine::FormaterDate(4, 1, 4, 4, kDebut), "lundi 3 septembre 2007");
  EXPECT_EQ(TMethodesDomaine::FormaterDate(3, 0, 0, 0, kDebut), "lun.");
}
