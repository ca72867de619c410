#include "print/modele/ReglesEmploi.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "mail/print/OptionsEmail.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/options/OptionsRapport.h"

namespace regles_emploi_test {

// The options and the controls of one screen, opened as the screen opens.
struct Ecran {
  TOptionsRapport rapport;
  TOptionsImprimableEmploi options;
  TContexteEmploi contexte;
  TVueEmploi vue;
  explicit Ecran(Byte genre, Byte grille = GrillePeriode, Integer grilles = 1) {
    contexte.Genre = genre;
    options.GrilleAImprimer = grille;
    options.NbGrillesMaxParPage = grilles;
  }
  void Ouvrir() {
    AdapterGenre(contexte, vue);
    AfficherOptions(rapport, options, contexte, vue);
    PanneauxFiltreCours(options, contexte, vue);
    AppliquerDispositionGrille(rapport, options, contexte, vue);
  }
  Byte Nombre(Integer n) { return ChoisirNombreParPage(rapport, options, contexte, vue, n); }
  Byte Disposition(Byte g) { return ChoisirDisposition(rapport, options, contexte, vue, g); }
  Byte Case(const std::string& nom, bool coche) { return CliquerCase(rapport, options, contexte, vue, nom, coche); }
};

TEST(ReglesEmploi, GridsPerPageRaisedWithFootnotesUnderEachGrid) {
  struct Cas {
    Integer vers;
    Byte bits;
  };
  for (const Cas& cas : {Cas{4, IncompatibleRenvoisSousGrille}, Cas{3, 0}}) {
    SCOPED_TRACE(cas.vers);
    Ecran e(0, GrillePeriode, 2);
    e.options.GestionRenvois = impRenvoisSousBloc;
    e.Ouvrir();
    ASSERT_TRUE(e.vue.Coche("RadioButtonRenvoisGrille"));
    EXPECT_EQ(e.Nombre(cas.vers), cas.bits);
    EXPECT_EQ(e.options.NbGrillesMaxParPage, cas.vers);
    EXPECT_EQ(e.options.GestionRenvois, impRenvoisApresPage);
    EXPECT_TRUE(e.vue.Coche("RadioButtonRenvoisPage"));
    EXPECT_FALSE(e.vue.Coche("RadioButtonRenvoisGrille"));
    EXPECT_FALSE(e.vue.Controle("RadioButtonRenvoisGrille").Actif);
    EXPECT_NE(e.vue.Controle("LabelInfoNbLignesSousGrille").Legende.find(" 2 "), std::string::npos);
    // Back to one grid a page: under each grid again, up to three lines.
    EXPECT_EQ(e.Nombre(1), 0);
    EXPECT_TRUE(e.vue.Controle("RadioButtonRenvoisGrille").Actif);
    EXPECT_NE(e.vue.Controle("LabelInfoNbLignesSousGrille").Legende.find(" 3 "), std::string::npos);
    EXPECT_EQ(e.options.GestionRenvois, impRenvoisApresPage);
  }
}

TEST(ReglesEmploi, NumberPerPageComboAndControlsByLayout) {
  Ecran e(2, GrillePeriode, 4);
  e.Ouvrir();
  const std::vector<std::string> grilles{"1", "2", "3", "4", "6", "8", "9", "10", "12", "15", "16", "18"};
  EXPECT_EQ(e.vue.ElementsNombreParPage, grilles);
  EXPECT_EQ(e.vue.IndexNombreParPage, 3);
  EXPECT_TRUE(e.vue.Controle("CheckBoxRepeterMemeGrille").Actif);
  EXPECT_FALSE(e.vue.Controle("CheckBoxCalendrierBasPage").Actif);
  EXPECT_TRUE(e.vue.Controle("CheckBoxCalendrierBasPage").Visible);
  EXPECT_FALSE(e.vue.Controle("CheckBoxMaximiserLigne").Visible);
  // Five grids a page is not offered: no item selected, the option kept.
  e.options.NbGrillesMaxParPage = 5;
  AppliquerDispositionGrille(e.rapport, e.options, e.contexte, e.vue);
  EXPECT_EQ(e.vue.IndexNombreParPage, -1);
  EXPECT_EQ(e.options.NbGrillesMaxParPage, 5);

  e.options.NbLignesParGrille = 12;
  e.Disposition(GrilleLigneParSemaine);
  EXPECT_EQ(e.vue.ElementsNombreParPage.size(), 49u);
  EXPECT_EQ(e.vue.IndexNombreParPage, 11);
  struct Ligne {
    const char* nom;
    bool visible;
  };
  for (const Ligne& l : {Ligne{"CheckBoxSautPageChaqueRessource", false}, Ligne{"CheckBoxMaximiserGrille", false},
                         Ligne{"CheckBoxRepeterMemeGrille", false}, Ligne{"CheckBoxMaximiserLigne", true},
                         Ligne{"CheckBoxSemaineSansCours", true}, Ligne{"CheckBoxDomainesSansCours", false},
                         Ligne{"CheckBoxLibSemaineEnNumero", true}, Ligne{"CheckBoxCalendrierBasPage", false},
                         Ligne{"CheckBoxTitrePeriodesCalendrier", false}, Ligne{"CheckBoxRenvoisParBloc", false},
                         Ligne{"PresentationEncadrerHoraires", false}})
    EXPECT_EQ(e.vue.Controle(l.nom).Visible, l.visible) << l.nom;
  EXPECT_EQ(e.Nombre(1), 0);
  EXPECT_EQ(e.options.NbLignesParGrille, 1);
  EXPECT_FALSE(e.vue.Controle("CheckBoxMaximiserLigne").Actif);
}

TEST(ReglesEmploi, LineAWeekSuspendsTheApprenticeshipSummary) {
  Ecran e(0);
  e.contexte.GestionKMWA = true;
  e.options.RecapitulatifKMWAPourProf = true;
  e.Ouvrir();
  ASSERT_TRUE(e.vue.Controle("OptionsKMWA").Visible);
  EXPECT_TRUE(e.vue.Controle("CheckBoxAvecCumulDebutAnnee").Actif);
  EXPECT_EQ(e.Disposition(GrilleLigneParSemaine), IncompatibleRecapitulatifKMWA);
  EXPECT_FALSE(e.vue.Controle("OptionsKMWA").Visible);
  EXPECT_FALSE(e.vue.Controle("CheckBoxImprimerRecapitulatifKMWA").Actif);
  // Two grids a page from one also suspends it.
  EXPECT_EQ(e.Disposition(GrillePeriode), 0);
  EXPECT_TRUE(e.vue.Controle("OptionsKMWA").Visible);
  EXPECT_EQ(e.Nombre(2), IncompatibleRecapitulatifKMWA);
  EXPECT_FALSE(e.vue.Controle("OptionsKMWA").Visible);
}

TEST(ReglesEmploi, MonthTablesShowTheMonthEditor) {
  Ecran e(2);
  e.options.ContenuTitre = TitreNom | TitreSemaines | TitrePeriodes;
  e.Ouvrir();
  EXPECT_TRUE(e.vue.Controle("FrameImpDomaine").Visible);
  EXPECT_FALSE(e.vue.Controle("DomaineMoisImp").Visible);
  EXPECT_EQ(e.Disposition(GrilleMois), IncompatibleTitreSemaines | IncompatiblePeriodesCalendrier);
  EXPECT_FALSE(e.vue.Controle("FrameImpDomaine").Visible);
  EXPECT_TRUE(e.vue.Controle("DomaineMoisImp").Visible);
  EXPECT_TRUE(e.vue.Controle("PanelCompteurMois").Visible);
  EXPECT_FALSE(e.vue.Controle("CheckBoxTitreNumeroSemaine").Visible);
  EXPECT_TRUE(e.vue.Controle("CheckBoxJoursSansCours").Visible);
  EXPECT_FALSE(e.vue.Controle("CheckBoxDomainesSansCours").Visible);
  std::bitset<256> mois;
  for (Integer m : {0, 1, 5, 13, 14}) mois.set(std::size_t(m));
  EXPECT_EQ(NombreMoisChoisis(mois), 3);
}

TEST(ReglesEmploi, TitleNeverLosesCodeNameAndLongLabel) {
  struct Cas {
    const char* decoche;
    bool libelleLong;
    Byte titreApres;
    bool codeCoche, nomCoche;
  };
  const Cas cas[] = {
      {"CheckBoxTitreCode", false, TitreNom, false, true},
      {"CheckBoxTitreNom", false, TitreCode, true, false},
      {"CheckBoxTitreCode", true, 0, false, false},
      {"CheckBoxTitreLibelleLong", false, TitreNom, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.decoche) + (c.libelleLong ? " with long label" : ""));
    Ecran e(2);
    // Only the box about to be unticked shows the resource (or the long label).
    e.options.ContenuTitre = std::string(c.decoche) == "CheckBoxTitreNom" ? TitreNom
                             : std::string(c.decoche) == "CheckBoxTitreCode" ? TitreCode
                                                                              : 0;
    e.options.ComplementTitre = c.libelleLong || std::string(c.decoche) == "CheckBoxTitreLibelleLong"
                                    ? ComplementLibelleLong
                                    : 0;
    e.Ouvrir();
    e.Case(c.decoche, false);
    EXPECT_EQ(e.options.ContenuTitre & (TitreCode | TitreNom), c.titreApres);
    EXPECT_EQ(e.vue.Coche("CheckBoxTitreCode"), c.codeCoche);
    EXPECT_EQ(e.vue.Coche("CheckBoxTitreNom"), c.nomCoche);
    EXPECT_EQ(e.vue.Controle("CheckBoxTitreCivilite").Actif, c.nomCoche);
    EXPECT_TRUE(e.options.ContenuTitre & (TitreCode | TitreNom) || e.options.ComplementTitre & ComplementLibelleLong);
  }
  // Calendar periods only with the dates or the week numbers.
  Ecran e(6);
  e.options.ContenuTitre = TitreNom | TitreDates;
  e.Ouvrir();
  EXPECT_TRUE(e.vue.Controle("CheckBoxTitrePeriodesCalendrier").Actif);
  e.Case("CheckBoxTitreDate", false);
  EXPECT_FALSE(e.vue.Controle("CheckBoxTitrePeriodesCalendrier").Actif);
  e.Case("CheckBoxTitreNumeroSemaine", true);
  EXPECT_TRUE(e.vue.Controle("CheckBoxTitrePeriodesCalendrier").Actif);
  EXPECT_EQ(e.options.ContenuTitre, TitreNom | TitreSemaines);
}

