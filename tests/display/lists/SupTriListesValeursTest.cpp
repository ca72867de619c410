// The sort criteria whose values come from other units than the resource
// record: owners, visibility, occupation, apprentice-centre counters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/SupMatiere.h"
#include "data/resources/Sites.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "support/HookGuard.h"
#include "viewmodel/LignesListees.h"
#include "viewmodel/lists/SupTriListes.h"

namespace {

using Noms = std::vector<std::string>;

// What a resource of the small base holds beside its name.
struct Donnees {
  // Creer writes the owner with a length of 3, so the test data keeps owners to three characters
  // at most.
  std::string proprietaire;
  Integer occupation = 0;
  Byte publiee = 0;
  Integer visibilite = -1;  // -1: no visibility record
  // Creer copies this for rooms alone; in the other kinds the 1 in the initialisers merely fills
  // the place before the quota.
  Integer salles = 1;       // rooms: the number of rooms it stands for
  // Both are copied for teachers alone. 1800 stands for 18 hours and 64800 for 648.
  Integer quotaT1 = 0, annuel = 0;  // teachers, in hundredths of an hour
};

// Gives each test an empty base of resources, relations and visibility records. A test fills it
// through Creer, fixes a screen criterion, runs the sort of its list and compares the names read
// back in listed order.
class TriValeurs : public ::testing::Test {
 protected:
  void SetUp() override {
    // The globals are handed to the guard before they are overwritten below. Overwriting one first
    // would make the guard put the test's value back at the end.
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(ServicesTriListes);
    hooks_.Keep(ServicesColonnesRessources);
    ReferencesRessource = {};
    ServicesRelations = {};
    // The criteria computed here never ask the service: a service that
    // reverses the name order would show it.
    ServicesTriListes.ValeurTri = [](Byte, Byte, Cardinal, Integer& valeur) {
      valeur = -valeur;
      return true;
    };
    ServicesTriListes.AffichageTauxOccupationActif = [] { return false; };
    // The period gives the same minutes as the whole year, which is why criteria 48 and 52 expect
    // the same order of teachers.
    ServicesTriListes.MinutesPeriode = [] { return OccupationRessourceCourante(); };
    CompteurIdentifiantsRessources = 0;
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTableVisibiliteRessources();
    // Run before and after each test, so that a criterion fixed by one test does not decide the
    // order in the next.
    InitialiserTrisListes();
  }
  void TearDown() override {
    LibererTableVisibiliteRessources();
    LibererTableRelationsRessources();
    LibererTableRessources();
    InitialiserTrisListes();
  }
  // Adds one resource and returns its record number. The fields go into the current record between
  // InitialiserRessource and Ajouter; what the sorts need from other tables is added afterwards
  // under the new number.
  Cardinal Creer(TGenreRessource genre, const std::string& nom, const Donnees& d) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    EcrireChaineCourte(Ressources()->Proprietaire, 3, d.proprietaire);
    Ressources()->Occupation = d.occupation;
    Ressources()->Publiee = d.publiee;
    if (genre == GenreSalle) Ressources()->SlotA = d.salles;
    if (genre == GenreProfesseur) {
      // The kind must be tested first: SlotC takes a teacher's annual hours here, but the site
      // test stores a room's site number in the same field.
      Ressources()->QuotaT1 = d.quotaT1;
      Ressources()->SlotC = d.annuel;
    }
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    // Read straight after the addition, while the new record is still the current one. The
    // relation and the visibility record are both keyed by it.
    const Cardinal numero = XiNumeroCourant(Ressources());
    EXPECT_TRUE(CreerRelation(numero, numero)) << nom;
    // A value of 0 still creates a record, one that says not visible; -1 creates none. The tests
    // need both to show that they sort alike.
    if (d.visibilite >= 0) {
      EXPECT_TRUE(CreerVisibiliteRessource(numero, Byte(d.visibilite))) << nom;
    }
    return numero;
  }
  testsupport::HookGuard hooks_;
};

struct Cas {
  Byte critere;
  Noms attendu;
};

