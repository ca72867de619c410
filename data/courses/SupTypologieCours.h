// The typologies (".TYP"): the kinds of teaching a course can be, with a
// colour, a default duration and the category of class subdivision they
// address. Five names are built in: "Aucun" (the default typology, new
// courses get it), "Cours" (receives the courses of a deleted typology),
// "TD", "TP" and "Option". A table unit of the common shape
// (data/resources/UniteTable.h); creating the table fills what the course
// and resource data ask of the typologies (ServicesCours, ServicesApports).
// Changes are refused in consultation mode.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "containers/TableIndices.h"
#include "data/resources/UniteTable.h"
#include "platform/Types.h"

// --- typologies (".TYP") -------------------------------------------------------------------

struct TFicheTypologie {
  Integer Adresse;   // index 2
  TColor Couleur;
  Byte Nom[14];      // 13; index 1, unique, case ignored
  Integer Duree;     // places
  Byte Categorie;    // 0 none, 1 course, 2 TD or TP, 3 option
};
struct IndexTypologies {
  enum : Integer { Nom = 1, Adresse = 2 };
};
extern TUniteTable<TFicheTypologie> UniteTypologies;
inline TFicheTypologie* TableTypologies() { return UniteTypologies.Fiche(); }
constexpr Integer TailleStockeeTypologie = 28;
constexpr TColor CouleurTypologieParDefaut = TColor(0xFF00000F);

// Below 2.0.12 (14 bytes: the name), below 4.0.99 (20: the colour at 16),
// current (28: duration at 20, category at 24).
std::span<const TDispositionStockee> DispositionsTypologie();
bool LireTypologieStockee(std::size_t rang, const Byte* stocke, TFicheTypologie& fiche, Integer adresse);
void EcrireTypologieStockee(const TFicheTypologie& fiche, Byte* stocke);

void CreerTableTypologie();
void LibererTableTypologie();
void DeclarerTableTypologie();
// "Aucun" (category 0), "Cours" (1), "TD" and "TP" (2), "Option" (3).
void CreerTypologiesCoursParDefaut();
void EmpilerTypologieCourante();
void DepilerTypologieCourante();
void InitialiserTypologie();

bool ChercherTypologieParIdentifiant(Integer adresse);
bool ChercherTypologieAucun();
bool ChercherTypologieCours();
bool LireTypologie(Cardinal typologie);
bool ExisteTypologie(Cardinal typologie);
bool EstTypologiePredefinie();
bool EstTypologieAucun(Cardinal typologie);
Cardinal NumeroTypologieParDefaut();   // "Aucun"; 0 when none
Integer DureeTypologieAucun();         // 0 when none
Integer DureeTypologieCours();         // "Cours"; 0 when none
Byte CategorieTypologieAucun();        // 1 when none
Byte CategorieTypologie(Cardinal typologie);  // 1 when missing
Byte CategorieDeGenre(Byte genre);
std::string LibelleTypologieCourante();

// Refused for an empty name, a name taken (case ignored), or, once the
// table has two records, the default typology's screen name.
bool CreerTypologie(const std::string& nom, Byte categorie);
bool ModifierTypologie(const TFicheTypologie& fiche);
bool ModifierNomTypologie(const std::string& nom);
bool ModifierDureeTypologie(Integer duree);
bool ChangementCategorieTypologieRefuse(Byte categorie);
bool ModifierCategorieTypologie(Byte categorie);
// True with `raison` 1 for a built-in typology, 0 when some course or
// subject contribution has it.
bool TypologieNonSupprimable(Integer& raison);
bool TypologieNonSupprimableNumero(Cardinal typologie, Integer& raison);
// Gives its courses the "Cours" typology (the default typology when there
// is no "Cours"; refused when there is neither), then deletes it. Built-in
// typologies are never deleted.
bool SupprimerTypologieCourante();
bool SupprimerTypologie(Cardinal typologie);
void SupprimerTypologies(const TypeTableIndices& typologies);

