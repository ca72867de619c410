// The services prints opened through the print registry as the program
// opens them, over services computed on a small base. Subjects: refused
// without services rows or with another list's rows, written to PDF with
// the period line on every page, every teacher and class of the rows, the
// holidays' column only when the user counts holidays apart. Teachers:
// nine value columns on pages alternating over the same rows, the
// sub-families under their family, the totals row equal to the services'
// totals.
#include "print/lists/services/FicheImpServiceEnseignant.h"
#include "print/lists/services/FicheImpServiceMatiere.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupFamilles.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "print/framework/InstallationImpression.h"
#include "support/TestSupport.h"
#include "tests/print/lists/OuvertureImpression.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/settings/Services.h"
#include "viewmodel/settings/ServicesEcran.h"

namespace ficheimpservices_test {

class ImpressionServiceMatieres : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesCalculServices);
    // Short texts for the headings the test looks for.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) -> std::string {
      if (cle == "SupColonSurOuvresL" || cle == "SupColonSurOuvresC") return "Ouvres";
      if (cle == "SupColonSurFeriesL" || cle == "SupColonSurFeriesC") return "Feries";
      if (cle == "EcrImpServiceEnseignantTotaux") return "Totaux";
      return cle;
    });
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
    ordre_ = OrdreEntitesServices;
    if (!TableColonnes) InitialiserCatalogueColonnes(false);
    ListeServices = 0;
    ProfondeurServices = {3, 3, 3, 3};
    TableDemandesServices.clear();
    ParametresUtilisateur()->ModifierCompterJoursFeries(false);
    ParametresUtilisateur()->ModifierCompterCoursNonPlaces(true);
    ParametresUtilisateur()->ModifierServicesCoursExtraitsSeulement(false);
    InstallerImpression();
    InstallerImpressionListes();
  }
  void TearDown() override {
    DesinstallerImpressionListes();
    DesinstallerImpression();
    LibererServices();
    TableDemandesServices.clear();
    OrdreEntitesServices = ordre_;
    ListeServices = 0;
    RubriquesServicesEnseignants = 0;
    NomPonderationService = false;
    BaseDeCours::TearDown();
  }
  // `n` teachers, each with a placed hour in weeks 1 to 4 for class C1.
  void Enseignants(Integer n) {
    const Cardinal classe = Ressource(GenreClasse, "C1");
    ASSERT_TRUE(CreerRelation(classe, classe));
    for (Integer i = 1; i <= n; ++i) {
      const std::string nom = "Prof" + std::to_string(100 + i);
      const Cardinal prof = Ressource(GenreProfesseur, nom);
      ASSERT_TRUE(CreerRelation(prof, prof));
      const Cardinal c = Cours(Semaines(1, 4), 2);
      TableCours()->Etat = EC_Place;
      TableCours()->Place = 0;
      ASSERT_TRUE(ModifierCoursCourant());
      ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 4)));
      ASSERT_TRUE(AjouterRessourceAuCours(c, classe, Semaines(1, 4)));
    }
  }
  TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }
  static std::string Texte(const std::string& pdf) {
    return outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  }
  // The pages of a PDF's text.
  static std::vector<std::string> Pages(const std::string& texte) {
    std::vector<std::string> v;
    std::size_t debut = 0;
    for (std::size_t p = texte.find('\f'); p != std::string::npos; p = texte.find('\f', debut)) {
      v.push_back(texte.substr(debut, p - debut));
      debut = p + 1;
    }
    return v;
  }
  // A catalogue entry printed, as the column chooser leaves it.
  static void Imprimer(Byte liste, const std::string& cle) {
    ASSERT_TRUE(TrouverColonne(liste, cle)) << cle;
    TableColonnes->Options |= OptionColonneDisponible | OptionColonneAffichee;
    ASSERT_TRUE(XiModifier(TableColonnes));
  }
  static std::size_t Occurrences(const std::string& texte, const std::string& mot) {
    std::size_t n = 0;
    for (std::size_t p = texte.find(mot); p != std::string::npos; p = texte.find(mot, p + 1)) ++n;
    return n;
  }
  std::vector<std::string> messages_;
  decltype(OrdreEntitesServices) ordre_{};
  testsupport::TempDir dir_;
};

