// The base search window: what its buttons offer before, during and after a
// search.
#include "viewmodel/main/EtatRechercheBase.h"

#include <gtest/gtest.h>

namespace etatrecherchebasetest {

TEST(EtatRechercheBase, TheButtonsFollowTheSearch) {
  // Search, Stop, Open, Cancel.
  struct {
    TEtatRechercheBase e;
    bool actifs[4];
  } const cas[] = {
      // As the window opens: Search offered before any name is typed.
      {{}, {true, false, false, true}},
      {{.NomDonne = false}, {false, false, false, true}},
      {{.Ouvrable = true}, {true, false, true, true}},
      // A running search offers Stop alone, whatever the name or the line
      // chosen meanwhile.
      {{.EnCours = true}, {false, true, false, false}},
      {{.EnCours = true, .NomDonne = true, .Ouvrable = true}, {false, true, false, false}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.e.EnCours << c.e.NomDonne << c.e.Ouvrable);
    TVueRechercheBase v;
    ReglerVueRechercheBase(c.e, v);
    const TEtatControle* boutons[] = {&v.Rechercher, &v.Arreter, &v.OuvrirFichier, &v.Annuler};
    for (int i = 0; i < 4; ++i) {
      // Written, so that applying the view sets it.
      EXPECT_TRUE(boutons[i]->Actif.Ecrit()) << i;
      EXPECT_EQ(bool(boutons[i]->Actif), c.actifs[i]) << i;
    }
  }
}

}  // namespace etatrecherchebasetest
