// What the skinned controls ask of the application: its skin-data objects,
// forms created with a skin, its help pages and its plain messages. The
// application sits above this library, so each service is a hook it fills at
// start-up; the defaults are harmless: no skin data, no help (no title), and
// a message shown through AfficherMessage as an information with OK. Qt-free.
//
//   DonneesSkinHook = [](Integer n) { return n < 4 ? mesDonnees[n] : nullptr; };
//   TMaFiche* f = nullptr;
//   CreerFicheSkinee<TMaFiche>(f, 1);   // made, then given skin data 1 before it shows
#pragma once

#include <functional>
#include <string>

#include "platform/qt/Forms.h"
#include "ui/skin/Skinnable.h"

class TQSbsSkinData;

// Skin-data object n of the application (0 the base skin, 1 to 3 the three
// skinned looks), or none. n is taken modulo 128 (its low seven bits) before
// the hook sees it.
using TDonneesSkinHook = std::function<TQSbsSkinData*(Integer n)>;
extern TDonneesSkinHook DonneesSkinHook;
TQSbsSkinData* DonneesSkin(Integer n);
// The named picture of skin-data object n, nil when there is no such object
// or picture; the skin data keeps it (the layout frame's axis button takes
// "FlechePermutationVerticale" from skin 1).
TBitmap* ImageSkin(const std::string& nom, Integer n);

// Shows the help page of that key and answers the closing dialog's result
// (0 for an empty key, without a hook, or when the hook fails).
using TAfficherAideHook = std::function<Integer(const std::string& cle)>;
extern TAfficherAideHook AfficherAideHook;
Integer AfficherAide(const std::string& cle);

// The title of the help page of that key, or empty.
using TTitreAideHook = std::function<std::string(const std::string& cle)>;
extern TTitreAideHook TitreAideHook;
std::string TitreAide(const std::string& cle);

// Shows a text as a message (the caption may be empty). Default: an
// information with an OK button through AfficherMessage.
using TMontrerMessageHook = std::function<void(const std::string& titre, const std::string& texte)>;
extern TMontrerMessageHook MontrerMessageHook;
void MontrerMessage(const std::string& titre, const std::string& texte);

// Gives a made form skin data n (through ISkinnable) when the application
// has some and the form takes it.
void AppliquerDonneesSkin(TControl* controle, Integer n);

// Creates a form of class T owned by the application into `fiche`, with the
// skin of skin-data object n applied before it is shown.
template <typename T>
T* CreerFicheSkinee(T*& fiche, Integer n) {
  fiche = NewForm<T>(Application);
  AppliquerDonneesSkin(fiche, n);
  return fiche;
}
