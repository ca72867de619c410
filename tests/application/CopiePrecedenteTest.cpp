// The previous copy taken whole: second names for the files a save
// replaces whole, copies for the others; the older copy's files freed by the
// deferred removals; killed before each of its renames, the previous copy is
// the older one or the new one, whole, once its next opening or the next
// copy completes it; a base replaced by another leaves its names only once
// its previous copy is whole; a copy that fails changes nothing.
#include "application/CopiePrecedente.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "application/JournalEnregistrement.h"
#include "application/OuvertureBase.h"
#include "framework/Erreur.h"
#include "framework/FichiersBase.h"
#include "netlib/FichierReseau.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace copieprecedentetest {

namespace fs = std::filesystem;

using TDossier = std::map<std::string, std::string>;

// Runs `travail` in a child process; answers its exit code, or 100 plus
// the signal that ended it.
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

class CopiePrecedente : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* n : {"Lycee.SMP", "Lycee.CRS", "lycee.res"}) Ecrire(n, std::string("contenu de ") + n);
    for (const char* n : {"Lycee_ancien.SMP", "Lycee_ancien.CRS", "Lycee_ancien.res"})
      Ecrire(n, std::string("vieux ") + n);
  }
  std::string Nom(const std::string& n) const { return d_.File(n); }
  void Ecrire(const std::string& nom, const std::string& texte) { std::ofstream(Nom(nom), std::ios::binary) << texte; }
  std::string Lire(const std::string& nom) {
    auto o = testsupport::ReadFileBytes(Nom(nom));
    return std::string(o.begin(), o.end());
  }
  ino_t Inode(const std::string& nom) {
    struct stat s {};
    EXPECT_EQ(::stat(Nom(nom).c_str(), &s), 0) << nom;
    return s.st_ino;
  }
  // Every file of the folder, name to bytes.
  TDossier Dossier() {
    TDossier d;
    for (const auto& e : fs::directory_iterator(d_.Path()))
      if (e.is_regular_file()) d[e.path().filename().string()] = Lire(e.path().filename());
    return d;
  }
  // The folder's files whose names start with `prefixe`.
  TDossier Partie(const TDossier& d, const std::string& prefixe) {
    TDossier p;
    for (const auto& [nom, octets] : d)
      if (nom.rfind(prefixe, 0) == 0) p[nom] = octets;
    return p;
  }
  void Restaurer(const TDossier& d) {
    for (const auto& e : fs::directory_iterator(d_.Path())) fs::remove_all(e.path());
    for (const auto& [nom, octets] : d) Ecrire(nom, octets);
  }
  // The file is a second name of the base's: the save never writes
  // "Lycee.SMP" whole.
  static bool SaufControle(const std::string& nom) { return ExtractFileName(nom) != "Lycee.SMP"; }
  std::function<bool(const std::string&)> secondNom_ = SaufControle;
  testsupport::TempDir d_;
};

// Files the save replaces whole are kept as second names of themselves,
// the others copied; an older previous copy is replaced either way, one
// that is already the same file stays; the save then giving a name a new
// file leaves the previous copy the old one; without a chooser every file
// is copied.
TEST_F(CopiePrecedente, LinksForFilesReplacedWholeCopiesForTheOthers) {
  for (int fois = 0; fois < 2; ++fois) {
    SCOPED_TRACE(fois);
    EXPECT_EQ(Garder(PrendreCopiePrecedente(Nom("Lycee.SMP"), TPriseCopiePrecedente::Copie, secondNom_)), nullptr);
    EXPECT_EQ(Inode("Lycee_ancien.CRS"), Inode("Lycee.CRS"));
    EXPECT_EQ(Inode("Lycee_ancien.res"), Inode("lycee.res"));
    EXPECT_NE(Inode("Lycee_ancien.SMP"), Inode("Lycee.SMP"));
    EXPECT_EQ(Lire("Lycee_ancien.CRS"), "contenu de Lycee.CRS");
    EXPECT_EQ(Lire("Lycee_ancien.SMP"), "contenu de Lycee.SMP");
    EXPECT_EQ(Dossier().size(), 6u);  // no temporary, no journal
  }
  Ecrire("Lycee.CRS.nouveau", "nouveau");
  ASSERT_EQ(std::rename(Nom("Lycee.CRS.nouveau").c_str(), Nom("Lycee.CRS").c_str()), 0);
  EXPECT_EQ(Lire("Lycee_ancien.CRS"), "contenu de Lycee.CRS");
  EXPECT_EQ(Garder(PrendreCopiePrecedente(Nom("Lycee.SMP"), TPriseCopiePrecedente::Copie, nullptr)), nullptr);
  EXPECT_NE(Inode("Lycee_ancien.CRS"), Inode("Lycee.CRS"));
  EXPECT_NE(Inode("Lycee_ancien.res"), Inode("lycee.res"));
  EXPECT_EQ(Lire("Lycee_ancien.CRS"), "nouveau");
  EXPECT_EQ(Lire("lycee.res"), "contenu de lycee.res");
}

