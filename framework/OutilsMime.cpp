#include "framework/OutilsMime.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/ChaineUnicode.h"
#include "framework/EntitesSgml.h"
#include "platform/CodePages.h"
#include "platform/Types.h"

namespace {

constexpr const char* CRLF = "\r\n";
constexpr Integer PageAnsi = 1252;
constexpr Integer PageUsAscii = 20127;
// "=?utf-8?Q?" and "?=" around at most this many encoded characters.
constexpr std::size_t LongueurMotEncode = 75;
const std::string DebutMot = "=?utf-8?Q?";
const std::string FinMot = "?=";

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }

bool EstLitteral(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || std::strchr("!*+-/", c) != nullptr;
}

// The encoded form of one CP1252 character: its UTF-8 bytes, each written
// as itself or as "=" and two hexadecimal digits.
std::string CaractereEncode(char c) {
  static const char* const hexa = "0123456789ABCDEF";
  std::string sortie;
  for (char o : AnsiToUtf8(std::string_view(&c, 1))) {
    if (EstLitteral(o)) {
      sortie += o;
    } else {
      sortie += '=';
      sortie += hexa[Byte(o) >> 4];
      sortie += hexa[Byte(o) & 15];
    }
  }
  return sortie;
}

std::string Encode(const std::string& run) {
  std::string sortie;
  for (char c : run) sortie += CaractereEncode(c);
  return sortie;
}

// A run of the line. A display name (the quoted text before "<address>")
// is one run whatever blanks it holds: `texte` is what its quotes hold.
// `fixe`: written as it is and never joined into an encoded word (an
// address, a display name US-ASCII holds).
struct Troncon {
  std::string texte;
  bool marque = false;
  bool nom = false;
  bool fixe = false;
};

bool TientEnUsAscii(const std::string& texte) {
  return UnicodeVersUsAscii(TChaineUnicode::AnsiVersUnicodeSimple(texte, PageAnsi)) == texte;
}

// The end (past the closing quote) of the quoted string that opens at
// `debut` when it is a display name: closed, then blanks and "<". npos
// otherwise.
std::size_t FinNomAffiche(const std::string& ligne, std::size_t debut) {
  std::size_t i = debut + 1;
  while (i < ligne.size() && ligne[i] != '"') i += ligne[i] == '\\' ? 2 : 1;
  if (i >= ligne.size()) return std::string::npos;
  std::size_t j = i + 1;
  while (j < ligne.size() && EstBlanc(ligne[j])) ++j;
  return j < ligne.size() && ligne[j] == '<' ? i + 1 : std::string::npos;
}

// Whether a word may stand as it is in a display name without quotes: an
// atom of RFC 5322 that does not look like the start of an encoded word.
bool EstAtome(const std::string& mot) {
  for (char c : mot)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
          std::strchr("!#$%&'*+-/=?^_`{|}~", c) != nullptr))
      return false;
  return mot.find("=?") == std::string::npos;
}

// A display name as a phrase without quotes: its plain atoms as they are,
// each run of other words (with the blanks between them) one encoded word.
// Readers keep a blank between an encoded word and an atom and drop one
// between two encoded words: no two encoded words stand side by side but
// where one passing 75 characters is cut, after a blank of the name where
// it can (the blank kept inside), else between two characters.
std::string EncoderNomAffiche(const std::string& nom) {
  std::vector<std::string> morceaux;  // words and runs of blanks, alternately
  for (std::size_t i = 0; i < nom.size();) {
    const bool blanc = EstBlanc(nom[i]);
    std::size_t j = i;
    while (j < nom.size() && EstBlanc(nom[j]) == blanc) ++j;
    morceaux.push_back(nom.substr(i, j - i));
    i = j;
  }
  const auto encode = [&](std::size_t i) { return !EstBlanc(morceaux[i][0]) && !EstAtome(morceaux[i]); };
  const std::size_t place = LongueurMotEncode - DebutMot.size() - FinMot.size();
  std::string sortie, mot;
  const auto fermer = [&] {
    if (mot.empty()) return;
    if (!sortie.empty() && !EstBlanc(sortie.back())) sortie += CRLF + std::string(" ");
    sortie += DebutMot + mot + FinMot;
    mot.clear();
  };
  for (std::size_t i = 0; i < morceaux.size(); ++i) {
    // A run of blanks joins the encoded word when encoded words stand on
    // both sides of it.
    const bool dansMot = encode(i) || (EstBlanc(morceaux[i][0]) && !mot.empty() && i + 1 < morceaux.size() &&
                                       encode(i + 1));
    if (!dansMot) {
      fermer();
      sortie += morceaux[i];
      continue;
    }
    const std::string e = Encode(morceaux[i]);
    if (!mot.empty() && mot.size() + e.size() > place) fermer();
    if (e.size() <= place) {
      mot += e;
      continue;
    }
    for (char c : morceaux[i]) {
      const std::string ec = CaractereEncode(c);
      if (mot.size() + ec.size() > place) fermer();
      mot += ec;
    }
  }
  fermer();
  return sortie;
}

