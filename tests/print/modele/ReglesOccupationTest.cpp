// The occupancy print screen's rules without widgets: the imposed options,
// the title boxes by list type, the layout controls of both modes, the
// title's rule that always names the resource, and the options a run
// fits and puts back.
#include "print/modele/ReglesOccupation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/options/ImpressionCommunZV.h"
#include "print/options/OptionsRapport.h"

namespace regles_occupation_test {

// Options unlike every imposed value.
void PreparerOptionsOccupation(TOptionsImprimableEmploi& o) {
  // The helper starts the options away from what ImposerOptionsOccupation must write. If a field
  // already held its imposed value, the matching check would pass even when the rule never touched
  // it.
  o.GestionRenvois = impRenvoisCumulesALaFin;
  o.IgnorerGrillesVides = true;
  o.HorairesAffiches = HorairesDansCours;
  o.RenduGrille.SeulementHorairesUtiles = true;
  o.RenduGrille.SeulementTranchesUtiles = true;
  // Two bits are set so that the later comparison with FiltreRessource alone proves the group
  // members' bit is cleared, not merely that the resource bit is present.
  o.FiltreCours = FiltreRessource | FiltreMembresGroupe;
  // Six serves both modes: planning must replace it with 1, while grid mode must leave it alone.
  o.NbGrillesMaxParPage = 6;
  o.RenduCoursZV().AfficherNumeroSeance = true;
}

}  // namespace regles_occupation_test

TEST(ReglesOccupation, ImposedOptionsByListTypeAndMode) {
  const struct {
    Byte typeListe;
    bool planning;
    // The whole expected mask. Rooms appear in both modes with the same value, which pins that the
    // shading depends on the list type and not on the mode.
    Byte disponibilites;
  } cas[] = {{GenreImpEnseignants, false, DispoIndisponibilites | DispoVoeux},
             {GenreImpSalles, false, DispoOccupation},
             {GenreImpSalles, true, DispoOccupation},
             {GenreImpEtudiants, true, DispoIndisponibilites | DispoVoeux}};
  for (const auto& c : cas) {
    TOptionsRapport r;
    // Starts at 4 so that the two outcomes differ: planning forces a single copy, grid mode keeps
    // the 4.
    r.CopiesParFeuille = 4;
    TOptionsImprimableEmploi o;
    regles_occupation_test::PreparerOptionsOccupation(o);
    ImposerOptionsOccupation(r, o, {c.typeListe, c.planning});
    // Equality rather than a bit test, so a leftover shading bit from another list type would fail
    // here too.
    EXPECT_EQ(o.RenduGrille.Disponibilites, c.disponibilites) << int(c.typeListe);
    EXPECT_FALSE(o.RenduCoursZV().AfficherNumeroSeance);
    EXPECT_EQ(o.GestionRenvois, impRenvoisAucun);
    EXPECT_FALSE(o.IgnorerGrillesVides);
    EXPECT_EQ(o.HorairesAffiches, HorairesSurGrille);
    EXPECT_FALSE(o.RenduGrille.SeulementHorairesUtiles);
    EXPECT_FALSE(o.RenduGrille.SeulementTranchesUtiles);
    EXPECT_EQ(o.FiltreCours, FiltreRessource);
    // Only the planning mode imposes its layout.
    EXPECT_EQ(o.GrilleAImprimer, c.planning ? GrilleLigneParSemaine : GrillePeriode);
    EXPECT_EQ(o.NbGrillesMaxParPage, c.planning ? 1 : 6);
    EXPECT_EQ(r.CopiesParFeuille, c.planning ? 1 : 4);
    if (c.planning) {
      EXPECT_EQ(o.NbLignesParGrille, 10);
      EXPECT_TRUE(o.AutoriserSautPageAnticipe);
      EXPECT_FALSE(o.AutoriserRepetitionGrilles);
      EXPECT_FALSE(o.OptimiserNbGrillesParPage);
    }
  }
}

