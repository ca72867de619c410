/*
 * Reads the whole text in one forward pass by recursive descent and returns the finished tree by
 * value. Objet and Valeur call themselves for nested objects and values, and all the methods share
 * one cursor, pos_, over a view of the caller's text. Mot, Suivant and MotCle skip blanks first,
 * then move past a token only when it matches. Malformed input ends in Erreur, which throws, so a
 * caller gets a complete tree or an exception, never a partial one.
 */
#include "platform/DescriptionFiche.h"

#include <cctype>
#include <cstdlib>

#include "platform/CodePages.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"

// Linear search; with duplicate names the first one written wins. The pointer aims into
// Proprietes, so it dies with the object or when that vector is changed.
const TValeurDescription* TObjetDescription::Propriete(std::string_view nom) const {
  for (const auto& [n, v] : Proprietes)
    if (SameText(n, std::string(nom))) return &v;
  return nullptr;
}

namespace {

class TLecteurDescription {
 public:
  // Keeps a view, not a copy: the text must outlive the reader.
  explicit TLecteurDescription(std::string_view t) : t_(t) {}

  TObjetDescription Lire() {
    if (t_.size() > TailleMaxDescription) Erreur("description trop longue");
    TObjetDescription o = Objet(0);
    Blancs();
    // Only blanks may follow the root object's "end".
    if (pos_ < t_.size()) Erreur("texte après la fin de l'objet");
    return o;
  }

 private:
  [[noreturn]] void Erreur(const std::string& quoi) const {
    Integer ligne = 1;
    for (size_t i = 0; i < pos_ && i < t_.size(); ++i)
      if (t_[i] == '\n') ++ligne;
    throw EDescriptionFiche("Description de fiche invalide, ligne " + std::to_string(ligne) + " : " + quoi);
  }

  // Spaces and control characters are all blanks. The unsigned cast keeps accented bytes, negative
  // in a signed char, from passing as blanks.
  void Blancs() {
    while (pos_ < t_.size() && static_cast<unsigned char>(t_[pos_]) <= ' ') ++pos_;
  }

