// How the screens name, colour and describe the course types (typologies),
// and the change of structure of a set of types. The built-in types keep
// their stored names ("Cours", "TD", "TP", "Option", "Aucun"), which are data
// and never translated; only the names shown are. Every routine that takes a
// record number keeps the typology table's current record. Qt-free apart
// from the colour constants.
//
//   NomType(typeTD, false);          // the translated name of "TD"
//   NomTypeStocke("TRAVAUX PRATIQUES");  // "TP" when that is the shown name of "TP"
//
// The course types as the lists show them: shown names (the built-in types'
// stored names "Cours", "TD", "TP", "Option", "Aucun" stay data; only the shown
// names are translated, and NomTypeStocke maps a shown name back in lower
// case), structures, durations, colours, the name entry, the structure change
// of a set of types and the confirmed deletion (built-in and used types kept).
#pragma once

#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "platform/Types.h"

// The current type's shown name: a user type's stored name; for a built-in
// one its translated name, and for "Aucun" an empty text when `aucunVide`.
std::string NomTypeCourant(bool aucunVide);
// The shown name of type n; empty when it does not exist.
std::string NomType(Cardinal type, bool aucunVide);
// The stored built-in name ("Cours", "TD", "TP" or "Option") whose shown
// name equals the text in lower case (the last match wins), else the text.
// "Aucun" is never mapped.
std::string NomTypeStocke(const std::string& texte);
// Empty for no structure, else the text of the class, parts or option one.
std::string TexteStructureTypeCourant();
// The current type's duration as the hour texts show it.
std::string TexteDureeTypeCourant();
// The current type's colour; type n's, clBtnFace when it does not exist.
TColor CouleurTypeCourant();
TColor CouleurType(Cardinal type);

// The name entry of the types list: on the add line (0) a new type with
// the default type's category and duration, elsewhere type n renamed. The
// text is trimmed and cut to 13 characters; an empty text changes nothing.
// Refused with a message: a built-in type's name, a name another type has
// (case ignored). Answers the type's record number, 0 when nothing was
// made or changed.
Cardinal ValiderNomType(Cardinal type, const std::string& saisie);

// The deletion of the selected types, confirmed by the user: built-in
// types and types in use (by a course or a subject contribution) are kept.
// When none may go, an information: the built-in types' text when one of
// them was selected, else the in-use one. Answers whether types were
// deleted (their courses get the type "Cours" first).
bool ConfirmerSuppressionTypes(const TypeTableIndices& selection);

// Structure `categorie` (0 none, 1 class, 2 parts, 3 option) for each type
// of the set: a type used by subject contributions of modules or curricula
// cannot lose its structure (refused). No change: a message says the types
// are in use and the answer is false; some changes with some refusals: the
// same text as a partial change. Answers whether some type changed.
bool AppliquerStructureTypes(Byte categorie, const std::vector<Cardinal>& types);
