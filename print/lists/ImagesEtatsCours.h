// The pictures of a chosen set of course states, shown beside the state
// choice of the course-list print screens: one 16 x 16 picture per chosen
// state (bit n of the set: state n), in the lists' order (placed, to place,
// failed, not placeable, locked at the same place, always placed), 18 pixels
// apart from 2 pixels in, each with its state's name as hint.
//
//   AfficherImagesEtatsCours(PanelImageEtats, etats, 6);
#pragma once

#include <vector>

#include "platform/Types.h"

class TImage;
class TWinControl;

// The panel's previous state pictures are freed, the new ones made (owned
// by the panel) `haut` pixels from its top; answers them in order.
std::vector<TImage*> AfficherImagesEtatsCours(TWinControl* panneau, Byte etats, Integer haut);
// The states of the set in the lists' order.
std::vector<Byte> EtatsChoisisDansLOrdre(Byte etats);
