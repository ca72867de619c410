// The detail frame of the "GRILLEINDISPO" displays of the resource tabs: a
// timetable grid of the selected resources on which the planner paints,
// with two brushes, their unavailabilities (red) and wishes (green). The
// grid is one week of places (days as columns) or the planning of every
// working week; a stroke is a rectangle of cells pressed, dragged and
// released, shown while it is drawn and written to the resources'
// unavailability records on release (one call in the weekly grid, one per
// day in the planning). The cell rules and the writing are in
// GrilleDisponibilites.h, the data it reads in DonneesGrilleDisponibilites.h.
//
//   affichage->ClasseFiche = TFicheAffichageDonneeGrilleOWK::StaticClass();   // made by the composition
#pragma once

#include <bitset>
#include <memory>
#include <string>

#include "display/AffichageZV.h"
#include "viewmodel/lists/GrilleDisponibilites.h"
#include "grid/GeometrieGrille.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TPanel;
class TLabel;
class TQSFlatBoutonImage;
class TQSSkinPanelTitre;
class TQSbsSkinComboBox;
class TCustomGrilleZoom;
struct TDisponibilite;
struct DonneesFicheCours;

// The cursors of the grid: strokes refused, the red and the green brush.
constexpr Integer CurseurPinceauRouge = 22;
constexpr Integer CurseurPinceauVert = 23;

// The place of a resource's grid the mouse is held down on while it paints
// (Place -1 when none), with the weeks the stroke writes: the main window's
// period selector shows them on its resource row.
struct TPlaceGrilleEnfoncee {
  Integer Place = -1;
  TypeDomaineHebdomadaire Semaines;
  bool operator==(const TPlaceGrilleEnfoncee&) const = default;
};
TPlaceGrilleEnfoncee PlaceGrilleDisponibilitesEnfoncee();

class TFicheAffichageDonneeGrilleOWK : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheAffichageDonneeGrilleOWK, TQSSkinFrame)
 public:
  explicit TFicheAffichageDonneeGrilleOWK(TComponent* owner = nullptr);
  ~TFicheAffichageDonneeGrilleOWK() override;

  // --- IAffichageFiche ---
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override {}
  void Terminer() override {}
  void Actualiser(Byte) override { ActualiserDonnees(); }

  // --- its controls ---
  TLabel* LabelMessageAucuneSelection = nullptr;
  TQSSkinPanelTitre* TitreGrilleOWK = nullptr;
  TPanel* PanelAffichageDonneeGrilleOWK = nullptr;
  TPanel* PanelDisponibilites = nullptr;
  TPanel* PanelChoixAffichage = nullptr;
  TQSbsSkinComboBox* QSbsSkinComboBoxChoixAffichage = nullptr;
  TPanel* PanelBtnIndisp = nullptr;
  TQSFlatBoutonImage* BtnIndisponibilites = nullptr;
  TLabel* LabelDisponibilites = nullptr;
  TPanel* PanelBtnVoeux = nullptr;
  TQSFlatBoutonImage* BtnVoeux = nullptr;
  TLabel* LabelVoeux = nullptr;
  TCustomGrilleZoom* GrilleOWKRessource = nullptr;

  // --- state the tests read ---
  bool Modifiable() const { return modifiable_; }
  bool EnSaisie() const { return enSaisie_; }
  // The courses tab: the grid paints the constraints of the course card.
  bool SurCours() const { return cours_; }
  const TDisponibilite* Disponibilites() const { return disponibilites_.get(); }
  const TGeometrieGrilleDisponibilites& Geometrie() const { return geometrie_; }
  // The cell of the grid at a place and week (-1, -1 when not shown).
  TPoint CelluleDePlace(Integer place, Integer semaine) const;

  // --- handlers ---
  void FormCreate();
  void FormDestroy();
  void QSbsSkinComboBoxChoixAffichageChange(TObject* sender);
  void TitreGrilleOWKConfigurationClick(TObject* sender);
  void BtnIndispClick(TObject* sender);
  void ActualiserDonnees();
  void SetModifiable(bool v);
  void MettreAJourCurseur();
  void PanelAffichageDonneeGrilleOWKPreResize(TObject* sender);
  void GrilleOWKRessourceDrawCell(TObject* sender, Integer col, Integer row, const TRect& rect);
  void GrilleOWKRessourceSurGrilleMouseDown(TObject* sender, TMouseButton button, TShiftState shift, Integer x,
                                            Integer y, TCoordonneeGrille cellule);
  void GrilleOWKRessourceSurGrilleMouseMove(TObject* sender, TShiftState shift, Integer x, Integer y,
                                            TCoordonneeGrille cellule);
  void GrilleOWKRessourceSurGrilleMouseUp(TObject* sender, TMouseButton button, TShiftState shift, Integer x,
                                          Integer y, TCoordonneeGrille cellule);
  void FaireSurGrilleMouseLeave(TObject* sender);

 protected:
  bool Construire() override;

 private:
  void DisposerGrilleSemaine();
  void DisposerGrillePlanning();
  void InitialiserGrille();
  void AppliquerChoix(Integer choix);
  void Disposer();
  // The rectangle of cells from the start of the stroke to the current cell.
  TRect RectanglePeint() const;
  // The weeks a stroke over the rectangle writes: the modifiable weeks in
  // the weekly grid, those of its columns or rows in the planning.
  TypeDomaineHebdomadaire SemainesDuTrait(const TRect& R) const;
  // The pressed place the period selector shows follows the stroke.
  void NoterPlaceEnfoncee(bool enfoncee);
  void EnregistrerDisponibilites();
  void ActualiserCours();
  // The title, the grid and the message shown by the selection, from the
  // frame's view.
  void AppliquerSelection(bool selection);
  bool CommencerTraitCours();
  void AppliquerTraitCours(const TRect& R);
  void EnregistrerContraintesCours();

  TControlesNommes controles_{this};
  std::vector<Cardinal> ressources_;
  TGeometrieGrilleDisponibilites geometrie_;
  std::unique_ptr<TDisponibilite> disponibilites_, disponibilitesAvant_;
  TRect zoneDepart_{}, zoneCourante_{};
  Integer placeDepart_ = 0, placeSurvolee_ = -1;
  bool enSaisie_ = false, premierMouvement_ = false, modifiable_ = false;
  Integer decalageHachureX_ = 0, decalageHachureY_ = 0;
  TypeDomaineHebdomadaire semainesAffichees_;
  bool cours_ = false;
  DonneesFicheCours* fiche_ = nullptr;
  // The painted set (some course unavailable, or wished) and its
  // every-course counterpart as they were when the stroke started.
  std::bitset<1008> placesAvant_, intersectionAvant_;
};
