#include "ui/skin/dialogs/ReglesDomaine.h"

#include <gtest/gtest.h>

#include "framework/Calendrier.h"
#include "platform/SysUtils.h"
#include "platform/qt/WinApi.h"
#include "ui/skin/dialogs/SemainesEssai.h"

using namespace ReglesDomaine;

namespace {

struct Touches {
  bool shift = false, ctrl = false;
};
constexpr Touches kAucune{}, kShift{true, false}, kCtrl{false, true};

// One gesture: down on the first week, moves over the next ones, up on the last.
void Geste(TSelectionSemaines& s, D7& domaine, std::initializer_list<Integer> semaines, Touches t = kAucune) {
  auto it = semaines.begin();
  s.Appuyer(*it, t.shift, t.ctrl, domaine);
  for (++it; it != semaines.end(); ++it) s.Deplacer(*it, t.shift, t.ctrl, domaine);
  s.Relacher(*(semaines.end() - 1), t.shift, t.ctrl, domaine);
}

TSelectionSemaines Selection(TypeModeEditionCustomDomaine mode, D7 relief = D7::Intervalle(1, 52)) {
  TSelectionSemaines s;
  s.Mode = mode;
  s.Relief = relief;
  return s;
}

}  // namespace

TEST(ReglesDomaine, ActiveWeeksKeepInertOnesAsTheyWere) {
  D7 relief = D7::Intervalle(1, 10), domaine = Semaines({2, 12});
  EXPECT_EQ(DomaineEnRelief(domaine, relief), Semaines({2}));
  EXPECT_EQ(AffecterDomaineEnRelief(domaine, relief, Semaines({5, 11})), Semaines({5, 12}));
  EXPECT_EQ(EspacerSemaines(D7::Intervalle(10, 20), 2), Semaines({10, 12, 14, 16, 18, 20}));
  EXPECT_EQ(EspacerSemaines(D7::Intervalle(1, 7), 3), Semaines({1, 4, 7}));
  EXPECT_EQ(RangDansDomaine(7, Semaines({3, 5, 7})), 3);
  EXPECT_EQ(RangDansDomaine(4, Semaines({3, 5, 7})), 0);
}

TEST(ReglesDomaine, DragThenShiftClickRestartsFromTheDomainBeforeTheDrag) {
  auto s = Selection(meDomaine);
  D7 d;
  Geste(s, d, {5, 6, 7, 8});
  EXPECT_EQ(d, D7::Intervalle(5, 8));
  Geste(s, d, {12}, kShift);
  EXPECT_EQ(d, D7::Intervalle(5, 12));
  Geste(s, d, {3}, kShift);
  EXPECT_EQ(d, D7::Intervalle(3, 5));
}

TEST(ReglesDomaine, ADragTogglesByTheStartWeekAndLeavesInertWeeks) {
  D7 relief = D7::Intervalle(1, 52);
  relief.Exclure(6).Exclure(7).Exclure(14);
  auto s = Selection(meDomaine, relief);
  struct Cas {
    D7 avant;
    std::initializer_list<Integer> geste;
    D7 apres;
  } cas[] = {
      {D7::Intervalle(3, 10), {4, 5, 6, 7, 8, 9}, Semaines({3, 6, 7, 10})},  // from a selected week: clears
      {D7(), {12, 13, 14, 15}, Semaines({12, 13, 15})},                    // from an unselected one: selects
      {D7::Intervalle(3, 10), {9, 8, 7, 6, 5}, Semaines({3, 4, 6, 7, 10})},  // backwards
  };
  for (const auto& c : cas) {
    D7 d = c.avant;
    Geste(s, d, c.geste);
    EXPECT_EQ(d, c.apres);
  }
  // A click on an inert week starts nothing.
  D7 d = Semaines({6});
  EXPECT_FALSE(s.Appuyer(7, false, false, d));
  EXPECT_EQ(d, Semaines({6}));
}

TEST(ReglesDomaine, ADragBackOverCellsUndoesThem) {
  auto s = Selection(meDomaine);
  D7 d;
  s.Appuyer(5, false, false, d);
  s.Deplacer(9, false, false, d);
  EXPECT_EQ(d, D7::Intervalle(5, 9));
  TIntervalle r;
  s.Deplacer(6, false, false, d, &r);
  EXPECT_EQ(d, D7::Intervalle(5, 6));
  EXPECT_EQ(r.Debut, 5);
  EXPECT_EQ(r.Fin, 9);
}

