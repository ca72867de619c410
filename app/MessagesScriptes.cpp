// Messages of a scripted run: written to the standard error and answered
// with the default button, so that nothing waits for a user who is not
// there.
// Here although Qt-free: the program's own answer to a scripted run's messages.
#include <cstdio>
#include <string>

#include "netlib/NetHooks.h"

void InstallerMessagesScriptes() {
  AfficherMessageHook = [](Integer, const std::string& texte, const std::string& titre, Integer boutons) {
    std::fprintf(stderr, "message: %s%s%s\n", titre.c_str(), titre.empty() ? "" : " : ", texte.c_str());
    if (boutons & MB_Ok) return ID_OK;
    if (boutons & MB_Oui) return ID_Oui;
    return ID_Annuler;
  };
}
