// The family choice over the curricula base (tests/viewmodel/BaseCursusEssai.h)
// with four curricula families: the matrix it shows, a click, the
// scrolling by whole families, the placement beside a cell, the dialog
// without family, the validation, and renders checked by pngcheck.
#include "screens/curricula/curricula/FicheChoixFamille.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/resources/SupFamilles.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "screens/curricula/InstallationCursus.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/BaseCursusEssai.h"
#include "viewmodel/lists/EtatListes.h"
#include "support/TestSupport.h"
#include "support/DescriptionControles.h"

namespace fichechoixfamilletest {

class FicheChoixFamilleTest : public cursusessai::BaseCursus {
 protected:
  void SetUp() override {
    cursusessai::BaseCursus::SetUp();
    position_ = PositionChoixFamille;
    familles_ = FamilleAfficheeParGenre;
    const char* const noms[] = {"Alpha", "Beta", "Gamma", "Delta"};
    for (Integer f = 0; f < 4; ++f) {
      ASSERT_TRUE(CreerFamille(GF_Cursus, noms[f]));
      ASSERT_TRUE(AllerFamille(noms[f], GF_Cursus));
      const Cardinal famille = XiNumeroCourant(Familles());
      for (Integer r = 1; r <= f + 1; ++r)
        ASSERT_TRUE(CreerSousFamille(std::string(noms[f]) + " " + std::to_string(r), famille));
    }
  }
  void TearDown() override {
    PositionChoixFamille = position_;
    FamilleAfficheeParGenre = familles_;
    Application->ProcessMessages();
    cursusessai::BaseCursus::TearDown();
  }
  // Families in name order: Alpha, Beta, Delta (4 headings), Gamma (3).
  static Cardinal Famille(const std::string& nom) {
    EXPECT_TRUE(AllerFamille(nom, GF_Cursus));
    return XiNumeroCourant(Familles());
  }
  static void Donner(const std::string& famille, Integer rang, Cardinal element) {
    ASSERT_TRUE(AllerSousFamilleDeRang(rang, Famille(famille)));
    ASSERT_TRUE(CreerRelationFamille(XiNumeroCourant(SousFamilles()), element));
  }
  static void Montrer(TFicheChoixFamille* f, std::vector<Cardinal> elements) {
    f->Genre = GF_Cursus;
    f->TypeListe = TypeListeCursus;
    f->Elements = std::move(elements);
    f->Show();
    Application->ProcessMessages();
  }
  TFicheChoixFamille* Ouvrir(std::vector<Cardinal> elements) {
    auto* f = NewForm<TFicheChoixFamille>(Application);
    Montrer(f, std::move(elements));
    return f;
  }
  static void Rendre(TFicheChoixFamille* f, const std::string& nom) {
    TBitmap image;
    ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
    image.Flush();
    qttest::DumpPng(image, nom);
#ifdef QUILLON_PNGCHECK
    TPngImage png;
    png.Assign(&image);
    const std::string fichier = testsupport::ProcessTempDir() + nom + ".png";
    png.SaveToFile(fichier);
    EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
  }

