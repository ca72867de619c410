// The weekly follow-up print of apprentice-centre teachers: the rows a
// teacher needs, his rows (labels, contributions, selected-lines mode,
// months, total rows, page filling, no counters without the
// apprentice-centre management), and the screen through the registry: a
// page per teacher, the report's font fitted and put back after the run.
#include "print/lists/cfa/FicheImpEnseignantRealiseParSemaine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <string>
#include <vector>

#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/resources/SupQuotites.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "platform/qt/Dialogs.h"
#include "print/framework/InstallationImpression.h"
#include "print/modele/SuiviHebdomadaireCFA.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "tests/print/lists/OuvertureImpression.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"
#include "viewmodel/lists/TablesColonnes.h"

namespace ficheimpenseignantrealiseparsemaine_test {

constexpr TDateTime Lundi2Septembre = 45537;

TEST(LignesSuivi, RowsATeacherNeeds) {
  TOptionsSuivi o;
  for (Integer s = 1; s <= 52; ++s) o.Semaines.push_back(s);
  EXPECT_EQ(LignesParEnseignant(o), 55);  // 52 weeks and three totals
  o.TotalRealise = false;
  EXPECT_EQ(LignesParEnseignant(o), 54);
  o.Semaines = {5, 3};
  o.LignesSelection = true;
  EXPECT_EQ(LignesParEnseignant(o), 4);
}

class ImpressionSuiviHebdomadaire : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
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
    hooks_.Keep(ServicesMatieres);
    hooks_.Keep(ServicesCours);
    hooks_.Keep(ServicesApports);
    hooks_.Keep(ServicesSuiviHebdomadaire);
    coursdetest::OuvrirBaseDeCours();
    ParametresBase()->ModifierPremiereDate(Lundi2Septembre);
    InitialiserCatalogueColonnes(false);
    InstallerImpression();
    InstallerImpressionListes();
  }
  void TearDown() override {
    DesinstallerImpressionListes();
    DesinstallerImpression();
    LibererTableColonnes();
    coursdetest::FermerBaseDeCours();
  }
  // A listed and extracted teacher, 1h30 of contribution over weeks 1 to
  // 10; with `mensuel` a monthly quota.
  static Cardinal Enseignant(const std::string& nom, bool mensuel = false, const std::string& code = "",
                             bool extrait = true) {
    InitialiserRessource(GenreProfesseur, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    EcrireChaineCourte(Ressources()->Code, 16, code.empty() ? nom.substr(0, 3) : code);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    Ressources()->QuotaMensuel = mensuel ? 1000 : 0;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    const Cardinal r = XiNumeroCourant(Ressources());
    if (!ExisteRelation(r, r)) {
      EXPECT_TRUE(CreerRelation(r, r)) << nom;
    }
    EXPECT_TRUE(AllerRelationRessources(r, r));
    RelationsRessources()->Listee = 1;
    RelationsRessources()->Extraction = extrait ? 1 : 0;
    UniteRelationsRessources.Modifier();
    EXPECT_TRUE(XiLire(Ressources(), r));
    EXPECT_TRUE(ModifierQuotiteHebdomadaire(150, TypeDomaineHebdomadaire::Intervalle(1, 10)));
    return r;
  }
  static TOptionsSuivi Annee() { return OptionsSuiviCourantes(false); }
  testsupport::HookGuard hooks_;
  std::vector<std::string> messages_;
  testsupport::TempDir dir_;
};

