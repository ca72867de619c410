// Opening, saving, saving under another name and copying a whole base, as
// the user does it: a base with resources and courses comes back byte for
// byte; a save or a copy that runs out of room (a file-size limit in a
// child process) says so, changes no file of the base and leaves the open
// base modified, under its own name and lock; a base changed and killed
// before its save reopens as it was; a save killed (or failing) before any
// one of its renames reopens as the old base or the new one, whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <algorithm>
#include <random>
#include <set>

#include "application/BaseSurDisque.h"
#include "application/Fichier.h"
#include "application/JournalEnregistrement.h"
#include "application/OuvertureBase.h"
#include "application/SupFichiers.h"
#include "application/SupNetBase.h"
#include "data/courses/CoursDispositions.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SuperviseurDeTest.h"
#include "data/resources/SupRessource.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/FichierReseau.h"
#include "netlib/NetHooks.h"
#include "framework/MessagesSkin.h"
#include "framework/Traduction.h"
#include "platform/ByteOrder.h"
#include "platform/CodePages.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using TOctets = std::vector<Byte>;

// Every file of a folder whose name starts with `prefixe`, by name.
std::map<std::string, TOctets> FichiersSup(const fs::path& dossier, const std::string& prefixe = "") {
  std::map<std::string, TOctets> fichiers;
  for (const auto& e : fs::directory_iterator(dossier)) {
    const std::string nom = e.path().filename().string();
    if (nom.rfind(prefixe, 0) == 0) fichiers[nom] = testsupport::ReadFileBytes(e.path().string());
  }
  return fichiers;
}

// The files of base `radical` in a folder, without its previous copy.
std::map<std::string, TOctets> FichiersDeBaseSup(const fs::path& dossier, const std::string& radical) {
  std::map<std::string, TOctets> fichiers;
  for (auto& [nom, octets] : FichiersSup(dossier, radical + "."))
    fichiers[nom.substr(radical.size())] = std::move(octets);
  return fichiers;
}

// Files of this process may no longer grow beyond `limite` bytes (a full
// disk: writes fail with EFBIG, SIGXFSZ ignored); RLIM_INFINITY lifts it.
void LimiterTailleFichiers(rlim_t limite) {
  struct rlimit r {};
  getrlimit(RLIMIT_FSIZE, &r);
  r.rlim_cur = limite == RLIM_INFINITY ? r.rlim_max : limite;
  setrlimit(RLIMIT_FSIZE, &r);
  signal(SIGXFSZ, SIG_IGN);
}

// Runs `travail` in a child process (which opens the base itself: a lock
// taken before the fork would be shared with it); answers its exit code.
int DansUnEnfant(const std::function<int()>& travail) {
  const pid_t pid = fork();
  if (pid == 0) _exit(travail());
  int statut = 0;
  waitpid(pid, &statut, 0);
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : 100 + WTERMSIG(statut);
}

int Renommer(const std::string& source, const std::string& cible) {
  return std::rename(source.c_str(), cible.c_str()) == 0 ? 0 : errno;
}

class SupFichiers : public testsupport::BaseSurDisque {
 protected:
  Cardinal Ressource(TGenreRessource genre, const std::string& nom) {
    EXPECT_TRUE(CreerRessource(genre, "", nom, 0, false, 0, "")) << nom;
    return XiNumeroCourant(Ressources());
  }
  void AjouterCours(Integer nombre, Cardinal prof) {
    const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
    for (Integer i = 0; i < nombre; ++i) {
      ASSERT_TRUE(CreerCours(2, 2, 0, false, semaines, semaines));
      ASSERT_TRUE(AjouterRessourceAuCours(CoursCourant(), prof, semaines));
    }
  }
  // a/Lycee.SMP with resources and courses, written, then closed: what the
  // user finds on the disk.
  void CreerBaseSurDisque() {
    TNetBase* base = NetBaseNumero(0);
    ASSERT_EQ(base->SetNomFichier((a / "Lycee.SMP").string()), nullptr);
    base->ChangerVersion(VersionProduit());
    CreerTablesDeLaBase(base);
    CreerStructuresParDefaut();
    ParametresEtablissement.NomEtablissement = "Lycée Condorcet";
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    for (const char* nom : {"Francais", "Histoire"}) ASSERT_TRUE(CreerMatiere(nom, nom)) << nom;
    prof = Ressource(GenreProfesseur, "Durand");
    Ressource(GenreClasse, "6A");
    Ressource(GenreSalle, "Amphi");
    AjouterCours(4, prof);
    testsupport::EcrireEtFermerBase(base);
  }
  // The base on the disk, opened, saved and closed; the file-size limit
  // that leaves room for the previous copy of every file, not for grown
  // courses.
  Int64 LimiteSansPlace() {
    CreerBaseSurDisque();
    EXPECT_TRUE(LireLaBase((a / "Lycee.SMP").string()));
    EXPECT_TRUE(EnregistrerBase());
    FermerBase(false);
    Int64 plusGrand = 0;
    for (const auto& [nom, octets] : FichiersSup(a)) plusGrand = std::max<Int64>(plusGrand, Int64(octets.size()));
    return plusGrand + 512;
  }
  // In the child: the base opened again and its courses grown past the
  // limit; 0, or the code of the step that failed (10, 11).
  int OuvrirEtGrossirCours(Int64 limite) {
    if (!LireLaBase((a / "Lycee.SMP").string())) return 10;
    while (Int64(XiNombreFiches(TableCours())) * TailleStockeeCours < limite + 2048) {
      const Cardinal avant = XiNombreFiches(TableCours());
      AjouterCours(20, prof);
      if (XiNombreFiches(TableCours()) == avant) return 11;
    }
    return 0;
  }
  // In the child: the base opened, changed (a new name, three new courses
  // with their teacher) and saved, the base's own renames going through
  // `renommer` (with `copieAussi`, the previous copy's too); 0, or the step
  // that failed.
  int OuvrirChangerEtEnregistrer(const std::function<int(const std::string&, const std::string&)>& renommer,
                                 bool copieAussi = false) {
    if (!LireLaBase((a / "Lycee.SMP").string())) return 10;
    ParametresEtablissement.NomEtablissement = "Lycée Changé";
    AjouterCours(3, prof);
    Base()->Session()->MarquerModifiee();
    testsupport::HookGuard seam(RenommerFichierHook, [&](const std::string& source, const std::string& cible) {
      if (!copieAussi && ExtractFileName(cible).rfind("Lycee_ancien.", 0) == 0) return Renommer(source, cible);
      return renommer(source, cible);
    });
    return EnregistrerBase() ? 0 : 11;
  }
  // The base on the disk, opened, given a course, saved and closed: its
  // previous copy holds the base as made, other bytes than the base's.
  void EnregistrerSurSaCopiePrecedente() {
    CreerBaseSurDisque();
    ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string()));
    AjouterCours(1, prof);
    Base()->Session()->MarquerModifiee();
    ASSERT_TRUE(EnregistrerBase()) << (messages.empty() ? "" : messages.front());
    FermerBase(false);
  }
  // The folder's files put back as `fichiers` holds them.
  void Restaurer(const std::map<std::string, TOctets>& fichiers) {
    for (const auto& e : fs::directory_iterator(a)) fs::remove(e.path());
    for (const auto& [nom, octets] : fichiers) testsupport::WriteFileBytes((a / nom).string(), octets);
  }
  Cardinal prof = 0;
};

