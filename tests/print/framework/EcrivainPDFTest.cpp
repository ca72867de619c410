/*
 * Records a fixed A4 page in a metafile, turns copies of it into a PDF held in memory, and checks
 * the result from the inside out: the string and JPEG helpers alone, then the raw bytes, then what
 * outside tools read from the saved file. Ecrire opens, draws and closes each page in turn and
 * calls Terminer once at the end, which answers the whole document. It builds everything anew on
 * each call, so two results can be compared byte for byte.
 */
#include "print/framework/EcrivainPDF.h"

#include <gtest/gtest.h>

#include "OutilsPDF.h"
#include "QtTestSupport.h"
#include "platform/qt/Bitmaps.h"
#include "support/TestSupport.h"

namespace ecrivainpdf_test {

// An A4 page at 300 dpi with a frame, a fill, texts in three families and
// two styles, a turned text and a picture.
void DessinerPageTest(TMetafile& page, const std::string& titre) {
  page.SetResolution(300, 300);
  page.SetSize(2480, 3508);
  TMetafileCanvas c(&page);
  c.Pen()->SetWidth(3);
  c.Brush()->SetStyle(bsClear);
  c.Rectangle(100, 100, 2380, 3408);
  c.Brush()->SetColor(RGB(200, 220, 255));
  c.FillRect({200, 200, 800, 400});
  // The brush is still light blue after the fill; cleared, it leaves the texts that follow without
  // a coloured background.
  c.Brush()->SetStyle(bsClear);
  c.Font()->SetName("Arial");
  c.Font()->SetHeight(-60);
  c.TextOut(220, 220, titre);
  c.Font()->SetStyle({fsBold});
  // The bytes are Windows-1252, where 0x80 is the euro sign; the brackets and the backslash must
  // be escaped in a PDF string.
  c.TextOut(220, 500, "Emploi du temps (2\xE8me semaine) \\ \x80 100");
  c.Font()->SetName("Times New Roman");
  c.Font()->SetStyle({fsItalic, fsUnderline});
  c.TextOut(220, 700, "Cl\xE9ment, \xC9lodie et No\xEBl");
  c.Font()->SetName("Courier New");
  c.Font()->SetStyle({});
  // In tenths of a degree: 900 is a quarter turn.
  c.Font()->SetOrientation(900);
  c.TextOut(220, 1600, "Lundi");
  auto image = qttest::WhiteBitmap(8, 8);
  image->Canvas()->Brush()->SetColor(clRed);
  image->Canvas()->FillRect({0, 0, 4, 8});
  c.StretchDraw({1000, 1000, 1400, 1400}, image.get());
}

std::string Ecrire(int pages) {
  TEcrivainPDF pdf;
  pdf.DefinirInformations("Quillon-Savaret", "Quillon-Savaret", "Emplois du temps \xE9t\xE9");
  for (int i = 1; i <= pages; ++i) {
    TMetafile page;
    DessinerPageTest(page, "Page " + std::to_string(i));
    pdf.CommencerPage(page.Width(), page.Height(), page.DpiX(), page.DpiY());
    pdf.DessinerPage(*page.Data(), {0, 0, page.Width(), page.Height()});
    pdf.TerminerPage();
  }
  return pdf.Terminer();
}

}  // namespace ecrivainpdf_test

TEST(EcrivainPDF, LiteralStringsAndJpeg) {
  EXPECT_EQ(ChaineLitteralePDF("a(b)\\c"), "(a\\(b\\)\\\\c)");
  // Bytes outside printable ASCII become three octal digits: 0xE9 is 351 and the line feed 012.
  EXPECT_EQ(ChaineLitteralePDF("\xE9\n"), "(\\351\\012)");
  TMetafileImage image;
  image.Width = 2;
  image.Height = 2;
  // 2 by 2 pixels of 4 bytes each make 16.
  image.Pixels.assign(16, 0x80);
  std::string jpeg = EncoderJPEG(image);
  ASSERT_GT(jpeg.size(), 4u);
  // A JPEG stream starts with the marker FF D8 and ends with FF D9.
  EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8");
  EXPECT_EQ(jpeg.substr(jpeg.size() - 2), "\xFF\xD9");
}

