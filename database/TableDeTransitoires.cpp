/*
 * Keeps, per article class, a table of temporary articles whose rows remember in FOrigine the
 * table and row they were copied from. A registry created on demand finds the table for a class;
 * the factory hands out articles, takes them back and offers them again, so rows are reused.
 * Changes and deletions asked of a transient article are forwarded through FOrigine to the
 * original table. An empty table can be confided to the garbage collector and is reclaimed if its
 * class is wanted again beforehand. Rows count from 0 and article numbers from 1, hence the +1 and
 * -1 at many calls.
 */
#include "database/TableDeTransitoires.h"

#include <vector>

#include "database/Collectables.h"
#include "database/Table.h"
#include "framework/RamasseMiettes.h"
#include "framework/ClasseFinalisable.h"

// ---------------------------------------------------------------------------
// The registry

TArrayOfTableDeTransitoires::TArrayOfTableDeTransitoires()
    : TTypedArray<TMethodesClasseEtTableDeTransitoires>(32, true, false, false) {
  // TablePour and RetirerTable search with {classe, nullptr}, so the sort order has to depend on
  // the class alone; comparing the table pointer too would make them miss the entry.
  SetToujoursTrie(true);
  SetAvecDoublons(false);
}

TArrayOfTableDeTransitoires::~TArrayOfTableDeTransitoires() {
  std::vector<TTableDeTransitoires*> tables;
  // The pointers are copied out first because Vider drops the elements that hold them.
  for (Integer i = 0; i < NombreElements(); ++i) tables.push_back(GetElementDuNieme(i).TableTransitoires);
  Vider();
  // A table confided to the collector is taken back first: freed once.
  for (TTableDeTransitoires* t : tables) {
    // At process end the collector may already be gone, hence the test before using it.
    if (TSingletonRamasseMiettes::Collecteur()) TSingletonRamasseMiettes::Retirer(t);
    delete t;
  }
}

TTableDeTransitoires* TArrayOfTableDeTransitoires::TablePour(TClass classe) const {
  Integer rang;
  if (!Chercher({classe, nullptr}, rang)) return nullptr;
  return GetElementDuNieme(rang).TableTransitoires;
}

void TArrayOfTableDeTransitoires::AjouterTable(TClass classe, TTableDeTransitoires* table) {
  Ajouter({classe, table});
}

void TArrayOfTableDeTransitoires::RetirerTable(TClass classe) { Retirer({classe, nullptr}); }

namespace {

class TGestionnaireTablesTransitoires : public TClasseFinalisable {
  Q_CLASS_META(TGestionnaireTablesTransitoires, TClasseFinalisable, TClasseFinalisableMeta)
 public:
  // With creer false the answer may be null. Lookups and destructors use that form so that they
  // never bring a registry into being, notably while Finaliser is running.
  static TArrayOfTableDeTransitoires* Registre(bool creer) {
    if (!registre_ && creer) {
      registre_ = new TArrayOfTableDeTransitoires();
      InscrireAFinaliser(StaticClass());
    }
    return registre_;
  }
  // The tables are freed after the registry is detached: their destructors
  // find no registry to leave.
  static void Finaliser() {
    TArrayOfTableDeTransitoires* r = registre_;
    registre_ = nullptr;
    delete r;
  }

 private:
  static inline TArrayOfTableDeTransitoires* registre_ = nullptr;  // plain pointer: usable at exit
};

}  // namespace

TTableDeTransitoires* TTableDeTransitoires::TablePourClasse(TArticleClass classe) {
  TArrayOfTableDeTransitoires* r = TGestionnaireTablesTransitoires::Registre(true);
  TTableDeTransitoires* t = r->TablePour(classe);
  if (t && TSingletonRamasseMiettes::Collecteur() && TSingletonRamasseMiettes::IndiceDe(t) >= 0) {
    // Collected while empty and waiting to be freed: wanted again, it stays.
    TSingletonRamasseMiettes::Retirer(t);
    // Being confided to the collector switched collection off; without this the table would never
    // be offered again once empty.
    t->SetCollecteActive(true);
  }
  if (!t) {
    t = new TTableDeTransitoires(classe, 1024);
    r->AjouterTable(classe, t);
  }
  return t;
}

TTableDeTransitoires* TTableDeTransitoires::TableExistante(TArticleClass classe) {
  TArrayOfTableDeTransitoires* r = TGestionnaireTablesTransitoires::Registre(false);
  return r ? r->TablePour(classe) : nullptr;
}

// ---------------------------------------------------------------------------

TTableDeTransitoires::TTableDeTransitoires(TArticleClass classe, Integer elementsParPage)
    : TCustomTable(classe, elementsParPage, nullptr, true) {
  SetFabrique(std::make_unique<TFabriqueTransitoires>(this));
  FOrigine = new TChampReference("ArticleOrigine", true, RSR_ValeurParDefaut, true, classe, this);
  // When the class supplies no field of its own, the origin field becomes the one that tells
  // whether a row exists. SupprimerNumero and the destructor both test for this case.
  if (!PremierChamp()) SetPremierChamp(FOrigine);
  TSingletonCollectables::Ajouter(static_cast<ICollectable*>(this));
}

