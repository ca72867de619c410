// The walks of courses and resources: which records each walk reaches, in
// what order and how often (multiple rooms, week filters), the counts, and
// every current record and the multiple-room flag as they were after the
// walk, whether it ended, was stopped, or was left by an exception.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupPartition.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupRelationsRessources.h"
#include "database/RecordStoreLectures.h"

namespace {

using coursdetest::BaseDeCours;

class SupParco : public BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    c1 = Cours(Semaines(1, 10));
    c2 = Cours(Semaines(11, 20));
    prof = Ressource(GenreProfesseur, "Durand");
    salle = Ressource(GenreSalle, "Amphi", 3);
    ASSERT_TRUE(AjouterRessourceAuCours(c1, prof, Semaines(1, 10)));
    ASSERT_TRUE(AjouterRessourceAuCours(c2, prof, Semaines(11, 20)));
    for (Integer i = 0; i < 3; ++i) ASSERT_TRUE(AjouterRessourceAuCours(c1, salle, Semaines(1 + 3 * i, 3 + 3 * i)));
  }
  // The current records of the tables the walks move.
  struct Etat {
    Cardinal cours, lien, ressource;
    bool salleMultiple;
    bool operator==(const Etat&) const = default;
  };
  static Etat Courants() {
    return {CoursCourant(), XiNumeroCourant(TableRelationsCours()), XiNumeroCourant(Ressources()), SalleMultipleEnCours};
  }
  Cardinal c1 = 0, c2 = 0, prof = 0, salle = 0;
};

TEST_F(SupParco, LesCoursDUneRessource) {
  std::vector<Cardinal> vus;
  auto noter = [&vus] {
    vus.push_back(CoursCourant());
    return false;
  };
  XiLire(Ressources(), prof);
  EXPECT_FALSE(ParcourirCoursDeRessource(noter, false, true, false, {}));
  EXPECT_EQ(vus, (std::vector<Cardinal>{c1, c2}));
  // The multiple room's three links to c1: one visit, or three per link.
  XiLire(Ressources(), salle);
  vus.clear();
  ParcourirCoursDeRessource(noter, false, true, false, {});
  EXPECT_EQ(vus.size(), 1u);
  vus.clear();
  ParcourirCoursDeRessource(noter, true, true, false, {});
  EXPECT_EQ(vus.size(), 3u);
  // Weeks: no week and no flag answers at once.
  vus.clear();
  EXPECT_FALSE(ParcourirCoursDeRessource(noter, true, false, false, {}));
  EXPECT_TRUE(vus.empty());
  ParcourirCoursDeRessource(noter, true, false, false, Semaines(4, 4));
  EXPECT_EQ(vus.size(), 1u);
  // A resource without links.
  XiLire(Ressources(), Ressource(GenreProfesseur, "Sans cours"));
  vus.clear();
  EXPECT_FALSE(ParcourirCoursDeRessource(noter, false, true, false, {}));
  EXPECT_TRUE(vus.empty());
}

// A link whose weeks meet the set while the course's potential weeks do
// not: the gathering walk does not call, the walk in place does.
TEST_F(SupParco, LesSemainesPotentiellesNeComptentQuePourLeParcoursRassemble) {
  ASSERT_TRUE(CreerCours(1, 2, 2, true, {}, Semaines(30, 35)));
  const Cardinal mobile = CoursCourant();
  const Cardinal p = Ressource(GenreProfesseur, "Mobile");
  ASSERT_TRUE(AjouterRessourceAuCours(mobile, p, Semaines(1, 5)));
  Integer rassemble = 0, enPlace = 0;
  XiLire(Ressources(), p);
  ParcourirCoursDeRessource([&] { return CompterUn(&rassemble); }, false, false, false, Semaines(1, 5));
  ParcourirCoursDeRessourceEnPlace([&] { return CompterUn(&enPlace); }, false, Semaines(1, 5));
  EXPECT_EQ(rassemble, 0);
  EXPECT_EQ(enPlace, 1);
}

