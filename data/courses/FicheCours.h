// The course card: a working copy of one or several courses (one course, a
// family, a selection over some weeks) that the course screens edit and save
// back as a new course. It gathers the resources of its courses under seven
// headings (0 the subject, 1 teachers, 2 groups, 3 classes, 4 TD parts, 5
// option parts, 6 rooms), the weeks all or only some of them take, counters
// by state, place mode and protection, the occupation of each resource's
// places and the week summary that bounds the week editors.
//
// The entry list always starts with one empty entry per heading; real
// entries of a heading follow its empty entry. Positions are 1-based.
#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/courses/ResumeSemaines.h"
#include "containers/TableIndices.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// A set of places of the week grid (at most 1,008 places).
using EnsemblePlaces = std::bitset<1008>;

constexpr Integer NombreRubriquesFiche = 7;
enum TRubriqueFiche : Byte {
  RF_Matiere = 0, RF_Professeurs, RF_Groupes, RF_Classes, RF_PartiesTD, RF_PartiesOption, RF_Salles
};

struct EntreeFicheCours {
  Cardinal Ressource = 0;  // the subject for heading 0; 0 for a heading's empty entry
  Cardinal Lien = 0;       // the link when the entry stands for exactly one
  Integer Nombre = 1;      // links merged into the entry
  TypeDomaineHebdomadaire SemainesFamille;
  TypeDomaineHebdomadaire SemainesPartielles;
  TypeDomaineHebdomadaire Semaines;
  void* EditeurSemaines = nullptr;  // a screen's control, not owned
  bool OccupationCalculee = false;
  bool EnsemblesAlloues = false;    // the six place sets are kept
  EnsemblePlaces Indisponibles, Souhaitees, Occupees, Verrouillees, MaintenuesPlacees, Protegees;
  bool RessourceInaccessible = false;
  bool HorsSemaines = false;
  Byte Rubrique = 0;
  Cardinal GroupeSalles = 0;
};

// Course counters (DonneesFicheCours::Compteurs).
enum TCompteurFiche : Integer {
  CF_RessourceInaccessible = 0, CF_Placables, CF_Peres, CF_Fils, CF_Mobiles, CF_MobilesNonFils,
  CF_MobilesNonPlaces, CF_CumulablesNonFils, CF_VariablesAjustes, CF_FixesNonFils
};
// State counters (DonneesFicheCours::Etats).
enum TCompteurEtatFiche : Integer {
  CE_Verrouille = 0, CE_VerrouilleSouple, CE_Place, CE_NonPlace, CE_EnEchec, CE_NonPlacable
};

struct DonneesFicheCours {
  std::vector<Cardinal> Cours;  // sorted; a parent stands for its family
  Integer Duree = 0;
  Integer Effectif = 0;
  std::vector<std::unique_ptr<EntreeFicheCours>> Entrees;
  Integer DebutsRubriques[NombreRubriquesFiche] = {};
  Integer NombreRubriques[NombreRubriquesFiche] = {};
  EnsemblePlaces IndisposUnion, IndisposIntersection, SouhaitsUnion, SouhaitsIntersection;
  EnsemblePlaces IndisposPropres, SouhaitsPropres;
  EnsemblePlaces IndisposRessources, OccupationsRessources;
  Integer HeuresMatiereParJour[7] = {};
  Integer EntreesDansSemaines = 0;
  TypeDomaineHebdomadaire SemainesFiche;
  TypeDomaineHebdomadaire SemainesCoursPartielles;
  TypeDomaineHebdomadaire SemainesPotentiellesPartielles;
  TypeDomaineHebdomadaire SemainesCours;
  TypeDomaineHebdomadaire SemainesPotentielles;
  Integer NombreSeances = 0;
  Integer CoursProteges = 0;
  Integer Compteurs[10] = {};
  Integer Etats[6] = {};
  Byte PlaceVariable = 1;
  Byte ModeSeances = 0;  // 0 fixed sessions, 1 mobile, 2 mobile and cumulable
  ResumeSemainesFiche Resume;

  Integer NombreEntrees() const { return Integer(Entrees.size()); }
  bool Contient(Cardinal cours) const;
};

