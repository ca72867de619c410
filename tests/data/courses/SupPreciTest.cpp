/*
 * Checks which resources of a course appear on a detail line, given the kind of line, a range of
 * weeks and the reference, that is, the resource whose timetable is shown. SetUp builds one course
 * with ten links, and the tests compute lists for it with TPrecisionsDuCours. The lists hold
 * positions in the index by kind, partition and name rather than resource numbers, so expected
 * values go through Positions. A separate test checks the labels chosen by grid and row.
 */
#include "data/courses/SupPreci.h"

#include <gtest/gtest.h>

#include <vector>

#include "CoursDeTest.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupPartition.h"

namespace {

using Dom = TypeDomaineHebdomadaire;

// A course of weeks 1 to 10 given by two teachers to a group, a class, a
// TD part and an option part of that class, a TD part of another class,
// in a room linked three times (a multiple room).
class SupPreci : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    // A fatal failure in the base SetUp returns from that function only; without this test the
    // code below would run on a base that is not ready.
    if (HasFatalFailure()) return;
    p1_ = Ressource(GenreProfesseur, "Martin");
    p2_ = Ressource(GenreProfesseur, "Bernard");
    groupe_ = Ressource(GenreGroupe, "G");
    classe_ = Ressource(GenreClasse, "6A");
    autreClasse_ = Ressource(GenreClasse, "6B");
    td_ = Partie(GenrePartieTD, "6A-1", classe_, "TD1");
    option_ = Partie(GenrePartieOption, "6A-Latin", classe_, "");
    autreTd_ = Partie(GenrePartieTD, "6B-1", autreClasse_, "TD1");
    salle_ = Ressource(GenreSalle, "Gymnase", 3);
    cours_ = Cours(Dom::Intervalle(1, 10));
    for (Cardinal r : {p1_, p2_, groupe_, classe_, td_, option_, autreTd_}) Lier(r, Dom::Intervalle(1, 10));
    // The room accepts repeated links because it was created with 3; the rooms line must still
    // show it once.
    for (Integer i = 0; i < 3; ++i) Lier(salle_, Dom::Intervalle(1, 10));
  }
  Cardinal Partie(TGenreRessource genre, const std::string& nom, Cardinal classe, const std::string& partition) {
    EXPECT_TRUE(CreerPartition(partition, classe));
    // Relies on the partition just created being current to take its number, so nothing may move
    // the position in between.
    const Cardinal p = Ressource(genre, nom, 1, TablePartitions()->Numero);
    EXPECT_TRUE(CreerRelation(classe, p));
    return p;
  }
  void Lier(Cardinal r, const Dom& semaines) { EXPECT_TRUE(AjouterRessourceAuCours(cours_, r, semaines)); }
  static Cardinal Position(Cardinal r) { return XiPositionDeFiche(Ressources(), r, IndexRessources::GenrePartitionNom); }
  static std::vector<Cardinal> Positions(std::initializer_list<Cardinal> ressources) {
    std::vector<Cardinal> v;
    for (Cardinal r : ressources) v.push_back(Position(r));
    // Computed lists come in ascending position and vectors compare in order, so the expected ones
    // are sorted whatever the order of the arguments.
    std::sort(v.begin(), v.end());
    return v;
  }
  // The default weeks cover the whole course, so weeks matter only in tests that pass their own. A
  // fresh object for each call keeps one result out of the next.
  std::vector<Cardinal> Ligne(Integer genre, Cardinal reference, const Dom& semaines = Dom::Intervalle(1, 52)) {
    TPrecisionsDuCours p;
    p.CalculerPourCours(genre, cours_, semaines, reference);
    std::vector<Cardinal> v;
    for (Cardinal i = 1; i <= p.NombreRessources(); ++i) v.push_back(p.Ressource(i));
    return v;
  }

  Cardinal p1_ = 0, p2_ = 0, groupe_ = 0, classe_ = 0, autreClasse_ = 0, td_ = 0, option_ = 0, autreTd_ = 0,
           salle_ = 0, cours_ = 0;
};

TEST_F(SupPreci, DetailLinesByTimetableKind) {
  using V = std::vector<Cardinal>;
  struct Cas {
    const char* Nom;
    Integer Genre;
    Cardinal Reference;
    V Attendu;
  };
  // A line of the same kind as its timetable is empty. Reference 6A gives its TD and option parts,
  // neither the class itself nor 6B-1, while reference 6B-1 gives only itself, the one part of 6B.
  const std::vector<Cas> cas = {
      {"teachers on a teacher's timetable", PrecisionProfesseurs, p1_, {}},
      {"teachers on a room's timetable", PrecisionProfesseurs, salle_, Positions({p1_, p2_})},
      {"teachers without reference", PrecisionProfesseurs, 0, Positions({p1_, p2_})},
      {"groups on a room's timetable", PrecisionGroupes, salle_, Positions({groupe_})},
      {"groups on a teacher's timetable", PrecisionGroupes, p1_, Positions({groupe_})},
      {"groups on a group's timetable: the course has a group", PrecisionGroupes, groupe_, {}},
      {"groups on a class's timetable: its own parts", PrecisionGroupes, classe_, Positions({td_, option_})},
      {"groups on a TD part's timetable: its class's parts", PrecisionGroupes, td_, Positions({td_, option_})},
      {"groups on another class's TD part's timetable", PrecisionGroupes, autreTd_, Positions({autreTd_})},
      {"rooms: the multiple room once", PrecisionSalles, p1_, Positions({salle_})},
      {"rooms on a room's timetable", PrecisionSalles, salle_, {}},
      {"another kind", 7, p1_, {}},
  };
  for (const Cas& k : cas) EXPECT_EQ(Ligne(k.Genre, k.Reference), k.Attendu) << k.Nom;
}

