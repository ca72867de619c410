/*
 * Turns a stored course record of any of twelve layouts into a TCoursStocke, and a TCoursStocke
 * into a record of the current layout. The Lignes table gives each layout its version threshold,
 * class name, byte offsets and rule flags, and a rank in the list returned by DispositionsCours()
 * is the rank of the same row in Lignes. The decoder picks its row by that rank and tests for
 * absent fields instead of for particular versions. The encoder does not use the table, so its
 * literal offsets must stay equal to those of the last row.
 */
#include "data/courses/CoursDispositions.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/ByteOrder.h"

namespace {

constexpr Integer Absent = -1;
constexpr Integer MemesSemaines = -2;  // the potential weeks are the weeks' bytes

// Offsets count bytes from the start of the record, and Absent marks a field the layout does not
// store. Rows are filled by position, so a new member needs a value at the same place in each row.
struct TDispositionCours {
  TDispositionStockee Version;
  const char* Classe;
  Integer Genre, Etat, Semaines, Potentielles, Mobiles, Differences, ModePlace, Place, Duree, Seances, Matiere,
      Ponderation, PonderationT2, Typologie, Regroupement, Valeur, Reserve, Protege, Proprietaire, MemoTexte,
      MemoNumero, Effectif, Initiales, Date, Code, Site;
  bool DifferencesBooleennes;  // the byte is a flag: true gives "descriptions differ"
  bool InitialiserAvant;
  bool TypologieParRang;
  bool MarquerReferences;
};

constexpr Integer _ = Absent;

constexpr TDispositionStockee Seuil(Integer ma, Integer mi, Integer re, Integer taille) {
  TDispositionStockee d;
  d.Seuil[0] = ma;
  d.Seuil[1] = mi;
  d.Seuil[2] = re;
  d.Composants = 3;
  d.Taille = taille;
  return d;
}

// With zero components this row carries no version threshold, just the record size.
constexpr TDispositionStockee Courante() {
  TDispositionStockee d;
  d.Composants = 0;
  d.Taille = TailleStockeeCours;
  return d;
}

// One row per layout, in the order of DispositionsCours(). Columns: kind,
// state, weeks, potential weeks, mobile, family differences, place mode,
// place, duration, sessions, subject, weighting, second weighting,
// typology, grouping, placement value, reserved value, protection, owner,
// memo text, memo number, headcount, stamp initials, stamp date, stamp
// code, site.
// clang-format off
const std::array<TDispositionCours, 12> Lignes = {{
  {Seuil(2, 0, 48, 64),   "TNetCours2048",  _, 7,  0, MemesSemaines, _, _, _, 8,  10, _,  16, 20, _,  24, _,  36, 56, _,  _,  _,  _,  _,   _,   _,   _,  _,  false, true,  true,  false},
  {Seuil(2, 0, 119, 76),  "TNetCours20119", _, 15, 0, 7,  _,  _,  _,  16, 18, 20, 24, 28, _,  32, _,  44, 64, 69, 70, _,  _,  _,   _,   _,   _,  _,  false, true,  true,  false},
  {Seuil(3, 0, 0, 88),    "TNetCours300",   _, 15, 0, 7,  _,  _,  _,  16, 18, 20, 24, 28, _,  32, _,  44, 64, 69, 70, _,  _,  _,   74,  80,  _,  _,  false, true,  true,  false},
  {Seuil(3, 0, 1, 108),   "TNetCours301",   0, 1,  2, 9,  17, _,  18, 20, 22, 24, 28, 32, _,  36, _,  44, 64, 69, 70, 74, _,  _,   _,   _,   _,  _,  false, true,  true,  false},
  {Seuil(3, 0, 2, 108),   "TNetCours302",   0, 1,  2, 9,  17, 18, 19, 20, 22, 24, 28, 32, _,  36, _,  44, 64, 69, 70, 74, _,  _,   _,   _,   _,  _,  true,  true,  true,  false},
  {Seuil(3, 0, 5, 112),   "TNetCours305",   0, 1,  2, 9,  17, 18, 19, 20, 22, 24, 28, 32, _,  36, _,  44, 64, 69, 70, 74, _,  108, _,   _,   _,  _,  true,  true,  true,  false},
  {Seuil(3, 0, 6, 192),   "TNetCours306",   0, 1,  2, 9,  17, 18, 19, 20, 22, 24, 28, 32, _,  36, _,  44, 64, 69, 70, 74, _,  108, 112, 120, _,  _,  true,  true,  true,  false},
  {Seuil(3, 0, 12, 192),  "TNetCours3012",  0, 1,  2, 9,  17, 18, 19, 20, 22, 24, 28, 32, _,  36, 44, 48, 68, 73, 74, 78, _,  112, 116, 120, _,  _,  true,  false, true,  false},
  {Seuil(3, 0, 27, 200),  "TNetCours3027",  0, 1,  2, 9,  17, 18, 19, 20, 22, 24, 28, 32, 36, 40, 48, 52, 72, 77, 78, 82, _,  116, 120, 128, _,  _,  true,  false, false, false},
  {Seuil(3, 1, 7, 200),   "TNetCours317",   0, 1,  2, 9,  17, 18, 19, 20, 22, 24, 28, 32, 36, 40, 48, 52, 72, 77, 78, 82, _,  116, 120, 128, _,  _,  false, false, false, true},
  {Seuil(4, 0, 99, 103),  "TNetCours4099",  0, 1,  2, 9,  17, 18, 19, 20, 22, 24, 28, 32, 36, 40, 48, 52, 69, 74, 75, _,  79, 83,  87,  91,  99, _,  false, false, false, true},
  {Courante(),            "TNetCours",      0, 1,  2, 9,  16, 17, 18, 19, 21, 23, 27, 31, 35, 39, 47, 51, 64, 69, 70, _,  74, 78,  82,  86,  94, 98, false, false, false, true},
}};
// clang-format on

const std::array<TDispositionStockee, 12>& Versions() {
  // Built on the first call and kept for the life of the program, so the span handed out by
  // DispositionsCours() stays valid.
  static const std::array<TDispositionStockee, 12> v = [] {
    std::array<TDispositionStockee, 12> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = Lignes[i].Version;
    return t;
  }();
  return v;
}

TypeDomaineHebdomadaire Domaine(const Byte* p) {
  TypeDomaineHebdomadaire d;
  std::memcpy(d.Octets, p, 7);
  return d;
}

// A stored text: a length byte, cut to the field's room.
std::string Texte(const Byte* p, Integer room) { return LireChaineCourte(p, room); }

void EcrireTexte(Byte* p, Integer room, const std::string& texte) { EcrireChaineCourte(p, room, texte); }

}  // namespace

