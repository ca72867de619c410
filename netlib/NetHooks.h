// What the library needs of the layers above it (message boxes, translated
// texts, the open base's version, the connected user), as hooks with
// harmless defaults that the application fills at start-up and tests fill
// with scripted fakes; and the library's globals.
#pragma once

#include <functional>
#include <string>

#include "platform/Hook.h"
#include "platform/Types.h"

// Buttons of AfficherMessage (a set: add them).
constexpr Integer MB_Oui = 0x01;
constexpr Integer MB_Non = 0x02;
constexpr Integer MB_Annuler = 0x04;
constexpr Integer MB_Ok = 0x08;
// Answers of AfficherMessage.
constexpr Integer ID_OK = 1;
constexpr Integer ID_Annuler = 2;
constexpr Integer ID_Oui = 6;
constexpr Integer ID_Non = 7;

// Shows a message box (kind, text, caption, buttons) and answers the button
// chosen. Default: answers OK when offered, else Yes, and shows nothing.
using TAfficherMessageHook =
    THook<Integer(Integer genre, const std::string& texte, const std::string& titre, Integer boutons)>;
extern TAfficherMessageHook AfficherMessageHook;
Integer AfficherMessage(Integer genre, const std::string& texte, const std::string& titre, Integer boutons);

// Whether the connected user administers the current base. Empty (the
// default): nobody does, so the after-load treatments that create default
// records do not run. The start-up fills it with ConnecteEstAdministrateur
// of the users base (BaseUtilisateurs.h).
extern THook<bool()> ConnecteEstAdministrateurHook;
bool ConnecteEstAdministrateurNet();

// The pause between two attempts at opening a file another program holds,
// and the number of attempts before giving up (a file held for good must not
// hang the program).
extern Integer NetPauseTentativeMs;
extern Integer NetNombreTentatives;

// A base's version record: a short text of up to 255 characters and four
// numbers (272 bytes when stored: length byte, 255 bytes, four 32-bit).
struct TypeVersionBase {
  std::string Nom;
  Integer Majeur = 0;
  Integer Mineur = 0;
  Integer Release = 0;
  Integer Build = 0;
  // Same first three numbers (what decides a re-declaration).
  bool MemeVersion(const TypeVersionBase& autre) const {
    return Majeur == autre.Majeur && Mineur == autre.Mineur && Release == autre.Release;
  }
};
constexpr Integer TailleVersionBase = 272;

// The version record of the open base: the one the table declarations
// compare with; the library base stores its new version here before
// declaring its tables again.
extern TypeVersionBase VersionBaseOuverte;

// True when `version` is strictly lower than the numbers, compared left to
// right over the first `nombre` of them (1 to 4).
bool VersionInferieure(const TypeVersionBase& version, const Integer* numeros, Integer nombre);
// The same for the open base's version.
bool VersionInferieureNumeros(Integer majeur, Integer mineur = 0, Integer release = 0, Integer build = 0,
                              Integer nombre = 3);

// The reading of the base was interrupted (a failure or a refusal): loading
// and verifying loops stop between two slots.
extern bool LectureInterrompue;
// The reason of an interrupted reading (3: written by a newer program, 6:
// already shown, other: any other reason).
extern Byte RaisonLectureInterrompue;
// A connection is reading the base: the control file reads no parameters
// when it opens.
extern bool ConnexionEnCours;
// The number of the current base (always 0).
extern Integer NumeroNetBaseCourante;
