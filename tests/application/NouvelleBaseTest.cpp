// A new base made on the grid the user set up, a base converted to another
// grid under a new name (its own files untouched), the records of another
// base merged into the open one (a merge that fails leaves the open base as
// it was), and the steps that follow the reading of a base.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

#include "application/BaseSurDisque.h"
#include "application/ApresLecture.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupLibelles.h"
#include "application/Fichier.h"
#include "application/NouvelleBase.h"
#include "application/OuvertureBase.h"
#include "application/SupFichiers.h"
#include "application/SupNetBase.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupPartition.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SuperviseurDeTest.h"
#include "data/resources/SupRessource.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetHooks.h"
#include "placement/SupCalcu.h"
#include "platform/ByteOrder.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using TOctets = std::vector<Byte>;

std::map<std::string, TOctets> FichiersDeBase(const fs::path& dossier, const std::string& radical) {
  std::map<std::string, TOctets> fichiers;
  for (const auto& e : fs::directory_iterator(dossier)) {
    const std::string nom = e.path().filename().string();
    if (e.is_regular_file() && nom.rfind(radical + ".", 0) == 0) fichiers[nom.substr(radical.size())] = testsupport::ReadFileBytes(e.path().string());
  }
  return fichiers;
}

class NouvelleBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Opening a base makes its folder the current one.
    dossierCourant = fs::current_path();
    InscrireFormatterBase();
    InstallerOuvertureBase();
    NetNombreTentatives = 1;
    NetPauseTentativeMs = 0;
    LectureInterrompue = false;
    NouveauxParametresBase(45000);
    InitialiserParametresEtablissement();
    FabriqueNetBaseHook = [] { return new TSupNetBaseUtilisateur(); };
    AfficherMessageHook = [this](Integer, const std::string& texte, const std::string& titre, Integer) {
      messages.push_back(titre.empty() ? texte : titre + " : " + texte);
      return reponse;
    };
    a = fs::path(dir.File("a"));
    fs::create_directories(a);
    CodeUtilisateurConnecte = "SPR";
  }
  void TearDown() override {
    FermerBase(false);
    LibererToutesLesTables();
    LibererNetBases();
    ReinitialiserFichiersBase();
    ReinitialiserNouvelleBase();
    ServicesApresLecture = {};
    DesinstallerOuvertureBase();
    FabriqueNetBaseHook = nullptr;
    AfficherMessageHook = nullptr;
    LectureInterrompue = false;
    ConnexionEnCours = false;
    CodeUtilisateurConnecte.clear();
    NouveauxParametresBase(45000);
    BlocPreferencesBase = {};
    InitialiserParametresEtablissement();
    fs::current_path(dossierCourant);
  }

  // `radical`.SMP in folder a with `cours` placed courses of 2 places, at
  // places 0, 2, 4..., written and closed.
  void CreerBaseSurDisque(const std::string& radical, Integer cours, const std::string& prof) {
    TNetBase* base = NetBaseNumero(0);
    ASSERT_EQ(base->SetNomFichier((a / (radical + ".SMP")).string()), nullptr);
    base->ChangerVersion(VersionProduit());
    CreerTablesDeLaBase(base);
    CreerStructuresParDefaut();
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    ASSERT_TRUE(CreerMatiere("Francais", "Francais"));
    ASSERT_TRUE(CreerRessource(GenreProfesseur, "", prof, 0, false, 0, ""));
    const Cardinal p = XiNumeroCourant(Ressources());
    const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
    // Unavailable from 8h00 to 9h00 and from 17h00 to 18h00 on Monday.
    ASSERT_TRUE(AjouterIndisponibilite(p, 1, 0, 1, semaines));
    ASSERT_TRUE(AjouterIndisponibilite(p, 1, 18, 19, semaines));
    for (Integer i = 0; i < cours; ++i) {
      ASSERT_TRUE(CreerCours(2, 2, 0, false, semaines, semaines));
      ASSERT_TRUE(AjouterRessourceAuCours(CoursCourant(), p, semaines));
      TableCours()->Etat = EC_Place;
      TableCours()->Place = Cardinal(2 * i);
      ASSERT_TRUE(ModifierCoursCourant());
    }
    testsupport::EcrireEtFermerBase(base);
  }
  TNetBase* Base() { return NetBaseNumero(0); }
  Integer NombreCours() { return Integer(XiNombreFiches(TableCours())); }
  std::string Messages() const {
    std::string t;
    for (const auto& m : messages) t += m + "\n";
    return t;
  }

  fs::path dossierCourant;
  testsupport::TempDir dir;
  fs::path a;
  std::vector<std::string> messages;
  Integer reponse = ID_Oui;
};

