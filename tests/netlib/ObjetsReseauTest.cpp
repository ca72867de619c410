// Published parameters of orders: modes, the forms they are written in, and
// the typed parameter holding a network object.
#include "netlib/ObjetsReseau.h"

#include "tests/netlib/OrdresDeTest.h"

namespace {

// Checks which parameters of an order are written in requests and in replies, in what form, and
// that a parameter holding a network object survives a round trip. The tests build the parameter
// list straight from the order's class, so the modes set by the order's own CreerParametres don't
// apply and each test sets those it needs. The fixture's TearDown finalises the shared registries
// after each test.
class ObjetsReseau : public AvecRegistresReseau {};

TEST_F(ObjetsReseau, ModesChooseTheFormsAParameterTakesPartIn) {
  TListeParametresPubliesReseau liste(TOrdreDeTest::StaticClass());
  TParametrePublieReseau* p = liste.Parametre(0);
  ASSERT_NE(p, nullptr);
  const TFormatSerialisationClass requete = TFSModeRequete::StaticClass(), reponse = TFSModeReponse::StaticClass();
  struct Cas {
    Integer mode;
    bool enRequete, enReponse;
  };
  // The mode is a pair of bits: 1 takes part in requests, 2 in replies. Mode 3 sets both, so both
  // queries answer true, and 0 sets neither.
  for (const Cas& c : {Cas{1, true, false}, Cas{2, false, true}, Cas{3, true, true}, Cas{0, false, false}}) {
    p->DefinirModes(c.mode, TFSObjetParReference::StaticClass());
    EXPECT_EQ(p->PrendPart(requete), c.enRequete) << c.mode;
    EXPECT_EQ(p->PrendPart(reponse), c.enReponse) << c.mode;
    EXPECT_EQ(p->FormatDuMode(requete), c.enRequete ? TFSObjetParReference::StaticClass() : nullptr) << c.mode;
  }
  p->DefinirModes(3, nullptr);  // the default form is kept as a mode of its own
  EXPECT_TRUE(p->PrendPart(requete));
  // A null form is also the answer for a mode the parameter has no part in, as for replies under
  // mode 1 above. Only PrendPart tells the two apart.
  EXPECT_EQ(p->FormatDuMode(requete), nullptr);
}

TEST_F(ObjetsReseau, AParameterInReplyModeIsAbsentFromRequestsAndPresentInReplies) {
  TListeParametresPubliesReseau liste(TOrdreDeTest::StaticClass());
  liste.Parametre(0)->DefinirModes(2, nullptr);
  // Mode 0 silences the other two parameters, so the bytes compared below come from parameter 0
  // alone.
  liste.Parametre(1)->DefinirModes(0, nullptr);
  liste.Parametre(2)->DefinirModes(0, nullptr);
  static_cast<TParametreInteger*>(liste.Parametre(0)->Parametre())->SetValeur(9);
  for (TFormatSerialisationClass forme : {TFSModeRequete::StaticClass(), TFSModeReponse::StaticClass()}) {
    TMemoryStream flux;
    TBinaryFormatter f(&flux, false);
    liste.Sauver(&f, forme);
    const bool present = forme == TFSModeReponse::StaticClass();
    // The explicit length 4 keeps the zero bytes of the little-endian 9; without it the string
    // would end after its first byte. A request must leave the stream empty.
    EXPECT_EQ(OctetsDe(flux), present ? TexteLE("Numero") + std::string(5, '\0') + std::string("\x09\0\0\0", 4) : "")
        << forme->Name;
  }
}

TEST_F(ObjetsReseau, WithoutAFormTheListKeepsThePublishedParametersLayout) {
  TListeParametresPubliesReseau liste(TOrdreDeTest::StaticClass());
  static_cast<TParametreString*>(liste.Parametre(1)->Parametre())->SetValeur("texte");
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  f.EcrireObjet(&liste, nullptr);
  f.SetPosition(0);
  std::unique_ptr<TObject> lu(f.LireObjet());
  auto* relue = dynamic_cast<TListeParametresPubliesReseau*>(lu.get());
  ASSERT_NE(relue, nullptr);
  ASSERT_EQ(relue->NombreElements(), 3);
  ASSERT_NE(relue->Parametre(1), nullptr);
  EXPECT_EQ(static_cast<TParametreString*>(relue->Parametre(1)->Parametre())->GetValeur(), "texte");
  TMemoryStream encore;
  TBinaryFormatter fe(&encore, false);
  fe.EcrireObjet(relue, nullptr);
  // Writing the reread list again catches losses that the count and the one value checked above
  // would miss.
  EXPECT_EQ(OctetsDe(encore), OctetsDe(flux));
}

TEST_F(ObjetsReseau, TheNetworkObjectParameterIsRegisteredByItsTypeName) {
  EXPECT_EQ(ClasseParametreDeType("IOBJETRESEAU"), TParametreObjetReseau::StaticClass());
  TListeParametresPubliesReseau liste(TOrdreDeTest::StaticClass());
  ASSERT_NE(liste.Parametre(2), nullptr);
  EXPECT_TRUE(liste.Parametre(2)->Parametre()->Is<TParametreObjetReseau>());
  EXPECT_EQ(liste.Parametre(2)->NomDuType(), "IOBJETRESEAU");
}

TEST_F(ObjetsReseau, ANetworkObjectParameterReadsOnlyNetworkObjects) {
  // Default form: the object itself is written and a new one read back,
  // which goes to the collector.
  TObjetReseauDeTest o(4);
  // The parameter points to an object on the stack, so the different address checked after loading
  // proves a new object was built.
  TParametreObjetReseau p("Cible", false, &o);
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  p.Sauver(&f, nullptr);
  f.SetPosition(0);
  TParametreObjetReseau lu;
  lu.Charger(&f, nullptr);
  ASSERT_NE(lu.GetValeur(), nullptr);
  EXPECT_NE(lu.GetValeur(), &o);
  EXPECT_EQ(static_cast<TObjetReseauDeTest*>(lu.GetValeur())->Valeur, 4);
  // The object must leave the collector before the delete, or the collector would still hold a
  // pointer to freed memory.
  EXPECT_TRUE(TSingletonRamasseMiettes::Retirer(lu.GetValeur()));
  delete lu.GetValeur();

  // An object of another class in its place is refused.
  TMemoryStream autre;
  TBinaryFormatter fa(&autre, false);
  TParametreInteger entier("n", false, 1);
  // The intruder bears the same name, "Cible", so the refusal comes from the class of the object
  // it holds.
  TParametreObject intrus("Cible", false, &entier);
  intrus.Sauver(&fa, nullptr);
  fa.SetPosition(0);
  TParametreObjetReseau refuse;
  EXPECT_THROW(refuse.Charger(&fa, nullptr), EReadError);
  EXPECT_EQ(refuse.GetValeur(), nullptr);
}

}  // namespace
