// The client's print definitions as the display composition knows them
// (ServicesHotesAffichage.DefinitionImpression): the set of display paths,
// print screens and settings trees of print/options/DefinitionsImpression.h
// behind the display's print-definition root. The print registry of the
// graphical client derives from it and fills the definitions in
// DeclarerDefinitions (the registry's initialisation).
//
// The root's slots under their names here: DeclarerDefinitions initialises,
// ImpressionPossible tells whether the current display can be printed,
// Imprimer prints the current display, ImprimerDefinition prints the
// definition named by a path. This class prints nothing: the registry does.
#pragma once

#include "display/ObjetAffichage.h"
#include "print/options/DefinitionsImpression.h"

class TDefinitionImpressionClientSW : public TDefinitionImpression, public TEnsembleDefinitionsImpression {
  Q_CLASS(TDefinitionImpressionClientSW, TDefinitionImpression)
 public:
  TDefinitionImpressionClientSW() = default;
};

// The program's print definitions, the print registry of RegistreImpression.h
// (made and filled by InstallerImpression, freed by DesinstallerImpression);
// nullptr outside.
TDefinitionImpressionClientSW* DefinitionImpressionProgramme();
