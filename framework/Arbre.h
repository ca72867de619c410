// Trees of nodes, in two forms.
//
// INoeud gives any interfaced object a parent and ordered children through a
// delegate (TDelegueNoeud) that the object aggregates and answers INoeud
// with; results and errors nest this way (framework/Resultat.h). The two
// sides of a link call each other once and stop, whichever side starts:
//
//   noeud->SetParent(parent);      // same as parent->AjouterFils(noeud)
//   parent->NombreFils();          // 1
//   noeud->SetParent(nullptr);     // same as parent->RetirerFils(noeud)
//
// A delegate owns its children array and frees it with itself (the children
// it lists are detached then, not freed: their owners decide their fate).
//
// TArbre is a serialisable tree node that owns its children (freeing a node
// frees its subtree); TArbreTemporaire is handed to the garbage collector
// whenever it is detached and taken back whenever it gets a parent.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/CompagnonTrace.h"
#include "framework/CustomSerializable.h"
#include "framework/ListeObjetsInterfacable.h"
#include "framework/RamasseMiettes.h"

class INoeud : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{F0DEFB87-F937-4052-84A6-FE52FAA1B301}");
  // nullptr for a root.
  virtual INoeud* GetParent() = 0;
  virtual void SetParent(INoeud* parent) = 0;
  // The parent, its parent and so on up to the root, nearest first.
  virtual std::vector<INoeud*> Ancetres() = 0;
  // The topmost ancestor, or the node itself when it has no parent.
  virtual INoeud* Racine() = 0;
  // The children in order (a copy).
  virtual std::vector<INoeud*> Fils() = 0;
  // Each child followed by its own descendants (depth first, pre-order).
  virtual std::vector<INoeud*> Descendants() = 0;
  // The node itself when it has no child, else its children's leaves in order.
  virtual std::vector<INoeud*> Feuilles() = 0;
  virtual Integer NombreFils() = 0;
  // The child at a 0-based position (insertion order); nullptr outside.
  virtual INoeud* FilsNumero(Integer position) = 0;
  virtual void AjouterFils(INoeud* fils) = 0;
  virtual void RetirerFils(INoeud* fils) = 0;

 protected:
  ~INoeud() = default;
};

// The children of one delegate node, in insertion order, without duplicates.
// Destroying it detaches every child still listed (sets its parent to nil).
class TTableauNoeudsFils : public TObjetInterfacable {
  Q_CLASS(TTableauNoeudsFils, TObjetInterfacable)
 public:
  TTableauNoeudsFils() = default;
  ~TTableauNoeudsFils() override;

  Integer NombreElements() const { return Integer(fils_.size()); }
  INoeud* Element(Integer position) const {
    return position >= 0 && position < NombreElements() ? fils_[position] : nullptr;
  }
  bool Contient(INoeud* noeud) const;
  // Appends unless present; answers whether it was added.
  bool Ajouter(INoeud* noeud);
  // Answers whether it was there.
  bool Retirer(INoeud* noeud);
  const std::vector<INoeud*>& Elements() const { return fils_; }

 private:
  std::vector<INoeud*> fils_;
};

// The node of an owner object: interface queries go to the owner (its
// controller), which answers INoeud with this delegate.
class TDelegueNoeud : public TObjetInterfacable, public INoeud {
  Q_CLASS(TDelegueNoeud, TObjetInterfacable)
 public:
  explicit TDelegueNoeud(IInterface* proprietaire);
  // Leaves the parent, then frees the children array (detaching each child).
  ~TDelegueNoeud() override;

  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  INoeud* GetParent() override { return parent_; }
  // When it differs from the current parent: stored, and the old parent asked
  // to RetirerFils (this node). Then a non-nil parent is asked to
  // AjouterFils (this node). A parent under this node (or the node itself)
  // is ignored: it would close a cycle.
  void SetParent(INoeud* parent) override;
  std::vector<INoeud*> Ancetres() override;
  INoeud* Racine() override;
  std::vector<INoeud*> Fils() override;
  std::vector<INoeud*> Descendants() override;
  std::vector<INoeud*> Feuilles() override;
  Integer NombreFils() override { return fils_ ? fils_->NombreElements() : 0; }
  INoeud* FilsNumero(Integer position) override { return fils_ ? fils_->Element(position) : nullptr; }
  // Adds unless present (the array is made on the first child), then sets
  // the child's parent to this node when it is not already. This node or
  // one of its ancestors is ignored.
  void AjouterFils(INoeud* fils) override;
  // Takes the child out (an emptied array is freed), then sets its parent to
  // nil when it is this node.
  void RetirerFils(INoeud* fils) override;

