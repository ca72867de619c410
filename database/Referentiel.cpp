/*
 * Keeps one tree for the whole program, with a node for each declared article class placed under
 * its parent class's node, and TArticle at the root. A node records the tables of its class by
 * base and the reference fields that point at its class. Declaring a table also marks its base on
 * the ancestor nodes, and the walks over tables use those marks to skip subtrees. Noeud makes
 * missing nodes, whereas NoeudDeClasse only looks them up, so removals never build anything. Each
 * change of the tree goes through Modifie, which switches the verifier on; a verification switches
 * it off again.
 */
#include "database/Referentiel.h"

#include <algorithm>
#include <set>

#include "database/Base.h"
#include "database/ChampReference.h"
#include "database/ChampObjet.h"
#include "database/CustomTable.h"
#include "database/InfosAcces.h"
#include "database/ListeArticles.h"
#include "database/Table.h"
#include "database/TableDeTransitoires.h"
#include "database/Verification.h"
#include "framework/Erreur.h"
#include "framework/ClasseFinalisable.h"
#include "platform/SysUtils.h"

// The tree's verifier: the node checks, then the inherited verification of
// its sub-verifiables (none); always off afterwards, on again at the next
// change of the tree.
class TVerifierReferentiel : public TCustomVerifiable {
 public:
  explicit TVerifierReferentiel(IInterface* noeud) : TCustomVerifiable(false, noeud) {
    DefinirOptions(OV_Globale, OptionsVerificationToutes);
    DefinirOptions(OV_Partielle, OptionsVerificationToutes);
    SetVerificationActive(false);
  }
  // Returns nil when nothing is wrong. The node checks run only if the tree changed since the last
  // verification, while the inherited verification runs in either case.
  TResultat* Verifier(TOptionsVerification* options) override {
    TErreur* erreurs = nullptr;
    if (VerificationActive())
      for (const std::string& a : TReferentiel::Anomalies())
        TErreur::RattacherA(new TErreur(a), erreurs, "TVerifierReferentiel.Verifier");
    // Anomalies has just switched this same verifier off, so it is put on again for the inherited
    // call.
    SetVerificationActive(true);
    TResultat* r = TCustomVerifiable::Verifier(options);
    if (r) {
      // The inherited result becomes a child of the error list; when the node checks found
      // nothing, an error is made just to carry it.
      TErreur* e = erreurs;
      if (!e) erreurs = e = new TErreur("TVerifierReferentiel.Verifier");
      e->AjouterFils(r);
    }
    SetVerificationActive(false);
    return erreurs;
  }
};

namespace {

// Holder of the tree and its verifier: created on first use, freed at
// program end.
class TReferentielManager : public TClasseFinalisable {
  Q_CLASS_META(TReferentielManager, TClasseFinalisable, TClasseFinalisableMeta)
 public:
  // With creer false, answers nil as long as nobody has needed the tree. On creation racine_ is
  // set first, then SupportsAs asks the root's GetInterface for its verifier, which is made at
  // that moment. Registering for finalisation here means that a program that never uses the tree
  // has nothing to free.
  static TNoeudReferentiel* Racine(bool creer) {
    if (!racine_ && creer) {
      racine_ = new TNoeudReferentiel(TArticle::StaticClass(), nullptr);
      InscrireAFinaliser(StaticClass());
      verificateur_ = SupportsAs<IVerifiable>(static_cast<TObject*>(racine_));
      TSingletonVerifiables::Ajouter(verificateur_);
    }
    return racine_;
  }
  static IVerifiable* Verificateur() {
    Racine(true);
    return verificateur_;
  }
  static void Finaliser() {
    // The root frees its verifier; the service lets it go first.
    if (verificateur_) TSingletonVerifiables::Retirer(verificateur_);
    verificateur_ = nullptr;
    // racine_ is cleared before the delete, so code run by the destruction that calls
    // NoeudDeClasse finds no tree and leaves it alone. For the same reason Modifie does nothing
    // from here on, verificateur_ being nil.
    TNoeudReferentiel* r = racine_;
    racine_ = nullptr;
    delete r;
  }
  // Classes whose node is being made (reference cycles stop there).
  static inline std::set<TClass>* enCours_ = nullptr;
  static inline IVerifiable* verificateur_ = nullptr;  // the root's

