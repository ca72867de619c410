// The weekly timetable grid (TGrilleZoom): one axis is time (the places of
// a day), the other a list of resource days, each showing one resource (or
// a student) over a run of days and a set of weeks with its course blocks.
// It draws the lunch and noon marks, the public-holiday marks, its day and
// hour titles, and keeps the course blocks in step with the data.
//
// Grids of this class live in the frames of the program (the zoomed-grid
// frame, the planning frame, the weekly planning frame); each joins the
// registry of open grids with its place there (SetPlaceDansCadre), and the
// walkers below (ActualiserCoursSurGrillesOuvertes and the others) act on every
// grid of the registry in the frames' order. Qt-free.
//
//   auto* g = new TGrilleZoom(fiche, panneau);
//   g->SetPlaceDansCadre(TCadreGrille::Zoom, 1);
//   g->SetSemaines(semaines);
//   g->SetGenreRessource(0);
//   g->SetRessource(professeur);
//
// The timetable grid (TGrilleZoom over the zoomable base TCustomGrilleZoom of
// grid/CustomGrilleZoom.h) keeps one TJourneeRessourceZoom per resource day,
// which holds the day's data (TDonneesJourneeRessource, data/courses) and the
// course blocks made from it (TBlocCours, grid/BlocsCours.h). Its arithmetic
// (marks, titles, holiday lattice, block extent, button strip, font height and
// line count, occurrence numbers) is in viewmodel/grid/GeometrieZoom.h (namespace
// geometrie_zoom), tested as tables. What the grid and the blocks read of the
// data goes through viewmodel/grid/DonneesGrilleZoom.h, which includes no widget
// header; the tests' small base is tests/viewmodel/BaseGrilleEssai.cpp. A
// course block paints one value read once per course and paint
// (TBlocCoursAffiche, viewmodel/grid/BlocCoursAffiche.h: state and place, text
// lines, background and text colours, lock, protection and occurrence marks,
// the card's frame), tested without a canvas; DessinerCours reads nothing else
// of the data.
//
// Every TGrilleZoom joins a registry when made and leaves it when freed; its
// frame gives it its place (SetPlaceDansCadre), and the walkers
// (ActualiserCoursSurGrillesOuvertes, MarquerCoursSurGrilles...) visit the
// zoomed frame's shown grids, then the planning's, then the weekly planning's.
// InstallerGrillesZoom (start-up) fills the course data's
// ActualiserCoursSurGrilles hook with the first.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/courses/SupJourneeRessource.h"
#include "framework/OWKList.h"
#include "grid/BlocsCours.h"
#include "grid/CustomGrilleZoom.h"
#include "grid/SaisieLibelleHoraire.h"
#include "viewmodel/grid/GeometrieZoom.h"
#include "viewmodel/grid/RefusPlacement.h"

class TGrilleZoom;
class TBlocDeplacement;
class TBlocMeilleurePlace;
class TPopupMenu;
class TGraphic;

// A resource day of a timetable grid: its data (the courses of each place,
// the blocks to draw) and the course blocks made from them.
class TJourneeRessourceZoom : public TOWKJourneeRessource {
  Q_CLASS(TJourneeRessourceZoom, TOWKJourneeRessource)
 public:
  TJourneeRessourceZoom(TGrilleZoom* grille, Byte mode, Integer jours, Integer placesParJour, Integer premierJour);
  ~TJourneeRessourceZoom() override;

  TDonneesJourneeRessource& Donnees() { return donnees_; }
  const TDonneesJourneeRessource& Donnees() const { return donnees_; }
  Integer NombreJours() const { return donnees_.Jours(); }
  Integer PlacesParJour() const { return donnees_.PlacesParJour(); }
  Integer NombreBlocs() const { return blocs_.Nombre(); }
  TBlocCours* Bloc(Integer i) const { return static_cast<TBlocCours*>(blocs_.Element(i)); }  // from 1
  // The list of its blocks (owned by the day; no nil item once an update is over).
  TOWKList& ListeBlocs() { return blocs_; }
  // Whether its blocks are shown (the grid's MasquerHorsVue hides those out of view).
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  Byte Mode = 0;

  void SetGenre(Byte genre);
  void SetRessource(Cardinal ressource);
  void SetPremierJour(Integer jour);
  void SetSemaines(const TypeDomaineHebdomadaire& semaines);
  void SetDimensions(Integer jours, Integer placesParJour);
  // The data rebuilt, then its blocks.
  void Reconstruire();
  void ReconstruireBlocs();
  // A course recorded on the day or taken away: the blocks over its places
  // (and any block still holding it) are freed, the data updated, and the
  // blocks made again over the range they covered; the other blocks stay.
  void AjouterBlocsCours(Cardinal cours);
  void RetirerBlocsCours(Cardinal cours);
  void PlacerBlocs();

