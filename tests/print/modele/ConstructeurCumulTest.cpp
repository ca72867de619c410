// The rows of the cumulated course list: one resource per page, the last
// line of a resource marked, the hours those of the courses-of-a-resource
// lines, the component detail kept together unless longer than a page,
// and a teacher's part in the runs of a mailing.
#include "print/modele/ConstructeurCumul.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRessource.h"
#include "viewmodel/lists/CoursRessource.h"
#include "framework/Traduction.h"

namespace constructeur_cumul_test {

class ConstructeurCumulTest : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    ParametresUtilisateur()->ModifierCompterJoursFeries(true);
    ParametresUtilisateur()->ModifierCompterCoursNonPlaces(true);
    ParametresUtilisateur()->ModifierCompterCoursExtraitsSeulement(false);
    martin = Professeur("Martin");
    bernard = Professeur("Bernard");
    // Martin: one hour on Mondays in weeks 1 to 3; Bernard: weeks 1 to 2.
    Placer(Semaines(1, 3), martin);
    Placer(Semaines(1, 2), bernard);
    options.NiveauCumul = 4;
  }
  Cardinal Professeur(const std::string& nom) {
    const Cardinal p = Ressource(GenreProfesseur, nom);
    EXPECT_TRUE(CreerRelation(p, p));
    return p;
  }
  Cardinal Placer(const TypeDomaineHebdomadaire& s, Cardinal ressource) {
    EXPECT_TRUE(CreerCours(2, 2, 0, false, s, s));
    const Cardinal c = CoursCourant();
    FixerEtat(c, EC_Place, 0);
    EXPECT_TRUE(AjouterRessourceAuCours(c, ressource, s));
    return c;
  }
  static void Adresse(Cardinal prof, const std::string& adresse) {
    ASSERT_TRUE(XiLire(Ressources(), prof));
    EcrireChaineCourte(Ressources()->EMail, 50, adresse);
    ASSERT_TRUE(UniteRessources.Modifier());
  }
  // The rows' kinds, as a text: '.' blank, 'L' line, 'F' line ending a
  // resource or page, 'C' component.
  static std::string Genres(const TConstructeurImpressionCumul& b) {
    std::string s;
    for (Cardinal n = 1; n <= b.NombreLignes(); ++n) s += ".LCF"[b[n].GenreLigne];
    return s;
  }
  Cardinal martin = 0, bernard = 0;
  TOptionsCumul options;
};

TEST_F(ConstructeurCumulTest, OneResourcePerPageWithTheHoursOfItsCourseLines) {
  TConstructeurImpressionCumul b(TGenreImpCours::Enseignants, options);
  b.Initialiser();
  b.Construire(TGenreConstruction::Simple, {bernard, martin}, 10);
  // Bernard: resource, type, subject, course and 2 lessons; Martin: 3.
  EXPECT_EQ(Genres(b), "LLLLLF...." "LLLLLLF...");
  EXPECT_EQ(b[1].TexteRessource, "Bernard");
  EXPECT_EQ(b[1].NomRessourceEntete, "Bernard");
  EXPECT_EQ(b[11].TexteRessource, "Martin");
  // The resource's row reads the courses-of-a-resource line of the same
  // resource and period.
  TTableCoursDeRessource t;
  ConstruireCoursDeRessources(t, 3, {martin}, 1, 4, 0, Semaines(1, 52), 0, 0);
  for (Cardinal n = 1; n <= t.Nombre(); ++n) {
    if (t.Ligne(n).Niveau == 0) {
      EXPECT_EQ(b[11].TexteDuree, TexteHeuresCoursDeRessource(t.Ligne(n)));
    }
  }
  EXPECT_EQ(b[11].TexteDuree, "3h00");
  // Over the user's displayed weeks 2 and 3: the same as the lines of
  // that period.
  const TypeDomaineHebdomadaire affichees = ParametresUtilisateur()->Valeurs().DomaineTravail;
  ASSERT_TRUE(ParametresUtilisateur()->ModifierDomaineTravail(Semaines(2, 3)));
  options.DateDebut = PremiereDateBase() + 7;
  options.DateFin = PremiereDateBase() + 20;
  b.Initialiser();
  b.Construire(TGenreConstruction::Simple, {martin}, 10);
  ConstruireCoursDeRessources(t, 3, {martin}, 1, 4, 0, Semaines(2, 3), options.DateDebut, options.DateFin);
  ParametresUtilisateur()->ModifierDomaineTravail(affichees);
  for (Cardinal n = 1; n <= t.Nombre(); ++n) {
    if (t.Ligne(n).Niveau == 0) {
      EXPECT_EQ(b[1].TexteDuree, TexteHeuresCoursDeRessource(t.Ligne(n)));
    }
  }
  EXPECT_EQ(b[1].TexteDuree, "2h00");
  options.DateDebut = options.DateFin = 0;
  b.Initialiser();
  b.Construire(TGenreConstruction::Simple, {bernard, martin}, 10);
  EXPECT_EQ(b[11].Niveau, 0u);
  EXPECT_EQ(b[14].Niveau, 3u);
  EXPECT_EQ(b[15].Niveau, 4u);
  EXPECT_EQ(b[15].EtatCours, EC_Place);
  EXPECT_FALSE(b[15].TexteDate.empty());
  EXPECT_EQ(b[15].TexteDuree, "1h00");
  // The same with every resource together: one build after the last.
  options.AvecUneRessourceParPage = false;
  b.Initialiser();
  b.Construire(TGenreConstruction::Simple, {bernard, martin}, 10);
  // Both resources' 13 lines, no page completed; the last row of a page
  // ends it.
  EXPECT_EQ(Genres(b), "LLLLLLLLLFLLF");
  // At level 0 only the resources' lines.
  options.NiveauCumul = 0;
  b.Initialiser();
  b.Construire(TGenreConstruction::Simple, {bernard, martin}, 10);
  EXPECT_EQ(Genres(b), "LF");
}

