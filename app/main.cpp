// Command-line front of the program until the main window exists: prints the
// version line and runs a short self-check of the lower layers.
#include <cstdio>
#include <cstring>
#include <string>

#include "application/ApplicationQuillon.h"
#include "application/Noyau.h"
#include "framework/ClasseFinalisable.h"
#include "framework/ObjetInterfacable.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetHooks.h"
#include "platform/Streams.h"
#ifdef QUILLON_INTERFACE
#include "app/ApplicationWidgets.h"
#include "ui/controls/VclDialogue.h"
#endif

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
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::printf("Quillon %s (single-seat edition, command-line front)\n", QUILLON_VERSION);
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) return 0;
  // Texts come from the language module; without it the program cannot run.
  if (!DemarrerTraduction()) {
    std::fprintf(stderr, "%s\n", MessageModuleDeRessourcesAbsent().c_str());
    return 1;
  }
  // Whether the connected user administers the base (nobody until someone
  // logs in).
  ConnecteEstAdministrateurHook = [] { return ConnecteEstAdministrateur(); };
#ifdef QUILLON_INTERFACE
  // Every message of the lower layers goes through the one message entry
  // point (written to the standard error while no display is open).
  InstallerMessages();
  // The application object drives the widget layer's application (while
  // it has a main form) and hears of the desktop session's end.
  InstallerApplicationWidgets();
#endif
  for (int i = 1; i < argc; ++i) ArgumentsLigneCommande.push_back(argv[i]);
  // A second start for the same user hands its base to the running copy
  // and stops without a word.
  if (EstDejaLance("Zendrovalique", "TEcranPrincipalMonoposte", argc > 1 ? argv[1] : "")) return 0;
  if (argc > 1) std::printf("base file: %s (opening bases is not available yet)\n", argv[1]);
  // Without a main window the widget application is not handed to the
  // application object, whose loop then ends at once.
  ObjetApplication()->Executer();
  const int resultat = SelfCheck();
  FinaliserClasses();
  return resultat;
}