// The base's own files: the user's settings are written after the save (a
// save killed never reaches them), and the courses carry the time of their
// creation, which differs from one run of the change to the next (their
// size does not).
std::map<std::string, TOctets> SansReglages(std::map<std::string, TOctets> fichiers) {
  fichiers.erase(".SPR");
  if (fichiers.count(".CRS")) fichiers[".CRS"] = TOctets(fichiers[".CRS"].size());
  return fichiers;
}

// Saved, reopened and saved under another name: the same files byte for
// byte, the previous copies taken by the save, the control file starting
// with the version 6.0.7.
TEST_F(SupFichiers, UneBaseEnregistreeRouverteEtEnregistreeSousUnAutreNomGardeSesOctets) {
  CreerBaseSurDisque();
  const auto ecrits = FichiersDeBaseSup(a, "Lycee");
  ASSERT_TRUE(LireLaBase((a / "Lycee").string()));  // the extension becomes .SMP
  EXPECT_TRUE(FichierOWK().Charge());
  EXPECT_EQ(FichierOWK().NomFichier(), "Lycee.SMP");
  EXPECT_EQ(FichierOWK().Repertoire(), a.string());
  EXPECT_TRUE(Base()->Controle()->EstOuverte());
  EXPECT_EQ(XiNombreFiches(TableCours()), 4u);

  Base()->Session()->MarquerModifiee();
  ASSERT_TRUE(EnregistrerBase()) << (messages.empty() ? "" : messages.front());
  EXPECT_FALSE(Base()->Session()->Modifiee());
  const auto anciens = FichiersDeBaseSup(a, "Lycee_ancien");
  for (const auto& [extension, octets] : ecrits) {
    ASSERT_TRUE(anciens.count(extension)) << extension;
    EXPECT_TRUE(anciens.at(extension) == octets) << extension;
  }
  ASSERT_TRUE(FermerBaseAvecQuestion(false));
  EXPECT_FALSE(FichierOWK().Charge());

  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string()));
  const fs::path b = fs::path(dir.File("b"));
  fs::create_directories(b);
  ASSERT_TRUE(EnregistrerBaseSousNom((b / "College").string())) << (messages.empty() ? "" : messages.front());
  EXPECT_EQ(Base()->NomFichier(), (b / "College.SMP").string());
  EXPECT_EQ(FichierOWK().NomFichier(), "College.SMP");
  EXPECT_TRUE(Base()->Controle()->EstOuverte());

  const auto premiers = FichiersDeBaseSup(a, "Lycee"), seconds = FichiersDeBaseSup(b, "College");
  ASSERT_EQ(premiers.size(), seconds.size());
  for (const auto& [extension, octets] : premiers) {
    const std::string commande =
        "cmp -s '" + (a / ("Lycee" + extension)).string() + "' '" + (b / ("College" + extension)).string() + "'";
    EXPECT_EQ(std::system(commande.c_str()), 0) << commande;
  }
  // A new target keeps no previous copy; the first one still has its own.
  EXPECT_TRUE(FichiersSup(b, "College_ancien").empty());
  EXPECT_FALSE(FichiersDeBaseSup(a, "Lycee_ancien").empty());
  const TOctets& smp = seconds.at(".SMP");
  ASSERT_GE(smp.size(), 6u);
  EXPECT_EQ(testsupport::Hex(TOctets(smp.begin(), smp.begin() + 6)), "06 00 00 00 07 00");
  EXPECT_TRUE(messages.empty()) << messages.front();
}

// A base opened as it was saved is the base on the disk: neither the
// session nor the base's or user's settings are modified, and closing it
// asks nothing. A change marks it; a save clears the mark.
// FNV-1a over the bytes, written plainly: the reference of the journal's
// fingerprints.
UInt64 Fnv1a(const TOctets& octets) {
  UInt64 h = 0xcbf29ce484222325ull;
  for (Byte b : octets) h = (h ^ b) * 0x100000001b3ull;
  return h;
}

// The fingerprints computed on worker threads are each file's own, in the
// files' order, whatever their sizes (empty, one byte, equal sizes, more
// files than workers); the known values of FNV-1a hold.
TEST(EmpreintesEnregistrement, LesEmpreintesEnParalleleSontCellesDeChaqueFichier) {
  EXPECT_EQ(EmpreinteEnregistrement({}), 0xcbf29ce484222325ull);
  EXPECT_EQ(EmpreinteEnregistrement({'a'}), 0xaf63dc4c8601ec8cull);
  EXPECT_EQ(EmpreinteEnregistrement({'f', 'o', 'o', 'b', 'a', 'r'}), 0x85944171f73967e8ull);
  std::mt19937 hasard(7);
  for (std::size_t nombre : {0u, 1u, 3u, 17u}) {
    std::vector<TOctets> fichiers;
    for (std::size_t i = 0; i < nombre; ++i) {
      TOctets o((i % 4 == 0) ? 0 : (i % 4 == 1) ? 1 : (i % 4 == 2) ? 4096 : 200000 + i);
      for (Byte& b : o) b = Byte(hasard());
      fichiers.push_back(std::move(o));
    }
    std::vector<const TOctets*> contenus;
    for (const TOctets& o : fichiers) contenus.push_back(&o);
    TEmpreintesParalleles empreintes(contenus);
    const std::vector<UInt64>& resultats = empreintes.Resultats();
    ASSERT_EQ(resultats.size(), nombre);
    for (std::size_t i = 0; i < nombre; ++i) EXPECT_EQ(resultats[i], Fnv1a(fichiers[i])) << nombre << " " << i;
  }
}

// A second save replaces the previous copy: it holds the first save's
// files, and the older copy's files are gone with their spare names once
// the save has answered.
TEST_F(SupFichiers, UnSecondEnregistrementRemplaceLaCopiePrecedenteSansRienLaisser) {
  CreerBaseSurDisque();
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string()));
  Base()->Session()->MarquerModifiee();
  ASSERT_TRUE(EnregistrerBase()) << (messages.empty() ? "" : messages.front());
  const auto premier = FichiersDeBaseSup(a, "Lycee");
  AjouterCours(3, prof);
  Base()->Session()->MarquerModifiee();
  ASSERT_TRUE(EnregistrerBase()) << (messages.empty() ? "" : messages.front());
  EXPECT_TRUE(FichiersDeBaseSup(a, "Lycee_ancien") == premier);
  EXPECT_FALSE(FichiersDeBaseSup(a, "Lycee") == premier);
  for (const auto& [nom, octets] : FichiersSup(a)) {
    EXPECT_EQ(nom.find(".~suppr"), std::string::npos) << nom;
    EXPECT_EQ(nom.find(".~lien"), std::string::npos) << nom;
  }
}

// The writer's files hold their bytes once synced, whatever their number
// and sizes; a write that fails (a folder in the way) is answered with its
// rank, the files after it are not written, and Abandonner closes the rest.
TEST(EcrituresSynchronisees, LesFichiersEcritsEnFondTiennentLeursOctetsEtUnEchecArreteLaSuite) {
  testsupport::TempDir d;
  std::mt19937 hasard(11);
  for (std::size_t echec : {std::size_t(99), std::size_t(0), std::size_t(5)}) {
    SCOPED_TRACE(echec);
    std::vector<TOctets> fichiers;
    for (std::size_t i = 0; i < 9; ++i) {
      TOctets o(i % 3 == 0 ? 0 : 70000 * i);
      for (Byte& b : o) b = Byte(hasard());
      fichiers.push_back(std::move(o));
    }
    auto nom = [&](std::size_t i) { return d.File("f" + std::to_string(echec) + "_" + std::to_string(i)); };
    if (echec < fichiers.size()) fs::create_directory(nom(echec));
    TEcrituresSynchronisees ecritures;
    for (std::size_t i = 0; i < fichiers.size(); ++i) ecritures.Ecrire(nom(i), fichiers[i]);
    std::size_t rang = 0;
    const int code = ecritures.Synchroniser(rang);
    if (echec >= fichiers.size()) {
      EXPECT_EQ(code, 0);
      for (std::size_t i = 0; i < fichiers.size(); ++i) EXPECT_EQ(testsupport::ReadFileBytes(nom(i)), fichiers[i]) << i;
    } else {
      EXPECT_EQ(code, EISDIR);
      EXPECT_EQ(rang, echec);
      for (std::size_t i = 0; i < echec; ++i) EXPECT_TRUE(fs::exists(nom(i))) << i;
      for (std::size_t i = echec + 1; i < fichiers.size(); ++i) EXPECT_FALSE(fs::exists(nom(i))) << i;
    }
  }
  // Abandoned before any sync: what was given is written or not, all closed.
  TOctets un(1000, 7);
  TEcrituresSynchronisees abandon;
  abandon.Ecrire(d.File("abandon"), un);
  abandon.Abandonner();
  std::size_t rang = 0;
  EXPECT_EQ(abandon.Synchroniser(rang), 0);
}

