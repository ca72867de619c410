/*
 * Checks the partitions of classes, from reading stored layouts to creating, renaming, copying,
 * colouring and deleting them. The calls work on a current record: a creation or search leaves its
 * record current, and the next call acts on it, so a test saves a number before another creation
 * moves the position. Classes come from CreerRessource, which also gives them an option partition,
 * and parts are tied to a partition by the number passed to that same call. ModeTravail is global,
 * so the fixture resets it.
 */
#include "data/courses/SupPartition.h"

#include <gtest/gtest.h>

#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/ReferencesPendantes.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupParametresPreferences.h"
#include "netlib/Droits.h"
#include "support/TestSupport.h"

namespace {

using coursdetest::BaseDeCours;
using testsupport::FixtureBytes;

class SupPartition : public BaseDeCours {
 protected:
  void TearDown() override {
    // An ASSERT that fails while the mode is ModeConsultation leaves the test before its own
    // reset; without this line the mode would stay for the next tests.
    ModeTravail = 0;
    BaseDeCours::TearDown();
  }
  // A class made through the resource creation (with its option partition).
  Cardinal Classe(const std::string& nom) {
    EXPECT_TRUE(CreerRessource(GenreClasse, "", nom, 0, false, 0, "")) << nom;
    return UniteRessources.Courant();
  }
  Cardinal Partie(TGenreRessource genre, const std::string& code, const std::string& nom, Cardinal partition) {
    EXPECT_TRUE(CreerRessource(genre, code, nom, 0, false, Integer(partition), "")) << nom;
    return UniteRessources.Courant();
  }
  static TColor Couleur(Cardinal partition) {
    return UnitePartitions.SurNumero(partition, TColor(-1), [] { return TablePartitions()->Couleur; });
  }
};

// Each layout read from its fixture and written again in the current one
// (tools/generer_partitions.py); the class is found by its address.
TEST_F(SupPartition, ChaqueDispositionLueEtResauvee) {
  const Cardinal classe = Ressource(GenreClasse, "L1");
  ASSERT_TRUE(XiLire(Ressources(), classe));
  // Must be written before the loop: the records name their class by this address, and a record
  // whose class is not found is refused.
  Ressources()->Adresse = 1120;
  XiModifier(Ressources());
  struct Cas {
    const char* nom;
    std::size_t rang;
    Integer numero;
  };
  for (const Cas& c : {Cas{"2_9_9", 0, 41}, Cas{"4_0_7", 1, 12}, Cas{"6_0_7", 2, 12}}) {
    SCOPED_TRACE(c.nom);
    const std::vector<Byte> ancien = FixtureBytes(__FILE__, std::string("prt_") + c.nom + ".bin");
    const std::vector<Byte> attendu = FixtureBytes(__FILE__, std::string("prt_") + c.nom + "_resauve.bin");
    // The reader receives a bare pointer without a length, so the size is checked against the
    // layout first.
    ASSERT_EQ(Integer(ancien.size()), DispositionsPartition()[c.rang].Taille);
    // Set again for each case because a read can raise it: the first case ends with number 41 and
    // counter 41, the others carry 12 and leave 40.
    CompteurNumerosPartitions() = 40;
    TFichePartition f{};
    ASSERT_TRUE(LirePartitionStockee(c.rang, ancien.data(), f, 88));
    EXPECT_EQ(f.Classe, classe);
    EXPECT_EQ(f.Numero, c.numero);
    EXPECT_EQ(CompteurNumerosPartitions(), c.rang == 0 ? 41u : 40u);  // a lower stored number leaves it
    std::vector<Byte> ecrit(TailleStockeePartition);
    EcrirePartitionStockee(f, ecrit.data());
    EXPECT_EQ(ecrit, attendu);
  }
  // A class that cannot be found refuses the record.
  std::vector<Byte> sansClasse = FixtureBytes(__FILE__, "prt_6_0_7.bin");
  // Byte 36 is part of the class's address in this layout; once changed, it matches no class.
  sansClasse[36] = 0x11;
  TFichePartition f{};
  EXPECT_FALSE(LirePartitionStockee(2, sansClasse.data(), f, 88));
}

TEST_F(SupPartition, CreationsEtRefus) {
  const Cardinal l1 = Classe("L1");
  const Cardinal l2 = Classe("L2");
  EXPECT_NE(NumeroPartitionOptions(l1), 0u);  // made with the class
  EXPECT_TRUE(CreerPartition("Groupes", l1));
  // A name is unique within its class only: the second "Groupes" is refused in L1 but accepted in
  // L2.
  EXPECT_FALSE(CreerPartition("Groupes", l1));
  EXPECT_TRUE(CreerPartition("Groupes", l2));
  EXPECT_FALSE(CreerPartition("X", Ressource(GenreProfesseur, "Durand")));  // not a class
  EXPECT_FALSE(CreerPartition("X", RessourceSansNomDeGenre(GenreClasse)));
  EXPECT_FALSE(CreerPartition("X", 9999));
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(CreerPartition("Y", l1));
  // Searching still works in this mode. It makes "Groupes" current, so the two refusals below come
  // from the mode and not from a missing record.
  ASSERT_TRUE(TrouverPartitionParClasseEtNom(l1, "Groupes"));
  EXPECT_FALSE(RenommerPartitionCourante("Autre"));
  EXPECT_FALSE(SupprimerPartitionCourante());
  ModeTravail = 0;
  EXPECT_TRUE(RenommerPartitionCourante("Autre"));
  EXPECT_EQ(LibellePartition(TablePartitions()->Numero), "Autre");
}

TEST_F(SupPartition, CopiesAuxNomsRendusUniques) {
  const Cardinal l1 = Classe("L1");
  const Cardinal l2 = Classe("L2");
  ASSERT_TRUE(CreerPartition("Groupes", l1));
  const Cardinal source = PartitionCourante();
  Partie(GenrePartieTD, "G1", "Groupe 1", source);
  Partie(GenrePartieTD, "G2", "Groupe 2", source);
  ASSERT_TRUE(CreerPartition("Groupes", l2));
  ASSERT_TRUE(CreerPartition("Groupes2", l2));
  // The copy is made from the current partition, and the two creations in L2 have moved it away
  // from the source.
  ASSERT_TRUE(LirePartition(source));
  ASSERT_TRUE(DupliquerPartition(l2));
  // "Groupes" and "Groupes2" are taken in L2, so the next free digit is 3.
  EXPECT_EQ(LibellePartitionCourante(), "Groupes3");
  EXPECT_EQ(TablePartitions()->Classe, l2);
  Integer parties = 0;
  // The comma expression counts the part and returns false, which lets the walk go on. The copy is
  // current here, so its own parts are counted.
  ParcourirPartiesDePartition([&] { return ++parties, false; });
  EXPECT_EQ(parties, 2);
  // A 30-character name taken: its last character becomes the digit.
  const std::string long30(30, 'P');
  ASSERT_TRUE(CreerPartition(long30, l1));
  ASSERT_TRUE(CreerPartition(long30, l2));
  // Goes back to L1's partition, whose name the next call takes up for L2. There the 30 letters
  // are taken, and the result is 29 letters and "2", still 30 long.
  ASSERT_TRUE(TrouverPartitionParClasseEtNom(l1, long30));
  EXPECT_NE(CreerPartitionNomUnique(l2), 0u);
  EXPECT_EQ(LibellePartitionCourante(), std::string(29, 'P') + "2");
}

TEST_F(SupPartition, LesCouleursAlternent) {
  const Cardinal l1 = Classe("L1");
  const Cardinal options = NumeroPartitionOptions(l1);
  ASSERT_TRUE(CreerPartition("A", l1));
  const Cardinal a = PartitionCourante();
  ASSERT_TRUE(CreerPartition("B", l1));
  const Cardinal b = PartitionCourante();
  ASSERT_TRUE(CreerPartition("C", l1));
  const Cardinal c = PartitionCourante();
  Partie(GenrePartieTD, "A1", "a1", a);
  Partie(GenrePartieTD, "A2", "a2", a);
  Partie(GenrePartieTD, "C1", "c1", c);
  UnitePartitions.SurNumero(b, false, [] {
    TablePartitions()->Couleur = 0x123456;
    return UnitePartitions.Modifier();
  });
  // The recolouring takes no argument and works on the current class; the last part created is
  // current until this read.
  ASSERT_TRUE(XiLire(Ressources(), l1));
  RecolorerPartitionsDeClasse();
  // B has no part: it keeps its colour and uses up no turn, so A takes the first colour and C the
  // second.
  EXPECT_EQ(Couleur(a), CouleurPartitionA);
  EXPECT_EQ(Couleur(b), 0x123456);
  EXPECT_EQ(Couleur(c), CouleurPartitionB);
  EXPECT_EQ(Couleur(options), CouleurPartitionOptions);
}

TEST_F(SupPartition, TexteDesComposantesDUnGroupe) {
  const Cardinal l1 = Classe("L1");
  ASSERT_TRUE(CreerPartition("Groupes", l1));
  const Cardinal td = Partie(GenrePartieTD, "G1", "Groupe 1", PartitionCourante());
  const Cardinal opt = Partie(GenrePartieOption, "LV2", "Allemand", NumeroPartitionOptions(l1));
  EXPECT_EQ(TexteComposante(td), "<L1> <Groupes> G1 Groupe 1");
  EXPECT_EQ(TexteComposante(opt), "<L1> LV2 Allemand");
  EXPECT_EQ(TexteComposante(l1), "L1");
  TEnsembleNumeros liste;
  TableIndInsererTrie(l1, liste);
  EXPECT_FALSE(ChargerComposantesDeGroupe(liste));  // not a group
}

// Deleting a partition deletes its parts; deleting a class its partitions.
TEST_F(SupPartition, LesSuppressionsNeLaissentRienDePendant) {
  const Cardinal l1 = Classe("L1");
  ASSERT_TRUE(CreerPartition("Groupes", l1));
  const Cardinal groupes = PartitionCourante();
  // Both numbers are taken while the record exists, because the search for leftover references
  // needs them after the deletion.
  const Integer numero = NumeroDePartition(groupes);
  const Cardinal g1 = Partie(GenrePartieTD, "G1", "Groupe 1", groupes);
  Cours(Semaines(1, 4));
  ASSERT_TRUE(AjouterRessourceAuCours(CoursCourant(), g1, Semaines(1, 4)));
  EXPECT_TRUE(PartitionUtilisee(groupes));
  EXPECT_TRUE(SupprimerPartition(groupes));
  EXPECT_EQ(referencespendantes::ReferencesAPartition(groupes, numero), std::vector<std::string>{});
  EXPECT_FALSE(EstRessourceExistante(g1));

  ASSERT_TRUE(CreerPartition("Autres", l1));
  const Cardinal partitionAutres = PartitionCourante();
  const Integer autres = NumeroDePartition(partitionAutres);
  // The same check one level up: deleting the class must also take away this partition, which has
  // a part of its own.
  Partie(GenrePartieTD, "X", "x", partitionAutres);
  ASSERT_TRUE(SupprimerRessourceNumero(l1));
  EXPECT_EQ(referencespendantes::ReferencesAClasse(l1), std::vector<std::string>{});
  EXPECT_EQ(referencespendantes::ReferencesAPartition(partitionAutres, autres), std::vector<std::string>{});
}

}  // namespace
