// The skin protocol every skinned control follows: it answers ISkinnable,
// holds skin data (TQSbsSkinData) or none, and applies it when it arrives
// (colours and fonts from the scheme). A form or panel given skin data hands
// it to every child that accepts it; a control without any takes its nearest
// skinned ancestor's the first time it erases its background. Also the
// drawing operations of the same family: the parent's background under a
// control, gradients, hatching, text in a rectangle and its truncation.
// Qt-free.
//
// A skinned control owns a skin holder and forwards ISkinnable to it:
//
//   class TMonPanneau : public TCustomPanel, public ISkinnable {
//     Q_CLASS(TMonPanneau, TCustomPanel)
//    public:
//     Q_INTERFACE_CONTROLE
//     Q_SKINNABLE(skin_)
//     bool GetInterface(const TGUID& iid, void** obj) override {
//       return InterfaceEntry<ISkinnable>(this, iid, obj) || TCustomPanel::GetInterface(iid, obj);
//     }
//    private:
//     std::unique_ptr<TQSCustomSkinnable> skin_ =
//         std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { AppliquerSkin(d); });
//   };
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Interfaces.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Skin.h"
#include "platform/qt/WinApi.h"
#include "ui/skin/SkinData.h"

// Receives the new skin data (never none).
using TSurChangementSkin = std::function<void(TQSbsSkinData* donnees)>;

class ISkinnable : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{ADFAF31E-B697-40A4-917B-A68180A263C9}");
  virtual TQSbsSkinData* GetQSSkinData() = 0;
  virtual void SetQSSkinData(TQSbsSkinData* donnees) = 0;
  virtual bool EstSkine() = 0;
  virtual TSurChangementSkin GetSurChangementSkin() = 0;
  virtual void SetSurChangementSkin(TSurChangementSkin rappel) = 0;
  virtual bool GetUseSkinFont() = 0;
  virtual void SetUseSkinFont(bool v) = 0;
  // passer: the children are cleared too.
  virtual void Detacher(bool passer) = 0;
};

// The IInterface part of a control implementing interfaces: queries go to
// its own interface table (GetInterface); no reference counting. Put it in
// the public section.
#define Q_INTERFACE_CONTROLE                                          \
  HRESULT QueryInterface(const TGUID& iid, void** obj) override {     \
    return GetInterface(iid, obj) ? S_OK : E_NOINTERFACE;             \
  }                                                                   \
  Integer _AddRef() override { return 1; }                            \
  Integer _Release() override { return 1; }

// ISkinnable forwarded to the control's skin holder (an expression).
#define Q_SKINNABLE(detenteur)                                                                    \
  TQSbsSkinData* GetQSSkinData() override { return (detenteur)->GetQSSkinData(); }                \
  void SetQSSkinData(TQSbsSkinData* d) override { (detenteur)->SetQSSkinData(d); }                \
  bool EstSkine() override { return (detenteur) && (detenteur)->EstSkine(); }                     \
  TSurChangementSkin GetSurChangementSkin() override { return (detenteur)->GetSurChangementSkin(); } \
  void SetSurChangementSkin(TSurChangementSkin r) override { (detenteur)->SetSurChangementSkin(std::move(r)); } \
  bool GetUseSkinFont() override { return (detenteur)->GetUseSkinFont(); }                        \
  void SetUseSkinFont(bool v) override { (detenteur)->SetUseSkinFont(v); }                        \
  void Detacher(bool passer) override { (detenteur)->Detacher(passer); }

// The skin holder of the program's own controls: keeps the skin data (a
// weak reference: freed data reads as none) and hears of its scheme changes.
class TQSCustomSkinnable : public TObject {
  Q_CLASS(TQSCustomSkinnable, TObject)
 public:
  explicit TQSCustomSkinnable(TControl* controle, TSurChangementSkin rappel = nullptr);
  ~TQSCustomSkinnable() override;
  TQSbsSkinData* GetQSSkinData() const;
  // Same data: nothing. Else stores it, hands it to the children that take
  // skin data, then (data given) calls the callback.
  void SetQSSkinData(TQSbsSkinData* donnees);
  // At design time, always; else whether it holds skin data.
  bool EstSkine() const;
  TSurChangementSkin GetSurChangementSkin() const { return rappel_; }
  void SetSurChangementSkin(TSurChangementSkin r) { rappel_ = std::move(r); }
  bool GetUseSkinFont() const { return useSkinFont_; }
  void SetUseSkinFont(bool v) { useSkinFont_ = v; }
  // Takes the nearest skinned ancestor's data; false when there is none.
  bool ChercherSkinDataParent();
  // Before the first painting: the ancestor's data when the control has none.
  void InitialiserSkinData();
  // passer: SetQSSkinData(none), clearing the children too, without the
  // callback; else only the stored reference goes.
  void Detacher(bool passer);
  TControl* Controle() const { return controle_; }

