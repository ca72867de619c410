// The day-planning print screen's rules over a view model: the days, the
// grids per page against the footnotes, the hours, the identification of
// the lines, the grouping of a class's parts, and the options a run
// changes and puts back.
#include "print/modele/ReglesPlanning.h"

#include <gtest/gtest.h>

#include "print/options/OptionsRapport.h"

namespace regles_planning_test {

// The options and the controls of one screen, opened as the screen opens.
struct Ecran {
  TOptionsRapport rapport;
  TOptionsImprimablePlanning options;
  TContextePlanning contexte;
  TVuePlanning vue;
  explicit Ecran(Byte genre = PlanningEnseignants) : options(genre) {
    contexte.GenrePlanning = genre;
    contexte.CodeGenre = genre == PlanningClasses ? 4 : genre == PlanningSalles ? 7 : genre == PlanningGeneral ? 8 : 3;
    contexte.IndexEdite = IndexEditePlanning(contexte.CodeGenre, 0);
    contexte.NombreLibellesDebut = contexte.NombreLibellesFin = 20;
  }
  void Ouvrir() {
    AfficherOptionsPlanning(rapport, options, contexte, vue);
    PanneauxFiltreCoursPlanning(contexte, vue);
  }
  Byte Case(TEtatControle& k, bool coche) { return CliquerCasePlanning(options, contexte, vue, k, coche); }
};

}  // namespace regles_planning_test

using regles_planning_test::Ecran;

// Unticking the last ticked day ticks the first enabled one again; with no
// working day at all the planning has no day.
TEST(ReglesPlanning, TheLastDayCannotBeUnticked) {
  Ecran e;
  e.options.JoursPlanning = 1 << 3;  // Wednesday
  e.Ouvrir();
  const auto& jours = CasesJoursPlanning();
  EXPECT_TRUE((e.vue.*jours[2]).Coche);
  EXPECT_FALSE((e.vue.*jours[5]).Actif);  // Saturday is not worked
  e.Case(e.vue.*jours[2], false);
  EXPECT_TRUE((e.vue.*jours[0]).Coche);
  EXPECT_EQ(e.options.JoursPlanning, 1 << 1);
  e.Case(e.vue.*jours[4], true);
  EXPECT_EQ(e.options.JoursPlanning, (1 << 1) | (1 << 5));

  Ecran sansJour;
  sansJour.contexte.JoursOuvres.fill(false);
  sansJour.Ouvrir();
  EXPECT_FALSE((sansJour.vue.*jours[0]).Coche);
  sansJour.Case(sansJour.vue.*jours[0], false);
  EXPECT_EQ(sansJour.options.JoursPlanning, 0);
  // A week starting on Wednesday: the first box is Wednesday's.
  Ecran decale;
  decale.contexte.JoursCases = {3, 4, 5, 6, 7, 1, 2};
  decale.contexte.JoursOuvres = {true, true, true, false, false, true, true};
  decale.options.JoursPlanning = 1 << 1;
  decale.Ouvrir();
  EXPECT_TRUE((decale.vue.*jours[5]).Coche);
  decale.Case(decale.vue.*jours[0], true);
  EXPECT_EQ(decale.options.JoursPlanning, (1 << 1) | (1 << 3));
}

