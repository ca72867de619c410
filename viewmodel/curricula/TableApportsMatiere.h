// The subject-contribution table: for a set of diplomas (classes and parts),
// one row per subject contribution that applies to each diploma (its own,
// its curriculum's when it has none of its own for that subject and
// typology, and those of the curriculum's modules likewise), grouped in two
// or three levels by the criteria the user orders (diploma, subject,
// typology, module), each group row holding the total of its contributions.
// The subject-contribution display and its print walk it; nothing in it is
// saved. Qt-free.
//
//   CritereApport1 = CritereMatiere; CritereApport2 = CritereType; CritereApport3 = CritereDiplome;
//   RemplirTableAffApportMatiere(diplomes);
//   for (bool lu = XiPremier(TableAffApportMatiere, IndexApportsAffiches); lu && TableAffApportMatiere->Visible;
//        lu = XiSuivant(TableAffApportMatiere, IndexApportsAffiches)) ... TexteMatiereLigneApport() ...
//   LibererTableAffApportMatiere();
//
// The preferences read are those of the user's settings
// (data/resources/PreferencesUtilisateur.h): ApportsAvecModules (the modules
// shown), OptionAffichageApports (the expansion level 0 to 3),
// UnitesCompatiblesSeulement (compatible contributions only) and, for the
// diplomas' names, AfficherParenteParties and AfficherParenteClasses.
#pragma once

#include <string>

#include "containers/TableIndices.h"
#include "platform/Types.h"

// A row of the table.
struct LigneApportMatiere {
  Integer Cle2;
  Integer Cle3;
  Integer Cle4;
  Integer Cle1;
  Byte GenreOrigine;     // contribution's element kind (0 curriculum, 1 diploma, 2 module); 1 on group rows
  Integer Niveau;        // 0 to 2 group rows of the first to third criterion, 3 a contribution
  Cardinal Cursus;       // the curriculum the contribution comes through; 0 otherwise
  Cardinal Diplome;      // the diploma (resource)
  Cardinal Module;       // 0 outside modules
  Cardinal Type;         // typology, 0 for none
  Cardinal Apport;       // contributions table record
  Cardinal Matiere;
  Integer DureeMinutes;  // on a group row the total of its contributions
  Byte Incompatible;     // on a group row: every contribution of the group is
  Byte Visible;
};

// Criteria of the grouping.
constexpr Byte CritereDiplome = 0;
constexpr Byte CritereMatiere = 1;
constexpr Byte CritereType = 2;
constexpr Byte CritereModule = 3;
// The three criteria, first to third; set before building. Six
// configurations are supported: without modules (1 2 0), (0 1 2), (0 2 1);
// with them (3 1 2), (0 3 1), (0 3 2). The values stay between builds.
extern Byte CritereApport1;
extern Byte CritereApport2;
extern Byte CritereApport3;

// Index 1: visible rows first, then the four keys (unique): the display
// order. Index 2: the four keys (unique), unaffected by the visibility.
constexpr Integer IndexApportsAffiches = 1;
constexpr Integer IndexApportsCles = 2;
// The key of a row outside any module when modules are a criterion: after
// every module.
constexpr Integer CleHorsModule = 2147483647;

extern LigneApportMatiere* TableAffApportMatiere;

void CreerTableAffApportMatiere();   // freed first when it exists
void LibererTableAffApportMatiere();
// Re-creates the table and fills it for the diplomas, in the set's order;
// every data table's current record is kept.
void RemplirTableAffApportMatiere(const TypeTableIndices& diplomes);
// Every row's visibility after a change of the compatible-only option or
// of the expansion level: off, visible = level at least the row's; on, a
// visible incompatible row is hidden. The current row stays current. A
// display-only filter: the base is not marked modified.
void AppliquerFiltreCompatibles();
// The number of visible rows (the rows the list shows).
Integer NombreLignesApportsVisibles();

// --- texts of the current row ----------------------------------------------------------------

// The diploma's name with its parentage; after it, in parentheses, the
// label of the curriculum the row comes through (when the diploma is not
// the first criterion), or of the diploma's own curriculum on a level-0
// row (when it is). Empty without diploma.
std::string TexteDiplomeLigneApport();
std::string TexteMatiereLigneApport();
std::string TexteDureeLigneApport();
std::string TexteTypeLigneApport();  // empty without typology
// The module's label, or the text of "EcrAffApportMatiereHorsModule".
std::string TexteModuleLigneApport();
// The period of the row's diploma for the row's contribution.
std::string TextePeriodeLigneApport();
// The period name of the contribution-period relation (resource,
// contribution) when it names a calendar; empty otherwise.
std::string TextePeriodeApport(Cardinal ressource, Cardinal apport);
// "COCHE_VERTE" when the relation (row's diploma, row's contribution) is
// ticked; empty otherwise.
std::string TexteCocheLigneApport();
// Over the TD parts (TD or TP typology) or option parts (option typology)
// of the row's diploma: "COCHE_VERTE" all ticked, " " none, "COCHE_GRISE" a
// mix, empty when no part is visited.
std::string TexteCochePartiesLigneApport();
// The same parts' common period name; "XXX" when they differ or some have
// none; empty when no part is visited.
std::string TextePeriodePartiesLigneApport();

// --- the names the course screens call them by -----------------------------------------------

inline void CreerTableAffichageApportMatiere() { CreerTableAffApportMatiere(); }
inline void LibererTableAffichageApportMatiere() { LibererTableAffApportMatiere(); }
inline void RemplirTableAffichageApportMatiere(const TypeTableIndices& d) { RemplirTableAffApportMatiere(d); }
inline void AppliquerCompatibiliteApportMatiere() { AppliquerFiltreCompatibles(); }
inline std::string TexteDiplomeApport() { return TexteDiplomeLigneApport(); }
inline std::string TexteMatiereApport() { return TexteMatiereLigneApport(); }
inline std::string TexteDureeApport() { return TexteDureeLigneApport(); }
inline std::string TexteTypeApport() { return TexteTypeLigneApport(); }
inline std::string TexteModuleApport() { return TexteModuleLigneApport(); }
inline std::string TextePeriodeApportDe() { return TextePeriodeLigneApport(); }
inline std::string CocheApport() { return TexteCocheLigneApport(); }
inline std::string CocheApportParties() { return TexteCochePartiesLigneApport(); }
inline std::string TextePeriodeApportParties() { return TextePeriodePartiesLigneApport(); }
