// The program's entry point: the module start-ups, the single-instance
// test, then the application object (the single-seat application: login,
// main window, the base named on the command line) until the user quits;
// the exit routines and the modules' finalisations last.
//
//   quillon [base.SMP]   the graphical program
//   quillon --version    the version line only
//   quillon --verifier   the language module and a self-check of the lower
//                        layers, without opening a window
#include <cstdio>
#include <cstring>
#include <string>

#include "application/ApplicationQuillon.h"
#include "application/Demarrage.h"
#include "application/Noyau.h"
#include "framework/ClasseFinalisable.h"
#include "framework/ObjetInterfacable.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetHooks.h"
#include "platform/Streams.h"
#ifdef QUILLON_INTERFACE
#include "app/ApplicationWidgets.h"
#include "app/InterfaceMonoposte.h"
#include "ui/controls/VclDialogue.h"
#endif
#ifdef QUILLON_AFFICHAGE
#include "display/InstallationAffichage.h"
#endif
#ifdef QUILLON_DIALOGUES_SKINES
#include "ui/skin/dialogs/InstallationDialogues.h"
#endif
#ifdef QUILLON_GRILLES
#include "grid/DonneesGrilleZoom.h"
#endif
#ifdef QUILLON_LISTES
#include "display/lists/ActionsListes.h"
#include "display/lists/DomainesPresence.h"
#include "display/lists/GroupesDeSalles.h"
#include "display/lists/SupColon.h"
#include "display/lists/LignesAffichageReglages.h"
#include "display/lists/SupTriListes.h"
#include "display/lists/TriCours.h"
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
  // Whether the connected user administers the base (nobody until someone
  // logs in).
  ConnecteEstAdministrateurHook = [] { return ConnecteEstAdministrateur(); };
  for (int i = 1; i < argc; ++i) ArgumentsLigneCommande.push_back(argv[i]);
  // A second start for the same user hands its base to the running copy
  // and stops without a word.
  if (EstDejaLance("Zendrovalique", "TEcranPrincipalMonoposte", argc > 1 ? argv[1] : "")) return 0;
#ifdef QUILLON_INTERFACE
  // Every message of the lower layers goes through the one message entry
  // point.
  InstallerMessages();
  // The application object drives the widget application once the main
  // window exists, and hears of the desktop session's end.
  InstallerApplicationWidgets();
  InstallerInterfaceMonoposte(&argc, argv);
#ifdef QUILLON_AFFICHAGE
  // The lists' state answers the data layer and the skinned lists.
  InstallerAffichage();
  // A change of the window's size lays the display out again.
  InstallerReorganisationAffichage();
#endif
#ifdef QUILLON_DIALOGUES_SKINES
  // Messages and waits in the skinned dialogs, once the display is open.
  InstallerDialoguesSkines();
#endif
#ifdef QUILLON_GRILLES
  // The open timetable grids follow every course placed or taken off.
  InstallerGrillesZoom();
#endif
#ifdef QUILLON_LISTES
  // The lists' column catalogue (empty until the user's settings build it).
  InstallerCatalogueColonnes();
  // The rooms' refusals and memberships follow the room groups' rules.
  InstallerGroupesDeSalles();
  // The lists' print sort criteria in the user's settings.
  InstallerReglagesTri();
  // A course family that changes is put back in the course list's order.
  InstallerTriCours();
  // The presence column's week editors are skinned ones.
  InstallerEditeursPresence();
  // The resource lists' delete command: a drop on a grid panel, else the
  // deletion with its report and question.
  InstallerActionsListes();
  // The display lines of the course blocks in the user's settings.
  InstallerLignesAffichageReglages();
#endif
#else
  // Without an interface there is nothing to log in with.
  TInstanceApplicationQuillon::ClasseApplication = nullptr;
#endif
  ObjetApplication()->Executer();
#ifdef QUILLON_DIALOGUES_SKINES
  FinaliserDialoguesSkines();
#endif
#ifdef QUILLON_LISTES
  DesinstallerCatalogueColonnes();
  DesinstallerReglagesTri();
#endif
#ifdef QUILLON_INTERFACE
  DesinstallerInterfaceMonoposte();
#endif
  FinaliserModulesProgramme();
  FinaliserClasses();
  return 0;
}
