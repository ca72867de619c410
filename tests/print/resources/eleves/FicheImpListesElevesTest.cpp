// The prints of the students of classes and of groups: the page rule of a
// list (a list that fits a page starts on the current page only when it
// fits the rest of it), the headings again at the top of each page of a
// long list, a student of two chosen groups listed once with both names,
// the columns of each disposition, and both screens through the print
// registry to PDF.
#include "print/resources/eleves/FicheImpListesEleves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "BaseListesEssai.h"
#include "EpinglageCadres.h"
#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "platform/qt/StdCtrls.h"
#include "print/framework/ImpressionUtil.h"
#include "print/framework/InstallationImpression.h"
#include "print/resources/InstallationImpressionRessources.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "tests/print/lists/OuvertureImpression.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/lists/SupColon.h"
#include "ui/skin/QSGroupBox.h"

namespace ficheimplisteseleves_test {

// The resource-list base with: class "Terminale" (12 students E100..E111),
// class "Seconde" (E112, E113 and E100 too), group "Sciences" holding
// Terminale, group "Langues" holding Seconde.
class ListesEleves : public ::testing::Test {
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
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(ServicesListeEleves);
    listesessai::OuvrirBase(base_);
    NouveauxParametresBase(46000);
    InitialiserCatalogueColonnes(false);
    CreerTableEleves();
    CreerTableRelationsRessourceEleve();
    CreerTableLiensPartie();
    terminale_ = Ressource(GenreClasse, "TER", "Terminale");
    seconde_ = Ressource(GenreClasse, "SEC", "Seconde");
    sciences_ = Ressource(GenreGroupe, "SCI", "Sciences");
    langues_ = Ressource(GenreGroupe, "LAN", "Langues");
    ASSERT_TRUE(CreerRelation(sciences_, terminale_));
    ASSERT_TRUE(CreerRelation(langues_, seconde_));
    for (int i = 0; i < 14; ++i) {
      ASSERT_TRUE(CreerEleve("E" + std::to_string(100 + i), "Prenom", 0));
      eleves_.push_back(XiNumeroCourant(Eleves()));
      ASSERT_TRUE(AjouterEleveARessource(eleves_.back(), i < 12 ? terminale_ : seconde_));
    }
    ASSERT_TRUE(AjouterEleveARessource(eleves_[0], seconde_));
    InstallerImpression();
    InstallerImpressionRessources();
  }
  void TearDown() override {
    DesinstallerImpressionRessources();
    DesinstallerImpression();
    ReinitialiserListeEleves();
    LibererTableLiensPartie();
    LibererTableRelationsRessourceEleve();
    LibererTableEleves();
    LibererTableColonnes();
    listesessai::FermerBase();
  }
  static Cardinal Ressource(TGenreRessource genre, const std::string& code, const std::string& nom) {
    EXPECT_TRUE(CreerRessource(genre, code, nom, 0, false, 0, "")) << nom;
    const Cardinal r = XiNumeroCourant(Ressources());
    if (!listesessai::LigneDe(r)) {
      EXPECT_TRUE(CreerRelation(r, r));
    }
    EXPECT_TRUE(XiLire(RelationsRessources(), listesessai::LigneDe(r)));
    RelationsRessources()->Listee = 1;
    RelationsRessources()->Extraction = 1;
    EXPECT_TRUE(XiModifier(RelationsRessources()));
    return r;
  }
  static std::vector<Byte> Genres(const TTableLignes<TLigneListeEleves>& lignes) {
    std::vector<Byte> v;
    for (Cardinal n = 1; n <= lignes.Nombre(); ++n) v.push_back(lignes[n].Genre);
    return v;
  }
  TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }

  testsupport::HookGuard hooks_;
  listesessai::TBaseListes base_;
  Cardinal terminale_ = 0, seconde_ = 0, sciences_ = 0, langues_ = 0;
  std::vector<Cardinal> eleves_;
  std::vector<std::string> messages_;
  testsupport::TempDir dir_;
};

// The option groups as built, each with its controls.
TEST_F(ListesEleves, OptionControls) {
  TFicheImpDiplomeEleve f(nullptr);
  std::string s;
  for (TQSSkinGroupBox* g : {f.GroupBoxDisposition, f.GroupBoxColonneOptionnelle}) s += epinglagecadres::ArbreCadre(*g);
  testsupport::ComparerAuxAttendus(__FILE__, "controles_listes_eleves.txt", s);
}

