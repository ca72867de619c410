/*
 * Checks the relations that link a first resource, such as a group, a class or a room group, to a
 * second one, which may be the same. Creating or deleting a group's relation also moves the
 * group's headcount, and the walks go along relations from a group to its members or back. Further
 * tests read and write the stored layouts, where resources appear by address, and run the lists of
 * resources waiting for an update. The tables, identifier counter and service hooks are global, so
 * the fixture sets them up again for each test. Many walks make each resource current, and several
 * tests check that the position is restored.
 */
#include "data/resources/SupRelationsRessources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/MAJRessources.h"
#include "data/resources/SupAppartenances.h"
#include "platform/ByteOrder.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;

namespace {

// Provides empty resource and relation tables, with no service installed beyond what creating the
// tables brings.
class RelationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(FenetreProgressionHook);
    hooks_.Keep(RecalculerOccupationHook);
    // Cleared before the tables are created. A later test finds RessourcesPortees filled in
    // without setting it, so clearing after that point could remove it.
    ReferencesRessource = {};
    // With no services, code that needs one takes its fallback; ClasseDeRessource then gives 0 for
    // a part. Each test installs only what it needs.
    ServicesRelations = {};
    CompteurIdentifiantsRessources = 0;
    CreerTableRessources();
    CreerTableRelationsRessources();
  }
  void TearDown() override {
    // Relations go first, as they refer to resources.
    LibererTableRelationsRessources();
    LibererTableRessources();
  }

  // A resource with a stored address (its slot in the resource file).
  Cardinal Creer(TGenreRessource genre, const std::string& nom, Integer effectif = 0, Integer adresse = 0) {
    InitialiserRessource(genre, effectif);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    // The code is the first three characters of the name, so "Classe" gets "Cla", which the layout
    // test expects.
    EcrireChaineCourte(Ressources()->Code, 16, nom.substr(0, 3));
    Ressources()->Adresse = adresse;
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    // Adding makes the new resource current, so a test that needs another position must read it
    // after its last creation.
    return XiNumeroCourant(Ressources());
  }
  // Copies the record by number into a local one, so the figure is the stored one and not what the
  // shared buffer happens to hold.
  Integer EffectifCalcule(Cardinal r) {
    TFicheRessource f{};
    XiCopierFiche(Ressources(), r, &f);
    return f.EffectifCalcule;
  }
  // Runs a walk and lists the names met, in order. It reads the current resource, so the walk has
  // to position the table before each call. Returning false lets it go on to the end.
  std::vector<std::string> Noms(const std::function<bool(const TRoutineRessource&)>& parcours) {
    std::vector<std::string> noms;
    parcours([&noms] {
      noms.push_back(NomRessourceCourante());
      return false;
    });
    return noms;
  }
  testsupport::HookGuard hooks_;
};

TEST_F(RelationsTest, UneClasseAjouteeAuGroupeAugmenteSonEffectifSansDescendreSousZero) {
  const Cardinal g = Creer(GenreGroupe, "G");
  const Cardinal c = Creer(GenreClasse, "6A", 25);
  ASSERT_TRUE(CreerRelation(g, c));
  // The group starts at 0 and gains the class's 25. The refused duplicate below must not add them
  // a second time.
  EXPECT_EQ(EffectifCalcule(g), 25);
  EXPECT_FALSE(CreerRelation(g, c));  // already there: the unique index refuses it
  EXPECT_EQ(EffectifCalcule(g), 25);
  // Someone lowered the group's figure meanwhile: removal stops at 0.
  XiLire(Ressources(), g);
  Ressources()->EffectifCalcule = 10;
  // The lowered figure counts only once stored; changing the buffer alone would leave 25 in the
  // table.
  UniteRessources.Modifier();
  EXPECT_TRUE(SupprimerRelationsEntre(g, c));
  // 10 - 25 would be -15, so the figure is held at 0.
  EXPECT_EQ(EffectifCalcule(g), 0);
  EXPECT_FALSE(SupprimerRelationsEntre(g, c));
  EXPECT_EQ(XiNombreFiches(RelationsRessources()), 0u);
}

