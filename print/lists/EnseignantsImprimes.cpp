#include "print/lists/EnseignantsImprimes.h"

#include <set>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupParco.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/EtatListes.h"
#include "viewmodel/HotesAffichage.h"

namespace {

// The relations of the rows selected in the teachers list.
void LireSelectionEnseignants(TypeTableIndices& selection) {
  if (IAffichageListe* l = InfosListes[TypeListeProfesseurs].Liste) l->LireSelection(selection);
}

}  // namespace

std::vector<Cardinal> EnseignantsChoisis(const TQSSkinImprimante& panneau) {
  std::vector<Cardinal> v;
  if (!Ressources() || !RelationsRessources()) return v;
  TGardePosition ressources(UniteRessources);
  TGardePosition relations(UniteRelationsRessources);
  const bool selection = panneau.RessourceSelection();
  const bool tout = !selection && panneau.RessourceTout();
  TEnsembleNumeros choisies;
  if (selection) LireSelectionEnseignants(choisies);
  const std::set<Cardinal> retenues(choisies.Elements, choisies.Elements + choisies.NombreElements);
  const Integer mode = tout ? 1 : 2;
  const Integer nombre = CompterRessourcesDeGenre(GenreProfesseur, mode);
  for (Integer i = 1; i <= nombre; ++i) {
    if (!AllerRelationDeRang(GenreProfesseur, mode, i)) break;
    if (selection && !retenues.count(UniteRelationsRessources.Courant())) continue;
    v.push_back(RelationsRessources()->Ressource2);
  }
  return v;
}

void CompterEnseignants(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  TEnsembleNumeros s;
  LireSelectionEnseignants(s);
  selection = s.NombreElements;
  extraction = Cardinal(CompterRessourcesDeGenre(GenreProfesseur, 2));
  tout = Cardinal(CompterRessourcesDeGenre(GenreProfesseur, 1));
}
