// The program's skinned push button, scroll bar, gauge and panels. Each
// holds a skin holder and answers ISkinnable through it, so skin data set on
// a form reach it; without data of its own it takes its nearest skinned
// ancestor's at its first background erase. Without a skin element ("button",
// "gauge" ...) each draws its default look.
//
// The button is the program's standard button ("Valider", "Annuler" ...):
// its width follows its caption (caption width + 30, + 60 from 26
// characters, at least 75), and buttons of one parent sharing an alignment
// index stay packed edge to edge against the edge that does not move.
// The width rule and the packing are pure. Qt-free.
//
//   auto* ok = new TQSbsSkinButton(fiche);
//   ok->SetParent(panneau);
//   ok->SetCaption("OK");          // 75 wide
//   ok->SetDefault(true);          // Enter clicks it
//   ok->ModalResult = mrOk;        // the form's answer on a click
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/qt/Buttons.h"
#include "platform/qt/ListView.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/Skinnable.h"

// The width the button's caption asks for: `largeurTexte` + 30 below 26
// characters, else + 60; never under 75. Pure.
Integer LargeurCharteBouton(Integer largeurTexte, Integer nombreCaracteres);

// One button of an alignment group: its left edge and width.
struct TPlaceBouton {
  Integer Left = 0;
  Integer Width = 0;
};
// Packs the group (sorted by Left) around button `soi`: right-aligned, each
// button at or left of soi's Left (and soi) goes against the next one's left
// side, from the second-to-last back; left-aligned, each one at or right of
// it (and soi) against the previous one's right side. Pure.
void AlignerGroupeBoutons(std::vector<TPlaceBouton>& tries, std::size_t soi, TAlignment alignement);

// The glyph of a state in a strip of `nombre` images (1 normal, 2 disabled,
// 3 down, 4 hot). Pure.
Integer EtatGlypheBouton(bool enfonce, bool survole, bool actif, Integer nombre);

class TQSbsSkinButton : public TbsSkinCustomControl, public ISkinnable {
  Q_CLASS(TQSbsSkinButton, TbsSkinCustomControl)
 public:
  explicit TQSbsSkinButton(TComponent* owner = nullptr);
  ~TQSbsSkinButton() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;

  bool UseSkinSize = true;
  bool AllowAllUp = false;
  bool CanFocused() const { return canFocused_; }
  // Sets TabStop too.
  void SetCanFocused(bool v);
  bool Down() const { return down_; }
  // Down in a group without AllowAllUp puts the others of the group up.
  void SetDown(bool v);
  Integer GroupIndex() const { return groupIndex_; }
  // A non-zero index makes the button unfocusable.
  void SetGroupIndex(Integer v);
  TBitmap* Glyph() { return &glyph_; }
  void SetGlyph(const TBitmap* b);
  Integer NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(Integer n);
  Integer Margin() const { return margin_; }
  // Values below -1 are ignored.
  void SetMargin(Integer m);
  Integer Spacing() const { return spacing_; }
  void SetSpacing(Integer s);
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout l);
  bool Default() const { return default_; }
  void SetDefault(bool v);
  bool Cancel = false;
  Integer ModalResult = 0;
  bool CharteGraphique() const { return charte_; }
  void SetCharteGraphique(bool v);
  TAlignment GroupeAlignement() const { return groupeAlignement_; }
  // Copied into the other buttons of the alignment group (no re-packing).
  void SetGroupeAlignement(TAlignment a);
  Integer GroupeAlignementIndex() const { return groupeIndex_; }
  void SetGroupeAlignementIndex(Integer i);

  // The width the caption asks for (LargeurCharteBouton in the button's font).
  Integer LargeurCharte() const;
  // Applies the width rule (not while loading, nor without CharteGraphique).
  void AjusterLargeur();
  // The buttons of the parent with the same alignment index, self included
  // (sorted by Left when asked); false when there is none.
  bool BoutonsDuGroupe(std::vector<TQSbsSkinButton*>& liste, bool trie) const;
  void AlignerGroupe();
  void RelacherGroupe();

  bool EstDefautActuel() const { return estDefautActuel_; }
  bool SourisDessus() const { return sourisDessus_; }
  // The button's click: the form's ModalResult (when focusable), then OnClick.
  virtual void Cliquer();
  void SetText(const std::string& s) override;
  Integer SkinState() const override;

 protected:
  void Dispatch(TMessage& m) override;
  void Paint() override;
  void GetSkinData() override;
  void InitializeWS() override;
  void CMMouseEnter(TMessage& m) override;
  void CMMouseLeave(TMessage& m) override;
  void CMEnabledChanged(TMessage& m) override;
  void WMSetFocus(TMessage& m) override;
  void WMKillFocus(TMessage& m) override;
  void MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) override;
  void MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) override;
  void KeyDown(Word& key, TShiftState shift) override;
  void KeyUp(Word& key, TShiftState shift) override;
  void CMFontChanged(TMessage& m) override;
  // Draws the state picture with the glyph and the caption.
  virtual void DessinerImageEtat(TBitmap* image, const TRect& rect, bool actif, bool enfonce);
  void DessinerSansSkin(TCanvas* c);
  bool MontreEnfonce() const;

 private:
  std::unique_ptr<TQSBSCustomSkinnable> skin_;
  TBitmap glyph_;
  Integer numGlyphs_ = 1;
  Integer margin_ = -1;
  Integer spacing_ = 0;
  TButtonLayout layout_ = blGlyphLeft;
  bool canFocused_ = true;
  bool down_ = false;
  Integer groupIndex_ = 0;
  bool default_ = false;
  bool charte_ = true;
  TAlignment groupeAlignement_ = taRightJustify;
  Integer groupeIndex_ = -1;
  bool estDefautActuel_ = false;
  bool etaitEnfonce_ = false;
  bool priseFocusEnCours_ = false;
  bool sourisDessus_ = false;
  bool sourisEnfoncee_ = false;
  TColor couleurDesactivee_ = TColor(0xB3B3B3);
};