// The walk that hands the routine a copy of each course's record visits
// what the gathering walk visits with the same weeks (a multiple room's
// links to one course united, the course's potential weeks tested), stops
// at the first true answer, and leaves every current record as it was.
TEST_F(SupParco, LesFichesDesCoursDUneRessourceCommeLeParcoursRassemble) {
  ASSERT_TRUE(CreerCours(1, 2, 2, true, {}, Semaines(30, 35)));
  const Cardinal mobile = CoursCourant();
  ASSERT_TRUE(AjouterRessourceAuCours(mobile, prof, Semaines(1, 5)));
  ASSERT_TRUE(AjouterRessourceAuCours(mobile, salle, Semaines(30, 31)));
  const TypeDomaineHebdomadaire semaines[] = {{}, Semaines(1, 52), Semaines(4, 4), Semaines(11, 11), Semaines(1, 5), Semaines(30, 30)};
  for (const Cardinal ressource : {prof, salle}) {
    for (const TypeDomaineHebdomadaire& s : semaines) {
      ASSERT_TRUE(LireCours(c2));
      ASSERT_TRUE(XiLire(Ressources(), ressource));
      std::vector<Cardinal> attendus, vus;
      ParcourirCoursDeRessource(
          [&attendus] {
            attendus.push_back(CoursCourant());
            return false;
          },
          false, false, false, s);
      const Etat avant = Courants();
      EXPECT_FALSE(ParcourirFichesCoursDeRessource(
          [&vus](Cardinal cours, const TypeCours& fiche) {
            vus.push_back(cours);
            EXPECT_EQ(fiche.Genre, CopieCours(cours).Genre);
            EXPECT_EQ(fiche.SemainesPotentielles, CopieCours(cours).SemainesPotentielles);
            return false;
          },
          s));
      EXPECT_EQ(vus, attendus) << ressource;
      EXPECT_EQ(Courants(), avant);
      if (attendus.empty()) continue;
      vus.clear();
      EXPECT_TRUE(ParcourirFichesCoursDeRessource(
          [&vus](Cardinal cours, const TypeCours&) {
            vus.push_back(cours);
            return true;
          },
          s));
      EXPECT_EQ(vus, std::vector<Cardinal>{attendus.front()});
      EXPECT_EQ(Courants(), avant);
    }
  }
}

TEST_F(SupParco, LesRessourcesDUnCours) {
  ASSERT_TRUE(LireCours(c1));
  std::vector<Cardinal> ressources, liens;
  auto noter = [&] {
    ressources.push_back(XiNumeroCourant(Ressources()));
    liens.push_back(XiNumeroCourant(TableRelationsCours()));
    EXPECT_EQ(SalleMultipleEnCours, XiNumeroCourant(Ressources()) == salle);
    return false;
  };
  ParcourirRessourcesDuCours(noter, false, {}, true);
  EXPECT_EQ(ressources, (std::vector<Cardinal>{prof, salle}));
  ressources.clear();
  ParcourirRessourcesDuCours(noter, true, {}, true);
  EXPECT_EQ(ressources, (std::vector<Cardinal>{prof, salle, salle, salle}));
  // By kind: the room three times, always with its last link current.
  std::vector<Cardinal> liensSalle;
  for (Integer rang = 1; rang <= 3; ++rang) {
    ASSERT_TRUE(AllerARelationCoursRessource(c1, salle, rang));
    liensSalle.push_back(XiNumeroCourant(TableRelationsCours()));
  }
  ASSERT_TRUE(LireCours(c1));
  ressources.clear();
  liens.clear();
  ParcourirRessourcesDuCoursDeGenre(GenreSalle, noter, {}, true);
  EXPECT_EQ(ressources, (std::vector<Cardinal>{salle, salle, salle}));
  EXPECT_EQ(liens, (std::vector<Cardinal>{liensSalle[2], liensSalle[2], liensSalle[2]}));
  EXPECT_EQ(NombreLiensDuCours(), 4);
}

