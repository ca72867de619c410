// The list-reduction groups: the stored record byte for byte both ways,
// the groups completed for every profile but the consultation ones and for
// every user, a group found for the current profile or user and switched
// (the change signalled), nothing written in consultation.
#include "data/resources/SupGroupesReduction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/resources/EcransHooks.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace sup_groupes_reduction_test {

// The stored form is eight bytes: the kind, the number in four bytes with the low one first, the
// active flag, then two zero bytes. The number 0x01020304 therefore appears as 04 03 02 01.
TEST(GroupesReductionStockes, TheRecordIsWrittenAndReadFieldByField) {
  struct Cas {
    Byte genre;
    Cardinal numero;
    Byte actif;
    const char* octets;
  } const cas[] = {
      {0, 1, 0, "00 01 00 00 00 00 00 00"},
      {1, 0x01020304, 1, "01 04 03 02 01 01 00 00"},
      {1, 0xFFFFFFFF, 1, "01 FF FF FF FF 01 00 00"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.octets);
    TFicheGroupeReduction f{};
    f.Adresse = 9;
    f.Genre = c.genre;
    f.Numero = c.numero;
    f.Actif = c.actif;
    f.Reserve[0] = 0x55;  // never stored
    // The buffer starts full of 0xAA, so a byte the writer skipped would show in the comparison.
    // The two closing zeros must really be written.
    std::vector<Byte> stocke(TailleStockeeGroupeReduction, 0xAA);
    EcrireGroupeReductionStocke(f, stocke.data());
    EXPECT_EQ(testsupport::Hex(stocke), c.octets);
    TFicheGroupeReduction lu{};
    // The address is not among the stored bytes: the reader takes it from its last argument, hence
    // 4 here although the record written held 9.
    ASSERT_TRUE(LireGroupeReductionStocke(stocke.data(), lu, 4));
    EXPECT_EQ(lu.Adresse, 4);
    EXPECT_EQ(lu.Genre, c.genre);
    EXPECT_EQ(lu.Numero, c.numero);
    EXPECT_EQ(lu.Actif, c.actif);
    EXPECT_EQ(lu.Reserve[0], 0);
  }
}

class GroupesReductionTest : public ::testing::Test {
 protected:
  // Order matters here. The globals go to the guard before they change, the users exist before the
  // groups' table is created, and the counting hook comes last so that the setup's own changes are
  // not counted.
  void SetUp() override {
    hooks_.Keep(SignalerModificationHook);
    hooks_.Keep(ModeTravail);
    ModeTravail = ModeModification;
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs.clear();
    InitialiserBaseUtilisateurs("");
    ChargerBaseUtilisateurs(nullptr, nullptr);
    for (const char* code : {"ZOE", "ABC"}) ASSERT_TRUE(CreerUtilisateur(code));
    CreerTableGroupesReduction();
    SignalerModificationHook = [this] { ++signalements_; };
  }
  void TearDown() override {
    // The last test has already released this table when it gets here, so releasing it a second
    // time must stay harmless.
    LibererTableGroupesReduction();
    LibererTablesUtilisateurs();
  }
  static Cardinal Profil(const std::string& nom) {
    // The search moves the current profile, and its number is read from there. Callers must expect
    // the current profile to have changed; 0 means not found.
    return ChercherGroupeParNom(nom) ? GroupesUtilisateurs->Numero : 0;
  }
  static Cardinal Utilisateur(const std::string& code) {
    return ChercherUtilisateurParCode(code) ? Utilisateurs->Numero : 0;
  }

  testsupport::HookGuard hooks_;
  int signalements_ = 0;
};

