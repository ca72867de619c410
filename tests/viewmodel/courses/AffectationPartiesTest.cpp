// The assignment of students to classes and parts: the marks of two
// students, the clicks (grey, cleared, green; a class unticked clearing its
// parts; opening a class), the extracted-only filter, the sorts and their
// headings, and the validation written to the memberships (nothing in
// consultation).
#include "viewmodel/courses/AffectationParties.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/resources/SupFamilles.h"
#include "netlib/Droits.h"
#include "viewmodel/ElevesEssai.h"

namespace affectation_parties_test {

class AffectationParties : public eleves_essai::BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    critere_ = CritereAffectationParties;
    seconde = Classe("2NDE A");
    premiere = Classe("1ERE B");
    const Cardinal groupes = Partition(seconde, "Groupes");
    g1 = Partie(groupes, "G1");
    g2 = Partie(groupes, "G2");
    latin = Option(seconde, "Latin");
    a = Eleve("DUPONT");
    b = Eleve("MARTIN");
    Inscrire(a, seconde);
    Inscrire(b, seconde);
    Inscrire(a, g1);
  }
  void TearDown() override {
    CritereAffectationParties = critere_;
    ModeTravail = 0;
    BaseEleves::TearDown();
  }
  // The shown rank of a class or part, 0 when not shown.
  Cardinal Rang(const TAffectationParties& t, Cardinal ressource) const {
    for (Cardinal r = 1; r <= t.NombreLignes(); ++r) {
      const TLigneAffectationParties* l = t.LigneAffichee(r);
      if ((l->Partie ? l->Partie : l->Classe) == ressource && !l->Rubrique()) return r;
    }
    return 0;
  }
  TAffectationParties Ouvrir() const {
    TAffectationParties t;
    t.Remplir({a, b});
    t.Trier(CritereAffectationParties);
    t.OuvrirClassesUtilisees();
    return t;
  }
  Integer critere_ = 0;
  Cardinal seconde = 0, premiere = 0, g1 = 0, g2 = 0, latin = 0, a = 0, b = 0;
};

TEST_F(AffectationParties, MarksAndOrderOnOpening) {
  const TAffectationParties t = Ouvrir();
  // The class in use first and open: its TD parts, then its option; the
  // other class closed.
  ASSERT_EQ(t.NombreLignes(), 5u);
  const Cardinal attendu[] = {seconde, g1, g2, latin, premiere};
  for (Cardinal r = 1; r <= 5; ++r) {
    const TLigneAffectationParties* l = t.LigneAffichee(r);
    EXPECT_EQ(l->Partie ? l->Partie : l->Classe, attendu[r - 1]) << r;
  }
  EXPECT_TRUE(t.LigneAffichee(1)->Complet);
  EXPECT_TRUE(t.LigneAffichee(2)->Partiel);
  EXPECT_FALSE(t.LigneAffichee(3)->Partiel || t.LigneAffichee(3)->Complet);
  EXPECT_EQ(t.LigneAffichee(1)->Effectif, 2);
  EXPECT_TRUE(t.PlusieursParties(seconde));
  EXPECT_FALSE(t.PlusieursParties(premiere));
}

TEST_F(AffectationParties, GreyTickClearedThenGreen) {
  TAffectationParties t = Ouvrir();
  const Cardinal r = Rang(t, g1);
  ASSERT_TRUE(t.Cliquer(r, 1));
  EXPECT_FALSE(t.LigneAffichee(r)->Partiel || t.LigneAffichee(r)->Complet);
  ASSERT_TRUE(t.Cliquer(r, 1));
  EXPECT_TRUE(t.LigneAffichee(r)->Complet);
  EXPECT_TRUE(t.LigneAffichee(r)->Change);
  // The name of a class opens and closes it.
  const Cardinal nombre = t.NombreLignes();
  ASSERT_TRUE(t.Cliquer(Rang(t, premiere), 2));
  EXPECT_EQ(t.NombreLignes(), nombre);  // no part to open
  ASSERT_TRUE(t.Cliquer(Rang(t, seconde), 2));
  EXPECT_EQ(t.NombreLignes(), nombre - 3);
}

