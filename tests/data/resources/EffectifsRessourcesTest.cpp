/*
 * Checks the figures and texts worked out for the current resource: head counts, hour limits,
 * teaching service, occupation, calendar name, days of presence and the courses to refresh. A test
 * adds resources to the tables, fills the current record, sets global parameters and service
 * hooks, then calls functions that read all of these implicitly. The results therefore depend on
 * which record was created or read last, and the order of calls matters. Courses come from a map
 * held by the fixture and served through a hook.
 */
#include "data/resources/EffectifsRessources.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/resources/SupCalendrier.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "support/HookGuard.h"

namespace {

class EffectifsRessourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keep comes before the reset: the guard has to hold the earlier hooks before they are
    // overwritten with empty ones.
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(ServicesEffectifs);
    hooks_.Keep(ServicesSites);
    hooks_.Keep(TexteDeCleHook);
    ReferencesRessource = {};
    ServicesRelations = {};
    ServicesEffectifs = {};
    ServicesSites = {};
    ParametresEtablissement = TParametresEtablissement{};
    // Two keys have a text here, and the "h" is the separator expected in results such as 1h30.
    // Another key gives an empty string.
    TexteDeCleHook = [](const std::string& cle, Integer) -> std::string {
      if (cle == "SupConstH") return "h";
      if (cle == "SupConstDéfaut2") return "Par défaut";
      return {};
    };
    // Passes on the courses that share at least one week with the weeks asked for. A true answer
    // from the routine stops the walk and is handed back; false goes on to the next course. A
    // resource with no entry in the map simply yields no course.
    ServicesEffectifs.ParcourirCoursDeRessource = [this](Cardinal ressource, const TypeDomaineHebdomadaire& semaines,
                                                         const std::function<bool(const TCoursPresence&)>& routine) {
      for (const TCoursPresence& c : cours_[ressource]) {
        if (!(c.Semaines * semaines).EstVide() && routine(c)) return true;
      }
      return false;
    };
    // Restarted so that the identifiers given by Creer do not depend on the tests run earlier.
    CompteurIdentifiantsRessources = 0;
    CreerTableRessources();
    CreerTableRelationsRessources();
  }
  void TearDown() override {
    LibererTableCalendriers();
    LibererTableRelationsRessources();
    LibererTableRessources();
    ParametresEtablissement = TParametresEtablissement{};
  }

  // Initialises the shared record first, then fills it and adds it. The new resource stays
  // current, and tests rely on that instead of reading it again.
  Cardinal Creer(TGenreRessource genre, const std::string& nom, Integer saisi = 0, Integer calcule = 0) {
    InitialiserRessource(genre, saisi);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->EffectifSaisi = saisi;
    Ressources()->EffectifCalcule = calcule;
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    return XiNumeroCourant(Ressources());
  }
  // Sets fields of the current resource and writes it.
  void Ecrire(const std::function<void(TFicheRessource&)>& changement) {
    changement(*Ressources());
    // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
    // line.
    ASSERT_TRUE(UniteRessources.Modifier());
  }
  // By default a course is placed and of kind 1, which counts as presence; tests change these
  // values to have it left out.
  static TCoursPresence Cours(Cardinal numero, Integer place, TypeDomaineHebdomadaire semaines, Byte genre = 1,
                              bool placee = true) {
    TCoursPresence c;
    c.Cours = numero;
    c.Genre = genre;
    c.Place = placee;
    c.PlaceSemaine = place;
    c.Semaines = semaines;
    return c;
  }

  // Courses by resource number. The hook reads this map when it is called, so a test may fill it
  // after SetUp.
  std::map<Cardinal, std::vector<TCoursPresence>> cours_;
  testsupport::HookGuard hooks_;
};

