// The courses-of-the-day dialog: a date of the base year, refused on a day
// off or outside the year with a message (the field then shows today and
// the chosen date stays the last one accepted); on Valider the courses
// placed that day are extracted, the date's week joins the working weeks
// and the course list is shown.
//
//   OuvrirCoursDuJour(ModeCoursDuJourCours);
#pragma once

#include "platform/Types.h"
#include "ui/skin/FormArrondie.h"

class TLabel;
class TQSbsSkinButton;
class TQSbsSkinDateEdit;

constexpr Integer ModeCoursDuJourCours = 1;
constexpr Integer ModeCoursDuJourRessources = 2;

class TFicheCoursDuJour : public TQSSkinFormArrondie {
  Q_CLASS(TFicheCoursDuJour, TQSSkinFormArrondie)
 public:
  // `aujourdhui` is the date shown first (the base's first date when it
  // lies outside the year) and the one a refused date is replaced by.
  TFicheCoursDuJour(TComponent* owner, Integer mode, TDateTime aujourdhui);
  TLabel* Label1 = nullptr;
  TQSbsSkinDateEdit* SaisieDateDuJour = nullptr;
  TQSbsSkinButton *BtnValider = nullptr, *BtnAnnule = nullptr;
  TDateTime DateChoisie() const { return date_; }
  // The field left: its date accepted, or refused with a message.
  void SaisieDateDuJourExit();

 private:
  TDateTime aujourdhui_ = 0;
  TDateTime date_ = 0;
};

// The dialog; on Valider the chosen date.
bool ChoisirDateCoursDuJour(Integer mode, TDateTime& date);
// The courses of the chosen day extracted (a parked extraction put back
// first), the date's week added to the working weeks as the main window's
// week editor adds it (ChangerPeriodeTravail), the course list
// shown with the card's courses selected. The number extracted.
Integer ExtraireCoursALaDate(TDateTime date);
// The menu's command: the dialog, then the extraction of its mode (only the
// courses' mode is built; the resources' mode opens nothing).
void OuvrirCoursDuJour(Integer mode);