// The year's weeks, then the total rows, then blank rows to the page's end;
// week 1 labelled by the base's first date; the contributions of the quota
// record; the counters left empty with the apprentice-centre management
// off, never another teacher's.
TEST_F(ImpressionSuiviHebdomadaire, RowsOfATeacher) {
  ASSERT_FALSE(ParametresBase()->CFA());
  const Cardinal dupont = Enseignant("Dupont");
  ASSERT_TRUE(XiLire(Ressources(), dupont));
  TTableLignes<TLigneSuivi> lignes;
  EXPECT_FALSE(AjouterLignesSuivi(Annee(), 60, lignes));
  ASSERT_EQ(lignes.Nombre(), 60u);
  EXPECT_EQ(lignes[1].Genre, LigneSuiviSemaine);
  EXPECT_EQ(lignes[1].Libelle, "02/09/2024");
  EXPECT_EQ(lignes[2].Libelle, "2");
  EXPECT_EQ(lignes[1].Valeur(TValeurSuivi::Apport), "1h30");
  EXPECT_EQ(lignes[11].Valeur(TValeurSuivi::Apport), "0h00");
  EXPECT_NE(lignes[1].Enseignant.find("Dupont"), std::string::npos);
  for (Cardinal n = 1; n <= 52; ++n) {
    EXPECT_TRUE(lignes[n].Valeur(TValeurSuivi::T1).empty()) << n;
    EXPECT_TRUE(lignes[n].Valeur(TValeurSuivi::T2Realise).empty()) << n;
    EXPECT_TRUE(lignes[n].Mois.empty());
  }
  EXPECT_EQ(lignes[53].Genre, LigneSuiviTotal);
  // Titles are cut to 15 characters.
  EXPECT_EQ(lignes[53].Libelle, std::string("EcrQuotiteCFATitreLigneTotauxRealise").substr(0, 15));
  EXPECT_EQ(lignes[55].Libelle, "SupConstTotal1");
  EXPECT_EQ(lignes[55].Valeur(TValeurSuivi::Apport), "15h00");  // 10 weeks of 1h30
  EXPECT_EQ(lignes[56].Genre, LigneSuiviVide);
  EXPECT_EQ(lignes[60].Genre, LigneSuiviVide);
}

// The selected-lines mode: the selected weeks in selection order, the
// selection total only, no months for a monthly teacher; the year mode of a
// monthly teacher gives each week its month.
TEST_F(ImpressionSuiviHebdomadaire, SelectedLinesAndMonths) {
  const Cardinal martin = Enseignant("Martin", true);
  ServicesSuiviHebdomadaire.LignesSelectionnees = [] { return std::vector<Integer>{5, 3}; };
  ASSERT_TRUE(XiLire(Ressources(), martin));
  TTableLignes<TLigneSuivi> lignes;
  EXPECT_TRUE(AjouterLignesSuivi(OptionsSuiviCourantes(true), 10, lignes));
  ASSERT_EQ(lignes.Nombre(), 10u);
  EXPECT_EQ(lignes[1].Libelle, "5");
  EXPECT_EQ(lignes[2].Libelle, "3");
  EXPECT_EQ(lignes[3].Genre, LigneSuiviTotal);
  EXPECT_EQ(lignes[3].Libelle, std::string("SupConstS\xE9lection2").substr(0, 15));
  EXPECT_EQ(lignes[3].Valeur(TValeurSuivi::Apport), "3h00");
  EXPECT_EQ(lignes[4].Genre, LigneSuiviVide);
  EXPECT_TRUE(lignes[1].Mois.empty());
  lignes.Vider();
  ASSERT_TRUE(XiLire(Ressources(), martin));
  AjouterLignesSuivi(Annee(), 60, lignes);
  // Week 1 (2 September) opens September; its weeks run on.
  EXPECT_FALSE(lignes[1].Mois.empty());
  EXPECT_EQ(lignes[1].SemainesAvant, 0);
  EXPECT_GT(lignes[1].SemainesApres, 0);
  const Cardinal fin = Cardinal(1 + lignes[1].SemainesApres);
  EXPECT_EQ(lignes[fin].SemainesApres, 0);
  EXPECT_EQ(lignes[fin].SemainesAvant, Integer(fin) - 1);
  EXPECT_EQ(lignes[fin].Mois, lignes[1].Mois);
  EXPECT_NE(lignes[fin + 1].Mois, lignes[1].Mois);
}

