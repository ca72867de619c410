/*
 * Decides whether the current course can take a place and which weeks would change, by narrowing a
 * week set with the diagnostics of the last evaluation. The current course, the place values and
 * the diagnostics are shared state, so the class methods answer for whichever course is current.
 * TesterPlacementCours makes a given course current, then hands over to TesterPlacement, which can
 * evaluate the course before judging the place. Without that step the answer rests on what an
 * earlier evaluation left.
 */
#include "viewmodel/grid/ManipulationCours.h"

#include <algorithm>

#include "data/courses/SupCours.h"
#include "data/resources/SupParametres.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupCalcu.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/grid/EvaluationEchanges.h"

using Dom = TypeDomaineHebdomadaire;

namespace {

Integer Compte(const Dom& d) { return TMethodesDomaine::NombreSemaines(d); }

}  // namespace

Dom TManipulationCours::DomainePlacement(const Dom& demandees, const Dom& modifiables) {
  const TypeCours* c = TableCours();
  if (!c || CoursCourant() == 0 || !EtatPlace(c->Etat)) return modifiables;
  // With the course on weeks 1 to 10, weeks 1 to 4 asked and 1 to 20 modifiable, weeks 5 to 10
  // drop out, leaving 1 to 4 and 11 to 20.
  return modifiables - (c->Semaines - demandees);
}

Byte TManipulationCours::TesterPlacement(const Dom& demandees, const Dom& modifiables, bool evaluer,
                                         bool& autresDeplaces, TPlacementCours& placement) {
  autresDeplaces = false;
  if (!TableCours() || CoursCourant() == 0) return CP_HorsSemainesDemandees;
  const Dom w = DomainePlacement(demandees, modifiables);
  if (evaluer) {
    // The guard's scope closes before the course is read below, so the current course is back in
    // place by then.
    TGardeCours garde;
    ServicesEvaluationEchanges.EvaluerCoursCourant(w);
  }
  const TypeCours c = *TableCours();
  const bool place = EtatPlace(c.Etat);
  const bool mobile = c.SeancesMobiles != 0;
  const Dom semaines = mobile ? c.SemainesPotentielles : c.Semaines;
  TValPlaces* table = ValPlacesPrincipale();
  const bool dansTable = table && placement.Place >= 0 && placement.Place < table->Places();
  Dom p;
  if (mobile) {
    if (dansTable) p = table->SemainesRetenuesDePlace(placement.Place);
    // When the place is outside the table or has no retained weeks, the potential weeks within the
    // placement domain stand in.
    if (p.EstVide()) p = w * semaines;
  } else {
    p = c.Semaines * demandees;
  }
  // 3, 4: nothing of the course in the weeks asked, or all of it locked.
  if (place ? (c.Semaines * demandees).EstVide() : (semaines * demandees).EstVide()) return CP_HorsSemainesDemandees;
  const Dom verrouillees = ParametresBase() ? ParametresBase()->DomaineVerrouillage() : Dom{};
  // The whole course is tested, not just the weeks asked, so one unlocked week is enough to go on.
  // The check above ensures this set is not empty; an empty one would count as locked.
  if ((place ? c.Semaines : semaines).InclusDans(verrouillees)) return CP_SemainesVerrouillees;
  // 4: the place's diagnostics.
  TDiagnostics* d = DiagnosticsPrincipaux();
  bool entier = false;
  if (d && placement.Place >= 0 && placement.Place < d->Places()) {
    const Dom toleres = d->PremieresSemainesDePlace(placement.Place, 3);
    const Dom feries = d->DeuxiemesSemainesDePlace(placement.Place, 3);
    const Dom bloquantes = d->TroisiemesSemainesDePlace(placement.Place, 3);
    if (!p.EstVide() && p.InclusDans(bloquantes)) {
      const Cardinal causes = d->CausesRessourcesDePlace(placement.Place, p);
      // Displacing other courses is no refusal by itself: the flag is set, and p stays whole
      // unless a cause below returns a code.
      if (causes & (1u << 1)) autresDeplaces = true;
      if (causes & ((1u << 2) | (1u << 3) | (1u << 4))) return CP_CoursVerrouilleOuProtege;
      if (causes & (1u << 5)) return CP_SallesInsuffisantes;
      entier = true;
    } else {
      // Weeks are removed in turn, but a set lying wholly in the tolerated weeks is kept. With p 1
      // to 10, blocking 1 to 3, holiday 5 and tolerated 6 and 7, p ends as 4 and 8 to 10.
      p -= bloquantes;
      if (!ReglagesUtilisateurPlacement().JoursFeriesAutorises && !p.EstVide() && p.InclusDans(feries))
        entier = true;
      else
        p -= feries;
      if (!entier) {
        if (!p.EstVide() && p.InclusDans(toleres))
          entier = true;
        else
          p -= toleres;
      }
    }
  }
  // 5: a course with mobile sessions keeps only the sessions it has left.
  if (entier && mobile) {
    const Integer k = std::min<Integer>(Integer(c.NombreSeances) - Compte(c.Semaines - demandees), Compte(p));
    // Ten sessions with 4 weeks outside those asked leave 6, so 8 weeks in p are cut to the first
    // 6. The floor of 0 keeps a negative remainder from becoming a huge unsigned count.
    p = TMethodesDomaine::PremieresSemaines(p, Cardinal(std::max(k, 0)));
  }
  // Refusals return earlier and leave the caller's week set as it was.
  placement.Semaines = p;
  return CP_Possible;
}

