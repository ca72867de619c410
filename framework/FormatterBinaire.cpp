// TBinaryFormatter and TBinaryFormatterWithSize: the typed values in their
// raw little-endian bytes, texts with their length, sized blocks and streams.
#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <type_traits>
#include <vector>

#include "framework/Formatter.h"
#include "framework/FormatterMessages.h"
#include "platform/Extended80.h"

namespace {

// Lengths up to this many bytes are allocated and read at once, a short read
// then telling that the stream was cut; longer ones are first checked against
// what the stream still holds, so that a damaged length never allocates more
// than the stream's size.
constexpr Int64 kLongueurSansVerification = 64 * 1024;

// Shifts the bytes out lowest first, so the stored order doesn't depend on the machine's own:
// Integer 42 gives 2A 00 00 00. Going through the unsigned type makes -1 come out as FF FF FF FF.
// The caller supplies sizeof(T) bytes of room.
template <typename T>
void Encoder(T valeur, Byte* octets) {
  using U = std::make_unsigned_t<T>;
  const U u = static_cast<U>(valeur);
  for (std::size_t i = 0; i < sizeof(T); ++i) octets[i] = static_cast<Byte>(u >> (8 * i));
}

template <typename T>
T Decoder(const Byte* octets) {
  using U = std::make_unsigned_t<T>;
  U u = 0;
  // Starts from the last byte, the most significant: 34 12 gives 0x12, then 0x1234. Testing before
  // decrementing lets the unsigned index stop after 0 instead of wrapping round.
  for (std::size_t i = sizeof(T); i-- > 0;) u = static_cast<U>((u << 8) | octets[i]);
  return static_cast<T>(u);
}

// What a value's bytes are stored as: floating values by their bit pattern.
template <typename T>
struct Stockage {
  using Type = T;
  static Type Vers(T v) { return v; }
  static T Depuis(Type v) { return v; }
};
// Encoder and Decoder shift integers, so a double passes through as its 64 bits, with no numeric
// conversion.
template <>
struct Stockage<double> {
  using Type = std::uint64_t;
  static Type Vers(double v) { return std::bit_cast<Type>(v); }
  static double Depuis(Type v) { return std::bit_cast<double>(v); }
};
// make_unsigned_t does not accept bool, hence the separate Byte form; it also fixes the stored
// width at one byte.
template <>
struct Stockage<bool> {
  using Type = Byte;
  static Type Vers(bool v) { return v ? 1 : 0; }
  static bool Depuis(Type v) { return v != 0; }  // any non-zero byte is true
};
template <>
struct Stockage<char> {
  using Type = Byte;
  static Type Vers(char v) { return static_cast<Byte>(v); }
  static char Depuis(Type v) { return static_cast<char>(v); }
};

}  // namespace

// --- raw transfers ----------------------------------------------------------

Integer TBinaryFormatter::EcrireTampon(const void* source, Integer n) {
  // A count of zero or less never reaches the stream and answers 0. Zero then counts as complete,
  // while a negative count differs from 0 and raises when ExceptionSurErreur is set.
  const Integer ecrits = n > 0 ? flux_->Write(source, n) : 0;
  if (ecrits != n && ExceptionSurErreur()) throw EWriteError(LoadResString(SFormateurErreurEcriture));
  return ecrits;
}

Integer TBinaryFormatter::LireTampon(void* destination, Integer n) {
  const Integer lus = n > 0 ? flux_->Read(destination, n) : 0;
  // Each raw read overwrites the flag, so it describes the latest one and must be tested before
  // the next read, as LireObjet does after each name. It is set before the exception below, so it
  // still holds once that has been raised.
  lectureIncomplete_ = lus != n;
  if (lectureIncomplete_ && ExceptionSurErreur()) throw EReadError(LoadResString(SFormateurErreurLecture));
  return lus;
}

Int64 TBinaryFormatter::CopierFlux(TStream& source, TStream& destination, Int64 nombre) {
  // The buffer never exceeds 64 KB, whatever the size to copy: 150000 bytes go as 65536, 65536 and
  // 18928. A negative count gives an empty buffer and the loop is not entered.
  std::vector<Byte> tampon(static_cast<std::size_t>(std::clamp<Int64>(nombre, 0, 64 * 1024)));
  Int64 copies = 0;
  while (copies < nombre) {
    const auto morceau = static_cast<Integer>(std::min<Int64>(nombre - copies, static_cast<Int64>(tampon.size())));
    const Integer lus = source.Read(tampon.data(), morceau);
    const Integer ecrits = lus > 0 ? destination.Write(tampon.data(), lus) : 0;
    copies += ecrits;
    // The first short read or write ends the copy. The total counts bytes written, so after a
    // short write the source has advanced further than the answer tells.
    if (lus != morceau || ecrits != lus) break;
  }
  return copies;
}