// A save writes the bytes that each table writes alone (the resources' and
// courses' identities read once for the save are those of each record), and
// its journal gives every temporary's size and fingerprint as the disk
// holds them.
TEST_F(SupFichiers, UnEnregistrementEcritLesOctetsDesTablesEtSonJournalLesDecrit) {
  CreerBaseSurDisque();
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string()));
  // Variety: a second teacher, links of both, courses deleted (free
  // numbers, records moving to other slots).
  const Cardinal autre = Ressource(GenreProfesseur, "Martin");
  AjouterCours(5, autre);
  AjouterCours(2, prof);
  for (Cardinal c : {Cardinal(2), Cardinal(6)}) ASSERT_TRUE(LireCours(c) && SupprimerCoursCourantEntier(0)) << c;
  Base()->Session()->MarquerModifiee();
  const std::string nomBase = Base()->NomFichier();
  Integer decrits = 0;
  testsupport::HookGuard seam(RenommerFichierHook, [&](const std::string& source, const std::string& cible) {
    if (cible == NomJournalEnregistrement(nomBase)) {
      const TOctets j = testsupport::ReadFileBytes(source);
      std::size_t pos = 12;
      auto nom = [&] {
        const Cardinal n = GetLE<Cardinal>(j.data() + pos);
        std::string s(reinterpret_cast<const char*>(j.data() + pos + 4), n);
        pos += 4 + n;
        return s;
      };
      for (Cardinal i = 0; i < GetLE<Cardinal>(j.data() + 8); ++i) {
        const std::string temporaire = nom();
        (void)nom();
        const TOctets octets = testsupport::ReadFileBytes((a / temporaire).string());
        EXPECT_EQ(GetLE<Int64>(j.data() + pos), Int64(octets.size())) << temporaire;
        EXPECT_EQ(GetLE<UInt64>(j.data() + pos + 8), Fnv1a(octets)) << temporaire;
        pos += 16;
        ++decrits;
      }
    }
    return Renommer(source, cible);
  });
  ASSERT_TRUE(EnregistrerBase());
  EXPECT_GT(decrits, 10);
  // Each table written again alone, the identities read record by record.
  Integer compares = 0;
  ASSERT_EQ(Base()->Ecrire([&](TNetFichier* fichier, TMemoryStream& flux) {
    if (fichier == static_cast<TNetFichier*>(Base()->Controle())) return;
    EXPECT_EQ(flux.Bytes(), testsupport::ReadFileBytes(fichier->NomFichier())) << fichier->NomFichier();
    ++compares;
  }), nullptr);
  EXPECT_GT(compares, 10);
  FermerBase(false);
}

TEST_F(SupFichiers, UneBaseOuverteSansChangementNeDemandePasDEnregistrement) {
  CreerBaseSurDisque();
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string()));
  EXPECT_FALSE(Base()->Session()->Modifiee());
  EXPECT_FALSE(ParametresBase()->EstModifie());
  EXPECT_FALSE(ParametresUtilisateur()->EstModifie());
  AjouterCours(1, prof);
  Base()->Session()->MarquerModifiee();
  ASSERT_TRUE(EnregistrerBase());
  EXPECT_FALSE(Base()->Session()->Modifiee());
  FermerBase(false);

  // Opened again after its save; a question would be an error message here.
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string()));
  EXPECT_FALSE(Base()->Session()->Modifiee());
  EXPECT_TRUE(FermerBaseAvecQuestion(false));
  EXPECT_TRUE(messages.empty()) << messages.front();
}

// The establishment's name and a preference changed, saved, and found in
// the control file after reopening.
TEST_F(SupFichiers, LesParametresChangesEtEnregistresSontRelus) {
  CreerBaseSurDisque();
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string()));
  ParametresEtablissement.NomEtablissement = "Lycée Jean Moulin";
  ParametresEtablissement.EspacementMinimumClasse = 3;
  Base()->Session()->MarquerModifiee();
  // The close asks, the user answers yes: the base is saved, then closed.
  reponse = ID_Oui;
  ASSERT_TRUE(FermerBaseAvecQuestion(false));
  EXPECT_TRUE(EnregistrementDemande);
  InitialiserParametresEtablissement();
  ASSERT_NE(ParametresEtablissement.NomEtablissement, "Lycée Jean Moulin");

  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string()));
  EXPECT_EQ(ParametresEtablissement.NomEtablissement, "Lycée Jean Moulin");
  EXPECT_EQ(ParametresEtablissement.EspacementMinimumClasse, 3);
  const TOctets smp = testsupport::ReadFileBytes((a / "Lycee.SMP").string());
  EXPECT_EQ(GetLE16(smp.data() + 18), 3);
  const std::string texte(smp.begin(), smp.end());
  EXPECT_NE(texte.find("Lycée Jean Moulin"), std::string::npos);
}

// A save that runs out of room half way: false, a message, the base still
// modified, open and locked, and not one file of it changed; a close that
// asks to save then stays open. The same base saves once there is room.
TEST_F(SupFichiers, UnEnregistrementSansPlaceNeChangeAucunFichier) {
  const Int64 limite = LimiteSansPlace();
  ASSERT_FALSE(HasFailure());
  const auto avant = FichiersDeBaseSup(a, "Lycee");

  const int code = DansUnEnfant([&] {
    if (const int e = OuvrirEtGrossirCours(limite)) return e;
    Base()->Session()->MarquerModifiee();
    LimiterTailleFichiers(rlim_t(limite));
    messages.clear();
    if (EnregistrerBase()) return 1;
    if (!Base()->Session()->Modifiee()) return 2;
    if (messages.empty() || messages.back().find("Lycee.CRS") == std::string::npos) return 3;
    if (!Base()->Controle()->EstOuverte() || Base()->NomFichier() != (a / "Lycee.SMP").string()) return 4;
    reponse = ID_Oui;
    if (FermerBaseAvecQuestion(false) || !FichierOWK().Charge()) return 5;
    // With room again, the same session saves.
    LimiterTailleFichiers(RLIM_INFINITY);
    if (!EnregistrerBase() || Base()->Session()->Modifiee()) return 6;
    return 0;
  });
  EXPECT_EQ(code, 0);
  const auto apres = FichiersDeBaseSup(a, "Lycee");
  EXPECT_GT(apres.at(".CRS").size(), avant.at(".CRS").size());
  for (const auto& [nom, octets] : FichiersSup(a)) EXPECT_EQ(nom.find(".~ecr"), std::string::npos) << nom;
}

