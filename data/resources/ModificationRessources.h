// Modifying resources. Every change to a field of a resource goes through one
// operation here: it checks the connected user's right over the resource's
// kind, pushes its modification-command code, writes the record and signals
// the change. The operations act on the resource table's current record;
// SurRessourceNumero runs any of them on a record number instead.
//
// Refusals: where an operation is said to show a message, a refused right
// shows "SupRessourceSuppressionImpossibleDroitUtilisateur" titled
// "SupRessourceModificationImpossible" through AfficherMessage and answers
// false; "silent" ones answer false without a message. A write the record
// store refuses (a duplicate key after a renaming) answers false with the
// buffer holding the new values; the caller reads the record again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "data/resources/SupRessource.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// Set when the refusal of a name, a code or a published byte was shown, so
// that the list screens show no second message; they clear it.
extern bool RefusModificationRessourceSignale;

// What the rooms' operations ask of the courses. Defaults: not in shared-room
// mode, no simultaneous use, the single course check fails.
struct TServicesSallesCours {
  // The shared-room mode flag the course-link walks and the list screens set
  // while they treat a room with more than one occurrence.
  THook<bool()> ModeSallePartagee;
  // The courses' count of simultaneous uses of a room.
  THook<Integer(Cardinal salle)> NombreUtilisationsSimultanees;
  // The courses' single course check of a room.
  THook<bool(Cardinal salle)> CoursUniqueValide;
  // The smallest number of rooms the current room group may keep (the
  // highest number of simultaneous uses, its rooms and its courses' links).
  THook<Integer()> UtilisationMaxSalle;
  // Gives the current room the room group `groupe` (0: none), replacing its
  // relation to its former group.
  THook<bool(Cardinal groupe)> AffecterGroupeDeSalles;
};
extern TServicesSallesCours ServicesSallesCours;

// Runs `operation` with the resource of record number `numero` current, the
// position saved and restored; false when the record does not exist.
bool SurRessourceNumero(Cardinal numero, const std::function<bool()>& operation);

// --- any kind: the kind's modify right, a message when refused --------------------------

// The given record replaces the current one, its address kept.
bool ModifierRessource(const TFicheRessource& fiche);
// Name cut to 30 / code cut to 16; an equal text answers true at once; the
// resource's relations take the new texts.
bool ModifierNomRessource(const std::string& nom);
bool ModifierCodeRessource(const std::string& code);
bool ModifierMaxHeuresJour(Integer places);
bool ModifierMaxHeuresHebdo(Integer places);
// An equal value answers true; a resource the user may not change answers
// false silently; a class's or part's groups recompute their headcount.
bool ModifierEffectifSaisi(Integer effectif);
bool ModifierHorsEnseignement(Byte valeur);
// An equal value answers true (the message only for a real change).
bool ModifierPublicationRessource(Byte valeur);
// External identifier cut to 80: refused (false, silently) when a resource
// of the same kind holds it (the resource itself included), or for a class
// or a part when one of the other two kinds holds it.
bool ModifierIdentifiantExterne(const std::string& identifiant);
// Rooms (kind right; message): protection byte and owner code (3); an empty
// code gives an ownerless room the supervisor as owner.
bool ModifierProtectionRessource(Byte protection, const std::string& proprietaire);
// Classes and parts only (false, silently, for other kinds): curriculum
// (0 none, else it must exist); the resource's contribution periods are
// deleted.
bool ModifierCursusRessource(Cardinal cursus);
// Groups, classes and parts only: calendar (0 means the default calendar 1,
// which must exist); a class's carried resources that had the class's former
// calendar follow.
bool ModifierCalendrierRessource(Cardinal calendrier);
// Adds (with `ajouter`, only when the web highlight option is on) or removes
// weeks of the modified weeks; no right asked.
bool ModifierDomaineModifie(const TypeDomaineHebdomadaire& semaines, bool ajouter);

// --- teachers: DroitModifierProf --------------------------------------------------------

