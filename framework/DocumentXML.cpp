/*
 * Reads, edits and writes XML documents held as a pugixml tree. Callers pass and receive ANSI text
 * while the tree holds UTF-8, so names and values are converted at each crossing. An IXMLNode is
 * only a handle into the tree of its TXMLDocument: loading, deactivating or making a new root
 * destroys nodes, and handles to them must not be used afterwards. Loading parses into a new tree
 * that replaces the old one on success; saving walks the tree with TEcrivain, which encodes the
 * characters and escapes what the declared encoding cannot hold.
 */
#include "framework/DocumentXML.h"

#include <pugixml.hpp>

#include "platform/CodePages.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"

Q_RESOURCESTRING(SXMLNomIncorrect, "Nom XML incorrect : \"%s\"");
Q_RESOURCESTRING(SXMLNoeudNil, "Opération sur un noeud XML nil");
Q_RESOURCESTRING(SXMLPasUnElement, "Le noeud XML \"%s\" n'est pas un élément");
Q_RESOURCESTRING(SXMLDocumentIncorrect, "Document XML incorrect : %s (octet %d)");
Q_RESOURCESTRING(SXMLEncodageInconnu, "Encodage XML non pris en charge : \"%s\"");
Q_RESOURCESTRING(SXMLNomNonEncodable, "Le nom XML \"%s\" ne peut pas s'écrire en %s");

