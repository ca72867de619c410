// The occupation settings' editing state.
#include "viewmodel/settings/PlacesExcluesOccupation.h"

#include <algorithm>

#include "data/resources/PreferencesUtilisateur.h"

TRectangleCellules RectangleEntre(Integer c1, Integer l1, Integer c2, Integer l2) {
  return {std::min(c1, c2), std::min(l1, l2), std::max(c1, c2), std::max(l1, l2)};
}

TRectangleCellules UnionRectangles(const TRectangleCellules& a, const TRectangleCellules& b) {
  // An empty rectangle is left out, as its corners would otherwise stretch the union.
  if (a.Vide()) return b;
  if (b.Vide()) return a;
  return {std::min(a.Gauche, b.Gauche), std::min(a.Haut, b.Haut), std::max(a.Droite, b.Droite),
          std::max(a.Bas, b.Bas)};
}

TEditionPlacesExclues::TEditionPlacesExclues(Integer jours, Integer placesParJour)
    : jours_(std::clamp<Integer>(jours, 0, JoursMaximum)),
      places_(std::clamp<Integer>(placesParJour, 0, PlacesMaximum)) {
  // The whole table is copied, not just the visible grid, so Valider writes places outside the
  // grid back as they were read.
  for (Integer p = 0; p < TaillePlacesFermees; ++p) travail_[std::size_t(p)] = EstPlaceFermee(p);
  const TValeursParametresUtilisateur& v = ParametresUtilisateur()->Valeurs();
  modeCalcul_ = v.ModeCalculOccupation;
  affichage_ = v.AffichageOccupation;
}

Integer TEditionPlacesExclues::Place(Integer colonne, Integer ligne) const {
  // Without this test a row past the end would land in the next column: with 10 places a day,
  // column 2 row 3 is place 23, but row 10 would give 30, the top of column 3.
  if (colonne < 0 || colonne >= jours_ || ligne < 0 || ligne >= places_) return -1;
  return colonne * places_ + ligne;
}

bool TEditionPlacesExclues::Exclue(Integer colonne, Integer ligne) const {
  const Integer p = Place(colonne, ligne);
  return p >= 0 && travail_[std::size_t(p)];
}

void TEditionPlacesExclues::Appuyer(Integer colonne, Integer ligne) {
  const Integer p = Place(colonne, ligne);
  if (p < 0) return;
  derniere_ = p;
  ancreC_ = colonne;
  ancreL_ = ligne;
  courant_ = RectangleEntre(colonne, ligne, colonne, ligne);
  // The first cell decides for the whole drag: pressing an excluded cell includes all that the
  // rectangle covers.
  exclure_ = !travail_[std::size_t(p)];
  instantane_ = travail_;
  glisse_ = true;
  // Lets the Deplacer call below pass although the cell equals derniere_, so that a plain click
  // already changes it.
  premier_ = true;
  Deplacer(colonne, ligne);
}

TRectangleCellules TEditionPlacesExclues::Deplacer(Integer colonne, Integer ligne) {
  const Integer p = Place(colonne, ligne);
  if (!glisse_ || p < 0 || (p == derniere_ && !premier_)) return {};
  premier_ = false;
  // Starting again from the state at the press gives back the cells that a shrinking rectangle no
  // longer covers.
  travail_ = instantane_;
  const TRectangleCellules nouveau = RectangleEntre(ancreC_, ancreL_, colonne, ligne);
  for (Integer c = nouveau.Gauche; c <= nouveau.Droite; ++c)
    for (Integer l = nouveau.Haut; l <= nouveau.Bas; ++l) travail_[std::size_t(Place(c, l))] = exclure_;
  // The former rectangle is repainted too, since cells it has just lost have changed back.
  const TRectangleCellules repeindre = UnionRectangles(courant_, nouveau);
  courant_ = nouveau;
  derniere_ = p;
  return repeindre;
}

void TEditionPlacesExclues::Relacher() {
  instantane_.reset();
  glisse_ = false;
}

void TEditionPlacesExclues::Valider() const {
  // Painting stays in travail_ until this call, which is why Annuler has only the calculation mode
  // and the display to restore.
  for (Integer p = 0; p < TaillePlacesFermees; ++p) ModifierPlaceFermee(p, travail_[std::size_t(p)]);
}

void TEditionPlacesExclues::Annuler() const {
  TParametresUtilisateur& p = *ParametresUtilisateur();
  p.ModifierModeCalculOccupation(modeCalcul_);
  p.ModifierAffichageOccupation(affichage_);
}
