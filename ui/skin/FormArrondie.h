// Rounded forms: the borderless window with a rounded outline, a 2-pixel
// coloured border and a title band above its client area, base of the
// program's dialogs. The band lives in the non-client strip (h + 4 pixels
// over the border); the mouse goes through it to the form, which answers the
// hit test: HTBORDER over a band button (the click is handed on to the
// band), HTOBJECT elsewhere on the band (a drag moves the window), and the
// edges when the form is resizeable. Escape and the band's close button send
// the form a close command, so the close query runs. TQSSkinFormArrondie
// takes its colours from the skin data. Qt-free.
//
//   auto* f = TQSSkinFormArrondie::CreateSansRessource(Application, nullptr, DonneesSkin(1), "Options");
//   f->SetAide(true);
//   f->ShowModal();
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/qt/Forms.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/PanelTitre.h"

// What the hit test needs of a rounded form, in its client coordinates.
struct TGeometrieFormArrondie {
  Integer Largeur = 0, Hauteur = 0;  // the form's size
  Integer HauteurBandeau = 0;        // h
  bool BandeauVisible = false;       // a band shown (AvecTitre)
  bool Redimensionnable = false;
  TRect ZonePoignee;                 // the bottom-right grip
};

// The answer for a point (client coordinates) given the platform's answer
// and whether the point lies on the band and on a visible band button. Pure.
Integer TestPositionFormArrondie(const TGeometrieFormArrondie& g, TPoint client, Integer base, bool surBandeau,
                                 bool surBouton);

class TQSCustomFormArrondie : public TCustomForm, public IArrondi {
  Q_CLASS(TQSCustomFormArrondie, TCustomForm)
 public:
  using TFabriqueTitre = std::function<TQSCustomPanelTitre*(TQSCustomFormArrondie* fiche)>;

  explicit TQSCustomFormArrondie(TComponent* owner = nullptr);
  ~TQSCustomFormArrondie() override;
  Q_INTERFACE_CONTROLE
  Q_ARRONDI(arrondi_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  TQSCustomArrondi* Arrondi() const { return arrondi_.get(); }

  TQSCustomPanelTitre* Titre() const { return titre_; }
  bool AvecTitre() const { return avecTitre_; }
  // Keeps the client height: the window grows or shrinks by the band.
  void SetAvecTitre(bool v);
  bool Resizeable() const { return resizeable_; }
  void SetResizeable(bool v) { resizeable_ = v; }
  // Never less than the border and a third of the radius (4 by default).
  void SetBorderWidth(Integer w) override;
  const std::string& IdentifiantAide() const { return identifiantAide_; }
  // The band's help hint becomes the page's title.
  void SetIdentifiantAide(const std::string& id);
  bool HauteurTitreChangee() const { return hauteurTitreChangee_; }
  const TRect& ZonePoignee() const { return zonePoignee_; }
  Integer RayonInitial() const { return rayonInitial_; }

  // The band's caption and buttons.
  std::string GetText() const override;
  void SetText(const std::string& s) override;
  bool Aide() const { return titre_ && titre_->BoutonAide(); }
  void SetAide(bool v);
  bool Fermer() const { return titre_ && titre_->BoutonFermer(); }
  void SetFermer(bool v);
  bool Configuration() const { return titre_ && titre_->BoutonConfiguration(); }
  void SetConfiguration(bool v);
  void SetImage(const TPicture* p);
  virtual TQSFlatBoutonImage* AjouterBoutonTitre(Integer index, const std::string& nom);
  virtual void SupprimerBoutonTitre(const std::string& nom);

  TNotifyEvent OnBoutonAideTitreClick, OnBoutonFermerTitreClick, OnBoutonConfigutationTitreClick;

  // The hit test of a point in screen coordinates (WM_NCHITTEST).
  Integer TestPosition(const TPoint& ecran);
  // The band's painting once the current message is done (WM_USER + 1).
  void DemanderPeintureTitre();
  TGeometrieFormArrondie Geometrie() const;

  TRect NonClientInsets() const override;
  void CreateParams(TCreateParams& params) override;
  void Invalidate() override;

 protected:
  TQSCustomFormArrondie(TComponent* owner, const TFabriqueTitre& fabrique);
  void Resize() override;
  bool CanAutoSize(Integer& w, Integer& h) override;
  void Dispatch(TMessage& m) override;
  void WMNCPaint(TMessage& m) override;
  void WMNCHitTest(TMessage& m) override;
  void SurAideClick(TObject* sender);
  void SurFermerClick(TObject* sender);
  void SurConfigurationClick(TObject* sender);
  void SurToucheEnfoncee(TObject* sender, Word& key, TShiftState shift);
  void SurHauteurTitreChange(TObject* bandeau, Integer ancienne, Integer nouvelle);
  TPoint VersBandeau(const TPoint& ecran) const;

  std::unique_ptr<TQSCustomArrondi> arrondi_;
  TQSCustomPanelTitre* titre_ = nullptr;
  bool avecTitre_ = true;
  bool resizeable_ = false;
  bool hauteurTitreChangee_ = false;
  std::string identifiantAide_;
  TRect zonePoignee_;
  Integer poigneeLargeur_ = 0, poigneeHauteur_ = 0;
  HRGN regionForme_ = nullptr;
  Integer rayonInitial_ = 8;
  bool boutonEnfonce_ = false;
  bool rafraichissement_ = false;

 private:
  void Initialiser(const TFabriqueTitre& fabrique);
};

class TQSSkinFormArrondie : public TQSCustomFormArrondie, public ISkinnable {
  Q_CLASS(TQSSkinFormArrondie, TQSCustomFormArrondie)
 public:
  explicit TQSSkinFormArrondie(TComponent* owner = nullptr);
  ~TQSSkinFormArrondie() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  TQSCustomSkinnable* QSSkinInformations() const { return skin_.get(); }

  // A dialog built in code: caption, then the picture and the skin data
  // when given.
  static TQSSkinFormArrondie* CreateSansRessource(TComponent* owner, const TPicture* image,
                                                  TQSbsSkinData* donnees, const std::string& titre);

  // The dialog band's active look follows the window's activation.
  void SetTitreActif(bool actif);
  std::function<void(TQSbsSkinData* donnees)> OnPostInitSkinData;

 protected:
  void Activate() override;
  void Deactivate() override;

 private:
  void AppliquerSkin(TQSbsSkinData* donnees);
  std::unique_ptr<TQSCustomSkinnable> skin_;
};

// The first open form of that name (without case), for name look-ups
// across forms; none when there is none.
TCustomForm* ChercherFicheGlobale(const std::string& nom);
