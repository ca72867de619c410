// The planning screen's logic without a display: the general planning's
// columns over the user's days, the visible rows and columns, the minimum
// sizes, the day tabs and column titles with their dates, the title band,
// the rows kept from one planning to the next, the list type handed back,
// the parentage options given back at closing and the options' days.
#include "viewmodel/lists/PlanningCalculs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "BaseListesEssai.h"

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "database/Proprietes.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"

namespace {

using namespace calculs_planning;

constexpr Byte LundiAVendredi = 62;

testsupport::HookGuard TextesEntreChevrons() {
  return testsupport::HookGuard(TexteDeCleHook, [](const std::string& cle, Integer) { return "<" + cle + ">"; });
}

class PlanningCalculs : public ::testing::Test {
 protected:
  void SetUp() override {
    NouveauxParametresBase();
    ParametresBase()->ModifierJoursOuvres(LundiAVendredi);
    NouveauxParametresUtilisateur();
    ParametresUtilisateur()->MarquerModifie(false);
  }
  void TearDown() override {
    NouveauxParametresUtilisateur();
    NouveauxParametresBase();
  }
  static TParametresUtilisateur* P() { return ParametresUtilisateur(); }
};

TEST(PlanningCalculsGrille, TuesdayToThursdayGivesThreeDaysOfColumns) {
  // Five working days, Tuesday (rank 1) to Thursday (rank 3).
  for (Integer placesParJour : {20, 24, 48}) {
    const TColonnesGenerales c = ColonnesGenerales(RangJourOuvre(LundiAVendredi, 2),
                                                   RangJourOuvre(LundiAVendredi, 4), 6, placesParJour);
    EXPECT_EQ(c, (TColonnesGenerales{3, 3 * placesParJour, 3 * placesParJour})) << placesParJour;
  }
  // At most two days at once: all columns, two days visible.
  EXPECT_EQ(ColonnesGenerales(1, 3, 2, 20), (TColonnesGenerales{3, 60, 40}));
  // A last day before the first gives no column.
  EXPECT_EQ(ColonnesGenerales(3, 1, 6, 20), (TColonnesGenerales{0, 0, 0}));
}

TEST(PlanningCalculsGrille, VisibleRowsAndColumns) {
  struct Cas {
    Integer nombre, taille, lignes, colonnes;
  };
  for (const Cas& c : {Cas{0, 600, 12, 6}, Cas{4, 600, 12, 6}, Cas{5, 600, 12, 6}, Cas{11, 700, 12, 11},
                       Cas{20, 600, 17, 12}, Cas{20, 2000, 20, 20}, Cas{6, 100, 12, 2}, Cas{30, 350, 10, 7}}) {
    EXPECT_EQ(LignesVisiblesGenerales(c.nombre, c.taille), c.lignes) << c.nombre << " " << c.taille;
    EXPECT_EQ(ColonnesVisiblesListe(c.nombre, c.taille), c.colonnes) << c.nombre << " " << c.taille;
  }
}

TEST(PlanningCalculsGrille, MinimumSizesByWidthStepAndPlacesPerHour) {
  using T = TTaillesMinimales;
  EXPECT_EQ(TaillesMinimalesCreation(799), (T{11, 11}));
  EXPECT_EQ(TaillesMinimalesCreation(800), (T{15, 15}));
  EXPECT_EQ(TaillesMinimalesGenerales(1, 2), (T{5, 19}));
  EXPECT_EQ(TaillesMinimalesGenerales(1, 4), (T{2, 5}));
  EXPECT_EQ(TaillesMinimalesGenerales(1, 6), (T{2, 5}));
  EXPECT_EQ(TaillesMinimalesGenerales(3, 2), (T{15, 5}));
  EXPECT_EQ(TaillesMinimalesGenerales(8, 4), (T{8, 5}));
  EXPECT_EQ(TaillesMinimalesGenerales(2, 6), (T{5, 5}));
  EXPECT_EQ(TaillesMinimalesListe(1, 2), (T{19, 5}));
  EXPECT_EQ(TaillesMinimalesListe(1, 4), (T{5, 10}));
  EXPECT_EQ(TaillesMinimalesListe(1, 6), (T{5, 8}));
  EXPECT_EQ(TaillesMinimalesListe(4, 2), (T{5, 15}));
  EXPECT_EQ(TaillesMinimalesListe(4, 4), (T{5, 8}));
  EXPECT_EQ(TaillesMinimalesListe(4, 6), (T{5, 5}));
  // Other places per hour keep the previous minimums.
  EXPECT_FALSE(TaillesMinimalesGenerales(1, 3).has_value());
  EXPECT_FALSE(TaillesMinimalesListe(2, 1).has_value());
  EXPECT_EQ(TaillePoliceGrille(1), 8);
  EXPECT_EQ(TaillePoliceGrille(7), 8);
  EXPECT_EQ(TaillePoliceGrille(8), 0);
}

TEST(PlanningCalculsJours, TabsAreDatedInASingleWeek) {
  auto textes = TextesEntreChevrons();
  const TDateTime lundi = EncodeDate(2026, 8, 31);
  // Monday, Wednesday and Friday.
  const Byte jours = (1 << 1) | (1 << 3) | (1 << 5);
  EXPECT_EQ(OngletsJours(jours, TypeDomaineHebdomadaire::Intervalle(1, 52), lundi),
            (std::vector<std::string>{"<SupConstLundi>", "<SupConstMercredi>", "<SupConstVendredi>"}));
  const std::vector<std::string> dates = OngletsJours(jours, TypeDomaineHebdomadaire::Intervalle(2, 2), lundi);
  ASSERT_EQ(dates.size(), 3u);
  EXPECT_EQ(dates[1], "<SupConstMercredi> " + FormatDateTime("dd mmm", lundi + 9));
  EXPECT_EQ(dates[1].substr(dates[1].size() - FormatDateTime("dd mmm", lundi + 9).size(), 3), "09 ");
}

TEST(PlanningCalculsJours, GeneralTitlesStandAtTheMiddleOfEachDay) {
  auto textes = TextesEntreChevrons();
  const TDateTime lundi = EncodeDate(2026, 8, 31);
  // Four places a day from Tuesday: titles at columns 2, 6 and 10.
  const std::vector<std::string> titres =
      TitresJoursPlanning(12, 4, 1, LundiAVendredi, TypeDomaineHebdomadaire::Intervalle(1, 52), lundi);
  std::vector<std::string> attendus(12);
  attendus[2] = "<SupConstMardi>";
  attendus[6] = "<SupConstMercredi>";
  attendus[10] = "<SupConstJeudi>";
  EXPECT_EQ(titres, attendus);
  // Five places a day: the middle is column 2 of each day; a single week
  // gives the long date.
  const std::vector<std::string> dates =
      TitresJoursPlanning(10, 5, 0, LundiAVendredi, TypeDomaineHebdomadaire::Intervalle(3, 3), lundi);
  EXPECT_EQ(dates[2], FormatDateTime("dddd dd mmmm", lundi + 14));
  EXPECT_EQ(dates[7], FormatDateTime("dddd dd mmmm", lundi + 15));
  EXPECT_EQ(dates[3], "");
  // Columns past the last working day stay empty.
  EXPECT_EQ(TitresJoursPlanning(8, 4, 4, LundiAVendredi, TypeDomaineHebdomadaire::Intervalle(1, 52), lundi)[6], "");
}

TEST(PlanningCalculsTitre, TitleByKind) {
  auto textes = TextesEntreChevrons();
  EXPECT_EQ(TitrePlanning(true, 0), "<EcrAffPlanningTitrePlanningGeneral>");
  EXPECT_EQ(TitrePlanning(false, 0), " <EcrAffPlanningPlanningsDes> <SupConstEnseignants>");
  EXPECT_EQ(TitrePlanning(false, 3), " <EcrAffPlanningPlanningsDes> <EcrAffPlanningGenrePlanningTds>");
  EXPECT_EQ(TitrePlanning(false, 5), " <EcrAffPlanningPlanningsSallesDes> <SupConstSalles>");
  EXPECT_TRUE(BasculeCoursVisible(2, false));
  EXPECT_FALSE(BasculeCoursVisible(2, true));
  EXPECT_FALSE(BasculeCoursVisible(0, false));
}

TEST(PlanningCalculsRessources, KeptRowsDropDeletedRecordsAndStayOrdered) {
  std::vector<Cardinal> lignes;
  EXPECT_TRUE(AjouterRessourcePlanning(lignes, 7));
  EXPECT_TRUE(AjouterRessourcePlanning(lignes, 2));
  EXPECT_FALSE(AjouterRessourcePlanning(lignes, 7));
  EXPECT_TRUE(AjouterRessourcePlanning(lignes, 5));
  EXPECT_EQ(lignes, (std::vector<Cardinal>{2, 5, 7}));
  EXPECT_EQ(RestaurerRessources(lignes, [](Cardinal n) { return n != 5; }), (std::vector<Cardinal>{2, 7}));
}

TEST(PlanningCalculsRessources, CoursesListGivesTheGeneralPlanningAndComesBack) {
  Byte type = 8;
  EntrerPlanning(type);
  EXPECT_EQ(type, 0);
  QuitterPlanning(type);
  EXPECT_EQ(type, 8);
  type = 3;
  EntrerPlanning(type);
  EXPECT_EQ(type, 3);
  QuitterPlanning(type);
  EXPECT_EQ(type, 3);
  EXPECT_TRUE(EditionTitresHeuresOfferte(false, 3));
  EXPECT_FALSE(EditionTitresHeuresOfferte(true, 3));
  EXPECT_FALSE(EditionTitresHeuresOfferte(false, 0));
}

// Kept as it stands: closing the planning writes back the parentage
// options taken at opening, so a change made elsewhere meanwhile is undone;
// the planning's own switch of the classes option stays.
TEST_F(PlanningCalculs, ClosingGivesTheParentageOptionsBack) {
  TParentesPlanning parentes = TParentesPlanning::Prendre();
  EXPECT_TRUE(parentes.Parties && parentes.Classes && parentes.Groupes);
  P()->ModifierAfficherParenteParties(false);
  P()->ModifierAfficherParenteGroupes(false);
  parentes.BasculerParenteClasses();
  EXPECT_FALSE(P()->Valeurs().AfficherParenteClasses);
  parentes.Rendre();
  EXPECT_TRUE(P()->Valeurs().AfficherParenteParties);
  EXPECT_TRUE(P()->Valeurs().AfficherParenteGroupes);
  EXPECT_FALSE(P()->Valeurs().AfficherParenteClasses);
}

TEST_F(PlanningCalculs, FirstDayAfterTheLastMovesTheLastDay) {
  auto textes = TextesEntreChevrons();
  TChoixJoursPlanning choix;
  EXPECT_EQ(choix.NomsJours(), (std::vector<std::string>{"<SupConstLundi>", "<SupConstMardi>", "<SupConstMercredi>",
                                                         "<SupConstJeudi>", "<SupConstVendredi>"}));
  EXPECT_EQ(choix.Nombres(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  choix.ChoisirDernierJour(2);
  choix.ChoisirPremierJour(3);
  EXPECT_EQ(choix.PremierJour(), 3);
  EXPECT_EQ(choix.DernierJour(), 3);
  choix.ChoisirDernierJour(1);
  EXPECT_EQ(choix.PremierJour(), 1);
  EXPECT_EQ(choix.DernierJour(), 1);
  // Out of range: nothing changes.
  choix.ChoisirPremierJour(9);
  choix.ChoisirNombreJours(0);
  EXPECT_EQ(choix.PremierJour(), 1);
}

TEST_F(PlanningCalculs, OptionsWriteTheDaysOnlyWhenChanged) {
  {
    TChoixJoursPlanning choix;
    EXPECT_FALSE(choix.Valider());
    EXPECT_FALSE(P()->EstModifie());
  }
  TChoixJoursPlanning choix;
  choix.ChoisirPremierJour(1);
  choix.ChoisirDernierJour(3);
  choix.ChoisirNombreJours(2);
  EXPECT_TRUE(choix.Valider());
  EXPECT_TRUE(P()->EstModifie());
  EXPECT_EQ(P()->Valeurs().PremierJourAffiche, 2);
  EXPECT_EQ(P()->Valeurs().DernierJourAffiche, 4);
  EXPECT_EQ(P()->Valeurs().NombreJoursAffiches, 2);
  // The general planning over them: Tuesday to Thursday.
  const Byte jours = ParametresBase()->JoursOuvres().Jours();
  EXPECT_EQ(ColonnesGenerales(RangJourOuvre(jours, P()->Valeurs().PremierJourAffiche),
                              RangJourOuvre(jours, P()->Valeurs().DernierJourAffiche),
                              P()->Valeurs().NombreJoursAffiches, 20),
            (TColonnesGenerales{3, 60, 40}));
}

TEST_F(PlanningCalculs, DaysVerticalAndDateInHintsAreUserProperties) {
  EXPECT_FALSE(JoursVerticaux());
  EXPECT_FALSE(DateDansHint());
  EXPECT_FALSE(ModifierJoursVerticaux(false));
  EXPECT_FALSE(P()->EstModifie());
  EXPECT_TRUE(ModifierJoursVerticaux(true));
  EXPECT_TRUE(ModifierDateDansHint(true));
  EXPECT_TRUE(P()->EstModifie());
  EXPECT_TRUE(JoursVerticaux());
  EXPECT_TRUE(DateDansHint());
  EXPECT_FALSE(ModifierDateDansHint(true));
}

}  // namespace

namespace {

// The relations' readings over the small list base: the teachers the lists
// show, in their order, and a relation's resource; a missing one refused.
TEST(PlanningCalculsDonnees, TeachersOfTheListsAndARelationsResource) {
  listesessai::TBaseListes base;
  listesessai::OuvrirBase(base);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  const std::vector<TRessourcePlanning> profs = RessourcesListePlanning(0);
  std::vector<Cardinal> numeros;
  for (const TRessourcePlanning& r : profs) {
    EXPECT_EQ(r.Genre, 0);
    EXPECT_EQ(r.Relation, listesessai::LigneDe(r.Ressource));
    numeros.push_back(r.Ressource);
  }
  std::sort(numeros.begin(), numeros.end());
  std::vector<Cardinal> attendus{base.Arnaud, base.Blanc, base.Colin, base.Durand};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(numeros, attendus);
  TRessourcePlanning r;
  ASSERT_TRUE(RessourceDeRelationPlanning(listesessai::LigneDe(base.Salle2), r));
  EXPECT_EQ(r.Ressource, base.Salle2);
  EXPECT_EQ(r.Genre, 5);
  EXPECT_EQ(r.Nom, listesessai::NomDe(base.Salle2));
  EXPECT_FALSE(RessourceDeRelationPlanning(0, r));
  EXPECT_FALSE(RessourceDeRelationPlanning(999999, r));
  listesessai::FermerBase();
}

}  // namespace
