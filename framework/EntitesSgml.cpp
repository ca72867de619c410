/*
 * Converts text between characters, numeric references and named references. The constructors fill
 * a table from code to whole reference; the four basic entries come first and the HTML ones are
 * added to them. TFragmentSgml reads ANSI markup by making each reference numeric, decoding the
 * code page, then turning codes above 127 into characters. Writing goes the other way: units the
 * code page loses become numeric references, which are named at the end when the table has a name.
 * TNoeudTexteSgml escapes plain text first, so that what it stores is already valid markup for
 * these conversions.
 */
#include "framework/EntitesSgml.h"

#include <cstring>

#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

namespace {

// `nom` is the bare name, without "&" and ";"; Reference adds them before the entry goes into the
// table.
struct Entite {
  Cardinal code;
  const char* nom;
};

// The named references of HTML 4.01 beyond the four of SGML: the Latin-1
// set, the symbols and Greek letters, and the special characters.
constexpr Entite kEntitesHtml[] = {
    {160, "nbsp"}, {161, "iexcl"}, {162, "cent"}, {163, "pound"}, {164, "curren"}, {165, "yen"},
    {166, "brvbar"}, {167, "sect"}, {168, "uml"}, {169, "copy"}, {170, "ordf"}, {171, "laquo"},
    {172, "not"}, {173, "shy"}, {174, "reg"}, {175, "macr"}, {176, "deg"}, {177, "plusmn"},
    {178, "sup2"}, {179, "sup3"}, {180, "acute"}, {181, "micro"}, {182, "para"}, {183, "middot"},
    {184, "cedil"}, {185, "sup1"}, {186, "ordm"}, {187, "raquo"}, {188, "frac14"}, {189, "frac12"},
    {190, "frac34"}, {191, "iquest"}, {192, "Agrave"}, {193, "Aacute"}, {194, "Acirc"},
    {195, "Atilde"}, {196, "Auml"}, {197, "Aring"}, {198, "AElig"}, {199, "Ccedil"},
    {200, "Egrave"}, {201, "Eacute"}, {202, "Ecirc"}, {203, "Euml"}, {204, "Igrave"},
    {205, "Iacute"}, {206, "Icirc"}, {207, "Iuml"}, {208, "ETH"}, {209, "Ntilde"}, {210, "Ograve"},
    {211, "Oacute"}, {212, "Ocirc"}, {213, "Otilde"}, {214, "Ouml"}, {215, "times"},
    {216, "Oslash"}, {217, "Ugrave"}, {218, "Uacute"}, {219, "Ucirc"}, {220, "Uuml"},
    {221, "Yacute"}, {222, "THORN"}, {223, "szlig"}, {224, "agrave"}, {225, "aacute"},
    {226, "acirc"}, {227, "atilde"}, {228, "auml"}, {229, "aring"}, {230, "aelig"}, {231, "ccedil"},
    {232, "egrave"}, {233, "eacute"}, {234, "ecirc"}, {235, "euml"}, {236, "igrave"},
    {237, "iacute"}, {238, "icirc"}, {239, "iuml"}, {240, "eth"}, {241, "ntilde"}, {242, "ograve"},
    {243, "oacute"}, {244, "ocirc"}, {245, "otilde"}, {246, "ouml"}, {247, "divide"},
    {248, "oslash"}, {249, "ugrave"}, {250, "uacute"}, {251, "ucirc"}, {252, "uuml"},
    {253, "yacute"}, {254, "thorn"}, {255, "yuml"}, {338, "OElig"}, {339, "oelig"}, {352, "Scaron"},
    {353, "scaron"}, {376, "Yuml"}, {402, "fnof"}, {710, "circ"}, {732, "tilde"}, {913, "Alpha"},
    {914, "Beta"}, {915, "Gamma"}, {916, "Delta"}, {917, "Epsilon"}, {918, "Zeta"}, {919, "Eta"},
    {920, "Theta"}, {921, "Iota"}, {922, "Kappa"}, {923, "Lambda"}, {924, "Mu"}, {925, "Nu"},
    {926, "Xi"}, {927, "Omicron"}, {928, "Pi"}, {929, "Rho"}, {931, "Sigma"}, {932, "Tau"},
    {933, "Upsilon"}, {934, "Phi"}, {935, "Chi"}, {936, "Psi"}, {937, "Omega"}, {945, "alpha"},
    {946, "beta"}, {947, "gamma"}, {948, "delta"}, {949, "epsilon"}, {950, "zeta"}, {951, "eta"},
    {952, "theta"}, {953, "iota"}, {954, "kappa"}, {955, "lambda"}, {956, "mu"}, {957, "nu"},
    {958, "xi"}, {959, "omicron"}, {960, "pi"}, {961, "rho"}, {962, "sigmaf"}, {963, "sigma"},
    {964, "tau"}, {965, "upsilon"}, {966, "phi"}, {967, "chi"}, {968, "psi"}, {969, "omega"},
    {977, "thetasym"}, {978, "upsih"}, {982, "piv"}, {8194, "ensp"}, {8195, "emsp"},
    {8201, "thinsp"}, {8204, "zwnj"}, {8205, "zwj"}, {8206, "lrm"}, {8207, "rlm"}, {8211, "ndash"},
    {8212, "mdash"}, {8216, "lsquo"}, {8217, "rsquo"}, {8218, "sbquo"}, {8220, "ldquo"},
    {8221, "rdquo"}, {8222, "bdquo"}, {8224, "dagger"}, {8225, "Dagger"}, {8226, "bull"},
    {8230, "hellip"}, {8240, "permil"}, {8242, "prime"}, {8243, "Prime"}, {8249, "lsaquo"},
    {8250, "rsaquo"}, {8254, "oline"}, {8260, "frasl"}, {8364, "euro"}, {8465, "image"},
    {8472, "weierp"}, {8476, "real"}, {8482, "trade"}, {8501, "alefsym"}, {8592, "larr"},
    {8593, "uarr"}, {8594, "rarr"}, {8595, "darr"}, {8596, "harr"}, {8629, "crarr"}, {8656, "lArr"},
    {8657, "uArr"}, {8658, "rArr"}, {8659, "dArr"}, {8660, "hArr"}, {8704, "forall"},
    {8706, "part"}, {8707, "exist"}, {8709, "empty"}, {8711, "nabla"}, {8712, "isin"},
    {8713, "notin"}, {8715, "ni"}, {8719, "prod"}, {8721, "sum"}, {8722, "minus"}, {8727, "lowast"},
    {8730, "radic"}, {8733, "prop"}, {8734, "infin"}, {8736, "ang"}, {8743, "and"}, {8744, "or"},
    {8745, "cap"}, {8746, "cup"}, {8747, "int"}, {8756, "there4"}, {8764, "sim"}, {8773, "cong"},
    {8776, "asymp"}, {8800, "ne"}, {8801, "equiv"}, {8804, "le"}, {8805, "ge"}, {8834, "sub"},
    {8835, "sup"}, {8836, "nsub"}, {8838, "sube"}, {8839, "supe"}, {8853, "oplus"},
    {8855, "otimes"}, {8869, "perp"}, {8901, "sdot"}, {8968, "lceil"}, {8969, "rceil"},
    {8970, "lfloor"}, {8971, "rfloor"}, {9001, "lang"}, {9002, "rang"}, {9674, "loz"},
    {9824, "spades"}, {9827, "clubs"}, {9829, "hearts"}, {9830, "diams"},
};

std::string Reference(const char* nom) { return std::string("&") + nom + ";"; }

// The body of a numeric reference: decimal digits only, 0..65535.
bool LireCode(const std::string& corps, Cardinal& code) {
  // The length limit keeps v at 99999 at most, so the loop cannot overflow. Leading zeros count
  // towards it: "00233" reads as 233, while "000233" is refused.
  if (corps.empty() || corps.size() > 5) return false;
  Cardinal v = 0;
  for (char c : corps) {
    // Refuses signs, blanks and the hexadecimal form: "x41" fails on its first character.
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<Cardinal>(c - '0');
  }
  // 65535 is the largest value of one UTF-16 unit. `code` is written only on success, so callers
  // must test the answer before using it.
  if (v > 65535) return false;
  code = v;
  return true;
}

// `esperluette` is a 0-based index; the message shows it counted from 1.
[[noreturn]] void NonTerminee(const std::string& texte, std::size_t esperluette) {
  throw EConvertError(Format(LoadResString(EntiteSgml_RS_EntiteNonTerminee_SD),
                             {texte, static_cast<Integer>(esperluette + 1)}));
}

[[noreturn]] void HorsBorne(const std::string& corps, const std::string& texte, std::size_t esperluette) {
  throw EConvertError(Format(LoadResString(EntiteSgml_RS_EntiteHorsBorne_SSD),
                             {corps, texte, static_cast<Integer>(esperluette + 1)}));
}

}  // namespace