TEST(ReglesOccupation, TitleBoxesByListType) {
  // Pointers to members let one loop read the same five boxes from each fresh view, and the paired
  // name identifies the box in a failure message. The order here is the order of the booleans in
  // visibles below, so a box added or moved here needs the same change in each row.
  const std::vector<std::pair<TEtatControle TVueOccupation::*, const char*>> boites = {
      {&TVueOccupation::CheckBoxTitreCivilite, "CheckBoxTitreCivilite"},
      {&TVueOccupation::CheckBoxTitrePrenom, "CheckBoxTitrePrenom"},
      {&TVueOccupation::CheckBoxTitrePeriodesCalendrier, "CheckBoxTitrePeriodesCalendrier"},
      {&TVueOccupation::CheckBoxTitreLibelleLong, "CheckBoxTitreLibelleLong"},
      {&TVueOccupation::CheckBoxTitreCapacite, "CheckBoxTitreCapacite"}};
  const struct {
    Byte typeListe;
    std::vector<bool> visibles;
    // One flag covers two results that must agree: whether the occupancy box gets a caption and
    // whether a caption key exists. Only the students' row has neither.
    bool legende;
  } cas[] = {{GenreImpEnseignants, {true, true, false, false, false}, true},
             {GenreImpDiplomes, {false, false, true, true, false}, true},
             {GenreImpEtudiants, {false, false, false, false, false}, false},
             {GenreImpRegroupements, {false, false, false, false, false}, true},
             {GenreImpSalles, {false, false, true, true, true}, true}};
  for (const auto& c : cas) {
    TVueOccupation v;
    AdapterTypeListeOccupation({c.typeListe, false}, v);
    for (std::size_t i = 0; i < boites.size(); ++i)
      EXPECT_EQ((v.*boites[i].first).Visible, c.visibles[i]) << int(c.typeListe) << " " << boites[i].second;
    EXPECT_EQ(!v.CBOccupation.Legende.empty(), c.legende) << int(c.typeListe);
    // The key is a null pointer for students, so a caller has to test it before using it as a
    // string.
    EXPECT_EQ(CleCaseOccupation(c.typeListe) != nullptr, c.legende);
  }
  // The keys are C strings, hence STREQ: EXPECT_EQ would compare the addresses and not the
  // characters.
  EXPECT_STREQ(CleTitreFenetreOccupation(GenreImpEtudiants), "EcrImpressionOccupationTitre");
  EXPECT_STREQ(CleTitreFenetreOccupation(GenreImpSalles), "EcrImpressionOccupationTitreSalles");
}

