// Network peers and behaviours: how the orders of the client/server library
// (netlib/Ordres.h) are run for a peer.
//
// A behaviour is a class reference (behaviours are never instantiated) whose
// class operation Executer(order, peer) runs the order:
//   TComportementLocal           in this process (TOrdreReseau::ExecuterLocalement)
//   TComportementOrdreParDefaut  through the order's own peer (TOrdreReseau::Envoyer)
//   TComportementEnvoiRequete    as a request through the peer's transport
//   TComportementAsynchrone      posted through the peer's transport
// Each asks the peer, then the order, for the matching interface
// (IComportementLocal ...); when neither has it the answer is an error
// "Le comportement client serveur %s n'est pas implémenté par la classe %s".
//
// This edition has no transport: a base peer made without an owner that
// implements IInterlocuteurReseau gets TComportementLocal, and every order
// runs here:
//
//   auto* type = TGestionnaireTypesInterlocuteur::TypeInterlocuteur(
//       TTypeInterlocuteurPersistanceZV::StaticClass());
//   auto* pair = new TInterlocuteurBase(type, base, nullptr);   // owned by `type`
//   TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(pair);
//   TResultat* r = ordre->Envoyer();          // TComportementLocal -> Traiter
//
// Results: nil is success; every failure is an error object the caller owns
// (confided to the collector, so it may simply be dropped).
#pragma once

#include "database/ReseauInterlocuteurs.h"
#include "framework/Resultat.h"

class TOrdreReseau;

// The transport a peer may have as owner; nothing implements it in this
// edition but the peer itself, which forwards to its owner.
class IInterlocuteurReseau : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{7B2D9F41-3C86-4E5A-A0B7-9E1F4C6D2A83}");
  // `option` is always nil in this edition.
  virtual TResultat* EnvoyerRequete(TObject* ordre, IInterface* option) = 0;
  virtual void EnvoyerAsynchrone(TObject* ordre, Integer valeur) = 0;
  virtual Boolean EstConnecte() = 0;

 protected:
  ~IInterlocuteurReseau() = default;
};

// Run an order here.
class IComportementLocal : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{C3A85E12-6F49-4B07-8D2E-5A1B9C7E3F60}");
  virtual TResultat* ExecuterLocal(TObject* ordre) = 0;

 protected:
  ~IComportementLocal() = default;
};

// Send the order through its peer.
class IComportementOrdreParDefaut : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{4E91B6D3-2A75-4C18-B9F0-6D3E8A2C5B17}");
  virtual TResultat* ExecuterParDefaut(TObject* ordre) = 0;

 protected:
  ~IComportementOrdreParDefaut() = default;
};

// Send the order as a request.
class IComportementEnvoiRequete : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{8F06C2A4-D193-4E7B-A5C8-1B7D4E9F0A26}");
  virtual TResultat* ExecuterEnvoiRequete(TObject* ordre) = 0;

 protected:
  ~IComportementEnvoiRequete() = default;
};

// Post the order.
class IComportementAsynchrone : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{1A5E7D90-B426-4F3C-9E81-7C2A6B5D8E04}");
  virtual TResultat* ExecuterAsynchrone(TObject* ordre) = 0;

 protected:
  ~IComportementAsynchrone() = default;
};

// The class operation of the behaviours.
struct TComportementCSMeta : TClassInfo {
  // (order, peer or nil) -> result, nil for success.
  TResultat* (*Executer)(TObject* ordre, TObject* interlocuteur);

  template <class T>
  static TComportementCSMeta Of(TClassInfo base) {
    return {base, &T::Executer};
  }
};
// "class of TComportementCS"; nil stands for no behaviour.
using TComportementCSClass = const TComportementCSMeta*;

// The abstract behaviour: its Executer answers the "not implemented" error.
class TComportementCS : public TObjetInterfacable {
  Q_CLASS_META(TComportementCS, TObjetInterfacable, TComportementCSMeta)
 public:
  static TResultat* Executer(TObject* ordre, TObject* interlocuteur);

 protected:
  TComportementCS() = default;  // never instantiated
};