bool TTableDeTransitoires::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ICollectable>(this, iid, obj) || TCustomTable::GetInterface(iid, obj);
}

void TTableDeTransitoires::Collecter(TypeOptionsCollecte options, TResultat*&) {
  // Nothing happens if collection is off, if the requested options share nothing with the table's
  // own, or if a row is still in use.
  if (!FCollecteActive || (FOptions * options).Empty() || NombreArticles() > 0) return;
  // Confided, it collects no more (the collector switches that off) and is
  // freed at the next idle pass.
  TSingletonRamasseMiettes::Ajouter(this);
}

TTableDeTransitoires::~TTableDeTransitoires() {
  TSingletonCollectables::Retirer(static_cast<ICollectable*>(this));
  // The entry is removed when it designates this very table, so destroying another table of the
  // same class leaves the registered one reachable.
  if (TArrayOfTableDeTransitoires* r = TGestionnaireTablesTransitoires::Registre(false))
    if (r->TablePour(FClasseArticle) == this) r->RetirerTable(FClasseArticle);
  // The factory goes before FOrigine because articles released with it can still reach
  // SupprimerNumero, which uses that field.
  FFabrique.reset();
  if (PremierChamp() == FOrigine) SetPremierChamp(nullptr);
  delete FOrigine;
  FOrigine = nullptr;
}

TFabriqueTransitoires* TTableDeTransitoires::FabriqueTransitoires() const {
  return static_cast<TFabriqueTransitoires*>(Fabrique());
}

TArticle* TTableDeTransitoires::Obtenir(TCustomTable* source, Integer numero) {
  TArticle* a = Obtenir(nullptr);
  // The article number becomes a row: numero 5 links to row 4 of the source and copies its values.
  if (a && source && numero != NumeroAucun) LierAOrigine(a->Numero(), source, true, numero - 1);
  return a;
}

TArticle* TTableDeTransitoires::Obtenir(TArticle* source) {
  // An article taken back from the factory still has its row, so a new row is created just when
  // there is none to reuse.
  TArticle* a = FabriqueTransitoires()->Reprendre();
  if (!a) {
    Integer ligne;
    if (!NouvelArticle(ligne)) return nullptr;
    a = TArticle::Nouveau(FClasseArticle, GA_Transitoire, this, ligne);
    if (!a) {
      // The row was allotted but has no article object, so it is given back before failing.
      SupprimerNumero(ligne + 1);
      return nullptr;
    }
  }
  if (source)
    a->AffecterEtLier(source);
  else
    a->Reinitialiser();
  FabriqueTransitoires()->Activer(a);
  return a;
}

void TTableDeTransitoires::Restituer(TArticle* article) {
  if (!article || article->Table() != this) return;
  // The link is cut before the article goes back to the factory, so an idle row does not keep
  // designating an original.
  LierAOrigine(article->Numero(), nullptr, false, NumeroAucun);
  FabriqueTransitoires()->Rendre(article);
}

void TTableDeTransitoires::LibererArticle(TArticle* article) {
  // While the factory is being freed it has already let its articles go.
  if (TFabriqueTransitoires* f = FabriqueTransitoires()) f->Retirer(article);
  if (article->Numero() != NumeroAucun) SupprimerNumero(article->Numero() + 1);
}

// Also serves to unlink: a null table or NumeroAucun stores a default reference. Both `ligne` and
// `indice` are rows counted from 0.
bool TTableDeTransitoires::LierAOrigine(Integer ligne, TCustomTable* table, bool copie, Integer indice) {
  if (!FOrigine) {
    FDerniereErreur = ET_PasDeChampOriginal;
    return false;
  }
  TypeReferenceArticle r;
  if (table && indice != NumeroAucun) r = TypeReferenceArticle::Vers(table, indice);
  // The order matters: AvantModification runs while the old reference is still stored,
  // ApresModification once the new one is in place.
  FOrigine->AvantModification(ligne, true);
  FOrigine->SetValeur(ligne, r);
  FOrigine->ApresModification(ligne);
  if (copie && r.Table) CopierValeurs(table, indice, ligne);
  return true;
}

void TTableDeTransitoires::ReinitialiserArticle(Integer ligne) {
  if (ligne == NumeroAucun) return;
  for (Integer i = 0; i < NombreChamps(); ++i) Champ(i)->ReinitialiserValeur(ligne);
}

TCustomTable* TTableDeTransitoires::TableOrigine(Integer ligne) {
  if (!FOrigine) {
    FDerniereErreur = ET_PasDeChampOriginal;
    return nullptr;
  }
  return FOrigine->ValeurStockee(ligne).Table;
}

Integer TTableDeTransitoires::NumeroOrigine(Integer ligne) {
  if (!FOrigine) {
    FDerniereErreur = ET_PasDeChampOriginal;
    return NumeroAucun;
  }
  TypeReferenceArticle r = FOrigine->ValeurStockee(ligne);
  // A stored row 0 gives number 1; NumeroAucun means the row has no original.
  return r.Table && r.IndiceArticle != NumeroAucun ? r.IndiceArticle + 1 : NumeroAucun;
}

