/*
 * Traces an interface reference as a block without content, never looking at the reference itself.
 */
#include "containers/ArrayOfInterface.h"

void TMethodesIInterface::Tracer(IInterface* const&, bool, std::string& texte, TCustomTraceur* traceur) {
  texte = quillon_containers::TracerBlocElement(traceur, "IInterface",
                                                [](TCustomTraceur*) { return std::string(); });
}
