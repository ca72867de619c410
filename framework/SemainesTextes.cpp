// Text forms of week sets and the date labels of domains.
#include <algorithm>
#include <cmath>
#include <functional>

#include "framework/Calendrier.h"
#include "framework/OutilsChaines.h"
#include "framework/Semaines.h"
#include "platform/SysUtils.h"

using D7 = TypeDomaineHebdomadaire;

namespace {

std::string EnTexte(const std::function<bool(Integer)>& present, Integer maximum) {
  std::string texte;
  Integer debutSerie = 0, longueur = 0;
  // Element maximum + 1 counts as absent, so that it closes the last run.
  for (Integer e = 1; e <= maximum + 1; ++e) {
    if (e <= maximum && present(e)) {
      if (longueur++ == 0) debutSerie = e;
      continue;
    }
    if (longueur == 0) continue;
    if (!texte.empty()) texte += ",";
    if (longueur > 1) texte += IntToStr(debutSerie) + "..";
    texte += IntToStr(e - 1);
    longueur = 0;
  }
  return "[" + texte + "]";
}

// A number of a week text: decimal digits (blanks around them allowed), kept
// as one byte (0 to 255). A single week above 55, the last position a domain
// holds, is then ignored and a range is clipped at 55 (InclureIntervalle).
// Numbers from 256 up are refused rather than wrapped round a byte, which
// would turn "[300]" into week 44.
bool LireNombre(const std::string& piece, Integer& n) {
  std::string t = Trim(piece);
  if (t.empty()) return false;
  n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
    if (n > 255) return false;
  }
  return true;
}

}  // namespace

std::string TMethodesDomaine::EnsembleEnTexte(const D7& d, Integer maximum) {
  return EnTexte([&](Integer e) { return d.Contient(e); }, std::min(maximum, kDernierePosition));
}

std::string TMethodesDomaine::EnsembleEnTexte(const TSet<Byte>& ensemble, Integer maximum) {
  return EnTexte([&](Integer e) { return ensemble.Contains(static_cast<Byte>(e)); }, std::min<Integer>(maximum, 255));
}

void TMethodesDomaine::TexteEnDomaine(const std::string& texte, D7& d) {
  d = D7();
  std::string t = Trim(texte);
  if (t.size() < 2 || t.front() != '[' || t.find(']') != t.size() - 1) return;
  std::string contenu = t.substr(1, t.size() - 2);
  D7 r;
  bool ouvert = false;
  Integer debut = 0;
  auto ajouter = [&](Integer n) {
    if (ouvert) {
      r.InclureIntervalle(debut, n);
      ouvert = false;
    } else {
      r.Inclure(n);
    }
  };
  while (!contenu.empty()) {
    std::size_t point = contenu.find('.');
    std::size_t virgule = contenu.find(',');
    std::string piece;
    Integer n;
    if (point == std::string::npos || (virgule != std::string::npos && virgule < point)) {
      TMethodesChaine::ExtraireJusqua(contenu, ',', piece);
      if (!LireNombre(piece, n)) return;
      ajouter(n);
    } else {
      TMethodesChaine::ExtraireJusqua(contenu, '.', piece);
      piece = Trim(piece);
      if (piece.empty()) continue;  // the second dot of ".."
      if (!LireNombre(piece, n)) return;
      if (ouvert) {
        ajouter(n);
      } else {
        ouvert = true;
        debut = n;
      }
    }
  }
  d = r;
}

void TMethodesDomaine::TexteCalendaireEnDomaine(const std::string& texte, bool calendaire, D7& d, TDateTime date) {
  TexteEnDomaine(texte, d);
  if (!calendaire) return;
  // Calendar week W becomes week 1, W + 1 week 2, ..., W - 1 week 52.
  Integer w = TMethodesCalendrier::SemaineIso(date);
  D7 r;
  for (Integer i = 1; i <= kDernierePosition; ++i)
    if (d.Contient(i)) r.Inclure(((i - w + 52) % 52 + 52) % 52 + 1);
  d = r;
}

// ---------------------------------------------------------------------------
// Date labels. A style is a short lower-case pattern: an optional style word
// ("le"; "du…au" or "au"; "entrele"; "tiret"), then runs of "j" (day name),
// "d" (day), "m" (month) and "y" (year) in that order, or "fyy" in place of
// the "y" run (the year only when the two dates of a period differ in year).

namespace {

Integer Prefixe(std::string& s, char c) {
  std::size_t n = 0;
  while (n < s.size() && s[n] == c) ++n;
  s = Trim(s.substr(n));
  return static_cast<Integer>(n);
}

}  // namespace

void TMethodesDomaine::AnalyserFormatDate(std::string style, Integer& nbJ, Integer& nbD, Integer& nbM,
                                          Integer& nbY, bool& anneeSiDifferente) {
  style = Trim(style);
  nbJ = style.find('j') != std::string::npos ? Prefixe(style, 'j') : 0;
  nbD = Prefixe(style, 'd');
  nbM = Prefixe(style, 'm');
  anneeSiDifferente = style.compare(0, 3, "fyy") == 0;
  if (anneeSiDifferente) nbY = 0;
  else nbY = style.find('y') != std::string::npos ? Prefixe(style, 'y') : 0;
}