TEST_F(RelationsTest, UnePartieNePorteQuElleMeme) {
  ServicesRelations.NombreElevesRessourceCourante = [] { return 12; };
  const Cardinal p = Creer(GenrePartieTD, "TD1");
  const Cardinal c = Creer(GenreClasse, "6A");
  // A part accepts a relation only with itself, whatever the other resource is.
  EXPECT_FALSE(CreerRelation(p, c));
  ASSERT_TRUE(CreerRelation(p, p));
  // CreerRelation leaves the new relation current, so its flags can be read at once. A part's own
  // line has Extraction 0, while the class's own line below has 1.
  EXPECT_EQ(RelationsRessources()->Extraction, 0);
  EXPECT_EQ(RelationsRessources()->Listee, 1);
  EXPECT_EQ(EffectifCalcule(p), 12);  // recounted from its students
  ASSERT_TRUE(CreerRelation(c, c));
  EXPECT_EQ(RelationsRessources()->Extraction, 1);
  EXPECT_FALSE(CreerRelation(c, 999));  // a resource that does not exist
}

TEST_F(RelationsTest, UneSalleDUnGroupeDeSallesSeRattacheAuGroupe) {
  const Cardinal groupe = Creer(GenreSalle, "Labos");
  const Cardinal salle = Creer(GenreSalle, "Labo 1");
  const Cardinal seule = Creer(GenreSalle, "Gymnase");
  // Every room has a relation with itself, and the checks below show that this line does not make
  // a room its own group.
  for (Cardinal s : {groupe, salle, seule}) ASSERT_TRUE(CreerRelation(s, s));
  ASSERT_TRUE(CreerRelation(groupe, salle));
  EXPECT_EQ(RelationsRessources()->Listee, 0);  // a room group's line to another room
  XiLire(Ressources(), seule);
  EXPECT_EQ(GroupeDeSalleCourante(), 0u);
  // A room without a group is attached to itself.
  EXPECT_EQ(RessourceDeRattachementCourante(), seule);
  EXPECT_EQ(GroupeDeSalle(salle), groupe);
  EXPECT_EQ(GroupeDeSalle(groupe), 0u);
  EXPECT_EQ(RessourceDeRattachement(salle), groupe);
  // The functions that take a number work from another resource and come back;
  // AllerRessourceDeRattachementDe, next, is the one that moves the position.
  EXPECT_EQ(XiNumeroCourant(Ressources()), seule);  // kept
  EXPECT_TRUE(AllerRessourceDeRattachementDe(salle));
  EXPECT_EQ(XiNumeroCourant(Ressources()), groupe);
  XiLire(Ressources(), groupe);
  // The group's line to itself is left out, so only the room is listed.
  EXPECT_EQ(Noms([](const TRoutineRessource& r) { return PourChaqueRessourceFille(false, r); }),
            std::vector<std::string>{"Labo 1"});
}

TEST_F(RelationsTest, LaClasseDUnePartieVientDeSaPartition) {
  const Cardinal c = Creer(GenreClasse, "6A");
  const Cardinal p = Creer(GenrePartieOption, "Latin");
  XiLire(Ressources(), p);
  Ressources()->Partition = 4;
  UniteRessources.Modifier();
  // The part has a partition, but without the ClasseDePartition service it cannot be resolved, and
  // the answer is 0.
  EXPECT_EQ(ClasseDeRessource(p), 0u);  // no partition table yet
  ServicesRelations.ClasseDePartition = [c](Integer partition) { return partition == 4 ? c : 0u; };
  EXPECT_EQ(ClasseDeRessource(p), c);
  EXPECT_EQ(ClasseDeRessource(c), c);
  // A part is attached to its class, where a room is attached to its group.
  EXPECT_EQ(RessourceDeRattachement(p), c);
}

