// The "Mémo" dialog: a resizeable skinned rounded form asking for a
// multi-line text, which opens at the size it last had (until the program
// ends). Enter validates; Shift + Enter starts a new line. Qt-free.
//
//   std::string memo = "Prévoir un vidéoprojecteur";
//   if (SaisirTexteMemo("Mémo du cours", "Texte :", 0, 0, 255, memo, true)) ... memo holds the text
#pragma once

#include <string>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSSkinMemo.h"
#include "ui/skin/QSbsSkinCtrls.h"

// The size the next memo dialog opens at (539 x 155 at program start).
extern Integer LargeurFicheMemo;
extern Integer HauteurFicheMemo;

class TFicheMemo : public TQSSkinFormArrondie {
  Q_CLASS(TFicheMemo, TQSSkinFormArrondie)
 public:
  explicit TFicheMemo(TComponent* owner = nullptr);
  ~TFicheMemo() override;
  TPanel* PanelBoutons = nullptr;
  TLabel* LabelRetourALaLigne = nullptr;
  TImage* ImageResize = nullptr;
  TQSbsSkinButton* BtnAnnule = nullptr;
  TQSbsSkinButton* BtnValider = nullptr;
  TPanel* PanelTitreEtMemo = nullptr;
  TPanel* PanelTitre = nullptr;
  TLabel* LabelMemo = nullptr;
  TQSSkinMemo* MemoTexte = nullptr;
  TQSbsSkinScrollBar* SkinScrollBarMemo = nullptr;

 protected:
  void DoShow() override;
  void DoHide() override;

 private:
  TGraphic* imageRetaillage_ = nullptr;  // the grip picture, owned
};

// Asks for a multi-line text of at most `longueurMax` characters (0: no
// limit); the dialog is centred on the main form when left and top are both
// 0, else placed there. Not `modifiable`: the text is shown read-only and
// the dialog can only be cancelled. True when validated, `texte` then
// holding the memo's text. The form is freed whatever happens.
bool SaisirTexteMemo(const std::string& titre, const std::string& libelle, Integer left, Integer top,
                     Integer longueurMax, std::string& texte, bool modifiable);
