#include "ui/controls/ImagesRessources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "QtTestSupport.h"
#include "platform/Streams.h"
#include "support/TestSupport.h"

namespace {

// Points the shipped-data folder at a temporary one for the life of a test,
// with an images/ folder in it.
class DossierImages {
 public:
  DossierImages() {
    std::filesystem::create_directories(dir_.File("images"));
    const char* avant = std::getenv("QUILLON_SHARE_DIR");
    if (avant) avant_ = avant, avait_ = true;
    setenv("QUILLON_SHARE_DIR", dir_.Path().c_str(), 1);
  }
  ~DossierImages() {
    if (avait_)
      setenv("QUILLON_SHARE_DIR", avant_.c_str(), 1);
    else
      unsetenv("QUILLON_SHARE_DIR");
  }
  std::string Fichier(const std::string& nom) const { return dir_.File("images/" + nom); }
  // Writes a w x h picture of one colour in the graphic's format.
  template <typename G>
  void Ecrire(const std::string& nom, Integer w, Integer h, TColor couleur = clRed) const {
    TBitmap b;
    b.SetSize(w, h);
    b.Canvas()->Brush()->SetColor(couleur);
    b.Canvas()->FillRect({0, 0, w, h});
    G g;
    g.Assign(&b);
    g.SaveToFile(Fichier(nom));
  }

 private:
  testsupport::TempDir dir_;
  std::string avant_;
  bool avait_ = false;
};

std::unique_ptr<TGraphic> Charger(TGraphicClass c, const std::string& nom) {
  return std::unique_ptr<TGraphic>(ChargerImageRessource(c, nom));
}

}  // namespace

TEST(ImagesRessources, PicturesLoadByExactClassOrGivePlaceholders) {
  DossierImages d;
  d.Ecrire<TQSPngObject>("Rond.png", 3, 4);
  d.Ecrire<TBitmap>("Carre.bmp", 5, 6);
  d.Ecrire<TJPEGImage>("Photo.jpg", 7, 8);
  d.Ecrire<TIcon>("Icone.ico", 16, 16);
  testsupport::WriteFileBytes(d.Fichier("Abime.png"), {0x89, 'P', 'N', 'G', 1, 2, 3});
  d.Ecrire<TQSPngObject>("Hors.png", 9, 9);
  struct Case {
    const char* nom;
    TGraphicClass classe;
    const char* image;
    Integer w, h;
  } cases[] = {
      {"PNG présent", TQSPngObject::StaticClass(), "Rond", 3, 4},
      {"bitmap présent", TBitmap::StaticClass(), "Carre", 5, 6},
      {"JPEG présent", TJPEGImage::StaticClass(), "Photo", 7, 8},
      {"icône présente", TIcon::StaticClass(), "Icone", 16, 16},
      {"PNG absent", TQSPngObject::StaticClass(), "Absent", 2, 2},
      {"bitmap absent", TBitmap::StaticClass(), "Absent", 2, 2},
      {"JPEG absent", TJPEGImage::StaticClass(), "Absent", 2, 2},
      {"PNG abîmé", TQSPngObject::StaticClass(), "Abime", 2, 2},
      {"le bon nom d'une autre sorte", TBitmap::StaticClass(), "Rond", 2, 2},
      {"un chemin n'est pas un nom", TQSPngObject::StaticClass(), "../images/Hors", 2, 2},
      // A subclass or a parent of the four matches none: empty, not read.
      {"classe d'image quelconque", TPngImage::StaticClass(), "Rond", 0, 0},
  };
  for (const Case& c : cases) {
    auto g = Charger(c.classe, c.image);
    ASSERT_TRUE(g) << c.nom;
    EXPECT_EQ(g->ClassType(), c.classe) << c.nom;
    EXPECT_EQ(g->Width(), c.w) << c.nom;
    EXPECT_EQ(g->Height(), c.h) << c.nom;
  }
  // The PNG placeholder is blank (white), the present picture red.
  auto blanc = Charger(TQSPngObject::StaticClass(), "Absent");
  TBitmap b;
  b.Assign(blanc.get());
  EXPECT_EQ(b.Canvas()->Pixel(1, 1), clWhite);
  EXPECT_THROW(ChargerImageRessource(TGraphic::StaticClass(), "Rond"), EInvalidGraphic);
}

