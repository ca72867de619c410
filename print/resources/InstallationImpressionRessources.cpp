/*
 * Makes the resource printing forms available by class name, so that a caller can have one created
 * without including its header. A single table pairs each name with the function that builds the
 * form; installing registers every pair and uninstalling clears the same names. The hook for
 * choosing course states is set and removed along with them.
 */
#include "print/resources/InstallationImpressionRessources.h"

#include "print/lists/coursderessource/FicheImpCoursDeRessource.h"
#include "print/lists/FicheImpressionListe.h"
#include "print/resources/cours/FicheImpChoixRessourceCours.h"
#include "print/resources/diplomes/FicheImpDiplomeDomaineDePresence.h"
#include "print/resources/diplomes/FicheImpDiplomeCursus.h"
#include "print/resources/diplomes/FicheImpDiplomeLiens.h"
#include "print/resources/eleves/FicheImpEleveDomaineDePresence.h"
#include "print/resources/diplomes/FicheImpEquipePedagogique.h"
#include "print/resources/eleves/FicheImpEleveFicheIdent.h"
#include "print/resources/diplomes/FicheImpDiplomeListe.h"
#include "print/resources/eleves/FicheImpEleveListe.h"
#include "print/resources/enseignants/FicheImpEnseignantRecapitulatifAnnuel.h"
#include "print/resources/cours/FicheImpEtatsParticuliers.h"
#include "print/resources/groupes/FicheImpGroupeListe.h"
#include "print/resources/groupes/FicheImpGroupeParties.h"
#include "print/resources/eleves/FicheImpListesEleves.h"
#include "print/resources/cours/FicheImpCoursListe.h"
#include "print/resources/salles/FicheImpSalleListe.h"
#include "print/resources/occupation/FicheImpTauxOccupation.h"
#include "print/resources/diplomes/FicheImpServiceDiplome.h"
#include "print/resources/salles/FicheImpServiceSalle.h"
#include "screens/courses/EcrSelectionAvecCoche.h"

namespace {

// Fabrique is a plain function pointer, so a lambda can be used only if it captures nothing.
struct TEcranRessource {
  const char* Classe;
  TQSSkinFormImpression* (*Fabrique)(TComponent* owner, const TArgumentsEcranImprimable&);
};

// The strings are the lookup keys and must be spelled exactly as callers ask for them, including
// the lower-case "imp" in two of the names. A new form needs just one line here, as both functions
// below walk the whole table.
const TEcranRessource EcransRessources[] = {
    {"TFicheImpChoixRessourceCours",
     [](TComponent* owner, const TArgumentsEcranImprimable&) -> TQSSkinFormImpression* {
       // This form is built from its owner alone and ignores the screen arguments, hence its own
       // function instead of the shared template.
       return new TFicheImpChoixRessourceCours(owner);
     }},
    {"TFicheImpEleveListe", FabriqueFicheListe<TFicheImpEleveListe>},
    {"TFicheImpEleveFicheIdent", FabriqueFicheListe<TFicheImpEleveFicheIdent>},
    {"TFicheimpServiceDiplome", FabriqueFicheListe<TFicheimpServiceDiplome>},
    {"TFicheImpDiplomeListe", FabriqueFicheListe<TFicheImpDiplomeListe>},
    {"TFicheImpEnseignantRecapitulatifAnnuel", FabriqueFicheListe<TFicheImpEnseignantRecapitulatifAnnuel>},
    {"TFicheImpGroupeListe", FabriqueFicheListe<TFicheImpGroupeListe>},
    {"TFicheImpDiplomeEleve", FabriqueFicheListe<TFicheImpDiplomeEleve>},
    {"TFicheImpGroupeEleve", FabriqueFicheListe<TFicheImpGroupeEleve>},
    {"TFicheImpGroupeParties", FabriqueFicheListe<TFicheImpGroupeParties>},
    {"TFicheImpDiplomeLiens", FabriqueFicheListe<TFicheImpDiplomeLiens>},
    {"TFicheImpDiplomeCursus", FabriqueFicheListe<TFicheImpDiplomeCursus>},
    {"TFicheImpEquipePedagogique", FabriqueFicheListe<TFicheImpEquipePedagogique>},
    {"TFicheImpDiplomeDomaineDePresence", FabriqueFicheListe<TFicheImpDiplomeDomaineDePresence>},
    {"TFicheImpEleveDomaineDePresence", FabriqueFicheListe<TFicheImpEleveDomaineDePresence>},
    {"TFicheImpSalleListe", FabriqueFicheListe<TFicheImpSalleListe>},
    {"TFicheImpCoursListe", FabriqueFicheListe<TFicheImpCoursListe>},
    {"TFicheimpServiceSalle", FabriqueFicheListe<TFicheimpServiceSalle>},
    {"TFicheImpEnseignantTauxOccupation", FabriqueFicheListe<TFicheImpEnseignantTauxOccupation>},
    {"TFicheImpDiplomeTauxOccupation", FabriqueFicheListe<TFicheImpDiplomeTauxOccupation>},
    {"TFicheImpSalleTauxOccupation", FabriqueFicheListe<TFicheImpSalleTauxOccupation>},
    {"TFicheImpEtatsParticuliers", FabriqueFicheListe<TFicheImpEtatsParticuliers>},
};

}  // namespace

// Has to run before any of these forms is requested by name. The names are string literals, so
// their pointers stay valid for as long as the program runs.
void InstallerImpressionRessources() {
  for (const TEcranRessource& e : EcransRessources) EnregistrerFabriqueImpression(e.Classe, e.Fabrique);
  ChoisirEtatsCoursHook = [](Byte& etats) { return ChoisirEtatsCours(etats); };
}

// Registers a null factory under each name, which replaces the one set at installation. The hook
// becomes null as well, so code that calls it must test it first.
void DesinstallerImpressionRessources() {
  for (const TEcranRessource& e : EcransRessources) EnregistrerFabriqueImpression(e.Classe, nullptr);
  ChoisirEtatsCoursHook = nullptr;
}
