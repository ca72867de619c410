// The base opening order: every table created once however often it is
// asked, the default records of a new base made once, the positions of every
// table saved and restored in nested pairs, the tables declared in the
// order of their numbers, the placement work data made and freed once.
#include <gtest/gtest.h>

#include "data/resources/AffichageHooks.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupStatuts.h"
#include "data/resources/SupVisibilite.h"
#include "framework/Traduction.h"
#include "netlib/BaseDeTest.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace {

// A table that does not exist counts as 0, so its handle is not passed on.
Cardinal Nombre(const TUniteTableBase& unite) { return unite.Existe() ? XiNombreFiches(unite.Handle()) : 0; }

class SupOuverture : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(TexteDeCleHook);
    hooks_.Keep(ServicesOuverture);
    hooks_.Keep(ServicesAffichage);
    hooks_.Keep(FabriqueNetBaseHook);
    NouveauxParametresBase(45000);
    // Any other key is returned as its own text, so the default records get names that are not
    // empty without a translation file.
    TexteDeCleHook = [](const std::string& cle, Integer) {
      if (cle == "SupCivilite/DefautM") return std::string("M.");
      if (cle == "SupCivilite/DefautMlle") return std::string("Mlle");
      if (cle == "SupCivilite/DefautMme") return std::string("Mme");
      return cle;
    };
    // All the services are cleared first, so only the two set below are present during the
    // opening.
    ServicesOuverture = {};
    // The counter goes up here and down in LibererGrillesPlacement, so it holds the number of
    // grids alive: 0 when closed, 1 when open, and 2 if a second opening forgot to free the first.
    ServicesOuverture.CreerGrillesPlacement = [this](Integer places) {
      ++grilles;
      placesVues = places;
    };
    ServicesOuverture.LibererGrillesPlacement = [this] { --grilles; };
  }
  void TearDown() override {
    // The tables are freed before their rows are reset. The numbers are cleared because they are
    // global and one test fills them.
    LibererToutesLesTables();
    ReinitialiserTablesOuverture();
    for (Integer& n : NumerosTables) n = 0;
  }
  Integer grilles = 0;
  Integer placesVues = 0;
  testsupport::HookGuard hooks_;
};

TEST_F(SupOuverture, DeuxCreationsDeSuiteLaissentUnSeulJeuDeTables) {
  // With nothing opened the release must not be called, otherwise the counter would fall to -1.
  FermerDonneesPlacement();  // before any opening: nothing
  EXPECT_EQ(grilles, 0);
  CreerToutesLesTables();
  CreerStructuresParDefaut();
  // Proves that the tables were filled, so that the zero counts below can only come from the
  // second creation.
  ASSERT_GT(Nombre(UniteRessources), 0u);
  CreerToutesLesTables();
  EXPECT_TRUE(TablesOuvertes());
  for (const TUniteTableBase* u : {static_cast<const TUniteTableBase*>(&UniteCivilites), static_cast<const TUniteTableBase*>(&UnitePonderations),
                                   static_cast<const TUniteTableBase*>(&UniteRessources), static_cast<const TUniteTableBase*>(&UniteSites),
                                   static_cast<const TUniteTableBase*>(&UniteTrajets), static_cast<const TUniteTableBase*>(&UniteStatuts)}) {
    EXPECT_TRUE(u->Existe()) << u->Nom();
    EXPECT_EQ(Nombre(*u), 0u) << u->Nom();  // the second creation freed the first set
  }
  EXPECT_NE(VisibilitesRessources, nullptr);
  EXPECT_EQ(grilles, 1);  // made twice, freed once in between
  EXPECT_TRUE(DonneesPlacementOuvertes());
  // The grids are sized with the places per week of the preferences, and the opening remembers the
  // same number.
  EXPECT_EQ(placesVues, BlocPreferencesBase.PlacesSemaine());
  EXPECT_EQ(PlacesSemaineDonneesPlacement(), BlocPreferencesBase.PlacesSemaine());

  LibererToutesLesTables();
  LibererToutesLesTables();  // freeing what does not exist does nothing
  EXPECT_FALSE(UniteRessources.Existe());
  EXPECT_FALSE(UniteSites.Existe());
  EXPECT_EQ(VisibilitesRessources, nullptr);
  EXPECT_FALSE(DonneesPlacementOuvertes());
  EXPECT_EQ(grilles, 0);
}

