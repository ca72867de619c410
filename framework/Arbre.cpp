/*
 * Keeps two kinds of tree. The first links nodes through INoeud: TDelegueNoeud holds its parent
 * and a TTableauNoeudsFils of plain pointers, and SetParent, AjouterFils and RetirerFils call one
 * another until both ends of a link agree. Its children are detached, not freed, when a node goes.
 * The second, TArbre, owns its children: deleting a node deletes its subtree, and Sauver and
 * Charger carry that subtree through a formatter. TArbreTemporaire adds that a node without a
 * parent is handed to the collector until a tree takes it.
 */
#include "framework/Arbre.h"

#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

Q_RESOURCESTRING(SArbreNoeudAttendu,
                 "Erreur de lecture du flux : un noeud d'arbre était attendu, la classe %s a été lue");

Q_INSCRIRE_CLASSES(TArbre, TArbreTemporaire)

// ---- TTableauNoeudsFils ----------------------------------------------------------

TTableauNoeudsFils::~TTableauNoeudsFils() {
  // The child leaves the list before SetParent is called, since that call can come back to the
  // former parent. The front is read afresh on each turn, so no iterator is held across the
  // callback.
  while (!fils_.empty()) {
    INoeud* fils = fils_.front();
    fils_.erase(fils_.begin());
    fils->SetParent(nullptr);
  }
}

bool TTableauNoeudsFils::Contient(INoeud* noeud) const {
  for (INoeud* f : fils_)
    if (f == noeud) return true;
  return false;
}

bool TTableauNoeudsFils::Ajouter(INoeud* noeud) {
  // Refusing a duplicate lets SetParent and AjouterFils call each other without listing the child
  // twice.
  if (!noeud || Contient(noeud)) return false;
  fils_.push_back(noeud);
  return true;
}

bool TTableauNoeudsFils::Retirer(INoeud* noeud) {
  for (auto it = fils_.begin(); it != fils_.end(); ++it)
    if (*it == noeud) {
      fils_.erase(it);
      return true;
    }
  return false;
}

// ---- TDelegueNoeud ---------------------------------------------------------------

TDelegueNoeud::TDelegueNoeud(IInterface* proprietaire) : TObjetInterfacable(proprietaire) {}

TDelegueNoeud::~TDelegueNoeud() {
  SurChangementParent = nullptr;  // the owner is going: nothing to tell
  SetParent(nullptr);
  // Forgotten before it is freed: the children it detaches call back
  // RetirerFils, which must not free it a second time.
  std::unique_ptr<TTableauNoeudsFils> fils = std::move(fils_);
  fils.reset();
}

bool TDelegueNoeud::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<INoeud>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
}

void TDelegueNoeud::SetParent(INoeud* parent) {
  // A node under itself would make every upward walk endless.
  for (INoeud* a = parent; a; a = a->GetParent())
    if (a == this) return;
  // An unchanged parent skips the detachment and the notification, but the node is still offered
  // to the parent's list below.
  if (parent != parent_) {
    INoeud* ancien = parent_;
    // Set before the old parent is told: its RetirerFils then finds that GetParent is no longer
    // itself and does not call SetParent(nullptr), which would undo the move.
    parent_ = parent;
    if (ancien) ancien->RetirerFils(this);
    if (SurChangementParent) SurChangementParent(ancien, parent);
  }
  if (parent) parent->AjouterFils(this);
}

void TDelegueNoeud::AjouterFils(INoeud* fils) {
  if (!fils) return;
  for (INoeud* a = this; a; a = a->GetParent())
    if (a == fils) return;  // this node or one of its ancestors: a cycle
  if (!fils_) fils_ = std::make_unique<TTableauNoeudsFils>();
  fils_->Ajouter(fils);
  // When the call came from SetParent the parent already matches and the exchange ends here.
  // Otherwise SetParent calls back once, and Ajouter ignores the repeat.
  if (fils->GetParent() != this) fils->SetParent(this);
}

void TDelegueNoeud::RetirerFils(INoeud* fils) {
  if (fils_) {
    fils_->Retirer(fils);
    // The list exists only while there are children; NombreFils and Fils must therefore cope with
    // a null fils_.
    if (fils_->NombreElements() == 0) fils_.reset();
  }
  if (fils && fils->GetParent() == this) fils->SetParent(nullptr);
}

// Nearest first: the direct parent opens the list and the root closes it. A root gives an empty
// list.
std::vector<INoeud*> TDelegueNoeud::Ancetres() {
  std::vector<INoeud*> ancetres;
  for (INoeud* p = parent_; p; p = p->GetParent()) ancetres.push_back(p);
  return ancetres;
}

INoeud* TDelegueNoeud::Racine() {
  INoeud* racine = this;
  while (INoeud* p = racine->GetParent()) racine = p;
  return racine;
}

std::vector<INoeud*> TDelegueNoeud::Fils() { return fils_ ? fils_->Elements() : std::vector<INoeud*>(); }

// Depth first, each child just before its own descendants: with A over B and C, and B over D, A
// gives B, D, C.
std::vector<INoeud*> TDelegueNoeud::Descendants() {
  std::vector<INoeud*> descendants;
  for (INoeud* f : Fils()) {
    descendants.push_back(f);
    for (INoeud* d : f->Descendants()) descendants.push_back(d);
  }
  return descendants;
}

std::vector<INoeud*> TDelegueNoeud::Feuilles() {
  // A node without children is its own single leaf, which also ends the recursion.
  if (NombreFils() == 0) return {this};
  std::vector<INoeud*> feuilles;
  for (INoeud* f : Fils())
    for (INoeud* d : f->Feuilles()) feuilles.push_back(d);
  return feuilles;
}

