/*
 * Decides what the subjects list allows and turns what is typed in it into stored values. A code
 * typed on the creation line or in a cell is trimmed and cut, checked by CodeMatierePris, and only
 * then written to the subjects table. The coefficient is read by hand in whole hundredths, without
 * floating point, and written back as text from the same hundredths.
 */
#include "viewmodel/lists/ListeMatieresRegles.h"

#include <algorithm>

#include "data/courses/SupMatiere.h"
#include "database/RecordStore.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"

std::vector<std::string> ColonnesListeMatieres(bool modeCFA) {
  std::vector<std::string> c = {"ColMatiereCouleur",    "ColMatiereCode",    "ColMatiereLibelle",
                                "ColMatiereIdentifiant", "ColMatiereFamille", "ColMatiereImprimable"};
  if (modeCFA) c.push_back("ColMatiereCoeff");
  for (const char* k : {"ColMatiereMHJ", "ColMatiereMHH", "ColMatiereLibelleLong", "ColMatiereProprietaire",
                        "ColMatiereVisible", "ColMatierePubliable"})
    c.push_back(k);
  return c;
}

bool ColonneMatiereEditable(const std::string& cle, bool consultation, bool droitModifier) {
  if (cle == "ColMatiereVisible") return true;
  if (cle == "ColMatiereIdentifiant") return false;
  return !consultation && droitModifier;
}

bool CreationMatierePermise(bool consultation, bool droitCreer) { return !consultation && droitCreer; }

std::vector<Integer> OrdreCreationMatiere(bool codeAffiche, bool codeFacultatif) {
  if (codeAffiche && !codeFacultatif) return {3, 2, 1, 4};
  return {3, 4};
}

// The exact opposite of the condition in OrdreCreationMatiere that puts the code in the order; the
// two must change together.
bool CreationSurNom(bool codeAffiche, bool codeFacultatif) { return !codeAffiche || codeFacultatif; }

bool CodeMatierePris(const std::string& code, Cardinal sauf) {
  if (code.empty() || !TableMatieres()) return false;
  bool pris = false;
  // The walk keeps the current subject (and the buffer the caller filled).
  UniteMatieres.PourChaqueDepuis(
      IndexMatieres::CodeNom, [&] { EcrireChaineCourte(TableMatieres()->Code, 16, code); },
      [&] { return CollateStringCI(LireChaineCourte(TableMatieres()->Code, 16), code) == 0; },
      [&] {
        // When `sauf` itself holds the code the walk goes on, since another subject with an equal
        // code may follow it in the index.
        pris = UniteMatieres.Courant() != sauf;
        return pris;
      });
  return pris;
}

bool CreerMatiereDeLaListe(const std::string& code, const std::string& nom) {
  // Cut before the check, so that the code compared is the code stored.
  const std::string c = Trim(code).substr(0, 16), n = Trim(nom).substr(0, 30);
  if (!TableMatieres() || CodeMatierePris(c, 0) || !CreerMatiere(c, n)) return false;
  // CreerMatiere has left the new subject current, so the mark goes to it.
  TableMatieres()->Extraite = 1;
  XiModifier(TableMatieres());
  return true;
}

bool ModifierCodeMatiereDeLaListe(const std::string& code) {
  const std::string c = Trim(code).substr(0, 16);
  // The current subject is left out of the check, so its own code can be retyped or change only in
  // case.
  if (!TableMatieres() || CodeMatierePris(c, UniteMatieres.Courant())) return false;
  return ModifierCodeMatiereCourante(c);
}

// centiemes is written only when the answer is Valide; a refused text leaves the caller's value as
// it was.
TLectureCoefficient LireCoefficient(const std::string& texte, Integer& centiemes) {
  std::string t = texte;
  t.erase(0, t.find_first_not_of(' '));
  t.erase(t.find_last_not_of(' ') + 1);
  if (t.empty()) {
    centiemes = 0;
    return TLectureCoefficient::Valide;
  }
  bool negatif = false;
  std::size_t i = 0;
  if (t[0] == '-' || t[0] == '+') {
    negatif = t[0] == '-';
    i = 1;
  }
  std::string entiers, decimales;
  bool separateur = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '.' || c == ',') {
      if (separateur) return TLectureCoefficient::MalForme;
      separateur = true;
    } else if (c >= '0' && c <= '9') {
      (separateur ? decimales : entiers) += c;
    } else {
      return TLectureCoefficient::MalForme;
    }
  }
  if (entiers.empty() && decimales.empty()) return TLectureCoefficient::MalForme;
  // Leading zeros go before the length test, so "0000012" is read as 12; the six digits allowed
  // next keep stoll within range.
  entiers.erase(0, std::min(entiers.find_first_not_of('0'), entiers.size()));
  if (entiers.size() > 6) return TLectureCoefficient::HorsLimites;
  Int64 valeur = entiers.empty() ? 0 : std::stoll(entiers);
  valeur *= 100;
  // Padded to two digits at least: "12,5" gives "12" and "50", so 1200 + 50 = 1250.
  decimales.resize(std::max<std::size_t>(decimales.size(), 2), '0');
  valeur += (decimales[0] - '0') * 10 + (decimales[1] - '0');
  // Further decimals: rounded half to even.
  const std::string reste = decimales.substr(2);
  if (!reste.empty()) {
    // "0,125" stays at 12 because 12 is even, "0,135" goes from 13 to 14, and "0,1251" is past the
    // half and gives 13.
    const bool plusQueMoitie = reste[0] > '5' || (reste[0] == '5' && reste.find_first_not_of('0', 1) != std::string::npos);
    const bool moitie = reste[0] == '5' && reste.find_first_not_of('0', 1) == std::string::npos;
    if (plusQueMoitie || (moitie && valeur % 2 == 1)) ++valeur;
  }
  // Both limits are tested after rounding: "-0,004" is accepted as 0 and "100,004" as 10000.
  if (negatif && valeur != 0) return TLectureCoefficient::HorsLimites;
  if (valeur > 10000) return TLectureCoefficient::HorsLimites;
  centiemes = Integer(valeur);
  return TLectureCoefficient::Valide;
}

std::string TexteCoefficient(Integer centiemes, char separateur) {
  if (centiemes == 0) return "-";
  std::string texte = std::to_string(centiemes / 100);
  Integer reste = centiemes % 100;
  if (reste != 0) {
    // 1205 leaves 5, padded to "05" for "12,05"; 1250 leaves 50, shortened to "5" for "12,5".
    std::string d = std::to_string(reste);
    if (d.size() < 2) d = "0" + d;
    if (d.back() == '0') d.pop_back();
    texte += separateur + d;
  }
  return texte;
}
