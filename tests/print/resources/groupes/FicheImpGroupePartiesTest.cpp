// The groups' components print: the heading's texts, the rows of a group
// (none, continued on the next page under its heading again, a heading
// never ending a page), the components' names, the widths measured from
// the texts and fitted to the page, and one PDF file per group only for
// the groups of the list, not for the classes it shows under them.
#include "print/resources/groupes/FicheImpGroupeParties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "BaseListesEssai.h"
#include "EpinglageCadres.h"
#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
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
#include "ui/skin/QSCheckBox.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"
#include "ui/skin/QSGroupBox.h"

namespace ficheimpgroupeparties_test {

// The resource-list base with group "Sciences" holding the classes "Alpha"
// and "Beta", the TD part "G1" (partition "Groupes" of Alpha) and the
// option "Latin" of Beta; the empty group "Vide".
class ComposantesGroupes : public ::testing::Test {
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
    hooks_.Keep(TrisListes);
    hooks_.Keep(ServicesRelations);
    listesessai::OuvrirBase(base_);
    NouveauxParametresBase(46000);
    InitialiserCatalogueColonnes(false);
    CreerTablePartitions();
    sciences_ = Ressource(GenreGroupe, "SCI", "Sciences", 0);
    vide_ = Ressource(GenreGroupe, "VID", "Vide", 0);
    alpha_ = Ressource(GenreClasse, "ALP", "Alpha", 0);
    beta_ = Ressource(GenreClasse, "BET", "Beta", 0);
    UnitePartitions.ViderTampon();
    TablePartitions()->Numero = 7;
    EcrireChaineCourte(TablePartitions()->Nom, 30, "Groupes");
    TablePartitions()->Classe = alpha_;
    ASSERT_TRUE(UnitePartitions.Ajouter());
    g1_ = Ressource(GenrePartieTD, "TD1", "G1", 7);
    latin_ = Ressource(GenrePartieOption, "LAT", "Latin", 8);
    ServicesRelations.ClasseDePartition = [this](Integer p) { return p == 7 ? alpha_ : p == 8 ? beta_ : Cardinal(0); };
    for (Cardinal m : {alpha_, beta_, g1_, latin_}) {
      ASSERT_TRUE(CreerRelation(sciences_, m));
      Lier(sciences_, m);
    }
    InstallerImpression();
    InstallerImpressionRessources();
  }
  void TearDown() override {
    DesinstallerImpressionRessources();
    DesinstallerImpression();
    LibererTablePartitions();
    LibererTableColonnes();
    listesessai::FermerBase();
  }
  static Cardinal Ressource(TGenreRessource genre, const std::string& code, const std::string& nom, Integer partition) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Code, 16, code);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Partition = partition;
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    const Cardinal r = XiNumeroCourant(Ressources());
    EXPECT_TRUE(CreerRelation(r, r));
    Lier(r, r);
    return r;
  }
  // The relation listed and extracted.
  static void Lier(Cardinal a, Cardinal b) {
    TGardePosition garde(UniteRelationsRessources);
    UniteRelationsRessources.PourChaque([&] {
      if (RelationsRessources()->Ressource1 != a || RelationsRessources()->Ressource2 != b) return false;
      RelationsRessources()->Listee = 1;
      RelationsRessources()->Extraction = 1;
      EXPECT_TRUE(XiModifier(RelationsRessources()));
      return true;
    });
  }
  // One millimetre a character.
  static Extended Caracteres(const std::string& t) { return Extended(t.size()); }
  static std::vector<Byte> Genres(const TTableLignes<TLigneComposantes>& lignes) {
    std::vector<Byte> v;
    for (Cardinal n = 1; n <= lignes.Nombre(); ++n) v.push_back(lignes[n].Genre);
    return v;
  }
  TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }

  testsupport::HookGuard hooks_;
  listesessai::TBaseListes base_;
  Cardinal sciences_ = 0, vide_ = 0, alpha_ = 0, beta_ = 0, g1_ = 0, latin_ = 0;
  std::vector<std::string> messages_;
  testsupport::TempDir dir_;
};

