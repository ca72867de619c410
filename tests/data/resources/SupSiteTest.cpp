/*
 * Checks the sites, the trips between them, the site settings, the texts for hours and the stored
 * layouts of both tables. Creating or deleting a site changes the trips table as well, and
 * deletion also reaches the rooms and, through hooks, the courses. The tests share the single
 * TSites instance, the resource table, three identifier counters and several global hook sets,
 * which the fixture class sets up and releases. Creating the sites tables also fills the site
 * hooks used when rooms are decoded, so the hooks must be cleared before that and not after.
 */
#include "data/resources/SupSite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "data/resources/AffichageHooks.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/Sites.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "platform/ByteOrder.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;

namespace {

// The texts of the keys this unit uses, in a fake dictionary.
std::string Texte(const std::string& cle, Integer) {
  if (cle == "SupEtatNomSiteDefaut") return "Site principal";
  if (cle == "SupConstH") return "h";
  if (cle == "SupTrajetSiteDelaiAucun") return "aucun";
  if (cle == "SupTrajetSitePasAvantNJours") return "pas avant %d jours";
  if (cle == "SupTrajetSitePasAvantDemain") return "demain";
  if (cle == "SupTrajetSitePasAvantSemaineProchaine") return "semaine";
  // An unknown key gives an empty text, which is why the one-month delay below has no text.
  return "";
}

class SitesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(TexteDeCleHook);
    hooks_.Keep(ServicesSites);
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(SignalerModificationHook);
    hooks_.Keep(ServicesAffichage);
    TexteDeCleHook = Texte;
    ServicesSites = {};
    ReferencesRessource = {};
    // With the counters at 0, the first site created has identifier 1, and the tests count on from
    // there.
    CompteurIdentifiantsSites = CompteurIdentifiantsTrajets = CompteurIdentifiantsRessources = 0;
    CreerTableRessources();
    SitesInstance()->CreerTables();
  }
  void TearDown() override {
    LibererSitesInstance();
    LibererTableRessources();
  }
  Cardinal Site(const std::string& nom) {
    EXPECT_TRUE(CreerSite(nom, 0x123456)) << nom;
    // Creation leaves the new site as the current record, and its number is read from there.
    return XiNumeroCourant(TableSites());
  }
  Cardinal Salle(const std::string& nom, Cardinal site) {
    InitialiserRessource(GenreSalle, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->DefinirOccurrences(1);
    // The room keeps the site's record number in memory. The site's identifier is used in the
    // stored form.
    Ressources()->DefinirSite(Integer(site));
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter());
    return XiNumeroCourant(Ressources());
  }
  // Sets how many places make up an hour, the unit behind the durations and hour texts. With 4, a
  // place lasts 15 minutes.
  static void PlacesParHeure(Integer g) {
    ServicesSites.NombrePlacesParHeure = [g] { return g; };
  }
  testsupport::HookGuard hooks_;
};

TEST_F(SitesTest, ChaqueNouveauSiteAmeneSesTrajetsDansLesDeuxSens) {
  struct Cas {
    const char* nom;
    Integer trajets;
  };
  // n sites have n x (n - 1) trips, one for each direction. The fourth site adds 2 x 3 trips to
  // the 6 already there, which makes 12.
  for (const Cas& c : {Cas{"A", 0}, Cas{"B", 2}, Cas{"C", 6}, Cas{"D", 12}}) {
    Site(c.nom);
    EXPECT_EQ(NombreDeTrajets(), c.trajets) << c.nom;
  }
  // Every ordered pair of distinct sites has its record, of value 0.
  for (Integer i = 1; i <= 4; ++i) {
    for (Integer j = 1; j <= 4; ++j) {
      if (i == j) continue;
      const Cardinal t = TrajetEntre(Cardinal(i), Cardinal(j));
      ASSERT_NE(t, 0u) << i << "->" << j;
      EXPECT_EQ(ValeurDeTrajet(t), 0);
    }
  }
  EXPECT_EQ(TrajetEntre(1, 1), 0u);
  // An existing pair, an unknown site and a taken name are all refused. The counters checked below
  // still stand at 4 and 12, so a refused creation uses up no identifier.
  EXPECT_FALSE(CreerTrajet(1, 2, 5));  // the pair exists
  EXPECT_FALSE(CreerTrajet(1, 99, 5));
  EXPECT_FALSE(CreerSite("b", 0));  // names are unique without regard to case
  EXPECT_EQ(NombreDeTrajets(), 12);
  EXPECT_EQ(CompteurIdentifiantsSites, 4u);
  EXPECT_EQ(CompteurIdentifiantsTrajets, 12u);
}

