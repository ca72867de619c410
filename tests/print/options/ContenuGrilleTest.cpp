// The grid content model as tables: overlap groups and lanes, the half
// marker, linked courses, useful columns and rows, hour flags and segments.
#include "print/options/ContenuGrille.h"

#include <gtest/gtest.h>

namespace contenu_grille_test {

// Columns 0 to 4; labels "h<slot>" (start) and "f<slot>" (end); unforced,
// only even slots have a start label and odd ones an end label.
class CoordsEssai : public TCoordsUtilesGrille {
 public:
  using TCoordsUtilesGrille::TCoordsUtilesGrille;
  std::vector<Integer> candidates{0, 1, 2, 3, 4};
  // The whole candidate list is handed out whatever the options say, so a shorter list of columns
  // in a test, such as {2, 4}, comes from the narrowing done by the class under test.
  void ColonnesUtiles(const TOptionsImprimableGrille&, std::vector<Integer>& c) override { c = candidates; }
  // With a day size the position is first reduced to its slot in the day; a day size of 0 leaves
  // the position as it is and keeps the modulo off zero. Position 13 in days of 10 is slot 3: its
  // end label is "f3", its start label is "" unless forced, and then it is "h3".
  std::string LibelleHoraire(Integer genre, Cardinal position, bool force) override {
    const Cardinal slot = CreneauxParJour() ? position % CreneauxParJour() : position;
    if (!force && (slot % 2 == 0) != (genre == LibelleDebutCreneau)) return "";
    return (genre == LibelleDebutCreneau ? "h" : "f") + std::to_string(slot);
  }
  std::string LibelleJourGrille(Integer, bool) override { return ""; }
};

// A concrete grid whose drawing hooks do nothing, so the layout depends on the courses given to
// Ajouter and on the options passed to CalculerDisposition.
class Cours : public TCoursDansGrille {
 public:
  // The grid takes ownership of its coordinates. A day size of 0 means that positions are plain
  // slots, not split into days.
  explicit Cours(Cardinal creneauxParJour = 0) : TCoursDansGrille(std::make_unique<CoordsEssai>(creneauxParJour)) {}
  void Initialiser(const TOptionsImprimableGrille&, bool) override {}
  void CouleursCours(const TOptionsImprimableGrille&, Integer&, Integer&) override {}
  void TexteCours(const TOptionsImprimableGrille&, TypeInfosCours&) override {}
  // The answer of AjouterCours is passed on, since a refused course is one of the results tested.
  // Unset fields keep the defaults of TCoursGrille.
  bool Ajouter(Cardinal numero, Integer colonne, Cardinal debut, Cardinal duree, Integer demi = 0, Cardinal lien = 0,
               Cardinal cleA = 0) {
    TCoursGrille c;
    c.Cours = numero;
    c.Colonne = colonne;
    c.Debut = debut;
    c.Duree = duree;
    c.Demi = demi;
    c.Lien = lien;
    c.CleA = cleA;
    return AjouterCours(c);
  }
  // Per course in display order: group, lane, lane count, alone.
  std::vector<std::array<Cardinal, 4>> Disposition() {
    // This moves the grid's own cursor to the end: a caller that then wants a current course must
    // go back with AllerAuDebut. The lanes are meaningful once CalculerDisposition has run.
    std::vector<std::array<Cardinal, 4>> d;
    AllerAuDebut();
    while (CoursSuivant())
      d.push_back({Courant()->Groupe, Courant()->Couloir, Courant()->NombreCouloirs, Courant()->Seul});
    return d;
  }
};

// One object is shared by the tests. Each call resets the grid rendering and the hour display, so
// a test takes the reference once, changes it, and calls again only when it wants those settings
// back at their start values. Other options would keep what an earlier test wrote.
TOptionsImprimableGrille& Options() {
  static TOptionsImprimableGrille o;
  o.RenduGrille = TRenduGrille{};
  o.RenduGrille.HeureDebut = 0;
  o.RenduGrille.HeureFin = 15;
  o.HorairesAffiches = HorairesSurGrille;
  return o;
}

// One course of a case table, in the order of Ajouter's arguments; rows that need neither half
// marker nor link stop after the duration.
struct CoursCas {
  Cardinal numero;
  Integer colonne;
  Cardinal debut, duree;
  Integer demi = 0;
  Cardinal lien = 0;
};

TEST(ContenuGrilleTest, GroupsAndLanes) {
  struct Cas {
    const char* nom;
    std::vector<CoursCas> cours;
    std::vector<std::array<Cardinal, 4>> attendu = {};  // group, lane, lanes, alone (display order)
  };
  // The duration counts slots, so in the first row A fills 8 and 9, B 9 and 10, C 10 and 11. A and
  // C do not meet, but B touches both: one group of two lanes, where C takes lane 1 again. In
  // "back to back" the second course starts at 10, just after slot 9, and opens its own group. In
  // the last row, course 3 stands by itself at 11 yet sits in lane 2, because its linked course 1
  // was put there.
  const Cas cas[] = {
      {"A 8-9, B 9-10, C 10-11", {{1, 0, 8, 2}, {2, 0, 9, 2}, {3, 0, 10, 2}}, {{1, 1, 2, 0}, {1, 2, 2, 0}, {1, 1, 2, 0}}},
      {"back to back", {{1, 0, 8, 2}, {2, 0, 10, 2}}, {{1, 1, 1, 1}, {2, 1, 1, 1}}},
      {"same hours, two columns", {{1, 0, 8, 2}, {2, 1, 8, 2}}, {{1, 1, 1, 1}, {2, 1, 1, 1}}},
      {"three at once", {{1, 0, 8, 1}, {2, 0, 8, 1}, {3, 0, 8, 1}}, {{1, 1, 3, 0}, {1, 2, 3, 0}, {1, 3, 3, 0}}},
      // linked courses share the group (the free course between them
      // joins it) and the lane
      {"linked", {{1, 0, 8, 1, 0, 7}, {2, 0, 9, 2}, {3, 0, 12, 1, 0, 7}}, {{1, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 1, 0}}},
      {"linked apart in the lanes",
       {{1, 0, 8, 2, 0, 7}, {2, 0, 8, 1}, {3, 0, 11, 1, 0, 7}},
       {{1, 2, 2, 0}, {1, 1, 2, 0}, {1, 2, 2, 0}}},  // the shorter course goes first
  };
  for (const Cas& c : cas) {
    Cours g;
    // Each course must be accepted, or the expected rows would no longer match the courses one for
    // one.
    for (const CoursCas& k : c.cours) ASSERT_TRUE(g.Ajouter(k.numero, k.colonne, k.debut, k.duree, k.demi, k.lien));
    g.CalculerDisposition(Options());
    EXPECT_EQ(g.Disposition(), c.attendu) << c.nom;
  }
}

// Number, column and start slot decide what is the same course here: another duration does not
// make it a new one, another column does.
TEST(ContenuGrilleTest, TheSameCourseTwiceAtOnePlaceIsRefused) {
  Cours g;
  EXPECT_TRUE(g.Ajouter(1, 0, 8, 1));
  EXPECT_FALSE(g.Ajouter(1, 0, 8, 2));
  EXPECT_TRUE(g.Ajouter(1, 1, 8, 1));
}

TEST(ContenuGrilleTest, HalfMarkerOnlyForACourseAlone) {
  struct Cas {
    const char* nom;
    std::vector<CoursCas> cours;
    Extended decalage, largeur;  // of course 1
  };
  // Offset and width are fractions of the column. Alone, marker 2 gives the right half (0.5, 0.5)
  // and marker 1 the left one (0, 0.5). In the last row course 1 has no marker and still gets
  // width 0.5, its share of two lanes.
  const Cas cas[] = {
      {"alone, second half", {{1, 0, 8, 1, 2}}, 0.5, 0.5},
      {"alone, first half", {{1, 0, 8, 1, 1}}, 0, 0.5},
      {"alone, whole", {{1, 0, 8, 1, 0}}, 0, 1},
      {"in a group of two", {{2, 0, 8, 1, 0}, {1, 0, 8, 1, 2}}, 0.5, 0.5},
      {"in a group of two, first", {{1, 0, 8, 1, 0}, {2, 0, 8, 1, 2}}, 0, 0.5},
  };
  for (const Cas& c : cas) {
    Cours g;
    for (const CoursCas& k : c.cours) g.Ajouter(k.numero, k.colonne, k.debut, k.duree, k.demi);
    g.CalculerDisposition(Options());
    g.AllerAuDebut();
    // The cursor starts before the first course, so it is advanced before the number is read. The
    // loop stops with course 1 current, which is the course PositionCours describes.
    while (g.CoursSuivant() && g.NumeroCours() != 1) {
    }
    const TPositionCours p = g.PositionCours();
    EXPECT_DOUBLE_EQ(double(p.Decalage), double(c.decalage)) << c.nom;
    EXPECT_DOUBLE_EQ(double(p.Largeur), double(c.largeur)) << c.nom;
    // The shown hours start at 0 without gaps, so the row index and the slot are the same number
    // here.
    EXPECT_EQ(p.Ligne, 8) << c.nom;
    EXPECT_EQ(p.Colonne, 0) << c.nom;
  }
}

TEST(ContenuGrilleTest, UsefulRowsAndColumns) {
  struct Cas {
    const char* nom;
    Cardinal creneauxParJour;
    std::vector<CoursCas> cours;
    bool horairesUtiles, tranchesUtiles, masquer;
    Cardinal debut, fin;
    std::vector<Cardinal> jours;
    std::vector<Cardinal> lignes;
    std::vector<Integer> colonnes;
  };
  // Both hour bounds are included: 2 to 5 gives four rows. In days of 10 slots a position is day *
  // 10 + slot, so slots 1 and 2 of day 3 are 31 and 32. In the last row, 12 and 13 are kept from
  // course 1 and 55 from course 4, while 45 is in a day not listed and 58 is slot 8, past the last
  // hour 6. Without days, the useful rows run on from 3 to 6 with no gap. When no course makes an
  // hour useful, every hour is shown unless empty hours are hidden.
  const Cas cas[] = {
      {"all hours", 0, {{1, 2, 3, 2}}, false, false, false, 2, 5, {0, 1}, {2, 3, 4, 5}, {0, 1, 2, 3, 4}},
      {"useful hours", 0, {{1, 2, 3, 2}, {2, 4, 8, 1}}, true, true, false, 2, 6, {0}, {3, 4, 5, 6}, {2, 4}},
      {"useful hours, none: every hour", 0, {}, true, true, false, 2, 4, {0}, {2, 3, 4}, {0, 1, 2, 3, 4}},
      {"useful hours, none, hidden", 0, {}, true, false, true, 2, 4, {0}, {}, {0, 1, 2, 3, 4}},
      {"end below start", 0, {}, false, false, false, 5, 4, {0}, {}, {0, 1, 2, 3, 4}},
      {"days in positions", 10, {}, false, false, false, 1, 2, {0, 3}, {1, 2, 31, 32}, {0, 1, 2, 3, 4}},
      {"days in positions, useful",
       10,
       {{1, 0, 12, 2}, {2, 0, 45, 1}, {3, 0, 58, 1}, {4, 0, 55, 1}},  // day 4 not shown, slot 8 after the end
       true, false, false, 1, 6, {1, 5}, {12, 13, 55}, {0, 1, 2, 3, 4}},
  };
  for (const Cas& c : cas) {
    Cours g(c.creneauxParJour);
    for (const CoursCas& k : c.cours) g.Ajouter(k.numero, k.colonne, k.debut, k.duree);
    // Taken anew for each case, so no setting of the previous row of the table remains; all of
    // them must be in place before CalculerDisposition.
    TOptionsImprimableGrille& o = Options();
    o.RenduGrille.SeulementHorairesUtiles = c.horairesUtiles;
    o.RenduGrille.SeulementTranchesUtiles = c.tranchesUtiles;
    o.RenduGrille.MasquerHorairesSiVide = c.masquer;
    o.RenduGrille.HeureDebut = c.debut;
    o.RenduGrille.HeureFin = c.fin;
    o.RenduGrille.JoursUtiles = c.jours;
    g.CalculerDisposition(o);
    std::vector<Cardinal> lignes;
    // Rows are compared by the position they stand for, not by index: with hidden hours, row 0 may
    // be position 12.
    for (Integer i = 0; i < g.Coords().NombreLignes(); ++i) lignes.push_back(g.Coords().PositionLigne(i));
    EXPECT_EQ(lignes, c.lignes) << c.nom;
    EXPECT_EQ(g.Coords().Tranches(), c.colonnes) << c.nom;
  }
}

// Hours read from damaged settings (a last hour at the top of the range, a
// first hour beyond the day): the rows stay within the day's slots, and the
// walk ends at once.
TEST(ContenuGrilleTest, DamagedHoursStayInsideTheDay) {
  struct Cas {
    const char* nom;
    Cardinal creneauxParJour;
    Cardinal debut, fin;
    std::vector<Cardinal> jours;
    std::size_t nombre;
    Cardinal premiere, derniere;
  };
  // Days 0 and 3 of 10 slots give 20 rows, 0 to 9 then 30 to 39. Without a day size the rows from
  // 3 stop at 144, that is 144 - 3 + 1 = 142 rows. The largest 32-bit value has no successor: a
  // count that runs while it is at most that value would wrap to 0 and go on, so the bound has to
  // be cut before the walk.
  const Cas cas[] = {
      {"last hour at the top, days of 10 slots", 10, 0, 0xFFFFFFFFu, {0, 3}, 20, 0, 39},
      {"last hour at the top, no day size", 0, 3, 0xFFFFFFFFu, {0}, 142, 3, 144},
      {"both hours beyond the day", 10, 0xFFFFFFF0u, 0xFFFFFFFFu, {0, 1}, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    Cours g(c.creneauxParJour);
    TOptionsImprimableGrille& o = Options();
    o.RenduGrille.HeureDebut = c.debut;
    o.RenduGrille.HeureFin = c.fin;
    o.RenduGrille.JoursUtiles = c.jours;
    g.CalculerDisposition(o);
    ASSERT_EQ(std::size_t(g.Coords().NombreLignes()), c.nombre) << c.nom;
    // An empty grid has no first or last row to ask for; the index below would be -1.
    if (c.nombre == 0) continue;
    EXPECT_EQ(g.Coords().PositionLigne(0), c.premiere) << c.nom;
    EXPECT_EQ(g.Coords().PositionLigne(g.Coords().NombreLignes() - 1), c.derniere) << c.nom;
  }
}

TEST(ContenuGrilleTest, HoursInsideTheCourses) {
  Cours g;
  g.Ajouter(1, 0, 2, 2);  // starts in the first shown row
  g.Ajouter(2, 1, 4, 2);
  g.Ajouter(3, 2, 6, 2);  // ends in the last shown row
  TOptionsImprimableGrille& o = Options();
  // Set after Options(), which puts the hours back on the grid.
  o.HorairesAffiches = HorairesDansCours;
  o.RenduGrille.HeureDebut = 2;
  o.RenduGrille.HeureFin = 7;
  g.CalculerDisposition(o);
  struct Attendu {
    const char *debut, *fin;
  };
  // A course takes its start label from its first slot and its end label from its last: course 2
  // at 4 for two slots gives "h4" and "f5". The label that would fall on the edge of the grid is
  // left empty: the start of course 1 in row 2, the end of course 3 in row 7.
  const Attendu attendus[] = {{"", "f3"}, {"h4", "f5"}, {"h6", ""}};
  g.AllerAuDebut();
  for (const Attendu& a : attendus) {
    ASSERT_TRUE(g.CoursSuivant());
    std::string debut, fin;
    bool distincte;
    g.HorairesCours(debut, fin, distincte);
    EXPECT_EQ(debut, a.debut) << g.NumeroCours();
    EXPECT_EQ(fin, a.fin) << g.NumeroCours();
    EXPECT_TRUE(distincte);  // "h<n>" never equals "f<n-1>"
  }
  EXPECT_FALSE(g.CoursSuivant());
  // Past the last course there is no current one, and the number reads 0.
  EXPECT_EQ(g.NumeroCours(), 0u);
}

TEST(ContenuGrilleTest, HourSegments) {
  struct Cas {
    const char* nom;
    Cardinal creneauxParJour;
    std::vector<CoursCas> cours;
    bool horairesUtiles;
    std::vector<Cardinal> jours;
    std::vector<TypeSegmentHoraire> attendus;
  };
  // The first two numbers are row indices, not slots: with a first hour of 1, slot 1 is row 0. In
  // the first case slot 1 is odd, so "h1" exists only because it is forced; "f1" closes that
  // segment and slot 2 opens the next. The last number is 1 on the first segment, 2 on the last, 4
  // between them, and 3 when one segment is both.
  const Cas cas[] = {
      // without days: a segment runs from an even slot (start label) to an
      // odd one (end label); the first start and the last end are forced
      {"slots 1 to 4", 0, {}, false, {0}, {{0, 0, "h1", "f1", 1}, {1, 2, "h2", "f3", 4}, {3, 3, "h4", "f4", 2}}},
      // with days: each day's first and last shown slots cut the segments
      {"two days", 10, {}, false, {0, 1}, {{0, 3, "h1", "f4", 1}, {4, 7, "h1", "f4", 2}}},
      {"a course start cuts", 10, {{1, 0, 2, 2}}, true, {0}, {{0, 1, "h2", "f3", 3}}},
  };
  for (const Cas& c : cas) {
    Cours g(c.creneauxParJour);
    for (const CoursCas& k : c.cours) g.Ajouter(k.numero, k.colonne, k.debut, k.duree);
    TOptionsImprimableGrille& o = Options();
    o.RenduGrille.SeulementHorairesUtiles = c.horairesUtiles;
    o.RenduGrille.HeureDebut = 1;
    o.RenduGrille.HeureFin = 4;
    o.RenduGrille.JoursUtiles = c.jours;
    g.CalculerDisposition(o);
    TypeSegmentsHoraires s;
    g.Coords().ListerSegments(s);
    // A wrong count ends the test here, before the loop indexes the expected segments.
    ASSERT_EQ(s.Nombre(), Integer(c.attendus.size())) << c.nom;
    for (Integer i = 0; i < s.Nombre(); ++i) {
      const TypeSegmentHoraire &a = c.attendus[i], &v = s.Segment(i);
      EXPECT_EQ(v.Premiere, a.Premiere) << c.nom << " " << i;
      EXPECT_EQ(v.Derniere, a.Derniere) << c.nom << " " << i;
      EXPECT_EQ(v.LibelleDebut, a.LibelleDebut) << c.nom << " " << i;
      EXPECT_EQ(v.LibelleFin, a.LibelleFin) << c.nom << " " << i;
      EXPECT_EQ(v.Genre, a.Genre) << c.nom << " " << i;
    }
  }
}

TEST(ContenuGrilleTest, AvailabilityCellsAreMadeOnce) {
  struct CelluleEssai : TCelluleDisponibilites {};
  struct Matrice : TMatriceDisponibilites {
    int crees = 0;
    // Counts the cells made, and hands each one over to the matrix, which owns it.
    std::unique_ptr<TCelluleDisponibilites> CreerCellule() override {
      ++crees;
      return std::make_unique<CelluleEssai>();
    }
  };
  Matrice m;
  m.Dimensionner(3, 2);
  EXPECT_EQ(m.crees, 6);
  TCelluleDisponibilites* c = m.Cellule(2, 1);
  EXPECT_NE(c, nullptr);
  EXPECT_EQ(m.Cellule(2, 1), c);
  // The first dimension is 3, so its indices are 0 to 2. Asking outside gives null and makes no
  // cell, as the unchanged count shows.
  EXPECT_EQ(m.Cellule(3, 0), nullptr);
  EXPECT_EQ(m.crees, 6);
}

}  // namespace contenu_grille_test