TEST(ChoixGrilleHoraire, OnlyTheGridsTheDialogCanMake) {
  struct Cas {
    Byte jours;
    Integer heures, parHeure;
    bool valide;
  };
  for (const Cas& c : std::initializer_list<Cas>{{126, 10, 2, true},
                                                 {2, 2, 1, true},
                                                 {254, 24, 6, true},
                                                 {0, 10, 2, false},
                                                 {1, 10, 2, false},  // bit 0 is no day
                                                 {126, 1, 2, false},
                                                 {126, 25, 2, false},
                                                 {126, 10, 3, false},
                                                 {126, 10, 0, false}}) {
    TChoixGrilleHoraire choix{c.jours, c.heures, c.parHeure, false};
    EXPECT_EQ(ErreurChoixGrilleHoraire(choix).empty(), c.valide) << int(c.jours) << " " << c.heures << " " << c.parHeure;
  }
}

// The dialog validated with 8 hours of 4 places on Monday to Friday, then a
// new base named: its files are written, it is open and loaded, and it
// reopens with that grid and its default records.
TEST_F(NouvelleBaseTest, UneNouvelleBaseSurLaGrilleChoisieSeRouvre) {
  TChoixGrilleHoraire vu;
  ServicesNouvelleBase.DialogueGrilleHoraire = [&](TChoixGrilleHoraire& choix, bool conversion,
                                                   const std::function<bool(const TChoixGrilleHoraire&)>& valider) {
    vu = choix;
    EXPECT_FALSE(conversion);
    // An invalid choice keeps the dialog open, with a message.
    EXPECT_FALSE(valider({62, 30, 4, false}));
    EXPECT_EQ(messages.size(), 1u);
    choix = {62, 8, 4, false};
    return valider(choix);
  };
  ASSERT_TRUE(ParametrerGrilleHoraire(false));
  EXPECT_EQ(vu.JoursOuvres, 126);
  EXPECT_EQ(BlocPreferencesBase.PlacesParJour, 32);
  ASSERT_EQ(BlocPreferencesBase.LibellesDebut.size(), 32u);
  EXPECT_EQ(BlocPreferencesBase.LibellesDebut[16].Texte, "12h00");
  EXPECT_EQ(ParametresEtablissement.PlaceDemiJournee, 16);

  ASSERT_TRUE(NouvelleBaseNommee((a / "Neuve").string())) << Messages();
  EXPECT_TRUE(FichierOWK().Charge());
  EXPECT_EQ(FichierOWK().NomFichier(), "Neuve.SMP");
  EXPECT_TRUE(Base()->Controle()->EstOuverte());
  EXPECT_TRUE(Base()->Session()->Modifiee());
  const auto fichiers = FichiersDeBase(a, "Neuve");
  EXPECT_TRUE(fichiers.count(".SMP"));
  EXPECT_TRUE(fichiers.count(".RES"));
  EXPECT_TRUE(fichiers.count(".CRS"));

  Base()->Session()->MarquerNonModifiee();
  ASSERT_TRUE(FermerBaseAvecQuestion(false));
  BlocPreferencesBase = {};
  NouveauxParametresBase(45000);
  ASSERT_TRUE(LireLaBase((a / "Neuve.SMP").string())) << Messages();
  EXPECT_FALSE(Base()->Session()->Modifiee());
  EXPECT_EQ(BlocPreferencesBase.PlacesParJour, 32);
  EXPECT_EQ(BlocPreferencesBase.HeuresParJour, 8);
  EXPECT_EQ(ParametresBase()->JoursOuvres().Jours(), 62);
  EXPECT_EQ(NombreCours(), 0);
  EXPECT_EQ(messages.size(), 1u) << Messages();
}

// A new base over an existing one: the user agrees, the old files become
// the "_ancien" copy; refusing leaves everything as it was.
TEST_F(NouvelleBaseTest, UneNouvelleBaseSurUneBaseExistanteGardeLAncienne) {
  CreerBaseSurDisque("Lycee", 3, "Durand");
  const auto avant = FichiersDeBase(a, "Lycee");
  reponse = ID_Non;
  EXPECT_FALSE(NouvelleBaseNommee((a / "Lycee.SMP").string()));
  EXPECT_EQ(FichiersDeBase(a, "Lycee"), avant);
  reponse = ID_Oui;
  ASSERT_TRUE(NouvelleBaseNommee((a / "Lycee.SMP").string())) << Messages();
  EXPECT_EQ(NombreCours(), 0);
  const auto anciens = FichiersDeBase(a, "Lycee_ancien");
  EXPECT_EQ(anciens, avant);
}