TEST(ReglesEmploi, GroupingAClassesPartsByClass) {
  Ecran e(2);
  e.contexte.ChoixDonnees = ChoixDonneesSelection;
  e.contexte.PartiesDansSelection = true;
  e.options.FiltreCours = FiltreRessource | FiltrePartiesTD;
  e.Ouvrir();
  EXPECT_TRUE(e.vue.Controle("PanelOptionDisposition").Visible);
  EXPECT_TRUE(e.vue.Controle("PanelOptions").Visible);
  EXPECT_EQ(e.Case("CheckBoxRegrouperRessourcesMemeDiplome", true), IncompatibleGroupementCours);
  EXPECT_EQ(e.options.FiltreCours, 257);
  EXPECT_FALSE(e.vue.Controle("PanelOptions").Visible);
  // Leaving the selection warns that the grouping is suspended.
  EXPECT_EQ(AvantQuitterSelection(e.contexte, e.vue), IncompatibleGroupementParties);
  e.contexte.ChoixDonnees = ChoixDonneesTout;
  ChoixDonneesChange(e.options, e.contexte, e.vue);
  EXPECT_EQ(e.options.FiltreCours, FiltreRessource | FiltrePartiesTD | FiltreRegrouperParCle);
  EXPECT_FALSE(e.vue.Controle("PanelOptionDisposition").Visible);
  EXPECT_TRUE(e.vue.Controle("PanelOptions").Visible);
  EXPECT_EQ(AvantQuitterSelection(e.contexte, e.vue), 0);
  // Stored with bit 8, shown as 257.
  Ecran f(2);
  f.options.FiltreCours = FiltrePartiesTD | FiltreRegrouperParCle;
  f.Ouvrir();
  EXPECT_EQ(f.options.FiltreCours, 257);
  EXPECT_TRUE(f.vue.Coche("CheckBoxPourDiplomeCoursTD"));
}

