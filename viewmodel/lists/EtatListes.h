// The program-wide state of the lists that the display composition, the
// list frames and the grids share: per list type, the list frame shown (or
// the default list) and its selections; the list type and resource kind of
// the list shown now; which resource lists also show the components of
// their elements; the family each tab kind shows (the records under entry
// in the lists are in viewmodel/lists/SaisiesListes.h, apart, since their types
// come with the data layer's headers, which interface units that include the
// widget layer cannot include). One module, so that every layer reads the same state;
// ReinitialiserEtatListes puts it back as at start-up (tests, base loads).
//
//   InfosListes[TypeListeCourante].Liste->Actualiser(false);
//   if (OptionsComposition[GenreListeCourante]) ...   // parts shown under their class
//
// One module holds the program-wide state of the lists (viewmodel/lists/EtatListes.h:
// InfosListes, TypeListeCourante, ConserverSelectionListe, GenreListeCourante,
// OptionsComposition, FamilleAfficheeParGenre); every list type not shown holds
// the default list, never nullptr. The records under entry (RessourceEnSaisie,
// EleveEnSaisie) are in viewmodel/lists/SaisiesListes.h; EnConsultation()
// (viewmodel/common/HotesAffichage.h) answers the working mode.
// ReinitialiserEtatListes puts it back as at start-up; tests do so through the
// fake below.
#pragma once

#include <array>

#include "containers/TableIndices.h"
#include "platform/Types.h"
#include "viewmodel/lists/ArbreAffichage.h"

// List types (TypeListe) of the list frames: those of the resources
// (none, subjects, teachers, classes, groups, rooms) are the data's, in
// data/resources/CommandesVisibilite.h; the others are the screens' own.
constexpr Byte TypeListeModules = 2;
constexpr Byte TypeListeEtudiants = 5;
constexpr Byte TypeListeCours = 8;
constexpr Byte TypeListeCursus = 9;
constexpr Integer NombreTypesListe = 10;

// What the program keeps of one list type.
struct TypeInfosListe {
  // Filled by IAffichageListe::LireSelection when a command needs it.
  TypeTableIndices Selection;
  // Selected again after each refresh when the list does not keep its own.
  TypeTableIndices SelectionAffichee;
  // Record number of the list type's current element.
  Cardinal ElementCourant = 0;
  // The frame shown for the type, else the default list; never nullptr.
  IAffichageListe* Liste = nullptr;
};
extern std::array<TypeInfosListe, NombreTypesListe> InfosListes;

// The list that stands for every type not shown: no list control, type 0,
// right edge 0 when placed, every other operation does nothing.
class TAffichageListeParDefaut : public IAffichageListe {
 public:
  TQSSkinListe* Liste() const override { return nullptr; }
  void Positionner(const TypeTailleAffichage& taille, TRect& rectangle) override;
  TObject* Fiche() override { return nullptr; }
};
IAffichageListe* ListeParDefaut();

// The list type shown now (0: none); each list frame sets it when it is
// made and puts 0 back when it is freed.
extern Byte TypeListeCourante;
// While set, a list keeps its own selection across a rebuild (see
// RafraichirAffichageCourant, display/Composition.h) and its selection
// handling memorises what the user selected, which makes the first
// selected row's element current. Set from start-up: the refreshes that
// apply the memorised selection instead (after a deletion, a visibility
// change, the course list under the select-on-grid mode) clear it for
// their own length only.
extern bool ConserverSelectionListe;

// Resource kind (0 teachers, 1 groups, 2 classes, 5 rooms) of the resource
// list being built or shown.
extern Byte GenreListeCourante;
// Per resource kind 0 to 5: the list also shows the components of its
// elements (parts under classes, members under groups). At start every
// entry is false but the rooms' (5).
constexpr Integer NombreOptionsComposition = 6;
extern std::array<bool, NombreOptionsComposition> OptionsComposition;
void InitialiserOptionsComposition();
// Toggles the entry of GenreListeCourante (on the presence display the
// presence editors leave their parent first) and extracts the list again.
void BasculerAffichageComposition();

// Per tab kind (GenreOngletCourant: 0 subjects, 1 teachers, 2 classes,
// 3 students, 4 rooms, 5 and 6 modules and curricula): the 1-based rank of
// the family whose values the lists show. All 1 at start and before each
// base is opened.
constexpr Integer NombreGenresOnglet = 7;
extern std::array<Cardinal, NombreGenresOnglet> FamilleAfficheeParGenre;
void InitialiserFamillesAffichees();

// Resource kind of a list type: 4 (classes) gives 2, 6 (groups) 1, 7
// (rooms) 5, any other 0 (teachers).
Byte GenreDuTypeListe(Byte typeListe);
// List type of a resource kind: 0 gives 3, 1 gives 6, 2 to 4 give 4, 5
// gives 7, any other 0.
Byte TypeListeDuGenre(Byte genre);

// The displays that exist now, each flag set by its frame when it is made
// (or, for the services display, while it is the current one) and cleared
// when it goes: the zoomed grid, the day planning, the weekly planning, the
// courses of a resource, the services, the rooms' occupation rates and the
// apprentice-centre teachers' weekly quota entry. The menus' idle update
// reads them.
extern bool AffichageGrilleActif;
extern bool AffichagePlanningActif;
extern bool AffichagePlanningHebdomadaireActif;
extern bool AffichageCoursDeRessourceActif;
extern bool AffichageServicesActif;
extern bool AffichageTauxOccupationActif;
extern bool SaisieQuotiteActive;
// Set by a list whose selection changes what the main window's period
// selector shows (the apprentice-centre teachers list, by the base's
// option): the menus' next idle update refreshes the selector even when
// nothing else it reads changed, then clears the mark.
extern bool ObjetDomaineARafraichir;

// Everything back as at start-up: every list the default one, selections
// freed, no list shown, the options and families at their defaults, the
// records under entry blank, no display flagged.
void ReinitialiserEtatListes();
