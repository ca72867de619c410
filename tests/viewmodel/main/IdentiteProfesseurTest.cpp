// The teacher identity's entries: a name of spaces ignored and names
// trimmed, a double refused before writing, no change in consultation,
// each refusal with its own message, today as birth date meaning none.
#include "viewmodel/main/IdentiteProfesseur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"
#include "netlib/Droits.h"
#include "support/HookGuard.h"
#include "viewmodel/RessourcesEssai.h"

namespace identite_professeur_test {

// Runs on a connected supervisor with fresh resource and relation tables. The civility and town
// tables are not made here: the tests that need them create and free them themselves.
class IdentiteProfesseur : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    // The three globals are handed to the guard before being overwritten, so it holds the values
    // from before the test. Two are then emptied; ModeTravail is changed later by the tests
    // themselves.
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(ModeTravail);
    ReferencesRessource = {};
    ServicesRelations = {};
    CreerTableRessources();
    CreerTableRelationsRessources();
  }
  void TearDown() override {
    // Freed in the reverse order of creation, the relations before the resources.
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTablesUtilisateurs();
  }
  testsupport::HookGuard hooks_;
};

TEST_F(IdentiteProfesseur, EntriesAndTheirRefusals) {
  testsupport::CreerRessourceEssai(GenreProfesseur, "DUPONT");
  const Cardinal martin = testsupport::CreerRessourceEssai(GenreProfesseur, "MARTIN");
  using I = TIssueIdentite;
  // Spaces alone are ignored rather than stored as an empty name: MARTIN is still there two lines
  // further on.
  EXPECT_EQ(ModifierChampIdentite(martin, TChampIdentite::Nom, "   "), I::Ignore);
  // The name belongs to the other teacher. The value read next shows that the refusal came before
  // any write.
  EXPECT_EQ(ModifierChampIdentite(martin, TChampIdentite::Nom, "DUPONT"), I::Doublon);
  EXPECT_EQ(ValeurChampIdentite(martin, TChampIdentite::Nom), "MARTIN");
  EXPECT_EQ(ModifierChampIdentite(martin, TChampIdentite::Nom, "  MARTINEZ "), I::Modifie);
  EXPECT_EQ(ValeurChampIdentite(martin, TChampIdentite::Nom), "MARTINEZ");
  // Accepted but cut to the five characters the field keeps: "7500012" becomes "75000". The result
  // is still Modifie, so the cut is not reported.
  EXPECT_EQ(ModifierChampIdentite(martin, TChampIdentite::CodePostal, "7500012"), I::Modifie);
  EXPECT_EQ(ValeurChampIdentite(martin, TChampIdentite::CodePostal), "75000");
  ModeTravail = ModeConsultation;
  // The right is refused before the write, and the address stays empty.
  EXPECT_EQ(ModifierChampIdentite(martin, TChampIdentite::Email, "m@x.fr"), I::Droit);
  EXPECT_EQ(ValeurChampIdentite(martin, TChampIdentite::Email), "");
  EXPECT_STREQ(CleIssueIdentite(I::Droit), "EcrAffInfosProfIdentModificationRefusee");
  EXPECT_STREQ(CleIssueIdentite(I::Doublon), "EcrAffInfosProfIdentProfExisteDeja");
  EXPECT_STREQ(CleIssueIdentite(I::Ecriture), "EcrAffInfosProfIdentEcritureImpossible");
  // An ignored entry has no message: null tells the caller that there is nothing to show.
  EXPECT_EQ(CleIssueIdentite(I::Ignore), nullptr);
}

TEST_F(IdentiteProfesseur, CivilityChosenByItsItem) {
  CreerTableCivilites();
  CreerCivilitesParDefaut();
  ASSERT_TRUE(CreerCivilite("M."));
  const std::vector<std::string> textes = TextesCivilites();
  // One default civility plus the one added here. Items count from 0, so "M." is item 1, and there
  // is no empty item as there is for towns.
  ASSERT_EQ(textes.size(), 2u);
  EXPECT_EQ(textes[1], "M.");
  const Cardinal p = testsupport::CreerRessourceEssai(GenreProfesseur, "DUPONT");
  EXPECT_EQ(ModifierCiviliteIdentite(p, 1), TIssueIdentite::Modifie);
  EXPECT_EQ(IndexCiviliteProfesseur(p), 1);
  EXPECT_EQ(ModifierCiviliteIdentite(p, 0), TIssueIdentite::Modifie);
  EXPECT_EQ(IndexCiviliteProfesseur(p), 0);
  ModeTravail = ModeConsultation;
  EXPECT_EQ(ModifierCiviliteIdentite(p, 1), TIssueIdentite::Droit);
  LibererTableCivilites();
}