// The same save in a child that has no room from the start: not one file
// of the base changes (bytes compared), no temporary is left.
TEST_F(SupFichiers, UnEnregistrementEchoueLaisseLesFichiersPrecedentsIntacts) {
  const Int64 limite = LimiteSansPlace();
  ASSERT_FALSE(HasFailure());
  const auto avant = FichiersDeBaseSup(a, "Lycee");
  const int code = DansUnEnfant([&] {
    if (const int e = OuvrirEtGrossirCours(limite)) return e;
    ParametresEtablissement.NomEtablissement = "Changé";
    Base()->Session()->MarquerModifiee();
    LimiterTailleFichiers(rlim_t(limite));
    return EnregistrerBase() ? 1 : 0;
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(FichiersDeBaseSup(a, "Lycee") == avant);
  for (const auto& [nom, octets] : FichiersSup(a)) EXPECT_EQ(nom.find(".~ecr"), std::string::npos) << nom;
  // The next save, with room, keeps the same files as its previous copy and
  // writes its own.
  messages.clear();
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string())) << (messages.empty() ? "" : messages.front());
  ParametresEtablissement.NomEtablissement = "Changé";
  Base()->Session()->MarquerModifiee();
  ASSERT_TRUE(EnregistrerBase()) << (messages.empty() ? "" : messages.front());
  FermerBase(false);
  EXPECT_TRUE(FichiersDeBaseSup(a, "Lycee_ancien") == avant);
  EXPECT_TRUE(FichiersDeBaseSup(a, "Lycee") != avant);
}

// A copy that runs out of room: false, a message, no file at the target,
// and the open base keeps its name and lock (its next save goes to its own
// files). A copy with room is the base's files under the target's name.
TEST_F(SupFichiers, UneCopieSansPlaceRendAlaBaseSonNomEtSonVerrou) {
  CreerBaseSurDisque();
  const fs::path c = fs::path(dir.File("c"));
  fs::create_directories(c);
  const auto avant = FichiersDeBaseSup(a, "Lycee");
  const std::string cible = (c / "Lycee_SAUV.SMP").string();

  const int code = DansUnEnfant([&] {
    if (!LireLaBase((a / "Lycee.SMP").string())) return 10;
    LimiterTailleFichiers(600);
    messages.clear();
    if (CopierBaseVers(cible, false, "Copie", "Plus de place")) return 1;
    if (messages.empty()) return 2;
    if (Base()->NomFichier() != (a / "Lycee.SMP").string() || !Base()->Controle()->EstOuverte()) return 3;
    if (!fs::is_empty(c)) return 4;
    // Its next save goes to its own files, not to the copy's.
    LimiterTailleFichiers(RLIM_INFINITY);
    Base()->Session()->MarquerModifiee();
    if (!EnregistrerBase()) return 5;
    if (!fs::is_empty(c)) return 6;
    return 0;
  });
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(FichiersDeBaseSup(a, "Lycee_ancien").empty());

  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string()));
  ASSERT_TRUE(CopierBaseVers(cible, false, "Copie", "Plus de place"));
  EXPECT_EQ(Base()->NomFichier(), (a / "Lycee.SMP").string());
  EXPECT_TRUE(Base()->Controle()->EstOuverte());
  const auto copie = FichiersDeBaseSup(c, "Lycee_SAUV");
  for (const auto& [extension, octets] : avant) {
    if (extension == ".SPR") continue;  // the user's settings are not part of a copy
    ASSERT_TRUE(copie.count(extension)) << extension;
    EXPECT_TRUE(copie.at(extension) == octets) << extension;
  }
  EXPECT_TRUE(FichiersSup(c, "Lycee_SAUV_ancien").empty());
}

// "Créer une copie de la base" tells where the copy went: the chosen name
// with ".SMP", accents kept (the message is in the program's code page).
TEST_F(SupFichiers, UneCopieDitOuElleEstEcrite) {
  CreerBaseSurDisque();
  ASSERT_TRUE(LireLaBase(NomBase()));
  const fs::path c = fs::path(dir.File("c"));
  fs::create_directories(c);
  const std::string choix = (c / "Copie d'\xC3\xA9t\xC3\xA9").string();
  testsupport::HookGuard dialogue(ServicesFichiersBase.ChoisirFichier,
                                  [&](const std::string&, const std::string&, const std::string&) { return choix; });
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) {
    return cle == "SupFichiCopieEcrite" ? std::string("copie dans <%s>") : cle;
  });
  messages.clear();
  ASSERT_TRUE(CreerCopieBase()) << (messages.empty() ? "" : messages.front());
  EXPECT_TRUE(fs::exists(choix + ".SMP"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "SupFichiCopieDeBase : copie dans <" + FileNameToAnsi(choix + ".SMP") + ">");
  EXPECT_TRUE(BaseIntacte());
  // Refused, nothing said of a copy.
  messages.clear();
  testsupport::HookGuard meme(ServicesFichiersBase.ChoisirFichier,
                              [&](const std::string&, const std::string&, const std::string&) { return NomBase(); });
  EXPECT_FALSE(CreerCopieBase());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].find("copie dans"), std::string::npos) << messages[0];
}

// The copy never takes the open base's own files, whatever the case.
TEST_F(SupFichiers, UneCopieVersLaBaseOuverteEstRefusee) {
  CreerBaseSurDisque();
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string()));
  const auto avant = FichiersDeBaseSup(a, "Lycee");
  for (const char* nom : {"Lycee.SMP", "LYCEE.smp", "Lycee.CRS"}) {
    messages.clear();
    EXPECT_FALSE(CopierBaseVers((a / nom).string(), false, "Copie", "Plus de place")) << nom;
    EXPECT_EQ(messages.size(), 1u) << nom;
  }
  EXPECT_TRUE(FichiersDeBaseSup(a, "Lycee") == avant);
  EXPECT_TRUE(Base()->Controle()->EstOuverte());
}

// Opened, changed, killed before the save: the base reopens as it was.
TEST_F(SupFichiers, UneBaseChangeeEtTueeAvantSonEnregistrementSeRouvreInchangee) {
  CreerBaseSurDisque();
  const auto avant = FichiersDeBaseSup(a, "Lycee");
  const pid_t pid = fork();
  if (pid == 0) {
    if (!LireLaBase((a / "Lycee.SMP").string())) _exit(1);
    ParametresEtablissement.NomEtablissement = "Changé";
    AjouterCours(3, 1);
    Base()->Session()->MarquerModifiee();
    raise(SIGKILL);
    _exit(2);
  }
  int statut = 0;
  waitpid(pid, &statut, 0);
  ASSERT_TRUE(WIFSIGNALED(statut));
  EXPECT_TRUE(FichiersDeBaseSup(a, "Lycee") == avant);
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string()));
  EXPECT_EQ(ParametresEtablissement.NomEtablissement, "Lycée Condorcet");
  EXPECT_EQ(XiNombreFiches(TableCours()), 4u);
}

