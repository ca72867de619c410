// Course details of timetable cells: the lines under a course's subject in
// a grid cell (its teachers, its groups, classes and parts, its rooms, its
// sites), each a sorted list of resource positions in resource index 1
// (the order in which resources are listed everywhere), or of site record
// numbers for the sites line. What a line holds depends on whose timetable
// is shown (the reference resource): a teacher's own timetable does not
// repeat teachers, a class's shows only that class's parts, and so on.
#pragma once

#include <string>

#include "containers/EnsembleNumeros.h"
#include "containers/TableIndices.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

// The detail kinds of a line.
enum TGenrePrecision : Integer {
  PrecisionProfesseurs = 0,
  PrecisionGroupes = 1,  // groups, classes, TD and option parts
  PrecisionSalles = 2,
  PrecisionSites = 3,
};

class TPrecisionsDuCours {
 public:
  TPrecisionsDuCours();
  ~TPrecisionsDuCours();
  TPrecisionsDuCours(const TPrecisionsDuCours&) = delete;
  TPrecisionsDuCours& operator=(const TPrecisionsDuCours&) = delete;

  void Vider();
  void Supprimer(Cardinal position);              // from 1
  void CopierDans(TypeTableIndices& cible) const;  // the target's content is replaced
  Cardinal Ressource(Cardinal position) const;    // from 1; 0 outside the list
  Cardinal NombreRessources() const { return liste_.NombreElements; }

  // The line of kind `genre` for the current course over the weeks, seen
  // from the timetable of `reference` (0: none, taken as a class's), with
  // an extra reference `extra` (0: none; a student of a zoomed grid). The
  // resource table's current record is kept.
  void Calculer(Integer genre, Cardinal reference, const TypeDomaineHebdomadaire& semaines, Cardinal extra);
  // The same for a course, the course table's current record kept.
  void CalculerPourCours(Integer genre, Cardinal cours, const TypeDomaineHebdomadaire& semaines, Cardinal reference);
  void CalculerPourCoursSansReference(Integer genre, Cardinal extra, const TypeDomaineHebdomadaire& semaines,
                                      Cardinal cours);

 private:
  void AjouterGenre(Byte genre, const TypeDomaineHebdomadaire& semaines, Cardinal classe = 0);
  TEnsembleNumeros liste_;
};

// The label of detail line `ligne` (0 to 7, top bit ignored) in the display
// settings for a timetable of kind `genreGrille`; `texte` is left as it was
// for a line without label (above 7, or line 2 on a part's or a student's
// timetable).
void LibellePrecisionCours(Integer genreGrille, Integer ligne, std::string& texte);
