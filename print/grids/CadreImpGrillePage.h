// The page frame of the grid print screens: the four page margins (in
// centimetres, kept within the paper and above the current target's
// minimal margins), the composition of the page header and the footer
// lines. Each change is written into the report's options at once, the
// layout preview follows, then SurChangement runs. In publication mode no
// page is printed: the header is cleared and the margins and header groups
// are hidden. The rules are in ReglesCadresGrille.h. Qt-free.
//
//   auto* page = new TFrameImpGrillePage(fiche);
//   page->Initialiser(&rapport, apercu, false);   // after the report's target is set
//   page->SurChangement = [](TObject*) { ... };
//   cibles->SurChangementPapier = [page](TObject*) { page->MargesDepuisCible(); };
#pragma once

#include <string>

#include "platform/Classes.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TLabel;
class TPanel;
class TQSMemo;
class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSSkinImpressionPrevi;
class TQSbsSkinEdit;
class TOptionsRapport;
class TRapport;
class TMarges;

class TFrameImpGrillePage : public TQSSkinFrame {
  Q_CLASS(TFrameImpGrillePage, TQSSkinFrame)
 public:
  explicit TFrameImpGrillePage(TComponent* owner = nullptr);

  // Edits the report's options from now on and loads the controls; the
  // preview may be nullptr.
  void Initialiser(TRapport* rapport, TQSSkinImpressionPrevi* apercu, bool publication);
  // Loads the controls from the report's options (the margins validated
  // against the current target), running no handler.
  void Lire();
  // The controls' values written into other options.
  void Ecrire(TOptionsRapport& options) const;
  // The margins raised to the current target's minima and validated again
  // (after a change of target).
  void ChargerMarges();
  // Every margin := max(the target's minimum, 1 cm) (after a change of
  // paper or printer).
  void MargesDepuisCible();

  TRapport* Rapport = nullptr;
  TQSSkinImpressionPrevi* Apercu = nullptr;
  bool ModePublication = false;
  // After each change the user makes.
  TNotifyEvent SurChangement;

  TPanel* PanelFond = nullptr;
  TQSSkinGroupBox* GroupBoxMarges = nullptr;
  TLabel *LabelMargeHaut = nullptr, *LabelMargeBas = nullptr, *LabelMargeGauche = nullptr,
         *LabelMargeDroite = nullptr;
  TQSbsSkinEdit *EditMargeHaut = nullptr, *EditMargeBas = nullptr, *EditMargeGauche = nullptr,
                *EditMargeDroite = nullptr;
  TQSSkinGroupBox* GroupBoxEntete = nullptr;
  TQSSkinCheckBox *CheckBoxEnteteDate = nullptr, *CheckBoxEntetePage = nullptr, *CheckBoxEnteteBase = nullptr,
                  *CheckBoxEnteteEtab = nullptr;
  TPanel* PanelPiedDePage = nullptr;
  TLabel* LabelPiedDePage = nullptr;
  TQSMemo* QSMemoPied = nullptr;

  // The edit of a margin side (0 left, 1 top, 2 right, 3 bottom).
  TQSbsSkinEdit* EditMarge(Integer cote) const;
  // A mouse-up on a margin edit: the in-place numeric entry over it, then
  // SaisirMarge; Tab hands over to the next margin (top, bottom, left,
  // right), then to the first header box.
  void MargesUp(Integer cote);
  // A typed margin: a text that is no number changes nothing; otherwise
  // the margin is validated, stored and shown as kept.
  void SaisirMarge(Integer cote, const std::string& texte);

  // Handlers.
  void CheckBoxEnteteDateClick();
  void CheckBoxEntetePageClick();
  void CheckBoxEnteteBaseClick();
  void CheckBoxEnteteEtabClick();
  void QSMemoPiedChange();

 private:
  TOptionsRapport* Options() const;
  const TMarges& MargesMinimales() const;
  void AfficherMarge(Integer cote);
  void ActualiserApercu();
  void Changement();
};
