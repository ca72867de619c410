/*
 * Supplies the tracing and stream storage of the double arrays and registers their classes; Lire
 * must read exactly what Ecrire wrote.
 */
#include "containers/ArrayOfDouble.h"

#include "framework/CustomSerializable.h"

Q_INSCRIRE_CLASSES(TArrayOfDouble, TPagedArrayOfDouble, TFixedArrayOfDouble)

void TMethodesDouble::Tracer(const double& element, bool, std::string& texte, TCustomTraceur* traceur) {
  // For reading only: 0.1 + 0.2 shows as 0.3 at 15 digits, while Ecrire keeps the full double.
  texte = quillon_containers::TracerValeurElement(traceur, "Double", FloatToStr(element));
}

void TMethodesDouble::Ecrire(const double& element, IFormatter* formateur, TFormatSerialisationClass) {
  formateur->EcrireDouble(element);
}

double TMethodesDouble::Lire(IFormatter* formateur, TFormatSerialisationClass) {
  double valeur = 0;
  formateur->LireDouble(valeur);
  return valeur;
}
