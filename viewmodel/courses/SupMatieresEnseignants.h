// The rows of the subjects tick list with headings: the caller's subject
// rows (viewmodel/lists/EditionListes.h), each with its sort text for the
// criterion (code, name or a family of subjects), under one heading row per
// distinct heading text ("..." for the subjects without a code under the
// code criterion). Headings are always shown, subjects only under an open
// heading; the extracted-only filter keeps the subjects the caller marks.
// The criterion is kept for the run. Qt-free.
//
//   TRubriquesMatieres r(lignes);
//   r.ChangerCritere(CritereMatieresEnseignant);
//   ... r.LigneAffichee(rang) ... r.Cliquer(rang) ...
//
// Here although Qt-free: it toggles a row through the lists' editing
// (BasculerLigneMatiereEnseignant, viewmodel/lists/EditionListes.cpp).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "viewmodel/lists/EditionListes.h"
#include "platform/Types.h"

// 0 the code (at start), -1 the name, or a family of subjects (its record).
extern Integer CritereMatieresEnseignant;

struct TLigneRubriqueMatiere {
  Cardinal Matiere = 0;         // 0: a heading
  std::size_t Source = 0;       // the caller's row of a subject
  bool Montre = false;          // headings always
  bool Filtre = true;           // passes the extracted-only filter
  std::string TexteTri;         // the sort text (cut at 255)
  std::string Rubrique;         // the heading text of a subject row
};

class TRubriquesMatieres {
 public:
  // Over the caller's rows (kept by reference; a row's Montre is read as
  // its extracted mark).
  explicit TRubriquesMatieres(std::vector<TLigneMatiereEnseignants>& lignes);
  // Every subject hidden (headings closed), the headings rebuilt.
  void ChangerCritere(Integer critere);
  // Deletes the headings and builds them again for the subjects that pass.
  void ReconstruireRubriques(Integer critere);
  // Every subject passes when `extraitsSeulement` is off, else only the
  // extracted ones; the headings rebuilt.
  void FiltrerExtraits(bool extraitsSeulement);
  Cardinal NombreLignes() const;
  const TLigneRubriqueMatiere* LigneAffichee(Cardinal rang) const;
  // A click: a heading opens or closes its subjects; a subject row toggles
  // (BasculerLigneMatiereEnseignant). False on nothing.
  bool Cliquer(Cardinal rang);
  // The caller's row of a shown subject (nullptr for a heading).
  TLigneMatiereEnseignants* Source(const TLigneRubriqueMatiere& l) const;
  // The sort menu: (0, code), (-1, name), then "- " and 15 characters of
  // each family of subjects, its record as tag.
  static std::vector<std::pair<Integer, std::string>> MenuTri();
  // The sort band's text of a criterion.
  static std::string TexteCritere(Integer critere);

 private:
  void AjouterRubrique(TLigneRubriqueMatiere& ligne, Integer critere);
  std::vector<TLigneMatiereEnseignants>& source_;
  std::vector<TLigneRubriqueMatiere> lignes_;
  bool extraits_ = false;
};