TEST_F(ConstructeurCumulTest, AComponentSetIsKeptTogetherUnlessLongerThanAPage) {
  const Cardinal groupe = Ressource(GenreGroupe, "G");
  const Cardinal c1 = Ressource(GenreClasse, "C1");
  const Cardinal c2 = Ressource(GenreClasse, "C2");
  for (Cardinal r : {groupe, c1, c2}) ASSERT_TRUE(CreerRelation(r, r));
  ASSERT_TRUE(CreerRelation(groupe, c1));
  ASSERT_TRUE(CreerRelation(groupe, c2));
  // Martin's courses also go to the group.
  Cardinal premier = 0;
  ParcourirCoursLiesARessource(
      martin,
      [&] {
        premier = CoursCourant();
        return true;
      },
      Semaines(1, 52), false, true, false);
  ASSERT_NE(premier, 0u);
  ASSERT_TRUE(AjouterRessourceAuCours(premier, groupe, Semaines(1, 3)));
  options.AvecCumulDetailComposante = true;
  TConstructeurImpressionCumul b(TGenreImpCours::Enseignants, options);
  // On a long page: the n lines, a blank and the group's row.
  b.Initialiser();
  b.Construire(TGenreConstruction::Simple, {martin}, 100);
  std::string g = Genres(b);
  g.erase(g.find_last_not_of('.') + 1);
  ASSERT_GE(g.size(), 4u);
  ASSERT_EQ(g.substr(g.size() - 3), "F.C");
  const std::size_t n = g.size() - 2;
  EXPECT_EQ(b[Cardinal(g.size())].TexteComposanteEnseignant, "G : C1, C2");
  // A page one row longer than the lines: the last line, the blank and the
  // group do not fit after the others, so the line before the last ends
  // the page and they begin the next one.
  b.Initialiser();
  b.Construire(TGenreConstruction::Simple, {martin}, Cardinal(n + 1));
  g = Genres(b);
  EXPECT_EQ(g[n - 2], 'F') << g;
  EXPECT_EQ(g.substr(n - 1, 2), "..") << g;
  EXPECT_EQ(g.substr(n + 1, 3), "F.C") << g;
  // A page shorter than the detail: nothing is padded before it.
  b.Initialiser();
  b.Construire(TGenreConstruction::Simple, {martin}, 2);
  g = Genres(b);
  EXPECT_NE(g.find("FF.C"), std::string::npos) << g;
}

TEST_F(ConstructeurCumulTest, ATeachersPartInTheRunsOfAMailing) {
  Adresse(martin, "martin@example.org");
  options.Email.DefinirGenresChoisis(BitDestinataire(DestinataireProfesseur));
  options.NiveauCumul = 0;
  options.AvecUneRessourceParPage = false;
  TConstructeurImpressionCumul b(TGenreImpCours::Enseignants, options);
  const struct {
    Byte Mode;
    TGenreConstruction Run;
    std::vector<std::string> Imprimes;
  } cas[] = {
      {ModeMailSeul, TGenreConstruction::Courriel, {"Martin"}},
      {ModeMailSeul, TGenreConstruction::PartieImprimee, {}},
      {ModeMailOuImprimer, TGenreConstruction::PartieImprimee, {"Bernard"}},
      {ModeMailEtImprimer, TGenreConstruction::PartieImprimee, {"Bernard", "Martin"}},
      {ModeMailSeul, TGenreConstruction::Simple, {"Bernard", "Martin"}},
  };
  for (const auto& k : cas) {
    options.Email.Mode = k.Mode;
    b.Initialiser();
    b.Construire(k.Run, {bernard, martin}, 5);
    std::vector<std::string> imprimes;
    for (Cardinal n = 1; n <= b.NombreLignes(); ++n)
      if (b[n].GenreLigne != 0) imprimes.push_back(b[n].TexteRessource);
    EXPECT_EQ(imprimes, k.Imprimes) << int(k.Mode) << " " << int(k.Run);
    // Each resource on its own pages in a mailing, the option put back.
    EXPECT_FALSE(options.AvecUneRessourceParPage);
    if (k.Run == TGenreConstruction::Courriel) {
      ASSERT_NE(b.PagesParRessource.Objet(martin), nullptr);
      EXPECT_EQ(*b.PagesParRessource.Objet(martin), (std::vector<Cardinal>{1}));
      EXPECT_FALSE(b.PagesParRessource.Contient(bernard));
    }
  }
}

}  // namespace constructeur_cumul_test
