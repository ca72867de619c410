/*
 * Prepares the publication folder and handles sites already in it: it finds or creates the folder,
 * sets aside or converts pages of an older version, and renames or copies a site when its root
 * file changes. LireVersionPages tells how old the pages are, for both TraiterPagesObsoletes and
 * MettreAJourAnciennesPublications. Both ask DossierPublicationConsenti before they rename or
 * delete. In the kind folders, deletion is limited to names accepted by EstNotreFichier.
 */
#include "web/RepertoirePublication.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "application/Registre.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/CodePages.h"
#include "platform/ResourceStrings.h"
#include "platform/SysUtils.h"
#include "web/DossierPublication.h"
#include "web/OutilsPublication.h"

namespace fs = std::filesystem;

TServicesEcransPublication ServicesEcransPublication;

namespace {

Q_RESOURCESTRING(SRepertoirePublicationIntrouvable, "Le répertoire de destination \"%s\" est introuvable.");
Q_RESOURCESTRING(SGestionImpossible, "Gestion impossible");
Q_RESOURCESTRING(SGenerationImpossible, "Génération impossible");
Q_RESOURCESTRING(SEchecCreationRepertoirePublication,
                 "Échec à la création du répertoire de destination des fichiers HTML");

// Gives one spelling to "/srv/edt" and "/srv/edt/", so that both find the same consent and a
// suffix such as "_ancien" lands on the folder's name. A lone "/" is kept.
std::string SansSeparateurFinal(std::string dossier) {
  while (dossier.size() > 1 && (dossier.back() == '/' || dossier.back() == '\\')) dossier.pop_back();
  return dossier;
}

// The value name under which the machine keeps its consent for a folder:
// the folder's bytes in hexadecimal (any character may occur in a path).
std::string NomConsentement(const std::string& dossier) {
  static const char* const chiffres = "0123456789ABCDEF";
  std::string nom = "Dossier_";
  // The bytes are taken as unsigned so that those above 127 do not give a negative index. "/a"
  // gives "Dossier_2F61"; another letter case is another name, and so another consent.
  for (unsigned char c : dossier) {
    nom += chiffres[c >> 4];
    nom += chiffres[c & 15];
  }
  return nom;
}

// Both conditions count: the stem must have the publication's form and the extension must be in
// the list, compared without case. A user's file with a different kind of name is therefore
// refused even with a listed extension.
bool EstNotreFichier(const fs::path& chemin, std::initializer_list<const char*> extensions) {
  if (!RadicalValide(chemin.stem().string())) return false;
  const std::string ext = UpperCase(chemin.extension().string());
  for (const char* e : extensions)
    if (ext == UpperCase(e)) return true;
  return false;
}

// Deletes the files of a folder that are ours for those extensions.
void SupprimerNosFichiers(const fs::path& dossier, std::initializer_list<const char*> extensions) {
  std::error_code e;
  // The names are collected before anything is deleted, because it is unspecified whether an
  // iterator sees changes made to the folder while it runs.
  std::vector<fs::path> aSupprimer;
  for (const auto& entree : fs::directory_iterator(dossier, e))
    if (entree.is_regular_file(e) && EstNotreFichier(entree.path(), extensions)) aSupprimer.push_back(entree.path());
  for (const fs::path& p : aSupprimer) fs::remove(p, e);
}

}  // namespace

bool VerifierRepertoirePublication(bool gestion, std::string& fichierRacine) {
  const std::string dossier = RepertoireDeFichier(fichierRacine);
  std::error_code e;
  if (fs::is_directory(dossier, e)) return true;
  if (CreerDossier(dossier)) return true;
  AfficherMessage(0, Format(LoadResString(SRepertoirePublicationIntrouvable), {FileNameToAnsi(dossier)}),
                  LoadResString(gestion ? SGestionImpossible : SGenerationImpossible), MB_Ok);
  // The dialog is offered only outside the supervision and when a screen has supplied it;
  // otherwise the failure message follows directly.
  if (!gestion && ServicesEcransPublication.OuvrirRepertoireDestination) {
    ServicesEcransPublication.OuvrirRepertoireDestination();
    // The folder given there serves at once.
    const std::string choisi = FichierRacinePublication();
    // The new root file is taken only when it differs from the one that failed and its folder
    // exists; this folder is not created here. Otherwise fichierRacine stays unchanged.
    if (choisi != fichierRacine && fs::is_directory(RepertoireDeFichier(choisi), e)) {
      fichierRacine = choisi;
      return true;
    }
  }
  AfficherMessage(0, LoadResString(SEchecCreationRepertoirePublication), "", MB_Ok);
  return false;
}

