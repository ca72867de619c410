// The course card: loading, removing and saving; the occupation of its
// resources and the week summary; the free-week classification of courses
// for a resource; editing the card's resources.
#include "data/courses/FicheCours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/CommandesCours.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/ResumeSemaines.h"
#include "data/courses/SupEdite.h"
#include "data/courses/SupEditeFiche.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/SupDisponibilites.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"

namespace {

using coursdetest::BaseDeCours;

// Drives the course card through loading, removal, saving, occupation, classification and resource
// editing, on a test base filled with real courses and resources. Every test starts with an empty
// card over weeks 1 to 52, which is also made the current card because the editing functions reach
// it that way. The usual path is to create resources and courses, link them, load the courses into
// the card, act, then check both the card and the stored links. Many functions work on the current
// course or resource, so the read or creation just before them is part of their input. User
// dialogs are replaced by callbacks that record what was shown and answer yes.
class FicheDeCours : public BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    // Done before the callbacks are replaced below: those capture this test object and must not
    // stay in place after it.
    hooks_.Keep(ServicesEdite);
    fiche_ = AllouerDonneesFicheCours();
    InitialiserFicheCours(Semaines(1, 52), *fiche_);
    // Only a plain pointer is shared here; fiche_ stays the owner, which is why TearDown has to
    // clear it.
    FicheCoursCourante() = fiche_.get();
    // The answer is yes to every question, so a test tells whether the user was asked by looking
    // at questions_, not at the outcome.
    ServicesEdite.Question = [this](const std::string& t) {
      questions_.push_back(t);
      return true;
    };
    ServicesEdite.Information = [this](const std::string& t, const std::string& titre) {
      informations_.push_back(t);
      titres_.push_back(titre);
    };
  }
  void TearDown() override {
    // Cleared before the card is freed, so that nothing run during the rest of the teardown can
    // reach a dead card.
    FicheCoursCourante() = nullptr;
    fiche_.reset();
    // The treatment weeks, the protection callback and the working mode are shared by all tests
    // and changed by some of them; left as they are, they would alter the next test.
    ParametresTraitement()->Vider();
    ServicesCours.AccesAuCoursProtege = nullptr;
    ModeTravail = 0;
    BaseDeCours::TearDown();
  }
  // Relies on Cours leaving the new course as the current record of TableCours, so its state and
  // place can be set directly and then saved. A place counts through the whole week: the day is
  // the place divided by the number of places per day, and the course covers duree places from
  // there.
  Cardinal Place(const TypeDomaineHebdomadaire& semaines, Cardinal place, Cardinal duree = 2) {
    const Cardinal c = Cours(semaines, duree);
    TableCours()->Etat = EC_Place;
    TableCours()->Place = place;
    EXPECT_TRUE(ModifierCoursCourant());
    return c;
  }
  // A fatal assertion here leaves only this helper; the calling test still goes on.
  static void Lier(Cardinal cours, Cardinal ressource, const TypeDomaineHebdomadaire& semaines) {
    ASSERT_TRUE(AjouterRessourceAuCours(cours, ressource, semaines));
  }
  static TypeDomaineHebdomadaire Une(Integer w) { return Semaines(w, w); }
  static Cardinal PlacesParJourTest() { return Cardinal(NombrePlacesParJour()); }
  // Subject entries are skipped so that an equal number under that heading is not taken for the
  // resource.
  Integer EntreesDe(Cardinal ressource) const {
    Integer n = 0;
    for (const auto& e : fiche_->Entrees)
      if (e->Ressource == ressource && e->Rubrique != RF_Matiere) ++n;
    return n;
  }
  std::unique_ptr<DonneesFicheCours> fiche_;
  std::vector<std::string> questions_, informations_, titres_;
};

TEST_F(FicheDeCours, UneFicheNeuve) {
  EXPECT_EQ(fiche_->NombreEntrees(), 7);
  for (Integer h = 0; h < 7; ++h) {
    // Starts are positions counted from 1. With one empty entry in each heading, heading 0 starts
    // at 1 and heading 6 at 7.
    EXPECT_EQ(fiche_->DebutsRubriques[h], h + 1);
    EXPECT_EQ(fiche_->NombreRubriques[h], 1);
  }
  EXPECT_EQ(OrdreGenreFicheCours(GenreSalle), RF_Salles);
  // The high bit of the genre is ignored when its heading is looked up.
  EXPECT_EQ(OrdreGenreFicheCours(GenreProfesseur | 0x80), RF_Professeurs);
  EXPECT_EQ(GenreDeRubriqueFicheCours(RF_PartiesTD), GenrePartieTD);
  EXPECT_EQ(OrdreGenreAffichage(GenrePartieOption), 4);
}

