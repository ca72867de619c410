/*
 * Supplies the tracing and stream storage of the Real arrays and registers their classes.
 */
#include "containers/ArrayOfReal.h"

#include "framework/CustomSerializable.h"

Q_INSCRIRE_CLASSES(TArrayOfReal, TPagedArrayOfReal, TFixedArrayOfReal)

void TMethodesReal::Tracer(const double& element, bool, std::string& texte, TCustomTraceur* traceur) {
  texte = quillon_containers::TracerValeurElement(traceur, "Real", FloatToStr(element));
}

// The comparison tolerance plays no part here: 1.0 and 1.0 + 1e-13 compare equal but are stored as
// different doubles.
void TMethodesReal::Ecrire(const double& element, IFormatter* formateur, TFormatSerialisationClass) {
  formateur->EcrireDouble(element);
}

double TMethodesReal::Lire(IFormatter* formateur, TFormatSerialisationClass) {
  double valeur = 0;
  formateur->LireDouble(valeur);
  return valeur;
}
