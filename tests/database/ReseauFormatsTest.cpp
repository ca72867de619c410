// Serialisation forms of network objects: dispatch to the object's form,
// objects found again by reference, and classes a stream may not make.
#include "database/ReseauFormats.h"

#include <gtest/gtest.h>

#include "framework/ParametresTypes.h"
#include "tests/database/ObjetReseauDeTest.h"

namespace {

class ReseauFormats : public ::testing::Test {
 protected:
  void TearDown() override { TGestionnaireIdentificationReseau::Finaliser(); }
  TMemoryStream flux;
  TBinaryFormatter f{&flux, false};
};

TEST_F(ReseauFormats, EachFormWritesWhatItsInterfaceWrites) {
  TObjetReseauDeTest o(0x11223344);
  TGestionnaireIdentificationReseau::InscrireObjet(&o);
  const std::string id = OctetsIdentifiant(o.GetIdentifiant());
  struct Cas {
    TFormatSerialisationClass forme;
    std::string corps;
  };
  const Cas cas[] = {
      {TFSObjetParReference::StaticClass(), id},
      {TFSContenuObjet::StaticClass(), id + std::string("\x44\x33\x22\x11", 4)},
      {TFSDeclarationObjet::StaticClass(), id},
      {TFSModeRequete::StaticClass(), ""},  // the object has no request form
  };
  for (const Cas& c : cas) {
    TMemoryStream m;
    TBinaryFormatter fm(&m, false);
    fm.EcrireObjet(&o, c.forme);
    EXPECT_EQ(OctetsDe(m), TexteLE("TObjetReseauDeTest") + TexteLE(c.forme->Name) + c.corps) << c.forme->Name;
  }
}

TEST_F(ReseauFormats, AReferenceReadsBackAsTheRegisteredObject) {
  TObjetReseauDeTest o(7);
  TGestionnaireIdentificationReseau::InscrireObjet(&o);
  f.EcrireObjet(&o, TFSObjetParReference::StaticClass());
  f.SetPosition(0);
  EXPECT_EQ(f.LireObjet(), &o);
  EXPECT_FALSE(o.GetIdentifiant().EstNul());  // the temporary's clearing did not touch it
  EXPECT_EQ(TGestionnaireIdentificationReseau::ObjetParIdentifiant(o.GetIdentifiant()), &o);
}

TEST_F(ReseauFormats, AReferenceToAnIdentifierNothingRegistersReadsAsNil) {
  TObjetReseauDeTest o(7);
  o.SetIdentifiant(NouvelIdentifiantReseau());
  f.EcrireObjet(&o, TFSObjetParReference::StaticClass());
  f.SetPosition(0);
  EXPECT_EQ(f.LireObjet(), nullptr);
  EXPECT_EQ(f.Position(), f.Taille());
}

TEST_F(ReseauFormats, ContentIsReadIntoTheRegisteredObject) {
  TObjetReseauDeTest o(5);
  TGestionnaireIdentificationReseau::InscrireObjet(&o);
  f.EcrireObjet(&o, TFSContenuObjet::StaticClass());
  o.Valeur = 0;
  f.SetPosition(0);
  EXPECT_EQ(f.LireObjet(), &o);
  EXPECT_EQ(o.Valeur, 5);
}

TEST_F(ReseauFormats, ADeclarationFormMakesANewObject) {
  TObjetReseauDeTest o(5);
  TGestionnaireIdentificationReseau::InscrireObjet(&o);
  f.EcrireObjet(&o, TFSDeclarationObjet::StaticClass());
  f.SetPosition(0);
  std::unique_ptr<TObject> lu(f.LireObjet());
  auto* nouveau = dynamic_cast<TObjetReseauDeTest*>(lu.get());
  ASSERT_NE(nouveau, nullptr);
  EXPECT_NE(nouveau, &o);
  EXPECT_EQ(nouveau->GetIdentifiant(), o.GetIdentifiant());
  nouveau->SetIdentifiant({});
}

TEST_F(ReseauFormats, AStreamCannotMakeAClassWithoutTheFormsInterface) {
  // TParametreInteger is registered, but has no reference form.
  f.EcrireString("TParametreInteger");
  f.EcrireString("TFSObjetParReference");
  f.SetPosition(0);
  EXPECT_THROW(f.LireObjet(), EReadError);
  // Nor a class the registry does not know, whatever the form.
  EXPECT_THROW(TFSModeRequete::CreerObjet(TObjetInterfacable::StaticClass(), f.CommeInterface()), EReadError);
  EXPECT_THROW(TFSDeclarationObjet::CreerObjet(nullptr, f.CommeInterface()), EReadError);
}

}  // namespace
