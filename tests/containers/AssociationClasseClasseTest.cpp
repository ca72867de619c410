/*
 * Checks a class-to-class map in which TObject's class stands for absence, so storing it removes
 * the key, while a null class is a real value that keeps its key.
 */
#include "containers/AssociationClasseClasse.h"

#include <gtest/gtest.h>

#include "platform/Classes.h"

TEST(AssociationClasseClasse, AbsentClassesReadAsNoClassAndNilIsKept) {
  TAssociationClasseClasse a;
  EXPECT_EQ(a.Valeur(TStrings::StaticClass()), TObject::StaticClass());
  a.Affecter(TStrings::StaticClass(), TStringList::StaticClass());
  a.Affecter(TStringList::StaticClass(), nullptr);
  EXPECT_EQ(a.Valeur(TStrings::StaticClass()), TStringList::StaticClass());
  // The map is exact: a subclass does not inherit its parent's value.
  EXPECT_TRUE(a.Contient(TStringList::StaticClass()));
  EXPECT_EQ(a.Valeur(TStringList::StaticClass()), nullptr);
  a.Affecter(TStrings::StaticClass(), TObject::StaticClass());  // "none" removes
  EXPECT_FALSE(a.Contient(TStrings::StaticClass()));
  // What is left is the TStringList key with its null value, which still counts.
  EXPECT_EQ(a.Nombre(), 1);
  EXPECT_TRUE(a.InvariantsRespectes());
}