TEST(ImagesRessources, ResourceModulePicturesComeFirst) {
  DossierImages d;
  d.Ecrire<TQSPngObject>("Logo.png", 3, 3);
  // A language module holding its own "Logo", 4 x 5.
  TQSPngObject png;
  TBitmap b;
  b.SetSize(4, 5);
  png.Assign(&b);
  TMemoryStream s;
  png.SaveToStream(s);
  std::string octets(std::size_t(s.GetSize()), '\0');
  s.SetPosition(0);
  s.ReadBuffer(octets.data(), Integer(octets.size()));
  testsupport::TempDir dir;
  std::string fichier = dir.File("langue.qlm");
  std::string module = EcrireModuleLangue({{kTypeRessourceImage, "Logo", octets}});
  testsupport::WriteFileBytes(fichier, std::vector<Byte>(module.begin(), module.end()));
  HMODULE m = ChargerModuleDonnees(fichier);
  ASSERT_NE(m, 0u);
  SetModuleDeRessources(HInstance, m);
  EXPECT_EQ(ModuleRessourcesImages(), m);
  EXPECT_EQ(Charger(TQSPngObject::StaticClass(), "logo")->Width(), 4);  // names without regard to case
  // What the module lacks still comes from the shipped files.
  d.Ecrire<TBitmap>("Seul.bmp", 6, 6);
  EXPECT_EQ(Charger(TBitmap::StaticClass(), "Seul")->Width(), 6);
  SetModuleDeRessources(HInstance, 0);
  LibererModule(m);
  EXPECT_EQ(ModuleRessourcesImages(), HInstance);
  EXPECT_EQ(Charger(TQSPngObject::StaticClass(), "Logo")->Width(), 3);
  // The shipped files too, whatever the case the program asks them in.
  d.Ecrire<TQSPngObject>("Rond.png", 3, 3);
  d.Ecrire<TBitmap>("Carre.bmp", 5, 5);
  EXPECT_EQ(Charger(TQSPngObject::StaticClass(), "ROND")->Width(), 3);
  EXPECT_EQ(Charger(TBitmap::StaticClass(), "carre")->Width(), 5);
  EXPECT_THROW(OctetsRessourceImage(HInstance, "PNG", "Rien", ".png"), EResNotFound);
  try {
    OctetsRessourceImage(HInstance, "PNG", "Rien", ".png");
  } catch (const EResNotFound& e) {
    EXPECT_EQ(e.Message, "Ressource Rien non trouvée");
  }
}

TEST(ImagesRessources, ColourBlindVariantsByClassAndName) {
  DossierImages d;
  d.Ecrire<TQSPngObject>("VerrouRouge.png", 4, 4);
  d.Ecrire<TQSPngObject>("DaltonienVerrouRouge.png", 5, 5);
  d.Ecrire<TBitmap>("VerrouRouge.bmp", 4, 4);
  d.Ecrire<TBitmap>("DaltonienVerrouRouge.bmp", 6, 6);
  EXPECT_FALSE(ImageAVarianteDaltonien(TQSPngObject::StaticClass(), "VerrouRouge"));
  DeclarerVarianteDaltonien(TQSPngObject::StaticClass(), "VerrouRouge");
  EXPECT_TRUE(ImageAVarianteDaltonien(TQSPngObject::StaticClass(), "VerrouRouge"));
  EXPECT_FALSE(ImageAVarianteDaltonien(TBitmap::StaticClass(), "VerrouRouge"));
  // Off: every name as it is.
  ASSERT_FALSE(ModeDaltonien());
  EXPECT_EQ(Charger(TQSPngObject::StaticClass(), "VerrouRouge")->Width(), 4);
  SetModeDaltonien(true);
  EXPECT_EQ(Charger(TQSPngObject::StaticClass(), "VerrouRouge")->Width(), 5);
  EXPECT_EQ(Charger(TBitmap::StaticClass(), "VerrouRouge")->Width(), 4);  // not registered as a bitmap
  SetModeDaltonien(false);
}

