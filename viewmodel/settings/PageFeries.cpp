/*
 * Does the calendar arithmetic of a year that begins on a given first date. No state is kept, so
 * tabs, Mondays and ranges agree only if callers pass the same first date throughout.
 * LundiDuMoisAffiche goes from a tab to a date and OngletDeLaDate from a date to a tab.
 */
#include "viewmodel/settings/PageFeries.h"

#include <algorithm>

#include "platform/SysUtils.h"

namespace {

constexpr Integer JoursAnnee = 364;

void AnneeMois(TDateTime date, Integer& annee, Integer& mois) {
  Word a, m, j;
  DecodeDate(date, a, m, j);
  annee = a;
  mois = m;
}

}  // namespace

std::vector<TMoisOnglet> OngletsMois(TDateTime premiereDate) {
  Integer annee, mois;
  AnneeMois(premiereDate, annee, mois);
  std::vector<TMoisOnglet> onglets;
  for (Integer m = mois; m <= 12; ++m) onglets.push_back({annee, m});
  // A September start gives 4 + 9 = 13 tabs; a January start already has its 12 and adds none.
  if (mois > 1)
    for (Integer m = 1; m <= mois; ++m) onglets.push_back({annee + 1, m});
  return onglets;
}

TDateTime LundiDuMoisAffiche(TDateTime premiereDate, Integer onglet) {
  Integer annee, mois;
  AnneeMois(premiereDate, annee, mois);
  mois += onglet;
  // September with tab 5 makes month 14: 13 / 12 adds one year and 13 % 12 + 1 gives February.
  // Taking 1 off first keeps December in its own year.
  annee += (mois - 1) / 12;
  mois = (mois - 1) % 12 + 1;
  TDateTime d = EncodeDate(Word(annee), Word(mois), 1);
  while (DayOfWeek(d) != 2) d -= 1;  // 2: Monday
  return d;
}

bool DansAnneePeinte(TDateTime premiereDate, TDateTime date) {
  return date >= premiereDate && date < premiereDate + JoursAnnee;
}

Integer OngletDeLaDate(TDateTime premiereDate, TDateTime date, Integer nombreOnglets) {
  Integer a0, m0, a, m;
  AnneeMois(premiereDate, a0, m0);
  AnneeMois(date, a, m);
  if (a < a0) return 0;
  const Integer ecart = m - m0 + 12 * (a - a0);
  if (ecart < 0) return 0;
  return std::min<Integer>(ecart, std::max<Integer>(nombreOnglets - 1, 0));
}

std::vector<TPlageDates> PlagesRectangle(TDateTime lundi, const TRectangleCellules& r, TDateTime premiereDate) {
  std::vector<TPlageDates> plages;
  const TDateTime derniere = premiereDate + JoursAnnee;
  // Each row is a range of its own, because a rectangle narrower than the week leaves days between
  // one row and the next.
  for (Integer rangee = std::min(r.Haut, r.Bas); rangee <= std::max(r.Haut, r.Bas); ++rangee) {
    const TDateTime debut = std::max(DateCellule(lundi, std::min(r.Gauche, r.Droite), rangee), premiereDate);
    const TDateTime fin = std::min(DateCellule(lundi, std::max(r.Gauche, r.Droite), rangee), derniere);
    if (debut <= fin) plages.push_back({debut, fin});
  }
  return plages;
}

bool JourFeriePerdu(TDateTime debut, TDateTime fin, TDateTime nouvelle) {
  return debut < nouvelle || fin > nouvelle + JoursAnnee;
}

TPlageDates JoursQuittantLAnnee(TDateTime actuelle, TDateTime nouvelle) {
  // Equal dates take the second form, whose start is then one day after its end: an empty range.
  if (nouvelle > actuelle) return {actuelle, nouvelle - 1};
  return {nouvelle + JoursAnnee + 1, actuelle + JoursAnnee};
}
