// The extraction dialogs' rules: the course dialog's boxes read into the
// criteria, the master boxes, the grid drag, the range of places as the
// criteria test applies it to a placed course; the course, resource and
// subject dialogs' views.
#include "viewmodel/courses/SupExtractionDialogue.h"

#include <gtest/gtest.h>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupCours.h"
#include "data/resources/SupRessource.h"

namespace sup_extraction_dialogue_test {

TEST(SupExtractionDialogue, BoxesLeftAloneAdmitEveryCourse) {
  TCriteresExtractionCours c;
  c.Etats = 0;
  c.Peres = c.Simples = c.SansPropriete = false;
  AppliquerCasesExtraction({}, c);
  const TCriteresExtractionCours tout;
  EXPECT_EQ(c.Etats, tout.Etats);
  EXPECT_TRUE(c.Peres && c.Simples && c.SansPropriete);
  EXPECT_TRUE(c.FixeNonMobile && c.FixeMobile && c.VariableSimple && c.VariableMobile && c.VariableCumulable);
}

TEST(SupExtractionDialogue, BoxesGiveStatesSplitAndProperties) {
  TCasesExtraction k;
  k.Verrouilles = true;
  k.EnEchec = true;
  k.NonFractionnes = true;
  k.Variable = TEtatCase::Grisee;
  k.VariableMobiles = true;
  TCriteresExtractionCours c;
  AppliquerCasesExtraction(k, c);
  EXPECT_EQ(c.Etats, EnsembleEtats({EC_Verrouille, EC_VerrouilleSouple, EC_EnEchec}));
  EXPECT_FALSE(c.Peres);
  EXPECT_TRUE(c.Simples);
  EXPECT_FALSE(c.SansPropriete);
  EXPECT_FALSE(c.FixeNonMobile || c.FixeMobile || c.VariableSimple || c.VariableCumulable);
  EXPECT_TRUE(c.VariableMobile);
}

TEST(SupExtractionDialogue, MasterBoxesFollowTheirSubBoxes) {
  EXPECT_EQ(EtatCaseMaitre(0, 3), TEtatCase::NonCochee);
  EXPECT_EQ(EtatCaseMaitre(2, 3), TEtatCase::Grisee);
  EXPECT_EQ(EtatCaseMaitre(3, 3), TEtatCase::Cochee);
  EXPECT_EQ(ClicCaseMaitre(TEtatCase::Cochee), TEtatCase::NonCochee);
  EXPECT_EQ(ClicCaseMaitre(TEtatCase::NonCochee), TEtatCase::Cochee);
  EXPECT_EQ(ClicCaseMaitre(TEtatCase::Grisee), TEtatCase::Cochee);
}

// The weighting choice reads the fraction, then the coefficient.
TEST(SupExtractionDialogue, AWeightingItemReadsItsFractionThenItsCoefficient) {
  EXPECT_EQ(TexteChoixPonderation(54000), "3/2   1,500");
  EXPECT_EQ(TexteChoixPonderation(36000), "1   1,000");
}

// The course dialog's view: the sites with sites, the range's choice once
// the range holds a place, the resources' choice once the card holds two;
// both choices ticked as chosen whether offered or not.
TEST(SupExtractionDialogue, TheCourseViewOffersTheChoicesTheirDataAllow) {
  const struct Cas {
    TEtatExtractionCours e;
    bool sites, plage, ressources;
  } cas[] = {
      {{}, false, false, false},
      {{.AvecSites = true, .DansPlage = true, .Places = 1, .Ressources = 1, .ToutesLesRessources = false}, true, true,
       false},
      {{.Places = 0, .Ressources = 2}, false, false, true},
      {{.DansPlage = true, .Places = 3, .Ressources = 5}, false, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.e.AvecSites << c.e.Places << c.e.Ressources);
    const TVueExtractionCours v = VueExtractionCours(c.e);
    EXPECT_EQ(bool(v.ListeSite.Visible), c.sites);
    EXPECT_EQ(bool(v.RBDansPlage.Actif), c.plage);
    EXPECT_EQ(bool(v.RBChevauchantPlage.Actif), c.plage);
    EXPECT_EQ(bool(v.RBDansPlage.Coche), c.e.DansPlage);
    EXPECT_EQ(bool(v.RBChevauchantPlage.Coche), !c.e.DansPlage);
    EXPECT_EQ(bool(v.BtnRadioToutesLesRessources.Actif), c.ressources);
    EXPECT_EQ(bool(v.BtnRadioAuMoinsUneRessource.Actif), c.ressources);
    EXPECT_EQ(bool(v.BtnRadioToutesLesRessources.Coche), c.e.ToutesLesRessources);
    EXPECT_EQ(bool(v.BtnRadioAuMoinsUneRessource.Coche), !c.e.ToutesLesRessources);
  }
}

// The resource dialog's view by kind: the family but for groups, the sites
// and the access for rooms, the parts for classes.
TEST(SupExtractionDialogue, TheResourceViewShowsWhatTheKindAndTheChoicesAllow) {
  const struct Cas {
    TEtatExtractionRessource e;
    bool famille, familleActive, rubriques, sites, acces, parties, semaines;
  } cas[] = {
      {{.Genre = GenreProfesseur, .AvecSites = true, .AvecFamilles = true}, true, true, false, false, false, false,
       false},
      {{.Genre = GenreGroupe, .AvecFamilles = false, .Famille = 0}, false, false, false, false, false, false, false},
      {{.Genre = GenreClasse, .AvecFamilles = true, .Famille = 4, .Marquee = true, .AvecParties = true}, true, true,
       true, false, false, true, true},
      {{.Genre = GenreSalle, .AvecSites = true}, true, false, false, true, true, false, false},
      {{.Genre = GenreSalle, .AvecSites = false, .Marquee = true}, true, false, false, false, true, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.e.Genre) << c.e.AvecSites);
    const TVueExtractionRessource v = VueExtractionRessource(c.e);
    for (const TEtatControle* f : {&v.LabelFamille, &v.ComboBoxFamille, &v.ListeSousFamille})
      EXPECT_EQ(bool(f->Visible), c.famille);
    EXPECT_EQ(bool(v.ComboBoxFamille.Actif), c.familleActive);
    EXPECT_EQ(bool(v.ListeSousFamille.Actif), c.rubriques);
    EXPECT_EQ(bool(v.ListeSite.Visible), c.sites);
    EXPECT_EQ(bool(v.LabelAcces.Visible), c.acces);
    EXPECT_EQ(bool(v.ComboBoxAcces.Visible), c.acces);
    EXPECT_EQ(bool(v.CBAvecParties.Visible), c.parties);
    EXPECT_EQ(bool(v.CBAvecParties.Coche), c.e.AvecParties);
    EXPECT_EQ(bool(v.DomaineExtraction.Actif), c.semaines);
  }
}

