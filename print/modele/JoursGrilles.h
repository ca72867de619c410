// The grid source of the day plannings: from the chosen resources it builds
// the lines (one per resource, with the resources the course filter links
// to it), then one grid per day (or one for the chained days) and per
// group of lines, and answers for the current grid its title, the labels
// of its lines, its holiday mentions and its availability matrix.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "print/modele/ContenuPlanning.h"
#include "print/modele/RessourcesGrilles.h"  // the title bits, the print period
#include "print/modele/SourcesGrillesZV.h"

// One grid of a planning: its days (bit n for day n, 1 Monday to 7
// Sunday), its lines, its weeks and the page it was printed on (0 until
// then).
struct TEntreeJours {
  Byte Jours = 0;
  TLignesPlanning Lignes;
  TypeDomaineHebdomadaire Domaine;
  Integer Page = 0;
};

class TJoursGrilles : public TSourcesGrillesZV {
 public:
  explicit TJoursGrilles(Byte genrePlanning) : genrePlanning_(genrePlanning) {}
  Byte GenrePlanning() const { return genrePlanning_; }
  // The chosen resources are the positions ListerRessourcesAImprimer
  // gives (the lines of the resource lists).

  // Builds the grids from the planning options (the rendering's useful
  // days become those of the last day set cut); 0 without a chosen
  // resource.
  Integer Preparer(const TOptionsImprimableGrille& options) override;
  void Vider() override;
  // The rendering's useful days become the current grid's, then its
  // course iterator.
  std::unique_ptr<TCoursDansGrille> CreerCoursDansGrille(const TOptionsImprimableGrille& options) override;
  Integer GrilleCourante() override { return courante_ >= 0 ? courante_ + 1 : 0; }
  // Every next grid counts as a new resource.
  void GrilleSuivante() override;
  void AllerAGrille(Integer cle) override;
  void DomaineCourant(TypeDomaineHebdomadaire& domaine) override;
  void NoterPageGrille(Integer page) override;
  Byte JoursCourants() const;

  // Variant 0 to 2 chooses the date pattern; `force` writes the dates and
  // weeks of a domain that is not one run of weeks. Sets IndicateursTitre.
  std::string TitreGrille(const TOptionsImprimableGrille& options, Integer variante, bool force) override;
  // The designation of the line's resource (a part is named by its class
  // when the course filter merges a class's lines).
  std::string LibelleJour(Integer ligne, bool long_, const TOptionsImprimableGrille& options) override;
  // Classes in bold, parts in italics, other lines in the grid font's style.
  Byte StylePoliceGrille(Integer ligne, const TOptionsImprimableGrille& options) override;
  // "Férié" for a day that is a public holiday in every week of the grid.
  std::string MentionJour(Integer colonne, Integer jour, const TOptionsImprimableGrille& options) override;
  std::unique_ptr<TMatriceDisponibilites> CreerMatriceDisponibilites(const TOptionsImprimableGrille& options,
                                                                     TCoordsUtilesGrille& coords) override;
  // Title bits left out by the last title: TitreSansDates, TitreSansSemaines.
  Byte IndicateursTitre = 0;

  const std::vector<TEntreeJours>& Entrees() const { return entrees_; }
  const TEntreeJours* EntreeCourante() const;
  // A resource named with the identification bits (IdentCode ...).
  static std::string DesignationLigne(Cardinal ressource, Byte bits);
  // The grid ranks of the working days of a day set, in day order.
  static std::vector<Cardinal> RangsDesJours(Byte jours);

 private:
  void DecouperLignes(TOptionsImprimablePlanning& options, const TLignesPlanning& lignes, Byte jours);
  // The line's own resource, a part replaced by its class when the course
  // filter merges a class's lines; 0 outside the lines.
  Cardinal RessourceDeLigne(Integer ligne, const TOptionsImprimablePlanning& options) const;

  Byte genrePlanning_;
  std::vector<TEntreeJours> entrees_;
  Integer courante_ = -1;
};
