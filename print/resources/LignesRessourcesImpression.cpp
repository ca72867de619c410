#include "print/resources/LignesRessourcesImpression.h"

#include <memory>

#include "containers/EnsembleNumeros.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "display/lists/ColonnesRessources.h"
#include "print/framework/ImpressionUtil.h"
#include "print/lists/GardesImpression.h"
#include "viewmodel/ArbreAffichage.h"
#include "viewmodel/EtatListes.h"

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
  if (choix == 1 && InfosListes[std::size_t(typeListe)].Liste)
    InfosListes[std::size_t(typeListe)].Liste->LireSelection(choisis);
  // Made first, so that the list is sorted back after the relations are.
  TGardeTriListe tri(trier);
  std::unique_ptr<TGardeRelationsRessources> copie;
  if (choix == 3) {
    copie = std::make_unique<TGardeRelationsRessources>();
    ExtraireToutesLesRessourcesDuGenre(genre);
  }
  tri.TrierPourImpression();
  // Row by rank: the routine may move the records.
  for (Integer rang = 1; AccederLigneRessource(rang); ++rang) {
    if (choix == 1 && !TableIndContient(choisis, UniteRelationsRessources.Courant())) continue;
    ligne();
  }
}
