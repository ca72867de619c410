// Network identifiers, their registry and the declaration records.
#include "database/ReseauObjets.h"

#include <gtest/gtest.h>

#include "containers/ArrayOfObject.h"
#include "tests/database/ObjetReseauDeTest.h"

Q_INSCRIRE_CLASSES(TObjetReseauDeTest)

namespace {

class ReseauObjets : public ::testing::Test {
 protected:
  void TearDown() override { TGestionnaireIdentificationReseau::Finaliser(); }
};

TypeIdentifiantReseau Identifiant(std::initializer_list<std::pair<int, Byte>> octets) {
  TypeIdentifiantReseau id;
  for (auto [i, b] : octets) id.Octets[std::size_t(i)] = b;
  return id;
}

TEST(IdentifiantReseau, OrdersAsTwoSignedLittleEndianHalves) {
  struct Cas {
    const char* nom;
    TypeIdentifiantReseau a, b;
    Integer attendu;
  };
  const Cas cas[] = {
      {"equal", Identifiant({{0, 1}}), Identifiant({{0, 1}}), 0},
      {"low byte of the first half", Identifiant({{0, 1}}), Identifiant({{0, 2}}), -1},
      {"byte 7 weighs more than byte 0", Identifiant({{0, 0xFF}}), Identifiant({{7, 1}}), -1},
      {"the high bit of byte 7 is the sign", Identifiant({{7, 0x80}}), Identifiant({{7, 0x7F}}), -1},
      {"the second half decides on a tie", Identifiant({{3, 5}, {15, 0x80}}), Identifiant({{3, 5}, {8, 1}}), -1},
      {"the first half before the second", Identifiant({{0, 2}}), Identifiant({{0, 1}, {8, 0x7F}}), 1},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ComparerIdentifiantsReseau(c.a, c.b), c.attendu) << c.nom;
    EXPECT_EQ(ComparerIdentifiantsReseau(c.b, c.a), -c.attendu) << c.nom;
  }
}

TEST(IdentifiantReseau, NewIdentifiersAreNeverZeroAndDiffer) {
  const TypeIdentifiantReseau a = NouvelIdentifiantReseau(), b = NouvelIdentifiantReseau();
  EXPECT_FALSE(a.EstNul());
  EXPECT_FALSE(b.EstNul());
  EXPECT_NE(a, b);
  EXPECT_TRUE(TypeIdentifiantReseau{}.EstNul());
}

TEST(IdentifiantReseau, TravelsAsSixteenRawBytesAndATruncatedOneIsRefused) {
  const TypeIdentifiantReseau id = NouvelIdentifiantReseau();
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  EcrireIdentifiantReseau(&f, id);
  EXPECT_EQ(OctetsDe(flux), OctetsIdentifiant(id));
  f.SetPosition(0);
  EXPECT_EQ(LireIdentifiantReseau(&f), id);

  TMemoryStream court;
  court.Write(id.Octets.data(), 10);
  TBinaryFormatter fc(&court, false);
  fc.SetPosition(0);
  EXPECT_THROW(LireIdentifiantReseau(&fc), EReadError);
}

TEST(IdentifiantReseau, TextIsTheGuidOfTheBytes) {
  TypeIdentifiantReseau id;
  for (int i = 0; i < 16; ++i) id.Octets[std::size_t(i)] = Byte(i + 1);
  EXPECT_EQ(IdentifiantReseauEnTexte(id), "{04030201-0605-0807-090A-0B0C0D0E0F10}");
}

