/*
 * Lays out report rows on pages of r_ rows, keeping fields and table blocks whole where they fit
 * and bringing the comment to the foot of a table's page. Positions come from the number of lines
 * already in the shared table, so rows must be added in printing order. AjouterBloc ends the table
 * when the comment would no longer fit below it.
 */
#include "print/modele/MiseEnPageEtats.h"

#include <utility>

TMiseEnPageEtat::TMiseEnPageEtat(Cardinal lignesParPage, std::vector<std::string> commentaire,
                                 std::string titreCommentaire, TTableLignes<TLigneEtat>& lignes)
    : r_(lignesParPage), commentaire_(std::move(commentaire)), titreCommentaire_(std::move(titreCommentaire)),
      lignes_(lignes) {}

void TMiseEnPageEtat::AjouterLignesVides(Cardinal n) {
  for (Cardinal i = 0; i < n; ++i) lignes_.Ajouter();
}

void TMiseEnPageEtat::CompleterPage() {
  if (r_ == 0) return;
  const Cardinal reste = lignes_.Nombre() % r_;
  if (reste != 0) AjouterLignesVides(r_ - reste);
}

// Looks for a page edge between the current line and n lines further, both included, so a block
// ending exactly on the edge does not fit: with 40 rows and 30 lines, 9 fit and 10 do not. A block
// of a page or more answers true, as moving it would not help.
bool TMiseEnPageEtat::BlocTientDansPage(Cardinal n) const {
  if (r_ == 0 || n >= r_ || lignes_.Nombre() == 0) return true;
  const Cardinal dernier = lignes_.Nombre();
  for (Cardinal k = dernier; k <= dernier + n; ++k)
    if (k % r_ == 0) return false;
  return true;
}

Cardinal TMiseEnPageEtat::NombreLignesCommentaire() const {
  // The extra row is the blank one that TerminerTableau puts before the comment.
  return commentaire_.empty() ? 0 : Cardinal(commentaire_.size()) + 1;
}

void TMiseEnPageEtat::AjouterChamp(const std::string& libelle, const std::vector<std::string>& textes) {
  if (!Possible()) return;
  // A field without text still gets one row, to carry its label.
  const std::vector<std::string> lignes = textes.empty() ? std::vector<std::string>{""} : textes;
  if (!BlocTientDansPage(Cardinal(lignes.size()))) CompleterPage();
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    TLigneEtat& l = lignes_.Ajouter();
    l.Genre = LigneEtatTexte;
    if (i == 0) l.Libelle = CelluleTexte(libelle, 50);
    l.Texte = lignes[i].substr(0, 255);
  }
  // One blank row, unless it would be the page's last row.
  if ((lignes_.Nombre() + 1) % r_ != 0) lignes_.Ajouter();
}

void TMiseEnPageEtat::AjouterBloc(const std::vector<std::array<std::string, NombreCellulesEtat>>& rangees,
                                  bool ligneApres) {
  if (!Possible() || rangees.empty()) return;
  const Cardinal commentaire = NombreLignesCommentaire();
  if (!BlocTientDansPage(Cardinal(rangees.size()) + commentaire)) TerminerTableau();
  for (const auto& rangee : rangees) {
    TLigneEtat& l = lignes_.Ajouter();
    l.Genre = LigneEtatTexte;
    for (std::size_t c = 0; c < NombreCellulesEtat; ++c) l.Cellules[c] = rangee[c].substr(0, 70);
    // Needed inside the loop for blocks longer than a page, which pass the first test. With 40
    // rows and a comment of 2 lines, 3 rows are reserved, so the table is ended after row 37.
    if (!BlocTientDansPage(commentaire)) TerminerTableau();
  }
  if (ligneApres) AjouterLigneSeparation();
}

void TMiseEnPageEtat::AjouterLigneSeparation() {
  if (Possible() && lignes_.Nombre() % r_ != 0) lignes_.Ajouter();
}

void TMiseEnPageEtat::TerminerTableau() {
  if (!Possible() || lignes_.Nombre() == 0) return;
  const Cardinal commentaire = NombreLignesCommentaire();
  // A comment block of a page or more cannot be brought to the page's last
  // rows: no padding then (the padding would never end).
  if (commentaire < r_) {
    while (BlocTientDansPage(commentaire)) lignes_.Ajouter().Genre = LigneEtatTexte;
  }
  // Marked after the filling and before the comment, so the flag falls on the last row of the
  // table, filler included.
  lignes_.Derniere().FinTableau = true;
  if (commentaire_.empty()) return;
  lignes_.Ajouter();
  for (std::size_t i = 0; i < commentaire_.size(); ++i) {
    TLigneEtat& l = lignes_.Ajouter();
    l.Genre = LigneEtatCommentaire;
    if (i == 0) l.Cellules[0] = titreCommentaire_;
    l.Texte = commentaire_[i].substr(0, 255);
  }
}
