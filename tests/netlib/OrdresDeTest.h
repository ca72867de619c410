// Orders, a transport and a fixture shared by the tests of peers, orders and
// network parameters (registered by name in OrdresTest.cpp).
#pragma once

#include <gtest/gtest.h>

#include "tests/database/ObjetReseauDeTest.h"
#include "framework/Erreur.h"
#include "netlib/Ordres.h"

// An order with a number (requests), a label (replies only) and a network
// object (requests, written by reference).
class TOrdreDeTest : public TOrdreReseau {
  Q_CLASS(TOrdreDeTest, TOrdreReseau)
  Q_PUBLIER(TOrdreDeTest, Q_PROPRIETE(0, Numero, Integer), Q_PROPRIETE(1, Libelle, String),
            Q_PROPRIETE(2, Cible, IObjetReseau))
 public:
  TOrdreDeTest() = default;
  explicit TOrdreDeTest(TInterlocuteurReseau* pair) : TOrdreReseau(pair) {}

  TListeParametresPubliesReseau* CreerParametres() const override {
    TListeParametresPubliesReseau* liste = TOrdreReseau::CreerParametres();
    liste->Parametre(1)->DefinirModes(2, nullptr);
    liste->Parametre(2)->DefinirModes(1, TFSObjetParReference::StaticClass());
    return liste;
  }
  TResultat* Traiter() override {
    ++traitements;
    return echec ? new TErreur("Traitement raté") : nullptr;
  }

  Integer Numero() const { return GetInteger(0); }
  void SetNumero(Integer n) { SetInteger(0, n); }
  std::string Libelle() const { return GetString(1); }
  void SetLibelle(const std::string& l) { SetString(1, l); }
  TObject* Cible() const { return ParametreA<TParametreObjetReseau>(2).GetValeur(); }
  void SetCible(TObject* o) { ParametreA<TParametreObjetReseau>(2).SetValeur(o); }

  int traitements = 0;
  bool echec = false;
};

class TCommandeDeTest : public TCommandeReseau {
  Q_CLASS(TCommandeDeTest, TCommandeReseau)
 public:
  TCommandeDeTest() = default;
  explicit TCommandeDeTest(TInterlocuteurReseau* pair) : TCommandeReseau(pair) {}
  TResultat* Traiter() override { return nullptr; }
};

class TNotificationDeTest : public TNotificationReseau {
  Q_CLASS(TNotificationDeTest, TNotificationReseau)
 public:
  TNotificationDeTest() = default;
  explicit TNotificationDeTest(TInterlocuteurReseau* pair) : TNotificationReseau(pair) {}
  TResultat* Traiter() override { return nullptr; }
};

// A transport that records what it is asked.
class TTransportFactice : public TObjetInterfacable, public IInterlocuteurReseau {
  Q_CLASS(TTransportFactice, TObjetInterfacable)
 public:
  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override {
    return InterfaceEntry<IInterlocuteurReseau>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
  }
  TResultat* EnvoyerRequete(TObject* ordre, IInterface*) override {
    ++requetes;
    return nullptr;
  }
  void EnvoyerAsynchrone(TObject* ordre, Integer valeur) override {
    ++postes;
    derniereValeur = valeur;
  }
  Boolean EstConnecte() override { return connecte; }
  bool connecte = true;
  int requetes = 0, postes = 0;
  Integer derniereValeur = -1;
};

// Starts and ends with empty registries.
class AvecRegistresReseau : public ::testing::Test {
 protected:
  void TearDown() override {
    TGestionnaireTypesInterlocuteur::Finaliser();
    TGestionnaireIdentificationReseau::Finaliser();
  }
  TTypeInterlocuteur* Type() {
    return TGestionnaireTypesInterlocuteur::TypeInterlocuteur(TTypeInterlocuteurPersistanceZV::StaticClass());
  }
  // The single-seat road: a base peer without owner, made current.
  TInterlocuteurBase* PairLocal() {
    auto* p = new TInterlocuteurBase(Type(), nullptr, nullptr);
    TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(p);
    return p;
  }
};