// A list of 13 lines (title, blank, headings, 10 students) on pages of 40
// rows: on the current page with 13 rows left, on the next one with 12.
TEST_F(ListesEleves, AListStartsWhereItFits) {
  // Ten students: Seconde's three and seven more.
  for (int i = 1; i <= 7; ++i) ASSERT_TRUE(AjouterEleveARessource(eleves_[std::size_t(i)], seconde_));
  ASSERT_EQ(ElevesDesRessources({seconde_}).size(), 10u);
  struct Cas {
    Cardinal avant;
    Cardinal titre;  // the line of the title, from 1
  };
  for (const Cas& cas : {Cas{27, 28}, Cas{28, 41}, Cas{0, 1}, Cas{40, 41}}) {
    SCOPED_TRACE(cas.avant);
    TTableLignes<TLigneListeEleves> lignes;
    for (Cardinal i = 0; i < cas.avant; ++i) lignes.Ajouter();
    ConstruireListesEleves(lignes, 40, {seconde_}, true, true);
    ASSERT_GE(lignes.Nombre(), cas.titre);
    EXPECT_EQ(lignes[cas.titre].Genre, LigneListeElevesTitre);
    EXPECT_EQ(lignes[cas.titre].Nom, "Seconde  (10)");
    EXPECT_EQ(lignes.Nombre(), cas.titre + 12);  // nothing after the last list
  }
  // A list longer than a page starts where it is.
  TTableLignes<TLigneListeEleves> lignes;
  for (Cardinal i = 0; i < 3; ++i) lignes.Ajouter();
  ConstruireListesEleves(lignes, 8, {seconde_}, true, true);
  EXPECT_EQ(lignes[4].Genre, LigneListeElevesTitre);
}

// A titled list cut by a page end: the title (continued) and the headings
// again at the top of the next page; two lists apart by a page end or a
// blank line.
TEST_F(ListesEleves, ContinuationAndSeparation) {
  TTableLignes<TLigneListeEleves> lignes;
  ConstruireListesEleves(lignes, 10, {terminale_}, true, true);
  using G = std::vector<Byte>;
  const G attendus = {1, 0, 2, 3, 3, 3, 3, 3, 3, 3,  // 7 of the 12 students
                      1, 0, 2, 3, 3, 3, 3, 3};
  EXPECT_EQ(Genres(lignes), attendus);
  EXPECT_EQ(lignes[11].Nom, "Terminale  (12) - SupImpressionSuite");
  for (bool unePage : {true, false}) {
    SCOPED_TRACE(unePage);
    TTableLignes<TLigneListeEleves> deux;
    ConstruireListesEleves(deux, 40, {seconde_, terminale_}, true, unePage);
    // Seconde's 6 lines, then a page end or one blank line.
    EXPECT_EQ(deux[unePage ? 41 : 8].Genre, LigneListeElevesTitre);
    EXPECT_EQ(deux[7].Genre, LigneListeElevesVide);
  }
}

// One list for both groups: no title, each student once, the one of both
// groups with both names.
TEST_F(ListesEleves, OneListForAllGroups) {
  TTableLignes<TLigneListeEleves> lignes;
  ConstruireListesEleves(lignes, 40, {sciences_, langues_, sciences_}, false, true);
  ASSERT_EQ(lignes.Nombre(), 15u);  // headings and 14 students
  EXPECT_EQ(lignes[1].Genre, LigneListeElevesEntetes);
  std::vector<std::string> noms;
  for (Cardinal n = 2; n <= lignes.Nombre(); ++n) noms.push_back(lignes[n].Nom);
  EXPECT_TRUE(std::is_sorted(noms.begin(), noms.end()));
  EXPECT_EQ(std::adjacent_find(noms.begin(), noms.end()), noms.end());
  EXPECT_EQ(lignes[2].Nom.rfind("E100", 0), 0u);
  EXPECT_EQ(lignes[2].Groupes, "Langues, Sciences");
  EXPECT_EQ(lignes[3].Groupes, "Sciences");
}

TEST_F(ListesEleves, TheColumnsOfEachDisposition) {
  auto cles = [](const TOptionsListesEleves& o, bool groupes) {
    std::vector<std::string> v;
    Integer unites = 0;
    for (const TColonneListeEleves& c : ColonnesListesEleves(o, groupes)) {
      v.push_back(c.CleCatalogue.empty() ? c.CleTitre : c.CleCatalogue);
      unites += c.Unites;
    }
    v.push_back(std::to_string(unites));
    return v;
  };
  TOptionsListesEleves parGroupe, pourTous, sansOptions;
  pourTous.UneListeParRessource = false;
  sansOptions.ColTD = sansOptions.ColOption = false;
  using V = std::vector<std::string>;
  EXPECT_EQ(cles(parGroupe, true), (V{"ColEleveNom", "ColEleveNaissance", "ColEleveClasse", "SupConstTd2",
                                      "SupConstOptions1", "9"}));
  EXPECT_EQ(cles(pourTous, true), (V{"ColEleveNom", "ColEleveNaissance", "ColEleveGroupes", "ColEleveClasse",
                                     "SupConstTd2", "SupConstOptions1", "11"}));
  EXPECT_EQ(cles(parGroupe, false), (V{"ColEleveNom", "ColEleveNaissance", "SupConstTd2", "SupConstOptions1", "7"}));
  EXPECT_EQ(cles(pourTous, false), (V{"ColEleveNom", "ColEleveNaissance", "ColEleveClasse", "SupConstTd2",
                                      "SupConstOptions1", "9"}));
  EXPECT_EQ(cles(sansOptions, false), (V{"ColEleveNom", "ColEleveNaissance", "3"}));
  sansOptions.ColEmail = true;
  EXPECT_EQ(cles(sansOptions, true), (V{"ColEleveNom", "ColEleveNaissance", "ColEleveClasse", "SupConstEmail", "8"}));
}

