// The change-password dialog: its entry state from what its fields hold, and
// what each state opens.
#include "viewmodel/settings/EditionMotDePasse.h"

#include <gtest/gtest.h>

namespace editionmotdepassetest {

TEST(EditionMotDePasse, EachStepOpensTheNextFields) {
  struct {
    TDonneesMotDePasse d;
    Integer etat;
  } const cas[] = {
      {{}, 0},
      // An unknown user opens nothing, whatever the other fields hold.
      {{.UtilisateurConnu = false, .AncienJuste = true, .Modifiable = true, .ConfirmationEgale = true}, 0},
      {{.UtilisateurConnu = true}, 1},
      {{.UtilisateurConnu = true, .AncienJuste = false, .Modifiable = true, .ConfirmationEgale = true}, 1},
      // A user who may not change his password stays at the present one.
      {{.UtilisateurConnu = true, .AncienJuste = true, .Modifiable = false, .ConfirmationEgale = true}, 1},
      {{.UtilisateurConnu = true, .AncienJuste = true, .Modifiable = true, .ConfirmationEgale = false}, 2},
      {{.UtilisateurConnu = true, .AncienJuste = true, .Modifiable = true, .ConfirmationEgale = true}, 3},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.d.UtilisateurConnu << c.d.AncienJuste << c.d.Modifiable
                                    << c.d.ConfirmationEgale);
    EXPECT_EQ(EtatMotDePasse(c.d), c.etat);
  }
}

TEST(EditionMotDePasse, TheViewOfEachState) {
  struct {
    Integer etat;
    bool ancien, nouveau, valider;
  } const cas[] = {{0, false, false, false}, {1, true, false, false}, {2, true, true, false}, {3, true, true, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.etat);
    TVueMotDePasse v;
    ReglerVueMotDePasse(c.etat, v);
    EXPECT_EQ(v.POldPassword.Actif, c.ancien);
    EXPECT_EQ(v.PNewPassword.Actif, c.nouveau);
    EXPECT_EQ(v.PConfirmation.Actif, c.nouveau);
    EXPECT_EQ(v.BValider.Actif, c.valider);
    // Every control's enabling written, so that applying the view sets it.
    for (const TEtatControle* e : {&v.POldPassword, &v.PNewPassword, &v.PConfirmation, &v.BValider})
      EXPECT_TRUE(e->Actif.Ecrit());
  }
}

}  // namespace editionmotdepassetest
