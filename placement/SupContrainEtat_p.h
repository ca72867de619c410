// The state of one valuation of the current course (SupContrain.h), which
// the units of the valuation share: the course level and the walk of its
// resources (SupContrain.cpp), a resource's own constraints and the
// collection of its other courses (SupContrainRessource.cpp), the link
// constraints (SupContrainLiens.cpp), the resource values kept by course
// (SupContrainValeurs.cpp), and the data kept from one valuation to the
// next (SupContrainCaches_p.h).
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupRessource.h"
#include "framework/Semaines.h"
#include "placement/SupContrain.h"
#include "placement/SupContraintesSites.h"
#include "placement/SupDiagno.h"
#include "placement/SupEvalRess.h"
#include "placement/SupValPlaces.h"
#include "placement/Semaines64_p.h"
#include "platform/Types.h"

namespace placement::contraintes {

// What the link constraints read of another course of the resource, read
// once when its link is collected.
struct TAutreCours {
  Cardinal Lien, Cours;
  // The course's weeks within its link's and the resource's, as the mask of
  // the set's seven bytes (bit w: position w; empty exactly when the set is):
  // the constraints use them up and refuse them as masks.
  Masque Semaines;
  Integer Place, Duree;
  Byte Etat;
  Cardinal Matiere;
  Integer Valeur;  // its placement value, read only while the displacement switch is set
};

// The state of one evaluation, which the constraints read.
struct TEvaluation {
  TValPlaces* Table = nullptr;
  TDiagnostics* Diag = nullptr;  // nullptr: no diagnostics
  ParametresEvaluation Parametres;
  TypeDomaineHebdomadaire W, Wr, Potentielles;
  TypeEnsembleEtats EtatsFils = 0;
  bool FilsRestreints = false, SansJoursFeries = false;
  Cardinal Cours = 0, Matiere = 0;
  Integer N = 1;  // duration
  bool Pere = false;
  Cardinal Ressource = 0, Lien = 0;
  Byte Genre = 0;
  Integer Occurrences = 1;
  Integer P = 1, Places = 0, Jours = 0;
  std::vector<TAutreCours> Autres;
  std::unique_ptr<TValPlaces> Propre;  // one-layer counters, kept between evaluations of one size
  std::unique_ptr<TContraintesSites> Sites;  // for the evaluation under way
  TEvalRess* Evaluateur = nullptr;           // with per-resource evaluation (the kept one)
  bool EvaluateurDemarre = false;            // started for the current resource
  // What the current resource tells the evaluator, in order: a course
  // (place, duration) or an unavailability (first and last places).
  struct TEnregistrement {
    bool Cours;
    Integer A, B;
    Masque Semaines;
    bool operator==(const TEnregistrement&) const = default;
    // Its last place (a course's A is its place and B its duration).
    Integer Derniere() const { return Cours ? A + std::max<Integer>(B, 1) - 1 : B; }
  };
  std::vector<TEnregistrement> Enregistrements;
  std::vector<Masque> Classes;
  // What the evaluator was last told in this evaluation (the kind, the
  // weeks valued and the registrations of a resource, and the classes
  // made of them): the parts of one partition that a course links often
  // have the same registrations, and the evaluator is then left as it is.
  // What the link constraints (and the lunch break) refused from for the
  // resource before in this evaluation: its kind, occurrences, weeks and
  // other courses (RefusDejaFaits).
  bool RefusTenus = false;
  Byte GenreRefus = 0;
  Integer OccurrencesRefus = 0;
  Masque SemainesRefus = 0;
  Cardinal RessourceRefus = 0;
  std::vector<TAutreCours> AutresRefus;
  bool EvaluateurTenu = false;
  Byte GenreTenu = 0;
  Masque SemainesTenues = 0;
  std::vector<TEnregistrement> EnregistrementsTenus;
  Cardinal DernierLienCompte = 0;
  std::vector<Masque> Occupees;            // by slot, the occupation's weeks used up
  Integer OccupeesDe = 0, OccupeesA = -1;  // the slots where some were (none when De > A)
  // A constraint whose counters start at 1 (Unitaire): by place, the weeks
  // used up, which its counters would refuse.
  bool Unitaire = false;
  // All 0 outside a constraint's run; the places [EpuiseesDe, EpuiseesA]
  // hold the weeks used up (none when EpuiseesDe > EpuiseesA).
  std::vector<Masque> Epuisees;
  Integer EpuiseesDe = 0, EpuiseesA = -1;
  // What the evaluation reads of the subjects, read once: whether the
  // course's subject is related to another, and its maxima (-1 not read).
  std::vector<Byte>* MatieresReliees = nullptr;  // the course's subject's row (TRelationsMatieresVues), once fetched
  Integer MaxMatiereJour = -1, MaxMatiereSemaine = -1;
  Integer MaxRessourceJour = -1, MaxRessourceSemaine = -1;  // of the current resource (-1 not read)
  bool SalleMultiple() const { return Genre == GenreSalle && Occurrences > 1; }
  bool ClasseOuPartie() const { return Genre == GenreClasse || Genre == GenrePartieTD || Genre == GenrePartieOption; }
  bool ProfClasseOuPartie() const { return Genre == GenreProfesseur || ClasseOuPartie(); }
};
extern TEvaluation E;

inline Byte Capacite(Integer maximum) {
  const Integer c = maximum > E.N ? maximum - E.N + 1 : 1;
  return Byte(std::min<Integer>(c, 255));
}

// The first start place whose course would cover slot j.
inline Integer PremierDebutCouvrant(Integer j) { return j - std::min(E.N - 1, j % E.P); }

inline void Refuser(Integer premiere, Integer derniere, const TypeDomaineHebdomadaire& w, Byte cause,
                    bool parRessource) {
  if (w.EstVide()) return;
  premiere = std::max(premiere, 0);
  derniere = std::min(derniere, E.Places - 1);
  for (Integer i = premiere; i <= derniere; ++i)
    E.Table->RefuserSemaines(i, w, E.Ressource, E.Lien, parRessource, cause);
}

inline SmallInt Poids16(Integer indice, Integer facteur) {
  const Integer v = Integer(SmallInt(E.Parametres.Poids[indice])) * facteur;
  return SmallInt(std::clamp(v, -32766, 32766));
}

inline void Peser(Integer place, const TypeDomaineHebdomadaire& w, SmallInt valeur, Byte cause, bool parRessource) {
  if (w.EstVide() || place < 0 || place >= E.Places) return;
  E.Table->AjouterValeurSemaines(place, w, valeur, E.Ressource, E.Lien, parRessource, cause);
}

// Availability intervals (the course's or a resource's) over the places:
// an unavailability refuses, a wish weighs by the places it covers.
void AppliquerIntervalle(const TFicheIndisponibilite& f, const TypeDomaineHebdomadaire& w, Byte causeRefus,
                         Byte causeVoeu, Integer poids, bool parRessource);

// --- a resource (SupContrainRessource.cpp) ---------------------------------------------------

// The resource's unavailabilities and wishes (noted for the evaluator too).
void IndisponibilitesDeRessource();
// A TD part: the courses of the other parts of its partition draw the course.
void PartiesDePartition();
// The resource's other courses into E.Autres (with `descendre`, those of
// the resources it carries or is carried by too).
void CollecterLiens(bool descendre);

// --- the link constraints (SupContrainLiens.cpp) ---------------------------------------------

// A new evaluation: no other course met yet.
void CommencerContraintesLiens();
// The link constraints and the lunch break of the current resource over
// its other courses (E.Autres).
void ContraintesLiensDeRessource();
// A single room of a room group: the group's courses occupy it too.
void GroupeDeSalles();

// --- the resource values kept by course (SupContrainValeurs.cpp) -----------------------------

// The resource evaluator's values of the current resource added to the table.
void EvaluerRessourceParClasses();

}  // namespace placement::contraintes
