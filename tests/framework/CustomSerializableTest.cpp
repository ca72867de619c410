// The base of serialisable objects: SauverDans, registration by name.
#include "framework/CustomSerializable.h"

#include <gtest/gtest.h>

#include <memory>

#include "SauvegardeEssais.h"
#include "support/TestSupport.h"

namespace {

using essais_sauvegarde::Sauver;
using essais_sauvegarde::Relire;

using testsupport::Hex;

// Never registered at start-up: only its own saving registers it.
class TPointNonInscrit : public TCustomSerializable {
  Q_CLASS(TPointNonInscrit, TCustomSerializable)
 public:
  void Sauver(IFormatter* f, TFormatSerialisationClass mode) override {
    TCustomSerializable::Sauver(f, mode);
    f->EcrireInteger(X);
  }
  void Charger(IFormatter* f, TFormatSerialisationClass mode) override {
    TCustomSerializable::Charger(f, mode);
    f->LireInteger(X);
  }
  Integer X = 0;
};

// A mode that writes a marker in front of the object's own data.
class TModeMarque : public TCustomFormatSerialisation {
  Q_CLASS_META(TModeMarque, TCustomFormatSerialisation, TCustomFormatSerialisationMeta)
 public:
  static void SauverObjet(TObject* objet, IInterface* formateur) {
    IFormatter* f = SupportsAs<IFormatter>(formateur);
    f->EcrireWord(0xBEEF);
    SupportsAs<ISerializable>(objet)->Sauver(f, StaticClass());
  }
};

TEST(CustomSerializable, SauverDansWritesWhatEcrireObjetWrites) {
  TPointNonInscrit p;
  p.X = 12;
  for (TFormatSerialisationClass mode : {TFormatSerialisationClass(nullptr), TModeMarque::StaticClass()}) {
    TMemoryStream a, b;
    TBinaryFormatter fa(&a, false), fb(&b, false);
    p.SauverDans(&fb, mode);
    fa.EcrireObjet(&p, mode);
    EXPECT_EQ(Hex(a.Bytes()), Hex(b.Bytes()));
    EXPECT_FALSE(a.Bytes().empty());
  }
}

TEST(CustomSerializable, SavingRegistersTheActualClassOnce) {
  TPointNonInscrit p1, p2;
  p1.X = 5;
  const std::vector<Byte> octets = Sauver(&p1);
  Sauver(&p2);
  EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher("TPointNonInscrit"), TPointNonInscrit::StaticClass());
  auto lu = Relire(octets);
  ASSERT_TRUE(lu->Is<TPointNonInscrit>());
  EXPECT_EQ(static_cast<TPointNonInscrit&>(*lu).X, 5);
  // The interfaces of a serialisable object.
  EXPECT_NE(SupportsAs<ISerializable>(static_cast<TObject*>(&p1)), nullptr);
  EXPECT_NE(SupportsAs<ISauvegardable>(static_cast<TObject*>(&p1)), nullptr);
}


TEST(CustomSerializable, ClassNamesReadBack) {
  EXPECT_EQ(ClasseDeNomLu(""), nullptr);
  EXPECT_EQ(ClasseDeNomLu("TObject"), TObject::StaticClass());
  EXPECT_EQ(ClasseDeNomLu("TCustomSerializable"), TCustomSerializable::StaticClass());
  EXPECT_THROW(ClasseDeNomLu("TInconnueDuRegistre"), EReadError);
  EXPECT_EQ(NomDeClasse(nullptr), "");
  EXPECT_EQ(NomDeClasse(TObject::StaticClass()), "TObject");
}

TEST(CustomSerializable, CountsAreCheckedAgainstTheBytesLeft) {
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  f.EcrireInteger(3);
  f.EcrireInteger(0);
  f.EcrireInteger(0);
  flux.SetPosition(4);  // 8 bytes left
  EXPECT_NO_THROW(VerifierNombreLu(&f, 2, 4, "elements"));
  EXPECT_NO_THROW(VerifierNombreLu(&f, 0, 4, "elements"));
  EXPECT_THROW(VerifierNombreLu(&f, 3, 4, "elements"), EReadError);
  EXPECT_THROW(VerifierNombreLu(&f, -1, 4, "elements"), EReadError);
  EXPECT_THROW(VerifierNombreLu(&f, 0x7FFFFFFF, 4, "elements"), EReadError);
}

}  // namespace
