// Peers and behaviours: which behaviour a base peer gets, forwarding to a
// transport, and what each behaviour answers when nobody can run the order.
#include "netlib/Comportements.h"

#include "tests/netlib/OrdresDeTest.h"

namespace {

// Adds nothing to the shared fixture; it only gives these tests their own suite name.
class Comportements : public AvecRegistresReseau {};

// A peer whose orders are posted.
class TPairAsynchrone : public TInterlocuteurReseau {
  Q_CLASS(TPairAsynchrone, TInterlocuteurReseau)
 public:
  TPairAsynchrone(TTypeInterlocuteur* type, TObject* transport) : TInterlocuteurReseau(type, transport) {
    // Set once the base constructor has run, so this is the behaviour the peer ends up with.
    comportement_ = TComportementAsynchrone::StaticClass();
  }
};

// The owner decides the behaviour: without an owner, or with one that is not a transport, the peer
// is local; with a transport it sends requests.
TEST_F(Comportements, ABasePeerIsLocalUnlessItsOwnerIsATransport) {
  TTransportFactice transport;
  TObject simple;
  struct Cas {
    const char* nom;
    TObject* proprietaire;
    TComportementCSClass attendu;
  };
  const Cas cas[] = {
      {"no owner", nullptr, TComportementLocal::StaticClass()},
      {"an owner that is no transport", &simple, TComportementLocal::StaticClass()},
      {"a transport", &transport, TComportementEnvoiRequete::StaticClass()},
  };
  for (const Cas& c : cas) {
    // The test never deletes the peers: they belong to their type, which counts them and frees
    // them when it is finalised.
    auto* p = new TInterlocuteurBase(Type(), nullptr, c.proprietaire);
    EXPECT_EQ(p->Comportement(), c.attendu) << c.nom;
    EXPECT_EQ(p->Valeur(), 0) << c.nom;
  }
  // One peer per row, so three; a peer left in the type by another test would break this count.
  EXPECT_EQ(Type()->NombreInterlocuteurs(), 3);
}

TEST_F(Comportements, APeerForwardsToAConnectedTransportOnly) {
  TTransportFactice transport;
  auto* p = new TInterlocuteurBase(Type(), nullptr, &transport);
  p->SetValeur(42);
  TOrdreDeTest o(p);
  EXPECT_TRUE(p->EstConnecte());
  EXPECT_EQ(o.Envoyer(), nullptr);  // a request through the transport
  EXPECT_EQ(transport.requetes, 1);
  // The order went out through the transport, so it must not have been handled here as well.
  EXPECT_EQ(o.traitements, 0);
  EXPECT_EQ(p->ExecuterAsynchrone(&o), nullptr);
  EXPECT_EQ(transport.postes, 1);
  // The peer's value travels with what is posted, so the transport receives the 42 set above.
  EXPECT_EQ(transport.derniereValeur, 42);

  // Only the transport's state changes. The peer follows it at once, and both ways of sending then
  // return without reaching the transport, so each counter stays at 1.
  transport.connecte = false;
  EXPECT_FALSE(p->EstConnecte());
  EXPECT_EQ(p->EnvoyerRequete(&o, nullptr), nullptr);
  p->EnvoyerAsynchrone(&o, 1);
  EXPECT_EQ(transport.requetes, 1);
  EXPECT_EQ(transport.postes, 1);
}

TEST_F(Comportements, ANotificationGoesThroughAnAsynchronousPeer) {
  TTransportFactice transport;
  auto* p = new TPairAsynchrone(Type(), &transport);
  TNotificationDeTest n(p);
  // A posted notification has no answer to wait for, so the result is null and the only trace is
  // the transport's counter.
  EXPECT_EQ(n.Notifier(), nullptr);
  EXPECT_EQ(transport.postes, 1);
}

TEST_F(Comportements, WhenNobodyRunsTheOrderTheBehaviourNamesTheClass) {
  TObject objet;
  struct Cas {
    const char* nom;
    TComportementCSClass comportement;
    TObject* interlocuteur;
    const char* attendu;
  };
  TObject autrePair;
  // Each row passes an object that does not implement the behaviour. The result is an error object
  // whose text gives the behaviour's class first, then the class that lacks it; it is returned,
  // not thrown.
  const Cas cas[] = {
      {"local", TComportementLocal::StaticClass(), nullptr,
       "Le comportement client serveur TComportementLocal n'est pas implémenté par la classe TObject"},
      {"default", TComportementOrdreParDefaut::StaticClass(), nullptr,
       "Le comportement client serveur TComportementOrdreParDefaut n'est pas implémenté par la classe TObject"},
      {"request, no peer: the order's name", TComportementEnvoiRequete::StaticClass(), nullptr,
       "Le comportement client serveur TComportementEnvoiRequete n'est pas implémenté par la classe TObject"},
      {"asynchronous, the peer's name", TComportementAsynchrone::StaticClass(), &autrePair,
       "Le comportement client serveur TComportementAsynchrone n'est pas implémenté par la classe TObject"},
      {"abstract", TComportementCS::StaticClass(), nullptr,
       "Le comportement client serveur TComportementCS n'est pas implémenté par la classe TObject"},
  };
  for (const Cas& c : cas) {
    auto r = Garder(c.comportement->Executer(&objet, c.interlocuteur));
    // Checked before the message is read, since only an error object has the text compared below.
    ASSERT_TRUE(EstErreur(r.get())) << c.nom;
    EXPECT_EQ(r->Message(), c.attendu) << c.nom;
  }
}

TEST_F(Comportements, AnOrderRunWithAnotherBehaviourHasNoPeer) {
  TTransportFactice transport;
  // This peer has a connected transport, so a request would go out if the order's own peer were
  // used.
  auto* p = new TInterlocuteurBase(Type(), nullptr, &transport);
  TOrdreDeTest o(p);
  // TOrdreReseau does not implement the request behaviour, and no peer is
  // passed: the error names the order.
  auto r = Garder(o.Executer(TComportementEnvoiRequete::StaticClass()));
  ASSERT_TRUE(EstErreur(r.get()));
  EXPECT_EQ(r->Message(),
            "Le comportement client serveur TComportementEnvoiRequete n'est pas implémenté par la classe TOrdreDeTest");
  // Nothing was sent: a behaviour given explicitly does not fall back on the peer the order was
  // built with.
  EXPECT_EQ(transport.requetes, 0);
}

TEST_F(Comportements, FreeingThePeerTypesFreesTheirPeers) {
  TInterlocuteurBase* p = PairLocal();
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::InterlocuteurCourant(), p);
  // From here on p points to a freed peer and must not be dereferenced; the checks below question
  // only the manager.
  TGestionnaireTypesInterlocuteur::Finaliser();
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::InterlocuteurCourant(), nullptr);
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::TypeInterlocuteurExistant(TTypeInterlocuteurPersistanceZV::StaticClass()),
            nullptr);
}

}  // namespace
