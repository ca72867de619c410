// Resource unavailabilities: stored layouts (fixtures from
// tools/generer_indisponibilites.py), walks, rectangles and model copies.
#include "data/resources/SupIndisponibilites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include "containers/EnsembleNumeros.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "support/HookGuard.h"

namespace {

// The path is built from the location of this source file, so the working directory does not
// matter. A file that cannot be opened gives an empty vector and no error here; the size
// assertions in LesDeuxDispositions then stop the test before any byte is read.
std::vector<Byte> Fixture(const std::string& nom) {
  std::ifstream f(std::filesystem::path(__FILE__).parent_path() / "data" / nom, std::ios::binary);
  return std::vector<Byte>(std::istreambuf_iterator<char>(f), {});
}

class SupIndisponibilitesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These globals are shared by the whole test program. They are handed to the guard before the
    // assignments below and in the tests replace them, so a test that sets another hook needs a
    // Keep for it here too.
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(RessourceInaccessibleHook);
    hooks_.Keep(OperationPlageCoursHook);
    hooks_.Keep(PlacesParJourHook);
    ReferencesRessource = {};
    // Restarting at 0 gives the first resource created by Creer the identifier 1, whatever ran
    // before.
    CompteurIdentifiantsRessources = 0;
    CreerTableRessources();
    CreerTableIndisponibilites();
    RessourceInaccessibleHook = [](Cardinal) { return false; };  // no protection in these tests
  }
  void TearDown() override {
    LibererTableIndisponibilites();
    LibererTableRessources();
  }
  // Fills the current resource record and adds it, so the new resource is the current one
  // afterwards. The result is its number in the table, or 0 when the addition is refused. The
  // stored layouts find a resource through its address, so tests that read fixtures must pass the
  // address the fixture holds.
  Cardinal Creer(TGenreRessource genre, const std::string& nom, Integer adresse) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    Ressources()->Adresse = adresse;
    return UniteRessources.Ajouter() ? XiNumeroCourant(Ressources()) : 0;
  }
  // Whether a record of the resource and type covers the place in the week.
  static bool Couvre(Cardinal n, Byte type, Integer place, Integer semaine) {
    // Both place bounds are inclusive. The callback returns false to go on to the next record, so
    // the whole table is walked even after a match. The current unavailability is not put back by
    // this method; the current resource is not touched.
    bool couvert = false;
    UniteIndisponibilites.PourChaque([&] {
      const TFicheIndisponibilite* f = Indisponibilites();
      if (f->Ressource == n && f->Type == type && place >= f->PremierePlace && place <= f->DernierePlace &&
          f->Semaines.Contient(semaine))
        couvert = true;
      return false;
    });
    return couvert;
  }
  testsupport::HookGuard hooks_;
};

TEST_F(SupIndisponibilitesTest, LesDeuxDispositions) {
  const Cardinal prof = Creer(GenreProfesseur, "Dupont", 1001);
  const std::vector<Byte> ancien = Fixture("irs_avant_303.bin");
  const std::vector<Byte> courant = Fixture("irs_courant.bin");
  // The reader receives a bare pointer without a length, so the sizes must be proved first. Layout
  // 0 is the older one and layout 1 the current one.
  ASSERT_EQ(Integer(ancien.size()), DispositionsIndisponibilite()[0].Taille);
  ASSERT_EQ(Integer(courant.size()), DispositionsIndisponibilite()[1].Taille);
  TFicheIndisponibilite f{};
  ASSERT_TRUE(LireIndisponibiliteStockee(0, ancien.data(), f, 24));
  EXPECT_EQ(f.Type, 1);  // only unavailabilities before 3.0.3
  EXPECT_EQ(f.Ressource, prof);
  EXPECT_EQ(f.PremierePlace, 3);
  EXPECT_EQ(f.DernierePlace, 7);
  EXPECT_EQ(f.Semaines, TypeDomaineHebdomadaire::Intervalle(2, 4));
  ASSERT_TRUE(LireIndisponibiliteStockee(1, courant.data(), f, 24));
  EXPECT_EQ(f.Type, 0);
  // Writing back what was read from the current layout must give the same bytes, including those
  // that carry no field.
  std::vector<Byte> ecrit(TailleStockeeIndisponibilite);
  ASSERT_TRUE(EcrireIndisponibiliteStockee(f, ecrit.data()));
  EXPECT_EQ(ecrit, courant);
  // A record whose resource no longer exists is refused.
  std::vector<Byte> perdu = courant;
  // The first byte belongs to the reference to the resource, so changing it points the record at a
  // resource that the table does not have.
  perdu[0] = 0x77;
  EXPECT_FALSE(LireIndisponibiliteStockee(1, perdu.data(), f, 24));
}

