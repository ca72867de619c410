/*
 * Follows the creation of a course by hand from its subject and weeks to its writing.
 * ChoisirMatiereCreation only proposes a subject, VerifierCreation gathers the causes of a
 * refusal, TexteRefusCreation turns them into one text, and EnregistrerCreation writes the course
 * and, if needed, its subject. The cases also check what must not happen on the way: no subject
 * created by a mere choice, no temporary course left by a check, nothing written in consultation
 * mode.
 */
#include "viewmodel/courses/CreationCoursDonnees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/SupCoursTemporaires.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/SupRelationsMatieres.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "placement/FixturePlacement.h"

namespace {

using Dom = TypeDomaineHebdomadaire;

// Keys read as themselves, but for the two subject names (their built-in
// texts then).
std::string Cle(const std::string& cle, Integer) {
  if (cle == "SupMatiereMatiereAPreciser" || cle == "SupMatiereRéservationSalles") return "";
  return cle;
}

// One resource of each kind the cases need. The group is left without members, which is what makes
// it refused as an empty one.
class CreationDonnees : public placementtest::BasePlacement {
 protected:
  void SetUp() override {
    BasePlacement::SetUp();
    hooks_.Keep(TexteDeCleHook);
    TexteDeCleHook = Cle;
    prof = Ressource(GenreProfesseur, "P1");
    salle = Ressource(GenreSalle, "S1");
    classe = Ressource(GenreClasse, "C1");
    groupe = Ressource(GenreGroupe, "G vide");
  }
  // A case that stops early could leave consultation mode on, so the mode is put back here, before
  // the base is taken down.
  void TearDown() override {
    ModeTravail = ModeModification;
    BasePlacement::TearDown();
  }
  static Cardinal NombreMatieres() { return XiNombreFiches(TableMatieres()); }
  Cardinal prof = 0, salle = 0, classe = 0, groupe = 0;
};

// The choice comes back either as a number with an empty name, when the subject exists, or as 0
// with the name to create later.
TEST_F(CreationDonnees, TheSubjectIsChosenWithoutBeingCreated) {
  const Cardinal matieres = NombreMatieres();
  EXPECT_EQ(ChoisirMatiereCreation(GenreSalle, salle), (TMatiereCreation{0, "Réservation de salles"}));
  EXPECT_EQ(ChoisirMatiereCreation(GenreProfesseur, prof), (TMatiereCreation{0, "Matière à preciser"}));
  EXPECT_EQ(ChoisirMatiereCreation(GenreClasse, classe), (TMatiereCreation{0, "Matière à preciser"}));
  EXPECT_EQ(NombreMatieres(), matieres);
  // A teacher's subjects: the first in the subjects' first index (name, code).
  ASSERT_TRUE(CreerMatiere("Z", "Zoologie"));
  // The number is taken at once, because creating the next subject changes the current one.
  const Cardinal z = MatiereCourante();
  ASSERT_TRUE(CreerMatiere("A", "Anglais"));
  const Cardinal a = MatiereCourante();
  ASSERT_TRUE(CreerRelationRessourceMatiere(prof, z, GenreProfesseur));
  EXPECT_EQ(ChoisirMatiereCreation(GenreProfesseur, prof), (TMatiereCreation{z, ""}));
  ASSERT_TRUE(CreerRelationRessourceMatiere(prof, a, GenreProfesseur));
  // "Anglais" wins although it was created and linked after "Zoologie": the name order decides,
  // not the order of the links.
  EXPECT_EQ(ChoisirMatiereCreation(GenreProfesseur, prof), (TMatiereCreation{a, ""}));
  // Found by name once it exists.
  const Cardinal reservation = TrouverMatiere("Réservation de salles", true);
  ASSERT_NE(reservation, 0u);
  // The search above was allowed to create the subject, so the same choice now returns its number
  // instead of its name.
  EXPECT_EQ(ChoisirMatiereCreation(GenreSalle, salle), (TMatiereCreation{reservation, ""}));
  // An empty name gives 0 and creates nothing, even when creation is asked for.
  EXPECT_EQ(TrouverMatiere("", true), 0u);
}

TEST_F(CreationDonnees, GeneralCausesInTheirOrder) {
  // The same object serves all the calls, so each check has to replace the causes left by the one
  // before; the accepted creation below finds both fields back at 0.
  TCausesCreation causes;
  const TMatiereCreation m{1, ""};
  const Dom w = Semaines(1, 10);
  EXPECT_FALSE(VerifierCreation(GenreProfesseur, 0, m, w, 1, 3, causes));
  EXPECT_EQ(causes.Generales, CC_SansRessource);
  // A student is refused as such even with the resource number 0, so this cause comes before the
  // missing resource.
  EXPECT_FALSE(VerifierCreation(GenreEleve, 0, m, w, 1, 3, causes));
  EXPECT_EQ(causes.Generales, CC_Eleve);
  EXPECT_FALSE(VerifierCreation(GenreGroupe, groupe, m, w, 1, 3, causes));
  EXPECT_EQ(causes.Generales, CC_RegroupementVide);
  // An empty set of creation weeks reads as a closed period. An empty work filter, next, reads as
  // an empty period although the creation weeks themselves are not empty.
  EXPECT_FALSE(VerifierCreation(GenreProfesseur, prof, m, {}, 1, 3, causes));
  EXPECT_EQ(causes.Generales, CC_PeriodeCloturee);
  ASSERT_TRUE(ParametresUtilisateur()->ModifierDomaineTravail({}));
  EXPECT_FALSE(VerifierCreation(GenreProfesseur, prof, m, w, 1, 3, causes));
  EXPECT_EQ(causes.Generales, CC_PeriodeVide);
  // The full year is restored, otherwise the empty filter would still refuse the checks that
  // follow.
  ASSERT_TRUE(ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 52)));
  // A free place.
  EXPECT_TRUE(VerifierCreation(GenreProfesseur, prof, m, w, 2, 3, causes));
  EXPECT_EQ(causes.Generales, 0);
  EXPECT_EQ(causes.Place, 0u);
  // The teacher's course there in every week: refused by its occupation.
  CoursDe({prof}, 2, 3);
  // Place is a set of bits, one for each cause, and CD_Occupation is a bit's rank, hence the
  // shift. Only that bit is tested, since others may be set with it.
  EXPECT_FALSE(VerifierCreation(GenreProfesseur, prof, m, w, 1, 3, causes));
  EXPECT_NE(causes.Place & (1u << CD_Occupation), 0u);
  // Nothing is left of the courses the checks evaluated.
  Integer temporaires = 0;
  PourChaqueCours([&] {
    temporaires += TableCours()->Transitoire;
    return false;
  });
  EXPECT_EQ(temporaires, 0);
}

