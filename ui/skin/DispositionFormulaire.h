// A form's layout described as data: a table with one line per control
// placed when the form is resized, its content changes or its state does.
// Each side of a line is computed from the client size of the control it is
// measured in (its parent, or the control the line names), so a table says
// what a layout routine of SetBounds calls says, one line per call, in the
// same order:
//
//   const TDispositionControle kDisposition[] = {
//       {"PanelTitre", cote::Fixe(0), cote::Fixe(0), cote::L(), cote::Fixe(HauteurTitre)},
//       {"PanelListe", cote::Fixe(0), cote::Fixe(HauteurTitre), cote::L(), cote::H(-HauteurTitre, 0)},
//       {"Message", cote::Fixe(0), cote::PartH(1, 2, -10, 0), cote::L(), cote::Fixe(20)}};
//   DisposerControles(controles_, kDisposition);
//
// The lines are applied in table order: a parent placed by an earlier line
// gives its new client size to the lines measured in it. What depends on
// more than sizes (a text's width, a list's columns, a chain of controls
// each after the previous one) stays code after the table. A routine that
// places one or two controls is SetBounds calls, not a table.
#pragma once

#include <limits>
#include <span>

#include "platform/Types.h"
#include "platform/WinTypes.h"

class TControl;
class TControlesNommes;

// One side: (ParL * W + ParH * H + Avant) / Div + Fixe + ParPropre * own,
// at least Min, with W x H the client size the line is measured in and own
// the control's current width (for X and L) or height (for Y and H); the
// division is C++'s (toward zero).
struct TCote {
  static constexpr Integer kSansMinimum = std::numeric_limits<Integer>::min();
  Integer ParL = 0, ParH = 0, Avant = 0, Div = 1, Fixe = 0, ParPropre = 0;
  Integer Min = kSansMinimum;

  Integer Valeur(Integer largeur, Integer hauteur, Integer propre) const;
};

namespace cote {
constexpr TCote Fixe(Integer v) { return {.Fixe = v}; }
// The client width plus `plus`, at least `min`.
constexpr TCote L(Integer plus = 0, Integer min = TCote::kSansMinimum) { return {.ParL = 1, .Fixe = plus, .Min = min}; }
// The client height plus `plus`, at least `min`.
constexpr TCote H(Integer plus = 0, Integer min = TCote::kSansMinimum) { return {.ParH = 1, .Fixe = plus, .Min = min}; }
// (num * W + avant) / div, plus `plus`, at least `min`.
constexpr TCote PartL(Integer num, Integer div, Integer plus = 0, Integer min = TCote::kSansMinimum,
                      Integer avant = 0) {
  return {.ParL = num, .Avant = avant, .Div = div, .Fixe = plus, .Min = min};
}
// (num * H + avant) / div, plus `plus`, at least `min`.
constexpr TCote PartH(Integer num, Integer div, Integer plus = 0, Integer min = TCote::kSansMinimum,
                      Integer avant = 0) {
  return {.ParH = num, .Avant = avant, .Div = div, .Fixe = plus, .Min = min};
}
// The control's own width (X, L) or height (Y, H), plus `plus`.
constexpr TCote Propre(Integer plus = 0) { return {.Fixe = plus, .ParPropre = 1}; }
// The client width less the control's own width, plus `plus`, at least
// `min`: a control against the right edge.
constexpr TCote ADroite(Integer plus = 0, Integer min = TCote::kSansMinimum) {
  return {.ParL = 1, .Fixe = plus, .ParPropre = -1, .Min = min};
}
// The client height less the control's own height, plus `plus`, at least
// `min`: a control against the bottom edge.
constexpr TCote EnBas(Integer plus = 0, Integer min = TCote::kSansMinimum) {
  return {.ParH = 1, .Fixe = plus, .ParPropre = -1, .Min = min};
}
}  // namespace cote

// A line's `Dans` naming the form the controls are filed for (their
// `TControlesNommes`' owner), which needs no name of its own.
inline constexpr const char* kDansFiche = "";

// One control of a layout's table.
struct TDispositionControle {
  const char* Nom;  // the control filed under this name
  TCote X, Y, L, H;
  // Measured in the client size of the control filed under this name;
  // nullptr: the control's parent; kDansFiche: the form.
  const char* Dans = nullptr;
  Cardinal Si = 0;  // not 0: applied only when the conditions hold one of these bits
  bool Exterieur = false;  // measured in the reference's outer size, not its client size
};

// Each line of `table` applied in turn (those whose Si holds none of the
// bits of `conditions` left out): its control, found in `controles`, set to
// the line's bounds. A name not filed is a fault of the table: it throws.
void DisposerControles(const TControlesNommes& controles, std::span<const TDispositionControle> table,
                       Cardinal conditions = 0);
// The bounds one line gives `c`, measured in `reference`'s size.
TRect BornesDisposition(const TDispositionControle& ligne, const TControl& c, const TControl& reference);
