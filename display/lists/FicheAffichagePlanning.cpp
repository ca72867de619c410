/*
 * Shows courses in a grid that has two modes: the general one gives a row to each resource the
 * user gathered, across the days, and the list one gives a column to each resource of the current
 * list, down the hours of one day. Actualiser drives the work: it builds the grid for the mode,
 * loads the course form, applies the view, carries the list's selection to the grid and lays out
 * the panel. A column chosen in the grid goes back to the list's selection. FormCreate and
 * FormDestroy set and clear the state shared by the module, including the options and resources
 * kept between openings.
 */
#include "display/lists/FicheAffichagePlanning.h"

#include <algorithm>
#include <memory>

#include "display/EntreesMenuContextuel.h"
#include "display/lists/GenresAffichage.h"
#include "viewmodel/lists/PlanningCalculs.h"
#include "framework/Traduction.h"
#include "grid/BlocDeplacement.h"
#include "grid/BlocMeilleurePlace.h"
#include "grid/CadreLibelles.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/SaisieLibelleHoraire.h"
#include "platform/Classes.h"
#include "platform/qt/ExtCtrls.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/DispositionFormulaire.h"
#include "ui/skin/MenuContextuel.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "viewmodel/grid/DonneesGrilleLabel.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/VuePlanning.h"
#include "viewmodel/grid/GeometrieZoom.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

// The frame that owns the shared planning state. Actualiser compares itself with it, so a frame
// that is no longer current does not refresh.
TFicheAffichagePlanning* PlanningCourant = nullptr;
bool FichePlanningPrete = false;
// Up while the day tabs are rebuilt, so that ListeJoursPlanningChange does not take an
// intermediate tab for the user's choice of day.
bool ConstructionOngletsJours = false;
// Taken by FormCreate and given back by FormDestroy; in between, ParenteMontree reads its Classes
// member and the title band's toggle changes it.
calculs_planning::TParentesPlanning ParentesOuverture;

constexpr Integer HauteurBouton = 22;
constexpr Integer HauteurTitre = 24;

// The caller owns the list. Written as *Liste(...) in a call, it lives until the end of that
// statement, so the grid's setter must not keep the reference.
std::unique_ptr<TStringList> Liste(const std::vector<std::string>& textes) {
  auto l = std::make_unique<TStringList>();
  for (const std::string& t : textes) l->Add(t);
  return l;
}

// The planning's panel and its title band; then, once the band has its
// configuration button, the unplaced courses' button, the buttons' row, the
// day tabs and the grid's panel in them (all placed on a resize).
const TDescriptionControle kPlanningTitre[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 640, .H = 480},
    {.Genre = kPanneauNu, .Nom = SansNom(Q_MEMBRE(TFicheAffichagePlanning, PanelPlanning)), .L = 640, .H = 480},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicheAffichagePlanning, TitrePlanning)),
     .Parent = "PanelPlanning"}};
const TDescriptionControle kPlanning[] = {
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueCadrePlanning, TFicheAffichagePlanning, BtnCoursNonPlaces)), .Parent = "PanelPlanning",
     .L = 130, .H = HauteurBouton},
    {.Genre = kPanneauNu, .Nom = SansNom(Q_LIE_MEMBRE(TVueCadrePlanning, TFicheAffichagePlanning, PanelBoutons)), .Parent = "PanelPlanning"},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueCadrePlanning, TFicheAffichagePlanning, BtnEnleverSelection)),
     .Parent = "PanelBoutons", .L = 90, .H = HauteurBouton},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheAffichagePlanning, BtnVider)), .Parent = "PanelBoutons", .L = 90,
     .H = HauteurBouton},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheAffichagePlanning, BtnClasses)), .Parent = "PanelBoutons",
     .L = 90, .H = HauteurBouton},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheAffichagePlanning, BtnSalles)), .Parent = "PanelBoutons", .L = 90,
     .H = HauteurBouton},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheAffichagePlanning, BtnProfs)), .Parent = "PanelBoutons", .L = 90,
     .H = HauteurBouton},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueCadrePlanning, TFicheAffichagePlanning, BtnCours)), .Parent = "PanelBoutons", .L = 90,
     .H = HauteurBouton},
    {.Genre = kBandeOnglets, .Nom = SansNom(Q_LIE_MEMBRE(TVueCadrePlanning, TFicheAffichagePlanning, ListeJoursPlanning)),
     .Parent = "PanelPlanning"},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheAffichagePlanning, PanelGrille)), .Parent = "ListeJoursPlanning",
     .Option = 1}};

// The grid, made in the grid's panel when the frame is created (the general
// mode moves it).
TControl* CreerGrille(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  // The owner is the one the controls' holder gives for this parent. Nommer applies the entry's
  // name, by which the layout table also refers to the grid.
  auto* grille = new TGrilleZoom(f.ProprietaireDe(parent), parent);
  f.Nommer(d.Nom, grille);
  return grille;
}
const TGenreControle GrilleDuPlanning{&CreerGrille};
const TDescriptionControle kGrille[] = {{.Genre = &GrilleDuPlanning, .Nom = SansNom(Q_MEMBRE(TFicheAffichagePlanning, Grille)), .Parent = "PanelGrille"}};