TEST_F(ImpressionServiceMatieres, NoServicesRowRefusesThePrint) {
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "MATIERES.SERVICE", dir_.File("Vide.pdf"));
  EXPECT_FALSE(r.Montree);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("SupImpressionAucuneDonneeAImprimer"), std::string::npos);
}

// Rows of another services list are not the subjects': refused too.
TEST_F(ImpressionServiceMatieres, AnotherListsRowsAreRefused) {
  Enseignants(1);
  ListeServices = 1;
  ASSERT_TRUE(CalculerServices());
  ASSERT_GT(NombreLignesServices(), 0u);
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "MATIERES.SERVICE", dir_.File("Autre.pdf"));
  EXPECT_FALSE(r.Montree);
}

// Not a row fitting a page: the frame's message, no file, nothing paged.
TEST_F(ImpressionServiceMatieres, NoRowOnAPageIsRefusedWithTheFramesMessage) {
  Enseignants(2);
  ASSERT_TRUE(CalculerServices());
  const std::string pdf = dir_.File("Rien.pdf");
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "MATIERES.SERVICE", pdf,
                                                          [](TFicheImpressionListe& f) { f.QRVCLReport1.FontSize = 400; });
  ASSERT_TRUE(r.Montree);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  ASSERT_FALSE(messages_.empty());
  EXPECT_NE(messages_.back().find("SupImpressionEspaceImpressionInsuffisant"), std::string::npos) << messages_.back();
}

// The subject column hidden on the services display: neither offered nor
// printed.
TEST_F(ImpressionServiceMatieres, WithoutTheSubjectColumn) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "poppler missing";
  Enseignants(1);
  ASSERT_TRUE(CalculerServices());
  const bool avant = ParametresUtilisateur()->Valeurs().ServicesAfficherColonneMatiere;
  for (bool matiere : {true, false}) {
    SCOPED_TRACE(matiere);
    ParametresUtilisateur()->ModifierServicesAfficherColonneMatiere(matiere);
    bool offerte = !matiere;
    const std::string pdf = dir_.File(matiere ? "AvecMatiere.pdf" : "SansMatiere.pdf");
    ouvertureimpression::ImprimerCheminEnPDF(Registre(), "MATIERES.SERVICE", pdf, [&](TFicheImpressionListe& f) {
      ASSERT_TRUE(TrouverColonne(17, "ColMatiereSM"));
      offerte = f.Gestionnaire()->ColonneDisponible();
    });
    EXPECT_EQ(offerte, matiere);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string texte = Texte(pdf);
    EXPECT_EQ(texte.find("SupConstMat") != std::string::npos, matiere) << texte;
  }
  ParametresUtilisateur()->ModifierServicesAfficherColonneMatiere(avant);
}

