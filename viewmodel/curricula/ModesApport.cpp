/*
 * Maps each dialog mode to its label key, entry kind and starting amount, then writes the
 * validated amount to the selected teachers. The dialog side works in minutes while the default
 * amounts are kept in hundredths of an hour, so values are converted on the way in; the months of
 * work stay a plain count. Writing splits on the apprentice-centre flag: one call for the whole
 * selection without it, one write per teacher with it.
 */
#include "viewmodel/curricula/ModesApport.h"

#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"

// The dialog's modes 0 to 7 are the data's kinds of a teacher's amounts.
static_assert(ModeApportAnnuel == ApportProfesseurAnnuel && ModeApportHebdomadaire == ApportProfesseurHebdomadaire &&
              ModeApportT1 == ApportProfesseurT1 && ModeApportT3 == ApportProfesseurT3 &&
              ModeApportMoisTravail == ApportProfesseurMoisTravail &&
              ModeApportT1MaxSemaine == ApportProfesseurT1MaxSemaine &&
              ModeApportT1MaxCycle == ApportProfesseurT1MaxCycle && ModeApportMensuel == ApportProfesseurMensuel);

// Only mode 0 looks at the two flags, and gestionCFA wins over apportAnnuel. An unknown mode gives
// an empty key.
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

// The upper bound makes a mode past the last one, such as 9, answer false, in line with its empty
// label key.
bool LibelleApportAvecDeuxPoints(Byte mode, bool gestionCFA) {
  if (mode == ModeApportAnnuel) return !gestionCFA;
  return mode != ModeApportMoisTravail && mode != ModeApportDureeModule && mode <= DernierModeApport;
}

SaisieApport SaisieDuModeApport(Byte mode) {
  return mode == ModeApportMoisTravail ? SaisieApport::NombreMois : SaisieApport::Duree;
}

// 150 hundredths of an hour come out as 90 minutes. Mode 4 is returned unconverted because it
// counts months, and modes 5 to 8 start from 0.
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
  return ApportAnnuelDepuisMinutesHebdomadaires(minutesParSemaine, semaines);
}

bool AffecterApportProfesseurs(Byte mode, Integer valeur, const TypeTableIndices& relations, bool gestionCFA) {
  if (!Ressources()) return false;
  if (!gestionCFA) {
    // The data empty the set they are given: a copy of their own.
    TEnsembleNumeros copie(NumerosDe(relations));
    // The mode plays no part on this path: the value is taken as minutes and stored in hundredths,
    // 90 becoming 150. An empty selection answers false before the data are called.
    return relations.NombreElements > 0 && ModifierApportAnnuelTableau(copie, TCustomTime::MinutesEnCentiemes(valeur));
  }
  // The loop below moves the current resource from teacher to teacher; the guard puts the caller's
  // record back on return.
  TGardePosition garde(UniteRessources);
  bool ecrit = false;
  // A teacher that cannot be reached or a refused write does not stop the loop, and one success is
  // enough to answer true. The value goes down as entered, in minutes or months.
  for (Cardinal i = 0; i < relations.NombreElements; ++i)
    if (AllerRessourceDeRelation(relations.Elements[i]) && ModifierApportProfesseur(mode, valeur)) ecrit = true;
  return ecrit;
}