void TTableDeTransitoires::OublierOrigine(Integer ligne, TCustomTable* table) {
  // Row 0 is an article like any other: only a reference without table
  // designates nothing.
  if (!FOrigine || !table) return;
  FOrigine->ReinitialiserReferencesVers(TypeReferenceArticle::Vers(table, ligne));
}

void TTableDeTransitoires::OublierTable(TCustomTable* table) {
  if (!FOrigine || !table) return;
  // Rows that came from the table are unlinked, not deleted: their articles keep the copied
  // values.
  for (Integer l = 0, n = NombreLignes(); l < n; ++l)
    if (ArticleExiste(l) && FOrigine->ValeurStockee(l).Table == table) LierAOrigine(l, nullptr, false, NumeroAucun);
}

void TTableDeTransitoires::Reference(Integer ligne, TypeReferenceArticle& reference) {
  if (!FOrigine) {
    reference = TypeReferenceArticle::Absente();
    FDerniereErreur = ET_PasDeChampOriginal;
    return;
  }
  reference = FOrigine->ValeurStockee(ligne);
}

bool TTableDeTransitoires::NouvelArticle(Integer& ligne) {
  if (!TCustomTable::NouvelArticle(ligne)) return false;
  if (FOrigine) {
    FOrigine->CreerValeur(ligne);
    FOrigine->ApresModification(ligne);
  }
  return true;
}

bool TTableDeTransitoires::SupprimerNumero(Integer numero) {
  Integer ligne = numero - 1;
  if (!ArticleExiste(ligne)) {
    FDerniereErreur = ET_ArticleInexistant;
    return false;
  }
  if (FOrigine) FOrigine->AvantModification(ligne, true);
  if (PremierChamp() == FOrigine) {
    // The origin is the existence field: the row goes with it.
    FOrigine->SupprimerValeur(ligne);
    // This branch bypasses the base class, so it does the bookkeeping itself: the row is offered
    // for reuse and the article count drops.
    FNumerosLibres.push_back(ligne);
    --FNombreArticles;
    return true;
  }
  if (!TCustomTable::SupprimerNumero(numero)) return false;
  if (FOrigine) FOrigine->SupprimerValeur(ligne);
  return true;
}

bool TTableDeTransitoires::AffecterArticleEtLier(TArticle* article, Integer ligne) {
  if (!ArticleExiste(ligne)) {
    FDerniereErreur = ET_ArticleInexistant;
    return false;
  }
  if (!article || !article->Table()) {
    FDerniereErreur = ET_AssignationImpossible;
    return false;
  }
  CopierValeurs(article->Table(), article->Numero(), ligne);
  TypeReferenceArticle origine;
  // Copying a transient article links to its original, not to the copy, so links do not chain. If
  // the source came from row 7 of a table, this row also points to row 7 there; if it had no
  // origin, this row ends up unlinked.
  if (article->Genre() == GA_Transitoire)
    article->Table()->Reference(article->Numero(), origine);
  else
    origine = TypeReferenceArticle::Vers(article->Table(), article->Numero());
  return LierAOrigine(ligne, origine.Table, false, origine.Table ? origine.IndiceArticle : NumeroAucun);
}

bool TTableDeTransitoires::AffecterNumero(Integer numero, TArticle* article) {
  if (!FOrigine) {
    FDerniereErreur = ET_PasDeChampOriginal;
    return false;
  }
  // The article's values go to the original, not to this table's row: an origin at row 4 is
  // assigned as number 5.
  TypeReferenceArticle origine = FOrigine->ValeurStockee(numero - 1);
  if (!origine.Table || origine.IndiceArticle == NumeroAucun) {
    FDerniereErreur = ET_PasDArticleOriginal;
    return false;
  }
  if (origine.Table->AffecterNumero(origine.IndiceArticle + 1, article)) return true;
  // The original table's error code is taken over so that the caller can read the reason here.
  FDerniereErreur = origine.Table->DerniereErreur();
  return false;
}

bool TTableDeTransitoires::SupprimerArticle(TArticle* article) {
  if (!article || !FOrigine) return true;
  TypeReferenceArticle origine = FOrigine->ValeurStockee(article->Numero());
  // Having no original counts as success, since there is nothing to delete.
  if (!origine.Table || origine.IndiceArticle == NumeroAucun) return true;
  if (!origine.Table->Supprimer(origine.IndiceArticle + 1)) {
    FDerniereErreur = ET_SuppressionImpossible;
    return false;
  }
  // Reached once the original is deleted; the transient row itself stays. After a refusal the link
  // is kept.
  LierAOrigine(article->Numero(), nullptr, false, NumeroAucun);
  return true;
}

std::string TTableDeTransitoires::TexteErreur() {
  switch (FDerniereErreur) {
    case ET_PasDArticleOriginal: return "TableDeTransitoires : Pas d'article original";
    case ET_PasDeChampOriginal: return "TableDeTransitoires : Pas de champ original";
    // Codes taken over from an original table by AffecterNumero get their text here.
    default: return TexteErreurTable(FDerniereErreur);
  }
}
