#include "screens/curricula/subdivision/InstallationSubdivision.h"

#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupRessource.h"
#include "viewmodel/lists/LiensParties.h"
#include "platform/qt/Forms.h"
#include "screens/curricula/subdivision/FichePartieElevesEnCommun.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/curricula/ElevesEnCommun.h"
#include "viewmodel/lists/SupAffEleve.h"

namespace {

// The check, its dialog and its report; true when the user cancelled.
bool ControleAnnule(const TypeTableIndices& classes) {
  TBilanElevesEnCommun bilan;
  if (!VerifierPartiesElevesEnCommun(classes, true, bilan)) return false;
  SignalerConsequencesElevesEnCommun(bilan);
  return bilan.Annule;
}

}  // namespace

void InstallerEcransSubdivision() {
  ServicesElevesEnCommun.Dialogue = [](TBilanElevesEnCommun& bilan) {
    TFichePartieElevesEnCommun* fiche = nullptr;
    CreerFicheSkinee(fiche, 1);
    fiche->Preparer(&bilan);
    const bool valide = fiche->ShowModal() == mrOk;
    fiche->Free();
    return valide;
  };
  // Before a class's links follow its students: a cancelled check is a
  // problem, and nothing is done.
  ServicesLiensEleves.VerifierLiensAvantCalcul = [](const std::vector<Cardinal>& classes) {
    TEnsembleNumeros ensemble;
    for (Cardinal c : classes) TableIndInsererTrie(c, ensemble);
    return ControleAnnule(ensemble);
  };
  // The students management switched on checks every class.
  ServicesListeEleves.ControlerPartiesElevesEnCommun = [] {
    TEnsembleNumeros classes;
    PourChaqueRessourceDeGenre(GenreClasse, AjouterRessourceATableTrie(classes));
    return !ControleAnnule(classes);
  };
  // The students management switched off: the students leave the parts.
  ServicesListeEleves.DetacherElevesDesParties = [] { DetacherElevesDesParties(GestionParElevesDeLEtablissement()); };
  // The links displays name classes and parts as the user's settings ask.
  NommageLiensHook = [] {
    TNommageLiens nommage;
    if (TParametresUtilisateur* p = ParametresUtilisateur()) {
      nommage.Code = p->Valeurs().NommageClasses[0] != 0;
      nommage.Parente = p->Valeurs().AfficherParenteClasses;
    }
    return nommage;
  };
}

void DesinstallerEcransSubdivision() {
  ServicesElevesEnCommun.Dialogue = nullptr;
  ServicesLiensEleves.VerifierLiensAvantCalcul = nullptr;
  ServicesListeEleves.ControlerPartiesElevesEnCommun = nullptr;
  ServicesListeEleves.DetacherElevesDesParties = nullptr;
  NommageLiensHook = nullptr;
}
