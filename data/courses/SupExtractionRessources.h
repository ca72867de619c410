// The extraction of resources and subjects: the resource lists show the
// resource relations (a resource's own line, and the lines of the
// resources it carries) whose extraction flag is set, the subject list the
// subjects whose flag is set.
//
// A room's relation to another resource never carries the flag: setting it
// extracts that other resource instead (a room group). Setting the
// extraction of a resource other than a room sets its carrier's.
#pragma once

#include <set>

#include "containers/TableIndices.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// What the extraction asks of the resource displays. Defaults: the
// carried-resources option clear for every kind, no rooms display.
struct TServicesExtractionRessources {
  // Whether the display of a kind shows the resources its resources carry.
  THook<bool(Byte genre)> OptionRessourcesRattachees;
  // Whether the current display is the rooms display.
  THook<bool()> AffichageSalles;
};
extern TServicesExtractionRessources ServicesExtractionRessources;

// The flag of the current relation of the resource table.
void AffecterExtractionRelation(bool valeur);
// The flag of the own relation of the current relation's first resource
// (and, under the option, of the relations to what it carries).
void AffecterExtractionRelationMere(bool valeur);
// The extraction of the current resource (its carrier's when set).
void ChangerExtractionRessource(bool valeur);

// The current subject's flag (written only when it changes).
void AffecterExtractionMatiere(bool valeur);
// The menu commands of the subject list: 0 every subject extracted, 1 the
// selected ones exactly (the built-in first subject always), 2 the selected
// ones taken out.
void ExtraireMatieres(Integer tag, const TypeTableIndices& selection);

// The subject criteria: a family (its record number, 0: none) and the
// values (sub-families) chosen in it, whether subjects without a value in
// that family are admitted, the colours chosen, the limit to the subjects
// extracted and the mode (0 replace, 1 add, 2 remove).
struct TCriteresMatieres {
  Cardinal Famille = 0;
  std::set<Cardinal> Valeurs;
  bool SansValeur = false;
  std::set<Integer> Couleurs;
  bool Limiter = false;
  Byte Mode = 0;
};
bool MatiereSatisfaitCriteres(const TCriteresMatieres& criteres);
void ExtraireMatieresSelonCriteres(const TCriteresMatieres& criteres);

// Which place sets of the extraction grid hold a place of the week:
// without `combine`, whether the first does (1) or not (0); with it, 0
// none, 2 the first only, 3 the second only, 4 both.
Integer PlacesChoisiesExtraction(const std::set<Cardinal>& occupees, const std::set<Cardinal>& libres,
                                 Cardinal placesSemaine, bool combine);