TEST_F(SitesTest, SupprimerUnSiteEmporteSesTrajetsEtDeplaceSesSalles) {
  CreerSitesParDefaut();
  // Creating the default site leaves no site current.
  EXPECT_EQ(XiNumeroCourant(TableSites()), 0u);
  CreerSitesParDefaut();  // names are unique: still one default site
  ASSERT_EQ(NombreDeSites(), 1);
  const Cardinal defaut = NumeroSiteDefaut();
  const Cardinal nord = Site("Nord");
  const Cardinal sud = Site("Sud");
  const Cardinal s1 = Salle("S1", nord);
  const Cardinal s2 = Salle("S2", sud);
  std::vector<Cardinal> coursModifies;
  Cardinal siteDonne = 99;
  ServicesSites.CoursDuSite = [](Cardinal site, std::vector<Cardinal>& cours) {
    // The literal 2 is the number of the site "Nord", the second one created after the default
    // site.
    if (site == 2) cours = {5, 8};
  };
  ServicesSites.ModifierSiteDesCours = [&](const std::vector<Cardinal>& cours, Cardinal site,
                                           const TypeDomaineHebdomadaire& semaines) {
    coursModifies = cours;
    siteDonne = site;
    // The courses lose the site for the whole range of weeks, 1 to 52.
    EXPECT_EQ(semaines, TypeDomaineHebdomadaire::Intervalle(1, 52));
  };
  EXPECT_TRUE(SitesInstance()->SiteUtilise(nord));
  ASSERT_EQ(NombreDeTrajets(), 6);
  // Deleting one of three sites takes away the 4 trips that touch it and leaves the 2 between the
  // other sites. Its room moves to the default site, and the room of the other site stays where it
  // is.
  ASSERT_TRUE(SitesInstance()->SupprimerSite(nord));
  EXPECT_EQ(NombreDeTrajets(), 2);
  EXPECT_EQ(TrajetEntre(defaut, sud) != 0 && TrajetEntre(sud, defaut) != 0, true);
  EXPECT_EQ(coursModifies, (std::vector<Cardinal>{5, 8}));
  EXPECT_EQ(siteDonne, 0u);  // no site
  EXPECT_EQ(SitePropreDeSalle(s1), defaut);
  EXPECT_EQ(SitePropreDeSalle(s2), sud);
  EXPECT_FALSE(ExisteSite(nord));
  // The default site stays, unless forced.
  EXPECT_FALSE(SitesInstance()->SupprimerSite(defaut));
  EXPECT_FALSE(SitesInstance()->RenommerSite(defaut, "Autre"));
  // SupprimerSiteCourant works on the current record, so the default site is read first. The
  // argument true forces the deletion that SupprimerSite refuses. With one site left there is no
  // pair, hence no trip.
  XiLire(TableSites(), defaut);
  EXPECT_TRUE(SupprimerSiteCourant(true));
  EXPECT_EQ(SitePropreDeSalle(s1), 0u);  // no room keeps a site that is gone
  EXPECT_EQ(NombreDeTrajets(), 0);
}

