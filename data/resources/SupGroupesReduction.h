// The list-reduction groups (".RGR"): one record per profile (kind 0) or
// user (kind 1) of the users base, by its record number there, with the
// flag that its reduction of the lists is on. Follows the common shape of
// data/resources/UniteTable.h.
//
// The file is optional: a base written before the table existed has none
// and reads with no group; the next save writes it. Each profile other
// than a consultation one and each user gets an inactive group the first
// time the groups are completed (CompleterGroupesReduction, the settings
// page's listing). Changes are refused while the working mode is
// consultation.
//
// Stored record, 8 bytes, little-endian, field by field:
//   0  kind (Byte: 0 profile, 1 user)
//   1  number (Cardinal: the profile's or user's record number)
//   5  active (Byte: 1 on, 0 off)
//   6  two bytes of zero
#pragma once

#include <vector>

#include "data/resources/UniteTable.h"
#include "platform/Types.h"

struct TFicheGroupeReduction {
  Integer Adresse;   // the record number
  Byte Genre;        // 0 profile, 1 user
  Byte Actif;
  Byte Reserve[2];
  Cardinal Numero;   // in the users base
};
struct IndexGroupesReduction {
  enum : Integer { GenreNumero = 1, Adresse = 2 };  // GenreNumero unique
};
constexpr Byte GenreReductionProfil = 0;
constexpr Byte GenreReductionUtilisateur = 1;

extern TUniteTable<TFicheGroupeReduction> UniteGroupesReduction;
inline TFicheGroupeReduction* TableGroupesReduction() { return UniteGroupesReduction.Fiche(); }
constexpr Integer TailleStockeeGroupeReduction = 8;

bool LireGroupeReductionStocke(const Byte* stocke, TFicheGroupeReduction& fiche, Integer numero);
void EcrireGroupeReductionStocke(const TFicheGroupeReduction& fiche, Byte* stocke);

void CreerTableGroupesReduction();
void LibererTableGroupesReduction();
// Declared as an optional file (netlib/NetFichier.h).
void DeclarerTableGroupesReduction();

// The group of that kind for the users base's current profile (kind 0) or
// current user (kind 1) made current; when there is none the former
// current group is read back and false answered.
bool ChercherGroupeReduction(Byte genre);
// The current group's flag set and written (the change signalled); false in
// consultation, without a current group, or when the write fails.
bool ModifierGroupeReductionActif(bool actif);
// A new inactive group; false when it exists, in consultation, or when the
// write fails.
bool CreerGroupeReduction(Byte genre, Cardinal numero);

// The groups in the order of index 1 (kind, then number).
struct TGroupeReductionStocke {
  Byte Genre;
  Cardinal Numero;
  bool Actif;
};
std::vector<TGroupeReductionStocke> GroupesReductionStockes();
// Every profile of the users base other than a consultation one, and every
// user, that has no group gets an inactive one (nothing in consultation).
// The users base's current records are kept.
void CompleterGroupesReduction();
