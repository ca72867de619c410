// The names and texts of the published web site: the kinds published and
// their folders, the 25-character stems of the published files, the week
// and month codes, and the escapes that make a text safe in a page or in a
// JavaScript string.
//
//   RadicalFichier(GenreProfesseur, 12, 'S', CodeSemaines(semaines))
//                                  // "E0000000012S0000000000003"
//   RadicalValide("E0000000012S0000000000003")   // true; "../../x" false
//   ChaineJs("a\"b</c")            // a\"b<\/c (between the caller's quotes)
//
// Texts are CP1252; what goes into the site is US-ASCII.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/Semaines.h"
#include "platform/Types.h"

// One published kind of resource (teachers, classes with their parts, rooms).
struct TGenrePublie {
  Byte Genre;                  // TGenreRessource
  const char* Dossier;         // kind folder under the root folder
  const char* CodeGenre;       // kind code of the pages' scripts
  const char* CleLibelle;      // key of the kind's name in the kind band
  const char* CleChoix;        // key of the resource choice's title
  const char* CleSelection;    // key of the empty choice
};

// The published kinds 0, 2 and 5, in that order.
const std::array<TGenrePublie, 3>& GenresPublies();
// The published kind of a resource kind: 0 for teachers, 2 for classes and
// their parts (2 to 4), 5 for rooms; nullptr for any other kind.
const TGenrePublie* GenrePublieDe(Byte genre);
// The kind folder of a resource kind ("" for groups, students and others).
std::string DossierDeGenre(Byte genre);
// The kind letter of a stem ('E', 'D', 'T', 'O', 'S'; 0 for other kinds).
char LettreDeGenre(Byte genre);

// The 56-bit week set shifted right by one: bit k-1 for week k.
std::uint64_t CodeSemaines(const TypeDomaineHebdomadaire& semaines);
// The month set 1..13 as a code: bit m-1 for month m.
std::uint64_t CodeMois(const TypeEnsembleMois& mois);
// A code as 13 upper-case hexadecimal digits.
std::string CodeEnHexa(std::uint64_t code);
// Letter, identifier on ten digits, 'S' or 'M', code on 13 digits.
std::string RadicalFichier(Byte genre, Cardinal identifiant, char type, std::uint64_t code);

// Whether a name is a stem this program writes: a kind letter, ten digits,
// 'S' or 'M', thirteen upper-case hexadecimal digits, nothing else. Names
// read from a descriptor are used only when they pass.
bool RadicalValide(const std::string& nom);

// A stem parsed from its end: the type letter 13 places before the end, the
// code in the last 13 characters, the identifier in the characters 2 to 11
// (after DecoderNomFichier). False when the stem has not that shape or its
// identifier or code are not numbers: such a file is left aside.
struct TRadicalLu {
  char Type = 0;  // 'S' or 'M'
  Cardinal Identifiant = 0;
  std::string Code;
};
bool LireRadical(const std::string& radical, TRadicalLu& lu);

// The weeks of a week code (hexadecimal, without prefix): the value shifted
// left by one, its low 7 bytes as the week set. An unreadable code gives no
// week.
TypeDomaineHebdomadaire SemainesDuCode(const std::string& code);
// The months of a month code: bit m-1 gives month m (1 to 13).
TypeEnsembleMois MoisDuCode(const std::string& code);
// "@<digits>@" sequences replaced by the character of that code, read from
// the end; other characters kept.
std::string DecoderNomFichier(const std::string& texte);

// A plain text made safe for a page: "&", "<", ">" and '"' as entities,
// characters outside US-ASCII as character references, each line break
// (CR LF, CR or LF) as "<BR/>".
std::string LibelleEnHtml(const std::string& texte);
// A text as the inside of a JavaScript string literal between double or
// single quotes: backslash, both quotes, CR, LF, the line and paragraph
// separators (in UTF-8) and "</" escaped, other control characters as \xNN.
std::string ChaineJs(const std::string& texte);
