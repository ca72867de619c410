// Typed fields: the field-class registry, numbering, values and free rows,
// searches, comparisons, value arrays, texts and change signalling.
#include "database/Champ.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "database/ArticlesDeTest.h"
#include "database/ChampObjet.h"
#include "database/ChampReference.h"
#include "database/ChampsTypes.h"
#include "database/Ident.h"
#include "database/InfosAcces.h"
#include "database/TableDeTransitoires.h"

namespace {

// Three spellings of one name reach the same class because the lookup ignores case, and unrelated
// names such as "Int32" and "TypeNumeroArticle" may lead there too. A name that was never
// registered gives a null class.
TEST(ChampRegistre, TypeNamesFindTheirClassWhateverTheCase) {
  struct Cas {
    const char* nom;
    TCustomChampClass classe;
  } cas[] = {
      {"integer", TChampInteger::StaticClass()},     {"Integer", TChampInteger::StaticClass()},
      {"INTEGER", TChampInteger::StaticClass()},     {"Int32", TChampInteger::StaticClass()},
      {"TypeNumeroArticle", TChampInteger::StaticClass()},
      {"LONGCARD", TChampCardinal::StaticClass()},   {"uint32", TChampCardinal::StaticClass()},
      {"string", TChampString::StaticClass()},       {"BOOLEAN", TChampBooleen::StaticClass()},
      {"double", TChampDouble::StaticClass()},       {"TDATETIME", TChampTDateTime::StaticClass()},
      {"typeident", TChampIdent::StaticClass()},     {"TObject", TChampObject::StaticClass()},
      {"IInterface", TChampInterface::StaticClass()}, {"TypeDureeStockee", TChampDuree::StaticClass()},
      {"Inconnu", nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(TCustomChamp::ClasseDuType(c.nom), c.classe);
  }
}

// The count is taken before two registrations that must add nothing. If it grew, either a class
// without names would have got in or the names of TChampCardinal would have been entered twice.
TEST(ChampRegistre, ReferenceFieldsAreNotRegisteredAndFirstRegistrationWins) {
  for (auto& [nom, classe] : ClassesChampsEnregistrees()) EXPECT_NE(classe, TChampReference::StaticClass()) << nom;
  size_t avant = ClassesChampsEnregistrees().size();
  EnregistrerClasseChamp(TChampReference::StaticClass());  // no names: nothing
  EnregistrerClasseChamp(TChampCardinal::StaticClass());   // already there
  EXPECT_EQ(ClassesChampsEnregistrees().size(), avant);
  EXPECT_EQ(TCustomChamp::ClasseDuType("CARDINAL"), TChampCardinal::StaticClass());
}

// A class registered under several names reports one canonical name in upper case. The CARDINAL
// field says "CARDINAL", although "LONGCARD" and "uint32" find the same class.
TEST(ChampRegistre, NomDuTypeIsTheFirstName) {
  TTable t(TArticleEssai::StaticClass());
  EXPECT_EQ(t.Champ(2)->NomDuType(), "CARDINAL");
  EXPECT_EQ(t.Champ(1)->NomDuType(), "INTEGER");
  EXPECT_EQ(t.Champ(4)->NomDuType(), "TOBJECT");
}

// A derived article keeps the numbers of the fields it inherits, 0 to 4 here, so its own field
// "Note" becomes number 5. Code that addresses an inherited field by number therefore works on
// both tables. A class that adds no field still has the five.
TEST(Champ, FieldsAreNumberedInDeclarationOrderInheritedFirst) {
  TTable t(TArticleEssaiDerive::StaticClass());
  ASSERT_EQ(t.NombreChamps(), 6);
  EXPECT_EQ(t.Champ(5)->Nom(), "Note");
  EXPECT_EQ(t.Champ(5)->NumeroChamp(), 5);
  TTable s(TArticleEssaiSansChamp::StaticClass());
  EXPECT_EQ(s.NombreChamps(), 5);
}

// Fields 0 and 1 of an ordinary table have distinct positive events, so a subscriber can follow
// one of them alone. The fields of the transient table share one constant, and there the event
// does not tell which field changed.
TEST(Champ, TransientTableFieldsUseEventMinus2) {
  TTable t(TArticleEssai::StaticClass());
  TTableDeTransitoires* tt = TTableDeTransitoires::TablePourClasse(TArticleEssai::StaticClass());
  EXPECT_GT(t.Champ(0)->Evenement(), 0);
  EXPECT_NE(t.Champ(0)->Evenement(), t.Champ(1)->Evenement());
  for (Integer i = 0; i < tt->NombreChamps(); ++i) EXPECT_EQ(tt->Champ(i)->Evenement(), EvenementChampTransitoire);
}

// The tests below each start with an empty table. The cast in code() is unchecked and relies on
// field 1 of TArticleEssai being the integer field; a reordering of the published fields would
// break it.
class ChampTest : public ::testing::Test {
 protected:
  TTable t{TArticleEssai::StaticClass()};
  TChampInteger& code() { return *static_cast<TChampInteger*>(t.Champ(1)); }
};

// Null means that the value equals the zero of its type, not that it is missing. The row is
// occupied and null at the same time.
TEST_F(ChampTest, ANewArticleHoldsZeroValuesThatAreNull) {
  AjouterEssai(t, "", 0, 0);
  for (Integer i = 0; i < t.NombreChamps(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(t.Champ(i)->EstLibre(0));
    EXPECT_TRUE(t.Champ(i)->EstNul(0));
  }
}

// Values are written straight into the field, without any article. Row 2 is skipped, so rows 0, 1
// and 3 count as three values and 2 is the first free row, even though row 1 holds a zero.
TEST_F(ChampTest, SupprimerValeurFreesTheRow) {
  code().SetValeur(0, 4);
  code().SetValeur(1, 0);
  code().SetValeur(3, 6);
  EXPECT_EQ(code().NombreValeurs(), 3);
  EXPECT_EQ(code().PremierNumeroLibre(), 2);
  EXPECT_TRUE(code().SupprimerValeur(1));
  EXPECT_TRUE(code().EstLibre(1));
  EXPECT_FALSE(code().EstNul(1));  // a row without value is not null
  EXPECT_EQ(code().NombreValeurs(), 2);
  // Deleting a row that is already free reports false and leaves the count alone. The first free
  // row has moved back from 2 to 1, so the lowest hole is the one offered.
  EXPECT_FALSE(code().SupprimerValeur(1));
  EXPECT_EQ(code().PremierNumeroLibre(), 1);
  // A row far beyond the last one counts as free; asking about it is allowed.
  EXPECT_TRUE(code().EstLibre(5000));
  // A free row has no order, so the comparison answers a special code instead of -1, 0 or 1. In
  // the lines below the argument is the left side: 3 against the stored 4 gives -1, and 5 gives 1.
  EXPECT_EQ(code().ComparerValeur(1, 1), ComparaisonSansValeur);
  EXPECT_EQ(code().ComparerValeur(3, 0), -1);
  EXPECT_EQ(code().ComparerValeur(4, 0), 0);
  EXPECT_EQ(code().ComparerValeur(5, 0), 1);
}

TEST_F(ChampTest, ChercherValeurWalksUpAndChercherDerniereValeurDown) {
  // The rows hold 1, 7, 1, 7, 1, so 7 is in rows 1 and 3, and 1 is in rows 0, 2 and 4.
  for (Integer r : {0, 1, 2, 3, 4}) code().SetValeur(r, r % 2 ? 7 : 1);
  Integer ligne = -1;
  ASSERT_TRUE(code().ChercherValeur(7, ligne, NumeroAucun));
  EXPECT_EQ(ligne, 1);
  // The last argument is the row to continue from and is itself excluded: from row 1 the search
  // finds row 3. The same variable serves as start and result, so the start must be read before
  // the result is written.
  ASSERT_TRUE(code().ChercherValeur(7, ligne, ligne));
  EXPECT_EQ(ligne, 3);
  // A search that fails overwrites the result with NumeroAucun. A caller that still needs the
  // previous match must keep its own copy.
  EXPECT_FALSE(code().ChercherValeur(7, ligne, ligne));
  EXPECT_EQ(ligne, NumeroAucun);
  // For the downward search NumeroAucun means starting from the end, so row 4 comes first and then
  // row 2.
  ASSERT_TRUE(code().ChercherDerniereValeur(1, ligne, NumeroAucun));
  EXPECT_EQ(ligne, 4);
  ASSERT_TRUE(code().ChercherDerniereValeur(1, ligne, ligne));
  EXPECT_EQ(ligne, 2);
  EXPECT_FALSE(code().ChercherValeur(9, ligne));
}

TEST_F(ChampTest, ValueArraysOfTheElementType) {
  code().SetValeur(0, 11);
  code().SetValeur(1, 22);
  // The caller owns the array that the field creates. Asking for 3 gives three zero elements, not
  // an empty array with room for three.
  std::unique_ptr<TCustomArray> a(code().CreerTableauValeurs(3));
  auto* entiers = dynamic_cast<TCustomTypedArray<TMethodesInteger>*>(a.get());
  ASSERT_NE(entiers, nullptr);
  ASSERT_EQ(entiers->NombreElements(), 3);
  for (Integer i = 0; i < 3; ++i) EXPECT_EQ(entiers->GetElementDuNieme(i), 0);
  // The arguments are the row, the array and the position. Position 1 lies within the three
  // elements and is overwritten; position 3 equals the length, so the array grows to four.
  code().AjouterValeurATableau(1, a.get(), 1);  // written in place
  code().AjouterValeurATableau(0, a.get(), 3);  // appended
  EXPECT_EQ(entiers->NombreElements(), 4);
  EXPECT_EQ(entiers->GetElementDuNieme(1), 22);
  EXPECT_EQ(entiers->GetElementDuNieme(3), 11);
  // Another element type is refused.
  std::unique_ptr<TCustomArray> texte(t.Champ(0)->CreerTableauValeurs(1));
  // Element types are checked at run time, both for an array and for another field, so a mismatch
  // throws instead of reading one type as another.
  EXPECT_THROW(code().AjouterValeurATableau(0, texte.get(), 0), EInvalidCast);
  EXPECT_THROW(code().Comparer(t.Champ(0), 0, 0, 0, 0), EInvalidCast);
}

// The list names "b" before "a". The integer field answers with the code of the first entry, 6,
// while the object field gathers the codes of all entries in list order, 6 then 5. With an empty
// list they answer 0 and null.
TEST_F(ChampTest, ValeurParListeOfAnEmptyListIsTheZeroValue) {
  TArrayOfReferenceArticle liste(32, true, false, false);
  EXPECT_EQ(code().ValeurParListe(liste, 1), 0);
  auto& objet = *static_cast<TChampObject*>(t.Champ(4));
  EXPECT_EQ(objet.ValeurParListe(liste, 1), nullptr);
  AjouterEssai(t, "a", 5);
  AjouterEssai(t, "b", 6);
  liste.Ajouter(TypeReferenceArticle::Vers(&t, 1));
  liste.Ajouter(TypeReferenceArticle::Vers(&t, 0));
  EXPECT_EQ(code().ValeurParListe(liste, 1), 6);
  // The object field builds a new array for this call, and the caller must free it.
  std::unique_ptr<TObject> valeurs(objet.ValeurParListe(liste, 1));
  auto* entiers = dynamic_cast<TCustomTypedArray<TMethodesInteger>*>(valeurs.get());
  ASSERT_NE(entiers, nullptr);
  ASSERT_EQ(entiers->NombreElements(), 2);
  EXPECT_EQ(entiers->GetElementDuNieme(0), 6);
  EXPECT_EQ(entiers->GetElementDuNieme(1), 5);
}

// Counts the events it receives, whatever their sender or number, so a test must subscribe it to
// just the event it wants to count.
class TCompteur : public TObjetAbonne {
 public:
  bool RecevoirEvenement(TObjetAbonnant*, TypeEventId, TObject*) override {
    ++n;
    return true;
  }
  int n = 0;
};

// SetValeur, CreerValeur and ReinitialiserValeur change a row silently, so subscribers learn
// nothing from them. CopierValeur and SupprimerValeur each send one event, which takes the counter
// to 1 and then to 2.
TEST_F(ChampTest, SetValeurNotifiesNobodyAndCopierValeurOnce) {
  TCompteur c;
  code().Abonner(&c, {code().Evenement()});
  code().SetValeur(0, 1);
  code().CreerValeur(1);
  code().ReinitialiserValeur(0);
  EXPECT_EQ(c.n, 0);
  code().SetValeur(2, 9);
  code().CopierValeur(&code(), 2, 0);
  EXPECT_EQ(c.n, 1);
  EXPECT_EQ(code().Valeur(0), 9);
  code().SupprimerValeur(0);
  EXPECT_EQ(c.n, 2);
  // The counter is a local and dies before the fixture's table, so it is unsubscribed while both
  // still exist.
  code().Desabonner(&c);
}

TEST(ChampTextes, EachElementTypeHasItsText) {
  std::string t;
  EXPECT_EQ(TTraitsChampBooleen::EnTexte(true), "True");
  EXPECT_EQ(TTraitsChampBooleen::EnTexte(false), "False");
  // The largest 32-bit value would come out as "-1" if it passed through a signed type; the Int64
  // case below likewise lies outside the 32-bit range.
  EXPECT_EQ(TTraitsChampCardinal::EnTexte(4294967295u), "4294967295");
  EXPECT_EQ(TTraitsChampInteger::EnTexte(-7), "-7");
  EXPECT_EQ(TTraitsChampInt64::EnTexte(-9000000000LL), "-9000000000");
  EXPECT_EQ(TTraitsChampIdent::EnTexte(4294967295u), "4294967295");
  EXPECT_EQ(TTraitsChampString::EnTexte("Clé"), "Clé");
  EXPECT_EQ(TTraitsChampWideString::EnTexte(u"\u00e9t\u00e9"), "été");
  // Objects and interfaces have a fixed text, which a null pointer gets as well.
  EXPECT_EQ(TTraitsChampObject::EnTexte(nullptr), "objet");
  EXPECT_EQ(TTraitsChampInterface::EnTexte(nullptr), "IInterface");
  EXPECT_EQ(TTraitsChampDouble::EnTexte(1.5), "1,5");  // the French decimal separator
}

// The fields order their values as the typed arrays of their element type do.
TEST(ChampComparaisons, ElementOrders) {
  TTable t(TArticleEssaiDerive::StaticClass());
  // Inserting a new article gives row 0 its zero values, against which the first comparisons of
  // each field are made.
  TArticle* a = TArticle::ObtenirTransitoire(TArticleEssaiDerive::StaticClass(), nullptr, NumeroAucun);
  t.Inserer(a);
  a->Restituer();
  auto& booleen = *static_cast<TChampBooleen*>(t.Champ(3));
  auto& cardinal = *static_cast<TChampCardinal*>(t.Champ(2));
  auto& note = *static_cast<TChampDouble*>(t.Champ(5));
  auto& nom = *static_cast<TChampString*>(t.Champ(0));
  EXPECT_EQ(booleen.ComparerValeur(true, 0), 1);  // false before true
  cardinal.SetValeur(0, 1);
  EXPECT_EQ(cardinal.ComparerValeur(4294967295u, 0), 1);  // unsigned
  // Doubles are compared with a tolerance: 1e-10 equals 0, and once stored it is still null, while
  // 1e-8 is clearly greater. Minus infinity keeps its place below ordinary values.
  EXPECT_EQ(note.ComparerValeur(1e-10, 0), 0);  // null within the tolerance
  note.SetValeur(0, 1e-10);
  EXPECT_TRUE(note.EstNul(0));
  EXPECT_EQ(note.ComparerValeur(1e-8, 0), 1);
  double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(note.ComparerValeur(-inf, 0), -1);
  nom.SetValeur(0, "côte");
  // Case is ignored but accents count: "CÔTE" equals "côte", while "cote" comes before it.
  EXPECT_EQ(nom.ComparerValeur("CÔTE", 0), 0);
  EXPECT_EQ(nom.ComparerValeur("cote", 0), -1);
  TChampObject objets;
  TObject o1, o2;
  objets.SetValeur(0, &o1);
  EXPECT_EQ(objets.ComparerValeur(&o1, 0), 0);
  // Two distinct objects must differ, but which one comes first is left open, so the test asks
  // only for a nonzero result.
  EXPECT_NE(objets.ComparerValeur(&o2, 0), 0);  // identity
}

// There are two ways to refer to nothing. A new row holds a null table with index 0, which counts
// as null; setting a null article stores NumeroAucun as the index, and ApresModification then
// answers false.
TEST(ChampReference, NewRowsHoldTheEmptyReferenceWhichIsNull) {
  TTable cibles(TArticleEssai::StaticClass());
  TTable liens(TArticleLien::StaticClass());
  auto* ref = dynamic_cast<TChampReference*>(liens.Champ(1));
  ASSERT_NE(ref, nullptr);
  EXPECT_TRUE(ref->EstReference());
  EXPECT_EQ(ref->NomDuType(), "TArticleEssai");
  EXPECT_EQ(ref->ClasseReferencee(), TArticleEssai::StaticClass());
  EXPECT_FALSE(ref->ReferenceNulle());
  ASSERT_NE(ref->IndexReferences(), nullptr);
  Integer ligne;
  ASSERT_TRUE(liens.NouvelArticle(ligne));
  EXPECT_TRUE(ref->EstNul(ligne));
  TypeReferenceArticle r;
  ref->Reference(ligne, r);
  EXPECT_EQ(r.Table, nullptr);
  EXPECT_EQ(r.IndiceArticle, 0);
  // No article: the absent reference, which the index refuses.
  ref->SetReferenceArticle(nullptr, ligne);
  EXPECT_EQ(ref->ValeurStockee(ligne).IndiceArticle, NumeroAucun);
  EXPECT_FALSE(ref->ApresModification(ligne));
}

TEST(ChampReference, ValidityFollowsTheRule) {
  TTable cibles(TArticleEssai::StaticClass());
  TTable liens(TArticleLien::StaticClass());
  auto* ref = dynamic_cast<TChampReference*>(liens.Champ(1));
  // The target table is empty, yet the reference to index 0 is valid below. Under this rule naming
  // a table is enough, and the article itself is not looked up.
  TypeReferenceArticle vide, pleine = TypeReferenceArticle::Vers(&cibles, 0);
  // Rule RSR_Suppression, null references refused.
  EXPECT_FALSE(ref->ReferenceValide(vide));
  EXPECT_TRUE(ref->ReferenceValide(pleine));
}

TEST(ChampReference, ResettingReferencesWithAndWithoutIndexFindsTheSameRows) {
  TTable cibles(TArticleEssai::StaticClass());
  AjouterEssai(cibles, "a");
  AjouterEssai(cibles, "b");
  TTable liens(TArticleLien::StaticClass());
  auto* ref = dynamic_cast<TChampReference*>(liens.Champ(1));
  for (Integer i = 0; i < 5; ++i) {
    Integer l;
    liens.NouvelArticle(l);
    // Even rows refer to index 0, the article "a", and odd rows to index 1, the article "b".
    ref->SetReferenceVers(i % 2 == 0 ? 0 : 1, &cibles, l);  // rows 0, 2, 4 -> article 1
  }
  TypeReferenceArticle versA = TypeReferenceArticle::Vers(&cibles, 0);
  // This field has no index, so it must find its rows from the stored values alone. It receives
  // the same five values as the indexed field, and both must list the same rows in ascending
  // order.
  TChampReference sansIndex("Copie", false, RSR_Suppression, true, TArticleEssai::StaticClass(), nullptr);
  for (Integer l = 0; l < 5; ++l) sansIndex.SetValeur(l, ref->ValeurStockee(l));
  EXPECT_EQ(ref->LignesReferencant(versA), (std::vector<Integer>{0, 2, 4}));
  EXPECT_EQ(sansIndex.LignesReferencant(versA), (std::vector<Integer>{0, 2, 4}));
  // The result tells whether any row was reset, so the second call, which finds nothing left,
  // answers false. The indexed field has its own values and keeps its references.
  EXPECT_TRUE(sansIndex.ReinitialiserReferencesVers(versA));
  EXPECT_TRUE(sansIndex.LignesReferencant(versA).empty());
  EXPECT_FALSE(sansIndex.ReinitialiserReferencesVers(versA));
  EXPECT_EQ(ref->LignesReferencant(TypeReferenceArticle::Vers(&cibles, 1)), (std::vector<Integer>{1, 3}));
}

}  // namespace

namespace {

TEST(ChampPublieTest, SettingThePathAgainChangesNothingAnotherFreesTheOld) {
  TListeChampsPublies l(TArticleEssai::StaticClass());
  TChampPublie* c = l.Champ(0);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Nom(), "Nom");
  EXPECT_EQ(c->NomDuType(), "STRING");
  // These are the settings a published field has before anything changes them: stored, indexed,
  // null allowed, and the rule RSR_ValeurParDefaut.
  EXPECT_TRUE(c->Stocke());
  EXPECT_TRUE(c->ReferenceIndexee);
  EXPECT_TRUE(c->ReferenceNulle);
  EXPECT_EQ(c->RegleSuppressionReference, RSR_ValeurParDefaut);
  auto* chemin = new TInfosAcces();
  // The field takes ownership of the path, so the test never deletes it. Setting the same pointer
  // again must not free it, or the field would be left holding a dead path.
  c->SetInfosAcces(chemin);
  EXPECT_EQ(c->InfosAcces(), chemin);
  EXPECT_FALSE(c->Stocke());  // a derived field is not stored
  c->SetInfosAcces(chemin);   // the same: kept
  EXPECT_EQ(c->InfosAcces(), chemin);
  // The new path is allocated while the old one still exists, so their addresses cannot coincide
  // and the comparison below is meaningful.
  c->SetInfosAcces(new TInfosAcces());  // the old one is freed (the sanitizer checks)
  EXPECT_NE(c->InfosAcces(), chemin);
  // A number outside the known rules gives a text instead of an error.
  EXPECT_EQ(NomRegleSuppressionReference(7), "Inconnu");
  std::string trace = c->TracerProprietes(nullptr);
  EXPECT_NE(trace.find("RSR_ValeurParDefaut"), std::string::npos);
  EXPECT_NE(trace.find("ReferenceNulle"), std::string::npos);
}

// Supplies a default article by declaring its own ArticleParDefaut. It answers null for a table
// that is not a TTable, and also until the table has an article 1, which a single insertion
// provides.
class TCibleDefaut : public TArticle {
  Q_ARTICLE(TCibleDefaut, TArticle)
  Q_PUBLIER(TCibleDefaut, Q_PROPRIETE(0, Nom, String))
 public:
  static TArticle* ArticleParDefaut(TCustomTable* t) {
    auto* table = dynamic_cast<TTable*>(t);
    return table ? table->Article(1) : nullptr;
  }
};

TEST(ChampReferenceRegles, UnderRuleValeurParDefautADefaultArticleMakesANullReferenceValid) {
  TTable cibles(TCibleDefaut::StaticClass());
  TChampReference ref("R", false, RSR_ValeurParDefaut, false, TCibleDefaut::StaticClass(), nullptr);
  TypeReferenceArticle r = TypeReferenceArticle::Vers(&cibles, 0);
  // The same reference r is refused here and accepted after the insertion, so validity depends on
  // what the target table holds at the time of the call.
  EXPECT_FALSE(ref.ReferenceValide(r));  // the target table has no article 1 yet
  TArticle* a = TArticle::ObtenirTransitoire(TCibleDefaut::StaticClass(), nullptr, NumeroAucun);
  cibles.Inserer(a);
  a->Restituer();
  EXPECT_TRUE(ref.ReferenceValide(r));
  // An empty reference names no table, so there is nowhere to ask for a default article.
  EXPECT_FALSE(ref.ReferenceValide({}));
  TChampReference interdite("R", false, RSR_SuppressionInterdite, false, TCibleDefaut::StaticClass(), nullptr);
  EXPECT_TRUE(interdite.ReferenceValide(TypeReferenceArticle::Vers(&cibles, 5)));  // a table suffices
}

}  // namespace
