// The rows of the course types lists (the parameter-list editor's and the
// types settings frame's): one row per type in name order, the row's type
// made current; the colour and duration of the current type. Without
// widgets: the columns are in display/lists/TypesCoursColonnes.h.
//
//   for (bool encore = AccederLigneType(1); encore; encore = AvancerLigneType()) ...
#pragma once

#include <string>

#include "platform/Types.h"

// Makes current the type of rank `rang` (from 1) in name order; false when none.
bool AccederLigneType(Integer rang);
// The next type in name order; false at the end.
bool AvancerLigneType();
Integer NombreLignesTypes();
// The rank of the current type in name order (0 when none).
Integer RangTypeCourant();
// The current type's record number (0 when none).
Cardinal TypeCourant();
// The current type is one of the built-in ones ("Cours", "TD", "TP",
// "Option", "Aucun").
bool TypeCourantIntegre();
// The current type's stored name (where its renaming starts).
std::string LibelleTypeCourantStocke();
// The type positions kept while a list paints, put back after it.
void SauverPositionType();
void RestaurerPositionType();
// The current type's colour; its duration (places) from a pick-list row
// (the row's number). Both signal the change; false when refused.
bool ModifierCouleurTypeCourant(TColor couleur);
bool ModifierDureeTypeCourant(Integer duree);
