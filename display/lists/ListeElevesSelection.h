// The students of the selection: the list of the students of the classes,
// parts or groups selected in the main window's current list, shown in the
// students tab of the classes and groups lists. The frame is not shown on
// its own: its panel is moved into the tab while the tab is in use and back
// when it is left. Selecting a student makes him the current student.
//
//   AttacherListeElevesSelection(onglet);   // the tab unfolded
//   DetacherListeElevesSelection();         // the tab folded or the list closed
#pragma once

#include <string>

#include "display/lists/SupAffEleve.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/ArbreAffichage.h"

class TOWKCustomList;
class TPanel;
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
  // The count caption: the rows, " / ", the visible students; the eye
  // button while the user's preference reduces the lists.
  void AfficherInfos();
  // The column key of a grid column counted from 0.
  std::string CleColonne(Integer col) const;

  TPanel* PanelElevesSelection = nullptr;
  TQSSkinListe* ListeElevesSelection = nullptr;
  TQSFlatBoutonImage* BoutonReduction = nullptr;

 protected:
  bool Construire() override;

 private:
  void CreerColonnes();
  void ChoisirEleveCourant();
  void DessinerTitre(TOWKCustomList* liste, Integer col, TRect& rect);
  void DessinerDonnee(TOWKCustomList* liste, Integer col, Integer row, bool selectionnee, TRect& rect);
  TTableLignesEleves lignes_;
};

// Creates the frame when it does not exist and moves its panel into the tab.
// The tab's owner detaches it before the tab goes (its panel is the tab's child).
void AttacherListeElevesSelection(TWinControl* onglet);
// Moves the panel back and frees the frame, when it exists.
void DetacherListeElevesSelection();
// The frame while it exists, else nullptr.
TFicheListeElevesSelection* ListeElevesSelectionAttachee();
// Fills ActualiserListeElevesSelectionHook: the frame's rows rebuilt when
// it exists.
void InstallerListeElevesSelection();