// Heading of a resource kind (1-5 give 2-6, others 1) and back (2-6 give
// 1-5, others 0), the top bit ignored; the position of a kind in the grids.
Byte OrdreGenreFicheCours(Byte genre);
Byte GenreDeRubriqueFicheCours(Byte rubrique);
Byte OrdreGenreAffichage(Byte genre);

// The module's card (made by the screens) and the duration of the extracted
// courses loaded in cards.
DonneesFicheCours*& FicheCoursCourante();
// Whether the course (a child through its parent) is on the module's card
// and, when the treatment's own weeks are not empty, the weeks meet them
// (the grids highlight and keep such courses' blocks).
bool CoursRetenu(Cardinal cours, const TypeDomaineHebdomadaire& semaines);
Integer DureeCoursExtraitsFiches();

std::unique_ptr<DonneesFicheCours> AllouerDonneesFicheCours();
void LibererDonneesFicheCours(DonneesFicheCours* fiche);
// Empties the card over the weeks: seven empty entries, starts 1 to 7.
void InitialiserFicheCours(const TypeDomaineHebdomadaire& semaines, DonneesFicheCours& fiche);
// Loads a course (see the .cpp); the current course, link and resource kept.
void ChargerCoursDansFiche(Cardinal cours, bool recalculerSemaines, bool recalculerValeurs,
                           const TypeDomaineHebdomadaire& semaines, DonneesFicheCours& fiche);
void ChargerCoursCourantDansFiche(bool reinitialiser, const TypeDomaineHebdomadaire& semaines, bool recalculerSemaines,
                                  DonneesFicheCours& fiche, bool recalculerValeurs);
// Removes a course; with weeks, only those weeks of the treatment while
// others remain. Counters never go below 0.
void RetirerCoursDeFiche(Cardinal cours, bool recalculerSemaines, bool recalculerValeurs,
                         const TypeDomaineHebdomadaire& semaines, DonneesFicheCours& fiche);
void ReconstruireFicheCours(DonneesFicheCours& fiche);
void CalculerSemainesFicheCours(DonneesFicheCours& fiche);
// The new entry, or nullptr when refused; merged into a like entry when one
// exists (then that entry).
EntreeFicheCours* AjouterRessourceFicheCours(Cardinal ressource, Cardinal lien, Cardinal groupeSalles,
                                             DonneesFicheCours& fiche, bool ficheNonVide, bool inaccessible,
                                             const TypeDomaineHebdomadaire& famille,
                                             const TypeDomaineHebdomadaire& semaines, Byte rubrique);
void DiminuerRessourceFicheCours(Cardinal ressource, Integer nombre, Byte rubrique, DonneesFicheCours& fiche);
// The heading starts and counts from the entry list (after entries were
// taken out of it directly).
void RecompterRubriquesFicheCours(DonneesFicheCours& fiche);
// Unlinks and frees an entry.
void RetirerEntreeFicheCours(EntreeFicheCours* entree, DonneesFicheCours& fiche);
// Creates a course from the card; with `typologieEtPonderations` it takes
// the current typology and weighting and the default second weighting.
bool EnregistrerFicheCours(DonneesFicheCours& fiche, bool typologieEtPonderations);
void CreerRelationsFicheCours(DonneesFicheCours& fiche, const TypeDomaineHebdomadaire& semaines);
void RetirerCoursSelonIndicateurs(bool mode, DonneesFicheCours& fiche);
void RetirerCoursNonPlacesDeFiche(bool garderExtraits, DonneesFicheCours& fiche);
// Keeps only the courses linked over the user's period to one of the
// resources (the first nameless one left out), placed on that day (day -1:
// any); with several courses, the unplaced ones go too.
void RestreindreFicheAuxRessources(DonneesFicheCours& fiche, Integer jour, std::vector<Cardinal> ressources);
void RestreindreFicheARessource(DonneesFicheCours& fiche, Integer jour, Cardinal ressource);
// The positions of the entries of a resource (not under heading 0), added sorted.
void PositionsRessourceFicheCours(Cardinal ressource, const DonneesFicheCours& fiche, std::vector<Integer>& positions);
bool CoursDansFicheCourante(Cardinal cours);
bool CoursDansFicheCouranteEtDomaine(Cardinal cours, const TypeDomaineHebdomadaire& semaines);

