#include "placement/SupContrain.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupDisponibiliteCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupPartition.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "platform/SysUtils.h"

namespace {

// The base's grid: 20 places a day, Monday to Friday (100 places).
class Contraintes : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    ASSERT_TRUE(ParametresBase()->ModifierPremiereDate(EncodeDate(2026, 8, 31)));  // a Monday
    ASSERT_TRUE(ParametresBase()->ModifierJoursOuvres(0b0111110));
    prof = Ressource(GenreProfesseur, "P1");
    classe = Ressource(GenreClasse, "C1");
  }
  void TearDown() override {
    ParametresEtablissement.EspacementMinimumProfesseur = 0;
    CoursDeplacableHook = nullptr;
    BaseDeCours::TearDown();
  }
  Integer Places() const { return 20 * ParametresBase()->NombreJoursOuvres(); }
  // A course of the resources, placed (state, place) when asked.
  Cardinal CoursDe(std::initializer_list<Cardinal> ressources, Cardinal duree, Integer place = -1,
                   Byte etat = EC_Place, const TypeDomaineHebdomadaire& semaines = Semaines(1, 10)) {
    const Cardinal c = Cours(semaines, duree);
    for (Cardinal r : ressources) EXPECT_TRUE(AjouterRessourceAuCours(c, r, semaines));
    EXPECT_TRUE(LireCours(c));
    if (place >= 0) {
      TableCours()->Place = Cardinal(place);
      TableCours()->Etat = etat;
    }
    EXPECT_TRUE(ModifierCoursCourant());
    return c;
  }
  // Evaluates the course over W, with diagnostics unless told; the table
  // stays readable.
  void Evaluer(Cardinal cours, const TypeDomaineHebdomadaire& w = Semaines(1, 10), bool diagnostics = true) {
    table = std::make_unique<TValPlaces>(Places(), 2);
    diag = std::make_unique<TDiagnostics>(Places());
    ASSERT_TRUE(LireCours(cours));
    EvaluerContraintesCours(*table, diagnostics ? diag.get() : nullptr, w, false, {}, 0, false, false);
  }
  // The places refused in week w, with the cause in the diagnostics.
  std::vector<Integer> Refusees(Integer semaine, Byte cause) const {
    std::vector<Integer> r;
    for (Integer p = 0; p < table->Places(); ++p)
      if (table->Entree(p).Refusees.Contient(semaine) && diag->Toutes().Entree(p).Causes[cause].Contient(semaine))
        r.push_back(p);
    return r;
  }
  static std::vector<Integer> De(Integer a, Integer b) {
    std::vector<Integer> r;
    for (Integer i = a; i <= b; ++i) r.push_back(i);
    return r;
  }
  Cardinal prof = 0, classe = 0;
  std::unique_ptr<TValPlaces> table;
  std::unique_ptr<TDiagnostics> diag;
};

TEST_F(Contraintes, TheEndOfEachDay) {
  Evaluer(CoursDe({prof}, 4));
  std::vector<Integer> attendu;
  for (Integer jour = 0; jour < 5; ++jour)
    for (Integer slot : {17, 18, 19}) attendu.push_back(jour * 20 + slot);
  EXPECT_EQ(Refusees(3, CD_FinDeJournee), attendu);
  EXPECT_TRUE(table->Entree(16).Refusees.EstVide());
}

TEST_F(Contraintes, AnotherCourseOfTheTeacher) {
  CoursDe({prof}, 2, 8, EC_Place, Semaines(3, 12));
  Evaluer(CoursDe({prof}, 2));
  EXPECT_EQ(Refusees(3, CD_Occupation), De(7, 9));
  EXPECT_TRUE(Refusees(2, CD_Occupation).empty());  // not a week of the other course
  const TypeDomaineHebdomadaire s = table->SemainesRefuseesDePlace(8);
  EXPECT_EQ(s, Semaines(3, 10));
  // Locked or not placed courses: the causes differ, unplaced ones count not.
  CoursDe({prof}, 2, 48, EC_Verrouille);
  CoursDe({prof}, 2, 68, EC_NonPlace);
  Evaluer(CoursDe({prof}, 2));
  EXPECT_EQ(Refusees(3, CD_CoursVerrouille), De(47, 49));
  EXPECT_TRUE(Refusees(3, CD_Occupation).size() == 3);
}