  // Told after each change of parent (old, new): owners that keep their
  // children's lifetimes use it.
  std::function<void(INoeud* ancien, INoeud* nouveau)> SurChangementParent;

 private:
  INoeud* parent_ = nullptr;
  std::unique_ptr<TTableauNoeudsFils> fils_;
};

// ---------------------------------------------------------------------------

class TArbre : public TCustomSerializable, public ITracable {
  Q_CLASS(TArbre, TCustomSerializable)
 public:
  // An empty owning children list, no parent.
  TArbre();
  // Leaves its parent's list, then frees its subtree.
  ~TArbre() override;

  Q_INTERFACED(TCustomSerializable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  TArbre* Parent() const { return parent_; }
  Integer NombreFils() const { return fils_->Count(); }
  TArbre* Fils(Integer position) const { return static_cast<TArbre*>(fils_->Items(position)); }

  // True when `noeud` is this node or lies anywhere under it.
  bool Contient(const TArbre* noeud) const;
  // Stores the parent reference only.
  virtual void SetParent(TArbre* noeud) { parent_ = noeud; }
  // Makes `noeud` the last child (it leaves its former parent; adding an
  // ancestor first moves this node out of its way, so no cycle forms).
  // Answers its position, or -1 for nil, this node itself, or a node
  // already a child here.
  virtual Integer AjouterFils(TArbre* noeud);
  // Detaches `noeud` (anywhere under this node, this node included) from
  // its parent without freeing it. Answers whether it lies under this node.
  virtual Boolean RetirerFils(TArbre* noeud);
  // Calls the visitor on each child in order until one answers true;
  // answers the last answer (false without children).
  Boolean PourChaqueFils(TCustomTraiterInstance* visiteur);

  // The number of children, then each child as an object.
  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  // Replaces the children with those read (each must be a TArbre, else
  // EInvalidCast).
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;

  Boolean GetTraceActive() override { return trace_.Active(); }
  void SetTraceActive(Boolean actif) override { trace_.SetActive(static_cast<TObjetInterfacable*>(this), actif); }
  std::string TracerProprietes(TCustomTraceur* traceur) override { return {}; }
  // Each child's trace in order.
  std::string TracerElements(Boolean detaille, TCustomTraceur* traceur) override;
  std::string Tracer(Boolean detaille, TCustomTraceur* traceur) override;
  std::string TexteTrace() override;

 private:
  void LibererFils();

  TCompagnonTrace trace_;
  std::unique_ptr<TListeObjetsInterfacable> fils_;
  TArbre* parent_ = nullptr;
};

// A tree node that belongs to the garbage collector while it has no parent.
class TArbreTemporaire : public TArbre, public IObjetTemporaire {
  Q_CLASS(TArbreTemporaire, TArbre)
 public:
  TArbreTemporaire() = default;
  ~TArbreTemporaire() override;

  Q_INTERFACED(TArbre)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // Taken back from the collector when given a parent, confided to it when
  // detached; then the parent is stored.
  void SetParent(TArbre* noeud) override;

  Boolean ConfierAuRamasseMiettes() override { return TSingletonRamasseMiettes::Ajouter(this); }
  Boolean RetirerDuRamasseMiettes() override { return TSingletonRamasseMiettes::Retirer(this); }
  Boolean EstConfie() override { return TSingletonRamasseMiettes::IndiceDe(this) >= 0; }
};
