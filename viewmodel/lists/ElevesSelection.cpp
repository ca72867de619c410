/*
 * Turns the records selected in a resource list into rows of a student table. Each selected record
 * is resolved to a resource; a class or part is walked for its students directly, a group through
 * its members, and a last pass writes the sort texts. The walks move the current student and
 * resource records, so position guards hold both for the length of the call.
 */
#include "viewmodel/lists/ElevesSelection.h"

#include <vector>

#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/SelectionListes.h"
#include "viewmodel/lists/SupTriListes.h"

namespace {

bool PartieOuClasse(Byte genre) {
  return genre == GenreClasse || genre == GenrePartieTD || genre == GenrePartieOption;
}

}  // namespace

void RemplirLignesElevesSelection(const TypeTableIndices& selection, Byte typeListe, TTableLignesEleves& lignes) {
  lignes.Vider();
  if (!Eleves() || !Ressources()) return;
  TGardePosition gardeEleves(UniteEleves);
  TGardePosition gardeRessources(UniteRessources);
  const auto ajouter = [&] {
    // Only the students the user may see.
    if (Eleves()->Visible != 0) lignes.Ajouter(XiNumeroCourant(Eleves()));
    return false;
  };
  for (Cardinal i = 0; i < selection.NombreElements; ++i) {
    Cardinal element = 0, ressource = 0;
    Byte octet = 0, genre = 0;
    ElementSelectionListe(typeListe, selection.Elements[i], element, octet, ressource, genre);
    // The number was set to 0 beforehand, so an entry that resolves to no resource is skipped.
    if (ressource == 0) continue;
    if (PartieOuClasse(genre)) {
      PourChaqueEleveDeRessource(genre, ressource, ajouter);
      continue;
    }
    // A group: the students of each of its classes and parts.
    std::vector<std::pair<Cardinal, Byte>> membres;
    // The members are noted before any student is read: the student walks then run outside the
    // member walk, which depends on the current resource record.
    PourChaqueMembreDuGroupe(ressource, [&] {
      membres.emplace_back(XiNumeroCourant(Ressources()), Ressources()->Genre);
      return false;
    });
    // A member that is neither a class nor a part adds nothing; groups are not opened recursively.
    for (const auto& [membre, genreMembre] : membres)
      if (PartieOuClasse(genreMembre)) PourChaqueEleveDeRessource(genreMembre, membre, ajouter);
  }
  // The sort texts of the students list's pair.
  for (const auto& ligne : std::vector<TTableLignesEleves::TLigne>(lignes.Lignes())) {
    // The loop runs over a copy of the rows because EcrireTextes writes to the table meanwhile.
    // The texts come from the current student, hence the read first.
    if (!XiLire(Eleves(), ligne.Eleve)) continue;
    lignes.EcrireTextes(ligne.Eleve, TriEtudiantsTexte1 | TriEtudiantsTexte2,
                        TexteTriEleveCourant(TriEtudiants.Courant[0]), TexteTriEleveCourant(TriEtudiants.Courant[1]));
  }
}