TEST(ReglesEmploi, FootnoteRules) {
  // Repeating a grid forbids the footnotes at the end and ticks "laid out like the grids".
  Ecran e(0, GrillePeriode, 4);
  e.options.GestionRenvois = impRenvoisCumulesALaFin;
  e.Ouvrir();
  EXPECT_TRUE(e.vue.Controle("RadioButtonRenvoisCumules").Actif);
  EXPECT_TRUE(e.vue.Controle("CheckBoxRenvoisParBloc").Actif);
  e.Case("CheckBoxRepeterMemeGrille", true);
  EXPECT_TRUE(e.options.AutoriserRepetitionGrilles);
  EXPECT_TRUE(e.vue.Coche("CheckBoxRenvoisParBloc"));
  EXPECT_FALSE(e.options.EstRenvoisParBloc);
  EXPECT_FALSE(e.vue.Controle("CheckBoxRenvoisParBloc").Actif);
  EXPECT_FALSE(e.vue.Controle("RadioButtonRenvoisCumules").Actif);
  EXPECT_EQ(e.options.GestionRenvois, impRenvoisApresPage);
  EXPECT_FALSE(e.vue.Controle("CheckBoxMaximiserGrille").Actif);
  EXPECT_FALSE(e.vue.Controle("CheckBoxSautPageChaqueRessource").Actif);
  e.Case("CheckBoxRepeterMemeGrille", false);
  EXPECT_TRUE(e.vue.Controle("RadioButtonRenvoisCumules").Actif);
  ChoisirRenvois(e.options, e.contexte, e.vue, impRenvoisAucun);
  EXPECT_FALSE(e.vue.Controle("CheckBoxRenvoisParBloc").Actif);
  EXPECT_TRUE(e.vue.Coche("RadioButtonRenvoisAucun"));
  // The web pages put the footnotes after each page and hide the choice.
  Ecran p(0);
  p.contexte.Publication = true;
  p.Ouvrir();
  EXPECT_EQ(p.options.GestionRenvois, impRenvoisApresPage);
  EXPECT_FALSE(p.vue.Controle("GroupBoxRenvois").Visible);
  EXPECT_FALSE(p.vue.Controle("ComboBoxNombreGrilleParPage").Visible);
  EXPECT_TRUE(p.vue.Controle("CheckBoxImpressionOWKModifie").Visible);
}

