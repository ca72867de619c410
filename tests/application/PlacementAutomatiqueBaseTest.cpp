// The automatic placement on generated bases, saved through the program's
// base files and checked by an independent script; its determinism, the
// placements of two bases fixed by a digest, its interruption and progress
// through the hooks, and failed courses.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "application/OuvertureBase.h"
#include "application/SupNetBase.h"
#include "application/SupTests.h"
#include "data/courses/SupDisponibiliteCours.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SuperviseurDeTest.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "placement/BaseGeneree.h"
#include "placement/FixturePlacement.h"
#include "placement/SupContrain.h"
#include "placement/SupCalcu.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class PlacementAuto : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(FabriqueNetBaseHook);
    hooks_.Keep(TexteDeCleHook);
    hooks_.Keep(AfficherMessageHook);
    hooks_.Keep(ServicesMatieres);
    hooks_.Keep(ServicesCours);
    hooks_.Keep(ServicesCommandesCours);
    hooks_.Keep(ServicesPlacement);
    hooks_.Keep(CoursDeplacableHook);
    hooks_.Keep(ServicesCalcul);
    InscrireFormatterBase();
    InstallerOuvertureBase();
    NouveauxParametresBase(45000);
    InitialiserParametresEtablissement();
    NouveauxParametresUtilisateur();
    NouveauxParametresTraitement();
    // The default calendar's holidays close some day in most weeks: the
    // courses over many weeks may be placed on them.
    TValeursParametresUtilisateur v = ParametresUtilisateur()->Valeurs();
    v.PlacementJoursFeries = true;
    ParametresUtilisateur()->Charger(v);
    FabriqueNetBaseHook = [] { return new TSupNetBaseUtilisateur(); };
    TexteDeCleHook = [](const std::string& cle, Integer) { return cle; };
    AfficherMessageHook = [](Integer, const std::string&, const std::string&, Integer) { return ID_Non; };
    EtatCalcul = {};
    EtatResolution = {};
  }
  void TearDown() override {
    LibererToutesLesTables();
    LibererNetBases();
    DesinstallerOuvertureBase();
    BlocPreferencesBase = {};
    InitialiserParametresEtablissement();
    for (Integer& n : NumerosTables) n = 0;
    EtatCalcul = {};
    EtatResolution = {};
  }
  // A new base in a folder of the temporary folder, its tables made.
  TNetBase* Base(const std::string& nom) {
    const fs::path dossier = fs::path(dir.File(nom));
    fs::create_directories(dossier);
    TNetBase* base = NetBaseNumero(0);
    EXPECT_EQ(base->SetNomFichier((dossier / "Lycee.SMP").string()), nullptr);
    base->ChangerVersion(VersionProduit());
    CreerTablesDeLaBase(base);
    CreerStructuresParDefaut();
    EXPECT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    return base;
  }
  // Saves the base and runs the checker on its files; its report.
  std::string Verifier(TNetBase* base, Integer& code) {
    CodeUtilisateurConnecte.clear();
    EXPECT_EQ(base->Ecrire(), nullptr);
    const fs::path nom = fs::path(base->Fichier(0)->NomFichier()).replace_extension("");
    const fs::path outil =
        fs::path(__FILE__).parent_path().parent_path() / "placement" / "tools" / "verifier_placement.py";
    const std::string sortie = dir.File("verification.txt");
    const Integer places = ValPlacesPrincipale()->Places();
    const std::string commande = "python3 '" + outil.string() + "' '" + nom.string() + "' " +
                                 std::to_string(PlacesParJour()) + " " + std::to_string(places) + " > '" + sortie +
                                 "' 2>&1";
    const int r = std::system(commande.c_str());
    code = WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    std::ifstream f(sortie);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // The state and place of every course, in record order.
  static std::map<Cardinal, std::pair<Byte, Cardinal>> Placements() {
    std::map<Cardinal, std::pair<Byte, Cardinal>> m;
    PourChaqueCours([&m] {
      m[CoursCourant()] = {TableCours()->Etat, TableCours()->Place};
      return false;
    });
    return m;
  }
  // A digest (64-bit FNV-1a) of the number, state, place, duration and
  // weeks of every course, in record order.
  static std::uint64_t Empreinte() {
    std::uint64_t h = 1469598103934665603ull;
    auto ajouter = [&h](const void* p, std::size_t n) {
      for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<const Byte*>(p)[i]) * 1099511628211ull;
    };
    PourChaqueCours([&] {
      const TypeCours& c = *TableCours();
      const Cardinal numero = CoursCourant();
      ajouter(&numero, sizeof numero);
      ajouter(&c.Etat, 1);
      ajouter(&c.Place, sizeof c.Place);
      ajouter(&c.Duree, sizeof c.Duree);
      ajouter(c.Semaines.Octets, 7);
      return false;
    });
    return h;
  }
  static TypeCours Fiche(Cardinal cours) {
    TypeCours c{};
    EXPECT_TRUE(XiCopierFiche(TableCours(), cours, &c));
    return c;
  }
  static Integer NombreEnEtat(Byte etat) {
    Integer n = 0;
    PourChaqueCours([&] {
      n += TableCours()->Etat == etat;
      return false;
    });
    return n;
  }
  testsupport::TempDir dir;
  testsupport::HookGuard hooks_;
};