 private:
  void Synchroniser();
  void ChangerCours(Cardinal cours, bool ajouter);
  // Makes the blocks of the data's runs that meet [premiere, premiere +
  // longueur) (week places), the list kept in the order of places.
  void ReconstruireBlocsSur(Integer premiere, Integer longueur);
  TGrilleZoom* grille_;
  TGrilleJourneesRessources options_;
  TDonneesJourneeRessource donnees_;
  TOWKList blocs_;
  bool visible_ = true;
};

// The frames that hold grids, in the order the walkers visit them; the
// search windows' grids (course extraction, free rooms) are never walked,
// only initialised again by ActualiserGrillesRecherche.
enum class TCadreGrille : Byte { Aucun, Zoom, Planning, PlanningHebdomadaire, Recherche };

// The cell of a grid: its resource day, place of the week and resource.
struct TInfosCellule {
  TJourneeRessourceZoom* Journee = nullptr;
  Integer Place = 0;
  Cardinal Ressource = 0;  // 0 for a student's day
};

class TGrilleZoom : public TCustomGrilleZoom {
  Q_CLASS(TGrilleZoom, TCustomGrilleZoom)
 public:
  TGrilleZoom(TComponent* owner, TWinControl* parent);
  ~TGrilleZoom() override;

  bool MasquerHorsVue = false;
  // Set after an Alt-click search on an empty cell: the Escape that follows
  // the click leaves the selection.
  bool EchapIgnore = false;
  // Public holidays drawn once over the whole grid (planning) or per day.
  bool FeriesEnPlanning = false;
  Byte ModeJournees() const { return modeJournees_; }
  void SetModeJournees(Byte mode);
  TNotifyEvent SurPlacement;
  // A part, class or group shows only its own courses (else also those of
  // its related resources).
  bool CoursPropresParties = true, CoursPropresClasses = true, CoursPropresGroupes = true;
  TPopupMenu* MenuBlocs = nullptr;
  // The lock marks and the protection point, loaded once for every grid.
  TGraphic* ImageVerrouRouge() const { return verrouRouge_; }
  TGraphic* ImageVerrouVert() const { return verrouVert_; }
  TGraphic* ImagePointRouge() const { return pointRouge_; }

  // --- its place in the frames (the registry of open grids) ---
  TCadreGrille Cadre() const { return cadre_; }
  Integer RangDansCadre() const { return rang_; }
  void SetPlaceDansCadre(TCadreGrille cadre, Integer rang);

  // --- resource days (index from 0) ---
  void CreerJournees(Integer nombre);
  Integer NombreJournees() const { return Integer(journees_.size()); }
  TJourneeRessourceZoom* Journee(Integer i) const { return journees_.at(std::size_t(i)).get(); }
  Byte GenreJournee(Integer i) const { return Journee(i)->Genre; }
  // A different kind clears the resource first.
  void SetGenreJournee(Integer i, Byte genre);
  Cardinal RessourceJournee(Integer i) const { return Journee(i)->Ressource; }
  // The same resource (or first day) rebuilds the day's blocks.
  void SetRessourceJournee(Integer i, Cardinal ressource);
  void SetPremierJourJournee(Integer i, Integer jour);
  TypeDomaineHebdomadaire SemainesJournee(Integer i) const { return Journee(i)->Semaines; }
  void SetSemainesJournee(Integer i, const TypeDomaineHebdomadaire& semaines);
  // Those of the first resource day; 0 without one.
  Byte GenreRessource() const;
  Cardinal Ressource() const;
  TypeDomaineHebdomadaire Semaines() const;
  // On every resource day.
  void SetGenreRessource(Byte genre);
  void SetRessource(Cardinal ressource);
  void SetSemaines(const TypeDomaineHebdomadaire& semaines);

  // The hour label a row title shows (set with the titles by
  // InitialiserGrilleHoraire); false for a title without one.
  bool LibelleHoraireDeTitre(Integer indice, TInfosLibelleHoraire& infos) const;
  std::vector<geometrie_zoom::TTitreHoraire> TitresHoraires;

  TInfosCellule InfosCellule(Integer col, Integer row) const;
  bool PlaceDeCellule(Integer col, Integer row, Integer& place) const;
  // Whether the courses of related resources count for this resource.
  bool AvecCoursDescendants(Cardinal ressource) const;