 private:
  static inline TNoeudReferentiel* racine_ = nullptr;  // plain pointer: usable at exit
};

// Reads the pointer directly, since going through Verificateur() would create the tree. Before the
// tree exists and after it is freed this does nothing.
void Modifie() {
  if (TReferentielManager::verificateur_) TReferentielManager::verificateur_->SetVerificationActive(true);
}

}  // namespace

// ---------------------------------------------------------------------------
// Nodes

TNoeudReferentiel::TNoeudReferentiel(TArticleClass classe, TNoeudReferentiel* parent)
    : FClasse(classe),
      FBasesEtTables(std::make_unique<TArrayOfBaseEtTable>(32, true, false, false)) {
  // Sorted and without duplicates, so that ContientBase and TableDeBase can search with the pair
  // (base, nil) and read the stored pair at the rank found.
  FBasesEtTables->SetToujoursTrie(true);
  FBasesEtTables->SetAvecDoublons(false);
  if (classe && classe->ListeChampsPublies) FChamps = classe->ListeChampsPublies(classe);
  // The published list is taken to begin with the parent's fields, so this count is also the index
  // of the first field of the class itself.
  if (parent && parent->FChamps) FNombreChampsParent = parent->FChamps->Nombre();
}

TNoeudReferentiel::TNoeudReferentiel() = default;

// The verifier is made on the first request and stays owned by the node. Once the destructor has
// started, the request goes to the inherited answer, so no verifier is made for a dying node.
bool TNoeudReferentiel::GetInterface(const TGUID& iid, void** obj) {
  if (iid == IVerifiable::IID && !FEnDestruction) {
    *obj = static_cast<IVerifiable*>(Verificateur());
    return true;
  }
  return TArbre::GetInterface(iid, obj);
}

TVerifierReferentiel* TNoeudReferentiel::Verificateur() {
  if (!FVerificateur) FVerificateur = std::make_unique<TVerifierReferentiel>(static_cast<TObjetInterfacable*>(this));
  return FVerificateur.get();
}

// The flag is set in the body, hence before the members and the inherited part are destroyed.
// GetInterface, RetirerTable and RetirerReference test it.
TNoeudReferentiel::~TNoeudReferentiel() {
  // The tree's inherited destructor frees the children, last first.
  FEnDestruction = true;
}

// Returns a new vector, so a caller's loop is not disturbed if children are added meanwhile.
std::vector<TNoeudReferentiel*> TNoeudReferentiel::Fils() const {
  std::vector<TNoeudReferentiel*> fils;
  for (Integer i = 0; i < NombreFils(); ++i) fils.push_back(static_cast<TNoeudReferentiel*>(Fils(i)));
  return fils;
}

// The maximum gives 0, not a negative count, if a class publishes fewer fields than its parent.
Integer TNoeudReferentiel::NombreChampsPropres() const {
  return FChamps ? std::max(0, FChamps->Nombre() - FNombreChampsParent) : 0;
}

// The index counts from the first own field: with 3 fields in the parent and 5 in all,
// ChampPropre(1) is field 4 of the whole list and ChampPropre(2) is nil.
TChampPublie* TNoeudReferentiel::ChampPropre(Integer i) const {
  return i >= 0 && i < NombreChampsPropres() ? FChamps->Champ(FNombreChampsParent + i) : nullptr;
}

// Here the number counts from the start of the whole list, inherited fields included.
TChampPublie* TNoeudReferentiel::ChampPublie(Integer numero) const {
  return FChamps && numero >= 0 && numero < FChamps->Nombre() ? FChamps->Champ(numero) : nullptr;
}

// The ranks are gathered from the node up to the root and written in reverse: ids of 1, 0, 0 give
// "0.0.1", the root's own rank coming first.
std::string TNoeudReferentiel::Adresse() const {
  std::vector<Integer> ids;
  for (const TNoeudReferentiel* n = this; n; n = n->Parent()) ids.push_back(n->FId);
  std::string a;
  for (auto it = ids.rbegin(); it != ids.rend(); ++it) a += (a.empty() ? "" : ".") + IntToStr(*it);
  return a;
}

std::string TNoeudReferentiel::Description() const {
  return Format("Classe = %s; Adresse = %s; Nombre champs = %d; Nombre tables = %d",
                {std::string(FClasse ? FClasse->Name : ""), Adresse(), NombreChampsPropres(),
                 FBasesEtTables->NombreElements()});
}