// A quoted string's text: its quotes gone, its backslash pairs read.
std::string SansGuillemets(const std::string& cite) {
  std::string texte;
  for (std::size_t i = 1; i + 1 < cite.size(); ++i) {
    if (cite[i] == '\\' && i + 2 < cite.size()) ++i;
    texte += cite[i];
  }
  return texte;
}

}  // namespace

std::string EncoderBase64Mime(const std::string& octets, std::size_t octetsParLigne) {
  static const char* const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string sortie;
  std::size_t dansLigne = 0;
  for (std::size_t i = 0; i < octets.size(); i += 3) {
    const Cardinal a = Byte(octets[i]);
    const Cardinal b = i + 1 < octets.size() ? Byte(octets[i + 1]) : 0;
    const Cardinal c = i + 2 < octets.size() ? Byte(octets[i + 2]) : 0;
    const Cardinal n = (a << 16) | (b << 8) | c;
    sortie += alphabet[(n >> 18) & 63];
    sortie += alphabet[(n >> 12) & 63];
    sortie += i + 1 < octets.size() ? alphabet[(n >> 6) & 63] : '=';
    sortie += i + 2 < octets.size() ? alphabet[n & 63] : '=';
    if ((dansLigne += 3) >= octetsParLigne) {
      sortie += CRLF;
      dansLigne = 0;
    }
  }
  if (dansLigne) sortie += CRLF;
  return sortie;
}

std::string EncoderEnteteRfc2047(const std::string& ligne) {
  // 1. Alternate runs of blanks and non-blanks; a display name is one run.
  std::vector<Troncon> troncons;
  bool avecNom = false;
  for (std::size_t i = 0; i < ligne.size();) {
    if (ligne[i] == '"') {
      const std::size_t fin = FinNomAffiche(ligne, i);
      if (fin != std::string::npos) {
        const std::string cite = ligne.substr(i, fin - i);
        Troncon t{SansGuillemets(cite), false, true, true};
        // A name US-ASCII holds keeps its quotes.
        if (TientEnUsAscii(t.texte)) t = Troncon{cite, false, false, true};
        troncons.push_back(t);
        avecNom = true;
        i = fin;
        continue;
      }
    }
    const bool blanc = EstBlanc(ligne[i]);
    std::size_t j = i;
    while (j < ligne.size() && EstBlanc(ligne[j]) == blanc && !(j > i && !blanc && ligne[j] == '"' &&
                                                                 FinNomAffiche(ligne, j) != std::string::npos))
      ++j;
    troncons.push_back({ligne.substr(i, j - i)});
    i = j;
  }
  // 2. What US-ASCII cannot hold is marked. Once a line holds a display
  // name, its addresses stay as they are.
  bool unMarque = false;
  for (Troncon& t : troncons) {
    unMarque = unMarque || t.nom;
    if (t.fixe) continue;
    if (avecNom && !t.nom && t.texte.find_first_of("<>@") != std::string::npos) {
      t.fixe = true;
      continue;
    }
    t.marque = !TientEnUsAscii(t.texte);
    unMarque = unMarque || t.marque;
  }
  if (!unMarque) return ligne;
  // 3. A double quote outside a display name goes inside the encoded words
  // once there are some: readers would not pair it with another.
  for (Troncon& t : troncons)
    if (!t.fixe && t.texte.find('"') != std::string::npos) t.marque = true;
  // 4. Runs between two marked runs join them when that is cheap.
  for (std::size_t i = 0; i < troncons.size(); ++i) {
    if (!troncons[i].marque) continue;
    std::size_t j = i + 1;
    while (j < troncons.size() && !troncons[j].marque) ++j;
    if (j == troncons.size()) break;
    bool fixe = false;
    for (std::size_t k = i + 1; k < j; ++k) fixe = fixe || troncons[k].fixe;
    if (fixe) {
      i = j - 1;
      continue;
    }
    std::size_t cout = 0;
    for (std::size_t k = i + 1; k < j; ++k) cout += Encode(troncons[k].texte).size() - troncons[k].texte.size();
    if (cout < 12)
      for (std::size_t k = i + 1; k < j; ++k) troncons[k].marque = true;
    i = j - 1;
  }
  // 5. The runs joined; a word too long continues in a new word on a
  // folded line, never cutting a character's bytes.
  std::string sortie;
  std::size_t longueurMot = 0;
  bool dansMot = false;
  for (const Troncon& t : troncons) {
    if (!t.marque) {
      if (dansMot) sortie += FinMot;
      dansMot = false;
      sortie += t.nom ? EncoderNomAffiche(t.texte) : t.texte;
      continue;
    }
    for (char c : t.texte) {
      const std::string encode = CaractereEncode(c);
      if (dansMot && longueurMot + encode.size() + FinMot.size() > LongueurMotEncode) {
        sortie += FinMot + CRLF + " ";
        dansMot = false;
      }
      if (!dansMot) {
        sortie += DebutMot;
        longueurMot = DebutMot.size();
        dansMot = true;
      }
      sortie += encode;
      longueurMot += encode.size();
    }
  }
  if (dansMot) sortie += FinMot;
  return sortie;
}

