// What the frame of the availability grid reads and writes of the data: the
// geometry of the week, the selected resources, their availability cells
// loaded and combined, the title, whether strokes are accepted, and the
// writing of a stroke. Qt-free: the data half of the frame
// (FicheGrilleDisponibilites.h). Each
// entry is a hook whose default reads the opened base, so that tests can
// drive the frame with fakes.
//
//   auto ressources = ServicesFicheGrilleDisponibilites.RessourcesSelectionnees();
//   ServicesFicheGrilleDisponibilites.Charger(ressources, GenreGrilleSemaine, semaines, *disponibilites);
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/resources/SupDisponibilites.h"
#include "viewmodel/lists/GrilleDisponibilites.h"
#include "platform/Hook.h"

struct DonneesFicheCours;

// --- the defaults, over the opened base ------------------------------------------------------

// The resources (record numbers) of the relations selected in the current list.
std::vector<Cardinal> RessourcesSelectionneesListe();
// Loads and combines the availability of the resources: in the weekly grid
// (genre 0) week grid 1 over all the weeks, in the planning week grid w over
// {w} for each week of the set. The first resource is copied, the next ones
// merged (an all-weeks flag stays where every resource has it).
void ChargerDisponibilitesRessources(const std::vector<Cardinal>& ressources, Byte genre,
                                     const TypeDomaineHebdomadaire& semaines, TDisponibilite& disponibilite);
// One resource: its name (a teacher's full name), " - " and the title key;
// several: their count text; none: "".
std::string TitreDisponibilitesRessources(const std::vector<Cardinal>& ressources);
// Strokes are accepted outside the groups list and consultation, with
// modifiable weeks, when the right of the last resource's kind is held.
bool DisponibilitesModifiables(const std::vector<Cardinal>& ressources);
// Writes the brush (1 unavailability, 0 wish) over days d1..d2, places
// f..l of each day, for the weeks, on every resource: the data layer's
// range operations (locked weeks left out, protected resources refused).
TComptesDisponibilites MarquerRectangleDisponibilites(const std::vector<Cardinal>& ressources,
                                                      const TypeDomaineHebdomadaire& semaines, Integer d1, Integer f,
                                                      Integer d2, Integer l, Byte pinceau, bool peindre);
// MarquerJourDisponibilites (GrilleDisponibilites.h) is the same for one day.
Integer PlacesParJourDisponibilites();
Integer PlacesParHeureDisponibilites();
Integer NombreJoursDisponibilites();
TypeDomaineHebdomadaire SemainesTravailDisponibilites();
TypeDomaineHebdomadaire SemainesModifiablesDisponibilites();
void SignalerModificationDisponibilites();
// The rank of the last working day (NombreJours() - 1).
Integer DernierJourDisponibilites();
// The short name of the base's working day of that rank (0 the first).
std::string NomJourDisponibilites(Integer rang);
// The base's start label of the place of the day when it is shown, else "".
std::string TitreHeureDisponibilites(Integer place);

// --- the courses tab: the constraints of the course card --------------------------------------

// The card the courses tab paints on (the module's card; none: nothing selected).
DonneesFicheCours* FicheCoursDisponibilites();
// Strokes are accepted on courses outside consultation with the right to change courses.
bool ContraintesCoursModifiables();
// Adds (MarquerContraintesCours) or removes (EffacerContraintesCours) the
// brush's constraint (1 unavailability, 0 wish) over days d1..d2, places
// f..l of each day, weeks 1 to 52, on every course of the card. Counts:
// courses written, courses where an interval failed, protected courses.
TComptesDisponibilites MarquerContraintesCours(const DonneesFicheCours& fiche, Byte pinceau, Integer d1, Integer f,
                                               Integer d2, Integer l);
TComptesDisponibilites EffacerContraintesCours(const DonneesFicheCours& fiche, Byte pinceau, Integer d1, Integer f,
                                               Integer d2, Integer l);
TComptesDisponibilites EcrireContraintesCours(const DonneesFicheCours& fiche, Byte pinceau, bool peindre, Integer d1,
                                              Integer f, Integer d2, Integer l);
// With one course on the card, its unavailability and wish sets read back
// from its constraint records (its family's).
void RechargerContraintesCours(DonneesFicheCours& fiche);
// The places the single course of the card occupies (first, last; -1 when
// not placed or several courses).
std::pair<Integer, Integer> PlagePlacesCoursFiche(const DonneesFicheCours& fiche);