bool PythonPourVerificateur() { return std::system("python3 -c pass > /dev/null 2>&1") == 0; }

TEST_F(PlacementAuto, AGeneratedBaseIsPlacedWithoutConflict) {
  if (!PythonPourVerificateur()) GTEST_SKIP() << "python3 absent";
  TNetBase* base = Base("a");
  const basegeneree::TBaseGeneree b = basegeneree::Generer(120, 7, PlacesParJour());
  // One course that can never be placed: its teacher is unavailable all week.
  const Cardinal prof = basegeneree::Ressource(GenreProfesseur, "Absent");
  ASSERT_TRUE(AjouterIndisponibilite(prof, 1, 0, ValPlacesPrincipale()->Places() - 1,
                                     TypeDomaineHebdomadaire::Intervalle(1, 52)));
  ASSERT_TRUE(CreerCours(1, 2, 0, false, TypeDomaineHebdomadaire::Intervalle(1, 10),
                         TypeDomaineHebdomadaire::Intervalle(1, 10)));
  const Cardinal impossible = CoursCourant();
  ASSERT_TRUE(AjouterRessourceAuCours(impossible, prof, TypeDomaineHebdomadaire::Intervalle(1, 10)));
  Integer progression = 0, rafraichissements = 0;
  ServicesCalcul.Progression = [&](TEtapeCalcul, Integer, Integer) { ++progression; };
  ServicesCalcul.RafraichirAffichages = [&] { ++rafraichissements; };
  LancerPlacementAutomatique(1);
  EXPECT_TRUE(EtatCalcul.ModeManuel);
  EXPECT_GT(progression, 0);
  EXPECT_EQ(rafraichissements, 1);
  const TypeCours i = [&] {
    TypeCours c{};
    XiCopierFiche(TableCours(), impossible, &c);
    return c;
  }();
  EXPECT_EQ(i.Etat, EC_EnEchec);
  // The solver window's flow: count, then resolve; the analysis explains it.
  EXPECT_GE(CompterEchecs(), 1);
  EXPECT_FALSE(ResoudreEchecs(0, 2));
  EXPECT_EQ(Fiche(impossible).OctetSolveur, RE_AucunePlageLibre);
  EXPECT_EQ(ClesRaisonEchec(RE_AucunePlageLibre, 0),
            std::vector<std::string>{"EcrCoursAucunePlageLibrePeutContenirCours"});
  const Integer places = NombreEnEtat(EC_Place), echecs = NombreEnEtat(EC_EnEchec);
  EXPECT_EQ(places + echecs, Integer(b.Cours.size()) + 1);
  EXPECT_GE(places, Integer(b.Cours.size()) * 9 / 10);
  Integer code = 0;
  const std::string rapport = Verifier(base, code);
  EXPECT_EQ(code, 0) << rapport;
  EXPECT_NE(rapport.find("placed " + std::to_string(places)), std::string::npos) << rapport;
}

// The bytes of the table one evaluation of a course gives over all its
// potential weeks.
std::vector<Byte> OctetsEvaluation(Cardinal cours) {
  EXPECT_TRUE(LireCours(cours));
  TValPlaces t(ValPlacesPrincipale()->Places(), 2);
  EvaluerContraintesCours(t, nullptr, TypeDomaineHebdomadaire::Intervalle(1, 52) * TableCours()->SemainesPotentielles,
                          true, ParametresEvaluation{}, 0, false, false);
  std::vector<Byte> octets(std::size_t(t.Places()) * sizeof(TEntreeValPlace));
  for (Integer i = 0; i < t.Places(); ++i)
    std::memcpy(octets.data() + std::size_t(i) * sizeof(TEntreeValPlace), &t.Entree(i), sizeof(TEntreeValPlace));
  return octets;
}

