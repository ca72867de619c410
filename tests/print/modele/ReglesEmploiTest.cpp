/*
 * Checks the timetable print screen's rules on plain options, a context and a view, with no
 * widgets. The screen is opened through four rules in a fixed order, then clicks and choices are
 * played on it; they change the options and the view together and return bits naming the settings
 * the change made incompatible. Later tests cover the guard that adapts the options for one print
 * run and puts them back, the tree of content items shared by the view and the rendering, and the
 * default mailing. The options are the lasting state: the view is written again from them.
 */
#include "print/modele/ReglesEmploi.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "mail/print/OptionsEmail.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/options/OptionsRapport.h"

namespace regles_emploi_test {

// The options and the controls of one screen, opened as the screen opens.
struct Ecran {
  // The four objects belong together: every rule below takes them from the same Ecran, so the view
  // always shows these options and no others.
  TOptionsRapport rapport;
  TOptionsImprimableEmploi options;
  TContexteEmploi contexte;
  TVueEmploi vue;
  // The kind goes into the context, the layout and the grids per page into the options. Nothing is
  // computed yet, so a test can still set other options before calling Ouvrir.
  explicit Ecran(Byte genre, Byte grille = GrillePeriode, Integer grilles = 1) {
    contexte.Genre = genre;
    options.GrilleAImprimer = grille;
    options.NbGrillesMaxParPage = grilles;
  }
  // The kind comes first because it decides which boxes exist for it; the options are then shown,
  // the course filter's panels set and the layout applied last. Tests set their options before
  // this call, since the view is filled here.
  void Ouvrir() {
    AdapterGenre(contexte, vue);
    AfficherOptions(rapport, options, contexte, vue);
    PanneauxFiltreCours(options, contexte, vue);
    AppliquerDispositionGrille(rapport, options, contexte, vue);
  }
  // Returns the incompatibility bits of the change, 0 when nothing has to be reported.
  Byte Nombre(Integer n) { return ChoisirNombreParPage(rapport, options, contexte, vue, n); }
  Byte Disposition(Byte g) { return ChoisirDisposition(rapport, options, contexte, vue, g); }
  // The control is passed by reference and must be one of vue's own, as in
  // e.Case(e.vue.CheckBoxTitreDate, false).
  Byte Case(TEtatControle& k, bool coche) { return CliquerCase(rapport, options, contexte, vue, k, coche); }
};

TEST(ReglesEmploi, GridsPerPageRaisedWithFootnotesUnderEachGrid) {
  struct Cas {
    Integer vers;
    Byte bits;
  };
  // Both rises from two grids move the footnotes, but only the one to 4 reports it; going to 3
  // returns 0. A zero therefore does not mean that the options were left as they were.
  for (const Cas& cas : {Cas{4, IncompatibleRenvoisSousGrille}, Cas{3, 0}}) {
    SCOPED_TRACE(cas.vers);
    Ecran e(0, GrillePeriode, 2);
    e.options.GestionRenvois = impRenvoisSousBloc;
    e.Ouvrir();
    // Fatal on purpose: unless the footnotes start under each grid, the moves checked below would
    // prove nothing.
    ASSERT_TRUE(e.vue.RadioButtonRenvoisGrille.Coche);
    EXPECT_EQ(e.Nombre(cas.vers), cas.bits);
    EXPECT_EQ(e.options.NbGrillesMaxParPage, cas.vers);
    EXPECT_EQ(e.options.GestionRenvois, impRenvoisApresPage);
    EXPECT_TRUE(e.vue.RadioButtonRenvoisPage.Coche);
    EXPECT_FALSE(e.vue.RadioButtonRenvoisGrille.Coche);
    EXPECT_FALSE(e.vue.RadioButtonRenvoisGrille.Actif);
    // The label tells how many lines fit under a grid. The spaces around the digit keep it from
    // matching inside a longer number.
    EXPECT_NE(e.vue.LabelInfoNbLignesSousGrille.Legende.find(" 2 "), std::string::npos);
    // Back to one grid a page: under each grid again, up to three lines.
    EXPECT_EQ(e.Nombre(1), 0);
    EXPECT_TRUE(e.vue.RadioButtonRenvoisGrille.Actif);
    EXPECT_NE(e.vue.LabelInfoNbLignesSousGrille.Legende.find(" 3 "), std::string::npos);
    // Going back to one grid enables the choice again but does not select it: the footnotes stay
    // after the page until the user changes them.
    EXPECT_EQ(e.options.GestionRenvois, impRenvoisApresPage);
  }
}

TEST(ReglesEmploi, NumberPerPageComboAndControlsByLayout) {
  Ecran e(2, GrillePeriode, 4);
  e.Ouvrir();
  const std::vector<std::string> grilles{"1", "2", "3", "4", "6", "8", "9", "10", "12", "15", "16", "18"};
  EXPECT_EQ(e.vue.ElementsNombreParPage, grilles);
  // The index is a place in the list, not a number of grids: "4" is fourth, hence 3. Past "4" the
  // two drift apart, as 5 and 7 are not offered.
  EXPECT_EQ(e.vue.IndexNombreParPage, 3);
  EXPECT_TRUE(e.vue.CheckBoxRepeterMemeGrille.Actif);
  EXPECT_FALSE(e.vue.CheckBoxCalendrierBasPage.Actif);
  EXPECT_TRUE(e.vue.CheckBoxCalendrierBasPage.Visible);
  EXPECT_FALSE(e.vue.CheckBoxMaximiserLigne.Visible);
  // Five grids a page is not offered: no item selected, the option kept.
  e.options.NbGrillesMaxParPage = 5;
  // Reapplying the layout must not round the stored number to a neighbour; only the combo shows
  // that it has no matching item.
  AppliquerDispositionGrille(e.rapport, e.options, e.contexte, e.vue);
  EXPECT_EQ(e.vue.IndexNombreParPage, -1);
  EXPECT_EQ(e.options.NbGrillesMaxParPage, 5);

  // With a line a week the same combo counts lines, read from another option: 12 lines are at
  // index 11.
  e.options.NbLignesParGrille = 12;
  e.Disposition(GrilleLigneParSemaine);
  EXPECT_EQ(e.vue.ElementsNombreParPage.size(), 49u);
  EXPECT_EQ(e.vue.IndexNombreParPage, 11);
  struct Ligne {
    // A reference to the live control, so the table reads the state left by the change of layout.
    const TEtatControle& k;
    const char* nom;
    bool visible;
  };
  const TVueEmploi& v = e.vue;
  for (const Ligne& l : {Ligne{v.CheckBoxSautPageChaqueRessource, "CheckBoxSautPageChaqueRessource", false},
                         Ligne{v.CheckBoxMaximiserGrille, "CheckBoxMaximiserGrille", false},
                         Ligne{v.CheckBoxRepeterMemeGrille, "CheckBoxRepeterMemeGrille", false},
                         Ligne{v.CheckBoxMaximiserLigne, "CheckBoxMaximiserLigne", true},
                         Ligne{v.CheckBoxSemaineSansCours, "CheckBoxSemaineSansCours", true},
                         Ligne{v.CheckBoxDomainesSansCours, "CheckBoxDomainesSansCours", false},
                         Ligne{v.CheckBoxLibSemaineEnNumero, "CheckBoxLibSemaineEnNumero", true},
                         Ligne{v.CheckBoxCalendrierBasPage, "CheckBoxCalendrierBasPage", false},
                         Ligne{v.CheckBoxTitrePeriodesCalendrier, "CheckBoxTitrePeriodesCalendrier", false},
                         Ligne{v.CheckBoxRenvoisParBloc, "CheckBoxRenvoisParBloc", false},
                         Ligne{v.Cadres.PresentationEncadrerHoraires, "PresentationEncadrerHoraires", false}})
    EXPECT_EQ(l.k.Visible, l.visible) << l.nom;
  // The same call as for grids, but in this layout it writes the number of lines. With a single
  // line there is nothing to maximise, so that box is disabled.
  EXPECT_EQ(e.Nombre(1), 0);
  EXPECT_EQ(e.options.NbLignesParGrille, 1);
  EXPECT_FALSE(e.vue.CheckBoxMaximiserLigne.Actif);
}

TEST(ReglesEmploi, LineAWeekSuspendsTheApprenticeshipSummary) {
  Ecran e(0);
  // Both are set before opening: the context makes the summary available for the kind, the option
  // asks for it.
  e.contexte.GestionKMWA = true;
  e.options.RecapitulatifKMWAPourProf = true;
  e.Ouvrir();
  ASSERT_TRUE(e.vue.OptionsKMWA.Visible);
  EXPECT_TRUE(e.vue.CheckBoxAvecCumulDebutAnnee.Actif);
  // The bit is returned because the summary was on when the layout changed; its panel is hidden
  // and its box disabled.
  EXPECT_EQ(e.Disposition(GrilleLigneParSemaine), IncompatibleRecapitulatifKMWA);
  EXPECT_FALSE(e.vue.OptionsKMWA.Visible);
  EXPECT_FALSE(e.vue.CheckBoxImprimerRecapitulatifKMWA.Actif);
  // Two grids a page from one also suspends it.
  EXPECT_EQ(e.Disposition(GrillePeriode), 0);
  // The panel is back without the option being set again, so the change of layout only suspended
  // it.
  EXPECT_TRUE(e.vue.OptionsKMWA.Visible);
  EXPECT_EQ(e.Nombre(2), IncompatibleRecapitulatifKMWA);
  EXPECT_FALSE(e.vue.OptionsKMWA.Visible);
}

TEST(ReglesEmploi, MonthTablesShowTheMonthEditor) {
  Ecran e(2);
  // Weeks and calendar periods are both in the title, so that leaving for the months reports two
  // bits at once, joined with an or.
  e.options.ContenuTitre = TitreNom | TitreSemaines | TitrePeriodes;
  e.Ouvrir();
  EXPECT_TRUE(e.vue.FrameImpDomaine.Visible);
  EXPECT_FALSE(e.vue.DomaineMoisImp.Visible);
  EXPECT_EQ(e.Disposition(GrilleMois), IncompatibleTitreSemaines | IncompatiblePeriodesCalendrier);
  EXPECT_FALSE(e.vue.FrameImpDomaine.Visible);
  EXPECT_TRUE(e.vue.DomaineMoisImp.Visible);
  EXPECT_TRUE(e.vue.PanelCompteurMois.Visible);
  EXPECT_FALSE(e.vue.CheckBoxTitreNumeroSemaine.Visible);
  EXPECT_TRUE(e.vue.CheckBoxJoursSansCours.Visible);
  EXPECT_FALSE(e.vue.CheckBoxDomainesSansCours.Visible);
  std::bitset<256> mois;
  for (Integer m : {0, 1, 5, 13, 14}) mois.set(std::size_t(m));
  // Five bits are set but three are counted, so the bitset's own count(), which would give 5,
  // can't replace this function.
  EXPECT_EQ(NombreMoisChoisis(mois), 3);
}

TEST(ReglesEmploi, TitleNeverLosesCodeNameAndLongLabel) {
  struct Cas {
    // A member pointer, since the view it applies to is only created in the loop; it also picks
    // the starting title by comparison.
    TEtatControle TVueEmploi::*decoche;
    const char* nom;
    bool libelleLong;
    // The code and name bits left in the title after the click, the other bits being masked out.
    Byte titreApres;
    bool codeCoche, nomCoche;
  };
  const Cas cas[] = {
      {&TVueEmploi::CheckBoxTitreCode, "CheckBoxTitreCode", false, TitreNom, false, true},
      {&TVueEmploi::CheckBoxTitreNom, "CheckBoxTitreNom", false, TitreCode, true, false},
      {&TVueEmploi::CheckBoxTitreCode, "CheckBoxTitreCode", true, 0, false, false},
      {&TVueEmploi::CheckBoxTitreLibelleLong, "CheckBoxTitreLibelleLong", false, TitreNom, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.nom) + (c.libelleLong ? " with long label" : ""));
    Ecran e(2);
    // Only the box about to be unticked shows the resource (or the long label).
    e.options.ContenuTitre = c.decoche == &TVueEmploi::CheckBoxTitreNom    ? TitreNom
                             : c.decoche == &TVueEmploi::CheckBoxTitreCode ? TitreCode
                                                                           : 0;
    e.options.ComplementTitre =
        c.libelleLong || c.decoche == &TVueEmploi::CheckBoxTitreLibelleLong ? ComplementLibelleLong : 0;
    e.Ouvrir();
    // The box is unticked while it alone names the resource. Without the long label the rule ticks
    // the other one: removing the code brings the name, removing the name brings the code. With
    // the long label the result may be 0.
    e.Case(e.vue.*c.decoche, false);
    EXPECT_EQ(e.options.ContenuTitre & (TitreCode | TitreNom), c.titreApres);
    EXPECT_EQ(e.vue.CheckBoxTitreCode.Coche, c.codeCoche);
    EXPECT_EQ(e.vue.CheckBoxTitreNom.Coche, c.nomCoche);
    // The civility goes with the name, so its box is enabled exactly when the name ends up ticked.
    EXPECT_EQ(e.vue.CheckBoxTitreCivilite.Actif, c.nomCoche);
    // The rule that all four cases keep: the title has the code, the name or the long label.
    EXPECT_TRUE(e.options.ContenuTitre & (TitreCode | TitreNom) || e.options.ComplementTitre & ComplementLibelleLong);
  }
  // Calendar periods only with the dates or the week numbers.
  Ecran e(6);
  e.options.ContenuTitre = TitreNom | TitreDates;
  e.Ouvrir();
  EXPECT_TRUE(e.vue.CheckBoxTitrePeriodesCalendrier.Actif);
  // The dates were the only thing the periods could lean on, so their box is disabled; ticking the
  // week numbers next enables it again.
  e.Case(e.vue.CheckBoxTitreDate, false);
  EXPECT_FALSE(e.vue.CheckBoxTitrePeriodesCalendrier.Actif);
  e.Case(e.vue.CheckBoxTitreNumeroSemaine, true);
  EXPECT_TRUE(e.vue.CheckBoxTitrePeriodesCalendrier.Actif);
  EXPECT_EQ(e.options.ContenuTitre, TitreNom | TitreSemaines);
}

