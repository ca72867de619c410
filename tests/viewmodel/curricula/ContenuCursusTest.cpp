// The curriculum contents' trees over the curricula base
// (tests/viewmodel/BaseCursusEssai.h): rows with their curricula, "XXh00"
// merges of differing hours, levels and group toggles, the duration and
// typology changes, the contributions and relations of selected rows; and
// the module selection's tree built from them.
#include "viewmodel/curricula/ContenuCursus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewmodel/BaseCursusEssai.h"
#include "database/RecordStore.h"
#include "platform/SysUtils.h"
#include "viewmodel/curricula/SelectionModulesCursus.h"

namespace contenucursustest {

// The shown rows: level, texts, duration and number of curricula.
std::vector<std::string> LignesHorsModules() {
  std::vector<std::string> r;
  for (Integer i = 1; i <= NombreLignesVisiblesHorsModules(); ++i) {
    const Cardinal n = LigneHorsModuleALaPosition(i);
    LigneArbreHorsModule l{};
    if (!XiCopierFiche(ArbreCursusHorsModules, n, &l)) continue;
    r.push_back(std::to_string(l.Niveau) + "|" + LireChaineCourte(l.Texte1, 100) + "|" + LireChaineCourte(l.Texte2, 100) +
                "|" + TexteDureeHorsModule(l) + "|" + std::to_string(CursusDeLigneHorsModule(n).size()));
  }
  return r;
}

std::vector<std::string> LignesModules(LigneArbreModule* t, const std::vector<std::vector<Cardinal>>* = nullptr) {
  std::vector<std::string> r;
  for (Integer i = 1; i <= NombreLignesVisiblesArbre(t); ++i) {
    LigneArbreModule l{};
    const Cardinal n = XiFicheALaPosition(t, Cardinal(i), IndexArbreAffichage);
    if (!XiCopierFiche(t, n, &l)) continue;
    std::string s = std::to_string(l.Niveau) + "|" + LireChaineCourte(l.Texte1, 100) + "|" +
                    LireChaineCourte(l.Texte2, 100) + "|" + LireChaineCourte(l.Texte3, 100) + "|" + TexteDureeModule(l);
    if (t == ArbreCursusModules) s += "|" + std::to_string(CursusDeLigneModule(n).size());
    r.push_back(s);
  }
  return r;
}

Cardinal LigneHorsModuleDeTexte(const std::string& texte1, const std::string& texte2) {
  for (Integer i = 1; i <= NombreLignesVisiblesHorsModules(); ++i) {
    LigneArbreHorsModule l{};
    const Cardinal n = LigneHorsModuleALaPosition(i);
    if (XiCopierFiche(ArbreCursusHorsModules, n, &l) && LireChaineCourte(l.Texte1, 100) == texte1 &&
        LireChaineCourte(l.Texte2, 100) == texte2)
      return n;
  }
  ADD_FAILURE() << texte1 << " " << texte2;
  return 0;
}

class ContenuCursusTest : public cursusessai::BaseCursus {
 protected:
  void TearDown() override {
    LibererArbreCursus();
    LibererArbreSelectionModules();
    cursusessai::BaseCursus::TearDown();
  }
};

// Two curricula: a subject and typology both carry at other hours shows
// "XXh00" and empties its group's total; at equal hours the common value; a
// row of one curriculum counts one.
TEST_F(ContenuCursusTest, TreesWithMergesAndCounts) {
  cursusessai::ApportEssai(GenreApportCursus, base_.C2, 3, base_.TD, 300);   // C1: 2h
  cursusessai::ApportEssai(GenreApportCursus, base_.C2, 2, base_.Cours, 1000);  // C1: 10h too
  ConstruireArbreCursus({base_.C1, base_.C2}, true, true, 3, 2);
  EXPECT_EQ(LignesHorsModules(), (std::vector<std::string>{
                                     "1|M2 - Matiere 2||14h00|2",
                                     "2|M2 - Matiere 2|Cours|10h00|2",
                                     "2|M2 - Matiere 2|TD|4h00|1",
                                     "1|M3 - Matiere 3|||2",
                                     "2|M3 - Matiere 3|TD|XXh00|2",
                                 }));
  EXPECT_EQ(LignesModules(ArbreCursusModules), (std::vector<std::string>{
                                                   "1|Atelier|||4h30|2",
                                                   "2|Atelier|M4 - Matiere 4||3h00|2",
                                                   "3|Atelier|M4 - Matiere 4|Cours|3h00|2",
                                                   "2|Atelier|M5 - Matiere 5||1h30|2",
                                                   "3|Atelier|M5 - Matiere 5|TD|1h30|2",
                                                   "1|Projet|||0h54|1",
                                                   "2|Projet|M6 - Matiere 6||0h54|1",
                                                   "3|Projet|M6 - Matiere 6|Aucun|0h54|1",
                                               }));
  // Grouped by typology: the typology first.
  ConstruireArbreCursus({base_.C1}, false, false, 1, 2);
  EXPECT_EQ(LignesHorsModules(), (std::vector<std::string>{
                                     "1|Cours||10h00|1",
                                     "2|Cours|M2 - Matiere 2|10h00|1",
                                     "1|TD||2h00|1",
                                     "2|TD|M3 - Matiere 3|2h00|1",
                                 }));
  EXPECT_EQ(LignesModules(ArbreCursusModules), (std::vector<std::string>{"1|Atelier|||4h30|1", "1|Projet|||0h54|1"}));
  ConstruireArbreCursus({}, true, true, 3, 2);
  EXPECT_EQ(NombreLignesVisiblesHorsModules(), 0);
  EXPECT_EQ(NombreLignesVisiblesModules(), 0);
}

TEST_F(ContenuCursusTest, LevelsAndToggles) {
  ConstruireArbreCursus({base_.C1}, true, true, 3, 2);
  AppliquerNiveauHorsModules(1);
  EXPECT_EQ(NombreLignesVisiblesHorsModules(), 2);
  BasculerLigneHorsModule(LigneHorsModuleALaPosition(1));  // M2 - Matiere 2 opens
  EXPECT_EQ(LignesHorsModules(), (std::vector<std::string>{"1|M2 - Matiere 2||10h00|1", "2|M2 - Matiere 2|Cours|10h00|1",
                                                           "1|M3 - Matiere 3||2h00|1"}));
  // A module opens on its groups, their details hidden; then closes.
  AppliquerNiveauModules(1);
  EXPECT_EQ(NombreLignesVisiblesModules(), 2);
  BasculerLigneModule(LigneModuleALaPosition(1));
  EXPECT_EQ(NombreLignesVisiblesModules(), 4);
  BasculerLigneModule(LigneModuleALaPosition(2));  // the first group shows its detail
  EXPECT_EQ(NombreLignesVisiblesModules(), 5);
  BasculerLigneModule(LigneModuleALaPosition(1));
  EXPECT_EQ(NombreLignesVisiblesModules(), 2);
  AppliquerNiveauModules(3);
  EXPECT_EQ(NombreLignesVisiblesModules(), 8);
}

// A new duration goes to each curriculum of the row whose hours differ;
// a typology change refused for a pair the curriculum carries is counted.
TEST_F(ContenuCursusTest, DurationTypologyAndDeletionSets) {
  cursusessai::ApportEssai(GenreApportCursus, base_.C2, 3, base_.TD, 300);
  ConstruireArbreCursus({base_.C1, base_.C2}, true, true, 3, 2);
  const Cardinal detail = LigneHorsModuleDeTexte("M3 - Matiere 3", "TD");
  EXPECT_EQ(ModifierDureeLignesHorsModules({detail}, 180), 1);  // C2 had 3h already
  ASSERT_TRUE(AllerApportMatiere(GenreApportCursus, base_.C1, 3, base_.TD));
  EXPECT_EQ(ApportsMatiere()->Valeur, 300);
  EXPECT_EQ(ModifierDureeLignesHorsModules({detail}, 180), 0);
  // C1 carries M3 - Matiere 3 in Cours too: its move refused, C2's done.
  cursusessai::ApportEssai(GenreApportCursus, base_.C1, 3, base_.Cours, 100);
  ConstruireArbreCursus({base_.C1, base_.C2}, true, true, 3, 2);
  Integer essais = 0;
  EXPECT_EQ(ModifierTypeLignesHorsModules({LigneHorsModuleDeTexte("M3 - Matiere 3", "TD")}, base_.Cours, essais), 1);
  EXPECT_EQ(essais, 2);
  EXPECT_TRUE(AllerApportMatiere(GenreApportCursus, base_.C1, 3, base_.TD));
  EXPECT_TRUE(AllerApportMatiere(GenreApportCursus, base_.C2, 3, base_.Cours));
  ConstruireArbreCursus({base_.C1, base_.C2}, true, true, 3, 2);
  const std::vector<Cardinal> apports =
      ApportsDesLignesHorsModules({LigneHorsModuleDeTexte("M3 - Matiere 3", "Cours"), LigneHorsModuleALaPosition(1)},
                                  {base_.C1, base_.C2});
  EXPECT_EQ(apports.size(), 2u) << "both curricula's Cours; the group row brings nothing";
  const std::vector<Cardinal> relations =
      RelationsDesLignesModules({LigneModuleALaPosition(1), LigneModuleALaPosition(2)}, {base_.C1, base_.C2});
  EXPECT_EQ(relations.size(), 2u) << "Atelier in both curricula; a group row brings nothing";
}

// The selection offers the modules not related to every curriculum and
// repeating none of their common pairs; ticks survive a rebuild.
TEST_F(ContenuCursusTest, SelectionTree) {
  const Cardinal m3 = cursusessai::NouveauModuleEssai("Pratique");
  cursusessai::ApportEssai(GenreApportModule, m3, 4, base_.Cours, 200);  // Atelier's pair
  const Cardinal m4 = cursusessai::NouveauModuleEssai("Stage");
  cursusessai::ApportEssai(GenreApportModule, m4, 7, base_.TP, 600);
  cursusessai::ApportEssai(GenreApportModule, m4, 8, base_.TP, 100);
  const Cardinal m5 = cursusessai::NouveauModuleEssai("Stage", "S2");
  RemplirSelectionModulesCursus({base_.C1, base_.C2}, true, 1);
  EXPECT_EQ(LignesModules(ArbreSelectionModules),
            (std::vector<std::string>{"1|Projet|||0h54", "1|Stage|||7h00", "1|" + LibelleModule(m5) + "|||0h00"}));
  RemplirSelectionModulesCursus({base_.C1, base_.C2}, false, 3);
  // Projet: 3 rows; Stage: its module, one TP group, two details; S2: 1.
  EXPECT_EQ(NombreLignesSelectionModulesVisibles(), 3 + 4 + 1);
  EXPECT_TRUE(ModulesCochesSelection().empty());
  BasculerCocheSelectionModules(LigneSelectionModulesALaPosition(2));  // a group row: nothing
  EXPECT_TRUE(ModulesCochesSelection().empty());
  for (Integer i = 1; i <= NombreLignesSelectionModulesVisibles(); ++i) {
    LigneArbreModule l{};
    XiCopierFiche(ArbreSelectionModules, LigneSelectionModulesALaPosition(i), &l);
    if (l.Niveau == NiveauModuleArbre && l.Module != base_.M2)
      BasculerCocheSelectionModules(LigneSelectionModulesALaPosition(i));
  }
  EXPECT_EQ(ModulesCochesSelection(), (std::vector<Cardinal>{m4, m5}));
  RemplirSelectionModulesCursus({base_.C1, base_.C2}, true, 3);
  EXPECT_TRUE(ModulesCochesSelection().empty());
  CocherModulesSelection({m4, m5});
  EXPECT_EQ(ModulesCochesSelection(), (std::vector<Cardinal>{m4, m5}));
  // C3 alone: every module but Pratique's twin pairs... all offered.
  RemplirSelectionModulesCursus({base_.C3}, true, 1);
  EXPECT_EQ(NombreLignesSelectionModulesVisibles(), 5);
  (void)m3;
}

TEST_F(ContenuCursusTest, FailureMessage) {
  const TBilanRelationsModules bilan{12, 6};
  EXPECT_EQ(MessageEchecSelectionModulesCursus(bilan, {base_.C1}),
            "EcrLstSelectionCursuMessageEchec EcrLstSelectionCursusMessageEchecMono " + LibelleCursus(base_.C1) +
                " : 6/12");
  EXPECT_EQ(MessageEchecSelectionModulesCursus(bilan, {base_.C1, base_.C2}),
            "EcrLstSelectionCursuMessageEchec EcrLstSelectionCursusMessageEchecMulti : 6/12");
}

// The display's view (the rule is the module display's, tested there): its
// contents are the trees' window.
TEST(AffichageCursus, TheViewShowsTheTreesWindowOrTheMessage) {
  const TVueAffichageCursus avec = VueAffichageCursus(true, true, false);
  EXPECT_TRUE(avec.PanelFenetreCursus.Visible);
  EXPECT_FALSE(avec.LabelMessageAucuneSelection.Visible);
  EXPECT_FALSE(avec.BtnCrayonType.Actif);
  const TVueAffichageCursus sans = VueAffichageCursus(false, true, true);
  EXPECT_FALSE(sans.PanelFenetreCursus.Visible);
  EXPECT_TRUE(sans.LabelMessageAucuneSelection.Visible);
  EXPECT_TRUE(sans.BtnCrayonDuree.Actif);
}

}  // namespace contenucursustest
