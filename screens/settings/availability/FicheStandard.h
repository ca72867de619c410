// The default availability page of the settings window ("AUT", "DISPO"):
// the unavailabilities and wishes a new teacher or a new class receives,
// painted on a week grid (one column per day, one row per place) with the
// unavailability or the wish brush. Each stroke (TraitDisponibiliteDefaut.h)
// is written to the kind's default resource when the mouse is released,
// only where it changed a cell. Only the base's administrator outside
// consultation mode paints; for anyone else the grid is read-only and a
// stroke called directly writes nothing. Qt-free.
#pragma once

#include <memory>
#include <vector>

#include "platform/Hook.h"
#include "platform/Types.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TLabel;
class TPaintBox;
class TQSFlatBoutonImage;
class TQSSkinPanelTitre;
class TQSbsSkinComboBox;
class TTraitDisponibiliteDefaut;

// The record number of the default resource of a kind (0 teachers, 2
// classes), 0 when there is none. Default: the first resource of the kind
// in the resources table.
extern THook<Cardinal(Byte genre)> RessourceParDefautHook;

class TFicheStandard : public TQSSkinFrame {
  Q_CLASS(TFicheStandard, TQSSkinFrame)
 public:
  explicit TFicheStandard(TComponent* owner = nullptr);
  ~TFicheStandard() override;

  TQSSkinPanelTitre* PanelTitre = nullptr;
  TQSbsSkinComboBox* CBChoix = nullptr;
  TQSFlatBoutonImage *BtnIndisponibilites = nullptr, *BtnVoeux = nullptr;
  TLabel *LabelDisponibilites = nullptr, *LabelVoeux = nullptr;
  TPaintBox* GrilleStandard = nullptr;

  // The kind shown: 0 teachers (item 0), 2 classes (item 1).
  Byte Genre() const;
  // The brush: 1 unavailability, 0 wish.
  Byte Pinceau() const { return pinceau_; }
  void ChoisirPinceau(Byte pinceau);
  void CBChoixChange();
  const TTraitDisponibiliteDefaut& Trait() const { return *trait_; }

  // The stroke, by cells (day, place); the release writes it. False (and
  // nothing done) for anyone but the administrator outside consultation.
  bool Appuyer(Integer jour, Integer place);
  void Deplacer(Integer jour, Integer place);
  bool Relacher();

 private:
  void Preparer();
  void Dessiner();
  bool CelluleEn(Integer x, Integer y, Integer& jour, Integer& place) const;
  Integer HauteurPlace() const;
  std::unique_ptr<TTraitDisponibiliteDefaut> trait_;
  std::vector<Cardinal> avant_;
  Byte pinceau_ = 1;
  Integer jours_ = 0, places_ = 0;
};
