// Transient tables: one per article class, holding work copies of articles.
// A work copy (a transient article) is edited freely, then written back into
// its origin (TArticle::Modifier), inserted as a new article (TTable::Inserer,
// which makes the new article its origin) or dropped; it is given back with
// Restituer and its row is reused by the next Obtenir.
//
// A transient table has the class's fields plus Origine ("ArticleOrigine"), a
// reference field over the class with an index, rule RSR_ValeurParDefaut and
// null references allowed. Origine is not among the published fields; it is
// the existence field when the class has none.
//
// Errors besides the tables' own: -9 "TableDeTransitoires : Pas de champ
// original", -10 "TableDeTransitoires : Pas d'article original".
#pragma once

#include <memory>
#include <vector>

#include "database/ChampReference.h"
#include "database/CustomTable.h"
#include "database/FabriqueArticles.h"

// The registry of transient tables: (article class, table) pairs ordered by
// class name; it frees the tables still registered when it is freed.
class TArrayOfTableDeTransitoires : public TTypedArray<TMethodesClasseEtTableDeTransitoires> {
  Q_CLASS_NAMED(TArrayOfTableDeTransitoires, TTypedArray<TMethodesClasseEtTableDeTransitoires>,
                "TArrayOfTableDeTransitoires")
 public:
  TArrayOfTableDeTransitoires();
  ~TArrayOfTableDeTransitoires() override;
  TTableDeTransitoires* TablePour(TClass classe) const;
  void AjouterTable(TClass classe, TTableDeTransitoires* table);
  void RetirerTable(TClass classe);
};

// A transient table is also a collectable registered with the collectables
// service: collected while it holds no row, it confides itself to the garbage
// collector, which frees it at idle time (the next request for its class then
// makes a new one).
class TTableDeTransitoires : public TCustomTable, public ICollectable {
  Q_CLASS(TTableDeTransitoires, TCustomTable)
 public:
  TTableDeTransitoires(TArticleClass classe, Integer elementsParPage = 1024);
  // Leaves the registry and the collectables service; frees the factory (the
  // work copies), then Origine.
  ~TTableDeTransitoires() override;
  Q_INTERFACED(TCustomTable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // ICollectable (own options {OC_Globale}).
  TypeOptionsCollecte GetOptions() override { return FOptions; }
  void SetOptions(TypeOptionsCollecte options) override { FOptions = options; }
  Boolean GetCollecteActive() override { return FCollecteActive; }
  void SetCollecteActive(Boolean actif) override { FCollecteActive = actif; }
  void AjouterOptions(TypeOptionsCollecte options) override { FOptions += options; }
  void RetirerOptions(TypeOptionsCollecte options) override { FOptions -= options; }
  void Collecter(TypeOptionsCollecte options, TResultat*& erreur) override;

  // The class's transient table, created when absent.
  static TTableDeTransitoires* TablePourClasse(TArticleClass classe);
  // The class's transient table, nil when there is none (nothing created).
  static TTableDeTransitoires* TableExistante(TArticleClass classe);

  // A work copy bound to article `numero` (from 1) of the table, with its
  // values copied.
  TArticle* Obtenir(TCustomTable* source, Integer numero);
  // A work copy of the article, bound to it (a transient source gives its
  // own origin); without source, a copy with zero values and no origin.
  TArticle* Obtenir(TArticle* source = nullptr);
  // The work copy loses its origin and waits for reuse.
  void Restituer(TArticle* article);

  // Origine of the row := (indice, table); copies the origin's values when asked.
  bool LierAOrigine(Integer ligne, TCustomTable* table, bool copie, Integer indice);
  // Every field of the row to its zero value (nothing for NumeroAucun).
  void ReinitialiserArticle(Integer ligne);
  // The origin's table (nil when none), and its number from 1 (NumeroAucun).
  TCustomTable* TableOrigine(Integer ligne);
  Integer NumeroOrigine(Integer ligne);
  // Every work copy whose origin is row `ligne` of the table loses it.
  void OublierOrigine(Integer ligne, TCustomTable* table);
  // Every work copy whose origin lies in the table loses it (the table is
  // being freed).
  void OublierTable(TCustomTable* table);

  TChampReference* Origine() const { return FOrigine; }
  TFabriqueTransitoires* FabriqueTransitoires() const;

  // --- TCustomTable ----------------------------------------------------------
  // A transient table is never copied.
  void Assigner(TCustomTable* source, Integer mode, TBase* base) override {}
  // The origin reference of the row.
  void Reference(Integer ligne, TypeReferenceArticle& reference) override;
  bool NouvelArticle(Integer& ligne) override;
  // Copies the article and records its origin (the article's own origin when
  // it is transient, else the article).
  bool AffecterArticleEtLier(TArticle* article, Integer ligne) override;
  // Writes the article into the origin of row numero - 1 (-9, -10 when
  // there is none).
  bool AffecterNumero(Integer numero, TArticle* article) override;
  // Deletes the origin of the article's row (no origin: nothing, true).
  bool SupprimerArticle(TArticle* article) override;
  std::string TexteErreur() override;
  bool EstTableDeTransitoires() const override { return true; }

  bool SupprimerNumero(Integer numero) override;

  // A work copy being freed leaves the factory and gives its row back.
  void LibererArticle(TArticle* article);

 private:
  TChampReference* FOrigine = nullptr;  // owned
  TypeOptionsCollecte FOptions{OC_Globale};
  Boolean FCollecteActive = true;
};
