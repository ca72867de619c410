// Property trees: paths, kinds, replacement, copies and their ownership.
#include "database/Proprietes.h"

#include <gtest/gtest.h>

#include <memory>

#include "ProprietesEssais.h"

namespace {

using namespace essais_proprietes;

TEST(ProprietesTest, PathCreatesNestedTrees) {
  TProprietes p;
  p.AjouterValeur("A.B.C", Entier(7));
  // Only the names at the top level are counted: "A" is one, and "B" and "C" belong to the nested
  // trees.
  EXPECT_EQ(p.Nombre(), 1);
  for (const char* chemin : {"A", "A.B", "A.B.C"}) EXPECT_TRUE(p.Existe(chemin)) << chemin;
  EXPECT_FALSE(p.Existe("A.X"));
  EXPECT_FALSE(p.Existe("A.B.C.D"));  // through an Integer: false, no exception
  EXPECT_EQ(p.LireEntier("A.B.C", 0), 7);
  TypeValeurProp v;
  ASSERT_TRUE(p.Chercher("A.B", v));
  EXPECT_EQ(v.Genre, tvProprietes);
  EXPECT_TRUE(v.Possede);
  EXPECT_EQ(v.Proprietes->Nombre(), 1);
}

TEST(ProprietesTest, PathThroughAnotherKindIsRefused) {
  TProprietes p;
  p.AjouterValeur("A", Entier(1));
  // Kind 0 is the Integer stored under "A". Adding and searching refuse the path with texts that
  // differ in the accents of "sous-propriété", so each is compared in full. `Existe` answers false
  // for the same path without raising.
  EXPECT_EQ(MessageOf<EExceptionProprietePathInvalide>([&] { p.AjouterValeur("A.B", Entier(2)); }),
            "Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)");
  TypeValeurProp v;
  EXPECT_EQ(MessageOf<EExceptionProprietePathInvalide>([&] { p.Chercher("A.B", v); }),
            "Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)");
  EXPECT_FALSE(p.Existe("A.B"));
  EXPECT_EQ(p.LireEntier("A", 0), 1);  // the tree is as it was
}

TEST(ProprietesTest, AddRefusesDuplicatesAndWriteReplaces) {
  TProprietes p;
  p.AjouterValeur("Nom", Chaine("un"));
  // Names are compared without regard to case, so "NOM" meets "Nom". A refused addition leaves the
  // old value; `EcrireValeur` is the call that replaces it, without adding an entry.
  EXPECT_THROW(p.AjouterValeur("NOM", Chaine("deux")), EStringListError);  // same name, other case
  EXPECT_EQ(p.LireChaine("nom", ""), "un");
  p.EcrireValeur("nOm", Chaine("trois"));
  EXPECT_EQ(p.Nombre(), 1);
  EXPECT_EQ(p.LireChaine("Nom", ""), "trois");
  // Replacing a nested tree by a plain value frees the tree (checked by the
  // sanitizer build: no leak, no double free).
  p.AjouterValeur("T.x", Entier(1));
  p.EcrireValeur("T", Entier(5));
  EXPECT_EQ(p.LireEntier("T", 0), 5);
}

TEST(ProprietesTest, SeparatorPlacement) {
  TProprietes p;
  EXPECT_EQ(MessageOf<EExceptionProprietePathInvalide>([&] { p.AjouterValeur(".A", Entier(1)); }),
            "Séparateur \".\" mal placé dans \".A\"");
  p.AjouterValeur("A.", Entier(3));  // a trailing separator names the name before it
  EXPECT_EQ(p.LireEntier("A", 0), 3);
  // The path is followed from left to right and "B" is created before the empty name is met. A
  // failed addition is therefore not undone: a caller that catches the exception may find new
  // empty trees.
  EXPECT_THROW(p.AjouterValeur("B..C", Entier(1)), EExceptionProprietePathInvalide);
  EXPECT_TRUE(p.Existe("B"));  // the intermediate tree stays
}

TEST(ProprietesTest, ReadersCheckTheKind) {
  TProprietes p;
  p.AjouterValeur("I", Entier(4));
  TypeValeurProp v;
  ASSERT_TRUE(p.Chercher("I", v));
  // The message gives the kind wanted, 4 for a text, then the kind found, 0 for an Integer.
  EXPECT_EQ(MessageOf<EExceptionProprieteTypeMismatch>([&] { ValeurPropEnChaine(v); }),
            "Type mismatch : 4 attendu 0 trouvé");
  EXPECT_THROW(p.LireBooleen("I", false), EExceptionProprieteTypeMismatch);
  // The default only stands in for a name that is missing. A value of the wrong kind raises
  // instead, as `LireBooleen` does above, so a default does not hide it.
  EXPECT_EQ(p.LireEntier("Absent", -9), -9);
  EXPECT_EQ(p.LireChaine("Absent", "d"), "d");
  EXPECT_EQ(MessageOf<EExceptionProprieteInexistante>([&] { p.LireValeurObligatoire("X.Y", v); }),
            "Propriété non trouvée : X.Y");
}

TEST(ProprietesTest, ValuesOfEveryKind) {
  TProprietes p;
  TypeValeurProp v;
  // 4000000000 is above 2147483647, the largest signed 32-bit value, and the -(1 << 40) below does
  // not fit in 32 bits at all: a kind stored too narrow or with a sign would show.
  CardinalEnValeurProp(4000000000u, v);
  p.AjouterValeur("c", v);
  Int64EnValeurProp(-(Int64(1) << 40), v);
  p.AjouterValeur("i64", v);
  ExtendedEnValeurProp(2.5, v);
  p.AjouterValeur("e", v);
  DoubleEnValeurProp(45000.25, v);
  p.AjouterValeur("d", v);
  BooleenEnValeurProp(true, v);
  p.AjouterValeur("b", v);
  // The length is given because a string made from the bare literal would stop at the zero byte
  // and never put it to the test.
  ChaineEnValeurProp(std::string("avant\0après", 11), v);
  p.AjouterValeur("s", v);
  const Byte octets[40] = {1, 2, 3};
  p.AjouterDonnees("set", octets, 40);  // at most 32 bytes are kept
  p.Ranger("blob", TValeurProp::CreerBloc(octets, 5), false);

  EXPECT_EQ(p.LireCardinal("c", 0), 4000000000u);
  ASSERT_TRUE(p.Chercher("i64", v));
  EXPECT_EQ(v.I64, -(Int64(1) << 40));
  ASSERT_TRUE(p.Chercher("e", v));
  EXPECT_EQ(ValeurPropEnExtended(v), 2.5);
  ASSERT_TRUE(p.Chercher("d", v));
  EXPECT_EQ(ValeurPropEnDouble(v), 45000.25);
  EXPECT_TRUE(p.LireBooleen("b", false));
  EXPECT_EQ(p.LireChaine("s", ""), "avant");  // a text ends at its zero byte
  Byte lu[40] = {};
  // A mark just past the 32-byte area: 40 bytes are asked for, and the mark must survive the read.
  lu[33] = 0x77;
  EXPECT_TRUE(p.LireDonnees("set", lu, 40));
  EXPECT_EQ(lu[2], 3);
  EXPECT_EQ(lu[33], 0x77);  // never more than the 32-byte area
  EXPECT_FALSE(p.LireDonnees("absent", lu, 4));
  ASSERT_TRUE(p.Chercher("blob", v));
  EXPECT_EQ(v.Bloc, std::vector<Byte>({1, 2, 3, 0, 0}));
  // Sorted without regard to case.
  std::string nom;
  // "b" comes before "blob", so it has index 0. Eight values were stored, which makes `Nombre()`,
  // 8, the first index out of range.
  p.LireParIndice(0, nom, v);
  EXPECT_EQ(nom, "b");
  EXPECT_EQ(MessageOf<EExceptionProprieteInexistante>([&] { p.LireParIndice(p.Nombre(), nom, v); }),
            "Index propriété hors limites (8)");
}

TEST(ProprietesTest, CopyIsIndependent) {
  auto source = std::make_unique<TProprietes>();
  source->AjouterValeur("S", Chaine("texte"));
  source->AjouterValeur("N.x", Entier(1));
  const Byte octets[] = {9, 8, 7};
  source->Ranger("B", TValeurProp::CreerBloc(octets, 3), false);
  // The source holds a text, a nested tree and a block, the kinds that own memory. Reading them
  // after the source is freed shows that each was duplicated and not merely pointed to.
  std::unique_ptr<TProprietes> copie(source->Copier());
  source.reset();  // the copy shares nothing with the freed source
  EXPECT_EQ(copie->LireChaine("S", ""), "texte");
  EXPECT_EQ(copie->LireEntier("N.x", 0), 1);
  TypeValeurProp v;
  ASSERT_TRUE(copie->Chercher("B", v));
  EXPECT_EQ(v.Bloc, std::vector<Byte>({9, 8, 7}));
}

TEST(ProprietesTest, ValueReadOutAndStoredElsewhereIsDuplicated) {
  auto a = std::make_unique<TProprietes>();
  a->AjouterValeur("T.x", Entier(1));
  a->AjouterValeur("S", Chaine("s"));
  TProprietes b;
  TypeValeurProp v;
  ASSERT_TRUE(a->Chercher("T", v));
  // `v` came out of `a`, which still owns the nested tree, so `b` has to store a copy. Sharing it
  // would leave `b` with a freed tree after the reset and free it twice in the end.
  b.AjouterValeur("T", v);  // a nested tree read out of `a`
  ASSERT_TRUE(a->Chercher("S", v));
  b.AjouterValeur("S", v);
  a.reset();
  EXPECT_EQ(b.LireEntier("T.x", 0), 1);
  EXPECT_EQ(b.LireChaine("S", ""), "s");
}

TEST(ProprietesTest, ExtractHandsTheNestedTreeOver) {
  TProprietes p;
  p.AjouterValeur("A.B.x", Entier(2));
  p.AjouterValeur("I", Entier(2));
  // The caller owns the tree handed over. Only the last name of the path is removed, so "A" stays,
  // now empty.
  std::unique_ptr<TProprietes> b(p.Extraire("A.B"));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->LireEntier("x", 0), 2);
  EXPECT_FALSE(p.Existe("A.B"));
  EXPECT_TRUE(p.Existe("A"));
  EXPECT_EQ(p.Extraire("A.Z"), nullptr);
  // Null has two meanings: nothing under that name, or a value that was no tree and is now gone.
  // `Extraire` is thus no harmless way to test for a tree.
  EXPECT_EQ(p.Extraire("I"), nullptr);  // not a tree: removed and freed
  EXPECT_FALSE(p.Existe("I"));
}

TEST(ProprietesTest, BuiltNestedValueIsTakenOver) {
  TProprietes p;
  auto* nid = new TProprietes();
  nid->AjouterValeur("y", Entier(3));
  TypeValeurProp v;
  // The value wraps the pointer without copying the tree, unlike one read out of another tree.
  // Storing it passes `nid` itself to `p`, which is why the same pointer is found below, and
  // nobody else may delete it.
  ProprietesEnValeurProp(nid, v);
  p.AjouterValeur("N", v);  // `p` owns `nid` from now on
  EXPECT_EQ(p.LireEntier("N.y", 0), 3);
  EXPECT_EQ(ValeurPropEnProprietes(v), nid);
  // A duplicate name frees the refused value and its tree.
  auto* autre = new TProprietes();
  ProprietesEnValeurProp(autre, v);
  // Even a refused addition consumes the value: `autre` is freed by the time the exception
  // arrives, so neither it nor `v` may be used or deleted afterwards.
  EXPECT_THROW(p.AjouterValeur("N", v), EStringListError);
}

}  // namespace