// 4 or 6 grids a page while the footnotes go under each grid: the message
// (bit 8) and the footnotes after each page; 3 moves them without the
// message; a stored 5 selects nothing and stays.
TEST(ReglesPlanning, GridsPerPageAndFootnotesUnderEachGrid) {
  struct Cas {
    Integer vers;
    Byte bits;
    Integer index;
  };
  for (const Cas& c : {Cas{4, IncompatibleRenvoisSousGrille, 3}, Cas{6, IncompatibleRenvoisSousGrille, 4},
                       Cas{3, 0, 2}, Cas{2, 0, 1}}) {
    Ecran e;
    e.options.GrilleAImprimer = PlanningGrillesParPage;
    e.options.GestionRenvois = impRenvoisSousBloc;
    e.Ouvrir();
    EXPECT_TRUE(e.vue.RadioButtonRenvoisGrille.Coche);
    EXPECT_EQ(ChoisirNombreGrillesParPage(e.options, e.contexte, e.vue, c.vers), c.bits) << c.vers;
    EXPECT_EQ(e.options.NbGrillesMaxParPage, c.vers);
    EXPECT_EQ(e.vue.IndexNombreParPage, c.index);
    EXPECT_EQ(e.options.GestionRenvois, c.vers >= 3 ? impRenvoisApresPage : impRenvoisSousBloc) << c.vers;
    EXPECT_EQ(e.vue.RadioButtonRenvoisPage.Coche, c.vers >= 3);
    EXPECT_EQ(e.vue.RadioButtonRenvoisGrille.Actif, c.vers < 3);
  }
  Ecran cinq;
  cinq.options.GrilleAImprimer = PlanningGrillesParPage;
  cinq.options.NbGrillesMaxParPage = 5;
  cinq.Ouvrir();
  EXPECT_EQ(cinq.vue.IndexNombreParPage, -1);
  EXPECT_EQ(cinq.options.NbGrillesMaxParPage, 5);
  EXPECT_EQ(cinq.vue.ElementsNombreParPage, (std::vector<std::string>{"1", "2", "3", "4", "6"}));
  // Every day on the same page: the combo is disabled and does nothing.
  Ecran memePage;
  memePage.Ouvrir();
  EXPECT_FALSE(memePage.vue.ComboBoxNombreGrillesParPage.Actif);
  EXPECT_EQ(ChoisirNombreGrillesParPage(memePage.options, memePage.contexte, memePage.vue, 4), 0);
  EXPECT_EQ(memePage.options.NbGrillesMaxParPage, 1);
  EXPECT_TRUE(memePage.vue.RadioButtonUneGrilleParJour.Actif);
  ChoisirGrilleAImprimerPlanning(memePage.options, memePage.contexte, memePage.vue, PlanningGrillesParPage);
  EXPECT_TRUE(memePage.vue.ComboBoxNombreGrillesParPage.Actif);
  EXPECT_FALSE(memePage.vue.RadioButtonUneGrilleParJour.Actif);
}

// Footnotes laid out like the grids: offered with several grids a page or
// one grid per day over several days; while ticked, the gathered
// footnotes are not offered.
TEST(ReglesPlanning, FootnotesLaidOutLikeTheGrids) {
  struct Cas {
    Byte grille;
    bool sans;
    Byte jours;
    Integer grilles;
    bool offert;
  } const cas[] = {{0, true, 0x06, 1, true},  {0, true, 0x02, 1, false}, {0, false, 0x06, 1, false},
                   {1, false, 0x02, 2, true}, {1, false, 0x06, 1, false}};
  for (const Cas& c : cas) {
    Ecran e;
    e.options.GrilleAImprimer = c.grille;
    e.options.SansEnchainementDesJours = c.sans;
    e.options.JoursPlanning = c.jours;
    e.options.NbGrillesMaxParPage = c.grilles;
    e.options.GestionRenvois = impRenvoisCumulesALaFin;
    e.Ouvrir();
    EXPECT_EQ(e.vue.CheckBoxRenvoisParBloc.Actif, c.offert) << int(c.grille) << c.sans << int(c.jours);
  }
  Ecran e;
  e.options.GrilleAImprimer = PlanningGrillesParPage;
  e.options.NbGrillesMaxParPage = 2;
  e.options.GestionRenvois = impRenvoisCumulesALaFin;
  e.Ouvrir();
  e.Case(e.vue.CheckBoxRenvoisParBloc, true);
  EXPECT_TRUE(e.options.EstRenvoisParBloc);
  EXPECT_FALSE(e.vue.RadioButtonRenvoisCumules.Actif);
  EXPECT_EQ(e.options.GestionRenvois, impRenvoisApresPage);
}

