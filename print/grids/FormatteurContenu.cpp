/*
 * Fits a course's pieces of text into a grid cell at the largest letter height it finds, then
 * draws them. Formater starts from the wanted height; ChercherSolution tries a first split into
 * lines, then cuts or joins lines step by step, while Disposer measures each arrangement and
 * shrinks it until it clears the cell's edges and corner labels. When nothing fits at the minimum
 * height, a footnote number or dots go through the same search. Measuring changes the canvas font,
 * and only Formater puts it back.
 */
#include "print/grids/FormatteurContenu.h"

#include <algorithm>
#include <cmath>

#include "print/framework/ImpressionDessin.h"
#include "print/grids/RenvoisCours.h"
#include "print/options/UnitesImpression.h"

namespace {

using Lignes = std::vector<std::vector<std::size_t>>;

// d[i] true means piece i continues the line of piece i - 1. Piece 0 opens a line whatever d[0]
// says, so back() always has a line to add to: {false, true, false} gives {0, 1} and {2}.
Lignes LignesDe(const std::vector<bool>& d) {
  Lignes l;
  for (std::size_t i = 0; i < d.size(); ++i) {
    if (i == 0 || !d[i]) l.emplace_back();
    l.back().push_back(i);
  }
  return l;
}

// h x num / den, rounded down.
Integer Reduire(Integer h, Integer num, Integer den) {
  // A zero or negative divisor gives 0, which callers treat as too small to use.
  if (den <= 0) return 0;
  return Integer(std::floor(Extended(h) * Extended(num) / Extended(den)));
}

}  // namespace

// The key holds the font properties that change between measurements, split by a control character
// so that neighbouring fields can't run together. The canvas is not in the key, so one cache must
// only serve canvases that measure text alike.
TSize TCacheMesuresTexte::Mesurer(TCanvas* c, const std::string& texte) {
  const TFont& f = *c->Font();
  std::string cle = f.Name();
  cle += '\x01';
  cle += std::to_string(f.Style().Bits().to_ulong());
  cle += '\x01';
  cle += std::to_string(f.Height());
  cle += '\x01';
  cle += texte;
  auto it = mesures_.find(cle);
  if (it != mesures_.end()) return it->second;
  TSize s = c->TextExtent(texte);
  mesures_.emplace(std::move(cle), s);
  return s;
}

TFormatteurContenu::TFormatteurContenu(TCanvas* c, const TOptionsImprimableGrille& options,
                                       TAjouterRenvoi ajouterRenvoi, const TypeTaillesCoins& coins,
                                       const TRect& cellule, TCacheMesuresTexte* cache)
    : c_(c), options_(options), ajouterRenvoi_(std::move(ajouterRenvoi)), coins_(coins), rect_(cellule),
      cache_(cache) {
  // Margins are indexed left, top, right, bottom. In a cell smaller than its margins the rectangle
  // shrinks to zero width or height instead of turning inside out.
  const TMarges& m = options_.MargesTexte;
  rect_.Left += m.EnPixels(0);
  rect_.Top += m.EnPixels(1);
  rect_.Right = std::max(rect_.Right - m.EnPixels(2), rect_.Left);
  rect_.Bottom = std::max(rect_.Bottom - m.EnPixels(3), rect_.Top);
}

TSize TFormatteurContenu::Mesure(const std::string& texte) {
  return cache_ ? cache_->Mesurer(c_, texte) : c_->TextExtent(texte);
}

