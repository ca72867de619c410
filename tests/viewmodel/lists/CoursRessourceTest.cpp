// The courses of a resource: one line per occurrence and the subtotals of
// levels 3 to 0, shown by the detail level; a teacher's level 0 line with
// his quota; the period moved to the weeks of the set.
#include "viewmodel/lists/CoursRessource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "viewmodel/common/LibellesSemaines.h"

namespace {

class CoursRessource : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    ParametresUtilisateur()->ModifierCompterJoursFeries(false);
    ParametresUtilisateur()->ModifierCompterCoursNonPlaces(true);
    ParametresUtilisateur()->ModifierCompterCoursExtraitsSeulement(false);
    prof = Ressource(GenreProfesseur, "Martin");
    ASSERT_TRUE(XiLire(Ressources(), prof));
    Ressources()->DefinirQuotiteService(1000);  // 10 hours
    ASSERT_TRUE(UniteRessources.Modifier());
    classe = Ressource(GenreClasse, "C1");
    for (Cardinal r : {prof, classe}) ASSERT_TRUE(CreerRelation(r, r));
    ASSERT_EQ(NombrePlacesParHeure(), 2);
    // One hour on Mondays in weeks 1 to 3.
    cours = Cours(Semaines(1, 3), 2);
    TableCours()->Etat = EC_Place;
    TableCours()->Place = 0;
    ASSERT_TRUE(ModifierCoursCourant());
    ASSERT_TRUE(AjouterRessourceAuCours(cours, prof, Semaines(1, 3)));
    ASSERT_TRUE(AjouterRessourceAuCours(cours, classe, Semaines(1, 3)));
  }
  // Per level: the number of lines, how many are shown, and their hours.
  struct TNiveau {
    Integer Lignes = 0, Montrees = 0;
    Integer Heures = 0;
  };
  static std::map<Cardinal, TNiveau> ParNiveau(const TTableCoursDeRessource& t) {
    std::map<Cardinal, TNiveau> r;
    for (Cardinal n = 1; n <= t.Nombre(); ++n) {
      const TLigneCoursDeRessource& l = t.Ligne(n);
      TNiveau& v = r[l.Niveau];
      ++v.Lignes;
      v.Montrees += l.Affichee;
      v.Heures += l.Heures;
    }
    return r;
  }
  Cardinal prof = 0, classe = 0, cours = 0;
};

TEST_F(CoursRessource, NiveauxZeroAQuatre) {
  for (Integer niveau = 0; niveau <= 4; ++niveau) {
    TTableCoursDeRessource t;
    ConstruireCoursDeRessources(t, 3, {prof}, 1, niveau, 0, Semaines(1, 52), 0, 0);
    std::map<Cardinal, TNiveau> v = ParNiveau(t);
    EXPECT_EQ(v[4].Lignes, 3) << niveau;  // one line per week
    EXPECT_EQ(v[4].Heures, 3 * 3600) << niveau;
    for (Cardinal n = 0; n <= 3; ++n) {
      EXPECT_EQ(v[n].Lignes, 1) << niveau << " " << n;
      EXPECT_EQ(v[n].Heures, 3 * 3600) << niveau << " " << n;
    }
    // Level 0 always shown; level n when the detail level reaches it.
    for (Integer n = 0; n <= 4; ++n)
      EXPECT_EQ(v[Cardinal(n)].Montrees, n == 0 || n <= niveau ? v[Cardinal(n)].Lignes : 0) << niveau << " " << n;
  }
}