// The start hour moved after the end hour: the end follows; the end moved
// before the start: the start follows. Stored hours past the labels are
// brought back.
TEST(ReglesPlanning, HoursFollowEachOther) {
  Ecran e;
  e.options.RenduGrille.HeureDebut = 4;
  e.options.RenduGrille.HeureFin = 10;
  e.Ouvrir();
  ChoisirHeureDebutPlanning(e.options, e.vue, 12);
  EXPECT_EQ(e.options.RenduGrille.HeureFin, 12u);
  EXPECT_EQ(e.vue.IndexHeureFin, 12);
  ChoisirHeureFinPlanning(e.options, e.vue, 3);
  EXPECT_EQ(e.options.RenduGrille.HeureDebut, 3u);
  EXPECT_EQ(e.vue.IndexHeureDebut, 3);
  ChoisirHeureDebutPlanning(e.options, e.vue, 2);
  EXPECT_EQ(e.options.RenduGrille.HeureFin, 3u);

  Ecran hors;
  hors.options.RenduGrille.HeureDebut = 25;
  hors.options.RenduGrille.HeureFin = 30;
  hors.Ouvrir();
  EXPECT_EQ(hors.options.RenduGrille.HeureDebut, 0u);
  EXPECT_EQ(hors.options.RenduGrille.HeureFin, 19u);
}

// The lines' identification: nothing naming the line gives the name back;
// unticking the name leaves the code.
TEST(ReglesPlanning, IdentificationKeepsSomethingNamingTheLine) {
  EXPECT_EQ(IdentificationAffichee(0, 0), IdentNom);
  EXPECT_EQ(IdentificationAffichee(0, IdentPrenom | IdentCivilite), IdentNom | IdentPrenom | IdentCivilite);
  EXPECT_EQ(IdentificationAffichee(1, IdentLibelleLong), IdentLibelleLong);
  EXPECT_EQ(IdentificationAffichee(0, IdentLibelleLong), IdentLibelleLong | IdentNom);  // no long label for teachers
  struct Cas {
    Integer index;
    Byte avant;
    std::array<bool, 5> coches;  // code, name, first name, long label, civility
    Byte apres;
  } const cas[] = {
      {0, IdentNom, {false, false, false, false, false}, IdentCode},       // the name unticked: the code
      {0, IdentCode, {false, false, false, false, false}, IdentNom},       // the code unticked: the name
      {0, IdentNom, {true, true, true, false, true}, IdentCode | IdentNom | IdentPrenom | IdentCivilite},
      {1, IdentNom | IdentLibelleLong, {false, false, false, true, false}, IdentLibelleLong},  // the long label names a class
      {2, IdentNom | IdentLibelleLong, {false, false, true, true, true}, IdentLibelleLong},    // no first name for a room
      {0, IdentNom, {false, true, true, false, false}, IdentNom | IdentPrenom},  // the first name under the name
  };
  for (const Cas& c : cas)
    EXPECT_EQ(IdentificationDepuisCoches(c.index, c.avant, c.coches), c.apres) << c.index << " " << int(c.avant);
}

// A classes' planning grouping a class's parts: the panels follow the
// selection; leaving the selection gives the message's bit 32; a run
// drops the grouping outside the selection.
TEST(ReglesPlanning, GroupingOfAClassesPartsFollowsTheSelection) {
  Ecran e(PlanningClasses);
  e.contexte.ChoixDonnees = ChoixDonneesSelection;
  e.contexte.PartiesDansSelection = 2;
  e.Ouvrir();
  EXPECT_TRUE(e.vue.PanelOptionDisposition.Visible);
  EXPECT_TRUE(e.vue.PanelOptions.Visible);
  EXPECT_EQ(e.Case(e.vue.CheckBoxRegrouperRessourcesMemeDiplome, true), IncompatibleGroupementCours);
  EXPECT_EQ(e.options.FiltreCours, FiltreRessource | FiltreRegrouperParCle);
  EXPECT_FALSE(e.vue.PanelOptions.Visible);
  EXPECT_EQ(AvantQuitterSelectionPlanning(e.contexte, e.vue), IncompatibleGroupementParties);
  e.contexte.ChoixDonnees = ChoixDonneesTout;
  ChoixDonneesChangePlanning(e.options, e.contexte, e.vue);
  EXPECT_FALSE(e.vue.PanelOptionDisposition.Visible);
  EXPECT_EQ(AvantQuitterSelectionPlanning(e.contexte, e.vue), 0);
  // At print time outside the selection, the grouping is not in force.
  TExecutionPlanning x;
  x.GenrePlanning = PlanningClasses;
  x.IndexEdite = 1;
  x.ChoixDonnees = ChoixDonneesTout;
  x.FiltreCases = e.options.FiltreCours;
  {
    TGardeExecutionPlanning garde(e.rapport, e.options, x);
    EXPECT_EQ(e.options.FiltreCours & FiltreRegrouperParCle, 0);
  }
  EXPECT_NE(e.options.FiltreCours & FiltreRegrouperParCle, 0);
}

