/*
 * Checks how stored resource records are turned into TFicheRessource values and back, then how the
 * live table enforces uniqueness. A version number selects a layout, the layout decodes the bytes,
 * and the hooks in ReferencesRessource translate stored identifiers and addresses into record
 * numbers. Tests either read a fixture through Lire or patch the bytes of a current fixture and
 * decode it with the last layout. The open version, the hooks and the identifier counter are
 * global, so the fixture class resets or restores them around each test. Tests that need the live
 * table create it themselves.
 */
#include "data/resources/SupRessource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "netlib/NetHooks.h"
#include "platform/ByteOrder.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;

namespace {

class SupRessourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReferencesRessource);
    CompteurIdentifiantsRessources = 0;
    ReferencesRessource = {};
    // Stored identifier 9 stands for site 4 and any other for site 1, so a room with site 4 proves
    // that its identifier was really read. IdentifiantSite is the inverse, which writing needs to
    // put 9 back.
    ReferencesRessource.SiteDIdentifiant = [](Integer id) { return id == 9 ? 4 : 1; };
    ReferencesRessource.SiteParDefaut = [] { return 1; };
    ReferencesRessource.IdentifiantSite = [](Integer site) { return site == 4 ? 9 : 0; };
    // The answer is 7 whatever the ratio, which makes a repaired status easy to recognise.
    ReferencesRessource.StatutDeRapport = [](Integer) { return Cardinal(7); };
    versionAvant = VersionBaseOuverte;
  }
  void TearDown() override {
    VersionBaseOuverte = versionAvant;
    // This runs after every test, including those that never created the table.
    LibererTableRessources();
  }

  // Reads a fixture with the layout the version chooses.
  TFicheRessource Lire(const std::string& nom, Integer ma, Integer mi, Integer re, Integer bu = 0) {
    // The version has to be set before the layout is chosen, and it stays set while the record is
    // decoded.
    VersionBaseOuverte = TypeVersionBase{"", ma, mi, re, bu};
    const std::size_t rang = ChoisirDisposition(DispositionsRessource(), VersionBaseOuverte);
    const std::vector<Byte> stocke = FixtureBytes(__FILE__, nom);
    EXPECT_EQ(Integer(stocke.size()), DispositionsRessource()[rang].Taille) << nom;
    TFicheRessource f{};
    // 1234 is the record's address as given by the caller. It ends up in Adresse and is not taken
    // from the stored bytes.
    EXPECT_TRUE(LireRessourceStockee(rang, stocke.data(), f, 1234));
    return f;
  }

  TypeVersionBase versionAvant;
  testsupport::HookGuard hooks_;
};

std::string T(const Byte* champ, Integer maximum) { return LireChaineCourte(champ, maximum); }

TEST_F(SupRessourceTest, LaDispositionCouranteSeRelitEtSeReecritALIdentique) {
  for (const char* nom : {"res_courant_prof.bin", "res_courant_salle.bin"}) {
    const TFicheRessource f = Lire(nom, 6, 0, 0);
    std::vector<Byte> ecrit(TailleStockeeRessource);
    ASSERT_TRUE(EcrireRessourceStockee(f, ecrit.data()));
    EXPECT_EQ(ecrit, FixtureBytes(__FILE__, nom)) << nom;
  }
  const TFicheRessource p = Lire("res_courant_prof.bin", 6, 0, 0);
  EXPECT_EQ(p.Adresse, 1234);
  EXPECT_EQ(T(p.Nom, 30), "Dupont");
  EXPECT_EQ(T(p.Prenom, 30), "Jean");
  EXPECT_EQ(T(p.Adresse2, 60), "B\xE2timent B");
  EXPECT_EQ(p.SlotC, 180000);
  EXPECT_EQ(p.QuotaMensuel, 600);
  EXPECT_EQ(p.Publiee, 0);
  EXPECT_EQ(p.HorsEnseignement, 0);  // kept for TD parts only
  EXPECT_EQ(p.Identifiant, 77u);
  // Reading a record raises the counter to its stored identifier, so resources created later get
  // higher ones.
  EXPECT_EQ(CompteurIdentifiantsRessources, 77u);
  EXPECT_DOUBLE_EQ(p.Date, 45000.0);
}

