// A whole base through the program's base class: a new base with its
// default records, saved, read back from its files (the control file, then
// the tables) and saved under another folder, gives the same files byte for
// byte; a base whose files are damaged is refused with a message and no
// file of it changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "application/OuvertureBase.h"
#include "application/SupNetBase.h"
#include "data/courses/CoursDispositions.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SuperviseurDeTest.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupStatuts.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/ByteOrder.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

Cardinal Nombre(const TUniteTableBase& unite) { return unite.Existe() ? XiNombreFiches(unite.Handle()) : 0; }

struct TEtatFichier {
  std::vector<Byte> Octets;
  fs::file_time_type Date;
  bool operator==(const TEtatFichier&) const = default;
};
// Every file of a folder by name.
std::map<std::string, TEtatFichier> Fichiers(const fs::path& dossier) {
  std::map<std::string, TEtatFichier> fichiers;
  for (const auto& e : fs::directory_iterator(dossier))
    fichiers[e.path().filename().string()] = {testsupport::ReadFileBytes(e.path().string()), e.last_write_time()};
  return fichiers;
}

class BaseComplete : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(FabriqueNetBaseHook);
    hooks_.Keep(TexteDeCleHook);
    hooks_.Keep(AfficherMessageHook);
    hooks_.Keep(ServicesMatieres);
    InscrireFormatterBase();
    InstallerOuvertureBase();
    NetNombreTentatives = 2;
    NetPauseTentativeMs = 0;
    LectureInterrompue = false;
    NouveauxParametresBase(45000);
    InitialiserParametresEtablissement();
    FabriqueNetBaseHook = [] { return new TSupNetBaseUtilisateur(); };
    TexteDeCleHook = [](const std::string& cle, Integer) {
      if (cle == "SupCivilite/DefautM") return std::string("M.");
      if (cle == "SupCivilite/DefautMlle") return std::string("Mlle");
      if (cle == "SupCivilite/DefautMme") return std::string("Mme");
      return cle;
    };
    AfficherMessageHook = [this](Integer, const std::string& texte, const std::string& titre, Integer) {
      messages.push_back(titre.empty() ? texte : titre + " : " + texte);
      return ID_Non;
    };
  }
  void TearDown() override {
    Fermer();
    DesinstallerOuvertureBase();
    LectureInterrompue = false;
    InitialiserParametresEtablissement();
    for (Integer& n : NumerosTables) n = 0;
  }
  static void Fermer() {
    LibererToutesLesTables();
    LibererNetBases();
  }
  // A new base of the program's version with its default records, written.
  TNetBase* NouvelleBase(const fs::path& dossier) {
    fs::create_directories(dossier);
    TNetBase* base = NetBaseNumero(0);
    EXPECT_EQ(base->SetNomFichier((dossier / "Lycee.SMP").string()), nullptr);
    base->ChangerVersion(VersionProduit());
    CreerTablesDeLaBase(base);
    CreerStructuresParDefaut();
    ParametresEtablissement.NomEtablissement = "Lycée Condorcet";
    EXPECT_EQ(base->Ecrire(), nullptr);
    return base;
  }
  // The base of a folder, read from its files into a fresh base object.
  TNetBase* Relire(const fs::path& dossier, bool& lu) {
    Fermer();
    NouveauxParametresBase(1000);  // nothing kept from before but the files
    InitialiserParametresEtablissement();
    TNetBase* base = NetBaseNumero(0);
    EXPECT_EQ(base->SetNomFichier((dossier / "Lycee.SMP").string()), nullptr);
    lu = LireBaseDepuisFichiers(base);
    return base;
  }
  void VerifierStructuresParDefaut() {
    struct Cas {
      const TUniteTableBase* unite;
      Cardinal attendu;
    };
    // Civilities: the empty one and three; weightings: thirteen values;
    // one calendar; six statuses; the nameless resource of each kind 0 to
    // 5; the default site.
    for (const Cas& c : {Cas{&UniteCivilites, 4}, Cas{&UnitePonderations, 13}, Cas{&UniteCalendriers, 1},
                         Cas{&UniteStatuts, 6}, Cas{&UniteRessources, 6}, Cas{&UniteSites, 1}, Cas{&UniteTrajets, 0}})
      EXPECT_EQ(Nombre(*c.unite), c.attendu) << c.unite->Nom();
  }
  testsupport::TempDir dir;
  std::vector<std::string> messages;
  testsupport::HookGuard hooks_;
};

