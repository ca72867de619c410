// The data half of the selection dialog (screens/courses/EcrSelec.h), the one
// pop-up list through which the program lets the user pick a subject, a
// resource of one kind, classes with their parts, a typology or a value of a
// short list. For the selection kinds 1 to 11 the dialog shows a row table
// built here: the candidates of the kind, their sort keys and headings,
// which rows are visible, selectable or marked, after the restriction boxes
// and free-time choices the user ticked (remembered per kind until the next
// base is read). Sizes and positions of the dialog are computed here too, so
// that every rule is tested without a display. Qt-free.
//
//   TPreparationSelection prep(GS_Salles, contexte);   // adapted settings
//   RemplirSelection(TableSelection(), prep.Reglages(), source);
//   ... prep goes out of scope: the stored settings are back, ticks kept
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Hook.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"

// --- kinds and settings ---------------------------------------------------------------------

enum TGenreSelection : Byte {
  GS_Liste = 0,            // a plain list the caller fills and draws
  GS_Matieres = 1,
  GS_Professeurs = 2,
  GS_Groupes = 3,
  GS_Classes = 4,
  GS_PartiesTD = 5,
  GS_PartiesOption = 6,
  GS_Salles = 7,
  GS_ClassesDuGroupe = 8,  // classes with their partitions and parts for a group
  GS_PartiesTDEleves = 9,  // TD parts, through their classes, for selected students
  GS_Typologies = 10,
  GS_TypologiesDuCours = 11,
};
constexpr Integer NombreGenresSelection = 12;

// The sort criteria (CritereTri).
enum TCritereSelection : Integer { CS_Nom = 0, CS_CodeOuCapacite = 1, CS_Occupation = 2, CS_Site = 3 };

// The no-site value of the rooms' comparison (TSites::SiteIndefini).
constexpr Integer SiteIndefiniSelection = 0;

// The settings of one selection kind.
struct TypeReglagesSelection {
  Byte AvecTri = 0;
  Byte AvecLibre = 0;
  Byte AvecExtraits = 0;
  Byte AvecCursus = 0;
  Byte AvecCapacite = 0;
  Byte AvecIntervenants = 0;
  Byte AvecProfsDeLaMatiere = 0;
  Byte AvecTypesAdequats = 0;
  Byte LibreSurTouteLaPeriode = 0;
  Byte ExtraitsUniquement = 0;
  Byte CursusUniquement = 0;
  Byte IntervenantsUniquement = 0;
  Byte NonIntervenantsUniquement = 0;
  Byte ProfsDeLaMatiereUniquement = 0;
  Byte TypesAdequatsUniquement = 0;
  Byte CapaciteUniquement = 0;
  Byte SiteCompatibleUniquement = 0;
  Integer Site = SiteIndefiniSelection;  // the site rooms are compared with
  Integer FamilleTri = 0;  // 1-based rank of the family heading the list; 0 none
  Integer CritereTri = 0;  // TCritereSelection
  bool operator==(const TypeReglagesSelection&) const = default;
};

// The twelve records, kinds 0 to 11, live for the whole run.
TypeReglagesSelection& ReglagesSelection(Integer genre);
// Every record back to the defaults; run at start and when a base is read.
void InitialiserReglagesSelection();

// The selection kind of a resource kind (0 to 5 give 2 to 7; others 0), and
// the resource kind a selection kind lists (8 to 11: classes; 0 and 1: 0xFF).
Byte GenreSelectionDeRessource(Integer genreRessource);
Byte GenreRessourceDeSelection(Integer genre);
// The family kind of a selection kind: subjects 0, teachers 1, classes and
// parts 2, rooms 4, others 3.
Byte TypeFamilleSelection(Integer genre);

// The criterion the keys use: the kind's, but a site criterion of the rooms
// falls back to the name while the base uses no sites.
Integer CritereTriSelection(Integer genre, const TypeReglagesSelection& reglages, bool sitesUtilises);
// The key of the sort band's label (a family: the prefix "EcrSelecTriPar"
// the caller follows with a space and the family's name).
std::string CleLibelleTri(Integer genre, const TypeReglagesSelection& reglages, bool sitesUtilises);

