// The detail frame of the day-planning displays ("PLANNINGJOUR"): several
// resources' timetables side by side on one timetable grid, each resource
// one resource day of the grid. In the list mode (a teachers, classes or
// rooms list beside it) one column per resource of the list and one row per
// place of the day chosen with the day tabs; in the general mode (the
// courses tab) one row per resource the user added with the frame's
// buttons, the days of the user's planning range across the columns. The
// sizes, titles and kept rows are viewmodel/lists/PlanningCalculs.h, what
// its buttons and tabs show viewmodel/lists/VuePlanning.h.
//
//   affichage->ClasseFiche = TFicheAffichagePlanning::StaticClass();   // made by the composition
//
// What it asks of the data (the resources a list shows, a relation's
// resource and name) goes through ServicesPlanning (PlanningCalculs.h).
#pragma once

#include <string>
#include <vector>

#include "display/AffichageZV.h"
#include "viewmodel/lists/PlanningCalculs.h"
#include "platform/Hook.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TPanel;
class TQSbsSkinButton;
class TQSbsSkinTabControl;
class TQSSkinPanelTitre;
class TQSPopupMenu;
class TMenuContextuel;
class TGrilleZoom;
class TInfosLibelle;


class TFicheAffichagePlanning : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheAffichagePlanning, TQSSkinFrame)
 public:
  explicit TFicheAffichagePlanning(TComponent* owner = nullptr);
  ~TFicheAffichagePlanning() override;

  // --- IAffichageFiche ---
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override;
  void Terminer() override;
  void Actualiser(Byte mode) override;

  // --- its controls ---
  TPanel* PanelPlanning = nullptr;
  TQSbsSkinButton* BtnCoursNonPlaces = nullptr;
  TQSSkinPanelTitre* TitrePlanning = nullptr;
  TPanel* PanelBoutons = nullptr;
  TQSbsSkinButton* BtnEnleverSelection = nullptr;
  TQSbsSkinButton* BtnVider = nullptr;
  TQSbsSkinButton* BtnClasses = nullptr;
  TQSbsSkinButton* BtnSalles = nullptr;
  TQSbsSkinButton* BtnProfs = nullptr;
  TQSbsSkinButton* BtnCours = nullptr;
  TQSbsSkinTabControl* ListeJoursPlanning = nullptr;
  TPanel* PanelGrille = nullptr;
  TQSPopupMenu* PopupMenuPourBlocs = nullptr;
  // The blocks' menu builder: the application's course commands (block 7:
  // duplicate, modify, delete), once the menus exist.
  TMenuContextuel* MenuContextuel = nullptr;
  TGrilleZoom* Grille = nullptr;

  bool PlanningGeneral = false;
  Byte GenrePlanning = 0;
  // The general mode's rows: relation record numbers, in order.
  std::vector<Cardinal> RessourcesAffichees;
  // The list mode's columns: the relation record of each, in order.
  std::vector<Cardinal> RelationsColonnes;

  // --- handlers ---
  void FormCreate();
  void FormDestroy();
  void PanelPlanningPreResize();
  void PanelBoutonsPreResize();
  void ListeJoursPlanningChange();
  void BtnViderClick();
  void BtnEnleverSelectionClick();
  // The menus' idle update: the remove-selection button only when no list
  // is shown and the grid has a selected row; the course card's button
  // while the card is visible; in the general mode (the resources in rows)
  // the unplaced-courses button for the selected row.
  void ActualiserBoutonsCommandes(bool listeCourante, bool ficheCoursVisible);
  // The relation record of the selected resource: the selected row's in
  // the general mode, the selected column's in the list mode; 0 for none.
  Cardinal RelationSelectionnee() const;
  // "Cours non placés" enabled only for a selected resource that still
  // exists and has a course not placed; its click lists those courses.
  void ActualiserBoutonCoursNonPlaces();
  void BtnCoursNonPlacesClick();
  // The three resource buttons (tag: the kind) and the course card's button.
  void BtnAjouterRessourceClick(TObject* sender);
  void BtnAjouterRessourceDeCoursClick();
  // A column clicked in the list mode: its resource becomes the list's
  // selection unless it is selected already.
  void SelectionColonneChange(Integer colonne);

  // The course card takes the courses list's shown selection; in the list
  // mode of a resource list, only those of the list's current resource on
  // the day shown.
  void ChargerFicheCours();
  // The column of the list's first selected row (none without selection).
  void SelectionnerColonneDeListe(Byte mode);
  // The card's only course, when failed, unplaced or not placeable: the day
  // tab of its place and its block selected.
  void MontrerCoursSeul();
  // The list mode's day tab of a day (its rank among the working days)
  // selected, the grid's resource days moving to it; false without such a
  // tab (the general mode has none).
  bool SelectionnerJour(Integer jour);
  // A failed course of the card or the move block shown: the best-place
  // and move blocks carried to the day shown.
  void ReporterBlocsTemporaires();
  void ConstruirePlanningGeneral(bool general);
  void ConstruirePlanningListe(Byte genre);
  void ActualiserTitre();
  // The classes' parts switch of the title band: shown on a classes planning
  // whose parentage is not forced by the list; a click inverts the classes
  // option, stores it and refreshes.
  void ActualiserBasculeCours();
  void BasculerParenteClasses();
  // The grid shows the parts' courses with their class's.
  bool ParenteMontree() const;
  // The row titles of the list mode: the hour labels shown.
  void TitresHeuresPlanning();
  // The double click on an hour label: edited in place, then the titles again.
  void ModifierTitreHeure(const TRect& rectangle, TInfosLibelle* infos, bool& invalider);
  // Adds a relation record to the general mode's rows; false when it was there.
  bool AjouterRessourcePlanning(Cardinal relation);
  void RestaurerRessourcesAffichees();
  void SauverRessourcesAffichees();

 protected:
  bool Construire() override;

 private:
  void OngletsJoursPlanning();
  TControlesNommes controles_{this};
  bool selectionDepuisListe_ = false;
};

// The planning frame that exists now (nullptr when none).
TFicheAffichagePlanning* FichePlanning();
