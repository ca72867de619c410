// Published properties: declared tables, lists built from them, descriptions
// and parameters saved and read back, damaged lists refused.
#include "framework/ProprietesPubliees.h"

#include <gtest/gtest.h>

#include <memory>

#include "SauvegardeEssais.h"
#include "framework/ParametresTypes.h"
#include "support/TestSupport.h"

namespace {

using essais_sauvegarde::Sauver;
using essais_sauvegarde::Relire;

using testsupport::Hex;

// Indices 0 and 1 leave no gap and both types have a parameter class, so this class can be
// described by either kind of list.
class TBase : public TObject {
  Q_CLASS(TBase, TObject)
  Q_PUBLIER(TBase, Q_PROPRIETE(0, Nom, String), Q_PROPRIETE(1, Taille, Double))
};

// Indices 0 and 2 (position 1 is a gap).
class TTroue : public TObject {
  Q_CLASS(TTroue, TObject)
  Q_PUBLIER(TTroue, Q_PROPRIETE(0, Premier, Integer), Q_PROPRIETE(2, Troisieme, Boolean))
};

// Covers three ways of getting a position: a free index (2), no index at all, and index 1, which
// Taille already holds in the base class.
class TDerivee : public TBase {
  Q_CLASS(TDerivee, TBase)
  Q_PUBLIER(TDerivee, Q_PROPRIETE_OBJET(2, Lien, TObject), Q_PROPRIETE(SansIndice, Libre, Cardinal),
            Q_PROPRIETE(1, Double, Integer).NonStockee())
};

// Declares nothing itself but still inherits the two properties of TBase.
class TSansProprietes : public TBase {
  Q_CLASS(TSansProprietes, TBase)
};
class TVide : public TObject {
  Q_CLASS(TVide, TObject)
};

// Its property has its own class as type, and no parameter class answers to that type name.
class TTypeInconnu : public TObject {
  Q_CLASS(TTypeInconnu, TObject)
  Q_PUBLIER(TTypeInconnu, Q_PROPRIETE_OBJET(0, Cible, TTypeInconnu))
};

// Streams hold the described class by name, so these classes must be registered for the lists and
// descriptions to be read back.
Q_INSCRIRE_CLASSES(TBase, TTroue, TDerivee)

class ProprietesPubliees : public ::testing::Test {
 protected:
  // A parameter list looks up a parameter class for each type name, so the types must be
  // registered before one is built.
  void SetUp() override { InscrireTypesParametres(); }
};

TEST_F(ProprietesPubliees, BaseClassPropertiesComeFirstThenDeclarationOrder) {
  std::vector<std::string> noms;
  for (const TInfoPropriete* p : ProprietesPublieesDe(TDerivee::StaticClass())) noms.push_back(p->Nom);
  EXPECT_EQ(noms, (std::vector<std::string>{"Nom", "Taille", "Lien", "Libre", "Double"}));
  // The table covers a class's own declarations and is null when there are none; the full list
  // still walks up to the base class and finds two.
  EXPECT_EQ(TableProprietesDe(TSansProprietes::StaticClass()), nullptr);
  EXPECT_EQ(ProprietesPublieesDe(TSansProprietes::StaticClass()).size(), 2u);
}

TEST_F(ProprietesPubliees, GapsAreFilledWithBlankDescriptions) {
  TListeProprietesPubliees liste(TTroue::StaticClass());
  // The size follows the highest index and not the number of declarations: two properties at 0 and
  // 2 make three elements.
  ASSERT_EQ(liste.NombreElements(), 3);
  EXPECT_EQ(liste.Propriete(0)->Libelle(), "Premier");
  const TProprietePubliee* vide = liste.Propriete(1);
  EXPECT_EQ(vide->Libelle(), "");
  EXPECT_EQ(vide->NomDuType(), "");
  EXPECT_EQ(vide->Type(), tkUnknown);
  // A blank description carries TObject and its owner instead of null pointers, so code walking
  // the list can read either one without a test.
  EXPECT_EQ(vide->Classe(), TObject::StaticClass());
  EXPECT_EQ(vide->ClasseProprietaire(), TTroue::StaticClass());
  EXPECT_FALSE(vide->Stocke());
  EXPECT_EQ(liste.Propriete(2)->Libelle(), "Troisieme");
  EXPECT_EQ(liste.Propriete(2)->NomDuType(), "BOOLEAN");
  // Boolean has the enumeration kind, so only the type name sets it apart from other enumerations.
  EXPECT_EQ(liste.Propriete(2)->Type(), tkEnumeration);
}

TEST_F(ProprietesPubliees, UndeclaredAndRepeatedIndicesTakeTheNextPosition) {
  TListeProprietesPubliees liste(TDerivee::StaticClass());
  ASSERT_EQ(liste.NombreElements(), 5);
  // Nom, Taille and Lien get 0, 1 and 2 as declared. Libre has no index and takes 3. Double asks
  // for 1, finds it held by Taille and takes 4.
  const char* attendus[] = {"Nom", "Taille", "Lien", "Libre", "Double"};
  for (Integer i = 0; i < 5; ++i) EXPECT_EQ(liste.Propriete(i)->Libelle(), attendus[i]);
  EXPECT_EQ(liste.Propriete(2)->Type(), tkClass);
  EXPECT_EQ(liste.Propriete(2)->Classe(), TObject::StaticClass());
  EXPECT_EQ(liste.Propriete(2)->NomDuType(), "TOBJECT");
  EXPECT_TRUE(liste.Propriete(3)->Stocke());
  EXPECT_FALSE(liste.Propriete(4)->Stocke());
  EXPECT_EQ(liste.ClasseDecrite(), TDerivee::StaticClass());
  EXPECT_EQ(liste.ClasseElement(), TProprietePubliee::StaticClass());
  // This total counts slots, free ones included, whereas NombreElements counts the five in use.
  EXPECT_EQ(liste.NombreTotalElements(), 32);  // one page
}

TEST_F(ProprietesPubliees, NoPropertiesOrNoClassGiveAnEmptyList) {
  EXPECT_EQ(TListeProprietesPubliees(TVide::StaticClass()).NombreElements(), 0);
  TListeParametresPublies sansClasse(nullptr);
  EXPECT_EQ(sansClasse.NombreElements(), 0);
  EXPECT_EQ(sansClasse.ClasseElement(), TParametrePublie::StaticClass());
  // An index outside the list gives null, so a caller can probe without checking the size first.
  EXPECT_EQ(sansClasse.Parametre(0), nullptr);
}

TEST_F(ProprietesPubliees, ParameterListHoldsATypedParameterPerProperty) {
  TListeParametresPublies liste(TBase::StaticClass());
  ASSERT_EQ(liste.NombreElements(), 2);
  EXPECT_EQ(liste.Propriete(1)->NomDuType(), "DOUBLE");
  ASSERT_NE(liste.Parametre(1), nullptr);
  EXPECT_TRUE(liste.Parametre(1)->Is<TParametreDouble>());
  EXPECT_EQ(liste.Parametre(1)->Nom(), "Taille");
  // The parameters stay out of the collector; otherwise a pass would free them while the list
  // still uses them.
  EXPECT_FALSE(liste.Parametre(1)->Confie());
  EXPECT_TRUE(liste.Parametre(0)->Is<TParametreString>());
  EXPECT_EQ(liste.Parametre(2), nullptr);
}

TEST_F(ProprietesPubliees, ParameterListRefusesGapsAndUnregisteredTypes) {
  // The exception is caught by hand because its message is checked too.
  try {
    TListeParametresPublies liste(TTroue::StaticClass());
    FAIL() << "gap accepted";
  } catch (const EProprietePubliee& e) {
    EXPECT_NE(e.Message.find("TTroue"), std::string::npos) << e.Message;
    // Position 1 is missing, and the message names Troisieme, the property declared after the gap.
    EXPECT_NE(e.Message.find("Troisieme"), std::string::npos) << e.Message;
  }
  try {
    TListeParametresPublies liste(TTypeInconnu::StaticClass());
    FAIL() << "unregistered type accepted";
  } catch (const EProprietePubliee& e) {
    EXPECT_NE(e.Message.find("TTypeInconnu"), std::string::npos) << e.Message;
  }
}

TEST_F(ProprietesPubliees, DescriptionOfKindClassWithTObjectComesBack) {
  TProprietePubliee p(TDerivee::StaticClass(), "Lien", "TObject", tkClass, TObject::StaticClass(), true);
  // The first 07 is the kind tkClass on four bytes and the second the length of "TObject". The
  // letters are in mixed case, so the match is the class name and not the upper-case type name.
  const std::vector<Byte> octets = Sauver(&p);
  // After its class names: owner, label, type name, kind, class name.
  EXPECT_NE(Hex(octets).find("07 00 00 00 07 00 00 00 54 4F 62 6A 65 63 74"), std::string::npos) << Hex(octets);
  auto lu = Relire(octets);
  auto& relu = static_cast<TProprietePubliee&>(*lu);
  EXPECT_EQ(relu.ClasseProprietaire(), TDerivee::StaticClass());
  EXPECT_EQ(relu.Libelle(), "Lien");
  EXPECT_EQ(relu.NomDuType(), "TOBJECT");
  EXPECT_EQ(relu.Type(), tkClass);
  EXPECT_EQ(relu.Classe(), TObject::StaticClass());
}

TEST_F(ProprietesPubliees, ListLayoutIsTheTypedArrayOfObjectsLayout) {
  TListeParametresPublies liste(TBase::StaticClass());
  static_cast<TParametreString*>(liste.Parametre(0))->SetValeur("abc");
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  // Calling Sauver directly on the list writes no class names in front, so the offsets below start
  // at the header.
  liste.Sauver(&f, nullptr);
  // Each byte prints as two digits and a space, hence the factor 3 in the offsets. The header
  // takes 24 bytes and the 32 flags end at byte 56.
  const std::string hex = Hex(flux.Bytes());
  // Header: not releasing, 32 slots, duplicates, not sorted, page 32,
  // dynamic, context 0, no maximum; then 2 used slots and their flags.
  EXPECT_EQ(hex.substr(0, 3 * 24),
            "00 20 00 00 00 01 00 20 00 00 00 01 00 00 00 00 FF FF FF 7F 02 00 00 00 ");
  std::string drapeaux = "01 01 ";
  for (int i = 0; i < 30; ++i) drapeaux += "00 ";
  EXPECT_EQ(hex.substr(3 * 24, 3 * 32), drapeaux);
  // Slot 0, then its element as an object.
  EXPECT_EQ(hex.substr(3 * 56, 3 * 8), "00 00 00 00 10 00 00 00 ");
}

TEST_F(ProprietesPubliees, ListComesBackWithItsDescriptionsAndValues) {
  TListeParametresPublies liste(TBase::StaticClass());
  static_cast<TParametreString*>(liste.Parametre(0))->SetValeur("abc");
  static_cast<TParametreDouble*>(liste.Parametre(1))->SetValeur(2.5);
  auto lu = Relire(Sauver(&liste));
  ASSERT_TRUE(lu->Is<TListeParametresPublies>());
  auto& relue = static_cast<TListeParametresPublies&>(*lu);
  EXPECT_EQ(relue.ClasseDecrite(), TBase::StaticClass());
  // The element class is saved as well; without it the list could not know which kind of element
  // it holds.
  EXPECT_EQ(relue.ClasseElement(), TParametrePublie::StaticClass());
  ASSERT_EQ(relue.NombreElements(), 2);
  EXPECT_EQ(relue.Propriete(1)->Libelle(), "Taille");
  EXPECT_EQ(static_cast<TParametreString*>(relue.Parametre(0))->GetValeur(), "abc");
  EXPECT_EQ(static_cast<TParametreDouble*>(relue.Parametre(1))->GetValeur(), 2.5);
  // Read back, it saves the same bytes.
  EXPECT_EQ(Sauver(&relue), Sauver(&liste));
}

// Writes a list's bytes by hand: the header, then `corps`, then the class names.
std::vector<Byte> ListeALaMain(Integer total, Integer nombre, const std::vector<Byte>& drapeaux,
                               const std::vector<Byte>& elements, const std::string& decrite = "TBase") {
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  f.EcrireString("TListeProprietesPubliees");
  f.EcrireString("NIL");
  f.EcrireBooleen(false);
  // The counts are written as given, without comparing them with the flags or elements, so that a
  // test can make them disagree.
  f.EcrireInteger(total);
  f.EcrireBooleen(true);
  f.EcrireBooleen(false);
  f.EcrireInteger(32);
  f.EcrireBooleen(true);
  f.EcrireInteger(0);
  f.EcrireInteger(0x7FFFFFFF);
  f.EcrireInteger(nombre);
  for (Byte d : drapeaux) f.EcrireByte(d);
  // The elements arrive already encoded, each as a slot number followed by an object.
  f.EcrireDonnees(elements.data(), Integer(elements.size()));
  // The described class comes after the elements, so a wrong name here is met only once they have
  // been read.
  f.EcrireString(decrite);
  f.EcrireString("TProprietePubliee");
  return flux.Bytes();
}

std::vector<Byte> Entier(Integer n) {
  // Lowest byte first, as the formatter writes integers: 258 becomes 02 01 00 00.
  return {Byte(n), Byte(n >> 8), Byte(n >> 16), Byte(n >> 24)};
}
// A null object is stored as the string "NIL", a length of 3 and three letters, with nothing after
// it.
std::vector<Byte> Nil() { return {3, 0, 0, 0, 'N', 'I', 'L'}; }
// The first vector is taken by value, so appending leaves the caller's copy unchanged and calls
// can be nested.
std::vector<Byte> Concat(std::vector<Byte> a, const std::vector<Byte>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(ProprietesPubliees, HandWrittenListWithAHoleAndANilElementIsRead) {
  // Three slots with flags 0, 1, 1: slot 0 is free, and slots 1 and 2 each hold a null element.
  auto lu = Relire(ListeALaMain(3, 2, {0, 1, 1}, Concat(Concat(Entier(1), Nil()), Concat(Entier(2), Nil()))));
  auto& liste = static_cast<TListeProprietesPubliees&>(*lu);
  EXPECT_EQ(liste.NombreTotalElements(), 3);
  EXPECT_EQ(liste.NombreElements(), 2);
  // Positions here count used slots only, so the first one is slot 1.
  EXPECT_EQ(liste.IndiceDuNieme(0), 1);
  // The second used slot holds null yet counts as used: the flag decides, not the pointer.
  EXPECT_EQ(liste.GetElementDuNieme(1), nullptr);
}

TEST_F(ProprietesPubliees, DamagedListsStopTheLoad) {
  struct TCas {
    const char* Nom;
    std::vector<Byte> Octets;
  };
  // Together the rows give the rules for a valid list: a slot count that is not negative and fits
  // the stream, no more elements than slots, as many set flags as elements, and slot numbers that
  // are in range, flagged as used and not repeated.
  const TCas cas[] = {
      {"negative slot count", ListeALaMain(-1, 0, {}, {})},
      {"slot count beyond the stream", ListeALaMain(100000, 0, {}, {})},
      {"more elements than slots", ListeALaMain(1, 2, {1}, {})},
      {"count unlike the flags", ListeALaMain(2, 1, {1, 1}, Concat(Entier(0), Nil()))},
      {"index outside the slots", ListeALaMain(2, 1, {1, 0}, Concat(Entier(5), Nil()))},
      {"index of a free slot", ListeALaMain(2, 1, {1, 0}, Concat(Entier(1), Nil()))},
      {"same index twice", ListeALaMain(2, 2, {1, 1}, Concat(Concat(Entier(0), Nil()), Concat(Entier(0), Nil())))},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_THROW(Relire(c.Octets), EReadError);
  }
}

TEST_F(ProprietesPubliees, UnknownClassNameStopsTheLoadNamingIt) {
  try {
    // No slots and no elements, so the class name is the only thing that can stop the load.
    Relire(ListeALaMain(0, 0, {}, {}, "TClasseJamaisInscrite"));
    FAIL() << "unknown class accepted";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message.find("TClasseJamaisInscrite"), std::string::npos) << e.Message;
  }
}

TEST_F(ProprietesPubliees, ParameterOfAnotherClassIsAnInvalidCast) {
  // A description followed by a list where a parameter belongs.
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  // Fields in the order a description is read: class names, owner, label, type name, kind. The
  // parameter object comes next.
  f.EcrireString("TParametrePublie");
  f.EcrireString("NIL");
  f.EcrireString("TBase");
  f.EcrireString("Nom");
  f.EcrireString("STRING");
  f.EcrireInteger(tkLString);
  // An empty list is a valid object that loads in full, so the failure comes from its class and
  // not from damaged bytes.
  TListeProprietesPubliees autre(nullptr);
  f.EcrireObjet(&autre, nullptr);
  // Writing left the position at the end; the same formatter now has to read from the start.
  flux.SetPosition(0);
  EXPECT_THROW(f.LireObjet(), EInvalidCast);
}

TEST_F(ProprietesPubliees, TraceOfADescriptionAndItsParameter) {
  TCustomTraceur t;
  TParametrePublie p(TBase::StaticClass(), "Actif", "Boolean", tkEnumeration, TObject::StaticClass(), true);
  const std::string trace = p.Tracer(false, &t);
  // Cuts the text just before the parameter. No Classe line follows the kind, although TObject was
  // given, because the kind is not tkClass.
  EXPECT_EQ(trace.substr(0, trace.find("  Parametre = ")),
            "TParametrePublie\r\n  Libelle = Actif\r\n  NomDuType = BOOLEAN\r\n  Type = tkEnumeration\r\n");
  EXPECT_NE(trace.find("Parametre = TParametreBooleen"), std::string::npos) << trace;
  TProprietePubliee c(TBase::StaticClass(), "Lien", "TBase", tkClass, TBase::StaticClass(), true);
  // With the kind tkClass the Classe line appears, and it keeps the case of the name while
  // NomDuType is in upper case.
  EXPECT_EQ(c.TracerProprietes(&t),
            "Libelle = Lien\r\nNomDuType = TBASE\r\nType = tkClass\r\nClasse = TBase\r\n");
  EXPECT_STREQ(NomTypeKind(tkDynArray), "tkDynArray");
  // A number without a kind name gives an empty string and not null.
  EXPECT_STREQ(NomTypeKind(18), "");
}

}  // namespace
