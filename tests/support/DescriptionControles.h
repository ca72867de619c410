// What a form builds, as text: every component the root owns, depth-first in
// creation order, one a line (its number, class, name, parent, bounds,
// caption, shown and enabled). A test pins a form's construction by
// comparing that text with a saved one (QUILLON_ECRIRE_ATTENDUS=1 writes the
// saved text again; read the difference before committing it).
#pragma once

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/qt/Controls.h"
#include "support/TestSupport.h"

namespace testsupport {

struct TDescriptionControles {
  std::ostringstream Texte;
  std::map<const TComponent*, int> Numeros;  // in the order of the walk

  static std::string Classe(const TComponent* c) {
    int statut = 0;
    char* nom = abi::__cxa_demangle(typeid(*c).name(), nullptr, nullptr, &statut);
    std::string r = statut == 0 && nom ? nom : typeid(*c).name();
    std::free(nom);
    return r;
  }
  // A parent by its number in the walk (its name too when it has one).
  std::string Parent(const TControl* c) const {
    const TWinControl* p = c->Parent();
    if (!p) return "-";
    const auto it = Numeros.find(p);
    return (it == Numeros.end() ? std::string("?") : "#" + std::to_string(it->second)) +
           (p->Name().empty() ? std::string() : " " + p->Name());
  }
  void Decrire(const TComponent* c, int profondeur) {
    const int numero = int(Numeros.size());
    Numeros[c] = numero;
    Texte << '#' << numero << ' ' << std::string(std::size_t(profondeur) * 2, ' ') << Classe(c) << " '" << c->Name()
          << "'";
    if (const auto* ctl = dynamic_cast<const TControl*>(c)) {
      Texte << " in " << Parent(ctl) << " at " << ctl->Left() << ',' << ctl->Top() << ' ' << ctl->Width() << 'x'
            << ctl->Height() << " '" << ctl->Caption() << "'" << (ctl->Visible() ? "" : " hidden")
            << (ctl->Enabled() ? "" : " disabled") << " align=" << int(ctl->Align());
    }
    Texte << '\n';
    for (Integer i = 0; i < c->ComponentCount(); ++i) Decrire(c->Components(i), profondeur + 1);
  }
};

inline std::string DescriptionControles(const TComponent* racine) {
  TDescriptionControles d;
  d.Decrire(racine, 0);
  return d.Texte.str();
}

// The text against data/<nom> beside the test's source (__FILE__).
inline void ComparerAuxAttendus(const char* sourceFile, const std::string& nom, const std::string& texte) {
  if (std::getenv("QUILLON_ECRIRE_ATTENDUS")) {
    const std::filesystem::path f = std::filesystem::path(sourceFile).parent_path() / "data" / nom;
    std::filesystem::create_directories(f.parent_path());
    WriteFileBytes(f.string(), std::vector<Byte>(texte.begin(), texte.end()));
  }
  const std::vector<Byte> attendu = FixtureBytes(sourceFile, nom);
  EXPECT_EQ(texte, std::string(attendu.begin(), attendu.end())) << nom;
}

}  // namespace testsupport
