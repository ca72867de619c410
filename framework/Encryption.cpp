#include "framework/Encryption.h"

#include <algorithm>
#include <array>

#include "platform/Streams.h"

namespace {

// The scrambler's constants: the start values of A to D. Codes scrambled
// with other values cannot be unscrambled here.
constexpr Word DepartA = 0x3A7C;
constexpr Word DepartB = 0x91E5;
constexpr Word DepartC = 0x5D21;
constexpr Word DepartD = 0xC4B8;

struct TEtatGraine {
  Word A = DepartA, B = DepartB, C = DepartC, D = DepartD;
  Word E = 0, F = 1;
  std::array<Word, TGraineFibonacci::TailleTable> T{};
  bool Initialise = false;
};

TEtatGraine Etat;

}  // namespace

Word TGraineFibonacci::Pas(Word& x, Word& y, Word& z) {
  Word s = static_cast<Word>(x + y + z);
  z = static_cast<Word>(z + 1);
  x = y;
  y = static_cast<Word>((s >> 8) | (s << 8));
  return y;
}

void TGraineFibonacci::Initialiser(const std::string& cle) {
  TEtatGraine& g = Etat;
  g.A = DepartA;
  g.B = DepartB;
  g.C = DepartC;
  g.D = DepartD;
  g.E = 0;
  g.F = 1;
  for (char ch : cle) {
    Word c = static_cast<Byte>(ch);
    // Each step updates its first two arguments and the counter, then the
    // assignment replaces its target.
    Word r = Pas(g.A, g.C, g.E);
    g.A = static_cast<Word>(r + c);
    r = Pas(g.A, g.D, g.E);
    g.B = static_cast<Word>(r + c);
    r = Pas(g.B, g.C, g.E);
    g.C = static_cast<Word>(r + c);
    r = Pas(g.B, g.D, g.E);
    g.D = static_cast<Word>(r + c);
  }
  for (Word& t : g.T) t = Pas(g.A, g.C, g.E);
  g.Initialise = true;
}

Word TGraineFibonacci::Suivant() {
  TEtatGraine& g = Etat;
  if (g.E == 65534) g.E = 0;
  Word i = static_cast<Word>(Pas(g.B, g.D, g.F) % TailleTable);
  Word r = g.T[i];
  g.T[i] = Pas(g.A, g.C, g.E);
  return r;
}

bool TGraineFibonacci::Initialise() { return Etat.Initialise; }

void TZoneEncryption::Appliquer(TStream& flux) const {
  Int64 taille = flux.GetSize();
  if (taille > 0x7FFFFFFF) throw EStreamError("TZoneEncryption.Appliquer : flux trop grand");
  const Integer n = static_cast<Integer>(taille);
  std::vector<Byte> octets(static_cast<std::size_t>(n));
  flux.SetPosition(0);
  if (n > 0) flux.ReadBuffer(octets.data(), n);
  TGraineFibonacci::Initialiser(cle_);
  // Word i covers bytes 2i and 2i + 1: its low byte goes with the even one.
  // As many outputs as bytes are drawn; those of the words past the data
  // change nothing.
  for (Integer i = 0; i < n; ++i) {
    Word w = TGraineFibonacci::Suivant();
    std::size_t b = 2 * static_cast<std::size_t>(i);
    if (b < octets.size()) octets[b] ^= static_cast<Byte>(w);
    if (b + 1 < octets.size()) octets[b + 1] ^= static_cast<Byte>(w >> 8);
  }
  flux.SetPosition(0);
  if (n > 0) flux.WriteBuffer(octets.data(), n);
}

std::string TEncryption::Crypter(const std::string& texte, Integer n) {
  if (n < 0) n = 0;
  std::size_t clair = std::min<std::size_t>(static_cast<std::size_t>(n), texte.size());
  TMemoryStream zone;
  if (texte.size() > clair)
    zone.WriteBuffer(texte.data() + clair, static_cast<Integer>(texte.size() - clair));
  TZoneEncryption(texte.substr(0, clair)).Appliquer(zone);
  return texte.substr(0, clair) + std::string(reinterpret_cast<const char*>(zone.Memory()), zone.Bytes().size());
}

namespace {
// The generator is seeded once with an empty key at start-up.
const bool GraineDeDepart = (TGraineFibonacci::Initialiser(""), true);
}  // namespace