// The planning's panel laid out in its outer size: the title band above; at
// the bottom, in the general mode, the buttons' row with the unplaced
// courses' button above it, else that button alone (code); between the band
// and the buttons, the grid in the general mode, else the day tabs, the
// grid's panel in them (this table) and the grid filling that panel. The
// grid's panel's height, max(0, max(0, h - 64) - 29), is max(0, h - 93):
// both are 0 when h < 64.
constexpr Cardinal kSiGeneral = 1, kSiListe = 2;
// With the constants above, the grid's top is 24 + 6 = 30.
constexpr Integer HautGrille = HauteurTitre + 6;
// Distances up from the panel's bottom: the buttons' row starts at 6 + 22 = 28, and the unplaced
// courses' button above it, in the general mode, at 28 + 22 + 6 = 56.
constexpr Integer BasBoutons = 6 + HauteurBouton, BasGeneral = BasBoutons + HauteurBouton + 6;
// In a panel 480 high, the general grid gets 480 - 56 - 6 - 30 = 388. In the list mode the tabs
// get 480 - 28 - 6 - 30 = 416, and the grid's panel inside them 416 - 29 = 387.
const TDispositionControle kGrillePlanning[] = {
    {"Grille", cote::Fixe(1), cote::Fixe(HautGrille), cote::L(-3, 0), cote::H(-BasGeneral - 6 - HautGrille, 0),
     "PanelPlanning", kSiGeneral, true},
    {"ListeJoursPlanning", cote::Fixe(1), cote::Fixe(HautGrille), cote::L(-3, 0),
     cote::H(-BasBoutons - 6 - HautGrille, 0), "PanelPlanning", kSiListe, true},
    {"PanelGrille", cote::Fixe(3), cote::Fixe(26), cote::L(-9, 0), cote::H(-BasBoutons - 6 - HautGrille - 29, 0),
     "PanelPlanning", kSiListe, true}};

}  // namespace

// Null when no planning is open, so callers have to test it.
TFicheAffichagePlanning* FichePlanning() { return PlanningCourant; }


TFicheAffichagePlanning::TFicheAffichagePlanning(TComponent* owner) : TQSSkinFrame(owner) {
  OnCreate = [this] { FormCreate(); };
  OnDestroy = [this] { FormDestroy(); };
}

TFicheAffichagePlanning::~TFicheAffichagePlanning() {
  // Only the frame still current clears the shared flags. After FormDestroy the pointer is already
  // null, and a planning opened since then keeps its own state.
  if (PlanningCourant == this) {
    PlanningCourant = nullptr;
    AffichagePlanningActif = false;
    CadrePlanningOuvert = false;
  }
}

bool TFicheAffichagePlanning::Construire() {
  controles_.Construire(kPlanningTitre);
  TitrePlanning->SetBoutonConfiguration(true);
  TitrePlanning->OnBasculeCoursClick = [this](TObject*) { BasculerParenteClasses(); };
  controles_.Construire(kPlanning);
  BtnCoursNonPlaces->OnClick = [this](TObject*) { BtnCoursNonPlacesClick(); };
  BtnEnleverSelection->OnClick = [this](TObject*) { BtnEnleverSelectionClick(); };
  BtnVider->OnClick = [this](TObject*) { BtnViderClick(); };
  // The tag is the kind of resource that BtnAjouterRessourceClick passes to ChoisirRessources; the
  // teachers' button keeps its default tag.
  BtnClasses->Tag = 2;
  BtnSalles->Tag = 5;
  for (TQSbsSkinButton* b : {BtnClasses, BtnSalles, BtnProfs})
    b->OnClick = [this](TObject* s) { BtnAjouterRessourceClick(s); };
  BtnCours->OnClick = [this](TObject*) { BtnAjouterRessourceDeCoursClick(); };
  ListeJoursPlanning->OnChange = [this](TObject*) { ListeJoursPlanningChange(); };
  PanelGrille->SetBevelInner(bvNone);
  PopupMenuPourBlocs = new TQSPopupMenu(this);
  return true;
}

