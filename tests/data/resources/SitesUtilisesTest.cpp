/*
 * Checks how trips and used sites are reckoned in weeks: the margin a forbidden trip adds around a
 * set of weeks, the site that answers for a room or a course, and the merging, covering,
 * restricting and clash search of sets of used sites. The first three tests build trips by hand
 * and create no tables. The others share a fixture that creates the resource, relation and site
 * tables with three sites, and answers questions about the current course from its own fields. A
 * test sets those fields or adds rooms, then builds its set of sites and compares the weeks.
 */
#include "data/resources/SitesUtilises.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/Sites.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "support/HookGuard.h"

namespace {

using D7 = TypeDomaineHebdomadaire;

D7 Sem(Integer a, Integer b) { return D7::Intervalle(a, b); }

// A negative value counts days, the three constants count weeks. The margin is the number of
// further weeks the ban can reach: weeks less one, or days less one divided by seven and rounded
// up. So 8 days give 7 / 7 = 1, while 9 days give 8 / 7, hence 2.
TEST(TrajetsUtilises, LesMargesDesInterdictions) {
  struct Cas {
    Integer valeur, jours, semaines, marge;
  };
  const Cas cas[] = {
      {-1, 1, 0, 0},
      {-2, 2, 0, 1},
      {-5, 5, 0, 1},
      {-8, 8, 0, 1},
      {-9, 9, 0, 2},
      {TrajetPasAvantSemaine, 0, 1, 0},
      {TrajetPasAvantQuinzaine, 0, 2, 1},
      {TrajetPasAvantMois, 0, 4, 3},
  };
  for (const Cas& c : cas) {
    TUsedTrajetSiteInterdit t(1, 2, c.valeur);
    // Both start at -1, which no case expects, so an output left unwritten fails the comparison.
    Integer jours = -1, semaines = -1;
    EXPECT_TRUE(t.DelaiInterdiction(jours, semaines)) << c.valeur;
    EXPECT_EQ(jours, c.jours) << c.valeur;
    EXPECT_EQ(semaines, c.semaines) << c.valeur;
    TUsedTrajetsSites trajets;
    trajets.Enregistrer(new TUsedTrajetSiteInterdit(1, 2, c.valeur), 1);
    EXPECT_EQ(trajets.Marge(1), c.marge) << c.valeur;
    // The trip went into group 1, so group 0 must keep its margin of 0.
    EXPECT_EQ(trajets.Marge(0), 0);
    EXPECT_EQ(trajets.NombreTrajets(1), 1);
    // The trip built as (1, 2) is looked up in group 1 with its sites swapped, as (2, 1).
    EXPECT_NE(trajets.Trouver(1, 1, 2, 1), nullptr);
  }
  Integer jours = -1, semaines = -1;
  EXPECT_FALSE(TUsedTrajetSiteInterdit(1, 2, 30).DelaiInterdiction(jours, semaines));
  // A refusal still writes both outputs; left at -1 they would add up to -2.
  EXPECT_EQ(jours + semaines, 0);
}

TEST(TrajetsUtilises, LaDureeEnPlaces) {
  // Four places an hour make a place 15 minutes long: 45 minutes fill 3 places, 20 minutes round
  // down to 1, and a negative value, being a ban, takes none.
  testsupport::HookGuard hook(ServicesSites.NombrePlacesParHeure, [] { return 4; });
  EXPECT_EQ(TUsedTrajetSiteDuree(1, 2, 45).DureeEnPlaces(), 3);
  EXPECT_EQ(TUsedTrajetSiteDuree(1, 2, 20).DureeEnPlaces(), 1);
  EXPECT_EQ(TUsedTrajetSiteDuree(1, 2, -3).DureeEnPlaces(), 0);
  EXPECT_FALSE(TUsedTrajetSiteDuree(1, 2, 20).EstInterdit());
}

TEST(TrajetsUtilises, LeDomaineElargi) {
  TUsedTrajetsSites trajets;
  D7 r;
  EXPECT_FALSE(trajets.DomaineElargi(Sem(5, 6), r));  // no margin
  EXPECT_EQ(r, Sem(5, 6));
  trajets.Enregistrer(new TUsedTrajetSiteInterdit(1, 2, -5), 0);               // before: 1
  trajets.Enregistrer(new TUsedTrajetSiteInterdit(1, 3, TrajetPasAvantMois), 1);  // after: 3
  EXPECT_TRUE(trajets.DomaineElargi(Sem(5, 6), r));
  // Group 0 widens the weeks before and group 1 after: 5 - 1 = 4 and 6 + 3 = 9.
  EXPECT_EQ(r, Sem(4, 9));
  EXPECT_TRUE(trajets.DomaineElargi(Sem(1, 1) + Sem(50, 50), r));
  // Each run grows separately and is cut to the year. Week 1 cannot start earlier and reaches 4;
  // week 50 starts at 49 and would end at 53, so it stops at 52.
  EXPECT_EQ(r, Sem(1, 4) + Sem(49, 52));
  // The answer tells whether weeks were gained: a full year has no room left, and an empty domain
  // has nothing to widen.
  EXPECT_FALSE(trajets.DomaineElargi(Sem(1, 52), r));
  EXPECT_FALSE(trajets.DomaineElargi(D7(), r));
}

class SitesUtilisesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The guard is given the hooks before they are replaced below, so that it sees their values
    // from before the test.
    hooks_.Keep(TexteDeCleHook);
    hooks_.Keep(ServicesSites);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(ReferencesRessource);
    TexteDeCleHook = [](const std::string& cle, Integer) {
      return cle == "SupEtatNomSiteDefaut" ? std::string("Principal") : std::string();
    };
    ServicesSites = {};
    ServicesRelations = {};
    ReferencesRessource = {};
    CreerTableRessources();
    CreerTableRelationsRessources();
    SitesInstance()->CreerTables();
    CreerSitesParDefaut();
    defaut = NumeroSiteDefaut();
    ASSERT_TRUE(CreerSite("Nord", 0x0000FF));
    // The number is read straight after the creation, while the new site is still the current
    // record; creating the next site first would lose it.
    nord = XiNumeroCourant(TableSites());
    ASSERT_TRUE(CreerSite("Sud", 0x00FF00));
    sud = XiNumeroCourant(TableSites());
    // The hooks read the fixture's fields when called, so a test can change the course's site or
    // rooms after SetUp.
    ServicesSites.SiteDuCours = [this] { return siteDuCours; };
    ServicesSites.SallesDuCours = [this](std::vector<TSalleDeCours>& s) { s = salles; };
  }
  void TearDown() override {
    LibererSitesInstance();
    LibererTableRelationsRessources();
    LibererTableRessources();
  }
  // Adds a room and answers its record number. The fields are filled in the current record before
  // Ajouter stores it, and the counter gives each room its own identifier. More than one
  // occurrence makes it a shared room.
  Cardinal Salle(const std::string& nom, Cardinal site, Integer occurrences = 1) {
    InitialiserRessource(GenreSalle, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->DefinirOccurrences(occurrences);
    Ressources()->DefinirSite(Integer(site));
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter());
    return XiNumeroCourant(Ressources());
  }
  // Builds a set limited to weeks 1 to 52 from pairs of site and weeks, with 0 as user and link.
  std::unique_ptr<TUsedSites> Ensemble(std::initializer_list<std::pair<Cardinal, D7>> entrees) {
    auto s = std::make_unique<TUsedSites>(SitesInstance(), Sem(1, 52), TSites::SiteIndefini(), true);
    for (const auto& [site, semaines] : entrees) s->AjouterSite(site, semaines, 0, 0);
    return s;
  }

  Cardinal defaut = 0, nord = 0, sud = 0, siteDuCours = 0;
  std::vector<TSalleDeCours> salles;
  testsupport::HookGuard hooks_;
};

