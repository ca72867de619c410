// What the services display and the column editor work out without a
// widget: the two-row column titles, the colours of a cell by its row's
// level, the teachers' totals line, the two day boxes of the period, the
// keys of the sub-family columns, the catalogue positions after a column
// moved in the editor, and the services tree (a row opened or closed, the
// rows down to a level, the two entity columns swapped) with a text dump
// of the rows shown. The widgets (screens/settings/services/) paint and
// click through these.
//
//   ListeServices = 1;
//   CalculerServices();
//   AfficherNiveauServices(2);          // families and teachers
//   BasculerLigneServices(0);           // the first family closed
//   std::string csv = ServicesEnCsv();
#pragma once

#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"
#include "viewmodel/settings/Services.h"

class TJoursOuvres;

// --- column titles ---------------------------------------------------------------------------

// A title of the two title rows. Whole over both rows when it fits the
// column; otherwise cut at its first blank: up to and with the blank in the
// upper row, the rest from the blank on in the lower one. Without a blank
// it goes whole into the lower row; a title whose only blank ends it stays
// whole in the upper row.
struct TTitreServices {
  bool SurDeuxRangees = false;  // `Haut` centred over both rows
  std::string Haut, Bas;
  bool operator==(const TTitreServices&) const = default;
};
TTitreServices DecouperTitreServices(const std::string& titre, bool tient);

// --- cell colours ------------------------------------------------------------------------------

// The background of a data cell: a colour of the list's scheme (5, 4 or 2)
// or the list's line colour; the text white on family rows, black from the
// row's level rightwards, grey to its left; bold except on course rows.
enum class TexteCelluleServices : Byte { Blanc, Noir, Gris };
struct TStyleCelluleServices {
  Integer CouleurSchema = -1;  // -1: the line colour
  TexteCelluleServices Texte = TexteCelluleServices::Noir;
  bool Gras = true;
  bool operator==(const TStyleCelluleServices&) const = default;
};
TStyleCelluleServices StyleCelluleServices(Integer colonne, Integer niveau);

// --- the teachers' totals line ----------------------------------------------------------------------

enum class ColonneTotalServices : Byte { Enseignee, SurFeries, NonPlaces, Ponderee, Totale, Apport, EcartApport };
// The value of a totals cell (seconds) and whether it is shown: the sums
// when positive, the weighting and the gap when not zero.
bool ValeurTotalServices(ColonneTotalServices colonne, const TTotauxServices& totaux, bool feries, Int64& valeur);
// Its text, empty when not shown.
std::string TexteTotalServices(ColonneTotalServices colonne, const TTotauxServices& totaux, bool feries);
// The column of a teachers' services key ("ColApportSP" ...); false for
// another key.
bool ColonneTotalDeCle(const std::string& cle, ColonneTotalServices& colonne);

// A duration of a total over several elements: 2147483647 means that
// they differ and reads "XXh00".
constexpr Int64 DureesDifferentes = 2147483647;
std::string TexteDureeTotalisee(Int64 secondes, const TFormatDureeService& format = {});

// --- the period ------------------------------------------------------------------------------------

// A day box: enabled or not, the dates it lists (the working days of one
// week) and the item selected (-1: none).
struct TBoiteJours {
  bool Active = false;
  std::vector<TDateTime> Dates;
  Integer Selection = -1;
};
// The box of week `semaine` (0: empty and disabled) with day `jour` (1 to 7)
// selected, else its last item.
TBoiteJours RemplirJoursSemaine(Integer semaine, Integer jour, const TJoursOuvres& jours, TDateTime premiereDate);
// The box of a date to settle: its weekday when the date is set, else
// `jourParDefaut`; then the date becomes the working day of the selected
// rank in the week; a date before a set `limite` becomes the limit.
TBoiteJours ChoisirJourPeriode(Integer jourParDefaut, Integer semaine, TDateTime limite, TDateTime& date,
                               const TJoursOuvres& jours, TDateTime premiereDate);

// The period of the current services list over the working weeks: both
// boxes filled from the stored dates, the dates they settle stored back.
struct TPeriodeServices {
  TBoiteJours Debut, Fin;
};
TPeriodeServices ChoisirPeriodeServices();
// A rank chosen in the first or the last box: the date of that working day
// in the first (last) week of the working weeks; a first day after the last
// day becomes the last day, a last day before the first day the first day.
void ChoisirDebutServices(Integer rang);
void ChoisirFinServices(Integer rang);
// "SupConstAu" when the working weeks are one run, else "-" (untranslated).
const char* CleLabelAuServices(const TypeDomaineHebdomadaire& domaine);