TEST_F(RelationsTest, LesMembresEtLesGroupes) {
  const Cardinal g = Creer(GenreGroupe, "Sport");
  const Cardinal g2 = Creer(GenreGroupe, "Langues");
  // 6B is created before 6A, so record order and name order differ and the lists below show which
  // one is used.
  const Cardinal b = Creer(GenreClasse, "6B");
  const Cardinal a = Creer(GenreClasse, "6A");
  const Cardinal t = Creer(GenrePartieTD, "TD");
  for (Cardinal m : {b, a, t}) ASSERT_TRUE(CreerRelation(g, m));
  ASSERT_TRUE(CreerRelation(g, g2));  // a group member is passed over
  ASSERT_TRUE(CreerRelation(g2, a));
  // The group has four relations, but g2 is a group and does not count.
  EXPECT_EQ(NombreMembresDuGroupe(g), 3);
  EXPECT_EQ(Noms([g](const TRoutineRessource& r) { return PourChaqueMembreDuGroupe(g, r); }),
            (std::vector<std::string>{"6B", "6A", "TD"}));
  XiLire(Ressources(), g);
  EXPECT_EQ(TexteMembresDuGroupe(", "), "6B, 6A, TD");  // record-number order
  EXPECT_EQ(Noms([a](const TRoutineRessource& r) { return PourChaqueGroupeDeRessource(GenreClasse, a, r); }),
            (std::vector<std::string>{"Sport", "Langues"}));
  EXPECT_TRUE(EstMembreDUnGroupe(GenreClasse, a));
  EXPECT_FALSE(EstMembreDUnGroupe(GenreClasse, g));
  EXPECT_TRUE(ChercherRelationDeGroupe(t, GenrePartieTD, g));
  EXPECT_TRUE(SontRessourcesLiees(a, g2));
  EXPECT_FALSE(SontRessourcesLiees(a, b));
  // Answers true for this one pair in this order. It makes two classes with no common relation
  // count as linked.
  ServicesRelations.ExisteLienPartie = [a, b](Cardinal x, Cardinal y) { return x == a && y == b; };
  EXPECT_TRUE(SontRessourcesLiees(a, b));
  XiLire(Ressources(), a);
  EXPECT_EQ(Noms([](const TRoutineRessource& r) { return PourChaqueRessourceMere(GenreGroupe, r); }),
            (std::vector<std::string>{"Sport", "Langues"}));
}

// The rows of the groups list are the groups' own relations and those to
// their members: only the rows reaching a group are kept, in their order.
TEST_F(RelationsTest, LeFiltreParGenreNeGardeQueLesRelationsVersCeGenre) {
  const Cardinal g = Creer(GenreGroupe, "Sport");
  const Cardinal g2 = Creer(GenreGroupe, "Langues");
  const Cardinal a = Creer(GenreClasse, "6A");
  auto relation = [](Cardinal r1, Cardinal r2) {
    EXPECT_TRUE(CreerRelation(r1, r2));
    // Relies on CreerRelation leaving the relation it made as the current one.
    return XiNumeroCourant(RelationsRessources());
  };
  // Declarators are evaluated from left to right, so the three record numbers rise in this order.
  const Cardinal propre = relation(g, g), membre = relation(g, a), sousGroupe = relation(g, g2);
  TEnsembleNumeros lignes;
  // No relation has the number 9999; it must be passed over and not stop the work on the others.
  for (Cardinal n : {propre, membre, sousGroupe, Cardinal(9999)}) TableIndInsererTrie(n, lignes);
  TEnsembleNumeros toutes;
  AjouterRessourcesRattachees(lignes, toutes);
  // The second resources of the three rows are g, a and g2; the unknown number adds nothing.
  ASSERT_EQ(toutes.NombreElements, 3u);  // the rows are the relations made

  FiltrerRelationsParGenre(GenreGroupe, lignes);
  // The row from g to the class is dropped. The rows to g itself and to g2 both end at a group and
  // stay.
  EXPECT_EQ(std::vector<Cardinal>(lignes.Elements, lignes.Elements + lignes.NombreElements),
            (std::vector<Cardinal>{propre, sousGroupe}));
  TEnsembleNumeros groupes;
  AjouterRessourcesRattachees(lignes, groupes);
  EXPECT_EQ(std::vector<Cardinal>(groupes.Elements, groupes.Elements + groupes.NombreElements),
            (std::vector<Cardinal>{g, g2}));
  FiltrerRelationsParGenre(GenreSalle, lignes);
  // Neither remaining row reaches a room, so the same list, filtered again, ends up empty.
  EXPECT_EQ(lignes.NombreElements, 0u);
}

