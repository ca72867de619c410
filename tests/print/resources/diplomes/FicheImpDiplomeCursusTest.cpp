// The subject contributions print of the classes: its columns by grouping
// order, the lines of the contribution tree (the placed marks of a part's
// contributions, a class per page only when the classes come first), the
// display's table and criteria given back, and the screen through the
// print registry in black and white (" V " for the heading and the marks).
#include "print/resources/diplomes/FicheImpDiplomeCursus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EpinglageCadres.h"
#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "containers/EnsembleNumeros.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "grid/NotationGrille.h"
#include "print/framework/InstallationImpression.h"
#include "print/resources/InstallationImpressionRessources.h"
#include "support/DescriptionControles.h"
#include "support/TestSupport.h"
#include "tests/print/lists/OuvertureImpression.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSGroupBox.h"
#include "viewmodel/BaseCursusEssai.h"
#include "viewmodel/RessourcesEssai.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/curricula/CochesApports.h"
#include "viewmodel/curricula/TableApportsMatiere.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"

namespace ficheimpdiplomecursus_test {

TEST(ColonnesApportImp, ByOrderWithAndWithoutModules) {
  using V = std::vector<Byte>;
  const Byte D = ColApportDiplome, M = ColApportModule, S = ColApportMatiere, T = ColApportType, C = ColApportCoche,
             H = ColApportDuree, P = ColApportPeriode;
  struct Cas {
    Integer ordre;
    bool modules;
    V attendu;
  };
  const Cas cas[] = {{0, true, V{M, S, T, D, C, H, P}}, {0, false, V{S, T, D, C, H, P}},
                     {1, true, V{D, M, S, T, C, H, P}}, {1, false, V{D, S, T, C, H, P}},
                     {2, true, V{D, M, T, S, C, H, P}}, {2, false, V{D, T, S, C, H, P}},
                     {7, true, V{D, M, S, T, C, H, P}}};
  for (const Cas& c : cas) EXPECT_EQ(ColonnesApportImp(c.ordre, c.modules), c.attendu) << c.ordre << c.modules;
}

// The curricula base: the class 6A (Bac Pro) and the TD part 6B TD1 (CAP),
// every contribution of the part ticked.
class ApportsDiplomes : public cursusessai::BaseCursus {
 protected:
  void SetUp() override {
    BaseCursus::SetUp();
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
    hooks_.Keep(CritereApport1);
    hooks_.Keep(CritereApport2);
    hooks_.Keep(CritereApport3);
    if (!TableColonnes) InitialiserCatalogueColonnes(false);
    Preferences(1, true);
    CritereApport1 = CritereDiplome;
    CritereApport2 = CritereModule;
    CritereApport3 = CritereMatiere;
    RemplirTableAffApportMatiere(TEnsembleNumeros(std::vector<Cardinal>{base_.TD1}));
    ASSERT_GT(EcrireCochesApports(CC_MettreSelection, LignesCochesApports(CC_EnleverTous, {})), 0);
    LibererTableAffApportMatiere();
    InstallerImpression();
    InstallerImpressionRessources();
  }
  void TearDown() override {
    DesinstallerImpressionRessources();
    DesinstallerImpression();
    LibererTableAffApportMatiere();
    BaseCursus::TearDown();
  }
  static void Preferences(Integer ordre, bool modules) {
    TParametresUtilisateur* p = ParametresUtilisateur();
    p->ModifierApportsParDiplome(ordre);
    p->ModifierApportsAvecModules(modules);
    p->ModifierOptionAffichageApports(3);
    p->ModifierUnitesCompatiblesSeulement(false);
    p->ModifierAfficherParenteParties(false);
    p->ModifierAfficherParenteClasses(false);
  }
  TEnsembleNumeros Diplomes() const { return TEnsembleNumeros(std::vector<Cardinal>{base_.Classe6A, base_.TD1}); }
  TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }

  std::vector<std::string> messages_;
  testsupport::TempDir dir_;
};

