/*
 * Checks the texts built from week numbers, week sets, subjects and calendar periods over a small
 * course base with a fixed first date, so that each expected date can be worked out by hand.
 * Several of the functions read the current record of a table instead of taking a number, so the
 * cases position the tables first and then check that a lookup by number leaves that position
 * alone.
 */
#include "viewmodel/common/LibellesSemaines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCalendrier.h"
#include "framework/Traduction.h"
#include "support/HookGuard.h"

namespace {

// A base whose first date is Monday 2 September 2024, worked Monday to
// Saturday, with its subjects and default calendar; keys read as short
// French words.
class LibellesSemaines : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    // The texts are replaced before the base is set up, so anything that set-up reads through the
    // hook gets these words too.
    gardes.Replace(TexteDeCleHook, [](const std::string& cle, Integer) -> std::string {
      if (cle == "SupConstSemaine1") return "Semaine";
      if (cle == "SupConstDuDate") return "du";
      if (cle == "SupConstAuDate") return "au";
      return cle;
    });
    BaseDeCours::SetUp();
    // Dates count in days, so week n starts at 45537 + 7 * (n - 1).
    ParametresBase()->ModifierPremiereDate(45537);
  }
  testsupport::HookGuard gardes;
};

// Weeks count from 1 and end on their sixth day: week 2 runs from 09/09 to 14/09. Weeks 0 and 53
// lie outside the year and give an empty text; a week set ends with its last week, here week 5,
// and an empty set gives an empty text.
TEST_F(LibellesSemaines, WeekLabelsAndTheirDates) {
  EXPECT_EQ(LibelleSemaine(2), "Semaine 2 (du 09/09/2024 au 14/09/2024)");
  EXPECT_EQ(LibelleDatesSemaine(1, "dd/mm"), "du 02/09 au 07/09");
  EXPECT_EQ(DateFinSemaine(1), "07/09/2024");
  EXPECT_EQ(DateFinSemaine(52), "30/08/2025");
  EXPECT_EQ(DateFinSemaine(0), "");
  EXPECT_EQ(DateFinSemaine(53), "");
  EXPECT_EQ(DateFinDomaine(TypeDomaineHebdomadaire::Intervalle(3, 5)), "05/10/2024");
  EXPECT_EQ(DateFinDomaine(TypeDomaineHebdomadaire{}), "");
}

TEST_F(LibellesSemaines, WeekSetsOverDays) {
  const TDateTime debut = PremiereDateBase();
  EXPECT_EQ(TMethodesDomaineZV::LibelleDomaineJour(TypeDomaineHebdomadaire{}, 1, debut, "dd/mm"), "?");
  // The day is taken in the first week of the set: day 3 of week 2 is 09/09 plus 2 days.
  EXPECT_EQ(TMethodesDomaineZV::LibelleDomaineJour(TypeDomaineHebdomadaire::Intervalle(2, 4), 3, debut, "dd mm"),
            "11/09");
  // The period goes from day 1 of the first week to day 6 of the last: week 4 starts on 23/09 and
  // so ends on 28/09.
  EXPECT_EQ(TMethodesDomaineZV::LibelleDomainePeriode(TypeDomaineHebdomadaire::Intervalle(2, 4), 1, debut, 6,
                                                      "tiret dd mm"),
            "09/09 - 28/09");
  TypeDomaineHebdomadaire deuxBlocs = TypeDomaineHebdomadaire::Intervalle(1, 2);
  deuxBlocs.Inclure(5);
  // Consecutive weeks merge into one span and a gap opens another: weeks 1 and 2 give 02/09 to
  // Friday 13/09, week 5 gives 30/09 to 04/10.
  EXPECT_EQ(TMethodesDomaineZV::LibelleDomaineContinuites(deuxBlocs, 1, debut, 5, "tiret dd mm"),
            "02/09 - 13/09 30/09 - 04/10");
  EXPECT_EQ(TMethodesDomaineZV::LibelleDomaineContinuites(TypeDomaineHebdomadaire{}, 1, debut, 5, "dd/mm"), "?");
}

TEST_F(LibellesSemaines, SubjectNamesByCode) {
  ASSERT_TRUE(CreerMatiere("MATH", "Mathématiques"));
  const Cardinal maths = MatiereCourante();
  EXPECT_EQ(NomMatiereSelonMode(true), "MATH - Mathématiques");
  EXPECT_EQ(NomMatiereSelonMode(false), "Mathématiques");
  EXPECT_EQ(TexteMatiere(true, false, false), "MATH");
  // A subject without a code is named alone, even by code.
  EcrireChaineCourte(TableMatieres()->Code, 16, "");
  EXPECT_EQ(NomMatiereSelonMode(true), "Mathématiques");
  // Subject n read without moving.
  ASSERT_TRUE(XiLire(TableMatieres(), 2));
  ASSERT_TRUE(ParametresUtilisateur()->Valeurs().AfficherCodeMatiere);  // the default naming mode
  // The code emptied above was changed in the current record only and never written, so reading
  // the subject again finds "MATH". The lookup must also return to subject 2, checked next.
  EXPECT_EQ(NomMatiere(maths), "MATH - Mathématiques");
  EXPECT_EQ(MatiereCourante(), 2u);
  EXPECT_EQ(NomMatiere(0), "");
}

TEST_F(LibellesSemaines, CalendarPeriods) {
  ASSERT_NE(CalendrierParDefaut(), 0u);
  const Cardinal classe = Ressource(GenreClasse, "6A");
  // The calendar goes to the current resource, the class just created, so it must be set and
  // written before the teacher is created.
  Ressources()->DefinirCalendrier(Integer(CalendrierParDefaut()));
  ASSERT_TRUE(UniteRessources.Modifier());
  const Cardinal prof = Ressource(GenreProfesseur, "Martin");
  ASSERT_TRUE(XiLire(Calendriers(), CalendrierParDefaut()));
  // Empty period names give the default name of their rank.
  EXPECT_EQ(NomPeriodeCalendrier(0), "SupConstPériode_14");
  // Ranks count from 0 while the keys count from 1, so rank 4 reads "SupCalenPeriode5"; rank 0 has
  // a key of its own, and rank 5 is past the last period.
  EXPECT_EQ(NomPeriodeCalendrier(4), "SupCalenPeriode5");
  EXPECT_EQ(NomPeriodeCalendrier(5), "");
  std::vector<std::string> lignes;
  PeriodesCalendrierRessource(classe, lignes);
  ASSERT_EQ(lignes.size(), 5u);
  EXPECT_EQ(lignes[0].substr(0, 21), "SupConstPériode_14 : ");
  // The teacher was given no calendar here, yet still gets five lines; finding a period from
  // weeks, below, fails for the same teacher.
  PeriodesCalendrierRessource(prof, lignes);
  EXPECT_EQ(lignes.size(), 5u);
  Integer periode = -1;
  ASSERT_TRUE(PeriodeDeCalendrier(Calendriers()->Periodes[2].Semaines, classe, periode));
  EXPECT_EQ(periode, 2);
  EXPECT_FALSE(PeriodeDeCalendrier(TypeDomaineHebdomadaire{}, classe, periode));
  EXPECT_FALSE(PeriodeDeCalendrier(Calendriers()->Periodes[2].Semaines, prof, periode));
  // This holds because the default calendar was made current above and the lookups in between left
  // it so.
  EXPECT_EQ(NomCalendrier(CalendrierParDefaut()), NomCalendrierCourant());
}

}  // namespace