// The values keep their "&" and ";" because NommesVersNumeriques looks up the reference exactly as
// it was cut from the text.
TEntitesSgml::TEntitesSgml() : TAssociationCardinalString("", true) {
  Associer(34, "&quot;");
  Associer(38, "&amp;");
  Associer(60, "&lt;");
  Associer(62, "&gt;");
}

// `copie` is the start of the text not yet written to r, `recherche` the point where the next "&"
// is sought. A numeric reference moves only `recherche`, so it is copied later with the text
// around it. For "a&eacute;b&#65;" the first reference spans 1..8: r becomes "a&#233;" and copie
// 9; the second is only checked, and the final append adds "b&#65;".
std::string TEntitesSgml::NommesVersNumeriques(const std::string& texte) const {
  std::string r;
  r.reserve(texte.size());
  std::size_t copie = 0, recherche = 0;
  while (true) {
    std::size_t amp = texte.find('&', recherche);
    if (amp == std::string::npos) break;
    // The nearest ";" ends the reference however far it is, so in "a & b; c" the text "& b;" is
    // looked up as a name and raises. A literal "&" must therefore arrive as "&amp;".
    std::size_t pv = texte.find(';', amp + 1);
    if (pv == std::string::npos) NonTerminee(texte, amp);
    if (amp + 1 < texte.size() && texte[amp + 1] == '#') {
      // For "&#233;" at 0, pv is 5 and the body is the 3 characters from index 2. "&#;" gives an
      // empty body, which LireCode refuses.
      std::string corps = texte.substr(amp + 2, pv - amp - 2);
      Cardinal code;
      if (!LireCode(corps, code)) HorsBorne(corps, texte, amp);
    } else {
      std::string reference = texte.substr(amp, pv - amp + 1);
      Cardinal code;
      if (!CleDeObjet(reference, code)) throw EConvertError(Format(LoadResString(EntiteSgml_RS_EntiteInconnue_S), {reference}));
      r.append(texte, copie, amp - copie);
      r += "&#" + std::to_string(code) + ";";
      copie = pv + 1;
    }
    recherche = pv + 1;
  }
  r.append(texte, copie, std::string::npos);
  return r;
}

