// A teacher's and a class's printed timetable over the grid tests' base
// (Monday to Friday, 20 places a day from 08h00 by half hours, weeks 2 and
// 3): the courses collected, cut to the hours shown, their texts and
// colours, the columns by grid kind and the hour labels.
#include "print/modele/ContenuEmploi.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "BaseGrilleEssai.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "application/ReglagesUtilisateur.h"
#include "print/modele/DefinitionsProgramme.h"
#include "print/options/DefinitionsImpression.h"
#include "print/options/OptionsRapport.h"
#include "support/HookGuard.h"
#include "viewmodel/settings/Ponderations.h"
#include "support/TextesDesCles.h"

namespace contenu_emploi_test {

class ContenuEmploiTest : public ::testing::Test {
 protected:
  void SetUp() override { grilleessai::OuvrirBase(base_); }
  void TearDown() override { grilleessai::FermerBase(); }
  TOptionsImprimableEmploi& Options() {
    o_.RenduGrille.HeureDebut = 0;
    o_.RenduGrille.HeureFin = 19;
    o_.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4};
    return o_;
  }
  // Column, start, duration and course of every course, in display order.
  std::vector<std::array<Cardinal, 4>> Cours(TCoursDansGrilleEmploi& g) {
    g.Initialiser(o_, false);
    g.CalculerDisposition(o_);
    std::vector<std::array<Cardinal, 4>> r;
    g.AllerAuDebut();
    while (g.CoursSuivant())
      r.push_back({Cardinal(g.Courant()->Colonne), g.Courant()->Debut, g.Courant()->Duree, g.Courant()->Cours});
    return r;
  }
  grilleessai::TBaseGrille base_;
  TOptionsImprimableEmploi o_;
};

// The texts of one course's pieces as "text/style/kind".
std::vector<std::string> Pieces(TCoursDansGrilleEmploi& g, const TOptionsImprimableEmploi& o, Cardinal cours) {
  std::vector<std::string> r;
  g.AllerAuDebut();
  while (g.CoursSuivant()) {
    if (g.NumeroCours() != cours) continue;
    TypeInfosCours infos;
    g.TexteCours(o, infos);
    for (const TypeInfoCours& i : infos) r.push_back(i.Texte + "/" + std::to_string(i.Style) + "/" + std::to_string(i.Genre));
    break;
  }
  return r;
}

}  // namespace contenu_emploi_test

using contenu_emploi_test::ContenuEmploiTest;

TEST_F(ContenuEmploiTest, CoursesOfATeacherCutToTheHoursShown) {
  TOptionsImprimableEmploi& o = Options();
  TCoursDansGrilleEmploi g(false, base_.Professeur, {base_.Professeur}, false, base_.Semaines, 0);
  auto tous = Cours(g);
  // A at Monday place 2 for 3 places, B at 3 for 2, the locked course on
  // Tuesday 4; a course of an unplaced state is never printed.
  ASSERT_FALSE(tous.empty());
  EXPECT_EQ(tous[0], (std::array<Cardinal, 4>{0, 2, 3, base_.CoursA}));
  EXPECT_EQ(tous[1], (std::array<Cardinal, 4>{0, 3, 2, base_.CoursB}));
  bool verrouille = false;
  for (const auto& c : tous) verrouille |= c[3] == base_.Verrouille && c[0] == 1 && c[1] == 4;
  EXPECT_TRUE(verrouille);

  o.RenduGrille.HeureDebut = 3;
  o.RenduGrille.HeureFin = 4;
  TCoursDansGrilleEmploi h(false, base_.Professeur, {base_.Professeur}, false, base_.Semaines, 0);
  auto coupes = Cours(h);
  ASSERT_GE(coupes.size(), 2u);
  EXPECT_EQ(coupes[0], (std::array<Cardinal, 4>{0, 3, 2, base_.CoursA}));  // from 2 for 3: 3 for 2
  // Only Monday and Tuesday shown: Thursday's course is left out.
  o.RenduGrille.HeureDebut = 0;
  o.RenduGrille.HeureFin = 19;
  o.RenduGrille.JoursUtiles = {0, 1};
  TCoursDansGrilleEmploi j(false, base_.Professeur, {base_.Professeur}, false, base_.Semaines, 0);
  for (const auto& c : Cours(j)) EXPECT_LE(c[0], 1u) << c[3];
}