TEST_F(SitesTest, RenommerEtRecolorer) {
  const Cardinal a = Site("A");
  Site("B");
  EXPECT_FALSE(SitesInstance()->RenommerSite(a, "b"));
  EXPECT_EQ(NomDeSite(a), "A");
  EXPECT_TRUE(SitesInstance()->RenommerSite(a, "Annexe"));
  EXPECT_TRUE(SitesInstance()->ModifierCouleurSite(a, 0x00FF00));
  EXPECT_EQ(CouleurDeSite(a), 0x00FF00);
  // For a number without a site, renaming fails, the colour is the default one and the name is
  // empty.
  EXPECT_FALSE(SitesInstance()->RenommerSite(77, "X"));
  EXPECT_EQ(CouleurDeSite(77), CouleurSiteParDefaut);
  EXPECT_EQ(NomDeSite(77), "");
}

TEST_F(SitesTest, LesRangsSuiventLOrdreDesNoms) {
  // C is created before A, so the order by name differs from the order of the record numbers.
  const Cardinal c = Site("C");
  const Cardinal a = Site("A");
  TSites* s = SitesInstance();
  // The numbering differs between these methods: SiteDeRang and NomSiteDeRang count from 0,
  // SiteALaPosition and RangDuSite from 1. An undefined or unknown site gets the rank after the
  // last one, 3 for two sites.
  EXPECT_EQ(s->SiteDeRang(0), a);
  EXPECT_EQ(s->SiteALaPosition(2), c);
  EXPECT_EQ(s->NomSiteDeRang(1), "C");
  EXPECT_EQ(s->RangDuSite(a), 1);
  EXPECT_EQ(s->RangDuSite(TSites::SiteIndefini()), 3);
  EXPECT_EQ(s->RangDuSite(42), 3);
  std::vector<Integer> trajets;
  ASSERT_EQ(s->ListeTrajets(trajets), 2);
  EXPECT_EQ(Cardinal(trajets[0]), TrajetEntre(a, c));  // A -> C first
  EXPECT_EQ(Cardinal(trajets[1]), TrajetEntre(c, a));
  Cardinal site = 0;
  EXPECT_FALSE(s->SiteDIdentifiant(999, site, 1));
  EXPECT_EQ(site, 0u);
  EXPECT_TRUE(s->SiteDIdentifiant(IdentifiantDeSite(c), site, 1));
  EXPECT_EQ(site, c);
}

TEST_F(SitesTest, LesParametresParDefautEtLeursBornes) {
  ServicesSites.NombrePlacesParJour = [] { return 10; };
  TSites* s = SitesInstance();
  s->InitialiserParametres();
  EXPECT_EQ(s->PositionPause(1), 1);
  EXPECT_EQ(s->PositionPause(2), 5);
  EXPECT_EQ(s->PositionPause(3), 9);   // max(5 + 3, 10) - 1
  EXPECT_EQ(s->PositionPause(4), 9);   // places per day - 1
  EXPECT_EQ(s->MaxChangements(GenreProfesseur), 3);
  EXPECT_EQ(s->MaxChangements(GenrePartieOption), 3);
  // Rooms answer 10, and the setter refuses to change it.
  EXPECT_EQ(s->MaxChangements(GenreSalle), 10);
  EXPECT_FALSE(s->SetMaxChangements(GenreSalle, 4));
  // Pause numbers outside the valid range are refused when set and read as inactive.
  EXPECT_FALSE(s->SetPauseActive(0, true));
  EXPECT_FALSE(s->PauseActive(7));
  ServicesSites.NombrePlacesParJour = [] { return 4; };
  s->InitialiserParametres();
  EXPECT_EQ(s->PositionPause(2), 3);  // at least 3
  // The same formula with 4 places per day: max(3 + 3, 4) - 1 = 5.
  EXPECT_EQ(s->PositionPause(3), 5);
}

