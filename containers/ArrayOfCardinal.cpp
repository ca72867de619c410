/*
 * Traces, writes and reads one unsigned integer for the typed arrays; Ecrire and Lire must change
 * together, since Lire expects exactly the one value that Ecrire put out.
 */
#include "containers/ArrayOfCardinal.h"

#include "framework/CustomSerializable.h"

Q_INSCRIRE_CLASSES(TArrayOfCardinal, TPagedArrayOfCardinal, TFixedArrayOfCardinal)

void TMethodesCardinal::Tracer(const Cardinal& element, bool, std::string& texte, TCustomTraceur* traceur) {
  texte = quillon_containers::TracerValeurElement(traceur, "CARDINAL", IntToStr(element));
}

void TMethodesCardinal::Ecrire(const Cardinal& element, IFormatter* formateur, TFormatSerialisationClass) {
  formateur->EcrireCardinal(element);
}

Cardinal TMethodesCardinal::Lire(IFormatter* formateur, TFormatSerialisationClass) {
  Cardinal valeur = 0;
  formateur->LireCardinal(valeur);
  return valeur;
}