TEST_F(CoursRessource, LigneDuProfesseurAvecSonQuota) {
  TTableCoursDeRessource t;
  ConstruireCoursDeRessources(t, 3, {prof}, 1, 4, 0, Semaines(1, 52), 0, 0);
  Cardinal total = 0;
  for (Cardinal n = 1; n <= t.Nombre(); ++n)
    if (t.Ligne(n).Niveau == 0) total = n;
  ASSERT_NE(total, 0u);
  EXPECT_EQ(t.Ligne(total).Prevues, 36000);
  EXPECT_EQ(t.Ligne(total).Ecart, 3 * 3600 - 36000);
  EXPECT_EQ(TextePrevuesCoursDeRessource(t.Ligne(total)), "10h00");
  EXPECT_EQ(TexteEcartCoursDeRessource(t.Ligne(total)), "-7h00");
  EXPECT_EQ(TexteHeuresCoursDeRessource(t.Ligne(total)), "3h00");
  EXPECT_EQ(TexteGainPonderationCoursDeRessource(t.Ligne(total)), "");
  EXPECT_EQ(TexteRessourcesCoursDeRessource(t, total), "Martin");
  // The first line in display order is shown; level 4 lines list the teacher.
  const std::vector<Cardinal> ordre = t.OrdreAffichage();
  ASSERT_EQ(ordre.size(), t.Nombre());
  for (Cardinal n : ordre) {
    if (t.Ligne(n).Niveau == 4) {
      EXPECT_EQ(TexteRessourcesCoursDeRessource(t, n), "Martin");
    }
  }

  // Chronological: the occurrences and the resource's total only.
  ConstruireCoursDeRessources(t, 3, {prof}, 0, 4, 0, Semaines(1, 52), 0, 0);
  std::map<Cardinal, TNiveau> v = ParNiveau(t);
  EXPECT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].Heures, 3 * 3600);

  // A teacher with a quota and no course, the expected hours shown.
  const Cardinal autre = Ressource(GenreProfesseur, "Bernard");
  ASSERT_TRUE(CreerRelation(autre, autre));
  ASSERT_TRUE(XiLire(Ressources(), autre));
  Ressources()->DefinirQuotiteService(60000);
  ASSERT_TRUE(UniteRessources.Modifier());
  ConstruireCoursDeRessources(t, 3, {autre}, 1, 4, 0, Semaines(1, 52), 0, 0);
  ASSERT_EQ(t.Nombre(), 1u);
  EXPECT_EQ(t.Ligne(1).Niveau, 0u);
  EXPECT_EQ(t.Ligne(1).Ecart, -600 * 3600);
}

TEST_F(CoursRessource, SemainesDuFiltreEtPeriode) {
  TTableCoursDeRessource t;
  ConstruireCoursDeRessources(t, 3, {prof}, 1, 4, 0, Semaines(2, 2), 0, 0);
  EXPECT_EQ(ParNiveau(t)[4].Lignes, 1);
  // The period's dates are moved to the weeks of the set.
  const TPeriodeCoursDeRessource p = FixerPeriodeCoursDeRessource(3, Semaines(2, 3), 0, 0);
  EXPECT_EQ(p.Debut, PremiereDateBase() + 7);
  EXPECT_EQ(p.Fin, PremiereDateBase() + 14 + ParametresUtilisateur()->Valeurs().NombreJoursAffiches - 1);
  EXPECT_EQ(FixerPeriodeCoursDeRessource(8, Semaines(2, 3), 5, 6).Debut, 0);
  // A period over weeks 2 and 3 only.
  ConstruireCoursDeRessources(t, 3, {prof}, 1, 4, 0, Semaines(2, 3), 0, 0);
  EXPECT_EQ(ParNiveau(t)[4].Lignes, 2);
}

