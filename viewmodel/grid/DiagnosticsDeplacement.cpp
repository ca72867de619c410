/*
 * Works out, for a course block moved over the grid or a resource replaced in it, which weeks are
 * concerned and what refuses them. The answers come from the main diagnostics, read by place only
 * once the place is known to be covered. LireBlocDeplaceFiche builds the block value,
 * SignalerBlocDeplace keeps it and passes it on, and the cause and week functions take such a
 * value to describe one place. Several functions work on the shared current course, so a given
 * course is read under a guard first.
 */
#include "viewmodel/grid/DiagnosticsDeplacement.h"

#include <optional>

#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/SupRessource.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupCalcu.h"
#include "placement/SupDiagno.h"
#include "placement/SupValPlaces.h"
#include "viewmodel/grid/ManipulationCours.h"

using Dom = TypeDomaineHebdomadaire;

namespace {

// The last block announced, empty when there is none. The service receives a pointer to this very
// value, so its content changes with the next announcement and the pointer must not be used after
// a reset.
std::optional<TBlocDeplaceFiche> blocCourant;

// The weeks of the resource's links in the course.
Dom SemainesLiens(Cardinal cours, Cardinal ressource) {
  // A resource may have several links in one course, so their weeks are added up: links on weeks 1
  // to 5 and 9 to 12 give both ranges.
  Dom w;
  if (!TableRelationsCours() || cours == 0 || ressource == 0) return w;
  ParcourirRelationsRessourceCours(ressource, cours, [&] {
    w += TableRelationsCours()->Semaines;
    return false;
  });
  return w;
}

// Must come before any read by place: it answers false for null diagnostics as well as for a place
// at or past their count.
bool PlaceDiagnostiquee(const TDiagnostics* d, Cardinal place) { return d && Integer(place) < d->Places(); }

// The causes of each leading set (rule refusals; every other refusal), and all of them.
constexpr Cardinal CausesPremieres = 0x33880, CausesTroisiemes = 0xFC417E, ToutesCauses = 0xFFFFFE;

// The weeks of the course's parent (none for a course that is not a child).
Dom SemainesPere(Cardinal cours) {
  if (!TableCours()) return {};
  TGardeCours garde;
  // SemainesCoursPere takes no course and works from the current one, hence the read just before
  // it; the result is built before the guard gives the former course back.
  return LireCours(cours) && TableCours()->Genre == GC_Fils ? SemainesCoursPere() : Dom{};
}

}  // namespace

Dom SemainesDeplacementSimple(Cardinal cours, Cardinal place, bool semainesPropres) {
  if (semainesPropres) return SemainesModifiablesPropres();
  Dom w = Dom::Intervalle(1, 52);
  if (!TableCours()) return w;
  TGardeCours garde;
  if (!LireCours(cours)) return w;
  // On a true answer the weeks in w are not used and the whole year stands, as it does for a
  // course that cannot be read.
  if (TManipulationCours::SemainesDeplacement(Integer(place), SemainesModifiables(), SemainesModifiablesPropres(), w))
    w = Dom::Intervalle(1, 52);
  return w;
}

TAnalyseRemplacement AnalyserRemplacement(Cardinal cours, Cardinal remplacee, Cardinal cible, Cardinal place) {
  TAnalyseRemplacement a;
  // Only replaced weeks that may be modified count. With links on weeks 1 to 10 and 1 to 8
  // modifiable, 1 to 8 remain; if week 3 is blocked and the target is already present in week 5,
  // the possible weeks are 1, 2, 4 and 6 to 8.
  a.Remplacees = SemainesLiens(cours, remplacee) * SemainesModifiables();
  if (a.Remplacees.EstVide() || cible == 0) return a;
  const TDiagnostics* d = DiagnosticsPrincipaux();
  if (PlaceDiagnostiquee(d, place))
    a.Bloquees = d->SemainesCausesRessourceTousLiens(Integer(place), MasqueCausesRemplacement, cible, a.Remplacees);
  // A room of several occurrences may stand in a course more than once.
  if (!EstSalleMultipleNumero(cible)) a.Presentes = SemainesLiens(cours, cible) * a.Remplacees;
  a.Possibles = a.Remplacees - a.Bloquees - a.Presentes;
  return a;
}

Integer VerifierRemplacementCours(Cardinal cours, Cardinal remplacee, Cardinal cible, Cardinal place) {
  const TAnalyseRemplacement a = AnalyserRemplacement(cours, remplacee, cible, place);
  // Flags are raised only when no week is left: 1 for blocked weeks, 2 for weeks where the target
  // is already present, 3 for both. Zero also covers the case of nothing to replace.
  if (!a.Possibles.EstVide() || a.Remplacees.EstVide()) return 0;
  Integer drapeaux = 0;
  if (!a.Bloquees.EstVide()) drapeaux |= 1;
  if (!a.Presentes.EstVide()) drapeaux |= 2;
  return drapeaux;
}

