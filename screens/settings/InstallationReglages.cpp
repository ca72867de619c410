#include "screens/settings/InstallationReglages.h"

#include "screens/settings/dialogs/EcrConfi.h"
#include "screens/settings/lists/EditionDesListes.h"
#include "ui/controls/DispositionMessage.h"
#include "viewmodel/HotesAffichage.h"
#include "viewmodel/HotesParametres.h"

void InstallerEcransReglages() {
  // The grids' and lists' questions, with their optional check box.
  ServicesHotesAffichage.DemanderConfirmation = [](const std::string& texte, const std::string& caseACocher,
                                                   bool& coche) {
    const bool avecCase = !caseACocher.empty();
    const bool oui = DemanderConfirmation(texte, caseACocher, avecCase, "") == RM_Oui;
    coche = avecCase && EtatsCasesConfirmation[1];
    return oui;
  };
  // The lists' key buttons and the menu command open the column editor.
  ServicesDialoguesParametres.EditerColonnesListes = AfficherEditeurColonnes;
}

void DesinstallerEcransReglages() {
  ServicesHotesAffichage.DemanderConfirmation = nullptr;
  ServicesDialoguesParametres.EditerColonnesListes = nullptr;
}
