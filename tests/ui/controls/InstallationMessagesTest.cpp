/*
 * Checks that a call to AfficherMessage reaches CrochetAfficherMessage once InstallerMessages has
 * run, with its text, title, kind and buttons intact, and that the hook's answer RM_Non comes back
 * to the caller as ID_Non.
 */
#include <gtest/gtest.h>

#include "netlib/NetHooks.h"
#include "support/HookGuard.h"
#include "ui/controls/VclDialogue.h"

TEST(InstallationMessages, LowerLayersMessagesReachTheEntryPoint) {
  std::vector<std::string> vus;
  CrochetAfficherMessage = [&](bool afficher, const std::string& texte, const std::string& titre,
                               TypeGenreMessage genre, TypeBoutonsMessage boutons, TControl*, Integer, Integer,
                               Integer, bool immediat) {
    vus.push_back(texte + "|" + titre + "|" + std::to_string(genre) + "|" + std::to_string(boutons) +
                  (afficher && immediat ? "" : "?"));
    return RM_Non;
  };
  testsupport::HookGuard hooks;
  hooks.Keep(AfficherMessageHook);
  InstallerMessages();
  EXPECT_EQ(AfficherMessage(0, "Base incomplète", "Ouverture", MB_Oui | MB_Non), ID_Non);
  EXPECT_EQ(vus, (std::vector<std::string>{"Base incomplète|Ouverture|0|3"}));
  // The hook captures vus by reference, so it is cleared before vus goes out of scope.
  CrochetAfficherMessage = nullptr;
  FinaliserMessages();
}