// --- numbers, characters, Booleans ------------------------------------------

template <typename T>
Integer TBinaryFormatter::EcrireValeur(T valeur) {
  using S = typename Stockage<T>::Type;
  // Sized by the stored type S, not by T: this is what sets the width in the stream.
  Byte octets[sizeof(S)];
  Encoder<S>(Stockage<T>::Vers(valeur), octets);
  return EcrireTampon(octets, sizeof(S));
}

template <typename T>
Integer TBinaryFormatter::LireValeur(T& valeur) {
  // The bytes land over the variable's own, as a read straight into it
  // would: a short read changes only its first bytes.
  using S = typename Stockage<T>::Type;
  Byte octets[sizeof(S)];
  // Loading the current value first gives the missing bytes a defined content. With an Integer at
  // 0 and only 2A 01 left in the stream, the result is 298 and the answer 2; at the end of the
  // stream the variable keeps its value. The text readers rely on this by starting their length at
  // 0.
  Encoder<S>(Stockage<T>::Vers(valeur), octets);
  const Integer lus = LireTampon(octets, sizeof(S));
  valeur = Stockage<T>::Depuis(Decoder<S>(octets));
  return lus;
}

Integer TBinaryFormatter::EcrireBooleen(bool v) { return EcrireValeur(v); }
Integer TBinaryFormatter::LireBooleen(bool& v) { return LireValeur(v); }
Integer TBinaryFormatter::EcrireChar(char v) { return EcrireValeur(v); }
Integer TBinaryFormatter::LireChar(char& v) { return LireValeur(v); }
Integer TBinaryFormatter::EcrireShortInt(ShortInt v) { return EcrireValeur(v); }
Integer TBinaryFormatter::LireShortInt(ShortInt& v) { return LireValeur(v); }
Integer TBinaryFormatter::EcrireSmallInt(SmallInt v) { return EcrireValeur(v); }
Integer TBinaryFormatter::LireSmallInt(SmallInt& v) { return LireValeur(v); }
Integer TBinaryFormatter::EcrireInteger(Integer v) { return EcrireValeur(v); }
Integer TBinaryFormatter::LireInteger(Integer& v) { return LireValeur(v); }
Integer TBinaryFormatter::EcrireInt64(Int64 v) { return EcrireValeur(v); }
Integer TBinaryFormatter::LireInt64(Int64& v) { return LireValeur(v); }
Integer TBinaryFormatter::EcrireByte(Byte v) { return EcrireValeur(v); }
Integer TBinaryFormatter::LireByte(Byte& v) { return LireValeur(v); }
Integer TBinaryFormatter::EcrireWord(Word v) { return EcrireValeur(v); }
Integer TBinaryFormatter::LireWord(Word& v) { return LireValeur(v); }
Integer TBinaryFormatter::EcrireCardinal(Cardinal v) { return EcrireValeur(v); }
Integer TBinaryFormatter::LireCardinal(Cardinal& v) { return LireValeur(v); }
Integer TBinaryFormatter::EcrireDouble(double v) { return EcrireValeur(v); }
Integer TBinaryFormatter::LireDouble(double& v) { return LireValeur(v); }

// Ten bytes match no integer type that Encoder could shift, so the converted bytes go straight to
// the raw primitive.
Integer TBinaryFormatter::EcrireExtended(Extended v) {
  const TExtended80 octets = DoubleToExtended80(v);
  return EcrireTampon(octets.data(), static_cast<Integer>(octets.size()));
}

Integer TBinaryFormatter::LireExtended(Extended& v) {
  // Same precaution as in LireValeur: the old value's encoding fills whatever a short read does
  // not deliver.
  TExtended80 octets = DoubleToExtended80(v);
  const Integer lus = LireTampon(octets.data(), static_cast<Integer>(octets.size()));
  v = Extended80ToDouble(octets);
  return lus;
}

// --- blocks and raw data ----------------------------------------------------

Integer TBinaryFormatter::EcrireBloc(const void* source, Integer n) { return EcrireTampon(source, n); }
Integer TBinaryFormatter::LireBloc(void* destination, Integer n) { return LireTampon(destination, n); }
// TBinaryFormatterWithSize does not override this pair, so these bytes carry no size there either
// and the reader must know n by itself.
Integer TBinaryFormatter::EcrireDonnees(const void* source, Integer n) { return EcrireTampon(source, n); }
Integer TBinaryFormatter::LireDonnees(void* destination, Integer n) { return LireTampon(destination, n); }

// --- texts ------------------------------------------------------------------