TEST_F(FicheDeCours, ChargerEtRetirerDesCours) {
  const Cardinal prof = Ressource(GenreProfesseur, "Prof");
  const Cardinal a = Cours(Semaines(1, 10)), b = Cours(Semaines(5, 20));
  Lier(a, prof, Semaines(1, 10));
  ChargerCoursDansFiche(a, true, false, {}, *fiche_);
  EXPECT_EQ(fiche_->Cours, std::vector<Cardinal>{a});
  EXPECT_TRUE(fiche_->SemainesCoursPartielles.EstVide());
  EXPECT_TRUE(fiche_->SemainesPotentiellesPartielles.EstVide());
  EXPECT_EQ(EntreesDe(prof), 1);
  // The same course again: only the treatment weeks.
  const Integer entrees = fiche_->NombreEntrees();
  ChargerCoursDansFiche(a, true, false, Une(30), *fiche_);
  EXPECT_EQ(fiche_->NombreEntrees(), entrees);
  EXPECT_TRUE(ParametresTraitement()->Domaine().Contient(30));
  // Two courses: the potential weeks of one that the other lacks.
  ChargerCoursDansFiche(b, true, false, {}, *fiche_);
  // Course a can use weeks 1 to 10 and b weeks 5 to 20. They share 5 to 10, so the partial weeks
  // are what remains on either side: 1 to 4 and 11 to 20.
  EXPECT_EQ(fiche_->SemainesPotentiellesPartielles, Semaines(1, 4) + Semaines(11, 20));
  // Durations add up over the loaded courses: 2 + 2.
  EXPECT_EQ(fiche_->Duree, 4);
  EXPECT_EQ(fiche_->Etats[CE_NonPlace], 2);
  // Removing over some weeks keeps the course while other weeks remain.
  ParametresTraitement()->ModifierDomaine(Semaines(1, 2));
  RetirerCoursDeFiche(b, true, false, Une(1), *fiche_);
  EXPECT_TRUE(fiche_->Contient(b));
  RetirerCoursDeFiche(b, true, false, {}, *fiche_);
  EXPECT_FALSE(fiche_->Contient(b));
  EXPECT_EQ(fiche_->Etats[CE_NonPlace], 1);
  RetirerCoursDeFiche(a, true, false, {}, *fiche_);
  EXPECT_TRUE(fiche_->Cours.empty());
  // Totals and state counters must come back to exactly zero, otherwise repeated loading and
  // removal would make them drift.
  EXPECT_EQ(fiche_->Duree, 0);
  EXPECT_EQ(EntreesDe(prof), 0);
  for (Integer n : fiche_->Etats) EXPECT_EQ(n, 0);
}

TEST_F(FicheDeCours, UnFilsDUnPereDejaChargeNAjouteRien) {
  const Cardinal pere = CoursDeGenre(GC_Pere, Semaines(1, 10));
  const Cardinal fils = CoursDeGenre(GC_Fils, Semaines(1, 10));
  ASSERT_TRUE(CreerRelationParenteCours(pere, fils));
  // The parent goes in first. The child is then recognised through the relation created above, so
  // neither the course list nor the counters move: a family counts once.
  ChargerCoursDansFiche(pere, true, false, {}, *fiche_);
  ChargerCoursDansFiche(fils, true, false, {}, *fiche_);
  EXPECT_EQ(fiche_->Cours, std::vector<Cardinal>{pere});
  EXPECT_EQ(fiche_->Compteurs[CF_Peres], 1);
  EXPECT_EQ(fiche_->Compteurs[CF_Placables], 1);
}

TEST_F(FicheDeCours, EnregistrerUneFiche) {
  // Only the empty heading entries: nothing is saved.
  const Cardinal avant = XiNombreFiches(TableCours());
  // The seven entries of a new card hold no resource, which is not enough to make a course, so the
  // call returns false and the table keeps its size.
  EXPECT_FALSE(EnregistrerFicheCours(*fiche_, true));
  EXPECT_EQ(XiNombreFiches(TableCours()), avant);
  // A teacher and a room over weeks 1 to 5.
  const Cardinal prof = Ressource(GenreProfesseur, "Prof"), salle = Ressource(GenreSalle, "Salle");
  const Cardinal modele = Cours(Semaines(1, 5));
  Lier(modele, prof, Semaines(1, 5));
  Lier(modele, salle, Semaines(1, 5));
  ChargerCoursDansFiche(modele, true, false, {}, *fiche_);
  // Saving creates another course from the card's content instead of changing the one it was
  // loaded from. The new course becomes the current one, so its number is read straight
  // afterwards.
  ASSERT_TRUE(EnregistrerFicheCours(*fiche_, true));
  const Cardinal nouveau = CoursCourant();
  EXPECT_NE(nouveau, modele);
  const TypeCours c = Fiche(nouveau);
  EXPECT_EQ(c.Semaines, Semaines(1, 5));
  EXPECT_EQ(c.Duree, 2u);
  // The second weighting is the default one (factor 36000).
  EXPECT_EQ(c.PonderationT2, PonderationNormale());
  EXPECT_TRUE(RessourceLieeAuCours(prof, nouveau, Semaines(1, 5), false));
  EXPECT_TRUE(RessourceLieeAuCours(salle, nouveau, Semaines(1, 5), false));
}

TEST_F(FicheDeCours, LesLibellesDesEntrees) {
  // An entry without a resource is labelled by its heading alone, with a separate text for rooms
  // and for teachers. Comparing with the translated key keeps the test independent of the
  // language.
  EntreeFicheCours vide;
  vide.Rubrique = RF_Salles;
  EXPECT_EQ(LibelleEntreeFicheCours(vide), TraduireCle("SupConstAucune1"));
  vide.Rubrique = RF_Professeurs;
  EXPECT_EQ(LibelleEntreeFicheCours(vide), TraduireCle("SupConstAucun1"));
}

