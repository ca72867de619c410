/*
 * Traces, writes and reads one Boolean for the typed arrays; Ecrire and Lire must stay a matched
 * pair, since Lire takes back the single value Ecrire put out.
 */
#include "containers/ArrayOfBooleen.h"

#include "framework/CustomSerializable.h"

Q_INSCRIRE_CLASSES(TArrayOfBooleen, TPagedArrayOfBooleen, TFixedArrayOfBooleen)

void TMethodesBooleen::Tracer(const bool& element, bool, std::string& texte, TCustomTraceur* traceur) {
  texte = quillon_containers::TracerValeurElement(traceur, "Booleen", EnTexte(element));
}

void TMethodesBooleen::Ecrire(const bool& element, IFormatter* formateur, TFormatSerialisationClass) {
  formateur->EcrireBooleen(element);
}

bool TMethodesBooleen::Lire(IFormatter* formateur, TFormatSerialisationClass) {
  bool valeur = false;
  formateur->LireBooleen(valeur);
  return valeur;
}