void TFormatteurContenu::Formater(const TypeInfosCours& infos) {
  // A course without text shows nothing (and needs no footnote).
  if (infos.empty()) return;
  // Disposer and Dessiner leave their own height and style in the canvas font, hence the copy
  // taken here and restored on the way out.
  TFont sauve;
  sauve.Assign(*c_->Font());
  c_->Font()->SetName(options_.Police.Nom);
  const Integer souhaitee = options_.Police.TaillePixels(), minimum = options_.Police.TaillePixelsMin();
  TypeSolutionFormatImp s = ChercherSolution(infos, std::max(minimum, 1), souhaitee);
  if (s.Hauteur > 0) {
    Dessiner(infos, s);
  } else {
    std::string marque = "...";
    // The footnote is requested only once the full text has failed at the minimum height, so
    // courses that fit use up no number.
    if (options_.GestionRenvois != impRenvoisAucun && ajouterRenvoi_)
      marque = "(" + std::to_string(ajouterRenvoi_(infos)) + ")";
    TypeInfosCours seul{{marque, 0, InfoNouvelleLigne}};
    // The marker may go down to one point, below the minimum set for the text, because a tiny
    // marker is still better than an empty cell. If even that fails, nothing is drawn.
    s = ChercherSolution(seul, std::max(ConvertisseurUnitesImp().PointsVersPixels(1), 1), souhaitee);
    if (s.Hauteur > 0) Dessiner(seul, s);
  }
  c_->Font()->Assign(sauve);
}

void TFormatteurContenu::Dessiner(const TypeInfosCours& infos, const TypeSolutionFormatImp& s) {
  TBrushStyle brosse = c_->Brush()->Style();
  c_->Brush()->SetStyle(bsClear);
  c_->SetBkOpaque(false);
  // Same negative height and same styles as in Disposer's measurements; otherwise the computed
  // positions would no longer match the drawn widths.
  c_->Font()->SetHeight(-s.Hauteur);
  for (std::size_t i = 0; i < infos.size() && i < s.Positions.size(); ++i) {
    c_->Font()->SetStyle(StylesPolice(infos[i].Style));
    c_->TextOut(s.Positions[i].X, s.Positions[i].Y, infos[i].Texte);
  }
  c_->Brush()->SetStyle(brosse);
}

TypeSolutionFormatImp TFormatteurContenu::ChercherSolution(const TypeInfosCours& infos, Integer minimum,
                                                           Integer depart) {
  TypeSolutionFormatImp vide;
  if (infos.empty()) return vide;
  Disposition d(infos.size());
  // The first arrangement gives each piece its own line, except those that follow a comma, which
  // stay on the line before.
  for (std::size_t i = 1; i < infos.size(); ++i) d[i] = infos[i].Genre == InfoSuiteVirgule;
  Resultat r = Disposer(infos, d, depart, minimum);
  TypeSolutionFormatImp premiere = r.Genre == DispositionTient ? r.Solution : vide, seconde;
  switch (r.Genre) {
    case DispositionTropLarge:
      ChercherAutreDisposition(infos, d, Couper, depart, minimum, premiere);
      break;
    case DispositionTropHaute:
      ChercherAutreDisposition(infos, d, Joindre, depart, minimum, premiere);
      break;
    case DispositionCoin:
      // A corner conflict can be eased either by fewer lines or by shorter ones, so both
      // directions are tried from the same d and the taller result wins.
      ChercherAutreDisposition(infos, d, Joindre, depart, minimum, premiere);
      ChercherAutreDisposition(infos, d, Couper, depart, minimum, seconde);
      break;
    default:
      // The text fits. If it was squeezed in one dimension only, relieving that one may allow
      // larger letters; squeezed in neither or in both, the first solution stands.
      if (r.ReduitLargeur != r.ReduitHauteur)
        ChercherAutreDisposition(infos, d, r.ReduitLargeur ? Couper : Joindre, depart, minimum, seconde);
  }
  TypeSolutionFormatImp& s = seconde.Hauteur > premiere.Hauteur ? seconde : premiere;
  if (s.Hauteur <= 0) return vide;
  return s;
}

