// Character references of SGML and HTML ("&eacute;", "&#233;") and texts
// whose ANSI form is markup: every character that the code page cannot carry
// is written there as a reference, named when HTML 4.01 has a name for it.
//
//   TNoeudTexteSgml n(&EntitesHtml(), false);
//   n.SetTexteSgml(0, "é & <b>");
//   n.GetTexteAnsi(20127);   // "&eacute; &amp; &lt;b&gt;"
#pragma once

#include <string>

#include "containers/AssociationCardinalString.h"
#include "framework/ChaineUnicode.h"
#include "framework/ClasseFinalisable.h"
#include "platform/ResourceStrings.h"

Q_RESOURCESTRING(EntiteSgml_RS_EntiteNonTerminee_SD,
                 "Une entité n'est pas terminée dans la chaîne '%0:s' à la position %1:d");
Q_RESOURCESTRING(EntiteSgml_RS_EntiteHorsBorne_SSD,
                 "L'entité '&#%0:s;' est invalide, chaîne '%1:s', position %2:d");
Q_RESOURCESTRING(EntiteSgml_RS_EntiteInconnue_S, "L'entité '%s' est inconnue");

// UTF-16 code -> whole reference text ("&amp;"), with the value index so a
// reference is found back by its text (case-sensitive). Holds the four basic
// references of SGML: 34 "&quot;", 38 "&amp;", 60 "&lt;", 62 "&gt;".
class TEntitesSgml : public TAssociationCardinalString {
  Q_CLASS(TEntitesSgml, TAssociationCardinalString)
 public:
  TEntitesSgml();

  // Every named reference replaced by its numeric form ("&#233;"); numeric
  // references are checked (decimal 0..65535) and kept. Raises EConvertError
  // for a reference without ";", a bad number or an unknown name.
  std::string NommesVersNumeriques(const std::string& texte) const;
  // Every numeric reference whose code has a name replaced by that name.
  std::string NumeriquesVersNommes(const std::string& texte) const;
  WideString NumeriquesVersNommesUnicode(const WideString& texte) const;
};

// The 252 named character references of HTML 4.01.
class TEntitesHtml : public TEntitesSgml {
  Q_CLASS(TEntitesHtml, TEntitesSgml)
 public:
  TEntitesHtml();
};

// The shared HTML table, created on first use and freed at program end.
TEntitesHtml& EntitesHtml();

class TEntitesHtmlParDefaut : public TClasseFinalisable {
  Q_CLASS_META(TEntitesHtmlParDefaut, TClasseFinalisable, TClasseFinalisableMeta)
 public:
  static TEntitesHtml& Instance();
  static void Finaliser();

 private:
  static inline TEntitesHtml* instance_ = nullptr;
};

// A text whose ANSI form is markup with character references and whose UTF-8
// form holds the characters themselves (the markup characters of codes up to
// 127 stay references there: "&amp;", "&lt;"…).
class TFragmentSgml : public TChaineUnicode {
  Q_CLASS(TFragmentSgml, TChaineUnicode)
 public:
  // The table is not owned; nil only for a fragment that never converts.
  explicit TFragmentSgml(TEntitesSgml* entites = nullptr) : FEntites(entites) {}

  // The plain text in UTF-8: the UTF-8 form with its markup unescaped.
  std::string GetTexteUtf8();
  // The plain text in a code page ("?" for what it lacks, not references).
  std::string GetTexte(Integer pageDeCode);

  WideString AnsiVersUnicode(const std::string& texte, Integer pageDeCode) override;
  std::string UnicodeVersAnsi(const WideString& texte, Integer pageDeCode) override;
  std::string AnsiVersUtf8(const std::string& texte, Integer pageDeCode) override;
  std::string Utf8VersAnsi(const std::string& texte, Integer pageDeCode) override;

  // "&lt;", "&gt;", "&quot;" and "&amp;" back to their characters, each
  // reference once: the exact inverse of TNoeudTexteSgml::Echapper.
  static std::string Desechapper(const std::string& texte);
  // Every occurrence of `unite` from index `debut` (0-based) on replaced by
  // `remplacement`.
  static WideString RemplacerCaractere(char16_t unite, const WideString& remplacement, std::size_t debut,
                                       const WideString& texte);
  // The same with the numeric reference of the unit ("&#233;").
  static WideString RemplacerParReference(char16_t unite, const WideString& texte, std::size_t debut);

 protected:
  TEntitesSgml* FEntites;

 private:
  TEntitesSgml& Entites() const;
};

// A text node: a plain text escaped into markup.
class TNoeudTexteSgml : public TFragmentSgml {
  Q_CLASS(TNoeudTexteSgml, TFragmentSgml)
 public:
  explicit TNoeudTexteSgml(TEntitesSgml* entites = nullptr, bool echapperGuillemets = false)
      : TFragmentSgml(entites), FEchapperGuillemets(echapperGuillemets) {}

  // Escapes a plain ANSI text and stores it as the ANSI form in that code page.
  void SetTexteSgml(Integer pageDeCode, const std::string& texte);
  // Escapes a plain UTF-8 text and stores it as the UTF-8 form.
  void SetTexteUtf8(const std::string& texte);

  // "&" to "&amp;" first, then "<", ">" and, with the flag, the double quote.
  static std::string Echapper(const std::string& texte, bool echapperGuillemets);

 protected:
  Byte FEchapperGuillemets;
};
