// Typed arrays of the article database's types: their orders, their stored
// elements and their copies.
#include "database/TableauxArticles.h"

#include <gtest/gtest.h>

#include "database/ArticlesDeTest.h"
#include "database/Base.h"
#include "database/ChampsTypes.h"
#include "database/ReferenceArticle.h"
#include "database/TableDeTransitoires.h"
#include "framework/Formatter.h"
#include "framework/GestionnaireNomsDeClasse.h"
#include "framework/ParametresTypes.h"

namespace {

class TArticleZ : public TArticle {
  Q_ARTICLE(TArticleZ, TArticle)
};
class TArticlezz : public TArticle {  // a name equal to the next one without case
  Q_ARTICLE(TArticlezz, TArticle)
};
class TARTICLEZZ : public TArticle {
  Q_ARTICLE(TARTICLEZZ, TArticle)
};
class TArticleNonInscrit : public TArticle {  // never registered by name
  Q_ARTICLE(TArticleNonInscrit, TArticle)
};

// The class names are compared without case, and the field number decides between equal names.
TEST(TableauxArticles, AccessItemsOrderByClassNameThenUnsignedFieldNumber) {
  using M = TMethodesItemInfoAcces;
  TypeItemInfoAcces a{TArticlezz::StaticClass(), 2, nullptr};
  TypeItemInfoAcces b{TARTICLEZZ::StaticClass(), 3, nullptr};
  EXPECT_EQ(M::Comparer(a, b, 0, 0), -1);  // names equal without case: field 2 first
  // As a signed number 0x80000000 is negative and would come before 1. The expected answer of 1
  // shows that field numbers are compared as unsigned.
  TypeItemInfoAcces haut{TArticleZ::StaticClass(), static_cast<Integer>(0x80000000u), nullptr};
  TypeItemInfoAcces un{TArticleZ::StaticClass(), 1, nullptr};
  EXPECT_EQ(M::Comparer(haut, un, 0, 0), 1);
  // Without case, the first name is the beginning of the second, so the shorter one comes first.
  EXPECT_EQ(M::Comparer(un, a, 0, 0), -1);  // "TArticleZ" < "TArticlezz"
}

// The class is stored by name and looked up again when read. An unregistered name gives a null
// class, yet its field number 5 is still read, so one unknown class does not lose the rest of the
// item.
TEST(TableauxArticles, AccessItemsStoreClassNameAndFieldButNoFilter) {
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  // Without this registration the first item would also come back with a null class.
  InscrireClasse(TArticleZ::StaticClass());
  TMethodesItemInfoAcces::Ecrire({TArticleZ::StaticClass(), 4, nullptr}, f, nullptr);
  TMethodesItemInfoAcces::Ecrire({TArticleNonInscrit::StaticClass(), 5, nullptr}, f, nullptr);
  flux.SetPosition(0);
  TypeItemInfoAcces lu = TMethodesItemInfoAcces::Lire(f, nullptr);
  EXPECT_EQ(lu.ClasseArticle, TArticleZ::StaticClass());
  EXPECT_EQ(lu.NumeroChamp, 4);
  EXPECT_EQ(lu.Filtre, nullptr);
  TypeItemInfoAcces inconnu = TMethodesItemInfoAcces::Lire(f, nullptr);
  EXPECT_EQ(inconnu.ClasseArticle, nullptr);
  EXPECT_EQ(inconnu.NumeroChamp, 5);
}

// The third argument of Comparer chooses the order: 0 by name, where "Nom" comes after "Module", 1
// by address, and 2 no order, where two different fields compare equal.
TEST(TableauxArticles, FieldArraysOrderByNameAddressOrNothing) {
  TTable t(TArticleEssai::StaticClass());
  TCustomChamp* nom = t.Champ(0);     // "Nom"
  TCustomChamp* module = t.Champ(2);  // "Module"
  EXPECT_EQ(TMethodesChamp::Comparer(nom, module, 0, 0), 1);
  EXPECT_EQ(TMethodesChamp::Comparer(nom, nom, 0, 0), 0);
  EXPECT_EQ(TMethodesChamp::Comparer(nom, module, 1, 0), nom < module ? -1 : 1);
  EXPECT_EQ(TMethodesChamp::Comparer(nom, module, 2, 0), 0);
}

TEST(TableauxArticles, FieldsAreClonedOnlyWithTheAssignmentParameter) {
  TTable t(TArticleEssai::StaticClass());
  AjouterEssai(t, "a", 5);
  TArrayOfChamp source(32, true, false, false);
  source.Ajouter(t.Champ(1));
  TArrayOfChamp copie(32, true, false, false);
  // Without a parameter there is no table to attach a clone to, and the assignment raises instead
  // of sharing the field's pointer.
  EXPECT_THROW(copie.Assigner(source, nullptr), EInvalidCast);
  TTable cible(TArticleEssai::StaticClass());
  // Names the table that receives the clones and the one the fields come from.
  TParametreAssignationChamp p(0, &cible, &t, 0);
  copie.Assigner(source, &p);
  ASSERT_EQ(copie.NombreElements(), 1);
  // The test owns the clone, while the source field still belongs to t; deleting the original here
  // would break the table.
  std::unique_ptr<TCustomChamp> clone(copie.GetElementDuNieme(0));
  ASSERT_NE(clone.get(), t.Champ(1));
  EXPECT_EQ(clone->ClassType(), TChampInteger::StaticClass());
  EXPECT_EQ(clone->Table(), &cible);
  EXPECT_EQ(clone->Nom(), "Code");
  // No article was inserted in cible by this test, so the 5 is the value carried over from row 0
  // of t.
  EXPECT_EQ(static_cast<TChampInteger*>(clone.get())->Valeur(0), 5);
}

// The table is left out of the comparison. In a sorted array without duplicates, a second pair for
// the same base is therefore refused with -1, even though its table differs.
TEST(TableauxArticles, BaseAndTablePairsCompareByBaseAlone) {
  TBase b1("1", 0), b2("2", 0);
  TTable t(TArticleEssai::StaticClass());
  EXPECT_EQ(TMethodesBaseEtTable::Comparer({&b1, &t}, {&b1, nullptr}, 0, 0), 0);
  EXPECT_NE(TMethodesBaseEtTable::Comparer({&b1, &t}, {&b2, &t}, 0, 0), 0);
  TArrayOfBaseEtTable paires(32, true, false, false);
  paires.SetToujoursTrie(true);
  paires.SetAvecDoublons(false);
  EXPECT_GE(paires.Ajouter({&b1, &t}), 0);
  EXPECT_EQ(paires.Ajouter({&b1, nullptr}), -1);  // one pair per base
  std::string trace;
  TMethodesBaseEtTable::Tracer({&b1, &t}, false, trace, nullptr);
  EXPECT_NE(trace.find("TBase 1"), std::string::npos);
  EXPECT_NE(trace.find("TTable de TArticleEssai"), std::string::npos);
  // A pair without a base or a table is traced as NIL instead of being followed.
  TMethodesBaseEtTable::Tracer({}, false, trace, nullptr);
  EXPECT_NE(trace.find("NIL"), std::string::npos);
}

TEST(TableauxArticles, TypeNamesFindEachOtherWithoutCaseAndStoreTheirClass) {
  TArrayOfTypeNomTypeEtClasseChamp t(32, true, false, false);
  t.SetToujoursTrie(true);
  t.SetAvecDoublons(false);
  t.Ajouter({"INTEGER", TChampInteger::StaticClass()});
  t.Ajouter({"STRING", TChampString::StaticClass()});
  Integer rang;
  // The key has a null class: the name alone finds the entry, and rang receives its position.
  ASSERT_TRUE(t.Chercher({"integer", nullptr}, rang));
  EXPECT_EQ(t.GetElementDuNieme(rang).Classe, TChampInteger::StaticClass());

  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  InscrireClasse(TChampString::StaticClass());
  TMethodesNomTypeEtClasseChamp::Ecrire({"STRING", TChampString::StaticClass()}, f, nullptr);
  // These two strings form a record by hand, in the layout that Lire expects: the type name, then
  // the class name. The class is unknown, so it reads as null while the name "X" is kept.
  f.EcrireString("X");
  f.EcrireString("TClasseQuiNExistePas");
  flux.SetPosition(0);
  TypeNomTypeEtClasseChamp lu = TMethodesNomTypeEtClasseChamp::Lire(f, nullptr);
  EXPECT_EQ(lu.Nom, "STRING");
  EXPECT_EQ(lu.Classe, TChampString::StaticClass());
  TypeNomTypeEtClasseChamp inconnu = TMethodesNomTypeEtClasseChamp::Lire(f, nullptr);
  EXPECT_EQ(inconnu.Nom, "X");
  EXPECT_EQ(inconnu.Classe, nullptr);
}

// Two classes whose names differ by case alone each answer 1 against the other, so neither can be
// taken for the other in a search. Comparing a pair with itself gives 0.
TEST(TableauxArticles, TransientPairsOfSameNamedClassesNeverCompareEqual) {
  using M = TMethodesClasseEtTableDeTransitoires;
  TypeClasseEtTableDeTransitoires a{TArticlezz::StaticClass(), nullptr};
  TypeClasseEtTableDeTransitoires b{TARTICLEZZ::StaticClass(), nullptr};
  EXPECT_EQ(M::Comparer(a, b, 0, 0), 1);
  EXPECT_EQ(M::Comparer(b, a, 0, 0), 1);
  EXPECT_EQ(M::Comparer(a, a, 0, 0), 0);
}

// With no context, rows of one table are ordered by number: 2 comes before 4. With an integer
// parameter, its value names the field to compare: field 1 holds 20 in r3 and 10 in r5, so the
// order turns round.
TEST(TableauxArticles, ReferencesOrderByTableThenRowOrByAFieldsValues) {
  TTable t(TArticleEssai::StaticClass());
  AjouterEssai(t, "a", 0);
  AjouterEssai(t, "b", 0);
  AjouterEssai(t, "c", 20);  // article 3
  AjouterEssai(t, "d", 0);
  AjouterEssai(t, "e", 10);  // article 5
  TypeReferenceArticle r3 = TypeReferenceArticle::Vers(&t, 2), r5 = TypeReferenceArticle::Vers(&t, 4);
  EXPECT_EQ(TMethodesReferenceArticle::Comparer(r3, r5, 0, 0), -1);
  TParametreInteger parCode("Champ", false, 1);
  // The context is an integer that carries an object's address. The conversion to TObject* comes
  // first, so the address is that of the TObject part, which the receiver can convert back.
  auto contexte = reinterpret_cast<TContexteComparaison>(static_cast<TObject*>(&parCode));
  EXPECT_EQ(TMethodesReferenceArticle::Comparer(r3, r5, contexte, 0), 1);
  // A parameter of another type cannot name a field and is refused.
  TParametreString texte("Champ", false);
  EXPECT_THROW(TMethodesReferenceArticle::Comparer(
                   r3, r5, reinterpret_cast<TContexteComparaison>(static_cast<TObject*>(&texte)), 0),
               EInvalidCast);
  TTable u(TArticleEssai::StaticClass());
  TypeReferenceArticle autre = TypeReferenceArticle::Vers(&u, 0);
  // Between two tables the addresses of the tables decide; the rows, 4 and 0 here, play no part.
  EXPECT_EQ(TMethodesReferenceArticle::Comparer(r5, autre, 0, 0), &t < &u ? -1 : 1);
  EXPECT_EQ(TMethodesReferenceArticle::EnTexte(r3), "c | 20 | 0 | False | objet");
  std::string trace;
  // A reference without an article adds nothing to the trace.
  TMethodesReferenceArticle::Tracer(TypeReferenceArticle::Vers(&t, NumeroAucun), false, trace, nullptr);
  EXPECT_EQ(trace, "");
  TMethodesReferenceArticle::Tracer(r3, false, trace, nullptr);
  EXPECT_NE(trace.find("IndiceArticle"), std::string::npos);
}

// Freeing the slot takes the article out of the array but does not destroy it; it stays the
// table's, and its fields can still be read.
TEST(TableauxArticles, RemovingAnElementLeavesTheObjectAlive) {
  TTable t(TArticleEssai::StaticClass());
  AjouterEssai(t, "a");
  TArrayOfArticle articles(32, true, true, false);  // even when asked to release
  TArticle* a = t.Article(1);
  articles.Ajouter(a);
  articles.Liberer(0, false);
  EXPECT_TRUE(a->EstValide());
  EXPECT_EQ(a->GetString(0), "a");
}

}  // namespace

