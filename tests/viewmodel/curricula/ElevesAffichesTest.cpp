// The students shown for selected resources: one row per student, a
// group's members' students, the sort texts ("yyyymmdd", "zzzz" last, the
// TD parts' names) and the order they give.
#include "viewmodel/curricula/ElevesAffiches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CompositionGroupes.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"

namespace elevesaffichestest {

// Class 1A with TD parts A1 and A2 of partition P and B1 of partition Q;
// class 1B; a group G of 1B. Students: Durand (born 2008-03-01, in A1 and
// A2), Martin (no date, in A1, B1), Bernard (born 2007-12-24, in 1B only).
class ElevesAffiches : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    classeA = Classe("1A");
    classeB = Classe("1B");
    a1 = Partie(classeA, "P", "A1");
    a2 = Partie(classeA, "P", "A2");
    b1 = Partie(classeA, "Q", "B1");
    durand = Eleve("Durand", EncodeDate(2008, 3, 1), {classeA, a1, a2});
    martin = Eleve("Martin", 0, {classeA, a1, b1});
    bernard = Eleve("Bernard", EncodeDate(2007, 12, 24), {classeB});
    groupe = Ressource(GenreGroupe, "G");
    EXPECT_TRUE(CreerRelation(groupe, groupe));
    EXPECT_TRUE(AjouterComposanteAuGroupe(classeB, groupe));
  }
  static Cardinal Classe(const std::string& nom) {
    EXPECT_TRUE(CreerRessource(GenreClasse, nom, nom, 0, false, 0, "")) << nom;
    return UniteRessources.Courant();
  }
  static Cardinal Partie(Cardinal classe, const std::string& partition, const std::string& nom) {
    Cardinal p = NumeroPartitionParClasseEtNom(classe, partition);
    if (p == 0) {
      EXPECT_TRUE(CreerPartition(partition, classe));
      p = NumeroPartitionParClasseEtNom(classe, partition);
    }
    EXPECT_TRUE(CreerRessource(GenrePartieTD, nom, nom, 0, false, Integer(p), "")) << nom;
    return UniteRessources.Courant();
  }
  static Cardinal Eleve(const std::string& nom, double date, std::initializer_list<Cardinal> ressources) {
    EXPECT_TRUE(CreerEleve(nom, "", date)) << nom;
    const Cardinal e = UniteEleves.Courant();
    Eleves()->Visible = 1;
    XiModifier(Eleves());
    for (Cardinal r : ressources) EXPECT_TRUE(AjouterRelationRessourceEleve(r, e)) << nom;
    return e;
  }
  std::vector<std::string> Ordre(const TElevesAffiches& e) const {
    std::vector<std::string> r;
    for (const auto& l : e.Lignes()) r.push_back(NomEleve(l.Eleve) + ":" + l.Tri);
    return r;
  }

  Cardinal classeA = 0, classeB = 0, a1 = 0, a2 = 0, b1 = 0, groupe = 0;
  Cardinal durand = 0, martin = 0, bernard = 0;
};

TEST_F(ElevesAffiches, UneLigneParEleveEtLesTextesDeTri) {
  TElevesAffiches e;
  e.Remplir({a1, a2, groupe});  // Durand in two selected parts: one row
  ASSERT_EQ(e.Lignes().size(), 3u);
  struct Cas {
    const char* cle;
    std::vector<std::string> ordre;
  } cas[] = {
      {"ColEleveNom", {"Bernard:Bernard", "Durand:Durand", "Martin:Martin"}},
      {"ColEleveNaissance", {"Bernard:20071224", "Durand:20080301", "Martin:zzzz"}},
      {"", {"Durand:zzzz", "Martin:zzzz", "Bernard:zzzz"}},  // then by record
      {"ColEleveSexe", {"Durand:zzzz", "Martin:zzzz", "Bernard:zzzz"}},
  };
  for (const Cas& c : cas) {
    e.Trier(c.cle);
    EXPECT_EQ(Ordre(e), c.ordre) << c.cle;
  }
  // The TD parts' names: a student without TD parts sorts as an empty text.
  e.Trier("44");
  ASSERT_EQ(e.Lignes().size(), 3u);
  EXPECT_EQ(e.Lignes()[0].Eleve, bernard);
  EXPECT_EQ(e.Lignes()[0].Tri, "");
  EXPECT_LT(e.LigneDeEleve(durand), e.LigneDeEleve(martin));  // "A1, A2" before "A1, B1"
  EXPECT_EQ(e.LigneDeEleve(9999), 0u);
}

TEST_F(ElevesAffiches, LesElevesInvisiblesNeSontPasMontres) {
  ASSERT_TRUE(XiLire(Eleves(), martin));
  Eleves()->Visible = 0;
  XiModifier(Eleves());
  TElevesAffiches e;
  e.Remplir({classeA});
  ASSERT_EQ(e.Lignes().size(), 1u);
  EXPECT_EQ(e.Lignes()[0].Eleve, durand);
}

}  // namespace elevesaffichestest
