// The French catalogue has a text for every translation key the code uses,
// and the program starts with the French module built from it.
#include <gtest/gtest.h>

#include "TraductionEssais.h"
#include "platform/SysConst.h"

using namespace essais_traduction;

namespace {

struct TCleUtilisee {
  const char* Cle;
  const char* Lieu;
};

// Generated at build time from the sources (tools/gen_resource_table.py).
const TCleUtilisee kClesUtilisees[] = {
#include "ClesTraduction.inc"
};

class Catalogue : public TraductionTest {};

}  // namespace

TEST(CatalogueFrancais, EveryKeyTheCodeUsesHasAText) {
  const auto octets = testsupport::ReadFileBytes(QUILLON_CATALOGUE_FR);
  ASSERT_FALSE(octets.empty());
  TTableTraductions t;
  TDictionnaire::ChargerChainesTexte(std::string(octets.begin(), octets.end()), &t);
  ASSERT_GT(std::size(kClesUtilisees), 10u);
  auto* w = static_cast<TTraduction*>(TArticle::ObtenirTransitoire(TTraduction::StaticClass(), nullptr, NumeroAucun));
  for (const TCleUtilisee& c : kClesUtilisees) {
    const bool trouve = t.ChercherParCle(c.Cle, w);
    EXPECT_TRUE(trouve) << "no French text for \"" << c.Cle << "\" (used at " << c.Lieu
                        << "): add it to resources/lang/fr/CHAINES.txt";
    if (trouve) { EXPECT_FALSE(w->ChaineUnicode()->GetTexteUnicode().empty()) << c.Cle; }
  }
  w->Restituer();
}

TEST_F(Catalogue, TheProgramStartsWithTheFrenchModule) {
  TImplChangementDeLangue::SetRepertoire(QUILLON_DOSSIER_LANGUE);
  EXPECT_TRUE(DemarrerTraduction());
  EXPECT_EQ(TraduireCle("SupTraitementCreation"), "Création");
  EXPECT_EQ(TraduireCleFormat("SupTraitementInconnu", {-2147418112}), "Traitement non répertorié (code -2147418112)");
  EXPECT_EQ(LoadResString(SListIndexError), "Indice de liste hors limites (%d)");
}

TEST_F(Catalogue, TheProgramStopsWithoutAModule) {
  EXPECT_FALSE(DemarrerTraduction());
  EXPECT_EQ(MessageModuleDeRessourcesAbsent(), "Installation incorrecte : impossible de charger le module de ressources.");
}
