// Objects through the formatter: class name, mode name or "NIL", then the
// object's own data; reading re-creates the object through the class-name
// registry.
#include <gtest/gtest.h>

#include <memory>

#include "framework/Formatter.h"
#include "framework/GestionnaireNomsDeClasse.h"
#include "support/TestSupport.h"

namespace {

using testsupport::FromHex;
using testsupport::Hex;

// Small serializable classes are written through the formatter, compared with the exact bytes
// expected, then read back as new objects. Each class answers for ISerializable in GetInterface
// and reads its fields in the order it wrote them. Reading finds the class, and the mode if there
// is one, by the name stored in the stream, so the fixture registers the classes before the first
// test. The fixture's formatter and its helpers share one stream, which has to be rewound between
// writing and reading.
class TPointTest : public TObjetInterfacable, public ISerializable {
  Q_CLASS(TPointTest, TObjetInterfacable)
 public:
  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override {
    return InterfaceEntry<ISerializable>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
  }
  void Sauver(IFormatter* f, TFormatSerialisationClass) override {
    f->EcrireInteger(X);
    f->EcrireSmallInt(Y);
  }
  void Charger(IFormatter* f, TFormatSerialisationClass) override {
    f->LireInteger(X);
    f->LireSmallInt(Y);
    if (f->LectureIncomplete()) throw EReadError("point incomplet");
  }
  Integer X = 0;
  SmallInt Y = 0;
};

// An object holding two others, written as nested objects.
class TPaireTest : public TObjetInterfacable, public ISerializable {
  Q_CLASS(TPaireTest, TObjetInterfacable)
 public:
  ~TPaireTest() override {
    // The pair owns both objects. Either may be null, and deleting null does nothing.
    delete Premier;
    delete Second;
  }
  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override {
    return InterfaceEntry<ISerializable>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
  }
  void Sauver(IFormatter* f, TFormatSerialisationClass mode) override {
    // The mode is passed on, so nested objects are written in the same way as the pair.
    f->EcrireObjet(Premier, mode);
    f->EcrireObjet(Second, mode);
  }
  void Charger(IFormatter* f, TFormatSerialisationClass mode) override {
    // Each object is stored in its field as soon as it is read. If the second read throws, the
    // first is already owned by the pair and goes with it.
    Premier = f->LireObjet(mode);
    Second = f->LireObjet(mode);
  }
  TObject* Premier = nullptr;
  TObject* Second = nullptr;
};

// A mode that writes a marker before the object's data and re-creates the
// object itself.
class TModeTest : public TCustomFormatSerialisation {
  // The mode is itself a class, found by name like the others, and its static methods take over
  // the writing and the creation of the object.
  Q_CLASS_META(TModeTest, TCustomFormatSerialisation, TCustomFormatSerialisationMeta)
 public:
  static void SauverObjet(TObject* objet, IInterface* formateur) {
    IFormatter* f = SupportsAs<IFormatter>(formateur);
    // The marker precedes the object's data, so CreerObjet has to consume it before it calls
    // Charger.
    f->EcrireWord(0xCAFE);
    SupportsAs<ISerializable>(objet)->Sauver(f, StaticClass());
  }
  static TObject* CreerObjet(TClass classe, IInterface* formateur) {
    IFormatter* f = SupportsAs<IFormatter>(formateur);
    Word marker = 0;
    f->LireWord(marker);
    if (marker != 0xCAFE) throw EReadError("marqueur");
    TObject* objet = classe->NewInstance();
    SupportsAs<ISerializable>(objet)->Charger(f, StaticClass());
    return objet;
  }
};

// Registered but without ISerializable: its name is found, yet it can be neither written nor read
// back. That gives a different error from an unknown name.
class TNonSerialisable : public TObjetInterfacable {
  Q_CLASS(TNonSerialisable, TObjetInterfacable)
};

class FormatterObjets : public ::testing::Test {
 protected:
  // Runs once for the whole suite. The cast on TModeTest is there because its StaticClass has a
  // type of its own, and the list needs a single type.
  static void SetUpTestSuite() {
    for (TClass c : {TPointTest::StaticClass(), TPaireTest::StaticClass(),
                     static_cast<TClass>(TModeTest::StaticClass()), TNonSerialisable::StaticClass()})
      TGestionnaireNomsDeClasse::Inscrire(c);
  }
  void Load(const std::string& hex) {
    stream.Clear();
    auto bytes = FromHex(hex);
    stream.Write(bytes.data(), static_cast<Integer>(bytes.size()));
    stream.SetPosition(0);
  }
  std::string Bytes() { return Hex(stream.Bytes()); }
  std::string ReadError() {
    try {
      // An object that is read successfully after all is deleted here, and the empty result then
      // fails the comparison.
      delete f.LireObjet();
    } catch (const EReadError& e) {
      return e.Message;
    }
    return "";
  }

