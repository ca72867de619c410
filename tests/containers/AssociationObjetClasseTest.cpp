/*
 * Checks a map from object addresses to classes in which TObject's class means absence: an unknown
 * object reads as it, and storing it removes the key.
 */
#include "containers/AssociationObjetClasse.h"

#include <gtest/gtest.h>

#include "platform/Classes.h"

TEST(AssociationObjetClasse, AbsentObjectsReadAsNoClass) {
  TAssociationObjetClasse a;
  TObject o1, o2;
  EXPECT_EQ(a.Valeur(&o1), TObject::StaticClass());
  a.Affecter(&o1, TStringList::StaticClass());
  a.Affecter(&o2, TStrings::StaticClass());
  EXPECT_EQ(a.Valeur(&o1), TStringList::StaticClass());
  EXPECT_TRUE(a.Contient(&o2));
  a.Affecter(&o2, TObject::StaticClass());  // "none" removes
  EXPECT_FALSE(a.Contient(&o2));
  EXPECT_EQ(a.Nombre(), 1);
  EXPECT_TRUE(a.InvariantsRespectes());
}
