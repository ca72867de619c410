// The establishment settings and their setters.
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"

// The Modifier functions change this record under a stacked command code and signal the change;
// the Initialiser functions write it directly, with neither.
TParametresEtablissement ParametresEtablissement;
const char* const NomEtablissementParDefaut = "ETABLISSEMENT";

void InitialiserParametresApport() {
  TParametresEtablissement& p = ParametresEtablissement;
  p.ApportProfesseurAnnuel = true;
  p.ApportProfesseurParDefaut = 0;
  p.NombreMoisProfesseurParDefaut = 12;
  p.T3MinHSProfesseur = 18450;
  p.CycleT1Professeur = 3;
  p.SeuilHSSProfesseur = 3500;
  p.MaxHSSProfesseur = 300;
  p.SeuilHSAProfesseur = 143500;
  p.MaxHSAProfesseur = 13000;
}

// The half-day place is computed from the day's grid at the time of the call, so the number of
// places and the hour labels must be set up first.
void InitialiserParametresEspacement() {
  TParametresEtablissement& p = ParametresEtablissement;
  p.PlaceDemiJournee = PlaceDemiJourneeParDefaut();
  p.EspacementMinimumClasse = 0;
  p.EspacementMinimumProfesseur = 0;
  p.RegroupementAutourDP = false;
}

// The whole record is reset first; after the two calls, the reset would wipe the values they set.
void InitialiserParametresEtablissement() {
  ParametresEtablissement = TParametresEtablissement{};
  ParametresEtablissement.NomEtablissement = NomEtablissementParDefaut;
  InitialiserParametresApport();
  InitialiserParametresEspacement();
}

// Takes the first place whose hour label starts with 12, otherwise the middle of the day. Labels
// 10h00, 11h00, 12h00, 13h00 give 2; without the label hook, 9 places give 4 and 0 places give 0.
Integer PlaceDemiJourneeParDefaut() {
  const Integer places = PlacesParJour();
  if (ServicesParametres.LibelleHeurePlace) {
    for (Integer p = 0; p < places; ++p) {
      const std::string libelle = ServicesParametres.LibelleHeurePlace(p);
      if (libelle.size() >= 2 && libelle[0] == '1' && libelle[1] == '2') return p;
    }
  }
  return places / 2;
}

namespace {

// False means the value was already there, not that something failed; nothing is then stacked or
// signalled. Otherwise the command code is stacked before the field changes and stays there during
// the signal, as traitement lives to the end of the function.
template <class T>
bool Changer(T& champ, const T& valeur, Cardinal code) {
  if (champ == valeur) return false;
  TEmpilementTraitement traitement(code);
  champ = valeur;
  SignalerModificationDonnees();
  return true;
}

void RecalculerEffectifs() {
  ServicesParametres.RecalculerEffectifsGroupes();
}

}  // namespace

// Cut before the comparison, so a longer name whose first 255 characters equal the present name
// counts as no change.
bool ModifierNomEtablissement(const std::string& valeur) {
  return Changer(ParametresEtablissement.NomEtablissement, valeur.substr(0, 255), CM_MODIFIER_NOMETABLISSEMENTSPR);
}

// Converts the default along with the unit: 18 a week becomes 936 a year, and 936 goes back to 18.
// Integer division drops the remainder, so 1000 a year becomes 19. The nested setter's answer is
// ignored: a default of 0 does not change, yet the flag has and the answer is true.
bool ModifierApportProfesseurAnnuel(bool valeur) {
  TParametresEtablissement& p = ParametresEtablissement;
  if (p.ApportProfesseurAnnuel == valeur) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_APPORTPROFESSEURANNUEL);
  p.ApportProfesseurAnnuel = valeur;
  SignalerModificationDonnees();
  // The default contribution follows: 52 weeks to a year.
  ModifierApportProfesseurParDefaut(valeur ? p.ApportProfesseurParDefaut * 52 : p.ApportProfesseurParDefaut / 52);
  return true;
}

