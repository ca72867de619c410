// The presence table built from the placed courses, the union of a
// student's presence, and the editors laid over the rows.
#include "viewmodel/lists/DomainesPresence.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"
#include "netlib/Session.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/EtatListes.h"

namespace {

TypeDomaineHebdomadaire Semaines(Integer a, Integer b) { return TypeDomaineHebdomadaire::Intervalle(a, b); }

// Every test starts from empty tables holding a teacher, a class with one part attached to it, and
// a second class with no link to either. Courses are added through Cours, a build fills the member
// domaines through the global DomainesPresenceCourants, and editor placements end up in places
// instead of on a screen.
class DomainesPresenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    // The fixture or its tests overwrite these globals, so they are handed to the guard before the
    // first assignment.
    hooks_.Keep(ServicesEditeursPresence);
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(GenreListeCourante);
    // The rebuild passes its work to this hook as a function, so the replacement has to call
    // travail() itself or the table would stay unfilled. The flag is checked before the work
    // starts, and attentes counts the waits.
    hooks_.Replace(FairePatienterHook, [this](const std::string&, const std::function<void()>& travail) {
      ++attentes;
      EXPECT_TRUE(ReconstructionPresence);
      travail();
    });
    // Keeps the editor number and a copy of the placement, so a test can check both what was
    // placed and that a refused call placed nothing.
    ServicesEditeursPresence.Placer = [this](Integer n, void*, const TPlacementEditeurPresence& p,
                                             const TInfoSemaineEditeur&) { places.push_back({n, p}); };
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTableEleves();
    CreerTableRelationsRessourceEleve();
    CreerTableLiensPartie();
    CreerTableCours();
    CreerTableRelationsCours();
    prof = Ressource(GenreProfesseur, "Durand", 0);
    classe = Ressource(GenreClasse, "C1", 0);
    partie = Ressource(GenrePartieTD, "P1", 1);
    autre = Ressource(GenreClasse, "C2", 0);
    ASSERT_TRUE(CreerRelation(classe, partie));
    // The part answers with its class and every other resource with itself, which is how a course
    // of the part can lead to the class.
    ServicesAppartenances.RessourceDeRattachement = [this](Cardinal r) { return r == partie ? classe : r; };
    // The global points into this fixture object, so TearDown clears it before the member goes
    // away.
    DomainesPresenceCourants = &domaines;
  }
  // The tables are released in the reverse order of their creation, links before the records they
  // refer to.
  void TearDown() override {
    DomainesPresenceCourants = nullptr;
    LibererTableRelationsCours();
    LibererTableCours();
    LibererTableLiensPartie();
    LibererTableRelationsRessourceEleve();
    LibererTableEleves();
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTablesUtilisateurs();
  }
  Cardinal Ressource(TGenreRessource genre, const std::string& nom, Integer partition) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Partition = partition;
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    return XiNumeroCourant(Ressources());
  }
  // A course in a state over weeks, linked to each resource over its weeks.
  Cardinal Cours(Byte etat, Byte genre, const TypeDomaineHebdomadaire& semaines,
                 std::initializer_list<std::pair<Cardinal, TypeDomaineHebdomadaire>> liens) {
    // The course is added first because each link stores its number. The links' weeks are written
    // as given, even when they go beyond the weeks of the course.
    InitialiserCours();
    TableCours()->Etat = etat;
    TableCours()->Genre = genre;
    TableCours()->Semaines = semaines;
    EXPECT_TRUE(UniteCours.Ajouter());
    const Cardinal cours = UniteCours.Courant();
    for (const auto& [ressource, s] : liens) {
      InitialiserRelationCours();
      TypeRelationCours& l = *TableRelationsCours();
      l.Cours = cours;
      l.Ressource = ressource;
      TFicheRessource r{};
      // The link's kind is taken from a local copy of the resource's record, so the two cannot
      // disagree whatever the caller passes.
      XiCopierFiche(Ressources(), ressource, &r);
      l.Genre = r.Genre;
      l.Semaines = s;
      EXPECT_TRUE(UniteRelationsCours.Ajouter());
    }
    return cours;
  }
  bool Chercher(Byte genre, Cardinal r, TypeDomaineHebdomadaire& s) { return domaines.Chercher(genre, r, s); }

  struct Place {
    Integer n;
    TPlacementEditeurPresence p;
  };
  testsupport::HookGuard hooks_;
  TDomainesDePresence domaines;
  Cardinal prof = 0, classe = 0, partie = 0, autre = 0;
  std::vector<Place> places;
  Integer attentes = 0;
};

// Presence is the overlap of the course's weeks and the link's: 3 to 10 with 5 to 20 gives 5 to
// 10. The unplaced course and the GC_Pere one add nothing; otherwise weeks 30 to 40 or 45 to 50
// would appear too.
TEST_F(DomainesPresenceTest, UnLienNeCompteQueSesSemainesPlacees) {
  Cours(EC_Place, GC_Simple, Semaines(3, 10), {{prof, Semaines(5, 20)}});
  Cours(EC_NonPlace, GC_Simple, Semaines(30, 40), {{prof, Semaines(30, 40)}});
  Cours(EC_Verrouille, GC_Pere, Semaines(45, 50), {{prof, Semaines(45, 50)}});
  // Set before the rebuild, because the kind of list shown decides which resources get an entry.
  GenreListeCourante = GenreProfesseur;
  ReconstruireAffichageDomaineDePresence();
  EXPECT_EQ(attentes, 1);
  EXPECT_FALSE(ReconstructionPresence);
  TypeDomaineHebdomadaire s;
  ASSERT_TRUE(Chercher(GenreProfesseur, prof, s));
  EXPECT_EQ(s, Semaines(5, 10));
  // ChercherDomainePresence takes no resource number: it answers for the current record, which
  // must be read first.
  ASSERT_TRUE(XiLire(Ressources(), prof));
  ASSERT_TRUE(ChercherDomainePresence(s));
  EXPECT_EQ(s, Semaines(5, 10));
}

