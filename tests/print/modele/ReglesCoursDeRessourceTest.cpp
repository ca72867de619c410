// The course-list print screen's rules without widgets: what each mode and
// kind shows, the cumulated list's sort and levels, the list's choices, and
// what a rule leaves alone (a state no rule wrote is not copied onto its
// control).
#include "print/modele/ReglesCoursDeRessource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

using TMembre = TEtatControle TVueCoursDeRessource::*;

// One expected screen: for a kind in one of the two modes, the controls that must be visible.
// Whatever kMontrables holds beyond this list must be hidden, so a control added there has to be
// added to every case that shows it.
struct TMontre {
  TGenreImpCours Genre;
  bool Cumul;
  std::vector<TMembre> Montres;  // of kMontrables, the members shown
};

// The members the rules show or hide in every case.
const TMembre kMontrables[] = {&TVueCoursDeRessource::QSSkinPanelCumulPage,
                               &TVueCoursDeRessource::QSSkinPanelCumulOption,
                               &TVueCoursDeRessource::PanelOption,
                               &TVueCoursDeRessource::GroupBoxChoixCours,
                               &TVueCoursDeRessource::LabelBasDePage,
                               &TVueCoursDeRessource::CheckBoxPourRegroupementCoursComposante,
                               &TVueCoursDeRessource::CheckBoxColPonderation,
                               &TVueCoursDeRessource::CheckBoxColTotalOcc,
                               &TVueCoursDeRessource::CheckBoxColApport,
                               &TVueCoursDeRessource::CheckBoxColCursus,
                               &TVueCoursDeRessource::CheckBoxCumulDetailComposante,
                               &TVueCoursDeRessource::CheckBoxOWKDetailComposante,
                               &TVueCoursDeRessource::CheckBoxTitre2};

// Names the case in failure messages, for example "kind 0 cumulated" for a kind whose value is 0;
// the number is the enumerator's, not its place in the table.
std::string Nom(TGenreImpCours g, bool cumul) {
  return "kind " + std::to_string(Integer(g)) + (cumul ? " cumulated" : " as a list");
}

}  // namespace

TEST(ReglesCoursDeRessource, WhatEachModeAndKindShows) {
  using V = TVueCoursDeRessource;
  // The mode's parts added to `a`, and with `tousSaufGroupes` the footer's
  // label and the title's third box, which every kind but groups shows.
  const auto avec = [](std::vector<TMembre> a, bool cumul, bool tousSaufGroupes = true) {
    if (tousSaufGroupes) a.insert(a.end(), {&V::LabelBasDePage, &V::CheckBoxTitre2});
    if (cumul)
      a.insert(a.end(), {&V::QSSkinPanelCumulPage, &V::QSSkinPanelCumulOption});
    else
      a.push_back(&V::PanelOption);
    return a;
  };
  // Only what is particular to the kind is listed here; the panels of the mode are added by the
  // lambda above.
  const std::vector<TMembre> enseignants = {&V::CheckBoxColPonderation, &V::CheckBoxColTotalOcc, &V::CheckBoxColApport,
                                            &V::CheckBoxCumulDetailComposante, &V::CheckBoxOWKDetailComposante};
  // Groups are built with tousSaufGroupes false, so the footer's label and the third title box are
  // expected hidden for them.
  const std::vector<TMembre> groupes = {&V::GroupBoxChoixCours, &V::CheckBoxPourRegroupementCoursComposante,
                                        &V::CheckBoxCumulDetailComposante, &V::CheckBoxOWKDetailComposante};
  const TMontre cas[] = {
      {TGenreImpCours::Enseignants, true, avec(enseignants, true)},
      {TGenreImpCours::Enseignants, false, avec(enseignants, false)},
      {TGenreImpCours::Diplomes, true, avec({&V::GroupBoxChoixCours, &V::CheckBoxColCursus}, true)},
      {TGenreImpCours::Diplomes, false, avec({&V::GroupBoxChoixCours, &V::CheckBoxColCursus}, false)},
      {TGenreImpCours::Etudiants, true, avec({}, true)},
      {TGenreImpCours::Etudiants, false, avec({}, false)},
      {TGenreImpCours::Regroupements, true, avec(groupes, true, false)},
      {TGenreImpCours::Regroupements, false, avec(groupes, false, false)},
  };
  for (const TMontre& c : cas) {
    TOptionsCumul cumul;
    TOptionsOWK owk;
    V v;
    // The mode is not passed as such: the rule has to tell it from the options object it receives.
    // The cast gives both branches the same base reference, so the object keeps its real type and
    // is not sliced to a TOptions.
    ReglerVueCoursDeRessource(c.Genre, c.Cumul ? static_cast<const TOptions&>(cumul) : owk, v);
    for (std::size_t i = 0; i < std::size(kMontrables); ++i) {
      // A member pointer names a control without a view, which lets one table serve the fresh view
      // of each case.
      const TMembre m = kMontrables[i];
      const bool attendu = std::find(c.Montres.begin(), c.Montres.end(), m) != c.Montres.end();
      // Hidden must be a written state too: an unwritten one is not copied onto its control, which
      // would then keep what the previous kind or mode showed.
      EXPECT_TRUE((v.*m).Visible.Ecrit()) << Nom(c.Genre, c.Cumul) << ", member " << i;
      EXPECT_EQ(bool((v.*m).Visible), attendu) << Nom(c.Genre, c.Cumul) << ", member " << i;
    }
    // The two mode buttons are checked as opposites, so exactly one of them is ticked.
    EXPECT_EQ(bool(v.RadioButtonModeCumul.Coche), c.Cumul) << Nom(c.Genre, c.Cumul);
    EXPECT_EQ(bool(v.RadioButtonModeOWK.Coche), !c.Cumul) << Nom(c.Genre, c.Cumul);
  }
}

