// Printers over Qt's print support: settings kept in the object and applied
// to a QPrinter when a job starts or the page geometry is asked for.
#include "platform/qt/Printers.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/ResourceStrings.h"
#include "platform/SysUtils.h"
#include "platform/qt/Ansi_p.h"
#include "platform/qt/Canvas_p.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Printers_p.h"

namespace {

Q_RESOURCESTRING(SNoDefaultPrinter, "Aucune imprimante par défaut n'est actuellement sélectionnée");
Q_RESOURCESTRING(SPrinting, "Impression en cours...");
Q_RESOURCESTRING(SNotPrinting, "L'imprimante n'est pas en train d'imprimer");
Q_RESOURCESTRING(SPrinterIndexError, "Indice d'imprimante hors limites");
Q_RESOURCESTRING(SInvalidPaperSize, "Format de papier inconnu (%d)");
Q_RESOURCESTRING(SPrintFailed, "Impossible de commencer l'impression sur %s");
Q_RESOURCESTRING(SNoPrinterInstalled,
                 "Aucune imprimante n'est installée. Installez une imprimante dans les réglages du système, ou "
                 "choisissez une autre sortie (PDF).");
Q_RESOURCESTRING(SPrinterSetupCaption, "Configuration de l'impression");

// Qt translates the Windows paper code; a code it does not know gives QPageSize::Custom.
QPageSize PageSizeOf(Integer code) { return QPageSize(QPageSize::id(code)); }

// Sizes go from millimetres to rounded tenths: A4, 210 by 297 mm, becomes 2100 by 2970.
TPaperInfo PaperOf(const QPageSize& ps) {
  QSizeF mm = ps.size(QPageSize::Millimeter);
  return {ps.windowsId(), QToAnsi(ps.name()), Integer(std::lround(mm.width() * 10)),
          Integer(std::lround(mm.height() * 10))};
}

// Owned here: Printer() creates it and SetPrinter() deletes it.
TPrinter* thePrinter = nullptr;

}  // namespace

THook<bool(TPrinter* printer)> PrinterSetupHook;

// The font takes the resolution at once, so text measured before any job has the size it will have
// on the page. The QPrinter itself is made later, by Configured.
TPrinter::TPrinter() : impl_(std::make_unique<TPrinterImpl>()) { canvas_.Font()->SetPixelsPerInch(resolution_); }

// A job still running is aborted, and exceptions are swallowed because a destructor must not let
// them out. The canvas is then detached from the page image.
TPrinter::~TPrinter() {
  if (printing_) {
    try {
      Abort();
    } catch (...) {
    }
  }
  canvas_.Impl()->Attach(nullptr);
}

TStrings* TPrinter::Printers() {
  // The list is read again from the system on every call, and the same object is returned
  // refilled, so an earlier result changes with it.
  printers_.Clear();
  if (GuiAvailable())
    for (const QString& n : QPrinterInfo::availablePrinterNames()) printers_.Add(QToAnsi(n));
  return &printers_;
}

void TPrinter::SetPrinterIndex(Integer i) {
  CheckPrinting(false);
  if (i < -1 || i >= Printers()->Count()) throw EPrinter(LoadResString(SPrinterIndexError));
  printerIndex_ = i;
}

// The index is looked up in a fresh list. If printers have gone and it no longer fits, the default
// printer's name is used.
std::string TPrinter::PrinterName() const {
  if (!GuiAvailable()) return {};
  if (printerIndex_ >= 0) {
    QStringList names = QPrinterInfo::availablePrinterNames();
    if (printerIndex_ < names.size()) return QToAnsi(names[printerIndex_]);
  }
  return QToAnsi(QPrinterInfo::defaultPrinterName());
}

bool TPrinter::HasPrinter() const { return !PrinterName().empty(); }

void TPrinter::SetOrientation(TPrinterOrientation o) {
  CheckPrinting(false);
  orientation_ = o;
}

void TPrinter::SetPaperSize(Integer code) {
  CheckPrinting(false);
  // Custom is Qt's answer for an unknown code. Code 0 is the one value stored without this
  // refusal.
  if (QPageSize::id(code) == QPageSize::Custom && code != 0)
    throw EPrinter(Format(LoadResString(SInvalidPaperSize), {code}));
  paperSize_ = code;
}

std::vector<TPaperInfo> TPrinter::Papers() const {
  std::vector<TPaperInfo> out;
  std::string name = PrinterName();
  if (!name.empty()) {
    QPrinterInfo info = QPrinterInfo::printerInfo(AnsiToQ(name));
    for (const QPageSize& ps : info.supportedPageSizes())
      if (ps.windowsId() > 0) out.push_back(PaperOf(ps));
  }
  if (out.empty())
    for (Integer code : {DMPAPER_A4, DMPAPER_A3, DMPAPER_A5, DMPAPER_LETTER, DMPAPER_LEGAL})
      out.push_back(PaperOf(PageSizeOf(code)));
  return out;
}

void TPrinter::SetCopies(Integer n) {
  CheckPrinting(false);
  copies_ = std::max(1, n);
}