bool TNoeudReferentiel::ContientBase(TBase* base) const {
  Integer rang;
  return FBasesEtTables->Chercher({base, nullptr}, rang);
}

// Nil has two meanings: the base is unknown here, or it is only marked here because a table lies
// further down. ContientBase tells them apart.
TCustomTable* TNoeudReferentiel::TableDeBase(TBase* base) const {
  Integer rang;
  return FBasesEtTables->Chercher({base, nullptr}, rang) ? FBasesEtTables->GetElementDuNieme(rang).Table : nullptr;
}

Integer TNoeudReferentiel::AjouterFils(TArbre* noeud) {
  // Only nodes of the tree hang under a node.
  if (!dynamic_cast<TNoeudReferentiel*>(noeud)) return -1;
  Integer position = TArbre::AjouterFils(noeud);
  if (position >= 0) {
    // All children are renumbered, not only the new one, since FId must equal the rank among
    // siblings wherever the node was put in.
    Renumeroter();
    Modifie();
  }
  return position;
}

Boolean TNoeudReferentiel::RetirerFils(TArbre* noeud) {
  // Read before the removal, which clears the link; without it the siblings left behind could not
  // be renumbered.
  TNoeudReferentiel* parent = noeud ? static_cast<TNoeudReferentiel*>(noeud->Parent()) : nullptr;
  Boolean present = TArbre::RetirerFils(noeud);
  if (present && parent && !noeud->Parent()) {
    parent->Renumeroter();
    // The node taken out is a root until it is added elsewhere.
    auto* n = static_cast<TNoeudReferentiel*>(noeud);
    n->FId = 0;
    n->FNiveau = 0;
    n->Renumeroter();
    Modifie();
  }
  return present;
}

// Sets rank and depth for the whole subtree, from the top down because a child's depth is derived
// from its parent's. Comparer and Adresse depend on both being current.
void TNoeudReferentiel::Renumeroter() {
  for (Integer i = 0; i < NombreFils(); ++i) {
    auto* f = static_cast<TNoeudReferentiel*>(Fils(i));
    f->FId = i;
    f->FNiveau = FNiveau + 1;
    f->Renumeroter();
  }
}

// Climbs the class's ancestors by recursion up to TArticle, then finds each class among its parent
// node's children on the way back. One ancestor without a node is enough to answer nil. The
// InheritsFrom test guarantees that the climb meets TArticle.
TNoeudReferentiel* TNoeudReferentiel::NoeudDeClasse(TClass classe) {
  TNoeudReferentiel* racine = TReferentielManager::Racine(false);
  if (!racine || !classe) return nullptr;
  if (classe == TArticle::StaticClass()) return racine;
  if (!classe->InheritsFrom(TArticle::StaticClass())) return nullptr;
  TNoeudReferentiel* parent = NoeudDeClasse(classe->Parent);
  if (!parent) return nullptr;
  for (Integer i = 0; i < parent->NombreFils(); ++i)
    if (auto* f = static_cast<TNoeudReferentiel*>(parent->Fils(i)); f->FClasse == classe) return f;
  return nullptr;
}

// Finds or makes the node of a class, after those of the classes it refers to and of its parent.
// If A refers to B and both derive directly from TArticle, Noeud(A) adds B to the root before A.
// Nil and TArticle both give the root.
TNoeudReferentiel* TNoeudReferentiel::Noeud(TArticleClass classe) {
  TNoeudReferentiel* racine = TReferentielManager::Racine(true);
  if (!classe || classe == TArticle::StaticClass()) return racine;
  if (TNoeudReferentiel* n = NoeudDeClasse(classe)) return n;
  // The classes this one refers to come first; a class met again while its
  // node is being made (a cycle of references) is not waited for.
  std::set<TClass> enCours;
  // The outermost call lends its local set to the nested ones through enCours_. Classes stay in
  // the set until that call ends, which does no harm, as a finished class already has its node.
  bool premier = !TReferentielManager::enCours_;
  if (premier) TReferentielManager::enCours_ = &enCours;
  TReferentielManager::enCours_->insert(classe);
  if (classe->ListeChampsPublies) {
    std::unique_ptr<TListeChampsPublies> champs = classe->ListeChampsPublies(classe);
    for (Integer i = 0; i < champs->Nombre(); ++i) {
      TChampPublie* c = champs->Champ(i);
      if (c && c->EstReferenceArticle() && !TReferentielManager::enCours_->count(c->Classe()))
        Noeud(TArticle::ClasseArticle(c->Classe()));
    }
  }
  TNoeudReferentiel* parent = Noeud(TArticle::ClasseArticle(classe->Parent));
  // If P refers to its own subclass C, Noeud(P) calls Noeud(C), which needs its parent and calls
  // Noeud(P) again; that inner call skips C and makes P. Without this second search the outer call
  // would add P twice.
  TNoeudReferentiel* n = NoeudDeClasse(classe);  // made meanwhile through a reference
  if (!n) {
    n = new TNoeudReferentiel(classe, parent);
    parent->AjouterFils(n);
  }
  // The set dies with this call, so the shared pointer must not outlive it.
  if (premier) TReferentielManager::enCours_ = nullptr;
  return n;
}

