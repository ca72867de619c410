// The creation of a curriculum's courses: the row rules as tables, then the
// rows and the creation over the curricula base (BaseCursusEssai.h).
#include "viewmodel/curricula/CreationCoursCursus.h"

#include <gtest/gtest.h>

#include "tests/viewmodel/BaseCursusEssai.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupTypologieCours.h"
#include "netlib/Droits.h"

namespace creationcourscursustest {

using Dom = TypeDomaineHebdomadaire;
using Ligne = TAffichageCreationCoursDuCursus;

Ligne LigneChiffree(Integer heures, Integer existant, Integer duree, Integer semaines = 10) {
  Ligne l;
  l.HeuresCursus = heures;
  l.Existant = existant;
  l.Duree = duree;
  l.Semaines = Dom::Intervalle(1, semaines);
  l.NombreSemaines = semaines;
  l.Periode = semaines > 0 ? 1 : 0;
  l.SansPeriode = semaines == 0;
  return l;
}

TEST(CreationCoursCursusRegles, LessonsCopiesTotalAndGap) {
  struct Cas {
    Integer Heures, Existant, Duree;
    Integer Seances, Exemplaires, Total, Ecart;
  };
  for (const Cas& c : {Cas{1000, 400, 150, 4, 1, 600, 0},    // 10 h, 4 h existing, 1 h 30: 4 lessons, 6 h
                       Cas{1000, 0, 150, 6, 1, 900, -100},   // truncated: 1 h short
                       Cas{400, 400, 100, 1, 0, 0, 0},       // already covered: one lesson, no copy
                       Cas{400, 500, 100, 1, 0, 0, 100},     // more than covered
                       Cas{1000, 0, 0, 0, 1, 0, -1000}}) {   // no duration: nothing to create
    Ligne l = LigneChiffree(c.Heures, c.Existant, c.Duree);
    CalculerSeancesLigneCursus(l);
    EXPECT_EQ(l.Seances, c.Seances) << c.Heures << " " << c.Existant << " " << c.Duree;
    EXPECT_EQ(l.Exemplaires, c.Exemplaires) << c.Heures << " " << c.Existant << " " << c.Duree;
    EXPECT_EQ(l.Total, c.Total) << c.Heures << " " << c.Existant << " " << c.Duree;
    EXPECT_EQ(l.Ecart, c.Ecart) << c.Heures << " " << c.Existant << " " << c.Duree;
  }
}

TEST(CreationCoursCursusRegles, SplittingRule) {
  struct Cas {
    Integer Seances, Place, Propriete;  // lessons over 10 weeks, the dialog's choice
    Integer GenrePlace, ProprieteSeances;
  };
  const Integer F = PlaceCursusFixe, V = PlaceCursusVariable;
  const Integer A = SeancesCursusAucune, M = SeancesCursusMobiles, C = SeancesCursusCumulables;
  for (const Cas& c : {Cas{12, F, A, V, C}, Cas{8, F, A, F, M}, Cas{10, F, A, F, A},  // "C", "M", nothing
                       Cas{12, F, M, V, C}, Cas{10, F, M, F, M}, Cas{10, V, C, V, C},
                       Cas{8, V, A, V, M}, Cas{8, F, C, F, C}}) {
    Ligne l = LigneChiffree(0, 0, 100);
    l.Seances = c.Seances;
    AppliquerRegleFractionnement(l, c.Place, c.Propriete);
    EXPECT_EQ(l.GenrePlace, c.GenrePlace) << c.Seances << " " << c.Place << " " << c.Propriete;
    EXPECT_EQ(l.ProprieteSeances, c.ProprieteSeances) << c.Seances << " " << c.Place << " " << c.Propriete;
  }
}

// A header and its rows, all ticked.
TListeAffichage Module(std::size_t lignes) {
  TListeAffichage l(lignes + 1);
  l[0].Genre = LigneCursusEntete;
  return l;
}

TEST(CreationCoursCursusRegles, TickWalk) {
  // Unticking the only row of a module unticks the header, not mixed.
  TListeAffichage seul = Module(1);
  BasculerCoche(seul, 1);
  EXPECT_FALSE(seul[0].Coche);
  EXPECT_FALSE(seul[0].Mixte);
  EXPECT_FALSE(UneLigneMatiereCochee(seul));
  // One of two: mixed and unticked; ticked again: the header follows.
  TListeAffichage deux = Module(2);
  BasculerCoche(deux, 2);
  EXPECT_FALSE(deux[0].Coche);
  EXPECT_TRUE(deux[0].Mixte);
  EXPECT_TRUE(UneLigneMatiereCochee(deux));
  BasculerCoche(deux, 2);
  EXPECT_TRUE(deux[0].Coche);
  EXPECT_FALSE(deux[0].Mixte);
  // The header gives its tick to its rows only, not to the next module's.
  TListeAffichage deuxModules = Module(2);
  const TListeAffichage autre = Module(1);
  deuxModules.insert(deuxModules.end(), autre.begin(), autre.end());
  BasculerCoche(deuxModules, 0);
  EXPECT_FALSE(deuxModules[0].Coche);
  EXPECT_FALSE(deuxModules[0].Mixte);
  EXPECT_FALSE(deuxModules[1].Coche);
  EXPECT_FALSE(deuxModules[2].Coche);
  EXPECT_TRUE(deuxModules[3].Coche);
  EXPECT_TRUE(deuxModules[4].Coche);
  // A mixed header ticks all its rows.
  BasculerCoche(deuxModules, 1);
  EXPECT_TRUE(deuxModules[0].Mixte);
  BasculerCoche(deuxModules, 0);
  EXPECT_TRUE(deuxModules[0].Coche && deuxModules[1].Coche && deuxModules[2].Coche);
  EXPECT_FALSE(deuxModules[0].Mixte);
}

TEST(CreationCoursCursusRegles, LessonEntryOverTheSelection) {
  TListeAffichage l = Module(4);
  for (std::size_t i = 1; i <= 4; ++i) l[i] = LigneChiffree(0, 0, 100);
  l[1].Seances = 12, l[1].ProprieteSeances = SeancesCursusCumulables;
  l[2].Seances = 8, l[2].ProprieteSeances = SeancesCursusMobiles;
  l[3].Seances = 10, l[3].ProprieteSeances = SeancesCursusAucune;
  l[4] = LigneChiffree(0, 0, 100, 0);  // without period: never counted
  // One row: shown only with a lesson property.
  EXPECT_TRUE(SaisieSeancesSelection(l, {2}).Visible);
  EXPECT_FALSE(SaisieSeancesSelection(l, {3}).Visible);
  EXPECT_TRUE(SaisieSeancesSelection(l, {3}).Crayons);
  EXPECT_FALSE(SaisieSeancesSelection(l, {4}).Crayons);
  EXPECT_FALSE(SaisieSeancesSelection(l, {0}).Crayons);
  // Several rows with different lessons: "xxx".
  const TSaisieSeancesCursus s = SaisieSeancesSelection(l, {4, 1, 2, 3});
  EXPECT_TRUE(s.Visible);
  EXPECT_EQ(s.Valeur, -1);
  EXPECT_EQ(SaisieSeancesSelection(l, {4, 1}).Valeur, 12);
  // Typing 9: the cumulable row takes it, the mobile one within its 10
  // weeks too, the weekly one refuses.
  Integer affichee = 9;
  EXPECT_EQ(AppliquerSeancesSaisies(l, {1, 2, 3, 4}, 9, affichee), "EcrLstCreationCoursDuCursusDomaineEgalNbSeance");
  EXPECT_EQ(affichee, -1);
  EXPECT_EQ(l[1].Seances, 9);
  EXPECT_EQ(l[2].Seances, 9);
  EXPECT_EQ(l[3].Seances, 10);
  EXPECT_EQ(l[1].Total, 900);
  // 11: beyond the mobile row's weeks; 0 becomes 1; -1 changes nothing.
  affichee = 11;
  EXPECT_EQ(AppliquerSeancesSaisies(l, {1, 2}, 11, affichee), "");
  EXPECT_EQ(l[1].Seances, 11);
  EXPECT_EQ(l[2].Seances, 9);
  AppliquerSeancesSaisies(l, {1}, 0, affichee);
  EXPECT_EQ(l[1].Seances, 1);
  AppliquerSeancesSaisies(l, {1}, -1, affichee);
  EXPECT_EQ(l[1].Seances, 1);
}

TEST(CreationCoursCursusRegles, WeekEditing) {
  TListeAffichage l = Module(3);
  for (std::size_t i = 1; i <= 3; ++i) l[i] = LigneChiffree(0, 0, 100);
  l[1].Seances = 8, l[1].ProprieteSeances = SeancesCursusMobiles;
  l[2].Seances = 10, l[2].ProprieteSeances = SeancesCursusAucune;
  l[3].Semaines = Dom::Intervalle(5, 14);
  l[3].Seances = 10;
  // The editor: the union, the weeks held by some only.
  const TSemainesSelectionCursus s = SemainesSelection(l, {1, 3});
  EXPECT_EQ(s.Semaines, Dom::Intervalle(1, 14));
  EXPECT_EQ(s.Particulieres, Dom::Intervalle(1, 4) + Dom::Intervalle(11, 14));
  EXPECT_TRUE(s.AvecMatiere);
  EXPECT_TRUE(s.AvecPropriete);
  EXPECT_FALSE(SemainesSelection(l, {2}).AvecPropriete);
  // Keeping weeks 1 to 7 (the particular weeks left as they are): the
  // mobile row would have 7 weeks for 8 lessons and keeps its own; the
  // weekly row takes 7 lessons.
  Integer affichee = 0;
  std::vector<std::string> m = AppliquerSemaines(l, {1, 2}, Dom::Intervalle(1, 7), Dom(), affichee);
  EXPECT_EQ(m, std::vector<std::string>{"EcrLstCreationCoursDuCursusAlerte1"});
  EXPECT_EQ(l[1].Semaines, Dom::Intervalle(1, 10));
  EXPECT_EQ(l[2].Semaines, Dom::Intervalle(1, 7));
  EXPECT_EQ(l[2].Seances, 7);
  EXPECT_EQ(affichee, 7);
  // Particular weeks stay as each row had them; the common ones are set.
  m = AppliquerSemaines(l, {1, 3}, Dom::Intervalle(1, 20), Dom::Intervalle(1, 4) + Dom::Intervalle(11, 14), affichee);
  EXPECT_TRUE(m.empty());
  EXPECT_EQ(l[1].Semaines, Dom::Intervalle(1, 10) + Dom::Intervalle(15, 20));
  EXPECT_EQ(l[3].Semaines, Dom::Intervalle(5, 20));
  EXPECT_EQ(l[3].NombreSemaines, 16);
  // An emptied row keeps its weeks.
  m = AppliquerSemaines(l, {3}, Dom(), Dom(), affichee);
  EXPECT_EQ(m, std::vector<std::string>{"EcrLibreDomaineDoitPasEtreVide"});
  EXPECT_EQ(l[3].Semaines, Dom::Intervalle(5, 20));
}

TEST(CreationCoursCursusRegles, PencilsActOnQualifiedRows) {
  TListeAffichage l = Module(3);
  l[1] = LigneChiffree(0, 0, 100);
  l[2] = LigneChiffree(0, 0, 100, 0);
  l[3] = LigneChiffree(0, 0, 100);
  l[3].Coche = false;
  EXPECT_EQ(LignesQualifiees(l, {0, 1, 2, 3, 1}), std::vector<std::size_t>{1});
  l[1].Seances = 4;
  AppliquerExemplaires(l, {1}, 2);
  AppliquerDureePlaces(l, {1}, 3);
  EXPECT_EQ(l[1].Duree, CentiemesDePlaces(3));
  EXPECT_EQ(l[1].Total, 4 * 2 * CentiemesDePlaces(3));
  for (const auto& [texte, valeur] : {std::pair<std::string, Integer>{"3", 3}, {"0", 0}, {"", 1}, {"x2", 1}, {"-2", 1}})
    EXPECT_EQ(ExemplairesDeTexte(texte), valeur) << texte;
}

// The dialog's view: the pencils follow the selection's qualified rows, the
// creation a ticked subject row; each rule leaves the other's controls
// alone.
TEST(CreationCoursCursusRegles, TheViewOfThePencilsAndTheCreation) {
  for (bool crayons : {false, true}) {
    TVueCreationCoursCursus v;
    AfficherCrayonsCreationCursus({.Crayons = crayons}, v);
    for (const TEtatControle* e : {&v.BtnCrayonDuree, &v.BtnCrayonSP, &v.BtnCrayonMb, &v.BtnCrayonExemplaire})
      EXPECT_EQ(bool(e->Actif), crayons);
    EXPECT_FALSE(v.BtnValider.Ecrit());
  }
  TListeAffichage l = Module(1);
  for (bool coche : {true, false}) {
    SCOPED_TRACE(coche);
    TVueCreationCoursCursus v;
    AfficherValidationCreationCursus(l, v);
    EXPECT_EQ(bool(v.BtnValider.Actif), coche);
    EXPECT_FALSE(v.BtnCrayonDuree.Ecrit());
    BasculerCoche(l, 1);
  }
}

// --- over the base ------------------------------------------------------------------------------

class CreationCoursCursus : public cursusessai::BaseCursus {
 protected:
  void TearDown() override {
    ModeTravail = ModeModification;
    BaseCursus::TearDown();
  }
  static void DureeTypologie(Cardinal typologie, Integer places) {
    ASSERT_TRUE(LireTypologie(typologie));
    ASSERT_TRUE(ModifierDureeTypologie(places));
  }
  static const Ligne* LigneDe(const TListeAffichage& l, Cardinal matiere) {
    for (const Ligne& x : l)
      if (x.EstMatiere() && x.Matiere == matiere) return &x;
    return nullptr;
  }
  static std::size_t RangDe(const TListeAffichage& l, Cardinal matiere) {
    for (std::size_t i = 0; i < l.size(); ++i)
      if (l[i].EstMatiere() && l[i].Matiere == matiere) return i;
    return l.size();
  }
  static Cardinal NombreCours() { return XiNombreFiches(TableCours()); }
};

TEST_F(CreationCoursCursus, RowsOfAClassByModule) {
  const TListeAffichage l = ConstruireLignesCreationCursus(base_.Classe6A);
  std::vector<std::string> cles;
  for (const Ligne& x : l) cles.push_back(std::to_string(x.Genre) + " " + x.CleTri);
  // The class takes the course contributions and those of no kind; TD
  // contributions belong to TD parts. Outside modules last.
  EXPECT_EQ(cles, (std::vector<std::string>{"1 Atelier", "2 Atelier M4 - Matiere 4 Cours", "1 Projet",
                                            "2 Projet M6 - Matiere 6 Aucun", "1 zzzzzzzzzz",
                                            "2 zzzzzzzzzz M2 - Matiere 2 Cours"}));
  EXPECT_TRUE(ContientLigneMatiere(l));
  const Ligne& m2 = *LigneDe(l, 2);
  EXPECT_EQ(m2.HeuresCursus, 1000);
  EXPECT_TRUE(m2.SansPeriode);
  EXPECT_EQ(TextePeriodeLigneCursus(m2, base_.Classe6A), "EcrLstCreationCoursDuCursusPersoARenseigner");
  // A class without curriculum has no row.
  EXPECT_TRUE(ConstruireLignesCreationCursus(base_.Classe6C).empty());
  EXPECT_EQ(TexteAucuneMatiereCursus(base_.TD1),
            "EcrLstCreationCoursDuCursusAucuneMatiereAffectee EcrLstCreationCoursDuCursusAuTdSelectionne");
}

TEST_F(CreationCoursCursus, APartSeesOnlyTheContributionsItTakes) {
  EXPECT_TRUE(ConstruireLignesCreationCursus(base_.TD1).empty());
  Cardinal apport = 0;
  PourChaqueApportMatiereElement(base_.C2, GenreApportCursus, [&] {
    apport = XiNumeroCourant(ApportsMatiere());
    return true;
  });
  ASSERT_NE(apport, 0u);
  ASSERT_TRUE(CreerRelationApportPeriodeCoche(base_.TD1, apport, true));
  const TListeAffichage l = ConstruireLignesCreationCursus(base_.TD1);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[1].Matiere, 2u);
  EXPECT_EQ(l[1].Type, base_.TD);
}

