// Resource unavailabilities: stored layouts (fixtures from
// tools/generer_indisponibilites.py), walks, rectangles and model copies.
#include "data/resources/SupIndisponibilites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"

namespace {

std::vector<Byte> Fixture(const std::string& nom) {
  std::ifstream f(std::filesystem::path(__FILE__).parent_path() / "data" / nom, std::ios::binary);
  return std::vector<Byte>(std::istreambuf_iterator<char>(f), {});
}

class SupIndisponibilitesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReferencesRessource = {};
    CompteurIdentifiantsRessources = 0;
    CreerTableRessources();
    CreerTableIndisponibilites();
    inaccessibleAvant_ = RessourceInaccessibleHook;
    RessourceInaccessibleHook = [](Cardinal) { return false; };  // no protection in these tests
  }
  void TearDown() override {
    OperationPlageHook = nullptr;
    RessourceInaccessibleHook = inaccessibleAvant_;
    PlacesParJourHook = nullptr;
    LibererTableIndisponibilites();
    LibererTableRessources();
  }
  Cardinal Creer(TGenreRessource genre, const std::string& nom, Integer adresse) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    Ressources()->Adresse = adresse;
    return UniteRessources.Ajouter() ? XiNumeroCourant(Ressources()) : 0;
  }
  std::function<bool(Cardinal)> inaccessibleAvant_;
};

TEST_F(SupIndisponibilitesTest, LesDeuxDispositions) {
  const Cardinal prof = Creer(GenreProfesseur, "Dupont", 1001);
  const std::vector<Byte> ancien = Fixture("irs_avant_303.bin");
  const std::vector<Byte> courant = Fixture("irs_courant.bin");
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
  std::vector<Byte> ecrit(TailleStockeeIndisponibilite);
  ASSERT_TRUE(EcrireIndisponibiliteStockee(f, ecrit.data()));
  EXPECT_EQ(ecrit, courant);
  // A record whose resource no longer exists is refused.
  std::vector<Byte> perdu = courant;
  perdu[0] = 0x77;
  EXPECT_FALSE(LireIndisponibiliteStockee(1, perdu.data(), f, 24));
}

TEST_F(SupIndisponibilitesTest, RectanglesEnPlages) {
  using P = std::vector<std::pair<Integer, Integer>>;
  EXPECT_EQ(PlagesRectangle(0, 2, 2, 5, 10), (P{{2, 5}, {12, 15}, {22, 25}}));
  EXPECT_EQ(PlagesRectangle(0, 0, 2, 9, 10), (P{{0, 29}}));
  EXPECT_EQ(PlagesRectangle(1, 3, 1, 8, 10), (P{{13, 18}}));
  EXPECT_TRUE(PlagesRectangle(0, 0, 2, 9, 0).empty());
}

TEST_F(SupIndisponibilitesTest, ModifierEtParcourir) {
  const Cardinal prof = Creer(GenreProfesseur, "Dupont", 1);
  PlacesParJourHook = [] { return 10; };
  XiLire(Ressources(), prof);
  EXPECT_EQ(ModifierIndisponibiliteRessource(1, TypeDomaineHebdomadaire::Intervalle(1, 10), 0, 2, 2, 5), 0);
  EXPECT_EQ(ModifierIndisponibiliteRessource(0, TypeDomaineHebdomadaire::Intervalle(20, 30), 4, 0, 4, 9), 0);
  Integer n = 0;
  PourChaqueDisponibiliteRessource([&n] { return ++n, false; }, 1, TypeDomaineHebdomadaire::Intervalle(5, 5), false);
  EXPECT_EQ(n, 3);
  n = 0;
  PourChaqueDisponibiliteRessource([&n] { return ++n, false; }, 1, TypeDomaineHebdomadaire::Intervalle(11, 52), false);
  EXPECT_EQ(n, 0);
  PourChaqueDisponibiliteRessource([&n] { return ++n, false; }, 0, {}, true);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(XiNumeroCourant(Ressources()), prof);
  RessourceInaccessibleHook = [](Cardinal) { return true; };
  EXPECT_EQ(ModifierIndisponibiliteRessource(1, TypeDomaineHebdomadaire::Intervalle(1, 10), 0, 0, 0, 0), 2);
  EXPECT_EQ(XiNombreFiches(Indisponibilites()), 4u);

  DimensionnerGrillesDisponibilite(50);
  CalculerDisponibiliteRessourceCourante(true, TypeDomaineHebdomadaire::Intervalle(1, 10), [] {});
  EXPECT_EQ(DisponibiliteCalculee()->Grilles[3][12], BitIndisponible | BitIndispoToutesSemaines);
  EXPECT_EQ(DisponibiliteCalculee()->Grilles[3][16], 0u);
  LibererDisponibiliteCalculee();
  DimensionnerGrillesDisponibilite(0);
}

TEST_F(SupIndisponibilitesTest, UneNouvelleRessourcePrendLesIndisponibilitesDuModele) {
  const Cardinal modele = Creer(GenreSalle, "", 1);
  AjouterIndisponibilite(modele, 1, 0, 4, TypeDomaineHebdomadaire::Intervalle(1, 52));
  AjouterIndisponibilite(modele, 0, 8, 9, TypeDomaineHebdomadaire::Intervalle(1, 52));
  const Cardinal salle = Creer(GenreSalle, "Salle 1", 2);
  XiLire(Ressources(), salle);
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
  ParametresBase()->ModifierDomaineVerrouillage(TypeDomaineHebdomadaire::Intervalle(1, 2));
  PlacesParJourHook = [] { return 10; };
  const Cardinal salle = Creer(GenreSalle, "Salle", 1);
  const Cardinal prof = Creer(GenreProfesseur, "Dupont", 2);
  XiLire(Ressources(), salle);
  Ressources()->SlotA = 1;  // a single room
  ASSERT_TRUE(UniteRessources.Modifier());
  std::vector<Cardinal> vus;
  OperationPlageHook = [&vus](Cardinal r, Byte, Integer, Integer, const TypeDomaineHebdomadaire& s, bool) {
    EXPECT_EQ(s, TypeDomaineHebdomadaire::Intervalle(3, 5));
    vus.push_back(r);
    return true;
  };
  TypeTableIndices liste{};
  for (Cardinal n : {salle, prof, Cardinal(99)}) TableIndInsererTrie(n, liste);
  Integer compteurs[3] = {0, 0, 0};
  ModifierIndisponibilitesRessources(liste, 1, TypeDomaineHebdomadaire::Intervalle(1, 5), 0, 0, 0, 3, compteurs);
  EXPECT_EQ(vus, (std::vector<Cardinal>{prof, salle}));  // single rooms last
  EXPECT_EQ(compteurs[0], 2);
  RessourceInaccessibleHook = [prof](Cardinal r) { return r == prof; };
  SupprimerIndisponibilitesRessources(liste, 1, TypeDomaineHebdomadaire::Intervalle(1, 5), 0, 0, 0, 3, compteurs);
  EXPECT_EQ(compteurs[0], 3);
  EXPECT_EQ(compteurs[2], 1);
  TableIndLiberer(liste);
  LibererParametresBase();
}

}  // namespace
