// The classes list print screen opened through the print registry: the
// classes of the panel's choices, "Tout" leaving the extraction as it was,
// the headcount and occupation columns offered by the managements, the HE
// mark in black and white.
#include "print/resources/diplomes/FicheImpDiplomeListe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BaseListesEssai.h"
#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "print/framework/InstallationImpression.h"
#include "print/resources/InstallationImpressionRessources.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "tests/print/lists/OuvertureImpression.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"

namespace ficheimpdiplomeliste_test {

// Both classes are listed but only C1 is extracted, so printing the extraction and printing
// everything give different results.
class ImpressionListeClasses : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(TexteDeCleHook);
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
    hooks_.Keep(OptionsComposition);
    hooks_.Keep(GenreListeCourante);
    hooks_.Keep(TypeListeCourante);
    hooks_.Keep(TrisListes);
    listesessai::OuvrirBase(base_);
    NouveauxParametresBase(46000);
    InitialiserCatalogueColonnes(false);
    // These two are saved by hand, before the classes below can raise the counter, and TearDown
    // writes them back.
    eleves_ = ParametresEtablissement.GestionParEleves;
    compteur_ = CompteurIdentifiantsRessources;
    c1_ = Ressource("C1", "Classe un", true);
    c2_ = Ressource("C2", "Classe deux", false);
    InstallerImpression();
    InstallerImpressionRessources();
  }
  void TearDown() override {
    ParametresEtablissement.GestionParEleves = eleves_;
    CompteurIdentifiantsRessources = compteur_;
    DesinstallerImpressionRessources();
    DesinstallerImpression();
    LibererTableColonnes();
    listesessai::FermerBase();
  }
  // Creates a class, makes sure it has a relation to itself, sets that relation's marks and
  // returns the class's record number.
  static Cardinal Ressource(const std::string& code, const std::string& nom, bool extraite) {
    EXPECT_TRUE(CreerRessource(GenreClasse, code, nom, 0, false, 0, "")) << nom;
    const Cardinal r = XiNumeroCourant(Ressources());
    // The relation is made only when the class has no row yet, so that it does not get a second
    // one.
    if (!listesessai::LigneDe(r)) {
      EXPECT_TRUE(CreerRelation(r, r));
    }
    TGardePosition garde(UniteRelationsRessources);
    UniteRelationsRessources.PourChaque([&] {
      if (RelationsRessources()->Ressource1 != r || RelationsRessources()->Ressource2 != r) return false;
      RelationsRessources()->Listee = 1;
      // Written in both cases, so the mark does not depend on the value left by the creation.
      RelationsRessources()->Extraction = extraite ? 1 : 0;
      EXPECT_TRUE(XiModifier(RelationsRessources()));
      return true;
    });
    return r;
  }
  // Takes the listed and extraction marks of the relations in table order, as a snapshot to
  // compare before and after a print. The callback returns false each time, so the walk reaches
  // the end.
  static std::vector<std::pair<Byte, Byte>> Extraction() {
    std::vector<std::pair<Byte, Byte>> v;
    UniteRelationsRessources.PourChaque([&] {
      v.emplace_back(RelationsRessources()->Listee, RelationsRessources()->Extraction);
      return false;
    });
    return v;
  }
  TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }
  // Prints the list to a PDF and returns its text, or an empty string after a recorded failure.
  // Choice 2 is the extraction; another value selects "Tout". The caller checks that pdftotext is
  // present.
  std::string Imprimer(const std::string& nom, Integer choix) {
    const std::string pdf = dir_.File(nom);
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "CLASSES.LISTE", pdf, [&](TFicheImpressionListe& f) {
      (choix == 2 ? f.QRVCLImprimante1->RbExtraction : f.QRVCLImprimante1->RbTout)->SetChecked(true);
      f.QRVCLImprimante1->CliquerRessource(choix);
    });
    EXPECT_TRUE(r.Montree) << (messages_.empty() ? "" : messages_.back());
    if (!std::filesystem::exists(pdf)) {
      ADD_FAILURE() << "no file " << (messages_.empty() ? "" : messages_.back());
      return {};
    }
    if (outilspdf::Present("qpdf")) {
      EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0) << pdf;
    }
    // Ruled rows for the records only: the rest of the page blank.
    const int traits = outilspdf::TraitsHorizontaux(pdf, dir_.Path());
    // The rules are bounded by the text: a PDF with 5 lines of text may have from 2 to 7
    // horizontal rules. Rows ruled down to the foot of the page would exceed that.
    EXPECT_GE(traits, 2) << pdf;
    EXPECT_LE(traits, outilspdf::LignesTexte(pdf) + 2) << pdf;
    return outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  }

  testsupport::HookGuard hooks_;
  listesessai::TBaseListes base_;
  Cardinal c1_ = 0, c2_ = 0;
  bool eleves_ = false;
  Cardinal compteur_ = 0;
  std::vector<std::string> messages_;
  testsupport::TempDir dir_;
};