void TFicheAffichagePlanning::FormCreate() {
  using namespace calculs_planning;
  PlanningCourant = this;
  AffichagePlanningActif = true;
  // The grids' rules for a planning frame (where a course's best place and
  // move blocks stand, how the ratings are painted) follow it.
  CadrePlanningOuvert = true;
  // The grid is made before anything that uses it: the settings below, and the day tabs' handler,
  // dereference it without a test.
  controles_.Construire(kGrille);
  Grille->SetPlaceDansCadre(TCadreGrille::Planning, 1);
  Grille->SetVisibleCol(12);
  Grille->SetCellulesParLigne(PlacesParHeureBase());
  Grille->SetOrientation(2);
  Grille->Font()->SetName("Arial");
  Grille->Font()->SetSize(9);
  Grille->SetEpaisseurTitreColonnes(26);
  Grille->SetEpaisseurTitreLignes(45);
  const TTaillesMinimales t = TaillesMinimalesCreation(ServicesPlanning.LargeurFenetrePrincipale());
  Grille->SetMinColWidth(t.Largeur);
  Grille->SetMinRowHeight(t.Hauteur);
  Grille->MenuBlocs = PopupMenuPourBlocs;
  // The grid counts its cells from 0 and SelectionColonneChange counts columns from 1: cell 2 is
  // column 3, whose relation is RelationsColonnes[2].
  Grille->SurColSelectionChange = [this](TObject*, TCoordonneeGrille cellule) { SelectionColonneChange(cellule.X + 1); };
  ParentesOuverture = TParentesPlanning::Prendre();
  // Filling the tabs can call ListeJoursPlanningChange, which walks the grid's days; the grid
  // therefore has to exist by now.
  OngletsJoursPlanning();
  TitrePlanning->SetText(" " + TraduireCle("SupConstPlanning1"));
  TitrePlanning->SetHintConfiguration(TraduireCle("EcrAffPlanningConfigurer"));
  RestaurerRessourcesAffichees();
  BtnVider->SetHint(TraduireCle("EcrAffPlanningViderPlannG"));
  BtnVider->SetCaption(TraduireCle("EcrAffPlanningCaptionVider"));
  BtnEnleverSelection->SetHint(TraduireCle("EcrAffPlanningEnleverRessourceSelectionnees"));
  BtnEnleverSelection->SetCaption(TraduireCle("SupConstEnlever1"));
  BtnProfs->SetHint(TraduireCle("EcrAffPlanningAjouterProfs"));
  BtnProfs->SetCaption(TraduireCle("SupConstEnseignants1"));
  BtnClasses->SetHint(TraduireCle("EcrAffPlanningAjouterClasses"));
  BtnClasses->SetCaption(TraduireCle("SupConstDiplomes2"));
  BtnSalles->SetHint(TraduireCle("EcrAffPlanningAjouterSalles"));
  BtnSalles->SetCaption(TraduireCle("SupConstSalles1"));
  BtnCours->SetHint(TraduireCle("EcrAffPlanningFiche"));
  BtnCours->SetCaption(TraduireCle("EcrAffPlanningCaptionCours"));
  BtnCoursNonPlaces->SetCaption(TraduireCle("SupConstCours_non_placés4"));
  // From here on Actualiser does its work; a refresh asked for earlier in the creation returns at
  // once.
  FichePlanningPrete = true;
  MenuContextuel = new TMenuContextuel(PopupMenuPourBlocs);
  AjouterEntreesApplication(*MenuContextuel, {7});
}

void TFicheAffichagePlanning::FormDestroy() {
  delete MenuContextuel;
  MenuContextuel = nullptr;
  // Kept as the screen always did: the options taken at opening go back,
  // undoing a change made elsewhere while the planning was shown.
  ParentesOuverture.Rendre();
  // Saved before the list is emptied, otherwise the next opening would restore nothing.
  SauverRessourcesAffichees();
  RessourcesAffichees.clear();
  if (Grille) {
    Grille->Free();
    // Set to null because RelationSelectionnee and ActualiserBoutonsCommandes test it and may
    // still be called.
    Grille = nullptr;
  }
  FichePlanningPrete = false;
  PlanningCourant = nullptr;
  AffichagePlanningActif = false;
  CadrePlanningOuvert = false;
}

void TFicheAffichagePlanning::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) {
  // Widths of the list mode by size step, 1 to 8, clamped at both ends: step 3 gives 700, step 0
  // gives 400 like step 1, and step 8 or more gives 0. The general mode takes the zone less 10
  // instead, as a fixed width. With list type 0 outside the general mode, the zone's width is left
  // as it came.
  static constexpr Integer largeurs[8] = {400, 540, 700, 850, 950, 1050, 1300, 0};
  if (PlanningGeneral)
    zone.Largeur = std::max<Integer>(0, zone.Largeur - 10);
  else if (TypeListeCourante != 0)
    zone.Largeur = largeurs[std::clamp<Integer>(taille.PasLargeur, 1, 8) - 1];
  fixe = PlanningGeneral;
}

void TFicheAffichagePlanning::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& rectangle) {
  SetBoundsRect(rectangle);
  PanelPlanning->SetBounds(0, 0, ClientWidth(), ClientHeight());
  PanelPlanningPreResize();
}

