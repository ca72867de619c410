// The weeks of presence of the resources on the "PRESENCE" display: for
// each teacher, class or part, the weeks in which it has placed courses,
// computed once into a small table, and the week editors laid over the
// visible rows of the list that show them (one editor heads the column,
// editors 1 to 60 serve rows 1 to 60; a row beyond gets none).
//
// The presence frame switches the mechanism on (DomainesPresenceCourants
// points at its table) and off; every routine does nothing while it is off.
// Qt-free: the editors are reached through ServicesEditeursPresence, which
// DomainesPresenceEditeurs.cpp fills with skinned week editors.
//
//   TDomainesDePresence domaines;
//   DomainesPresenceCourants = &domaines;
//   ReconstruireAffichageDomaineDePresence();
//   PlacerEditeurPresenceEleve(rectangle, ligne, parent);
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"

// The presence table: the weeks of each resource, keyed by (resource kind,
// record number).
class TDomainesDePresence {
 public:
  void Vider() { semaines_.clear(); }
  // The entry's weeks become their union with `semaines` (a new entry when
  // the resource has none).
  void Ajouter(Byte genre, Cardinal ressource, const TypeDomaineHebdomadaire& semaines);
  // False when the resource has no entry.
  bool Chercher(Byte genre, Cardinal ressource, TypeDomaineHebdomadaire& semaines) const;
  std::size_t Nombre() const { return semaines_.size(); }

 private:
  std::map<std::pair<Byte, Cardinal>, TypeDomaineHebdomadaire> semaines_;
};

// The table in use, nullptr while no presence display is active.
extern TDomainesDePresence* DomainesPresenceCourants;
// Set while the table is rebuilt: no editor is placed meanwhile.
extern bool ReconstructionPresence;

// Editors: 0 heads the column, 1 to 60 serve the rows.
constexpr Integer NombreEditeursPresence = 61;
constexpr Integer DernierEditeurPresence = NombreEditeursPresence - 1;

// Rebuilds the table from every placed course (parents aside): each link
// adds the course's weeks met with the link's weeks to its teacher (on the
// teachers list) or its class (on the classes list); a part adds them to
// itself and gives its class an entry. Runs under the wait window.
void CalculerDomainesPresence();
void ReconstruireAffichageDomaineDePresence();

// The weeks of the current resource of the resources table; false without entry.
bool ChercherDomainePresence(TypeDomaineHebdomadaire& semaines);
// The union of the weeks of the student's classes, TD parts and option parts.
TypeDomaineHebdomadaire UnirPresenceEleve(Cardinal eleve);

// What one editor is given when it is laid over a cell.
struct TPlacementEditeurPresence {
  TRect Limites;                 // in the parent's coordinates
  TypeDomaineHebdomadaire Domaine;
  bool Entete = false;           // the column heading (month information, no domain)
  TDateTime PremierJour = 0;     // the base's first date
  TColor CouleurSelection = 0;   // from the skin's colour scheme 0
};
// The week label an editor shows in its hints.
using TInfoSemaineEditeur = std::function<std::string(Integer semaine)>;

// The editors themselves (filled by the skinned editors; defaults: none).
struct TServicesEditeursPresence {
  THook<void()> Creer, Detruire;
  // Every editor leaves its parent (before a list repaints its rows).
  THook<void()> Detacher;
  // Editor n laid over its parent (a list control) and shown.
  THook<void(Integer n, void* parent, const TPlacementEditeurPresence& placement, const TInfoSemaineEditeur& info)>
      Placer;
  // The base's first date (default: the base parameters') and the skin's
  // selection colour (default: navy).
  THook<TDateTime()> PremierJour;
  THook<TColor()> CouleurSelection;
};
extern TServicesEditeursPresence ServicesEditeursPresence;

// Fills ServicesEditeursPresence with 61 skinned week editors, made without
// owner and freed by DetruireEditeursPresence (DomainesPresenceEditeurs.cpp).
void InstallerEditeursPresence();
void CreerEditeursPresence();
void DetruireEditeursPresence();
void DetacherEditeursPresence();
// Editor 0 over the heading cell (rectangle lowered by 3 pixels at its top).
bool PlacerEnTetePresence(const TRect& rectangle, void* parent);
// Editor n over a row for the current resource; false (no editor) during a
// rebuild, without a table, or for n outside 1..60.
bool PlacerEditeurPresenceRessource(const TRect& rectangle, Integer n, void* parent,
                                    const TInfoSemaineEditeur& info = {});
// The same for a student: the union of his classes' and parts' weeks.
bool PlacerEditeurPresenceEleve(const TRect& rectangle, Integer n, Cardinal eleve, void* parent,
                                const TInfoSemaineEditeur& info = {});
