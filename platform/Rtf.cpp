/*
 * Turns RTF text into a TDocumentRtf and back. The reader walks the bytes once: Lire keeps a stack
 * of group states, Controle and Symbole decode what follows a backslash, Mot applies a control
 * word to the top state, and Caractere sends a character where that state's destination points.
 * Font, colour and field tables sit outside the stack because they must outlive the groups that
 * fill them. The writer gathers fonts and colours first, then writes each run as its own group, so
 * no attribute has to be switched off.
 */
#include "platform/Rtf.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/CodePages.h"
#include "platform/SysUtils.h"

std::string TParagrapheRtf::Texte() const {
  std::string t;
  for (const TSegmentRtf& s : Segments) t += s.Texte;
  return t;
}

std::string TDocumentRtf::TexteBrut() const {
  std::string t;
  for (size_t i = 0; i < Paragraphes.size(); ++i) {
    if (i) t += "\r\n";
    t += Paragraphes[i].Texte();
  }
  return t;
}

// Empty text leaves neither a paragraph nor a run. The reader calls this one character at a time;
// the merge below keeps a word from becoming one run per letter.
void TDocumentRtf::Ajouter(const std::string& texte, const TAttributsRtf& attributs) {
  if (texte.empty()) return;
  if (Paragraphes.empty()) NouveauParagraphe();
  std::vector<TSegmentRtf>& s = Paragraphes.back().Segments;
  if (!s.empty() && s.back().Attributs == attributs)
    s.back().Texte += texte;
  else
    s.push_back({texte, attributs});
}

// ---------------------------------------------------------------------------
// Reading

namespace {

enum class TDestination { Texte, Ignoree, Polices, Couleurs, Instruction };

// The state in force inside one group. Lire copies it at "{" and drops the copy at "}", so bold or
// a destination set within a group ends with it.
struct TEtatGroupe {
  TAttributsRtf attributs;
  TDestination destination = TDestination::Texte;
  Integer sautUnicode = 1;   // characters standing after \uN (\ucN)
  bool champ = false;        // this group opened a field
};

// The destinations whose content is not text, skipped whole.
bool DestinationIgnoree(std::string_view mot) {
  // Compared with the whole word, so each variant needs its own entry. A destination that neither
  // Mot nor this list knows is skipped only when \* stands before it.
  static const char* const kMots[] = {"stylesheet", "info",      "pict",         "header",    "headerl",
                                      "headerr",    "headerf",   "footer",       "footerl",   "footerr",
                                      "footerf",    "footnote",  "object",       "listtable", "listoverridetable",
                                      "rsidtbl",    "generator", "xmlnstbl",     "themedata", "colorschememapping",
                                      "latentstyles", "datastore", "pgdsctbl",   "filetbl",   "revtbl",
                                      "bkmkstart",  "bkmkend",   "nonshppict",   "shp"};
  return std::any_of(std::begin(kMots), std::end(kMots), [&](const char* m) { return mot == m; });
}

// The URL of a field instruction HYPERLINK "url" (or without quotes).
std::string LienDeChamp(const std::string& instruction) {
  size_t i = instruction.find_first_not_of(" \t");
  if (i == std::string::npos || instruction.compare(i, 9, "HYPERLINK") != 0) return std::string();
  i = instruction.find_first_not_of(" \t", i + 9);
  if (i == std::string::npos) return std::string();
  if (instruction[i] == '"') {
    // HYPERLINK "doc.htm" gives doc.htm; with no closing quote the rest of the instruction is
    // taken.
    const size_t fin = instruction.find('"', i + 1);
    return instruction.substr(i + 1, fin == std::string::npos ? std::string::npos : fin - i - 1);
  }
  const size_t fin = instruction.find_first_of(" \t", i);
  return instruction.substr(i, fin == std::string::npos ? std::string::npos : fin - i);
}

class TLecteurRtf {
 public:
  explicit TLecteurRtf(std::string_view rtf) : rtf_(rtf) {}

