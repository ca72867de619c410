// The entries of a resource's timetable written as a list: runs of weeks,
// holidays, courses planned by lessons, the first printed day, the parts
// a class stands for, headings in both orders and the heading's total.
#include "print/modele/ListeCours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"

namespace liste_cours_test {

// Base shared by the tests below: one teacher, one class and a set of print options that accept
// weeks 1 to 52. A test creates its courses, adjusts the options, then builds a list, because the
// entries expected from a list depend on the options at its construction.
class ListeCoursTest : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    // Each translated text comes back as its own key, so the expected strings below hold keys such
    // as SupConstDurée2 and don't depend on a language.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    // The expected hours rest on this: a course of 2 places lasts one hour, and place 2 is one
    // hour after place 0.
    ASSERT_EQ(NombrePlacesParHeure(), 2);
    prof = Ressource(GenreProfesseur, "Martin");
    classe = Ressource(GenreClasse, "C1");
    for (Cardinal r : {prof, classe}) ASSERT_TRUE(CreerRelation(r, r));
    options.Semaines = Semaines(1, 52);
    options.RenduCours.Salle.Actif = false;
  }
  // A course of the subject, placed at the place (state 2) or in the state,
  // linked to the resources over its weeks.
  Cardinal CoursPlace(Cardinal matiere, const TypeDomaineHebdomadaire& s, Cardinal place,
                      std::vector<Cardinal> ressources, Byte etat = EC_Place) {
    // Two places long, so one hour per week. The new course becomes the current one, which is how
    // its number is obtained on the next line.
    EXPECT_TRUE(CreerCours(matiere, 2, 0, false, s, s));
    const Cardinal c = CoursCourant();
    FixerEtat(c, etat, place);
    for (Cardinal r : ressources) EXPECT_TRUE(AjouterRessourceAuCours(c, r, s));
    return c;
  }
  // Each entry as (course, first week, last week).
  struct TVue {
    Cardinal Cours;
    Integer Premiere, Derniere;
    bool operator==(const TVue&) const = default;
  };
  // Rewinds the list and walks it to the end, so a test must call AllerAuDebut and Suivant again
  // before it reads EntreeCourante.
  static std::vector<TVue> Entrees(TListeCours& l) {
    std::vector<TVue> v;
    l.AllerAuDebut();
    while (l.Suivant()) {
      const TEntreeCours& e = l.EntreeCourante();
      v.push_back(
          {e.Cours, TMethodesDomaine::PremiereSemaine(e.Semaines), TMethodesDomaine::DerniereSemaine(e.Semaines)});
    }
    return v;
  }
  // Date, in the given week, of the day that holds place 0. Courses placed at 0 fall on it, so it
  // serves both as an expected date and as a bound for the printed dates.
  static TDateTime Lundi(Integer semaine) {
    return DateDuJourDeSemaineNumero(ParametresBase()->JourDePlace(0), semaine, PremiereDateBase());
  }
  Cardinal prof = 0, classe = 0;
  TOptionsOWK options;
};

TEST_F(ListeCoursTest, RunsOfWeeksOrOneEntryPerWeek) {
  const Cardinal c = CoursPlace(2, Semaines(1, 3) + Semaines(6, 6), 0, {prof});
  {
    TListeCours l(TGenreImpCours::Enseignants, true, options, prof);
    // The gap at weeks 4 and 5 splits the course into two entries; a single entry from 1 to 6
    // would announce lessons that don't exist.
    EXPECT_EQ(Entrees(l), (std::vector<TVue>{{c, 1, 3}, {c, 6, 6}}));
    l.AllerAuDebut();
    ASSERT_TRUE(l.Suivant());
    EXPECT_EQ(l.EntreeCourante().PremiereDate, Lundi(1));
    EXPECT_EQ(l.EntreeCourante().DerniereDate, Lundi(3));
    EXPECT_EQ(l.EntreeCourante().Creneau, 0u);
    EXPECT_FALSE(l.Composite);
  }
  options.AvecParSeanceEnseignement = true;
  TListeCours l(TGenreImpCours::Enseignants, true, options, prof);
  EXPECT_EQ(Entrees(l), (std::vector<TVue>{{c, 1, 1}, {c, 2, 2}, {c, 3, 3}, {c, 6, 6}}));
  // A course out of the printed states is not listed.
  options.EtatsCoursImprimes = EnsembleEtats({3});
  // The course is in state EC_Place and only state 3 is now printed, so the list is empty.
  EXPECT_TRUE(TListeCours(TGenreImpCours::Enseignants, true, options, prof).EstVide());
}

TEST_F(ListeCoursTest, HolidaysRemoveTheirWeeksUnlessKept) {
  const Cardinal c = CoursPlace(2, Semaines(1, 3), 0, {prof});
  ASSERT_TRUE(AjouterUnJourFerie(Lundi(2)));
  TListeCours sans(TGenreImpCours::Enseignants, false, options, prof);
  // The holiday falls on the course's day in week 2, which leaves weeks 1 and 3 as separate runs.
  // With true as second argument, as below, the run stays whole.
  EXPECT_EQ(Entrees(sans), (std::vector<TVue>{{c, 1, 1}, {c, 3, 3}}));
  TListeCours avec(TGenreImpCours::Enseignants, true, options, prof);
  EXPECT_EQ(Entrees(avec), (std::vector<TVue>{{c, 1, 3}}));
}

