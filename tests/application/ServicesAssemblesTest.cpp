// What the units serve each other once the program has assembled them: a
// base written, then opened as the program opens it, every hook filled by
// the program's own installers (no fake), and a behaviour that crosses the
// layers checked from its user's side.
#include <gtest/gtest.h>

#include "application/ReglagesUtilisateur.h"
#include "data/courses/SupAffDomaine.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CompositionGroupes.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupDisponibilites.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "placement/SupCalcu.h"
#include "platform/Streams.h"
#include "application/BaseSurDisque.h"

namespace {

TypeDomaineHebdomadaire Semaines(Integer premiere, Integer derniere) {
  return TypeDomaineHebdomadaire::Intervalle(premiere, derniere);
}

class ServicesAssembles : public testsupport::BaseSurDisque {
 protected:
  // The base on the disk opened, with one subject for the courses.
  void Ouvrir() {
    OuvrirBase();
    ASSERT_TRUE(CreerMatiere("MA", "Maths"));
    matiere = MatiereCourante();
  }
  static Cardinal Ressource(TGenreRessource genre, const std::string& nom, Integer occurrences = 1) {
    EXPECT_TRUE(CreerRessource(genre, "", nom, 0, false, 0, "")) << nom;
    if (genre == GenreSalle && occurrences != 1) {
      Ressources()->DefinirOccurrences(occurrences);
      EXPECT_TRUE(UniteRessources.Modifier());
    }
    return XiNumeroCourant(Ressources());
  }
  // A course of two places at `place` over the weeks (none: not placed),
  // with its resources over its weeks.
  Cardinal Cours(Integer place, const TypeDomaineHebdomadaire& semaines, std::initializer_list<Cardinal> ressources) {
    EXPECT_TRUE(CreerCours(matiere, 2, 0, false, semaines, semaines));
    const Cardinal cours = CoursCourant();
    if (place >= 0) {
      TableCours()->Etat = EC_Place;
      TableCours()->Place = Cardinal(place);
      EXPECT_TRUE(ModifierCoursCourant());
    }
    for (Cardinal r : ressources) EXPECT_TRUE(AjouterRessourceAuCours(cours, r, semaines));
    return cours;
  }

