#include "display/InstallationAffichage.h"

#include "data/resources/AffichageHooks.h"
#include "data/resources/EcransHooks.h"
#include "display/EtatListes.h"
#include "display/LibellesHeures.h"
#include "ui/skin/ArbreAffichage.h"

namespace {

IAffichageListe* ListeDuType(Integer type) {
  return type >= 0 && type < NombreTypesListe ? InfosListes[size_t(type)].Liste : nullptr;
}

void LireSelectionDuType(Integer type, TypeTableIndices& selection) {
  if (IAffichageListe* liste = ListeDuType(type)) {
    liste->LireSelection(selection);
  } else {
    TableIndVider(selection);
  }
}

}  // namespace

void InstallerAffichage() {
  ListesHook = ListeDuType;
  ServicesAffichage.GenreListeCourant = [] { return Integer(TypeListeCourante); };
  ServicesAffichage.SelectionDeListe = LireSelectionDuType;
  GenreListeAfficheeHook = [] { return Integer(TypeListeCourante); };
  SelectionListeHook = LireSelectionDuType;
  ServicesAffichage.LibelleDebutPlace = [](Integer place) { return TexteLibelleHeure(LigneLibellesDebut, place); };
  ServicesAffichage.LibelleFinPlace = [](Integer place) { return TexteLibelleHeure(LigneLibellesFin, place); };
}

void DesinstallerAffichage() {
  ListesHook = nullptr;
  ServicesAffichage.GenreListeCourant = nullptr;
  ServicesAffichage.SelectionDeListe = nullptr;
  GenreListeAfficheeHook = nullptr;
  SelectionListeHook = nullptr;
  ServicesAffichage.LibelleDebutPlace = nullptr;
  ServicesAffichage.LibelleFinPlace = nullptr;
}

// InstallerReorganisationAffichage is with the composition (Composition.cpp),
// so that the program's start-up, which calls InstallerAffichage, links
// nothing of the size steps.