TEST(ReglesEmploi, TitleBoxesByKind) {
  struct Cas {
    Byte genre;
    bool periodes, libelleLong, civilite, prenom, capacite;
  };
  for (const Cas& c : {Cas{0, false, false, true, true, false}, Cas{1, false, false, false, false, false},
                       Cas{2, true, true, false, false, false}, Cas{5, false, true, false, false, true},
                       Cas{6, true, true, false, false, false}, Cas{3, true, true, true, true, true}}) {
    SCOPED_TRACE(int(c.genre));
    TContexteEmploi contexte;
    contexte.Genre = c.genre;
    TVueEmploi v;
    AdapterGenre(contexte, v);
    EXPECT_EQ(v.Controle("CheckBoxTitrePeriodesCalendrier").Visible, c.periodes);
    EXPECT_EQ(v.Controle("CheckBoxTitreLibelleLong").Visible, c.libelleLong);
    EXPECT_EQ(v.Controle("CheckBoxTitreCivilite").Visible, c.civilite);
    EXPECT_EQ(v.Controle("CheckBoxTitrePrenom").Visible, c.prenom);
    EXPECT_EQ(v.Controle("CheckBoxTitreCapacite").Visible, c.capacite);
  }
  EXPECT_STREQ(CleTitreFenetreEmploi(7, false), "EcrImpressionEmploiTitreFenetreOWKSalles");
  EXPECT_STREQ(CleTitreFenetreEmploi(7, true), "EcrImpressionEmploiHTMLTitreFenetreOWK");
}

