/*
 * Holds the state shared by the lists and the rules that change it. The entries of InfosListes
 * start on one default list object, so callers can use the list pointer without testing it.
 * Start-up and ReinitialiserEtatListes take the composition options and families from the same
 * helper functions, which keeps both states equal. The kind and type conversions link resource
 * records to the lists that show them.
 */
#include "viewmodel/lists/EtatListes.h"

#include "platform/WinTypes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/SaisiesListes.h"
#include "viewmodel/courses/SupSelection.h"

namespace {

// One object serves all the types; it has static lifetime, so the pointers to it stay valid.
TAffichageListeParDefaut listeParDefaut;

// Every entry starts on the default list, so that a refresh of a type that
// is not shown finds something to absorb it.
std::array<TypeInfosListe, NombreTypesListe> InfosInitiales() {
  std::array<TypeInfosListe, NombreTypesListe> infos{};
  for (TypeInfosListe& i : infos) i.Liste = &listeParDefaut;
  return infos;
}

std::array<bool, NombreOptionsComposition> OptionsInitiales() { return {false, false, false, false, false, true}; }

std::array<Cardinal, NombreGenresOnglet> FamillesInitiales() { return {1, 1, 1, 1, 1, 1, 1}; }

}  // namespace

std::array<TypeInfosListe, NombreTypesListe> InfosListes = InfosInitiales();
Byte TypeListeCourante = 0;
bool ConserverSelectionListe = true;
Byte GenreListeCourante = 0;
std::array<bool, NombreOptionsComposition> OptionsComposition = OptionsInitiales();
std::array<Cardinal, NombreGenresOnglet> FamilleAfficheeParGenre = FamillesInitiales();

// Only the right edge changes; the other three keep the caller's values.
void TAffichageListeParDefaut::Positionner(const TypeTailleAffichage&, TRect& rectangle) { rectangle.Right = 0; }

IAffichageListe* ListeParDefaut() { return &listeParDefaut; }

void InitialiserOptionsComposition() { OptionsComposition = OptionsInitiales(); }

void BasculerAffichageComposition() {
  // A kind of 6 or more has no entry in the options, and going on would index past the array.
  if (GenreListeCourante >= NombreOptionsComposition) return;
  // The editors are detached before the option changes and the list is extracted again.
  if (ServicesHotesAffichage.CleAffichageCourant() == "PRESENCE") ServicesHotesAffichage.DetacherEditeursPresence();
  OptionsComposition[GenreListeCourante] = !OptionsComposition[GenreListeCourante];
  ServicesHotesAffichage.ExtraireRessourcesSelectionnees();
}

void InitialiserFamillesAffichees() { FamilleAfficheeParGenre = FamillesInitiales(); }

// 0 is also the teachers' kind, so the result does not tell a teachers list from a type without
// resources.
Byte GenreDuTypeListe(Byte typeListe) {
  switch (typeListe) {
    case TypeListeClasses: return 2;
    case TypeListeGroupes: return 1;
    case TypeListeSalles: return 5;
    default: return 0;
  }
}

// Kinds 2, 3 and 4 share one list, so converting back loses the part: 3 gives the classes list,
// which GenreDuTypeListe turns into 2.
Byte TypeListeDuGenre(Byte genre) {
  switch (genre) {
    case 0: return TypeListeProfesseurs;
    case 1: return TypeListeGroupes;
    case 2:
    case 3:
    case 4: return TypeListeClasses;
    case 5: return TypeListeSalles;
    default: return TypeListeAucune;
  }
}

bool AffichageGrilleActif = false;
bool AffichagePlanningActif = false;
bool AffichagePlanningHebdomadaireActif = false;
bool AffichageCoursDeRessourceActif = false;
bool AffichageServicesActif = false;
bool AffichageTauxOccupationActif = false;
bool SaisieQuotiteActive = false;
bool ObjetDomaineARafraichir = false;

void ReinitialiserEtatListes() {
  for (TypeInfosListe& i : InfosListes) {
    TableIndLiberer(i.Selection);
    TableIndLiberer(i.SelectionAffichee);
    i.ElementCourant = 0;
    // Frames are not destroyed here, only replaced by the default list, which keeps the pointer
    // usable.
    i.Liste = &listeParDefaut;
  }
  TypeListeCourante = 0;
  ConserverSelectionListe = true;
  GenreListeCourante = 0;
  InitialiserOptionsComposition();
  InitialiserFamillesAffichees();
  // The selection dialog's settings per kind last until the next base.
  InitialiserReglagesSelection();
  RessourceEnSaisie = TFicheRessource{};
  EleveEnSaisie = TFicheEleve{};
  EleveEnSaisieACreer = false;
  // The flags are reset through their addresses; a new display flag must be added to this list to
  // be cleared as well.
  for (bool* drapeau : {&AffichageGrilleActif, &AffichagePlanningActif, &AffichagePlanningHebdomadaireActif,
                        &AffichageCoursDeRessourceActif, &AffichageServicesActif, &AffichageTauxOccupationActif,
                        &SaisieQuotiteActive, &ObjetDomaineARafraichir})
    *drapeau = false;
}