// Orders two nodes by their place in the tree: the deeper one is raised to the other's level, then
// both climb until they are siblings. The result is 0 when a node is nil or when one node is the
// other or its ancestor.
Integer TNoeudReferentiel::Comparer(TNoeudReferentiel* a, TNoeudReferentiel* b) {
  if (!a || !b) return 0;
  while (a->FNiveau > b->FNiveau) a = a->Parent();
  while (b->FNiveau > a->FNiveau) b = b->Parent();
  if (a == b) return 0;
  while (a->Parent() != b->Parent()) {
    a = a->Parent();
    b = b->Parent();
  }
  // The node that comes first is the greater one. For "0.0.3" and "0.1", the first climbs to
  // "0.0", and rank 0 against rank 1 gives 1.
  return a->FId < b->FId ? 1 : -1;
}

// ---------------------------------------------------------------------------
// The tree's operations

TNoeudReferentiel* TReferentiel::Racine() { return TReferentielManager::Racine(true); }

TNoeudReferentiel* TReferentiel::DeclarerClasse(TArticleClass classe) { return TNoeudReferentiel::Noeud(classe); }

// Files the table under its class for its base, making the class's node if needed. A table without
// a base is ignored.
void TReferentiel::DeclarerTable(TCustomTable* table) {
  if (!table || !table->Base()) return;
  TNoeudReferentiel* n = DeclarerClasse(table->ClasseArticle());
  TBase* base = table->Base();
  n->FBasesEtTables->Ajouter({base, table});
  // Only classes derived from TBase are noted, each once per node.
  if (base->ClassType() != TBase::StaticClass() &&
      std::find(n->FClassesBases.begin(), n->FClassesBases.end(), base->ClassType()) == n->FClassesBases.end())
    n->FClassesBases.push_back(base->ClassType());
  // Ancestors get the base with a nil table, the mark that lets the walks know a table lies below.
  // One that already has the base keeps its entry, which may name a table of its own.
  for (TNoeudReferentiel* a = n->Parent(); a; a = a->Parent())
    if (!a->ContientBase(base)) a->FBasesEtTables->Ajouter({base, nullptr});
  Modifie();
}

void TReferentiel::RetirerTable(TCustomTable* table) {
  if (!table || !table->Base()) return;
  TNoeudReferentiel* n = TNoeudReferentiel::NoeudDeClasse(table->ClasseArticle());
  if (!n || n->FEnDestruction) return;
  TBase* base = table->Base();
  // Only the table on record may remove the entry; another table of the same class and base leaves
  // it in place.
  if (n->TableDeBase(base) != table) return;
  n->FBasesEtTables->Retirer({base, nullptr});
  // An ancestor keeps (base, none) while a table of the base remains below it.
  for (TNoeudReferentiel* a = n->Parent(); a; a = a->Parent()) {
    bool reste = false;
    // Once an ancestor has another child with this base, the climb stops, as the nodes above it
    // still need their mark too.
    for (TNoeudReferentiel* f : a->Fils()) reste = reste || f->ContientBase(base);
    if (reste) break;
    a->FBasesEtTables->Retirer({base, nullptr});
  }
  Modifie();
}

// Registers the field on the node of the class it refers to, not of the class that contains it.
// Declaring the same field again changes nothing.
void TReferentiel::DeclarerReference(TChampReference* champ, TClass classeReferencee) {
  TNoeudReferentiel* n = DeclarerClasse(TArticle::ClasseArticle(classeReferencee));
  if (!n || std::find(n->FReferences.begin(), n->FReferences.end(), champ) != n->FReferences.end()) return;
  n->FReferences.push_back(champ);
  Modifie();
}

