// The reduced case of a g++ 12 (12.2, Debian 12) miscompilation at -O2 that
// the optimised build avoids with -fno-tree-slp-vectorize (CMakeLists.txt).
// The paired-store vectoriser writes the vtable pointers of a new object
// two at a time; the devirtualiser, which then no longer sees them, reads
// the class hierarchy of the unit, where the only class derived from the
// created one lies in an anonymous namespace, finds no target for the next
// virtual call and takes it for unreachable: the rest of f() is dropped and
// the program runs into a cleanup that aborts. The code is valid C++ (no
// report from the sanitizers, nor from valgrind on the program built at
// -O2): the fault is the compiler's. Seen first on a result made by
// TResultat::Creer() and asked its Message() in a test of the framework.
// This program exits 0 when built right; built by the project it checks
// that the optimised build still turns the vectoriser's paired stores off.
#include "tests/compilateur/VptrPaires.h"

namespace {
struct TTemoin : TErreur {
  TTemoin() = default;
};
}  // namespace
TErreur* Fabriquer() { return new TTemoin; }
bool f() {
  TResultat* r = TResultat::Creer();
  const bool vide = g(r->Message());
  delete r;
  return vide;
}
int main() { return f() ? 0 : 1; }