// Item 0 is no town, item i the place of rank i in name order; a place
// that is gone shows as none.
TEST_F(IdentiteProfesseur, TownChosenByItsItem) {
  CreerTableLieux();
  ASSERT_TRUE(CreerLieu("Rennes"));
  ASSERT_TRUE(CreerLieu("Brest"));
  // Created as Rennes then Brest, listed by name: item 1 is Brest and item 2 Rennes. The item is a
  // position in this list, not the record number of the place.
  EXPECT_EQ(TextesVilles(), (std::vector<std::string>{"", "Brest", "Rennes"}));
  const Cardinal p = testsupport::CreerRessourceEssai(GenreProfesseur, "DUPONT");
  EXPECT_EQ(IndexVilleProfesseur(p), 0);
  EXPECT_EQ(ModifierVilleIdentite(p, 2), TIssueIdentite::Modifie);
  EXPECT_EQ(IndexVilleProfesseur(p), 2);
  EXPECT_EQ(ModifierVilleIdentite(p, 1), TIssueIdentite::Modifie);
  EXPECT_EQ(IndexVilleProfesseur(p), 1);
  // Item 0 removes the town, and this counts as a change like any other.
  EXPECT_EQ(ModifierVilleIdentite(p, 0), TIssueIdentite::Modifie);
  EXPECT_EQ(IndexVilleProfesseur(p), 0);
  ModeTravail = ModeConsultation;
  EXPECT_EQ(ModifierVilleIdentite(p, 1), TIssueIdentite::Droit);
  // Still no town after the refusal, so the refused choice of item 1 was not written.
  EXPECT_EQ(IndexVilleProfesseur(p), 0);
  LibererTableLieux();
}

TEST_F(IdentiteProfesseur, TodayAsBirthDateMeansNone) {
  // Day 46000 at noon. The date entered has no time of day, so 46000.0 has to match on the day
  // alone; comparing the full values would never find them equal.
  const double aujourdhui = 46000.5;
  EXPECT_EQ(DateNaissanceSaisie(46000.0, aujourdhui), 0.0);
  EXPECT_EQ(DateNaissanceSaisie(30000.0, aujourdhui), 30000.0);
  const Cardinal p = testsupport::CreerRessourceEssai(GenreProfesseur, "DUPONT");
  EXPECT_EQ(ModifierDateNaissanceIdentite(p, 30000.0, aujourdhui), TIssueIdentite::Modifie);
  // The first call stored 30000, so this one has to erase a date and not merely skip the entry:
  // the record read back holds 0.
  EXPECT_EQ(ModifierDateNaissanceIdentite(p, 46000.0, aujourdhui), TIssueIdentite::Modifie);
  TFicheRessource f{};
  ASSERT_TRUE(XiCopierFiche(Ressources(), p, &f));
  EXPECT_EQ(f.Date, 0.0);
  EXPECT_EQ(LargeurFicheIdentite(1), 400);
  EXPECT_EQ(LargeurFicheIdentite(4), 510);
}

// What the frame shows and lets edit: the fields for a selected teacher,
// editable only when he may be changed; the message alone otherwise, the
// right not mattering then.
TEST(VueIdentiteProfesseur, FieldsForASelectedTeacherEditableWithTheRight) {
  // Four cases cover both conditions. Without a teacher the panel is neither visible nor enabled,
  // even when Modifiable is true.
  struct {
    TDonneesVueIdentite d;
    bool champs, editables, message;
  } const cas[] = {
      {{.Professeur = true, .Modifiable = true}, true, true, false},
      {{.Professeur = true, .Modifiable = false}, true, false, false},
      {{.Professeur = false, .Modifiable = true}, false, false, true},
      {{.Professeur = false, .Modifiable = false}, false, false, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.d.Professeur << c.d.Modifiable);
    TVueIdentiteProfesseur v;
    ReglerVueIdentiteProfesseur(c.d, v);
    EXPECT_EQ(v.PanelTitreProf.Visible, c.champs);
    EXPECT_EQ(v.PanelProf.Visible, c.champs);
    EXPECT_EQ(v.PanelProf.Actif, c.editables);
    EXPECT_EQ(v.LabelMessageAucuneSelection.Visible, c.message);
    for (const TEtatControle* e : {&v.PanelTitreProf, &v.PanelProf, &v.LabelMessageAucuneSelection})
      EXPECT_TRUE(e->Visible.Ecrit());
  }
}

}  // namespace identite_professeur_test
