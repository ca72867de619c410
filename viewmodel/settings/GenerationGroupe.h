// The rules of the room group display (screens/settings/rooms/FicheGeneration.h)
// without widgets: the group's panels or the message without a group, the
// protection dot of a group the user may not change, and the buttons a move
// or the distribution needs. Qt-free.
//
//   TVueGeneration vue;
//   ReglerSelectionGeneration({.Groupe = true, .Inaccessible = false}, vue);
//   ReglerBoutonsGeneration({.Ouvert = true, .RepartitionPermise = true}, vue);
#pragma once

#include "viewmodel/common/EtatControle.h"

// The display's controls whose state follows the data, each named as its
// control.
struct TVueGeneration {
  TEtatControle LabelMessageAucuneSelection, PanelNomGroupe, ImageProtection, PanelGenererSalle, BtnGenerer,
      BtnAjouterSalleTotale, BtnAjouterSallePartielle, BtnSupprimerSalleTotale;
};

// The selection of the rooms list.
struct TSelectionGeneration {
  bool Groupe = false;        // one room group selected
  bool Inaccessible = false;  // ... that the user may not change
};

// The run on the group and its lists' selections.
struct TBoutonsGeneration {
  bool Ouvert = false;              // the group's management is running
  bool RepartitionPermise = false;  // its courses may be distributed
  bool RetraitPossible = false;     // the group list's selected room may leave it
  bool AjoutTotalPossible = false;  // the selected room covering the needs totally may join it
  bool AjoutPartielPossible = false;  // ... partially
};

// Without a group, only the message shows.
void ReglerSelectionGeneration(const TSelectionGeneration& s, TVueGeneration& v);
// Each button only while the run is open.
void ReglerBoutonsGeneration(const TBoutonsGeneration& b, TVueGeneration& v);