TEST(ReglesEmploi, GroupingAClassesPartsByClass) {
  Ecran e(2);
  e.contexte.ChoixDonnees = ChoixDonneesSelection;
  // The parts in the selection are what make the grouping available; the context must say so
  // before the screen opens.
  e.contexte.PartiesDansSelection = true;
  e.options.FiltreCours = FiltreRessource | FiltrePartiesTD;
  e.Ouvrir();
  EXPECT_TRUE(e.vue.PanelOptionDisposition.Visible);
  EXPECT_TRUE(e.vue.PanelOptions.Visible);
  // Grouping by class excludes the choice of the courses, so the click reports it and the panel of
  // that choice disappears.
  EXPECT_EQ(e.Case(e.vue.CheckBoxRegrouperRessourcesMemeDiplome, true), IncompatibleGroupementCours);
  // 257 is 256 + 1: bit 8 for the grouping beside bit 0, the parts' filter having been taken out.
  EXPECT_EQ(e.options.FiltreCours, 257);
  EXPECT_FALSE(e.vue.PanelOptions.Visible);
  // Leaving the selection warns that the grouping is suspended.
  EXPECT_EQ(AvantQuitterSelection(e.contexte, e.vue), IncompatibleGroupementParties);
  e.contexte.ChoixDonnees = ChoixDonneesTout;
  ChoixDonneesChange(e.options, e.contexte, e.vue);
  // Outside the selection the parts' filter returns and the grouping bit is kept beside it, so the
  // grouping is suspended rather than forgotten.
  EXPECT_EQ(e.options.FiltreCours, FiltreRessource | FiltrePartiesTD | FiltreRegrouperParCle);
  EXPECT_FALSE(e.vue.PanelOptionDisposition.Visible);
  EXPECT_TRUE(e.vue.PanelOptions.Visible);
  EXPECT_EQ(AvantQuitterSelection(e.contexte, e.vue), 0);
  // Stored with bit 8, shown as 257.
  Ecran f(2);
  f.options.FiltreCours = FiltrePartiesTD | FiltreRegrouperParCle;
  f.Ouvrir();
  // Opening already turns the stored filter into 257, yet the box for the parts' courses is still
  // ticked.
  EXPECT_EQ(f.options.FiltreCours, 257);
  EXPECT_TRUE(f.vue.CheckBoxPourDiplomeCoursTD.Coche);
}