std::string ParametreNomFichierMime(const std::string& parametre, const std::string& nom) {
  if (TientEnUsAscii(nom)) return parametre + "=\"" + nom + "\"";
  // Encoded words of 75 characters at most, a blank between two.
  std::string mots, mot;
  const std::size_t place = LongueurMotEncode - DebutMot.size() - FinMot.size();
  const auto fermer = [&] {
    if (mot.empty()) return;
    mots += (mots.empty() ? "" : " ") + DebutMot + mot + FinMot;
    mot.clear();
  };
  for (char c : nom) {
    const std::string e = CaractereEncode(c);
    if (mot.size() + e.size() > place) fermer();
    mot += e;
  }
  fermer();
  // RFC 2231: attribute characters as they are, every other octet escaped.
  static const char* const hexa = "0123456789ABCDEF";
  std::string etendu;
  for (char o : AnsiToUtf8(nom)) {
    const Byte b = Byte(o);
    if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b != 0 && std::strchr("!#$&+-.^_`|~", b))) {
      etendu += o;
    } else {
      etendu += '%';
      etendu += hexa[b >> 4];
      etendu += hexa[b & 15];
    }
  }
  return parametre + "=\"" + mots + "\"; " + parametre + "*=utf-8''" + etendu;
}

std::string TexteVersHtml(const std::string& texte) {
  std::string sortie;
  for (std::size_t debut = 0;;) {
    const std::size_t fin = texte.find(CRLF, debut);
    if (fin == std::string::npos) return sortie + texte.substr(debut);
    sortie += texte.substr(debut, fin - debut) + "<BR>" + CRLF;
    debut = fin + 2;
  }
}

std::string ReplierLignesMime(const std::string& texte, std::size_t largeur) {
  std::string resultat;
  std::size_t debut = 0;
  while (debut < texte.size()) {
    std::size_t fin = texte.find(CRLF, debut);
    if (fin == std::string::npos) fin = texte.size();
    std::string ligne = texte.substr(debut, fin - debut);
    while (ligne.size() > largeur) {
      std::size_t coupe = ligne.rfind(' ', largeur - 1);
      if (coupe == std::string::npos || coupe == 0) {
        coupe = largeur;
        const std::size_t esperluette = ligne.rfind('&', coupe - 1);
        if (esperluette != std::string::npos && esperluette > 0 && ligne.find(';', esperluette) >= coupe)
          coupe = esperluette;
      } else {
        ++coupe;  // the blank ends the line
      }
      resultat += ligne.substr(0, coupe) + CRLF;
      ligne.erase(0, coupe);
    }
    resultat += ligne;
    if (fin < texte.size()) resultat += CRLF;
    debut = fin + 2;
  }
  return resultat;
}

std::string HtmlEnUsAscii(const std::string& html, bool numeriques) {
  TFragmentSgml fragment(&EntitesHtml());
  fragment.SetTexteAnsi(PageAnsi, html);
  if (!numeriques) return fragment.GetTexteAnsi(PageUsAscii);
  // Read with the names of HTML, written with those of SGML alone: every
  // other character the code page lacks becomes a numeric reference.
  static TEntitesSgml sgml;
  TFragmentSgml numerique(&sgml);
  numerique.SetTexteUnicode(fragment.GetTexteUnicode());
  return numerique.GetTexteAnsi(PageUsAscii);
}