// Another kind or no right: true, nothing done. A civility that does not
// exist changes nothing (true).
bool ModifierCiviliteProfesseur(Cardinal civilite);
// Another kind or no right: true. An equal first name answers true.
bool ModifierPrenomProfesseur(const std::string& prenom);
// The others answer false, silently, for another kind or without the right.
bool ModifierMotDePasseProfesseur(const std::string& motDePasse);  // cut to 30
bool ModifierEmailProfesseur(const std::string& email);            // 50
bool ModifierNomJeuneFilleProfesseur(const std::string& nom);       // 30
bool ModifierDateProfesseur(double date);
bool ModifierAdresse1Professeur(const std::string& adresse);        // 60
bool ModifierAdresse2Professeur(const std::string& adresse);        // 60
bool ModifierCodePostalProfesseur(const std::string& code);         // 5
bool ModifierVilleProfesseur(Cardinal lieu);  // 0 or an existing place
bool ModifierTelephonePortableProfesseur(const std::string& numero);  // 20
bool ModifierTelephoneFixeProfesseur(const std::string& numero);      // 20
bool ModifierNombreMois(Integer mois);
bool ModifierModeCalculHS(Byte mode);
bool ModifierQuotiteMensuelle(Integer quotite);
bool ModifierQuotiteT1MaxHebdo(Integer valeur);
bool ModifierQuotiteT1MaxCycle(Integer valeur);

// Service amounts (hundredths of an hour) recomputed from the teacher's
// status S: see ModificationRessourcesService.cpp. Products are taken over
// 64 bits and rounded to the nearest (halves away from zero); a quotient
// whose divisor is 0 (a status with no service, or no T1 and no T2) counts 0.
bool ModifierQuotiteService(Integer quotite);
bool ModifierQuotiteT1(Integer t1);
bool ModifierQuotiteT3(Integer t3);
// The status must exist. With `semaines`, the weekly quotas follow S's weeks.
bool ModifierStatutProfesseur(Cardinal statut, bool semaines);
// (a x b) / c over 64 bits, rounded to the nearest, halves away from zero,
// kept within 32 bits; 0 when c is 0.
Integer MultiplierDiviser(Integer a, Integer b, Integer c);
// The amounts the contribution dialog gives the selected teachers, by kind
// (the dialog's modes 0 to 7).
constexpr Byte ApportProfesseurAnnuel = 0;        // the service
constexpr Byte ApportProfesseurHebdomadaire = 1;  // weekly hours over the status's weeks
constexpr Byte ApportProfesseurT1 = 2;
constexpr Byte ApportProfesseurT3 = 3;
constexpr Byte ApportProfesseurMoisTravail = 4;
constexpr Byte ApportProfesseurT1MaxSemaine = 5;
constexpr Byte ApportProfesseurT1MaxCycle = 6;
constexpr Byte ApportProfesseurMensuel = 7;
// The weeks of the current teacher's status (0 without a status).
Integer NombreSemainesStatutProfesseur();
// Minutes per week times weeks, converted once to hundredths of an hour;
// a product beyond the Integer range saturates.
Integer ApportAnnuelDepuisMinutesHebdomadaires(Integer minutes, Integer semaines);
// Gives the current teacher the amount of the kind: `valeur` in minutes for
// the durations, in months for the months of work. False, nothing written,
// for another kind of resource, without DroitModifierProf, for months
// outside 1 to 12 or an unknown kind. The weekly kind sets the service to
// the weekly value over the status's weeks.
bool ModifierApportProfesseur(Byte genre, Integer valeur);
// Walk routine on the current teacher: T3 absorbs a positive gap between the
// service and T1 + T2 + T3 + S's flat T2; a negative gap lowers the service.
bool ReequilibrerServiceProfesseur();
// Over every teacher, when the apprentice-centre management is on.
void ReequilibrerServicesProfesseurs();

// --- rooms: DroitModifierSalle ----------------------------------------------------------

