// The course creation dialog's rules without widgets: the opening over the
// modifiable weeks, the entered headcount, the creation check, the
// placement-property boxes' cascade and the weeks of a multiple room.
#include "viewmodel/courses/SupCreationCours.h"

#include <gtest/gtest.h>

#include "viewmodel/courses/SupDialoguesCours.h"

namespace sup_creation_cours_test {

TypeDomaineHebdomadaire Semaines(std::initializer_list<Integer> s) {
  TypeDomaineHebdomadaire d;
  for (Integer x : s) d.Inclure(x);
  return d;
}

void Ajouter(DonneesFicheCours& fiche, Byte rubrique, Cardinal ressource, const TypeDomaineHebdomadaire& semaines) {
  auto e = std::make_unique<EntreeFicheCours>();
  e->Rubrique = rubrique;
  e->Ressource = ressource;
  e->Semaines = semaines;
  fiche.Entrees.push_back(std::move(e));
}

TEST(SupCreationCours, TheDialogOpensOnlyWithAModifiableWeekThatIsNotLocked) {
  const struct {
    TypeDomaineHebdomadaire Modifiables, Verrouillees;
    bool Possible;
  } cas[] = {{Semaines({}), Semaines({}), false},
             {Semaines({3, 4}), Semaines({3, 4, 5}), false},
             {Semaines({3, 4}), Semaines({3}), true},
             {Semaines({3, 4}), Semaines({}), true}};
  for (const auto& c : cas) EXPECT_EQ(OuvertureCreationPossible(c.Modifiables, c.Verrouillees), c.Possible);
}

TEST(SupCreationCours, TheEnteredHeadcountIsReadWithoutBlanksAndShownAsADashForNone) {
  const struct {
    const char* Texte;
    Integer Effectif;
  } cas[] = {{"12 0", 120}, {"", 0}, {"-", 0}, {"  ", 0}, {"4a", 0}, {"0030", 30}, {"9 9 9 9", 9999}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Texte);
    EXPECT_EQ(LireEffectifCreation(c.Texte), c.Effectif);
  }
  EXPECT_EQ(TexteEffectifSaisi(0), "-");
  EXPECT_EQ(TexteEffectifSaisi(120), "120");
}

