// The rooms list of the rooms tab's displays: one row per room shown with
// its code, name, identifier, family, capacity, number of rooms,
// occupation, access, visibility and publishable mark; rooms created on the
// creation line, cells edited in place with the resource lists' routines;
// each cell's full text as its hint. Selecting one room of several
// occurrences sets the display model's multiple-room flag.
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

  // The row's room made current; the display model keeps its number of
  // occurrences and its multiple-room flag is set when exactly one room is
  // selected (or, without selected row, memorised) and it has more than
  // one occurrence; without a room both are cleared.
  void RendreCourant(Cardinal element) override;
  // The hint of a data cell: for the column key the room's code, name, long
  // label, family, capacity, number of rooms, occupation, owner, site (its
  // name or "<<>>"; `largeurSup` counts its mark) or identifier; "" for the
  // other columns. The resources' and relations' positions are kept.
  std::string TexteBulleSalle(const std::string& cle, Integer ligne, Integer& largeurSup) const;

  bool DroitSuppression() const override;
  std::string CleDeCritere(Byte critere) const override;
  Byte CritereRepli() const override { return 2; }
  void Trier() override;
  // The criterion made the user's screen criterion of the list, then the
  // list sorted on it with its rows refreshed.
  void TrierSurCritere(Byte critere) override;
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