// --- sub-family columns -------------------------------------------------------------------------------

// "family/sub-family": the family's name cut to 13 characters, the whole
// cut to 27.
std::string CleColonneSousFamille(const std::string& famille, const std::string& sousFamille);

// --- positions after a move in the column editor -------------------------------------------------------

// The positions of the shown columns in the editor's order, after the
// transfer control exchanged the entries at `haut` and `haut + 1` (the upper
// one U and the lower one D, each keeping the position it had). Up (U was
// moved): the two positions exchanged when D's is below U's, otherwise D
// and every later entry get D's position + 1. Down (D was moved): exchanged
// when D's is above U's, otherwise D gets U's + 1 and every later entry
// its own + 1. Answers the indexes whose position changed.
std::vector<std::size_t> PositionsApresMontee(std::vector<Cardinal>& positions, std::size_t haut);
std::vector<std::size_t> PositionsApresDescente(std::vector<Cardinal>& positions, std::size_t haut);

// --- the tree ----------------------------------------------------------------------------------------

// Shows or hides a row (the display order puts shown rows first).
void FixerAfficheeLigneService(Cardinal numero, bool affichee);
// The record number of the shown row at a 0-based line; 0 when none.
Cardinal LigneServiceALaLigne(Integer ligne);
// A click on a line: a course row does nothing (false); an open row (its
// next row in display order is shown and its child) closes with all its
// descendants, a closed one shows its direct children.
bool BasculerLigneServices(Integer ligne);
// Level button 1 to 4: the rows of level below `niveau` shown, the others
// hidden; the list's depth becomes niveau - 1.
void AfficherNiveauServices(Integer niveau);
// The two entity columns of the current list swapped in its entity order
// (subjects teacher and diploma, teachers subject and diploma, diplomas
// subject and teacher, rooms teacher and diploma); the caller computes
// again.
void InverserEntitesServices();
// The display positions (0-based, the family column 0) of the two entity
// columns the swap exchanges.
std::pair<Integer, Integer> ColonnesEntitesInversees(Byte liste, bool colonneMatiere);

// --- the selection table ------------------------------------------------------------------------------

// Every request deleted, the marker kept, and one empty extraction row
// (operation 0, flag 0, four empty sets: every course) added.
void ReinitialiserSelectionServices();
// The marker of the extracted courses added (when absent) while the user's
// option "extracted courses only" is set, removed otherwise.
void ActualiserMarqueCoursExtraits();
// What the display does when it becomes current: when the table is empty,
// or holds one row while the option is set, the selection starts again
// from the empty row, with the marker following the option.
void PreparerSelectionServices();
// Whether the label of the title band says the selection is the user's
// own: false for an empty table; otherwise its first row in the order of
// the operations (0 first, equal operations in the order made): false
// when that row is the marker; true when one of its sets is not empty,
// else true when the table holds more than one row besides the marker.
bool SelectionServicesPersonnalisee();

// --- the course card ------------------------------------------------------------------------------------

// The record numbers of the selected course rows, sorted.
extern std::vector<Cardinal> LignesServicesSelectionnees;
// The course card over the selected lines (0-based, shown rows): hidden and
// emptied over the working weeks, then each course of a selected course
// row loaded once (a child through its parent); shown again when it holds
// courses. Answers the lines to select: every shown course row whose
// course (or its parent) is on the card.
std::vector<Integer> AfficherCoursSelectionnesServices(const std::vector<Integer>& lignes);
// The shown course rows of the card's courses (LignesServicesSelectionnees
// becomes theirs); the card shown when there are some.
std::vector<Integer> ReselectionnerCoursFicheServices();

// The Extract command on the services display: the services shown limited
// to those of the selected course rows. One request within the services
// already extracted (operation 1) is added, after those made before: on the
// subjects list it holds the rows' subjects (their courses'), on the other
// lists each row's entity by its kind (teachers, rooms, and classes, parts
// and groups among the diplomas); a row without entity gives nothing. False,
// with nothing added, when the selected rows give nothing. The caller
// computes again.
bool AjouterDemandeServicesSelectionnes();

// The text of the current row in entity column 1 to 4 of the list's order
// (the subject's column through TexteMatiereService).
void TexteColonneEntiteService(Integer colonne, std::string& texte);

// The rows shown, one line each in display order, fields separated by ";":
// level, heading, the entity columns (three, four for rooms), placed on
// working days, on holidays, not placed, weighting, total, and for teachers
// contribution and gap. Durations as the list writes them.
std::string ServicesEnCsv();
