// Splitting courses and merging their children back, and the placement
// properties: the edge cases as tables over small families.
#include "data/courses/SupFractionnementCours.h"

#include <gtest/gtest.h>

#include <string>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupAffDomaine.h"
#include "data/courses/SupCompactageCours.h"
#include "data/resources/EcransHooks.h"
#include "netlib/Droits.h"

namespace {

using coursdetest::BaseDeCours;

class Fractionnement : public BaseDeCours {
 protected:
  // The three service tables are kept before InstallerFusionEtFractionnement runs, since it fills
  // in the entries that tests below call through them.
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesCommandesCours);
    hooks_.Keep(ServicesFamillesCours);
    hooks_.Keep(ServicesAffDomaine);
    InstallerFusionEtFractionnement();
  }
  void TearDown() override {
    // Puts the work mode back even when a test ends early, so that consultation mode does not
    // reach the next one.
    ModeTravail = 0;
    BaseDeCours::TearDown();
  }
  static Cardinal Nb(const TypeDomaineHebdomadaire& d) { return Cardinal(TMethodesDomaine::NombreSemaines(d)); }
};

// The family used throughout: a parent of 10 sessions, a child of 4 over weeks 1-4 and a child of
// 6 over weeks 5-10. The children's sessions add up to the parent's.
TEST_F(Fractionnement, UnCoursSimpleDevientPereDeDeuxFils) {
  const TFamille f = Famille();
  EXPECT_EQ(Fiche(f.Pere).Genre, GC_Pere);
  EXPECT_EQ(Fiche(f.Pere).NombreSeances, 10u);
  EXPECT_EQ(CoursCourant(), f.Pere);
  EXPECT_EQ(Fiche(f.Reste).Genre, GC_Fils);
  EXPECT_EQ(Fiche(f.Reste).NombreSeances, 6u);
  EXPECT_EQ(Fiche(f.Reste).Semaines, Semaines(5, 10));
  EXPECT_EQ(Fiche(f.Place).NombreSeances, 4u);
  EXPECT_EQ(Fiche(f.Place).Semaines, Semaines(1, 4));
  EXPECT_EQ(Fiche(f.Place).SemainesPotentielles, Semaines(1, 4));
  // NombreCoursFils counts for the current course, so the parent is read first.
  ASSERT_TRUE(LireCours(f.Pere));
  EXPECT_EQ(NombreCoursFils(), 2);
}

// A placed course split: its children keep its place and state, and the
// course, now a parent, has no place.
TEST_F(Fractionnement, LePereDUnCoursPlaceFractionneNAPasDePlace) {
  const Cardinal c = Cours(Semaines(1, 10));
  FixerEtat(c, EC_Place, 23);
  TResultatFractionnement r;
  // The count 4 goes with the four weeks 1-4. The course itself becomes the parent, and the result
  // names two other courses, its children.
  ASSERT_TRUE(FractionnerCours(Semaines(1, 4), 4, Semaines(1, 52), r));
  EXPECT_EQ(Fiche(c).Genre, GC_Pere);
  EXPECT_EQ(Fiche(c).Place, PlaceIndefinie());
  for (Cardinal fils : {r.CoursPlace, r.CoursReste}) {
    EXPECT_EQ(Fiche(fils).Place, 23u) << fils;
    EXPECT_EQ(Fiche(fils).Etat, EC_Place) << fils;
  }
  EXPECT_EQ(CoursCourant(), c);
}

TEST_F(Fractionnement, UnFilsGardeLesSemainesDemandeesEtGagneUnFrere) {
  const TFamille f = Famille();
  ASSERT_TRUE(LireCours(f.Reste));
  TResultatFractionnement r;
  ASSERT_TRUE(FractionnerCours(Semaines(5, 6), 2, Semaines(1, 52), r));
  // Unlike a simple course, a child that is split does not become a parent: it keeps its number
  // and the weeks asked for, and one new sibling takes the rest. Here 6 sessions become 2 over
  // weeks 5-6 and 4 over weeks 7-10, all under the same parent.
  EXPECT_EQ(r.CoursPlace, f.Reste);
  EXPECT_EQ(CoursCourant(), f.Reste);
  EXPECT_EQ(Fiche(f.Reste).NombreSeances, 2u);
  EXPECT_EQ(Fiche(f.Reste).Semaines, Semaines(5, 6));
  EXPECT_EQ(Fiche(r.CoursReste).NombreSeances, 4u);
  EXPECT_EQ(Fiche(r.CoursReste).Semaines, Semaines(7, 10));
  ASSERT_TRUE(LireCours(f.Pere));
  EXPECT_EQ(NombreCoursFils(), 3);
}

