// What the resource lists (teachers, apprentice-centre teachers, classes,
// groups, rooms) share about their rows and cells, without widgets: how a
// row reaches its resource (the row's relation among the listed and
// extracted relations of GenreListeCourante, in the order of their sort
// keys), the type-ahead search, the ghost text and row count, and what each
// column kind shows in a cell of the current resource (text, picture,
// margin, alignment, style, colouring), which the drawing routines of
// display/lists/ColonnesRessourcesDessin.h paint. Pick-list rows (civility,
// hours, curricula, calendars) are here too.
//
// Apprentice-centre counters are computed at most once per resource between
// two list refreshes (OublierCompteursCFALignes), not for every painted row.
//
//   AccederLigneRessource(1);                    // the first row's resource is current
//   TCelluleRessource c = CelluleRessource(TypeCelluleRessource::Code, 1);
//
// The resource lists' rows and cells (without widgets): a row is a relation
// listed and extracted of GenreListeCourante in the sort keys' order, its
// resource made current (pending updates run; apprentice-centre counters
// computed once per resource until OublierCompteursCFALignes, which the
// row-count reset calls); the type-ahead; what each column kind shows
// (CelluleRessource: text or picture, margin, alignment, style, colouring); a
// teacher's password only as one fixed mask. The values entered in cells and
// the selection commands (viewmodel/lists/EditionListes.h, without widgets): the
// lists' checks, the data operations, the refusals, the re-sort, the signal; a
// code held by another resource of the kind and partition is refused there (the
// store's code index is not unique). The widget side
// (display/lists/ColonnesRessourcesDessin.h) gives each column key its drawing
// and editing routines (RoutinesColonneRessource), wires a list's row events
// (BrancherLignesRessources: walk, type-ahead, ghost, positions kept while
// painting, the row copied into RessourceEnSaisie and nothing entered in
// consultation mode), keeps pictures by name, and asks the password in a masked
// field. Pick lists and number entries go through ServicesEditionListes until
// the selection dialog exists.
#pragma once

#include <string>

#include "platform/Hook.h"
#include "platform/Types.h"

// --- rows ---------------------------------------------------------------------------------

// Makes current the relation of rank `rang` (from 1) among the rows of
// GenreListeCourante and its resource, with the resource's pending updates
// run and, with the apprentice-centre management on, its counters; false
// when there is no such row.
bool AccederLigneRessource(Integer rang);
// The next row in the same order, with the same reading; false at the end.
bool AvancerLigneRessource();
// The rank of the row of the relation current now among the rows of its
// kind (0 when it is not a row).
Integer RangLigneRelationCourante();
// Type-ahead: the rank of the first row (in names order) whose resource's
// name comes at or after `texte` (cut to 30 characters); the number of rows
// of the list when none does. Positions of the resources and relations kept.
Integer ChercherLigneRessource(const std::string& texte);
// The name of the resource of the first relation of the current list's
// Selection, or "".
std::string TexteFantomeListeRessource();
// The number of rows of the current resource list (parts and members
// counted on the classes and groups lists).
Integer NombreLignesListeRessources();

// The row entered: AccederLigneRessource, then RessourceEnSaisie becomes a
// copy of the row's resource record.
bool EntrerLigneRessource(Integer rang);
// The positions of the resources and relations, kept while the list paints
// (the walk moves them) and put back after it.
void SauverPositionsLignes();
void RestaurerPositionsLignes();

// The apprentice-centre counters are computed again for the next rows read.
void OublierCompteursCFALignes();

// --- cells --------------------------------------------------------------------------------

