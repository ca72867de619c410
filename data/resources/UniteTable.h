// The table kit: the common shape of the timetable tables. Each table
// (resources, sites, calendars ...) is one unit `Sup<Subject>` that owns a
// `TUniteTable<TFiche>`: the record-store handle (the table variable, nil
// while the table does not exist), the unit's position stack and the slot of
// its table number. A unit reads as the description of its table:
//
//   - its record, its named index numbers and its stored layouts (header);
//   - `CreerTable({...})`: each index once, its keys named by the record's
//     fields (`Cle(&TFicheSite::Nom)`), compared by the field's type;
//   - `Conversions(lire, ecrire)`: the typed read and write conversions; the
//     casts, the deletion case and the written record's address are here;
//   - `CreerParDefautSaufFusion(creer)`: the after-load step that creates the
//     default records unless the base is being merged;
//   - its named routines, thin free functions over the unit (`SauverPointeurSite`,
//     `AllerSiteNom` ...), which keep positions with `TGardePosition`, read
//     other records with `SurNumero` / `SansBouger` and search with `Chercher`.
//
// docs/conventions.md shows a whole unit.
//
// Stored layouts: a unit lists its layouts as `TDispositionStockee` rows in
// increasing order of threshold (the base version below which the layout is
// used), the current layout last with no threshold; `ChoisirDisposition`
// picks the first row whose threshold the open base's version is strictly
// below. The unit declares the library table with that row's stored size and
// read conversion and always the current layout's write conversion.
//
// Conversions: the read conversion copies field by field through the
// stored-layout helpers below (short strings cut to their maximum), sets the
// record's address from the number and maps addresses of referenced records
// to record numbers; it answers false when a required reference does not
// exist (the record is refused). The write conversion maps them back.
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "database/ComparaisonsCles.h"
#include "database/RecordStore.h"
#include "netlib/NetXi.h"
#include "platform/Types.h"

// Slots of the global array of table numbers (one per table code).
enum TSlotTable : Integer {
  NT_PON = 1, NT_CAL = 2, NT_JRF = 3, NT_MAD = 4, NT_PAY = 5, NT_LIE = 6, NT_ELE = 7,
  NT_FMR = 8, NT_SFM = 9, NT_TYP = 10, NT_MAT = 11, NT_RLM = 12, NT_CUR = 13, NT_MDL = 14,
  NT_STP = 15, NT_SIT = 16, NT_TSI = 17, NT_RES = 18, NT_PRT = 19, NT_RFM = 20, NT_RLR = 21,
  NT_LPP = 22, NT_RLP = 23, NT_LCL = 24, NT_RGC = 25, NT_MCR = 26, NT_CRS = 27, NT_RLC = 28, NT_RPC = 29,
  NT_IRS = 30,
  NT_ICR = 31, NT_RRU = 33, NT_PRC = 34, NT_APP = 35, NT_RRE = 36, NT_LSL = 37, NT_PSI = 38,
  NT_RRM = 39, NT_RAP = 41,
  // Tables declared as a class of their own, given a slot here so that their
  // changes are signalled like the others'.
  NT_CIV = 42,
  NT_RCM = 40, NT_PAM = 43,
  NT_RGR = 44,
};
constexpr Integer NombreSlotsTables = 64;
// The number each table received from its declaration in the open base
// (numbers count from 0, so 0 is also the first table's); a unit signals its
// changes only once its table is declared (TUniteTableBase::Declaree).
extern Integer NumerosTables[NombreSlotsTables];

// One stored layout of a table: used for bases whose version is strictly
// below the threshold (compared over `Composants` numbers, 3 as a rule);
// `Composants` 0 marks the current layout (no threshold).
struct TDispositionStockee {
  Integer Seuil[4] = {0, 0, 0, 0};
  Integer Composants = 3;
  Integer Taille = 0;
};
// The rank of the layout for a base version: the first row whose threshold
// the version is strictly below, else the last row (the current layout).
std::size_t ChoisirDisposition(std::span<const TDispositionStockee> dispositions,
                               const TypeVersionBase& version);

