// What the column catalogue (viewmodel/lists/SupColon.h) does with the widgets:
// a column's title fitted to a canvas, and the services list's columns
// placed where the list control shows them.
#pragma once

#include <string>

#include "platform/Types.h"

class TCanvas;
class TQSSkinListe;
struct TRect;

// The long title, or the short one when the long one is wider than the
// rectangle with the canvas's font.
void TitreColonne(TCanvas* canvas, const TRect& rectangle, Byte liste, const std::string& cle, std::string& titre);
// The services list's placed columns take their position in the list control.
void MemoriserPositionsColonnes(TQSSkinListe* liste);
