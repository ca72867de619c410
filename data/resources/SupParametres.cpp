/*
 * Keeps the base parameters in one global object, made on first use, and changes them through
 * setters that answer whether anything changed. Most setters compare first, then store the value
 * under a treatment code, mark the object modified and signal the change; the backup setters only
 * store and mark. The working-day count is mirrored in two global integers, refreshed when the
 * instance is made and when the days are set through the parameters.
 */
#include "data/resources/SupParametres.h"

#include <algorithm>
#include <cmath>

#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupJoursFeries.h"
#include "framework/Calendrier.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"

namespace {

// Zero stands for today; the floor drops the time of day, so later week arithmetic works on whole
// days.
TDateTime Aujourdhui(TDateTime date) { return date != 0 ? std::floor(date) : std::floor(Date()); }

TParametresBase* Instance = nullptr;
TJoursOuvres* Globaux = nullptr;

}  // namespace

Integer NombreJoursOuvresGlobal = 6;
Integer DernierRangJourOuvreGlobal = 5;
TServicesParametres ServicesParametres;

TDateTime PremiereDateParDefaut(TDateTime aujourdhui) {
  const TDateTime jour = Aujourdhui(aujourdhui);
  return jour - (JourDeDate(jour) - 1);  // Sunday (7) gives the Monday six days earlier
}

TParametresBase::TParametresBase(TDateTime aujourdhui) : premiereDate_(PremiereDateParDefaut(aujourdhui)) {}

void TParametresBase::MarquerModifie(bool valeur) {
  modifie_ = valeur;
  // EstModifie also asks the working days, so clearing only `modifie_` could leave the object
  // reported as modified.
  if (!valeur) joursOuvres_.MarquerModifie(false);
}

template <class T>
bool TParametresBase::Changer(T& champ, const T& valeur, Cardinal code) {
  if (champ == valeur) return false;
  // Lives until the return, so the store and the signal both happen while the treatment is open.
  TEmpilementTraitement traitement(code);
  champ = valeur;
  modifie_ = true;
  SignalerModificationDonnees();
  return true;
}

bool TParametresBase::ModifierPremiereDate(TDateTime date) {
  if (date == premiereDate_) return false;  // dates compare exactly
  TEmpilementTraitement traitement(CM_MODIFIER_PREMIEREDATE);
  premiereDate_ = date;
  // Locked weeks are counted from the first date, so the old set would now point at other dates.
  // If it was not empty, this opens a nested treatment and signals once more.
  ModifierDomaineVerrouillage(TypeDomaineHebdomadaire{});
  modifie_ = true;
  SignalerModificationDonnees();
  // Both bounds come from `premiereDate_`, so this must follow its assignment.
  SupprimerJoursFeriesHorsDates(PremiereDate(), DerniereDate());
  return true;
}

bool TParametresBase::ModifierDomaineVerrouillage(const TypeDomaineHebdomadaire& semaines) {
  return Changer(verrouillage_, semaines, CM_MODIFIER_DOMAINEVERROUILLAGE);
}

void TParametresBase::CloturerSemainesEcoulees(TDateTime aujourdhui) {
  const Integer n = TMethodesCalendrier::SemaineDeLaDate(false, Aujourdhui(aujourdhui), premiereDate_);
  if (n <= 0) return;
  // The weeks before the current one; bit 0, which stands for no week, is
  // set with them.
  TypeDomaineHebdomadaire d = verrouillage_;
  // In week 10 bits 0 to 9 are set; in week 60 the cap gives 0 to 52. Starting from a copy keeps
  // the weeks already locked.
  d.InclureIntervalle(0, std::min<Integer>(n, 53) - 1);
  ModifierDomaineVerrouillage(d);
}

bool TParametresBase::ModifierClotureAutomatique(bool valeur) {
  return Changer(clotureAutomatique_, valeur, CM_MODIFIER_CLOTUREAUTOMATIQUE);
}

bool TParametresBase::ModifierLienSelonAutresClasses(bool valeur) {
  return Changer(lienSelonAutresClasses_, valeur, CM_MODIFIER_LIENSELONAUTRESCLASSES);
}

namespace {

template <class T>
bool Marquer(T& champ, const T& valeur, bool& modifie) {
  if (champ == valeur) return false;
  champ = valeur;
  modifie = true;
  return true;
}

}  // namespace

bool TParametresBase::ModifierSauvegardeActive(bool valeur) { return Marquer(sauvegardeActive_, valeur, modifie_); }
bool TParametresBase::ModifierRepertoireSauvegarde(const std::string& valeur) {
  return Marquer(repertoireSauvegarde_, valeur, modifie_);
}
bool TParametresBase::ModifierFrequenceSauvegarde(Integer valeur) {
  return Marquer(frequenceSauvegarde_, valeur, modifie_);
}
bool TParametresBase::ModifierDateProchaineSauvegarde(TDateTime valeur) {
  return Marquer(prochaineSauvegarde_, valeur, modifie_);
}

