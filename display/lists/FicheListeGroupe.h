// The groups list of the groups tab's displays: one row per group shown
// with code, name, identifier, computed and entered headcounts, occupation,
// owner and visibility; with the groups' composition shown, each group's
// rows are followed by those of the resources it carries (the rows are then
// more than the groups, which the extraction caption counts). A group
// created on the creation line becomes the selection and the main window
// shows its composition. The composition button shows or hides the carried
// resources. Under the list, while the students are managed one by one and
// a timetable grid is shown, a folding tab holds the students of the
// selected groups (display/lists/ListeElevesSelection.h). What the resource
// lists share is TFicheListeRessource's. Qt-free.
#pragma once

#include <string>

#include "display/lists/FicheListeRessource.h"

class TPanel;
class TQSbsSkinPageControlPopup;
class TTabSheet;

class TFicheListeGroupe : public TFicheListeRessource {
  Q_CLASS(TFicheListeGroupe, TFicheListeRessource)
 public:
  explicit TFicheListeGroupe(TComponent* owner = nullptr);
  // The students tab given back.
  ~TFicheListeGroupe() override;

  using TFicheListeRessource::Initialiser;
  // The columns and selection, the students tab's caption and its fold
  // handler.
  void Initialiser(bool valeur) override;
  // The list fitted and the frame placed, then its panes laid out.
  void Positionner(const TypeTailleAffichage& taille, TRect& rectangle) override;
  // The rows again, then the composition button's state.
  void Actualiser(bool suivre) override;
  // The current group made current, then the students tab's rows.
  void RendreCourant(Cardinal element) override;

  // The rows, carried resources included.
  Integer NombreElements() const override;
  Integer NombreElementsAffiches() const override;
  // Only a resource's own relation selects its row.
  void AppliquerSelection(const TypeTableIndices& selection) override;
  // Groups have no deletion right of their own: the working mode decides.
  bool DroitSuppression() const override { return true; }
  std::string CleDeCritere(Byte critere) const override;
  Byte CritereRepli() const override { return 2; }
  void Trier() override;
  // The criterion made the user's screen criterion of the list, then the
  // list sorted on it with its rows refreshed.
  void TrierSurCritere(Byte critere) override;
  // "SupConstGroupes1", followed by "... " while the composition is shown.
  std::string Titre() const override;
  bool CreationPermise() const override;
  void DefinirColonnes() override;
  // The visibility reacts in every mode.
  bool ColonneToujoursEditable(const std::string& cle) const override;
  bool DroitModification() const override;
  // The new group added to the selection, which is applied; the main
  // window then shows the groups' "COMPOSANTE" display.
  void ApresCreation(Cardinal relation) override;

  // The hint of a data cell: for the column key, the group's (or member's)
  // code, name, headcounts, occupation, owner or identifier; "" for the
  // other columns. The resources' and relations' positions are kept.
  std::string TexteBulleGroupe(const std::string& cle, Integer ligne) const;

  // The lines the groups carry extracted exactly while the composition is
  // shown (under the wait window); the memorised selection keeps the
  // selected relations that stay extracted. Done when the columns are
  // built.
  void AlignerExtractionComposition();

  // --- the composition button ---
  // Shown: hint "EcrGroupeBoutonAfficherComposantes" and the button
  // unfolded; hidden: "EcrGroupBoutonMasquerComposantes", folded.
  void ActualiserBoutonComposantes();
  // Nothing while an in-place entry cannot end; else the groups'
  // composition toggled, the list sorted and the display rebuilt.
  void BoutonDeploiementClick();

  // --- the students tab ---
  // The students are managed one by one and the zoomed grid or the
  // timetable grid display ("GRILLEOWK") is shown.
  bool PanneauElevesAffiche() const;
  // The students-of-selection list put into its tab while the tab is
  // offered and unfolded, taken away otherwise; then the layout.
  void ActualiserPanneauEleves();
  // Under the title (H high, W wide): the list alone (0, 6, W, H - 6), or
  // over the tab, half each unfolded, nine tenths and one tenth folded,
  // 6 pixels apart.
  void DisposerPanneaux();

  TQSSkinListe* ListeGroupes = nullptr;
  TPanel* PanelFenetreGroupes = nullptr;
  TPanel* PanelListeGroupes = nullptr;
  TPanel* PanelListeEleve = nullptr;
  TQSbsSkinPageControlPopup* PageCoursNonPlaces = nullptr;
  TTabSheet* TabEleve = nullptr;

 protected:
  bool Construire() override;
};