TEST_F(Contraintes, ASharedRoomIsRefusedOnceItsCapacityIsUsedUp) {
  const Cardinal salle = Ressource(GenreSalle, "S1", 2);  // capacity 3
  CoursDe({salle}, 1, 30);
  CoursDe({salle}, 1, 30);
  Evaluer(CoursDe({salle}, 1));
  EXPECT_TRUE(Refusees(3, CD_Occupation).empty());
  CoursDe({salle}, 1, 30);
  Evaluer(CoursDe({salle}, 1));
  EXPECT_EQ(Refusees(3, CD_Occupation), std::vector<Integer>{30});
  EXPECT_EQ(Refusees(3, CD_CapaciteSalle), std::vector<Integer>{30});
}

TEST_F(Contraintes, MinimumSpacingOfTeachers) {
  ParametresEtablissement.EspacementMinimumProfesseur = 2;
  CoursDe({prof}, 2, 8);
  Evaluer(CoursDe({prof}, 2));
  EXPECT_EQ(Refusees(3, CD_Intercours), (std::vector<Integer>{5, 6, 10, 11}));
}

TEST_F(Contraintes, SubjectMaximumPerDay) {
  ASSERT_TRUE(LireMatiere(1));
  TableMatieres()->MaxHeuresJour = 4;
  ASSERT_TRUE(XiModifier(TableMatieres()));
  CoursDe({classe}, 2, 22);  // Tuesday
  Evaluer(CoursDe({classe}, 2));
  EXPECT_TRUE(Refusees(3, CD_MaxMatiereJour).empty());  // 2 + 2 within 4
  CoursDe({classe}, 2, 26);
  Evaluer(CoursDe({classe}, 2));
  // Every Tuesday start that does not overlap the others is refused.
  std::vector<Integer> attendu;
  for (Integer p = 20; p < 40; ++p)
    if (!(p >= 21 && p <= 23) && !(p >= 25 && p <= 27)) attendu.push_back(p);
  EXPECT_EQ(Refusees(3, CD_MaxMatiereJour), attendu);
}

// A course of a class is refused on the days of the class's courses of a
// related subject (a subject is related to itself only without a daily
// maximum); the next evaluation follows the relations and the maxima
// written since the one before.
TEST_F(Contraintes, RelatedSubjectsFollowTheRelationsAndMaximaWrittenBetweenEvaluations) {
  auto deMatiere = [](Cardinal cours, Cardinal matiere) {
    ASSERT_TRUE(LireCours(cours));
    TableCours()->Matiere = matiere;
    ASSERT_TRUE(ModifierCoursCourant());
  };
  auto maximum = [](Cardinal matiere, Integer heures) {
    ASSERT_TRUE(LireMatiere(matiere));
    TableMatieres()->MaxHeuresJour = heures;
    ASSERT_TRUE(XiModifier(TableMatieres()));
  };
  std::vector<Integer> mardi;  // the Tuesday starts that do not overlap places 22-23
  for (Integer p = 20; p < 40; ++p)
    if (p < 21 || p > 23) mardi.push_back(p);
  deMatiere(CoursDe({classe}, 2, 22), 2);
  const Cardinal c = CoursDe({classe}, 2);
  deMatiere(c, 3);
  Evaluer(c);
  EXPECT_TRUE(Refusees(3, CD_IncompatibiliteMatiere).empty());
  ASSERT_TRUE(CreerRelationMatieres(2, 3));
  Evaluer(c);
  EXPECT_EQ(Refusees(3, CD_IncompatibiliteMatiere), mardi);
  // The same subject: related to itself while it has no daily maximum.
  deMatiere(c, 2);
  CreerRelationMatieres(2, 2);  // a subject may be related to itself already
  maximum(2, 6);
  Evaluer(c);
  EXPECT_TRUE(Refusees(3, CD_IncompatibiliteMatiere).empty());
  maximum(2, 0);
  Evaluer(c);
  EXPECT_EQ(Refusees(3, CD_IncompatibiliteMatiere), mardi);
}

