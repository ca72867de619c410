// The families, sub-families and family relations in a library base: an
// old base's files read with their kinds and renamings and written back in
// the current layout; a relation whose element is gone fails to load; a
// resource deleted with its relations leaves a base that loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/resources/MAJRessources.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "netlib/BaseDeTest.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;
using testsupport::WriteFileBytes;

namespace {

class TBaseFamilles : public TNetBase {
 public:
  TBaseFamilles()
      : TNetBase(CreerFormatterBinaire, [](TNetBase* b, TClasseFormatter c) -> TNetControleBase* {
          return new nettest::TControleTest(b, c);
        }) {}
  ~TBaseFamilles() override { OublierTables(); }
  void DeclarerTables(const TypeVersionBase&) override {
    if (!Familles()) CreerTableFamilles();
    if (!SousFamilles()) CreerTableSousFamilles();
    if (!Ressources()) CreerTableRessources();
    if (!RelationsFamille()) CreerTableRelationsFamille();
    DeclarerTableFamilles();
    DeclarerTableSousFamilles();
    DeclarerTableRessources();
    DeclarerTableRelationsFamille();
  }
  TypeVersionBase Version() const override { return {"Test", 6, 0, 0, 0}; }
};

class SupFamillesBase : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ConnecteEstAdministrateurHook);
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(FabriqueNetBaseHook);
    hooks_.Keep(AfficherMessageHook);
    ConnecteEstAdministrateurHook = [] { return false; };
    CompteurIdentifiantsRessources = 0;
    ReferencesRessource = {};
    ElementsFamilles = {};
    FabriqueNetBaseHook = [] { return new TBaseFamilles(); };
    base = static_cast<TBaseFamilles*>(NetBaseNumero(0));
    ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  }
  void TearDown() override {
    ParametresBase()->ModifierActivationCFA(false);
    LibererTableRelationsFamille();
    LibererTableRessources();
    LibererTableSousFamilles();
    LibererTableFamilles();
    for (Integer slot : {NT_RES, NT_FMR, NT_SFM, NT_RFM}) NumerosTables[slot] = 0;
    ElementsFamilles = {};
  }
  TErreur* Lire(Integer slot) { return base->Table(NumerosTables[slot])->Fichier()->Lire(nullptr, true); }
  // Empty tables again (the library keeps their variables), ready to read.
  static void ViderTables() {
    LibererTableRelationsFamille();
    LibererTableRessources();
    LibererTableSousFamilles();
    LibererTableFamilles();
    CreerTableFamilles();
    CreerTableSousFamilles();
    CreerTableRessources();
    CreerTableRelationsFamille();
  }
  nettest::EnvironnementBase env;
  testsupport::TempDir dir;
  TBaseFamilles* base = nullptr;
  testsupport::HookGuard hooks_;
};

// Version 2.0.50 with the apprentice-centre management: "FAF" reads as
// "CFA", the old kinds 5 and 3 as 4 and 2, the sub-families "Oui", "NON"
// and "Autre (A3)" of "KMWA" as "T1", "T2" and "T3"; written back in the
// current layout (tools/generer_familles.py gives both file sets).
TEST_F(SupFamillesBase, UneAncienneBaseSeRelitEtSeReecritEnDispositionCourante) {
  ParametresBase()->ModifierActivationCFA(true);
  WriteFileBytes(dir.File("PLAN.FMR"), FixtureBytes(__FILE__, "fam_2_0_50.FMR"));
  WriteFileBytes(dir.File("PLAN.SFM"), FixtureBytes(__FILE__, "fam_2_0_50.SFM"));
  base->ChangerVersion({"Test", 2, 0, 50, 0});
  ASSERT_EQ(Lire(NT_FMR), nullptr);
  ASSERT_EQ(Lire(NT_SFM), nullptr);
  ASSERT_EQ(XiNombreFiches(Familles()), 4u);
  ASSERT_TRUE(AllerFamille("CFA", GF_Matiere));
  EXPECT_TRUE(EstFamilleCFA());
  EXPECT_EQ(NombreSousFamilles(), 1);  // "Divers"
  ASSERT_TRUE(AllerFamille("Salles", GF_Salle));
  ASSERT_TRUE(AllerFamille("Groupes", GF_Classe));
  ASSERT_TRUE(AllerFamille("KMWA", GF_Matiere));
  const Cardinal kmwa = XiNumeroCourant(Familles());
  for (const char* nom : {"T1", "T2", "T3"}) EXPECT_TRUE(AllerSousFamille(nom, kmwa)) << nom;
  ASSERT_TRUE(AllerFamille("Salles", GF_Salle));
  EXPECT_TRUE(AllerSousFamille("Oui", XiNumeroCourant(Familles())));

  base->ChangerVersion({"Test", 6, 0, 0, 0});
  ASSERT_EQ(base->Ecrire(), nullptr);
  EXPECT_EQ(testsupport::ReadFileBytes(dir.File("PLAN.FMR")), FixtureBytes(__FILE__, "fam_resauvee.FMR"));
  EXPECT_EQ(testsupport::ReadFileBytes(dir.File("PLAN.SFM")), FixtureBytes(__FILE__, "fam_resauvee.SFM"));
}

