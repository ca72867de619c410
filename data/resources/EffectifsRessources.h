// Headcounts, hours and presence of resources: the headcount that counts
// for a resource, the texts of its maxima, occupation and teacher service,
// the name of its calendar, and the days on which it is present. Every
// routine works on the current record of the resource table and keeps it
// current. The occupation and weighted minutes are computed by the course
// data and only read here.
#pragma once

#include <functional>
#include <string>

#include "containers/TableIndices.h"
#include "framework/Semaines.h"
#include "framework/Temps.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// A course linked to a resource, as the course data give it: its kind,
// whether it is placed, its place in the week and the link's weeks.
struct TCoursPresence {
  Cardinal Cours = 0;
  Byte Genre = 0;  // the course kind; kinds 0, 3 and 4 never make a presence
  bool Place = false;
  Integer PlaceSemaine = 0;  // first place of the course in the week, from 0
  TypeDomaineHebdomadaire Semaines;  // the link's weeks
};

// What these routines need of units built elsewhere (the user's working
// weeks, the statuses, the courses); those units fill these, the defaults
// apply until then.
double RapportT2T1StatutNumero(Cardinal numero);  // SupStatuts.h

struct TServicesEffectifs {
  // The user's working weeks. Default: weeks 1 to 52.
  THook<TypeDomaineHebdomadaire()> SemainesTravail{
      [] { return TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine); }};
  // The T2/T1 ratio of a status (record number). Default: the statuses'
  // RapportT2T1StatutNumero.
  THook<double(Cardinal statut)> RapportT2T1Statut{RapportT2T1StatutNumero};
  // The courses linked to a resource whose link weeks meet `semaines`,
  // until the routine answers true (answered). Default: none.
  THook<bool(Cardinal ressource, const TypeDomaineHebdomadaire& semaines,
             const std::function<bool(const TCoursPresence&)>& routine)>
      ParcourirCoursDeRessource;
  // Refreshes the listed courses. Default: nothing.
  THook<void(const TypeTableIndices& cours)> ActualiserCours;
  // The separator between hours and minutes of the display settings.
  // Default: TCustomTime::SeparateurHeures.
  THook<std::string()> SeparateurAffichage{[] { return TCustomTime::SeparateurHeures; }};
};
extern TServicesEffectifs ServicesEffectifs;

// The headcount that counts: the entered one for teachers, rooms, and
// classes and parts of a base that does not manage its classes by students;
// otherwise the computed one when the base manages headcounts, else the
// computed one only while none is entered. 0 without a current resource.
Integer EffectifRessource();
std::string TexteEffectifRessource();
std::string TexteEffectif();  // empty when 0
std::string TexteEffectifNumero(Cardinal numero);
std::string TexteEffectifSaisi();
std::string TexteEffectifCalcule();

// Time texts. `decimal`: hours and hundredths; `zero`: no digit for zero
// hours (with `decimal`), else the duration form for the occupation texts;
// `separateur`: between hours and minutes (nullptr: the default one).
std::string TexteMH(bool decimal, bool zero, const std::string* separateur = nullptr);   // maximum per day
std::string TexteMHH(bool decimal, bool zero, const std::string* separateur = nullptr);  // maximum per week
// Refreshes the resource first when it is pending an update. Rooms: the
// percentage (one occurrence) or the count (shared rooms).
std::string TexteOccupation(bool decimal, bool zero, const std::string* separateur = nullptr);
// The current resource's occupation over the user's working weeks
// (minutes), as its last recomputation stored it: the first total, or the
// second while the teachers' contributions are annual (the first then holds
// the year's). 0 without a current resource. A single room's first total
// is its rate.
Integer OccupationPeriodeRessourceCourante();
std::string TexteQuotiteProfesseur(bool decimal, bool zero, const std::string* separateur = nullptr);  // "-" for 0
std::string TexteHeuresPlaceesProfesseur(bool decimal, bool zero, const std::string* separateur = nullptr);
std::string TexteEcartPonderationProfesseur(bool decimal, bool zero, const std::string* separateur = nullptr);
// Weighted placed minutes minus the service due over the user's working
// weeks, in hundredths of an hour.
double EcartHoraireProfesseur();
std::string TexteEcartHoraireProfesseur(bool decimal, bool zero, const std::string* separateur = nullptr);
double RapportT2T1Professeur();
std::string TexteNombreOccurrencesSalle();
std::string NomCalendrierRessource();

// Presence: seven week sets, one per day of the grid (day 0 first).
struct TDomaineDePresence {
  TypeDomaineHebdomadaire Jours[7];
};
void DomaineDePresence(TDomaineDePresence& domaine);
// Adds the days of the placed courses of one resource (its own courses
// only) in the user's working weeks.
void AjouterDomaineDePresenceRessource(Cardinal ressource, TDomaineDePresence& domaine);
Integer NombreJoursDePresence();
std::string TexteNombreJoursDePresence();

// The courses linked to the current resource over all weeks (sorted).
void CoursDeRessource(TypeTableIndices& liste);
void ActualiserCoursDeRessource();
