// The program's entry point: the module start-ups, the single-instance
// test, then the application object (the single-seat application: login,
// main window, the base named on the command line) until the user quits;
// the exit routines and the modules' finalisations last.
//
//   quillon [base.SMP]   the graphical program
//   quillon --version    the version line only
//   quillon --verifier   the language module and a self-check of the lower
//                        layers, without opening a window; the call stack
//                        it captures is printed under its line (with its
//                        file and line where the debug information is found)
// Here although Qt-free: the program's entry point.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/InstallationProgramme.h"
#include "application/ApplicationQuillon.h"
#include "application/Demarrage.h"
#include "application/Noyau.h"
#include "framework/ClasseFinalisable.h"
#include "framework/Debug.h"
#include "framework/ObjetInterfacable.h"
#include "framework/Traduction.h"
#include "platform/Streams.h"

namespace {

int SelfCheck() {
  int failures = 0;
  auto check = [&](bool ok, const char* what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
    if (!ok) ++failures;
  };
  TMemoryStream m;
  const char nil[] = {3, 0, 0, 0, 'N', 'I', 'L'};
  m.WriteBuffer(nil, sizeof nil);
  check(m.GetSize() == 7, "memory stream");
  TObjetInterfacable o;
  void* p = nullptr;
  check(o.QueryInterface(IInterface::IID, &p) == S_OK, "interface query");
  // The routine that captured it is named whatever debug information is
  // installed.
  const TPileDAppel pile(0);
  check(pile.Nombre() > 0 && !NomRoutineAdresse(pile.Appel(0).Adresse).empty(), "call stack named");
  if (pile.Nombre() > 0) std::printf("     %s\n", pile.Appel(0).Texte(8, 4, false).c_str());
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool verifier = argc > 1 && std::strcmp(argv[1], "--verifier") == 0;
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("Quillon %s (single-seat edition)\n", QUILLON_VERSION);
    return 0;
  }
  DemarrerModulesProgramme();
  // Texts come from the language module; without it the program cannot run.
  if (!ModuleDeRessourcesCharge()) {
    std::fprintf(stderr, "%s\n", MessageModuleDeRessourcesAbsent().c_str());
    return 1;
  }
  if (verifier) {
    const int resultat = SelfCheck();
    FinaliserModulesProgramme();
    FinaliserClasses();
    return resultat;
  }
  for (int i = 1; i < argc; ++i) ArgumentsLigneCommande.push_back(argv[i]);
  // A second start for the same user hands its base to the running copy
  // and stops without a word; the running copy has its own current folder,
  // so the name goes whole.
  std::string baseRemise;
  if (argc > 1 && argv[1][0] != '\0') {
    std::error_code ec;
    const std::filesystem::path complet = std::filesystem::absolute(argv[1], ec);
    baseRemise = ec ? std::string(argv[1]) : complet.string();
  }
  if (EstDejaLance("Zendrovalique", "TEcranPrincipalMonoposte", baseRemise)) return 0;
  InstallerProgramme(&argc, argv);
  ObjetApplication()->Executer();
  // A start-up that failed ends with a failure status; a cancelled login
  // does not.
  const int statut = int(ObjetApplication()->CodeSortie());
  DesinstallerProgramme();
  FinaliserModulesProgramme();
  FinaliserClasses();
  return statut;
}
