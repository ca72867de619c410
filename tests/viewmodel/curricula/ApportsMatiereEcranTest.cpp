// The subject contributions frame's rules over the curricula base
// (BaseCursusEssai.h): the grouping order changing the levels, the columns,
// the headings and the hints together; the level buttons' depths (never 2
// without modules); folding a group hiding all its descendants and
// unfolding it showing its children only; which rows take a tick (an
// incompatible one never, a class's never) and the tick written; nothing
// in consultation; the widths.
#include "viewmodel/curricula/ApportsMatiereEcran.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewmodel/BaseCursusEssai.h"
#include "containers/EnsembleNumeros.h"
#include "netlib/Droits.h"
#include "viewmodel/curricula/TableApportsMatiere.h"

namespace apports_ecran_test {

class ApportsMatiereEcran : public cursusessai::BaseCursus {
 protected:
  void SetUp() override {
    BaseCursus::SetUp();
    hooks_.Keep(ModeTravail);
  }
  void TearDown() override {
    LibererTableAffApportMatiere();
    CritereApport1 = CritereMatiere;
    CritereApport2 = CritereType;
    CritereApport3 = CritereDiplome;
    BaseCursus::TearDown();
  }
  void Remplir(Integer ordre, bool modules, Integer profondeur, const std::vector<Cardinal>& diplomes) {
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
    for (bool lu = XiPremier(TableAffApportMatiere, IndexApportsAffiches); lu && TableAffApportMatiere->Visible;
         lu = XiSuivant(TableAffApportMatiere, IndexApportsAffiches))
      v.push_back(TableAffApportMatiere->Niveau);
    return v;
  }
  // Makes the n-th shown row current.
  static void Aller(Cardinal rang) { ASSERT_TRUE(XiAllerA(TableAffApportMatiere, IndexApportsAffiches, rang)); }
};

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
    EXPECT_EQ(TitreColonneApport(c.modules ? 6 : 5, c.ordre, c.modules), "SupConstDurée2");
    EXPECT_EQ(TitreColonneApport(c.modules ? 5 : 4, c.ordre, c.modules), "");
  }
  EXPECT_EQ(OrdreApportValide(3), 1);
  EXPECT_EQ(LargeurFicheApport(1), 400);
  EXPECT_EQ(LargeurFicheApport(7), 1300);
  const TLargeursApport l = LargeursColonnesApport(3, true, true, true, 16);
  EXPECT_EQ(l.Matiere, 205 - 25 - 100);
  EXPECT_EQ(l.Diplome, 205 - 25 - 20 + 16 + 4);
  EXPECT_EQ(l.Module, 150);
}

TEST_F(ApportsMatiereEcran, LevelButtonsWithoutModulesNeverGiveDepthTwo) {
  const struct { Integer bouton; bool modules; Integer profondeur; } cas[] = {
      {1, false, 0}, {2, false, 1}, {3, false, 3}, {3, true, 2}, {4, true, 3}};
  for (const auto& c : cas) EXPECT_EQ(ProfondeurBoutonNiveau(c.bouton, c.modules), c.profondeur) << c.bouton;
  Remplir(1, false, 3, {base_.Classe6A});
  EXPECT_EQ(CritereApport1, CritereDiplome);
  DeplierApportMatiere(ProfondeurBoutonNiveau(2, false));
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().OptionAffichageApports, 1);
  for (Integer n : Niveaux()) EXPECT_LE(n, 1);
  DeplierApportMatiere(ProfondeurBoutonNiveau(3, false));
  const std::vector<Integer> tous = Niveaux();
  // 6A's own Matiere 2, Bac Pro's Matiere 3 and its modules' Matiere 4 to 6.
  EXPECT_EQ(std::count(tous.begin(), tous.end(), 3), 5);
}

TEST_F(ApportsMatiereEcran, FoldingHidesDescendantsUnfoldingShowsChildren) {
  Remplir(1, false, 3, {base_.Classe6A});
  const std::size_t tous = Niveaux().size();
  Aller(1);  // the diploma's group row
  ASSERT_EQ(TableAffApportMatiere->Niveau, 0);
  BasculerDeploiementApportMatiere();
  EXPECT_EQ(Niveaux(), std::vector<Integer>{0});
  Aller(1);
  BasculerDeploiementApportMatiere();
  const std::vector<Integer> ouverts = Niveaux();
  EXPECT_LT(ouverts.size(), tous);
  for (std::size_t i = 1; i < ouverts.size(); ++i) EXPECT_EQ(ouverts[i], 1);
  // A subject opened: its contributions (level 3, no level 2 without modules).
  Aller(2);
  BasculerDeploiementApportMatiere();
  EXPECT_EQ(Niveaux()[2], 3);
}