TEST(SupCreationCours, CreateNeedsASubjectAResourceWithWeeksAndPotentialWeeksWithoutAlert) {
  const TypeDomaineHebdomadaire huit = TypeDomaineHebdomadaire::Intervalle(1, 8);
  const struct {
    const char* Cas;
    Byte Mode;
    Integer Seances;
    bool Matiere, Professeur, GroupeSeul, Potentielles;
    TVerificationCreation Attendu;
  } cas[] = {
      {"complete", 0, 8, true, true, false, true, {false, true}},
      {"10 mobile sessions over 8 weeks", 1, 10, true, true, false, true, {true, false}},
      {"8 mobile sessions over 8 weeks", 1, 8, true, true, false, true, {false, true}},
      {"10 cumulable sessions over 8 weeks", 2, 10, true, true, false, true, {false, true}},
      {"no subject", 0, 8, false, true, false, true, {false, false}},
      {"a group only", 0, 8, true, false, true, true, {false, false}},
      {"no potential week", 0, 0, true, true, false, false, {false, false}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    DonneesFicheCours fiche;
    fiche.ModeSeances = c.Mode;
    fiche.NombreSeances = c.Seances;
    if (c.Potentielles) fiche.SemainesPotentielles = huit;
    Ajouter(fiche, RF_Matiere, c.Matiere ? 5 : 0, TypeDomaineHebdomadaire());
    if (c.Professeur) Ajouter(fiche, RF_Professeurs, 7, huit);
    if (c.GroupeSeul) Ajouter(fiche, RF_Groupes, 9, huit);
    Ajouter(fiche, RF_Salles, 11, TypeDomaineHebdomadaire());  // a room without weeks counts for nothing
    EXPECT_EQ(VerifierCreationPossible(fiche), c.Attendu);
  }
}

class SupCreationCoursBoites : public ::testing::Test {
 protected:
  void SetUp() override {
    fiche_.SemainesPotentielles = TypeDomaineHebdomadaire::Intervalle(1, 8);
    fiche_.SemainesCours = fiche_.SemainesPotentielles;
    fiche_.NombreSeances = 8;
    fiche_.PlaceVariable = 0;
    fiche_.ModeSeances = 0;
  }
  void Attendre(Byte place, Byte mode, Integer seances) {
    EXPECT_EQ(fiche_.PlaceVariable, place);
    EXPECT_EQ(fiche_.ModeSeances, mode);
    EXPECT_EQ(fiche_.NombreSeances, seances);
  }
  DonneesFicheCours fiche_;
  TBoitesPlacement b_;
};

TEST_F(SupCreationCoursBoites, MobileSessionsKeepTheirCountAcrossTicksAndPlaceKinds) {
  b_.MemoireSeances = 8;
  b_.CocherMobilesFixe(true, fiche_);
  Attendre(0, 1, 8);
  EXPECT_TRUE(fiche_.SemainesCours.EstVide());
  fiche_.NombreSeances = 5;  // typed in the sessions row
  // The variable place takes the mobile tick over, with its count.
  b_.ChoisirPlaceVariable(fiche_);
  EXPECT_FALSE(b_.MobilesFixe);
  EXPECT_FALSE(b_.MobilesFixeActif);
  EXPECT_TRUE(b_.MobilesVariable);
  EXPECT_TRUE(b_.CumulablesActif);
  Attendre(1, 1, 5);
  // Cumulable unticks the mobile box and keeps the count.
  b_.CocherCumulables(true, fiche_);
  EXPECT_FALSE(b_.MobilesVariable);
  Attendre(2, 2, 5);
  // Back to a fixed place: the mobile box of the fixed place comes back ticked.
  b_.ChoisirPlaceFixe(fiche_);
  EXPECT_TRUE(b_.MobilesFixe);
  EXPECT_FALSE(b_.Cumulables);
  EXPECT_FALSE(b_.MobilesVariableActif);
  Attendre(0, 1, 5);
  // Unticked: the course takes its potential weeks, one session each.
  b_.CocherMobilesFixe(false, fiche_);
  Attendre(0, 0, 8);
  EXPECT_EQ(fiche_.SemainesCours, fiche_.SemainesPotentielles);
}

TEST_F(SupCreationCoursBoites, UntickingNotPlaceableTicksAgainTheMobileBoxOfThePlaceKindChosen) {
  const struct {
    bool Variable, Cumulable;
    Byte Place, Mode;
  } cas[] = {{false, false, 0, 1}, {true, false, 1, 1}, {true, true, 2, 2}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Variable << c.Cumulable);
    SetUp();
    b_ = TBoitesPlacement();
    b_.MemoireSeances = 3;
    if (c.Variable) b_.ChoisirPlaceVariable(fiche_);
    if (c.Cumulable)
      b_.CocherCumulables(true, fiche_);
    else if (c.Variable)
      b_.CocherMobilesVariable(true, fiche_);
    else
      b_.CocherMobilesFixe(true, fiche_);
    b_.CocherNonPlacable(true, fiche_);
    EXPECT_FALSE(b_.PlacementActif);
    EXPECT_FALSE(b_.MobilesFixe || b_.MobilesVariable || b_.Cumulables);
    EXPECT_EQ(fiche_.ModeSeances, 0);
    b_.CocherNonPlacable(false, fiche_);
    EXPECT_TRUE(b_.PlacementActif);
    Attendre(c.Place, c.Mode, 3);
  }
}

// The dialog's view of the boxes: each box as the boxes hold it, enabled
// only where its place kind offers it, and nothing of the placement enabled
// on a course that cannot be placed.
TEST_F(SupCreationCoursBoites, TheViewEnablesTheBoxesOfThePlaceKindWhileTheCourseIsPlaceable) {
  b_.MemoireSeances = 8;
  b_.ChoisirPlaceVariable(fiche_);
  b_.CocherCumulables(true, fiche_);
  const struct Cas {
    bool NonPlacable;
    bool Coches[3], Actifs[3];  // fixed mobile, variable mobile, cumulable
    bool Placement;
  } cas[] = {
      {false, {false, false, true}, {false, true, true}, true},
      {true, {false, false, false}, {false, false, false}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.NonPlacable);
    b_.CocherNonPlacable(c.NonPlacable, fiche_);
    TVueCreationCours v;
    AfficherPlacementCreation(b_, v);
    const TEtatControle* boites[] = {&v.CheckBoxMobilesFixe, &v.CheckBoxMobilesVariable, &v.CheckBoxCumulables};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(bool(boites[i]->Coche), c.Coches[i]) << i;
      EXPECT_EQ(bool(boites[i]->Actif), c.Actifs[i]) << i;
    }
    for (const TEtatControle* e : {&v.GBPlacement, &v.BtnPlaceFixe, &v.BtnPlaceVariable})
      EXPECT_EQ(bool(e->Actif), c.Placement);
  }
  // Placeable again: the cumulable tick is back, enabled.
  b_.CocherNonPlacable(false, fiche_);
  TVueCreationCours v;
  AfficherPlacementCreation(b_, v);
  EXPECT_TRUE(v.CheckBoxCumulables.Coche);
  EXPECT_TRUE(v.CheckBoxCumulables.Actif);
}

