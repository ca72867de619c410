// Helpers of the typed-array instance tests: the elements in rank order, a
// save and reload through the binary formatter, one element's trace lines,
// and the independent Python decoder of saved arrays.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/Formatter.h"
#include "framework/Traceur.h"
#include "support/TestSupport.h"

namespace arraytest {

template <class A>
std::vector<typename A::T> Valeurs(const A& t) {
  std::vector<typename A::T> v;
  for (Integer r = 0; r < t.NombreElements(); ++r) v.push_back(t.GetElementDuNieme(r));
  return v;
}

// Saves `source`, answers the bytes in hex in `octets`, and reads them back
// into a fresh array of class A (by default the source's own class); the
// whole stream must be read back.
template <class A = void, class S, class C = std::conditional_t<std::is_void_v<A>, S, A>>
std::unique_ptr<C> AllerRetour(S& source, std::string* octets = nullptr) {
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  source.Sauver(&f, nullptr);
  if (octets) *octets = testsupport::Hex(flux.Bytes());
  flux.Seek(0, TSeekOrigin::soBeginning);
  auto copie = std::make_unique<C>();
  copie->Charger(&f, nullptr);
  EXPECT_EQ(f.Position(), f.Taille()) << "the whole stream is read back";
  return copie;
}

// The lines of one element's trace, without "\r\n".
template <class M>
std::vector<std::string> TraceElement(const typename M::Element& e) {
  TCustomTraceur traceur;
  std::vector<std::string> lignes;
  traceur.SurTrace = [&](TCustomTraceur*, const std::string& l) { lignes.push_back(l.substr(0, l.size() - 2)); };
  std::string texte;
  M::Tracer(e, true, texte, &traceur);
  return lignes;
}

inline bool PythonPresent() { return std::system("python3 -c pass > /dev/null 2>&1") == 0; }

// What tools/decode_typed_array.py prints for the hex bytes (its arguments
// after the bytes in `arguments`), "" when it fails.
inline std::string Decoder(const std::string& hex, const std::string& arguments) {
  std::string script = (std::filesystem::path(__FILE__).parent_path() / "tools" / "decode_typed_array.py").string();
  std::string commande = "python3 '" + script + "' '" + hex + "' " + arguments;
  std::string sortie;
  FILE* p = popen(commande.c_str(), "r");
  if (!p) return {};
  char tampon[512];
  while (std::size_t n = std::fread(tampon, 1, sizeof tampon, p)) sortie.append(tampon, n);
  return pclose(p) == 0 ? sortie : std::string();
}

}  // namespace arraytest