std::span<const TDispositionStockee> DispositionsCours() { return Versions(); }

std::string ClasseDispositionCours(std::size_t rang) {
  // A rank past the end, such as 12, gives the name of the last row.
  return Lignes[std::min(rang, Lignes.size() - 1)].Classe;
}

void DecoderCoursStocke(std::size_t rang, const Byte* s, TCoursStocke& c) {
  const TDispositionCours& d = Lignes[std::min(rang, Lignes.size() - 1)];
  // Resetting first matters when the caller reuses a structure: fields the layout lacks are
  // skipped below and must show their defaults, such as CodeMarqueChangementVersion for the stamp
  // code.
  c = TCoursStocke{};
  c.InitialiserAvant = d.InitialiserAvant;
  c.TypologieParRang = d.TypologieParRang;
  c.MarquerReferences = d.MarquerReferences;
  c.UnePonderation = d.PonderationT2 == Absent;
  c.AvecPonderationT2 = !c.UnePonderation;
  c.AvecRegroupement = d.Regroupement != Absent;

  c.Genre = d.Genre == Absent ? 2 : s[d.Genre];  // GC_Simple
  c.Etat = s[d.Etat];
  c.Semaines = Domaine(s + d.Semaines);
  c.SemainesPotentielles = d.Potentielles == MemesSemaines ? c.Semaines : Domaine(s + d.Potentielles);
  c.Place = GetLE16(s + d.Place);
  c.Duree = GetLE16(s + d.Duree);
  // Serves both the missing session count and the missing mobile flag. With 12 potential weeks and
  // a stored count of 10, a layout without the flag is read as mobile; with a count of 12 it is
  // not.
  const Cardinal semainesPotentielles = Cardinal(TMethodesDomaine::NombreSemaines(c.SemainesPotentielles));
  if (d.Seances == Absent) {
    c.NombreSeances = semainesPotentielles;
  } else {
    c.NombreSeances = GetLE16(s + d.Seances);
  }
  // Before the flag was stored, a count other than the weeks' meant mobile
  // sessions (the oldest layout stores no count at all).
  if (d.Mobiles != Absent)
    c.SeancesMobiles = s[d.Mobiles] != 0;
  else
    c.SeancesMobiles = d.Seances != Absent && c.NombreSeances != semainesPotentielles;
  // A flag byte that is not zero becomes 2, while layouts that store the value itself have it
  // copied unchanged. Without the field, the 0 set by the reset stays.
  if (d.Differences != Absent)
    c.DifferencesFamille = d.DifferencesBooleennes ? (s[d.Differences] != 0 ? 2 : 0) : s[d.Differences];
  c.ModePlace = d.ModePlace == Absent ? 0 : s[d.ModePlace];
  c.Matiere = GetLEInt32(s + d.Matiere);
  c.Ponderation = GetLEInt32(s + d.Ponderation);
  if (d.PonderationT2 != Absent) c.PonderationT2 = GetLEInt32(s + d.PonderationT2);
  c.Typologie = GetLEInt32(s + d.Typologie);
  if (d.Regroupement != Absent) c.Regroupement = GetLEInt32(s + d.Regroupement);
  c.ValeurPlacement = GetLEInt32(s + d.Valeur);
  c.ValeurReservee = GetLEInt32(s + d.Reserve);
  if (d.Protege != Absent) c.Protege = s[d.Protege];
  if (d.Proprietaire != Absent) c.Proprietaire = Texte(s + d.Proprietaire, 3);
  // No row gives both a memo text and a memo number; the oldest three give neither, which leaves
  // NumeroMemo at 0.
  if (d.MemoTexte != Absent) {
    c.MemoEnTexte = true;
    c.TexteMemo = Texte(s + d.MemoTexte, 33);
  } else if (d.MemoNumero != Absent) {
    c.NumeroMemo = GetLE32(s + d.MemoNumero);
  }
  if (d.Effectif != Absent) c.Effectif = GetLEInt32(s + d.Effectif);
  // The date is read without a test of its own, so a row with an offset for the initials must have
  // one for the date too.
  if (d.Initiales != Absent) {
    c.AvecMarque = true;
    c.InitialesMarque = Texte(s + d.Initiales, 3);
    c.DateMarque = GetLEDouble(s + d.Date);
  }
  if (d.Code != Absent) c.CodeMarque = GetLE32(s + d.Code);
  if (d.Site != Absent) c.Site = GetLEInt32(s + d.Site);
}

