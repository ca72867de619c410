// Results: answers, children and their lifetimes, saving, EResultat.
#include "framework/Resultat.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "SauvegardeEssais.h"
#include "framework/Erreur.h"
#include "framework/ParametresTypes.h"
#include "support/TestSupport.h"

namespace {

using essais_sauvegarde::Sauver;
using essais_sauvegarde::Relire;

// Runs the collector's pass at once, so that each test decides when confided objects are freed.
void PasseOisiveResultat() { TSingletonRamasseMiettes::Executer(); }

// An error whose destruction is recorded by message.
std::multiset<std::string> gLiberees;
// Being a multiset, the record ignores the order of destruction but shows an error freed twice as
// two entries.
class TErreurTemoin : public TErreur {
  Q_CLASS(TErreurTemoin, TErreur)
 public:
  TErreurTemoin() = default;
  explicit TErreurTemoin(const std::string& m) : TErreur(m) {}
  // This body runs before the TErreur part is destroyed, so the message can still be read.
  ~TErreurTemoin() override { gLiberees.insert(LeMessage()); }
};
Q_INSCRIRE_CLASSES(TErreurTemoin)

class Resultat : public ::testing::Test {
 protected:
  void SetUp() override {
    InscrireTypesParametres();
    // The pass must come before the clear: errors still confided from earlier would otherwise be
    // freed during the test and show up in its record.
    PasseOisiveResultat();
    gLiberees.clear();
  }
  void TearDown() override { PasseOisiveResultat(); }
};

TEST_F(Resultat, PlainResultIsNeitherErrorNorCancellation) {
  // Creer gives a confided result, so the test deletes nothing; the pass in TearDown frees it.
  TResultat* r = TResultat::Creer();
  EXPECT_EQ(r->Message(), "");
  EXPECT_FALSE(r->EstErreur());
  EXPECT_FALSE(r->EstAnnulation());
  EXPECT_TRUE(r->EstConfie());
  IResultat* i = SupportsAs<IResultat>(static_cast<TObject*>(r));
  ASSERT_NE(i, nullptr);
  EXPECT_FALSE(i->EstErreur());
  EXPECT_EQ(r->Parametres()->NombreElements(), 0);  // publishes nothing
  // nullptr is success.
  EXPECT_FALSE(EstErreur(nullptr));
  EXPECT_FALSE(EstAnnulation(nullptr));
  EXPECT_EQ(MessageDe(nullptr), "");
  EXPECT_NO_THROW(DeclencherSiErreur(nullptr));
  // A result that is not an error raises nothing, just like nullptr.
  EXPECT_NO_THROW(DeclencherSiErreur(r));
}

TEST_F(Resultat, DroppedResultIsFreedWithItsChildrenAtTheNextIdlePass) {
  // There is no delete: the constructor leaves each error confided, and AjouterFils then moves the
  // children to the parent's ownership.
  auto* parent = new TErreurTemoin("parent");
  parent->AjouterFils(new TErreurTemoin("a"));
  parent->AjouterFils(new TErreurTemoin("b"));
  PasseOisiveResultat();
  EXPECT_EQ(gLiberees, (std::multiset<std::string>{"a", "b", "parent"}));
}

TEST_F(Resultat, KeptResultKeepsItsChildren) {
  auto* parent = new TErreurTemoin("parent");
  parent->AjouterFils(new TErreurTemoin("a"));
  parent->AjouterFils(new TErreurTemoin("b"));
  // Garder takes the parent out of the collector's hands; the children follow it because they
  // belong to it.
  auto garde = Garder(parent);
  PasseOisiveResultat();
  PasseOisiveResultat();
  EXPECT_TRUE(gLiberees.empty());
  ASSERT_EQ(garde->NombreFils(), 2);
  EXPECT_EQ(garde->FilsNumero(0)->Message(), "a");
  EXPECT_EQ(garde->FilsNumero(1)->Message(), "b");
  EXPECT_EQ(garde->FilsNumero(1)->Parent(), garde.get());
  // The parent frees both children as it goes, without a pass of the collector.
  garde.reset();
  EXPECT_EQ(gLiberees, (std::multiset<std::string>{"a", "b", "parent"}));
}

TEST_F(Resultat, DetachedChildGoesBackToTheCollector) {
  auto garde = Garder(new TErreurTemoin("parent"));
  auto* a = new TErreurTemoin("a");
  garde->AjouterFils(a);
  EXPECT_FALSE(a->EstConfie());
  // Once detached, the child has no owner but the collector: the raw pointer stays usable only
  // until the next pass.
  a->Noeud()->SetParent(nullptr);
  EXPECT_EQ(garde->NombreFils(), 0);
  EXPECT_TRUE(a->EstConfie());
  PasseOisiveResultat();
  EXPECT_EQ(gLiberees, std::multiset<std::string>{"a"});
}

TEST_F(Resultat, ChildTakenBackOutlivesItsParent) {
  auto* parent = new TErreurTemoin("parent");
  auto* a = new TErreurTemoin("a");
  parent->AjouterFils(a);
  // Keeping a child first detaches it, so freeing the parent in the pass below leaves it alone.
  auto garde = Garder(a);  // from its parent's keeping
  PasseOisiveResultat();
  EXPECT_EQ(gLiberees, std::multiset<std::string>{"parent"});
  EXPECT_EQ(garde->Parent(), nullptr);
  EXPECT_FALSE(garde->EstConfie());
}

TEST_F(Resultat, ResultWithTwoChildrenSavesItsParametersTheCountAndTheChildren) {
  TResultat* r = TResultat::Creer();
  r->AjouterFils(TResultat::Creer());
  r->AjouterFils(new TErreur("deux"));
  const std::vector<Byte> octets = Sauver(r);
  // After the class names, Confie and the (empty) parameter list, the count.
  TResultat vide(false);
  const std::vector<Byte> seul = Sauver(&vide);
  // The lone result ends with a count of 0; with children the count is 2.
  ASSERT_GT(octets.size(), seul.size());
  EXPECT_EQ(std::vector<Byte>(seul.end() - 4, seul.end()), (std::vector<Byte>{0, 0, 0, 0}));
  // Both results start with the same number of bytes, as Confie differs in value and not in size;
  // the count therefore sits at seul.size() - 4 here too, and the children come after it.
  EXPECT_EQ(std::vector<Byte>(octets.begin() + (seul.size() - 4), octets.begin() + seul.size()),
            (std::vector<Byte>{2, 0, 0, 0}));
  // Released because the object read back is confided: the collector is left as its one owner.
  auto* relu = static_cast<TResultat*>(Relire(octets).release());
  ASSERT_EQ(relu->NombreFils(), 2);
  EXPECT_EQ(relu->FilsNumero(0)->ClassName(), "TResultat");
  EXPECT_EQ(relu->FilsNumero(1)->Message(), "deux");
  // Read back confided, as it was saved; its children belong to it.
  EXPECT_TRUE(relu->EstConfie());
  EXPECT_FALSE(relu->FilsNumero(1)->EstConfie());
}

TEST_F(Resultat, ChildrenSavedWhileOwnedComeBackConfidedThenOwned) {
  auto garde = Garder(new TErreurTemoin("parent"));
  garde->AjouterFils(new TErreurTemoin("a"));
  std::unique_ptr<TObject> relu(Relire(Sauver(garde.get())));
  auto& r = static_cast<TErreurTemoin&>(*relu);
  EXPECT_FALSE(r.EstConfie());  // the kept parent was saved as not confided
  ASSERT_EQ(r.NombreFils(), 1);
  // The pass finds nothing to free: the copy was read back as not confided, and its child belongs
  // to it.
  PasseOisiveResultat();
  EXPECT_TRUE(gLiberees.empty());
  // One entry per name is expected, since the originals are still held by `garde` and only the
  // copies are destroyed.
  relu.reset();
  EXPECT_EQ(gLiberees, (std::multiset<std::string>{"a", "parent"}));
}

TEST_F(Resultat, DamagedChildCountStopsTheLoad) {
  auto garde = Garder(TResultat::Creer());
  std::vector<Byte> octets = Sauver(garde.get());
  // A negative count, a count of one child whose bytes are not there, and the largest Integer: the
  // load must raise in each case.
  for (Integer compte : {-1, 1, 0x7FFFFFFF}) {
    SCOPED_TRACE(compte);
    std::vector<Byte> abime = octets;
    // Rewrites the last four bytes, low byte first. Going through Cardinal turns -1 into FF FF FF
    // FF; 1 becomes 01 00 00 00.
    for (int i = 0; i < 4; ++i) abime[abime.size() - 4 + i] = Byte(Cardinal(compte) >> (8 * i));
    EXPECT_THROW(std::unique_ptr<TObject>(Relire(abime)), EReadError);
  }
}

TEST_F(Resultat, ObjectReadAmongTheChildrenThatIsNotAResultIsLeftToTheCollector) {
  auto garde = Garder(TResultat::Creer());
  std::vector<Byte> octets = Sauver(garde.get());
  // Cuts off the final count of 0, so that a count of 1 and an object of another kind can be
  // written in its place.
  octets.resize(octets.size() - 4);
  TMemoryStream flux;
  flux.Write(octets.data(), Integer(octets.size()));
  TBinaryFormatter f(&flux, false);
  f.EcrireInteger(1);
  TParametreInteger intrus("n", false, 3);
  f.EcrireObjet(&intrus, nullptr);
  flux.SetPosition(0);
  std::unique_ptr<TObject> relu(f.LireObjet());
  // The load goes through; the intruder is simply not attached as a child.
  EXPECT_EQ(static_cast<TResultat&>(*relu).NombreFils(), 0);
  PasseOisiveResultat();  // frees the parameter read (no leak)
}

TEST_F(Resultat, DeclencherRaisesTheResultWithItsMessage) {
  // The error is confided and outlives the first exception, which is why it can be raised a second
  // time below.
  auto* e = new TErreur("Disque plein");
  try {
    e->Declencher();
    FAIL();
  } catch (const EResultat& x) {
    EXPECT_EQ(x.Message, "Disque plein");
    // Compared through the interface, since the IResultat part may lie at another address than the
    // object itself.
    EXPECT_EQ(x.Resultat(), static_cast<IResultat*>(e));
  }
  EXPECT_THROW(DeclencherSiErreur(e), EResultat);
}

// A result that cannot save itself.
class TResultatMuet : public TObjetInterfacable, public IResultat {
  Q_CLASS(TResultatMuet, TObjetInterfacable)
 public:
  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override {
    // Answers IResultat here and leaves the rest to the base. ISerializable gets no answer, which
    // the next test relies on.
    return InterfaceEntry<IResultat>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
  }
  std::string Message() override { return "muet"; }
  Boolean EstErreur() override { return true; }
  Boolean EstAnnulation() override { return false; }
};

TEST_F(Resultat, ExceptionAnswersISerializableOnlyForASaveableResult) {
  auto* e = new TErreur("x");
  EResultat avec(e);
  TResultatMuet muet;
  EResultat sans(&muet);
  void* p = nullptr;
  EXPECT_EQ(avec.QueryInterface(ISerializable::IID, &p), S_OK);
  EXPECT_EQ(p, static_cast<ISerializable*>(&avec));
  // `p` still holds the address from the query above, so the null check below proves that a
  // refusal clears it.
  EXPECT_EQ(sans.QueryInterface(ISerializable::IID, &p), E_NOINTERFACE);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(sans.QueryInterface(IInterface::IID, &p), S_OK);
  // Both calls answer 1, even after a successful query that was not released: the value is
  // constant and does not count references, which suits an exception living on the stack.
  EXPECT_EQ(sans._AddRef(), 1);
  EXPECT_EQ(sans._Release(), 1);
}

TEST_F(Resultat, ExceptionSavesAndReadsBackTheResultItCarries) {
  auto* e = new TErreur("Fichier absent");
  EResultat x(e);
  std::vector<Byte> octets = Sauver(&x);
  // The exception's class name, then the error as an object.
  std::vector<Byte> erreur = Sauver(e);
  // A string is its length on four bytes, low byte first, then its characters: 9 for "EResultat",
  // 3 for "NIL".
  std::vector<Byte> attendu = {9, 0, 0, 0, 'E', 'R', 'e', 's', 'u', 'l', 't', 'a', 't', 3, 0, 0, 0, 'N', 'I', 'L'};
  attendu.insert(attendu.end(), erreur.begin(), erreur.end());
  EXPECT_EQ(octets, attendu);
  std::unique_ptr<TObject> relu(Relire(octets));
  ASSERT_TRUE(relu->Is<EResultat>());
  auto& r = static_cast<EResultat&>(*relu);
  ASSERT_NE(r.Resultat(), nullptr);
  EXPECT_EQ(r.Resultat()->Message(), "Fichier absent");
  // The bytes hold no message for the exception itself, so this one has to come from the result
  // read back.
  EXPECT_EQ(r.Message, "Fichier absent");
  // Without a result: "NIL", and none read back.
  EResultat vide;
  std::unique_ptr<TObject> rien(Relire(Sauver(&vide)));
  EXPECT_EQ(static_cast<EResultat&>(*rien).Resultat(), nullptr);
}

TEST_F(Resultat, ExceptionReadingAnObjectThatIsNotAResultFreesIt) {
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  // Writes by hand the header EcrireObjet would produce, then puts a parameter where the result is
  // expected.
  f.EcrireString("EResultat");
  f.EcrireString("NIL");
  TParametreInteger intrus("n", false, 3);
  f.EcrireObjet(&intrus, nullptr);
  flux.SetPosition(0);
  std::unique_ptr<TObject> relu(f.LireObjet());
  EXPECT_EQ(static_cast<EResultat&>(*relu).Resultat(), nullptr);
}

}  // namespace
