// The starting point of the tests of hour totals and counters: the course
// base of CoursDeTest.h with the user's preferences and the lunch break at
// their defaults, and helpers to make the apprentice-centre family, a
// teacher with a status and placed or unplaced courses.
#pragma once

#include "CoursDeTest.h"
#include "data/courses/SupCumulFamille.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupStatuts.h"

namespace totauxdetest {

class BaseDeTotaux : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    if (HasFatalFailure()) return;
    NouveauxParametresUtilisateur();
    BlocPreferencesBase.DemiPension = TDemiPensionBase{};
  }
  void TearDown() override {
    ParametresBase()->ModifierActivationCFA(false);
    BaseDeCours::TearDown();
  }

  static TValeursParametresUtilisateur& Preferences() {
    return const_cast<TValeursParametresUtilisateur&>(ParametresUtilisateur()->Valeurs());
  }

  // The apprentice-centre features on, the family "CFA" and its five
  // sub-families made; answers the family.
  Cardinal ActiverCFA() {
    ParametresBase()->ModifierActivationCFA(true);
    CreerFamillesParDefaut();
    CreerSousFamillesParDefaut();
    SelectionnerFamillesCumulees();
    EXPECT_TRUE(AllerFamille(NomFamilleCFA, GF_Matiere));
    return UniteFamilles.Courant();
  }
  static Cardinal SousFamille(Cardinal famille, const std::string& nom) {
    return UniteSousFamilles.SansBouger<Cardinal>(Cardinal(0), [&] {
      return AllerSousFamille(nom, famille) ? UniteSousFamilles.Courant() : Cardinal(0);
    });
  }
  // Puts the subject in a sub-family of the family.
  static void Classer(Cardinal matiere, Cardinal sousFamille) {
    EXPECT_TRUE(CreerRelationFamille(sousFamille, matiere)) << matiere;
  }
  static void CoefficientMatiere(Cardinal matiere, Integer coefficient) {
    ASSERT_TRUE(XiLire(TableMatieres(), matiere));
    TableMatieres()->Coefficient = coefficient;
    ASSERT_TRUE(XiModifier(TableMatieres()));
  }
  // A teacher with a new status of that annual and T1 hours (hundredths).
  Cardinal Professeur(const std::string& nom, Integer annuel, Integer t1) {
    EXPECT_TRUE(CreerStatut("S" + nom, annuel, t1, 0));
    const Cardinal statut = UniteStatuts.Courant();
    const Cardinal p = Ressource(GenreProfesseur, nom);
    XiLire(Ressources(), p);
    Ressources()->DefinirStatut(Integer(statut));
    XiModifier(Ressources());
    return p;
  }
  // A course of the subject placed at `place` in `etat` over the weeks, with
  // the resource linked.
  Cardinal CoursPlace(Cardinal matiere, Cardinal ressource, const TypeDomaineHebdomadaire& semaines,
                      Cardinal place = 0, Cardinal duree = 2, Byte etat = EC_Place) {
    EXPECT_TRUE(CreerCours(matiere, duree, 0, false, semaines, semaines));
    const Cardinal c = CoursCourant();
    TableCours()->Place = place;
    TableCours()->Etat = etat;
    EXPECT_TRUE(ModifierCoursCourant());
    if (ressource != 0) {
      EXPECT_TRUE(AjouterRessourceAuCours(c, ressource, semaines));
    }
    XiLire(TableCours(), c);
    return c;
  }
  // An unplaced course with mobile sessions over its potential weeks.
  Cardinal CoursMobile(Cardinal matiere, Cardinal ressource, const TypeDomaineHebdomadaire& potentielles,
                       Cardinal seances, Cardinal duree = 2) {
    EXPECT_TRUE(CreerCours(matiere, duree, seances, true, TypeDomaineHebdomadaire(), potentielles));
    const Cardinal c = CoursCourant();
    if (ressource != 0) {
      EXPECT_TRUE(AjouterRessourceAuCours(c, ressource, potentielles));
    }
    XiLire(TableCours(), c);
    return c;
  }
  // The date of a weekday (1 Monday) of a week of the base.
  static TDateTime Date(Integer jour, Integer semaine) {
    return DateDuJourDeSemaineNumero(jour, semaine, PremiereDateBase());
  }
  static TypeDomaineHebdomadaire Semaine(Integer s) { return TypeDomaineHebdomadaire::Intervalle(s, s); }
};

}  // namespace totauxdetest
