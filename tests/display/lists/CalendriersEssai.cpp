/*
 * Opens a course base with a fixed first date and a five-day week, and puts the earlier settings
 * back on closing. The hook guard and the former day count are kept in file variables between
 * OuvrirBase and FermerBase, so the two calls must alternate. The lookups run inside SansBouger
 * and answer 0 or an empty value when the calendar is not found.
 */
#include "CalendriersEssai.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/courses/CoursDeTest.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupParametres.h"
#include "data/resources/UniteTable.h"
#include "support/HookGuard.h"

namespace calendriersessai {

namespace {
std::unique_ptr<testsupport::HookGuard> Gardes;
Integer JoursAvant = 0;
}

void OuvrirBase() {
  Gardes = std::make_unique<testsupport::HookGuard>();
  Gardes->Keep(ServicesMatieres);
  Gardes->Keep(ServicesCours);
  Gardes->Keep(ServicesApports);
  coursdetest::OuvrirBaseDeCours();
  ParametresBase()->ModifierPremiereDate(45537);
  JoursAvant = ParametresUtilisateur()->Valeurs().NombreJoursAffiches;
  ParametresUtilisateur()->ModifierNombreJoursAffiches(5);  // false when it was 5 already
}

void FermerBase() {
  // The day count is put back while the base is still open; the guard goes last, once the base is
  // closed.
  ParametresUtilisateur()->ModifierNombreJoursAffiches(JoursAvant);
  coursdetest::FermerBaseDeCours();
  Gardes.reset();
}

Cardinal CreerCalendrierEssai(const std::string& nom) { return CreerCalendrier(nom, 0) ? UniteCalendriers.Courant() : 0; }

Cardinal CalendrierNomme(const std::string& nom) {
  return UniteCalendriers.SansBouger<Cardinal>(0, [&] { return AllerCalendrierParNom(nom) ? UniteCalendriers.Courant() : 0; });
}

// The period number indexes the record's array directly and counts from 0, so the caller must pass
// a valid one.
TypeDomaineHebdomadaire PeriodeDe(Cardinal calendrier, Integer periode) {
  return UniteCalendriers.SansBouger<TypeDomaineHebdomadaire>(
      {}, [&] { return XiLire(Calendriers(), calendrier) ? Calendriers()->Periodes[periode].Semaines : TypeDomaineHebdomadaire{}; });
}

std::string NomPeriodeDe(Cardinal calendrier, Integer periode) {
  return UniteCalendriers.SansBouger<std::string>(
      "", [&] { return XiLire(Calendriers(), calendrier) ? LireChaineCourte(Calendriers()->Periodes[periode].Nom, 12) : std::string(); });
}

}  // namespace calendriersessai
