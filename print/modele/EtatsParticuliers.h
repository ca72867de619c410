// The contents of the special reports (absences, catch-up lessons, room
// bookings, timetable changes, other notices): the kinds and their saved
// options, the courses of the user's context kept for a period, each
// course's field texts, and the print lines laid out on pages of R rows
// (print/modele/MiseEnPageEtats.h), one course per page or as a table.
//
//   TOptionsEtat o;                                   // kind 1 .. 4
//   const auto cours = SelectionnerCoursEtat(CoursDuContexteEtat(), periode);
//   ConstruireLignesEtat(o, cours, periode, lignesParPage, lignes);
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"
#include "print/modele/MiseEnPageEtats.h"
#include "print/modele/TableLignes.h"

class TProprietes;
class TQSSkinCustomDomaine;

// The kinds: 0 absent teachers, 1 catch-up lessons, 2 room bookings,
// 3 timetable changes, 4 other notices.
constexpr Integer NombreGenresEtat = 5;

struct TOptionsEtat {
  Integer Genre = 0;
  bool UnCoursParPage = false;
  bool AvecMemo = false;
  bool AvecType = false;
  bool AvecCommentaire = false;
  std::string Commentaire;  // lines joined by "\r\n"; 250 characters at most
};

// The kind's option group in the print key's settings, and its page title.
const char* GroupeEtat(Integer genre);
const char* CleTitreEtat(Integer genre);
// The kind read from "EtatAImprimer" (0 when absent or out of range) and
// stored when absent; the five groups created empty when absent.
Integer InitialiserProprietesEtat(TProprietes& p);
// The kind's options from its group (defaults for missing keys) and back
// (the group emptied first; the print panel's options are the caller's).
void LireOptionsEtat(TProprietes& groupe, TOptionsEtat& o);
void EcrireOptionsEtat(TProprietes& groupe, const TOptionsEtat& o);

// A text cut at each "\r\n" (nothing else breaks a line).
std::vector<std::string> CouperLignesEtat(const std::string& texte);

// The candidate courses: the selected courses of the course display when it
// is the one shown, else the courses of the course card.
std::vector<Cardinal> CoursDuContexteEtat();
// The kept courses, without repeats, in the course list's order (the
// course table's third index): placed (red lock, placed, green lock), with
// a placed week in the period, and whose place plus duration stays within
// the week.
std::vector<Cardinal> SelectionnerCoursEtat(const std::vector<Cardinal>& candidats,
                                            const TypeDomaineHebdomadaire& periode);

// A course's printed values (the weeks: the period within the course's).
struct TChampsCoursEtat {
  std::vector<std::string> Professeurs, Diplomes, Salles, Memo;
  std::string Matiere, Place, Type;
  // The course's placed weeks within the period, one run per line; with
  // `parPage` the long date format, behind the day's name.
  std::vector<std::string> Periodes;
};
// `absences`: the dates kept within these weeks too (an absent teacher's).
TChampsCoursEtat ChampsCoursEtat(Cardinal cours, const TypeDomaineHebdomadaire& periode, bool parPage,
                                 const TypeDomaineHebdomadaire& absences = TypeDomaineHebdomadaire::Intervalle(1, 52));

// The data columns of the table layout (cells of TLigneEtat).
enum : Integer {
  ColEtatEnseignant = 0, ColEtatDiplome, ColEtatMatiere, ColEtatPeriode, ColEtatPlace, ColEtatSalle, ColEtatMemo,
  ColEtatType
};
// The printed data columns, left to right (six to eight).
std::vector<Integer> ColonnesImprimeesEtat(const TOptionsEtat& o);
// The data columns' widths (tenths of a millimetre) over a width W for n
// printed columns: W / n each, the period column (then the place column)
// widened to its measured text and the others sharing what is left.
std::array<Integer, NombreCellulesEtat> LargeursColonnesEtat(Integer largeur, Integer n, Integer periode,
                                                             Integer place);

// The candidate absent teachers: the teachers of the kept courses, each
// with its courses (ascending record numbers), its checked flag (false at
// first) and its weeks of absence (every week at first, then kept within
// the period). Listed concerned teachers first (a course of theirs meets
// the period), then by name in the user's order.
struct TProfAbsent {
  bool Coche = false;
  bool SansCoursDansPeriode = true;
  Cardinal Professeur = 0;
  std::string Nom;  // full name with the first name, without the civility (50)
  std::vector<Cardinal> Cours;
  TypeDomaineHebdomadaire Absences = TypeDomaineHebdomadaire::Intervalle(1, 52);
  // The entry's week editor, which the screen makes in its teacher list
  // when the entry is first shown ticked; it goes with the entry.
  std::shared_ptr<TQSSkinCustomDomaine> Editeur;
};

class TListeProfAbsent {
 public:
  // From the kept courses: their teachers over each course's weeks.
  void Construire(const std::vector<Cardinal>& cours);
  // Which teachers have a course of theirs meeting the period (the
  // teacher's link weeks within the course's); every teacher's weeks of
  // absence kept within the period; the list ordered again.
  void ActualiserPeriode(const TypeDomaineHebdomadaire& periode);
  // The concerned teachers, listed first.
  Cardinal NombreProfesseursConcernes() const;
  // No concerned teacher is checked.
  bool AucunCoche() const;
  Cardinal Nombre() const { return Cardinal(entrees_.size()); }
  // The entry at a position of the list (from 0).
  TProfAbsent& Entree(Cardinal i) { return entrees_[i]; }
  const TProfAbsent& Entree(Cardinal i) const { return entrees_[i]; }

 private:
  void Trier();
  std::vector<TProfAbsent> entrees_;
};

// The print lines of kind 0: for each checked teacher shown, each of its
// courses whose placed weeks meet the period within the teacher's weeks of
// absence: on its own page (absent teacher, absence dates, time, diplomas,
// subject, rooms, then the chosen memo, type and comment), or as table
// blocks (one per run of absence weeks) with the teacher's name on his first
// row and, on each further page holding his rows, on its first row followed
// by " (suite)".
void ConstruireLignesAbsences(const TOptionsEtat& o, const TListeProfAbsent& liste,
                              const TypeDomaineHebdomadaire& periode, Cardinal lignesParPage,
                              TTableLignes<TLigneEtat>& lignes);

// The place text of a course: for a place of the week, the weekday's long
// name (place / places per day, 0 Monday), two blanks, the slot's start
// label, "-" and the end label of its last slot; else "not placed".
std::string TextePlaceCoursEtat(Cardinal place, Cardinal duree);

// The text with the most characters (the later one on ties), which the
// report measures for a column's width; empty for none.
std::string TexteLePlusLong(const std::vector<std::string>& textes);

// The print lines of kinds 1 to 4: each kept course on its own page (its
// fields, in the kind's order) or as table blocks (one block per week run).
// Nothing is laid out when no row fits a page.
void ConstruireLignesEtat(const TOptionsEtat& o, const std::vector<Cardinal>& cours,
                          const TypeDomaineHebdomadaire& periode, Cardinal lignesParPage,
                          TTableLignes<TLigneEtat>& lignes);