// Seeks "&#" only, so named references and a lone "&" pass through untouched. A code without a
// name in this table stays numeric: "&#38;" becomes "&amp;" but "&#65;" is kept. Malformed numeric
// references raise as in NommesVersNumeriques.
std::string TEntitesSgml::NumeriquesVersNommes(const std::string& texte) const {
  std::string r;
  r.reserve(texte.size());
  std::size_t copie = 0, recherche = 0;
  while (true) {
    std::size_t amp = texte.find("&#", recherche);
    if (amp == std::string::npos) break;
    std::size_t pv = texte.find(';', amp + 2);
    if (pv == std::string::npos) NonTerminee(texte, amp);
    std::string corps = texte.substr(amp + 2, pv - amp - 2);
    Cardinal code;
    if (!LireCode(corps, code)) HorsBorne(corps, texte, amp);
    std::string nom = Objet(code);
    if (!nom.empty()) {
      r.append(texte, copie, amp - copie);
      r += nom;
      copie = pv + 1;
    }
    recherche = pv + 1;
  }
  r.append(texte, copie, std::string::npos);
  return r;
}

// The detour through UTF-8 cannot disturb the search, since the bytes of "&", "#", ";" and the
// digits never occur inside a multi-byte sequence.
WideString TEntitesSgml::NumeriquesVersNommesUnicode(const WideString& texte) const {
  return Utf8ToUtf16(NumeriquesVersNommes(Utf16ToUtf8(texte)));
}

// The base constructor has already stored the four basic references, so this table answers for
// both sets.
TEntitesHtml::TEntitesHtml() {
  for (const Entite& e : kEntitesHtml) Associer(e.code, Reference(e.nom));
}