  static bool CarNom(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

  // A dot is accepted after the first character only, so "Aide.Boutons" is one word while
  // ".Boutons" raises.
  std::string Mot() {
    Blancs();
    const size_t d = pos_;
    while (pos_ < t_.size() && (CarNom(t_[pos_]) || (pos_ > d && t_[pos_] == '.'))) ++pos_;
    if (pos_ == d) Erreur("nom attendu");
    return std::string(t_.substr(d, pos_ - d));
  }

  bool Suivant(char c) {
    Blancs();
    if (pos_ < t_.size() && t_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  void Attendre(char c) {
    if (!Suivant(c)) Erreur(std::string("'") + c + "' attendu");
  }

  // Matches a whole word: the character after it must not belong to a name, so "end" is not found
  // at the start of "endroit". The cursor never passes the end of the text, so the subtraction
  // cannot wrap.
  bool MotCle(std::string_view m) {
    Blancs();
    if (t_.size() - pos_ >= m.size() && SameText(std::string(t_.substr(pos_, m.size())), std::string(m)) &&
        (pos_ + m.size() == t_.size() || !CarNom(t_[pos_ + m.size()]))) {
      pos_ += m.size();
      return true;
    }
    return false;
  }

  // Objects and values share one depth count, as both pass profondeur + 1 down. The root is at 0,
  // depth 32 is still read and 33 raises, which bounds the recursion.
  TObjetDescription Objet(Integer profondeur) {
    if (profondeur > ProfondeurMaxDescription) Erreur("objets trop imbriqués");
    TObjetDescription o;
    if (MotCle("inherited"))
      o.Herite = true;
    else if (!MotCle("object") && !MotCle("inline"))
      Erreur("'object' attendu");
    std::string nom = Mot();
    // The first word is a name only if a colon follows; in "object TPanel" it is the class and Nom
    // stays empty.
    if (Suivant(':')) {
      o.Nom = nom;
      o.Classe = Mot();
    } else {
      o.Classe = nom;
    }
    if (Suivant('[')) {  // creation index
      Mot();
      Attendre(']');
    }
    for (;;) {
      if (MotCle("end")) return o;
      Blancs();
      if (pos_ >= t_.size()) Erreur("'end' attendu");
      // MotCle consumes the keyword it finds, so the cursor goes back to let the nested call read
      // it again and set Herite from it.
      const size_t avant = pos_;
      if (MotCle("object") || MotCle("inherited") || MotCle("inline")) {
        pos_ = avant;
        o.Enfants.push_back(Objet(profondeur + 1));
        continue;
      }
      std::string nomPropriete = Mot();
      Attendre('=');
      // Properties are kept in text order, duplicates included.
      o.Proprietes.emplace_back(std::move(nomPropriete), Valeur(profondeur + 1));
    }
  }

  // A quoted piece or #code, appended to `texte`; false when none stands here.
  // Pieces written one after the other join without blanks between them.
  bool MorceauChaine(std::string& texte) {
    if (pos_ >= t_.size()) return false;
    if (t_[pos_] == '\'') {
      ++pos_;
      for (;;) {
        if (pos_ >= t_.size() || t_[pos_] == '\n') Erreur("chaîne non fermée");
        const char c = t_[pos_++];
        if (c == '\'') {
          // A doubled quote stands for one quote and the piece goes on: 'l''eau' gives l'eau.
          if (pos_ < t_.size() && t_[pos_] == '\'') {
            texte += '\'';
            ++pos_;
            continue;
          }
          return true;
        }
        texte += c;
      }
    }
    if (t_[pos_] == '#') {
      ++pos_;
      long code = 0;
      size_t n = 0;
      while (pos_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[pos_]))) {
        // The code stops growing once past the Unicode range, so a long run of digits cannot
        // overflow, yet every digit is still consumed.
        if (code < 0x110000) code = code * 10 + (t_[pos_] - '0');
        ++pos_;
        ++n;
      }
      if (n == 0) Erreur("code de caractère attendu");
      if (code <= 255) {
        texte += static_cast<char>(code);
      } else {
        const int ansi = UnicodeToCp1252(static_cast<char32_t>(code));
        texte += ansi < 0 ? '?' : static_cast<char>(ansi);
      }
      return true;
    }
    return false;
  }

  TValeurDescription Valeur(Integer profondeur) {
    if (profondeur > ProfondeurMaxDescription) Erreur("valeurs trop imbriquées");
    TValeurDescription v;
    Blancs();
    if (pos_ >= t_.size()) Erreur("valeur attendue");
    const char c = t_[pos_];
    if (c == '\'' || c == '#') {
      v.Genre = TValeurDescription::Chaine;
      for (;;) {
        // Reached at the start and again after each "+", where a piece is compulsory. The inner
        // loop then takes the pieces that touch it, as in 'a'#39'b'.
        if (!MorceauChaine(v.Texte)) Erreur("chaîne attendue");
        while (MorceauChaine(v.Texte)) {
        }
        if (!Suivant('+')) break;
        // MorceauChaine does not skip blanks, so the line break after a "+" has to be passed here.
        Blancs();
      }
      return v;
    }
    if (c == '[') {
      ++pos_;
      v.Genre = TValeurDescription::Ensemble;
      if (Suivant(']')) return v;
      do {
        TValeurDescription e;
        e.Genre = TValeurDescription::Identificateur;
        e.Texte = Mot();
        v.Elements.push_back(std::move(e));
      } while (Suivant(','));
      Attendre(']');
      return v;
    }
    if (c == '(') {
      ++pos_;
      v.Genre = TValeurDescription::Liste;
      // List elements are separated by blanks alone, and a list may be empty.
      while (!Suivant(')')) {
        if (pos_ >= t_.size()) Erreur("')' attendu");
        v.Elements.push_back(Valeur(profondeur + 1));
      }
      return v;
    }
    if (c == '<') {
      ++pos_;
      v.Genre = TValeurDescription::Collection;
      while (!Suivant('>')) {
        if (!MotCle("item")) Erreur("'item' attendu");
        std::vector<std::pair<std::string, TValeurDescription>> item;
        while (!MotCle("end")) {
          if (pos_ >= t_.size()) Erreur("'end' attendu");
          std::string nom = Mot();
          Attendre('=');
          item.emplace_back(std::move(nom), Valeur(profondeur + 1));
        }
        v.Items.push_back(std::move(item));
      }
      return v;
    }
    if (c == '{') {
      ++pos_;
      v.Genre = TValeurDescription::Binaire;
      // High half of the byte being read, or -1 between bytes. "4A" sets it to 4, then adds 4 * 16
      // + 10 = 74. Blanks may stand anywhere between digits.
      int haut = -1;
      for (;;) {
        Blancs();
        if (pos_ >= t_.size()) Erreur("'}' attendu");
        if (t_[pos_] == '}') {
          ++pos_;
          break;
        }
        const int h = HexDigitValue(t_[pos_++]);
        if (h < 0) Erreur("chiffre hexadécimal attendu");
        if (haut < 0) {
          haut = h;
        } else {
          v.Texte += static_cast<char>(haut * 16 + h);
          haut = -1;
        }
      }
      if (haut >= 0) Erreur("nombre impair de chiffres");
      return v;
    }
    if (c == '-' || c == '+' || std::isdigit(static_cast<unsigned char>(c)) || c == '$') {
      const size_t d = pos_;
      if (c == '-' || c == '+') ++pos_;
      if (pos_ < t_.size() && t_[pos_] == '$') {
        ++pos_;
        const size_t h = pos_;
        while (pos_ < t_.size() && HexDigitValue(t_[pos_]) >= 0) ++pos_;
        // Sixteen digits fill 64 bits. $FFFFFFFFFFFFFFFF is read unsigned and becomes -1 in the
        // signed field; Genre keeps its default, Entier.
        if (pos_ == h || pos_ - h > 16) Erreur("nombre invalide");
        v.Nombre = static_cast<Int64>(std::strtoull(std::string(t_.substr(h, pos_ - h)).c_str(), nullptr, 16));
        if (c == '-') v.Nombre = -v.Nombre;
        return v;
      }
      // A sign inside the number counts only right after an "e": "1e-5" is read whole, "1-5" stops
      // after the 1.
      while (pos_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[pos_])) || t_[pos_] == '.' ||
                                  t_[pos_] == 'e' || t_[pos_] == 'E' ||
                                  ((t_[pos_] == '-' || t_[pos_] == '+') && (t_[pos_ - 1] == 'e' || t_[pos_ - 1] == 'E'))))
        ++pos_;
      // Copied because strtod and strtoll need a terminating zero, which a view does not have.
      // Whatever they leave unread, as in "1.2.3", makes the number invalid.
      const std::string nombre(t_.substr(d, pos_ - d));
      if (nombre.size() > 40) Erreur("nombre invalide");
      if (nombre.find_first_of(".eE") != std::string::npos) {
        v.Genre = TValeurDescription::Reel;
        char* fin = nullptr;
        v.NombreReel = std::strtod(nombre.c_str(), &fin);
        if (!fin || *fin) Erreur("nombre invalide");
      } else {
        v.Genre = TValeurDescription::Entier;
        char* fin = nullptr;
        v.Nombre = std::strtoll(nombre.c_str(), &fin, 10);
        if (!fin || *fin || nombre == "-" || nombre == "+") Erreur("nombre invalide");
      }
      return v;
    }
    v.Genre = TValeurDescription::Identificateur;
    v.Texte = Mot();
    return v;
  }

  std::string_view t_;
  size_t pos_ = 0;
};

}  // namespace

// The tree owns its strings, so the text may be freed once this returns.
TObjetDescription LireDescriptionFiche(std::string_view texte) { return TLecteurDescription(texte).Lire(); }
