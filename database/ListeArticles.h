// Walks over articles: lists of article references, visitors that receive
// each listed article in turn, and filters that decide whether an article
// reached through a reference field belongs to a result.
//
// A list handed out by a query is usually confided to the garbage collector
// (freed at the next idle pass unless its receiver withdraws it). A walk
// (TListeArticles::Parcourir) gives the visitor each entry whose article
// still exists and removes the others from the list, so visitors may delete
// the article they receive, or others.
#pragma once

#include <string>

#include "database/ReferenceArticle.h"
#include "framework/RamasseMiettes.h"

class TArticle;
class TCustomChamp;
class TCustomTraceur;
class TListeArticles;
class TTableDeTransitoires;

// The holder of one article reference, with a work copy of the article
// obtained on demand (given back when the holder changes article or is freed).
class TArticleEtReference : public TObjetTemporaire {
  Q_CLASS(TArticleEtReference, TObjetTemporaire)
 public:
  explicit TArticleEtReference(bool confier = false) : TObjetTemporaire(confier) {}
  ~TArticleEtReference() override;

  // Stores the reference; another table also drops the cached transient table.
  void DefinirReference(const TypeReferenceArticle& reference);
  const TypeReferenceArticle& ReferenceCourante() const { return FReference; }
  // Nil without table; otherwise the work copy bound to the reference
  // (re-bound, values copied, when it designated another article).
  TArticle* Article();
  Integer Numero() const { return FReference.IndiceArticle + 1; }

 private:
  TypeReferenceArticle FReference;
  TTableDeTransitoires* FTableTransitoires = nullptr;  // not owned
  TArticle* FArticle = nullptr;                        // a work copy, given back
};

// A visitor: Traiter answers true to stop the walk.
class TCustomTraiterArticle : public TArticleEtReference {
  Q_CLASS(TCustomTraiterArticle, TArticleEtReference)
 public:
  explicit TCustomTraiterArticle(bool confier = false) : TArticleEtReference(confier) {}
  virtual bool Traiter(TListeArticles* liste) { return false; }
  Integer Position = 0;  // of the current article in the list being walked
};

// A filter: Filtrer answers whether the article currently held, reached
// through the reference field, is kept.
class TCustomFiltreArticle : public TArticleEtReference {
  Q_CLASS(TCustomFiltreArticle, TArticleEtReference)
 public:
  explicit TCustomFiltreArticle(bool ignorerTransitoires = false, bool confier = false)
      : TArticleEtReference(confier), IgnorerTransitoires(ignorerTransitoires) {}
  virtual bool Filtrer(TCustomChamp* champReference) { return true; }
  // A search for referencing articles skips the reference field of the
  // referenced class's own transient table.
  bool IgnorerTransitoires;
};

class TListeArticles : public TArrayOfReferenceArticle, public IObjetTemporaire {
  Q_CLASS(TListeArticles, TArrayOfReferenceArticle)
 public:
  explicit TListeArticles(bool confier = false, bool dynamique = true, Integer elementsParPage = 32);
  // Withdraws the list from the collector first.
  ~TListeArticles() override;
  Q_INTERFACED(TArrayOfReferenceArticle)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // A new list holding the source's entries (page size 32).
  static TListeArticles* CreerCopie(const TListeArticles& source, bool confier = false);

  Boolean ConfierAuRamasseMiettes() override;
  Boolean RetirerDuRamasseMiettes() override;
  Boolean EstConfie() override;

  // The source's entries from `depuis` on (empty when depuis is at or past its end).
  void Copier(const TListeArticles& source, Integer depuis = 0);
  void AjouterNumero(Integer ligne, TCustomTable* table);
  // Appended only when valid.
  void AjouterArticle(TArticle* article);
  void RetirerNumero(Integer ligne, TCustomTable* table);
  // The first true answer of the visitor, or false at the end.
  bool Parcourir(TCustomTraiterArticle* visiteur, Integer depuis = 0);

  Byte Etat = 0;  // 2 while being freed
};

// --- Visitors ----------------------------------------------------------------------

// Each article's trace: one line per article, or the detailed trace.
class TTracerArticle : public TCustomTraiterArticle {
  Q_CLASS(TTracerArticle, TCustomTraiterArticle)
 public:
  TTracerArticle(TCustomTraceur* traceur = nullptr, Integer niveau = 0, bool uneLigne = true)
      : Traceur(traceur), Niveau(niveau), UneLigne(uneLigne) {}
  bool Traiter(TListeArticles* liste) override;
  TCustomTraceur* Traceur;
  Integer Niveau;
  bool UneLigne;
  std::string Texte;
};

// Deletes each article through its table; stops at the first failure.
class TTraiterDestruction : public TCustomTraiterArticle {
  Q_CLASS(TTraiterDestruction, TCustomTraiterArticle)
 public:
  bool Traiter(TListeArticles* liste) override;
};

// --- Filters by the reference field's deletion rule ------------------------------------

// Keeps references with rule RSR_Suppression and RSR_SuppressionInterdite
// (the latter also sets Interdit).
class TFiltreSuppressionReferencant : public TCustomFiltreArticle {
  Q_CLASS(TFiltreSuppressionReferencant, TCustomFiltreArticle)
 public:
  TFiltreSuppressionReferencant() : TCustomFiltreArticle(true) {}
  bool Filtrer(TCustomChamp* champReference) override;
  bool Interdit = false;
};

// Keeps references with rule RSR_Suppression; a reference with rule
// RSR_ValeurParDefaut is redirected at once to the referenced class's default
// article.
class TFiltreDestructionReferencant : public TCustomFiltreArticle {
  Q_CLASS(TFiltreDestructionReferencant, TCustomFiltreArticle)
 public:
  TFiltreDestructionReferencant() : TCustomFiltreArticle(true) {}
  bool Filtrer(TCustomChamp* champReference) override;
};
