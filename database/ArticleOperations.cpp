// The article operations that answer results: creation, modification,
// deletion and its test.
#include <set>
#include <utility>

#include "database/Article.h"
#include "database/ListeArticles.h"
#include "database/Referentiel.h"
#include "database/Table.h"
#include "database/TableDeTransitoires.h"
#include "framework/Erreur.h"
#include "platform/SysUtils.h"

namespace {

TErreur* ErreurAvecTexteTable(const std::string& message, TCustomTable* table) {
  auto* e = new TErreur(message);
  if (table) e->AjouterFils(new TErreur(table->TexteErreur()));
  return e;
}

// The articles whose deletion is being tested on this thread: a cycle of
// references is tested once.
thread_local std::set<std::pair<TCustomTable*, Integer>>* enTest = nullptr;

// Stops at the first referencing article that refuses its own deletion.
class TTesterSuppressionImpossible : public TCustomTraiterArticle {
 public:
  bool Traiter(TListeArticles*) override {
    auto* t = dynamic_cast<TTable*>(ReferenceCourante().Table);
    TArticle* a = t ? t->Article(Numero()) : nullptr;
    Resultat = a ? a->TesterSuppression() : nullptr;
    return Resultat != nullptr;
  }
  TResultat* Resultat = nullptr;
};

}  // namespace

TResultat* TArticle::Creer(TTable* table) {
  if (table && table->Inserer(this) != NumeroAucun) return nullptr;
  return ErreurAvecTexteTable(Format("%s.Creer : Impossible de créer l'article", {ClassName()}), table);
}

TResultat* TArticle::Modifier(TArticle* source) {
  if (source && !Affecter(source)) return new TErreur("TArticle.Modifier : Impossible d'assigner l'article");
  if (FGenre != GA_Transitoire) return nullptr;  // an article of a table is written directly
  if (FTable && FTable->AffecterNumero(FNumero + 1, this)) return nullptr;
  return ErreurAvecTexteTable(Format("%s.Creer : Impossible de modifier l'article", {ClassName()}), FTable);
}

TResultat* TArticle::TesterSuppression() {
  TypeReferenceArticle r;
  Reference(r);
  if (!r.Table) return nullptr;
  std::set<std::pair<TCustomTable*, Integer>> vus;
  bool premier = !enTest;
  if (premier) enTest = &vus;
  TResultat* refus = nullptr;
  bool interdit = false;
  if (enTest->insert({r.Table, r.IndiceArticle}).second) {
    TFiltreSuppressionReferencant filtre;
    std::unique_ptr<TListeArticles> liste(TReferentiel::ArticlesReferencant(r, &filtre, 0, r.Table->Base()));
    liste->RetirerDuRamasseMiettes();
    interdit = filtre.Interdit;
    if (!interdit) {
      TTesterSuppressionImpossible visiteur;
      liste->Parcourir(&visiteur);
      refus = visiteur.Resultat;
    }
  }
  if (premier) enTest = nullptr;
  if (!interdit && !refus) return nullptr;
  auto* e = new TErreur(Format("Suppression article Impossible : %s", {ClassName()}));
  if (refus) e->AjouterFils(refus);
  return e;
}

TListeArticles* TArticle::ListerSupprimables(TListeArticles* liste) {
  auto* r = new TListeArticles(true, true, 32);
  if (!liste) return r;
  for (Integer i = 0; i < liste->NombreElements(); ++i) {
    TypeReferenceArticle e = liste->GetElementDuNieme(i);
    auto* t = dynamic_cast<TTable*>(e.Table);
    TArticle* a = t ? t->Article(e.IndiceArticle + 1) : nullptr;
    if (a && !a->TesterSuppression()) r->Ajouter(e);
  }
  return r;
}

TResultat* TArticle::Supprimer() {
  TCustomTable* table = FTable;
  if (table && table->SupprimerArticle(this)) {
    if (FGenre != GA_Transitoire) {
      FTable = nullptr;
      FNumero = NumeroAucun;
    }
    return nullptr;
  }
  return ErreurAvecTexteTable(Format("%s.Supprimer : Impossible de supprimer l'article", {ClassName()}), table);
}
