// A course read for the course list print on a small base: its teachers,
// classes and rooms over its working weeks with each link's weeks, then
// cut by period into its blocks of rows.
#include "print/modele/LectureCoursListe.h"

#include <gtest/gtest.h>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/SupReferences.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/Sites.h"
#include "framework/Traduction.h"
#include "support/HookGuard.h"

namespace lecturecoursliste_test {

class LectureCoursListe : public coursdetest::BaseDeCours {};

TEST_F(LectureCoursListe, ResourcesWithTheirWeeksCutByPeriod) {
  const Cardinal a = Ressource(GenreProfesseur, "ALBERT"), b = Ressource(GenreProfesseur, "BRUN");
  const Cardinal classe = Ressource(GenreClasse, "2NDE1"), salle = Ressource(GenreSalle, "S101");
  const Cardinal c = Cours(Semaines(1, 10), 2);
  TableCours()->Etat = EC_Place;
  TableCours()->Place = 0;
  ASSERT_TRUE(ModifierCoursCourant());
  ASSERT_TRUE(AjouterRessourceAuCours(c, a, Semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, b, Semaines(5, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, classe, Semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, salle, Semaines(1, 10)));
  ASSERT_TRUE(LireCours(c));

  // Working weeks 3 to 52: the course's weeks 3 to 10.
  const TCoursImprime x = LireCoursImprimeCourant(Semaines(3, 52), true);
  EXPECT_EQ(CoursCourant(), c);
  EXPECT_EQ(x.Genre, GC_Simple);
  EXPECT_EQ(x.Etat, EC_Place);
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
  EXPECT_EQ(std::string(lignes.Lignes[1].Textes[kColProf]), x.Professeurs[0].Nom);
  EXPECT_EQ(std::string(lignes.Lignes[1].Textes[kColSalle]), "S101");
  EXPECT_EQ(lignes.Lignes[2].Etendue, 2u);
  EXPECT_EQ(std::string(lignes.Lignes[3].Textes[kColProf]), x.Professeurs[1].Nom);
}

// The weighting texts and, in colour only, the subject's colour.
TEST_F(LectureCoursListe, WeightingsAndSubjectColour) {
  const Cardinal c = Cours(Semaines(1, 10), 2);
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
  EXPECT_EQ(LireCoursImprimeCourant(Semaines(1, 52), false).CouleurMatiere, clWhite);
  TOptionsLignesCours o;
  o.LignesParPage = 50;
  TConstructeurLignesCours lignes(o);
  lignes.AjouterCours(couleur);
  ASSERT_GE(lignes.Lignes.Nombre(), 1u);
  EXPECT_EQ(std::string(lignes.Lignes[1].Textes[kColPond]), "1,5");
}

// Each course prints its own subject, in the user's naming (code first by
// default), whatever subject the subjects table was left on; the nameless
// subject prints nothing.
TEST_F(LectureCoursListe, EachCoursePrintsItsOwnSubject) {
  const struct {
    Cardinal Matiere;
    const char* Attendu;
  } cas[] = {{3, "M3 - Matiere 3"}, {5, "M5 - Matiere 5"}, {1, ""}};
  std::vector<Cardinal> cours;
  for (const auto& k : cas) {
    cours.push_back(Cours(Semaines(1, 10), 2));
    TableCours()->Matiere = k.Matiere;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  for (std::size_t i = 0; i < cours.size(); ++i) {
    ASSERT_TRUE(XiLire(TableMatieres(), 7));
    ASSERT_TRUE(LireCours(cours[i]));
    EXPECT_EQ(LireCoursImprimeCourant(Semaines(1, 52), false).Matiere, cas[i].Attendu) << cas[i].Matiere;
    EXPECT_EQ(XiNumeroCourant(TableMatieres()), 7u);
  }
  // Named without their code.
  (void)ParametresUtilisateur()->ModifierAfficherCodeMatiere(false);
  ASSERT_TRUE(LireCours(cours[0]));
  EXPECT_EQ(LireCoursImprimeCourant(Semaines(1, 52), false).Matiere, "Matiere 3");
  (void)ParametresUtilisateur()->ModifierAfficherCodeMatiere(true);
}

// The site: the course's own, else the one its rooms use over the working
// weeks; rooms on several sites in turn give "<<" their sites ">>", on two
// sites at once the inconsistency text, undetermined. The course's colour
// follows the user's colouring (by subject without preferences).
TEST_F(LectureCoursListe, SiteAndCourseColour) {
  testsupport::HookGuard h;
  h.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  SitesInstance()->CreerTables();
  CreerSitesParDefaut();
  ASSERT_TRUE(CreerSite("Nord", TColor(0x0000FF)));
  const Cardinal nord = XiNumeroCourant(TableSites());
  ASSERT_TRUE(CreerSite("Sud", TColor(0x00FF00)));
  const Cardinal sud = XiNumeroCourant(TableSites());
  auto salle = [&](const std::string& nom, Cardinal site) {
    const Cardinal s = Ressource(GenreSalle, nom);
    ASSERT_TRUE(XiLire(Ressources(), s));
    Ressources()->SlotC = Integer(site);
    XiModifier(Ressources());
  };
  salle("N1", nord);
  const Cardinal n1 = XiNumeroCourant(Ressources());
  salle("S1", sud);
  const Cardinal s1 = XiNumeroCourant(Ressources());
  const Cardinal c = Cours(Semaines(1, 10), 2);
  ASSERT_TRUE(AjouterRessourceAuCours(c, n1, Semaines(1, 4)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, s1, Semaines(5, 10)));
  ASSERT_TRUE(LireCours(c));
  // One room a week: both sites, in turn.
  TCoursImprime x = LireCoursImprimeCourant(Semaines(1, 52), true);
  EXPECT_TRUE(x.SiteDetermine);
  EXPECT_TRUE(x.SiteConnu);
  EXPECT_EQ(x.Site.Texte.substr(0, 2), "<<") << x.Site.Texte;
  EXPECT_NE(x.Site.Texte.find("Nord"), std::string::npos) << x.Site.Texte;
  EXPECT_NE(x.Site.Texte.find("Sud"), std::string::npos) << x.Site.Texte;
  // Over the first weeks alone the north's; colour only in colour.
  x = LireCoursImprimeCourant(Semaines(1, 4), true);
  EXPECT_EQ(x.CouleurSite, TColor(0x0000FF));
  EXPECT_EQ(LireCoursImprimeCourant(Semaines(1, 4), false).CouleurSite, clWhite);
  // Both rooms over the same weeks: undetermined.
  salle("S2", sud);
  ASSERT_TRUE(AjouterRessourceAuCours(c, XiNumeroCourant(Ressources()), Semaines(1, 4)));
  ASSERT_TRUE(LireCours(c));
  x = LireCoursImprimeCourant(Semaines(1, 52), true);
  EXPECT_FALSE(x.SiteDetermine);
  EXPECT_EQ(x.Site.Texte, "EcrCoursAffSiteAucunAvecIncoh\xE9rence");
  EXPECT_EQ(x.CouleurSite, clWhite);
  // Its own site wins.
  TableCours()->Site = sud;
  ASSERT_TRUE(ModifierCoursCourant());
  ASSERT_TRUE(LireCours(c));
  x = LireCoursImprimeCourant(Semaines(1, 52), true);
  EXPECT_TRUE(x.SiteDetermine);
  EXPECT_EQ(x.Site.Texte, "Sud");
  EXPECT_EQ(x.CouleurSite, TColor(0x00FF00));
  EXPECT_EQ(x.CouleurCours, x.CouleurMatiere);
  LibererSitesInstance();
}

}  // namespace lecturecoursliste_test
