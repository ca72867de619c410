/*
 * Supplies the tracing and stream storage of the integer arrays and registers their classes.
 */
#include "containers/ArrayOfInteger.h"

#include "framework/CustomSerializable.h"

Q_INSCRIRE_CLASSES(TArrayOfInteger, TPagedArrayOfInteger, TFixedArrayOfInteger)

void TMethodesInteger::Tracer(const Integer& element, bool, std::string& texte, TCustomTraceur* traceur) {
  texte = quillon_containers::TracerValeurElement(traceur, "INTEGER", IntToStr(element));
}

void TMethodesInteger::Ecrire(const Integer& element, IFormatter* formateur, TFormatSerialisationClass) {
  formateur->EcrireInteger(element);
}

// Must read the same width that Ecrire wrote: a change to one alone would shift everything read
// after the element.
Integer TMethodesInteger::Lire(IFormatter* formateur, TFormatSerialisationClass) {
  Integer valeur = 0;
  formateur->LireInteger(valeur);
  return valeur;
}
