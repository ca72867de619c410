/*
 * Supplies the tracing and stream storage of the 64-bit arrays and registers their classes; Ecrire
 * and Lire must stay a matching pair.
 */
#include "containers/ArrayOfInt64.h"

#include "framework/CustomSerializable.h"

Q_INSCRIRE_CLASSES(TArrayOfInt64, TPagedArrayOfInt64, TFixedArrayOfInt64)

void TMethodesInt64::Tracer(const Int64& element, bool, std::string& texte, TCustomTraceur* traceur) {
  // The cast keeps all 64 bits, so 4294967296 is not cut to 0 before formatting.
  texte =
      quillon_containers::TracerValeurElement(traceur, "INT64", IntToStr(static_cast<long long>(element)));
}

void TMethodesInt64::Ecrire(const Int64& element, IFormatter* formateur, TFormatSerialisationClass) {
  formateur->EcrireInt64(element);
}

Int64 TMethodesInt64::Lire(IFormatter* formateur, TFormatSerialisationClass) {
  Int64 valeur = 0;
  formateur->LireInt64(valeur);
  return valeur;
}
