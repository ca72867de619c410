/*
 * Traces, writes and reads stored durations and registers their arrays; tracing goes through a
 * text formatter, storage through the bare double.
 */
#include "containers/ArrayOfDuree.h"

#include "framework/CustomSerializable.h"

Q_INSCRIRE_CLASSES(TArrayOfDuree, TPagedArrayOfDuree, TFixedArrayOfDuree)

void TMethodesDuree::Tracer(const TypeDureeStockee& element, bool, std::string& texte, TCustomTraceur* traceur) {
  std::string valeur;
  TFormateurDureePourDebogage().DureeEnTexte(element, valeur);
  texte = quillon_containers::TracerValeurElement(traceur, "TypeDureeStockee", valeur);
}

void TMethodesDuree::Ecrire(const TypeDureeStockee& element, IFormatter* formateur, TFormatSerialisationClass) {
  // Only the number of days is kept. Infinities and NaN need no separate flag, being values of the
  // double itself.
  formateur->EcrireDouble(element.Valeur);
}

TypeDureeStockee TMethodesDuree::Lire(IFormatter* formateur, TFormatSerialisationClass) {
  double valeur = 0;
  formateur->LireDouble(valeur);
  return TypeDureeStockee(valeur);
}