// A general planning over one week prints no lesson date for any kind;
// each kind gets its own date and classes' style back afterwards.
TEST(ReglesPlanning, RunOverOneWeekPutsEachKindBack) {
  Ecran e(PlanningGeneral);
  e.options.DefinirDomaineSemaines({0x04, 0, 0, 0, 0, 0, 0});  // week 2
  for (Integer i = 0; i < 3; ++i) {
    e.options.RenduCoursDeGenre(i)->DateSeance.Actif = i != 1;
    e.options.RenduCoursDeGenre(i)->Diplome.Rendu = Byte(i);
  }
  e.options.NbGrillesMaxParPage = 4;
  e.options.JoursPlanning = 0x0E;
  e.options.SansEnchainementDesJours = true;
  e.rapport.CopiesParFeuille = 4;
  TExecutionPlanning x;
  x.GenrePlanning = PlanningGeneral;
  {
    TGardeExecutionPlanning garde(e.rapport, e.options, x);
    for (Integer i = 0; i < 3; ++i) EXPECT_FALSE(e.options.RenduCoursDeGenre(i)->DateSeance.Actif) << i;
    EXPECT_EQ(e.options.RenduCoursDeGenre(2)->Diplome.Rendu, StyleItalique);
    EXPECT_EQ(e.options.NbGrillesMaxParPage, 3);  // one grid per day, three days
    EXPECT_TRUE(e.options.RenduGrille.EncadrerHoraires);
    EXPECT_TRUE(e.options.RenduGrille.MasquerHorairesSiVide);
    EXPECT_EQ(e.rapport.CopiesParFeuille, 1);
    EXPECT_DOUBLE_EQ(e.options.RenduGrille.LargeurSeparationJoursMm, 0.1);
    EXPECT_EQ(e.options.NombreColonnesMinimum, e.options.NbLignesParGrille);  // grids of equal widths
  }
  EXPECT_EQ(e.options.NombreColonnesMinimum, 0);
  for (Integer i = 0; i < 3; ++i) {
    EXPECT_EQ(e.options.RenduCoursDeGenre(i)->DateSeance.Actif, i != 1) << i;
    EXPECT_EQ(e.options.RenduCoursDeGenre(i)->Diplome.Rendu, i) << i;
  }
  EXPECT_EQ(e.options.NbGrillesMaxParPage, 4);
  EXPECT_FALSE(e.options.RenduGrille.EncadrerHoraires);
  EXPECT_FALSE(e.options.RenduGrille.MasquerHorairesSiVide);
  EXPECT_EQ(e.rapport.CopiesParFeuille, 4);
  // Over two weeks the date stays; chained days get the thicker separator.
  e.options.DefinirDomaineSemaines({0x0C, 0, 0, 0, 0, 0, 0});
  e.options.SansEnchainementDesJours = false;
  {
    TGardeExecutionPlanning garde(e.rapport, e.options, x);
    EXPECT_TRUE(e.options.RenduCoursDeGenre(0)->DateSeance.Actif);
    EXPECT_DOUBLE_EQ(e.options.RenduGrille.LargeurSeparationJoursMm, 0.3);
    EXPECT_EQ(e.options.NbGrillesMaxParPage, 1);
  }
  // The lines filling the grid: no least number of columns.
  e.options.OptimiserNbLignesParPage = true;
  {
    TGardeExecutionPlanning garde(e.rapport, e.options, x);
    EXPECT_EQ(e.options.NombreColonnesMinimum, 0);
  }
}
