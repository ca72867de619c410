// A keyed pseudo-random generator and the stream scrambler built on it.
//
// This is a scrambler, not a cipher: whoever has the program can undo it, key
// or no key. It hides bytes from casual reading and nothing more; never use
// it for a secret (passwords are hashed one way, framework/Codage.h; secrets
// that must be given back live in a file of their user's own,
// framework/SecretUtilisateur.h).
//
// The generator's state is one for the whole process and every scrambling
// reseeds it: scrambling is not re-entrant and runs on the main thread.
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

class TStream;

// Work buffer of TZoneEncryption: 16-bit words.
using TypeEncryptionZone = std::vector<Word>;

// The generator: four 16-bit words A to D, two counters E and F and a table
// of K words, all unit-level.
class TGraineFibonacci {
 public:
  TGraineFibonacci() = delete;
  // Table length K (a constant of the scrambler).
  static constexpr Integer TailleTable = 17;

  // One step on three words: s := x + y + z (mod 65536); z := z + 1 (mod
  // 65536); x := y; y := s with its two bytes exchanged; answers the new y.
  static Word Pas(Word& x, Word& y, Word& z);
  // Seeds the generator with the key's bytes.
  static void Initialiser(const std::string& cle);
  // The next 16-bit output.
  static Word Suivant();
  static bool Initialise();
};

// Class-level facade over the generator.
class TNombreAleatoire {
 public:
  TNombreAleatoire() = delete;
  static void Initialiser(const std::string& cle) { TGraineFibonacci::Initialiser(cle); }
  static Word Suivant() { return TGraineFibonacci::Suivant(); }
};

// Scrambles a whole stream in place with a key; applying it twice with the
// same key gives the stream back.
class TZoneEncryption {
 public:
  explicit TZoneEncryption(std::string cle) : cle_(std::move(cle)) {}
  // Byte i is XORed with the low (even i) or high (odd i) byte of output
  // i / 2; n outputs are drawn for n bytes. The stream keeps its size and is
  // left after its last byte.
  void Appliquer(TStream& flux) const;
  const std::string& Cle() const { return cle_; }

 private:
  std::string cle_;
};

class TEncryption {
 public:
  TEncryption() = delete;
  // Keeps the first n characters of the text in clear and scrambles the rest
  // with those n characters as the key; its own inverse.
  static std::string Crypter(const std::string& texte, Integer n);
};