TEST_F(ListeCoursTest, ACoursePlannedByLessonsIsListedOnlyWithinThePrintedWeeks) {
  ASSERT_TRUE(CreerCours(3, 2, 3, false, Semaines(1, 4), Semaines(1, 4)));
  const Cardinal c = CoursCourant();
  TableCours()->ModePlace = MP_VariableCumulable;
  TableCours()->NombreSeances = 3;
  ASSERT_TRUE(ModifierCoursCourant());
  FixerEtat(c, EC_NonPlace);
  ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 4)));
  options.EtatsCoursImprimes = EnsembleEtats({2, 3});
  options.Semaines = Semaines(1, 3);  // week 4 outside
  // The course may use weeks 1 to 4 but only 1 to 3 are printed: it is left out altogether, not
  // shortened to 1 to 3.
  EXPECT_TRUE(TListeCours(TGenreImpCours::Enseignants, true, options, prof).EstVide());
  options.Semaines = Semaines(1, 10);
  TListeCours l(TGenreImpCours::Enseignants, true, options, prof);
  ASSERT_EQ(Entrees(l), (std::vector<TVue>{{c, 1, 4}}));
  l.AllerAuDebut();
  ASSERT_TRUE(l.Suivant());
  const TEntreeCours& e = l.EntreeCourante();
  EXPECT_TRUE(e.ParSeances);
  // The lessons are counted apart from the weeks they may fall in: 3 lessons over 4 possible
  // weeks. The total below follows the lessons, hence 3h00 and not 4h00.
  EXPECT_EQ(e.NombreSeances, 3u);
  EXPECT_EQ(e.NombreSemaines, 4u);
  // Both dates in the first week: its first and last working days.
  EXPECT_EQ(e.PremiereDate, DateDuJourDeSemaineNumero(ParametresBase()->PremierJourOuvre(), 1, PremiereDateBase()));
  EXPECT_EQ(e.DerniereDate, DateDuJourDeSemaineNumero(ParametresBase()->DernierJourOuvre(), 1, PremiereDateBase()));
  // Three lessons of one hour.
  EXPECT_EQ(l.TexteDureeTotale(), " (SupConstDurée2 : 3h00)");
}

TEST_F(ListeCoursTest, TheFirstPrintedDayClipsTheFirstWeek) {
  const Cardinal un = CoursPlace(2, Semaines(1, 1), 0, {prof});
  const Cardinal trois = CoursPlace(3, Semaines(1, 3), 0, {prof});
  // One day after the lessons of week 1, so that week is lost to both courses: the one over weeks
  // 1 to 3 now starts at 2.
  options.DateDebut = Lundi(1) + 1;
  options.DateFin = Lundi(3) + 1;
  TListeCours l(TGenreImpCours::Enseignants, true, options, prof);
  EXPECT_EQ(Entrees(l), (std::vector<TVue>{{trois, 2, 3}}));  // the one-week entry is gone
  // One day before the lessons of week 3, so the remaining run 2 to 3 shrinks to week 2 alone.
  options.DateFin = Lundi(3) - 1;
  TListeCours fin(TGenreImpCours::Enseignants, true, options, prof);
  EXPECT_EQ(Entrees(fin), (std::vector<TVue>{{trois, 2, 2}}));
  (void)un;
}

TEST_F(ListeCoursTest, AClassStandsForThePartsItsOptionsName) {
  const Cardinal td = Ressource(GenrePartieTD, "G1", 1, 1);
  ASSERT_TRUE(CreerRelation(td, td));
  // This relation makes the group a part of the class; the group's course is linked to the group
  // only and reaches the class's list through it.
  ASSERT_TRUE(CreerRelation(classe, td));
  const Cardinal coursClasse = CoursPlace(2, Semaines(1, 1), 0, {classe});
  const Cardinal coursTD = CoursPlace(3, Semaines(2, 2), 0, {td});
  {
    TListeCours l(TGenreImpCours::Diplomes, true, options, classe);
    EXPECT_EQ(Entrees(l), (std::vector<TVue>{{coursClasse, 1, 1}}));
    EXPECT_FALSE(l.Composite);
  }
  options.AvecPourDiplomeCoursDiplome = false;
  EXPECT_TRUE(TListeCours(TGenreImpCours::Diplomes, true, options, classe).EstVide());
  options.AvecPourDiplomeCoursTD = true;
  {
    TListeCours l(TGenreImpCours::Diplomes, true, options, classe);
    EXPECT_EQ(Entrees(l), (std::vector<TVue>{{coursTD, 2, 2}}));
    EXPECT_FALSE(l.Composite);
  }
  // Both: a composite list, each carrier beginning its group.
  options.AvecPourDiplomeCoursDiplome = true;
  TListeCours l(TGenreImpCours::Diplomes, true, options, classe);
  EXPECT_TRUE(l.Composite);
  EXPECT_EQ(l.Nombre(), 2u);
  l.AllerAuDebut();
  while (l.Suivant()) {
    // Each carrier has a single course here, so both entries begin a group.
    EXPECT_TRUE(l.ChangementDeGroupe());
    EXPECT_FALSE(l.EntreeCourante().LibelleRessource.empty());
  }
}