TEST_F(SitesUtilisesTest, UnCoursAvecSonSiteLeGardeQuellesQueSoientSesSalles) {
  const Cardinal s1 = Salle("S1", nord), s2 = Salle("S2", sud);
  salles = {{s1, 1, Sem(1, 10)}, {s2, 2, Sem(5, 20)}};
  const TSites* s = SitesInstance();
  Cardinal site = 99;
  bool unSite = true;
  // The course's own site decides here, although the rooms are in north and south; 0 further down
  // means that the course has none.
  siteDuCours = sud;
  EXPECT_TRUE(s->SiteDe(2, site, Sem(1, 52), &unSite));
  EXPECT_EQ(site, sud);
  siteDuCours = 0;
  // The rooms overlap in weeks 5 to 10, so no single site can be answered and the output goes back
  // to 0.
  EXPECT_FALSE(s->SiteDe(2, site, Sem(1, 52), &unSite));  // two sites over the same weeks
  EXPECT_EQ(site, 0u);
  EXPECT_TRUE(unSite);
  EXPECT_TRUE(s->SiteDe(2, site, Sem(1, 4), &unSite));  // only the first room's weeks
  salles = {{s1, 1, Sem(1, 4)}, {s2, 2, Sem(5, 20)}};
  // With the rooms in weeks 1 to 4 and 5 to 20, each week has one site, which is enough for a
  // positive answer over the whole year.
  EXPECT_TRUE(s->SiteDe(2, site, Sem(1, 52), nullptr));
  TEnsembleNumeros liste;
  EXPECT_TRUE(s->SitesDesSallesDuCours(site, &liste, Sem(1, 52)));
  EXPECT_EQ(liste.NombreElements, 2u);
  EXPECT_EQ(CouleurSiteDuDomaine(Sem(1, 52), false), 0x0000FF);  // the first weeks are the north's
  salles = {{s1, 1, Sem(1, 10)}, {s2, 2, Sem(5, 20)}};
  // Overlapping rooms leave no site to take a colour from, hence the default one.
  EXPECT_EQ(CouleurSiteDuDomaine(Sem(1, 52), false), CouleurSiteParDefaut);
}

