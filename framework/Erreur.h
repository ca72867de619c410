// Errors: results that describe a failure, with a message (the published
// property LeMessage, the first parameter of the list).
//
//   TErreur* global = nullptr;                     // a loop over several steps
//   for (const std::string& f : fichiers)
//     TErreur::RattacherA(CopierFichier(f), global, "Copie des fichiers");  // TErreur* or nullptr
//   return global;                                 // nullptr when every step succeeded
#pragma once

#include <string>

#include "framework/Resultat.h"

class TErreur : public TResultat {
  Q_CLASS(TErreur, TResultat)
  Q_PUBLIER(TErreur, Q_PROPRIETE(0, LeMessage, String))
 public:
  // The blank instance that LireObjet fills.
  TErreur() = default;
  // A confided error with its message.
  explicit TErreur(const std::string& message);

  std::string LeMessage() const { return GetString(0); }
  void SetLeMessage(const std::string& message) { SetString(0, message); }

  std::string Message() override { return LeMessage(); }
  Boolean EstErreur() override { return true; }

  // Attaches `erreur` (which may be nullptr: nothing happens) under
  // `parent`, first made as a new TErreur with `message` when it is nullptr.
  // Children are kept in the order they are attached.
  static void RattacherA(TErreur* erreur, TErreur*& parent, const std::string& message);
};

// The result of a treatment the user or the program cancelled.
class TErreurAnnulation : public TErreur {
  Q_CLASS(TErreurAnnulation, TErreur)
 public:
  TErreurAnnulation() = default;
  explicit TErreurAnnulation(const std::string& message) : TErreur(message) {}
  Boolean EstAnnulation() override { return true; }
};

// An error with a status byte of eight flags; flag 4 (0x10) marks a
// cancellation. The status is neither published nor saved.
class TErreurStatut : public TErreur {
  Q_CLASS(TErreurStatut, TErreur)
 public:
  static constexpr Byte StatutAnnulation = 0x10;

  TErreurStatut() = default;
  TErreurStatut(const std::string& message, Byte statut) : TErreur(message), statut_(statut) {}

  Byte Statut() const { return statut_; }
  Boolean EstAnnulation() override { return (statut_ & StatutAnnulation) != 0; }

 private:
  Byte statut_ = 0;
};
