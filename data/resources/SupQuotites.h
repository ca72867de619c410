// Teachers' service quotas (".APP"): for a teacher, 52 weekly service
// values (hundredths of an hour, week 1 first). Follows the common shape of
// data/resources/UniteTable.h.
//
// The 52 values are held in the record itself, so that copies of the table
// (the library's saved tables) never share or outlive them.
//
// Changes are refused while the working mode is consultation.
#pragma once

#include <span>

#include "containers/ArrayOfValeurHebdomadaire.h"
#include "data/resources/UniteTable.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

constexpr Integer NombreSemainesQuotite = 52;

struct TFicheQuotite {
  Integer Adresse;                        // AdresseArticle
  Cardinal Professeur;                    // resource record number, unique
  Integer Valeurs[NombreSemainesQuotite];  // Valeurs[w - 1]: week w
};
struct IndexQuotites {
  enum : Integer { Professeur = 1, Adresse = 2 };
};

extern TUniteTable<TFicheQuotite> UniteQuotites;
inline TFicheQuotite* Quotites() { return UniteQuotites.Fiche(); }
constexpr Integer TailleStockeeQuotite = 212;

void CreerTableQuotites();
void LibererTableQuotites();
// Declares ".APP" with the layout of the open base's version.
void DeclarerTableQuotites();
// Clears the buffer and fills the weekly values of a new record for a
// teacher (0: none). Puts the base in annual-contribution mode. In
// apprentice-centre mode the service amount is spread over the weeks of the
// teacher's status (else of the default status), otherwise over the 52
// weeks.
void InitialiserQuotite(Cardinal professeur);
bool AllerQuotiteParIdentifiant(Integer adresse);  // index 2
void SauverPointeurQuotite();
void RestaurerPointeurQuotite();
bool ApresChargementQuotites();  // answers whether it failed (never)
void CreerQuotitesParDefaut();   // no record

// The teacher's record (false when the teacher does not exist or has one).
bool CreerQuotite(Cardinal professeur);
// A record for each teacher with a name, in the teachers' extraction order.
void CreerQuotitesPourTousLesProfesseurs();
// For the current resource (a teacher): the record made when missing, the
// value set on every week 1 to 52 of the set.
bool ModifierQuotiteHebdomadaire(Integer valeur, const TypeDomaineHebdomadaire& semaines);
// For the current teacher: the service quota spread again over the weeks
// that have a value (every week when none has).
bool AffecterQuotitesDuProfesseur();
bool SupprimerQuotiteCourante();
bool SupprimerQuotite(Cardinal professeur);  // whether there was one
bool AllerQuotite(Cardinal professeur);       // index 1
bool ExisteQuotiteRessourceCourante();

// The current record's values as a week array.
void ValeursQuotiteCourante(TFixedArrayOfValeurHebdomadaire& valeurs);

// Stored layouts: the teacher's address then the 52 values; before 2.0.108
// 216 bytes, before 4.0.99 420 bytes, since then 212 bytes. A teacher that
// cannot be found refuses the record.
std::span<const TDispositionStockee> DispositionsQuotite();
bool LireQuotiteStockee(const Byte* stocke, TFicheQuotite& fiche, Integer numero);
// False when the teacher does not exist.
bool EcrireQuotiteStockee(const TFicheQuotite& fiche, Byte* stocke);