TEST(ReglesEmploi, FootnoteRules) {
  // Repeating a grid forbids the footnotes at the end and ticks "laid out like the grids".
  Ecran e(0, GrillePeriode, 4);
  // Footnotes gathered at the end are allowed with four grids a page as long as the grid is not
  // repeated.
  e.options.GestionRenvois = impRenvoisCumulesALaFin;
  e.Ouvrir();
  EXPECT_TRUE(e.vue.RadioButtonRenvoisCumules.Actif);
  EXPECT_TRUE(e.vue.CheckBoxRenvoisParBloc.Actif);
  e.Case(e.vue.CheckBoxRepeterMemeGrille, true);
  EXPECT_TRUE(e.options.AutoriserRepetitionGrilles);
  // The box is ticked for display only: the option below stays false, so the view and the options
  // differ here on purpose.
  EXPECT_TRUE(e.vue.CheckBoxRenvoisParBloc.Coche);
  EXPECT_FALSE(e.options.EstRenvoisParBloc);
  EXPECT_FALSE(e.vue.CheckBoxRenvoisParBloc.Actif);
  EXPECT_FALSE(e.vue.RadioButtonRenvoisCumules.Actif);
  // The forbidden choice is not just disabled, it is replaced by the footnotes after each page.
  EXPECT_EQ(e.options.GestionRenvois, impRenvoisApresPage);
  EXPECT_FALSE(e.vue.CheckBoxMaximiserGrille.Actif);
  EXPECT_FALSE(e.vue.CheckBoxSautPageChaqueRessource.Actif);
  // Unticking the repetition makes the choice available again.
  e.Case(e.vue.CheckBoxRepeterMemeGrille, false);
  EXPECT_TRUE(e.vue.RadioButtonRenvoisCumules.Actif);
  // Without footnotes there is nothing to lay out like the grids, so that box is disabled too.
  ChoisirRenvois(e.options, e.contexte, e.vue, impRenvoisAucun);
  EXPECT_FALSE(e.vue.CheckBoxRenvoisParBloc.Actif);
  EXPECT_TRUE(e.vue.RadioButtonRenvoisAucun.Coche);
  // The web pages put the footnotes after each page and hide the choice.
  Ecran p(0);
  // Set before opening, because the rules decide on it while they fill the view.
  p.contexte.Publication = true;
  p.Ouvrir();
  EXPECT_EQ(p.options.GestionRenvois, impRenvoisApresPage);
  EXPECT_FALSE(p.vue.GroupBoxRenvois.Visible);
  EXPECT_FALSE(p.vue.ComboBoxNombreGrilleParPage.Visible);
  EXPECT_TRUE(p.vue.CheckBoxImpressionOWKModifie.Visible);
}

