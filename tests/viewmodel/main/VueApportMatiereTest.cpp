// The subject contributions frame: what the selection shows, and what the
// owners, the session and the right offer.
#include "viewmodel/main/VueApportMatiere.h"

#include <gtest/gtest.h>

#include "data/resources/SupRessource.h"

namespace vueapportmatieretest {

// The session, right and filter flags are all raised while Proprietaires is not given, so an empty
// selection has to win over them. Ecrit() tells a control that was never written from one written
// as off.
TEST(VueApportMatiere, WithoutOwnersTheMessageAloneAndThePanelLeftAsItWas) {
  TVueApportMatiere v;
  ReglerVueApportMatiere({.Consultation = true, .DroitCreerCours = true, .CompatiblesSeulement = true}, v);
  EXPECT_TRUE(v.LabelMessageAucuneSelection.Visible);
  EXPECT_FALSE(v.TitreApportMatiere.Visible);
  EXPECT_FALSE(v.PanelAffichageApportMatiere.Visible);
  for (const TEtatControle* e : {&v.CheckBoxUECompatible, &v.BtnCreationCours, &v.BtnCrayonPeriode, &v.BtnCrayonCoche})
    EXPECT_FALSE(e->Ecrit());
}

TEST(VueApportMatiere, TheOwnersTheSessionAndTheRight) {
  struct {
    TDonneesApportMatiere d;
    bool creer, periode, coche;
  } const cas[] = {
      {{.Proprietaires = 1, .Genre = GenrePartieTD, .Cursus = true, .DroitCreerCours = true}, true, true, true},
      // A class alone takes no tick.
      {{.Proprietaires = 1, .Genre = GenreClasse, .Cursus = true, .DroitCreerCours = true}, true, true, false},
      // Courses are created for one owner with a curriculum, with the right.
      {{.Proprietaires = 1, .Genre = GenrePartieOption, .Cursus = false, .DroitCreerCours = true}, false, true, true},
      {{.Proprietaires = 1, .Genre = GenrePartieTD, .Cursus = true, .DroitCreerCours = false}, false, true, true},
      {{.Proprietaires = 2, .Genre = GenreClasse, .Cursus = true, .DroitCreerCours = true}, false, true, true},
      // Consultation: nothing changes.
      {{.Proprietaires = 1, .Genre = GenrePartieTD, .Cursus = true, .Consultation = true, .DroitCreerCours = true},
       true, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.d.Proprietaires << " " << int(c.d.Genre) << c.d.Cursus << c.d.Consultation
                                    << c.d.DroitCreerCours);
    TVueApportMatiere v;
    ReglerVueApportMatiere(c.d, v);
    EXPECT_FALSE(v.LabelMessageAucuneSelection.Visible);
    EXPECT_TRUE(v.TitreApportMatiere.Visible);
    EXPECT_TRUE(v.PanelAffichageApportMatiere.Visible);
    // Creation needs one owner, Cursus and the right together: rows three to five each drop one of
    // these and expect false.
    EXPECT_EQ(v.BtnCreationCours.Actif, c.creer);
    EXPECT_EQ(v.BtnCrayonPeriode.Actif, c.periode);
    // The refusal for a class needs a single owner too: with GenreClasse, Proprietaires = 1
    // expects false and Proprietaires = 2 expects true.
    EXPECT_EQ(v.BtnCrayonCoche.Actif, c.coche);
    // No row sets CompatiblesSeulement, so the box stays unticked here; the ticked case comes
    // after the loop.
    EXPECT_FALSE(v.CheckBoxUECompatible.Coche);
  }
  // Only the owner count and the filter are given, so the tick follows CompatiblesSeulement
  // without a kind, a curriculum or the right.
  TVueApportMatiere v;
  ReglerVueApportMatiere({.Proprietaires = 3, .CompatiblesSeulement = true}, v);
  EXPECT_TRUE(v.CheckBoxUECompatible.Coche);
}

}  // namespace vueapportmatieretest