TEST_F(ReseauObjets, RegisteringGivesAZeroIdentifierAFreshOneAndKeepsIt) {
  TObjetReseauDeTest o;
  ASSERT_TRUE(o.GetIdentifiant().EstNul());
  EXPECT_TRUE(TGestionnaireIdentificationReseau::InscrireObjet(&o));
  const TypeIdentifiantReseau id = o.GetIdentifiant();
  EXPECT_FALSE(id.EstNul());
  EXPECT_EQ(TGestionnaireIdentificationReseau::ObjetParIdentifiant(id), &o);
  EXPECT_TRUE(TGestionnaireIdentificationReseau::InscrireObjet(&o));
  EXPECT_EQ(o.GetIdentifiant(), id);
  EXPECT_EQ(TGestionnaireIdentificationReseau::Nombre(), 1);
}

TEST_F(ReseauObjets, OnlyNetworkObjectsRegister) {
  TObject autre;
  EXPECT_FALSE(TGestionnaireIdentificationReseau::InscrireObjet(&autre));
  EXPECT_FALSE(TGestionnaireIdentificationReseau::InscrireObjet(nullptr));
  EXPECT_FALSE(TGestionnaireIdentificationReseau::Existe());
}

TEST_F(ReseauObjets, RegisteringUnderATakenIdentifierReplacesTheEntry) {
  TObjetReseauDeTest a, b;
  TGestionnaireIdentificationReseau::InscrireObjet(&a);
  b.SetIdentifiant(a.GetIdentifiant());
  TGestionnaireIdentificationReseau::InscrireObjet(&b);
  EXPECT_EQ(TGestionnaireIdentificationReseau::ObjetParIdentifiant(a.GetIdentifiant()), &b);
}

TEST_F(ReseauObjets, UnregisteringAnObjectWhoseIdentifierMapsToAnotherLeavesTheEntry) {
  TObjetReseauDeTest a, b;
  TGestionnaireIdentificationReseau::InscrireObjet(&a);
  const TypeIdentifiantReseau id = a.GetIdentifiant();
  b.SetIdentifiant(id);
  EXPECT_FALSE(TGestionnaireIdentificationReseau::DesinscrireObjet(&b));
  EXPECT_TRUE(b.GetIdentifiant().EstNul());
  EXPECT_EQ(TGestionnaireIdentificationReseau::ObjetParIdentifiant(id), &a);

  EXPECT_TRUE(TGestionnaireIdentificationReseau::DesinscrireObjet(&a));
  EXPECT_TRUE(a.GetIdentifiant().EstNul());
  EXPECT_EQ(TGestionnaireIdentificationReseau::ObjetParIdentifiant(id), nullptr);
  EXPECT_FALSE(TGestionnaireIdentificationReseau::DesinscrireObjet(&a));  // zero identifier
}

TEST(ReseauObjetsSansRegistre, UnregisteringWithoutARegistryAnswersFalse) {
  TGestionnaireIdentificationReseau::Finaliser();
  TObjetReseauDeTest o;
  o.SetIdentifiant(NouvelIdentifiantReseau());
  EXPECT_FALSE(TGestionnaireIdentificationReseau::DesinscrireObjet(&o));
  EXPECT_FALSE(o.GetIdentifiant().EstNul());
  EXPECT_EQ(TGestionnaireIdentificationReseau::ObjetParIdentifiant(o.GetIdentifiant()), nullptr);
}

TEST_F(ReseauObjets, ADeclarationCarriesTheIdentifierAndClassNameAndAppliesThem) {
  TObjetReseauDeTest source, cible;
  TGestionnaireIdentificationReseau::InscrireObjet(&source);
  TGestionnaireIdentificationReseau::InscrireObjet(&cible);
  const TypeIdentifiantReseau ancien = cible.GetIdentifiant();
  TInfoDeclarationObjetReseau d(&source);
  EXPECT_EQ(d.Identifiant(), source.GetIdentifiant());
  EXPECT_EQ(d.NomClasse(), "TObjetReseauDeTest");

  TGestionnaireIdentificationReseau::DesinscrireObjet(&source);
  d.AppliquerA(&cible);
  EXPECT_EQ(cible.GetIdentifiant(), d.Identifiant());
  EXPECT_EQ(TGestionnaireIdentificationReseau::ObjetParIdentifiant(d.Identifiant()), &cible);
  EXPECT_EQ(TGestionnaireIdentificationReseau::ObjetParIdentifiant(ancien), nullptr);

  TObject autre;
  TInfoDeclarationObjetReseau vide(&autre);
  EXPECT_TRUE(vide.Identifiant().EstNul());
  EXPECT_EQ(vide.NomClasse(), "TObject");
}