class TComportementLocal : public TComportementCS {
  Q_CLASS_META(TComportementLocal, TComportementCS, TComportementCSMeta)
 public:
  // The peer's IComportementLocal, else the order's, else the error filled
  // with this behaviour's and the order's class names.
  static TResultat* Executer(TObject* ordre, TObject* interlocuteur);

 protected:
  TComportementLocal() = default;
};

class TComportementOrdreParDefaut : public TComportementCS {
  Q_CLASS_META(TComportementOrdreParDefaut, TComportementCS, TComportementCSMeta)
 public:
  // The order's IComportementOrdreParDefaut, else the error (order's name).
  static TResultat* Executer(TObject* ordre, TObject* interlocuteur);

 protected:
  TComportementOrdreParDefaut() = default;
};

class TComportementEnvoiRequete : public TComportementCS {
  Q_CLASS_META(TComportementEnvoiRequete, TComportementCS, TComportementCSMeta)
 public:
  // The peer's IComportementEnvoiRequete, else the order's, else the error
  // filled with the peer's class name (the order's without a peer).
  static TResultat* Executer(TObject* ordre, TObject* interlocuteur);

 protected:
  TComportementEnvoiRequete() = default;
};

class TComportementAsynchrone : public TComportementCS {
  Q_CLASS_META(TComportementAsynchrone, TComportementCS, TComportementCSMeta)
 public:
  // As TComportementEnvoiRequete, with IComportementAsynchrone.
  static TResultat* Executer(TObject* ordre, TObject* interlocuteur);

 protected:
  TComportementAsynchrone() = default;
};

// A network peer: its owner (the object that may carry the transport), its
// behaviour (none at creation) and a 32-bit value (0 at creation).
class TInterlocuteurReseau : public TInterlocuteur,
                             public IInterlocuteurReseau,
                             public IComportementEnvoiRequete,
                             public IComportementAsynchrone,
                             public IComportementLocal {
  Q_CLASS(TInterlocuteurReseau, TInterlocuteur)
 public:
  TInterlocuteurReseau(TTypeInterlocuteur* type, TObject* proprietaire);

  Q_INTERFACED(TInterlocuteur)
  bool GetInterface(const TGUID& iid, void** obj) override;

  TObject* Proprietaire() const { return proprietaire_; }
  TComportementCSClass Comportement() const { return comportement_; }
  Integer Valeur() const { return valeur_; }
  void SetValeur(Integer valeur) { valeur_ = valeur; }

  // The behaviour's Executer(order, this peer); the "not implemented" error
  // (behaviour "NIL") for a peer without a behaviour.
  TResultat* Envoyer(TObject* ordre);

  // IInterlocuteurReseau, forwarded to the owner: nil / nothing / false
  // while the owner is not a connected transport.
  TResultat* EnvoyerRequete(TObject* ordre, IInterface* option) override;
  void EnvoyerAsynchrone(TObject* ordre, Integer valeur) override;
  Boolean EstConnecte() override;

  // IComportementEnvoiRequete: EnvoyerRequete(order, nil).
  TResultat* ExecuterEnvoiRequete(TObject* ordre) override;
  // IComportementAsynchrone: EnvoyerAsynchrone(order, this peer's value); nil.
  TResultat* ExecuterAsynchrone(TObject* ordre) override;
  // IComportementLocal: the order run in this process
  // (TOrdreReseau::Executer(TComportementLocal)); an object that is no order
  // answers the "not implemented" error.
  TResultat* ExecuterLocal(TObject* ordre) override;

 protected:
  TComportementCSClass comportement_ = nullptr;

 private:
  IInterlocuteurReseau* Transport() const;

  TObject* proprietaire_;
  Integer valeur_ = 0;
};

// The peer of a base: TComportementEnvoiRequete when the owner implements
// IInterlocuteurReseau, else TComportementLocal.
class TInterlocuteurBase : public TInterlocuteurReseau {
  Q_CLASS(TInterlocuteurBase, TInterlocuteurReseau)
 public:
  TInterlocuteurBase(TTypeInterlocuteur* type, TObject* base, TObject* proprietaire);
  TObject* Base() const { return base_; }

 private:
  TObject* base_;
};

// "Le comportement client serveur %s n'est pas implémenté par la classe %s"
// as a new confided error.
TResultat* ErreurComportementNonImplemente(const std::string& comportement, const std::string& classe);