TEST_F(SupIndisponibilitesTest, RectanglesEnPlages) {
  using P = std::vector<std::pair<Integer, Integer>>;
  // The arguments are first day, first place, last day, last place and places per day, with days
  // counted from 0. Day d gives d * 10 + 2 to d * 10 + 5, so the third day gives 22 to 25.
  EXPECT_EQ(PlagesRectangle(0, 2, 2, 5, 10), (P{{2, 5}, {12, 15}, {22, 25}}));
  // Whole days touch each other (0 to 9, 10 to 19, 20 to 29) and come out as one range instead of
  // three.
  EXPECT_EQ(PlagesRectangle(0, 0, 2, 9, 10), (P{{0, 29}}));
  EXPECT_EQ(PlagesRectangle(1, 3, 1, 8, 10), (P{{13, 18}}));
  EXPECT_TRUE(PlagesRectangle(0, 0, 2, 9, 0).empty());
}

TEST_F(SupIndisponibilitesTest, ModifierEtParcourir) {
  const Cardinal prof = Creer(GenreProfesseur, "Dupont", 1);
  PlacesParJourHook = [] { return 10; };
  XiLire(Ressources(), prof);
  // Three days with places 2 to 5 cannot be joined, so this makes three records: 2 to 5, 12 to 15
  // and 22 to 25. The whole fifth day in the next call makes one more, 40 to 49.
  EXPECT_EQ(ModifierIndisponibiliteRessource(1, TypeDomaineHebdomadaire::Intervalle(1, 10), 0, 2, 2, 5), 0);
  EXPECT_EQ(ModifierIndisponibiliteRessource(0, TypeDomaineHebdomadaire::Intervalle(20, 30), 4, 0, 4, 9), 0);
  Integer n = 0;
  // The comma expression counts the record and returns false, which lets the walk continue. Week 5
  // lies in weeks 1 to 10, so the three records of type 1 are visited and the one of type 0 is
  // not.
  PourChaqueDisponibiliteRessource([&n] { return ++n, false; }, 1, TypeDomaineHebdomadaire::Intervalle(5, 5), false);
  EXPECT_EQ(n, 3);
  n = 0;
  // Weeks 11 to 52 have no week in common with 1 to 10, so no record is visited and n stays 0 for
  // the next count.
  PourChaqueDisponibiliteRessource([&n] { return ++n, false; }, 1, TypeDomaineHebdomadaire::Intervalle(11, 52), false);
  EXPECT_EQ(n, 0);
  PourChaqueDisponibiliteRessource([&n] { return ++n, false; }, 0, {}, true);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(XiNumeroCourant(Ressources()), prof);
  RessourceInaccessibleHook = [](Cardinal) { return true; };
  // An inaccessible resource gives the answer 2 and nothing is written: the table still holds the
  // 3 + 1 records made above.
  EXPECT_EQ(ModifierIndisponibiliteRessource(1, TypeDomaineHebdomadaire::Intervalle(1, 10), 0, 0, 0, 0), 2);
  EXPECT_EQ(XiNombreFiches(Indisponibilites()), 4u);

  // The grids are sized before the calculation fills them; 50 places are five days of ten.
  DimensionnerGrillesDisponibilite(50);
  CalculerDisponibiliteRessourceCourante(true, TypeDomaineHebdomadaire::Intervalle(1, 10), [] {});
  // Place 12 is the first of the range 12 to 15 on the second day, and place 16 is the first one
  // after it.
  EXPECT_EQ(DisponibiliteCalculee()->Grilles[3][12], BitIndisponible | BitIndispoToutesSemaines);
  EXPECT_EQ(DisponibiliteCalculee()->Grilles[3][16], 0u);
  LibererDisponibiliteCalculee();
  DimensionnerGrillesDisponibilite(0);
}

