/*
 * Hands out article objects by row, keeps released ones apart, and deletes them together at
 * collection or destruction. In the base factory the index in Actifs is the row number, which is
 * how a second request finds the same object. The transient factory instead sorts both arrays, so
 * positions there are ranks and articles are found by searching. Released objects stay allocated
 * in Libres until a collection, or until the transient factory reuses them.
 */
#include "database/FabriqueArticles.h"

#include "database/Article.h"
#include "database/Collectables.h"
#include "database/CustomTable.h"
#include "framework/Traceur.h"
#include "platform/SysUtils.h"

TFabriqueArticles::TFabriqueArticles(TCustomTable* table)
    : FTable(table),
      FActifs(std::make_unique<TArrayOfArticle>(32, true, false, false)),
      FLibres(std::make_unique<TArrayOfArticle>(32, true, false, false)) {
  // Registration comes after both arrays exist, since a collection reads them.
  TSingletonCollectables::Ajouter(static_cast<ICollectable*>(this));
}

bool TFabriqueArticles::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ICollectable>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
}

void TFabriqueArticles::Collecter(TypeOptionsCollecte options, TResultat*&) {
  // One shared option is enough: with the default {OC_Globale}, a request lacking it does nothing.
  // The call is virtual, so a transient factory runs its own version.
  if (FCollecteActive && !(FOptions * options).Empty()) Collecter();
}

TFabriqueArticles::~TFabriqueArticles() {
  // Unregistered before anything is freed, so the service no longer holds a factory being
  // destroyed.
  TSingletonCollectables::Retirer(static_cast<ICollectable*>(this));
  // Objects are taken out of the arrays before they are freed: a transient
  // article's destructor gives its row back to the table.
  for (TArrayOfArticle* t : {FActifs.get(), FLibres.get()}) {
    std::vector<TArticle*> objets;
    for (Integer i = 0; i < t->NombreElements(); ++i) objets.push_back(t->GetElementDuNieme(i));
    t->Vider();
    for (TArticle* a : objets) delete a;
  }
}

TArticle* TFabriqueArticles::ArticleDuNumero(Integer ligne) {
  if (ligne < 0 || ligne == NumeroAucun) {
    if (FTable) FTable->SetDerniereErreur(ET_ArticleInexistant);
    return nullptr;
  }
  TArticle* a = FActifs->GetElement(ligne);
  // Two requests for row 5 return the same pointer while its object stays valid.
  if (a && a->EstValide()) return a;
  if (a) {
    // An object that went stale without being released (its row was freed
    // behind the factory's back) waits with the released ones.
    FActifs->Liberer(ligne, true);
    a->Liberer();
    FLibres->Ajouter(a);
  }
  a = CreerArticle(ligne);
  if (a) FActifs->SetElement(a, ligne);
  return a;
}

TArticle* TFabriqueArticles::CreerArticle(Integer ligne) {
  // A missing row sets the table's last error; without a table, null is the only sign of failure.
  if (!FTable || !FTable->ArticleExiste(ligne)) {
    if (FTable) FTable->SetDerniereErreur(ET_ArticleInexistant);
    return nullptr;
  }
  return TArticle::Nouveau(FTable->ClasseArticle(), GA_Table, FTable, ligne);
}

void TFabriqueArticles::Liberer(Integer ligne) {
  TArticle* a = FActifs->GetElement(ligne);
  if (!a) return;
  // The object moves to Libres instead of being deleted, because holders may still point to it.
  // The next request for this row creates a new one.
  FActifs->Liberer(ligne, true);
  a->Liberer();
  FLibres->Ajouter(a);
}

void TFabriqueArticles::Oublier(TArticle* article) {
  Integer rang;
  // Sorted arrays are searched by rank; otherwise every occupied position is compared by pointer.
  if (FActifs->ToujoursTrie()) {
    if (FActifs->Chercher(article, rang)) FActifs->Liberer(rang, false);
  } else {
    for (Integer i = 0; i < FActifs->NombreTotalElements(); ++i)
      if (!FActifs->EstLibre(i) && FActifs->GetElement(i) == article) FActifs->Liberer(i, true);
  }
  if (FLibres->Chercher(article, rang)) FLibres->Liberer(rang, false);
}

void TFabriqueArticles::Collecter() {
  // Pointers are copied out first, because emptying the arrays loses the only list of what to
  // delete.
  std::vector<TArticle*> objets;
  for (TArrayOfArticle* t : {FActifs.get(), FLibres.get()})
    for (Integer i = 0; i < t->NombreElements(); ++i) objets.push_back(t->GetElementDuNieme(i));
  FActifs->Vider();
  FLibres->Vider();
  for (TArticle* a : objets) {
    // Detached from the table first: a freed object neither reaches nor
    // changes its row.
    a->Liberer();
    delete a;
  }
}

// ---------------------------------------------------------------------------

TFabriqueTransitoires::TFabriqueTransitoires(TCustomTable* table) : TFabriqueArticles(table) {
  for (TArrayOfArticle* t : {FActifs.get(), FLibres.get()}) {
    // Order and uniqueness are set while both arrays are still empty; Oublier relies on the sorted
    // flag to choose its search.
    t->SetContexteComparaison(1);  // by creation serial
    t->SetToujoursTrie(true);
    t->SetAvecDoublons(false);
  }
}

void TFabriqueTransitoires::Activer(TArticle* article) { FActifs->Ajouter(article); }

void TFabriqueTransitoires::Rendre(TArticle* article) {
  Integer rang;
  if (FActifs->Chercher(article, rang)) FActifs->Liberer(rang, false);
  FLibres->Ajouter(article);
}

TArticle* TFabriqueTransitoires::Reprendre() {
  Integer n = FLibres->NombreElements();
  if (n == 0) return nullptr;
  // Takes the end of the sorted set: with three entries, index 2.
  TArticle* a = FLibres->GetElementDuNieme(n - 1);
  FLibres->Liberer(n - 1, false);
  return a;
}

void TFabriqueTransitoires::Retirer(TArticle* article) { Oublier(article); }

void TFabriqueTransitoires::Collecter() {
  // Reported before the sets are emptied, while the active articles can still be told from the
  // released ones.
  for (Integer i = 0; i < FActifs->NombreElements(); ++i) {
    TArticle* a = FActifs->GetElementDuNieme(i);
    TracerLigne(TraceurParDefaut(), Format("Attention : Collecter d'une instance valide : Class = %s; Handle = %d",
                                           {a->ClassName(), a->Handle()}));
  }
  std::vector<TArticle*> objets;
  for (TArrayOfArticle* t : {FActifs.get(), FLibres.get()})
    for (Integer i = 0; i < t->NombreElements(); ++i) objets.push_back(t->GetElementDuNieme(i));
  FActifs->Vider();
  FLibres->Vider();
  // A transient article keeps its row until freed: its destructor gives it back.
  for (TArticle* a : objets) delete a;
}