// A save killed before each of its renames in turn (the journal's, then
// every file's, the control file last): the reopening finds the old base or
// the new one, byte for byte, every course with its teacher, and nothing
// left beside it. Killed once the journal is on the disk, the new one.
TEST_F(SupFichiers, UnEnregistrementTueAvantChacunDeSesRenommagesSeRouvreAncienOuNouveauEntier) {
  CreerBaseSurDisque();
  const auto dossier = FichiersSup(a);
  const auto avant = FichiersDeBaseSup(a, "Lycee");
  // The renames of the whole save: the journal's, then one per file, then
  // the user's settings' (counted by the child's exit code).
  const int compte = DansUnEnfant([&] {
    int n = 0;
    const int resultat = OuvrirChangerEtEnregistrer([&](const std::string& source, const std::string& cible) {
      ++n;
      return Renommer(source, cible);
    });
    return resultat != 0 ? resultat : 20 + n;
  });
  const std::size_t renommages = std::size_t(compte - 20);
  ASSERT_GE(renommages, avant.size());
  const auto apres = SansReglages(FichiersDeBaseSup(a, "Lycee"));
  ASSERT_TRUE(apres != SansReglages(avant));
  ASSERT_FALSE(apres.count(".SMP.~jnl"));
  for (std::size_t tue = 0; tue < renommages; ++tue) {
    SCOPED_TRACE("killed before rename " + std::to_string(tue));
    Restaurer(dossier);
    const int statut = DansUnEnfant([&] {
      std::size_t n = 0;
      return OuvrirChangerEtEnregistrer([&](const std::string& source, const std::string& cible) {
        if (n++ == tue) raise(SIGKILL);
        return Renommer(source, cible);
      });
    });
    ASSERT_EQ(statut, 100 + SIGKILL);
    messages.clear();
    ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string())) << (messages.empty() ? "" : messages.front());
    EXPECT_TRUE(messages.empty()) << messages.front();
    const auto rouverte = FichiersDeBaseSup(a, "Lycee");
    EXPECT_TRUE(SansReglages(rouverte) == (tue == 0 ? SansReglages(avant) : apres));
    // The previous copy taken by the killed save is the old base, whole.
    EXPECT_TRUE(FichiersDeBaseSup(a, "Lycee_ancien") == avant);
    const bool nouvelle = tue > 0;
    EXPECT_EQ(ParametresEtablissement.NomEtablissement, nouvelle ? "Lycée Changé" : "Lycée Condorcet");
    EXPECT_EQ(XiNombreFiches(TableCours()), nouvelle ? 7u : 4u);
    PourChaqueCours([&] {
      EXPECT_EQ(NombreLiensDuCours(), 1) << CoursCourant();
      return false;
    });
    FermerBase(false);
  }
}

// A save killed before each of its renames, the previous copy's among
// them (its journal's, then every file's), over a base that has a previous
// copy already: the previous copy opens with no word, whole, byte for byte
// the older one (killed before its journal) or the base as it was before
// the save, with nothing left beside it; the base opens as the old one or
// the new one (never new over an older previous copy).
TEST_F(SupFichiers, UnEnregistrementTueLaisseUneCopiePrecedenteQuiSOuvreEntiere) {
  ASSERT_NO_FATAL_FAILURE(EnregistrerSurSaCopiePrecedente());
  const auto dossier = FichiersSup(a);
  const auto plusAncienne = FichiersDeBaseSup(a, "Lycee_ancien");
  const auto avant = FichiersDeBaseSup(a, "Lycee");
  ASSERT_FALSE(plusAncienne == avant);
  // The renames of the whole save (`copie`: those of the previous copy,
  // which come first).
  const auto compter = [&](bool copie) {
    Restaurer(dossier);
    return DansUnEnfant([&] {
      int n = 0;
      const int resultat = OuvrirChangerEtEnregistrer(
          [&](const std::string& source, const std::string& cible) {
            if (!copie || ExtractFileName(cible).rfind("Lycee_ancien.", 0) == 0) ++n;
            return Renommer(source, cible);
          },
          true);
      return resultat != 0 ? resultat : 20 + n;
    }) - 20;
  };
  // The previous copy's journal and files, the base's journal and files
  // (the user's settings are written whole apart).
  const std::size_t copie = std::size_t(compter(true)), renommages = std::size_t(compter(false));
  ASSERT_EQ(copie, avant.size() + 1);
  ASSERT_GE(renommages, 2 * avant.size());
  const auto apres = SansReglages(FichiersDeBaseSup(a, "Lycee"));
  // Before the copy's journal, its first files, its middle and last, the
  // base's journal and files.
  std::set<std::size_t> kills{0, 1, 2, copie / 2, copie - 1, copie, copie + 1, (copie + renommages) / 2, renommages - 1};
  for (const std::size_t tue : kills) {
    SCOPED_TRACE("killed before rename " + std::to_string(tue));
    Restaurer(dossier);
    ASSERT_EQ(DansUnEnfant([&] {
                std::size_t n = 0;
                return OuvrirChangerEtEnregistrer(
                    [&](const std::string& source, const std::string& cible) {
                      if (n++ == tue) raise(SIGKILL);
                      return Renommer(source, cible);
                    },
                    true);
              }),
              100 + SIGKILL);
    messages.clear();
    ASSERT_TRUE(LireLaBase((a / "Lycee_ancien.SMP").string())) << (messages.empty() ? "" : messages.front());
    EXPECT_TRUE(messages.empty()) << messages.front();
    const auto copiee = FichiersDeBaseSup(a, "Lycee_ancien");
    // Killed once the copy's journal is on the disk, the new copy.
    const bool copieNouvelle = tue > 0;
    EXPECT_TRUE(copiee == (copieNouvelle ? avant : plusAncienne));
    EXPECT_EQ(XiNombreFiches(TableCours()), copieNouvelle ? 5u : 4u);
    FermerBase(false);
    ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string())) << (messages.empty() ? "" : messages.front());
    EXPECT_TRUE(messages.empty()) << messages.front();
    const auto base = SansReglages(FichiersDeBaseSup(a, "Lycee"));
    // Killed once the base's journal is on the disk, the new base.
    const bool baseNouvelle = tue > copie;
    EXPECT_TRUE(base == (baseNouvelle ? apres : SansReglages(avant)));
    EXPECT_EQ(XiNombreFiches(TableCours()), baseNouvelle ? 8u : 5u);
    FermerBase(false);
    for (const auto& [nom, octets] : FichiersSup(a)) EXPECT_EQ(nom.find(".~"), std::string::npos) << nom;
  }
}

// A save killed before each rename of its previous copy (the copy's
// journal's, then every file's), then the base opened, not its copy: the
// opening completes the copy's journal or forgets it, so that what the
// folder holds under "_ancien", copied out by hand as a base of its own,
// opens with no word as the older previous copy or the newer one, byte for
// byte, never a mix of the two saves; nothing is left beside them.
TEST_F(SupFichiers, UnEnregistrementTueLaisseApresOuvertureDeLaBaseUneCopiePrecedenteEntiere) {
  ASSERT_NO_FATAL_FAILURE(EnregistrerSurSaCopiePrecedente());
  const auto dossier = FichiersSup(a);
  const auto plusAncienne = FichiersDeBaseSup(a, "Lycee_ancien");
  const auto avant = FichiersDeBaseSup(a, "Lycee");
  ASSERT_FALSE(plusAncienne == avant);
  const auto copieSeule = [](const std::string& source, const std::string& cible) {
    return ExtractFileName(cible).rfind("Lycee_ancien.", 0) == 0;
  };
  // The previous copy's renames: its journal's, then one per file.
  Restaurer(dossier);
  const int compte = DansUnEnfant([&] {
    int n = 0;
    const int resultat = OuvrirChangerEtEnregistrer(
        [&](const std::string& source, const std::string& cible) {
          if (copieSeule(source, cible)) ++n;
          return Renommer(source, cible);
        },
        true);
    return resultat != 0 ? resultat : 20 + n;
  });
  const std::size_t copie = std::size_t(compte - 20);
  ASSERT_EQ(copie, avant.size() + 1);
  const fs::path b = a.parent_path() / "b";
  for (std::size_t tue = 0; tue < copie; ++tue) {
    SCOPED_TRACE("killed before the previous copy's rename " + std::to_string(tue));
    Restaurer(dossier);
    ASSERT_EQ(DansUnEnfant([&] {
                std::size_t n = 0;
                return OuvrirChangerEtEnregistrer(
                    [&](const std::string& source, const std::string& cible) {
                      if (copieSeule(source, cible) && n++ == tue) raise(SIGKILL);
                      return Renommer(source, cible);
                    },
                    true);
              }),
              100 + SIGKILL);
    messages.clear();
    ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string())) << (messages.empty() ? "" : messages.front());
    EXPECT_TRUE(messages.empty()) << messages.front();
    FermerBase(false);
    for (const auto& [nom, octets] : FichiersSup(a)) EXPECT_EQ(nom.find(".~"), std::string::npos) << nom;
    // The "_ancien" files copied out by hand, under the base's own stem.
    fs::remove_all(b);
    fs::create_directories(b);
    for (const auto& [extension, octets] : FichiersDeBaseSup(a, "Lycee_ancien"))
      testsupport::WriteFileBytes((b / ("Lycee" + extension)).string(), octets);
    const auto restauree = FichiersDeBaseSup(b, "Lycee");
    const bool nouvelle = tue > 0;  // killed once the copy's journal was on the disk
    EXPECT_TRUE(restauree == (nouvelle ? avant : plusAncienne));
    ASSERT_TRUE(LireLaBase((b / "Lycee.SMP").string())) << (messages.empty() ? "" : messages.front());
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(XiNombreFiches(TableCours()), nouvelle ? 5u : 4u);
    FermerBase(false);
  }
}