// What TFicheSelection.Preparer adapts of a kind's settings for one
// preparation only: the course context as the caller and the course data
// in use give it.
struct TContextePreparation {
  bool ContexteCours = false;
  bool AvecRestrictions = false;
  Byte UsageListesFiche = 0;          // 0 course card, 1 creation dialog, 3 extraction dialogs
  bool CoursPlace = true;             // the current course is not failed, unplaced or unplaceable
  bool UneSeuleClasseOuPartie = false;  // exactly one class, TD or option part, nothing else of the three
  bool SitesUtilises = false;
  Integer SiteCreation = SiteIndefiniSelection;  // the creation dialog's chosen site
  Integer SiteCommunCours = SiteIndefiniSelection;  // the card's courses' common site
  bool UnSeulProfesseur = false;      // the card's teacher column holds one teacher
  Integer NombreCours = 0;            // courses of the card
  bool ClasseAvecApports = false;     // the one class or part has a subject contribution
};
TypeReglagesSelection AdapterReglagesSelection(Integer genre, const TypeReglagesSelection& stockes,
                                               const TContextePreparation& contexte);

// Keeps a copy of the kind's stored settings and adapts them for the
// duration of one preparation; the copy is written back at destruction, but
// the ticks changed meanwhile by the user (the `...Uniquement` fields, the
// radio choice, the family and criterion) are kept.
class TPreparationSelection {
 public:
  TPreparationSelection(Integer genre, const TContextePreparation& contexte);
  ~TPreparationSelection();
  TPreparationSelection(const TPreparationSelection&) = delete;
  TPreparationSelection& operator=(const TPreparationSelection&) = delete;
  const TypeReglagesSelection& Reglages() const { return ReglagesSelection(genre_); }

 private:
  Integer genre_;
  TypeReglagesSelection copie_, adaptes_;
};

// --- the row table --------------------------------------------------------------------------

struct TypeLigneSelection {
  bool Rubrique = false;         // heading row
  bool Selectionnable = false;   // the row may be validated
  bool Selectionnable2 = false;  // second flag of kinds 8 and 9
  bool LigneClasse = false;      // a class row opening onto its partitions
  bool AvecPartitions = false;   // the class row has partition rows under it
  bool Visible = false;
  bool LignePartition = false;
  Byte GenreRessource = 0;       // search key; 3 for the part rows of a partition
  Cardinal Element = 0;          // subject, resource, partition, typology, or sub-family of a heading
  Integer Capacite = 0;          // rooms: 1 covers every week's headcount, -1 not, 0 otherwise
  Int64 Cle = 0;                 // sort key: heading block = key / 100000
  Integer Occurrences = 0;
  std::string Proprietaire;      // owner initials of a resource the user may not change
  bool SiteIncompatible = false;
};

// The rows in the order of the dialog's list: visible rows first, then by
// key and item. A row whose key and item (and partition flag) exist already
// is not added again. List row N (from 1) is position N.
class TTableSelection {
 public:
  bool Ajouter(const TypeLigneSelection& ligne);
  void Vider() { lignes_.clear(); }
  Integer Nombre() const { return Integer(lignes_.size()); }
  Integer NombreVisibles() const;
  // Position 1 to Nombre().
  const TypeLigneSelection& Ligne(Integer position) const { return lignes_.at(position - 1); }
  TypeLigneSelection& Ligne(Integer position) { return lignes_.at(position - 1); }
  // Position of the row of that item (a partition row or not); 0 when none.
  Integer Chercher(Cardinal element, bool partition = false) const;
  // Position of the first row with a key in [debut, fin); 0 when none.
  Integer PremiereDansCles(Int64 debut, Int64 fin) const;
  // Applies a change of visibility, keeping the order.
  void Reordonner();
  const std::vector<TypeLigneSelection>& Lignes() const { return lignes_; }
  std::vector<TypeLigneSelection>& Lignes() { return lignes_; }

 private:
  std::vector<TypeLigneSelection> lignes_;
};
// The dialog's one table.
TTableSelection& TableSelection();
Integer NombreLignesVisiblesSelection();

