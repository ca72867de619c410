// MIME parts written as text by the program itself.
//
//   TObjetMime racine("multipart/mixed; boundary=\"B\"", "");
//   racine.Frontiere = "B";
//   racine.AjouterPartie("text/plain", "7bit")->Corps = "Bonjour";
//   std::string texte = racine.EcrireTexte({}, true);  // "MIME-Version: 1.0" ...
//
// Header lines are folded after each "; " (not after " ; ") and their
// non-US-ASCII runs written as encoded words. Every line ends with CR LF.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TObjetMime {
 public:
  // The header lines "Content-Type: <type>" and, when `codage` is not
  // empty, "Content-Transfer-Encoding: <codage>".
  TObjetMime(const std::string& typeContenu, const std::string& codage);
  virtual ~TObjetMime() = default;
  TObjetMime(const TObjetMime&) = delete;
  TObjetMime& operator=(const TObjetMime&) = delete;

  // A new plain child at the end.
  TObjetMime* AjouterPartie(const std::string& typeContenu, const std::string& codage);
  TObjetMime* Partie(std::size_t index) const { return Parties.at(index).get(); }
  void DefinirCorpsPremierePartie(const std::string& texte) { Partie(0)->Corps = texte; }

  // The part as text: "MIME-Version: 1.0" first when `principal`, its own
  // lines, `supplementaires`, then the body or the children between
  // boundaries. A transparent part with one child writes that child instead.
  virtual std::string EcrireTexte(const std::vector<std::string>& supplementaires, bool principal) const;

  std::vector<std::string> Entetes;
  std::string Corps;
  std::vector<std::unique_ptr<TObjetMime>> Parties;
  std::string Frontiere;
  bool Transparent = false;
};

// A multipart/related HTML document (the printable MHTML version of a
// mail): its first child is the us-ascii HTML part; never transparent.
class TDocumentMhtml : public TObjetMime {
 public:
  explicit TDocumentMhtml(const std::string& frontiere);
};

// The content type of a file extension (exact, case-sensitive);
// "application/octet-stream" for any other.
std::string TypeContenuFichier(const std::string& extension);

// "<address>", preceded by the display text in double quotes and a blank
// when there is one (the two parts joined by a blank). "" when a part holds
// CR or LF, or the display text a double quote or a backslash, or the
// address a blank, "<", ">" or a double quote: such a recipient is refused.
std::string FormaterAdresse(const std::string& partie1, const std::string& partie2, const std::string& adresse);

// A file name for a MIME header (a text): without the characters
// " * , / : < > ? \ | ~  nor control characters; its accents are kept,
// which ParametreNomFichierMime (framework/OutilsMime.h) writes.
std::string NomFichierMime(const std::string& nom);
