// The calendars (".CAL"): named year structures of five periods (week sets
// with a short name) that classes and parts select their weeks by. The
// calendar with an empty name is the default one. Follows the common shape
// of data/resources/UniteTable.h.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "containers/TableIndices.h"
#include "data/resources/UniteTable.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"

constexpr Integer NombrePeriodesCalendrier_ = 5;

struct TPeriodeCalendrier {
  TypeDomaineHebdomadaire Semaines;
  Byte Nom[13];  // 12
};

struct TFicheCalendrier {
  Integer Adresse;
  Byte Nom[31];  // 30
  TPeriodeCalendrier Periodes[NombrePeriodesCalendrier_];
};
struct IndexCalendriers {
  enum : Integer { Nom = 1, Adresse = 2 };
};

extern TUniteTable<TFicheCalendrier> UniteCalendriers;
inline TFicheCalendrier* Calendriers() { return UniteCalendriers.Fiche(); }
constexpr Integer TailleStockeeCalendrier = 131;

// Empty name, period 1 the year, periods 2 to 5 the four quarters of 13
// weeks, empty period names.
void InitialiserCalendrier();
void CreerCalendriersParDefaut();  // the default calendar (empty name)
void LibererTableCalendriers();
// The name is unique. Fills the resources' calendar lookups.
void CreerTableCalendriers();
void DeclarerTableCalendriers();
void SauverPointeurCalendrier();
void RestaurerPointeurCalendrier();
bool AllerCalendrierAAdresse(Integer adresse);
bool PourChaqueCalendrier(const std::function<bool()>& routine);

// Conversions: bases below 5.0.99 keep names of 10 characters (111 bytes);
// the current layout 131 bytes.
std::span<const TDispositionStockee> DispositionsCalendrier();
bool LireCalendrierStocke(std::size_t rang, const Byte* stocke, TFicheCalendrier& fiche, Integer numero);
void EcrireCalendrierStocke(const TFicheCalendrier& fiche, Byte* stocke);

// The calendar of that name (cut to 30 characters); reads the former record
// back when none.
bool AllerCalendrierParNom(const std::string& nom);
// The default calendar's record number, 0 when none.
Cardinal CalendrierParDefaut();
// A new calendar with the periods of calendar `modele` (0: the defaults);
// false when the name exists already (no current record then).
bool CreerCalendrier(const std::string& nom, Cardinal modele);
// Copies every field of `fiche` over the current calendar except its address.
bool ModifierCalendrier(const TFicheCalendrier& fiche);
bool ModifierLibelleCalendrier(const std::string& nom);
// Refused for the default calendar; otherwise the classes and parts that
// use it get the default calendar first.
bool SupprimerCalendrier();
bool SupprimerCalendrierNumero(Cardinal numero);
void SupprimerCalendriers(const TypeTableIndices& numeros);
// The week set of the period named `periode` (trimmed, case ignored) of the
// calendar named `calendrier`; false and an empty set when none.
bool PeriodeDeCalendrier(const std::string& calendrier, const std::string& periode,
                         TypeDomaineHebdomadaire& semaines);
bool CalendrierUtilise();
bool CalendrierNumeroUtilise(Cardinal numero);
Integer NombreCalendriers();
// Periods with a non-empty week set (5 with `toutes`).
Integer NombrePeriodesCalendrier(bool toutes);
Integer NombrePeriodesCalendrierNumero(Cardinal numero, bool toutes);

// The user's calendar (preferences): reset when its calendar is deleted.
// Defaults: none.
extern THook<Cardinal()> CalendrierUtilisateurHook;
extern THook<void(Cardinal)> ModifierCalendrierUtilisateurHook;
