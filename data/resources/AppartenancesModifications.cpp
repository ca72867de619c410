// Students added to and removed from classes and parts, with the part links
// that follow.
#include <utility>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupAppartenances_p.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementSousAttente.h"

namespace {

// The relation table's current record, null while there is no table. Its fields change whenever
// the table moves, so callers copy what they need before calling anything that may reposition it.
TFicheRelationRessourceEleve* R() { return RelationsRessourceEleve(); }

// Relies on the class and part kinds being contiguous in the kind numbering: a kind inserted
// between the two bounds would be accepted here too.
bool EstClasseOuPartie(Byte genre) { return genre >= GenreClasse && genre <= GenrePartieOption; }

bool GestionParEleves() { return ServicesAppartenances.GestionParEleves(); }
bool LienSelonAutresClasses() { return ServicesAppartenances.LienSelonAutresClasses(); }

// The links-follow-students byte of a class (slot C of the resource).
bool LiensSelonEleves(Cardinal classe) {
  // The kind is tested before the byte, so a resource that is not a class counts as not following
  // its students.
  return UniteRessources.SurNumero(
      classe, false, [] { return Ressources()->Genre == GenreClasse && Ressources()->LiensSelonEleves() != 0; });
}

// The part links of a resource, as pairs read before any change.
std::vector<Cardinal> Liees(Cardinal ressource) {
  // The list is a snapshot without the resource itself, so callers can delete links while looping
  // over it.
  std::vector<Cardinal> liees;
  PartiesLiees(ressource, liees);
  std::erase(liees, ressource);
  return liees;
}

}  // namespace

bool AjouterRelationRessourceEleve(Cardinal ressource, Cardinal eleve) {
  if (!R() || !EstRessourceExistante(ressource) || !ExisteEleve(eleve)) return false;
  const Byte genre = GenreDeRessource(ressource);
  // A membership of another kind could not be read back from the file.
  if (!EstClasseOuPartie(genre)) return false;
  InitialiserRelationRessourceEleve();
  R()->Genre = genre;
  R()->Ressource = ressource;
  R()->Eleve = eleve;
  if (!UniteRelationsRessourceEleve.Ajouter()) return false;
  const Cardinal relation = UniteRelationsRessourceEleve.Courant();
  // The headcount is taken after the insertion and therefore already includes the new student; the
  // removal below has to subtract one instead. The new relation is then read again, so that it is
  // the current record on return.
  appartenances::MettreAJourEffectif(ressource, NombreElevesDeRessource(ressource));
  XiLire(R(), relation);
  return true;
}

// Fills `lier` with the resources that must be linked to `ressource` if the student joins it.
// False means one of those links is incompatible and the student must not be added; `lier` may
// then be partly filled. Resources other than classes and TD parts need no links and give true at
// once.
bool PartiesALierPourEleve(Cardinal eleve, Cardinal ressource, TypeTableIndices& lier) {
  const Byte genreR = GenreDeRessource(ressource);
  if (genreR != GenreClasse && genreR != GenrePartieTD) return true;
  std::vector<Cardinal> autres;
  for (Byte g : {Byte(GenreClasse), Byte(GenrePartieTD)}) {
    // The student's resources of the kind, through his memberships.
    UniteRelationsRessourceEleve.PourChaqueDepuis(
        IndexRelationsRessourceEleve::EleveGenreRessource,
        [&] {
          R()->Eleve = eleve;
          R()->Genre = g;
        },
        [&] { return R()->Eleve == eleve && R()->Genre == g; },
        [&] {
          autres.push_back(R()->Ressource);
          return false;
        });
  }
  const Cardinal classeR = appartenances::Rattachement(ressource);
  for (Cardinal p : autres) {
    if (p == ressource) continue;
    const Byte genreP = GenreDeRessource(p);
    bool aLier;
    // Within one class, only part-to-part links count, and only if that class's links follow its
    // students. Between classes, the general setting decides alone. Example: a student of class A
    // and its part A1 joins part A2: A is skipped because it is a class, and A1 is linked if A's
    // links follow the students.
    if (appartenances::Rattachement(p) == classeR) {
      aLier = LiensSelonEleves(classeR) && genreR != GenreClasse && genreP != GenreClasse;
    } else {
      aLier = LienSelonAutresClasses();
    }
    if (!aLier) continue;
    TableIndInsererTrie(p, lier);
    if (PartieIncompatiblePourLien(p, ressource)) return false;
  }
  return true;
}

