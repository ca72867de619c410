// The free-room search frame's rules: what opening it shows and ticks in
// each mode, what each step of a search opens, the place button, and the
// message covering the frame in course mode.
#include "viewmodel/courses/EtatSallesLibres.h"

#include <gtest/gtest.h>

#include "framework/Traduction.h"
#include "support/HookGuard.h"

namespace etat_salles_libres_test {

class EtatSallesLibres : public testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  }
  testsupport::HookGuard hooks_;
};

// The scope stored ticks its radio button, but a course has no selected
// rooms to search: their button is hidden and the extracted rooms take its
// place unless all rooms were chosen. Each of the three is written, so that
// applying the view unticks the others.
TEST_F(EtatSallesLibres, OpeningTicksTheStoredScopeAndShowsTheModesControls) {
  struct {
    bool cours;
    Integer portee;
    int cochee;  // 0 selected, 1 extracted, 2 all
  } const cas[] = {{false, 0, 0}, {false, 1, 1}, {false, 2, 2}, {true, 0, 1}, {true, 1, 1}, {true, 2, 2}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.cours << c.portee);
    TVueSallesLibres v;
    OuvrirSallesLibres({.Cours = c.cours, .Modification = true}, c.portee, c.cours, "1h00", v);
    const TEtatControle* radios[] = {&v.SallesSelectionnees, &v.SallesExtraites, &v.ToutesLesSalles};
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(radios[i]->Coche.Ecrit()) << i;
      EXPECT_EQ(bool(radios[i]->Coche), i == c.cochee) << i;
    }
    EXPECT_EQ(bool(v.SallesSelectionnees.Visible), !c.cours);
    EXPECT_EQ(bool(v.SallesSelectionnees.Actif), !c.cours);
    EXPECT_EQ(bool(v.LibresAuMoinsUneSemaine.Coche), c.cours);
    // The duration chosen when creating, shown for a course.
    EXPECT_EQ(bool(v.SaisieDuree.Visible), !c.cours);
    EXPECT_EQ(v.LabelDuree.Legende, c.cours ? "SupConstDurée2 : 1h00" : "SupConstDurée2 : ");
    EXPECT_EQ(v.PlacerCreerLeCours.Legende, c.cours ? "EcrLibrePlacerLeCours" : "EcrLibreCreerLeCours");
    // Nothing to place or search in before the search; no heading before a
    // family.
    EXPECT_FALSE(v.PlacerCreerLeCours.Actif);
    EXPECT_FALSE(v.GrilleSalles.Actif);
    EXPECT_FALSE(v.CBRubrique.Actif);
    EXPECT_TRUE(v.CBRubrique.Actif.Ecrit());
  }
}

// A step opens the grid and Rechercher as the search goes, the button
// closed, and never writes the criteria the user set (a step must not
// untick the scope he chose).
TEST_F(EtatSallesLibres, EachStepOpensTheGridAndTheSearchAsItGoes) {
  struct {
    TEtapeSallesLibres etape;
    bool grille, rechercher;
  } const cas[] = {{TEtapeSallesLibres::Criteres, false, true},
                   {TEtapeSallesLibres::Affichee, true, true},
                   {TEtapeSallesLibres::Cherchee, true, false}};
  for (const auto& c : cas)
    for (bool modification : {false, true}) {
      SCOPED_TRACE(testing::Message() << int(c.etape) << modification);
      TVueSallesLibres v;
      EtapeSallesLibres({.Cours = true, .Modification = modification}, c.etape, v);
      EXPECT_EQ(bool(v.GrilleSalles.Actif), c.grille);
      EXPECT_EQ(bool(v.Rechercher.Actif), c.rechercher);
      EXPECT_FALSE(v.PlacerCreerLeCours.Actif);
      EXPECT_EQ(bool(v.PlacerCreerLeCours.Visible), modification);
      for (const TEtatControle* e : {&v.SallesSelectionnees, &v.SallesExtraites, &v.ToutesLesSalles,
                                     &v.LibresAuMoinsUneSemaine, &v.CBRubrique, &v.SaisieDuree, &v.CBSite})
        EXPECT_FALSE(e->Ecrit());
    }
}

// The button shows only while the base may be changed; enabled once
// something may be placed; its caption is the opening's.
TEST_F(EtatSallesLibres, ThePlaceButtonShowsOnlyWhenTheBaseMayChange) {
  struct {
    bool modification, placable, visible, actif;
  } const cas[] = {
      {false, false, false, false}, {false, true, false, false}, {true, false, true, false}, {true, true, true, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.modification << c.placable);
    TVueSallesLibres v;
    BoutonPlacerSallesLibres({.Cours = false, .Modification = c.modification}, c.placable, v);
    EXPECT_EQ(bool(v.PlacerCreerLeCours.Visible), c.visible);
    EXPECT_EQ(bool(v.PlacerCreerLeCours.Actif), c.actif);
    EXPECT_TRUE(v.PlacerCreerLeCours.Legende.empty());
  }
}

// The first reason the selection gives no course to search for, in order;
// the message's label shown with one.
TEST_F(EtatSallesLibres, TheMessageNamesTheFirstReasonTheSelectionGivesNoCourse) {
  struct {
    TSelectionSallesLibres s;
    const char* message;
  } const cas[] = {
      {{}, "EcrLibreAucuneSelection"},
      {{.NombreCours = 0, .PereSuperposable = true, .ProtegeSansDroit = true}, "EcrLibreAucuneSelection"},
      {{.NombreCours = 3, .PereSuperposable = true}, "EcrLibreRechercheSalleMultiSelection"},
      {{.NombreCours = 1, .PereSuperposable = true, .ProtegeSansDroit = true},
       "EcrMenusRechercheSallePourSuperposable"},
      {{.NombreCours = 1, .PereSuperposable = false, .ProtegeSansDroit = true}, "EcrMenusAccesProteges"},
      {{.NombreCours = 1}, ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.message);
    const std::string message = MessageSallesLibres(c.s);
    EXPECT_EQ(message, c.message);
    TVueSallesLibres v;
    MessageAfficheSallesLibres(message, v);
    EXPECT_EQ(bool(v.LabelMessageAucuneSelection.Visible), !message.empty());
    EXPECT_TRUE(v.LabelMessageAucuneSelection.Visible.Ecrit());
  }
}

}  // namespace etat_salles_libres_test
