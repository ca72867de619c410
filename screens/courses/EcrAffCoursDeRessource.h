// The courses-of-a-resource frame, the detail frame of the "COURSRESSOURCE"
// display of the teachers, classes, students and groups tabs: beside the
// list of resources it lists the courses of the selected resources between
// two dates, in chronological order or cumulated in a tree of five levels
// that fold and unfold (per row, or for all rows by the level buttons),
// with durations, weighted durations and the gaps against contributions or
// curricula. Selecting course rows opens the course card on those courses.
// The rows are viewmodel/lists/CoursRessource.h's; which rows show and how
// they fold, the width and the dates are SupCoursDeRessourceCadre.h's.
//
// One frame at a time: FicheCoursDeRessource() names it while it exists,
// AffichageCoursDeRessourceOuvert() tells whether it is the shown display
// (from its initialisation to its end).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/AffichageZV.h"
#include "viewmodel/lists/CoursRessource.h"
#include "platform/Hook.h"
#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TGraphic;
class TLabel;
class TPanel;
class TQSFlatBoutonImage;
class TQSPopupMenu;
class TQSSkinListe;
class TQSSkinPanelTitre;
class TQSbsSkinComboBox;
class TOWKCustomList;
struct TRect;

// The options dialog of the list (chronological or cumulated, families or
// typologies, optional columns, what is counted), modal, for a list type
// (3 teachers, 4 classes, 5 students, 6 groups). The settings screens fill
// it through the program's installer. Default: nothing.
extern THook<void(Integer typeListe)> ParametrerCoursDeRessourceHook;

class TFicheAffichageCoursDeRessource : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheAffichageCoursDeRessource, TQSSkinFrame)
 public:
  explicit TFicheAffichageCoursDeRessource(TComponent* owner = nullptr);
  ~TFicheAffichageCoursDeRessource() override;

  // IAffichageFiche. The width answered is the frame's own for the size
  // step, always fixed; Terminer frees the rows and the selection copy,
  // and a second run finds nothing to free.
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override;
  void Terminer() override;
  void Actualiser(Byte mode) override;

  // The list type shown beside (3 teachers, 4 classes, 5 students, 6 groups).
  Integer TypeListe() const { return typeListe_; }
  bool Cumul() const { return cumul_; }
  // The range's dates and the level reached by the level buttons (1 to 5).
  TDateTime DateDebut() const { return debut_; }
  TDateTime DateFin() const { return fin_; }
  Integer Niveau() const { return niveau_; }
  // The rows and the rows shown (row numbers of the table, in list order).
  const TTableCoursDeRessource& Lignes() const { return lignes_; }
  const std::vector<Cardinal>& LignesAffichees() const { return ordre_; }
  // The courses of the selected rows.
  const std::vector<Cardinal>& CoursSelectionnes() const { return cours_; }
  // The resources selected in the list beside (record numbers; students
  // for the students list, with the resources attached to the others).
  std::vector<Cardinal> RessourcesSelectionnees() const;
  // The column keys shown, in order.
  std::vector<std::string> Colonnes() const;
  // The text of a column of a shown row (from 1).
  std::string TexteCellule(const std::string& colonne, Integer ligne) const;
  // A cell's hint: its text, the long not-counted text on a not-counted
  // row's duration and contribution cells; forced (shown even when the
  // text fits) for that text.
  std::string BulleCellule(const std::string& colonne, Integer ligne, bool& forcee) const;
  // A shown row's session falls on a public holiday (its place drawn red).
  bool SeanceFeriee(Integer ligne) const;

  // The date choices (ranks in their boxes).
  void ChoisirDateDebut(Integer rang);
  void ChoisirDateFin(Integer rang);
  // A click on a shown row (from 1): folds or unfolds the rows under it.
  void BasculerLigne(Integer ligne);
  // A level button (1 to 5).
  void BoutonNiveauClick(Integer niveau);
  // The list's selection changed: the card opened on the selected rows'
  // courses and the rows of its courses selected.
  void OuvrirFicheCoursLignes();
  // The configuration button: the options dialog, then the list again.
  void BtnParametresClick();
  // The families menu under the family button (its entries built; their
  // count).
  Integer OuvrirMenuFamilles();
  void ChoisirFamille(Integer rang);

  TPanel* PanelCoursRessource = nullptr;
  TQSSkinPanelTitre* TitreCoursRessource = nullptr;
  TLabel *LabelDu = nullptr, *LabelAu = nullptr;
  TQSbsSkinComboBox *ComboDateDebut = nullptr, *ComboDateFin = nullptr;
  TQSSkinListe* ListeCoursRessource = nullptr;
  TLabel* LabelMessageAucuneSelection = nullptr;
  TPanel* PanelBtnPopup = nullptr;
  TQSFlatBoutonImage* BtnPopup = nullptr;
  TQSPopupMenu* PopupFamilles = nullptr;

 protected:
  bool Construire() override;

 private:
  void ActualiserConseilsNiveaux();
  void ChoisirDates();
  void CreerColonnes();
  void AjusterColonnes();
  void Disposer();
  void CompterLignes();
  void SelectionnerLignesFiche();
  void DessinerEntete(TOWKCustomList* liste, const std::string& colonne, Integer row, TRect& rect);
  void DessinerCellule(TOWKCustomList* liste, const std::string& colonne, Integer col, Integer row, TRect& rect);

  TTableCoursDeRessource lignes_;
  std::vector<Cardinal> ordre_;
  std::vector<Cardinal> cours_;
  // The resource selection and presentation last shown (none before the
  // first refresh and after the end).
  std::unique_ptr<std::vector<Cardinal>> selectionMontree_;
  bool cumulMontre_ = true;
  bool cumul_ = true;
  Integer typeListe_ = 3;
  Integer pas_ = 4;
  Integer niveau_ = 5;
  TDateTime debut_ = 0, fin_ = 0;
  bool cursusRetire_ = false;
  std::unique_ptr<TGraphic> attention_;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// The frame while it exists (nullptr otherwise), and whether it is the
// shown display.
TFicheAffichageCoursDeRessource* FicheCoursDeRessource();
bool AffichageCoursDeRessourceOuvert();
// The row table of the shown frame (nullptr when none is current).
const TTableCoursDeRessource* TableCoursDeRessourceCourante();

// The course selection and the course commands learn whether the frame is
// the shown display (ServicesSelectionCours.CoursDeRessourceAffiche,
// ServicesFicheCommandes.AffichageCoursDesRessourcesOuvert).
void InstallerAffichageCoursDeRessource();
void DesinstallerAffichageCoursDeRessource();
