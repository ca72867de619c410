/*
 * Supplies the UTF-16 text arrays' trace, write and read steps. The stream carries the UTF-16 text
 * itself, while the trace goes through ANSI.
 */
#include "containers/ArrayOfWideString.h"

#include "framework/CustomSerializable.h"
#include "platform/CodePages.h"

Q_INSCRIRE_CLASSES(TArrayOfWideString, TPagedArrayOfWideString, TFixedArrayOfWideString)

void TMethodesWideString::Tracer(const WideString& element, bool, std::string& texte,
                                 TCustomTraceur* traceur) {
  // Characters outside the ANSI code page may not survive here, so a trace cannot stand in for the
  // stored text.
  texte = quillon_containers::TracerValeurElement(traceur, "WideString", Utf16ToAnsi(element));
}

void TMethodesWideString::Ecrire(const WideString& element, IFormatter* formateur,
                                 TFormatSerialisationClass) {
  formateur->EcrireWideString(element);
}

WideString TMethodesWideString::Lire(IFormatter* formateur, TFormatSerialisationClass) {
  WideString valeur;
  formateur->LireWideString(valeur);
  return valeur;
}
