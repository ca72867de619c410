// The common shape of the timetable tables. Each table (resources, sites,
// calendars ...) is one unit `Sup<Subject>` that owns a `TUniteTable<TFiche>`:
// the record-store handle (the table variable, nil while the table does not
// exist), the unit's position stack and the slot of its table number. The
// unit adds its own record layout, indexes, stored layouts and operations
// as free routines over that object, named after the table
// (`SauverPointeurRessource`, `PourChaqueRessource` ...), which call the
// generic operations here:
//
//   TUniteTable<TFicheSite> UniteSites("SupSite", NT_SIT);
//   void SauverPointeurSite() { UniteSites.SauverPointeur(); }
//   bool CreerSite(...) {
//     TEmpilementTraitement t(CM_CREER_SITE);
//     UniteSites.ViderTampon(); ... fill UniteSites.Fiche()->... ;
//     return UniteSites.Ajouter();   // XiAjouter, signal, session marked
//   }
//
// Stored layouts: a unit lists its layouts as `TDispositionStockee` rows in
// increasing order of threshold (the base version below which the layout is
// used), the current layout last with no threshold; `ChoisirDisposition`
// picks the first row whose threshold the open base's version is strictly
// below. The unit declares the library table with that row's stored size and
// read conversion and always the current layout's write conversion.
//
// Conversions take (source, target, number, kind of change); for a deletion
// they do nothing and answer true; otherwise they copy field by field through
// the stored-layout helpers below (short strings cut to their maximum),
// set the record's address from the number, map addresses of referenced
// records to record numbers (read) or back (write), and answer false when a
// required reference does not exist.
#pragma once

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "database/RecordStore.h"
#include "netlib/NetXi.h"
#include "platform/Types.h"

// Slots of the global array of table numbers (one per table code).
enum TSlotTable : Integer {
  NT_PON = 1, NT_CAL = 2, NT_JRF = 3, NT_MAD = 4, NT_PAY = 5, NT_LIE = 6, NT_ELE = 7,
  NT_FMR = 8, NT_SFM = 9, NT_TYP = 10, NT_MAT = 11, NT_RLM = 12, NT_CUR = 13, NT_MDL = 14,
  NT_STP = 15, NT_SIT = 16, NT_TSI = 17, NT_RES = 18, NT_PRT = 19, NT_RFM = 20, NT_RLR = 21,
  NT_LPP = 22, NT_RLP = 23, NT_LCL = 24, NT_RGC = 25, NT_MCR = 26, NT_RPC = 29, NT_IRS = 30,
  NT_ICR = 31, NT_RRU = 33, NT_PRC = 34, NT_APP = 35, NT_RRE = 36, NT_LSL = 37, NT_PSI = 38,
  NT_RRM = 39, NT_RAP = 41,
  // Tables declared as a class of their own, given a slot here so that their
  // changes are signalled like the others'.
  NT_CIV = 42,
  NT_RCM = 40, NT_PAM = 43,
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

  // Creates the record table (freeing it first) with `nombreIndex` indexes;
  // the unit then declares them with XiDeclarerIndex / XiDeclarerCle.
  void CreerTable(Integer nombreIndex, Integer capacite = 0);
  // Frees the record table when it exists; the table variable becomes nil.
  void LibererTable();
  // Declares the library table and keeps its number in the unit's slot.
  Integer Declarer(Integer tailleStockee, const std::string& code, const TProceduresNetXi& procedures);
  // Declares with layout `rang` of `dispositions`. A record is only ever
  // written in the current layout, so while an older one is declared the
  // write conversion refuses every record (the library reports it) instead
  // of writing the current layout into a smaller slot.
  Integer Declarer(std::span<const TDispositionStockee> dispositions, std::size_t rang, const std::string& code,
                   TProceduresNetXi procedures);

  // Zero-fills the current-record buffer.
  void ViderTampon();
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
  // Makes current the record whose address is `adresse` through the address
  // index; the former current record is read back when there is none.
  bool AllerAAdresse(Integer adresse, Integer indexAdresse);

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

// A unit over an in-memory record type: `Table` is the table variable, read
// and written directly (`Unite.Fiche()->Nom`).
template <class TFiche>
class TUniteTable : public TUniteTableBase {
 public:
  TUniteTable(std::string nom, Integer slot) : TUniteTableBase(std::move(nom), slot, sizeof(TFiche)) {}
  TFiche* Fiche() const { return static_cast<TFiche*>(handle_); }
  // The address of the table variable, for XiDeclarerCle and the library.
  void** Variable() { return &handle_; }
};
