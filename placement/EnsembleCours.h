// A set of course numbers (record numbers of the course table) kept as one
// bit per number: adding, finding and taking out a course touch one word,
// the walk goes in rising number order and the highest number is at hand,
// and emptying keeps the room, so that a set used again and again
// allocates nothing once it has grown to the base's numbers. It answers
// as a std::set<Cardinal> of the same numbers would (same members, same
// order), for the members the engine's loops use.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/Types.h"

class TEnsembleCours {
 public:
  TEnsembleCours() = default;
  TEnsembleCours(std::initializer_list<Cardinal> l) {
    for (Cardinal c : l) insert(c);
  }
  TEnsembleCours(const TEnsembleCours&) = default;
  TEnsembleCours& operator=(const TEnsembleCours&) = default;
  // The set moved from is left empty.
  TEnsembleCours(TEnsembleCours&& autre) noexcept
      : mots_(std::move(autre.mots_)), fin_(std::exchange(autre.fin_, 0)), n_(std::exchange(autre.n_, 0)) {
    autre.mots_.clear();
  }
  TEnsembleCours& operator=(TEnsembleCours&& autre) noexcept {
    if (this != &autre) {
      mots_ = std::move(autre.mots_);
      fin_ = std::exchange(autre.fin_, 0);
      n_ = std::exchange(autre.n_, 0);
      autre.mots_.clear();
    }
    return *this;
  }

  // True when the course was not in the set.
  bool insert(Cardinal c) {
    const std::size_t i = c >> 6;
    if (i >= mots_.size()) mots_.resize(std::max(i + 1, 2 * mots_.size()), 0);
    const std::uint64_t b = std::uint64_t(1) << (c & 63);
    if (mots_[i] & b) return false;
    mots_[i] |= b;
    ++n_;
    if (i >= fin_) fin_ = i + 1;
    return true;
  }
  template <class I>
  void insert(I debut, I fin) {
    for (; debut != fin; ++debut) insert(Cardinal(*debut));
  }
  // 1 when the course was in the set (and is no more), else 0.
  std::size_t erase(Cardinal c) {
    const std::size_t i = c >> 6;
    const std::uint64_t b = std::uint64_t(1) << (c & 63);
    if (i >= fin_ || !(mots_[i] & b)) return 0;
    mots_[i] &= ~b;
    --n_;
    while (fin_ > 0 && mots_[fin_ - 1] == 0) --fin_;
    return 1;
  }
  std::size_t count(Cardinal c) const {
    const std::size_t i = c >> 6;
    return i < fin_ && ((mots_[i] >> (c & 63)) & 1) ? 1 : 0;
  }
  bool empty() const { return n_ == 0; }
  std::size_t size() const { return n_; }
  void clear() {
    std::fill(mots_.begin(), mots_.begin() + std::ptrdiff_t(fin_), 0);
    fin_ = 0;
    n_ = 0;
  }
  // The highest course of a set that is not empty (*rbegin() of a std::set).
  Cardinal PlusGrand() const {
    return Cardinal((fin_ - 1) * 64 + 63 - std::size_t(std::countl_zero(mots_[fin_ - 1])));
  }

  // The walk in rising order (the set left as it is while it goes).
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Cardinal;
    using difference_type = std::ptrdiff_t;
    using pointer = const Cardinal*;
    using reference = Cardinal;
    const_iterator() = default;
    const_iterator(const std::uint64_t* mots, std::size_t i, std::size_t fin)
        : mots_(mots), i_(i), fin_(fin), m_(i < fin ? mots[i] : 0) {
      avancer();
    }
    Cardinal operator*() const { return Cardinal(i_ * 64 + std::size_t(std::countr_zero(m_))); }
    const_iterator& operator++() {
      m_ &= m_ - 1;
      avancer();
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator r = *this;
      ++*this;
      return r;
    }
    bool operator==(const const_iterator& o) const { return i_ == o.i_ && m_ == o.m_; }

   private:
    void avancer() {
      while (m_ == 0 && i_ < fin_)
        if (++i_ < fin_) m_ = mots_[i_];
    }
    const std::uint64_t* mots_ = nullptr;
    std::size_t i_ = 0, fin_ = 0;
    std::uint64_t m_ = 0;
  };
  using iterator = const_iterator;
  const_iterator begin() const { return {mots_.data(), 0, fin_}; }
  const_iterator end() const { return {mots_.data(), fin_, fin_}; }

 private:
  std::vector<std::uint64_t> mots_;  // bit c & 63 of word c >> 6 for course c
  std::size_t fin_ = 0;              // the words from fin_ on are zero
  std::size_t n_ = 0;
};