TEST_F(SitesTest, LesParametresSEcriventChampParChamp) {
  TSites* s = SitesInstance();
  s->InitialiserParametres();
  EXPECT_TRUE(s->SetModeSites(2));
  // A setter answers true only if the value really changed.
  EXPECT_FALSE(s->SetModeSites(2));  // unchanged
  EXPECT_TRUE(s->SetPauseActive(2, true));
  EXPECT_TRUE(s->SetPositionPause(3, 14));
  EXPECT_TRUE(s->SetMaxChangements(GenreClasse, 5));
  Byte bloc[TailleParametresSites];
  s->EcrireParametres(bloc);
  // In the block, pause n takes 8 bytes from offset 4 + 8 x (n - 1): a flag byte, then its
  // position 4 bytes further on. Pause 2 has its flag at 12 and its position at 16. The maximum
  // for teachers follows at 28 and the one for classes at 32. Bytes not set here must be 0.
  std::vector<Byte> attendu(TailleParametresSites, 0);
  attendu[0] = 2;
  PutLEInt32(attendu.data() + 8, 1);
  attendu[12] = 1;
  PutLEInt32(attendu.data() + 16, 10);
  PutLEInt32(attendu.data() + 24, 14);
  PutLEInt32(attendu.data() + 28, 3);
  PutLEInt32(attendu.data() + 32, 5);
  EXPECT_EQ(std::vector<Byte>(bloc, bloc + TailleParametresSites), attendu);
  TMemoryStream flux;
  s->EcrireParametres(flux);
  // The stream is rewound so that the second instance reads the block just written.
  flux.SetPosition(0);
  TSites autre;
  autre.LireParametres(flux);
  EXPECT_TRUE(autre.AvecPauses());
  EXPECT_EQ(autre.PositionPause(3), 14);
  // Groups share the maximum set for classes.
  EXPECT_EQ(autre.MaxChangements(GenreGroupe), 5);
}

TEST_F(SitesTest, UnReglageQuiNAPuEtreEcritEstSignaleEtAnnule) {
  TSites* s = SitesInstance();
  s->InitialiserParametres();
  Integer marques = 0;
  SignalerModificationHook = [&marques] { ++marques; };
  // When the settings can't be written, the setter puts the old value back, answers false and does
  // not report a change. The second half of the test shows the same call going through once
  // writing succeeds.
  ServicesSites.EcrireParametresFichier = [] { return false; };
  EXPECT_FALSE(s->SetModeSites(1));
  EXPECT_EQ(s->ModeSites(), 0);
  EXPECT_FALSE(s->SetMaxChangements(GenreProfesseur, 9));
  EXPECT_EQ(s->MaxChangements(GenreProfesseur), 3);
  EXPECT_EQ(marques, 0);
  ServicesSites.EcrireParametresFichier = [] { return true; };
  EXPECT_TRUE(s->SetModeSites(1));
  EXPECT_EQ(marques, 1);
}