  // --- blocks ---
  void AjouterBlocsCours(Cardinal cours);
  void RetirerBlocsCours(Cardinal cours);
  void ReconstruireJournee(Integer i);
  void ReconstruireBlocs();
  void AfficherBlocsCours(Cardinal cours, bool visible);
  void InvaliderBlocs();
  // Repaints the cells of every resource day the course concerns over its weeks.
  void InvaliderJourneesDuCours(Cardinal cours);
  // The blocks holding a course of the set (or a child of one) mark their
  // selected courses again.
  void MarquerCours(const std::vector<Cardinal>& cours);
  void MarquerCoursFiche();
  void EffacerMarques();
  // On every day with a block of the course: the course selected (toggled
  // with Ctrl) in that block's strip.
  void SelectionnerCoursDesBlocs(Cardinal cours, TShiftState shift);
  bool CoursSurGrille(Cardinal cours) const;
  // Hides the best-place and move blocks and takes them off their days.
  virtual void CacherBlocsTemporaires();
  // Brings the best-place and move blocks above the course blocks.
  virtual void AmenerBlocsTemporairesAuPremierPlan();

  // --- placing and moving courses (grid/PlacementGrille.cpp) ---
  TBlocDeplacement* BlocDeplacement() const { return blocDeplacement_.get(); }
  TBlocMeilleurePlace* BlocMeilleurePlace() const { return blocMeilleurePlace_.get(); }
  // A course selected on the grid (a block of it, or none): the course
  // card, the lists' selection, and for the only selected course clicked
  // again its best place and the move block.
  void SelectionnerBloc(TBlocCours* bloc, Cardinal cours, bool depuisClic, TShiftState shift);
  // Shows a course on this grid without selecting it: the courses of the
  // last search forgotten, the temporary blocks of every grid hidden, then
  // the course's best-place block and its move block (on the block's day
  // when a block is given, else on the day of its best place), scrolled into
  // view with `rendreVisible`. Whether the move block shows the course.
  bool MontrerCours(TBlocCours* bloc, Cardinal cours, bool rendreVisible);
  // Whether a Ctrl-click may add or take off the course (weekly planning).
  bool AccepterCours(Cardinal cours, TShiftState shift) const;
  bool AccepterBloc(TBlocShape* forme, Integer x, Integer y, TShiftState shift) const;
  // The Escape key or a click elsewhere: the selection and the temporary blocks go.
  void TraiterEchappement();
  // A press on an empty cell.
  void GrilleMouseDown(TCoordonneeGrille cellule, TShiftState shift);
  // The move block dropped at a place: checks, confirmation, placement;
  // whether the course was placed.
  bool DeposerCours(Cardinal place);
  // The drop's checks (TesterDepot), its refusal shown or its question asked
  // (viewmodel/grid/RefusPlacement.h); the weeks come back as those the
  // placement changes.
  bool ConfirmerPlacement(Cardinal place, TActionDepot action, bool& force, TypeDomaineHebdomadaire& semaines);
  // Carries out a confirmed placement; whether the data layer placed it.
  bool EffectuerPlacement(Cardinal place, const TypeDomaineHebdomadaire& semaines, bool force);
  // The data's manual placement, then the course valued again; `coursPlace`
  // receives the course that carries the placed weeks.
  bool PoserCours(Cardinal place, Cardinal duree, const TypeDomaineHebdomadaire& semaines, bool force,
                  Cardinal* coursPlace = nullptr);
  // The move block's duration given to the course (the start moved when
  // `debutDeplace`).
  void ChangerDureeCours(bool debutDeplace);
  // The resource day of the course's best-place and move blocks (nullptr: none).
  TJourneeRessourceZoom* JourneeDuCours(Cardinal cours) const;
  // The resource days a move of the course (to the place, when given)
  // concerns; none unless the move block is enabled.
  std::vector<TJourneeRessourceZoom*> JourneesDuDeplacement(Cardinal cours, Cardinal place, bool avecPlace) const;
  // After the last day of a zoomed grid took a resource: the card's one
  // course, unplaced or a parent, selected again when it concerns that
  // resource over every week.
  void ReselectionnerCoursFiche(Integer journee, Cardinal ressource);
  // Scrolls so that the cells under the shape are visible.
  void RendreVisible(TBlocShape* forme);
  // The zoomed frame's other grids copy this grid's move (best-place) block.
  void PropagerBlocDeplacement();
  void PropagerBlocMeilleurePlace();

