// The subject extraction dialog offscreen: the subjects' colours counted in
// hue order, the family and colour criteria, the three actions (the
// default subject always extracted, the limit never adding a subject), its
// picture checked by pngcheck.
#include "screens/courses/EcrExtractionMatieres.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/SupFamilles.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "ui/controls/Patience.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "support/DescriptionControles.h"
#include "support/TestSupport.h"

namespace ecr_extraction_matieres_test {

constexpr Integer Rouge = 0x0000FF, Vert = 0x00FF00, Bleu = 0xFF0000, Gris = 0x808080;

class ExtractionMatieres : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Keep(ServicesExtractionRessources);
    // Subjects 2 to 9: 2-3 red, 4 green, 5 blue, the others grey.
    for (Cardinal m = 2; m <= coursdetest::NombreMatieres; ++m)
      ASSERT_TRUE(ModifierCouleurMatiere(m, TColor(m <= 3 ? Rouge : m == 4 ? Vert : m == 5 ? Bleu : Gris)));
    // A family of subjects: 2 and 4 in "T1", 3 in "T2", the others in none.
    ASSERT_TRUE(CreerFamille(GF_Matiere, "Heures"));
    const Cardinal famille = UniteFamilles.Courant();
    ASSERT_TRUE(CreerSousFamille("T1", famille));
    t1 = UniteSousFamilles.Courant();
    ASSERT_TRUE(CreerSousFamille("T2", famille));
    const Cardinal t2 = UniteSousFamilles.Courant();
    ASSERT_TRUE(CreerRelationFamille(t1, 2));
    ASSERT_TRUE(CreerRelationFamille(t1, 4));
    ASSERT_TRUE(CreerRelationFamille(t2, 3));
    fiche_ = NewForm<TFicheExtractionMatiere>(nullptr);
  }
  void TearDown() override {
    fiche_->Free();
    BaseDeCours::TearDown();
  }
  static std::vector<Cardinal> Extraites() {
    std::vector<Cardinal> e;
    for (Cardinal m = 1; m <= coursdetest::NombreMatieres; ++m)
      if (XiLire(TableMatieres(), m) && TableMatieres()->Extraite) e.push_back(m);
    return e;
  }
  static void Extraire(std::vector<Cardinal> matieres) {
    for (Cardinal m = 1; m <= coursdetest::NombreMatieres; ++m) {
      ASSERT_TRUE(XiLire(TableMatieres(), m));
      AffecterExtractionMatiere(std::find(matieres.begin(), matieres.end(), m) != matieres.end());
    }
  }
  Integer RangCouleur(Integer couleur) const {
    const auto& c = fiche_->Couleurs();
    for (std::size_t i = 0; i < c.size(); ++i)
      if (c[i].Couleur == couleur) return Integer(i) + 1;
    return 0;
  }
  TFicheExtractionMatiere* fiche_ = nullptr;
  Cardinal t1 = 0;
};

// Its tree of controls: owners, bounds, states, tab order and captions.
TEST_F(ExtractionMatieres, ItsTreeOfControls) {
  testsupport::EpinglerFormulaire(__FILE__, "controles_extraction_matieres.txt", *fiche_);
}

TEST_F(ExtractionMatieres, ColoursAreCountedInHueOrder) {
  const auto& c = fiche_->Couleurs();
  ASSERT_GE(c.size(), 4u);
  std::vector<Integer> ordre;
  for (const TCouleurMatieres& k : c)
    if (k.Couleur == Rouge || k.Couleur == Vert || k.Couleur == Bleu || k.Couleur == Gris) ordre.push_back(k.Couleur);
  // Hue 0, 80, then grey (hue 160, saturation 0) before blue (hue 160, saturation 240).
  EXPECT_EQ(ordre, (std::vector<Integer>{Rouge, Vert, Gris, Bleu}));
  EXPECT_EQ(c[std::size_t(RangCouleur(Rouge) - 1)].Nombre, 2);
  EXPECT_EQ(c[std::size_t(RangCouleur(Gris) - 1)].Nombre, 4);
  EXPECT_EQ(CleTriCouleurMatieres(Bleu), 160u * 256 + 240);
  EXPECT_EQ(CleTriCouleurMatieres(Gris), 160u * 256);
}

TEST_F(ExtractionMatieres, TheCriteriaFollowTheRowsTicked) {
  EXPECT_EQ(fiche_->Criteres(0).RangFamille, 0);
  fiche_->ChoisirFamille(1);
  EXPECT_EQ(fiche_->ListeSousFamille->RowCount(), 4);  // the heading row, "none", T1, T2
  // A family chosen but nothing ticked: no family criterion.
  EXPECT_EQ(fiche_->Criteres(0).RangFamille, 0);
  fiche_->BasculerRubrique(1);
  fiche_->BasculerRubrique(2);
  TCriteresMatieres k = fiche_->Criteres(1);
  EXPECT_EQ(k.RangFamille, 1);
  EXPECT_TRUE(k.SansValeur);
  EXPECT_EQ(k.Valeurs, (std::set<Cardinal>{t1}));
  EXPECT_EQ(k.Mode, 1);
  fiche_->BasculerRubrique(1);
  EXPECT_FALSE(fiche_->Criteres(0).SansValeur);
  fiche_->BasculerCouleur(RangCouleur(Vert));
  EXPECT_EQ(fiche_->Criteres(0).Couleurs, (std::set<Integer>{Vert}));
}

TEST_F(ExtractionMatieres, TheActionsSetTheSubjectsFlags) {
  bool rafraichi = false;
  ServicesExtractionRessources.RafraichirAffichage = [&] { rafraichi = true; };
  // Each action runs inside the wait window.
  std::vector<std::string> attentes;
  hooks_.Replace(CrochetFairePatienter, [&attentes](const std::string& texte, const TRoutinePatience& routine) {
    attentes.push_back(texte);
    routine();
  });
  // Replace: the red subjects, and the default subject always.
  fiche_->BasculerCouleur(RangCouleur(Rouge));
  fiche_->Extraire(0);
  EXPECT_TRUE(rafraichi);
  EXPECT_EQ(Extraites(), (std::vector<Cardinal>{1, 2, 3}));
  EXPECT_EQ(attentes, std::vector<std::string>{"SupConstExtraction_en_cours_...7"});
  EXPECT_FALSE(fiche_->BtnExtraire->Enabled());
  // Heading T1 of the family added: subject 4 too (2 already).
  fiche_->BasculerCouleur(RangCouleur(Rouge));
  fiche_->ChoisirFamille(1);
  fiche_->BasculerRubrique(2);
  fiche_->Extraire(1);
  EXPECT_EQ(Extraites(), (std::vector<Cardinal>{1, 2, 3, 4}));
  // Removed: the subjects of T1; the default subject stays.
  fiche_->Extraire(2);
  EXPECT_EQ(Extraites(), (std::vector<Cardinal>{1, 3}));
  // Replace limited to the extracted subjects never adds one.
  Extraire({1, 3, 5});
  fiche_->BtnDepuisListeMatieres->SetChecked(true);
  fiche_->Extraire(0);
  EXPECT_EQ(Extraites(), (std::vector<Cardinal>{1}));
}

TEST_F(ExtractionMatieres, DrawsItself) {
  fiche_->ChoisirFamille(1);
  fiche_->BasculerRubrique(2);
  fiche_->BasculerCouleur(1);
  fiche_->Show();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(fiche_->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "extraction_matieres");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "extraction_matieres.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

}  // namespace ecr_extraction_matieres_test
