// Peer types, their registry, the current peer and the transactions of a
// peer type.
#include "database/ReseauInterlocuteurs.h"

#include <gtest/gtest.h>

#include "framework/Erreur.h"

namespace {

class ReseauInterlocuteurs : public ::testing::Test {
 protected:
  void TearDown() override { TGestionnaireTypesInterlocuteur::Finaliser(); }
};

TEST_F(ReseauInterlocuteurs, AskingTwiceForAPeerTypeAnswersTheSameInstance) {
  TClass c = TTypeInterlocuteurPersistanceZV::StaticClass();
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::TypeInterlocuteurExistant(c), nullptr);
  TTypeInterlocuteur* t = TGestionnaireTypesInterlocuteur::TypeInterlocuteur(c);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->ClassType(), c);
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::TypeInterlocuteur(c), t);
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::TypeInterlocuteurExistant(c), t);
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::TypeInterlocuteurParNom("TTypeInterlocuteurPersistanceZV"), t);
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::TypeInterlocuteurParNom("TTypeInterlocuteurBase"), nullptr);
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::TypeInterlocuteur(TObject::StaticClass()), nullptr);
}

TEST_F(ReseauInterlocuteurs, APeerOfARegisteredTypeIsAddedOnceAndOwnedByIt) {
  TTypeInterlocuteur* t = TGestionnaireTypesInterlocuteur::TypeInterlocuteur(TTypeInterlocuteurBase::StaticClass());
  auto* p = new TInterlocuteur(t);
  auto* q = new TInterlocuteur(t);
  ASSERT_EQ(t->NombreInterlocuteurs(), 2);
  EXPECT_EQ(t->Interlocuteur(0), p);
  EXPECT_EQ(t->AjouterInterlocuteur(p), 0);  // already there: keeps its place
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::InscrireInterlocuteur(q), 1);
  EXPECT_EQ(t->NombreInterlocuteurs(), 2);
  delete p;  // a peer freed early leaves the list
  EXPECT_EQ(t->NombreInterlocuteurs(), 1);
  EXPECT_EQ(t->Interlocuteur(0), q);
  // q goes with its type (TearDown); the sanitizer checks nothing leaks.
}

TEST_F(ReseauInterlocuteurs, APeerWhoseTypeWasNeverRequestedIsNotRegistered) {
  TTypeInterlocuteurBase libre(5);
  EXPECT_EQ(libre.Valeur(), 5);
  TInterlocuteur p(&libre);
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::InscrireInterlocuteur(&p), -1);
  EXPECT_EQ(libre.NombreInterlocuteurs(), 0);
  TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(&p);
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::InterlocuteurCourant(), nullptr);
}

TEST_F(ReseauInterlocuteurs, TheCurrentPeerIsForgottenWhenFreed) {
  TTypeInterlocuteur* t = TGestionnaireTypesInterlocuteur::TypeInterlocuteur(TTypeInterlocuteur::StaticClass());
  auto* p = new TInterlocuteur(t);
  TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(p);
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::InterlocuteurCourant(), p);
  delete p;
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::InterlocuteurCourant(), nullptr);
}

TEST_F(ReseauInterlocuteurs, ValidatingWithoutConnectorsKeepsAnEmptyFormatterUntilTheEnd) {
  TTypeInterlocuteur* t = TGestionnaireTypesInterlocuteur::TypeInterlocuteur(TTypeInterlocuteurBase::StaticClass());
  ITransactionnel* tr = SupportsAs<ITransactionnel>(static_cast<TObject*>(t));
  ASSERT_NE(tr, nullptr);
  tr->DebuterTransaction();
  EXPECT_TRUE(tr->EnTransaction());
  EXPECT_EQ(tr->ValiderTransaction(), nullptr);
  IFormatter* premier = t->FormateurTransaction();
  ASSERT_NE(premier, nullptr);
  EXPECT_EQ(premier->Taille(), 0);
  EXPECT_EQ(tr->ValiderTransaction(), nullptr);
  EXPECT_NE(t->FormateurTransaction(), nullptr);
  tr->TerminerTransaction();
  EXPECT_FALSE(tr->EnTransaction());
  EXPECT_EQ(t->FormateurTransaction(), nullptr);
}

// A connector that fails to serialise.
class TConnecteurEnEchec : public TObjetInterfacable, public IConnecteurDeDonnee, public ITransactionnel {
  Q_CLASS(TConnecteurEnEchec, TObjetInterfacable)
 public:
  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override {
    return InterfaceEntry<IConnecteurDeDonnee>(this, iid, obj) || InterfaceEntry<ITransactionnel>(this, iid, obj) ||
           TObjetInterfacable::GetInterface(iid, obj);
  }
  void Sauver(IFormatter*, TFormatSerialisationClass) override {}
  void Charger(IFormatter*, TFormatSerialisationClass) override {}
  void SetIdentifiant(const TypeIdentifiantReseau&) override {}
  TypeIdentifiantReseau GetIdentifiant() override { return {}; }
  void Declarer(TDeclarationObjetsReseau*) override {}
  void Parametrer(TDeclarationObjetsReseau*) override {}
  void DebuterTransaction() override { ++debuts; }
  void TerminerTransaction() override { ++fins; }
  TResultat* SerialiserTransaction(IFormatter*) override { return echoue ? new TErreur("échec") : nullptr; }
  TResultat* ValiderTransaction() override { return nullptr; }
  Boolean EnTransaction() override { return false; }
  int debuts = 0, fins = 0;
  bool echoue = true;
};

TEST_F(ReseauInterlocuteurs, ConnectorFailuresAreGatheredUnderTheTypesName) {
  TTypeInterlocuteur* t = TGestionnaireTypesInterlocuteur::TypeInterlocuteur(TTypeInterlocuteurBase::StaticClass());
  TConnecteurEnEchec a, b;
  b.echoue = false;
  t->Connecteurs().Ajouter(&a);
  t->Connecteurs().Ajouter(&b);
  t->DebuterTransaction();
  EXPECT_EQ(a.debuts + b.debuts, 2);
  auto erreur = Garder(t->ValiderTransaction());
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Message(), "TTypeInterlocuteurBase : SerialiserTransaction");
  ASSERT_EQ(erreur->NombreFils(), 1);
  EXPECT_EQ(erreur->FilsNumero(0)->Message(), "échec");
  t->TerminerTransaction();
  EXPECT_EQ(a.fins + b.fins, 2);
  t->Connecteurs().Vider();
}

}  // namespace