// A resource in a family, saved; read back without it, its relation fails
// to load (the load asks whether to go on, the answer is yes) and is left
// out.
TEST_F(SupFamillesBase, UneRelationDontLElementADisparuNeSeChargePas) {
  base->ChangerVersion({"Test", 6, 0, 0, 0});
  InitialiserRessource(GenreGroupe, 0);
  EcrireChaineCourte(Ressources()->Nom, 30, "G1");
  ASSERT_TRUE(UniteRessources.Ajouter());
  const Cardinal groupe = XiNumeroCourant(Ressources());
  ASSERT_TRUE(CreerFamille(GF_Classe, "Niveau"));
  ASSERT_TRUE(CreerSousFamille("Seconde", XiNumeroCourant(Familles())));
  ASSERT_TRUE(CreerRelationFamille(XiNumeroCourant(SousFamilles()), groupe));
  ASSERT_EQ(base->Ecrire(), nullptr);
  const std::vector<Byte> rfm = testsupport::ReadFileBytes(dir.File("PLAN.RFM"));
  ASSERT_EQ(rfm.size(), 2u * TailleStockeeRelationFamille);
  EXPECT_EQ(GetLEInt32(rfm.data() + 12), TailleStockeeRessource);  // the group's slot
  EXPECT_EQ(GetLEInt32(rfm.data() + 16), TailleStockeeFamille);
  EXPECT_EQ(GetLEInt32(rfm.data() + 20), TailleStockeeSousFamille);

  Integer questions = 0;
  AfficherMessageHook = [&](Integer, const std::string&, const std::string&, Integer) {
    ++questions;
    return ID_Oui;
  };
  // The resources file without the group: the relation has no element.
  WriteFileBytes(dir.File("PLAN.RES"), std::vector<Byte>(std::size_t(TailleStockeeRessource), 0xFF));
  ViderTables();
  ASSERT_EQ(Lire(NT_FMR), nullptr);
  ASSERT_EQ(Lire(NT_SFM), nullptr);
  ASSERT_EQ(Lire(NT_RES), nullptr);
  // Asked, and answered Yes: the table is read without it.
  TErreur* erreur = Lire(NT_RFM);
  EXPECT_EQ(erreur, nullptr);
  delete erreur;
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(static_cast<TNetXi*>(base->Table(NumerosTables[NT_RFM]))->ArticlesEcartes().size(), 1u);
  EXPECT_EQ(XiNombreFiches(RelationsFamille()), 0u);
}

// The same group deleted with its relations: the base saves and loads.
TEST_F(SupFamillesBase, UnGroupeSupprimeAvecSesRelationsLaisseUneBaseQuiSeCharge) {
  base->ChangerVersion({"Test", 6, 0, 0, 0});
  InitialiserRessource(GenreGroupe, 0);
  EcrireChaineCourte(Ressources()->Nom, 30, "G1");
  ASSERT_TRUE(UniteRessources.Ajouter());
  const Cardinal groupe = XiNumeroCourant(Ressources());
  ASSERT_TRUE(CreerFamille(GF_Classe, "Niveau"));
  ASSERT_TRUE(CreerSousFamille("Seconde", XiNumeroCourant(Familles())));
  ASSERT_TRUE(CreerRelationFamille(XiNumeroCourant(SousFamilles()), groupe));
  ASSERT_TRUE(SupprimerRelationsFamilleRessource(groupe));
  ASSERT_TRUE(XiLire(Ressources(), groupe));
  ASSERT_TRUE(UniteRessources.Supprimer());
  ASSERT_EQ(base->Ecrire(), nullptr);
  Integer questions = 0;
  AfficherMessageHook = [&](Integer, const std::string&, const std::string&, Integer) {
    ++questions;
    return ID_Oui;
  };
  ViderTables();
  for (Integer slot : {NT_FMR, NT_SFM, NT_RES, NT_RFM}) EXPECT_EQ(Lire(slot), nullptr) << slot;
  EXPECT_EQ(questions, 0);
  EXPECT_EQ(XiNombreFiches(RelationsFamille()), 0u);
  EXPECT_EQ(XiNombreFiches(SousFamilles()), 1u);
}

// A subject's relation changed in a declared table: the resources of the
// subject's courses go to the pending updates, on creation and deletion.
TEST_F(SupFamillesBase, UneRelationDeMatiereMetAJourLesRessourcesDeSesCours) {
  base->ChangerVersion({"Test", 6, 0, 0, 0});
  ViderMAJRessources();
  ElementsFamilles[GF_Matiere].ExisteElement = [](Cardinal e) { return e == 5; };
  ElementsFamilles[GF_Matiere].RessourcesDesCours = [](Cardinal matiere,
                                                       const std::function<void(Cardinal)>& routine) {
    if (matiere == 5) {
      routine(41);
      routine(42);
    }
  };
  ASSERT_TRUE(CreerFamille(GF_Matiere, "Type"));
  const Cardinal famille = XiNumeroCourant(Familles());
  ASSERT_TRUE(CreerSousFamille("TP", famille));
  ASSERT_TRUE(CreerRelationFamille(XiNumeroCourant(SousFamilles()), 5));
  EXPECT_TRUE(ListeMAJRessources().Contient(41));
  EXPECT_TRUE(ListeMAJRessources().Contient(42));
  ViderMAJRessources();
  ASSERT_TRUE(SupprimerRelationFamilleDe(famille, 5));
  EXPECT_TRUE(ListeMAJRessources().Contient(42));
  ViderMAJRessources();
}

}  // namespace
