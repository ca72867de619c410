// The about box and the home logo: the addresses the box opens (only https
// and well-formed mail addresses reach the opener), its empty postal line
// hidden with the company line moved up, the links placed after their
// captions, the logo's scaling rule, and both rendered offscreen.
#include "display/main/FicheAPropos.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/WinApi.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSSkinCadreEditeur.h"

namespace fiche_apropos_test {

// Paints the window, saves it as a PNG and has pngcheck read it back.
void RenduVerifie(TWinControl* fenetre, const std::string& nom) {
  auto image = qttest::WhiteBitmap(fenetre->Width(), fenetre->Height());
  // In a helper an ASSERT leaves only the helper, so after a failed painting the calling test goes
  // on without the file checks.
  ASSERT_TRUE(HandleFromWnd(fenetre->Handle())->PaintTo(*image));
  qttest::DumpPng(*image, nom);
  // The picture is written a second time through TPngImage, so that pngcheck reads a file made by
  // that class at a path known here.
  TPngImage png;
  png.Assign(image.get());
  const std::string fichier = testsupport::ProcessTempDir() + nom + ".png";
  png.SaveToFile(fichier);
#ifdef QUILLON_PNGCHECK
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0) << fichier;
#endif
}

// Puts recorders in place of the link opener and the message box, so a test opens nothing and sees
// exactly what would have been opened or shown. The vectors live as long as the test; one that
// goes through several cases has to clear them in between.
class AdressesAPropos : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(OuvrirLienHook, [this](const std::string& url) { ouvertes_.push_back(url); });
    hooks_.Replace(MontrerMessageHook, [this](const std::string&, const std::string& texte) { messages_.push_back(texte); });
    // Each key comes back between angle brackets, so the expected texts name the key that was
    // asked for and depend on no language.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return "<" + cle + ">"; });
  }
  testsupport::HookGuard hooks_;
  std::vector<std::string> ouvertes_, messages_;
};

// The mail flag chooses the rule, not the text: the same https address passes without it and is
// refused with it. An accepted address loses its outer spaces and otherwise goes out as typed,
// capitals included, with "mailto:" put before a mail address.
TEST_F(AdressesAPropos, OnlyHttpsAndWellFormedMailAddressesReachTheOpener) {
  struct Cas {
    const char* texte;
    bool mail;
    const char* ouverte;  // what the opener receives, or nullptr when refused
  } const cas[] = {
      {"https://quillon.invalid/aide?page=1#haut", false, "https://quillon.invalid/aide?page=1#haut"},
      {"  https://quillon.invalid/  ", false, "https://quillon.invalid/"},
      {"HTTPS://Quillon.Invalid:8443/", false, "HTTPS://Quillon.Invalid:8443/"},
      {"file:///bin/sh", false, nullptr},
      {"/bin/sh", false, nullptr},
      {"javascript:alert(1)", false, nullptr},
      {"http://quillon.invalid/", false, nullptr},
      {"https://", false, nullptr},
      {"https://moi@ailleurs.invalid/", false, nullptr},
      {"https://quillon.invalid/un chemin", false, nullptr},
      {"https://quillon.invalid:port/", false, nullptr},
      {"https://-quillon.invalid/", false, nullptr},
      {"contact@quillon.invalid", true, "mailto:contact@quillon.invalid"},
      {"j.dupont+edt@lycee-du-parc.fr", true, "mailto:j.dupont+edt@lycee-du-parc.fr"},
      {"contact@localhost", true, nullptr},
      {"contact@quillon.invalid?subject=x", true, nullptr},
      {"a@b.fr,autre@c.fr", true, nullptr},
      {"a@@b.fr", true, nullptr},
      {"@b.fr", true, nullptr},
      {".a@b.fr", true, nullptr},
      {"a..b@c.fr", true, nullptr},
      {"a b@c.fr", true, nullptr},
      {"", true, nullptr},
      {"https://quillon.invalid/", true, nullptr},
  };
  for (const Cas& c : cas) {
    // Both lists are emptied for each case, as the comparisons below are on their whole content.
    ouvertes_.clear();
    messages_.clear();
    EXPECT_EQ(OuvrirAdresseAPropos(c.texte, c.mail), c.ouverte != nullptr) << c.texte;
    if (c.ouverte) {
      EXPECT_EQ(ouvertes_, std::vector<std::string>{c.ouverte}) << c.texte;
      EXPECT_TRUE(messages_.empty()) << c.texte;
    } else {
      EXPECT_TRUE(ouvertes_.empty()) << c.texte;
      // A refusal gives one message and opens nothing, the same message for both kinds of address.
      EXPECT_EQ(messages_, std::vector<std::string>{"<EcrPropoAdresseRefusee>"}) << c.texte;
    }
  }
}

