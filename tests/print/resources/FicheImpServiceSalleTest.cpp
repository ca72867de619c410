// The rooms' services print opened through the print registry as the
// program opens it, over services computed on a small base: the five label
// columns with the teacher and the class side by side on each detail row,
// the period line on every page, the not placed duration left out when it
// is not printed.
#include "print/resources/FicheImpServiceSalle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "OuvertureImpression.h"
#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "data/courses/CoursDeTest.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "database/RecordStore.h"
#include "display/lists/SupColon.h"
#include "framework/Traduction.h"
#include "print/framework/InstallationImpression.h"
#include "print/resources/InstallationImpressionRessources.h"
#include "support/TestSupport.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/HotesAffichage.h"
#include "viewmodel/Services.h"

namespace ficheimpservicesalle_test {

// Fixture that prints SALLES.SERVICE to a PDF and checks the extracted text. A test creates its
// data with Salles, calls CalculerServices itself, then prints with Imprimer, which computes
// nothing. The services settings are program globals, so SetUp sets them and TearDown clears the
// request table and the list number.
class ImpressionServiceSalles : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesCalculServices);
    // Labels come out as their keys, so the tests can search the page text for SupConstDu1 or
    // SupConstSalle1 whatever the language.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    // Answers RM_Ok without waiting for a user; Imprimer quotes the last recorded message when a
    // print fails.
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string& titre,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(titre + " / " + texte);
      return Integer(RM_Ok);
    });
    hooks_.Replace(CrochetFairePatienterAvecParametre,
                   [](const std::string&, const TRoutinePatience& routine) { routine(); });
    hooks_.Keep(HauteurPoliceAjustee);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(BlocsReglagesUtilisateur);
    if (!TableColonnes) InitialiserCatalogueColonnes(false);
    ListeServices = 3;
    ProfondeurServices = {3, 3, 3, 3};
    TableDemandesServices.clear();
    ParametresUtilisateur()->ModifierCompterJoursFeries(false);
    // Stays on for both cases of the column test, so there the column's options alone decide
    // whether it is printed.
    ParametresUtilisateur()->ModifierCompterCoursNonPlaces(true);
    ParametresUtilisateur()->ModifierServicesCoursExtraitsSeulement(false);
    InstallerImpression();
    InstallerImpressionRessources();
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp, with the services released before the base is torn
    // down.
    DesinstallerImpressionRessources();
    DesinstallerImpression();
    LibererServices();
    TableDemandesServices.clear();
    ListeServices = 0;
    BaseDeCours::TearDown();
  }
  // `n` rooms, each with a placed hour in weeks 1 to 4 given by one
  // teacher to one class.
  void Salles(Integer n) {
    const Cardinal prof = Ressource(GenreProfesseur, "Martin");
    ASSERT_TRUE(CreerRelation(prof, prof));
    const Cardinal classe = Ressource(GenreClasse, "Terminale");
    ASSERT_TRUE(CreerRelation(classe, classe));
    for (Integer i = 1; i <= n; ++i) {
      // Counting from 101 keeps the names one word of equal length: Salle101 for i = 1, Salle130
      // for i = 30.
      const Cardinal salle = Ressource(GenreSalle, "Salle" + std::to_string(100 + i));
      ASSERT_TRUE(CreerRelation(salle, salle));
      const Cardinal c = Cours(Semaines(1, 4), 2);
      // These fields belong to the current course record, so they are saved before the resources
      // are attached.
      TableCours()->Etat = EC_Place;
      TableCours()->Place = 0;
      ASSERT_TRUE(ModifierCoursCourant());
      ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 4)));
      ASSERT_TRUE(AjouterRessourceAuCours(c, classe, Semaines(1, 4)));
      ASSERT_TRUE(AjouterRessourceAuCours(c, salle, Semaines(1, 4)));
    }
  }
  // The cast is unchecked and relies on the print installers having run in SetUp.
  TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }
  // pdftotext ends a page with a form feed, so a page counts once its form feed is found: "a\fb\f"
  // gives two pages, and text without one gives none.
  static std::vector<std::string> Pages(const std::string& texte) {
    std::vector<std::string> v;
    std::size_t debut = 0;
    for (std::size_t p = texte.find('\f'); p != std::string::npos; p = texte.find('\f', debut)) {
      v.push_back(texte.substr(debut, p - debut));
      debut = p + 1;
    }
    return v;
  }
  // The lines of a page holding the text.
  static std::vector<std::string> LignesAvec(const std::string& page, const std::string& texte) {
    std::vector<std::string> v;
    std::size_t debut = 0;
    while (debut < page.size()) {
      std::size_t fin = page.find('\n', debut);
      // Keeps a last line without a newline; debut then passes the end of the page and the loop
      // stops.
      if (fin == std::string::npos) fin = page.size();
      const std::string ligne = page.substr(debut, fin - debut);
      if (ligne.find(texte) != std::string::npos) v.push_back(ligne);
      debut = fin + 1;
    }
    return v;
  }
  // Returns the text of the printed PDF, or an empty string after a recorded failure when no file
  // was written. `preparer` receives the print form, to change its settings for this print.
  std::string Imprimer(const std::string& nom, const std::function<void(TFicheImpressionListe&)>& preparer = {}) {
    const std::string pdf = dir_.File(nom);
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "SALLES.SERVICE", pdf, preparer);
    EXPECT_TRUE(r.Montree) << (messages_.empty() ? "" : messages_.back());
    if (!std::filesystem::exists(pdf)) {
      // A fatal ASSERT needs a void function, so the failure is added by hand before returning.
      ADD_FAILURE() << "no file " << (messages_.empty() ? "" : messages_.back());
      return {};
    }
    if (outilspdf::Present("qpdf")) {
      EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
    }
    return outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  }
  std::vector<std::string> messages_;
  testsupport::TempDir dir_;
};

