// Apprentice-centre hour counters of a teacher. In an apprentice-training
// centre a teacher's yearly service splits into T1, T2, T3, A1 and A2
// hours: courses count in a category through the sub-family of their
// subject in the family "CFA" (SupCumulFamille.h); T2 hours are programmed
// (sub-family "T2") and earned by the T1 courses (the family without
// sub-family); T3 has a minimum. CalculerCompteursCFA computes, for the
// current teacher, the weekly and monthly amounts, the conventional T2 that
// the weekly availability leaves, the weekly overtime, the checks of the T1
// maxima, the prorated quotas and the totals; every getter, sum and text
// reads what the last computation left and recomputes nothing.
//
// Units: the teacher's fields, the status's and the base parameters are in
// hundredths of an hour; every counter and total is in minutes, except the
// four prorated values marked as hundredths below.
#pragma once

#include <string>

#include "containers/ArrayOfValeurHebdomadaire.h"
#include "containers/ArrayOfValeurMensuelle.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// The module state: one teacher at a time; weeks 1 to 52, months 1 to 13.
struct TCompteursCFA {
  TFixedArrayOfValeurHebdomadaire T1Semaine, T1PondT2Semaine, T2ProgrammeSemaine, T2RealiseSemaine, T3Semaine,
      A1Semaine, A2Semaine, T2ConvSemaine, T2MaxSemaine, EcartT2Semaine, DisponibleSemaine, TotalSemaine,
      TotalA2Semaine, HeuresSupSemaine, T1CycleSemaine;
  TypeDomaineHebdomadaire SemainesDepassementT1, SemainesDepassementCycleT1;
  TFixedArrayOfValeurMensuelle T1Mois, T1PondT2Mois, T2ProgrammeMois, T2RealiseMois, T3Mois, A1Mois, A2Mois,
      T3RetenuMois, TotalMois, HeuresSupMois, HeuresComplementairesMois;
  TypeDomaineHebdomadaire PeriodeCFA;
  Integer TotalT1 = 0, TotalT2Programme = 0, TotalT2Realise = 0, TotalT2Conv = 0, TotalT3 = 0, TotalA1 = 0,
          TotalA2 = 0;
  // Hundredths.
  Integer QuotaT1Proratise = 0, QuotaT2Proratise = 0, QuotaT3Proratise = 0, HeuresAnnuellesHorsA = 0;
  Integer T3Minimum = 0, T3Retenu = 0, EcartT3 = 0, TotalFait = 0, TotalRetenu = 0, ResteT1 = 0, ResteT3 = 0,
          TotalHeuresSup = 0, TotalHeuresComplementaires = 0;
};

// Creates the state cleared (arrays, totals, the two week sets); frees it.
// The getters create it when it does not exist.
void InitialiserCompteursCFA();
void LibererCompteursCFA();
const TCompteursCFA& CompteursCFA();

// Today, from which the current week of the period is counted. Default:
// the system date.
extern THook<TDateTime()> AujourdhuiCompteursCFA;

// The weeks counted as realised by the user's choice (0 up to the week
// before today's, 1 up to today's, 2 up to the last week of the working
// domain): today's week counted from the base's first date; none before
// week 1, the whole year after week 52.
TypeDomaineHebdomadaire SemainesRealiseesCFA(Byte mode);

// Computes everything for the current resource when the apprentice-centre
// features are on and it is a teacher (otherwise the state stays as it
// was). With `rafraichir` the family values are read again first; without
// it the two week sets and the weekly overtime keep what they had.
void CalculerCompteursCFA(bool rafraichir);

// The current teacher's fields (hundredths; the months a count).
Integer HeuresAnnuellesCFA(bool proratise);  // prorated: the annual hours less A1 and A2
Integer NombreMoisCFA();
Integer QuotiteMensuelleCFA();
bool T3ReelCFA();
Integer QuotaT1CFA(bool proratise);
Integer QuotaT2CFA(bool proratise);
Integer QuotaT3CFA(bool proratise);
Integer MaxT1SemaineCFA();
Integer MaxT1CycleCFA();

// Totals of the last computation (minutes).
Integer LireTotalT1();
Integer LireTotalT2Realise();
Integer LireT3Minimum();
Integer LireTotalT3();
Integer LireT3Retenu();
Integer LireTotalA1();
Integer LireTotalFait();
Integer LireResteT1();
Integer LireResteT3();
Integer LireTotalHeuresSup();
Integer LireTotalHeuresComplementaires();

