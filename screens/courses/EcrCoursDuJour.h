// The courses-of-the-day dialog: a date of the base year, refused on a day
// off or outside the year with a message (the field then shows today and
// the chosen date stays the last one accepted); on Valider the courses
// placed that day are extracted, the date's week joins the working weeks
// and the course list is shown; in the resources' mode the resources of the
// current list with a course that day are extracted instead.
//
//   OuvrirCoursDuJour(ModeCoursDuJourCours);
#pragma once

#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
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
  // The dialog's controls, built from its table.
  TControlesNommes controles_{this};
};

// The dialog; on Valider the chosen date.
bool ChoisirDateCoursDuJour(Integer mode, TDateTime& date);
// The courses of the chosen day extracted (a parked extraction put back
// first), the date's week added to the working weeks as the main window's
// week editor adds it (ChangerPeriodeTravail), the course list
// shown with the card's courses selected. The number extracted.
Integer ExtraireCoursALaDate(TDateTime date);
// The resources of the kind with a course placed that day extracted (the
// others lose their flag), the date's week added to the working weeks and
// the current display refreshed. The number of resources marked.
Integer ExtraireRessourcesALaDate(Byte genre, TDateTime date);
// The menu's commands: the dialog, then the extraction of its mode (the
// resources' one over the kind of the current list).
void OuvrirCoursDuJour(Integer mode);