void EncoderCoursStocke(const TCoursStocke& c, Byte* s) {
  // The caller provides TailleStockeeCours bytes. Clearing them settles the gaps that nothing
  // below writes: bytes 25 to 26, 43 to 46, 55 to 63 and 68.
  std::memset(s, 0, TailleStockeeCours);
  s[0] = c.Genre;
  s[1] = c.Etat;
  std::memcpy(s + 2, c.Semaines.Octets, 7);
  std::memcpy(s + 9, c.SemainesPotentielles.Octets, 7);
  s[16] = c.SeancesMobiles ? 1 : 0;
  s[17] = c.DifferencesFamille;
  s[18] = c.ModePlace;
  // The cast to Word drops the upper bits: 65537 would be stored as 1.
  PutLE16(s + 19, Word(c.Place));
  PutLE16(s + 21, Word(c.Duree));
  PutLE16(s + 23, Word(c.NombreSeances));
  PutLEInt32(s + 27, c.Matiere);
  PutLEInt32(s + 31, c.Ponderation);
  PutLEInt32(s + 35, c.PonderationT2);
  PutLEInt32(s + 39, c.Typologie);
  PutLEInt32(s + 47, c.Regroupement);
  PutLEInt32(s + 51, c.ValeurPlacement);
  PutLEInt32(s + 64, c.ValeurReservee);
  s[69] = c.Protege;
  EcrireTexte(s + 70, 3, c.Proprietaire);
  // The record has room for the memo's number alone. TexteMemo is not written, so a text has to
  // become a numbered memo before this call if it is to be kept.
  PutLE32(s + 74, c.NumeroMemo);
  PutLEInt32(s + 78, c.Effectif);
  EcrireTexte(s + 82, 3, c.InitialesMarque);
  PutLEDouble(s + 86, c.DateMarque);
  PutLE32(s + 94, c.CodeMarque);
  PutLEInt32(s + 98, c.Site);
}