// Pairs with Terminer: EntrerPlanning and QuitterPlanning both receive the current list type.
void TFicheAffichagePlanning::InitialiserFiche() {
  calculs_planning::EntrerPlanning(TypeListeCourante);
  // Actualiser sets the mode again from the same test; setting it here lets LargeurListe and the
  // layout see the general mode even before a refresh.
  if (TypeListeCourante == 0) PlanningGeneral = true;
  // The row titles' hour labels are edited in place; the entry itself
  // admits administrators only.
  if (calculs_planning::EditionTitresHeuresOfferte(calculs_planning::ModeConsultationCourant(), TypeListeCourante))
    Grille->SurTitreLigneDblClickOnLibelle = [this](TObject*, const TRect& r, TInfosLibelle* infos, bool& invalider) {
      ModifierTitreHeure(r, infos, invalider);
    };
}

// Finds the hour label behind the title clicked and has it edited over the grid. The titles are
// rebuilt, and invalider raised, only when the entry was accepted; a refused entry or a title
// without a label changes nothing.
void TFicheAffichagePlanning::ModifierTitreHeure(const TRect& rectangle, TInfosLibelle* infos, bool& invalider) {
  if (!infos) return;
  TInfosLibelleHoraire libelle;
  if (!Grille->LibelleHoraireDeTitre(infos->Indice, libelle)) return;
  bool accepte = false;
  TSaisieDirecteLibelleHoraireSurGrille::Saisir(Grille, rectangle, libelle, accepte);
  if (!accepte) return;
  TitresHeuresPlanning();
  invalider = true;
}

void TFicheAffichagePlanning::TitresHeuresPlanning() {
  // Orientation 2 is the list mode's, where the rows are hours. In the general mode the rows carry
  // the resources' names, which hour titles would overwrite.
  if (Grille->Orientation() != 2) return;
  Grille->TitresHoraires = geometrie_zoom::TitresLignesHoraires(Grille->RowCount(), LibelleHoraire);
  TStringList titres;
  for (const geometrie_zoom::TTitreHoraire& t : Grille->TitresHoraires) titres.Add(t.Texte);
  Grille->SetTitreLignes(titres);
}

void TFicheAffichagePlanning::Terminer() { calculs_planning::QuitterPlanning(TypeListeCourante); }

void TFicheAffichagePlanning::Actualiser(Byte mode) {
  // Refuses a refresh before FormCreate has finished, after FormDestroy, or once another frame has
  // become the current one.
  if (!FichePlanningPrete || PlanningCourant != this) return;
  // The order matters: this call sets PlanningGeneral, which the next two read. Both builders are
  // called each time, but only the one of the current mode fills the grid.
  ConstruirePlanningGeneral(TypeListeCourante == 0);
  ConstruirePlanningListe(GenreListeCourante);
  ChargerFicheCours();
  TVueCadrePlanning vue;
  ReglerVuePlanningGeneral(PlanningGeneral, vue);
  controles_.Appliquer(vue);
  if (!PlanningGeneral && (TypeListeCourante == 3 || TypeListeCourante == 4 || TypeListeCourante == 7))
    OngletsJoursPlanning();
  Grille->CoursPropresClasses = !ParenteMontree();
  // Comes after the build, since the columns to select have just been made again.
  SelectionnerColonneDeListe(mode);
  MontrerCoursSeul();
  ServicesHotesAffichage.OuvrirFicheCours(ServicesPlanning.CoursSeulFiche(), 0);
  ActualiserBasculeCours();
  // Comes last because the layout depends on the mode and on the grid's row and column counts set
  // above.
  PanelPlanningPreResize();
}

// Brings the single course of the course form into view: selects its day, then its block. It gives
// up when there is no such course, when its state cannot be read, or when it has no usable place
// in the week.
void TFicheAffichagePlanning::MontrerCoursSeul() {
  const Cardinal cours = ServicesPlanning.CoursSeulFiche();
  if (cours == 0) return;
  if (TypeListeCourante != 0) SelectionnerColonneDeListe(0);
  Byte etat = 0;
  Cardinal place = 0;
  if (!ServicesPlanning.EtatCours(cours, etat, place)) return;
  // At least 1, since it divides below. Places run on from the start of the week: with 48 a day,
  // place 100 falls on day 100 / 48 = 2, counted from 0, and 7 * 48 = 336 is the first place
  // outside the week.
  const Integer placesParJour = std::max<Integer>(1, calculs_planning::PlacesParJourBase());
  if ((etat != 0 && etat != 3 && etat != 4) || place >= Cardinal(7 * placesParJour)) return;
  SelectionnerJour(Integer(place) / placesParJour);
  // Looked up after the day has changed, because the course has to be among the days the grid now
  // shows. In the general mode SelectionnerJour changes nothing and the search is still made.
  if (Grille->JourneeDuCours(cours)) Grille->SelectionnerBloc(nullptr, cours, false, TShiftState());
}

bool TFicheAffichagePlanning::SelectionnerJour(Integer jour) {
  // Days count from 0 like the tabs. The general mode has no single day to choose, so it answers
  // false, as does a day without a tab.
  if (PlanningGeneral || !ListeJoursPlanning || jour < 0 || jour >= Integer(ListeJoursPlanning->Tabs().size()))
    return false;
  ListeJoursPlanning->SetTabIndex(jour);
  // Called directly, so that the grid's days follow whether or not setting the index calls the
  // handler.
  ListeJoursPlanningChange();
  return true;
}