// A new base that cannot be written (a folder in the way of one of its
// files) leaves nothing of itself, and the base it was to replace gets its
// files back; a grid dialog cancelled leaves the open base's parameters.
TEST_F(NouvelleBaseTest, UneNouvelleBaseQuiEchoueRendSesFichiersALaBaseRemplacee) {
  CreerBaseSurDisque("Lycee", 3, "Durand");
  const auto avant = FichiersDeBase(a, "Lycee");
  fs::create_directory(a / "Lycee.CRS.~ecr");
  EXPECT_FALSE(NouvelleBaseNommee((a / "Lycee.SMP").string()));
  EXPECT_FALSE(FichierOWK().Charge());
  EXPECT_EQ(FichiersDeBase(a, "Lycee"), avant);
  EXPECT_TRUE(FichiersDeBase(a, "Lycee_ancien").empty());
  fs::remove(a / "Lycee.CRS.~ecr");

  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string())) << Messages();
  ASSERT_TRUE(ParametresBase()->ModifierJoursOuvres(62));
  const TDateTime premiere = ParametresBase()->PremiereDate();
  ServicesNouvelleBase.DialogueGrilleHoraire = [](TChoixGrilleHoraire&, bool,
                                                  const std::function<bool(const TChoixGrilleHoraire&)>&) { return false; };
  EXPECT_FALSE(ParametrerGrilleHoraire(false));
  EXPECT_TRUE(FichierOWK().Charge());
  EXPECT_EQ(ParametresBase()->JoursOuvres().Jours(), 62);
  EXPECT_EQ(ParametresBase()->PremiereDate(), premiere);
}

// A base converted to a grid of 6 hours of 6 places: saved under another
// name with every course unplaced and its unavailabilities converted (one
// that falls outside the new day deleted), its own files byte for byte as
// they were.
TEST_F(NouvelleBaseTest, UneConversionEnregistreSousUnAutreNomSansToucherLOriginal) {
  CreerBaseSurDisque("Lycee", 3, "Durand");
  const auto avant = FichiersDeBase(a, "Lycee");
  ServicesNouvelleBase.DialogueGrilleHoraire = [](TChoixGrilleHoraire& choix, bool conversion,
                                                  const std::function<bool(const TChoixGrilleHoraire&)>& valider) {
    EXPECT_TRUE(conversion);
    choix = {126, 6, 6, false};
    return valider(choix);
  };
  ASSERT_TRUE(ParametrerGrilleHoraire(true));
  EXPECT_FALSE(ConvertirBaseNommee((a / "Lycee").string(), (a / "Lycee.SMP").string()));
  ASSERT_TRUE(ConvertirBaseNommee((a / "Lycee").string(), (a / "Lycee6").string())) << Messages();
  EXPECT_EQ(Base()->NomFichier(), (a / "Lycee6.SMP").string());
  EXPECT_EQ(NombreCours(), 3);
  Integer places = 0;
  PourChaqueCours([&] {
    if (EstCoursPlace()) ++places;
    EXPECT_EQ(TableCours()->Place, PlaceIndefinie());
    return false;
  });
  EXPECT_EQ(places, 0);
  EXPECT_EQ(BlocPreferencesBase.PlacesParJour, 36);
  // The first hour is converted (as the course data convert places); the
  // late one lies beyond the new day's 6 hours and is gone.
  std::vector<std::pair<Integer, Integer>> intervalles;
  UniteIndisponibilites.PourChaque([&] {
    intervalles.emplace_back(Indisponibilites()->PremierePlace, Indisponibilites()->DernierePlace);
    EXPECT_NE(Indisponibilites()->Ressource, 0u);
    return false;
  });
  ASSERT_EQ(intervalles.size(), 1u);
  EXPECT_EQ(intervalles[0].first, 0);
  EXPECT_LT(intervalles[0].second, 6);
  EXPECT_EQ(FichiersDeBase(a, "Lycee"), avant);
  ASSERT_TRUE(FermerBaseAvecQuestion(false));
  ASSERT_TRUE(LireLaBase((a / "Lycee6.SMP").string())) << Messages();
  EXPECT_EQ(BlocPreferencesBase.PlacesParJour, 36);
  EXPECT_EQ(NombreCours(), 3);
}

// The conversion command keeps the base in conversion from its grid dialog
// to the copy saved under the new name, and clears it when it ends: after
// a cancelled dialog, after a conversion, after a refused save.
TEST_F(NouvelleBaseTest, LaCommandeDeConversionMetLaBaseEnConversionLeTempsDeSonCours) {
  CreerBaseSurDisque("Lycee", 1, "Durand");
  std::vector<std::string> vus;
  bool valider = false;
  std::string cible;
  ServicesNouvelleBase.ChoisirBaseAOuvrir = [this](const std::string&, const std::string&) {
    return (a / "Lycee.SMP").string();
  };
  ServicesNouvelleBase.DialogueGrilleHoraire = [&](TChoixGrilleHoraire& choix, bool,
                                                   const std::function<bool(const TChoixGrilleHoraire&)>& v) {
    vus.push_back(Base()->Option(OB_Conversion) ? "grille en conversion" : "grille");
    choix = {126, 6, 6, false};
    return valider && v(choix);
  };
  ServicesFichiersBase.ChoisirFichier = [&](const std::string&, const std::string&, const std::string&) {
    vus.push_back(Base()->Option(OB_Conversion) ? "nom en conversion" : "nom");
    return cible;
  };
  EXPECT_FALSE(ConvertirBase());
  EXPECT_FALSE(Base()->Option(OB_Conversion));

  valider = true;
  EXPECT_FALSE(ConvertirBase());  // no name given: the converted base is not kept
  EXPECT_FALSE(Base()->Option(OB_Conversion));
  EXPECT_FALSE(FichierOWK().Charge());

  cible = (a / "Lycee6.SMP").string();
  ASSERT_TRUE(ConvertirBase()) << Messages();
  EXPECT_FALSE(Base()->Option(OB_Conversion));
  EXPECT_EQ(Base()->NomFichier(), cible);
  EXPECT_EQ(vus, (std::vector<std::string>{"grille en conversion", "grille en conversion", "nom en conversion",
                                           "grille en conversion", "nom en conversion"}));
}

