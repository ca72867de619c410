// Article factories: each row of a table has at most one article object at a
// time, so that every holder of an article sees the same object; the object
// is marked released (no longer valid) when its row is deleted.
//
// Objects handed out live until the factory collects them (Collecter frees
// every object it holds) or until the factory is freed with its table: a
// holder must not keep an article object across a collection.
//
// The transient tables' factory keeps the transient articles handed out
// (Actifs) and those given back for reuse (Libres), each as a set ordered by
// creation serial.
#pragma once

#include <memory>

#include "database/TableauxArticles.h"
#include "platform/Object.h"

class TArticle;
class TCustomTable;

class TFabriqueArticles : public TObject {
  Q_CLASS(TFabriqueArticles, TObject)
 public:
  explicit TFabriqueArticles(TCustomTable* table);
  // Frees every object of both arrays.
  ~TFabriqueArticles() override;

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