std::string TMethodesDomaine::FormaterDate(Integer nbJ, Integer nbD, Integer nbM, Integer nbY, TDateTime date) {
  auto fois = [](Integer n, char c) { return std::string(static_cast<std::size_t>(std::max(n, 0)), c); };
  std::string sep = nbM == 2 ? "/" : " ";
  std::string format = Trim(fois(nbJ, 'd') + " " + fois(nbD, 'd') + sep + fois(nbM, 'm') + sep + fois(nbY, 'y'));
  if (!format.empty() && format.back() == '/') format.pop_back();
  return Trim(FormatDateTime(format, date));
}

std::string TMethodesDomaine::LibelleJour(const D7& d, Integer decalage, TDateTime debut, const std::string& style) {
  if (NombreSemaines(d) == 0) return "?";
  std::string s = Trim(LowerCase(style));
  std::string prefixe;
  if (s.find("le") != std::string::npos) {
    prefixe = LoadResString(RS_DomaineLe) + " ";
    s.erase(0, 2);
  }
  Integer nbJ, nbD, nbM, nbY;
  bool anneeSiDifferente;
  AnalyserFormatDate(s, nbJ, nbD, nbM, nbY, anneeSiDifferente);
  TDateTime date = std::trunc(debut + 7.0 * (PremiereSemaine(d) - 1) + decalage);
  return Trim(prefixe + FormaterDate(nbJ, nbD, nbM, nbY, date));
}

std::string TMethodesDomaine::LibellePeriode(const D7& d, Integer decalageDebut, TDateTime debut, Integer decalageFin,
                                             const std::string& style) {
  if (NombreSemaines(d) == 0) return "?";
  bool memeJour = NombreSemaines(d) == 1 && decalageDebut == decalageFin;
  std::string s = Trim(LowerCase(style));
  std::string prefixe, milieu;
  bool tiret = false;
  if (s.find("au") != std::string::npos) {
    if (!memeJour) milieu = LoadResString(RS_DomaineAu);
    if (s.find("du") != std::string::npos) {
      prefixe = LoadResString(memeJour ? RS_DomaineLe : RS_DomaineDu);
      s.erase(0, 4);
    } else {
      s.erase(0, 2);
    }
  } else if (s.find("entrele") != std::string::npos) {
    if (memeJour) {
      prefixe = LoadResString(RS_DomaineLe);
    } else {
      prefixe = LoadResString(RS_DomaineEntreLe);
      milieu = LoadResString(RS_DomaineEtLe);
    }
    s.erase(0, 7);
  } else if (s.find("tiret") != std::string::npos) {
    tiret = true;
    if (!memeJour) milieu = "-";
    s.erase(0, 5);
  }
  if (!prefixe.empty()) prefixe += " ";
  if (!milieu.empty()) milieu = " " + milieu + " ";

  Integer nbJ, nbD, nbM, nbY;
  bool anneeSiDifferente;
  AnalyserFormatDate(s, nbJ, nbD, nbM, nbY, anneeSiDifferente);
  TDateTime dateDebut = std::trunc(debut + 7.0 * (PremiereSemaine(d) - 1) + decalageDebut);
  TDateTime dateFin = std::trunc(debut + 7.0 * (DerniereSemaine(d) - 1) + decalageFin);
  if (memeJour) return Trim(prefixe + FormaterDate(nbJ, nbD, nbM, nbY, dateDebut));

  Word y1, m1, j1, y2, m2, j2;
  DecodeDate(dateDebut, y1, m1, j1);
  DecodeDate(dateFin, y2, m2, j2);
  if (anneeSiDifferente && nbY == 0 && y1 != y2) nbY = 2;
  std::string texteFin = FormaterDate(nbJ, nbD, nbM, nbY, dateFin);
  // The start leaves out what the end already says (same year, same month),
  // except between dashes.
  if (!tiret) {
    if (nbY > 0 && nbM > 2 && y1 == y2) nbY = 0;
    if (nbM > 2 && y1 == y2 && m1 == m2) nbM = 0;
  }
  std::string texteDebut = FormaterDate(nbJ, nbD, nbM, nbY, dateDebut);
  return Trim(prefixe + texteDebut + milieu + texteFin);
}

std::string TMethodesDomaine::LibelleDomaine(const D7& d, Integer decalageDebut, TDateTime debut, Integer decalageFin,
                                             const std::string& style) {
  std::string r;
  D7 reste = d;
  reste.Exclure(0);
  reste.ExclureIntervalle(kDerniereSemaine + 1, kDernierePosition);
  while (NombreSemaines(reste) > 0) {
    Integer premiere, derniere;
    PremierBloc(reste, premiere, derniere);
    if (!r.empty()) r += " ";
    r += LibellePeriode(D7::Intervalle(premiere, derniere), decalageDebut, debut, decalageFin, style);
    reste.ExclureIntervalle(premiere, derniere);
  }
  return r;
}
