/*
 * Turns the panel's choice into ordered record numbers by walking the tables. A selection is first
 * read into a set, and the walk keeps the records found there, so the result follows the walk's
 * order and not that of the selected rows. The walks move the tables' current records, hence the
 * position guards around them. TraiterRelationsEnseignantsTriees hands over relation numbers,
 * whereas the functions that return a vector give resource or student numbers.
 */
#include "print/lists/EnseignantsImprimes.h"

#include <memory>
#include <set>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupParco.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "display/lists/SupTriListesAttente.h"
#include "print/framework/ImpressionUtil.h"
#include "print/lists/GardesImpression.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupAffEleve.h"

namespace {

// The relations of the rows selected in a resource list.
void LireSelectionListe(Integer typeListe, TypeTableIndices& selection) {
  // With no list registered the set is left as it was, so a caller's new set stays empty and
  // nothing counts as selected.
  if (IAffichageListe* l = InfosListes[std::size_t(typeListe)].Liste) l->LireSelection(selection);
}


}  // namespace

std::vector<Cardinal> EnseignantsChoisis(const TQSSkinImprimante& panneau) {
  return RessourcesChoisies(panneau, GenreProfesseur, TypeListeProfesseurs);
}

std::vector<Cardinal> EtudiantsChoisis(const TQSSkinImprimante& panneau) {
  std::vector<Cardinal> v;
  if (!Eleves()) return v;
  TGardePosition position(UniteEleves);
  const bool selection = panneau.RessourceSelection();
  const bool tout = !selection && panneau.RessourceTout();
  TEnsembleNumeros choisis;
  if (selection) LireSelectionEleves(choisis);
  const std::set<Cardinal> retenus(choisis.Elements, choisis.Elements + choisis.NombreElements);
  for (bool ok = XiPremier(Eleves(), IndexEleves::NomPrenomDate); ok; ok = XiSuivant(Eleves(), IndexEleves::NomPrenomDate)) {
    const Cardinal e = XiNumeroCourant(Eleves());
    // For a selection, membership alone decides, whatever Visible and Marque say. Otherwise hidden
    // students are skipped, and unmarked ones too unless everything was asked for.
    if (selection ? !retenus.count(e) : Eleves()->Visible == 0 || (!tout && Eleves()->Marque == 0)) continue;
    v.push_back(e);
  }
  return v;
}

std::vector<Cardinal> RessourcesChoisies(const TQSSkinImprimante& panneau, Byte genre, Integer typeListe) {
  std::vector<Cardinal> v;
  if (!Ressources() || !RelationsRessources()) return v;
  TGardePosition ressources(UniteRessources);
  TGardePosition relations(UniteRelationsRessources);
  const bool selection = panneau.RessourceSelection();
  const bool tout = !selection && panneau.RessourceTout();
  TEnsembleNumeros choisies;
  if (selection) LireSelectionListe(typeListe, choisies);
  const std::set<Cardinal> retenues(choisies.Elements, choisies.Elements + choisies.NombreElements);
  // Mode 1 walks every relation of the kind, mode 2 the extracted ones. A selection also uses mode
  // 2, so a selected row outside the extraction is not returned.
  const Integer mode = tout ? 1 : 2;
  const Integer nombre = CompterRessourcesDeGenre(genre, mode);
  for (Integer i = 1; i <= nombre; ++i) {
    if (!AllerRelationDeRang(genre, mode, i)) break;
    // The set holds relation numbers, so the relation's own number is tested, while the resource
    // it leads to is what gets stored.
    if (selection && !retenues.count(UniteRelationsRessources.Courant())) continue;
    v.push_back(RelationsRessources()->Ressource2);
  }
  return v;
}

void TraiterRelationsEnseignantsTriees(const TQSSkinImprimante& panneau,
                                       const std::function<void(const std::vector<Cardinal>&)>& traiter) {
  TGardePosition relations(UniteRelationsRessources);
  const bool selection = panneau.RessourceSelection();
  const bool tout = !selection && panneau.RessourceTout();
  // Declared before the extraction guard and after the position guard: on leaving, the extraction
  // is given back first, then the sort, then the position.
  TGardeTriListe tri(TrierListeProfesseurs);
  std::unique_ptr<TGardeRelationsRessources> garde;
  if (tout) {
    garde = std::make_unique<TGardeRelationsRessources>();
    // Extracting every teacher lets the mode 2 walk below serve all three choices.
    ExtraireToutesLesRessourcesDuGenre(GenreProfesseur);
  }
  TEnsembleNumeros choisies;
  if (selection) LireSelectionListe(TypeListeProfesseurs, choisies);
  const std::set<Cardinal> retenues(choisies.Elements, choisies.Elements + choisies.NombreElements);
  // Sorted after the extraction, so that the order covers the teachers it brought in.
  tri.TrierPourImpression();
  const Integer nombre = CompterRessourcesDeGenre(GenreProfesseur, 2);
  std::vector<Cardinal> ordre;
  for (Integer i = 1; i <= nombre && AllerRelationDeRang(GenreProfesseur, 2, i); ++i)
    if (const Cardinal relation = UniteRelationsRessources.Courant(); !selection || retenues.count(relation))
      ordre.push_back(relation);
  // Called while the guards are still alive, and also with an empty vector when no relation was
  // kept.
  traiter(ordre);
}

void CompterEnseignants(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  CompterRessources(GenreProfesseur, TypeListeProfesseurs, selection, extraction, tout);
}

void CompterRessources(Byte genre, Integer typeListe, Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  TEnsembleNumeros s;
  LireSelectionListe(typeListe, s);
  // This counts the rows selected in the list, without checking them against `genre` or the
  // extraction.
  selection = s.NombreElements;
  extraction = Cardinal(CompterRessourcesDeGenre(genre, 2));
  tout = Cardinal(CompterRessourcesDeGenre(genre, 1));
}
