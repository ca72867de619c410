// Serialisable objects with published parameters.
#include "framework/Serializable.h"

#include <gtest/gtest.h>

#include <memory>

#include "SauvegardeEssais.h"
#include "framework/ParametresTypes.h"
#include "support/TestSupport.h"

namespace {

using essais_sauvegarde::Sauver;
using essais_sauvegarde::Relire;

using testsupport::Hex;

// Runs the collector's pass on demand, so a test controls when confided objects are freed.
void PasseDuRamasseMiettes() { TSingletonRamasseMiettes::Executer(); }

// The numbers in the published list are the positions that the indexed accessors take; they must
// stay in step with the calls below.
class TCommande : public TSerializable {
  Q_CLASS(TCommande, TSerializable)
  Q_PUBLIER(TCommande, Q_PROPRIETE(0, Numero, Integer), Q_PROPRIETE(1, Libelle, String),
            Q_PROPRIETE(2, Urgente, Boolean), Q_PROPRIETE(3, Quantite, Cardinal),
            Q_PROPRIETE(4, Le, TDateTime))
 public:
  TCommande() = default;
  // Not confided by default, which lets the tests keep commands on the stack.
  explicit TCommande(Integer numero, Boolean confier = false) : TSerializable(confier) { SetInteger(0, numero); }
  Integer Numero() const { return GetInteger(0); }
};

// Adds a property after its base's, and sets one of the base's values in
// its own constructor.
class TCommandeSpeciale : public TCommande {
  Q_CLASS(TCommandeSpeciale, TCommande)
  Q_PUBLIER(TCommandeSpeciale, Q_PROPRIETE(5, Remarque, String))
 public:
  TCommandeSpeciale() = default;
  // Numero is set by the base constructor, while the object is still only a TCommande; position 5
  // follows the base's 0 to 4.
  TCommandeSpeciale(Integer numero, const std::string& remarque) : TCommande(numero) { SetString(5, remarque); }
};

// Publishes nothing, which keeps its saved form short enough to be checked byte by byte.
class TSansProprietes : public TSerializable {
  Q_CLASS(TSansProprietes, TSerializable)
 public:
  TSansProprietes() = default;
  explicit TSansProprietes(Boolean confier) : TSerializable(confier) {}
};

// When reading back, the class is known only by the name in the bytes, so it has to be registered.
Q_INSCRIRE_CLASSES(TCommande, TCommandeSpeciale, TSansProprietes)

class Serializable : public ::testing::Test {
 protected:
  void SetUp() override {
    InscrireTypesParametres();
    PasseDuRamasseMiettes();
  }
};

TEST_F(Serializable, IndexedAccessorsReadAndWriteTheParameters) {
  TCommande c(7);
  c.SetString(1, "vis");
  c.SetBooleen(2, true);
  // Beyond the largest Integer, 2147483647, so the value must stay unsigned all the way.
  c.SetCardinal(3, 4000000000u);
  // Half a day is exact in binary, as is the quarter day used further on, so the dates can be
  // compared for equality.
  c.SetDateTime(4, 45000.5);
  EXPECT_EQ(c.Numero(), 7);
  EXPECT_EQ(c.GetString(1), "vis");
  EXPECT_TRUE(c.GetBooleen(2));
  EXPECT_EQ(c.GetCardinal(3), 4000000000u);
  EXPECT_EQ(c.GetDateTime(4), 45000.5);
  EXPECT_EQ(c.Parametres()->ClasseDecrite(), TCommande::StaticClass());
  // A position of another type, or none, is refused.
  EXPECT_THROW(c.GetString(0), EInvalidCast);
  // The positions are 0 to 4: 9 and -1 are outside, and 0 holds an Integer rather than a String.
  EXPECT_THROW(c.SetInteger(9, 1), EInvalidCast);
  EXPECT_THROW(c.GetInteger(-1), EInvalidCast);
}

TEST_F(Serializable, ValuesSetWhileABaseWasConstructedSurviveInTheActualClassList) {
  TCommandeSpeciale c(3, "fragile");
  EXPECT_EQ(c.Numero(), 3);
  EXPECT_EQ(c.GetString(5), "fragile");
  EXPECT_EQ(c.Parametres()->ClasseDecrite(), TCommandeSpeciale::StaticClass());
  // Five parameters from the base and one of its own, in a single list.
  EXPECT_EQ(c.Parametres()->NombreElements(), 6);
}

TEST_F(Serializable, SavedFormIsConfieThenTheListAsAnObject) {
  TSansProprietes s(false);
  // Lengths come first, on four bytes with the low byte in front: 0F for the 15 letters of the
  // class name, 17 for the 23 of the list's.
  EXPECT_EQ(Hex(Sauver(&s)),
            // "TSansProprietes", "NIL", Confie
            "0F 00 00 00 54 53 61 6E 73 50 72 6F 70 72 69 65 74 65 73 03 00 00 00 4E 49 4C 00 "
            // "TListeParametresPublies", "NIL"
            "17 00 00 00 54 4C 69 73 74 65 50 61 72 61 6D 65 74 72 65 73 50 75 62 6C 69 65 73 "
            "03 00 00 00 4E 49 4C "
            // an empty array: no slot, no element
            "00 00 00 00 00 01 00 20 00 00 00 01 00 00 00 00 FF FF FF 7F 00 00 00 00 "
            // the class described, the element class
            "0F 00 00 00 54 53 61 6E 73 50 72 6F 70 72 69 65 74 65 73 "
            "10 00 00 00 54 50 61 72 61 6D 65 74 72 65 50 75 62 6C 69 65");
}

TEST_F(Serializable, ObjectComesBackWithItsValues) {
  TCommandeSpeciale c(11, "à livrer");
  c.SetString(1, "écrou");
  c.SetDateTime(4, 45001.25);
  auto lu = Relire(Sauver(&c));
  ASSERT_TRUE(lu->Is<TCommandeSpeciale>());
  auto& relue = static_cast<TCommandeSpeciale&>(*lu);
  EXPECT_EQ(relue.Numero(), 11);
  EXPECT_EQ(relue.GetString(1), "écrou");
  EXPECT_EQ(relue.GetString(5), "à livrer");
  EXPECT_EQ(relue.GetDateTime(4), 45001.25);
  // Saving the copy again also covers the properties not compared one by one, such as Urgente and
  // Quantite.
  EXPECT_EQ(Sauver(&relue), Sauver(&c));
}

TEST_F(Serializable, ConfidedFlagIsSavedAndRestored) {
  for (Boolean confier : {true, false}) {
    SCOPED_TRACE(confier);
    // Made on the heap because the collector will delete it when it is confided.
    auto* s = new TSansProprietes(confier);
    EXPECT_EQ(s->Confie(), confier);
    EXPECT_EQ(s->EstConfie(), confier);
    const std::vector<Byte> octets = Sauver(s);
    // Without the collector nobody else frees this one; a confided one is left for the pass below.
    if (!confier) delete s;
    auto lu = Relire(octets);
    auto* relu = static_cast<TSansProprietes*>(lu.get());
    EXPECT_EQ(relu->Confie(), confier);
    EXPECT_EQ(relu->EstConfie(), confier);
    if (confier) {
      // Lets go of the copy so that the collector alone owns it, then frees it along with the
      // original.
      lu.release();
      PasseDuRamasseMiettes();  // frees both
    }
  }
}

TEST_F(Serializable, WithdrawingClearsConfieAndTheObjectSurvivesTheCollector) {
  auto* s = new TSansProprietes(true);
  EXPECT_TRUE(s->RetirerDuRamasseMiettes());
  EXPECT_FALSE(s->Confie());
  // Withdrawn, the object is not touched by this pass, and the calls below can still use it.
  PasseDuRamasseMiettes();
  EXPECT_FALSE(s->RetirerDuRamasseMiettes());  // no longer there: answers false
  EXPECT_TRUE(s->ConfierAuRamasseMiettes());
  EXPECT_FALSE(s->ConfierAuRamasseMiettes());  // already there
  EXPECT_TRUE(s->Confie());
  delete s;  // freed by hand while confided: the collector lets it go
  PasseDuRamasseMiettes();
}

TEST_F(Serializable, ObjectWithoutListWritesNilAndComesBackWithout) {
  TSansProprietes s(false);
  s.SetParametres(nullptr);
  const std::vector<Byte> octets = Sauver(&s);
  // The text has three characters per byte, less the space missing at the end: the last seven
  // bytes take 3 * 7 - 1 = 20.
  EXPECT_EQ(Hex(octets).substr(Hex(octets).size() - 3 * 7 + 1), "03 00 00 00 4E 49 4C");
  auto lu = Relire(octets);
  EXPECT_EQ(static_cast<TSansProprietes&>(*lu).Parametres(), nullptr);
}

TEST_F(Serializable, ListOfAnotherClassIsAnInvalidCast) {
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  // Writes the start of a saved object by hand, up to Confie, then a lone parameter where the list
  // should be.
  f.EcrireString("TSansProprietes");
  f.EcrireString("NIL");
  f.EcrireBooleen(false);
  TParametreInteger intrus("x", false);
  f.EcrireObjet(&intrus, nullptr);
  flux.SetPosition(0);
  EXPECT_THROW(f.LireObjet(), EInvalidCast);
}

TEST_F(Serializable, TraceListsTheParametersOfTheObject) {
  TCustomTraceur t;
  TCommande c(1);
  const std::string trace = c.Tracer(false, &t);
  // The first line of the trace names the object's class; its parameters follow, indented below
  // it.
  EXPECT_EQ(trace.substr(0, trace.find("\r\n")), "TCommande");
  EXPECT_NE(trace.find("  TParametrePublie\r\n    Libelle = Numero\r\n"), std::string::npos) << trace;
  c.SetTraceActive(false);
  // Once tracing is off, the object gives an empty text even when handed a tracer.
  EXPECT_EQ(c.Tracer(false, &t), "");
  EXPECT_EQ(c.TexteTrace(), "");
  // The shared tracer is back at its outer level, so nothing stays indented for the next object.
  EXPECT_EQ(t.Niveau(), 0);
}

// A class keeping a property's value in a field, through accessors.
class TFenetre : public TObject {
  Q_CLASS(TFenetre, TObject)
  Q_PUBLIER(TFenetre, Q_PROPRIETE(0, Largeur, Integer).AvecAcces(&TFenetre::LireLargeur, &TFenetre::EcrireLargeur))
 public:
  Integer Largeur = 0;