// Takes d by value, so each search starts from the caller's arrangement. Every Changer call adds
// or removes exactly one line, which bounds the loop.
void TFormatteurContenu::ChercherAutreDisposition(const TypeInfosCours& infos, Disposition d, Sens sens,
                                                  Integer depart, Integer minimum,
                                                  TypeSolutionFormatImp& meilleure) {
  while (Changer(infos, d, sens)) {
    Resultat r = Disposer(infos, d, depart, minimum);
    if (r.Genre != DispositionTient) {
      if ((sens == Joindre && r.Genre == DispositionTropLarge) || (sens == Couper && r.Genre == DispositionTropHaute))
        return;  // the wrong way
      continue;
    }
    if (r.Solution.Hauteur > meilleure.Hauteur) meilleure = r.Solution;
    // Once width no longer limits a cut arrangement, or height a joined one, further steps in that
    // direction could not gain anything.
    if (sens == Couper ? !r.ReduitLargeur : !r.ReduitHauteur) return;
  }
}

// Lengths here are string sizes, a cheap estimate; the real widths are measured afterwards by
// Disposer. Returns false when no line can be cut or joined any more.
bool TFormatteurContenu::Changer(const TypeInfosCours& infos, Disposition& d, Sens sens) {
  Lignes lignes = LignesDe(d);
  auto longueur = [&](std::size_t piece) { return Integer(infos[piece].Texte.size()); };
  if (sens == Couper) {
    std::size_t plus = 0;
    Integer max = -1;
    std::vector<Integer> longueurs;
    for (std::size_t l = 0; l < lignes.size(); ++l) {
      Integer n = 0;
      for (std::size_t p : lignes[l]) n += longueur(p) + 1;
      if (n > max) {
        max = n;
        plus = l;
      }
    }
    const std::vector<std::size_t>& ligne = lignes[plus];
    if (ligne.size() < 2) return false;
    // Looks for the piece where the running length reaches half the line. Lengths 5, 5, 10 count
    // as 6 + 6 + 11 = 23; at j = 1 the sum 12 passes half. Cutting before j leaves a longer part
    // of 17, after it 12, so the new line starts at piece 2.
    Integer cumul = longueur(ligne[0]) + 1;
    std::size_t j = 1;
    for (; j < ligne.size(); ++j) {
      cumul += longueur(ligne[j]) + 1;
      if (2 * cumul >= max || j + 1 == ligne.size()) break;
    }
    std::size_t coupe;  // index in the line of the piece that starts the new line
    if (j + 1 >= ligne.size()) {
      coupe = ligne.size() - 1;
    } else {
      // Before piece j or after it: the cut whose longer part is shorter,
      // the later one on a tie.
      auto plusLongue = [&](std::size_t k) {
        Integer avant = 0;
        for (std::size_t i = 0; i < k; ++i) avant += longueur(ligne[i]) + 1;
        return std::max(avant, max - avant);
      };
      coupe = plusLongue(j) < plusLongue(j + 1) ? j : j + 1;
    }
    d[ligne[coupe]] = false;
    return true;
  }
  // Join: the two consecutive lines with the smallest combined length,
  // the second not starting in the text column.
  Integer meilleure = -1;
  std::size_t choix = 0;
  for (std::size_t l = 0; l + 1 < lignes.size(); ++l) {
    if (infos[lignes[l + 1][0]].Genre == InfoNouvelleLigneTexte) continue;
    // Starts at 1 for the space that will join the two lines. For lines of 8, 3 and 4 the pairs
    // cost 12 and 8, so the last two are joined; on a tie the upper pair wins.
    Integer n = 1;
    for (std::size_t k : {l, l + 1}) {
      for (std::size_t i = 0; i < lignes[k].size(); ++i) n += longueur(lignes[k][i]) + (i > 0 ? 1 : 0);
    }
    if (meilleure < 0 || n < meilleure) {
      meilleure = n;
      choix = l;
    }
  }
  if (meilleure < 0) return false;
  d[lignes[choix + 1][0]] = true;
  return true;
}

