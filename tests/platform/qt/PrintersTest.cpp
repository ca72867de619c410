/*
 * Runs print jobs into PDF files, with no printer needed, and reads the files back to count pages
 * and grey pictures. A job goes from BeginDoc through NewPage to EndDoc or Abort, and the tests
 * check that calls made outside that order throw EPrinter. Message boxes and the set-up dialog are
 * answered by hooks, so nothing waits for a user. The dialog tests work on the shared Printer()
 * object, the others on a printer of their own.
 */
#include "platform/qt/Printers.h"

#include <gtest/gtest.h>

#include "platform/qt/Canvas_p.h"
#include "platform/qt/Forms.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace {

// The bytes of a file as text ("" when missing).
std::string Contents(const std::string& path) {
  std::vector<Byte> b = testsupport::ReadFileBytes(path);
  return std::string(b.begin(), b.end());
}

// The search resumes one character after the start of a match, so overlapping matches count too:
// "aa" is found twice in "aaa".
Integer CountOf(const std::string& text, const std::string& what) {
  Integer n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(Printers, PaperOrientationAndResolutionGiveThePageSize) {
  TPrinter p;
  p.OutputFileName = "unused.pdf";
  p.SetResolution(100);
  struct Case {
    Integer paper;
    TPrinterOrientation orientation;
    TSize sheet;  // at 100 dpi
  } cases[] = {
      {DMPAPER_A4, poPortrait, {827, 1169}},
      {DMPAPER_A4, poLandscape, {1169, 827}},
      {DMPAPER_A5, poPortrait, {583, 827}},
      {DMPAPER_LETTER, poPortrait, {850, 1100}},
  };
  for (const Case& c : cases) {
    p.SetPaperSize(c.paper);
    p.SetOrientation(c.orientation);
    TSize s = p.PhysicalSize();
    // A4 is 210 mm wide: 210 / 25.4 * 100 = 826.8, hence 827, with one pixel allowed for rounding.
    EXPECT_NEAR(s.cx, c.sheet.cx, 1) << c.paper << " " << c.orientation;
    EXPECT_NEAR(s.cy, c.sheet.cy, 1) << c.paper << " " << c.orientation;
    TPoint off = p.PhysicalOffset();
    EXPECT_GE(off.X, 0);
    // The printable width is the sheet less the same unprintable margin on the left and on the
    // right.
    EXPECT_EQ(p.PageWidth(), s.cx - 2 * off.X) << c.paper;
  }
  EXPECT_THROW(p.SetPaperSize(9999), EPrinter);
  // A refused size leaves the last accepted one in place, here that of the table's last row.
  EXPECT_EQ(p.PaperSize(), DMPAPER_LETTER);
  std::vector<TPaperInfo> papers = p.Papers();
  ASSERT_FALSE(papers.empty());
  bool a4 = false;
  // Paper sizes are in tenths of a millimetre, so A4 reads 2100 x 2970.
  for (const TPaperInfo& i : papers)
    if (i.Code == DMPAPER_A4) a4 = i.Width == 2100 && i.Height == 2970;
  EXPECT_TRUE(a4);
}

TEST(Printers, AJobOfTwoPagesWritesAPdf) {
  testsupport::TempDir dir;
  TPrinter p;
  p.OutputFileName = dir.File("sortie.pdf");
  p.Title = "Emploi du temps";
  p.SetResolution(72);
  EXPECT_THROW(p.NewPage(), EPrinter);  // no job yet
  p.BeginDoc();
  EXPECT_TRUE(p.Printing());
  EXPECT_THROW(p.BeginDoc(), EPrinter);
  EXPECT_THROW(p.SetOrientation(poLandscape), EPrinter);  // not during a job
  EXPECT_EQ(p.PageNumber(), 1);
  // The pointer is taken once and still serves after NewPage. Its extent is the printable page,
  // not the whole sheet.
  TCanvas* c = p.Canvas();
  EXPECT_EQ(c->Extent(), TSize(p.PageWidth(), p.PageHeight()));
  c->Font()->SetSize(12);
  EXPECT_EQ(c->Font()->Height(), -12);  // twelve points at 72 dpi
  c->Brush()->SetColor(clRed);
  c->FillRect({10, 10, 100, 50});
  c->TextOut(10, 60, "Première page");
  p.NewPage();
  EXPECT_EQ(p.PageNumber(), 2);
  // This pixel lay in the red rectangle of page one.
  EXPECT_EQ(c->Pixel(20, 20), clWhite);  // a fresh page
  c->TextOut(10, 10, "Deuxième page");
  p.EndDoc();
  EXPECT_FALSE(p.Printing());
  std::string pdf = Contents(p.OutputFileName);
  ASSERT_GT(pdf.size(), 100u);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  // The character after the word keeps the page tree's "/Type /Pages" out of the count. It may be
  // either line ending or a space, so the three counts are added.
  EXPECT_EQ(CountOf(pdf, "/Type /Page\n") + CountOf(pdf, "/Type /Page\r") + CountOf(pdf, "/Type /Page "), 2)
      << "two pages";
}

// The pages of a job chosen in the set-up dialog (2 and 3 of 4 here) are the
// only ones printed, once; shades of grey print the pages' pictures grey.
TEST(Printers, APageRangeAndGreyShadesChosenForOneJob) {
  testsupport::TempDir dir;
  struct Cas {
    Integer De, A;
    bool Couleur;
    Integer Pages;
  };
  // A range of 0 to 0 means the whole job, and one that runs past the end stops at the last page:
  // 4 to 9 of four pages prints one.
  const Cas cas[] = {{2, 3, true, 2}, {2, 3, false, 2}, {0, 0, true, 4}, {4, 9, true, 1}};
  std::vector<Integer> gris;
  for (const Cas& k : cas) {
    TPrinter p;
    p.OutputFileName = dir.File("plage.pdf");
    p.SetResolution(72);
    p.FromPage = k.De;
    p.ToPage = k.A;
    p.Color = k.Couleur;
    p.BeginDoc();
    // All four pages are drawn whatever the range; leaving some out is the printer's work. NewPage
    // goes between pages only, since BeginDoc has already opened the first.
    for (int page = 1; page <= 4; ++page) {
      p.Canvas()->Brush()->SetColor(clRed);
      p.Canvas()->FillRect({10, 10, 100, 50});
      if (page < 4) p.NewPage();
    }
    p.EndDoc();
    // The range serves one job and is reset at its end, so a later job prints in full.
    EXPECT_EQ(p.FromPage, 0);
    EXPECT_EQ(p.ToPage, 0);
    const std::string pdf = Contents(p.OutputFileName);
    EXPECT_EQ(CountOf(pdf, "/Type /Page\n") + CountOf(pdf, "/Type /Page\r") + CountOf(pdf, "/Type /Page "), k.Pages)
        << k.De << "-" << k.A;
    // Counts are kept in the order of the table: the comparison after the loop needs its first two
    // rows to be the same range, in colour and then in grey.
    gris.push_back(Integer(CountOf(pdf, "/DeviceGray")));
  }
  // The same two pages in grey: one grey picture more a page.
  EXPECT_EQ(gris[1], gris[0] + 2);
}

TEST(Printers, AbortStopsTheJob) {
  testsupport::TempDir dir;
  TPrinter p;
  p.OutputFileName = dir.File("abandon.pdf");
  p.SetResolution(72);
  p.BeginDoc();
  p.Abort();
  EXPECT_FALSE(p.Printing());
  EXPECT_TRUE(p.Aborted());
  // Abort has already ended the job, so there is none left for EndDoc to close.
  EXPECT_THROW(p.EndDoc(), EPrinter);
}

TEST(Printers, WithoutPrinterOrFileNothingStarts) {
  TPrinter p;
  if (p.HasPrinter()) GTEST_SKIP() << "a printer is installed";
  EXPECT_THROW(p.BeginDoc(), EPrinter);
  EXPECT_EQ(p.Printers()->Count(), 0);
  EXPECT_THROW(p.SetPrinterIndex(0), EPrinter);
}

// Without a printer the set-up dialog says so, as the system's does, and
// answers false.
TEST(Printers, TheSetupDialogWithoutPrinterSaysSo) {
  if (Printer()->HasPrinter()) GTEST_SKIP() << "a printer is installed";
  std::vector<std::string> messages;
  testsupport::HookGuard boite(MessageBoxHook, [&](const std::string& texte, const std::string&, Cardinal style) {
    messages.push_back(texte);
    // The low four bits of a message box style hold its set of buttons.
    EXPECT_EQ(style & 0xF, Cardinal(MB_OK));
    return Integer(IDOK);
  });
  TPrinterSetupDialog dlg;
  EXPECT_FALSE(dlg.Execute());
  // Without a display no message is shown, yet Execute still answers false.
  ASSERT_EQ(messages.size(), GuiAvailable() ? 1u : 0u);
  if (!messages.empty()) {
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
    // literal is cut after \xE9 because the following "e" would otherwise be read as another
    // hexadecimal digit.
    EXPECT_EQ(messages[0].rfind("Aucune imprimante n'est install\xE9" "e.", 0), 0u) << messages[0];
  }
}

TEST(Printers, TheSetupDialogGoesThroughItsHook) {
  TPrinter* before = Printer();
  EXPECT_EQ(Printer(), before);
  {
    testsupport::HookGuard hook(PrinterSetupHook, [](TPrinter* p) {
      p->SetOrientation(poLandscape);
      return true;
    });
    TPrinterSetupDialog dlg;
    EXPECT_TRUE(dlg.Execute());
    EXPECT_EQ(Printer()->Orientation(), poLandscape);
  }
  // The hook turned the shared printer to landscape; a new one brings the default back for the
  // tests that follow.
  SetPrinter(new TPrinter);
  EXPECT_EQ(Printer()->Orientation(), poPortrait);
}