// Sums over a week set, and over the period.
Integer SommeHeuresSupSemaines(const TypeDomaineHebdomadaire& semaines);
Integer SommeA2Semaines(const TypeDomaineHebdomadaire& semaines);
Integer SommeT1Semaines(const TypeDomaineHebdomadaire& semaines);
Integer SommeT2ConvSemaines(const TypeDomaineHebdomadaire& semaines);
Integer SommeT2RealiseSemaines(const TypeDomaineHebdomadaire& semaines);
Integer SommeT3Semaines(const TypeDomaineHebdomadaire& semaines);
Integer SommeA1Semaines(const TypeDomaineHebdomadaire& semaines);
Integer SommeTotalSemaines(const TypeDomaineHebdomadaire& semaines);
Integer SommeA2Periode();
Integer SommeEcartT2Periode();
Integer SommeDisponiblePeriode();

// Counters by type (0: what was done outside the period; 1: the quota less
// what was done in the period; 2: the quota less both), in minutes, from
// the teacher's own quotas. A1 and A2 have no quota: types 1 and 2 give 0.
Integer CompteurT1(Integer type);
Integer CompteurT2Realise(Integer type);
Integer CompteurT3(Integer type);
Integer CompteurA1(Integer type);
Integer CompteurA2(Integer type);
Integer CompteurTotalCFA(Integer type);

// Texts. An hours text is the hundredths as hours and minutes, a minutes
// text the minutes as hours and minutes ("1h30").
std::string TexteHeuresAnnuelles(bool proratise);
std::string TexteNombreMoisDeTravail();
std::string TexteQuotiteMensuelle();  // empty when not positive
std::string LibelleColonneT3();
std::string TexteRatioT2T1Statut();  // the teacher's status's ratio x 100, two decimals
std::string TexteQuotaT1(bool proratise);
std::string TexteQuotaT2(bool proratise);
std::string TexteQuotaT3(bool proratise);
std::string TexteMaxT1Semaine();  // empty when not positive
std::string TexteMaxT1Cycle();
// Sums over a week set, empty when not positive: with `decimal` the hours
// in hundredths with the decimal separator, else a minutes text written
// with `separateur` between the hours and the minutes.
std::string TexteT1Semaines(const TypeDomaineHebdomadaire& semaines, bool decimal, char separateur);
std::string TexteT2RealiseSemaines(const TypeDomaineHebdomadaire& semaines, bool decimal, char separateur);
std::string TexteT2ConvSemaines(const TypeDomaineHebdomadaire& semaines, bool decimal, char separateur);
std::string TexteT3Semaines(const TypeDomaineHebdomadaire& semaines, bool decimal, char separateur);
// Sums over a week set as minutes texts, empty below 1 minute.
std::string TexteT2ProgrammeSemaines(const TypeDomaineHebdomadaire& semaines);
std::string TexteA1Semaines(const TypeDomaineHebdomadaire& semaines);
std::string TexteHeuresSupSemaines(const TypeDomaineHebdomadaire& semaines);
std::string TexteA2Semaines(const TypeDomaineHebdomadaire& semaines);
// Totals as minutes texts, empty when not positive.
std::string TexteTotalT1();
std::string TexteTotalT2Realise();
std::string TexteT3Retenu();
std::string TexteTotalA1();
std::string TexteTotalHeuresSup();
std::string TexteTotalHeuresComplementaires();
// What is left of the prorated quotas (a minus sign when negative).
std::string TexteResteT1();
std::string TexteResteT3();
// Sums over the period, empty when not positive.
std::string TexteT1Periode();
std::string TexteT2ConvPeriode();
std::string TexteT3Periode();
std::string TexteA1Periode();
std::string TexteTotalPeriode();
std::string TexteA2Periode();
// The gap of T2 over the period; a negative gap as "- " and its absolute value.
std::string TexteEcartT2Periode();
// The counters of the user's counter type.
std::string TexteCompteurT1();
std::string TexteCompteurT2Realise();
std::string TexteCompteurT3();
std::string TexteCompteurA1();
std::string TexteCompteurA2();
