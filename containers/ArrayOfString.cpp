/*
 * Supplies the tracing and stream storage of the text arrays and registers their classes.
 */
#include "containers/ArrayOfString.h"

#include "framework/CustomSerializable.h"

Q_INSCRIRE_CLASSES(TArrayOfString, TPagedArrayOfString, TFixedArrayOfString)

void TMethodesString::Tracer(const std::string& element, bool, std::string& texte, TCustomTraceur* traceur) {
  texte = quillon_containers::TracerValeurElement(traceur, "STRING", element);
}

// The text is written unchanged, so "abc" and "ABC" stay distinct in the stream although they
// compare equal in the array.
void TMethodesString::Ecrire(const std::string& element, IFormatter* formateur, TFormatSerialisationClass) {
  formateur->EcrireString(element);
}

std::string TMethodesString::Lire(IFormatter* formateur, TFormatSerialisationClass) {
  std::string valeur;
  formateur->LireString(valeur);
  return valeur;
}
