// Trees: delegate nodes (INoeud) and serialisable tree nodes (TArbre).
#include "framework/Arbre.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "SauvegardeEssais.h"
#include "framework/ParametresTypes.h"
#include "support/TestSupport.h"

namespace {

using essais_sauvegarde::Relire;

// An owner answering INoeud through its delegate.
class TPorteur : public TObjetInterfacable {
  Q_CLASS(TPorteur, TObjetInterfacable)
 public:
  explicit TPorteur(std::string nom) : Nom(std::move(nom)), delegue_(new TDelegueNoeud(this)) {}
  // Answers for INoeud itself and leaves other interfaces to the base class. The cast to INoeud*
  // comes before the pointer is stored as void*, because the receiver reads it back as an INoeud*
  // and no later conversion could adjust the address.
  bool GetInterface(const TGUID& iid, void** obj) override {
    if (iid == INoeud::IID) {
      *obj = static_cast<INoeud*>(delegue_.get());
      return true;
    }
    return TObjetInterfacable::GetInterface(iid, obj);
  }
  INoeud* N() { return SupportsAs<INoeud>(static_cast<TObject*>(this)); }
  // Frees the node (as the owner's destruction does).
  void LibererNoeud() { delegue_.reset(); }
  std::string Nom;

 private:
  // Declared after Nom, so it is destroyed first: while the node detaches itself, its owner's name
  // still exists.
  std::unique_ptr<TDelegueNoeud> delegue_;
};

// Joins the owners' names with commas, in the order of the list; an empty list gives "". The
// static_cast requires nodes made by TDelegueNoeud, and an owner of another class shows as "?".
std::string Noms(const std::vector<INoeud*>& noeuds) {
  std::string s;
  for (INoeud* n : noeuds) {
    auto* p = dynamic_cast<TPorteur*>(static_cast<TDelegueNoeud*>(n)->Controller());
    s += (s.empty() ? "" : ",") + (p ? p->Nom : std::string("?"));
  }
  return s;
}

TEST(DelegueNoeud, ParentAndChildLinksAreMadeFromEitherSide) {
  TPorteur a("A"), b("B"), c("C");
  b.N()->SetParent(a.N());
  a.N()->AjouterFils(c.N());
  // B was linked through SetParent and C through AjouterFils, yet both sit in one list, in order
  // of attachment.
  EXPECT_EQ(Noms(a.N()->Fils()), "B,C");
  EXPECT_EQ(b.N()->GetParent(), a.N());
  EXPECT_EQ(c.N()->GetParent(), a.N());
  // The same child twice keeps one entry.
  a.N()->AjouterFils(b.N());
  b.N()->SetParent(a.N());
  EXPECT_EQ(a.N()->NombreFils(), 2);
  // Removal from either side.
  c.N()->SetParent(nullptr);
  a.N()->RetirerFils(b.N());
  EXPECT_EQ(a.N()->NombreFils(), 0);
  EXPECT_EQ(b.N()->GetParent(), nullptr);
  // An index beyond the last child answers null, here on an empty list.
  EXPECT_EQ(a.N()->FilsNumero(0), nullptr);
}

TEST(DelegueNoeud, MovingAChildLeavesTheOldParent) {
  TPorteur a("A"), b("B"), c("C");
  a.N()->AjouterFils(c.N());
  b.N()->AjouterFils(c.N());
  // A node has one parent at most: adding C under B takes it out of A's list without a call to
  // RetirerFils.
  EXPECT_EQ(a.N()->NombreFils(), 0);
  EXPECT_EQ(Noms(b.N()->Fils()), "C");
  EXPECT_EQ(c.N()->GetParent(), b.N());
}

TEST(DelegueNoeud, WalksOfATree) {
  TPorteur r("R"), c1("C1"), d("D"), c2("C2");
  r.N()->AjouterFils(c1.N());
  c1.N()->AjouterFils(d.N());
  r.N()->AjouterFils(c2.N());
  // Depth first, parent before children: D comes right after C1 and before its uncle C2. The
  // starting node is left out.
  EXPECT_EQ(Noms(r.N()->Descendants()), "C1,D,C2");
  EXPECT_EQ(Noms(r.N()->Feuilles()), "D,C2");
  // A node without children is its own single leaf, whereas Descendants leaves out the starting
  // node.
  EXPECT_EQ(Noms(d.N()->Feuilles()), "D");
  // Nearest ancestor first, root last, without the node itself.
  EXPECT_EQ(Noms(d.N()->Ancetres()), "C1,R");
  EXPECT_EQ(d.N()->Racine(), r.N());
  EXPECT_EQ(r.N()->Racine(), r.N());
  EXPECT_TRUE(r.N()->Ancetres().empty());
  EXPECT_EQ(r.N()->FilsNumero(1), c2.N());
}

TEST(DelegueNoeud, CyclesAreRefused) {
  TPorteur r("R"), c("C"), d("D");
  r.N()->AjouterFils(c.N());
  c.N()->AjouterFils(d.N());
  // Three ways to close a loop: a root added under its grandchild, the same link asked for from
  // the child's side, and a node added to itself. Each is ignored without an exception, and the
  // chain R, C, D stays as it was.
  d.N()->AjouterFils(r.N());  // the root under its own descendant
  r.N()->SetParent(d.N());
  c.N()->AjouterFils(c.N());
  EXPECT_EQ(r.N()->GetParent(), nullptr);
  EXPECT_EQ(d.N()->NombreFils(), 0);
  EXPECT_EQ(Noms(r.N()->Descendants()), "C,D");
}

TEST(DelegueNoeud, FreeingANodeDetachesItsChildrenAndLeavesItsParent) {
  TPorteur p("P"), n("N"), f1("F1"), f2("F2");
  n.N()->SetParent(p.N());
  n.N()->AjouterFils(f1.N());
  n.N()->AjouterFils(f2.N());
  // The neighbours' pointers stay valid because their owners live to the end of the test; only the
  // delegate of n is freed. A pointer taken from n.N() would dangle after LibererNoeud.
  INoeud* noeudP = p.N();
  INoeud* noeudF1 = f1.N();
  INoeud* noeudF2 = f2.N();
  n.LibererNoeud();
  EXPECT_EQ(noeudF1->GetParent(), nullptr);
  EXPECT_EQ(noeudF2->GetParent(), nullptr);
  EXPECT_EQ(noeudP->NombreFils(), 0);
}

TEST(DelegueNoeud, ParentChangesAreTold) {
  TPorteur a("A"), b("B"), c("C");
  auto* delegue = static_cast<TDelegueNoeud*>(c.N());
  std::vector<std::pair<INoeud*, INoeud*>> changements;
  delegue->SurChangementParent = [&](INoeud* ancien, INoeud* nouveau) { changements.emplace_back(ancien, nouveau); };
  a.N()->AjouterFils(c.N());
  // A move is told once, as (A, B), and not as a departure to null followed by an arrival.
  b.N()->AjouterFils(c.N());
  c.N()->SetParent(nullptr);
  // C has no parent any more, so nothing changes and nothing is told: four calls give three
  // entries.
  c.N()->SetParent(nullptr);
  ASSERT_EQ(changements.size(), 3u);
  EXPECT_EQ(changements[0], std::make_pair(static_cast<INoeud*>(nullptr), a.N()));
  EXPECT_EQ(changements[1], std::make_pair(a.N(), b.N()));
  EXPECT_EQ(changements[2], std::make_pair(b.N(), static_cast<INoeud*>(nullptr)));
}

// ---------------------------------------------------------------------------

std::set<std::string> gLiberes;

class TNoeudTest : public TArbreTemporaire {
  Q_CLASS(TNoeudTest, TArbreTemporaire)
 public:
  TNoeudTest() = default;
  explicit TNoeudTest(std::string nom) : Nom(std::move(nom)) {}
  // Leaves a trace of the destruction that outlives the node. The names go into a set, so nodes of
  // one test need distinct names to be told apart.
  ~TNoeudTest() override { gLiberes.insert(Nom); }
  // The name goes before the tree data, and Charger reads in the same order. Both must change
  // together, or the bytes of one field would be read as another.
  void Sauver(IFormatter* f, TFormatSerialisationClass mode) override {
    f->EcrireString(Nom);
    TArbreTemporaire::Sauver(f, mode);
  }
  void Charger(IFormatter* f, TFormatSerialisationClass mode) override {
    f->LireString(Nom);
    TArbreTemporaire::Charger(f, mode);
  }
  std::string Nom;
};
Q_INSCRIRE_CLASSES(TNoeudTest)

class Arbre : public ::testing::Test {
 protected:
  void SetUp() override {
    // Nodes left with the collector by an earlier test are freed first; clearing gLiberes before
    // that would let their names count in this test.
    TSingletonRamasseMiettes::Executer();
    gLiberes.clear();
  }
};

// Builds a node kept by the test (taken back from the collector).
TNoeudTest* Noeud(const std::string& nom) {
  auto* n = new TNoeudTest(nom);
  // Without this a collector run would free a node that the test or a parent still holds. The
  // caller now owns it, until AjouterFils hands it to a parent.
  n->RetirerDuRamasseMiettes();
  return n;
}

TEST_F(Arbre, AddingTheSameChildTwiceAnswersMinusOne) {
  std::unique_ptr<TNoeudTest> a(Noeud("A"));
  TNoeudTest* c = Noeud("C");
  EXPECT_EQ(a->AjouterFils(c), 0);
  // A child already present, a null and the node itself all answer -1 and leave the list
  // unchanged.
  EXPECT_EQ(a->AjouterFils(c), -1);
  EXPECT_EQ(a->AjouterFils(nullptr), -1);
  EXPECT_EQ(a->AjouterFils(a.get()), -1);
  EXPECT_EQ(a->NombreFils(), 1);
  EXPECT_EQ(c->Parent(), a.get());
}

TEST_F(Arbre, MovingAChildDoesNotFreeIt) {
  std::unique_ptr<TNoeudTest> a(Noeud("A")), b(Noeud("B"));
  TNoeudTest* c = Noeud("C");
  a->AjouterFils(c);
  EXPECT_EQ(b->AjouterFils(c), 0);
  EXPECT_EQ(a->NombreFils(), 0);
  EXPECT_EQ(b->Fils(0), c);
  EXPECT_TRUE(gLiberes.empty());
}

TEST_F(Arbre, AddingAnAncestorMovesThisNodeOutOfItsWay) {
  std::unique_ptr<TNoeudTest> p(Noeud("P"));
  TNoeudTest* b = Noeud("B");
  TNoeudTest* a = Noeud("A");
  p->AjouterFils(b);
  b->AjouterFils(a);
  // Starts from P > B > A. Putting B under A would close a loop, so A first takes B's place under
  // P and then receives B, which gives P > A > B.
  a->AjouterFils(b);  // A is a child of B
  EXPECT_EQ(a->Parent(), p.get());
  EXPECT_EQ(b->Parent(), a);
  ASSERT_EQ(p->NombreFils(), 1);
  EXPECT_EQ(p->Fils(0), a);
  EXPECT_EQ(a->NombreFils(), 1);
  EXPECT_EQ(b->NombreFils(), 0);
  EXPECT_TRUE(p->Contient(b));
}

TEST_F(Arbre, RetirerFilsDetachesANodeAnywhereUnderneath) {
  std::unique_ptr<TNoeudTest> r(Noeud("R"));
  TNoeudTest* c = Noeud("C");
  TNoeudTest* d = Noeud("D");
  r->AjouterFils(c);
  c->AjouterFils(d);
  std::unique_ptr<TNoeudTest> autre(Noeud("X"));
  EXPECT_FALSE(r->RetirerFils(autre.get()));
  // D is a grandchild of R, so the search goes below the direct children. X, outside the tree,
  // answered false above.
  EXPECT_TRUE(r->RetirerFils(d));
  EXPECT_EQ(d->Parent(), nullptr);
  EXPECT_EQ(c->NombreFils(), 0);
  // Detached, a temporary node belongs to the collector.
  EXPECT_TRUE(d->EstConfie());
  // Only D has gone back to the collector; C still hangs under R, while R and X belong to their
  // unique_ptr. The set therefore holds D alone.
  TSingletonRamasseMiettes::Executer();
  EXPECT_EQ(gLiberes, std::set<std::string>{"D"});
}

TEST_F(Arbre, FreeingANodeFreesItsSubtreeAndLeavesItsParent) {
  std::unique_ptr<TNoeudTest> r(Noeud("R"));
  TNoeudTest* c = Noeud("C");
  r->AjouterFils(c);
  c->AjouterFils(Noeud("D"));
  c->AjouterFils(Noeud("E"));
  // Deleting a node still attached must also take it out of R's list, or R would free it a second
  // time at the end of the test.
  delete c;
  EXPECT_EQ(gLiberes, (std::set<std::string>{"C", "D", "E"}));
  EXPECT_EQ(r->NombreFils(), 0);
}

// Visits children until one is named `arret`.
class TChercheur : public TCustomTraiterInstance {
  Q_CLASS(TChercheur, TCustomTraiterInstance)
 public:
  explicit TChercheur(std::string arret) : arret_(std::move(arret)) {}
  // Answering true ends the walk. The name is noted before the comparison, so the node that stops
  // the walk appears in Vus too.
  Boolean Traiter(TObject* instance) override {
    Vus += static_cast<TNoeudTest*>(instance)->Nom;
    return static_cast<TNoeudTest*>(instance)->Nom == arret_;
  }
  std::string Vus;