TEST(ReglesEmploi, TitleBoxesByKind) {
  struct Cas {
    Byte genre;
    bool periodes, libelleLong, civilite, prenom, capacite;
  };
  // Kind 3 shows all five boxes and kind 1 none of them; the others lie between, which shows that
  // each box has its own rule.
  for (const Cas& c : {Cas{0, false, false, true, true, false}, Cas{1, false, false, false, false, false},
                       Cas{2, true, true, false, false, false}, Cas{5, false, true, false, false, true},
                       Cas{6, true, true, false, false, false}, Cas{3, true, true, true, true, true}}) {
    SCOPED_TRACE(int(c.genre));
    TContexteEmploi contexte;
    contexte.Genre = c.genre;
    TVueEmploi v;
    // Called alone, without options: the visibility of these boxes depends on the context only.
    AdapterGenre(contexte, v);
    EXPECT_EQ(v.CheckBoxTitrePeriodesCalendrier.Visible, c.periodes);
    EXPECT_EQ(v.CheckBoxTitreLibelleLong.Visible, c.libelleLong);
    EXPECT_EQ(v.CheckBoxTitreCivilite.Visible, c.civilite);
    EXPECT_EQ(v.CheckBoxTitrePrenom.Visible, c.prenom);
    EXPECT_EQ(v.CheckBoxTitreCapacite.Visible, c.capacite);
  }
  // The text is compared, not the pointer. The key for the pages names no kind, the one for the
  // print does.
  EXPECT_STREQ(CleTitreFenetreEmploi(7, false), "EcrImpressionEmploiTitreFenetreOWKSalles");
  EXPECT_STREQ(CleTitreFenetreEmploi(7, true), "EcrImpressionEmploiHTMLTitreFenetreOWK");
}