 private:
  void Stocker(TQSbsSkinData* donnees);
  TControl* controle_;
  TSurChangementSkin rappel_;
  TComponentRef donnees_;
  bool useSkinFont_ = true;
};

// The skin holder of the layer's skinned controls (TbsSkinCustomControl,
// TbsSkinGraphicControl), whose data they keep themselves.
class TQSBSCustomSkinnable : public TObject {
  Q_CLASS(TQSBSCustomSkinnable, TObject)
 public:
  explicit TQSBSCustomSkinnable(TControl* controle, TSurChangementSkin rappel = nullptr);
  // Reads or writes the control's skin data (EInvalidCast when it holds
  // data of another kind); writing none forgets the skin element too.
  static void AccederSkinData(bool ecrire, TControl* controle, bool passer, TQSbsSkinData*& donnees);
  TQSbsSkinData* GetQSSkinData() const;
  void SetQSSkinData(TQSbsSkinData* donnees);
  bool EstSkine() const;
  TSurChangementSkin GetSurChangementSkin() const { return rappel_; }
  void SetSurChangementSkin(TSurChangementSkin r) { rappel_ = std::move(r); }
  bool GetUseSkinFont() const { return useSkinFont_; }
  void SetUseSkinFont(bool v) { useSkinFont_ = v; }
  bool ChercherSkinDataParent();
  void InitialiserSkinData();
  void Detacher(bool passer);

 private:
  TControl* controle_;
  TSurChangementSkin rappel_;
  bool useSkinFont_ = true;
};

class TOutilSkinnable : public TClasseNonInstanciable {
  Q_CLASS(TOutilSkinnable, TClasseNonInstanciable)
 public:
  // The first ancestor that takes skin data and is skinned gives its data
  // (at design time, possibly none); false when no ancestor is.
  static bool ChercherSkinDataParent(TControl* controle, TQSbsSkinData*& donnees);
  // Hands the data to the window control's children in order: a child that
  // takes skin data gets it when it has none yet (or the data is none) and
  // passes it on itself; any other child is searched in turn.
  static void AppliquerAuxEnfants(TControl* controle, TQSbsSkinData* donnees);
  // The component's own data when it is skinned, else its ancestors'.
  static bool ChercherSkinData(TComponent* composant, TQSbsSkinData*& donnees);
};

class TQSDessinerObjet : public TClasseNonInstanciable {
  Q_CLASS(TQSDessinerObjet, TClasseNonInstanciable)
 public:
  // Paints, on the control's canvas, what its parent shows under it: the
  // parent's background and, avecContenu, its own painting.
  static void DessinerFondParent(TCanvas* canvas, TControl* controle, bool avecContenu);
  // n + 1 colours (n >= 1) in n equal bands across the rectangle's size,
  // from (0, 0) of the canvas; ERangeError for a system colour.
  static void DegradeCanvas(TCanvas* canvas, const TRect& rect, const std::vector<TColor>& couleurs, bool horizontal);
  static void Degrade(HDC dc, const TRect& rect, const std::vector<TColor>& couleurs, bool horizontal);
  // Diagonal lines of `ecart` blank pixels between runs of `trait` filled ones.
  static void Hachurer(TBitmap* bitmap, const TRect& rect, TColor couleur, Integer ecart, Integer trait);
};

class TQSEcrireTexte : public TClasseNonInstanciable {
  Q_CLASS(TQSEcrireTexte, TClasseNonInstanciable)
 public:
  // Over what is there; one line unless DT_WORDBREAK; "&" shown as is. A
  // centred text wider than the rectangle is written left-aligned 3 pixels in.
  static void EcrireTexte(TCanvas* canvas, const TRect& rect, Cardinal format, const std::string& texte);
  // Where and how EcrireTexte writes a text `largeur` pixels wide. Pure.
  static void PlacerTexte(TRect& rect, Cardinal& format, Integer largeur);
  static std::string DoublerEsperluettes(const std::string& texte);
  // Cuts characters off the end until the rest plus the suffix fits in
  // `largeur`; a text that fits stays whole; nothing fitting leaves it whole.
  static void TronquerTexte(std::string& texte, TCanvas* canvas, const std::string& suffixe, Integer largeur);
};

class TQSRetaillageObjet : public TClasseNonInstanciable {
  Q_CLASS(TQSRetaillageObjet, TClasseNonInstanciable)
 public:
  static Integer LargeurTexte(const TFont& police, const std::string& texte);
};

// The skin data's scheme, or "Souris" without skin data.
TJeuxCouleurs JeuDeSkin(TQSbsSkinData* donnees);
// Copies the parts of `source` that differ (name, size, colour, style).
void CopierPolice(TFont* cible, const TFont& source);
