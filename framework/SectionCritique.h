// A global lock that exists only while some thread holds it or waits for it:
// the first thread that enters creates it, the last one that leaves deletes
// it, so it needs neither start-up nor shut-down code.
//
//   static TypeSectionCritique Verrou;   // zero at program start
//   EntrerSectionCritique(Verrou);
//   try { ... } catch (...) { SortirSectionCritique(Verrou); throw; }
//   SortirSectionCritique(Verrou);
//
// (or the scoped TVerrouSectionCritique). Entry by the holding thread is
// recursive; every entry is paired with one exit on the same thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

struct TypeSectionCritique {
  // Counter fields.
  static constexpr std::uint32_t kUtilisateurs = 0x000FFFFF;  // threads in or waiting
  static constexpr std::uint32_t kCreateurs = 0x3FF00000;     // threads creating, 0x100000 each
  static constexpr std::uint32_t kCreateur = 0x00100000;
  static constexpr std::uint32_t kExiste = 0x40000000;        // the section exists

  std::atomic<std::recursive_mutex*> Section{nullptr};
  std::atomic<std::uint32_t> Compteur{0};
};

void EntrerSectionCritique(TypeSectionCritique& section);
void SortirSectionCritique(TypeSectionCritique& section);

class TVerrouSectionCritique {
 public:
  explicit TVerrouSectionCritique(TypeSectionCritique& s) : s_(s) { EntrerSectionCritique(s_); }
  ~TVerrouSectionCritique() { SortirSectionCritique(s_); }
  TVerrouSectionCritique(const TVerrouSectionCritique&) = delete;
  TVerrouSectionCritique& operator=(const TVerrouSectionCritique&) = delete;

 private:
  TypeSectionCritique& s_;
};
