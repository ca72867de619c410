// The calendar page's logic: period dates, period buttons, duplication.
#include "viewmodel/lists/CalendriersListe.h"

#include <gtest/gtest.h>

#include <string>

#include "data/courses/CoursDeTest.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCalendrier.h"
#include "display/HotesAffichageFactices.h"
#include "framework/Traduction.h"
#include "support/HookGuard.h"

namespace {

// A base whose first date is Monday 2 September 2024; keys read as their
// names in angle brackets, "Copie de" apart.
class CalendriersListe : public coursdetest::BaseDeCours {
 protected:
  // The translation hook is replaced before the base opens, so texts asked for during the opening
  // go through it too. Two keys answer real words because the tests check names built from them,
  // such as "Copie de Défaut".
  void SetUp() override {
    gardes_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) -> std::string {
      if (cle == "SupConstCopieDe") return "Copie de";
      if (cle == "SupConstDéfaut2") return "Défaut";
      return "<" + cle + ">";
    });
    BaseDeCours::SetUp();
    ParametresBase()->ModifierPremiereDate(45537);
  }
  void TearDown() override {
    // Undoes the consultation mode a test may have set, before the base is closed.
    ModeTravail = 0;
    BaseDeCours::TearDown();
  }
  // Answers 0 when no calendar has that name, which lets a test check a deletion as well as find a
  // record.
  static Cardinal Calendrier(const std::string& nom) {
    return UniteCalendriers.SansBouger<Cardinal>(0, [&] { return AllerCalendrierParNom(nom) ? UniteCalendriers.Courant() : 0; });
  }
  testsupport::HookGuard gardes_;
  // Messages pile up here for the whole test, so each test checks the running count before it
  // reads the newest index.
  testsupport::HotesAffichageFactices hotes_;
};

TEST_F(CalendriersListe, APeriodEndsOnTheLastDayShownOfItsLastWeek) {
  TDateTime debut = 0;
  TDateTime fin = 0;
  const TDateTime lundi = 45537;  // Monday 2 September 2024
  // Week 1 starts on lundi, so week 2 starts 7 days later and week 3 starts 14 days later. With
  // five days shown, the last one is 4 days after its Monday, 18 days after lundi in all.
  ASSERT_TRUE(DatesPeriode(TypeDomaineHebdomadaire::Intervalle(2, 3), lundi, 5, debut, fin));
  EXPECT_EQ(debut, lundi + 7);
  EXPECT_EQ(fin, lundi + 7 + 7 + 4);  // the Friday of week 3, not the Saturday
  // A period without weeks has no dates, which the false result tells.
  EXPECT_FALSE(DatesPeriode(TypeDomaineHebdomadaire{}, lundi, 5, debut, fin));

  ParametresUtilisateur()->ModifierNombreJoursAffiches(5);  // false when a test before left 5
  ASSERT_EQ(ParametresUtilisateur()->Valeurs().NombreJoursAffiches, 5);
  ASSERT_TRUE(AllerCalendrierParNom(""));
  std::string d;
  std::string f;
  // Week 14 starts 13 * 7 = 91 days after the first date. Week 26 starts 175 days after it, and
  // its fifth day comes 179 days after.
  DatesPeriodeCalendrier(2, d, f);  // weeks 14 to 26
  EXPECT_EQ(d, "02/12/2024");
  EXPECT_EQ(f, "28/02/2025");  // a Friday
  EXPECT_EQ(NomAfficheCalendrierCourant(), "Défaut");
  // Periods are indexed from 0 but labelled from 1, so index 3 reads 4.
  EXPECT_EQ(LibellePeriodeCalendrierCourant(3), "<SupConstPériode2> 4");
}

