// The page layout of the special reports (absences, catch-up lessons, room
// bookings, timetable changes, other notices), on pages of R rows: the
// one-course-per-page layout's field blocks (a label and its lines, moved
// whole to the next page when they would not fit or would end on a page's
// last row) and the table layout's blocks of rows, each page's table closed
// on its last rows by the comment block when there is one.
//
//   TMiseEnPageEtat m(lignesParPage, commentaire, lignes);
//   if (!m.Possible()) ...                  // no row fits a page
//   m.AjouterBloc(rangees);                 // table layout, one course's week run
//   m.TerminerTableau();                    // after the last course
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "print/modele/TableLignes.h"

enum : Byte { LigneEtatVide = 0, LigneEtatTexte = 2, LigneEtatCommentaire = 3 };

constexpr std::size_t NombreCellulesEtat = 8;

struct TLigneEtat {
  Byte Genre = LigneEtatVide;
  std::string Libelle;  // one course per page: the field's label (50)
  std::string Texte;    // one course per page: a value line; comment row: a comment line (255)
  std::array<std::string, NombreCellulesEtat> Cellules;  // table layout (70 each)
  bool FinTableau = false;  // the columns' frames are drawn down to this row
};

class TMiseEnPageEtat {
 public:
  // `commentaire`: the comment's lines, empty when the comment option is
  // off; `titreCommentaire` heads its first line.
  TMiseEnPageEtat(Cardinal lignesParPage, std::vector<std::string> commentaire, std::string titreCommentaire,
                  TTableLignes<TLigneEtat>& lignes);

  // At least one row fits a page; nothing is laid out otherwise.
  bool Possible() const { return r_ >= 1; }

  void AjouterLignesVides(Cardinal n);
  // Blank rows up to the end of the page (nothing at a page's start).
  void CompleterPage();
  // A block of n rows fits: n is at least a page, or nothing is written
  // yet, or no page ends from the last row written to n rows later (a
  // block ending on a page's last row does not fit).
  bool BlocTientDansPage(Cardinal n) const;
  // The comment's lines and one blank row; 0 without a comment.
  Cardinal NombreLignesCommentaire() const;

  // One course per page: a field's lines, the first with the label, moved
  // whole to the next page when they do not fit, then one blank row unless
  // the page ends there.
  void AjouterChamp(const std::string& libelle, const std::vector<std::string>& lignes);
  // The table layout: a block of rows (one course's week run), the page's
  // table ended first when the block and the comment do not fit, and after
  // any row that leaves no room for the comment; one blank row after it
  // unless the page ends there (none with `ligneApres` false: the caller
  // adds it after several blocks).
  void AjouterBloc(const std::vector<std::array<std::string, NombreCellulesEtat>>& rangees, bool ligneApres = true);
  // One blank row unless the last row ends a page.
  void AjouterLigneSeparation();
  // Ends the page's table: empty rows until only the comment block fits
  // (none when that block is a page or longer, nor in an empty table), the
  // last row marked as the table's end, then the blank row and the comment
  // rows.
  void TerminerTableau();

 private:
  Cardinal r_;
  std::vector<std::string> commentaire_;
  std::string titreCommentaire_;
  TTableLignes<TLigneEtat>& lignes_;
};