// --- Stored-layout helpers (little-endian, field by field) ---------------------------

// A short string of at most `maximum` characters, as held in memory: a length
// byte then the characters. A length above the maximum is cut to it.
std::string LireChaineCourte(const Byte* champ, Integer maximum);
void EcrireChaineCourte(Byte* champ, Integer maximum, const std::string& texte);
// Copies a short string between two places (stored and memory), cut to the
// target's maximum; the rest of the target is zero.
void CopierChaineCourte(Byte* cible, Integer maximumCible, const Byte* source, Integer maximumSource);

// --- Index declarations ------------------------------------------------------------

// One key part: where the field lies in the record, the compare routine and
// its extra argument.
struct TCleIndex {
  std::size_t Decalage = 0;
  Integer Extra = 0;
  TypeComparateurCle Routine = nullptr;
};

// The compare routine of a field by its type: Integer signed, Cardinal
// unsigned, Byte one byte, a Byte array a short string of that declared size,
// a double (a date) a real.
template <class T>
constexpr TypeComparateurCle ComparaisonDuChamp() {
  if constexpr (std::is_same_v<T, Integer>) return ComparerEntier;
  else if constexpr (std::is_same_v<T, Cardinal>) return ComparerCardinal;
  else if constexpr (std::is_same_v<T, Byte>) return ComparerOctets;
  else if constexpr (std::is_array_v<T> && std::is_same_v<std::remove_extent_t<T>, Byte>) return ComparerChaineCourte;
  else if constexpr (std::is_same_v<T, double>) return ComparerReels;
  else static_assert(sizeof(T) == 0, "give this field's compare routine");
}

// A key part over a field of the record: `Cle(&TFicheSite::Nom)`. The
// routine is the field type's unless given; the extra argument is the
// field's size unless given.
template <class TFiche, class T>
TCleIndex Cle(T TFiche::*champ, TypeComparateurCle routine = ComparaisonDuChamp<T>(),
              Integer extra = Integer(sizeof(T))) {
  const TFiche modele{};
  const auto* debut = reinterpret_cast<const Byte*>(&modele);
  const auto* place = reinterpret_cast<const Byte*>(&(modele.*champ));
  return TCleIndex{std::size_t(place - debut), extra, routine};
}

enum TUniciteIndex : bool { IndexAvecDoublons = false, IndexUnique = true };

// One index of a table: its number (the unit's named constant), whether its
// keys are unique, and its key parts in order.
struct TDeclarationIndex {
  Integer Numero;
  TUniciteIndex Unicite;
  std::vector<TCleIndex> Cles;
};

// --- The unit ---------------------------------------------------------------------------

// The generic part of a table unit.
class TUniteTableBase {
 public:
  TUniteTableBase(std::string nom, Integer slot, Integer tailleFiche);
  TUniteTableBase(const TUniteTableBase&) = delete;
  TUniteTableBase& operator=(const TUniteTableBase&) = delete;
  ~TUniteTableBase();

  const std::string& Nom() const { return nom_; }
  Integer Slot() const { return slot_; }
  Integer NumeroTable() const { return NumerosTables[slot_]; }
  // Declared in a base since the table was created (changes are signalled).
  bool Declaree() const { return declaree_; }
  bool Existe() const { return handle_ != nullptr; }
  void* Handle() const { return handle_; }