TEST_F(AffectationParties, UntickingAClassClearsItsPartsAndValidationRemovesThem) {
  TAffectationParties t = Ouvrir();
  ASSERT_TRUE(t.Cliquer(Rang(t, seconde), 1));
  for (Cardinal p : {g1, g2, latin}) {
    const TLigneAffectationParties* l = t.LigneAffichee(Rang(t, p));
    EXPECT_FALSE(l->Complet || l->Partiel) << p;
    EXPECT_TRUE(l->Change) << p;
  }
  EXPECT_EQ(t.Appliquer(), 0);
  for (Cardinal e : {a, b}) {
    EXPECT_FALSE(EleveEstDansClasse(e, seconde)) << e;
    EXPECT_FALSE(EleveEstDansPartie(e, g1)) << e;
  }
}

TEST_F(AffectationParties, TwoStudentsAssignedToATDPartAndRemovedFromAClass) {
  Inscrire(a, premiere);
  Inscrire(b, premiere);
  TAffectationParties t = Ouvrir();
  const Cardinal r = Rang(t, g2);
  ASSERT_TRUE(t.Cliquer(r, 1));
  ASSERT_TRUE(t.Cliquer(Rang(t, premiere), 1));
  EXPECT_EQ(t.Appliquer(), 0);
  for (Cardinal e : {a, b}) {
    EXPECT_TRUE(EleveEstDansPartie(e, g2)) << e;
    EXPECT_TRUE(EleveEstDansClasse(e, seconde)) << e;
    EXPECT_FALSE(EleveEstDansClasse(e, premiere)) << e;
  }
  EXPECT_TRUE(EleveEstDansPartie(a, g1));  // untouched
}

TEST_F(AffectationParties, ConsultationAppliesNothing) {
  TAffectationParties t = Ouvrir();
  ASSERT_TRUE(t.Cliquer(Rang(t, g2), 1));
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(t.Cliquer(Rang(t, latin), 1));
  EXPECT_EQ(t.Appliquer(), 0);
  EXPECT_FALSE(EleveEstDansPartie(a, g2));
}

TEST_F(AffectationParties, ExtractedOnlyHidesTheOtherClasses) {
  TAffectationParties t = Ouvrir();
  t.FiltrerExtraits(true, [&](Cardinal classe) { return classe == premiere; });
  ASSERT_EQ(t.NombreLignes(), 1u);
  EXPECT_EQ(t.LigneAffichee(1)->Classe, premiere);
  t.FiltrerExtraits(false, nullptr);
  EXPECT_EQ(t.NombreLignes(), 5u);
}

TEST_F(AffectationParties, SortsAndHeadingsOfAFamily) {
  ASSERT_TRUE(CreerFamille(GF_Classe, "Cycle"));
  const Cardinal famille = XiNumeroCourant(Familles());
  ASSERT_TRUE(CreerSousFamille("Lycee", famille));
  const Cardinal lycee = XiNumeroCourant(SousFamilles());
  ASSERT_TRUE(CreerRelationFamille(lycee, premiere));
  TAffectationParties t;
  t.Remplir({a, b});
  const auto menu = t.MenuTri();
  ASSERT_EQ(menu.size(), 5u);
  EXPECT_EQ(menu[3].first, -10);
  EXPECT_EQ(menu[4], (std::pair<Integer, std::string>{Integer(famille), "Cycle"}));
  // By name: 1ERE B before 2NDE A, no heading.
  t.Trier(CritereNom);
  ASSERT_EQ(t.NombreLignes(), 2u);
  EXPECT_EQ(t.LigneAffichee(1)->Classe, premiere);
  // By the family: the heading without sub-family, 2NDE A, the heading
  // "Lycee", 1ERE B.
  t.Trier(Integer(famille));
  ASSERT_EQ(t.NombreLignes(), 4u);
  EXPECT_TRUE(t.LigneAffichee(1)->Rubrique());
  EXPECT_EQ(t.LigneAffichee(1)->SousFamille, 0);
  EXPECT_EQ(t.LigneAffichee(2)->Classe, seconde);
  EXPECT_EQ(t.LigneAffichee(3)->TexteTri, "Lycee");
  EXPECT_EQ(t.LigneAffichee(4)->Classe, premiere);
  // A heading closes then opens its classes.
  ASSERT_TRUE(t.Cliquer(3, 1));
  EXPECT_EQ(t.NombreLignes(), 3u);
  ASSERT_TRUE(t.Cliquer(3, 1));
  EXPECT_EQ(t.NombreLignes(), 4u);
  // By headcount: the empty class first.
  t.Trier(CritereEffectif);
  EXPECT_EQ(t.NombreLignes(), 2u);
  EXPECT_EQ(t.LigneAffichee(1)->Classe, premiere);
  EXPECT_EQ(t.LigneAffichee(1)->TexteTri, "0000000000");
}

}  // namespace affectation_parties_test
