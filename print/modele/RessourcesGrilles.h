// The grid source of the timetable printables: one entry per grid to
// print, each a resource with a period of weeks (or a month), built from
// the chosen resources by the grid kind of the options (one grid for the
// period, per run of unchanged timetable, per week, weeks in lines, per
// month). For the current entry it answers the title, the column labels,
// the public-holiday mentions, the availability matrix and the course
// iterator, and it records the page of each grid for the page queries of
// the publication and the mailing.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "print/modele/ContenuEmploi.h"
#include "print/modele/SourcesGrillesZV.h"

// Title bits left out by the last title (IndicateursTitre).
enum : Byte { TitreSansDates = 4, TitreSansSemaines = 8 };

struct TEntreeGrille {
  Cardinal Ressource = 0;
  Byte Genre = 0;
  std::vector<Cardinal> Ressources;
  TypeDomaineHebdomadaire Domaine;
  Byte Valeur = 0;  // the month of a month grid
  Integer Page = 0;
};

class TRessourcesGrilles : public TSourcesGrillesZV {
 public:
  // Resource kinds 0 teacher to 5 room; the chosen resources are resource
  // record numbers, each heading its own grids, which show the courses of
  // the resources the options' course filter links to it.
  explicit TRessourcesGrilles(Byte genre) : genre_(genre) {}
  Byte Genre() const { return genre_; }
  // Before a preparation: the kind of the chosen resources.
  void DefinirGenre(Byte genre) { genre_ = genre; }
  // The chosen resources as record numbers (students for kind 6).
  void DefinirRessources(const TTableauIndices& ressources) {
    parPositions_ = false;
    TSourcesGrillesZV::DefinirRessources(ressources);
  }
  // The chosen lines of a resource list (kinds 0 to 5) as the positions
  // ListerRessourcesAImprimer gives: each grid is headed by its line's
  // resource and shows what the course filter links to it; with the
  // filter's FiltreRegrouperParCle the lines under one heading make one
  // grid, titled, on a class list, with the class.
  void DefinirPositions(const TTableauIndices& positions) {
    TSourcesGrillesZV::DefinirRessources(positions);
    parPositions_ = true;
  }
  bool ParPositions() const { return parPositions_; }
  Byte IndicateursTitre = 0;

  Integer Preparer(const TOptionsImprimableGrille& options) override;
  void Vider() override;
  std::unique_ptr<TCoursDansGrille> CreerCoursDansGrille(const TOptionsImprimableGrille& options) override;
  Integer GrilleCourante() override { return courante_ >= 0 ? courante_ + 1 : 0; }
  void GrilleSuivante() override;
  void AllerAGrille(Integer cle) override;
  void DomaineCourant(TypeDomaineHebdomadaire& domaine) override;
  std::unique_ptr<TMatriceDisponibilites> CreerMatriceDisponibilites(const TOptionsImprimableGrille& options,
                                                                     TCoordsUtilesGrille& coords) override;
  std::string MentionJour(Integer colonne, Integer jour, const TOptionsImprimableGrille& options) override;
  std::string LibelleJour(Integer colonne, bool long_, const TOptionsImprimableGrille& options) override;
  // Variant 0 with the longest dates, 2 the shortest; `force` writes the
  // dates and weeks of a domain that is not one run of weeks.
  std::string TitreGrille(const TOptionsImprimableGrille& options, Integer variante, bool force) override;
  void NoterPageGrille(Integer page) override;

  const std::vector<TEntreeGrille>& Entrees() const { return entrees_; }
  const TEntreeGrille* EntreeCourante() const;
  // The resource of the first entry printed on that page, else on the
  // pages before; 0 for none.
  Cardinal RessourceDeLaPage(Integer page) const;
  // The entries (keys) printed on a page, by resource.
  std::vector<Integer> GrillesDeLaPage(Integer page) const;
  // The designation of a resource in a title.
  static std::string DesignationTitre(Cardinal ressource, Byte contenu, Byte complement);

  // The runs of weeks of a grid's period where its timetable does not
  // change (grids of unchanged timetable).
  static std::vector<TypeDomaineHebdomadaire> DecouperPeriodes(const TOptionsImprimableEmploi& options,
                                                              const std::vector<Cardinal>& ressources,
                                                              const TypeDomaineHebdomadaire& periode);
  // The list of runs split by a week set.
  static void DecouperListePeriodes(std::vector<TypeDomaineHebdomadaire>& liste, const TypeDomaineHebdomadaire& x);

 protected:
  // Adds the resources whose availability a grid of that resource shows: a
  // group stands for its members (a group among them for its own), a TD or
  // option part for the class that carries it, any other for itself; each
  // once.
  static void AjouterRessourcesDisponibilite(Cardinal ressource, std::vector<Cardinal>& ressources,
                                             std::set<Cardinal>& vues);
  // A new availability matrix of the product's cells.
  virtual std::unique_ptr<TMatriceDisponibilitesZV> NouvelleMatrice() const;
  // For every cell of the current grid whose column has weeks: its column
  // and row indexes, its place of the week and the weeks of its column.
  void ParcourirPlaces(const TOptionsImprimableGrille& options, TCoordsUtilesGrille& coords,
                       const std::function<void(Integer, Integer, Integer, const TypeDomaineHebdomadaire&)>& routine)
      const;

 private:
  void AjouterEntrees(const TOptionsImprimableEmploi& o, Cardinal ressource, const std::vector<Cardinal>& ressources);
  bool GrilleAvecCours(const TOptionsImprimableEmploi& o, Cardinal ressource, const std::vector<Cardinal>& ressources,
                       const TypeDomaineHebdomadaire& semaine, Byte mois);

  Byte genre_;
  bool parPositions_ = false;
  std::vector<TEntreeGrille> entrees_;
  Integer courante_ = -1;
};

// The unbroken runs of weeks of a set, in order.
std::vector<TypeDomaineHebdomadaire> IntervallesDeDomaine(const TypeDomaineHebdomadaire& d);
// The print period of grid options.
TypeDomaineHebdomadaire PeriodeImpression(const TOptionsImprimableGrilleZV& options);