TEST_F(CreationDonnees, RefusalTexts) {
  const std::string pe = "SupCreationBlocManuelleCreationImpossiblePE\r\n";
  struct Cas {
    Byte generales;
    Cardinal place;
    Byte genre;
    std::string texte;
  };
  // When several bits are set, one text is chosen, and not simply by rank: 1 with 5 gives the text
  // of 5, while 8 with 6 gives that of 6. The kind of resource matters as well: bit 1 names a
  // part's course for a class but plain presence for a teacher or a room. A missing resource gives
  // an empty text, just as no cause does.
  const std::vector<Cas> cas = {
      {CC_PeriodeCloturee, 0, GenreProfesseur, pe + "SupCreationBlocManuellePeriodeCloturee"},
      {CC_PeriodeVide, 0, GenreProfesseur, pe + "SupCreationBlocManuellePeriodeVide"},
      {CC_Eleve, 0, GenreEleve, "SupCreationBlocManuelleCreationImpossibleSupCreationBlocManuelleAPartirEleve"},
      {CC_RegroupementVide, 0, GenreGroupe,
       "SupCreationBlocManuelleCreationImpossible\r\nSupCreationBlocManuelleRegroupementVide"},
      {CC_SansRessource, 0, GenreProfesseur, ""},
      {CC_RessourceProtegee, 0, GenreSalle, pe + "SupCreationBlocManuelleRessourceProtegee"},
      {0, 1u << 2, GenreGroupe, pe + "SupCreationBlocManuellePresenceCoursDeComposante"},
      {0, 1u << 1, GenreClasse, pe + "SupCreationBlocManuellePresenceCoursDePartie"},
      {0, 1u << 3, GenrePartieTD, pe + "SupCreationBlocManuellePresenceCoursClasseEtPartie"},
      {0, 1u << 1, GenreProfesseur, pe + "SupCreationBlocManuellePresenceCours"},
      {0, 1u << 1, GenreSalle, pe + "SupCreationBlocManuellePresenceCours"},
      {0, (1u << 1) | (1u << 5), GenreSalle, pe + "SupCreationBlocManuellePresenceCoursPicOccupation"},
      {0, 1u << 5, GenreProfesseur, pe + "SupCreationBlocManuellePresenceCoursPicOccupation"},
      {0, 1u << 6, GenreProfesseur, pe + "SupCreationBlocManuelleRespectIntercours"},
      {0, 1u << 8, GenreProfesseur, pe + "SupCreationBlocManuelleIndisponibilite"},
      {0, (1u << 8) | (1u << 6), GenreProfesseur, pe + "SupCreationBlocManuelleRespectIntercours"},
      {0, 1u << 14, GenreProfesseur, pe + "SupCreationBlocManuelleCreationRespectPauseDejeuner"},
      {0, 1u << 15, GenreProfesseur, pe + "SupCreationBlocManuelleJourFerie"},
      {0, 1u << 16, GenreProfesseur, pe + "SupCreationBlocManuellePresenceCours"},
      {0, 0, GenreProfesseur, ""},
  };
  for (const Cas& c : cas) {
    TCausesCreation v;
    v.Generales = c.generales;
    v.Place = c.place;
    // The room is passed for its own kind and the teacher stands for the others. The resource
    // itself counts too, as the room with several occurrences shows below.
    EXPECT_EQ(TexteRefusCreation(v, c.genre, c.genre == GenreSalle ? salle : prof), c.texte)
        << int(c.generales) << " " << c.place;
  }
  // A room of several occurrences: its own peak text.
  const Cardinal multiple = Ressource(GenreSalle, "S2", 3);
  TCausesCreation v;
  // The same bit 5 gave the combined presence and peak text for the room S1; with 3 occurrences
  // the peak is named alone.
  v.Place = 1u << 5;
  EXPECT_EQ(TexteRefusCreation(v, GenreSalle, multiple), pe + "SupCreationBlocManuellePicOccupation");
}

