// A printable over three documents written by the PDF target, one file per
// document, checked with qpdf and poppler's tools; and the failures: a
// folder that cannot be written, a cancelled dialog.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "OutilsPDF.h"
#include "QtTestSupport.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "print/framework/ImpressionCible.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionPDF.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "platform/Streams.h"
#include "ui/controls/VclDialogue.h"

namespace ciblepdf_test {

// Two pages per pupil: a title and a frame on each.
class Bulletins : public TImprimable {
 public:
  // The count i_ runs over pages, not pupils: i_ / 2 is the pupil and i_ % 2 tells the second
  // page. At i_ = 5 the title is the third pupil's, with " (suite)".
  Bulletins(TRapport* r, std::vector<std::string> eleves) : TImprimable(r), eleves_(std::move(eleves)) {}
  bool ImprimerBloc(TBlocImpression& b, bool) override {
    TCanvas* c = b.Canevas;
    c->Font()->SetHeight(-Options()->RenduTitre.Police.TaillePixels());
    c->Font()->SetStyle({fsBold});
    TDessinImp::EcrireTexte(c, b.Rect, "Relevé de " + eleves_[i_ / 2] + (i_ % 2 ? " (suite)" : ""), 2, 0, true);
    c->Font()->SetStyle({});
    c->Pen()->SetWidth(2);
    TDessinImp::Cadre(c, {b.Left() + 20, b.Top() + 60, b.Right() - 20, b.Bottom() - 20}, CadreContour);
    TDessinImp::Remplir(c, {b.Left() + 40, b.Top() + 80, b.Left() + 240, b.Top() + 180}, RGB(255, 220, 120));
    return true;
  }
  // Only the first block stays on the page already open; each other one starts a page, which gives
  // 6 pages for 3 pupils.
  void DimensionnerBloc(bool premier, bool, Byte& drapeaux, TSize& taille) override {
    drapeaux = BlocHauteurEntiere | (premier ? 0 : BlocNouvellePage);
    taille = Rapport()->TailleBloc(1, 1, nullptr);
  }
  // Without this rewind a second layout of the same report would find the list already finished.
  void Initialiser() override {
    TImprimable::Initialiser();
    i_ = 0;
  }
  void Suivant() override { ++i_; }
  bool EstTermine() override { return i_ >= 2 * eleves_.size(); }
  // Pages count from 1 and the answer is true where a document begins. Page 3 gives (3 - 1) / 2 =
  // 1, the second pupil, and true; page 4 gives the same name and false, so it stays in that
  // document.
  bool NomDocument(Integer page, std::string& nom) override {
    nom = eleves_[(page - 1) / 2];
    return page % 2 == 1;
  }

