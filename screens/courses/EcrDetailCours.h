// The two course detail dialogs, read-only lists shown modally: the
// courses counted in a heading of the subjects (the hour counters of the
// apprentice-centre teachers) over some weeks, for one teacher or for all,
// with each course's minutes; and the sessions of the current course (or of
// a parent's family), one row per session with a summary per place and
// duration, sorted by place or by date. Their rows are SupDetailCours.h's.
//
//   AfficherDetailCoursRubrique("T1", semaines, professeur);
//   OuvrirDetailPlaceCours();   // for the course table's current course
#pragma once

#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"
#include "viewmodel/courses/SupDetailCours.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"

class TQSSkinListe;
class TQSbsSkinButton;
class TOWKCustomList;
struct TRect;

class TFicheDetailCours : public TQSSkinFormArrondie {
  Q_CLASS(TFicheDetailCours, TQSSkinFormArrondie)
 public:
  TFicheDetailCours(TComponent* owner, Cardinal rubrique, const TypeDomaineHebdomadaire& semaines, Cardinal professeur);
  TQSSkinListe* ListeDetail = nullptr;
  TQSbsSkinButton* BtnFermer = nullptr;
  const std::vector<TLigneDetailRubrique>& Lignes() const { return lignes_; }
  // The column keys shown and the text of a column of a row (from 1).
  std::vector<std::string> Colonnes() const;
  std::string TexteCellule(const std::string& colonne, Integer ligne) const;

 private:
  Cardinal rubrique_, professeur_;
  TypeDomaineHebdomadaire semaines_;
  std::vector<TLigneDetailRubrique> lignes_;
  // The dialog's controls, built from its table.
  TControlesNommes controles_{this};
};

class TFicheDetailPlaceCours : public TQSSkinFormArrondie {
  Q_CLASS(TFicheDetailPlaceCours, TQSSkinFormArrondie)
 public:
  explicit TFicheDetailPlaceCours(TComponent* owner);
  TQSSkinListe* ListeDetail = nullptr;
  TQSbsSkinButton* BtnFermer = nullptr;
  // The sort on a column ("1" by place, "2" or "3" by date); the rows shown.
  void Trier(Integer colonne);
  Integer LignesVisibles() const { return visibles_; }
  std::string TexteCellule(const std::string& colonne, Integer ligne) const;
  bool ResumeEnGras(Integer ligne) const;

 private:
  std::vector<TLigneSeance> lignes_;
  Integer visibles_ = 0;
  Integer colonneTri_ = 1;
  // The dialog's controls, built from its table.
  TControlesNommes controles_{this};
};

// The heading dialog: the heading named (a value of the apprentice-centre
// family of the subjects) over the weeks, for the teacher (0: every
// resource); nothing when the heading does not exist.
void AfficherDetailCoursRubrique(const std::string& valeur, const TypeDomaineHebdomadaire& semaines, Cardinal professeur);
// The sessions dialog for the course table's current course.
void OuvrirDetailPlaceCours();

// Fills ServicesEditionListesDonnees.AfficherDetailCoursRubrique and the
// course list's place cell (ServicesDialoguesListeCours.AfficherDetailPlace);
// the uninstaller empties them.
void InstallerDetailCours();
void DesinstallerDetailCours();
