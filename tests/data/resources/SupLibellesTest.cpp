/*
 * Checks that a class or a room has at most one label, and that the label follows the resource it
 * is given for. Each test starts from fresh tables holding one class and one room, behind a
 * connected supervisor, since the right to modify is checked too. Labels are set and read by
 * resource number, while the stored record names its resource by address; the last test follows
 * that conversion both ways.
 */
#include "data/resources/SupLibelles.h"

#include <gtest/gtest.h>

#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "platform/ByteOrder.h"
#include "support/HookGuard.h"

namespace {

class SupLibellesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReferencesRessource);
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    ReferencesRessource = {};
    CreerTableRessources();
    CreerTableLibellesClasse();
    CreerTableLibellesSalle();
    classe = Creer(GenreClasse, "3A");
    salle = Creer(GenreSalle, "B12");
  }
  void TearDown() override {
    // The working mode is global and one test changes it, so it is put back even when that test
    // ends early.
    ModeTravail = modeAvant;
    LibererTableLibellesClasse();
    LibererTableLibellesSalle();
    LibererTableRessources();
  }
  static Cardinal Creer(TGenreRessource genre, const char* nom) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter());
    return XiNumeroCourant(Ressources());
  }
  Cardinal classe = 0, salle = 0;
  Byte modeAvant = ModeTravail;
  testsupport::HookGuard hooks_;
};

TEST_F(SupLibellesTest, UnLibelleExistantEstReecritSansSecondEnregistrement) {
  ASSERT_TRUE(AffecterLibelleSalle(salle, "Salle de sciences"));
  // The second text replaces the first in the same record, and its 80 characters are cut to the 73
  // the field holds.
  ASSERT_TRUE(AffecterLibelleSalle(salle, std::string(80, 'x')));
  EXPECT_EQ(XiNombreFiches(LibellesSalle()), 1u);
  std::string libelle;
  ASSERT_TRUE(LibelleSalleDe(salle, libelle));
  EXPECT_EQ(libelle, std::string(73, 'x'));
  ASSERT_TRUE(SupprimerLibelleSalle(salle));
  EXPECT_FALSE(LibelleSalleDe(salle, libelle));
  // A search that finds nothing also empties the string, so the previous label does not remain in
  // it.
  EXPECT_EQ(libelle, "");
}

// The right and the kind are those of the resource given, whatever resource
// is current.
TEST_F(SupLibellesTest, LeGenreEtLeDroitSontCeuxDeLaRessourceDonnee) {
  ASSERT_TRUE(XiLire(Ressources(), classe));  // a class current
  // The current class would pass a check of the kind; the room given must be refused all the same.
  EXPECT_FALSE(AffecterLibelleClasse(salle, "Pas une classe"));
  EXPECT_FALSE(AffecterLibelleSalle(classe, "Pas une salle"));
  EXPECT_FALSE(AffecterLibelleClasse(999, "Absente"));
  EXPECT_EQ(XiNombreFiches(LibellesClasse()) + XiNombreFiches(LibellesSalle()), 0u);
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(AffecterLibelleClasse(classe, "3e A"));
  ModeTravail = modeAvant;
  EXPECT_TRUE(AffecterLibelleClasse(classe, "3e A"));
}

TEST_F(SupLibellesTest, LesLibellesManquantsSontCreesVidesPourLesRessourcesNommees) {
  CreerRessourcesParDefaut();  // the nameless models get no label
  ASSERT_TRUE(AffecterLibelleClasse(classe, "3e A"));
  const Cardinal autre = Creer(GenrePartieTD, "G1");
  CreerLibellesClasseManquants();
  CreerLibellesSalleManquants();
  // The class and the new group G1 share this table; the class keeps its label and only G1 gets an
  // empty one.
  EXPECT_EQ(XiNombreFiches(LibellesClasse()), 2u);
  EXPECT_EQ(XiNombreFiches(LibellesSalle()), 1u);
  std::string libelle;
  ASSERT_TRUE(LibelleClasseDe(classe, libelle));
  EXPECT_EQ(libelle, "3e A");
  ASSERT_TRUE(LibelleClasseDe(autre, libelle));
  EXPECT_EQ(libelle, "");
}

// The stored record refers to its resource by address; a resource that is
// gone refuses the record instead of making a label of nobody.
TEST_F(SupLibellesTest, LEnregistrementStockeRenvoieASaRessource) {
  ASSERT_TRUE(XiLire(Ressources(), salle));
  Ressources()->Adresse = 480;
  XiModifier(Ressources());
  TFicheLibelle f{};
  f.Ressource = salle;
  EcrireChaineCourte(f.Libelle, 73, "Labo");
  Byte s[TailleStockeeLibelle];
  // The filler shows that the last two bytes are really written as zero: the address takes bytes 0
  // to 3, the text with its length byte 4 to 77.
  std::memset(s, 0xAA, sizeof s);
  EcrireLibelleStocke(f, s);
  EXPECT_EQ(GetLE<Integer>(s), 480);
  EXPECT_EQ(LireChaineCourte(s + 4, 73), "Labo");
  EXPECT_EQ(s[78], 0);
  EXPECT_EQ(s[79], 0);
  TFicheLibelle g{};
  ASSERT_TRUE(LireLibelleStocke(s, g, 160));
  EXPECT_EQ(g.Ressource, salle);
  // The record's own address is the one passed to the reader, not the 480 of its resource.
  EXPECT_EQ(g.Adresse, 160);
  PutLE<Integer>(s, 4444);
  EXPECT_FALSE(LireLibelleStocke(s, g, 160));
}

}  // namespace