// A course's links read again by the next walk once a link was added or
// taken out in between (what a walk keeps of them lasts only while the
// links stand as they were).
TEST_F(SupParco, LesRessourcesDUnCoursApresUnLienAjouteOuRetire) {
  std::vector<Cardinal> ressources;
  auto noter = [&ressources] {
    ressources.push_back(XiNumeroCourant(Ressources()));
    return false;
  };
  auto parcourir = [&] {
    ressources.clear();
    EXPECT_TRUE(LireCours(c1));
    ParcourirRessourcesDuCours(noter, false, {}, true);
    return ressources;
  };
  EXPECT_EQ(parcourir(), (std::vector<Cardinal>{prof, salle}));
  const Cardinal classe = Ressource(GenreClasse, "6A");
  ASSERT_TRUE(AjouterRessourceAuCours(c1, classe, Semaines(1, 10)));
  std::vector<Cardinal> attendues{prof, salle, classe};
  std::vector<Cardinal> vues = parcourir();
  std::sort(vues.begin(), vues.end());
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(vues, attendues);
  ASSERT_TRUE(RetirerRessourceDuCours(c1, prof));
  vues = parcourir();
  EXPECT_EQ(std::count(vues.begin(), vues.end(), prof), 0);
  EXPECT_EQ(vues.size(), 2u);
}

// Every walk gives back the current course, link, resource and the
// multiple-room flag: when it ends, when the routine stops it at its first
// call, and when the routine throws.
TEST_F(SupParco, ChaqueParcoursRestaureLesEnregistrementsCourants) {
  const Cardinal autre = Ressource(GenreProfesseur, "Courant");
  struct Parcours {
    const char* nom;
    Cardinal ressource, cours;
    std::function<bool(const TRoutineParcours&)> lancer;
  };
  const std::vector<Parcours> parcours = {
      {"cours de ressource", salle, c2,
       [](const TRoutineParcours& r) { return ParcourirCoursDeRessource(r, false, true, false, {}); }},
      {"cours de ressource en place", salle, c2,
       [](const TRoutineParcours& r) { return ParcourirCoursDeRessourceEnPlace(r, true, {}); }},
      {"groupe de salles", salle, c2,
       [](const TRoutineParcours& r) { return ParcourirCoursDuGroupeDeSalles(r, false, Semaines(1, 52), false, true); }},
      {"ressources du cours", autre, c1,
       [](const TRoutineParcours& r) { return ParcourirRessourcesDuCours(r, false, {}, true); }},
      {"ressources du cours par genre", autre, c1,
       [](const TRoutineParcours& r) { return ParcourirRessourcesDuCoursDeGenre(GenreSalle, r, {}, true); }},
      {"liens liés à la ressource", autre, c2,
       [this](const TRoutineParcours& r) { return ParcourirCoursLiesARessource(salle, r, {}, false, true, false); }},
  };
  struct Fin {
    const char* nom;
    std::function<bool()> routine;
    bool lance;
  };
  const Fin fins[] = {
      {"jusqu'au bout", [] { return false; }, false},
      {"arrêté", [] { return true; }, false},
      {"exception", []() -> bool { throw std::runtime_error("interrompu"); }, true},
  };
  for (const Parcours& p : parcours) {
    for (const Fin& f : fins) {
      SCOPED_TRACE(std::string(p.nom) + ", " + f.nom);
      // The walk starts from its own resource or course; then the records
      // current before it are set.
      XiLire(Ressources(), p.ressource == autre ? salle : p.ressource);
      LireCours(p.cours == c2 ? c1 : p.cours);
      const Cardinal pileCours = UniteCours.ProfondeurPile(), pileLiens = UniteRelationsCours.ProfondeurPile(),
                     pileRessources = UniteRessources.ProfondeurPile();
      SalleMultipleEnCours = false;
      const Etat avant = Courants();
      bool appele = false;
      auto routine = [&] {
        appele = true;
        LireCours(c2);
        XiLire(Ressources(), prof);
        return f.routine();
      };
      if (f.lance) {
        EXPECT_THROW(p.lancer(routine), std::runtime_error);
      } else {
        EXPECT_EQ(p.lancer(routine), std::string(f.nom) == "arrêté");
      }
      EXPECT_TRUE(appele);
      EXPECT_TRUE(Courants() == avant);
      EXPECT_EQ(UniteCours.ProfondeurPile(), pileCours);
      EXPECT_EQ(UniteRelationsCours.ProfondeurPile(), pileLiens);
      EXPECT_EQ(UniteRessources.ProfondeurPile(), pileRessources);
    }
  }
}

