// The model behind one printed timetable grid, without drawing: the source
// of the grids a grid printable prints one after the other, the courses of
// the current grid with their overlap groups and side-by-side lanes, the
// useful columns and rows of the grid with the hour segments that label the
// rows, and the availability objects of the cells.
//
// A column key is chosen by the source (a day 0..6 for a week, a week number
// for one line per week, a day of the month for month tables). A position is
// an hour slot; when the grid has a slots-per-day count, the position also
// carries the day: day x slots-per-day + slot.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "print/options/OptionsGrille.h"

// One piece of styled text of a course cell.
enum : Byte {
  InfoNouvelleLigne = 0,       // a new line in the first column
  InfoNouvelleLigneTexte = 1,  // a new line in the text column
  InfoSuiteTiret = 2,          // on the same line after " - "
  InfoSuiteVirgule = 3,        // on the same line after ", "
  InfoAccolee = 4,             // right after the previous piece
};
struct TypeInfoCours {
  std::string Texte;
  Byte Style = 0;  // StyleGras, StyleItalique, StyleSouligne, StyleBarre
  Byte Genre = InfoNouvelleLigne;
};
using TypeInfosCours = std::vector<TypeInfoCours>;

// A set of cardinals, sorted, without duplicates.
class TEnsembleCardinaux {
 public:
  bool Ajouter(Cardinal v);  // false when already present
  bool Contient(Cardinal v) const;
  // Index of the value, -1 when absent.
  Integer Indice(Cardinal v) const;
  Integer Nombre() const { return Integer(valeurs_.size()); }
  Cardinal operator[](Integer i) const { return valeurs_[std::size_t(i)]; }
  void Vider() { valeurs_.clear(); }
  bool EstVide() const { return valeurs_.empty(); }
  const std::vector<Cardinal>& Valeurs() const { return valeurs_; }

 private:
  std::vector<Cardinal> valeurs_;
};

// Segment kinds (bits).
enum : Byte { SegmentPremier = 1, SegmentDernier = 2, SegmentSuivantAutre = 4 };

struct TypeSegmentHoraire {
  Integer Premiere = 0;  // first row index
  Cardinal Derniere = 0;  // last row index
  std::string LibelleDebut;
  std::string LibelleFin;
  Byte Genre = 0;
};

class TypeSegmentsHoraires {
 public:
  void Vider() { segments_.clear(); }
  Integer Ajouter(Integer premiere, Cardinal derniere, const std::string& debut, const std::string& fin, Byte genre);
  Integer Nombre() const { return Integer(segments_.size()); }
  const TypeSegmentHoraire& Segment(Integer i) const { return segments_.at(std::size_t(i)); }
  void DefinirLibelleDebut(Integer i, const std::string& s) { segments_.at(std::size_t(i)).LibelleDebut = s; }
  void DefinirLibelleFin(Integer i, const std::string& s) { segments_.at(std::size_t(i)).LibelleFin = s; }
  bool AvecDeuxLibelles(Integer i) const;
  void Copier(const TypeSegmentsHoraires& source) { segments_ = source.segments_; }

 private:
  std::vector<TypeSegmentHoraire> segments_;
};

// Hour labels (TCoordsUtilesGrille::LibelleHoraire).
enum : Integer { LibelleDebutCreneau = 0, LibelleFinCreneau = 1 };

// The useful coordinates of a grid; the product chooses the slots-per-day
// count, the candidate columns and the labels.
class TCoordsUtilesGrille {
 public:
  explicit TCoordsUtilesGrille(Cardinal creneauxParJour) : creneauxParJour_(creneauxParJour) {}
  virtual ~TCoordsUtilesGrille() = default;

  // The candidate columns, in order.
  virtual void ColonnesUtiles(const TOptionsImprimableGrille& options, std::vector<Integer>& colonnes) = 0;
  // The start (0) or end (1) label of a position; when not forced, only the
  // slots marked for printing give one.
  virtual std::string LibelleHoraire(Integer genre, Cardinal position, bool force) = 0;
  virtual std::string LibelleJourGrille(Integer jour, bool long_) = 0;
  // The label of an hour mark of the hour ruler; none here.
  virtual std::string LibelleComplementaire(Integer /*heure*/) { return ""; }

