#include "ui/controls/EditionNumerique.h"

#include <algorithm>

namespace {

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// --- TEditionNumerique ---------------------------------------------------------------------------

void TEditionNumerique::SupprimerCaractere(TEtatEdition& e, Word code) const {
  std::string& t = e.Texte;
  // p counts from 1: the character before the caret for Backspace, after it for Delete.
  const Integer p = e.Debut + (code == kToucheSuppression ? 1 : 0);
  if (p <= 0 || p > Integer(t.size())) return;
  if (decimales_ > 0) {
    const std::size_t sep = t.find(separateur_);
    const Integer ps = sep == std::string::npos ? 0 : Integer(sep) + 1;
    const Integer signe = !t.empty() && t[0] == '-' ? 1 : 0;
    const Integer chiffresEntiers = (ps > 0 ? ps - 1 : Integer(t.size())) - signe;
    if (ps > 0 && p > ps) {
      // A decimal: the others move left and a 0 comes in at the end, so
      // that the number of decimals stays.
      t.erase(std::size_t(p - 1), 1);
      t += '0';
    } else if (p == ps) {
      // The separator is never deleted: the caret steps over it.
      e.Debut = code == kToucheSuppression ? p : p - 1;
      e.Longueur = 0;
      return;
    } else if (chiffresEntiers == 1 && EstChiffre(t[std::size_t(p - 1)])) {
      t[std::size_t(p - 1)] = '0';
    } else {
      t.erase(std::size_t(p - 1), 1);
    }
  } else if (t.size() == 1) {
    t = "0";
  } else {
    t.erase(std::size_t(p - 1), 1);
  }
  e.Debut = p - 1;
  e.Longueur = 0;
}

void TEditionNumerique::SupprimerSelection(TEtatEdition& e) const {
  if (e.Longueur <= 0) return;
  const Integer debut = e.Debut, n = e.Longueur;
  e.Debut = debut + n;
  e.Longueur = 0;
  for (Integer i = 0; i < n; ++i) SupprimerCaractere(e, kToucheRetourArriere);
  e.Debut = std::min(debut, Integer(e.Texte.size()));
}

void TEditionNumerique::Effacer(TEtatEdition& e) const {
  if (e.Longueur > 0)
    SupprimerSelection(e);
  else
    SupprimerCaractere(e, kToucheSuppression);
}

bool TEditionNumerique::Frapper(TEtatEdition& e, char touche) const {
  const bool separateur = touche == ',' || touche == '.';
  const bool chiffre = EstChiffre(touche);
  const bool retour = touche == char(kToucheRetourArriere);
  if (!chiffre && !separateur && !retour) return false;
  if (separateur && decimales_ == 0) return false;
  // The rules run on a copy: a refused key changes nothing, not even the
  // selection that an accepted key would first have deleted.
  TEtatEdition w = e;
  if (separateur) {
    w.Longueur = 0;
  } else if (w.Longueur > 0) {
    SupprimerSelection(w);
    if (retour) {  // Backspace takes the selection, and only it
      e = w;
      return true;
    }
  }
  std::string& t = w.Texte;
  const Integer n = Integer(t.size());
  if (decimales_ > 0 && chiffre && w.Debut >= n) return false;
  if (separateur) {
    const std::size_t sep = t.find(separateur_);
    w.Debut = sep == std::string::npos ? n : Integer(sep) + 1;
  } else if (retour) {
    SupprimerCaractere(w, kToucheRetourArriere);
  } else if (w.Debut <= 1 && !t.empty() && t[0] == '0') {
    t[0] = touche;  // the leading zero gives way
    w.Debut = 1;
  } else if (decimales_ > 0 && t[std::size_t(w.Debut)] != separateur_) {
    t[std::size_t(w.Debut)] = touche;
    ++w.Debut;
  } else {
    if (longueurMax_ > 0 && n >= longueurMax_) return false;
    t.insert(std::size_t(w.Debut), 1, touche);
    ++w.Debut;
  }
  e = w;
  return true;
}

// --- TEditionDuree -------------------------------------------------------------------------------

bool TEditionDuree::EstSeparateur(char c) const {
  if (c == ',' || c == '.') return true;
  return b_.EnMinutes && (c == ':' || c == 'H' || c == 'h');
}

bool TEditionDuree::Frapper(TEtatEdition& e, char touche) const {
  if (touche == char(kToucheRetourArriere)) {
    if (e.Longueur > 0)
      SupprimerSelection(e);
    else
      SupprimerCaractere(e, kToucheRetourArriere);
    return true;
  }
  const bool separateur = EstSeparateur(touche);
  const bool chiffre = EstChiffre(touche);
  const bool signe = (touche == '+' || touche == '-') && b_.NegatifPermis;
  if (!separateur && !chiffre && !signe) return false;
  TEtatEdition w = e;
  if (separateur)
    w.Longueur = 0;
  else
    SupprimerSelection(w);
  std::string& t = w.Texte;
  if (!separateur && w.Debut >= Integer(t.size())) return false;
  const std::size_t sep = t.find(b_.Separateur);
  Integer posSep = sep == std::string::npos ? Integer(t.size()) : Integer(sep);
  const bool negatif = !t.empty() && t[0] == '-';
  if (separateur) {
    w.Debut = std::min(posSep + 1, Integer(t.size()));
  } else if (touche == '+') {
    if (negatif) {
      t.erase(0, 1);
      if (w.Debut > 0) --w.Debut;
    }
  } else if (touche == '-') {
    if (negatif) {
      t.erase(0, 1);
      if (w.Debut > 0) --w.Debut;
    } else {
      t.insert(0, 1, '-');
      ++w.Debut;
    }
  } else if (w.Debut <= posSep) {
    // The integer part: digits come in at the caret and push the first one
    // out when the part is full or starts with a 0.
    const Integer debutEntier = negatif ? 1 : 0;
    Integer caret = std::max(w.Debut, debutEntier);
    Integer longueur = posSep - debutEntier;
    if (longueur > 0 && (longueur >= b_.LongueurEntiere() || t[std::size_t(debutEntier)] == '0')) {
      t.erase(std::size_t(debutEntier), 1);
      --posSep;
      --longueur;
      if (caret > debutEntier) --caret;
    }
    t.insert(std::size_t(caret), 1, touche);
    ++posSep;
    ++longueur;
    ++caret;
    const Integer borne = negatif ? b_.LongueurNegative : b_.LongueurPositive;
    if (longueur >= borne) caret = std::min(posSep + 1, Integer(t.size()));
    w.Debut = caret;
  } else {
    // The two digits after the separator are overwritten; minutes run to 59.
    if (b_.EnMinutes && w.Debut == posSep + 1 && touche > '5') return false;
    t[std::size_t(w.Debut)] = touche;
    ++w.Debut;
  }
  e = w;
  return true;
}