TEST_F(BaseComplete, UneNouvelleBaseRelueEtReecriteDonneLesMemesFichiers) {
  const fs::path a = fs::path(dir.File("a")), b = fs::path(dir.File("b"));
  TNetBase* base = NouvelleBase(a);
  VerifierStructuresParDefaut();
  // The control file first, then one file per declared table.
  ASSERT_EQ(base->Fichier(0)->Code(), ".SMP");
  EXPECT_EQ(base->Fichier(1)->Code(), ".CIV");
  const Integer nombreFichiers = base->NombreFichiers();

  bool lu = false;
  base = Relire(a, lu);
  ASSERT_TRUE(lu) << (messages.empty() ? "" : messages.front());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(base->NombreFichiers(), nombreFichiers);
  EXPECT_EQ(ParametresEtablissement.NomEtablissement, "Lycée Condorcet");
  VerifierStructuresParDefaut();
  ASSERT_TRUE(AllerSiteDefaut());

  fs::create_directories(b);
  ASSERT_EQ(base->SetNomFichier((b / "Lycee.SMP").string()), nullptr);
  ASSERT_EQ(base->Ecrire(), nullptr);

  const auto premiers = Fichiers(a), seconds = Fichiers(b);
  ASSERT_EQ(Integer(premiers.size()), nombreFichiers);
  ASSERT_EQ(seconds.size(), premiers.size());
  for (const auto& [nom, etat] : premiers) {
    ASSERT_TRUE(seconds.count(nom)) << nom;
    const std::vector<Byte>& x = etat.Octets;
    const std::vector<Byte>& y = seconds.at(nom).Octets;
    std::size_t premier = 0;
    while (premier < x.size() && premier < y.size() && x[premier] == y[premier]) ++premier;
    EXPECT_TRUE(x == y) << nom << " : " << x.size() << " et " << y.size() << " octets, premier écart à " << premier << " : " << (premier + 4 <= x.size() ? GetLEInt32(&x[premier]) : 0) << " / " << (premier + 4 <= y.size() ? GetLEInt32(&y[premier]) : 0);
    const std::string commande = "cmp -s '" + (a / nom).string() + "' '" + (b / nom).string() + "'";
    EXPECT_EQ(std::system(commande.c_str()), 0) << commande;
  }
}

Cardinal RessourceDeTest(TGenreRessource genre, const std::string& nom, Integer occurrences = 1) {
  EXPECT_TRUE(CreerRessource(genre, "", nom, 0, false, 0, "")) << nom;
  if (genre == GenreSalle) {
    Ressources()->DefinirOccurrences(occurrences);
    EXPECT_TRUE(UniteRessources.Modifier());
  }
  return XiNumeroCourant(Ressources());
}

