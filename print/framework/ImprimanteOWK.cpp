/*
 * Wraps the platform's printer with a page bitmap of its own, and computes the canvas, size and
 * scale for drawing either there or on a screen image. Job state and page measures are read from
 * the wrapped printer at each call, so the wrapper holds only its name list, its selection and its
 * page. During a job, Canvas() sizes the page, drawing fills it, and EndDoc copies it over before
 * closing the document. The destination's setters all lead to one recalculation, which picks the
 * canvas and, for an image, fits the printed page into the scroll box.
 */
#include "print/framework/ImprimanteOWK.h"

#include <algorithm>

#include "platform/ResourceStrings.h"
#include "platform/WinTypes.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"

namespace {

Q_RESOURCESTRING(SOWKAucuneImprimanteParDefaut, "Aucune imprimante par défaut sélectionnée");
Q_RESOURCESTRING(SOWKImpressionEnCours, "Impression en cours");
Q_RESOURCESTRING(SOWKPasDImpression, "L'imprimante n'imprime pas pour l'instant");
Q_RESOURCESTRING(SOWKOperationNonSupportee, "Opération non supportée par l'imprimante sélectionnée");

// A page of no printer: the canvas keeps a surface, so that each drawing
// asks whether it may happen.
constexpr Integer kPageVide = 1;

}  // namespace

TOWKPrinter::TOWKPrinter(TPrinter* imprimante) : imprimante_(imprimante) {
  page_.SetSize(kPageVide, kPageVide);
  // The handler captures this object's address, so it is valid only while the wrapper stays where
  // it is; the destructor takes it off again.
  page_.Canvas()->OnChanging = [this](TObject*) {
    if (!Printing()) throw EPrinter(LoadResString(SOWKPasDImpression));
  };
}

TOWKPrinter::~TOWKPrinter() {
  // A document still in progress is ended.
  if (Printing()) {
    // An exception leaving a destructor would end the program, so a failure to close the job is
    // dropped here.
    try {
      EndDoc();
    } catch (...) {
    }
  }
  page_.Canvas()->OnChanging = nullptr;
}

// Resolved at each call, so a wrapper made with nullptr follows whatever Printer() returns at that
// moment.
TPrinter& TOWKPrinter::Imprimante() const { return imprimante_ ? *imprimante_ : *Printer(); }

TStrings* TOWKPrinter::Printers() {
  // The names are copied once. SetPrinter can then append its own entries without touching the
  // platform's list, but later changes to that list do not show here.
  if (!printersLus_) {
    printers_.Assign(*Imprimante().Printers());
    printersLus_ = true;
  }
  return &printers_;
}

Integer TOWKPrinter::PrinterIndex() {
  if (index_ < 0) {
    TPrinter& p = Imprimante();
    if (!p.HasPrinter() || Printers()->Count() == 0) throw EPrinter(LoadResString(SOWKAucuneImprimanteParDefaut));
    // The default printer: the one the platform's object has chosen.
    const Integer i = Printers()->IndexOf(p.PrinterName());
    if (i < 0) throw EPrinter(LoadResString(SOWKAucuneImprimanteParDefaut));
    // The first read selects through SetPrinter, which refuses during a job; the index therefore
    // has to be read once before printing starts.
    SetPrinter(p.PrinterName(), "", "");
  }
  return index_;
}

void TOWKPrinter::SetPrinter(const std::string& device, const std::string& pilote, const std::string& port) {
  (void)pilote;
  if (Printing()) throw EPrinter(LoadResString(SOWKImpressionEnCours));
  TStrings* liste = Printers();
  // Device "Laser" with port "LPT1" matches an entry "Laser" or "Laser sur LPT1", whichever comes
  // first. With an empty port only the bare name is compared.
  const std::string avecPort = device + " sur " + port;
  Integer trouve = -1;
  for (Integer i = 0; i < liste->Count() && trouve < 0; ++i) {
    const std::string& nom = liste->Strings(i);
    if (nom == device || (!port.empty() && nom == avecPort)) trouve = i;
  }
  if (trouve < 0) trouve = liste->Add(avecPort);
  index_ = trouve;
  // The platform's printer object follows when it knows the printer.
  TPrinter& p = Imprimante();
  const Integer systeme = p.Printers()->IndexOf(liste->Strings(trouve));
  if (systeme >= 0) p.SetPrinterIndex(systeme);
  // The platform's printers take copies, orientation and collation alike.
  capacites_ = {capCopies, capOrientation, capAssemblage};
}