TEST_F(AdressesAPropos, TheBoxHidesAnEmptyPostalLineAndPlacesItsLinks) {
  for (const bool vide : {false, true}) {
    // Set before the box is built, because its captions are already filled when the constructor
    // returns. In the second round the postal line's key alone gives an empty text; the others
    // keep their brackets.
    hooks_.Replace(TexteDeCleHook, [vide](const std::string& cle, Integer) {
      return vide && cle == "EcrPropoBPost" ? std::string() : "<" + cle + ">";
    });
    std::unique_ptr<TAboutBox> f(new TAboutBox(nullptr));
    EXPECT_EQ(f->Caption(), "<SupConstA_propos2>");
    EXPECT_EQ(f->ClientWidth(), 345);
    EXPECT_EQ(f->ClientHeight(), 410);
    EXPECT_EQ(f->Version->Caption(), "<SupConstVersion1> <SupConstMonoposte>");
    EXPECT_EQ(f->OkButton->Caption(), "<SupConstFermer1>");
    EXPECT_EQ(f->BoitePostale->Visible(), !vide);
    // Without the postal line the company line takes its place; otherwise it stands 18 pixels
    // lower.
    EXPECT_EQ(f->Societe->Top(), vide ? f->BoitePostale->Top() : f->BoitePostale->Top() + 18) << vide;
    // A caption measured as 0 wide would still satisfy the two placements below, so the width is
    // checked first.
    EXPECT_GT(f->Label1->Width(), 0);
    // The link starts 5 pixels after the measured end of its caption, so it follows the length of
    // the translated text.
    EXPECT_EQ(f->LabelWeb->Left(), f->Label1->Left() + f->Label1->Width() + 5);
    EXPECT_EQ(f->LabelEMail->Left(), f->Label2->Left() + f->Label2->Width() + 5);
    // The translation's own addresses are checked before anything opens.
    f->LabelWebClick(f->LabelWeb);
    // The click above met a caption in angle brackets and was refused; that is the one message
    // counted below. The two captions set from here on are accepted.
    f->LabelWeb->SetCaption("https://quillon.invalid/");
    f->LabelWebClick(f->LabelWeb);
    f->LabelEMail->SetCaption("contact@quillon.invalid");
    f->LabelEMailClick(f->LabelEMail);
    EXPECT_EQ(ouvertes_, (std::vector<std::string>{"https://quillon.invalid/", "mailto:contact@quillon.invalid"}));
    EXPECT_EQ(messages_.size(), 1u);
    // The box is built twice in the same test, so the second round must not find the first one's
    // addresses.
    ouvertes_.clear();
    messages_.clear();
    f->Show();
    RenduVerifie(f.get(), vide ? "apropos_sans_boite_postale" : "apropos");
  }
}

// Both sides must reach the panel's, equality included: 640x480 in 640x480 keeps its size, while
// 800x400 is wide enough but 80 too low and takes the panel's size. A panel of 0x0 leaves the
// image at its own size.
TEST(LogoAccueil, ShownAtItsOwnSizeOnlyWhenAtLeastAsLargeAsThePanelBothWays) {
  struct Cas {
    // li and hi are the image's width and height, lp and hp the panel's.
    Integer li, hi, lp, hp;
    bool tailleImage;
  } const cas[] = {
      {800, 600, 640, 480, true}, {640, 480, 640, 480, true},  {800, 400, 640, 480, false},
      {600, 700, 640, 480, false}, {100, 100, 640, 480, false}, {2, 2, 0, 0, true},
  };
  for (const Cas& c : cas) {
    const TDispositionLogo d = DispositionLogo(c.li, c.hi, c.lp, c.hp);
    EXPECT_EQ(d.TailleImage, c.tailleImage) << c.li << "x" << c.hi << " in " << c.lp << "x" << c.hp;
    EXPECT_EQ(d.Largeur, c.tailleImage ? c.li : c.lp);
    EXPECT_EQ(d.Hauteur, c.tailleImage ? c.hi : c.hp);
  }
}