// The option groups as built, each with its controls.
TEST_F(ComposantesGroupes, OptionControls) {
  TFicheImpGroupeParties f(nullptr);
  std::string s;
  for (TQSSkinGroupBox* g : {f.GroupBoxOption, f.GroupBoxInfosRegroup}) s += epinglagecadres::ArbreCadre(*g);
  testsupport::ComparerAuxAttendus(__FILE__, "controles_groupe_parties.txt", s);
}

TEST_F(ComposantesGroupes, TheComponentsNames) {
  EXPECT_EQ(NomComposante(alpha_), "Alpha");
  EXPECT_EQ(NomComposante(g1_), "<Alpha> <Groupes> TD1 G1");
  EXPECT_EQ(NomComposante(latin_), "<Beta> LAT Latin");
}

// The heading's information: occupation and headcount as chosen, " - "
// between them only.
TEST_F(ComposantesGroupes, TheHeadingsInformation) {
  struct Cas {
    bool occ, eff;
    const char* infos;
  };
  for (const Cas& cas : {Cas{true, true, "SupConstOccupation1 : 0h00 - SupConstEffectif1 : 0"},
                         Cas{false, true, "SupConstEffectif1 : 0"}, Cas{true, false, "SupConstOccupation1 : 0h00"},
                         Cas{false, false, ""}}) {
    TTableLignes<TLigneComposantes> lignes;
    TOptionsComposantes o;
    o.Occupation = cas.occ;
    o.Effectif = cas.eff;
    o.Code = false;
    TConstructeurComposantes c(lignes, 40, o, Caracteres);
    c.AjouterGroupe(vide_, false);
    ASSERT_EQ(Genres(lignes), (std::vector<Byte>{LigneComposantesGroupe, LigneComposantesAucune}));
    EXPECT_EQ(lignes[1].Nom, "Vide");
    EXPECT_EQ(lignes[1].Infos.find(cas.infos), 0u) << lignes[1].Infos;
    EXPECT_EQ(lignes[1].Infos.empty(), !cas.occ && !cas.eff);
  }
}

// Pages of 5 rows: the group continued under its heading again; a heading
// with one row left moves to the next page; a blank row between groups.
TEST_F(ComposantesGroupes, ContinuationAndHeadingNeverEndsAPage) {
  using G = std::vector<Byte>;
  constexpr Byte T = LigneComposantesGroupe, E = LigneComposantesEntetes, C = LigneComposantesComposante,
                 A = LigneComposantesAucune, V = LigneComposantesVide;
  TOptionsComposantes o;
  o.Code = false;
  {
    TTableLignes<TLigneComposantes> lignes;
    TConstructeurComposantes c(lignes, 5, o, Caracteres);
    c.AjouterGroupe(sciences_, true);
    c.AjouterGroupe(vide_, false);
    EXPECT_EQ(Genres(lignes), (G{T, E, C, C, C, T, E, C, V, V, T, A})) << lignes[9].Nom;
    EXPECT_EQ(lignes[6].Nom, "Sciences SupConstSuiteEntreParentheses");
  }
  {
    TTableLignes<TLigneComposantes> lignes;
    for (int i = 0; i < 4; ++i) lignes.Ajouter();
    TConstructeurComposantes c(lignes, 5, o, Caracteres);
    c.AjouterGroupe(vide_, false);
    EXPECT_EQ(Genres(lignes), (G{V, V, V, V, V, T, A}));
  }
}