// Merged: the other base's courses join the open one's, which is then
// modified. A merge whose other base is damaged fails with a message and
// leaves the open base as it was.
TEST_F(NouvelleBaseTest, UneFusionAjouteLesCoursEtUneFusionRateeNeChangeRien) {
  CreerBaseSurDisque("Annexe", 2, "Martin");
  CreerBaseSurDisque("Lycee", 3, "Durand");
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string())) << Messages();
  ASSERT_EQ(NombreCours(), 3);
  ASSERT_TRUE(FusionnerAvecBase((a / "Annexe").string())) << Messages();
  EXPECT_EQ(NombreCours(), 5);
  EXPECT_TRUE(Base()->Session()->Modifiee());
  EXPECT_EQ(Base()->NomFichier(), (a / "Lycee.SMP").string());
  EXPECT_TRUE(Base()->Controle()->EstOuverte());

  ASSERT_TRUE(FermerBaseAvecQuestion(false));  // saved: the answer is yes
  EXPECT_TRUE(EnregistrementDemande);
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string())) << Messages();
  ASSERT_EQ(NombreCours(), 5) << Messages();
  // The other base's course file cut in the middle of its header: the
  // tables read before it were merged, then undone.
  fs::resize_file(a / "Annexe.CRS", 3);
  const auto fichiers = FichiersDeBase(a, "Lycee");
  const Integer ressources = Integer(XiNombreFiches(Ressources()));
  ParametresEtablissement.NomEtablissement = "Lycée Condorcet";
  messages.clear();
  EXPECT_FALSE(FusionnerAvecBase((a / "Annexe.SMP").string()));
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().find("Annexe.SMP"), std::string::npos) << Messages();
  EXPECT_EQ(NombreCours(), 5);
  EXPECT_EQ(Integer(XiNombreFiches(Ressources())), ressources);
  EXPECT_EQ(ParametresEtablissement.NomEtablissement, "Lycée Condorcet");
  EXPECT_EQ(FichiersDeBase(a, "Lycee"), fichiers);
  // The same when the user stops the reading at the library's question.
  reponse = ID_Non;
  EXPECT_FALSE(FusionnerAvecBase((a / "Annexe.SMP").string()));
  EXPECT_EQ(NombreCours(), 5);
  EXPECT_EQ(Integer(XiNombreFiches(Ressources())), ressources);
  EXPECT_FALSE(Base()->Session()->Modifiee());
  EXPECT_EQ(Base()->NomFichier(), (a / "Lycee.SMP").string());
  EXPECT_TRUE(Base()->Controle()->EstOuverte());
  EXPECT_FALSE(FusionnerAvecBase((a / "Absente").string()));
}

