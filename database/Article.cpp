/*
 * Implements an article as a thin cursor, a table pointer plus a row number, whose field values
 * stay in the table's typed columns. Accessors fetch the column by field number and read or write
 * the cell at that row. Liveness, copying, comparison and tracing are mostly handed to the table,
 * while the article's kind decides what an operation means. Work copies reach their origin only
 * through the transient table that holds their row, so binding and releasing them first cast the
 * table to that type. Rows count from 0 here, whereas Lier receives numbers counted from 1.
 */
#include "database/Article.h"

#include <atomic>

#include "database/ChampObjet.h"
#include "database/ChampsTypes.h"
#include "database/CustomTable.h"
#include "database/Delegues.h"
#include "database/TableDeTransitoires.h"
#include "framework/TraceTracable.h"
#include "framework/Traceur.h"
#include "platform/Collation.h"

namespace {
// Creation serials: the first article gets 1, each next one 5 more.
std::atomic<Integer> compteurHandles{1};

// Keeps two failures apart: a field number without a column gives nullptr, which callers turn into
// a zero value or an ignored write, while a column of another type raises EInvalidCast.
template <class TChampType>
TChampType* ChampTypeDe(TCustomTable* table, Integer champ) {
  TCustomChamp* c = table->Champ(champ);
  if (!c) return nullptr;
  auto* t = dynamic_cast<TChampType*>(c);
  if (!t) throw EInvalidCast(LoadResString(STableauTranstypageIncorrect));
  return t;
}
}  // namespace

// fetch_add answers the value before the addition, so serials run 1, 6, 11, and articles made at
// the same time on several threads never share one.
TArticle::TArticle() : FHandle(compteurHandles.fetch_add(5)) {}

TArticle::~TArticle() {
  // Set before anything is released, so that a Restituer reached during destruction returns at
  // once instead of giving back a dying object.
  FEnDestruction = true;
  // The verification service must not keep a verifiable that goes.
  if (FVerifiable) TSingletonVerifiables::Retirer(static_cast<IVerifiable*>(FVerifiable.get()));
  // After Liberer the number is NumeroAucun, so the row is then left alone.
  if (FGenre == GA_Transitoire && FTable && FNumero != NumeroAucun)
    if (auto* t = dynamic_cast<TTableDeTransitoires*>(FTable)) t->LibererArticle(this);
}

std::unique_ptr<TListeChampsPublies> TArticle::ListeChampsPublies(TArticleClass classe) {
  return std::make_unique<TListeChampsPublies>(classe);
}

TArticleClass TArticle::ClasseArticle(TClass classe) {
  // The inheritance test must come first: only classes descending from TArticle carry the
  // TArticleMeta layout that the static_cast assumes.
  return classe && classe->InheritsFrom(StaticClass()) ? static_cast<TArticleClass>(classe) : nullptr;
}

TArticle* TArticle::Nouveau(TArticleClass classe, Byte genre, TCustomTable* table, Integer numero) {
  TObject* o = classe ? classe->NewInstance() : nullptr;
  auto* a = dynamic_cast<TArticle*>(o);
  if (!a) {
    delete o;
    return nullptr;
  }
  a->FGenre = genre;
  a->FTable = table;
  // Stored as given, a row counted from 0; the shift by one belongs to Lier alone.
  a->FNumero = numero;
  return a;
}

bool TArticle::EstValide() const {
  if (FEtat != EA_Valide || !FTable) return false;
  // A transient article is not looked up in its table, so it can be valid while its number is
  // NumeroAucun; Reference tests the number separately for that reason.
  return FGenre == GA_Transitoire || FTable->ArticleExiste(FNumero);
}

void TArticle::Liberer() {
  FEtat = EA_Libere;
  FNumero = NumeroAucun;
}

void TArticle::Reference(TypeReferenceArticle& reference) const {
  reference = {};
  if (!EstValide() || FNumero == NumeroAucun) return;
  if (FGenre == GA_Transitoire) {
    FTable->Reference(FNumero, reference);
    return;
  }
  reference.IndiceArticle = FNumero;
  reference.Table = FTable;
}

void TArticle::Lier(TCustomTable* table, Integer numero, bool copie) {
  if (FGenre == GA_Transitoire) {
    if (auto* t = dynamic_cast<TTableDeTransitoires*>(FTable))
      t->LierAOrigine(FNumero, table, copie, numero == NumeroAucun ? NumeroAucun : numero - 1);
    return;
  }
  FTable = table;
  // Number 1 becomes row 0. NumeroAucun is passed through unshifted, since subtracting one would
  // turn it into a different number. `copie` has no effect on this path.
  FNumero = numero == NumeroAucun ? NumeroAucun : numero - 1;
}

void TArticle::DelierOrigine() {
  if (FGenre != GA_Transitoire) return;
  // Having no origin is expressed as a nil table with NumeroAucun, through the same call that Lier
  // uses to bind.
  if (auto* t = dynamic_cast<TTableDeTransitoires*>(FTable)) t->LierAOrigine(FNumero, nullptr, false, NumeroAucun);
}

TArticle* TArticle::ObtenirTransitoire(TArticleClass classe, TCustomTable* table, Integer numero) {
  TTableDeTransitoires* t = TTableDeTransitoires::TablePourClasse(classe);
  return table && numero != NumeroAucun ? t->Obtenir(table, numero) : t->Obtenir(nullptr);
}

void TArticle::Restituer() {
  if (FGenre != GA_Transitoire || FEnDestruction || !EstValide()) return;
  if (auto* t = dynamic_cast<TTableDeTransitoires*>(FTable)) t->Restituer(this);
}