TEST_F(ListeCoursTest, HeadingsBySubjectAndByPlace) {
  // Subject 2 twice at different dates; subject 3 on the same dates as the
  // first, an hour later.
  const Cardinal a = CoursPlace(2, Semaines(1, 2), 0, {prof});
  const Cardinal b = CoursPlace(2, Semaines(5, 5), 0, {prof});
  const Cardinal c = CoursPlace(3, Semaines(1, 2), 2, {prof});
  struct TTete {
    Cardinal Cours;
    bool Nouveau;
    bool operator==(const TTete&) const = default;
  };
  // Changes the shared options, which keep the last order tried; the order has to be set again
  // before the next list is built.
  auto tetes = [&](Byte tri) {
    options.TriCours = tri;
    TListeCours l(TGenreImpCours::Enseignants, true, options, prof);
    std::vector<TTete> v;
    l.AllerAuDebut();
    while (l.Suivant()) v.push_back({l.EntreeCourante().Cours, l.NouveauGroupe()});
    return v;
  };
  // Order 0 puts both courses of subject 2 under one heading, whatever their dates.
  EXPECT_EQ(tetes(0), (std::vector<TTete>{{a, true}, {b, false}, {c, true}}));
  // Order 1 groups by dates: a and c share weeks 1 to 2 despite their different hours, while b in
  // week 5 opens its own heading.
  EXPECT_EQ(tetes(1), (std::vector<TTete>{{a, true}, {c, false}, {b, true}}));
  // The total of subject 2's heading: three lessons of an hour.
  options.TriCours = 0;
  TListeCours l(TGenreImpCours::Enseignants, true, options, prof);
  l.AllerAuDebut();
  ASSERT_TRUE(l.Suivant());
  // Covers the whole heading, not just the current entry: two lessons of a and one of b.
  EXPECT_EQ(l.TexteDureeTotale(), " (SupConstDurée2 : 3h00)");
  ASSERT_TRUE(l.Suivant());
  EXPECT_EQ(l.EntreeCourante().Cours, b);  // the position is kept
  options.TriCours = 1;
  TListeCours parPlace(TGenreImpCours::Enseignants, true, options, prof);
  parPlace.AllerAuDebut();
  ASSERT_TRUE(parPlace.Suivant());
  // Headings by place mix subjects, and no total is given for them.
  EXPECT_EQ(parPlace.TexteDureeTotale(), "");
}

// The student is linked to the class only, never to the course, and a single class doesn't make
// the list composite.
TEST_F(ListeCoursTest, AStudentsListHoldsTheCoursesOfHisClass) {
  const Cardinal c = CoursPlace(2, Semaines(1, 2), 0, {classe});
  ASSERT_TRUE(CreerEleve("Durand", "Paul", 0));
  const Cardinal eleve = XiNumeroCourant(Eleves());
  ASSERT_TRUE(AjouterRelationRessourceEleve(classe, eleve));
  TListeCours l(TGenreImpCours::Etudiants, true, options, eleve);
  EXPECT_EQ(Entrees(l), (std::vector<TVue>{{c, 1, 2}}));
  EXPECT_FALSE(l.Composite);
}

// The heading's total with the weighting printed: the weighted hours' gap.
TEST_F(ListeCoursTest, TheHeadingsTotalWithItsWeightingGap) {
  const Cardinal c = CoursPlace(2, Semaines(1, 3), 0, {prof});
  // One and a half (the base may hold it already).
  Cardinal ponderation = 0;
  if (CreerPonderation(54000)) ponderation = XiNumeroCourant(Ponderations());
  // Looks the weighting up by its value, so the number is found even when the creation above was
  // refused.
  UnitePonderations.PourChaque([&] {
    if (Ponderations()->Valeur == 54000) ponderation = XiNumeroCourant(Ponderations());
    return ponderation != 0;
  });
  ASSERT_NE(ponderation, 0u);
  // Makes the course current again before its fields are changed and saved.
  ASSERT_TRUE(LireCours(c));
  TableCours()->Ponderation = ponderation;
  ASSERT_TRUE(ModifierCoursCourant());
  options.RenduCours.Ponderation.Actif = true;
  TListeCours l(TGenreImpCours::Enseignants, true, options, prof);
  l.AllerAuDebut();
  ASSERT_TRUE(l.Suivant());
  // Three hours weighted by 1.5 count as 4h30, and the text shows the difference, +1h30.
  EXPECT_EQ(l.TexteDureeTotale(), " (SupConstDurée2 : 3h00 - SupConstPonderation : +1h30)");
  options.RenduCours.Ponderation.Actif = false;
  // The same list gives a different text once the option is off, so it reads the caller's options
  // when the text is requested; they must outlive the list.
  EXPECT_EQ(l.TexteDureeTotale(), " (SupConstDurée2 : 3h00)");
}

}  // namespace liste_cours_test
