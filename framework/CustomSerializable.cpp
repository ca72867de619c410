/*
 * Gives serialisable objects their class registration on saving, and guards what is read back from
 * a stream. Class names go out through NomDeClasse and come back through ClasseDeNomLu, which
 * raises EReadError for an unregistered name. VerifierNombreLu stops an impossible count before
 * memory is spent on it.
 */
#include "framework/CustomSerializable.h"

#include "platform/Exceptions.h"
#include "platform/ResourceStrings.h"
#include "platform/SysUtils.h"

Q_RESOURCESTRING(SSerialisationClasseInconnue, "Erreur de lecture du flux : la classe \"%s\" est inconnue");

Q_RESOURCESTRING(SSerialisationNombreHorsFlux,
                 "Erreur de lecture du flux : %s annoncé(s) au nombre de %d à la position %d, "
                 "alors qu'il ne reste que %d octets");

Q_INSCRIRE_CLASSES(TCustomSerializable)

bool TCustomSerializable::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISauvegardable>(this, iid, obj) || InterfaceEntry<ISerializable>(this, iid, obj) ||
         TObjetInterfacable::GetInterface(iid, obj);
}

void TCustomSerializable::Sauver(IFormatter*, TFormatSerialisationClass) {
  // The flag belongs to the object, not the class, so each instance registers its actual class
  // once.
  if (!classeInscrite_) {
    InscrireClasse(ClassType());
    classeInscrite_ = true;
  }
}

void TCustomSerializable::SauverDans(IFormatter* formateur, TFormatSerialisationClass mode) {
  formateur->EcrireObjet(this, mode);
}

TClass ClasseDeNomLu(const std::string& nom) {
  if (nom.empty()) return nullptr;
  if (nom == "TObject") return TObject::StaticClass();
  TClass classe = TGestionnaireNomsDeClasse::Chercher(nom, true);
  if (!classe) {
    // Shortened so that a long name read from a damaged stream does not flood the message.
    std::string lisible = nom.size() <= 80 ? nom : nom.substr(0, 80) + "...";
    throw EReadError(Format(LoadResString(SSerialisationClasseInconnue), {lisible}));
  }
  return classe;
}

std::string NomDeClasse(TClass classe) { return classe ? std::string(classe->Name) : std::string(); }

// Call it right after reading the 4-byte count: the position reported is the current one less 4.
void VerifierNombreLu(IFormatter* formateur, Integer nombre, Integer octetsMinimum, const char* quoi) {
  const Int64 restants = formateur->Taille() - formateur->Position();
  // The product is taken in 64 bits, since 1,000,000,000 items of 4 bytes would overflow an
  // Integer. A minimum below 1 counts as 1, so the count stays bounded by the bytes left.
  if (nombre < 0 || Int64(nombre) * (octetsMinimum < 1 ? 1 : octetsMinimum) > restants)
    throw EReadError(Format(LoadResString(SSerialisationNombreHorsFlux),
                            {quoi, nombre, formateur->Position() - 4, restants}));
}
