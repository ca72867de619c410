// Where a small window goes beside another one (the course card's legend
// beside the card), and where the explanation of a mark starts after it in
// a fixed sheet of labels and pictures. Pure rules over rectangles in
// screen pixels. Qt-free.
#pragma once

#include "platform/Types.h"
#include "platform/WinTypes.h"

// The place of `fenetre` beside `reference` on the monitor whose bounds are
// `moniteur`: unless `forcer`, a window that no longer overlaps the
// reference stays where it is (false). Otherwise left of the reference,
// tops aligned; when that crosses the monitor's left edge, under it, left
// edges aligned, when it fits above the monitor's bottom; else above it
// when it fits under the monitor's top; else right of it, tops aligned,
// when it fits within the monitor's right edge; else it is not moved
// (false). True with the window's new top-left corner.
bool PlacerFenetrePres(const TRect& fenetre, const TRect& reference, const TRect& moniteur, bool forcer,
                       TPoint& position);

// What comes before an element of the sheet.
enum TMarqueLegende : Byte {
  ML_Etiquette = 0,  // a colour swatch or a label: 2 pixels after it
  ML_Image = 1,      // a picture: 7 pixels after it
  ML_Accolee = 2,    // a picture touching the previous one
};
// The left edge of what follows a mark of that kind at `gauche`, `largeur`
// wide.
Integer GaucheApres(Integer gauche, Integer largeur, TMarqueLegende marque);