// Only the part has a course, yet its class gets an entry as well, with an empty domain. An entry
// therefore does not mean that there are weeks in it. The count of 2 also shows that the second
// class, without courses or parts, has none.
TEST_F(DomainesPresenceTest, UneClasseSansCoursAUneEntreeParSesParties) {
  Cours(EC_Place, GC_Simple, Semaines(1, 4), {{partie, Semaines(1, 4)}, {prof, Semaines(1, 4)}});
  GenreListeCourante = GenreClasse;
  CalculerDomainesPresence();
  TypeDomaineHebdomadaire s;
  ASSERT_TRUE(Chercher(GenrePartieTD, partie, s));
  EXPECT_EQ(s, Semaines(1, 4));
  ASSERT_TRUE(Chercher(GenreClasse, classe, s));
  EXPECT_TRUE(s.EstVide());
  EXPECT_FALSE(Chercher(GenreProfesseur, prof, s));  // not the list shown
  EXPECT_EQ(domaines.Nombre(), 2u);
}

// Alice is in the class and its part, so her weeks are 1 to 4 plus 10 to 12, while weeks 20 to 22
// of the other class stay out. The students are created after the table is built: their union is
// made on request from the entries of their groups. Bruno, in no group, gets an empty domain.
TEST_F(DomainesPresenceTest, LaPresenceDUnEleveUnitSesClassesEtParties) {
  Cours(EC_Place, GC_Simple, Semaines(1, 4), {{partie, Semaines(1, 4)}});
  Cours(EC_Place, GC_Simple, Semaines(10, 12), {{classe, Semaines(10, 12)}});
  Cours(EC_Place, GC_Simple, Semaines(20, 22), {{autre, Semaines(20, 22)}});
  GenreListeCourante = GenreClasse;
  CalculerDomainesPresence();
  ASSERT_TRUE(CreerEleve("Alice", "", 0));
  const Cardinal alice = XiNumeroCourant(Eleves());
  ASSERT_TRUE(CreerEleve("Bruno", "", 0));
  const Cardinal bruno = XiNumeroCourant(Eleves());
  ASSERT_TRUE(AjouterEleveARessource(alice, classe));
  ASSERT_TRUE(AjouterEleveARessource(alice, partie));
  EXPECT_EQ(UnirPresenceEleve(alice), Semaines(1, 4) + Semaines(10, 12));
  EXPECT_TRUE(UnirPresenceEleve(bruno).EstVide());
  // The editor laid over a student's row receives the same union.
  ASSERT_TRUE(PlacerEditeurPresenceEleve(TRect{0, 19, 475, 38}, 1, alice, nullptr));
  ASSERT_EQ(places.size(), 1u);
  EXPECT_EQ(places[0].p.Domaine, Semaines(1, 4) + Semaines(10, 12));
}

// Row numbers 1 to 60 can hold an editor; 0 and anything from 61 up are refused.
TEST_F(DomainesPresenceTest, AuDelaDeLaSoixantiemeLignePasDEditeur) {
  ASSERT_TRUE(XiLire(Ressources(), prof));
  const TRect r{0, 0, 475, 19};
  for (Integer n : {1, 60}) EXPECT_TRUE(PlacerEditeurPresenceRessource(r, n, nullptr)) << n;
  for (Integer n : {61, 62, 200, 0}) EXPECT_FALSE(PlacerEditeurPresenceRessource(r, n, nullptr)) << n;
  EXPECT_FALSE(PlacerEditeurPresenceEleve(r, 61, 0, nullptr));
  // Two placements for seven calls: the refused ones return before reaching Placer.
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[1].n, 60);
  EXPECT_TRUE(places[1].p.Domaine.EstVide());  // no entry: an empty domain
  // During a rebuild neither the rows nor the header get an editor, even with a valid number.
  ReconstructionPresence = true;
  EXPECT_FALSE(PlacerEditeurPresenceRessource(r, 2, nullptr));
  EXPECT_FALSE(PlacerEnTetePresence(r, nullptr));
  ReconstructionPresence = false;
  ASSERT_TRUE(PlacerEnTetePresence(r, nullptr));
  // The header is placed under number 0, which the row function refuses, so it cannot be confused
  // with a row. Its top lies 3 pixels below that of the rectangle given.
  EXPECT_EQ(places.back().n, 0);
  EXPECT_TRUE(places.back().p.Entete);
  EXPECT_EQ(places.back().p.Limites.Top, 3);
  // Without a current table a valid row is refused too.
  DomainesPresenceCourants = nullptr;
  EXPECT_FALSE(PlacerEditeurPresenceRessource(r, 2, nullptr));
}

}  // namespace