// A rename that fails within the save (the disk refusing it) is reported;
// the next opening completes the set. New files missing once the journal
// is written but before any rename: the old base, with a word; some
// renamed and one lost: the opening refuses, naming the file.
TEST_F(SupFichiers, UnEnregistrementInterrompuSeTermineALaReouvertureOuGardeLAncienneBase) {
  CreerBaseSurDisque();
  const auto dossier = FichiersSup(a);
  const auto avant = FichiersDeBaseSup(a, "Lycee");
  ASSERT_EQ(DansUnEnfant([&] { return OuvrirChangerEtEnregistrer(Renommer); }), 0);
  const auto apres = SansReglages(FichiersDeBaseSup(a, "Lycee"));

  Restaurer(dossier);
  std::size_t n = 0;
  EXPECT_EQ(OuvrirChangerEtEnregistrer([&](const std::string& source, const std::string& cible) {
              return n++ == 3 ? EIO : Renommer(source, cible);
            }),
            11);
  ASSERT_FALSE(messages.empty());
  EXPECT_TRUE(Base()->Session()->Modifiee());
  // The lock given up and taken again (as a copy does) keeps the new files
  // the journal names.
  Base()->Controle()->FermerControle(true);
  Base()->Controle()->Ouvrir(false, 1, 0);
  ASSERT_TRUE(Base()->Controle()->EstOuverte());
  FermerBase(false);
  ASSERT_TRUE(fs::exists(a / "Lycee.SMP.~jnl"));
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string()));
  EXPECT_TRUE(SansReglages(FichiersDeBaseSup(a, "Lycee")) == apres);
  EXPECT_EQ(XiNombreFiches(TableCours()), 7u);
  FermerBase(false);

  // Killed before the first file's rename, then a temporary lost.
  for (const bool unRenomme : {false, true}) {
    SCOPED_TRACE(unRenomme ? "one file renamed" : "none renamed");
    Restaurer(dossier);
    const std::size_t tue = unRenomme ? 2 : 1;
    ASSERT_EQ(DansUnEnfant([&] {
                std::size_t k = 0;
                return OuvrirChangerEtEnregistrer([&](const std::string& source, const std::string& cible) {
                  if (k++ == tue) raise(SIGKILL);
                  return Renommer(source, cible);
                });
              }),
              100 + SIGKILL);
    // The courses' new file lost (their content changed).
    ASSERT_TRUE(fs::remove(a / "Lycee.CRS.~ecr"));
    messages.clear();
    if (!unRenomme) {
      ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string()));
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_NE(messages[0].find("SupFichiEnregistrementInterrompuAncienneBase"), std::string::npos);
      EXPECT_TRUE(FichiersDeBaseSup(a, "Lycee") == avant);
      EXPECT_EQ(XiNombreFiches(TableCours()), 4u);
      FermerBase(false);
    } else {
      EXPECT_FALSE(LireLaBase((a / "Lycee.SMP").string()));
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_NE(messages[0].find("SupFichiEnregistrementInterrompuIncomplet"), std::string::npos);
      EXPECT_NE(messages[0].find("Lycee.CRS"), std::string::npos) << messages[0];
      EXPECT_TRUE(fs::exists(a / "Lycee.SMP.~jnl"));
    }
  }
}

// A save killed before its first rename leaves its journal; that journal
// damaged (cut, zero-filled, bytes changed, a count or a name length beyond
// its end, a name leaving the folder): the opening finishes the save, keeps
// the old base saying so, or refuses naming the journal; it never renames or
// removes a file outside the base's folder.
TEST_F(SupFichiers, UnJournalEndommageEstRefuseOuLaisseUneBaseEntiere) {
  CreerBaseSurDisque();
  const fs::path dehors = fs::path(dir.File("dehors"));
  testsupport::WriteFileBytes(dehors.string(), {1, 2, 3});
  ASSERT_EQ(DansUnEnfant([&] {
              std::size_t k = 0;
              return OuvrirChangerEtEnregistrer([&](const std::string& source, const std::string& cible) {
                if (k++ == 1) raise(SIGKILL);
                return Renommer(source, cible);
              });
            }),
            100 + SIGKILL);
  const auto dossier = FichiersSup(a);
  const std::string journal = (a / "Lycee.SMP.~jnl").string();
  ASSERT_TRUE(dossier.count("Lycee.SMP.~jnl"));
  const TOctets sain = dossier.at("Lycee.SMP.~jnl");
  ASSERT_GT(sain.size(), 40u);

  std::vector<std::pair<std::string, TOctets>> cas;
  for (std::size_t n = 0; n < sain.size(); n += 13) cas.emplace_back("cut at " + std::to_string(n), TOctets(sain.begin(), sain.begin() + std::ptrdiff_t(n)));
  cas.emplace_back("zeros", TOctets(sain.size(), 0));
  TOctets o = sain;
  PutLE32(o.data() + 8, 0xFFFFFFFFu);  // the number of entries
  cas.emplace_back("huge count", o);
  o = sain;
  PutLE32(o.data() + 12, 0x7FFFFFFFu);  // the first name's length
  cas.emplace_back("name beyond the end", o);
  o = sain;
  const std::uint32_t longueur = GetLE<std::uint32_t>(o.data() + 12);
  ASSERT_GE(longueur, 5u);
  std::memcpy(o.data() + 16, "../x/", 5);
  cas.emplace_back("name leaving the folder", o);
  std::mt19937 alea{7};
  for (int k = 0; k < 15; ++k) {
    o = sain;
    for (int i = 0; i < 3; ++i) o[4 + alea() % (o.size() - 4)] = Byte(alea());
    cas.emplace_back("altered " + std::to_string(k), o);
  }

  for (const auto& [nom, octets] : cas) {
    SCOPED_TRACE(nom);
    LibererToutesLesTables();
    LibererNetBases();
    InitialiserParametresEtablissement();
    Restaurer(dossier);
    testsupport::WriteFileBytes(journal, octets);
    messages.clear();
    const bool lu = LireLaBase((a / "Lycee.SMP").string());
    if (lu) {
      const Cardinal cours = XiNombreFiches(TableCours());
      EXPECT_TRUE(cours == 4u || cours == 7u) << cours;
      if (cours == 4u) {  // the old base kept: the user is told
        ASSERT_FALSE(messages.empty());
        EXPECT_NE(messages[0].find("SupFichiEnregistrementInterrompuAncienneBase"), std::string::npos) << messages[0];
      }
      FermerBase(false);
    } else {
      ASSERT_FALSE(messages.empty());
      EXPECT_NE(messages[0].find("SupFichiEnregistrementInterrompuIncomplet"), std::string::npos) << messages[0];
      EXPECT_TRUE(fs::exists(journal));
    }
    EXPECT_EQ(testsupport::ReadFileBytes(dehors.string()), (TOctets{1, 2, 3}));
  }
}

