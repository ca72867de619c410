// The columns editor: the family boxes of the teachers' services, the
// default widths of the lists.
#include "viewmodel/settings/EditionColonnes.h"

#include <gtest/gtest.h>

namespace editioncolonnestest {

TEST(EditionColonnes, WhatTheEditedListsShow) {
  struct {
    TDonneesEditionDesListes d;
    bool familles, matiere, classe, largeurs;
  } const cas[] = {
      {{.Services = false, .Enseignants = false, .Rubriques = 0}, false, false, false, true},
      // The choice still ticks its box, hidden for the lists.
      {{.Services = false, .Enseignants = true, .Rubriques = 1}, false, true, false, true},
      {{.Services = true, .Enseignants = false, .Rubriques = 2}, false, false, true, false},
      {{.Services = true, .Enseignants = true, .Rubriques = 0}, true, false, false, false},
      {{.Services = true, .Enseignants = true, .Rubriques = 1}, true, true, false, false},
      {{.Services = true, .Enseignants = true, .Rubriques = 2}, true, false, true, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.d.Services << c.d.Enseignants << int(c.d.Rubriques));
    TVueEditionDesListes v;
    ReglerVueEditionDesListes(c.d, v);
    EXPECT_EQ(v.PanelBouton.Visible, c.familles);
    EXPECT_EQ(v.CheckBoxMatiere.Coche, c.matiere);
    EXPECT_EQ(v.CheckBoxClasse.Coche, c.classe);
    EXPECT_EQ(v.LargeursParDefaut.Actif, c.largeurs);
  }
}

}  // namespace editioncolonnestest
