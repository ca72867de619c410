// The users administration window: the active display's page alone, the
// supervisor's import, the notes under the users list.
#include "viewmodel/users/FicheUtilisateursVue.h"

#include <gtest/gtest.h>

namespace ficheutilisateursvuetest {

TEST(FicheUtilisateursVue, TheActiveDisplayShowsItsPageAlone) {
  // An empty or unknown display name shows no page at all; there is no default page.
  struct {
    const char* affichage;
    bool liste, profils, affectations;
  } const cas[] = {
      {"LST_UTIL", true, false, false},
      {"LST_PRF_UTIL", false, true, false},
      {"AFF_UTL", false, false, true},
      {"", false, false, false},
      {"INCONNU", false, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.affichage);
    // The same display goes through the function that sets the pages alone and through the one
    // that sets the whole window, and both must show the same page.
    TVueFicheUtilisateurs pages, tout;
    ReglerPagesFicheUtilisateurs(c.affichage, pages);
    ReglerVueFicheUtilisateurs({.Affichage = c.affichage}, tout);
    for (const TVueFicheUtilisateurs* v : {&pages, &tout}) {
      EXPECT_EQ(v->OngletListe.Visible, c.liste);
      EXPECT_EQ(v->OngletProfils.Visible, c.profils);
      EXPECT_EQ(v->OngletAffectations.Visible, c.affectations);
    }
    // The pages alone leave the buttons and the notes as they are.
    EXPECT_FALSE(pages.BtnRecupererPRS50.Ecrit());
    // Ecrit() tells a property that was set from one left alone, which comparing its value could
    // not do.
    EXPECT_FALSE(pages.LabelSansProfil.Ecrit());
  }
}

// The import buttons are disabled for other users, not hidden, whereas the notes are shown or
// hidden. The two notes take opposite values in each case, so exchanging them would fail the test.
TEST(FicheUtilisateursVue, TheImportAndTheNotes) {
  struct {
    TDonneesFicheUtilisateurs d;
  } const cas[] = {
      {{.Affichage = "LST_UTIL", .Superviseur = true, .SansProfil = true, .SansChangement = false}},
      {{.Affichage = "LST_UTIL", .Superviseur = false, .SansProfil = false, .SansChangement = true}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.d.Superviseur << c.d.SansProfil << c.d.SansChangement);
    TVueFicheUtilisateurs v;
    ReglerVueFicheUtilisateurs(c.d, v);
    EXPECT_EQ(v.BtnRecupererPRS50.Actif, c.d.Superviseur);
    EXPECT_EQ(v.BtnRecupererPRS40.Actif, c.d.Superviseur);
    EXPECT_EQ(v.LabelSansProfil.Visible, c.d.SansProfil);
    EXPECT_EQ(v.LabelSansChangementMotDePasse.Visible, c.d.SansChangement);
  }
}

}  // namespace ficheutilisateursvuetest
