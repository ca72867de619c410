// A course's place moved to a changed week grid.
#include <gtest/gtest.h>

#include "data/courses/ConversionPlaces.h"

namespace {

constexpr Byte LundiSamedi = 126;     // days 1 to 6
constexpr Byte MardiSamedi = 124;     // days 2 to 6
constexpr Byte LundiVendredi = 62;    // days 1 to 5

TypeCours Cours(Byte etat, Cardinal place, Cardinal duree, Byte genre = GC_Simple) {
  TypeCours c{};
  c.Genre = genre;
  c.Etat = etat;
  c.Place = place;
  c.Duree = duree;
  c.Semaines = TypeDomaineHebdomadaire::Intervalle(3, 8);
  c.MeilleureValeur = 77;
  return c;
}

TEST(ConversionPlaces, RangsDesJoursOuvres) {
  const TGrilleSemaine g{2, 20, MardiSamedi};
  EXPECT_EQ(g.NombreJours(), 5);
  EXPECT_EQ(g.PlacesSemaine(), 100);
  EXPECT_EQ(JourDeRang(g, 0), 2);
  EXPECT_EQ(JourDeRang(g, 4), 6);
  EXPECT_EQ(JourDeRang(g, 5), 0);
  EXPECT_EQ(JourDeRang(g, -1), 0);
  EXPECT_EQ(RangDuJour(g, 2), 0);
  EXPECT_EQ(RangDuJour(g, 6), 4);
  EXPECT_EQ(RangDuJour(g, 1), -1);
  EXPECT_EQ(RangDuJour(g, 8), -1);
}

TEST(ConversionPlaces, TableDesCas) {
  const TGrilleSemaine demiHeures{2, 20, LundiSamedi};   // 120 places
  const TGrilleSemaine quartsHeure{4, 40, LundiSamedi};  // 240 places
  const TGrilleSemaine sansLundi{2, 20, MardiSamedi};    // 100 places
  const TGrilleSemaine courte{2, 16, LundiVendredi};     // 80 places
  struct Cas {
    const char* nom;
    TGrilleSemaine fichier, courante;
    TypeCours cours;
    Cardinal duree, meilleurePlace;
    Byte etat;
  };
  const Cas cas[] = {
      // Slot 3 of Tuesday (day rank 1), 30 to 15 minutes: slot 6, duration 4.
      {"demi-heures en quarts d'heure", demiHeures, quartsHeure, Cours(EC_Place, 23, 2), 4, 46, EC_Place},
      {"verrouillé garde son état", demiHeures, quartsHeure, Cours(EC_Verrouille, 23, 2), 4, 46, EC_Verrouille},
      // Slot 18, duration 3 on a 16-place day: past the end of the day.
      {"fin après la fin du jour", demiHeures, courte, Cours(EC_Place, 18, 3), 3, 80, EC_EnEchec},
      // Monday no longer worked.
      {"jour plus ouvré", demiHeures, sansLundi, Cours(EC_VerrouilleSouple, 5, 2), 2, 100, EC_EnEchec},
      // Tuesday (rank 1 in the file) becomes rank 0.
      {"rang du jour suivi", demiHeures, sansLundi, Cours(EC_Place, 25, 2), 2, 5, EC_Place},
      // The duration is at least 1 and at most a day.
      {"durée ramenée à un", quartsHeure, demiHeures, Cours(EC_NonPlace, 240, 1), 1, 120, EC_NonPlace},
      {"durée d'une journée au plus", demiHeures, courte, Cours(EC_NonPlace, 120, 20), 16, 80, EC_NonPlace},
      // Unplaced: the file's no-place becomes the current one, another place stays.
      {"non placé sans place", demiHeures, quartsHeure, Cours(EC_EnEchec, 120, 2), 4, 240, EC_EnEchec},
      {"non placé garde sa place", demiHeures, quartsHeure, Cours(EC_NonPlacable, 17, 2), 4, 17, EC_NonPlacable},
      // Placed without a place: a parent gets none, another course keeps it.
      {"père placé sans place", demiHeures, quartsHeure, Cours(EC_Place, 120, 2, GC_Pere), 4, 240, EC_Place},
      {"fils placé sans place", demiHeures, quartsHeure, Cours(EC_Place, 120, 2, GC_Fils), 4, 120, EC_Place},
      // A place beyond the file's week (damaged) names no day: failure.
      {"place hors de la semaine", demiHeures, quartsHeure, Cours(EC_Place, 500, 2), 4, 240, EC_EnEchec},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TypeCours cours = c.cours;
    ConvertirPlaceCours(cours, c.fichier, c.courante);
    EXPECT_EQ(cours.Duree, c.duree);
    EXPECT_EQ(cours.MeilleurePlace, c.meilleurePlace);
    EXPECT_EQ(cours.Etat, c.etat);
    EXPECT_EQ(cours.Place, Cardinal(c.courante.PlacesSemaine()));
    EXPECT_TRUE(cours.MeilleuresSemaines == c.cours.Semaines);
    EXPECT_EQ(cours.MeilleureValeur, 0);
  }
}

// A file grid without any place (no working day, or zeros read from a
// damaged block) divides by nothing: a placed course is put in failure.
TEST(ConversionPlaces, UneGrilleDeFichierVideNeDiviseParRien) {
  const TGrilleSemaine vide{0, 0, 0};
  const TGrilleSemaine courante{2, 20, LundiSamedi};
  TypeCours c = Cours(EC_Place, 23, 2);
  ConvertirPlaceCours(c, vide, courante);
  EXPECT_EQ(c.Etat, EC_EnEchec);
  EXPECT_EQ(c.Duree, 2u);
  EXPECT_EQ(c.MeilleurePlace, 120u);
}

}  // namespace
