// The data half of the subject contributions frame: the grouping levels of
// a grouping order (by subject, by diploma, by typology; with or without
// modules), the columns' display order, the level buttons' depths and
// hints, the headings, the widths, the folding and unfolding of the rows of
// the contribution table (viewmodel/curricula/TableApportsMatiere.h), and which rows
// take a period or a tick. The user's preferences hold the order
// (ApportsParDiplome), the modules (ApportsAvecModules), the depth
// (OptionAffichageApports) and the compatible-only filter. Qt-free.
//
//   DefinirNiveauxApportMatiere(ordre);           // the three criteria
//   DeplierApportMatiere(ProfondeurBoutonNiveau(2, modules));
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Hook.h"
#include "platform/Types.h"

// A stored order outside 0..2 reads as 1.
Integer OrdreApportValide(Integer ordre);
// The preferences read (defaults without the user's settings).
Integer OrdreApportMatiere();
bool ModulesApportMatiere();
// Sets the three grouping criteria (CritereApport1..3) for the order and
// the preference of modules.
void DefinirNiveauxApportMatiere(Integer ordre);
// The column keys in display order (the module column "6" hidden without modules).
std::vector<std::string> OrdreColonnesApport(Integer ordre, bool modules);
// The hint keys of the level buttons 1 to 3 (4 with modules).
std::vector<std::string> HintsNiveauxApport(Integer ordre, bool modules);
// The heading key of a grouping column at a display position (from 1);
// empty for the other positions.
std::string TitreColonneApport(Integer position, Integer ordre, bool modules);
// The depth a level button gives: n - 1, but button 3 without modules
// gives 3 (there is no level 2 then).
Integer ProfondeurBoutonNiveau(Integer bouton, bool modules);
// Every row's visible flag = (depth >= its level); the depth stored.
void DeplierApportMatiere(Integer profondeur);
// The current row's children folded or unfolded: the direct children take
// the negation of the first child's flag; folding hides deeper rows too.
// The current row stays current.
void BasculerDeploiementApportMatiere();
// The current row takes a period (a leaf compatible or of a class), a tick
// (a compatible leaf whose owner is not a class).
bool PeriodeModifiableLigneApport();
bool CocheModifiableLigneApport();
// The right to edit the current row's owner (a class: modify diplomas; a
// part: modify TD parts), outside consultation.
bool DroitModificationLigneApport();
// The tick of the current row toggled (ticked when no link exists).
bool BasculerCocheLigneApport();
// How a cell of the frame is drawn: its background (unchanged: the
// selection's, or the list's line colour outside consultation; else the
// line colour or a colour of the list's scheme, C3 its third, C5 its
// fifth, C6 its sixth), its text's colour and weight, and what it writes:
// the row's value of the column (a group row keeps only those of its own
// level and the levels above, the duration at every level), "SupConstAucun1"
// for a typology group of no typology, the diploma's label over the
// previous column too (a diploma group of the first level). The period and
// tick columns' contents of a contribution row are the frame's own.
enum TFondCelluleApport : Byte { FondApportInchange, FondApportLigne, FondApportC3, FondApportC5, FondApportC6 };
enum TTexteCelluleApport : Byte { TexteApportNoir, TexteApportBlanc, TexteApportGris, TexteApportLigne };
struct TStyleCelluleApport {
  TFondCelluleApport Fond = FondApportInchange;
  TTexteCelluleApport Texte = TexteApportNoir;
  bool Gras = false;
  bool Valeur = false;
  bool Aucun = false;
  bool SurColonnePrecedente = false;
  bool operator==(const TStyleCelluleApport&) const = default;
};
// `criteres`: the kinds grouped at levels 1 to 3 (CritereApport1..3);
// `niveau` 0 to 2 for a group row, 3 for a contribution; `sansType`: the
// row has no typology.
TStyleCelluleApport StyleCelluleApport(const std::string& cle, Integer niveau, const std::array<Byte, 3>& criteres,
                                       bool modules, bool sansType, bool selectionnee);

// The frame's width for the horizontal size step 1 to 7.
Integer LargeurFicheApport(Integer pas);
// The columns' widths for a size step (1 to 7).
struct TLargeursApport {
  Integer Diplome = 0, Matiere = 0, Duree = 0, Type = 0, Module = 0, Periode = 0, Coche = 0;
};
TLargeursApport LargeursColonnesApport(Integer pas, bool modules, bool periode, bool coche, Integer ascenseur);

// The screens the frame opens that live elsewhere; defaults in brackets.
struct TServicesApportsMatiere {
  // The options dialog of the display (grouping order, modules): true when
  // stored. [nothing]
  THook<bool()> Parametres;
  // The tick entry over the selected rows of the list (their positions
  // from 1 in the shown order). [nothing]
  THook<void(const std::vector<Cardinal>& positions)> SaisieCoche;
  // The creation of the courses of the curriculum of a class or part, with
  // the screen's caption. [nothing]
  THook<void(Cardinal ressource, const std::string& titre)> CreerCoursDuCursus;
};
extern TServicesApportsMatiere ServicesApportsMatiere;