bool ModifierApportProfesseurParDefaut(Integer valeur) {
  return Changer(ParametresEtablissement.ApportProfesseurParDefaut, valeur, CM_MODIFIER_APPORTPROFESSEURPARDEFAUT);
}
bool ModifierT3MinHSProfesseur(Integer valeur) {
  return Changer(ParametresEtablissement.T3MinHSProfesseur, valeur, CM_MODIFIER_T3MINHSPROFESSEUR);
}
bool ModifierCycleT1Professeur(Integer valeur) {
  return Changer(ParametresEtablissement.CycleT1Professeur, valeur, CM_MODIFIER_CYCLET1PROFESSEUR);
}
bool ModifierSeuilHSSProfesseur(Integer valeur) {
  return Changer(ParametresEtablissement.SeuilHSSProfesseur, valeur, CM_MODIFIER_SEUILHSSPROFESSEUR);
}
bool ModifierMaxHSSProfesseur(Integer valeur) {
  return Changer(ParametresEtablissement.MaxHSSProfesseur, valeur, CM_MODIFIER_MAXHSSPROFESSEUR);
}
bool ModifierSeuilHSAProfesseur(Integer valeur) {
  return Changer(ParametresEtablissement.SeuilHSAProfesseur, valeur, CM_MODIFIER_SEUILHSAPROFESSEUR);
}
bool ModifierMaxHSAProfesseur(Integer valeur) {
  return Changer(ParametresEtablissement.MaxHSAProfesseur, valeur, CM_MODIFIER_MAXHSAPROFESSEUR);
}
bool ModifierPlaceDemiJournee(Integer valeur) {
  return Changer(ParametresEtablissement.PlaceDemiJournee, valeur, CM_MODIFIER_PLACEDEMIJOURNEE);
}
bool ModifierEspacementMinimumClasse(Integer valeur) {
  return Changer(ParametresEtablissement.EspacementMinimumClasse, valeur, CM_MODIFIER_ESPACEMENTMINIMUM_CLASSE);
}
bool ModifierEspacementMinimumProfesseur(Integer valeur) {
  return Changer(ParametresEtablissement.EspacementMinimumProfesseur, valeur,
                 CM_MODIFIER_ESPACEMENTMINIMUM_PROFESSEUR);
}
bool ModifierRegroupementAutourDP(bool valeur) {
  return Changer(ParametresEtablissement.RegroupementAutourDP, valeur, CM_MODIFIER_REGROUPEMENTAUTOURDP);
}
// Unlike the other setters, this one writes into the record given by ParametresBase, which must
// exist by then.
bool ModifierFichierRacineHtml(const std::string& valeur) {
  return Changer(ParametresBase()->RepertoireWeb.FichierRacine, valeur, CM_MODIFIER_FICHIERRACINEHTML);
}

// The field is set before the recount, so the recount runs under the new mode. Links between
// classes are removed only when the mode goes off, and switching it on again does not restore them
// here. The signal comes after both steps.
bool ModifierGestionParEleves(bool valeur) {
  if (ParametresEtablissement.GestionParEleves == valeur) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_GESTIONPARELEVES);
  ParametresEtablissement.GestionParEleves = valeur;
  RecalculerEffectifs();
  if (!valeur) ServicesParametres.SupprimerLiensEntreClasses();
  SignalerModificationDonnees();
  return true;
}

bool ModifierGestionEffectif(bool valeur) {
  if (ParametresEtablissement.GestionEffectif == valeur) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_GESTIONEFFECTIF);
  ParametresEtablissement.GestionEffectif = valeur;
  RecalculerEffectifs();
  SignalerModificationDonnees();
  return true;
}

bool ModifierJoursConservationJournal(Integer valeur) {
  return Changer(ParametresEtablissement.JoursConservationJournal, valeur, CM_MODIFIER_JOURSCONSERVATIONJOURNAL);
}
bool ModifierConserverTrace(bool valeur) {
  return Changer(ParametresEtablissement.ConserverTrace, valeur, CM_MODIFIER_CONSERVERTRACE);
}

bool SupprimerJournauxInutiles() {
  TEmpilementTraitement traitement(CM_MODIFIER_SUPPRIMERJOURNAUXINUTILES);
  return true;
}
