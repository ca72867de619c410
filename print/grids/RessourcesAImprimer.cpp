/*
 * Turns a print choice into sorted line positions, then turns those positions into grids with the
 * resources each one shows. Both steps work through the current record of the shared relation and
 * resource tables, so the public functions set position guards where they move them, and the
 * helpers depend on which record is current. Positions are only meaningful with the display index
 * they were taken from. The linked resources come from Liees, which walks outward from one
 * resource according to the filter's bits.
 */
#include "print/grids/RessourcesAImprimer.h"

#include <algorithm>

#include "data/courses/SupParco.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "viewmodel/EtatListes.h"

namespace {

// Used both to find a relation's position and to get the relation back from it; the two must stay
// on the same index.
constexpr Integer IndexAffichage = IndexRelationsRessources::Cles;

void AjouterPositionRelation(Cardinal relation, TTableauIndices& table) {
  const Cardinal position = XiPositionDeFiche(RelationsRessources(), relation, IndexAffichage);
  // Position 0 means that the relation is not in the index, and it is left out.
  if (position != 0) table.AjouterTrie(position);
}

// The resources linked to one resource, in walk order (the resource
// current during the walks).
void Liees(Cardinal numero, Word filtre, std::vector<Cardinal>& sortie, Integer profondeur) {
  // Reading the resource makes it current, and the walks below start from the current resource.
  if (numero == 0 || !XiLire(Ressources(), numero)) return;
  const Byte genre = Ressources()->Genre;
  auto ajouter = [&sortie] {
    sortie.push_back(XiNumeroCourant(Ressources()));
    return false;
  };
  switch (genre) {
    case GenreGroupe: {
      sortie.push_back(numero);
      // Only the outermost group is opened: a group met as a member adds itself and stops there,
      // which also ends the recursion if groups contain each other.
      if (!(filtre & FiltreMembresGroupe) || profondeur > 0) break;
      // The members are collected before any is expanded, because Liees changes the current
      // resource while the walk depends on it.
      std::vector<Cardinal> membres;
      PourChaqueMembreDuGroupe(numero, [&membres] {
        membres.push_back(XiNumeroCourant(Ressources()));
        return false;
      });
      for (Cardinal m : membres) Liees(m, filtre, sortie, profondeur + 1);
      break;
    }
    case GenreClasse:
      // A class is the one kind that appears only on request; groups, parts and the other kinds
      // always add themselves.
      if (filtre & FiltreRessource) sortie.push_back(numero);
      if (filtre & FiltrePartiesTD) PourChaqueRessourceFilleDeGenre(GenrePartieTD, 0, ajouter);
      if (filtre & FiltrePartiesOption) PourChaqueRessourceFilleDeGenre(GenrePartieOption, 0, ajouter);
      break;
    case GenrePartieTD:
    case GenrePartieOption: {
      sortie.push_back(numero);
      const bool td = genre == GenrePartieTD;
      if (filtre & (td ? FiltreClassesDuTD : FiltreClassesDeLOption)) PourChaqueRessourceMere(GenreClasse, ajouter);
      if (filtre & (td ? FiltreRessourcesDuTD : FiltreRessourcesDeLOption)) {
        PourChaqueRessourceFille(true, [&sortie, numero] {
          const Cardinal r = XiNumeroCourant(Ressources());
          // The resource itself was added above, so it is skipped if the walk meets it.
          if (r != numero) sortie.push_back(r);
          return false;
        });
      }
      break;
    }
    default:
      sortie.push_back(numero);
  }
  // Makes the starting resource current again after the walks, so the caller finds its position
  // unchanged.
  XiLire(Ressources(), numero);
}

// Keeps the order, which sorting would lose: 5, 3, 5, 2, 3 becomes 5, 3, 2.
void SansDoublons(std::vector<Cardinal>& table) {
  std::vector<Cardinal> resultat;
  for (Cardinal r : table) {
    if (std::find(resultat.begin(), resultat.end(), r) == resultat.end()) resultat.push_back(r);
  }
  table = std::move(resultat);
}

}  // namespace

void AjouterRessourceCourante(Byte genre, Cardinal numero, TTableauIndices& table) {
  if (!RelationsRessources()) return;
  TGardePosition garde(UniteRelationsRessources);
  const bool trouvee = UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource1Ressource2, [&] {
    TFicheRelationRessource& r = *RelationsRessources();
    // A resource's own line is the relation whose two ends are that same resource, so both halves
    // of the key get the same values.
    r.Genre1 = r.Genre2 = genre;
    r.Ressource1 = r.Ressource2 = numero;
  });
  if (trouvee) AjouterPositionRelation(XiNumeroCourant(RelationsRessources()), table);
}