TEST(ReglesOccupation, LayoutControlsOfBothModes) {
  // Planning mode: 1 to 49 week lines, the line optimisation with more
  // than one line, no grid button.
  {
    TOptionsImprimableEmploi o;
    o.NbLignesParGrille = 10;
    TVueOccupation v;
    const TContexteOccupation c{GenreImpEnseignants, true};
    ActualiserDispositionOccupation(o, c, v);
    // ASSERT and not EXPECT, because front() and back() just below are undefined on an empty list.
    ASSERT_EQ(v.ElementsNombreParPage.size(), 49u);
    EXPECT_EQ(v.ElementsNombreParPage.front(), "1");
    EXPECT_EQ(v.ElementsNombreParPage.back(), "49");
    // The index counts from 0 in a list that starts at "1", so 10 lines are found at 10 - 1 = 9.
    EXPECT_EQ(v.IndexNombreParPage, 9);
    EXPECT_TRUE(v.CheckBoxMaximiserLigne.Visible);
    EXPECT_TRUE(v.CheckBoxMaximiserLigne.Actif);
    const TEtatControle* caches[] = {&v.RadioButtonGrilleParPeriode,     &v.RadioButtonGrilleParSemaine,
                                     &v.CheckBoxRepeterMemeGrille,       &v.CheckBoxMaximiserGrille,
                                     &v.CheckBoxSautPageChaqueRessource, &v.PanelImgCurseurVertical,
                                     &v.PanelSeparation,                 &v.Cadres.PresentationEncadrerHoraires};
    for (std::size_t i = 0; i < std::size(caches); ++i) EXPECT_FALSE(caches[i]->Visible) << i;
    EXPECT_FALSE(v.Cadres.DispositionLibelleJours.Legende.empty());
    // In planning mode the number chosen goes to NbLignesParGrille, whereas the grid mode cases
    // below find it in NbGrillesMaxParPage. The same call also moves the index and greys the line
    // optimisation, with no separate refresh.
    ChoisirNombreOccupation(o, c, v, 1);
    EXPECT_EQ(o.NbLignesParGrille, 1);
    EXPECT_EQ(v.IndexNombreParPage, 0);
    EXPECT_FALSE(v.CheckBoxMaximiserLigne.Actif);
  }
  // Grid mode: the copies-per-sheet values; the boxes follow the number
  // of grids and the repetition.
  const std::vector<std::string> valeurs = {"1", "2", "3", "4", "6", "8", "9", "10", "12", "15", "16", "18"};
  const struct {
    Integer nombre;
    bool repeter;
    // Position in the list of values, or -1 when the number is not listed: 4 is the fourth entry,
    // so index 3, while 5 has no entry.
    Integer index;
    // With one grid there is nothing to repeat, so all three boxes are greyed. With 4 grids
    // repeated, only the repetition box stays enabled, which lets the user untick it and get the
    // other two back.
    bool repeterActif, autresActifs;
  } cas[] = {{1, false, 0, false, false}, {4, false, 3, true, true}, {4, true, 3, true, false},
             {5, false, -1, true, true},  {2, false, 1, true, true}};
  for (const auto& k : cas) {
    TOptionsImprimableEmploi o;
    TVueOccupation v;
    const TContexteOccupation c{GenreImpSalles, false};
    o.AutoriserRepetitionGrilles = k.repeter;
    AfficherOptionsOccupation(o, c, v);
    // Goes through 1 first, so that for the larger numbers the second choice below has to enable
    // the boxes again by itself.
    ChoisirNombreOccupation(o, c, v, 1);
    ActualiserDispositionOccupation(o, c, v);
    EXPECT_EQ(v.ElementsNombreParPage, valeurs);
    ChoisirNombreOccupation(o, c, v, k.nombre);
    // The option takes the number even when the list cannot show it: 5 is stored although the
    // index is then -1.
    EXPECT_EQ(o.NbGrillesMaxParPage, k.nombre);
    EXPECT_EQ(v.IndexNombreParPage, k.index) << k.nombre;
    EXPECT_EQ(v.CheckBoxRepeterMemeGrille.Actif, k.repeterActif) << k.nombre;
    EXPECT_EQ(v.CheckBoxMaximiserGrille.Actif, k.autresActifs) << k.nombre << k.repeter;
    EXPECT_EQ(v.CheckBoxSautPageChaqueRessource.Actif, k.autresActifs);
    EXPECT_FALSE(v.CheckBoxMaximiserLigne.Visible);
    EXPECT_TRUE(v.Cadres.PresentationEncadrerHoraires.Visible);
  }
  // The grid buttons, and the repetition turning the two boxes off.
  TOptionsImprimableEmploi o;
  // More than one grid, otherwise the maximise box expected to be enabled below would be greyed by
  // the number alone.
  o.NbGrillesMaxParPage = 4;
  TVueOccupation v;
  const TContexteOccupation c{GenreImpEnseignants, false};
  AfficherOptionsOccupation(o, c, v);
  EXPECT_TRUE(v.RadioButtonGrilleParPeriode.Coche);
  // One call must update the option and both radio buttons, since the view is not refreshed before
  // the checks.
  ChoisirGrilleOccupation(o, c, v, GrilleSemaine);
  EXPECT_EQ(o.GrilleAImprimer, GrilleSemaine);
  EXPECT_TRUE(v.RadioButtonGrilleParSemaine.Coche);
  EXPECT_FALSE(v.RadioButtonGrilleParPeriode.Coche);
  EXPECT_TRUE(v.CheckBoxMaximiserGrille.Actif);
  CliquerCaseOccupation(o, c, v, v.CheckBoxRepeterMemeGrille, true);
  EXPECT_TRUE(o.AutoriserRepetitionGrilles);
  EXPECT_FALSE(v.CheckBoxMaximiserGrille.Actif);
  EXPECT_FALSE(v.CheckBoxSautPageChaqueRessource.Actif);
}

