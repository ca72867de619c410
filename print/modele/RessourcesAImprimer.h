// The resources a timetable print covers: the list chosen for the print as
// positions in the display order of the resource lines (the relations'
// index 6), and for each grid the resources whose courses it shows (the
// course filter of the grid options).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "containers/TableauIndices.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"
#include "print/options/OptionsGrilleZV.h"  // the course filter's bits


// Which lines of the list: every line, the selected ones (1 and 2), the
// lines of the current extraction, every line with the composition's (a
// class's parts, a grouping's components) under their heading.
enum : Integer {
  ChoixTout = 0,
  ChoixSelection = 1,
  ChoixSelectionMarquee = 2,
  ChoixExtraction = 3,
  ChoixToutComposition = 4
};
// The list type of the current display's resources.
constexpr Byte TypeListeAffichageCourant = 8;

// What the lister asks of the displays; the program's installers fill it.
struct TServicesRessourcesAImprimer {
  // While the multi-resource planning display is active (the day planning
  // in its general mode, one row per resource the user added): the
  // relation records of its rows, in order; no value otherwise.
  THook<std::optional<std::vector<Cardinal>>()> RelationsPlanningGeneral;
};
extern TServicesRessourcesAImprimer ServicesRessourcesAImprimer;

// Fills `table` (sorted, each value once) with the index-6 positions of the
// relations to print: those of the list type's resource kind for the
// choice (the selection being the lines selected in that list, read
// through ServicesAffichage.SelectionDeListe), or for list type 8 the resources of the current display: the
// rows of the multi-resource planning display while it is active, else
// the current resource's own line. The current relation and resource are
// kept. Students (list type 5) are listed by
// record number: every listed student (ChoixTout), those of the students
// list's selection (ChoixSelection, ChoixSelectionMarquee), the listed and
// extracted ones (ChoixExtraction); the current student is kept.
void ListerRessourcesAImprimer(Integer choix, Byte typeListe, TTableauIndices& table);
// Adds the index-6 position of the relation of the resource to itself, when
// there is one.
void AjouterRessourceCourante(Byte genre, Cardinal numero, TTableauIndices& table);

// Appends to `table` the resources linked to the current resource that the
// filter keeps (itself first, then in walk order; a group's members bring
// their own linked resources), then drops repeated values, the first
// occurrence staying.
void AjouterRessourcesLiees(std::vector<Cardinal>& table, Word filtre);

// One grid of a print: the position of its line, the resource heading it and
// the resources whose courses it shows.
struct TRessourcesGrille {
  Integer Position = 0;
  Cardinal Ressource = 0;
  std::vector<Cardinal> Ressources;
};
using TypeRessourcesParGrille = std::vector<TRessourcesGrille>;

// One item per position (its line's resource and linked resources); with
// FiltreRegrouperParCle the lines under the same heading resource make one
// item (the first line's position, the union of the linked resources), in
// order of first appearance.
void ListerRessourcesParGrille(const TTableauIndices& positions, Word filtre, TypeRessourcesParGrille& grilles);

// A group's members' names joined by ", "; empty for any other resource.
std::string TexteMembresGroupe(Cardinal ressource);

// The current student's classes and parts that have a course within the
// weeks, in his membership order.
std::vector<Cardinal> RessourcesDesCoursDeLEleve(const TypeDomaineHebdomadaire& domaine);
// For each resource of the table that exists, its courses whose link weeks
// meet the domain, each current in turn (ParcourirCoursDeRessource); stops
// at the first routine that answers true, and answers it.
bool PourChaqueCoursDesRessources(const std::vector<Cardinal>& ressources, const TypeDomaineHebdomadaire& domaine,
                                  const std::function<bool()>& routine);
// A student's classes in resource list order (the resources' sorted order).
std::vector<Cardinal> ClassesDeLEleve(Cardinal eleve);

// Period texts of the titles. "Semaine" and the first week's label, then
// " - " and the last week's when it differs (calendar weeks when asked).
std::string LibelleSemainesImpression(const TypeDomaineHebdomadaire& domaine, bool calendaires);
// The period of the domain from the first day (1 Monday .. 7) of its first
// week to the last day of its last week, with the wording ("duau", "au",
// "tiret") and the date format of the style (0 "dd mmmm yyyy", 1 "dd mmm yy",
// 2 "dd mm yy").
std::string LibelleDatesImpression(Integer premierJour, Integer dernierJour, const TypeDomaineHebdomadaire& domaine,
                                   Integer style, const std::string& formulation);
// Whether the domain is one of the periods of the resource's own calendar,
// with that period's name (that calendar's, whichever calendar is current).
bool NomPeriodeDuDomaine(const TypeDomaineHebdomadaire& domaine, Cardinal ressource, std::string& nom);
// The periods of the resource's calendar, one line each.
void ListePeriodesCalendrierRessource(Cardinal ressource, std::vector<std::string>& lignes);
