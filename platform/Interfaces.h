// Interfaces identified by GUID, without reference counting.
//
// An interface is an abstract class deriving from IInterface with a static
// `IID`. Queries go by GUID through QueryInterface; _AddRef and _Release are
// kept for the shape of the method table and never manage lifetime.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Types.h"

struct TGUID {
  std::uint32_t D1 = 0;
  std::uint16_t D2 = 0, D3 = 0;
  std::array<std::uint8_t, 8> D4{};

  constexpr bool operator==(const TGUID&) const = default;
  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
  std::string ToString() const;

  // Parses the braced text at compile time.
  static consteval TGUID Parse(const char (&s)[39]) {
    TGUID g;
    auto hex = [](char c) -> std::uint32_t {
      return c >= '0' && c <= '9'   ? std::uint32_t(c - '0')
             : c >= 'a' && c <= 'f' ? std::uint32_t(c - 'a' + 10)
             : c >= 'A' && c <= 'F' ? std::uint32_t(c - 'A' + 10)
                                    : throw "bad GUID digit";
    };
    auto field = [&](int from, int digits) {
      std::uint32_t v = 0;
      for (int i = 0; i < digits; ++i) v = v * 16 + hex(s[from + i]);
      return v;
    };
    if (s[0] != '{' || s[9] != '-' || s[14] != '-' || s[19] != '-' || s[24] != '-' || s[37] != '}')
      throw "bad GUID layout";
    g.D1 = field(1, 8);
    g.D2 = static_cast<std::uint16_t>(field(10, 4));
    g.D3 = static_cast<std::uint16_t>(field(15, 4));
    g.D4[0] = static_cast<std::uint8_t>(field(20, 2));
    g.D4[1] = static_cast<std::uint8_t>(field(22, 2));
    for (int i = 0; i < 6; ++i) g.D4[2 + i] = static_cast<std::uint8_t>(field(25 + 2 * i, 2));
    return g;
  }
};

class IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{00000000-0000-0000-C000-000000000046}");
  virtual HRESULT QueryInterface(const TGUID& iid, void** obj) = 0;
  virtual Integer _AddRef() = 0;
  virtual Integer _Release() = 0;

 protected:
  ~IInterface() = default;  // never deleted through an interface
};
