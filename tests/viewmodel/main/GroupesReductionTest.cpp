// The rows of the list-reduction page: consultation profiles and groups
// whose profile or user is gone left out, users shown by code, profiles
// before users each by name, the personalised mark, the users base's
// current records kept.
#include "viewmodel/main/GroupesReduction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "netlib/BaseUtilisateurs.h"
#include "netlib/FichierUtilisateurs.h"

namespace groupes_reduction_test {

// Builds a users base with three users beside its built-in profiles. The tables are global, so
// they are released before the setup as well as after each test.
class GroupesReductionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs.clear();
    InitialiserBaseUtilisateurs("");
    ChargerBaseUtilisateurs(nullptr, nullptr);
    for (const char* code : {"ZOE", "abc", "MLD"}) {
      ASSERT_TRUE(CreerUtilisateur(code));
      TypeUtilisateur u = *Utilisateurs;
      // The full name differs from the code, so a row showing the name in place of the code would
      // fail.
      u.Nom.Set(std::string("Nom complet de ") + code);
      ASSERT_TRUE(ModifierUtilisateur(u));
    }
  }
  void TearDown() override { LibererTablesUtilisateurs(); }
  // The search makes the group it finds current and the number is read from there; Utilisateur
  // below works the same way. Both therefore move the current records.
  static Cardinal Profil(const std::string& nom) {
    EXPECT_TRUE(ChercherGroupeParNom(nom)) << nom;
    return GroupesUtilisateurs ? GroupesUtilisateurs->Numero : 0;
  }
  static Cardinal Utilisateur(const std::string& code) {
    EXPECT_TRUE(ChercherUtilisateurParCode(code)) << code;
    return Utilisateurs ? Utilisateurs->Numero : 0;
  }
};

TEST_F(GroupesReductionTest, ListsExistingGroupsWithoutConsultationProfilesUsersByCode) {
  const Cardinal modification = Profil(NomGroupeModification), administration = Profil(NomGroupeAdministration),
                 consultation = Profil(NomGroupeConsultation);
  // "ABC" finds the user created as "abc": the search ignores case, while the row expected further
  // down shows the code as it was stored.
  const Cardinal zoe = Utilisateur("ZOE"), abc = Utilisateur("ABC"), mld = Utilisateur("MLD");
  // Current records before: MLD and the administration profile.
  ASSERT_TRUE(ChercherUtilisateurParNumero(mld));
  // The current records are set after the lookups above, which would otherwise move them. The last
  // two checks expect to find them unchanged.
  ASSERT_TRUE(ChercherProfilParNumero(administration));
  // Eight entries, four of them to be dropped: the consultation profile, the two numbers 9999 that
  // match nothing, and kind 7, which is neither user nor profile although its number exists. Users
  // and profiles are mixed so that the order must come from the function.
  const std::vector<TGroupeReductionBase> groupes = {
      {GenreGroupeUtilisateur, zoe, true},          {GenreGroupeProfil, consultation, true},
      {GenreGroupeProfil, modification, false},     {GenreGroupeUtilisateur, abc, false},
      {GenreGroupeUtilisateur, 9999, true},         {GenreGroupeProfil, 9999, true},
      {GenreGroupeProfil, administration, true},    {7, zoe, true},
  };
  // Profiles are asked about by number, users by code. Only the modification profile and ZOE
  // answer yes, and those are the two rows marked with a star.
  TPersonnalisationReduction perso{[modification](Cardinal p) { return p == modification; },
                                   [](const std::string& code) { return code == "ZOE"; }};
  const std::vector<TGroupeReduction> lignes = RemplirGroupesReduction(groupes, perso);
  struct Attendu {
    Byte genre;
    Cardinal numero;
    std::string texte;
    bool actif;
  } const attendus[] = {
      {GenreGroupeProfil, administration, NomGroupeAdministration, true},
      {GenreGroupeProfil, modification, NomGroupeModification + " *", false},
      {GenreGroupeUtilisateur, abc, "abc", false},
      {GenreGroupeUtilisateur, zoe, "ZOE *", true},
  };
  // Stops the test on a wrong count, since the loop reads attendus with the index of lignes.
  ASSERT_EQ(lignes.size(), std::size(attendus));
  for (size_t i = 0; i < lignes.size(); ++i) {
    EXPECT_EQ(lignes[i].Genre, attendus[i].genre) << i;
    EXPECT_EQ(lignes[i].Numero, attendus[i].numero) << i;
    EXPECT_EQ(TexteGroupeReduction(lignes[i]), attendus[i].texte) << i;
    EXPECT_EQ(lignes[i].Actif, attendus[i].actif) << i;
  }
  EXPECT_TRUE(ExisteGroupePersonnalise(lignes));
  // With neither callback given, nobody counts as personalised; the function must accept them
  // unset.
  EXPECT_FALSE(ExisteGroupePersonnalise(RemplirGroupesReduction(groupes, {})));
  EXPECT_TRUE(RemplirGroupesReduction({{GenreGroupeProfil, consultation, true}}, perso).empty());
  EXPECT_EQ(Utilisateurs->Numero, mld);
  EXPECT_EQ(GroupesUtilisateurs->Numero, administration);
}

}  // namespace groupes_reduction_test
