// The colour vocabulary of the skinned interface: conversions between RGB
// and hue/saturation/lightness or value (degrees and percents), grey tests,
// the dominant colour of a picture, the border colour pair of rounded
// controls, and the piecewise-linear curves the picture recolouring maps
// lightness and saturation through. The 21 schemes themselves are
// framework/JeuxCouleurs.h. Qt-free.
//
//   double h, s, l;
//   TUtilitairesCouleur::CouleurVersTSL(0xFF0000, h, s, l);   // 240, 100, 50
//   TColor c = TUtilitairesCouleur::TSVVersCouleur(360, 100, 100);  // 0x0000FF
//
// Colours are 0x00BBGGRR; a 32-bit pixel is 0xAARRGGBB (red and blue the
// other way round). Every rounded result goes to the nearest whole number,
// halves to the even neighbour.
#pragma once

#include <memory>
#include <vector>

#include "framework/ClasseNonInstanciable.h"
#include "framework/JeuxCouleurs.h"
#include "platform/qt/Controls.h"

class TBitmap;

class TUtilitairesCouleur : public TClasseNonInstanciable {
  Q_CLASS(TUtilitairesCouleur, TClasseNonInstanciable)
 public:
  // Bytes 0 and 2 exchanged, the high byte cleared.
  static TColor PermuterRougeBleu(TColor c);
  // The low byte of each component.
  static TColor RVB(Integer rouge, Integer vert, Integer bleu);
  static TColor PixelVersCouleur(Cardinal pixel);
  // H in degrees, S and L in percents.
  static TColor TSLVersCouleur(double h, double s, double l);
  // Whole numbers: H 0..360, S and L 0..100 (greys: H 0, S 0).
  static void CouleurVersTSL(TColor c, double& h, double& s, double& l);
  static void CouleurVersTSV(TColor c, double& h, double& s, double& v);
  // A hue of 360 is a hue of 0.
  static TColor TSVVersCouleur(double h, double s, double v);
  // One component of the HSL to RGB conversion (0..1).
  static double TeinteVersComposante(double m1, double m2, double x);
  // The three low bytes equal.
  static bool EstGrisRVB(Cardinal valeur);
  static bool EstGris(TColor c);
  // The three low bytes equal, the high bytes ignored.
  static bool MemeCouleur(Cardinal a, Cardinal b);
  // The most frequent colour, pixels counted from the bottom row up (the
  // rows of a device-independent bitmap in memory order); on equal counts
  // the colour that reached the count first wins. 0 for an empty bitmap.
  // The bitmap is turned into 32 bits per pixel.
  static TColor CouleurDominante(TBitmap* bitmap);
};

// Rounds to the nearest whole number, halves to the even neighbour.
double ArrondiPair(double x);

// The border colour pair of a window control: active and inactive.
class TQSCouleurActive : public TObject {
  Q_CLASS(TQSCouleurActive, TObject)
 public:
  // The control is invalidated when a colour changes (none: nothing is).
  explicit TQSCouleurActive(TControl* controle = nullptr);
  TColor CouleurActive() const { return active_; }
  void SetCouleurActive(TColor c);
  TColor CouleurInactive() const { return inactive_; }
  void SetCouleurInactive(TColor c);
  TColor Couleur(bool actif) const { return actif ? active_ : inactive_; }
  void SetCouleur(bool actif, TColor c);
  // The control goes away first.
  void OublierControle() { controle_ = nullptr; }

 private:
  TControl* controle_;
  TColor active_ = clBlack;
  TColor inactive_ = 0xB3B3B3;  // colour 3 of "Souris"
};

class TPoint2D : public TObject {
  Q_CLASS(TPoint2D, TObject)
 public:
  TPoint2D() = default;
  TPoint2D(const TPoint2D& p) : TObject(), X(p.X), Y(p.Y) {}
  TPoint2D(double x, double y) : X(x), Y(y) {}
  TPoint2D& operator=(const TPoint2D& p) {
    Assigner(p);
    return *this;
  }
  void Assigner(const TPoint2D& p) {
    X = p.X;
    Y = p.Y;
  }
  // 0 for X, 1 for Y.
  double Coordonnee(Integer i) const { return i == 0 ? X : Y; }
  void SetCoordonnee(Integer i, double v) { (i == 0 ? X : Y) = v; }
  void Effacer() { X = Y = 0; }
  bool EstNul() const { return X == 0 && Y == 0; }
  // a - b.
  static TPoint2D Difference(const TPoint2D& a, const TPoint2D& b) { return {a.X - b.X, a.Y - b.Y}; }
  double X = 0, Y = 0;
};

// The line through two points: direction p2 - p1, through p1.
class TDroite2D : public TObject {
  Q_CLASS(TDroite2D, TObject)
 public:
  TDroite2D(const TPoint2D& p1, const TPoint2D& p2) : direction_(TPoint2D::Difference(p2, p1)), point_(p1) {}
  const TPoint2D& Direction() const { return direction_; }
  const TPoint2D& Point() const { return point_; }
  // a x + b y + c = 0; false (all 0) for a null direction.
  bool Coefficients(double& a, double& b, double& c) const;
  // y at x; false for a vertical or null line.
  bool Ordonnee(double x, double& y) const;

 private:
  TPoint2D direction_, point_;
};

// A function made of segments between points sorted by X (one point per
// X); values before the first point and after the last one follow the first
// and last segments.
class TDroitesParMorceaux : public TObject {
  Q_CLASS(TDroitesParMorceaux, TObject)
 public:
  TDroitesParMorceaux() = default;
  // A point whose X is already there is ignored; the segments are dropped.
  void AjouterPoint(double x, double y);
  // False with fewer than two points.
  bool ConstruireSegments();
  bool Valeur(double x, double& y);
  Integer NombrePoints() const { return Integer(points_.size()); }
  const TPoint2D& Points(Integer i) const { return points_.at(std::size_t(i)); }

 private:
  std::vector<TPoint2D> points_;
  std::vector<std::unique_ptr<TDroite2D>> segments_;
};
