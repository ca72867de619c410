/*
 * Checks what the user is asked before subjects or calendars are deleted, and what is really gone
 * afterwards. Each test fills a sorted selection, passes it to the confirmation function, then
 * compares the recorded message and looks the records up again by number. The return value tells
 * whether a deletion was carried out, so a refusal and an impossible deletion both give false.
 */
#include "display/ConfirmationsSuppression.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/resources/SupCalendrier.h"
#include "display/HotesAffichageFactices.h"
#include "framework/Traduction.h"
#include "support/HookGuard.h"

namespace {

TypeTableIndices Ensemble(const std::vector<Cardinal>& valeurs) {
  TypeTableIndices t{};
  for (Cardinal v : valeurs) TableIndInsererTrie(v, t);
  return t;
}

// The course base's subjects 1 (the nameless one, always in use) to 9;
// every key reads as its own text; the messages recorded.
class ConfirmationsSuppression : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    // Returning the key itself makes the expected messages sequences of keys, independent of the
    // language texts.
    gardes.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    BaseDeCours::SetUp();
  }
  void TearDown() override {
    TableIndLiberer(selection);
    BaseDeCours::TearDown();
  }
  // The callback runs on a record that was found and yields true; for a missing number the false
  // passed as second argument comes back.
  bool Existe(Cardinal matiere) { return UniteMatieres.SurNumero(matiere, false, [] { return true; }); }

  testsupport::HookGuard gardes;
  testsupport::HotesAffichageFactices hotes;
  TypeTableIndices selection{};
};

TEST_F(ConfirmationsSuppression, AnEmptySelectionAsksNothing) {
  EXPECT_FALSE(ConfirmerSuppressionMatieres(selection));
  EXPECT_TRUE(hotes.messages.empty());
}

TEST_F(ConfirmationsSuppression, AllDeletableAsksAQuestionAndDeletesOnYes) {
  selection = Ensemble({3, 4});
  // The replies are used in order: the first call gets No and deletes nothing, the second gets Yes
  // and removes 3 and 4.
  hotes.reponsesMessages = {RM_Non, RM_Oui};
  EXPECT_FALSE(ConfirmerSuppressionMatieres(selection));
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte, "SupConstVoulez-vous_supprimer3 SupAffMatiereLesMatieresSelectionnees");
  EXPECT_EQ(hotes.messages[0].genre, GMS_Confirmation);
  EXPECT_EQ(hotes.messages[0].boutons, BMS_Oui | BMS_Non);
  EXPECT_TRUE(Existe(3));
  EXPECT_TRUE(ConfirmerSuppressionMatieres(selection));
  EXPECT_FALSE(Existe(3));
  EXPECT_FALSE(Existe(4));
}

TEST_F(ConfirmationsSuppression, SomeInUseAreKeptAndTheOthersOffered) {
  // Subject 1 is in use and 5 is not, hence one "Sur 2" in the message. No reply is queued, and
  // the fake host's default answer lets the deletion of 5 go ahead.
  selection = Ensemble({1, 5});
  EXPECT_TRUE(ConfirmerSuppressionMatieres(selection));
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte,
            "SupAffMatiereUneMatiereSur 2 SupConstEst_utilisée_!4\r\nSupConstVoulez-vous_supprimer_les_autres_?7");
  EXPECT_TRUE(Existe(1));
  EXPECT_FALSE(Existe(5));
}

TEST_F(ConfirmationsSuppression, TheBuiltInSubjectAloneHasItsOwnRefusal) {
  selection = Ensemble({1});
  EXPECT_FALSE(ConfirmerSuppressionMatieres(selection));
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte, "SupAffMatiereSuppressionImpossibleMatiereDefaut");
  EXPECT_EQ(hotes.messages[0].genre, GMS_Information);
  EXPECT_TRUE(Existe(1));
}

TEST_F(ConfirmationsSuppression, CalendarsInUseUseTheMasculineWords) {
  ASSERT_TRUE(CreerCalendrier("Semestres", 0));
  // The number must be read right after each creation, because creating the next calendar moves
  // the current record.
  const Cardinal utilise = XiNumeroCourant(Calendriers());
  ASSERT_TRUE(CreerCalendrier("Libre", 0));
  const Cardinal libre = XiNumeroCourant(Calendriers());
  Ressource(GenreClasse, "6A");
  // Writing the calendar's number into a class resource and saving it is what makes the calendar
  // count as used; the assertion below confirms it before the deletion is tried.
  Ressources()->SlotA = Integer(utilise);
  ASSERT_TRUE(UniteRessources.Modifier());
  ASSERT_TRUE(CalendrierNumeroUtilise(utilise));
  selection = Ensemble({utilise, libre});
  EXPECT_TRUE(ConfirmerSuppressionCalendriers(selection));
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte,
            "SupAffCalendrierUnCalendrierSur 2 SupConstEst_utilisé_!4\r\nSupConstVoulez-vous_supprimer_les_autres_?7");
  EXPECT_TRUE(UniteCalendriers.SurNumero(utilise, false, [] { return true; }));
  EXPECT_FALSE(UniteCalendriers.SurNumero(libre, false, [] { return true; }));
  // Both in use now: nothing deletable, an information.
  TableIndLiberer(selection);
  // "Libre" was deleted above, so the selection now holds just the used calendar and there is
  // nothing left to offer.
  selection = Ensemble({utilise});
  EXPECT_FALSE(ConfirmerSuppressionCalendriers(selection));
  // Messages accumulate over the test, so the last one belongs to this second call.
  EXPECT_EQ(hotes.messages.back().texte, "SupConstSuppression_impossible_:4 \r\nSupAffCalendrierILEstUtilise");
  EXPECT_EQ(hotes.messages.back().genre, GMS_Information);
}

}  // namespace
