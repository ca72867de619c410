/*
 * Finds by trial the placed courses that could change places with a course, or go to a given
 * place: live course records are moved, the evaluator is run, its diagnostics are read and the
 * records are put back. EvaluerEchanges runs the trials for the current resource, while
 * TGardeEchanges holds the saved records. The two search routines position the resources, call it,
 * then publish the result in two global sets and on the course card. The diagnostics are shared,
 * so they must be read before the next evaluation. Two further routines deal with courses standing
 * on public holidays.
 */
#include "viewmodel/grid/EvaluationEchanges.h"

#include <algorithm>
#include <vector>

#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupCoursTemporaires.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupCalcu.h"
#include "platform/SysUtils.h"

using Dom = TypeDomaineHebdomadaire;

// A replaceable service. The default reads the user's placement settings at each call, so a
// changed setting counts from the next evaluation on, and it leaves no course noted as last
// evaluated.
TServicesEvaluationEchanges ServicesEvaluationEchanges = [] {
  TServicesEvaluationEchanges s;
  s.EvaluerCoursCourant = [](const Dom& semaines) {
    const TReglagesPlacement r = ReglagesUtilisateurPlacement();
    EvaluerPlacesCours(true, true, false, r.JoursFeriesAutorises, r.EtatsProteges, r.SansDeplacementParSemaines,
                       r.Poids, semaines);
    EtatCalcul.DernierCoursEvalue = 0;
  };
  return s;
}();

namespace {

Dom ModifiablesPropres() {
  // Without treatment parameters, all 52 weeks count as modifiable.
  return ParametresTraitement() ? ParametresTraitement()->DomaineModifiable(true) : Dom::Intervalle(1, 52);
}

// The records the search changed, written back and the temporary copy
// deleted when the search ends, however it ends. A record that cannot be
// written back (gone, or its table refusing the write) is told to the user
// once the others are back: the course table no longer holds it as it was.
class TGardeEchanges {
 public:
  TGardeEchanges() = default;
  TGardeEchanges(const TGardeEchanges&) = delete;
  TGardeEchanges& operator=(const TGardeEchanges&) = delete;
  ~TGardeEchanges() {
    // Records go back before the copy is deleted, because the copy may itself be among the kept
    // ones and could no longer be written once gone.
    for (auto it = sauves_.rbegin(); it != sauves_.rend(); ++it) Remettre(it->first, it->second);
    try {
      SupprimerCoursTemporaire(copie_);
      if (!echecs_.empty()) {
        std::string numeros;
        for (Cardinal c : echecs_) numeros += (numeros.empty() ? "" : ", ") + IntToStr(Integer(c));
        AfficherMessage(GenreMessageErreur, Format(TraduireCle("EvaluationEchangesRestaurationImpossible"), {numeros}),
                        "", MB_Ok);
      }
    } catch (...) {
      // A destructor must not throw; what could be put back was.
    }
  }
  // Keeps the course's record as it is now (once per course).
  void Garder(Cardinal cours) {
    // The first save wins: a later one would replace the original record with a trial state.
    for (const auto& s : sauves_)
      if (s.first == cours) return;
    sauves_.emplace_back(cours, SauverCours(cours));
  }
  // Writes the record back now (it stays kept for the end).
  void Rendre(Cardinal cours) {
    for (const auto& s : sauves_)
      if (s.first == cours) Remettre(cours, s.second);
  }
  void SetCopie(Cardinal copie) { copie_ = copie; }

 private:
  static constexpr Integer GenreMessageErreur = 0;
  void Remettre(Cardinal cours, const TypeCours& copie) {
    bool ok = false;
    // The destructor comes through here, so an exception must not get out; the course is noted
    // once as failed instead.
    try {
      ok = RestaurerCours(cours, copie);
    } catch (...) {
      // Told below with the others that could not be written back.
    }
    if (!ok && std::find(echecs_.begin(), echecs_.end(), cours) == echecs_.end()) echecs_.push_back(cours);
  }
  std::vector<std::pair<Cardinal, TypeCours>> sauves_;
  std::vector<Cardinal> echecs_;
  Cardinal copie_ = 0;
};

// The course current, off the grid (written unsignalled).
void HorsGrille(Cardinal cours) {
  if (LireCours(cours)) DeplacerCoursHorsGrille();
}

Cardinal Causes(TDiagnostics* d, Integer place, const Dom& semaines, bool ressources) {
  // Without diagnostics, or for a place outside them, the answer is 0, which EvaluerEchanges reads
  // as no obstacle.
  if (!d || place < 0 || place >= d->Places()) return 0;
  Cardinal c = d->CausesCoursDePlace(place, semaines);
  if (ressources) c |= d->CausesRessourcesDePlace(place, semaines);
  return c & ~MasqueCausesIgnorees;
}

}  // namespace

