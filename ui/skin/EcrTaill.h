// Size steps of the main window: its usable width and height are classed
// against fixed thresholds so that the display frames (the width step) and
// the list frames (IndexPasLargeur, their column widths) size themselves by
// step rather than by pixel. CalculerTaillesEcran reads the window through
// IEcranPrincipal, which the main window implements and installs; when a
// step or a size changed (or when forced) it lays the main display out again
// through ReorganiserAffichage. Qt-free.
//
//   SetEcranPrincipal(&monEcran);
//   CalculerTaillesEcran(true);    // IndexPasLargeur now follows the client width
//
// Here although Qt-free: the screen size steps: read only by the widget layers,
// it stays beside the controls it serves.
#pragma once

#include <array>
#include <functional>

#include "platform/Types.h"

// What the size routine reads of the main window (and the menu loop it
// reports to the main menus). Heights of hidden parts answer 0.
class IEcranPrincipal {
 public:
  virtual ~IEcranPrincipal() = default;
  virtual Integer LargeurClient() const = 0;
  virtual Integer HauteurClient() const = 0;
  // The week-set editor under the menu (always counted).
  virtual Integer HauteurObjetDomaine() const = 0;
  // The tool-button panel, 0 while it is hidden.
  virtual Integer HauteurPanneauOutils() const = 0;
};

// The main window the routine reads (nullptr: none, the routine does nothing).
void SetEcranPrincipal(IEcranPrincipal* ecran);
IEcranPrincipal* EcranPrincipal();

// Ends any in-place entry and lays the main display out again; the display
// composition installs it. Default: nothing.
using TReorganiserAffichageHook = std::function<void()>;
extern TReorganiserAffichageHook ReorganiserAffichageHook;
void ReorganiserAffichage();

// Steps: width then height, both 1 at start-up.
extern std::array<Integer, 2> PasEcran;
// The width step minus one (0-based index of the list column widths).
extern Byte IndexPasLargeur;
// The last client width and usable height classed.
extern std::array<Integer, 2> DimensionsEcran;
// Of which the routine writes the second value: the usable height - 10.
extern std::array<Integer, 2> ZoneAffichage;

// The thresholds, each table ending with 0.
extern const std::array<Integer, 8> SeuilsLargeur;  // 1 640 800 1024 1152 1280 1600 0
extern const std::array<Integer, 8> SeuilsHauteur;  // 1 480 600 768 964 1024 1200 0

// The rows' height and the font size of the lists per step (index 1 to 8;
// step 8, the 0 threshold, gives 0).
extern const std::array<Integer, 9> HauteursLigneParPas;
extern const std::array<Integer, 9> TaillesPoliceParPas;

// The sizes the display composition hands its frames.
struct TypeTailleAffichage {
  Byte PasLargeur = 1;    // 1 to 8
  Byte PasHauteur = 1;    // 1 to 8
  Byte IndiceLargeur = 0;  // PasLargeur - 1: the column widths' index
  Integer HauteurLigne = 0;
  Integer TaillePolice = 0;
};

// The composition's step of a size: the position (1 to 8) of the last
// entry not above it and not below the best found so far; a positive size
// gets the step of the largest threshold not above it, 0 gets 8 (the table's
// closing 0). Pure.
Integer IndicePas(const std::array<Integer, 8>& seuils, Integer valeur);
// The size record of a panel of that width and height.
TypeTailleAffichage TailleAffichagePour(Integer largeur, Integer hauteur);

// The step of a size: 1 + the position of the last threshold not greater
// than it; 0 when it is below the first threshold (the caller then keeps
// its step). Pure.
Integer ClasserTaille(Integer taille, const std::array<Integer, 8>& seuils);

// Classes the main window's client width and usable height (client height
// less the tool panel while shown, the week-set editor and 32). A size that
// did not change keeps its step. When forcer is set, or a size changed,
// ReorganiserAffichage runs.
void CalculerTaillesEcran(bool forcer);
