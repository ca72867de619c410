#include "framework/IdentiteThread.h"

namespace {

// Lives as long as its thread: its destructor runs with the thread's other
// thread-local objects when the thread ends (for the main thread, at exit).
struct TSentinelle {
  std::shared_ptr<std::atomic<bool>> termine = std::make_shared<std::atomic<bool>>(false);
  ~TSentinelle() { termine->store(true, std::memory_order_release); }
};

TSentinelle& Sentinelle() {
  thread_local TSentinelle sentinelle;
  return sentinelle;
}

}  // namespace

TIdentiteThread TIdentiteThread::Courant() {
  TIdentiteThread identite;
  identite.id_ = std::this_thread::get_id();
  identite.termine_ = Sentinelle().termine;
  return identite;
}

bool TIdentiteThread::EstCourant() const {
  return termine_ && termine_ == Sentinelle().termine;
}
