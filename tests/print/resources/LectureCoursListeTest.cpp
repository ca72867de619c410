// A course read for the course list print on a small base: its teachers,
// classes and rooms over its working weeks with each link's weeks, then
// cut by period into its blocks of rows.
#include "print/resources/LectureCoursListe.h"

#include <gtest/gtest.h>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/SupReferences.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupRessource.h"

namespace lecturecoursliste_test {

// Each test saves a course in the fixture's base, makes it current with LireCours, takes a
// printable copy with LireCoursImprimeCourant, then hands that copy to TConstructeurLignesCours
// and checks the rows. The reading function takes no course number, so the right course must be
// current before it is called.
class LectureCoursListe : public coursdetest::BaseDeCours {};

TEST_F(LectureCoursListe, ResourcesWithTheirWeeksCutByPeriod) {
  const Cardinal a = Ressource(GenreProfesseur, "ALBERT"), b = Ressource(GenreProfesseur, "BRUN");
  const Cardinal classe = Ressource(GenreClasse, "2NDE1"), salle = Ressource(GenreSalle, "S101");
  const Cardinal c = Cours(Semaines(1, 10), 2);
  TableCours()->Etat = EC_Place;
  TableCours()->Place = 0;
  ASSERT_TRUE(ModifierCoursCourant());
  ASSERT_TRUE(AjouterRessourceAuCours(c, a, Semaines(1, 10)));
  // BRUN's link covers weeks 5 to 10 only, while the other links cover all ten weeks. This one
  // difference is what later splits the course into two periods.
  ASSERT_TRUE(AjouterRessourceAuCours(c, b, Semaines(5, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, classe, Semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, salle, Semaines(1, 10)));
  ASSERT_TRUE(LireCours(c));

  // Working weeks 3 to 52: the course's weeks 3 to 10.
  const TCoursImprime x = LireCoursImprimeCourant(Semaines(3, 52), true);
  EXPECT_EQ(CoursCourant(), c);
  EXPECT_EQ(x.Genre, GC_Simple);
  EXPECT_EQ(x.Etat, EC_Place);
  // The course's weeks 1 to 10 are cut by the asked weeks 3 to 52, which leaves 3 to 10. BRUN's 5
  // to 10 already lies inside and stays whole.
  EXPECT_EQ(x.Semaines, Semaines(3, 10));
  ASSERT_EQ(x.Professeurs.size(), 2u);
  EXPECT_EQ(x.Professeurs[1].Semaines, Semaines(5, 10));
  ASSERT_EQ(x.Classes.size(), 1u);
  EXPECT_EQ(x.Classes[0].Nom, "2NDE1");
  ASSERT_EQ(x.Salles.size(), 1u);
  EXPECT_EQ(x.Salles[0].Liens, 1u);
  EXPECT_FALSE(x.Duree.Texte.empty());
  EXPECT_FALSE(x.JourHeure.empty());

  // Over all the weeks: 1-4 (one teacher: one row) and 5-10 (two rows).
  const TCoursImprime y = LireCoursImprimeCourant(Semaines(1, 52), true);
  TOptionsLignesCours o;
  o.LignesParPage = 50;
  o.ParPeriode = true;
  TConstructeurLignesCours lignes(o);
  lignes.AjouterCours(y);
  ASSERT_EQ(lignes.Lignes.Nombre(), 3u);
  EXPECT_EQ(lignes.Lignes[1].Cotes, kCotesOuvertBas);
  // Rows count from 1 but the teachers' vector from 0, so row 1 is compared with teacher 0.
  EXPECT_EQ(std::string(lignes.Lignes[1].Textes[kColProf]), x.Professeurs[0].Nom);
  EXPECT_EQ(std::string(lignes.Lignes[1].Textes[kColSalle]), "S101");
  // The block of weeks 5 to 10 starts on row 2 and spans rows 2 and 3, one for each teacher.
  EXPECT_EQ(lignes.Lignes[2].Etendue, 2u);
  EXPECT_EQ(std::string(lignes.Lignes[3].Textes[kColProf]), x.Professeurs[1].Nom);
}

// The weighting texts and, in colour only, the subject's colour.
TEST_F(LectureCoursListe, WeightingsAndSubjectColour) {
  const Cardinal c = Cours(Semaines(1, 10), 2);
  // Zero means that no weighting of value 54000 was found, and one is then created below. This
  // value is the one expected to print as "1,5".
  Cardinal ponderation = 0;
  UnitePonderations.PourChaque([&] {
    if (Ponderations()->Valeur == 54000) ponderation = XiNumeroCourant(Ponderations());
    return ponderation != 0;
  });
  if (ponderation == 0) {
    ASSERT_TRUE(CreerPonderation(54000));
    ponderation = XiNumeroCourant(Ponderations());
  }
  ASSERT_TRUE(XiLire(TableMatieres(), 3));
  TableMatieres()->Couleur = TColor(0x123456);
  XiModifier(TableMatieres());
  // TableCours() gives the current course's record, so c is read before its fields are set, and
  // read again after saving.
  ASSERT_TRUE(LireCours(c));
  TableCours()->Ponderation = ponderation;
  TableCours()->PonderationT2 = 0;
  TableCours()->Matiere = 3;
  ASSERT_TRUE(ModifierCoursCourant());
  ASSERT_TRUE(LireCours(c));
  const TCoursImprime couleur = LireCoursImprimeCourant(Semaines(1, 52), true);
  EXPECT_EQ(couleur.Ponderation.Texte, "1,5");
  EXPECT_EQ(couleur.PonderationT2.Texte, "");
  EXPECT_EQ(couleur.CouleurMatiere, TColor(0x123456));
  // The course is unchanged and only the colour argument differs, so the white comes from that
  // argument.
  EXPECT_EQ(LireCoursImprimeCourant(Semaines(1, 52), false).CouleurMatiere, clWhite);
  TOptionsLignesCours o;
  o.LignesParPage = 50;
  TConstructeurLignesCours lignes(o);
  lignes.AjouterCours(couleur);
  ASSERT_GE(lignes.Lignes.Nombre(), 1u);
  EXPECT_EQ(std::string(lignes.Lignes[1].Textes[kColPond]), "1,5");
}

}  // namespace lecturecoursliste_test