// Adds to the set without emptying it, so that several resources can be gathered in turn. The
// resource must be current.
void CoursPlacesDeRessource(std::set<Cardinal>& cours, Cardinal exclu) {
  if (!Ressources() || !TableRelationsCours() || !TableCours()) return;
  const Cardinal ressource = XiNumeroCourant(Ressources());
  if (ressource == 0) return;
  const Dom propres = ModifiablesPropres();
  std::vector<Cardinal> lies;
  for (Cardinal l : LiensDeRessource(ressource)) lies.push_back(CopieLienCours(l).Cours);
  for (Cardinal c : lies) {
    if (c == exclu || cours.count(c)) continue;
    const TypeCours k = CopieCours(c);
    // Parents, transient courses and courses not placed are no candidates; the next test also asks
    // for at least one modifiable week.
    if (k.Genre == GC_Pere || k.Transitoire || !EtatPlace(k.Etat)) continue;
    if ((k.Semaines * propres).EstVide()) continue;
    cours.insert(c);
  }
}

// Course 0 means a search for the given place; otherwise the course's own place replaces it. The
// candidates already in the set are kept and filtered with those found here, whereas toleres
// starts empty.
void EvaluerEchanges(Cardinal cours, Integer place, std::set<Cardinal>& candidats, std::set<Cardinal>& toleres,
                     bool ressourcesLiees) {
  toleres.clear();
  if (!TableCours() || !Ressources()) return;
  TGardeCours gardeCours;
  TGardePosition gardeRessource(UniteRessources);
  CoursPlacesDeRessource(candidats, cours);
  if (ressourcesLiees) {
    // The daughters' numbers are collected first, since reading each one below changes the current
    // resource from which the walk starts.
    std::vector<Cardinal> liees;
    PourChaqueRessourceFille(true, [&] {
      liees.push_back(XiNumeroCourant(Ressources()));
      return false;
    });
    for (Cardinal r : liees)
      if (XiLire(Ressources(), r)) CoursPlacesDeRessource(candidats, cours);
  }
  const Dom propres = ModifiablesPropres();
  // Declared after the two position guards, hence destroyed before them: the records are put back
  // first, then the current positions.
  TGardeEchanges garde;
  Dom w;
  Integer lieu = place;
  Cardinal copie = 0;
  if (cours != 0) {
    const TypeCours c = CopieCours(cours);
    garde.Garder(cours);
    w = c.Semaines * propres;
    lieu = Integer(c.Place);
    if (!LireCours(cours)) return;
    ServicesEvaluationEchanges.EvaluerCoursCourant(w);
    TDiagnostics* d = DiagnosticsPrincipaux();
    for (auto it = candidats.begin(); it != candidats.end();) {
      const TypeCours k = CopieCours(*it);
      // A candidate sharing no week with the course is not judged in this first pass; the second
      // one decides.
      if ((k.Semaines * w).EstVide()) {
        ++it;
        continue;
      }
      // Only course causes count here, while the candidate still occupies its place. A cause
      // outside the tolerated mask removes the candidate; a tolerated one is remembered.
      const Cardinal causes = Causes(d, Integer(k.Place), w, false);
      if ((causes & ~MasqueCausesTolerees) != 0) {
        it = candidats.erase(it);
        continue;
      }
      if (causes != 0) toleres.insert(*it);
      ++it;
    }
    // The copy plays the course in the second pass while the original is off the grid. The guard
    // learns of it at once, so that it is deleted even if an exception follows.
    copie = DupliquerCoursTemporaire(cours, propres);
    garde.SetCopie(copie);
    HorsGrille(cours);
  }
  for (auto it = candidats.begin(); it != candidats.end();) {
    const Cardinal k = *it;
    const TypeCours fiche = CopieCours(k);
    const Dom enJeu = fiche.Semaines * propres;
    Cardinal causes = 0;
    bool evalue = true;
    // The evaluation writes the candidate's working values: its record is
    // written back whatever happens.
    garde.Garder(k);
    if (cours != 0) {
      // The candidate leaves its place before the copy is evaluated, otherwise it would stand in
      // the way there.
      HorsGrille(k);
      if (copie != 0 && LireCours(copie)) {
        ServicesEvaluationEchanges.EvaluerCoursCourant(w);
        TValPlaces* table = ValPlacesPrincipale();
        // Without a table, or with a place outside it, all weeks count as refused, so a candidate
        // with weeks in play is rejected.
        const Dom refusees = table && Integer(fiche.Place) < table->Places()
                                 ? table->SemainesRefuseesDePlace(Integer(fiche.Place))
                                 : Dom::Intervalle(1, 52);
        // Only refusals in the candidate's own weeks matter. With weeks 1 to 5 refused, a
        // candidate in weeks 6 to 10 passes, but one in weeks 5 to 10 fails on week 5 and is not
        // evaluated further.
        if ((refusees * enJeu).EstVide()) {
          // The copy stands at the candidate's place while the candidate is valued.
          garde.Garder(copie);
          // This writes to the current record, so the copy must still be current here.
          TypeCours* t = TableCours();
          t->Place = fiche.Place;
          t->Etat = EC_Place;
          XiModifier(t);
        } else {
          causes = CausesPlaceRefusee;
          evalue = false;
        }
      }
    }
    if (evalue && LireCours(k)) {
      ServicesEvaluationEchanges.EvaluerCoursCourant(enJeu);
      // The other half of the exchange: the candidate is judged at the course's place, or at the
      // requested one, this time with resource causes included.
      causes = Causes(DiagnosticsPrincipaux(), lieu, enJeu, true);
    }
    // Both records go back before the next candidate; otherwise the copy would still hold this
    // candidate's place during the following trial.
    if (copie != 0) garde.Rendre(copie);
    garde.Rendre(k);
    if ((causes & ~MasqueCausesTolerees) != 0) {
      // The first pass may already have marked it as tolerated, so it leaves both sets.
      toleres.erase(k);
      it = candidats.erase(it);
      continue;
    }
    if (causes != 0) toleres.insert(k);
    ++it;
  }
  if (cours != 0) {
    garde.Rendre(cours);
    // Evaluated again at its own place, so that the shared diagnostics do not stay on the last
    // trial.
    if (LireCours(cours)) ServicesEvaluationEchanges.EvaluerCoursCourant(w);
  }
}

