// The display test's actions on the program's main window: its size for a
// resolution code and the lists' step for a selection mode.
//
//   AppliquerResolutionTest(fenetrePrincipale, 1);     // 1280 x 1024
//   EtapeListesTest(fenetrePrincipale, 2);             // rows 1 and 2 selected
#pragma once

#include <vector>

#include "platform/Types.h"

class TForm;
class TWinControl;
class TQSSkinListe;

// Code 0: 1024 x 768, 1: 1280 x 1024, 2: 1600 x 1200, 3: maximised; a
// maximised window is restored and centred first for the others.
void AppliquerResolutionTest(TForm* fenetre, Integer code);
// The skinned lists under the control, depth first, in reading order: a
// list goes before the first one whose top-left corner on the screen is at
// or right of and at or below its own.
std::vector<TQSSkinListe*> ListesEnOrdreDeLecture(TWinControl* racine);
// Mode 0 clears each visible list's selection, 1 selects its first row,
// 2 clears it and selects rows 1 and 2; pending messages processed after
// each list.
void EtapeListesTest(TWinControl* racine, Integer mode);
