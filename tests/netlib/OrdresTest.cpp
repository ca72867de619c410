// Orders: local runs and their results, request and reply forms byte for
// byte, orders read back from a request, commands and notifications.
#include "netlib/Ordres.h"

#include "tests/netlib/OrdresDeTest.h"

Q_INSCRIRE_CLASSES(TOrdreDeTest, TCommandeDeTest, TNotificationDeTest, TObjetReseauDeTest)

namespace {

// Adds nothing to AvecRegistresReseau except the name under which these tests are grouped.
class Ordres : public AvecRegistresReseau {};

// A typed parameter's serialised form without class name: its name, Reserve
// 0, Confie false, then the value's bytes.
std::string Parametre(const std::string& nom, const std::string& valeur) {
  // The zero bytes are built by count because a "\0" literal converts to an empty string and would
  // drop them from the expected form.
  return TexteLE(nom) + std::string(4, '\0') + std::string(1, '\0') + valeur;
}
// Lowest byte first: 7 gives 07 00 00 00. The braces choose the list of characters, so zero bytes
// are kept.
std::string EntierLE(std::uint32_t v) {
  return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}

TEST_F(Ordres, AnOrderRunLocallyWithoutErrorHoldsTheOkResult) {
  TOrdreDeTest o(nullptr);
  EXPECT_EQ(o.DrapeauRequete(), 1);
  EXPECT_EQ(o.SecondDrapeau(), 1);
  TResultat* r = o.Executer(TComportementLocal::StaticClass());
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->Is<TResultatOKOrdreReseau>());
  EXPECT_FALSE(r->EstErreur());
  EXPECT_EQ(r->Message(), "Traitement de l'ordre réseau : pas d'erreur");
  // The pointer returned is the very one the order holds, not a second result.
  EXPECT_EQ(o.Resultat(), r);
  EXPECT_EQ(o.traitements, 1);
}

TEST_F(Ordres, AFailedTreatmentIsTheResult) {
  TOrdreDeTest o(nullptr);
  // Makes the treatment itself fail; its own message must then come back in place of the usual OK
  // text.
  o.echec = true;
  auto r = Garder(o.ExecuterLocalement());
  EXPECT_TRUE(EstErreur(r.get()));
  EXPECT_EQ(r->Message(), "Traitement raté");
}

TEST_F(Ordres, EveryRoadOfTheSingleSeatEditionRunsTheOrderHere) {
  // Has to come before the order is built, since an order given a null peer picks up the current
  // one in its constructor.
  TInterlocuteurBase* pair = PairLocal();
  TOrdreDeTest o(nullptr);  // takes the current peer
  EXPECT_EQ(o.Interlocuteur(), pair);
  struct Cas {
    const char* nom;
    std::function<TResultat*()> lancer;
  };
  // The three roads capture the same order by reference, so its treatment count keeps growing from
  // one case to the next.
  const Cas cas[] = {
      {"sent through its peer", [&] { return o.Envoyer(); }},
      {"default behaviour", [&] { return o.Executer(nullptr); }},
      {"local behaviour through the peer", [&] { return TComportementLocal::Executer(&o, pair); }},
  };
  int n = 0;
  for (const Cas& c : cas) {
    TResultat* r = c.lancer();
    ASSERT_NE(r, nullptr) << c.nom;
    EXPECT_EQ(r->Message(), "Traitement de l'ordre réseau : pas d'erreur") << c.nom;
    // Expects 1, then 2, then 3: a road that runs the treatment twice, or not at all, fails under
    // its own name.
    EXPECT_EQ(o.traitements, ++n) << c.nom;
  }
}

TEST_F(Ordres, AnOrderWithoutPeerCannotBeSent) {
  TOrdreDeTest o(nullptr);  // no current peer either
  auto r = Garder(o.Envoyer());
  EXPECT_TRUE(EstErreur(r.get()));
  // The refusal comes before any treatment: the error is returned with the count still at 0.
  EXPECT_EQ(o.traitements, 0);
}

TEST_F(Ordres, TheRequestFormCarriesRequestParametersThenTheFlag) {
  TObjetReseauDeTest cible(3);
  // The target is written as a reference, so it must be registered for the reading below to find
  // this same object again.
  TGestionnaireIdentificationReseau::InscrireObjet(&cible);
  TOrdreDeTest o(nullptr);
  o.SetNumero(7);
  o.SetLibelle("réponse seulement");
  o.SetCible(&cible);
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  f.EcrireObjet(&o, TFSModeRequete::StaticClass());
  // Two names open the stream, the order's class and the mode it was written in, which is why
  // LireObjet needs no mode. Libelle was set but does not appear, and the last byte is
  // DrapeauRequete.
  const std::string attendu = TexteLE("TOrdreDeTest") + TexteLE("TFSModeRequete") +
                              Parametre("Numero", EntierLE(7)) +
                              Parametre("Cible", TexteLE("TObjetReseauDeTest") + TexteLE("TFSObjetParReference") +
                                                     OctetsIdentifiant(cible.GetIdentifiant())) +
                              "\x01";
  EXPECT_EQ(OctetsDe(flux), attendu);

  // Read back: a new order with the request's parameters, the target found
  // again by reference, and the label (replies only) left blank.
  f.SetPosition(0);
  std::unique_ptr<TObject> lu(f.LireObjet());
  auto* relu = dynamic_cast<TOrdreDeTest*>(lu.get());
  ASSERT_NE(relu, nullptr);
  EXPECT_TRUE(relu->Recu());
  EXPECT_EQ(relu->DrapeauRequete(), 1);
  // A locally built order has 1 here. The request carries a single flag byte, so the second flag
  // does not travel.
  EXPECT_EQ(relu->SecondDrapeau(), 0);
  EXPECT_EQ(relu->Interlocuteur(), nullptr);
  EXPECT_EQ(relu->Resultat(), nullptr);
  EXPECT_EQ(relu->Numero(), 7);
  EXPECT_EQ(relu->Libelle(), "");
  EXPECT_EQ(relu->Cible(), &cible);
  // Nothing may be left over: unread bytes would mean that writer and reader disagree on the form.
  EXPECT_EQ(f.Position(), f.Taille());
}