// Result of the last search, as two disjoint sets: courses with a tolerated cause, and courses
// without one. Candidates 4, 7 and 9 with 7 tolerated leave 4 and 9 in the second set.
std::set<Cardinal> CoursEchangesToleres, CoursEchangesSansContrainte;

void ViderEchangesTrouves() {
  CoursEchangesToleres.clear();
  CoursEchangesSansContrainte.clear();
}

namespace {

// The sets of the search, and the candidates on the course card.
void RetenirCandidats(const std::set<Cardinal>& candidats, const std::set<Cardinal>& toleres) {
  CoursEchangesToleres = toleres;
  CoursEchangesSansContrainte.clear();
  for (Cardinal c : candidats)
    if (!toleres.count(c)) CoursEchangesSansContrainte.insert(c);
  DonneesFicheCours* fiche = FicheCoursCourante();
  // Without a course card, only the two sets are updated.
  if (!fiche) return;
  TGardeCours garde;
  InitialiserFicheCours(
      ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().DomaineTravail : Dom::Intervalle(1, 52), *fiche);
  for (Cardinal c : candidats) ChargerCoursDansFiche(c, false, false, Dom{}, *fiche);
  CalculerSemainesFicheCours(*fiche);
}

}  // namespace

std::set<Cardinal> RechercherPermutationsCours(Cardinal cours, Cardinal ressource, bool ressourcesLiees) {
  std::set<Cardinal> candidats, toleres;
  if (!Ressources() || !TableCours()) return candidats;
  {
    TGardePosition garde(UniteRessources);
    // An unknown resource returns before RetenirCandidats, so the sets and the card keep the
    // previous search.
    if (!XiLire(Ressources(), ressource)) return candidats;
    EvaluerEchanges(cours, 0, candidats, toleres, ressourcesLiees);
  }
  RetenirCandidats(candidats, toleres);
  return candidats;
}

