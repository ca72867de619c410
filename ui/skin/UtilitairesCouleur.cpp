#include "ui/skin/UtilitairesCouleur.h"

#include <algorithm>
#include <cmath>

#include "containers/AssociationCardinalCardinal.h"
#include "platform/qt/Bitmaps.h"

double ArrondiPair(double x) { return std::nearbyint(x); }  // the default mode rounds halves to even

namespace {

// A component 0..1 as a byte. The formulas work on whole degrees and
// percents, so a product that should be an exact half (127.5) may come out a
// hair beside it: a value within 1e-9 of a half is taken as the half.
Integer Composante(double x) {
  double y = x * 255;
  double f = std::floor(y);
  if (std::fabs(y - f - 0.5) < 1e-9) y = f + 0.5;
  return std::clamp(Integer(ArrondiPair(y)), 0, 255);
}

// n / d rounded to the nearest whole number, halves to the even one (d > 0,
// n >= 0). The RGB to HSL and HSV results are ratios of whole numbers: they
// are rounded exactly, so that a result that is a half in the formulas is
// never taken for a neighbour of it by a floating-point slip.
Integer DivisionArrondie(Integer n, Integer d) {
  Integer q = n / d, r = n % d;
  if (2 * r > d || (2 * r == d && q % 2 != 0)) ++q;
  return q;
}

// The hue in degrees of components (0..255) whose largest and smallest are
// mx and mn, mx > mn: 60 x (sector + difference / (mx - mn)), as a ratio.
Integer TeinteEnDegres(Integer r, Integer g, Integer b, Integer mx, Integer mn) {
  Integer d = mx - mn;
  Integer n = r == mx ? g - b : g == mx ? 2 * d + b - r : 4 * d + r - g;
  if (n < 0) n += 6 * d;
  return DivisionArrondie(60 * n, d);
}

}  // namespace

TColor TUtilitairesCouleur::PermuterRougeBleu(TColor c) {
  Cardinal v = Cardinal(c);
  return TColor(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF));
}

TColor TUtilitairesCouleur::RVB(Integer rouge, Integer vert, Integer bleu) { return RGB(rouge, vert, bleu); }

TColor TUtilitairesCouleur::PixelVersCouleur(Cardinal pixel) { return PermuterRougeBleu(TColor(pixel & 0xFFFFFF)); }

double TUtilitairesCouleur::TeinteVersComposante(double m1, double m2, double x) {
  if (x < 0) x += 1;
  if (x > 1) x -= 1;
  if (6 * x < 1) return m1 + (m2 - m1) * 6 * x;
  if (2 * x < 1) return m2;
  if (3 * x < 2) return m1 + (m2 - m1) * (2.0 / 3 - x) * 6;
  return m1;
}

TColor TUtilitairesCouleur::TSLVersCouleur(double h, double s, double l) {
  h /= 360;
  s /= 100;
  l /= 100;
  if (s == 0) {
    Integer v = Composante(l);
    return RGB(v, v, v);
  }
  double m2 = l >= 0.5 ? s + l - s * l : l * (1 + s);
  double m1 = 2 * l - m2;
  return RGB(Composante(TeinteVersComposante(m1, m2, h + 1.0 / 3)), Composante(TeinteVersComposante(m1, m2, h)),
             Composante(TeinteVersComposante(m1, m2, h - 1.0 / 3)));
}

void TUtilitairesCouleur::CouleurVersTSL(TColor c, double& h, double& s, double& l) {
  Integer r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  Integer mx = std::max({r, g, b}), mn = std::min({r, g, b});
  h = s = 0;
  // L = (mx + mn) / 2 / 255; S = d / (mx + mn) below one half, else d / (2 x 255 - mx - mn).
  l = DivisionArrondie(100 * (mx + mn), 510);
  if (mx != mn) {
    Integer d = mx - mn;
    s = DivisionArrondie(100 * d, mx + mn >= 255 ? 510 - mx - mn : mx + mn);
    h = TeinteEnDegres(r, g, b, mx, mn);
  }
}

void TUtilitairesCouleur::CouleurVersTSV(TColor c, double& h, double& s, double& v) {
  Integer r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  Integer mx = std::max({r, g, b}), mn = std::min({r, g, b});
  h = s = 0;
  v = DivisionArrondie(100 * mx, 255);
  if (mx != mn) {
    s = DivisionArrondie(100 * (mx - mn), mx);
    h = TeinteEnDegres(r, g, b, mx, mn);
  }
}