// --- occupation -------------------------------------------------------------------------------

TEST_F(FicheDeCours, LesCellulesDOccupation) {
  const Cardinal prof = Ressource(GenreProfesseur, "Prof");
  // With a duration of 2, a covers places 4 and 5 in week 1 and b covers 5 and 6 in week 2. Over
  // both weeks place 5 therefore has two courses, while 4 and 6 have one each.
  const Cardinal a = Place(Une(1), 4), b = Place(Une(2), 5);
  Lier(a, prof, Une(1));
  Lier(b, prof, Une(2));
  ASSERT_TRUE(AjouterIndisponibilite(prof, 1, 10, 10, Une(1)));               // in one week only
  ASSERT_TRUE(AjouterIndisponibilite(prof, 1, 12, 12, Semaines(1, 2)));       // in every week
  ASSERT_TRUE(AjouterIndisponibilite(prof, 0, 12, 13, Semaines(1, 2)));       // wished, unavailable at 12
  LireRessourceCours(prof);
  std::vector<Cardinal> cellules;
  // No entry is passed, so the resource examined is the one LireRessourceCours has just made
  // current.
  CalculerOccupationRessourceFicheCours(nullptr, Semaines(1, 2), cellules, false);
  // Returns the course value of a cell and fills four flags: unavailable in some week, unavailable
  // in every week, wished in some week, wished in every week.
  auto lire = [&](Integer p, bool& i, bool& it, bool& s, bool& st) {
    Cardinal v = 0;
    DecoderCelluleDisponibilite(cellules[std::size_t(p)], v, i, it, s, st);
    return v;
  };
  bool i, it, s, st;
  EXPECT_EQ(lire(4, i, it, s, st), a);
  EXPECT_EQ(lire(5, i, it, s, st), ValeurCoursMultiples);  // a and b
  EXPECT_EQ(lire(6, i, it, s, st), b);
  lire(10, i, it, s, st);
  // Place 10 is closed in week 1 only, out of the two weeks asked for: the first flag is set and
  // the "every week" flag is not.
  EXPECT_TRUE(i);
  EXPECT_FALSE(it);
  lire(12, i, it, s, st);
  EXPECT_TRUE(i && it);
  // Place 12 is both wished and unavailable; the unavailability wins and the wish is not reported.
  // Place 13 carries the wish alone, so it shows there.
  EXPECT_FALSE(s);
  lire(13, i, it, s, st);
  EXPECT_TRUE(s && st);
}

TEST_F(FicheDeCours, LOccupationDesEntrees) {
  const Cardinal prof = Ressource(GenreProfesseur, "Prof"), groupe = Ressource(GenreGroupe, "G");
  const Cardinal amphi = Ressource(GenreSalle, "Amphi", 3);
  const Cardinal c = Place(Semaines(1, 5), 3);
  Lier(c, prof, Semaines(1, 5));
  Lier(c, groupe, Semaines(1, 5));
  Lier(c, amphi, Semaines(1, 5));
  // Linking the room twice is deliberate: it takes two of its three places and gives the card two
  // entries for the same room.
  Lier(c, amphi, Semaines(1, 5));
  const Cardinal autre = Place(Une(2), 8);
  Lier(autre, prof, Une(2));
  // Makes this course current again before its state is changed, since ModifierCoursCourant saves
  // whichever course is current.
  LireCours(autre);
  TableCours()->Etat = EC_Verrouille;
  ModifierCoursCourant();
  // With the third argument true, the occupation is ready once loading ends, so the entries are
  // checked without a separate calculation.
  ChargerCoursDansFiche(c, true, true, {}, *fiche_);
  EntreeFicheCours* eProf = ChercherEntreeFicheCours(prof, RF_Professeurs, *fiche_);
  ASSERT_NE(eProf, nullptr);
  // The other course is placed in week 2 only, yet places 8 and 9 are busy: one shared week among
  // the card's weeks 1 to 5 is enough.
  EXPECT_TRUE(eProf->Occupees.test(8) && eProf->Occupees.test(9));
  EXPECT_TRUE(eProf->Verrouillees.test(8));
  // The card's own course sits at place 3 and does not count as an obstacle to itself. For the
  // same reason the group, which has no other course, is free everywhere.
  EXPECT_FALSE(eProf->Occupees.test(3));
  EntreeFicheCours* eGroupe = ChercherEntreeFicheCours(groupe, RF_Groupes, *fiche_);
  ASSERT_NE(eGroupe, nullptr);
  EXPECT_TRUE(eGroupe->Occupees.none() && eGroupe->Indisponibles.none());
  // Two entries of the multi-place room: the second reads the first's.
  std::vector<EntreeFicheCours*> salles;
  for (auto& e : fiche_->Entrees)
    if (e->Ressource == amphi) salles.push_back(e.get());
  ASSERT_EQ(salles.size(), 2u);
  EXPECT_TRUE(salles[0]->OccupationCalculee);
  // Occupation is worked out once per multi-place room. Code reading a later entry of it must go
  // through EntreeSalleMultipleDeReference, as that entry's own data is not computed.
  EXPECT_FALSE(salles[1]->OccupationCalculee);
  EXPECT_EQ(EntreeSalleMultipleDeReference(*salles[1], *fiche_), salles[0]);
  // Two courses: no occupation is computed.
  const Cardinal second = Cours(Semaines(1, 5));
  ChargerCoursDansFiche(second, true, false, {}, *fiche_);
  eProf = ChercherEntreeFicheCours(prof, RF_Professeurs, *fiche_);
  // Emptied by hand so that bits left from the single-course card cannot be mistaken for a new
  // result; the calculation must then leave the set empty.
  eProf->Occupees.reset();
  CalculerValeursFicheCours(*fiche_);
  EXPECT_TRUE(eProf->Occupees.none());
}

