// The data half of the dialog that assigns the selected students to
// classes, TD parts and option parts: every class with its parts (hidden
// until the class is opened), the headings of the sub-families of a family
// of classes, a mark per row (full: every selected student is in it;
// partial: some are), the clicks that change marks and what is shown, the
// sorts, the extracted-only filter, and the validation that removes the
// students from the unticked rows and adds them to the ticked ones. Nothing
// is applied in consultation. Qt-free.
//
//   TAffectationParties a;
//   a.Remplir(eleves);
//   a.Trier(CritereAffectationParties);
//   a.OuvrirClassesUtilisees();
//   ... a.Cliquer(rang, 1) ...
//   const Integer refuses = a.Appliquer();
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Types.h"

struct TLigneAffectationParties {
  Cardinal Nombre = 0;        // selected students in the class or part
  Cardinal Classe = 0;        // the class (on its parts' rows too); 0 on a heading
  Cardinal Partie = 0;        // the part; 0 on a class row or a heading
  Cardinal PositionClasse = 0;
  Cardinal PositionPartition = 0;  // 0 for a class and an option part
  Cardinal PositionPartie = 0;
  Integer SousFamille = -1;   // on a heading, its sub-family (0: without); -1 otherwise
  bool Complet = false;       // full mark
  bool Partiel = false;       // partial mark
  bool Option = false;
  bool Change = false;
  bool Montre = false;
  bool Filtre = true;         // passes the extracted-only filter
  Integer Effectif = 0;
  std::string TexteTri;
  bool Rubrique() const { return SousFamille >= 0; }
  bool LigneClasse() const { return !Rubrique() && Partie == 0; }
};

// The sort criteria: 0 assignment (classes in use first), -1 name, -2
// headcount, or a family of classes (its record number). The last one
// chosen is kept for the run of the program.
constexpr Integer CritereAffectation = 0, CritereNom = -1, CritereEffectif = -2;
extern Integer CritereAffectationParties;

class TAffectationParties {
 public:
  // Every class of the base with its parts, the marks of the students
  // (record numbers), the headings of the families of classes.
  void Remplir(const std::vector<Cardinal>& eleves);
  void Trier(Integer critere);
  // The classes whose rows hold a mark open (their parts shown).
  void OuvrirClassesUtilisees();
  // Extracted only: the classes `extraite` refuses and their parts are
  // filtered out; then sorted again by the kept criterion.
  void FiltrerExtraits(bool extraitsSeulement, const std::function<bool(Cardinal classe)>& extraite);
  // The rows shown (shown and passing the filter), from 1 in display order.
  Cardinal NombreLignes() const;
  const TLigneAffectationParties* LigneAffichee(Cardinal rang) const;
  // A click on a shown row: column 1 the tick, column 2 the name (a class
  // opens or closes), a heading opens or closes its classes. False when
  // nothing changed (consultation among them).
  bool Cliquer(Cardinal rang, Integer colonne);
  // The class has more than one part.
  bool PlusieursParties(Cardinal classe) const;
  // The validation: removals first, then additions; answers how many
  // students could not join a class or TD part.
  Integer Appliquer();
  // The items of the sort menu: (criterion, text); -10 a separator.
  std::vector<std::pair<Integer, std::string>> MenuTri() const;
  // The text of the sort band for a criterion.
  static std::string TexteCritere(Integer critere);
  const std::vector<TLigneAffectationParties>& Lignes() const { return lignes_; }
  const std::vector<Cardinal>& Eleves() const { return eleves_; }

 private:
  TLigneAffectationParties& Ajouter(Cardinal classe, Cardinal partie, Integer sousFamille);
  void Ordonner() const;
  std::vector<TLigneAffectationParties> lignes_;  // structure order once filled
  std::vector<Cardinal> eleves_;
  mutable std::vector<std::size_t> affichees_;
  mutable bool ordonne_ = false;
};
