// The occupation table filled from a small base: a teacher's course counted
// week by week within the working weeks, a teacher without courses listed
// with zeros, the extracted-courses option, the rows in the list's order and
// the totals row; the over-100 % extraction; the table's dumps diffed with
// files worked out by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRelationsRessources.h"
#include "support/TestSupport.h"
#include "viewmodel/settings/TauxOccupation.h"

namespace tauxoccupationcalcultest {

class TauxOccupationCalcul : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    preferences_ = ParametresUtilisateur()->Valeurs();
    ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 3));
    ParametresUtilisateur()->ModifierOccupationCompterCoursExtraits(false);
    ParametresUtilisateur()->ModifierAffichageOccupation(2);
    martin = Ressource(GenreProfesseur, "Martin");
    bernard = Ressource(GenreProfesseur, "Bernard");
    for (Cardinal r : {martin, bernard}) {
      ASSERT_TRUE(CreerRelation(r, r));
      ASSERT_TRUE(UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource1Ressource2, [&] {
        RelationsRessources()->Genre1 = GenreProfesseur;
        RelationsRessources()->Ressource1 = r;
        RelationsRessources()->Genre2 = GenreProfesseur;
        RelationsRessources()->Ressource2 = r;
      }));
      RelationsRessources()->Extraction = 1;
      RelationsRessources()->Listee = 1;
      ASSERT_TRUE(XiModifier(RelationsRessources()));
    }
    // One hour on Monday, weeks 2 to 4: weeks 2 and 3 in the working weeks.
    cours = Cours(Semaines(2, 4), 2);
    TableCours()->Etat = EC_Place;
    TableCours()->Place = 0;
    ASSERT_TRUE(ModifierCoursCourant());
    ASSERT_TRUE(AjouterRessourceAuCours(cours, martin, Semaines(2, 4)));
  }
  void TearDown() override {
    LibererTableOccupation();
    const TValeursParametresUtilisateur& p = preferences_;
    ParametresUtilisateur()->ModifierDomaineTravail(p.DomaineTravail);
    ParametresUtilisateur()->ModifierOccupationCompterCoursExtraits(p.OccupationCompterCoursExtraits);
    ParametresUtilisateur()->ModifierAffichageOccupation(p.AffichageOccupation);
    BaseDeCours::TearDown();
  }
  TValeursParametresUtilisateur preferences_;
  Cardinal martin = 0, bernard = 0, cours = 0;
};

TEST_F(TauxOccupationCalcul, MinutesParSemaineEtLignesSansCours) {
  ASSERT_TRUE(CalculerOccupationProfesseurs());
  ASSERT_NE(TableOccupation(), nullptr);
  const TAffichageOccupation* m = TableOccupation()->Ligne(martin);
  const TAffichageOccupation* b = TableOccupation()->Ligne(bernard);
  ASSERT_NE(m, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(m->Valeur(1), 0);
  EXPECT_EQ(m->Valeur(2), 60);
  EXPECT_EQ(m->Valeur(3), 60);
  EXPECT_EQ(m->Valeur(4), 0);  // outside the working weeks
  EXPECT_EQ(m->Total, 120);
  EXPECT_EQ(b->Total, 0);
  EXPECT_EQ(TableOccupation()->MinutesSemaines[1], 60);
  // Both teachers offer their places in the totals row.
  ASSERT_TRUE(XiLire(Ressources(), bernard));
  const Integer offertes = PlacesDisponibles(PlacesSemaineRessource(2), OptionsOccupation().Totale);
  EXPECT_GT(offertes, 0);
  EXPECT_EQ(TableOccupation()->PlacesSemaines[1], 2 * offertes);
  EXPECT_EQ(TexteTotalSemaine(2), "1h00");
  // The list's order, and the current resource's cells.
  const std::vector<const TAffichageOccupation*> ordre = TableOccupation()->Ordre();
  ASSERT_EQ(ordre.size(), 2u);
  ASSERT_TRUE(XiLire(Ressources(), martin));
  bool sur = false;
  EXPECT_EQ(TexteOccupationSemaine(2, sur), "1h00");
  EXPECT_FALSE(sur);
  EXPECT_EQ(TexteOccupationTotale(), "2h00");
}

TEST_F(TauxOccupationCalcul, CoursExtraitsSeulement) {
  ASSERT_TRUE(LireCours(cours));
  TableCours()->Extrait = 0;
  ASSERT_TRUE(XiModifier(TableCours()));
  ParametresUtilisateur()->ModifierOccupationCompterCoursExtraits(true);
  ASSERT_TRUE(CalculerOccupationProfesseurs());
  ASSERT_NE(TableOccupation()->Ligne(martin), nullptr);
  EXPECT_EQ(TableOccupation()->Ligne(martin)->Total, 0);
  // Stopped at the first pair: false, no total.
  ParametresUtilisateur()->ModifierOccupationCompterCoursExtraits(false);
  EXPECT_FALSE(CalculerOccupationProfesseurs([] { return true; }));
}

}  // namespace tauxoccupationcalcultest