// Classes first: the part's contributions placed, the class's not; with
// the option the part starts the second page. Grouped by module first,
// no page is ended.
TEST_F(ApportsDiplomes, LinesMarksAndPages) {
  TTableLignes<TLigneApportImp> lignes;
  ConstruireLignesApportsImp(lignes, 40, Diplomes(), false);
  ASSERT_GT(lignes.Nombre(), 4u);
  EXPECT_EQ(lignes[1].Genre, 0);
  EXPECT_EQ(lignes[1].Diplome.rfind("6A", 0), 0u) << lignes[1].Diplome;
  Cardinal part = 0, contributions = 0;
  for (Cardinal n = 1; n <= lignes.Nombre(); ++n) {
    const TLigneApportImp& l = lignes[n];
    EXPECT_NE(l.Genre, LigneApportVide) << n;
    if (l.Genre == 0 && l.Diplome.rfind("6B TD1", 0) == 0) part = n;
    if (l.Genre != 3) {
      EXPECT_EQ(l.Coche, 0) << n;
      EXPECT_TRUE(l.Periode.empty()) << n;
      continue;
    }
    ++contributions;
    EXPECT_FALSE(l.Module.empty()) << n;
    // The class's contributions of the course category are placed.
    EXPECT_EQ(l.Coche, part != 0 || l.Type == "Cours" ? 1 : 0) << n << " " << l.Diplome << " " << l.Matiere;
  }
  ASSERT_GT(part, 1u);
  EXPECT_GT(contributions, 0u);

  TTableLignes<TLigneApportImp> parPage;
  ConstruireLignesApportsImp(parPage, 40, Diplomes(), true);
  ASSERT_EQ(parPage.Nombre(), 40 + lignes.Nombre() - part + 1);
  EXPECT_EQ(parPage[41].Diplome, lignes[part].Diplome);
  EXPECT_EQ(parPage[part].Genre, LigneApportVide);

  Preferences(0, true);
  TTableLignes<TLigneApportImp> modules;
  ConstruireLignesApportsImp(modules, 40, Diplomes(), true);
  ASSERT_GT(modules.Nombre(), 0u);
  for (Cardinal n = 1; n <= modules.Nombre(); ++n) EXPECT_NE(modules[n].Genre, LigneApportVide) << n;
  EXPECT_EQ(modules[1].Module, "Atelier");
}

// A part's contribution of the course category shows its class's period
// for it, not its own; its other contributions keep their own.
TEST_F(ApportsDiplomes, PartTakesItsClassPeriodForACourseContribution) {
  // The TD part in a partition of 6B, so that 6B carries it.
  const Integer partition = testsupport::PartitionEssai("Groupes", base_.Classe6B);
  ASSERT_TRUE(XiLire(Ressources(), base_.TD1));
  Ressources()->Partition = partition;
  ASSERT_TRUE(UniteRessources.Modifier());
  ASSERT_EQ(RessourceDeRattachement(base_.TD1), base_.Classe6B);
  ASSERT_TRUE(CreerCalendrier("Annuel", 0));
  const Cardinal calendrier = XiNumeroCourant(Calendriers());
  ASSERT_TRUE(AllerApportMatiere(GenreApportModule, base_.M1, 4, base_.Cours));
  const Cardinal cours = XiNumeroCourant(ApportsMatiere());
  ASSERT_TRUE(AllerApportMatiere(GenreApportModule, base_.M1, 5, base_.TD));
  const Cardinal td = XiNumeroCourant(ApportsMatiere());
  ASSERT_TRUE(CreerRelationApportPeriode(base_.Classe6B, cours, calendrier, 1));
  ASSERT_TRUE(CreerRelationApportPeriode(base_.TD1, cours, calendrier, 2));
  ASSERT_TRUE(CreerRelationApportPeriode(base_.TD1, td, calendrier, 2));
  const std::string classe = TextePeriodeApport(base_.Classe6B, cours);
  const std::string propre = TextePeriodeApport(base_.TD1, td);
  ASSERT_FALSE(classe.empty());
  ASSERT_FALSE(propre.empty());
  ASSERT_NE(classe, propre);
  TTableLignes<TLigneApportImp> lignes;
  ConstruireLignesApportsImp(lignes, 40, Diplomes(), false);
  Integer vues = 0;
  for (Cardinal n = 1; n <= lignes.Nombre(); ++n) {
    const TLigneApportImp& l = lignes[n];
    if (l.Genre != 3 || l.Diplome.rfind("6B TD1", 0) != 0) continue;
    if (l.Matiere == "M4 - Matiere 4") {
      EXPECT_EQ(l.Periode, classe.substr(0, 12));
      ++vues;
    } else if (l.Matiere == "M5 - Matiere 5") {
      EXPECT_EQ(l.Periode, propre.substr(0, 12));
      ++vues;
    }
  }
  EXPECT_EQ(vues, 2);
}

