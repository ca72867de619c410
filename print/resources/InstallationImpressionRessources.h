// The resource print screens built so far fill the print registry's factory
// table (print/framework/RegistreImpression.h) by their class names; the
// uninstaller empties their entries. The program's installer calls them.
#pragma once

void InstallerImpressionRessources();
void DesinstallerImpressionRessources();