namespace tauxoccupationcalcultest {

// The over-100 % extraction: with one place left counted per week, the
// teacher's hour is over-occupied in weeks 2 and 3; he alone stays
// extracted, the teacher without courses is taken out (though he was
// extracted). Stopped, every teacher stays extracted.
TEST_F(TauxOccupationCalcul, ExtractionOverAHundredPercent) {
  const Integer places = TaillePlacesFermees;
  std::vector<bool> avant(std::size_t(places), false);
  for (Integer p = 0; p < places; ++p) avant[std::size_t(p)] = EstPlaceFermee(p);
  for (Integer p = 1; p < places; ++p) ModifierPlaceFermee(p, true);
  ModifierPlaceFermee(0, false);
  bool fini = false;
  EXPECT_EQ(ExtraireRessourcesOccupeesPlusDe100(GenreProfesseur, fini), std::vector<Cardinal>{martin});
  EXPECT_TRUE(fini);
  EXPECT_EQ(CompterRessourcesDeGenre(GenreProfesseur, 2), 1);
  EXPECT_TRUE(ExtraireRessourcesOccupeesPlusDe100(GenreProfesseur, fini, [] { return true; }).empty());
  EXPECT_FALSE(fini);
  EXPECT_EQ(CompterRessourcesDeGenre(GenreProfesseur, 2), 2);
  for (Integer p = 0; p < places; ++p) ModifierPlaceFermee(p, avant[std::size_t(p)]);
}

}  // namespace tauxoccupationcalcultest

namespace tauxoccupationcalcultest {

// The table as the list shows it, diffed with dumps worked out by hand
// (data/occupation/): Martin's hour in weeks 2 and 3 of the working weeks
// 1 to 3, Bernard without courses, under each display choice, then with
// one place a week left counted, where the hour is over-occupied.
TEST_F(TauxOccupationCalcul, DumpsWorkedOutByHand) {
  struct Cas {
    Byte affichage;  // 1 time over available time, 2 occupied time, 3 rates
    bool unePlace;   // every place closed but the first
    const char* fichier;
  };
  const Integer places = TaillePlacesFermees;
  std::vector<bool> avant(std::size_t(places), false);
  for (Integer p = 0; p < places; ++p) avant[std::size_t(p)] = EstPlaceFermee(p);
  for (const Cas& c : {Cas{1, false, "duree.csv"}, Cas{2, false, "brute.csv"}, Cas{3, false, "taux.csv"},
                       Cas{1, true, "duree-une-place.csv"}, Cas{3, true, "taux-une-place.csv"}}) {
    for (Integer p = 0; p < places; ++p) ModifierPlaceFermee(p, c.unePlace && p > 0);
    ParametresUtilisateur()->ModifierAffichageOccupation(c.affichage);
    CreerTableOccupation();
    ASSERT_TRUE(CalculerOccupationProfesseurs());
    const std::string csv = OccupationEnCsv();
    const std::string nom = std::string("occupation/") + c.fichier;
    if (std::getenv("QUILLON_ECRIRE_ATTENDUS")) {
      const std::string f = __FILE__;
      testsupport::WriteFileBytes(f.substr(0, f.rfind('/')) + "/data/" + nom, std::vector<Byte>(csv.begin(), csv.end()));
      continue;
    }
    const std::vector<Byte> attendu = testsupport::FixtureBytes(__FILE__, nom);
    EXPECT_EQ(csv, std::string(attendu.begin(), attendu.end())) << nom;
  }
  for (Integer p = 0; p < places; ++p) ModifierPlaceFermee(p, avant[std::size_t(p)]);
  LibererTableOccupation();
  EXPECT_EQ(OccupationEnCsv(), "");
}

}  // namespace tauxoccupationcalcultest