TEST(SupCreationCours, TheAccessChoicesFollowTheProtectionAndTheSiteTheSitesInUse) {
  const struct Cas {
    bool Protege, Personnalise;
    bool Choix, Bouton;
  } cas[] = {{false, false, false, false}, {false, true, false, false}, {true, false, true, false},
             {true, true, true, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Protege << c.Personnalise);
    TVueCreationCours v;
    AfficherProtectionCreation(c.Protege, c.Personnalise, v);
    EXPECT_EQ(bool(v.RBUtilisateurGroupe.Actif), c.Choix);
    EXPECT_EQ(bool(v.RBPersonnalise.Actif), c.Choix);
    EXPECT_EQ(bool(v.BtnAccesLimite.Actif), c.Bouton);
    // The other controls are left alone.
    EXPECT_FALSE(v.ComboBoxSite.Ecrit());
  }
  for (bool sites : {false, true}) {
    TVueCreationCours v;
    AfficherSiteCreation(sites, v);
    for (const TEtatControle* e : {&v.LabelSite, &v.ComboBoxSite, &v.BtnAccesSite}) EXPECT_EQ(bool(e->Actif), sites);
    EXPECT_FALSE(v.GBPlacement.Ecrit());
  }
}

TEST(SupCreationCours, AMultipleRoomTakesNewWeeksOnItsFirstOccurrenceFirst) {
  TypeDomaineHebdomadaire premiere = Semaines({1, 2}), seconde;
  const std::vector<TypeDomaineHebdomadaire*> occurrences{&premiere, &seconde};
  PropagerSemainesOccurrences(occurrences, Semaines({2, 3}), true);
  EXPECT_EQ(premiere, Semaines({1, 2, 3}));
  EXPECT_EQ(seconde, Semaines({2}));
  // Removal starts from the last occurrence.
  PropagerSemainesOccurrences(occurrences, Semaines({2}), false);
  EXPECT_EQ(premiere, Semaines({1, 2, 3}));
  EXPECT_TRUE(seconde.EstVide());
  PropagerSemainesOccurrences(occurrences, Semaines({2, 3}), false);
  EXPECT_EQ(premiere, Semaines({1}));
}

}  // namespace sup_creation_cours_test