// --- navigation ---------------------------------------------------------------------------

EntreeFicheCours* NiemeElementListe(Integer n, DonneesFicheCours& fiche);
EntreeFicheCours* NiemeEntreeRenseignee(Integer n, DonneesFicheCours& fiche);
EntreeFicheCours* NiemeEntreeDeRubrique(Integer n, Byte rubrique, DonneesFicheCours& fiche);
Integer PositionEntree(const DonneesFicheCours& fiche, const EntreeFicheCours* entree);
Integer RangEntreeDansRubrique(const DonneesFicheCours& fiche, const EntreeFicheCours* entree);
Byte RubriqueDePosition(Integer position, const DonneesFicheCours& fiche, bool* debut = nullptr);
EntreeFicheCours* ChercherEntreeFicheCours(Cardinal ressource, Byte rubrique, DonneesFicheCours& fiche);
std::string LibelleEntreeFicheCours(const EntreeFicheCours& entree);
// Room entries of the room, or of rooms of the room group it is (0 unless a room group).
Integer NombreEntreesSalle(Cardinal salle, const DonneesFicheCours& fiche);
// Each entry from the head, SalleMultipleEnCours set for a multiple room's
// entry; the entry where the routine answered true.
EntreeFicheCours* ParcourirRessourcesFicheCours(DonneesFicheCours& fiche,
                                                const std::function<bool(EntreeFicheCours&)>& routine);

// The places of the current course family's unavailabilities (kind 1) or
// wishes (kind 0), over all weeks.
void PlacesIndisponiblesCoursCourant(Byte genre, EnsemblePlaces& places);

// --- the card and the commands (CommandesCoursFiche.cpp) -------------------------------------

// What the card operations of the commands need of the screens.
struct TServicesFicheCommandes {
  // Refreshes the grids, the services display and, with `rafraichirListe`,
  // the current list after a command on these courses. Default: nothing.
  THook<void(const TypeTableIndices& cours, bool rafraichirListe)> RafraichirVues;
  // Whether the display of the courses of resources is open. Default: no.
  THook<bool()> AffichageCoursDesRessourcesOuvert;
  // The colour dialog on a colour (whether the user confirmed), and the
  // subjects selected in the subject list. Defaults: cancelled; none.
  THook<bool(TColor& couleur)> ChoisirCouleur;
  THook<void(TypeTableIndices& matieres)> MatieresSelectionnees;
  // The course selection of the screens, read and set. Defaults: none; nothing.
  THook<std::vector<Cardinal>()> LireSelectionCours;
  THook<void(const std::vector<Cardinal>& cours)> SelectionnerCours;
  // The courses the lists show (extracted), the grids' temporary blocks
  // hidden, the course list display activated (whether it is the active
  // one), its selection cleared, the list refreshed. Defaults: none; nothing.
  THook<std::vector<Cardinal>()> LireCoursExtraits;
  THook<void()> EffacerBlocsTemporairesGrilles;
  THook<bool()> ActiverListeCours;
  THook<void()> ViderSelectionListeCours;
  THook<void()> RafraichirListeCours;
  // The places of the course valued over the weeks with the states the
  // soft lock protects (the placement engine's evaluation). Default: nothing.
  THook<void(Cardinal cours, const TypeDomaineHebdomadaire& semaines, Byte etatsProteges)> EvaluerPlacesCours;
  // While the course list is the active display, its selection made the
  // card's courses (the card not reloaded). Default: nothing.
  THook<void(const std::vector<Cardinal>& cours)> SynchroniserSelectionListeCours;
  // The blocks of these courses made again on every open grid. Default: nothing.
  THook<void(const TypeTableIndices& cours)> ActualiserCoursSurGrilles;
  // The course card opened again for its first course when the planning or
  // the weekly planning display is open, or, when a grid's drop asked for
  // it (`demandeDepot`), while the course list is the active display or the
  // zoomed grid display is open; whether it was opened. Default: no.
  THook<bool(Cardinal cours, bool demandeDepot)> RouvrirFicheCours;
  // The day planning: whether its display is open; whether some display is
  // the active one of the main window; the lone course of the card valued
  // there (no diagnostics; a parent's children too); its day tab of a day
  // (the rank among the working days) selected; the course shown on its
  // grid. Defaults: no; no; nothing.
  THook<bool()> PlanningJourOuvert;
  THook<bool()> AffichageActif;
  THook<void(Cardinal cours)> EvaluerCoursDansFiche;
  THook<void(Integer jour)> SelectionnerJourPlanning;
  THook<void(Cardinal cours)> MontrerCoursSurPlanning;
};
extern TServicesFicheCommandes ServicesFicheCommandes;

