/*
 * Defines the hooks and shared globals of the library, and compares version records number by
 * number.
 */
#include "netlib/NetHooks.h"

// Yes and No offered (0x01 + 0x02 = 3) answers ID_Oui; No alone answers ID_Annuler.
TAfficherMessageHook AfficherMessageHook{[](Integer, const std::string&, const std::string&, Integer boutons) {
  if (boutons & MB_Ok) return ID_OK;
  if (boutons & MB_Oui) return ID_Oui;
  return ID_Annuler;
}};
THook<bool()> ConnecteEstAdministrateurHook;
// With these defaults, 25 attempts 200 ms apart last about five seconds.
Integer NetPauseTentativeMs = 200;
Integer NetNombreTentatives = 25;
TypeVersionBase VersionBaseOuverte;
bool LectureInterrompue = false;
Byte RaisonLectureInterrompue = 0;
bool ConnexionEnCours = false;
Integer NumeroNetBaseCourante = 0;

Integer AfficherMessage(Integer genre, const std::string& texte, const std::string& titre, Integer boutons) {
  return AfficherMessageHook(genre, texte, titre, boutons);
}

bool ConnecteEstAdministrateurNet() { return ConnecteEstAdministrateurHook(); }

bool VersionInferieure(const TypeVersionBase& version, const Integer* numeros, Integer nombre) {
  const Integer valeurs[4] = {version.Majeur, version.Mineur, version.Release, version.Build};
  if (nombre > 4) nombre = 4;
  // The first number that differs decides: 2.5.0 against 2.4.9 stops at 5 > 4 and answers false.
  // Equal versions, or a count of 0, also answer false.
  for (Integer i = 0; i < nombre; ++i) {
    if (valeurs[i] < numeros[i]) return true;
    if (valeurs[i] > numeros[i]) return false;
  }
  return false;
}

bool VersionInferieureNumeros(Integer majeur, Integer mineur, Integer release, Integer build, Integer nombre) {
  const Integer numeros[4] = {majeur, mineur, release, build};
  return VersionInferieure(VersionBaseOuverte, numeros, nombre);
}