// Handles the students one by one: the compatibility check comes first, then the membership, then
// the obligatory links, so a refused student leaves neither a membership nor a link behind. An
// empty table is a success. Otherwise the result is that of the last student handled, since it is
// reset for each one.
bool AjouterElevesARessource(const TypeTableIndices& eleves, Cardinal ressource) {
  if (eleves.NombreElements == 0) return true;
  if (!R() || !Eleves()) return false;
  TEmpilementTraitement traitement(CM_CREER_RELATIONRESSOURCEELEVE_DU_TABLEAU_ELEVES);
  TGardePosition garde(UniteEleves);
  bool resultat = false;
  TraiterSousAttente(eleves, [&](Cardinal eleve) {
    resultat = false;
    if (!XiLire(Eleves(), eleve)) return true;
    TEnsembleNumeros lier;
    if (PartiesALierPourEleve(eleve, ressource, lier)) {
      resultat = AjouterRelationRessourceEleve(ressource, eleve);
      if (resultat) {
        for (Cardinal k = 0; k < lier.NombreElements; ++k) {
          CreerLienPartieEntreRessources(ressource, lier.Elements[k], true);
        }
      }
    }
    return true;
  });
  return resultat;
}

bool AjouterEleveARessource(Cardinal eleve, Cardinal ressource) {
  // Wraps the number in a one-element table so that a single student goes through the same checks
  // and link creation as a group.
  const TEnsembleNumeros un(std::vector<Cardinal>{eleve});
  return AjouterElevesARessource(un, ressource);
}

bool AffecterElevesARessource(const TypeTableIndices& eleves, Cardinal ressource) {
  TEmpilementTraitement traitement(CM_MODIFIER_RESSOURCE_ELEVE_TABLEAU);
  bool r = true;
  for (Cardinal i = 0; i < eleves.NombreElements; ++i) r = AjouterEleveARessource(eleves.Elements[i], ressource);
  return r;
}

// `eleves` is both input and output: it is copied, emptied, then refilled with the students
// actually treated. With {3, 5, 8} and student 5 refused by the class, it comes back as {3, 8}.
// Class 0 takes the students out of all their classes, and those who had none are left out of the
// returned table. A nonzero class is added without removing the other classes here.
bool ModifierClasseElevesDuTableau(TypeTableIndices& eleves, Cardinal classe) {
  TEmpilementTraitement traitement(CM_MODIFIER_DIPLOME_DU_TABLEAU_ELEVES);
  TEnsembleNumeros copie;
  TableIndCopier(eleves, copie);
  TableIndVider(eleves);
  bool r = true;
  for (Cardinal i = 0; i < copie.NombreElements; ++i) {
    const Cardinal eleve = copie.Elements[i];
    if (classe != 0) {
      r = AjouterEleveARessource(eleve, classe);
      if (r) TableIndInsererTrie(eleve, eleves);
      continue;
    }
    // The classes are gathered before any removal, because removing a membership changes the very
    // index being walked.
    std::vector<Cardinal> classes;
    UniteRelationsRessourceEleve.PourChaqueDepuis(
        IndexRelationsRessourceEleve::EleveGenreRessource,
        [&] {
          R()->Eleve = eleve;
          R()->Genre = GenreClasse;
        },
        [&] { return R()->Eleve == eleve && R()->Genre == GenreClasse; },
        [&] {
          classes.push_back(R()->Ressource);
          return false;
        });
    if (classes.empty()) continue;
    SignalerModificationDonnees();
    for (Cardinal c : classes) SupprimerRelationRessourceEleveDe(GenreClasse, c, eleve, GestionParEleves());
    TableIndInsererTrie(eleve, eleves);
  }
  return r;
}

// Removes the current membership, with its links adjusted first. A class membership takes the
// student's part memberships in that class with it, by recursion one level deep, as parts go
// through the other branch. `mode` settles links that lose their last common student: 0 makes them
// optional, any other value deletes the obligatory ones.
bool SupprimerRelationRessourceEleve(bool gestionParEleves, Integer mode) {
  if (!R() || UniteRelationsRessourceEleve.Courant() == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATIONRESSOURCEELEVE);
  // Copied now because the recursive calls and the link work below can move the table off this
  // record.
  const Byte genre = R()->Genre;
  const Cardinal ressource = R()->Ressource;
  const Cardinal eleve = R()->Eleve;
  if (genre == GenreClasse) {
    // The student leaves the class's parts first.
    std::vector<std::pair<Byte, Cardinal>> parties;
    for (Byte g : {Byte(GenrePartieTD), Byte(GenrePartieOption)}) {
      const auto collecter = [&] {
        parties.emplace_back(g, UniteRessources.Courant());
        return false;
      };
      if (g == GenrePartieTD) PourChaqueTDDeEleveDansClasse(ressource, eleve, collecter);
      else PourChaqueOptionDeEleveDansClasse(ressource, eleve, collecter);
    }
    for (const auto& [g, partie] : parties) {
      if (AllerRelationRessourceEleve(g, partie, eleve)) SupprimerRelationRessourceEleve(gestionParEleves, mode);
    }
  } else {
    // Links left without another common student are relaxed (mode 0) or,
    // when obligatory, deleted.
    for (Cardinal b : Liees(ressource)) {
      // The leaving student is passed so that he is not counted among the shared ones.
      if (PartiesPartagentEleves(ressource, b, eleve)) continue;
      bool obligatoire = false;
      if (mode == 0) ModifierObligatoireLienPartie(ressource, b, false);
      else if (LienPartieObligatoire(ressource, b, obligatoire) && obligatoire) SupprimerLienPartie(ressource, b, true);
    }
  }
  // Links to another class's resources need common students to stay.
  const Cardinal classe = appartenances::Rattachement(ressource);
  // The linked parts are read again, since the loop above may have deleted some.
  for (Cardinal b : Liees(ressource)) {
    if (appartenances::Rattachement(b) == classe) continue;
    TEnsembleNumeros ea, eb;
    appartenances::Eleves(genre, ressource, ea);
    appartenances::Eleves(GenreDeRessource(b), b, eb);
    // His membership still exists at this point, so he is taken out by hand. With students {4, 7}
    // here and {4, 9} in b, removing 4 leaves {7}, nothing is shared and the link goes.
    TableIndSupprimer(eleve, ea);
    const bool partagent = ea.NombreElements > 0 && eb.NombreElements > 0 && TableIndIntersecter(ea, eb);
    if (!partagent) SupprimerLienPartie(ressource, b, true);
  }
  // The student still counts until his membership goes.
  appartenances::MettreAJourEffectif(ressource, NombreElevesDeRessource(ressource) - 1);
  // Back to the membership itself, as deletion acts on the current record.
  if (!AllerRelationRessourceEleve(genre, ressource, eleve)) return false;
  return UniteRelationsRessourceEleve.Supprimer();
}