// A class's entry is busy where its parts have courses, a part's where its
// class has.
TEST_F(FicheDeCours, LOccupationDUneClasseEtDeSesParties) {
  const Cardinal classe = Ressource(GenreClasse, "6A"), partie = Ressource(GenrePartieTD, "6A1", 1, 1);
  // The occupation of one reaches the other only through this relation, so it has to exist before
  // the card is loaded.
  ASSERT_TRUE(CreerRelation(classe, partie));
  const Cardinal deLaPartie = Place(Semaines(1, 5), 8), deLaClasse = Place(Semaines(1, 5), 12);
  Lier(deLaPartie, partie, Semaines(1, 5));
  Lier(deLaClasse, classe, Semaines(1, 5));
  const Cardinal c = Place(Semaines(1, 5), 3);
  Lier(c, classe, Semaines(1, 5));
  Lier(c, partie, Semaines(1, 5));
  ChargerCoursDansFiche(c, true, true, {}, *fiche_);
  const EntreeFicheCours* eClasse = ChercherEntreeFicheCours(classe, RF_Classes, *fiche_);
  const EntreeFicheCours* ePartie = ChercherEntreeFicheCours(partie, RF_PartiesTD, *fiche_);
  ASSERT_TRUE(eClasse && ePartie);
  // The part's course at place 8 and the class's at 12 show on both entries, while place 3, held
  // by the card's own course, shows on neither.
  for (const EntreeFicheCours* e : {eClasse, ePartie}) {
    EXPECT_TRUE(e->Occupees.test(8) && e->Occupees.test(12));
    EXPECT_FALSE(e->Occupees.test(3));
  }
}

TEST_F(FicheDeCours, LeResumeDesSemaines) {
  // Subject 1, duration 2, three mobile sessions: no fixed week, and weeks 1 to 10 as possible
  // ones.
  EXPECT_TRUE(CreerCours(1, 2, 3, true, {}, Semaines(1, 10)));
  // Under this mode the maximum is 999, although the course has three sessions and ten possible
  // weeks.
  TableCours()->ModePlace = MP_VariableCumulable;
  ModifierCoursCourant();
  ResumeSemainesFiche r;
  CalculerResumeSemainesCours(r);
  EXPECT_EQ(r.MaximumSeances, 999u);
  EXPECT_EQ(r.CoursMobiles, 1);
  EXPECT_EQ(r.SeancesCommunes, 3);
  // A course without mobile sessions, then one with them: that one's bounds.
  const Cardinal mobile = CoursCourant();
  const Cardinal fixe = Cours(Semaines(1, 5));
  ResumeSemainesFiche s;
  // True for the first course put into a summary, false for those that follow. A course without
  // mobile sessions brings no bounds, so the count stays at 0 and the mobile course added next
  // sets the bounds instead of being merged with empty ones.
  AjouterResumeSemainesCoursNumero(s, fixe, true);
  EXPECT_EQ(s.CoursBornes, 0);
  AjouterResumeSemainesCoursNumero(s, mobile, false);
  EXPECT_EQ(s.CoursBornes, 1);
  EXPECT_EQ(s.MaximumSeances, 999u);
  EXPECT_EQ(s.SeancesCommunes, 3);
  EXPECT_FALSE(ResumesSemainesDifferents(r, r));
  // Both summaries have the same maximum and the same common sessions; they still differ because s
  // also covers a fixed course.
  EXPECT_TRUE(ResumesSemainesDifferents(r, s));
}

// --- the free-week classification for a resource ----------------------------------------------

TEST_F(FicheDeCours, LeClassementDesCoursPourUneRessource) {
  const Cardinal prof = Ressource(GenreProfesseur, "Prof");
  const Cardinal petite = Ressource(GenreSalle, "Petite");
  const Cardinal amphi = Ressource(GenreSalle, "Amphi", 2);
  const Cardinal classe = Ressource(GenreClasse, "C1");
  const Cardinal libre = Place(Semaines(1, 4), 3);
  const Cardinal occupe = Place(Semaines(1, 4), 10);
  // Busy in one week of the four, at the same place as occupe. That single week is enough to move
  // occupe to the second list for a resource with no place to spare.
  const Cardinal autre = Place(Une(2), 10);  // takes every resource at place 10 in week 2
  for (Cardinal r : {prof, petite, amphi}) Lier(autre, r, Une(2));
  const Cardinal avecClasse = Place(Semaines(1, 4), 20);
  Lier(avecClasse, classe, Semaines(1, 4));
  struct Cas {
    const char* nom;
    Cardinal ressource;
    std::vector<Cardinal> libres, manquantes;
  };
  // The room of two places stays free for occupe, since the other course uses just one of them.
  // The class is already in avecClasse, and that course appears in neither list: the two lists
  // together need not cover every course given.
  const std::vector<Cas> cas = {
      {"a teacher", prof, {libre, avecClasse}, {occupe}},
      {"a room of one place", petite, {libre, avecClasse}, {occupe}},
      {"a room of two places", amphi, {libre, occupe, avecClasse}, {}},
      {"a class already in a course", classe, {libre, occupe}, {}},
  };
  for (const Cas& c : cas) {
    // The classification takes no resource argument and works on the current one, so this read
    // must come before it on each turn.
    LireRessourceCours(c.ressource);
    const TClassementCours r =
        ClasserCoursPourRessource({libre, occupe, avecClasse}, 0, Semaines(1, 4), true, true, false);
    EXPECT_EQ(r.Libres, c.libres) << c.nom;
    EXPECT_EQ(r.Manquantes, c.manquantes) << c.nom;
  }
}