// The subject dialog's view: the headings only once a family is chosen.
TEST(SupExtractionDialogue, TheSubjectViewEnablesTheHeadingsOfAChosenFamily) {
  const struct Cas {
    bool avecFamilles;
    Integer rang;
    bool choix, rubriques;
  } cas[] = {{false, 0, false, false}, {true, 0, true, false}, {true, 1, true, true}, {true, 3, true, true},
             {true, -1, true, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.avecFamilles << " " << c.rang);
    const TVueExtractionMatiere v = VueExtractionMatiere(c.avecFamilles, c.rang);
    EXPECT_EQ(bool(v.ComboBoxFamille.Actif), c.choix);
    EXPECT_EQ(bool(v.ListeSousFamille.Actif), c.rubriques);
  }
}

TEST(SupExtractionDialogue, ADragAddsOrRemovesItsRectangle) {
  // Four steps a day: from day 0 step 1 to day 1 step 2.
  EXPECT_EQ(SelectionGlissee({}, 1, 6, 4), (std::set<Cardinal>{1, 2, 5, 6}));
  // Started on a selected cell: the rectangle goes.
  EXPECT_EQ(SelectionGlissee({1, 2, 3, 5}, 5, 2, 4), (std::set<Cardinal>{3}));
  EXPECT_EQ(SelectionGlissee({7}, 7, 7, 0), (std::set<Cardinal>{7}));
}

class PlageExtraction : public coursdetest::BaseDeCours {};

TEST_F(PlageExtraction, ACourseOfTwoSlotsIsEntirelyWithinOnlyWhenBothPlacesAre) {
  const Cardinal c = Cours(Semaines(1, 10), 2);
  FixerEtat(c, EC_Place, 4);
  ASSERT_TRUE(LireCours(c));
  TCriteresExtractionCours k;
  k.Places = {4};
  k.EntierementDansPlage = true;
  EXPECT_FALSE(CoursSatisfaitCriteresExtraction(k));
  k.Places = {4, 5};
  EXPECT_TRUE(CoursSatisfaitCriteresExtraction(k));
  k.Places = {5};
  k.EntierementDansPlage = false;
  EXPECT_TRUE(CoursSatisfaitCriteresExtraction(k));
  k.Places = {6};
  EXPECT_FALSE(CoursSatisfaitCriteresExtraction(k));
}

}  // namespace sup_extraction_dialogue_test