// Puts the temporary blocks back for the day just shown. The course is the first one of a visible
// move block; failing that, the form's single course, provided its state reads 0. The best places
// are shown for either, but the move block only if it was already visible.
void TFicheAffichagePlanning::ReporterBlocsTemporaires() {
  TBlocDeplacement* deplacement = Grille->BlocDeplacement();
  const bool deplacementVisible = deplacement && deplacement->FormeVisible();
  Cardinal cours = deplacementVisible && deplacement->NombreCours() > 0 ? deplacement->ListeCours().Elements[0] : 0;
  if (!deplacementVisible) {
    const Cardinal seul = ServicesPlanning.CoursSeulFiche();
    Byte etat = 1;
    Cardinal place = 0;
    if (seul != 0 && ServicesPlanning.EtatCours(seul, etat, place) && etat == 0) cours = seul;
  }
  if (cours == 0) return;
  if (TBlocMeilleurePlace* meilleure = Grille->BlocMeilleurePlace()) meilleure->AfficherMeilleurePlace(cours);
  if (deplacementVisible) deplacement->AfficherPourCours(nullptr, cours);
}

// Gives the form the courses displayed as selected in the courses list. In the list mode, for
// teachers, classes, groups and rooms, they are then narrowed to the list's current element and
// the planning's day.
void TFicheAffichagePlanning::ChargerFicheCours() {
  const TypeTableIndices& cours = InfosListes[TypeListeCours].SelectionAffichee;
  ServicesPlanning.ChargerCoursFiche(std::vector<Cardinal>(cours.Elements, cours.Elements + cours.NombreElements));
  const Byte t = TypeListeCourante;
  if (!PlanningGeneral && (t == TypeListeProfesseurs || t == TypeListeClasses || t == TypeListeGroupes ||
                           t == TypeListeSalles))
    ServicesPlanning.RestreindreFiche(InfosListes[t].ElementCourant, calculs_planning::EtatPlanning().JourPlanning);
}

void TFicheAffichagePlanning::SelectionnerColonneDeListe(Byte mode) {
  const std::optional<std::vector<Integer>> lignes = ServicesPlanning.LignesSelectionneesListe();
  // Without an answer from the list the grid's selection stays. A mode other than 0 moves it only
  // for exactly one selected line; mode 0 takes the first of several, or column 0, meaning none,
  // when nothing is selected.
  if (!lignes || (mode != 0 && lignes->size() != 1)) return;
  // The grid reports its selection to SelectionColonneChange, which would write it back into the
  // list it came from; the flag cuts that loop.
  selectionDepuisListe_ = true;
  Grille->SelectionnerColonne(lignes->empty() ? 0 : lignes->front());
  selectionDepuisListe_ = false;
}

void TFicheAffichagePlanning::SelectionColonneChange(Integer colonne) {
  if (selectionDepuisListe_ || Grille->Orientation() != 2 || TypeListeCourante == 0) return;
  if (colonne < 1 || colonne > Integer(RelationsColonnes.size())) return;
  const Cardinal relation = RelationsColonnes[std::size_t(colonne - 1)];
  TypeInfosListe& infos = InfosListes[TypeListeCourante % NombreTypesListe];
  // A resource already in the list's selection leaves the list as it is. Otherwise the displayed
  // selection is replaced by this one alone, while the list's wider selection keeps its other
  // entries.
  if (!TableIndContient(infos.Selection, relation)) {
    TableIndVider(infos.SelectionAffichee);
    TRessourcePlanning r;
    if (ServicesPlanning.RessourceDeRelation(relation, r)) TableIndAjouterTrie(infos.Selection, relation);
    TableIndAjouterTrie(infos.SelectionAffichee, relation);
    ServicesPlanning.RafraichirListe();
  }
  ActualiserBoutonCoursNonPlaces();
}

void TFicheAffichagePlanning::OngletsJoursPlanning() {
  // Replacing the tabs may pass through another index. Without the flag that index would be stored
  // as the planning's day, which is read just below to choose the tab.
  ConstructionOngletsJours = true;
  ListeJoursPlanning->SetTabs(calculs_planning::OngletsJoursCourants());
  ListeJoursPlanning->SetTabIndex(calculs_planning::EtatPlanning().JourPlanning);
  ConstructionOngletsJours = false;
}

