#include "viewmodel/ModesApport.h"

#include "framework/Temps.h"

std::string CleLibelleApport(Byte mode, bool gestionCFA, bool apportAnnuel) {
  switch (mode) {
    case ModeApportAnnuel:
      if (gestionCFA) return "EcrApporApportTotal";
      return apportAnnuel ? "SupConstApport_annuel2" : "SupConstApport_hebdo.3";
    case ModeApportHebdomadaire: return "EcrApporApportHSem";
    case ModeApportT1: return "EcrApporApportT1";
    case ModeApportT3: return "EcrApporApportT3";
    case ModeApportMoisTravail: return "EcrApporNBMoisTravail";
    case ModeApportT1MaxSemaine: return "EcrApporT1MaxParSemaine";
    case ModeApportT1MaxCycle: return "EcrApporT1MaxParCycle";
    case ModeApportMensuel: return "EcrApporApportMensuel";
    case ModeApportDureeModule: return "EcrApporApportDureeModule";
    default: return {};
  }
}

bool LibelleApportAvecDeuxPoints(Byte mode, bool gestionCFA) {
  if (mode == ModeApportAnnuel) return !gestionCFA;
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
    case ModeApportMoisTravail: return defauts.MoisTravailBase;
    default: return 0;
  }
}

bool NombreMoisTravailAccepte(Integer mois) { return mois >= 1 && mois <= 12; }

Integer ApportAnnuelDepuisHebdomadaire(Integer minutesParSemaine, Integer semaines) {
  // Converted once over the whole product so that the weeks do not repeat
  // a rounding; a product beyond the Integer range saturates.
  const Int64 total = static_cast<Int64>(minutesParSemaine) * semaines;
  const Int64 borne = 2147483647;
  const Int64 minutes = total > borne ? borne : (total < -borne ? -borne : total);
  return TCustomTime::MinutesEnCentiemes(static_cast<Integer>(minutes));
}
