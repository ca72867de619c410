#include <gtest/gtest.h>

#include <functional>

#include "data/courses/SupCompactageCours.h"
#include "data/courses/SupDisponibiliteCours.h"
#include "data/courses/SupPartition.h"
#include "data/courses/SupRelationParenteCours.h"
#include "placement/FixturePlacement.h"

namespace {

class Calcul : public placementtest::BasePlacement {
 protected:
  void SetUp() override {
    BasePlacement::SetUp();
    prof = Ressource(GenreProfesseur, "P1");
    classe = Ressource(GenreClasse, "C1");
  }
  // The full evaluation of a course over weeks 1 to 52, weights given.
  TypeCours Evaluer(Cardinal c, std::array<Integer, 9> poids) {
    EXPECT_TRUE(LireCours(c));
    EvaluerPlacesCours(false, true, false, false, 0, false, poids, Semaines(1, 52));
    return Fiche(c);
  }
  // The course is unavailable on days d1 to d2, slots s1 to s2, every week.
  static void Indisponible(Cardinal c, Integer d1, Integer d2, Integer s1, Integer s2) {
    ASSERT_TRUE(LireCours(c));
    ASSERT_EQ(AjouterIndisponibiliteCoursCourant(1, Semaines(1, 52), d1, d2, s1, s2), RIC_Fait);
  }
  static std::array<Integer, 9> Nuls(Integer poids0 = 0) { return {poids0, 0, 0, 0, 0, 0, 0, 0, 0}; }
  Cardinal prof = 0, classe = 0;
};

// Every place offering the weeks: the place count term 10 x F^2 and the
// week term 10 x (52 - sessions); with equal sums the first term is 0.
TEST_F(Calcul, ThePlacementValueOfACourseThatFitsEverywhere) {
  const Cardinal c = CoursDe({prof}, 2);  // 10 sessions, 19 start places a day
  const TypeCours e = Evaluer(c, Nuls(10));
  EXPECT_EQ(e.MeilleureValeur, 0);
  EXPECT_EQ(e.MeilleurePlace, 0u);
  EXPECT_EQ(e.MeilleuresSemaines, Semaines(1, 10));
  EXPECT_EQ(e.ValeurPlacement, 10 * 95 * 95 + 420);
  EXPECT_EQ(EtatCalcul.DernierCoursEvalue, c);
  const Cardinal annuel = CoursDe({prof}, 2, -1, EC_NonPlace, Semaines(1, 52));
  EXPECT_EQ(Evaluer(annuel, Nuls(10)).ValeurPlacement, 10 * 95 * 95);  // no week term
}

// A course with a single possible place: (-10 x (31 x duration + links)) x
// weight 0, plus one place and the week term.
TEST_F(Calcul, ThePlacementValueOfACourseWithOnePlace) {
  const Cardinal c = CoursDe({prof}, 2);
  Indisponible(c, 0, 1, 0, 19);
  Indisponible(c, 2, 2, 0, 1);
  Indisponible(c, 2, 2, 4, 19);
  Indisponible(c, 3, 4, 0, 19);
  TypeCours e = Evaluer(c, Nuls(10));
  EXPECT_EQ(e.MeilleurePlace, 42u);
  EXPECT_EQ(e.ValeurPlacement, -10 * (31 * 2 + 1) * 10 + 10 + 420);
  e = Evaluer(c, Nuls(0));
  EXPECT_EQ(e.ValeurPlacement, 10 + 420);
}

TEST_F(Calcul, ASuspendedEvaluationChangesNothing) {
  const Cardinal c = CoursDe({prof}, 2);
  EtatCalcul.EvaluationSuspendue = true;
  const TypeCours avant = Fiche(c);
  const TypeCours e = Evaluer(c, Nuls(10));
  EXPECT_EQ(e.ValeurPlacement, avant.ValeurPlacement);
  EXPECT_EQ(EtatCalcul.DernierCoursEvalue, 0u);
}

// While a search keeps valuations, each one given back is the one a new
// valuation would make, whatever moved since: courses of its resources or
// of its partition (and back), courses it does not read, a link added, the
// course itself; and one is given back when nothing it reads has changed.
TEST_F(Calcul, KeptValuationsAreThoseANewValuationMakes) {
  ASSERT_TRUE(CreerPartition("Groupes", classe));
  const Integer partition = TablePartitions()->Numero;  // its number, not its record's
  const Cardinal a = Ressource(GenrePartieTD, "A", 1, partition), b = Ressource(GenrePartieTD, "B", 1, partition);
  const Cardinal autreProf = Ressource(GenreProfesseur, "P2");
  const Cardinal cours = CoursDe({prof, a}, 2, -1, EC_NonPlace);
  const Cardinal memeProf = CoursDe({prof}, 2, 8);
  const Cardinal memePartition = CoursDe({b}, 2, 30);
  const Cardinal etranger = CoursDe({autreProf}, 2, 50);
  const TReglagesPlacement r;
  struct Valuation {
    std::vector<Byte> table;
    Cardinal place;
    TypeDomaineHebdomadaire semaines;
    Integer meilleure, valeur;
    bool operator==(const Valuation&) const = default;
  };
  auto lire = [&] {
    Valuation v;
    const TValPlaces& t = *ValPlacesPrincipale();
    for (Integer p = 0; p < t.Places(); ++p) {
      const auto* o = reinterpret_cast<const Byte*>(&t.Entree(p));
      v.table.insert(v.table.end(), o, o + sizeof(TEntreeValPlace));
    }
    const TypeCours f = Fiche(cours);
    v.place = f.MeilleurePlace;
    v.semaines = f.MeilleuresSemaines;
    v.meilleure = f.MeilleureValeur;
    v.valeur = f.ValeurPlacement;
    EXPECT_EQ(EtatCalcul.DernierCoursEvalue, cours);
    return v;
  };
  // The values before the choice, as the search copies them, with the links.
  auto avantChoix = [&] {
    Integer liens = -1;
    const std::unique_ptr<TValPlaces> t = CopieValeursAvantChoix(liens);
    std::vector<Byte> octets;
    if (!t) return octets;
    for (Integer p = 0; p < t->Places(); ++p) {
      const auto* o = reinterpret_cast<const Byte*>(&t->Entree(p));
      octets.insert(octets.end(), o, o + sizeof(TEntreeValPlace));
    }
    octets.push_back(Byte(liens));
    return octets;
  };
  TGardeValeursEvaluees garde;
  Integer reprises = 0;
  auto verifier = [&](const char* quoi, bool reprise) {
    SCOPED_TRACE(quoi);
    ASSERT_TRUE(LireCours(cours));
    EvaluerPlacesCours(false, true, false, r.JoursFeriesAutorises, r.EtatsProteges, r.SansDeplacementParSemaines,
                       r.Poids, Semaines(1, 52));
    const Valuation nouvelle = lire();
    const std::vector<Byte> nouveauxAvantChoix = avantChoix();
    EXPECT_FALSE(nouveauxAvantChoix.empty());
    ASSERT_TRUE(LireCours(cours));
    ReevaluerCoursCourant(r, Semaines(1, 52));
    EXPECT_EQ(lire(), nouvelle);
    EXPECT_EQ(avantChoix(), nouveauxAvantChoix);
    reprises += reprise ? 1 : 0;
    EXPECT_EQ(garde.Reprises(), reprises);
  };
  // Written straight to the course, as the commands may.
  auto deplacer = [&](Cardinal c, Cardinal place) {
    ASSERT_TRUE(LireCours(c));
    TableCours()->Etat = EC_Place;
    TableCours()->Place = place;
    ASSERT_TRUE(ModifierCoursCourant());
  };
  auto refusee = [&](Integer place) { return ValPlacesPrincipale()->SemainesRefuseesDePlace(place).Contient(3); };
  ASSERT_TRUE(LireCours(cours));
  ReevaluerCoursCourant(r, Semaines(1, 52));  // kept
  verifier("nothing changed", true);
  EXPECT_TRUE(refusee(8));
  deplacer(etranger, 60);
  verifier("a course it does not read moved", true);
  deplacer(memeProf, 40);
  verifier("a course of its teacher moved", false);
  EXPECT_FALSE(refusee(8));
  EXPECT_TRUE(refusee(40));
  deplacer(memeProf, 8);
  verifier("and back", true);
  deplacer(memePartition, 70);
  verifier("a course of its partition moved", false);
  ASSERT_TRUE(AjouterRessourceAuCours(etranger, prof, Semaines(1, 10)));
  verifier("a link added", false);
  EXPECT_TRUE(refusee(60));
  deplacer(cours, 12);
  verifier("the course itself placed", true);
}

// The resource evaluator draws a teacher's course next to his other course.
TEST_F(Calcul, TheResourceEvaluatorWeighsTheGaps) {
  CoursDe({prof}, 2, 4);
  const TypeCours e = Evaluer(CoursDe({prof}, 2), PoidsParDefaut());
  EXPECT_TRUE(e.MeilleurePlace == 2u || e.MeilleurePlace == 6u) << e.MeilleurePlace;
}

// --- placing: the refusals and the changes, case by case ----------------------------------

TEST_F(Calcul, PlacingAndItsRefusals) {
  struct Cas {
    const char* nom;
    Byte etatAvant;
    Integer placeAvant;
    Byte etat;
    TypeDomaineHebdomadaire semaines;
    Integer place;
    bool fait;
    Byte etatApres;
  };
  const Cardinal indefinie = PlaceIndefinie();
  const Cas cas[] = {
      {"place an unplaced course", EC_NonPlace, -1, EC_Place, Semaines(1, 10), 30, true, EC_Place},
      {"unplaced to the same unplaced state", EC_NonPlace, -1, EC_NonPlace, Semaines(1, 10), -1, false, EC_NonPlace},
      {"unplaced to not placeable: the state only", EC_NonPlace, -1, EC_NonPlacable, Semaines(1, 10), -1, true,
       EC_NonPlacable},
      {"no week of the course", EC_NonPlace, -1, EC_Place, Semaines(20, 30), 30, false, EC_NonPlace},
      {"a place past the end of the day", EC_NonPlace, -1, EC_Place, Semaines(1, 10), 19, false, EC_NonPlace},
      {"a place refused by an unavailability", EC_NonPlace, -1, EC_Place, Semaines(1, 10), 60, false, EC_NonPlace},
      {"no place at all", EC_NonPlace, -1, EC_Place, Semaines(1, 10), -1, false, EC_NonPlace},
      {"move a placed course", EC_Place, 30, EC_Place, Semaines(1, 10), 32, true, EC_Place},
      {"take a placed course out", EC_Place, 30, EC_NonPlace, Semaines(1, 10), -1, true, EC_NonPlace},
      {"take part of its weeks out: it would be split", EC_Place, 30, EC_NonPlace, Semaines(1, 4), -1, false,
       EC_Place},
      {"place part of its weeks: it would be split", EC_NonPlace, -1, EC_Place, Semaines(1, 4), 30, false,
       EC_NonPlace},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    const Cardinal c = CoursDe({prof}, 2, k.placeAvant, k.etatAvant);
    if (k.placeAvant < 0) {
      ASSERT_TRUE(LireCours(c));
      TableCours()->Etat = k.etatAvant;
      ASSERT_TRUE(ModifierCoursCourant());
    }
    Indisponible(c, 3, 3, 0, 1);
    const Cardinal place = k.place < 0 ? indefinie : Cardinal(k.place);
    EXPECT_EQ(Poser(c, k.etat, k.semaines, place), k.fait);
    const TypeCours f = Fiche(c);
    EXPECT_EQ(f.Etat, k.etatApres);
    if (k.fait && EtatPlace(k.etat)) {
      EXPECT_EQ(f.Place, place);
      EXPECT_EQ(f.Semaines, k.semaines);
    }
    if (k.fait && !EtatPlace(k.etat)) {
      EXPECT_EQ(f.Place, indefinie);
    }
    ASSERT_TRUE(LireCours(c));
    ASSERT_TRUE(SupprimerCoursCourantEntier(0));
  }
}

// A course of 3 sessions over 5 weeks takes the first 3.
TEST_F(Calcul, ExtraWeeksBeyondTheSessionsAreDropped) {
  ASSERT_TRUE(CreerCours(1, 2, 3, true, {}, Semaines(1, 10)));
  const Cardinal c = CoursCourant();
  ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 10)));
  EXPECT_TRUE(Poser(c, EC_Place, Semaines(3, 7), 20));
  EXPECT_EQ(Fiche(c).Semaines, Semaines(3, 5));
}