// Equal values fall back on the name. Under criterion 48 the occupations are 60 for Colin and
// Durand, 120 for Arnaud and 300 for Blanc, so Colin precedes Durand. Under criterion 10 the
// quotas run 0, 900, 1800, 1800 and Arnaud precedes Colin.
TEST_F(TriValeurs, TeachersByOwnerVisibilityPublicationOccupationAndCounters) {
  Creer(GenreProfesseur, "Arnaud", {"MME", 120, 0, 1, 1, 1800, 64800});
  Creer(GenreProfesseur, "Blanc", {"", 300, 1, -1, 1, 900, 72000});
  Creer(GenreProfesseur, "Colin", {"ABC", 60, 0, 1, 1, 1800, 0});
  Creer(GenreProfesseur, "Durand", {"ABC", 60, 1, 0, 1, 0, 60000});
  const Cas cas[] = {
      {60, {"Blanc", "Colin", "Durand", "Arnaud"}},  // owners "", ABC, ABC, MME
      {62, {"Arnaud", "Colin", "Blanc", "Durand"}},  // visible first; no record as not visible
      {63, {"Blanc", "Durand", "Arnaud", "Colin"}},  // publishable first
      {48, {"Colin", "Durand", "Arnaud", "Blanc"}},  // annual occupation
      {52, {"Colin", "Durand", "Arnaud", "Blanc"}},  // occupation over the period
      {10, {"Durand", "Blanc", "Arnaud", "Colin"}},  // T1 quota, the teacher's own without the recap
      {47, {"Colin", "Durand", "Arnaud", "Blanc"}},  // annual hours
      {17, {"Arnaud", "Blanc", "Colin", "Durand"}},  // no counters outside an apprentice centre: names
      {41, {"Arnaud", "Blanc", "Colin", "Durand"}},
      {57, {"Arnaud", "Blanc", "Colin", "Durand"}},
      {61, {"Arnaud", "Blanc", "Colin", "Durand"}},  // no subjects: all alike
  };
  for (const Cas& c : cas) {
    // The sort takes its criterion from what was fixed for its own list type, so this call has to
    // come before it.
    FixerCritereEcran(TypeListeTri::Professeurs, c.critere);
    TrierListeProfesseurs(0);
    EXPECT_EQ(testsupport::LignesListees(GenreProfesseur), c.attendu) << int(c.critere);
  }
}

// Criterion numbers belong to their list: 17 leaves these teachers in name order but sorts classes
// by owner, ABC before XYZ. Under 19 the visible class, 3A, comes last, the reverse of the
// teachers' rule.
TEST_F(TriValeurs, ClassesPutVisibleOnesAfterTheOthers) {
  Creer(GenreClasse, "3A", {"XYZ", 0, 0, 1});
  Creer(GenreClasse, "3B", {"ABC", 0, 0, -1});
  Creer(GenreClasse, "3C", {"ABC", 0, 0, 0});
  const Cas cas[] = {
      {17, {"3B", "3C", "3A"}},
      {19, {"3B", "3C", "3A"}},  // no record and not visible alike, by name
  };
  for (const Cas& c : cas) {
    FixerCritereEcran(TypeListeTri::Classes, c.critere);
    TrierListeClasses(0);
    EXPECT_EQ(testsupport::LignesListees(GenreClasse), c.attendu) << int(c.critere);
  }
}

// Criterion 6 follows the owners AA, MM, ZZ. Criterion 7 puts the visible Chorale first, then
// Atelier without a record and Théâtre with a 0, which tie and go by name.
TEST_F(TriValeurs, GroupsByOwnerAndVisibility) {
  Creer(GenreGroupe, "Atelier", {"ZZ", 0, 0, -1});
  Creer(GenreGroupe, "Chorale", {"AA", 0, 0, 1});
  Creer(GenreGroupe, "Théâtre", {"MM", 0, 0, 0});
  const Cas cas[] = {
      {6, {"Chorale", "Théâtre", "Atelier"}},
      {7, {"Chorale", "Atelier", "Théâtre"}},
  };
  for (const Cas& c : cas) {
    FixerCritereEcran(TypeListeTri::Groupes, c.critere);
    TrierListeGroupes(0);
    EXPECT_EQ(testsupport::LignesListees(GenreGroupe), c.attendu) << int(c.critere);
  }
}

