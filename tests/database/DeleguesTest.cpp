// Tables and articles answer IVerifiable and ITracable through delegates
// that run their own checks and traces.
#include "database/Delegues.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "database/ArticlesDeTest.h"
#include "database/Table.h"
#include "framework/Erreur.h"

namespace {

// An article that reports itself when its code is negative.
class TArticleAutoVerifie : public TArticle {
  Q_ARTICLE(TArticleAutoVerifie, TArticle)
  Q_PUBLIER(TArticleAutoVerifie, Q_PROPRIETE(0, Nom, String), Q_PROPRIETE(1, Code, Integer))
 public:
  TResultat* Verifier(TOptionsVerification* options) override {
    // Keeps the options that reached the article, so that a test can see what the table passed
    // down. Null options are recorded as an empty set.
    dernieresOptions = options ? options->Options : TypeOptionsVerification{};
    return GetInteger(1) < 0 ? new TErreur("code négatif") : nullptr;
  }
  // Shared by all articles of the class, so it shows the options of the last check that ran.
  static inline TypeOptionsVerification dernieresOptions;
};

// The object's interface (SupportsAs on the object, not on one of its bases).
template <class I>
I* Interface(TObject* objet) {
  return SupportsAs<I>(objet);
}

// Fills a transient article, inserts it and gives it back. The result is the number that
// TTable::Article takes.
Integer Ajouter(TTable& t, const std::string& nom, Integer code) {
  TArticle* a = TArticle::ObtenirTransitoire(TArticleAutoVerifie::StaticClass(), nullptr, NumeroAucun);
  a->SetString(0, nom);
  a->SetInteger(1, code);
  Integer n = t.Inserer(a);
  a->Restituer();
  return n;
}

TEST(Delegues, ATableAnswersEachInterfaceWithOneDelegateWhoseQueriesComeBackToIt) {
  TTable t(TArticleAutoVerifie::StaticClass());
  IVerifiable* v = Interface<IVerifiable>(&t);
  ASSERT_NE(v, nullptr);
  // The second request must give the same pointer: the delegate is kept, not made anew each time,
  // so holders of the interface can compare addresses.
  EXPECT_EQ(Interface<IVerifiable>(&t), v);
  ITracable* tr = Interface<ITracable>(&t);
  ASSERT_NE(tr, nullptr);
  EXPECT_EQ(Interface<ITracable>(&t), tr);
  EXPECT_NE(Interface<ISauvegardeXML>(&t), nullptr);
  // Through a delegate, every query is the table's.
  void* xml = nullptr;
  EXPECT_EQ(v->QueryInterface(ISauvegardeXML::IID, &xml), S_OK);
  // Asking the verification delegate for another interface gives the very pointer the table itself
  // answers, so it does not matter through which interface a caller arrived.
  EXPECT_EQ(xml, static_cast<void*>(Interface<ISauvegardeXML>(&t)));
  void* trace = nullptr;
  EXPECT_EQ(v->QueryInterface(ITracable::IID, &trace), S_OK);
  EXPECT_EQ(trace, static_cast<void*>(tr));
}

TEST(Delegues, VerifyingATableThroughItsInterfaceRunsItsChecksUnderTheDelegatesOptions) {
  TTable t(TArticleAutoVerifie::StaticClass());
  Ajouter(t, "a", 1);
  Ajouter(t, "b", -1);
  IVerifiable* v = Interface<IVerifiable>(&t);
  // An origin whose options the delegate does not allow finds nothing.
  v->DefinirOptions(OV_Partielle, {});
  TOptionsVerification partielle(OV_Partielle, OptionsVerificationToutes);
  EXPECT_EQ(v->Verifier(&partielle), nullptr);
  // The table's own check runs with the effective options.
  v->DefinirOptions(OV_Globale, {OV_AvecCorrection, OV_AvecTrace});
  // The effective options are those both sides have: {OV_AvecCorrection, OV_AvecTrace} and
  // {OV_AvecTrace, OV_AvecMessage} leave OV_AvecTrace, the set the article records.
  TOptionsVerification globale(OV_Globale, {OV_AvecTrace, OV_AvecMessage});
  std::unique_ptr<TResultat> r = Garder(v->Verifier(&globale));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Message(), "Erreur Verification Articles");
  // Only "b" adds a child under the table's own message; "a", whose check answers null, leaves no
  // trace in the tree.
  ASSERT_EQ(r->NombreFils(), 1);
  EXPECT_EQ(r->FilsNumero(0)->Message(), "code négatif");
  EXPECT_TRUE(TArticleAutoVerifie::dernieresOptions == TypeOptionsVerification{OV_AvecTrace});
  // Like any verifiable that found something, it is off until switched on.
  EXPECT_FALSE(v->VerificationActive());
  // Null here does not mean that the fault is gone. Once the check is switched on again, the same
  // run finds it.
  EXPECT_EQ(v->Verifier(&globale), nullptr);
  v->SetVerificationActive(true);
  r = Garder(v->Verifier(&globale));
  EXPECT_NE(r, nullptr);
}

