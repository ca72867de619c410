// The solver window's rules: what each step of a run lets the user press
// or tick.
#include "viewmodel/courses/EtatSolutioneur.h"

#include <gtest/gtest.h>

namespace etat_solutioneur_test {

using E = TEtapeSolutioneur;

// Prepared the launch waits for a failure to solve; a run leaves only the
// interrupt button; once ended all but the interrupt button answer, the
// launch even with nothing left. The reset box's tick is spent by a run,
// the splitting box keeps its own.
TEST(EtatSolutioneur, EachStepOfTheRunOpensItsControls) {
  struct {
    TDonneesSolutioneur d;
    bool lancer, interrompre, autres, reinitialiser;
  } const cas[] = {
      {{.Etape = E::Preparee, .Echecs = 0}, false, false, true, false},
      {{.Etape = E::Preparee, .Echecs = 3, .Reinitialiser = true}, true, false, true, true},
      {{.Etape = E::EnCours, .Echecs = 3, .Reinitialiser = true}, false, true, false, false},
      {{.Etape = E::Terminee, .Echecs = 0}, true, false, true, false},
      {{.Etape = E::Terminee, .Echecs = 0, .Reinitialiser = true}, true, false, true, true},
  };
  for (const auto& c : cas)
    for (bool fractionner : {false, true}) {
      SCOPED_TRACE(testing::Message() << int(c.d.Etape) << c.d.Echecs << c.d.Reinitialiser << fractionner);
      TDonneesSolutioneur d = c.d;
      d.FractionnerFixes = fractionner;
      TVueSolutioneur v;
      ReglerVueSolutioneur(d, v);
      EXPECT_EQ(bool(v.BtnLancer.Actif), c.lancer);
      EXPECT_EQ(bool(v.BtnInterrompre.Actif), c.interrompre);
      for (const TEtatControle* e : {&v.BtnFermer, &v.CheckBoxFractionnerFixes, &v.CheckInit})
        EXPECT_EQ(bool(e->Actif), c.autres);
      EXPECT_EQ(bool(v.CheckInit.Coche), c.reinitialiser);
      EXPECT_EQ(bool(v.CheckBoxFractionnerFixes.Coche), fractionner);
      // The ticks written with the enabling, so that applying the view
      // never unticks a box by its default.
      EXPECT_TRUE(v.CheckInit.Coche.Ecrit());
      EXPECT_TRUE(v.CheckBoxFractionnerFixes.Coche.Ecrit());
    }
}

}  // namespace etat_solutioneur_test
