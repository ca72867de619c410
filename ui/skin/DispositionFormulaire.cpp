/*
 * Turns a table of layout lines into control bounds. DisposerControles finds each line's control
 * and the reference it is measured in, BornesDisposition reads both sizes, and TCote::Valeur
 * computes each of the four sides. Sizes are read as each line is applied, so reordering lines can
 * change the result.
 */
#include "ui/skin/DispositionFormulaire.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/qt/Controls.h"
#include "ui/skin/DescriptionFormulaire.h"

Integer TCote::Valeur(Integer largeur, Integer hauteur, Integer propre) const {
  // The division truncates before Fixe is added: PartH(1, 2, -10, 0) at height 101 gives 50 - 10 =
  // 40. Div must not be 0.
  const Integer v = (ParL * largeur + ParH * hauteur + Avant) / Div + Fixe + ParPropre * propre;
  return std::max(v, Min);
}

TRect BornesDisposition(const TDispositionControle& ligne, const TControl& c, const TControl& reference) {
  const Integer w = ligne.Exterieur ? reference.Width() : reference.ClientWidth();
  const Integer h = ligne.Exterieur ? reference.Height() : reference.ClientHeight();
  const Integer x = ligne.X.Valeur(w, h, c.Width()), y = ligne.Y.Valeur(w, h, c.Height());
  return Bounds(x, y, ligne.L.Valeur(w, h, c.Width()), ligne.H.Valeur(w, h, c.Height()));
}

void DisposerControles(const TControlesNommes& controles, std::span<const TDispositionControle> table,
                       Cardinal conditions) {
  // A name not filed throws (TControlesNommes::Controle).
  const auto trouver = [&controles](const char* nom) { return controles.Controle(nom); };
  for (const TDispositionControle& ligne : table) {
    if (ligne.Si && !(ligne.Si & conditions)) continue;
    TControl* c = trouver(ligne.Nom);
    const TControl* reference = !ligne.Dans    ? c->Parent()
                                : *ligne.Dans ? trouver(ligne.Dans)
                                              : dynamic_cast<const TControl*>(controles.Proprietaire());
    // Null means either a control without a parent or an owner that is not a TControl.
    if (!reference) throw std::logic_error(std::string("disposition: no parent for ") + ligne.Nom);
    c->SetBoundsRect(BornesDisposition(ligne, *c, *reference));
  }
}
