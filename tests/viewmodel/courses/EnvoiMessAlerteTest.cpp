// The course alert dialog's rules: the send buttons from the recipients of
// the course, the insert button.
#include "viewmodel/courses/EnvoiMessAlerte.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/Traduction.h"
#include "support/HookGuard.h"

namespace envoi_mess_alerte_test {

// Legends are compared as translation keys: the hook gives back the key it was asked for, so the
// expected captions below hold whatever the translated wording. gtest builds a new fixture for
// each test, so the hook is set again before each one.
class EnvoiMessAlerte : public testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  }
  testsupport::HookGuard hooks_;
};

// What one send button should look like after the rule has run. A null caption is compared as an
// empty string, so it checks the caption's value and not whether it was written.
struct TBouton {
  bool visible, actif;
  const char* legende;  // nullptr: left alone
};

// Visible and Actif must have been written, not merely hold the right value: a button expected
// hidden or disabled could otherwise match a view the rule never touched. The trace names the
// button, since three of them go through these same lines.
void Verifier(const TEtatControle& e, const TBouton& b, const char* nom) {
  SCOPED_TRACE(nom);
  EXPECT_TRUE(e.Visible.Ecrit());
  EXPECT_TRUE(e.Actif.Ecrit());
  EXPECT_EQ(e.Visible, b.visible);
  EXPECT_EQ(e.Actif, b.actif);
  EXPECT_EQ(e.Legende, b.legende ? b.legende : "");
}

TEST_F(EnvoiMessAlerte, TheSendButtonsFollowTheRecipients) {
  const char* profs = "EcrEnvoiMessAlerteEnvoyerAuxEnseignants";
  const char* eleves = "EcrEnvoiMessAlerteEnvoyerAuxEtudiant";
  const char* tous = "EcrEnvoiMessAlerteEnvoyerEnseignantsEtudiants";
  struct {
    TDonneesEnvoiMessAlerte d;
    // The value the rule must return; in these cases it is kAlerteDeuxRangees exactly when the
    // joint button is visible.
    Cardinal rangee;
    // The joint button needs an address on both sides. With 3 students, none having an address,
    // and 1 teacher having one, the student button stays visible but disabled under its "Aucun"
    // caption, and the joint one is disabled yet keeps its usual caption.
    TBouton eleve, professeur, lesDeux;
  } const cas[] = {
      // Students unmanaged: the teachers' button alone, even without teachers
      // or addresses (the dialog opens only when someone has one).
      {{.GestionParEleves = false, .Eleves = 4, .ElevesAvecAdresse = 4, .Professeurs = 2},
       kAlerteEnseignantsSeuls, {false, false, nullptr}, {true, true, profs}, {false, false, nullptr}},
      {{.GestionParEleves = true, .Eleves = 0, .Professeurs = 1, .ProfesseursAvecAdresse = 0},
       kAlerteEnseignantsSeuls, {false, false, nullptr}, {true, true, profs}, {false, false, nullptr}},
      {{.GestionParEleves = true, .Eleves = 3, .ElevesAvecAdresse = 1, .Professeurs = 0},
       kAlerteElevesSeuls, {true, true, eleves}, {false, false, nullptr}, {false, false, nullptr}},
      // Both kinds: each button named for whether its kind has an address.
      {{.GestionParEleves = true, .Eleves = 3, .ElevesAvecAdresse = 2, .Professeurs = 1, .ProfesseursAvecAdresse = 1},
       kAlerteDeuxRangees, {true, true, eleves}, {true, true, profs}, {true, true, tous}},
      {{.GestionParEleves = true, .Eleves = 3, .ElevesAvecAdresse = 0, .Professeurs = 1, .ProfesseursAvecAdresse = 1},
       kAlerteDeuxRangees, {true, false, "EcrEnvoiMessAlerteAucunEleveAvecEmail"}, {true, true, profs},
       {false, false, tous}},
      {{.GestionParEleves = true, .Eleves = 3, .ElevesAvecAdresse = 3, .Professeurs = 2, .ProfesseursAvecAdresse = 0},
       kAlerteDeuxRangees, {true, true, eleves}, {true, false, "EcrEnvoiMessAlerteAucunEnseignantAvecEmail"},
       {false, false, tous}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.d.GestionParEleves << ' ' << c.d.Eleves << '/' << c.d.ElevesAvecAdresse
                                    << ' ' << c.d.Professeurs << '/' << c.d.ProfesseursAvecAdresse);
    // A new view for each case, so that marks left by the previous one cannot satisfy the written
    // checks.
    TVueEnvoiMessAlerte v;
    EXPECT_EQ(ReglerVueEnvoiMessAlerte(c.d, v), c.rangee);
    Verifier(v.ButtonEnvoyerEleve, c.eleve, "eleve");
    Verifier(v.ButtonEnvoyerProfesseur, c.professeur, "professeur");
    Verifier(v.ButtonEnvoyerProfesseurEleve, c.lesDeux, "les deux");
    // The insert button and the attachments are the other rules'.
    EXPECT_FALSE(v.ButtonInserer.Ecrit());
    EXPECT_FALSE(v.MemoPieceJointe.Ecrit());
  }
}

TEST_F(EnvoiMessAlerte, InsertNeedsOneCourseAndAFocusedEntry) {
  struct {
    // Exactly one course is needed: 2 with a focused entry is refused just as 0 is.
    Cardinal cours;
    bool focalisee, actif;
  } const cas[] = {{1, true, true}, {1, false, false}, {0, true, false}, {2, true, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.cours << ' ' << c.focalisee);
    TVueEnvoiMessAlerte v;
    ReglerInsertionAlerte(c.cours, c.focalisee, v);
    EXPECT_TRUE(v.ButtonInserer.Actif.Ecrit());
    EXPECT_EQ(v.ButtonInserer.Actif, c.actif);
    // The counterpart of the first test's last checks: setting the insert button must leave the
    // student button unwritten.
    EXPECT_FALSE(v.ButtonEnvoyerEleve.Ecrit());
  }
}

}  // namespace envoi_mess_alerte_test
