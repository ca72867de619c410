// The arranging window: the small progress window of the place-and-arrange
// search of one course (placement/SupOptim.h PlacerEtAmenager), shown while
// the search runs: the level of the search, its gauge and the interrupt
// button, which stops the search at once without a question. The course
// card is hidden while it shows and takes back its visibility after; the
// other windows are disabled. The engine shows and hides it through its
// hooks (InstallerFichesCalcul). Qt-free.
#pragma once

#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"

class TLabel;
class TQSbsSkinButton;
class TQSbsSkinGauge;

class TFichePlacerEtAmenager : public TQSSkinFormArrondie {
  Q_CLASS(TFichePlacerEtAmenager, TQSSkinFormArrondie)
 public:
  explicit TFichePlacerEtAmenager(TComponent* owner = nullptr);
  ~TFichePlacerEtAmenager() override;

  TLabel* LabelPasse = nullptr;
  TQSbsSkinGauge* Jauge = nullptr;
  TQSbsSkinButton* BtnInterrompre = nullptr;

  // A level of the search starts (1 for the first): the gauge back to 0.
  void SetNiveau(Integer niveau);
  // The candidates of the level: `fait` out of `total`.
  void Progression(Integer fait, Integer total);
  void BtnInterrompreClick();

 protected:
  void DoShow() override;
  void DoHide() override;

 private:
  bool ficheCoursVisible_ = false;
  TTaskWindowList desactivees_;
  // The window's controls, built from its table.
  TControlesNommes controles_{this};
};

// The window while a search runs (shown), else nullptr.
extern TFichePlacerEtAmenager* FichePlacerEtAmenager;
// The search starts: a window left from before released, a new one shown
// without modality. It ends: the window hidden and released.
void DebuterPlacerEtAmenager();
void TerminerPlacerEtAmenager();
