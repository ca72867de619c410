/*
 * Keeps the public holidays as periods of whole days, each record holding a start and an end, and
 * answers date questions from them. A day is added or removed by searching the end-ordered index
 * for the first period ending at or after it, then growing, shrinking, splitting, creating or
 * deleting a record. Additions finish with a pass that joins touching periods. These functions
 * share one record buffer and one current position, so a search changes what the next field access
 * sees. Lookups that must not disturb a caller hold a position guard. Holiday changes received
 * through the network callbacks put the resources on their update list.
 */
#include "data/resources/SupJoursFeries.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "data/resources/PileTraitements.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStoreGenerations.h"
#include "framework/Calendrier.h"
#include "netlib/NetBase.h"
#include "platform/ByteOrder.h"

TUniteTable<TFicheJourFerie> UniteJoursFeries("SupJourFerie", NT_JRF);

namespace {

// The order matters: DeclarerTableJoursFeries takes entry 0 for the one-date layout (8 bytes) and
// the other for the start and end layout (16 bytes).
const TDispositionStockee Dispositions[] = {
    {{2, 0, 14, 0}, 3, 8},
    {{0, 0, 0, 0}, 0, 16},
};

// Drops the time of day, so 45000.75 gives 45000. Periods hold whole days only, which is what
// makes the exact comparisons with x + 1 and x - 1 valid.
double Jour(TDateTime d) { return std::floor(d); }

// The buffer of the current record, null when there is no table. Any move replaces its fields, so
// values needed after a move are copied first.
TFicheJourFerie* F() { return JoursFeries(); }

// Every resource (a room of a room group with its group) joins the
// pending-update list after a change of the holidays.
void MettreAJourRessources() {
  // The resource layer supplies these functions. Without the first of them, or without a resource
  // table, there is nothing to refresh.
  const TReferencesRessource& refs = ReferencesRessource;
  if (!refs.AjouterRessourceMAJ || !Ressources()) return;
  PourChaqueRessource([&refs] {
    const Cardinal n = XiNumeroCourant(Ressources());
    refs.AjouterRessourceMAJ(n);
    if (Ressources()->Genre == GenreSalle && refs.GroupeDeSalle) {
      if (const Cardinal groupe = refs.GroupeDeSalle(n)) refs.AjouterRessourceMAJ(groupe);
    }
    return false;
  });
}

// Makes current the first period whose end is at or after `jour`.
bool PremiereFinDepuis(double jour) {
  // The buffer doubles as the search key: it is cleared, given the wanted end, then searched.
  // XiStatut must be read straight after the search. The period found may start after `jour`, so
  // callers still compare its start.
  UniteJoursFeries.ViderTampon();
  F()->Fin = jour;
  XiChercher(F(), IndexJoursFeries::Fin);
  return XiStatut > 0;
}

bool Creer(double debut, double fin) {
  UniteJoursFeries.ViderTampon();
  F()->Debut = debut;
  F()->Fin = fin;
  return UniteJoursFeries.Ajouter();
}

// Joins periods that touch exactly (end + 1 = next start), walking in end
// order and starting again after each join.
void Fusionner() {
  // Each join removes one record and breaks the walk, so the order is read again from the start.
  // With 10-12, 13-13 and 14-20, the first pass leaves 10-13 and 14-20, the second 10-20, and a
  // third finds nothing to join.
  bool recommencer = true;
  while (recommencer) {
    recommencer = false;
    // The loop has no step of its own because XiSuivant in the body already moves on. Running out
    // of records leaves `recommencer` false and ends both loops.
    for (bool lu = XiPremier(F(), IndexJoursFeries::Fin); lu;) {
      const Cardinal courant = XiNumeroCourant(F());
      const double fin = F()->Fin;
      if (!XiSuivant(F(), IndexJoursFeries::Fin)) break;
      const Cardinal suivant = XiNumeroCourant(F());
      // Only an exact touch joins: 10-12 and 13-15 do, while 10-12 and 12-15 overlap and stay as
      // they are.
      if (F()->Debut == fin + 1) {
        const double finSuivante = F()->Fin;
        // The next period is current here, so its end is saved before the earlier one is read
        // back. The earlier record takes that end, and the next one is then read again to be
        // deleted.
        XiLire(F(), courant);
        F()->Fin = finSuivante;
        UniteJoursFeries.Modifier();
        XiLire(F(), suivant);
        UniteJoursFeries.Supprimer();
        recommencer = true;
        break;
      }
      lu = true;
    }
  }
}

}  // namespace

