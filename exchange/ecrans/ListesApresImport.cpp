// The shown lists after an import pass (see FicheImport.h): the sorts of
// the list frames and the refresh of the current display.
#include "data/resources/EcransHooks.h"
#include "display/Composition.h"
#include "display/lists/SupTriListesAttente.h"
#include "exchange/ecrans/FicheImport.h"
#include "exchange/import/ExecutionImport.h"
#include "exchange/import/ImportGenres.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/lists/SupTriListes.h"
#include "viewmodel/lists/TriCours.h"

namespace {

// The list kinds of the main window (GenreListeAffichee).
constexpr Integer ListeMatieres = 1, ListeProfesseurs = 3, ListeClasses = 4, ListeEtudiants = 5,
                  ListeGroupes = 6, ListeSalles = 7, ListeCours = 8;

void TrierListeAffichee() {
  switch (GenreListeAffichee()) {
    case ListeMatieres: TrierListeMatieres(0, false, true); break;
    case ListeProfesseurs: TrierListeProfesseurs(0, false, true); break;
    case ListeClasses: TrierListeClasses(0, false, true); break;
    case ListeEtudiants:
      // Only a pending students' sort is done.
      if (TriEtudiants.AFaire != 0) {
        const std::array<Byte, 2> criteres = CriteresEcranEtudiants();
        TrierListeEtudiants(criteres[0], criteres[1]);
      }
      break;
    case ListeGroupes: TrierListeGroupes(0, false, true); break;
    case ListeSalles: TrierListeSalles(0, false, true); break;
    case ListeCours:
      // Imported courses have no keys yet: both are computed again.
      TriCours.AFaire |= TriCoursCle1 | TriCoursCle2;
      TrierListeCours(TriCours.AFaire, 0, false, true, true);
      break;
    default: break;
  }
}

}  // namespace

void ListesApresPasseImport(int genre, bool verification) {
  if (genre == GenreImportEleves || genre == GenreImportDiplomes) {
    ServicesHotesAffichage.ExtraireRessourcesSelectionnees();
    TrierListeClasses(0, false, true);
  }
  if (verification) return;
  TrierListeAffichee();
  RafraichirAffichageCourant(true, true, true, 0);
}

void InstallerListesApresImport() { ApresPasseImportHook = ListesApresPasseImport; }

void DesinstallerListesApresImport() { ApresPasseImportHook = nullptr; }