// ---- TArbre ----------------------------------------------------------------------

TArbre::TArbre() : fils_(std::make_unique<TListeObjetsInterfacable>(true)) {}

TArbre::~TArbre() {
  // Out of the parent's list first: that list would otherwise free it again.
  if (parent_ && parent_->fils_) parent_->fils_->Extract(this);
  parent_ = nullptr;
  LibererFils();
}

void TArbre::LibererFils() {
  if (!fils_) return;
  // Each child is taken out and detached by hand before it is freed, so it
  // neither looks back into this list nor goes to the collector.
  while (fils_->Count() > 0) {
    auto* fils = static_cast<TArbre*>(fils_->Extract(fils_->Last()));
    fils->parent_ = nullptr;
    delete fils;
  }
}

bool TArbre::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ITracable>(this, iid, obj) || TCustomSerializable::GetInterface(iid, obj);
}

// Searches the whole subtree, this node included, not just the direct children.
bool TArbre::Contient(const TArbre* noeud) const {
  if (!noeud) return false;
  if (noeud == this) return true;
  for (Integer i = 0; i < fils_->Count(); ++i)
    if (Fils(i)->Contient(noeud)) return true;
  return false;
}

// Moves the node here from wherever it was. Answers -1 with nothing changed for null, itself or a
// node that is already a direct child, else the result of the list's Add.
Integer TArbre::AjouterFils(TArbre* noeud) {
  // A node is never its own child (the walks would never end).
  if (!noeud || noeud == this || noeud->parent_ == this) return -1;
  if (noeud->Contient(this)) {
    // Adding an ancestor (or this node itself): this node first steps out of
    // its way, taking its place under the ancestor's parent.
    if (parent_) parent_->RetirerFils(this);
    // With R over A over B over C, C.AjouterFils(A) takes C out of B, puts it under R, then moves
    // A below it: R, C, A, B. If A was the root, C becomes the root.
    if (noeud->parent_) noeud->parent_->AjouterFils(this);
  }
  // Must come before the Add below, or two owning lists would hold the same node.
  if (noeud->parent_) noeud->parent_->RetirerFils(noeud);
  noeud->SetParent(this);
  return fils_->Add(noeud);
}

// Reaches a node at any depth and takes it out of its own parent's list. The node is not freed: a
// plain TArbre is then the caller's to keep or delete.
Boolean TArbre::RetirerFils(TArbre* noeud) {
  const Boolean contient = Contient(noeud);
  if (contient && noeud->parent_) {
    noeud->parent_->fils_->Extract(noeud);
    noeud->SetParent(nullptr);
  }
  return contient;
}

// Visits the direct children only, in list order, and stops at the first for which Traiter answers
// true. Without children the answer is false.
Boolean TArbre::PourChaqueFils(TCustomTraiterInstance* visiteur) {
  Boolean reponse = false;
  for (Integer i = 0; i < fils_->Count(); ++i) {
    reponse = visiteur->Traiter(fils_->Items(i));
    if (reponse) break;
  }
  return reponse;
}

void TArbre::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  TCustomSerializable::Sauver(formateur, mode);
  // The count precedes the children because Charger needs it to know how many objects to read;
  // both methods must keep the same order.
  formateur->EcrireInteger(fils_->Count());
  for (Integer i = 0; i < fils_->Count(); ++i) formateur->EcrireObjet(fils_->Items(i), mode);
}

void TArbre::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  TCustomSerializable::Charger(formateur, mode);
  // The present children are freed before the new ones are read, so a failure further on does not
  // bring them back.
  LibererFils();
  Integer nombre = 0;
  formateur->LireInteger(nombre);
  VerifierNombreLu(formateur, nombre, 7, "noeuds fils");
  for (Integer i = 0; i < nombre; ++i) {
    std::unique_ptr<TObject> objet(formateur->LireObjet(mode));
    // A null object still uses up one of the announced children, so the node can end with fewer
    // than `nombre`.
    if (!objet) continue;
    // On a wrong class the exception leaves `objet` to free what was read; children already added
    // stay in place.
    if (!objet->Is<TArbre>())
      throw EInvalidCast(Format(LoadResString(SArbreNoeudAttendu), {objet->ClassName()}));
    AjouterFils(static_cast<TArbre*>(objet.release()));
  }
}

std::string TArbre::TracerElements(Boolean detaille, TCustomTraceur* traceur) {
  std::string texte;
  for (Integer i = 0; i < fils_->Count(); ++i) texte += Fils(i)->Tracer(detaille, traceur);
  return texte;
}

std::string TArbre::Tracer(Boolean detaille, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  return TracerBlocClasse(ClassName(), *this, detaille, traceur);
}

std::string TArbre::TexteTrace() { return GetTraceActive() ? Tracer(false, nullptr) : std::string(); }

// ---- TArbreTemporaire ------------------------------------------------------------

TArbreTemporaire::~TArbreTemporaire() {
  // Withdraws the node so that the collector does not keep a pointer to a freed object. The test
  // covers a node destroyed when there is no collector.
  if (TSingletonRamasseMiettes::Collecteur()) RetirerDuRamasseMiettes();
}

bool TArbreTemporaire::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IObjetTemporaire>(this, iid, obj) || TArbre::GetInterface(iid, obj);
}

// Ownership follows the parent: a tree's node is withdrawn from the collector, a detached one is
// entrusted to it. A move through AjouterFils does both in turn, as RetirerFils first sets a null
// parent.
void TArbreTemporaire::SetParent(TArbre* noeud) {
  if (noeud)
    RetirerDuRamasseMiettes();
  else
    ConfierAuRamasseMiettes();
  TArbre::SetParent(noeud);
}
