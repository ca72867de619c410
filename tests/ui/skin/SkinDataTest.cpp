#include "ui/skin/SkinData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "QtTestSupport.h"
#include "support/TestSupport.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/skin/ServicesApplication.h"

namespace {

const TJeuxCouleurs kOlive = JeuCouleurs(JeuCouleursOlive);
const TJeuxCouleurs kAzur = JeuCouleurs(JeuCouleursAzur);
const TJeuxCouleurs kSouris = JeuCouleurs(JeuCouleursSouris);

// The shipped pictures the program recolours: the title-band buttons (PNG
// strips put on fuchsia) and the creation-line markers (bitmaps).
const char* const kPng[] = {"CroixPourFermetureFenetre", "OutilsPourBandeauTitre", "MonsieurFiche",
                            "AfficherCoursSelection", "AfficherCoursTous"};
const char* const kBmp[] = {"CREATIONGAUCHE", "CREATIONDROITE", "CREATIONPLUS"};

class ImagesLivrees : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string dossier = QUILLON_DOSSIER_IMAGES;
    setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
  }
  void TearDown() override { unsetenv("QUILLON_SHARE_DIR"); }

  static TBitmap* Charger(const std::string& nom, bool png) {
    auto* b = new TBitmap;
    if (png) {
      std::unique_ptr<TGraphic> g(ChargerImageRessource(TQSPngObject::StaticClass(), nom));
      PngVersBitmapTransparent(static_cast<TPngImage*>(g.get()), b, clFuchsia);
    } else {
      std::unique_ptr<TGraphic> g(ChargerImageRessource(TBitmap::StaticClass(), nom));
      b->Assign(g.get());
    }
    return b;
  }

  static void Remplir(TQSbsSkinData& skin) {
    for (const char* n : kPng) skin.AjouterImage(Charger(n, true), n);
    for (const char* n : kBmp) skin.AjouterImage(Charger(n, false), n);
  }

  // Every named picture written as PNG files <prefix><name>.png.
  static void Ecrire(TQSbsSkinData& skin, const testsupport::TempDir& dir, const std::string& prefixe) {
    for (Integer i = 0; i < skin.ImagesNommees().Nombre(); ++i) {
      TPngImage png;
      png.Assign(skin.ImagesNommees().Image(i));
      png.SaveToFile(dir.File(prefixe + skin.ImagesNommees().Nom(i) + ".png"));
      qttest::DumpPng(*skin.ImagesNommees().Image(i), prefixe + skin.ImagesNommees().Nom(i));
    }
  }
};

// A bitmap w x 1 holding the given colours.
std::unique_ptr<TBitmap> Rangee(std::initializer_list<TColor> couleurs) {
  auto b = qttest::WhiteBitmap(Integer(couleurs.size()), 1);
  Integer x = 0;
  for (TColor c : couleurs) b->Canvas()->SetPixel(x++, 0, c);
  return b;
}

}  // namespace

// Olive, then Azur, then Olive again: every picture is byte for byte the
// untouched one (the PNG files written compare equal, as cmp would), while
// the Azur pictures did change.
TEST_F(ImagesLivrees, OliveAzurOliveGivesTheUntouchedPicturesBack) {
  TQSbsSkinData skin;
  Remplir(skin);
  testsupport::TempDir dir;
  skin.SetSkinJeuxCouleurs(kOlive);
  Ecrire(skin, dir, "olive_");
  skin.SetSkinJeuxCouleurs(kAzur);
  EXPECT_EQ(skin.SkinJeuxCouleurs().Nom, "Azur");
  Ecrire(skin, dir, "azur_");
  skin.SetSkinJeuxCouleurs(kOlive);
  Ecrire(skin, dir, "retour_");
  for (Integer i = 0; i < skin.ImagesNommees().Nombre(); ++i) {
    const std::string& nom = skin.ImagesNommees().Nom(i);
    auto avant = testsupport::ReadFileBytes(dir.File("olive_" + nom + ".png"));
    EXPECT_EQ(avant, testsupport::ReadFileBytes(dir.File("retour_" + nom + ".png"))) << nom;
    // The title-band buttons are drawn in Olive colours: Azur changes them.
    // The creation markers are green, black and silver (grey): their green moves too.
    EXPECT_NE(avant, testsupport::ReadFileBytes(dir.File("azur_" + nom + ".png"))) << nom;
  }
  // Olive's colour 6 became Azur's colour 6 exactly in the pressed frame.
  TBitmap* croix = skin.Image("CroixPourFermetureFenetre");
  skin.SetSkinJeuxCouleurs(kAzur);
  EXPECT_EQ(croix->Canvas()->Pixel(18 * 2 + 5, 2), kAzur.Couleurs[6]);
  EXPECT_EQ(croix->Canvas()->Pixel(0, 0), clFuchsia);  // transparent stays
}

