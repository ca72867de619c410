// Pieces of MIME text shared by every mail the program writes (the
// support mail, the HTML mails of the mail library):
//
//   EncoderBase64Mime(octets, 54)        // base64 lines of 72 characters
//   EncoderEnteteRfc2047("Subject: été") // "Subject: =?utf-8?Q?=C3=A9t=C3=A9?="
//   TexteVersHtml("a\r\nb")              // "a<BR>\r\nb"
//   ReplierLignesMime(html, 998)         // no line above 998 characters
//   HtmlEnUsAscii(html)                  // accents as "&eacute;" references
//   HtmlEnUsAscii(html, true)            // accents as "&#233;" references
//
// Texts are CP1252; line ends CR LF.
#pragma once

#include <cstddef>
#include <string>

// The bytes in base64 (standard alphabet, "=" padding), `octetsParLigne`
// bytes per line (a multiple of 3), each line ended by CR LF.
std::string EncoderBase64Mime(const std::string& octets, std::size_t octetsParLigne);

// One header line with every run of non-US-ASCII text written as RFC 2047
// "Q" encoded words of its UTF-8. Runs of blanks and non-blanks are marked
// when US-ASCII cannot hold them (or, once one is, when they hold a double
// quote); runs between two marked ones join them when that costs fewer than
// 12 characters. A display name in quotes before an address
// ("\"Jean Dupré\" <a@b.fr>") that US-ASCII cannot hold loses its quotes,
// which readers would show inside an encoded word: its plain words stay as
// they are, the others are encoded ("Jean =?utf-8?Q?Dupr=C3=A9?= <a@b.fr>");
// the address stays as it is. No encoded word exceeds 75 characters: a
// longer one is cut (in a name after a blank where it can, else between
// characters) and continued on a folded line (CR LF and a blank).
std::string EncoderEnteteRfc2047(const std::string& ligne);

// A header parameter naming a file ("name", "filename"): the name in
// quotes when US-ASCII holds it, as it stands; otherwise, for the readers
// that know only that form, its encoded words in the quotes, then the
// parameter of RFC 2231 that readers take first, its UTF-8 in "%" escapes:
//   ParametreNomFichierMime("filename", "ordre-été.txt")
//   // filename="=?utf-8?Q?ordre-=C3=A9t=C3=A9=2Etxt?="; filename*=utf-8''ordre-%C3%A9t%C3%A9.txt
std::string ParametreNomFichierMime(const std::string& parametre, const std::string& nom);

// A plain text as HTML lines: every CR LF becomes "<BR>" CR LF.
std::string TexteVersHtml(const std::string& texte);

// The lines of `texte` (CR LF between them) longer than `largeur` cut after
// their last blank within it. A line with no blank there is cut before a
// character reference that would straddle the cut, else at `largeur`.
std::string ReplierLignesMime(const std::string& texte, std::size_t largeur);

// A CP1252 markup text in US-ASCII: every other character written as a
// character reference, the markup kept. References are named where HTML
// 4.01 has a name ("&eacute;"), else numeric; with `numeriques`, every
// one but the four of SGML ("&amp;", "&lt;", "&gt;", "&quot;") is numeric
// ("&#233;").
std::string HtmlEnUsAscii(const std::string& html, bool numeriques = false);
