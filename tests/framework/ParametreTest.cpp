// Typed parameters: stored bytes, round trips of every instance, copies,
// the collector and traces.
#include "framework/Parametre.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include "SauvegardeEssais.h"
#include "framework/ParametreDuree.h"
#include "framework/ParametresTypes.h"
#include "support/TestSupport.h"

namespace {

using essais_sauvegarde::Sauver;
using essais_sauvegarde::Relire;

using testsupport::Hex;

// Frees at once what this thread has confided, so a test sees the effect without waiting for an
// idle pass.
void PasseDuRamasseMiettes() { TSingletonRamasseMiettes::Executer(); }

class Parametre : public ::testing::Test {
 protected:
  void SetUp() override {
    // Other tests may have registered other classes under these names.
    InscrireTypesParametres();
    InscrireParametreDuree();
    // Whatever an earlier test left confided is freed here, so a pass run inside a test acts on
    // that test's own objects.
    PasseDuRamasseMiettes();
  }
};

TEST_F(Parametre, BooleanParameterBytesAfterItsClassNames) {
  TParametreBooleen p("Actif", false);
  p.SetValeur(true);
  // A string is a four-byte little-endian length followed by its characters: 11 hex is 17, the
  // length of the class name. Reserve takes four bytes, Confie and the value one each, so the last
  // byte is the value set to true.
  EXPECT_EQ(Hex(Sauver(&p)),
            // "TParametreBooleen", "NIL"
            "11 00 00 00 54 50 61 72 61 6D 65 74 72 65 42 6F 6F 6C 65 65 6E "
            "03 00 00 00 4E 49 4C "
            // name, Reserve, Confie, value
            "05 00 00 00 41 63 74 69 66 00 00 00 00 00 01");
}

// One row per instance: a parameter with a value, and a check of the copy
// read back.
struct TCas {
  // Serves both as the trace label and as the class name expected after reading.
  const char* Nom;
  // Returns a new object that the caller owns.
  std::function<TCustomParametre*()> Creer;
  std::function<bool(TCustomParametre&)> Verifier;
};

// P is the parameter class under test and V the type of its value. Both lambdas capture the value
// by copy, so a row stays usable after this function returns.
template <class P, class V>
TCas Cas(const char* nom, V valeur) {
  // Not confided: the test's unique_ptr is the only owner, and a collector entry would free the
  // object a second time.
  return {nom, [valeur] { return new P("x", false, valeur); },
          [valeur](TCustomParametre& lu) { return lu.Is<P>() && static_cast<P&>(lu).GetValeur() == valeur; }};
}

TEST_F(Parametre, EveryInstanceComesBackWithItsClassNameAndValue) {
  // Several values would expose a wrong width or sign: 4000000000 exceeds the signed 32-bit
  // maximum of 2147483647, and the Int64 value does not fit in 32 bits or exactly in a Single.
  const TCas cas[] = {
      Cas<TParametreBooleen>("TParametreBooleen", true),
      Cas<TParametreCardinal>("TParametreCardinal", Cardinal(4000000000u)),
      Cas<TParametreDouble>("TParametreDouble", -1.5e300),
      Cas<TParametreInt64>("TParametreInt64", Int64(-9000000000000000000LL)),
      Cas<TParametreInteger>("TParametreInteger", Integer(-42)),
      Cas<TParametreReal>("TParametreReal", 3.25),
      Cas<TParametreSingle>("TParametreSingle", 0.1f),
      Cas<TParametreString>("TParametreString", std::string("Réparation")),
      Cas<TParametreTDateTime>("TParametreTDateTime", TDateTime(45000.75)),
      Cas<TParametreWideString>("TParametreWideString", WideString(u"€ et \u4E2D")),
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::unique_ptr<TCustomParametre> p(c.Creer());
    // A parameter starts with Reserve at 0, so only a non-zero number proves that the field is
    // written and read.
    p->SetReserve(7);
    auto lu = Relire(Sauver(p.get()));
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->ClassName(), c.Nom);
    auto& parametre = static_cast<TCustomParametre&>(*lu);
    EXPECT_EQ(parametre.Nom(), "x");
    EXPECT_EQ(parametre.Reserve(), 7);
    EXPECT_FALSE(parametre.Confie());
    EXPECT_TRUE(c.Verifier(parametre));
  }
}

TEST_F(Parametre, SingleIsStoredAsTheDoubleOfTheSingle) {
  TParametreSingle p("", false, 0.1f);
  std::vector<Byte> octets = Sauver(&p);
  double stocke = 0;
  // With fewer than eight bytes the pointer computed below would fall before the start of the
  // buffer.
  ASSERT_GE(octets.size(), 8u);
  // The value is the last field written, so it occupies the last eight bytes whatever the length
  // of the names before it.
  std::memcpy(&stocke, octets.data() + octets.size() - 8, 8);  // little-endian host
  EXPECT_EQ(stocke, double(0.1f));
  // 0.1f widened to double is about 0.100000001490, not 0.1. The stored number must keep the
  // rounding of the Single.
  EXPECT_NE(stocke, 0.1);
}