// A public holiday closes its grid day in its week, the day found through
// the working days (not by counting calendar days from the first date).
TEST_F(Contraintes, ClosedDays) {
  struct Cas { const char* nom; Byte jours; Integer decalage; std::vector<Integer> places; };
  const Cas cas[] = {
      {"a Wednesday of week 2", 0b0111110, 9, De(40, 59)},
      {"a Monday not worked closes nothing", 0b0111100, 7, {}},
      {"a Tuesday without Monday is grid day 0", 0b0111100, 8, De(0, 19)},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(ParametresBase()->ModifierJoursOuvres(c.jours) || ParametresBase()->JoursOuvres().Jours() == c.jours);
    ASSERT_TRUE(AjouterUnJourFerie(EncodeDate(2026, 8, 31) + c.decalage)) << c.nom;
    Evaluer(CoursDe({prof}, 1));
    EXPECT_EQ(Refusees(2, CD_JourFerie), c.places) << c.nom;
    EXPECT_TRUE(Refusees(1, CD_JourFerie).empty()) << c.nom;
    ASSERT_TRUE(SupprimerUnJourFerie(EncodeDate(2026, 8, 31) + c.decalage)) << c.nom;
  }
}

TEST_F(Contraintes, CourseUnavailabilitiesAndWishes) {
  const Cardinal c = CoursDe({prof}, 2);
  ASSERT_TRUE(LireCours(c));
  ASSERT_EQ(AjouterIndisponibiliteCoursCourant(1, Semaines(1, 10), 0, 0, 4, 5), RIC_Fait);
  ASSERT_EQ(AjouterIndisponibiliteCoursCourant(0, Semaines(1, 10), 1, 1, 4, 4), RIC_Fait);
  Evaluer(c);
  EXPECT_EQ(Refusees(3, CD_IndispoCours), De(3, 5));
  EXPECT_EQ(table->Entree(23).Valeur(3), 50);  // weight 7 over one covered place
  EXPECT_EQ(table->Entree(24).Valeur(3), 50);
  EXPECT_EQ(table->Entree(25).Valeur(3), 0);
  EXPECT_EQ(diag->Cours().Entree(24).Causes[CD_VoeuCours], Semaines(1, 10));
}