TEST(ReglesOccupation, ShadingAndTitleBoxes) {
  TOptionsImprimableEmploi o;
  o.RenduGrille.Disponibilites = DispoIndisponibilites | DispoVoeux;
  // The code alone, without the name, so the title names the resource through a single box and the
  // clicks below reach the rule that keeps it named.
  o.ContenuTitre = TitreCode;
  o.ComplementTitre = 0;
  TVueOccupation v;
  const TContexteOccupation c{GenreImpEnseignants, false};
  AfficherOptionsOccupation(o, c, v);
  EXPECT_TRUE(v.CheckBoxIndispo.Coche);
  EXPECT_TRUE(v.CheckBoxVoeux.Coche);
  EXPECT_FALSE(v.CBOccupation.Coche);
  // Civility and first name only with the name.
  EXPECT_FALSE(v.CheckBoxTitreCivilite.Actif);
  EXPECT_FALSE(v.CheckBoxTitrePrenom.Actif);
  CliquerCaseOccupation(o, c, v, v.CBOccupation, true);
  CliquerCaseOccupation(o, c, v, v.CheckBoxVoeux, false);
  // Each click changes its own bit: unavailability and wishes, plus occupancy, minus wishes,
  // leaves unavailability and occupancy.
  EXPECT_EQ(o.RenduGrille.Disponibilites, DispoIndisponibilites | DispoOccupation);
  // Unticking the code with neither the name nor the long label: the name
  // comes back, so the title still names the resource.
  CliquerCaseOccupation(o, c, v, v.CheckBoxTitreCode, false);
  // The same click removes the code's bit and sets the name's, so the mask goes from TitreCode to
  // exactly TitreNom.
  EXPECT_EQ(o.ContenuTitre, TitreNom);
  EXPECT_TRUE(v.CheckBoxTitreNom.Coche);
  EXPECT_TRUE(v.CheckBoxTitreCivilite.Actif);
  // And the other way round.
  CliquerCaseOccupation(o, c, v, v.CheckBoxTitreNom, false);
  EXPECT_EQ(o.ContenuTitre, TitreCode);
  EXPECT_TRUE(v.CheckBoxTitreCode.Coche);
  EXPECT_FALSE(v.CheckBoxTitrePrenom.Actif);
  // With the long label ticked the code may go alone.
  CliquerCaseOccupation(o, c, v, v.CheckBoxTitreLibelleLong, true);
  CliquerCaseOccupation(o, c, v, v.CheckBoxTitreCode, false);
  // An empty mask is accepted here because the long label lives in the other mask,
  // ComplementTitre. The rule has to look at both before bringing the name back.
  EXPECT_EQ(o.ContenuTitre, 0);
  EXPECT_EQ(o.ComplementTitre, ComplementLibelleLong);
  // Unticking the long label then: the name comes back.
  CliquerCaseOccupation(o, c, v, v.CheckBoxTitreLibelleLong, false);
  EXPECT_EQ(o.ContenuTitre, TitreNom);
  EXPECT_EQ(o.ComplementTitre, 0);
  // The other boxes set their bit only.
  for (const auto& [k, bit] : {std::pair<TEtatControle*, Byte>{&v.CheckBoxTitreDate, TitreDates},
                               {&v.CheckBoxTitreNumeroSemaine, TitreSemaines},
                               {&v.CheckBoxTitrePeriodesCalendrier, TitrePeriodes}}) {
    CliquerCaseOccupation(o, c, v, *k, true);
    // A bit test, because the name and the boxes ticked in earlier turns are still in the mask.
    EXPECT_TRUE(o.ContenuTitre & bit) << int(bit);
  }
  CliquerCaseOccupation(o, c, v, v.CheckBoxTitreCapacite, true);
  EXPECT_EQ(o.ComplementTitre, ComplementCapacite);
  CliquerCaseOccupation(o, c, v, v.GroupBoxDispoBlocs, true);  // a control without a rule
  EXPECT_EQ(o.ComplementTitre, ComplementCapacite);
}