TEST_F(SitesTest, LesValeursDeTrajet) {
  PlacesParHeure(4);
  struct Cas {
    Integer valeur, genre, index;
    const char* texte;
  };
  // The kinds are 0 for no delay, 1 for a duration, 2 for a number of days and 3 for a named
  // period. The index counts from 0: with 15-minute places, 45 minutes is 45 / 15 - 1 = 2, and -5
  // days is 5 - 1 = 4. No delay gives -1.
  const Cas cas[] = {
      {0, 0, -1, "aucun"},
      {45, 1, 2, " 0h45"},  // TexteHeure of 2 x 4 x 45 / 60 = 6 half places
      {15, 1, 0, " 0h15"},
      {-1, 2, 0, "demain"},
      {-5, 2, 4, "pas avant 5 jours"},
      {TrajetPasAvantSemaine, 3, 0, "semaine"},
      {TrajetPasAvantMois, 3, 2, ""},
  };
  for (const Cas& c : cas) {
    // Preset to a value that no case expects, so an index left unwritten would show.
    Integer index = 99;
    EXPECT_EQ(TSites::AnalyserTrajet(c.valeur, index), c.genre) << c.valeur;
    EXPECT_EQ(index, c.index) << c.valeur;
    EXPECT_EQ(TSites::TexteTrajet(c.valeur), c.texte) << c.valeur;
  }
  // These functions go the other way, from index to value: index 3 is (3 + 1) x 15 = 60 minutes,
  // and index 5 is -(5 + 1) days.
  EXPECT_EQ(TSites::DureeDeRang(0), 15);
  EXPECT_EQ(TSites::DureeDeRang(3), 60);
  EXPECT_EQ(TSites::DelaiJours(0), -1);
  EXPECT_EQ(TSites::DelaiJours(1), -2);
  EXPECT_EQ(TSites::DelaiJours(5), -6);
  EXPECT_EQ(TSites::DelaiPeriode(1), TrajetPasAvantQuinzaine);
  // Index 3 lies past the named periods and falls back to the rule for days, -(3 + 1).
  EXPECT_EQ(TSites::DelaiPeriode(3), -4);
  PlacesParHeure(0);
  EXPECT_EQ(TSites::DureeDeRang(2), 0);  // no division by zero before the grid is set
}

TEST_F(SitesTest, LesTextesDHeure) {
  struct Cas {
    Integer g, demiPlaces;
    const char* texte;
  };
  // The minutes are half places x 60 / (2 x places per hour), with the fraction dropped: 17 x 60 /
  // 8 = 127.5 gives 2h07. Hours below 10 are padded with a blank. The case {3, 5} gives an empty
  // text.
  const Cas cas[] = {
      {4, 17, " 2h07"}, {4, 6, " 0h45"},   {2, 3, " 0h45"},    {1, 25, "12h30"},
      {6, 23, " 1h55"}, {3, 5, ""},        {2, 400, "100h00"},
  };
  for (const Cas& c : cas) {
    PlacesParHeure(c.g);
    EXPECT_EQ(TexteHeure(c.demiPlaces), c.texte) << c.g << " " << c.demiPlaces;
  }
  PlacesParHeure(1);
  // At one place per hour, 2 x 12345 half places are 12345 hours. TexteHeureMilliers separates the
  // thousands, TexteHeure does not.
  EXPECT_EQ(TexteHeureMilliers(2 * 12345), "12 345h00");
  EXPECT_EQ(TexteHeure(2 * 12345), "12345h00");
  const std::string deuxPoints = ":";
  // The optional separator replaces the translated "h".
  EXPECT_EQ(TexteHeure(2, &deuxPoints), " 1:00");
}

TEST_F(SitesTest, LaPlageHoraire) {
  ServicesSites.NombrePlacesParJour = [] { return 8; };
  ServicesSites.JourDePlace = [](Integer p) { return p / 8 + 1; };
  ServicesSites.NomDuJour = [](Integer j) { return j == 2 ? std::string("mardi") : std::string("?"); };
  ServicesAffichage.LibelleDebutPlace = [](Integer p) { return IntToStr(8 + p) + "h00"; };
  ServicesAffichage.LibelleFinPlace = [](Integer p) { return IntToStr(9 + p) + "h00"; };
  std::string t;
  // With 8 places a day, place 10 is on day 10 / 8 + 1 = 2, at place 10 - 8 = 2 within that day,
  // so it starts at 8 + 2 = 10h00. Two places end with place 3, at 9 + 3 = 12h00. A length of 0
  // gives the start alone.
  TextePlageHoraire(10, 2, t);
  EXPECT_EQ(t, "mardi 10h00-12h00");
  TextePlageHoraire(10, 0, t);
  EXPECT_EQ(t, "mardi 10h00");
}

// --- stored layouts -----------------------------------------------------------------------------------