TEST_F(Parametre, InterfaceWritesNothingAndComesBackNil) {
  TObjetInterfacable cible;
  TParametreInterface p("i", false, static_cast<IInterface*>(&cible));
  TParametreBooleen temoin("i", false);
  // Worked out for the name "i": the interface parameter takes 40 bytes and the Boolean one 39.
  // The class names have 19 and 17 characters, so 40 + 1 + 17 - 19 gives 39.
  std::vector<Byte> octets = Sauver(&p);
  // Same length as a Boolean parameter of the same name, less the Boolean's
  // value byte and the difference of the class names.
  EXPECT_EQ(octets.size() + 1 + std::strlen("TParametreBooleen") - std::strlen("TParametreInterface"),
            Sauver(&temoin).size());
  auto lu = Relire(octets);
  ASSERT_TRUE(lu->Is<TParametreInterface>());
  EXPECT_EQ(static_cast<TParametreInterface&>(*lu).GetValeur(), nullptr);
}

TEST_F(Parametre, DurationComesBackWithItsValue) {
  TParametreDuree p("d", false, TypeDureeStockee(1.5));
  auto lu = Relire(Sauver(&p));
  ASSERT_TRUE(lu->Is<TParametreDuree>());
  // 1.5 is exact in binary, so comparing with == is reliable here.
  EXPECT_EQ(static_cast<TParametreDuree&>(*lu).GetValeur().Valeur, 1.5);
  EXPECT_EQ(ClasseParametreDeType("TYPEDUREESTOCKEE"), TParametreDuree::StaticClass());
}

// An object whose destruction is recorded.
int gDetruits = 0;
// Counts destructions in gDetruits, which lets a test tell whether the collector really freed an
// object after its pointer has become unusable.
class TObjetTemoin : public TCustomSerializable {
  Q_CLASS(TObjetTemoin, TCustomSerializable)
 public:
  ~TObjetTemoin() override { ++gDetruits; }
};
// Reading finds a class by the name in the stream, so the witness must be registered before it can
// be rebuilt.
Q_INSCRIRE_CLASSES(TObjetTemoin)

TEST_F(Parametre, ObjectReadBackIsConfidedUntilTakenBack) {
  TObjetTemoin objet;
  // The object is on the stack and the parameter only refers to it: destroying the parameter must
  // leave it alone.
  TParametreObject p("o", false, &objet);
  const std::vector<Byte> octets = Sauver(&p);

  // The stack object is destroyed only after the last check, so from here the count covers objects
  // rebuilt from the stream.
  gDetruits = 0;
  auto lu = Relire(octets);
  TObject* relu = static_cast<TParametreObject&>(*lu).GetValeur();
  ASSERT_NE(relu, nullptr);
  EXPECT_NE(relu, &objet);
  // IndiceDe gives the position in this thread's list, or -1 for an object that is not there.
  EXPECT_GE(TSingletonRamasseMiettes::IndiceDe(relu), 0);
  PasseDuRamasseMiettes();
  EXPECT_EQ(gDetruits, 1);

  auto encore = Relire(octets);
  // The object now has an owner while the collector still lists it. It must be withdrawn before
  // the next pass, or it would be freed twice.
  std::unique_ptr<TObject> garde(static_cast<TParametreObject&>(*encore).GetValeur());
  EXPECT_TRUE(TSingletonRamasseMiettes::Retirer(garde.get()));
  PasseDuRamasseMiettes();
  EXPECT_EQ(gDetruits, 1);  // taken back: it survives
}

TEST_F(Parametre, ParameterSavedConfidedComesBackConfided) {
  // Confided from its creation, so the collector owns it and the test must not delete it.
  auto* p = new TParametreInteger("n", true, 5);
  EXPECT_TRUE(p->Confie());
  // Confie is the flag given at creation and saved with the parameter; EstConfie tells whether the
  // collector holds the object now. Reading back must restore the flag and confide the new object
  // as well.
  EXPECT_TRUE(p->EstConfie());
  auto lu = Relire(Sauver(p));
  auto& relu = static_cast<TParametreInteger&>(*lu);
  EXPECT_TRUE(relu.Confie());
  EXPECT_TRUE(relu.EstConfie());
  // Withdrawn, it stays flagged; freed by its owner, the collector forgets it.
  EXPECT_TRUE(relu.RetirerDuRamasseMiettes());
  EXPECT_TRUE(relu.Confie());
  PasseDuRamasseMiettes();  // frees p, not the one read back
  EXPECT_EQ(relu.GetValeur(), 5);
}

TEST_F(Parametre, ParameterFreedByItsOwnerLeavesTheCollector) {
  auto* p = new TParametreString("s", false);
  p->ConfierAuRamasseMiettes();  // confided later: Confie stays false
  EXPECT_FALSE(p->Confie());
  delete p;  // must not be freed again by the collector
  // Nothing is compared: an entry left behind by the delete would make this pass use freed memory.
  PasseDuRamasseMiettes();
}