// Loads the placed courses of the current resource over the working weeks
// into the main card.
void ChargerCoursPlacesDeRessourceDansFiche();
// Loads the main card's courses into the card; with several subjects, no
// subject entry is kept.
void ChargerSelectionDansFiche(DonneesFicheCours& fiche);
// The same, without the groups, the TD parts replaced by the resource they
// are attached to; weeks and values recomputed.
void ChargerSelectionDansFicheExtraction(DonneesFicheCours& fiche);
// After a command: the main card of one course recomputed, its places
// valued over the modifiable weeks and, for a course left unplaced, the
// course list's selection made the card's; of several, its unplaced
// courses the lists do not show removed (unless the courses of resources
// are shown); the blocks of the courses remade on the grids, the views
// refreshed (the list only with `rafraichirListe`); a lone course without a
// place shown on the open day planning (its best place's day tab
// selected); the card opened again where the displays ask for it. Whether
// the card was opened again.
bool ActualiserApresModificationCours(const TypeTableIndices& cours, bool rafraichirListe);
// A grid's drop handling asks the next refresh after a command to open the
// card again; that refresh takes the request (reads and clears it).
void DemanderFicheCoursApresDepot();
bool PrendreDemandeFicheCoursApresDepot();
// The colour dialog on the current subject's colour; the selected subjects
// take the colour confirmed.
bool ChoisirCouleurMatieresSelectionnees();
// The courses shown become the selection, the main card made afresh over
// the working weeks; with `sansSeance`, parents replaced by their children
// and only the courses without session in the working weeks kept.
void SelectionnerCoursExtraits(bool sansSeance);
// After an extraction: the course list shown; the main card loses the
// courses its flags now exclude; an empty card clears the list's selection.
void ActiverListeCoursApresExtraction();
// The values the course creation dialog starts from: one hour, no
// typology, no site.
struct TValeursCreationCours {
  Cardinal Duree = 0;
  Cardinal Typologie = 0;
  Cardinal Site = 0;
};
TValeursCreationCours& ValeursCreationCours();
void InitialiserValeursCreationCours();
// The user's working weeks become W; the flags follow. Emptying them keeps
// the course selection, which comes back, limited to the courses in the
// period, when they are filled again.
bool ChangerPeriodeTravail(const TypeDomaineHebdomadaire& semaines);

// --- occupation (FicheCoursOccupation.cpp) --------------------------------------------------

// For a card of one course (or none while a course is being created):
// the subject, the course's own unavailable and wished places, every
// entry's place sets and the subject places per day.
void CalculerValeursFicheCours(DonneesFicheCours& fiche);
void CalculerOccupationsFicheCours(DonneesFicheCours& fiche);
// The availability cells of the current resource (and, with `liees`, of the
// resources tied to it) over the weeks (within the card's weeks when given).
void CalculerOccupationRessourceFicheCours(DonneesFicheCours* fiche, const TypeDomaineHebdomadaire& semaines,
                                           std::vector<Cardinal>& cellules, bool liees);
EntreeFicheCours* EntreeSalleMultipleDeReference(EntreeFicheCours& entree, DonneesFicheCours& fiche);
TypeDomaineHebdomadaire SemainesEntreeSalleMultiple(const EntreeFicheCours& entree, const DonneesFicheCours& fiche);
// Whether a course creation screen is open (the card of no course is then
// computed). Default: no.
extern THook<bool()> CreationCoursOuverteHook;
