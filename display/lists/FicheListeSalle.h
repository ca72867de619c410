// The rooms list of the rooms tab's displays: one row per room shown with
// its code, name, identifier, family, capacity, number of rooms,
// occupation, access, visibility and publishable mark; rooms created on the
// creation line, cells edited in place with the resource lists' routines.
// What the resource lists share is TFicheListeRessource's. Qt-free.
//
//   auto* cadre = TQSCustomFrame::CreerDeClasse(TFicheListeSalle::StaticClass(), panneau);
#pragma once

#include <string>

#include "display/lists/FicheListeRessource.h"

class TFicheListeSalle : public TFicheListeRessource {
  Q_CLASS(TFicheListeSalle, TFicheListeRessource)
 public:
  explicit TFicheListeSalle(TComponent* owner = nullptr);

  bool DroitSuppression() const override;
  std::string CleDeCritere(Byte critere) const override;
  Byte CritereRepli() const override { return 2; }
  void Trier() override;
  std::string Titre() const override;
  bool CreationPermise() const override;
  void DefinirColonnes() override;
  // The visibility and the publication react in every mode.
  bool ColonneToujoursEditable(const std::string& cle) const override;
  bool DroitModification() const override;

  TQSSkinListe* ListeSalles = nullptr;

 protected:
  bool Construire() override;
};
