// The state of a verification run, shared by the checks of the base
// (SupTests.cpp) and of one course (SupTestsCours.cpp).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "application/SupTests.h"
#include "data/courses/SupCours.h"

namespace suptests {

struct TEtatRun {
  bool Reparation = false;   // repairs are made
  bool Continuer = false;    // the run goes on after its first anomaly
  bool EnCours = false;      // a verification is under way
  TEnsembleAnomalies Trouvees;
  TypeTableIndices* Repares = nullptr;  // the caller's list, or none
  TypeTableIndices SuperpositionsCours{}, SuperpositionsLiens{};
  Word Cours = 0, Ressources = 0, Autres = 0;
  std::map<Cardinal, TEnsembleAnomalies> AnomaliesRessources;
  // What the record store's verification said (and corrected, in every
  // mode) during the runs since the last report, in its own terms, for the
  // log after the plain report; and the log they are for.
  std::string DetailsMagasin;
  std::string JournalDetails;
  std::vector<TEnregistrementsEcartes> Retires;
};
TEtatRun& Etat();

// The course stamp held over a scope (repairs are not a user's changes).
class TMarquageSuspendu {
 public:
  TMarquageSuspendu() { AutoriserMarquageCours(false); }
  ~TMarquageSuspendu() { AutoriserMarquageCours(true); }
  TMarquageSuspendu(const TMarquageSuspendu&) = delete;
  TMarquageSuspendu& operator=(const TMarquageSuspendu&) = delete;
};

// The record numbers of a table in the order of an index (its records may
// then change or go while they are treated).
std::vector<Cardinal> Numeros(TUniteTableBase& unite, Integer index);
inline bool Reparer() { return Etat().Reparation; }

// The kind of the current course, when it is none of the three, made the
// one its family links give it (SupTestsCours.cpp): run over every course
// before their other checks, so that a parent's check finds its children
// of the right kind.
void VerifierGenreCoursCourant();

// The checks of SupTestsRessources.cpp: families and their relations (no
// anomaly, every mode), the resources, the links between parts.
void VerifierFamilles();
void VerifierRessources();
void VerifierLiensParties();

// The run stops here: no continue flag and something already found.
inline bool Arreter() { return !Etat().Continuer && Etat().Trouvees.any(); }

}  // namespace suptests