// The older previous copy's file, replaced by a second name, goes with its
// spare name once the deferred removals end; one left by an earlier stop is
// taken over; nothing else is removed.
TEST_F(CopiePrecedente, TheOlderCopyIsFreedByTheDeferredRemovals) {
  Ecrire("Lycee_ancien.CRS.~suppr", "reste d'un arrêt");
  const int ouvert = ::open(Nom("Lycee_ancien.CRS").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(ouvert, 0);
  {
    TSuppressionsDifferees differes;
    EXPECT_EQ(Garder(PrendreCopiePrecedente(Nom("Lycee.SMP"), TPriseCopiePrecedente::Copie, secondNom_, &differes)),
              nullptr);
    struct stat s {};
    ASSERT_EQ(::fstat(ouvert, &s), 0);
    EXPECT_EQ(s.st_nlink, 1u);  // its spare name, until the removals run
    EXPECT_EQ(Lire("Lycee_ancien.CRS.~suppr"), "vieux Lycee_ancien.CRS");
    differes.Lancer();
  }
  struct stat s {};
  ASSERT_EQ(::fstat(ouvert, &s), 0);
  EXPECT_EQ(s.st_nlink, 0u);
  ::close(ouvert);
  EXPECT_EQ(Dossier(), (TDossier{{"Lycee.SMP", "contenu de Lycee.SMP"},
                                 {"Lycee.CRS", "contenu de Lycee.CRS"},
                                 {"lycee.res", "contenu de lycee.res"},
                                 {"Lycee_ancien.SMP", "contenu de Lycee.SMP"},
                                 {"Lycee_ancien.CRS", "contenu de Lycee.CRS"},
                                 {"Lycee_ancien.res", "contenu de lycee.res"}}));
}

// Killed before each rename of the copy (its journal's, then every
// file's), for a save and for a base replaced by another: what the next
// opening of the previous copy completes, and what the next copy taken
// completes, is the older previous copy (killed before the journal) or the
// new one, whole, with nothing left beside it; the base's own files stay
// until the previous copy is whole.
TEST_F(CopiePrecedente, KilledBeforeEachRenameTheCopyIsTheOlderOrTheNewWhole) {
  const TDossier depart = Dossier();
  const TDossier base = Partie(depart, "Lycee."), basePetite = Partie(depart, "lycee.");
  const TDossier ancienne = Partie(depart, "Lycee_ancien");
  const TDossier nouvelle{{"Lycee_ancien.SMP", "contenu de Lycee.SMP"},
                          {"Lycee_ancien.CRS", "contenu de Lycee.CRS"},
                          {"Lycee_ancien.res", "contenu de lycee.res"}};
  for (const TPriseCopiePrecedente prise : {TPriseCopiePrecedente::Copie, TPriseCopiePrecedente::Deplacement}) {
    const bool deplacement = prise == TPriseCopiePrecedente::Deplacement;
    SCOPED_TRACE(deplacement ? "a base replaced" : "a save");
    const auto prendre = [&](const std::function<int(const std::string&, const std::string&)>& renommer) {
      testsupport::HookGuard seam(RenommerFichierHook, renommer);
      return PrendreCopiePrecedente(Nom("Lycee.SMP"), prise, secondNom_) ? 1 : 0;
    };
    Restaurer(depart);
    int renommages = 0;
    ASSERT_EQ(DansUnEnfant([&] {
                const int echec = prendre([&](const std::string& s, const std::string& c) {
                  ++renommages;
                  return Renommer(s, c);
                });
                return echec + 20 + renommages;
              }),
              20 + 4);  // the journal, then the three files
    for (int tue = 0; tue < 4; ++tue) {
      for (const bool parLaCopieSuivante : {false, true}) {
        SCOPED_TRACE("killed before rename " + std::to_string(tue) +
                     (parLaCopieSuivante ? ", then a copy taken" : ", then the copy opened"));
        Restaurer(depart);
        ASSERT_EQ(DansUnEnfant([&] {
                    int n = 0;
                    return prendre([&](const std::string& s, const std::string& c) {
                      if (n++ == tue) raise(SIGKILL);
                      return Renommer(s, c);
                    });
                  }),
                  100 + SIGKILL);
        // The base's own files are there as long as the copy is not whole.
        EXPECT_EQ(Partie(Dossier(), "Lycee."), base);
        EXPECT_EQ(Partie(Dossier(), "lycee."), basePetite);
        if (parLaCopieSuivante) {
          ASSERT_EQ(Garder(PrendreCopiePrecedente(Nom("Lycee.SMP"), prise, secondNom_)), nullptr);
          EXPECT_EQ(Partie(Dossier(), "Lycee_ancien"), nouvelle);
        } else {
          std::string manquant;
          const TRepriseEnregistrement reprise = ReprendreEnregistrementInterrompu(Nom("Lycee_ancien.SMP"), manquant);
          EXPECT_EQ(reprise, tue == 0 ? TRepriseEnregistrement::Aucune : TRepriseEnregistrement::Terminee);
          EXPECT_EQ(Partie(Dossier(), "Lycee_ancien"), tue == 0 ? ancienne : nouvelle);
        }
      }
    }
    // Whole, the base's own names gone with a base replaced.
    Restaurer(depart);
    ASSERT_EQ(Garder(PrendreCopiePrecedente(Nom("Lycee.SMP"), prise, secondNom_)), nullptr);
    TDossier attendu = nouvelle;
    if (!deplacement) {
      attendu.insert(base.begin(), base.end());
      attendu.insert(basePetite.begin(), basePetite.end());
    }
    EXPECT_EQ(Dossier(), attendu);
  }
}

// A file that cannot be copied (its temporary's name taken by a folder):
// the error names the file and its previous copy, with the system's reason;
// the older previous copy and the base stay as they were, nothing is left
// beside them.
TEST_F(CopiePrecedente, ACopyThatFailsChangesNothing) {
  const TDossier avant = Dossier();
  fs::create_directory(Nom("Lycee_ancien.SMP.~ecr"));
  fs::create_directory(Nom("Lycee_ancien.SMP.~ecr/plein"));
  for (const TPriseCopiePrecedente prise : {TPriseCopiePrecedente::Copie, TPriseCopiePrecedente::Deplacement}) {
    std::unique_ptr<TErreur> erreur = Garder(PrendreCopiePrecedente(Nom("Lycee.SMP"), prise, secondNom_));
    ASSERT_NE(erreur, nullptr);
    EXPECT_NE(erreur->Message().find("Erreur de copie du fichier " + Nom("Lycee.SMP") + " en " + Nom("Lycee_ancien.SMP")),
              std::string::npos)
        << erreur->Message();
    EXPECT_NE(TexteErreurComplet(erreur.get()).find("directory"), std::string::npos) << TexteErreurComplet(erreur.get());
    EXPECT_EQ(Dossier(), avant);
  }
}

}  // namespace copieprecedentetest
