/*
 * Drives the working copy of the excluded places through press, move and release, then through
 * validation or cancelling. The painting stays in the copy until Valider writes it to the stored
 * places that EstPlaceFermee reads; Annuler drops it and restores the two occupation preferences.
 * The last test follows validated places further, into the bytes of the user settings, and has a
 * separate Python script read them back.
 */
#include "viewmodel/settings/PlacesExcluesOccupation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "application/ReglagesUtilisateur.h"
#include "data/courses/CoursDeTest.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJours.h"
#include "support/TestSupport.h"

namespace placesexcluesoccupationtest {

// Each test gets freshly created closed places on top of the course base. The two occupation
// preferences outlive a test, so they are saved before it and put back after it, while the base is
// still up.
class PlacesExcluesOccupation : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    const TValeursParametresUtilisateur& v = ParametresUtilisateur()->Valeurs();
    mode_ = v.ModeCalculOccupation;
    affichage_ = v.AffichageOccupation;
    CreerPlacesFermees();
  }
  void TearDown() override {
    LibererPlacesFermees();
    ParametresUtilisateur()->ModifierModeCalculOccupation(mode_);
    ParametresUtilisateur()->ModifierAffichageOccupation(affichage_);
    BaseDeCours::TearDown();
  }
  // The excluded places of the working copy, in order.
  static std::vector<Integer> Exclues(const TEditionPlacesExclues& e) {
    std::vector<Integer> v;
    for (Integer c = 0; c < e.Jours(); ++c)
      for (Integer l = 0; l < e.PlacesParJour(); ++l)
        if (e.Exclue(c, l)) v.push_back(e.Place(c, l));
    return v;
  }
  Byte mode_ = 0, affichage_ = 0;
};

TEST(RectanglesCellules, SpanAndUnion) {
  EXPECT_EQ(RectangleEntre(3, 4, 1, 2), (TRectangleCellules{1, 2, 3, 4}));
  EXPECT_EQ(UnionRectangles({1, 1, 2, 2}, {0, 3, 1, 5}), (TRectangleCellules{0, 1, 2, 5}));
  // A default rectangle is empty and adds nothing to a union; it must not count as the cell 0,0.
  EXPECT_EQ(UnionRectangles({}, {1, 1, 1, 1}), (TRectangleCellules{1, 1, 1, 1}));
  EXPECT_TRUE(TRectangleCellules{}.Vide());
}

TEST_F(PlacesExcluesOccupation, ADragPaintsARectangleFromTheSnapshotAndShrinksBack) {
  const Integer p = PlacesParJour();
  ASSERT_GE(p, 4);
  TEditionPlacesExclues e(3, p);
  e.Appuyer(0, 1);
  EXPECT_EQ(Exclues(e), (std::vector<Integer>{1}));
  EXPECT_EQ(e.Deplacer(1, 2), (TRectangleCellules{0, 1, 1, 2}));
  EXPECT_EQ(Exclues(e), (std::vector<Integer>{1, 2, p + 1, p + 2}));
  EXPECT_TRUE(e.Deplacer(1, 2).Vide());  // the same cell again: nothing to repaint
  // Moving back repaints the union and leaves only the smaller rectangle.
  EXPECT_EQ(e.Deplacer(0, 2), (TRectangleCellules{0, 1, 1, 2}));
  EXPECT_EQ(Exclues(e), (std::vector<Integer>{1, 2}));
  e.Relacher();
  EXPECT_FALSE(e.Glisse());
  EXPECT_TRUE(e.Deplacer(2, 3).Vide());  // no drag: no painting
  EXPECT_FALSE(EstPlaceFermee(1));       // not validated yet

  // A drag from an excluded place brings the whole rectangle back.
  e.Appuyer(0, 2);
  e.Deplacer(2, 0);
  e.Relacher();
  EXPECT_EQ(Exclues(e), (std::vector<Integer>{}));
  EXPECT_EQ(e.Place(3, 0), -1);  // outside the days
  // A press outside the grid starts no drag.
  e.Appuyer(3, 0);
  EXPECT_FALSE(e.Glisse());
}