TEST_F(CreationCoursCursus, ExistingHoursAndCreation) {
  DureeTypologie(base_.Cours, PlacesDeCentiemes(150));  // 1 h 30
  TListeAffichage l = ConstruireLignesCreationCursus(base_.Classe6A);
  std::size_t i = RangDe(l, 2);
  ASSERT_LT(i, l.size());
  EXPECT_EQ(l[i].Duree, 150);
  EXPECT_EQ(l[i].Seances, 6);
  // 4 h of the subject and typology already exist: 4 lessons of 1 h.
  Integer affichee = 0;
  AppliquerSemaines(l, {i}, Dom::Intervalle(1, 10), Dom(), affichee);
  l[i].Duree = 100;
  l[i].Seances = 4;
  l[i].ProprieteSeances = SeancesCursusMobiles;
  for (std::size_t j = 0; j < l.size(); ++j) l[j].Coche = j == i;
  const Cardinal avant = NombreCours();
  const TResultatCreationCursus r = CreerCoursDuCursus(l, base_.Classe6A);
  ASSERT_EQ(r.Crees.size(), 1u);
  EXPECT_EQ(r.NonCrees, 0);
  EXPECT_EQ(NombreCours(), avant + 1);
  const TypeCours c = [&] {
    TypeCours x{};
    EXPECT_TRUE(XiCopierFiche(TableCours(), r.Crees[0], &x));
    return x;
  }();
  EXPECT_EQ(c.Matiere, 2u);
  EXPECT_EQ(c.Typologie, base_.Cours);
  EXPECT_EQ(c.NombreSeances, 4u);
  EXPECT_EQ(Integer(c.Duree), PlacesDeCentiemes(100));
  EXPECT_EQ(c.SeancesMobiles, 1);
  EXPECT_EQ(c.SemainesPotentielles, Dom::Intervalle(1, 10));
  // The class is linked to the mobile course over its weeks.
  bool lie = false;
  PourChaqueCoursDeRessource(base_.Classe6A, [&](Cardinal) {
    lie = lie || CoursCourant() == r.Crees[0];
    return false;
  });
  EXPECT_TRUE(lie);
  // Rebuilt: 10 h, 4 h existing, 1 h 30 give 4 lessons, 6 h, no gap.
  l = ConstruireLignesCreationCursus(base_.Classe6A);
  const Ligne& m2 = *LigneDe(l, 2);
  EXPECT_EQ(m2.Existant, 400);
  EXPECT_EQ(m2.Seances, 4);
  EXPECT_EQ(m2.Total, 600);
  EXPECT_EQ(m2.Ecart, 0);
}

