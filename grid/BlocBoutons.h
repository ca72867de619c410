// The strip of numbered course buttons of a block that holds several
// courses: a band along the block's left side (time running down) or its top
// (time across), cut into square cells, one per course; when the courses
// outnumber the cells, the first and last cells hold arrows that scroll the
// others. `Selection` holds the courses selected in this block, `Affiches`
// those whose texts are drawn (never empty once the course count is set).
// The arithmetic is geometrie_zoom's; this keeps the state and draws.
// Qt-free.
#pragma once

#include <vector>

#include "platform/Types.h"
#include "platform/qt/Canvas.h"
#include "viewmodel/grid/GeometrieZoom.h"

// A sorted list of course positions (from 1) in a block.
class TListeIndices {
 public:
  bool Contient(Integer i) const;
  // False when it was there.
  bool Inserer(Integer i);
  bool Retirer(Integer i);
  void Vider() { v_.clear(); }
  bool EstVide() const { return v_.empty(); }
  Integer Nombre() const { return Integer(v_.size()); }
  Integer operator[](Integer i) const { return v_[std::size_t(i - 1)]; }  // from 1
  bool operator==(const TListeIndices&) const = default;
  const std::vector<Integer>& Valeurs() const { return v_; }

 private:
  std::vector<Integer> v_;
};

class TBlocBoutons {
 public:
  // `tempsVertical`: the grid's time runs down its columns (orientation 2).
  TBlocBoutons() = default;

  Integer Premier() const { return disposition_.Premier; }
  bool AvecFleches() const { return disposition_.AvecFleches; }
  Integer NombreCases() const { return disposition_.NombreCases; }
  Integer NombreCours() const { return nombreCours_; }
  const TRect& Bande() const { return bande_; }
  Integer TaillePolice = 8;
  bool TempsVertical = true;
  TListeIndices Selection, Affiches;

  // A new count: index 1 goes into an empty Affiches, and the layout is made again.
  void SetNombreCours(Integer n);
  // Stores the strip and lays it out again when it differs.
  void SetBande(const TRect& bande);
  void CalculerDisposition();
  // The strip of a rectangle for a thickness.
  TRect CalculerBande(const TRect& r, Integer epaisseur) const { return geometrie_zoom::BandeDe(r, TempsVertical, epaisseur); }

  // Selection by a click on course `index`: alone, or toggled with Ctrl;
  // Affiches follows it, and takes index 1 (keeping what it held) when it
  // becomes empty.
  void SelectionnerCours(Integer index, bool ctrl);

  // Draws the strip in r deflated by 1; r comes back less the strip.
  // `etat(x)` is the placement state of course x (its number's colour).
  void Dessiner(TCanvas* canvas, TRect& r, Integer epaisseur, const std::function<Byte(Integer)>& etat);

  // What a press in the strip does.
  struct TClic {
    Integer Cours = 0;        // the course index pressed, 0 for none
    bool Defilement = false;  // an arrow scrolled the strip
  };
  TClic Cliquer(TPoint p);
  // The course index under a point, 0 for an arrow cell or outside the cells.
  Integer CoursSousPoint(TPoint p) const;
  bool DansBande(TPoint p) const;

 private:
  Integer nombreCours_ = 0;
  TRect bande_;
  geometrie_zoom::TDispositionBoutons disposition_;
};