// The placement check after reading: a course that does not fit its day
// fails, an unplaced course loses its place, a course without duration
// gets a whole day and fails; in a conversion every placed course is
// unplaced.
TEST_F(NouvelleBaseTest, LaVerificationDesPlacementsSuitLaGrille) {
  CreerBaseSurDisque("Lycee", 4, "Durand");
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string())) << Messages();
  const Integer parJour = BlocPreferencesBase.PlacesParJour;
  std::vector<Cardinal> cours;
  PourChaqueCours([&] {
    cours.push_back(CoursCourant());
    return false;
  });
  ASSERT_EQ(cours.size(), 4u);
  auto changer = [&](Cardinal c, Byte etat, Cardinal place, Cardinal duree) {
    ASSERT_TRUE(LireCours(c));
    TableCours()->Etat = etat;
    TableCours()->Place = place;
    TableCours()->Duree = duree;
    ASSERT_TRUE(ModifierCoursCourant());
  };
  changer(cours[0], EC_Place, Cardinal(parJour - 2), 2);   // fits, at the end of day 0
  changer(cours[1], EC_Place, Cardinal(2 * parJour - 1), 2);  // runs into day 2
  changer(cours[2], EC_NonPlace, 5, 2);                    // unplaced with a place
  changer(cours[3], EC_Place, 0, 0);                       // no duration
  Base()->Session()->MarquerNonModifiee();
  EXPECT_EQ(VerifierPlacementsCours(false), 3);
  EXPECT_TRUE(Base()->Session()->Modifiee());
  auto etat = [&](Cardinal c) {
    EXPECT_TRUE(LireCours(c));
    return std::pair<int, Cardinal>(TableCours()->Etat, TableCours()->Place);
  };
  EXPECT_EQ(etat(cours[0]), std::make_pair(int(EC_Place), Cardinal(parJour - 2)));
  EXPECT_EQ(etat(cours[1]), std::make_pair(int(EC_EnEchec), PlaceIndefinie()));
  EXPECT_EQ(etat(cours[2]), std::make_pair(int(EC_NonPlace), PlaceIndefinie()));
  EXPECT_EQ(etat(cours[3]), std::make_pair(int(EC_EnEchec), PlaceIndefinie()));
  EXPECT_EQ(TableCours()->Duree, Cardinal(parJour));
  // Another course in the way: failed.
  ServicesApresLecture.ControleConflits = [&] {
    return std::function<bool(Cardinal)>([&](Cardinal c) { return c == cours[0]; });
  };
  EXPECT_EQ(VerifierPlacementsCours(false), 1);
  EXPECT_EQ(etat(cours[0]).first, EC_EnEchec);
  changer(cours[0], EC_Verrouille, 0, 2);
  ServicesApresLecture.ControleConflits = nullptr;
  EXPECT_EQ(VerifierPlacementsCours(true), 1);
  EXPECT_EQ(etat(cours[0]), std::make_pair(int(EC_NonPlace), PlaceIndefinie()));
}

// The conflicts of the placement check through what the opening installs:
// two courses of one teacher at one place, the first checked fails, and the
// second, met by no placed course any more, keeps its place.
TEST_F(NouvelleBaseTest, LaVerificationDesPlacementsEchoueLePremierDeDeuxCoursEnConflit) {
  CreerBaseSurDisque("Lycee", 3, "Durand");
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string())) << Messages();
  std::vector<Cardinal> cours;
  PourChaqueCours([&] {
    cours.push_back(CoursCourant());
    return false;
  });
  ASSERT_EQ(cours.size(), 3u);
  for (Cardinal c : {cours[0], cours[1]}) {
    ASSERT_TRUE(LireCours(c));
    TableCours()->Place = 8;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  EXPECT_EQ(VerifierPlacementsCours(false), 1);
  auto etat = [&](Cardinal c) {
    EXPECT_TRUE(LireCours(c));
    return std::pair<int, Cardinal>(TableCours()->Etat, TableCours()->Place);
  };
  EXPECT_EQ(etat(cours[0]), std::make_pair(int(EC_EnEchec), PlaceIndefinie()));
  EXPECT_EQ(etat(cours[1]), std::make_pair(int(EC_Place), Cardinal(8)));
  EXPECT_EQ(etat(cours[2]), std::make_pair(int(EC_Place), Cardinal(4)));
}

// The upgrades of an older base go through what the opening installs: a
// base read below 5.0.6 that holds a module gets the modules-and-curricula
// management, a later one keeps its setting; below 2.0.9 and 3.0.99 a
// class and a room without a label get one; the relations between a TD
// part and an option part are completed both ways below 4.0.99 and deleted
// below 2.0.9.
TEST_F(NouvelleBaseTest, UneBaseAncienneRecoitSesMisesANiveauParLesInstallateurs) {
  CreerBaseSurDisque("Lycee", 1, "Durand");
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string())) << Messages();
  ASSERT_TRUE(CreerModule("Module 1"));
  for (const auto& [version, active] : {std::pair<TypeVersionBase, bool>{{"", 5, 0, 7, 0}, false},
                                        std::pair<TypeVersionBase, bool>{{"", 5, 0, 5, 0}, true}}) {
    ParametresBase()->ModifierActivationModulesEtCursus(false);
    VersionBaseOuverte = version;
    TraitementsApresLecture(false);
    EXPECT_EQ(ParametresBase()->ModulesEtCursus(), active) << version.Release;
  }
  ASSERT_TRUE(CreerRessource(GenreClasse, "", "6A", 0, false, 0, ""));
  const Cardinal classe = XiNumeroCourant(Ressources());
  ASSERT_TRUE(CreerRessource(GenreSalle, "", "Amphi", 0, false, 0, ""));
  const Cardinal salle = XiNumeroCourant(Ressources());
  (void)SupprimerLibelleClasse(classe);
  (void)SupprimerLibelleSalle(salle);
  std::string libelle;
  ASSERT_FALSE(LibelleClasseDe(classe, libelle));
  ASSERT_FALSE(LibelleSalleDe(salle, libelle));
  VersionBaseOuverte = {"", 2, 0, 8, 0};
  TraitementsApresLecture(false);
  EXPECT_TRUE(LibelleClasseDe(classe, libelle));
  EXPECT_TRUE(LibelleSalleDe(salle, libelle));

  // A relation from a TD part to an option part (the nameless ones): made
  // to exist both ways below 4.0.99, deleted both ways below 2.0.9.
  Cardinal td = 0, option = 0;
  UniteRessources.PourChaque([&] {
    if (Ressources()->Genre == GenrePartieTD && td == 0) td = XiNumeroCourant(Ressources());
    if (Ressources()->Genre == GenrePartieOption && option == 0) option = XiNumeroCourant(Ressources());
    return false;
  });
  ASSERT_NE(td, 0u);
  ASSERT_NE(option, 0u);
  UniteRelationsRessources.ViderTampon();
  RelationsRessources()->Genre1 = GenrePartieTD;
  RelationsRessources()->Ressource1 = td;
  RelationsRessources()->Genre2 = GenrePartieOption;
  RelationsRessources()->Ressource2 = option;
  ASSERT_TRUE(XiAjouter(RelationsRessources()));
  VersionBaseOuverte = {"", 4, 0, 50, 0};
  TraitementsApresLecture(false);
  EXPECT_TRUE(ExisteRelation(td, option));
  EXPECT_TRUE(ExisteRelation(option, td));
  VersionBaseOuverte = {"", 2, 0, 8, 0};
  TraitementsApresLecture(false);
  EXPECT_FALSE(ExisteRelation(td, option));
  EXPECT_FALSE(ExisteRelation(option, td));
  VersionBaseOuverte = VersionProduit();
}