TEST_F(SupIndisponibilitesTest, UneNouvelleRessourcePrendLesIndisponibilitesDuModele) {
  // The model is the resource of the same kind with an empty name; the copy below finds it without
  // being given its number.
  const Cardinal modele = Creer(GenreSalle, "", 1);
  AjouterIndisponibilite(modele, 1, 0, 4, TypeDomaineHebdomadaire::Intervalle(1, 52));
  AjouterIndisponibilite(modele, 0, 8, 9, TypeDomaineHebdomadaire::Intervalle(1, 52));
  const Cardinal salle = Creer(GenreSalle, "Salle 1", 2);
  XiLire(Ressources(), salle);
  // The copy goes to the current resource, which must therefore be read first. It looks up the
  // model on the way and has to leave the room current again.
  CopierIndisposModeleRessource();
  EXPECT_EQ(XiNumeroCourant(Ressources()), salle);
  const auto copie = IndisponibilitesRessourceCourante();
  ASSERT_EQ(copie.size(), 2u);
  EXPECT_EQ(copie[0].Type, 1);
  EXPECT_EQ(copie[1].PremierePlace, 8);
  XiLire(Ressources(), modele);
  CopierIndisposModeleRessource();  // the model onto itself: nothing
  EXPECT_EQ(XiNombreFiches(Indisponibilites()), 4u);
}

TEST_F(SupIndisponibilitesTest, UneListeDeRessourcesHorsSemainesVerrouillees) {
  NouveauxParametresBase();
  // Weeks 1 and 2 are locked, so a request for weeks 1 to 5 may only touch weeks 3 to 5.
  ParametresBase()->ModifierDomaineVerrouillage(TypeDomaineHebdomadaire::Intervalle(1, 2));
  PlacesParJourHook = [] { return 10; };
  const Cardinal salle = Creer(GenreSalle, "Salle", 1);
  const Cardinal prof = Creer(GenreProfesseur, "Dupont", 2);
  // Creating the teacher left it current, so the room is read again before its occurrences are
  // changed and saved.
  XiLire(Ressources(), salle);
  Ressources()->DefinirOccurrences(1);  // a single room
  ASSERT_TRUE(UniteRessources.Modifier());
  // Which resources got a record, in the order of their records.
  const auto ressourcesDesFiches = [] {
    // The weeks are checked on each record met, so every call of this lambda also proves that no
    // locked week was written.
    std::vector<Cardinal> vus;
    UniteIndisponibilites.PourChaque([&vus] {
      EXPECT_EQ(Indisponibilites()->Semaines, TypeDomaineHebdomadaire::Intervalle(3, 5));
      vus.push_back(Indisponibilites()->Ressource);
      return false;
    });
    return vus;
  };
  TEnsembleNumeros liste;
  // 99 is the number of no resource. It is passed over: it gets no record and adds nothing to the
  // counters checked below.
  for (Cardinal n : {salle, prof, Cardinal(99)}) TableIndInsererTrie(n, liste);
  Integer compteurs[3] = {0, 0, 0};
  ModifierIndisponibilitesRessources(liste, 1, TypeDomaineHebdomadaire::Intervalle(1, 5), 0, 0, 0, 3, compteurs);
  EXPECT_EQ(ressourcesDesFiches(), (std::vector<Cardinal>{prof, salle}));  // single rooms last
  EXPECT_EQ(compteurs[0], 2);
  RessourceInaccessibleHook = [prof](Cardinal r) { return r == prof; };
  // The counters are added to and not reset: the room raises the first from 2 to 3. The teacher is
  // refused and goes into index 2, the same number as the answer for an inaccessible resource.
  SupprimerIndisponibilitesRessources(liste, 1, TypeDomaineHebdomadaire::Intervalle(1, 5), 0, 0, 0, 3, compteurs);
  EXPECT_EQ(compteurs[0], 3);
  EXPECT_EQ(compteurs[2], 1);
  EXPECT_EQ(ressourcesDesFiches(), (std::vector<Cardinal>{prof}));
  LibererParametresBase();
}