TEST(LogoAccueil, ThePanelMovesOntoTheWindowAndFollowsTheRuleAsItResizes) {
  std::unique_ptr<TForm> fenetre(NewForm<TForm>());
  // Without a border the panel can fill the window's whole size, which the widths and rectangles
  // below rely on.
  fenetre->SetBorderStyle(bsNone);
  fenetre->SetBounds(0, 0, 200, 100);
  // Declared after the window and so destroyed before it, while the window that holds its panel
  // still exists.
  std::unique_ptr<TFicheLogo> logo(new TFicheLogo(nullptr, fenetre.get()));
  EXPECT_EQ(logo->PanelLogo->Parent(), fenetre.get());
  auto image = qttest::WhiteBitmap(300, 200);
  image->Canvas()->Brush()->SetColor(clNavy);
  // A quarter of the image is navy, so the two captures differ: at its own size the navy part is
  // 150x100, stretched to 400x150 it becomes 200x75.
  image->Canvas()->FillRect(TRect(0, 0, 150, 100));
  logo->Logo->Picture()->SetGraphic(image.get());
  fenetre->Show();
  // Called directly so that the rule is worked out again with the picture set above: 300x200
  // covers the panel of 200x100 both ways.
  logo->PanelLogoResize(logo->PanelLogo);
  EXPECT_FALSE(logo->Logo->Stretch());
  EXPECT_EQ(logo->Logo->BoundsRect(), TRect(0, 0, 300, 200));
  RenduVerifie(fenetre.get(), "logo_taille_image");

  // The height still fits but 300 is less than 400, so the image is stretched to the panel. No
  // direct call this time: resizing the window must be enough.
  fenetre->SetBounds(0, 0, 400, 150);
  EXPECT_EQ(logo->PanelLogo->Width(), 400);
  EXPECT_TRUE(logo->Logo->Stretch());
  EXPECT_EQ(logo->Logo->BoundsRect(), TRect(0, 0, 400, 150));
  RenduVerifie(fenetre.get(), "logo_etire");
}

// The program's own pictures, as built and shipped: the about box's PNG
// and the home logo's JPEG load at their drawn sizes, not as placeholders.
TEST(LogoAccueil, TheShippedPicturesLoadAtTheirSizes) {
  // The path has to end in "/images"; the next line cuts that many characters off to get the
  // folder above, without looking at what it cuts.
  const std::string dossier = QUILLON_DOSSIER_IMAGES;
  // Set before the first picture is loaded; the last argument replaces a value already in the
  // environment.
  setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
  struct Cas {
    TGraphicClass classe;
    const char* nom;
    Integer largeur, hauteur;
  } const cas[] = {{TQSPngObject::StaticClass(), "APropos_ZVMonoposte", 329, 119},
                   {TJPEGImage::StaticClass(), "AccueilZVMonoposte", 640, 480}};
  for (const Cas& c : cas) {
    std::unique_ptr<TGraphic> image(ChargerImageRessource(c.classe, c.nom));
    // An ASSERT, since the next lines read through the pointer.
    ASSERT_NE(image, nullptr) << c.nom;
    EXPECT_EQ(image->Width(), c.largeur) << c.nom;
    EXPECT_EQ(image->Height(), c.hauteur) << c.nom;
  }
  std::unique_ptr<TForm> fenetre(NewForm<TForm>());
  fenetre->SetBounds(0, 0, 200, 100);
  std::unique_ptr<TFicheLogo> logo(new TFicheLogo(nullptr, fenetre.get()));
  // The logo form loads its picture by itself when built; 640 is the width of the JPEG in the
  // table above.
  EXPECT_EQ(logo->Logo->Picture()->Width(), 640);
  // The environment belongs to the whole process, so the variable is removed for the tests that
  // follow.
  unsetenv("QUILLON_SHARE_DIR");
}

}  // namespace fiche_apropos_test
