// The links print of the classes' parts: the lines of a part (the other
// parts of its class with their link and partition colour, the other links
// of its students as an option), of a class (only that second section), the
// sections continued under their title and heading on a new page, the
// black-and-white link texts, and the screen through the print registry.
#include "print/resources/diplomes/FicheImpDiplomeLiens.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BaseListesEssai.h"
#include "EpinglageCadres.h"
#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "data/courses/SupPartition.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/LiensParties.h"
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
#include "ui/skin/QSGroupBox.h"

namespace ficheimpdiplomeliens_test {

// Class Alpha with the TD parts G1 and G2 (partition "Groupes", red) and
// the option Latin, G1 and Latin linked; class Beta with the TD part B1; a
// student in G1 and B1.
class LiensParties : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(TexteDeCleHook);
    // Messages are collected and answered with RM_Ok instead of being shown; the PDF test prints
    // the last one if no file appears.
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
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(ParametresEtablissement);
    // Both naming choices are fixed at false, so the names expected below, such as "G1" and
    // "Latin", do not depend on a setting.
    hooks_.Replace(NommageLiensHook, [] { return TNommageLiens{false, false}; });
    listesessai::OuvrirBase(base_);
    NouveauxParametresBase(46000);
    InitialiserCatalogueColonnes(false);
    // These four tables must exist before the partitions, links and student below are written;
    // TearDown frees them in the reverse order.
    CreerTableEleves();
    CreerTableRelationsRessourceEleve();
    CreerTableLiensPartie();
    CreerTablePartitions();
    ParametresEtablissement.GestionParEleves = true;
    alpha_ = Ressource(GenreClasse, "Alpha", 0);
    beta_ = Ressource(GenreClasse, "Beta", 0);
    // The numbers 7, 8 and 9 are those given to the parts below. Each part's line takes its colour
    // from there: G2 in partition 7 prints red, Latin in 8 yellow.
    Partition(7, "Groupes", alpha_, clRed);
    Partition(8, "", alpha_, clYellow);
    Partition(9, "Demi", beta_, clBlue);
    g1_ = Ressource(GenrePartieTD, "G1", 7);
    g2_ = Ressource(GenrePartieTD, "G2", 7);
    latin_ = Ressource(GenrePartieOption, "Latin", 8);
    b1_ = Ressource(GenrePartieTD, "B1", 9);
    // Stands in for the lookup of a partition's class: 9 gives Beta, 7 and 8 give Alpha, and 0,
    // the partition of the classes themselves, gives no class. The lambda holds this, so it must
    // not outlive the fixture; ServicesRelations was handed to the guard above for that.
    ServicesRelations.ClasseDePartition = [this](Integer p) { return p == 9 ? beta_ : p >= 7 ? alpha_ : Cardinal(0); };
    for (Cardinal p : {g1_, g2_, latin_}) ASSERT_TRUE(CreerRelation(alpha_, p));
    ASSERT_TRUE(CreerRelation(beta_, b1_));
    // The only link made between parts, which is why Latin is expected with type 1 and G2 with
    // type 0 in the lines of G1.
    ASSERT_TRUE(CreerLienPartieEntreRessources(g1_, latin_, false));
    ASSERT_TRUE(CreerEleve("Martin", "Paul", 0));
    const Cardinal e = XiNumeroCourant(Eleves());
    // The student is put in each class before its part. Being in both G1 and B1 is what brings
    // Beta and B1 into the other links of G1.
    for (Cardinal r : {alpha_, g1_, beta_, b1_}) ASSERT_TRUE(AjouterEleveARessource(e, r));
    InstallerImpression();
    InstallerImpressionRessources();
  }
  void TearDown() override {
    DesinstallerImpressionRessources();
    DesinstallerImpression();
    LibererTablePartitions();
    LibererTableLiensPartie();
    LibererTableRelationsRessourceEleve();
    LibererTableEleves();
    LibererTableColonnes();
    listesessai::FermerBase();
  }
  // Adds a resource with its relation to itself and returns its record number. A nonzero partition
  // should be one already made by Partition.
  static Cardinal Ressource(TGenreRessource genre, const std::string& nom, Integer partition) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Partition = partition;
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    const Cardinal r = XiNumeroCourant(Ressources());
    EXPECT_TRUE(CreerRelation(r, r));
    return r;
  }
  static void Partition(Integer numero, const std::string& nom, Cardinal classe, TColor couleur) {
    // The buffer is emptied first, so that fields not set here do not keep the values of the
    // partition added before.
    UnitePartitions.ViderTampon();
    TablePartitions()->Numero = numero;
    EcrireChaineCourte(TablePartitions()->Nom, 30, nom);
    TablePartitions()->Classe = classe;
    TablePartitions()->Couleur = couleur;
    EXPECT_TRUE(UnitePartitions.Ajouter());
  }
  // Reduces the lines to their kinds, so a whole layout compares in one assertion. The lines are
  // numbered from 1, not 0.
  static std::vector<Byte> Genres(const TTableLignes<TLigneLiens>& lignes) {
    std::vector<Byte> v;
    for (Cardinal n = 1; n <= lignes.Nombre(); ++n) v.push_back(lignes[n].Genre);
    return v;
  }
  TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }

  testsupport::HookGuard hooks_;
  listesessai::TBaseListes base_;
  Cardinal alpha_ = 0, beta_ = 0, g1_ = 0, g2_ = 0, latin_ = 0, b1_ = 0;
  std::vector<std::string> messages_;
  testsupport::TempDir dir_;
};

