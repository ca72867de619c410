// What a list report offers to the print-settings panel: its page (paper,
// orientation, size and margins in millimetres), its printer settings, font,
// flags and texts, its output, and the two naming operations. The print
// framework derives its report from TQRVCLReport and prints from these
// values; the panel only reads and writes them.
//
// Also the tables of the Windows paper codes (DMPAPER 1 to 68: names and
// sizes) and paper sources (DMBIN) the panel turns printer settings into.
#pragma once

#include <string>

#include "platform/Types.h"
#include "print/options/OptionsRapport.h"

// Paper sizes of a report page: 0 the default, 1 to 68 the Windows paper
// codes, and a custom size.
enum : Integer { QRPaperDefault = 0, QRPaperA3 = 8, QRPaperA4 = 9, QRPaperA5 = 11, QRPaperCustom = 69 };

// Output bins of a report's printer settings.
enum class TQRBin {
  First, Lower, Middle, Manual, Envelope, EnvManual, Auto, Tractor, SmallFormat, LargeFormat, LargeCapacity,
  Cassette, Last, User
};

// The bin of a Windows paper source; unknown sources give Auto.
TQRBin BacDepuisSource(Word source);
// The paper size of a Windows paper code: the same number for 1 to 68, else
// the default (0).
Integer FormatDepuisCodePapier(Word code);
// The English name of a Windows paper code 1 to 68; any other gives the
// translation of "VclQrImprimanteFormatInconnu".
std::string NomFormatPapier(Word code);
// The portrait size of a paper size in millimetres; false for the default,
// the custom size and codes whose size the table lacks.
bool DimensionsFormatPapier(Integer format, Extended& largeur, Extended& longueur);

// A report page. Width and Length are those of the page as it lies
// (landscape gives the longer side as Width).
class TPageRapport {
 public:
  Integer PaperSize() const { return paperSize_; }
  // Takes the paper's size when the table has it (the default size is A4).
  void SetPaperSize(Integer format);
  // A custom paper of that size (mm, as given).
  void SetCustom(Extended largeur, Extended longueur);
  Integer Orientation = 0;  // 0 portrait, 1 landscape
  Extended Width() const;
  Extended Length() const;
  Extended TopMargin = 0;
  Extended BottomMargin = 0;
  Extended LeftMargin = 0;
  Extended RightMargin = 0;

 private:
  Integer paperSize_ = QRPaperA4;
  Extended largeur_ = 210;
  Extended longueur_ = 297;
};

struct TReglagesImprimanteRapport {
  Integer Copies = 1;
  bool Duplex = false;
  Integer PaperSize = QRPaperA4;
  TQRBin OutputBin = TQRBin::Auto;
  Integer Orientation = 0;
};

// Output modes.
enum : Integer { SortieImprimante = 1, SortieEmail = 2, SortiePDF = 3 };

class TQRVCLReport {
 public:
  virtual ~TQRVCLReport() = default;
  TPageRapport Page;
  TReglagesImprimanteRapport PrinterSettings;
  std::string FontName = "Arial";
  Integer FontSize = 8;
  bool Couleur = true;
  bool ImprimeEnteteDePage = true;
  bool ImprimePiedDePage = false;
  bool ImprimeDate = true;
  bool ImprimeNumeroPage = true;
  bool ImprimeEtablissement = true;
  std::string TitrePage;
  std::string TitrePrecisPage;
  std::string TextePied;
  std::string NomEtablissement;
  Integer ModeSortie = SortieImprimante;
  Byte ModeRapport = 0;
  bool OuvrirDossierApresPDF = false;
  bool DemanderNomPDF = false;
  TRenduImage RenduImage;
  std::string TitreRapport;
  bool EnConfiguration = false;
  // Put before the document title (with " - ") unless the output is PDF.
  std::string PrefixeTitre;
  std::string TitreDocument;
  std::string ComplementNomPDF;

  virtual void DefinirTitreDocument(const std::string& texte);
  // US-ASCII (accented letters give their base letter), without the
  // characters " * , / : < > ? \ | ~ nor control characters, cut to 255
  // bytes.
  virtual void DefinirComplementNomPDF(const std::string& nom);
};
