// The module contents' table and the panes of the curricula and modules
// lists over the curricula base (BaseCursusEssai.h), with a third module
// "Pratique" (Matiere 4 Cours 2h, Matiere 5 TD 1h30) in no curriculum.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewmodel/BaseCursusEssai.h"
#include "viewmodel/curricula/ContenuModules.h"
#include "viewmodel/curricula/VoletsCursus.h"

namespace contenumodulestest {

// Builds the contents table from chosen modules and compares its shown rows, durations and changes
// with the curricula base, then does the same for the two panes. Lignes reads the rows as
// displayed, while Ligne finds one row's number by its key for the calls that act on rows. A row
// number belongs to the table as last built, so tests build first and look rows up afterwards.
class ContenuModules : public cursusessai::BaseCursus {
 protected:
  void SetUp() override {
    cursusessai::BaseCursus::SetUp();
    m3_ = cursusessai::NouveauModuleEssai("Pratique");
    // Durations are in hundredths of an hour: 200 is 2h00 and 150 is 1h30. Subject 4 in Cours
    // differs from the 3h00 of Atelier, while subject 5 in TD equals its 1h30, which gives one
    // differing and one common row.
    cursusessai::ApportEssai(GenreApportModule, m3_, 4, base_.Cours, 200);
    cursusessai::ApportEssai(GenreApportModule, m3_, 5, base_.TD, 150);
  }
  void TearDown() override {
    LibererContenuModules();
    LibererVoletDiplomes();
    LibererListeCursusDesModules();
    cursusessai::BaseCursus::TearDown();
  }
  // The shown rows: level, texts, duration, modules count.
  static std::vector<std::string> Lignes() {
    std::vector<std::string> lignes;
    for (Integer r = 1; r <= NombreLignesContenuVisibles(); ++r) {
      // The table is read through its current record, so it must be positioned on each displayed
      // row before the reference is taken.
      XiAllerA(TableContenuModules, IndexContenuAffichage, Cardinal(r));
      const LigneContenuModule& l = *TableContenuModules;
      lignes.push_back(std::to_string(l.Niveau) + " " + LireChaineCourte(l.Texte1, 100) + "/" +
                       LireChaineCourte(l.Texte2, 100) + " " + TexteDureeContenu(l) + " x" +
                       std::to_string(ModulesDeLigneContenu(XiNumeroCourant(TableContenuModules)).size()));
    }
    return lignes;
  }
  // Group rows hold 0 for the field they do not group by: with subjects first, (1, 4, 0) is the
  // group of subject 4 and (2, 4, Cours) its detail. Returns 0 when no row matches.
  static Cardinal Ligne(Integer niveau, Cardinal matiere, Cardinal typologie) {
    for (bool lu = XiPremier(TableContenuModules, IndexContenuCle); lu; lu = XiSuivant(TableContenuModules, IndexContenuCle))
      if (TableContenuModules->Niveau == niveau && TableContenuModules->Matiere == matiere &&
          TableContenuModules->Typologie == typologie)
        return XiNumeroCourant(TableContenuModules);
    return 0;
  }
  Cardinal m3_ = 0;
};

TEST_F(ContenuModules, RowsMergeModulesAndMarkDifferingDurations) {
  ConstruireContenuModules({base_.M1, m3_}, true, 2);
  // With 3h00 in one module and 2h00 in the other, the detail shows XXh00 and its group an empty
  // duration. The final count is the number of modules behind the row.
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"1 M4 - Matiere 4/  x2", "2 M4 - Matiere 4/Cours XXh00 x2",
                                                 "1 M5 - Matiere 5/ 1h30 x2", "2 M5 - Matiere 5/TD 1h30 x2"}));
  // The hint lists the duration of each module only where they differ; a common duration gives an
  // empty text.
  EXPECT_EQ(HintDureesContenu(Ligne(2, 4, base_.Cours)), "Atelier :        3h00\r\nPratique :        2h00");
  EXPECT_EQ(HintDureesContenu(Ligne(2, 5, base_.TD)), "");
  // Typologies first: one group per typology.
  ConstruireContenuModules({base_.M1, base_.M2}, false, 2);
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"1 Aucun/ 0h54 x1", "2 Aucun/M6 - Matiere 6 0h54 x1", "1 Cours/ 3h00 x1",
                                                 "2 Cours/M4 - Matiere 4 3h00 x1", "1 TD/ 1h30 x1",
                                                 "2 TD/M5 - Matiere 5 1h30 x1"}));
}