// Through what the opening installs: below 2.0.14 the public holidays kept
// a day a record, and the days that follow one another are joined into one
// period (a later base keeps its records as they are); at every reading
// the placement engine forgets what it knew of the base before, but not
// the merge holds under way.
TEST_F(NouvelleBaseTest, LesJoursFeriesEtLaRechercheDePlacementApresLecture) {
  CreerBaseSurDisque("Lycee", 1, "Durand");
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string())) << Messages();
  for (const double jour : {46000.0, 46001.0, 46002.0, 46010.0}) {
    UniteJoursFeries.ViderTampon();
    JoursFeries()->Debut = JoursFeries()->Fin = jour;
    ASSERT_TRUE(UniteJoursFeries.Ajouter());
  }
  const auto periodes = [] {
    std::vector<std::pair<double, double>> p;
    PourChaqueJourFerieExport([&p](TDateTime debut, TDateTime fin) {
      p.emplace_back(debut, fin);
      return false;
    });
    std::sort(p.begin(), p.end());
    return p;
  };
  VersionBaseOuverte = {"", 2, 0, 14, 0};
  TraitementsApresLecture(false);
  EXPECT_EQ(periodes().size(), 4u);
  VersionBaseOuverte = {"", 2, 0, 13, 0};
  TraitementsApresLecture(false);
  using TPeriodes = std::vector<std::pair<double, double>>;
  EXPECT_EQ(periodes(), (TPeriodes{{46000.0, 46002.0}, {46010.0, 46010.0}}));

  EtatCalcul.DernierCoursEvalue = 1;
  EtatCalcul.CoursAReclasser = {1};
  EtatCalcul.FusionsSuspendues = 1;
  VersionBaseOuverte = VersionProduit();
  TraitementsApresLecture(false);
  EXPECT_EQ(EtatCalcul.DernierCoursEvalue, 0u);
  EXPECT_TRUE(EtatCalcul.CoursAReclasser.empty());
  EXPECT_EQ(EtatCalcul.FusionsSuspendues, 1);
  EtatCalcul = {};
}

