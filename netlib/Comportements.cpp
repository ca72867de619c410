/*
 * Carries an order from a peer to the code that runs it. Envoyer passes the order and the peer to
 * the peer's behaviour class, whose Executer looks for the matching interface and calls back into
 * the peer, or into the order itself. From there the order runs in this process or goes to the
 * owner's transport. A behaviour that finds no taker answers with an error object instead of
 * throwing.
 */
#include "netlib/Comportements.h"

#include "framework/Erreur.h"
#include "netlib/Ordres.h"
#include "platform/SysUtils.h"

Q_RESOURCESTRING(SComportementNonImplemente, "Le comportement client serveur %s n'est pas implémenté par la classe %s");

TResultat* ErreurComportementNonImplemente(const std::string& comportement, const std::string& classe) {
  return new TErreur(Format(LoadResString(SComportementNonImplemente), {comportement, classe}));
}

namespace {

// Accepts nil so that an error about a missing order can still be worded.
std::string NomClasseDe(TObject* objet) { return objet ? objet->ClassName() : std::string("NIL"); }

}  // namespace

// ---- Behaviours ----------------------------------------------------------------------

TResultat* TComportementCS::Executer(TObject* ordre, TObject*) {
  return ErreurComportementNonImplemente(StaticClass()->Name, NomClasseDe(ordre));
}

TResultat* TComportementLocal::Executer(TObject* ordre, TObject* interlocuteur) {
  // The peer has priority. A TInterlocuteurReseau implements this interface itself, so the order's
  // own version is reached with a nil peer or one that lacks the interface.
  if (auto* c = SupportsAs<IComportementLocal>(interlocuteur)) return c->ExecuterLocal(ordre);
  if (auto* c = SupportsAs<IComportementLocal>(ordre)) return c->ExecuterLocal(ordre);
  return ErreurComportementNonImplemente(StaticClass()->Name, NomClasseDe(ordre));
}

TResultat* TComportementOrdreParDefaut::Executer(TObject* ordre, TObject*) {
  if (auto* c = SupportsAs<IComportementOrdreParDefaut>(ordre)) return c->ExecuterParDefaut(ordre);
  return ErreurComportementNonImplemente(StaticClass()->Name, NomClasseDe(ordre));
}

TResultat* TComportementEnvoiRequete::Executer(TObject* ordre, TObject* interlocuteur) {
  if (auto* c = SupportsAs<IComportementEnvoiRequete>(interlocuteur)) return c->ExecuterEnvoiRequete(ordre);
  if (auto* c = SupportsAs<IComportementEnvoiRequete>(ordre)) return c->ExecuterEnvoiRequete(ordre);
  return ErreurComportementNonImplemente(StaticClass()->Name, NomClasseDe(interlocuteur ? interlocuteur : ordre));
}

TResultat* TComportementAsynchrone::Executer(TObject* ordre, TObject* interlocuteur) {
  if (auto* c = SupportsAs<IComportementAsynchrone>(interlocuteur)) return c->ExecuterAsynchrone(ordre);
  if (auto* c = SupportsAs<IComportementAsynchrone>(ordre)) return c->ExecuterAsynchrone(ordre);
  return ErreurComportementNonImplemente(StaticClass()->Name, NomClasseDe(interlocuteur ? interlocuteur : ordre));
}

// ---- TInterlocuteurReseau ------------------------------------------------------------------

TInterlocuteurReseau::TInterlocuteurReseau(TTypeInterlocuteur* type, TObject* proprietaire)
    : TInterlocuteur(type), proprietaire_(proprietaire) {}

// The chain stops at the first interface that matches iid, and the parent class answers for the
// rest. An interface added to this class needs its own entry here.
bool TInterlocuteurReseau::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IComportementEnvoiRequete>(this, iid, obj) ||
         InterfaceEntry<IComportementAsynchrone>(this, iid, obj) ||
         InterfaceEntry<IComportementLocal>(this, iid, obj) || InterfaceEntry<IInterlocuteurReseau>(this, iid, obj) ||
         TInterlocuteur::GetInterface(iid, obj);
}

// Looked up afresh at each call. An owner equal to this would make EstConnecte forward to itself
// without end.
IInterlocuteurReseau* TInterlocuteurReseau::Transport() const {
  // The peer itself is no transport, even when it owns itself.
  if (!proprietaire_ || proprietaire_ == this) return nullptr;
  return SupportsAs<IInterlocuteurReseau>(proprietaire_);
}

TResultat* TInterlocuteurReseau::Envoyer(TObject* ordre) {
  if (!comportement_) return ErreurComportementNonImplemente("NIL", NomClasseDe(ordre));
  return comportement_->Executer(ordre, this);
}

Boolean TInterlocuteurReseau::EstConnecte() {
  IInterlocuteurReseau* transport = Transport();
  return transport && transport->EstConnecte();
}

TResultat* TInterlocuteurReseau::EnvoyerRequete(TObject* ordre, IInterface*) {
  // A true EstConnecte implies a non-nil Transport, which is why the next line calls through it
  // without a test.
  if (!EstConnecte()) return nullptr;
  return Transport()->EnvoyerRequete(ordre, nullptr);
}

void TInterlocuteurReseau::EnvoyerAsynchrone(TObject* ordre, Integer valeur) {
  if (EstConnecte()) Transport()->EnvoyerAsynchrone(ordre, valeur);
}

TResultat* TInterlocuteurReseau::ExecuterEnvoiRequete(TObject* ordre) { return EnvoyerRequete(ordre, nullptr); }

TResultat* TInterlocuteurReseau::ExecuterAsynchrone(TObject* ordre) {
  EnvoyerAsynchrone(ordre, valeur_);
  return nullptr;
}

TResultat* TInterlocuteurReseau::ExecuterLocal(TObject* ordre) {
  // The type test must precede the cast; it also sends a nil order to the error below, reported as
  // class NIL.
  if (ordre && ordre->Is<TOrdreReseau>())
    return static_cast<TOrdreReseau*>(ordre)->Executer(TComportementLocal::StaticClass());
  return ErreurComportementNonImplemente(TComportementLocal::StaticClass()->Name, NomClasseDe(ordre));
}

// ---- TInterlocuteurBase --------------------------------------------------------------------

TInterlocuteurBase::TInterlocuteurBase(TTypeInterlocuteur* type, TObject* base, TObject* proprietaire)
    : TInterlocuteurReseau(type, proprietaire), base_(base) {
  // Chosen once, from the owner's type and not from its connection state. The conditions match
  // those of Transport, so the request behaviour implies a transport to forward to. A nil owner
  // gives TComportementLocal, which comes back through ExecuterLocal.
  comportement_ = proprietaire && proprietaire != this && SupportsAs<IInterlocuteurReseau>(proprietaire)
                      ? static_cast<TComportementCSClass>(TComportementEnvoiRequete::StaticClass())
                      : static_cast<TComportementCSClass>(TComportementLocal::StaticClass());
}
