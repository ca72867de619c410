// The data behind one row of the zoomed grid: a resource (or a student)
// over one or more days, a row of places. For its resource and weeks the
// row knows which placed courses occupy each place, works out the course
// blocks drawn on it (runs of places of one day that share a course), and
// holds its wish and unavailability cells, one cell row per day shown. The
// grid's resource day (grid/Blocs.h) draws the blocks and the overlay that
// greys the row out; the row reaches the grid through the options and the
// hook of TGrilleJourneesRessources.
#pragma once

#include <functional>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"

class TDonneesJourneeRessource;

// What a row asks of its zoomed grid.
struct TGrilleJourneesRessources {
  // A class, a part or a group shows its own courses only (else those of
  // the resources tied to it by kind too).
  bool CoursPropresClasses = false;
  bool CoursPropresParties = false;
  bool CoursPropresGroupes = false;
  // The row's cells changed: the grid redraws them and places the blocks
  // and the overlay. Default: nothing.
  std::function<void(TDonneesJourneeRessource& ligne)> RedessinerLigne;
};

// The wish and unavailability cells of a row: one cell row per day shown,
// each cell an availability cell (data/resources/SupDisponibilites.h).
class TVoeuxIndispo {
 public:
  void Dimensionner(Integer jours, Integer largeur);
  void Vider();
  Integer NombreLignes() const { return Integer(lignes_.size()); }
  Integer Largeur() const { return largeur_; }
  Integer Decalage() const { return decalage_; }
  void ModifierDecalage(Integer decalage) { decalage_ = decalage; }
  // The cell of a day row and a place of the day; 0 outside.
  Cardinal Cellule(Integer ligne, Integer place) const;
  // Merges a full-week grid's slice of each day shown: a cell keeps its
  // value, takes the slice's when it had none, and the several-courses
  // value when both differ; the flags are united.
  void Fusionner(const std::vector<Cardinal>& semaine, Integer placesParJour);

 private:
  std::vector<std::vector<Cardinal>> lignes_;
  Integer largeur_ = 0;
  Integer decalage_ = 0;
};

// A block of the row: a run of places of one day that share their courses.
struct TBlocJournee {
  Integer PremierePlace = 0;  // within the row, from 0
  Integer Longueur = 0;
  std::vector<Cardinal> Cours;  // sorted
};

class TDonneesJourneeRessource {
 public:
  // Active, no resource; `voile`: the grid wants the overlay.
  TDonneesJourneeRessource(TGrilleJourneesRessources* grille, bool voile, Integer jours, Integer placesParJour,
                       Integer premierJour);

  Byte GenreLigne() const { return genreLigne_; }
  Cardinal Ressource() const { return ressource_; }
  Integer Jours() const { return jours_; }
  Integer PremierJour() const { return premierJour_; }
  Integer PremierePlace() const { return premierePlace_; }
  Integer PlacesParJour() const { return placesParJour_; }
  const TypeDomaineHebdomadaire& Semaines() const { return semaines_; }
  bool Actif() const { return actif_; }
  bool AvecVoile() const { return voile_; }
  Integer NombrePlacesJourneeRessource() const { return jours_ * placesParJour_; }
  // The sorted courses of a place of the row (from 0); empty outside.
  const std::vector<Cardinal>& CoursDeLaPlace(Integer place) const;
  const std::vector<TBlocJournee>& Blocs() const { return blocs_; }
  const TVoeuxIndispo& VoeuxIndispo() const { return voeux_; }
  Cardinal CelluleVoeuxIndispo(Integer ligne, Integer place) const { return voeux_.Cellule(ligne, place); }
  // How many times the row was rebuilt (for the grid's caches and tests).
  Integer NombreReconstructions() const { return reconstructions_; }

  // 6 for a student row, 0 for a resource row: a change clears the resource.
  void ModifierGenreLigne(Byte genre);
  void ModifierRessource(Cardinal ressource);
  void ModifierPremierJour(Integer jour);
  void ModifierJours(Integer jours);
  void ModifierPlacesParJour(Integer places);
  // Stored when it differs; the grid then asks for a rebuild.
  void ModifierSemaines(const TypeDomaineHebdomadaire& semaines);
  void ModifierActif(bool actif);

  void ReconstruireJourneeRessource();
  void AjouterCoursJourneeRessource(Cardinal cours);
  void RetirerCoursJourneeRessource(Cardinal cours);
  // The run of places around place `place` (of the row) that share a course
  // with it: its courses, its first place and its length.
  void EtendreCoursDuBloc(Integer place, std::vector<Cardinal>& cours, Integer& premiere, Integer& longueur) const;

 private:
  void Redimensionner();
  void RemplirDepuisRessourceCourante();
  void InsererCours(Cardinal cours, Integer place, Integer duree);
  bool CoursDansLaLigne(Cardinal cours) const;
  void ConstruireBlocs();
  bool MemeJour(Integer a, Integer b) const { return a / placesParJour_ == b / placesParJour_; }

  TGrilleJourneesRessources* grille_;
  Byte genreLigne_ = 0;
  Cardinal ressource_ = 0;
  Integer jours_ = 0;
  Integer premierJour_ = 0;
  TypeDomaineHebdomadaire semaines_;
  Integer premierePlace_ = 0;
  Integer placesParJour_ = 0;
  std::vector<std::vector<Cardinal>> listes_;
  bool actif_ = true;
  TVoeuxIndispo voeux_;
  bool voile_ = false;
  std::vector<TBlocJournee> blocs_;
  Integer reconstructions_ = 0;
};