void TFicheAffichagePlanning::ConstruirePlanningGeneral(bool general) {
  using namespace calculs_planning;
  PlanningGeneral = general;
  // In the list mode only the flag is recorded; ConstruirePlanningListe fills the grid.
  if (!general) return;
  // Hidden while its shape changes, and shown again at the end only if there is at least one row.
  Grille->SetVisible(false);
  Grille->CacherBlocsTemporaires();
  Grille->SetCellulesParLigne(1);
  Grille->SetCellulesParColonne(PlacesParHeureBase());
  Grille->SetOrientation(1);
  // When no sizes come back, the grid keeps its previous minimums.
  if (const auto t = TaillesMinimalesGenerales(ServicesPlanning.PasEcran(), PlacesParHeureBase())) {
    Grille->SetMinColWidth(t->Largeur);
    Grille->SetMinRowHeight(t->Hauteur);
  }
  const TColonnesGenerales c = ColonnesGeneralesCourantes();
  const Integer lignes = Integer(RessourcesAffichees.size());
  Grille->SetColCount(c.Colonnes);
  Grille->SetVisibleCol(c.ColonnesVisibles);
  Grille->SetRowCount(lignes);
  Grille->SetVisibleRow(LignesVisiblesGenerales(lignes, Grille->Height()));
  Grille->PrioriteAffichage = paLignes;
  Grille->SetHorzCadreAdjust(caBarre);
  Grille->SetVertCadreAdjust(caCenter);
  Grille->SetGrilleOption(go_RowSelection);
  Grille->SetEpaisseurTitreColonnes(26);
  Grille->SetEpaisseurTitreLignes(100);
  Grille->SetTitreLignesTransparent(false);
  Grille->SetTitreColonnesTransparent(true);
  Grille->SetTitreColonnes(*Liste(TitresJoursCourants(c.Colonnes)));
  // The days are made before the loop, which sets them by index, one for each row.
  Grille->CreerJournees(lignes);
  std::vector<std::string> titres;
  for (Integer i = 0; i < lignes; ++i) {
    TRessourcePlanning r;
    // The row is kept even if the relation is not found, so that row i still matches
    // RessourcesAffichees[i] when a selected row is turned back into a relation.
    ServicesPlanning.RessourceDeRelation(RessourcesAffichees[std::size_t(i)], r);
    titres.push_back(r.Nom);
    Grille->SetSemainesJournee(i, SemainesUtilisateur());
    Grille->SetGenreJournee(i, r.Genre);
    Grille->SetRessourceJournee(i, r.Ressource);
    Grille->SetPremierJourJournee(i, RangPremierJourUtilisateur());
  }
  Grille->SetTitreLignes(*Liste(titres));
  Grille->SetVisible(lignes > 0);
  ActualiserTitre();
}

void TFicheAffichagePlanning::ConstruirePlanningListe(Byte genre) {
  using namespace calculs_planning;
  // Recorded in both modes, since the title and the courses' toggle read it later.
  GenrePlanning = genre;
  TitrePlanning->SetBoutonAide(!PlanningGeneral && (genre == 0 || genre == 5));
  if (PlanningGeneral) return;
  Grille->SetVisible(false);
  Grille->CacherBlocsTemporaires();
  const std::vector<TRessourcePlanning> ressources = ServicesPlanning.RessourcesListe(genre);
  const Integer n = Integer(ressources.size());
  Grille->SetRowCount(PlacesParJourBase());
  Grille->SetVisibleRow(PlacesParJourBase());
  Grille->SetCellulesParColonne(1);
  Grille->SetCellulesParLigne(PlacesParHeureBase());
  Grille->SetOrientation(2);
  if (const auto t = TaillesMinimalesListe(ServicesPlanning.PasEcran(), PlacesParHeureBase())) {
    Grille->SetMinColWidth(t->Largeur);
    Grille->SetMinRowHeight(t->Hauteur);
  }
  Grille->PrioriteAffichage = paColonnes;
  Grille->SetHorzCadreAdjust(caCenter);
  Grille->SetVertCadreAdjust(caBarre);
  Grille->SetGrilleOption(go_ColSelection);
  Grille->SetEpaisseurTitreColonnes(26);
  Grille->SetEpaisseurTitreLignes(45);
  Grille->SetTitreLignesTransparent(true);
  Grille->SetTitreColonnesTransparent(false);
  Grille->SetColCount(n);
  Grille->SetVisibleCol(ColonnesVisiblesListe(n, Grille->Width()));
  Grille->CreerJournees(n);
  // Rebuilt in step with the columns: entry i belongs to grid column i + 1, which is how
  // RelationSelectionnee and SelectionColonneChange find a resource.
  RelationsColonnes.clear();
  std::vector<std::string> titres;
  for (Integer i = 0; i < n; ++i) {
    const TRessourcePlanning& r = ressources[std::size_t(i)];
    RelationsColonnes.push_back(r.Relation);
    titres.push_back(r.Nom);
    Grille->SetSemainesJournee(i, SemainesUtilisateur());
    Grille->SetGenreJournee(i, r.Genre);
    Grille->SetRessourceJournee(i, r.Ressource);
    // Every column starts on the same chosen day, whereas the general mode starts each row on the
    // user's first day.
    Grille->SetPremierJourJournee(i, EtatPlanning().JourPlanning);
  }
  Grille->SetTitreColonnes(*Liste(titres));
  // Needs the row count and orientation 2 set above; it writes one title for each hour line.
  TitresHeuresPlanning();
  Grille->SetVisible(n > 0);
  ActualiserTitre();
}

