// The occupation list of the teachers, classes and rooms tabs: for every
// extracted resource of the tab a row with its code, name and total, one
// column per week of the user's working weeks, a totals row over all the
// resources and a band with the month names above the week columns. The
// title's configuration button opens the occupation settings dialog and
// recomputes the list when it is validated. The values and texts are the
// data half's (viewmodel/settings/TauxOccupation.h). Qt-free.
//
//   // made by the tabs' OCCUPATION display from its class name
//   fiche->ActualiserOccupation(true);   // recompute, the selection kept
#pragma once

#include <string>

#include "containers/TableIndices.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/lists/ArbreAffichage.h"

class TGraphicPanel;
class TLabel;
class TOWKCustomList;
class TPanel;
class TQSFlatBoutonImage;
class TQSSkinListe;
class TQSSkinPanelTitre;
struct TAffichageOccupation;
struct TRect;

class TFicheListeSallesTauxOccupation : public TQSSkinFrame, public IAffichageListe {
  Q_CLASS(TFicheListeSallesTauxOccupation, TQSSkinFrame)
 public:
  explicit TFicheListeSallesTauxOccupation(TComponent* owner = nullptr);
  ~TFicheListeSallesTauxOccupation() override;

  // --- IAffichageListe ---
  TQSSkinListe* Liste() const override { return ListeSallesTauxOccupation; }
  void Initialiser(bool valeur) override;
  // The column catalogue of the list's kind applied to the left list
  // (unless `sansCatalogue`): the code and name columns' widths for the
  // user's display size, positions and visibility; a sort criterion on a
  // column no longer shown falls back (teachers to the name, rooms and
  // classes as their lists do), the relations sorted again and the left
  // list's sort column set from the first criterion.
  void AppliquerColonnes(bool sansCatalogue) override;
  // From the current tab: teachers 3, classes 4, rooms 7, else 0.
  Byte TypeListe() const override;
  // The display size's row height and catalogue widths on both resource
  // lists; the rectangle no wider than the two lists' columns.
  void Positionner(const TypeTailleAffichage& taille, TRect& rectangle) override;
  // The resource relations of the selected rows.
  void LireSelection(TypeTableIndices& selection) override;
  void AppliquerSelection(const TypeTableIndices& selection) override;
  void Actualiser(bool garderSelection) override { ActualiserOccupation(garderSelection); }
  TObject* Fiche() override { return this; }
  // The application's entries of the resource lists (modify, delete,
  // extractions) on the week list's and the left list's menus.
  void MenuContextuel() override;

  TQSSkinPanelTitre* PanelTitreTauxOccupation = nullptr;
  TPanel* PanelListeSallesTauxOccupation = nullptr;
  TGraphicPanel* PanelMois = nullptr;
  // Covers of the week list's sort marks and of its top and right edges.
  TGraphicPanel *PanelCacheTri = nullptr, *PanelCacheTri2 = nullptr, *PanelBordureBlanche = nullptr;
  TQSSkinListe *ListeSallesTauxOccupation2 = nullptr, *ListeSallesTauxOccupation = nullptr, *ListeTotaux = nullptr;
  // The lists' vertical scroll bar: a list of one narrow column over the
  // same rows, against the week list's right edge; on the classes list its
  // deploy button shows or hides the TD and option parts.
  TQSSkinListe* Scrollbar = nullptr;
  TLabel* LabelTotaux = nullptr;

  // Recomputes the occupation of the tab's extracted resources and rebuilds
  // the lists; false when the computation was stopped (the lists hidden) or
  // asked while one is running (nothing done).
  bool ActualiserOccupation(bool garderSelection);
  // The frame initialised and not yet destroyed, or null.
  static TFicheListeSallesTauxOccupation* Initialisee();
  // Opens the settings dialog; validated, the list is recomputed.
  void BtnParamClick();
  // The extraction command: only the resources of the list's kind
  // over-occupied in a counted week stay extracted (viewmodel/
  // TauxOccupation.h), the selection read before and applied again, the
  // list recomputed; false when the computation was stopped.
  bool ExtraireRessourcesOccupeesPlusDe100();
  // The left list's extraction caption: extracted / all of the kind (for
  // classes whose parts are shown, the classes', TD parts' and option
  // parts' pairs, with their hint); the eye button of list reduction by the
  // user's option.
  void AfficherInfos();
  TQSFlatBoutonImage* BoutonReduction() const { return boutonReduction_; }
  // The week columns' width: 44 for rates or the occupied time alone, else 88.
  static Integer LargeurSemaine();
  // The month band over the week columns.
  void PanelMoisOnPaint();
  void PanelListeSallesTauxOccupationPreResize();
  // The classes list's deploy button: the parts shown or hidden, the
  // relations sorted and the list recomputed.
  void ScrollbarBoutonDeploiementClick();
  // The row walk of the lists' painting: the data row's resource and
  // relation made current; false before the computation or past the rows.
  bool AccederLigne(Integer ligne);
  // The row of a data row (1 for the first), or null.
  const TAffichageOccupation* LigneDeDonnee(Integer ligne) const;
  // The title: the list's kind, then whether some places are left out.
  std::string Titre() const;
  // The lists take the first visible row of `source`, the totals row the
  // first visible week of the week list.
  void Aligner(TQSSkinListe* source);
  // The left list's sort column made the list's criterion (its code, the
  // occupation total or its name), the relations sorted and the rows
  // rebuilt in their order. The frame's end puts back the criterion the
  // list had when the frame was initialised.
  void TrierSurColonne();
  // The hint of a week cell (grid column and row), its title the week's
  // label: a whole holiday week, a resource unavailable on every counted
  // place, a room of several occurrences; else none.
  std::string HintSemaine(Integer colonne, Integer ligne, std::string& titre) const;
  // A row's code (column 0) or full name (1; a teacher's with the first
  // name), as drawn and as its hint; "" for another column or no row.
  static std::string TexteRessource(const TAffichageOccupation* a, Integer colonne);

 protected:
  bool Construire() override;

 private:
  void ConstruireColonnes();
  void ActualiserBoutonDeploiement();
  // The left list's column at a display position (from 1): 0 the code, 1
  // the name, 2 the total, -1 none (the catalogue may hide or move them).
  Integer ColonneGauche(Integer position) const;
  void AdapterTaille();
  void AfficherListes(bool visibles);
  void SynchroniserSelection();
  void DessinerSemaine(TOWKCustomList* liste, Integer col, Integer row, TRect& rect);
  void DessinerGauche(TOWKCustomList* liste, Integer col, Integer row, TRect& rect);
  void DessinerTotaux(TOWKCustomList* liste, Integer col, TRect& rect);
  void DessinerTitre(TOWKCustomList* liste, Integer col, Integer row, TRect& rect);
  Integer semaines_ = 0;  // the week columns (0: the domain is empty)
  Integer largeur_ = 88;
  Integer decalageMois_ = 0;
  bool alignement_ = false;
  bool initialise_ = false;
  Byte critereInitial_ = 0;
  bool catalogueApplique_ = false;
  // The display size given to Positionner (a row height of 0: none yet).
  Integer indexLargeur_ = 0, hauteurLigne_ = 0, taillePolice_ = 0;
  TQSFlatBoutonImage* boutonReduction_ = nullptr;
  // The layout finds the controls here.
  TControlesNommes controles_{this};
};

// For the lists' settings pages that change a counting option: recomputes
// the occupation list when it is initialised, the selection kept. False
// when there is none or the computation was stopped.
bool RecalculerTauxOccupationAffiches();
