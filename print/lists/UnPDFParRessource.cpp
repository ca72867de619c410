/*
 * Decides whether a print request means one PDF per resource, and runs it under the wait window.
 * The names are prepared before the run, and the rows of each file are filled during it.
 */
#include "print/lists/UnPDFParRessource.h"

#include <string>

#include "framework/Traduction.h"
#include "print/framework/EtatListe.h"
#include "print/lists/CadreImpression.h"
#include "print/options/ImpressionCommunZV.h"
#include "ui/controls/Patience.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"

bool UnPDFParRessourceDemande(const TQSSkinImprimante& panneau, Cardinal bouton) {
  // The box may be missing from the panel, so its pointer is tested before its state.
  return (bouton == 1 || bouton == 2) && panneau.Cible() == 3 && panneau.AffichagePDFUnDocumentParRessource() &&
         panneau.ChkUnDocumentParRessource && panneau.ChkUnDocumentParRessource->Checked();
}

bool ImprimerPDFDesRessources(TEtatListe& etat, const std::vector<Cardinal>& ressources,
                              const std::function<Cardinal(Cardinal)>& remplir,
                              const std::function<std::string(Cardinal)>& nommer) {
  std::vector<std::string> noms;
  // Name i belongs to resource i: the run uses one index for both lists.
  for (Cardinal r : ressources) noms.push_back(nommer ? nommer(r) : TCleUnique::DesignationRessource(r, " "));
  bool fait = false;
  std::string echec;
  FairePatienterAvecParametre(TraduireCle("SupConstTraitement_en_cours...6"), [&] {
    fait = ImprimerUnPDFParRessource(
        etat, noms, [&](std::size_t i) { return remplir(ressources[i]); }, echec);
  });
  return fait;
}