TEST_F(SupOuverture, LesStructuresParDefautNeSontCreeesQuUneFois) {
  CreerToutesLesTables();
  CreerStructuresParDefaut();
  struct Cas {
    const TUniteTableBase* unite;
    Cardinal attendu;
  };
  // The numbers of default records in a new base; the second creation below is compared with the
  // same list.
  const Cas cas[] = {{&UniteCivilites, 4}, {&UnitePonderations, 13}, {&UniteCalendriers, 1},
                     {&UniteStatuts, 6},   {&UniteRessources, 6},    {&UniteSites, 1}};
  for (const Cas& c : cas) EXPECT_EQ(Nombre(*c.unite), c.attendu) << c.unite->Nom();

  // One weighting and one resource gone: the weightings are made only for
  // an empty table, the nameless resource of its kind comes back.
  XiPremier(Ponderations(), 0);
  // The deletion applies to the current record, which the call just before has set to the first
  // one.
  ASSERT_TRUE(UnitePonderations.Supprimer());
  XiPremier(Ressources(), 0);
  ASSERT_TRUE(UniteRessources.Supprimer());
  CreerStructuresParDefaut();
  // The weightings stay at 12, because a table that is not empty is left alone, while the
  // resources are back at 6.
  for (const Cas& c : cas)
    EXPECT_EQ(Nombre(*c.unite), c.unite == &UnitePonderations ? c.attendu - 1 : c.attendu) << c.unite->Nom();
}

TEST_F(SupOuverture, LesPairesImbriqueesRendentChacuneSesPositions) {
  CreerToutesLesTables();
  CreerStructuresParDefaut();
  Integer services = 0, servicesRendus = 0;
  // These two callbacks count the calls, to show that each save and each restoration also reaches
  // the services, once per pair.
  ServicesAffichage.SauverPointeurServices = [&] { ++services; };
  ServicesAffichage.RestaurerPointeurServices = [&] { ++servicesRendus; };
  auto aller = [](Cardinal ressource, Cardinal civilite, Cardinal statut) {
    XiLire(Ressources(), ressource);
    XiLire(Civilites(), civilite);
    XiLire(Statuts(), statut);
  };
  // Reads the four current positions without moving any of them, so it can be compared after each
  // restoration.
  auto positions = [] {
    return std::vector<Cardinal>{XiNumeroCourant(Ressources()), XiNumeroCourant(Civilites()),
                                 XiNumeroCourant(Statuts()), XiNumeroCourant(TableSites())};
  };
  aller(2, 3, 4);
  XiLire(TableSites(), 1);
  SauverTousLesPointeurs();
  aller(5, 1, 2);
  // Site 0 leaves the table without a current record; that state must be saved and given back like
  // any other position.
  XiLire(TableSites(), 0);
  SauverTousLesPointeurs();
  aller(6, 4, 6);
  // The last positions saved come back first: 5, 1, 2 and no site, then 2, 3, 4 and site 1. The
  // move to 6, 4, 6 was never saved and is lost.
  RestaurerTousLesPointeurs();
  EXPECT_EQ(positions(), (std::vector<Cardinal>{5, 1, 2, 0}));
  RestaurerTousLesPointeurs();
  EXPECT_EQ(positions(), (std::vector<Cardinal>{2, 3, 4, 1}));
  EXPECT_EQ(services, 2);
  EXPECT_EQ(servicesRendus, 2);
  // As many restorations as saves leave the stack empty.
  EXPECT_EQ(UniteRessources.ProfondeurPile(), 0u);
}

