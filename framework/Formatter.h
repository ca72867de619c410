// The binary formatter: the one encoding through which every stored byte
// layout of the program is written and read back.
//
// The format is positional: nothing in the stream names a value (except the
// class names of objects), so a reader calls the same operations in the same
// order as the writer did. Numbers are little-endian, texts a signed 32-bit
// length and their bytes (UTF-16 texts: a count of code units and the units),
// extended values the 10 bytes of the x87 format; see the table below.
//
//   TMemoryStream flux;
//   TBinaryFormatter f(&flux, false);
//   f.EcrireInteger(42);
//   f.EcrireString("NIL");            // 03 00 00 00 4E 49 4C
//   f.EcrireObjet(objet, nullptr);    // class name, "NIL", then objet's Sauver
//
//   operation pair     TBinaryFormatter              TBinaryFormatterWithSize
//   Bloc               the N bytes                   size N (4 bytes), the N bytes
//   Donnees            the N bytes                   the same
//   Booleen            1 byte, 1/0 (any non-zero reads true)
//   Char, ShortInt, Byte   1 byte;  SmallInt, Word 2;  Integer, Cardinal 4
//   Int64, Double      8 bytes;  Extended 10 bytes (platform/Extended80.h)
//   String             length L (4 bytes), L bytes   the same
//   WideString         L code units (4 bytes), 2L    the same
//   Flux               the whole source, no prefix   size S (4 bytes), S bytes
//
// Every operation answers a signed 32-bit count (see each one). Short raw
// transfers are reported by that count and by LectureIncomplete(), and raise
// only when ExceptionSurErreur is set. A length or size read from the stream
// that the stream cannot hold (a damaged or truncated file) always raises
// EReadError naming it, before anything is allocated for it. The formatter
// buffers nothing: each value is one call on the stream (TFileStream buffers).
#pragma once

#include <string>

#include "framework/ISerializable.h"
#include "framework/ObjetInterfacable.h"
#include "platform/Streams.h"

class IFormatter : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}");

  virtual Int64 Position() = 0;
  virtual void SetPosition(Integer position) = 0;
  virtual Int64 Taille() = 0;
  virtual TStream* Flux() = 0;
  // True when the last raw read delivered fewer bytes than asked.
  virtual bool LectureIncomplete() = 0;
  // Writes "NIL" for nullptr; nothing for an object without ISerializable;
  // else the class name, the mode's name (or "NIL") and the object's data.
  virtual void EcrireObjet(TObject* objet, TFormatSerialisationClass mode) = 0;
  // The object written by EcrireObjet, re-created through the class-name
  // registry; nullptr for "NIL". The mode argument is not used. An unknown
  // class or mode name raises EReadError naming it.
  virtual TObject* LireObjet(TFormatSerialisationClass mode = nullptr) = 0;

  virtual Integer EcrireBloc(const void* source, Integer n) = 0;
  // n is the size the caller expects (see TBinaryFormatterWithSize).
  virtual Integer LireBloc(void* destination, Integer n) = 0;
  virtual Integer EcrireDonnees(const void* source, Integer n) = 0;
  virtual Integer LireDonnees(void* destination, Integer n) = 0;
  virtual Integer EcrireBooleen(bool valeur) = 0;
  virtual Integer LireBooleen(bool& valeur) = 0;
  virtual Integer EcrireChar(char valeur) = 0;
  virtual Integer LireChar(char& valeur) = 0;
  virtual Integer EcrireShortInt(ShortInt valeur) = 0;
  virtual Integer LireShortInt(ShortInt& valeur) = 0;
  virtual Integer EcrireSmallInt(SmallInt valeur) = 0;
  virtual Integer LireSmallInt(SmallInt& valeur) = 0;
  virtual Integer EcrireInteger(Integer valeur) = 0;
  virtual Integer LireInteger(Integer& valeur) = 0;
  virtual Integer EcrireInt64(Int64 valeur) = 0;
  virtual Integer LireInt64(Int64& valeur) = 0;
  virtual Integer EcrireByte(Byte valeur) = 0;
  virtual Integer LireByte(Byte& valeur) = 0;
  virtual Integer EcrireWord(Word valeur) = 0;
  virtual Integer LireWord(Word& valeur) = 0;
  virtual Integer EcrireCardinal(Cardinal valeur) = 0;
  virtual Integer LireCardinal(Cardinal& valeur) = 0;
  virtual Integer EcrireDouble(double valeur) = 0;
  virtual Integer LireDouble(double& valeur) = 0;
  // Stored as 80-bit extended; read back rounded to the nearest double.
  virtual Integer EcrireExtended(Extended valeur) = 0;
  virtual Integer LireExtended(Extended& valeur) = 0;
  // An 8-bit (ANSI) text.
  virtual Integer EcrireString(const std::string& texte) = 0;
  virtual Integer LireString(std::string& texte) = 0;
  virtual Integer EcrireWideString(const WideString& texte) = 0;
  virtual Integer LireWideString(WideString& texte) = 0;
  virtual Integer EcrireFlux(TStream* source) = 0;
  virtual Integer LireFlux(TStream* destination) = 0;

 protected:
  ~IFormatter() = default;
};