TEST_F(CalendriersListe, PeriodButtons) {
  struct Cas {
    Integer tag;
    Integer periode;
  };
  // From 60 to 69 the expected periods follow (tag - 60) / 2: 63 gives 1 and 69 gives 4. 72 lies
  // past these pairs, and -1 stands for a tag with no period.
  for (const Cas& c : {Cas{2, 0}, Cas{4, 0}, Cas{22, 1}, Cas{33, 2}, Cas{54, 4}, Cas{60, 0}, Cas{63, 1}, Cas{69, 4},
                       Cas{1, -1}, Cas{5, -1}, Cas{25, -1}, Cas{62 + 10, -1}, Cas{0, -1}}) {
    EXPECT_EQ(PeriodeDuBoutonCalendrier(c.tag), c.periode) << c.tag;
  }
  ASSERT_TRUE(CreerCalendrier("Trimestres", 0));
  ASSERT_TRUE(BoutonCalendrierCourant(33));
  TypeDomaineHebdomadaire attendu;
  // Tag 33 acts on period index 2, which holds weeks 14 to 26 in a new calendar, and keeps one
  // week in three from its first: 14, 17, 20, 23 and 26.
  for (Integer s : {14, 17, 20, 23, 26}) attendu.Inclure(s);
  EXPECT_EQ(Calendriers()->Periodes[2].Semaines, attendu);
  // Tags 67 and 66 both belong to period index 3: the first empties it, the second fills it with
  // all 52 weeks. Emptying first shows that the filling does not depend on the weeks held before.
  ASSERT_TRUE(BoutonCalendrierCourant(67));
  EXPECT_TRUE(Calendriers()->Periodes[3].Semaines.EstVide());
  ASSERT_TRUE(BoutonCalendrierCourant(66));
  EXPECT_EQ(Calendriers()->Periodes[3].Semaines, TypeDomaineHebdomadaire::Intervalle(1, 52));
  // Stored: read again from the table.
  ASSERT_TRUE(XiLire(Calendriers(), Calendrier("Trimestres")));
  EXPECT_EQ(Calendriers()->Periodes[2].Semaines, attendu);
  EXPECT_FALSE(BoutonCalendrierCourant(5));
}

TEST_F(CalendriersListe, CopyNamesStayWithinThirtyCharacters) {
  EXPECT_EQ(NomCopieCalendrier("Alternance", 1), "Copie de Alternance");
  EXPECT_EQ(NomCopieCalendrier("Alternance", 2), "Copie de Alternance (2)");
  const std::string long30(30, 'x');
  const std::string copie = NomCopieCalendrier(long30, 3);
  EXPECT_EQ(copie.size(), 30u);
  // The suffix " (3)" takes 4 characters, which leaves 26 of the name; "Copie de " is dropped
  // altogether.
  EXPECT_EQ(copie, std::string(26, 'x') + " (3)");
}

TEST_F(CalendriersListe, DuplicationTakesTheFirstFreeName) {
  ASSERT_TRUE(CreerCalendrier("Alternance", 0));
  const Cardinal alternance = UniteCalendriers.Courant();
  // The period gets a name and weeks of its own, so a true copy can be told from a calendar
  // freshly made with default periods.
  TFicheCalendrier f = *Calendriers();
  EcrireChaineCourte(f.Periodes[1].Nom, 12, "Stage");
  f.Periodes[1].Semaines = TypeDomaineHebdomadaire::Intervalle(5, 9);
  ASSERT_TRUE(ModifierCalendrier(f));

  const Cardinal premiere = DupliquerCalendrier(alternance);
  ASSERT_NE(premiere, 0u);
  // The duplicate is the current record after the call, so these reads are of the copy and not of
  // the source.
  EXPECT_EQ(LireChaineCourte(Calendriers()->Nom, 30), "Copie de Alternance");
  EXPECT_EQ(LireChaineCourte(Calendriers()->Periodes[1].Nom, 12), "Stage");
  EXPECT_EQ(Calendriers()->Periodes[1].Semaines, TypeDomaineHebdomadaire::Intervalle(5, 9));
  // The source is duplicated again, not its copy. The plain name is now taken, so the number goes
  // to 2, then to 3 on the next call.
  ASSERT_NE(DupliquerCalendrier(alternance), 0u);
  EXPECT_EQ(LireChaineCourte(Calendriers()->Nom, 30), "Copie de Alternance (2)");
  ASSERT_NE(DupliquerCalendrier(alternance), 0u);
  EXPECT_EQ(LireChaineCourte(Calendriers()->Nom, 30), "Copie de Alternance (3)");
  // Names found taken along the way are passed over without telling the user.
  EXPECT_TRUE(hotes_.messages.empty());

  // A name of 30 characters: the copies keep 30 characters, suffix last
  // (the first candidate is the name itself, always taken).
  ASSERT_TRUE(CreerCalendrier(std::string(30, 'c'), 0));
  const Cardinal long30 = UniteCalendriers.Courant();
  ASSERT_NE(DupliquerCalendrier(long30), 0u);
  EXPECT_EQ(LireChaineCourte(Calendriers()->Nom, 30), std::string(26, 'c') + " (2)");
  ASSERT_NE(DupliquerCalendrier(long30), 0u);
  EXPECT_EQ(LireChaineCourte(Calendriers()->Nom, 30), std::string(26, 'c') + " (3)");

  // The default calendar's copy is named after its shown name.
  ASSERT_NE(DupliquerCalendrier(CalendrierParDefaut()), 0u);
  EXPECT_EQ(LireChaineCourte(Calendriers()->Nom, 30), "Copie de Défaut");
}