  Cardinal matiere = 0;
};

// The connected user's settings as the program writes them.
std::vector<Byte> Reglages() {
  TMemoryStream flux;
  EcrireBlocParametresUtilisateur(flux);
  return flux.Bytes();
}

TEST_F(ServicesAssembles, AHiddenSubjectStaysHiddenWhenTheSettingsAreReadAndIsWrittenBackAsItWas) {
  OuvrirBase();
  ASSERT_TRUE(CreerMatiere("MA", "Maths"));
  const Cardinal maths = MatiereCourante();
  ASSERT_TRUE(CreerMatiere("FR", "Francais"));
  const Cardinal francais = MatiereCourante();
  // A subject gets its record when made; the user hides one.
  ASSERT_TRUE(ExisteVisibiliteMatiere(maths));
  ASSERT_TRUE(ModifierVisibiliteMatiereCourante(0));
  ASSERT_EQ(VisibiliteMatiere(maths), 0);
  ASSERT_NE(VisibiliteMatiere(francais), 0);
  const std::vector<Byte> ecrits = Reglages();

  TMemoryStream flux;
  flux.WriteBuffer(ecrits.data(), Integer(ecrits.size()));
  flux.SetPosition(0);
  ASSERT_TRUE(LireBlocParametresUtilisateur(flux));
  EXPECT_EQ(VisibiliteMatiere(maths), 0);
  EXPECT_NE(VisibiliteMatiere(francais), 0);
  EXPECT_EQ(Reglages(), ecrits);
}

TEST_F(ServicesAssembles, AClassWhoseCourseMeetsAGroupsCourseIsRefusedAsItsComponent) {
  Ouvrir();
  const Cardinal durand = Ressource(GenreProfesseur, "Leroy"), martin = Ressource(GenreProfesseur, "Petit");
  const Cardinal a6 = Ressource(GenreClasse, "5A"), b6 = Ressource(GenreClasse, "5B");
  const Cardinal groupe = Ressource(GenreGroupe, "Latin");
  Cours(4, Semaines(1, 10), {martin, groupe});
  Cours(3, Semaines(5, 6), {durand, a6});   // places 3-4 in weeks 5-6: the group's place 4
  Cours(3, Semaines(11, 12), {durand, b6});  // other weeks
  Cours(6, Semaines(1, 10), {durand, b6});   // the group's places are free
  Cours(-1, Semaines(1, 10), {durand, b6});  // without a place: no conflict
  EXPECT_EQ(VerifierAjoutComposante(a6, groupe), ComposanteConflitHoraire);
  EXPECT_FALSE(AjouterComposanteAuGroupe(a6, groupe));
  EXPECT_EQ(VerifierAjoutComposante(b6, groupe), 0);
  EXPECT_TRUE(AjouterComposanteAuGroupe(b6, groupe));
}

TEST_F(ServicesAssembles, TheAvailabilityGridCountsTheCoursesOfARoom) {
  Ouvrir();
  const Cardinal salle = Ressource(GenreSalle, "S1");
  const Cardinal double_ = Ressource(GenreSalle, "Gymnase", 2);
  const Cardinal cours = Cours(5, Semaines(1, 10), {salle, double_});
  Cours(5, Semaines(3, 4), {double_});
  Cours(-1, Semaines(1, 10), {salle});
  ASSERT_TRUE(XiLire(Ressources(), salle));
  CalculerDisponibiliteRessourceCourante(false, Semaines(1, 52), nullptr);
  const TDisponibilite& d = *DisponibiliteCalculee();
  EXPECT_EQ(d.Grilles[3][5] & MasqueValeurCellule, cours);
  EXPECT_EQ(d.Grilles[3][6] & MasqueValeurCellule, cours);
  EXPECT_EQ(d.Grilles[3][7], 0u);
  EXPECT_EQ(d.Grilles[11][5], 0u);
  // A room of two: the number of occurrences taken, the most over the
  // weeks in the summary grid.
  ASSERT_TRUE(XiLire(Ressources(), double_));
  CalculerDisponibiliteRessourceCourante(false, Semaines(1, 52), nullptr);
  const TDisponibilite& m = *DisponibiliteCalculee();
  EXPECT_EQ(m.Grilles[1][5] & MasqueValeurCellule, 1u);
  EXPECT_EQ(m.Grilles[3][5] & MasqueValeurCellule, 2u);
  EXPECT_EQ(m.Grilles[0][6] & MasqueValeurCellule, 2u);
  EXPECT_EQ(m.Grilles[0][7] & MasqueValeurCellule, 0u);
}

TEST_F(ServicesAssembles, ARoomUsedByTwoCoursesAtOnceKeepsItsOccurrences) {
  Ouvrir();
  const Cardinal salle = Ressource(GenreSalle, "Gymnase", 2);
  const Cardinal premier = Cours(5, Semaines(1, 10), {salle});
  EXPECT_EQ(VerifierNombreSalles(salle, 1), 4);  // one course: the room may become single
  const Cardinal second = Cours(6, Semaines(8, 12), {salle});
  EXPECT_EQ(VerifierNombreSalles(salle, 1), 8);
  ASSERT_TRUE(XiLire(Ressources(), salle));
  EXPECT_FALSE(ModifierNombreSalles(1));
  ASSERT_TRUE(XiLire(Ressources(), salle));
  EXPECT_EQ(Ressources()->Occurrences(), 2);
  // One course alone holding both occurrences at once.
  ASSERT_TRUE(LireCours(second));
  ASSERT_TRUE(RetirerRessourceDuCours(second, salle));
  ASSERT_TRUE(AjouterRessourceAuCours(premier, salle, Semaines(1, 10)));
  EXPECT_EQ(VerifierNombreSalles(salle, 1), 9);
}

// A room of three that one course takes three times keeps three: two is
// refused (code 7), with no screen open.
TEST_F(ServicesAssembles, ARoomGroupKeepsTheRoomsOneCourseHoldsAtOnce) {
  Ouvrir();
  const Cardinal salle = Ressource(GenreSalle, "Ateliers", 3);
  const Cardinal cours = Cours(5, Semaines(1, 10), {salle});
  ASSERT_TRUE(AjouterRessourceAuCours(cours, salle, Semaines(1, 10)));
  EXPECT_EQ(VerifierNombreSalles(salle, 2), 3);
  ASSERT_TRUE(AjouterRessourceAuCours(cours, salle, Semaines(1, 10)));
  EXPECT_EQ(VerifierNombreSalles(salle, 2), 7);
  ASSERT_TRUE(XiLire(Ressources(), salle));
  EXPECT_FALSE(ModifierNombreSalles(2));
  EXPECT_EQ(VerifierNombreSalles(salle, 3), 0);
}

TEST_F(ServicesAssembles, AUserWhoMayNotReachARoomCannotAddWeeksToItsCourses) {
  Ouvrir();
  const Cardinal salle = Ressource(GenreSalle, "Labo");
  const Cardinal libre = Ressource(GenreSalle, "S2");
  const Cardinal prof = Ressource(GenreProfesseur, "Leroy");
  ASSERT_TRUE(XiLire(Ressources(), salle));
  Ressources()->DefinirProtection(1);  // protected: its owner and the administrators only
  ASSERT_TRUE(UniteRessources.Modifier());
  const Cardinal protege = Cours(3, Semaines(1, 10), {prof, salle});
  const Cardinal ouvert = Cours(5, Semaines(1, 10), {prof, libre});
  // The administrator may use it.
  EXPECT_TRUE(RessourceUtilisableDansCours(salle, protege));
  CodeUtilisateurConnecte = "DUP";
  // DUP, whom the users base does not know, stands for no administrator:
  // the base's administration is read from the users base's current entry,
  // which an earlier start-up in the same process leaves on its supervisor.
  LibererTablesUtilisateurs();
  EXPECT_FALSE(RessourceUtilisableDansCours(salle, protege));
  EXPECT_TRUE(RessourceUtilisableDansCours(libre, ouvert));
  TypeDemandeModificationSemaines demande;
  demande.SemainesAAjouter = Semaines(11, 12);
  TypeListesModificationSemaines listes;
  listes.AModifier = {protege, ouvert};
  ConfirmerModificationSemaines(demande, listes);
  EXPECT_EQ(listes.Refuses, std::vector<Cardinal>{protege});
  EXPECT_EQ(listes.AModifier, std::vector<Cardinal>{ouvert});
}

// A resource's weeks changed since its pages were published: a link made
// notes its weeks, when the base highlights its changed pages.
TEST_F(ServicesAssembles, ALinkToAPlacedCourseNotesTheResourcesChangedWeeks) {
  Ouvrir();
  ParametresBase()->ModifierOptionFichierRacineHtml(true);
  const Cardinal prof = Ressource(GenreProfesseur, "Leroy");
  ASSERT_TRUE(ModifierDomaineModifie(Semaines(1, 52), false));
  ASSERT_TRUE(Ressources()->SemainesModifiees.EstVide());
  Cours(3, Semaines(3, 4), {prof});
  ASSERT_TRUE(XiLire(Ressources(), prof));
  EXPECT_EQ(Ressources()->SemainesModifiees, Semaines(3, 4));
}

// The extraction by the course card's courses takes their classes'
// students, and only those.
TEST_F(ServicesAssembles, TheCourseCardsExtractionTakesTheStudentsOfItsClasses) {
  Ouvrir();
  const Cardinal classe = Ressource(GenreClasse, "5A");
  std::vector<Cardinal> eleves;
  for (const char* nom : {"Aubert", "Bernard", "Colin"}) {
    ASSERT_TRUE(CreerEleve(nom, "Jean", 0));
    eleves.push_back(XiNumeroCourant(Eleves()));
  }
  ASSERT_TRUE(AjouterEleveARessource(eleves[0], classe));
  ASSERT_TRUE(AjouterEleveARessource(eleves[1], classe));
  ASSERT_TRUE(XiLire(Eleves(), eleves[2]));
  MarquerEleve(true);
  DonneesFicheCours fiche;
  fiche.Cours = {Cours(3, Semaines(1, 10), {classe})};
  ExtraireRessourcesDesCoursDeLaFiche(fiche);
  for (std::size_t i = 0; i < eleves.size(); ++i) {
    ASSERT_TRUE(XiLire(Eleves(), eleves[i]));
    EXPECT_EQ(Eleves()->Marque != 0, i < 2) << i;
  }
}

// A group's computed headcount is the sum of its members' headcounts as the
// base counts them: a class managed by students counts its students.
TEST_F(ServicesAssembles, AGroupCountsItsClassesAsTheBaseManagesThem) {
  Ouvrir();
  ParametresEtablissement.GestionParEleves = true;
  ParametresEtablissement.GestionEffectif = true;
  const Cardinal classe = Ressource(GenreClasse, "5A");
  ASSERT_TRUE(ModifierEffectifSaisi(30));
  const Cardinal groupe = Ressource(GenreGroupe, "Latin");
  ASSERT_TRUE(AjouterComposanteAuGroupe(classe, groupe));
  ASSERT_TRUE(XiLire(Ressources(), classe));
  const Integer effectifClasse = EffectifRessource();
  EXPECT_EQ(effectifClasse, Ressources()->EffectifCalcule);
  EXPECT_NE(effectifClasse, 30);
  ASSERT_TRUE(XiLire(Ressources(), groupe));
  EXPECT_EQ(Ressources()->EffectifCalcule, effectifClasse);
  // Without the management by students the entered headcount counts.
  ParametresEtablissement.GestionParEleves = false;
  RecalculerEffectifGroupe(groupe);
  ASSERT_TRUE(XiLire(Ressources(), groupe));
  EXPECT_EQ(Ressources()->EffectifCalcule, 30);
}

// The teacher may teach at places 10 to 12 of the first day only, and has a
// fixed course at 8 and 9; the course to place takes two places.
class PauseDejeunerAssemblee : public ServicesAssembles {
 protected:
  // The base's lunch break (window 8 to 11, two places free) in force or
  // not; answers the course placed automatically.
  TypeCours Placer(bool pause) {
    BlocPreferencesBase.DemiPension = {pause, 8, 12, 2, 29};
    Ouvrir();
    EXPECT_EQ(BlocPreferencesBase.DemiPension.Active, pause);
    const Cardinal prof = Ressource(GenreProfesseur, "Leroy");
    const Integer places = BlocPreferencesBase.PlacesSemaine();
    EXPECT_TRUE(AjouterIndisponibilite(prof, 1, 0, 7, Semaines(1, 52)));
    EXPECT_TRUE(AjouterIndisponibilite(prof, 1, 13, places - 1, Semaines(1, 52)));
    const Cardinal fixe = Cours(8, Semaines(1, 10), {prof});
    EXPECT_TRUE(LireCours(fixe));
    TableCours()->Etat = EC_Verrouille;
    EXPECT_TRUE(ModifierCoursCourant());
    const Cardinal cours = Cours(-1, Semaines(1, 10), {prof});
    LancerPlacementAutomatique(1);
    return CopieCours(cours);
  }
};

TEST_F(PauseDejeunerAssemblee, WithoutTheBreakTheCourseGoesNextToTheFixedOne) {
  const TypeCours c = Placer(false);
  EXPECT_TRUE(EtatPlace(c.Etat));
  EXPECT_TRUE(c.Place == 10 || c.Place == 11) << c.Place;
}

TEST_F(PauseDejeunerAssemblee, TheBaseLunchBreakKeepsTheTeachersCourseOutOfTheWindow) {
  const TypeCours c = Placer(true);
  EXPECT_FALSE(EtatPlace(c.Etat)) << c.Place;
}

}  // namespace
