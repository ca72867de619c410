// The base parameters: the first date of the base's year, the locked
// weeks, the working days, closure, backups, the automatic export and the
// management switches (`TParametresBase`, one global instance), and the
// establishment settings (global values with their setters).
//
// Other units read the base's calendar through these:
//   PremiereDateBase()      first day of week 1 (a Monday as a rule)
//   DerniereDateBase()      first date + 364
//   JoursOuvresBase()       the base's working days (TJoursOuvres)
//   NombreJoursOuvresGlobal the count of working days the grids use
#pragma once

#include <functional>
#include <string>

#include "data/resources/SupJours.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Object.h"
#include "platform/Types.h"

// Server backup settings (defaults from the base file's name).
struct ParametresSauvegardeServeur {
  bool Active = true;
  Integer Intervalle = 4;  // hours; 0 read from a file becomes 1
  std::string Repertoire;  // at most 255 characters
  TDateTime ProchaineSauvegarde = 0;
};

// Server archive settings.
struct ParametresArchivageServeur {
  bool Active = true;
  TDateTime Heure = 8.0 / 24.0;
  Integer Nombre = 15;
  std::string Repertoire;  // at most 255 characters
  TDateTime ProchainArchivage = 0;
};

// The automatic export to the school-records program, replaced as a whole.
struct BlocExportAutoVelbrik {
  std::string Repertoire;  // at most 255 characters
  bool Active = false;
  Byte Moment = 0;  // 0 each closing, 1 each save, 2 at a time of day, 3 every N hours
  TDateTime Heure = 18.0 / 24.0;
  Integer NombreHeures = 12;
  bool ConserverRegroupements = true;
  bool operator==(const BlocExportAutoVelbrik&) const = default;
};

// The web publication's folder and root file (the web publication keeps
// the rest of its settings).
struct TNomFichierCompletHTML {
  std::string Repertoire;
  std::string FichierRacine = "index.html";
};

// The Monday of the week of `aujourdhui` (today minus 6 on a Sunday).
TDateTime PremiereDateParDefaut(TDateTime aujourdhui);

class TParametresBase : public TObject {
  Q_CLASS(TParametresBase, TObject)
 public:
  // All defaults, the first date in the week of `aujourdhui` (0: today).
  explicit TParametresBase(TDateTime aujourdhui = 0);

  bool EstModifie() const { return modifie_ || joursOuvres_.Modifie(); }
  // Clearing the flag also clears the working days' flag.
  void MarquerModifie(bool valeur);

  TDateTime PremiereDate() const { return premiereDate_; }
  TDateTime DerniereDate() const { return premiereDate_ + 364; }
  // Stores the date, empties the locked weeks and removes or clips the
  // public holidays outside the new year; answers whether it changed.
  bool ModifierPremiereDate(TDateTime date);

  const TypeDomaineHebdomadaire& DomaineVerrouillage() const { return verrouillage_; }
  bool ModifierDomaineVerrouillage(const TypeDomaineHebdomadaire& semaines);
  // Locks the weeks before today's week (counted from the first date).
  void CloturerSemainesEcoulees(TDateTime aujourdhui = 0);

  bool ClotureAutomatique() const { return clotureAutomatique_; }
  bool ModifierClotureAutomatique(bool valeur);
  bool LienSelonAutresClasses() const { return lienSelonAutresClasses_; }
  bool ModifierLienSelonAutresClasses(bool valeur);

  // Automatic backup (no code recorded; marks the object modified).
  bool SauvegardeActive() const { return sauvegardeActive_; }
  const std::string& RepertoireSauvegarde() const { return repertoireSauvegarde_; }
  Integer FrequenceSauvegarde() const { return frequenceSauvegarde_; }
  TDateTime DateProchaineSauvegarde() const { return prochaineSauvegarde_; }
  bool ModifierSauvegardeActive(bool valeur);
  bool ModifierRepertoireSauvegarde(const std::string& valeur);
  bool ModifierFrequenceSauvegarde(Integer valeur);
  bool ModifierDateProchaineSauvegarde(TDateTime valeur);

