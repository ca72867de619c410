/*
 * Supplies the date arrays' trace, write and read steps; a date passes through the stream as one
 * double, so Lire takes back exactly the unit that Ecrire put there.
 */
#include "containers/ArrayOfTDateTime.h"

#include "framework/CustomSerializable.h"

Q_INSCRIRE_CLASSES(TArrayOfTDateTime, TPagedArrayOfTDateTime, TFixedArrayOfTDateTime)

void TMethodesTDateTime::Tracer(const TDateTime& element, bool, std::string& texte, TCustomTraceur* traceur) {
  texte = quillon_containers::TracerValeurElement(traceur, "TDateTime", DateTimeToStr(element));
}

void TMethodesTDateTime::Ecrire(const TDateTime& element, IFormatter* formateur, TFormatSerialisationClass) {
  formateur->EcrireDouble(element);
}

TDateTime TMethodesTDateTime::Lire(IFormatter* formateur, TFormatSerialisationClass) {
  // Starts at 0, like a free slot.
  double valeur = 0;
  formateur->LireDouble(valeur);
  return valeur;
}