TEST_F(SitesTest, UnSiteStockeSeRelitEtSeReecritALIdentique) {
  const std::vector<Byte> s = FixtureBytes(__FILE__, "sit_courant.bin");
  ASSERT_EQ(Integer(s.size()), TailleStockeeSite);
  TFicheSite f{};
  ASSERT_TRUE(ConvertirSiteLu(s.data(), f, 40));
  EXPECT_EQ(f.Identifiant, 7u);
  EXPECT_EQ(LireChaineCourte(f.Nom, 30), "Annexe Nord");
  EXPECT_EQ(f.Couleur, 0x00336699);
  EXPECT_EQ(f.Adresse, 40);
  EXPECT_EQ(CompteurIdentifiantsSites, 7u);
  // The buffer is filled with a nonzero value first, so a byte left unwritten, padding included,
  // would break the comparison unless the fixture held that same value.
  std::vector<Byte> ecrit(TailleStockeeSite, 0xEE);
  ConvertirSiteEcrit(f, ecrit.data());
  EXPECT_EQ(ecrit, s);
}

TEST_F(SitesTest, UnTrajetStockeRetrouveSesSitesOuEstRefuse) {
  const std::vector<Byte> s = FixtureBytes(__FILE__, "tsi_courant.bin");
  ASSERT_EQ(Integer(s.size()), TailleStockeeTrajet);
  TFicheTrajet f{};
  // A marker: a refused read must leave the departure site as it was.
  f.SiteDepart = 3;
  EXPECT_FALSE(ConvertirTrajetLu(s.data(), f, 16));  // sites 7 and 9 do not exist
  EXPECT_EQ(f.SiteDepart, 3u);
  // The counter is set just below the wanted value, so that the next two sites get the identifiers
  // 7 and 9 named in the stored trip.
  CompteurIdentifiantsSites = 6;
  const Cardinal sept = Site("Sept");
  CompteurIdentifiantsSites = 8;
  const Cardinal neuf = Site("Neuf");
  ASSERT_EQ(IdentifiantDeSite(neuf), 9u);
  ASSERT_TRUE(ConvertirTrajetLu(s.data(), f, 16));
  EXPECT_EQ(f.SiteDepart, sept);
  EXPECT_EQ(f.SiteArrivee, neuf);
  EXPECT_EQ(f.Valeur, -5);
  EXPECT_EQ(f.Identifiant, 12u);
  // Creating the second site also created trips and moved this counter, so the test asks for a
  // lower bound.
  EXPECT_GE(CompteurIdentifiantsTrajets, 12u);
  std::vector<Byte> ecrit(TailleStockeeTrajet);
  ConvertirTrajetEcrit(f, ecrit.data());
  EXPECT_EQ(ecrit, s);
  f.SiteArrivee = 55;  // a site that is gone: no site written, refused when read again
  ConvertirTrajetEcrit(f, ecrit.data());
  EXPECT_EQ(GetLE32(ecrit.data() + 8), 0u);
  TFicheTrajet relu{};
  EXPECT_FALSE(ConvertirTrajetLu(ecrit.data(), relu, 32));
}

TEST_F(SitesTest, LesSallesStockeesRetrouventLeurSite) {
  // Filled when the sites table is created: the resource conversions read
  // a room's stored site identifier through them.
  CreerSitesParDefaut();
  const Cardinal nord = Site("Nord");
  ASSERT_TRUE(ReferencesRessource.SiteDIdentifiant);
  EXPECT_EQ(ReferencesRessource.SiteDIdentifiant(Integer(IdentifiantDeSite(nord))), Integer(nord));
  // A stored identifier that matches no site leads to the default site, so a room read from a base
  // still gets an existing one.
  EXPECT_EQ(ReferencesRessource.SiteDIdentifiant(777), Integer(NumeroSiteDefaut()));
  EXPECT_EQ(ReferencesRessource.IdentifiantSite(Integer(nord)), Integer(IdentifiantDeSite(nord)));
}

}  // namespace