// One letter for each kind of line, so that an expected page reads as a short sequence: title,
// headings, link, empty.
constexpr Byte T = LigneLiensTitre, E = LigneLiensEntetes, L = LigneLiensLien, V = LigneLiensVide;

// The option groups as built, each with its controls.
TEST_F(LiensParties, OptionControls) {
  TFicheImpDiplomeLiens f(nullptr);
  std::string s;
  // The two trees are joined in this order, and the expected text file has to follow it.
  for (TQSSkinGroupBox* g : {f.GroupBoxOption, f.GroupBoxContenu}) s += epinglagecadres::ArbreCadre(*g);
  testsupport::ComparerAuxAttendus(__FILE__, "controles_diplome_liens.txt", s);
}

// G1: G2 without link, Latin linked; with the option, Beta and its B1
// whose student it shares, without link.
TEST_F(LiensParties, TheLinesOfAPart) {
  for (bool autres : {false, true}) {
    SCOPED_TRACE(autres);
    TTableLignes<TLigneLiens> lignes;
    // Forty rows a page hold the longest case, nine lines, so no continuation mixes with the
    // contents checked here.
    ConstruireLignesLiens(lignes, 40, {g1_}, {false, autres});
    const std::vector<Byte> attendus =
        autres ? std::vector<Byte>{T, E, L, L, V, E, L, L, V} : std::vector<Byte>{T, E, L, L, V};
    // With the option, a second block of headings, links and empty line follows under the same
    // title. The assertion is fatal because the indexes below rely on this length.
    ASSERT_EQ(Genres(lignes), attendus);
    EXPECT_EQ(lignes[1].Titre, "G1");
    EXPECT_EQ(lignes[2].Nom, " EcrAffLiensTitreClasses Alpha ");
    struct Ligne {
      std::string nom;
      Byte type;
      TColor couleur;
    };
    for (const Ligne& l : {Ligne{"G2", 0, clRed}, Ligne{"Latin", 1, clYellow}}) {
      bool trouvee = false;
      for (Cardinal n = 3; n <= 4; ++n)
        if (lignes[n].Nom == l.nom) {
          trouvee = true;
          EXPECT_EQ(lignes[n].TypeLien, l.type) << l.nom;
          EXPECT_EQ(lignes[n].Couleur, l.couleur) << l.nom;
          EXPECT_EQ(lignes[n].Section, 0);
        }
      EXPECT_TRUE(trouvee) << l.nom;
    }
    if (autres) {
      EXPECT_EQ(lignes[6].Nom, " EcrAffLiensListeDePartieOuDiplome ");
      // The two names are joined before the search, so the order of B1 and Beta is left free as
      // well.
      const std::string noms = lignes[7].Nom + "|" + lignes[8].Nom;
      EXPECT_NE(noms.find("B1"), std::string::npos) << noms;
      EXPECT_NE(noms.find("Beta"), std::string::npos) << noms;
      for (Cardinal n : {7u, 8u}) {
        // Type 3 is the one written "  X  " in black and white, unlike the 0 of G2, whose text is
        // empty.
        EXPECT_EQ(lignes[n].TypeLien, 3);
        EXPECT_EQ(lignes[n].Section, 1);
      }
    }
  }
}

