// What the verification tells the user: a course named by its resources,
// subject and duration; the courses of a damaged courses' file found by
// their impossible values; the repair told before (how many courses, how
// many taken off the grid, which) and after (what became of each).
#include "application/RapportVerification.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "application/VerificationDeTest.h"

namespace {

using verificationdetest::BaseAVerifier;
using ::testing::HasSubstr;
using ::testing::Not;

class RapportVerification : public BaseAVerifier {
 protected:
  void SetUp() override {
    BaseAVerifier::SetUp();
    // The texts with values keep their places; the others show their key.
    TexteDeCleHook = [](const std::string& cle, Integer) -> std::string {
      if (cle == "SupTestsDesignationCours") return "cours de %s (%s)";
      if (cle == "SupTestsCoursImpossibles") return "fichier %s : %d cours";
      if (cle == "SupTestsReparationChangera") return "changera %d";
      if (cle == "SupTestsReparationRetirera") return "retirera %d";
      if (cle == "SupTestsReparationSupprimera") return "supprimera %d";
      if (cle == "SupTestsEtAutresCours") return "et %d autres";
      return "<" + cle + ">";
    };
    prof = Ressource(GenreProfesseur, "Morel");
    classe = Ressource(GenreClasse, "Seconde D");
  }
  Cardinal CoursDe(const TypeDomaineHebdomadaire& semaines, Cardinal duree = 2) {
    const Cardinal c = Cours(semaines, duree);
    EXPECT_TRUE(AjouterRessourceAuCours(c, prof, semaines));
    EXPECT_TRUE(AjouterRessourceAuCours(c, classe, semaines));
    return c;
  }
  // Two placed courses of one teacher at the same place and weeks, and an
  // unplaced course longer than a day.
  void CoursAReparer() {
    a = CoursDe(Semaines(1, 10));
    b = CoursDe(Semaines(1, 10));
    for (Cardinal c : {a, b})
      Abimer(c, [](TypeCours& f) {
        f.Etat = EC_Place;
        f.Place = 4;
      });
    long_ = CoursDe(Semaines(1, 10));
    Abimer(long_, [](TypeCours& f) { f.Duree = 99; });
  }
  Cardinal prof = 0, classe = 0, a = 0, b = 0, long_ = 0;
};

TEST_F(RapportVerification, UnCoursEstNommeParSesRessourcesSaMatiereEtSaDuree) {
  const Cardinal c = CoursDe(Semaines(1, 10), Cardinal(BlocPreferencesBase.PlacesParHeure()) * 2);
  EXPECT_EQ(DesignationCours(c), "cours de Morel, Seconde D (M2, 2h00)");
  // An impossible duration is not shown; a course without links says so.
  Abimer(c, [](TypeCours& f) { f.Duree = 65535; });
  EXPECT_EQ(DesignationCours(c), "cours de Morel, Seconde D (M2)");
  const Cardinal seul = Cours(Semaines(1, 2));
  EXPECT_THAT(DesignationCours(seul), HasSubstr("<SupTestsCoursSansRessource>"));
}

TEST_F(RapportVerification, LesValeursImpossiblesDUnCoursEndommageSontNommees) {
  const Cardinal sain = CoursDe(Semaines(1, 10));
  const Cardinal abime = CoursDe(Semaines(1, 10));
  // What 0xFF bytes over the record leave.
  Abimer(abime, [](TypeCours& f) {
    f.Duree = 65535;
    f.Etat = 0xFF;
    f.Place = 0xFFFFFFFFu;
    f.NombreSeances = 0xFFFF;
  });
  const std::vector<TCoursImpossible> trouves = CoursAuxValeursImpossibles();
  ASSERT_EQ(trouves.size(), 1u);
  EXPECT_EQ(trouves[0].Cours, abime);
  for (const char* cle : {"<SupTestsDefautDuree>", "<SupTestsDefautEtat>", "<SupTestsDefautPlace>",
                          "<SupTestsDefautNombreSeances>"})
    EXPECT_THAT(trouves[0].Valeurs, HasSubstr(cle));
  EXPECT_THAT(trouves[0].Valeurs, Not(HasSubstr("<SupTestsDefautGenre>")));
  const std::string texte = TexteCoursImpossibles(trouves, "Lycee.CRS");
  EXPECT_THAT(texte, HasSubstr("fichier Lycee.CRS : 1 cours"));
  EXPECT_THAT(texte, HasSubstr("cours de Morel, Seconde D (M2)"));
  EXPECT_THAT(texte, HasSubstr("<SupTestsCoursImpossiblesReparer>"));
  EXPECT_EQ(TexteCoursImpossibles({}, "Lycee.CRS"), "");
  (void)sain;
}

// Each value the opening finds impossible in a course is a defect the base's
// check finds too, and its repair corrects it: the opening then finds
// nothing more, nor does a second check. A kind out of range takes the one
// its family links give it; a place mode out of range is a variable place.
TEST_F(RapportVerification, ChaqueValeurImpossibleEstTrouveeEtCorrigeeParLaReparation) {
  struct Cas {
    const char* nom;
    bool famille;         // a parent course and its two children, else a simple course
    std::size_t abime;    // which course is damaged (0 the first)
    std::function<void(TypeCours&)> abimer;
    std::function<void(const TypeCours&)> verifier;
  };
  const Cas cas[] = {
      {"genre", false, 0, [](TypeCours& f) { f.Genre = 7; },
       [](const TypeCours& f) { EXPECT_EQ(f.Genre, GC_Simple); }},
      {"genre d'un fils", true, 1, [](TypeCours& f) { f.Genre = 9; },
       [](const TypeCours& f) { EXPECT_EQ(f.Genre, GC_Fils); }},
      {"genre d'un père", true, 0, [](TypeCours& f) { f.Genre = 200; },
       [](const TypeCours& f) { EXPECT_EQ(f.Genre, GC_Pere); }},
      {"état", false, 0, [](TypeCours& f) { f.Etat = 9; },
       [](const TypeCours& f) { EXPECT_LE(f.Etat, EC_VerrouilleSouple); }},
      {"durée", false, 0, [](TypeCours& f) { f.Duree = 65535; },
       [](const TypeCours& f) { EXPECT_LE(f.Duree, Cardinal(BlocPreferencesBase.PlacesParJour)); }},
      {"place d'un cours placé", false, 0,
       [](TypeCours& f) {
         f.Etat = EC_Place;
         f.Place = 0xFFFFFFF0u;
       },
       [](const TypeCours& f) { EXPECT_EQ(f.Place, PlaceIndefinie()); }},
      {"mode de placement", false, 0, [](TypeCours& f) { f.ModePlace = 7; },
       [](const TypeCours& f) { EXPECT_EQ(f.ModePlace, MP_Variable); }},
      {"mode de placement d'un père", true, 0, [](TypeCours& f) { f.ModePlace = 7; },
       [](const TypeCours& f) { EXPECT_LE(f.ModePlace, MP_VariableCumulable); }},
      {"nombre de séances", false, 0, [](TypeCours& f) { f.NombreSeances = 0xFFFF; },
       [](const TypeCours& f) { EXPECT_LE(f.NombreSeances, 52u); }},
      {"octets 0xFF", false, 0,
       [](TypeCours& f) {
         f.Genre = f.Etat = f.ModePlace = 0xFF;
         f.Duree = 65535;
         f.Place = 0xFFFFFFFFu;
         f.NombreSeances = 0xFFFF;
       },
       [](const TypeCours& f) {
         EXPECT_LE(f.Genre, GC_Simple);
         EXPECT_LE(f.ModePlace, MP_VariableCumulable);
       }},
  };
  Integer k = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Weeks of its own: the courses of one case do not meet the others'.
    const TypeDomaineHebdomadaire semaines = Semaines(1 + 5 * k, 4 + 5 * k);
    ++k;
    std::vector<Cardinal> cours;
    if (c.famille) {
      for (TypeGenreCours genre : {GC_Pere, GC_Fils, GC_Fils}) {
        cours.push_back(CoursDe(semaines));
        Abimer(cours.back(), [&](TypeCours& f) {
          f.Genre = genre;
          f.Etat = genre == GC_Pere ? EC_NonPlace : EC_Place;
          f.Place = genre == GC_Pere ? PlaceIndefinie() : Cardinal(cours.size());
        });
      }
      ASSERT_TRUE(CreerRelationParenteCours(cours[0], cours[1]));
      ASSERT_TRUE(CreerRelationParenteCours(cours[0], cours[2]));
    } else {
      cours.push_back(CoursDe(semaines));
    }
    const Cardinal abime = cours[c.abime];
    Abimer(abime, c.abimer);
    const std::vector<TCoursImpossible> trouves = CoursAuxValeursImpossibles();
    ASSERT_EQ(trouves.size(), 1u);
    EXPECT_EQ(trouves[0].Cours, abime);
    EXPECT_TRUE(VerifierBase(ModeVerificationRapide, false, nullptr));
    ASSERT_TRUE(VerifierBase(ModeVerificationComplete, false, nullptr));
    EXPECT_TRUE(AnomaliesCours(abime).any());
    ASSERT_TRUE(VerifierBase(ModeReparation, false, nullptr));
    for (const TCoursImpossible& i : CoursAuxValeursImpossibles())
      ADD_FAILURE() << "still impossible: " << i.Designation << " : " << i.Valeurs;
    if (ExisteCours(abime)) c.verifier(Fiche(abime));
    EXPECT_FALSE(VerifierBase(ModeVerificationRapide, false, nullptr)) << LibellesDefauts(AnomaliesTrouvees());
  }
}

