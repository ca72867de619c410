// The student parts frame's rows: a class black when every selected
// student is in it, parts grey when only some are, option parts after the
// TD parts of their class, a part of another class under the separator,
// and the list's set-up in consultation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "viewmodel/ElevesEssai.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/main/PartiesEleves.h"
#include "viewmodel/courses/SupSelection.h"

namespace parties_eleves_test {

class PartiesEleves : public eleves_essai::BaseEleves {};

TEST_F(PartiesEleves, ClassBlackAndPartsGreyForTwoStudents) {
  const Cardinal classe = Classe("2NDE A");
  const Cardinal groupes = Partition(classe, "Groupes");
  const Cardinal g1 = Partie(groupes, "G1"), g2 = Partie(groupes, "G2");
  const Cardinal latin = Option(classe, "Latin");
  const Cardinal a = Eleve("DUPONT"), b = Eleve("MARTIN");
  for (Cardinal e : {a, b}) Inscrire(e, classe);
  Inscrire(a, g2);
  Inscrire(b, g1);
  Inscrire(a, latin);
  const std::vector<TLignePartieAffichee> l = LignesPartiesAffichees({a, b});
  ASSERT_EQ(l.size(), 4u);
  const struct {
    Cardinal ressource;
    bool complete;
  } attendu[] = {{classe, true}, {g1, false}, {g2, false}, {latin, false}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(l[i].Ressource, attendu[i].ressource) << i;
    EXPECT_EQ(LignePartieComplete(l[i], 2), attendu[i].complete) << i;
  }
  EXPECT_TRUE(l[3].Option);
  EXPECT_EQ(l[1].Porteur, classe);
  // One student alone: every row of his is black.
  for (const TLignePartieAffichee& r : LignesPartiesAffichees({a})) EXPECT_TRUE(LignePartieComplete(r, 1));
}

TEST_F(PartiesEleves, PartOfAnotherClassAfterTheSeparator) {
  const Cardinal premiere = Classe("1ERE B");
  const Cardinal seconde = Classe("2NDE A");
  const Cardinal g1 = Partie(Partition(premiere, "Groupes"), "G1");
  const Cardinal latin = Option(seconde, "Latin");
  const Cardinal e = Eleve("DUPONT");
  Inscrire(e, seconde);
  Inscrire(e, latin);
  Inscrire(e, g1);  // a part of a class he is not in
  const std::vector<TLignePartieAffichee> l = LignesPartiesAffichees({e});
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].Ressource, seconde);
  EXPECT_EQ(l[1].Ressource, latin);
  EXPECT_TRUE(l[2].Separateur());
  EXPECT_EQ(l[3].Ressource, g1);
  EXPECT_EQ(l[3].Textes[1], "1ERE B");
  // Without such a part, no separator.
  const Cardinal f = Eleve("MARTIN");
  Inscrire(f, seconde);
  for (const TLignePartieAffichee& r : LignesPartiesAffichees({f})) EXPECT_FALSE(r.Separateur());
  EXPECT_TRUE(LignesPartiesAffichees({}).empty());
}

// The selection dialog's TD parts for the students selected in the list:
// those all of them follow, with the parts of the same class linked to one.
TEST_F(PartiesEleves, TheSelectedStudentsCommonTDPartsWithTheirLinkedParts) {
  const Cardinal classe = Classe("2NDE A"), autre = Classe("2NDE B");
  const Cardinal groupes = Partition(classe, "Groupes"), langues = Partition(classe, "Langues");
  const Cardinal g1 = Partie(groupes, "G1"), g2 = Partie(groupes, "G2");
  Partie(langues, "L1");
  const Cardinal l2 = Partie(langues, "L2");
  const Cardinal b1 = Partie(Partition(autre, "Groupes"), "B1");
  ASSERT_TRUE(CreerLienPartieEntreRessources(g1, l2, false));  // same class
  ASSERT_TRUE(CreerLienPartieEntreRessources(g1, b1, false));  // another class
  const Cardinal a = Eleve("DUPONT"), b = Eleve("MARTIN"), c = Eleve("PETIT");
  for (Cardinal e : {a, b, c}) Inscrire(e, classe);
  for (Cardinal e : {a, b}) Inscrire(e, g1);
  Inscrire(c, g2);
  EXPECT_EQ(PartiesTDCommunesDesEleves({a, b}), (std::vector<Cardinal>{g1, l2}));
  EXPECT_EQ(PartiesTDCommunesDesEleves({c}), (std::vector<Cardinal>{g2}));
  EXPECT_TRUE(PartiesTDCommunesDesEleves({a, c}).empty());
  EXPECT_TRUE(PartiesTDCommunesDesEleves({}).empty());
  // Through the installer, from the students list's kept selection.
  hooks_.Keep(ServicesSelection);
  TypeTableIndices& gardee = InfosListes[TypeListeEleves].Selection;
  const TypeTableIndices avant = gardee;
  TableIndInitialiser(gardee);
  for (Cardinal e : {a, b}) TableIndInsererTrie(e, gardee);
  InstallerPartiesEleves();
  EXPECT_EQ(ServicesSelection.PartiesDesElevesSelectionnes(), (std::vector<Cardinal>{g1, l2}));
  TableIndLiberer(gardee);
  gardee = avant;
}

TEST(ReglagesListeParties, ConsultationHasOneFixedRowAndNoCreationLine) {
  const struct {
    bool consultation, droit;
    Integer fixes;
    bool creation, routine;
  } cas[] = {{true, true, 1, false, false}, {false, true, 2, true, true}, {false, false, 2, true, false}};
  for (const auto& c : cas) {
    const TReglagesListeParties r = ReglagesListeParties(c.consultation, c.droit);
    EXPECT_EQ(r.LignesFixes, c.fixes);
    EXPECT_EQ(r.AvecCreation, c.creation);
    EXPECT_EQ(r.RoutineCreation, c.routine);
  }
  EXPECT_EQ(LargeurFicheParties(1), 400);
  EXPECT_EQ(LargeurFicheParties(2), 540);
  EXPECT_EQ(LargeurFicheParties(5), 500);
}

}  // namespace parties_eleves_test
