// The common frame of the list print screens on a test-only screen of 45
// rows: the PDF it writes (pages, paper, headings on every page), the
// refusal when no row fits, the preview that keeps the screen open, the row
// table, and the batch of one PDF file per resource.
#include "print/lists/CadreImpression.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "OutilsPDF.h"
#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "print/framework/EtatListe.h"
#include "print/modele/TableLignes.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"

namespace cadreimpression_test {

// Runs list prints from start to finish on a small two-column report and checks the files,
// messages and return values they leave. Ecran owns the report, its rows and the hooks that
// replace dialogs and wait windows, and its Sequence supplies the steps that
// ExecuterImpressionListe calls to set up, fill and free. While printing, the report asks for a
// row by number, the row table moves to it, and the column callbacks draw from the current row.
// The batch test skips the sequence and gives ImprimerUnPDFParRessource a filling routine
// directly.
struct Ligne {
  std::string Code, Libelle;
};

// A report whose preview is counted.
struct Etat : TEtatListe {
  Integer Apercus = 0;
  // Does not call the base method, so no preview is displayed and the run returns at once; the
  // counter is the trace it leaves.
  void MontrerApercu() override { ++Apercus; }
};

// A list print screen over `n` subjects.
struct Ecran {
  Etat Rapport;
  TTableLignes<Ligne> Lignes;
  Cardinal Nombre = 45;
  bool Liberee = false;
  // Filled by the hooks below, so they must be declared before them and outlive them.
  std::vector<std::string> Messages, Attentes;
  // Returns the key itself, so the tests compare keys and do not depend on a language.
  testsupport::HookGuard Textes{TexteDeCleHook, [](const std::string& cle, Integer) { return cle; }};
  // Records "title / text" and answers Ok, so no dialog can block a test.
  testsupport::HookGuard Message{CrochetAfficherMessage,
                                 [this](bool, const std::string& texte, const std::string& titre, TypeGenreMessage,
                                        TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
                                   Messages.push_back(titre + " / " + texte);
                                   return Integer(RM_Ok);
                                 }};
  // The hook takes the place of the wait window, so it has to call the routine itself; otherwise
  // the work wrapped in the wait would not run.
  testsupport::HookGuard Attente{CrochetFairePatienterAvecParametre,
                                 [this](const std::string& texte, const TRoutinePatience& routine) {
                                   Attentes.push_back(texte);
                                   routine();
                                 }};
  Ecran() {
    Rapport.TitrePage = "Liste des mati\xE8res";
    Rapport.TexteDate = [] { return std::string("01/09/2026 08:00:00"); };
    // Makes row n current; the column callbacks below read Courante() and would otherwise draw the
    // row of an earlier call.
    Rapport.OnLire = [this](TObject*, Cardinal n) {
      Lignes.Aller(n);
      return false;
    };
    // Band 0 is left without columns. Other bands get two, 30 mm and 90 mm wide, from widths given
    // in tenths.
    Rapport.OnDefinirColonne = [this](TObject*, TQRVCLBande*& bande) {
      if (Rapport.NumeroBande == 0) {
        bande->ViderColonnes();
        return;
      }
      // One callback draws both kinds of line: a fixed line gives the heading in bold on silver, a
      // row that was read gives its code, and a line without a row gives an empty cell.
      bande->AjouterColonne(DixiemesVersMm(300), [this](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c, TRect& r) {
        b.EcrireCellule(c, r, e.EstLigneFixe ? "Code" : e.LigneLue ? Lignes.Courante().Code : "",
                        DT_LEFT | DT_VCENTER, 0x0F, e.EstLigneFixe ? clSilver : clWhite,
                        e.EstLigneFixe ? TFontStyles{fsBold} : TFontStyles{}, clBlack, true);
      });
      bande->AjouterColonne(DixiemesVersMm(900), [this](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c, TRect& r) {
        b.EcrireCellule(c, r, e.EstLigneFixe ? "Mati\xE8re" : e.LigneLue ? Lignes.Courante().Libelle : "",
                        DT_LEFT | DT_VCENTER, 0x0F, e.EstLigneFixe ? clSilver : clWhite,
                        e.EstLigneFixe ? TFontStyles{fsBold} : TFontStyles{}, clBlack, true);
      });
    };
  }
  // The steps capture this object, so the sequence must not outlive it. Each call builds a new
  // sequence, which a test may alter without touching the next one.
  TSequenceImpression Sequence() {
    TSequenceImpression s;
    s.Etat = &Rapport;
    s.Regler = [this] {
      Rapport.LignesFixes = 1;
      Rapport.CoeffHauteurLigne = 1.2;
    };
    s.Remplir = [this] {
      // Adds to the table without emptying it, so a second run relies on Liberer having cleared
      // the rows of the first.
      for (Cardinal i = 1; i <= Nombre; ++i) {
        Ligne& l = Lignes.Ajouter();
        // The padding is there to be removed: "  M1  " is stored as "M1".
        l.Code = CelluleTexte("  M" + std::to_string(i) + "  ", 16);
        l.Libelle = "Mati\xE8re num\xE9ro " + std::to_string(i);
      }
      return Lignes.Nombre();
    };
    s.Liberer = [this] {
      Lignes.Vider();
      Liberee = true;
    };
    return s;
  }
};

}  // namespace cadreimpression_test