TEST(ReglesCoursDeRessource, TheCumulatedSortEnablesAndTicksTheLevels) {
  struct TCas {
    // Zero is the chronological sort, any other value the sort by level.
    Byte TriListe;
    Integer Niveau;
  };
  // Levels 0 and 4 are the two ends of the five buttons. The last two cases keep a level with the
  // chronological sort, to show that it stays ticked although disabled.
  for (const TCas& c : {TCas{1, 0}, TCas{1, 3}, TCas{0, 4}, TCas{0, 2}}) {
    TOptionsCumul o;
    o.TriListe = c.TriListe;
    o.NiveauCumul = c.Niveau;
    TVueCoursDeRessource v;
    ReglerVueCoursDeRessource(TGenreImpCours::Diplomes, o, v);
    const bool parNiveau = c.TriListe != 0;
    EXPECT_EQ(bool(v.RadioButtonTriCumul.Coche), parNiveau);
    EXPECT_EQ(bool(v.RadioButtonTriChrono.Coche), !parNiveau);
    for (Integer n = 0; n < 5; ++n) {
      // Each level has a radio button and a second button at the same index in two arrays; both
      // are enabled or disabled together, but the tick is checked on the radio button alone.
      EXPECT_EQ(bool((v.*kRadiosNiveauxCumul[n]).Actif), parNiveau) << "level " << n;
      EXPECT_EQ(bool((v.*kBoutonsNiveauxCumul[n]).Actif), parNiveau) << "level " << n;
      EXPECT_EQ(bool((v.*kRadiosNiveauxCumul[n]).Coche), n == c.Niveau) << "level " << n;
    }
    // The contribution column is part of the level sort: with TriListe 0 it is disabled even
    // though the levels remain ticked.
    EXPECT_EQ(bool(v.CheckBoxColApport.Actif), parNiveau);
    // The list's choices are the other mode's: left alone.
    for (const TEtatControle* e : {&v.RadioButtonTriMatiere, &v.RadioButtonTriPlace, &v.RadioButtonParSeance,
                                   &v.RadioButtonParPeriode, &v.CheckBoxTitre1})
      EXPECT_FALSE(e->Ecrit());
  }
}

TEST(ReglesCoursDeRessource, TheListsChoicesAndTheTeachersCivilityWithTheName) {
  struct TCas {
    TGenreImpCours Genre;
    // As for the cumulated sort, zero and non-zero are the two answers: 0 ticks the subject, 1 the
    // place.
    Byte TriCours;
    bool ParSeance, AvecNom;
  };
  const TCas cas[] = {{TGenreImpCours::Enseignants, 0, false, true},
                      {TGenreImpCours::Enseignants, 1, true, false},
                      {TGenreImpCours::Etudiants, 1, false, false},
                      {TGenreImpCours::Regroupements, 0, true, true}};
  for (const TCas& c : cas) {
    TOptionsOWK o;
    o.TriCours = c.TriCours;
    o.AvecParSeanceEnseignement = c.ParSeance;
    o.AvecNomEnseignant = c.AvecNom;
    TVueCoursDeRessource v;
    ReglerVueCoursDeRessource(c.Genre, o, v);
    EXPECT_EQ(bool(v.RadioButtonTriMatiere.Coche), c.TriCours == 0);
    EXPECT_EQ(bool(v.RadioButtonTriPlace.Coche), c.TriCours != 0);
    EXPECT_EQ(bool(v.RadioButtonParSeance.Coche), c.ParSeance);
    EXPECT_EQ(bool(v.RadioButtonParPeriode.Coche), !c.ParSeance);
    // The civility box follows the name for teachers only; other kinds'
    // second box is the name itself, left alone.
    const bool enseignants = c.Genre == TGenreImpCours::Enseignants;
    // Ecrit on the whole control means that none of its states was touched, stronger than looking
    // at one state.
    EXPECT_EQ(v.CheckBoxTitre1.Ecrit(), enseignants);
    if (enseignants) {
      EXPECT_EQ(bool(v.CheckBoxTitre1.Actif), c.AvecNom);
    }
    // The cumulated list's sort and levels are the other mode's.
    EXPECT_FALSE(v.RadioButtonTriCumul.Ecrit());
    // Only the enabled state is looked at here: the column's visibility is written for every kind
    // and mode, so Ecrit on the whole control would be true.
    EXPECT_FALSE(v.CheckBoxColApport.Actif.Ecrit());
    for (Integer n = 0; n < 5; ++n) {
      // Leaving these unwritten keeps the cumulated list's choices on screen when the user is in
      // the other mode.
      EXPECT_FALSE((v.*kRadiosNiveauxCumul[n]).Ecrit());
      EXPECT_FALSE((v.*kBoutonsNiveauxCumul[n]).Ecrit());
    }
  }
}