// A class prints only its other links, and nothing without the option.
TEST_F(LiensParties, AClassPrintsOnlyItsOtherLinks) {
  TTableLignes<TLigneLiens> sans, avec;
  ConstruireLignesLiens(sans, 40, {alpha_}, {false, false});
  // Not even the title is written when a class has no section to print.
  EXPECT_EQ(sans.Nombre(), 0u);
  ConstruireLignesLiens(avec, 40, {alpha_}, {false, true});
  // Fatal, as the lines read next must exist.
  ASSERT_GE(avec.Nombre(), 3u);
  EXPECT_EQ(avec[1].Genre, T);
  EXPECT_EQ(avec[2].Genre, E);
  // The first headings met already belong to section 1: the section of the parts is left out along
  // with its headings.
  EXPECT_EQ(avec[2].Section, 1);
}

// On pages of 3 rows the second link row starts a page under the title,
// continued, and the heading again.
TEST_F(LiensParties, ContinuedOnTheNextPage) {
  TTableLignes<TLigneLiens> lignes;
  ConstruireLignesLiens(lignes, 3, {g1_}, {false, false});
  // Title, headings and one link fill the first page, and the repeated title and headings leave
  // room for the second link only. The list ends exactly at row 6, without the empty line that
  // closes it on a longer page.
  EXPECT_EQ(Genres(lignes), (std::vector<Byte>{T, E, L, T, E, L}));
  EXPECT_EQ(lignes[4].Titre, "G1 SupConstSuiteEntreParentheses");
  // One resource a page: the next one on a fresh page.
  TTableLignes<TLigneLiens> deux;
  ConstruireLignesLiens(deux, 10, {g1_, g2_}, {true, false});
  EXPECT_EQ(deux[11].Genre, T);
  EXPECT_EQ(deux[11].Titre, "G2");
}

TEST_F(LiensParties, BlackAndWhiteLinkTexts) {
  // The index is the link type. The fifth entry, for type 4, checks the answer to a value outside
  // the four known ones.
  const std::vector<std::string> attendus = {"", "<--->", "<-X->", "  X  ", "??"};
  for (Byte t = 0; t < 5; ++t) EXPECT_EQ(TexteTypeLien(t), attendus[t]) << int(t);
}

TEST_F(LiensParties, ToPdfInBlackAndWhite) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  // A class has no lines of its own without the other links, so its parts must be listed for the
  // print to have contents.
  OptionsComposition[GenreClasse] = true;
  const std::string pdf = dir_.File("Liens.pdf");
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), "CLASSES.LIENS", pdf, [](TFicheImpressionListe& f) {
    f.QRVCLImprimante1->RbTout->SetChecked(true);
    f.QRVCLImprimante1->CliquerRessource(3);
    // Makes the links come out as texts that pdftotext can find: "<--->" is the link of G1 and
    // Latin.
    f.QRVCLImprimante1->SetImprimerNoirEtBlanc(true);
  });
  ASSERT_TRUE(r.Montree);
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
  if (outilspdf::Present("qpdf")) {
    EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
  }
  const std::string texte = outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  for (const char* t : {"G1", "G2", "Latin", "<--->", "SupConstLien1"})
    EXPECT_NE(texte.find(t), std::string::npos) << t << texte;
}

}  // namespace ficheimpdiplomeliens_test
