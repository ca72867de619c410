/*
 * Lookups borrow the shared dictionary for the length of one call and return a text of their own.
 * Those by key pass through TexteDeCleHook, except the HTML form, which asks the dictionary
 * directly, as do the lookups by resource identifier. LoadResStringModifiee serves resource
 * strings from the same dictionary, and has to withstand being called again while the dictionary
 * is at work.
 */
#include "framework/Traduction.h"

#include <atomic>

#include "framework/Dictionnaire.h"
#include "framework/TableRessources.h"
#include "framework/Traceur.h"

namespace {

// Releases the dictionary when the lookup ends, even by an exception.
class TUtilisationDictionnaire {
 public:
  // If Acquerir raises, the destructor does not run, so Relacher answers only an acquisition that
  // succeeded. Copying is barred because a copy would release twice.
  TUtilisationDictionnaire() : d_(TDictionnaire::Acquerir()) {}
  ~TUtilisationDictionnaire() { TDictionnaire::Relacher(); }
  TUtilisationDictionnaire(const TUtilisationDictionnaire&) = delete;
  TUtilisationDictionnaire& operator=(const TUtilisationDictionnaire&) = delete;
  TDictionnaire* operator->() const { return d_; }

 private:
  TDictionnaire* d_;
};

// Set while LoadResStringModifiee asks the dictionary: a resource string
// needed meanwhile takes its default text.
thread_local bool DansLoadResString = false;

}  // namespace

THook<std::string(const std::string& cle, Integer pageDeCode)> TexteDeCleHook{
    [](const std::string& cle, Integer pageDeCode) {
      TUtilisationDictionnaire d;
      return d->TexteParCle(cle, pageDeCode);
    }};

std::string TraduireCle(const std::string& cle, Integer pageDeCode) { return TexteDeCleHook(cle, pageDeCode); }

std::string TraduireCleDefaut(const std::string& cle) { return TraduireCle(cle, 0); }

std::string TraduireCleFormat(const std::string& cle, std::initializer_list<TVarRec> arguments) {
  const std::string texte = TraduireCle(cle, 0);
  // An unknown key returns before Format, so its arguments are not checked against anything.
  return texte.empty() ? texte : Format(texte, arguments);
}

std::string TraduireCleFormat(const std::string& cle, const std::vector<TVarRec>& arguments) {
  const std::string texte = TraduireCle(cle, 0);
  return texte.empty() ? texte : Format(texte, arguments);
}

std::string TraduireCleHtml(const std::string& cle, Integer pageDeCode) {
  TUtilisationDictionnaire d;
  return d->TexteHtml(cle, pageDeCode);
}

std::string TraduireRessource(Integer id, HMODULE module, Integer pageDeCode) {
  TUtilisationDictionnaire d;
  return d->TexteParRessource(id, module, pageDeCode);
}

std::string TraduireRessourceDefaut(Integer id, HMODULE module) {
  TUtilisationDictionnaire d;
  return d->TexteUnicodeParRessource(id, module);
}

bool ModuleDeRessourcesCharge() {
  return !TraduireRessourceDefaut(65535, HInstance).empty() && !TraduireRessourceDefaut(0, 0).empty();
}

void VerifierRedirection() { ResourceStringHook = &LoadResStringModifiee; }

const std::string* LoadResStringModifiee(const TResourceString& rs) {
  // Without this test, a resource string loaded by the dictionary's own code would enter the
  // dictionary again, without end.
  if (DansLoadResString || TDictionnaire::EnCreation()) return nullptr;
  const Integer id = IdentifiantRessource(rs.Name);
  if (id == 0) return nullptr;
  // The caller gets a pointer to this text: it holds until the next lookup on the same thread, so
  // copy it before loading another string. Being per thread, it is not overwritten by other
  // threads.
  thread_local std::string texte;
  bool trouve = false;
  DansLoadResString = true;
  try {
    // Declared inside the try so that the release, too, happens while DansLoadResString is still
    // set.
    TUtilisationDictionnaire d;
    texte = d->TexteParRessource(id, HInstance, CP_ACP, &trouve);
  } catch (...) {
    // A dictionary that cannot be built leaves the message its default text.
    DansLoadResString = false;
    return nullptr;
  }
  DansLoadResString = false;
  return trouve ? &texte : nullptr;
}

bool DemarrerTraduction() {
  TracerModule("Initialisation du module HooksTraduction.");
  VerifierRedirection();
  TracerModule("Initialisation du module Traduction.");
  // Called for its effect, the first use of the dictionary; the answer is dropped.
  TraduireRessourceDefaut(0, 0);
  return ModuleDeRessourcesCharge();
}

std::string MessageModuleDeRessourcesAbsent() {
  return "Installation incorrecte : impossible de charger le module de ressources.";
}
