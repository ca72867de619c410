#include "framework/OutilsMime.h"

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

struct Troncon {
  std::string texte;
  bool marque = false;
};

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
  // 1. Alternate runs of blanks and non-blanks.
  std::vector<Troncon> troncons;
  for (std::size_t i = 0; i < ligne.size();) {
    const bool blanc = EstBlanc(ligne[i]);
    std::size_t j = i;
    while (j < ligne.size() && EstBlanc(ligne[j]) == blanc) ++j;
    troncons.push_back({ligne.substr(i, j - i)});
    i = j;
  }
  // 2. What US-ASCII cannot hold is marked.
  bool unMarque = false;
  for (Troncon& t : troncons) {
    t.marque = UnicodeVersUsAscii(TChaineUnicode::AnsiVersUnicodeSimple(t.texte, PageAnsi)) != t.texte;
    unMarque = unMarque || t.marque;
  }
  if (!unMarque) return ligne;
  // 3. A double quote goes inside the encoded words once there are some.
  for (Troncon& t : troncons)
    if (t.texte.find('"') != std::string::npos) t.marque = true;
  // 4. Runs between two marked runs join them when that is cheap.
  for (std::size_t i = 0; i < troncons.size(); ++i) {
    if (!troncons[i].marque) continue;
    std::size_t j = i + 1;
    while (j < troncons.size() && !troncons[j].marque) ++j;
    if (j == troncons.size()) break;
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
      sortie += t.texte;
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
