// What the resource list screens (teachers, classes, groups, rooms,
// students, families) do with their selection: delete it with its refusals
// and question, hand a dragged line to a panel of the zoomed grid frame
// instead, colour the drag phantom and draw the add line, add and remove the
// components of a group, delete families. They work on the lists' shared
// state (viewmodel/lists/EtatListes.h) and the data tables; every question
// and refusal goes through AfficherMessage.
// What they read of a selection and the families' names are
// viewmodel/lists/SelectionListes.h's.
//
//   if (!DeposerSurPanneauGrille()) SupprimerRessourcesListeCourante();
//
// The resource lists' actions: the deletion of a selection (its report counts
// the rooms of room groups, the protected and the used resources, each on its
// own line, before the question), the group components' addition and removal
// with their refusals, the families' deletion member, the drag phantom's
// colour and the add line. The zoomed grid frame offers its panels through
// PanneauxGrilleZoom (filled from FicheAffichageGrilleZoom() in a unit of its own,
// ActionsListesPanneaux.cpp; none while the frame does not exist): a line
// dropped over an extra panel is shown there instead of being deleted.
// InstallerActionsListes (start-up) makes this the grid's delete command of the
// resource lists (ServicesListesGrille.SupprimerRessources).
#pragma once

#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "platform/Hook.h"
#include "platform/Types.h"

class TQSSkinListe;
class TOWKCustomList;
struct TRect;
struct TPoint;

// --- deleting the selection of a resource list ---------------------------------------------

// What a selection of relation lines holds, as the deletion sorts it.
struct TBilanSuppression {
  Integer SallesDeGroupe = 0;          // rooms that belong to a room group (kept)
  Integer Protegees = 0;               // resources the user may not change (kept)
  Integer Utilisees = 0;               // resources with courses, or without a name (kept)
  std::vector<Cardinal> Supprimables;  // relation lines whose resource goes (sorted, once each)
  std::vector<Cardinal> Composantes;   // groups list: group -> component links
};
// Sorts the selection of list type `typeListe`; the relations' and the
// resources' current records are kept. Unreadable lines are skipped.
TBilanSuppression ClasserSelectionSuppression(const TypeTableIndices& selection, Byte typeListe);
// The information shown before the question: the room-group line, the
// protected line and the used line, each when its count is not 0, one
// under the other; empty when all three are 0.
std::string TexteBilanSuppression(const TBilanSuppression& bilan);
// The information, the question (when something may go), the deletion
// under its treatment code, the removal of group components, then the list
// selects again what is left of the selection; the change is signalled and
// the display refreshed.
void SupprimerSelectionRessources(const TypeTableIndices& selection);
// The displayed selection of the current list type.
void SupprimerRessourcesListeCourante();

// --- the zoomed grid frame's panels -------------------------------------------------------

// What the zoomed grid frame offers while it is open; it fills these when
// it opens and empties them when it closes. Defaults: no panel.
struct TPanneauxGrilleZoom {
  // The frame's number of panels (1 to 4); 0 while it is not open.
  THook<Integer()> Nombre;
  // The screen rectangle of panel `panneau` (1-based).
  THook<TRect(Integer panneau)> RectangleEcran;
  // Panel `panneau` shows the element: a resource kind (6 a student) and a
  // record number.
  THook<void(Integer panneau, Byte genre, Cardinal numero)> Afficher;
};
extern TPanneauxGrilleZoom PanneauxGrilleZoom;
// The mouse cursor in screen coordinates. Default: the widget layer's.
extern THook<TPoint()> PositionCurseurEcranHook;

// Whether the cursor lies over one of the extra panels (2 and up).
bool CurseurSurPanneauGrille();
// The first selected element of the current list shown in every extra
// panel under the cursor: a student (kind 6) for the students list, else
// the resource of the first selected line with its kind. True when a panel
// took it. The tables' current records are kept.
bool DeposerSurPanneauGrille();

// --- drag phantom and add line -----------------------------------------------------------

constexpr TColor CouleurFantomeVert = 0x008000;
constexpr TColor CouleurFantomeMarine = 0x800000;
constexpr TColor CouleurFantomeRouge = 0x0000FF;
constexpr TColor CouleurFantomeTexte = 0xFFFFFF;
// The phantom's colour: green unless lines are dragged out for deletion;
// then navy inside the list, green over an extra grid panel, navy elsewhere
// in consultation mode, red elsewhere (the drop would delete).
TColor CouleurFantome(bool suppression, bool dansLaListe, bool surPanneauGrille, bool consultation);
// The phantom-colour event of the resource lists: the colour above, white
// for the second.
void CouleursFantomeListeRessources(TQSSkinListe* liste, TColor& couleur1, TColor& couleur2);

// Set by the students-of-a-part frame while it shows several parts.
extern bool PlusieursPartiesAffichees;
// The add-line cell of a name column: nothing in consultation mode or
// while several parts are shown; while the line is entered, the "add" text
// left-aligned in the cell's font (only when GenreListeCourante is 0); at
// rest, centred, bold navy 8-point.
void DessinerLigneAjouter(TOWKCustomList* liste, const TRect& rectangle);

// --- group components -------------------------------------------------------------------

// The message on the protected courses of a group that a change did not
// reach: nothing for 0, one text for 1, the count for more; `ligne`
// follows on a line of its own.
void AfficherMessageCoursProteges(Integer nombre, const std::string& ligne);
// Adds a class, TD or option part to a group, with the refusal messages,
// the protected-courses message and the course card rebuilt.
bool AjouterComposanteGroupe(Cardinal composante, Cardinal groupe);
// Removes a component; refused with a message when it is the group's only
// component and the group has courses.
bool RetirerComposanteGroupe(Cardinal composante, Cardinal groupe);
// Asks, then removes the component of each selected link; answers whether
// the user said yes (false for an empty selection).
bool ConfirmerRetraitComposantes(const TypeTableIndices& selection);

// --- families -----------------------------------------------------------------------------

// Families in use by an element are kept.
bool ConfirmerSuppressionFamilles(const TypeTableIndices& selection);

// The zoomed grid frame (grid/FicheAffichageGrilleZoom.h), while it
// exists, offers its shown panels.
void InstallerPanneauxGrilleZoom();
// Makes the grid's delete command of the resource lists this deletion, and
// installs the panels above.
void InstallerActionsListes();