  // Creates the record table (freeing it first) with its indexes, listed in
  // the order of their numbers from 1 (a list out of order is a programming
  // error: std::logic_error).
  void CreerTable(std::initializer_list<TDeclarationIndex> index);
  // Creates the record table with `nombreIndex` indexes that the caller
  // declares itself with XiDeclarerIndex / XiDeclarerCle.
  void CreerTable(Integer nombreIndex, Integer capacite = 0);
  // Frees the record table when it exists; the table variable becomes nil.
  void LibererTable();
  // Declares the library table and keeps its number in the unit's slot;
  // the table's records are named for the user by what they are, after the
  // table's code (UniteTable.cpp).
  Integer Declarer(Integer tailleStockee, const std::string& code, TProceduresNetXi procedures);
  // Declares with layout `rang` of `dispositions`. A record is only ever
  // written in the current layout, so while an older one is declared the
  // write conversion refuses every record (the library reports it) instead
  // of writing the current layout into a smaller slot.
  Integer Declarer(std::span<const TDispositionStockee> dispositions, std::size_t rang, const std::string& code,
                   TProceduresNetXi procedures);

  // Zero-fills the current-record buffer.
  void ViderTampon();
  // The current record number; 0 when none or when the table does not exist.
  Cardinal Courant() const { return handle_ ? XiNumeroCourant(handle_) : 0; }
  // Pushes the current record number (0 when none); nothing when the table
  // does not exist.
  void SauverPointeur();
  // Pops a number and reads that record again (0: no current record);
  // nothing when the table does not exist or the stack is empty.
  void RestaurerPointeur();
  Cardinal ProfondeurPile() const { return static_cast<Cardinal>(pile_.size()); }
  // Searches index `index` with the key already put in the buffer; answers
  // whether a record with that key was found. When not found the former
  // current record is read back (unless `relire` is false).
  bool Chercher(Integer index, bool relire = true);
  // The same with the key that `preparerCle` puts in the emptied buffer.
  template <class F>
  bool Chercher(Integer index, F preparerCle, bool relire = true) {
    if (!handle_) return false;
    ViderTampon();
    preparerCle();
    return Chercher(index, relire);
  }
  // Makes current the record whose address is `adresse` through the address
  // index; the former current record is read back when there is none.
  bool AllerAAdresse(Integer adresse, Integer indexAdresse);

  // Reading without moving: the current record (and the buffer) are the same
  // after as before.
  // `lire()` with record `numero` current; `defaut` when the table or the
  // record does not exist (numero 0 included).
  template <class R, class F>
  R SurNumero(Cardinal numero, R defaut, F lire);
  // `lire()`, which may move (a search, a read); `defaut` when the table does
  // not exist.
  template <class R, class F>
  R SansBouger(R defaut, F lire);
  // The number of the record with that address in the address index; 0 when
  // none.
  Cardinal NumeroDAdresse(Integer adresse, Integer indexAdresse);

  // Calls `routine` for each record of `index` (0: record-number order),
  // fetching the next record before the call so that the routine may delete
  // the record it receives; stops when it answers true, which is answered.
  // The position is saved and restored around the walk.
  bool PourChaque(const std::function<bool()>& routine, Integer index = 0);
  // The same over the records of `index` from the first whose key is not
  // below the key that `preparerCle` puts in the buffer, while `garder`
  // accepts the record reached (a walk over a key range).
  bool PourChaqueDepuis(Integer index, const std::function<void()>& preparerCle,
                        const std::function<bool()>& garder, const std::function<bool()>& routine);
  // The same walk (`preparerCle` nil: from the first record of `index`;
  // `garder` nil: every record) without keeping the position: the record on
  // which the routine stopped stays current.
  bool ParcourirDepuis(Integer index, const std::function<void()>& preparerCle,
                       const std::function<bool()>& garder, const std::function<bool()>& routine);

  // Writes of the current buffer, signalled to the library when the table
  // is declared and followed by the session's mark when something was
  // written. The caller pushes its treatment code around them.
  bool Ajouter();    // XiAjouter; signal GM_Creation
  bool Modifier();   // XiModifier; signal GM_Modification
  bool Supprimer();  // signal GM_Suppression first, then XiSupprimer

 protected:
  std::string nom_;
  Integer slot_;
  Integer tailleFiche_;
  void* handle_ = nullptr;
  bool declaree_ = false;
  std::vector<Cardinal> pile_;
};