  TDocumentRtf Lire() {
    if (rtf_.size() > TailleMaxRtf) throw ERtf("Texte RTF trop long");
    if (rtf_.substr(0, 5) != "{\\rtf") throw ERtf("Texte RTF invalide");
    pile_.emplace_back();  // outside the document's group
    while (pos_ < rtf_.size()) {
      const char c = rtf_[pos_++];
      if (c == '{') {
        // The bottom state counts in size(): the 200th nested group opens at size 200, the 201st
        // finds 201 and raises.
        if (static_cast<Integer>(pile_.size()) > ProfondeurMaxRtf) throw ERtf("Groupes RTF trop imbriqués");
        TEtatGroupe e = pile_.back();
        // The copy must not inherit the mark, or closing an inner group would pop the instruction
        // of a field still open.
        e.champ = false;
        pile_.push_back(e);
        etoile_ = false;
      } else if (c == '}') {
        Fermer();
        // Bytes after the document's closing brace are not read.
        if (pile_.size() == 1) break;  // end of the document
      } else if (c == '\\') {
        Controle();
      } else if (c == '\r' || c == '\n') {
        continue;
      } else {
        Caractere(c);
      }
    }
    if (pile_.size() != 1) throw ERtf("Groupes RTF non fermés");
    return std::move(document_);
  }

 private:
  TEtatGroupe& Etat() { return pile_.back(); }

  void Fermer() {
    if (pile_.size() <= 1) throw ERtf("Groupes RTF mal fermés");
    const TEtatGroupe ferme = pile_.back();
    if (ferme.destination == TDestination::Polices && !nomPolice_.empty()) FinPolice();
    if (ferme.champ && !champs_.empty()) champs_.pop_back();
    pile_.pop_back();
  }

  void FinPolice() {
    std::string nom = nomPolice_;
    while (!nom.empty() && (nom.back() == ';' || nom.back() == ' ')) nom.pop_back();
    if (!nom.empty()) polices_[policeCourante_] = nom;
    nomPolice_.clear();
  }

  void Caractere(char c) {
    if (Etat().destination == TDestination::Texte && sauter_ > 0) {
      --sauter_;
      return;
    }
    switch (Etat().destination) {
      case TDestination::Texte:
        document_.Ajouter(std::string(1, c), Etat().attributs);
        break;
      case TDestination::Polices:
        if (c == ';')
          FinPolice();
        else
          nomPolice_ += c;
        break;
      case TDestination::Couleurs:
        if (c == ';') {
          // Red 255, green 128 and blue 0 pack to 0x0080FF. A table that opens with a bare ";"
          // gets 0 as entry 0, so its real colours are numbered from 1.
          couleurs_.push_back(rouge_ | (vert_ << 8) | (bleu_ << 16));
          rouge_ = vert_ = bleu_ = 0;
        }
        break;
      case TDestination::Instruction:
        if (!champs_.empty()) champs_.back() += c;
        break;
      case TDestination::Ignoree:
        break;
    }
  }