TEST(ReglesEmploi, RunGuardRepeatedGridThenRestored) {
  TOptionsRapport rapport;
  TOptionsImprimableEmploi o;
  o.NbGrillesMaxParPage = 4;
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
    TGardeExecutionEmploi garde(rapport, o, e);
    EXPECT_EQ(rapport.CopiesParFeuille, 4);
    EXPECT_EQ(o.NbGrillesMaxParPage, 1);
    EXPECT_FALSE(o.AutoriserRepetitionGrilles);
    EXPECT_TRUE(o.AutoriserSautPageAnticipe);
    EXPECT_EQ(o.FiltreCours, FiltreRessource);
    EXPECT_EQ(o.NombreColonnesMinimum, 0);
    EXPECT_FALSE(o.GenererEmploisModifies);
  }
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
    e.PDFUnDocumentParRessource = true;
    {
      TGardeExecutionEmploi garde(rapport, o, e);
      EXPECT_EQ(o.NombreColonnesMinimum, c.colonnes);
      EXPECT_TRUE(o.RenduGrille.MasquerHorairesSiVide);
      EXPECT_EQ(o.ContenuTitre, TitreNom);
      EXPECT_EQ(o.GestionRenvois, impRenvoisApresPage);
      EXPECT_TRUE(o.AutoriserSautPageAnticipe);
    }
    EXPECT_EQ(o.NombreColonnesMinimum, 0);
    EXPECT_FALSE(o.RenduGrille.MasquerHorairesSiVide);
    EXPECT_EQ(o.ContenuTitre, TitreNom | TitrePeriodes);
    EXPECT_EQ(o.GestionRenvois, impRenvoisCumulesALaFin);
    EXPECT_FALSE(o.AutoriserSautPageAnticipe);
    EXPECT_TRUE(o.RenduGrille.SeulementTranchesUtiles);
  }
}

TEST(ReglesEmploi, RunGuardRestoresAfterAnExceptionAndKeepsLayoutChoices) {
  TOptionsRapport rapport;
  TOptionsImprimableEmploi o;
  o.GrilleAImprimer = GrilleSemaine;
  o.RenduGrille.SeulementTranchesUtiles = true;  // chosen for one line a week
  o.RenduGrille.SeulementHorairesUtiles = false;
  TRenduCoursZV& r = o.RenduCoursZV();
  r.DateSeance.Actif = true;
  r.Enseignant.Actif = false;
  r.RenduEnseignant = 0x0A;
  TExecutionEmploi e;
  e.Genre = 5;
  e.Coches = CochesDepuisRendu(r, 5, GrilleSemaine, false);
  EXPECT_FALSE(e.Coches[30].Present);
  EXPECT_TRUE(e.Coches[6].Coche);
  EXPECT_FALSE(e.Coches[6].Actif);  // its root is unticked
  try {
    TGardeExecutionEmploi garde(rapport, o, e);
    EXPECT_FALSE(o.RenduGrille.SeulementTranchesUtiles);
    EXPECT_FALSE(r.DateSeance.Actif);
    EXPECT_EQ(r.Diplome.Rendu, 2);
    EXPECT_EQ(r.RenduEnseignant, 0);  // ticked but not active: absent from the run
    throw std::runtime_error("interrupted");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(o.RenduGrille.SeulementTranchesUtiles);
  EXPECT_TRUE(r.DateSeance.Actif);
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
  EXPECT_EQ(ParentElementContenu(8), 6);
  EXPECT_EQ(ParentElementContenu(6), 4);
  EXPECT_EQ(ParentElementContenu(4), -1);
  TypeCochesContenu k = coches;
  k[0].Coche = false;
  k[22].Coche = true;
  ActualiserActifs(k);
  EXPECT_FALSE(k[2].Actif);
  RenduDepuisCoches(r, k, false);
  EXPECT_FALSE(r.Matiere.Actif);
  EXPECT_EQ(r.RenduMatiere, 2);
  EXPECT_EQ(r.RenduSalle, 2 | 4);
}

TEST(ReglesEmploi, DefaultMailingByKind) {
  const Byte e = BitDestinataire(DestinataireEleve), p = BitDestinataire(DestinataireProfesseur),
             a = BitDestinataire(DestinataireAutre);
  struct Cas {
    Byte genre, proposes, choisis;
  };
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
  EXPECT_NE(autres.find(TBaliseImp::Balise(0) + ", " + TBaliseImp::Balise(2)), std::string::npos) << autres;
  EXPECT_NE(o.TextesMail(DestinataireEleve).NomDocument.find(TBaliseImp::Balise(0)), std::string::npos);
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