  void Vider();
  void NoterCours(Cardinal debut, Cardinal duree);
  void NoterColonne(Integer colonne);
  void Calculer(const TOptionsImprimableGrille& options);

  Integer NombreLignes() const { return lignes_.Nombre(); }
  Integer NombreColonnes() const { return colonnes_.Nombre(); }
  Integer IndiceLigne(Cardinal position) const { return lignes_.Indice(position); }
  Integer IndiceColonne(Integer colonne) const { return colonnes_.Indice(Cardinal(colonne)); }
  // Positions of the first and last useful rows (0 without rows).
  Cardinal PremiereLigne() const { return lignes_.EstVide() ? 0 : lignes_[0]; }
  Cardinal DerniereLigne() const { return lignes_.EstVide() ? 0 : lignes_[lignes_.Nombre() - 1]; }
  Cardinal PositionLigne(Integer ligne) const { return lignes_[ligne]; }
  Cardinal CreneauLigne(Integer ligne) const;
  // Day of that row; without days the default (0 when negative).
  Integer JourLigne(Integer defaut, Integer ligne) const;
  bool AvecJours() const { return creneauxParJour_ != 0; }
  Cardinal CreneauxParJour() const { return creneauxParJour_; }
  // False only when the position is a useful row after the first whose
  // forced start label equals the forced end label of the row before.
  bool HoraireFinDistinct(Cardinal position);
  bool SegmentSuivant(Integer& premiere, Cardinal& derniere, std::string& debut, std::string& fin, Byte& genre);
  void ListerSegments(TypeSegmentsHoraires& segments);

  // The useful columns, in the order the printable walks them.
  const std::vector<Integer>& Tranches() const { return tranches_; }
  const TEnsembleCardinaux& PositionsOccupees() const { return occupees_; }
  const TEnsembleCardinaux& Debuts() const { return debuts_; }
  const TEnsembleCardinaux& Fins() const { return fins_; }

 private:
  Cardinal creneauxParJour_;
  TEnsembleCardinaux colonnesAvecCours_, occupees_, debuts_, fins_, colonnes_, lignes_;
  std::vector<Integer> tranches_;
  Integer curseurSegment_ = 0;
};

// A course of the current grid. The product fills Cours to Lien; the
// layout computes the rest.
struct TCoursGrille {
  Cardinal Cours = 0;  // the course's record number, 0 for none
  Integer Colonne = 0;
  Cardinal Debut = 0;
  Cardinal Duree = 0;
  Integer Demi = 0;  // 0 the whole lane, 1 first half, 2 second half (alone only)
  Cardinal CleA = 0;
  Cardinal CleB = 0;
  Cardinal Lien = 0;  // linked courses of a column share a group and a lane
  Cardinal Groupe = 0;
  Byte Seul = 0;
  Cardinal NombreCouloirs = 0;
  Cardinal Couloir = 0;  // 1-based
  Byte AfficherDebut = 0;
  Byte AfficherFin = 0;
  Byte FinDistincte = 0;
};

// Where the current course goes: column and row indexes (-1 when not
// shown), its duration, and its lane's offset and width as fractions of
// the cell, across the time axis.
struct TPositionCours {
  Integer Colonne = -1;
  Integer Ligne = -1;
  Cardinal Duree = 0;
  Extended Decalage = 0;
  Extended Largeur = 1;
};

// The courses of one grid, walked in display order (column, start, course).
class TCoursDansGrille {
 public:
  explicit TCoursDansGrille(std::unique_ptr<TCoordsUtilesGrille> coords);
  virtual ~TCoursDansGrille() = default;

  // Fills the courses of the current grid (with `test`, may stop at the
  // first course found).
  virtual void Initialiser(const TOptionsImprimableGrille& options, bool test) = 0;
  virtual void CouleursCours(const TOptionsImprimableGrille& options, Integer& fond, Integer& texte) = 0;
  virtual void TexteCours(const TOptionsImprimableGrille& options, TypeInfosCours& infos) = 0;

