// The debug log: one plain-text file that only ever grows, beside the open
// base (its full name with the extension ".LOG") or, with no base open,
// under the executable's name with ".LOG" in the user's data folder (the
// install folder is read-only). It receives the verification's repair
// reports (SupTests.h) and call-stack entries. Texts are written byte for
// byte as they are (ANSI, with the CR LF pairs they carry); nothing is
// ever read back.
//
//   EcrireJournalDebug("Réparation ...\r\n");   // appended, file closed again
//   TracerPileDAppels("après la lecture");       // an entry with the call stack
#pragma once

#include <memory>
#include <string>

#include "platform/Types.h"

// The log's full name ("" when none can be formed).
std::string NomJournalDebug();

// The log opened for appending: created empty when missing, held
// exclusively (another writer is refused until it is closed), positioned
// at its end. Raises EFOpenError when it cannot be opened or is held;
// nil when no name can be formed. Closing releases it.
class TJournalDebug {
 public:
  explicit TJournalDebug(const std::string& nom);
  ~TJournalDebug();
  TJournalDebug(const TJournalDebug&) = delete;
  TJournalDebug& operator=(const TJournalDebug&) = delete;
  // Raises EWriteError when the bytes cannot all be written.
  void Ecrire(const std::string& octets);

 private:
  int fd_ = -1;
  std::string nom_;
};
std::unique_ptr<TJournalDebug> OuvrirJournalDebug();

// Appends a text (nothing for an empty one); errors of opening or writing
// pass to the caller and leave the file as it was before the call.
void EcrireJournalDebug(const std::string& texte);

// The call-stack entry: CR LF, "Pile d'appels (<date and time>)", " " and
// the text when there is one, " :", CR LF, a rule of "-" as long as all
// that less 4, CR LF, then the stack of the caller, one call a line.
std::string EntreePileDAppels(const std::string& texte, const std::string& pile);
void TracerPileDAppels(const std::string& texte);
