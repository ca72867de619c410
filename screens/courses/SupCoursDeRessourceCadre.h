// The courses-of-a-resource frame's rules without widgets: its own width
// at each horizontal size step of the display area, and the two dates of
// its range kept in order when one is chosen. Qt-free.
//
//   const Integer largeur = LargeurCadreCoursDeRessource(pas, TypeListeCourante);
#pragma once

#include "platform/Types.h"

// The width at size step 1 to 7 (a step outside is brought to the nearest),
// 60 more beside the teachers list (list type 3).
Integer LargeurCadreCoursDeRessource(Integer pas, Integer typeListe);

// A start date chosen after the end date becomes the end date; an end date
// chosen before the start date becomes the start date.
TDateTime DebutCoursDeRessourceChoisi(TDateTime choisi, TDateTime fin);
TDateTime FinCoursDeRessourceChoisie(TDateTime choisi, TDateTime debut);
