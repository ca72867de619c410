// What the units serve each other once the program has assembled them: a
// base written, then opened as the program opens it, every hook filled by
// the program's own installers (no fake), and a behaviour that crosses the
// layers checked from its user's side.
#include <gtest/gtest.h>

#include "application/ReglagesUtilisateur.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "platform/Streams.h"
#include "application/BaseSurDisque.h"

namespace {

class ServicesAssembles : public testsupport::BaseSurDisque {};

// The connected user's settings as the program writes them.
std::vector<Byte> Reglages() {
  TMemoryStream flux;
  EcrireBlocParametresUtilisateur(flux);
  return flux.Bytes();
}

TEST_F(ServicesAssembles, AHiddenSubjectStaysHiddenWhenTheSettingsAreReadAndIsWrittenBackAsItWas) {
  OuvrirBase();
  ASSERT_TRUE(CreerMatiere("MA", "Maths"));
  const Cardinal maths = MatiereCourante();
  ASSERT_TRUE(CreerMatiere("FR", "Francais"));
  const Cardinal francais = MatiereCourante();
  // A subject gets its record when made; the user hides one.
  ASSERT_TRUE(ExisteVisibiliteMatiere(maths));
  ASSERT_TRUE(ModifierVisibiliteMatiereCourante(0));
  ASSERT_EQ(VisibiliteMatiere(maths), 0);
  ASSERT_NE(VisibiliteMatiere(francais), 0);
  const std::vector<Byte> ecrits = Reglages();

  TMemoryStream flux;
  flux.WriteBuffer(ecrits.data(), Integer(ecrits.size()));
  flux.SetPosition(0);
  ASSERT_TRUE(LireBlocParametresUtilisateur(flux));
  EXPECT_EQ(VisibiliteMatiere(maths), 0);
  EXPECT_NE(VisibiliteMatiere(francais), 0);
  EXPECT_EQ(Reglages(), ecrits);
}

}  // namespace