TEST_F(SupPreci, ACourseWithoutGroupListsItsClassesAndParts) {
  XiLire(TableCours(), cours_);
  // Take the group off: on a room's or a group's timetable the classes and
  // parts come instead.
  TGardeRelationCours garde;
  // Returning false keeps the walk going after the deletion, so it reaches every link of the
  // course.
  UniteRelationsCours.PourChaque([&] {
    if (TableRelationsCours()->Ressource == groupe_) UniteRelationsCours.Supprimer();
    return false;
  });
  const auto lies = Positions({classe_, td_, option_, autreTd_});
  // With the group linked, these two references gave the group alone and an empty list; now both
  // give the class and the three parts.
  EXPECT_EQ(Ligne(PrecisionGroupes, salle_), lies);
  EXPECT_EQ(Ligne(PrecisionGroupes, groupe_), lies);
}

TEST_F(SupPreci, AnExtraReferenceListsEveryClassAndPart) {
  TPrecisionsDuCours p;
  // The group is still linked here, yet it is left out and the class and parts are listed. Note
  // the order of the arguments: the weeks come before the course.
  p.CalculerPourCoursSansReference(PrecisionGroupes, /*eleve*/ 1, Dom::Intervalle(1, 52), cours_);
  std::vector<Cardinal> v;
  for (Cardinal i = 1; i <= p.NombreRessources(); ++i) v.push_back(p.Ressource(i));
  EXPECT_EQ(v, Positions({classe_, td_, option_, autreTd_}));
  // The list is copied, trimmed and emptied.
  TEnsembleNumeros copie;
  p.CopierDans(copie);
  EXPECT_EQ(copie.NombreElements, 4u);
  p.Supprimer(1);
  EXPECT_EQ(p.NombreRessources(), 3u);
  // A rank past the end, here 9 of 3, answers 0 instead of failing.
  EXPECT_EQ(p.Ressource(9), 0u);
  p.Vider();
  EXPECT_EQ(p.NombreRessources(), 0u);
}

TEST_F(SupPreci, LinksOutsideTheWeeksAreIgnoredAndPositionsKept) {
  // Linked in weeks 9 and 10 only, so the request for weeks 1 to 8 must leave this teacher out.
  Lier(Ressource(GenreProfesseur, "Thomas"), Dom::Intervalle(9, 10));
  // Makes a known resource and course current, to be compared at the end: computing a list must
  // not move either position.
  XiLire(Ressources(), groupe_);
  XiLire(TableCours(), 1);
  const Cardinal coursAvant = UniteCours.Courant();
  EXPECT_EQ(Ligne(PrecisionProfesseurs, salle_, Dom::Intervalle(1, 8)), Positions({p1_, p2_}));
  // An empty set of weeks meets no link, so the list is empty even though the course has teachers.
  EXPECT_EQ(Ligne(PrecisionProfesseurs, salle_, Dom()), std::vector<Cardinal>{});
  EXPECT_EQ(Ligne(PrecisionSalles, p1_, Dom()), std::vector<Cardinal>{});
  EXPECT_EQ(UniteRessources.Courant(), groupe_);
  EXPECT_EQ(UniteCours.Courant(), coursAvant);
}

TEST(LibellePrecisionCours, LabelsOfTheDetailLines) {
  struct Cas {
    Integer Grille, Ligne;
    const char* Attendu;
  };
  // Only row 2 is tried on every grid: 0, 1 and 5 share a label, 2 has its own, and 3, 4 and 6
  // have none. Row 0x81 is row 1 with the top bit set and gives the label of row 1.
  const Cas cas[] = {
      {0, 0, "SupConstMatière2"},       {0, 1, "SupConstProfesseur1"},  {0, 2, "SupConstDiplomeTDOption"},
      {1, 2, "SupConstDiplomeTDOption"}, {5, 2, "SupConstDiplomeTDOption"}, {2, 2, "SupConstTd/option4"},
      {3, 2, "inchangé"},               {4, 2, "inchangé"},             {6, 2, "inchangé"},
      {2, 3, "SupConstSalle1"},         {2, 4, "SupConstPondération2"}, {2, 5, "SupConstMémo2"},
      {2, 6, "SupConstTypologie1"},     {2, 7, "SupConstSite1"},        {2, 8, "inchangé"},
      {2, 0x81, "SupConstProfesseur1"},
  };
  for (const Cas& k : cas) {
    // Set again for each case, because a pair without a label must leave the caller's text as it
    // was.
    std::string texte = "inchangé";
    LibellePrecisionCours(k.Grille, k.Ligne, texte);
    EXPECT_EQ(texte, k.Attendu) << k.Grille << " " << k.Ligne;
  }
}

}  // namespace
