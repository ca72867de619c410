// Encoded strings and passwords: a code of fixed length in place of the text.
//
// A code is 16 bytes: 4 random bytes of salt, kept in clear, then the first
// 12 bytes of PBKDF2-HMAC-SHA256 (OpenSSL's libcrypto, 600,000 iterations)
// of the whole text, salted with those 4 bytes and the key. The code is
// one-way: nothing can give the text back, so a password is never decoded
// or shown; a text is checked against a code with Verifier, in constant
// time. Every encoding draws a new salt, so two codes of one text differ.
//
//   TMotDePasse mdp("Secret");       // about 0.2 s: the hash is slow on purpose
//   mdp.Verifier("SECRET");          // true: login passwords ignore case
//   mdp.Code();                      // the 16 bytes the users base stores
//
// Case: a class states which form of a text its codes are made from
// (FormeComparee). TCustomCodage keeps the text as it is; TMotDePasse, the
// login password, hashes it in upper case, because the login check compares
// passwords without regard to case.
//
// A secret that must be given back in clear (the SMTP account's password)
// is not a TCustomCodage: see framework/SecretUtilisateur.h.
#pragma once

#include <array>
#include <string>

#include "framework/Comparable.h"
#include "framework/CustomSerializable.h"

// The class operations of the encoded strings.
struct TCustomCodageMeta : TClassInfo {
  // The length of a code's payload (after its 4 bytes of salt): 12.
  Integer (*TailleCodage)();
  // A new code of the text (an empty key stands for the default key).
  std::string (*Coder)(const std::string& texte, const std::string& cle);
  // The form of a text that codes are made from and checked against.
  std::string (*FormeComparee)(const std::string& texte);

  template <class T>
  static TCustomCodageMeta Of(TClassInfo base) {
    return {base, &T::TailleCodage, &T::Coder, &T::FormeComparee};
  }
};
using TCustomCodageClass = const TCustomCodageMeta*;

class TCustomCodage : public TCustomSerializable, public IComparable {
  Q_CLASS_META(TCustomCodage, TCustomSerializable, TCustomCodageMeta)
 public:
  static constexpr Integer TailleSel = 4;
  static constexpr Integer TailleCode = 16;
  static constexpr Integer Iterations = 600000;
  // The iterations the hash runs: Iterations, unless the test programs'
  // entry point asked for fewer (see IterationsCodageEssais below).
  static Integer IterationsEnVigueur();

  // An empty code (it verifies the empty text only).
  TCustomCodage() = default;
  // The code of the text, with the default key.
  explicit TCustomCodage(const std::string& texte);

  Q_INTERFACED(TCustomSerializable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  static Integer TailleCodage() { return TailleCode - TailleSel; }
  // 4 random bytes of salt, then the first 12 bytes of the slow hash of
  // FormeComparee(texte) under the salt and the key.
  static std::string Coder(const std::string& texte, const std::string& cle);
  static std::string FormeComparee(const std::string& texte) { return texte; }

  // Whether the text is the one this code was made from (compared in the
  // class's form, in constant time). An empty code verifies the empty text.
  bool Verifier(const std::string& texte, const std::string& cle = "") const;
  // Encodes the text anew (a new salt).
  void SetTexte(const std::string& texte);
  // The code, 16 bytes (empty for an empty code).
  const std::string& Code() const { return code_; }
  // Keeps a code as it is (a stored one), when it differs from the present one.
  void SetCode(const std::string& code);
  // Keeps the 16 bytes as the code.
  void SetCodeOctets(const std::array<char, TailleCode>& octets);
  // The text made of the array's bytes, as many as it holds.
  template <std::size_t N>
  static std::string ChaineDepuisTableau(const std::array<char, N>& octets) {
    return std::string(octets.data(), N);
  }
  static std::string CopierChaine(const std::string& texte) { return texte; }

  // -1, 0 or 1: the order of the two codes' bytes. Two codes are equal only
  // when they are the same code; whether two codes come from one text cannot
  // be known without the text (check a text with Verifier).
  Integer ComparerA(TObject* autre, std::intptr_t parametre) override;

  // The inherited part, then the code's length (EcrireCardinal) and, when it
  // is not 0, its bytes (EcrireBloc).
  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  // The same; a length beyond what the stream holds raises EReadError.
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;

 protected:
  TCustomCodageClass Classe() const { return static_cast<TCustomCodageClass>(ClassType()); }
  // The code of a text already in its compared form.
  static std::string CoderForme(const std::string& forme, const std::string& cle);

 private:
  std::string code_;
};

// Defined by the test programs' entry point only (tests/support/TestMain.cpp):
// the number of iterations their codes use, so that the many logins the tests
// make do not each spend the slow hash (under the sanitizers, most of a test's
// time). The program never defines it, so its codes always take Iterations.
extern "C" const int IterationsCodageEssais __attribute__((weak));

// A login password: its codes are made from the text in upper case.
class TMotDePasse : public TCustomCodage {
  Q_CLASS_META(TMotDePasse, TCustomCodage, TCustomCodageMeta)
 public:
  TMotDePasse() = default;
  explicit TMotDePasse(const std::string& texte);

  static std::string Coder(const std::string& texte, const std::string& cle);
  static std::string FormeComparee(const std::string& texte);
};
