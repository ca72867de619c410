// The rooms list of the rooms tab's displays: one row per room shown (the
// room relations listed and extracted, in their sort order) with its code,
// name, identifier, family, capacity, number of rooms, occupation, access,
// visibility and publishable mark; rooms created on the creation line under
// the header, cells edited in place with the resource lists' routines
// (display/lists/ColonnesRessourcesDessin.h). The selection holds room
// relation record numbers. What every list frame does is TFicheListe's.
// Qt-free.
//
//   auto* cadre = TQSCustomFrame::Creer<TFicheListeSalle>(panneau);
#pragma once

#include <string>

#include "display/lists/FicheListe.h"

class TQSSkinPanelTitre;

class TFicheListeSalle : public TFicheListe {
  Q_CLASS(TFicheListeSalle, TFicheListe)
 public:
  explicit TFicheListeSalle(TComponent* owner = nullptr);
  ~TFicheListeSalle() override;

  // --- IAffichageListe ---
  using TQSSkinFrame::Initialiser;
  // The columns built, then the memorised selection applied.
  void Initialiser(bool valeur) override;

  // --- TFicheListe ---
  bool DonneesPresentes() const override;
  Integer NombreElements() const override;
  Cardinal ElementDeRang(Integer rang) const override;
  Integer RangDElement(Cardinal element) const override;
  void RendreCourant(Cardinal element) override;
  bool DroitSuppression() const override;
  std::string CleDeCritere(Byte critere) const override;
  Byte CritereRepli() const override { return 2; }
  void Trier() override;
  std::string Titre() const override;
  Integer NombreElementsDuGenre() const override;
  bool CreationPermise() const override;
  bool ModificationPermise(Integer colonne, Integer ligne) const override;

  // The columns of the list in their order.
  void DefinirColonnes();
  // The room typed on the creation line created: "EcrSalleRessourceExistante"
  // after a beep when refused; else extracted, the list sorted, the change
  // signalled and the display refreshed. Always true (the line is done).
  bool TerminerCreation();

  TQSSkinPanelTitre* PanelTitreSalles = nullptr;
  TQSSkinListe* ListeSalles = nullptr;

 protected:
  bool Construire() override;
};
