// The users file: the users base (netlib/BaseUtilisateurs.h) on disk,
// UserDataFolder() + "Vardelo2008.Profils".
//
// A raw little-endian byte stream, no header: four sections in the order
// bases, users, profiles, assignments. Each section is its version (4
// bytes), its record count, the table's last-number counter, the records in
// record-number order, and an end marker (4 bytes, not checked on reading):
//
// | Section     | Written version | Record | End marker | Older versions read   |
// |-------------|-----------------|--------|------------|-----------------------|
// | bases       | 4               | 456    | 555        | 1 (372), 2 (420), 3 (448) |
// | users       | 7               | 112    | 666        | 1 (80), 2 (112)       |
// | profiles    | 7               | 76     | 666        | 1 to 6 (72)           |
// | assignments | 1               | 16     | 555        | -                     |
//
// The record layouts are in the .cpp, one function per layout. A fresh
// install (one base entry, two users, three profiles) is 972 bytes.
//
// Safety of the file:
// - it is rewritten whole: a temporary file of mode 0600 in the same folder,
//   synced, then renamed over the old one; never written over its old bytes;
// - a file that cannot be read (a section cut short, a count beyond the
//   bytes left, a version this program does not know) is renamed aside
//   ("<name>.illisible", numbered when taken) and the failure reported; it is
//   never overwritten with the part that could be read;
// - taking over an older edition's file reads it and never writes it; a
//   file that fails leaves the base and its file as they were, and a good
//   one is taken only after a copy of the current file was made;
// - while loaded, "<name>.lock" holds an exclusive advisory lock, so a
//   second copy of the program cannot load or write the same file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/Erreur.h"
#include "netlib/BaseUtilisateurs.h"

// Upgrades the rights set of a profile read in an older section version
// (netlib/Droits.h: MettreAJourDroitsAnciens).
using TypeMiseAJourDroits = std::function<void(Cardinal version, TypeEnsembleDroits& droits)>;

constexpr Cardinal VersionSectionProfilsServeurs = 4;
constexpr Cardinal VersionSectionUtilisateurs = 7;
constexpr Cardinal VersionSectionGroupes = 7;
constexpr Cardinal VersionSectionAffectations = 1;
constexpr Cardinal TailleFicheProfilServeur = 456;
constexpr Cardinal TailleFicheUtilisateur = 112;
constexpr Cardinal TailleFicheGroupe = 76;
constexpr Cardinal TailleFicheAffectation = 16;
constexpr Cardinal FinSection555 = 555;
constexpr Cardinal FinSection666 = 666;

// "Vardelo2008.Profils" in the user's data folder.
std::string NomFichierUtilisateursParDefaut();

// Takes the lock of NomFichierUtilisateurs and, with `creer`, creates the
// file empty (mode 0600) when it is missing. Bounded attempts when the
// lock is held elsewhere. True when held.
bool OuvrirFichierUtilisateurs(bool creer);
void FermerFichierUtilisateurs();
bool FichierUtilisateursOuvert();

// Loads the users base from NomFichierUtilisateurs, completes it with the
// built-in accounts, default profiles and the base entry "Bidon", and
// rewrites the file in the current versions. nullptr on success; an error
// when the file could not be read (it was then renamed aside, see above) or
// could not be written.
TErreur* ChargerFichierUtilisateurs(const TypeMiseAJourDroits& routine = nullptr);
// Reads the four sections from the bytes (nullptr: no file), then completes
// the tables. "" on success, else what was wrong (the records read before
// the fault are kept, and the tables are completed all the same).
std::string ChargerBaseUtilisateurs(const std::vector<Byte>* octets, const TypeMiseAJourDroits& routine);
// Rewrites NomFichierUtilisateurs whole; false when it could not be.
bool EnregistrerFichierUtilisateurs();
// The four sections as written.
std::vector<Byte> ImageFichierUtilisateurs();

void CompleterUtilisateursPredefinis(bool utilisateursVides);
void CompleterGroupesPredefinis(bool groupesVides);

// Takes over an older edition's users file: empties the base (keeping the
// supervisor's record and password), reads `nomFichier` without ever writing
// it (rights upgraded by `routine`), completes the tables, copies the current
// file aside ("<name>.avant-reprise", numbered when taken, mode 0600) and
// saves to NomFichierUtilisateurs. When the other file cannot be read whole,
// or the copy or the save fails, the base is put back as it was and nothing
// is written; the error says why.
TErreur* RecupererFichierUtilisateurs(const std::string& nomFichier, const TypeMiseAJourDroits& routine);
