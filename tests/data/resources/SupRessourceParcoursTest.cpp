// Lookups, answers, walks and list routines of the resource table.
#include <gtest/gtest.h>

#include "containers/EnsembleNumeros.h"
#include "containers/TableauIndices.h"
#include "data/resources/SupRessource.h"
#include "support/HookGuard.h"

namespace {

// Each test gets an empty resource table, cleared hooks and an identifier counter at 0, so
// numbers, identifiers and addresses follow from the order in which the test creates its records.
class SupRessourceParcoursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keep has to come before the hooks are cleared, or the values it is given would already be
    // the empty ones.
    hooks_.Keep(ReferencesRessource);
    ReferencesRessource = {};
    CompteurIdentifiantsRessources = 0;
    CreerTableRessources();
  }
  void TearDown() override {
    LibererTableRessources();
  }

  // Creates a resource and answers its record number (0 when refused).
  Cardinal Creer(TGenreRessource genre, const std::string& nom, const std::string& code = "",
                 const std::string& prenom = "", Integer partition = 0) {
    // The fields are filled in the shared current-record buffer that Ressources() points to, and
    // Ajouter then stores that buffer. A created resource is therefore also the current record
    // when the helper returns, and whatever was current before is lost.
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    EcrireChaineCourte(Ressources()->Code, 16, code);
    EcrireChaineCourte(Ressources()->Prenom, 30, prenom);
    Ressources()->Partition = partition;
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    // Addresses follow the creation order: the first resource gets 1001, the second 1002. Tests
    // use these numbers as literals, so adding a Creer call before the others shifts them. The
    // counter also moves on when Ajouter refuses the record.
    Ressources()->Adresse = Integer(1000 + CompteurIdentifiantsRessources);
    return UniteRessources.Ajouter() ? XiNumeroCourant(Ressources()) : 0;
  }
  testsupport::HookGuard hooks_;
};

TEST_F(SupRessourceParcoursTest, LesRecherchesParCle) {
  const Cardinal prof = Creer(GenreProfesseur, "Dupont", "DUP", "Jean");
  const Cardinal classe = Creer(GenreClasse, "6A", "C6A");
  Creer(GenreSalle, "Salle 1", "S1");
  EXPECT_TRUE(AllerRessourceCodeNom(GenreClasse, "c6a", "6a"));  // case ignored
  EXPECT_EQ(XiNumeroCourant(Ressources()), classe);
  EXPECT_TRUE(AllerRessourcePrenomNom(GenreProfesseur, "Jean", "Dupont"));
  EXPECT_EQ(XiNumeroCourant(Ressources()), prof);
  // Not found: the former current record is read back.
  EXPECT_FALSE(AllerRessourcePrenomNom(GenreProfesseur, "Paul", "Dupont"));
  EXPECT_EQ(XiNumeroCourant(Ressources()), prof);
  // 1002 is the address of the class, the second resource created. The same address asked for with
  // the teacher kind finds nothing, since kind and address must both match.
  EXPECT_TRUE(AllerRessourceGenreNumeroReseau(GenreClasse, 1002));
  EXPECT_FALSE(AllerRessourceGenreNumeroReseau(GenreProfesseur, 1002));
  // Modifier stores the current buffer, so the class is read again before its external identifier
  // is set.
  XiLire(Ressources(), classe);
  EcrireChaineCourte(Ressources()->IdentifiantExterne, 80, "EXT1");
  ASSERT_TRUE(UniteRessources.Modifier());
  EXPECT_TRUE(AllerRessourceIdentifiantExterne(GenreClasse, "EXT1"));
  EXPECT_FALSE(EstIdentifiantExterneLibre("EXT1"));
  EXPECT_TRUE(EstIdentifiantExterneLibre("EXT2"));
}