TEST(Delegues, AnArticleVerifiesAndTracesItselfThroughItsInterfaces) {
  TTable t(TArticleAutoVerifie::StaticClass());
  Integer n = Ajouter(t, "négatif", -4);
  TArticle* a = t.Article(n);
  IVerifiable* v = Interface<IVerifiable>(a);
  ASSERT_NE(v, nullptr);
  TOptionsVerification options(OV_Globale, OptionsVerificationToutes);
  // Garder hands the result to a unique_ptr, so the test frees the error that Verifier created.
  std::unique_ptr<TResultat> r = Garder(v->Verifier(&options));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Message(), "code négatif");

  ITracable* tr = Interface<ITracable>(a);
  ASSERT_NE(tr, nullptr);
  std::string ligne;
  a->Trace(ligne);
  EXPECT_EQ(tr->TexteTrace(), ligne);
  // The line joins the field values in field order with " | ".
  EXPECT_EQ(ligne, "négatif | -4");
  EXPECT_NE(tr->Tracer(false, nullptr).find("TArticleAutoVerifie"), std::string::npos);
  // The switch acts on the article itself, not on a state kept by the delegate: both answer false,
  // and the text becomes empty.
  tr->SetTraceActive(false);
  EXPECT_FALSE(a->TraceActive());
  EXPECT_FALSE(tr->GetTraceActive());
  EXPECT_EQ(tr->TexteTrace(), "");
}

TEST(Delegues, ATablesTraceInterfaceGivesItsOwnTraces) {
  TTable t(TArticleAutoVerifie::StaticClass());
  Ajouter(t, "x", 1);
  Ajouter(t, "y", 2);
  ITracable* tr = Interface<ITracable>(&t);
  std::string texte;
  t.Trace(texte);
  EXPECT_EQ(tr->TexteTrace(), texte);
  EXPECT_EQ(tr->Tracer(false, nullptr), texte);  // level 0: the one-line text
  std::string detail;
  t.Tracer(1, nullptr, detail);
  // True asks for the detailed trace, which is the table's level 1, as false above gives level 0.
  EXPECT_EQ(tr->Tracer(true, nullptr), detail);
  EXPECT_NE(tr->TracerProprietes(nullptr).find("Nombre Articles"), std::string::npos);
}

TEST(Delegues, AFreedTableLeavesTheVerificationService) {
  // The table is made on the heap so that it can be freed in the middle of the test, while the
  // service still holds its interface.
  auto* t = new TTable(TArticleAutoVerifie::StaticClass());
  IVerifiable* v = Interface<IVerifiable>(t);
  ASSERT_TRUE(TSingletonVerifiables::Ajouter(v));
  std::vector<IVerifiable*> tenus = TSingletonVerifiables::Instance()->Verifiables();
  EXPECT_NE(std::find(tenus.begin(), tenus.end(), v), tenus.end());
  // Freeing the table must take its delegate out of the service, which would otherwise call a dead
  // object on its next pass. The list is fetched again afterwards, and v is then only an address
  // to look for.
  delete t;
  tenus = TSingletonVerifiables::Instance()->Verifiables();
  EXPECT_EQ(std::find(tenus.begin(), tenus.end(), v), tenus.end());
}

}  // namespace
