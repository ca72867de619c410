// The detail half of the "PRESENCE" display: it shows nothing of its own;
// it owns the presence table and the 61 week editors that the list cells
// borrow (viewmodel/lists/DomainesPresence.h): made and the table built when the
// display starts, taken off their cells before each refresh of the
// presence display, freed when it ends.
#pragma once

#include "display/AffichageZV.h"
#include "platform/Types.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/lists/DomainesPresence.h"

class TPanel;

class TFicheAffichageDomaineDePresence : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheAffichageDomaineDePresence, TQSSkinFrame)
 public:
  explicit TFicheAffichageDomaineDePresence(TComponent* owner = nullptr);
  ~TFicheAffichageDomaineDePresence() override;

  // IAffichageFiche.
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override;
  void Terminer() override;
  void Actualiser(Byte mode) override;

  const TDomainesDePresence& Domaines() const { return domaines_; }
  bool EditeursCrees() const { return crees_; }

  TPanel* PanelAffichageDomaineDePresence = nullptr;

 protected:
  bool Construire() override;

 private:
  TDomainesDePresence domaines_;
  bool crees_ = false;
};