void TBinaryFormatter::VerifierLongueurAvantAllocation(Int64 octets, const char* quoi) {
  if (octets <= kLongueurSansVerification) return;
  const Int64 restants = flux_->Remaining();
  // The INT_MAX bound is there because LireTampon takes a 32-bit count. The length has just been
  // read, so its prefix starts 4 bytes before the current position.
  if (octets > restants || octets > INT_MAX) ErreurLongueur(quoi, octets, flux_->GetPosition() - 4, restants);
}

void TBinaryFormatter::LireOctetsTexte(void* destination, Int64 octets, const char* quoi) {
  const Integer lus = LireTampon(destination, static_cast<Integer>(octets));
  // The position has moved past the prefix and the bytes obtained, so both are taken off: a prefix
  // at 100 announcing 50 bytes with 20 present leaves the stream at 124, and 124 - 20 - 4 gives
  // 100. With ExceptionSurErreur set, LireTampon has already raised its general error.
  if (lus != octets) ErreurLongueur(quoi, octets, flux_->GetPosition() - lus - 4, lus);
}

Integer TBinaryFormatter::EcrireString(const std::string& texte) {
  const auto longueur = static_cast<Integer>(texte.size());
  EcrireInteger(longueur);
  return longueur > 0 ? EcrireTampon(texte.data(), longueur) : longueur;
}

Integer TBinaryFormatter::LireString(std::string& texte) {
  Integer longueur = 0;
  LireInteger(longueur);
  if (longueur <= 0) {
    texte.clear();
    return longueur;
  }
  VerifierLongueurAvantAllocation(longueur, "texte");
  texte.assign(static_cast<std::size_t>(longueur), '\0');
  LireOctetsTexte(texte.data(), longueur, "texte");
  return longueur;
}

Integer TBinaryFormatter::EcrireWideString(const WideString& texte) {
  const auto longueur = static_cast<Integer>(texte.size());
  EcrireInteger(longueur);
  if (longueur <= 0) return longueur;
  // Each code unit is encoded low byte first, so a single U+00E9 is stored as length 1 then E9 00,
  // and the answer is 2.
  std::vector<Byte> octets(texte.size() * 2);
  for (std::size_t i = 0; i < texte.size(); ++i) Encoder<Word>(texte[i], &octets[2 * i]);
  return EcrireTampon(octets.data(), static_cast<Integer>(octets.size()));
}

Integer TBinaryFormatter::LireWideString(WideString& texte) {
  Integer longueur = 0;
  LireInteger(longueur);
  if (longueur <= 0) {
    texte.clear();
    return longueur;
  }
  // Widened before doubling: 1500000000 units make 3000000000 bytes, which a 32-bit product could
  // not hold. The check below then refuses that length.
  const Int64 octets = Int64{longueur} * 2;
  VerifierLongueurAvantAllocation(octets, "texte Unicode");
  std::vector<Byte> tampon(static_cast<std::size_t>(octets));
  LireOctetsTexte(tampon.data(), octets, "texte Unicode");
  texte.resize(static_cast<std::size_t>(longueur));
  for (std::size_t i = 0; i < texte.size(); ++i) texte[i] = Decoder<Word>(&tampon[2 * i]);
  return static_cast<Integer>(octets);
}

// --- streams ----------------------------------------------------------------

Integer TBinaryFormatter::EcrireFlux(TStream* source) {
  const Int64 taille = source ? source->GetSize() : 0;
  if (taille <= 0) return static_cast<Integer>(taille);
  // The caller's position in the source is not restored; a complete copy leaves it at the end.
  source->SetPosition(0);
  const Int64 copies = CopierFlux(*source, *flux_, taille);
  if (copies != taille && ExceptionSurErreur()) throw EWriteError(LoadResString(SFormateurErreurEcriture));
  return static_cast<Integer>(taille);
}

Integer TBinaryFormatter::LireFlux(TStream* destination) {
  // Without a size in front, a stream can only be the formatter's whole stream.
  const Int64 taille = flux_->GetSize();
  if (taille <= 0 || !destination) return static_cast<Integer>(taille);
  // Rewinding means that values already read through this formatter are copied too.
  flux_->SetPosition(0);
  const Int64 copies = CopierFlux(*flux_, *destination, taille);
  if (copies != taille && ExceptionSurErreur()) throw EReadError(LoadResString(SFormateurErreurLecture));
  return static_cast<Integer>(taille);
}

// --- TBinaryFormatterWithSize -----------------------------------------------

