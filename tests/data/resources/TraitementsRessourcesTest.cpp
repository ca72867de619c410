/*
 * Runs treatments over small sets of resources and checks which resources the callback meets, how
 * often, and when the walk stops. Each test creates resources and relations in fresh tables, makes
 * one resource current and starts a treatment; the callback finds the resource being treated by
 * reading the current one. A true answer from the callback ends the walk and becomes the result.
 * The last tests look at the stack of running treatments, which nested calls deepen and which must
 * be empty again afterwards, even after an exception.
 */
#include "data/resources/TraitementsRessources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "support/HookGuard.h"

namespace {

class TraitementsRessourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both hook tables are handed to the guard before being overwritten; in the other order it
    // would see the emptied ones.
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesRelations);
    ReferencesRessource = {};
    ServicesRelations = {};
    ServicesRelations.NombreElevesRessourceCourante = [] { return 0; };
    // Looks liens_ up at each call, so a test may fill the map after SetUp. A part without an
    // entry leaves the output vector as it was.
    ServicesRelations.PartiesLiees = [this](Cardinal partie, std::vector<Cardinal>& liees) {
      auto it = liens_.find(partie);
      if (it != liens_.end()) liees = it->second;
    };
    ServicesRelations.ExisteLienPartie = [](Cardinal, Cardinal) { return false; };
    // Identifiers are given by incrementing this counter, so the first resource of each test gets
    // 1.
    CompteurIdentifiantsRessources = 0;
    CreerTableRessources();
    CreerTableRelationsRessources();
  }
  void TearDown() override {
    // Freed in the reverse order of their creation.
    LibererTableRelationsRessources();
    LibererTableRessources();
  }

  // Builds the record in the table's buffer and adds it, using the name as code too, and returns
  // the new record's number. A refused addition is reported with the name but doesn't stop the
  // test.
  Cardinal Creer(TGenreRessource genre, const std::string& nom) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    EcrireChaineCourte(Ressources()->Code, 16, nom);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    return XiNumeroCourant(Ressources());
  }
  void Porter(Cardinal porteuse, std::initializer_list<Cardinal> portees) {
    // A failed ASSERT leaves this helper, not the test that called it.
    for (Cardinal p : portees) ASSERT_TRUE(CreerRelation(porteuse, p));
  }

  // The names treated, in order, by a routine-form treatment of `ressource`.
  std::vector<std::string> Traites(Cardinal ressource, bool descendreGroupe, bool descendre) {
    std::vector<std::string> noms;
    // The treatment starts from the current resource, so it must be read first.
    XiLire(Ressources(), ressource);
    TraiterRessourceSelonGenre(descendreGroupe, descendre, &Noter, &noms);
    return noms;
  }
  static bool Noter(void* donnees) {
    static_cast<std::vector<std::string>*>(donnees)->push_back(NomRessourceCourante());
    // False lets the walk go on, so every resource reached gets noted.
    return false;
  }
  // Takes a copy, leaving the caller's order intact; used where the order of the walk isn't part
  // of the expectation.
  static std::vector<std::string> Tries(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  }

  std::map<Cardinal, std::vector<Cardinal>> liens_;
  testsupport::HookGuard hooks_;
};

TEST_F(TraitementsRessourcesTest, UnGroupeAtteintChaqueRessourceUneSeuleFois) {
  const Cardinal g = Creer(GenreGroupe, "G");
  const Cardinal a = Creer(GenreClasse, "6A");
  const Cardinal b = Creer(GenreClasse, "6B");
  const Cardinal p = Creer(GenrePartieTD, "TD");
  const Cardinal q = Creer(GenrePartieOption, "Latin");
  const Cardinal s = Creer(GenreSalle, "S1");
  Porter(g, {a, b, p, s});
  // TD can now be reached three ways, from G, 6A and 6B, yet must be noted once. Latin is
  // reachable through 6A alone, which shows that the members' own parts are followed.
  Porter(a, {p, q});
  Porter(b, {p});  // the part is carried by two member classes and is a member itself
  const auto noms = Traites(g, true, false);
  EXPECT_EQ(noms.front(), "G");
  EXPECT_EQ(Tries(noms), (std::vector<std::string>{"6A", "6B", "G", "Latin", "TD"}));  // the room is passed over
  EXPECT_EQ(XiNumeroCourant(Ressources()), g);  // the caller's resource is current again
  // Without the descend-group flag the group stands for itself.
  EXPECT_EQ(Traites(g, false, false), std::vector<std::string>{"G"});
}

TEST_F(TraitementsRessourcesTest, ChaqueGenreAtteintSesRessources) {
  const Cardinal prof = Creer(GenreProfesseur, "Dupont");
  const Cardinal salle = Creer(GenreSalle, "S1");
  const Cardinal a = Creer(GenreClasse, "6A");
  const Cardinal b = Creer(GenreClasse, "6B");
  const Cardinal p = Creer(GenrePartieTD, "TD");
  const Cardinal l = Creer(GenrePartieTD, "TD lie");
  Porter(a, {p});
  Porter(b, {p});
  liens_[p] = {l};
  struct Cas {
    Cardinal ressource;
    bool descendreGroupe, descendre;
    std::vector<std::string> attendus;  // sorted
  };
  const std::vector<Cas> cas = {
      {prof, true, true, {"Dupont"}},
      {salle, true, true, {"S1"}},
      {a, false, false, {"6A", "TD"}},
      {a, false, true, {"6A", "TD", "TD lie"}},      // the linked parts of its parts
      {p, false, false, {"6A", "6B", "TD"}},          // the classes that carry it, then itself
      {p, true, true, {"6A", "6B", "TD", "TD lie"}},  // and its linked parts
  };
  // Starting from 6A, TD is reached but 6B isn't, although 6B carries TD as well: the walk doesn't
  // climb back from a part to its other classes.
  for (const Cas& c : cas) {
    EXPECT_EQ(Tries(Traites(c.ressource, c.descendreGroupe, c.descendre)), c.attendus)
        << NomRessourceCourante() << " " << c.descendreGroupe << c.descendre;
  }
}

