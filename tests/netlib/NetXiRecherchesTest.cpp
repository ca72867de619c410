// The library table's lookups between record numbers, addresses, keys and
// identifiers.
#include <gtest/gtest.h>

#include <memory>

#include "netlib/BaseDeTest.h"
#include "netlib/NetXi.h"
#include "support/TestSupport.h"

using namespace nettest;

namespace {

// Three records saved (addresses 12, 24, 36), identifiers 100, 200, 300;
// the key of a record is its value.
class NetXiRecherchesTest : public ::testing::Test {
 protected:
  // The records must be saved before the lookups, as a record has its address in the file only
  // then. Slot 0 holds no record, so with slots of 12 bytes record n is at 12 * n.
  void SetUp() override {
    CreerTable();
    FabriqueNetBaseHook = [] { return new TBaseTest(); };
    base = static_cast<TBaseTest*>(NetBaseNumero(0));
    ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
    base->ChangerVersion(VersionTest());
    for (Integer v : {10, 20, 30}) {
      Ajouter(v, "R");
      Table->Ident = v * 10;
      // Ident is filled in after the record was added, so the record has to be stored again to
      // keep it.
      XiModifier(Table);
    }
    ASSERT_EQ(base->Ecrire(), nullptr);
    xi = base->Xi();
    XiLire(Table, 2);  // the current record, which every lookup keeps
  }
  // Runs after every test. The record number alone would not show a lookup that came back to
  // record 2 but left another record's data in the buffer, hence the check on the value.
  void TearDown() override {
    EXPECT_EQ(XiNumeroCourant(Table), 2u);
    EXPECT_EQ(Table->Valeur, 20);
  }
  // The elements belong to the caller, who must release them with TableIndLiberer.
  static TypeTableIndices Ensemble(std::initializer_list<Cardinal> valeurs) {
    TypeTableIndices t{};
    for (Cardinal v : valeurs) TableIndAjouter(v, t);
    return t;
  }
  static std::vector<Cardinal> Valeurs(const TypeTableIndices& t) {
    return std::vector<Cardinal>(t.Elements, t.Elements + t.NombreElements);
  }
  static std::vector<Cardinal> Valeurs(const TTableauIndices& t) {
    std::vector<Cardinal> v;
    // Elements of this type are numbered from 1, whereas the ranks of TArrayOfNumero below start
    // at 0.
    for (Integer i = 1; i <= t.NombreElements(); ++i) v.push_back(t.Element(i));
    return v;
  }
  static std::vector<Cardinal> Valeurs(const TArrayOfNumero& t) {
    std::vector<Cardinal> v;
    for (Integer r = 0; r < t.NombreElements(); ++r) v.push_back(t.GetElementDuNieme(r));
    return v;
  }

