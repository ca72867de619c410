// XML documents in place of the platform's XML document object: a document
// (TXMLDocument) and references to its nodes (IXMLNode), over pugixml.
//
// Texts given and answered are ANSI (Windows-1252), as everywhere in the
// program; the document keeps them in Unicode and writes them in the
// encoding its declaration names ("UTF-8" when none; "ISO-8859-1",
// "windows-1252" and "US-ASCII" too, characters the encoding lacks being
// written as character references).
//
// Reading never processes a DTD and never fetches or expands an external
// entity: only the five predefined entities and character references are
// understood. A document type declaration is skipped.
//
// Writing produces well-formed XML 1.0 whatever the texts hold: carriage
// returns, tabs and line feeds in attributes (and carriage returns in text)
// are written as character references, so they read back as they were;
// control characters that XML 1.0 cannot carry at all (below 0x20, other
// than tab, line feed and carriage return) are left out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Types.h"

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

class TStream;

// Misuse of a document (an invalid name, a node of no document) and
// documents that cannot be read.
Q_EXCEPTION(EXMLDocError, Exception)

// Whether the text is an XML 1.0 name (element and attribute names).
bool NomXMLValide(const std::string& nom);

// A reference to a node of a document: copied freely, never owning; the
// default one is nil. It is valid as long as its node is in its document.
class IXMLNode {
 public:
  IXMLNode() = default;
  explicit operator bool() const { return noeud_ != nullptr; }
  bool operator==(const IXMLNode& autre) const = default;

  bool EstElement() const;
  bool EstTexte() const;
  // The qualified name of an element ("x:Integer"); "#text" for a text node.
  std::string NodeName() const;
  // The name without its prefix ("Integer").
  std::string LocalName() const;
  IXMLNode ParentNode() const;

  // The child nodes in document order: elements and texts (comments and
  // processing instructions are not kept on reading).
  std::vector<IXMLNode> ChildNodes() const;
  // The child elements only.
  std::vector<IXMLNode> ChildElements() const;
  // Appends a child element; an invalid name raises EXMLDocError and adds
  // nothing.
  IXMLNode AddChild(const std::string& nom);

  bool HasAttribute(const std::string& nom) const;
  // "" when the attribute is absent.
  std::string GetAttribute(const std::string& nom) const;
  // Sets or adds the attribute (an invalid name raises EXMLDocError).
  void SetAttribute(const std::string& nom, const std::string& valeur);

  // Whether the element holds a text (an empty element holds none).
  bool HasText() const;
  // Its text children, joined; "" when there is none.
  std::string Text() const;
  // Replaces its text children by one text (none for "").
  void SetText(const std::string& texte);

 private:
  friend class TXMLDocument;
  explicit IXMLNode(pugi::xml_node_struct* noeud) : noeud_(noeud) {}
  void Verifier() const;
  pugi::xml_node_struct* noeud_ = nullptr;
};

class TXMLDocument : public TObject {
  Q_CLASS(TXMLDocument, TObject)
 public:
  TXMLDocument();
  ~TXMLDocument() override;

  // An inactive document is empty; deactivating empties it.
  bool Active() const { return actif_; }
  void SetActive(bool actif);

  // The declaration: version ("1.0"), encoding ("" for UTF-8) and
  // standalone ("", "yes" or "no"). An encoding this port cannot write
  // raises EXMLDocError when the document is written.
  const std::string& Version() const { return version_; }
  void SetVersion(const std::string& v) { version_ = v; }
  const std::string& Encoding() const { return encodage_; }
  void SetEncoding(const std::string& e) { encodage_ = e; }
  const std::string& Standalone() const { return autonome_; }
  void SetStandalone(const std::string& s) { autonome_ = s; }
  // Elements holding elements are written one per line, indented by two
  // blanks (elements holding text are written as they are).
  bool Indentation() const { return indentation_; }
  void SetIndentation(bool i) { indentation_ = i; }

  // The root element (nil when there is none).
  IXMLNode DocumentElement() const;
  // Makes a new root element of that name, in place of any other; activates
  // the document. An invalid name raises EXMLDocError.
  IXMLNode CreerElementRacine(const std::string& nom);

  // Reads a whole document (its bytes in their own encoding); activates the
  // document. A malformed document raises EXMLDocError naming the offset.
  void LoadFromXML(const std::string& octets);
  void LoadFromStream(TStream& flux);
  void LoadFromFile(const std::string& nomFichier);
  // The document's bytes in its encoding, with its declaration.
  std::string SaveToXML() const;
  void SaveToStream(TStream& flux) const;
  void SaveToFile(const std::string& nomFichier) const;

 private:
  std::unique_ptr<pugi::xml_document> doc_;
  bool actif_ = false;
  bool indentation_ = true;
  std::string version_ = "1.0";
  std::string encodage_;
  std::string autonome_;
};