TCanvas* TOWKPrinter::Canvas() {
  if (Printing()) {
    const Integer l = std::max<Integer>(kPageVide, PageWidth()), h = std::max<Integer>(kPageVide, PageHeight());
    // Only a change of size clears the page, so repeated calls within a job keep what is already
    // drawn. The sizing happens in this call alone: it must be made once the job runs, as until
    // then the page is a single pixel.
    if (page_.Width() != l || page_.Height() != h) {
      // The page is new: sized to the printer's, white.
      page_.SetSize(l, h);
      TCanvas* c = page_.Canvas();
      c->Brush()->SetColor(clWhite);
      c->FillRect({0, 0, l, h});
    }
  }
  return page_.Canvas();
}

TPrinterOrientation TOWKPrinter::Orientation() const {
  const TPrinter& p = Imprimante();
  // Either a printer or an output file is enough; it raises only when both are missing.
  if (!p.HasPrinter() && p.OutputFileName.empty()) throw EPrinter(LoadResString(SOWKOperationNonSupportee));
  return p.Orientation();
}

Integer TOWKPrinter::PageWidth() const { return Imprimante().PageWidth(); }
Integer TOWKPrinter::PageHeight() const { return Imprimante().PageHeight(); }
Integer TOWKPrinter::Resolution() const { return Imprimante().Resolution(); }
bool TOWKPrinter::Printing() const { return Imprimante().Printing(); }
bool TOWKPrinter::Aborted() const { return Imprimante().Aborted(); }
Integer TOWKPrinter::PageNumber() const { return Imprimante().PageNumber(); }

void TOWKPrinter::EndDoc() {
  TPrinter& p = Imprimante();
  // A page wider than kPageVide shows that Canvas() was used during this job. The copy must come
  // before the printer's EndDoc, after which there is no page to draw on. An aborted job is
  // neither drawn nor ended here.
  if (p.Printing() && !p.Aborted()) {
    // What was drawn on the wrapper's page goes onto the printer's page.
    if (page_.Width() > kPageVide) p.Canvas()->Draw(0, 0, &page_);
    p.EndDoc();
  }
  // Shrinking the page makes the next job's Canvas() find a different size and start on white.
  page_.SetSize(kPageVide, kPageVide);
}

TOWKPrinter* OWKPrinter() {
  // Kept to the end of the process: the platform's printer it wraps may be
  // gone before any static destructor would run.
  static TOWKPrinter* const imprimante = new TOWKPrinter;
  return imprimante;
}

TOWKCanvasDestination::TOWKCanvasDestination(TOWKPrinter* imprimante)
    : imprimante_(imprimante ? imprimante : OWKPrinter()) {
  canvas_ = imprimante_->Canvas();
}

// Like the other setters, it does nothing for an unchanged value: recalculating refills the image
// and would erase the drawing on it.
void TOWKCanvasDestination::SetSurImprimante(bool v) {
  if (v == surImprimante_) return;
  surImprimante_ = v;
  Recalculer();
}
void TOWKCanvasDestination::SetSurEmail(bool v) {
  if (v == surEmail_) return;
  surEmail_ = v;
  Recalculer();
}
void TOWKCanvasDestination::SetAvecZoom(bool v) {
  if (v == avecZoom_) return;
  avecZoom_ = v;
  Recalculer();
}
void TOWKCanvasDestination::SetPleinePage(bool v) {
  if (v == pleinePage_) return;
  pleinePage_ = v;
  Recalculer();
}
void TOWKCanvasDestination::SetZoom(Integer v) {
  if (v == zoom_) return;
  zoom_ = v;
  Recalculer();
}
// Recalculates even for the same pointers, so calling it again takes in a new size of the box or
// printer page. Both objects must stay alive as long as they are set here.
void TOWKCanvasDestination::DefinirImage(TImage* image, TScrollBox* boite) {
  image_ = image;
  boite_ = boite;
  Recalculer();
}

