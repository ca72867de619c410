// Writes killed on the way: a routine run in a child process that is
// SIGKILLed just before a given step of its atomic writes
// (platform/AtomicFile.h), so that a test can check what a kill at every
// step leaves on the disk. Deterministic: the steps are counted, not timed.
//
//   const int etapes = testsupport::EtapesDEcriture([] { Exporter(); });
//   for (int k = 1; k <= etapes; ++k) {
//     ASSERT_TRUE(testsupport::TueeAvantEtape([] { Exporter(); }, k));
//     ... the earlier file is whole, or the new one
//   }
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "platform/AtomicFile.h"

namespace testsupport {

// Runs `ecrire` in a child whose atomic writes are killed before their
// `etape`-th step (1 for the first; 0 never). Answers the steps the child
// announced when it ran to its end, -1 when it was killed, -2 when it
// failed otherwise.
inline int EcrireDansUnEnfant(const std::function<void()>& ecrire, int etape) {
  int tube[2];
  if (::pipe(tube) != 0) return -2;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(tube[0]);
    int vues = 0;
    AtomicFileStepHook = [&vues, etape](TAtomicFileStep, const std::string&) {
      if (++vues == etape) ::raise(SIGKILL);
      return 0;
    };
    ecrire();
    const ssize_t ecrit = ::write(tube[1], &vues, sizeof vues);
    ::_exit(ecrit == sizeof vues ? 0 : 3);
  }
  ::close(tube[1]);
  int vues = -2;
  const bool lu = ::read(tube[0], &vues, sizeof vues) == static_cast<ssize_t>(sizeof vues);
  ::close(tube[0]);
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  if (WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) return -1;
  return WIFEXITED(statut) && WEXITSTATUS(statut) == 0 && lu ? vues : -2;
}

// The steps of a whole run of `ecrire` (in a child, so that nothing it
// changes in memory stays).
inline int EtapesDEcriture(const std::function<void()>& ecrire) { return EcrireDansUnEnfant(ecrire, 0); }

// Whether the child was killed before the step.
inline bool TueeAvantEtape(const std::function<void()>& ecrire, int etape) {
  return EcrireDansUnEnfant(ecrire, etape) == -1;
}

// The files of a folder, name to bytes (sub-folders left out).
inline std::map<std::string, std::string> ContenuDossier(const std::string& dossier) {
  std::map<std::string, std::string> fichiers;
  for (const auto& e : std::filesystem::directory_iterator(dossier)) {
    if (!e.is_regular_file()) continue;
    std::ifstream f(e.path(), std::ios::binary);
    fichiers[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(f), {});
  }
  return fichiers;
}

}  // namespace testsupport