TEST(ReglesDomaine, ListModeClickCtrlAndShift) {
  auto s = Selection(meDomaineCommeListe);
  D7 d = Semaines({1, 2});
  struct Cas {
    Integer semaine;
    Touches t;
    D7 apres;
  } cas[] = {
      {10, kAucune, Semaines({10})},                          // a plain click keeps only that week
      {15, kShift, D7::Intervalle(10, 15)},                   // Shift adds from the anchor
      {12, kCtrl, D7::Intervalle(10, 15) - Semaines({12})},  // Ctrl toggles
      {20, kCtrl, D7::Intervalle(10, 15) - Semaines({12}) + Semaines({20})},
      {17, kShift, D7::Intervalle(10, 15) - Semaines({12}) + D7::Intervalle(17, 20)},  // anchor 20 selected: adds
      {11, kCtrl, D7::Intervalle(10, 15) - Semaines({11, 12}) + D7::Intervalle(17, 20)},
      {13, kShift, Semaines({10, 14, 15}) + D7::Intervalle(17, 20)},  // anchor 11 unselected: removes
  };
  for (const auto& c : cas) {
    Geste(s, d, {c.semaine}, c.t);
    EXPECT_EQ(d, c.apres) << c.semaine;
  }
}

TEST(ReglesDomaine, OneWeekModeAndInertWeeks) {
  D7 relief = D7::Intervalle(1, 52);
  relief.Exclure(20);
  auto s = Selection(meUneSeuleSemaine, relief);
  D7 d = Semaines({5});
  // A click on an inert week starts no gesture and changes nothing...
  EXPECT_FALSE(s.Appuyer(20, false, false, d));
  EXPECT_EQ(d, Semaines({5}));
  // ... a gesture that ends on one empties the domain.
  Geste(s, d, {19, 20});
  EXPECT_EQ(d, D7());
  Geste(s, d, {3, 4});
  EXPECT_EQ(d, Semaines({4}));
}

TEST(ReglesDomaine, WithoutDragOrWithShiftTheGestureStaysInItsCell) {
  auto s = Selection(meDomaine);
  s.WithDrag = false;
  D7 d;
  Geste(s, d, {5, 6, 9});
  EXPECT_EQ(d, Semaines({5}));
  EXPECT_EQ(s.Etat.Courante, 5);
  // Periods, frequencies and months do not select on the row.
  for (auto mode : {mePeriode, meFrequence, meMois}) {
    auto t = Selection(mode);
    D7 vide;
    EXPECT_FALSE(t.Appuyer(3, false, false, vide));
    EXPECT_EQ(vide, D7());
  }
}

TEST(ReglesDomaine, CellGeometryAndLabels) {
  EXPECT_EQ(RectCellule(3, 10, 20), TRect(21, 0, 31, 20));
  EXPECT_EQ(CelluleSousX(-4, 10, 52), 1);
  EXPECT_EQ(CelluleSousX(25, 10, 52), 3);
  EXPECT_EQ(CelluleSousX(900, 10, 52), 52);
  EXPECT_TRUE(DansLaRangee(521, 0, 10, 52, 20));
  EXPECT_FALSE(DansLaRangee(522, 0, 10, 52, 20));
  const TDateTime debut = EncodeDate(2026, 8, 31);
  EXPECT_EQ(LibelleCourt(TMethodesCalendrier::LibelleSemaine(12, false, debut), true, false), "2");
  EXPECT_EQ(LibelleCourt("12", false, false), "12");
  EXPECT_EQ(LibelleCourt("12", false, true), "2");
}

