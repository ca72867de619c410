// Subject contributions (".PAM") and contribution periods (".RAP").
//
// A contribution says how much of a subject, for a course typology, a
// curriculum or a module carries (a class in old bases). A class or part
// that follows a curriculum attaches each contribution to a period of a
// calendar, or ticks it, through the contribution-period relations. A
// subject and typology are contributed either by a curriculum or by its
// modules, never both. Follows the common shape of
// data/resources/UniteTable.h; both tables carry verification rules.
//
// Creating the tables fills the resources' cascade (CascadeRessource:
// deletion of a resource's contributions and periods, copy of its periods).
#pragma once

#include <functional>
#include <span>
#include <string>

#include "containers/TableIndices.h"
#include "data/resources/UniteTable.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// Element kinds of a contribution.
constexpr Byte GenreApportCursus = 0;
constexpr Byte GenreApportClasse = 1;  // only read from old bases
constexpr Byte GenreApportModule = 2;

// Structures of course typologies.
constexpr Byte StructureAucune = 0;
constexpr Byte StructureCours = 1;
constexpr Byte StructurePartieTD = 2;
constexpr Byte StructurePartieOption = 3;

struct TFicheApportMatiere {
  Integer Adresse;
  Integer Valeur;
  Cardinal Matiere;    // subjects table
  Byte GenreElement;   // GenreApport...
  Cardinal Element;    // curricula, resources or modules by kind
  Cardinal Typologie;  // course typologies, 0 = none
};
struct IndexApportsMatiere {
  enum : Integer { GenreElementMatiereTypologie = 1, Adresse = 2 };
};

struct TFicheRelationApportPeriode {
  Integer Adresse;
  Cardinal Ressource;   // a class or part
  Cardinal Apport;      // ".PAM"
  Cardinal Calendrier;  // ".CAL", 0 = none
  Integer Periode;      // 0 without calendar
  Byte Coche;
};
struct IndexRelationsApportPeriode {
  enum : Integer { Adresse = 1, RessourceApport = 2, Ressource = 3, Apport = 4, Calendrier = 5 };
};

extern TUniteTable<TFicheApportMatiere> UniteApportsMatiere;
extern TUniteTable<TFicheRelationApportPeriode> UniteRelationsApportPeriode;
inline TFicheApportMatiere* ApportsMatiere() { return UniteApportsMatiere.Fiche(); }
inline TFicheRelationApportPeriode* RelationsApportPeriode() { return UniteRelationsApportPeriode.Fiche(); }
constexpr Integer TailleStockeeApportMatiere = 20;
constexpr Integer TailleStockeeRelationApportPeriode = 20;

// What the contributions need of the course data (subjects and course
// typologies); the course data fill these. Defaults: no subject, no
// typology, no course.
struct TServicesApports {
  THook<bool(Cardinal matiere)> MatiereExiste;
  THook<Cardinal(Integer adresse)> MatiereDAdresse;  // 0 when none
  THook<Integer(Cardinal matiere)> AdresseMatiere;
  THook<bool(Cardinal typologie)> TypologieExiste;
  THook<Cardinal(Integer adresse)> TypologieDAdresse;
  THook<Integer(Cardinal typologie)> AdresseTypologie;
  // The structure of a typology (Structure...); StructureAucune for a
  // missing one.
  THook<Byte(Cardinal typologie)> StructureTypologie{[](Cardinal) { return StructureAucune; }};
  // The default typology, 0 when there is none.
  THook<Cardinal()> TypologieParDefaut;
  // The first course of the subject given to a class, TD part or option
  // part of the curriculum: false when none; its typology (0: none).
  THook<bool(Cardinal matiere, Cardinal cursus, Cardinal& typologie)> TypologiePremierCours;
};
extern TServicesApports ServicesApports;
Byte StructureDeTypologie(Cardinal typologie);
Cardinal TypologieParDefaut();

// --- contributions: table routines ---------------------------------------------------------

void CreerTableApportsMatiere();
void LibererTableApportsMatiere();
void DeclarerTableApportsMatiere();
void InitialiserApportMatiere();
void CreerApportsMatiereParDefaut();
void SauverPositionApportMatiere();   // the record store's own stack
void RestaurerPositionApportMatiere();
bool AllerApportMatiereNumeroReseau(Integer adresse);
Cardinal ApportMatiereDeNumeroReseau(Integer adresse);
Integer NumeroReseauApportMatiere(Cardinal numero);

// The contribution (kind, element, subject, typology) made current; false
// (the former one read back) when none.
bool AllerApportMatiere(Byte genre, Cardinal element, Cardinal matiere, Cardinal typologie);
// Adds `valeur` to the contribution (kind, element, subject, typology),
// creating it when it does not exist (see the .cpp). Without
// DroitModifierCursus, or for a missing subject, element or typology, or
// when the curriculum or its modules contribute that subject and typology
// already, answers false.
bool AjouterApportPourMatiereEtElement(Integer valeur, Cardinal matiere, Cardinal element, Cardinal typologie,
                                       Byte genre);
