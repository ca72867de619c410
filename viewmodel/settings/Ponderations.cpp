/*
 * Converts weightings between the stored integer and text, both ways. The two functions that read
 * the table end in FormaterPonderation, which settles the format and then picks a helper. The
 * entry functions answer -1 for input they cannot use, and PonderationAcceptable refuses that -1
 * like any other value out of range, so it must be asked before the result is narrowed.
 */
#include "viewmodel/settings/Ponderations.h"

#include <cmath>
#include <cstdlib>

#include "application/ReglagesUtilisateur.h"
#include "data/resources/SupReferences.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"

Byte& FormatPonderationParDefaut = ReglagesConserves.PonderationListeCours;
const char* const MarqueValeurApprochee = "…";

namespace {

struct TFraction {
  Int64 Numerateur, Denominateur;
};

// v/36000 divided by 2, then 3, then 5 while both allow it.
TFraction Reduire(Cardinal v) {
  TFraction f{Int64(v), Int64(PonderationUnite)};
  // These three primes are enough because 36000 is made of them alone: 54000/36000 ends as 3/2.
  // Zero ends as 0/1, since 0 divides by each prime until the denominator is used up.
  for (Int64 p : {2, 3, 5})
    while (f.Numerateur % p == 0 && f.Denominateur % p == 0) {
      f.Numerateur /= p;
      f.Denominateur /= p;
    }
  return f;
}

std::string Decimales(Cardinal v) {
  // Adding half a unit before dividing rounds to the nearest thousandth: 24000 gives 667, not 666.
  const Int64 milliemes = (Int64(v) * 1000 + PonderationUnite / 2) / PonderationUnite;
  std::string texte = std::to_string(milliemes / 1000) + FormatSettings.DecimalSeparator;
  const std::string reste = std::to_string(milliemes % 1000);
  // The zeros in front keep three decimals: 37800 is 1050 thousandths, whose rest "50" must read
  // "050".
  return texte + std::string(3 - reste.size(), '0') + reste;
}

std::string Duree(Cardinal v, bool secondes) {
  const Int64 h = Int64(v) / PonderationUnite;
  // An hour of 36000 units has 600 to the minute, so 37815 is 1 h, 3 min and 15 tenths of a
  // second.
  const Int64 m = (Int64(v) - h * PonderationUnite) / 600;
  const Int64 r = Int64(v) - h * PonderationUnite - m * 600;  // tenths of a second
  if (secondes && r % 10 != 0)
    return TraduireCleFormat("SupAffPonderationFormatHMSD", {h, m, r / 10, r % 10});
  if (secondes && r / 10 != 0) return TraduireCleFormat("SupAffPonderationFormatHMS", {h, m, r / 10});
  // Reached without seconds to show; with `secondes` false the remainder is dropped, not rounded.
  if (m == 0) return TraduireCleFormat("SupAffPonderationFormatH", {h});
  return TraduireCleFormat("SupAffPonderationFormatHM", {h, m});
}

}  // namespace

std::string FormaterPonderation(Cardinal v, Byte format) {
  if (format == 0) {
    const Byte utilisateur = FormatPonderationParDefaut;
    format = utilisateur >= 1 && utilisateur <= 10 ? utilisateur : 6;
  }
  const TFraction f = Reduire(v);
  switch (format) {
    case 1: return std::to_string(v);
    case 2: return std::to_string(Int64(v) * 60 / PonderationUnite);
    case 3: return Duree(v, true);
    case 4: return Duree(v, false);
    case 5: return std::to_string(v) + "/" + std::to_string(PonderationUnite);
    case 6:
      return f.Denominateur == 1 ? std::to_string(f.Numerateur)
                                 : std::to_string(f.Numerateur) + "/" + std::to_string(f.Denominateur);
    case 7: return std::to_string(f.Numerateur);
    case 8: return std::to_string(f.Denominateur);
    case 9: return Decimales(v);
    case 10: {
      // Rounded when v x 1000 / 36000 has a fractional part above 0.0001.
      const double milliemes = double(v) * 1000.0 / double(PonderationUnite);
      // A true fraction here is at least 1/36, so the tolerance only absorbs floating-point error:
      // 12000 gives 333.33 and the ellipsis, 54000 gives 1500 and none.
      const bool approchee = milliemes - std::floor(milliemes) > 0.0001;
      return Decimales(v) + (approchee ? MarqueValeurApprochee : "");
    }
  }
  return {};
}

Int64 ValeurFractionPonderation(Int64 numerateur, Int64 denominateur) {
  if (denominateur == 0) return -1;
  // Multiplying first keeps the precision; the division then truncates, so 1/7 gives 5142.
  return numerateur * Int64(PonderationUnite) / denominateur;
}

Int64 ValeurDecimalePonderation(const std::string& texte) {
  std::string t = Trim(texte);
  for (char& c : t)
    if (c == ',') c = '.';
  if (t.empty()) return -1;
  char* fin = nullptr;
  const double d = std::strtod(t.c_str(), &fin);
  // The whole text must be read as a number: "2x" stops at the x and is refused, as is a negative
  // value.
  if (!fin || *fin != '\0' || d < 0) return -1;
  return Int64(std::llround(d * double(PonderationUnite)));
}

bool PonderationAcceptable(Int64 valeur) { return valeur >= 0 && valeur <= PonderationMaximum; }

std::string FormaterPonderationCourante(Byte format, bool videSiNeutre) {
  if (!Ponderations() || XiNumeroCourant(Ponderations()) == 0) return {};
  const Cardinal v = Ponderations()->Valeur;
  if (videSiNeutre && v == PonderationUnite) return {};
  return FormaterPonderation(v, format);
}

std::string FormaterPonderationNumero(Cardinal numero, Byte format, bool videSiNeutre) {
  if (!Ponderations() || numero == 0) return {};
  // XiLire moves the table to the record that FormaterPonderationCourante reads; the guard puts
  // the earlier position back on every return.
  TGardePosition garde(UnitePonderations);
  if (!XiLire(Ponderations(), numero)) return {};
  return FormaterPonderationCourante(format, videSiNeutre);
}