TEST_F(EffectifsRessourcesTest, LEffectifQuiCompteSelonLeGenreEtLesParametres) {
  struct Cas {
    TGenreRessource genre;
    Integer saisi, calcule;
    bool parEleves, gestionEffectif;
    Integer attendu;
  };
  // For a group, 30 entered and 25 computed give 25 with GestionEffectif on and 30 with it off;
  // with 0 entered, 25 again. A class falls back on its computed 18 when GestionParEleves is on
  // and nothing was entered. The teacher and room rows keep the entered count with both parameters
  // on.
  const std::vector<Cas> cas = {
      {GenreGroupe, 30, 25, false, true, 25},   {GenreGroupe, 30, 25, false, false, 30},
      {GenreGroupe, 0, 25, false, false, 25},   {GenreClasse, 0, 18, false, false, 0},
      {GenreClasse, 0, 18, true, false, 18},    {GenreClasse, 20, 18, true, false, 20},
      {GenrePartieTD, 0, 12, true, true, 12},   {GenrePartieOption, 7, 12, false, true, 7},
      {GenreProfesseur, 5, 9, true, true, 5},   {GenreSalle, 40, 3, true, true, 40},
  };
  int i = 0;
  for (const Cas& c : cas) {
    Creer(c.genre, "R" + std::to_string(++i), c.saisi, c.calcule);
    // The parameters can be set after the creation because they are read when the count is asked
    // for.
    ParametresEtablissement.GestionParEleves = c.parEleves;
    ParametresEtablissement.GestionEffectif = c.gestionEffectif;
    EXPECT_EQ(EffectifRessource(), c.attendu) << i;
    EXPECT_EQ(TexteEffectifRessource(), std::to_string(c.attendu)) << i;
    // Zero is where the two texts part: this one is blank, the previous one says 0.
    EXPECT_EQ(TexteEffectif(), c.attendu == 0 ? "" : std::to_string(c.attendu)) << i;
  }
  const Cardinal classe = Creer(GenreClasse, "6A", 0, 18);
  ParametresEtablissement.GestionParEleves = false;
  EXPECT_EQ(TexteEffectifSaisi(), "0");
  EXPECT_EQ(TexteEffectifCalcule(), "18");
  const Cardinal prof = Creer(GenreProfesseur, "Dupont", 3);
  ParametresEtablissement.GestionParEleves = true;
  // The class is asked for by number while the teacher is current, and the teacher must still be
  // current afterwards.
  EXPECT_EQ(TexteEffectifNumero(classe), "18");
  EXPECT_EQ(XiNumeroCourant(Ressources()), prof);  // kept
}

TEST_F(EffectifsRessourcesTest, LesMaximaEnHeures) {
  Creer(GenreProfesseur, "Dupont");
  Ecrire([](TFicheRessource& r) { r.MaxJour = 3, r.MaxSemaine = 40; });
  // Two places an hour make a place 30 minutes: 3 places are 1h30 and 40 are 20h00. With true as
  // first argument the result is in decimal hours with a comma, 1,50.
  ServicesSites.NombrePlacesParHeure = [] { return 2; };
  EXPECT_EQ(TexteMH(false, false), "1h30");
  EXPECT_EQ(TexteMHH(false, false), "20h00");
  EXPECT_EQ(TexteMH(true, false), "1,50");
  const std::string deuxPoints = ":";
  EXPECT_EQ(TexteMH(false, false, &deuxPoints), "1:30");
  // A grid without places per hour gives no text instead of dividing by 0.
  ServicesSites.NombrePlacesParHeure = [] { return 0; };
  EXPECT_EQ(TexteMH(false, false), "");
}