// The looks' named pictures come from the shipped ones, bitmaps as they
// are and PNG pictures on fuchsia; a name not shipped is left out rather
// than added as an empty picture.
TEST_F(ImagesLivrees, NamedPicturesOfALookAreTheShippedOnes) {
  TQSbsSkinData skin;
  skin.AjouterImagesLivrees({"CREATIONPLUS", "+AjoutItem", "PasUneImageDuProgramme"});
  ASSERT_NE(skin.Image("CREATIONPLUS"), nullptr);
  TBitmap* plus = skin.Image("+AjoutItem");
  ASSERT_NE(plus, nullptr);
  EXPECT_EQ(plus->Width(), 11);
  EXPECT_EQ(plus->Height(), 11);
  EXPECT_EQ(plus->Canvas()->Pixel(0, 0), clFuchsia);        // transparent corner
  EXPECT_EQ(plus->Canvas()->Pixel(5, 5), TColor(clWhite));  // the cross
  EXPECT_EQ(skin.Image("PasUneImageDuProgramme"), nullptr);
  EXPECT_EQ(skin.ImagesNommees().Nombre(), 2);
}

TEST(SkinData, WhiteBlackAndFuchsiaNeverChangeAndGreysOnlyForAGreyScheme) {
  TQSbsSkinData skin;
  auto b = Rangee({clWhite, clBlack, clFuchsia, clGray, kOlive.Couleurs[2], RGB(10, 200, 30)});
  skin.SetSkinJeuxCouleurs(kOlive);
  ASSERT_TRUE(skin.RecolorerImages(b.get(), kOlive, &kAzur, false));
  TCanvas* c = b->Canvas();
  EXPECT_EQ(c->Pixel(0, 0), clWhite);
  EXPECT_EQ(c->Pixel(1, 0), clBlack);
  EXPECT_EQ(c->Pixel(2, 0), clFuchsia);
  EXPECT_EQ(c->Pixel(3, 0), clGray);               // Azur's colour 6 is no grey
  EXPECT_EQ(c->Pixel(4, 0), kAzur.Couleurs[2]);    // a listed colour: exactly its twin
  EXPECT_NE(c->Pixel(5, 0), RGB(10, 200, 30));     // an unlisted one takes Azur's hue
  // Souris's colour 6 is a grey: greys are recoloured too (white, black and fuchsia still not).
  auto g = Rangee({clWhite, clBlack, clFuchsia, RGB(0x50, 0x50, 0x50)});
  ASSERT_TRUE(skin.RecolorerImages(g.get(), kOlive, &kSouris, false));
  EXPECT_EQ(g->Canvas()->Pixel(0, 0), clWhite);
  EXPECT_EQ(g->Canvas()->Pixel(1, 0), clBlack);
  EXPECT_EQ(g->Canvas()->Pixel(2, 0), clFuchsia);
  EXPECT_NE(g->Canvas()->Pixel(3, 0), RGB(0x50, 0x50, 0x50));
}

TEST(SkinData, TheSameSchemeKeepsListedColoursAndGivesOthersItsHue) {
  TQSbsSkinData skin;
  TColor autre = RGB(200, 40, 40);  // red: hue 0
  auto b = Rangee({kAzur.Couleurs[0], kAzur.Couleurs[5], autre});
  ASSERT_TRUE(skin.RecolorerImages(b.get(), kAzur, &kAzur, false));
  EXPECT_EQ(b->Canvas()->Pixel(0, 0), kAzur.Couleurs[0]);
  EXPECT_EQ(b->Canvas()->Pixel(1, 0), kAzur.Couleurs[5]);
  double h1, s1, v1, h2, s2, v2, ha, sa, va;
  TUtilitairesCouleur::CouleurVersTSV(autre, h1, s1, v1);
  TUtilitairesCouleur::CouleurVersTSV(b->Canvas()->Pixel(2, 0), h2, s2, v2);
  TUtilitairesCouleur::CouleurVersTSV(kAzur.Couleurs[0], ha, sa, va);
  EXPECT_NEAR(s2, s1, 1);  // identity curves, up to the byte rounding
  EXPECT_NEAR(v2, v1, 1);
  EXPECT_NEAR(h2, ha, 2);  // the scheme's hue (of its first correspondence, in ascending order)
  // Only listed colours: the red stays.
  auto l = Rangee({kOlive.Couleurs[3], autre});
  ASSERT_TRUE(skin.RecolorerImages(l.get(), kOlive, &kAzur, true));
  EXPECT_EQ(l->Canvas()->Pixel(0, 0), kAzur.Couleurs[3]);
  EXPECT_EQ(l->Canvas()->Pixel(1, 0), autre);
  // One correspondence only.
  auto g = Rangee({clRed, clLime});
  ASSERT_TRUE(skin.RecolorerCouleur(g.get(), clRed, true, clBlue));
  EXPECT_EQ(g->Canvas()->Pixel(0, 0), clBlue);
  EXPECT_EQ(g->Canvas()->Pixel(1, 0), clLime);
}

