// The groups list of the groups tab's displays: one row per group shown
// with code, name, identifier, computed and entered headcounts, occupation,
// owner and visibility; with the groups' composition shown, each group's
// rows are followed by those of the resources it carries (the rows are then
// more than the groups, which the extraction caption counts). A group
// created on the creation line becomes the selection and the main window
// shows its composition. What the resource lists share is
// TFicheListeRessource's. Qt-free.
#pragma once

#include <string>

#include "display/lists/FicheListeRessource.h"

class TFicheListeGroupe : public TFicheListeRessource {
  Q_CLASS(TFicheListeGroupe, TFicheListeRessource)
 public:
  explicit TFicheListeGroupe(TComponent* owner = nullptr);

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
  std::string Titre() const override;
  bool CreationPermise() const override;
  void DefinirColonnes() override;
  // The visibility reacts in every mode.
  bool ColonneToujoursEditable(const std::string& cle) const override;
  bool DroitModification() const override;
  // The new group added to the selection, which is applied; the main
  // window then shows the groups' "COMPOSANTE" display.
  void ApresCreation(Cardinal relation) override;

  TQSSkinListe* ListeGroupes = nullptr;

 protected:
  bool Construire() override;
};
