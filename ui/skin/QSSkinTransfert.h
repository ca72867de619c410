// The transfer panel: an origin list on the left, a destination list on the
// right, and between them ">>", "<<", "all" and "none"; two arrows in the
// destination list's strip reorder the destination. An element is a 32-bit
// value the screen chooses; the screen adds the two lists' columns and
// drawing routines (row r shows element r of its set) and is asked, through
// the events, whether an element may move and whether a transfer may
// happen. The sets and the button operations are in EnsemblesTransfert.h.
// Qt-free.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/skin/EnsemblesTransfert.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSSkinPanel.h"

class TQSbsSkinButton;
class TQSFlatBoutonImage;
class TBitmap;

using TRequetePassage = std::function<bool(TObject* sender, Cardinal element)>;
using TRequeteTransfert = std::function<bool(TObject* sender, Integer demandes, Integer accordes)>;
using TPassageEvent = std::function<void(TObject* sender, const std::vector<Cardinal>& elements)>;
using TTriEvent = std::function<void(TObject* sender, Cardinal nouvelElementInf, Cardinal nouvelElementSup)>;
using TRequeteAutoriser = std::function<bool(TObject* sender)>;

class TQSSkinTransfert : public TQSCustomSkinPanel {
  Q_CLASS(TQSSkinTransfert, TQSCustomSkinPanel)
 public:
  explicit TQSSkinTransfert(TComponent* owner = nullptr);
  ~TQSSkinTransfert() override;

  TQSSkinListe* ListeOrigine() const { return listeOrigine_; }
  TQSSkinListe* ListeDestination() const { return listeDestination_; }
  const std::vector<Cardinal>& ElementsOrigine() const { return ensembles_.Origine; }
  const std::vector<Cardinal>& ElementsDestination() const { return ensembles_.Destination; }

  // The origin (sorted, no duplicate) or the end of the destination.
  void AjouterElement(Cardinal element, bool destination);
  // Both lists emptied.
  void ViderElements();
  void AjouterSelection();
  void EnleverSelection();
  void AjouterTout();
  void EnleverTout();
  void Monter();
  void Descendre();
  void MettreAJour();

  bool PanelUpDownVisible() const { return panelUpDownVisible_; }
  void SetPanelUpDownVisible(bool v);
  bool BtnEnleverAutorise() const { return ensembles_.BtnEnleverAutorise; }
  void SetBtnEnleverAutorise(bool v);
  Integer FenetreOrigineWidth() const { return fenetreOrigineWidth_; }
  void SetFenetreOrigineWidth(Integer w);
  // The buttons' captions (">>", "<<" and the translations of "VCLSelecT"
  // and "VCLSelec<" at first).
  void SetBtnAjouterCaption(const std::string& s);
  void SetBtnEnleverCaption(const std::string& s);
  void SetBtnTousCaption(const std::string& s);
  void SetBtnAucunCaption(const std::string& s);
  bool AvecRetaillage = true;
  bool ValiderPassageSurDblClick = true;

  TQSbsSkinButton* BoutonAjouter() const { return boutonAjouter_; }
  TQSbsSkinButton* BoutonEnlever() const { return boutonEnlever_; }
  TQSbsSkinButton* BoutonTous() const { return boutonTous_; }
  TQSbsSkinButton* BoutonAucun() const { return boutonAucun_; }
  TQSFlatBoutonImage* BoutonHaut() const { return boutonHaut_; }
  TQSFlatBoutonImage* BoutonBas() const { return boutonBas_; }
  TPanel* PanelOrigine() const { return panelOrigine_; }

  TRequetePassage SurRequetePassage;
  TRequeteTransfert SurRequeteTransfert;
  TPassageEvent SurPassageVersDestination, SurPassageVersOrigine;
  TTriEvent OnClicUp, OnClicDown;
  TNotifyEvent OnListeChange, SurSelectionOrigine, SurSelectionDestination;
  TRequeteAutoriser SurAutoriserBoutonHaut, SurAutoriserBoutonBas;
  // Passed on from the lists (the panel is the sender); the requests answer
  // false when unassigned.
  TRequeteEvent SurAvancerOrigine, SurAccederAuPremierOrigine, SurAvancerDestination, SurAccederAuPremierDestination;
  TNotifyEvent SurSauverOrigine, SurRestaurerOrigine, SurSauverDestination, SurRestaurerDestination,
      SurSuppressionOrigine, SurSuppressionDestination;
  TChaineEvent SurAccederInfoFantomeOrigine, SurAccederInfoFantomeDestination;
  TFont* FontOrigine() { return listeOrigine_->Liste()->Font(); }
  TFont* FontDestination() { return listeDestination_->Liste()->Font(); }

  void Disposer();

 protected:
  void InitialiserSkin(TQSbsSkinData* donnees) override;
  void Resize() override;

 private:
  void LireSelections();
  void EcrireSelections();
  void Apres(bool fait);
  void SelectionOrigine();
  void SelectionDestination();
  TEnsemblesTransfert ensembles_;
  TQSbsSkinButton *boutonTous_ = nullptr, *boutonAucun_ = nullptr, *boutonAjouter_ = nullptr,
                  *boutonEnlever_ = nullptr;
  TQSFlatBoutonImage *boutonHaut_ = nullptr, *boutonBas_ = nullptr;
  TPanel *panelOrigine_ = nullptr, *panelDestination_ = nullptr, *panelBoutons_ = nullptr;
  TQSSkinListe *listeOrigine_ = nullptr, *listeDestination_ = nullptr;
  std::unique_ptr<TBitmap> flecheHaut_, flecheBas_;
  bool panelUpDownVisible_ = false;
  bool disposee_ = false;
  Integer fenetreOrigineWidth_ = 113;
};
