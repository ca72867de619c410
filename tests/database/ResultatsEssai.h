// Result trees in the kernel's tests: errors made with a message and a
// compact text of a gathered tree. The errors are the framework's own,
// confided to the garbage collector like every result.
#pragma once

#include <string>

#include "database/Resultats.h"
#include "framework/Erreur.h"

namespace testsupport {

class ResultatsEssai {
 public:
  TResultat* Creer(const std::string& message) { return new TErreur(message); }
  // "titre(a,b(c))"
  static std::string Arbre(TResultat* r) {
    if (!r) return "nil";
    std::string s = r->Message();
    if (Integer n = r->NombreFils(); n > 0) {
      s += "(";
      for (Integer i = 0; i < n; ++i) {
        if (i) s += ",";
        s += Arbre(r->FilsNumero(i));
      }
      s += ")";
    }
    return s;
  }
};

}  // namespace testsupport
