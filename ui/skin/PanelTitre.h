// The title band: the coloured strip that heads rounded forms, dialogs and
// many screens. A rounded panel holding a word-wrapped caption, an optional
// 18 x 18 picture on the left and a row of 18 x 18 flat picture buttons on
// the right (close, tools, help, the course toggle pair, extra named
// buttons). It grows with its caption, paints a horizontal two-colour
// gradient, shows balloons for its buttons by itself and passes its enabled
// state to its children through an activation relay. TQSSkinPanelTitre
// (screens and grids, two levels) and TQSSkinPanelTitreDlg (dialogs, active
// or not) take their colours and fonts from the skin data. Qt-free.
//
//   auto* b = new TQSPanelTitre(fiche);
//   b->SetParent(fiche);
//   b->SetBoutonFermer(true);                     // "CroixPourFermetureFenetre", 8 px from the right
//   b->OnFermerClick = [](TObject*) { ... };
//   b->SetText("Propriétés du cours");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/Bulles.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/TransmetteurActivation.h"

// The band's height went from `ancienne` to `nouvelle`.
using TChangementHauteurTitreEvent = std::function<void(TObject* bandeau, Integer ancienne, Integer nouvelle)>;

class TQSCustomPanelTitre : public TQSCustomPanelArrondi, public IBandeauTitre {
  Q_CLASS(TQSCustomPanelTitre, TQSCustomPanelArrondi)
 public:
  explicit TQSCustomPanelTitre(TComponent* owner = nullptr);
  ~TQSCustomPanelTitre() override;
  Q_INTERFACE_CONTROLE
  bool GetInterface(const TGUID& iid, void** obj) override;

  // IBandeauTitre, through the activation relay.
  TNotifyEvent GetSurActivation() override;
  void SetSurActivation(TNotifyEvent e) override;
  void Transmettre(bool actif) override;

  // The caption (the label's text).
  std::string GetText() const override;
  void SetText(const std::string& s) override;
  TLabel* Libelle() const { return libelle_; }

  TPicture* Image() { return image_.get(); }
  // Copied into the band's own picture.
  void SetImage(const TPicture* p);
  TColor ImageTransparentColor() const { return imageTransparentColor_; }
  void SetImageTransparentColor(TColor c);
  // The control showing the picture (none without a picture).
  TImage* ControleImage() const { return controleImage_; }

  // Whether each button exists; switching one on makes it, off frees it.
  bool BoutonFermer() const { return fermer_ != nullptr; }
  void SetBoutonFermer(bool v);
  bool BoutonConfiguration() const { return configuration_ != nullptr; }
  void SetBoutonConfiguration(bool v);
  bool BoutonAide() const { return aide_ != nullptr; }
  void SetBoutonAide(bool v);
  // The pair of course toggles: only one shows at a time.
  bool BasculeCours() const { return basculeCours_; }
  void SetBasculeCours(bool v);
  bool AfficherCoursSelection() const { return afficherCoursSelection_; }
  void SetAfficherCoursSelection(bool v);
  bool BoutonConfigurationEnabled() const;
  void SetBoutonConfigurationEnabled(bool v);
  TQSFlatBoutonImage* BoutonFermerControle() const { return fermer_; }
  TQSFlatBoutonImage* BoutonConfigurationControle() const { return configuration_; }
  TQSFlatBoutonImage* BoutonAideControle() const { return aide_; }
  TQSFlatBoutonImage* BoutonCoursSelection() const { return coursSelection_; }
  TQSFlatBoutonImage* BoutonCoursTous() const { return coursTous_; }

  // Extra named buttons, right of the others' row: inserted at `index`, or
  // appended when it is negative or past the end. Names compare without case.
  TQSFlatBoutonImage* AjouterBouton(Integer index, const std::string& nom);
  void SupprimerBouton(const std::string& nom);
  TQSFlatBoutonImage* BoutonSupplementaire(const std::string& nom) const;
  Integer NombreBoutonsSupplementaires() const { return Integer(supplementaires_.size()); }

  // The help button's page: a click shows it instead of OnAideClick; its
  // title becomes the help button's hint.
  const std::string& IdentifiantAide() const { return identifiantAide_; }
  void SetIdentifiantAide(const std::string& id);
  const std::string& HintBoutonAide() const { return hintBoutonAide_; }
  void SetHintBoutonAide(const std::string& h);
  void SetHintConfiguration(const std::string& h);
  void SetHintBasculeCours(const std::string& h);

  bool VertAutoSize() const { return vertAutoSize_; }
  void SetVertAutoSize(bool v);
  // The label's alignment (centred without a label).
  TAlignment Alignment() const;
  void SetAlignment(TAlignment a);
  void SetVerticalAlignment(TVerticalAlignment a);
  bool Degrade() const { return degrade_; }
  void SetDegrade(bool v);
  TColor CouleurDebutDegrade() const { return debutDegrade_; }
  void SetCouleurDebutDegrade(TColor c);
  TColor CouleurFinDegrade() const { return finDegrade_; }
  void SetCouleurFinDegrade(TColor c);

