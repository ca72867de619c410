// The detail frame of the "PLANNINGHEBDO" displays of the teachers, classes
// and rooms tabs: the resource selected in the tab's list, one timetable
// line per week of the user's working weeks, each line that week's days
// and places, so that the weeks compare one under the other (weeks as
// rows) or side by side (weeks as columns, the planning's "days down"
// choice). The blocks are the timetable grid's (grid/GrilleZoom.h, the
// weekly planning's place in the registry of open grids): inspected, moved,
// their best places shown. Its title band opens the planning configuration
// (both tabs) and flips the parentage of a class or part; its button lists
// the resource's unplaced courses.
//
//   affichage->ClasseFiche = TFicheAffichagePlanningHebdomadaire::StaticClass();   // made by the composition
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "display/AffichageZV.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/settings/PlanningHebdomadaire.h"

class TBlocShapeCours;
class TGrilleZoom;
class TLabel;
class TMenuContextuel;
class TPanel;
class TQSbsSkinButton;
class TQSPopupMenu;
class TQSSkinPanelTitre;

// --- the frame's rules, pure ---

// The visible weeks: as columns 6 up to 5 weeks, else as many as fit 50
// pixels each in the width (at most the weeks); as rows 12 up to 11 weeks,
// else as many as fit 25 pixels each in the height.
Integer SemainesVisiblesEnColonnes(Integer semaines, Integer largeur);
Integer SemainesVisiblesEnLignes(Integer semaines, Integer hauteur);
// The minimum cells by places per hour: 2 gives 15 x 15, 4 gives 8 x 8, 6
// rows of 25 and columns of 5; nothing for another count.
struct TCellulesMinimales {
  Integer Largeur = 0, Hauteur = 0;
  bool operator==(const TCellulesMinimales&) const = default;
};
std::optional<TCellulesMinimales> CellulesMinimalesHebdomadaires(Integer placesParHeure);
// The places' titles along the day axis: empty but at the middle place of
// each day (place mod placesParJour = placesParJour div 2), which carries
// the day's name and, with `date` given (one week shown), a blank and it.
std::vector<std::string> TitresPlacesHebdomadaires(const std::vector<std::string>& jours, Integer placesParJour,
                                                   const std::vector<std::string>& dates);
// The title: the name, " - " and the planning's word; without a name a
// blank and the word.
std::string TitrePlanningHebdomadaire(const std::string& nom, const std::string& mot);

class TFicheAffichagePlanningHebdomadaire : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheAffichagePlanningHebdomadaire, TQSSkinFrame)
 public:
  explicit TFicheAffichagePlanningHebdomadaire(TComponent* owner = nullptr);
  ~TFicheAffichagePlanningHebdomadaire() override;

  // --- IAffichageFiche ---
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  // The block menu given to the grid, the treatment's weeks emptied.
  void InitialiserFiche() override;
  // The course card emptied of its courses, nothing shown, the treatment's
  // weeks emptied.
  void Terminer() override;
  // The list's current resource shown, the course card loaded, the title,
  // message, course toggle and button set (only while the frame exists).
  void Actualiser(Byte mode) override;

  // --- its controls ---
  TPanel* PanelPlanningHebdomadaire = nullptr;
  TLabel* LabelMessageAucuneSelection = nullptr;
  TQSbsSkinButton* BtnCoursNonPlaces = nullptr;
  TQSSkinPanelTitre* TitrePlanningHebdomadaire = nullptr;
  // The title's, message's and button's state from the selection
  // (ReglerVuePlanningHebdomadaire), as last applied.
  TVuePlanningHebdomadaire Vue;
  TQSPopupMenu* PopupMenuPourBlocs = nullptr;
  TGrilleZoom* Grille = nullptr;
  TMenuContextuel* MenuContextuel() const { return menu_; }

  // The resource shown (0 none), its kind.
  Cardinal Ressource() const { return ressource_; }
  Byte Genre() const { return genre_; }
  // The weeks on the grid's lines, in order.
  const std::vector<Integer>& SemainesAffichees() const { return semaines_; }
  // Weeks as columns (the planning's days shown down).
  bool SemainesEnColonnes() const { return enColonnes_; }

  // Shows a resource (0: none): its weeks laid out on the grid's lines,
  // under the wait window.
  void Afficher(Cardinal ressource);
  void PanelPlanningHebdomadairePreResize();
  // The configuration dialog with both tabs; unless cancelled, the current
  // display refreshed.
  void BtnConfigurerClick();
  // A class flips the classes' parentage, a part the parts'; stored in the
  // preferences, the display refreshed.
  void AfficherParenteOnClick();
  void BtnCoursNonPlacesClick();
  // The hint over a week title (index from 0 along the weeks' axis): the
  // week's label; "" past the weeks. The grid's hint takes it when the
  // pointer moves over the weeks' titles, and loses it when it leaves.
  std::string BulleTitreSemaine(Integer titre) const;
  // The hint over a cell (grid column and row) while the date hint option
  // is on: its day of its line's week in the period style "au dddd dd
  // mmmm" (one day: the day's name and date), with " (" the holiday word
  // ")" on a public holiday; "" otherwise.
  std::string BulleCellule(Integer colonne, Integer ligne) const;
  // The hint over a course block while the hint key (Ctrl) is down: the
  // course's own hint (grid/BlocsCours.h), or when the block may not be
  // selected the three lines that say why; "" without the key.
  std::string BulleBloc(TBlocShapeCours* forme, TShiftState shift, Integer x, Integer y) const;
  // A resource row of the course card's lists released at a screen point:
  // false when the point is outside the grid. Inside it, with
  // `verifierSeulement` the drop is refused (with a message when
  // `avertir`); otherwise the row's resource, when shown and not the one
  // displayed, is shown: its tab's weekly planning when its kind is not
  // the list's, else the current display refreshed; the course window
  // shown again when it was visible.
  bool RessourceDeposee(bool verifierSeulement, bool avertir, TObject* liste, TPoint ecran);

 protected:
  bool Construire() override;

 private:
  void FormCreate();
  void FormDestroy();
  void ActualiserBasculeCours();
  void DisposerSemaines(Cardinal ressource);
  void AfficherMeilleurePlaceFiche(Byte type);
  Cardinal ressource_ = 0;
  Byte genre_ = 0;
  bool sansNom_ = true;
  bool enColonnes_ = false;
  std::vector<Integer> semaines_;
  TMenuContextuel* menu_ = nullptr;
  // The layout finds the controls here.
  TControlesNommes controles_{this};
};

// The weekly planning frame that exists now (nullptr when none).
TFicheAffichagePlanningHebdomadaire* FichePlanningHebdomadaire();
// For the course card's drag of a resource row: the frame's answer
// (RessourceDeposee), false without a frame.
bool DeposerRessourceSurPlanningHebdomadaire(bool verifierSeulement, bool avertir, TObject* liste, TPoint ecran);