// The print panel is not aligned: 443 high with the option group (the
// classes first), 403 without it.
TEST_F(ApportsDiplomes, PanelHeightByOrder) {
  for (Integer ordre : {1, 0}) {
    Preferences(ordre, true);
    Integer hauteur = 0;
    TAlign alignement = alClient;
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(
        Registre(), "CLASSES.APPMATIERE", dir_.File("x.pdf"),
        [&](TFicheImpressionListe& f) {
          hauteur = f.QRVCLImprimante1->Height();
          alignement = f.QRVCLImprimante1->Align();
        },
        false);
    ASSERT_TRUE(r.Montree) << ordre;
    EXPECT_EQ(hauteur, ordre != 0 ? 443 : 403);
    EXPECT_EQ(alignement, alNone);
  }
}

// The screen's controls and its option group as built, then shown with the
// option group (the classes first) and without it.
TEST_F(ApportsDiplomes, Controls) {
  std::string s;
  {
    TFicheImpDiplomeCursus f(nullptr);
    s = "== construit\n" + testsupport::ArbreControles(f) + epinglagecadres::ArbreCadre(*f.GroupBoxOption);
  }
  for (Integer ordre : {1, 0}) {
    Preferences(ordre, true);
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(
        Registre(), "CLASSES.APPMATIERE", dir_.File("x.pdf"),
        [&](TFicheImpressionListe& f) {
          s += "== montre, ordre " + std::to_string(ordre) + "\n" + testsupport::ArbreControles(f) +
               epinglagecadres::ArbreCadre(*dynamic_cast<TFicheImpDiplomeCursus&>(f).GroupBoxOption);
        },
        false);
    ASSERT_TRUE(r.Montree) << ordre;
  }
  testsupport::ComparerAuxAttendus(__FILE__, "controles_diplome_cursus.txt", s);
}

// The display's table and grouping criteria are the same after a print.
TEST_F(ApportsDiplomes, TheDisplaysTableIsGivenBack) {
  CritereApport1 = CritereMatiere;
  CritereApport2 = CritereType;
  CritereApport3 = CritereDiplome;
  RemplirTableAffApportMatiere(TEnsembleNumeros(std::vector<Cardinal>{base_.Classe6A}));
  LigneApportMatiere* table = TableAffApportMatiere;
  const Integer lignesAffichees = NombreLignesApportsVisibles();
  TTableLignes<TLigneApportImp> lignes;
  ConstruireLignesApportsImp(lignes, 40, Diplomes(), false);
  EXPECT_EQ(TableAffApportMatiere, table);
  EXPECT_EQ(NombreLignesApportsVisibles(), lignesAffichees);
  EXPECT_EQ(CritereApport1, CritereMatiere);
  EXPECT_EQ(CritereApport2, CritereType);
  EXPECT_EQ(CritereApport3, CritereDiplome);
}

TEST_F(ApportsDiplomes, ToPdfInBlackAndWhite) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  OptionsComposition[GenreClasse] = true;
  const std::string pdf = dir_.File("Apports.pdf");
  const auto r =
      ouvertureimpression::ImprimerCheminEnPDF(Registre(), "CLASSES.APPMATIERE", pdf, [](TFicheImpressionListe& f) {
        f.QRVCLImprimante1->RbTout->SetChecked(true);
        f.QRVCLImprimante1->CliquerRessource(3);
        f.QRVCLImprimante1->SetImprimerNoirEtBlanc(true);
      });
  ASSERT_TRUE(r.Montree) << (messages_.empty() ? "" : messages_.back());
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
  if (outilspdf::Present("qpdf")) {
    EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
  }
  const std::string texte = outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  for (const char* t : {"6A", "6B TD1", "Atelier", "Matiere 4", "SupConstDiplome2", "SupConstModule"})
    EXPECT_NE(texte.find(t), std::string::npos) << t << texte;
  // " V " on the heading row, on the part's three placed contributions and
  // on the class's two of the course category.
  std::size_t v = 0;
  for (std::size_t p = texte.find(" V "); p != std::string::npos; p = texte.find(" V ", p + 1)) ++v;
  EXPECT_EQ(v, 6u) << texte;
}

}  // namespace ficheimpdiplomecursus_test