// The resource values kept by course across evaluations: after a placement
// run (each course's resources changed or not since its last evaluation),
// every course's evaluation gives the table a valuation without them gives.
TEST_F(PlacementAuto, TheKeptResourceValuesGiveTheTableOfANewValuation) {
  Base("a");
  const basegeneree::TBaseGeneree b = basegeneree::Generer(120, 7, PlacesParJour());
  LancerPlacementAutomatique(0);
  // One course of three taken out again: its resources' other courses see
  // new registrations, the rest the ones they kept.
  for (std::size_t k = 0; k < b.Cours.size(); k += 3) {
    ASSERT_TRUE(LireCours(b.Cours[k]));
    TOptionsPose o;
    o.Force = true;
    o.SemainesEvaluation = TypeDomaineHebdomadaire::Intervalle(1, 52);
    PoserCoursCourant(EC_NonPlace, TypeDomaineHebdomadaire::Intervalle(1, 52), PlaceIndefinie(), o);
  }
  std::vector<std::vector<Byte>> gardees;
  for (Cardinal c : b.Cours) gardees.push_back(OctetsEvaluation(c));
  // Twice with what they keep now, then anew.
  for (std::size_t k = 0; k < b.Cours.size(); ++k) EXPECT_TRUE(OctetsEvaluation(b.Cours[k]) == gardees[k]) << k;
  OublierValeursRessourcesGardees();
  for (std::size_t k = 0; k < b.Cours.size(); ++k) EXPECT_TRUE(OctetsEvaluation(b.Cours[k]) == gardees[k]) << k;
}

// The kept values of a resource whose other courses moved since: valued
// again after one course in three was taken out (their resources' other
// courses see new registrations on some days, the same on the others),
// every course's table is the one a valuation without kept values gives.
TEST_F(PlacementAuto, TheKeptValuesOfTheDaysTheRegistrationsKeptServeAfterOthersMoved) {
  Base("a");
  const basegeneree::TBaseGeneree b = basegeneree::Generer(120, 7, PlacesParJour());
  LancerPlacementAutomatique(0);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  for (Cardinal c : b.Cours) OctetsEvaluation(c);
  for (std::size_t k = 1; k < b.Cours.size(); k += 3) {
    ASSERT_TRUE(LireCours(b.Cours[k]));
    TOptionsPose o;
    o.Force = true;
    o.SemainesEvaluation = annee;
    PoserCoursCourant(EC_NonPlace, annee, PlaceIndefinie(), o);
  }
  std::vector<std::vector<Byte>> gardees;
  for (Cardinal c : b.Cours) gardees.push_back(OctetsEvaluation(c));
  // Again from the values kept through the move, then anew.
  for (std::size_t k = 0; k < b.Cours.size(); ++k) EXPECT_TRUE(OctetsEvaluation(b.Cours[k]) == gardees[k]) << k;
  OublierValeursRessourcesGardees();
  for (std::size_t k = 0; k < b.Cours.size(); ++k) EXPECT_TRUE(OctetsEvaluation(b.Cours[k]) == gardees[k]) << k;
}