TEST(ImagesRessources, TextOnPictures) {
  // On a PNG: drawn over fuchsia, which becomes transparent.
  TQSPngObject png;
  TBitmap fond;
  fond.SetSize(24, 16);
  png.Assign(&fond);
  for (Integer y = 0; y < 16; ++y) {
    Byte* p = png.ScanLine(y);
    for (Integer x = 0; x < 24; ++x) p[4 * x + 3] = 0;  // fully transparent
  }
  EcrireTexteSurImage(&png, "AB", "Arial", {fsBold}, clBlack, 9);
  EXPECT_TRUE(png.Transparent());
  EXPECT_EQ(png.ScanLine(0)[3], 0);  // a corner: fuchsia, transparent
  int opaques = 0;
  for (Integer y = 0; y < 16; ++y)
    for (Integer x = 0; x < 24; ++x) opaques += png.ScanLine(y)[4 * x + 3] != 0;
  EXPECT_GT(opaques, 0);  // the letters
  // On a bitmap: in place, its transparency untouched.
  auto b = qttest::WhiteBitmap(24, 16);
  EcrireTexteSurImage(b.get(), "AB", "Arial", {}, clBlack, 9);
  EXPECT_FALSE(b->Transparent());
  EXPECT_GT(qttest::Count(*b, [](Integer, Integer, TColor c) { return c != clWhite; }), 0);
  EXPECT_EQ(b->Canvas()->Pixel(0, 0), clWhite);
}

TEST(ImagesRessources, LetterTreatmentWritesOnTheBasePicture) {
  DossierImages d;
  d.Ecrire<TBitmap>("CarreBlanc16.bmp", 16, 16, clWhite);
  TTraitementImageEcriture t(TBitmap::StaticClass(), "CarreBlanc16", "C", "Arial", 8, clBlack, {fsBold});
  std::unique_ptr<TGraphic> g(t.CreerImage());
  ASSERT_EQ(g->ClassType(), TBitmap::StaticClass());
  auto* b = static_cast<TBitmap*>(g.get());
  EXPECT_EQ(b->Width(), 16);
  EXPECT_GT(qttest::Count(*b, [](Integer, Integer, TColor c) { return c != clWhite; }), 0);
}

TEST(ImagesRessources, CentredPictureAndTransparentBitmap) {
  auto rouge = qttest::WhiteBitmap(4, 4);
  rouge->Canvas()->Brush()->SetColor(clRed);
  rouge->Canvas()->FillRect({0, 0, 4, 4});
  auto cible = qttest::WhiteBitmap(20, 20);
  DessinerImageCentree(rouge.get(), cible->Canvas(), {0, 0, 10, 10});
  EXPECT_EQ(cible->Canvas()->Pixel(3, 3), clRed);
  EXPECT_EQ(cible->Canvas()->Pixel(2, 2), clWhite);
  EXPECT_EQ(cible->Canvas()->Pixel(6, 6), clRed);
  EXPECT_EQ(cible->Canvas()->Pixel(7, 7), clWhite);
  // Wider than the rectangle: at its left edge.
  auto large = qttest::WhiteBitmap(20, 20);
  DessinerImageCentree(rouge.get(), large->Canvas(), {5, 0, 7, 10});
  EXPECT_EQ(large->Canvas()->Pixel(5, 3), clRed);

  TPngImage png;
  png.Assign(rouge.get());
  png.ScanLine(0)[3] = 0;  // the top-left pixel transparent
  TBitmap b;
  b.Canvas()->Brush()->SetColor(clLime);
  PngVersBitmapTransparent(&png, &b, clFuchsia);
  EXPECT_EQ(b.Width(), 4);
  EXPECT_TRUE(b.Transparent());
  EXPECT_EQ(b.TransparentColor(), clFuchsia);
  EXPECT_EQ(b.Canvas()->Pixel(0, 0), clFuchsia);
  EXPECT_EQ(b.Canvas()->Pixel(1, 1), clRed);
  EXPECT_EQ(b.Canvas()->Brush()->Color(), clLime);  // the brush is given back
}