// A base with courses of every kind, links (a multiple room linked twice to
// one course), a group and a family: saved, read back and saved again, the same
// files byte for byte.
TEST_F(BaseComplete, UneBaseAvecDesCoursSeRelitEtSeReecritALIdentique) {
  const fs::path a = fs::path(dir.File("a")), b = fs::path(dir.File("b"));
  fs::create_directories(a);
  TNetBase* base = NetBaseNumero(0);
  ASSERT_EQ(base->SetNomFichier((a / "Lycee.SMP").string()), nullptr);
  base->ChangerVersion(VersionProduit());
  CreerTablesDeLaBase(base);
  CreerStructuresParDefaut();
  // Courses are made by someone who may (nobody stays connected: the base
  // is written as the other tests write it).
  ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
  const auto semaines = [](Integer x, Integer y) { return TypeDomaineHebdomadaire::Intervalle(x, y); };
  const Cardinal prof = RessourceDeTest(GenreProfesseur, "Durand");
  const Cardinal salle = RessourceDeTest(GenreSalle, "Amphi", 2);
  const Cardinal classe = RessourceDeTest(GenreClasse, "6A");
  // A group of the class, with the calendar it is made with.
  ASSERT_TRUE(CreerRelation(RessourceDeTest(GenreGroupe, "6A-LV2"), classe));
  for (const char* nom : {"Francais", "Histoire", "Anglais"}) ASSERT_TRUE(CreerMatiere(nom, nom)) << nom;
  ASSERT_TRUE(CreerCours(2, 2, 0, false, semaines(1, 10), semaines(1, 10)));
  const Cardinal simple = CoursCourant();
  ASSERT_TRUE(CreerCours(3, 1, 4, true, {}, semaines(5, 20)));
  const Cardinal mobile = CoursCourant();
  std::vector<Cardinal> famille;
  for (TypeGenreCours genre : {GC_Pere, GC_Fils, GC_Fils}) {
    ASSERT_TRUE(CreerCours(4, 3, 0, false, semaines(1, 30), semaines(1, 30)));
    TableCours()->Genre = genre;
    TableCours()->Etat = genre == GC_Pere ? EC_NonPlace : EC_Place;
    TableCours()->Place = genre == GC_Pere ? PlaceIndefinie() : 23;
    ASSERT_TRUE(ModifierCoursCourant());
    famille.push_back(CoursCourant());
  }
  ASSERT_TRUE(CreerRelationParenteCours(famille[0], famille[1]));
  ASSERT_TRUE(CreerRelationParenteCours(famille[0], famille[2]));
  ASSERT_TRUE(AjouterRessourceAuCours(simple, prof, semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(simple, salle, semaines(1, 4)));
  ASSERT_TRUE(AjouterRessourceAuCours(simple, salle, semaines(5, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(mobile, classe, semaines(5, 20)));
  for (Cardinal c : famille) ASSERT_TRUE(AjouterRessourceAuCours(c, prof, semaines(1, 30)));
  CodeUtilisateurConnecte.clear();
  ASSERT_EQ(base->Ecrire(), nullptr);
  const Integer nombreFichiers = base->NombreFichiers();

  bool lu = false;
  base = Relire(a, lu);
  ASSERT_TRUE(lu) << (messages.empty() ? "" : messages.front());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(XiNombreFiches(TableCours()), 5u);
  EXPECT_EQ(XiNombreFiches(TableRelationsCours()), 7u);
  EXPECT_EQ(XiNombreFiches(TableRelationsParenteCours()), 2u);
  ASSERT_TRUE(LireCours(famille[0]));
  EXPECT_EQ(NombreCoursFils(), 2);

  fs::create_directories(b);
  ASSERT_EQ(base->SetNomFichier((b / "Lycee.SMP").string()), nullptr);
  ASSERT_EQ(base->Ecrire(), nullptr);
  const auto premiers = Fichiers(a), seconds = Fichiers(b);
  ASSERT_EQ(Integer(premiers.size()), nombreFichiers);
  ASSERT_EQ(seconds.size(), premiers.size());
  for (const auto& [nom, etat] : premiers) {
    ASSERT_TRUE(seconds.count(nom)) << nom;
    const std::vector<Byte>& x = etat.Octets;
    const std::vector<Byte>& y = seconds.at(nom).Octets;
    std::size_t premier = 0;
    while (premier < x.size() && premier < y.size() && x[premier] == y[premier]) ++premier;
    EXPECT_TRUE(x == y) << nom << " : " << x.size() << " et " << y.size() << " octets, premier écart à " << premier << " " << (premier + 8 <= x.size() ? testsupport::Hex(std::vector<Byte>(x.begin() + premier - 8, x.begin() + premier + 8)) + " / " + testsupport::Hex(std::vector<Byte>(y.begin() + premier - 8, y.begin() + premier + 8)) : "");
  }
  EXPECT_EQ(premiers.at("Lycee.CRS").Octets.size(), 6u * TailleStockeeCours);
  EXPECT_EQ(premiers.at("Lycee.RLC").Octets.size(), 8u * TailleStockeeRelationCours);
  EXPECT_EQ(premiers.at("Lycee.RPC").Octets.size(), 3u * TailleStockeeRelationParenteCours);
}

// Each damage refuses the base with a message naming what is wrong; no file
// of the base is written (bytes and dates).
TEST_F(BaseComplete, UneBaseEndommageeEstRefuseeSansToucherSesFichiers) {
  struct Cas {
    const char* nom;
    const char* fichier;
    std::function<void(const fs::path&)> abimer;
    const char* motDuMessage;
  };
  const Cas cas[] = {
      {"table tronquée", "Lycee.PON", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) - 1); }, "Lycee.PON"},
      {"table d'une autre taille d'enregistrement", "Lycee.CIV",
       [](const fs::path& p) { fs::copy_file(p.parent_path() / "Lycee.PON", p, fs::copy_options::overwrite_existing); },
       "Lycee.CIV"},
      {"fichier de contrôle tronqué", "Lycee.SMP", [](const fs::path& p) { fs::resize_file(p, 40); }, ""},
  };
  Integer n = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const fs::path dossier = fs::path(dir.File("base" + std::to_string(n++)));
    NouvelleBase(dossier);
    c.abimer(dossier / c.fichier);
    // Dates a little in the past, so that a rewrite would show.
    for (const auto& e : fs::directory_iterator(dossier))
      fs::last_write_time(e.path(), fs::last_write_time(e.path()) - std::chrono::hours(1));
    const auto avant = Fichiers(dossier);
    messages.clear();

    bool lu = true;
    Relire(dossier, lu);
    EXPECT_FALSE(lu);
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find(c.motDuMessage), std::string::npos) << messages.back();
    Fermer();
    EXPECT_TRUE(Fichiers(dossier) == avant);
    LectureInterrompue = false;
  }
}