// --- keys and headings ----------------------------------------------------------------------

constexpr Int64 BlocCleSelection = 100000;
// Heading block of a text's initial: "0".."9" 1 to 10, "A".."Z" (any case)
// 11 to 36, any other character (accented ones among them) 0.
Integer RangInitiale(const std::string& texte);
// The heading text of the subjects list: 0 "EcrSelecRubriqueAutreCaractere",
// 1 to 36 "EcrSelecFormatRubriqueLettre" with the character, others "???".
std::string TexteRubriqueSelection(Integer rubrique);
// A subject's key: without family, position + block x 100000; with one,
// position + sub-family rank x 100000 (rank 0: none).
Int64 CleTriMatiere(Integer position, Integer bloc);

// What a resource's key depends on.
struct TCleRessource {
  Byte Genre = 0;                  // resource kind 0 to 5
  Integer Position = 0;            // in the resources' name index
  Integer PositionGroupe = 0;      // a simple room's room group; 0 none
  Integer Occurrences = 1;         // rooms
  Integer PositionClasse = 0;      // parts
  Integer PositionPartition = 0;   // parts
  Integer RangPartie = 0;          // parts: rank within the partition
  Integer Effectif = 0;            // rooms: headcount
  Integer Occupation = 0;          // rooms: occupation value
  Integer RangSite = 0;            // rooms
  // With a family: the position of the resource's relation record and its
  // sub-family's rank (0 none).
  Integer PositionRelation = 0;
  Integer RangSousFamille = 0;
};
Int64 CleTriRessource(const TCleRessource& r, Integer critere, bool avecFamille);
// A partition row: class position x 100000 + partition position x 100.
Int64 ClePartition(Integer positionClasse, Integer positionPartition);

// Adds the heading rows. Subjects without family (`matieresSansFamille`):
// one heading per block 0 to 36 that holds a row. A family: the key-1
// heading when some row has a key from 2 to 99999, then one per sub-family
// (rank, record) that has a selectable row in its block. Visible headings
// only; answers the heading count.
struct TSousFamilleSelection {
  Integer Rang = 0;
  Cardinal SousFamille = 0;
};
Integer CreerRubriquesSelection(TTableSelection& table, bool matieresSansFamille,
                                const std::vector<TSousFamilleSelection>& sousFamilles);
// Opens or closes the heading at a position: every row of its block changes
// visibility (with a family: the block of the sub-family's rank, or keys 2
// to 99999 for the key-1 heading). Answers the heading's new position.
Integer BasculerRubriqueSelection(TTableSelection& table, Integer position, bool avecFamille);
// The open headings, kept across a rebuild: with a family the sub-family
// record + 1 (1 for the key-1 heading), else the heading's block.
std::vector<Integer> MemoriserRubriquesOuvertes(const TTableSelection& table, bool avecFamille);
// The type-ahead search: the list row of the first subject or resource
// whose name (`nom`) is not below the text (locale, case-insensitive,
// string sort), its heading opened first when it was closed; the number
// of visible rows when every name is below it.
Integer ChercherLigneSelection(TTableSelection& table, const std::string& texte, bool avecFamille,
                               const std::function<std::string(const TypeLigneSelection&)>& nom);
// The visibility a row gets when added (VisibiliteLigne).
bool VisibiliteLigneSelection(const std::vector<Integer>& ouvertes, bool avecFamille, Integer genre,
                              Byte genreRessource, Cardinal sousFamille, Integer blocMatiere);

// --- filters ---------------------------------------------------------------------------------

// The free-time answer of one resource over the course data in use.
struct TLibreRessource {
  Byte Contexte = 0;              // UsageListesFiche
  bool AvecDonneesCours = true;
  bool LibrePourLigne = true;     // creation and extraction dialogs: free over the current line
  Integer Concernes = 0;          // course card: courses the test looked at
  Integer Libres = 0;             // free in all their weeks
  Integer PartiellementLibres = 0;
  bool LibresEgalConcernes = false;
  Integer NombreCoursFiche = 0;
  bool Extraite = true;
  bool Visible = true;            // under the user's preference
};
// RessourceRetenuePourCours: whether the resource is kept, and whether it
// clears the nothing-found flag.
// Kind 8 keeps a resource free for every course on every week.
bool RessourceRetenuePourCours(Integer genre, const TypeReglagesSelection& reglages, const TLibreRessource& r,
                               bool& trouve);