 private:
  // The casts are unchecked: the object must be a TFenetre and the parameter an Integer one, as
  // declared for the property. The writer below relies on the same.
  static void LireLargeur(TObject* o, TCustomParametre& v) {
    static_cast<TParametreInteger&>(v).SetValeur(static_cast<TFenetre*>(o)->Largeur);
  }
  static void EcrireLargeur(TObject* o, const TCustomParametre& v) {
    static_cast<TFenetre*>(o)->Largeur = static_cast<const TParametreInteger&>(v).GetValeur();
  }
};

TEST_F(Serializable, PropertiesAreReachedByNameThroughAccessorsOrParameters) {
  const std::vector<const TInfoPropriete*> commande = ProprietesPublieesDe(TCommande::StaticClass());
  TCommande c(4);
  TParametreInteger v("v", false);
  // Only the value is copied: `v` keeps its own name, and writing it back below leaves the
  // object's parameter named "Numero".
  LireValeurPropriete(&c, *commande[0], v);
  EXPECT_EQ(v.GetValeur(), 4);
  EXPECT_EQ(v.Nom(), "v");
  v.SetValeur(9);
  EcrireValeurPropriete(&c, *commande[0], v);
  EXPECT_EQ(c.Numero(), 9);
  EXPECT_EQ(c.Parametres()->Parametre(0)->Nom(), "Numero");
  TParametreString texte("t", false);
  EXPECT_THROW(LireValeurPropriete(&c, *commande[0], texte), EInvalidCast);

  TFenetre fenetre;
  fenetre.Largeur = 640;
  // The vector is a temporary, but it only holds pointers, so the description outlives it.
  const TInfoPropriete& largeur = *ProprietesPublieesDe(TFenetre::StaticClass())[0];
  LireValeurPropriete(&fenetre, largeur, v);
  EXPECT_EQ(v.GetValeur(), 640);
  v.SetValeur(800);
  // This property has no parameter behind it: the accessor changes the field itself.
  EcrireValeurPropriete(&fenetre, largeur, v);
  EXPECT_EQ(fenetre.Largeur, 800);
  TObject autre;
  // The parameter has the right type for Libelle; it is the object that does not have the
  // property, hence a different exception from the one above.
  EXPECT_THROW(LireValeurPropriete(&autre, *commande[1], texte), EProprietePubliee);
}

}  // namespace