// The stream, its ownership, the flags and the object protocol; the typed
// operations are left to the formatter classes.
class TCustomFormatter : public TObjetInterfacable, public IFormatter {
  Q_CLASS(TCustomFormatter, TObjetInterfacable)
 public:
  // Formats on `flux`; with nullptr, on a new memory stream the formatter
  // owns whatever possedeFlux says.
  TCustomFormatter(TStream* flux, bool possedeFlux, IInterface* controleur = nullptr);
  // Formats on the file, which it owns. `mode` is the file open mode of
  // platform/Streams.h; a missing file is created empty first when the mode
  // writes (a mode that only reads never creates it). The platform's file
  // exceptions pass through and no formatter results.
  TCustomFormatter(const std::string& nomFichier, Word mode, IInterface* controleur = nullptr);
  ~TCustomFormatter() override;

  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  Int64 Position() override;
  void SetPosition(Integer position) override;
  Int64 Taille() override;
  TStream* Flux() override { return flux_; }
  bool LectureIncomplete() override { return lectureIncomplete_; }
  void EcrireObjet(TObject* objet, TFormatSerialisationClass mode) override;
  TObject* LireObjet(TFormatSerialisationClass mode = nullptr) override;

  // Width of a block's size prefix: 0 here, 4 in TBinaryFormatterWithSize.
  virtual Integer TailleEnteteBloc() { return 0; }

  bool PossedeFlux() const { return possedeFlux_; }
  void SetPossedeFlux(bool possede) { possedeFlux_ = possede; }
  // Off at creation: short raw transfers are then reported only by counts.
  bool ExceptionSurErreur() const { return exceptionSurErreur_; }
  void SetExceptionSurErreur(bool leve) { exceptionSurErreur_ = leve; }

  // This formatter as the IInterface handed to serialisation modes.
  IInterface* CommeInterface() { return static_cast<TObjetInterfacable*>(this); }

 protected:
  TStream* flux_ = nullptr;
  bool lectureIncomplete_ = false;

  // Raises EReadError for a length of `octets` bytes (`quoi`: "texte",
  // "bloc"...) read at `positionPrefixe` when only `restants` bytes follow.
  [[noreturn]] void ErreurLongueur(const char* quoi, Int64 octets, Int64 positionPrefixe, Int64 restants);

 private:
  bool possedeFlux_ = false;
  bool exceptionSurErreur_ = false;
};

// Every value in its raw little-endian bytes; texts carry their length.
class TBinaryFormatter : public TCustomFormatter {
  Q_CLASS(TBinaryFormatter, TCustomFormatter)
 public:
  explicit TBinaryFormatter(TStream* flux = nullptr, bool possedeFlux = false, IInterface* controleur = nullptr)
      : TCustomFormatter(flux, possedeFlux, controleur) {}
  TBinaryFormatter(const std::string& nomFichier, Word mode, IInterface* controleur = nullptr)
      : TCustomFormatter(nomFichier, mode, controleur) {}

