// The rooms' services print opened through the print registry as the
// program opens it, over services computed on a small base: the five label
// columns with the teacher and the class side by side on each detail row,
// the period line on every page, the not placed duration left out when it
// is not printed.
#include "print/resources/salles/FicheImpServiceSalle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/print/resources/ImpressionServicesDeTest.h"
#include "tests/print/lists/OuvertureImpression.h"
#include "OutilsPDF.h"
#include "database/RecordStore.h"

namespace ficheimpservicesalle_test {

class ImpressionServiceSalles : public impressionservices::BaseImpressionServices {
 protected:
  ImpressionServiceSalles() : BaseImpressionServices(3) {}
  // `n` rooms, each with a placed hour in weeks 1 to 4 given by one
  // teacher to one class.
  void Salles(Integer n) {
    const Cardinal prof = Ressource(GenreProfesseur, "Martin");
    ASSERT_TRUE(CreerRelation(prof, prof));
    const Cardinal classe = Ressource(GenreClasse, "Terminale");
    ASSERT_TRUE(CreerRelation(classe, classe));
    for (Integer i = 1; i <= n; ++i) {
      const Cardinal salle = Ressource(GenreSalle, "Salle" + std::to_string(100 + i));
      ASSERT_TRUE(CreerRelation(salle, salle));
      const Cardinal c = Cours(Semaines(1, 4), 2);
      TableCours()->Etat = EC_Place;
      TableCours()->Place = 0;
      ASSERT_TRUE(ModifierCoursCourant());
      ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 4)));
      ASSERT_TRUE(AjouterRessourceAuCours(c, classe, Semaines(1, 4)));
      ASSERT_TRUE(AjouterRessourceAuCours(c, salle, Semaines(1, 4)));
    }
  }
  // The lines of a page holding the text.
  static std::vector<std::string> LignesAvec(const std::string& page, const std::string& texte) {
    std::vector<std::string> v;
    std::size_t debut = 0;
    while (debut < page.size()) {
      std::size_t fin = page.find('\n', debut);
      if (fin == std::string::npos) fin = page.size();
      const std::string ligne = page.substr(debut, fin - debut);
      if (ligne.find(texte) != std::string::npos) v.push_back(ligne);
      debut = fin + 1;
    }
    return v;
  }
  std::string Imprimer(const std::string& nom, const std::function<void(TFicheImpressionListe&)>& preparer = {}) {
    const std::string pdf = dir_.File(nom);
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "SALLES.SERVICE", pdf, preparer);
    EXPECT_TRUE(r.Montree) << (messages_.empty() ? "" : messages_.back());
    if (!std::filesystem::exists(pdf)) {
      ADD_FAILURE() << "no file " << (messages_.empty() ? "" : messages_.back());
      return {};
    }
    if (outilspdf::Present("qpdf")) {
      EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
    }
    return outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  }
};

TEST_F(ImpressionServiceSalles, TeacherAndClassSideBySideAndThePeriodOnEveryPage) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "poppler missing";
  Salles(30);
  ASSERT_TRUE(CalculerServices());
  const std::vector<std::string> pages = Pages(Imprimer("Salles.pdf"));
  ASSERT_GE(pages.size(), 2u);
  Integer details = 0;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE(p);
    EXPECT_NE(pages[p].find("SupConstDu1"), std::string::npos) << pages[p];
    EXPECT_NE(pages[p].find("SupConstSalle1"), std::string::npos) << pages[p];
    for (const std::string& ligne : LignesAvec(pages[p], "Martin")) {
      EXPECT_NE(ligne.find("Terminale"), std::string::npos) << ligne;
      EXPECT_LT(ligne.find("Martin"), ligne.find("Terminale")) << ligne;
      ++details;
    }
  }
  EXPECT_EQ(details, 30);
}

TEST_F(ImpressionServiceSalles, TheNotPlacedDurationLeftOut) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "poppler missing";
  Salles(2);
  ASSERT_TRUE(CalculerServices());
  struct Cas {
    bool nonPlaces;
  };
  for (const Cas& cas : {Cas{true}, Cas{false}}) {
    SCOPED_TRACE(cas.nonPlaces);
    const std::string texte = Imprimer(cas.nonPlaces ? "Avec.pdf" : "Sans.pdf", [&](TFicheImpressionListe& f) {
      ASSERT_TRUE(TrouverColonne(23, "ColNonPlacesSS"));
      if (cas.nonPlaces) TableColonnes->Options |= OptionColonneDisponible | OptionColonneAffichee;
      else TableColonnes->Options &= Byte(~OptionColonneAffichee);
      ASSERT_TRUE(XiModifier(TableColonnes));
      f.Gestionnaire()->InitialiserCatalogue();
    });
    // The headings row: five labels, placed, not placed when printed, total.
    const std::vector<std::string> entetes = LignesAvec(texte, "SupConstSalle1");
    ASSERT_EQ(entetes.size(), 1u) << texte;
    std::istringstream mots(entetes[0]);
    std::size_t n = 0;
    for (std::string mot; mots >> mot;) ++n;
    EXPECT_EQ(n, cas.nonPlaces ? 8u : 7u) << entetes[0];
  }
}

}  // namespace ficheimpservicesalle_test