bool TManipulationCours::SemainesDeplacement(Integer place, const Dom& modifiables, const Dom& propres, Dom& semaines) {
  semaines = Dom::Intervalle(1, 52);
  const TypeCours* c = TableCours();
  const TValPlaces* table = ValPlacesPrincipale();
  if (!c || CoursCourant() == 0 || place < 0 || (table && place >= table->Places())) return true;
  if (c->SeancesMobiles != 0) {
    semaines = table ? table->SemainesRetenuesDePlace(place) : Dom{};
    // The move's own weeks play the part of the weeks asked here, so weeks the placed course holds
    // outside them stay excluded.
    if (semaines.EstVide()) semaines = DomainePlacement(propres, modifiables) * c->SemainesPotentielles;
  } else {
    semaines = c->Semaines * propres;
  }
  return false;
}

TResultatTestPlacement TesterPlacementCours(Cardinal cours, Cardinal place, Cardinal duree, const Dom& demandees,
                                            const Dom& modifiables, bool evaluer) {
  TResultatTestPlacement r;
  if (PlaceBloqueeParFicheCours(place, Integer(duree))) {
    r.Code = CP_CoursVerrouilleOuProtege;
    return r;
  }
  if (!TableCours()) {
    r.Code = CP_HorsSemainesDemandees;
    return r;
  }
  // Must exist before LireCours changes the current course, so that each return from here on puts
  // the previous one back.
  TGardeCours garde;
  if (!LireCours(cours)) {
    r.Code = CP_HorsSemainesDemandees;
    return r;
  }
  TPlacementCours p{Integer(place), Integer(duree), {}};
  bool autres = false;
  r.Code = TManipulationCours::TesterPlacement(demandees, modifiables, evaluer, autres, p);
  r.Semaines = p.Semaines;
  r.Deposition = autres;
  return r;
}

TSemainesDePlace SemainesDePlaceDiagnostics(Cardinal place, const Dom& semaines) {
  TSemainesDePlace r;
  const TDiagnostics* d = DiagnosticsPrincipaux();
  // An empty set is included in every set and would raise all three flags, so it leaves early.
  if (!d || Integer(place) >= d->Places() || semaines.EstVide()) return r;
  r.Tolerees = semaines.InclusDans(d->PremieresSemainesDePlace(Integer(place), 3));
  r.Feriees = semaines.InclusDans(d->DeuxiemesSemainesDePlace(Integer(place), 3));
  r.Bloquantes = semaines.InclusDans(d->TroisiemesSemainesDePlace(Integer(place), 3));
  return r;
}
