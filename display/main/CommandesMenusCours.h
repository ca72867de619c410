// The Extract, State and Placement menus' commands and the selection and
// placement-property items of the Edit menu: each hands over to the
// operation the current list or display asks for. Which operation a
// command takes is a plain function of the context, tested by tables; the
// handlers only read the context and call it. Qt-free.
//
//   RemplirCommandesMenusCours(Menus->Commandes);
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/courses/TypeCours.h"
#include "platform/Types.h"
#include "screens/courses/CommandesSelectionCours.h"

class TMenuItem;

// What the extraction commands look at: a planning or weekly planning
// exists, the services display is current, the course list or the
// students list is the current list, and the list type.
struct TContexteExtraction {
  bool Planning = false, Services = false, ListeCours = false, ListeEtudiants = false;
  Byte TypeListe = 0;
};

enum class TCibleExtraction : Byte { Ressources, Services, Cours, Matieres, Modules, Cursus, Etudiants };

// The extraction dialog to open ("define the extraction"): resources on a
// planning, services, courses, subjects, resources otherwise.
TCibleExtraction CibleDefinirExtraction(const TContexteExtraction& c);
// What the Extract items act on: the same order, then modules, curricula
// and students.
TCibleExtraction CibleExtraire(const TContexteExtraction& c);
// The courses-of-the-selection items: the selected services, the selected
// subjects or the selected resources.
TCibleExtraction CibleCoursDeSelection(const TContexteExtraction& c);

// One State item: the change, on the selection or on the extracted
// courses, limited to the courses in the states given (0: any).
struct TCommandeEtatCours {
  const char* Gestionnaire;
  TypeModificationEtatCours Modification;
  bool Selection;
  TypeEnsembleEtats Etats;
};
const std::vector<TCommandeEtatCours>& CommandesEtatCours();

// The placement-property items by tag: variable place above 9; sessions
// by the tag's last digit, 0 fixed, 1 mobile, any other cumulable
// (TypeModePlace values).
struct TProprietesPlacementMenu {
  bool PlaceVariable = false;
  Byte Seances = MP_Fixe;
  bool operator==(const TProprietesPlacementMenu&) const = default;
};
TProprietesPlacementMenu ProprietesPlacementDuTag(Integer tag);

// The placement properties given to the selected courses that may take
// them (neither protected nor children), without a dialog; reported and
// refreshed as the course commands do. Refused in consultation mode and
// without the right to modify courses. Whether something changed.
bool ModifierProprietesPlacementMenu(const TProprietesPlacementMenu& p);

// The select-on-grid mode a "select all" item leaves: on for tag 1.
bool ModeSelectionSurGrilleDuTag(Integer tag);

// What select all (tag 0) takes: every simple and child course of the
// course list, the subjects, or every row of the current list.
enum class TCibleSelectionnerTout : Byte { Cours, Matieres, Lignes };
TCibleSelectionnerTout CibleSelectionnerTout(Byte typeListe);
// Select all on the course list: every course of the list selected (the
// parent courses left out with `sansPeres`), then the course card shows them
// and the grid beside the list follows, its first course current.
void SelectionnerTousCoursDeLaListe(bool sansPeres);

// Select all on a zoomed grid: the course card made of these courses (the
// grid's blocks') over the working weeks and shown (with no course when
// there is none), the course list selecting them when it is the current
// list, the grids marking them; the course list refreshed without handing
// its selection back to the card, keeping its own selection only outside
// the select-on-grid mode.
void SelectionnerCoursDeLaGrille(const std::vector<Cardinal>& cours);

// The focus given back to the current list's control (after select all);
// nothing when it cannot take it.
void FocusSurListeCourante();

// Fills the commands of these menus, by handler name.
void RemplirCommandesMenusCours(std::map<std::string, std::function<void(TMenuItem*)>>& commandes);

// Fills what the extraction routines ask of the screens: the question, the
// course card hidden and shown again, the views refreshed, whether a
// weekly planning or a grid is shown, the resource displays' options, the
// rooms display, the kept selections emptied, and the main window's
// extraction of the resources selected in the current list, the progress
// window of the commands on courses, the current list selecting its
// extracted rows again, and the deletion of the selected subjects and
// students.
void InstallerCommandesMenusCours();
// The progress window the extraction commands show while they run (none
// otherwise).
class IProgression;
IProgression* ProgressionExtractionCours();
void DesinstallerCommandesMenusCours();