  // Groups, lanes, useful coordinates and, with hours inside the courses,
  // the hour flags.
  void CalculerDisposition(const TOptionsImprimableGrille& options);
  void AllerAuDebut() { curseur_ = -1; }
  bool CoursSuivant();
  bool EstVide() const { return cours_.empty(); }
  Cardinal NumeroCours() const { return Courant() ? Courant()->Cours : 0; }
  Integer ColonneCours() const { return Courant() ? Courant()->Colonne : 0; }
  Cardinal DureeCours() const { return Courant() ? Courant()->Duree : 0; }
  const TCoursGrille* Courant() const;
  TPositionCours PositionCours() const;
  void HorairesCours(std::string& debut, std::string& fin, bool& finDistincte) const;

  TCoordsUtilesGrille& Coords() { return *coords_; }
  Integer Nombre() const { return Integer(cours_.size()); }

 protected:
  // Adds a course; false when one of that column, start and number is
  // already there.
  bool AjouterCours(const TCoursGrille& cours);

 private:
  std::vector<Integer> Ordre1() const;
  std::vector<Integer> Ordre2() const;
  void CalculerGroupes();
  void CalculerCouloirs();
  void CalculerHoraires();

  std::vector<TCoursGrille> cours_;
  std::vector<Integer> ordre1_;
  Integer curseur_ = -1;  // index in ordre1_
  std::unique_ptr<TCoordsUtilesGrille> coords_;
};

// The inner margin of a course cell in device pixels: the grid rendering's
// one, or 3 when its width is not positive.
Integer MargeInterieureCours(const TOptionsImprimableGrille& options);

// The availability object of a cell (the product derives it).
class TCelluleDisponibilites {
 public:
  virtual ~TCelluleDisponibilites() = default;
};

class TMatriceDisponibilites {
 public:
  virtual ~TMatriceDisponibilites() = default;
  // Creates every cell of a matrix of that size.
  void Dimensionner(Integer lignes, Integer colonnes);
  Integer NombreLignes() const { return lignes_; }
  Integer NombreColonnes() const { return colonnes_; }
  // The cell, created when missing; nullptr outside the matrix.
  TCelluleDisponibilites* Cellule(Integer ligne, Integer colonne);

 protected:
  virtual std::unique_ptr<TCelluleDisponibilites> CreerCellule() = 0;

 private:
  Integer lignes_ = 0, colonnes_ = 0;
  std::vector<std::unique_ptr<TCelluleDisponibilites>> cellules_;
};

// The grids a grid printable prints one after the other.
class TSourcesGrilles {
 public:
  virtual ~TSourcesGrilles() = default;
  // Builds the grid table, moves to the first grid; the number of grids.
  virtual Integer Preparer(const TOptionsImprimableGrille& options) = 0;
  virtual void Vider() = 0;
  virtual std::unique_ptr<TCoursDansGrille> CreerCoursDansGrille(const TOptionsImprimableGrille& options) = 0;
  virtual Integer GrilleCourante() = 0;
  virtual bool FinGrilles() = 0;
  virtual void GrilleSuivante() = 0;
  virtual void AllerAGrille(Integer cle) = 0;
  virtual bool ChangementRessource() = 0;
  virtual std::unique_ptr<TMatriceDisponibilites> CreerMatriceDisponibilites(
      const TOptionsImprimableGrille& options, TCoordsUtilesGrille& coords) = 0;
  virtual std::string MentionJour(Integer colonne, Integer jour, const TOptionsImprimableGrille& options) = 0;
  virtual std::string LibelleJour(Integer colonne, bool long_, const TOptionsImprimableGrille& options) = 0;
  virtual Byte StylePoliceGrille(Integer /*colonne*/, const TOptionsImprimableGrille& options) {
    return options.StylePoliceGrille;
  }
  virtual std::string TitreGrille(const TOptionsImprimableGrille& options, Integer longueur, bool drapeau) = 0;
  virtual void NoterPageGrille(Integer page) = 0;
};

// Whether the source's current grid holds no course.
bool GrilleCouranteSansCours(TSourcesGrilles& source, const TOptionsImprimableGrille& options);
