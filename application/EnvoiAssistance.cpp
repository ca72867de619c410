/*
 * Sends a base to the assistance service by mail. The mail object is filled from the open base,
 * completed by the dialog, and the chosen base is zipped into a temporary folder. The message text
 * is then built whole in memory, an HTML page alone or with the archive as a base64 part, and
 * handed to a replaceable sending hook. The archive's path in the mail object links these steps:
 * empty means a mail without attachment, and the final cleaning deletes the file it names.
 */
#include "application/EnvoiAssistance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "application/ApplicationZV.h"
#include "application/ArchiveBase.h"
#include "application/Fichier.h"
#include "application/SupFichiers.h"
#include "application/SupFichiers_p.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "framework/ChaineUnicode.h"
#include "framework/EntitesSgml.h"
#include "framework/OutilsMime.h"
#include "framework/Traduction.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "platform/CodePages.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"

using namespace fichiers_p;

const char* const AdresseAssistance = "assistance@quillon.invalid";

TServicesAssistance ServicesAssistance;

// The default sends nothing: it answers false with a translated text, which
// EnvoyerCourrierAssistance shows as the error.
THook<bool(const TCourrierMime& courrier, std::string& compteRendu)> EnvoyerCourrierHook{
    [](const TCourrierMime&, std::string& compteRendu) {
      compteRendu = TraduireCle("SupEnvoiBaseAssistanceAucuneMessagerie");
      return false;
    }};

namespace {

constexpr const char* CRLF = "\r\n";
constexpr Integer PageAnsi = 1252;

// Empty when no base is loaded; callers take the empty name as "no open base".
std::string NomBaseOuverte() {
  TNetBase* base = BaseOuverte();
  return FichierOWK().Charge() && base ? base->NomFichier() : std::string();
}

// A plain text escaped for HTML (its accents stay characters, written as
// references when the whole text goes to us-ascii).
std::string Echapper(const std::string& texte) { return TNoeudTexteSgml::Echapper(texte, false); }

// Only the value is escaped; the label goes in as it is, so a label must already be valid HTML.
std::string Ligne(const std::string& libelle, const std::string& valeur) {
  return std::string("   <TR>") + CRLF + "      <TD>" + libelle + "</TD>" + CRLF + "      <TD><B>" + Echapper(valeur) +
         "</B></TD>" + CRLF + "   </TR>" + CRLF;
}

std::string Tableau(const std::string& lignes) { return std::string("<Table>") + CRLF + lignes + "</Table>" + CRLF; }

// A file name fit for a quoted MIME parameter.
std::string NomPourEnTete(const std::string& nom) {
  // Reduced to us-ascii first, because the name stands unencoded in the part's headers. Then a
  // quote, a backslash or a control character, which could end the quoted value or the header
  // line, becomes "_": a"b.zip gives a_b.zip.
  std::string n = UnicodeVersUsAscii(TChaineUnicode::AnsiVersUnicodeSimple(nom, PageAnsi));
  for (char& c : n)
    if (c == '"' || c == '\\' || Byte(c) < 32) c = '_';
  return n;
}

bool LireFichier(const std::string& nom, std::string& octets) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(nom.c_str(), "rb"), std::fclose);
  if (!f) return false;
  char tampon[65536];
  octets.clear();
  // fread gives 0 at the end and on an error alike; ferror below tells them apart.
  for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, f.get())) > 0;) octets.append(tampon, n);
  return !std::ferror(f.get());
}

}  // namespace

// --- the mail object ------------------------------------------------------------------------

void TCourrierAssistanceZV::Initialiser() {
  // Only the first five characters of the reference are kept; a shorter one stays whole.
  ReferenceClient = ServicesAssistance.ReferenceClient().substr(0, 5);
  FichierBase = NomBaseOuverte();
  // The establishment's name comes from the open base's settings, so it is filled only when that
  // base has a file on disk. Otherwise both fields are emptied and the mail can still go without a
  // base.
  if (!FichierBase.empty() && FichierExiste(FichierBase)) {
    Etablissement = ParametresUtilisateur()->NomEtablissementImpression();
  } else {
    FichierBase.clear();
    Etablissement.clear();
  }
  ProcedureVersionProduit(Version);
  Destinataire = AdresseAssistance;
}