TEST(ImagesRessources, ShippedCreationPictures) {
  std::string dossier = QUILLON_DOSSIER_IMAGES;
  setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
  for (const char* nom : {"CREATIONGAUCHE", "CREATIONDROITE", "CREATIONPLUS"}) {
    auto g = Charger(TBitmap::StaticClass(), nom);
    EXPECT_GT(g->Width(), 2) << nom;
    // Silver around the marker: the lists' transparent colour.
    EXPECT_GT(qttest::CountColor(*static_cast<TBitmap*>(g.get()), clSilver), 0) << nom;
  }
  unsetenv("QUILLON_SHARE_DIR");
}

// The course states' pictures of the course list, the course card and the
// course list print are shipped: every state has its drawing.
TEST(ImagesRessources, ShippedCourseStatePictures) {
  std::string dossier = QUILLON_DOSSIER_IMAGES;
  setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
  struct Cas {
    const char* nom;
    Integer l, h;
  };
  for (const Cas& c : {Cas{"EtatPlace", 11, 11}, Cas{"EtatNonPlace", 11, 11}, Cas{"EtatNonPlacable", 11, 11},
                       Cas{"EtatEchec", 11, 11}, Cas{"EtatEnEchec", 11, 11}, Cas{"VerrouRouge", 9, 11},
                       Cas{"VerrouVert", 9, 11}, Cas{"CoursFixe", 11, 11}, Cas{"CoursVariable", 11, 11}}) {
    auto g = Charger(TQSPngObject::StaticClass(), c.nom);
    ASSERT_TRUE(g) << c.nom;
    EXPECT_EQ(g->Width(), c.l) << c.nom;
    EXPECT_EQ(g->Height(), c.h) << c.nom;
  }
  unsetenv("QUILLON_SHARE_DIR");
}

// The application's named pictures: loaded once and kept (PNG unless a
// class is given), a copy on request, loaded again once the cache is
// emptied.
TEST(ImagesRessources, NamedPicturesCachedOnce) {
  DossierImages d;
  d.Ecrire<TQSPngObject>("Rond.png", 3, 4);
  d.Ecrire<TBitmap>("Rond.bmp", 5, 6);
  ViderImagesNommees();
  TGraphic* png = ImageNommee("Rond");
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->ClassType(), TQSPngObject::StaticClass());
  EXPECT_EQ(png->Width(), 3);
  EXPECT_EQ(ImageNommee("Rond", TQSPngObject::StaticClass()), png);
  TGraphic* bmp = ImageNommee("Rond", TBitmap::StaticClass());
  EXPECT_NE(bmp, png);
  EXPECT_EQ(bmp->Width(), 5);
  std::unique_ptr<TGraphic> copie(ImageNommee("Rond", nullptr, true));
  EXPECT_NE(copie.get(), png);
  EXPECT_EQ(copie->Width(), 3);
  // A picture replaced on disk shows once the cache is emptied.
  d.Ecrire<TQSPngObject>("Rond.png", 7, 7);
  EXPECT_EQ(ImageNommee("Rond")->Width(), 3);
  ViderImagesNommees();
  EXPECT_EQ(ImageNommee("Rond")->Width(), 7);
  ViderImagesNommees();
}