// --- editing the card's resources -------------------------------------------------------------

TEST_F(FicheDeCours, AjouterUnProfesseurDejaPresentNAjouteQueLesAutresSemaines) {
  const Cardinal prof = Ressource(GenreProfesseur, "Prof");
  CommencerEditionRubrique(RF_Professeurs, 0, true);
  AjouterRessourceFicheEditee(prof, Semaines(1, 5));
  LireRessourceCours(prof);
  EXPECT_EQ(SemainesRessourceDansFicheEditee(), Semaines(1, 5));
  // Of weeks 1 to 10, the teacher already holds 1 to 5, which leaves 6 to 10.
  EXPECT_EQ(SemainesLibresFicheEditee(Semaines(1, 10)), Semaines(6, 10));
  // The missing weeks are merged into the teacher's existing entry, giving one entry over 1 to 10
  // and not a second one over 6 to 10.
  AjouterRessourceCouranteFicheEditee(Semaines(1, 10));
  EXPECT_EQ(EntreesDe(prof), 1);
  EXPECT_EQ(ChercherEntreeFicheCours(prof, RF_Professeurs, *fiche_)->Semaines, Semaines(1, 10));
}

TEST_F(FicheDeCours, UneSalleDontLesPlacesSontPrisesRepartitLesSemaines) {
  const Cardinal amphi = Ressource(GenreSalle, "Amphi", 2);
  CommencerEditionRubrique(RF_Salles, 0, true);
  AjouterRessourceFicheEditee(amphi, Semaines(1, 5));
  // Both places are now taken in weeks 1 to 3 and one is left in weeks 4 and 5. The full weeks are
  // removed from 1 to 8, so 4 to 8 can still be added.
  AjouterRessourceFicheEditee(amphi, Semaines(1, 3));
  EXPECT_EQ(EntreesDe(amphi), 2);
  LireRessourceCours(amphi);
  EXPECT_EQ(RetirerSemainesSalleComplete(Semaines(1, 8)), Semaines(4, 8));
  AjouterRessourceFicheEditee(amphi, Semaines(4, 8));
  EXPECT_EQ(EntreesDe(amphi), 2);
  // Weeks 4 to 8 fit into the two entries without a third. How they are shared out is left open;
  // only their union, 1 to 8, is checked.
  TypeDomaineHebdomadaire toutes;
  for (const auto& e : fiche_->Entrees)
    if (e->Ressource == amphi) toutes += e->Semaines;
  EXPECT_EQ(toutes, Semaines(1, 8));
}

TEST_F(FicheDeCours, UnRegroupementSansComposanteEstRefuse) {
  const Cardinal groupe = Ressource(GenreGroupe, "Vide");
  CommencerEditionRubrique(RF_Groupes, 0, true);
  LireRessourceCours(groupe);
  // Returns true even though nothing was added, so the result alone does not tell a caller that
  // the grouping was refused: the message and the unchanged entries do.
  EXPECT_TRUE(RemplacerEntreeParRessourceCourante(nullptr));
  EXPECT_EQ(informations_, std::vector<std::string>{TraduireCle("SupConstLe_regroupement_ne_contient_pas_de_compo7")});
  EXPECT_EQ(EntreesDe(groupe), 0);
}

TEST_F(FicheDeCours, DesCoursTousProtegesRefusentLAjout) {
  const Cardinal prof = Ressource(GenreProfesseur, "Prof");
  const Cardinal a = Cours(Semaines(1, 5)), b = Cours(Semaines(1, 5));
  // Protects every course at once, whatever its number, so the refusals below depend only on how
  // many courses the card holds.
  ServicesCours.AccesAuCoursProtege = [] { return true; };
  ChargerCoursDansFiche(a, true, false, {}, *fiche_);
  CommencerEditionRubrique(RF_Professeurs, 0, true);
  Integer r = -1;
  // One protected course gives the message in the singular; once b is loaded, the same call gives
  // the plural one. The result code is 1 after a refusal and 2 after a change.
  EXPECT_FALSE(ModifierRessourcesCoursSelectionnes({prof}, false, true, r));
  EXPECT_EQ(informations_.back(), TraduireCle("SupEditeAccesProtege"));
  EXPECT_EQ(titres_.back(), TraduireCle("SupEditeModificationNonAutorise"));
  ChargerCoursDansFiche(b, true, false, {}, *fiche_);
  EXPECT_FALSE(ModifierRessourcesCoursSelectionnes({prof}, false, true, r));
  EXPECT_EQ(informations_.back(), TraduireCle("SupEditeAccesProteges"));
  EXPECT_EQ(r, 1);
  // Not protected: asked, then added.
  ServicesCours.AccesAuCoursProtege = nullptr;
  EXPECT_TRUE(ModifierRessourcesCoursSelectionnes({prof}, false, true, r));
  EXPECT_EQ(r, 2);
  EXPECT_TRUE(RessourceLieeAuCours(prof, a, Semaines(1, 5), false));
  EXPECT_TRUE(RessourceLieeAuCours(prof, b, Semaines(1, 5), false));
}