TEST_F(ApportsMatiereEcran, TicksOfATDPartNotOfAClassNorIncompatible) {
  Remplir(1, false, 3, {base_.TD1, base_.Classe6A});
  Integer cochables = 0, classes = 0;
  for (Cardinal r = 1; r <= Cardinal(NombreLignesApportsVisibles()); ++r) {
    Aller(r);
    if (TableAffApportMatiere->Niveau != 3) {
      EXPECT_FALSE(CocheModifiableLigneApport());
      continue;
    }
    if (GenreDeRessource(TableAffApportMatiere->Diplome) == GenreClasse) {
      ++classes;
      EXPECT_FALSE(CocheModifiableLigneApport());
      EXPECT_TRUE(PeriodeModifiableLigneApport());
      continue;
    }
    EXPECT_EQ(CocheModifiableLigneApport(), TableAffApportMatiere->Incompatible == 0);
    if (!CocheModifiableLigneApport()) continue;
    ++cochables;
    EXPECT_EQ(TexteCocheLigneApport(), "");
    ASSERT_TRUE(BasculerCocheLigneApport());
    EXPECT_EQ(TexteCocheLigneApport(), "COCHE_VERTE");
    ASSERT_TRUE(BasculerCocheLigneApport());
    EXPECT_EQ(TexteCocheLigneApport(), "");
  }
  EXPECT_GT(cochables, 0);
  EXPECT_GT(classes, 0);
  // Consultation: no edit at all.
  ModeTravail = ModeConsultation;
  Aller(1);
  EXPECT_FALSE(DroitModificationLigneApport());
}

// The cells' styles by column, level and grouping, in the three orders
// without modules and one with them: S0, S1, S2 on the group rows, the
// grouping columns above a row's level in grey bold on the line colour, the
// values a group row keeps, the diploma's label across its column and the
// next one, "none" for a typology group without one, and the selected cell
// keeping its background.
TEST(StyleCelluleApport, ParColonneNiveauEtGroupement) {
  using S = TStyleCelluleApport;
  const std::array<Byte, 3> parDiplome{CritereDiplome, CritereMatiere, CritereType};
  const std::array<Byte, 3> parMatiere{CritereMatiere, CritereType, CritereDiplome};
  const std::array<Byte, 3> modules{CritereModule, CritereMatiere, CritereType};
  const S s0{FondApportC6, TexteApportBlanc, true, false, false, false};
  const S s1{FondApportC5, TexteApportNoir, true, false, false, false};
  const S s2{FondApportC3, TexteApportNoir, true, false, false, false};
  const S ligneGris{FondApportLigne, TexteApportGris, true, true, false, false};
  auto avec = [](S s, bool valeur, bool aucun = false, bool precedente = false) {
    s.Valeur = valeur;
    s.Aucun = aucun;
    s.SurColonnePrecedente = precedente;
    return s;
  };
  struct Cas {
    const char* Cle;
    Integer Niveau;
    std::array<Byte, 3> Criteres;
    bool Modules, SansType, Selectionnee;
    S Attendu;
  };
  const Cas cas[] = {
      // By diploma: its label over its column and the subject's.
      {"1", 0, parDiplome, false, false, false, s0},
      {"2", 0, parDiplome, false, false, false, avec(s0, true, false, true)},
      {"5", 0, parDiplome, false, false, false, s0},
      {"3", 0, parDiplome, false, false, false, avec(s0, true)},
      {"1", 1, parDiplome, false, false, false, ligneGris},
      {"2", 1, parDiplome, false, false, false, avec(s1, true)},
      {"5", 1, parDiplome, false, true, false, s1},
      {"5", 2, parDiplome, false, true, false, S{FondApportInchange, TexteApportNoir, false, true, true, false}},
      {"1", 3, parDiplome, false, false, false, S{FondApportInchange, TexteApportGris, false, true, false, false}},
      {"1", 3, parDiplome, false, false, true, S{FondApportInchange, TexteApportLigne, false, true, false, false}},
      {"2", 3, parDiplome, false, false, false, S{FondApportInchange, TexteApportGris, false, true, false, false}},
      {"7", 1, parDiplome, false, false, false, s1},
      {"8", 2, parDiplome, false, false, false, s2},
      // By subject, then typology, then diploma.
      {"2", 0, parMatiere, false, false, false, avec(s0, true)},
      {"1", 1, parMatiere, false, false, false, s1},
      {"2", 1, parMatiere, false, false, false, ligneGris},
      {"5", 1, parMatiere, false, true, false, avec(s1, true, true)},
      {"1", 2, parMatiere, false, false, false, avec(s2, true)},
      {"2", 2, parMatiere, false, false, false, ligneGris},
      {"5", 3, parMatiere, false, false, false, S{FondApportInchange, TexteApportGris, false, true, false, false}},
      // With modules, grouped by module first.
      {"6", 0, modules, true, false, false, avec(s0, true)},
      {"6", 1, modules, true, false, false, ligneGris},
      {"2", 1, modules, true, false, false, avec(s1, true)},
      {"5", 2, modules, true, true, false, avec(s2, true, true)},
      {"1", 2, modules, true, false, false, S{FondApportC3, TexteApportNoir, false, false, false, false}},
      // A selected group cell keeps the selection's background.
      {"3", 1, parDiplome, false, false, true, S{FondApportInchange, TexteApportNoir, true, true, false, false}},
  };
  for (const Cas& k : cas) {
    const S s = StyleCelluleApport(k.Cle, k.Niveau, k.Criteres, k.Modules, k.SansType, k.Selectionnee);
    EXPECT_EQ(s, k.Attendu) << k.Cle << " level " << k.Niveau << " first " << int(k.Criteres[0])
                            << (k.Selectionnee ? " selected" : "");
  }
}

}  // namespace apports_ecran_test