void ListerRessourcesAImprimer(Integer choix, Byte typeListe, TTableauIndices& table) {
  if (!RelationsRessources() || !Ressources()) return;
  TGardePosition gardeRelations(UniteRelationsRessources);
  TGardePosition gardeRessources(UniteRessources);
  if (typeListe == TypeListeAffichageCourant) {
    const Cardinal courante = XiNumeroCourant(Ressources());
    if (courante != 0) AjouterRessourceCourante(Ressources()->Genre, courante, table);
    return;
  }
  if (typeListe == 5) return;  // students: record numbers, listed by the student grids
  const Byte genre = GenreDuTypeListe(typeListe);
  const Integer mode = choix == ChoixTout ? 0 : choix == ChoixSelection ? 1 : 2;
  // Record numbers are gathered first, so that the position lookups do not run in the middle of
  // the walk.
  std::vector<Cardinal> relations;
  ParcourirRelationsRessourcesDeGenre(mode, genre, false, [&relations] {
    relations.push_back(XiNumeroCourant(RelationsRessources()));
    return false;
  });
  for (Cardinal r : relations) AjouterPositionRelation(r, table);
}

void AjouterRessourcesLiees(std::vector<Cardinal>& table, Word filtre) {
  if (!Ressources()) return;
  // The caller must have made the wanted resource current; without one, `table` stays as it is.
  const Cardinal courante = XiNumeroCourant(Ressources());
  if (courante == 0) return;
  std::vector<Cardinal> liees;
  {
    // Only the relations need a guard here, as Liees puts the resource back itself.
    TGardePosition garde(UniteRelationsRessources);
    Liees(courante, filtre, liees, 0);
  }
  table.insert(table.end(), liees.begin(), liees.end());
  SansDoublons(table);
}

void ListerRessourcesParGrille(const TTableauIndices& positions, Word filtre, TypeRessourcesParGrille& grilles) {
  grilles.clear();
  if (!RelationsRessources() || !Ressources()) return;
  TGardePosition gardeRelations(UniteRelationsRessources);
  TGardePosition gardeRessources(UniteRessources);
  // Runs parallel to `grilles`: both grow together below, so an index found in one is valid in the
  // other.
  std::vector<Cardinal> cles;  // the heading resource of each item, when lines are merged
  // Positions are read from 1 up to and including the count.
  for (Integer i = 1; i <= positions.NombreElements(); ++i) {
    const Integer position = Integer(positions.Element(i));
    const Cardinal relation = XiFicheALaPosition(RelationsRessources(), Cardinal(position), IndexAffichage);
    // A position that no longer leads to a readable relation is passed over, so there can be fewer
    // grids than positions.
    if (relation == 0 || !XiLire(RelationsRessources(), relation)) continue;
    const Cardinal cle = RelationsRessources()->Ressource1;
    const Cardinal ressource = RelationsRessources()->Ressource2;
    if (!XiLire(Ressources(), ressource)) continue;
    std::vector<Cardinal> liees;
    // Works on the resource just read above, which is the current one at this point.
    AjouterRessourcesLiees(liees, filtre);
    if (filtre & FiltreRegrouperParCle) {
      const auto deja = std::find(cles.begin(), cles.end(), cle);
      if (deja != cles.end()) {
        auto& item = grilles[std::size_t(deja - cles.begin())];
        item.Ressources.insert(item.Ressources.end(), liees.begin(), liees.end());
        SansDoublons(item.Ressources);
        // Lines with keys 7, 9 and 7 give two grids: the third line only adds its resources to the
        // first grid, which keeps its own position and heading.
        continue;
      }
    }
    cles.push_back(cle);
    grilles.push_back({position, ressource, std::move(liees)});
  }
}

std::string TexteMembresGroupe(Cardinal ressource) {
  if (!Ressources() || !RelationsRessources()) return {};
  TGardePosition garde(UniteRessources);
  // Besides checking the kind, this read makes the group current for the call below, which takes
  // no resource number.
  if (ressource == 0 || !XiLire(Ressources(), ressource) || Ressources()->Genre != GenreGroupe) return {};
  return TexteMembresDuGroupe(", ");
}
