// The stored layouts of the course table (".CRS"). A base is read with the
// layout of its own version and always written with the current one (102
// bytes). Every layout is one row of field offsets; one decoder serves them
// all, with the rules that differ by layout (what a layout lacks and the
// value it then takes). References to other tables are kept as the stored
// identifiers here: the course table's reader (SupCours.cpp) looks them up.
//
// Current layout, little-endian (text[3]: a length byte and 3 characters):
//   0 kind            1 state          2 weeks (7)        9 potential weeks (7)
//  16 mobile sessions 17 family diffs  18 place mode      19 place (u16)
//  21 duration (u16)  23 sessions (u16) 25 zero (2)       27 subject id
//  31 weighting id    35 second weighting id              39 typology id
//  43 zero (4)        47 grouping id   51 placement value 55 zero (4)
//  59 zero (5)        64 reserved value 68 zero           69 protection flag
//  70 owner text[3]   74 memo number   78 headcount       82 stamp initials text[3]
//  86 stamp date (double)              94 stamp code      98 site number
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "data/resources/UniteTable.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

constexpr Integer TailleStockeeCours = 102;
// The stamp code of the layouts that store none: a change of version.
constexpr Cardinal CodeMarqueChangementVersion = 0x800100FFu;

// What a stored course holds, references as stored identifiers, with the
// values the layout gives for what it lacks.
struct TCoursStocke {
  Byte Genre = 2;
  Byte Etat = 0;
  TypeDomaineHebdomadaire Semaines, SemainesPotentielles;
  bool SeancesMobiles = false;
  Byte DifferencesFamille = 0;
  Byte ModePlace = 0;
  Cardinal Place = 0, Duree = 0, NombreSeances = 0;  // 16-bit in the record
  Integer Matiere = 0, Ponderation = 0, PonderationT2 = 0, Typologie = 0, Regroupement = 0;
  Integer ValeurPlacement = 0;
  Integer ValeurReservee = 0;
  Byte Protege = 0;
  std::string Proprietaire;
  // The memo: a text kept in the course (layouts 301 to 317), or the memo's
  // own number (0: none).
  bool MemoEnTexte = false;
  std::string TexteMemo;
  Cardinal NumeroMemo = 0;
  Integer Effectif = 0;
  // Layouts without stamp initials leave them to the reader (the current
  // user, now).
  bool AvecMarque = false;
  std::string InitialesMarque;
  double DateMarque = 0;
  Cardinal CodeMarque = CodeMarqueChangementVersion;
  Integer Site = 0;  // the site's own number, 0 for none

  // The layout's rules for the references.
  bool InitialiserAvant = false;   // new-course defaults first (layouts up to 306)
  bool UnePonderation = false;     // one weighting only (before 3027)
  bool AvecPonderationT2 = false;
  bool TypologieParRang = false;   // an unknown typology, or one above the count, is the default (up to 3012)
  bool AvecRegroupement = false;   // from 3012 on
  bool MarquerReferences = false;  // a missing reference marks the session (317, 4099, current)
};

// The layouts by base version, oldest first, the current one last.
std::span<const TDispositionStockee> DispositionsCours();
// The class name of a layout ("TNetCours2048" ... "TNetCours").
std::string ClasseDispositionCours(std::size_t rang);
// Decodes a record of layout `rang` (of the layout's size). A rank out of
// range is read as the current layout.
void DecoderCoursStocke(std::size_t rang, const Byte* stocke, TCoursStocke& cours);
// Writes the current layout: the record is zero-filled first; 16-bit fields
// take the low 16 bits; texts are cut to their room.
void EncoderCoursStocke(const TCoursStocke& cours, Byte* stocke);
