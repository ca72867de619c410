// A few worker threads sharing a numbered set of tasks, the calling thread
// taking its share at the end (the save's fingerprints, syncs and removals):
//
//   TTachesParalleles taches(n, TTachesParalleles::Aides(n), [&](std::size_t i) { ... task i ... });
//   ... the caller's own work meanwhile ...
//   taches.Finir();  // every task done
//
// When no thread can start, the tasks run on the calling thread in Finir.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

// Tasks 0 to `taches` - 1, each taken once, by up to `aides` worker threads
// from the construction on (fewer when no more can start); Finir(), or the
// destruction, takes those left on the calling thread too and waits for the
// workers. The tasks must be free to run side by side.
class TTachesParalleles {
 public:
  TTachesParalleles(std::size_t taches, std::size_t aides, std::function<void(std::size_t)> faire);
  ~TTachesParalleles() { Finir(); }
  TTachesParalleles(const TTachesParalleles&) = delete;
  TTachesParalleles& operator=(const TTachesParalleles&) = delete;
  void Finir();
  // The machine's cores, at most 4, no more than the tasks.
  static std::size_t Aides(std::size_t taches);

 private:
  void Prendre();
  std::size_t taches_;
  std::function<void(std::size_t)> faire_;
  std::atomic<std::size_t> suivant_{0};
  std::vector<std::thread> fils_;
};
