// A small subset of RTF, read and written by our own code: paragraphs of
// runs of text, each with its font name and size, bold, italic, underline,
// colour and an optional link. Texts are ANSI (Windows-1252).
//
// The reader is bounded (group depth, input size), skips the destinations
// it does not know ({\*\...}, pictures, style sheets, information) and
// never fails on a control word it does not know. A link is a field
// HYPERLINK "url" whose result text carries the link.
//
//   TDocumentRtf d = LireRtf("{\\rtf1\\ansi {\\b Bonjour} tout le monde\\par}");
//   d.Paragraphes[0].Segments[0].Attributs.Gras;   // true
//   std::string rtf = EcrireRtf(d);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Types.h"

Q_EXCEPTION(ERtf, Exception)

struct TAttributsRtf {
  std::string Police = "Arial";
  Integer Taille = 10;        // points
  bool Gras = false;
  bool Italique = false;
  bool Souligne = false;
  Cardinal Couleur = 0;       // 0x00BBGGRR
  std::string Lien;           // "" outside a link
  bool operator==(const TAttributsRtf&) const = default;
};

struct TSegmentRtf {
  std::string Texte;
  TAttributsRtf Attributs;
};

struct TParagrapheRtf {
  std::vector<TSegmentRtf> Segments;
  std::string Texte() const;
};

struct TDocumentRtf {
  std::vector<TParagrapheRtf> Paragraphes;
  // The paragraphs' texts joined with CR LF.
  std::string TexteBrut() const;
  // Adds a run to the last paragraph (a first one is made), merging it with
  // the previous run when their attributes are equal.
  void Ajouter(const std::string& texte, const TAttributsRtf& attributs);
  void NouveauParagraphe() { Paragraphes.emplace_back(); }
};

// Most nested groups and bytes the reader accepts.
inline constexpr Integer ProfondeurMaxRtf = 200;
inline constexpr size_t TailleMaxRtf = 16 * 1024 * 1024;

// Raises ERtf when the text does not begin with "{\rtf", when its groups are
// unbalanced or nested too deep, or when it is too long.
TDocumentRtf LireRtf(std::string_view rtf);
std::string EcrireRtf(const TDocumentRtf& document);
