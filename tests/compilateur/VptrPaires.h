// The classes of the reduced case (tests/compilateur/VptrPaires.cpp).
#pragma once

#include <string>
// Declares a hierarchy in which one TResultat carries four vtable pointers, for TObject, I1, I2
// and I3, so creating it stores several in a row. Its single QI, AddRef and Release override the
// copies inherited through each of the three interfaces.
struct IInterface {
  virtual long QI() = 0;
  virtual int AddRef() = 0;
  virtual int Release() = 0;
};
struct TObject {
  virtual ~TObject();
  virtual void A();
};
struct I1 : IInterface { virtual void x1() = 0; };
struct I2 : IInterface { virtual void x2() = 0; };
struct I3 : IInterface {
  virtual std::string Message() = 0;
  virtual bool E() = 0;
};
struct TBase : TObject, I1, I2 {
  explicit TBase(bool);
  long QI() override;
  int AddRef() override;
  int Release() override;
  void x1() override;
  void x2() override;
};
struct TResultat : TBase, I3 {
  explicit TResultat(bool c) : TBase(c) {}
  static TResultat* Creer() { return new TResultat(true); }
  long QI() override;
  int AddRef() override;
  int Release() override;
  // The empty text makes g() return true, so main() exits 0.
  std::string Message() override { return {}; }
  bool E() override { return false; }
};
struct TErreur : TResultat {
  TErreur();
  std::string Message() override;
};
bool g(const std::string&);
bool f();