bool LireVersionPages(const std::string& fichierRacine, std::string& version) {
  // Cleared first, so that each exit without a version leaves "" and not the caller's old value.
  version.clear();
  std::error_code e;
  if (!fs::is_regular_file(fichierRacine, e)) return false;
  std::ifstream entree(fichierRacine, std::ios::binary);
  // The extra parentheses around the first iterator are needed: without them the line would
  // declare a function.
  const std::string texte((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
  const std::size_t meta = texte.find("name=\"versionzv\"");
  if (meta == std::string::npos) return true;
  // 16 is the length of name="versionzv". The content attribute must lie within the next 30 bytes,
  // so that the one of a later tag is not taken.
  const std::string suite = texte.substr(meta + 16, 30);
  const std::size_t contenu = suite.find("content=\"");
  if (contenu == std::string::npos) return true;
  // Skips the 9 characters of content=" and takes at most 20 bytes, cut at the closing quote and
  // slash. For content="6.1" followed by a space and the tag's end, the result is 6.1.
  std::string valeur = texte.substr(meta + 16 + contenu + 9, 20);
  const std::size_t fin = valeur.find("\" />");
  if (fin != std::string::npos) valeur.erase(fin);
  version = valeur;
  return true;
}

bool TraiterPagesObsoletes(bool renommer, const std::string& fichierRacine) {
  std::string version;
  // A missing page and a page with a version both let the publication go on; only a page without
  // version continues below.
  if (!LireVersionPages(fichierRacine, version) || !Trim(version).empty()) return true;
  const std::string titre = TraduireCle("SupWebPageHTMLModifieTitre");
  if (!renommer) {
    AfficherMessage(0, TraduireCle("SupWebPagesHtmlObsoletesSupervisees"), titre, MB_Ok);
    return true;
  }
  const std::string dossier = SansSeparateurFinal(RepertoireDeFichier(fichierRacine));
  const std::string ancien = dossier + "_ancien";
  std::error_code e;
  bool renomme = false;
  // The existing "_ancien" folder is tested first, so the user is not asked about a rename that
  // will not be tried. The test also matters because a rename can replace an empty folder on some
  // systems.
  if (!fs::exists(ancien, e) && DossierPublicationConsenti(dossier)) {
    fs::rename(dossier, ancien, e);
    renomme = !e;
  }
  if (renomme)
    AfficherMessage(0,
                    TraduireCleFormat("SupWebPagesHtmlReussiteRenomageRepertoirePagesObsoletes", {FileNameToAnsi(ancien)}),
                    titre, MB_Ok);
  else
    AfficherMessage(0,
                    TraduireCleFormat("SupWebPagesHtmlEchecRenomageRepertoirePagesObsoletes", {FileNameToAnsi(dossier)}),
                    titre, MB_Ok);
  // After a success the folder no longer exists under its own name, and nothing here creates it
  // again.
  return renomme;
}

bool DossierPublicationConsenti(const std::string& dossier) {
  TRegistre* registre = Registre();
  const std::string cle = CleProgramme() + "Publication";
  const std::string nom = NomConsentement(SansSeparateurFinal(dossier));
  if (registre && registre->LireMachine(cle, nom) == "1") return true;
  // Only a yes is stored; after a no, the question comes back at the next call.
  const bool oui = AfficherMessage(0, TraduireCleFormat("SupWebConfirmerDossierPublication", {FileNameToAnsi(dossier)}),
                                   TraduireCle("SupWebPageHTMLModifieTitre"), MB_Oui | MB_Non) == ID_Oui;
  if (oui && registre) registre->EcrireMachine(cle, nom, "1");
  return oui;
}

void ConsentirDossierPublication(const std::string& dossier) {
  // Uses the same key and value name as DossierPublicationConsenti, which would otherwise ask
  // again. Without settings nothing is kept.
  if (TRegistre* registre = Registre())
    registre->EcrireMachine(CleProgramme() + "Publication", NomConsentement(SansSeparateurFinal(dossier)), "1");
}

bool MettreAJourAnciennesPublications(const std::string& fichierRacine) {
  std::string version;
  // No root page means nothing to convert.
  if (!LireVersionPages(fichierRacine, version)) return false;
  version = Trim(version);
  // A version that does not start with a digit is not known: its pages are
  // handled as pages without version.
  if (!version.empty() && (version[0] < '0' || version[0] > '9')) version.clear();
  if (!version.empty() && version[0] >= '6') return false;
  const fs::path racine(RepertoireDeFichier(fichierRacine));
  // A refusal answers true as well, before anything has been deleted.
  if (!DossierPublicationConsenti(racine.string())) return true;
  std::error_code e;
  // The root folder's pages the publication wrote (the user's stay).
  const std::string extension = ExtensionDeFichier(fichierRacine);
  // Once this page is gone, a later call finds no old version and answers false.
  fs::remove(fichierRacine, e);
  for (const TGenrePublie& g : GenresPublies()) {
    fs::remove(racine / (std::string(g.Dossier) + ".htm"), e);
    // The kind pages may carry the root file's extension: with a root file in .html, both the .htm
    // and the .html page of each kind are removed.
    if (!extension.empty()) fs::remove(racine / (std::string(g.Dossier) + extension), e);
  }
  for (const TGenrePublie& g : GenresPublies()) {
    const fs::path dossier = racine / g.Dossier;
    if (!fs::is_directory(dossier, e)) continue;
    if (!version.empty()) {
      // The .xml descriptors must stay here, since the regeneration that follows works from them.
      SupprimerNosFichiers(dossier, {".htm", ".html"});
      ServicesEcransPublication.RegenererGenre(g.Genre, fichierRacine);
    } else {
      SupprimerNosFichiers(dossier, {".htm", ".html", ".gif", ".png", ".xml"});
      // The folder goes only when nothing is left in it, so one that still holds the user's files
      // remains. An error while testing counts as not empty.
      if (fs::is_empty(dossier, e)) fs::remove(dossier, e);
    }
  }
  return true;
}

namespace {

bool NomDeDossierDeGenre(const std::string& nom) {
  for (const TGenrePublie& g : GenresPublies())
    if (UpperCase(nom) == UpperCase(g.Dossier)) return true;
  return false;
}

void Copier(const fs::path& source, const fs::path& cible) {
  std::error_code e;
  // An existing target is overwritten, and an error is dropped so that one failed file does not
  // stop the rest of the copy.
  fs::copy_file(source, cible, fs::copy_options::overwrite_existing, e);
}

}  // namespace

void CopierFichiersGenre(const std::string& source, const std::string& cible) {
  std::error_code e;
  for (const auto& entree : fs::directory_iterator(source, e)) {
    if (!entree.is_regular_file(e)) continue;
    const std::string ext = UpperCase(entree.path().extension().string());
    // The last test accepts each extension that starts with .HTM, such as .htm and .html. Stems
    // are not checked, so other files with these extensions are copied too; subfolders are not.
    if (ext == ".XML" || ext == ".GIF" || ext == ".PNG" || ext.rfind(".HTM", 0) == 0)
      Copier(entree.path(), fs::path(cible) / entree.path().filename());
  }
}

void CopierSite(const std::string& ancienFichierRacine, const std::string& nouveauFichierRacine) {
  std::error_code e;
  const fs::path ancien(RepertoireDeFichier(ancienFichierRacine)), nouveau(RepertoireDeFichier(nouveauFichierRacine));
  fs::create_directories(nouveau, e);
  // The root page is copied by its full name because the new one may differ, for example index.htm
  // becoming edt.htm; the loop below keeps file names as they are.
  Copier(ancienFichierRacine, nouveauFichierRacine);
  for (const auto& entree : fs::directory_iterator(ancien, e)) {
    const std::string nom = entree.path().filename().string();
    if (entree.is_directory(e)) {
      // Other subfolders are not part of the site and are left out.
      if (!NomDeDossierDeGenre(nom)) continue;
      fs::create_directories(nouveau / nom, e);
      CopierFichiersGenre(entree.path().string(), (nouveau / nom).string());
    } else if (entree.is_regular_file(e)) {
      const std::string ext = UpperCase(entree.path().extension().string());
      // In the root folder, scripts and style sheets are taken whatever their name, other files
      // only when their stem is the name of a kind folder.
      if (ext == ".JS" || ext == ".CSS" || NomDeDossierDeGenre(entree.path().stem().string()))
        Copier(entree.path(), nouveau / nom);
    }
  }
}

TChangementRacine DeplacerFichierRacine(const std::string& ancienFichierRacine,
                                        const std::string& nouveauFichierRacine) {
  std::error_code e;
  if (!fs::is_regular_file(ancienFichierRacine, e)) return TChangementRacine::Aucun;
  const std::string ancienDossier = SansSeparateurFinal(RepertoireDeFichier(ancienFichierRacine));
  const std::string nouveauDossier = SansSeparateurFinal(RepertoireDeFichier(nouveauFichierRacine));
  // Paths that differ only in letter case count as the same, so changing only the case of the file
  // name renames nothing.
  if (UpperCase(ancienDossier) == UpperCase(nouveauDossier)) {
    if (UpperCase(ancienFichierRacine) == UpperCase(nouveauFichierRacine)) return TChangementRacine::Aucun;
    fs::rename(ancienFichierRacine, nouveauFichierRacine, e);
    return e ? TChangementRacine::Aucun : TChangementRacine::Renomme;
  }
  // A folder that already holds a site is refused before the question, so its pages are not
  // overwritten.
  if (ContientSite(nouveauDossier)) return TChangementRacine::Aucun;
  if (AfficherMessage(0, TraduireCle("EcrParametrePreferenceDossierHTMLVoulezVousCopier"), "", MB_Oui | MB_Non) !=
      ID_Oui)
    return TChangementRacine::Aucun;
  CopierSite(ancienFichierRacine, nouveauFichierRacine);
  // Copie means that the user agreed and the copy ran, not that each file arrived. The old site
  // stays where it was.
  return TChangementRacine::Copie;
}