  Integer EcrireBloc(const void* source, Integer n) override;
  Integer LireBloc(void* destination, Integer n) override;
  Integer EcrireDonnees(const void* source, Integer n) override;
  Integer LireDonnees(void* destination, Integer n) override;
  Integer EcrireBooleen(bool valeur) override;
  Integer LireBooleen(bool& valeur) override;
  Integer EcrireChar(char valeur) override;
  Integer LireChar(char& valeur) override;
  Integer EcrireShortInt(ShortInt valeur) override;
  Integer LireShortInt(ShortInt& valeur) override;
  Integer EcrireSmallInt(SmallInt valeur) override;
  Integer LireSmallInt(SmallInt& valeur) override;
  Integer EcrireInteger(Integer valeur) override;
  Integer LireInteger(Integer& valeur) override;
  Integer EcrireInt64(Int64 valeur) override;
  Integer LireInt64(Int64& valeur) override;
  Integer EcrireByte(Byte valeur) override;
  Integer LireByte(Byte& valeur) override;
  Integer EcrireWord(Word valeur) override;
  Integer LireWord(Word& valeur) override;
  Integer EcrireCardinal(Cardinal valeur) override;
  Integer LireCardinal(Cardinal& valeur) override;
  Integer EcrireDouble(double valeur) override;
  Integer LireDouble(double& valeur) override;
  Integer EcrireExtended(Extended valeur) override;
  Integer LireExtended(Extended& valeur) override;
  // Answers the bytes written after the prefix, or L when L <= 0.
  Integer EcrireString(const std::string& texte) override;
  // A length <= 0 gives an empty text and answers it; else the text and the
  // count read. A length beyond the end of the stream raises EReadError.
  Integer LireString(std::string& texte) override;
  // Answers bytes transferred (2 per code unit), or L when L <= 0.
  Integer EcrireWideString(const WideString& texte) override;
  Integer LireWideString(WideString& texte) override;
  // The whole source from its first byte, whatever its position; answers its size.
  Integer EcrireFlux(TStream* source) override;
  // The formatter's whole stream from its first byte into the destination (at
  // the destination's position); leaves the stream at its end; answers its size.
  Integer LireFlux(TStream* destination) override;

  // The raw primitives every other operation is built on: they answer the
  // count moved; a short one raises only with ExceptionSurErreur.
  virtual Integer EcrireTampon(const void* source, Integer n);
  virtual Integer LireTampon(void* destination, Integer n);

 protected:
  // Copies up to `nombre` bytes; answers the count copied.
  static Int64 CopierFlux(TStream& source, TStream& destination, Int64 nombre);
  // Reads a text's `octets` bytes into `destination` (sized by the caller),
  // raising EReadError when the stream cannot hold them.
  void LireOctetsTexte(void* destination, Int64 octets, const char* quoi);
  // Raises EReadError when a stored length exceeds what is left (checked
  // only for large lengths, where allocating before reading would matter).
  void VerifierLongueurAvantAllocation(Int64 octets, const char* quoi);

 private:
  template <typename T>
  Integer EcrireValeur(T valeur);
  template <typename T>
  Integer LireValeur(T& valeur);
};

// Like TBinaryFormatter, but blocks and copied streams carry a 4-byte size in
// front, and a reader expecting another size still stays in step.
class TBinaryFormatterWithSize : public TBinaryFormatter {
  Q_CLASS(TBinaryFormatterWithSize, TBinaryFormatter)
 public:
  explicit TBinaryFormatterWithSize(TStream* flux = nullptr, bool possedeFlux = false,
                                    IInterface* controleur = nullptr)
      : TBinaryFormatter(flux, possedeFlux, controleur) {}
  TBinaryFormatterWithSize(const std::string& nomFichier, Word mode, IInterface* controleur = nullptr)
      : TBinaryFormatter(nomFichier, mode, controleur) {}

  Integer TailleEnteteBloc() override { return 4; }
  // -1 when the size prefix could not be written whole.
  Integer EcrireBloc(const void* source, Integer n) override;
  // Reads the stored size S: S = n reads the block; otherwise the first
  // min(n, S) bytes land in the destination, the rest is skipped and the
  // answer is S. -1 when the prefix could not be read whole.
  Integer LireBloc(void* destination, Integer n) override;
  Integer EcrireString(const std::string& texte) override;
  Integer LireString(std::string& texte) override;
  Integer EcrireFlux(TStream* source) override;
  // Copies exactly the stored size; a negative size or one beyond the end of
  // the stream raises EReadError whatever ExceptionSurErreur says.
  Integer LireFlux(TStream* destination) override;
};
