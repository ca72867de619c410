#include "framework/DureeStockee.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "framework/ErreurChaineEnDuree.h"
#include "platform/SysUtils.h"

namespace {

// Rank of the value's class in the total order: -inf, finite, +inf, NaN.
int Classe(double v) {
  if (std::isnan(v)) return 3;
  if (std::isinf(v)) return v > 0 ? 2 : 0;
  return 1;
}

Integer ComparerValeurs(double a, double b) {
  const int ca = Classe(a), cb = Classe(b);
  if (ca != cb) return ca < cb ? -1 : 1;
  if (ca != 1) return 0;  // the same infinity, or both not-a-number
  const double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
  if (std::fabs(a - b) <= tolerance) return 0;
  return a < b ? -1 : 1;
}

}  // namespace

double DureeMultipliee(const TypeDureeStockee& d, Integer n) { return d.Valeur * n; }

bool DureeEstInfinie(const TypeDureeStockee& d) { return std::isinf(d.Valeur); }

bool DureeEstIndefinie(const TypeDureeStockee& d) { return std::isnan(d.Valeur); }

Integer ComparerDurees(const TypeDureeStockee& d1, const TypeDureeStockee& d2) {
  return ComparerValeurs(d1.Valeur, d2.Valeur);
}

Integer ComparerDureeValeur(const TypeDureeStockee& d, double x) {
  return ComparerValeurs(d.Valeur, x);
}

bool DureeEgaleA(const TypeDureeStockee& d, double x) { return ComparerDureeValeur(d, x) == 0; }

bool DureeSuperieureA(const TypeDureeStockee& d, double x) { return ComparerDureeValeur(d, x) > 0; }

void DureeDepuisOctets(TypeDureeStockee& d, const Byte octets[8]) {
  UInt64 bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | octets[i];
  d.Valeur = std::bit_cast<double>(bits);
}

double ValeurDuree(const TypeDureeStockee& d) { return d.Valeur; }

void TFormateurDureePourDebogage::DureeEnTexte(const TypeDureeStockee& d, std::string& texte) {
  double v = d.Valeur;
  if (std::isnan(v)) {
    texte = "NAN";
    return;
  }
  if (std::isinf(v)) {
    texte = v > 0 ? "+ infini" : "- infini";
    return;
  }
  if (ComparerValeurs(v, 0.0) == 0) {
    texte = "0";
    return;
  }
  texte = FloatToStr(v, '.') + " soit";
  if (v < 0) {
    texte += "- ";
    v = -v;
  }
  struct Unite { double facteur; const char* singulier; const char* pluriel; };
  static constexpr Unite kUnites[] = {{1, "jour", "jours"},         {24, "heure", "heures"},
                                      {60, "minute", "minutes"},    {60, "seconde", "secondes"},
                                      {1000, "milli-seconde", "milli-secondes"}};
  double reste = v;
  for (const Unite& u : kUnites) {
    reste *= u.facteur;
    const double n = std::trunc(reste);
    reste -= n;
    if (n == 0) continue;
    if (n == 1) {
      texte += std::string(" 1 ") + u.singulier;
      continue;
    }
    // Days beyond 64 bits (a duration of 1e300 days) are written as a float.
    const std::string nombre = n < 9e18 ? IntToStr(static_cast<long long>(n)) : FloatToStr(n, '.');
    texte += " " + nombre + " " + u.pluriel;
  }
}

bool TFormateurDureePourDebogage::LireTexte(const std::string& texte, TypeDureeStockee& d) {
  if (texte == "NAN") {
    d.Valeur = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  if (texte == "+ infini" || texte == "- infini") {
    d.Valeur = texte[0] == '+' ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    return true;
  }
  const std::string nombre = texte.substr(0, texte.find(' '));
  if (TryStrToFloat(nombre, d.Valeur, '.')) return true;
  d.Valeur = std::numeric_limits<double>::quiet_NaN();
  return false;
}

TResultat* TFormateurDureePourDebogage::TexteEnDuree(const std::string& texte, TypeDureeStockee& d) {
  if (LireTexte(texte, d)) return nullptr;
  return new TErreurChaineEnDuree(texte);
}
