// The classes list of the classes tab's displays: the extracted classes
// (with their TD and option parts under them while the components are
// shown), their columns from the base's options (viewmodel/
// ListeClassesRegles.h), a creation line entering a new class by its name;
// in the "PRESENCE" display, the presence variant: code, name, identifier,
// presence days and the weeks of presence drawn by the presence editors
// (screens/settings/lists/FicheAffichageDomaineDePresence.h), no creation
// line, nothing editable. Moving or widening a column writes its catalogue
// entry. The normal list's deploy button (on its scroll bar) shows or
// hides the parts under the classes (OptionsComposition, viewmodel/
// EtatListes.h); a display that must show them hides the button meanwhile.
// What the resource lists share is TFicheListeRessource's.
#pragma once

#include <string>

#include "display/lists/FicheListeRessource.h"

class TPanel;
class TPopupMenu;
class TQSbsSkinPageControlPopup;
class TQSFlatBoutonImage;
class TTabSheet;

class TFicheListeClasse : public TFicheListeRessource {
  Q_CLASS(TFicheListeClasse, TFicheListeRessource)
 public:
  explicit TFicheListeClasse(TComponent* owner = nullptr);
  // The students pane given back, the list type none.
  ~TFicheListeClasse() override;

  using TFicheListeRessource::Initialiser;
  // The columns and selection, the students tab's caption, the pane's
  // deploy handler.
  void Initialiser(bool valeur) override;
  // The list fitted and the frame placed, then its panes laid out.
  void Positionner(const TypeTailleAffichage& taille, TRect& rectangle) override;
  // The catalogue applied; the family button hidden until drawn again.
  void AppliquerColonnes(bool sansCatalogue) override;
  // The current class made current, then the students pane's rows.
  void RendreCourant(Cardinal element) override;

  Integer NombreElements() const override;
  Integer NombreElementsAffiches() const override;
  bool DroitSuppression() const override;
  std::string CleDeCritere(Byte critere) const override;
  Byte CritereRepli() const override { return 2; }
  void Trier() override;
  // The criterion made the user's screen criterion of the list, then the
  // list sorted on it with its rows refreshed.
  void TrierSurCritere(Byte critere) override;
  std::string Titre() const override;
  bool CreationPermise() const override;
  bool ModificationPermise(Integer colonne, Integer ligne) const override;
  void DefinirColonnes() override;
  bool ColonneToujoursEditable(const std::string& cle) const override;
  bool DroitModification() const override;
  // The rows rebuilt, then the deploy button set to what the list shows.
  void Actualiser(bool suivre) override;

  // The deploy button clicked (nothing while an in-place entry cannot end):
  // the parts shown or hidden under the classes, the list sorted again,
  // the button set, the list refreshed keeping its selection.
  void BoutonDeploiementClick();
  // The deploy button's state and hint: deployed while the parts are shown.
  void ActualiserBoutonComposantes();

  // The application's commands 1 (modify), 3 (delete) and 9 (extractions).
  void MenuContextuel() override;
  // The hint of a cell (column key, data row from 1): the row's value in
  // the column, which the list drops when it fits the cell.
  std::string TexteBulleClasse(const std::string& cle, Integer ligne) const;
  // The variant, chosen when the frame is made.
  bool Presence() const { return presence_; }

  // --- the families menu ---
  // The family column's title: the button at its left (hidden when the
  // cell is narrower than it), then the name of the family shown for the
  // classes, else "SupConstFamille1".
  void DessinerTitreFamille(TOWKCustomList* liste, Integer col, Integer row, TRect& rect);
  // A left button released on the family column's title pops the menu up
  // at the top-left corner of the column's cell in row 1.
  void ListeClassesMouseUp(TMouseButton bouton, Integer x, Integer y);
  // The menu under the family button.
  void BtnFamilleClick();
  // The column editor (nothing while an in-place entry cannot end); the
  // family button hidden.
  void BoutonCleClick() override;

  // --- the students pane ---
  // The students are managed one by one and the zoomed grid or the
  // timetable grid display ("GRILLEOWK") is shown.
  bool PanneauElevesAffiche() const;
  // The students-of-selection list put into its tab while the pane is
  // shown and deployed, taken away otherwise; then the layout.
  void ActualiserPanneauEleves();
  // The list's and the students pane's places (see the table in the .cpp).
  void DisposerPanneaux();

  TQSSkinListe* ListeClasses = nullptr;
  TPanel* PanelFenetreClasses = nullptr;
  TPanel* PanelListeClasses = nullptr;
  TPanel* PanelBtnFamille = nullptr;
  TQSFlatBoutonImage* BtnFamille = nullptr;
  TPopupMenu* PopupFamilles = nullptr;
  TPanel* PanelListeEleve = nullptr;
  TQSbsSkinPageControlPopup* PageCoursNonPlaces = nullptr;
  TTabSheet* TabEleve = nullptr;

 protected:
  bool Construire() override;

 private:
  bool presence_ = false;
};
