/*
 * Keeps one unowned pointer to the print definitions and reaches the shared options through it.
 * Whoever sets it must reset it before the set is destroyed.
 */
#include "print/modele/DefinitionsProgramme.h"

#include "print/options/DefinitionsImpression.h"

namespace {

TEnsembleDefinitionsImpression* ensembleProgramme = nullptr;

}  // namespace

TEnsembleDefinitionsImpression* EnsembleDefinitionsProgramme() { return ensembleProgramme; }

void DefinirEnsembleDefinitionsProgramme(TEnsembleDefinitionsImpression* ensemble) { ensembleProgramme = ensemble; }

TOptionsImpressionCommun* OptionsCommunesProgramme() {
  return ensembleProgramme ? &ensembleProgramme->OptionsCommunes() : nullptr;
}