  // Declared before the formatter, which receives its address: members are built in the order of
  // their declaration.
  TMemoryStream stream;
  TBinaryFormatter f{&stream, false};
};

// "TPointTest" as a stored text.
const std::string kPoint = "0A 00 00 00 54 50 6F 69 6E 74 54 65 73 74";
// A length of 3, then the three letters, 7 bytes in all. The same text stands for a null object
// and, after a class name, for the absence of a mode.
const std::string kNil = "03 00 00 00 4E 49 4C";

TEST_F(FormatterObjets, NilIsTheTextNIL) {
  f.EcrireObjet(nullptr, nullptr);
  EXPECT_EQ(Bytes(), kNil);
  // Puts data after the null object, so that reading too far would move the position beyond 7.
  f.EcrireInteger(5);
  f.SetPosition(0);
  EXPECT_EQ(f.LireObjet(), nullptr);
  EXPECT_EQ(f.Position(), 7);  // nothing more is read
}

TEST_F(FormatterObjets, ObjectWithoutISerializableWritesNothing) {
  TNonSerialisable objet;
  f.EcrireObjet(&objet, nullptr);
  // Not even the class name is written, so no half record is left in the stream.
  EXPECT_EQ(stream.GetSize(), 0);
}

TEST_F(FormatterObjets, ObjectIsClassNameThenNILThenItsData) {
  TPointTest p;
  // 258 is 0x0102 and is stored as 02 01 00 00; -1 in a SmallInt is FF FF.
  p.X = 258;
  p.Y = -1;
  f.EcrireObjet(&p, nullptr);
  EXPECT_EQ(Bytes(), kPoint + " " + kNil + " 02 01 00 00 FF FF");
  f.SetPosition(0);
  std::unique_ptr<TObject> back(f.LireObjet());
  auto* q = dynamic_cast<TPointTest*>(back.get());
  ASSERT_NE(q, nullptr);
  EXPECT_NE(q, &p);
  EXPECT_EQ(q->X, 258);
  EXPECT_EQ(q->Y, -1);
}

TEST_F(FormatterObjets, NestedObjectsTravelWithTheirClassNames) {
  auto* paire = new TPaireTest;
  auto* p = new TPointTest;
  p->X = 7;
  paire->Second = p;
  // Deleting the pair also deletes the point it holds.
  std::unique_ptr<TObject> guard(paire);
  TBinaryFormatterWithSize g(&stream, false);
  g.EcrireObjet(paire, nullptr);
  // The parts in order: the pair's name and its NIL mode, NIL for the null first object, then the
  // point's name, its NIL mode and its six bytes, X = 7 and Y = 0. The null object has no mode
  // after it. The sized formatter adds nothing to these values.
  EXPECT_EQ(Bytes(), "0A 00 00 00 54 50 61 69 72 65 54 65 73 74 " + kNil + " " + kNil + " " + kPoint + " " + kNil +
                         " 07 00 00 00 00 00");
  g.SetPosition(0);
  std::unique_ptr<TObject> back(g.LireObjet());
  auto* q = dynamic_cast<TPaireTest*>(back.get());
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->Premier, nullptr);
  ASSERT_NE(dynamic_cast<TPointTest*>(q->Second), nullptr);
  EXPECT_EQ(static_cast<TPointTest*>(q->Second)->X, 7);
}