TEST_F(ImpressionServiceMatieres, EveryRowToPdfWithThePeriodOnEveryPage) {
  if (!outilspdf::Present("pdftotext") || !outilspdf::Present("pdfinfo")) GTEST_SKIP() << "poppler missing";
  Enseignants(40);
  for (bool feries : {false, true}) {
    SCOPED_TRACE(feries);
    ParametresUtilisateur()->ModifierCompterJoursFeries(feries);
    ASSERT_TRUE(CalculerServices());
    ASSERT_GT(NombreLignesServices(), 80u);
    const std::string pdf = dir_.File(feries ? "Feries.pdf" : "Services.pdf");
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "MATIERES.SERVICE", pdf);
    ASSERT_TRUE(r.Montree);
    ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
    if (outilspdf::Present("qpdf")) {
      EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
    }
    const std::string texte = Texte(pdf);
    const Integer pages = std::stoi(outilspdf::Champ(outilspdf::Lancer("pdfinfo '" + pdf + "'").Sortie, "Pages"));
    EXPECT_GE(pages, 2);
    EXPECT_EQ(Occurrences(texte, "SupConstDu1"), std::size_t(pages));
    for (Integer i = 1; i <= 40; ++i) EXPECT_NE(texte.find("Prof" + std::to_string(100 + i)), std::string::npos) << i;
    EXPECT_NE(texte.find("C1"), std::string::npos);
    // The holidays' column and the placed heading over two rows only
    // when holidays are counted apart.
    EXPECT_EQ(texte.find("Ouvres") != std::string::npos, feries);
    EXPECT_EQ(texte.find("Feries") != std::string::npos, feries);
  }
}

// Five standard value columns and four sub-families: pages go in pairs
// over the same teachers, the first with the standard columns, the second
// with the family's four columns and a blank one; the totals row closes
// the last pair with the services' totals.
TEST_F(ImpressionServiceMatieres, TeachersValueColumnsInTwoGroups) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "poppler missing";
  Enseignants(40);
  ASSERT_TRUE(CreerFamille(GF_Matiere, "Sciences"));
  const Cardinal sciences = XiNumeroCourant(Familles());
  for (const char* sf : {"SousA", "SousB", "SousC", "SousD"}) ASSERT_TRUE(CreerSousFamille(sf, sciences));
  RubriquesServicesEnseignants = 1;
  ListeServices = 1;
  ASSERT_TRUE(CalculerServices());
  const std::string pdf = dir_.File("Enseignants.pdf");
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "PROFESSEURS.SERVICE", pdf, [](TFicheImpressionListe&) {
    for (const char* cle : {"ColDureeNonPlacesSP", "ColDureePondereeSP", "ColDureeTotaleSP", "ColApportSP",
                            "ColEcartApportSP", "Sciences"})
      Imprimer(19, cle);
  });
  ASSERT_TRUE(r.Montree);
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
  if (outilspdf::Present("qpdf")) {
    EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
  }
  const std::vector<std::string> pages = Pages(Texte(pdf));
  ASSERT_GE(pages.size(), 4u);
  ASSERT_EQ(pages.size() % 2, 0u);
  auto professeurs = [](const std::string& page) {
    std::vector<std::string> v;
    for (std::size_t p = page.find("Prof1"); p != std::string::npos; p = page.find("Prof1", p + 1))
      v.push_back(page.substr(p, 7));
    return v;
  };
  for (std::size_t p = 0; p < pages.size(); p += 2) {
    SCOPED_TRACE(p);
    EXPECT_EQ(Occurrences(pages[p], "SupConstDu1"), 1u);
    EXPECT_EQ(Occurrences(pages[p + 1], "SupConstDu1"), 1u);
    EXPECT_EQ(pages[p].find("SousA"), std::string::npos);
    for (const char* sf : {"Sciences", "SousA", "SousB", "SousC", "SousD"})
      EXPECT_NE(pages[p + 1].find(sf), std::string::npos) << sf;
    EXPECT_EQ(professeurs(pages[p]), professeurs(pages[p + 1]));
    EXPECT_EQ(pages[p].find("Totaux") != std::string::npos, p + 2 == pages.size());
  }
  // The placed total of the services (40 teachers, 4 hours each).
  const std::string total = TexteTotalServices(ColonneTotalServices::Enseignee, TotauxServices(), false);
  EXPECT_EQ(total, "160h00");
  const std::string& derniere = pages[pages.size() - 2];
  const std::size_t ligne = derniere.find("Totaux");
  ASSERT_NE(ligne, std::string::npos);
  EXPECT_NE(derniere.substr(ligne, derniere.find('\n', ligne) - ligne).find(total), std::string::npos);
}

}  // namespace ficheimpservices_test
