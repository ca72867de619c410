// Secrets the program must give back in clear (the SMTP account's password,
// which the mail server asks for as typed).
//
// Such a secret cannot be hashed, and a home-made cipher whose key ships with
// the program would only pretend to protect it. It is therefore kept as it
// is, in one file of the user's own that nobody else may read:
// UserConfigFolder() + "secrets", mode 0600 (the folder itself is 0700).
// Each line is "name=" followed by the secret's bytes in hexadecimal, so any
// byte can be kept; a line that does not read so is kept as it stands. The
// file is replaced atomically on every change; a file found with wider
// permissions is narrowed to 0600 before it is read, and one that belongs to
// another user or is not a plain file is refused.
//
// Secrets are never logged: the errors raised name the file, never a value.
#pragma once

#include <string>

#include "platform/Exceptions.h"

Q_EXCEPTION(ESecretUtilisateur, Exception)

class TSecretUtilisateur {
 public:
  TSecretUtilisateur() = delete;

  static std::string NomFichier();
  // Keeps (or replaces) the secret under the name. A name holding "=", a
  // line break or nothing at all raises ESecretUtilisateur.
  static void Ecrire(const std::string& nom, const std::string& secret);
  // The secret kept under the name; false when there is none.
  static bool Lire(const std::string& nom, std::string& secret);
  // Forgets the secret; false when there was none.
  static bool Effacer(const std::string& nom);
};
