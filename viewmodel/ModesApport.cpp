/*
 * Answers, for a contribution mode, which label key to show, whether a colon follows it, what kind
 * of value is entered and which value it starts from. The functions share no state, and each makes
 * its own choice by mode, so a new mode must be considered in each of them. A mode without a case
 * gets an empty key and an initial value of 0.
 */
#include "viewmodel/ModesApport.h"

#include "framework/Temps.h"
#include "framework/Traduction.h"

std::string CleLibelleApport(Byte mode, bool gestionCFA, bool apportAnnuel) {
  switch (mode) {
    case ModeApportAnnuel:
      if (gestionCFA) return Q_CLE_TRADUCTION("EcrApporApportTotal");
      return apportAnnuel ? "SupConstApport_annuel2" : "SupConstApport_hebdo.3";
    case ModeApportHebdomadaire: return Q_CLE_TRADUCTION("EcrApporApportHSem");
    case ModeApportT1: return Q_CLE_TRADUCTION("EcrApporApportT1");
    case ModeApportT3: return Q_CLE_TRADUCTION("EcrApporApportT3");
    case ModeApportMoisTravail: return Q_CLE_TRADUCTION("EcrApporNBMoisTravail");
    case ModeApportT1MaxSemaine: return Q_CLE_TRADUCTION("EcrApporT1MaxParSemaine");
    case ModeApportT1MaxCycle: return Q_CLE_TRADUCTION("EcrApporT1MaxParCycle");
    case ModeApportMensuel: return Q_CLE_TRADUCTION("EcrApporApportMensuel");
    case ModeApportDureeModule: return Q_CLE_TRADUCTION("EcrApporApportDureeModule");
    default: return {};
  }
}

bool LibelleApportAvecDeuxPoints(Byte mode, bool gestionCFA) {
  if (mode == ModeApportAnnuel) return !gestionCFA;
  // A value above DernierModeApport gets no colon, in step with its empty label.
  return mode != ModeApportMoisTravail && mode != ModeApportDureeModule && mode <= DernierModeApport;
}

SaisieApport SaisieDuModeApport(Byte mode) {
  return mode == ModeApportMoisTravail ? SaisieApport::NombreMois : SaisieApport::Duree;
}

Integer ValeurInitialeApport(Byte mode, bool gestionCFA, const TDefautsApport& defauts) {
  switch (mode) {
    case ModeApportAnnuel:
      return TCustomTime::CentiemesEnMinutes(gestionCFA ? defauts.ApportStatut : defauts.ApportBase);
    case ModeApportHebdomadaire: return TCustomTime::CentiemesEnMinutes(defauts.QuotiteHebdoStatut);
    case ModeApportT1: return TCustomTime::CentiemesEnMinutes(defauts.T1Statut);
    case ModeApportT3: return TCustomTime::CentiemesEnMinutes(defauts.T3Statut);
    // A count of months, not a duration, so it is returned without the conversion to minutes.
    case ModeApportMoisTravail: return defauts.MoisTravailBase;
    default: return 0;
  }
}

bool NombreMoisTravailAccepte(Integer mois) { return mois >= 1 && mois <= 12; }

Integer ApportAnnuelDepuisHebdomadaire(Integer minutesParSemaine, Integer semaines) {
  // Converted once over the whole product so that the weeks do not repeat
  // a rounding; a product beyond the Integer range saturates.
  const Int64 total = static_cast<Int64>(minutesParSemaine) * semaines;
  // 2100 minutes over 36 weeks gives 75600, converted once. 100000 x 30000 makes 3000000000, which
  // is cut to 2147483647 before the cast; the limit applies to the minutes, not to the converted
  // result.
  const Int64 borne = 2147483647;
  const Int64 minutes = total > borne ? borne : (total < -borne ? -borne : total);
  return TCustomTime::MinutesEnCentiemes(static_cast<Integer>(minutes));
}