TEST_F(SitesUtilisesTest, UneSalleDUnGroupePrendLeSiteDuGroupe) {
  const Cardinal groupe = Salle("Labos", sud);
  const Cardinal salle = Salle("Labo 1", nord);
  const Cardinal partagee = Salle("Amphi", nord, 2);
  ASSERT_TRUE(CreerRelation(groupe, salle));
  ASSERT_TRUE(CreerRelation(groupe, partagee));
  Cardinal site = 0;
  // SiteDe takes no resource number here and works on the current one, so the room must be read
  // first.
  XiLire(Ressources(), salle);
  EXPECT_TRUE(SitesInstance()->SiteDe(1, site, Sem(1, 52), nullptr));
  EXPECT_EQ(site, sud);
  XiLire(Ressources(), partagee);  // a shared room keeps its own site
  SitesInstance()->SiteDe(1, site, Sem(1, 52), nullptr);
  EXPECT_EQ(site, nord);
}

TEST_F(SitesUtilisesTest, LeSiteIndefiniCompteCommeLeSiteParDefaut) {
  // The entry for site 0 joins the default site's: weeks 1-2 and 3 become 1-3 under one site.
  auto s = Ensemble({{0, Sem(1, 2)}, {defaut, Sem(3, 3)}, {nord, Sem(70, 80)}});
  EXPECT_EQ(s->NombreSites(), 1);  // no week of the north is in weeks 1..52
  EXPECT_EQ(s->UsedSiteDe(defaut)->Semaines, Sem(1, 3));
  EXPECT_TRUE(s->UtiliseSite(TSites::SiteIndefini()));
}