TEST_F(RelationsTest, LeGroupeDUneCompositionExacte) {
  const Cardinal g = Creer(GenreGroupe, "Sport");
  const Cardinal g2 = Creer(GenreGroupe, "Langues");
  const Cardinal a = Creer(GenreClasse, "6A");
  const Cardinal b = Creer(GenreClasse, "6B");
  const Cardinal t = Creer(GenrePartieTD, "TD");
  for (Cardinal m : {a, b, t}) ASSERT_TRUE(CreerRelation(g, m));
  for (Cardinal m : {a, b}) ASSERT_TRUE(CreerRelation(g2, m));
  XiLire(Ressources(), t);
  // Each case gives the members to look for and the group expected, with 0 for none. Group g holds
  // a, b and t, while g2 holds a and b.
  const struct {
    std::vector<Cardinal> composition;
    Cardinal attendu;
  } cas[] = {
      {{t, b, a}, g},      // any order
      {{a, b}, g2},        // not the larger group holding them
      {{a}, 0},            // a subset is not a composition
      {{a, b, t, t}, g},   // a repeated member counts once
      {{}, 0},
      {{g}, 0},            // a group is no member
  };
  for (const auto& c : cas) EXPECT_EQ(ChercherGroupeDeComposition(c.composition), c.attendu);
  // Still on t after six searches, whether or not they found a group.
  EXPECT_EQ(XiNumeroCourant(Ressources()), t);
}

TEST_F(RelationsTest, LeTexteDesMembresDUnProfesseurEstVideEtGardeLaPosition) {
  const Cardinal p = Creer(GenreProfesseur, "Dupont");
  Creer(GenreClasse, "6A");
  XiLire(Ressources(), p);
  EXPECT_EQ(TexteMembresDuGroupe(", "), "");
  EXPECT_EQ(XiNumeroCourant(Ressources()), p);
  // The callback would stop the walk with true at its first call, so false shows that it was never
  // called.
  EXPECT_FALSE(PourChaqueRessourceFille(true, [] { return true; }));
}

TEST_F(RelationsTest, SupprimerLesRelationsDUneRessourceLaisseLesAutres) {
  const Cardinal g = Creer(GenreGroupe, "G");
  const Cardinal a = Creer(GenreClasse, "6A", 20);
  const Cardinal b = Creer(GenreClasse, "6B", 22);
  for (Cardinal s : {g, a, b}) ASSERT_TRUE(CreerRelation(s, s));
  ASSERT_TRUE(CreerRelation(g, a));
  ASSERT_TRUE(CreerRelation(g, b));
  // 20 + 22. The relations of the resources with themselves add nothing to the group.
  EXPECT_EQ(EffectifCalcule(g), 42);
  XiLire(Ressources(), b);
  SupprimerRelationsDeRessource(a, false);
  EXPECT_EQ(XiNumeroCourant(Ressources()), b);
  EXPECT_FALSE(ExisteRelationPropre(a));
  EXPECT_FALSE(ExisteRelation(g, a));
  EXPECT_TRUE(ExisteRelation(g, b));
  // Deleting the relation from g to a takes its 20 back off: 42 - 20 = 22.
  EXPECT_EQ(EffectifCalcule(g), 22);
  // Five relations were made; (a, a) and (g, a) are gone.
  EXPECT_EQ(XiNombreFiches(RelationsRessources()), 3u);
}

