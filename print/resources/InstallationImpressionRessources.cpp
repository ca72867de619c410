#include "print/resources/InstallationImpressionRessources.h"

#include "print/lists/FicheImpCoursDeRessource.h"
#include "print/lists/FicheImpressionListe.h"
#include "print/resources/FicheImpChoixRessourceCours.h"
#include "print/resources/FicheImpDiplomeDomaineDePresence.h"
#include "print/resources/FicheImpDiplomeCursus.h"
#include "print/resources/FicheImpDiplomeLiens.h"
#include "print/resources/FicheImpEleveDomaineDePresence.h"
#include "print/resources/FicheImpEquipePedagogique.h"
#include "print/resources/FicheImpEleveFicheIdent.h"
#include "print/resources/FicheImpDiplomeListe.h"
#include "print/resources/FicheImpEleveListe.h"
#include "print/resources/FicheImpEnseignantRecapitulatifAnnuel.h"
#include "print/resources/FicheImpEtatsParticuliers.h"
#include "print/resources/FicheImpGroupeListe.h"
#include "print/resources/FicheImpGroupeParties.h"
#include "print/resources/FicheImpListesEleves.h"
#include "print/resources/FicheImpCoursListe.h"
#include "print/resources/FicheImpSalleListe.h"
#include "print/resources/FicheImpTauxOccupation.h"
#include "print/resources/FicheImpServiceDiplome.h"
#include "print/resources/FicheImpServiceSalle.h"
#include "screens/courses/EcrSelectionAvecCoche.h"

namespace {

struct TEcranRessource {
  const char* Classe;
  TQSSkinFormImpression* (*Fabrique)(TComponent* owner, const TArgumentsEcranImprimable&);
};

const TEcranRessource EcransRessources[] = {
    {"TFicheImpChoixRessourceCours",
     [](TComponent* owner, const TArgumentsEcranImprimable&) -> TQSSkinFormImpression* {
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

void InstallerImpressionRessources() {
  for (const TEcranRessource& e : EcransRessources) EnregistrerFabriqueImpression(e.Classe, e.Fabrique);
  ChoisirEtatsCoursHook = [](Byte& etats) { return ChoisirEtatsCours(etats); };
}

void DesinstallerImpressionRessources() {
  for (const TEcranRessource& e : EcransRessources) EnregistrerFabriqueImpression(e.Classe, nullptr);
  ChoisirEtatsCoursHook = nullptr;
}