TEST_F(CreationDonnees, WritingTheCourseCreatesItsSubjectThen) {
  const Cardinal matieres = NombreMatieres();
  // The subject does not exist yet, so m carries the number 0 and a name; the count must stay the
  // same until a course is really written.
  const TMatiereCreation m = ChoisirMatiereCreation(GenreSalle, salle);
  // Refused in consultation mode: no course, no subject.
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(CreationCoursPermise());
  // The mode has to be checked before the subject is created, otherwise a refused creation would
  // leave a subject without a course.
  EXPECT_EQ(EnregistrerCreation(m, salle, 2, Semaines(1, 4)), 0u);
  EXPECT_EQ(NombreMatieres(), matieres);
  ModeTravail = ModeModification;
  EXPECT_TRUE(CreationCoursPermise());
  const Cardinal cours = EnregistrerCreation(m, salle, 2, Semaines(1, 4));
  ASSERT_NE(cours, 0u);
  EXPECT_EQ(NombreMatieres(), matieres + 1);
  const TypeCours c = Fiche(cours);
  // The search is made without creation, so it can only find the subject that the writing added.
  EXPECT_EQ(c.Matiere, TrouverMatiere("Réservation de salles", false));
  EXPECT_EQ(c.Duree, 2u);
  EXPECT_EQ(c.Semaines, Semaines(1, 4));
  // The written course is a lasting one, unlike the temporary courses used by the checks.
  EXPECT_EQ(c.Transitoire, 0);
  // The single link is the one to the room.
  EXPECT_EQ(LiensDeCours(cours).size(), 1u);
}

// Locked weeks are always taken out. With false the given weeks are used: 1 to 5 less 1 and 2
// leaves 3 to 5. With true the work filter replaces them: 1 to 8 less 1 and 2 leaves 3 to 8,
// beyond the given week 5.
TEST_F(CreationDonnees, CreationWeeks) {
  ParametresBase()->ModifierDomaineVerrouillage(Semaines(1, 2));
  EXPECT_EQ(SemainesDeCreation(false, Semaines(1, 5)), Semaines(3, 5));
  ASSERT_TRUE(ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 8)));
  EXPECT_EQ(SemainesDeCreation(true, Semaines(1, 5)), Semaines(3, 8));
}

}  // namespace
