// Raw memory blocks: zero-filled allocation, release and resizing by copy.
//
// Blocks come from the C allocator (calloc/free), so a block made here can be
// handed to any routine that releases or reallocates with the C allocator,
// such as the record-number sets (containers/TableIndices.h). Running out of
// memory raises EOutOfMemory.
#pragma once

#include <cstddef>

// A new block of `taille` bytes, all zero; nullptr for 0.
void* MemoireAllouer(std::size_t taille);

// Releases the block (nullptr accepted) and sets the variable to nullptr.
// The size is not used; it documents what the caller allocated.
void MemoireLiberer(void*& bloc, std::size_t taille = 0);

// Resizes by copy: a new zero-filled block of the new size receives the first
// min(old, new) bytes, the old block is released, and the new one (nullptr
// for a new size of 0) is stored in the variable and answered. Equal sizes
// answer the block unchanged. Growing therefore leaves the added bytes zero.
void* MemoireRedimensionner(void*& bloc, std::size_t ancienneTaille, std::size_t nouvelleTaille);

// Typed forms, for variables of any pointer type.
template <typename T>
void MemoireLiberer(T*& bloc, std::size_t taille = 0) {
  void* p = bloc;
  MemoireLiberer(p, taille);
  bloc = nullptr;
}

template <typename T>
T* MemoireRedimensionner(T*& bloc, std::size_t ancienneTaille, std::size_t nouvelleTaille) {
  void* p = bloc;
  bloc = static_cast<T*>(MemoireRedimensionner(p, ancienneTaille, nouvelleTaille));
  return bloc;
}
