// The printer wrapper and the drawing destination: drawing outside a job
// refused with the printer's message, a job's page put on the printer's
// page, printers selected by device and port, and the destination's
// canvas and scale for the printer and for an image in a scroll box.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "OutilsPDF.h"
#include "platform/WinTypes.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "print/framework/ImprimanteOWK.h"
#include "support/TestSupport.h"

namespace imprimante_owk_test {

std::string Message(const std::function<void()>& f) {
  try {
    f();
  } catch (const EPrinter& e) {
    return e.Message;
  }
  return "";
}

TEST(ImprimanteOWK, DrawingOutsideAJobIsRefusedWithItsMessage) {
  TPrinter imprimante;
  TOWKPrinter p(&imprimante);
  EXPECT_FALSE(p.Printing());
  EXPECT_EQ(Message([&] { p.Canvas()->Rectangle(0, 0, 10, 10); }), "L'imprimante n'imprime pas pour l'instant");
  EXPECT_EQ(Message([&] { p.Canvas()->FillRect({0, 0, 4, 4}); }), "L'imprimante n'imprime pas pour l'instant");
  // Measuring is no drawing.
  EXPECT_GT(p.Canvas()->TextWidth("Planning"), 0);
  // Without a printer: no default printer, no orientation.
  if (!imprimante.HasPrinter()) {
    EXPECT_EQ(Message([&] { p.PrinterIndex(); }), "Aucune imprimante par défaut sélectionnée");
    EXPECT_EQ(Message([&] { p.Orientation(); }), "Opération non supportée par l'imprimante sélectionnée");
  }
}

TEST(ImprimanteOWK, PrintersSelectedByDeviceAndPort) {
  TPrinter imprimante;
  TOWKPrinter p(&imprimante);
  const Integer avant = p.Printers()->Count();
  p.SetPrinter("Bureau", "pilote", "LPT1");
  EXPECT_EQ(p.PrinterIndex(), avant);
  EXPECT_EQ(p.Printers()->Strings(avant), "Bureau sur LPT1");
  EXPECT_EQ(p.Capacites().size(), 3u);
  // The same device and port again: the entry found, nothing appended.
  p.SetPrinter("Bureau", "pilote", "LPT1");
  EXPECT_EQ(p.PrinterIndex(), avant);
  EXPECT_EQ(p.Printers()->Count(), avant + 1);
  p.SetPrinter("Accueil", "pilote", "LPT2");
  EXPECT_EQ(p.PrinterIndex(), avant + 1);
}

// A job of the platform's printer to a PDF file: the wrapper draws, refuses
// another printer while printing, and its EndDoc ends the document.
TEST(ImprimanteOWK, AJobsPageEndsOnThePrinter) {
  testsupport::TempDir dir;
  TPrinter imprimante;
  imprimante.OutputFileName = dir.File("page.pdf");
  imprimante.SetResolution(72);
  if (!Message([&] { imprimante.BeginDoc(); }).empty()) GTEST_SKIP() << "nothing can print here";
  {
    TOWKPrinter p(&imprimante);
    ASSERT_TRUE(p.Printing());
    EXPECT_EQ(Message([&] { p.SetPrinter("Bureau", "", "LPT1"); }), "Impression en cours");
    p.Canvas()->Brush()->SetColor(clBlack);
    EXPECT_EQ(Message([&] { p.Canvas()->Rectangle(10, 10, 100, 100); }), "");
    p.EndDoc();
    EXPECT_FALSE(p.Printing());
    EXPECT_EQ(Message([&] { p.Canvas()->Rectangle(0, 0, 10, 10); }), "L'imprimante n'imprime pas pour l'instant");
  }
  if (!outilspdf::Present("qpdf") || !outilspdf::Present("pdfinfo")) GTEST_SKIP() << "qpdf or pdfinfo missing";
  EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + imprimante.OutputFileName + "'").Code, 0);
  EXPECT_EQ(outilspdf::Champ(outilspdf::Lancer("pdfinfo '" + imprimante.OutputFileName + "'").Sortie, "Pages"), "1");
}

TEST(ImprimanteOWK, DestinationOnThePrinterOrOnAnImage) {
  TPrinter imprimante;
  imprimante.SetResolution(300);
  TOWKPrinter p(&imprimante);
  // No image: the wrapper's canvas at scale 100, whatever changes.
  TOWKCanvasDestination d(&p);
  EXPECT_EQ(d.Canvas(), p.Canvas());
  EXPECT_EQ(d.Echelle(), 100);
  EXPECT_EQ(d.Zoom(), 90);
  d.SetAvecZoom(true);
  EXPECT_EQ(d.Canvas(), p.Canvas());
  EXPECT_EQ(d.Echelle(), 100);

  // An image in a scroll box: with the zoom, the page at the
  // printer-to-screen scale, zoomed.
  TScrollBox boite(nullptr);
  boite.SetBounds(0, 0, 4000, 4000);
  TImage image(nullptr);
  d.SetZoom(50);
  d.DefinirImage(&image, &boite);
  const Integer echelle = MulDiv(300, 110, Screen->PixelsPerInch());
  EXPECT_EQ(d.Echelle(), echelle);
  EXPECT_EQ(d.Canvas(), image.Picture()->Bitmap()->Canvas());
  const Integer l = MulDiv(MulDiv(p.PageWidth(), 100, echelle), 50, 100);
  const Integer h = MulDiv(MulDiv(p.PageHeight(), 100, echelle), 50, 100);
  EXPECT_EQ(image.Width(), l);
  EXPECT_EQ(image.Height(), h);
  EXPECT_EQ(image.Picture()->Bitmap()->Width(), l);
  // Without the zoom in a box wide enough: the whole page, its scale
  // from the page's width.
  d.SetAvecZoom(false);
  const Integer pl = MulDiv(p.PageWidth(), 100, echelle);
  EXPECT_EQ(image.Width(), pl);
  EXPECT_EQ(d.Echelle(), MulDiv(p.PageWidth(), 100, pl));
  // A portrait page in a narrow box: fitted to the box's width.
  boite.SetBounds(0, 0, pl / 2, 4000);
  d.SetPleinePage(true);
  EXPECT_LT(image.Width(), pl / 2);
  // Switched to the printer: the wrapper's canvas, scale 100 again.
  d.SetSurImprimante(true);
  EXPECT_EQ(d.Canvas(), p.Canvas());
  EXPECT_EQ(d.Echelle(), 100);
  // Without a scroll box, the image keeps its size at scale and zoom 100.
  d.SetSurImprimante(false);
  image.SetBounds(0, 0, 40, 30);
  d.DefinirImage(&image, nullptr);
  EXPECT_EQ(d.Echelle(), 100);
  EXPECT_EQ(d.Zoom(), 100);
  EXPECT_EQ(image.Picture()->Bitmap()->Width(), 40);
}

}  // namespace imprimante_owk_test
