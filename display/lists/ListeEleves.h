// The list frame of the students tab (list type 5): the extracted students
// in a skinned list with two sort keys, the two-level filter above it
// (classes or groups, then one entry), the creation line, the in-place
// entries of the student columns and, on the "PRESENCE" display, a reduced
// set of columns with each student's weeks of presence. The composition
// makes it from its class and talks to it through IAffichageListe.
//
// The rules it applies are Qt-free (SupAffEleve.h, ColonnesEleves.h,
// ListeElevesRegles.h, DomainesPresence.h); this unit lays out the
// controls, paints the cells and runs the entries.
#pragma once

#include <string>
#include <vector>

#include "ui/controls/ModeleListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/lists/ArbreAffichage.h"

class TGraphic;
class TOWKCustomList;
class TQSbsSkinComboBox;
class TQSFlatBoutonImage;
class TQSSkinPanelTitre;

class TFicheListeEtudiants : public TQSSkinFrame, public IAffichageListe {
  Q_CLASS(TFicheListeEtudiants, TQSSkinFrame)
 public:
  explicit TFicheListeEtudiants(TComponent* owner = nullptr);
  ~TFicheListeEtudiants() override;

  // The frame's own set-up (its layout), beside the list's Initialiser(bool).
  using TQSSkinFrame::Initialiser;

  // --- IAffichageListe ---
  TQSSkinListe* Liste() const override { return ListeEleves; }
  void Initialiser(bool valeur) override;
  void AppliquerColonnes(bool sansCatalogue) override;
  Byte TypeListe() const override;
  void Positionner(const TypeTailleAffichage& taille, TRect& rectangle) override;
  void LireSelection(TypeTableIndices& selection) override;
  void AppliquerSelection(const TypeTableIndices& selection) override;
  void Actualiser(bool valeur) override;
  TObject* Fiche() override { return this; }
  void MenuContextuel() override {}

  // The frame's controls.
  TQSSkinPanelTitre* PanelTitreEleves = nullptr;
  TQSbsSkinComboBox* ComboBoxGenreRessource = nullptr;
  TQSbsSkinComboBox* ComboBoxRessources = nullptr;
  TQSSkinListe* ListeEleves = nullptr;
  // The current display was "PRESENCE" when the frame was made.
  bool PresenceMode = false;

  // The handlers of the combo boxes.
  void ComboBoxGenreRessourceChange();
  void ComboBoxRessourcesChange();
  // The rows of the list, its column layout and its title.
  void DefinirColonnes();
  void ReconstruireListe(bool rafraichir);
  void ActualiserTitre();
  // The column key of a grid column, counted from 0 as the cell callbacks
  // count them ("" when none).
  std::string CleColonne(Integer col) const;
  // The display position (from 1) of a grid row.
  Cardinal PositionDeLigne(Integer row) const;
  // The selected rows' display positions (from 1; only the first while the
  // list selects one row at a time); the selection replaced by rows, repainted.
  void LignesSelectionnees(std::vector<Cardinal>& lignes) const;
  void SelectionnerLignes(const std::vector<Cardinal>& lignes);
  // The rows sorted again on the list's two sort columns, both keys
  // computed again.
  void Retrier();

  // A data cell of the current student (the students table's current
  // record) in a student column (ColonnesEleves.h): its text in its colour
  // and style or its picture; with `nomComplet` the name column shows the
  // full name (the students displays of a class or group). The cell routine
  // of this list and of the other lists of students.
  static void DessinerCelluleEleve(TOWKCustomList* liste, Byte colonne, bool selectionnee, const TRect& rect,
                                   bool nomComplet = false);

 protected:
  bool Construire() override;

 private:
  void RemplirFiltreRessources(bool garder);
  void AppliquerFiltre();
  void RestaurerFiltre();
  void AppliquerColonnesEleves(bool sansCatalogue);
  void Trier(Byte aFaire);
  void InstallerEvenements();
  void DessinerTitre(TOWKCustomList* liste, Integer col, Integer row, TRect& rect);
  void DessinerDonnee(TOWKCustomList* liste, Integer col, Integer row, bool selectionnee, TRect& rect);
  void DessinerCreation(TOWKCustomList* liste, Integer col, Integer row, TRect& rect);
  // A cell of the row entered; `touche` gives back the key that ended the
  // entry (the creation line goes on to the next column after Enter).
  void Editer(TOWKCustomList* liste, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche);
  static void DessinerImage(TCanvas* canvas, const TRect& rect, const std::string& nom);

  TControlesNommes controles_{this};
  Byte indiceLargeur_ = 0;
  // The list's reduction eye button, while shown.
  TQSFlatBoutonImage* boutonReduction_ = nullptr;
};

// Fills what the students list logic asks of the list (SupAffEleve.h,
// EditionListes.h): the shown frame's selected rows and their selection,
// its sort again after a change of publication, and the parts named with
// their partition as the user's naming option of classes asks; empties them.
void InstallerListeEtudiants();
void DesinstallerListeEtudiants();
