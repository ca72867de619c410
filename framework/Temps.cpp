#include "framework/Temps.h"

#include <cmath>

#include "platform/SysConst.h"
#include "platform/SysUtils.h"

namespace {

UInt64 Absolue(Int64 v) { return v < 0 ? UInt64(0) - static_cast<UInt64>(v) : static_cast<UInt64>(v); }

std::string Signe(bool negatif, std::string texte) { return negatif ? "-" + texte : texte; }

// Two digits, or more for larger numbers.
std::string DeuxChiffres(UInt64 n) { return (n < 10 ? "0" : "") + IntToStr(static_cast<unsigned long long>(n)); }

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

char Majuscule(char c) { return AnsiUpperChar(c); }

// A value outside 0 to 2147483647 (a part written in hexadecimal can read
// as negative) is refused like a malformed one.
Integer Resultat(const std::string& texte, bool negatif, Int64 valeur) {
  if (valeur < 0 || valeur > 2147483647) throw EConvertError(Format(LoadResString(SInvalidInteger), {texte}));
  return static_cast<Integer>(negatif ? -valeur : valeur);
}

// A "-" anywhere makes the value negative: `t` is what follows the last one
// (the whole text when there is none).
bool Decouper(const std::string& texte, std::string& t) {
  t = texte;
  const std::string::size_type moins = t.rfind('-');
  if (moins == std::string::npos) return false;
  t.erase(0, moins + 1);
  return true;
}

}  // namespace

void TCustomTime::Initialiser() { SeparateurDecimal = std::string(1, FormatSettings.DecimalSeparator); }

std::string TCustomTime::SeparateurAlternatif() { return SeparateurHeures == "h" ? "." : "h"; }

std::string TCustomTime::FormaterNombre(const std::string& masque, Int64 n) {
  UInt64 reste = n < 0 ? 0 : static_cast<UInt64>(n);
  const Integer premiereEtoile = static_cast<Integer>(masque.find('*'));  // -1 when none
  std::string texte;  // built from the right, reversed at the end
  Integer i = static_cast<Integer>(masque.size()) - 1;
  while (reste > 0 || i >= 0) {
    const bool assume = i < 0;
    const char c = assume ? '*' : masque[i];
    switch (c) {
      case '0':
        texte += static_cast<char>('0' + reste % 10);
        reste /= 10;
        --i;
        break;
      case '#':
        texte += reste != 0 ? static_cast<char>('0' + reste % 10) : ' ';
        reste /= 10;
        --i;
        break;
      case '*':
        if (reste != 0) {
          texte += static_cast<char>('0' + reste % 10);
          reste /= 10;
        }
        if (reste == 0 && !assume) i = premiereEtoile - 1;
        break;
      case ']':
        if (reste == 0) {
          Integer profondeur = 0;
          for (; i >= 0; --i) {
            if (masque[i] == ']') ++profondeur;
            if (masque[i] == '[' && --profondeur == 0) break;
          }
        }
        --i;
        break;
      case '[':
        --i;
        break;
      default:
        texte += c;
        --i;
        break;
    }
  }
  return std::string(texte.rbegin(), texte.rend());
}

std::string TCustomTime::SecondesEnTexte(Integer mode, const std::string& separateur,
                                         const std::string& masqueSecondes, const std::string& masqueMinutes,
                                         const std::string& masqueHeures, Int64 secondes) {
  const std::string mh = masqueHeures.empty() ? "0" : masqueHeures;
  const std::string mm = masqueMinutes.empty() ? "00" : masqueMinutes;
  const std::string ms = masqueSecondes.empty() ? "00" : masqueSecondes;
  const UInt64 s = Absolue(secondes);
  const UInt64 h = s / 3600, m = (s % 3600) / 60, sec = s % 60;
  // The mask language takes signed 64-bit numbers; hours of the most
  // negative value still fit.
  std::string texte = FormaterNombre(mh, static_cast<Int64>(h));
  switch (mode) {
    case 0:
      texte += separateur + FormaterNombre(mm, m) + separateur + FormaterNombre(ms, sec);
      break;
    case 2:
      texte += (separateur.empty() ? "," : separateur) + FormaterNombre(mm, ((m * 60 + sec) * 100) / 3600);
      break;
    default:
      texte += separateur + FormaterNombre(mm, m);
      break;
  }
  return Signe(secondes < 0, texte);
}