TEST_F(CreationCoursCursus, RowsThatCannotBeCreatedAreCountedAndReported) {
  DureeTypologie(base_.Aucun, 0);
  TListeAffichage l = ConstruireLignesCreationCursus(base_.Classe6A);
  Integer affichee = 0;
  std::vector<std::size_t> matieres;
  for (std::size_t j = 0; j < l.size(); ++j)
    if (l[j].EstMatiere()) matieres.push_back(j);
  // The typology "Aucun" has no duration: 0 lessons, and nothing is created
  // even once weeks give it lessons; a row left without weeks neither.
  const std::size_t m6 = RangDe(l, 6), m4 = RangDe(l, 4), m2 = RangDe(l, 2);
  EXPECT_EQ(l[m6].Duree, 0);
  EXPECT_EQ(l[m6].Seances, 0);
  AppliquerSemaines(l, matieres, Dom::Intervalle(1, 10), Dom(), affichee);
  l[m4].Semaines = Dom();
  l[m4].NombreSemaines = 0;
  l[m2].Coche = false;
  const Cardinal avant = NombreCours();
  const TResultatCreationCursus r = CreerCoursDuCursus(l, base_.Classe6A);
  EXPECT_TRUE(r.Crees.empty());
  EXPECT_EQ(r.NonCrees, 2);
  EXPECT_EQ(NombreCours(), avant);
  EXPECT_EQ(TexteRapportCreationCursus(r), "EcrLstCreationCoursDuCursusRapportErreur");
  EXPECT_EQ(TexteRapportCreationCursus(TResultatCreationCursus{}), "");
}

TEST_F(CreationCoursCursus, ConsultationModeRefusesAndWritesNothing) {
  DureeTypologie(base_.Cours, 2);
  TListeAffichage l = ConstruireLignesCreationCursus(base_.Classe6A);
  Integer affichee = 0;
  AppliquerSemaines(l, {RangDe(l, 2)}, Dom::Intervalle(1, 10), Dom(), affichee);
  const Cardinal avant = NombreCours();
  ModeTravail = ModeConsultation;
  const TResultatCreationCursus r = CreerCoursDuCursus(l, base_.Classe6A);
  EXPECT_TRUE(r.Refusee);
  EXPECT_TRUE(r.Crees.empty());
  EXPECT_EQ(NombreCours(), avant);
  ModeTravail = ModeModification;
  EXPECT_EQ(CreerCoursDuCursus(l, base_.Classe6A).Crees.size(), 1u);
}

}  // namespace creationcourscursustest