namespace {

// Slots 0 and 2 are filled and slot 1 is left free. The gap survives saving and loading, but the
// pointers do not: an occupied slot then holds null. EstLibre and a null element are thus two
// different things.
TEST(TableauxArticlesSauvegarde, IndexArraysKeepTheirSlotsButReadNil) {
  TTable t(TArticleEssai::StaticClass());
  t.DeclarerIndexParties("ParNom", {{0, 0, 0}}, ruiSansRegle);
  TArrayOfIndex index(32, true, false, false);
  index.SetElement(t.Index(0), 0);
  index.SetElement(t.Index(1), 2);
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  index.Sauver(&f, nullptr);
  flux.SetPosition(0);
  TArrayOfIndex lu(32, true, false, false);
  lu.Charger(&f, nullptr);
  EXPECT_EQ(lu.NombreElements(), 2);
  EXPECT_FALSE(lu.EstLibre(0));
  EXPECT_TRUE(lu.EstLibre(1));
  EXPECT_FALSE(lu.EstLibre(2));
  EXPECT_EQ(lu.GetElement(0), nullptr);
  EXPECT_EQ(lu.GetElement(2), nullptr);
}

// The array is not sorted, so the items come back in the order they were added, field 3 before
// field 1.
TEST(TableauxArticlesSauvegarde, AccessItemArraysKeepClassesAndFieldsWithoutFilters) {
  InscrireClasse(TArticleZ::StaticClass());
  TArrayOfItemInfoAcces items(32, true, false, false);
  items.Ajouter({TArticleZ::StaticClass(), 3, nullptr});
  items.Ajouter({TArticleZ::StaticClass(), 1, nullptr});
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  items.Sauver(&f, nullptr);
  flux.SetPosition(0);
  TArrayOfItemInfoAcces lu(32, true, false, false);
  lu.Charger(&f, nullptr);
  ASSERT_EQ(lu.NombreElements(), 2);
  EXPECT_EQ(lu.GetElementDuNieme(0).ClasseArticle, TArticleZ::StaticClass());
  EXPECT_EQ(lu.GetElementDuNieme(0).NumeroChamp, 3);
  EXPECT_EQ(lu.GetElementDuNieme(1).NumeroChamp, 1);
  EXPECT_EQ(lu.GetElementDuNieme(1).Filtre, nullptr);
}

}  // namespace
