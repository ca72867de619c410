// The public holidays (".JRF"): one record per period of consecutive
// holiday days, kept merged as days are added and split as they are
// removed. Follows the common shape of data/resources/UniteTable.h.
#pragma once

#include <functional>
#include <span>

#include "data/resources/UniteTable.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

struct TFicheJourFerie {
  Integer Adresse;
  Integer Reserve;   // keeps the dates 8-byte aligned
  double Debut;      // a whole day
  double Fin;        // a whole day, not before the start
};
struct IndexJoursFeries {
  enum : Integer { Adresse = 1, Debut = 2, Fin = 3 };
};

extern TUniteTable<TFicheJourFerie> UniteJoursFeries;
inline TFicheJourFerie* JoursFeries() { return UniteJoursFeries.Fiche(); }
constexpr Integer TailleStockeeJourFerie = 16;

void LibererTableJoursFeries();
// No index is unique.
void CreerTableJoursFeries();
void DeclarerTableJoursFeries();
void CreerJoursFeriesParDefaut();  // records its code, creates nothing
void SauverPointeurJourFerie();
void RestaurerPointeurJourFerie();
bool AllerJourFerieAAdresse(Integer adresse);

// Conversions: bases below 2.0.14 store one date (8 bytes), read as a
// one-day period; the current layout is 16 bytes.
bool LireJourFerieAvant2014(const Byte* stocke, TFicheJourFerie& fiche, Integer numero);
bool LireJourFerie(const Byte* stocke, TFicheJourFerie& fiche, Integer numero);
void EcrireJourFerie(const TFicheJourFerie& fiche, Byte* stocke);
std::span<const TDispositionStockee> DispositionsJourFerie();

// The repair of bases written when a record held one day: every period
// that starts the day after another ends is joined to it.
void ReparerJoursFeries();

// Adds day x (merging with its neighbours); true when it was added.
bool AjouterUnJourFerie(TDateTime jour);
// Every whole day from the first to the last date; the last answer (true
// when there is no day).
bool AjouterJoursFeries(TDateTime premier, TDateTime dernier);
// Deletes the current period; answers whether it was deleted.
bool SupprimerJourFerie();
// Removes day x (splitting its period); true when it was a holiday.
bool SupprimerUnJourFerie(TDateTime jour);
bool SupprimerJoursFeries(TDateTime premier, TDateTime dernier);
// Deletes the periods outside [premier, dernier] and clips those that
// cross it; true.
bool SupprimerJoursFeriesHorsDates(TDateTime premier, TDateTime dernier);

// Walks every period (only records read are passed).
bool PourChaqueJourFerie(const std::function<bool()>& routine);
bool PourChaqueJourFerieExport(const std::function<bool(TDateTime debut, TDateTime fin)>& routine);

// Whether the date lies in a period; keeps the current record.
bool EstJourFerie(TDateTime date);
// The seven days from first date + 7n - 7 are all holidays.
bool SemaineEntierementFeriee(Integer semaine);
TypeDomaineHebdomadaire SemainesEntierementFeriees(const TypeDomaineHebdomadaire& semaines);
// Some week n of the set has its day (first date + offset + 7n - 7) a holiday.
bool JourFerieDansDomaine(Integer decalage, const TypeDomaineHebdomadaire& semaines);
// Each holiday date on a working day of the set's weeks (1 to 52, counted
// from the base's first date), as its week and its working day's rank in the
// grid (0: the first working day); ranks of `jours` or more are left out.
// Nothing without holidays or base parameters.
void PourChaqueJourFerieDeLaGrille(const TypeDomaineHebdomadaire& semaines, Integer jours,
                                   const std::function<void(Integer semaine, Integer rang)>& routine);
// The weeks n of the set whose day `jour` (counted from `debut`) is a holiday.
TypeDomaineHebdomadaire DomaineJoursFeries(Integer jour, const TypeDomaineHebdomadaire& semaines, TDateTime debut);
// 0 when day d is not in the day set; else the weeks n of the set whose day
// d (in the week of `date`, n - 1 weeks later) is a holiday.
Integer NombreJoursFeriesDuJour(Integer jour, const TypeDomaineHebdomadaire& semaines, Byte jours, TDateTime date);
// The working days of the set's weeks (counted from `premier`) that are
// holidays, up to `dernier`; at most weeks x working days.
Integer NombreJoursOuvresFeries(const TypeDomaineHebdomadaire& semaines, TDateTime premier, TDateTime dernier);