TEST(CadreImpression, FortyFiveRowsToPdf) {
  testsupport::TempDir dir;
  cadreimpression_test::Ecran e;
  e.Rapport.ModeSortie = SortiePDF;
  // Given without an extension; the print adds ".pdf".
  e.Rapport.NomFichierPDF = dir.File("Matieres");
  ASSERT_TRUE(ExecuterImpressionListe(e.Sequence(), 2));  // a PDF closes the screen
  EXPECT_TRUE(e.Liberee);
  EXPECT_EQ(e.Lignes.Nombre(), 0u);
  EXPECT_EQ(e.Attentes, std::vector<std::string>{"SupConstTraitement_en_cours...6"});
  EXPECT_TRUE(e.Messages.empty());
  const Cardinal r = e.Rapport.NombreLignesParPage;
  ASSERT_GE(r, 1u);
  // Rounds up to whole pages: with 20 rows a page, (45 + 19) / 20 = 3. The check above keeps the
  // divisor from being 0.
  const Integer pages = Integer((45 + r - 1) / r);
  const std::string pdf = dir.File("Matieres.pdf");
  ASSERT_TRUE(std::filesystem::exists(pdf));

  // A missing tool skips the rest; the checks above have already run by then.
  for (const char* outil : {"qpdf", "pdfinfo", "pdftotext"})
    if (!outilspdf::Present(outil)) GTEST_SKIP() << outil << " is not installed (scripts/setup.sh installs it)";
  EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
  const outilspdf::Resultat info = outilspdf::Lancer("pdfinfo '" + pdf + "'");
  EXPECT_EQ(outilspdf::Champ(info.Sortie, "Pages"), std::to_string(pages));
  EXPECT_NE(outilspdf::Champ(info.Sortie, "Page size").find("(A4)"), std::string::npos) << info.Sortie;
  // Reads one page at a time to show that the heading is repeated. "Code" appears in no row, so
  // finding it proves the heading line. The accented words are compared in UTF-8, the encoding of
  // the extracted text, while the report is given single-byte text.
  for (Integer p = 1; p <= pages; ++p) {
    const outilspdf::Resultat t = outilspdf::Lancer("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) +
                                                    " '" + pdf + "' -");
    EXPECT_NE(t.Sortie.find(reinterpret_cast<const char*>(u8"Matière")), std::string::npos) << p << t.Sortie;
    EXPECT_NE(t.Sortie.find("Code"), std::string::npos) << p;
  }
  const outilspdf::Resultat tout = outilspdf::Lancer("pdftotext '" + pdf + "' -");
  EXPECT_NE(tout.Sortie.find(reinterpret_cast<const char*>(u8"Matière numéro 45")), std::string::npos);
}

TEST(CadreImpression, NoRoomRefusesAndWritesNothing) {
  testsupport::TempDir dir;
  cadreimpression_test::Ecran e;
  e.Rapport.ModeSortie = SortiePDF;
  e.Rapport.NomFichierPDF = dir.File("Matieres");
  // On the 297 mm height of A4 these margins leave 2 mm, not enough for the heading and a row.
  e.Rapport.Page.TopMargin = 150;
  e.Rapport.Page.BottomMargin = 145;
  TSequenceImpression s = e.Sequence();
  s.VerifierLignes = true;
  EXPECT_FALSE(ExecuterImpressionListe(s, 2));
  EXPECT_EQ(e.Messages,
            std::vector<std::string>{"SupImpressionImpressionImpossible / SupImpressionEspaceImpressionInsuffisant"});
  EXPECT_TRUE(e.Attentes.empty());  // nothing filled
  EXPECT_FALSE(std::filesystem::exists(dir.File("Matieres.pdf")));
  // Without the screen's check the report refuses after filling.
  e.Messages.clear();
  // The message keys tell who refused: the Sup keys come from the check before filling, the
  // VclQrReport keys from the report itself.
  s.VerifierLignes = false;
  EXPECT_FALSE(ExecuterImpressionListe(s, 2));
  EXPECT_EQ(e.Messages,
            std::vector<std::string>{"VclQrReportImpressionImpossible / VclQrReportEspaceImpressionInsuffisant"});
  EXPECT_TRUE(e.Liberee);
  EXPECT_FALSE(std::filesystem::exists(dir.File("Matieres.pdf")));
}