  EnvironnementBase env;
  testsupport::TempDir dir;
  TBaseTest* base = nullptr;
  TNetXi* xi = nullptr;
};

TEST_F(NetXiRecherchesTest, SingleLookups) {
  struct Cas {
    const char* nom;
    std::function<bool(TNetXi*, Integer&)> appel;
    bool trouve;
    Integer attendu;
  };
  // Each lookup that fails is given a value just outside the data or far from it: 48 would be the
  // address of a fourth record, and record numbers start at 1, so 0 is refused.
  const Cas cas[] = {
      {"AdresseDeCle 30", [](TNetXi* t, Integer& r) { return t->AdresseDeCle(30, r); }, true, 36},
      {"AdresseDeCle 99", [](TNetXi* t, Integer& r) { return t->AdresseDeCle(99, r); }, false, 0},
      {"IdentDAdresse 24", [](TNetXi* t, Integer& r) { return t->IdentDAdresse(24, r); }, true, 200},
      {"IdentDAdresse 48", [](TNetXi* t, Integer& r) { return t->IdentDAdresse(48, r); }, false, 0},
      {"AdresseDeNumero 1", [](TNetXi* t, Integer& r) { return t->AdresseDeNumero(1, r); }, true, 12},
      {"AdresseDeNumero 9", [](TNetXi* t, Integer& r) { return t->AdresseDeNumero(9, r); }, false, 0},
      {"NumeroDAdresse 36",
       [](TNetXi* t, Integer& r) {
         // This lookup answers an unsigned number, so it goes through a local variable to fit the
         // common signature.
         Cardinal n = 0;
         const bool ok = t->NumeroDAdresse(36, n);
         r = Integer(n);
         return ok;
       },
       true, 3},
      {"IdentDeNumero 3", [](TNetXi* t, Integer& r) { return t->IdentDeNumero(3, r); }, true, 300},
      {"IdentDeNumero 0", [](TNetXi* t, Integer& r) { return t->IdentDeNumero(0, r); }, false, 0},
      {"NumeroDeCle 10",
       [](TNetXi* t, Integer& r) {
         Cardinal n = 0;
         const bool ok = t->NumeroDeCle(10, n);
         r = Integer(n);
         return ok;
       },
       true, 1},
  };
  for (const Cas& c : cas) {
    Integer r = 0;
    EXPECT_EQ(c.appel(xi, r), c.trouve) << c.nom;
    // The result is compared only after a success: nothing is expected of the output when the
    // value is not found.
    if (c.trouve) { EXPECT_EQ(r, c.attendu) << c.nom; }
    EXPECT_EQ(XiNumeroCourant(Table), 2u) << c.nom;
  }
}

TEST_F(NetXiRecherchesTest, SetsOfValuesKeepWhatWasFoundSorted) {
  TypeTableIndices sortie = Ensemble({77});  // emptied first
  TypeTableIndices adresses = Ensemble({36, 48, 12});
  // 36 gives record 3, 48 gives none and 12 gives record 1. The unknown address is left out
  // without an error, and the result is in ascending order.
  xi->NumerosDAdresses(adresses, sortie);
  EXPECT_EQ(Valeurs(sortie), (std::vector<Cardinal>{1, 3}));
  TypeTableIndices numeros = Ensemble({3, 2, 7});
  xi->AdressesDeNumeros(numeros, sortie);
  EXPECT_EQ(Valeurs(sortie), (std::vector<Cardinal>{24, 36}));
  TypeTableIndices cles = Ensemble({30, 5, 10});
  xi->NumerosDeCles(cles, sortie);
  EXPECT_EQ(Valeurs(sortie), (std::vector<Cardinal>{1, 3}));
  xi->IdentsDeNumeros(numeros, sortie);
  EXPECT_EQ(Valeurs(sortie), (std::vector<Cardinal>{200, 300}));
  // This form returns a new object that the caller must delete, hence the unique_ptr, which reset
  // later reuses for the other results.
  std::unique_ptr<TTableauIndices> t(xi->IdentsDeNumeros(numeros));
  EXPECT_EQ(Valeurs(*t), (std::vector<Cardinal>{200, 300}));

  TTableauIndices tcles(16);
  for (Cardinal c : {20u, 99u, 10u}) tcles.Ajouter(c);
  t.reset(xi->NumerosDeCles(tcles));
  EXPECT_EQ(Valeurs(*t), (std::vector<Cardinal>{1, 2}));
  xi->NumerosDeCles(tcles, sortie);
  EXPECT_EQ(Valeurs(sortie), (std::vector<Cardinal>{1, 2}));
  TTableauIndices tnumeros(16);
  for (Cardinal n : {3u, 1u}) tnumeros.Ajouter(n);
  t.reset(xi->IdentsDeNumeros(tnumeros));
  EXPECT_EQ(Valeurs(*t), (std::vector<Cardinal>{100, 300}));
  // Only the plain structures need releasing by hand. The TTableauIndices objects are destroyed
  // with their scope.
  for (TypeTableIndices* e : {&sortie, &adresses, &numeros, &cles}) TableIndLiberer(*e);
}

TEST_F(NetXiRecherchesTest, TypedArraysTellWhetherEveryValueWasFound) {
  TArrayOfNumero cles(32, false, false, false);
  cles.SetAvecDoublons(true);
  for (Cardinal c : {30u, 10u}) cles.Ajouter(c);
  // The lookup creates the array and hands it over through this pointer, so each successful or
  // partial call is followed by a delete.
  TArrayOfNumero* numeros = nullptr;
  EXPECT_TRUE(xi->NumerosDeCles(cles, numeros));
  EXPECT_EQ(Valeurs(*numeros), (std::vector<Cardinal>{3, 1}));  // in the order given
  TArrayOfNumero* idents = nullptr;
  EXPECT_TRUE(xi->IdentsDeNumeros(*numeros, idents));
  EXPECT_EQ(Valeurs(*idents), (std::vector<Cardinal>{300, 100}));
  delete numeros;
  delete idents;
  cles.Ajouter(55);
  // Key 55 belongs to no record. The answer turns false, but the array still comes back with the
  // numbers that were found.
  EXPECT_FALSE(xi->NumerosDeCles(cles, numeros));
  EXPECT_EQ(Valeurs(*numeros), (std::vector<Cardinal>{3, 1}));
  delete numeros;
}

TEST_F(NetXiRecherchesTest, ATableWithoutRecordStoreFindsNothing) {
  // Kept aside and put back before the end, because TearDown reads the current record through
  // Table.
  Fiche* garde = Table;
  Table = nullptr;
  // Starts with one element, so a count of 0 shows that the output is emptied even when there is
  // no table to search.
  TypeTableIndices sortie = Ensemble({1});
  TypeTableIndices adresses = Ensemble({12});
  xi->NumerosDAdresses(adresses, sortie);
  EXPECT_EQ(sortie.NombreElements, 0u);
  xi->AdressesDeNumeros(adresses, sortie);
  EXPECT_EQ(sortie.NombreElements, 0u);
  Integer a = 0;
  EXPECT_FALSE(xi->AdresseDeNumero(1, a));
  Table = garde;
  TableIndLiberer(sortie);
  TableIndLiberer(adresses);
}

}  // namespace
