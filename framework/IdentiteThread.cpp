#include "framework/IdentiteThread.h"

#include <unistd.h>

namespace {

// Lives as long as its thread: its destructor runs with the thread's other
// thread-local objects when the thread ends (the main thread's never ends).
struct TSentinelle {
  std::shared_ptr<std::atomic<bool>> termine = std::make_shared<std::atomic<bool>>(false);
  ~TSentinelle() { termine->store(true, std::memory_order_release); }
};

TSentinelle& Sentinelle() {
  // The main thread's sentinel is never destroyed: the program's end (class
  // finalisation from a static destructor, which runs after the thread-local
  // objects are gone) still runs on the main thread and must still find its
  // identity. The main thread is the one whose thread id is the process id.
  if (gettid() == getpid()) {
    static TSentinelle* principale = new TSentinelle();  // reachable to the end: not a leak
    return *principale;
  }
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