TEST(EcrivainPDF, SamePagesGiveTheSameBytes) {
  std::string a = ecrivainpdf_test::Ecrire(2), b = ecrivainpdf_test::Ecrire(2);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.substr(0, 8), "%PDF-1.4");
  // Pixels become points of 1/72 inch: 2480 / 300 * 72 is 595.2 and 3508 / 300 * 72 is 841.92.
  EXPECT_NE(a.find("/MediaBox [0 0 595.2 841.92]"), std::string::npos);
  EXPECT_NE(a.find("/BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding"), std::string::npos);
  // A date would make two runs of the same pages differ.
  EXPECT_EQ(a.find("CreationDate"), std::string::npos);
}

TEST(EcrivainPDF, CheckersReadTheDocument) {
  for (const char* outil : {"qpdf", "pdfinfo", "pdftotext", "pdffonts"})
    if (!outilspdf::Present(outil)) GTEST_SKIP() << outil << " is not installed (scripts/setup.sh installs it)";
  testsupport::TempDir dir;
  std::string fichier = dir.File("essai.pdf");
  std::string octets = ecrivainpdf_test::Ecrire(3);
  testsupport::WriteFileBytes(fichier, std::vector<Byte>(octets.begin(), octets.end()));

  outilspdf::Resultat check = outilspdf::Lancer("qpdf --check '" + fichier + "'");
  EXPECT_EQ(check.Code, 0) << check.Sortie;

  outilspdf::Resultat info = outilspdf::Lancer("pdfinfo '" + fichier + "'");
  ASSERT_EQ(info.Code, 0) << info.Sortie;
  EXPECT_EQ(outilspdf::Champ(info.Sortie, "Producer"), "Quillon-Savaret");
  EXPECT_EQ(outilspdf::Champ(info.Sortie, "Author"), "Quillon-Savaret");
  EXPECT_EQ(outilspdf::Champ(info.Sortie, "Title"), "Emplois du temps \xC3\xA9t\xC3\xA9");  // UTF-8 out
  EXPECT_EQ(outilspdf::Champ(info.Sortie, "Pages"), "3");
  EXPECT_NE(outilspdf::Champ(info.Sortie, "Page size").find("(A4)"), std::string::npos) << info.Sortie;

  outilspdf::Resultat texte = outilspdf::Lancer("pdftotext -f 2 -l 2 '" + fichier + "' -");
  ASSERT_EQ(texte.Code, 0) << texte.Sortie;
  EXPECT_NE(texte.Sortie.find("Page 2"), std::string::npos) << texte.Sortie;
  EXPECT_NE(texte.Sortie.find("Cl\xC3\xA9ment, \xC3\x89lodie et No\xC3\xABl"), std::string::npos) << texte.Sortie;
  EXPECT_NE(texte.Sortie.find("2\xC3\xA8me semaine) \\ \xE2\x82\xAC 100"), std::string::npos) << texte.Sortie;

  outilspdf::Resultat polices = outilspdf::Lancer("pdffonts '" + fichier + "'");
  ASSERT_EQ(polices.Code, 0) << polices.Sortie;
  // The space after "Helvetica" and "Courier" matches the plain font only; without it
  // "Helvetica-Bold" would satisfy the first search.
  for (const char* nom : {"Helvetica ", "Helvetica-Bold", "Times-Italic", "Courier "})
    EXPECT_NE(polices.Sortie.find(nom), std::string::npos) << nom << "\n" << polices.Sortie;
  // Standard fonts only: none embedded.
  EXPECT_EQ(polices.Sortie.find(" yes "), std::string::npos) << polices.Sortie;
}
