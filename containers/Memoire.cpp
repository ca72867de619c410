/*
 * Resizing allocates through MemoireAllouer instead of calling realloc, which would leave the
 * added bytes unset.
 */
#include "containers/Memoire.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/Exceptions.h"

void* MemoireAllouer(std::size_t taille) {
  if (taille == 0) return nullptr;
  void* p = std::calloc(1, taille);
  if (!p) throw EOutOfMemory("Mémoire insuffisante");
  return p;
}

void MemoireLiberer(void*& bloc, std::size_t) {
  std::free(bloc);
  bloc = nullptr;
}

void* MemoireRedimensionner(void*& bloc, std::size_t ancienneTaille, std::size_t nouvelleTaille) {
  if (ancienneTaille == nouvelleTaille) return bloc;
  void* nouveau = MemoireAllouer(nouvelleTaille);
  if (nouveau && bloc) std::memcpy(nouveau, bloc, std::min(ancienneTaille, nouvelleTaille));
  // Freed only once the allocation has succeeded: when EOutOfMemory is thrown, the caller still
  // holds the old block intact.
  std::free(bloc);
  bloc = nouveau;
  return nouveau;
}