Integer TArticle::Comparer(TArticle* autre) {
  if (autre == this) return 0;
  if (!autre) return 1;
  if (autre->ClassType() != ClassType()) {
    // The other's name comes first: for an article of class TA compared with one of class TB the
    // answer is 1. Only this branch reduces the result to -1, 0 or 1; the table's own result is
    // returned as it comes.
    int r = CompareText(autre->ClassName(), ClassName());
    return r < 0 ? -1 : r > 0 ? 1 : 0;
  }
  if (!FTable) return 0;
  return FTable->ComparerArticles(autre, FNumero);
}

void TArticle::Reinitialiser() {
  if (FGenre != GA_Transitoire) return;
  if (auto* t = dynamic_cast<TTableDeTransitoires*>(FTable)) t->ReinitialiserArticle(FNumero);
}

bool TArticle::ValiditeCouple(TArticle* source, bool& identiques) const {
  identiques = false;
  if (!source || !EstValide() || !source->EstValide()) return false;
  // A table article and a reference on the same table and row count as identical, so copying
  // between them is skipped. A transient article is identical only to itself.
  identiques = source == this || (FGenre != GA_Transitoire && source->FGenre != GA_Transitoire &&
                                  source->FTable == FTable && source->FNumero == FNumero);
  return true;
}

bool TArticle::Affecter(TArticle* source) {
  bool identiques;
  // Validity also guarantees that FTable is set for the switch below. A reference article must
  // therefore already designate an existing row before it can be redirected to another.
  if (!ValiditeCouple(source, identiques)) return false;
  if (identiques) return true;
  switch (FGenre) {
    case GA_Reference:
      FTable = source->FTable;
      FNumero = source->FNumero;
      return true;
    case GA_Table:
    case GA_Transitoire: return FTable->AffecterArticle(source, FNumero);
    default: return true;
  }
}

bool TArticle::AffecterEtLier(TArticle* source) {
  bool identiques;
  if (!ValiditeCouple(source, identiques)) return false;
  // An article given itself as source stops here, so a work copy never becomes its own origin.
  if (identiques) return true;
  switch (FGenre) {
    case GA_Table: return FTable->AffecterArticle(source, FNumero);
    case GA_Transitoire: return FTable->AffecterArticleEtLier(source, FNumero);
    case GA_Reference:
      FTable = source->FTable;
      FNumero = source->FNumero;
      return true;
    default: return true;
  }
}

// --- Field accessors -------------------------------------------------------------

Integer TArticle::GetInteger(Integer champ) const {
  // Designe checks only the table and the number, not the state or the row's existence as
  // EstValide does. It also runs before the column lookup, so an article designating nothing
  // returns 0 without raising, even for a field of the wrong type.
  if (!Designe()) return 0;
  auto* c = ChampTypeDe<TChampInteger>(FTable, champ);
  return c ? c->Valeur(FNumero) : 0;
}

void TArticle::SetInteger(Integer champ, Integer valeur) {
  if (!Designe()) return;
  if (auto* c = ChampTypeDe<TChampInteger>(FTable, champ)) c->SetValeur(FNumero, valeur);
}

Cardinal TArticle::GetCardinal(Integer champ) const {
  if (!Designe()) return 0;
  auto* c = ChampTypeDe<TChampCardinal>(FTable, champ);
  return c ? c->Valeur(FNumero) : 0;
}

void TArticle::SetCardinal(Integer champ, Cardinal valeur) {
  if (!Designe()) return;
  if (auto* c = ChampTypeDe<TChampCardinal>(FTable, champ)) c->SetValeur(FNumero, valeur);
}

Boolean TArticle::GetBoolean(Integer champ) const {
  if (!Designe()) return false;
  auto* c = ChampTypeDe<TChampBooleen>(FTable, champ);
  return c && c->Valeur(FNumero);
}

void TArticle::SetBoolean(Integer champ, Boolean valeur) {
  if (!Designe()) return;
  if (auto* c = ChampTypeDe<TChampBooleen>(FTable, champ)) c->SetValeur(FNumero, valeur);
}

std::string TArticle::GetString(Integer champ) const {
  if (!Designe()) return {};
  auto* c = ChampTypeDe<TChampString>(FTable, champ);
  return c ? c->Valeur(FNumero) : std::string();
}

void TArticle::SetString(Integer champ, const std::string& valeur) {
  if (!Designe()) return;
  if (auto* c = ChampTypeDe<TChampString>(FTable, champ)) c->SetValeur(FNumero, valeur);
}

TObject* TArticle::GetObject(Integer champ) const {
  if (!Designe()) return nullptr;
  auto* c = ChampTypeDe<TChampObject>(FTable, champ);
  return c ? c->Valeur(FNumero) : nullptr;
}

void TArticle::SetObject(Integer champ, TObject* valeur) {
  if (!Designe()) return;
  if (auto* c = ChampTypeDe<TChampObject>(FTable, champ)) c->SetValeur(FNumero, valeur);
}

void TArticle::Tracer(Integer niveau, TCustomTraceur* traceur, std::string& texte) {
  texte.clear();
  if (!FTraceActive) return;
  if (!traceur) traceur = TraceurParDefaut();
  if (niveau != 0) {
    if (FTable) texte = FTable->TracerArticle(FNumero, traceur);
    return;
  }
  // Only level 0 gets here, so TexteTraceValeurs receives 0. Both text methods are virtual, which
  // lets a derived class fill the section without overriding Tracer.
  texte = TracerBlocClasse(traceur, ClassName(), [&](TCustomTraceur* t) {
    std::string entete, valeurs;
    TexteTraceEntete(t, entete);
    TexteTraceValeurs(niveau, t, valeurs);
    return entete + valeurs;
  });
}

void TArticle::Trace(std::string& texte) {
  texte.clear();
  if (FTraceActive && FTable) texte = FTable->TexteArticle(FNumero);
}