// Skin pictures whose name says they are masks keep their colours; an empty
// picture in the list is passed over and the pictures after it still take
// the new scheme (none is left in the old colours).
TEST(SkinData, MasksAreSkippedAndAnEmptyPictureDoesNotStopTheRecolouring) {
  struct Cas {
    const char* nom;
    bool masque;
  } cas[] = {{"fond", false}, {"FondMASK", true}, {"ci_bouton", true}, {"Ci_Fleche", true}, {"vide", false},
             {"apres", false}};
  TQSbsSkinData skin;
  for (const Cas& c : cas) {
    EXPECT_EQ(TQSbsSkinData::EstMasque(c.nom), c.masque) << c.nom;
    auto* b = new TBitmap;
    b->SetPixelFormat(pf32bit);
    if (std::string(c.nom) != "vide") {
      b->SetSize(2, 1);
      b->Canvas()->SetPixel(0, 0, kOlive.Couleurs[4]);
      b->Canvas()->SetPixel(1, 0, kOlive.Couleurs[1]);
    }
    skin.AddPicture(b, c.nom);
  }
  skin.SetSkinJeuxCouleurs(kOlive);
  skin.SetSkinJeuxCouleurs(kAzur);
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    TBitmap* b = skin.Pictures(Integer(i));
    if (b->Empty()) continue;
    EXPECT_EQ(b->Canvas()->Pixel(0, 0), cas[i].masque ? kOlive.Couleurs[4] : kAzur.Couleurs[4]) << cas[i].nom;
  }
  auto vide = std::make_unique<TBitmap>();
  TBitmapChangeColor changement;
  EXPECT_FALSE(changement.ChangerCouleurs(vide.get()));
}

TEST(SkinData, FontsAndNamedPictures) {
  TQSbsSkinData skin;
  EXPECT_TRUE(skin.SkinJeuxCouleurs().EstVide());
  TFont* titre = skin.Police(3);
  EXPECT_EQ(titre->Name(), "Arial");
  EXPECT_EQ(titre->Size(), 8);
  EXPECT_TRUE(titre->Style().Contains(fsBold));
  EXPECT_EQ(titre->Color(), clWhite);
  EXPECT_EQ(skin.Police(5)->Color(), clBlack);
  EXPECT_FALSE(skin.Police(0)->Style().Contains(fsBold));
  EXPECT_NE(skin.Police(9), nullptr);  // made on demand
  auto* b = new TBitmap;
  b->SetSize(2, 2);
  skin.AjouterImage(b, "Fleche");
  EXPECT_EQ(skin.Image("Fleche"), b);
  EXPECT_TRUE(b->Transparent());
  EXPECT_EQ(b->TransparentColor(), clFuchsia);
  EXPECT_EQ(skin.Image("fleche"), nullptr);  // exact names
  // Reached by skin number through the application's skin data.
  const TDonneesSkinHook avant = DonneesSkinHook;
  DonneesSkinHook = [&skin](Integer n) { return n == 1 ? &skin : nullptr; };
  EXPECT_EQ(ImageSkin("Fleche", 1), b);
  EXPECT_EQ(ImageSkin("Fleche", 129), b);  // the number modulo 128
  EXPECT_EQ(ImageSkin("Fleche", 2), nullptr);
  EXPECT_EQ(ImageSkin("Autre", 1), nullptr);
  DonneesSkinHook = avant;
}

TEST(SkinData, HoldersHearOfEachSchemeChange) {
  TQSbsSkinData skin;
  int appels = 0;
  int cle = 0;
  skin.InscrireDetenteur(&cle, [&] { ++appels; });
  skin.SetSkinJeuxCouleurs(kOlive);
  skin.SetSkinJeuxCouleurs(kAzur);
  EXPECT_EQ(appels, 2);
  skin.RetirerDetenteur(&cle);
  skin.SetSkinJeuxCouleurs(kOlive);
  EXPECT_EQ(appels, 2);
}