TEST_F(FicheDeCours, RetirerLaDerniereRessourceDeChaqueCoursNeRetireRien) {
  const Cardinal prof = Ressource(GenreProfesseur, "Prof");
  const Cardinal a = Cours(Semaines(1, 5)), b = Cours(Semaines(1, 5));
  Lier(a, prof, Semaines(1, 5));
  Lier(b, prof, Semaines(1, 5));
  ChargerCoursDansFiche(a, true, false, {}, *fiche_);
  ChargerCoursDansFiche(b, true, false, {}, *fiche_);
  const Integer position = PositionEntree(*fiche_, ChercherEntreeFicheCours(prof, RF_Professeurs, *fiche_));
  // The teacher is the only resource of both courses, and a course may not lose its last one. The
  // refusal comes before any question and both links stay.
  RetirerRessourceDesCoursSelectionnes(position);
  EXPECT_EQ(titres_.back(), TraduireCle("SupEditeSuppressionImpossible"));
  EXPECT_TRUE(questions_.empty());
  EXPECT_EQ(NombreLiens(), 2u);
  // Consultation mode, or no right to modify courses: refused before anything.
  const Cardinal salle = Ressource(GenreSalle, "Salle");
  Lier(a, salle, Semaines(1, 5));
  Lier(b, salle, Semaines(1, 5));
  // The rooms were linked directly in the tables, so the card is rebuilt before a position is
  // taken from it. Each course now has two resources, and removing the teacher becomes possible.
  ReconstruireFicheCours(*fiche_);
  ModeTravail = ModeConsultation;
  const Integer p = PositionEntree(*fiche_, ChercherEntreeFicheCours(prof, RF_Professeurs, *fiche_));
  RetirerRessourceDesCoursSelectionnes(p);
  EXPECT_TRUE(questions_.empty());
  EXPECT_EQ(NombreLiens(), 4u);
  ModeTravail = 0;
  // The same position still holds, as the refused call changed nothing. Leaving consultation mode
  // is the only difference: one question is asked, then the four links drop to two.
  RetirerRessourceDesCoursSelectionnes(p);
  EXPECT_EQ(questions_.size(), 1u);
  EXPECT_EQ(NombreLiens(), 2u);
}

TEST_F(FicheDeCours, RestreindreLaFicheAUneRessource) {
  const Cardinal prof = Ressource(GenreProfesseur, "Prof");
  // Place 1 falls on day 0; one full day of places plus 1 falls on day 1.
  const Cardinal lundi = Place(Semaines(1, 5), 1), autreJour = Place(Semaines(1, 5), PlacesParJourTest() + 1);
  const Cardinal sansProf = Place(Semaines(1, 5), 4);
  Lier(lundi, prof, Semaines(1, 5));
  Lier(autreJour, prof, Semaines(1, 5));
  for (Cardinal c : {lundi, autreJour, sansProf}) ChargerCoursDansFiche(c, true, false, {}, *fiche_);
  // Both conditions must hold, day 0 and the teacher: autreJour goes out because of its day,
  // sansProf because the teacher is not in it.
  RestreindreFicheARessource(*fiche_, 0, prof);
  EXPECT_EQ(fiche_->Cours, std::vector<Cardinal>{lundi});
  std::vector<Integer> positions;
  PositionsRessourceFicheCours(prof, *fiche_, positions);
  ASSERT_EQ(positions.size(), 1u);
  EXPECT_EQ(NiemeElementListe(positions[0], *fiche_)->Ressource, prof);
}

TEST_F(FicheDeCours, EditerUneRubriqueAvecLesRessourcesChoisies) {
  const Cardinal a = Ressource(GenreProfesseur, "A"), b = Ressource(GenreProfesseur, "B");
  // Besides choosing, the callback checks that the genre asked for is the one of the heading being
  // edited.
  ServicesEdite.ChoisirRessources = [&](Byte genre) {
    EXPECT_EQ(genre, GenreProfesseur);
    return std::vector<Cardinal>{a};
  };
  EditerRubriqueFicheEditee(RF_Professeurs, 0, true);
  EXPECT_EQ(EntreesDe(a), 1);
  // Replacing the line of A by B.
  ServicesEdite.ChoisirRessources = [&](Byte) { return std::vector<Cardinal>{b}; };
  EditerRubriqueFicheEditee(RF_Professeurs, 1, false);
  EXPECT_EQ(EntreesDe(a), 0);
  EXPECT_EQ(EntreesDe(b), 1);
  SupprimerEntreeFicheEditee(ChercherEntreeFicheCours(b, RF_Professeurs, *fiche_));
  EXPECT_EQ(EntreesDe(b), 0);
  // Back to the seven empty entries: deleting a heading's last resource leaves the heading's own
  // line in place.
  EXPECT_EQ(fiche_->NombreEntrees(), 7);
}

