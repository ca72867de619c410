// The subject contributions frame's rules over the curricula base
// (BaseCursusEssai.h): the grouping order changing the levels, the columns,
// the headings and the hints together; the level buttons' depths (never 2
// without modules); folding a group hiding all its descendants and
// unfolding it showing its children only; which rows take a tick (an
// incompatible one never, a class's never) and the tick written; nothing
// in consultation; the widths.
#include "viewmodel/ApportsMatiereEcran.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseCursusEssai.h"
#include "containers/EnsembleNumeros.h"
#include "netlib/Droits.h"
#include "viewmodel/TableApportsMatiere.h"

namespace apports_ecran_test {

// Puts the contributions table and its grouping criteria on top of the curricula base. The table,
// the criteria, the user's preferences and the working mode are globals, so what a test changes
// has to be undone before the next one.
class ApportsMatiereEcran : public cursusessai::BaseCursus {
 protected:
  void SetUp() override {
    BaseCursus::SetUp();
    // The last test switches ModeTravail to consultation and does not put it back itself.
    hooks_.Keep(ModeTravail);
  }
  void TearDown() override {
    // Freed while the base is still open; BaseCursus::TearDown closes it.
    LibererTableAffApportMatiere();
    // Remplir changes the criteria through DefinirNiveauxApportMatiere: order 1, for instance,
    // puts CritereDiplome first. These three lines put back subject, type, diploma.
    CritereApport1 = CritereMatiere;
    CritereApport2 = CritereType;
    CritereApport3 = CritereDiplome;
    BaseCursus::TearDown();
  }
  void Remplir(Integer ordre, bool modules, Integer profondeur, const std::vector<Cardinal>& diplomes) {
    // The preferences and the levels are set before the fill, so that the rows are built from
    // them. Compatible units only is turned off to let incompatible rows in, which the tick test
    // has to tell apart.
    ParametresUtilisateur()->ModifierApportsAvecModules(modules);
    ParametresUtilisateur()->ModifierApportsParDiplome(ordre);
    ParametresUtilisateur()->ModifierOptionAffichageApports(profondeur);
    ParametresUtilisateur()->ModifierUnitesCompatiblesSeulement(false);
    DefinirNiveauxApportMatiere(ordre);
    RemplirTableAffApportMatiere(TEnsembleNumeros(diplomes));
  }
  // The levels of the shown rows, in display order.
  static std::vector<Integer> Niveaux() {
    std::vector<Integer> v;
    // Stops at the first hidden row, which relies on the index placing the shown rows before the
    // hidden ones. The walk moves the table's current record, so a caller must use Aller again
    // before acting on a row.
    for (bool lu = XiPremier(TableAffApportMatiere, IndexApportsAffiches); lu && TableAffApportMatiere->Visible;
         lu = XiSuivant(TableAffApportMatiere, IndexApportsAffiches))
      v.push_back(TableAffApportMatiere->Niveau);
    return v;
  }
  // Makes the n-th shown row current.
  static void Aller(Cardinal rang) { ASSERT_TRUE(XiAllerA(TableAffApportMatiere, IndexApportsAffiches, rang)); }
};

// Order 7 is outside the known ones and must give the same result as order 1, the value
// OrdreApportValide also answers for 3.
TEST(ReglesApportsMatiere, AnOrderChangesLevelsColumnsHeadingsAndHintsTogether) {
  const struct {
    Integer ordre;
    bool modules;
    std::vector<std::string> colonnes;
    std::string titre1, hint1;
  } cas[] = {
      {0, false, {"2", "5", "1", "8", "3", "7"}, "SupConstMatière2", "EcrAffApportMatiereHintCumulMatiere"},
      {1, false, {"1", "2", "5", "8", "3", "7"}, "SupConstDiplome2", "EcrAffApportMatiereHintCumulDiplome"},
      {2, true, {"1", "6", "5", "2", "8", "3", "7"}, "SupConstDiplome2", "EcrAffApportMatiereHintCumulDiplome"},
      {0, true, {"6", "2", "5", "1", "8", "3", "7"}, "SupConstModule", "EcrAffApportMatiereHintCumulModule"},
      {7, false, {"1", "2", "5", "8", "3", "7"}, "SupConstDiplome2", "EcrAffApportMatiereHintCumulDiplome"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(OrdreColonnesApport(c.ordre, c.modules), c.colonnes) << c.ordre;
    EXPECT_EQ(TitreColonneApport(1, c.ordre, c.modules), c.titre1) << c.ordre;
    EXPECT_EQ(HintsNiveauxApport(c.ordre, c.modules).front(), c.hint1) << c.ordre;
    EXPECT_EQ(HintsNiveauxApport(c.ordre, c.modules).size(), c.modules ? 4u : 3u);
    // The module column shifts the following ones by one: the duration is column 6 with modules
    // and 5 without, and the column just before it has no title.
    EXPECT_EQ(TitreColonneApport(c.modules ? 6 : 5, c.ordre, c.modules), "SupConstDurée2");
    EXPECT_EQ(TitreColonneApport(c.modules ? 5 : 4, c.ordre, c.modules), "");
  }
  EXPECT_EQ(OrdreApportValide(3), 1);
  EXPECT_EQ(LargeurFicheApport(1), 400);
  EXPECT_EQ(LargeurFicheApport(7), 1300);
  const TLargeursApport l = LargeursColonnesApport(3, true, true, true, 16);
  // The sums are left open to show the parts taken off the same 205: 80 here, and 180 for the
  // diploma, where the last argument, 16, is added back.
  EXPECT_EQ(l.Matiere, 205 - 25 - 100);
  EXPECT_EQ(l.Diplome, 205 - 25 - 20 + 16 + 4);
  EXPECT_EQ(l.Module, 150);
}

// Depths are row levels from 0 to 3, and level 2 belongs to the modules. Without them button 3
// therefore jumps from depth 1 to 3, while with them it gives 2 and button 4 gives 3.
TEST_F(ApportsMatiereEcran, LevelButtonsWithoutModulesNeverGiveDepthTwo) {
  const struct { Integer bouton; bool modules; Integer profondeur; } cas[] = {
      {1, false, 0}, {2, false, 1}, {3, false, 3}, {3, true, 2}, {4, true, 3}};
  for (const auto& c : cas) EXPECT_EQ(ProfondeurBoutonNiveau(c.bouton, c.modules), c.profondeur) << c.bouton;
  Remplir(1, false, 3, {base_.Classe6A});
  EXPECT_EQ(CritereApport1, CritereDiplome);
  DeplierApportMatiere(ProfondeurBoutonNiveau(2, false));
  // Unfolding to a depth also writes that depth to the user's preferences.
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().OptionAffichageApports, 1);
  for (Integer n : Niveaux()) EXPECT_LE(n, 1);
  DeplierApportMatiere(ProfondeurBoutonNiveau(3, false));
  // Five contributions are expected although six lines of the base concern 6A: Matiere 2 is held
  // by both Bac Pro and the class, and counts once.
  const std::vector<Integer> tous = Niveaux();
  // 6A's own Matiere 2, Bac Pro's Matiere 3 and its modules' Matiere 4 to 6.
  EXPECT_EQ(std::count(tous.begin(), tous.end(), 3), 5);
}

TEST_F(ApportsMatiereEcran, FoldingHidesDescendantsUnfoldingShowsChildren) {
  Remplir(1, false, 3, {base_.Classe6A});
  // Taken with everything unfolded, as the upper bound for the partial unfolding below.
  const std::size_t tous = Niveaux().size();
  Aller(1);  // the diploma's group row
  ASSERT_EQ(TableAffApportMatiere->Niveau, 0);
  BasculerDeploiementApportMatiere();
  // With a single diploma loaded, folding its group leaves that one row.
  EXPECT_EQ(Niveaux(), std::vector<Integer>{0});
  // Niveaux has moved the current record, so the group row is made current again before it is
  // toggled.
  Aller(1);
  BasculerDeploiementApportMatiere();
  const std::vector<Integer> ouverts = Niveaux();
  EXPECT_LT(ouverts.size(), tous);
  // Only the subjects come back, not the contributions that were shown before the fold.
  for (std::size_t i = 1; i < ouverts.size(); ++i) EXPECT_EQ(ouverts[i], 1);
  // A subject opened: its contributions (level 3, no level 2 without modules).
  Aller(2);
  BasculerDeploiementApportMatiere();
  // Index 2 is the third row, just below the subject opened at rank 2.
  EXPECT_EQ(Niveaux()[2], 3);
}

TEST_F(ApportsMatiereEcran, TicksOfATDPartNotOfAClassNorIncompatible) {
  // TD1 follows CAP and gives the rows that may be ticked; 6A gives the class rows, which may not.
  Remplir(1, false, 3, {base_.TD1, base_.Classe6A});
  Integer cochables = 0, classes = 0;
  for (Cardinal r = 1; r <= Cardinal(NombreLignesApportsVisibles()); ++r) {
    Aller(r);
    // Group rows, at levels 0 to 2, have no tick to change.
    if (TableAffApportMatiere->Niveau != 3) {
      EXPECT_FALSE(CocheModifiableLigneApport());
      continue;
    }
    if (GenreDeRessource(TableAffApportMatiere->Diplome) == GenreClasse) {
      ++classes;
      EXPECT_FALSE(CocheModifiableLigneApport());
      // A class row refuses the tick but still accepts a change of period.
      EXPECT_TRUE(PeriodeModifiableLigneApport());
      continue;
    }
    EXPECT_EQ(CocheModifiableLigneApport(), TableAffApportMatiere->Incompatible == 0);
    if (!CocheModifiableLigneApport()) continue;
    ++cochables;
    EXPECT_EQ(TexteCocheLigneApport(), "");
    // Ticked, then unticked, so that the row is back to its first state before the next one is
    // tried.
    ASSERT_TRUE(BasculerCocheLigneApport());
    EXPECT_EQ(TexteCocheLigneApport(), "COCHE_VERTE");
    ASSERT_TRUE(BasculerCocheLigneApport());
    EXPECT_EQ(TexteCocheLigneApport(), "");
  }
  // Without these two counts the test would pass even if the loop had met no such row.
  EXPECT_GT(cochables, 0);
  EXPECT_GT(classes, 0);
  // Consultation: no edit at all.
  ModeTravail = ModeConsultation;
  Aller(1);
  EXPECT_FALSE(DroitModificationLigneApport());
}

}  // namespace apports_ecran_test