TEST_F(ContenuEmploiTest, OneLinePerWeekAndTrialIterator) {
  TOptionsImprimableEmploi& o = Options();
  o.GrilleAImprimer = GrilleLigneParSemaine;
  TCoursDansGrilleEmploi g(false, base_.Professeur, {base_.Professeur}, true, base_.Semaines, 0);
  auto tous = Cours(g);
  Integer a = 0;
  for (const auto& c : tous)
    if (c[3] == base_.CoursA) {
      EXPECT_TRUE(c[0] == 2 || c[0] == 3) << c[0];  // the week is the column
      EXPECT_EQ(c[1], 2u);                           // day 0 x 20 + place 2
      ++a;
    }
  EXPECT_EQ(a, 2);
  std::vector<Integer> colonnes;
  g.Coords().ColonnesUtiles(o, colonnes);
  EXPECT_EQ(colonnes, (std::vector<Integer>{2, 3}));
  // Stopping at the first course: one per week walked.
  TCoursDansGrilleEmploi essai(false, base_.Professeur, {base_.Professeur}, true, base_.Semaines, 0);
  essai.Initialiser(o, true);
  EXPECT_EQ(essai.Nombre(), 2);
}

TEST_F(ContenuEmploiTest, TextsLeaveTheGridsOwnTeacherOut) {
  TOptionsImprimableEmploi& o = Options();
  TCoursDansGrilleEmploi prof(false, base_.Professeur, {base_.Professeur}, false, base_.Semaines, 0);
  Cours(prof);
  auto p = contenu_emploi_test::Pieces(prof, o, base_.CoursA);
  ASSERT_FALSE(p.empty());
  for (const std::string& s : p) EXPECT_EQ(s.find("Martin"), std::string::npos) << s;
  EXPECT_NE(std::find(p.begin(), p.end(), "S101/2/2"), p.end());  // the room in italics
  TCoursDansGrilleEmploi classe(false, base_.Classe1, {base_.Classe1}, false, base_.Semaines, 0);
  Cours(classe);
  auto c = contenu_emploi_test::Pieces(classe, o, base_.CoursA);
  bool martin = false, a = false, b = false;
  for (const std::string& s : c) {
    martin |= s.rfind("Martin", 0) == 0;
    a |= s.rfind("6A/", 0) == 0;
    b |= s == "6B/0/3";  // joined to 6A with ", "
  }
  EXPECT_TRUE(martin && a && b);
}

// Every piece shown, in the content order, on the grids of the course's
// teacher, class, room and group: what each grid names of the course and
// how the pieces join.
TEST_F(ContenuEmploiTest, EveryPieceOnEachGrid) {
  TOptionsImprimableEmploi& o = Options();
  TRenduCoursZV& r = o.RenduCoursZV();
  for (TypeRenduInfoCours* i : {&r.Matiere, &r.Enseignant, &r.Regroupement, &r.Diplome, &r.TD, &r.Option, &r.Salle,
                                &r.Site, &r.DateSeance, &r.Typologie, &r.Ponderation, &r.Memo})
    i->Actif = true;
  for (Byte* b : {&r.RenduMatiere, &r.RenduEnseignant, &r.RenduDiplome, &r.RenduRegroupement, &r.RenduTD,
                  &r.RenduOption, &r.RenduSalle})
    *b = 0x0F;
  ASSERT_TRUE(AjouterRessourceAuCours(base_.CoursA, base_.Groupe, base_.Semaines));
  const struct {
    Cardinal Grille;
    std::vector<std::string> Pieces;
  } cas[] = {
      // The grid's own teacher left out.
      {base_.Professeur,
       {"du 20 au 27 mars/4/0", "M2   Matiere 2/1/2", "6A/0/2", "6B/0/3", "S101/2/2", "SupEtatNomSiteDefaut/2/2",
        "Aucun/0/2", "1/0/2"}},
      {base_.Classe1,
       {"du 20 au 27 mars/4/0", "M2   Matiere 2/1/2", "Martin/0/2", "6A/0/2", "6B/0/3", "S101/2/2",
        "SupEtatNomSiteDefaut/2/2", "Aucun/0/2", "1/0/2"}},
      // The grid's own room left out, and with it the default site.
      {base_.Salle, {"du 20 au 27 mars/4/0", "M2   Matiere 2/1/2", "Martin/0/2", "6A/0/2", "6B/0/3", "Aucun/0/2", "1/0/2"}},
      // A group's grid: the group in place of the classes.
      {base_.Groupe,
       {"du 20 au 27 mars/4/0", "M2   Matiere 2/1/2", "Martin/0/2", "G1/0/2", "S101/2/2", "SupEtatNomSiteDefaut/2/2",
        "Aucun/0/2", "1/0/2"}},
  };
  for (const auto& k : cas) {
    TCoursDansGrilleEmploi g(false, k.Grille, {k.Grille}, false, base_.Semaines, 0);
    Cours(g);
    const std::vector<std::string> p = contenu_emploi_test::Pieces(g, o, base_.CoursA);
    std::string vu;
    for (const std::string& s : p) vu += "\"" + s + "\", ";
    EXPECT_EQ(p, k.Pieces) << k.Grille << ": " << vu;
  }
}

