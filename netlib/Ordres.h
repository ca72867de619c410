// Orders of the client/server library: a unit of work addressed to a peer
// (netlib/Comportements.h) that carries its arguments as published parameters
// (netlib/ObjetsReseau.h), writes and reads itself as a request and as a
// reply, and runs itself (Traiter).
//
//   class TMonOrdre : public TOrdreReseau {
//     Q_CLASS(TMonOrdre, TOrdreReseau)
//     Q_PUBLIER(TMonOrdre, Q_PROPRIETE(0, Numero, Integer))
//    public:
//     TMonOrdre() = default;                                   // blank (reading)
//     explicit TMonOrdre(TInterlocuteurReseau* pair) : TOrdreReseau(pair) {}
//     TResultat* Traiter() override { ...; return nullptr; }   // nil: no error
//   };
//   Q_INSCRIRE_CLASSES(TMonOrdre)                             // in its .cpp
//
//   TMonOrdre o(nullptr);                       // the current peer
//   TResultat* r = o.Executer(TComportementLocal::StaticClass());
//   // r is a TResultatOKOrdreReseau: "Traitement de l'ordre réseau : pas d'erreur"
//
// Request form (EcrireRequete): each published parameter that takes part in
// requests, with the form recorded for requests; then the request flag as a
// Boolean. Reply form (EcrireReponse): each parameter that takes part in
// replies, with its reply form; then the result as an object ("NIL" for
// none). Written through a formatter with
//   formateur.EcrireObjet(&ordre, TFSModeRequete::StaticClass());
// and read back as a new order by LireObjet (blank order: flags 0, no peer,
// no result; its parameters made by CreerParametres before reading).
//
// Results. A run answers the result it keeps in the order; the caller owns
// it (results are confided to the collector: dropped, it goes at the next
// idle pass), so Resultat() is only good while the caller keeps it.
// Destroying the order never frees its result.
#pragma once

#include "framework/Resultat.h"
#include "framework/Serializable.h"
#include "netlib/Comportements.h"
#include "netlib/ObjetsReseau.h"

// The result of an order whose treatment reported nothing.
class TResultatOKOrdreReseau : public TResultat {
  Q_CLASS(TResultatOKOrdreReseau, TResultat)
 public:
  TResultatOKOrdreReseau() = default;  // blank (reading)
  explicit TResultatOKOrdreReseau(Boolean confier) : TResultat(confier) {}
  // "Traitement de l'ordre réseau : pas d'erreur".
  std::string Message() override;
};

class TOrdreReseau : public TSerializable,
                     public IComportementLocal,
                     public IComportementOrdreParDefaut,
                     public IFSModeReponse,
                     public IFSModeRequete {
  Q_CLASS(TOrdreReseau, TSerializable)
 public:
  // Blank (reading): both flags 0, no peer, no result, no parameters.
  TOrdreReseau() = default;
  // Both flags 1, no result; the peer given, else the current peer
  // (TGestionnaireTypesInterlocuteur::InterlocuteurCourant) when it is a
  // network peer.
  explicit TOrdreReseau(TInterlocuteurReseau* interlocuteur);

  Q_INTERFACED(TSerializable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // With a form, the form writes (reads) the order; without one, the
  // serialisable object's own layout.
  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  // Without a form, the parameters read take the modes CreerParametres gives.
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;
  // The order's parameters: TParametrePublieReseau items of CreerParametres.
  TListeParametresPublies* CreerListeParametres() const override;
  // A new list of the class's published parameters, every one in request
  // mode with the default form. Orders with other modes override it.
  virtual TListeParametresPubliesReseau* CreerParametres() const;

  // The order's work; nil for success.
  virtual TResultat* Traiter() = 0;

  virtual void EcrireRequete(IFormatter* formateur) override;
  // Reads the request; the order is then Recu.
  virtual void LireRequete(IFormatter* formateur) override;
  virtual void EcrireReponse(IFormatter* formateur) override;
  // Reads the reply: the result read (a TResultat or nil, EReadError
  // otherwise) replaces the order's; the order is then Recu. The result
  // held before is not freed here (its caller owns it); a result read that
  // was not confided is confided, so an unclaimed one is still freed.
  virtual void LireReponse(IFormatter* formateur) override;
  // Traiter; a nil answer becomes a new TResultatOKOrdreReseau. The result
  // is kept and answered.
  virtual TResultat* ExecuterLocalement();
  // nil: TComportementOrdreParDefaut. TComportementLocal goes straight to
  // ExecuterLocalement; any other behaviour runs its Executer(this, no peer).
  virtual TResultat* Executer(TComportementCSClass comportement);

  // Runs the order with its peer's behaviour (TInterlocuteurReseau::Envoyer);
  // an error for an order without a peer.
  TResultat* Envoyer();

  // IComportementLocal: ExecuterLocalement. IComportementOrdreParDefaut: Envoyer.
  TResultat* ExecuterLocal(TObject*) override { return ExecuterLocalement(); }
  TResultat* ExecuterParDefaut(TObject*) override { return Envoyer(); }

  Byte DrapeauRequete() const { return drapeauRequete_; }
  Byte SecondDrapeau() const { return secondDrapeau_; }
  TResultat* Resultat() const { return resultat_; }
  TInterlocuteurReseau* Interlocuteur() const { return interlocuteur_; }
  void SetInterlocuteur(TInterlocuteurReseau* interlocuteur) { interlocuteur_ = interlocuteur; }
  // Raised when the order was read from a request or a reply.
  Boolean Recu() const { return recu_; }
  // The order's parameter list as made by CreerParametres (made now when
  // the order has none).
  TListeParametresPubliesReseau* ParametresReseau();

 protected:
  TOrdreReseau(TInterlocuteurReseau* interlocuteur, Byte drapeaux);

 private:
  void ChargerParDefaut(IFormatter* formateur);

  Byte drapeauRequete_ = 0;
  Byte secondDrapeau_ = 0;
  TResultat* resultat_ = nullptr;
  TInterlocuteurReseau* interlocuteur_ = nullptr;
  Boolean recu_ = false;
};

// An order whose two flags are 0.
class TCommandeReseau : public TOrdreReseau {
  Q_CLASS(TCommandeReseau, TOrdreReseau)
 public:
  TCommandeReseau() = default;
  explicit TCommandeReseau(TInterlocuteurReseau* interlocuteur) : TOrdreReseau(interlocuteur, 0) {}
};

// A command that is only ever posted.
class TNotificationReseau : public TCommandeReseau, public IComportementAsynchrone {
  Q_CLASS(TNotificationReseau, TCommandeReseau)
 public:
  TNotificationReseau() = default;
  explicit TNotificationReseau(TInterlocuteurReseau* interlocuteur) : TCommandeReseau(interlocuteur) {}

  Q_INTERFACED(TCommandeReseau)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // Sent through the peer when the peer's behaviour is
  // TComportementAsynchrone; otherwise nothing, and nil.
  virtual TResultat* Notifier();
  TResultat* ExecuterAsynchrone(TObject*) override { return Notifier(); }
};