TEST_F(SitesUtilisesTest, AnalyserLesSites) {
  Cardinal site;
  D7 semaines;
  bool disjoints;
  // An empty set passes as one without conflict: the answer is true and the weeks count as
  // disjoint.
  EXPECT_TRUE(Ensemble({})->AnalyserSites(site, semaines, disjoints));
  EXPECT_TRUE(disjoints);
  EXPECT_TRUE(Ensemble({{nord, Sem(2, 3)}})->AnalyserSites(site, semaines, disjoints));
  EXPECT_EQ(site, nord);
  EXPECT_EQ(semaines, Sem(2, 3));
  // Neighbours apart, the first and the third share week 2.
  auto s = Ensemble({{defaut, Sem(1, 2)}, {nord, Sem(3, 4)}, {sud, Sem(2, 2)}});
  EXPECT_FALSE(s->AnalyserSites(site, semaines, disjoints));
  EXPECT_FALSE(disjoints);
  EXPECT_EQ(site, 0u);
  EXPECT_EQ(semaines, Sem(2, 2));
  // A clash between neighbours answers no weeks.
  s = Ensemble({{defaut, Sem(1, 2)}, {nord, Sem(2, 4)}, {sud, Sem(1, 1)}});
  EXPECT_FALSE(s->AnalyserSites(site, semaines, disjoints));
  EXPECT_FALSE(disjoints);
  EXPECT_TRUE(semaines.EstVide());
  s = Ensemble({{defaut, Sem(1, 2)}, {nord, Sem(3, 4)}});
  // Two sites make the answer false even though no week is shared; the flag tells this case from a
  // clash.
  EXPECT_FALSE(s->AnalyserSites(site, semaines, disjoints));
  EXPECT_TRUE(disjoints);
  // North uses week 4, so the default site meets another one in weeks 4 to 9. Seen from north, the
  // default site's weeks 1-2 fall outside.
  EXPECT_TRUE(s->AutreSiteSurSemaines(defaut, Sem(4, 9)));
  EXPECT_FALSE(s->AutreSiteSurSemaines(nord, Sem(4, 9)));
  EXPECT_FALSE(s->AutreSiteSurSemaines(defaut, D7()));
}

TEST_F(SitesUtilisesTest, RecouvrirParUnEnsembleVideDonneLesMemesSites) {
  auto s = Ensemble({{nord, Sem(1, 5)}, {sud, Sem(6, 9)}});
  auto vide = Ensemble({});
  // Recouvrir hands back a new set that the caller owns, also when the covering set is empty or
  // null.
  std::unique_ptr<TUsedSites> r(s->Recouvrir(vide.get()));
  EXPECT_TRUE(r->MemesSites(*s));
  EXPECT_EQ(r->UsedSiteDe(sud)->Semaines, Sem(6, 9));
  std::unique_ptr<TUsedSites> r2(s->Recouvrir(nullptr));
  EXPECT_TRUE(r2->MemesSites(*s));
  // Covering by another set: its weeks win.
  auto autre = Ensemble({{defaut, Sem(4, 7)}});
  std::unique_ptr<TUsedSites> r3(s->Recouvrir(autre.get()));
  EXPECT_EQ(r3->NombreSites(), 3);
  // Weeks 4-7 go to the covering site: north keeps 1-3 of its 1-5, and south 8-9 of its 6-9.
  EXPECT_EQ(r3->UsedSiteDe(nord)->Semaines, Sem(1, 3));
  EXPECT_EQ(r3->UsedSiteDe(sud)->Semaines, Sem(8, 9));
  EXPECT_EQ(r3->UsedSiteDe(defaut)->Semaines, Sem(4, 7));
}

TEST_F(SitesUtilisesTest, ConflitsRestrictionEtPremierSite) {
  auto s = Ensemble({{defaut, Sem(10, 12)}, {nord, Sem(3, 5)}, {sud, Sem(3, 4)}});
  TUsedSites* conflits = nullptr;
  EXPECT_TRUE(s->SitesEnConflit(Sem(1, 52), conflits));
  // The set of conflicts belongs to the caller, but its entries are those of the source set.
  // Declared after it, garde is destroyed first.
  std::unique_ptr<TUsedSites> garde(conflits);
  EXPECT_EQ(conflits->NombreSites(), 2);
  EXPECT_EQ(conflits->UsedSiteDe(nord), s->UsedSiteDe(nord));  // the entries themselves
  // The domain holds the shared weeks 3-4, not the union, which would be 3-5 with north's entry.
  EXPECT_EQ(conflits->Domaine(), Sem(3, 4));
  Cardinal premier = 0;
  EXPECT_TRUE(s->PremierSiteUtilise(premier));
  EXPECT_EQ(premier, nord);  // a tie on week 3: the lower site number
  D7 restantes;
  s->Restreindre(Sem(4, 10), restantes);
  // Cut to weeks 4-10, north keeps 4-5, south 4 and the default site 10.
  EXPECT_EQ(restantes, Sem(4, 5) + Sem(10, 10));
  EXPECT_EQ(s->UsedSiteDe(sud)->Semaines, Sem(4, 4));
  EXPECT_EQ(s->Domaine(), restantes);
  s->Restreindre(Sem(20, 30), restantes);
  // Sites left without weeks are dropped from the set, not kept empty.
  EXPECT_EQ(s->NombreSites(), 0);
  EXPECT_FALSE(s->PremierSiteUtilise(premier));
}