// With every row declaring (the course rows filled by stand-ins), the
// tables take the numbers of the base's files.
TEST_F(SupOuverture, LesTablesSontDeclareesDansLOrdreDeLeursNumeros) {
  nettest::EnvironnementBase env;
  testsupport::TempDir dir;
  static std::vector<std::string> declarees;
  declarees.clear();
  // One slot for each row, so every table declared here has an address of its own. Being static,
  // the array can be used by the lambda without a capture.
  static void* variables[NombreTablesOuverture] = {};
  for (TRangTableOuverture rang : {RTO_TYP, RTO_MAT, RTO_PRT, RTO_RGC, RTO_MCR, RTO_CRS, RTO_RLC, RTO_RPC, RTO_ICR,
                                    RTO_PRC, RTO_PSI}) {
    TRoutinesTableOuverture r;
    // The row is captured by value, because the routine is called after the loop has ended, when
    // the base declares its tables.
    r.Declarer = [rang] {
      DeclarerTableReseau(&variables[rang], 8, CodeTableOuverture(rang), TProceduresNetXi{});
    };
    ASSERT_TRUE(InscrireTableOuverture(rang, r));
  }
  // Rows run from 0 to NombreTablesOuverture - 1, so this one is just past the end and must be
  // refused.
  EXPECT_FALSE(InscrireTableOuverture(NombreTablesOuverture, {}));

  class TBase : public TNetBase {
   public:
    TBase()
        : TNetBase(CreerFormatterBinaire, [](TNetBase* b, TClasseFormatter c) -> TNetControleBase* {
            return new nettest::TControleTest(b, c);
          }) {}
    ~TBase() override { OublierTables(); }
    // The base leaves the order entirely to DeclarerToutesLesTables, which is what the test
    // examines.
    void DeclarerTables(const TypeVersionBase&) override { DeclarerToutesLesTables(); }
  };
  // Set before base 0 is requested, since that request calls the factory.
  FabriqueNetBaseHook = [] { return new TBase(); };
  TNetBase* base = NetBaseNumero(0);
  ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  base->ChangerVersion({"Test", 6, 0, 7, 0});
  // An assertion and not an expectation, because the loop below uses the 43 positions as indexes.
  ASSERT_EQ(base->NombreTables(), 43);
  // The position in this list is the number of the table. Inserting or moving a row shifts all the
  // numbers after it.
  const char* codes[] = {".CIV", ".PON", ".CAL", ".JRF", ".MAD", ".PAY", ".LIE", ".ELE", ".FMR", ".SFM", ".TYP",
                         ".MAT", ".RLM", ".CUR", ".MDL", ".STP", ".SIT", ".TSI", ".RES", ".PRT", ".RFM", ".RLR",
                         ".LPP", ".RLP", ".LCL", ".RGC", ".MCR", ".CRS", ".RLC", ".RPC", ".IRS", ".ICR", ".PAM",
                         ".RRU", ".PRC", ".APP", ".RRE", ".LSL", ".PSI", ".RRM", ".RCM", ".RAP", ".RGR"};
  for (Integer n = 0; n < 43; ++n)
    EXPECT_EQ(base->Fichier(n + 1)->Code(), codes[n]) << n;  // the control file is file 0
  EXPECT_EQ(NumerosTables[NT_CIV], 0);
  // Table numbers start at 0 and file numbers are one higher: .RES is table 18 and file 19.
  EXPECT_EQ(NumerosTables[NT_RES], 18);
  EXPECT_EQ(NumerosTables[NT_SIT], 16);
  EXPECT_EQ(NumerosTables[NT_TSI], 17);
  EXPECT_EQ(NumerosTables[NT_RAP], 41);
  EXPECT_EQ(NumerosTables[NT_RGR], 42);
}

}  // namespace