// The composition option of the current list kind forces the answer; otherwise the option held
// since the opening, and changed by the toggle, decides. The kind is checked against the table's
// size before it is used as an index.
bool TFicheAffichagePlanning::ParenteMontree() const {
  const bool forcee = GenreListeCourante < NombreOptionsComposition && OptionsComposition[GenreListeCourante];
  return forcee || ParentesOuverture.Classes;
}

void TFicheAffichagePlanning::ActualiserBasculeCours() {
  const bool forcee = GenrePlanning < NombreOptionsComposition && OptionsComposition[GenrePlanning];
  const bool visible = !PlanningGeneral && calculs_planning::BasculeCoursVisible(GenrePlanning, forcee);
  TitrePlanning->SetBasculeCours(visible);
  if (visible)
    TitrePlanning->SetHintBasculeCours(TraduireCle(ParenteMontree() ? "EcrAffGrilleZoomAfficherParties"
                                                                     : "EcrAffGrilleZoomMasquerParties"));
}

// Mode 1 makes the refresh move the grid's selection only if the list has exactly one selected
// line.
void TFicheAffichagePlanning::BasculerParenteClasses() {
  ParentesOuverture.BasculerParenteClasses();
  ActualiserBasculeCours();
  Actualiser(1);
}

void TFicheAffichagePlanning::ActualiserTitre() {
  TitrePlanning->SetText(calculs_planning::TitrePlanning(PlanningGeneral, GenrePlanning));
}

// The tab's index is the day itself, given to each of the grid's days before the temporary blocks
// are put back. It is remembered only when the tabs are not being rebuilt.
void TFicheAffichagePlanning::ListeJoursPlanningChange() {
  const Integer jour = ListeJoursPlanning->TabIndex();
  for (Integer i = 0; i < Grille->NombreJournees(); ++i) Grille->SetPremierJourJournee(i, jour);
  ActualiserTitre();
  ReporterBlocsTemporaires();
  if (!ConstructionOngletsJours) calculs_planning::EtatPlanning().JourPlanning = jour;
}

void TFicheAffichagePlanning::BtnViderClick() {
  if (RessourcesAffichees.empty()) return;
  RessourcesAffichees.clear();
  Actualiser(1);
}

void TFicheAffichagePlanning::ActualiserBoutonsCommandes(bool listeCourante, bool ficheCoursVisible) {
  TVueCadrePlanning vue;
  ReglerCommandesPlanning({.ListeCourante = listeCourante,
                           .LigneSelectionnee = Grille ? Grille->LigneSelectionnee() : 0,
                           .FicheCoursVisible = ficheCoursVisible},
                          vue);
  controles_.Appliquer(vue);
  // In the general mode the unplaced courses' button depends on the selected row, so it is brought
  // up to date with the commands.
  if (PlanningGeneral) ActualiserBoutonCoursNonPlaces();
}

// The grid's ranks start at 1 and 0 means no selection: with three relations, rank 3 reads index
// 2, and rank 0 or 4 gives 0. Rows are read in the general mode, columns in the list mode.
Cardinal TFicheAffichagePlanning::RelationSelectionnee() const {
  if (!Grille) return 0;
  const std::vector<Cardinal>& relations = PlanningGeneral ? RessourcesAffichees : RelationsColonnes;
  const Integer rang = PlanningGeneral ? Grille->LigneSelectionnee() : Grille->ColonneSelectionnee();
  return rang >= 1 && rang <= Integer(relations.size()) ? relations[std::size_t(rang - 1)] : 0;
}

namespace {

// The resource of a relation record, the resources' and relations' current
// records kept; 0 when the relation or its resource is gone.
Cardinal RessourceDeRelationGardee(Cardinal relation) {
  if (relation == 0) return 0;
  TRessourcePlanning r;
  return ServicesPlanning.RessourceDeRelation(relation, r) ? r.Ressource : 0;
}

}  // namespace

void TFicheAffichagePlanning::ActualiserBoutonCoursNonPlaces() {
  if (!BtnCoursNonPlaces) return;
  const Cardinal ressource = RessourceDeRelationGardee(RelationSelectionnee());
  bool avecNonPlaces = false;
  if (ressource != 0 && Ressources()) {
    // The resources' current record is put aside during the search and taken back after it, so the
    // two calls have to stay paired around it.
    XiEmpilerPosition(Ressources());
    avecNonPlaces = RessourceAvecCoursNonPlaces(ressource);
    XiDepilerPosition(Ressources());
  }
  TVueCadrePlanning vue;
  ReglerCoursNonPlacesPlanning(avecNonPlaces, vue);
  controles_.Appliquer(vue);
}

void TFicheAffichagePlanning::BtnCoursNonPlacesClick() {
  if (const Cardinal ressource = RessourceDeRelationGardee(RelationSelectionnee()))
    ServicesCadreZoom.ListeCoursNonPlaces(ressource);
}