std::string TCustomTime::DureeEnTexte(const std::string& prefixe, bool centiemes, bool milliers,
                                      const std::string& separateur, bool mn, Int64 secondes) {
  const std::string sep = separateur.empty() ? SeparateurHeures : separateur;
  const UInt64 s = Absolue(secondes);
  // Exactly 30 seconds rounds down.
  const UInt64 minutes = s / 60 + (s % 60 > 30 ? 1 : 0);
  UInt64 heures = minutes / 60, mnt = minutes % 60;
  std::string queue;
  if (centiemes)
    mnt = mnt * 10 / 6;
  else
    queue = mn ? "mn00s" : "00s";

  std::string texteHeures;
  if (milliers) {
    while (heures > 999) {
      const std::string groupe = IntToStr(static_cast<unsigned long long>(heures % 1000));
      texteHeures = " " + std::string(3 - groupe.size(), '0') + groupe + texteHeures;
      heures /= 1000;
    }
  }
  const UInt64 tete = heures;
  texteHeures = IntToStr(static_cast<unsigned long long>(heures)) + texteHeures;

  std::string texte;
  if (centiemes)
    texte = texteHeures + SeparateurDecimal + DeuxChiffres(mnt);
  else if (mn)
    texte = texteHeures + sep + DeuxChiffres(mnt) + queue;
  else
    texte = texteHeures + sep + DeuxChiffres(mnt);
  if (tete < 10) texte = prefixe + texte;
  return Signe(secondes < 0, texte);
}

std::string TCustomTime::CentiemesEnTexte(Integer centiemes, bool enCentiemes, bool avecSeparateur,
                                          const std::string& separateur) {
  std::string sep;
  if (enCentiemes && avecSeparateur)
    sep = SeparateurDecimal;
  else if (avecSeparateur)
    sep = separateur.empty() ? SeparateurHeures : separateur;
  const UInt64 c = Absolue(centiemes);
  const UInt64 reste = c % 100;
  const std::string queue = enCentiemes ? DeuxChiffres(reste) : DeuxChiffres((reste * 60 + 50) / 100);
  return Signe(centiemes < 0, IntToStr(static_cast<unsigned long long>(c / 100)) + sep + queue);
}

std::string TCustomTime::CentiemesEnTexteCourt(Integer centiemes, bool court) {
  const UInt64 c = Absolue(centiemes);
  const UInt64 reste = c % 100;
  std::string texte = IntToStr(static_cast<unsigned long long>(c / 100));
  if (!court) {
    texte += SeparateurDecimal + DeuxChiffres(reste);
  } else if (reste > 0) {
    std::string fraction = DeuxChiffres(reste);
    if (fraction.back() == '0') fraction.pop_back();
    texte += SeparateurDecimal + fraction;
  }
  return Signe(centiemes < 0, texte);
}

std::string TCustomTime::MinutesEnTexte(Integer minutes) {
  const UInt64 m = Absolue(minutes);
  return Signe(minutes < 0, IntToStr(static_cast<unsigned long long>(m / 60)) + SeparateurHeures + DeuxChiffres(m % 60));
}


Integer TCustomTime::TexteEnMinutes(const std::string& texte) {
  std::string t;
  const bool negatif = Decouper(texte, t);
  std::string sep = SeparateurHeures;
  std::string::size_type p = sep.empty() ? std::string::npos : t.find(sep);
  if (p == std::string::npos) {
    sep = SeparateurAlternatif();
    p = t.find(sep);
  }
  // Each part goes through the platform's strict integer conversion: a part
  // that is not a number (an empty one included) raises EConvertError.
  Int64 minutes;
  if (p == std::string::npos)
    minutes = StrToInt(t);
  else if (p == 0)
    minutes = StrToInt(t.substr(sep.size()));
  else
    minutes = Int64(StrToInt(t.substr(0, p))) * 60 + StrToInt(t.substr(p + sep.size()));
  return Resultat(texte, negatif, minutes);
}