// Nom is the plain name (margin 3, left) of the lists that draw no more.
// NomGroupe is a row of the groups list: the name with its parentage (the
// user's naming of parts); a member row indented by 20 on the line colour;
// with the composition shown, a part in italics behind its partition's
// small square, a group in bold and, when it carries nothing, in red.
enum class TypeCelluleRessource : Byte {
  Code, Nom, NomSalle, Identifiant, Famille, MHJ, MHH, OccAnnuel, OccPeriode, Proprietaire, Calendrier, Cursus,
  Matieres, Visible, Publiable, EffectifSaisi, EffectifSaisiGroupe, EffectifCalcule, EffectifGroupe, NbMois,
  QuotiteMensuelle, ModeCalcul, T1, T2Th, T3, Coefficient, T1MaxHebdo, T1MaxCycle, T1Annuel, T2ThAnnuel,
  T3AnnuelPourHS, A1, T1Disponible, T3Disponible, HSS, HSA, A2, HC, T1Periode, T2ThPeriode, T2ThRealisePeriode,
  T3RealisePeriode, MotDePasse, NomCreation, Nouveau, NomGroupe,
};

enum class TAlignementCellule : Byte { Gauche, Centre, Droite };

// What a cell shows.
struct TCelluleRessource {
  std::string Texte;
  std::string Image;  // a picture centred in the cell instead of a text
  Integer Marge = 3;
  TAlignementCellule Alignement = TAlignementCellule::Gauche;
  Integer Decalage = 0;  // further right than the margin, in pixels
  bool Gras = false, Italique = false, Rouge = false;
  // The row takes the list's line colour (even rows).
  bool Colorer = false;
  // A part's code: the small square of its partition's colour before the text.
  bool Pave = false;
  Cardinal CouleurPave = 0;
  // The creation line: white background, or the "new" text in navy, size 8.
  bool Fond = false;
  bool Nouveau = false;
};

// The cell of column kind `type` for the current resource on data row
// `ligne` (from 1: its parity decides the colouring), with the current
// relation giving the row's kind. On the creation line (`creation`, for
// NomCreation) the name under entry is shown.
TCelluleRessource CelluleRessource(TypeCelluleRessource type, Integer ligne, bool creation = false);

// The mask shown for a teacher's password: the same whatever its length,
// empty when there is none. The password itself is never shown.
std::string MasqueMotDePasse();

// --- pick-list rows -----------------------------------------------------------------------

// Row r (from 0) of the one-column pick lists of the selection dialog.
std::string TexteLigneCivilite(Integer r);
std::string TexteLigneHeuresJour(Integer r);     // r places
std::string TexteLigneHeuresSemaine(Integer r);  // r hours
std::string TexteLigneCursus(Integer r);
std::string TexteLigneCalendrier(Integer r);
// The records behind those rows (0 for the first "none" row or beyond).
Cardinal CiviliteDeLigne(Integer r);
Cardinal CursusDeLigne(Integer r);
Cardinal CalendrierDeLigne(Integer r);
Integer NombreCivilites();
Integer NombreLignesCalendriers();  // every calendar
Integer NombreCursus();
// The rows of the maxima pick lists: every number of places of a day, of
// hours of a week, from 0.
Integer NombreLignesHeuresJour();
Integer NombreLignesHeuresSemaine();

// --- the current resource, for the access cell ---------------------------------------------

bool RessourceCouranteProtegee();     // a room whose protection byte is 1
bool RessourceCouranteInaccessible();  // the connected user may not reach it
std::string InitialesProprietaireCourant();

// --- what the cells read from the units that compute it -----------------------------------

// The value of the current resource in the family its tab shows ("" when none).
std::string TexteFamilleAffichee();
// The rooms' occupation-rate display and the current resource's minutes
// over the period are ServicesTriListes's (viewmodel/lists/SupTriListes.h).
struct TServicesColonnesRessources {
  // The family shown for the current resource. Default: the value, in the
  // family each tab shows (teachers, classes, rooms), the resource belongs to.
  THook<std::string()> TexteFamille{TexteFamilleAffichee};
  // The annual overtime limit of the follow-up settings (minutes).
  // Default: none (the largest value).
  THook<Integer()> LimiteHeuresSupAnnuelles{[] { return Integer(0x7FFFFFFF); }};
};
extern TServicesColonnesRessources ServicesColonnesRessources;