TEST_F(SitesUtilisesTest, LesUtilisateursSuiventLesFusions) {
  const TSites* sites = SitesInstance();
  TUsedSitesAvecUtilisateurs a(sites, Sem(1, 52), 0, true);
  a.AjouterSite(nord, Sem(1, 2), 11, 101);
  // The same site added again joins the existing entry, which then has two users, one for each
  // link.
  a.AjouterSite(nord, Sem(5, 6), 12, 102);
  TUsedSitesAvecUtilisateurs b(sites, Sem(1, 52), 0, true);
  b.AjouterSite(sud, Sem(3, 3), 13, 103);
  std::unique_ptr<TUsedSites> f(a.Fusionner(&b, true));
  // The merge must build the derived kind of set, or the users would be lost.
  ASSERT_NE(dynamic_cast<TUsedSitesAvecUtilisateurs*>(f.get()), nullptr);
  const TUsedSite* n = f->UsedSiteDe(nord);
  ASSERT_EQ(n->NombreUtilisateurs(), 2);
  Integer i = -1;
  TUsedSite* u = nullptr;
  std::vector<Cardinal> liens;
  while (n->UtilisateurSuivant(i, u)) liens.push_back(u->Lien());
  EXPECT_EQ(liens, (std::vector<Cardinal>{101, 102}));
  // The end of the walk puts the index back to -1, ready for another walk.
  EXPECT_EQ(i, -1);
  EXPECT_EQ(f->UsedSiteDe(sud)->NombreUtilisateurs(), 1);
  EXPECT_EQ(a.NombreSites(), 1);  // merged as new: a unchanged
  // Merged in place, the answer is the set itself, so it must not be given to an owning pointer.
  EXPECT_EQ(a.Fusionner(&b, false), &a);
  EXPECT_EQ(a.NombreSites(), 2);
}

TEST_F(SitesUtilisesTest, LesTrajetsQuiTouchentLesSitesUtilises) {
  ASSERT_TRUE(ModifierValeurTrajetNumero(TrajetEntre(nord, sud), 30));
  ASSERT_TRUE(ModifierValeurTrajetNumero(TrajetEntre(sud, nord), -5));
  ASSERT_TRUE(ModifierValeurTrajetNumero(TrajetEntre(defaut, nord), TrajetPasAvantQuinzaine));
  auto utilises = Ensemble({{nord, Sem(1, 52)}});
  TUsedTrajetsSites trajets(SitesInstance(), *utilises);
  EXPECT_EQ(trajets.NombreTrajets(0), 2);  // north -> south 30, north -> default 0
  EXPECT_EQ(trajets.NombreTrajets(1), 2);
  // The trip from north to south is found with its sites swapped here, while the trips into north
  // below are found with the departure first.
  ASSERT_NE(trajets.Trouver(0, 1, sud, nord), nullptr);
  EXPECT_EQ(trajets.Trouver(0, 1, sud, nord)->Valeur, 30);
  EXPECT_NE(trajets.Trouver(1, 0, sud, nord), nullptr);
  EXPECT_NE(trajets.Trouver(1, 0, defaut, nord), nullptr);
  // The trips into north carry the bans, 5 days and a fortnight, each with a margin of 1. Those
  // leaving north, 30 and 0, ask for no further week.
  EXPECT_EQ(trajets.Marge(0), 1);
  EXPECT_EQ(trajets.Marge(1), 0);
}

}  // namespace