TEST_F(EffectifsRessourcesTest, LaQuotiteEtLEcartDuProfesseur) {
  Creer(GenreProfesseur, "Sans service");
  // A service of 0 is shown as a dash, whereas an empty gap is shown as nothing.
  EXPECT_EQ(TexteQuotiteProfesseur(false, false), "-");
  EXPECT_EQ(TexteEcartHoraireProfesseur(false, false), "");  // nothing due, nothing placed
  Creer(GenreProfesseur, "Dupont");
  // The service is in hundredths of an hour, the other two in minutes: 1850 is 18h30, 1200 is
  // 20h00 and 1110 is 18h30. The weighting gap is 1850 hundredths set against 20h00, or 1h30.
  Ecrire([](TFicheRessource& r) { r.DefinirQuotiteService(1850), r.MinutesPonderees = 1200, r.Occupation = 1110; });
  EXPECT_EQ(TexteQuotiteProfesseur(false, false), "18h30");
  EXPECT_EQ(TexteQuotiteProfesseur(true, false), "18,50");
  EXPECT_EQ(TexteHeuresPlaceesProfesseur(false, false), "20h00");
  EXPECT_EQ(TexteEcartPonderationProfesseur(false, false), "1h30");
  // Annual contribution: 1200 - 1110 minutes due = 90 minutes = 150 hundredths.
  ParametresEtablissement.ApportProfesseurAnnuel = true;
  EXPECT_DOUBLE_EQ(EcartHoraireProfesseur(), 150.0);
  EXPECT_EQ(TexteEcartHoraireProfesseur(false, false), "1h30");
  // Weekly contribution over the user's working weeks.
  ParametresEtablissement.ApportProfesseurAnnuel = false;
  ServicesEffectifs.SemainesTravail = [] { return TypeDomaineHebdomadaire::Intervalle(1, 2); };
  // The 1110 minutes count once for each of the two weeks: 1200 - 2220 = -1020 minutes, which is
  // -1700 hundredths. The negative sign is kept.
  EXPECT_DOUBLE_EQ(EcartHoraireProfesseur(), (1200.0 - 2 * 1110) * 100 / 60);
  // Having no working week gives a gap of 0, not the 2000 hundredths that 1200 minutes less
  // nothing would make.
  ServicesEffectifs.SemainesTravail = [] { return TypeDomaineHebdomadaire{}; };
  EXPECT_DOUBLE_EQ(EcartHoraireProfesseur(), 0.0);
  // The hook answers for status 4 alone, so 4887 shows that the teacher's own status number was
  // passed.
  ServicesEffectifs.RapportT2T1Statut = [](Cardinal statut) { return statut == 4 ? 4887.0 : 0.0; };
  Ecrire([](TFicheRessource& r) { r.DefinirStatut(4); });
  EXPECT_DOUBLE_EQ(RapportT2T1Professeur(), 4887.0);
}

TEST_F(EffectifsRessourcesTest, LOccupationDesSallesEtDesAutres) {
  Creer(GenreSalle, "Simple");
  // With one occurrence the occupation is a percentage padded to three characters; with several it
  // is a plain count padded to two.
  Ecrire([](TFicheRessource& r) { r.DefinirOccurrences(1), r.Occupation = 5; });
  EXPECT_EQ(TexteOccupation(false, false), "  5 %");
  Creer(GenreSalle, "Partagee");
  Ecrire([](TFicheRessource& r) { r.DefinirOccurrences(3), r.Occupation = 3; });
  EXPECT_EQ(TexteOccupation(false, false), " 3");
  EXPECT_EQ(TexteNombreOccurrencesSalle(), "3");
  Creer(GenreClasse, "6A");
  Ecrire([](TFicheRessource& r) { r.Occupation = 150; });
  EXPECT_EQ(TexteOccupation(false, false), "2h30");
  EXPECT_EQ(TexteOccupation(true, false), "2,50");
  // Over the working weeks: the first total, but the second while the
  // contributions are annual (the first then holds the year's).
  Ecrire([](TFicheRessource& r) { r.Occupation = 600, r.AutreOccupation = 240; });
  ParametresEtablissement.ApportProfesseurAnnuel = true;
  EXPECT_EQ(OccupationPeriodeRessourceCourante(), 240);
  ParametresEtablissement.ApportProfesseurAnnuel = false;
  EXPECT_EQ(OccupationPeriodeRessourceCourante(), 600);
}