TEST_F(RelationsTest, LesNomsSuiventLaRessource) {
  const Cardinal g = Creer(GenreGroupe, "G");
  const Cardinal a = Creer(GenreClasse, "6A");
  ASSERT_TRUE(CreerRelation(g, a));
  ASSERT_TRUE(CreerRelation(a, a));
  XiLire(Ressources(), a);
  EcrireChaineCourte(Ressources()->Nom, 30, "Sixi\xE8me A");
  ASSERT_TRUE(UniteRessources.Modifier());
  // Relations hold their own copies of the names, so a renamed resource needs this call. It works
  // on the current resource, which must therefore still be a here.
  ModifierNomsRelationsRessource();
  std::vector<std::string> vus;
  UniteRelationsRessources.PourChaque([&vus] {
    const TFicheRelationRessource* r = RelationsRessources();
    vus.push_back(LireChaineCourte(r->Nom1, 30) + ">" + LireChaineCourte(r->Nom2, 30));
    return false;
  });
  // The copy is changed on whichever side the resource stands: second in the group's line, both in
  // its own.
  EXPECT_EQ(vus, (std::vector<std::string>{"G>Sixi\xE8me A", "Sixi\xE8me A>Sixi\xE8me A"}));
}

TEST_F(RelationsTest, LeRangSuitLOrdreDesNomsEtLesDrapeaux) {
  // B comes before A on purpose, so that rank 1 giving A shows an order by name and not by
  // creation.
  const Cardinal b = Creer(GenreClasse, "B");
  const Cardinal a = Creer(GenreClasse, "A");
  const Cardinal p = Creer(GenreProfesseur, "Z");
  for (Cardinal s : {b, a, p}) ASSERT_TRUE(CreerRelation(s, s));
  ASSERT_TRUE(AllerRelationDeRang(GenreClasse, 0, 1));
  EXPECT_EQ(LireChaineCourte(RelationsRessources()->Nom1, 30), "A");
  ASSERT_TRUE(AllerRelationDeRang(GenreClasse, 1, 2));
  EXPECT_EQ(LireChaineCourte(RelationsRessources()->Nom1, 30), "B");
  // A mode the function does not know reads nothing and gives false.
  EXPECT_FALSE(AllerRelationDeRang(GenreClasse, 3, 1));
  EXPECT_EQ(NombreRelationsDe(GenreClasse), 2);  // B is the second class line
  // No listed line of the extraction: mode 2 reads nothing of the kind.
  UniteRelationsRessources.PourChaque([] {
    RelationsRessources()->Extraction = 0;
    UniteRelationsRessources.Modifier();
    return false;
  });
  const bool lu = AllerRelationDeRang(GenreClasse, 2, 1);
  // Two results are accepted: nothing was read, or the line reached is of another kind.
  EXPECT_TRUE(!lu || RelationsRessources()->Genre1 != GenreClasse);
}

TEST_F(RelationsTest, CompterLesRelationsDeGroupeSelonLeMode) {
  const Cardinal g = Creer(GenreGroupe, "G");
  const Cardinal a = Creer(GenreClasse, "A");
  const Cardinal b = Creer(GenreClasse, "B");
  const Cardinal t = Creer(GenrePartieTD, "T");
  for (Cardinal m : {a, b, t}) ASSERT_TRUE(CreerRelation(g, m));
  EXPECT_EQ(CompterRelations(GenreClasse, 0), 2);
  EXPECT_EQ(CompterRelations(GenrePartieTD, 1), 1);
  EXPECT_EQ(CompterRelations(GenreClasse, 2), 0);  // no extraction flag on group lines
  // An unknown mode counts nothing; it does not fall back on counting everything.
  EXPECT_EQ(CompterRelations(GenreClasse, 7), 0);
  Integer n = 0;
  // The group has three lines; the callback returns true at the second, and the walk must stop
  // there.
  PourChaqueRelationDeGroupe(0, [&n] { return ++n == 2; });
  EXPECT_EQ(n, 2);
}

