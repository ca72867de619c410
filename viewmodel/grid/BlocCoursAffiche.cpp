/*
 * Gathers into one value what is drawn for a course block. The course is read first, and one that
 * is not placed returns at once with the other fields at their defaults. The background has to be
 * known before the text colour, which is derived from it.
 */
#include "viewmodel/grid/BlocCoursAffiche.h"

#include <algorithm>

TColor CouleurTexteContraste(TColor fond) {
  const TColor c = ColorToRGB(fond);
  const Integer r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  const Integer max = std::max({r, g, b}), min = std::min({r, g, b});
  // The system's hue and luminance on 0..240.
  const Integer luminance = ((max + min) * 240 + 255) / (2 * 255);
  // Greys have no hue and would divide by zero below, so they keep 160: a mid grey of 128 has
  // luminance 120 and gets white.
  Integer teinte = 160;
  if (max != min) {
    const Integer d = max - min;
    const Integer dr = ((max - r) * 40 + d / 2) / d, dg = ((max - g) * 40 + d / 2) / d,
                  db = ((max - b) * 40 + d / 2) / d;
    if (r == max)
      teinte = db - dg;
    else if (g == max)
      teinte = 80 + dr - db;
    else
      teinte = 160 + dg - dr;
    // A red with more blue than green falls below zero: (255, 0, 128) gives 20 - 40 = -20, brought
    // round to 220.
    if (teinte < 0) teinte += 240;
    if (teinte > 240) teinte -= 240;
  }
  if (luminance <= 90) return clWhite;
  if (luminance >= 161) return clBlack;
  return teinte > 120 ? clWhite : clBlack;
}

TBlocCoursAffiche BlocCoursAffiche(Cardinal cours, Byte genreGrille, Cardinal ressource, bool eleve,
                                   const TypeDomaineHebdomadaire& semaines, TColor fondParDefaut, bool retenu,
                                   Integer marge) {
  TBlocCoursAffiche v;
  v.Cours = LireCoursBloc(cours);
  v.Visible = v.Cours.Existe && (v.Cours.Etat == 1 || v.Cours.Etat == 2 || v.Cours.Etat == 5);
  if (!v.Visible) return v;
  v.Surligne = retenu;
  v.Marges = geometrie_zoom::MargesCours(marge, retenu);
  const Byte ga = genreGrille == 1 ? 1 : genreGrille == 2 ? 2 : genreGrille == 5 ? 5 : 0;
  v.Textes = TextesCours(cours, ga, ressource, eleve, semaines);
  v.Fond = CouleurFondCours(cours, ga, fondParDefaut);
  v.Texte = CouleurTexteContraste(v.Fond);
  v.Verrou = v.Cours.Etat == 1 ? TVerrouBloc::Rouge : v.Cours.Etat == 5 ? TVerrouBloc::Vert : TVerrouBloc::Aucun;
  if (v.Cours.Genre != 0) {
    v.Protege = !CoursModifiableParUtilisateur(cours);
    v.NumeroSeance = NumeroOrdreSeanceAffiche(cours, semaines);
  }
  return v;
}