// The scroll bar: the layer's, skinned (no element: the native look).
class TQSbsSkinScrollBar : public TScrollBar, public ISkinnable {
  Q_CLASS(TQSbsSkinScrollBar, TScrollBar)
 public:
  explicit TQSbsSkinScrollBar(TComponent* owner = nullptr);
  ~TQSbsSkinScrollBar() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;

 protected:
  void WMEraseBkgnd(TMessage& m) override;

 private:
  std::unique_ptr<TQSCustomSkinnable> skin_;
};

// The gauge: a bar of QSCouleur from MinValue to MaxValue with its progress
// text. With a "gauge" element it draws a private copy of the element's
// picture whose bar colour is replaced by QSCouleur.
class TQSbsSkinGauge : public TbsSkinCustomControl, public ISkinnable {
  Q_CLASS(TQSbsSkinGauge, TbsSkinCustomControl)
 public:
  explicit TQSbsSkinGauge(TComponent* owner = nullptr);
  ~TQSbsSkinGauge() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;

  Integer MinValue() const { return min_; }
  void SetMinValue(Integer v);
  Integer MaxValue() const { return max_; }
  void SetMaxValue(Integer v);
  Integer Value() const { return value_; }
  void SetValue(Integer v);
  const std::string& ProgressText() const { return progressText_; }
  void SetProgressText(const std::string& s);
  bool ShowPercent = false;
  TColor QSCouleur() const { return couleur_; }
  // Replaces the former colour in the picture copy.
  void SetQSCouleur(TColor c);
  // The bar colour the skin's picture had (clNone without one).
  TColor CouleurSkin() const { return couleurSkin_; }
  TBitmap* ImageCopiee() const { return copie_.get(); }

 protected:
  void GetSkinData() override;
  void CreateControlDefaultImage(TBitmap* b) override;
  void CreateControlSkinImage(TBitmap* b) override;
  void Dispatch(TMessage& m) override;
  // The part of the control the bar fills for Value.
  TRect RectangleBarre(const TRect& interieur) const;

 private:
  std::unique_ptr<TQSBSCustomSkinnable> skin_;
  Integer min_ = 0, max_ = 100, value_ = 0;
  std::string progressText_;
  TColor couleur_ = TColor(0x33FF33);
  TColor couleurSkin_ = clNone;
  std::unique_ptr<TBitmap> copie_;
};

