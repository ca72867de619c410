// The file operations the base files and folders rely on: existence,
// deletion, the "_ancien" name of a previous copy, and copying.
//
// Failures are answers (false), with the reason left in GetLastError() (the
// errno value on this port) for the caller's message.
#pragma once

#include <string>

#include "platform/Types.h"

// The system call through which files and folders are removed (unlinkat).
// Tests replace it to make a removal fail; the program never changes it.
using TRetirerEntree = int (*)(int dossier, const char* nom, int options);
extern TRetirerEntree RetirerEntreeSysteme;

class TFile {
 public:
  TFile() = delete;

  // A regular file (or a link to one) of that name exists.
  static bool Existe(const std::string& nom);
  // Removes the file (a link itself, never what it points to); on failure
  // nothing changes and GetLastError() tells why.
  static bool Supprimer(const std::string& nom);
  // Inserts "_ancien" between the stem and the extension ("Lycee.SMP" gives
  // "Lycee_ancien.SMP", "Lycee" gives "Lycee_ancien"); a name without a
  // folder is first made absolute against the current folder.
  static void NomAncien(std::string& nom);
  // Copies the file; with ecraser = 1 an existing destination is replaced,
  // with any other value the copy fails when the destination exists.
  static bool Copier(const std::string& source, const std::string& destination, Integer ecraser);
};