TEST_F(SupRessourceParcoursTest, LesReponsesGardentLaFicheCourante) {
  const Cardinal prof = Creer(GenreProfesseur, "Dupont");
  const Cardinal partie = Creer(GenrePartieTD, "TD1", "", "", 3);
  const Cardinal modele = Creer(GenreSalle, "");
  // The teacher is made current before the queries, so the last check of the test shows that none
  // of them moved the position, whether they found something or answered 0.
  XiLire(Ressources(), prof);
  EXPECT_EQ(PartitionDeRessource(partie), 3);
  EXPECT_EQ(LireGenreRessource(partie), GenrePartieTD);
  EXPECT_EQ(RessourceDeNumeroReseau(1002, GenrePartieTD), partie);
  EXPECT_EQ(RessourceDeNumeroReseau(1003, GenreSalle), 0u);  // rooms are not looked up by address
  EXPECT_EQ(RessourceSansNomDeGenre(GenreSalle), modele);
  EXPECT_EQ(RessourceSansNomDeGenre(GenreClasse), 0u);
  EXPECT_EQ(XiNumeroCourant(Ressources()), prof);
}

TEST_F(SupRessourceParcoursTest, LaPremiereRessourceDUnGenreSansRessourcePasseAuGenreSuivant) {
  Creer(GenreClasse, "6A");
  // With no group in the table the answer is false, yet the position has moved: the current record
  // is now the first one of the next kind present, here the class. A caller must test the answer
  // before using the record.
  EXPECT_FALSE(AllerPremiereRessourceDeGenre(GenreGroupe));
  EXPECT_EQ(Ressources()->Genre, GenreClasse);
  EXPECT_TRUE(AllerPremiereRessourceDeGenre(GenreClasse));
}

TEST_F(SupRessourceParcoursTest, RessourceSansNomPendantLaVerification) {
  Creer(GenreProfesseur, "");
  // Both teachers have an empty name and code. The first name is what tells them apart and lets
  // the table accept the second one, which the assertion confirms.
  const Cardinal second = Creer(GenreProfesseur, "", "", "Jean");  // a faulty second nameless teacher
  ASSERT_NE(second, 0u);
  XiLire(Ressources(), second);
  EXPECT_TRUE(EstRessourceSansNom());
  // While a verification is running, the second nameless teacher no longer counts as the nameless
  // resource of its kind. Finding that out takes a look at other records, so the test also checks
  // that the position comes back to the second teacher.
  ReferencesRessource.VerificationEnCours = [] { return true; };
  XiLire(Ressources(), second);
  EXPECT_FALSE(EstRessourceSansNom());
  EXPECT_EQ(XiNumeroCourant(Ressources()), second);
}

TEST_F(SupRessourceParcoursTest, SallesSimplesMultiplesEtSites) {
  // A room with 3 occurrences is a multiple room, and one with 1 occurrence is a simple room. The
  // two get different sites, 7 and 2, so that the answers below show which record the site came
  // from.
  const Cardinal groupe = Creer(GenreSalle, "Labos");
  XiLire(Ressources(), groupe);
  Ressources()->DefinirOccurrences(3);
  Ressources()->DefinirSite(7);
  ASSERT_TRUE(UniteRessources.Modifier());
  const Cardinal salle = Creer(GenreSalle, "Labo 1");
  XiLire(Ressources(), salle);
  Ressources()->DefinirOccurrences(1);
  Ressources()->DefinirSite(2);
  ASSERT_TRUE(UniteRessources.Modifier());
  EXPECT_TRUE(EstSalleMultipleNumero(groupe));
  EXPECT_TRUE(EstSalleSimple());
  EXPECT_FALSE(EstSalleSimpleDansGroupe());
  EXPECT_EQ(SiteDeSalle(), 2);
  // The hook answers 0 for a room that has no group. Once it names a group for this room, the
  // group's site 7 takes precedence over the room's own site 2.
  ReferencesRessource.GroupeDeSalle = [groupe, salle](Cardinal n) { return n == salle ? groupe : 0u; };
  EXPECT_TRUE(EstSalleSimpleDansGroupe());
  EXPECT_EQ(SiteDeSalle(), 7);  // the group's site
  EXPECT_EQ(XiNumeroCourant(Ressources()), salle);
  EXPECT_EQ(SiteDeSalleNumero(groupe), 7);
  // A resource that is not a room has site 0.
  EXPECT_EQ(SiteDeSalleNumero(Creer(GenreClasse, "6A")), 0);
}