TEST_F(Contraintes, AChildOfTheParentCountsOnlyWhenLocked) {
  const Cardinal pere = CoursDeGenre(GC_Pere, Semaines(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(pere, prof, Semaines(1, 10)));
  const Cardinal fils = CoursDe({prof}, 2, 8);
  ASSERT_TRUE(LireCours(fils));
  TableCours()->Genre = GC_Fils;
  ASSERT_TRUE(ModifierCoursCourant());
  ASSERT_TRUE(CreerRelationParenteCours(pere, fils));
  Evaluer(pere);
  EXPECT_TRUE(Refusees(3, CD_Occupation).empty());
  ASSERT_TRUE(LireCours(fils));
  TableCours()->Etat = EC_Verrouille;
  ASSERT_TRUE(ModifierCoursCourant());
  Evaluer(pere);
  EXPECT_EQ(Refusees(3, CD_CoursVerrouille), De(7, 9));
}

// What an evaluation keeps for the next ones (each resource's other
// courses, each partition's placed links) follows every write of the
// courses and their links, also one made without the engine; the working
// fields that every evaluation writes leave it as it is.
TEST_F(Contraintes, WhatEvaluationsKeepFollowsEveryWriteOfTheCoursesAndLinks) {
  ASSERT_TRUE(CreerPartition("Groupes", classe));
  const Integer partition = TablePartitions()->Numero;  // its number, not its record's
  const Cardinal a = Ressource(GenrePartieTD, "A", 1, partition), b = Ressource(GenrePartieTD, "B", 1, partition);
  // The other course: the teacher's in weeks 1 to 5 (its occupation seen in
  // week 3), part B's in weeks 1 to 10 (its pull seen in week 8).
  const Cardinal autre = CoursDe({}, 2, 8);
  ASSERT_TRUE(AjouterRessourceAuCours(autre, prof, Semaines(1, 5)));
  ASSERT_TRUE(AjouterRessourceAuCours(autre, b, Semaines(1, 10)));
  const Cardinal cours = CoursDe({prof, a}, 2);
  auto ecrire = [&](auto&& changer) {
    ASSERT_TRUE(LireCours(autre));
    changer(*TableCours());
    ASSERT_TRUE(ModifierCoursCourant());
  };
  struct Attendu {
    std::vector<Integer> occupees;
    std::vector<Integer> tirees;  // the places the partition draws the course to
  };
  auto verifier = [&](const char* quoi, const Attendu& attendu) {
    SCOPED_TRACE(quoi);
    Evaluer(cours);
    EXPECT_EQ(Refusees(3, CD_Occupation), attendu.occupees);
    std::vector<Integer> tirees;
    for (Integer p = 0; p < Places(); ++p)
      if (table->Entree(p).Valeur(8) == 500) tirees.push_back(p);
    EXPECT_EQ(tirees, attendu.tirees);
  };
  verifier("placed at 8", {De(7, 9), {8}});
  ecrire([](TypeCours& c) {
    c.MeilleurePlace = 40;
    c.ValeurPlacement = 12345;
  });
  verifier("working fields written", {De(7, 9), {8}});
  ecrire([](TypeCours& c) { c.Place = 48; });
  verifier("moved to 48", {De(47, 49), {48}});
  ecrire([](TypeCours& c) { c.Duree = 3; });
  verifier("lengthened", {De(47, 50), {}});
  ecrire([](TypeCours& c) { c.Etat = EC_NonPlace; });
  verifier("taken out", {{}, {}});
  ecrire([](TypeCours& c) {
    c.Etat = EC_Place;
    c.Duree = 2;
    c.Semaines = Semaines(11, 20);
  });
  // The partition counts the link's weeks, the occupation the course's.
  verifier("placed over other weeks", {{}, {48}});
  const Cardinal troisieme = CoursDe({b}, 2, 64);
  verifier("a course of the partition added", {{}, {48, 64}});
  ASSERT_TRUE(AjouterRessourceAuCours(troisieme, prof, Semaines(1, 10)));
  verifier("the teacher added to it", {De(63, 65), {48}});  // 64 now refused
  ASSERT_TRUE(LireCours(troisieme));
  ASSERT_TRUE(SupprimerCoursCourantSansLiens());
  verifier("deleted", {{}, {48}});
}

// With several other courses, only some of them written between two
// evaluations (the kept links then read those again, the others as they
// were), what the next evaluation sees is each course where it now is.
TEST_F(Contraintes, WhatEvaluationsKeepFollowsTheCoursesWrittenAmongOthers) {
  ASSERT_TRUE(CreerPartition("Groupes", classe));
  const Integer partition = TablePartitions()->Numero;  // its number, not its record's
  const Cardinal a = Ressource(GenrePartieTD, "A", 1, partition), b = Ressource(GenrePartieTD, "B", 1, partition);
  const Cardinal cours = CoursDe({prof, a}, 2);
  std::vector<Cardinal> autres;
  std::vector<Integer> places = {8, 28, 48, 68};
  // Each the teacher's in weeks 1 to 5 (its occupation seen in week 3),
  // part B's in weeks 1 to 10 (its pull seen in week 8).
  for (Integer p : places) {
    autres.push_back(CoursDe({}, 2, p));
    ASSERT_TRUE(AjouterRessourceAuCours(autres.back(), prof, Semaines(1, 5)));
    ASSERT_TRUE(AjouterRessourceAuCours(autres.back(), b, Semaines(1, 10)));
  }
  auto deplacer = [&](std::size_t i, Integer place) {
    ASSERT_TRUE(LireCours(autres[i]));
    TableCours()->Place = Cardinal(place);
    ASSERT_TRUE(ModifierCoursCourant());
    places[i] = place;
  };
  auto verifier = [&](const char* quoi) {
    SCOPED_TRACE(quoi);
    Evaluer(cours);
    std::vector<Integer> occupees, tirees;
    for (Integer p : places) {
      if (p < 0) continue;
      for (Integer q = p - 1; q <= p + 1; ++q) occupees.push_back(q);
      tirees.push_back(p);
    }
    std::sort(occupees.begin(), occupees.end());
    std::sort(tirees.begin(), tirees.end());
    EXPECT_EQ(Refusees(3, CD_Occupation), occupees);
    std::vector<Integer> vues;
    for (Integer p = 0; p < Places(); ++p)
      if (table->Entree(p).Valeur(8) == 500) vues.push_back(p);
    EXPECT_EQ(vues, tirees);
  };
  verifier("as made");
  deplacer(1, 32);
  verifier("the second moved");
  deplacer(3, 4);
  deplacer(0, 84);
  verifier("two moved, the first past the last");
  deplacer(2, 52);
  deplacer(2, 56);
  verifier("one moved twice");
  ASSERT_TRUE(LireCours(autres[1]));
  TableCours()->Etat = EC_NonPlace;
  ASSERT_TRUE(ModifierCoursCourant());
  places[1] = -1;
  verifier("one taken out");
  verifier("nothing written");
  ASSERT_TRUE(LireCours(autres[1]));
  TableCours()->Etat = EC_Place;
  ASSERT_TRUE(ModifierCoursCourant());
  places[1] = 32;
  verifier("put back");
  // More writes than the courses' journal keeps: it can no longer tell
  // which courses were written since, and all that was kept is read again.
  for (int i = 0; i < 5000; ++i) deplacer(0, i % 2 == 0 ? 88 : 84);
  deplacer(2, 24);
  verifier("past what the journal keeps");
}

// Without diagnostics, a part whose other courses are those of the part
// before refuses what it refuses alone (as with diagnostics), also when
// its own weekly maximum differs.
TEST_F(Contraintes, PartsWithTheSameOtherCoursesRefuseAsEachAlone) {
  ASSERT_TRUE(CreerPartition("Groupes", classe));
  const Integer partition = TablePartitions()->Numero;  // its number, not its record's
  const Cardinal a = Ressource(GenrePartieTD, "A", 1, partition), b = Ressource(GenrePartieTD, "B", 1, partition);
  (void)CoursDe({a, b}, 2, 8);
  const Cardinal cours = CoursDe({a, b}, 2);
  auto refusees = [&](bool diagnostics) {
    Evaluer(cours, Semaines(1, 10), diagnostics);
    std::vector<Integer> r;
    for (Integer p = 0; p < Places(); ++p)
      if (table->Entree(p).Refusees.Contient(3)) r.push_back(p);
    return r;
  };
  const std::vector<Integer> seuls = refusees(true);
  EXPECT_EQ(refusees(false), seuls);
  // B at most two places a week: its other course takes them.
  ASSERT_TRUE(XiLire(Ressources(), b));
  Ressources()->MaxSemaine = 2;
  ASSERT_TRUE(XiModifier(Ressources()));
  const std::vector<Integer> avecMaximum = refusees(true);
  EXPECT_NE(avecMaximum, seuls);
  EXPECT_TRUE(std::binary_search(avecMaximum.begin(), avecMaximum.end(), 40));
  EXPECT_EQ(refusees(false), avecMaximum);
}

// More other courses than the evaluation's first table of courses met
// holds: passed over or not, the parts refuse the same weeks at every place.
TEST_F(Contraintes, PartsMeetingManyOtherCoursesRefuseAsEachAlone) {
  ASSERT_TRUE(CreerPartition("Groupes", classe));
  const Integer partition = TablePartitions()->Numero;
  const Cardinal a = Ressource(GenrePartieTD, "A", 1, partition), b = Ressource(GenrePartieTD, "B", 1, partition);
  for (Integer i = 0; i < 200; ++i) {
    const Integer semaine = 1 + (i * 13) % 40;
    (void)CoursDe({a, b}, 1 + Cardinal(i % 2), (i * 7) % 95, EC_Place, Semaines(semaine, semaine));
  }
  const Cardinal cours = CoursDe({a, b}, 2, -1, EC_Place, Semaines(1, 40));
  auto refusees = [&](bool diagnostics) {
    Evaluer(cours, Semaines(1, 40), diagnostics);
    std::vector<TypeDomaineHebdomadaire> r;
    for (Integer p = 0; p < Places(); ++p) r.push_back(table->Entree(p).Refusees);
    return r;
  };
  const std::vector<TypeDomaineHebdomadaire> seuls = refusees(true);
  EXPECT_TRUE(seuls[0].Contient(1));  // the first course, at 0 in week 1
  EXPECT_TRUE(std::any_of(seuls.begin(), seuls.end(),
                          [](const TypeDomaineHebdomadaire& w) { return !w.Contient(1); }));
  EXPECT_EQ(refusees(false), seuls);
}

// The resources a class carries, kept between evaluations, follow the
// relations made and removed in between.
TEST_F(Contraintes, TheResourcesAClassCarriesFollowItsRelationsBetweenEvaluations) {
  const Cardinal partie = Ressource(GenrePartieTD, "A");
  CoursDe({partie}, 2, 28);
  const Cardinal cours = CoursDe({classe}, 2);
  Evaluer(cours);
  EXPECT_TRUE(Refusees(3, CD_Occupation).empty());
  ASSERT_TRUE(CreerRelation(classe, partie));
  Evaluer(cours);
  EXPECT_EQ(Refusees(3, CD_Occupation), De(27, 29));
  ASSERT_TRUE(SupprimerRelationsEntre(classe, partie));
  Evaluer(cours);
  EXPECT_TRUE(Refusees(3, CD_Occupation).empty());
}

}  // namespace