std::span<const TDispositionStockee> DispositionsJourFerie() { return Dispositions; }

void LibererTableJoursFeries() { UniteJoursFeries.LibererTable(); }

void CreerTableJoursFeries() {
  UniteJoursFeries.CreerTable({
      {IndexJoursFeries::Adresse, IndexAvecDoublons, {Cle(&TFicheJourFerie::Adresse)}},
      {IndexJoursFeries::Debut, IndexAvecDoublons, {Cle(&TFicheJourFerie::Debut)}},
      {IndexJoursFeries::Fin, IndexAvecDoublons, {Cle(&TFicheJourFerie::Fin)}},
  });
}

// The single stored date becomes both start and end. The address is not in the stored bytes: it
// comes from `numero`.
bool LireJourFerieAvant2014(const Byte* s, TFicheJourFerie& f, Integer numero) {
  f = TFicheJourFerie{};
  f.Adresse = numero;
  f.Debut = f.Fin = Jour(GetLEDouble(s));
  return true;
}

bool LireJourFerie(const Byte* s, TFicheJourFerie& f, Integer numero) {
  f = TFicheJourFerie{};
  f.Adresse = numero;
  f.Debut = Jour(GetLEDouble(s));
  f.Fin = Jour(GetLEDouble(s + 8));
  // A stored end before its start would never be found by the lookups.
  if (f.Fin < f.Debut) std::swap(f.Debut, f.Fin);
  return true;
}

void EcrireJourFerie(const TFicheJourFerie& f, Byte* s) {
  PutLEDouble(s, f.Debut);
  PutLEDouble(s + 8, f.Fin);
}

void DeclarerTableJoursFeries() {
  // The layout follows the version of the open base, and the reading function must match it: the
  // two-date reader would take 16 bytes from an 8-byte record.
  const std::size_t rang = ChoisirDisposition(Dispositions, VersionBaseOuverte);
  TProceduresNetXi p = UniteJoursFeries.Conversions(rang == 0 ? LireJourFerieAvant2014 : LireJourFerie, EcrireJourFerie);
  p.AllerAAdresse = AllerJourFerieAAdresse;
  p.ApresApplication = [](const Byte*, void*, TypeGenreModif) { MettreAJourRessources(); };
  p.ApresSignalement = [](TypeGenreModif, Integer) { MettreAJourRessources(); };
  UniteJoursFeries.Declarer(Dispositions, rang, ".JRF", p);
}

void CreerJoursFeriesParDefaut() { TEmpilementTraitement traitement(CM_CREER_JOURS_FERIES_PAR_DEFAUT); }

void SauverPointeurJourFerie() { UniteJoursFeries.SauverPointeur(); }
void RestaurerPointeurJourFerie() { UniteJoursFeries.RestaurerPointeur(); }
bool AllerJourFerieAAdresse(Integer adresse) {
  return UniteJoursFeries.AllerAAdresse(adresse, IndexJoursFeries::Adresse);
}

void ReparerJoursFeries() {
  if (F()) Fusionner();
}

