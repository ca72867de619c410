// Element types for the typed-array tests: texts compared as the string
// arrays compare them, doubles with an absolute tolerance of 1e-9, and integer
// arrays that log the elements they release.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "containers/ArrayOfInteger.h"
#include "platform/Collation.h"

// The tests' own element types store and trace nothing.
template <class E>
struct SansFormeStockee {
  static void Tracer(const E&, bool, std::string& texte, TCustomTraceur*) { texte.clear(); }
  static void Ecrire(const E&, IFormatter*, TFormatSerialisationClass) {}
  static E Lire(IFormatter*, TFormatSerialisationClass) { return E{}; }
};

class TTestArrayOfTexte;
struct TMethodesTexteTest : SansFormeStockee<std::string> {
  using Element = std::string;
  static constexpr const char* NomElement = "TexteTest";
  static TTestArrayOfTexte* CreerTableau(Integer epp, bool dyn, bool lib, bool temp);
  static void Copier(const std::string& e, std::string& copie, TCustomParametre*) { copie = e; }
  static Integer Comparer(const std::string& a, const std::string& b, TContexteComparaison, Integer) {
    int r = AnsiCompareText(a, b);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
  }
};
Q_TYPED_ARRAY(TTestArrayOfTexte, TMethodesTexteTest);
Q_TYPED_PAGED_ARRAY(TTestPagedArrayOfTexte, TMethodesTexteTest);
inline TTestArrayOfTexte* TMethodesTexteTest::CreerTableau(Integer epp, bool dyn, bool lib, bool temp) {
  return new TTestArrayOfTexte(epp, dyn, lib, temp);
}

class TTestArrayOfDouble;
struct TMethodesDoubleTest : SansFormeStockee<double> {
  using Element = double;
  static constexpr const char* NomElement = "DoubleTest";
  static TTestArrayOfDouble* CreerTableau(Integer epp, bool dyn, bool lib, bool temp);
  static void Copier(const double& e, double& copie, TCustomParametre*) { copie = e; }
  // Within 1e-9 is equal; infinities equal only themselves and sit at the
  // ends; NaN equals NaN and sorts last.
  static Integer Comparer(const double& a, const double& b, TContexteComparaison, Integer) {
    bool na = std::isnan(a), nb = std::isnan(b);
    if (na || nb) return na == nb ? 0 : na ? 1 : -1;
    if (a == b) return 0;
    if (std::isinf(a) || std::isinf(b)) return a < b ? -1 : 1;
    if (std::fabs(a - b) <= 1e-9) return 0;
    return a < b ? -1 : 1;
  }
};
Q_TYPED_ARRAY(TTestArrayOfDouble, TMethodesDoubleTest);
inline TTestArrayOfDouble* TMethodesDoubleTest::CreerTableau(Integer epp, bool dyn, bool lib, bool temp) {
  return new TTestArrayOfDouble(epp, dyn, lib, temp);
}

// An integer array of any variant whose LibererElement logs the element.
template <class Base>
class Journalise : public Base {
 public:
  using Base::Base;
  ~Journalise() override {
    if (this->LibererElements()) this->Vider();
  }
  void LibererElement(Integer& element) override {
    journal.push_back(element);
    element = 0;
  }
  std::vector<Integer> journal;
};