TEST_F(PlacesExcluesOccupation, ValidatingStoresTheCopyAndCancellingPutsTheChoicesBack) {
  ModifierPlaceFermee(5, true);
  ParametresUtilisateur()->ModifierModeCalculOccupation(1);
  ParametresUtilisateur()->ModifierAffichageOccupation(3);
  TEditionPlacesExclues sansChangement(2, PlacesParJour());
  sansChangement.Valider();
  EXPECT_TRUE(EstPlaceFermee(5));

  // Built after the preferences were set to 1 and 3, since those are the values Annuler must bring
  // back.
  TEditionPlacesExclues e(2, PlacesParJour());
  EXPECT_TRUE(e.Exclue(0, 5));
  e.Appuyer(0, 0);
  e.Relacher();
  ParametresUtilisateur()->ModifierModeCalculOccupation(2);
  ParametresUtilisateur()->ModifierAffichageOccupation(2);
  e.Annuler();
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().ModeCalculOccupation, 1);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().AffichageOccupation, 3);
  EXPECT_FALSE(EstPlaceFermee(0));  // the painting was dropped
}

// A grid larger than the stored week is cut to 7 days of 144 places.
TEST_F(PlacesExcluesOccupation, AGridBeyondTheStoredWeekIsCut) {
  TEditionPlacesExclues e(9, 500);
  EXPECT_EQ(e.Jours(), 7);
  EXPECT_EQ(e.PlacesParJour(), 144);
  EXPECT_EQ(e.Place(6, 143), 1007);
  EXPECT_EQ(e.Place(6, 144), -1);
  e.Appuyer(0, 0);
  e.Deplacer(6, 143);
  e.Relacher();
  EXPECT_EQ(Exclues(e).size(), 1008u);
  e.Valider();  // only the places of the real week are stored
}

TEST_F(PlacesExcluesOccupation, TheSettingsEntryReadsBackIndependently) {
  InstallerReglagesUtilisateur();
  const Integer p = PlacesParJour();
  TEditionPlacesExclues e(2, p);
  e.Appuyer(1, 0);
  e.Deplacer(1, 1);
  e.Relacher();
  // Ecrire is given only the stream, so the painting has to be stored first to appear in the
  // entry.
  e.Valider();
  TMemoryStream flux;
  BlocsReglagesUtilisateur.TauxOccupation.Ecrire(flux);
  const std::vector<Byte> entree = flux.Bytes();
  TMemoryStream bloc;
  EcrireBlocParametresUtilisateur(bloc);
  const std::vector<Byte> tout = bloc.Bytes();
  // Uninstalled before the first assertion, because a failing ASSERT leaves the test at once.
  DesinstallerReglagesUtilisateur();
  // The entry keeps the full 7 x 144 = 1008 places, although the grid edited here has only 2 days.
  ASSERT_EQ(entree.size(), 4u + 1008u);
  // The entry rides whole in the per-user block.
  EXPECT_NE(std::search(tout.begin(), tout.end(), entree.begin(), entree.end()), tout.end());

  if (std::system("python3 -c pass > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 absent";
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir.File("p.bin"), entree);
  const std::string script =
      (std::filesystem::path(__FILE__).parent_path() / "tools" / "lire_places_exclues.py").string();
  // Errors go to the same file as the output, so a failing script's message shows in the assertion
  // below.
  const std::string cmd = "python3 '" + script + "' '" + dir.File("p.bin") + "' > '" + dir.File("out.txt") + "' 2>&1";
  const int code = std::system(cmd.c_str());
  const std::vector<Byte> sortie = testsupport::ReadFileBytes(dir.File("out.txt"));
  const std::string texte(sortie.begin(), sortie.end());
  ASSERT_EQ(code, 0) << texte;
  EXPECT_EQ(texte, std::to_string(p) + "\n" + std::to_string(p + 1) + "\n");
}

}  // namespace placesexcluesoccupationtest
