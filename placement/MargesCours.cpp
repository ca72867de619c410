/*
 * Works out how far the current course can stretch by valuing its places in temporary tables and
 * handing MargesCoursSelon a test that tells which starts are open. Without main tables, or while
 * evaluation is suspended, MargesCoursCourant answers instead.
 */
#include "placement/MargesCours.h"

#include <functional>

#include "data/courses/CommandesCours.h"
#include "data/courses/MargesCoursSelon.h"
#include "data/courses/SupCours.h"
#include "data/resources/SupSite.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupCalcu.h"

namespace {

// The occupation causes that close a start: another course of a resource,
// a locked, a soft-locked or a protected course there.
constexpr Cardinal CausesOccupation = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4);

}  // namespace

Integer MargesCoursEvaluees(bool avant, bool sansDiagnostics, const TypeDomaineHebdomadaire& semaines) {
  const Integer parJour = NombrePlacesParJour();
  if (!TableCours() || CoursCourant() == 0) return parJour;
  if (!ValPlacesPrincipale() || EtatCalcul.EvaluationSuspendue)
    return MargesCoursCourant(avant, sansDiagnostics, semaines);
  const TReglagesPlacement r = ReglagesUtilisateurPlacement();
  // Must precede the valuation and outlive the MargesCoursSelon call: the pointers fetched below
  // are its temporary tables.
  TValorisationProvisoire provisoire;
  return MargesCoursSelon(avant, semaines, [&](const TypeDomaineHebdomadaire& w) {
    EvaluerPlacesCours(!sansDiagnostics, false, false, r.JoursFeriesAutorises, r.EtatsProteges,
                       r.SansDeplacementParSemaines, r.Poids, w);
    const TValPlaces* table = ValPlacesPrincipale();
    const TDiagnostics* diagnostics = DiagnosticsPrincipaux();
    return std::function<bool(Integer)>([=](Integer p) {
      if (p < 0 || p >= table->Places()) return false;
      // With w holding weeks 3 and 4 and the place refused in week 4 alone, the intersection is
      // week 4, so the start is closed.
      if (sansDiagnostics) return (table->SemainesRefuseesDePlace(p) * w).EstVide();
      return diagnostics->SemainesCausesToutes(p, CausesOccupation, w).EstVide();
    });
  });
}

void InstallerMargesCours() {
  ServicesCommandesCours.MargesCours = [](bool avant, const TypeDomaineHebdomadaire& semaines) {
    // Passing false judges starts by occupation causes, so one refused only for another reason
    // still counts as open.
    return MargesCoursEvaluees(avant, false, semaines);
  };
}
