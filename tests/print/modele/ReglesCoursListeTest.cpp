// The course list print screen's boxes: the two details exclude each other,
// the capacity sign's line follows the room column.
#include "print/modele/ReglesCoursListe.h"

#include <gtest/gtest.h>

namespace reglescourslistetest {

TEST(ReglesCoursListe, TheTwoDetailsExcludeEachOther) {
  struct {
    bool periode, seance;   // before
    bool clicPeriode, coche;
    bool periodeApres, seanceApres;
  } const cas[] = {
      {false, true, true, true, true, false},   // by period unticks by session
      {true, false, false, true, false, true},  // and the other way
      {true, false, true, false, false, false}, // unticking leaves the other
      {false, true, true, false, false, true},
      {false, false, false, true, false, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.periode << c.seance << c.clicPeriode << c.coche);
    TOptionsImpCoursListe o;
    o.ParPeriode = c.periode;
    o.ParSeance = c.seance;
    CliquerDetailCours(o, c.clicPeriode, c.coche);
    EXPECT_EQ(o.ParPeriode, c.periodeApres);
    EXPECT_EQ(o.ParSeance, c.seanceApres);
    TVueCoursListe v;
    ReglerDetailsCours(o, v);
    EXPECT_EQ(v.CheckBoxCoursParPeriode.Coche, c.periodeApres);
    EXPECT_EQ(v.CheckBoxCoursParSeance.Coche, c.seanceApres);
    // The click writes the details alone.
    EXPECT_FALSE(v.CheckBoxRedondance.Ecrit());
    EXPECT_FALSE(v.CheckBoxImprimerSigneCapacite.Ecrit());
  }
}

TEST(ReglesCoursListe, TheCapacitySignFollowsTheRoomColumn) {
  TOptionsImpCoursListe o;
  o.SigneCapacite = false;
  o.Redondance = true;
  for (bool salles : {false, true}) {
    SCOPED_TRACE(salles);
    TVueCoursListe v;
    ReglerVueCoursListe(o, salles, v);
    for (const TEtatControle* e : {&v.PanelSigneCapacite, &v.LabelSalle, &v.LabelOuvreGuillemet,
                                   &v.LabelSigneCapacite, &v.LabelFermerGuillemet, &v.LabelCapaciteInsuffisante,
                                   &v.CheckBoxImprimerSigneCapacite})
      EXPECT_EQ(e->Actif, salles);
    // Its tick kept while disabled.
    EXPECT_FALSE(v.CheckBoxImprimerSigneCapacite.Coche);
    EXPECT_TRUE(v.CheckBoxRedondance.Coche);
    EXPECT_TRUE(v.CheckBoxCoursParPeriode.Ecrit());
  }
}

}  // namespace reglescourslistetest