TEST_F(SupRessourceParcoursTest, LesParcoursFiltres) {
  const Cardinal a = Creer(GenreProfesseur, "Martin", "M1", "Luc");
  // Same name and first name as the teacher before, apart from case. The walk below must see both,
  // while the codes M1 and M2 still tell them apart.
  const Cardinal b = Creer(GenreProfesseur, "martin", "M2", "luc");
  Creer(GenreProfesseur, "Martin", "", "Zoe");
  const Cardinal classe = Creer(GenreClasse, "Martin", "M1");
  EXPECT_EQ(RessourceCodeNom(GenreProfesseur, "m1", "MARTIN"), a);
  // The third teacher has this name and an empty code, so a plain comparison would have found it.
  EXPECT_EQ(RessourceCodeNom(GenreProfesseur, "", "Martin"), 0u);  // an empty code never matches
  Integer n = 0;
  PourChaqueProfesseurNomPrenom(GenreProfesseur, "MARTIN", "LUC", [&n] {
    ++n;
    // Returning false lets the walk go on to the next match.
    return false;
  });
  EXPECT_EQ(n, 2);
  EXPECT_NE(ProfesseurNomPrenom(GenreProfesseur, "Martin", "Luc"), 0u);
  EXPECT_EQ(RessourceCodeNom(GenreProfesseur, "M2", "MARTIN"), b);
  EXPECT_EQ(RessourceCodeNom(GenreProfesseur, "M1", "Durand"), 0u);
  EXPECT_EQ(RessourceCodeNom(GenreClasse, "m1", "martin"), classe);  // each kind its own
  EXPECT_EQ(ProfesseurNomPrenom(GenreProfesseur, "Martin", ""), 0u);  // nor does an empty first name
  EXPECT_EQ(ProfesseurNomPrenom(GenreProfesseur, "Martin", "Anne"), 0u);
  // Only this teacher is given status 4, so the list built by the walk must hold its number alone.
  XiLire(Ressources(), b);
  Ressources()->DefinirStatut(4);
  ASSERT_TRUE(UniteRessources.Modifier());
  TEnsembleNumeros liste;
  PourChaqueProfesseurDeStatut(4, AjouterRessourceATableTrie(liste));
  ASSERT_EQ(liste.NombreElements, 1u);
  EXPECT_EQ(liste.Elements[0], b);
}

TEST_F(SupRessourceParcoursTest, UnParcoursPeutSupprimerLaFicheRecue) {
  for (const char* nom : {"A", "B", "C", "D"}) Creer(GenreGroupe, nom);
  Integer vues = 0;
  PourChaqueRessourceDeGenre(GenreGroupe, [&vues] {
    ++vues;
    // Supprimer answers true on success, so the negation returns false and the walk continues.
    // Counting 4 visits for 4 groups shows that deleting the record just received makes the walk
    // skip none of those after it.
    return !UniteRessources.Supprimer();
  });
  EXPECT_EQ(vues, 4);
  EXPECT_EQ(NombreRessourcesGenre(GenreGroupe), 0);
}