// With a single period 10-12, day 9 makes it 9-12, day 13 makes it 10-13, day 5 creates 5-5, and
// day 11 changes nothing and answers false.
bool AjouterUnJourFerie(TDateTime date) {
  if (!F()) return false;
  TEmpilementTraitement traitement(CM_AJOUTER_UN_JOUR_FERIE);
  const double x = Jour(date);
  bool ajoute = false;
  if (PremiereFinDepuis(x)) {
    if (F()->Debut == x + 1) {
      F()->Debut = x;
      ajoute = UniteJoursFeries.Modifier();
    } else if (F()->Debut > x + 1) {
      ajoute = Creer(x, x);
    }  // else x already lies in the period
  } else if (!XiDernier(F(), IndexJoursFeries::Fin) || F()->Fin < x - 1) {
    // No period ends at or after x, and either there is none at all or the last one stops short of
    // x - 1, so the day stands alone.
    ajoute = Creer(x, x);
  } else if (F()->Fin == x - 1) {
    // XiDernier has made the period with the latest end current, so this is the one that grows by
    // a day.
    F()->Fin = x;
    ajoute = UniteJoursFeries.Modifier();
  }
  // A new day may close a gap. With 10-12 and 14-15, day 13 first gives 13-15, and only this pass
  // turns the two into 10-15.
  if (ajoute) Fusionner();
  return ajoute;
}

bool AjouterJoursFeries(TDateTime premier, TDateTime dernier) {
  TEmpilementTraitement traitement(CM_AJOUTER_JOURS_FERIES);
  bool r = true;
  // `r` keeps only the last day's answer: adding 10 to 12 when 12 is already a holiday answers
  // false although 10 and 11 may have been added.
  for (double j = Jour(premier); j <= Jour(dernier); ++j) r = AjouterUnJourFerie(j);
  return r;
}

bool SupprimerJourFerie() {
  // Acts on the record the caller has made current; number 0 means there is none.
  if (!F() || XiNumeroCourant(F()) == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_JOUR_FERIE);
  return UniteJoursFeries.Supprimer();
}

bool SupprimerUnJourFerie(TDateTime date) {
  if (!F()) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_UN_JOUR_FERIE);
  const double x = Jour(date);
  // If the first period ending at or after x starts later than x, the day falls in a gap and was
  // no holiday.
  if (!PremiereFinDepuis(x) || x < F()->Debut) return false;
  // Both bounds are copied because Creer clears the shared buffer before the second half is
  // written.
  const double debut = F()->Debut, fin = F()->Fin;
  // Removing 15 from 10-20 shortens the record to 10-14, then creates 16-20. At an edge only one
  // bound moves, and a one-day period is deleted.
  if (debut < x && x < fin) {
    F()->Fin = x - 1;
    UniteJoursFeries.Modifier();
    Creer(x + 1, fin);
  } else if (x == fin && x != debut) {
    F()->Fin = fin - 1;
    UniteJoursFeries.Modifier();
  } else if (x == debut && x != fin) {
    F()->Debut = debut + 1;
    UniteJoursFeries.Modifier();
  } else {
    UniteJoursFeries.Supprimer();
  }
  return true;
}

bool SupprimerJoursFeries(TDateTime premier, TDateTime dernier) {
  TEmpilementTraitement traitement(CM_SUPPRIMER_JOURS_FERIES);
  bool r = true;
  for (double j = Jour(premier); j <= Jour(dernier); ++j) r = SupprimerUnJourFerie(j);
  return r;
}

bool SupprimerJoursFeriesHorsDates(TDateTime premier, TDateTime dernier) {
  if (!F()) return true;
  TEmpilementTraitement traitement(CM_SUPPRIMER_JOURS_FERIES_HORS_DATES);
  const double f = Jour(premier), l = Jour(dernier);
  // A deletion or a changed start disturbs the order being walked, so each change restarts it.
  // Keeping 10 to 20, a period 8-25 becomes 10-25 on one pass and 10-20 on the next; the walk ends
  // once a full pass changes nothing.
  bool recommencer = true;
  while (recommencer) {
    recommencer = false;
    for (bool lu = XiPremier(F(), IndexJoursFeries::Debut); lu && !recommencer;
         lu = XiSuivant(F(), IndexJoursFeries::Debut)) {
      if (F()->Fin < f || F()->Debut > l) {
        UniteJoursFeries.Supprimer();
        recommencer = true;
      } else if (F()->Debut < f) {
        F()->Debut = f;
        UniteJoursFeries.Modifier();
        recommencer = true;
      } else if (F()->Fin > l) {
        F()->Fin = l;
        UniteJoursFeries.Modifier();
        recommencer = true;
      }
    }
  }
  return true;
}