namespace {

using pugi::xml_node;

std::string VersUtf8(const std::string& ansi) { return AnsiToUtf8(ansi); }
std::string VersAnsi(const char* utf8) { return Utf8ToAnsi(utf8 ? utf8 : ""); }

// The gaps are deliberate: 0xD7 and 0xF7 are the multiplication and division signs, and 0x37E is
// the Greek question mark. Surrogates (0xD800 to 0xDFFF) fall outside the ranges too.
bool DebutDeNom(char32_t c) {
  return c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6) ||
         (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
         (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
         (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
         (c >= 0xFDF0 && c <= 0xFFFD);
}

// Digits, the hyphen, the dot and combining marks may continue a name but not start it: "a1"
// passes, "1a" does not.
bool SuiteDeNom(char32_t c) {
  return DebutDeNom(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
         (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// The next code point of well-formed UTF-8 (what pugixml holds); a damaged
// sequence gives U+FFFD and moves one byte on.
char32_t CodeSuivant(const std::string& s, std::size_t& i) {
  // The lead byte tells how many continuation bytes follow, each adding six bits. For C3 A9, n is
  // 1 and code starts at 3, then 3*64 + 0x29 = 233, the letter e with an acute accent.
  unsigned char c = static_cast<unsigned char>(s[i]);
  int n;
  char32_t code;
  if (c < 0x80) {
    ++i;
    return c;
  } else if ((c >> 5) == 6) {
    n = 1;
    code = c & 0x1F;
  } else if ((c >> 4) == 14) {
    n = 2;
    code = c & 0x0F;
  } else if ((c >> 3) == 30) {
    n = 3;
    code = c & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // i + n is the index of the last byte of the sequence, so a sequence cut off by the end of the
  // string is treated as damaged rather than read past it.
  if (i + n >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= n; ++k) {
    unsigned char d = static_cast<unsigned char>(s[i + k]);
    if ((d >> 6) != 2) {
      ++i;
      return 0xFFFD;
    }
    code = (code << 6) | (d & 0x3F);
  }
  i += n + 1;
  return code;
}

enum class TCible { Utf8, Latin1, Cp1252, Ascii };

// No name at all means UTF-8, the default of XML. On an unknown name the target is left unset, so
// the caller must test the result before using it.
bool CibleDEncodage(const std::string& encodage, TCible& cible) {
  std::string e = LowerCase(encodage);
  if (e.empty() || e == "utf-8" || e == "utf8") cible = TCible::Utf8;
  else if (e == "iso-8859-1" || e == "latin1" || e == "iso8859-1" || e == "iso_8859-1") cible = TCible::Latin1;
  else if (e == "windows-1252" || e == "cp1252") cible = TCible::Cp1252;
  else if (e == "us-ascii" || e == "ascii") cible = TCible::Ascii;
  else return false;
  return true;
}

// Writes a document's nodes in one encoding; markup is ASCII.
class TEcrivain {
 public:
  TEcrivain(TCible cible, std::string nomEncodage, bool indentation)
      : cible_(cible), nomEncodage_(std::move(nomEncodage)), indentation_(indentation) {}
  std::string& Sortie() { return out_; }

  // A CDATA section is written as ordinary escaped text: its content survives, its section marks
  // do not.
  void Noeud(const xml_node& n, int niveau) {
    switch (n.type()) {
      case pugi::node_element: Element(n, niveau); break;
      case pugi::node_pcdata:
      case pugi::node_cdata: Texte(n.value(), false); break;
      default: break;  // nothing else is kept in a document
    }
  }

 private:
  void Element(const xml_node& n, int niveau) {
    out_ += '<';
    Nom(n.name());
    for (const pugi::xml_attribute& a : n.attributes()) {
      out_ += ' ';
      Nom(a.name());
      out_ += "=\"";
      Texte(a.value(), true);
      out_ += '"';
    }
    if (!n.first_child()) {
      out_ += "/>";
      return;
    }
    out_ += '>';
    // Blanks may be added only between elements: never around a text.
    bool elementsSeuls = indentation_;
    // One text child turns indentation off for this element's own children. An element nested
    // deeper decides again for itself.
    for (const xml_node& c : n.children())
      if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) elementsSeuls = false;
    for (const xml_node& c : n.children()) {
      if (elementsSeuls) Ligne(niveau + 1);
      Noeud(c, niveau + 1);
    }
    if (elementsSeuls) Ligne(niveau);
    out_ += "</";
    Nom(n.name());
    out_ += '>';
  }

  void Ligne(int niveau) {
    out_ += '\n';
    out_.append(2 * static_cast<std::size_t>(niveau), ' ');
  }

  // Markup has no character references inside names, so a character missing from the target
  // encoding must raise here, where Texte could still write a reference.
  void Nom(const char* utf8) {
    std::string s(utf8);
    for (std::size_t i = 0; i < s.size();) {
      char32_t c = CodeSuivant(s, i);
      if (!Caractere(c))
        throw EXMLDocError(Format(LoadResString(SXMLNomNonEncodable), {VersAnsi(utf8), nomEncodage_}));
    }
  }

  void Texte(const char* utf8, bool attribut) {
    std::string s(utf8);
    for (std::size_t i = 0; i < s.size();) {
      char32_t c = CodeSuivant(s, i);
      // In this switch "continue" goes on to the next character of the loop, while "break" leads
      // to the encoding step below.
      switch (c) {
        case '&': out_ += "&amp;"; continue;
        case '<': out_ += "&lt;"; continue;
        case '>': out_ += "&gt;"; continue;
        case '\r': out_ += "&#13;"; continue;  // a raw one would read back as a line feed
        case '"':
          if (attribut) {
            out_ += "&quot;";
            continue;
          }
          break;
        case '\t':
        case '\n':
          // Attribute values have their white space made blanks on reading.
          if (attribut) {
            out_ += c == '\t' ? "&#9;" : "&#10;";
            continue;
          }
          break;
        default: break;
      }
      if (c < 0x20 && c != '\t' && c != '\n') continue;  // XML 1.0 cannot carry it
      if (c == 0xFFFE || c == 0xFFFF) continue;
      // A character the target lacks becomes a decimal reference. The euro sign, 0x20AC, gives
      // "&#8364;" in Latin-1, but the single byte 0x80 in windows-1252.
      if (!Caractere(c)) out_ += "&#" + IntToStr(static_cast<unsigned>(c)) + ";";
    }
  }

  // Appends the character in the target encoding; false when it has none.
  bool Caractere(char32_t c) {
    switch (cible_) {
      case TCible::Utf8: AppendUtf8(out_, c); return true;
      case TCible::Latin1:
        if (c > 0xFF) return false;
        out_ += static_cast<char>(c);
        return true;
      case TCible::Cp1252: {
        // Code points above 0xFFFF have no place in this code page and are refused before the
        // lookup.
        int b = c <= 0xFFFF ? UnicodeToCp1252(c) : -1;
        if (b < 0) return false;
        out_ += static_cast<char>(b);
        return true;
      }
      case TCible::Ascii:
        if (c > 0x7F) return false;
        out_ += static_cast<char>(c);
        return true;
    }
    return false;
  }

  TCible cible_;
  std::string nomEncodage_;
  bool indentation_;
  std::string out_;
};

// The encoding named by a declaration at the start of the bytes ("" when
// there is none).
std::string EncodageDeclare(const std::string& octets) {
  // Only a declaration starting at the very first byte counts. After a byte order mark the answer
  // is empty, and recognising the encoding is left to pugixml.
  if (octets.compare(0, 5, "<?xml") != 0) return {};
  std::size_t fin = octets.find("?>");
  std::string decl = octets.substr(0, fin);
  std::size_t p = decl.find("encoding");
  if (p == std::string::npos) return {};
  p = decl.find_first_of("\"'", p);
  if (p == std::string::npos) return {};
  // The value ends at the same kind of quote that opened it, single or double; without one the
  // encoding counts as undeclared.
  std::size_t q = decl.find(decl[p], p + 1);
  return q == std::string::npos ? std::string() : decl.substr(p + 1, q - p - 1);
}

}  // namespace

bool NomXMLValide(const std::string& nom) {
  if (nom.empty()) return false;
  // The test runs on UTF-16 units, so a character needing a surrogate pair makes the name invalid.
  WideString w = AnsiToUtf16(nom);
  for (std::size_t i = 0; i < w.size(); ++i)
    if (!(i == 0 ? DebutDeNom(w[i]) : SuiteDeNom(w[i]))) return false;
  return true;
}

// ---------------------------------------------------------------------------
// IXMLNode

void IXMLNode::Verifier() const {
  if (!noeud_) throw EXMLDocError(LoadResString(SXMLNoeudNil));
}

// Does not raise on a nil handle: pugixml gives an empty node the type node_null, so the answer is
// false.
bool IXMLNode::EstElement() const { return xml_node(noeud_).type() == pugi::node_element; }

bool IXMLNode::EstTexte() const {
  auto t = xml_node(noeud_).type();
  return t == pugi::node_pcdata || t == pugi::node_cdata;
}

std::string IXMLNode::NodeName() const {
  Verifier();
  xml_node n(noeud_);
  switch (n.type()) {
    case pugi::node_element: return VersAnsi(n.name());
    case pugi::node_pcdata: return "#text";
    case pugi::node_cdata: return "#cdata-section";
    case pugi::node_document: return "#document";
    default: return {};
  }
}

std::string IXMLNode::LocalName() const {
  std::string nom = NodeName();
  // Only element names are split, at the first colon: "a:b" gives "b". The "#text" kind of name
  // comes back whole.
  std::size_t p = EstElement() ? nom.find(':') : std::string::npos;
  return p == std::string::npos ? nom : nom.substr(p + 1);
}

IXMLNode IXMLNode::ParentNode() const {
  Verifier();
  // The parent of the root element is the document node, whose own parent is a nil handle; most
  // calls on that raise.
  return IXMLNode(xml_node(noeud_).parent().internal_object());
}

std::vector<IXMLNode> IXMLNode::ChildNodes() const {
  Verifier();
  // The answer is a snapshot, so children added later do not appear in it.
  std::vector<IXMLNode> r;
  for (xml_node c : xml_node(noeud_).children()) {
    IXMLNode n(c.internal_object());
    if (n.EstElement() || n.EstTexte()) r.push_back(n);
  }
  return r;
}

std::vector<IXMLNode> IXMLNode::ChildElements() const {
  Verifier();
  std::vector<IXMLNode> r;
  for (xml_node c : xml_node(noeud_).children())
    if (c.type() == pugi::node_element) r.push_back(IXMLNode(c.internal_object()));
  return r;
}

IXMLNode IXMLNode::AddChild(const std::string& nom) {
  Verifier();
  xml_node n(noeud_);
  // The document node is accepted as well as elements. Both checks come before the append, so a
  // refused name leaves the tree unchanged.
  if (n.type() != pugi::node_element && n.type() != pugi::node_document)
    throw EXMLDocError(Format(LoadResString(SXMLPasUnElement), {NodeName()}));
  if (!NomXMLValide(nom)) throw EXMLDocError(Format(LoadResString(SXMLNomIncorrect), {nom}));
  xml_node c = n.append_child(pugi::node_element);
  c.set_name(VersUtf8(nom).c_str());
  return IXMLNode(c.internal_object());
}

bool IXMLNode::HasAttribute(const std::string& nom) const {
  Verifier();
  return static_cast<bool>(xml_node(noeud_).attribute(VersUtf8(nom).c_str()));
}

std::string IXMLNode::GetAttribute(const std::string& nom) const {
  Verifier();
  // A missing attribute reads as an empty string, just like one that is present but empty;
  // HasAttribute tells them apart.
  return VersAnsi(xml_node(noeud_).attribute(VersUtf8(nom).c_str()).value());
}

void IXMLNode::SetAttribute(const std::string& nom, const std::string& valeur) {
  Verifier();
  xml_node n(noeud_);
  if (n.type() != pugi::node_element) throw EXMLDocError(Format(LoadResString(SXMLPasUnElement), {NodeName()}));
  if (!NomXMLValide(nom)) throw EXMLDocError(Format(LoadResString(SXMLNomIncorrect), {nom}));
  std::string u = VersUtf8(nom);
  pugi::xml_attribute a = n.attribute(u.c_str());
  // An existing attribute is overwritten in place and keeps its position; a new one goes last.
  if (!a) a = n.append_attribute(u.c_str());
  a.set_value(VersUtf8(valeur).c_str());
}

bool IXMLNode::HasText() const {
  Verifier();
  for (xml_node c : xml_node(noeud_).children())
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) return true;
  return false;
}

std::string IXMLNode::Text() const {
  Verifier();
  xml_node n(noeud_);
  if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) return VersAnsi(n.value());
  std::string utf8;
  // Only direct children count: for <a>x<b>y</b>z</a> the text of a is "xz".
  for (xml_node c : n.children())
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) utf8 += c.value();
  return VersAnsi(utf8.c_str());
}

void IXMLNode::SetText(const std::string& texte) {
  Verifier();
  xml_node n(noeud_);
  if (n.type() != pugi::node_element) throw EXMLDocError(Format(LoadResString(SXMLPasUnElement), {NodeName()}));
  for (xml_node c = n.first_child(); c;) {
    // The successor is read first because removing a node destroys its links.
    xml_node suivant = c.next_sibling();
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) n.remove_child(c);
    c = suivant;
  }
  // Child elements stay and the new text goes behind them: setting "z" on <a>x<b/>y</a> gives
  // <a><b/>z</a>. An empty text adds no node, so an element without other children is written as
  // an empty tag.
  if (!texte.empty()) n.append_child(pugi::node_pcdata).set_value(VersUtf8(texte).c_str());
}

// ---------------------------------------------------------------------------
// TXMLDocument

TXMLDocument::TXMLDocument() : doc_(std::make_unique<pugi::xml_document>()) {}

TXMLDocument::~TXMLDocument() = default;

void TXMLDocument::SetActive(bool actif) {
  // Deactivating empties the tree but leaves version, encoding and standalone as they were.
  // Activating only sets the flag and loads nothing.
  if (!actif) doc_->reset();
  actif_ = actif;
}

IXMLNode TXMLDocument::DocumentElement() const { return IXMLNode(doc_->document_element().internal_object()); }

IXMLNode TXMLDocument::CreerElementRacine(const std::string& nom) {
  // Checked before the old root is removed, so a bad name costs the document nothing.
  if (!NomXMLValide(nom)) throw EXMLDocError(Format(LoadResString(SXMLNomIncorrect), {nom}));
  actif_ = true;
  while (xml_node e = doc_->document_element()) doc_->remove_child(e);
  xml_node r = doc_->append_child(pugi::node_element);
  r.set_name(VersUtf8(nom).c_str());
  return IXMLNode(r.internal_object());
}

void TXMLDocument::LoadFromXML(const std::string& octets) {
  std::string declare = EncodageDeclare(octets);
  std::string lowered = LowerCase(declare);
  std::string source = octets;
  pugi::xml_encoding encodage = pugi::encoding_auto;
  if (lowered == "windows-1252" || lowered == "cp1252") {
    // pugixml has no windows-1252 decoder, so the bytes are converted beforehand. The encoding is
    // then given explicitly, because the text still carries its old declaration.
    source = CodePageToUtf8(1252, octets);
    encodage = pugi::encoding_utf8;
  } else if (lowered == "us-ascii" || lowered == "ascii") {
    // ASCII is a subset of UTF-8, so these bytes need no conversion.
    encodage = pugi::encoding_utf8;
  }
  // No DTD processing (parse_doctype is off: a document type declaration is
  // skipped whole), no external entities: pugixml has none to fetch.
  const unsigned options = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;
  // Parsed apart from the current tree: a failure raises before doc_ or the properties change.
  auto doc = std::make_unique<pugi::xml_document>();
  pugi::xml_parse_result r = doc->load_buffer(source.data(), source.size(), options, encodage);
  if (!r)
    throw EXMLDocError(Format(LoadResString(SXMLDocumentIncorrect), {r.description(), Int64(r.offset)}));
  // Reset first, so that nothing of the previous document remains when the new declaration is
  // absent or partial.
  version_ = "1.0";
  // Kept as declared, since saving picks its target encoding from this name.
  encodage_ = declare;
  autonome_.clear();
  // The declaration is kept as the document's properties, not as a node.
  for (xml_node c = doc->first_child(); c;) {
    xml_node suivant = c.next_sibling();
    if (c.type() == pugi::node_declaration) {
      if (auto a = c.attribute("version")) version_ = a.value();
      if (auto a = c.attribute("standalone")) autonome_ = a.value();
      doc->remove_child(c);
    }
    c = suivant;
  }
  doc_ = std::move(doc);
  actif_ = true;
}

void TXMLDocument::LoadFromStream(TStream& flux) {
  Int64 reste = flux.Remaining();
  // Reads from the current position to the end, not the whole stream; with nothing left, an empty
  // text goes to the parser.
  std::string octets(static_cast<std::size_t>(reste > 0 ? reste : 0), '\0');
  if (!octets.empty()) flux.ReadBuffer(octets.data(), static_cast<Integer>(octets.size()));
  LoadFromXML(octets);
}

void TXMLDocument::LoadFromFile(const std::string& nomFichier) {
  TFileStream f(nomFichier, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(f);
}

std::string TXMLDocument::SaveToXML() const {
  TCible cible;
  // Tested before anything is written, as the writer needs a known target.
  if (!CibleDEncodage(encodage_, cible))
    throw EXMLDocError(Format(LoadResString(SXMLEncodageInconnu), {encodage_}));
  TEcrivain e(cible, encodage_, indentation_);
  // The declaration goes straight into the writer's own buffer, so the elements that follow are
  // appended behind it.
  std::string& out = e.Sortie();
  out = "<?xml version=\"" + (version_.empty() ? std::string("1.0") : version_) + "\"";
  if (!encodage_.empty()) out += " encoding=\"" + encodage_ + "\"";
  if (!autonome_.empty()) out += " standalone=\"" + autonome_ + "\"";
  out += "?>\n";
  for (xml_node c : doc_->children())
    if (c.type() == pugi::node_element) {
      e.Noeud(c, 0);
      out += '\n';
    }
  return out;
}

void TXMLDocument::SaveToStream(TStream& flux) const {
  // The text is complete before the first write, so an encoding error leaves the stream untouched.
  std::string octets = SaveToXML();
  flux.WriteBuffer(octets.data(), static_cast<Integer>(octets.size()));
}

// Creating the file discards its old content, so an unknown encoding or a name that cannot be
// written has to raise before that.
void TXMLDocument::SaveToFile(const std::string& nomFichier) const {
  std::string octets = SaveToXML();  // before the file is touched
  TFileStream f(nomFichier, fmCreate);
  f.WriteBuffer(octets.data(), static_cast<Integer>(octets.size()));
  f.Flush();
}
