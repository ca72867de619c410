// The lower layers' message hooks, pointed at the one message entry point.
// (Apart from VclDialogue.cpp: the client/server library names its button
// constants as the widget layer names the system message box's styles.)
// Here although Qt-free: it points the lower layers' hook at this library's
// message entry point.
#include "netlib/NetHooks.h"
#include "ui/controls/VclDialogue.h"

void InstallerMessages() {
  InitialiserMessages();
  AfficherMessageHook = [](Integer genre, const std::string& texte, const std::string& titre, Integer boutons) {
    return AfficherMessage(true, texte, titre, TypeGenreMessage(genre), TypeBoutonsMessage(boutons));
  };
}
