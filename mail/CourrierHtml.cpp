/*
 * Builds HTML mails as a tree of MIME parts and writes them out as message text plus a list of
 * recipients. The constructor lays down the root, the body and the HTML part; adding a picture
 * creates a part and, under the same name, the HTML block that refers to it. The HTML stays in
 * strings until ComposerCorps wraps it in a page and stores it in the HTML part, so that call
 * comes after the texts, pictures and subject are set and before EcrireEntetes. The printable
 * variant fills a second document beside the mail and attaches its text as one part.
 */
#include "mail/CourrierHtml.h"

#include <algorithm>
#include <cstdio>

#include "framework/EntitesSgml.h"
#include "framework/OutilsMime.h"
#include "platform/SysUtils.h"

namespace {

constexpr const char* CRLF = "\r\n";
// 54 bytes encode to 72 base64 characters (54 / 3 * 4); a multiple of 3 keeps "=" padding out of
// full lines.
constexpr std::size_t OctetsParLigneBase64 = 54;
constexpr std::size_t LongueurLigneMax = 998;
const char* const AdresseRfc2557 = "https://www.rfc-editor.org/rfc/rfc2557";

std::string Echapper(const std::string& texte) { return TNoeudTexteSgml::Echapper(texte, true); }

// A line break inside a header value would end that header and begin another, so EcrireEntetes
// tests the address texts with this first.
bool SansFinDeLigne(const std::string& texte) { return texte.find_first_of("\r\n") == std::string::npos; }

// A list under its header name: one entry on the line, further ones on
// lines of their own after a TAB, commas between.
void AjouterListe(std::vector<std::string>& lignes, const std::string& nom, const std::vector<std::string>& liste) {
  // An empty list adds no line at all, so no bare "CC: " is written. Entries a and b give "TO: a,"
  // then a TAB and "b", which a mail reader takes as one folded header.
  for (std::size_t i = 0; i < liste.size(); ++i) {
    std::string l = (i == 0 ? nom + ": " : "\t") + liste[i];
    if (i + 1 < liste.size()) l += ",";
    lignes.push_back(l);
  }
}

}  // namespace

// --- the mail -----------------------------------------------------------------------------

TCourrierHtml::TCourrierHtml(const std::string& frontiere)
    : TObjetMime("multipart/mixed; boundary=\"" + frontiere + "\"", "") {
  // The boundary is held twice, in the Content-Type passed to the base constructor and in
  // Frontiere; change both together.
  Frontiere = frontiere;
  Transparent = true;
  // The body must be the root's first part and the HTML the body's first, because PartieCorps and
  // PartieHtml find them by index 0.
  TObjetMime* corps =
      AjouterPartie("multipart/related; type=\"text/html\"; boundary=\"" + frontiere + "_Corps\"", "");
  corps->Frontiere = frontiere + "_Corps";
  corps->Transparent = true;
  corps->AjouterPartie("text/html; charset=\"us-ascii\"", "7bit");
}

TObjetMime* TCourrierHtml::AjouterPieceJointe(const std::string& octets, const std::string& nomFichier) {
  // The extension is read from the name as given, before NomFichierMime: "bulletin.pdf" gives
  // "pdf", and a name without a full stop gives an empty extension.
  const std::size_t point = nomFichier.find('.');
  const std::string extension = point == std::string::npos ? "" : nomFichier.substr(point + 1);
  const std::string nom = NomFichierMime(nomFichier);
  TObjetMime* p = AjouterPartie(TypeContenuFichier(extension) + "; " + ParametreNomFichierMime("name", nom), "base64");
  p->Entetes.push_back("Content-Description: " + nom);
  p->Entetes.push_back("Content-Disposition: attachment; " + ParametreNomFichierMime("filename", nom));
  p->Corps = EncoderBase64Mime(octets, OctetsParLigneBase64);
  return p;
}

