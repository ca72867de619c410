// The program's PDF writer as the targets and the list reports use it
// (TPDFQuillon, over our own TEcrivainPDF), and where PDF files go.
//
// Calling order: CommencerDocument, then for each page CommencerPage (size
// in reference pixels, resolution), drawing on Canevas() (a page being
// recorded: a recorded page drawn there is kept as it is), TerminerPage;
// finally TerminerDocument, which writes the file (file mode: through a
// temporary file of the same folder renamed on success) or the stream.
// Producer and author are "Quillon-Savaret".
#pragma once

#include <memory>
#include <string>

#include "platform/Exceptions.h"
#include "platform/WinTypes.h"
#include "platform/qt/Metafile.h"
#include "print/framework/EcrivainPDF.h"

class TStream;

class TPDFQuillon {
 public:
  TPDFQuillon();
  ~TPDFQuillon();

  bool ModeFichier() const { return modeFichier_; }
  // Not to a file: the file name is cleared and the output goes to a stream.
  void DefinirModeFichier(bool versFichier);
  void DefinirFluxSortie(TStream* flux);
  std::string NomFichier;  // the file system's bytes
  std::string Titre;
  // Deletes a file of that name; true when one was deleted.
  bool SupprimerFichierExistant();

  void CommencerDocument();
  void CommencerPage(Integer largeur, Integer hauteur, Integer dpiX, Integer dpiY);
  TCanvas* Canevas();
  void TerminerPage();
  // Raises EFCreateError (or the stream's error) when the output cannot be
  // written; an older file of the name is then kept.
  void TerminerDocument();

  // The folder of PDF files by default (DossierPDFParDefaut of the print
  // options): the user's data folder + "PDF".
  static std::string DossierPDFParDefaut();
  // Creates the folder with its parents when nothing of that name exists;
  // when that fails, falls back once on the default folder, then raises an
  // announced print exception. True when this call created the folder.
  static bool PreparerDossier(std::string& dossier);
  // The save dialog: name (made fit for a file name) proposed in the folder;
  // on confirmation name := the chosen file without ".pdf", folder := its
  // folder. A folder created for the dialog and not chosen is removed (when
  // empty). False when cancelled or when anything failed.
  static bool ChoisirFichierPDF(std::string& dossier, std::string& nom, bool fichierUnique);

 private:
  bool modeFichier_ = true;
  TStream* flux_ = nullptr;
  TEcrivainPDF ecrivain_;
  std::unique_ptr<TMetafile> page_;
  std::unique_ptr<TMetafileCanvas> canevas_;
};