TEST_F(RapportVerification, LaReparationDitCeQuElleVaChangerPuisCeQuElleAChange) {
  CoursAReparer();
  ASSERT_TRUE(VerifierBase(ModeVerificationComplete, false, nullptr));
  const std::vector<TCoursEnDefaut> avant = CoursAvecDefauts();
  ASSERT_EQ(avant.size(), 3u);
  EXPECT_TRUE(avant[0].Place);
  EXPECT_FALSE(avant[2].Place);
  const std::string question = TexteAvantReparation(avant);
  EXPECT_THAT(question, HasSubstr("changera 3"));
  EXPECT_THAT(question, HasSubstr("retirera 2"));
  EXPECT_THAT(question, Not(HasSubstr("supprimera")));
  EXPECT_THAT(question, HasSubstr("<SupTestsDefautSuperposition>"));
  EXPECT_THAT(question, HasSubstr("<SupTestsDefautDuree>"));
  EXPECT_THAT(question, HasSubstr("cours de Morel, Seconde D"));
  // The full check changed nothing.
  EXPECT_EQ(Fiche(long_).Duree, 99u);
  EXPECT_TRUE(EtatPlace(Fiche(a).Etat) && EtatPlace(Fiche(b).Etat));

  ASSERT_TRUE(VerifierBase(ModeReparation, false, nullptr));
  const std::string apres = TexteApresReparation(avant);
  EXPECT_THAT(apres, HasSubstr("<SupTestsCoursRetireDeLaGrille>"));
  EXPECT_THAT(apres, HasSubstr("<SupTestsCoursCorrige>"));
  // One line a course, each naming it.
  std::size_t lignes = 0;
  for (std::size_t p = apres.find("- cours de Morel, Seconde D"); p != std::string::npos;
       p = apres.find("- cours de Morel, Seconde D", p + 1))
    ++lignes;
  EXPECT_EQ(lignes, 3u);
}

TEST_F(RapportVerification, LaQuestionNommeLesPremiersCoursEtCompteLesAutres) {
  std::vector<TCoursEnDefaut> avant(15);
  for (std::size_t i = 0; i < avant.size(); ++i) {
    avant[i].Cours = Cardinal(i + 1);
    avant[i].Designation = "cours " + std::to_string(i + 1);
    avant[i].Anomalies.set(AN_CoursSansRessource);
  }
  const std::string question = TexteAvantReparation(avant);
  EXPECT_THAT(question, HasSubstr("supprimera 15"));
  EXPECT_THAT(question, HasSubstr("- cours 12 :"));
  EXPECT_THAT(question, Not(HasSubstr("- cours 13 :")));
  EXPECT_THAT(question, HasSubstr("et 3 autres"));
  EXPECT_THAT(TexteAvantReparation({}), HasSubstr("<SupTestsReparationSansCours>"));
}

}  // namespace
