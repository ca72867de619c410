// The row model of the curricula list and of the modules list: one row per
// curriculum (module) with its total of subject contributions, its
// extraction flag, whether it passes the list reduction and a sort text,
// rebuilt at every refresh; the lists show the rows whose two flags are
// set, in sort-text order. With the lists' commands that need no widget:
// the confirmed deletion and the duplication of a set of elements. Qt-free.
//
//   RemplirTableListeCursus(ListeCursus);
//   for (Integer r = 1; r <= NombreLignesListeCursus(ListeCursus, ModeLignesAffichees); ++r)
//     ... ElementDeLigneCursus(ListeCursus, r) ...
#pragma once

#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "platform/Types.h"

// A row (the same layout serves both lists).
struct LigneListeCursus {
  Cardinal Element;        // the curriculum's (module's) record number
  Integer DureeCentiemes;  // its contributions' total, in hundredths of an hour
  Byte Extrait;            // the element's extraction flag
  Byte Affichable;         // it passes the list reduction
  Byte TexteTri[51];       // 50
};

// Which list: the byte the extraction hands to RepeterExtractionListe.
enum TListeCursus : Byte { ListeModules = 0, ListeCursus = 1 };

// Indexes (none unique): 1 the display order (shown rows first, then the
// sort text, case ignored); 2 the two flags, then the element; 3 the
// extraction flag, then the element.
constexpr Integer IndexLignesCursusAffichage = 1;
constexpr Integer IndexLignesCursusElement = 2;
constexpr Integer IndexLignesCursusExtrait = 3;

extern LigneListeCursus* TableListeCursus;
extern LigneListeCursus* TableListeModules;
LigneListeCursus*& TableDeListe(TListeCursus liste);

// The column of the first sort key: 1 code, 2 name (default), 3 family,
// 4 duration. Kept with the user's settings (ReglagesConserves.TriListeCursus
// and TriListeModules, application/ReglagesUtilisateur.h).
constexpr Byte TriCursusCode = 1;
constexpr Byte TriCursusNom = 2;
constexpr Byte TriCursusFamille = 3;
constexpr Byte TriCursusDuree = 4;
Byte ColonneTriDeListe(TListeCursus liste);
void ModifierColonneTriDeListe(TListeCursus liste, Byte colonne);
// The sort column of a column key ("ColModuleCode" 1, "ColModuleDuree" 4,
// "ColModuleFamille" 3, any other 2).
Byte ColonneTriDeCle(const std::string& cle);
// The family kind of a list's elements: 5 curricula, 6 modules.
Byte GenreFamilleDeListe(TListeCursus liste);

void CreerTableListeCursus(TListeCursus liste);  // freed first when it exists
void LibererTableListeCursus(TListeCursus liste);
// Re-creates the table with one row per element, in the elements' name
// then code order; the element table's current record is kept.
void RemplirTableListeCursus(TListeCursus liste);
// Builds the sort text of every row again for the list's sort column.
void TrierTableListeCursus(TListeCursus liste);

// The current row's duration: formatted ("12h30"), or in hundredths padded
// with zeros to seven digits (longer numbers as they are), for sorting.
std::string TexteDureeLigneCursus(TListeCursus liste, bool formate);
std::string TexteDureeTri(Integer centiemes);

// Row counts: 0 every row, 1 the rows that pass the reduction, 2 those
// that are also extracted (the rows the list shows).
constexpr Integer ModeLignesToutes = 0;
constexpr Integer ModeLignesAffichables = 1;
constexpr Integer ModeLignesAffichees = 2;
Integer NombreLignesListeCursus(TListeCursus liste, Integer mode);
// The element of a shown row (from 1), 0 outside; the row of a shown
// element, 0 when it is not shown. The table's current row is kept.
Cardinal ElementDeLigneCursus(TListeCursus liste, Integer ligne);
Integer LigneDeElementCursus(TListeCursus liste, Cardinal element);

// The extraction of an element changed: its row follows (the extraction's
// RepeterExtractionListe).
void RepeterExtractionListeCursus(Byte liste, Cardinal numero, Byte ancien, Byte nouveau);

// Asks, then deletes the set's elements that no curriculum (class) uses:
// all used, an information message and false; some used, the question says
// so. Answers whether the user confirmed.
bool SupprimerCursusSelection(const TypeTableIndices& cursus);
bool SupprimerModulesSelection(const TypeTableIndices& modules);

// The name of the k-th try (from 0) of a copy of `nom`: the prefix, the name
// and, from the second try, " (k+1)"; when that exceeds 30 characters, the
// name whose last characters the suffix replaces.
std::string NomCopieCursus(const std::string& prefixe, const std::string& nom, Integer essai);
// How many names a duplication tries before it gives up on an element.
constexpr Integer EssaisNomCopie = 1000;
// Duplicates each element of the set (same code, contributions and, for a
// curriculum, modules) under the first copy name not taken with that code.
// Without DroitCreerCursus nothing is made and a message says so; a copy
// refused for another reason than its name ends that element's duplication
// and is reported. Answers the new elements.
std::vector<Cardinal> DupliquerCursusSelection(const TypeTableIndices& cursus);
std::vector<Cardinal> DupliquerModulesSelection(const TypeTableIndices& modules);

// Fills the extraction's RepeterExtractionListe.
void InstallerListesCursus();