// With a seam that splits, a partial placement goes on with the split course.
TEST_F(Calcul, APartialPlacementGoesThroughTheSplit) {
  const Cardinal c = CoursDe({prof}, 2);
  TypeDomaineHebdomadaire demandees;
  ServicesCommandesCours.FractionnerCours = [&](const TypeDomaineHebdomadaire& semaines, Cardinal* reste) {
    demandees = semaines;
    *reste = 77;  // stands for the course left with the other sessions
    TableCours()->SemainesPotentielles = semaines;  // stands for the split: the current course keeps them
    TableCours()->Semaines = semaines;
    TableCours()->NombreSeances = 4;
    return ModifierCoursCourant();
  };
  TResultPoserCoursCourant resultat;
  TOptionsPose o = Options();
  o.Resultat = &resultat;
  EXPECT_TRUE(Poser(c, EC_Place, Semaines(1, 4), 30, o));
  EXPECT_EQ(demandees, Semaines(1, 4));
  EXPECT_EQ(resultat.CoursPlace, c);
  EXPECT_EQ(resultat.CoursReste, 77u);
  EXPECT_EQ(Fiche(c).Etat, EC_Place);
  EXPECT_EQ(Fiche(c).Semaines, Semaines(1, 4));
}

// A week change that adds weeks at a place of their own, through the real
// split: the course goes back over its old weeks, and the course the split
// left with the new weeks is placed at the place asked.
TEST_F(Calcul, AWeekChangeAtAnotherPlaceGoesOnWithTheSplitOffCourse) {
  hooks_.Keep(ServicesFamillesCours);
  InstallerFusionEtFractionnement();
  const Cardinal c = CoursDe({prof}, 2, 4, EC_Place, Semaines(1, 5));
  ASSERT_TRUE(LireCours(c));
  TypeDemandeModificationSemaines r;
  r.SemainesAAjouter = Semaines(6, 8);
  r.PlaceNouvellesSeances = 30;
  ASSERT_TRUE(ModifierSemainesCoursCourant(r));
  ASSERT_EQ(Fiche(c).Genre, GC_Pere);
  ASSERT_TRUE(LireCours(c));
  std::vector<std::pair<Cardinal, TypeDomaineHebdomadaire>> fils;
  for (Cardinal f : CoursFils()) {
    const TypeCours x = Fiche(f);
    EXPECT_EQ(x.Etat, EC_Place) << f;
    fils.push_back({x.Place, x.Semaines});
  }
  std::sort(fils.begin(), fils.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  ASSERT_EQ(fils.size(), 2u);
  EXPECT_EQ(fils[0].first, 4u);
  EXPECT_EQ(fils[0].second, Semaines(1, 5));
  EXPECT_EQ(fils[1].first, 30u);
  EXPECT_EQ(fils[1].second, Semaines(6, 8));
}

// Courses in the way: a forced placement in manual mode takes out a placed
// course (of fixed place: all its weeks) and marks it moved; a locked one
// blocks only when the locked state is protected; in automatic mode a
// locked course always blocks and a displaced course records its displacer.
// The week editors' question: the weeks in which a place is refused to the
// current course, from its diagnostics, the course left as it was.
TEST_F(Calcul, TheWeeksRefusedAtAPlace) {
  CoursDe({prof}, 2, 30, EC_Place, Semaines(1, 20));
  const Cardinal c = CoursDe({prof}, 2);
  ASSERT_TRUE(LireCours(c));
  const TypeCours avant = Fiche(c);
  const TypeDomaineHebdomadaire a31 = ServicesDomaine.SemainesRefuseesPlace(31, Semaines(1, 52), true);
  EXPECT_EQ(a31 * Semaines(1, 10), Semaines(1, 10));
  EXPECT_TRUE(ServicesDomaine.SemainesRefuseesPlace(60, Semaines(1, 52), true).EstVide());
  EXPECT_TRUE(ServicesDomaine.SemainesRefuseesPlace(100, Semaines(1, 52), true).EstVide());  // past the week
  EXPECT_EQ(Fiche(c).ValeurPlacement, avant.ValeurPlacement);
  EXPECT_EQ(Fiche(c).Etat, avant.Etat);
  EXPECT_EQ(EtatCalcul.DernierCoursEvalue, 0u);
}

TEST_F(Calcul, CoursesInTheWay) {
  const Cardinal genant = CoursDe({prof}, 2, 30, EC_Place, Semaines(1, 20));
  const Cardinal c = CoursDe({prof}, 2);
  EXPECT_FALSE(Poser(c, EC_Place, Semaines(1, 10), 31));  // not forced: refused
  EXPECT_EQ(Fiche(genant).Etat, EC_Place);
  EXPECT_TRUE(Poser(c, EC_Place, Semaines(1, 10), 31, Options(true)));
  EXPECT_EQ(Fiche(c).Place, 31u);
  EXPECT_EQ(Fiche(genant).Etat, EC_NonPlace);
  EXPECT_EQ(Fiche(genant).Semaines, Semaines(1, 20));
  EXPECT_EQ(Fiche(genant).BitsFamille & 0x60, 0x60);

  const Cardinal verrouille = CoursDe({prof}, 2, 50, EC_Verrouille);
  TOptionsPose protege = Options(true);
  protege.Reglages.EtatsProteges = EnsembleEtats({EC_Verrouille});
  EXPECT_FALSE(Poser(c, EC_Place, Semaines(1, 10), 50, protege));
  EXPECT_EQ(Fiche(c).Place, 31u);
  EXPECT_TRUE(Poser(c, EC_Place, Semaines(1, 10), 50, Options(true)));
  EXPECT_EQ(Fiche(verrouille).Etat, EC_NonPlace);

  EtatCalcul.ModeManuel = false;
  CreerRelationDeposePar();
  const Cardinal verrouille2 = CoursDe({prof}, 2, 70, EC_Verrouille);
  EXPECT_FALSE(Poser(c, EC_Place, Semaines(1, 10), 70, Options(true)));
  EXPECT_EQ(Fiche(verrouille2).Etat, EC_Verrouille);
  const Cardinal place = CoursDe({prof}, 2, 80);
  EXPECT_TRUE(Poser(c, EC_Place, Semaines(1, 10), 80, Options(true)));
  EXPECT_EQ(Fiche(place).Etat, EC_NonPlace);
  EXPECT_EQ(DeposantDe(place), c);
  EXPECT_EQ(Fiche(place).BitsFamille & 0x40, 0);
  // Its resources' other courses are to be ranked again.
  EXPECT_TRUE(EtatCalcul.CoursAReclasser.count(verrouille2));
  EtatCalcul.ModeManuel = true;
}

// In automatic mode a placing notes the other courses of its resources to
// be ranked again; placed again over the same weeks, the course notes them
// again as they stand, after each change of a neighbour's flags, kind,
// potential weeks or links, and of the courses of its resources.
TEST_F(Calcul, APlacingNotesItsNeighboursAsTheyStandEachTime) {
  EtatCalcul.ModeManuel = false;
  CreerRelationDeposePar();
  const Cardinal c = CoursDe({prof}, 2);
  const Cardinal voisin = CoursDe({prof}, 2, 60);
  Integer place = 30;
  // The course placed (again), with what it noted.
  auto noter = [&] {
    EtatCalcul.CoursAReclasser.clear();
    EXPECT_TRUE(Poser(c, EC_Place, Semaines(1, 10), Cardinal(place), Options(true)));
    place = place == 30 ? 32 : 30;
    return EtatCalcul.CoursAReclasser;
  };
  auto changer = [&](auto f) {
    ASSERT_TRUE(LireCours(voisin));
    f(*TableCours());
    ASSERT_TRUE(ModifierCoursCourant());
  };
  struct Cas {
    const char* quoi;
    std::function<void(TypeCours&)> changement, retour;
    bool note;
  };
  const Cas cas[] = {
      {"nothing changed", [](TypeCours&) {}, [](TypeCours&) {}, true},
      {"not visible", [](TypeCours& f) { f.Visible = 0; }, [](TypeCours& f) { f.Visible = 1; }, false},
      {"out of the period", [](TypeCours& f) { f.DansPeriode = 0; }, [](TypeCours& f) { f.DansPeriode = 1; }, false},
      {"not extracted", [](TypeCours& f) { f.Extrait = 0; }, [](TypeCours& f) { f.Extrait = 1; }, false},
      {"potential weeks elsewhere", [](TypeCours& f) { f.SemainesPotentielles = Semaines(30, 40); },
       [](TypeCours& f) { f.SemainesPotentielles = Semaines(1, 10); }, false},
      {"a child", [](TypeCours& f) { f.Genre = GC_Fils; }, [](TypeCours& f) { f.Genre = GC_Simple; }, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    EXPECT_TRUE(noter().count(voisin));
    changer(k.changement);
    EXPECT_EQ(noter().count(voisin) != 0, k.note);
    changer(k.retour);
    EXPECT_TRUE(noter().count(voisin));
  }
  // A new course of the teacher, then the teacher's link taken from it.
  EXPECT_FALSE(noter().empty());
  const Cardinal nouveau = CoursDe({prof}, 2, 80);
  EXPECT_TRUE(noter().count(nouveau));
  ASSERT_TRUE(RetirerRessourceDuCours(nouveau, prof));
  EXPECT_FALSE(noter().count(nouveau));
  EtatCalcul.ModeManuel = true;
}

// A course whose weeks lie in the base's locked weeks cannot be moved.
TEST_F(Calcul, ACourseInLockedWeeksBlocks) {
  const Cardinal genant = CoursDe({prof}, 2, 30);
  ASSERT_TRUE(ParametresBase()->ModifierDomaineVerrouillage(Semaines(5, 5)));
  const Cardinal c = CoursDe({prof}, 2);
  EXPECT_FALSE(Poser(c, EC_Place, Semaines(1, 10), 30, Options(true)));
  EXPECT_EQ(Fiche(genant).Etat, EC_Place);
}

// Moving a course back to its reference place clears its moved mark.
TEST_F(Calcul, BackToItsReferencePlace) {
  const Cardinal c = CoursDe({prof}, 2, 30);
  EXPECT_TRUE(Poser(c, EC_Place, Semaines(1, 10), 32));
  EXPECT_EQ(Fiche(c).BitsFamille & BF_Placement, BF_Placement);
  EXPECT_TRUE(Poser(c, EC_Place, Semaines(1, 10), 30));
  EXPECT_EQ(Fiche(c).BitsFamille & BF_Placement, 0);
  // The reset makes the current place the reference.
  EXPECT_TRUE(Poser(c, EC_Place, Semaines(1, 10), 34));
  ReinitialiserMarquesDeplacement();
  EXPECT_EQ(Fiche(c).BitsFamille & BF_Placement, 0);
  EXPECT_EQ(Fiche(c).PlaceReference, 34u);
}

// A parent places through its only unplaced child; without one, nothing.
TEST_F(Calcul, AParentPlacesThroughItsChild) {
  const Cardinal pere = CoursDeGenre(GC_Pere, Semaines(1, 10));
  const Cardinal fils = CoursDeGenre(GC_Fils, Semaines(1, 10));
  ASSERT_TRUE(CreerRelationParenteCours(pere, fils));
  ASSERT_TRUE(AjouterRessourceAuCours(fils, prof, Semaines(1, 10)));
  EXPECT_TRUE(Poser(pere, EC_Place, Semaines(1, 10), 40));
  EXPECT_EQ(Fiche(fils).Etat, EC_Place);
  EXPECT_EQ(Fiche(fils).Place, 40u);
  EXPECT_EQ(Fiche(pere).Etat, EC_Place);  // the parent takes its children's state
  const Cardinal seul = CoursDeGenre(GC_Pere, Semaines(1, 10));
  EXPECT_FALSE(Poser(seul, EC_Place, Semaines(1, 10), 40));
}

// The course commands' seam places through the engine.
TEST_F(Calcul, TheCourseCommandsPlaceThroughTheEngine) {
  const Cardinal c = CoursDe({prof}, 2);
  ASSERT_TRUE(LireCours(c));
  EXPECT_TRUE(ServicesCommandesCours.PoserCoursCourant(40, EC_Place, Semaines(1, 10)));
  EXPECT_EQ(Fiche(c).Place, 40u);
  ASSERT_TRUE(LireCours(c));
  EXPECT_TRUE(ServicesCommandesCours.PoserCoursCourant(PlaceIndefinie(), EC_NonPlace, Semaines(1, 10)));
  EXPECT_EQ(Fiche(c).Etat, EC_NonPlace);
}

}  // namespace