// Through what the opening installs, at every reading: the availability
// records of the parts and of the rooms' nameless model go (a named room,
// even the first of its kind, and a teacher keep theirs), and a group's
// stored headcount is its members' again.
TEST_F(NouvelleBaseTest, LesDisponibilitesInutilesEtLesEffectifsDeGroupeApresLecture) {
  CreerBaseSurDisque("Lycee", 1, "Durand");
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string())) << Messages();
  Cardinal td = 0, modeleSalle = 0, prof = 0;
  {
    TGardePosition garde(UniteRessources);
    ASSERT_TRUE(AllerPremiereRessourceDeGenre(GenrePartieTD));
    td = UniteRessources.Courant();
    ASSERT_TRUE(AllerPremiereRessourceDeGenre(GenreSalle));
    ASSERT_TRUE(EstRessourceSansNom());
    modeleSalle = UniteRessources.Courant();
  }
  ASSERT_TRUE(CreerRessource(GenreProfesseur, "", "Martin", 0, false, 0, ""));
  prof = XiNumeroCourant(Ressources());
  ASSERT_TRUE(CreerRessource(GenreSalle, "", "Amphi", 0, false, 0, ""));
  const Cardinal salle = XiNumeroCourant(Ressources());
  ASSERT_TRUE(CreerRessource(GenreClasse, "", "6A", 0, false, 0, ""));
  const Cardinal classe = XiNumeroCourant(Ressources());
  Ressources()->EffectifSaisi = 25;
  UniteRessources.Modifier();
  ASSERT_TRUE(CreerRessource(GenreGroupe, "", "Latin", 0, false, 0, ""));
  const Cardinal groupe = XiNumeroCourant(Ressources());
  ASSERT_TRUE(CreerRelation(groupe, classe));
  ASSERT_TRUE(XiLire(Ressources(), groupe));
  Ressources()->EffectifCalcule = 7;
  UniteRessources.Modifier();

  const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
  for (const Cardinal r : {td, modeleSalle, salle, prof}) {
    ASSERT_TRUE(AjouterIndisponibilite(r, 1, 0, 1, semaines));
    ASSERT_TRUE(AjouterIndisponibilite(r, 0, 4, 5, semaines));
  }
  const auto nombre = [&semaines](Cardinal r) {
    Integer n = 0;
    TGardePosition garde(UniteRessources);
    if (!XiLire(Ressources(), r)) return Integer(-1);
    for (const Byte type : {Byte(0), Byte(1)})
      PourChaqueDisponibiliteRessource([&n] { return ++n, false; }, type, semaines, true);
    return n;
  };
  VersionBaseOuverte = VersionProduit();
  TraitementsApresLecture(false);
  EXPECT_EQ(nombre(td), 0);
  EXPECT_EQ(nombre(modeleSalle), 0);
  EXPECT_EQ(nombre(salle), 2);
  EXPECT_EQ(nombre(prof), 2);
  ASSERT_TRUE(XiLire(Ressources(), groupe));
  EXPECT_EQ(Ressources()->EffectifCalcule, 25);
}

// The steps after reading run in their order, each only for the versions
// it concerns.
TEST_F(NouvelleBaseTest, LesEtapesApresLectureSuiventLaVersionLue) {
  CreerBaseSurDisque("Lycee", 1, "Durand");
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string())) << Messages();
  std::vector<std::string> faites;
  TServicesApresLecture& s = ServicesApresLecture;
  auto noter = [&](const char* nom) { return [&faites, nom] { faites.push_back(nom); }; };
  s.ReinitialiserGrilleCours = noter("grille");
  s.EtendreFamillesClassesAuxParties = noter("familles");
  s.SupprimerRelationsTdOption = noter("td-option");
  s.ConvertirMemosEtSemaines = noter("memos");
  s.CompleterLiensParties = noter("liens");
  s.ActiverModulesEtCursusSelonBase = noter("modules");
  s.RapportReparation = [&] {
    faites.push_back("rapport");
    return true;
  };
  s.InitialiserCalendriers = noter("calendriers");
  s.ReparerCours = noter("reparer-cours");
  s.ReparerJoursFeries = noter("feries");
  s.CreerFicheCours = noter("fiche");
  struct Cas {
    TypeVersionBase version;
    bool conversion;
    std::vector<std::string> etapes;
  };
  const std::vector<Cas> cas{
      {{"", 6, 0, 7, 2}, false, {"grille", "calendriers", "fiche"}},
      {{"", 6, 0, 5, 0}, true, {"grille", "familles", "rapport", "calendriers", "reparer-cours", "fiche"}},
      {{"", 6, 0, 3, 1}, false, {"grille", "familles", "rapport", "calendriers", "fiche"}},
      {{"", 2, 0, 8, 0}, false,
       {"grille", "familles", "td-option", "memos", "liens", "modules", "rapport", "calendriers", "feries", "fiche"}},
  };
  // A family link that names no element is deleted whatever the version.
  auto lienSansElement = [] {
    UniteRelationsFamille.ViderTampon();
    RelationsFamille()->Famille = 1;
    return UniteRelationsFamille.Ajouter();
  };
  auto liensSansElement = [] {
    Integer n = 0;
    UniteRelationsFamille.PourChaque([&n] {
      if (RelationsFamille()->Element == 0) ++n;
      return false;
    });
    return n;
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(lienSansElement());
    ASSERT_EQ(liensSansElement(), 1);
    faites.clear();
    BaseAReparer = false;
    VersionBaseOuverte = c.version;
    TraitementsApresLecture(c.conversion);
    EXPECT_EQ(liensSansElement(), 0);
    EXPECT_EQ(faites, c.etapes) << c.version.Majeur << "." << c.version.Mineur << "." << c.version.Release;
    EXPECT_EQ(BaseAReparer, c.version.Majeur < 6 || c.version.Release < 7);
  }
  VersionBaseOuverte = VersionProduit();
}