void TOWKCanvasDestination::Recalculer() {
  if (surImprimante_) {
    canvas_ = imprimante_->Canvas();
    echelle_ = 100;
    return;
  }
  // Without an image the canvas and scale stay as they were, after construction the printer's.
  if (!image_) return;
  TBitmap* image = image_->Picture()->Bitmap();
  canvas_ = image->Canvas();
  Integer l = image_->Width(), h = image_->Height();
  if (boite_) {
    const TPrinter& p = imprimante_->Imprimante();
    // Printer units per 100 screen pixels, with 10 percent added. At 600 dpi on a 96 dpi screen:
    // 600 * 110 / 96 gives 688, so a page of 4960 by 7016 becomes 721 by 1020. The minimum of 1
    // keeps the divisions below valid.
    echelle_ = std::max<Integer>(1, MulDiv(imprimante_->Resolution(), 110, Screen->PixelsPerInch()));
    const Integer pl = MulDiv(imprimante_->PageWidth(), 100, echelle_);
    const Integer ph = MulDiv(imprimante_->PageHeight(), 100, echelle_);
    const auto reduire = [](Integer& x, Integer& y, Integer k) {
      // One percent less than the rounded ratio, so rounding cannot push the page over the edge. A
      // width of 721 in a box of 500 gives k = 69; at 68 percent, 721 by 1020 becomes 490 by 694.
      x = MulDiv(x, k - 1, 100);
      y = MulDiv(y, k - 1, 100);
    };
    if (avecZoom_) {
      l = MulDiv(pl, zoom_, 100);
      h = MulDiv(ph, zoom_, 100);
    } else {
      l = pl;
      h = ph;
      const Integer bl = boite_->Width(), bh = boite_->Height();
      if (p.Orientation() == poLandscape) {
        if (bh < ph) reduire(l, h, MulDiv(bh, 100, ph));
        if (pleinePage_ && bl < l) {
          reduire(l, h, MulDiv(bl, 100, l));
        } else if (!pleinePage_ && bl < l) {
          // The page is still too wide and may scroll sideways, so the fit restarts from full size
          // with the horizontal bar's height taken off. For 1020 by 721 in a box 600 wide and 500
          // high with a bar of 17: 483 / 721 gives 67, hence 673 by 476.
          l = pl;
          h = ph;
          reduire(l, h, MulDiv(bh - GetSystemMetrics(SM_CYHSCROLL), 100, ph));
        }
      } else {
        // Portrait fits the width first, then looks at the height. A full page is shrunk a second
        // time from the reduced size: 490 by 694 in a height of 600 gives k = 86, hence 417 by
        // 590.
        if (bl < pl) reduire(l, h, MulDiv(bl, 100, pl));
        if (pleinePage_ && bh < h) {
          reduire(l, h, MulDiv(bh, 100, h));
        } else if (!pleinePage_ && bh < h) {
          l = pl;
          h = ph;
          reduire(l, h, MulDiv(bl - GetSystemMetrics(SM_CYVSCROLL), 100, pl));
        }
      }
      // The scale follows the width finally chosen: 4960 printer units over 490 pixels give 1012.
      if (l > 0) echelle_ = MulDiv(imprimante_->PageWidth(), 100, l);
    }
    image_->SetBounds(0, 0, l, h);
  } else {
    // Without a box the image keeps its own size. The zoom set earlier is overwritten, and a box
    // given later does not bring it back.
    echelle_ = 100;
    zoom_ = 100;
  }
  // A box far smaller than the page can give k = 0 and so negative sizes, which are raised to 0
  // here. The bitmap must have its new size before it is filled.
  image->SetSize(std::max<Integer>(0, l), std::max<Integer>(0, h));
  if (l > 0 && h > 0) canvas_->FillRect({0, 0, l, h});
}
