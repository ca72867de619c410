// The row builder of a resource's course list: before a run it builds every
// row the list report will print (data, blank and heading rows), already
// paginated, into its row table; during the run the report reads them back
// by number. One subclass per report kind gives the row layout and the
// building; this base keeps the page arithmetic and, for the e-mail run,
// the pages of each resource.
//
// Pages are counted from 1; row n lies on page ceil(n / LignesParPage).
// With no row per page (a page too small for one row) nothing divides:
// every row is on page 0 and no page is ever completed; the printable
// refuses such a run before building.
//
//   b.Initialiser();
//   b.Construire(TGenreConstruction::Simple, ressources, etat.NombreLignesParPage);
//   for (Cardinal n = 1; n <= b.NombreLignes(); ++n) { b.AllerALigne(n); ... }
//   b.Liberer();
#pragma once

#include <vector>

#include "print/modele/OptionsCoursDeRessource.h"
#include "print/modele/TableLignes.h"
#include "print/options/ImpressionCommunZV.h"

class TConstructeurImpression {
 public:
  explicit TConstructeurImpression(TGenreImpCours genre) : Genre(genre) {}
  virtual ~TConstructeurImpression() = default;
  TConstructeurImpression(const TConstructeurImpression&) = delete;
  TConstructeurImpression& operator=(const TConstructeurImpression&) = delete;

  const TGenreImpCours Genre;
  // Data rows per page of the current run (given to Construire).
  Cardinal LignesParPage = 0;
  // The e-mail run only: for each resource (record number) that produced at
  // least one new page, its pages in increasing order, in building order.
  TTableCardinalObjet<std::vector<Cardinal>> PagesParRessource;

  // The rows built so far modulo LignesParPage: 0 when a page has just been
  // completed (always 0 with no row per page).
  virtual Cardinal LigneDansPage() const;
  virtual void AjouterLignesVides(Cardinal n) = 0;
  virtual void Construire(TGenreConstruction genre, const std::vector<Cardinal>& ressources,
                          Cardinal lignesParPage) = 0;
  // Row n (from 1) becomes current; false outside the rows.
  virtual bool AllerALigne(Cardinal n) = 0;
  // An empty row table (any previous one freed); PagesParRessource emptied.
  virtual void Initialiser() = 0;
  virtual void Liberer() = 0;
  virtual Cardinal NombreLignes() const = 0;

  // Blank rows up to the end of the current page (none right after a
  // completed page).
  void CompleterPage();
  // The page of row n: 0 for row 0 (or with no row per page).
  Cardinal NumeroPage(Cardinal ligne) const;
  // Keeps the next n rows on one page: answers true when they now begin a
  // page (the begun page completed when they did not fit its rest). A block
  // longer than a page, or one that fits a begun page, changes nothing
  // (false).
  bool GarderEnsemble(Cardinal n);

 protected:
  // The e-mail run: gives the resource the pages after `pageAvant` up to
  // the page of the last row, when it produced a new one.
  void NoterPagesRessource(Cardinal ressource, Cardinal pageAvant);
};

// A builder over a table of rows of type Ligne, each numbered from 1 in its
// field NumeroLigne; LigneVide() gives the blank row of the kind (before
// its number is set).
template <class Ligne>
class TConstructeurLignes : public TConstructeurImpression {
 public:
  using TConstructeurImpression::TConstructeurImpression;

  void AjouterLignesVides(Cardinal n) override {
    for (Cardinal i = 0; i < n; ++i) Ajouter(LigneVide());
  }
  bool AllerALigne(Cardinal n) override { return lignes_.Aller(n); }
  void Initialiser() override {
    lignes_.Vider();
    PagesParRessource.Vider();
  }
  void Liberer() override { lignes_.Vider(); }
  Cardinal NombreLignes() const override { return lignes_.Nombre(); }
  // The current row, copied out (a blank row when none).
  Ligne LigneCourante() const { return lignes_.Courante(); }
  const Ligne& operator[](Cardinal n) const { return lignes_[n]; }

 protected:
  virtual Ligne LigneVide() const = 0;
  // Adds the row with the next number.
  Ligne& Ajouter(const Ligne& ligne) {
    Ligne& l = lignes_.Ajouter();
    l = ligne;
    l.NumeroLigne = lignes_.Nombre();
    return l;
  }
  // The last row added (a blank row when none).
  const Ligne& Derniere() const { return lignes_.Nombre() ? lignes_[lignes_.Nombre()] : vide_; }

 private:
  TTableLignes<Ligne> lignes_;
  Ligne vide_{};
};