TEST(ReglesEmploi, RunGuardRepeatedGridThenRestored) {
  TOptionsRapport rapport;
  TOptionsImprimableEmploi o;
  o.NbGrillesMaxParPage = 4;
  // With repetition, four grids a page means the same grid four times, which the run turns into
  // four copies of a one-grid page.
  o.AutoriserRepetitionGrilles = true;
  o.AutoriserSautPageAnticipe = true;
  o.OptimiserNbGrillesParPage = true;
  o.FiltreCours = FiltreRessource | FiltreRegrouperParCle;
  o.NombreColonnesMinimum = 7;
  o.GenererEmploisModifies = true;
  TExecutionEmploi e;
  e.Genre = 2;
  e.ChoixDonnees = ChoixDonneesTout;
  e.FiltreCases = FiltreRessource | FiltreRegrouperParCle;
  {
    // The constructor changes the options for the run and the destructor puts them back, hence the
    // inner block: the checks inside see the run, those after it the user's choices.
    TGardeExecutionEmploi garde(rapport, o, e);
    EXPECT_EQ(rapport.CopiesParFeuille, 4);
    EXPECT_EQ(o.NbGrillesMaxParPage, 1);
    EXPECT_FALSE(o.AutoriserRepetitionGrilles);
    EXPECT_TRUE(o.AutoriserSautPageAnticipe);
    // The data choice is not the selection, so the grouping bit is dropped for the run and only
    // the resource filter remains.
    EXPECT_EQ(o.FiltreCours, FiltreRessource);
    EXPECT_EQ(o.NombreColonnesMinimum, 0);
    EXPECT_FALSE(o.GenererEmploisModifies);
  }
  // The report's options are changed by the guard as well, so they must come back with the others.
  EXPECT_EQ(rapport.CopiesParFeuille, 1);
  EXPECT_EQ(o.NbGrillesMaxParPage, 4);
  EXPECT_TRUE(o.AutoriserRepetitionGrilles);
  EXPECT_TRUE(o.OptimiserNbGrillesParPage);
  EXPECT_EQ(o.FiltreCours, FiltreRessource | FiltreRegrouperParCle);
  EXPECT_EQ(o.NombreColonnesMinimum, 7);
  EXPECT_TRUE(o.GenererEmploisModifies);
}

