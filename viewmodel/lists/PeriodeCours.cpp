// The weeks of a period in which a course counts.
#include "viewmodel/lists/PeriodeCours.h"

#include <algorithm>

#include "data/courses/SupCours.h"
#include "data/resources/SupParametres.h"

namespace {

using Semaines = TypeDomaineHebdomadaire;

// Day of the week of a date, 1 Monday to 7 Sunday.
Integer JourSemaine(Integer date) { return ((date % 7) + 7 + 5) % 7 + 1; }

Semaines SemainesEntre(Integer a, Integer b) {
  a = std::max(a, 1);
  b = std::min(b, 52);
  return a <= b ? Semaines::Intervalle(a, b) : Semaines{};
}

}  // namespace

Integer SemaineDeDate(TDateTime date) { return Integer(date - PremiereDateBase()) / 7 + 1; }

Semaines SemainesPeriodeCours(const TypeCours& c, TDateTime debut, TDateTime fin) {
  const Semaines annee = Semaines::Intervalle(1, 52);
  if (debut == 0 && fin == 0) return c.Semaines * annee;
  if (c.Place >= PlaceIndefinie()) return SemainesEntre(SemaineDeDate(debut), SemaineDeDate(fin)) * c.Semaines;
  const Integer jourCours = ParametresBase()->JourDePlace(Integer(c.Place));
  Integer e = Integer(debut);
  if (JourSemaine(e) == 7) ++e;
  if (jourCours < JourSemaine(e))
    e += 8 - JourSemaine(e);  // the next Monday
  else
    e -= JourSemaine(e) - 1;  // the Monday of its week
  Integer t = Integer(fin);
  if (t >= e) {
    if (jourCours <= JourSemaine(t)) {
      t += 7 - JourSemaine(t);  // the next Sunday
    } else {
      while (t > e && JourSemaine(t) != 7) --t;  // back to the previous Sunday, not below e
    }
  }
  if (e >= t) return {};
  return SemainesEntre(SemaineDeDate(e), SemaineDeDate(t)) * c.Semaines;
}
