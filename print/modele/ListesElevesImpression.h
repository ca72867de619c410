// What the prints of the students of classes and of groups share: the
// students of a set of resources, the print lines of their lists and the
// rule that places a list on the pages.
//
// The lines are built beforehand, one per printed row (blank filler rows
// included), for pages of R rows:
//   TTableLignes<TLigneListeEleves> lignes;
//   TPaginationLignes pages(lignes, R);
//   pages.PlacerBloc(eleves.size() + 3);       // a list that fits a page starts on one
//   AjouterListeEleves(lignes, R, eleves, &titre);
//   pages.FinirPage();
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"
#include "print/modele/TableLignes.h"

// The students of the resources, each once, ordered by the sort text of the
// students list's name column (then by record number). A group gives the
// students of its members (classes and parts).
std::vector<Cardinal> ElevesDesRessources(const std::vector<Cardinal>& ressources);

enum GenreLigneListeEleves : Byte {
  LigneListeElevesVide = 0,
  LigneListeElevesTitre = 1,
  LigneListeElevesEntetes = 2,
  LigneListeElevesEleve = 3,
};

struct TLigneListeEleves {
  Byte Genre = LigneListeElevesVide;
  Byte GenreRessource = 0;  // a title's resource kind
  // 100 characters at most each.
  std::string Nom, Date, Groupes, Classes, TD, Options, Email;
};

// The place of the lines on pages of R rows (0: one endless page).
class TPaginationLignes {
 public:
  TPaginationLignes(TTableLignes<TLigneListeEleves>& lignes, Cardinal lignesParPage)
      : lignes_(lignes), r_(lignesParPage) {}
  // Lines already on the current page, and the rows left on it.
  Cardinal SurLaPage() const { return r_ ? lignes_.Nombre() % r_ : lignes_.Nombre(); }
  Cardinal Restantes() const { return r_ ? r_ - SurLaPage() : 0; }
  // The next line starts a page.
  bool DebutDePage() const { return SurLaPage() == 0; }
  // Blank lines to the end of the current page (none on a fresh page).
  void FinirPage();
  void AjouterBlanc() { lignes_.Ajouter(); }
  // Before a block of n lines: a block that fits a page but not the rest of
  // the current one starts on the next page; a longer block starts where
  // it is.
  void PlacerBloc(Cardinal n);

 private:
  TTableLignes<TLigneListeEleves>& lignes_;
  Cardinal r_;
};

// The title of a list: its resource's kind and name.
struct TTitreListeEleves {
  Byte Genre = 0;
  std::string Nom;
};

// One list: with a title, the title line ("name  (n)", " - " and the text
// of "SupImpressionSuite" on a continuation) and a blank line; then the
// headings line; then a line per student, the headings coming again (as a
// continuation) at the top of each new page of a titled list. Nothing for
// no student.
void AjouterListeEleves(TTableLignes<TLigneListeEleves>& lignes, Cardinal lignesParPage,
                        const std::vector<Cardinal>& eleves, const TTitreListeEleves* titre);

// The row of the current student.
TLigneListeEleves LigneListeEleveCourant();

// The lists of the resources: one per resource (each placed by the page
// rule, then followed by a page end with `unePage` or a blank line, except
// after the last) or, without `titres`, one list of all their students.
void ConstruireListesEleves(TTableLignes<TLigneListeEleves>& lignes, Cardinal lignesParPage,
                            const std::vector<Cardinal>& ressources, bool titres, bool unePage);