// Right-aligns the number in 12 characters: ten digits get two spaces in front, a longer number is
// left whole and a blank one gives "".
std::string TCourrierAssistanceZV::TelephoneAffiche(const std::string& numero) {
  if (Trim(numero).empty()) return "";
  return numero.size() >= 12 ? numero : std::string(12 - numero.size(), ' ') + numero;
}

// Every space goes, so the padding added by TelephoneAffiche never reaches the stored number.
void TCourrierAssistanceZV::SetTelephone(const std::string& texte) { Telephone = StringReplace(texte, " ", "", TReplaceFlags{rfReplaceAll}); }

bool TCourrierAssistanceZV::FichierExiste(const std::string& nom) { return FileExists(nom); }

// Gives the number of the first failing check, 0 when all pass. An empty base name is accepted, as
// a mail may go without a base; a named file must exist.
Integer TCourrierAssistanceZV::Valider() const {
  if (!FichierBase.empty() && !FichierExiste(FichierBase)) return 1;
  // The lines are joined before the test, so blank lines among written ones are accepted and only
  // a wholly blank description fails.
  std::string description;
  for (const std::string& l : Description) description += l;
  if (Trim(description).empty()) return 2;
  if (Trim(Etablissement).empty()) return 3;
  if (Trim(Expediteur).empty()) return 4;
  if (Trim(Telephone).empty()) return 5;
  if (Trim(Destinataire).empty()) return 6;
  return 0;
}

// --- the mail -------------------------------------------------------------------------------

std::string TelephoneEnPaires(const std::string& numero) {
  const std::string n = Trim(numero);
  std::string paires;
  for (std::size_t i = 0; i < n.size(); ++i) {
    paires += n[i];
    // A space follows each second character: "0123456789" gives "01 23 45 67 89 " with a space at
    // the end, and "012" gives "01 2".
    if (i % 2 == 1) paires += ' ';
  }
  return paires;
}