 private:
  std::string arret_;
};

TEST_F(Arbre, PourChaqueFilsStopsAtTheFirstTrueAnswer) {
  std::unique_ptr<TNoeudTest> r(Noeud("R"));
  for (const char* n : {"a", "b", "c"}) r->AjouterFils(Noeud(n));
  TChercheur jusquaB("b"), jusquaZ("z");
  EXPECT_TRUE(r->PourChaqueFils(&jusquaB));
  EXPECT_EQ(jusquaB.Vus, "ab");
  EXPECT_FALSE(r->PourChaqueFils(&jusquaZ));
  EXPECT_EQ(jusquaZ.Vus, "abc");
  TChercheur rien("a");
  // With no child to visit the answer is false, as when no child matches.
  EXPECT_FALSE(std::unique_ptr<TNoeudTest>(Noeud("F"))->PourChaqueFils(&rien));
}

TEST_F(Arbre, TreeComesBackWithItsChildrenInOrder) {
  std::unique_ptr<TNoeudTest> r(Noeud("R"));
  TNoeudTest* c1 = Noeud("C1");
  r->AjouterFils(c1);
  c1->AjouterFils(Noeud("D"));
  r->AjouterFils(Noeud("C2"));
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  f.EcrireObjet(r.get(), nullptr);
  // Writing leaves the position at the end of the stream; reading has to start again from the
  // first byte.
  flux.SetPosition(0);
  std::unique_ptr<TObject> lu(f.LireObjet());
  auto* relu = static_cast<TNoeudTest*>(lu.get());
  ASSERT_EQ(relu->NombreFils(), 2);
  EXPECT_EQ(static_cast<TNoeudTest*>(relu->Fils(0))->Nom, "C1");
  EXPECT_EQ(static_cast<TNoeudTest*>(relu->Fils(1))->Nom, "C2");
  EXPECT_EQ(static_cast<TNoeudTest*>(relu->Fils(0)->Fils(0))->Nom, "D");
  EXPECT_EQ(relu->Fils(0)->Fils(0)->Parent(), relu->Fils(0));
  // A reloaded child belongs to its parent. If it were also entrusted to the collector, it would
  // have two owners and be freed twice.
  EXPECT_FALSE(relu->Fils(0)->Fils(0)->Is<TArbreTemporaire>() &&
               static_cast<TArbreTemporaire*>(relu->Fils(0)->Fils(0))->EstConfie());
}

// The bytes of a TArbre announcing `nombre` children, then `suite`.
std::vector<Byte> ArbreALaMain(Integer nombre, TObject* enfant) {
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  // Fields in reading order: class name, "NIL", number of children, then the children. The number
  // is written as given, whatever follows, so it can announce more children than the stream holds.
  f.EcrireString("TArbre");
  f.EcrireString("NIL");
  f.EcrireInteger(nombre);
  if (enfant) f.EcrireObjet(enfant, nullptr);
  return flux.Bytes();
}

TEST_F(Arbre, ChildOfAnotherClassIsAnInvalidCastAndDamagedCountsStopTheLoad) {
  TParametreInteger intrus("n", false, 1);
  EXPECT_THROW(Relire(ArbreALaMain(1, &intrus)), EInvalidCast);
  // A thousand children are announced and none follows: the load ends with a read error, as it
  // does for a negative count.
  EXPECT_THROW(Relire(ArbreALaMain(1000, nullptr)), EReadError);
  EXPECT_THROW(Relire(ArbreALaMain(-1, nullptr)), EReadError);
  std::unique_ptr<TNoeudTest> feuille(Noeud("F"));
  // The same bytes with a proper child load normally, which shows that the refusals above come
  // from the child's class and the counts, not from the handmade layout.
  auto lu = Relire(ArbreALaMain(1, feuille.get()));
  EXPECT_EQ(static_cast<TArbre&>(*lu).NombreFils(), 1);
}

TEST_F(Arbre, TraceOfATree) {
  TCustomTraceur t;
  std::unique_ptr<TNoeudTest> r(Noeud("R"));
  r->AjouterFils(Noeud("C"));
  // Each level is indented by two more spaces and each line ends in CR LF. Nodes show under their
  // class name, not under Nom.
  EXPECT_EQ(r->Tracer(false, &t), "TNoeudTest\r\n  TNoeudTest\r\n");
  r->SetTraceActive(false);
  // Switching the trace off on the root silences its subtree as well: C's line disappears too.
  EXPECT_EQ(r->Tracer(false, &t), "");
  EXPECT_EQ(r->TexteTrace(), "");
}

}  // namespace
