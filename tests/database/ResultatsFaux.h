// Stand-ins for the framework's result objects in the kernel's tests: each
// fake is an object with a message and children, handed to the code under
// test as an opaque TResultat*, and the two result hooks build the tree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "database/Resultats.h"

namespace testsupport {

struct ResultatFaux : TObject {
  explicit ResultatFaux(std::string message) : Message(std::move(message)) {}
  std::string Message;
  std::vector<ResultatFaux*> Enfants;
};

// Installs the hooks for its lifetime; owns every fake it made.
class ResultatsFaux {
 public:
  ResultatsFaux() {
    RattacherErreurHook = [this](TResultat* erreur, TResultat*& parent, const std::string& message) {
      if (!parent) parent = Creer(message);
      De(parent)->Enfants.push_back(De(erreur));
    };
    ResultatEnObjetHook = [](TResultat* r) -> TObject* { return De(r); };
  }
  ~ResultatsFaux() {
    RattacherErreurHook = nullptr;
    ResultatEnObjetHook = nullptr;
  }
  TResultat* Creer(const std::string& message) {
    faux_.push_back(std::make_unique<ResultatFaux>(message));
    return reinterpret_cast<TResultat*>(faux_.back().get());
  }
  static ResultatFaux* De(TResultat* r) { return reinterpret_cast<ResultatFaux*>(r); }
  // "titre(a,b(c))"
  static std::string Arbre(TResultat* r) {
    if (!r) return "nil";
    ResultatFaux* f = De(r);
    std::string s = f->Message;
    if (!f->Enfants.empty()) {
      s += "(";
      for (std::size_t i = 0; i < f->Enfants.size(); ++i) {
        if (i) s += ",";
        s += Arbre(reinterpret_cast<TResultat*>(f->Enfants[i]));
      }
      s += ")";
    }
    return s;
  }

 private:
  std::vector<std::unique_ptr<ResultatFaux>> faux_;
};

}  // namespace testsupport
