// Indexes of article tables: the rows of a table ordered by key parts (field,
// descending flag, option), and among equal keys by ascending row. Positions
// are counted from 1.
//
// Uniqueness rules: ruiSansRegle (none), ruiCleUnique (no two equal keys),
// ruiCleUniqueSiNonNulle (no two equal keys, except that any number of rows
// may have every key field at its zero value).
//
// Sorting is lazy: a non-unique index only queues the rows whose key may have
// changed (ATrier) and sorts them in at the next read; a unique index inserts
// at once so that duplicates are refused immediately.
//
// Invariants:
//  1. Tries and ATrier hold distinct rows, none in both; ATrier ascending.
//  2. Tries is ordered by (key, row) over the values the rows hold now,
//     except for the rows a modification is changing (taken out first).
//  3. Every read (Chercher, Position, NumeroALaPosition, Nombre, Liste...)
//     sorts ATrier in first, after moving every row back to ATrier when a
//     key field is derived and its access path went stale.
#pragma once

#include <string>
#include <vector>

#include "database/CustomTable.h"
#include "framework/ObjetInterfacable.h"
#include "framework/Parametre.h"
#include "database/SauvegardeXML.h"

class TArticle;
class TCustomChamp;

enum TypeRegleUniciteIndex : Byte {
  ruiSansRegle = 0,
  ruiCleUnique = 1,
  ruiCleUniqueSiNonNulle = 2,
};

enum TypeEtatIndex : Byte { EI_Valide = 0, EI_EnChargement = 1, EI_Detruite = 2 };

// A key part as declared: field number, descending flag, option (handed to
// the field's comparison).
struct TypePartieIndex {
  Integer NumeroChamp = 0;
  Byte Decroissant = 0;
  Integer Option = 0;
};

// Answers of TIndex::Chercher.
enum TypeResultatRecherche : Integer {
  RR_Trouve = 0,        // an equal key, at the position answered
  RR_Suivant = 1,       // no equal key; the position of the next greater one
  RR_AuDela = 2,        // no equal key and nothing after it (position NumeroAucun)
};

// The copy context of an index when a table is copied.
class TParametreAssignationIndex : public TCustomParametre {
  Q_CLASS(TParametreAssignationIndex, TCustomParametre)
 public:
  TParametreAssignationIndex() = default;
  TParametreAssignationIndex(Integer mode, TCustomTable* cible, TCustomTable* source, TBase* base)
      : TCustomParametre(std::string(), false), Mode(mode), TableCible(cible), TableSource(source), BaseCible(base) {}
  Integer Mode = 0;
  TCustomTable* TableCible = nullptr;
  TCustomTable* TableSource = nullptr;
  TBase* BaseCible = nullptr;
};

class TIndex : public TObjetInterfacable, public ISauvegardeXML {
  Q_CLASS(TIndex, TObjetInterfacable)
 public:
  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override;
  // Schema mode only: a child "index" with "nom" and "unicite" ("sans",
  // "unique", "saufzero"), holding each key part's field element with "sens"
  // ("croissant", "decroissant") and "mode" (the option).
  void SauverNoeudXML(IXMLNode parent, Integer mode, IXMLNode& noeud) override;
  struct PartieCle {
    TCustomChamp* Champ = nullptr;
    Integer NumeroChamp = 0;
    Byte Decroissant = 0;
    Integer Option = 0;
  };

  TIndex() = default;  // blank (copies are completed by assignment)
  // Raises ERangeError for a field number the table does not have (or above 255).
  TIndex(const std::string& nom, TCustomTable* table, const std::vector<TypePartieIndex>& parties,
         Byte regle);
  // An index over given fields (the reference fields' own indexes).
  TIndex(const std::string& nom, TCustomTable* table, std::vector<PartieCle> parties, Byte regle);
  ~TIndex() override;

  const std::string& Nom() const { return FNom; }
  TCustomTable* Table() const { return FTable; }
  Byte Etat() const { return FEtat; }
  void SetEtat(Byte etat) { FEtat = etat; }
  Byte RegleUnicite() const { return FRegle; }
  bool EstUnique() const { return FRegle != ruiSansRegle; }
  const TEnsembleChamps& ChampsConcernes() const { return FChampsConcernes; }
  const std::vector<PartieCle>& Parties() const { return FParties; }
  bool Concerne(const TEnsembleChamps& champs) const { return (champs & FChampsConcernes).any(); }

  // Puts the row where it belongs (see the class comment); false when a
  // unique index refuses its key.
  virtual bool Inserer(Integer ligne, const TEnsembleChamps& modifies, bool force, bool nouveau);
  // Takes the row out when its key fields change (queued for re-sorting) or
  // for good.
  void Retirer(Integer ligne, const TEnsembleChamps& modifies, bool pourDeBon);
  // Searches the article's key (its own values, in whatever table it lies):
  // RR_Trouve with the position of the first equal key, RR_Suivant with the
  // position of the next greater key, RR_AuDela with NumeroAucun. The
  // article's PositionIndex becomes the position.
  Integer Chercher(TArticle* article, Integer& position);
  // Whether a unique index already holds the article's key among the changed
  // fields (never for zero keys under ruiCleUniqueSiNonNulle).
  bool Doublon(TArticle* article, const TEnsembleChamps& modifies);
  // The row's position, or Nombre() + 1 when it is not sorted in.
  Integer Position(Integer ligne);
  // The row at a position, NumeroAucun outside.
  Integer NumeroALaPosition(Integer position);
  // Rows in key order.
  Integer Nombre();
  const std::vector<Integer>& Tries();
  const std::vector<Integer>& EnAttente() const { return FATrier; }
  // Sorts the waiting rows in; stops at the first refused one.
  void TrierEnAttente();
  // Every article of the table, waiting to be sorted in (a new index).
  void IndexerTout();
  // Reference indexes: the first position whose reference equals the given
  // one (RR_ codes as Chercher).
  Integer ChercherReference(const TypeReferenceArticle& reference, Integer& position);
  // Copies the source index onto the table `cible` (same field numbers).
  void Assigner(TIndex* source, TCustomTable* cible);

  // Key comparison of row `ligneA` of table `tableA` (read through fields of
  // the same numbers) with row `ligneB` of this index's table.
  Integer ComparerCles(TCustomTable* tableA, Integer ligneA, Integer ligneB) const;

 private:
  // Binary search of a row of this table in Tries: the insertion position
  // (from 1); `egal` when an equal key of another row exists, `elleMeme` when
  // the row itself was met (the position is then its own).
  Integer ChercherLigne(Integer ligne, bool& egal, bool& elleMeme) const;
  // Every key field of the row at its zero value.
  bool CleNulle(TCustomTable* table, Integer ligne) const;
  bool InsererForce(Integer ligne);
  // What every read does first: rows whose derived key went stale wait
  // again, then the waiting rows are sorted in.
  void TravailEnAttente();
  void RetirerDeLAttente(Integer ligne);
  void MettreEnAttente(Integer ligne);
  void TrierEnAttenteParFusion();

  std::string FNom;
  TCustomTable* FTable = nullptr;
  Byte FEtat = EI_Valide;
  Byte FRegle = ruiSansRegle;
  TEnsembleChamps FChampsConcernes;
  std::vector<PartieCle> FParties;
  std::vector<Integer> FTries;
  std::vector<Integer> FATrier;
};

// The index a reference field keeps over its own values: one key part, the
// field; no name.
class TIndexReferences : public TIndex {
  Q_CLASS(TIndexReferences, TIndex)
 public:
  TIndexReferences() = default;
  TIndexReferences(TCustomTable* table, TCustomChamp* champ);
};