 private:
  std::vector<std::string> eleves_;
  std::size_t i_ = 0;
};

// A report, its PDF target and the hooks that stand in for the user. The order of the members
// matters: Cible is built with the address of Rapport, and the hooks, declared after the fields
// they write, are destroyed before them. The hooks hold this, so an object must not be copied or
// moved.
struct Execution {
  TRapport Rapport;
  TCibleRapportPDF Cible{&Rapport};
  std::vector<std::string> Messages;
  std::string Dialogue;  // the file the dialog answers, "" to cancel
  bool DemandeRemplacement = false;
  // Only the word printed before the page number gets a real text, which the tests look for in the
  // PDF; every other key comes back as itself, so expected messages are written as keys.
  testsupport::HookGuard Textes{TexteDeCleHook, [](const std::string& cle, Integer) {
                                  return cle == "ImpressionMecanismePage" ? std::string("Page") : cle;
                                }};
  // Notes whether the dialog would ask before overwriting, then answers with Dialogue; an empty
  // name acts as a cancelled dialog.
  testsupport::HookGuard Fichier{FileDialogHook, [this](TOpenDialog* d, bool) {
                                   DemandeRemplacement = d->Options.Contains(ofOverwritePrompt);
                                   d->FileName = Dialogue;
                                   return !Dialogue.empty();
                                 }};
  // Keeps each message as "title / text" and answers OK at once, so no box waits for a user.
  testsupport::HookGuard Message{CrochetAfficherMessage,
                                 [this](bool, const std::string& texte, const std::string& titre, TypeGenreMessage,
                                        TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
                                   Messages.push_back(titre + " / " + texte);
                                   return Integer(RM_Ok);
                                 }};
  testsupport::HookGuard Dossier{OuvrirDossierHook, [](const std::string&) { return true; }};
  explicit Execution(const std::string& dossier) {
    Rapport.DefinirCible(&Cible);
    Rapport.Options()->Orientation = 0;
    Rapport.Options()->TitreDocument = "Relevés";
    Rapport.Options()->NomEtablissement = "Collège Émile Zola";
    Rapport.Options()->ImprimerDate = false;
    // One file per document, the documents being cut where Bulletins::NomDocument answers true: at
    // pages 1, 3 and 5.
    Cible.OptionsPDF()->UnDocumentParRessource = true;
    Cible.OptionsPDF()->Dossier = dossier;
    new Bulletins(&Rapport, {"Dupont", "Martin", "Zoé"});
  }
};

// pdftotext writes UTF-8.
std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// A file that cannot be opened gives an empty string, so comparing with an expected content fails
// for a lost file too.
std::string Lire(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace ciblepdf_test

TEST(CiblePDF, ThreeDocumentsThreeFiles) {
  testsupport::TempDir dir;
  ciblepdf_test::Execution e(dir.Path());
  e.Dialogue = dir.File("Emplois.pdf");
  // The first page, laid out, as the screen would show it.
  e.Rapport.Preparer();
  ASSERT_EQ(e.Rapport.NombrePages(), 6);
  TMetafile* premiere = e.Rapport.Page(1);
  // 210 mm / 25.4 * 96 is 793.7, cut to 793.
  EXPECT_EQ(premiere->Width(), 793);  // A4 at 96 dpi (no printer: the screen is the reference)
  auto image = qttest::WhiteBitmap(premiere->Width(), premiere->Height());
  // Drawn now because the report holds no pages once the target has run; the image is what remains
  // to compare the PDF with.
  premiere->Draw(image->Canvas(), 0, 0);

  ASSERT_TRUE(e.Rapport.ExecuterCible());
  EXPECT_FALSE(e.DemandeRemplacement);  // the chosen name is only a prefix
  EXPECT_TRUE(e.Messages.empty());
  EXPECT_EQ(e.Rapport.NombrePages(), 0);
  for (const char* nom : {"Emplois Dupont.pdf", "Emplois Martin.pdf", "Emplois Zoe.pdf"})
    EXPECT_TRUE(std::filesystem::exists(dir.File(nom))) << nom;
  // Exactly three entries: neither a file under the bare prefix nor a temporary one stays behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 3);

  // The tools are looked for only here, so the checks above count even on a machine that lacks
  // them.
  for (const char* outil : {"qpdf", "pdfinfo", "pdftotext", "pdffonts", "pdftoppm"})
    if (!outilspdf::Present(outil)) GTEST_SKIP() << outil << " is not installed (scripts/setup.sh installs it)";
  for (const char* nom : {"Emplois Dupont.pdf", "Emplois Martin.pdf", "Emplois Zoe.pdf"}) {
    const std::string f = "'" + dir.File(nom) + "'";
    outilspdf::Resultat check = outilspdf::Lancer("qpdf --check " + f);
    EXPECT_EQ(check.Code, 0) << check.Sortie;
    outilspdf::Resultat info = outilspdf::Lancer("pdfinfo " + f);
    EXPECT_EQ(outilspdf::Champ(info.Sortie, "Producer"), "Quillon-Savaret");
    EXPECT_EQ(outilspdf::Champ(info.Sortie, "Author"), "Quillon-Savaret");
    EXPECT_EQ(outilspdf::Champ(info.Sortie, "Pages"), "2");
    EXPECT_NE(outilspdf::Champ(info.Sortie, "Page size").find("(A4)"), std::string::npos) << info.Sortie;
    outilspdf::Resultat texte = outilspdf::Lancer("pdftotext -f 1 -l 1 " + f + " -");
    // The numbering restarts in each file: the first page of Martin's is page 3 of the report, yet
    // it reads "Page 1".
    EXPECT_NE(texte.Sortie.find("Page 1"), std::string::npos) << nom << texte.Sortie;
    EXPECT_NE(texte.Sortie.find(ciblepdf_test::Utf8(u8"Collège Émile Zola")), std::string::npos) << texte.Sortie;
    outilspdf::Resultat polices = outilspdf::Lancer("pdffonts " + f);
    // pdffonts answers yes or no in its columns for embedded, subset and Unicode map; no yes at
    // all means that no font is embedded.
    EXPECT_EQ(polices.Sortie.find(" yes "), std::string::npos) << polices.Sortie;
    EXPECT_NE(polices.Sortie.find("Helvetica-Bold"), std::string::npos) << polices.Sortie;
  }
  outilspdf::Resultat texte = outilspdf::Lancer("pdftotext '" + dir.File("Emplois Zoe.pdf") + "' -");
  EXPECT_NE(texte.Sortie.find(ciblepdf_test::Utf8(u8"Relevé de Zoé (suite)")), std::string::npos) << texte.Sortie;
  EXPECT_NE(texte.Sortie.find("Page 2"), std::string::npos) << texte.Sortie;

  // The PDF's first page drawn at 96 dpi against the page replayed on an image.
  testsupport::TempDir rendu;
  outilspdf::Resultat ppm =
      outilspdf::Lancer("pdftoppm -r 96 -f 1 -l 1 -png '" + dir.File("Emplois Dupont.pdf") + "' '" + rendu.File("p") + "'");
  ASSERT_EQ(ppm.Code, 0) << ppm.Sortie;
  std::string png;
  // pdftoppm adds a page number of its own to the prefix, so the folder is listed instead of
  // building the name. The folder is separate and receives a single page, so there is one file to
  // find.
  for (const auto& f : std::filesystem::directory_iterator(rendu.Path())) png = f.path().string();
  ASSERT_FALSE(png.empty());
  const int differents = qttest::DifferingPixels(*image, png, 96);
  ASSERT_GE(differents, 0) << "sizes differ";
  // For 793 by 1122 pixels the limit is 8897 differing pixels, which leaves room for two renderers
  // drawing the edges of letters differently.
  EXPECT_LT(differents, image->Width() * image->Height() / 100) << differents;  // under 1 %
}

TEST(CiblePDF, AFileThatCannotBeReplacedIsKept) {
  testsupport::TempDir dir;
  const std::string ancien = dir.File("Emplois Dupont.pdf");
  if (geteuid() != 0) {
    // A read-only folder holding an older file.
    { std::ofstream(ancien) << "ancien"; }
    // Without write permission on the folder no file can be created in it or renamed over the
    // older one.
    chmod(dir.Path().c_str(), 0555);
  } else {
    // Root writes into read-only folders: a folder stands in the file's way.
    std::filesystem::create_directory(ancien);
    // The file keeps the folder from being removed as an empty one, and its content shows below
    // that nothing was touched.
    std::ofstream(ancien + "/garde") << "ancien";
  }
  ciblepdf_test::Execution e(dir.Path());
  e.Dialogue = dir.File("Emplois.pdf");
  const bool resultat = e.Rapport.ExecuterCible();
  // Put back before any check, because an ASSERT that leaves the test early would leave a folder
  // whose content cannot be deleted.
  chmod(dir.Path().c_str(), 0755);
  EXPECT_FALSE(resultat);
  ASSERT_EQ(e.Messages.size(), 1u);  // the other documents are written
  EXPECT_EQ(e.Messages[0], "VclQrReportCreation \"Emplois Dupont.pdf\" VclQrReportImpossible! / VclQrReportVerifiezOuverturePDF");
  // Expected for root only: for another user the read-only folder refuses this file as well.
  EXPECT_TRUE(std::filesystem::exists(dir.File("Emplois Martin.pdf")) || geteuid() != 0);
  if (geteuid() != 0)
    EXPECT_EQ(ciblepdf_test::Lire(ancien), "ancien");
  else
    EXPECT_EQ(ciblepdf_test::Lire(ancien + "/garde"), "ancien");
  // No temporary file left behind.
  for (const auto& f : std::filesystem::directory_iterator(dir.Path()))
    EXPECT_NE(f.path().filename().string().rfind(".", 0), 0u) << f.path();
}

// A PDF is a file of the user's: a new one gets the permissions his umask
// gives (as every file he writes), one written again keeps its own.
TEST(CiblePDF, FilesFollowTheUmask) {
  testsupport::TempDir dir;
  auto ecrire = [](const std::string& fichier) {
    TPDFQuillon pdf;
    pdf.DefinirModeFichier(true);
    pdf.NomFichier = fichier;
    pdf.CommencerDocument();
    pdf.CommencerPage(100, 100, 96, 96);
    pdf.TerminerDocument();
  };
  auto mode = [](const std::string& fichier) {
    // Zeroed, so a failed stat gives mode 0 and not a random value; the mask then drops the file
    // type and keeps the permission bits.
    struct stat s {};
    EXPECT_EQ(stat(fichier.c_str(), &s), 0) << fichier;
    return s.st_mode & 07777;
  };
  // Each expected mode is 0666 with the umask's bits taken away: 0666 without 022 is 0644.
  const struct {
    mode_t Umask, Attendu;
  } cas[] = {{022, 0644}, {077, 0600}, {002, 0664}};
  for (const auto& c : cas) {
    // The umask belongs to the whole process, so it is changed for this one write and put back
    // before the check.
    const mode_t avant = umask(c.Umask);
    const std::string fichier = dir.File("emploi " + std::to_string(c.Attendu) + ".pdf");
    ecrire(fichier);
    umask(avant);
    EXPECT_EQ(mode(fichier), c.Attendu) << std::oct << c.Umask;
  }
  // to_string writes the mode in decimal: 0644 is 420, so this is "emploi 420.pdf", the file made
  // by the first case.
  const std::string garde = dir.File("emploi " + std::to_string(0644) + ".pdf");
  // A mode that none of the cases above gives, so finding it after the second write shows that it
  // was kept.
  chmod(garde.c_str(), 0640);
  ecrire(garde);
  EXPECT_EQ(mode(garde), 0640u);
  EXPECT_EQ(ciblepdf_test::Lire(garde).substr(0, 5), "%PDF-");
}

TEST(CiblePDF, CancelledDialogAndFolders) {
  testsupport::TempDir dir;
  const std::string nouveau = dir.File("nouveau/sous");
  ciblepdf_test::Execution e(nouveau);
  e.Dialogue = "";
  EXPECT_FALSE(e.Rapport.ExecuterCible());
  EXPECT_FALSE(std::filesystem::exists(nouveau));  // the folder made for the dialog is gone again
  EXPECT_EQ(e.Rapport.NombrePages(), 0);

  // Names become file names: no colon, question mark or slash, no accents.
  EXPECT_EQ(NomDocumentPourFichier("6e A: maths / \"FR\"?\x01 Zoé"), "6e A maths  FR Zoe");
  EXPECT_EQ(NomDocumentPourFichier(std::string(300, 'x')).size(), 255u);

  // A folder that cannot be made falls back on the default one, once.
  std::string dossier = dir.File("fichier/sous");
  { std::ofstream(dir.File("fichier")) << "x"; }
  std::string defaut = TPDFQuillon::DossierPDFParDefaut();
  // Noted before the call, which may create the default folder; its answer must be true only when
  // it did.
  const bool existait = std::filesystem::exists(defaut);
  const bool cree = TPDFQuillon::PreparerDossier(dossier);
  EXPECT_EQ(dossier, defaut);
  EXPECT_EQ(cree, !existait);
  // Only a folder made by this test is removed; one the user already had stays.
  if (cree) std::filesystem::remove(defaut);
}

// Goes through the steps without ExecuterCible: lay out the pages, build the PDF, write one
// document to a stream, then free the PDF and end the report. A default-made document is refused
// with false.
TEST(CiblePDF, DocumentIntoMemory) {
  testsupport::TempDir dir;
  ciblepdf_test::Execution e(dir.Path());
  e.Rapport.Preparer();
  e.Cible.CreerPDF(false);
  TMemoryStream flux;
  ASSERT_TRUE(e.Cible.EcrireDocument(e.Cible.Documents().Document(1), &flux));
  EXPECT_GT(flux.GetSize(), 100);
  TListeDocuments::TDocument vide;
  EXPECT_FALSE(e.Cible.EcrireDocument(vide, &flux));
  e.Cible.LibererPDF();
  e.Rapport.Terminer();
}

TEST(CiblePDF, TheDialogGetsAFileNameAndAPageGoesToPng) {
  testsupport::TempDir dir;
  std::string propose, titre;
  testsupport::HookGuard fichier(FileDialogHook, [&](TOpenDialog* d, bool) {
    propose = d->FileName;
    titre = d->Title;
    d->FileName = dir.File("choisi.PDF");
    return true;
  });
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  std::string dossier = dir.Path(), nom = "Emploi: 6e A ?";
  ASSERT_TRUE(TPDFQuillon::ChoisirFichierPDF(dossier, nom, true));
  EXPECT_EQ(propose, "Emploi 6e A ");  // without the colon and the question mark
  EXPECT_EQ(titre, "ImpressionPDFEnregistrerFichiers *pdf ImpressionPDFSous :");
  // The chosen path comes back in two parts, and the extension is taken off although it is in
  // capitals.
  EXPECT_EQ(nom, "choisi");
  EXPECT_EQ(dossier, dir.Path());

  // A recorded page as a PNG image in screen pixels.
  ciblepdf_test::Execution e(dir.Path());
  e.Rapport.Preparer();
  TMemoryStream flux;
  e.Rapport.EnregistrerPagePNG(1, flux);
  // Writing left the position at the end of the stream; reading must start from the beginning.
  flux.SetPosition(0);
  TPngImage png;
  png.LoadFromStream(flux);
  EXPECT_EQ(png.Width(), 793);
  // 297 mm / 25.4 * 96 is 1122.5, cut to 1122.
  EXPECT_EQ(png.Height(), 1122);
  e.Rapport.Terminer();
}

TEST(CiblePDF, NoFolderCanBeMade) {
  testsupport::TempDir dir;
  { std::ofstream(dir.File("fichier")) << "x"; }
  // The user's data folder under a file: the default folder cannot be made either.
  const char* avant = getenv("QUILLON_DATA_DIR");
  // Copied, because setenv may invalidate the text getenv pointed to; afterwards avant only tells
  // whether the variable was set.
  const std::string ancien = avant ? avant : "";
  // A path that goes through a plain file cannot be created, even by root, so the test needs no
  // permissions.
  setenv("QUILLON_DATA_DIR", dir.File("fichier/donnees").c_str(), 1);
  std::string dossier = dir.File("fichier/pdf");
  bool annonce = false;
  try {
    TPDFQuillon::PreparerDossier(dossier);
  } catch (const EExceptionImpressionAnnoncee&) {
    annonce = true;
  }
  if (avant)
    setenv("QUILLON_DATA_DIR", ancien.c_str(), 1);
  else
    unsetenv("QUILLON_DATA_DIR");
  EXPECT_TRUE(annonce);
}