// A room group (a multiple room) with a single room in it: the room is
// unavailable only where its group is; freeing the group frees its rooms.
class SallesDeGroupeTest : public SupIndisponibilitesTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because it creates the tables, keeps PlacesParJourHook before it
    // is replaced, and clears ReferencesRessource, which would wipe out GroupeDeSalle if it ran
    // later.
    SupIndisponibilitesTest::SetUp();
    PlacesParJourHook = [] { return 10; };
    groupe_ = Creer(GenreSalle, "Gymnase", 1);
    salle_ = Creer(GenreSalle, "Gymnase A", 2);
    autre_ = Creer(GenreSalle, "Salle 12", 3);
    // Two occurrences make the group a multiple room; one makes a single room. The loop ends with
    // autre_ as the current resource, so each test must read the resource it works on.
    for (auto [n, occurrences] : {std::pair{groupe_, 2}, {salle_, 1}, {autre_, 1}}) {
      XiLire(Ressources(), n);
      Ressources()->DefinirOccurrences(occurrences);
      ASSERT_TRUE(UniteRessources.Modifier());
    }
    const Cardinal groupe = groupe_;
    const Cardinal salle = salle_;
    // The answer 0 means that the room belongs to no group. The numbers are captured by value from
    // local copies, so the hook does not depend on the fixture object.
    ReferencesRessource.GroupeDeSalle = [groupe, salle](Cardinal s) { return s == salle ? groupe : 0; };
    // The group: places 2 to 5 in weeks 1 to 10, and place 6 in weeks 1 to 4.
    AjouterIndisponibilite(groupe_, 1, 2, 5, TypeDomaineHebdomadaire::Intervalle(1, 10));
    AjouterIndisponibilite(groupe_, 1, 6, 6, TypeDomaineHebdomadaire::Intervalle(1, 4));
  }
  // Makes n the current resource and leaves it so; callers read their own resource again before
  // the next change.
  std::vector<TRectangleIndisponibilite> De(Cardinal n) {
    XiLire(Ressources(), n);
    return IndisponibilitesRessourceCourante();
  }
  void SupprimerToutes(Cardinal n) {
    // The numbers are collected first and the records deleted afterwards, so that the table does
    // not change under the walk.
    std::vector<Cardinal> fiches;
    UniteIndisponibilites.PourChaque([&] {
      if (Indisponibilites()->Ressource == n) fiches.push_back(XiNumeroCourant(Indisponibilites()));
      return false;
    });
    for (Cardinal f : fiches) {
      ASSERT_TRUE(XiLire(Indisponibilites(), f));
      ASSERT_TRUE(UniteIndisponibilites.Supprimer());
    }
  }
  Cardinal groupe_ = 0, salle_ = 0, autre_ = 0;
};

