#include "framework/ClasseFinalisable.h"

#include <algorithm>

namespace {

// The process-wide register: constant-initialised and trivially destructible,
// so registrations made during static initialisation of other units and the
// finalisation at exit both find it usable.
constinit TRegistreFinalisation registre;

// Fallback for programs that leave without calling FinaliserClasses.
struct TFinalisationEnFin {
  ~TFinalisationEnFin() {
    try {
      FinaliserClasses();
    } catch (...) {
      // Nothing can be reported this late; the process is ending.
    }
  }
};
TFinalisationEnFin finalisationEnFin;

}  // namespace

void TRegistreFinalisation::Inscrire(TClasseFinalisableClass classe) {
  if (!liste_) liste_ = new std::vector<TClasseFinalisableClass>();
  if (std::find(liste_->begin(), liste_->end(), classe) == liste_->end()) liste_->push_back(classe);
}

Integer TRegistreFinalisation::Finaliser() {
  if (!liste_) return 0;
  const Integer n = Nombre();
  Integer appels = 0;
  // A Finaliser that keeps registering classes cannot hold the exit forever.
  while (liste_ && !liste_->empty() && appels <= n + 100) {
    TClasseFinalisableClass classe = liste_->front();
    liste_->erase(liste_->begin());
    ++appels;
    if (classe && classe->Finaliser) classe->Finaliser();
  }
  Liberer();
  return appels;
}

void TRegistreFinalisation::Liberer() {
  delete liste_;
  liste_ = nullptr;
}

void TClasseFinalisable::InscrireAFinaliser(TClasseFinalisableClass classe) {
  registre.Inscrire(classe);
}

void FinaliserClasses() { registre.Finaliser(); }