TEST(ReglesEmploi, RunGuardLineAWeekAndPdfPerResource) {
  struct Cas {
    bool optimiserLignes;
    Integer colonnes;
  };
  // The 12 lines become the minimum of columns, unless the number of lines is optimised, which
  // leaves 0.
  for (const Cas& c : {Cas{false, 12}, Cas{true, 0}}) {
    TOptionsRapport rapport;
    TOptionsImprimableEmploi o;
    o.GrilleAImprimer = GrilleLigneParSemaine;
    o.NbLignesParGrille = 12;
    o.OptimiserNbLignesParPage = c.optimiserLignes;
    o.ContenuTitre = TitreNom | TitrePeriodes;
    o.RenduGrille.SeulementTranchesUtiles = true;
    o.GestionRenvois = impRenvoisCumulesALaFin;
    TExecutionEmploi e;
    // With one PDF per resource, the run breaks the page early and takes the footnotes after each
    // page instead of gathering them at the end.
    e.PDFUnDocumentParRessource = true;
    {
      TGardeExecutionEmploi garde(rapport, o, e);
      EXPECT_EQ(o.NombreColonnesMinimum, c.colonnes);
      EXPECT_TRUE(o.RenduGrille.MasquerHorairesSiVide);
      // The calendar periods leave the title for the run only; the name stays.
      EXPECT_EQ(o.ContenuTitre, TitreNom);
      EXPECT_EQ(o.GestionRenvois, impRenvoisApresPage);
      EXPECT_TRUE(o.AutoriserSautPageAnticipe);
    }
    EXPECT_EQ(o.NombreColonnesMinimum, 0);
    EXPECT_FALSE(o.RenduGrille.MasquerHorairesSiVide);
    EXPECT_EQ(o.ContenuTitre, TitreNom | TitrePeriodes);
    EXPECT_EQ(o.GestionRenvois, impRenvoisCumulesALaFin);
    EXPECT_FALSE(o.AutoriserSautPageAnticipe);
    // This option is the user's and must read as before once the run is over.
    EXPECT_TRUE(o.RenduGrille.SeulementTranchesUtiles);
  }
}

