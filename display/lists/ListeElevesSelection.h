// The students of the selection: the list of the students of the classes,
// parts or groups selected in the main window's current list, shown in the
// students tab of the classes and groups lists. The frame is not shown on
// its own: its panel is moved into the tab while the tab is in use and back
// when it is left, and the frame is then freed at the next idle pass.
// Selecting a student makes him the current student. Its columns follow
// the students' column catalogue (list 12), its two sort cursors the
// students list's pair of sort columns; the family column's title has the
// families menu; a typed name selects its student.
//
//   AttacherListeElevesSelection(onglet);   // the tab unfolded
//   DetacherListeElevesSelection();         // the tab folded or the list closed
#pragma once

#include <string>

#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/SupAffEleve.h"

class TControl;
class TOWKCustomList;
class TPanel;
class TQSbsSkinPageControlPopup;
class TPopupMenu;
class TWinControl;

class TQSFlatBoutonImage;

class TFicheListeElevesSelection : public TQSSkinFrame, public IAffichageListe {
  Q_CLASS(TFicheListeElevesSelection, TQSSkinFrame)
 public:
  explicit TFicheListeElevesSelection(TComponent* owner = nullptr);
  ~TFicheListeElevesSelection() override;

  using TQSSkinFrame::Initialiser;

  // --- IAffichageListe ---
  TQSSkinListe* Liste() const override { return ListeElevesSelection; }
  void Initialiser(bool valeur) override;
  void AppliquerColonnes(bool) override {}
  Byte TypeListe() const override;
  void Positionner(const TypeTailleAffichage&, TRect&) override {}
  // The selected students (record numbers).
  void LireSelection(TypeTableIndices& selection) override;
  void AppliquerSelection(const TypeTableIndices& selection) override;
  void Actualiser(bool) override {}
  TObject* Fiche() override { return this; }
  void MenuContextuel() override {}

  // The rows again from the current list's selection, the selected students
  // kept.
  void Remplir();
  // The student of a data row (from 1), 0 when none.
  Cardinal EleveDeLigne(Cardinal ligne) const { return lignes_.EleveALaPosition(ligne); }
  Cardinal NombreLignes() const { return lignes_.Nombre(); }
  // The rows emptied (the frame detached).
  void ViderLignes();
  // The count caption: the rows, " / ", the visible students; the eye
  // button while the user's preference reduces the lists.
  void AfficherInfos();
  // The column key of a grid column counted from 0 (display order).
  std::string CleColonne(Integer col) const;
  // The students' column catalogue (list 12) applied: widths of the size
  // step, positions, offered, shown and editable flags; the sort cursors on
  // the students list's pair of sort columns when shown (else the name and
  // the first name); the rows sorted.
  void AppliquerCatalogue();
  // A sort cursor moved (or its order turned): its column becomes the
  // students list's sort column of that rank; the rows sorted again, the
  // selected students kept.
  void TrierColonnes(bool premier, bool second);
  // Type-ahead: the data row of the student shown whose name comes first at
  // or after the typed text; -1 when none. The students' position is kept.
  Integer LigneParNom(const std::string& texte);
  // The family column's title: the family button at its left (hidden when
  // the cell is narrower than it), then the name of the students' family
  // shown, else "SupConstFamille1".
  void DessinerTitreFamille(TOWKCustomList* liste, TRect& rect);
  // A left button released on the family column's title pops the students'
  // families menu up at the cell (without the new-family item); the button
  // pops it up under itself with it.
  void ListeMouseUp(TMouseButton bouton, Integer x, Integer y);
  void BtnFamilleClick();

  TPanel* PanelElevesSelection = nullptr;
  TQSSkinListe* ListeElevesSelection = nullptr;
  TQSFlatBoutonImage* BoutonReduction = nullptr;
  TPanel* PanelBtnFamille = nullptr;
  TQSFlatBoutonImage* BtnFamille = nullptr;
  TPopupMenu* MenuFamilles = nullptr;

 protected:
  bool Construire() override;

 private:
  void CreerColonnes();
  void ChoisirEleveCourant();
  void DessinerTitre(TOWKCustomList* liste, Integer col, TRect& rect);
  void DessinerDonnee(TOWKCustomList* liste, Integer col, Integer row, bool selectionnee, TRect& rect);
  TTableLignesEleves lignes_;
};

// The students tab under the classes and groups lists is unfolded (this
// list shown in it): one state of the display model for both lists, folded
// at start, kept when their frames go.
extern bool OngletElevesSelectionDeploye;

// Creates the frame when it does not exist (a frame still waiting for its
// release is freed first) and moves its panel into the tab. The tab's
// owner detaches it before the tab goes (its panel is the tab's child).
void AttacherListeElevesSelection(TWinControl* onglet);
// When the frame exists: the zoomed grid shown again on the main list's
// current resource, the panel moved back, the rows emptied and the frame
// left to be freed at the next idle pass (DifererLiberationFiche).
void DetacherListeElevesSelection();
// The zoomed grid's frame, when it shows its grids, points them at the main
// list's current resource again.
void ActualiserGrilleSelection();
// The frame while it exists, else nullptr.
TFicheListeElevesSelection* ListeElevesSelectionAttachee();

// Whether a classes or groups list shows its students pane: the students
// are managed one by one and the zoomed grid or the timetable grid display
// ("GRILLEOWK") is shown.
bool PanneauElevesSelectionAffiche();
// The places in a classes or groups list's window under its title (H high,
// W wide): the list alone (0, 6, W, H - 6), or over the students pane when
// it is shown: half each when `onglets` is deployed, nine tenths and one
// tenth when it is folded, 6 pixels apart (with the tabs' hint). `liste`
// fills its panel.
void DisposerListeEtElevesSelection(TPanel* fenetre, TPanel* panneauListe, TControl* liste, TPanel* panneauEleves,
                                    TQSbsSkinPageControlPopup* onglets);
// Fills ActualiserListeElevesSelectionHook and the zoomed grid's
// ServicesCadreZoom.RafraichirSelectionEleves: the frame's rows rebuilt
// when it exists.
void InstallerListeElevesSelection();