// Finds the node through the field's referenced class, which must therefore still be the one it
// was declared with.
void TReferentiel::RetirerReference(TChampReference* champ) {
  TNoeudReferentiel* n = TNoeudReferentiel::NoeudDeClasse(champ ? champ->ClasseReferencee() : nullptr);
  if (!n || n->FEnDestruction) return;
  auto it = std::find(n->FReferences.begin(), n->FReferences.end(), champ);
  if (it == n->FReferences.end()) return;
  n->FReferences.erase(it);
  Modifie();
}

// An undeclared class gives an empty list, not nil, so callers can loop without a test.
std::unique_ptr<TListeChampsPublies> TReferentiel::ListeChampsPublies(TArticleClass classe) {
  TNoeudReferentiel* n = TNoeudReferentiel::NoeudDeClasse(classe);
  if (!n || !classe->ListeChampsPublies) return std::make_unique<TListeChampsPublies>();
  return classe->ListeChampsPublies(classe);
}

TInfosAcces* TReferentiel::InfosAcces(TArticleClass classe, Integer numeroChamp) {
  TNoeudReferentiel* n = TNoeudReferentiel::NoeudDeClasse(classe);
  TChampPublie* c = n ? n->ChampPublie(numeroChamp) : nullptr;
  return c ? c->InfosAcces() : nullptr;
}

namespace {
// A node without the base has no table of it below either, thanks to the marks set by
// DeclarerTable, so the whole branch is skipped.
void TablesSousNoeud(TNoeudReferentiel* n, TBase* base, std::vector<TCustomTable*>& tables) {
  if (!n->ContientBase(base)) return;
  if (TCustomTable* t = n->TableDeBase(base)) tables.push_back(t);
  for (TNoeudReferentiel* f : n->Fils()) TablesSousNoeud(f, base, tables);
}
}  // namespace

std::vector<TCustomTable*> TReferentiel::Tables(TClass classe, TBase* base) {
  std::vector<TCustomTable*> tables;
  if (TNoeudReferentiel* n = TNoeudReferentiel::NoeudDeClasse(classe)) TablesSousNoeud(n, base, tables);
  return tables;
}

// Collects the articles of one base that refer to the given one and that the filter accepts. It
// climbs from the class of the referenced article to the root because a field declared for an
// ancestor class can designate this article as well. The caller gets a new list, empty when the
// reference has no table.
TListeArticles* TReferentiel::ArticlesReferencant(const TypeReferenceArticle& reference,
                                                  TCustomFiltreArticle* filtre, Integer option, TBase* base) {
  auto* liste = new TListeArticles(true, true, 32);
  if (!reference.Table) return liste;
  TCustomFiltreArticle tous;
  if (!filtre) filtre = &tous;
  for (TNoeudReferentiel* n = TNoeudReferentiel::NoeudDeClasse(reference.Table->ClasseArticle()); n;
       n = n->Parent()) {
    // A copy: filters may change references (and so the index being read).
    std::vector<TChampReference*> champs = n->References();
    for (TChampReference* c : champs) {
      TCustomTable* t = c->Table();
      if (!t || t->Base() != base) continue;
      // Work copies hold values, not articles: a deletion never cascades
      // into a transient table (its own class's or another's).
      if (filtre->IgnorerTransitoires && t->EstTableDeTransitoires()) continue;
      for (Integer l : c->LignesReferencant(reference)) {
        // The filter must know the referring article before Filtrer is asked about the field. An
        // article that refers through two fields is put to the filter once for each.
        filtre->DefinirReference(TypeReferenceArticle::Vers(t, l));
        if (filtre->Filtrer(c)) liste->AjouterNumero(l, t);
      }
    }
  }
  return liste;
}

TListeArticles* TReferentiel::ArticlesReferencantArticle(TArticle* article, TCustomFiltreArticle* filtre,
                                                         Integer option, TBase* base) {
  TypeReferenceArticle r;
  // For a nil article r stays empty, and the call below answers an empty list.
  if (article) article->Reference(r);
  return ArticlesReferencant(r, filtre, option, base);
}