// The week of the grid is its working days: on a base of six days and on a
// base of Monday alone, every placed course lies within a worked day of
// the week, the courses that find no room fail, and the saved base reads
// back as placed and passes the program's own verification.
TEST_F(PlacementAuto, TheWeekIsTheWorkingDays) {
  if (!PythonPourVerificateur()) GTEST_SKIP() << "python3 absent";
  struct Cas {
    const char* nom;
    Byte jours;
    Integer heures, parHeure, generes, placesSeul;
  };
  const Cas cas[] = {
      {"six", 0b1111110, 10, 2, 78, 3},  // Monday to Saturday, 20 places a day
      {"lundi", 0b0000010, 2, 1, 0, 2},  // Monday alone, 2 places
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    ASSERT_TRUE(ParametresBase()->ModifierJoursOuvres(c.jours) || c.jours == JoursOuvresParDefaut);
    BlocPreferencesBase.HeuresParJour = c.heures;
    BlocPreferencesBase.PlacesParJour = c.heures * c.parHeure;
    TNetBase* base = Base(c.nom);
    const Integer P = PlacesParJour(), N = P * NombreJoursDansEnsemble(c.jours);
    ASSERT_EQ(ValPlacesPrincipale()->Places(), N);
    ASSERT_EQ(PlaceIndefinie(), Cardinal(N));
    if (c.generes > 0) basegeneree::Generer(c.generes, 5, P);
    const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
    // Three one-place courses of one teacher, and a course whose teacher
    // is unavailable all week.
    const Cardinal seul = basegeneree::Ressource(GenreProfesseur, "Seul");
    std::vector<Cardinal> coursSeul;
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(CreerCours(1, 1, 0, false, semaines, semaines));
      coursSeul.push_back(CoursCourant());
      ASSERT_TRUE(AjouterRessourceAuCours(CoursCourant(), seul, semaines));
    }
    const Cardinal absent = basegeneree::Ressource(GenreProfesseur, "Absent");
    ASSERT_TRUE(AjouterIndisponibilite(absent, 1, 0, N - 1, TypeDomaineHebdomadaire::Intervalle(1, 52)));
    ASSERT_TRUE(CreerCours(1, 1, 0, false, semaines, semaines));
    const Cardinal impossible = CoursCourant();
    ASSERT_TRUE(AjouterRessourceAuCours(impossible, absent, semaines));
    // The generated resources lack their own relation and the classes their
    // partition: the base is repaired into a sound one first.
    hooks_.Replace(ConnecteEstAdministrateurHook, [] { return true; });
    (void)VerifierBase(ModeReparation, false, nullptr);
    ASSERT_FALSE(VerifierBase(ModeVerificationComplete, false, nullptr)) << AnomaliesTrouvees();

    LancerPlacementAutomatique(1);
    const auto places = Placements();
    for (const auto& [cours, etatPlace] : places) {
      SCOPED_TRACE(cours);
      const TypeCours f = Fiche(cours);
      if (!EtatPlace(f.Etat)) {
        EXPECT_EQ(f.Place, PlaceIndefinie());
        continue;
      }
      ASSERT_LT(Integer(f.Place), N);
      EXPECT_LE(Integer(f.Place) % P + Integer(f.Duree), P);
      EXPECT_TRUE(JoursOuvresBase().EstJourOuvre(JoursOuvresBase().JourDePlace(Integer(f.Place))));
    }
    EXPECT_EQ(Fiche(impossible).Etat, EC_EnEchec);
    Integer seulsPlaces = 0;
    for (Cardinal s : coursSeul) seulsPlaces += EtatPlace(Fiche(s).Etat);
    EXPECT_EQ(seulsPlaces, c.placesSeul);

    // Saved, checked from outside, read back as it was, and verified.
    Integer code = 0;
    const std::string rapport = Verifier(base, code);
    EXPECT_EQ(code, 0) << rapport;
    const fs::path nom = fs::path(base->Fichier(0)->NomFichier());
    LibererToutesLesTables();
    LibererNetBases();
    NouveauxParametresBase(1000);
    BlocPreferencesBase = {};
    base = NetBaseNumero(0);
    ASSERT_EQ(base->SetNomFichier(nom.string()), nullptr);
    ASSERT_TRUE(LireBaseDepuisFichiers(base));
    EXPECT_EQ(ParametresBase()->JoursOuvres().Jours(), c.jours);
    EXPECT_EQ(PlaceIndefinie(), Cardinal(N));
    EXPECT_TRUE(Placements() == places);
    EXPECT_FALSE(VerifierBase(ModeVerificationComplete, false, nullptr)) << AnomaliesTrouvees();
  }
}

TEST_F(PlacementAuto, TheSameBaseGivesTheSameResult) {
  std::map<Cardinal, std::pair<Byte, Cardinal>> premiers;
  for (int fois = 0; fois < 2; ++fois) {
    Base(fois == 0 ? "a" : "b");
    basegeneree::Generer(80, 11, PlacesParJour());
    LancerPlacementAutomatique(0);
    const auto m = Placements();
    if (fois == 0) {
      premiers = m;
    } else {
      EXPECT_TRUE(m == premiers);
    }
    LibererToutesLesTables();
    LibererNetBases();
  }
  EXPECT_FALSE(premiers.empty());
}

