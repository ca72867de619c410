// Printers: the printer object the program prints through (Printer()), its
// settings (printer, paper in the Windows paper codes, orientation, copies,
// collation, resolution), the printable area and its offsets, and a print
// job whose pages are drawn on a canvas. Qt-free; the job goes to the
// system's printers, or to a PDF file when OutputFileName is set.
//
// The canvas is a raster page at the printer's resolution (its fonts are
// scaled to it: PixelsPerInch is the resolution); its origin is the
// top-left corner of the printable area, as on the original platform.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Classes.h"
#include "platform/Exceptions.h"
#include "platform/Hook.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Components.h"

Q_EXCEPTION(EPrinter, Exception)

enum TPrinterOrientation { poPortrait, poLandscape };

// Windows paper codes (DMPAPER_...) the program stores.
enum : Integer {
  DMPAPER_LETTER = 1, DMPAPER_LEGAL = 5, DMPAPER_EXECUTIVE = 7, DMPAPER_A3 = 8, DMPAPER_A4 = 9, DMPAPER_A5 = 11,
  DMPAPER_B4 = 12, DMPAPER_B5 = 13,
};

struct TPaperInfo {
  Integer Code = 0;     // Windows paper code
  std::string Name;     // ANSI
  Integer Width = 0;    // tenths of a millimetre, portrait
  Integer Height = 0;
};

struct TPrinterImpl;

class TPrinter : public TObject {
  Q_CLASS(TPrinter, TObject)
 public:
  TPrinter();
  ~TPrinter() override;

  // The installed printers (empty when there is none); PrinterIndex -1 is
  // the system's default printer.
  TStrings* Printers();
  Integer PrinterIndex() const { return printerIndex_; }
  void SetPrinterIndex(Integer i);
  // The chosen printer's name ("" when there is none).
  std::string PrinterName() const;
  bool HasPrinter() const;

  TPrinterOrientation Orientation() const { return orientation_; }
  void SetOrientation(TPrinterOrientation o);
  // A Windows paper code; an unknown code raises EPrinter.
  Integer PaperSize() const { return paperSize_; }
  void SetPaperSize(Integer code);
  // The papers of the chosen printer (a standard list without one).
  std::vector<TPaperInfo> Papers() const;
  Integer Copies() const { return copies_; }
  void SetCopies(Integer n);
  bool Collate = false;
  // Colour, or shades of grey; one side, or both (1 along the long edge, 2
  // the short one).
  bool Color = true;
  Integer Duplex = 0;
  // The pages of the next job to print, from 1 (0, 0: every page): the
  // job's other pages are dropped; EndDoc and Abort put every page back.
  Integer FromPage = 0, ToPage = 0;
  // Dots per inch of the job (and of the canvas).
  Integer Resolution() const { return resolution_; }
  void SetResolution(Integer dpi);
  // A PDF file the job writes instead of a printer ("" for the printer).
  std::string OutputFileName;
  std::string Title;

  // The printable area in device pixels, the whole sheet, and the offset of
  // the printable area on the sheet (PHYSICALOFFSETX/Y).
  Integer PageWidth() const;
  Integer PageHeight() const;
  TSize PhysicalSize() const;
  TPoint PhysicalOffset() const;

  // The job. BeginDoc raises EPrinter when nothing can print; NewPage and
  // EndDoc when no job runs.
  void BeginDoc();
  void NewPage();
  void EndDoc();
  // Stops the job: what was printed is dropped where the system allows.
  void Abort();
  bool Printing() const { return printing_; }
  bool Aborted() const { return aborted_; }
  Integer PageNumber() const { return pageNumber_; }
  // The page being drawn (valid while printing; measuring works at any time).
  TCanvas* Canvas() { return &canvas_; }

  // Private to the layer.
  TPrinterImpl* Impl() { return impl_.get(); }

 private:
  void CheckPrinting(bool printing) const;
  void FlushPage();
  std::unique_ptr<TPrinterImpl> impl_;
  TStringList printers_;
  Integer printerIndex_ = -1;
  TPrinterOrientation orientation_ = poPortrait;
  Integer paperSize_ = DMPAPER_A4;
  Integer copies_ = 1;
  Integer resolution_ = 300;
  bool printing_ = false;
  bool aborted_ = false;
  Integer pageNumber_ = 0;
  Integer pagesDrawn_ = 0;
  TCanvas canvas_;
};

// The program's printer (made on first use).
TPrinter* Printer();
// Replaces it (the old one is freed); answers the new one.
TPrinter* SetPrinter(TPrinter* p);

// The printer set-up dialog: the system's dialog over Printer()'s settings
// (printer, paper, orientation, copies and collation, colour, quality as the
// resolution, both sides, the pages of the next job). Without a printer it
// says that none is installed (MessageBox) and answers false, as the
// system's dialog does. PrinterSetupHook replaces it (tests, the program's
// own dialog).
class TPrinterSetupDialog : public TComponent {
  Q_CLASS(TPrinterSetupDialog, TComponent)
 public:
  explicit TPrinterSetupDialog(TComponent* owner = nullptr) : TComponent(owner) {}
  virtual bool Execute();
};
extern THook<bool(TPrinter* printer)> PrinterSetupHook;