// A plain skinned panel, 17 high: the scheme's colour 0 with a frame.
class TQSbsSkinPanel : public TbsSkinCustomControl, public ISkinnable {
  Q_CLASS(TQSbsSkinPanel, TbsSkinCustomControl)
 public:
  explicit TQSbsSkinPanel(TComponent* owner = nullptr);
  ~TQSbsSkinPanel() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;

 protected:
  void Dispatch(TMessage& m) override;
  void CreateControlDefaultImage(TBitmap* b) override;
  void ChangeSkinData() override;

 private:
  std::unique_ptr<TQSBSCustomSkinnable> skin_;
};

// The panel under an in-place entry (Arial 8 bold black).
class TQSbsSkinPanelEdit : public TQSbsSkinPanel {
  Q_CLASS(TQSbsSkinPanelEdit, TQSbsSkinPanel)
 public:
  explicit TQSbsSkinPanelEdit(TComponent* owner = nullptr);
  // The entry's place in a client rectangle: left 2 in; style 0 top 2 down;
  // style 1 right 1 in and top 1 down; other styles unchanged. Pure.
  static TRect ZoneSaisie(Integer style, TRect client);
  void ZoneSaisie(Integer style, TRect& rect) const { rect = ZoneSaisie(style, ClientRect()); }
};

// The skinned list view, 17 high (its rows are the layer's list view's).
class TQSbsSkinListView : public TListView, public ISkinnable {
  Q_CLASS(TQSbsSkinListView, TListView)
 public:
  explicit TQSbsSkinListView(TComponent* owner = nullptr);
  ~TQSbsSkinListView() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;

 protected:
  void WMEraseBkgnd(TMessage& m) override;

 private:
  std::unique_ptr<TQSCustomSkinnable> skin_;
};

// A gauge between two value labels (the bounds, by default); the gauge's
// progress text follows its value when ProgressTextAutomatique.
class TQSbsSkinGaugeLabels : public TCustomControl, public ISkinnable {
  Q_CLASS(TQSbsSkinGaugeLabels, TCustomControl)
 public:
  // One of the two labels: its caption follows the gauge's bound while
  // Automatique; with Autosize its width is the text's (+ 10 once a caption
  // is set) and Width is ignored. Every change lays the control out again.
  class TInfosLibelle {
   public:
    TInfosLibelle(TQSbsSkinGaugeLabels* proprietaire, TLabel* libelle);
    TLabel* Libelle() const { return libelle_; }
    const std::string& Caption() const;
    void SetCaption(const std::string& s);
    Integer Width() const { return libelle_->Width(); }
    void SetWidth(Integer w);
    bool Visible() const { return libelle_->Visible(); }
    void SetVisible(bool v);
    bool Automatique = true;
    bool Autosize() const { return autosize_; }
    void SetAutosize(bool v);

   private:
    TQSbsSkinGaugeLabels* proprietaire_;
    TLabel* libelle_;
    bool autosize_ = false;
    std::string caption_;
  };

  explicit TQSbsSkinGaugeLabels(TComponent* owner = nullptr);
  ~TQSbsSkinGaugeLabels() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;

  TQSbsSkinGauge* Gauge() const { return gauge_; }
  TInfosLibelle* LibelleMin() { return min_.get(); }
  TInfosLibelle* LibelleMax() { return max_.get(); }
  Integer MinValue() const { return gauge_ ? gauge_->MinValue() : -1; }
  void SetMinValue(Integer v);
  Integer MaxValue() const { return gauge_ ? gauge_->MaxValue() : -1; }
  void SetMaxValue(Integer v);
  Integer Value() const { return gauge_ ? gauge_->Value() : -1; }
  void SetValue(Integer v);
  bool ProgressTextAutomatique = true;
  // The labels at the edges (when visible), the gauge between them.
  void Disposer();

 protected:
  void Resize() override;

 private:
  std::unique_ptr<TQSCustomSkinnable> skin_;
  TQSbsSkinGauge* gauge_ = nullptr;
  std::unique_ptr<TInfosLibelle> min_, max_;
};