TEST_F(ContenuModules, LevelsAndGroupTogglesShowTheDetailRows) {
  ConstruireContenuModules({base_.M1}, true, 1);
  EXPECT_EQ(NombreLignesContenuVisibles(), 2);
  // Opening one group adds its single detail, so 2 rows become 3 and the other group stays closed.
  BasculerGroupeContenu(Ligne(1, 4, 0));
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"1 M4 - Matiere 4/ 3h00 x1", "2 M4 - Matiere 4/Cours 3h00 x1",
                                                 "1 M5 - Matiere 5/ 1h30 x1"}));
  BasculerGroupeContenu(Ligne(1, 4, 0));
  EXPECT_EQ(NombreLignesContenuVisibles(), 2);
  // Level 2 shows both groups with their details, 4 rows, and level 0 hides even the groups.
  AppliquerNiveauContenu(2);
  EXPECT_EQ(NombreLignesContenuVisibles(), 4);
  AppliquerNiveauContenu(0);
  EXPECT_EQ(NombreLignesContenuVisibles(), 0);
  // A module without name contributes nothing; no module, no row.
  ConstruireContenuModules({}, true, 2);
  EXPECT_EQ(NombreLignesContenuVisibles(), 0);
}

TEST_F(ContenuModules, DurationAndTypologyChanges) {
  // 60 minutes on a row of 54 minutes (90 hundredths): 100 hundredths.
  ConstruireContenuModules({base_.M2}, true, 2);
  // The result counts the contributions really changed: 90 hundredths become 100, so one.
  EXPECT_EQ(DefinirDureeLignesContenu({Ligne(2, 6, base_.Aucun)}, 60), 1);
  ASSERT_TRUE(AllerApportMatiere(GenreApportModule, base_.M2, 6, base_.Aucun));
  EXPECT_EQ(ApportsMatiere()->Valeur, 100);
  // The same duration again changes nothing; a group row is no detail row.
  ConstruireContenuModules({base_.M2}, true, 2);
  EXPECT_EQ(DefinirDureeLignesContenu({Ligne(2, 6, base_.Aucun), Ligne(1, 6, 0)}, 60), 0);
  // A typology the curriculum brings for the subject already is refused.
  cursusessai::ApportEssai(GenreApportModule, base_.M2, 2, base_.Aucun, 100);
  // The contribution was added after the last build, so the table must be rebuilt before its row
  // can be found.
  ConstruireContenuModules({base_.M2}, true, 2);
  Integer essais = 0;
  // This call returns the refusals, and essais receives the number of attempts. Subject 2 in Cours
  // is already carried by a curriculum that uses this module, so the single attempt is refused.
  EXPECT_EQ(ModifierTypeLignesContenu({Ligne(2, 2, base_.Aucun)}, base_.Cours, essais), 1);
  EXPECT_EQ(essais, 1);
  // One refusal out of one attempt gives the plain message, while 2 out of 3 adds the proportion.
  EXPECT_EQ(MessageModificationTypeImpossible(1, essais), "EcrAffModuleModificationTypeImpossible");
  EXPECT_EQ(MessageModificationTypeImpossible(2, 3), "EcrAffModuleCertaineModificationTypeImpossible : 2/3.");
  // Another typology is accepted.
  EXPECT_EQ(ModifierTypeLignesContenu({Ligne(2, 2, base_.Aucun)}, base_.TP, essais), 0);
  EXPECT_TRUE(AllerApportMatiere(GenreApportModule, base_.M2, 2, base_.TP));
  // The contributions of the rows for the selected modules.
  ConstruireContenuModules({base_.M1, m3_}, true, 2);
  // Both modules carry subject 4 in Cours, so one detail row yields two contributions; the group
  // row yields none.
  EXPECT_EQ(ApportsDesLignesContenu({Ligne(2, 4, base_.Cours)}, {base_.M1, m3_}).size(), 2u);
  EXPECT_EQ(ApportsDesLignesContenu({Ligne(1, 4, 0)}, {base_.M1, m3_}).size(), 0u);
}