TEST(ReglesEmploi, RunGuardRestoresAfterAnExceptionAndKeepsLayoutChoices) {
  TOptionsRapport rapport;
  TOptionsImprimableEmploi o;
  o.GrilleAImprimer = GrilleSemaine;
  o.RenduGrille.SeulementTranchesUtiles = true;  // chosen for one line a week
  o.RenduGrille.SeulementHorairesUtiles = false;
  // A reference into the options, so the later checks on r see what the guard writes and restores.
  TRenduCoursZV& r = o.RenduCoursZV();
  r.DateSeance.Actif = true;
  r.Enseignant.Actif = false;
  // 0x0A sets bits 1 and 3, while the teacher itself is inactive: the details are kept in the
  // options but must not reach the run.
  r.RenduEnseignant = 0x0A;
  TExecutionEmploi e;
  e.Genre = 5;
  e.Coches = CochesDepuisRendu(r, 5, GrilleSemaine, false);
  // Item 30, the lesson's date, is absent from this layout, so the run must switch it off although
  // the option is on.
  EXPECT_FALSE(e.Coches[30].Present);
  EXPECT_TRUE(e.Coches[6].Coche);
  EXPECT_FALSE(e.Coches[6].Actif);  // its root is unticked
  try {
    TGardeExecutionEmploi garde(rapport, o, e);
    EXPECT_FALSE(o.RenduGrille.SeulementTranchesUtiles);
    EXPECT_FALSE(r.DateSeance.Actif);
    EXPECT_EQ(r.Diplome.Rendu, 2);
    EXPECT_EQ(r.RenduEnseignant, 0);  // ticked but not active: absent from the run
    // Leaves the block by an exception: the guard is destroyed during unwinding, before the
    // handler is entered, so the checks after it find the options restored.
    throw std::runtime_error("interrupted");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(o.RenduGrille.SeulementTranchesUtiles);
  EXPECT_TRUE(r.DateSeance.Actif);
  // The run had raised it to 2, which shows that the values written from the ticks are undone as
  // well.
  EXPECT_EQ(r.Diplome.Rendu, 0);
  EXPECT_EQ(r.RenduEnseignant, 0x0A);
  EXPECT_FALSE(r.Enseignant.Actif);
}

TEST(ReglesEmploi, ContentItemsTreeOfTheRendering) {
  TRenduCoursZV r;
  const TypeCochesContenu coches = CochesDepuisRendu(r, 1, GrillePeriode, true);
  EXPECT_FALSE(coches[23].Present);  // groups of a group
  EXPECT_TRUE(coches[26].Present);   // the site with sites
  EXPECT_TRUE(coches[30].Present);   // the lesson's date for one grid a period
  // The items form a tree: 8 is under 6, 6 under 4, and 4 is a root, marked by -1.
  EXPECT_EQ(ParentElementContenu(8), 6);
  EXPECT_EQ(ParentElementContenu(6), 4);
  EXPECT_EQ(ParentElementContenu(4), -1);
  // Works on a copy, so the ticks read from the rendering stay as they were.
  TypeCochesContenu k = coches;
  k[0].Coche = false;
  k[22].Coche = true;
  // Changing a tick does not update the items below it; this call must follow before the active
  // state is read. Unticking item 0 then makes item 2 inactive.
  ActualiserActifs(k);
  EXPECT_FALSE(k[2].Actif);
  RenduDepuisCoches(r, k, false);
  EXPECT_FALSE(r.Matiere.Actif);
  EXPECT_EQ(r.RenduMatiere, 2);
  // The room's rendering is a mask, here 2 and 4 together, that is 6.
  EXPECT_EQ(r.RenduSalle, 2 | 4);
}

TEST(ReglesEmploi, DefaultMailingByKind) {
  const Byte e = BitDestinataire(DestinataireEleve), p = BitDestinataire(DestinataireProfesseur),
             a = BitDestinataire(DestinataireAutre);
  struct Cas {
    Byte genre, proposes, choisis;
  };
  // The others are proposed where there is a mailing but never chosen by default. Kinds 5 and 1
  // propose nobody.
  for (const Cas& c : {Cas{0, Byte(p | a), p}, Cas{2, Byte(e | p | a), Byte(e | p)}, Cas{6, Byte(e | a), e},
                       Cas{5, 0, 0}, Cas{1, 0, 0}}) {
    SCOPED_TRACE(int(c.genre));
    TOptionsEmail o;
    MailingParDefaut(o, c.genre);
    EXPECT_EQ(o.GenresProposes, c.proposes);
    EXPECT_EQ(o.GenresChoisis(), c.choisis);
  }
  // The students' own texts, and the others' naming the student and the class.
  TOptionsEmail o;
  MailingParDefaut(o, 6);
  EXPECT_EQ(o.TextesMail(DestinataireEleve).Objet, "Votre emploi du temps");
  EXPECT_EQ(o.TextesMail(DestinataireEleve).Contenu, "Veuillez trouver votre emploi du temps.");
  const std::string autres = o.TextesMail(DestinataireAutre).Contenu;
  // The two tags are searched for as one string, which checks their order and the separator too.
  EXPECT_NE(autres.find(TBaliseImp::Balise(0) + ", " + TBaliseImp::Balise(2)), std::string::npos) << autres;
  EXPECT_NE(o.TextesMail(DestinataireEleve).NomDocument.find(TBaliseImp::Balise(0)), std::string::npos);
  // Reuses the options just filled for the students, so the class's texts must replace the earlier
  // ones for all three recipients.
  MailingParDefaut(o, 2);
  for (Integer d : {DestinataireEleve, DestinataireProfesseur, DestinataireAutre})
    EXPECT_EQ(o.TextesMail(d).Objet, "Emploi du temps " + TBaliseImp::Balise(2));
  // Tags: the teacher's name for the others of a teacher, the class's for every kind of a class.
  EXPECT_EQ(BalisesInserables(0, DestinataireAutre), 2);
  EXPECT_EQ(BalisesInserables(0, DestinataireProfesseur), 0);
  EXPECT_EQ(BalisesInserables(2, DestinataireEleve), 4);
  EXPECT_EQ(BalisesInserables(6, DestinataireAutre), 1);
  EXPECT_EQ(BalisesInserables(5, DestinataireAutre), 0);
}

}  // namespace regles_emploi_test