namespace sup_creation_cours_test {

// Course weeks added or removed: the potential weeks change, the course
// weeks and session count follow them without mobility, every entry takes
// the weeks (within the potential weeks on addition), a room's two
// occurrence entries share them.
TEST(SupCreationCours, NewCourseWeeksGoToThePotentialWeeksAndEveryEntry) {
  struct Cas {
    Byte Mobilite;
    TypeDomaineHebdomadaire Semaines;
    bool Ajout;
    TypeDomaineHebdomadaire Potentielles, Cours, Professeur, Salle1, Salle2;
    Integer Seances;
  };
  const Cas cas[] = {
      // Weeks 4 and 5 added: the room's first occurrence lacks 5, passes 4 on.
      {0, Semaines({4, 5}), true, Semaines({1, 2, 3, 4, 5}), Semaines({1, 2, 3, 4, 5}), Semaines({1, 2, 4, 5}),
       Semaines({1, 2, 3, 4, 5}), Semaines({3, 4}), 5},
      // Week 3 removed: from the last occurrence first, until none is left.
      {0, Semaines({3}), false, Semaines({1, 2, 4}), Semaines({1, 2, 4}), Semaines({1, 2}), Semaines({1, 2, 3, 4}),
       Semaines({}), 3},
      // A mobile course keeps its course weeks and sessions.
      {1, Semaines({6}), true, Semaines({1, 2, 3, 4, 6}), Semaines({}), Semaines({1, 2, 6}),
       Semaines({1, 2, 3, 4, 6}), Semaines({3}), 7},
      // Nothing for no week.
      {0, Semaines({}), true, Semaines({1, 2, 3, 4}), Semaines({1, 2, 3, 4}), Semaines({1, 2}),
       Semaines({1, 2, 3, 4}), Semaines({3}), 4},
  };
  for (const Cas& c : cas) {
    DonneesFicheCours k;
    k.ModeSeances = c.Mobilite;
    k.SemainesPotentielles = Semaines({1, 2, 3, 4});
    k.SemainesCours = c.Mobilite ? Semaines({}) : k.SemainesPotentielles;
    k.NombreSeances = c.Mobilite ? 7 : 4;
    Ajouter(k, RF_Professeurs, 5, Semaines({1, 2}));
    Ajouter(k, RF_Salles, 9, Semaines({1, 2, 3, 4}));
    Ajouter(k, RF_Salles, 9, Semaines({3}));
    ModifierSemainesCoursCreation(k, c.Semaines, c.Ajout);
    EXPECT_EQ(k.SemainesPotentielles, c.Potentielles) << int(c.Mobilite) << c.Ajout;
    EXPECT_EQ(k.SemainesCours, c.Cours) << int(c.Mobilite) << c.Ajout;
    EXPECT_EQ(k.NombreSeances, c.Seances) << int(c.Mobilite) << c.Ajout;
    EXPECT_EQ(k.Entrees[0]->Semaines, c.Professeur) << int(c.Mobilite) << c.Ajout;
    EXPECT_EQ(k.Entrees[1]->Semaines, c.Salle1) << int(c.Mobilite) << c.Ajout;
    EXPECT_EQ(k.Entrees[2]->Semaines, c.Salle2) << int(c.Mobilite) << c.Ajout;
  }
  // The resource row: weeks taken out and put in, the others kept.
  EntreeFicheCours e;
  e.Semaines = Semaines({1, 2, 3, 30});
  ModifierSemainesRessourceCreation(e, Semaines({1, 2, 3}), Semaines({2, 3, 4}));
  EXPECT_EQ(e.Semaines, Semaines({2, 3, 4, 30}));
}

}  // namespace sup_creation_cours_test

namespace sup_creation_cours_test {

// A stroke started on an unavailable place clears the rectangle it spans;
// moving back shrinks the rectangle and gives the places outside it back;
// a stroke started on a free place fills.
TEST(SupCreationCours, APaintStrokeFillsOrClearsTheRectangleItSpans) {
  constexpr Integer parJour = 4;  // place = column x 4 + row
  EnsemblePlaces places;
  for (Integer p : {0, 1, 4, 5, 9}) places.set(std::size_t(p));
  TTraitGrilleCreation trait;
  EXPECT_FALSE(trait.Deplacer(places, 5, parJour));  // no stroke
  trait.Appuyer(places, 0, parJour);
  EXPECT_TRUE(trait.Retirer);
  EXPECT_FALSE(places.test(0));
  EXPECT_TRUE(trait.Deplacer(places, 5, parJour));  // columns 0-1, rows 0-1
  for (Integer p : {0, 1, 4, 5}) EXPECT_FALSE(places.test(std::size_t(p))) << p;
  EXPECT_TRUE(places.test(9));
  EXPECT_FALSE(trait.Deplacer(places, 5, parJour));  // the same place
  EXPECT_TRUE(trait.Deplacer(places, 1, parJour));   // back to column 0
  EXPECT_FALSE(places.test(0));
  EXPECT_FALSE(places.test(1));
  EXPECT_TRUE(places.test(4));
  EXPECT_TRUE(places.test(5));
  trait.Relacher();
  EXPECT_FALSE(trait.Deplacer(places, 9, parJour));

  trait.Appuyer(places, 2, parJour);
  EXPECT_FALSE(trait.Retirer);
  trait.Deplacer(places, 11, parJour);  // columns 0-2, rows 2-3
  for (Integer p : {2, 3, 6, 7, 10, 11}) EXPECT_TRUE(places.test(std::size_t(p))) << p;
  EXPECT_FALSE(places.test(8));
  trait.Relacher();
}

}  // namespace sup_creation_cours_test