// A table file whose last record is cut short: the user is asked, naming the
// file; Cancel (and any answer but Yes) leaves the base closed, Yes opens it
// without the partial record. No file is written either way.
TEST_F(BaseComplete, UnDernierEnregistrementIncompletDemandeSiOuvrirQuandMeme) {
  struct Cas {
    Integer reponse;
    bool lu;
  };
  Integer n = 0;
  for (const Cas& c : {Cas{ID_Annuler, false}, Cas{ID_Non, false}, Cas{ID_Oui, true}}) {
    SCOPED_TRACE(c.reponse);
    const fs::path dossier = fs::path(dir.File("incomplet" + std::to_string(n++)));
    NouvelleBase(dossier);
    fs::resize_file(dossier / "Lycee.PON", fs::file_size(dossier / "Lycee.PON") - 3);
    for (const auto& e : fs::directory_iterator(dossier))
      fs::last_write_time(e.path(), fs::last_write_time(e.path()) - std::chrono::hours(1));
    const auto avant = Fichiers(dossier);
    std::vector<std::pair<std::string, Integer>> questions;
    AfficherMessageHook = [&](Integer, const std::string& texte, const std::string&, Integer boutons) {
      questions.emplace_back(texte, boutons);
      return c.reponse;
    };
    bool lu = !c.lu;
    Relire(dossier, lu);
    EXPECT_EQ(lu, c.lu);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].first.find("Lycee.PON"), std::string::npos) << questions[0].first;
    EXPECT_EQ(questions[0].second, MB_Oui | MB_Annuler);
    if (c.lu) {
      EXPECT_EQ(Nombre(UnitePonderations), 12u);  // thirteen written, the last one cut
    }
    Fermer();
    EXPECT_TRUE(Fichiers(dossier) == avant);
    LectureInterrompue = false;
  }
}

}  // namespace