// A split has to leave something on both sides and stay within the course's weeks. Taking all ten
// weeks leaves no remainder, weeks 20-22 share nothing with the course, and an empty set takes
// nothing.
TEST_F(Fractionnement, LesFractionnementsImpossiblesNeChangentRien) {
  struct Cas {
    const char* nom;
    TypeDomaineHebdomadaire semaines;
    Cardinal n;
  };
  const Cas cas[] = {
      {"toutes ses semaines", Semaines(1, 10), 10},
      {"plus que ses semaines", Semaines(1, 20), 20},
      {"des semaines hors du cours", Semaines(20, 22), 3},
      {"aucune semaine", TypeDomaineHebdomadaire(), 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    const Cardinal c = Cours(Semaines(1, 10));
    // Counted after the case's course is created, so only a child made by the refused split could
    // change the number.
    const Cardinal avant = XiNombreFiches(TableCours());
    TResultatFractionnement r;
    EXPECT_FALSE(FractionnerCours(k.semaines, k.n, Semaines(1, 52), r));
    EXPECT_EQ(r.CoursPlace, 0u);
    EXPECT_EQ(XiNombreFiches(TableCours()), avant);
    EXPECT_EQ(Fiche(c).Genre, GC_Simple);
  }
}

// With cumulable sessions the number of sessions decides, not the number of weeks: 6 sessions can
// give up from 1 to 5, even though the course has only 4 weeks.
TEST_F(Fractionnement, UnCoursCumulableSeFractionneSelonSonNombreDeSeances) {
  Cours(Semaines(1, 4));
  TableCours()->ModePlace = MP_VariableCumulable;
  TableCours()->SeancesMobiles = 1;
  TableCours()->NombreSeances = 6;
  ASSERT_TRUE(ModifierCoursCourant());
  EXPECT_TRUE(PeutFractionnerCours(TypeDomaineHebdomadaire(), 1));
  EXPECT_TRUE(PeutFractionnerCours(Semaines(30, 31), 5));
  EXPECT_FALSE(PeutFractionnerCours(Semaines(1, 2), 6));
  EXPECT_FALSE(PeutFractionnerCours(Semaines(1, 2), 0));
  TResultatFractionnement r;
  // PeutFractionnerCours accepts weeks 30-31 for this course, but the split itself still refuses
  // them, since they lie outside weeks 1-4. A true answer there does not promise that the split
  // succeeds.
  EXPECT_FALSE(FractionnerCours(Semaines(30, 31), 2, Semaines(1, 52), r));
  EXPECT_TRUE(FractionnerCours(Semaines(1, 2), 2, Semaines(1, 52), r));
  EXPECT_EQ(Fiche(r.CoursPlace).NombreSeances + Fiche(r.CoursReste).NombreSeances, 6u);
}

TEST_F(Fractionnement, LesModesDeSeancesPermis) {
  // A fixed place: modes 0 and 1 only.
  Cours(Semaines(1, 12));
  // A mask in which bit n stands for mode n, so 0x2 means mode 1.
  EXPECT_EQ(ModesSeancesPermis(), 0x2);
  EXPECT_FALSE(ChangerModeSeances(2));
  EXPECT_FALSE(ProprietesPlacementPossibles(false, 2));
  EXPECT_TRUE(ProprietesPlacementPossibles(true, 2));
  // Mode 2 needs a variable place. Changing both properties in one call succeeds where changing
  // the mode alone was refused.
  EXPECT_TRUE(ChangerProprietesPlacement(true, 2));
  EXPECT_EQ(TableCours()->ModePlace, MP_VariableCumulable);
  EXPECT_EQ(ModeSeancesCours(), 2);

  // Mobile sessions over 20 potential weeks for 12 sessions: mode 0 refused.
  EXPECT_TRUE(CreerCours(1, 2, 12, true, {}, Semaines(1, 20)));
  EXPECT_EQ(ModesSeancesPermis() & 1, 0);
  EXPECT_FALSE(ChangerModeSeances(0));
  // 12 and 12: the sessions become fixed over the potential weeks.
  EXPECT_TRUE(CreerCours(1, 2, 12, true, {}, Semaines(1, 12)));
  // Twelve sessions fill twelve potential weeks exactly, so the fixed weeks follow without a
  // choice; with 20 weeks for 12 sessions they would not.
  EXPECT_TRUE(ChangerModeSeances(0));
  EXPECT_EQ(TableCours()->SeancesMobiles, 0);
  EXPECT_EQ(TableCours()->Semaines, Semaines(1, 12));
  EXPECT_EQ(TableCours()->SemainesPotentielles, Semaines(1, 12));
}

TEST_F(Fractionnement, UnPereCumulableAuxFilsPlacesChevauchantsNeQuittePasLeMode2) {
  const TFamille f = Famille();
  for (Cardinal c : {f.Pere, f.Reste, f.Place}) {
    ASSERT_TRUE(LireCours(c));
    TableCours()->ModePlace = MP_VariableCumulable;
    TableCours()->SeancesMobiles = 1;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  FixerEtat(f.Reste, EC_Place, 3);
  FixerEtat(f.Place, EC_Place, 5);
  ASSERT_TRUE(LireCours(f.Place));
  // Weeks 4-6 overlap the other child's weeks 5-10 in weeks 5 and 6, while the two are placed at 3
  // and 5. That overlap closes each other mode to the parent, so the mask is 0.
  TableCours()->Semaines = Semaines(4, 6);
  ASSERT_TRUE(ModifierCoursCourant());
  ASSERT_TRUE(LireCours(f.Pere));
  EXPECT_FALSE(ProprietesPlacementPossibles(true, 1));
  EXPECT_EQ(ModesSeancesPermis(), 0);
  EXPECT_FALSE(ChangerModeSeances(1));
}

// Two separate grounds for refusal: consultation mode, then a protected course. The mode goes back
// to 0 in between, so that the second refusal is due to protection alone.
TEST_F(Fractionnement, LesProprietesSontRefuseesSansDroitNiAcces) {
  Cours(Semaines(1, 12));
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(ChangerPlaceVariable(true));
  EXPECT_FALSE(ChangerModeSeances(1));
  EXPECT_FALSE(ChangerProprietesPlacement(true, 1));
  ModeTravail = 0;
  ServicesCours.AccesAuCoursProtege = [] { return true; };
  EXPECT_FALSE(ChangerPlaceVariable(true));
  EXPECT_FALSE(ChangerModeSeances(1));
  TEnsembleNumeros liste;
  TableIndInsererTrie(CoursCourant(), liste);
  EXPECT_FALSE(ChangerPlaceVariableListe(liste, true));
  // The list version drops the courses it may not change, so the caller's list comes back holding
  // those that were changed. It is empty here and has to be filled again before the next attempt.
  EXPECT_EQ(liste.NombreElements, 0);
  EXPECT_EQ(TableCours()->ModePlace, MP_Fixe);
  ServicesCours.AccesAuCoursProtege = nullptr;
  TableIndInsererTrie(CoursCourant(), liste);
  EXPECT_TRUE(ChangerPlaceVariableListe(liste, true));
  EXPECT_EQ(liste.NombreElements, 1);
  EXPECT_EQ(Fiche(liste.Elements[0]).ModePlace, MP_Variable);
}

// A list of one course must not open the waiting window. The hook counts the requests and returns
// no window; the former hook is put back by hand at the end.
TEST_F(Fractionnement, UneListeDUnCoursSansFenetreDAttente) {
  int fenetres = 0;
  THook<std::unique_ptr<TFenetreAttenteDonnees>(const std::string&)> ancien = CreerFenetreAttenteHook;
  CreerFenetreAttenteHook = [&](const std::string&) {
    ++fenetres;
    return std::unique_ptr<TFenetreAttenteDonnees>();
  };
  TEnsembleNumeros liste;
  TableIndInsererTrie(Cours(Semaines(1, 4)), liste);
  EXPECT_TRUE(ChangerModeSeancesListe(liste, 1));
  EXPECT_EQ(fenetres, 0);
  CreerFenetreAttenteHook = ancien;
}

// --- merging ---------------------------------------------------------------------------------

struct CasFusion {
  const char* nom;
  Byte etatReste, etatPlace;
  Cardinal placeReste, placePlace;
  // When set, the second child is moved to weeks 4-6, which share weeks 5 and 6 with the first
  // child's 5-10.
  bool semainesCommunes;
  bool fusion;
};

// Children merge when neither is placed, a failed one included, when both are unplaceable, or when
// both are at the same place without a common week. A mix of these states, or two places, keeps
// the family as it is.
TEST_F(Fractionnement, LaFusionDeDeuxFils) {
  const CasFusion cas[] = {
      {"non placés", EC_NonPlace, EC_NonPlace, 0, 0, false, true},
      {"en échec et non placé", EC_NonPlace, EC_EnEchec, 0, 0, false, true},
      {"placés à la même place", EC_Place, EC_Place, 7, 7, false, true},
      {"placés à la même place, semaines communes", EC_Place, EC_Place, 7, 7, true, false},
      {"placés à deux places", EC_Place, EC_Place, 7, 9, false, false},
      {"placé et non placé", EC_Place, EC_NonPlace, 7, 0, false, false},
      {"non plaçable et non placé", EC_NonPlacable, EC_NonPlace, 0, 0, false, false},
      {"deux non plaçables", EC_NonPlacable, EC_NonPlacable, 0, 0, false, true},
  };
  for (const CasFusion& k : cas) {
    SCOPED_TRACE(k.nom);
    const TFamille f = Famille();
    FixerEtat(f.Reste, k.etatReste, k.placeReste);
    FixerEtat(f.Place, k.etatPlace, k.placePlace);
    if (k.semainesCommunes) {
      ASSERT_TRUE(LireCours(f.Place));
      TableCours()->Semaines = Semaines(4, 6);
      ASSERT_TRUE(ModifierCoursCourant());
    }
    ASSERT_TRUE(LireCours(f.Pere));
    EXPECT_EQ(FusionnerCoursFils(), k.fusion);
    const TypeCours p = Fiche(f.Pere);
    if (k.fusion) {
      // Left with one child, the family is a simple course again.
      EXPECT_EQ(p.Genre, GC_Simple);
      EXPECT_FALSE(ExisteCours(f.Reste));
      EXPECT_FALSE(ExisteCours(f.Place));
      EXPECT_EQ(p.NombreSeances, 10u);
      EXPECT_EQ(p.Semaines, Semaines(1, 10));
      // A failure in one child outlasts the merge: failed and unplaced give a failed course.
      if (k.etatPlace == EC_EnEchec) {
        EXPECT_EQ(p.Etat, EC_EnEchec);
      }
      if (EtatPlace(k.etatReste)) {
        EXPECT_EQ(p.Place, k.placeReste);
      }
    } else {
      EXPECT_EQ(p.Genre, GC_Pere);
      EXPECT_TRUE(ExisteCours(f.Reste));
      EXPECT_TRUE(ExisteCours(f.Place));
      // Even when only the placement stopped the merge, the family is not marked as differing by
      // placement.
      EXPECT_EQ(p.DifferencesFamille & DF_Placements, 0);
    }
  }
}

// The first child is placed and the second is not, yet the expected value is exact: the placement
// difference stays out of it and only the duration or protection shows.
TEST_F(Fractionnement, LesDifferencesDeFamilleSansLesPlacements) {
  struct Cas {
    const char* nom;
    Cardinal duree;
    Byte protege;
    Byte differences;
  };
  // A different duration counts as a descriptive difference too.
  const Cas cas[] = {
      {"durée", 3, 0, DF_DureesOuMatieres | DF_Descriptions},
      {"protection", 2, 1, DF_Descriptions},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    const TFamille f = Famille();
    FixerEtat(f.Reste, EC_Place, 7);
    ASSERT_TRUE(LireCours(f.Place));
    TableCours()->Duree = k.duree;
    TableCours()->Protege = k.protege;
    ASSERT_TRUE(ModifierCoursCourant());
    ASSERT_TRUE(LireCours(f.Pere));
    EXPECT_FALSE(FusionnerCoursFils());
    // The differences are written on the parent and on both children, not only on the course the
    // merge was called for.
    for (Cardinal c : {f.Pere, f.Reste, f.Place}) EXPECT_EQ(Fiche(c).DifferencesFamille, k.differences) << c;
  }
}

// Children with mobile sessions merge only if their resource links agree: the same teacher on both
// lets them, and a different one on each keeps them apart.
TEST_F(Fractionnement, LesFilsMobilesFusionnentAvecLesMemesLiens) {
  const Cardinal prof = Ressource(GenreProfesseur, "P1");
  const Cardinal autre = Ressource(GenreProfesseur, "P2");
  for (bool memes : {true, false}) {
    SCOPED_TRACE(memes);
    const TFamille f = Famille();
    for (Cardinal c : {f.Pere, f.Reste, f.Place}) {
      ASSERT_TRUE(LireCours(c));
      TableCours()->SeancesMobiles = 1;
      TableCours()->ModePlace = MP_Variable;
      ASSERT_TRUE(ModifierCoursCourant());
    }
    ASSERT_TRUE(AjouterRessourceAuCours(f.Reste, prof, Semaines(1, 10)));
    ASSERT_TRUE(AjouterRessourceAuCours(f.Place, memes ? prof : autre, Semaines(1, 10)));
    ASSERT_TRUE(LireCours(f.Pere));
    EXPECT_EQ(FusionnerCoursFils(), memes);
  }
}

TEST_F(Fractionnement, LaFusionSuspendueNeChangeRien) {
  const TFamille f = Famille();
  ASSERT_TRUE(LireCours(f.Pere));
  BloquerFusionCoursFils();
  // A suspended merge answers true although it does nothing, so true does not mean that the
  // children are gone.
  EXPECT_TRUE(FusionnerCoursFils());
  DebloquerFusionCoursFils();
  EXPECT_TRUE(ExisteCours(f.Reste));
  EXPECT_TRUE(ExisteCours(f.Place));
  EXPECT_EQ(Fiche(f.Pere).Genre, GC_Pere);
  // One unblocking too many is ignored; a count gone negative would upset the next blocking.
  DebloquerFusionCoursFils();  // never below 0
  EXPECT_FALSE(FusionCoursFilsBloquee());
}

// The week editors' "make cumulable" through the property change; the
// current course is kept.
TEST_F(Fractionnement, LesEditeursDeSemainesRendentCumulables) {
  const Cardinal a = Cours(Semaines(1, 12));
  const Cardinal b = Cours(Semaines(1, 6));
  const Cardinal autre = Cours(Semaines(1, 3));
  // The last course created is current and is not in the list, so a change of current course would
  // show.
  ASSERT_EQ(CoursCourant(), autre);
  ServicesAffDomaine.RendreCumulables({a, b});
  EXPECT_EQ(CoursCourant(), autre);
  EXPECT_EQ(Fiche(a).ModePlace, MP_VariableCumulable);
  EXPECT_EQ(Fiche(b).ModePlace, MP_VariableCumulable);
  EXPECT_EQ(Fiche(autre).ModePlace, MP_Fixe);
}

TEST_F(Fractionnement, LesSeamsDesCommandesFractionnentEtFusionnent) {
  const Cardinal c = Cours(Semaines(1, 10));
  Cardinal reste = 0;
  // Weeks 3-4 are taken from the middle, so the remainder is in two pieces, weeks 1-2 and 5-10,
  // held by a single course.
  ASSERT_TRUE(ServicesCommandesCours.FractionnerCours(Semaines(3, 4), &reste));
  // The part over the weeks is current; the other part is named.
  EXPECT_EQ(TableCours()->Semaines, Semaines(3, 4));
  EXPECT_EQ(Fiche(reste).Semaines, Semaines(1, 10) - Semaines(3, 4));
  EXPECT_EQ(Fiche(c).Genre, GC_Pere);
  // Called without reading the parent again: the family is found from the current course, and the
  // two parts give back weeks 1-10.
  ServicesCommandesCours.FusionnerCoursFils();
  EXPECT_EQ(Fiche(c).Genre, GC_Simple);
  EXPECT_EQ(Fiche(c).Semaines, Semaines(1, 10));
}

TEST_F(Fractionnement, DesSeancesMobilesPourUnPerePartagentLesLiensDesFils) {
  const Cardinal p1 = Ressource(GenreProfesseur, "P1");
  const Cardinal p2 = Ressource(GenreProfesseur, "P2");
  const TFamille f = Famille();
  ASSERT_TRUE(AjouterRessourceAuCours(f.Reste, p1, Semaines(5, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(f.Place, p2, Semaines(1, 4)));
  ASSERT_TRUE(LireCours(f.Pere));
  EXPECT_EQ(ModesSeancesPermis(), 0x2);
  // Making the parent's sessions mobile changes the whole family. Each child loses its fixed
  // weeks, takes weeks 1-10 as potential weeks, and gets the links of both, so P1 and P2 are each
  // found on both children.
  ASSERT_TRUE(ChangerModeSeances(1));
  EXPECT_EQ(CoursCourant(), f.Pere);
  for (Cardinal c : {f.Reste, f.Place}) {
    SCOPED_TRACE(c);
    const TypeCours x = Fiche(c);
    EXPECT_EQ(x.SeancesMobiles, 1);
    EXPECT_TRUE(x.Semaines.EstVide());
    EXPECT_EQ(x.SemainesPotentielles, Semaines(1, 10));
    EXPECT_TRUE(AllerARelationCoursRessource(c, p1, 1));
    EXPECT_TRUE(AllerARelationCoursRessource(c, p2, 1));
  }
  // A parent with two unplaced children may not go back to fixed sessions.
  ASSERT_TRUE(LireCours(f.Pere));
  EXPECT_EQ(ModesSeancesPermis() & 1, 0);
  EXPECT_FALSE(ChangerModeSeances(0));
}

}  // namespace
