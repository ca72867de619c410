// The subject constraints' rows, additions and deletions on the course
// test base (subjects 2 to 9): four pairs and their mirrors for two
// subjects added to two selected ones, the mirror deleted with its row
// (plural question) and a subject's constraint with itself alone
// (singular), the title and the ignored self-constraint.
#include "viewmodel/main/ContraintesMatiere.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupRelationsMatieres.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "support/HookGuard.h"

namespace contraintes_matiere_test {

// Replaces translation, change marking and message boxes by recorders, so that a test can check
// the questions asked and the writes signalled without any window. `selection` plays the subjects
// selected in the list.
class ContraintesMatiere : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    // Each text comes back as its own key, so the tests compare keys and do not depend on a
    // language.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(SignalerModificationHook, [this] { ++modifications; });
    // Records the question as "kind:text" and answers with `reponse`: yes by default, and a test
    // sets ID_Non to refuse.
    hooks_.Replace(AfficherMessageHook, [this](Integer genre, const std::string& texte, const std::string&, Integer) {
      messages.push_back(std::to_string(genre) + ":" + texte);
      return reponse;
    });
    TableIndInitialiser(selection);
  }
  void TearDown() override {
    TableIndLiberer(selection);
    // Global: without this, the consultation mode set by one test would stop the additions of the
    // next.
    ModeTravail = 0;
    BaseDeCours::TearDown();
  }
  void Selectionner(std::initializer_list<Cardinal> matieres) {
    // Emptied first, so each call replaces the selection instead of adding to it.
    TableIndVider(selection);
    for (Cardinal m : matieres) TableIndInsererTrie(m, selection);
  }
  // Counts stored records, so a pair and its mirror count for two.
  static Integer NombreRelations() { return Integer(XiNombreFiches(RelationsMatieres())); }

  TypeTableIndices selection{};
  std::vector<std::string> messages;
  Integer modifications = 0;
  Integer reponse = ID_Oui;
};

// Every subject holds its relation with itself from its creation.
TEST_F(ContraintesMatiere, TwoSubjectsAddedToTwoGiveFourPairsAndTheirMirrors) {
  Selectionner({2, 3});
  const Integer avant = NombreRelations();
  // Returns the pairs, not the records: 2-4, 2-5, 3-4 and 3-5 make 4, while their mirrors bring
  // the table to 8 more.
  EXPECT_EQ(AjouterContraintes(selection, {4, 5}), 4);
  EXPECT_EQ(NombreRelations(), avant + 8);
  EXPECT_GT(modifications, 0);
  // Added again: nothing written, nothing marked.
  modifications = 0;
  EXPECT_EQ(AjouterContraintes(selection, {4, 5}), 0);
  EXPECT_EQ(modifications, 0);
  const std::vector<TContrainteAffichee> lignes = ChargerContraintesAffichees(selection);
  // Three rows for each selected subject: itself, 4 and 5. The mirrors, which start from 4 or 5,
  // are stored but not shown, since those subjects are not selected.
  ASSERT_EQ(lignes.size(), 6u);
  const std::pair<Cardinal, Cardinal> attendu[] = {{2, 2}, {2, 4}, {2, 5}, {3, 3}, {3, 4}, {3, 5}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(lignes[i].Matiere1, attendu[i].first) << i;
    EXPECT_EQ(lignes[i].Matiere2, attendu[i].second) << i;
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(ContraintesMatiere, DeletingAPairAsksInThePluralASelfConstraintInTheSingular) {
  Selectionner({2});
  const Integer avant = NombreRelations();
  // Subject 2 already has its relation with itself, so only 2-6 and 6-2 are new: two records, not
  // three.
  AjouterContraintes(selection, {2, 6});
  EXPECT_EQ(NombreRelations(), avant + 2);
  std::vector<TContrainteAffichee> lignes = ChargerContraintesAffichees(selection);
  ASSERT_EQ(lignes.size(), 2u);
  // Row 1 is 2-6. It gives two records to delete, itself and its mirror; deleting only one would
  // leave the relation standing on one side.
  const std::vector<Cardinal> paire = ContraintesDeLaLigne(lignes[1]);
  EXPECT_EQ(paire.size(), 2u);
  EXPECT_TRUE(ConfirmerSuppressionContraintes(paire));
  EXPECT_EQ(NombreRelations(), avant);
  lignes = ChargerContraintesAffichees(selection);
  ASSERT_EQ(lignes.size(), 1u);
  // A self-constraint is its own mirror, so it gives a single record, and that count is what puts
  // the second question in the singular.
  EXPECT_EQ(ContraintesDeLaLigne(lignes[0]).size(), 1u);
  // With a refusal the function returns false and the table keeps its count; the question is still
  // recorded.
  reponse = ID_Non;
  EXPECT_FALSE(ConfirmerSuppressionContraintes(ContraintesDeLaLigne(lignes[0])));
  EXPECT_EQ(NombreRelations(), avant);
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "3:SupConstVoulez-vous_supprimer3 SupAffContraintesMatiereSuppressionDesContraintes",
                          "3:SupConstVoulez-vous_supprimer3 SupAffContraintesMatiereSuppressionLaContrainte"}));
}

TEST_F(ContraintesMatiere, NothingInConsultation) {
  Selectionner({2});
  const Integer avant = NombreRelations();
  ModeTravail = ModeConsultation;
  // Consultation mode refuses the addition by returning 0, the same result as when every pair
  // already exists.
  EXPECT_EQ(AjouterContraintes(selection, {4}), 0);
  EXPECT_EQ(NombreRelations(), avant);
}

TEST_F(ContraintesMatiere, SelfConstraintWithADailyMaximumIsIgnored) {
  Selectionner({2});
  // The row is loaded once and asked about twice. Its answer changes after the subject is
  // modified, so ContrainteIgnoree reads the subject's present maximum and not a copy held in the
  // row.
  const TContrainteAffichee ligne = ChargerContraintesAffichees(selection).at(0);
  EXPECT_FALSE(ContrainteIgnoree(ligne));
  ASSERT_TRUE(LireMatiere(2));
  TableMatieres()->MaxHeuresJour = 4;
  // The maximum is set in the current record, then stored by XiModifier; LireMatiere must have
  // made subject 2 current first.
  ASSERT_TRUE(XiModifier(TableMatieres()));
  EXPECT_TRUE(ContrainteIgnoree(ligne));
}

TEST_F(ContraintesMatiere, TitleAndWidths) {
  Selectionner({2, 3});
  // The 2 at the head of the title is the number of selected subjects.
  EXPECT_EQ(TitreContraintesMatiere(selection),
            "2 EcrImportMatieresP - EcrAffContraintesMatieresIncompatibles EcrAffContraintesMatieresDansLaMemeJournee");
  // Two columns share what is left of the width: (400 - 4) / 2 = 198, and with the 17 taken off as
  // well, 379 / 2 = 189, rounded down.
  EXPECT_EQ(LargeurColonneContraintes(400, 4, 17, false), 198);
  EXPECT_EQ(LargeurColonneContraintes(400, 4, 17, true), 189);
  EXPECT_EQ(LargeurFicheContraintes(1), 400);
  EXPECT_EQ(LargeurFicheContraintes(5), 540);
}

}  // namespace contraintes_matiere_test