// A room's capacity mark: 1 when its headcount covers the course headcount
// of every week 1 to 52, else -1.
Integer MarqueCapacite(Integer effectif, const std::array<Integer, 52>& effectifsParSemaine);
// A row passes the capacity box unless it is ticked, the mark is not 1 and
// the room has a headcount (a room without one always passes).
bool PasseCapacite(const TypeReglagesSelection& reglages, Integer marque, Integer effectif);

// The teaching-team boxes for one teacher: added, refused, or left to the
// common rule (no box applies, or no single class or part).
enum class TDecisionEquipe { Suite, Ajouter, Refuser };
TDecisionEquipe DecisionEquipe(const TypeReglagesSelection& reglages, bool uneSeuleClasse, bool classeTrouvee,
                               bool dansEquipe, bool coursDansMatiere);

// --- candidates -----------------------------------------------------------------------------

// One candidate resource as the data gives it; the filling rules of the
// kinds are applied on these, so that they are tested without a base.
struct TCandidatSelection {
  Cardinal Ressource = 0;
  TCleRessource Cle;
  bool VisiblePreference = true;   // not hidden by the user's preference
  bool Extraite = true;
  bool Modifiable = true;          // the user may change it
  std::string Proprietaire;
  bool SansNom = false;            // the kind's empty-choice resource
  Cardinal SousFamille = 0;        // with a family
  // Parts: their class and partition (record numbers) and the keys of
  // their rows.
  Cardinal Classe = 0;
  Cardinal Partition = 0;
  Int64 CleClasse = 0;
  Int64 CleLignePartition = 0;
  // Course context: the free-time answer, the room's site incompatibility
  // and the teaching-team facts.
  TLibreRessource Libre;
  Integer Site = 0;                // rooms: their site (their group's for a simple room)
  bool SiteIncompatible = false;
  bool DansEquipe = false;
  bool CoursDansMatiere = false;
};

// The facts of a course context that the resources' filling reads.
struct TContexteRemplissage {
  Integer Genre = 0;
  bool AvecAucun = false;
  bool AvecFamille = false;
  bool UneSeuleClasseOuPartie = false;
  bool ClasseTrouvee = true;
  Byte UsageListesFiche = 0;
  std::array<Integer, 52> EffectifsParSemaine{};
  std::vector<Integer> RubriquesOuvertes;
  bool Trouve = false;             // the nothing-found flag cleared
};

// Plain resources (kinds 2 to 7 without course context).
void RemplirRessourcesSimples(TTableSelection& table, const TypeReglagesSelection& reglages,
                              TContexteRemplissage& contexte, const std::vector<TCandidatSelection>& candidats);
// Resources for a course: the free-time filter, capacities, sites and the
// teaching-team boxes; parts without family bring their partition row
// (hidden) and their class row, neither selectable.
void RemplirRessourcesPourCours(TTableSelection& table, const TypeReglagesSelection& reglages,
                                TContexteRemplissage& contexte, const std::vector<TCandidatSelection>& candidats);

// Classes with their partitions and parts (kinds 8 and 9).
struct TPartieGroupe {
  Cardinal Partie = 0;
  bool Visible = true;
  Int64 Cle = 0;
};
struct TPartitionGroupe {
  Cardinal Partition = 0;
  bool AvecFamille = false;  // a partition with a family gets only its part rows
  Int64 Cle = 0;
  std::vector<TPartieGroupe> Parties;
};
struct TClasseGroupe {
  Cardinal Classe = 0;
  Int64 Cle = 0;
  bool VisiblePreference = true;
  bool Extraite = true;
  Cardinal SousFamille = 0;
  std::vector<TPartitionGroupe> Partitions;
};
// `classesPrises` and `partiesPrises` sorted; `filtreExtraits` applies the
// extraction box (kind 8, not 9).
void RemplirClassesEtParties(TTableSelection& table, const TypeReglagesSelection& reglages,
                             TContexteRemplissage& contexte, const std::vector<TClasseGroupe>& classes,
                             const std::vector<Cardinal>& classesPrises, const std::vector<Cardinal>& partiesPrises,
                             bool filtreExtraits);

