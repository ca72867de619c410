// The teachers list's columns by display, management and rights, the
// cells that react in consultation, the cursor over a cell, the one form of
// its hours and the red of the gap.
#include "viewmodel/lists/ListeProfesseursRegles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>

#include "data/resources/EffectifsRessources.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "framework/Temps.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/SupTriListes.h"

namespace liste_professeurs_regles_test {

bool Avec(const std::vector<std::string>& c, const std::string& cle) {
  return std::find(c.begin(), c.end(), cle) != c.end();
}

TEST(ListeProfesseursRegles, ColumnsByDisplayManagementAndRights) {
  TContexteListeProfesseurs c;
  c.Administrateur = c.DroitOccupation = true;
  std::vector<std::string> k = ColonnesListeProfesseurs(c);
  EXPECT_TRUE(Avec(k, "ColProfMotDePasse"));
  EXPECT_TRUE(Avec(k, "ColProfOccAnnuel"));
  EXPECT_FALSE(Avec(k, "ColProfT1Periode"));
  EXPECT_FALSE(Avec(k, "ColProfPresents"));
  c.ModeCFA = true;
  EXPECT_TRUE(Avec(ColonnesListeProfesseurs(c), "ColProfT3RealisePeriode"));
  // Without the hours right: neither hours nor apprentice-centre columns.
  c.DroitOccupation = false;
  k = ColonnesListeProfesseurs(c);
  EXPECT_FALSE(Avec(k, "ColProfT1Periode"));
  EXPECT_FALSE(Avec(k, "ColProfMHJ"));
  // A user who does not administer the base never gets the password.
  c.Administrateur = false;
  EXPECT_FALSE(Avec(ColonnesListeProfesseurs(c), "ColProfMotDePasse"));
  // The presence display: the reduced set and the weeks.
  c.Presence = c.Administrateur = c.DroitOccupation = true;
  k = ColonnesListeProfesseurs(c);
  EXPECT_EQ(k, (std::vector<std::string>{"ColProfCivilite", "ColProfCode", "ColProfNom", "ColProfPrenom",
                                         "ColProfIdentifiant", "ColProfNbJoursPresent", "ColProfPresents"}));
}

TEST(ListeProfesseursRegles, InConsultationVisibilityAndTheHoursEntriesReact) {
  TContexteListeProfesseurs c;
  c.Administrateur = c.DroitOccupation = c.ModeCFA = true;
  for (const std::string& cle : ColonnesListeProfesseurs(c)) {
    const bool toujours = cle == "ColProfVisible" || cle.find("ColProfT") == 0;
    EXPECT_EQ(ColonneProfesseurEditable(cle, true, true), toujours) << cle;
  }
  EXPECT_TRUE(ColonneProfesseurEditable("ColProfEmail", false, true));
  EXPECT_FALSE(ColonneProfesseurEditable("ColProfEmail", false, false));
}

TEST(ListeProfesseursRegles, TheDoubleClickCursorOverTheWeeklyEntries) {
  using C = TCurseurListeProfesseurs;
  struct Cas {
    bool entete;
    const char* cle;
    bool titre;
    C curseur;
  };
  const Cas cas[] = {
      {false, "ColProfT1Periode", true, C::DoubleClic},          {false, "ColProfT2ThRealisePeriode", true, C::DoubleClic},
      {false, "ColProfT3RealisePeriode", true, C::DoubleClic},   {false, "ColProfT2ThPeriode", true, C::Defaut},
      {false, "ColProfNom", true, C::Defaut},                    {true, "ColProfT1Periode", true, C::Inchange},
      {true, "ColProfVisible", false, C::Defaut},
  };
  for (const Cas& c : cas) EXPECT_EQ(CurseurListeProfesseurs(c.entete, c.cle, c.titre), c.curseur) << c.cle;
}

// One teacher written into the resources table, his service and hours as
// the occupation computation leaves them.
class HeuresListeProfesseurs : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ServicesEffectifs);
    hooks_.Keep(ServicesTriListes);
    hooks_.Keep(ParametresEtablissement);
    ServicesEffectifs = {};
    ServicesEffectifs.SemainesTravail = [] { return TypeDomaineHebdomadaire::Intervalle(1, 36); };
    ServicesEffectifs.SeparateurAffichage = [] { return std::string("h"); };
    ServicesTriListes.MinutesPeriode = [this] { return periode_; };
    ParametresEtablissement = TParametresEtablissement{};
    ParametresEtablissement.ApportProfesseurAnnuel = true;
    separateur_ = TCustomTime::SeparateurHeures;
    TCustomTime::SeparateurHeures = "h";
    CreerTableRessources();
    InitialiserRessource(GenreProfesseur, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, "Martin");
    ASSERT_TRUE(UniteRessources.Ajouter());
  }
  void TearDown() override {
    LibererTableRessources();
    TCustomTime::SeparateurHeures = separateur_;
  }
  // Service (hundredths of an hour), placed and weighted minutes.
  void Heures(Integer service, Integer placees, Integer ponderees) {
    Ressources()->DefinirQuotiteService(service);
    Ressources()->Occupation = placees;
    Ressources()->MinutesPonderees = ponderees;
    ASSERT_TRUE(UniteRessources.Modifier());
    periode_ = placees;
  }

  testsupport::HookGuard hooks_;
  Integer periode_ = 0;
  std::string separateur_;
};

