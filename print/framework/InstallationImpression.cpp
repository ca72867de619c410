/*
 * Creates the program's print definitions and connects them to the display services, the
 * print-opening hook and the user settings block through callbacks. Most callbacks look the object
 * up when they run and do nothing without it, so they stay callable when it is absent. Removal
 * goes the other way: entries are emptied first, the object is freed last.
 */
#include "print/framework/InstallationImpression.h"

#include <memory>

#include "application/ReglagesUtilisateur.h"
#include "grid/NotationGrille.h"
#include "print/framework/DefinitionImpressionClient.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/RegistreImpression.h"
#include "print/modele/DefinitionsProgramme.h"
#include "print/options/OptionsRapport.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

// Sole owner; the other places receive a plain pointer from it.
std::unique_ptr<TDefinitionImpressionClientGraphique> definitionsProgramme;

}  // namespace

TDefinitionImpressionClientSW* DefinitionImpressionProgramme() { return definitionsProgramme.get(); }

void InstallerImpression() {
  HauteurPoliceAjustee = [](TCanvas* canvas, const TRect& rectangle, const std::string& texte) {
    return TDessinImp::HauteurPoliceAjustee(canvas, rectangle, texte);
  };
  // A repeated call keeps the existing object with the definitions loaded into it, and only sets
  // the hooks again.
  if (!definitionsProgramme) {
    definitionsProgramme = std::make_unique<TDefinitionImpressionClientGraphique>();
    definitionsProgramme->DeclarerDefinitions();
  }
  DefinirEnsembleDefinitionsProgramme(definitionsProgramme.get());
  ServicesHotesAffichage.DefinitionImpression = [] {
    return static_cast<TDefinitionImpression*>(DefinitionImpressionProgramme());
  };
  OuvrirImpressionHook = [](const std::string& cle, void* parametre) {
    if (definitionsProgramme) definitionsProgramme->ImprimerChemin(DecomposerChemin(cle), parametre);
  };
  TBlocEmbarque& bloc = BlocsReglagesUtilisateur.DefinitionsImpression;
  bloc.Ecrire = [](TStream& flux) {
    if (TDefinitionImpressionClientSW* d = DefinitionImpressionProgramme()) d->Enregistrer(flux);
  };
  bloc.Lire = [](TStream& flux, const TypeVersionBase& version) {
    TDefinitionImpressionClientSW* d = DefinitionImpressionProgramme();
    // Without definitions this returns false and leaves the stream unread.
    return d && d->Charger(flux, version);
  };
  bloc.Defauts = [] {
    if (TDefinitionImpressionClientSW* d = DefinitionImpressionProgramme()) d->Reinitialiser();
  };
}

void DesinstallerImpression() {
  ServicesHotesAffichage.DefinitionImpression = nullptr;
  OuvrirImpressionHook = nullptr;
  TBlocEmbarque& bloc = BlocsReglagesUtilisateur.DefinitionsImpression;
  bloc.Ecrire = nullptr;
  bloc.Lire = nullptr;
  bloc.Defauts = nullptr;
  // The plain pointer is withdrawn before the object it refers to is freed.
  DefinirEnsembleDefinitionsProgramme(nullptr);
  definitionsProgramme.reset();
}