TEST_F(SupRessourceTest, LeSiteDesSallesEstLuDepuis4_0_99) {
  // Before 4.0.99 the room gets the default site 1. From 4.0.99 on, the stored identifier 9 is
  // read and becomes site 4.
  EXPECT_EQ(Lire("res_4_0_98_salle.bin", 4, 0, 98).SlotC, 1);
  EXPECT_EQ(Lire("res_courant_salle.bin", 4, 0, 99).SlotC, 4);
  const TFicheRessource s = Lire("res_courant_salle.bin", 4, 0, 99);
  EXPECT_EQ(s.SlotA, 3);
  EXPECT_EQ(s.SlotB, 1);
}

TEST_F(SupRessourceTest, LOctetPublieEstLuDepuis5_0_99) {
  // Records older than 5.0.99 come out as published, with 1. Later ones give the stored byte, here
  // 0.
  EXPECT_EQ(Lire("res_5_0_98_prof.bin", 5, 0, 98).Publiee, 1);
  EXPECT_EQ(Lire("res_courant_prof.bin", 5, 0, 99).Publiee, 0);
}

TEST_F(SupRessourceTest, LesTextesDuProfesseurAvant4_0_99SontAuxAnciensDecalages) {
  const TFicheRessource p = Lire("res_4_0_98_prof.bin", 4, 0, 98);
  EXPECT_EQ(T(p.MotDePasse, 30), "secret");
  EXPECT_EQ(T(p.EMail, 50), "jean@exemple.fr");
  EXPECT_EQ(T(p.Portable, 20), "0607080910");
}

TEST_F(SupRessourceTest, LeSeuil3_1_14CompareQuatreComposants) {
  const TFicheRessource a = Lire("res_3_1_13_prof.bin", 3, 1, 13, 5);
  EXPECT_EQ(a.QuotaT1, 900);
  EXPECT_EQ(a.QuotaMensuel, 90);
  EXPECT_EQ(a.ModeHeuresSup, 2);
  EXPECT_EQ(T(a.Prenom, 30), "Paul");
  EXPECT_EQ(a.Identifiant, 1u);  // counter plus one
  const TFicheRessource b = Lire("res_3_1_14_prof.bin", 3, 1, 14, 0);
  EXPECT_EQ(b.Identifiant, 500u);
  EXPECT_EQ(T(b.Proprietaire, 3), "ABC");
  EXPECT_EQ(b.QuotaT1, 900);
  EXPECT_EQ(b.ModeHeuresSup, 2);
  EXPECT_EQ(T(b.MotDePasse, 30), "mdp");
}

TEST_F(SupRessourceTest, UnAncienNomDeProfesseurEstSepare) {
  const TFicheRessource a = Lire("res_2_0_85_prof_compose.bin", 2, 0, 85);
  EXPECT_EQ(T(a.Nom, 30), "LE-BRUN");
  EXPECT_EQ(T(a.Prenom, 30), "Anne Marie");
  EXPECT_EQ(T(a.MotDePasse, 30), "");  // never the name
  EXPECT_EQ(a.QuotaT1, 72000);  // T1 = the service quota
  EXPECT_EQ(a.NombreMois, 12);
  EXPECT_EQ(a.SemainesModifiees, TypeDomaineHebdomadaire::Intervalle(1, 52));
  // A name entirely in capitals has no part that looks like a first name, so it is kept whole.
  const TFicheRessource b = Lire("res_2_0_85_prof_majuscules.bin", 2, 0, 85);
  EXPECT_EQ(T(b.Nom, 30), "LE BRUN");
  EXPECT_EQ(T(b.Prenom, 30), "");
  EXPECT_EQ(T(b.MotDePasse, 30), "");
}

TEST_F(SupRessourceTest, LesReferencesPerduesSontReparees) {
  // A teacher whose stored status, civility and town no longer exist.
  std::vector<Byte> p = FixtureBytes(__FILE__, "res_courant_prof.bin");
  PutLEInt32(p.data() + 220, 5000);  // civility
  PutLEInt32(p.data() + 224, 6000);  // status
  PutLEInt32(p.data() + 500, 7000);  // town
  // The current layout is the last one in the list.
  const std::size_t courant = DispositionsRessource().size() - 1;
  TFicheRessource f{};
  ASSERT_TRUE(LireRessourceStockee(courant, p.data(), f, 1));
  EXPECT_EQ(f.SlotA, 0);  // no civility
  EXPECT_EQ(f.SlotB, 7);  // the status nearest the 0.4887 ratio
  EXPECT_EQ(f.Ville, 0);
  ReferencesRessource.StatutDeRapport = nullptr;  // no status at all
  ASSERT_TRUE(LireRessourceStockee(courant, p.data(), f, 1));
  EXPECT_EQ(f.SlotB, 0);
  // The two hooks form a pair: address 6000 is read as status 3, and status 3 is written back as
  // address 6000.
  ReferencesRessource.Statut = [](Integer a) { return a == 6000 ? Cardinal(3) : Cardinal(0); };
  ReferencesRessource.AdresseStatut = [](Cardinal n) { return n == 3 ? 6000 : 0; };
  ASSERT_TRUE(LireRessourceStockee(courant, p.data(), f, 1));
  EXPECT_EQ(f.SlotB, 3);
  std::vector<Byte> ecrit(TailleStockeeRessource);
  ASSERT_TRUE(EcrireRessourceStockee(f, ecrit.data()));
  EXPECT_EQ(GetLEInt32(ecrit.data() + 224), 6000);
  EXPECT_EQ(GetLEInt32(ecrit.data() + 220), 0);  // the lost civility is not written back
}

