// The classes list's columns by display and options, and the cells that
// may be edited in consultation.
#include "viewmodel/settings/ListeClassesRegles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace listeclassesregles_test {

// Checks which column keys a display context gives, their initial widths and which cells may be
// edited. The column test goes through a table of contexts, each with keys that must be present
// and keys that must be absent. A looks a key up by its text wherever it stands, so for these
// contexts only the first column's place is checked, while the presence list is compared whole and
// in order.
bool A(const std::vector<std::string>& k, const char* cle) { return std::find(k.begin(), k.end(), cle) != k.end(); }

TEST(ListeClassesRegles, ColumnsByOption) {
  struct Cas {
    TContexteListeClasses Contexte;
    std::vector<const char*> Presentes, Absentes;
  };
  const Cas cas[] = {
      {{false, false, false, false},
       {"ColClasseEffectif", "ColClasseOccAnnuel", "ColClasseVisible", "ColClasseHE"},
       {"ColClasseEffSaisi", "ColClasseEffCalcule", "ColClasseLiensEleve", "ColClasseCursus", "ColClassePresents"}},
      {{false, true, false, false},
       {"ColClasseEffSaisi", "ColClasseEffCalcule", "ColClasseLiensEleve"},
       {"ColClasseEffectif"}},
      {{false, false, true, false}, {"ColClasseOccPeriode"}, {"ColClasseOccAnnuel"}},
      {{false, false, false, true}, {"ColClasseCursus"}, {}},
  };
  for (const Cas& c : cas) {
    const std::vector<std::string> k = ColonnesListeClasses(c.Contexte);
    EXPECT_EQ(k.front(), "ColClasseCode");
    for (const char* cle : c.Presentes) EXPECT_TRUE(A(k, cle)) << cle;
    for (const char* cle : c.Absentes) EXPECT_FALSE(A(k, cle)) << cle;
  }
  // The presence list: exactly five columns, whatever the options.
  TContexteListeClasses presence{true, true, false, true};
  // The second and fourth flags are set too, yet none of the columns they add above appears: the
  // first flag overrides them.
  EXPECT_EQ(ColonnesListeClasses(presence),
            (std::vector<std::string>{"ColClasseCode", "ColClasseNom", "ColClasseIdentifiant",
                                      "ColClasseNbJoursPresent", "ColClassePresents"}));
  EXPECT_EQ(LargeurInitialeColonneClasse("ColClassePresents"), 475);
  EXPECT_EQ(LargeurInitialeColonneClasse("ColClasseMHJ"), 42);
}

TEST(ListeClassesRegles, EditableCells) {
  // ColClasseVisible needs only the second argument, ColClasseProprietaire is refused even with
  // both, and ColClasseNom follows the third.
  EXPECT_TRUE(ColonneClasseEditable("ColClasseVisible", true, false));
  EXPECT_FALSE(ColonneClasseEditable("ColClasseProprietaire", true, true));
  EXPECT_FALSE(ColonneClasseEditable("ColClasseNom", false, false));
  EXPECT_TRUE(ColonneClasseEditable("ColClasseNom", false, true));
}

}  // namespace listeclassesregles_test