// Kept within 36 to 1200, so 2400 becomes 1200. The canvas font follows, to keep measuring and
// drawing in step.
void TPrinter::SetResolution(Integer dpi) {
  CheckPrinting(false);
  resolution_ = std::clamp(dpi, 36, 1200);
  canvas_.Font()->SetPixelsPerInch(resolution_);
}

// The argument is the state the caller needs: true for a running job, false for none. The setters
// ask for false, so these settings cannot change under a job.
void TPrinter::CheckPrinting(bool printing) const {
  if (printing && !printing_) throw EPrinter(LoadResString(SNotPrinting));
  if (!printing && printing_) throw EPrinter(LoadResString(SPrinting));
}

// One QPrinter is kept and every setting is written to it on each call. This is how public fields
// such as Collate, Color or Title take effect without setters.
QPrinter* TPrinterImpl::Configured(TPrinter& p) {
  if (!Device) Device = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrinter& q = *Device;
  if (!p.OutputFileName.empty()) {
    q.setOutputFormat(QPrinter::PdfFormat);
    q.setOutputFileName(QString::fromLocal8Bit(p.OutputFileName.c_str()));
  } else {
    q.setOutputFileName(QString());
    q.setOutputFormat(QPrinter::NativeFormat);
    q.setPrinterName(AnsiToQ(p.PrinterName()));
  }
  q.setResolution(p.Resolution());
  q.setPageSize(PageSizeOf(p.PaperSize()));
  q.setPageOrientation(p.Orientation() == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  q.setCopyCount(p.Copies());
  q.setCollateCopies(p.Collate);
  q.setColorMode(p.Color ? QPrinter::Color : QPrinter::GrayScale);
  q.setDuplex(p.Duplex == 1 ? QPrinter::DuplexLongSide : p.Duplex == 2 ? QPrinter::DuplexShortSide : QPrinter::DuplexNone);
  // Pages 2 to 4 make a range; 0 and 0 mean all pages. This only informs the device: FlushPage is
  // what leaves pages out.
  const bool plage = p.FromPage > 0 && p.ToPage >= p.FromPage;
  q.setPrintRange(plage ? QPrinter::PageRange : QPrinter::AllPages);
  q.setFromTo(plage ? p.FromPage : 0, plage ? p.ToPage : 0);
  q.setDocName(AnsiToQ(p.Title));
  // Puts the painter's origin at the corner of the printable area, where FlushPage draws the page
  // image at (0, 0).
  q.setFullPage(false);
  return &q;
}

Integer TPrinter::PageWidth() const {
  if (!GuiAvailable()) return 0;
  // The device must be configured before it can be measured, which changes it; hence the cast in a
  // const method. Without a GUI the answer is 0.
  return impl_->Configured(const_cast<TPrinter&>(*this))->pageRect(QPrinter::DevicePixel).toRect().width();
}

Integer TPrinter::PageHeight() const {
  if (!GuiAvailable()) return 0;
  return impl_->Configured(const_cast<TPrinter&>(*this))->pageRect(QPrinter::DevicePixel).toRect().height();
}

TSize TPrinter::PhysicalSize() const {
  if (!GuiAvailable()) return {};
  QRect r = impl_->Configured(const_cast<TPrinter&>(*this))->paperRect(QPrinter::DevicePixel).toRect();
  return {r.width(), r.height()};
}

TPoint TPrinter::PhysicalOffset() const {
  if (!GuiAvailable()) return {};
  QPrinter* q = impl_->Configured(const_cast<TPrinter&>(*this));
  QRectF page = q->pageRect(QPrinter::DevicePixel), paper = q->paperRect(QPrinter::DevicePixel);
  // The distance from the sheet's corner to the printable area: a margin of 5.08 mm at 300 dpi
  // gives 60 pixels.
  return {Integer(std::lround(page.x() - paper.x())), Integer(std::lround(page.y() - paper.y()))};
}

void TPrinter::BeginDoc() {
  CheckPrinting(false);
  // Output to a file needs no printer, so HasPrinter is asked only when no file name is set.
  if (!GuiAvailable() || (OutputFileName.empty() && !HasPrinter())) throw EPrinter(LoadResString(SNoDefaultPrinter));
  QPrinter* q = impl_->Configured(*this);
  impl_->Painter = std::make_unique<QPainter>();
  if (!impl_->Painter->begin(q)) {
    // The painter is dropped and printing_ is still false, so a failed start leaves no job behind
    // and BeginDoc can be called again.
    impl_->Painter.reset();
    throw EPrinter(Format(LoadResString(SPrintFailed),
                          {OutputFileName.empty() ? PrinterName() : OutputFileName}));
  }
  QSize size = q->pageRect(QPrinter::DevicePixel).toRect().size();
  // The program draws on an image of the printable area, not on the device. At least one pixel
  // each way keeps the image from being null.
  impl_->Page = QImage(std::max(1, size.width()), std::max(1, size.height()), QImage::Format_RGB32);
  impl_->Page.fill(Qt::white);
  // Qt wants dots per metre: 300 dpi gives 300 / 0.0254, rounded to 11811.
  int dpm = int(std::lround(resolution_ / 0.0254));
  impl_->Page.setDotsPerMeterX(dpm);
  impl_->Page.setDotsPerMeterY(dpm);
  canvas_.Impl()->Attach(&impl_->Page);
  canvas_.Font()->SetPixelsPerInch(resolution_);
  printing_ = true;
  aborted_ = false;
  // pageNumber_ counts the pages the program draws, pagesDrawn_ those that reach the device; they
  // differ when a range is set.
  pageNumber_ = 1;
  pagesDrawn_ = 0;
}

void TPrinter::FlushPage() {
  // The canvas finishes with the image before it is read below.
  canvas_.Impl()->End();
  // A page outside the chosen range is dropped; the device's next sheet
  // starts only for a page that is printed after another.
  if (FromPage > 0 && (pageNumber_ < FromPage || pageNumber_ > ToPage)) return;
  // With pages 2 to 3 chosen, page 1 is dropped, page 2 uses the sheet opened by the painter, and
  // page 3 asks for a new one.
  if (pagesDrawn_ > 0) impl_->Device->newPage();
  ++pagesDrawn_;
  if (Color)
    impl_->Painter->drawImage(QPoint(0, 0), impl_->Page);
  else
    impl_->Painter->drawImage(QPoint(0, 0), impl_->Page.convertToFormat(QImage::Format_Grayscale8));
}

void TPrinter::NewPage() {
  CheckPrinting(true);
  // The finished page goes out before the image is wiped for the next. The canvas is attached
  // again because FlushPage ended its drawing, and the number rises last because FlushPage
  // compares it with the range.
  FlushPage();
  impl_->Page.fill(Qt::white);
  canvas_.Impl()->Attach(&impl_->Page);
  ++pageNumber_;
}

void TPrinter::EndDoc() {
  CheckPrinting(true);
  FlushPage();
  // The canvas lets go of the image before it is released. Ending the painter closes the job on
  // the device.
  canvas_.Impl()->Attach(nullptr);
  impl_->Painter->end();
  impl_->Painter.reset();
  impl_->Page = QImage();
  printing_ = false;
  FromPage = ToPage = 0;
}

void TPrinter::Abort() {
  CheckPrinting(true);
  canvas_.Impl()->Attach(nullptr);
  // The device is told to abort before the painter ends, since ending it normally would complete
  // the job. aborted_ then stays true until the next BeginDoc.
  impl_->Device->abort();
  if (impl_->Painter && impl_->Painter->isActive()) impl_->Painter->end();
  impl_->Painter.reset();
  impl_->Page = QImage();
  printing_ = false;
  aborted_ = true;
  FromPage = ToPage = 0;
}

TPrinter* Printer() {
  if (!thePrinter) thePrinter = new TPrinter;
  return thePrinter;
}

TPrinter* SetPrinter(TPrinter* p) {
  // Passing the current printer again must not free it. Deleting the old one aborts a job it is
  // running; after a null p, Printer() makes a new one.
  if (p != thePrinter) delete thePrinter;
  thePrinter = p;
  return p;
}

bool TPrinterSetupDialog::Execute() {
  TPrinter* p = Printer();
  // The hook comes before the GUI test, so it also answers where no dialog can be shown.
  if (PrinterSetupHook) return PrinterSetupHook(p);
  if (!GuiAvailable()) return false;
  // As the system's dialog does, it says why it cannot open.
  if (!p->HasPrinter()) {
    MessageBox(LoadResString(SNoPrinterInstalled), LoadResString(SPrinterSetupCaption), MB_OK | MB_ICONWARNING);
    return false;
  }
  // The dialog works on the configured QPrinter. On cancel, nothing is copied back, and the next
  // Configured call writes the old settings over it.
  QPrinter* q = p->Impl()->Configured(*p);
  QPrintDialog dlg(q);
  if (dlg.exec() != QDialog::Accepted) return false;
  // The dialog's choices come back into the settings.
  QStringList names = QPrinterInfo::availablePrinterNames();
  // A name not in the list gives -1, which selects the default printer.
  p->SetPrinterIndex(Integer(names.indexOf(q->printerName())));
  p->SetOrientation(q->pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait);
  // A paper without a Windows code leaves the current paper as it was.
  if (Integer code = q->pageLayout().pageSize().windowsId(); code > 0) p->SetPaperSize(code);
  p->SetCopies(q->copyCount());
  p->Collate = q->collateCopies();
  p->Color = q->colorMode() == QPrinter::Color;
  p->Duplex = q->duplex() == QPrinter::DuplexLongSide ? 1 : q->duplex() == QPrinter::DuplexShortSide ? 2 : 0;
  if (q->resolution() != p->Resolution()) p->SetResolution(q->resolution());
  const bool plage = q->printRange() == QPrinter::PageRange && q->fromPage() > 0;
  p->FromPage = plage ? q->fromPage() : 0;
  // The last page is never below the first: from 3 to 0 becomes 3 to 3.
  p->ToPage = plage ? std::max(q->fromPage(), q->toPage()) : 0;
  return true;
}