TEST_F(SallesDeGroupeTest, UneSalleDuGroupeNEstIndisponibleQueLaOuLeGroupeLEst) {
  const auto s = [](Integer a, Integer b) { return TypeDomaineHebdomadaire::Intervalle(a, b); };
  // f and l are the first and last place asked for on the first day, s1 and s2 the first and last
  // week. The answer 0 means set as asked, 1 that the request was reduced, possibly to nothing.
  struct Cas {
    Integer f, l, s1, s2, reponse;
    std::vector<std::tuple<Integer, Integer, TypeDomaineHebdomadaire>> attendu;
  };
  const std::vector<Cas> cas = {
      {3, 4, 2, 8, 0, {{3, 4, s(2, 8)}}},                          // inside the group's
      {1, 7, 3, 6, 1, {{2, 5, s(3, 6)}, {6, 6, s(3, 4)}}},         // cut to the group's places and weeks
      {2, 5, 9, 12, 1, {{2, 5, s(9, 10)}}},                        // cut to the common weeks
      {8, 9, 1, 52, 1, {}},                                        // outside: nothing set
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.f);
    XiLire(Ressources(), salle_);
    EXPECT_EQ(ModifierIndisponibiliteRessource(1, s(c.s1, c.s2), 0, c.f, 0, c.l), c.reponse);
    const auto obtenu = De(salle_);
    ASSERT_EQ(obtenu.size(), c.attendu.size());
    for (std::size_t i = 0; i < obtenu.size(); ++i) {
      EXPECT_EQ(obtenu[i].PremierePlace, std::get<0>(c.attendu[i]));
      EXPECT_EQ(obtenu[i].DernierePlace, std::get<1>(c.attendu[i]));
      EXPECT_EQ(obtenu[i].Semaines, std::get<2>(c.attendu[i]));
    }
    // Each case must start with a room without records, otherwise the sizes compared above would
    // add up from case to case.
    SupprimerToutes(salle_);
  }
  // A wish, another room, the group itself: set as asked.
  XiLire(Ressources(), salle_);
  // Places 8 and 9 lie outside the group's 2 to 6, yet type 0 is not cut to the group and the
  // answer is 0.
  EXPECT_EQ(ModifierIndisponibiliteRessource(0, s(1, 52), 0, 8, 0, 9), 0);
  XiLire(Ressources(), autre_);
  EXPECT_EQ(ModifierIndisponibiliteRessource(1, s(1, 52), 0, 8, 0, 9), 0);
  EXPECT_EQ(De(autre_).size(), 1u);
  XiLire(Ressources(), groupe_);
  EXPECT_EQ(ModifierIndisponibiliteRessource(1, s(1, 52), 0, 8, 0, 9), 0);
  // Two records from the set-up and the one just added.
  EXPECT_EQ(De(groupe_).size(), 3u);
}

TEST_F(SallesDeGroupeTest, LibererLeGroupeLibereSesSalles) {
  const auto s = [](Integer a, Integer b) { return TypeDomaineHebdomadaire::Intervalle(a, b); };
  XiLire(Ressources(), salle_);
  ASSERT_EQ(ModifierIndisponibiliteRessource(1, s(1, 10), 0, 2, 0, 5), 0);
  ASSERT_EQ(ModifierIndisponibiliteRessource(0, s(20, 30), 0, 8, 0, 9), 0);
  // Freeing places 3 and 4 of the group in weeks 2 and 3 frees its room there.
  XiLire(Ressources(), groupe_);
  // The request cuts a hole in a record covering places 2 to 5 in weeks 1 to 10, so what remains
  // needs several records. The checks below therefore ask what is covered and not how it is
  // divided.
  EXPECT_EQ(SupprimerIndisponibiliteRessource(1, s(2, 3), 0, 3, 0, 4), 0);
  EXPECT_EQ(XiNumeroCourant(Ressources()), groupe_);
  for (Cardinal n : {groupe_, salle_}) {
    SCOPED_TRACE(n);
    for (Integer place = 2; place <= 5; ++place) {
      const bool libere = place == 3 || place == 4;
      // Week 2 is among the freed weeks, so places 3 and 4 must be free there; week 4 is not, so
      // all four places stay covered.
      EXPECT_EQ(Couvre(n, 1, place, 2), !libere) << place;
      EXPECT_TRUE(Couvre(n, 1, place, 4)) << place;
    }
  }
  // A wish of the group, or the room of the group: only the resource itself.
  EXPECT_EQ(SupprimerIndisponibiliteRessource(0, s(20, 30), 0, 8, 0, 9), 0);
  EXPECT_TRUE(Couvre(salle_, 0, 8, 25));
  XiLire(Ressources(), salle_);
  // Freeing works downwards only: place 5 leaves the room and stays unavailable for the group.
  EXPECT_EQ(SupprimerIndisponibiliteRessource(1, s(1, 52), 0, 5, 0, 5), 0);
  EXPECT_FALSE(Couvre(salle_, 1, 5, 1));
  EXPECT_TRUE(Couvre(groupe_, 1, 5, 1));
}

}  // namespace