std::string ConstruireHtmlAssistance(const TCourrierAssistanceZV& c) {
  const std::string titre = c.Version.Nom + " - " + TraduireCle("SupEnvoiBaseAssistanceServiceAssistance");
  std::string h;
  h += std::string("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">") + CRLF;
  h += std::string("<html>") + CRLF + "  <head>" + CRLF;
  h += std::string("    <meta http-equiv=\"Content-Type\"") + CRLF + "          content=\"text/html; charset=us-ascii\">" + CRLF;
  h += "    <title>" + Echapper(titre) + "</title>" + CRLF + "  </head>" + CRLF + "  <body>" + CRLF;
  // The contact's table is left out when there is no contact, as this field is optional in
  // Valider.
  if (!c.Contact.empty()) h += Tableau(Ligne(TraduireCle("SupEnvoiBaseAssistanceContact"), c.Contact)) + "<br>" + CRLF;
  const std::string ligneTelephone =
      TraduireCle("SupEnvoiBaseAssistanceLigne") + " " +
      TraduireCle(c.LigneDirecte ? "SupEnvoiBaseAssistanceDirecte" : "SupEnvoiBaseAssistanceStandard") + " :";
  h += Tableau(Ligne(TraduireCle("SupEnvoiBaseAssistanceRefClient"), c.ReferenceClient) +
               Ligne(TraduireCle("SupEnvoiBaseAssistanceEtablissement"), c.Etablissement) +
               Ligne(TraduireCle("SupEnvoiBaseAssistanceExpediteur"), c.Expediteur) +
               Ligne(ligneTelephone, TelephoneEnPaires(c.Telephone)));
  h += std::string("<br><br>") + CRLF;
  h += Tableau(std::string("   <TR>") + CRLF + "      <TD><B>" +
               Echapper(ConstruireTitreApplication(c.Version, 0, true, 1, true)) + "</B></TD>" + CRLF + "   </TR>" +
               CRLF +
               Ligne(TraduireCle("SupEnvoiBaseAssistanceVersionLogiciel"),
                     ConstruireTitreApplication(c.Version, 4, false, 0, false)));
  h += std::string("<br><br>") + CRLF;
  h += TraduireCle("SupEnvoiBaseAssistanceDescription") + CRLF + "<br>";
  // The description is the planner's text: escaped, its line ends made
  // "<br>" line ends.
  std::string description;
  for (std::size_t i = 0; i < c.Description.size(); ++i) description += (i ? "<br>" + std::string(CRLF) : "") + Echapper(c.Description[i]);
  h += "<B>" + description + "</B>" + CRLF;
  h += std::string("  </body>") + CRLF + "</html>";
  // The conversion to us-ascii comes last, over labels and values together, to keep the page true
  // to its declared charset and to the 7bit encoding of its part. Lines are then folded at 998
  // characters, the limit of a mail line without its CRLF.
  return ReplierLignesMime(HtmlEnUsAscii(h), 998);
}

TCourrierMime ConstruireMessageAssistance(const TCourrierAssistanceZV& c) {
  TCourrierMime m;
  m.Destinataire = c.Destinataire;
  m.Sujet = c.Version.Nom + " - " + TraduireCle("SupEnvoiBaseAssistanceServiceAssistance");
  m.NomLot = TexteVersion(c.Version, true, 4, "Version");
  const std::string html = ConstruireHtmlAssistance(c);
  std::string piece, nomPiece;
  const bool avecPiece = !c.Archive.empty();
  if (avecPiece) {
    nomPiece = NomPourEnTete(ExtractFileName(c.Archive));
    std::string octets;
    LireFichier(c.Archive, octets);
    // 57 bytes encode to 76 characters, the longest base64 line MIME allows.
    piece = EncoderBase64Mime(octets, 57);
  }
  // A boundary that appears in neither part.
  std::string frontiere;
  // Tries the suffixes 0, 1, 2 and so on until the HTML does not contain the candidate. Only the
  // HTML needs the search: the base64 alphabet has no "_", so the attachment cannot hold the
  // boundary.
  for (Integer n = 0; frontiere.empty() || html.find(frontiere) != std::string::npos; ++n)
    frontiere = "=_Quillon_Assistance_" + IntToStr(n);
  std::string& s = m.Message;
  s += "To: <" + Trim(c.Destinataire) + ">" + CRLF;
  // The header's name is passed with its text, so the encoder sees the whole line.
  s += EncoderEnteteRfc2047("Subject: " + m.Sujet) + CRLF;
  s += EncoderEnteteRfc2047("X-Mailer: " + m.NomLot) + CRLF;
  s += std::string("MIME-Version: 1.0") + CRLF;
  const std::string partieHtml = std::string("Content-Type: text/html; charset=us-ascii") + CRLF +
                                 "Content-Transfer-Encoding: 7bit" + CRLF + CRLF + html + CRLF;
  // Without an archive the HTML part's own headers continue the mail's headers, and the message is
  // a single part with no boundary.
  if (!avecPiece) {
    s += partieHtml;
    return m;
  }
  s += "Content-Type: multipart/mixed; boundary=\"" + frontiere + "\"" + CRLF + CRLF;
  s += "--" + frontiere + CRLF + partieHtml;
  s += "--" + frontiere + CRLF;
  s += "Content-Type: application/zip; name=\"" + nomPiece + "\"" + CRLF;
  s += std::string("Content-Transfer-Encoding: base64") + CRLF;
  s += "Content-Disposition: attachment; filename=\"" + nomPiece + "\"" + CRLF;
  s += "Content-Description: " + nomPiece + CRLF + CRLF;
  // The closing boundary has to begin a line and nothing is added in between, so the encoded text
  // must bring its own line end.
  s += piece;
  s += "--" + frontiere + "--" + CRLF;
  return m;
}

// --- the exchange ---------------------------------------------------------------------------

bool ValiderCourrierAssistance(const TCourrierAssistanceZV& courrier) {
  const Integer code = courrier.Valider();
  if (code == 0) return true;
  // Code 1, the missing base file, has its own text; codes 2 to 6 share the one about the fields.
  AfficherMessage(GenreErreur,
                  TraduireCle(code == 1 ? "EcrAffEnvoiBaseAssistanceLaBaseDeDonnees" : "EcrAffEnvoiBaseAssistanceUnDesChamps"),
                  TraduireCle("EcrAffEnvoiBaseAssistanceEnvoiImpossible"), MB_Ok);
  return false;
}

bool ArchiverBaseAssistance(TCourrierAssistanceZV& courrier, const std::string& dossier, bool baseOuverte) {
  // The name is cleaned here too, so the file on disk and the attachment bear the same one. It
  // already ends in ".zip", so ExecuterArchivage adds no extension and the path kept below is the
  // file written.
  const std::string nom =
      NomPourEnTete(ChangeFileExt(ExtractFileName(courrier.FichierBase), ".zip"));
  const std::string archive = IncludeTrailingPathDelimiter(dossier) + nom;
  if (FileExists(archive)) DeleteFile(archive);
  if (!ExecuterArchivage(courrier.FichierBase, archive, 1, baseOuverte)) return false;
  // Set only on success: a path here means that there is an archive to attach and later to delete.
  courrier.Archive = archive;
  return true;
}

bool EnvoyerCourrierAssistance(const TCourrierAssistanceZV& courrier) {
  if (!courrier.Archive.empty() && !FileExists(courrier.Archive)) {
    AfficherMessage(GenreErreur, TraduireCle("EcrAffEnvoiBaseAssistanceBaseEnCoursDUtilisation"),
                    TraduireCle("EcrAffEnvoiBaseAssistanceEnvoiImpossible"), MB_Ok);
    return false;
  }
  const TCourrierMime mime = ConstruireMessageAssistance(courrier);
  bool envoye = false;
  std::string compteRendu;
  // The work fills local variables by reference, so Patienter must have run it to its end before
  // returning.
  Patienter(TraduireCle("SupEnvoiBaseAssistanceEnvoiEnCours"), [&] { envoye = EnvoyerCourrierHook(mime, compteRendu); });
  AfficherMessage(envoye ? GenreInformation : GenreErreur, compteRendu, mime.Sujet, MB_Ok);
  return envoye;
}

bool EnvoyerBaseAssistance() {
  // A folder of this sending alone, readable by the user only.
  std::string modele = TempFolder() + "quillon-assistance-XXXXXX";
  // mkdtemp writes the final name over the X's, so it needs a writable buffer ended by a zero.
  std::vector<char> tampon(modele.begin(), modele.end());
  tampon.push_back('\0');
  if (!mkdtemp(tampon.data())) {
    AfficherMessage(GenreErreur, TraduireCle("EcrMenusPbEcritureSurC"), "", MB_Ok);
    return false;
  }
  const std::string dossier = tampon.data();
  TCourrierAssistanceZV courrier;
  courrier.Initialiser();
  bool envoye = false;
  if (ServicesAssistance.Dialogue(courrier)) {
    // Compared after the dialog, which receives the mail object and may change the base's name.
    // ExecuterArchivage needs to know whether this is the open base, to release its lock for the
    // time of the work.
    const bool baseOuverte = !courrier.FichierBase.empty() && courrier.FichierBase == NomBaseOuverte();
    // The archive is made from files on disk, so the user is offered a save first; after a "no",
    // the mail carries the base as last saved.
    if (baseOuverte && FichierOWK().Modifie() &&
        AfficherMessage(GenreQuestion, TraduireCle("EcrAffEnvoiBaseAssistanceVoulezVousEnregistrerBase"), "",
                        MB_Oui | MB_Non) == ID_Oui)
      EnregistrerBase(false, false);
    // Stays true without a base, so the description is sent alone; a failed archive stops the
    // sending.
    bool archive = true;
    if (!courrier.FichierBase.empty()) archive = ArchiverBaseAssistance(courrier, dossier, baseOuverte);
    if (archive) envoye = EnvoyerCourrierAssistance(courrier);
  }
  // Only what this sending made goes: its archive, then its folder (left
  // in place should anything else have appeared in it).
  if (!courrier.Archive.empty()) DeleteFile(courrier.Archive);
  rmdir(dossier.c_str());
  return envoye;
}