TEST_F(EffectifsRessourcesTest, LeNomDuCalendrier) {
  CreerTableCalendriers();
  CreerCalendriersParDefaut();
  ASSERT_TRUE(CreerCalendrier("Alternance", 0));
  const Cardinal alternance = XiNumeroCourant(Calendriers());
  // The new calendar must not be number 1, or the default one and an ordinary one could not be
  // told apart.
  ASSERT_NE(alternance, 1u);
  Creer(GenreClasse, "6A");
  Ecrire([](TFicheRessource& r) { r.DefinirCalendrier(1); });
  EXPECT_EQ(NomCalendrierRessource(), "Par défaut");
  Ecrire([alternance](TFicheRessource& r) { r.DefinirCalendrier(Integer(alternance)); });
  EXPECT_EQ(NomCalendrierRessource(), "Alternance");
  Ecrire([](TFicheRessource& r) { r.DefinirCalendrier(999); });
  EXPECT_EQ(NomCalendrierRessource(), "");
}

TEST_F(EffectifsRessourcesTest, LaPresenceDUnePartieComprendCelleDeSaClasse) {
  // With ten places a day, the place divided by 10 is the day: 3 is day 0, 12 day 1, 25 day 2, 31
  // day 3 and 45 day 4.
  ServicesSites.NombrePlacesParJour = [] { return 10; };
  const Cardinal classe = Creer(GenreClasse, "6A");
  const Cardinal partie = Creer(GenrePartieTD, "TD");
  // Partition 7 is the link to the class: the next hook turns it into the class's number, and so
  // the class's courses join those of the part.
  Ecrire([](TFicheRessource& r) { r.Partition = 7; });
  ServicesRelations.ClasseDePartition = [classe](Integer p) { return p == 7 ? classe : 0u; };
  const auto s = [](Integer a, Integer b) { return TypeDomaineHebdomadaire::Intervalle(a, b); };
  cours_[partie] = {Cours(1, 3, s(1, 2)),                  // Monday, two weeks
                    Cours(2, 25, s(4, 4), 0),              // kind 0: never a presence
                    Cours(3, 25, s(5, 5), 1, false),       // not placed
                    Cours(4, 31, s(60, 60))};              // outside every week
  // The second course is of kind 3, and day 4 is expected empty: this kind does not count as
  // presence either.
  cours_[classe] = {Cours(5, 12, s(3, 3)), Cours(6, 45, s(1, 1), 3)};
  XiLire(Ressources(), partie);
  TDomaineDePresence d;
  DomaineDePresence(d);
  EXPECT_EQ(d.Jours[0], s(1, 2));
  EXPECT_EQ(d.Jours[1], s(3, 3));  // the class's course
  EXPECT_TRUE(d.Jours[2].EstVide());
  EXPECT_TRUE(d.Jours[4].EstVide());
  // Days are counted week by week: day 0 over weeks 1 and 2 makes two, day 1 in week 3 makes one.
  EXPECT_EQ(NombreJoursDePresence(), 3);
  EXPECT_EQ(TexteNombreJoursDePresence(), "3");
  EXPECT_EQ(XiNumeroCourant(Ressources()), partie);
  // Only the user's working weeks count.
  ServicesEffectifs.SemainesTravail = [s] { return s(2, 52); };
  EXPECT_EQ(NombreJoursDePresence(), 2);
  // A grid without places per day has no presence.
  ServicesSites.NombrePlacesParJour = [] { return 0; };
  EXPECT_EQ(NombreJoursDePresence(), 0);
}

TEST_F(EffectifsRessourcesTest, LesCoursDeLaRessource) {
  const Cardinal classe = Creer(GenreClasse, "6A");
  const auto s = [](Integer a, Integer b) { return TypeDomaineHebdomadaire::Intervalle(a, b); };
  // Course 9 appears twice, and course 4 is unplaced and of kind 0. The refresh still receives
  // both numbers, sorted and without the duplicate.
  cours_[classe] = {Cours(9, 0, s(1, 1)), Cours(4, 0, s(52, 52), 0, false), Cours(9, 5, s(2, 2))};
  std::vector<Cardinal> actualises;
  ServicesEffectifs.ActualiserCours = [&](const TypeTableIndices& l) {
    Cardinal position = 0;
    TableIndParcourir(
        l,
        [&](Cardinal c) {
          actualises.push_back(c);
          return false;
        },
        position);
  };
  ActualiserCoursDeRessource();
  EXPECT_EQ(actualises, (std::vector<Cardinal>{4, 9}));
}

}  // namespace