TEST_F(ContenuEmploiTest, CellColours) {
  TOptionsImprimableEmploi& o = Options();
  ASSERT_TRUE(ModifierCouleurMatiere(2, TColor(0x400000)));  // dark blue
  TCoursDansGrilleEmploi g(false, base_.Professeur, {base_.Professeur}, false, base_.Semaines, 0);
  Cours(g);
  struct Cas {
    Byte couleur;
    Integer fond, texte;
  } cas[] = {{0, 0xFFFFFF, 0}, {1, 0x400000, 0xFFFFFF}, {2, 0xFFFFFF, 0x400000}, {3, 0xAFFFFF, 0}};
  for (const Cas& c : cas) {
    o.CouleurCours = c.couleur;
    g.AllerAuDebut();
    ASSERT_TRUE(g.CoursSuivant());
    ASSERT_EQ(g.NumeroCours(), base_.CoursA);
    Integer fond = -1, texte = -1;
    g.CouleursCours(o, fond, texte);
    EXPECT_EQ(fond, c.fond) << int(c.couleur);
    EXPECT_EQ(texte, c.texte) << int(c.couleur);
  }
}

TEST_F(ContenuEmploiTest, HourLabels) {
  TCoordsUtilesEmploi avecJours(base_.Semaines, 0);
  EXPECT_EQ(avecJours.CreneauxParJour(), 20u);
  EXPECT_EQ(avecJours.LibelleHoraire(LibelleDebutCreneau, 20 + 2, false), "9h00");  // without its leading zero
  EXPECT_EQ(avecJours.LibelleHoraire(LibelleDebutCreneau, 3, false), "");  // not marked for printing
  EXPECT_EQ(avecJours.LibelleHoraire(LibelleDebutCreneau, 3, true), "9h30");
  // An end label equal to the next start label is not repeated.
  EXPECT_EQ(avecJours.LibelleHoraire(LibelleFinCreneau, 1, false), "");
  EXPECT_EQ(avecJours.LibelleHoraire(LibelleFinCreneau, 1, true), "9h00");
  EXPECT_EQ(avecJours.LibelleHoraire(LibelleFinCreneau, 19, false), "18h00");
  TCoordsUtilesEmploi sansJours(TypeDomaineHebdomadaire{}, 0);
  EXPECT_EQ(sansJours.CreneauxParJour(), 0u);
}

TEST_F(ContenuEmploiTest, OccurrenceDatesUnderlined) {
  TOptionsImprimableEmploi& o = Options();
  o.RenduCoursZV().DateSeance.Actif = true;
  TCoursDansGrilleEmploi g(false, base_.Professeur, {base_.Professeur}, false, base_.Semaines, 0);
  Cours(g);
  auto p = contenu_emploi_test::Pieces(g, o, base_.CoursA);
  // Weeks 2 and 3: one run, its dates on Monday.
  Integer dates = 0;
  for (const std::string& s : p) dates += s.find("/4/") != std::string::npos;
  EXPECT_EQ(dates, 1);
}

