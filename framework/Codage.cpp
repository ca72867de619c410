/*
 * Turns a text into a salted code and checks a text against such a code. Coding puts the text in
 * its compared form, draws a random salt and answers the salt followed by the hash; Verifier takes
 * the salt back from the front of the code and hashes again with it. Classe() selects the form of
 * the actual class, which for TMotDePasse is upper case. Neither the key nor the iteration count
 * is stored in the code, so both must be the same at the check as at the coding.
 */
#include "framework/Codage.h"

#include <cstring>
#include <mutex>
#include <vector>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/SysUtils.h"

Q_RESOURCESTRING(SCodageHasard, "Impossible d'obtenir un sel aléatoire pour le codage");
Q_RESOURCESTRING(SCodageHachage, "Impossible de calculer le code d'un texte");

Q_INSCRIRE_CLASSES(TCustomCodage, TMotDePasse)

namespace {

// Mixed into every hash with the salt when no key is given.
constexpr char CleParDefaut[] = "4071";

// The codes of the empty text already worked out, by salt and key: the
// accounts made without a password and the logins with none check it again
// and again, and it hides no secret (no other text is kept).
struct TCodeVide {
  std::string Sel, Cle, Code;
};
std::vector<TCodeVide>& CodesVides() {
  static std::vector<TCodeVide> codes;
  return codes;
}
constexpr std::size_t CodesVidesGardes = 16;

std::string HacherSansMemoire(const std::string& forme, const char* sel, const std::string& cle);

// The 12 payload bytes for a text, a salt and a key.
std::string Hacher(const std::string& forme, const char* sel, const std::string& cle) {
  if (!forme.empty()) return HacherSansMemoire(forme, sel, cle);
  static std::mutex verrou;
  const std::string s(sel, TCustomCodage::TailleSel);
  {
    std::lock_guard<std::mutex> garde(verrou);
    for (const TCodeVide& c : CodesVides())
      if (c.Sel == s && c.Cle == cle) return c.Code;
  }
  // Worked out with the lock released, so a slow derivation does not stop other threads. Two of
  // them may then add the same entry, which only takes up a place.
  std::string code = HacherSansMemoire(forme, sel, cle);
  std::lock_guard<std::mutex> garde(verrou);
  std::vector<TCodeVide>& codes = CodesVides();
  if (codes.size() >= CodesVidesGardes) codes.erase(codes.begin());
  codes.push_back({s, cle, code});
  return code;
}

std::string HacherSansMemoire(const std::string& forme, const char* sel, const std::string& cle) {
  // The salt has a fixed length, so salt and key joined together cannot be confused with another
  // pair. Its size is passed because it may hold zero bytes.
  std::string sale(sel, TCustomCodage::TailleSel);
  sale += cle.empty() ? std::string(CleParDefaut) : cle;
  unsigned char sortie[TCustomCodage::TailleCode - TCustomCodage::TailleSel];
  if (PKCS5_PBKDF2_HMAC(forme.data(), static_cast<int>(forme.size()),
                        reinterpret_cast<const unsigned char*>(sale.data()), static_cast<int>(sale.size()),
                        TCustomCodage::IterationsEnVigueur(), EVP_sha256(), sizeof sortie, sortie) != 1)
    throw Exception(LoadResString(SCodageHachage));
  std::string r(reinterpret_cast<const char*>(sortie), sizeof sortie);
  OPENSSL_cleanse(sortie, sizeof sortie);
  return r;
}

}  // namespace

Integer TCustomCodage::IterationsEnVigueur() {
  // The address is tested first, so the variable is read only if it exists in the program. Zero or
  // less falls back to Iterations.
  return &IterationsCodageEssais != nullptr && IterationsCodageEssais > 0 ? IterationsCodageEssais : Iterations;
}

TCustomCodage::TCustomCodage(const std::string& texte) : code_(Coder(texte, "")) {}

bool TCustomCodage::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IComparable>(this, iid, obj) || TCustomSerializable::GetInterface(iid, obj);
}

std::string TCustomCodage::CoderForme(const std::string& forme, const std::string& cle) {
  char sel[TailleSel];
  // Raises rather than code with an unfilled salt. A new salt at each call gives the same text
  // different codes, so a text is checked with Verifier, not by comparing two codes.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(sel), TailleSel) != 1)
    throw Exception(LoadResString(SCodageHasard));
  return std::string(sel, TailleSel) + Hacher(forme, sel, cle);
}

std::string TCustomCodage::Coder(const std::string& texte, const std::string& cle) {
  return CoderForme(FormeComparee(texte), cle);
}

bool TCustomCodage::Verifier(const std::string& texte, const std::string& cle) const {
  if (code_.empty()) return texte.empty();
  if (code_.size() != static_cast<std::size_t>(TailleCode)) return false;  // not a code of ours
  std::string attendu = Hacher(Classe()->FormeComparee(texte), code_.data(), cle);
  // The size test above guarantees that attendu.size() bytes follow the salt. CRYPTO_memcmp takes
  // the same time wherever the first difference lies.
  return CRYPTO_memcmp(attendu.data(), code_.data() + TailleSel, attendu.size()) == 0;
}

void TCustomCodage::SetTexte(const std::string& texte) { code_ = Classe()->Coder(texte, ""); }

void TCustomCodage::SetCode(const std::string& code) {
  if (code != code_) code_ = code;
}

void TCustomCodage::SetCodeOctets(const std::array<char, TailleCode>& octets) {
  code_ = ChaineDepuisTableau(octets);
}

Integer TCustomCodage::ComparerA(TObject* autre, std::intptr_t) {
  auto* c = dynamic_cast<TCustomCodage*>(autre);
  if (!c) {
    // An object of another kind is ordered by address, which keeps the order consistent; null
    // counts as 0 and so comes first.
    auto a = reinterpret_cast<std::uintptr_t>(static_cast<TObject*>(this));
    auto b = reinterpret_cast<std::uintptr_t>(autre);
    return a < b ? -1 : a > b ? 1 : 0;
  }
  int r = code_.compare(c->code_);
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}

void TCustomCodage::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  TCustomSerializable::Sauver(formateur, mode);
  formateur->EcrireCardinal(static_cast<Cardinal>(code_.size()));
  if (!code_.empty()) formateur->EcrireBloc(code_.data(), static_cast<Integer>(code_.size()));
}

void TCustomCodage::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  TCustomSerializable::Charger(formateur, mode);
  Cardinal longueur = 0;
  formateur->LireCardinal(longueur);
  // Checked before the code is sized: a damaged length must not allocate.
  VerifierNombreLu(formateur, static_cast<Integer>(longueur), 1, "code");
  std::string code(longueur, '\0');
  if (longueur != 0) formateur->LireBloc(code.data(), static_cast<Integer>(longueur));
  // Stored only after the whole read, so a read that raises leaves the former code in place.
  code_ = std::move(code);
}

TMotDePasse::TMotDePasse(const std::string& texte) { SetTexte(texte); }

std::string TMotDePasse::Coder(const std::string& texte, const std::string& cle) {
  // Static calls bind to the class they are written in: repeated here, the call reaches the
  // upper-case FormeComparee, so "Abc" and "ABC" verify alike.
  return CoderForme(FormeComparee(texte), cle);
}

std::string TMotDePasse::FormeComparee(const std::string& texte) { return AnsiUpperCase(texte); }
