// Students' timetables: the students a print lists (list type 5), their
// order through the students lists' sort texts, the classes and parts a
// student's grid shows (those with a course in the printed weeks), and the
// calendar period named in a title from the resource's own calendar.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BaseGrilleEssai.h"
#include "containers/TableIndices.h"
#include "data/courses/SupParco.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "print/grids/FicheImpressionEmploi.h"
#include "print/modele/RessourcesAImprimer.h"
#include "print/modele/RessourcesGrilles.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/SupAffEleve.h"

namespace grilles_eleves_test {

using Semaines = TypeDomaineHebdomadaire;

class GrillesElevesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grilleessai::OuvrirBase(base_);
    lignesAvant_ = std::move(TableLignesEleves);
    durand_ = Eleve("Durand", "Lucie", base_.Classe1);
    abel_ = Eleve("Abel", "Marc", base_.Classe2);
    zola_ = Eleve("Zola", "Emile", base_.Classe1);
  }
  void TearDown() override {
    TableLignesEleves = std::move(lignesAvant_);
    grilleessai::FermerBase();
  }
  Cardinal Eleve(const std::string& nom, const std::string& prenom, Cardinal classe) {
    EXPECT_TRUE(CreerEleve(nom, prenom, 0));
    const Cardinal e = XiNumeroCourant(Eleves());
    EXPECT_TRUE(AjouterRelationRessourceEleve(classe, e));
    return e;
  }
  static void Periode(TOptionsImprimableEmploi& o, const Semaines& d) {
    std::array<Byte, 7> octets{};
    std::memcpy(octets.data(), d.Octets, 7);
    o.DefinirDomaineSemaines(octets);
  }
  // The student grids' entries (student, the resources shown).
  std::vector<std::pair<Cardinal, std::vector<Cardinal>>> Entrees(const Semaines& periode) {
    TOptionsImprimableEmploi o;
    Periode(o, periode);
    TRessourcesGrilles s(6);
    TTableauIndices t(16);
    for (Cardinal e : {durand_, abel_, zola_}) t.Ajouter(e);
    s.DefinirRessources(t);
    s.Preparer(o);
    std::vector<std::pair<Cardinal, std::vector<Cardinal>>> r;
    for (const TEntreeGrille& e : s.Entrees()) r.push_back({e.Ressource, e.Ressources});
    return r;
  }
  static std::vector<Cardinal> Liste(Integer choix) {
    TTableauIndices t(16);
    ListerRessourcesAImprimer(choix, 5, t);
    std::vector<Cardinal> r;
    for (Integer i = 1; i <= t.NombreElements(); ++i) r.push_back(t.Element(i));
    return r;
  }
  grilleessai::TBaseGrille base_;
  Cardinal durand_ = 0, abel_ = 0, zola_ = 0;
  std::unique_ptr<TTableLignesEleves> lignesAvant_;
};

}  // namespace grilles_eleves_test

using grilles_eleves_test::GrillesElevesTest;
using grilles_eleves_test::Semaines;

// Without students list, name then first name; with one, its sort texts
// (here the first names), whatever the names.
TEST_F(GrillesElevesTest, StudentsInTheListsOrder) {
  auto ordre = [this] {
    std::vector<Cardinal> r;
    for (const auto& e : Entrees(Semaines::Intervalle(2, 3))) r.push_back(e.first);
    return r;
  };
  EXPECT_EQ(ordre(), (std::vector<Cardinal>{abel_, durand_, zola_}));
  TableLignesEleves = std::make_unique<TTableLignesEleves>();
  for (auto [eleve, texte] : {std::pair{durand_, "lucie"}, std::pair{abel_, "Marc"}, std::pair{zola_, "emile"}}) {
    ASSERT_TRUE(TableLignesEleves->Ajouter(eleve));
    TableLignesEleves->EcrireTextes(eleve, 2, texte, "");
  }
  EXPECT_EQ(ordre(), (std::vector<Cardinal>{zola_, durand_, abel_}));
}

// A student's grid shows his classes that have a course in the printed
// weeks; his title still names his class when none has.
TEST_F(GrillesElevesTest, OnlyTheClassesWithACourseInThePeriod) {
  const auto avec = Entrees(Semaines::Intervalle(2, 3));
  ASSERT_EQ(avec.size(), 3u);
  EXPECT_EQ(avec[1].second, (std::vector<Cardinal>{base_.Classe1}));  // Durand
  const auto sans = Entrees(Semaines::Intervalle(7, 8));
  ASSERT_EQ(sans.size(), 3u);
  for (const auto& e : sans) EXPECT_TRUE(e.second.empty());
  ASSERT_TRUE(XiLire(Eleves(), durand_));
  EXPECT_EQ(RessourcesDesCoursDeLEleve(Semaines::Intervalle(2, 3)), (std::vector<Cardinal>{base_.Classe1}));
  EXPECT_TRUE(RessourcesDesCoursDeLEleve(Semaines::Intervalle(7, 8)).empty());
  EXPECT_EQ(ClassesDeLEleve(durand_), (std::vector<Cardinal>{base_.Classe1}));

  TOptionsImprimableEmploi o;
  o.ContenuTitre = TitreNom;
  Periode(o, Semaines::Intervalle(7, 8));
  TRessourcesGrilles s(6);
  TTableauIndices t(16);
  t.Ajouter(durand_);
  s.DefinirRessources(t);
  ASSERT_EQ(s.Preparer(o), 1);
  EXPECT_EQ(s.TitreGrille(o, 0, false), "Durand Lucie (6A)");
}