TEST_F(TraitementsRessourcesTest, UnGenreAuDelaDesSallesNEstPasTraite) {
  Creer(GenreProfesseur, "Dupont");
  Ressources()->Genre = GenreEleve;  // the buffer only
  int appels = 0;
  // The callback would answer true, so one stray call would show both in the counter and in the
  // result.
  EXPECT_FALSE(TraiterRessourceSelonGenreMethode(true, true, &appels, [](void* d) {
    ++*static_cast<int*>(d);
    return true;
  }));
  EXPECT_EQ(appels, 0);
}

TEST_F(TraitementsRessourcesTest, LaPremiereReponseVraieArreteTout) {
  const Cardinal g = Creer(GenreGroupe, "G");
  const Cardinal a = Creer(GenreClasse, "6A");
  const Cardinal b = Creer(GenreClasse, "6B");
  Porter(g, {a, b});
  std::vector<std::string> noms;
  XiLire(Ressources(), g);
  EXPECT_TRUE(TraiterRessourceSelonGenreMethode(true, false, &noms, [](void* d) {
    static_cast<std::vector<std::string>*>(d)->push_back(NomRessourceCourante());
    return true;  // on the group itself: no member is reached
  }));
  EXPECT_EQ(noms, std::vector<std::string>{"G"});
  noms.clear();
  EXPECT_TRUE(TraiterRessourceSelonGenreMethode(true, false, &noms, [](void* d) {
    auto& v = *static_cast<std::vector<std::string>*>(d);
    v.push_back(NomRessourceCourante());
    // The group is the first call and one member the second, where the answer becomes true; the
    // other member must stay untreated.
    return v.size() == 2;
  }));
  EXPECT_EQ(noms.size(), 2u);
}

TEST_F(TraitementsRessourcesTest, LesTraitementsImbriquesOntChacunLeurEnsemble) {
  const Cardinal a = Creer(GenreClasse, "6A");
  const Cardinal p = Creer(GenrePartieTD, "TD");
  Porter(a, {p});
  std::vector<std::string> externes, internes;
  TEtatPileTraitementsRessource pendant{};
  XiLire(Ressources(), a);
  TraiterRessourceSelonGenreMethode(false, false, nullptr, [&](void*) {
    externes.push_back(NomRessourceCourante());
    // Nests for the class alone; the outer call made for the part just records its name.
    if (XiNumeroCourant(Ressources()) == a) {
      // Moves the current resource away from the one the outer treatment is on; the outer walk
      // must still find its next resource.
      XiLire(Ressources(), p);
      TraiterRessourceSelonGenre(false, false, &Noter, &internes);
      TraiterRessourceSelonGenreMethode(false, false, nullptr, [&](void*) {
        // Taken while the outer treatment and this one are running, both in method form. The
        // routine-form treatment just above has already ended, hence a depth of 2 with no routine.
        pendant = EtatPileTraitementsRessource();
        return false;
      });
    }
    return false;
  });
  // The nested treatment of the part treats the class again in its own set;
  // the outer one still reaches the part.
  EXPECT_EQ(internes, (std::vector<std::string>{"6A", "TD"}));
  EXPECT_EQ(externes, (std::vector<std::string>{"6A", "TD"}));
  EXPECT_EQ(pendant.Profondeur, 2u);
  EXPECT_EQ(pendant.Methodes, 2u);
  EXPECT_EQ(pendant.Routines, 0u);
  const auto apres = EtatPileTraitementsRessource();
  EXPECT_EQ(apres.Profondeur + apres.Routines + apres.Methodes, 0u);
}

TEST_F(TraitementsRessourcesTest, LaPileGranditSansLimiteEtSeVideApresUneException) {
  Creer(GenreProfesseur, "Dupont");
  std::size_t plusProfond = 0;
  // Held in a std::function because the lambda passes itself on. The teacher stands for itself
  // alone, so each level makes one call: depth 1 starts another treatment, and so on until the
  // call at depth 30 starts none.
  std::function<bool(void*)> descendre = [&](void*) {
    const std::size_t profondeur = EtatPileTraitementsRessource().Profondeur;
    plusProfond = std::max(plusProfond, profondeur);
    if (profondeur < 30) TraiterRessourceSelonGenreMethode(false, false, nullptr, descendre);
    return false;
  };
  TraiterRessourceSelonGenreMethode(false, false, nullptr, descendre);
  EXPECT_EQ(plusProfond, 30u);
  // The exception must reach the caller and still leave the stack empty.
  EXPECT_THROW(TraiterRessourceSelonGenreMethode(false, false, nullptr,
                                                 [](void*) -> bool { throw std::runtime_error("x"); }),
               std::runtime_error);
  EXPECT_EQ(EtatPileTraitementsRessource().Profondeur, 0u);
  EXPECT_EQ(EtatPileTraitementsRessource().Methodes, 0u);
}

}  // namespace