TEST_F(GroupesReductionTest, CompletingGivesEveryProfileButConsultationAndEveryUserAnInactiveGroup) {
  const Cardinal zoe = Utilisateur("ZOE");
  const Cardinal modification = Profil(NomGroupeModification);
  // This search comes after the helper call for ZOE, which moved the current user, so that ABC is
  // the one current when the completion starts.
  ASSERT_TRUE(ChercherUtilisateurParCode("ABC"));
  CompleterGroupesReduction();
  EXPECT_EQ(Utilisateurs->Code.Texte(), "ABC");  // the users base's current user kept

  std::vector<std::string> groupes;
  // Each group becomes a label such as "1 ZOE", with " on" added when active. The lookups move the
  // current profile and user, so later steps select theirs again.
  for (const TGroupeReductionStocke& g : GroupesReductionStockes()) {
    std::string nom;
    if (g.Genre == GenreReductionProfil && ChercherProfilParNumero(g.Numero)) nom = GroupesUtilisateurs->Nom.Texte();
    if (g.Genre == GenreReductionUtilisateur && ChercherUtilisateurParNumero(g.Numero)) nom = Utilisateurs->Code.Texte();
    groupes.push_back(std::to_string(g.Genre) + " " + nom + (g.Actif ? " on" : ""));
  }
  EXPECT_EQ(std::count(groupes.begin(), groupes.end(), "0 " + NomGroupeConsultation), 0);
  // Labels are compared whole. A count of 1 thus proves that the group exists, is not duplicated
  // and is inactive, since an active one would end in " on".
  EXPECT_EQ(std::count(groupes.begin(), groupes.end(), "0 " + NomGroupeAdministration), 1);
  EXPECT_EQ(std::count(groupes.begin(), groupes.end(), "0 " + NomGroupeModification), 1);
  // SPR is not created by the fixture, which adds only ZOE and ABC; it is already in the users
  // base once loaded.
  for (const char* code : {"1 SPR", "1 ZOE", "1 ABC"}) EXPECT_EQ(std::count(groupes.begin(), groupes.end(), code), 1) << code;
  const std::size_t avant = groupes.size();

  // Once is enough: a second completion adds nothing, a switched group stays.
  ASSERT_TRUE(ChercherUtilisateurParNumero(zoe));
  // Only the kind is passed; the number comes from the current user, which is why ZOE is selected
  // just before. The switch then acts on the group found.
  ASSERT_TRUE(ChercherGroupeReduction(GenreReductionUtilisateur));
  ASSERT_TRUE(ModifierGroupeReductionActif(true));
  ASSERT_TRUE(ChercherProfilParNumero(modification));
  ASSERT_TRUE(ChercherGroupeReduction(GenreReductionProfil));
  EXPECT_EQ(TableGroupesReduction()->Numero, modification);
  CompleterGroupesReduction();
  // The strict ordering checked on this list also rules out two groups with the same kind and
  // number.
  const std::vector<TGroupeReductionStocke> apres = GroupesReductionStockes();
  EXPECT_EQ(apres.size(), avant);
  for (const TGroupeReductionStocke& g : apres)
    EXPECT_EQ(g.Actif, g.Genre == GenreReductionUtilisateur && g.Numero == zoe) << g.Numero;
  // Index 1: profiles first, each kind by number.
  for (std::size_t i = 1; i < apres.size(); ++i)
    EXPECT_TRUE(apres[i - 1].Genre < apres[i].Genre ||
                (apres[i - 1].Genre == apres[i].Genre && apres[i - 1].Numero < apres[i].Numero));
}

TEST_F(GroupesReductionTest, SwitchingAGroupWritesItAndSignalsTheChange) {
  const Cardinal zoe = Utilisateur("ZOE");
  ASSERT_TRUE(CreerGroupeReduction(GenreReductionUtilisateur, zoe));
  EXPECT_FALSE(CreerGroupeReduction(GenreReductionUtilisateur, zoe));  // one group per user
  // Creating the group may have signalled too, so the count restarts to measure the switch alone.
  signalements_ = 0;

  ASSERT_TRUE(ChercherUtilisateurParCode("ABC"));
  EXPECT_FALSE(ChercherGroupeReduction(GenreReductionUtilisateur));  // ABC has none
  ASSERT_TRUE(ChercherUtilisateurParNumero(zoe));
  ASSERT_TRUE(ChercherGroupeReduction(GenreReductionUtilisateur));
  EXPECT_FALSE(ChercherGroupeReduction(GenreReductionProfil));     // no profile group
  EXPECT_EQ(TableGroupesReduction()->Numero, zoe);                 // the former group read back
  // The profile search just above failed, yet the switch still applies to ZOE's group, because a
  // failed search leaves the former group current.
  ASSERT_TRUE(ModifierGroupeReductionActif(true));
  EXPECT_EQ(signalements_, 1);
  ASSERT_EQ(GroupesReductionStockes().size(), 1u);
  EXPECT_TRUE(GroupesReductionStockes()[0].Actif);
  ASSERT_TRUE(ModifierGroupeReductionActif(false));
  EXPECT_FALSE(GroupesReductionStockes()[0].Actif);

  // Consultation writes nothing.
  ModeTravail = ModeConsultation;
  signalements_ = 0;
  // ZOE's group is still the current one, so only the mode can explain the refusal. Likewise ABC
  // exists and has no group yet, and in modification mode the completion would have added several.
  EXPECT_FALSE(ModifierGroupeReductionActif(true));
  EXPECT_FALSE(CreerGroupeReduction(GenreReductionUtilisateur, Utilisateur("ABC")));
  CompleterGroupesReduction();
  EXPECT_EQ(GroupesReductionStockes().size(), 1u);
  EXPECT_FALSE(GroupesReductionStockes()[0].Actif);
  EXPECT_EQ(signalements_, 0);
}

TEST_F(GroupesReductionTest, WithoutTheTableNothingIsFoundOrWritten) {
  LibererTableGroupesReduction();
  ASSERT_TRUE(ChercherUtilisateurParCode("ZOE"));
  EXPECT_FALSE(ChercherGroupeReduction(GenreReductionUtilisateur));
  EXPECT_FALSE(ModifierGroupeReductionActif(true));
  // The number is that of ZOE, a real user, so the refusal comes from the absent table and not
  // from a bad argument.
  EXPECT_FALSE(CreerGroupeReduction(GenreReductionUtilisateur, Utilisateurs->Numero));
  CompleterGroupesReduction();
  EXPECT_TRUE(GroupesReductionStockes().empty());
}

}  // namespace sup_groupes_reduction_test