const char* const ColonnesHeures[] = {"ColProfApportAnnuel", "ColProfOccAnnuel", "ColProfPond",
                                      "ColProfOccPond",      "ColProfEcartAnnuel", "ColProfOccPeriode"};

// 259 h 30 placed, weighted and due show as "259h30" in every column, never
// as the hundredths "259,50" beside them.
TEST_F(HeuresListeProfesseurs, EveryHoursColumnInHoursAndMinutes) {
  Heures(25950, 15570, 15570);
  for (const char* cle : {"ColProfApportAnnuel", "ColProfOccAnnuel", "ColProfOccPond", "ColProfOccPeriode"})
    EXPECT_EQ(TexteHeuresProfesseur(cle), "259h30") << cle;
  EXPECT_EQ(TexteHeuresProfesseur("ColProfPond"), "0h00");
  EXPECT_EQ(TexteHeuresProfesseur("ColProfEcartAnnuel"), "0h00");
  // Whatever the figures, one form: hours, "h", two digits of minutes.
  const std::regex forme(R"(-?\d[\d ]*h\d\d)");
  struct Cas {
    Integer service, placees, ponderees;
  };
  for (const Cas& c : {Cas{1850, 1110, 1200}, Cas{1, 59, 61}, Cas{99999, 120000, 90000}, Cas{1800, 0, 0}})
    for (const char* cle : ColonnesHeures) {
      Heures(c.service, c.placees, c.ponderees);
      const std::string texte = TexteHeuresProfesseur(cle);
      EXPECT_TRUE(texte.empty() || std::regex_match(texte, forme)) << cle << " " << c.service << ": " << texte;
    }
  Heures(0, 90, 90);
  EXPECT_EQ(TexteHeuresProfesseur("ColProfApportAnnuel"), "-");
  EXPECT_EQ(TexteHeuresProfesseur("ColProfNom"), "");
}

// Red marks only a teacher with more hours placed than his service gives
// him; the text of the gap says as much.
TEST_F(HeuresListeProfesseurs, TheGapIsRedOnlyAboveTheService) {
  struct Cas {
    Integer service, ponderees;
    bool annuel;
    const char* texte;
    bool rouge;
  };
  const Cas cas[] = {
      {1800, 1080, true, "0h00", false},      // as due
      {1800, 1020, true, "-1h00", false},     // fewer hours than due
      {1800, 1140, true, "1h00", true},       // more
      {1800, 1081, true, "0h01", true},       // one minute more
      {50, 360, false, "-12h00", false},      // 30 minutes a week are due over 36 weeks
      {50, 1081, false, "0h01", true},
  };
  for (const Cas& c : cas) {
    ParametresEtablissement.ApportProfesseurAnnuel = c.annuel;
    Heures(c.service, c.ponderees, c.ponderees);
    EXPECT_EQ(TexteHeuresProfesseur("ColProfEcartAnnuel"), c.texte) << c.service << " " << c.ponderees;
    EXPECT_EQ(EcartProfesseurEnRouge(), c.rouge) << c.service << " " << c.ponderees;
  }
}

}  // namespace liste_professeurs_regles_test