TEST_F(SupParco, CompterLesRessourcesDUnGenre) {
  // Each kind has its nameless resource: a kind without any other counts 0.
  EXPECT_EQ(CompterRessourcesDeGenre(GenreGroupe, 0), 0);
  EXPECT_EQ(CompterRessourcesDeGenre(GenreProfesseur, 0), 1);
  Ressource(GenreProfesseur, "Martin");
  Ressource(GenreProfesseur, "Bernard");
  EXPECT_EQ(CompterRessourcesDeGenre(GenreProfesseur, 0), 3);
  EXPECT_EQ(CompterRessourcesDeGenre(GenreSalle, 0), 1);
  EXPECT_EQ(CompterRessourcesDeGenre(GenreProfesseur, 7), 0);
  EXPECT_EQ(NombreRessourcesDeGenre(GenreProfesseur, 0, false), 3);
  EXPECT_EQ(NombreRessourcesDeGenre(GenreSalle, 0, true), 0);
}

TEST_F(SupParco, LaClasseDUnePartieEtLesSallesEnRelation) {
  const Cardinal classe = Ressource(GenreClasse, "6A");
  const Cardinal partie = Ressource(GenrePartieTD, "6A-1", 1, 1);
  ASSERT_TRUE(CreerRelation(classe, partie));
  std::vector<Cardinal> vus;
  auto noter = [&vus] {
    vus.push_back(XiNumeroCourant(Ressources()));
    return false;
  };
  XiLire(Ressources(), partie);
  EXPECT_FALSE(ParcourirClasseDePartie(noter));
  EXPECT_EQ(vus, (std::vector<Cardinal>{classe}));
  EXPECT_EQ(XiNumeroCourant(Ressources()), partie);
  XiLire(Ressources(), classe);
  vus.clear();
  EXPECT_FALSE(ParcourirClasseDePartie(noter));  // not a part
  EXPECT_TRUE(vus.empty());
  const Cardinal groupe = Ressource(GenreSalle, "Bâtiment B");
  const Cardinal s1 = Ressource(GenreSalle, "B1");
  const Cardinal s2 = Ressource(GenreSalle, "B2");
  ASSERT_TRUE(CreerRelation(groupe, s1));
  ASSERT_TRUE(CreerRelation(groupe, s2));
  XiLire(Ressources(), groupe);
  ParcourirSallesEnRelation(noter);
  EXPECT_EQ(vus, (std::vector<Cardinal>{s1, s2}));
  EXPECT_EQ(XiNumeroCourant(Ressources()), groupe);
}

