// The choice the print command of a resource's courses display offers on
// the teachers, classes, students and groups tabs: the cumulated course
// list or the timetable written as a list. Each button hides the dialog,
// opens the course-list print screen of the current display in that mode
// (through the print registry, path <tab>.<display>.IMPCOURSDERESSOURCE,
// parameter 0 or 1) and closes the dialog. "Ne plus afficher cette
// fenêtre" keeps, per print kind, whether the choice is offered; when it is
// not, the registry opens the print screen directly in its saved mode.
#pragma once

#include <string>

#include "platform/Types.h"
#include "ui/skin/dialogs/QSSkinFormImpression.h"

class TLabel;
class TQSbsSkinButton;
class TQSSkinCheckBox;

class TFicheImpChoixRessourceCours : public TQSSkinFormImpression {
  Q_CLASS(TFicheImpChoixRessourceCours, TQSSkinFormImpression)
 public:
  // The kind is the current tab's; a kind with nothing to print refuses.
  explicit TFicheImpChoixRessourceCours(TComponent* owner = nullptr);

  Byte GenreImpression = 0;  // 3 teachers, 4 classes, 5 students, 6 groups
  TLabel* LabelChoix = nullptr;
  TQSbsSkinButton* ButtonCumul = nullptr;
  TQSbsSkinButton* ButtonOWK = nullptr;
  TQSSkinCheckBox* CheckBoxNePlusAfficher = nullptr;

  void FormShow();
  // Opens the course-list print screen in mode 0 (cumulated) or 1.
  void Choisir(Byte mode);
  void CheckBoxNePlusAfficherClick();
};
