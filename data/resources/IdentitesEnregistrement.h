// The stored identities (addresses) of resources and courses that a save's
// records write, read once per state of their table rather than once per
// record that names them: while a TIdentitesEnregistrement lives (the save
// of a base's files), NumeroReseauRessource and IdentifiantDeCours answer
// from a table of every record's address made at their first question and
// made again after any write to their table (its generation,
// database/RecordStoreGenerations.h), so they answer exactly what reading
// the record's field answers: 0 for number 0, a free number or a number
// past the table. A save of a large base asks them once a link (a hundred
// thousand times) for some thousands of resources and courses.
#pragma once

#include <cstdint>
#include <vector>

#include "database/RecordStoreGenerations.h"
#include "platform/Types.h"

// The 4-byte field at `champ` (an address in the table's buffer) of every
// record of a table, by record number, kept while the table keeps its
// generation.
class TChampParNumero {
 public:
  // As XiCopierChamp(table, numero, champ, 4, ...) reads it; 0 when the
  // record does not exist. Inline: a question of the same state of the
  // table is a comparison and an indexing.
  Integer Lire(void* table, const void* champ, Cardinal numero) {
    if (table && table == table_ && champ == champ_ && XiGeneration(table) == generation_)
      return numero < valeurs_.size() ? valeurs_[numero] : 0;
    return Relire(table, champ, numero);
  }
  void Oublier();

 private:
  // The table read again, then the question answered.
  Integer Relire(void* table, const void* champ, Cardinal numero);

  void* table_ = nullptr;
  const void* champ_ = nullptr;
  std::uint64_t generation_ = 0;
  std::vector<Integer> valeurs_;  // [numero]; 0 for numbers without a record
};

class TIdentitesEnregistrement {
 public:
  TIdentitesEnregistrement();
  ~TIdentitesEnregistrement();
  TIdentitesEnregistrement(const TIdentitesEnregistrement&) = delete;
  TIdentitesEnregistrement& operator=(const TIdentitesEnregistrement&) = delete;
  // Whether one lives.
  static bool Actives() { return vivantes_ > 0; }
  // The tables of the resources' and courses' addresses.
  static TChampParNumero& Ressources();
  static TChampParNumero& Cours();

 private:
  static inline int vivantes_ = 0;
};
