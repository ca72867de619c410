// The week-domain dialog: the weeks the planner chooses when a change of
// weeks cannot be applied directly (mode 2 the potential weeks and session
// count of a mobile course, 3 the period of a course, 4 the weeks of one
// resource of a course). The message explains the situation; a second row
// shows the weeks the diagnostics mark at the course's place; Valider is
// enabled only for an acceptable choice (BoutonsSaisieDomaine, the change
// graded by the course-week trial in modes 2 and 3); the course can be made
// cumulable, or the course or the resource removed instead.
#pragma once

#include <string>

#include "data/courses/SupAffDomaine.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"

// The dialog's texts for what it is asked: the caption, the message (the
// situation, the course card's least session count in mode 2 and its most
// weeks in mode 3, the diagnostics row's line), the help line and row 1's
// caption (mode 4: the resource's name, a teacher's full name).
struct TTextesSaisieDomaine {
  std::string Titre, Message, Aide, Libelle;
};
TTextesSaisieDomaine TextesSaisieDomaine(const TSaisiePeriode& saisie);

class TLabel;
class TQSSkinCheckBox;
class TQSSkinObjetDomaine;
class TQSbsSkinButton;

class TFicheSaisieDomaine : public TQSSkinFormArrondie {
  Q_CLASS(TFicheSaisieDomaine, TQSSkinFormArrondie)
 public:
  TFicheSaisieDomaine(TComponent* owner, const TSaisiePeriode& saisie);
  TLabel *LabelMessage = nullptr, *LabelAide = nullptr;
  TQSSkinObjetDomaine* DomaineEnSaisie = nullptr;
  TQSSkinCheckBox* CheckBoxRendreCumulable = nullptr;
  TQSbsSkinButton *BoutonValider = nullptr, *BoutonAnnuler = nullptr, *BtnEnlever = nullptr;
  // Enables the buttons for the weeks of row 1.
  void VerifierValidationPossible();
  // What the dialog gives back on OK.
  void Lire(TSaisiePeriode& saisie) const;
  bool Enlever() const { return enlever_; }

 private:
  TSaisiePeriode saisie_;
  bool enlever_ = false;
  // The dialog's controls, built from its tables.
  TControlesNommes controles_{this};
};

// The week row a change of weeks starts from, for the time of the change
// (the course card's week editors, the main window's rows): the dialog
// copies its look and takes the bounds of its value as the source's.
class TQSSkinCustomDomaine;
class TEditeurSourceSaisieDomaine {
 public:
  explicit TEditeurSourceSaisieDomaine(TQSSkinCustomDomaine* editeur);
  ~TEditeurSourceSaisieDomaine();
  TEditeurSourceSaisieDomaine(const TEditeurSourceSaisieDomaine&) = delete;
  TEditeurSourceSaisieDomaine& operator=(const TEditeurSourceSaisieDomaine&) = delete;

 private:
  TQSSkinCustomDomaine* ancien_;
};
TQSSkinCustomDomaine* EditeurSourceSaisieDomaine();

// Shows the dialog; on OK the weeks, the session count (mode 2), the
// make-cumulable and remove choices are given back.
bool SaisirDomaine(TSaisiePeriode& saisie);
// Whether the dialog is shown now (the main window's period selector is
// then left as it is).
bool SaisieDomaineOuverte();

// Fills ServicesAffDomaine.SaisirPeriode.
void InstallerSaisieDomaine();
void DesinstallerSaisieDomaine();