// The placements of a flat base and of a partition-heavy one (TD parts in
// a partition of 200, courses linking 30 to 100 of them, teachers without
// slack) on a grid of five days of 20 places, fixed by their digest: the
// engine's speed work must keep every place. The same with each failure
// handed at once to the failure resolution (one pass), whose search moves
// other courses: its speed work must keep them too. The saved bases pass
// the independent check.
struct TCasEmpreinte {
  const char* Nom;
  bool Partitions;
  int Cours;
  unsigned Graine;
  Integer Passes;
  std::uint64_t Empreinte;
  Integer Places;
};

// The digest of each base's placements after LancerPlacementAutomatique.
class PlacementAutoEmpreinte : public PlacementAuto {
 protected:
  void VerifierEmpreintes(std::initializer_list<TCasEmpreinte> cas) {
    const bool python = PythonPourVerificateur();
    for (const TCasEmpreinte& k : cas) {
      SCOPED_TRACE(k.Nom);
      (void)ParametresBase()->ModifierJoursOuvres(0b0111110);
      ASSERT_EQ(ParametresBase()->NombreJoursOuvres(), 5);
      TNetBase* base = Base(k.Nom);
      const basegeneree::TBaseGeneree b =
          k.Partitions ? basegeneree::GenererPartitions(k.Cours, k.Graine, PlacesParJour(), 5)
                       : basegeneree::Generer(k.Cours, k.Graine, PlacesParJour());
      ASSERT_EQ(Integer(b.Cours.size()), k.Cours);
      LancerPlacementAutomatique(k.Passes);
      EXPECT_EQ(Empreinte(), k.Empreinte);
      EXPECT_EQ(NombreEnEtat(EC_Place), k.Places);
      if (python) {
        Integer code = 0;
        const std::string rapport = Verifier(base, code);
        EXPECT_EQ(code, 0) << rapport;
      }
      LibererToutesLesTables();
      LibererNetBases();
    }
  }
};

TEST_F(PlacementAutoEmpreinte, TheDigestOfTwoGeneratedBasesHolds) {
  VerifierEmpreintes({
      {"plate", false, 160, 21, 0, 11590886960075649805ull, 160},
      {"partitions", true, 100, 22, 0, 15855818669430372077ull, 98},
  });
}

// The resolution's cases in suites of their own: each is long under the
// sanitizers, and the test runner gives each suite its own time limit.
class PlacementAutoUnePasse : public PlacementAutoEmpreinte {};
class PlacementAutoUnePasse160 : public PlacementAutoEmpreinte {};

TEST_F(PlacementAutoUnePasse, TheDigestOfAPartitionHeavyBaseHolds) {
  VerifierEmpreintes({{"partitions, one pass", true, 100, 22, 1, 17010026993733196687ull, 98}});
}

TEST_F(PlacementAutoUnePasse160, TheDigestOfAPartitionHeavyBaseHolds) {
  VerifierEmpreintes({{"partitions 160, one pass", true, 160, 23, 1, 17599065967481252792ull, 155}});
}

