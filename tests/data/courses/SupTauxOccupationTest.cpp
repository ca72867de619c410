#include "data/courses/SupTauxOccupation.h"

#include <gtest/gtest.h>

#include <vector>

#include "TotauxDeTest.h"
#include "data/resources/SupIndisponibilites.h"
#include "platform/ByteOrder.h"

namespace {

using totauxdetest::BaseDeTotaux;
using Dom = TypeDomaineHebdomadaire;

class SupTauxOccupation : public BaseDeTotaux {};

TEST(MulDivArrondi, RoundsHalvesAwayFromZeroAndAnswersZeroForAZeroDivisor) {
  EXPECT_EQ(MulDivArrondi(60, 36000, 36000), 60);
  EXPECT_EQ(MulDivArrondi(5, 1, 2), 3);
  EXPECT_EQ(MulDivArrondi(-5, 1, 2), -3);
  EXPECT_EQ(MulDivArrondi(7, 3, -2), -11);
  EXPECT_EQ(MulDivArrondi(2000000000, 2000000000, 1), 0);
  EXPECT_EQ(MulDivArrondi(10, 10, 0), 0);
}

// An unplaced course whose 5 sessions of 60 minutes spread over P potential
// weeks: the first T mod P weeks take one minute more.
TEST_F(SupTauxOccupation, MinutesOfMobileSessionsSpreadOverThePotentialWeeks) {
  struct Cas {
    Integer Potentielles;
    std::vector<Integer> ParSemaine;
  };
  const Cas cas[] = {
      {3, {100, 100, 100}},
      {4, {75, 75, 75, 75}},
      {7, {43, 43, 43, 43, 43, 43, 42}},
      {1, {300}},
  };
  for (const Cas& k : cas) {
    const Dom potentielles = Dom::Intervalle(10, 10 + k.Potentielles - 1);
    CoursMobile(2, 0, potentielles, 5);
    Integer total = 0;
    TValeursCoursFamille v;
    RepartirCoursSurSemainesEtMois(potentielles, v);
    for (Integer i = 0; i < k.Potentielles; ++i) {
      EXPECT_EQ(MinutesCoursDansSemaines(Semaine(10 + i), true), k.ParSemaine[std::size_t(i)])
          << k.Potentielles << " weeks, week " << i + 1;
      EXPECT_EQ(v.Hebdo1.Valeur(Byte(10 + i)), k.ParSemaine[std::size_t(i)]) << k.Potentielles;
      total += k.ParSemaine[std::size_t(i)];
    }
    EXPECT_EQ(MinutesCoursDansSemaines(potentielles, true), 300) << k.Potentielles;
    EXPECT_EQ(v.Hebdo1.SommeSurDomaine(Dom::Intervalle(1, 52)), 300) << k.Potentielles;
    EXPECT_EQ(total, 300);
    // Unplaced courses count only when asked.
    EXPECT_EQ(MinutesCoursDansSemaines(potentielles, false), 0);
  }
}

TEST_F(SupTauxOccupation, ACourseWithoutPotentialWeekCountsNothing) {
  CoursMobile(2, 0, Semaine(3), 5);
  TableCours()->SemainesPotentielles = Dom();  // as a damaged base may hold
  EXPECT_EQ(MinutesCoursDansSemaines(Dom::Intervalle(1, 52), true), 0);
  EXPECT_EQ(MinutesCoursHorsPlacesFermees(Dom::Intervalle(1, 52)), 0);
  TValeursCoursFamille v;
  v.Hebdo1.SetValeur(4, 9);
  RepartirCoursSurSemainesEtMois(Dom::Intervalle(1, 52), v);
  EXPECT_EQ(v.Hebdo1.SommeSurDomaine(Dom::Intervalle(1, 52)), 0);
  EXPECT_EQ(v.Mens2.Valeur(1), 0);
}

TEST_F(SupTauxOccupation, APlacedCourseLosesItsPublicHolidaysUnlessCounted) {
  // Place 0 is Monday; the Monday of week 2 is a public holiday.
  ASSERT_TRUE(AjouterUnJourFerie(Date(1, 2)));
  CoursPlace(2, 0, Dom::Intervalle(1, 3));
  EXPECT_EQ(MinutesSeanceCours(), 60);
  EXPECT_EQ(MinutesCoursDansSemaines(Dom::Intervalle(1, 3), false), 120);
  EXPECT_EQ(MinutesCoursDansSemaines(Semaine(2), false), 0);
  TValeursCoursFamille v;
  RepartirCoursSurSemainesEtMois(Dom::Intervalle(1, 52), v);
  EXPECT_EQ(v.Hebdo1.Valeur(2), 0);
  EXPECT_EQ(v.Hebdo1.SommeSurDomaine(Dom::Intervalle(1, 52)), 120);

  Preferences().CompterJoursFeries = true;
  EXPECT_EQ(MinutesCoursDansSemaines(Dom::Intervalle(1, 3), false), 180);
  RepartirCoursSurSemainesEtMois(Dom::Intervalle(1, 52), v);
  EXPECT_EQ(v.Hebdo1.SommeSurDomaine(Dom::Intervalle(1, 52)), 180);
  // A holiday outside the course's weeks takes nothing off.
  Preferences().CompterJoursFeries = false;
  ASSERT_TRUE(AjouterUnJourFerie(Date(1, 20)));
  EXPECT_EQ(MinutesCoursDansSemaines(Dom::Intervalle(1, 52), false), 120);
}

TEST_F(SupTauxOccupation, ClosedPlacesTakeTheirMinutesOff) {
  CoursPlace(2, 0, Dom::Intervalle(1, 2), /*place*/ 4, /*duree*/ 3);  // 90 minutes a week
  ModifierPlaceFermee(5, true);
  EXPECT_TRUE(EstPlaceFermee(5));
  EXPECT_EQ(MinutesCoursHorsPlacesFermees(Dom::Intervalle(1, 52)), 180 - 2 * 30);
  EXPECT_EQ(MinutesCoursHorsPlacesFermees2(Semaine(1)), 60);
}

TEST_F(SupTauxOccupation, TotalsOfATeacherFollowTheAnnualContributionSetting) {
  const Cardinal prof = Ressource(GenreProfesseur, "P");
  CoursPlace(2, prof, Dom::Intervalle(1, 4));  // 4 x 60 minutes
  Dom travail = Dom::Intervalle(1, 2);
  ParametresUtilisateur()->ModifierDomaineTravail(travail);
  XiLire(Ressources(), prof);
  ParametresEtablissement.ApportProfesseurAnnuel = true;
  RecalculerRessourceCourante();
  EXPECT_EQ(Ressources()->Occupation, 240);
  EXPECT_EQ(Ressources()->AutreOccupation, 120);
  EXPECT_EQ(Ressources()->MinutesPonderees, 240);
  EXPECT_EQ(Ressources()->AutresMinutesPonderees, 120);
  ParametresEtablissement.ApportProfesseurAnnuel = false;
  RecalculerRessourceCourante();
  EXPECT_EQ(Ressources()->Occupation, 120);
  EXPECT_EQ(Ressources()->AutreOccupation, 240);
  EXPECT_EQ(UniteRessources.Courant(), prof);
}

// The pass over every resource counts each one as it is counted alone: two
// courses linked to several teachers and classes, with other weeks on some
// links, placed and mobile.
TEST_F(SupTauxOccupation, ThePassOverEveryResourceCountsEachAsAlone) {
  const Cardinal p1 = Ressource(GenreProfesseur, "P1"), p2 = Ressource(GenreProfesseur, "P2");
  const Cardinal c1 = Ressource(GenreClasse, "C1"), c2 = Ressource(GenreClasse, "C2");
  const Cardinal place = CoursPlace(2, p1, Dom::Intervalle(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(place, p2, Dom::Intervalle(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(place, c1, Dom::Intervalle(1, 4)));
  ASSERT_TRUE(AjouterRessourceAuCours(place, c2, Dom::Intervalle(3, 10)));
  const Cardinal mobile = CoursMobile(2, p2, Dom::Intervalle(2, 9), 5);
  ASSERT_TRUE(AjouterRessourceAuCours(mobile, c1, Dom::Intervalle(2, 9)));
  ASSERT_TRUE(AjouterRessourceAuCours(mobile, c2, Dom::Intervalle(5, 6)));
  ParametresUtilisateur()->ModifierDomaineTravail(Dom::Intervalle(1, 6));
  struct Totaux {
    Integer occupation, autre, ponderees, autresPonderees;
    bool operator==(const Totaux&) const = default;
  };
  auto lire = [](Cardinal r) {
    EXPECT_TRUE(XiLire(Ressources(), r));
    return Totaux{Ressources()->Occupation, Ressources()->AutreOccupation, Ressources()->MinutesPonderees,
                  Ressources()->AutresMinutesPonderees};
  };
  std::vector<Totaux> seules;
  for (Cardinal r : {p1, p2, c1, c2}) {
    XiLire(Ressources(), r);
    RecalculerRessourceCourante();
    seules.push_back(lire(r));
  }
  EXPECT_NE(seules[2].occupation, seules[3].occupation);
  for (Cardinal r : {p1, p2, c1, c2}) {
    XiLire(Ressources(), r);
    Ressources()->Occupation = Ressources()->AutreOccupation = -1;
    XiModifier(Ressources());
  }
  RecalculerCumulsFamille();
  std::size_t k = 0;
  for (Cardinal r : {p1, p2, c1, c2}) EXPECT_EQ(lire(r), seules[k++]) << r;
}

// A course record as a damaged base may hold it counts as the course check
// leaves it: a duration of 0 as an hour, one longer than a day as the day
// (20 places of 30 minutes), at most 999 sessions; the totals stay in range.
TEST_F(SupTauxOccupation, ImpossibleStoredCountsAreCountedAsTheCheckLeavesThem) {
  const Cardinal prof = Ressource(GenreProfesseur, "P");
  struct Cas {
    Cardinal Duree, Seances;
    Integer Minutes;
  };
  const Cas cas[] = {
      {0, 1, 60},
      {21, 3, 3 * 600},
      {65535, 65535, 999 * 600},
      {0xFFFFFFFFu, 0xFFFFFFFFu, 999 * 600},
  };
  Preferences().CompterCoursNonPlaces = true;
  Preferences().DomaineTravail = Dom::Intervalle(1, 52);
  Int64 total = 0;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Duree);
    CoursMobile(2, prof, Semaine(5), 1);
    TableCours()->Duree = k.Duree;
    TableCours()->NombreSeances = k.Seances;
    XiModifier(TableCours());
    EXPECT_EQ(MinutesCoursDansSemaines(Semaine(5), true), k.Minutes);
    TValeursCoursFamille v;
    RepartirCoursSurSemainesEtMois(Dom::Intervalle(1, 52), v);
    EXPECT_EQ(v.Hebdo1.Valeur(5), k.Minutes);
    total += k.Minutes;
  }
  // A placed one, 4 weeks of a whole day.
  CoursPlace(2, prof, Dom::Intervalle(1, 4));
  TableCours()->Duree = 65535;
  XiModifier(TableCours());
  EXPECT_EQ(MinutesCoursDansSemaines(Dom::Intervalle(1, 52), false), 4 * 600);
  EXPECT_EQ(MinutesCoursHorsPlacesFermees(Dom::Intervalle(1, 52)), 4 * 600);
  total += 4 * 600;
  XiLire(Ressources(), prof);
  RecalculerRessourceCourante();
  EXPECT_EQ(Ressources()->Occupation, total);
}

TEST_F(SupTauxOccupation, RoomRatesInTotalAndPartialModes) {
  const Cardinal salle = Ressource(GenreSalle, "S");
  CoursPlace(2, salle, Semaine(1));  // 2 places
  const Integer placesSemaine = PlacesParJour() * NombreJoursOuvresGlobal;
  struct Cas {
    const char* Nom;
    Byte Mode;
    Dom Travail;
    bool Indisponible;
    Integer Attendu;
  };
  const Cas cas[] = {
      {"total, one week", 1, Semaine(1), false, 2 * 100 / placesSemaine},
      {"total, no place at all", 1, Dom(), false, 100},
      {"partial, nothing unavailable", 0, Semaine(1), false, 2 * 100 / placesSemaine},
      {"partial, every place unavailable", 0, Semaine(1), true, 0},
  };
  for (const Cas& k : cas) {
    Preferences().ModeCalculOccupation = k.Mode;
    Preferences().DomaineTravail = k.Travail;
    if (k.Indisponible) {
      ASSERT_TRUE(AjouterIndisponibilite(salle, 1, 0, placesSemaine - 1, Semaine(1)));
    }
    XiLire(Ressources(), salle);
    RecalculerRessourceCourante();
    EXPECT_EQ(Ressources()->Occupation, k.Attendu) << k.Nom;
  }
}

TEST_F(SupTauxOccupation, UnavailablePlacesAndClosedPlacesOfAWeekSet) {
  const Cardinal classe = Ressource(GenreClasse, "C");
  const Integer p = PlacesParJour();
  ASSERT_TRUE(AjouterIndisponibilite(classe, 1, 0, 3, Dom::Intervalle(1, 2)));  // Monday, 4 places
  XiLire(Ressources(), classe);
  EXPECT_EQ(PlacesIndisponiblesRessource(Dom::Intervalle(1, 52)), 8);
  EXPECT_EQ(PlacesIndisponiblesRessource(Semaine(2)), 4);
  ModifierPlaceFermee(2, true);  // a closed place is not unavailable
  EXPECT_EQ(PlacesIndisponiblesRessource(Semaine(2)), 3);
  ASSERT_TRUE(AjouterUnJourFerie(Date(1, 2)));
  EXPECT_EQ(PlacesIndisponiblesRessource(Semaine(2)), 0);

  // Closed places: one per week, a whole day for a public holiday.
  Preferences().ModeCalculOccupation = 0;
  EXPECT_EQ(PlacesFermeesSemaines(Semaine(1)), 1);
  EXPECT_EQ(PlacesFermeesSemaines(Dom::Intervalle(1, 2)), 1 + p);
  EXPECT_EQ(PlacesFermeesParSemaine(Dom::Intervalle(1, 2)), 1 + p);
  EXPECT_EQ(NombrePlacesSemaines(Dom::Intervalle(1, 2)), 2 * p * NombreJoursOuvresGlobal);

  // With a lunch break of 2 places in slots 2 to 5, the closed place 2 is
  // part of the lunch allowance in partial mode.
  BlocPreferencesBase.DemiPension = TDemiPensionBase{true, 2, 5, 2, 29};
  EXPECT_EQ(PlacesFermeesSemaines(Semaine(1)), 0);
  Preferences().ModeCalculOccupation = 1;
  EXPECT_EQ(PlacesFermeesSemaines(Semaine(1)), 1);
}

// An interval stored with bounds outside the week, as a damaged base may
// hold it, counts the week's places only.
TEST_F(SupTauxOccupation, AnIntervalBeyondTheWeekCountsTheWeekOnly) {
  const Integer semaine = PlacesParJour() * NombreJoursOuvresGlobal;
  const Cardinal classe = Ressource(GenreClasse, "C");
  ASSERT_TRUE(AjouterIndisponibilite(classe, 1, -5, 0x7FFFFFFF, Semaine(1)));
  XiLire(Ressources(), classe);
  EXPECT_EQ(PlacesIndisponiblesRessource(Dom::Intervalle(1, 52)), semaine);
  const Cardinal salle = Ressource(GenreSalle, "S");
  CoursPlace(2, salle, Semaine(1));
  ASSERT_TRUE(AjouterIndisponibilite(salle, 1, 0x7FFFFFF0, 0x7FFFFFFF, Semaine(1)));
  Preferences().ModeCalculOccupation = 0;
  Preferences().DomaineTravail = Semaine(1);
  XiLire(Ressources(), salle);
  RecalculerRessourceCourante();
  EXPECT_EQ(Ressources()->Occupation, 2 * 100 / semaine);
}

// --- the closed-places block -----------------------------------------------------------------

TypeVersionBase Version(Integer majeur, Integer mineur, Integer release) {
  TypeVersionBase v;
  v.Majeur = majeur;
  v.Mineur = mineur;
  v.Release = release;
  return v;
}

TEST_F(SupTauxOccupation, TheClosedPlacesBlockIsWrittenAndReadBackByteForByte) {
  const Integer n = PlacesParJour() * NombreJoursOuvresGlobal;
  for (Integer p : {0, 7, 63, n - 1}) ModifierPlaceFermee(p, true);
  ModifierPlaceFermee(n, true);  // outside the week: ignored
  TMemoryStream flux;
  ASSERT_TRUE(EcrirePlacesFermees(flux));
  const std::vector<Byte> octets = flux.Bytes();
  ASSERT_EQ(octets.size(), 4u + 1008u);
  EXPECT_EQ(GetLE32(octets.data()), 1008u);
  for (Integer p = 0; p < 1008; ++p) {
    const bool attendu = p == 0 || p == 7 || p == 63 || p == n - 1;
    EXPECT_EQ(octets[std::size_t(4 + p)], attendu ? 1 : 0) << p;
  }

  CreerPlacesFermees();
  EXPECT_FALSE(EstPlaceFermee(7));
  flux.SetPosition(0);
  ASSERT_TRUE(LirePlacesFermees(flux, Version(6, 0, 7)));
  EXPECT_EQ(flux.GetPosition(), 1012);
  TMemoryStream copie;
  ASSERT_TRUE(EcrirePlacesFermees(copie));
  EXPECT_EQ(copie.Bytes(), octets);
}

TEST_F(SupTauxOccupation, AFileBelow404HasNoSizeBeforeTheClosedPlaces) {
  TMemoryStream flux;
  std::vector<Byte> ancien(1008, 0);
  ancien[3] = 1;
  ancien[11] = 0xFF;  // any non-zero byte is closed
  ancien[1000] = 1;   // past the week's places: not kept
  flux.Write(ancien.data(), 1008);
  flux.SetPosition(0);
  ASSERT_TRUE(LirePlacesFermees(flux, Version(4, 0, 3)));
  EXPECT_EQ(flux.GetPosition(), 1008);
  EXPECT_TRUE(EstPlaceFermee(3));
  EXPECT_TRUE(EstPlaceFermee(11));
  EXPECT_FALSE(EstPlaceFermee(4));
  TMemoryStream relu;
  ASSERT_TRUE(EcrirePlacesFermees(relu));
  EXPECT_EQ(relu.Bytes()[4 + 1000], 0);
}

TEST_F(SupTauxOccupation, AShortOrMissizedBlockIsRefusedAndSkipped) {
  // A sized block cut short: the reader answers false and stops at the
  // stream's end.
  TMemoryStream court;
  Byte taille[4];
  PutLE32(taille, 1008);
  court.Write(taille, 4);
  std::vector<Byte> peu(100, 1);
  court.Write(peu.data(), 100);
  court.SetPosition(0);
  ModifierPlaceFermee(9, true);
  EXPECT_FALSE(LirePlacesFermees(court, Version(6, 0, 7)));
  EXPECT_EQ(court.GetPosition(), court.GetSize());
  EXPECT_TRUE(EstPlaceFermee(9));  // the set is left as it was

  // A block of another size is skipped whole, what follows is read next.
  TMemoryStream autre;
  PutLE32(taille, 16);
  autre.Write(taille, 4);
  std::vector<Byte> seize(16, 1);
  autre.Write(seize.data(), 16);
  const Byte suite = 0x5A;
  autre.Write(&suite, 1);
  autre.SetPosition(0);
  EXPECT_FALSE(LirePlacesFermees(autre, Version(6, 0, 7)));
  EXPECT_EQ(autre.GetPosition(), 20);
  EXPECT_FALSE(EstPlaceFermee(0));
}

}  // namespace

namespace {

// A room standing for three rooms, used twice at place 0 and once at
// place 4 in week 1: its figure is the most rooms used at one place.
TEST_F(SupTauxOccupation, AMultipleRoomShowsItsLargestUseAtOnePlace) {
  const Cardinal salles = Ressource(GenreSalle, "Salles TP", 3);
  CoursPlace(2, salles, Semaine(1), 0);
  CoursPlace(3, salles, Semaine(1), 0);
  CoursPlace(4, salles, Semaine(1), 4);
  Preferences().DomaineTravail = Dom::Intervalle(1, 52);
  XiLire(Ressources(), salles);
  RecalculerRessourceCourante();
  EXPECT_EQ(Ressources()->Occupation, 2);
  Preferences().DomaineTravail = Semaine(2);
  RecalculerRessourceCourante();
  EXPECT_EQ(Ressources()->Occupation, 0);
}

}  // namespace

// The pass over every resource at the opening gathers every resource's links
// at once and reads each course once: on a base with shared courses, the
// parts of a partition, a group, rooms (one multiple), placed and unplaced
// courses over other weeks, a parent course, a link whose course is gone, a
// resource without course and a cumulated family, every resource's totals
// and every cumulated record come out as RecalculerRessourceCourante makes
// them resource by resource, field by field, under each setting.
TEST_F(SupTauxOccupation, ThePassOfTheOpeningMakesTheTotalsAndCumulsOfEachResourceAlone) {
  const Cardinal cfa = ActiverCFA();
  Classer(2, SousFamille(cfa, "T1"));
  Classer(3, SousFamille(cfa, "A1"));
  const Cardinal p1 = Professeur("P1", 21000, 10000), p2 = Professeur("P2", 18000, 12000);
  const Cardinal p3 = Ressource(GenreProfesseur, "P3");
  const Cardinal classe = Ressource(GenreClasse, "C1"), autre = Ressource(GenreClasse, "C2");
  const Cardinal td1 = Ressource(GenrePartieTD, "TD1", 1, 1), td2 = Ressource(GenrePartieTD, "TD2", 1, 1);
  const Cardinal groupe = Ressource(GenreGroupe, "G");
  const Cardinal salle = Ressource(GenreSalle, "S"), multiple = Ressource(GenreSalle, "M", 3);
  Ressource(GenreProfesseur, "SansCours");
  ASSERT_TRUE(AjouterUnJourFerie(Date(1, 3)));

  const Cardinal partage = CoursPlace(2, p1, Dom::Intervalle(1, 12));
  for (const auto& [r, s] : {std::pair{p2, Dom::Intervalle(1, 12)}, {classe, Dom::Intervalle(1, 6)},
                             {autre, Dom::Intervalle(4, 12)}, {salle, Dom::Intervalle(1, 12)},
                             {multiple, Dom::Intervalle(2, 8)}})
    ASSERT_TRUE(AjouterRessourceAuCours(partage, r, s));
  const Cardinal mobile = CoursMobile(3, p2, Dom::Intervalle(3, 11), 5);
  for (Cardinal r : {td1, td2, groupe, multiple}) ASSERT_TRUE(AjouterRessourceAuCours(mobile, r, Dom::Intervalle(3, 11)));
  const Cardinal nonPlace = CoursPlace(3, p1, Dom::Intervalle(20, 30), 0, 2, EC_NonPlace);
  ASSERT_TRUE(AjouterRessourceAuCours(nonPlace, td1, Dom::Intervalle(20, 25)));
  ASSERT_TRUE(AjouterRessourceAuCours(nonPlace, groupe, Dom::Intervalle(26, 30)));
  const Cardinal tard = CoursPlace(2, p3, Dom::Intervalle(40, 52), /*place*/ 5, /*duree*/ 3);
  ASSERT_TRUE(AjouterRessourceAuCours(tard, salle, Dom::Intervalle(40, 52)));
  ASSERT_TRUE(AjouterRessourceAuCours(tard, td2, Dom::Intervalle(45, 52)));
  const Cardinal pere = CoursDeGenre(GC_Pere, Dom::Intervalle(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(pere, p1, Dom::Intervalle(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(pere, classe, Dom::Intervalle(1, 10)));
  const Cardinal disparu = CoursPlace(2, p3, Dom::Intervalle(1, 5));
  ASSERT_TRUE(AjouterRessourceAuCours(disparu, autre, Dom::Intervalle(1, 5)));
  ASSERT_TRUE(LireCours(disparu));
  const Cardinal liens = NombreLiens();
  ASSERT_TRUE(SupprimerCoursCourantSansLiens());
  ASSERT_EQ(NombreLiens(), liens);
  ParametresUtilisateur()->ModifierDomaineTravail(Dom::Intervalle(1, 26));

  struct Totaux {
    Integer occupation, autre, ponderees, autresPonderees;
    bool operator==(const Totaux&) const = default;
  };
  struct Cumul {
    TFicheCumulFamille fiche;
    std::vector<Integer> hebdo1, hebdo2;
    bool operator==(const Cumul& c) const {
      return fiche.Genre == c.fiche.Genre && fiche.Ressource == c.fiche.Ressource && fiche.Famille == c.fiche.Famille &&
             fiche.SousFamille == c.fiche.SousFamille && fiche.MinutesPeriode == c.fiche.MinutesPeriode &&
             fiche.MinutesPeriodePonderees == c.fiche.MinutesPeriodePonderees &&
             fiche.MinutesAnnee == c.fiche.MinutesAnnee && fiche.MinutesAnneePonderees == c.fiche.MinutesAnneePonderees &&
             hebdo1 == c.hebdo1 && hebdo2 == c.hebdo2;
    }
  };
  struct Etat {
    std::vector<Totaux> totaux;
    std::vector<Cumul> cumuls;
  };
  const Cardinal nombre = XiNombreFiches(Ressources());
  // Every resource's totals, every cumulated record in record order with the
  // teacher's weekly values of its sub-family.
  auto lire = [&] {
    Etat e;
    for (Cardinal r = 1; r <= nombre; ++r) {
      EXPECT_TRUE(XiLire(Ressources(), r));
      e.totaux.push_back({Ressources()->Occupation, Ressources()->AutreOccupation, Ressources()->MinutesPonderees,
                          Ressources()->AutresMinutesPonderees});
    }
    for (Cardinal n = 1; n <= XiNombreFiches(CumulsFamille()); ++n) {
      Cumul c{};
      EXPECT_TRUE(XiCopierFiche(CumulsFamille(), n, &c.fiche));
      EXPECT_TRUE(XiLire(Ressources(), c.fiche.Ressource));
      for (const char* nom : NomsSousFamillesCFA) {
        if (SousFamille(cfa, nom) != c.fiche.SousFamille) continue;
        const auto h1 = ValeursHebdoSousFamille(Dom::Intervalle(1, 52), NomFamilleCFA, nom);
        const auto h2 = ValeursHebdoSousFamille2(Dom::Intervalle(1, 52), NomFamilleCFA, nom);
        for (Byte s = 1; s <= 52; ++s) {
          c.hebdo1.push_back(h1->Valeur(s));
          c.hebdo2.push_back(h2->Valeur(s));
        }
      }
      e.cumuls.push_back(c);
    }
    return e;
  };
  auto effacer = [&] {
    CreerTableCumulsFamille();
    for (Cardinal r = 1; r <= nombre; ++r) {
      ASSERT_TRUE(XiLire(Ressources(), r));
      Ressources()->Occupation = Ressources()->AutreOccupation = -1;
      Ressources()->MinutesPonderees = Ressources()->AutresMinutesPonderees = -1;
      ASSERT_TRUE(XiModifier(Ressources()));
    }
  };
  for (const bool annuel : {false, true})
    for (const bool nonPlaces : {false, true}) {
      ParametresEtablissement.ApportProfesseurAnnuel = annuel;
      Preferences().CompterCoursNonPlaces = nonPlaces;
      effacer();
      SelectionnerFamillesCumulees();
      for (Cardinal r = 1; r <= nombre; ++r) {
        ASSERT_TRUE(XiLire(Ressources(), r));
        RecalculerRessourceCourante();
      }
      const Etat seules = lire();
      effacer();
      XiLire(Ressources(), p2);
      RecalculerCumulsFamille();
      EXPECT_EQ(UniteRessources.Courant(), p2);
      const Etat passe = lire();
      ASSERT_EQ(passe.totaux.size(), seules.totaux.size());
      for (std::size_t r = 0; r < seules.totaux.size(); ++r)
        EXPECT_EQ(passe.totaux[r], seules.totaux[r]) << "resource " << r + 1 << (annuel ? " annual" : "")
                                                     << (nonPlaces ? " unplaced counted" : "");
      ASSERT_EQ(passe.cumuls.size(), seules.cumuls.size());
      for (std::size_t n = 0; n < seules.cumuls.size(); ++n) EXPECT_EQ(passe.cumuls[n], seules.cumuls[n]) << n;
      // Something to compare: the teachers count, the cumulated family too,
      // and the parts and the group when unplaced courses count.
      EXPECT_GT(seules.totaux[p1 - 1].occupation, 0);
      if (nonPlaces) {
        EXPECT_GT(seules.totaux[td1 - 1].occupation, 0);
        EXPECT_GT(seules.totaux[groupe - 1].occupation, 0);
      }
      EXPECT_FALSE(seules.cumuls.empty());
    }
}
