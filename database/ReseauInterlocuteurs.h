// Peers and peer types of the client/server library, the part that the
// network bases of the article database need: a peer (TInterlocuteur) stands
// for the other side of an exchange and belongs to a peer type, which keeps
// its peers and the data connectors whose transactions it coordinates. The
// registry keeps one instance per peer-type class and the current peer, the
// default peer of every new order.
//
// The network peers with their behaviours are in netlib/Comportements.h.
//
//   TTypeInterlocuteur* t = TGestionnaireTypesInterlocuteur::TypeInterlocuteur(
//       TTypeInterlocuteurPersistanceZV::StaticClass());   // made on first request
//   auto* p = new TInterlocuteur(t);                       // registered: t owns it
//   TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(p);
//
// Lifetimes: a peer type lives from its first request to the program's end
// (TGestionnaireTypesInterlocuteur::Finaliser frees them, tests call it to
// start clean) and frees its peers. A peer that is freed earlier leaves its
// type's list and stops being the current peer. A peer whose type is not
// registered belongs to its creator.
#pragma once

#include <memory>
#include <string>

#include "containers/AssociationStringObject.h"
#include "containers/TypedArray.h"
#include "database/ReseauObjets.h"
#include "framework/ObjetInterfacable.h"

class TResultat;
class TTypeInterlocuteur;
class TBinaryFormatter;
class TArrayOfInterlocuteur;
class TArrayOfIConnecteurDeDonnee;

// An object that takes part in transactions.
class ITransactionnel : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{E41A7C93-0B5D-4F86-9E27-3C8D1B6A5F02}");
  virtual void DebuterTransaction() = 0;
  virtual void TerminerTransaction() = 0;
  // nil when every part succeeded.
  virtual TResultat* SerialiserTransaction(IFormatter* formateur) = 0;
  virtual TResultat* ValiderTransaction() = 0;
  virtual Boolean EnTransaction() = 0;

 protected:
  ~ITransactionnel() = default;
};

// A peer: the other side of an exchange.
class TInterlocuteur : public TObjetInterfacable {
  Q_CLASS(TInterlocuteur, TObjetInterfacable)
 public:
  // Keeps the type and registers the peer with the registry
  // (TGestionnaireTypesInterlocuteur::InscrireInterlocuteur).
  explicit TInterlocuteur(TTypeInterlocuteur* type);
  // Leaves its type's list and the current peer.
  ~TInterlocuteur() override;

  TTypeInterlocuteur* TypeInterlocuteur() const { return type_; }

 private:
  friend class TTypeInterlocuteur;
  TTypeInterlocuteur* type_;
};

// Peers, in the order they were added; traced as "Ident". Not stored: an
// element is written as nothing and read back as nil. The array releases
// nothing; the peer type frees its peers itself.
struct TMethodesInterlocuteur {
  TMethodesInterlocuteur() = delete;
  using Element = TInterlocuteur*;
  static constexpr const char* NomElement = "Ident";
  static TArrayOfInterlocuteur* CreerTableau(Integer elementsParPage, bool dynamique,
                                                          bool libererElements, bool temporaire);
  static void Copier(TInterlocuteur* const& element, TInterlocuteur*& copie, TCustomParametre*) { copie = element; }
  static Integer Comparer(TInterlocuteur* const& a, TInterlocuteur* const& b, TContexteComparaison, Integer);
  static void Tracer(TInterlocuteur* const& element, bool detaille, std::string& texte, TCustomTraceur* traceur);
  static void Ecrire(TInterlocuteur* const&, IFormatter*, TFormatSerialisationClass) {}
  static TInterlocuteur* Lire(IFormatter*, TFormatSerialisationClass) { return nullptr; }
};
Q_TYPED_ARRAY(TArrayOfInterlocuteur, TMethodesInterlocuteur);
inline TArrayOfInterlocuteur* TMethodesInterlocuteur::CreerTableau(Integer elementsParPage, bool dynamique,
                                                                   bool libererElements, bool temporaire) {
  return new TArrayOfInterlocuteur(elementsParPage, dynamique, libererElements, temporaire);
}

// Data-connector interfaces (never reference counted, never owned); traced
// as "Element". Like the other interface arrays, stored as slots only.
struct TMethodesIConnecteurDeDonnee {
  TMethodesIConnecteurDeDonnee() = delete;
  using Element = IConnecteurDeDonnee*;
  static constexpr const char* NomElement = "Element";
  static TArrayOfIConnecteurDeDonnee* CreerTableau(Integer elementsParPage, bool dynamique,
                                                                bool libererElements, bool temporaire);
  static void Copier(IConnecteurDeDonnee* const& element, IConnecteurDeDonnee*& copie, TCustomParametre*) {
    copie = element;
  }
  static Integer Comparer(IConnecteurDeDonnee* const& a, IConnecteurDeDonnee* const& b, TContexteComparaison,
                          Integer);
  static void Tracer(IConnecteurDeDonnee* const& element, bool detaille, std::string& texte,
                     TCustomTraceur* traceur);
  static void Ecrire(IConnecteurDeDonnee* const&, IFormatter*, TFormatSerialisationClass) {}
  static IConnecteurDeDonnee* Lire(IFormatter*, TFormatSerialisationClass) { return nullptr; }
};
Q_TYPED_ARRAY(TArrayOfIConnecteurDeDonnee, TMethodesIConnecteurDeDonnee);
inline TArrayOfIConnecteurDeDonnee* TMethodesIConnecteurDeDonnee::CreerTableau(Integer elementsParPage,
                                                                               bool dynamique, bool libererElements,
                                                                               bool temporaire) {
  return new TArrayOfIConnecteurDeDonnee(elementsParPage, dynamique, libererElements, temporaire);
}

