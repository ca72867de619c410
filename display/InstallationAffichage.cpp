#include "display/InstallationAffichage.h"

#include "data/resources/AffichageHooks.h"
#include "data/resources/EcransHooks.h"
#include "display/OngletsCourants.h"
#include "viewmodel/ArbreAffichage.h"
#include "viewmodel/EtatListes.h"
#include "viewmodel/HotesAffichage.h"
#include "viewmodel/LibellesHeures.h"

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
  ServicesHotesAffichage.CleOngletCourant = CleOngletCourant;
  ServicesHotesAffichage.CleAffichageCourant = CleAffichageCourant;
}

void DesinstallerAffichage() {
  ListesHook = nullptr;
  ServicesAffichage.GenreListeCourant = nullptr;
  ServicesAffichage.SelectionDeListe = nullptr;
  GenreListeAfficheeHook = nullptr;
  SelectionListeHook = nullptr;
  ServicesAffichage.LibelleDebutPlace = nullptr;
  ServicesAffichage.LibelleFinPlace = nullptr;
  ServicesHotesAffichage.CleOngletCourant = nullptr;
  ServicesHotesAffichage.CleAffichageCourant = nullptr;
}

// InstallerReorganisationAffichage is with the composition (Composition.cpp),
// so that the program's start-up, which calls InstallerAffichage, links
// nothing of the size steps.
