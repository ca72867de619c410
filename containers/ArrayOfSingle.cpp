/*
 * Traces, writes and reads single-precision elements by way of double, and registers their arrays.
 */
#include "containers/ArrayOfSingle.h"

#include "framework/CustomSerializable.h"

Q_INSCRIRE_CLASSES(TArrayOfSingle, TPagedArrayOfSingle, TFixedArrayOfSingle)

void TMethodesSingle::Tracer(const Single& element, bool, std::string& texte, TCustomTraceur* traceur) {
  // Widening exposes the single's own rounding: 0.1 is traced as 0.100000001490116.
  texte = quillon_containers::TracerValeurElement(traceur, "Single", FloatToStr(double(element)));
}

void TMethodesSingle::Ecrire(const Single& element, IFormatter* formateur, TFormatSerialisationClass) {
  formateur->EcrireDouble(double(element));
}

Single TMethodesSingle::Lire(IFormatter* formateur, TFormatSerialisationClass) {
  double valeur = 0;
  formateur->LireDouble(valeur);
  // Loses nothing for a value written by Ecrire, which began as a single.
  return Single(valeur);
}