// A cell of the courses tab. One course: red where unavailable, else green
// where wished; white hatching on its third set (the unavailabilities of
// its resources). Several: solid red (green) where every course is
// unavailable (wished) and none wished (unavailable), else hatched.
TCouleursCellule CouleursCelluleCours(const DonneesFicheCours& fiche, Integer place);
// The title of the courses tab: none selected, several, one.
std::string TitreContraintesCours(const DonneesFicheCours* fiche);
// Whether a stroke can start: some course of the card is not protected.
bool FicheCoursAvecCoursAccessible(const DonneesFicheCours& fiche);
// The information shown after writing: one protected course, N, or none ("").
std::string MessageEnregistrementContraintesCours(Integer protegees);

struct TServicesFicheGrilleDisponibilites {
  THook<Integer()> PlacesParJour{&PlacesParJourDisponibilites};
  THook<Integer()> PlacesParHeure{&PlacesParHeureDisponibilites};
  THook<Integer()> NombreJours{&NombreJoursDisponibilites};
  // The ranks of the user's first and last planning days among the working
  // days, and how many of them the planning shows at once (0: all).
  // Defaults: 0, the last working day, 0 (InstallerGrilleDisponibilites
  // fills them with the user's planning settings).
  THook<Integer()> RangPremierJour;
  THook<Integer()> RangDernierJour{&DernierJourDisponibilites};
  THook<Integer()> NombreJoursAffiches;
  // The titles: a working day's name by its rank, a place's hour label.
  THook<std::string(Integer)> NomJour{&NomJourDisponibilites};
  THook<std::string(Integer)> TitreHeure{&TitreHeureDisponibilites};
  THook<TypeDomaineHebdomadaire()> SemainesTravail{&SemainesTravailDisponibilites};
  THook<TypeDomaineHebdomadaire()> SemainesModifiables{&SemainesModifiablesDisponibilites};
  THook<std::vector<Cardinal>()> RessourcesSelectionnees{&RessourcesSelectionneesListe};
  THook<void(const std::vector<Cardinal>&, Byte, const TypeDomaineHebdomadaire&, TDisponibilite&)> Charger{
      &ChargerDisponibilitesRessources};
  THook<std::string(const std::vector<Cardinal>&)> Titre{&TitreDisponibilitesRessources};
  THook<bool(const std::vector<Cardinal>&)> Modifiable{&DisponibilitesModifiables};
  // The weekly grid's single call.
  THook<TComptesDisponibilites(const std::vector<Cardinal>&, const TypeDomaineHebdomadaire&, Integer, Integer,
                               Integer, Integer, Byte, bool)>
      MarquerRectangle{&MarquerRectangleDisponibilites};
  THook<void()> SignalerModification{&SignalerModificationDisponibilites};
  // The courses tab.
  THook<DonneesFicheCours*()> FicheCours{&FicheCoursDisponibilites};
  THook<bool()> CoursModifiables{&ContraintesCoursModifiables};
  THook<TComptesDisponibilites(const DonneesFicheCours&, Byte, bool, Integer, Integer, Integer, Integer)>
      ContraintesCours{&EcrireContraintesCours};
  THook<void(DonneesFicheCours&)> RechargerContraintes{&RechargerContraintesCours};
  THook<std::pair<Integer, Integer>(const DonneesFicheCours&)> PlageCours{&PlagePlacesCoursFiche};
};
extern TServicesFicheGrilleDisponibilites ServicesFicheGrilleDisponibilites;

// What the program gives the frame beyond the base's defaults: the planning
// starts at the user's first planning day, as the day planning does.
void InstallerGrilleDisponibilites();
void DesinstallerGrilleDisponibilites();

// The brush every screen that paints availabilities shares (1
// unavailability, 0 wish; 1 at start) and whether the stroke under way
// sets (true) or clears it.
extern Byte PinceauIndisponibilite;
extern bool ModePeindre;
// The user's display choice: 0 the weekly grid, 1 the planning; kept in
// the user's settings (the print of the display follows it too).
Integer ChoixAffichageDisponibilites();
void ModifierChoixAffichageDisponibilites(Integer choix);
