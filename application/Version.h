// The version record that names a product or a base format and numbers it,
// the running product's record with the routine that fills it, and the
// comparisons and text form used wherever a stored version decides how
// data are read.
//
//   TypeVersion v{"ZENDROVALIQUE", 6, 0, 7, 2};
//   VersionInferieure(v, {6, 0, 8});              // true
//   TexteVersion(v, true, 4, "Version");          // "ZENDROVALIQUE Version 6.0.7.2"
//
// Numbers are unsigned 32-bit and compared as such. A list of numbers
// compares as many leading numbers as it holds; a list of more than four
// compares the first three.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "platform/Types.h"

struct TypeVersion {
  std::string Nom;  // at most 255 characters when stored
  Cardinal Majeur = 0;
  Cardinal Mineur = 0;
  Cardinal Release = 0;
  Cardinal Build = 0;
};

// Fills the record it is given with the running product's version; empty
// until the program's application class installs it.
extern std::function<void(TypeVersion&)> ProcedureVersion;
// The product's record, filled by ProcedureVersion for whoever reads it.
extern TypeVersion VersionCourante;

bool VersionInferieure(const TypeVersion& version, std::initializer_list<Cardinal> numeros);
// The same with the numbers given one by one and how many of them count
// (0: false).
bool VersionInferieureNumeros(const TypeVersion& version, Cardinal majeur, Cardinal mineur, Cardinal release,
                              Cardinal build, Integer nombre);
bool VersionInferieureOuEgale(const TypeVersion& version, std::initializer_list<Cardinal> numeros);
bool VersionEgale(const TypeVersion& version, std::initializer_list<Cardinal> numeros);
// The first `nombre` numbers of both records are equal; names are not
// compared.
bool VersionsEgales(const TypeVersion& a, const TypeVersion& b, Integer nombre);
// "<name> <label> " (when asked and the name is not empty), then the first
// `nombre` numbers joined by dots (the fourth only when `nombre` is 4).
std::string TexteVersion(const TypeVersion& version, bool avecNom, Integer nombre, const std::string& libelle);
