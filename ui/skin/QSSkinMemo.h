// A multi-line text box without border or scroll bars of its own: it drives
// an external skinned scroll bar and offers a skinned context menu for undo
// and the clipboard; and the processing report window (TFichePatience), a
// rounded form showing a text, an optional gauge, an optional trace in such a
// memo and an "Interrompre" / "Fermer" button. AttendreFermeture waits in the
// message loop until the button is clicked or the window closes. Qt-free.
//
//   TFichePatience* f = CreerFichePatience(DonneesSkin(1), "Import", "Import terminé.", false, false, true, false);
//   f->Show();
//   f->AjouterTrace(trace + "\r\n");
//   f->AttendreFermeture();
//   f->Hide();
//   f->Free();
#pragma once

#include <memory>
#include <string>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/Skinnable.h"

class TQSSkinMemo : public TMemo, public ISkinnable {
  Q_CLASS(TQSSkinMemo, TMemo)
 public:
  explicit TQSSkinMemo(TComponent* owner = nullptr);
  ~TQSSkinMemo() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  TQSCustomSkinnable* QSSkinInformations() const { return skin_.get(); }
  TQSCustomArrondi* Arrondi() const { return arrondi_.get(); }

  TQSbsSkinScrollBar* VScrollBar() const { return static_cast<TQSbsSkinScrollBar*>(barre_.Get()); }
  void SetVScrollBar(TQSbsSkinScrollBar* barre);
  // The bar follows the text: shown with the first visible line as position
  // when the lines do not all fit, else hidden.
  void MettreAJourAscenseur();
  // The client height over the height of "Wq" (1 when that is 0).
  Integer LignesVisibles();
  // The edit menu (built again at each opening), OnPopup run on it.
  TQSSkinPopupMenu* CreerMenuEdition();
  TQSSkinPopupMenu* MenuEdition() const { return menu_; }
  // Where the menu opens: the mouse position, or the memo's centre for a
  // request from the keyboard (-1, -1).
  TPoint PositionMenu(TPoint souris) const;
  TNotifyEvent OnPopup;
  void SetText(const std::string& s) override;

 protected:
  void Change() override;
  void Resize() override;
  void DoContextPopup(TPoint mousePos, bool& handled) override;
  bool DoMouseWheel(TShiftState shift, Integer delta, TPoint mousePos) override;

 private:
  void BarreChange(TObject* sender);
  std::unique_ptr<TQSCustomSkinnable> skin_;
  std::unique_ptr<TQSCustomArrondi> arrondi_;
  TComponentRef barre_;
  TQSSkinPopupMenu* menu_ = nullptr;
};

class TFichePatience : public TQSSkinFormArrondie {
  Q_CLASS(TFichePatience, TQSSkinFormArrondie)
 public:
  explicit TFichePatience(TComponent* owner = nullptr);
  ~TFichePatience() override;
  TPanel* PanelPere = nullptr;
  TPanel* PanelTexte = nullptr;
  TPanel* PanelBouton = nullptr;
  TPanel* PanelGauge = nullptr;
  TPanel* PanelPourcent = nullptr;
  TPanel* PanelTrace = nullptr;
  TQSbsSkinButton* BtnInterrompre = nullptr;
  TQSbsSkinGauge* ProgressBar = nullptr;
  TQSSkinMemo* Memo1 = nullptr;
  TQSbsSkinScrollBar* QSbsSkinScrollBar1 = nullptr;

  bool TraceEnTete = false;
  bool Termine = false;
  bool Interrompu = false;
  void InterrompreClick(TObject* sender);
  void AjouterTrace(const std::string& texte);
  // The button becomes "Fermer"; then waits, in the message loop, until it
  // is clicked or the window is closed or hidden.
  void AttendreFermeture();
  void Ajuster();

 protected:
  void DoShow() override;
  void DoHide() override;

 private:
  TTaskWindowList desactivees_;
  bool desactive_ = false;
};

TFichePatience* CreerFichePatience(TQSbsSkinData* donnees, const std::string& titre, const std::string& texte,
                                   bool jauge, bool interruptible, bool trace, bool traceEnTete);
