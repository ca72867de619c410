// The presentation frame's hours buttons and line boxes as the options
// load them.
#include "print/modele/ReglesPresentationGrille.h"

#include <gtest/gtest.h>

namespace reglespresentationgrilletest {

TEST(ReglesPresentationGrille, TheHoursButtonOfTheOptionsPlace) {
  struct {
    Byte horaires;
    bool cours;
  } const cas[] = {{HorairesSurGrille, false}, {HorairesDansCours, true}, {HorairesRegle, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(int(c.horaires));
    TOptionsImprimableGrille o;
    o.HorairesAffiches = c.horaires;
    TVuePresentationGrille v;
    ReglerVuePresentationGrille(o, v);
    // Exactly one of the two ticked, both written so that the other is
    // unticked when the frame is loaded again.
    EXPECT_EQ(v.RadioButtonHorairesCours.Coche, c.cours);
    EXPECT_EQ(v.RadioButtonHorairesGrille.Coche, !c.cours);
    EXPECT_TRUE(v.RadioButtonHorairesCours.Coche.Ecrit());
    EXPECT_TRUE(v.RadioButtonHorairesGrille.Coche.Ecrit());
  }
}

TEST(ReglesPresentationGrille, EachLineBoxFollowsItsOwnOption) {
  for (int bits = 0; bits < 16; ++bits) {
    SCOPED_TRACE(bits);
    TOptionsImprimableGrille o;
    o.RenduGrille.QuadrillerFond = bits & 1;
    o.RenduGrille.DemiPension = bits & 2;
    o.RenduGrille.EncadrerTranches = bits & 4;
    o.RenduGrille.EncadrerHoraires = bits & 8;
    TVuePresentationGrille v;
    ReglerVuePresentationGrille(o, v);
    EXPECT_EQ(v.CheckBoxLignesGrille.Coche, bool(bits & 1));
    EXPECT_EQ(v.CheckBoxLignesDemiPension.Coche, bool(bits & 2));
    EXPECT_EQ(v.CheckBoxCadreJours.Coche, bool(bits & 4));
    EXPECT_EQ(v.CheckBoxCadreHoraires.Coche, bool(bits & 8));
    EXPECT_TRUE(v.CheckBoxCadreHoraires.Visible);
  }
}

}  // namespace reglespresentationgrilletest
