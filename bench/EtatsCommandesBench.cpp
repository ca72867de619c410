// One idle update of the command states over a generated base (tests/
// placement/BaseGeneree.h) with 1,000 courses on the course card and 1,000
// classes selected in the class list shown: the context read (the class
// scan of cell 8 included) and the rule's answer. The update runs after
// every handled message: goal, well under a millisecond.
#include <benchmark/benchmark.h>

#include <memory>

#include "application/Fichier.h"
#include "application/SupFichiers.h"
#include "bench/DemarrageBench.h"
#include "containers/TableIndices.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "database/RecordStore.h"
#include "display/main/SupEtatsCommandes.h"
#include "tests/placement/BaseGeneree.h"
#include "viewmodel/lists/EtatListes.h"

namespace {

void EtatsCommandesMilleCours(benchmark::State& state) {
  bench::ConnecterSuperviseur();
  LibererToutesLesTables();
  NouveauxParametresBase(45000);
  InitialiserParametresEtablissement();
  NouveauxParametresUtilisateur();
  CreerToutesLesTables();
  CreerStructuresParDefaut();
  basegeneree::Generer(1000, 25, 20);
  FichierOWK().SetCharge(true);
  std::unique_ptr<DonneesFicheCours> fiche = AllouerDonneesFicheCours();
  for (Cardinal n = 1; n <= 1000; ++n) fiche->Cours.push_back(n);
  fiche->Etats[CE_Place] = 1000;
  FicheCoursCourante() = fiche.get();
  TypeListeCourante = 4;
  for (Cardinal n = 1; n <= 1000; ++n) TableIndInsererTrie(n, InfosListes[4].Selection);
  for (auto _ : state) {
    const TEtatsCommandes etats = CalculerEtatsCommandes(LireContexteCommandes());
    benchmark::DoNotOptimize(etats.Items.size());
  }
  FicheCoursCourante() = nullptr;
  ReinitialiserEtatListes();
  FichierOWK().SetCharge(false);
}
BENCHMARK(EtatsCommandesMilleCours)->Unit(benchmark::kMicrosecond);

}  // namespace
