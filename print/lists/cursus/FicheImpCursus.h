// The print screens of the curricula and of the modules (print keys
// "ImpCursus" and "ImpModule", displays MODULESCURSUS.CURSUS and
// MODULESCURSUS.MODULES): for each curriculum (module) of the panel's
// choice, a title with its total duration, then its subject contributions
// as an indented table. A curriculum lists its modules, each module's
// subjects and each subject's course types, then the subjects it brings
// outside any module; a module lists its subjects and their course types.
// An option adds under each item the diplomas that follow the curriculum
// (the curricula that hold the module), wrapped at the table's width;
// another starts each item on a new page. The lines are built beforehand,
// page breaks included: an item needing three lines that do not fit starts
// on the next page, a row falling on a page's first line comes under a
// continuation title (and the column headings). Each item's contributions
// are read afresh from the contributions tables, so its durations never
// depend on the items printed before it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "print/lists/FicheImpressionListe.h"
#include "print/modele/TableLignes.h"

// A printed line. Kinds: 0 title, 1 column headings, 2 heading of a module
// (or of the contributions outside any module), 3 subject row, 4 course
// type row, 5 concerned line, 6 blank. The module print uses 0 title, 1
// headings, 3 subject row, 4 course type row, 5 concerned line, 6 blank.
enum GenreLigneCursus : Byte {
  LigneCursusTitre = 0,
  LigneCursusEntetes = 1,
  LigneCursusModule = 2,
  LigneCursusMatiere = 3,
  LigneCursusType = 4,
  LigneCursusConcernes = 5,
  LigneCursusVide = 6,
};
struct TLigneCursus {
  Byte Genre = LigneCursusVide;
  std::string Titre;                    // 69
  std::array<std::string, 4> Colonnes;  // module (53), subject (49), type (13), duration (10)
  std::string Concerne;                 // 255
};

// The lines and their pages: a test that n lines fit the rest of the page
// (when they do not, blank lines fill it and the test answers true, as it
// does when the next line starts a page), the end of a page.
class TPagesCursus {
 public:
  TPagesCursus(TTableLignes<TLigneCursus>& lignes, Cardinal lignesParPage) : lignes_(lignes), r_(lignesParPage) {}
  bool Tenir(Cardinal n);
  void FinirPage();
  bool DebutDePage() const { return lignes_.DebutDePage(r_); }
  TLigneCursus& Ajouter(Byte genre);

 private:
  TTableLignes<TLigneCursus>& lignes_;
  Cardinal r_;
};

// One row of an item's contribution tree: level 1 a module (curriculum
// print), 2 its subject, 3 the subject's course type; in the outside-module
// part and the module print, 1 a subject and 2 its course type. Durations
// in hundredths of an hour.
struct TLigneApports {
  Integer Niveau = 1;
  std::string Module, Matiere, Type;
  Integer Centiemes = 0;
};
// The module part of a curriculum, the outside-module part, the rows of a
// module: ordered by module label, subject name, type name; each module
// and subject row carrying the sum of its types.
std::vector<TLigneApports> ApportsModulesDuCursus(Cardinal cursus);
std::vector<TLigneApports> ApportsHorsModuleDuCursus(Cardinal cursus);
std::vector<TLigneApports> ApportsDuModule(Cardinal module);
// "12h30" from hundredths of an hour.
std::string TexteDureeCentiemes(Integer centiemes);
// "code - name - sub-family" with the empty parts and their " - " left out.
std::string TitreElementCursus(const std::vector<std::string>& parties);
// A text cut into lines of at most `largeurMm` millimetres with the named
// font (the standard fonts' widths), at blanks where it can.
std::vector<std::string> CouperTexte(const std::string& texte, Extended largeurMm, const std::string& police,
                                     Integer taille);

class TFicheImpCursusBase : public TFicheImpressionListeLignes<TLigneCursus> {
  Q_CLASS(TFicheImpCursusBase, TFicheImpressionListe)
 public:
  // `modules`: the modules print, else the curricula print.
  TFicheImpCursusBase(TComponent* owner, bool modules);

  bool UnParPage = false;
  bool AvecConcernes = false;

 protected:
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  void LireOptions() override;
  void EcrireOptions() override;
  void ApresMontrer() override;
  void Regler() override;
  Cardinal Remplir() override;
  bool VerifierLignes() const override { return true; }
  void DefinirColonnes(TQRVCLBande& bande) override;

 private:
  // The items of the panel's choice, in the list's order.
  std::vector<Cardinal> Elements() const;
  void ConstruireCursus(TPagesCursus& pages, Cardinal cursus);
  void ConstruireModule(TPagesCursus& pages, Cardinal module);
  void Concernes(TPagesCursus& pages, const std::vector<std::string>& textes, const std::string& titreSuite);
  // The table's width for the concerned lines (millimetres).
  Extended LargeurTexte() const;
  bool modules_;
  class TQSSkinCheckBox *caseParPage_ = nullptr, *caseConcernes_ = nullptr;
};

class TFicheImpCursus : public TFicheImpCursusBase {
  Q_CLASS(TFicheImpCursus, TFicheImpCursusBase)
 public:
  explicit TFicheImpCursus(TComponent* owner = nullptr) : TFicheImpCursusBase(owner, false) {}

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpCursusTitreFenetre"; }
  std::string CleTitrePage() const override { return "SupConstCursus1"; }
};

class TFicheImpModule : public TFicheImpCursusBase {
  Q_CLASS(TFicheImpModule, TFicheImpCursusBase)
 public:
  explicit TFicheImpModule(TComponent* owner = nullptr) : TFicheImpCursusBase(owner, true) {}

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpModuleTitreFenetre"; }
  std::string CleTitrePage() const override { return "SupConstModules"; }
};