TEST_F(FormatterObjets, ModeWritesItsNameAndRecreatesTheObject) {
  TPointTest p;
  p.X = 1;
  f.EcrireObjet(&p, TModeTest::StaticClass());
  // The mode's name, 9 letters long, takes the place of NIL. The marker 0xCAFE follows as FE CA,
  // then X on four bytes and Y on two.
  EXPECT_EQ(Bytes(), kPoint + " 09 00 00 00 54 4D 6F 64 65 54 65 73 74 FE CA 01 00 00 00 00 00");
  f.SetPosition(0);
  // No mode is passed: the one named in the stream is applied.
  std::unique_ptr<TObject> back(f.LireObjet(nullptr));
  ASSERT_NE(dynamic_cast<TPointTest*>(back.get()), nullptr);
  EXPECT_EQ(static_cast<TPointTest*>(back.get())->X, 1);
}

TEST_F(FormatterObjets, UnknownNamesStopTheLoadNamingThem) {
  struct Case {
    std::string bytes, message;
  } cases[] = {
      {"09 00 00 00 54 49 6E 63 6F 6E 6E 75 65 " + kNil,
       "Erreur de lecture du flux : la classe \"TInconnue\" est inconnue"},
      {"03 00 00 00 6E 69 6C", "Erreur de lecture du flux : la classe \"nil\" est inconnue"},  // exact "NIL" only
      {kPoint + " 05 00 00 00 54 4D 6F 64 65", "Erreur de lecture du flux : le mode de sérialisation \"TMode\" est inconnu"},
      {kPoint + " 0A 00 00 00 54 50 6F 69 6E 74 54 65 73 74",  // a registered class that is no mode
       "Erreur de lecture du flux : le mode de sérialisation \"TPointTest\" est inconnu"},
      {"10 00 00 00 54 4E 6F 6E 53 65 72 69 61 6C 69 73 61 62 6C 65 " + kNil,
       "Erreur de lecture du flux : la classe \"TNonSerialisable\" ne peut pas être relue"},
  };
  for (const auto& c : cases) {
    Load(c.bytes);
    EXPECT_EQ(ReadError(), c.message);
  }
}

TEST_F(FormatterObjets, AStreamEndingWhereANameWasExpectedSaysSo) {
  // The first stream is empty and stops at position 0. The second holds a class name alone, 4 + 10
  // bytes, and stops at 14, where the mode's name should begin; the message is the same for both.
  for (const std::string& bytes : {std::string(), kPoint}) {
    Load(bytes);
    EXPECT_EQ(ReadError(), "Erreur de lecture du flux : le flux s'arrête à la position " +
                               std::to_string(stream.GetSize()) + ", où un nom de classe était attendu");
  }
}

TEST_F(FormatterObjets, ALongDamagedNameIsCutInTheMessage) {
  std::string name(200, 'Z');
  f.EcrireString(name);
  f.EcrireString("NIL");
  f.SetPosition(0);
  // Of the 200 letters, the message keeps 80 and adds three dots.
  EXPECT_EQ(ReadError(), "Erreur de lecture du flux : la classe \"" + std::string(80, 'Z') + "...\" est inconnue");
}

TEST_F(FormatterObjets, AnObjectCutShortIsFreedAndTheErrorPasses) {
  // The point needs six bytes and only two are present. Charger notices the short read and throws,
  // and its own message must come through unchanged.
  Load(kPoint + " " + kNil + " 02 01");
  EXPECT_EQ(ReadError(), "point incomplet");  // the leak checker sees the blank instance freed
}

TEST_F(FormatterObjets, EveryCutOfANestedObjectIsReported) {
  auto paire = std::make_unique<TPaireTest>();
  paire->Premier = new TPointTest;
  // The inner pair stays empty, so the stream ends with two NIL texts and the last cuts fall
  // inside those.
  paire->Second = new TPaireTest;
  TMemoryStream whole;
  TBinaryFormatter w(&whole, false);
  w.EcrireObjet(paire.get(), nullptr);
  for (Int64 cut = 0; cut < whole.GetSize(); ++cut) {
    // Load takes hexadecimal text, so the prefix is converted before it is handed over.
    Load(Hex(std::vector<Byte>(whole.Bytes().begin(), whole.Bytes().begin() + cut)));
    bool reported = false;
    try {
      std::unique_ptr<TObject> back(f.LireObjet());
      // Reached when nothing was thrown; the cut must then show as a short read.
      reported = f.LectureIncomplete();
    } catch (const EReadError&) {
      reported = true;
    }
    EXPECT_TRUE(reported) << "cut at " << cut;
  }
}

}  // namespace
