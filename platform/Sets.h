// Delphi-style sets over a small enumeration or integer range (at most 256
// members). Members are numbered from 0; the storage is a bit set.
#pragma once

#include <bitset>
#include <cstddef>
#include <initializer_list>

template <typename E, std::size_t N = 256>
class TSet {
 public:
  constexpr TSet() = default;
  TSet(std::initializer_list<E> members) {
    for (E m : members) Include(m);
  }
  bool Contains(E m) const { return bits_.test(static_cast<std::size_t>(m)); }
  TSet& Include(E m) { bits_.set(static_cast<std::size_t>(m)); return *this; }
  TSet& Exclude(E m) { bits_.reset(static_cast<std::size_t>(m)); return *this; }
  bool Empty() const { return bits_.none(); }
  std::size_t Count() const { return bits_.count(); }
  TSet operator+(const TSet& o) const { TSet r; r.bits_ = bits_ | o.bits_; return r; }
  TSet operator-(const TSet& o) const { TSet r; r.bits_ = bits_ & ~o.bits_; return r; }
  TSet operator*(const TSet& o) const { TSet r; r.bits_ = bits_ & o.bits_; return r; }
  TSet& operator+=(const TSet& o) { bits_ |= o.bits_; return *this; }
  TSet& operator-=(const TSet& o) { bits_ &= ~o.bits_; return *this; }
  bool operator==(const TSet& o) const { return bits_ == o.bits_; }
  // True when every member of this set is in o (Delphi's "<=").
  bool SubsetOf(const TSet& o) const { return (bits_ & ~o.bits_).none(); }
  const std::bitset<N>& Bits() const { return bits_; }

 private:
  std::bitset<N> bits_;
};
