// The TLV property file: a property tree (database/Proprietes.h) as tags,
// lengths and values. All integers little-endian, every size and length a
// signed 32-bit integer:
//
//   image     := "TLVtlv" count:int32 property{count}
//   property  := nameLength:int32 (>= 1) name kind:byte
//                ( kind = 6: image of the nested tree, no size
//                | otherwise: size:int32 value[size] )
//
//   kind  value                                  size
//   0     Integer                                4
//   1     Cardinal                               4
//   2     Int64                                  8
//   3     Extended, 80-bit (platform/Extended80.h) 10
//   4     text, no terminator                    its length (0 for "")
//   5     Boolean                                1
//   7     the 32 bytes of a set                  32
//   8     a block                                its size
//   9     TDateTime, double                      8
//
// Properties come in the tree's order (names sorted without regard to case).
// A reader skips a fixed-size kind stored with another size, and skips and
// counts a kind it does not know; every other damage raises.
#pragma once

#include <string>
#include <vector>

#include "database/Proprietes.h"

class TStream;

Q_EXCEPTION(EExceptionSauvegardeurTLV, EExceptionPropriete)

class TSauvegardeurTLV {
 public:
  TSauvegardeurTLV() = delete;

  static constexpr char Magique[] = "TLVtlv";
  static constexpr Integer TailleMagique = 6;
  // Nested trees deeper than this are refused on reading (a damaged file
  // must not exhaust the stack).
  static constexpr Integer ProfondeurMaximale = 256;

  // Writes the tree at the stream's position; nullptr writes nothing. An
  // empty name, a kind outside 0..9 or a nested tree that is missing raises
  // EExceptionSauvegardeurTLV.
  static void Ecrire(const TProprietes* proprietes, TStream& flux);
  // Empties the tree, then reads one image from the stream's position and
  // adds its properties; answers how many properties of unknown kind were
  // dropped, nested trees included. Format errors raise
  // EExceptionSauvegardeurTLV, a stream that ends early (or a length beyond
  // its end) EReadError; the tree then holds what was read so far.
  static Cardinal Lire(TProprietes& proprietes, TStream& flux);
  // As Lire, but when reading fails part way the nested trees that were being
  // read stay in the tree with the properties they had completed, and
  // `interrompus` receives their names, outermost first (empty when the fault
  // came at the root's own level). Every other nested tree in the result was
  // read whole. The failure still raises.
  static Cardinal Lire(TProprietes& proprietes, TStream& flux, std::vector<std::string>& interrompus);

  // Writes the size and the bytes of a value of kind 0 to 5, 7, 8 or 9.
  static void EcrireValeur(TStream& flux, const TypeValeurProp& valeur);
  // The size a fixed-size kind must be stored with; -1 for the others.
  static Integer TailleAttendue(Byte genre);

 private:
  static Cardinal LireNiveau(TProprietes& proprietes, TStream& flux, Integer profondeur,
                             std::vector<std::string>* interrompus);
};