TEST_F(RelationsTest, LesAutresUnitesTrouventLesRelations) {
  const Cardinal c = Creer(GenreClasse, "6A");
  const Cardinal t = Creer(GenrePartieTD, "TD");
  const Cardinal o = Creer(GenrePartieOption, "Latin");
  const Cardinal g = Creer(GenreGroupe, "G");
  const Cardinal salle = Creer(GenreSalle, "S");
  const Cardinal labos = Creer(GenreSalle, "Labos");
  // The class gets its option part before its TD part, although the TD part has the lower record
  // number.
  for (auto [r1, r2] : {std::pair{c, o}, {c, t}, {c, c}, {g, c}, {labos, salle}}) ASSERT_TRUE(CreerRelation(r1, r2));
  // No line of this test fills this hook, so it must come from setting up or using the relations.
  ASSERT_TRUE(ReferencesRessource.RessourcesPortees);
  TEnsembleNumeros portees;
  ReferencesRessource.RessourcesPortees(c, portees);
  ASSERT_EQ(portees.NombreElements, 2u);
  // The parts come in record-number order, not in the order of their relations, and the class's
  // relation with itself is left out.
  EXPECT_EQ(portees.Elements[0], t);
  EXPECT_EQ(portees.Elements[1], o);
  EXPECT_EQ(ReferencesRessource.GroupeDeSalle(salle), labos);
  TEnsembleNumeros groupes;
  ServicesAppartenances.GroupesDeRessource(c, groupes);
  ASSERT_EQ(groupes.NombreElements, 1u);
  EXPECT_EQ(groupes.Elements[0], g);
  // A part whose class is unknown carries itself.
  EXPECT_EQ(ServicesAppartenances.RessourceDeRattachement(t), t);
  // The group's headcount follows its members'.
  XiLire(Ressources(), c);
  Ressources()->EffectifSaisi = 30;
  ASSERT_TRUE(UniteRessources.Modifier());
  // Changing a member does not touch the group. Its figure stays at 0 until
  // RecalculerEffectifGroupe adds up the members again.
  EXPECT_EQ(EffectifCalcule(g), 0);
  RecalculerEffectifGroupe(g);
  EXPECT_EQ(EffectifCalcule(g), 30);
}

// --- stored layouts ------------------------------------------------------------------------------

class RelationsStockeesTest : public RelationsTest {
 protected:
  // The base SetUp must run first, because it creates the tables that Creer adds to. The fixtures
  // name their resources by the addresses 560 and 1120 given here.
  void SetUp() override {
    RelationsTest::SetUp();
    g = Creer(GenreGroupe, "Groupe", 0, 560);
    c = Creer(GenreClasse, "Classe", 0, 1120);
  }
  Cardinal g = 0, c = 0;
};