// A class with an option partition (no name) and two TD partitions: the
// option walk meets one, the TD walk two; the class stays current.
TEST_F(SupParco, LesPartitionsDUneClasseSelonLeGenreDesParties) {
  const Cardinal classe = Ressource(GenreClasse, "6A");
  ASSERT_TRUE(CreerPartition("", classe));
  const Cardinal options = PartitionCourante();
  ASSERT_TRUE(CreerPartition("TD1", classe));
  const Cardinal td1 = PartitionCourante();
  ASSERT_TRUE(CreerPartition("TD2", classe));
  const Cardinal td2 = PartitionCourante();
  std::vector<Cardinal> vues;
  auto noter = [&vues] {
    vues.push_back(PartitionCourante());
    return false;
  };
  XiLire(Ressources(), classe);
  EXPECT_FALSE(ParcourirPartitionsDeClasse(GenrePartieOption, noter));
  EXPECT_EQ(vues, (std::vector<Cardinal>{options}));
  vues.clear();
  EXPECT_FALSE(ParcourirPartitionsDeClasse(GenrePartieTD, noter));
  EXPECT_EQ(vues, (std::vector<Cardinal>{td1, td2}));
  EXPECT_EQ(XiNumeroCourant(Ressources()), classe);
  vues.clear();
  EXPECT_TRUE(ParcourirPartitionsDeClasse(GenrePartieTD, [&] { return noter(), true; }));
  EXPECT_EQ(vues, (std::vector<Cardinal>{td1}));
  XiLire(Ressources(), prof);  // not a class
  EXPECT_FALSE(ParcourirPartitionsDeClasse(GenrePartieTD, noter));
}

// The relations of a kind by mode (every one, the listed ones, the listed
// and extracted ones) and their counts: each room carries itself (listed
// and extracted), a room group carries a room (not listed). Counted from
// what the base holds before, whatever its default records are.
TEST_F(SupParco, LesRelationsDUnGenreSelonLeMode) {
  auto appels = [](Integer mode, Byte genre, bool tousGenres) {
    Integer n = 0;
    ParcourirRelationsRessourcesDeGenre(mode, genre, tousGenres, [&n] { return CompterUn(&n); });
    return n;
  };
  struct Avant {
    Integer mode0, mode1, mode2, compte1, compte2, groupes;
  };
  const Avant avant{appels(0, GenreSalle, false), appels(1, GenreSalle, false), appels(2, GenreSalle, false),
                    CompterRessourcesDeGenre(GenreSalle, 1), CompterRessourcesDeGenre(GenreSalle, 2),
                    appels(0, GenreGroupe, true)};
  const Cardinal batiment = Ressource(GenreSalle, "Bâtiment B");
  const Cardinal s1 = Ressource(GenreSalle, "B1");
  const Cardinal s2 = Ressource(GenreSalle, "B2");
  const Cardinal groupe = Ressource(GenreGroupe, "G1");
  const Cardinal classe = Ressource(GenreClasse, "6A");
  ASSERT_TRUE(CreerRelation(s1, s1));
  ASSERT_TRUE(CreerRelation(s2, s2));
  ASSERT_TRUE(CreerRelation(batiment, s1));
  ASSERT_TRUE(CreerRelation(groupe, classe));
  EXPECT_EQ(appels(0, GenreSalle, false) - avant.mode0, 3);
  EXPECT_EQ(appels(1, GenreSalle, false) - avant.mode1, 2);
  EXPECT_EQ(appels(2, GenreSalle, false) - avant.mode2, 2);
  EXPECT_EQ(CompterRessourcesDeGenre(GenreSalle, 1) - avant.compte1, 2);
  EXPECT_EQ(CompterRessourcesDeGenre(GenreSalle, 2) - avant.compte2, 2);
  // A group's relation to a class comes only with every second kind.
  EXPECT_EQ(appels(0, GenreGroupe, true) - avant.groupes, 1);
  EXPECT_EQ(appels(0, GenreGroupe, false), avant.groupes);
  EXPECT_EQ(appels(3, GenreSalle, true), 0);
  // B2 leaves the extraction: mode 2 and its count lose it.
  ASSERT_TRUE(UniteRelationsRessources.Chercher(1, [s2] {
    RelationsRessources()->Genre1 = GenreSalle;
    RelationsRessources()->Ressource1 = s2;
    RelationsRessources()->Genre2 = GenreSalle;
    RelationsRessources()->Ressource2 = s2;
  }));
  RelationsRessources()->Extraction = 0;
  ASSERT_TRUE(XiModifier(RelationsRessources()));
  EXPECT_EQ(appels(2, GenreSalle, false) - avant.mode2, 1);
  EXPECT_EQ(CompterRessourcesDeGenre(GenreSalle, 2) - avant.compte2, 1);
  // Stopped at once: the relation current before is current again.
  const Cardinal relation = XiNumeroCourant(RelationsRessources());
  Integer n = 0;
  EXPECT_TRUE(ParcourirRelationsRessourcesDeGenre(0, GenreSalle, false, [&n] { return CompterUn(&n), true; }));
  EXPECT_EQ(n, 1);
  EXPECT_EQ(XiNumeroCourant(RelationsRessources()), relation);
}