  TNotifyEvent OnFermerClick, OnConfigurationClick, OnAideClick, OnBasculeCoursClick;
  TChangementHauteurTitreEvent SurHauteurChange;
  // The band is never written with its form.
  bool NonEnregistre = false;

  // The enabled child that is not a window control at that point, among the
  // direct children; none elsewhere.
  TControl* ControleEnPosition(Integer x, Integer y) const;
  // The mouse is at (x, y) of the band, seen from the form that holds it:
  // true when the hovered control changed (the band wants repainting).
  bool SurvolControle(Integer x, Integer y);
  TControl* ControleSurvole() const { return static_cast<TControl*>(survole_.Get()); }

  // The balloons of the buttons: its window class, the delay before it
  // shows and how long it stays.
  TClass ClasseBulle;
  TQSHintProprietes ProprietesBulle;
  TTimer* MinuterieDelai() const { return delai_; }
  TTimer* MinuterieDuree() const { return duree_; }
  // The balloon's window (one for the band, made at the first balloon).
  THintWindow* Bulle() const { return static_cast<THintWindow*>(bulle_.Get()); }
  bool BulleVisible() const;

  // Lays the band out again: buttons right to left, picture, label, height.
  void Disposer();

  // The children follow through the relay.
  void SetEnabled(bool v) override;

 protected:
  void Paint() override;
  void Resize() override;
  void Dispatch(TMessage& m) override;
  // The form holding the band hands it mouse messages of its non-client
  // area: they go on to the child under the point.
  void TransmettreSouris(TMessage& m);

 private:
  TQSFlatBoutonImage* CreerBouton(const std::string& image);
  void LibererBouton(TQSFlatBoutonImage*& b);
  void ChangementImage();
  void SurAideClick(TObject* sender);
  void BasculerCours(TObject* sender);
  void AfficherBulle();
  void MasquerBulle();
  void LibererBulle();
  void AppliquerVisibiliteBascule();

  std::unique_ptr<TQSTransmetteurActivation> relais_;
  std::unique_ptr<TPicture> image_;
  TImage* controleImage_ = nullptr;
  TColor imageTransparentColor_ = clFuchsia;
  TLabel* libelle_ = nullptr;
  TQSFlatBoutonImage* configuration_ = nullptr;
  TQSFlatBoutonImage* aide_ = nullptr;
  TQSFlatBoutonImage* fermer_ = nullptr;
  TQSFlatBoutonImage* coursSelection_ = nullptr;
  TQSFlatBoutonImage* coursTous_ = nullptr;
  bool basculeCours_ = false;
  bool afficherCoursSelection_ = true;
  std::vector<std::pair<std::string, TQSFlatBoutonImage*>> supplementaires_;
  std::string identifiantAide_, hintBoutonAide_;
  bool vertAutoSize_ = true;
  bool degrade_ = true;
  TColor debutDegrade_ = 255, finDegrade_ = 32768;
  TComponentRef survole_;
  TTimer* delai_ = nullptr;
  TTimer* duree_ = nullptr;
  TComponentRef bulle_;
  std::unique_ptr<TQSHintData> donneesBulle_;
  bool enDisposition_ = false;
};

class TQSPanelTitre : public TQSCustomPanelTitre {
  Q_CLASS(TQSPanelTitre, TQSCustomPanelTitre)
 public:
  explicit TQSPanelTitre(TComponent* owner = nullptr);
};

enum EnumTypeTitre { TT_Principal, TT_Secondaire };

// The band of screens and grids: main level (colour 5 to colour 3, skin
// font 3) or secondary (colour 3, skin font 5).
class TQSSkinPanelTitre : public TQSCustomPanelTitre, public ISkinnable {
  Q_CLASS(TQSSkinPanelTitre, TQSCustomPanelTitre)
 public:
  explicit TQSSkinPanelTitre(TComponent* owner = nullptr);
  ~TQSSkinPanelTitre() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  TQSCustomSkinnable* QSSkinInformations() const { return skin_.get(); }
  EnumTypeTitre TypeTitre() const { return typeTitre_; }
  void SetTypeTitre(EnumTypeTitre t);

 protected:
  void WMEraseBkgnd(TMessage& m) override;

 private:
  void AppliquerSkin(TQSbsSkinData* donnees);
  std::unique_ptr<TQSCustomSkinnable> skin_;
  EnumTypeTitre typeTitre_ = TT_Principal;
};

// The band of dialogs: active (colour 5, skin font 3) or inactive (colour 3,
// skin font 6); plain colour, no gradient.
class TQSSkinPanelTitreDlg : public TQSCustomPanelTitre, public ISkinnable {
  Q_CLASS(TQSSkinPanelTitreDlg, TQSCustomPanelTitre)
 public:
  explicit TQSSkinPanelTitreDlg(TComponent* owner = nullptr);
  ~TQSSkinPanelTitreDlg() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  TQSCustomSkinnable* QSSkinInformations() const { return skin_.get(); }
  bool Active() const { return active_; }
  void SetActive(bool v);

 protected:
  void WMEraseBkgnd(TMessage& m) override;

 private:
  void AppliquerSkin(TQSbsSkinData* donnees);
  std::unique_ptr<TQSCustomSkinnable> skin_;
  bool active_ = true;
};
