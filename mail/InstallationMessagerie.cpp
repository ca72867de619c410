#include "mail/InstallationMessagerie.h"

#include "application/EnvoiAssistance.h"
#include "application/Noyau.h"
#include "mail/ClientSmtp.h"
#include "mail/EnvoiCourriers.h"

void InstallerMessagerie() {
  // The support mail goes as it was composed, alone, through the SMTP client
  // with the user's stored settings.
  EnvoyerCourrierHook = [](const TCourrierMime& courrier, std::string& compteRendu) {
    return EnvoyerMessageMime(courrier.Destinataire, courrier.Message, compteRendu);
  };
  // While the client waits for the server, the program's windows keep
  // answering.
  AttenteSmtpHook = [] { TraiterMessages(0); };
}

void DesinstallerMessagerie() {
  EnvoyerCourrierHook = nullptr;
  AttenteSmtpHook = nullptr;
}
