#include "placement/MargesCours.h"

#include <algorithm>

#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationParenteCours.h"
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
  TypeCours* const courant = TableCours();
  if (!courant || CoursCourant() == 0) return parJour;
  if (!ValPlacesPrincipale() || EtatCalcul.EvaluationSuspendue)
    return MargesCoursCourant(avant, sansDiagnostics, semaines);
  const TReglagesPlacement r = ReglagesUtilisateurPlacement();
  TValorisationProvisoire provisoire;
  Integer debut = parJour, fin = parJour;
  auto marge = [&] {
    const TypeCours c = *TableCours();
    const Integer duree = Integer(c.Duree);
    const TypeDomaineHebdomadaire w = c.Semaines * semaines;
    if (!EtatPlace(c.Etat) || c.Place >= PlaceIndefinie() || w.EstVide() || parJour <= 0) {
      debut = std::min(debut, duree);
      fin = std::min(fin, duree);
      return false;
    }
    EvaluerPlacesCours(!sansDiagnostics, false, false, r.JoursFeriesAutorises, r.EtatsProteges,
                       r.SansDeplacementParSemaines, r.Poids, w);
    const TValPlaces* table = ValPlacesPrincipale();
    const TDiagnostics* diagnostics = DiagnosticsPrincipaux();
    auto ouvert = [&](Integer p) {
      if (p < 0 || p >= table->Places()) return false;
      if (sansDiagnostics) return (table->SemainesRefuseesDePlace(p) * w).EstVide();
      return diagnostics->SemainesCausesToutes(p, CausesOccupation, w).EstVide();
    };
    const Integer place = Integer(c.Place);
    const Integer jour = place / parJour * parJour;
    Integer avantOuverts = 0;
    for (Integer p = place - 1; p >= jour && ouvert(p); --p) ++avantOuverts;
    Integer apresOuverts = 0;
    for (Integer p = place + 1; p + duree <= jour + parJour && ouvert(p); ++p) ++apresOuverts;
    debut = std::min(debut, duree + avantOuverts);
    fin = std::min(fin, duree + apresOuverts);
    return false;
  };
  if (courant->Genre == GC_Pere)
    ParcourirCoursFils(marge, false);
  else
    marge();
  return avant ? debut : fin;
}

void InstallerMargesCours() {
  ServicesCommandesCours.MargesCours = [](bool avant, const TypeDomaineHebdomadaire& semaines) {
    return MargesCoursEvaluees(avant, false, semaines);
  };
}
