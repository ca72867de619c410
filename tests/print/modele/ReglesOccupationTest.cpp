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
  o.GestionRenvois = impRenvoisCumulesALaFin;
  o.IgnorerGrillesVides = true;
  o.HorairesAffiches = HorairesDansCours;
  o.RenduGrille.SeulementHorairesUtiles = true;
  o.RenduGrille.SeulementTranchesUtiles = true;
  o.FiltreCours = FiltreRessource | FiltreMembresGroupe;
  o.NbGrillesMaxParPage = 6;
  o.RenduCoursZV().AfficherNumeroSeance = true;
}

}  // namespace regles_occupation_test

TEST(ReglesOccupation, ImposedOptionsByListTypeAndMode) {
  const struct {
    Byte typeListe;
    bool planning;
    Byte disponibilites;
  } cas[] = {{GenreImpEnseignants, false, DispoIndisponibilites | DispoVoeux},
             {GenreImpSalles, false, DispoOccupation},
             {GenreImpSalles, true, DispoOccupation},
             {GenreImpEtudiants, true, DispoIndisponibilites | DispoVoeux}};
  for (const auto& c : cas) {
    TOptionsRapport r;
    r.CopiesParFeuille = 4;
    TOptionsImprimableEmploi o;
    regles_occupation_test::PreparerOptionsOccupation(o);
    ImposerOptionsOccupation(r, o, {c.typeListe, c.planning});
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
  const std::vector<std::string> boites = {"CheckBoxTitreCivilite", "CheckBoxTitrePrenom",
                                           "CheckBoxTitrePeriodesCalendrier", "CheckBoxTitreLibelleLong",
                                           "CheckBoxTitreCapacite"};
  const struct {
    Byte typeListe;
    std::vector<bool> visibles;
    bool legende;
  } cas[] = {{GenreImpEnseignants, {true, true, false, false, false}, true},
             {GenreImpDiplomes, {false, false, true, true, false}, true},
             {GenreImpEtudiants, {false, false, false, false, false}, false},
             {GenreImpRegroupements, {false, false, false, false, false}, true},
             {GenreImpSalles, {false, false, true, true, true}, true}};
  for (const auto& c : cas) {
    TVueEmploi v;
    AdapterTypeListeOccupation({c.typeListe, false}, v);
    for (std::size_t i = 0; i < boites.size(); ++i)
      EXPECT_EQ(v.Controle(boites[i]).Visible, c.visibles[i]) << int(c.typeListe) << " " << boites[i];
    EXPECT_EQ(!v.Controle("CBOccupation").Legende.empty(), c.legende) << int(c.typeListe);
    EXPECT_EQ(CleCaseOccupation(c.typeListe) != nullptr, c.legende);
  }
  EXPECT_STREQ(CleTitreFenetreOccupation(GenreImpEtudiants), "EcrImpressionOccupationTitre");
  EXPECT_STREQ(CleTitreFenetreOccupation(GenreImpSalles), "EcrImpressionOccupationTitreSalles");
}

TEST(ReglesOccupation, LayoutControlsOfBothModes) {
  // Planning mode: 1 to 49 week lines, the line optimisation with more
  // than one line, no grid button.
  {
    TOptionsImprimableEmploi o;
    o.NbLignesParGrille = 10;
    TVueEmploi v;
    const TContexteOccupation c{GenreImpEnseignants, true};
    ActualiserDispositionOccupation(o, c, v);
    ASSERT_EQ(v.ElementsNombreParPage.size(), 49u);
    EXPECT_EQ(v.ElementsNombreParPage.front(), "1");
    EXPECT_EQ(v.ElementsNombreParPage.back(), "49");
    EXPECT_EQ(v.IndexNombreParPage, 9);
    EXPECT_TRUE(v.Controle("CheckBoxMaximiserLigne").Visible);
    EXPECT_TRUE(v.Controle("CheckBoxMaximiserLigne").Actif);
    for (const char* nom : {"RadioButtonGrilleParPeriode", "RadioButtonGrilleParSemaine", "CheckBoxRepeterMemeGrille",
                            "CheckBoxMaximiserGrille", "CheckBoxSautPageChaqueRessource", "PanelImgCurseurVertical",
                            "PanelSeparation", "PresentationEncadrerHoraires"})
      EXPECT_FALSE(v.Controle(nom).Visible) << nom;
    EXPECT_FALSE(v.Controle("DispositionLibelleJours").Legende.empty());
    ChoisirNombreOccupation(o, c, v, 1);
    EXPECT_EQ(o.NbLignesParGrille, 1);
    EXPECT_EQ(v.IndexNombreParPage, 0);
    EXPECT_FALSE(v.Controle("CheckBoxMaximiserLigne").Actif);
  }
  // Grid mode: the copies-per-sheet values; the boxes follow the number
  // of grids and the repetition.
  const std::vector<std::string> valeurs = {"1", "2", "3", "4", "6", "8", "9", "10", "12", "15", "16", "18"};
  const struct {
    Integer nombre;
    bool repeter;
    Integer index;
    bool repeterActif, autresActifs;
  } cas[] = {{1, false, 0, false, false}, {4, false, 3, true, true}, {4, true, 3, true, false},
             {5, false, -1, true, true},  {2, false, 1, true, true}};
  for (const auto& k : cas) {
    TOptionsImprimableEmploi o;
    TVueEmploi v;
    const TContexteOccupation c{GenreImpSalles, false};
    o.AutoriserRepetitionGrilles = k.repeter;
    AfficherOptionsOccupation(o, c, v);
    ChoisirNombreOccupation(o, c, v, 1);
    ActualiserDispositionOccupation(o, c, v);
    EXPECT_EQ(v.ElementsNombreParPage, valeurs);
    ChoisirNombreOccupation(o, c, v, k.nombre);
    EXPECT_EQ(o.NbGrillesMaxParPage, k.nombre);
    EXPECT_EQ(v.IndexNombreParPage, k.index) << k.nombre;
    EXPECT_EQ(v.Controle("CheckBoxRepeterMemeGrille").Actif, k.repeterActif) << k.nombre;
    EXPECT_EQ(v.Controle("CheckBoxMaximiserGrille").Actif, k.autresActifs) << k.nombre << k.repeter;
    EXPECT_EQ(v.Controle("CheckBoxSautPageChaqueRessource").Actif, k.autresActifs);
    EXPECT_FALSE(v.Controle("CheckBoxMaximiserLigne").Visible);
    EXPECT_TRUE(v.Controle("PresentationEncadrerHoraires").Visible);
  }
  // The grid buttons, and the repetition turning the two boxes off.
  TOptionsImprimableEmploi o;
  o.NbGrillesMaxParPage = 4;
  TVueEmploi v;
  const TContexteOccupation c{GenreImpEnseignants, false};
  AfficherOptionsOccupation(o, c, v);
  EXPECT_TRUE(v.Coche("RadioButtonGrilleParPeriode"));
  ChoisirGrilleOccupation(o, c, v, GrilleSemaine);
  EXPECT_EQ(o.GrilleAImprimer, GrilleSemaine);
  EXPECT_TRUE(v.Coche("RadioButtonGrilleParSemaine"));
  EXPECT_FALSE(v.Coche("RadioButtonGrilleParPeriode"));
  EXPECT_TRUE(v.Controle("CheckBoxMaximiserGrille").Actif);
  CliquerCaseOccupation(o, c, v, "CheckBoxRepeterMemeGrille", true);
  EXPECT_TRUE(o.AutoriserRepetitionGrilles);
  EXPECT_FALSE(v.Controle("CheckBoxMaximiserGrille").Actif);
  EXPECT_FALSE(v.Controle("CheckBoxSautPageChaqueRessource").Actif);
}

TEST(ReglesOccupation, ShadingAndTitleBoxes) {
  TOptionsImprimableEmploi o;
  o.RenduGrille.Disponibilites = DispoIndisponibilites | DispoVoeux;
  o.ContenuTitre = TitreCode;
  o.ComplementTitre = 0;
  TVueEmploi v;
  const TContexteOccupation c{GenreImpEnseignants, false};
  AfficherOptionsOccupation(o, c, v);
  EXPECT_TRUE(v.Coche("CheckBoxIndispo"));
  EXPECT_TRUE(v.Coche("CheckBoxVoeux"));
  EXPECT_FALSE(v.Coche("CBOccupation"));
  // Civility and first name only with the name.
  EXPECT_FALSE(v.Controle("CheckBoxTitreCivilite").Actif);
  EXPECT_FALSE(v.Controle("CheckBoxTitrePrenom").Actif);
  CliquerCaseOccupation(o, c, v, "CBOccupation", true);
  CliquerCaseOccupation(o, c, v, "CheckBoxVoeux", false);
  EXPECT_EQ(o.RenduGrille.Disponibilites, DispoIndisponibilites | DispoOccupation);
  // Unticking the code with neither the name nor the long label: the name
  // comes back, so the title still names the resource.
  CliquerCaseOccupation(o, c, v, "CheckBoxTitreCode", false);
  EXPECT_EQ(o.ContenuTitre, TitreNom);
  EXPECT_TRUE(v.Coche("CheckBoxTitreNom"));
  EXPECT_TRUE(v.Controle("CheckBoxTitreCivilite").Actif);
  // And the other way round.
  CliquerCaseOccupation(o, c, v, "CheckBoxTitreNom", false);
  EXPECT_EQ(o.ContenuTitre, TitreCode);
  EXPECT_TRUE(v.Coche("CheckBoxTitreCode"));
  EXPECT_FALSE(v.Controle("CheckBoxTitrePrenom").Actif);
  // With the long label ticked the code may go alone.
  CliquerCaseOccupation(o, c, v, "CheckBoxTitreLibelleLong", true);
  CliquerCaseOccupation(o, c, v, "CheckBoxTitreCode", false);
  EXPECT_EQ(o.ContenuTitre, 0);
  EXPECT_EQ(o.ComplementTitre, ComplementLibelleLong);
  // Unticking the long label then: the name comes back.
  CliquerCaseOccupation(o, c, v, "CheckBoxTitreLibelleLong", false);
  EXPECT_EQ(o.ContenuTitre, TitreNom);
  EXPECT_EQ(o.ComplementTitre, 0);
  // The other boxes set their bit only.
  for (const auto& [nom, bit] : {std::pair<const char*, Byte>{"CheckBoxTitreDate", TitreDates},
                                 {"CheckBoxTitreNumeroSemaine", TitreSemaines},
                                 {"CheckBoxTitrePeriodesCalendrier", TitrePeriodes}}) {
    CliquerCaseOccupation(o, c, v, nom, true);
    EXPECT_TRUE(o.ContenuTitre & bit) << nom;
  }
  CliquerCaseOccupation(o, c, v, "CheckBoxTitreCapacite", true);
  EXPECT_EQ(o.ComplementTitre, ComplementCapacite);
  CliquerCaseOccupation(o, c, v, "Inconnue", true);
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
      TGardeExecutionOccupation garde(r, o, {GenreImpEnseignants, false}, false);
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
    EXPECT_EQ(o.NombreColonnesMinimum, optimiser ? 0 : 12);
  }
}