  // Reads one control after the backslash: a single symbol, or up to 32 letters, an optional
  // signed number and one optional space. In "\fs24 Bon" the word is fs, the number 24, and the
  // space is swallowed, so the text starts at B.
  void Controle() {
    if (pos_ >= rtf_.size()) return;
    const char c = rtf_[pos_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++pos_;
      Symbole(c);
      return;
    }
    const size_t debut = pos_;
    while (pos_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[pos_])) && pos_ - debut < 32) ++pos_;
    const std::string_view mot = rtf_.substr(debut, pos_ - debut);
    bool avecParametre = false;
    long parametre = 0;
    bool negatif = false;
    if (pos_ < rtf_.size() && rtf_[pos_] == '-') {
      negatif = true;
      ++pos_;
    }
    size_t chiffres = 0;
    while (pos_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[pos_]))) {
      // Nine digits fit even a 32-bit long; further digits are consumed without changing the
      // number.
      if (chiffres < 9) parametre = parametre * 10 + (rtf_[pos_] - '0');
      ++chiffres;
      ++pos_;
      avecParametre = true;
    }
    if (negatif) parametre = -parametre;
    // Only one space is the delimiter; a second one is text.
    if (pos_ < rtf_.size() && rtf_[pos_] == ' ') ++pos_;
    Mot(mot, avecParametre, parametre);
  }

  void Symbole(char c) {
    switch (c) {
      case '\\':
      case '{':
      case '}':
        Caractere(c);
        break;
      case '~':
        Caractere('\xA0');
        break;
      case '_':
        Caractere('-');
        break;
      case '\'': {
        // \'e9 gives 14 * 16 + 9 = 233. A character that is no hex digit ends the loop unread and
        // is then taken as ordinary input.
        int v = 0;
        for (int i = 0; i < 2 && pos_ < rtf_.size(); ++i) {
          const int h = HexDigitValue(rtf_[pos_]);
          if (h < 0) break;
          v = v * 16 + h;
          ++pos_;
        }
        Caractere(static_cast<char>(v));
        break;
      }
      case '*':
        etoile_ = true;
        break;
      case '\r':
      case '\n':
        Mot("par", false, 0);
        break;
      default:  // \- and the other symbols carry no text
        break;
    }
  }

  void Mot(std::string_view mot, bool avecParametre, long n) {
    TEtatGroupe& e = Etat();
    // Taken and cleared before any return, so that a star affects one word only.
    const bool etoile = etoile_;
    etoile_ = false;
    if (e.destination == TDestination::Ignoree) return;
    if (e.destination == TDestination::Polices) {
      if (mot == "f") {
        if (!nomPolice_.empty()) FinPolice();
        policeCourante_ = n;
      }
      return;
    }
    if (e.destination == TDestination::Couleurs) {
      // Held to one byte, so that no component spills into its neighbour when Caractere packs
      // them.
      const Cardinal v = static_cast<Cardinal>(std::clamp<long>(n, 0, 255));
      if (mot == "red") rouge_ = v;
      if (mot == "green") vert_ = v;
      if (mot == "blue") bleu_ = v;
      return;
    }
    if (mot == "fonttbl") {
      e.destination = TDestination::Polices;
    } else if (mot == "colortbl") {
      e.destination = TDestination::Couleurs;
    } else if (mot == "field") {
      e.champ = true;
      champs_.emplace_back();
    } else if (mot == "fldinst") {
      e.destination = TDestination::Instruction;
    } else if (mot == "fldrslt") {
      e.destination = TDestination::Texte;
      if (!champs_.empty()) {
        // The instruction was collected in champs_ and so survives the closing of its own group.
        // The link is set on this group's attributes and ends with them at the closing brace.
        const std::string lien = LienDeChamp(champs_.back());
        if (!lien.empty()) e.attributs.Lien = lien;
      }
    } else if (DestinationIgnoree(mot) || (etoile && e.destination != TDestination::Instruction)) {
      // \fldinst is tested earlier, so the usual {\*\fldinst ...} is kept although it is starred.
      e.destination = TDestination::Ignoree;
    } else if (e.destination == TDestination::Instruction) {
      return;
    } else if (mot == "par" || mot == "line") {
      // \par ends a paragraph, which must therefore exist: with no text before it, "\par B" yields
      // an empty paragraph and then B.
      if (document_.Paragraphes.empty()) document_.NouveauParagraphe();
      document_.NouveauParagraphe();
    } else if (mot == "tab") {
      Caractere('\t');
    } else if (mot == "b") {
      e.attributs.Gras = !avecParametre || n != 0;
    } else if (mot == "i") {
      e.attributs.Italique = !avecParametre || n != 0;
    } else if (mot == "ul") {
      e.attributs.Souligne = !avecParametre || n != 0;
    } else if (mot == "ulnone") {
      e.attributs.Souligne = false;
    } else if (mot == "plain") {
      // The link comes from the field, not from the formatting, so the reset keeps it.
      const std::string lien = e.attributs.Lien;
      e.attributs = TAttributsRtf();
      e.attributs.Lien = lien;
    } else if (mot == "f") {
      const auto it = polices_.find(n);
      if (it != polices_.end()) e.attributs.Police = it->second;
    } else if (mot == "fs") {
      // The number is in half-points: \fs24 gives 12, \fs21 gives 10 by integer division, and the
      // cap allows 1638 at most.
      if (n > 0) e.attributs.Taille = static_cast<Integer>(std::min<long>(n, 3276) / 2);
    } else if (mot == "cf") {
      e.attributs.Couleur = n > 0 && static_cast<size_t>(n) < couleurs_.size() ? couleurs_[n] : 0;
    } else if (mot == "uc") {
      e.sautUnicode = static_cast<Integer>(std::clamp<long>(n, 0, 10));
    } else if (mot == "u") {
      long u = n < 0 ? n + 65536 : n;
      const int ansi = UnicodeToCp1252(static_cast<char32_t>(u));
      Caractere(ansi < 0 ? '?' : static_cast<char>(ansi));
      // Set after the character is added; otherwise Caractere would swallow that character as the
      // first fallback.
      sauter_ = e.sautUnicode;
    } else if (mot == "emdash") {
      Caractere('\x97');
    } else if (mot == "endash") {
      Caractere('\x96');
    } else if (mot == "bullet") {
      Caractere('\x95');
    } else if (mot == "lquote") {
      Caractere('\x91');
    } else if (mot == "rquote") {
      Caractere('\x92');
    } else if (mot == "ldblquote") {
      Caractere('\x93');
    } else if (mot == "rdblquote") {
      Caractere('\x94');
    }
  }

  std::string_view rtf_;
  size_t pos_ = 0;
  std::vector<TEtatGroupe> pile_;
  TDocumentRtf document_;
  std::map<long, std::string> polices_;
  long policeCourante_ = 0;
  std::string nomPolice_;
  std::vector<Cardinal> couleurs_;
  Cardinal rouge_ = 0, vert_ = 0, bleu_ = 0;
  std::vector<std::string> champs_;  // instructions of the open fields
  bool etoile_ = false;
  Integer sauter_ = 0;
};