// Classes for the day planning (kind 4 while a planning display is open):
// every class with its partitions and the parts not in `partiesPrises`
// (sorted), then its row, selectable unless the planning shows it already
// (`classesPrises`, sorted); the extraction box and the user's preference
// leave classes out.
void RemplirClassesPourPlanning(TTableSelection& table, const TypeReglagesSelection& reglages,
                                TContexteRemplissage& contexte, const std::vector<TClasseGroupe>& classes,
                                const std::vector<Cardinal>& classesPrises, const std::vector<Cardinal>& partiesPrises);

// --- sizes and places -------------------------------------------------------------------------

// The heights of the top panels by the settings in use (DisposerControles).
struct TDispositionSelection {
  bool BlocUniquement = false;
  bool Extrait = false, Separateur = false, Libre = false, Separateur2 = false;
  Integer HautExtrait = 0, HautSeparateur = 0, HautLibre = 0, HautSeparateur2 = 0, HautLabel = 0;
  Integer HauteurLabel = 0;
  // Tops of the boxes shown, in their order (cursus, capacity, site,
  // teachers, non-teachers, subject teachers, typologies); -1 hidden.
  std::array<Integer, 7> HautsCases{};
  Integer HauteurCases = 0;   // PanelCheckBox
  Integer HauteurTri = 0;     // PanelTri
  Integer HauteurNouveau = 0; // PanelNouveau
};
TDispositionSelection DisposerSelection(const TypeReglagesSelection& reglages, Byte avecNouveau);

constexpr Integer HauteurBoutonsSelection = 35;
// The client height (CalculTailleFenetre): at least 8 rows; a list that
// would carry the dialog past the main window is cut to two thirds of its
// height when that fits under the dialog's top, else to what is left
// above its bottom (more than 150), else to the minimal height.
struct TMesureSelection {
  Integer HauteurFixe = 0;     // the four panels + 1
  Integer HauteurLigne = 16;
  Integer NombreLignes = 0;
  Integer HautFiche = 0;       // the dialog's top
  Integer HautPrincipale = 0;  // the main window's
  Integer HauteurPrincipale = 0;
  // The dialog's frame and title band (its height less its client
  // height): the window, not only its client area, must end within the
  // main window.
  Integer HauteurCadre = 0;
};
// Three rows and the panels.
Integer HauteurMinimaleSelection(Integer hauteurFixe, Integer hauteurLigne);
Integer HauteurClientSelection(const TMesureSelection& m);
// The width: the columns plus one each; at least 200 when the free-time or
// curriculum boxes show and no planning display is open (the first column
// then takes the extra, `elargissement`).
Integer LargeurColonnesSelection(const std::vector<Integer>& largeurs, bool libreOuCursus, bool planningOuvert,
                                 Integer& elargissement);
// The dialog's top-left corner beside the calling control's screen
// rectangle, kept on the main window; the top is computed before the height
// (which depends on it), the left once the width is known.
Integer HautSelection(const TRect& place, const TRect& principale);
Integer GaucheSelection(const TRect& place, const TRect& principale, Integer largeur);

// --- the title row's calculation menu ------------------------------------------------------

// The menu a left click on the title row's second column opens: for the
// teachers (kind 2) the occupation over the year or the period, not while
// the base manages an apprentice centre; for classes and parts (kinds 4 to
// 6) the hour volumes over the year or the period. The item of the user's
// present choice is ticked.
struct TMenuCalculSelection {
  bool Ouvert = false;
  std::array<std::string, 2> Cles;  // the items' keys: tag 0 (the year), tag -1 (the period)
  Integer Decalage = 0;             // pixels right of the list's left edge
  Integer Coche = 0;                // the ticked item: 0 or 1
};
TMenuCalculSelection MenuCalculSelection(Integer genre, bool modeCFA, bool occupationAnnuelle, bool volumesAnnuels);
// A choice of that menu (tag 0 the year, -1 the period) stored in the
// user's parameters; false when the kind has no such menu.
bool ChoisirModeCalculSelection(Integer genre, Integer tag);
// The user's present choices (true: over the year).
bool OccupationAnnuelleSelection();
bool VolumesAnnuelsSelection();