// Keeps a table's current record over a scope: pushes it when made, reads it
// back when the scope ends, on every path (a return, an exception), or at
// `Restaurer()`; it pops exactly once, and only what it pushed. A unit's
// table goes through the unit's position stack; a table outside the units
// (a visibility or work table) through the record store's own stack.
class TGardePosition {
 public:
  explicit TGardePosition(TUniteTableBase& unite);
  explicit TGardePosition(void* table);
  ~TGardePosition() { Restaurer(); }
  TGardePosition(const TGardePosition&) = delete;
  TGardePosition& operator=(const TGardePosition&) = delete;
  // Reads the saved record back now; the end of the scope then does nothing.
  void Restaurer();

 private:
  TUniteTableBase* unite_ = nullptr;
  void* table_ = nullptr;
  Cardinal profondeur_ = 0;  // the unit's stack depth before the push
  bool sauve_ = false;
};

template <class R, class F>
R TUniteTableBase::SurNumero(Cardinal numero, R defaut, F lire) {
  if (!handle_) return defaut;
  TGardePosition garde(*this);
  if (numero == 0 || !XiLire(handle_, numero)) return defaut;
  return R(lire());
}

template <class R, class F>
R TUniteTableBase::SansBouger(R defaut, F lire) {
  if (!handle_) return defaut;
  TGardePosition garde(*this);
  return R(lire());
}

// The after-load step of a table with default records: the administrator's
// load creates them (`creer`, which pushes its own treatment code) unless the
// base is being merged into another. Answers false (nothing to report), as
// TProceduresNetXi::ApresChargement does.
bool CreerParDefautSaufFusion(const std::function<void()>& creer);

// A unit over an in-memory record type (its first field `Integer Adresse`,
// the record's address): the buffer is read and written directly
// (`Unite.Fiche()->Nom`).
template <class TFiche>
class TUniteTable : public TUniteTableBase {
 public:
  TUniteTable(std::string nom, Integer slot) : TUniteTableBase(std::move(nom), slot, sizeof(TFiche)) {}
  TFiche* Fiche() const { return static_cast<TFiche*>(handle_); }
  // The address of the table variable, for XiDeclarerCle and the library.
  void** Variable() { return &handle_; }

  // The library's conversions over the typed ones: `lire(const Byte* stocke,
  // TFiche& fiche, Integer numero)` reads a stored record (false refuses
  // it), or with a fourth argument, the change's kind (a record received
  // from another station may keep fields local to this one);
  // `ecrire(const TFiche& fiche, Byte* stocke)` writes one in the
  // current layout (void, or false to refuse it), its address first set from
  // its number. A deletion converts nothing and succeeds. nullptr for a
  // direction the table never converts.
  template <class L, class E>
  static TProceduresNetXi Conversions(L lire, E ecrire) {
    TProceduresNetXi p;
    if constexpr (!std::is_null_pointer_v<L>) {
      p.NetXiToXi = [lire](void* s, void* c, Integer n, TypeGenreModif g) {
        if (g == GM_Suppression) return true;
        auto& fiche = *static_cast<TFiche*>(c);
        if constexpr (std::is_invocable_v<L, const Byte*, TFiche&, Integer, TypeGenreModif>) {
          return bool(lire(static_cast<const Byte*>(s), fiche, n, g));
        } else {
          return bool(lire(static_cast<const Byte*>(s), fiche, n));
        }
      };
    }
    if constexpr (!std::is_null_pointer_v<E>) {
      p.XiToNetXi = [ecrire](void* s, void* c, Integer n, TypeGenreModif g) {
        if (g == GM_Suppression) return true;
        auto& fiche = *static_cast<TFiche*>(s);
        fiche.Adresse = n;
        if constexpr (std::is_void_v<decltype(ecrire(fiche, static_cast<Byte*>(c)))>) {
          ecrire(fiche, static_cast<Byte*>(c));
          return true;
        } else {
          return bool(ecrire(fiche, static_cast<Byte*>(c)));
        }
      };
    }
    return p;
  }
};
