/*
 * Builds in memory the timetable base read by the grid tests, and resets the global state
 * afterwards. OuvrirBase creates the tables and defaults first, then the resources, then the
 * courses that use them, and stores their numbers in TBaseGrille. The helpers work on a table's
 * current record, so a new record's number is taken at once and a course is read again before it
 * is changed. A place is the day times 20 plus the half hours since 08h00, Monday being day 0: 62
 * is 3 * 20 + 2, Thursday 09h00.
 */
#include "BaseGrilleEssai.h"

#include <gtest/gtest.h>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametresPreferences.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"

namespace grilleessai {

namespace {

// Fills the current resource record, adds it and answers its number. Only a room gets an
// occurrence count.
Cardinal Ressource(TGenreRessource genre, const std::string& nom) {
  InitialiserRessource(genre, 0);
  EcrireChaineCourte(Ressources()->Nom, 30, nom);
  Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
  if (genre == GenreSalle) Ressources()->DefinirOccurrences(1);
  EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
  return XiNumeroCourant(Ressources());
}

// Start and end labels from 08h00 by half hours; the full hours shown.
void LibellesHoraires() {
  auto texte = [](Integer minutes) { return Format("%.2dh%.2d", {minutes / 60, minutes % 60}); };
  BlocPreferencesBase.LibellesDebut.clear();
  BlocPreferencesBase.LibellesFin.clear();
  for (Integer i = 0; i < 20; ++i) {
    // Starts run from 480 minutes (08h00) to 1050 (17h30), so the full hours fall on even i. Ends
    // are half an hour later, 08h30 to 18h00, so theirs fall on odd i.
    BlocPreferencesBase.LibellesDebut.push_back({texte(480 + 30 * i), i % 2 == 0, i % 2 == 0});
    BlocPreferencesBase.LibellesFin.push_back({texte(510 + 30 * i), i % 2 == 1, i % 2 == 1});
  }
  // Places within a day: 8 is 12h00 and 12 is 14h00.
  BlocPreferencesBase.DemiPension.PremierePlace = 8;
  BlocPreferencesBase.DemiPension.DernierePlace = 12;
}

}  // namespace

Cardinal AjouterCoursEssai(Cardinal professeur, Cardinal place, Cardinal duree, const TypeDomaineHebdomadaire& semaines,
                           Byte etat, bool temporaire) {
  EXPECT_TRUE(CreerCours(1, duree, 0, false, semaines, semaines));
  // Kept now, because the linking below and the caller need the number whatever the current record
  // becomes.
  const Cardinal c = CoursCourant();
  TableCours()->Place = place;
  TableCours()->Etat = etat;
  TableCours()->Transitoire = temporaire ? 1 : 0;
  EXPECT_TRUE(ModifierCoursCourant());
  EXPECT_TRUE(AjouterRessourceAuCours(c, professeur, semaines));
  return c;
}

// Returns void because the ASSERT macros need it; a failed one stops the building here but not the
// caller.
void OuvrirBase(TBaseGrille& b) {
  ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
  NouveauxParametresBase(45000);
  InitialiserParametresEtablissement();
  InstallerDonneesCours();
  CreerToutesLesTables();
  CreerStructuresParDefaut();
  coursdetest::CreerMatieres();
  ASSERT_TRUE(ParametresBase()->ModifierJoursOuvres(0b0111110));  // Monday to Friday
  LibellesHoraires();
  const TColor couleurs[] = {0x80C0FF, 0xFFC080, 0x80FF80, 0xC0C0FF, 0x40A0A0, 0xF0F0F0, 0x804000, 0xE0B0FF};
  // Subject 2 takes couleurs[0] and subject 9 couleurs[7]; the array must keep one colour for each
  // subject of the loop.
  for (Cardinal m = 2; m <= 9; ++m) EXPECT_TRUE(ModifierCouleurMatiere(m, couleurs[m - 2]));

  b.Semaines = TypeDomaineHebdomadaire::Intervalle(2, 3);
  b.Professeur = Ressource(GenreProfesseur, "Martin");
  b.Classe1 = Ressource(GenreClasse, "6A");
  b.Classe2 = Ressource(GenreClasse, "6B");
  b.Salle = Ressource(GenreSalle, "S101");
  b.Groupe = Ressource(GenreGroupe, "G1");
  const TypeDomaineHebdomadaire& w = b.Semaines;
  auto matiere = [](Cardinal c, Cardinal m) {
    // Linking the teacher came after the course was saved, so the course is read again before its
    // subject is written.
    ASSERT_TRUE(LireCours(c));
    TableCours()->Matiere = m;
    ASSERT_TRUE(ModifierCoursCourant());
  };
  b.CoursA = AjouterCoursEssai(b.Professeur, 2, 3, w);
  matiere(b.CoursA, 2);
  for (Cardinal r : {b.Classe1, b.Classe2, b.Salle}) EXPECT_TRUE(AjouterRessourceAuCours(b.CoursA, r, w));
  // Starts one place after A and ends with it: 3 + 2 = 2 + 3.
  b.CoursB = AjouterCoursEssai(b.Professeur, 3, 2, w);
  matiere(b.CoursB, 3);
  // State 1 is the red lock; VerrouilleVert below uses 5, the green one.
  b.Verrouille = AjouterCoursEssai(b.Professeur, 20 + 4, 2, w, 1);
  matiere(b.Verrouille, 4);
  b.Protege = AjouterCoursEssai(b.Professeur, 20 + 10, 2, w);
  matiere(b.Protege, 5);
  ASSERT_TRUE(LireCours(b.Protege));
  TableCours()->Protege = 1;
  ASSERT_TRUE(ModifierCoursCourant());
  b.VerrouilleVert = AjouterCoursEssai(b.Professeur, 60 + 2, 2, w, 5);
  matiere(b.VerrouilleVert, 6);
  b.Temporaire = AjouterCoursEssai(b.Professeur, 80, 2, w, 2, true);
  // A parent and five children at Friday 14h00, all in one block.
  EXPECT_TRUE(CreerCours(7, 2, 0, false, w, w));
  // The parent is finished before the loop, since creating a child changes the current course.
  b.Pere = CoursCourant();
  TableCours()->Genre = GC_Pere;
  TableCours()->Etat = EC_Place;
  TableCours()->Place = 92;
  ASSERT_TRUE(ModifierCoursCourant());
  for (Cardinal i = 0; i < 5; ++i) {
    // Four children start at 92 (80 + 12, Friday 14h00) and the last at 93. At two places long
    // they all share place 93, which makes them one block.
    const Cardinal f = AjouterCoursEssai(b.Professeur, 92 + (i == 4 ? 1 : 0), 2, w);
    ASSERT_TRUE(LireCours(f));
    TableCours()->Genre = GC_Fils;
    TableCours()->Matiere = 7 + i % 3;
    ASSERT_TRUE(ModifierCoursCourant());
    ASSERT_TRUE(CreerRelationParenteCours(b.Pere, f));
    b.Fils.push_back(f);
  }
  // Wednesday a holiday in weeks 2 and 3, Thursday in week 2 only.
  const TDateTime debut = PremiereDateBase();
  // Adds 9 and 16 days to the base's first date; the Thursday below is day 10.
  for (Integer semaine : {2, 3}) EXPECT_TRUE(AjouterUnJourFerie(debut + 7 * (semaine - 1) + 2));
  EXPECT_TRUE(AjouterUnJourFerie(debut + 7 + 3));
}

// Returns the globals to their starting values, including the administrator hook and the working
// mode that the two functions at the end of the file change.
void FermerBase() {
  LibererToutesLesTables();
  ReinitialiserTablesOuverture();
  for (Integer& n : NumerosTables) n = 0;
  BlocPreferencesBase = TBlocPreferencesBase{};
  ConnecteEstAdministrateurHook = nullptr;
  ModeTravail = ModeModification;
}

bool CoursProtegeEssai(Cardinal cours) {
  // LireCours changes the current course, so the guard is set up first and lasts until the result
  // is worked out. A course that cannot be read answers false.
  TGardeCours garde;
  return LireCours(cours) && TableCours()->Protege != 0;
}

}  // namespace grilleessai

namespace grilleessai {

void AdministrateurEssai(bool administrateur) {
  // Captured by value, as the hook is called after this function has returned.
  ConnecteEstAdministrateurHook = [administrateur] { return administrateur; };
}

void ModeConsultationEssai(bool consultation) { ModeTravail = consultation ? ModeConsultation : ModeModification; }

}  // namespace grilleessai