// Every link in the order of the links' resource index (resource, course,
// then record number), as a walk of that index yields them: links added out
// of that order, a deleted link's number taken again by a later one, links
// added as a batch (the index left to be ordered), and a resource number far
// above the others (the grouping then sorts instead of counting).
TEST_F(SupParco, LesLiensDansLOrdreDeLIndexDesRessources) {
  auto parIndex = [] {
    std::vector<Cardinal> v;
    TypeRelationCours cle{};
    TypeParcoursXi parcours;
    XiDebutParcours(parcours, TableRelationsCours(), IndexRelationsCours::RessourceCours, &cle);
    while (XiParcoursSuivant(parcours, nullptr)) v.push_back(parcours.Numero);
    return v;
  };
  auto parLiens = [] {
    std::vector<Cardinal> v;
    for (const TypeRelationCours& l : LiensDansOrdreDesRessources()) {
      // Each link's number from its identifying address (unique here).
      TypeRelationCours cle{};
      cle.Adresse = l.Adresse;
      v.push_back(XiTrouver(TableRelationsCours(), IndexRelationsCours::Adresse, &cle));
    }
    return v;
  };
  auto ajouter = [](Cardinal ressource, Cardinal cours, Integer adresse) {
    InitialiserRelationCours();
    TableRelationsCours()->Ressource = ressource;
    TableRelationsCours()->Cours = cours;
    TableRelationsCours()->Adresse = adresse;
    ASSERT_TRUE(XiAjouter(TableRelationsCours()));
  };
  // Distinct addresses for every link the fixture made.
  Integer adresse = 1000;
  for (Cardinal n = 1; n <= NombreLiens(); ++n) {
    ASSERT_TRUE(XiLire(TableRelationsCours(), n));
    TableRelationsCours()->Adresse = ++adresse;
    ASSERT_TRUE(XiModifier(TableRelationsCours()));
  }
  ajouter(salle, c2, ++adresse);
  ajouter(prof, c1, ++adresse);
  ajouter(salle, c1, ++adresse);
  // A number freed below the highest, then taken again.
  ASSERT_TRUE(XiLire(TableRelationsCours(), 2));
  ASSERT_TRUE(XiSupprimer(TableRelationsCours()));
  ASSERT_TRUE(XiLire(TableRelationsCours(), 1));
  ASSERT_TRUE(XiSupprimer(TableRelationsCours()));
  ajouter(prof, c2, ++adresse);
  EXPECT_EQ(parLiens(), parIndex());
  XiDebutLot(TableRelationsCours());
  ajouter(prof, c1, ++adresse);
  ajouter(salle, c1, ++adresse);
  ajouter(prof, c2, ++adresse);
  XiFinLot(TableRelationsCours());
  const std::vector<Cardinal> lot = parLiens();
  EXPECT_EQ(lot, parIndex());
  EXPECT_EQ(lot.size(), NombreLiens());
  ajouter(4000000000u, c1, ++adresse);
  ajouter(prof, c1, ++adresse);
  EXPECT_EQ(parLiens(), parIndex());
}

}  // namespace