TEST_F(Parametre, AssignerCopiesNameAndValueFromTheSameClassOnly) {
  TParametreString source("source", false, "texte");
  TParametreString copie("copie", false);
  copie.Assigner(source);
  EXPECT_EQ(copie.Nom(), "source");
  EXPECT_EQ(copie.GetValeur(), "texte");

  TParametreInteger autre("autre", false, 3);
  EXPECT_THROW(copie.Assigner(autre), EInvalidCast);
  // The name is still "source" and not "autre", so the class is checked before anything is copied.
  EXPECT_EQ(copie.Nom(), "source");
}

TEST_F(Parametre, TypeNamesChooseTheParameterClass) {
  // Several type names may share a class: CARDINAL, LONGCARD and UINT32 all lead to
  // TParametreCardinal.
  const std::pair<const char*, TClass> types[] = {
      {"BOOLEAN", TParametreBooleen::StaticClass()},   {"CARDINAL", TParametreCardinal::StaticClass()},
      {"LONGCARD", TParametreCardinal::StaticClass()}, {"UINT32", TParametreCardinal::StaticClass()},
      {"DOUBLE", TParametreDouble::StaticClass()},     {"INT64", TParametreInt64::StaticClass()},
      {"INTEGER", TParametreInteger::StaticClass()},   {"LONGINT", TParametreInteger::StaticClass()},
      {"TOBJECT", TParametreObject::StaticClass()},    {"REAL", TParametreReal::StaticClass()},
      {"SINGLE", TParametreSingle::StaticClass()},     {"STRING", TParametreString::StaticClass()},
      {"TDATETIME", TParametreTDateTime::StaticClass()}, {"WIDESTRING", TParametreWideString::StaticClass()},
      {"INTERFACE", TParametreInterface::StaticClass()},
  };
  for (const auto& [nom, classe] : types) {
    SCOPED_TRACE(nom);
    EXPECT_EQ(ClasseParametreDeType(nom), classe);
    // The class must also be found under its own name, which is what a saved parameter carries.
    EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher(classe->Name), classe);
  }
  EXPECT_EQ(ClasseParametreDeType("Double"), nullptr);  // callers give upper case
}

TEST_F(Parametre, CreerMakesAParameterOfTheGivenClass) {
  std::unique_ptr<TCustomParametre> p(TCustomParametre::Creer(TParametreDouble::StaticClass(), "d", false));
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->Is<TParametreDouble>());
  EXPECT_EQ(p->Nom(), "d");
  // A class that is not a parameter class, or no class at all, gives null instead of an exception,
  // so callers have to test the result.
  EXPECT_EQ(TCustomParametre::Creer(TObject::StaticClass(), "d", false), nullptr);
  EXPECT_EQ(TCustomParametre::Creer(nullptr, "d", false), nullptr);
}

TEST_F(Parametre, TraceShowsTheClassThenTheTypeLabelAndValue) {
  TCustomTraceur t;
  TParametreBooleen b("b", false, true);
  EXPECT_EQ(b.Tracer(false, &t), "TParametreBooleen\r\n  BOOLEAN\r\n    Valeur = True\r\n");
  TParametreInterface i("i", false);
  EXPECT_EQ(i.Tracer(false, &t), "TParametreInterface\r\n  Interface\r\n");
  TParametreDouble d("d", false, 1.5);
  // TracerProprietes leaves out the class line, so the type label moves to the margin and the
  // value is indented by two spaces instead of four.
  EXPECT_EQ(d.TracerProprietes(&t), "Double\r\n  Valeur = 1,5\r\n");
  TParametreCardinal c("c", false, 4000000000u);
  EXPECT_EQ(c.TracerProprietes(&t), "CARDINAL\r\n  Valeur = 4000000000\r\n");
  TParametreTDateTime minuit("m", false, 45000.0), apresMidi("a", false, 45000.75);
  // The whole part counts days from 30/12/1899 and the fraction is the time: .75 of a day is
  // 18:00:00. With a zero fraction the time is left out.
  EXPECT_EQ(minuit.TracerProprietes(&t), "TDateTime\r\n  Valeur = 15/03/2023\r\n");
  EXPECT_EQ(apresMidi.TracerProprietes(&t), "TDateTime\r\n  Valeur = 15/03/2023 18:00:00\r\n");
  TParametreWideString w("w", false, u"Noël €");
  EXPECT_EQ(w.TracerProprietes(&t), "WideString\r\n  Valeur = Noël \x80\r\n");
  TParametreDuree du("du", false, TypeDureeStockee(1.5));
  // The number is in days: 1.5 is one day and twelve hours. It is written with a point, unlike the
  // comma of the Double trace.
  EXPECT_EQ(du.TracerProprietes(&t), "Duree\r\n  Valeur = 1.5 soit 1 jour 12 heures\r\n");
  b.SetTraceActive(false);
  EXPECT_EQ(b.Tracer(false, &t), "");
  EXPECT_EQ(b.TexteTrace(), "");
  // Every trace must undo its own indentation, the inactive one included, or later traces on the
  // same tracer would be shifted.
  EXPECT_EQ(t.Niveau(), 0);
}

}  // namespace