TEST_F(ImpressionServiceSalles, TeacherAndClassSideBySideAndThePeriodOnEveryPage) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "poppler missing";
  Salles(30);
  ASSERT_TRUE(CalculerServices());
  const std::vector<std::string> pages = Pages(Imprimer("Salles.pdf"));
  // Thirty rooms must overflow one page, otherwise the checks below would not show that the period
  // line repeats.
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
  // One teacher line per room, added up over the pages; this also catches rows lost at a page
  // break, which the loop alone would miss.
  EXPECT_EQ(details, 30);
}

// Prints the same computed services twice, changing just the column's options between the two.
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
      // Showing sets both flags, whatever the previous state; hiding clears the display flag and
      // leaves the column available.
      if (cas.nonPlaces) TableColonnes->Options |= OptionColonneDisponible | OptionColonneAffichee;
      else TableColonnes->Options &= Byte(~OptionColonneAffichee);
      ASSERT_TRUE(XiModifier(TableColonnes));
      // Comes after the record is saved, so that the form's column manager starts again from the
      // changed options.
      f.Gestionnaire()->InitialiserCatalogue();
    });
    // The headings row: five labels, placed, not placed when printed, total.
    const std::vector<std::string> entetes = LignesAvec(texte, "SupConstSalle1");
    // Two rooms fit on one page, so the headings appear once; this also guards the entetes[0]
    // below.
    ASSERT_EQ(entetes.size(), 1u) << texte;
    std::istringstream mots(entetes[0]);
    std::size_t n = 0;
    // Counts blank-separated words, which works because a heading is a single key: 5 + 1 + 1 + 1 =
    // 8 with the column, 7 without.
    for (std::string mot; mots >> mot;) ++n;
    EXPECT_EQ(n, cas.nonPlaces ? 8u : 7u) << entetes[0];
  }
}

}  // namespace ficheimpservicesalle_test