TEST_F(ReseauObjets, ADeclarationIsStoredAsClassNameThenIdentifier) {
  TObjetReseauDeTest o;
  TGestionnaireIdentificationReseau::InscrireObjet(&o);
  TInfoDeclarationObjetReseau d(&o);
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  d.Sauver(&f, nullptr);
  EXPECT_EQ(OctetsDe(flux), TexteLE("TObjetReseauDeTest") + OctetsIdentifiant(o.GetIdentifiant()));

  f.SetPosition(0);
  TInfoDeclarationObjetReseau lu;
  lu.Charger(&f, nullptr);
  EXPECT_EQ(lu.Identifiant(), o.GetIdentifiant());
  EXPECT_EQ(lu.NomClasse(), "TObjetReseauDeTest");
}

TEST_F(ReseauObjets, TheDeclarationListExtractsWithoutFreeingAndRoundTrips) {
  TObjetReseauDeTest a, b;
  TGestionnaireIdentificationReseau::InscrireObjet(&a);
  TGestionnaireIdentificationReseau::InscrireObjet(&b);
  TDeclarationObjetsReseau liste;
  a.Declarer(&liste);
  b.Declarer(&liste);
  ASSERT_EQ(liste.Nombre(), 2);
  EXPECT_EQ(liste.Extraire(2), nullptr);
  EXPECT_EQ(liste.Declaration(-1), nullptr);

  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  f.EcrireObjet(&liste, nullptr);
  f.SetPosition(0);
  std::unique_ptr<TObject> lu(f.LireObjet());
  auto* relue = dynamic_cast<TDeclarationObjetsReseau*>(lu.get());
  ASSERT_NE(relue, nullptr);
  ASSERT_EQ(relue->Nombre(), 2);
  EXPECT_EQ(static_cast<TInfoDeclarationObjetReseau*>(relue->Declaration(1))->Identifiant(), b.GetIdentifiant());
  // Written again, the list read gives the same bytes.
  TMemoryStream encore;
  TBinaryFormatter fe(&encore, false);
  fe.EcrireObjet(relue, nullptr);
  EXPECT_EQ(OctetsDe(encore), OctetsDe(flux));

  std::unique_ptr<TCustomInfoDeclaration> pris(liste.Extraire(0));
  ASSERT_NE(pris, nullptr);
  EXPECT_EQ(liste.Nombre(), 1);
  EXPECT_EQ(static_cast<TInfoDeclarationObjetReseau*>(pris.get())->Identifiant(), a.GetIdentifiant());
}

TEST_F(ReseauObjets, ADeclarationListReadRefusesAnythingButDeclarations) {
  // A list whose array holds a registered object that is no declaration.
  TArrayOfTObject tableau(32, true, false, false);
  TObjetReseauDeTest intrus;
  tableau.Ajouter(&intrus);
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  f.EcrireString("TDeclarationObjetsReseau");
  f.EcrireString("NIL");
  f.EcrireObjet(&tableau, nullptr);
  f.SetPosition(0);
  EXPECT_THROW(delete f.LireObjet(), EReadError);

  TMemoryStream autre;
  TBinaryFormatter fa(&autre, false);
  fa.EcrireString("TDeclarationObjetsReseau");
  fa.EcrireString("NIL");
  TObjetReseauDeTest pasUnTableau;
  fa.EcrireObjet(&pasUnTableau, nullptr);
  fa.SetPosition(0);
  EXPECT_THROW(delete fa.LireObjet(), EReadError);
}

}  // namespace
