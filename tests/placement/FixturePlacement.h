// A base of courses with the placement engine installed: 20 places a day,
// Monday to Friday (100 places), the engine's work data made, its state
// and every hook it fills put back after each test.
#pragma once

#include <gtest/gtest.h>

#include "data/courses/CommandesCours.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupDomaine.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PlacementHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupCalcu.h"
#include "placement/SupOptim.h"
#include "placement/SupRelationDeposePar.h"
#include "platform/SysUtils.h"

namespace placementtest {

class BasePlacement : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    hooks_.Keep(ServicesCommandesCours);
    hooks_.Keep(ServicesPlacement);
    hooks_.Keep(CoursDeplacableHook);
    hooks_.Keep(ServicesCalcul);
    hooks_.Keep(ServicesDomaine);
    InstallerPlacement();
    BaseDeCours::SetUp();
    ASSERT_TRUE(ParametresBase()->ModifierPremiereDate(EncodeDate(2026, 8, 31)));  // a Monday
    ASSERT_TRUE(ParametresBase()->ModifierJoursOuvres(0b0111110));
    NouveauxParametresUtilisateur();
    NouveauxParametresTraitement();
    CreerDonneesPlacement(100);
    EtatCalcul = {};
    EtatResolution = {};
  }
  void TearDown() override {
    LibererRelationDeposePar();
    LibererDonneesPlacement();
    EtatCalcul = {};
    EtatResolution = {};
    DeplacementActif = false;
    SemainesDeplacement = TypeDomaineHebdomadaire::Intervalle(1, 52);
    BaseDeCours::TearDown();
  }
  // A course of the resources over the weeks, placed at `place` in `etat` when given.
  Cardinal CoursDe(std::initializer_list<Cardinal> ressources, Cardinal duree, Integer place = -1,
                   Byte etat = EC_Place, const TypeDomaineHebdomadaire& semaines = Semaines(1, 10)) {
    const Cardinal c = Cours(semaines, duree);
    for (Cardinal r : ressources) EXPECT_TRUE(AjouterRessourceAuCours(c, r, semaines));
    EXPECT_TRUE(LireCours(c));
    if (place >= 0) {
      TableCours()->Place = Cardinal(place);
      TableCours()->PlaceReference = Cardinal(place);
      TableCours()->Etat = etat;
    }
    EXPECT_TRUE(ModifierCoursCourant());
    return c;
  }
  static TOptionsPose Options(bool force = false) {
    TOptionsPose o;
    o.Force = force;
    o.SemainesEvaluation = Semaines(1, 52);
    return o;
  }
  // Places course c (made current) in `etat` over the weeks at the place.
  static bool Poser(Cardinal c, Byte etat, const TypeDomaineHebdomadaire& semaines, Cardinal place,
                    const TOptionsPose& o = Options()) {
    EXPECT_TRUE(LireCours(c));
    EtatCalcul.DernierCoursEvalue = 0;  // the test changed courses since
    return PoserCoursCourant(etat, semaines, place, o);
  }
};

}  // namespace placementtest
