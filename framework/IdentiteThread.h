// The identity of a thread, kept beyond the thread's end so that one can still
// tell whether it is the calling thread and whether it has ended.
#pragma once

#include <atomic>
#include <memory>
#include <thread>

// Copyable. Each running thread gets, on its first request, a thread-local
// sentinel whose destruction at the thread's end raises a flag shared with
// every identity taken of that thread. Two identities are the same thread
// only when they share that flag: a system thread id reused by a later thread
// never makes the later thread look like the ended one.
class TIdentiteThread {
 public:
  TIdentiteThread() = default;  // no thread: not current, not ended

  // The calling thread's identity.
  static TIdentiteThread Courant();

  // Whether this is the calling thread.
  bool EstCourant() const;
  // Whether the thread has ended (its thread-local objects are being or have
  // been destroyed).
  bool Termine() const { return termine_ && termine_->load(std::memory_order_acquire); }
  std::thread::id Id() const { return id_; }

  bool operator==(const TIdentiteThread& autre) const { return termine_ == autre.termine_; }

 private:
  std::thread::id id_;
  std::shared_ptr<const std::atomic<bool>> termine_;
};
