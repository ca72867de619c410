// The contribution dialog: one value given to every element of a
// selection, by its mode (viewmodel/curricula/ModesApport.h): one of the selected
// teachers' amounts in the teachers' tab (the annual or weekly
// contribution, weekly hours, T1, T3, months of work, the T1 maxima per
// week and per cycle, the monthly contribution; modes 0 to 7), or the
// duration of the selected subject contributions of the curriculum or
// module contents (mode 8). A click on the value takes a duration (or a
// number of months, 1 to 12) in place; validation gives it to the
// selection of the current tab's display. Qt-free.
//
// The contribution dialog (its mode table in viewmodel/curricula/ModesApport.h, the
// teachers' amounts by mode in data/resources/ModificationRessources.h,
// ModifierApportProfesseur) gives its value by the current tab: the selected
// teachers' amounts, or the duration of the selected rows of the curriculum or
// module contents (both frames reachable while they exist:
// FicheAffichageCursus, FicheAffichageModuleCourante); display/main puts it
// behind the menu handler CmdAffecterUnApportClick.
#pragma once

#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"

class TLabel;
class TPanel;
class TQSbsSkinButton;
class TQSbsSkinPanelEdit;

class TFicheApport : public TQSSkinFormArrondie {
  Q_CLASS(TFicheApport, TQSSkinFormArrondie)
 public:
  explicit TFicheApport(TComponent* owner = nullptr);

  Byte Mode = 0;     // set before the dialog shows
  Integer Valeur = 0;  // minutes, or months in mode 4

  TPanel* PanelPrincipal = nullptr;
  TPanel* PanelApportService = nullptr;
  TLabel* LabelAffecter = nullptr;
  TQSbsSkinPanelEdit* PanelApport = nullptr;
  TQSbsSkinButton* BtnValider = nullptr;
  TQSbsSkinButton* BtnAnnuler = nullptr;

  // The starting value of the mode, then the texts and the width.
  void FormShow();
  // The label's and the value's texts.
  void AfficherTextes();
  // Takes an entered value: months outside 1 to 12 are refused with
  // "EcrApporNBMoisFourchette" (false, the value kept).
  bool PrendreValeur(Integer valeur);
  // The in-place entry over the value.
  void PanelApportClick();
  // Gives the value to the selection of the current tab's display.
  void BtnValiderClick();
  // The teachers' list refreshed, keeping its selection, once closed.
  void FormClose();

 private:
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// The dialog in the mode, shown modally then freed; answers the modal
// result (1 validated).
Integer AfficherFicheApport(Byte mode);

// The teachers' menu command of the tag: while the weekly follow-up is
// shown, its quotity entry for the selected weeks; in the teachers' tab,
// the dialog in the tag's mode (with the apprentice-centre management:
// tags 0, 2, 3 and 7 their own modes, 1 the weekly hours, 4 and 5 the T1
// maxima per week and per cycle, 6 the months of work; without it, the
// weekly or annual contribution by the base's setting).
void CommandeAffecterUnApport(Integer tag);
// The mode of a tag of that command (the follow-up aside).
Byte ModeApportDeCommande(Integer tag, bool gestionCFA, bool apportAnnuel);