// Through what the opening installs, the corrections of the data units:
// below 3.1.0 a base that never published gets every teacher's weeks
// changed since a publication back to all the weeks (one whose start page
// is on the disk keeps them); from 6.0.3.2 and below 6.0.6 a mobile
// course's links cover its potential weeks; below 2.0.18 a partition whose
// class is gone is deleted; at every reading each class's partitions get
// their colours back.
TEST_F(NouvelleBaseTest, LesCorrectionsDesUnitesApresLecture) {
  CreerBaseSurDisque("Lycee", 0, "Durand");
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string())) << Messages();
  const TypeDomaineHebdomadaire debut = TypeDomaineHebdomadaire::Intervalle(1, 5);
  const TypeDomaineHebdomadaire dix = TypeDomaineHebdomadaire::Intervalle(1, 10);
  ASSERT_TRUE(CreerRessource(GenreProfesseur, "", "Martin", 0, false, 0, ""));
  const Cardinal prof = XiNumeroCourant(Ressources());
  auto modifiees = [prof] {
    EXPECT_TRUE(XiLire(Ressources(), prof));
    return Ressources()->SemainesModifiees;
  };
  ASSERT_TRUE(CreerCours(2, 2, 3, true, {}, dix));
  const Cardinal mobile = CoursCourant();
  TableCours()->ModePlace = MP_Variable;
  ASSERT_TRUE(ModifierCoursCourant());
  ASSERT_TRUE(AjouterRessourceAuCours(mobile, prof, debut));
  auto lien = [prof, mobile] {
    TypeDomaineHebdomadaire s;
    ParcourirRelationsRessourceCours(prof, mobile, [&s] {
      s += TableRelationsCours()->Semaines;
      return false;
    });
    return s;
  };
  ASSERT_TRUE(CreerRessource(GenreClasse, "", "6A", 0, false, 0, ""));
  const Cardinal classe = XiNumeroCourant(Ressources());
  // A class comes with its option partition.
  const Cardinal options = NumeroPartitionOptions(classe);
  ASSERT_TRUE(CreerRessource(GenreClasse, "", "6B", 0, false, 0, ""));
  const Cardinal autreClasse = XiNumeroCourant(Ressources());
  ASSERT_TRUE(CreerPartition("Groupes", autreClasse));
  const Cardinal orpheline = NumeroPartitionParClasseEtNom(autreClasse, "Groupes");
  ASSERT_NE(options, 0u);
  ASSERT_NE(orpheline, 0u);
  auto changerPartition = [](Cardinal partition, auto&& changer) {
    ASSERT_TRUE(LirePartition(partition));
    changer(*TablePartitions());
    ASSERT_TRUE(UnitePartitions.Modifier());
  };
  changerPartition(orpheline, [prof](TFichePartition& p) { p.Classe = prof; });
  auto preparer = [&] {
    ASSERT_TRUE(XiLire(Ressources(), prof));
    Ressources()->SemainesModifiees = debut;
    ASSERT_TRUE(UniteRessources.Modifier());
    changerPartition(options, [](TFichePartition& p) { p.Couleur = 0; });
  };

  // A base of this version: the colours only.
  preparer();
  VersionBaseOuverte = VersionProduit();
  TraitementsApresLecture(false);
  EXPECT_EQ(modifiees(), debut);
  EXPECT_EQ(lien(), debut);
  ASSERT_TRUE(LirePartition(options));
  EXPECT_EQ(TablePartitions()->Couleur, CouleurPartitionOptions);
  EXPECT_TRUE(LirePartition(orpheline));

  // Between 6.0.3.2 and 6.0.6: the mobile course's links.
  VersionBaseOuverte = {"", 6, 0, 5, 0};
  TraitementsApresLecture(false);
  EXPECT_EQ(lien(), dix);

  // Below 3.1.0: kept while the start page of the publication is there.
  const fs::path web = a / "web";
  fs::create_directories(web);
  ParametresBase()->RepertoireWeb.Repertoire = web.string() + "/";
  ParametresBase()->RepertoireWeb.FichierRacine = "index.htm";
  std::ofstream((web / "index.htm").string()) << "<html></html>";
  preparer();
  VersionBaseOuverte = {"", 3, 0, 50, 0};
  TraitementsApresLecture(false);
  EXPECT_EQ(modifiees(), debut);
  fs::remove(web / "index.htm");
  preparer();
  TraitementsApresLecture(false);
  EXPECT_EQ(modifiees(), TypeDomaineHebdomadaire::Intervalle(1, 52));
  EXPECT_TRUE(LirePartition(orpheline));

  // Below 2.0.18: the orphan partition.
  VersionBaseOuverte = {"", 2, 0, 17, 0};
  TraitementsApresLecture(false);
  EXPECT_FALSE(LirePartition(orpheline));
  EXPECT_TRUE(LirePartition(options));
  VersionBaseOuverte = VersionProduit();
}

}  // namespace
