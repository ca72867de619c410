// Folders: creating, testing and deleting them with or without their
// contents. Nothing here raises: failures are answers (false, or an error
// result whose message names the file or folder and the system's reason).
//
// Deleting a folder's contents never leaves it: an entry that is a symbolic
// link is removed as a link, whatever it points to, and a folder is entered
// only when it really is one (opened without following links), so a link
// planted in a folder cannot lead the deletion anywhere else.
#pragma once

#include <string>

#include "framework/Erreur.h"

class TDirectory {
 public:
  TDirectory() = delete;

  // True when the name is not empty, the folder and its missing parents
  // could be created, and the path then exists. An empty name touches
  // nothing.
  static bool Creer(const std::string& dossier);
  static bool Existe(const std::string& dossier);
  // Deletes every entry of the folder (sub-folders with their contents);
  // nil when all went, else the error of the first failure, and the walk
  // stops there. A folder that cannot be read (or is a link) answers nil.
  static TErreur* ViderDossier(const std::string& dossier);
  // Removes the folder, emptied first when `recursif`; nil on success. When
  // the folder itself cannot be removed, its error is the answer, or is
  // attached as a child of the emptying's error when there was one.
  static TErreur* Supprimer(const std::string& dossier, bool recursif);
};