// The sort keys are the first week shown and the resource, or both 0 when
// the program's shared print options ask for block optimisation.
TEST_F(ContenuEmploiTest, BlockOptimisationDropsTheSortKeys) {
  TEnsembleDefinitionsImpression definitions;
  DefinirEnsembleDefinitionsProgramme(&definitions);
  auto cles = [this] {
    TCoursDansGrilleEmploi g(false, base_.Professeur, {base_.Professeur}, false, base_.Semaines, 0);
    g.Initialiser(Options(), false);
    g.AllerAuDebut();
    std::set<std::pair<Cardinal, Cardinal>> r;
    while (g.CoursSuivant()) r.insert({g.Courant()->CleA, g.Courant()->CleB});
    return r;
  };
  // Key B: the teacher's position in the resources' sorted order.
  const Cardinal position = XiPositionDeFiche(Ressources(), base_.Professeur, IndexRessources::GenrePartitionNom);
  ASSERT_NE(position, 0u);
  EXPECT_EQ(cles(), (std::set<std::pair<Cardinal, Cardinal>>{{2, position}}));
  definitions.OptionsCommunes().OptimiserBloc = true;
  EXPECT_EQ(cles(), (std::set<std::pair<Cardinal, Cardinal>>{{0, 0}}));
  DefinirEnsembleDefinitionsProgramme(nullptr);
}

// A class grid showing both classes' courses: key B is the walked class's
// position in the resources' sorted order, not its record number.
TEST_F(ContenuEmploiTest, SortKeyBIsTheResourcesSortedOrder) {
  // Wednesday 08h00, the first class's alone.
  const Cardinal c = grilleessai::AjouterCoursEssai(base_.Professeur, 40, 2, base_.Semaines);
  ASSERT_TRUE(AjouterRessourceAuCours(c, base_.Classe1, base_.Semaines));
  TCoursDansGrilleEmploi g(false, base_.Classe2, {base_.Classe2, base_.Classe1}, false, base_.Semaines, 0);
  g.Initialiser(Options(), false);
  std::map<Cardinal, Cardinal> cleDe;  // course -> key B
  g.AllerAuDebut();
  while (g.CoursSuivant()) cleDe[g.Courant()->Cours] = g.Courant()->CleB;
  const Cardinal p1 = XiPositionDeFiche(Ressources(), base_.Classe1, IndexRessources::GenrePartitionNom);
  const Cardinal p2 = XiPositionDeFiche(Ressources(), base_.Classe2, IndexRessources::GenrePartitionNom);
  EXPECT_EQ(p2, p1 + 1);
  EXPECT_NE(p2, base_.Classe2);
  EXPECT_EQ(cleDe[base_.CoursA], p2);  // walked first through the second class
  EXPECT_EQ(cleDe[c], p1);
}

// The weighting piece: the course's weighting in the user's display mode
// (fraction, or decimal), in the common field; none while inactive.
TEST_F(ContenuEmploiTest, WeightingInTheUsersDisplayMode) {
  testsupport::HookGuard garde;
  garde.Keep(ReglagesConserves);
  garde.Keep(TexteDeCleHook);
  ASSERT_TRUE(CreerPonderation(40000));  // 10/9
  const Cardinal ponderation = XiNumeroCourant(Ponderations());
  ASSERT_TRUE(LireCours(base_.CoursA));
  TableCours()->Ponderation = ponderation;
  ASSERT_TRUE(ModifierCoursCourant());
  TOptionsImprimableEmploi& o = Options();
  TCoursDansGrilleEmploi g(false, base_.Professeur, {base_.Professeur}, false, base_.Semaines, 0);
  Cours(g);
  auto avec = [&](const std::string& piece) {
    auto p = contenu_emploi_test::Pieces(g, o, base_.CoursA);
    return std::find(p.begin(), p.end(), piece) != p.end();
  };
  EXPECT_FALSE(avec("10/9/0/2"));
  o.RenduCoursZV().Ponderation.Actif = true;
  struct {
    Byte mode;
    std::string piece;
  } const cas[] = {{0, "10/9/0/2"}, {6, "10/9/0/2"}, {10, std::string("1,111") + MarqueValeurApprochee + "/0/2"}};
  for (const auto& c : cas) {
    ReglagesConserves.PonderationListeCours = c.mode;
    EXPECT_TRUE(avec(c.piece)) << int(c.mode);
  }
}
