/*
 * Answers the calendar's questions about dates and pixels without keeping state between calls.
 * TReglesCalendrier holds the limits and forbidden days, and the typed date test ends in its
 * JourInterdit. The month and year steps take no account of those rules, so a caller that needs a
 * date within the limits passes the result through Borner. TGrilleCalendrier computes its geometry
 * once in the constructor, and its methods convert between days, cells and points from those
 * fields.
 */
#include "ui/skin/Calendrier.h"

#include <algorithm>
#include <cmath>
#include <vector>

TbsDayOfWeek JourSkin(TDateTime d) { return TbsDayOfWeek(DayOfWeek(d) - 1); }

namespace {

TDateTime JourEntier(TDateTime d) { return std::floor(d); }

}  // namespace

TDateTime TReglesCalendrier::Borner(TDateTime d) const {
  d = JourEntier(d);
  if (DateMin != 0 && d < JourEntier(DateMin)) d = JourEntier(DateMin);
  // The upper limit is applied last and wins if the two cross. Forbidden week days are not looked
  // at, so the result can still be one.
  if (DateMax != 0 && d > JourEntier(DateMax)) d = JourEntier(DateMax);
  return d;
}

bool TReglesCalendrier::JourInterdit(TDateTime d) const {
  d = JourEntier(d);
  // Both limits are themselves allowed days; only the week day can still rule them out.
  if (DateMin != 0 && d < JourEntier(DateMin)) return true;
  if (DateMax != 0 && d > JourEntier(DateMax)) return true;
  return JoursInterdits.Contains(JourSkin(d));
}

std::array<Integer, 12> TReglesCalendrier::MoisOfferts(Integer annee) const {
  std::array<Integer, 12> mois{};
  Word aMin = 0, mMin = 0, jMin = 0, aMax = 0, mMax = 0, jMax = 0;
  if (DateMin != 0) DecodeDate(DateMin, aMin, mMin, jMin);
  if (DateMax != 0) DecodeDate(DateMax, aMax, mMax, jMax);
  std::size_t n = 0;
  for (Integer m = 1; m <= 12; ++m) {
    // A limit trims only its own year. With DateMax on 10 May 2008, 2008 offers months 1 to 5, and
    // 2007 all twelve unless DateMin trims it.
    if (DateMin != 0 && annee == aMin && m < mMin) continue;
    if (DateMax != 0 && annee == aMax && m > mMax) continue;
    mois[n++] = m;
  }
  return mois;
}

TDateTime ChangerMoisCalendrier(TDateTime d, Integer delta) {
  Word a, m, j;
  DecodeDate(d, a, m, j);
  // The second modulo handles negative steps, as % keeps the sign in C++. January with delta -1
  // gives -1, then 11, then month 12 of the same year.
  Integer mois = ((Integer(m) - 1 + delta) % 12 + 12) % 12 + 1;
  // 31 March plus one month becomes 30 April; EncodeDate would not take day 31.
  Word jour = std::min<Word>(j, DaysInAMonth(a, Word(mois)));
  return EncodeDate(a, Word(mois), jour);
}

bool ChangerAnneeCalendrier(TDateTime d, Integer delta, TDateTime& resultat) {
  Word a, m, j;
  DecodeDate(d, a, m, j);
  Integer annee = Integer(a) + delta;
  // Tested as Integer, before the cast to Word could wrap a negative year. On false, resultat is
  // not written.
  if (annee < AnneeMinCalendrier || annee > AnneeMaxCalendrier) return false;
  Word jour = std::min<Word>(j, DaysInAMonth(Word(annee), m));
  resultat = EncodeDate(Word(annee), m, jour);
  return true;
}

Integer IndexMoisOffert(const std::array<Integer, 12>& offerts, Integer mois) {
  Integer dernier = -1;
  for (Integer i = 0; i < 12 && offerts[std::size_t(i)] != 0; ++i) {
    if (offerts[std::size_t(i)] == mois) return i;
    dernier = i;
  }
  // An empty list gives -1. For {3, 4, 5, 0, ...}, month 4 gives 1, month 1 gives 0 and month 9
  // gives 2.
  if (dernier < 0) return -1;
  return mois < offerts[0] ? 0 : dernier;
}

Integer PremierJourGrille(TDateTime premierDuMois, TbsDayOfWeek premierJourSemaine) {
  // The two week day scales differ by one, which the result allows for. With weeks from Sunday, a
  // 1st on Sunday gives c = 1 and first cell 1; on Saturday c = 0 and -5, so that day 1 falls in
  // column 6.
  Integer c = (DayOfWeek(premierDuMois) - Integer(premierJourSemaine) + 7) % 7;
  return c == 0 ? -5 : 2 - c;
}

TGrilleCalendrier::TGrilleCalendrier(const TRect& r, Integer hauteurBandeau, Integer hauteurTexte, TDateTime date,
                                     TbsDayOfWeek premierJourSemaine)
    : R(r) {
  LargeurColonne = (r.Width() - 2) / 7;
  YJours = hauteurBandeau + r.Top + 8;
  YLigne = YJours + hauteurTexte + 1;
  // The 4 covers the 3 pixels above the first row and one below the last. With YLigne 40 and
  // bottom 170, rows are 21 high and end at 169.
  HauteurLigne = (r.Bottom - YLigne - 4) / 6;
  Word a, m, j;
  DecodeDate(date, a, m, j);
  PremierJour = PremierJourGrille(EncodeDate(a, m, 1), premierJourSemaine);
  JoursDuMois = DaysInAMonth(a, m);
}

