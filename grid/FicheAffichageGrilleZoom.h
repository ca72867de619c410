// The detail frame of the "GRILLEOWK" displays (the resource tabs and the
// courses tab): the weekly timetable of the selected teacher, group, class,
// room, student or course resource in one to four grid panels side by side
// (TGrilleZoomAvecLabel), the zoom choice (one to four grids), the button
// of the unplaced courses and the drag of a resource in from the course
// window. While it exists, the walkers of open grids include its shown
// grids (CadreZoomOuvert, ZoomCadreGrilles, grid/GrilleZoom.h). Qt-free.
//
//   affichage->ClasseFiche = TFicheAffichageGrilleZoom::StaticClass();   // made by the composition
//
// What it asks of the course screens above it (the course card, the course
// window, the unplaced-courses list, the planning configuration dialog) are
// the hooks of ServicesCadreZoom, with harmless defaults.
//
// The zoomed-grid frame (TFicheAffichageGrilleZoom, the detail frame of the
// "GRILLEOWK" displays: ClasseFiche = TFicheAffichageGrilleZoom::StaticClass())
// holds four grid panels (TGrilleZoomAvecLabel, grid/GrilleZoomAvecLabel.h:
// title band, own-courses toggle, holiday hints) and sets CadreZoomOuvert and
// ZoomCadreGrilles for the walkers; it enables its grids' move and best-place
// blocks, which a resource dragged in leaves where they stood. Its rules (row
// heights, the monitor widths that refuse a zoom choice, list widths) are pure
// functions; the monitor width is LargeurMoniteurHook, which tests set. What it
// asks of the course screens (course card, course window, unplaced courses,
// planning configuration) is ServicesCadreZoom. What the panel and the frame
// read of the data is viewmodel/grid/DonneesGrilleLabel.h (no widget header), what
// its button and message show viewmodel/grid/VueGrilleZoom.h. The
// student lists' three-key sort table is viewmodel/lists/TableTri.h.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "display/AffichageZV.h"
#include "platform/Hook.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TPanel;
class TLabel;
class TQSbsSkinButton;
class TQSbsSkinComboBox;
class TQSPopupMenu;
class TMenuContextuel;
class TInfosLibelle;
class TGrilleZoomAvecLabel;
class TGrilleZoom;

// --- the frame's rules, pure ---

// The minimum row height of the grids for a zoom choice (0 to 3), the main
// window's height class (1 to 7) and the places per hour; other places per
// hour keep `actuelle`.
Integer HauteurMinLigneZoom(Integer zoom, Integer classeHauteur, Integer placesParHeure, Integer actuelle);
// The key of the message refusing a zoom choice on a monitor that wide, ""
// when it is accepted: 640 refuses two grids (800 x 600) and three or four
// (1024 x 768), 800 three or four.
std::string RefusChoixZoom(Integer largeurMoniteur, Integer choix);
// The list width the frame leaves for a width class 1 to 7 (400 to 1300).
Integer LargeurListeGrilleZoom(Integer classeLargeur);

// The monitor's width the zoom choices are checked against. Default: the
// primary screen's width.
extern THook<Integer()> LargeurMoniteurHook;

// What the frame asks of the course screens. Defaults do nothing (answers
// blank) unless stated.
struct TServicesCadreZoom {
  // The courses of the program's second selection set go back into the course card.
  THook<void()> RechargerSelectionFicheCours;
  // The courses of these resources (a student's classes and parts with
  // `eleve`) are loaded into the course card; the own-courses flags of each
  // grid apply to its classes and parts.
  THook<void(const std::vector<Cardinal>& ressources, bool eleve)> ChargerCoursRessources;
  // The course card shown; hidden with the move block taken away from the course window.
  THook<void()> AfficherFicheCours;
  THook<void()> MasquerFicheCours;
  // The course card's display options take these own-courses flags; the
  // resource lists of the other displays follow the card (the list of each
  // resource kind keeps its resource when the card holds it, else takes
  // the card's first of that kind).
  THook<void(bool parties, bool classes, bool groupes)> OptionsAffichageFicheCours;
  // The resource (and its kind) found from the course card on the courses list; false when none.
  THook<bool(Byte& genre, Cardinal& ressource)> RessourceDeFicheCours;
  // The course window's resource lists refilled from the course card.
  THook<void()> RemplirListesFenetreCours;
  // The unplaced courses of the resource listed.
  THook<void(Cardinal ressource)> ListeCoursNonPlaces;
  // The planning configuration dialog with its two options; answers 2 when cancelled. Default: 2.
  THook<Integer(Integer option1, Integer option2)> ConfigurationPlanning{[](Integer, Integer) { return 2; }};
  // The students selection list refreshed.
  THook<void()> RafraichirSelectionEleves;
  // The course-card entry at a row of a list of the course window: its kind
  // and resource; false for no entry or the first list.
  THook<bool(TObject* liste, Byte& genre, Cardinal& ressource)> RessourceDeListeFenetreCours;
  // The course window is hidden (answers whether it was visible) and shown again.
  THook<bool()> MasquerFenetreCours;
  THook<void()> MontrerFenetreCours;
  // The current display was shown again (after the configuration, on the courses tab).
  THook<void()> ReafficherAffichageCourant;
};
extern TServicesCadreZoom ServicesCadreZoom;