void TParametresBase::InitialiserParametresServeur(const std::string& nomFichierBase, TDateTime maintenant) {
  const TDateTime now = maintenant != 0 ? maintenant : Now();
  const std::string dossier = ExtractFilePath(nomFichierBase);
  const std::string nom = ChangeFileExt(ExtractFileName(nomFichierBase), "");
  // The folder, the translated text and the base name without extension are joined with no
  // separator added, then cut to 255 characters.
  auto repertoire = [&](const std::string& texte) { return (dossier + texte + nom).substr(0, 255); };
  SauvegardeServeur = {};
  SauvegardeServeur.Repertoire = repertoire(TraduireCle("EcrArchivageEtSauvegardeRepSauvegarde"));
  // An interval above 23 hours counts as one day.
  const Integer h = SauvegardeServeur.Intervalle;
  SauvegardeServeur.ProchaineSauvegarde = now + (h > 23 ? 1.0 : h / 24.0);
  ArchivageServeur = {};
  ArchivageServeur.Repertoire = repertoire(TraduireCle("EcrArchivageEtSauvegardeRepArchive"));
  // At 07:30 this gives today at 08:00; at 09:00 the next line but one moves it to tomorrow.
  TDateTime archive = std::floor(now) + ArchivageServeur.Heure;
  if (archive <= now) archive += 1;  // 08:00 exactly is already past
  ArchivageServeur.ProchainArchivage = archive;
}

bool TParametresBase::ModifierJoursOuvres(Byte jours) {
  TEmpilementTraitement traitement(CM_MODIFIER_JOURSOUVRES);
  const bool change = joursOuvres_.ModifierJoursOuvres(jours);
  // Both globals are rewritten even when the days are unchanged, so they agree with `joursOuvres_`
  // after each call.
  NombreJoursOuvresGlobal = joursOuvres_.NombreJoursOuvres();
  DernierRangJourOuvreGlobal = NombreJoursOuvresGlobal - 1;
  if (change) SignalerModificationDonnees();
  return change;
}

bool TParametresBase::ModifierOptionFichierRacineHtml(bool valeur) {
  return Changer(surlignerWeb_, valeur, 0x80010401u);
}

bool TParametresBase::ModifierParametresExportAutoVelbrik(const BlocExportAutoVelbrik& bloc) {
  BlocExportAutoVelbrik b = bloc;
  // Cut before the comparison, so giving the same overlong folder twice counts as no change.
  b.Repertoire = b.Repertoire.substr(0, 255);
  return Changer(exportAuto_, b, CM_MODIFIER_PARAMETRESEXPORTAUTOVELBRIK);
}

bool TParametresBase::ModifierActivationModulesEtCursus(bool valeur) {
  return Changer(modulesEtCursus_, valeur, CM_MODIFIER_ACTIVATIONMODULESETCURSUS);
}

bool TParametresBase::ModifierActivationCFA(bool valeur) {
  if (cfa_ == valeur) return false;
  // Asked once, before the switch, so that both follow-up steps rest on the same answer.
  const bool chargee = ServicesParametres.BaseChargee();
  {
    TEmpilementTraitement traitement(CM_MODIFIER_ACTIVATIONCFA);
    cfa_ = valeur;
    if (chargee) ServicesParametres.CreerFamillesParDefaut();
    modifie_ = true;
    SignalerModificationDonnees();
  }
  // Runs after the inner block has closed the treatment, with the new switch and default families
  // in place.
  if (chargee) ServicesParametres.RecalculerTauxOccupation();
  return true;
}

// --- the global instance ---------------------------------------------------------------------

namespace {

// Replaces both objects together; pointers obtained earlier from ParametresBase or
// JoursOuvresGlobaux are dangling afterwards.
void Creer(TDateTime aujourdhui) {
  delete Instance;
  delete Globaux;
  Instance = new TParametresBase(aujourdhui);
  Globaux = new TJoursOuvres();
  NombreJoursOuvresGlobal = Instance->NombreJoursOuvres();
  DernierRangJourOuvreGlobal = NombreJoursOuvresGlobal - 1;
}

}  // namespace

TParametresBase* ParametresBase() {
  if (!Instance) Creer(0);
  return Instance;
}

void NouveauxParametresBase(TDateTime aujourdhui) { Creer(aujourdhui); }

void LibererParametresBase() {
  delete Instance;
  delete Globaux;
  Instance = nullptr;
  Globaux = nullptr;
}

TJoursOuvres* JoursOuvresGlobaux() {
  // Called for its effect: it makes both objects if there are none yet.
  ParametresBase();
  return Globaux;
}

TDateTime PremiereDateBase() { return ParametresBase()->PremiereDate(); }
TDateTime DerniereDateBase() { return ParametresBase()->DerniereDate(); }
const TJoursOuvres& JoursOuvresBase() { return ParametresBase()->JoursOuvres(); }