Dom SemainesConcerneesDeplacement(Cardinal cours, Cardinal place, bool semainesPropres, Cardinal remplacee,
                                  Cardinal cible) {
  if (remplacee == 0 || cible == 0 || remplacee == cible) return SemainesDeplacementSimple(cours, place, semainesPropres);
  const TAnalyseRemplacement a = AnalyserRemplacement(cours, remplacee, cible, place);
  // One possible week is enough for all the replaced weeks to be returned, blocked ones included,
  // so the cause functions that read this set still find the refusals of the blocked weeks.
  return a.Possibles.EstVide() ? Dom{} : a.Remplacees;
}

TBlocDeplaceFiche LireBlocDeplaceFiche(Cardinal cours, Cardinal place, bool semainesPropres, Cardinal remplacee,
                                       Cardinal cible) {
  TBlocDeplaceFiche b;
  b.Cours = cours;
  b.Place = place;
  // The pair is recorded only for a real replacement by another resource. The week computation
  // below is given the block's own fields, so it follows the same decision.
  if (remplacee != 0 && cible != 0 && remplacee != cible) {
    b.Remplacee = remplacee;
    b.Cible = cible;
  }
  if (const TValPlaces* t = ValPlacesPrincipale(); t && Integer(place) < t->Places()) {
    b.ValeurPlace = t->SommeDePlace(Integer(place));
    b.SemainesPlace = t->SemainesRetenuesDePlace(Integer(place));
  }
  b.SemainesConcernees = SemainesConcerneesDeplacement(cours, place, semainesPropres, b.Remplacee, b.Cible);
  return b;
}

void SignalerBlocDeplace(const TBlocDeplaceFiche* bloc) {
  if (!bloc) {
    if (!blocCourant) return;
    // The stored block is updated before the service is called, here and below, so a call to
    // BlocDeplaceCourant from the service gets the new state. A repeated null or an equal block is
    // not announced again.
    blocCourant.reset();
    ServicesDeplacement.BlocDeplacementFiche(nullptr);
    return;
  }
  if (blocCourant && *blocCourant == *bloc) return;
  blocCourant = *bloc;
  ServicesDeplacement.BlocDeplacementFiche(&*blocCourant);
}

const TBlocDeplaceFiche* BlocDeplaceCourant() { return blocCourant ? &*blocCourant : nullptr; }

Cardinal CausesCoursBlocDeplace(const TBlocDeplaceFiche& b) {
  const TDiagnostics* d = DiagnosticsPrincipaux();
  return PlaceDiagnostiquee(d, b.Place) ? d->CausesCoursDePlace(Integer(b.Place), b.SemainesConcernees) : 0;
}

Cardinal CausesRessourceBlocDeplace(const TBlocDeplaceFiche& b, Cardinal ressource) {
  const TDiagnostics* d = DiagnosticsPrincipaux();
  if (!PlaceDiagnostiquee(d, b.Place) || ressource == 0) return 0;
  return d->CausesRessourceDePlace(Integer(b.Place), ressource, b.SemainesConcernees);
}

Dom SemainesCausesRessourceBlocDeplace(const TBlocDeplaceFiche& b, Cardinal ressource, Cardinal masque) {
  const TDiagnostics* d = DiagnosticsPrincipaux();
  if (!PlaceDiagnostiquee(d, b.Place) || ressource == 0) return {};
  return d->SemainesCausesRessourceTousLiens(Integer(b.Place), masque, ressource, b.SemainesConcernees);
}

bool JoursFeriesBlocDeplace(const TBlocDeplaceFiche& b, bool toutesSemaines) {
  const TDiagnostics* d = DiagnosticsPrincipaux();
  if (!PlaceDiagnostiquee(d, b.Place)) return false;
  const Dom feries = d->DeuxiemesSemainesDePlace(Integer(b.Place), toutesSemaines ? 0 : 2);
  if (feries.EstVide()) return false;
  // Weeks of the parent course do not count: with holidays in weeks 8 and 9 and a parent on week
  // 8, week 9 still answers true; a parent on both weeks gives false.
  return !(feries - SemainesPere(b.Cours)).EstVide();
}

TSemainesBlocLigne SemainesBlocLigneFiche(const TBlocDeplaceFiche& b, Cardinal ressource) {
  TSemainesBlocLigne l;
  const TDiagnostics* d = DiagnosticsPrincipaux();
  if (!PlaceDiagnostiquee(d, b.Place)) return l;
  const Integer p = Integer(b.Place);
  const Dom annee = Dom::Intervalle(1, 52);
  const Dom pere = SemainesPere(b.Cours);
  // Without a resource the line stands for the course itself and Signalees is left at its default;
  // with one, Feriees is.
  if (ressource == 0) {
    l.Feriees = d->DeuxiemesSemainesDePlace(p, 0) - pere;
    l.SignaleesCours = d->SemainesCausesCours(p, ToutesCauses, annee) - pere;
  } else {
    // The two masks share no bit, so a single cause feeds one of the two sets at most, though a
    // week with several causes can be in both.
    l.Signalees = d->SemainesCausesRessourceTousLiens(p, CausesTroisiemes, ressource, annee) - pere;
    l.SignaleesCours = d->SemainesCausesRessourceTousLiens(p, CausesPremieres, ressource, annee) - pere;
  }
  return l;
}

