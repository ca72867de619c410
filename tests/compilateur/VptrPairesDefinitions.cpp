// What the reduced case calls, out of sight of the optimiser of its unit.
#include "tests/compilateur/VptrPaires.h"

TObject::~TObject() {}
void TObject::A() {}
TBase::TBase(bool) {}
long TBase::QI() { return 0; }
int TBase::AddRef() { return 1; }
int TBase::Release() { return 1; }
void TBase::x1() {}
void TBase::x2() {}
long TResultat::QI() { return 0; }
int TResultat::AddRef() { return 1; }
int TResultat::Release() { return 1; }
TErreur::TErreur() : TResultat(true) {}
std::string TErreur::Message() { return "erreur"; }
bool g(const std::string& s) { return s.empty(); }
