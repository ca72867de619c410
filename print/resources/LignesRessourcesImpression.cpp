/*
 * Walks the rows of a resource list for printing, or collects the resources behind them, for the
 * panel's choice 1, 2 or 3. The walk stacks scope guards, so any exit, even an exception from the
 * row routine, undoes its changes in reverse order: relations, sort, list kind, then the two
 * positions. The collector calls no print sort: it reads the selection or gathers relation
 * numbers, then reads each relation for its resource.
 */
#include "print/resources/LignesRessourcesImpression.h"

#include <algorithm>
#include <memory>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupParco.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "print/framework/ImpressionUtil.h"
#include "print/lists/GardesImpression.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"

namespace {

// The list kind the rows are read for, put back when the scope ends.
class TGardeGenreListe {
 public:
  explicit TGardeGenreListe(Byte genre) : avant_(GenreListeCourante) { GenreListeCourante = genre; }
  ~TGardeGenreListe() { GenreListeCourante = avant_; }
  TGardeGenreListe(const TGardeGenreListe&) = delete;
  TGardeGenreListe& operator=(const TGardeGenreListe&) = delete;

 private:
  Byte avant_;
};

}  // namespace

void ParcourirLignesAImprimer(Byte genre, Integer typeListe, TTriListeImpression trier, Byte choix,
                              const std::function<void()>& ligne) {
  if (!UniteRessources.Existe() || !UniteRelationsRessources.Existe()) return;
  TGardePosition ressources(UniteRessources);
  TGardePosition relations(UniteRelationsRessources);
  TGardeGenreListe genreListe(genre);
  // The selected rows' relations, read before the print sort moves the rows.
  TEnsembleNumeros choisis;
  // With no list attached the set stays empty, and the test in the loop then skips every row:
  // nothing is printed rather than everything.
  if (choix == 1 && InfosListes[std::size_t(typeListe)].Liste)
    InfosListes[std::size_t(typeListe)].Liste->LireSelection(choisis);
  // Made first, so that the list is sorted back after the relations are.
  TGardeTriListe tri(trier);
  std::unique_ptr<TGardeRelationsRessources> copie;
  if (choix == 3) {
    copie = std::make_unique<TGardeRelationsRessources>();
    ExtraireToutesLesRessourcesDuGenre(genre);
  }
  // Sorted after the extraction of choice 3, so that the rows it adds take their place in the
  // print order too.
  tri.TrierPourImpression();
  // Row by rank: the routine may move the records.
  for (Integer rang = 1; AccederLigneRessource(rang); ++rang) {
    if (choix == 1 && !TableIndContient(choisis, UniteRelationsRessources.Courant())) continue;
    ligne();
  }
}

std::vector<Cardinal> RessourcesDuChoix(Byte genre, Integer typeListe, Byte choix) {
  std::vector<Cardinal> ressources;
  if (!Ressources() || !RelationsRessources()) return ressources;
  TGardePosition positionRelations(UniteRelationsRessources);
  if (choix == 1) {
    TEnsembleNumeros relations;
    if (IAffichageListe* l = InfosListes[std::size_t(typeListe)].Liste) l->LireSelection(relations);
    for (Cardinal i = 0; i < relations.NombreElements; ++i)
      if (XiLire(RelationsRessources(), relations.Elements[i]) && RelationsRessources()->Genre1 == genre)
        ressources.push_back(RelationsRessources()->Ressource2);
    return ressources;
  }
  std::vector<Cardinal> relations;
  // Only the numbers are noted during the walk; the relations are read again once it is over.
  // Choice 3 passes 1 here, like any value but 2.
  ParcourirRelationsRessourcesDeGenre(choix == 2 ? 2 : 1, genre, OptionsComposition[genre], [&] {
    relations.push_back(UniteRelationsRessources.Courant());
    return false;
  });
  // Ascending record numbers, whatever order the walk met them in.
  std::sort(relations.begin(), relations.end());
  for (Cardinal n : relations)
    if (XiLire(RelationsRessources(), n)) ressources.push_back(RelationsRessources()->Ressource2);
  return ressources;
}
