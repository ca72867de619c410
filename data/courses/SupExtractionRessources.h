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
#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

struct DonneesFicheCours;

// What the extraction asks of the resource displays. Defaults: the
// carried-resources option clear for every kind, no rooms display, nothing
// done.
struct TServicesExtractionRessources {
  // Whether the display of a kind shows the resources its resources carry.
  THook<bool(Byte genre)> OptionRessourcesRattachees;
  // Whether the current display is the rooms display.
  THook<bool()> AffichageSalles;
  // The current resource list's selection rebuilt from the flags.
  THook<void()> ActualiserListeExtraction;
  // The current display refreshed (its selection given back first).
  THook<void()> RafraichirAffichage;
  // The students: every extraction cleared; one student (the current one of
  // the students table) extracted.
  THook<void()> ViderExtractionEleves;
  THook<void()> ExtraireEleveCourant;
  // The kept selections of the subject list and of the resource lists emptied.
  THook<void()> ViderSelectionsGardees;
  // The entry of a module (0) or curriculum (1) in the lists' companion
  // table, found by record number and old flag, given the new flag.
  THook<void(Byte liste, Cardinal numero, Byte ancien, Byte nouveau)> RepeterExtractionListe;
};
extern TServicesExtractionRessources ServicesExtractionRessources;

// Makes current the relation in which r1 carries r2 (its own relation when
// r1 is r2); false when there is none.
bool AllerRelationRessources(Cardinal r1, Cardinal r2);
// Whether the resource's own relation carries the extraction flag (the
// relation table's position kept).
bool RessourceExtraite(Cardinal ressource);
// The flag of the current relation of the resource table.
void AffecterExtractionRelation(bool valeur);
// The flag of the own relation of the current relation's first resource
// (and, under the option, of the relations to what it carries).
void AffecterExtractionRelationMere(bool valeur);
// The extraction of the current resource (its carrier's when set).
void ChangerExtractionRessource(bool valeur);
// The extraction flag of the current student of the students table (written
// only when it changes).
void ChangerExtractionEleve(bool valeur);

// The current subject's flag (written only when it changes).
void AffecterExtractionMatiere(bool valeur);
// The menu commands of the subject list: 0 every subject extracted, 1 the
// selected ones exactly (the built-in first subject always), 2 the selected
// ones taken out.
void ExtraireMatieres(Integer tag, const TypeTableIndices& selection);

// The subject criteria: a family (its rank among the families of the
// current tab's kind, 0: none) and the values (sub-families) chosen in it,
// whether subjects without a value in that family are admitted, the
// colours chosen, the limit to the subjects extracted and the mode (0
// replace, 1 add, 2 remove).
struct TCriteresMatieres {
  Integer RangFamille = 0;
  Byte GenreFamille = 0;
  std::set<Cardinal> Valeurs;
  bool SansValeur = false;
  std::set<Integer> Couleurs;
  bool Limiter = false;
  Byte Mode = 0;
};
bool MatiereSatisfaitCriteres(const TCriteresMatieres& criteres);
void ExtraireMatieresSelonCriteres(const TCriteresMatieres& criteres);

// --- commands of the resource, subject, module and curriculum lists ----------------------

// The menu commands of a resource display showing resources of a kind
// (0 teachers, 1 groups, 2 classes with their parts, 5 rooms), whose
// selected rows are the relation records listed: 0 every line extracted,
// 1 the selection extracted, 2 the selection taken out, 4 the resources
// with a placed course in the working weeks extracted. The selection is
// given back and the display refreshed.
void ExtraireRessourcesAffichage(Integer tag, Byte genre, const std::vector<Cardinal>& relations);
// The resources of the kind become extracted exactly when listed.
void ExtraireRessourcesListe(Byte genre, const std::vector<Cardinal>& ressources);
// The classes or groups list: the lines its resources carry take the
// carried-resources option of the kind (never set under a resource whose
// own line is out); the relations selected (their records) that are
// extracted are answered, to be selected again.
std::vector<Cardinal> ExtraireRessourcesSelectionnees(Byte genre, const std::vector<Cardinal>& relations);
// The teachers whose T1 hours exceed the weekly maximum (or, per cycle,
// the cycle maximum) in some week become the extracted teachers.
void ExtraireEnseignantsDepassementT1(bool parCycle);
// The resources linked to the card's courses over the working weeks (and
// the students of their classes and parts) become the extraction, and the
// subjects of those courses.
void ExtraireRessourcesDesCoursDeLaFiche(DonneesFicheCours& fiche);
// The resources of these courses (a part by its class, a room with its
// carrier) become the extracted lines.
void ExtraireRessourcesDesServices(const std::vector<Cardinal>& cours);
// The menu commands of the module and curriculum lists: 0 every record
// extracted, 1 the selection exactly, 2 the selection taken out.
void ExtraireModules(Integer tag, const std::vector<Cardinal>& selection);
void ExtraireCursus(Integer tag, const std::vector<Cardinal>& selection);
// Every subject, every listed line of every resource list (as "Tout
// extraire" leaves each of them) and every course extracted: what a user
// sees of a base he opens without settings of his own for it.
void ToutExtraireFiches();

// Which place sets of the extraction grid hold a place of the week:
// without `combine`, whether the first does (1) or not (0); with it, 0
// none, 2 the first only, 3 the second only, 4 both.
Integer PlacesChoisiesExtraction(const std::set<Cardinal>& occupees, const std::set<Cardinal>& libres,
                                 Cardinal placesSemaine, bool combine);

// --- the resource extraction dialog's criteria (SupExtractionRessourcesCriteres.cpp) -------

// The two marks of the extraction grid: places where a resource must be
// busy with a course (one of them at least) and places where it must be
// free (all of them).
struct TMarquesGrilleExtraction {
  std::set<Cardinal> Occupees, Libres;
};
// The marks after a drag with a brush from `premiere` to `courante` (cell =
// row + column x steps of a day), from the copy taken at its start: when
// the first cell did not carry the brush's mark, every cell of the
// rectangle gets it and loses the other; when it did, the rectangle loses
// the brush's mark and the other marks stay.
TMarquesGrilleExtraction PeindreMarquesExtraction(const TMarquesGrilleExtraction& copie, Integer premiere,
                                                  Integer courante, Integer pasParJour, bool pinceauOccupe);

// The resource criteria: the mode (0 replace, 1 add, 2 remove), the limit
// to the resources already extracted, the owner's code (empty: any), the
// user whose code may change the room (rooms; empty: any), the
// extraction weeks and grid marks, a family of the kind (record, 0: none)
// with the headings chosen and the row of those without a heading, the
// sites chosen (rooms; empty: any) and, for diplomas, whether one of the
// parts passing is enough.
struct TCriteresRessourcesExtraction {
  Byte Genre = 0;
  Byte Mode = 0;
  bool Limiter = false;
  std::string Proprietaire;
  std::string Acces;
  TypeDomaineHebdomadaire Semaines;
  TMarquesGrilleExtraction Marques;
  Cardinal Famille = 0;
  std::set<Cardinal> Rubriques;
  bool SansRubrique = false;
  std::set<Integer> Sites;
  bool AvecParties = false;
};
// The current resource of the resource table passes every criterion set.
bool RessourceCouranteSatisfaitCriteres(const TCriteresRessourcesExtraction& criteres);
// Every resource of the kind: replace sets its flag to the test (with the
// limit, only on those already extracted), add extracts those not
// extracted that pass, remove takes out those extracted that pass; then
// the resource list's selection follows and the display is refreshed.
void ExtraireRessourcesSelonCriteres(const TCriteresRessourcesExtraction& criteres);