// A table cut within a record is named before anything is read, with the
// question whether to go on: stopped, the base stays closed; read on, it
// opens without the lost record and the records of other tables that
// pointed at it, with no other word. A base whose status' amounts are out
// of bounds is refused naming the status and its amounts.
TEST_F(SupFichiers, UneBaseEndommageeEstRefuseeEnNommantLaTableEtLaFicheEnCause) {
  CreerBaseSurDisque();
  const auto dossier = FichiersSup(a);
  for (const char* coupee : {".RES", ".MAT", ".CRS"}) {
    for (const Integer r : {ID_Non, ID_Oui}) {
      SCOPED_TRACE(std::string(coupee) + (r == ID_Oui ? " read on" : " stopped"));
      Restaurer(dossier);
      const std::string nom = (a / (std::string("Lycee") + coupee)).string();
      TOctets octets = testsupport::ReadFileBytes(nom);
      ASSERT_GT(octets.size(), 5u);
      octets.resize(octets.size() - 5);
      testsupport::WriteFileBytes(nom, octets);
      messages.clear();
      reponse = r;
      EXPECT_EQ(LireLaBase((a / "Lycee.SMP").string()), r == ID_Oui);
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_NE(messages.front().find(std::string("Lycee") + coupee), std::string::npos) << messages.front();
      EXPECT_EQ(FichierOWK().Charge(), r == ID_Oui);
      FermerBase(false);
    }
  }
  reponse = ID_Non;

  Restaurer(dossier);
  const std::string stp = (a / "Lycee.STP").string();
  TOctets octets = testsupport::ReadFileBytes(stp);
  const std::string pett("\x04PETT", 5);  // the record starts with its name
  const auto trouve = std::search(octets.begin(), octets.end(), pett.begin(), pett.end());
  ASSERT_NE(trouve, octets.end());
  PutLE32(&*trouve + 32, 0x80000000u);  // its service amount
  testsupport::WriteFileBytes(stp, octets);
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) {
    return cle == "SupStatutMontantsHorsLimites" ? std::string("statut %s : %s %s %s %s -> %s") : cle;
  });
  messages.clear();
  EXPECT_FALSE(LireLaBase((a / "Lycee.SMP").string()));
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages[0].find("statut PETT : -2147483648 84000 0 18450 -> -2147586098"), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find(".STP"), std::string::npos) << messages[0];
}

// The resources' file cut between two records reads as a shorter table:
// the first table that names a lost resource (the partitions of a lost
// class) asks, and its question gives the cut file and where the record
// lay. Stopped, the refusal names the table and the base stays closed; read
// on, the base opens without the records that named what was lost, each
// file that lost some named. The lost class's options partition, which has
// no name, is named as such, never by an empty name.
TEST_F(SupFichiers, UnFichierDesRessourcesCoupeEntreDeuxEnregistrementsEstNomme) {
  CreerBaseSurDisque();
  const auto dossier = FichiersSup(a);
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) {
    if (cle == "SupPartitionClasseIntrouvable") return std::string("partition <%s> : %s");
    if (cle == "SupPartitionOptionsClasseIntrouvable") return std::string("options : %s");
    if (cle == "SupRessourceAuDelaDeLaFinDuFichier") return std::string("octet %s de %s, fin a %s");
    return cle;
  });
  for (const Integer r : {ID_Non, ID_Oui}) {
    SCOPED_TRACE(r == ID_Oui ? "read on" : "stopped");
    Restaurer(dossier);
    const std::string nom = (a / "Lycee.RES").string();
    TOctets octets = testsupport::ReadFileBytes(nom);
    std::size_t slot = 0;
    while (slot < octets.size() && octets[slot] == 0xFF) ++slot;
    const std::string classe("\x02" "6A", 3);  // the class's name, as stored
    const auto trouve = std::search(octets.begin(), octets.end(), classe.begin(), classe.end());
    ASSERT_NE(trouve, octets.end());
    octets.resize(std::size_t(trouve - octets.begin()) / slot * slot);
    testsupport::WriteFileBytes(nom, octets);
    messages.clear();
    reponse = r;
    EXPECT_EQ(LireLaBase((a / "Lycee.SMP").string()), r == ID_Oui);
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.front().find("de Lycee.RES, fin a " + std::to_string(octets.size())), std::string::npos)
        << messages.front();
    EXPECT_NE(messages.front().find("options : octet "), std::string::npos) << messages.front();
    EXPECT_EQ(messages.front().find("partition <>"), std::string::npos) << messages.front();
    EXPECT_NE(messages.front().find("Lycee.PRT"), std::string::npos) << messages.front();
    if (r == ID_Oui) {
      EXPECT_TRUE(FichierOWK().Charge());
      std::vector<std::string> ecartes;
      for (const TEnregistrementsEcartes& e : EnregistrementsEcartes()) ecartes.push_back(e.Fichier);
      EXPECT_NE(std::find(ecartes.begin(), ecartes.end(), "Lycee.PRT"), ecartes.end());
      FermerBase(false);
    } else {
      EXPECT_NE(messages.back().find("Lycee.PRT"), std::string::npos) << messages.back();
      EXPECT_FALSE(FichierOWK().Charge());
    }
  }
  reponse = ID_Non;
}

// 64 bytes of 0xFF over a course of the courses' file (placed, then): the
// base opens, and a message names the file and the course by its teacher,
// with what is impossible in it. The course is off the grid, as read
// otherwise, for the repair: the base opened is not marked modified.
TEST_F(SupFichiers, UnCoursEndommageEstNommeALOuverture) {
  CreerBaseSurDisque();
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string()));
  std::vector<Cardinal> cours;
  PourChaqueCours([&] {
    cours.push_back(CoursCourant());
    return false;
  });
  ASSERT_TRUE(LireCours(cours.at(1)));
  TableCours()->Etat = EC_Place;
  TableCours()->Place = 0;
  ASSERT_TRUE(ModifierCoursCourant());
  Base()->Session()->MarquerModifiee();
  ASSERT_TRUE(EnregistrerBase());
  FermerBase(false);
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) {
    if (cle == "SupTestsCoursImpossibles") return std::string("fichier %s : %d cours");
    if (cle == "SupTestsDesignationCours") return std::string("cours de %s (%s)");
    return cle;
  });
  const std::string nom = (a / "Lycee.CRS").string();
  TOctets octets = testsupport::ReadFileBytes(nom);
  const std::size_t debut = 2 * std::size_t(TailleStockeeCours) + 4;
  ASSERT_GT(octets.size(), debut + 64);
  std::fill(octets.begin() + std::ptrdiff_t(debut), octets.begin() + std::ptrdiff_t(debut + 64), Byte(0xFF));
  testsupport::WriteFileBytes(nom, octets);
  messages.clear();
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string()));
  const auto message = std::find_if(messages.begin(), messages.end(),
                                    [](const std::string& m) { return m.find("Lycee.CRS") != std::string::npos; });
  ASSERT_NE(message, messages.end());
  EXPECT_NE(message->find("fichier Lycee.CRS : 1 cours"), std::string::npos) << *message;
  EXPECT_NE(message->find("cours de Durand"), std::string::npos) << *message;
  EXPECT_NE(message->find("SupTestsDefautDuree"), std::string::npos) << *message;
  EXPECT_FALSE(Base()->Session()->Modifiee());
  PourChaqueCours([] {
    EXPECT_FALSE(EstCoursPlace() && TableCours()->Place >= PlaceIndefinie()) << "a course placed off the grid";
    return false;
  });
  FermerBase(false);
}