class TFicheAffichageGrilleZoom : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheAffichageGrilleZoom, TQSSkinFrame)
 public:
  explicit TFicheAffichageGrilleZoom(TComponent* owner = nullptr);
  ~TFicheAffichageGrilleZoom() override;

  // --- IAffichageFiche ---
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override;
  void Terminer() override {}
  void Actualiser(Byte mode) override;

  // --- its controls ---
  TPanel* PanelGrilleZoom = nullptr;
  TLabel* LabelMessageAucuneSelection = nullptr;
  TQSbsSkinButton* BtnCoursNonPlaces = nullptr;
  TQSbsSkinComboBox* ChoixZoom = nullptr;
  TQSPopupMenu* PopupMenuPourBlocs = nullptr;
  TMenuContextuel* MenuContextuel() const { return menuContextuel_; }
  // Grid panel i (1 to 4), nullptr before InitialiserFiche.
  TGrilleZoomAvecLabel* Grilles(Integer i) const { return grilles_.at(std::size_t(i - 1)); }
  TGrilleZoom* Grille(Integer i) const;
  // 1 to 4, 0 for none.
  Integer GrilleCourante() const { return grilleCourante_; }

  // --- handlers ---
  void FormCreate();
  void FormDestroy();
  void PanelGrilleZoomPreResize(TObject* sender);
  void GZSurAccederLabelCaption(TObject* sender, Integer, std::string& texte, Integer);
  void SelectionnerGrilleCourante(TObject* sender);
  void ChoixZoomChange(TObject* sender);
  void BtnCoursNonPlacesClick(TObject* sender);
  void AfficherConfigOnClick(TObject* sender);

  void ActualiserBoutonCoursNonPlaces();
  // The double click on an hour label (administrators outside consultation):
  // the label edited in place, then shown by the four grids.
  void SaisirLibelleHoraire(TObject* sender, const TRect& rectangle, TInfosLibelle* infos, bool& invalider);
  // A resource dragged out of the course window: the shown panel under the
  // screen point becomes the selected one; false when none.
  bool GrilleSousPointeur(bool verifierSeulement, bool avertir, TObject* liste, TPoint ecran);
  // Shows in the selected panel the course-card resource of the dragged row.
  void AfficherRessourceDeFiche(TObject* liste);
  // A course-card row of list kind `genre` (0 the subject) released at a
  // screen point: false when no shown panel is under it. Otherwise the
  // panel is selected and shows the row's resource, or, for a row marked
  // not showable, nothing, with the "cannot be shown" message for a
  // resource's row (never the subject's). A drop a panel took asks the
  // next refresh after a course command to open the card again.
  bool DeposerRessource(Byte genre, bool nonAffichable, TObject* liste, TPoint ecran);
  // The resource selected in the main window's list of the last resource
  // kind shown; on a resource list, the "GRILLEOWK" display of the
  // resource's tab activated when the tab differs, else the list refreshed.
  void SelectionnerRessourceDansListe(Cardinal ressource);
  // The three own-courses flags of the four grids.
  void AppliquerCoursPropres(bool parties, bool classes, bool groupes);

 protected:
  bool Construire() override;

 private:
  void DefinirHauteursLignes();
  void PreparerGrille(Integer i);
  void AfficherDansPanneau(Integer i, Byte genre, Cardinal ressource);

  std::array<TGrilleZoomAvecLabel*, 4> grilles_{};
  Integer grilleCourante_ = 0;
  TMenuContextuel* menuContextuel_ = nullptr;
  // Its controls by name, the four panels as "Grille1" to "Grille4".
  TControlesNommes controles_{this};
};

// The zoomed-grid frame that exists now (nullptr when none).
TFicheAffichageGrilleZoom* FicheAffichageGrilleZoom();
// The tab of a resource kind: "PROFESSEURS", "GROUPES", "CLASSES" (classes
// and parts), "SALLES"; "" for the others.
std::string OngletDuGenreRessource(Byte genre);
// The list type whose resource kind the frame showed last (the courses
// list shows that list's current element).
extern Byte DernierTypeListeCadreZoom;
// Forgets the kind and resource kept for each panel (a base opened or closed).
void OublierRessourcesCadreZoom();