Integer TCustomTime::TexteEnCentiemes(const std::string& texte) {
  std::string t;
  const bool negatif = Decouper(texte, t);
  const std::string& sep = SeparateurDecimal;
  const std::string::size_type p = sep.empty() ? std::string::npos : t.find(sep);
  if (p == std::string::npos) return Resultat(texte, negatif, StrToInt(t));
  const Int64 heures = p == 0 ? 0 : StrToInt(t.substr(0, p));
  // The digits after the separator are decimals of an hour: "1,5" is one
  // hour and a half (150), as CentiemesEnTexteCourt writes it, not 1,05.
  // Beyond two decimals the value is rounded to the nearest hundredth.
  const std::string fraction = t.substr(p + sep.size());
  bool chiffres = !fraction.empty();
  for (char c : fraction) chiffres = chiffres && EstChiffre(c);
  if (!chiffres) throw EConvertError(Format(LoadResString(SInvalidInteger), {fraction}));
  Int64 centiemes = 0;
  for (std::size_t i = 0; i < 2; ++i) centiemes = centiemes * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
  if (fraction.size() > 2 && fraction[2] >= '5') ++centiemes;
  return Resultat(texte, negatif, heures * 100 + centiemes);
}

Integer TCustomTime::CentiemesEnMinutes(Integer centiemes) {
  const Int64 c = Absolue(centiemes);
  const Int64 m = c / 100 * 60 + (c % 100 * 60 + 50) / 100;
  return static_cast<Integer>(centiemes < 0 ? -m : m);
}

Integer TCustomTime::MinutesEnCentiemes(Integer minutes) {
  const Int64 m = Absolue(minutes);
  const Int64 c = m / 60 * 100 + (m % 60 * 100 + 30) / 60;
  // Hundredths of the largest minute counts do not fit: they saturate.
  const Int64 borne = c > 2147483647 ? 2147483647 : c;
  return static_cast<Integer>(minutes < 0 ? -borne : borne);
}

bool TCustomTime::ValiderSaisieHeure(std::string& saisie, char separateur) {
  if (saisie.size() != 5) return false;
  std::string e = saisie;
  if (Majuscule(e[2]) != Majuscule(separateur)) return false;
  if (e[0] == ' ' && e[1] == ' ' && e[3] == ' ' && e[4] == ' ') return false;
  if (EstChiffre(e[0]) && e[1] == ' ') {
    e[1] = e[0];
    e[0] = ' ';
  }
  // Hours 0 to 23 only: "24h00" or "50h00" would otherwise be taken as the
  // end of the day by EncoderHeure, a different time with no warning.
  if (e[0] != ' ' && (e[0] < '0' || e[0] > '2')) return false;
  if (e[1] == ' ')
    e[1] = '0';
  else if (!EstChiffre(e[1]) || (e[0] == '2' && e[1] > '3'))
    return false;
  if (e[3] == ' ')
    e[3] = '0';
  else if (e[3] < '0' || e[3] > '5')
    return false;
  if (e[4] == ' ')
    e[4] = '0';
  else if (!EstChiffre(e[4]))
    return false;
  saisie = e;
  return true;
}

bool TCustomTime::EffacerSaisieHeureVide(std::string& saisie) {
  if (saisie.size() != 5 || saisie[0] != ' ' || saisie[1] != ' ' || saisie[3] != ' ' || saisie[4] != ' ')
    return false;
  saisie.clear();
  return true;
}

TDateTime TCustomTime::EncoderHeure(Word heure, Word minute) {
  if (heure > 23) return 1.0;
  return EncodeTime(heure, minute, 0, 0);
}
