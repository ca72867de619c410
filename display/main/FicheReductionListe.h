// The list-reduction settings page: the user's own switch of the lists'
// reduction, and the reduction groups (profiles, users) each switched by a
// click on its row. The settings window hosts it as a frame. The data side
// is viewmodel/main/ReductionListe.h.
//
//   auto* page = new TFicheReductionListe(fenetreParametres);
//   page->SetParent(fenetreParametres);
#pragma once

#include <memory>

#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/main/ReductionListe.h"

class TGraphic;
class TImage;
class TLabel;
class TPanel;
class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSSkinListe;

class TFicheReductionListe : public TQSSkinFrame {
  Q_CLASS(TFicheReductionListe, TQSSkinFrame)
 public:
  explicit TFicheReductionListe(TComponent* owner = nullptr);
  // Over other data (tests).
  TFicheReductionListe(TComponent* owner, TServicesReductionListe services);
  ~TFicheReductionListe() override;

  TPanel* panelbouton = nullptr;
  TQSSkinGroupBox* GBReductionListe = nullptr;
  TQSSkinCheckBox* CBRessourcesVisualisables = nullptr;
  TImage* ImageOeil = nullptr;
  TLabel *LabelCommentaireFiltrage = nullptr, *LabelCommentaireFiltrage2 = nullptr,
         *LabelAffichagePersonnalise = nullptr;
  TQSSkinListe* ListeGroupesUtilisateurs = nullptr;

  void FormCreate();
  void CBRessourcesVisualisablesClick(TObject* sender);
  // A click on the list's data row `ligne` (from 1).
  void ListeGroupesUtilisateursSurSelection(Integer ligne);
  void AfficherGroupesReduction();

  const TReductionListe& Page() const { return page_; }
  // The active mark: "COCHEVERTE", or a drawn green tick when the picture
  // is missing.
  TGraphic* Coche() const { return coche_.get(); }

 private:
  void CreerControles();
  void AffecterImageOeil();
  void DessinerCoche(TCanvas* canevas, const TRect& rect) const;

  TReductionListe page_;
  std::unique_ptr<TGraphic> coche_;
  size_t ligneCourante_ = 0;
  bool miseAJour_ = false;
};