bool PourChaqueJourFerie(const std::function<bool()>& routine) { return UniteJoursFeries.PourChaque(routine); }

void PourChaqueJourFerieDeLaGrille(const TypeDomaineHebdomadaire& semaines, Integer jours,
                                   const std::function<void(Integer semaine, Integer rang)>& routine) {
  if (!JoursFeries() || !ParametresBase()) return;
  const TParametresBase& pb = *ParametresBase();
  const Integer premiere = Integer(pb.PremiereDate());
  PourChaqueJourFerie([&] {
    for (Integer jour = Integer(JoursFeries()->Debut); jour <= Integer(JoursFeries()->Fin); ++jour) {
      // This test must precede the division, which truncates towards zero: a day 3 before the
      // first date would give -3 / 7 + 1 = 1 and pass for week 1.
      if (jour < premiere) continue;
      // Weeks count from 1: the first date plus 6 is still week 1, plus 7 is week 2.
      const Integer semaine = (jour - premiere) / 7 + 1;
      if (semaine > 52 || !semaines.Contient(semaine)) continue;
      const Integer jourSemaine = JourDeDate(jour);
      if (!pb.EstJourOuvre(jourSemaine)) continue;
      const Integer rang = pb.RangJourOuvre(jourSemaine, pb.PremierJourOuvre());
      if (rang < jours) routine(semaine, rang);
    }
    return false;
  });
}

bool PourChaqueJourFerieExport(const std::function<bool(TDateTime, TDateTime)>& routine) {
  return UniteJoursFeries.PourChaque([&routine] { return routine(F()->Debut, F()->Fin); });
}

bool EstJourFerie(TDateTime date) {
  if (!F() || XiNombreFiches(F()) == 0) return false;
  const double x = Jour(date);
  // Set before the search moves the current record, so that callers walking the periods keep their
  // place.
  TGardePosition garde(UniteJoursFeries);
  // Periods in end order from the first ending at or after x; periods of
  // old files may overlap, so a later one may still hold x.
  for (bool lu = PremiereFinDepuis(x); lu; lu = XiSuivant(F(), IndexJoursFeries::Fin)) {
    if (F()->Debut <= x) return true;
  }
  return false;
}

bool SemaineEntierementFeriee(Integer semaine) {
  // Week 1 starts on the base's first date itself, hence the - 7; week 3 starts 14 days after it.
  const double debut = Jour(PremiereDateBase()) + 7.0 * semaine - 7;
  for (Integer i = 0; i < 7; ++i) {
    if (!EstJourFerie(debut + i)) return false;
  }
  return true;
}

TypeDomaineHebdomadaire SemainesEntierementFeriees(const TypeDomaineHebdomadaire& semaines) {
  TypeDomaineHebdomadaire r;
  for (Integer n = kPremiereSemaine; n <= kDerniereSemaine; ++n) {
    if (semaines.Contient(n) && SemaineEntierementFeriee(n)) r.Inclure(n);
  }
  return r;
}

bool JourFerieDansDomaine(Integer decalage, const TypeDomaineHebdomadaire& semaines) {
  const double premier = Jour(PremiereDateBase());
  for (Integer n = kPremiereSemaine; n <= kDerniereSemaine; ++n) {
    // `decalage` counts days from the first date: offset 3 in week 2 tests the first date plus 10.
    if (semaines.Contient(n) && EstJourFerie(premier + decalage + 7.0 * n - 7)) return true;
  }
  return false;
}