namespace {

TEST_F(Contraintes, TheLunchBreakKeepsItsFreeSlots) {
  ParametresPauseDejeuner = {true, 10, 14, 2};
  CoursDe({prof}, 2, 10);  // Monday slots 10 and 11
  Evaluer(CoursDe({prof}, 1));
  ParametresPauseDejeuner = {};
  // Slots 12 and 13 would leave no two free slots in the window; at 10 or
  // 11 the course overlaps the other one, which is then not counted.
  EXPECT_EQ(Refusees(3, CD_PauseDejeuner), (std::vector<Integer>{12, 13}));
  EXPECT_TRUE(Refusees(11, CD_PauseDejeuner).empty());  // weeks without the other course
}

}  // namespace

namespace {

TEST_F(Contraintes, ARoomOfARoomGroupIsTakenByTheGroupsCourses) {
  const Cardinal groupe = Ressource(GenreSalle, "Labos"), salle = Ressource(GenreSalle, "Labo 1");
  ASSERT_TRUE(CreerRelation(groupe, salle));
  CoursDe({groupe}, 2, 30);
  Evaluer(CoursDe({salle}, 2));
  EXPECT_EQ(Refusees(3, CD_Occupation), De(29, 31));
  EXPECT_TRUE(diag->Ressources().Entree(30).Causes[CD_Occupation].Contient(3));
}

}  // namespace

