// The program's print definitions as the layers below the print framework
// see them: the set of print/options/DefinitionsImpression.h that the print
// framework's installer makes and names here (InstallerImpression,
// print/framework/InstallationImpression.h), nullptr outside. The print
// contents read the shared print options from it.
#pragma once

class TEnsembleDefinitionsImpression;
class TOptionsImpressionCommun;

TEnsembleDefinitionsImpression* EnsembleDefinitionsProgramme();
// Not owned; nullptr when the definitions go.
void DefinirEnsembleDefinitionsProgramme(TEnsembleDefinitionsImpression* ensemble);
// The shared options of the definitions; nullptr without them.
TOptionsImpressionCommun* OptionsCommunesProgramme();