// Both screens to PDF through the registry: one list per resource with its
// title, the students in name order.
TEST_F(ListesEleves, BothScreensToPdf) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  struct Cas {
    const char* chemin;
    const char* titre;
  };
  for (const Cas& cas : {Cas{"GROUPES.LISTEELEVES", "Sciences"}, Cas{"CLASSES.LISTEELEVES", "Terminale"}}) {
    SCOPED_TRACE(cas.chemin);
    const std::string pdf = dir_.File(std::string(cas.chemin) + ".pdf");
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), cas.chemin, pdf, [](TFicheImpressionListe& f) {
      f.QRVCLImprimante1->RbTout->SetChecked(true);
      f.QRVCLImprimante1->CliquerRessource(3);
    });
    ASSERT_TRUE(r.Montree);
    ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
    if (outilspdf::Present("qpdf")) {
      EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
    }
    const std::string texte = outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
    // The title and its count (the text tool joins the blanks).
    const std::size_t titre = texte.find(cas.titre);
    ASSERT_NE(titre, std::string::npos) << texte;
    EXPECT_EQ(texte.find("(12)", titre), texte.find_first_not_of(' ', titre + std::string(cas.titre).size())) << texte;
    EXPECT_NE(texte.find("E111"), std::string::npos) << texte;
    EXPECT_LT(texte.find("E101"), texte.find("E111")) << texte;
  }
}

// While the groups list shows their members, the panel shows the detail
// line of each choice, and the screen is 25 pixels higher.
TEST_F(ListesEleves, TheDetailLineWithTheMembers) {
  for (const bool composition : {false, true}) {
    SCOPED_TRACE(composition);
    OptionsComposition[GenreGroupe] = composition;
    bool detail = !composition;
    Integer hauteur = 0;
    std::string tout, ligne;
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(
        Registre(), "GROUPES.LISTEELEVES", dir_.File("detail.pdf"), [&](TFicheImpressionListe& f) {
          detail = f.QRVCLImprimante1->B_DetailRessources();
          hauteur = f.Height();
          f.QRVCLImprimante1->RbTout->SetChecked(true);
          tout = f.QRVCLImprimante1->DetailTout();
          ligne = f.QRVCLImprimante1->LblDetail->Caption();
        });
    ASSERT_TRUE(r.Montree);
    EXPECT_EQ(detail, composition);
    if (composition) {
      EXPECT_EQ(hauteur, 635 + 25);
      // Both groups and their classes.
      EXPECT_EQ(tout, TexteNombreGenre(2, GenreGroupe) + " - " + TexteNombreGenre(2, GenreClasse));
      EXPECT_EQ(ligne, tout);
    } else {
      EXPECT_EQ(hauteur, 635);
    }
  }
}

// One PDF file per group, named after it; a group without students gives
// no file.
TEST_F(ListesEleves, OnePdfPerGroup) {
  Ressource(GenreGroupe, "VID", "Vide");
  const std::filesystem::path dossier = dir_.File("ParGroupe");
  std::filesystem::create_directories(dossier);
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(
      Registre(), "GROUPES.LISTEELEVES", (dossier / "Listes.pdf").string(), [](TFicheImpressionListe& f) {
        f.QRVCLImprimante1->RbTout->SetChecked(true);
        f.QRVCLImprimante1->CliquerRessource(3);
        f.QRVCLImprimante1->ChkUnDocumentParRessource->SetChecked(true);
      });
  ASSERT_TRUE(r.Montree);
  std::vector<std::string> fichiers;
  for (const auto& e : std::filesystem::directory_iterator(dossier)) fichiers.push_back(e.path().filename().string());
  std::sort(fichiers.begin(), fichiers.end());
  ASSERT_EQ(fichiers.size(), 2u) << (messages_.empty() ? "" : messages_.back());
  EXPECT_NE(fichiers[0].find("Langues"), std::string::npos) << fichiers[0];
  EXPECT_NE(fichiers[1].find("Sciences"), std::string::npos) << fichiers[1];
}

}  // namespace ficheimplisteseleves_test