TColor TUtilitairesCouleur::TSVVersCouleur(double h, double s, double v) {
  s /= 100;
  v /= 100;
  if (s == 0) {
    Integer c = Composante(v);
    return RGB(c, c, c);
  }
  double x = h / 360 * 6;
  double i = std::floor(x);
  double f = x - i;
  double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  Integer sector = Integer(std::fmod(i, 6.0));
  if (sector < 0) sector += 6;
  double r, g, b;
  switch (sector) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
  }
  return RGB(Composante(r), Composante(g), Composante(b));
}

bool TUtilitairesCouleur::EstGrisRVB(Cardinal v) {
  return (v & 0xFF) == ((v >> 8) & 0xFF) && (v & 0xFF) == ((v >> 16) & 0xFF);
}

bool TUtilitairesCouleur::EstGris(TColor c) { return EstGrisRVB(Cardinal(c)); }

bool TUtilitairesCouleur::MemeCouleur(Cardinal a, Cardinal b) { return (a & 0xFFFFFF) == (b & 0xFFFFFF); }

TColor TUtilitairesCouleur::CouleurDominante(TBitmap* bitmap) {
  if (!bitmap || bitmap->Empty()) return 0;
  bitmap->SetPixelFormat(pf32bit);
  TAssociationCardinalCardinal comptes;
  Cardinal meilleure = 0, meilleurCompte = 0;
  // Bottom row first: the order of the rows in the bitmap's memory.
  for (Integer y = bitmap->Height() - 1; y >= 0; --y) {
    const Byte* ligne = bitmap->ScanLine(y);
    for (Integer x = 0; x < bitmap->Width(); ++x) {
      const Byte* p = ligne + 4 * x;
      Cardinal couleur = Cardinal(RGB(p[2], p[1], p[0]));
      Cardinal n = comptes.Valeur(couleur) + 1;
      comptes.Affecter(couleur, n);
      if (n > meilleurCompte) {
        meilleurCompte = n;
        meilleure = couleur;
      }
    }
  }
  return TColor(meilleure);
}

// --- TQSCouleurActive ---------------------------------------------------------------------------

TQSCouleurActive::TQSCouleurActive(TControl* controle) : controle_(controle) {}

void TQSCouleurActive::SetCouleurActive(TColor c) { SetCouleur(true, c); }
void TQSCouleurActive::SetCouleurInactive(TColor c) { SetCouleur(false, c); }

void TQSCouleurActive::SetCouleur(bool actif, TColor c) {
  (actif ? active_ : inactive_) = c;
  if (controle_) controle_->Invalidate();
}

// --- lines and curves ---------------------------------------------------------------------------

bool TDroite2D::Coefficients(double& a, double& b, double& c) const {
  if (direction_.EstNul()) {
    a = b = c = 0;
    return false;
  }
  a = direction_.Y;
  b = -direction_.X;
  c = point_.Y * direction_.X - direction_.Y * point_.X;
  return true;
}

bool TDroite2D::Ordonnee(double x, double& y) const {
  double a, b, c;
  if (!Coefficients(a, b, c) || b == 0) return false;
  y = -(a * x + c) / b;
  return true;
}

void TDroitesParMorceaux::AjouterPoint(double x, double y) {
  auto it = points_.begin();
  for (; it != points_.end(); ++it) {
    if (it->X == x) return;
    if (it->X > x) break;
  }
  points_.insert(it, TPoint2D(x, y));
  segments_.clear();
}

bool TDroitesParMorceaux::ConstruireSegments() {
  segments_.clear();
  if (points_.size() < 2) return false;
  for (std::size_t i = 0; i + 1 < points_.size(); ++i)
    segments_.push_back(std::make_unique<TDroite2D>(points_[i], points_[i + 1]));
  return true;
}

bool TDroitesParMorceaux::Valeur(double x, double& y) {
  if (segments_.empty() && !ConstruireSegments()) return false;
  TDroite2D* d = segments_.back().get();
  for (std::size_t i = 0; i < segments_.size(); ++i) {
    // The segment's end point is the next point.
    if (points_[i + 1].X > x) {
      d = segments_[i].get();
      break;
    }
  }
  return d->Ordonnee(x, y);
}
