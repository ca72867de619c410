// Occupation of classes and parts by a course, over their relatives.
#include <vector>

#include "data/resources/SupAppartenances.h"
#include "data/resources/SupAppartenances_p.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupRessource.h"

namespace {

bool EstPartie(Byte genre) { return genre == GenrePartieTD || genre == GenrePartieOption; }

// The relatives of a class (its parts) or of a part (its class).
std::vector<Cardinal> Parents(Cardinal ressource) {
  // The numbers are gathered first, so callers query courses only once the walk over the resource
  // table is over. Kinds other than class and part leave the list empty.
  std::vector<Cardinal> parents;
  const Byte genre = GenreDeRessource(ressource);
  if (genre == GenreClasse) {
    for (TGenreRessource g : {GenrePartieTD, GenrePartieOption}) {
      PourChaqueRessourceDeGenre(g, [&] {
        const Cardinal partie = XiNumeroCourant(Ressources());
        if (appartenances::Rattachement(partie) == ressource) parents.push_back(partie);
        return false;
      });
    }
  } else if (EstPartie(genre)) {
    const Cardinal classe = appartenances::Rattachement(ressource);
    // Kept only if the attachment leads to an actual class.
    if (classe != ressource && GenreDeRessource(classe) == GenreClasse) parents.push_back(classe);
  }
  return parents;
}

bool Occupe(Cardinal cours, Cardinal ressource, const TypeDomaineHebdomadaire& semaines) {
  const TServicesAppartenances& s = ServicesAppartenances;
  // The hook runs with the table placed on the resource; a number without a record counts as not
  // occupied.
  return UniteRessources.SurNumero(ressource, false,
                                  [&] { return s.CoursOccupeRessource(cours, ressource, semaines); });
}

}  // namespace

bool RessourceOccupeePourCours(bool parGenre, bool avecParents, Cardinal ressource,
                               const TypeDomaineHebdomadaire& semaines, Cardinal cours) {
  // In this mode the hook chooses which resources are tested, and `avecParents` plays no part.
  if (parGenre) {
    return ServicesAppartenances.TraiterRessourceSelonGenre(ressource,
                                                            [&](Cardinal r) { return Occupe(cours, r, semaines); });
  }
  if (Occupe(cours, ressource, semaines)) return true;
  if (!avecParents) return false;
  // Relatives are looked up only once the resource itself proves free, and the first occupied one
  // settles the answer.
  for (Cardinal parent : Parents(ressource)) {
    if (Occupe(cours, parent, semaines)) return true;
  }
  return false;
}

TypeDomaineHebdomadaire SemainesDuCoursPourRessource(Cardinal ressource, Cardinal cours,
                                                     const TypeDomaineHebdomadaire& semaines) {
  TypeDomaineHebdomadaire resultat;
  const auto& lien = ServicesAppartenances.SemainesLienCours;
  if (GenreDeRessource(ressource) == GenreGroupe || !EstRessourceExistante(ressource)) return resultat;
  std::vector<Cardinal> liees = Parents(ressource);
  liees.insert(liees.begin(), ressource);
  for (Cardinal r : liees) {
    TypeDomaineHebdomadaire s;
    // Each link is limited to the requested weeks, then added to the rest. For weeks 1 to 10,
    // links over 1 to 4 and 8 to 12 give 1 to 4 and 8 to 10.
    if (lien(r, cours, s)) resultat += s * semaines;
  }
  return resultat;
}

bool CoursDeRessourceCompatibles(Cardinal ressource, Cardinal donnee) {
  const TServicesAppartenances& s = ServicesAppartenances;
  if (!Ressources() || !Indisponibilites()) return true;
  // A part is unavailable where its class is.
  const Cardinal verifiee = EstPartie(GenreDeRessource(donnee)) ? appartenances::Rattachement(donnee) : donnee;
  if (!EstRessourceExistante(verifiee)) return true;
  // The callback answers true at the first clash, which ends the walk; hence the negation at the
  // end.
  const bool incompatible = s.ParcourirCoursDeRessource(ressource, [&](const TCoursDeRessource& cours) {
    // A course without a place or without weeks cannot clash.
    if (!cours.Place || cours.Semaines.EstVide()) return false;
    const Integer premiere = cours.PremierePlace;
    // Last place included: a course of 4 places starting at 10 ends at 13.
    const Integer derniere = cours.PremierePlace + cours.Duree - 1;
    TypeDomaineHebdomadaire libres = cours.Semaines;
    TGardePosition garde(UniteRessources);
    if (XiLire(Ressources(), verifiee)) {
      PourChaqueDisponibiliteRessource(
          [&] {
            const TFicheIndisponibilite* f = Indisponibilites();
            // Both ends are inclusive. Against places 10 to 13, an unavailability over 13 to 15
            // overlaps and removes its weeks, while one over 14 to 15 does not.
            if (f->PremierePlace <= derniere && f->DernierePlace >= premiere) libres = libres - f->Semaines;
            return false;
          },
          1, cours.Semaines, false);
    }
    // Losing a single week is enough to make the course incompatible.
    return !(libres == cours.Semaines);
  });
  return !incompatible;
}
