// What a printed timetable grid holds: its candidate columns and hour and
// day labels (TCoordsUtilesGrilleZV, TCoordsUtilesEmploi), and its courses
// with their colours and texts (TCoursDansGrilleZV, TCoursDansGrilleEmploi),
// read from the base.
//
// Column keys and positions by the grid kind (GrilleAImprimer): for 0 to 2
// a column is a working day's rank and a position a slot of the day; for 3
// (one line per week) a column is a week number and a position carries the
// day (day x slots per day + slot); for 4 (month table) a column is a day
// of the month and a position a slot.
#pragma once

#include <memory>
#include <vector>

#include "framework/Semaines.h"
#include "print/modele/OptionsEmploi.h"
#include "print/options/ContenuGrille.h"

// Hour and day labels from the base; positions carry the day when the
// grid's week domain is not empty.
class TCoordsUtilesGrilleZV : public TCoordsUtilesGrille {
 public:
  explicit TCoordsUtilesGrilleZV(const TypeDomaineHebdomadaire& domaine);
  // The base's label of that kind (0 start, 1 end) for the position's slot;
  // unforced, only a label marked for printing, and an end label equal to
  // the next slot's start label is not repeated.
  std::string LibelleHoraire(Integer genre, Cardinal position, bool force) override;
  // The name of the working day of that rank.
  std::string LibelleJourGrille(Integer jour, bool long_) override;
  const TypeDomaineHebdomadaire& Domaine() const { return domaine_; }

 private:
  TypeDomaineHebdomadaire domaine_;
};

class TCoordsUtilesEmploi : public TCoordsUtilesGrilleZV {
 public:
  TCoordsUtilesEmploi(const TypeDomaineHebdomadaire& domaine, Cardinal mois)
      : TCoordsUtilesGrilleZV(domaine), mois_(mois) {}
  // By the grid kind: the useful days, the weeks of the domain, or the
  // working days of the month.
  void ColonnesUtiles(const TOptionsImprimableGrille& options, std::vector<Integer>& colonnes) override;

 private:
  Cardinal mois_;
};

// The product's course iterator: colours and texts of the current course.
class TCoursDansGrilleZV : public TCoursDansGrille {
 public:
  TCoursDansGrilleZV(std::unique_ptr<TCoordsUtilesGrille> coords, const TypeDomaineHebdomadaire& domaine,
                     bool eleve = false);
  void CouleursCours(const TOptionsImprimableGrille& options, Integer& fond, Integer& texte) override;
  void TexteCours(const TOptionsImprimableGrille& options, TypeInfosCours& infos) override;
  // The resource whose grid holds the current course.
  virtual Cardinal RessourceCours() = 0;
  // The course rendering of the current course's texts: the options' own.
  virtual const TRenduCoursZV& RenduCours(const TOptionsImprimableGrilleZV& options) { return options.RenduCoursZV(); }
  // The weeks the current course's texts and colours consider.
  virtual void DomaineCours(const TOptionsImprimableGrille& options, TypeDomaineHebdomadaire& domaine) {
    domaine = domaine_;
  }
  const TypeDomaineHebdomadaire& DomaineGrille() const { return domaine_; }
  bool EstEleve() const { return eleve_; }

 protected:
  // Cuts a course at `place` (in slots from the week's start), `duree` slots
  // long, to the printed hours of `rg`: its day, first slot in the day and
  // length, false when it lies outside the printed hours or on a day not
  // printed.
  static bool CouperAuxHeuresImprimees(const TRenduGrille& rg, Integer place, Integer parJour, Integer& jour,
                                       Integer& creneau, Integer& duree);

  TypeDomaineHebdomadaire domaine_;
  bool eleve_ = false;
  bool arretPremier_ = false;
};

class TCoursDansGrilleEmploi : public TCoursDansGrilleZV {
 public:
  // The grid's resource (or student), the resources whose courses it
  // shows, one line per week or not, the grid's weeks, or, with an empty
  // domain, the month (1 to 13) whose weeks the grid covers.
  TCoursDansGrilleEmploi(bool eleve, Cardinal ressource, const std::vector<Cardinal>& ressources, bool ligneParSemaine,
                         const TypeDomaineHebdomadaire& domaine, Byte mois);
  void Initialiser(const TOptionsImprimableGrille& options, bool arretPremier) override;
  Cardinal RessourceCours() override { return ressource_; }
  void DomaineCours(const TOptionsImprimableGrille& options, TypeDomaineHebdomadaire& domaine) override;

 private:
  bool AjouterCoursDeRessource(const TOptionsImprimableEmploi& options, const TypeDomaineHebdomadaire& semaines,
                               Integer semaine);

  Cardinal ressource_;
  std::vector<Cardinal> ressources_;
  Byte mois_;
};

// The weeks (counted from the base's first date) that meet month m (1 to
// 13) of the base's year; empty outside.
TypeDomaineHebdomadaire SemainesDuMois(Integer m);