// List type 5: every listed student, the listed and extracted ones, or the
// students list's selection; by record number.
TEST_F(GrillesElevesTest, StudentsListedForAPrint) {
  ASSERT_TRUE(XiLire(Eleves(), abel_));
  Eleves()->Marque = 0;  // not extracted
  ASSERT_TRUE(UniteEleves.Modifier());
  std::vector<Cardinal> tous{durand_, abel_, zola_};
  std::sort(tous.begin(), tous.end());
  EXPECT_EQ(Liste(ChoixTout), tous);
  std::vector<Cardinal> extraits{durand_, zola_};
  std::sort(extraits.begin(), extraits.end());
  EXPECT_EQ(Liste(ChoixExtraction), extraits);

  testsupport::HookGuard garde;
  ConstruireLignesEleves(false);
  const Cardinal ligneZola = TableLignesEleves->PositionDeEleve(zola_);
  garde.Replace(ServicesListeEleves.LignesSelectionnees,
                [ligneZola](std::vector<Cardinal>& lignes) { lignes = {ligneZola}; });
  EXPECT_EQ(Liste(ChoixSelection), (std::vector<Cardinal>{zola_}));
  EXPECT_EQ(Liste(ChoixSelectionMarquee), (std::vector<Cardinal>{zola_}));
}

// A title names the period of the class's own calendar, not that of the
// calendar current at the time.
// The timetable print screen of the students list prints the students its
// choice lists.
TEST_F(GrillesElevesTest, PrintScreenTakesTheStudentsOfItsChoice) {
  TArgumentsEcranImprimable a;
  a.GenreImpression = GenreImpEtudiants;
  TFicheImpressionEmploi ecran(nullptr, a);
  ecran.DefinirChoix(ChoixTout);
  EXPECT_TRUE(ecran.FMessageImpossible.empty());
  EXPECT_EQ(ecran.GenreRessources(), 6);
  EXPECT_EQ(ecran.Ressources(), Liste(ChoixTout));
  EXPECT_EQ(ecran.Ressources().size(), 3u);
}

TEST_F(GrillesElevesTest, CalendarPeriodOfTheResourcesOwnCalendar) {
  ASSERT_TRUE(CreerCalendrier("Semestres", 0));
  const Cardinal calendrier = XiNumeroCourant(Calendriers());
  TFicheCalendrier fiche = *Calendriers();
  fiche.Periodes[1].Semaines = Semaines::Intervalle(2, 3);
  EcrireChaineCourte(fiche.Periodes[1].Nom, 12, "Stage");
  ASSERT_TRUE(ModifierCalendrier(fiche));
  ASSERT_TRUE(LireRessourceCours(base_.Classe1));
  ::Ressources()->SlotA = Integer(calendrier);
  ASSERT_TRUE(UniteRessources.Modifier());
  ASSERT_TRUE(XiLire(Calendriers(), CalendrierParDefaut()));

  std::string nom;
  ASSERT_TRUE(NomPeriodeDuDomaine(Semaines::Intervalle(2, 3), base_.Classe1, nom));
  EXPECT_EQ(nom, "Stage");
  EXPECT_EQ(XiNumeroCourant(Calendriers()), CalendrierParDefaut());  // the current calendar kept
  EXPECT_FALSE(NomPeriodeDuDomaine(Semaines::Intervalle(2, 4), base_.Classe1, nom));
  EXPECT_FALSE(NomPeriodeDuDomaine(Semaines::Intervalle(2, 3), base_.Professeur, nom));

  TOptionsImprimableEmploi o;
  o.ContenuTitre = TitreNom | TitreDates | TitrePeriodes;
  Periode(o, Semaines::Intervalle(2, 3));
  TRessourcesGrilles s(2);
  TTableauIndices t(16);
  t.Ajouter(base_.Classe1);
  s.DefinirRessources(t);
  ASSERT_EQ(s.Preparer(o), 1);
  EXPECT_EQ(s.TitreGrille(o, 0, false), "6A - Stage");
  // The student of that class: his title names the same period.
  TRessourcesGrilles e(6);
  TTableauIndices u(16);
  u.Ajouter(durand_);
  e.DefinirRessources(u);
  ASSERT_EQ(e.Preparer(o), 1);
  EXPECT_EQ(e.TitreGrille(o, 0, false), "Durand Lucie (6A) - Stage");
}
