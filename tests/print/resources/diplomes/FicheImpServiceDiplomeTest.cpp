// The diplomas' services print opened through the print registry as the
// program opens it, over services computed on a small base: seven value
// columns (two standard ones and five sub-families) give pages in pairs
// over the same classes, four columns on the first, three and a blank one
// on the second; no totals row; the part column never printed.
#include "print/resources/diplomes/FicheImpServiceDiplome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/print/resources/ImpressionServicesDeTest.h"
#include "tests/print/lists/OuvertureImpression.h"
#include "OutilsPDF.h"
#include "data/courses/SupExtractionRessources.h"
#include "grid/NotationGrille.h"
#include "viewmodel/lists/EtatListes.h"
#include "data/resources/SupFamilles.h"
#include "database/RecordStore.h"

namespace ficheimpservicediplome_test {

class ImpressionServiceDiplomes : public impressionservices::BaseImpressionServices {
 protected:
  ImpressionServiceDiplomes() : BaseImpressionServices(2) {}
  // `n` classes, each with a placed hour in weeks 1 to 4 given by one
  // teacher.
  void Classes(Integer n) {
    const Cardinal prof = Ressource(GenreProfesseur, "Martin");
    ASSERT_TRUE(CreerRelation(prof, prof));
    for (Integer i = 1; i <= n; ++i) {
      const Cardinal classe = Ressource(GenreClasse, "Cl" + std::to_string(100 + i));
      ASSERT_TRUE(CreerRelation(classe, classe));
      const Cardinal c = Cours(Semaines(1, 4), 2);
      TableCours()->Etat = EC_Place;
      TableCours()->Place = 0;
      ASSERT_TRUE(ModifierCoursCourant());
      ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 4)));
      ASSERT_TRUE(AjouterRessourceAuCours(c, classe, Semaines(1, 4)));
    }
  }
  static std::vector<std::string> ClassesDe(const std::string& page) {
    std::vector<std::string> v;
    for (std::size_t p = page.find("Cl1"); p != std::string::npos; p = page.find("Cl1", p + 1)) v.push_back(page.substr(p, 5));
    return v;
  }
};

TEST_F(ImpressionServiceDiplomes, SevenValueColumnsInGroupsOfFour) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "poppler missing";
  Classes(40);
  ASSERT_TRUE(CreerFamille(GF_Matiere, "Sciences"));
  const Cardinal sciences = XiNumeroCourant(Familles());
  for (const char* sf : {"SousA", "SousB", "SousC", "SousD", "SousE"}) ASSERT_TRUE(CreerSousFamille(sf, sciences));
  ASSERT_TRUE(CalculerServices());
  bool composante = true;
  const std::string pdf = dir_.File("Diplomes.pdf");
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(
      Registre(), "CLASSES.SERVICE", pdf, [&](TFicheImpressionListe& f) {
        // The part column printed in the catalogue beforehand stays out.
        for (const char* cle : {"ColDureeNonPlacesSC", "ColDureeTotaleSC", "Sciences", "ColComposanteSC"}) {
          ASSERT_TRUE(TrouverColonne(21, cle)) << cle;
          TableColonnes->Options |= OptionColonneDisponible | OptionColonneAffichee;
          ASSERT_TRUE(XiModifier(TableColonnes));
        }
        f.Gestionnaire()->InitialiserCatalogue();
        composante = false;
        for (Cardinal n : f.Gestionnaire()->ColonnesImprimees())
          if (XiLire(TableColonnes, n) && CleColonne() == "ColComposanteSC") composante = true;
      });
  ASSERT_TRUE(r.Montree);
  EXPECT_FALSE(composante);
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
  if (outilspdf::Present("qpdf")) {
    EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
  }
  const std::vector<std::string> pages = Pages(outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie);
  ASSERT_GE(pages.size(), 4u);
  ASSERT_EQ(pages.size() % 2, 0u);
  for (std::size_t p = 0; p < pages.size(); p += 2) {
    SCOPED_TRACE(p);
    for (const char* sf : {"Sciences", "SousA", "SousB"}) EXPECT_NE(pages[p].find(sf), std::string::npos) << sf;
    for (const char* sf : {"SousC", "SousD", "SousE"}) {
      EXPECT_EQ(pages[p].find(sf), std::string::npos) << sf;
      EXPECT_NE(pages[p + 1].find(sf), std::string::npos) << sf;
    }
    EXPECT_EQ(pages[p + 1].find("SousA"), std::string::npos);
    EXPECT_NE(pages[p].find("SupConstDu1"), std::string::npos);
    EXPECT_NE(pages[p + 1].find("SupConstDu1"), std::string::npos);
    EXPECT_EQ(ClassesDe(pages[p]), ClassesDe(pages[p + 1]));
    EXPECT_EQ(pages[p].find("Totaux"), std::string::npos);
  }
}

}  // namespace ficheimpservicediplome_test
