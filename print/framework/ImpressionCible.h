// The output targets of a report: the target decides the reference device
// of the drawing (its resolution, page sizes, unit converter), creates each
// page as a recorded page, keeps the list of output documents the pages
// belong to, and produces the output.
//
// - TCibleRapportImprimante prints the pages on Printer() (Qt PrintSupport
//   over CUPS); its settings are applied for the run and restored after,
//   unless another printer was chosen meanwhile.
// - TCibleRapportEcran only records the pages (the preview, the e-mail and
//   the web publication read them); the reference device is the printer when
//   one is installed, else the screen.
// - TCibleRapportPDF writes one PDF file, or one file per output document
//   ("<chosen name> <document>.pdf"), each through a temporary file renamed
//   on success, so a failure keeps an older file of that name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/qt/Metafile.h"
#include "print/framework/ImpressionMecanisme.h"
#include "print/options/OptionsRapport.h"

class TPDFQuillon;

// A document name as it may enter a file name: converted to US-ASCII
// (accented letters lose their accents), without " * , / : < > ? \ | ~ nor
// control characters, cut to 255 bytes.
std::string NomDocumentPourFichier(const std::string& nom);

// The output documents of a run and the pages of each.
class TListeDocuments {
 public:
  struct TDocument {
    std::vector<Integer> Pages;  // sorted, without duplicates
    std::string Nom;
  };
  Integer PremierePage = 0;  // the range the printer target prints
  Integer DernierePage = 0;
  void Vider();
  void AjouterDocument(const std::string& nom);
  // Into the last document.
  void AjouterPage(Integer numero);
  Integer Nombre() const { return Integer(documents_.size()); }
  Integer NombrePagesTotal() const;
  // The count of the last document, 0 when there is none.
  Integer NombrePagesDocumentCourant() const;
  const std::string& NomDocument(Integer i) const { return documents_[i].Nom; }
  const TDocument& Document(Integer i) const { return documents_[i]; }

 private:
  std::vector<TDocument> documents_;
};

class TCibleRapport {
 public:
  // The caller sets the report's target (TRapport::DefinirCible).
  explicit TCibleRapport(TRapport* rapport);
  virtual ~TCibleRapport();
  TCibleRapport(const TCibleRapport&) = delete;
  TCibleRapport& operator=(const TCibleRapport&) = delete;

  TRapport* Rapport() const { return rapport_; }
  // The options lent by another target while there are some, else the
  // target's own.
  TOptionsCible* Options() const { return empruntees_ ? empruntees_ : options_.get(); }
  TListeDocuments& Documents() { return documents_; }

  // A new page and the canvas that records it.
  virtual void CreerPage(std::unique_ptr<TMetafile>& page, std::unique_ptr<TCanvas>& canevas) = 0;
  // The physical page size in device pixels; the report's zone takes the
  // printable size at the same time.
  virtual TSize DimensionsPhysiques() = 0;
  virtual void RestaurerPeripherique() = 0;
  virtual TSize DimensionsImprimables() = 0;
  // Files a finished page in the documents (a first document named by the
  // printable when there is none).
  virtual void EnregistrerPage(Integer numero);
  virtual TConvertisseurUnitesImp CreerConvertisseurUnites() = 0;
  virtual void LireProprietes(const TProprietes& p);
  virtual void EcrireProprietes(TProprietes& p) const;
  virtual void LireParametresPeripherique(bool& papierChange) = 0;
  virtual void AppliquerParametresPeripherique() = 0;
  virtual void Preparer();
  virtual void Terminer();
  // Produces the output; true when it was produced.
  virtual bool Executer() = 0;

 protected:
  void DefinirOptionsCible(std::unique_ptr<TOptionsCible> options) { options_ = std::move(options); }
  // Options that another target keeps (never freed here) used instead of
  // the target's own; nullptr goes back to its own.
  void EmprunterOptionsCible(TOptionsCible* options) { empruntees_ = options; }

 private:
  TRapport* rapport_;
  std::unique_ptr<TOptionsCible> options_;
  TOptionsCible* empruntees_ = nullptr;
  TListeDocuments documents_;
};

class TCibleRapportEcran : public TCibleRapport {
 public:
  explicit TCibleRapportEcran(TRapport* rapport);
  TOptionsCibleImage* OptionsImage() const { return static_cast<TOptionsCibleImage*>(Options()); }
  static bool ImprimanteInstallee();
  // The printer's resolution, or the screen's without a printer.
  static TResolution ResolutionReference();
  void CreerPage(std::unique_ptr<TMetafile>& page, std::unique_ptr<TCanvas>& canevas) override;
  TSize DimensionsPhysiques() override;
  void RestaurerPeripherique() override {}
  TSize DimensionsImprimables() override;
  TConvertisseurUnitesImp CreerConvertisseurUnites() override;
  void LireParametresPeripherique(bool& papierChange) override;
  void AppliquerParametresPeripherique() override;
  bool Executer() override { return false; }

 protected:
  // For the PDF target, which keeps other options.
  TCibleRapportEcran(TRapport* rapport, std::unique_ptr<TOptionsCibleImage> options);
};

class TCibleRapportPDF : public TCibleRapportEcran {
 public:
  explicit TCibleRapportPDF(TRapport* rapport);
  ~TCibleRapportPDF() override;
  TOptionsCiblePDF* OptionsPDF() const { return static_cast<TOptionsCiblePDF*>(Options()); }
  // A new writer, to files or into memory.
  void CreerPDF(bool versFichier);
  void LibererPDF();
  TPDFQuillon* PDF() const { return pdf_.get(); }
  // Writes the pages of a document with the writer: into `flux` when given,
  // else into the writer's file. False when the document has no page.
  bool EcrireDocument(const TListeDocuments::TDocument& document, TStream* flux);
  void EnregistrerPage(Integer numero) override;
  // Asks for the file (ChoisirFichierPDF), lays the pages out when none
  // exist, writes every document; false when the user cancelled or a
  // document could not be written.
  bool Executer() override;

 private:
  std::unique_ptr<TPDFQuillon> pdf_;
};

class TCibleRapportImprimante : public TCibleRapport {
 public:
  explicit TCibleRapportImprimante(TRapport* rapport);
  ~TCibleRapportImprimante() override;
  TOptionsCibleImprimante* OptionsImprimante() const { return static_cast<TOptionsCibleImprimante*>(Options()); }
  void ListerFormatsPapier(std::vector<TFormatPapier>& liste) const;
  // True when the user refuses a page count above the alert limit.
  bool ConfirmerNombrePages(Integer nombre);
  void CreerPage(std::unique_ptr<TMetafile>& page, std::unique_ptr<TCanvas>& canevas) override;
  TSize DimensionsPhysiques() override;
  void RestaurerPeripherique() override;
  TSize DimensionsImprimables() override;
  TConvertisseurUnitesImp CreerConvertisseurUnites() override;
  void LireParametresPeripherique(bool& papierChange) override;
  void AppliquerParametresPeripherique() override;
  // Prints the page range with the job title "<application> - <document>".
  bool Executer() override;

 private:
  struct Sauvegarde;
  std::unique_ptr<Sauvegarde> sauvegarde_;
};