TEST_F(TriValeurs, RoomsByOccupationAccessAndVisibility) {
  // A multiple room counts 200 more than its occupation.
  Creer(GenreSalle, "Amphi", {"ZZ", 100, 0, 0, 1});
  // Stands for three rooms, so its key under criterion 8 is 50 + 200 = 250. That places it after
  // Amphi at 100 and Salle 101 at 220, although its own occupation is the lowest.
  Creer(GenreSalle, "Gymnase", {"AA", 50, 0, 1, 3});
  Creer(GenreSalle, "Salle 101", {"MM", 220, 0, -1, 1});
  auto ordre = [](Byte critere) {
    FixerCritereEcran(TypeListeTri::Salles, critere);
    TrierListeSalles(0);
    return testsupport::LignesListees(GenreSalle);
  };
  EXPECT_EQ(ordre(8), (Noms{"Amphi", "Salle 101", "Gymnase"}));
  EXPECT_EQ(ordre(9), (Noms{"Gymnase", "Salle 101", "Amphi"}));
  EXPECT_EQ(ordre(10), (Noms{"Gymnase", "Amphi", "Salle 101"}));
  // While the occupation-rate display is shown its values are asked for.
  ServicesTriListes.AffichageTauxOccupationActif = [] { return true; };
  // The values now come from the ValeurTri set in SetUp, which negates them: the order is the
  // names reversed, and the 100, 220 and 250 no longer count.
  EXPECT_EQ(ordre(8), (Noms{"Salle 101", "Gymnase", "Amphi"}));
}

TEST_F(TriValeurs, RoomsBySiteNameThoseWithoutASiteLast) {
  CreerTableSites();
  TSites* sites = SitesInstance();
  ASSERT_TRUE(sites->CreerSite("Nord", 0x0000FF));
  const Cardinal nord = XiNumeroCourant(TableSites());
  // Created after Nord and so given a later record, yet its room is expected first: the order
  // follows the site's name, not its number.
  ASSERT_TRUE(sites->CreerSite("Est", 0x00FF00));
  const Cardinal est = XiNumeroCourant(TableSites());
  // Creer knows nothing of sites, so the room is read again, given its site in SlotC and written
  // back. A failed ASSERT leaves this lambda but not the test.
  auto salle = [this](const std::string& nom, Cardinal site) {
    const Cardinal numero = Creer(GenreSalle, nom, {});
    ASSERT_TRUE(XiLire(Ressources(), numero));
    Ressources()->SlotC = Integer(site);
    ASSERT_TRUE(XiModifier(Ressources()));
  };
  salle("Amphi", nord);
  salle("Gymnase", est);
  salle("Salle 101", 0);
  salle("Atelier", nord);
  FixerCritereEcran(TypeListeTri::Salles, 3);
  TrierListeSalles(0);
  EXPECT_EQ(testsupport::LignesListees(GenreSalle), (Noms{"Gymnase", "Amphi", "Atelier", "Salle 101"}));
  LibererSitesInstance();
  LibererTableSites();
}

TEST_F(TriValeurs, SubjectsVisibleFirstWithoutARecordAsNotVisible) {
  // The fixture does not keep these course references, so this test hands them to the guard itself
  // before pointing them at the subjects table.
  hooks_.Keep(ReferencesMatieresCours);
  TReferencesMatieresCours& r = ReferencesMatieresCours;
  r.EmpilerMatiereCourante = [] { XiEmpilerPosition(TableMatieres()); };
  r.DepilerMatiereCourante = [] { XiDepilerPosition(TableMatieres()); };
  r.MatiereCourante = [] { return XiNumeroCourant(TableMatieres()); };
  r.AllerMatiere = [](Cardinal numero) { return XiLire(TableMatieres(), numero); };
  r.IdentifiantMatiereCourante = [] { return TableMatieres()->Identifiant; };
  CreerTableMatieres();
  CreerTableVisibilitesMatiere();
  ASSERT_TRUE(CreerMatiere("AN", "Anglais", true));
  ASSERT_TRUE(CreerMatiere("FR", "Français", true));
  // Must be read before Maths is created, since each creation makes its own record the current
  // one.
  const Cardinal francais = XiNumeroCourant(TableMatieres());
  ASSERT_TRUE(CreerMatiere("MA", "Maths", true));
  ASSERT_TRUE(CreerVisibiliteMatiere(francais, 1));
  FixerCritereEcran(TypeListeTri::Matieres, 11);
  TrierListeMatieres(0);
  Noms noms;
  TFicheMatiere cle{};
  cle.ValeurTransitoire = CleTriDebut - 1;  // negative keys too
  TypeParcoursXi parcours;
  // The sort leaves its keys in the subjects' transient index, so walking that index from below
  // the first key gives the listed order.
  XiDebutParcours(parcours, TableMatieres(), IndexMatieres::Transitoire, &cle);
  TFicheMatiere fiche{};
  while (XiParcoursSuivant(parcours, &fiche)) noms.push_back(LireChaineCourte(fiche.Nom, 30));
  EXPECT_EQ(noms, (Noms{"Français", "Anglais", "Maths"}));
  LibererTableVisibilitesMatiere();
  LibererTableMatieres();
}

}  // namespace