namespace {
// Visits a node's table before those of its children, in sibling order. True from the visitor ends
// the whole walk, because each level passes it up at once.
bool ParcourirNoeud(TNoeudReferentiel* n, const std::function<bool(TCustomTable*)>& visiteur, TBase* base) {
  if (!n->ContientBase(base)) return false;
  if (TCustomTable* t = n->TableDeBase(base))
    if (visiteur(t)) return true;
  std::vector<TNoeudReferentiel*> fils = n->Fils();
  for (TNoeudReferentiel* f : fils)
    if (ParcourirNoeud(f, visiteur, base)) return true;
  return false;
}
}  // namespace

// Does not create the tree. False means that the visitor never asked to stop, including when there
// was nothing to visit.
bool TReferentiel::Parcourir(const std::function<bool(TCustomTable*)>& visiteur, TBase* base) {
  TNoeudReferentiel* r = TReferentielManager::Racine(false);
  return r && ParcourirNoeud(r, visiteur, base);
}

Integer TReferentiel::NombreInstances(TBase* base) {
  Integer n = 0;
  Parcourir([&n](TCustomTable*) {
    ++n;
    // False keeps the walk going, so every table of the base is counted.
    return false;
  }, base);
  return n;
}

void TReferentiel::SupprimerTables(TBase* base) {
  // The tables are gathered first because RetirerTable changes the very entries that Parcourir
  // reads.
  std::vector<TCustomTable*> tables;
  Parcourir([&tables](TCustomTable* t) {
    tables.push_back(t);
    return false;
  }, base);
  // Referencing classes come after the classes they refer to: freed first.
  for (auto it = tables.rbegin(); it != tables.rend(); ++it) {
    // Taken off the tree while the table is still alive, as its class and base are needed to find
    // the entry.
    RetirerTable(*it);
    delete *it;
  }
}

void TReferentiel::CopierTables(TBase* source, TBase* cible) {
  // The target is emptied before the copy, so it ends up with copies of the source's tables only.
  SupprimerTables(cible);
  std::vector<TCustomTable*> tables;
  Parcourir([&tables](TCustomTable* t) {
    tables.push_back(t);
    return false;
  }, source);
  // Tables are made in tree order, which normally puts the classes referred to before those that
  // refer to them.
  for (TCustomTable* t : tables) {
    TCustomTable* copie = cible->CreerTable(t->ClasseArticle());
    copie->Assigner(t, 0, cible);
  }
}

// ---------------------------------------------------------------------------
// Verification

bool TReferentiel::VerificationActive() { return TReferentielManager::Verificateur()->VerificationActive(); }
void TReferentiel::SetVerificationActive(bool actif) {
  TReferentielManager::Verificateur()->SetVerificationActive(actif);
}
IVerifiable* TReferentiel::Verifiable() { return TReferentielManager::Verificateur(); }
TResultat* TReferentiel::Verifier(TOptionsVerification* options) {
  return TReferentielManager::Verificateur()->Verifier(options);
}

