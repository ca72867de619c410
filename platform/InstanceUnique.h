// One running copy per user and name: the first copy holds a lock file and
// listens on a local socket, both in the user's private runtime folder
// ($XDG_RUNTIME_DIR, or a folder of /tmp made for the user alone with mode
// 0700 and checked to be his); a later copy finds the lock taken and hands
// the first one a message (its command-line argument) through the socket.
//
//   TInstanceUnique instance("Zendrovalique");
//   if (instance.DejaLancee()) { instance.Transmettre(argument); return; }
//   ... poll instance.Descripteur() for reading, then instance.Recevoir()
//
// Only the same user reaches the socket (the folder is his alone, the
// socket file 0600, and each caller's identity is checked); messages are
// bounded (64 KiB). The lock is released by the system when the process
// ends, however it ends.
#pragma once

#include <string>
#include <vector>

class TInstanceUnique {
 public:
  // `nom` is reduced to letters, digits, '-' and '_' to name the files.
  explicit TInstanceUnique(const std::string& nom);
  ~TInstanceUnique();
  TInstanceUnique(const TInstanceUnique&) = delete;
  TInstanceUnique& operator=(const TInstanceUnique&) = delete;

  // Takes the lock when it is free (and listens), and answers false; true
  // when another copy holds it. A runtime folder that cannot be used
  // counts as no other copy.
  bool DejaLancee();
  // Sends the message to the copy that holds the lock; false when it
  // could not be reached (it is still starting, or gone).
  bool Transmettre(const std::string& message);
  // The listening socket, -1 when this copy does not hold the lock.
  int Descripteur() const { return ecoute_; }
  // Every message waiting on the socket (never blocks for a new caller).
  std::vector<std::string> Recevoir();

  // The runtime folder used, "" when none is usable.
  static std::string DossierExecution();

 private:
  std::string nomVerrou_;
  std::string nomSocket_;
  int verrou_ = -1;
  int ecoute_ = -1;
};