// The checker knows a class from its parts: a course of the class and one
// of its half at the same place in a common week clash, whichever comes
// first; the two halves of one partition at once, or the class and a half
// in different weeks, do not; a half stands on its class's unavailability.
TEST_F(PlacementAuto, TheCheckerTellsAClassAndItsPartsBookedAtOnce) {
  if (!PythonPourVerificateur()) GTEST_SKIP() << "python3 absent";
  TNetBase* base = Base("parties");
  const Cardinal classe = basegeneree::Classe("Classe A");
  const std::vector<Cardinal> demis = basegeneree::PartiesTD(classe, "Demi", 2);
  ASSERT_EQ(demis.size(), 2u);
  ASSERT_TRUE(AjouterIndisponibilite(classe, 1, 40, 41, TypeDomaineHebdomadaire::Intervalle(1, 52)));
  struct TPose {
    Cardinal Ressource, Duree, Place;
    Integer Premiere, Derniere;
  };
  const TPose poses[] = {
      {classe, 2, 0, 1, 10},     // the class at places 0 and 1, weeks 1 to 10
      {demis[0], 1, 1, 10, 20},  // its half at place 1, weeks 10 to 20: a clash in week 10
      {demis[0], 1, 5, 1, 10},   // the two halves at place 5 at once
      {demis[1], 1, 5, 1, 10},
      {classe, 1, 8, 1, 10},     // the class and a half at place 8 in other weeks
      {demis[1], 1, 8, 11, 20},
      {demis[1], 1, 41, 1, 10},  // a half on its class's unavailability
      {demis[0], 1, 60, 1, 10},  // the half first, then the class: a clash in weeks 5 to 10
      {classe, 1, 60, 5, 30},
  };
  for (const TPose& p : poses) {
    const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(p.Premiere, p.Derniere);
    ASSERT_TRUE(CreerCours(1, p.Duree, 0, false, semaines, semaines));
    const Cardinal c = CoursCourant();
    ASSERT_TRUE(AjouterRessourceAuCours(c, p.Ressource, semaines));
    ASSERT_TRUE(LireCours(c));
    TableCours()->Etat = EC_Place;
    TableCours()->Place = p.Place;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  Integer code = 0;
  const std::string rapport = Verifier(base, code);
  EXPECT_EQ(code, 1) << rapport;
  std::istringstream lignes(rapport);
  std::vector<std::string> fautes;
  for (std::string l; std::getline(lignes, l);)
    if (l.rfind("placed ", 0) != 0 && l.rfind("unplaced ", 0) != 0) fautes.push_back(l);
  ASSERT_EQ(fautes.size(), 8u) << rapport;  // week 10 at place 1, weeks 5 to 10 at place 60, place 41
  EXPECT_NE(fautes[0].find("week 10 place 1: courses"), std::string::npos) << rapport;
  EXPECT_NE(fautes[1].find("at place 41 while resource"), std::string::npos) << rapport;
  for (std::size_t i = 2; i < fautes.size(); ++i)
    EXPECT_NE(fautes[i].find(" place 60: courses"), std::string::npos) << rapport;
  EXPECT_NE(rapport.find("placed 9"), std::string::npos) << rapport;
}

TEST_F(PlacementAuto, AnInterruptionStopsTheRun) {
  Base("a");
  const basegeneree::TBaseGeneree b = basegeneree::Generer(60, 3, PlacesParJour());
  ServicesCalcul.Progression = [&](TEtapeCalcul etape, Integer fait, Integer) {
    if (etape == TEtapeCalcul::Placement && fait == 10) EtatCalcul.InterruptionDemandee = true;
  };
  Integer questions = 0;
  ServicesCalcul.ConfirmerInterruption = [&] { return ++questions > 0; };
  LancerPlacementAutomatique(0);
  EXPECT_EQ(questions, 1);
  EXPECT_FALSE(EtatCalcul.InterruptionDemandee);
  EXPECT_GT(NombreEnEtat(EC_NonPlace), 0);  // the run stopped before the end
  EXPECT_LT(NombreEnEtat(EC_NonPlace), Integer(b.Cours.size()));
}

// Nothing to do when every working week is locked.
TEST_F(PlacementAuto, NoWorkingWeekNoWork) {
  Base("a");
  basegeneree::Generer(20, 5, PlacesParJour());
  ASSERT_TRUE(ParametresBase()->ModifierDomaineVerrouillage(TypeDomaineHebdomadaire::Intervalle(1, 52)));
  const auto avant = Placements();
  LancerPlacementAutomatique(0);
  EXPECT_TRUE(Placements() == avant);
}

// With "stop at the first failure", the run ends after it.
TEST_F(PlacementAuto, StopAtTheFirstFailure) {
  Base("a");
  basegeneree::Generer(30, 9, PlacesParJour());
  const Cardinal prof = basegeneree::Ressource(GenreProfesseur, "Absent");
  ASSERT_TRUE(AjouterIndisponibilite(prof, 1, 0, ValPlacesPrincipale()->Places() - 1,
                                     TypeDomaineHebdomadaire::Intervalle(1, 52)));
  ASSERT_TRUE(CreerCours(1, 3, 0, false, TypeDomaineHebdomadaire::Intervalle(1, 52),
                         TypeDomaineHebdomadaire::Intervalle(1, 52)));
  const Cardinal impossible = CoursCourant();
  ASSERT_TRUE(AjouterRessourceAuCours(impossible, prof, TypeDomaineHebdomadaire::Intervalle(1, 52)));
  TValeursParametresUtilisateur v = ParametresUtilisateur()->Valeurs();
  v.ArreterAuPremierEchec = true;
  ParametresUtilisateur()->Charger(v);
  Cardinal premier = 0;
  ServicesCalcul.NoterPremierEchec = [&](Cardinal c) { premier = c; };
  LancerPlacementAutomatique(0);
  EXPECT_EQ(premier, impossible);
  EXPECT_EQ(NombreEnEtat(EC_EnEchec), 1);
}

}  // namespace
