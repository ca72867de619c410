// The common look of the period editors (one row, TQSSkinCustomDomaine, or
// a panel of rows, TQSSkinObjetDomaine): plain fonts of fixed sizes, left
// alignment, month information shown, a separation line between rows, a
// selection colour of the screen's and an optional picture on each row's
// button. The course screens, the main window's working-period panel, the
// print frames and the calendar settings use them.
//
//   PreparerObjetDomaineEtEditeurs(2, objet, 20);
//   AjusterLigneDomaine(objet, 2, true, "", TColor(0x90FB90));
#pragma once

#include <string>

#include "platform/Colors.h"
#include "platform/Types.h"

class TQSSkinCustomDomaine;
class TQSSkinObjetDomaine;

// The selection colour of the period editors: the sixth colour of the
// scheme of the application's skin data 1; without skin data, the light
// green of the print screens' editors.
TColor CouleurSelectionSkin();

// Left alignment; month information, caption, value and period information
// in 8 points, numbers in 7, all without style.
void PreparerEditeurDomaine(TQSSkinCustomDomaine* editeur);
// The selection and month-selection colours, the fonts above, and the
// button's picture when one is named (an empty name leaves it).
void AjusterParametresDomaine(TQSSkinCustomDomaine* editeur, TColor couleur, const std::string& image);
// The row count, the separation line, every row of another height resized
// (the panel laid out again only then), the months band's font in 8
// points without style, no bevels, month information shown, the second
// calendar button enabled only when the panel has a handler for it.
void PreparerObjetDomaine(Integer lignes, TQSSkinObjetDomaine* objet, Integer hauteurLigne);
void PreparerObjetDomaineEtEditeurs(Integer lignes, TQSSkinObjetDomaine* objet, Integer hauteurLigne);
void AjusterParametresObjetDomaine(Integer lignes, TQSSkinObjetDomaine* objet, Integer hauteurLigne,
                                   const std::string& image, TColor couleur);
// One row (from 1): its colour and picture, shown or hidden (the panel laid
// out again only when its visibility changes).
void AjusterLigneDomaine(TQSSkinObjetDomaine* objet, Integer ligne, bool visible, const std::string& image,
                         TColor couleur);
