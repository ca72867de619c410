// What a printed day-planning grid holds: its columns are its lines, one
// per resource shown (with the resources whose courses that line also
// shows), numbered from 1; its positions are the slots of one day, or,
// when the days are chained along the lines, day x slots per day + slot.
#pragma once

#include <memory>
#include <vector>

#include "print/modele/ContenuEmploi.h"
#include "print/modele/OptionsPlanning.h"

// The resources of one line: the line's own resource first.
using TLignePlanning = std::vector<Cardinal>;
using TLignesPlanning = std::vector<TLignePlanning>;

// What the cutting of the lines into grids knows of a line's own resource:
// whether it is a class, and for a TD or option part its class (0 for any
// other resource).
struct TLigneDecoupe {
  Cardinal Ressource = 0;
  bool Classe = false;
  Cardinal ClasseDeLaPartie = 0;
};

// The number of lines of each grid, in order: at most `parGrille` lines a
// grid (at least one, whatever the stored count); with `sautAnticipe` a
// grid holds either a class followed by its parts (a class's block may go
// on over the next grids) or a single other line.
std::vector<Integer> DecouperLignesEnGrilles(const std::vector<TLigneDecoupe>& lignes, Integer parGrille,
                                             bool sautAnticipe);

class TCoordsUtilesPlanning : public TCoordsUtilesGrilleZV {
 public:
  explicit TCoordsUtilesPlanning(const TypeDomaineHebdomadaire& domaine) : TCoordsUtilesGrilleZV(domaine) {}
  Cardinal NombreLignesGrille = 0;
  // The line numbers 1 to the smaller of NbLignesParGrille and the grid's
  // lines; none for a grid kind above one grid per day.
  void ColonnesUtiles(const TOptionsImprimableGrille& options, std::vector<Integer>& colonnes) override;
};

class TCoursDansGrillePlanning : public TCoursDansGrilleZV {
 public:
  // The grid's lines over its weeks; chained days put the day into the
  // positions.
  TCoursDansGrillePlanning(const TLignesPlanning& lignes, bool joursEnchaines, const TypeDomaineHebdomadaire& domaine);
  void Initialiser(const TOptionsImprimableGrille& options, bool arretPremier) override;
  // The own resource of the current course's line.
  Cardinal RessourceCours() override;
  // The rendering of the kind of that resource: classes and parts index 1,
  // rooms 2, any other 0 (the options' own when the planning does not keep
  // that index).
  const TRenduCoursZV& RenduCours(const TOptionsImprimableGrilleZV& options) override;
  const TLignesPlanning& Lignes() const { return lignes_; }

 private:
  bool AjouterCoursDeLigne(const TOptionsImprimablePlanning& options, Integer ligne);

  TLignesPlanning lignes_;
};