TEST(ReglesOccupation, RunFitsThePageOptionsAndPutsFourBack) {
  // Grid mode, 4 grids a page repeated: copies of one grid per page.
  {
    TOptionsRapport r;
    TOptionsImprimableEmploi o;
    o.NbGrillesMaxParPage = 4;
    o.AutoriserRepetitionGrilles = true;
    o.AutoriserSautPageAnticipe = true;
    o.OptimiserNbGrillesParPage = true;
    {
      // The guard fits the options in its constructor and puts them back in its destructor, hence
      // the inner block: the checks inside see the run's values, those after it the restored ones.
      // It is declared after the options it changes, so it is destroyed before them.
      TGardeExecutionOccupation garde(r, o, {GenreImpEnseignants, false}, false);
      // The 4 repeated grids become 4 copies of a page holding 1 grid, so the repetition itself is
      // switched off for the run.
      EXPECT_EQ(r.CopiesParFeuille, 4);
      EXPECT_EQ(o.NbGrillesMaxParPage, 1);
      EXPECT_FALSE(o.AutoriserRepetitionGrilles);
      EXPECT_TRUE(o.AutoriserSautPageAnticipe);
      EXPECT_TRUE(o.OptimiserNbGrillesParPage);
    }
    EXPECT_EQ(o.NbGrillesMaxParPage, 4);
    EXPECT_TRUE(o.AutoriserRepetitionGrilles);
    EXPECT_TRUE(o.AutoriserSautPageAnticipe);
    EXPECT_TRUE(o.OptimiserNbGrillesParPage);
  }
  // Grid mode without repetition: one copy, the boxes as they are.
  {
    TOptionsRapport r;
    // A value left from before must not survive: without repetition the guard writes 1 over it.
    r.CopiesParFeuille = 4;
    TOptionsImprimableEmploi o;
    o.NbGrillesMaxParPage = 6;
    o.OptimiserNbGrillesParPage = true;
    {
      TGardeExecutionOccupation garde(r, o, {GenreImpSalles, false}, false);
      EXPECT_EQ(r.CopiesParFeuille, 1);
      EXPECT_EQ(o.NbGrillesMaxParPage, 6);
      EXPECT_TRUE(o.OptimiserNbGrillesParPage);
      EXPECT_FALSE(o.AutoriserSautPageAnticipe);
    }
  }
  // One PDF file per resource: a page break per resource and footnotes
  // after each page, whatever ends the run.
  {
    TOptionsRapport r;
    TOptionsImprimableEmploi o;
    o.GestionRenvois = impRenvoisCumulesALaFin;
    try {
      TGardeExecutionOccupation garde(r, o, {GenreImpEnseignants, false}, true);
      EXPECT_TRUE(o.AutoriserSautPageAnticipe);
      EXPECT_EQ(o.GestionRenvois, impRenvoisApresPage);
      // Leaves the block by an exception, so only the destructor run during unwinding can restore
      // the page break option. The catch must be there for that unwinding to be guaranteed.
      throw 1;
    } catch (int) {
    }
    EXPECT_FALSE(o.AutoriserSautPageAnticipe);
  }
  // Planning mode: grids as wide as their week lines unless optimised.
  for (bool optimiser : {false, true}) {
    TOptionsRapport r;
    TOptionsImprimableEmploi o;
    o.NbLignesParGrille = 12;
    o.OptimiserNbLignesParPage = optimiser;
    TGardeExecutionOccupation garde(r, o, {GenreImpSalles, true}, false);
    // Checked while the guard is still alive: 12 week lines ask for at least 12 columns, and with
    // the optimisation the minimum is 0.
    EXPECT_EQ(o.NombreColonnesMinimum, optimiser ? 0 : 12);
  }
}