TEST_F(SupRessourceParcoursTest, PartiesDeClasseEtRangDansLaPartition) {
  const Cardinal classe = Creer(GenreClasse, "6A");
  const Cardinal b = Creer(GenrePartieTD, "B", "", "", 1);
  const Cardinal a = Creer(GenrePartieTD, "A", "", "", 1);
  const Cardinal autre = Creer(GenrePartieTD, "A", "", "", 2);
  const Cardinal option = Creer(GenrePartieOption, "Latin", "", "", 3);
  // This hook supplies the resources attached to a class. For another number it leaves the table
  // empty. It hands over parts of both kinds, and the walks do the filtering: 3 of the 4 numbers
  // are TD parts and 1 is an option part.
  ReferencesRessource.RessourcesPortees = [=](Cardinal c, TypeTableIndices& t) {
    if (c == classe) {
      for (Cardinal n : {b, a, autre, option}) TableIndInsererTrie(n, t);
    }
  };
  TEnsembleNumeros tds;
  PourChaquePartieTD(classe, AjouterRessourceATable(tds));
  EXPECT_EQ(tds.NombreElements, 3u);
  TEnsembleNumeros options;
  PourChaquePartieDeClasse(GenrePartieOption, classe, AjouterRessourceATable(options));
  ASSERT_EQ(options.NombreElements, 1u);
  EXPECT_EQ(options.Elements[0], option);
  TypeTableIndices rien{};
  PourChaquePartieTD(b, AjouterRessourceATable(rien));  // not a class
  EXPECT_EQ(rien.NombreElements, 0u);
  XiLire(Ressources(), b);
  // The rank follows the names inside one partition, not the creation order. Partition 1 holds "A"
  // and "B", so B has rank 2 although it was created first. The other "A" is alone in partition 2
  // and has rank 1. A class has no rank and answers 0.
  EXPECT_EQ(RangPartieDansPartition(), 2);
  XiLire(Ressources(), a);
  EXPECT_EQ(RangPartieDansPartition(), 1);
  XiLire(Ressources(), autre);
  EXPECT_EQ(RangPartieDansPartition(), 1);
  XiLire(Ressources(), classe);
  EXPECT_EQ(RangPartieDansPartition(), 0);
}

TEST_F(SupRessourceParcoursTest, LesRoutinesDeListe) {
  const Cardinal g = Creer(GenreGroupe, "G");
  const Cardinal c = Creer(GenreClasse, "C");
  const Cardinal p = Creer(GenreProfesseur, "P");
  TypeTableIndices groupes{}, classes{}, positions{};
  // These functions return a callback that looks at the current record and adds its number if the
  // kind fits, so one walk over the whole table can feed a list of a single kind.
  PourChaqueRessource(AjouterGroupeATable(groupes));
  PourChaqueRessource(AjouterClasseOuPartieATable(classes));
  ASSERT_EQ(groupes.NombreElements, 1u);
  EXPECT_EQ(groupes.Elements[0], g);
  ASSERT_EQ(classes.NombreElements, 1u);
  EXPECT_EQ(classes.Elements[0], c);
  PourChaqueRessource(AjouterPositionRessource(positions));
  EXPECT_EQ(positions.NombreElements, 3u);
  XiLire(Ressources(), p);
  // The returned callback is called directly here, without a walk, and acts on the current record,
  // the teacher read just before.
  RetirerPositionRessource(positions)();
  EXPECT_EQ(positions.NombreElements, 2u);
  TypeTableIndices melange{};
  // 99 belongs to no record. The filter must drop it along with the group and the teacher, leaving
  // the class.
  for (Cardinal n : {g, c, p, Cardinal(99)}) TableIndAjouter(n, melange);
  RetirerRessourcesAutresGenres(GenreClasse, melange);
  ASSERT_EQ(melange.NombreElements, 1u);
  EXPECT_EQ(melange.Elements[0], c);
  XiLire(Ressources(), c);
  EXPECT_TRUE(EstRessourceDansTableau(melange));
  TTableauIndices tableau(16);
  PourChaqueRessource(AjouterRessourceATableauIndices(tableau));
  EXPECT_EQ(tableau.NombreElements(), 3);
  // These tables are released by hand, one call for each table filled in this test.
  for (TypeTableIndices* t : {&groupes, &classes, &positions, &melange}) TableIndLiberer(*t);
}

}  // namespace
