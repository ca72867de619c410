/*
 * Builds a mail as a tree of MIME parts and writes it as one string. Callers add children and fill
 * their Corps; EcrireTexte then walks down from the root, each child returning its own headers and
 * body for its parent to set between boundaries. The constructor does not read the boundary out of
 * the content type, so Frontiere must be given the same value before writing. The free functions
 * prepare header values: a content type, a recipient, a file name.
 */
#include "mail/ObjetMime.h"

#include <cstring>
#include <map>

#include "framework/OutilsMime.h"
#include "platform/SysUtils.h"

namespace {

constexpr const char* CRLF = "\r\n";

// The header text folded after every "; " not preceded by a blank.
std::vector<std::string> Plier(const std::vector<std::string>& lignes) {
  std::string texte;
  for (const std::string& l : lignes) texte += l + CRLF;
  // "a; b" becomes the line "a;" and a second one made of a tab and "b". This also cuts "a ; b",
  // which the next replacement joins again.
  texte = StringReplace(texte, "; ", std::string(";") + CRLF + "\t", TReplaceFlags{rfReplaceAll});
  texte = StringReplace(texte, std::string(" ;") + CRLF + "\t", " ; ", TReplaceFlags{rfReplaceAll});
  std::vector<std::string> sortie;
  // Each line was given its CR LF above, so the search finds one every time.
  for (std::size_t debut = 0; debut < texte.size();) {
    const std::size_t fin = texte.find(CRLF, debut);
    sortie.push_back(texte.substr(debut, fin - debut));
    debut = fin + 2;
  }
  return sortie;
}

}  // namespace

TObjetMime::TObjetMime(const std::string& typeContenu, const std::string& codage) {
  Entetes.push_back("Content-Type: " + typeContenu);
  if (!codage.empty()) Entetes.push_back("Content-Transfer-Encoding: " + codage);
}

TObjetMime* TObjetMime::AjouterPartie(const std::string& typeContenu, const std::string& codage) {
  // Parties owns the child. The returned pointer survives later additions, which may move the
  // unique_ptr but not the part itself.
  Parties.push_back(std::make_unique<TObjetMime>(typeContenu, codage));
  return Parties.back().get();
}

std::string TObjetMime::EcrireTexte(const std::vector<std::string>& supplementaires, bool principal) const {
  // The child takes over the extra lines and the main role; this part's own headers and boundary
  // are not written.
  if (Transparent && Parties.size() == 1) return Parties.front()->EcrireTexte(supplementaires, principal);
  std::vector<std::string> lignes;
  if (principal) lignes.emplace_back("MIME-Version: 1.0");
  lignes.insert(lignes.end(), Entetes.begin(), Entetes.end());
  lignes.insert(lignes.end(), supplementaires.begin(), supplementaires.end());
  std::string texte;
  // Folding comes first, so that each physical line is encoded by itself.
  for (const std::string& l : Plier(lignes)) texte += EncoderEnteteRfc2047(l) + CRLF;
  if (Parties.empty()) return texte + CRLF + Trim(Corps) + CRLF;
  if (principal) texte += std::string(CRLF) + "This is a multi-part message in MIME format." + CRLF;
  // Children get principal false: the MIME version line and the preamble belong to the top of the
  // message.
  for (const auto& p : Parties) texte += std::string(CRLF) + "--" + Frontiere + CRLF + p->EcrireTexte({}, false);
  return texte + CRLF + "--" + Frontiere + "--" + CRLF;
}

TDocumentMhtml::TDocumentMhtml(const std::string& frontiere)
    : TObjetMime("multipart/related; type=\"text/html\"; boundary=\"" + frontiere + "\"", "") {
  Frontiere = frontiere;
  AjouterPartie("text/html; charset=\"us-ascii\"", "7bit");
}

std::string TypeContenuFichier(const std::string& extension) {
  static const std::map<std::string, std::string> types = {
      {"txt", "text/plain"}, {"htm", "text/html"}, {"html", "text/html"}, {"css", "text/css"},
      {"xml", "text/xml"}, {"xsl", "text/xsl"}, {"png", "image/png"}, {"gif", "image/gif"},
      {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"}, {"bmp", "image/bmp"}, {"tif", "image/tiff"},
      {"psd", "image/psd"}, {"bz2", "application/x-bzip"}, {"gz", "application/x-gzip"},
      {"tar", "application/x-tar"}, {"zip", "application/zip"}, {"doc", "application/msword"},
      {"rtf", "application/msword"}, {"xls", "application/excel"}, {"pps", "application/vnd.ms-powerpoint"},
      {"ppt", "application/vnd.ms-powerpoint"}, {"pdf", "application/pdf"}, {"ai", "application/postscript"},
      {"eps", "application/postscript"}, {"swf", "application/x-shockwave-flash"},
      {"exe", "application/x-msdownload"}, {"rm", "application/vnd.rn-realmedia"}, {"aif", "audio/aiff"},
      {"aiff", "audio/aiff"}, {"mid", "audio/mid"}, {"midi", "audio/mid"}, {"mp3", "audio/mpeg"},
      {"ogg", "audio/ogg"}, {"wav", "audio/wav"}, {"wma", "audio/x-ms-wma"}, {"ra", "audio/vnd.rn-realaudio"},
      {"ram", "audio/x-pn-realaudio"}, {"asf", "video/x-ms-asf"}, {"asx", "video/x-ms-asf"},
      {"avi", "video/avi"}, {"mpg", "video/mpeg"}, {"mpeg", "video/mpeg"}, {"wmv", "video/x-ms-wmv"},
      {"wmx", "video/x-ms-wmx"}, {"rv", "video/vnd.rn-realvideo"},
  };
  // Keys are in lower case without a dot: "pdf" is found, "PDF" and ".pdf" are not.
  const auto t = types.find(extension);
  return t == types.end() ? "application/octet-stream" : t->second;
}

std::string FormaterAdresse(const std::string& partie1, const std::string& partie2, const std::string& adresse) {
  const std::string affiche = partie1.empty() ? partie2 : partie2.empty() ? partie1 : partie1 + " " + partie2;
  // A line break would end the header line early, and a quote or backslash would change where the
  // quoted name ends.
  if (affiche.find_first_of("\r\n\"\\") != std::string::npos || adresse.find_first_of("\r\n \t<>\"") != std::string::npos)
    return "";
  return (affiche.empty() ? "" : "\"" + affiche + "\" ") + "<" + adresse + ">";
}

std::string NomFichierMime(const std::string& nom) {
  std::string sortie;
  // The cast keeps bytes from 128 up, as in accented letters, where char is signed.
  for (char c : nom)
    if (static_cast<unsigned char>(c) >= 32 && c != 127 && std::strchr("\"*,/:<>?\\|~", c) == nullptr) sortie += c;
  return sortie;
}
