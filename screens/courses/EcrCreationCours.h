// The course creation dialog (TFicheCreation): the copies and the duration
// chosen, the placement properties set on the creation card
// (DonneesFicheCoursCreation) through the boxes' rules of
// SupCreationCours.h, and Create saving the card as that many courses
// (CreerCoursDeFicheCreation). The card's resources and weeks come from the
// shared course-card routines working on the creation card while the
// dialog is open (UsageListesFiche 1).
//
//   OuvrirCreationCours();   // the New course command
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"
#include "screens/courses/SupCreationCours.h"
#include "ui/skin/FormArrondie.h"

class TComboBox;
class TLabel;
class TRadioButton;
class TQSSkinCheckBox;
class TQSbsSkinButton;

class TFicheCreation : public TQSSkinFormArrondie {
  Q_CLASS(TFicheCreation, TQSSkinFormArrondie)
 public:
  explicit TFicheCreation(TComponent* owner);
  TLabel *LabelNombre = nullptr, *LabelDuree = nullptr;
  TComboBox *ComboBoxExemplaire = nullptr, *ComboBoxDuree = nullptr;
  TRadioButton *BtnPlaceFixe = nullptr, *BtnPlaceVariable = nullptr;
  TQSSkinCheckBox *CheckBoxMobilesFixe = nullptr, *CheckBoxMobilesVariable = nullptr, *CheckBoxCumulables = nullptr,
                  *CheckBoxNonPlacable = nullptr;
  TQSbsSkinButton *BtnCreer = nullptr, *BtnAnnuler = nullptr;

  // The creation check: Create enabled by the card's state.
  void VerifierCreationPossible();
  void BtnCreerClick();
  const std::vector<Cardinal>& CoursCrees() const { return crees_; }

 private:
  void Synchroniser();
  TBoitesPlacement boites_;
  std::vector<Cardinal> crees_;
};

// The creation card made ready for the modifiable weeks (course and
// potential weeks, one session a week, fixed place); false, with the
// refusal shown, when every modifiable week is locked.
bool PreparerFicheCreation();
// Saves the creation card as `exemplaires` courses (1 to 10), refused in
// consultation mode and without the right to create courses; the courses
// made become the selection and the base is marked modified. The courses
// created (a copy the data layer refuses is skipped). Each copy takes the
// site (0: none) over the weeks outside the base's locked weeks, and the
// memo, trimmed and cut to 255 characters, over the whole year.
std::vector<Cardinal> CreerCoursDeFicheCreation(Integer exemplaires, Integer duree, Cardinal site = 0,
                                                const std::string& memo = {});
// The dialog while it is open (nullptr otherwise).
TFicheCreation* FicheCreationOuverte();
// The menu command: an in-place entry that refuses to end stops it; the
// dialog shown modally over the prepared card, freed on return.
void OuvrirCreationCours();

// Fills CreationCoursOuverteHook; the uninstaller gives it back its default.
void InstallerCreationCours();
void DesinstallerCreationCours();