// Registers for finalisation whenever it creates the table, so that Finaliser gets to free it.
TEntitesHtml& TEntitesHtmlParDefaut::Instance() {
  if (!instance_) {
    instance_ = new TEntitesHtml;
    InscrireAFinaliser(StaticClass());
  }
  return *instance_;
}

void TEntitesHtmlParDefaut::Finaliser() {
  delete instance_;
  // Without the reset, a later Instance() would return the deleted table instead of building a new
  // one. References obtained earlier are no longer valid after this call.
  instance_ = nullptr;
}

TEntitesHtml& EntitesHtml() { return TEntitesHtmlParDefaut::Instance(); }

// ---------------------------------------------------------------------------

TEntitesSgml& TFragmentSgml::Entites() const {
  // A fragment may be built without a table; the lack shows only here, at the first conversion
  // that needs one.
  if (!FEntites) throw EConvertError("TFragmentSgml: aucune table d'entités");
  return *FEntites;
}

// For "&eacute; &amp;" the first step gives "&#233; &#38;". The loop turns 233 into its character
// and leaves "&#38;", as 38 is not above 127, and the last step names it "&amp;" again. Markup
// characters thus stay escaped in the result.
WideString TFragmentSgml::AnsiVersUnicode(const std::string& texte, Integer pageDeCode) {
  // Named references become numeric, the text becomes UTF-16, and every
  // reference to a character above 127 becomes the character itself.
  WideString w = AnsiVersUnicodeSimple(Entites().NommesVersNumeriques(texte), pageDeCode);
  WideString r;
  r.reserve(w.size());
  // Set when some "&" is kept, so that the renaming pass runs only when there may be a reference
  // to name.
  bool resteReference = false;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (w[i] == u'&' && i + 1 < w.size()) {
      std::size_t pv = w.find(u';', i);
      Cardinal code = 0;
      // `pv > i + 2` demands at least one character between "&#" and ";".
      bool chiffres = pv != WideString::npos && pv > i + 2 && w[i + 1] == u'#';
      for (std::size_t k = i + 2; chiffres && k < pv; ++k) {
        // Stops before a further digit could take the value far past 16 bits: from 6553 the
        // largest next value is 65539, which the range test below still rejects.
        if (w[k] < u'0' || w[k] > u'9' || code > 6553) chiffres = false;
        else code = code * 10 + (w[k] - u'0');
      }
      if (chiffres && code > 127 && code <= 0xFFFF) {
        r += static_cast<char16_t>(code);
        // The loop's own increment then steps over the ";".
        i = pv;
        continue;
      }
      resteReference = true;
    }
    r += w[i];
  }
  return resteReference ? Entites().NumeriquesVersNommesUnicode(r) : r;
}

// The text must already be markup: the final naming pass raises on a malformed "&#". For "é &amp;"
// and a page lacking "é", the first pass differs at 0, w becomes "&#233; &amp;", the second pass
// round-trips, and naming gives "&eacute; &amp;" with the HTML table.
std::string TFragmentSgml::UnicodeVersAnsi(const WideString& texte, Integer pageDeCode) {
  // Each character that does not come back unchanged from the code page
  // (missing, or only a best-fit substitute) becomes a numeric reference,
  // until the whole text round-trips.
  WideString w = texte;
  std::string ansi;
  std::size_t debut = 0;
  while (true) {
    ansi = UnicodeVersAnsiSimple(w, pageDeCode);
    WideString retour = AnsiVersUnicodeSimple(ansi, pageDeCode);
    if (retour == w) break;
    // Everything before `debut` has already compared equal, so the search resumes there.
    std::size_t p = debut;
    while (p < w.size() && p < retour.size() && w[p] == retour[p]) ++p;
    if (p >= w.size()) break;  // only the tail differs: nothing left to replace
    // Replacing one of these characters would put it straight back, as "&" gives "&#38;", and the
    // loop would not end.
    char16_t u = w[p];
    // The characters of a reference must themselves survive the code page.
    if (u == u'&' || u == u'#' || u == u';' || (u >= u'0' && u <= u'9'))
      throw EConvertError(Format(LoadResString(ChaineUnicode_RS_PageDeCodeInconnue_D), {pageDeCode}));
    // Replaces all later occurrences of the unit too, so a repeated character costs a single pass.
    w = RemplacerParReference(u, w, p);
    // Stays on the start of the new reference, so the next pass checks that its own characters
    // survive the code page.
    debut = p;
  }
  return Entites().NumeriquesVersNommes(ansi);
}

