// Helpers of the property-tree tests (ProprietesTest, SauvegardeurTLVTest,
// SauvegardeurXMLTest): values made from plain ones, and the message of the
// exception a call raises.
#pragma once

#include <string>

#include "database/Proprietes.h"

namespace essais_proprietes {

inline TypeValeurProp Entier(Integer v) {
  TypeValeurProp r;
  EntierEnValeurProp(v, r);
  return r;
}

inline TypeValeurProp Chaine(const std::string& v) {
  TypeValeurProp r;
  ChaineEnValeurProp(v, r);
  return r;
}

// The message of the exception of class E that `f` raises; "<no exception>"
// when it raises none.
template <typename E, typename F>
std::string MessageOf(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e.Message;
  }
  return "<no exception>";
}

}  // namespace essais_proprietes
