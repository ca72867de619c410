// The display lines of the course blocks: per resource kind of a grid
// (0 teachers, 1 groups, 2 classes, 5 rooms; parts have none), which
// information lines a block shows and in which order. One table for the
// program (`TableLignesAffichage`), walked in the order of its key 2
// (kind, order) by the drawn blocks, with one current line. The per-user
// settings section that stores it and the options frame that edits it are
// the planning screen's; this is the model and its defaults. Qt-free.
//
//   LignesAffichageParDefaut();
//   if (AllerPremiereLigneAffichage(2)) do { ... LigneAffichageCourante() ... } while (LigneAffichageSuivante());
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

// Line types.
enum TypeLigneAffichageGenre : Byte {
  LA_Matiere = 0,
  LA_Professeurs = 1,
  LA_Classes = 2,  // groups, classes and parts
  LA_Salles = 3,
  LA_Ponderation = 4,
  LA_Memo = 5,
  LA_Typologie = 6,
  LA_Site = 7,
};

// One line, stored as 8 bytes: kind, line type, shown, a reserved byte,
// then the order (signed 32-bit, from 1) little-endian.
struct TypeLigneAffichage {
  Byte Genre = 0;
  Byte TypeLigne = 0;
  bool Affichee = false;
  Integer Ordre = 0;
  bool operator==(const TypeLigneAffichage&) const = default;
};
constexpr Integer TailleLigneAffichage = 8;
void EncoderLigneAffichage(const TypeLigneAffichage& ligne, Byte* octets);
TypeLigneAffichage DecoderLigneAffichage(const Byte* octets);

// The table: unique on (kind, line type) (key 1), walked by (kind, order)
// (key 2), with a current line.
class TTableLignesAffichage {
 public:
  // False (nothing changed) when (kind, line type) is there already.
  bool Inserer(const TypeLigneAffichage& ligne);
  void Vider();
  Integer Nombre() const { return Integer(lignes_.size()); }
  // The lines in key-2 order.
  const std::vector<TypeLigneAffichage>& Lignes() const { return lignes_; }

  // Positions on (kind, order) or the next line in key-2 order; answers
  // whether that exact line was found.
  bool Chercher(Byte genre, Integer ordre);
  bool Positionnee() const { return courant_ >= 0 && courant_ < Nombre(); }
  const TypeLigneAffichage* Courante() const { return Positionnee() ? &lignes_[std::size_t(courant_)] : nullptr; }
  // One line forward (or back) in key-2 order; false past either end.
  bool Suivante();
  bool Precedente();
  // The line of (kind, line type), or nil.
  const TypeLigneAffichage* Ligne(Byte genre, Byte typeLigne) const;
  // Rewrites the shown flag and the order of the line of (kind, line type),
  // which keeps its place in key-2 order and becomes current; false when
  // there is no such line.
  bool Modifier(const TypeLigneAffichage& ligne);

 private:
  std::vector<TypeLigneAffichage> lignes_;
  Integer courant_ = -1;
};

// The program's table (nil until created).
TTableLignesAffichage* TableLignesAffichage();
// Frees any table there was and makes an empty one.
void CreerTableLignesAffichage();
void LibererTableLignesAffichage();
// Recreates the table with every kind's default lines, all shown:
// teachers 0, 2, 3, 7, 4, 5, 6; groups and classes 2, 0, 1, 3, 7, 4, 5, 6;
// rooms 0, 1, 2, 7, 4, 5, 6.
void LignesAffichageParDefaut();
// The table (made with its defaults when there is none yet).
TTableLignesAffichage& LignesAffichage();

// Positions on (kind, order); whether that exact line was found.
bool ChercherLigneAffichage(Byte genre, Integer ordre);
// Positions on the kind's first line (or the next line of the table), past
// a hidden site line; whether the table is positioned.
bool AllerPremiereLigneAffichage(Byte genre);
// The current line is a site line while the establishment uses no sites.
bool LigneSiteMasquee();
// Moves one line forward (or back) when the current line is a hidden site line.
void SauterLigneSiteMasquee(bool enAvant);
// The current line, nil when the table is not positioned.
const TypeLigneAffichage* LigneAffichageCourante();
// The next line in key-2 order, past a hidden site line; false at the end.
bool LigneAffichageSuivante();

// The name of a kind in the display options ("SupConstEnseignants1"...); the
// text is left as it was for other kinds.
void NomGenreAffichage(Byte genre, std::string& texte);