TEST_F(RelationsStockeesTest, ChaqueDispositionSeLitAvecSesDrapeaux) {
  struct Cas {
    const char* fixture;
    std::size_t rang;
    // Stored size in bytes. The first and third layouts both take 12, so the size alone cannot
    // tell them apart.
    Integer taille;
    Byte option;
  };
  const Cas cas[] = {{"rlr_avant_300.bin", 0, 12, 0}, {"rlr_avant_3199.bin", 1, 8, 0}, {"rlr_courant.bin", 2, 12, 1}};
  for (const Cas& k : cas) {
    const std::vector<Byte> s = FixtureBytes(__FILE__, k.fixture);
    ASSERT_EQ(Integer(s.size()), DispositionsRelationRessource()[k.rang].Taille) << k.fixture;
    TFicheRelationRessource f{};
    // Both flags start at the opposite of what is expected, so the checks show that reading a new
    // relation sets Extraction to 0 and Listee to 1.
    f.Extraction = 1;
    f.Listee = 0;
    ASSERT_TRUE(ConvertirRelationLu(k.rang, s.data(), f, 77, GM_Creation)) << k.fixture;
    EXPECT_EQ(f.Adresse, 77);
    EXPECT_EQ(f.Ressource1, g);
    EXPECT_EQ(f.Genre1, GenreGroupe);
    EXPECT_EQ(LireChaineCourte(f.Nom1, 30), "Groupe");
    EXPECT_EQ(LireChaineCourte(f.Code2, 16), "Cla");
    EXPECT_EQ(f.Ressource2, c);
    EXPECT_EQ(f.Option, k.option) << k.fixture;
    EXPECT_EQ(f.Extraction, 0);
    EXPECT_EQ(f.Listee, 1);
  }
  // A change from a peer keeps the local flags (current layout).
  TFicheRelationRessource f{};
  f.Extraction = 1;
  f.Listee = 0;
  // The bytes are a temporary that lasts until the end of the full expression, so the pointer is
  // valid throughout the call.
  ASSERT_TRUE(ConvertirRelationLu(2, FixtureBytes(__FILE__, "rlr_courant.bin").data(), f, 77, GM_Modification));
  EXPECT_EQ(f.Extraction, 1);
  EXPECT_EQ(f.Listee, 0);
}

TEST_F(RelationsStockeesTest, UneRessourceInconnueRefuseLaRelationSansToucherLeTampon) {
  std::vector<Byte> s = FixtureBytes(__FILE__, "rlr_courant.bin");
  // Offset 4 holds the address of the second resource; the first one can still be found.
  PutLEInt32(s.data() + 4, 9999);
  TFicheRelationRessource f{};
  f.Ressource1 = 42;
  EXPECT_FALSE(ConvertirRelationLu(2, s.data(), f, 77, GM_Creation));
  // The marker 42 is still there although the first resource is known, so both are resolved before
  // anything is written to the record.
  EXPECT_EQ(f.Ressource1, 42u);
  EXPECT_EQ(f.Adresse, 0);
}

TEST_F(RelationsStockeesTest, LEcritureDonneLaDispositionCourante) {
  TFicheRelationRessource f{};
  ASSERT_TRUE(ConvertirRelationLu(0, FixtureBytes(__FILE__, "rlr_avant_300.bin").data(), f, 0, GM_Creation));
  // The oldest layout reads this field as 0 while the current fixture has 1, so it is set by hand
  // before the two are compared.
  f.Option = 1;
  std::vector<Byte> ecrit(12, 0xEE);
  ConvertirRelationEcrit(f, ecrit.data());
  EXPECT_EQ(ecrit, FixtureBytes(__FILE__, "rlr_courant.bin"));
  // A resource that is gone is written as no record, and such a relation
  // is refused when it is read again.
  f.Ressource2 = 999;
  ConvertirRelationEcrit(f, ecrit.data());
  // The writer does not refuse a missing resource: it stores the address 0, which no resource
  // matches on reading.
  EXPECT_EQ(GetLEInt32(ecrit.data() + 4), 0);
  TFicheRelationRessource relue{};
  EXPECT_FALSE(ConvertirRelationLu(2, ecrit.data(), relue, 36, GM_Creation));
}

TEST(RelationsDispositions, LeSeuilEstStrict) {
  struct Cas {
    Integer ma, mi, re;
    std::size_t rang;
  };
  // A layout serves versions strictly below its limit: 3.1.98 still takes rank 1, and 3.1.99
  // itself takes rank 2. In the same way 2.9.9 takes rank 0 and 3.0.0 takes rank 1.
  for (const Cas& c : {Cas{2, 9, 9, 0}, Cas{3, 0, 0, 1}, Cas{3, 1, 98, 1}, Cas{3, 1, 99, 2}, Cas{6, 0, 0, 2}}) {
    EXPECT_EQ(ChoisirDisposition(DispositionsRelationRessource(), TypeVersionBase{"", c.ma, c.mi, c.re, 0}), c.rang)
        << c.ma << "." << c.mi << "." << c.re;
  }
}

