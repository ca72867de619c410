// Little-endian encoders and decoders for stored layouts that are not
// written through the binary formatter. Values are placed byte by byte, so
// the result is the same on any host and no struct is ever copied as is.
//
//   Byte rec[12];
//   PutLE32(rec, count);          // bytes 0..3
//   PutLEDouble(rec + 4, date);   // bytes 4..11
//   Integer n = GetLEInt32(rec);
//   std::vector<Byte> out; AppendLE16(out, 7);
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "platform/Types.h"

// Any integer or float of 1, 2, 4 or 8 bytes.
template <typename T>
concept LittleEndianValue = (std::integral<T> || std::floating_point<T>) &&
                            (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8);

namespace quillon_detail {
template <std::size_t N>
struct UnsignedOfSize;
template <> struct UnsignedOfSize<1> { using type = std::uint8_t; };
template <> struct UnsignedOfSize<2> { using type = std::uint16_t; };
template <> struct UnsignedOfSize<4> { using type = std::uint32_t; };
template <> struct UnsignedOfSize<8> { using type = std::uint64_t; };
}  // namespace quillon_detail

template <LittleEndianValue T>
constexpr void PutLE(Byte* p, T value) noexcept {
  using U = typename quillon_detail::UnsignedOfSize<sizeof(T)>::type;
  U u = std::bit_cast<U>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<Byte>(u >> (8 * i));
}

template <LittleEndianValue T>
constexpr T GetLE(const Byte* p) noexcept {
  using U = typename quillon_detail::UnsignedOfSize<sizeof(T)>::type;
  U u = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) u = static_cast<U>(u | static_cast<U>(p[i]) << (8 * i));
  return std::bit_cast<T>(u);
}

template <LittleEndianValue T>
inline void AppendLE(std::vector<Byte>& out, T value) {
  // Written in place (inserting a local array trips a false overflow warning
  // of g++ 12 at -O3).
  const std::size_t n = out.size();
  out.resize(n + sizeof(T));
  PutLE(out.data() + n, value);
}

// Named forms, for reading a layout description against the code.
constexpr void PutLE16(Byte* p, Word v) noexcept { PutLE(p, v); }
constexpr void PutLE32(Byte* p, Cardinal v) noexcept { PutLE(p, v); }
constexpr void PutLE64(Byte* p, UInt64 v) noexcept { PutLE(p, v); }
constexpr void PutLEInt16(Byte* p, SmallInt v) noexcept { PutLE(p, v); }
constexpr void PutLEInt32(Byte* p, Integer v) noexcept { PutLE(p, v); }
constexpr void PutLEInt64(Byte* p, Int64 v) noexcept { PutLE(p, v); }
constexpr void PutLESingle(Byte* p, float v) noexcept { PutLE(p, v); }
constexpr void PutLEDouble(Byte* p, double v) noexcept { PutLE(p, v); }

constexpr Word GetLE16(const Byte* p) noexcept { return GetLE<Word>(p); }
constexpr Cardinal GetLE32(const Byte* p) noexcept { return GetLE<Cardinal>(p); }
constexpr UInt64 GetLE64(const Byte* p) noexcept { return GetLE<UInt64>(p); }
constexpr SmallInt GetLEInt16(const Byte* p) noexcept { return GetLE<SmallInt>(p); }
constexpr Integer GetLEInt32(const Byte* p) noexcept { return GetLE<Integer>(p); }
constexpr Int64 GetLEInt64(const Byte* p) noexcept { return GetLE<Int64>(p); }
constexpr float GetLESingle(const Byte* p) noexcept { return GetLE<float>(p); }
constexpr double GetLEDouble(const Byte* p) noexcept { return GetLE<double>(p); }

inline void AppendLE16(std::vector<Byte>& out, Word v) { AppendLE(out, v); }
inline void AppendLE32(std::vector<Byte>& out, Cardinal v) { AppendLE(out, v); }
inline void AppendLE64(std::vector<Byte>& out, UInt64 v) { AppendLE(out, v); }
inline void AppendLEInt32(std::vector<Byte>& out, Integer v) { AppendLE(out, v); }
inline void AppendLEInt64(std::vector<Byte>& out, Int64 v) { AppendLE(out, v); }
inline void AppendLESingle(std::vector<Byte>& out, float v) { AppendLE(out, v); }
inline void AppendLEDouble(std::vector<Byte>& out, double v) { AppendLE(out, v); }
