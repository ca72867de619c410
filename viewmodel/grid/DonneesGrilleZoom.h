// What the timetable grid and its course blocks read of the timetable data.
// Every routine keeps the current records of the
// tables it moves. Qt-free.
#pragma once

#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Colors.h"
#include "platform/Hook.h"
#include "platform/Types.h"
#include "viewmodel/grid/GeometrieZoom.h"

// The kind of a student's resource day.
constexpr Byte GenreRessourceEleve = 6;

// A course as a block reads it.
struct TCoursBloc {
  bool Existe = false;
  Byte Genre = 2, Etat = 3;
  TypeDomaineHebdomadaire Semaines;  // placed weeks
  Cardinal Place = 0, Duree = 0;
  bool Temporaire = false;
};
TCoursBloc LireCoursBloc(Cardinal cours);
// A place at or past it is no place.
Cardinal PlacesSemaineGrille();
// Places per hour (1, 2, 4 or 6) and per day of the base's grid.
Integer PlacesParHeureGrille();
Integer PlacesParJourGrille();
Integer NombreJoursGrille();

// One text line of a drawn course, in drawing order.
struct TTexteLigneBloc {
  Byte TypeLigne = 0;
  std::string Texte;
  bool Jointe = false;  // the classes joined on one line
};
// The text lines of a course on a grid of display kind `genreAffichage`
// (0 teachers, 1 groups, 2 classes, 5 rooms), seen from `reference` (the
// resource of the block's day; a student with `eleve`) over the day's weeks:
// the display lines of the kind in order, one text per teacher, room and
// site, the classes one each (joined on group and class grids).
struct TTextesCours {
  std::vector<TTexteLigneBloc> Lignes;
  Integer LignesRenseignees = 0;  // the lines with content
  bool ClassesSurUneLigne = false;
};
TTextesCours TextesCours(Cardinal cours, Byte genreAffichage, Cardinal reference, bool eleve,
                         const TypeDomaineHebdomadaire& semainesJournee);
// The course's background by the user's colouring mode (subject, typology,
// site), `parDefaut` for another mode.
TColor CouleurFondCours(Cardinal cours, Byte genreAffichage, TColor parDefaut);
// Whether the connected user may change the course (its protection).
bool CoursModifiableParUtilisateur(Cardinal cours);
// The occurrence number drawn on the course, 0 when none or when the user
// does not show them.
Integer NumeroOrdreSeanceAffiche(Cardinal cours, const TypeDomaineHebdomadaire& semaines);
// The subject's name as the user names subjects, on the blocks. Default:
// NomMatiereParDefaut (NomMatiere, viewmodel/common/LibellesSemaines.h).
extern THook<std::string(Cardinal matiere)> NomMatiereBlocHook;
std::string NomMatiereParDefaut(Cardinal matiere);

// A resource's kind, 0xFF when it does not exist.
Byte GenreRessourceNumero(Cardinal ressource);
// A parent's children; a child's parent (0 for other courses).
std::vector<Cardinal> CoursFilsDe(Cardinal cours);
Cardinal CoursPereDe(Cardinal cours);
// Whether the course concerns the resource (linked to it) over some of the weeks.
bool CoursConcerneRessource(Cardinal cours, Cardinal ressource, const TypeDomaineHebdomadaire& semaines);
// The courses of the program's course card (none without a card).
std::vector<Cardinal> CoursFicheCourante();
// The treatment's own weeks are empty.
bool DomaineTraitementVide();
TypeDomaineHebdomadaire DomaineTravailUtilisateur();

// --- the base's calendar and labels ---
Byte JoursOuvresGrille();
TDateTime PremiereDateGrille();
Integer JourOuvreDeRangGrille(Integer rang);
// The day (1..7) is a public holiday in every week of the set.
bool FerieToutesSemaines(Integer jour, const TypeDomaineHebdomadaire& semaines);
bool LibellesHorairesExistent();
geometrie_zoom::TLibelleTitre LibelleHoraire(Byte fin, Integer place);
// The lunch window of the base's preferences: first place, place after it.
Integer DebutDemiPensionBase();
Integer FinDemiPensionBase();

// --- in-place hour labels ---
// Whether the connected user may edit the hour labels in place: an
// administrator of the base (ConnecteEstAdministrateurNet), outside
// consultation mode.
bool SaisieLibellesHorairesPermise();
// Stores a label (line 0 start, 1 end) of a place of the day as a recorded
// change of the base's parameters (ModifierLibelleHeure,
// viewmodel/common/LibellesHeures.h); false when the text is the same.
bool EcrireLibelleHoraire(Byte fin, Integer place, const std::string& texte);

// A grid place as the mouse last met it (viewmodel/common/LibellesHeures.h), made and
// freed here for the grids' widget units.
class TPositionGrille;
TPositionGrille* NouvellePositionGrille();
void LibererPositionGrille(TPositionGrille* position);

// Fills the course data's hook ActualiserCoursSurGrilles with the timetable
// grids' walker and the blocks' CoursRetenuHook with the course card's
// answer (start-up; grid/GrilleZoom.cpp).
void InstallerGrillesZoom();
// Part of it: the zoomed frame's panels keep their resources between frames
// as record numbers of the base they came from, so reading a base forgets
// them (grid/FicheAffichageGrilleZoom.cpp).
void InstallerCadreZoom();

// --- checks on the courses of the current resource (the resource lists'
// pictures of a relation) ---
// Whether two placed courses of the current resource use one place in a
// common week (each course's weeks met with its link's).
bool CoursSeChevauchent();
// The largest number of links between the current resource and one of its
// courses in one week (0 when none).
Integer NombreMaxRelationsParSemaine();

// On the weekly planning grid, with one course on the course card: the
// treatment's own weeks become the weeks in which that course concerns the
// resource, within the modifiable weeks.
void RestreindreDomaineTraitementAuCours(Cardinal ressource);
