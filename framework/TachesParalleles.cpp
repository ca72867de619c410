#include "framework/TachesParalleles.h"

#include <algorithm>
#include <system_error>
#include <utility>

std::size_t TTachesParalleles::Aides(std::size_t taches) {
  const std::size_t coeurs = std::max(1u, std::thread::hardware_concurrency());
  return std::min({coeurs, std::size_t{4}, taches});
}

TTachesParalleles::TTachesParalleles(std::size_t taches, std::size_t aides, std::function<void(std::size_t)> faire)
    : taches_(taches), faire_(std::move(faire)) {
  try {
    for (std::size_t i = 0; i < aides; ++i) fils_.emplace_back([this] { Prendre(); });
  } catch (const std::system_error&) {
    // The workers that started share the tasks; Finir() does the rest.
  }
}

void TTachesParalleles::Prendre() {
  for (std::size_t i = suivant_.fetch_add(1); i < taches_; i = suivant_.fetch_add(1)) faire_(i);
}

void TTachesParalleles::Finir() {
  Prendre();
  for (std::thread& f : fils_) f.join();
  fils_.clear();
}