void TFicheAffichagePlanning::BtnEnleverSelectionClick() {
  const Integer ligne = Grille->LigneSelectionnee();
  if (ligne >= 1 && ligne <= Integer(RessourcesAffichees.size()))
    RessourcesAffichees.erase(RessourcesAffichees.begin() + (ligne - 1));
  Actualiser(1);
}

void TFicheAffichagePlanning::BtnAjouterRessourceClick(TObject* sender) {
  auto* b = dynamic_cast<TControl*>(sender);
  if (!b) return;
  bool ajoutee = false;
  // With |= each chosen relation is tried, even after one has been added; a || would stop at the
  // first success. The grid is then refreshed once, and only if something was added.
  for (Cardinal relation : ServicesPlanning.ChoisirRessources(Byte(b->Tag))) ajoutee |= AjouterRessourcePlanning(relation);
  if (ajoutee) Actualiser(1);
}

void TFicheAffichagePlanning::BtnAjouterRessourceDeCoursClick() {
  bool ajoutee = false;
  for (Cardinal relation : ServicesPlanning.RessourcesFicheCours()) ajoutee |= AjouterRessourcePlanning(relation);
  if (ajoutee) Actualiser(1);
}

bool TFicheAffichagePlanning::AjouterRessourcePlanning(Cardinal relation) {
  return calculs_planning::AjouterRessourcePlanning(RessourcesAffichees, relation);
}

void TFicheAffichagePlanning::RestaurerRessourcesAffichees() {
  // The test passed along tells whether a remembered relation can still be resolved to a resource.
  RessourcesAffichees = calculs_planning::RestaurerRessources(
      calculs_planning::EtatPlanning().RessourcesMemorisees, [](Cardinal relation) {
        TRessourcePlanning r;
        return ServicesPlanning.RessourceDeRelation(relation, r);
      });
}

void TFicheAffichagePlanning::SauverRessourcesAffichees() {
  calculs_planning::EtatPlanning().RessourcesMemorisees = RessourcesAffichees;
}

void TFicheAffichagePlanning::PanelPlanningPreResize() {
  const Integer l = PanelPlanning->Width(), h = PanelPlanning->Height();
  const Cardinal mode = PlanningGeneral ? kSiGeneral : kSiListe;
  TitrePlanning->SetBounds(0, 0, l, HauteurTitre);
  if (PlanningGeneral) {
    PanelBoutons->SetBounds(0, h - BasBoutons, l, HauteurBouton + 4);
    PanelBoutonsPreResize();
  }
  // In a panel of 640 by 480 with the button 130 wide, it stands at 640 - 130 - 6 = 504, and at
  // 480 - 56 = 424 in the general mode or 480 - 28 = 452 in the list mode.
  BtnCoursNonPlaces->SetBounds(l - BtnCoursNonPlaces->Width() - 6, h - (PlanningGeneral ? BasGeneral : BasBoutons),
                               BtnCoursNonPlaces->Width(), HauteurBouton);
  Grille->Font()->SetSize(calculs_planning::TaillePoliceGrille(ServicesPlanning.PasEcran()));
  // Moved before the layout, whose coordinates for the grid are those of the planning's panel.
  if (PlanningGeneral) Grille->SetParent(PanelPlanning);
  DisposerControles(controles_, kGrillePlanning, mode);
  if (PlanningGeneral) {
    // The grid's height, as its line gives it.
    const Integer hauteur = std::max<Integer>(0, h - BasGeneral - 6 - HautGrille);
    Grille->SetVisibleRow(calculs_planning::LignesVisiblesGenerales(Integer(RessourcesAffichees.size()), hauteur));
  } else {
    // Here the grid moves after the layout instead, because it fills the grid's panel and needs
    // the size just given to it.
    Grille->SetParent(PanelGrille);
    Grille->SetBounds(0, 0, PanelGrille->Width(), PanelGrille->Height());
    Grille->SetVisibleCol(calculs_planning::ColonnesVisiblesListe(Grille->ColCount(), std::max<Integer>(0, l - 6)));
  }
}

// Places the buttons from the right edge leftwards, so the order of the calls is the reverse of
// the order on screen. With a row of 640 and buttons 90 wide, the left edges are 550, 445, 355,
// 265, 160 and 70; the gaps of 15 set the groups apart.
void TFicheAffichagePlanning::PanelBoutonsPreResize() {
  Integer x = PanelBoutons->Width();
  const auto placer = [&x](TQSbsSkinButton* b, Integer ecart) {
    x -= ecart + b->Width();
    b->SetBounds(x, 2, b->Width(), HauteurBouton);
  };
  placer(BtnCours, 0);
  placer(BtnSalles, 15);
  placer(BtnClasses, 0);
  placer(BtnProfs, 0);
  placer(BtnEnleverSelection, 15);
  placer(BtnVider, 0);
}