// --- pending updates ---------------------------------------------------------------------------------

TEST_F(RelationsTest, LesMisesAJourEnAttenteSontFaitesUneFois) {
  const Cardinal a = Creer(GenreClasse, "A");
  const Cardinal b = Creer(GenreClasse, "B");
  std::vector<std::string> faites;
  TListeMAJRessources liste("une liste dont le titre d\xE9passe", [&faites] { faites.push_back(NomRessourceCourante()); });
  // The title given has 31 characters, and the list keeps 23.
  EXPECT_EQ(liste.Titre().size(), 23u);
  TableIndInsererTrie(a, liste.Liste());
  TableIndInsererTrie(b, liste.Liste());
  Integer fenetres = 0;
  // Stands in for the progress window: it receives the number of steps and runs each one itself,
  // so the updates happen inside this hook.
  FenetreProgressionHook = [&fenetres](const std::string&, Integer n, const std::function<void()>& etape) {
    ++fenetres;
    for (Integer i = 0; i < n; ++i) etape();
  };
  XiLire(Ressources(), a);
  MettreAJourRessources(liste, true);
  FenetreProgressionHook = nullptr;
  EXPECT_EQ(fenetres, 1);
  EXPECT_EQ(faites, (std::vector<std::string>{"B", "A"}));  // the last number first
  // The refreshes made B and then A current. The position is checked because a caller may be in
  // the middle of using a resource.
  EXPECT_EQ(XiNumeroCourant(Ressources()), a);
  // Without a window the steps run until the list is empty, even when a
  // refresh adds another resource.
  faites.clear();
  TListeMAJRessources sansFin("x", [&faites, a] {
    faites.push_back(NomRessourceCourante());
    // Adds a only at the first refresh. Adding it each time would refill the list at every step,
    // and the loop, which runs until the list is empty, would not end.
    if (faites.size() == 1) AjouterRessourceMAJ(a);
  });
  TableIndInsererTrie(b, sansFin.Liste());
  MettreAJourRessources(sansFin, false);
  EXPECT_EQ(faites, (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(sansFin.Nombre(), 0u);
}

TEST_F(RelationsTest, LaRessourceCouranteEnAttenteEstMiseAJour) {
  const Cardinal salle = Creer(GenreSalle, "S1");
  const Cardinal groupe = Creer(GenreSalle, "Groupe");
  ASSERT_TRUE(CreerRelation(groupe, salle));
  Integer appels = 0;
  RecalculerOccupationHook = [&appels] { ++appels; };
  // The pending list is shared, so it is emptied first; what is found in it below comes from the
  // next call alone.
  ViderMAJRessources();
  XiLire(Ressources(), salle);
  // Takes the current room and also the group it belongs to, since both are affected by a change
  // to the room.
  AjouterRessourceEtGroupeMAJ();
  EXPECT_TRUE(ListeMAJRessources().Contient(salle));
  EXPECT_TRUE(ListeMAJRessources().Contient(groupe));
  MettreAJourRessourceCourante();
  MettreAJourRessourceCourante();  // no longer pending
  // The first call refreshes the room and takes it off the list, so the second finds nothing to
  // do.
  EXPECT_EQ(appels, 1);
  // The room is already off the list, and removing it again does no harm. The group is still
  // waiting and is removed once it is current.
  RetirerRessourceCouranteMAJ();
  XiLire(Ressources(), groupe);
  RetirerRessourceCouranteMAJ();
  EXPECT_EQ(ListeMAJRessources().Nombre(), 0u);
  // The hook refers to the local counter, so it is cleared before the test returns.
  RecalculerOccupationHook = nullptr;
  LibererMAJRessources();
}

}  // namespace
