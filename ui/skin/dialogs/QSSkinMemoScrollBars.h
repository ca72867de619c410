// The multi-line text entry of the skinned screens: a rounded panel holding
// a borderless rounded memo (TMemoArrondi) and two skinned scroll bars that
// replace the memo's own. The bars follow the text (shown, hidden, or
// greyed when always visible) and scroll it. The memo can limit its lines
// and the characters of each line, refuse pasting, and has the skinned
// French edit menu. The panel republishes the memo's properties and events
// (the panel is their sender). Qt-free.
//
// The limit rules are pure functions below, so that they are tested apart.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/skin/Arrondi.h"
#include "ui/skin/QSSkinMemo.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/Skinnable.h"

// --- the limit rules -------------------------------------------------------

struct TLimitesMemo {
  Integer MaxLignes = 0;               // 0: no limit
  Integer MaxCaracteresParLigne = 0;   // 0: no limit
  bool Actives() const { return MaxLignes > 0 || MaxCaracteresParLigne > 0; }
};

// Backspace at the start of line L (L > 0) joining it to the line before:
// refused when the two would exceed the character limit.
bool RefuserRetourArriere(const TLimitesMemo& l, const std::vector<std::string>& lignes, Integer L, bool debutDeLigne);
// Enter on line L with n lines. Laisser: the memo takes the key.
enum class TEntreeMemo { Laisser, FinDeLigneAvecMessage, DebutLigneSuivante };
TEntreeMemo DecisionEntree(const TLimitesMemo& l, Integer L, Integer n);
// A printable character on line L: refused when the line is full.
bool RefuserCaractere(const TLimitesMemo& l, const std::vector<std::string>& lignes, Integer L);
// Delete at the end of line L joining the next line to it: refused (with a
// message) when the two would exceed the character limit.
bool RefuserSuppression(const TLimitesMemo& l, const std::vector<std::string>& lignes, Integer L, bool finDeLigne);
// After a change: a line beyond the limit is removed, and a final line
// break after the last allowed line is removed (only that break: the text
// before it stays whatever the caret). Answers whether the text changed.
bool ReparerTexteMemo(const TLimitesMemo& l, std::string& texte);
// A paste of `presse` into `texte` over the selection [debut, debut+longueur):
// refused, leaving everything as it was, when the clipboard text does not fit
// the room left on the caret's line. `caret` receives the new caret.
bool CollerDansMemo(const TLimitesMemo& l, std::string& texte, Integer debut, Integer longueur,
                    const std::string& presse, Integer& caret);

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

  Integer NombreMaxLignes() const { return memo_->Limites.MaxLignes; }
  void SetNombreMaxLignes(Integer v) { memo_->Limites.MaxLignes = v; }
  Integer NombreMaxCaracteresParLigne() const { return memo_->Limites.MaxCaracteresParLigne; }
  void SetNombreMaxCaracteresParLigne(Integer v) { memo_->Limites.MaxCaracteresParLigne = v; }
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