  TPoint position_{};
  std::array<Cardinal, NombreGenresOnglet> familles_{};
};

// The dialog's controls as built, then once shown for a curriculum
// (data/controles_choix_famille.txt).
TEST_F(FicheChoixFamilleTest, ControlesEpingles) {
  auto* f = NewForm<TFicheChoixFamille>(Application);
  testsupport::EpinglerFormulaire(__FILE__, "controles_choix_famille.txt", *f, [this, f] { Montrer(f, {base_.C1}); });
  f->Free();
}

TEST_F(FicheChoixFamilleTest, FourFamiliesScrollByWholeFamilies) {
  Donner("Beta", 2, base_.C1);
  Donner("Beta", 1, base_.C2);
  Donner("Alpha", 1, base_.C1);
  Donner("Alpha", 1, base_.C2);
  TFicheChoixFamille* f = Ouvrir({base_.C1, base_.C2});
  EXPECT_EQ(f->Caption(), "EcrChFamFamilleCursus ");
  const TMatriceRubriques& m = f->Matrice();
  ASSERT_EQ(m.NombreFamilles(), 4);
  EXPECT_EQ(m.MaxRubriques, 4);
  EXPECT_EQ(m.Cellule(0, 1), RubriqueCochee);
  EXPECT_EQ(m.Cellule(1, 1), RubriqueCocheePartiellement);
  EXPECT_EQ(m.Cellule(1, 2), RubriqueCocheePartiellement);
  TQSSkinListe* l = f->ListeFamille;
  EXPECT_EQ(l->NombreColonnes(), 8);
  // Three families wide: 3 x (150 + 20 + 2) + 17; four heading rows and the title.
  EXPECT_EQ(l->Width(), 3 * 172 + 17);
  EXPECT_EQ(l->Height(), 20 * 5 + 18);
  EXPECT_TRUE(f->BtnValider->Enabled());
  Rendre(f, "ChoixFamilleQuatreFamilles");
  // One column to the right moves to the next family.
  l->Liste()->SetPremiereColonneVisible(1);
  Application->ProcessMessages();
  EXPECT_EQ(l->PremiereColonneVisible(), 2);
  Rendre(f, "ChoixFamilleDefilee");
  f->Free();
  // The lists show the fifth family's values: opened scrolled to it.
  FamilleAfficheeParGenre[GF_Cursus] = 4;
  f = Ouvrir({base_.C1});
  EXPECT_EQ(f->ListeFamille->PremiereColonneVisible(), 2);
  EXPECT_EQ(f->Caption(), "EcrChFamFamilleCursus Bac Pro");
  f->Free();
}

TEST_F(FicheChoixFamilleTest, AClickTicksOneHeadingAndTheValidationWritesIt) {
  TFicheChoixFamille* f = Ouvrir({base_.C1, base_.C2});
  TQSSkinListe* l = f->ListeFamille;
  // The tick cell of Delta's third heading (grid column 4, row 3).
  const TRect r = l->RectangleCellule(4, 3);
  f->ListeFamilleMouseDown((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  EXPECT_EQ(f->Matrice().Cellule(2, 3), RubriqueCochee);
  // Beyond Alpha's single heading: nothing.
  const TRect s = l->RectangleCellule(0, 3);
  f->ListeFamilleMouseDown((s.Left + s.Right) / 2, (s.Top + s.Bottom) / 2);
  EXPECT_EQ(f->Matrice().Cellule(0, 3), RubriqueNonCochee);
  f->BtnValiderClick(nullptr);
  EXPECT_EQ(f->ModalResult(), mrOk);
  f->Free();
  for (Cardinal c : {base_.C1, base_.C2}) {
    const Cardinal r3 = SousFamilleDElement(Famille("Delta"), c);
    EXPECT_EQ(RangSousFamille(r3), 3) << c;
  }
}

TEST_F(FicheChoixFamilleTest, AKindWithoutFamilies) {
  auto* f = NewForm<TFicheChoixFamille>(Application);
  f->Genre = GF_Module;
  f->Elements = {base_.M1};
  f->Show();
  Application->ProcessMessages();
  EXPECT_EQ(f->ClientWidth(), 300);
  EXPECT_EQ(f->ClientHeight(), 100);
  EXPECT_FALSE(f->ListeFamille->Visible());
  EXPECT_TRUE(f->PanelAucuneFamille->Visible());
  EXPECT_FALSE(f->BtnValider->Enabled());
  Rendre(f, "ChoixFamilleSansFamille");
  f->Free();
}

// The dialog's layout without a family to offer, after it was shown with
// families (data/disposition_choix_sans_famille.txt).
TEST_F(FicheChoixFamilleTest, DispositionSansFamilleEpinglee) {
  auto* f = Ouvrir({base_.C1});
  f->Hide();
  f->Genre = GF_Module;
  f->Elements = {base_.M1};
  f->Show();
  Application->ProcessMessages();
  testsupport::EpinglerDispositions(__FILE__, "disposition_choix_sans_famille.txt", *f, {{f->Width(), f->Height()}});
  f->Free();
}

TEST(ChoixFamillePlacementDialogue, BesideTheCellAndOnTheScreen) {
  const TRect ecran{0, 0, 1024, 768};
  const TRect cellule{100, 200, 250, 219};
  const TPoint aucune{PositionChoixFamilleNonDefinie, PositionChoixFamilleNonDefinie};
  struct {
    TPoint position;
    TPoint attendu;
  } const cas[] = {
      {aucune, {250, 200}},      // first opening: right of the cell
      {{50, 150}, {-200, 150}},  // it covered the cell's left edge: left of it
      {{150, 150}, {250, 150}},  // its left inside the cell: right of it
      {{600, 50}, {600, 50}},    // out of the way: where it was
      {{1100, 50}, {724, 50}},   // beyond the main window's right: inside it
  };
  for (const auto& c : cas) {
    const TPoint p = PlacerChoixFamille(cellule, c.position, 300, 120, ecran);
    EXPECT_EQ(p.X, c.attendu.X) << c.position.X;
    EXPECT_EQ(p.Y, c.attendu.Y) << c.position.X;
  }
}

TEST_F(FicheChoixFamilleTest, TheInstallersFillTheListsHooks) {
  testsupport::HookGuard hooks;
  hooks.Keep(ServicesEditionListes.ChoisirFamilleCellule);
  hooks.Keep(ServicesEditionListes.ChoisirFamilleSelection);
  InstallerEcransCursus();
  EXPECT_TRUE(bool(ServicesEditionListes.ChoisirFamilleCellule));
  EXPECT_TRUE(bool(ServicesEditionListes.ChoisirFamilleSelection));
  DesinstallerEcransCursus();
  EXPECT_EQ(GenreFamilleDeTypeListe(TypeListeCursus), GF_Cursus);
  EXPECT_EQ(GenreFamilleDeTypeListe(TypeListeModules), GF_Module);
  EXPECT_EQ(GenreFamilleDeTypeListe(4), GF_Classe);
  EXPECT_EQ(GenreFamilleDeTypeListe(8), 255);
}

}  // namespace fichechoixfamilletest
