// The weekly planning print screen (TFicheImpressionPlanningSemaine), as the
// print registry makes it for the weekly plannings of teachers, classes and
// rooms: for each chosen resource a table whose lines are the weeks of the
// period, each showing that week's courses. It is the timetable print
// screen with its layout fixed at one line per week: the same report,
// printable, targets, option frames, content tree and run, without the
// publication, the course display's resource and the other layouts' options
// (ReglesPlanningSemaine.h).
//
// The e-mail target and its page exist only for a user who may send mails
// and for teachers and classes (rooms have no one to mail); the mail's
// default recipients are set only then, and the right is checked again when
// a run starts.
//
//   EnregistrerFabriqueImpression("TFicheImpressionPlanningSemaine", FabriqueFicheImpressionPlanningSemaine);
#pragma once

#include "print/grids/FicheImpressionEmploi.h"

class TFicheImpressionPlanningSemaine : public TFicheImpressionEmploi {
  Q_CLASS(TFicheImpressionPlanningSemaine, TFicheImpressionEmploi)
 public:
  // The registry's arguments: the print kind (3 teachers, 4 classes, 7
  // rooms), the list's composition option and the calendar weeks; the
  // publication is never asked.
  TFicheImpressionPlanningSemaine(TComponent* owner, const TArgumentsEcranImprimable& arguments);

  // The timetable screen's opening, then this form's own places and
  // captions (the form's OnShow).
  void MontrerPlanning();

 protected:
  void DefautsEcran() override;
  void ApresLectureReglages() override;
  void AjusterVue() override;
};

TQSSkinFormImpression* FabriqueFicheImpressionPlanningSemaine(TComponent* owner,
                                                              const TArgumentsEcranImprimable& arguments);