  ParametresSauvegardeServeur SauvegardeServeur;
  ParametresArchivageServeur ArchivageServeur;
  // Server settings' defaults from the base file's name, at `maintenant`.
  void InitialiserParametresServeur(const std::string& nomFichierBase, TDateTime maintenant = 0);

  // Working days (the owned TJoursOuvres).
  TJoursOuvres& JoursOuvres() { return joursOuvres_; }
  const TJoursOuvres& JoursOuvres() const { return joursOuvres_; }
  // Sets the working days and the grids' global count.
  bool ModifierJoursOuvres(Byte jours);
  Integer NombreJoursOuvres() const { return joursOuvres_.NombreJoursOuvres(); }
  Integer JourDePlace(Integer place) const { return joursOuvres_.JourDePlace(place); }
  Integer JourDePlaceDepuis(Integer place, Integer c) const { return joursOuvres_.JourDePlaceDepuis(place, c); }
  Integer PremierJourOuvre() const { return joursOuvres_.PremierJourOuvre(); }
  Integer DernierJourOuvre() const { return joursOuvres_.DernierJourOuvre(); }
  Integer JourOuvreDeRang(Integer rang) const { return joursOuvres_.JourOuvreDeRang(rang); }
  Integer RangJourOuvre(Integer a, Integer c = 1) const { return joursOuvres_.RangJourOuvre(a, c); }
  bool EstDateOuvree(TDateTime date) const { return joursOuvres_.EstDateOuvree(date); }
  bool EstJourOuvre(Integer jour) const { return joursOuvres_.EstJourOuvre(jour); }
  bool JourOuvreProche(Integer a, Integer c, Integer d, Integer& p, Integer& q) const {
    return joursOuvres_.JourOuvreProche(a, c, d, p, q);
  }
  bool JourOuvreProcheDecale(Integer n, bool enAvant, Integer c, Integer& p, Integer& q) const {
    return joursOuvres_.JourOuvreProcheDecale(n, enAvant, c, p, q);
  }
  Byte JoursNonOuvres() const { return joursOuvres_.JoursNonOuvres(); }

  TNomFichierCompletHTML RepertoireWeb;
  bool SurlignerModificationsWeb() const { return surlignerWeb_; }
  bool ModifierOptionFichierRacineHtml(bool valeur);

  const BlocExportAutoVelbrik& ExportAuto() const { return exportAuto_; }
  bool ModifierParametresExportAutoVelbrik(const BlocExportAutoVelbrik& bloc);

  bool ModulesEtCursus() const { return modulesEtCursus_; }
  bool ModifierActivationModulesEtCursus(bool valeur);
  bool CFA() const { return cfa_; }
  bool ModifierActivationCFA(bool valeur);

 private:
  // The base preferences block reads and writes the fields directly (no
  // treatment recorded, no session marked; SupParametresPreferences.cpp).
  friend struct AccesBlocPreferences;
  // Sets a field when it differs, under `code`; answers whether it changed.
  template <class T>
  bool Changer(T& champ, const T& valeur, Cardinal code);

  bool modifie_ = false;
  TDateTime premiereDate_ = 0;
  TypeDomaineHebdomadaire verrouillage_;
  bool clotureAutomatique_ = false;
  bool sauvegardeActive_ = false;
  std::string repertoireSauvegarde_;
  Integer frequenceSauvegarde_ = 0;
  TDateTime prochaineSauvegarde_ = 0;
  bool lienSelonAutresClasses_ = false;
  TJoursOuvres joursOuvres_;
  BlocExportAutoVelbrik exportAuto_;
  bool modulesEtCursus_ = false;
  bool cfa_ = false;
  bool surlignerWeb_ = false;
};

