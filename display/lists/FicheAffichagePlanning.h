// The detail frame of the day-planning displays ("PLANNINGJOUR"): several
// resources' timetables side by side on one timetable grid, each resource
// one resource day of the grid. In the list mode (a teachers, classes or
// rooms list beside it) one column per resource of the list and one row per
// place of the day chosen with the day tabs; in the general mode (the
// courses tab) one row per resource the user added with the frame's
// buttons, the days of the user's planning range across the columns. The
// sizes, titles and kept rows are display/lists/PlanningCalculs.h.
//
//   affichage->ClasseFiche = TFicheAffichagePlanning::StaticClass();   // made by the composition
//
// What it asks of the data (the resources a list shows, a relation's
// resource and name) goes through ServicesPlanning, with empty defaults.
#pragma once

#include <string>
#include <vector>

#include "display/AffichageZV.h"
#include "platform/Hook.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TPanel;
class TQSbsSkinButton;
class TQSbsSkinTabControl;
class TQSSkinPanelTitre;
class TQSPopupMenu;
class TGrilleZoom;

// One resource of the planning: its relation record, kind, record and shown name.
struct TRessourcePlanning {
  Cardinal Relation = 0;
  Byte Genre = 0;
  Cardinal Ressource = 0;
  std::string Nom;
};

struct TServicesPlanning {
  // The resources of a kind the current list shows, in its order (classes with their parts).
  THook<std::vector<TRessourcePlanning>(Byte genre)> RessourcesListe;
  // The resource of a relation record; false when the record is gone.
  // Default: kept, unnamed.
  THook<bool(Cardinal relation, TRessourcePlanning& ressource)> RessourceDeRelation{
      [](Cardinal relation, TRessourcePlanning& r) {
        r.Relation = relation;
        return true;
      }};
  // The main window's width step (1 to 8). Default: 4.
  THook<Integer()> PasEcran{[] { return 4; }};
  // The main window's width. Default: 1024.
  THook<Integer()> LargeurFenetrePrincipale{[] { return 1024; }};
};
extern TServicesPlanning ServicesPlanning;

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
  TGrilleZoom* Grille = nullptr;

  bool PlanningGeneral = false;
  Byte GenrePlanning = 0;
  // The general mode's rows: relation record numbers, in order.
  std::vector<Cardinal> RessourcesAffichees;

  // --- handlers ---
  void FormCreate();
  void FormDestroy();
  void PanelPlanningPreResize();
  void PanelBoutonsPreResize();
  void ListeJoursPlanningChange();
  void BtnViderClick();
  void BtnEnleverSelectionClick();

  void ConstruirePlanningGeneral(bool general);
  void ConstruirePlanningListe(Byte genre);
  void ActualiserTitre();
  // Adds a relation record to the general mode's rows; false when it was there.
  bool AjouterRessourcePlanning(Cardinal relation);
  void RestaurerRessourcesAffichees();
  void SauverRessourcesAffichees();

 protected:
  bool Construire() override;

 private:
  void OngletsJoursPlanning();
};

// The planning frame that exists now (nullptr when none).
TFicheAffichagePlanning* FichePlanning();