namespace {

// The field class a published field is stored in (reference, object and
// interface fields by their kind, the others through the registry).
TClass ClasseDeStockage(TChampPublie* c) {
  // Tested first because a reference field can also have the type tkClass and would otherwise pass
  // for an object field.
  if (c->EstReferenceArticle()) return TChampReference::StaticClass();
  if (c->Type() == tkClass) return TChampObject::StaticClass();
  if (c->Type() == tkInterface) return TChampInterface::StaticClass();
  return TCustomChamp::ClasseDuType(c->NomDuType());
}

// The steps of a derived field's path that cannot be followed: a class that
// is no article class or lacks the field; a step before the last whose field
// is no reference field (nothing to move through); a last step whose field
// is not stored like the derived field (an object field takes any: it
// answers the list or the values reached).
void VerifierChemin(TChampPublie* derive, std::vector<std::string>& anomalies) {
  TInfosAcces* chemin = derive->InfosAcces();
  for (Integer i = 0, n = chemin->NombreElements(); i < n; ++i) {
    TypeItemInfoAcces e = chemin->GetElementDuNieme(i);
    TArticleClass classe = TArticle::ClasseArticle(e.ClasseArticle);
    std::unique_ptr<TListeChampsPublies> champs;
    // The list made for this step owns the field c points to, so c is valid only within this turn
    // of the loop.
    if (classe && classe->ListeChampsPublies) champs = classe->ListeChampsPublies(classe);
    TChampPublie* c = champs && e.NumeroChamp >= 0 && e.NumeroChamp < champs->Nombre() ? champs->Champ(e.NumeroChamp)
                                                                                        : nullptr;
    bool correct = c != nullptr;
    // In a path of three steps, steps 0 and 1 must be reference fields and step 2 must be stored
    // like the derived field. A path of one step gets only the last check.
    if (correct && i < n - 1) correct = c->EstReferenceArticle();
    if (correct && i == n - 1 && !(derive->Type() == tkClass && !derive->EstReferenceArticle()))
      correct = ClasseDeStockage(c) == ClasseDeStockage(derive);
    if (!correct)
      anomalies.push_back(Format("L'élément (%s, %s) du chemin est incorrect",
                                 {std::string(e.ClasseArticle ? e.ClasseArticle->Name : "NIL"), IntToStr(e.NumeroChamp)}));
  }
}

// Checks one node and then its children, adding a message for each fault instead of stopping at
// the first.
void VerifierNoeud(TNoeudReferentiel* n, std::vector<std::string>& anomalies) {
  // The parent node must stand for the direct parent class; a more distant ancestor is reported as
  // well.
  if (TNoeudReferentiel* p = n->Parent(); p && n->ClasseArticle()->Parent != p->ClasseArticle())
    anomalies.push_back(Format("La classe du noeud parent (%s) n'est pas un ancêtre de la classe du noeud (%s)",
                               {std::string(p->ClasseArticle()->Name), std::string(n->ClasseArticle()->Parent->Name)}));
  const TArrayOfBaseEtTable& paires = n->BasesEtTables();
  for (Integer i = 0; i < paires.NombreElements(); ++i) {
    TypeBaseEtTable bt = paires.GetElementDuNieme(i);
    if (!bt.Base && !bt.Table) {
      anomalies.push_back(Format("Table et Base à NIL pour le noeud : %s", {n->Description()}));
      continue;
    }
    // A missing mark would make the walks skip this table, since they give up at the first node
    // without the base.
    if (bt.Base && n->Parent() && !n->Parent()->ContientBase(bt.Base))
      anomalies.push_back(Format("Le père du noeud devrait avoir la même base : %s", {n->Description()}));
    // Within one base, a class with a table may not have a subclass that has one too.
    if (bt.Base && bt.Table)
      for (TNoeudReferentiel* f : n->Fils())
        if (f->ContientBase(bt.Base))
          anomalies.push_back(Format("Un fils du noeud ne doit pas avoir la même base : %s", {n->Description()}));
    if (!bt.Table) continue;
    for (Integer c = 0; c < bt.Table->NombreChamps(); ++c) {
      auto* ref = dynamic_cast<TChampReference*>(bt.Table->Champ(c));
      if (!ref) continue;
      TNoeudReferentiel* cible = TNoeudReferentiel::NoeudDeClasse(ref->ClasseReferencee());
      // Negative means that the class referred to comes after this one in the tree. If A (rank 0)
      // and B (rank 1) refer to each other, A's table is reported and B's is not. A reference to
      // the class itself or to an ancestor compares 0 and passes.
      if (cible && TNoeudReferentiel::Comparer(cible, n) < 0) {
        anomalies.push_back(Format("Erreur d'ordonnancement des tables dans le référentiel : %s --> %s",
                                   {std::string(n->ClasseArticle()->Name), std::string(ref->ClasseReferencee()->Name)}));
        // One message per table is enough, however many of its fields are out of order.
        break;
      }
    }
  }
  // Inherited fields are left out because the ancestor's node checks them.
  for (Integer i = 0; i < n->NombreChampsPropres(); ++i)
    if (TChampPublie* c = n->ChampPropre(i); c && c->AvecInfosAcces()) VerifierChemin(c, anomalies);
  for (TNoeudReferentiel* f : n->Fils()) VerifierNoeud(f, anomalies);
}
}  // namespace

// Gathers the messages for the whole tree, none when it was not created yet.
std::vector<std::string> TReferentiel::Anomalies() {
  std::vector<std::string> anomalies;
  if (TNoeudReferentiel* r = TReferentielManager::Racine(false)) VerifierNoeud(r, anomalies);
  // Marks the tree as verified until Modifie is next called. This goes through Verificateur(),
  // which creates the tree if there was none.
  SetVerificationActive(false);
  return anomalies;
}
