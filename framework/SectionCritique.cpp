#include "framework/SectionCritique.h"

#include <thread>

// Invariants (Compteur):
//  1. Bit 30 is set exactly while Section points to a live mutex; the mutex
//     is stored before bit 30 is set, and read only after bit 30 was seen.
//  2. A thread counts itself a user (bits 0-19) before it looks at bit 30
//     and stops counting only after it has released the mutex, so the
//     section is deleted only when the counter is exactly "exists, nobody".
//  3. Creation happens only by a thread that saw no other creator and no
//     existing section when it announced itself: once per existence.

void EntrerSectionCritique(TypeSectionCritique& s) {
  s.Compteur.fetch_add(1);
  while (!(s.Compteur.load() & TypeSectionCritique::kExiste)) {
    std::uint32_t avant = s.Compteur.fetch_add(TypeSectionCritique::kCreateur);
    if (avant & TypeSectionCritique::kCreateurs) {
      std::this_thread::yield();  // another thread is creating it
    } else if (!(avant & TypeSectionCritique::kExiste)) {
      s.Section.store(new std::recursive_mutex);
      s.Compteur.fetch_add(TypeSectionCritique::kExiste);
    }
    s.Compteur.fetch_sub(TypeSectionCritique::kCreateur);
  }
  s.Section.load()->lock();
}

void SortirSectionCritique(TypeSectionCritique& s) {
  std::recursive_mutex* copie = s.Section.load();
  copie->unlock();
  s.Compteur.fetch_sub(1);
  std::uint32_t attendu = TypeSectionCritique::kExiste;
  // Last user gone and nobody creating: delete through the copy, leaving the
  // record free for a thread that enters now and creates a new section.
  if (s.Compteur.compare_exchange_strong(attendu, 0)) {
    // A failed exchange writes the current pointer into its first argument:
    // never pass `copie` itself, or a section that another thread has just
    // created would be the one deleted.
    std::recursive_mutex* attenduSection = copie;
    s.Section.compare_exchange_strong(attenduSection, nullptr);
    delete copie;
  }
}