// A peer type: its peers and its data connectors. Made by the registry with
// its class's default constructor (its virtual constructor).
class TTypeInterlocuteur : public TObjetInterfacable, public ITransactionnel {
  Q_CLASS(TTypeInterlocuteur, TObjetInterfacable)
 public:
  // Empty lists, not in a transaction.
  TTypeInterlocuteur();
  // Frees its peers.
  ~TTypeInterlocuteur() override;

  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // Adds the peer (a peer already there keeps its place); answers its index.
  Integer AjouterInterlocuteur(TInterlocuteur* interlocuteur);
  Integer NombreInterlocuteurs() const { return interlocuteurs_->NombreElements(); }
  TInterlocuteur* Interlocuteur(Integer rang) const { return interlocuteurs_->GetElementDuNieme(rang); }
  TArrayOfIConnecteurDeDonnee& Connecteurs() { return *connecteurs_; }

  // Raises the flag; every connector begins.
  void DebuterTransaction() override;
  // Lowers the flag; every connector ends; the formatter of the last
  // validation is released.
  void TerminerTransaction() override;
  // Every connector serialises into the formatter; their failures gathered
  // under "<class name> : SerialiserTransaction". nil when all succeeded.
  TResultat* SerialiserTransaction(IFormatter* formateur) override;
  // A new binary formatter over a new memory stream replaces the kept one;
  // answers SerialiserTransaction into it.
  TResultat* ValiderTransaction() override;
  Boolean EnTransaction() override { return enTransaction_; }
  // The formatter of the last validation, nil before one or after the end.
  IFormatter* FormateurTransaction() const;

 private:
  friend class TInterlocuteur;
  void RetirerInterlocuteur(TInterlocuteur* interlocuteur);

  std::unique_ptr<TArrayOfIConnecteurDeDonnee> connecteurs_;
  std::unique_ptr<TArrayOfInterlocuteur> interlocuteurs_;
  std::unique_ptr<TBinaryFormatter> formateur_;
  bool enTransaction_ = false;
  bool enDestruction_ = false;
};

// A peer type of bases, with a 32-bit value given at creation (0 when the
// registry makes it).
class TTypeInterlocuteurBase : public TTypeInterlocuteur {
  Q_CLASS(TTypeInterlocuteurBase, TTypeInterlocuteur)
 public:
  TTypeInterlocuteurBase() = default;
  explicit TTypeInterlocuteurBase(Integer valeur) : valeur_(valeur) {}
  Integer Valeur() const { return valeur_; }

 private:
  Integer valeur_ = 0;
};

// The peer type of the program's base object.
class TTypeInterlocuteurPersistanceZV : public TTypeInterlocuteurBase {
  Q_CLASS(TTypeInterlocuteurPersistanceZV, TTypeInterlocuteurBase)
 public:
  TTypeInterlocuteurPersistanceZV() = default;
};

// The registry of peer types (one instance per class, by class name) and the
// current peer.
class TGestionnaireTypesInterlocuteur : public TClasseFinalisable {
  Q_CLASS_META(TGestionnaireTypesInterlocuteur, TClasseFinalisable, TClasseFinalisableMeta)
 public:
  // The instance registered under the class's name; on first request made by
  // the class's default constructor and registered. nil for a class that is
  // no peer type or cannot be made.
  static TTypeInterlocuteur* TypeInterlocuteur(TClass classe);
  static TTypeInterlocuteur* TypeInterlocuteurExistant(TClass classe);
  static TTypeInterlocuteur* TypeInterlocuteurParNom(const std::string& nom);
  // Adds the peer to the registered type of its type's class name and
  // answers its index there; -1 (nothing added) when no such type is
  // registered.
  static Integer InscrireInterlocuteur(TInterlocuteur* interlocuteur);
  static TInterlocuteur* InterlocuteurCourant() { return courant_; }
  // Set only when the peer's type is registered (nil clears it).
  static void DefinirInterlocuteurCourant(TInterlocuteur* interlocuteur);
  // Frees the types (and their peers) and forgets the current peer.
  static void Finaliser();

 private:
  friend class TInterlocuteur;
  static inline TAssociationStringObject* types_ = nullptr;
  static inline TInterlocuteur* courant_ = nullptr;
};
