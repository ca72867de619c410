// Treatments by kind over the relations between resources, with the
// nesting stack of the treatments under way.
#include "data/resources/TraitementsRessources.h"

#include <vector>

#include "containers/EnsembleNumeros.h"
#include "containers/TableIndices.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"

namespace {

using TAppel = std::function<bool()>;  // the routine or method, with its data

// One treatment under way: the resources it has treated.
struct TNiveau {
  TEnsembleNumeros Vues;
};

// The nesting stack: one level per treatment under way, innermost last.
struct TPileTraitementsRessource {
  std::vector<TNiveau*> Niveaux;
  std::size_t Routines = 0;
  std::size_t Methodes = 0;
};
TPileTraitementsRessource PileTraitementsRessource;

// Enters a level for the life of the guard; leaving takes it off the stack,
// also when a routine raises (the level frees its set when it goes).
class TEntree {
 public:
  TEntree(TNiveau& niveau, bool methode) : niveau_(niveau), methode_(methode) {
    TableIndInitialiser(niveau_.Vues);
    PileTraitementsRessource.Niveaux.push_back(&niveau_);
    ++(methode_ ? PileTraitementsRessource.Methodes : PileTraitementsRessource.Routines);
  }
  ~TEntree() {
    --(methode_ ? PileTraitementsRessource.Methodes : PileTraitementsRessource.Routines);
    PileTraitementsRessource.Niveaux.pop_back();
  }
  TEntree(const TEntree&) = delete;
  TEntree& operator=(const TEntree&) = delete;

 private:
  TNiveau& niveau_;
  bool methode_;
};

bool EstPartie(Byte genre) { return genre == GenrePartieTD || genre == GenrePartieOption; }

// One treatment of the current resource by its kind.
class TTraitement {
 public:
  TTraitement(TNiveau& niveau, bool descendreGroupe, bool descendre, const TAppel& appel)
      : niveau_(niveau), descendreGroupe_(descendreGroupe), descendre_(descendre), appel_(appel) {}

  bool Executer() {
    switch (Ressources()->Genre) {
      case GenreGroupe:
        if (!descendreGroupe_) return Traiter();
        if (Traiter()) return true;
        return PourChaqueRessourceFille(false, [this] {
          const Byte genre = Ressources()->Genre;
          if (genre == GenreClasse) return Traiter() || Portees();
          if (EstPartie(genre)) return ClassesPortantLaPartie() || Portees();
          return false;  // rooms and other members are not treated
        });
      case GenreClasse:
        return Traiter() || Portees();
      case GenrePartieTD:
      case GenrePartieOption:
        if (ClassesPortantLaPartie()) return true;
        return descendreGroupe_ ? Portees() : Traiter();
      case GenreProfesseur:
      case GenreSalle:
        return Traiter();
      default:
        return false;
    }
  }

 private:
  // The routine on the current resource, unless this treatment has
  // already treated it. The resource is made current again afterwards, as
  // the routine may move the table (a nested treatment, a lookup).
  bool Traiter() {
    const Cardinal numero = XiNumeroCourant(Ressources());
    if (!TableIndInsererTrie(numero, niveau_.Vues)) return false;
    const bool arret = appel_();
    if (Ressources() && EstRessourceExistante(numero)) XiLire(Ressources(), numero);
    return arret;
  }
  // What the current resource carries (a part: itself and its linked
  // parts); nothing once a routine has deleted it.
  bool Portees() {
    if (!Ressources() || !EstRessourceExistante(XiNumeroCourant(Ressources()))) return false;
    return PourChaqueRessourceFille(descendre_, [this] { return Traiter(); });
  }
  bool ClassesPortantLaPartie() {
    return PourChaqueRessourceMere(GenreClasse, [this] { return Traiter(); });
  }

  TNiveau& niveau_;
  bool descendreGroupe_;
  bool descendre_;
  const TAppel& appel_;
};

bool TraiterSelonGenre(bool methode, bool descendreGroupe, bool descendre, const TAppel& appel) {
  TNiveau niveau;
  TEntree entree(niveau, methode);
  if (!Ressources()) return false;
  const Cardinal courante = XiNumeroCourant(Ressources());
  if (courante == 0) return false;
  const bool arret = TTraitement(niveau, descendreGroupe, descendre, appel).Executer();
  // The caller finds its resource current again (unless a routine deleted it).
  if (Ressources() && EstRessourceExistante(courante)) XiLire(Ressources(), courante);
  return arret;
}

}  // namespace

bool TraiterRessourceSelonGenre(bool descendreGroupe, bool descendre, TRoutineTraitementRessource routine,
                                void* donnees) {
  const TAppel appel = [routine, donnees] { return routine != nullptr && routine(donnees); };
  return TraiterSelonGenre(false, descendreGroupe, descendre, appel);
}

bool TraiterRessourceSelonGenreMethode(bool descendreGroupe, bool descendre, void* donnees,
                                       const TMethodeTraitementRessource& methode) {
  const TAppel appel = [&methode, donnees] { return methode && methode(donnees); };
  return TraiterSelonGenre(true, descendreGroupe, descendre, appel);
}

TEtatPileTraitementsRessource EtatPileTraitementsRessource() {
  return {PileTraitementsRessource.Niveaux.size(), PileTraitementsRessource.Routines,
          PileTraitementsRessource.Methodes};
}
