// Index tables: an object holding a growable array of 32-bit unsigned values,
// in practice record numbers, kept either sorted (binary search, sorted
// insertion without repeats, sorted merge, intersection) or in insertion
// order (append, insertion at a position). It is the object counterpart of
// TypeTableIndices (containers/TableIndices.h), with a growth step chosen per
// table (16 usually, 512 for large selections) instead of a fixed 5.
//
//   TTableauIndices t(16);
//   t.AjouterTrie(42);
//   Integer pos;
//   if (t.Chercher(42, pos)) ... t.Element(pos) ...
//
// Positions are 1-based (values at 1..NombreElements) and values compare as
// unsigned numbers; a sorted table is ascending. Nothing reports misuse:
// callers keep positions within 1..NombreElements, and the searches, the
// merge and the intersection need sorted tables.
//
// NombreMaxElements is the block as the program sees it: it grows by the
// step before an addition to a full block (bulk operations add as many steps
// as needed at once), shrinks by one step after a removal that leaves exactly
// one step free, and the block disappears at 0. The memory underneath grows
// geometrically, so long selections do not reallocate at every step.
//
// Saved form: NombreElements (EcrireInteger), then the values as one block of
// 4 x NombreElements bytes (EcrireBloc), each value least significant byte
// first. {1, 2, 3} is 03 00 00 00, then 01 00 00 00 02 00 00 00 03 00 00 00
// (with TBinaryFormatterWithSize, the block carries its size 0C 00 00 00 in
// front).
#pragma once

#include <string>
#include <vector>

#include "framework/ISerializable.h"
#include "framework/TraceTracable.h"
#include "platform/Types.h"

class TTableauIndices : public TCustomTracable, public ISerializable {
  Q_CLASS(TTableauIndices, TCustomTracable)
 public:
  // The blank table a stream re-creates: growth step 0, which Charger turns
  // into 16.
  TTableauIndices() = default;
  // An empty table (no block) with that growth step (at least 1); tracing on.
  explicit TTableauIndices(Integer taillePage) : FTaillePage(taillePage) {}
  // A table of step 16, a copy of the source when one is given. The caller owns it.
  static TTableauIndices* CreateCopie(const TTableauIndices* source);
  ~TTableauIndices() override { Vider(); }

  Q_INTERFACED(TCustomTracable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  Integer NombreMaxElements() const { return FNombreMaxElements; }
  Integer NombreElements() const { return FNombreElements; }
  Integer TaillePage() const { return FTaillePage; }
  // The values (NombreElements of them); nullptr when NombreMaxElements is 0.
  const Cardinal* Elements() const { return FNombreMaxElements > 0 ? FElements.data() : nullptr; }
  // The value at a position from 1 to NombreElements (not checked).
  Cardinal Element(Integer position) const { return FElements[std::size_t(position - 1)]; }

  // Releases the block; NombreMaxElements and NombreElements become 0, the
  // growth step stays.
  void Vider();
  // The same on a table that may be nil (nil: nothing).
  static void Vider(TTableauIndices* table) {
    if (table) table->Vider();
  }

  // Binary search of a sorted table: true when found; `position` is where the
  // value is, else that of the first greater value (NombreElements + 1 above
  // every value).
  bool Chercher(Cardinal valeur, Integer& position) const;
  // Sorted insertion unless present; true when inserted.
  bool AjouterTrie(Cardinal valeur);
  // Appends at the end; always true.
  bool Ajouter(Cardinal valeur);
  // Inserts at a position, moving that value and the following ones up; a
  // position beyond the end grows the table to it, the entries in between
  // holding 0. False (nothing changed) for a position below 1.
  bool Inserer(Cardinal valeur, Integer position);
  // Removes the value at a position from 1 to NombreElements (others: nothing).
  void SupprimerALaPosition(Integer position);
  // Removes the value from a sorted table; true when it was there.
  bool SupprimerTrie(Cardinal valeur);
  // Keeps the first occurrence of each value, in the existing order; the
  // block is then a whole number of 16-entry steps (the step stays).
  void SupprimerDoublons();
  // Becomes a copy of the source's values and block size (not its step).
  void Assigner(const TTableauIndices& source);
  // Sorted union of a sorted source into this sorted table (a table without
  // block becomes a copy of the source).
  void FusionnerTrie(const TTableauIndices& source);
  // Appends the source's values (a table without block becomes a copy).
  void Concatener(const TTableauIndices& source);
  // A new table, with the other table's step, of the values common to both
  // sorted tables. The caller owns it.
  TTableauIndices* Intersection(const TTableauIndices& autre) const;

  // ISerializable (the mode is not used).
  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  // Empties the table (a step of 0 becomes 16), switches tracing on and reads
  // the values; the block is the count rounded up to whole steps. A count the
  // rest of the stream cannot hold, or a short block, raises EReadError
  // before anything is allocated or with the table left empty.
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;

  // "TaillePage", "NombreMaxElements", "NombreElements" in decimal.
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  // Detailed: a block "Element" of type "CARDINAL" per value holding
  // "Valeur". Otherwise one line "Elements = [1, 4294967295]", whose text
  // (without the line's prefix) is the answer.
  std::string TracerElements(Boolean detaille, TCustomTraceur* traceur) override;

 private:
  // Grows the block by whole steps until it holds `besoin` entries.
  void Agrandir(Integer besoin);
  // One step less after a removal that left exactly one step free.
  void Retrecir();
  Integer Pas() const { return FTaillePage < 1 ? 1 : FTaillePage; }

  Integer FNombreMaxElements = 0;
  Integer FNombreElements = 0;
  Integer FTaillePage = 0;
  // Exactly FNombreElements values; the memory (reserved for at least
  // FNombreMaxElements) grows geometrically and goes with the block.
  std::vector<Cardinal> FElements;
};
