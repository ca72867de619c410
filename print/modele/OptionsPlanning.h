// The saved options of a day planning: several resources side by side, one
// line each, over the hours of one or more days.
//
// Stored keys, after those of TOptionsImprimableGrilleZV and in this
// order: GrilleAImprimer (integer), JoursPlanning and ContenuTitre
// (one-byte data blocks), the subtree RessourceTitre with Enseignants,
// Diplomes and Salles (one-byte data blocks), SansEnchainementDesJours;
// for the general planning only, the subtree RenduCoursPlanning holding
// the classes' course rendering (Diplome) and the rooms' (Salle). The
// planning kind and the calendar-weeks flag are not stored.
#pragma once

#include <array>
#include <memory>

#include "print/options/OptionsGrilleZV.h"

// The kinds of planning (GenrePlanning).
enum : Byte { PlanningEnseignants = 0, PlanningClasses = 1, PlanningSalles = 2, PlanningGeneral = 3 };

// How the days are laid out (GrilleAImprimer): every day on the same page,
// or a number of grids per page.
enum : Byte { PlanningJoursMemePage = 0, PlanningGrillesParPage = 1 };

// What a planning title shows (ContenuTitre).
enum : Byte { TitrePlanningDates = 4, TitrePlanningSemaines = 8 };

// How a line names its resource (RessourceTitre, per kind index).
enum : Byte {
  IdentCode = 1,
  IdentNom = 2,
  IdentLibelleLong = 4,  // the class label of a class or part, the room label of a room
  IdentCivilite = 8,     // a teacher's
  IdentPrenom = 16,      // a teacher's
};

// The days of a planning (JoursPlanning): bit n for day n, 1 Monday to 7
// Sunday.
inline bool JourDansPlanning(Byte jours, Integer jour) { return jour >= 1 && jour <= 7 && ((jours >> jour) & 1); }
inline Integer NombreJoursPlanning(Byte jours) {
  Integer n = 0;
  for (Integer j = 1; j <= 7; ++j) n += JourDansPlanning(jours, j);
  return n;
}

class TOptionsImprimablePlanning : public TOptionsImprimableGrilleZV {
 public:
  // The general planning keeps a course rendering per kind index: its own
  // for the teachers (and groups), one for the classes and parts, one for
  // the rooms; the other kinds keep only their own, at their index.
  explicit TOptionsImprimablePlanning(Byte genrePlanning);

  Byte GenrePlanning() const { return genrePlanning_; }
  Byte GrilleAImprimer = PlanningJoursMemePage;
  Byte JoursPlanning = 1 << 1;  // Monday
  Byte ContenuTitre = TitrePlanningDates;
  std::array<Byte, 3> RessourceTitre{IdentNom, IdentNom, IdentNom};  // teachers, classes, rooms
  bool SansEnchainementDesJours = false;
  bool SemainesCalendaires = false;

  // The kind index of a planning kind: 1 classes, 2 rooms, else 0.
  static Integer IndexRenduDeGenre(Byte genrePlanning);
  // The course rendering of a kind index (0 teachers, 1 classes, 2 rooms);
  // nullptr for an index this planning does not keep.
  TRenduCoursZV* RenduCoursDeGenre(Integer index);
  const TRenduCoursZV* RenduCoursDeGenre(Integer index) const;
  // Copies the rendering's values into that index's (nothing when the
  // index is not kept).
  void DefinirRenduCoursDeGenre(Integer index, const TRenduCoursZV& rendu);
  Byte RessourceTitreDeGenre(Integer index) const;
  void DefinirRessourceTitreDeGenre(Integer index, Byte bits);

  // The days are chained along the lines of one grid.
  bool EstUneLigneParSemaine() const override {
    return GrilleAImprimer == PlanningJoursMemePage && !SansEnchainementDesJours;
  }
  void LireProprietes(const TProprietes& p) override;
  void EcrireProprietes(TProprietes& p) const override;

 private:
  Byte genrePlanning_;
  std::unique_ptr<TRenduCoursZV> renduClasses_, renduSalles_;  // the general planning's
};
