/*
 * Turns resources and their weeks or months into file stems and back, and escapes texts for pages
 * and scripts. RadicalFichier joins the kind letter, the identifier and a code from CodeSemaines
 * or CodeMois; LireRadical takes the stem apart, and its code then goes to SemainesDuCode or
 * MoisDuCode according to the type letter. Each coder and its decoder must keep the same bit
 * layout, or files already published would be read with other weeks. RadicalValide accepts the
 * exact written form only, LireRadical a looser one.
 */
#include "web/OutilsPublication.h"

#include <cstdio>

#include "data/resources/SupRessource.h"
#include "framework/OutilsMime.h"
#include "framework/Traduction.h"

namespace {

// GenrePublieDe picks these rows by position, so their order must change together with its
// indices.
const std::array<TGenrePublie, 3> Genres = {{
    {GenreProfesseur, "enseignants", "grEnseignant", Q_CLE_TRADUCTION("SupConstEnseignants11"),
     Q_CLE_TRADUCTION("SupGestImpHtmlChoisirEnseignant"), Q_CLE_TRADUCTION("SupGestImpHtmlSelectionnezEnseignant")},
    {GenreClasse, "diplomes", "grDiplome", Q_CLE_TRADUCTION("SupConstDiplomes8"),
     Q_CLE_TRADUCTION("SupGestImpHtmlChoisirDiplome"), Q_CLE_TRADUCTION("SupGestImpHtmlSelectionnezDiplome")},
    {GenreSalle, "salles", "grSalle", Q_CLE_TRADUCTION("SupConstSalles6"),
     Q_CLE_TRADUCTION("SupGestImpHtmlChoisirSalle"), Q_CLE_TRADUCTION("SupGestImpHtmlSelectionnezSalle")},
}};

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }
bool EstHexaMajuscule(char c) { return EstChiffre(c) || (c >= 'A' && c <= 'F'); }

// The hexadecimal code read (either case); false when it is empty, too long
// or holds anything else.
bool LireHexa(const std::string& code, std::uint64_t& valeur) {
  // Sixteen digits fill the 64 bits; one more would push the first out unnoticed.
  if (code.empty() || code.size() > 16) return false;
  valeur = 0;
  for (char c : code) {
    Integer chiffre;
    if (EstChiffre(c)) chiffre = c - '0';
    else if (c >= 'A' && c <= 'F') chiffre = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') chiffre = c - 'a' + 10;
    else return false;
    valeur = (valeur << 4) | std::uint64_t(chiffre);
  }
  return true;
}

}  // namespace

const std::array<TGenrePublie, 3>& GenresPublies() { return Genres; }

const TGenrePublie* GenrePublieDe(Byte genre) {
  switch (genre) {
    case GenreProfesseur: return &Genres[0];
    // Classes and their two kinds of parts share one folder; LettreDeGenre still tells them apart
    // in the stem.
    case GenreClasse:
    case GenrePartieTD:
    case GenrePartieOption: return &Genres[1];
    case GenreSalle: return &Genres[2];
    default: return nullptr;
  }
}

std::string DossierDeGenre(Byte genre) {
  const TGenrePublie* g = GenrePublieDe(genre);
  return g ? g->Dossier : "";
}

char LettreDeGenre(Byte genre) {
  switch (genre) {
    case GenreProfesseur: return 'E';
    case GenreClasse: return 'D';
    case GenrePartieTD: return 'T';
    case GenrePartieOption: return 'O';
    case GenreSalle: return 'S';
    default: return 0;
  }
}

std::uint64_t CodeSemaines(const TypeDomaineHebdomadaire& semaines) {
  std::uint64_t valeur = 0;
  // Byte 6 goes in first so that byte 0 ends lowest, with week k at bit k. Weeks 1 and 2 make 6,
  // and the final shift gives 3.
  for (int i = 6; i >= 0; --i) valeur = (valeur << 8) | semaines.Octets[i];
  return valeur >> 1;
}

std::uint64_t CodeMois(const TypeEnsembleMois& mois) {
  std::uint64_t code = 0;
  for (Integer m = 1; m <= 13; ++m)
    if (mois.Contient(m)) code |= std::uint64_t(1) << (m - 1);
  return code;
}

std::string CodeEnHexa(std::uint64_t code) {
  char tampon[24];
  std::snprintf(tampon, sizeof tampon, "%013llX", static_cast<unsigned long long>(code));
  return tampon;
}

std::string RadicalFichier(Byte genre, Cardinal identifiant, char type, std::uint64_t code) {
  char tampon[16];
  // Ten digits hold the largest 32-bit identifier, 4294967295, so the positions that follow are
  // fixed.
  std::snprintf(tampon, sizeof tampon, "%010u", static_cast<unsigned>(identifiant));
  return std::string(1, LettreDeGenre(genre)) + tampon + type + CodeEnHexa(code);
}

bool RadicalValide(const std::string& nom) {
  // The length is tested first: the indices up to 24 used below rely on it.
  if (nom.size() != 25) return false;
  const std::string lettres = "EDTOS";
  if (lettres.find(nom[0]) == std::string::npos) return false;
  for (std::size_t i = 1; i <= 10; ++i)
    if (!EstChiffre(nom[i])) return false;
  if (nom[11] != 'S' && nom[11] != 'M') return false;
  for (std::size_t i = 12; i < 25; ++i)
    if (!EstHexaMajuscule(nom[i])) return false;
  return true;
}

