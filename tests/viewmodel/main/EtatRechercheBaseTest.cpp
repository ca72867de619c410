// The base search window: what its buttons offer before, during and after a
// search.
#include "viewmodel/main/EtatRechercheBase.h"

#include <gtest/gtest.h>

namespace etatrecherchebasetest {

TEST(EtatRechercheBase, TheButtonsFollowTheSearch) {
  struct {
    TEtatRechercheBase e;
    bool rechercher, arreter, ouvrir, annuler;
  } const cas[] = {
      // As the window opens: Search offered before any name is typed.
      {{}, true, false, false, true},
      {{.NomDonne = false}, false, false, false, true},
      {{.Ouvrable = true}, true, false, true, true},
      // A running search offers Stop alone, whatever the name or the line
      // chosen meanwhile.
      {{.EnCours = true}, false, true, false, false},
      {{.EnCours = true, .NomDonne = true, .Ouvrable = true}, false, true, false, false},
      // Done: the base chosen during the search may be opened.
      {{.EnCours = false, .NomDonne = true, .Ouvrable = true}, true, false, true, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.e.EnCours << c.e.NomDonne << c.e.Ouvrable);
    TVueRechercheBase v;
    ReglerVueRechercheBase(c.e, v);
    EXPECT_EQ(v.Rechercher.Actif, c.rechercher);
    EXPECT_EQ(v.Arreter.Actif, c.arreter);
    EXPECT_EQ(v.OuvrirFichier.Actif, c.ouvrir);
    EXPECT_EQ(v.Annuler.Actif, c.annuler);
    // Every button's enabling written, so that applying the view sets it.
    for (const TEtatControle* b : {&v.Rechercher, &v.Arreter, &v.OuvrirFichier, &v.Annuler})
      EXPECT_TRUE(b->Actif.Ecrit());
  }
}

}  // namespace etatrecherchebasetest