// The hours of the card's subject already placed per day for its classes.
TEST_F(FicheDeCours, LesHeuresDeLaMatiereParJour) {
  const Cardinal classe = Ressource(GenreClasse, "C1");
  // The card's course has subject 2 and is not placed, so it adds nothing to the hours counted
  // below.
  ASSERT_TRUE(CreerCours(2, 2, 0, false, Semaines(1, 5), Semaines(1, 5)));
  const Cardinal c = CoursCourant();
  Lier(c, classe, Semaines(1, 5));
  // Two placed courses of duration 3: one of subject 2 on day 1, one of subject 3 at the first
  // place of day 2. Both are linked to the class, through which the hours are found.
  for (auto [matiere, place] : {std::pair{2u, PlacesParJourTest() + 3}, std::pair{3u, 2 * PlacesParJourTest()}}) {
    ASSERT_TRUE(CreerCours(matiere, 3, 0, false, Semaines(1, 5), Semaines(1, 5)));
    TableCours()->Etat = EC_Place;
    TableCours()->Place = place;
    ModifierCoursCourant();
    Lier(CoursCourant(), classe, Semaines(1, 5));
  }
  ChargerCoursDansFiche(c, true, true, {}, *fiche_);
  // The index is the day counted from 0, and the value is the duration of the matching course, 3.
  EXPECT_EQ(fiche_->HeuresMatiereParJour[1], 3);  // same subject on day 1
  EXPECT_EQ(fiche_->HeuresMatiereParJour[2], 0);  // another subject on day 2
}

// A user who may change the rooms of protected courses replaces an
// accessible room in a protected course; a teacher stays refused.
TEST_F(FicheDeCours, LesSallesDesCoursProteges) {
  // A precondition, not the behaviour under test: without this right the room replacement below
  // would not be allowed either.
  ASSERT_TRUE(DroitGestionSallesCoursProteges());
  const Cardinal a = Ressource(GenreSalle, "A"), b = Ressource(GenreSalle, "B");
  const Cardinal prof = Ressource(GenreProfesseur, "Prof");
  const Cardinal c = Cours(Semaines(1, 5));
  Lier(c, a, Semaines(1, 5));
  Lier(c, prof, Semaines(1, 5));
  ChargerCoursDansFiche(c, true, false, {}, *fiche_);
  // Protection is switched on once the card is loaded, so it bears on the changes alone.
  ServicesCours.AccesAuCoursProtege = [] { return true; };
  CommencerEditionRubrique(RF_Salles, 1, false);  // line 0 is the heading's own empty line
  EXPECT_EQ(EditionFiche().RessourceRemplacee, a);
  Integer r = -1;
  // With the third argument false, B takes the place of the resource noted when the edition began;
  // the link to A must be gone afterwards.
  EXPECT_TRUE(ModifierRessourcesCoursSelectionnes({b}, false, false, r));
  EXPECT_EQ(r, 2);
  EXPECT_FALSE(RessourceLieeAuCours(a, c, Semaines(1, 5), false));
  EXPECT_TRUE(RessourceLieeAuCours(b, c, Semaines(1, 5), false));
  CommencerEditionRubrique(RF_Professeurs, 1, false);
  // The right covers rooms only, so the same call on the teachers' heading is refused with the
  // usual message for a protected course.
  EXPECT_FALSE(ModifierRessourcesCoursSelectionnes({Ressource(GenreProfesseur, "Autre")}, false, false, r));
  EXPECT_EQ(informations_.back(), TraduireCle("SupEditeAccesProtege"));
}

// A teacher entry needs the right to consult courses; the other headings
// and the heading's own empty entry do not.
TEST_F(FicheDeCours, UneEntreeDeProfesseurDemandeLeDroitDeConsulterLesCours) {
  const Cardinal prof = Ressource(GenreProfesseur, "Prof"), salle = Ressource(GenreSalle, "Salle");
  ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
  // Rights belong to a user on a given server base, so the current base is set before the user's
  // profile is assigned and queried.
  NumeroBaseCourante = ProfilsServeurs->Numero;
  ASSERT_TRUE(CreerUtilisateur("LEC"));
  const Cardinal lecteur = Utilisateurs->Numero;
  ASSERT_TRUE(ChercherGroupeParNom("Consultation"));
  TypeDroitsUtilisateur droits;
  // The group's whole set of rights is read, one entry is cleared and the set is written back, so
  // the other rights stay as they were.
  DroitsGroupeCourant(droits);
  droits[7] = 0;  // consulting courses
  ModifierDroitsGroupeCourant(droits);
  AffecterProfil(lecteur, GroupesUtilisateurs->Numero, NumeroBaseCourante);
  auto ajouter = [this](Cardinal ressource, Byte rubrique) {
    return AjouterRessourceFicheCours(ressource, 0, 0, *fiche_, false, false, Semaines(1, 5), Semaines(1, 5), rubrique);
  };
  CodeUtilisateurConnecte = "LEC";
  EXPECT_FALSE(DroitConsulterCours());
  // A refused entry comes back as null, so callers have to test the pointer before using it.
  EXPECT_EQ(ajouter(prof, RF_Professeurs), nullptr);
  EXPECT_NE(ajouter(salle, RF_Salles), nullptr);
  // Resource 0 is the heading's empty entry. It must pass without the right, or a card opened by
  // this user would lack its teachers' line.
  EXPECT_NE(ajouter(0, RF_Professeurs), nullptr);
  EXPECT_EQ(EntreesDe(prof), 0);
  CodeUtilisateurConnecte = "SPR";
  EXPECT_NE(ajouter(prof, RF_Professeurs), nullptr);
  EXPECT_EQ(EntreesDe(prof), 1);
}

