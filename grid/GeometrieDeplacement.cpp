/*
 * Integer arithmetic for moving, resizing and proposing places for a block on a time grid: hover
 * zones, cursors, the dragged start time, resize bounds, week ranks and frame rectangles. The
 * functions keep no state; each result depends on the arguments and constants alone. The resize
 * flags feed the cursor choice, where entries 0 and 1 concern the start edge and 2 and 3 the end
 * edge.
 */
#include "grid/GeometrieDeplacement.h"

#include <algorithm>

#include "platform/Colors.h"
#include "platform/SysUtils.h"
#include "platform/qt/WinApi.h"

namespace geometrie_deplacement {

Integer ZoneBord(Integer marge) { return marge + 2 * (marge / 2 + 1); }

TPeutRedimensionner FlagsRedimensionnement(Integer duree, Integer a, Integer b, Integer c) {
  return {duree < a, c < duree, duree < b, c < duree};
}

Integer CurseurSurvol(bool tempsVertical, const TPeutRedimensionner& peut, Integer p, Integer L, Integer z) {
  const bool debut = p < z, fin = p > L - z;
  const Integer deux = tempsVertical ? CurseurDoubleVertical : CurseurDoubleHorizontal;
  const Integer versDebut = tempsVertical ? CurseurVersLeHaut : CurseurVersLaGauche;
  const Integer versFin = tempsVertical ? CurseurVersLeBas : CurseurVersLaDroite;
  // Both directions open at the hovered edge give the double cursor. Otherwise growing at the
  // start and shrinking at the end both point towards the start, and the opposite pair towards the
  // end.
  if ((peut[0] && peut[1] && debut) || (peut[2] && peut[3] && fin)) return deux;
  if ((peut[0] && !peut[1] && debut) || (!peut[2] && peut[3] && fin)) return versDebut;
  if ((!peut[0] && peut[1] && debut) || (peut[2] && !peut[3] && fin)) return versFin;
  return CurseurDefaut;
}

// The day comes from the raw pointer, the start from the pointer less the grab offset. With 10
// places per day, duration 4, pointer 18 and offset 1, start 17 would spill into the next day:
// coming from a later day it becomes 16, from an earlier day 10, and within the same day the old
// start stays.
Integer TempsGlissement(Integer pointeur, Integer decalage, Integer ancien, Integer duree, Integer placesParJour,
                        Integer placesJournee) {
  if (placesParJour <= 0) return ancien;
  const Integer jour = pointeur / placesParJour;
  Integer t = std::max<Integer>(0, pointeur - decalage);
  // The outer max keeps 0 when the duration exceeds placesJournee.
  t = std::max<Integer>(0, std::min(t, placesJournee - duree));
  if (t / placesParJour != (t + duree - 1) / placesParJour) {
    const Integer jourAncien = ancien / placesParJour;
    if (jour == jourAncien)
      t = ancien;
    else if (jour < jourAncien)
      t = (jour + 1) * placesParJour - duree;
    else
      t = jour * placesParJour;
  }
  return t;
}

// The opposite edge stays fixed and one step always remains. Start 100, length 60, step 20 and a =
// 5 give 62 to 140 for the start edge.
TLimites LimitesRedimensionnement(bool bordDebut, Integer debut, Integer longueur, Integer pas, Integer a, Integer b) {
  if (bordDebut) return {debut + longueur - a * pas + 2, debut + longueur - pas};
  return {pas + debut, b * pas + debut - 2};
}

std::string NumeroSemaine(const TypeDomaineHebdomadaire& w, const TypeDomaineHebdomadaire& j) {
  if (TMethodesDomaine::NombreSemaines(w * j) != 1) return {};
  const Integer premiere = TMethodesDomaine::PremiereSemaine(j);
  // The rank counts weeks on the same side of w as this one, inside or outside it.
  const bool dedans = w.Contient(premiere);
  Integer rang = 0;
  for (Integer s = kPremiereSemaine; s <= premiere; ++s)
    if (w.Contient(s) == dedans) ++rang;
  return IntToStr(rang);
}

TRect RectangleCadreDeplacement(const TRect& rect, Integer marge) {
  TRect r = rect;
  InflateRect(r, -(marge / 2 + 1), -(marge / 2 + 1));
  return r;
}

TCadreMeilleurePlace CadreMeilleurePlace(const TRect& rect, Integer m, Integer pourcentageLargeur) {
  const Integer c = m / 2;
  TCadreMeilleurePlace f;
  TRect r = rect;
  InflateRect(r, -(2 * c + 1), -(2 * c + 1));
  // The frame keeps that percentage of the width: half of the rest goes on each side.
  const Integer d = MulDiv(r.Width(), 100 - pourcentageLargeur, 200);
  r.Left += d;
  r.Right -= d;
  f.Cadre = r;
  // Segments stop 2 * m short of the corners, and must be taken before r shrinks again for Coins
  // and Hachures.
  f.Lignes = {TSegment{{r.Left + 2 * m, r.Top}, {r.Right - 2 * m, r.Top}},
              TSegment{{r.Left, r.Top + 2 * m}, {r.Left, r.Bottom - 2 * m}},
              TSegment{{r.Left + 2 * m, r.Bottom}, {r.Right - 2 * m, r.Bottom}},
              TSegment{{r.Right, r.Top + 2 * m}, {r.Right, r.Bottom - 2 * m}}};
  InflateRect(r, -c, -c);
  f.Coins = r;
  f.Hachures = r;
  return f;
}

TColor CouleurMeilleurePlace(Byte aspect) { return aspect != 0 ? clAqua : clYellow; }

}  // namespace geometrie_deplacement
