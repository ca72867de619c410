// The families editor's rules over the curricula base (BaseCursusEssai.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewmodel/BaseCursusEssai.h"
#include "data/resources/SupFamilles.h"
#include "viewmodel/curricula/EditeurFamilles.h"

namespace editeurfamillestest {

using cursusessai::BaseCursus;

// Checks the families editor through free functions that give back a result code, a rank or a
// kind. The first test needs no base; the others create families and headings in the fixture's
// base. Naming and finding calls leave a current record, and its number, read straight afterwards,
// is what later calls take. In the naming calls, number 0 creates a record and another number
// renames that one.
TEST(EditeurFamillesGenres, KindsOfferedAndTheFirstOne) {
  EXPECT_EQ(GenresEditeurFamilles(false, false), (std::vector<Byte>{0, 1, 2, 4}));
  EXPECT_EQ(GenresEditeurFamilles(true, true), (std::vector<Byte>{0, 1, 2, 3, 4, 5, 6}));
  struct {
    bool services;
    Byte genreServices;
    const char* onglet;
    bool modules;
    // With services true, genreServices decides and the tab is ignored: 3 gives GF_Salle even
    // under "MATIERES". Otherwise the tab decides, modules settles "MODULESCURSUS", and a tab with
    // no kind of its own, such as "PLANNING", gives GF_Matiere.
    Byte attendu;
  } const cas[] = {
      {true, 3, "MATIERES", false, GF_Salle},  {true, 1, "CLASSES", false, GF_Professeur},
      {true, 0, "SALLES", false, GF_Matiere},  {false, 0, "CLASSES", false, GF_Classe},
      {false, 0, "ETUDIANTS", false, GF_Eleve}, {false, 0, "MODULESCURSUS", true, GF_Module},
      {false, 0, "MODULESCURSUS", false, GF_Cursus}, {false, 0, "PLANNING", false, GF_Matiere},
  };
  for (const auto& c : cas)
    EXPECT_EQ(GenreInitialEditeurFamilles(c.services, c.genreServices, c.onglet, c.modules), c.attendu) << c.onglet;
}

// Adds nothing to the base; it gives these tests their own suite name, since googletest does not
// let TEST and TEST_F share one.
class EditeurFamilles : public BaseCursus {};

TEST_F(EditeurFamilles, NamesAreCutTrimmedAndUnique) {
  // 16 characters go in and 13 are stored: both leading spaces and the final "s" are lost.
  EXPECT_EQ(NommerFamille(GF_Cursus, 0, "  Fourteen chars"), TNommageFamille::Fait);
  EXPECT_EQ(NomFamille(), "Fourteen char");
  // Read before the module family below is created, because the rename to "Niveau" needs this
  // family's number.
  const Cardinal f = XiNumeroCourant(Familles());
  EXPECT_EQ(NommerFamille(GF_Cursus, 0, "Fourteen char"), TNommageFamille::Doublon);
  EXPECT_EQ(CleRefusNommage(TNommageFamille::Doublon, false), "SupConstCe_nom_est_déjà_dans_la_liste.10");
  // A blank name has its own result, distinct from a refusal as a duplicate.
  EXPECT_EQ(NommerFamille(GF_Cursus, 0, "   "), TNommageFamille::Rien);
  // The same name in another kind is another family.
  EXPECT_EQ(NommerFamille(GF_Module, 0, "Fourteen char"), TNommageFamille::Fait);
  EXPECT_EQ(NommerFamille(GF_Cursus, f, "Niveau"), TNommageFamille::Fait);
  EXPECT_EQ(NommerRubrique(f, 0, "N1"), TNommageFamille::Fait);
  // Headings are compared without regard to case, and the count below shows that the refused one
  // left no record.
  EXPECT_EQ(NommerRubrique(f, 0, "n1"), TNommageFamille::Doublon);
  EXPECT_EQ(NombreSousFamillesDeFamille(f), 1);
}

TEST_F(EditeurFamilles, TheApprenticeCentreFamilyIsProtected) {
  ASSERT_TRUE(ParametresBase()->ModifierActivationCFA(true));
  // Families come before their headings, and both after the activation, so that the protected
  // family and its "T1" exist to be found.
  CreerFamillesParDefaut();
  CreerSousFamillesParDefaut();
  ASSERT_TRUE(AllerFamille(NomFamilleCFA, GF_Matiere));
  const Cardinal cfa = XiNumeroCourant(Familles());
  EXPECT_EQ(NommerFamille(GF_Matiere, cfa, "Autre"), TNommageFamille::Protege);
  EXPECT_EQ(CleRefusNommage(TNommageFamille::Protege, false), "EcrFamilleNonEditable");
  EXPECT_FALSE(FamilleSupprimable(cfa));
  ASSERT_TRUE(AllerSousFamille("T1", cfa));
  const Cardinal t1 = XiNumeroCourant(SousFamilles());
  EXPECT_EQ(NommerRubrique(cfa, t1, "T9"), TNommageFamille::Protege);
  EXPECT_FALSE(RubriqueSupprimable(t1));
  // Its other headings are not.
  EXPECT_EQ(NommerRubrique(cfa, 0, "B1"), TNommageFamille::Fait);
  // Relies on the newly created "B1" still being the current heading.
  EXPECT_TRUE(RubriqueSupprimable(XiNumeroCourant(SousFamilles())));
  ASSERT_TRUE(ParametresBase()->ModifierActivationCFA(false));
}

TEST_F(EditeurFamilles, TheShownFamilyAfterADeletion) {
  for (const char* nom : {"Alpha", "Beta", "Gamma"}) ASSERT_EQ(NommerFamille(GF_Cursus, 0, nom), TNommageFamille::Fait);
  ASSERT_TRUE(AllerFamille("Beta", GF_Cursus));
  const Cardinal beta = XiNumeroCourant(Familles());
  ASSERT_TRUE(AllerFamille("Gamma", GF_Cursus));
  const Cardinal gamma = XiNumeroCourant(Familles());
  ASSERT_TRUE(SupprimerFamilleNumero(beta));
  // Ranks start at 1 within the kind: Alpha 1, Beta 2, Gamma 3 become Alpha 1, Gamma 2. Gamma's
  // number still identifies it after the deletion.
  EXPECT_EQ(RangAfficheApresSuppression(GF_Cursus, gamma), 2u);  // Gamma moves up
  EXPECT_EQ(RangAfficheApresSuppression(GF_Cursus, beta), 1u);   // the shown one went: the first
  ASSERT_TRUE(AllerFamille("Alpha", GF_Cursus));
  ASSERT_TRUE(SupprimerFamilleNumero(XiNumeroCourant(Familles())));
  ASSERT_TRUE(SupprimerFamilleNumero(gamma));
  EXPECT_EQ(RangAfficheApresSuppression(GF_Cursus, gamma), 0u);  // none left
}

}  // namespace editeurfamillestest