TEST_F(CalendriersListe, DuplicationWithoutTheRightEndsWithItsMessage) {
  ASSERT_TRUE(CreerCalendrier("Alternance", 0));
  const Cardinal alternance = UniteCalendriers.Courant();
  const Integer avant = NombreCalendriers();
  ModeTravail = ModeConsultation;
  EXPECT_EQ(DupliquerCalendrier(alternance), 0u);
  EXPECT_EQ(NombreCalendriers(), avant);
  // A refused duplication leaves the source calendar current.
  EXPECT_EQ(UniteCalendriers.Courant(), alternance);
  ASSERT_EQ(hotes_.messages.size(), 1u);
  EXPECT_EQ(hotes_.messages[0].texte, "<EcrCalenDuplicationSansDroit>");
  // A calendar that does not exist: one message, no retry.
  ModeTravail = 0;
  EXPECT_EQ(DupliquerCalendrier(999), 0u);
  ASSERT_EQ(hotes_.messages.size(), 2u);
  EXPECT_EQ(hotes_.messages[1].texte, "<EcrCalenDuplicationImpossible>");
  EXPECT_EQ(NombreCalendriers(), avant);
}

TEST_F(CalendriersListe, NameEntryCreatesRenamesAndRefusesTakenNames) {
  const Cardinal parDefaut = CalendrierParDefaut();
  // The default calendar cannot be renamed; 0 is the answer for any refused entry in this test.
  EXPECT_EQ(ValiderNomCalendrier(parDefaut, "Annuel"), 0u);
  ASSERT_EQ(hotes_.messages.size(), 1u);
  EXPECT_EQ(hotes_.messages[0].texte, "<EcrCalenCalendrierNonModifiable>");

  // Calendar number 0 asks for a creation. The trailing spaces are removed before the name is
  // stored.
  const Cardinal alternance = ValiderNomCalendrier(0, "Alternance  ");
  ASSERT_NE(alternance, 0u);
  EXPECT_EQ(LireChaineCourte(Calendriers()->Nom, 30), "Alternance");
  // A calendar created by name entry starts with the default periods.
  EXPECT_EQ(Calendriers()->Periodes[2].Semaines, TypeDomaineHebdomadaire::Intervalle(14, 26));
  const Cardinal stages = ValiderNomCalendrier(0, "Stages");
  ASSERT_NE(stages, 0u);
  // Another calendar's name, in another case: refused, the name put back.
  EXPECT_EQ(ValiderNomCalendrier(stages, "ALTERNANCE"), 0u);
  ASSERT_EQ(hotes_.messages.size(), 2u);
  EXPECT_EQ(hotes_.messages[1].texte, "<SupConstCe_nom_est_déjà_dans_la_liste.10>");
  EXPECT_EQ(UniteCalendriers.Courant(), stages);
  EXPECT_EQ(LireChaineCourte(Calendriers()->Nom, 30), "Stages");
  // Its own name in another case is a change of case.
  EXPECT_EQ(ValiderNomCalendrier(alternance, "ALTERNANCE"), alternance);
  EXPECT_EQ(LireChaineCourte(Calendriers()->Nom, 30), "ALTERNANCE");
  // The taken name is refused for a creation too, with a third message and no new record.
  EXPECT_EQ(ValiderNomCalendrier(0, "Stages"), 0u);
  EXPECT_EQ(hotes_.messages.size(), 3u);
  // The default calendar, ALTERNANCE and Stages: neither the renaming nor the refusals changed the
  // count.
  EXPECT_EQ(NombreCalendriers(), 3);
}

TEST_F(CalendriersListe, TheDefaultCalendarIsNeverDeleted) {
  const Integer avant = NombreCalendriers();
  EXPECT_FALSE(SupprimerCalendrierListe(CalendrierParDefaut()));
  ASSERT_EQ(hotes_.messages.size(), 1u);
  EXPECT_EQ(hotes_.messages[0].texte, "<EcrCalenSuppressionImpossibleDefaut>");
  EXPECT_EQ(NombreCalendriers(), avant);
  ASSERT_TRUE(CreerCalendrier("Alternance", 0));
  // The deletion goes through only after a confirmation, which is recorded as the second message
  // and which the fake host accepts.
  EXPECT_TRUE(SupprimerCalendrierListe(UniteCalendriers.Courant()));
  ASSERT_EQ(hotes_.messages.size(), 2u);
  EXPECT_EQ(hotes_.messages[1].genre, GMS_Confirmation);
  // One calendar was created and one deleted, so the count is back to its first value.
  EXPECT_EQ(NombreCalendriers(), avant);
  EXPECT_EQ(Calendrier("Alternance"), 0u);
}

}  // namespace