// ---------------------------------------------------------------------------
// Writing

void EcrireTexte(std::string& sortie, const std::string& texte) {
  static const char kHex[] = "0123456789abcdef";
  for (char c : texte) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '\\' || c == '{' || c == '}') {
      sortie += '\\';
      sortie += c;
    } else if (c == '\t') {
      sortie += "\\tab ";
    } else if (c == '\r' || c == '\n') {
      sortie += "\\line ";
    } else if (u >= 0x80 || u < 0x20) {
      // Byte 0xE9 becomes \'e9: its high half is 14 (e), its low half 9.
      sortie += "\\'";
      sortie += kHex[u >> 4];
      sortie += kHex[u & 15];
    } else {
      sortie += c;
    }
  }
}

}  // namespace

TDocumentRtf LireRtf(std::string_view rtf) { return TLecteurRtf(rtf).Lire(); }

std::string EcrireRtf(const TDocumentRtf& document) {
  // Both lists keep first-seen order. A position in them is the number written after \f and, plus
  // one, after \cf.
  std::vector<std::string> polices;
  std::vector<Cardinal> couleurs;
  for (const TParagrapheRtf& p : document.Paragraphes)
    for (const TSegmentRtf& s : p.Segments) {
      if (std::find(polices.begin(), polices.end(), s.Attributs.Police) == polices.end())
        polices.push_back(s.Attributs.Police);
      if (std::find(couleurs.begin(), couleurs.end(), s.Attributs.Couleur) == couleurs.end())
        couleurs.push_back(s.Attributs.Couleur);
    }
  // \deff0 names font 0, so the table needs an entry even for a document without runs.
  if (polices.empty()) polices.push_back("Arial");
  std::string sortie = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
  for (size_t i = 0; i < polices.size(); ++i) {
    sortie += "{\\f" + std::to_string(i) + "\\fnil ";
    EcrireTexte(sortie, polices[i]);
    sortie += ";}";
  }
  // The lone ";" fills entry 0, so the first collected colour is \cf1.
  sortie += "}{\\colortbl;";
  for (Cardinal c : couleurs)
    sortie += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) + "\\blue" +
              std::to_string((c >> 16) & 0xFF) + ";";
  sortie += "}\n";
  for (size_t i = 0; i < document.Paragraphes.size(); ++i) {
    // Written between paragraphs and not after the last: the reader opens a paragraph at every
    // \par, so a final one would come back as an extra empty paragraph.
    if (i) sortie += "\\par\n";
    for (const TSegmentRtf& s : document.Paragraphes[i].Segments) {
      const TAttributsRtf& a = s.Attributs;
      std::string groupe = "{\\f" +
                           std::to_string(std::find(polices.begin(), polices.end(), a.Police) - polices.begin()) +
                           "\\fs" + std::to_string(a.Taille * 2);
      if (a.Gras) groupe += "\\b";
      if (a.Italique) groupe += "\\i";
      if (a.Souligne) groupe += "\\ul";
      groupe += "\\cf" + std::to_string(std::find(couleurs.begin(), couleurs.end(), a.Couleur) - couleurs.begin() + 1);
      // Without this space a run starting with "5" would turn \cf1 into \cf15.
      groupe += ' ';
      EcrireTexte(groupe, s.Texte);
      groupe += '}';
      if (a.Lien.empty()) {
        sortie += groupe;
      } else {
        std::string lien;
        // These four characters could end the quoted address or the group early, so the link is
        // written without them.
        for (char c : a.Lien)
          if (c != '"' && c != '{' && c != '}' && c != '\\') lien += c;
        sortie += "{\\field{\\*\\fldinst{HYPERLINK \"";
        EcrireTexte(sortie, lien);
        sortie += "\"}}{\\fldrslt" + groupe + "}}";
      }
    }
  }
  sortie += "}\n";
  return sortie;
}