TEST_F(ContenuModules, PanesCountTheSelectedElements) {
  cursusessai::SuivreCursus(base_.Classe6B, base_.C2);
  auto diplomes = [] {
    std::vector<std::string> lignes;
    for (bool lu = XiPremier(TableDiplomesCursus, 1); lu; lu = XiSuivant(TableDiplomesCursus, 1))
      lignes.push_back(LireChaineCourte(TableDiplomesCursus->TexteTri, 50) + "|" +
                       std::to_string(TableDiplomesCursus->NombreCursus));
    return lignes;
  };
  RemplirVoletDiplomes({base_.C1}, false);
  EXPECT_EQ(diplomes(), (std::vector<std::string>{"6A |1"}));
  // Two curricula, each followed by another class: both rows partial.
  RemplirVoletDiplomes({base_.C1, base_.C2}, false);
  // Each class follows one of the two selected curricula, so both count 1 out of 2, which is what
  // makes a row partial.
  EXPECT_EQ(diplomes(), (std::vector<std::string>{"6A |1", "6B |1"}));
  EXPECT_TRUE(LigneVoletPartielle(1, 2));
  RemplirVoletDiplomes({base_.C3}, false);
  EXPECT_TRUE(diplomes().empty());

  auto cursus = [] {
    std::vector<std::string> lignes;
    for (bool lu = XiPremier(TableCursusDesModules, 1); lu; lu = XiSuivant(TableCursusDesModules, 1))
      lignes.push_back(LireChaineCourte(TableCursusDesModules->Libelle, 50) + "|" +
                       std::to_string(TableCursusDesModules->Nombre));
    return lignes;
  };
  RemplirListeCursusDesModules({base_.M1, base_.M2});
  // The count is how many of the selected modules the curriculum uses: one uses both, the other a
  // single one.
  EXPECT_EQ(cursus(), (std::vector<std::string>{"Bac Pro|2", "CAP|1"}));
  RemplirListeCursusDesModules({m3_});
  EXPECT_TRUE(cursus().empty());
}

// The display's view: the contents or the message, the pens enabled only
// on chosen rows of a base open for changes.
TEST(AffichageModule, TheViewShowsTheContentsOrTheMessageAndEnablesThePens) {
  // The last case has no contents but still enables the pens: they depend on the base and the
  // chosen rows, not on what is displayed.
  const struct Cas {
    bool contenu, modifiable, lignes, crayons;
  } cas[] = {{true, true, true, true}, {true, true, false, false}, {true, false, true, false}, {false, true, true, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.contenu << c.modifiable << c.lignes);
    const TVueAffichageModule v = VueAffichageModule(c.contenu, c.modifiable, c.lignes);
    EXPECT_EQ(bool(v.ListeModule.Visible), c.contenu);
    EXPECT_EQ(bool(v.LabelMessageAucuneSelection.Visible), !c.contenu);
    EXPECT_EQ(bool(v.BtnCrayonType.Actif), c.crayons);
    EXPECT_EQ(bool(v.BtnCrayonDuree.Actif), c.crayons);
  }
}

}  // namespace contenumodulestest
