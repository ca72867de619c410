// The stream primitives of the per-user settings file: sized blocks (a
// 32-bit length and the bytes), read with their length checked against the
// bytes left.
#pragma once

#include <string>

#include "application/ReglagesUtilisateur.h"
#include "platform/Types.h"

class TStream;

namespace reglages {

void EcrireBloc(TStream& flux, const void* octets, Cardinal taille);
void EcrireOctet(TStream& flux, Byte valeur);
void EcrireEntier(TStream& flux, Integer valeur);
// string[255] (a length byte and 255 bytes) in a 256-byte block.
void EcrireTexte(TStream& flux, const std::string& texte);
void EcrireBlocVide(TStream& flux);

// Reads one sized block: asks for `taille` bytes, takes at most that many,
// skips the rest. False when the block gave fewer bytes than asked (the
// setting then keeps its default); a length beyond the stream's end moves
// to the end, so that nothing after it is read.
bool LireBloc(TStream& flux, void* destination, Integer taille);
bool LireOctet(TStream& flux, Byte& valeur);
bool LireBooleen(TStream& flux, bool& valeur);
bool LireEntier(TStream& flux, Integer& valeur);
bool LireCardinal(TStream& flux, Cardinal& valeur);
bool LireTexte(TStream& flux, std::string& texte);
// Skips one sized block; false when its length is beyond the end.
bool SauterBloc(TStream& flux);

// True when v is strictly below major.minor.release.
bool Avant(const TypeVersionBase& v, Integer majeur, Integer mineur, Integer release);

// The embedded blocks through their entry or the empty form.
void EcrireEmbarque(const TBlocEmbarque& bloc, TStream& flux);
bool LireEmbarque(const TBlocEmbarque& bloc, TStream& flux, const TypeVersionBase& version);
void DefautsEmbarque(const TBlocEmbarque& bloc);
void EcrireDrapeauxSelection(TStream& flux);
bool LireDrapeauxSelection(TStream& flux, const TypeVersionBase& version);

// Shared by the reader and the defaults.
// While it lives, the data changed mark no change of the session: what the
// settings make of the records is the user's state, not the base's.
class TSansMarque {
 public:
  TSansMarque();
  ~TSansMarque();
  TSansMarque(const TSansMarque&) = delete;
  TSansMarque& operator=(const TSansMarque&) = delete;

 private:
  THook<void()> garde_;
};
void ReinitialiserBlocs();
void ReinitialiserVisibilites();
void AppliquerVisibilites(const TypeVersionBase& version);
void RetenirVersion(const TypeVersionBase& version);

}  // namespace reglages