// The widths follow the longest texts, from 20 "X" and 5 "0"; fitted to
// the printable width in proportion when they exceed it.
TEST_F(ComposantesGroupes, WidthsFromTheTexts) {
  TTableLignes<TLigneComposantes> lignes;
  TOptionsComposantes o;
  o.Occupation = o.Effectif = false;
  TConstructeurComposantes c(lignes, 40, o, Caracteres);
  EXPECT_EQ(c.LargeurNom, 20);
  EXPECT_EQ(c.LargeurEffectif, 5);
  c.AjouterGroupe(sciences_, false);
  EXPECT_EQ(c.LargeurNom, Extended(std::string("<Alpha> <Groupes> TD1 G1").size()));
  struct Cas {
    Extended nom, effectif, largeur, nomAttendu, effectifAttendu;
  };
  for (const Cas& cas : {Cas{100, 20, 190, 100, 20}, Cas{300, 100, 200, 150, 50}, Cas{0, 0, 190, 0, 0}}) {
    Extended n = cas.nom, e = cas.effectif;
    AjusterLargeursComposantes(n, e, cas.largeur);
    EXPECT_DOUBLE_EQ(n, cas.nomAttendu);
    EXPECT_DOUBLE_EQ(e, cas.effectifAttendu);
  }
}

// With the list showing the groups' composition, "Tout" to one PDF file
// per group: files for the two groups only (Vide has its heading and the
// no-component row), none for the classes and parts listed under them.
TEST_F(ComposantesGroupes, OnePdfPerGroupOnlyForTheGroups) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  OptionsComposition[GenreGroupe] = true;
  const std::filesystem::path dossier = dir_.File("ParGroupe");
  std::filesystem::create_directories(dossier);
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(
      Registre(), "GROUPES.COMPOSANTE", (dossier / "Composantes.pdf").string(), [](TFicheImpressionListe& f) {
        f.QRVCLImprimante1->RbTout->SetChecked(true);
        f.QRVCLImprimante1->CliquerRessource(3);
        f.QRVCLImprimante1->ChkUnDocumentParRessource->SetChecked(true);
      });
  ASSERT_TRUE(r.Montree);
  std::vector<std::string> fichiers;
  for (const auto& e : std::filesystem::directory_iterator(dossier)) fichiers.push_back(e.path().string());
  std::sort(fichiers.begin(), fichiers.end());
  ASSERT_EQ(fichiers.size(), 2u) << (messages_.empty() ? "" : messages_.back());
  EXPECT_NE(fichiers[0].find("Sciences"), std::string::npos) << fichiers[0];
  EXPECT_NE(fichiers[1].find("Vide"), std::string::npos) << fichiers[1];
  const std::string texte = outilspdf::Lancer("pdftotext -layout '" + fichiers[0] + "' -").Sortie;
  for (const char* t : {"Sciences", "<Alpha> <Groupes> TD1 G1", "<Beta> LAT Latin", "Beta"})
    EXPECT_NE(texte.find(t), std::string::npos) << t << texte;
  if (outilspdf::Present("qpdf")) {
    EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + fichiers[0] + "'").Code, 0);
  }
}

// Two groups of the same name give two files, the second name made unique.
TEST_F(ComposantesGroupes, EqualNamesGiveDistinctFiles) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  Ressource(GenreGroupe, "SC2", "Sciences", 0);
  const std::filesystem::path dossier = dir_.File("Homonymes");
  std::filesystem::create_directories(dossier);
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(
      Registre(), "GROUPES.COMPOSANTE", (dossier / "Composantes.pdf").string(), [](TFicheImpressionListe& f) {
        f.QRVCLImprimante1->RbTout->SetChecked(true);
        f.QRVCLImprimante1->CliquerRessource(3);
        f.QRVCLImprimante1->ChkUnDocumentParRessource->SetChecked(true);
      });
  ASSERT_TRUE(r.Montree);
  std::vector<std::string> fichiers;
  for (const auto& e : std::filesystem::directory_iterator(dossier)) fichiers.push_back(e.path().filename().string());
  ASSERT_EQ(fichiers.size(), 3u) << (messages_.empty() ? "" : messages_.back());
  EXPECT_EQ(std::count_if(fichiers.begin(), fichiers.end(),
                          [](const std::string& f) { return f.find("Sciences") != std::string::npos; }),
            2);
}

}  // namespace ficheimpgroupeparties_test
