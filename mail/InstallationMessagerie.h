// What the mail library fills in the lower layers at start-up: the support
// mail's sender (application/EnvoiAssistance.h).
#pragma once

void InstallerMessagerie();
void DesinstallerMessagerie();
