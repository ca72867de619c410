// The list report: refusals, paging and line states, the cut title, the
// automatic grid lines, the page-count question, the document title, and a
// demonstration report written as a PDF file, a PDF stream and PNG pages,
// checked with qpdf, poppler's tools, pngcheck and ImageMagick's identify.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "OutilsPDF.h"
#include "QtTestSupport.h"
#include "framework/Traduction.h"
#include "platform/Streams.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/WinApi.h"
#include "print/framework/EtatListe.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"

namespace etatliste_test {

// A report over numbered rows whose cells say "Ligne n"; what the routines
// saw is kept.
struct Liste {
  // Declared first and so destroyed last, after the vectors and hook guards below. The report's
  // callbacks and the message hook capture `this`, so a Liste must stay where it was built: a copy
  // would still write into the first one.
  TEtatListe Rapport;
  // Row number of the latest OnLire call. The cells print it instead of taking a row argument, so
  // a cell's text proves which row was read just before it was drawn.
  Cardinal RangLu = 0;
  std::vector<std::pair<Integer, TEtatLigne>> Etats;  // (band number, state) of the first column
  std::vector<std::string> Messages;
  // What the message hook answers. The hook reads it at each call, so a test may change it between
  // two runs.
  Integer Reponse = RM_Oui;
  // Hands each key back as its own text, so the expectations compare keys and do not depend on a
  // translation.
  testsupport::HookGuard Textes{TexteDeCleHook, [](const std::string& cle, Integer) { return cle; }};
  // Takes the place of the message box: the title and text are kept as "title / text", and Reponse
  // is returned at once.
  testsupport::HookGuard Message{CrochetAfficherMessage,
                                 [this](bool, const std::string& texte, const std::string& titre, TypeGenreMessage,
                                        TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
                                   Messages.push_back(titre + " / " + texte);
                                   return Reponse;
                                 }};
  Liste() {
    // A fixed date keeps the printed text predictable; the PDF test searches for this very string.
    Rapport.TexteDate = [] { return std::string("01/09/2026 08:00:00"); };
    Rapport.OnLire = [this](TObject*, Cardinal n) {
      RangLu = n;
      return true;
    };
    Rapport.OnDefinirColonne = [this](TObject*, TQRVCLBande*& bande) {
      // The band number is copied into the first column's routine now. Each state recorded later
      // then keeps the band it was defined for, whatever NumeroBande holds at drawing time.
      const Integer numero = Rapport.NumeroBande;
      bande->AjouterColonne(40, [this, numero](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c, TRect& r) {
        Etats.emplace_back(numero, e);
        // Three cases in order: a fixed line prints the heading "Salle", a line that was read
        // prints its number (row 21 gives "Ligne 21"), and a filler line below the last row stays
        // empty.
        const std::string t = e.EstLigneFixe ? "Salle" : e.LigneLue ? "Ligne " + std::to_string(RangLu) : "";
        b.EcrireCellule(c, r, t, DT_LEFT | DT_VCENTER, 0, clSilver, {}, clBlack, true);
      });
      bande->AjouterColonneDonnee(
          30,
          [this](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c, TRect& r, std::intptr_t d) {
            // The value d is the 10 given when the column was added, so row 40 prints "400".
            // Filler lines are skipped, as RangLu would still hold the last row read.
            if (e.LigneLue) b.EcrireTexte(c, r, std::to_string(RangLu * d), DT_RIGHT | DT_VCENTER, true, ".");
          },
          10);
    };
  }
  // A row height giving `lignes` data rows per page.
  void LignesParPage(Cardinal lignes) {
    // A first measure with coefficient 1 gives the height of one plain line, the unit the final
    // coefficient is worked out from.
    Rapport.CoeffHauteurLigne = 1;
    Rapport.Mesurer();
    const Extended unite = Rapport.HauteurLigne;
    // The half line is slack, so that rounding neither loses nor gains a row. For 20 rows and 1
    // fixed line the height is divided by 21.5 units: 21 lines fit and half of one is left over.
    Rapport.CoeffHauteurLigne = Rapport.HauteurDisponible / ((lignes + Rapport.LignesFixes + 0.5) * unite);
  }
  std::vector<TEtatLigne> EtatsDeBande(Integer n) const {
    // States of one band in drawing order, so index 0 is the fixed line and index j the j-th data
    // line of that page. The result is a copy and outlives a later Etats.clear().
    std::vector<TEtatLigne> v;
    for (const auto& [b, e] : Etats)
      if (b == n) v.push_back(e);
    return v;
  }
};

// A report whose printer is a counter.
struct ListeImprimee : TEtatListe {
  // Both outputs are overridden to count only, so the decisions taken by Lancer can be checked
  // without a printer or a window.
  Integer Impressions = 0, Apercus = 0;
  void ImprimerPages() override { ++Impressions; }
  void MontrerApercu() override { ++Apercus; }
};

// Reads the bytes untranslated. A file that cannot be opened gives an empty string, so a
// comparison with known content fails instead of throwing.
std::string Lire(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void Ecrire(TStream& flux, const std::string& chemin) {
  std::string octets(std::size_t(flux.GetSize()), '\0');
  // ReadBuffer starts from the current position, which may be anywhere after the stream was
  // filled; hence the return to 0 before reading the full size.
  flux.SetPosition(0);
  flux.ReadBuffer(octets.data(), Integer(octets.size()));
  // The unnamed ofstream is destroyed at the end of this statement, so the file is flushed and
  // closed before an outside tool opens it.
  std::ofstream(chemin, std::ios::binary) << octets;
}

}  // namespace etatliste_test

using etatliste_test::Liste;

TEST(EtatListe, RefusalsLeaveNothingPrepared) {
  Liste l;
  // Zero rows is refused before anything is laid out: one message, and no page counted.
  EXPECT_FALSE(l.Rapport.Preparer(0, true));
  ASSERT_EQ(l.Messages.size(), 1u);
  EXPECT_EQ(l.Messages[0], "VclQrReportImpressionImpossible / VclQrReportAucuneDonneeAImprimer");
  EXPECT_EQ(l.Rapport.NombrePages, 0);

  // Margins leaving no row.
  l.Messages.clear();
  // On an A4 page of 297 mm, 150 + 145 leaves 2 mm for the header, the footer and the rows
  // together.
  l.Rapport.Page.TopMargin = 150;
  l.Rapport.Page.BottomMargin = 145;
  EXPECT_FALSE(l.Rapport.Preparer(10, true));
  ASSERT_EQ(l.Messages.size(), 1u);
  EXPECT_EQ(l.Messages[0], "VclQrReportImpressionImpossible / VclQrReportEspaceImpressionInsuffisant");
  EXPECT_EQ(l.Rapport.NombreBandes(), 0);

  // No column on the pages; silent mode shows nothing.
  l.Messages.clear();
  // Workable margins again, so that the lack of a column is the only reason left for a refusal.
  l.Rapport.Page.TopMargin = 10;
  l.Rapport.Page.BottomMargin = 20;
  l.Rapport.OnDefinirColonne = nullptr;
  EXPECT_FALSE(l.Rapport.Preparer(10, true));
  ASSERT_EQ(l.Messages.size(), 1u);
  EXPECT_EQ(l.Messages[0], "VclQrReportImpressionImpossible / VclQrReportAucuneColonnesSelectionnee");
  l.Rapport.ModeMessages = 2;
  EXPECT_FALSE(l.Rapport.Preparer(10, true));
  EXPECT_FALSE(l.Rapport.Preparer(0, true));
  // Messages was not cleared after the refusal above, so a count still at 1 shows that the two
  // silent refusals added nothing while both still answered false.
  EXPECT_EQ(l.Messages.size(), 1u);
}

TEST(EtatListe, TwentyFiveRowsOnTwoPages) {
  Liste l;
  l.LignesParPage(20);
  // 25 rows at 20 per page need 2 pages, the second one holding 5 rows. There is one band per
  // page.
  ASSERT_TRUE(l.Rapport.Preparer(25, true));
  EXPECT_EQ(l.Rapport.NombreLignesParPage, 20u);
  EXPECT_EQ(l.Rapport.NombrePages, 2);
  EXPECT_EQ(l.Rapport.NombreBandes(), 2);
  // Drawing the pages is what runs the cell routines; Etats is filled here.
  l.Rapport.EnregistrerPages();
  ASSERT_EQ(l.Rapport.NombrePagesEnregistrees(), 2);
  EXPECT_EQ(l.Rapport.PageEnregistree(1)->Width(), l.Rapport.MmVersPixelsX(210));

  // Page 1: one fixed line, 20 rows read; page 2: rows 21 to 25, then lines without data.
  const std::vector<TEtatLigne> p1 = l.EtatsDeBande(1), p2 = l.EtatsDeBande(2);
  // 21 states are 1 fixed line and 20 data lines. Page 2 has as many although only 5 rows remain,
  // because the page is filled up with lines without data.
  ASSERT_EQ(p1.size(), 21u);
  ASSERT_EQ(p2.size(), 21u);
  EXPECT_TRUE(p1[0].EstLigneFixe);
  EXPECT_FALSE(p1[0].EstLigneDonnee);
  EXPECT_TRUE(p1[1].PremiereLigneDonnees && p1[1].LigneLue);
  // Index 20 is row 20: the last line of its page, but not of the table, which ends at row 25.
  EXPECT_TRUE(p1[20].DerniereLignePage);
  EXPECT_FALSE(p1[20].DerniereLigne);
  // Index j on page 2 stands for row 20 + j, so 1 to 5 are rows 21 to 25 and index 5 carries
  // DerniereLigne.
  for (std::size_t j = 1; j <= 5; ++j) EXPECT_TRUE(p2[j].LigneLue) << j;
  EXPECT_TRUE(p2[5].DerniereLigne);
  // Filler lines still count as data lines; LigneLue alone tells them apart, and a cell routine
  // must test it before printing a value.
  for (std::size_t j = 6; j < p2.size(); ++j) {
    EXPECT_TRUE(p2[j].EstLigneDonnee) << j;
    EXPECT_FALSE(p2[j].LigneLue) << j;
  }
  // The counter runs over the filler lines too: 2 pages of 20 lines give 40, not 25.
  EXPECT_EQ(l.Rapport.LigneCourante, 40u);

  // A second run starts again at row 1.
  l.Etats.clear();
  l.Rapport.EnregistrerPages();
  EXPECT_TRUE(l.EtatsDeBande(1)[1].LigneLue);
  l.Rapport.Liberer();
  EXPECT_EQ(l.Rapport.NombreBandes(), 0);
}

TEST(EtatListe, MeasuredValuesAndBodyEdges) {
  Liste l;
  // Far wider than a line, to force a measured text of several lines.
  l.Rapport.TexteAMesurer = std::string(400, 'W');
  l.Rapport.Mesurer();
  EXPECT_EQ(l.Rapport.ResolutionX, TEtatListe::ResolutionReference());
  // 210 mm of paper less 10 mm on each side; the printable edges checked below are at 10 and 200
  // mm.
  EXPECT_DOUBLE_EQ(l.Rapport.LargeurDisponible, 190);
  EXPECT_GT(l.Rapport.HauteurLigne, 0);
  EXPECT_GT(l.Rapport.LargeurW, l.Rapport.Largeur9);
  EXPECT_GT(l.Rapport.LargeurTexteMesure, 190);
  // The quotient is truncated, then one line is added: a width of 500 mm would give 2 + 1 = 3
  // lines.
  EXPECT_EQ(l.Rapport.NombreLignesTexteMesure, Integer(l.Rapport.LargeurTexteMesure / 190) + 1);
  EXPECT_EQ(l.Rapport.GaucheImprimable(), l.Rapport.MmVersPixelsX(10));
  EXPECT_EQ(l.Rapport.DroiteImprimable(), l.Rapport.MmVersPixelsX(200));
  // The body stops above the footer band, which itself lies above the bottom of the printable
  // area; 10 mm separate the two.
  EXPECT_EQ(l.Rapport.BasCorps(),
            l.Rapport.BasImprimable() - l.Rapport.HauteurPiedPixels() - l.Rapport.MmVersPixelsY(10));
  TRect r{0, 0, 100, 40};
  // The square's side is half the shorter side: 40 x 0.5 = 20. Centred in 100 x 40, it starts at
  // (100 - 20) / 2 = 40 and (40 - 20) / 2 = 10.
  TEtatListe::CarreCentre(r, 0.5);
  EXPECT_EQ(r, TRect(40, 10, 60, 30));
}

TEST(EtatListe, TitleCutWithOnePoint) {
  Liste l;
  l.Rapport.TitrePage = "Liste des salles";
  l.Rapport.Mesurer();
  EXPECT_EQ(l.Rapport.TextesEntete()[0].Texte, "Liste des salles");
  l.Rapport.TitrePage = std::string(300, 'M');
  // The header texts are worked out by Mesurer, so each change of title needs a new measure before
  // TextesEntete is read.
  l.Rapport.Mesurer();
  const std::string t = l.Rapport.TextesEntete()[0].Texte;
  ASSERT_GT(t.size(), 2u);
  EXPECT_LT(t.size(), 300u);
  EXPECT_EQ(t.back(), '.');
  // Everything before the last character must still be an M: the cut adds a single point, not
  // three.
  EXPECT_EQ(t.substr(0, t.size() - 1), std::string(t.size() - 1, 'M'));
  // Without the header switch: no title, and a lower header.
  const Integer avec = l.Rapport.HauteurEntetePixels();
  l.Rapport.ImprimeEnteteDePage = false;
  l.Rapport.Mesurer();
  EXPECT_TRUE(l.Rapport.TextesEntete()[0].Texte.empty());
  EXPECT_LT(l.Rapport.HauteurEntetePixels(), avec);
}

TEST(EtatListe, AutomaticGridLines) {
  // 45 rows at 20 per page, the last 2 rows outside the frame.
  TReglesTraits cadre{false, false, true, 45, 2, 20};
  // With 45 rows and 2 outside, the frame ends under row 43. With 20 rows per page it also closes
  // at row 20 and opens again at row 21.
  TReglesTraits traits{true, true, false, 45, 2, 20};
  struct Cas {
    const TReglesTraits* regles;
    Cardinal ligne;
    bool fixe, premiere, derniere;
    Byte cotes;
  } cas[] = {
      {&cadre, 1, false, true, false, CoteBandeHaut | CoteBandeGauche},         // first row, first column
      {&cadre, 5, false, false, false, 0},                                      // inside
      {&cadre, 5, false, false, true, CoteBandeDroite},                         // last column
      {&cadre, 20, false, false, false, CoteBandeBas},                          // page end
      {&cadre, 21, false, false, false, CoteBandeHaut},                         // top of page 2
      {&cadre, 20, true, false, false, CoteBandeBas},                           // fixed line of page 2: row 20
      {&cadre, 43, false, false, false, CoteBandeBas},                          // table end
      {&cadre, 44, false, true, false, CoteBandeHaut},                          // first row outside the frame
      {&cadre, 45, false, true, true, 0},                                       // outside the frame
      {&traits, 3, false, false, false, 0x0F},                                  // all four sides
      {&traits, 3, true, false, false, 0},                                      // not on fixed lines
      {&traits, 44, false, false, false, 0},                                    // outside the frame
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CotesAutomatiques(*c.regles, c.ligne, c.fixe, c.premiere, c.derniere), c.cotes) << c.ligne;
  // One row, outside the frame: no page-start top side, but the top of the rows outside.
  EXPECT_EQ(CotesAutomatiques({false, false, true, 1, 1, 20}, 1, false, false, false), CoteBandeHaut);
  // Of two rows one is outside, so row 1 is both the top of the page and the last framed row (2 -
  // 1 = 1): it gets both sides.
  EXPECT_EQ(CotesAutomatiques({false, false, true, 2, 1, 20}, 1, false, false, false), CoteBandeHaut | CoteBandeBas);
  // Fewer rows than those outside the frame: nothing.
  EXPECT_EQ(CotesAutomatiques({true, true, true, 1, 2, 20}, 1, false, true, true), 0);
}

TEST(EtatListe, PageCountQuestion) {
  etatliste_test::ListeImprimee r;
  std::vector<std::string> messages;
  // Captured by reference along with the message list, so the change to RM_Oui further down
  // reaches the hook.
  Integer reponse = RM_Non;
  testsupport::HookGuard message{CrochetAfficherMessage,
                                 [&](bool, const std::string& texte, const std::string& titre, TypeGenreMessage,
                                     TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
                                   messages.push_back(titre + " / " + texte);
                                   return reponse;
                                 }};
  // Preparer refuses a report without columns, so one is added. Its drawing routine may be null
  // here, as the overridden outputs only count.
  r.OnDefinirColonne = [](TObject*, TQRVCLBande*& b) { b->AjouterColonne(50, nullptr); };
  r.Mesurer();
  // Built from the measured page capacity, so there are exactly 40 full pages whatever the line
  // height is.
  const Cardinal rangs = r.NombreLignesParPage * 40;
  ASSERT_TRUE(r.Preparer(rangs, true));
  ASSERT_EQ(r.NombrePages, 40);
  r.DeclencherAlerte = true;
  r.LimiteAlerte = 30;
  EXPECT_FALSE(r.Lancer(false));  // "No": nothing printed
  ASSERT_EQ(messages.size(), 1u);
  // The accented letter is the single byte E9. The space after it ends the hexadecimal escape,
  // which would otherwise swallow a following hexadecimal digit.
  EXPECT_EQ(messages[0],
            "Attention ! / Vous avez lanc\xE9 une impression de 40 pages. Confirmez-vous cette impression ?");
  EXPECT_EQ(r.Impressions, 0);
  reponse = RM_Oui;
  EXPECT_TRUE(r.Lancer(false));
  EXPECT_EQ(r.Impressions, 1);
  messages.clear();
  // 40 pages are above 0, yet no question comes: a limit of 0 turns the question off instead of
  // asking for every run.
  r.LimiteAlerte = 0;  // never asks
  EXPECT_TRUE(r.Lancer(false));
  r.LimiteAlerte = 40;  // not above the limit
  EXPECT_TRUE(r.Lancer(false));
  r.LimiteAlerte = 30;
  r.DeclencherAlerte = false;
  EXPECT_TRUE(r.Lancer(false));
  EXPECT_TRUE(messages.empty());
  // One run after the "yes" and three without a question make 4; the refused run added nothing.
  EXPECT_EQ(r.Impressions, 4);
  // The preview never asks and never closes the screen.
  r.DeclencherAlerte = true;
  // False although the preview was shown: the answer must not be read as a failure.
  EXPECT_FALSE(r.Lancer(true));
  EXPECT_EQ(r.Apercus, 1);
  EXPECT_TRUE(messages.empty());
  // An output that is none of the three.
  r.ModeSortie = 7;
  EXPECT_FALSE(r.Lancer(false));
  // An unknown output prints nothing; it does not fall back to the printer.
  EXPECT_EQ(r.Impressions, 4);
}

TEST(EtatListe, DocumentTitle) {
  TEtatListe r;
  r.PrefixeTitre = "Zendrovalique";
  r.DefinirTitreDocument("Liste");
  EXPECT_EQ(r.TitreDocument, "Zendrovalique - Liste");
  // The title is put together inside DefinirTitreDocument, so the output must be chosen before
  // that call; a PDF gets the title without its prefix.
  r.ModeSortie = SortiePDF;
  r.DefinirTitreDocument("Liste");
  EXPECT_EQ(r.TitreDocument, "Liste");
}

TEST(EtatListe, DemonstrationReportToPdfStreamAndPng) {
  testsupport::TempDir dir;
  Liste l;
  l.Rapport.TitrePage = "Liste des salles";
  l.Rapport.TitrePrecisPage = "Coll\xE8ge \xC9mile Zola";
  l.Rapport.TextePied = "Fin de liste";
  l.Rapport.CadreTableau = true;
  l.Rapport.TraitsHorizontaux = true;
  l.Rapport.ModeSortie = SortiePDF;
  l.Rapport.DefinirTitreDocument("Liste des salles");
  // Given without an extension; the report writes "Salles.pdf".
  l.Rapport.NomFichierPDF = dir.File("Salles");
  l.Rapport.DossierPDF = dir.Path();
  l.Rapport.OuvrirDossierApresPDF = true;
  std::vector<std::string> ouverts;
  // Records the folder instead of opening a window on it.
  testsupport::HookGuard dossier{OuvrirDossierHook, [&](const std::string& d) {
                                   ouverts.push_back(d);
                                   return true;
                                 }};
  l.LignesParPage(20);
  ASSERT_TRUE(l.Rapport.Preparer(45, true));
  ASSERT_TRUE(l.Rapport.Lancer(false));
  EXPECT_EQ(ouverts, std::vector<std::string>{dir.Path()});
  EXPECT_TRUE(l.Messages.empty());
  const std::string pdf = dir.File("Salles.pdf");
  ASSERT_TRUE(std::filesystem::exists(pdf));

  // The stream and the pictures of an e-mail, A5 pictures.
  l.Rapport.RenduImage.Format = RenduA5;
  l.Rapport.AppliquerFormatImage();
  EXPECT_EQ(l.Rapport.Page.PaperSize(), QRPaperA5);
  // The paper size has just changed, so the pages are prepared again before they are exported.
  ASSERT_TRUE(l.Rapport.Preparer(45, true));
  std::string nomFlux;
  l.Rapport.ExporterPDFFlux(
      [&](void*, TStream& flux, const std::string& nom) {
        nomFlux = nom;
        etatliste_test::Ecrire(flux, dir.File("flux.pdf"));
      },
      nullptr);
  // The stream carries a fixed name, not the one in NomFichierPDF.
  EXPECT_EQ(nomFlux, "VersionImprimable.pdf");
  std::vector<Integer> pages;
  l.Rapport.ExporterPagesPNG(
      [&](void*, Integer n, TStream& flux) {
        pages.push_back(n);
        etatliste_test::Ecrire(flux, dir.File("page" + std::to_string(n) + ".png"));
      },
      nullptr);
  Integer largeurPng = 0, hauteurPng = 0;
  {
    // The expected size in pixels is worked out with a converter at screen resolution on both
    // axes, confined to this block.
    TConvertisseurUnitesImp ecran(TConvertisseurUnitesImp::ResolutionEcran(), TConvertisseurUnitesImp::ResolutionEcran());
    TPorteeConvertisseurUnitesImp portee(ecran);
    l.Rapport.RenduImage.DimensionsPixels(largeurPng, hauteurPng);
  }
  // Kept before Liberer. No fixed number is expected, as the row height was chosen for 20 rows on
  // A4.
  const Integer pagesA5 = l.Rapport.NombrePages;
  EXPECT_GT(pagesA5, 0);
  EXPECT_EQ(Integer(pages.size()), pagesA5);
  l.Rapport.Liberer();
  l.Rapport.RestaurerFormatPapier();
  EXPECT_EQ(l.Rapport.Page.PaperSize(), QRPaperA4);

  // The skip comes after the checks that need no tool, so those still run on a machine without
  // them.
  for (const char* outil : {"qpdf", "pdfinfo", "pdftotext"})
    if (!outilspdf::Present(outil)) GTEST_SKIP() << outil << " is not installed (scripts/setup.sh installs it)";
  for (const std::string& f : {pdf, dir.File("flux.pdf")}) {
    outilspdf::Resultat check = outilspdf::Lancer("qpdf --check '" + f + "'");
    EXPECT_EQ(check.Code, 0) << f << check.Sortie;
  }
  outilspdf::Resultat info = outilspdf::Lancer("pdfinfo '" + pdf + "'");
  EXPECT_EQ(outilspdf::Champ(info.Sortie, "Title"), "Liste des salles");
  // 45 rows at 20 per page: 20 + 20 + 5, so 3 pages.
  EXPECT_EQ(outilspdf::Champ(info.Sortie, "Pages"), "3");
  EXPECT_NE(outilspdf::Champ(info.Sortie, "Page size").find("(A4)"), std::string::npos) << info.Sortie;
  outilspdf::Resultat infoFlux = outilspdf::Lancer("pdfinfo '" + dir.File("flux.pdf") + "'");
  // 148 x 210 mm at 72 points per 25.4 mm gives 419.528 x 595.276.
  EXPECT_EQ(outilspdf::Champ(infoFlux.Sortie, "Page size"), "419.528 x 595.276 pts") << infoFlux.Sortie;  // A5
  // Only page 2 is extracted: it must hold rows 21 to 40, the value 40 x 10 = 400, and the
  // repeated heading, header and footer.
  outilspdf::Resultat texte = outilspdf::Lancer("pdftotext -layout -f 2 -l 2 '" + pdf + "' -");
  for (const char* attendu : {"Liste des salles", "01/09/2026 08:00:00", "Page : 2", "Ligne 21", "Ligne 40", "400",
                              "Fin de liste", "Salle"})
    EXPECT_NE(texte.Sortie.find(attendu), std::string::npos) << attendu << "\n" << texte.Sortie;
  // The title was given in single-byte characters, while pdftotext writes UTF-8; the cast lets a
  // u8 literal be searched for in a plain string.
  EXPECT_NE(texte.Sortie.find(reinterpret_cast<const char*>(u8"Collège Émile Zola")), std::string::npos)
      << texte.Sortie;

  if (!outilspdf::Present("pngcheck") || !outilspdf::Present("identify"))
    GTEST_SKIP() << "pngcheck or identify is not installed (scripts/setup.sh installs them)";
  for (Integer n : pages) {
    const std::string f = dir.File("page" + std::to_string(n) + ".png");
    EXPECT_EQ(outilspdf::Lancer("pngcheck '" + f + "'").Code, 0) << f;
    outilspdf::Resultat taille = outilspdf::Lancer("identify -format '%w %h' '" + f + "'");
    EXPECT_EQ(taille.Sortie, std::to_string(largeurPng) + " " + std::to_string(hauteurPng)) << f;
  }
}

TEST(EtatListe, PdfFailureKeepsTheOlderFileAndAnswersFalse) {
  testsupport::TempDir dir;
  Liste l;
  l.Rapport.ModeSortie = SortiePDF;
  // A folder stands where the file would go: it cannot be replaced.
  const std::string chemin = dir.File("Salles.pdf");
  std::filesystem::create_directory(chemin);
  // A file inside keeps the folder from being empty, and its content shows afterwards that nothing
  // was touched.
  std::ofstream(chemin + "/garde") << "ancien";
  l.Rapport.NomFichierPDF = dir.File("Salles");
  ASSERT_TRUE(l.Rapport.Preparer(5, true));
  EXPECT_FALSE(l.Rapport.Lancer(false));
  ASSERT_EQ(l.Messages.size(), 1u);
  // The message names the file without its folder.
  EXPECT_EQ(l.Messages[0], "VclQrReportCreation \"Salles.pdf\" VclQrReportImpossible! / VclQrReportVerifiezOuverturePDF");
  EXPECT_EQ(etatliste_test::Lire(chemin + "/garde"), "ancien");

  // With a resource name: " name" added, silent from then on.
  l.Messages.clear();
  // The resource name is made fit for a file name: the colon goes and the accented letter becomes
  // a plain "e". The new path is free, so the pages already prepared can be written.
  l.Rapport.DefinirComplementNomPDF("6e A: Zo\xE9");
  EXPECT_TRUE(l.Rapport.Lancer(false));
  EXPECT_TRUE(std::filesystem::exists(dir.File("Salles 6e A Zoe.pdf")));
  EXPECT_EQ(l.Rapport.ModeMessages, 2);
  EXPECT_TRUE(std::filesystem::exists(dir.File("Salles.pdf/garde")));
  // No name: nothing written.
  l.Rapport.NomFichierPDF = " ";
  EXPECT_FALSE(l.Rapport.Lancer(false));
  EXPECT_TRUE(l.Messages.empty());
}
