/*
 * Produces a PDF by recording each page as a metafile and passing the finished recording to a PDF
 * writer, whose bytes go to a file or a stream when the document ends. The expected order is an
 * output choice, CommencerDocument, then CommencerPage and drawing on Canevas() for each page,
 * then TerminerDocument. One page at most is open at a time, held by page_ and canevas_ together.
 * A save dialog helper also settles the folder and name, creating the folder if needed.
 */
#include "print/framework/ImpressionPDF.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/Traduction.h"
#include "platform/AtomicFile.h"
#include "platform/CodePages.h"
#include "platform/Paths.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"
#include "platform/qt/Dialogs.h"
#include "print/framework/ImpressionCible.h"
#include "print/framework/ImpressionMecanisme.h"
#include "print/options/OptionsImpressionCommun.h"
#include "ui/controls/VclDlgs.h"

namespace {

const char* const kProducteur = "Quillon-Savaret";

bool Existe(const std::string& chemin) { return FileExists(chemin) || DirectoryExists(chemin); }

// Keeps a lone "/", so the root folder does not become an empty path.
std::string SansBarreFinale(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// Writes the bytes into a new temporary file of the folder, then renames it
// over the target: a failure leaves an older file of that name as it was.
// The file gets the permissions of the one it replaces, or those the user's
// umask gives a new file.
void EcrireFichierSur(const std::string& fichier, const std::string& octets) {
  TAtomicFile f;
  if (f.Open(fichier) == 0 && f.Write(octets) == 0) f.Commit(true);
  // Covers opening, writing and the commit, whose own result is not tested above.
  if (f.Error() != 0)
    throw EFCreateError("Impossible de créer le fichier " + FileNameToAnsi(fichier) + " : " +
                        std::strerror(f.Error()));
}

}  // namespace

TPDFQuillon::TPDFQuillon() = default;
TPDFQuillon::~TPDFQuillon() = default;

void TPDFQuillon::DefinirModeFichier(bool versFichier) {
  modeFichier_ = versFichier;
  if (!versFichier) NomFichier.clear();
}

// Stream and file output exclude each other. The stream is not freed here and must live until
// TerminerDocument.
void TPDFQuillon::DefinirFluxSortie(TStream* flux) {
  NomFichier.clear();
  flux_ = flux;
  modeFichier_ = false;
}

// False also when there was no file to delete.
bool TPDFQuillon::SupprimerFichierExistant() { return FileExists(NomFichier) && DeleteFile(NomFichier); }

void TPDFQuillon::CommencerDocument() {
  ecrivain_.Terminer();
  ecrivain_.DefinirInformations(kProducteur, kProducteur, Titre);
}

void TPDFQuillon::CommencerPage(Integer largeur, Integer hauteur, Integer dpiX, Integer dpiY) {
  if (page_) TerminerPage();
  page_ = std::make_unique<TMetafile>();
  page_->SetResolution(dpiX, dpiY);
  page_->SetSize(largeur, hauteur);
  canevas_ = std::make_unique<TMetafileCanvas>(page_.get());
}

// Null outside a CommencerPage and TerminerPage pair.
TCanvas* TPDFQuillon::Canevas() { return canevas_.get(); }

void TPDFQuillon::TerminerPage() {
  if (!page_) return;
  // The canvas goes first: it draws into page_, which is read just below and then freed.
  canevas_.reset();
  ecrivain_.CommencerPage(page_->Width(), page_->Height(), page_->DpiX(), page_->DpiY());
  ecrivain_.DessinerPage(*page_->Data(), {0, 0, page_->Width(), page_->Height()});
  ecrivain_.TerminerPage();
  page_.reset();
}

// Closes a page still open, so the last page needs no explicit TerminerPage. With neither file
// mode nor a stream, the bytes are dropped.
void TPDFQuillon::TerminerDocument() {
  TerminerPage();
  std::string octets = ecrivain_.Terminer();
  if (modeFichier_) {
    EcrireFichierSur(NomFichier, octets);
  } else if (flux_) {
    flux_->WriteBuffer(octets.data(), Integer(octets.size()));
  }
}

// The leading :: reaches the global function; without it the method would call itself endlessly.
std::string TPDFQuillon::DossierPDFParDefaut() { return ::DossierPDFParDefaut(); }

// Returns true only when it created the folder, which lets the caller remove it later. The second
// pass replaces dossier with the default folder, so the caller's variable may change.
bool TPDFQuillon::PreparerDossier(std::string& dossier) {
  for (int essai = 0; essai < 2; ++essai) {
    if (Existe(dossier)) return false;
    if (!dossier.empty() && ForceDirectories(dossier) && DirectoryExists(dossier)) return true;
    if (essai == 0) dossier = DossierPDFParDefaut();
  }
  // Neither the folder nor the default one can be made.
  throw EExceptionImpressionAnnoncee(TraduireCleFormat("ImpressionPDFDossierImpossible", {FileNameToAnsi(dossier)}));
}

// On success nom comes back without its extension; on cancel dossier comes back empty.
bool TPDFQuillon::ChoisirFichierPDF(std::string& dossier, std::string& nom, bool fichierUnique) {
  bool cree = false;
  std::string dossierCree;
  try {
    nom = NomDocumentPourFichier(nom);
    cree = PreparerDossier(dossier);
    dossierCree = dossier;
    TCustomizeSaveDialog dialogue(nullptr, nullptr, nullptr);
    dialogue.DefaultExt = "pdf";
    dialogue.Filter = TraduireCle("ImpressionPDFFichiers") + " PDF|*" + ".pdf";
    dialogue.InitialDir = dossier + "/";
    dialogue.Title =
        TraduireCle("ImpressionPDFEnregistrerFichiers") + " *" + "pdf" + " " + TraduireCle("ImpressionPDFSous") + " :";
    dialogue.FileName = AnsiToFileName(nom);
    dialogue.Options = {ofHideReadOnly, ofEnableSizing};
    if (fichierUnique) dialogue.Options.Include(ofOverwritePrompt);
    const bool confirme = dialogue.Execute();
    std::string choisi = dialogue.FileName, dossierChoisi;
    if (confirme) {
      std::size_t barre = choisi.find_last_of('/');
      // "/tmp/a.pdf" gives "/tmp/", then "/tmp"; a name without a slash gives ".".
      dossierChoisi = barre == std::string::npos ? std::string(".") : SansBarreFinale(choisi.substr(0, barre + 1));
      std::string base = barre == std::string::npos ? choisi : choisi.substr(barre + 1);
      // Any letter case matches: "Etat.PDF" becomes "Etat".
      if (base.size() >= 4 && strcasecmp(base.c_str() + base.size() - 4, ".pdf") == 0) base.resize(base.size() - 4);
      nom = FileNameToAnsi(base);
    }
    // A folder made for the dialog and not chosen goes away (when empty).
    if (cree && DirectoryExists(dossierCree) && !(confirme && dossierChoisi.rfind(dossierCree, 0) == 0))
      ::rmdir(dossierCree.c_str());
    dossier = dossierChoisi;
    return confirme;
  } catch (const EExceptionImpressionAnnoncee&) {
    // No folder can be made: the user is told.
    throw;
  } catch (...) {
    // rmdir removes only an empty folder, so files already written there stay. Other failures then
    // look like a cancel to the caller.
    if (cree && DirectoryExists(dossierCree)) ::rmdir(dossierCree.c_str());
    dossier.clear();
    return false;
  }
}