// Two courses of one teacher placed at overlapping places in the same
// weeks: at the next opening the first loses its place (failed), the other
// keeps its own, as does a course at a place of its own; the base is then
// modified.
TEST_F(SupFichiers, UnCoursEnDoubleReservationPerdSaPlaceALOuverture) {
  CreerBaseSurDisque();
  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string()));
  std::vector<Cardinal> cours;
  PourChaqueCours([&] {
    cours.push_back(CoursCourant());
    return false;
  });
  ASSERT_EQ(cours.size(), 4u);
  const Cardinal places[] = {0, 1, 4};
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(LireCours(cours[i]));
    TableCours()->Etat = EC_Place;
    TableCours()->Place = places[i];
    TableCours()->Duree = 2;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  Base()->Session()->MarquerModifiee();
  ASSERT_TRUE(EnregistrerBase());
  FermerBase(false);

  ASSERT_TRUE(LireLaBase((a / "Lycee.SMP").string()));
  auto etat = [&](Cardinal c) {
    EXPECT_TRUE(LireCours(c));
    return std::pair<int, Cardinal>(TableCours()->Etat, TableCours()->Place);
  };
  EXPECT_EQ(etat(cours[0]), std::make_pair(int(EC_EnEchec), PlaceIndefinie()));
  EXPECT_EQ(etat(cours[1]), std::make_pair(int(EC_Place), Cardinal(1)));
  EXPECT_EQ(etat(cours[2]), std::make_pair(int(EC_Place), Cardinal(4)));
  EXPECT_TRUE(Base()->Session()->Modifiee());
}

// A missing base and a base another program holds are refused with a
// message and leave nothing open.
TEST_F(SupFichiers, UneBaseAbsenteOuTenueAilleursNeSOuvrePas) {
  CreerBaseSurDisque();
  EXPECT_FALSE(LireLaBase((a / "Absente.SMP").string()));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("SupFichiNExistePas"), std::string::npos);

  int tube[2];
  ASSERT_EQ(pipe(tube), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    close(tube[0]);
    const bool ouverte = LireLaBase((a / "Lycee.SMP").string());
    (void)!write(tube[1], ouverte ? "o" : "n", 1);
    pause();
    _exit(0);
  }
  close(tube[1]);
  char c = 0;
  ASSERT_EQ(read(tube[0], &c, 1), 1);
  close(tube[0]);
  EXPECT_EQ(c, 'o');
  messages.clear();
  EXPECT_FALSE(LireLaBase((a / "Lycee.SMP").string()));
  EXPECT_FALSE(FichierOWK().Charge());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("SupFichiPbOuvertureBaseDejaUtilisee"), std::string::npos) << messages[0];
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  EXPECT_TRUE(LireLaBase((a / "Lycee.SMP").string()));
}

}  // namespace

// Damaged files of a base opened by the program's open command: a table file
// emptied or zero-filled, a control file emptied, zero-filled, cut or with
// bytes changed, bad version numbers in its header. Each damage is refused
// with a message, or the base opens whole; no file of the base changes.
TEST_F(SupFichiers, UneBaseAbimeeEstRefuseeAvecUnMessageOuOuverteEntiere) {
  CreerBaseSurDisque();
  const auto dossier = FichiersSup(a);
  const auto fichier = [&](const std::string& ext) { return (a / ("Lycee" + ext)).string(); };
  const auto modifier = [&](const std::string& ext, const std::function<void(TOctets&)>& changer) {
    TOctets o = testsupport::ReadFileBytes(fichier(ext));
    changer(o);
    testsupport::WriteFileBytes(fichier(ext), o);
  };
  struct Cas {
    std::string nom;
    std::function<void()> abimer;
    // nullptr: the base may open whole; "": refused with any message (the
    // preferences' block shows its own); else a word of the refusal.
    const char* motDuMessage;
  };
  std::vector<Cas> cas;
  for (const char* ext : {".CRS", ".MAT", ".STP", ".RLC"}) {
    cas.push_back({std::string(ext) + " vide", [&, ext] { fs::resize_file(fichier(ext), 0); }, ext});
    cas.push_back({std::string(ext) + " de zéros", [&, ext] { modifier(ext, [](TOctets& o) { std::fill(o.begin(), o.end(), 0); }); }, ext});
  }
  cas.push_back({".SMP vide", [&] { fs::resize_file(fichier(".SMP"), 0); }, "Lycee.SMP"});
  cas.push_back({".SMP de zéros", [&] { modifier(".SMP", [](TOctets& o) { std::fill(o.begin(), o.end(), 0); }); }, ""});
  for (const std::uintmax_t n : {2u, 100u, 276u, 300u, 600u})
    cas.push_back({".SMP coupé à " + std::to_string(n), [&, n] { fs::resize_file(fichier(".SMP"), n); }, ""});
  cas.push_back({"nom de version de 255 octets", [&] { modifier(".SMP", [](TOctets& o) { o[4] = 255; }); }, ""});
  // The header's version numbers (the preferences' block carries the base's own).
  for (const Cardinal v : {0u, 1u, 99u, 0x7FFFFFFFu, 0xFFFFFFFFu})
    cas.push_back({"version " + std::to_string(v), [&, v] { modifier(".SMP", [v](TOctets& o) { PutLE32(o.data() + 260, v); }); }, nullptr});
  for (unsigned k = 0; k < 30; ++k)
    cas.push_back({".SMP altéré " + std::to_string(k),
                   [&, k] {
                     modifier(".SMP", [k](TOctets& o) {
                       std::mt19937 alea{k};
                       for (int i = 0; i < 4; ++i) o[276 + alea() % (o.size() - 276)] = Byte(k % 2 ? 0xFF : alea());
                     });
                   },
                   nullptr});

  std::vector<std::string> montres;
  testsupport::HookGuard montrer(MontrerMessageSkinHook, [&](const TMessageSkin& m) {
    montres.push_back(m.Texte);
    return QSBOK;
  });
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Nothing kept from the base read before but its files.
    LibererToutesLesTables();
    LibererNetBases();
    InitialiserParametresEtablissement();
    Restaurer(dossier);
    c.abimer();
    const auto avant = FichiersSup(a);
    messages.clear();
    montres.clear();
    reponse = ID_Non;
    const bool lu = LireLaBase(fichier(".SMP"));
    if (lu) {
      EXPECT_EQ(c.motDuMessage, nullptr);
      EXPECT_EQ(XiNombreFiches(TableCours()), 4u);
      EXPECT_EQ(XiNombreFiches(Ressources()), 9u);
      FermerBase(false);
    } else {
      EXPECT_FALSE(messages.empty() && montres.empty());
      if (c.motDuMessage && *c.motDuMessage) {
        ASSERT_FALSE(messages.empty());
        EXPECT_NE(messages.back().find(c.motDuMessage), std::string::npos) << messages.back();
      }
      EXPECT_FALSE(FichierOWK().Charge());
    }
    EXPECT_TRUE(FichiersSup(a) == avant);
  }
}
