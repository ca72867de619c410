// The protection dialog: when its box may change, what it shows ticked, and
// when the rows' panel shows.
#include "viewmodel/users/FicheProtectionVue.h"

#include <gtest/gtest.h>

#include "viewmodel/users/DroitsAcces.h"

namespace ficheprotectionvuetest {

TEST(FicheProtectionVue, TheBoxChangesOutsideCreationAndReadOnlyUse) {
  struct {
    TDonneesProtection d;
    bool actif, coche;
  } const cas[] = {
      {{.Resume = ResumeTousProteges, .EtatCase = 1}, true, true},
      {{.Resume = ResumeAucunProtege, .EtatCase = 0}, true, false},
      // Grey (mixed items) is no tick: the third state stays the box's.
      {{.Resume = ResumeMixte, .EtatCase = 2}, true, false},
      {{.LectureSeule = true, .Resume = ResumeTousProteges, .EtatCase = 1}, false, true},
      {{.Creation = true, .Resume = ResumeTousProteges, .EtatCase = 1}, false, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.d.Creation << c.d.LectureSeule << int(c.d.EtatCase));
    TVueProtection v;
    ReglerVueProtection(c.d, v);
    EXPECT_EQ(v.CheckProtege.Actif, c.actif);
    EXPECT_EQ(v.CheckProtege.Coche, c.coche);
    EXPECT_TRUE(v.CheckProtege.Coche.Ecrit());
  }
}

// The rows show unless everything is to be unprotected, or nothing is
// protected and nothing asked; always for the courses being created.
TEST(FicheProtectionVue, TheRowsShowWhileThereIsAChoiceToMake) {
  struct {
    bool creation;
    Byte resume, changement;
    bool lignes;
  } const cas[] = {
      {false, ResumeTousProteges, ChangementAucun, true},
      {false, ResumeMixte, ChangementAucun, true},
      {false, ResumeAucunProtege, ChangementAucun, false},
      {false, ResumeAucunProtege, ChangementProteger, true},
      {false, ResumeTousProteges, ChangementDeproteger, false},
      {true, ResumeTousProteges, ChangementDeproteger, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.creation << int(c.resume) << int(c.changement));
    TVueProtection v;
    ReglerVueProtection({.Creation = c.creation, .Resume = c.resume, .Changement = c.changement}, v);
    EXPECT_EQ(v.PanelUtilisateurs.Visible, c.lignes);
  }
}

}  // namespace ficheprotectionvuetest