// Copies `fiche` over the current contribution (except the address).
bool ModifierApportMatiere(const TFicheApportMatiere& fiche);
// The current contribution given the value `valeur` (hundredths): true when
// it changed, false when it had that value already or the change was refused.
bool FixerValeurApportCourant(Integer valeur);
// The current contribution given the typology `typologie`: false only when
// the change was refused (a missing right, or the subject and typology
// already brought by the element's curriculum or modules).
bool FixerTypologieApportCourant(Cardinal typologie);
bool SupprimerApportMatiere();  // after its contribution periods
bool SupprimerApportMatiereNumero(Cardinal numero);
void SupprimerApportsMatiere(const TypeTableIndices& numeros);
bool SupprimerApportsMatiereDeMatiere(Cardinal matiere);
// Every contribution of an element (a resource's: kind 1).
bool SupprimerApportsMatiereElementDuGenre(Cardinal element, Byte genre);

// Walks: each contribution made current, true stops.
using TRoutineApport = std::function<bool()>;
bool PourChaqueApportMatiereDeMatiere(Cardinal matiere, const TRoutineApport& routine);
Integer NombreApportsMatiereDeMatiere(Cardinal matiere);
bool PourChaqueApportMatiereElement(Cardinal element, Byte genre, const TRoutineApport& routine);
Integer NombreApportsMatiereElement(Cardinal element, Byte genre);
// The curriculum's contributions, then those of each of its modules.
bool PourChaqueApportMatiereCursusEtModules(Cardinal cursus, const TRoutineApport& routine);
// The contributions of the class or part's curriculum and modules that fit
// it: for a class those of course structure; for a part those of its
// structure that it ticked.
bool PourChaqueApportMatiereDeRessource(Cardinal ressource, const TRoutineApport& routine);
bool PourChaqueApportMatiereDeRessourceEtMatiere(Cardinal ressource, Cardinal matiere, const TRoutineApport& routine);
bool PourChaqueApportMatiereDeTypologie(Cardinal typologie, const TRoutineApport& routine);

// Whether the subject and typology are contributed by the curricula that
// `element` of kind `genre` concerns (itself, or those holding the module)
// or by their modules; the record `sauf` is left out.
bool ApportEnConflit(Byte genre, Cardinal element, Cardinal matiere, Cardinal typologie, Cardinal sauf = 0);

// --- contribution periods ------------------------------------------------------------------

void CreerTableRelationsApportPeriode();
void LibererTableRelationsApportPeriode();
void DeclarerTableRelationsApportPeriode();
void InitialiserRelationApportPeriode();
void CreerRelationsApportPeriodeParDefaut();
void SauverPositionRelationApportPeriode();
void RestaurerPositionRelationApportPeriode();
bool AllerRelationApportPeriodeNumeroReseau(Integer adresse);

// For a class and a contribution of TD or option structure the relation is
// made for each part of that kind of the class that follows the class's
// curriculum; otherwise made, or its calendar and period set.
bool CreerRelationApportPeriode(Cardinal ressource, Cardinal apport, Cardinal calendrier, Integer periode);
bool CreerRelationApportPeriodeCoche(Cardinal ressource, Cardinal apport, bool coche);
bool SupprimerRelationApportPeriode();  // the current one
bool SupprimerRelationsApportPeriodeDeRessource(Cardinal ressource);
bool SupprimerRelationsApportPeriodeDApport(Cardinal apport);
// Keeps the calendar's relations with no calendar and period 0.
bool SupprimerRelationsApportPeriodeDeCalendrier(Cardinal calendrier);
bool AllerRelationApportPeriode(Cardinal ressource, Cardinal apport);
// Gives the copy of a resource each period (and tick) of its source.
void CopierRelationsApportPeriode(Cardinal source, Cardinal copie);
// The relations of a resource, contribution or calendar, collected first,
// each made current before the call; true stops.
bool PourChaqueRelationApportPeriodeDeRessource(Cardinal ressource, const std::function<bool()>& routine);
bool PourChaqueRelationApportPeriodeDApport(Cardinal apport, const std::function<bool()>& routine);
bool PourChaqueRelationApportPeriodeDeCalendrier(Cardinal calendrier, const std::function<bool()>& routine);

// --- base conversion -----------------------------------------------------------------------

// Run when an old base is opened: below 5.0.6 the modules-and-curricula
// switch goes on when there is a module or curriculum; below 4.0.99 the
// class and curriculum contributions move onto modules of those names
// (added to curricula of those names) and every module contribution takes
// the typology of the first course of its subject in its curriculum.
void ConvertirApportsMatiere(const TypeVersionBase& version);

// --- stored layouts ------------------------------------------------------------------------

// ".PAM": below 2.0.65 112 bytes (class contributions), below 4.0.99 16
// bytes, then 20. ".RAP": 20 bytes.
std::span<const TDispositionStockee> DispositionsApportMatiere();
bool LireApportMatiereStocke(std::size_t rang, const Byte* stocke, TFicheApportMatiere& fiche, Integer numero);
bool EcrireApportMatiereStocke(const TFicheApportMatiere& fiche, Byte* stocke);
bool LireRelationApportPeriodeStockee(const Byte* stocke, TFicheRelationApportPeriode& fiche, Integer numero);
bool EcrireRelationApportPeriodeStockee(const TFicheRelationApportPeriode& fiche, Byte* stocke);
