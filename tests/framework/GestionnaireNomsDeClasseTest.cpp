/*
 * Checks the registries that turn a stored name into a class. A local TRegistreClasses shows how
 * the table comes into being, while the other tests go through static functions whose
 * registrations outlast a test, so each test registers the classes it relies on. Class names are
 * matched exactly, whereas parameter type names are put in upper case on registration and looked
 * up as given. In both, the latest registration under a name wins.
 */
#include "framework/GestionnaireNomsDeClasse.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TArrayOfInteger : public TObject {
  Q_CLASS(TArrayOfInteger, TObject)
};
// A distinct class that reports the same class name as the one above, which is how two
// registrations can collide.
class TAutreArrayOfInteger : public TObject {
  Q_CLASS_NAMED(TAutreArrayOfInteger, TObject, "TArrayOfInteger")
};
class TParametreDouble : public TObject {
  Q_CLASS(TParametreDouble, TObject)
};
class TParametreReel : public TObject {
  Q_CLASS(TParametreReel, TObject)
};
// The pure virtual method makes the class impossible to instantiate, yet it can still be
// registered and found.
class TAbstraite : public TObject {
  Q_CLASS(TAbstraite, TObject)
 public:
  virtual void F() = 0;
};

// A lookup must not create the table. The first call to Associations does and sets the flag to
// true, and the next call sets it to false. After Liberer a lookup answers null again.
TEST(GestionnaireNomsDeClasse, RegistryCreatedByFirstRegistrationOnly) {
  TRegistreClasses r;
  EXPECT_EQ(r.Chercher("TArrayOfInteger"), nullptr);
  EXPECT_FALSE(r.Existe());
  bool cree = false;
  r.Associations(cree).Associer("X", TArrayOfInteger::StaticClass());
  EXPECT_TRUE(cree);
  r.Associations(cree);
  EXPECT_FALSE(cree);
  EXPECT_EQ(r.Chercher("X"), TArrayOfInteger::StaticClass());
  r.Liberer();
  EXPECT_EQ(r.Chercher("X"), nullptr);
}

TEST(GestionnaireNomsDeClasse, NamesAreCaseSensitiveAndUnknownNamesAnswerNil) {
  TGestionnaireNomsDeClasse::Inscrire(TArrayOfInteger::StaticClass());
  EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher("TArrayOfInteger"), TArrayOfInteger::StaticClass());
  EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher("TARRAYOFINTEGER"), nullptr);
  EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher("TInconnue", true), nullptr);
  EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher(""), nullptr);
  TGestionnaireNomsDeClasse::Inscrire(nullptr);  // ignored
}

TEST(GestionnaireNomsDeClasse, LaterClassUnderTheSameNameWins) {
  TGestionnaireNomsDeClasse::Inscrire(TArrayOfInteger::StaticClass());
  InscrireClasse(TAutreArrayOfInteger::StaticClass());
  EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher("TArrayOfInteger"),
            TAutreArrayOfInteger::StaticClass());
  // Registering the first class again puts it back in front, so an entry already known is not
  // ignored.
  TGestionnaireNomsDeClasse::Inscrire(TArrayOfInteger::StaticClass());
  EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher("TArrayOfInteger"), TArrayOfInteger::StaticClass());
}

TEST(GestionnaireNomsDeClasse, FoundClassMakesBlankInstances) {
  InscrireClasse(TArrayOfInteger::StaticClass());
  InscrireClasse(TAbstraite::StaticClass());
  // NewInstance hands over a heap object, which the pointer frees. The abstract class answers null
  // instead.
  std::unique_ptr<TObject> o(TGestionnaireNomsDeClasse::Chercher("TArrayOfInteger")->NewInstance());
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->ClassName(), "TArrayOfInteger");
  EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher("TAbstraite")->NewInstance(), nullptr);
}

TEST(GestionnaireNomsDeClasse, ParameterTypesStoredInUpperCase) {
  InscrireTypeParametre(TParametreDouble::StaticClass(), "Double");
  EXPECT_EQ(ClasseParametreDeType("DOUBLE"), TParametreDouble::StaticClass());
  // The search does not convert its argument: "Double" was stored as "DOUBLE" and is not found in
  // its original spelling.
  EXPECT_EQ(ClasseParametreDeType("Double"), nullptr);
  EXPECT_EQ(TAssociationNomClasse::Chercher("DOUBLE"), TParametreDouble::StaticClass());
  // The second class registered under a type name wins.
  InscrireTypeParametre(TParametreReel::StaticClass(), "double");
  EXPECT_EQ(ClasseParametreDeType("DOUBLE"), TParametreReel::StaticClass());
  // The two registries are separate.
  EXPECT_EQ(TGestionnaireNomsDeClasse::Chercher("DOUBLE"), nullptr);
}

}  // namespace
