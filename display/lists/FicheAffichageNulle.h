// The empty detail frame: the displays whose list shows alone (the lists
// themselves, the occupation rates, the apprentice-centre summaries) pair
// their list with it, and so do the displays whose detail frame is not
// built yet. It asks for no width: the list takes the whole panel.
#pragma once

#include "display/AffichageZV.h"
#include "ui/controls/QSFrame.h"

class TFicheAffichageNulle : public TQSFrame, public IAffichageFiche {
  Q_CLASS(TFicheAffichageNulle, TQSFrame)
 public:
  explicit TFicheAffichageNulle(TComponent* owner = nullptr) : TQSFrame(owner) {}
  void LargeurListe(const TypeTailleAffichage&, TZoneAffichage& zone, bool& fixe) override {
    zone.Largeur = 0;
    fixe = true;
  }
  void Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& rectangle) override;
  void InitialiserFiche() override {}
  void Terminer() override {}
  void Actualiser(Byte) override {}

 protected:
  bool Construire() override;
};
