// The program's 28 mouse cursors, stored in the screen's cursor table under
// their numbers (1 "CurseurDoubleClic" .. 28 "CurseurClic") by the first
// ChargerCurseurs; controls pick them by number. Qt-free.
//
// A cursor is a resource of type "CURSOR" of the program's resource module,
// or the shipped file "images/<name>.cur" (the Windows cursor file: its
// first image, PNG or device-independent bitmap, with its hot spot). A
// missing or unreadable cursor leaves its number without a cursor.
#pragma once

#include <string>
#include <string_view>

#include "platform/qt/Bitmaps.h"

constexpr Integer NombreCurseursProgramme = 28;
// The resource name of cursor `numero` (1..28); "" for another number.
std::string NomCurseur(Integer numero);

// Reads the cursors when no user is counted, then counts one more.
void ChargerCurseurs();
// Counts one user less; the cursors stay in the screen table.
void LibererCurseurs();
// The users counted now.
Integer CompteurCurseurs();
// How many times the cursors were read since the program started.
Integer ChargementsCurseurs();

// The first picture of a cursor file and its hot spot; false when the bytes
// are no cursor file (or a damaged one).
bool LireFichierCurseur(std::string_view octets, TBitmap& image, TPoint& pointChaud);
