// The multi-line text entry of the skinned screens: a rounded panel holding
// a borderless rounded memo (TMemoArrondi) and two skinned scroll bars that
// replace the memo's own. The bars follow the text (shown, hidden, or
// greyed when always visible) and scroll it. The memo can limit its lines
// and the characters of each line, refuse pasting, and has the skinned
// French edit menu. The panel republishes the memo's properties and events
// (the panel is their sender). Qt-free.
//
// The limit rules are TLimitesMemo's (LimitesMemo.h), shared with TQSMemo.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/skin/Arrondi.h"
#include "ui/skin/LimitesMemo.h"
#include "ui/skin/QSSkinMemo.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/Skinnable.h"

// --- the controls ----------------------------------------------------------

class TQSSkinMemoScrollBars;

class TMemoArrondi : public TQSSkinMemo {
  Q_CLASS(TMemoArrondi, TQSSkinMemo)
 public:
  explicit TMemoArrondi(TComponent* owner = nullptr);
  TLimitesMemo Limites;
  bool InterdireEvenementColler = false;
  bool ScrollBarsTjsVisible = false;
  TScrollStyle Barres = ssNone;
  void LierBarreHorizontale(TQSbsSkinScrollBar* b);
  void LierBarreVerticale(TQSbsSkinScrollBar* b);
  void MettreAJourBarres();
  void AppliquerVisibiliteBarres();
  // The paste of the clipboard's text under the rules (Ctrl+V, Shift+Insert,
  // the menu's "Coller", WM_PASTE).
  void Coller();
  TQSSkinMemoScrollBars* Panneau = nullptr;
  // Shows a limit message (through the application's message operation).
  static void Message(const std::string& texte);

 protected:
  void KeyPress(char& key) override;
  void KeyDown(Word& key, TShiftState shift) override;
  void Change() override;
  void Resize() override;
  void Dispatch(TMessage& m) override;

 private:
  void BarreVChange(TObject*);
  void BarreHChange(TObject*);
  std::vector<std::string> LignesBrutes() const;
  TQSbsSkinScrollBar* vert_ = nullptr;
  TQSbsSkinScrollBar* hor_ = nullptr;
  bool miseAJour_ = false;
};

class TQSSkinMemoScrollBars : public TQSCustomPanelArrondi, public ISkinnable {
  Q_CLASS(TQSSkinMemoScrollBars, TQSCustomPanelArrondi)
 public:
  explicit TQSSkinMemoScrollBars(TComponent* owner = nullptr);
  ~TQSSkinMemoScrollBars() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  TQSCustomSkinnable* QSSkinInformations() const { return skin_.get(); }

  TMemoArrondi* Memo() const { return memo_; }
  TQSbsSkinScrollBar* BarreHorizontale() const { return hor_; }
  TQSbsSkinScrollBar* BarreVerticale() const { return vert_; }

  Integer NombreMaxLignes() const { return memo_->Limites.NombreMaxLignes; }
  void SetNombreMaxLignes(Integer v) { memo_->Limites.NombreMaxLignes = v; }
  Integer NombreMaxCaracteresParLigne() const { return memo_->Limites.NombreMaxCaracteresParLigne; }
  void SetNombreMaxCaracteresParLigne(Integer v) { memo_->Limites.NombreMaxCaracteresParLigne = v; }
  bool InterdireEvenementColler() const { return memo_->InterdireEvenementColler; }
  void SetInterdireEvenementColler(bool v) { memo_->InterdireEvenementColler = v; }
  TScrollStyle ScrollBars() const { return memo_->Barres; }
  void SetScrollBars(TScrollStyle s);
  bool ScrollBarsTjsVisible() const { return memo_->ScrollBarsTjsVisible; }
  void SetScrollBarsTjsVisible(bool v);
  TColor CouleurMemo() const { return memo_->Color(); }
  void SetCouleurMemo(TColor c) { memo_->SetColor(c); }
  TStrings* Lines() { return memo_->Lines(); }

  std::string Texte() const { return memo_->Text(); }
  void SetTexte(const std::string& t);
  void SetTexteSelection(const std::string& t) { memo_->SetSelText(t); }
  void Effacer();
  void ToutSelectionner() { memo_->SelectAll(); }

  // The panel and the memo share the name, the enabled state and the focus.
  void SetName(const std::string& n) override;
  void SetEnabled(bool v) override;
  void SetFocus() override;
  bool MemoFocalise() const { return memo_->Focused(); }

  // Lays the bars and the memo out.
  void Disposer();

  // The memo's events come out of the panel's own (OnClick, OnKeyDown...)
  // with the panel as sender; OnPopup has the edit menu as sender.
  TNotifyEvent OnChange, OnPopup;

 protected:
  void Loaded() override;
  void Resize() override;
  void WMEraseBkgnd(TMessage& m) override;

 private:
  void AppliquerSkin(TQSbsSkinData* donnees);
  std::unique_ptr<TQSCustomSkinnable> skin_;
  TMemoArrondi* memo_ = nullptr;
  TQSbsSkinScrollBar* hor_ = nullptr;
  TQSbsSkinScrollBar* vert_ = nullptr;
};
