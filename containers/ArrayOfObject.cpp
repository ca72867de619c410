/*
 * Traces, writes and reads object references by passing each to the framework, along with the
 * detail flag or storage mode received.
 */
#include "containers/ArrayOfObject.h"

#include "framework/CustomSerializable.h"

Q_INSCRIRE_CLASSES(TArrayOfTObject, TPagedArrayOfTObject, TFixedArrayOfTObject)

void TMethodesTObject::Tracer(TObject* const& element, bool detaille, std::string& texte,
                              TCustomTraceur* traceur) {
  // The lambda captures by reference, so it is valid only during this call; it traces into the
  // tracer it is handed.
  texte = quillon_containers::TracerBlocElement(traceur, "TObject", [&](TCustomTraceur* t) {
    return TCustomTracable::TracerObjet(element, detaille, t);
  });
}

void TMethodesTObject::Ecrire(TObject* const& element, IFormatter* formateur,
                              TFormatSerialisationClass mode) {
  formateur->EcrireObjet(element, mode);
}

TObject* TMethodesTObject::Lire(IFormatter* formateur, TFormatSerialisationClass mode) {
  return formateur->LireObjet(mode);
}
