/*
 * Runs the in-place entry of a time label with its two dialogues replaced by hooks: one answers
 * with scripted text, the other records the message and replies OK. The Saisir helper sets the
 * text to type, runs the entry and returns whether it was accepted; the tests then read the stored
 * label to see what was really kept.
 */
#include "grid/SaisieLibelleHoraire.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HookGuard.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/BaseGrilleEssai.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"

namespace {

// The labels of the test base; the entry answers a scripted text, the
// messages are recorded.
class SaisieLibelleHoraireTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both hooks are handed over before they are replaced, since the lambdas below capture this
    // fixture and must not be called after it is gone.
    hooks_.Keep(SaisieHeureEnPlaceHook);
    hooks_.Keep(CrochetAfficherMessage);
    grilleessai::OuvrirBase(base_);
    // A fatal assertion in OuvrirBase leaves only that function, so SetUp has to stop by itself.
    if (HasFatalFailure()) return;
    grilleessai::AdministrateurEssai(true);
    SaisieHeureEnPlaceHook = [this](TWinControl*, const TRect& r, std::string& texte) {
      ++saisies_;
      rectangle_ = r;
      texte = tape_;
      // A cancelled entry still fills in texte; only the false result tells it apart.
      return !annule_;
    };
    CrochetAfficherMessage = [this](bool, const std::string& texte, const std::string&, TypeGenreMessage genre,
                                    TypeBoutonsMessage boutons, TControl*, Integer, Integer, Integer, bool) {
      messages_.push_back(texte);
      EXPECT_EQ(boutons, BMS_Ok);
      return RM_Ok;
    };
  }
  void TearDown() override { grilleessai::FermerBase(); }
  // The defaults aim at label (0, 2), which reads "09h00" in the test base.
  bool Saisir(const std::string& tape, Byte fin = 0, Integer place = 2) {
    tape_ = tape;
    bool accepte = false;
    TSaisieDirecteLibelleHoraireSurGrille::Saisir(nullptr, {0, 10, 40, 16}, TInfosLibelleHoraire(fin, place), accepte);
    return accepte;
  }

  testsupport::HookGuard hooks_;
  grilleessai::TBaseGrille base_;
  std::string tape_;
  bool annule_ = false;
  Integer saisies_ = 0;
  TRect rectangle_;
  std::vector<std::string> messages_;
};

TEST_F(SaisieLibelleHoraireTest, AnAdministratorChangesALabel) {
  EXPECT_TRUE(Saisir(" 9h15"));
  EXPECT_EQ(LibelleHoraire(0, 2).Texte, " 9h15");
  // The 6 pixels from 10 to 16 gain 3 on each side, giving 7 to 19 around the same middle.
  EXPECT_EQ(rectangle_, (TRect{0, 7, 40, 19}));  // grown to 12 pixels
  // The system's time separator is read as "h"; an end label too.
  EXPECT_TRUE(Saisir("10:45", 1, 3));
  EXPECT_EQ(LibelleHoraire(1, 3).Texte, "10h45");
  EXPECT_TRUE(messages_.empty());
}

TEST_F(SaisieLibelleHoraireTest, ABlankEntryClearsTheLabel) {
  EXPECT_TRUE(Saisir("  h  "));
  EXPECT_EQ(LibelleHoraire(0, 2).Texte, "");
}

TEST_F(SaisieLibelleHoraireTest, AnInvalidTimeIsRefusedWithAMessage) {
  EXPECT_FALSE(Saisir("25h00"));
  EXPECT_EQ(LibelleHoraire(0, 2).Texte, "09h00");
  EXPECT_EQ(messages_.size(), 1u);
  annule_ = true;  // a cancelled entry changes nothing, silently
  // "10h00" is a valid time, so the refusal comes from the cancellation alone.
  EXPECT_FALSE(Saisir("10h00"));
  EXPECT_EQ(messages_.size(), 1u);
}

TEST_F(SaisieLibelleHoraireTest, RefusedToANonAdministratorAndInConsultation) {
  struct Cas {
    const char* nom;
    bool administrateur, consultation;
  };
  // Each case fails one condition only: the second is an administrator, so consultation alone
  // explains its refusal.
  for (const Cas& c : {Cas{"not an administrator", false, false}, Cas{"consultation", true, true}}) {
    SCOPED_TRACE(c.nom);
    grilleessai::AdministrateurEssai(c.administrateur);
    grilleessai::ModeConsultationEssai(c.consultation);
    saisies_ = 0;
    EXPECT_FALSE(Saisir("10h00"));
    EXPECT_EQ(saisies_, 0);  // the entry never opens
    EXPECT_EQ(LibelleHoraire(0, 2).Texte, "09h00");
  }
}

}  // namespace