  // --- drawing ---
  // The cell's background, the selected course's rating and the lunch and noon marks.
  void DessinerCellule(TObject* sender, Integer col, Integer row, const TRect& rect) override;
  // Reads the selected course for the rating once per paint.
  void AvantPeinture() override;
  // Public holidays over the cells, after they are painted.
  void DessinerFeries(TCanvas* canvas);
  void DessinerFeriesPlanning(TCanvas* canvas);
  // The per-day copies of the holiday text (for the tests): one rectangle per copy.
  std::vector<TRect> BlocsFeries(TCanvas* canvas);

  void NombreColonnesModifie() override;
  void NombreLignesModifie() override;
  void DeplacerHautGauche(TCoordonneeGrille ancien) override;

 protected:
  void Resize() override;
  // A layout that changed the cells' size (a new count of visible rows or
  // columns) moves every cell: the course blocks follow theirs.
  void ApresDisposition() override;

 private:
  void CompterAxe(Integer nombre);
  void AppliquerVisibilite();
  std::vector<std::unique_ptr<TJourneeRessourceZoom>> journees_;
  TGraphic *verrouRouge_, *verrouVert_, *pointRouge_;
  Byte modeJournees_ = 0;
  std::unique_ptr<TBlocDeplacement> blocDeplacement_;
  std::unique_ptr<TBlocMeilleurePlace> blocMeilleurePlace_;
  TCadreGrille cadre_ = TCadreGrille::Aucun;
  Integer rang_ = 0;
  Integer largeurCellulesBlocs_ = 0, hauteurCellulesBlocs_ = 0;  // the cells' size at the last layout
};

// Sets a grid's counts, cells per line, orientation, lines and its day and
// hour titles for the weeks; nothing while the base has no hour labels.
void InitialiserGrilleHoraire(TGrilleZoom* grille, const TypeDomaineHebdomadaire& semaines, Integer lignes,
                              Integer colonnes);

// A picture of the grids by name, loaded on first use and kept for the
// program's run (never freed by a grid).
TGraphic* ImageGrille(const std::string& nom);

// Whether the zoomed-grid frame and the planning frame exist (they set these).
extern bool CadreZoomOuvert;
extern bool CadrePlanningOuvert;
extern bool CadrePlanningHebdomadaireOuvert;

// --- walkers over every open grid, in the frames' order ---
// The zoomed frame shows grids 1 to zoom + 1 (the frame sets its zoom
// choice, 0 to 3: one grid until the user asks for more).
extern Integer ZoomCadreGrilles;
// The grids of the registry that the walkers visit: the zoomed frame's
// shown grids (rank order), the planning frame's, the weekly planning
// frame's.
std::vector<TGrilleZoom*> GrillesOuvertes();
// The course's blocks removed or added on every grid (for a parent, its
// children's); the course data's hook ActualiserCoursSurGrilles.
void ActualiserCoursSurGrillesOuvertes(Cardinal cours, bool ajouter);
void EffacerBlocsTemporairesGrilles();
// Whether the zoomed frame shows a grid; the courses of every course block
// of its grids, sorted, each once.
bool GrilleZoomOuverte();
std::vector<Cardinal> CoursDesBlocsGrillesZoom();
void EffacerMarquesGrilles();
void MarquerCoursSurGrilles(const std::vector<Cardinal>& cours);
void ReconstruireBlocsGrilles();
void RafraichirGrilles();
// The search windows' grids laid out again for the user's working weeks.
void ActualiserGrillesRecherche();
// InstallerGrillesZoom (start-up) is declared in viewmodel/grid/DonneesGrilleZoom.h.

// --- placing with the mouse (grid/PlacementGrille.cpp) ---
// Whether the grid's move block may move its course: not when the course
// stands at its best place, placed; not while the block carries a
// resource replacement.
bool CoursDeplacable(TGrilleZoom* grille);
// On the planning grid, outside consultation, for a teacher with the right
// to modify courses or a room: the move block prepared to replace the
// resource of the course.
void PreparerRemplacementRessource(TGrilleZoom* grille, Cardinal ressource, Cardinal cours);
// The grid whose move block the place-and-arrange command works on: the
// first that exists of the zoomed frame's first grid, the planning's grid
// and the weekly planning's; nullptr when none.
TGrilleZoom* GrillePlacerEtAmenager();
// That grid's move block is shown and stands at another place than its
// course's (moved there by a drag, or an unplaced course shown at a place):
// the place-and-arrange command has a place to work on.
bool BlocDeplacementGrilleModifie();
// The main window's place-and-arrange command.
void PlacerEtAmenager();
// The period selector follows the course card.
void SelectionnerCalendrierFicheCours();
