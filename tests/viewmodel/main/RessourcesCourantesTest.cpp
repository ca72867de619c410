#include "viewmodel/main/RessourcesCourantes.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/viewmodel/BaseGrilleEssai.h"
#include "tests/viewmodel/RessourcesEssai.h"
#include "application/ReglagesUtilisateur.h"
#include "data/courses/SupExtractionRessources.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/EtatListes.h"

namespace {

using Courantes = std::array<Cardinal, NombreGenresCourants>;

// A teacher, a room, a group and a class with one TD part, each with its
// list line (the part's under its class).
class RessourcesCourantesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReglagesConserves);
    grilleessai::OuvrirBase(base_);
    if (HasFatalFailure()) return;
    for (Cardinal r : {base_.Professeur, base_.Salle, base_.Groupe, base_.Classe1}) ASSERT_TRUE(CreerRelation(r, r));
    const Integer partition = testsupport::PartitionEssai("Groupes", base_.Classe1);
    td_ = testsupport::CreerRessourceEssai(GenrePartieTD, "TD1", 0, partition, base_.Classe1);
  }
  void TearDown() override {
    ReinitialiserEtatListes();
    grilleessai::FermerBase();
  }
  static Cardinal Ligne(Cardinal r1, Cardinal r2) {
    return AllerRelationRessources(r1, r2) ? UniteRelationsRessources.Courant() : 0;
  }
  static std::vector<Cardinal> Selection(Byte type) {
    const TypeTableIndices& t = InfosListes[type].SelectionAffichee;
    return std::vector<Cardinal>(t.Elements, t.Elements + t.NombreElements);
  }

  testsupport::HookGuard hooks_;
  grilleessai::TBaseGrille base_;
  Cardinal td_ = 0;
};

// Each list's current element goes to its kind's slot; an element of
// another kind than its list's is not noted.
TEST_F(RessourcesCourantesTest, NoteesParGenre) {
  InfosListes[TypeListeProfesseurs].ElementCourant = base_.Professeur;
  InfosListes[TypeListeClasses].ElementCourant = td_;
  InfosListes[TypeListeSalles].ElementCourant = base_.Groupe;
  NoterRessourcesCourantes();
  Courantes attendues{};
  attendues[GenreProfesseur] = base_.Professeur;
  attendues[GenrePartieTD] = td_;
  EXPECT_EQ(ReglagesConserves.RessourcesCourantes, attendues);
}

// Given back, each with its line selected; a record gone, or of another
// kind than its slot's, is left out; the classes list takes its class
// before its parts.
TEST_F(RessourcesCourantesTest, RetabliesAvecLeurLigne) {
  struct Cas {
    const char* Nom;
    Courantes Lues;
    Cardinal Professeur, Classe, Salle;
  };
  const Cardinal absent = 99999;
  const Cas cas[] = {
      {"every kind", {base_.Professeur, base_.Groupe, 0, td_, 0, base_.Salle, 0}, base_.Professeur, td_, base_.Salle},
      {"class before part", {0, 0, base_.Classe1, td_, 0, 0, 0}, 0, base_.Classe1, 0},
      {"gone or misplaced", {absent, 0, base_.Salle, 0, 0, base_.Professeur, 0}, 0, 0, 0},
  };
  for (const Cas& k : cas) {
    ReinitialiserEtatListes();
    ReglagesConserves.RessourcesCourantes = k.Lues;
    RetablirRessourcesCourantes();
    EXPECT_EQ(InfosListes[TypeListeProfesseurs].ElementCourant, k.Professeur) << k.Nom;
    EXPECT_EQ(InfosListes[TypeListeClasses].ElementCourant, k.Classe) << k.Nom;
    EXPECT_EQ(InfosListes[TypeListeSalles].ElementCourant, k.Salle) << k.Nom;
    const auto ligne = [](Cardinal porteur, Cardinal r) {
      return r == 0 ? std::vector<Cardinal>{} : std::vector<Cardinal>{Ligne(porteur, r)};
    };
    EXPECT_EQ(Selection(TypeListeProfesseurs), ligne(k.Professeur, k.Professeur)) << k.Nom;
    EXPECT_EQ(Selection(TypeListeClasses), ligne(k.Classe == td_ ? base_.Classe1 : k.Classe, k.Classe)) << k.Nom;
    EXPECT_EQ(Selection(TypeListeSalles), ligne(k.Salle, k.Salle)) << k.Nom;
  }
  // What is given back is what is noted next.
  EXPECT_EQ(RessourcesCourantesDesListes(), Courantes{});
  ReglagesConserves.RessourcesCourantes = cas[0].Lues;
  ReinitialiserEtatListes();
  RetablirRessourcesCourantes();
  Courantes notees{};
  notees[GenreProfesseur] = base_.Professeur;
  notees[GenreGroupe] = base_.Groupe;
  notees[GenrePartieTD] = td_;
  notees[GenreSalle] = base_.Salle;
  EXPECT_EQ(RessourcesCourantesDesListes(), notees);
}

}  // namespace