TEST_F(ImpressionListeClasses, ClassesOfTheChoices) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  // Taken before the first print, since it is the state that each choice has to leave behind.
  const auto avant = Extraction();
  for (Integer choix : {2, 3}) {
    SCOPED_TRACE(choix);
    const std::string texte = Imprimer("Classes" + std::to_string(choix) + ".pdf", choix);
    EXPECT_NE(texte.find("Classe un"), std::string::npos) << texte;
    // The second class is expected with choice 3 and must be missing with choice 2, as it is not
    // extracted.
    EXPECT_EQ(texte.find("Classe deux") != std::string::npos, choix == 3) << texte;
    EXPECT_EQ(Extraction(), avant);
  }
}

// The headcount columns follow the management by students, the annual
// occupation the apprentice-centre management; the name is mandatory.
TEST_F(ImpressionListeClasses, OfferedAndMandatoryColumns) {
  struct Cas {
    bool eleves;
    const char* cle;
    bool offerte, obligatoire;
  };
  // ColClasseEffectif and ColClasseEffSaisi exchange places with the management by students: one
  // is offered when it is off, the other when it is on. ColClassePresents, mandatory in the
  // presence print, is not offered here.
  const Cas cas[] = {{false, "ColClasseNom", true, true},      {false, "ColClasseEffectif", true, false},
                     {false, "ColClasseEffSaisi", false, false}, {true, "ColClasseEffectif", false, false},
                     {true, "ColClasseEffSaisi", true, false},   {true, "ColClasseLiensEleve", true, false},
                     {false, "ColClassePresents", false, false}, {false, "ColClasseOccAnnuel", true, false}};
  for (const Cas& k : cas) {
    // Set before the manager is built, so that its construction and its answers see the same
    // management.
    ParametresEtablissement.GestionParEleves = k.eleves;
    TGestionnaireColonnesDiplomeListe g(nullptr);
    ASSERT_TRUE(TrouverColonne(9, k.cle)) << k.cle;
    EXPECT_EQ(g.ColonneDisponible(), k.offerte) << k.cle << " " << k.eleves;
    EXPECT_EQ(g.ColonneObligatoire(), k.obligatoire) << k.cle;
  }
}

// With the composition shown, a TD part listed under its class is written
// 5 mm further right than the class.
TEST_F(ImpressionListeClasses, PartsIndentedUnderTheirClass) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  // The part is filled in by hand because the fixture's Ressource makes classes only.
  InitialiserRessource(GenrePartieTD, 0);
  EcrireChaineCourte(Ressources()->Code, 16, "P1");
  EcrireChaineCourte(Ressources()->Nom, 30, "Partie un");
  Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
  ASSERT_TRUE(UniteRessources.Ajouter());
  const Cardinal partie = XiNumeroCourant(Ressources());
  // Placed under C1, the extracted class, because the print below is made with choice 2.
  ASSERT_TRUE(CreerRelation(c1_, partie));
  {
    TGardePosition garde(UniteRelationsRessources);
    UniteRelationsRessources.PourChaque([&] {
      // Matching the second resource is enough: this test relates the part to its class alone, not
      // to itself.
      if (RelationsRessources()->Ressource2 != partie) return false;
      RelationsRessources()->Listee = 1;
      RelationsRessources()->Extraction = 1;
      EXPECT_TRUE(XiModifier(RelationsRessources()));
      return true;
    });
  }
  OptionsComposition[GenreClasse] = true;
  const std::string texte = Imprimer("Parties.pdf", 2);
  // Gives the column of a name within its line: its position less that of the line's first
  // character. In "ab\n  Partie un" the name is at 5, the line starts at 3, so the column is 2. On
  // the first line rfind finds nothing, and npos + 1 wraps to 0, the right start.
  auto colonne = [&](const std::string& nom) {
    const std::size_t p = texte.find(nom);
    EXPECT_NE(p, std::string::npos) << nom << texte;
    return p == std::string::npos ? std::size_t(0) : p - (texte.rfind('\n', p) + 1);
  };
  // Only the order is checked, since the text layout gives columns of characters, not millimetres.
  EXPECT_GT(colonne("Partie un"), colonne("Classe un")) << texte;
}

TEST_F(ImpressionListeClasses, TheRowOfAClass) {
  // LigneDiplomeCourante is told no class: it builds the row from the current record, so C1 has to
  // be read first.
  ASSERT_TRUE(XiLire(Ressources(), c1_));
  // Changed in the record buffer and not stored, which is enough for a row built from that buffer.
  Ressources()->HorsEnseignement = 1;
  TLigneDiplomeListe l = LigneDiplomeCourante();
  EXPECT_EQ(l.Nom, "Classe un");
  EXPECT_EQ(l.Code, "C1");
  EXPECT_TRUE(l.HE);
  EXPECT_FALSE(l.MarqueHE.empty());
  EXPECT_EQ(l.Genre, GenreClasse);
  // The presence display leaves out the other columns' texts.
  l = LigneDiplomeCourante(true);
  EXPECT_EQ(l.Nom, "Classe un");
  EXPECT_TRUE(l.Identifiant.empty() && l.Cursus.empty() && l.MHJ.empty());
}

}  // namespace ficheimpdiplomeliste_test
