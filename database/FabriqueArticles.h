// Article factories: each row of a table has at most one article object at a
// time, so that every holder of an article sees the same object; the object
// is marked released (no longer valid) when its row is deleted.
//
// Objects handed out live until the factory collects them (Collecter frees
// every object it holds) or until the factory is freed with its table: a
// holder must not keep an article object across a collection. Factories are
// collectables registered with the collectables service, which collects at
// idle time.
//
// The transient tables' factory keeps the transient articles handed out
// (Actifs) and those given back for reuse (Libres), each as a set ordered by
// creation serial.
#pragma once

#include <memory>

#include "database/TableauxArticles.h"
#include "framework/ICollectable.h"
#include "framework/ObjetInterfacable.h"

class TArticle;
class TCustomTable;

class TFabriqueArticles : public TObjetInterfacable, public ICollectable {
  Q_CLASS(TFabriqueArticles, TObjetInterfacable)
 public:
  // Registered with the collectables service.
  explicit TFabriqueArticles(TCustomTable* table);
  // Leaves the collectables service; frees every object of both arrays.
  ~TFabriqueArticles() override;
  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // ICollectable: own options {OC_Globale}; collecting (when active and the
  // options meet) is Collecter().
  TypeOptionsCollecte GetOptions() override { return FOptions; }
  void SetOptions(TypeOptionsCollecte options) override { FOptions = options; }
  Boolean GetCollecteActive() override { return FCollecteActive; }
  void SetCollecteActive(Boolean actif) override { FCollecteActive = actif; }
  void AjouterOptions(TypeOptionsCollecte options) override { FOptions += options; }
  void RetirerOptions(TypeOptionsCollecte options) override { FOptions -= options; }
  void Collecter(TypeOptionsCollecte options, TResultat*& erreur) override;

  TCustomTable* Table() const { return FTable; }
  // The live object of the row when there is one, else a new one (nil, -1,
  // when the row holds no article).
  TArticle* ArticleDuNumero(Integer ligne);
  // A new object of the table's class for the row (nil, -1, when the row
  // holds no article).
  virtual TArticle* CreerArticle(Integer ligne);
  // The row's object is released and waits to be freed.
  void Liberer(Integer ligne);
  // Frees every object handed out and every released one.
  virtual void Collecter();

  TArrayOfArticle& Actifs() { return *FActifs; }
  TArrayOfArticle& Libres() { return *FLibres; }

 protected:
  // Takes an object out of the factory without freeing it.
  void Oublier(TArticle* article);

  TCustomTable* FTable;
  std::unique_ptr<TArrayOfArticle> FActifs;
  std::unique_ptr<TArrayOfArticle> FLibres;
  TypeOptionsCollecte FOptions{OC_Globale};
  Boolean FCollecteActive = true;
};

class TFabriqueTransitoires : public TFabriqueArticles {
  Q_CLASS(TFabriqueTransitoires, TFabriqueArticles)
 public:
  explicit TFabriqueTransitoires(TCustomTable* table);

  // A transient article handed out joins Actifs.
  void Activer(TArticle* article);
  // A transient article given back leaves Actifs and joins Libres.
  void Rendre(TArticle* article);
  // The last article given back, taken out of Libres; nil when none.
  TArticle* Reprendre();
  // Reports every transient article still handed out to the trace, then
  // frees both sets.
  void Collecter() override;
  // A transient article being freed by someone else leaves both sets.
  void Retirer(TArticle* article);
};