// A class following a curriculum: its subject lines expect the
// contribution's hours, and a contribution without courses gives a line of
// expected hours only.
TEST_F(CoursRessource, HeuresPrevuesDesClasses) {
  ASSERT_TRUE(CreerCursus("Bac", ""));
  const Cardinal bac = XiNumeroCourant(Cursus());
  ASSERT_TRUE(XiLire(Ressources(), classe));
  Ressources()->DefinirCursus(Integer(bac));
  ASSERT_TRUE(UniteRessources.Modifier());
  // The built-in type of course structure.
  Cardinal type = 0;
  UniteTypologies.PourChaque([&] {
    if (TableTypologies()->Categorie == StructureCours) type = XiNumeroCourant(TableTypologies());
    return type != 0;
  });
  ASSERT_NE(type, 0u);
  ASSERT_TRUE(LireCours(cours));
  TableCours()->Typologie = type;
  ASSERT_TRUE(ModifierCoursCourant());
  ASSERT_TRUE(AjouterApportPourMatiereEtElement(500, 1, bac, type, GenreApportCursus));  // 5 hours
  ASSERT_TRUE(AjouterApportPourMatiereEtElement(200, 2, bac, type, GenreApportCursus));  // 2 hours, no course
  EXPECT_EQ(StructureDeTypologie(type), StructureCours);
  EXPECT_EQ(ApportMatiereRessource(classe, 1, type), 18000);
  EXPECT_EQ(ApportMatiereRessource(prof, 1, type), 0);
  TTableCoursDeRessource t;
  ConstruireCoursDeRessources(t, 4, {classe}, 1, 4, 0, Semaines(1, 52), 0, 0);
  std::vector<std::tuple<Integer, Integer, Byte>> niveau2;
  Integer prevuesRessource = -1;
  for (Cardinal n = 1; n <= t.Nombre(); ++n) {
    const TLigneCoursDeRessource& l = t.Ligne(n);
    if (l.Niveau == 2) niveau2.emplace_back(l.Prevues, l.Ecart, l.PrevuesSeules);
    if (l.Niveau == 0) {
      prevuesRessource = l.Prevues;
      EXPECT_EQ(l.PrevuesSeules, 0);  // one of its subjects has hours
    }
  }
  std::sort(niveau2.begin(), niveau2.end());
  EXPECT_EQ(niveau2, (std::vector<std::tuple<Integer, Integer, Byte>>{{7200, -7200, 1}, {18000, 10800 - 18000, 0}}));
  EXPECT_EQ(prevuesRessource, 18000 + 7200);
  // The texts of a subject line and of the class's total.
  for (Cardinal n = 1; n <= t.Nombre(); ++n) {
    const TLigneCoursDeRessource& l = t.Ligne(n);
    if (l.Niveau == 2 && l.PrevuesSeules == 0) {
      EXPECT_EQ(TexteMatiereCoursDeRessource(l), NomMatiere(1));
      EXPECT_EQ(TextePrevuesLongCoursDeRessource(l), "5h00");
      EXPECT_EQ(TexteEcartLongCoursDeRessource(l, 4), "-2h00");
      EXPECT_FALSE(TexteTypeCoursDeRessource(l, 0, nullptr).empty());
    }
    if (l.Niveau == 0) {
      EXPECT_EQ(TexteRessourcesCoursDeRessource(t, n, 4), "C1 SupAffCoursDeRessourceEtSesParties");
      EXPECT_EQ(TexteEcartLongCoursDeRessource(l, 4), "SupAffCoursDeRessourceAnomalieCursus");
    }
    if (l.Niveau == 4) {
      EXPECT_EQ(TexteDetailsCoursDeRessource(t, n, 1), "");  // the class's own timetable
    }
  }
}

// The students list: a student's line gives the courses of his class.
TEST_F(CoursRessource, EleveEtCoursDeSaClasse) {
  ASSERT_TRUE(CreerEleve("Durand", "Paul", 0));
  const Cardinal eleve = XiNumeroCourant(Eleves());
  ASSERT_TRUE(AjouterRelationRessourceEleve(classe, eleve));
  TTableCoursDeRessource t;
  ConstruireCoursDeRessources(t, 5, {eleve}, 1, 4, 0, Semaines(1, 52), 0, 0);
  std::map<Cardinal, TNiveau> v = ParNiveau(t);
  EXPECT_EQ(v[4].Lignes, 3);
  EXPECT_EQ(v[0].Lignes, 1);
  EXPECT_EQ(v[0].Heures, 3 * 3600);
  for (Cardinal n = 1; n <= t.Nombre(); ++n) {
    const TLigneCoursDeRessource& l = t.Ligne(n);
    EXPECT_EQ(l.Prevues, 0);  // no quota for a student
    if (l.Niveau == 4 || l.Niveau == 0) {
      EXPECT_EQ(TexteRessourcesCoursDeRessource(t, n, 5), NomPrenomEleve(eleve));
    }
  }
}

}  // namespace