TEST(CadreImpression, PreviewKeepsTheScreenOpen) {
  cadreimpression_test::Ecran e;
  // False means that the screen stays open, not that the print failed: the preview was made.
  EXPECT_FALSE(ExecuterImpressionListe(e.Sequence(), 1));
  EXPECT_EQ(e.Rapport.Apercus, 1);
  EXPECT_EQ(e.Rapport.NombreBandes(), 0);  // freed after the run
  EXPECT_FALSE(ExecuterImpressionListe(e.Sequence(), 3));  // not a print button
  EXPECT_EQ(e.Rapport.Apercus, 1);
  // A filling that fails still frees the rows.
  TSequenceImpression s = e.Sequence();
  // The runs above have already set the flag, so it is cleared to show that the failing run frees
  // by itself.
  e.Liberee = false;
  s.Remplir = [] () -> Cardinal { throw Exception("panne"); };
  EXPECT_THROW(ExecuterImpressionListe(s, 1), Exception);
  EXPECT_TRUE(e.Liberee);
}

TEST(CadreImpression, RowTable) {
  TTableLignes<cadreimpression_test::Ligne> t;
  EXPECT_EQ(t.Courante().Code, "");
  // Ajouter returns the new row and makes it current, so after "B" the current number is 2.
  t.Ajouter().Code = "A";
  t.Ajouter().Code = "B";
  EXPECT_EQ(t.NumeroCourant(), 2u);
  EXPECT_TRUE(t.Aller(1));
  EXPECT_EQ(t.Courante().Code, "A");
  // Rows count from 1. Numbers 3 and 0 are refused and row 1 stays current.
  EXPECT_FALSE(t.Aller(3));
  EXPECT_FALSE(t.Aller(0));
  EXPECT_EQ(t.Courante().Code, "A");
  EXPECT_EQ(t[2].Code, "B");
  // Spaces are trimmed before the cut to 8 characters; cutting first would leave "  Histoi".
  EXPECT_EQ(CelluleTexte("  Histoire-g\xE9ographie  ", 8), "Histoire");
  EXPECT_EQ(CelluleTexte("   ", 8), "");
  EXPECT_DOUBLE_EQ(DixiemesVersMm(255), 25.5);
}

TEST(CadreImpression, OnePdfPerResource) {
  testsupport::TempDir dir;
  cadreimpression_test::Ecran e;
  e.Rapport.ModeSortie = SortiePDF;
  e.Rapport.NomFichierPDF = dir.File("Emploi");
  // The batch is called without a sequence here, so the test measures the report itself.
  e.Rapport.Mesurer();
  auto remplir = [&](std::size_t i) {
    // The same table serves each resource, so the rows of the previous one must go first. The
    // count grows with i, giving the files different lengths.
    e.Lignes.Vider();
    for (Cardinal k = 1; k <= 3 + i; ++k) e.Lignes.Ajouter().Libelle = "L" + std::to_string(k);
    return e.Lignes.Nombre();
  };
  // Starts non-empty so that the check below shows a successful batch clears it.
  std::string echec = "x";
  // A repeated name gets a number, "6e A", "6e A (2)", "6e A (3)", whatever comes between. In a
  // file name the accent is dropped from the letter and the slash is left out.
  ASSERT_TRUE(ImprimerUnPDFParRessource(e.Rapport, {"6e A", "6e A", "Zo\xE9/B", "6e A"}, remplir, echec));
  EXPECT_EQ(echec, "");
  for (const char* f : {"Emploi 6e A.pdf", "Emploi 6e A (2).pdf", "Emploi ZoeB.pdf", "Emploi 6e A (3).pdf"})
    EXPECT_TRUE(std::filesystem::exists(dir.File(f))) << f;
  EXPECT_EQ(e.Rapport.ModeMessages, 0);  // put back after the batch
  EXPECT_TRUE(e.Messages.empty());

  // A folder that cannot be written: false, the resource named, nothing after it.
  testsupport::TempDir ferme;
  e.Rapport.NomFichierPDF = ferme.File("Emploi");
  std::filesystem::create_directory(ferme.File("Emploi Martin.pdf"));  // stands where the file would go
  // A file inside keeps the directory from being replaced or removed as an empty one would be.
  std::ofstream(ferme.File("Emploi Martin.pdf") + "/garde") << "x";
  ASSERT_FALSE(ImprimerUnPDFParRessource(e.Rapport, {"Dupont", "Martin", "Petit"}, remplir, echec));
  EXPECT_EQ(echec, "Martin");
  EXPECT_TRUE(std::filesystem::exists(ferme.File("Emploi Dupont.pdf")));
  EXPECT_FALSE(std::filesystem::exists(ferme.File("Emploi Petit.pdf")));
  // One message for the whole batch, naming the failed resource file and not a refusal by the
  // report.
  ASSERT_EQ(e.Messages.size(), 1u);
  EXPECT_EQ(e.Messages[0], "SupImpressionImpressionImpossible / SupImpressionPDFRessourceImpossible");
  EXPECT_EQ(e.Rapport.ModeMessages, 0);
}