// The global instance (never nil once the unit is used): made on first use
// and again by NouveauxParametresBase (a new base); freed at program end.
TParametresBase* ParametresBase();
void NouveauxParametresBase(TDateTime aujourdhui = 0);
void LibererParametresBase();
// The second working-days object the grids use, made and freed with the
// parameters.
TJoursOuvres* JoursOuvresGlobaux();
// The count of working days and that count minus 1, set with the working days.
extern Integer NombreJoursOuvresGlobal;
extern Integer DernierRangJourOuvreGlobal;

TDateTime PremiereDateBase();
TDateTime DerniereDateBase();
const TJoursOuvres& JoursOuvresBase();

// What the parameters ask of other units when a switch changes. Defaults:
// nothing.
struct TServicesParametres {
  // A base file is loaded and is not being read (the CFA switch redoes
  // the default families and the occupation rates only then).
  THook<bool()> BaseChargee;
  THook<void()> CreerFamillesParDefaut;
  THook<void()> RecalculerTauxOccupation;
  // Recomputes every group's headcount (management switches).
  THook<void()> RecalculerEffectifsGroupes;
  // Deletes the part links between parts of different classes.
  THook<void()> SupprimerLiensEntreClasses;
  // The hour label of a place of the day ("12h00"...) and the places per day.
  THook<std::string(Integer place)> LibelleHeurePlace;
};
extern TServicesParametres ServicesParametres;

// --- establishment settings ---------------------------------------------------------------

struct TParametresEtablissement {
  std::string NomEtablissement;  // at most 255 characters
  bool ApportProfesseurAnnuel = true;
  Integer ApportProfesseurParDefaut = 0;
  Integer NombreMoisProfesseurParDefaut = 12;
  Integer T3MinHSProfesseur = 18450;
  Integer CycleT1Professeur = 3;
  Integer SeuilHSSProfesseur = 3500;
  Integer MaxHSSProfesseur = 300;
  Integer SeuilHSAProfesseur = 143500;
  Integer MaxHSAProfesseur = 13000;
  Integer PlaceDemiJournee = 0;
  Integer EspacementMinimumClasse = 0;
  Integer EspacementMinimumProfesseur = 0;
  bool RegroupementAutourDP = false;
  bool GestionParEleves = false;
  bool GestionEffectif = false;
  bool ConserverTrace = false;
  Integer JoursConservationJournal = 5;
};
extern TParametresEtablissement ParametresEtablissement;
extern const char* const NomEtablissementParDefaut;

void InitialiserParametresApport();
void InitialiserParametresEspacement();
void InitialiserParametresEtablissement();
// The first place of the day whose hour label begins with "12", else half
// the places of a day.
Integer PlaceDemiJourneeParDefaut();

// Setters: equal value, nothing and false; else the code pushed, the value
// stored, the session marked modified, true.
bool ModifierNomEtablissement(const std::string& valeur);
bool ModifierApportProfesseurAnnuel(bool valeur);
bool ModifierApportProfesseurParDefaut(Integer valeur);
bool ModifierT3MinHSProfesseur(Integer valeur);
bool ModifierCycleT1Professeur(Integer valeur);
bool ModifierSeuilHSSProfesseur(Integer valeur);
bool ModifierMaxHSSProfesseur(Integer valeur);
bool ModifierSeuilHSAProfesseur(Integer valeur);
bool ModifierMaxHSAProfesseur(Integer valeur);
bool ModifierPlaceDemiJournee(Integer valeur);
bool ModifierEspacementMinimumClasse(Integer valeur);
bool ModifierEspacementMinimumProfesseur(Integer valeur);
bool ModifierRegroupementAutourDP(bool valeur);
bool ModifierFichierRacineHtml(const std::string& valeur);
bool ModifierGestionParEleves(bool valeur);
bool ModifierGestionEffectif(bool valeur);
bool ModifierJoursConservationJournal(Integer valeur);
bool ModifierConserverTrace(bool valeur);
bool SupprimerJournauxInutiles();