TRect TGrilleCalendrier::Cellule(Integer k, Integer j) const {
  Integer x = R.Left + 1 + j * LargeurColonne;
  Integer y = YLigne + 3 + (k - 1) * HauteurLigne;
  return {x, y, x + LargeurColonne, y + HauteurLigne};
}

Integer TGrilleCalendrier::JourCellule(Integer k, Integer j) const {
  Integer jour = PremierJour + j + 7 * (k - 1);
  return jour >= 1 && jour <= JoursDuMois ? jour : 0;
}

Integer TGrilleCalendrier::JourEnPosition(Integer x, Integer y) const {
  if (x < R.Left || x >= R.Right || y < R.Top || y >= R.Bottom) return 0;
  // Sizes are checked before they divide, and points above or left of the cells are refused
  // because division rounds toward zero and would put them in the first row or column.
  if (LargeurColonne <= 0 || HauteurLigne <= 0 || y < YLigne + 3 || x < R.Left + 1) return 0;
  Integer j = (x - R.Left - 1) / LargeurColonne;
  Integer k = (y - YLigne - 3) / HauteurLigne + 1;
  // Pixels left over by the integer divisions lie past column 6 or row 6.
  if (j > 6 || k > 6) return 0;
  return JourCellule(k, j);
}

TRect TGrilleCalendrier::CelluleJour(Integer jour) const {
  // Inverse of JourCellule: with PremierJour -5, day 10 gives n = 15, so row 3, column 1. The day
  // must be at least 1 to keep n from going negative.
  Integer n = jour - PremierJour;
  return Cellule(n / 7 + 1, n % 7);
}

TRegionData RegionAnneau(bool ferme, Integer x, Integer y) {
  static const TRect commun[] = {{18, 1, 24, 3}, {23, 2, 27, 4}, {27, 3, 29, 4}, {27, 4, 30, 5}, {28, 5, 30, 10},
                                 {26, 10, 29, 11}, {22, 11, 27, 13}, {6, 12, 23, 14}, {4, 11, 7, 13}, {2, 10, 4, 12},
                                 {1, 9, 3, 10},  {0, 8, 2, 9},   {1, 7, 3, 8},   {2, 5, 4, 7},   {4, 4, 6, 6}};
  static const TRect selection[] = {{6, 3, 9, 5}, {9, 2, 11, 3}, {11, 1, 18, 2}};
  static const TRect aujourdhui[] = {{6, 3, 8, 5}, {0, 0, 19, 2}};
  TRegionData r;
  auto ajouter = [&](const TRect& p) {
    r = r.United(TRegionData::FromRect({x + p.Left, y + p.Top, x + p.Right, y + p.Bottom}));
  };
  // Both rings share these pieces, placed relative to (x, y); only the strips added next differ.
  for (const TRect& p : commun) ajouter(p);
  if (ferme)
    for (const TRect& p : selection) ajouter(p);
  else
    for (const TRect& p : aujourdhui) ajouter(p);
  return r;
}

bool TexteDateAcceptable(const std::string& texte, const TReglesCalendrier& regles, const TFormatSettings& reglages,
                         char blanc) {
  if (texte.find(blanc) != std::string::npos) return true;
  // The order of day, month and year in the short date format.
  std::string ordre;
  // Only the first d, m and y count: "dd/mm/yyyy" gives "dmy". A format lacking one of them falls
  // back to "dmy".
  for (char c : LowerCase(reglages.ShortDateFormat))
    if ((c == 'd' || c == 'm' || c == 'y') && ordre.find(c) == std::string::npos) ordre += c;
  if (ordre.size() != 3) ordre = "dmy";
  std::vector<std::string> parties(1);
  for (char c : texte) {
    if (c == reglages.DateSeparator)
      parties.emplace_back();
    else
      parties.back() += c;
  }
  if (parties.size() != 3) return false;
  Integer jour = 0, mois = 0, annee = 0, chiffresAnnee = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    std::string p = Trim(parties[i]);
    // At most four characters, all digits: stoi can then neither throw nor return a negative
    // number.
    if (p.empty() || p.size() > 4 || !std::all_of(p.begin(), p.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return false;
    Integer v = std::stoi(p);
    switch (ordre[i]) {
      case 'd': jour = v; break;
      case 'm': mois = v; break;
      default:
        annee = v;
        // The digit count matters, not just the value: "08" goes through the library's century
        // rule, while "0008" is the year 8.
        chiffresAnnee = Integer(p.size());
        break;
    }
  }
  if (jour > 31 || mois > 12 || annee > (chiffresAnnee <= 2 ? 99 : 9999)) return false;
  if (chiffresAnnee <= 2) {
    // As the run-time library reads two-digit years.
    TDateTime d;
    std::string lu = Format("%d%s%d%s%d", {jour, std::string(1, reglages.DateSeparator), mois,
                                         std::string(1, reglages.DateSeparator), annee});
    // The text was rebuilt as day, month, year, so the format must say so too, whatever order the
    // user's settings have.
    TFormatSettings dmy = reglages;
    dmy.ShortDateFormat = "d/m/yy";
    if (!TryStrToDate(lu, d, dmy)) return false;
    return !regles.JourInterdit(d);
  }
  TDateTime d;
  // Day 0, month 0 and dates such as 31 April fail here.
  if (annee < 1 || !TryEncodeDate(Word(annee), Word(mois), Word(jour), d)) return false;
  return !regles.JourInterdit(d);
}