std::set<Cardinal> RechercherCoursPourPlaceRessources(Integer place, const std::vector<Cardinal>& ressources,
                                                      bool ressourcesLiees) {
  std::set<Cardinal> tous, tousToleres;
  if (!Ressources() || !TableCours()) return tous;
  {
    TGardePosition garde(UniteRessources);
    for (Cardinal r : ressources) {
      if (!XiLire(Ressources(), r)) continue;
      // Fresh sets for each resource, because EvaluerEchanges evaluates again whatever it
      // receives. In the union, a course tolerated for one resource counts as tolerated.
      std::set<Cardinal> candidats, toleres;
      EvaluerEchanges(0, place, candidats, toleres, ressourcesLiees);
      tous.insert(candidats.begin(), candidats.end());
      tousToleres.insert(toleres.begin(), toleres.end());
    }
  }
  RetenirCandidats(tous, tousToleres);
  return tous;
}

// A day equal to the number of worked days stands for any day; a smaller one keeps only the
// holidays of that rank.
void SemainesJourFerie(Integer jour, const Dom& semaines, Dom& feriees, std::array<Byte, 52>* jours) {
  feriees = {};
  if (jours) jours->fill(0);
  if (semaines.EstVide()) return;
  const Integer nombre = NombreJoursOuvresGlobal;
  PourChaqueJourFerieDeLaGrille(semaines, nombre, [&](Integer semaine, Integer rang) {
    if (semaine < 1 || semaine > 52) return;
    if (jour != nombre && jour != rang) return;
    feriees.Inclure(semaine);
    // One byte per week, one bit per day: a holiday of rank 2 in week 10 sets bit 2 (value 4) in
    // entry 9. Ranks from 8 up do not fit.
    if (jours && rang < 8) (*jours)[std::size_t(semaine - 1)] |= Byte(1u << rang);
  });
}

// Calls the routine for the first matching course only and returns its answer; without a match,
// the routine is not called and the answer is false.
bool CoursPlaceSurJourFerie(const std::function<bool(Integer)>& routine, Integer valeur, const Dom& semaines,
                            bool etatsComplets) {
  if (!TableCours() || !TableRelationsCours()) return false;
  Dom feriees;
  std::array<Byte, 52> jours{};
  SemainesJourFerie(NombreJoursOuvresGlobal, semaines, feriees, &jours);
  if (feriees.EstVide()) return false;
  const Integer placesParJour = PlacesParJour();
  if (placesParJour <= 0) return false;
  bool trouve = false, reponse = false;
  PourChaqueCours([&] {
    const TypeCours& c = *TableCours();
    if (c.Genre == GC_Pere || !EtatPlace(c.Etat)) return false;
    if (etatsComplets && !(c.Extrait && c.Visible)) return false;
    const Dom communes = c.Semaines * feriees;
    if (communes.EstVide()) return false;
    // The day comes from the starting place: with 20 places per day, place 45 falls on day 2.
    const Integer jour = Integer(c.Place) / placesParJour;
    if (jour >= 8) return false;
    const Cardinal cours = CoursCourant();
    for (Integer s = 1; s <= 52 && !trouve; ++s) {
      if (!communes.Contient(s) || !((jours[std::size_t(s - 1)] >> jour) & 1)) continue;
      TGardeRelationCours garde;
      for (Cardinal l : LiensDeCours(cours)) {
        const TypeRelationCours lien = CopieLienCours(l);
        // A link to a room alone is not enough: another kind of resource must be linked in the
        // holiday week.
        if (lien.Genre != GenreSalle && lien.Semaines.Contient(s)) {
          trouve = true;
          break;
        }
      }
    }
    if (trouve) reponse = routine(valeur);
    // True ends the walk at the course found.
    return trouve;
  });
  return reponse;
}
