// The course list's rows: blocks of one row per resource, blocks kept on a
// page or cut at each page end, weeks cut by period or by session, and the
// rules of parent, child and simple courses.
#include "print/modele/LignesCoursListe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/SysUtils.h"

namespace lignescoursliste_test {

using D = TypeDomaineHebdomadaire;

D Semaines(std::initializer_list<std::pair<Integer, Integer>> runs) {
  D d;
  for (auto [a, b] : runs) d.InclureIntervalle(a, b);
  return d;
}

TRessourceCoursImprimee Res(const std::string& nom, const D& semaines, Cardinal liens = 1) {
  TRessourceCoursImprimee r;
  r.Nom = nom;
  r.Semaines = semaines;
  r.Liens = liens;
  return r;
}

// A placed simple course over weeks 1-10, Mondays.
TCoursImprime Cours(Cardinal profs, Cardinal classes, Cardinal salles) {
  TCoursImprime c;
  c.Semaines = c.SemainesCours = D::Intervalle(1, 10);
  c.Duree.Texte = "1h00";
  c.Matiere = "MATHS";
  c.NombreSeances = 10;
  c.CouleurEtat = RGB(0, 0, 160);
  for (Cardinal i = 1; i <= profs; ++i) c.Professeurs.push_back(Res("PROF" + std::to_string(i), c.Semaines));
  for (Cardinal i = 1; i <= classes; ++i) c.Classes.push_back(Res("GR" + std::to_string(i), c.Semaines));
  for (Cardinal i = 1; i <= salles; ++i) c.Salles.push_back(Res("S" + std::to_string(i), c.Semaines));
  return c;
}

TOptionsLignesCours Options(Cardinal parPage) {
  TOptionsLignesCours o;
  o.LignesParPage = parPage;
  o.PremiereDate = EncodeDate(2024, 9, 2);  // a Monday
  return o;
}

std::string T(const TLigneCours& l, int col) { return std::string(l.Textes[col]); }

TEST(LignesCoursListe, OneRowPerResourceAttributesOnTheFirstOrOnAll) {
  TCoursImprime c = Cours(2, 3, 1);
  c.Salles[0].Liens = 2;
  for (bool redondance : {false, true}) {
    SCOPED_TRACE(redondance);
    TOptionsLignesCours o = Options(50);
    o.Redondance = redondance;
    TConstructeurLignesCours b(o);
    b.AjouterCours(c);
    ASSERT_EQ(b.Lignes.Nombre(), 3u);
    struct Attendu {
      Byte genre;
      const char *prof, *classe, *salle;
    };
    const Attendu attendus[] = {{0, "PROF1", "GR1", "S1 (2)"}, {1, "PROF2", "GR2", ""}, {1, "", "GR3", ""}};
    for (Cardinal n = 1; n <= 3; ++n) {
      const TLigneCours& l = b.Lignes[n];
      const Attendu& a = attendus[n - 1];
      EXPECT_EQ(l.NumeroLigne, n);
      EXPECT_EQ(l.Genre, a.genre);
      EXPECT_EQ(l.Etendue, 3u);
      EXPECT_EQ(l.Cotes, kCotesFerme);
      EXPECT_EQ(T(l, kColProf), a.prof);
      EXPECT_EQ(T(l, kColClasse), a.classe);
      EXPECT_EQ(T(l, kColSalle), a.salle);
      const bool attributs = n == 1 || redondance;
      EXPECT_EQ(T(l, kColDuree), attributs ? "1h00" : "");
      EXPECT_EQ(T(l, kColMatiere), attributs ? "MATHS" : "");
      EXPECT_EQ(l.CouleursPolice[kColMatiere], c.CouleurEtat);
    }
    EXPECT_FALSE(b.Lignes[1].LigneDuBas);
    EXPECT_FALSE(b.Lignes[3].LigneDuBas);  // row 3 of a 50-row page, 47 rows left
  }
}

// Per period, teacher B taking part in some weeks of 1-10: a first course
// of one row, then the course's groups; P rows per page.
TEST(LignesCoursListe, ABlockThatDoesNotFitStartsTheNextPage) {
  struct Cas {
    const char* nom;
    D semainesB;
    Cardinal parPage;
    std::vector<Byte> genres, cotes;  // per row; blank rows keep 15
  };
  const Cas cas[] = {
      // groups 1-4 (A: 1 row, open at the bottom) and 5-10 (A, B: 2 rows):
      // the first group closed at the bottom, the page padded, the second
      // group starting a page closed at the top.
      {"13 closed", Semaines({{5, 10}}), 3, {0, 0, 2, 0, 1}, {15, 15, 15, 15, 15}},
      // groups 1-3 (2 rows), 4-6 (1 row, open at both), 7-10 (2 rows).
      {"5 closed", Semaines({{1, 3}, {7, 10}}), 5, {0, 0, 1, 0, 2, 0, 1}, {15, 13, 13, 7, 15, 15, 15}},
      // the middle group ends a page: closed at the bottom there.
      {"page end", Semaines({{1, 3}, {7, 10}}), 4, {0, 0, 1, 0, 0, 1}, {15, 13, 13, 7, 15, 15}},
      // everything fits: the open sides stay.
      {"fits", Semaines({{1, 3}, {7, 10}}), 50, {0, 0, 1, 0, 0, 1}, {15, 13, 13, 5, 7, 7}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    TOptionsLignesCours o = Options(k.parPage);
    o.ParPeriode = true;
    TConstructeurLignesCours b(o);
    b.AjouterCours(Cours(1, 0, 0));
    TCoursImprime c = Cours(0, 0, 0);
    c.Professeurs = {Res("A", D::Intervalle(1, 10)), Res("B", k.semainesB)};
    b.AjouterCours(c);
    std::vector<Byte> genres, cotes;
    for (Cardinal n = 1; n <= b.Lignes.Nombre(); ++n) {
      genres.push_back(b.Lignes[n].Genre);
      cotes.push_back(b.Lignes[n].Cotes);
    }
    EXPECT_EQ(genres, k.genres);
    EXPECT_EQ(cotes, k.cotes);
  }
}

TEST(LignesCoursListe, ALongBlockIsCutAtEachPageEnd) {
  TConstructeurLignesCours b(Options(3));
  b.AjouterCours(Cours(1, 0, 0));
  b.AjouterCours(Cours(6, 0, 0));
  ASSERT_EQ(b.Lignes.Nombre(), 7u);
  struct Attendu {
    Byte genre;
    Cardinal etendue;
    const char *prof, *duree;
  };
  // The block starts on row 2 (two rows left on the page), then a part of a
  // whole page, then the last row alone.
  const Attendu attendus[] = {{0, 1, "PROF1", "1h00"}, {0, 2, "PROF1", "1h00"}, {1, 6, "PROF2", ""},
                              {0, 3, "PROF3", "1h00"}, {1, 6, "PROF4", ""},     {1, 6, "PROF5", ""},
                              {0, 1, "PROF6", "1h00"}};
  for (Cardinal n = 1; n <= 7; ++n) {
    SCOPED_TRACE(n);
    const TLigneCours& l = b.Lignes[n];
    EXPECT_EQ(l.Genre, attendus[n - 1].genre);
    EXPECT_EQ(l.Etendue, attendus[n - 1].etendue);
    EXPECT_EQ(T(l, kColProf), attendus[n - 1].prof);
    EXPECT_EQ(T(l, kColDuree), attendus[n - 1].duree);
    EXPECT_EQ(T(l, kColMatiere), attendus[n - 1].duree[0] ? "MATHS" : "");
  }
}

TEST(LignesCoursListe, WeeksCutByPeriodAndBySession) {
  const D dix = D::Intervalle(1, 10);
  TRessourceCoursImprimee a = Res("A", dix), b = Res("B", D::Intervalle(5, 10));
  EXPECT_EQ(DecouperParPeriodes(dix, dix, {&a, &b}), (std::vector<D>{D::Intervalle(1, 4), D::Intervalle(5, 10)}));
  EXPECT_EQ(DecouperParPeriodes(dix, dix, {&a}), std::vector<D>{dix});
  // B in the middle of a run, and weeks of B outside W (of the course) as
  // runs of their own.
  TRessourceCoursImprimee c = Res("C", Semaines({{3, 4}, {12, 13}}));
  EXPECT_EQ(DecouperParPeriodes(dix, D::Intervalle(1, 13), {&c}),
            (std::vector<D>{D::Intervalle(1, 2), D::Intervalle(3, 4), D::Intervalle(5, 10), D::Intervalle(12, 13)}));

  // Per session: gaps allowed, a new group where the resources change.
  const D w = Semaines({{1, 3}, {5, 5}});
  TRessourceCoursImprimee d = Res("D", Semaines({{1, 2}, {5, 5}}));
  EXPECT_EQ(DecouperParSeances(w, {&a, &d}),
            (std::vector<D>{D::Intervalle(1, 2), D::Intervalle(3, 3), D::Intervalle(5, 5)}));
  EXPECT_EQ(DecouperParSeances(w, {&a}), std::vector<D>{w});
  EXPECT_TRUE(DecouperParSeances(D{}, {&a}).empty());
}

TEST(LignesCoursListe, PeriodTextsPerPeriodAndPerSession) {
  {
    TOptionsLignesCours o = Options(50);
    o.ParPeriode = true;
    TConstructeurLignesCours b(o);
    TCoursImprime c = Cours(0, 0, 0);
    c.Professeurs = {Res("A", D::Intervalle(1, 10)), Res("B", D::Intervalle(5, 10))};
    b.AjouterCours(c);
    ASSERT_EQ(b.Lignes.Nombre(), 3u);
    EXPECT_EQ(T(b.Lignes[1], kColProf), "A");
    EXPECT_EQ(b.Lignes[1].Etendue, 1u);
    EXPECT_EQ(b.Lignes[2].Etendue, 2u);
    EXPECT_EQ(T(b.Lignes[3], kColProf), "B");
    EXPECT_NE(T(b.Lignes[1], kColPeriode), T(b.Lignes[2], kColPeriode));
  }
  {
    TOptionsLignesCours o = Options(50);
    o.ParSeance = true;
    TConstructeurLignesCours b(o);
    TCoursImprime c = Cours(1, 0, 0);
    c.Semaines = c.SemainesCours = D::Intervalle(2, 4);
    c.Professeurs[0].Semaines = c.Semaines;
    b.AjouterCours(c);
    ASSERT_EQ(b.Lignes.Nombre(), 3u);  // one row per week
    const char* dates[] = {"le 09 sept.", "le 16 sept.", "le 23 sept."};
    for (Cardinal n = 1; n <= 3; ++n) EXPECT_EQ(T(b.Lignes[n], kColPeriode), dates[n - 1]) << n;
    // A mobile course not placed keeps one row, with its sessions' count.
    c.Mobile = true;
    c.Etat = 3;
    TConstructeurLignesCours m(o);
    m.AjouterCours(c);
    ASSERT_EQ(m.Lignes.Nombre(), 1u);
    EXPECT_EQ(T(m.Lignes[1], kColPeriode), "10 séances mobiles");
    EXPECT_EQ(T(m.Lignes[1], kColMobile), "M");
  }
}

TEST(LignesCoursListe, KindRulesOfParentsAndChildren) {
  struct Cas {
    Byte genre;
    bool commun;
    const char* duree;
  };
  // A parent writes what all its children share, a child what it does not.
  for (const Cas& k : {Cas{2, false, "1h00"}, Cas{2, true, "1h00"}, Cas{0, true, "1h00"}, Cas{0, false, ""},
                       Cas{1, true, ""}, Cas{1, false, "1h00"}}) {
    SCOPED_TRACE(testing::Message() << int(k.genre) << k.commun);
    TConstructeurLignesCours b(Options(50));
    TCoursImprime c = Cours(1, 0, 0);
    c.Genre = k.genre;
    c.Duree.Commun = k.commun;
    c.Memo = {"note", k.commun};
    b.AjouterCours(c);
    const TLigneCours& l = b.Lignes[1];
    EXPECT_EQ(T(l, kColDuree), k.duree);
    EXPECT_EQ(T(l, kColMemo), k.duree[0] ? "note" : "");
    EXPECT_EQ(l.Indentation, k.genre == 0 ? 1 : k.genre == 1 ? 2 : 0);
    EXPECT_EQ(l.Styles[kColMatiere] & kStyleItalique, k.genre == 0 ? kStyleItalique : 0);
    EXPECT_EQ(l.AfficherEtat, k.genre != 0);  // no state picture for a parent
    EXPECT_EQ(l.Fonds[kColDuree] != clWhite, k.genre != 2);  // the family's bar
  }
}

TEST(LignesCoursListe, AChildOutsideTheWorkingWeeksIsGrey) {
  TConstructeurLignesCours b(Options(50));
  TCoursImprime c = Cours(1, 0, 0);
  c.Genre = 1;
  c.DernierFils = true;
  c.Semaines = D{};
  b.AjouterCours(c);
  const TLigneCours& l = b.Lignes[1];
  const TColor gris = RGB(128, 128, 128);
  for (int col : {2, 3, 5, 6, 10, 12, 13, 14, 23, 24, 25}) EXPECT_EQ(l.CouleursPolice[col], gris) << col;
  for (int col : {1, 4, 9, 15, 22}) EXPECT_EQ(l.CouleursPolice[col], c.CouleurEtat) << col;
  EXPECT_EQ(l.Indentation, 3);  // the last child
}

TEST(LignesCoursListe, BlackAndWhiteTexts) {
  TOptionsLignesCours o = Options(50);
  o.NoirEtBlanc = true;
  TConstructeurLignesCours b(o);
  TCoursImprime c = Cours(1, 0, 0);
  c.Variable = true;
  c.Protection = true;
  c.Etat = 5;
  b.AjouterCours(c);
  const TLigneCours& l = b.Lignes[1];
  EXPECT_EQ(T(l, kColFractionnement), "V");
  EXPECT_EQ(T(l, kColEtat), "Tjrs posé");
  EXPECT_FALSE(l.AfficherEtat);
  EXPECT_FALSE(l.AfficherFractionnement);
  EXPECT_TRUE(l.ProtectionAffichee);
  EXPECT_EQ(l.Fonds[kColCouleur], clWhite);
}

TEST(LignesCoursListe, GroupingColoursAlternate) {
  TOptionsLignesCours o = Options(50);
  o.RegroupementEnTete = true;
  TConstructeurLignesCours b(o);
  for (const char* r : {"R1", "R1", "R2", "R3"}) {
    TCoursImprime c = Cours(1, 0, 0);
    c.Regroupement = r;
    b.AjouterCours(c);
  }
  const TColor a = RGB(255, 0, 128), bb = RGB(0, 128, 255);
  EXPECT_EQ(b.Lignes[1].Fonds[kColRegroupement], a);
  EXPECT_EQ(b.Lignes[2].Fonds[kColRegroupement], a);
  EXPECT_EQ(b.Lignes[3].Fonds[kColRegroupement], bb);
  EXPECT_EQ(b.Lignes[4].Fonds[kColRegroupement], a);
  EXPECT_EQ(b.Lignes[1].CouleursPolice[kColRegroupement], clWhite);
}

TEST(LignesCoursListe, TextsCutAndModificationDates) {
  TTextesLigneCours t;
  t.Definir(kColPond, "123456789012345678");
  t.Definir(kColDuree, "2h");
  t.Definir(kColPond, "1");
  EXPECT_EQ(t[kColDuree], "2h");
  EXPECT_EQ(t[kColPond], "1");
  t.Definir(kColDuree, std::string(40, 'x'));
  EXPECT_EQ(t[kColDuree].size(), 15u);
  EXPECT_EQ(t[kColPond], "1");
  EXPECT_EQ(t[kColMemo], "");

  const TDateTime jour = EncodeDate(2024, 10, 3) + 0.5;
  EXPECT_EQ(TexteDateModificationCours(34699.9, jour), "");
  EXPECT_EQ(TexteDateModificationCours(jour, jour), FormatDateTime("tt", jour));
  EXPECT_EQ(TexteDateModificationCours(jour - 1, jour), FormatDateTime("c", jour - 1));
  EXPECT_EQ(TexteEtatCoursImprime(0), "En échec");
  EXPECT_EQ(TexteEtatCoursImprime(6), "");
}

}  // namespace lignescoursliste_test