// --- the main window's period selector --------------------------------------------------------

namespace {

// The refusals charged to rooms at the place.
Dom RefusSallesDePlace(const TDiagnostics& d, Integer place) {
  // A week also refused outside rooms drops out: refusals in weeks 4 and 5, with 5 refused outside
  // rooms too, leave week 4.
  return d.Ressources().TroisiemesSemaines(place) - d.HorsSalles().TroisiemesSemaines(place);
}

}  // namespace

Dom SemainesPlaceCoursCourant() {
  const TypeCours* c = TableCours();
  return c && CoursCourant() != 0 && EtatPlace(c->Etat) ? c->Semaines : Dom{};
}

Dom SemainesCommunesSallesCours() {
  // Starts from the whole year and narrows with each room link: rooms on weeks 1 to 10 and 5 to 20
  // leave 5 to 10. The salle flag keeps a course without rooms from answering the whole year.
  Dom communes = Dom::Intervalle(1, 52);
  bool salle = false;
  const TypeCours* c = TableCours();
  if (!c || CoursCourant() == 0 || !TableRelationsCours()) return {};
  const TDiagnostics* d = DiagnosticsPrincipaux();
  const bool sansFeries = !ReglagesUtilisateurPlacement().JoursFeriesAutorises && d && Integer(c->Place) < d->Places();
  const Dom feries = sansFeries ? d->DeuxiemesSemainesDePlace(Integer(c->Place), 0) : Dom{};
  ParcourirRelationsDuCoursCourant([&] {
    const TypeRelationCours* l = TableRelationsCours();
    if (l->Genre != GenreSalle) return false;
    salle = true;
    communes = communes * (l->Semaines - feries);
    // Once empty, the intersection cannot grow again, so the walk stops.
    return communes.EstVide();
  });
  return salle ? communes : Dom{};
}

TDiagnosticsSelecteur DiagnosticsSelecteurPeriodes(const TBlocDeplaceFiche* b, const std::vector<Cardinal>& cours,
                                                   bool modePotentiel, Cardinal ressource) {
  TDiagnosticsSelecteur s;
  const TDiagnostics* d = DiagnosticsPrincipaux();
  if (!b || cours.size() != 1 || !PlaceDiagnostiquee(d, b->Place) || !TableCours()) return s;
  TGardeCours garde;
  // This read makes the course current, which SemainesPlaceCoursCourant and
  // SemainesCommunesSallesCours rely on below.
  if (!LireCours(cours.front())) return s;
  s.AvecBloc = true;
  const Integer p = Integer(b->Place);
  // A copy, so that the kind, state and weeks tested further down do not depend on what later
  // calls do to the shared record.
  const TypeCours c = *TableCours();
  // Empty for a course that is not placed; otherwise the weeks it already occupies are taken out
  // of the three sets below.
  const Dom propre = SemainesPlaceCoursCourant();
  s.Feriees = d->DeuxiemesSemainesDePlace(p, 0) - propre;
  s.Signalees = d->TroisiemesSemainesDePlace(p, 0) - propre;
  s.SignaleesCours = d->PremieresSemainesDePlace(p, 0) - propre;
  if (modePotentiel) {
    Dom w;
    if (!TManipulationCours::SemainesDeplacement(p, SemainesModifiables(), SemainesModifiablesPropres(), w))
      s.Concernees = w;
  }
  const bool horsPotentiel = modePotentiel && EtatNonPlace(c.Etat);
  if (c.Genre != GC_Pere && !horsPotentiel) {
    // Rooms are looked at only in modifiable weeks outside the course's own: with 1 to 10
    // modifiable and the course on 1 to 4, refusals in 3 and 7 give week 7. SallesCommunes narrows
    // that to weeks shared by all its rooms.
    const Dom libres = SemainesModifiables() - c.Semaines - propre;
    const Dom refus = RefusSallesDePlace(*d, p);
    s.Salles = libres * refus;
    s.SallesCommunes = libres * refus * SemainesCommunesSallesCours();
  }
  if (ressource != 0) {
    const Dom annee = Dom::Intervalle(1, 52);
    s.RessourceSignalees = d->SemainesCausesRessourceTousLiens(p, CausesTroisiemes, ressource, annee);
    s.RessourceSignaleesCours = d->SemainesCausesRessourceTousLiens(p, CausesPremieres, ressource, annee);
  }
  return s;
}