Integer TBinaryFormatterWithSize::EcrireBloc(const void* source, Integer n) {
  Byte prefixe[4];
  Encoder<Integer>(n, prefixe);
  if (EcrireTampon(prefixe, 4) != 4) {
    if (ExceptionSurErreur()) throw EWriteError(LoadResString(SFormateurErreurEcriture));
    return -1;
  }
  return EcrireTampon(source, n);
}

// The answer tells the cases apart: n for a block of the expected size, the stored size for
// another one, -1 without a whole prefix.
Integer TBinaryFormatterWithSize::LireBloc(void* destination, Integer n) {
  Byte prefixe[4];
  Integer reponse;
  if (LireTampon(prefixe, 4) < 4) {
    reponse = -1;
  } else {
    const Integer taille = Decoder<Integer>(prefixe);
    if (taille == n) {
      const Integer lus = LireTampon(destination, n);
      if (n > 0 && lus != n) ErreurLongueur("bloc", taille, flux_->GetPosition() - lus - 4, lus);
      return lus;
    }
    // The caller expects another size: it gets what fits, and the rest of
    // the stored block is skipped so that the next value is read in step.
    const Integer partie = std::min(n, taille);
    // Expecting 8 with 12 stored reads 8, skips 4 and answers 12. Expecting 12 with 8 stored reads
    // 8, skips nothing, answers 8 and leaves the last 4 bytes of the destination as they were.
    const Integer lus = LireTampon(destination, partie);
    if (partie > 0 && lus != partie) ErreurLongueur("bloc", taille, flux_->GetPosition() - lus - 4, lus);
    reponse = taille;
    if (partie < taille) {
      const Int64 aSauter = Int64{taille} - std::max(partie, 0);
      const Int64 restants = flux_->Remaining();
      // Checked before moving, so that a truncated block raises here rather than at some later
      // value. The count reported covers all that followed the prefix: 8 bytes read and 2 left
      // give 10.
      if (aSauter > restants)
        ErreurLongueur("bloc", taille, flux_->GetPosition() - std::max(partie, 0) - 4, std::max(partie, 0) + restants);
      flux_->Seek(aSauter, TSeekOrigin::soCurrent);
    }
  }
  // Reached when the prefix was cut or the size differed. In the second case the skip is already
  // done, so the stream stands after the block when this raises.
  if (ExceptionSurErreur()) throw EReadError(LoadResString(SFormateurErreurLecture));
  return reponse;
}

Integer TBinaryFormatterWithSize::EcrireString(const std::string& texte) {
  const auto longueur = static_cast<Integer>(texte.size());
  if (EcrireInteger(longueur) != 4) return -1;
  return longueur > 0 ? EcrireTampon(texte.data(), longueur) : longueur;
}

Integer TBinaryFormatterWithSize::LireString(std::string& texte) {
  Integer longueur = 0;
  // Unlike the base version, a partly read prefix is not used as a length: the text is emptied and
  // -1 returned.
  if (LireInteger(longueur) != 4) {
    texte.clear();
    return -1;
  }
  if (longueur <= 0) {
    texte.clear();
    return longueur;
  }
  VerifierLongueurAvantAllocation(longueur, "texte");
  texte.assign(static_cast<std::size_t>(longueur), '\0');
  LireOctetsTexte(texte.data(), longueur, "texte");
  return longueur;
}

Integer TBinaryFormatterWithSize::EcrireFlux(TStream* source) {
  const Int64 taille = source ? source->GetSize() : 0;
  // The prefix is a signed 32-bit number, so a larger source is refused before anything is
  // written, whatever ExceptionSurErreur says.
  if (taille > INT_MAX) throw EWriteError(LoadResString(SFormateurErreurEcriture));
  // A null source still writes a size of 0, which LireFlux reads back as an empty stream.
  if (EcrireInteger(static_cast<Integer>(taille)) != 4) return -1;
  if (taille <= 0) return static_cast<Integer>(taille);
  return TBinaryFormatter::EcrireFlux(source);
}

Integer TBinaryFormatterWithSize::LireFlux(TStream* destination) {
  Integer taille = 0;
  if (LireInteger(taille) != 4) return -1;
  // Tested before the destination, so an empty stream can be read with a null destination.
  if (taille == 0) return 0;
  if (taille < 0 || !destination) throw EReadError(LoadResString(SFormateurErreurLecture));
  // Checked before copying anything: a damaged size stops here, with the
  // destination untouched.
  const Int64 restants = flux_->Remaining();
  if (taille > restants) ErreurLongueur("flux", taille, flux_->GetPosition() - 4, restants);
  // The copy starts right after the prefix, without the rewind of the base version, and ends where
  // the next value begins.
  if (CopierFlux(*flux_, *destination, taille) != taille) throw EReadError(LoadResString(SFormateurErreurLecture));
  return taille;
}
