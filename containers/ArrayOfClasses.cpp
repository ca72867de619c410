/*
 * Orders, traces, writes and reads class references by their names. Comparison and trace share one
 * local name helper, while storage goes through NomDeClasse and its counterpart ClasseDeNomLu.
 */
#include "containers/ArrayOfClasses.h"

#include "framework/CustomSerializable.h"
#include "platform/Collation.h"

Q_INSCRIRE_CLASSES(TArrayOfClasses)

namespace {

// Nil gives an empty name, so it is never dereferenced, and it sorts ahead of every named class.
std::string Nom(TClass classe) { return classe ? classe->Name : ""; }

}  // namespace

Integer TMethodesClasses::Comparer(const TClass& a, const TClass& b, TContexteComparaison, Integer) {
  return CompareText(Nom(a), Nom(b));
}

void TMethodesClasses::Tracer(const TClass& element, bool, std::string& texte, TCustomTraceur* traceur) {
  texte = quillon_containers::TracerBlocElement(
      traceur, "TClass", [&](TCustomTraceur* t) { return t->TracerValeur("Classe", Nom(element)); });
}

void TMethodesClasses::Ecrire(const TClass& element, IFormatter* formateur, TFormatSerialisationClass) {
  formateur->EcrireString(NomDeClasse(element));
}

TClass TMethodesClasses::Lire(IFormatter* formateur, TFormatSerialisationClass) {
  std::string nom;
  formateur->LireString(nom);
  return ClasseDeNomLu(nom);
}
