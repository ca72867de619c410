// The teachers' annual summary print: its red marks with hours compared in
// minutes, its optional columns and the span of the year's heading, and
// the base and counters left out for a user without the right to consult
// the teachers.
#include "print/resources/enseignants/FicheImpEnseignantRecapitulatifAnnuel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "print/lists/UtilisateurConsultation.h"
#include "support/HookGuard.h"
#include "viewmodel/common/HotesAffichage.h"

namespace ficheimpenseignantrecapitulatifannuel_test {

TEST(RecapitulatifAnnuel, RedMarks) {
  struct Cas {
    Int64 T1, QuotaT1, ResteT1, ResteT3, HeuresSup, Max;
    bool Rouges[4];
  };
  // Quotas and maximum in hundredths: 100 is 60 minutes, 13000 is 7800.
  const Cas cas[] = {{60, 100, 0, 0, 7800, 13000, {false, false, false, false}},
                     {61, 100, 0, 0, 7801, 13000, {true, false, false, true}},
                     {0, 0, -1, 0, 0, 13000, {false, true, false, false}},
                     {0, 0, 0, -90, 0, 13000, {false, false, true, false}}};
  for (const Cas& k : cas) {
    const TRougesRecapitulatif r = RougesRecapitulatif(k.T1, k.QuotaT1, k.ResteT1, k.ResteT3, k.HeuresSup, k.Max);
    EXPECT_EQ((std::vector<bool>{r.T1, r.ResteT1, r.ResteT3, r.HeuresSup}),
              (std::vector<bool>(std::begin(k.Rouges), std::end(k.Rouges))))
        << k.T1 << " " << k.ResteT1 << " " << k.ResteT3 << " " << k.HeuresSup;
  }
}

class RecapitulatifEnseignants : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Keep(ServicesHotesAffichage);
    ServicesHotesAffichage.CleAffichageCourant = [] { return std::string("CFARECAPANNUEL"); };
    NouveauxParametresBase(46000);
    options_ = ParametresUtilisateur()->Valeurs().ColonnesBilanCFA;
    CreerTableRessources();
    InitialiserRessource(GenreProfesseur, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, "Durand");
    EcrireChaineCourte(Ressources()->Prenom, 30, "Jean");
    ASSERT_TRUE(UniteRessources.Ajouter());
  }
  void TearDown() override {
    ParametresUtilisateur()->ModifierColonnesBilanCFA(options_);
    LibererTableRessources();
  }
  testsupport::HookGuard hooks_;
  Cardinal options_ = 7;
};

TEST_F(RecapitulatifEnseignants, OptionalColumnsAndTheYearsHeading) {
  struct Cas {
    Cardinal Options;
    std::size_t Colonnes;
    Integer Groupe;  // columns under the year's heading
    std::string Derniere;
  };
  const Cas cas[] = {{0, 13, 7, "SupConstA22"}, {4, 14, 8, "SupConstHc2"}, {7, 16, 10, "SupConstHc2"}};
  for (const Cas& k : cas) {
    ASSERT_TRUE(ParametresUtilisateur()->ModifierColonnesBilanCFA(k.Options) || k.Options == options_);
    TFicheImpEnseignantRecapitulatifAnnuel fiche;
    const std::vector<TColonneTableauEnseignants> c = fiche.Colonnes();
    ASSERT_EQ(c.size(), k.Colonnes) << k.Options;
    EXPECT_EQ(c[6].Groupe, k.Groupe) << k.Options;
    EXPECT_EQ(c.back().EnteteBas, k.Derniere) << k.Options;
  }
}

// For its scope, a connected user without the right to consult the teachers.
using UtilisateurSansDroit = utilisateurconsultation::UtilisateurSansDroitEnseignants;

// With the right the base is written; without it only the names.
TEST_F(RecapitulatifEnseignants, NoBaseNorCountersWithoutTheRight) {
  TFicheImpEnseignantRecapitulatifAnnuel fiche;
  ASSERT_TRUE(XiLire(Ressources(), 1) || XiLire(Ressources(), 0));
  ASSERT_TRUE(DroitConsulterEnseignants());
  EXPECT_NE(fiche.LigneCourante().Cellules[2], "");
  UtilisateurSansDroit sansDroit;
  ASSERT_FALSE(DroitConsulterEnseignants());
  const TLigneTableauEnseignants sans = fiche.LigneCourante();
  EXPECT_EQ(sans.Cellules[0], "Jean");
  EXPECT_EQ(sans.Cellules[1], "Durand");
  for (std::size_t i = 2; i < sans.Cellules.size(); ++i) EXPECT_EQ(sans.Cellules[i], "") << i;
  EXPECT_EQ(sans.Rouges, std::vector<bool>(4, false));
}

}  // namespace ficheimpenseignantrecapitulatifannuel_test