bool LireRadical(const std::string& radical, TRadicalLu& lu) {
  if (radical.size() < 25) return false;
  // The result is cleared here and filled as parsing goes on, so it is meaningful only when the
  // function answers true.
  lu = {};
  lu.Type = radical[radical.size() - 14];
  if (lu.Type != 'S' && lu.Type != 'M') return false;
  lu.Code = radical.substr(radical.size() - 13);
  std::uint64_t code;
  if (!LireHexa(lu.Code, code)) return false;
  // Decoding may shorten the ten characters: "@48@000012" becomes "0000012", identifier 12.
  const std::string chiffres = DecoderNomFichier(radical.substr(1, 10));
  if (chiffres.empty() || chiffres.size() > 10) return false;
  std::uint64_t identifiant = 0;
  for (char c : chiffres) {
    if (!EstChiffre(c)) return false;
    identifiant = identifiant * 10 + std::uint64_t(c - '0');
  }
  // Ten digits can exceed 32 bits, hence the 64-bit sum and this test before narrowing; 4294967296
  // would otherwise wrap to 0.
  if (identifiant > 0xFFFFFFFFull) return false;
  lu.Identifiant = Cardinal(identifiant);
  return true;
}

TypeDomaineHebdomadaire SemainesDuCode(const std::string& code) {
  TypeDomaineHebdomadaire semaines;
  std::uint64_t valeur;
  if (!LireHexa(code, valeur)) return semaines;
  // Undoes the shift of CodeSemaines: code 3 becomes 6, which is weeks 1 and 2 in byte 0.
  valeur <<= 1;
  for (int i = 0; i < 7; ++i) semaines.Octets[i] = Byte(valeur >> (8 * i));
  return semaines;
}

TypeEnsembleMois MoisDuCode(const std::string& code) {
  TypeEnsembleMois mois;
  std::uint64_t valeur;
  if (!LireHexa(code, valeur)) return mois;
  // Bits above the thirteenth are ignored; code 5 gives months 1 and 3.
  for (Integer m = 1; m <= 13; ++m)
    if ((valeur >> (m - 1)) & 1) mois.Inclure(m);
  return mois;
}

std::string DecoderNomFichier(const std::string& texte) {
  std::string resultat = texte;
  std::size_t fin = resultat.size();
  while (fin > 0) {
    const std::size_t i = fin - 1;  // candidate closing "@"
    if (resultat[i] == '@') {
      std::size_t j = i;
      while (j > 0 && EstChiffre(resultat[j - 1])) --j;
      // One to three digits must stand between two "@", which also keeps std::stoi within range. A
      // value such as "@300@" is left as it is.
      if (j < i && j > 0 && resultat[j - 1] == '@' && i - j <= 3) {
        const Integer code = std::stoi(resultat.substr(j, i - j));
        if (code < 256) {
          resultat.replace(j - 1, i - j + 2, 1, char(code));
          // The search resumes to the left of the new character, so a decoded "@" never closes
          // another sequence: "@65@64@" gives "@65@", not "A".
          fin = j - 1;
          continue;
        }
      }
    }
    fin = i;
  }
  return resultat;
}

std::string LibelleEnHtml(const std::string& texte) {
  std::string html;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    switch (c) {
      case '&': html += "&amp;"; break;
      case '<': html += "&lt;"; break;
      case '>': html += "&gt;"; break;
      case '"': html += "&quot;"; break;
      case '\r':
        if (i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
        html += "<BR/>";
        break;
      case '\n': html += "<BR/>"; break;
      default: html += c;
    }
  }
  // Character references come last; made earlier, their "&" would be escaped again by the loop.
  return HtmlEnUsAscii(html);
}

std::string ChaineJs(const std::string& texte) {
  std::string js;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    // Unsigned, so that accented bytes do not turn negative and pass for control characters below.
    const unsigned char c = static_cast<unsigned char>(texte[i]);
    switch (c) {
      case '\\': js += "\\\\"; break;
      case '"': js += "\\\""; break;
      case '\'': js += "\\'"; break;
      case '\r': js += "\\r"; break;
      case '\n': js += "\\n"; break;
      case '<':
        // "</script>" inside a string would end the page's script element. JavaScript reads "<\/"
        // as "</", and the slash itself is added on the next turn.
        js += (i + 1 < texte.size() && texte[i + 1] == '/') ? "<\\" : "<";
        break;
      default:
        // U+2028 and U+2029 are E2 80 A8 and E2 80 A9 in UTF-8. Older JavaScript engines take them
        // as line ends, which would break the literal; the three bytes are consumed together.
        if (c == 0xE2 && i + 2 < texte.size() && static_cast<unsigned char>(texte[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(texte[i + 2]) == 0xA8 || static_cast<unsigned char>(texte[i + 2]) == 0xA9)) {
          js += static_cast<unsigned char>(texte[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
          i += 2;
        } else if (c < 0x20 || c == 0x7F) {
          char tampon[8];
          std::snprintf(tampon, sizeof tampon, "\\x%02X", c);
          js += tampon;
        } else {
          js += char(c);
        }
    }
  }
  return js;
}