TEST(ReglesDomaine, ValueEntry) {
  struct Cas {
    const char* texte;
    Integer valeur;
    bool change, hors;
    Integer nouvelle;
  } cas[] = {
      {"999", -1, false, false, 0},  // "999" over a negative value keeps it
      {"7", -1, true, false, 7},
      {"60", 5, false, true, 0},     // above the maximum
      {"0", 5, false, true, 0},      // below the minimum
      {"5", 5, false, false, 0},     // unchanged
      {"", 5, false, false, 0},      // unreadable: nothing
  };
  for (const auto& c : cas) {
    auto r = AppliquerSaisieValeur(c.texte, c.valeur, 1, 52);
    EXPECT_EQ(r.Change, c.change) << c.texte;
    EXPECT_EQ(r.HorsIntervalle, c.hors) << c.texte;
    if (c.change) {
      EXPECT_EQ(r.Nouvelle, c.nouvelle);
    }
  }
  EXPECT_TRUE(AppliquerSaisieValeur("99", 5, -1, -1).Change);  // no bounds
  EXPECT_EQ(TexteSaisieValeur(-3), "999");
  EXPECT_EQ(TexteValeur(-3), "xxx");
  EXPECT_EQ(TexteValeur(12), "12");
}

TEST(ReglesDomaine, LastDayEndsItsWeek) {
  const TDateTime debut = EncodeDate(2026, 9, 3);
  TDateTime fin = debut + 6;
  Integer n = 0;
  BornerDernierJour(debut, fin, n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(fin, debut + 6);
  fin = debut + 9;  // the middle of week 2
  BornerDernierJour(debut, fin, n);
  EXPECT_EQ(fin, debut + 13);
  EXPECT_EQ(n, 2);
}

TEST(ReglesDomaine, MonthsShownFromTheFirstDay) {
  TGeometrieMois g;
  g.Calculer(EncodeDate(2026, 9, 3), 52, 10, 0);
  EXPECT_EQ(g.DernierJour, EncodeDate(2027, 9, 1));
  EXPECT_EQ(g.NombreMois(), 12);  // September to August
  g.Calculer(EncodeDate(2026, 9, 20), 52, 10, 0);
  ASSERT_EQ(g.NombreMois(), 13);  // September to September
  Integer premier = g.XFinMois(1) - std::max<Integer>(0, g.XDebutMois(1)), octobre = g.XFinMois(2) - g.XDebutMois(2);
  Integer dernier = 520 - g.XDebutMois(13);
  EXPECT_LT(premier, octobre);
  EXPECT_LT(dernier, octobre);
  EXPECT_LT(g.XPremierMois, 0);
  EXPECT_EQ(g.PixelsParMilleJours, MulDiv(520, 1000, 363));
  // The month under a point.
  EXPECT_EQ(g.MoisSousPosition(5), 1);
  EXPECT_EQ(g.MoisSousPosition(g.XFinMois(1) + 2), 2);
  EXPECT_EQ(g.MoisSousPosition(515), 13);
}

TEST(ReglesDomaine, MonthGestures) {
  TSelectionMois s;
  s.NombreMois = 12;
  TypeEnsembleMois masque;
  // From 3 September, March to May are months 7 to 9.
  auto geste = [&](std::initializer_list<Integer> mois) {
    auto it = mois.begin();
    s.Appuyer(*it, false, false, true, masque);
    for (++it; it != mois.end(); ++it) s.Deplacer(*it, masque);
    s.Relacher(*(mois.end() - 1), masque);
  };
  geste({7, 8, 9});
  EXPECT_EQ(masque.Bits, Word((1 << 7) | (1 << 8) | (1 << 9)));
  geste({8, 9});  // starting on a selected month clears the range
  EXPECT_EQ(masque.Bits, Word(1 << 7));
  // A month without an active week starts nothing.
  EXPECT_FALSE(s.Appuyer(3, false, false, false, masque));
  EXPECT_EQ(masque.Bits, Word(1 << 7));
}

TEST(ReglesDomaine, PeriodMarkersDrop) {
  TGeometriePeriodes g{10, 52, 521};
  D7 debuts = Semaines({14, 27, 40});
  auto semaines = MarqueursDePeriodes(debuts);
  ASSERT_EQ(semaines, (std::vector<Integer>{1, 14, 27, 40}));
  EXPECT_EQ(g.GaucheMarqueur(14), 126);
  EXPECT_EQ(g.GaucheMarqueur(1), 1);
  EXPECT_EQ(PeriodeSousPosition(semaines, g, 130), 2);
  EXPECT_EQ(PeriodeSousPosition(semaines, g, 100), 0);
  EXPECT_EQ(PeriodeDeSemaine(semaines, 30), 3);
  struct Cas {
    std::vector<Integer> semaines;
    Integer p, gauche;
    TActionLacher action;
    bool agrandir;
    Integer semaine;
  } cas[] = {
      {semaines, 3, g.GaucheMarqueur(14), TActionLacher::Supprimer, false, 14},  // onto period 2's start
      {semaines, 3, g.GaucheMarqueur(40), TActionLacher::Supprimer, true, 40},   // onto period 4's
      {{1, 14, 27}, 3, 515, TActionLacher::Supprimer, true, 52},                 // past the last week
      {semaines, 3, g.GaucheMarqueur(20), TActionLacher::Deplacer, false, 20},
      {semaines, 3, g.GaucheMarqueur(27) + 2, TActionLacher::Selectionner, false, 27},
      {semaines, 3, g.GaucheMarqueur(20) + 6, TActionLacher::Deplacer, false, 21},  // nearest boundary
  };
  for (const auto& c : cas) {
    auto d = DecisionLacher(c.semaines, g, c.p, c.gauche);
    EXPECT_EQ(d.Action, c.action) << c.gauche;
    EXPECT_EQ(d.AgrandirPrecedent, c.agrandir) << c.gauche;
    if (c.action != TActionLacher::Supprimer || c.semaine != 52) {
      EXPECT_EQ(d.Semaine, c.semaine) << c.gauche;
    }
  }
  // The travel keeps the centre between the neighbours' centres.
  auto course = CourseMarqueur(semaines, g, 3);
  EXPECT_EQ(course.Gauche, 130);
  EXPECT_EQ(course.Droite, 391);
  // A double-click in the first and the second half of week 8.
  EXPECT_EQ(g.SemaineLaPlusProche(73), 8);
  EXPECT_EQ(g.SemaineLaPlusProche(79), 9);
}

TEST(ReglesDomaine, Layout) {
  TParametresDisposition p;
  p.Largeur = 640;
  p.Hauteur = 60;
  p.Mode = mePeriode;
  p.InfosMois = true;
  p.HauteurPoliceMois = 12;
  p.HauteurPolicePeriodes = 11;
  p.LibelleVide = false;
  p.AvecBouton = true;
  auto d = Disposer(p);
  EXPECT_EQ(d.BandeMois.Top, 60 - 12 - 7);
  EXPECT_EQ(d.BandeMois.Height, 16);
  EXPECT_EQ(d.Rangee.Left, 80);
  EXPECT_EQ(d.Rangee.Width, ((640 - 80 - 70 - 1) / 52) * 52 + 2);
  EXPECT_EQ(d.Bouton.Left, 80 + d.Rangee.Width);
  EXPECT_TRUE(d.BandePeriodes.Visible);
  EXPECT_EQ(d.Rangee.Top, d.BandePeriodes.Height + 1);
  EXPECT_EQ(d.Rangee.Top + d.Rangee.Height, 60 - 16 - 2 - d.BandePeriodes.Height - 2);
  // Without caption, total or value, the caption column disappears.
  p.LibelleVide = true;
  p.Mode = meDomaine;
  d = Disposer(p);
  EXPECT_EQ(d.Rangee.Left, 0);
  EXPECT_FALSE(d.Libelle.Visible);
  EXPECT_FALSE(d.BandePeriodes.Visible);
  EXPECT_EQ(d.Rangee.Top, 1);
  // A right margin narrows a row without a button; a row with one keeps
  // its button's room only; the months band keeps the margin free in both.
  p.MargeDroite = 97;
  d = Disposer(p);
  EXPECT_EQ(d.Rangee.Width, ((640 - 70 - 1) / 52) * 52 + 2);
  EXPECT_EQ(d.BandeMois.Width, 640 - 2 - 97);
  p.AvecBouton = false;
  d = Disposer(p);
  EXPECT_EQ(d.Rangee.Width, 640 - 97);
  EXPECT_EQ(d.BandeMois.Width, 640 - 2 - 97);
  p.MargeDroite = 0;
  d = Disposer(p);
  EXPECT_EQ(d.Rangee.Width, 640);
}