// --- from the open base ---------------------------------------------------------------------

struct DonneesFicheCours;

// What a preparation asks (TFicheSelection.Preparer's arguments).
struct TDemandeSelection {
  Integer Genre = 0;
  bool AvecAucun = false;
  bool ContexteCours = false;
  std::vector<Integer> RubriquesOuvertes;
};
// Fills TableSelection for the kind from the open base with the settings
// in use (RemplirSelection); answers whether the nothing-found flag was
// cleared. With a family chosen (FamilleTri) the rows fall under the
// headings of its sub-families, those without one first.
bool RemplirSelection(const TDemandeSelection& demande, const TypeReglagesSelection& reglages);
// The family record of the settings' family rank for the kind; 0 none.
Cardinal FamilleDeTri(Integer genre, const TypeReglagesSelection& reglages);
// The course context the preparation adapts the settings to, read from the
// course data in use.
TContextePreparation ContextePreparationSelection(bool contexteCours, bool avecRestrictions);
// The text a row is searched by: a subject's code (criterion 1) or name, a
// resource's name.
std::string NomRechercheSelection(Integer genre, Integer critere, const TypeLigneSelection& ligne);
// The site of the card's first course when every course has that same site
// of its own, else none.
Integer SiteCommunDesCours(const DonneesFicheCours& fiche);
// The teachers of the teaching team of a class or part over every week
// (sorted record numbers).
std::vector<Cardinal> EquipePedagogiqueDeClasse(Cardinal classe);
// The weeks 1 to 52.
struct TypeDomaineHebdomadaire;
TypeDomaineHebdomadaire SemainesDeLAnnee();

// --- what the dialog asks of the screens above -------------------------------------------

// The course card's data (FicheCoursCourante).
DonneesFicheCours* FicheCoursSelectionParDefaut();

struct TServicesSelection {
  // Which course data the course-related kinds work on: 0 the course card,
  // 1 the creation dialog, 3 the extraction dialogs. Default: 0.
  THook<Byte()> UsageListesFiche;
  // That course data. Default: the course card's (data/courses/FicheCours.h).
  THook<DonneesFicheCours*()> FicheEnUsage{FicheCoursSelectionParDefaut};
  // The creation dialog's chosen site. Default: none.
  THook<Integer()> SiteChoisi;
  // The course headcount of the course data in use for weeks 1 to 52, the
  // resource of the current room line left out. Default: all zero.
  THook<std::array<Integer, 52>()> EffectifsParSemaineFiche{[] { return std::array<Integer, 52>{}; }};
  // A day or weekly planning display is open. Default: no.
  THook<bool()> PlanningOuvert;
  // The subject pick list (several at once with `multiple`): the chosen
  // subjects' positions in the subjects' index 1, the subjects table left
  // on the one chosen otherwise; answers the dialog's result (1 validated).
  // Default: nothing chosen (0).
  THook<Integer(bool multiple, std::vector<Cardinal>& positions, const TRect& place)> ChoisirMatieres;
  // The maximum hours a day (`parJour`) or a week of the subjects shown
  // selected in the subjects list, picked in a list of hours; the list
  // refreshed. Default: nothing.
  THook<void(bool parJour, const TRect& place)> ChoisirMaxHeuresMatieres;
  // Kind 9: the TD parts every student selected in the students list
  // follows (and those tied to them). Default: none.
  THook<std::vector<Cardinal>()> PartiesDesElevesSelectionnes;
  // The resources (record numbers) the open day planning shows as its
  // chosen rows. Default: none.
  THook<std::vector<Cardinal>()> RessourcesDuPlanning;
};
extern TServicesSelection ServicesSelection;