TypeDomaineHebdomadaire DomaineJoursFeries(Integer jour, const TypeDomaineHebdomadaire& semaines,
                                           TDateTime debut) {
  if (!F() || XiNombreFiches(F()) == 0) return {};
  // The holiday weeks of a day, every week of the year, kept while the
  // holidays are as they were: the totals ask them for each course of each
  // resource.
  struct TFeriesDuJour {
    void* Table = nullptr;
    std::uint64_t Generation = 0;
    TDateTime Debut = 0;
    Integer Jour = 0;
    TypeDomaineHebdomadaire Semaines;
  };
  thread_local TFeriesDuJour gardes[8];
  // One slot per day number, for each thread. Numbers outside 0 to 7 share slot 0, which is
  // harmless because the day is also compared below.
  TFeriesDuJour& g = gardes[jour >= 0 && jour < 8 ? jour : 0];
  const std::uint64_t generation = XiGeneration(F());
  if (g.Table != F() || g.Generation != generation || g.Debut != debut || g.Jour != jour) {
    // Refills the slot for all weeks, starting from an empty set. The caller's weeks are left out
    // of the key and applied only in the final intersection, so calls with different sets share
    // one result.
    g = {F(), generation, debut, jour, {}};
    for (Integer n = kPremiereSemaine; n <= kDerniereSemaine; ++n)
      if (EstJourFerie(DateDuJourDeSemaineNumero(jour, n, debut))) g.Semaines.Inclure(n);
  }
  return g.Semaines * semaines;
}

Integer NombreJoursFeriesDuJour(Integer jour, const TypeDomaineHebdomadaire& semaines, Byte jours, TDateTime date) {
  if (jour < 1 || jour > 7 || !((jours >> jour) & 1)) return 0;
  // The week of `date` is week 1, so the base may fall before `date`: for a Wednesday and day 1 it
  // is two days earlier.
  const double base = DateDuJourDansSemaine(jour, date);
  Integer n = 0;
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s) {
    if (semaines.Contient(s) && EstJourFerie(base + 7.0 * (s - 1))) ++n;
  }
  return n;
}

Integer NombreJoursOuvresFeries(const TypeDomaineHebdomadaire& semaines, TDateTime premier, TDateTime dernier) {
  if (!F() || XiNombreFiches(F()) == 0) return 0;
  const Integer premiere = TMethodesDomaine::PremiereSemaine(semaines);
  if (premiere == 0) return 0;
  const double f = Jour(premier), l = Jour(dernier);
  // The first day of the earliest week in the set; with week 3 it is 14 days after `premier`.
  // Earlier days cannot count.
  const double borne = f + 7.0 * premiere - 7;
  const TJoursOuvres& ouvres = JoursOuvresBase();
  Integer compte = 0;
  TGardePosition garde(UniteJoursFeries);
  // Periods in start order up to the last date; a period that began before
  // the first week of the set still counts for its days inside it.
  for (bool lu = XiPremier(F(), IndexJoursFeries::Debut); lu && F()->Debut <= l;
       lu = XiSuivant(F(), IndexJoursFeries::Debut)) {
    if (F()->Fin < borne) continue;
    for (double j = std::max(F()->Debut, borne); j <= F()->Fin && j <= l; ++j) {
      const Integer semaine = TMethodesCalendrier::SemaineDeLaDate(false, j, f);
      if (semaines.Contient(semaine) && semaine >= kPremiereSemaine && ouvres.EstDateOuvree(j)) ++compte;
    }
  }
  // Overlapping periods would count a shared day twice, so the total is capped: two weeks of six
  // working days give at most 12.
  return std::min(compte, TMethodesDomaine::NombreSemaines(semaines) * ouvres.NombreJoursOuvres());
}
