// Translation lookups: every text shown to a user comes from here.
//
//   TraduireCle("EcrMenusParamAdmin")                 // ANSI (code page 0 = 1252)
//   TraduireCleFormat("SupTraitementInconnu", {code})  // the text used as a Format string
//   TraduireCleHtml("Cle", CP_US_ASCII)               // HTML markup, pure ASCII
//
// Keys are compared without regard to case; an unknown key answers an empty
// text. Every key the code uses has a French text in
// resources/lang/fr/CHAINES.txt (a test checks it): pass keys to these
// routines as literals, or mark a key kept in a table with Q_CLE_TRADUCTION.
//
// Resource strings (Q_RESOURCESTRING, platform/ResourceStrings.h) are served
// from the same dictionary by identifier once VerifierRedirection has run:
// LoadResString answers the language module's text of that name, else the
// declared default text.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/ModulesRessources.h"
#include "platform/Hook.h"
#include "platform/SysUtils.h"

// Marks a translation key kept in a table rather than passed to a lookup.
#define Q_CLE_TRADUCTION(cle) cle

// The text of a key as ANSI in a code page (0: the ANSI code page); "" when unknown.
// Every layer from the record database up calls it directly.
std::string TraduireCle(const std::string& cle, Integer pageDeCode = 0);
// The seam of the lookups by key (TraduireCle, TraduireCleDefaut,
// TraduireCleFormat). Default: the dictionary's text. A test fills it
// (testsupport::HookGuard) to answer its own texts without the dictionary.
extern THook<std::string(const std::string& cle, Integer pageDeCode)> TexteDeCleHook;
std::string TraduireCleDefaut(const std::string& cle);
// The text (code page 0) used as a format string; "" for an unknown key. The
// formatting is our own Format: a text that does not match the arguments
// raises EConvertError, never reaches printf.
std::string TraduireCleFormat(const std::string& cle, std::initializer_list<TVarRec> arguments);
std::string TraduireCleFormat(const std::string& cle, const std::vector<TVarRec>& arguments);
// The HTML form of the text as markup in the code page (references for what
// it lacks); "" when unknown.
std::string TraduireCleHtml(const std::string& cle, Integer pageDeCode = 0);
// A resource string's text by identifier and module, as ANSI in the code page.
std::string TraduireRessource(Integer id, HMODULE module, Integer pageDeCode = 0);
// The same as UTF-8.
std::string TraduireRessourceDefaut(Integer id, HMODULE module);
// Whether the language module was loaded: the program's resource string
// 65535 has a text and some key that is no resource string exists.
bool ModuleDeRessourcesCharge();

// Makes LoadResString ask the dictionary (installed once; the dictionary
// does it when it is created).
void VerifierRedirection();
// The resource-string hook: the dictionary's text of the resource string, or
// nil (the default text) when the table lacks its name, the dictionary does
// not know it, or the dictionary is being built.
const std::string* LoadResStringModifiee(const TResourceString& rs);

// Program start: installs the redirection, creates the dictionary (choosing
// the language module of the user's locale) and answers
// ModuleDeRessourcesCharge(). When it answers false the program stops with
// MessageModuleDeRessourcesAbsent().
bool DemarrerTraduction();
// "Installation incorrecte : impossible de charger le module de ressources."
std::string MessageModuleDeRessourcesAbsent();
