#include "mail/InstallationMessagerie.h"

#include "application/EnvoiAssistance.h"
#include "mail/EnvoiCourriers.h"

void InstallerMessagerie() {
  // The support mail goes as it was composed, alone, through the SMTP client
  // with the user's stored settings.
  EnvoyerCourrierHook = [](const TCourrierMime& courrier, std::string& compteRendu) {
    return EnvoyerMessageMime(courrier.Destinataire, courrier.Message, compteRendu);
  };
}

void DesinstallerMessagerie() { EnvoyerCourrierHook = nullptr; }