// The check code of a number of occurrences for a room (6: not a room or no
// record; 0 to 4 accepted; 5, 7 to 10 refused).
Integer VerifierNombreSalles(Cardinal salle, Integer nombre);
bool ModifierNombreSalles(Integer nombre);
// Other kinds, or no right: true, nothing done. A room group's rooms follow.
bool ModifierSiteSalle(Integer site);

// --- walk routines handed to the other tables' deletions (each answers false) --------------

bool RemplacerCiviliteProfesseur(Cardinal civilite);
bool RemplacerStatutProfesseur(Cardinal statut, bool semaines);
bool RemplacerCursusRessource(Cardinal cursus);
bool RemplacerCalendrierRessource(Cardinal calendrier);
bool RemettreSiteParDefautSalle();
// Every week becomes a modified week (written, not signalled); answers false.
bool ReinitialiserDomaineModifie();

// --- lists of resources ---------------------------------------------------------------------
//
// Each pushes its code once, walks a copy of the list (the given list is
// emptied) with the position kept and a wait window for more than one
// resource, and answers whether the last write succeeded (true for an empty
// list). The array forms make a sorted list without duplicates first; an
// empty array answers false.

bool ModifierMaxHeuresJourTableau(TypeTableIndices& liste, Integer valeur);
bool ModifierMaxHeuresHebdoTableau(TypeTableIndices& liste, Integer valeur);
bool ModifierEffectifTableau(TypeTableIndices& liste, Integer valeur);
bool ModifierHorsEnseignementTableau(TypeTableIndices& liste, Byte valeur);
bool ModifierPublicationTableau(TypeTableIndices& liste, Byte valeur);
bool ModifierCiviliteTableau(TypeTableIndices& liste, Cardinal civilite);
bool ModifierMotDePasseTableau(TypeTableIndices& liste, const std::string& motDePasse);
bool ModifierCursusTableau(TypeTableIndices& liste, Cardinal cursus);
bool ModifierCalendrierTableau(TypeTableIndices& liste, Cardinal calendrier);
bool ModifierNombreSallesTableau(TypeTableIndices& liste, Integer nombre);
bool ModifierSiteSallesTableau(TypeTableIndices& liste, Integer site);
bool ModifierProprietaireTableau(TypeTableIndices& liste, const std::string& proprietaire);
bool EffacerIdentifiantExterneTableau(TypeTableIndices& liste);
// The list holds relation records: each resource they lead to gets the quota.
bool ModifierApportAnnuelTableau(TypeTableIndices& liste, Integer quotite);

bool ModifierMaxHeuresJourTableau(const std::vector<Cardinal>& ressources, Integer valeur);
bool ModifierMaxHeuresHebdoTableau(const std::vector<Cardinal>& ressources, Integer valeur);
bool ModifierEffectifTableau(const std::vector<Cardinal>& ressources, Integer valeur);
bool ModifierPublicationTableau(const std::vector<Cardinal>& ressources, Byte valeur);

// --- part links that follow the students -------------------------------------------------

// What these ask of the memberships' screens: the consistency check of the
// part links that would result (true: a problem, nothing done), the links of
// a class computed from its students, and the links between classes computed
// from the students. Defaults: no problem, nothing computed.
struct TServicesLiensEleves {
  THook<bool(const std::vector<Cardinal>& classes)> VerifierLiensAvantCalcul;
  THook<void(Cardinal classe)> CalculerLiensClasse;
  THook<void()> CalculerLiensEntreClasses;
};
extern TServicesLiensEleves ServicesLiensEleves;

// Only when the base manages its classes by students and the user has
// DroitModifierDiplome: each listed class gets the links-follow-students
// byte; with 1 its part links are computed from its students (after the
// consistency check), with 0 the obligatory links between its own parts are
// removed. False when not run.
bool ModifierLiensSelonElevesTableau(TypeTableIndices& classes, Byte valeur);
// The current class alone, when its byte differs.
bool ModifierLiensSelonEleves(Byte valeur);
// With the flag the links between classes are computed from the students,
// without it the links between different classes are removed. True when run.
bool ModifierLiensAutresClasses(bool avecLiens);