bool SupprimerRelationRessourceEleveDe(Byte genre, Cardinal ressource, Cardinal eleve, bool gestionParEleves) {
  if (!EstClasseOuPartie(genre) || !R()) return false;
  // Both positions are guarded because finding and deleting the membership moves the tables under
  // the caller. A membership that cannot be found gives false and changes nothing.
  TGardePosition garde(UniteRelationsRessourceEleve);
  TGardePosition gardeEleves(UniteEleves);
  return AllerRelationRessourceEleve(genre, ressource, eleve) && SupprimerRelationRessourceEleve(gestionParEleves, 0);
}

bool SupprimerElevesDeRessource(const TypeTableIndices& eleves, Cardinal ressource, Byte genre,
                                bool gestionParEleves) {
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATIONRESSOURCEELEVE_TABLEAU_ELEVE);
  bool r = true;
  for (Cardinal i = 0; i < eleves.NombreElements; ++i) {
    r = SupprimerRelationRessourceEleveDe(genre, ressource, eleves.Elements[i], gestionParEleves);
  }
  return r;
}

bool SupprimerElevesDesRessources(const TypeTableIndices& ressources, const TypeTableIndices& eleves,
                                  bool gestionParEleves) {
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATIONS_TABELEVES_TABRESSOURCES);
  bool r = true;
  for (Cardinal i = 0; i < ressources.NombreElements; ++i) {
    const Cardinal ressource = ressources.Elements[i];
    r = SupprimerElevesDeRessource(eleves, ressource, GenreDeRessource(ressource), gestionParEleves);
  }
  return r;
}

void SupprimerRelationsRessourceDeEleve(Cardinal eleve, bool gestionParEleves) {
  if (!R()) return;
  // Collected first: removing a class also removes its parts' memberships.
  std::vector<Cardinal> relations;
  UniteRelationsRessourceEleve.PourChaqueDepuis(
      IndexRelationsRessourceEleve::EleveGenreRessource, [&] { R()->Eleve = eleve; },
      [&] { return R()->Eleve == eleve; },
      [&] {
        relations.push_back(UniteRelationsRessourceEleve.Courant());
        return false;
      });
  TGardePosition garde(UniteRelationsRessourceEleve);
  for (Cardinal n : relations) {
    // A number collected earlier may have gone with its class in the meantime; the failed read
    // then skips it.
    if (XiLire(R(), n)) SupprimerRelationRessourceEleve(gestionParEleves, 0);
  }
}

// Empties the TD and option parts of their students but keeps the class memberships. Numbers are
// collected before the first deletion so that the walk never runs over a changing table. Mode 0 is
// used, so links inside a class become optional rather than being deleted.
bool DetacherElevesDesParties(bool gestionParEleves) {
  if (!R()) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_TOUS_LES_RELATIONSRESSOURCEELEVE);
  std::vector<Cardinal> relations;
  UniteRelationsRessourceEleve.PourChaque([&] {
    if (R()->Genre == GenrePartieTD || R()->Genre == GenrePartieOption)
      relations.push_back(UniteRelationsRessourceEleve.Courant());
    return false;
  });
  TGardePosition garde(UniteRelationsRessourceEleve);
  for (Cardinal n : relations) {
    if (XiLire(R(), n)) SupprimerRelationRessourceEleve(gestionParEleves, 0);
  }
  return true;
}