std::string TFragmentSgml::AnsiVersUtf8(const std::string& texte, Integer pageDeCode) {
  return Utf16ToUtf8(AnsiVersUnicode(texte, pageDeCode));
}

std::string TFragmentSgml::Utf8VersAnsi(const std::string& texte, Integer pageDeCode) {
  return UnicodeVersAnsi(Utf8ToUtf16(texte), pageDeCode);
}

// Only the four basic references are undone; a numeric one such as "&#65;" remains as written.
std::string TFragmentSgml::GetTexteUtf8() { return Desechapper(GetTexteUnicode()); }

// Uses the simple conversion because the unescaped text is no longer markup; Utf8VersAnsi would
// write references into it.
std::string TFragmentSgml::GetTexte(Integer pageDeCode) { return Utf8VersAnsiSimple(GetTexteUtf8(), pageDeCode); }

// A single pass from left to right that never rereads its output: "&amp;lt;" gives "&lt;", not
// "<".
std::string TFragmentSgml::Desechapper(const std::string& texte) {
  static const struct {
    const char* reference;
    char caractere;
  } kReferences[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&amp;", '&'}};
  std::string r;
  r.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size();) {
    bool remplace = false;
    if (texte[i] == '&') {
      for (const auto& ref : kReferences) {
        // Near the end of the text compare sees a shorter piece and finds it different, so an
        // unfinished "&amp" is copied as it stands.
        if (texte.compare(i, std::strlen(ref.reference), ref.reference) == 0) {
          r += ref.caractere;
          i += std::strlen(ref.reference);
          remplace = true;
          break;
        }
      }
    }
    if (!remplace) r += texte[i++];
  }
  return r;
}

WideString TFragmentSgml::RemplacerCaractere(char16_t unite, const WideString& remplacement, std::size_t debut,
                                             const WideString& texte) {
  if (debut >= texte.size()) return texte;
  // Counting first lets r be reserved once, at a size that is never too small.
  std::size_t n = 0;
  for (std::size_t i = debut; i < texte.size(); ++i) n += texte[i] == unite;
  WideString r;
  r.reserve(texte.size() + n * remplacement.size());
  r.append(texte, 0, debut);
  // The scan runs over the source, not the result, so a replacement that contains `unite` is not
  // replaced again.
  for (std::size_t i = debut; i < texte.size(); ++i) {
    if (texte[i] == unite) r += remplacement;
    else r += texte[i];
  }
  return r;
}

WideString TFragmentSgml::RemplacerParReference(char16_t unite, const WideString& texte, std::size_t debut) {
  // The reference is pure ASCII, so widening it character by character gives correct UTF-16.
  std::string ref = "&#" + std::to_string(static_cast<unsigned>(unite)) + ";";
  return RemplacerCaractere(unite, WideString(ref.begin(), ref.end()), debut, texte);
}

// ---------------------------------------------------------------------------

std::string TNoeudTexteSgml::Echapper(const std::string& texte, bool echapperGuillemets) {
  std::string r;
  r.reserve(texte.size() + texte.size() / 8);
  // Each source character is handled once, so the "&" of an added reference is not escaped again:
  // "a&<" gives "a&amp;&lt;".
  for (char c : texte) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"':
        if (echapperGuillemets) {
          r += "&quot;";
          break;
        }
        // Without the flag, the quote is copied like an ordinary character.
        [[fallthrough]];
      default: r += c;
    }
  }
  return r;
}

// Escaping comes before storing because the ANSI form is read as markup, where a bare "&" raises
// on conversion.
void TNoeudTexteSgml::SetTexteSgml(Integer pageDeCode, const std::string& texte) {
  SetTexteAnsi(pageDeCode, Echapper(texte, FEchapperGuillemets != 0));
}

void TNoeudTexteSgml::SetTexteUtf8(const std::string& texte) {
  SetTexteUnicode(Echapper(texte, FEchapperGuillemets != 0));
}
