// The program's own printer object beside the platform's (TOWKPrinter) and
// the drawing destination that hands out a canvas (TOWKCanvasDestination):
// either the printer object's canvas or the canvas of an image shown on
// screen at a zoom that imitates the printed page. The report engine
// prints through the platform's printer object (platform/qt/Printers.h);
// this pair is the least drawing path beside it: nothing starts a job
// through the wrapper, which prints while the printer it wraps does.
//
//   TOWKPrinter& p = *OWKPrinter();
//   p.Canvas()->Rectangle(0, 0, 10, 10);  // outside a job: EPrinter,
//                                         // "L'imprimante n'imprime pas pour l'instant"
//   TOWKCanvasDestination d(nullptr);      // the printer's canvas, scale 100
//   d.DefinirImage(image, boite); d.SetAvecZoom(true); d.SetZoom(50);
//
// The wrapper's canvas draws into a page of the printer's size while the
// wrapped printer prints; EndDoc puts that page on the printer's page and
// ends the job. The messages are the printer's own texts.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/qt/Bitmaps.h"
#include "platform/qt/Printers.h"

class TImage;
class TScrollBox;

// What the selected printer can do, recomputed when a printer is set.
enum TCapaciteImprimante { capCopies, capOrientation, capAssemblage };

class TOWKPrinter {
 public:
  // Over `imprimante` (not owned); nullptr: the program's printer, Printer().
  explicit TOWKPrinter(TPrinter* imprimante = nullptr);
  ~TOWKPrinter();
  TOWKPrinter(const TOWKPrinter&) = delete;
  TOWKPrinter& operator=(const TOWKPrinter&) = delete;

  TPrinter& Imprimante() const;
  // The printers' names, built on first use.
  TStrings* Printers();
  // The selected printer; the first read selects the default one, and
  // raises "Aucune imprimante par défaut sélectionnée" when there is none.
  Integer PrinterIndex();
  // Selects a printer by device and port (refused with "Impression en
  // cours" while printing): an entry matches when its name is the device
  // or "device sur port"; absent, it is appended as "device sur port".
  void SetPrinter(const std::string& device, const std::string& pilote, const std::string& port);
  const std::set<TCapaciteImprimante>& Capacites() const { return capacites_; }

  // Drawing on it while no job runs raises "L'imprimante n'imprime pas pour
  // l'instant".
  TCanvas* Canvas();
  // Read only; raises "Opération non supportée par l'imprimante
  // sélectionnée" when no printer is selected.
  TPrinterOrientation Orientation() const;
  Integer PageWidth() const;
  Integer PageHeight() const;
  // Dots per inch of the printer's page.
  Integer Resolution() const;
  bool Printing() const;
  bool Aborted() const;
  Integer PageNumber() const;
  // Ends the current page and, unless the job was aborted, the document.
  void EndDoc();

 private:
  TPrinter* imprimante_;
  TStringList printers_;
  bool printersLus_ = false;
  Integer index_ = -1;
  std::set<TCapaciteImprimante> capacites_;
  TBitmap page_;
};

// The wrapper over the program's printer (made on first use, kept to the end).
TOWKPrinter* OWKPrinter();

class TOWKCanvasDestination {
 public:
  // On the wrapper's canvas (`imprimante` nullptr: OWKPrinter()), scale 100, zoom 90.
  explicit TOWKCanvasDestination(TOWKPrinter* imprimante = nullptr);

  TCanvas* Canvas() const { return canvas_; }
  // The page's scale in percent (printer units per 100 screen units).
  Integer Echelle() const { return echelle_; }

  bool SurImprimante() const { return surImprimante_; }
  void SetSurImprimante(bool v);
  bool SurEmail() const { return surEmail_; }
  void SetSurEmail(bool v);
  bool AvecZoom() const { return avecZoom_; }
  void SetAvecZoom(bool v);
  bool PleinePage() const { return pleinePage_; }
  void SetPleinePage(bool v);
  Integer Zoom() const { return zoom_; }
  void SetZoom(Integer v);
  // The image drawn on and the scroll box showing it (neither owned).
  void DefinirImage(TImage* image, TScrollBox* boite);

 private:
  void Recalculer();
  TOWKPrinter* imprimante_;
  TCanvas* canvas_ = nullptr;
  TImage* image_ = nullptr;
  TScrollBox* boite_ = nullptr;
  Integer echelle_ = 100;
  bool surImprimante_ = false, surEmail_ = false, avecZoom_ = false, pleinePage_ = false;
  Integer zoom_ = 90;
};
