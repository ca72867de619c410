// The dialog-box base of the skinned interface: a rounded, draggable form
// with its title band, a content area holding a frame of a class given at
// construction (300 x 100 without one), and a row of standard buttons at
// the bottom right. The dialog's answer is the button that closed it
// (Resultat); the band's close button and Escape answer the button they
// stand for (ResultatFermeture: Cancel, No to all, No or Close), never "no
// button", so a caller cannot take a close for a choice. The skinned
// dialog takes its colours from the skin data. Qt-free.
//
//   auto* d = NewForm<TQSSkinBoiteDeDialogue>(Application, DonneesSkin(1), TMonCadre::StaticClass(),
//                                             "Enregistrer ?", TQSBDBoutons{QSBYes, QSBNo, QSBCancel});
//   d->Executer(true);
//   Integer r = ResultatMessage(d->Resultat());   // 6, 7 or 2
//   d->Free();
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/qt/ExtCtrls.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/BoutonsDialogue.h"

class TQSCustomFrame;

class TQSCustomBoiteDeDialogue : public TQSCustomFormArrondie, public ISkinnable {
  Q_CLASS(TQSCustomBoiteDeDialogue, TQSCustomFormArrondie)
 public:
  // An empty dialog (no buttons, skin data, picture, frame or caption).
  explicit TQSCustomBoiteDeDialogue(TComponent* owner = nullptr);
  // `classeCadre`: a TQSFrame class or nullptr.
  TQSCustomBoiteDeDialogue(TComponent* owner, TQSBDBoutons boutons, TQSbsSkinData* donnees, const TPicture* image,
                           TClass classeCadre, const std::string& titre);
  ~TQSCustomBoiteDeDialogue() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  TQSCustomSkinnable* QSSkinInformations() const { return skin_.get(); }

  TQSBDBoutons Boutons() const { return boutons_; }
  // Replaces the buttons (QSBAucun never becomes one).
  void SetBoutons(TQSBDBoutons boutons);
  TQSbsSkinButton* Bouton(TQSBDBouton b) const { return boutonsCrees_[std::size_t(b)]; }
  TPanel* PanelBoutons() const { return panelBoutons_; }
  TQSCustomPanelArrondi* PanelClient() const { return panelClient_; }
  TQSCustomFrame* Cadre() const { return cadre_; }

  // The content area's size (the dialog's ClientWidth and ClientHeight):
  // the form's client size less the button row and the content border.
  Integer HauteurContenu() const;
  void SetHauteurContenu(Integer v);
  Integer LargeurContenu() const;
  void SetLargeurContenu(Integer v);
  // The form's client height with the band's strip (what the content, the
  // band and the button row share).
  Integer HauteurClienteAvecBandeau() const;
  TMargesDialogue Marges() const;

  TQSBDBouton Resultat() const { return resultat_; }
  TQSBDBouton ResultatFermeture() const { return ::ResultatFermeture(boutons_); }
  void DonnerFocusBouton(TQSBDBouton b);
  // Replaces the content frame (nullptr: none).
  void DefinirCadre(TClass classeCadre);
  void AjusterTaille();
  void AjusterBoutons();
  void PlacerBoutons();
  // Shows the dialog modally; answers when a button, the band or Escape closed it.
  virtual void Executer(bool immediat);
  static TQSCustomBoiteDeDialogue* BoiteDeDialogueParente(TControl* controle);
  void AppliquerCouleurForm(TColor couleur);
  void AppliquerCouleurBandeau(TColor couleur);
  bool NePasEnregistrer = false;

  void AdjustClientRect(TRect& r) override;

 protected:
  TQSCustomBoiteDeDialogue(TComponent* owner, const TFabriqueTitre& fabrique);
  void Initialiser(TQSBDBoutons boutons, const std::string& titre, TQSbsSkinData* donnees, const TPicture* image,
                   TClass classeCadre);
  void Resize() override;
  void ConstruireBoutons();
  void CreerBouton(TQSBDBouton b);
  void ClicBouton(TQSBDBouton b);
  void SurTouche(TObject* sender, Word& key, TShiftState shift);
  bool AvecSkin() const { return skin_ && skin_->GetQSSkinData(); }

  std::unique_ptr<TQSCustomSkinnable> skin_;
  TQSCustomPanelArrondi* panelClient_ = nullptr;
  TQSCustomFrame* cadre_ = nullptr;
  TPanel* panelBoutons_ = nullptr;
  TQSBDBoutons boutons_;
  std::array<TQSbsSkinButton*, 11> boutonsCrees_{};
  std::array<Integer, 11> largeursBoutons_{};
  std::array<std::string, 11> libellesBoutons_;
  TQSBDBouton resultat_ = QSBAucun;
  bool calculHauteur_ = false, calculLargeur_ = false;
  bool initialise_ = false;
};

class TQSBoiteDeDialogueGenerale : public TQSCustomBoiteDeDialogue {
  Q_CLASS(TQSBoiteDeDialogueGenerale, TQSCustomBoiteDeDialogue)
 public:
  using TQSCustomBoiteDeDialogue::TQSCustomBoiteDeDialogue;
};

class TQSCustomSkinBoiteDeDialogue : public TQSBoiteDeDialogueGenerale {
  Q_CLASS(TQSCustomSkinBoiteDeDialogue, TQSBoiteDeDialogueGenerale)
 public:
  explicit TQSCustomSkinBoiteDeDialogue(TComponent* owner = nullptr)
      : TQSCustomSkinBoiteDeDialogue(owner, nullptr, nullptr, std::string(), {}) {}
  TQSCustomSkinBoiteDeDialogue(TComponent* owner, TQSbsSkinData* donnees, TClass classeCadre,
                               const std::string& titre, TQSBDBoutons boutons);
  // The form takes the scheme's colour 0 and its border colour 5, then the
  // buttons are placed again.
  void AppliquerCouleursSkin(TQSbsSkinData* donnees);

 protected:
  void Activate() override;
  void Deactivate() override;
};

class TQSSkinBoiteDeDialogue : public TQSCustomSkinBoiteDeDialogue {
  Q_CLASS(TQSSkinBoiteDeDialogue, TQSCustomSkinBoiteDeDialogue)
 public:
  using TQSCustomSkinBoiteDeDialogue::TQSCustomSkinBoiteDeDialogue;
};
