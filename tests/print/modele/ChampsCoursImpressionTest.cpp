// The course fields of the timetable written as a list: which items each
// kind shows, each item read from and written to its option (the teachers'
// items to their own bits), and a click's application in which an item not
// shown counts as unchecked.
#include "print/modele/ChampsCoursImpression.h"

#include <gtest/gtest.h>

#include <vector>

namespace champs_cours_impression_test {

std::vector<Integer> Positions(TGenreImpCours genre, bool sites) {
  std::vector<Integer> v;
  for (const TChampCours& c : ChampsCoursAffiches(genre, sites)) v.push_back(c.Position);
  return v;
}

TEST(ChampsCoursImpression, ItemsShownByKind) {
  // A teacher's list: the classes' branch in place of the teachers'.
  EXPECT_EQ(Positions(TGenreImpCours::Enseignants, true),
            (std::vector<Integer>{0, 1, 2, 3, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
  EXPECT_EQ(Positions(TGenreImpCours::Diplomes, false),
            (std::vector<Integer>{0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16, 18, 19, 20}));
  // The civility and first name hang under the name.
  for (const TChampCours& c : ChampsCoursAffiches(TGenreImpCours::Etudiants, false)) {
    if (c.Position == 7 || c.Position == 8) {
      EXPECT_EQ(c.Parent, 6);
    }
  }
}

TEST(ChampsCoursImpression, EachItemItsOption) {
  const struct {
    Integer Position;
    Byte TRenduCoursZV::*Ensemble;
    Integer Bit;
  } bits[] = {{1, &TRenduCoursZV::RenduMatiere, 0},    {3, &TRenduCoursZV::RenduMatiere, 2},
              {5, &TRenduCoursZV::RenduEnseignant, 0}, {6, &TRenduCoursZV::RenduEnseignant, 1},
              {8, &TRenduCoursZV::RenduEnseignant, 2}, {7, &TRenduCoursZV::RenduEnseignant, 3},
              {10, &TRenduCoursZV::RenduDiplome, 0},   {16, &TRenduCoursZV::RenduSalle, 2}};
  for (const auto& k : bits) {
    TRenduCoursZV r;
    (r.*k.Ensemble) = 0;
    EXPECT_FALSE(ChampCoursCoche(r, k.Position)) << k.Position;
    DefinirChampCours(r, k.Position, true);
    EXPECT_EQ(r.*k.Ensemble, Byte(1u << k.Bit)) << k.Position;
    EXPECT_TRUE(ChampCoursCoche(r, k.Position)) << k.Position;
  }
  TRenduCoursZV r;
  for (Integer p : {0, 4, 9, 13, 17, 18, 19, 20}) {
    DefinirChampCours(r, p, true);
    EXPECT_TRUE(ChampCoursCoche(r, p)) << p;
  }
  EXPECT_TRUE(r.Matiere.Actif && r.Enseignant.Actif && r.Diplome.Actif && r.Salle.Actif && r.Site.Actif &&
              r.Ponderation.Actif && r.Typologie.Actif && r.Memo.Actif);
}

TEST(ChampsCoursImpression, AnItemNotShownIsUnchecked) {
  TRenduCoursZV r;
  r.Enseignant.Actif = true;
  r.Site.Actif = true;
  std::vector<bool> coches(NombreChampsCours, true);
  // A teacher's list without sites: the teachers' branch and the sites are
  // not shown, so they go off whatever the ticks say.
  AppliquerChampsCours(r, TGenreImpCours::Enseignants, false, coches);
  EXPECT_FALSE(r.Enseignant.Actif);
  EXPECT_FALSE(r.Site.Actif);
  EXPECT_TRUE(r.Diplome.Actif && r.Memo.Actif);
  EXPECT_EQ(r.RenduDiplome & 7, 7);
}

}  // namespace champs_cours_impression_test