TEST_F(SupRessourceTest, UnGroupeSansCalendrierConnuPrendLeCalendrierParDefaut) {
  std::vector<Byte> g = FixtureBytes(__FILE__, "res_courant_salle.bin");
  // The room record is turned into a TD part by changing its kind byte. Byte 153 is the flag that
  // ends up in HorsEnseignement.
  g[180] = GenrePartieTD;
  g[153] = 1;
  PutLEInt32(g.data() + 184, 3000);  // a calendar that no longer exists
  TFicheRessource f{};
  ASSERT_TRUE(LireRessourceStockee(DispositionsRessource().size() - 1, g.data(), f, 1));
  EXPECT_EQ(f.SlotA, 1);
  EXPECT_EQ(f.HorsEnseignement, 1);
  // With the same bytes but the kind set to class, the flag is dropped on reading.
  g[180] = GenreClasse;
  ASSERT_TRUE(LireRessourceStockee(DispositionsRessource().size() - 1, g.data(), f, 1));
  EXPECT_EQ(f.HorsEnseignement, 0);
}

TEST(SeparerNomProfesseur, Cas) {
  struct Cas {
    const char* texte;
    const char* nom;
    const char* prenom;
  };
  // The split comes before the first word that is not all capitals, and only if a name precedes
  // it: "Dupont" and " Jean" stay whole. The double blank inside "DE  LA" is kept, while the one
  // before the first name goes.
  const Cas cas[] = {
      {"DUPONT Jean", "DUPONT", "Jean"},     {"DUPONT", "DUPONT", ""},         {"Dupont", "Dupont", ""},
      {" Jean", " Jean", ""},                {"DE  LA Marie", "DE  LA", "Marie"},
  };
  for (const Cas& c : cas) {
    std::string nom, prenom;
    SeparerNomProfesseur(c.texte, nom, prenom);
    EXPECT_EQ(nom, c.nom) << c.texte;
    EXPECT_EQ(prenom, c.prenom) << c.texte;
  }
}

TEST_F(SupRessourceTest, DeuxPartiesDeMemeNomDansDeuxPartitionsCoexistent) {
  CreerTableRessources();
  auto creer = [](Integer partition) {
    InitialiserRessource(GenrePartieTD, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, "A");
    Ressources()->Partition = partition;
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    return UniteRessources.Ajouter();
  };
  EXPECT_TRUE(creer(1));
  EXPECT_TRUE(creer(2));
  // Kind, name and partition all repeat those of the first record, so the unique index refuses it.
  // Partition 2 alone was enough to admit the second.
  EXPECT_FALSE(creer(1));
  EXPECT_TRUE(AllerPartie(GenrePartieTD, "", "A", 2));
  EXPECT_EQ(Ressources()->Partition, 2);
  EXPECT_EQ(NombreRessourcesGenre(GenrePartieTD), 2);
}

TEST_F(SupRessourceTest, LesRessourcesModelesUneParGenre) {
  CreerTableRessources();
  CreerRessourcesParDefaut();
  CreerRessourcesParDefaut();  // refused by the unique index the second time
  // One nameless model for each of the six kinds, and the second call added none.
  EXPECT_EQ(XiNombreFiches(Ressources()), 6u);
  for (Integer g = GenreProfesseur; g <= GenreSalle; ++g) {
    EXPECT_TRUE(AllerRessourceSansNom(TGenreRessource(g))) << g;
  }
  EXPECT_EQ(NombreRessourcesGenre(GenreSalle), 1);
}

}  // namespace