// The course card screen's lists: the subject list, then one list for
// every resource heading. The subject line of a card of two courses: asked,
// then changed; a heading's own empty line adds the resources picked.
TEST_F(FicheDeCours, ChangerLaMatiereDesCoursDeLaFiche) {
  const Cardinal a = Cours(Semaines(1, 5)), b = Cours(Semaines(1, 5));
  ChargerCoursDansFiche(a, true, false, {}, *fiche_);
  ChargerCoursDansFiche(b, true, false, {}, *fiche_);
  // Stands in for the screen: list 0 has the subject lines, list 1 all the remaining entries.
  // Exactly one list gets a selected line, counted from 0; -1 means no selection.
  auto listes = [this](Integer liste, Integer ligne) {
    const Integer matieres = fiche_->NombreRubriques[RF_Matiere];
    std::vector<TListeRubriquesFiche> l{{matieres, -1}, {fiche_->NombreEntrees() - matieres, -1}};
    l[std::size_t(liste)].Selection = ligne;
    return l;
  };
  ASSERT_EQ(fiche_->NombreRubriques[RF_Matiere], 2);  // the empty line and the courses' subject
  EXPECT_EQ(PositionListeRubriquesFiche(1, listes(1, 0)), fiche_->DebutsRubriques[RF_Professeurs]);
  EXPECT_EQ(PositionListeRubriquesFiche(1, {{2, -1}, {5, -1}}), 0);  // nothing selected
  EXPECT_EQ(PositionListeRubriquesFiche(2, listes(1, 0)), 0);        // no such list
  ServicesEdite.ChoisirMatiere = [] { return Cardinal(3); };
  EditerRubriqueFicheCours(0, listes(0, 1));
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(Fiche(a).Matiere, 3u);
  EXPECT_EQ(Fiche(b).Matiere, 3u);
  // The subject's empty line: the card is opened again and its subject
  // line edited; with more than two subject lines, nothing.
  Integer rouvertures = 0;
  // Rebuilds the card as reopening it would, so that the courses' subject line can be found again
  // and edited.
  ServicesEdite.RouvrirFicheCours = [&] {
    ++rouvertures;
    ReconstruireFicheCours(*fiche_);
  };
  ServicesEdite.ChoisirMatiere = [] { return Cardinal(2); };
  EditerRubriqueFicheCours(0, listes(0, 0));
  EXPECT_EQ(rouvertures, 1);
  EXPECT_EQ(Fiche(a).Matiere, 2u);
  std::vector<TListeRubriquesFiche> trois = listes(0, 0);
  // Only the line count reported by the screen is raised; the card still has two subject lines.
  // The decision is therefore taken from the lists passed in.
  trois[0].Lignes = 3;
  EditerRubriqueFicheCours(0, trois);
  EXPECT_EQ(rouvertures, 1);
  // Resource lines of one list over several headings: the teachers' empty
  // line adds the teacher, the rooms' the room.
  const Cardinal prof = Ressource(GenreProfesseur, "Prof"), salle = Ressource(GenreSalle, "Salle");
  std::vector<Byte> genres;
  // Keeps the genres in the order asked, which shows which heading each selected line was traced
  // back to.
  ServicesEdite.ChoisirRessources = [&](Byte genre) {
    genres.push_back(genre);
    return std::vector<Cardinal>{genre == GenreSalle ? salle : prof};
  };
  EditerRubriqueFicheCours(1, listes(1, 0));
  EXPECT_TRUE(RessourceLieeAuCours(prof, a, Semaines(1, 5), false));
  EXPECT_TRUE(RessourceLieeAuCours(prof, b, Semaines(1, 5), false));
  ReconstruireFicheCours(*fiche_);
  // Within the second list, the rooms' empty line lies at the distance between the two heading
  // starts. The teacher just added has pushed the rooms down, so the card is rebuilt before this
  // is computed.
  EditerRubriqueFicheCours(1, listes(1, fiche_->DebutsRubriques[RF_Salles] - fiche_->DebutsRubriques[RF_Professeurs]));
  EXPECT_EQ(genres, (std::vector<Byte>{GenreProfesseur, GenreSalle}));
  EXPECT_TRUE(RessourceLieeAuCours(salle, a, Semaines(1, 5), false));
  // The teacher is still linked: an empty line adds to the courses and replaces nothing.
  EXPECT_TRUE(RessourceLieeAuCours(prof, a, Semaines(1, 5), false));
}

}  // namespace