TEST_F(Ordres, AnOrderReadInItsOwnLayoutKeepsItsParametersModes) {
  TOrdreDeTest o(nullptr);
  o.SetNumero(12);
  o.SetLibelle("réponse");
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  // With a null mode the label is written too, unlike in the request form, so both values survive
  // the round trip.
  f.EcrireObjet(&o, nullptr);
  f.SetPosition(0);
  std::unique_ptr<TObject> lu(f.LireObjet());
  auto* relu = dynamic_cast<TOrdreDeTest*>(lu.get());
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->Numero(), 12);
  EXPECT_EQ(relu->Libelle(), "réponse");
  // Written as requests, both orders give the same parameters (the flags
  // are not part of the serialisable object's own layout).
  TMemoryStream a, b;
  TBinaryFormatter fa(&a, false), fb(&b, false);
  o.EcrireRequete(&fa);
  relu->EcrireRequete(&fb);
  // Cible was never set, so the text NIL stands where the class name, mode name and identifier
  // would be. EcrireRequete itself writes no names in front of the parameters.
  const std::string parametres = Parametre("Numero", EntierLE(12)) + Parametre("Cible", TexteLE("NIL"));
  EXPECT_EQ(OctetsDe(a), parametres + "\x01");
  EXPECT_EQ(OctetsDe(b), parametres + std::string(1, '\0'));
}

TEST_F(Ordres, ACommandWrittenAsARequestCarriesAFalseFlag) {
  TCommandeDeTest c(nullptr);
  // Both flags are 1 on a TOrdreDeTest built the same way; a command starts with 0, and that value
  // ends its request.
  EXPECT_EQ(c.DrapeauRequete(), 0);
  EXPECT_EQ(c.SecondDrapeau(), 0);
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  c.EcrireRequete(&f);
  EXPECT_EQ(OctetsDe(flux), std::string(1, '\0'));  // no parameters, the flag false
}

TEST_F(Ordres, TheReplyFormCarriesReplyParametersThenTheResult) {
  TOrdreDeTest o(nullptr);
  o.SetNumero(7);
  o.SetLibelle("fini");
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  o.EcrireReponse(&f);
  // Numero is left out although it holds 7, and the order has not run yet, so its result is
  // written as NIL.
  EXPECT_EQ(OctetsDe(flux), Parametre("Libelle", TexteLE("fini")) + TexteLE("NIL"));

  TResultat* r = o.ExecuterLocalement();
  TMemoryStream avec;
  TBinaryFormatter fa(&avec, false);
  o.EcrireReponse(&fa);
  TOrdreDeTest recepteur(nullptr);
  // Writing leaves the position at the end, so the stream is rewound. LireReponse then fills an
  // order that already exists instead of creating one.
  fa.SetPosition(0);
  recepteur.LireReponse(&fa);
  EXPECT_TRUE(recepteur.Recu());
  EXPECT_EQ(recepteur.Libelle(), "fini");
  ASSERT_NE(recepteur.Resultat(), nullptr);
  // The receiver gets its own result object rebuilt from the stream, not the sender's pointer.
  EXPECT_NE(recepteur.Resultat(), r);
  EXPECT_TRUE(recepteur.Resultat()->Is<TResultatOKOrdreReseau>());
  EXPECT_TRUE(recepteur.Resultat()->EstConfie());  // unclaimed, it goes with the collector
}

TEST_F(Ordres, AReplyWhoseResultIsNoResultIsRefused) {
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  TOrdreDeTest o(nullptr);
  // The label's value, then an object that is no result.
  TParametreString libelle("Libelle", false, "x");
  // The label must come first and be valid, so that reading gets past the parameters and fails on
  // the result.
  libelle.Sauver(&f, nullptr);
  TParametreInteger autre("n", false, 1);
  f.EcrireObjet(&autre, nullptr);
  f.SetPosition(0);
  EXPECT_THROW(o.LireReponse(&f), EReadError);
  EXPECT_EQ(o.Resultat(), nullptr);
}

TEST_F(Ordres, ANotificationIsPostedOnlyThroughAnAsynchronousPeer) {
  TInterlocuteurBase* local = PairLocal();
  TNotificationDeTest n(local);
  // Null means that there is no result at all, unlike Envoyer without a peer, which returns an
  // error object.
  EXPECT_EQ(n.Notifier(), nullptr);
  EXPECT_EQ(TComportementAsynchrone::Executer(&n, nullptr), nullptr);  // the order's own: Notifier
}

}  // namespace