std::string DateRfc822(TDateTime date, Integer decalageUtcMinutes) {
  // Mail headers need English names whatever the locale, hence fixed tables.
  static const char* const jours[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const mois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  Word a, m, j, h, mi, s, ms;
  DecodeDateTime(date, a, m, j, h, mi, s, ms);
  // The sign is printed apart, so the division and remainder must work on a positive number: -210
  // gives 210, then 3 and 30, written "-0330".
  const Integer decalage = decalageUtcMinutes < 0 ? -decalageUtcMinutes : decalageUtcMinutes;
  char texte[64];
  std::snprintf(texte, sizeof texte, "%s, %u %s %04u %02u:%02u:%02u %c%02d%02d", jours[DayOfWeek(date) - 1], j,
                mois[m - 1], a, h, mi, s, decalageUtcMinutes < 0 ? '-' : '+', decalage / 60, decalage % 60);
  return texte;
}

bool TCourrierHtml::EcrireEntetes(const std::string& expediteur, const std::string& repondreA,
                                  TEnvoiMime& envoi) const {
  // Every check runs before envoi is touched, so a refusal leaves it as the caller passed it. An
  // empty repondreA is accepted and just omits the header, but an empty recipient refuses the
  // whole mail.
  if (!SansFinDeLigne(expediteur) || !SansFinDeLigne(repondreA)) return false;
  for (const auto& liste : Listes)
    for (const std::string& d : liste)
      if (d.empty() || !SansFinDeLigne(d)) return false;
  std::vector<std::string> lignes{"From: " + expediteur};
  if (!repondreA.empty()) lignes.push_back("Reply-To: " + repondreA);
  // Lists 0 and 1 become headers; list 2, the hidden copy, goes into envoi.Destinataires alone and
  // must stay out of the message text.
  AjouterListe(lignes, "TO", Listes[0]);
  AjouterListe(lignes, "CC", Listes[1]);
  // A subject cannot add header lines.
  std::string objet = Objet;
  // The subject is repaired, not refused: each CR or LF becomes one space, so a CR LF pair leaves
  // two.
  std::replace_if(objet.begin(), objet.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  lignes.push_back("Subject: " + objet);
  lignes.push_back("Date: " + DateRfc822(DateEnvoi, DecalageUtcMinutes));
  lignes.push_back("X-Mailer: " + XMailer);
  lignes.push_back("Message-Id: <" + MessageId + ">");
  envoi.Message = EcrireTexte(lignes, true);
  envoi.Destinataires.clear();
  for (const auto& liste : Listes) envoi.Destinataires.insert(envoi.Destinataires.end(), liste.begin(), liste.end());
  // std::unique drops only neighbouring duplicates, so the sort must come first. A recipient
  // listed under both TO and CC then appears once.
  std::sort(envoi.Destinataires.begin(), envoi.Destinataires.end());
  envoi.Destinataires.erase(std::unique(envoi.Destinataires.begin(), envoi.Destinataires.end()),
                            envoi.Destinataires.end());
  return true;
}

// --- with pictures ------------------------------------------------------------------------

TCourrierImagesHtml::TCourrierImagesHtml(const std::string& base) : TCourrierHtml("CorpsEMail" + base) {}

// The leading :: selects the free function; without it this method would call itself without end.
std::string TCourrierImagesHtml::TexteVersHtml(const std::string& texte) { return ::TexteVersHtml(texte); }

// `nom` must already have passed through NomFichierMime and be the text given to BlocImage:
// Content-ID "<grille.png>" answers "cid:grille.png". Two pictures of one name in the same mail
// would share an identifier.
TObjetMime* TCourrierImagesHtml::PartieImage(TObjetMime& parent, const std::string& octets,
                                             const std::string& typeContenu, const std::string& nom, bool enLigne) {
  TObjetMime* p = parent.AjouterPartie(typeContenu + "; name=\"" + nom + "\"", "base64");
  if (enLigne) p->Entetes.push_back("Content-Disposition: inline");
  p->Entetes.push_back("Content-ID: <" + nom + ">");
  p->Corps = EncoderBase64Mime(octets, OctetsParLigneBase64);
  p->Entetes.push_back("Content-Description: " + nom);
  p->Entetes.push_back("Content-Location: " + nom);
  return p;
}

std::string TCourrierImagesHtml::BlocImage(bool pleineLargeur, const std::string& legende,
                                           const std::string& texteAlternatif, const std::string& nom,
                                           bool legendeHtml) {
  std::string b = std::string("    <div>") + CRLF;
  b += "      <img src=\"cid:" + Echapper(nom) + "\"" + CRLF;
  b += "           alt=\"" + Echapper(texteAlternatif) + "\"";
  if (pleineLargeur) b += std::string(CRLF) + "           width=\"100%\"";
  b += std::string(">") + CRLF;
  // With legendeHtml the caption goes in as it is, so its markup survives; otherwise it is
  // escaped. An empty caption writes no span.
  if (!legende.empty()) b += "      <span>" + (legendeHtml ? legende : Echapper(legende)) + "</span>" + CRLF;
  return b + "    </div>" + CRLF;
}

void TCourrierImagesHtml::AjouterImage(const std::string& octets, const std::string& typeContenu, bool pleineLargeur,
                                       const std::string& legende, const std::string& texteAlternatif,
                                       const std::string& nom, bool legendeHtml) {
  const std::string n = NomFichierMime(nom);
  PartieImage(*PartieCorps(), octets, typeContenu, n, true);
  ImagesHtml += BlocImage(pleineLargeur, legende, texteAlternatif, n, legendeHtml);
}

std::string TCourrierImagesHtml::PageHtml(const std::string& contenu) const {
  std::string h = std::string("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">") + CRLF;
  h += std::string("<html>") + CRLF + "  <head>" + CRLF;
  h += std::string("    <meta http-equiv=\"Content-Type\"") + CRLF +
       "          content=\"text/html; charset=us-ascii\">" + CRLF;
  h += "    <title>" + TNoeudTexteSgml::Echapper(Objet, false) + "</title>" + CRLF + "  </head>" + CRLF + "  <body>" +
       CRLF;
  // `contenu` is inserted without escaping and must already be HTML, unlike the subject used as
  // title above.
  h += contenu + "  </body>" + CRLF + "</html>";
  // Accents and every other character outside US-ASCII as numeric
  // references ("&#233;").
  return ReplierLignesMime(HtmlEnUsAscii(h, true), LongueurLigneMax);
}

// The text comes before all the pictures. The page is rebuilt from both strings and replaces the
// previous one.
void TCourrierImagesHtml::ComposerCorps() { DefinirTexteHtml(PageHtml(TexteHtml + ImagesHtml)); }

// --- with the printable version -----------------------------------------------------------

TCourrierImagesHtmlMhtml::TCourrierImagesHtmlMhtml(const std::string& base)
    : TCourrierImagesHtml(base), Document("VersionImprimable" + base) {}

void TCourrierImagesHtmlMhtml::AjouterImageImprimable(const std::string& octets, const std::string& typeContenu,
                                                      bool pleineLargeur, const std::string& legende,
                                                      const std::string& texteAlternatif, const std::string& nom,
                                                      bool legendeHtml) {
  const std::string n = NomFichierMime(nom);
  // The part goes into Document, not into this mail's body, so a picture wanted in both places
  // must be added through both methods.
  PartieImage(Document, octets, typeContenu, n, false);
  ImagesImprimablesHtml += BlocImage(pleineLargeur, legende, texteAlternatif, n, legendeHtml);
}

void TCourrierImagesHtmlMhtml::ComposerCorps() {
  TCourrierImagesHtml::ComposerCorps();
  // The printable page holds only its own pictures, not TexteHtml, but shares the mail's subject
  // as title.
  Document.DefinirCorpsPremierePartie(PageHtml(ImagesImprimablesHtml));
  TObjetMime* p = AjouterPartie(std::string("text/mhtml ; Cf. ") + AdresseRfc2557, "7bit");
  p->Entetes.push_back("Content-Disposition: attachment; " + ParametreNomFichierMime("filename", NomPieceJointe));
  // Document is turned into text here, so pictures added to it later are not in the attachment.
  // Each call adds another attachment part; call this once per mail.
  p->Corps = Document.EcrireTexte({}, true);
}
