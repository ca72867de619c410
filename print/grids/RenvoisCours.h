// The footnotes of the courses of a print run. A course whose text does not
// fit its cell even at the smallest size shows "(n)" there, and its full
// text becomes footnote n of its grid: one footnote table per grid,
// numbered per grid, identical texts sharing one number. The footnotes are
// drawn on one line (under a grid), wrapped in a block of two columns
// (after a page or at the end), as rows of an HTML table (mailing) and as
// inline HTML (web publication).
//
// A footnote is walked as pieces: "(n) " (kind 0), the course's pieces
// (the first one in the text column, kind 1), then " ; " (kind 4).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "print/framework/ImpressionMecanisme.h"
#include "print/options/ContenuGrille.h"

class TRenvoisCoursImp;

// The content of one footnote: an owned copy of the course's pieces. Equal
// contents have the same pieces (text, case-sensitive, style and kind).
class TInfosCours {
 public:
  explicit TInfosCours(TypeInfosCours infos) : Infos(std::move(infos)) {}
  bool Egal(const TypeInfosCours& autres) const;
  TypeInfosCours Infos;
};

// The font styles of a piece's style bits (StyleGras, StyleItalique,
// StyleSouligne, StyleBarre).
TFontStyles StylesPolice(Byte style);
// A text escaped for HTML: "&", "<" and ">" as references (the double quote
// stays), every character outside US-ASCII as "&#n;".
std::string EchapperTexteHtml(const std::string& texte);

class TRenvoisCoursGrille {
 public:
  using TypeArrayNumerosRenvois = std::vector<Cardinal>;
  TRenvoisCoursGrille(TRenvoisCoursImp* proprietaire, std::string titre);

  // The number of an equal footnote of this grid, else a new number of the
  // run.
  Cardinal AjouterRenvoi(const TypeInfosCours& infos);
  TypeArrayNumerosRenvois NumerosRenvois() const;
  // First number + count - 1 (0 without footnotes).
  Cardinal DernierNumero() const;
  Cardinal PremierNumero() const { return premier_; }
  Integer Nombre() const { return Integer(renvois_.size()); }
  bool AvecRenvoi(Cardinal n) const { return renvois_.count(n) != 0; }
  // The stored pieces of footnote n, nullptr when missing.
  const TypeInfosCours* Renvoi(Cardinal n) const;
  const std::string& Titre() const { return titre_; }
  // The first footnote not yet printed when the footnotes of the grid are
  // split over pages.
  Cardinal ProchainRenvoi = 1;

  // One line: its width, and drawn from the rectangle's left, vertically
  // centred, without cutting.
  Integer LargeurRenvoi(Cardinal n, TCanvas* c, const TPoliceImpression& police);
  void ImprimerRenvoiSurLigne(Cardinal n, TCanvas* c, const TRect& r, const TPoliceImpression& police);
  // Wrapped in the block's columns 0 (number) and 1 (text) from `ligne`,
  // clipped to the block; `ligne` comes back as the last line used.
  void ImprimerRenvoi(Cardinal n, TBlocImpression& bloc, Integer& ligne, const TPoliceImpression& police);
  Integer NombreLignesRenvoi(Cardinal n, TBlocImpression& bloc, Integer ligne, const TPoliceImpression& police);
  // The grid's title in bold black, split at spaces to the block's width,
  // followed by "(suite)" when continued; `ligne` advances by one per line.
  void ImprimerTitre(TBlocImpression& bloc, Integer& ligne, bool suite);
  Integer NombreLignesTitre(TBlocImpression& bloc, bool suite);

  // Footnote n as a row of an HTML table, appended to `texte`.
  void LigneTableauHTML(Cardinal n, std::string& texte) const;
  // Footnote n as inline HTML.
  void TexteHTML(Cardinal n, std::string& texte) const;

 private:
  struct Morceau {
    std::string Texte;
    Byte Style;
    Byte Genre;
  };
  // The pieces of footnote n (the stored first piece set to kind 1); empty
  // when missing.
  std::vector<Morceau> Morceaux(Cardinal n);
  Integer Dessiner(Cardinal n, TBlocImpression& bloc, Integer ligne, const TPoliceImpression& police, bool mesurer);
  Integer Titre(TBlocImpression& bloc, Integer ligne, bool suite, bool mesurer);

  TRenvoisCoursImp* proprietaire_;
  std::map<Cardinal, std::unique_ptr<TInfosCours>> renvois_;
  std::string titre_;
  Cardinal premier_ = 0;
};

class TRenvoisCoursImp {
 public:
  void Vider();
  Cardinal NumeroSuivant() { return suivant_++; }
  void ReinitialiserNumerotation() { suivant_ = 1; }
  TRenvoisCoursGrille* RenvoisGrille(Cardinal cle) const;
  // A new table for that grid (a previous one is freed).
  TRenvoisCoursGrille* AjouterGrille(Cardinal cle, const std::string& titre);
  // The smallest grid key with footnotes, 0 when none.
  Cardinal PremiereGrille() const;
  // The grid's numbers are given back (the next number becomes its first
  // one) and its footnotes freed.
  void RetirerGrille(Cardinal cle);
  // "(" + as many "8" as the largest last number has digits + ") ";
  // "() " without footnotes.
  std::string LibelleNumeroMax() const;

 private:
  std::map<Cardinal, std::unique_ptr<TRenvoisCoursGrille>> grilles_;
  Cardinal suivant_ = 1;
};