// Through the registry, every teacher ("Tout") while the follow-up is
// shown: one page each, the report's font lowered to fit 55 rows, then put
// back as it was; nothing printed while the follow-up is not shown.
TEST_F(ImpressionSuiviHebdomadaire, APagePerTeacherAndTheFontPutBack) {
  if (!outilspdf::Present("pdftotext") || !outilspdf::Present("pdfinfo")) GTEST_SKIP() << "poppler missing";
  Enseignant("Dupont");
  Enseignant("Martin", true);
  TDefinitionImpressionClientGraphique& registre =
      *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  for (bool affiche : {true, false}) {
    SCOPED_TRACE(affiche);
    ServicesSuiviHebdomadaire.Affiche = [affiche] { return affiche; };
    const std::string pdf = dir_.File(affiche ? "Suivi.pdf" : "Rien.pdf");
    Integer avant = 0, apres = -1;
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(
        registre, "PROFESSEURS.CFASUIVIHEBDO", pdf,
        [&](TFicheImpressionListe& f) {
          f.QRVCLImprimante1->RbTout->SetChecked(true);
          f.QRVCLImprimante1->CliquerRessource(3);
          f.QRVCLImprimante1->DefinirCible(3);
          avant = f.QRVCLReport1.FontSize;
          testsupport::HookGuard dialogue(FileDialogHook, [&](TOpenDialog* d, bool) {
            d->FileName = pdf;
            return true;
          });
          f.QRVCLImprimante1->Cliquer(2);
          apres = f.QRVCLReport1.FontSize;
        },
        false);
    ASSERT_TRUE(r.Montree);
    EXPECT_EQ(apres, avant);
    if (!affiche) {
      EXPECT_FALSE(std::filesystem::exists(pdf));
      continue;
    }
    ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
    EXPECT_EQ(outilspdf::Champ(outilspdf::Lancer("pdfinfo '" + pdf + "'").Sortie, "Pages"), "2");
    const std::string texte = outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
    // Week 1 labelled by the first date (shortened to its cell).
    for (const char* nom : {"Dupont", "Martin", "02/09/20"}) EXPECT_NE(texte.find(nom), std::string::npos) << nom;
    if (outilspdf::Present("qpdf")) {
      EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
    }
  }
}

// A teachers list whose selected rows are given relations.
class SelectionEssai : public IAffichageListe {
 public:
  TQSSkinListe* Liste() const override { return nullptr; }
  void LireSelection(TypeTableIndices& selection) override {
    TableIndVider(selection);
    for (Cardinal r : relations) TableIndInsererTrie(r, selection);
  }
  std::vector<Cardinal> relations;
};

// "Sélection" on a list sorted for the print by code, one teacher filtered
// out of the extraction: the selected rows' teachers, read before the print
// sort, each on his page in the sort's order, and nobody else.
TEST_F(ImpressionSuiviHebdomadaire, SelectionPrintsTheSelectedRowsTeachers) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "poppler missing";
  std::vector<Cardinal> relations;
  for (const auto& [nom, code, extrait] : {std::tuple{"Albert", "ZZ", true}, std::tuple{"Zola", "AA", true},
                                          std::tuple{"Martin", "MM", false}}) {
    Enseignant(nom, false, code, extrait);
    relations.push_back(XiNumeroCourant(RelationsRessources()));
  }
  hooks_.Keep(TrisListes);
  hooks_.Keep(InfosListes[TypeListeProfesseurs].Liste);
  const auto table = TableCleColonnes(4);
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].Cle && std::string(table[i].Cle) == "ColProfCode")
      TrisListes[Byte(TypeListeTri::Professeurs)].Impression = Byte(i);
  SelectionEssai liste;
  liste.relations = {relations[0], relations[1]};
  InfosListes[TypeListeProfesseurs].Liste = &liste;
  ServicesSuiviHebdomadaire.Affiche = [] { return true; };
  const std::string pdf = dir_.File("Selection.pdf");
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(
      *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme()),
      "PROFESSEURS.CFASUIVIHEBDO", pdf, [](TFicheImpressionListe& f) {
        f.QRVCLImprimante1->RbSelection->SetChecked(true);
        f.QRVCLImprimante1->CliquerRessource(1);
      });
  ASSERT_TRUE(r.Montree);
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
  const std::string texte = outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  EXPECT_NE(texte.find("Zola"), std::string::npos) << texte;
  EXPECT_LT(texte.find("Zola"), texte.find("Albert")) << texte;
  EXPECT_EQ(texte.find("Martin"), std::string::npos) << texte;
}

}  // namespace ficheimpenseignantrealiseparsemaine_test
