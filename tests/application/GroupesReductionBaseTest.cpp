// The list-reduction groups with a base on the disk: written with the base
// and read back, a base without their file opening with none (and writing
// it at the next save), a damaged file refusing the base with its name and
// writing nothing, a last record cut short asked about.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BaseSurDisque.h"
#include "data/resources/SupGroupesReduction.h"
#include "framework/CompresseurZip.h"
#include "netlib/BaseUtilisateurs.h"

namespace groupes_reduction_base_test {

namespace fs = std::filesystem;

class GroupesReductionBase : public testsupport::BaseSurDisque {
 protected:
  fs::path Fichier() const { return a / "Lycee.RGR"; }
  static Cardinal Superviseur() { return ChercherUtilisateurParCode("SPR") ? Utilisateurs->Numero : 0; }
  // Every file of the folder with its bytes.
  std::map<std::string, std::vector<Byte>> Contenus() const {
    std::map<std::string, std::vector<Byte>> contenus;
    for (const auto& e : fs::directory_iterator(a))
      contenus[e.path().filename().string()] = testsupport::ReadFileBytes(e.path().string());
    return contenus;
  }
  // The base on the disk with the supervisor's group switched on.
  void BaseAvecUnGroupe() {
    OuvrirBase();
    ASSERT_TRUE(CreerGroupeReduction(GenreReductionUtilisateur, Superviseur()));
    ASSERT_TRUE(ChercherUtilisateurParCode("SPR"));
    ASSERT_TRUE(ChercherGroupeReduction(GenreReductionUtilisateur));
    ASSERT_TRUE(ModifierGroupeReductionActif(true));
    ASSERT_TRUE(EnregistrerBase());
    FermerBase(false);
  }
};

TEST_F(GroupesReductionBase, TheGroupsAreWrittenWithTheBaseAndReadBack) {
  BaseAvecUnGroupe();
  // The header slot, then the record: user, the supervisor's number, on.
  std::vector<Byte> attendu(8, 0xFF);
  const Cardinal spr = Superviseur();
  for (Byte b : {Byte(1), Byte(spr), Byte(spr >> 8), Byte(spr >> 16), Byte(spr >> 24), Byte(1), Byte(0), Byte(0)})
    attendu.push_back(b);
  EXPECT_EQ(testsupport::Hex(testsupport::ReadFileBytes(Fichier().string())), testsupport::Hex(attendu));

  ASSERT_TRUE(LireLaBase(NomBase()));
  const std::vector<TGroupeReductionStocke> groupes = GroupesReductionStockes();
  ASSERT_EQ(groupes.size(), 1u);
  EXPECT_EQ(groupes[0].Genre, GenreReductionUtilisateur);
  EXPECT_EQ(groupes[0].Numero, spr);
  EXPECT_TRUE(groupes[0].Actif);
  EXPECT_TRUE(messages.empty());
}

TEST_F(GroupesReductionBase, ABaseWithoutTheFileOpensWithNoGroupAndTheNextSaveWritesIt) {
  CreerBaseSurDisque();
  ASSERT_TRUE(fs::remove(Fichier()));
  ASSERT_TRUE(LireLaBase(NomBase()));
  EXPECT_TRUE(messages.empty());  // not a missing file of the base
  EXPECT_TRUE(GroupesReductionStockes().empty());
  // Packed without it, the other files all there.
  TCompresseurZipFichier zip(dir.File("Lycee.zip"));
  EXPECT_TRUE(Base()->AjouterAuZip(zip));
  ASSERT_TRUE(CreerGroupeReduction(GenreReductionProfil, 1));
  ASSERT_TRUE(EnregistrerBase());
  EXPECT_EQ(fs::file_size(Fichier()), 16u);
}

TEST_F(GroupesReductionBase, ADamagedFileRefusesTheBaseByNameAndWritesNothing) {
  struct Cas {
    const char* nom;
    std::vector<Byte> octets;
  } const cas[] = {
      {"shorter than its header", {0xFF, 0xFF, 0xFF}},
      {"no header", {1, 1, 0, 0, 0, 1, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0}},
  };
  BaseAvecUnGroupe();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    testsupport::WriteFileBytes(Fichier().string(), c.octets);
    for (const auto& e : fs::directory_iterator(a))
      fs::last_write_time(e.path(), fs::last_write_time(e.path()) - std::chrono::hours(1));
    const auto avant = Contenus();
    std::map<std::string, fs::file_time_type> dates;
    for (const auto& e : fs::directory_iterator(a)) dates[e.path().filename().string()] = fs::last_write_time(e.path());
    messages.clear();
    EXPECT_FALSE(LireLaBase(NomBase()));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Lycee.RGR"), std::string::npos) << messages[0];
    FermerBase(false);
    EXPECT_TRUE(Contenus() == avant);
    for (const auto& e : fs::directory_iterator(a))
      EXPECT_TRUE(fs::last_write_time(e.path()) == dates[e.path().filename().string()]) << e.path();
    LectureInterrompue = false;
  }
}

TEST_F(GroupesReductionBase, ALastRecordCutShortIsAskedAboutAndOnlyItIsLeftOut) {
  BaseAvecUnGroupe();
  std::vector<Byte> octets = testsupport::ReadFileBytes(Fichier().string());
  for (Byte b : {Byte(0), Byte(1), Byte(0)}) octets.push_back(b);  // a second record's first bytes
  testsupport::WriteFileBytes(Fichier().string(), octets);
  reponse = ID_Oui;
  ASSERT_TRUE(LireLaBase(NomBase()));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Lycee.RGR"), std::string::npos) << messages[0];
  ASSERT_EQ(GroupesReductionStockes().size(), 1u);
  EXPECT_TRUE(GroupesReductionStockes()[0].Actif);
}

}  // namespace groupes_reduction_base_test