// Each failed check lowers h in proportion to the overflow and measures everything again, until
// the arrangement fits or h drops below minimum. The Reduit flags are never cleared between
// passes: they tell the search which dimension cost height.
TFormatteurContenu::Resultat TFormatteurContenu::Disposer(const TypeInfosCours& infos, const Disposition& d,
                                                          Integer depart, Integer minimum) {
  Resultat r;
  r.Solution.Positions.assign(infos.size(), TPoint());
  const Lignes lignes = LignesDe(d);
  const std::size_t n = lignes.size();
  const TMarges& m = options_.MargesTexte;
  const Integer ml = m.EnPixels(0), mt = m.EnPixels(1), mr = m.EnPixels(2), mb = m.EnPixels(3);
  const TRect& R = rect_;
  // Corners 0 and 1 are top left and top right, 2 and 3 bottom left and bottom right. An empty
  // corner's limits lie on the rectangle's own edge, so it narrows no line.
  auto vide = [&](int k) { return coins_[k].cx == 0 && coins_[k].cy == 0; };
  // Corner limits.
  const Integer y0 = vide(0) ? R.Top : R.Top + mt + coins_[0].cy;
  const Integer y1 = vide(1) ? R.Top : R.Top + mt + coins_[1].cy;
  const Integer y2 = vide(2) ? R.Bottom : R.Bottom - coins_[2].cy + mb;
  const Integer y3 = vide(3) ? R.Bottom : R.Bottom - coins_[3].cy + mb;
  const Integer x0 = vide(0) ? R.Left : R.Left + ml + coins_[0].cx;
  const Integer x2 = vide(2) ? R.Left : R.Left + ml + coins_[2].cx;
  const Integer x1 = vide(1) ? R.Right : R.Right - coins_[1].cx + mr;
  const Integer x3 = vide(3) ? R.Right : R.Right - coins_[3].cx + mr;
  const Integer largeur = R.Width(), hauteur = R.Height();

  std::vector<Integer> largeurs(n), hauteurs(n);
  std::vector<Integer> decalages(infos.size());
  Integer h = depart;
  auto echec = [&](Integer genre) {
    r.Genre = genre;
    r.Solution.Hauteur = 0;
    return r;
  };
  if (h < minimum || h <= 0) return echec(DispositionTropHaute);
  while (true) {
    // Measure.
    TFont& f = *c_->Font();
    f.SetHeight(-h);
    f.SetStyle(TFontStyles());
    const Integer espace = Mesure(" ").cx;
    Integer plusLarge = 0;
    for (std::size_t l = 0; l < n; ++l) {
      Integer x = 0, hl = 0;
      for (std::size_t i : lignes[l]) {
        // Only pieces continuing a line are preceded by a space, measured in the plain style set
        // above.
        if (d[i] && i != lignes[l][0]) x += espace;
        f.SetStyle(StylesPolice(infos[i].Style));
        TSize s = Mesure(infos[i].Texte);
        decalages[i] = x;
        x += s.cx;
        hl = std::max(hl, s.cy);
      }
      largeurs[l] = x;
      hauteurs[l] = hl;
      plusLarge = std::max(plusLarge, x);
    }
    // Too wide.
    if (plusLarge > largeur) {
      r.ReduitLargeur = true;
      r.Genre = DispositionTropLarge;
      // With h 20, 90 available and 120 needed, the next try is 15. The ratio is below 1 and
      // rounded down, so h strictly decreases and the loop ends.
      h = Reduire(h, largeur, plusLarge);
      if (h < minimum || h <= 0) return echec(DispositionTropLarge);
      continue;
    }
    // Too tall.
    Integer somme = 0;
    for (Integer hl : hauteurs) somme += hl;
    const Integer ecarts = Integer(n) - 1;
    Integer interligne = mt + mb;
    if (somme + interligne * ecarts > hauteur) {
      r.ReduitHauteur = true;
      // Before shrinking the letters, a tighter gap between lines is tried if the option allows
      // it. ReduitHauteur is set even then, so joining lines is still explored.
      const Integer serre = 2 * MargeInterieureCours(options_);
      if (options_.RenduGrille.InterligneSerre && somme + serre * ecarts <= hauteur) {
        interligne = serre;
      } else {
        r.Genre = DispositionTropHaute;
        h = Reduire(h, hauteur - interligne * ecarts, somme);
        if (h < minimum || h <= 0) return echec(DispositionTropHaute);
        continue;
      }
    }
    const Integer total = somme + interligne * ecarts;
    // Vertical placement between the corner limits, kept in the rectangle.
    const Integer haut = std::max(y0, y1), bas = std::min(y2, y3);
    // Centres the block between the corner labels. With haut 10, bas 40 and total 35, -5 / 2 gives
    // -2, lowered to -3, so y is 7; the clamps below then keep the block in the rectangle.
    Integer y = haut + (bas - haut - total) / 2;
    if (bas - haut - total < 0 && (bas - haut - total) % 2 != 0) --y;  // floor
    if (y < R.Top) y = R.Top;
    if (y + total > R.Bottom) y = R.Bottom - total;
    const Integer hautBloc = y;
    // Horizontal placement, line by line.
    bool recommencer = false, verticale = false;
    std::vector<Integer> xs(n), ys(n);
    for (std::size_t l = 0; l < n; ++l) {
      Integer g = R.Left, dr = R.Right;
      // A line is narrowed only by the corner labels whose height it reaches, top ones by its
      // upper edge and bottom ones by its lower edge.
      if (y < y0) g = std::max(g, x0);
      if (y < y1) dr = std::min(dr, x1);
      if (y + hauteurs[l] > y2) g = std::max(g, x2);
      if (y + hauteurs[l] > y3) dr = std::min(dr, x3);
      const Integer libre = dr - g;
      if (largeurs[l] <= libre) {
        xs[l] = g + (libre - largeurs[l]) / 2;
        ys[l] = y;
        y += hauteurs[l] + interligne;
        continue;
      }
      r.Genre = DispositionCoin;
      r.ReduitLargeur = true;
      Integer h2 = Reduire(h, std::max<Integer>(libre, 0), largeurs[l]);
      if (h2 >= minimum && h2 > 0) {
        h = h2;
        recommencer = true;
      } else {
        // Shrinking to clear the corner would go below the minimum, so the lines are stacked
        // between the top and bottom labels instead, where the full width is free.
        verticale = true;
      }
      break;
    }
    if (recommencer) continue;
    if (verticale) {
      // Every line under the top labels and above the bottom ones.
      y = hautBloc;
      const Integer limiteHaut = std::max(y0, y1), limiteBas = std::min({y2, y3, R.Bottom});
      for (std::size_t l = 0; l < n; ++l) {
        y = std::max(y, limiteHaut);
        if (y + hauteurs[l] > limiteBas) {
          r.Genre = DispositionCoin;
          r.ReduitHauteur = true;
          Integer h2 = Reduire(h, std::max<Integer>(limiteBas - y, 0), hauteurs[l]);
          // Requiring h2 < h makes sure that each restart makes progress.
          if (h2 >= minimum && h2 > 0 && h2 < h) {
            h = h2;
            recommencer = true;
            break;
          }
          return echec(DispositionCoin);
        }
        xs[l] = R.Left + (largeur - largeurs[l]) / 2;
        ys[l] = y;
        y += hauteurs[l] + interligne;
      }
      if (recommencer) continue;
    }
    for (std::size_t l = 0; l < n; ++l)
      for (std::size_t i : lignes[l]) r.Solution.Positions[i] = TPoint(xs[l] + decalages[i], ys[l]);
    r.Genre = DispositionTient;
    r.Solution.Hauteur = h;
    return r;
  }
}