namespace {

TEST_F(Contraintes, AManualBlockIsValuedOnAWorkCourseThatLeavesNothingBehind) {
  CoursDe({prof}, 2, 28, EC_Place, Semaines(1, 5));
  const Cardinal cours = XiNombreFiches(TableCours()), liens = XiNombreFiches(TableRelationsCours());
  Integer marques = 0;
  SignalerModificationHook = [&marques] { ++marques; };
  Cardinal causes = 0;
  const Cardinal occupation = 1u << CD_Occupation;
  // Free in weeks 6 to 10 only.
  EXPECT_TRUE(EvaluerPlaceBlocManuel(prof, 1, occupation, causes, {}, 0, false, Semaines(1, 10), 2, 28));
  EXPECT_EQ(causes, occupation);
  EXPECT_FALSE(EvaluerPlaceBlocManuel(prof, 1, occupation, causes, {}, 0, false, Semaines(1, 5), 2, 28));
  EXPECT_TRUE(EvaluerPlaceBlocManuel(prof, 1, occupation, causes, {}, 0, false, Semaines(1, 5), 2, 40));
  EXPECT_EQ(causes, 0u);
  EXPECT_FALSE(EvaluerPlaceBlocManuel(prof, 1, occupation, causes, {}, 0, false, Semaines(1, 5), 21, 40));
  EXPECT_EQ(XiNombreFiches(TableCours()), cours);
  EXPECT_EQ(XiNombreFiches(TableRelationsCours()), liens);
  EXPECT_EQ(marques, 0);
  SignalerModificationHook = nullptr;
}

}  // namespace
