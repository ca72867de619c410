/*
 * Orders version records number by number, from Majeur down to Build, and writes them as dotted
 * text. The comparisons hand their numbers as an array to Comparer and test only the sign of its
 * answer. An empty list or a count of zero or less makes every comparison false, equality
 * included, so a false answer does not prove the opposite relation.
 */
#include "application/Version.h"

#include <algorithm>

std::function<void(TypeVersion&)> ProcedureVersion;
TypeVersion VersionCourante;

namespace {

Cardinal Numero(const TypeVersion& v, Integer i) {
  switch (i) {
    case 0: return v.Majeur;
    case 1: return v.Mineur;
    case 2: return v.Release;
    default: return v.Build;
  }
}

// -1, 0 or 1 as the record's first numbers are below, equal to or above
// the list's; `nombre` numbers count, three when there are more than four.
int Comparer(const TypeVersion& v, const Cardinal* numeros, Integer nombre) {
  // The cap also keeps reads inside the callers' four-number arrays: {6, 0, 7, 9, 1} counts three
  // numbers and equals 6.0.7.2.
  const Integer compte = nombre > 4 ? 3 : nombre;
  for (Integer i = 0; i < compte; ++i) {
    if (Numero(v, i) < numeros[i]) return -1;
    if (Numero(v, i) > numeros[i]) return 1;
  }
  return 0;
}

}  // namespace

bool VersionInferieure(const TypeVersion& version, std::initializer_list<Cardinal> numeros) {
  return numeros.size() > 0 && Comparer(version, numeros.begin(), Integer(numeros.size())) < 0;
}

bool VersionInferieureNumeros(const TypeVersion& version, Cardinal majeur, Cardinal mineur, Cardinal release,
                              Cardinal build, Integer nombre) {
  const Cardinal numeros[4] = {majeur, mineur, release, build};
  return nombre > 0 && Comparer(version, numeros, nombre) < 0;
}

bool VersionInferieureOuEgale(const TypeVersion& version, std::initializer_list<Cardinal> numeros) {
  return numeros.size() > 0 && Comparer(version, numeros.begin(), Integer(numeros.size())) <= 0;
}

bool VersionEgale(const TypeVersion& version, std::initializer_list<Cardinal> numeros) {
  return numeros.size() > 0 && Comparer(version, numeros.begin(), Integer(numeros.size())) == 0;
}

bool VersionsEgales(const TypeVersion& a, const TypeVersion& b, Integer nombre) {
  if (nombre <= 0) return false;
  const Cardinal numeros[4] = {b.Majeur, b.Mineur, b.Release, b.Build};
  return Comparer(a, numeros, nombre) == 0;
}

std::string TexteVersion(const TypeVersion& version, bool avecNom, Integer nombre, const std::string& libelle) {
  std::string texte;
  if (avecNom && !version.Nom.empty()) texte = version.Nom + " " + libelle + " ";
  const Cardinal numeros[4] = {version.Majeur, version.Mineur, version.Release, version.Build};
  // Five gives three numbers, as in Comparer; zero or less gives none, leaving just the name and
  // label, if asked for.
  const Integer compte = nombre == 4 ? 4 : std::min<Integer>(nombre, 3);
  for (Integer i = 0; i < compte; ++i) {
    if (i > 0) texte += '.';
    texte += std::to_string(numeros[i]);
  }
  return texte;
}
