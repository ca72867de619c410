/*
 * Checks the place intervals that courses and resources carry, each a range of places with a kind
 * and a set of weeks. The tests on a base add, remove, copy or delete intervals, then look at what
 * the tables hold, mainly as sorted text for one owner. Courses and resources have separate
 * tables, and the table number passed to a call chooses between them. Cutting two ranges and
 * converting a range to another week grid are tested on plain values, without a base.
 */
#include "data/courses/SupResea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupDisponibiliteCours.h"

namespace {

using coursdetest::BaseDeCours;

TypeDomaineHebdomadaire SemRes(Integer a, Integer b) { return TypeDomaineHebdomadaire::Intervalle(a, b); }

class Intervalles : public BaseDeCours {
 protected:
  // The owner's records in index order: "kind:first-last[weeks]".
  static std::vector<std::string> Liste(Integer table, Cardinal o) {
    TUniteTable<TFicheIndisponibilite>& u =
        table == TableIntervallesRessources ? UniteIndisponibilites : UniteIndisponibilitesCours;
    std::vector<std::string> r;
    // The first routine sets the owner in the index key, the second ends the walk at the first
    // record of another owner, and the third answers false to go on to the next record.
    u.PourChaqueDepuis(
        IndexIndisponibilites::RessourceType, [&] { u.Fiche()->Ressource = o; },
        [&] { return u.Fiche()->Ressource == o; },
        [&] {
          const TFicheIndisponibilite& f = *u.Fiche();
          r.push_back(std::to_string(f.Type) + ":" + std::to_string(f.PremierePlace) + "-" +
                      std::to_string(f.DernierePlace) + TMethodesDomaine::EnsembleEnTexte(f.Semaines, 52));
          return false;
        });
    // The order is that of the text, so expected lists must follow it: kind 0 comes before kind 1,
    // and "1:10-12" before "1:8-9".
    std::sort(r.begin(), r.end());
    return r;
  }
};

TEST(DecouperIntervalles, OverlapAndRemaindersWithTheirSides) {
  // a to b is the new range and c to d the one it meets; p to q is their overlap. g1 to g2 and d1
  // to d2 are what is left on each side, with gn and dn true where that part comes from the new
  // range. For 10-20 against 15-25 the overlap is 15-20, the left part 10-14 is new and the right
  // part 21-25 is not.
  struct Cas { Integer a, b, c, d, p, q, g1, g2; bool gn; Integer d1, d2; bool dn; };
  const Cas cas[] = {
      {10, 20, 15, 25, 15, 20, 10, 14, true, 21, 25, false},
      {15, 25, 10, 20, 15, 20, 10, 14, false, 21, 25, true},
      {10, 20, 10, 20, 10, 20, -1, -1, false, -1, -1, false},
      {12, 14, 10, 20, 12, 14, 10, 11, false, 15, 20, false},
  };
  for (const Cas& c : cas) {
    const TDecoupageIntervalles x = DecouperIntervalles(c.a, c.b, c.c, c.d);
    EXPECT_EQ(x.Premiere, c.p);
    EXPECT_EQ(x.Derniere, c.q);
    EXPECT_EQ(x.Gauche.Premiere, c.g1);
    if (c.g1 >= 0) {
      EXPECT_EQ(x.Gauche.Derniere, c.g2);
      EXPECT_EQ(x.Gauche.CoteNouveau, c.gn);
    }
    EXPECT_EQ(x.Droite.Premiere, c.d1);
    if (c.d1 >= 0) {
      EXPECT_EQ(x.Droite.Derniere, c.d2);
      EXPECT_EQ(x.Droite.CoteNouveau, c.dn);
    }
  }
}

// Additions, removals, and their merges and cuts, on a course and on a
// resource (the same operations for both tables).
TEST_F(Intervalles, MergesAndCuts) {
  struct Pas { bool ajouter; Integer premiere, derniere; Byte genre; TypeDomaineHebdomadaire semaines; };
  struct Cas { const char* nom; std::vector<Pas> pas; std::vector<std::string> resultat; };
  const TypeDomaineHebdomadaire a = SemRes(1, 4), b = SemRes(3, 8);
  // Kind 1 is an unavailability and kind 0 a wish. An unavailability wins: with weeks 1 to 4
  // unavailable, a wish for weeks 3 to 8 on the same places keeps only 5 to 8. Where two intervals
  // of one kind overlap, the shared places take the union of the weeks, 1 to 8 for a and b, and
  // the ends keep their own.
  const Cas cas[] = {
      {"touching, same weeks: merged", {{true, 10, 12, 1, a}, {true, 13, 15, 1, a}}, {"1:10-15[1..4]"}},
      {"touching, other weeks: apart", {{true, 10, 12, 1, a}, {true, 13, 15, 1, b}}, {"1:10-12[1..4]", "1:13-15[3..8]"}},
      {"overlapping, other weeks: cut in three",
       {{true, 10, 20, 1, a}, {true, 15, 25, 1, b}},
       {"1:10-14[1..4]", "1:15-20[1..8]", "1:21-25[3..8]"}},
      {"inside, same weeks: nothing changes", {{true, 10, 20, 1, a}, {true, 12, 14, 1, a}}, {"1:10-20[1..4]"}},
      {"removed over all its weeks", {{true, 10, 20, 1, a}, {false, 12, 14, 1, a}}, {"1:10-11[1..4]", "1:15-20[1..4]"}},
      {"removed over some of its weeks",
       {{true, 10, 20, 1, a}, {false, 12, 14, 1, SemRes(1, 2)}},
       {"1:10-11[1..4]", "1:12-14[3..4]", "1:15-20[1..4]"}},
      {"an unavailability removes the wish under it",
       {{true, 10, 20, 0, a}, {true, 12, 14, 1, a}},
       {"0:10-11[1..4]", "0:15-20[1..4]", "1:12-14[1..4]"}},
      {"no wish where unavailable in all its weeks", {{true, 10, 20, 1, a}, {true, 12, 14, 0, SemRes(2, 3)}}, {"1:10-20[1..4]"}},
      {"a wish over some unavailable weeks: the others over the whole range",
       {{true, 12, 14, 1, a}, {true, 12, 14, 0, b}},
       {"0:12-14[5..8]", "1:12-14[1..4]"}},
      {"a wish beyond the unavailable places",
       {{true, 12, 14, 1, a}, {true, 10, 16, 0, a}},
       {"0:10-11[1..4]", "0:15-16[1..4]", "1:12-14[1..4]"}},
  };
  for (Integer table : {TableIntervallesCours, TableIntervallesRessources}) {
    for (const Cas& c : cas) {
      // Each row gets an owner of its own, so records from earlier rows never show up in its list.
      const Cardinal o = table == TableIntervallesCours ? Cours(SemRes(1, 52)) : Ressource(GenreProfesseur, c.nom);
      for (const Pas& p : c.pas) {
        const bool ok = p.ajouter ? AjouterIntervalle(o, table, p.premiere, p.genre, p.semaines, p.derniere)
                                  : RetirerIntervalle(o, table, p.premiere, p.genre, p.semaines, p.derniere);
        EXPECT_TRUE(ok) << c.nom;
      }
      EXPECT_EQ(Liste(table, o), c.resultat) << c.nom << " (table " << table << ")";
    }
  }
}

TEST_F(Intervalles, MissingOwnersChangeNothing) {
  const Cardinal c = Cours(SemRes(1, 52));
  ASSERT_TRUE(AjouterIntervalle(c, TableIntervallesCours, 1, 1, SemRes(1, 2), 3));
  EXPECT_FALSE(AjouterIntervalle(999, TableIntervallesCours, 1, 1, SemRes(1, 2), 3));
  EXPECT_FALSE(RetirerIntervalle(999, TableIntervallesCours, 1, 1, SemRes(1, 2), 3));
  EXPECT_FALSE(SupprimerRelationsDuCours(999, TableIntervallesCours));
  EXPECT_FALSE(SupprimerIntervallesDeGenre(999, TableIntervallesRessources, 1));
  EXPECT_EQ(XiNombreFiches(IndisponibilitesCours()), 1u);
}

TEST_F(Intervalles, CopyAndDeletion) {
  const Cardinal c = Cours(SemRes(1, 52)), d = Cours(SemRes(1, 52));
  AjouterIntervalle(c, TableIntervallesCours, 1, 1, SemRes(1, 2), 3);
  AjouterIntervalle(c, TableIntervallesCours, 8, 0, SemRes(4, 5), 9);
  EXPECT_TRUE(CopierIntervalles(TableIntervallesCours, c, d));
  EXPECT_EQ(Liste(TableIntervallesCours, d), Liste(TableIntervallesCours, c));
  // Without the size, two empty lists would pass as a good copy.
  EXPECT_EQ(Liste(TableIntervallesCours, d).size(), 2u);
  EXPECT_TRUE(SupprimerIntervallesDeGenre(d, TableIntervallesCours, 0));
  EXPECT_EQ(Liste(TableIntervallesCours, d), std::vector<std::string>{"1:1-3[1..2]"});
  EXPECT_TRUE(SupprimerRelationsDuCours(c, TableIntervallesCours));
  EXPECT_TRUE(Liste(TableIntervallesCours, c).empty());

  const Cardinal r1 = Ressource(GenreProfesseur, "A"), r2 = Ressource(GenreSalle, "B");
  AjouterIntervalle(r1, TableIntervallesRessources, 1, 1, SemRes(1, 2), 3);
  AjouterIntervalle(r2, TableIntervallesRessources, 1, 0, SemRes(1, 2), 3);
  TEnsembleNumeros liste;
  TableIndInitialiser(liste);
  TableIndInsererTrie(r2, liste);
  TableIndInsererTrie(r1, liste);
  SupprimerIntervallesListeRessources(liste);
  EXPECT_EQ(liste.NombreElements, 2u);  // left as it was
  EXPECT_TRUE(Liste(TableIntervallesRessources, r1).empty());
  EXPECT_TRUE(Liste(TableIntervallesRessources, r2).empty());
}

TEST(ConvertirIntervalle, ToAChangedGrid) {
  struct Cas {
    const char* nom;
    TGrilleSemaine fichier, courante;
    Integer premiere, derniere;
    bool ok;
    Integer p2, d2;
  };
  // Bit 1 is Monday and bit 5 Friday. weekEnd has bits 6 and 7 only, so it shares no day with
  // lundiVendredi.
  const Byte lundiVendredi = 0b0111110, sansLundi = 0b0111100, weekEnd = 0b11000000;
  // A grid is places per hour, places per day and worked days, and a place is the rank of its day
  // among the worked days times the places per day, plus the slot. Place 25 is slot 5 of Tuesday:
  // with 40 places a day it becomes 40 + 10 = 50, and once Monday is gone Tuesday has rank 0 and
  // it becomes 5. An end slot past a shorter day stops at its last place, 18 becoming 9.
  const Cas cas[] = {
      {"same grid", {2, 20, lundiVendredi}, {2, 20, lundiVendredi}, 25, 30, true, 25, 30},
      {"twice the places per hour", {2, 20, lundiVendredi}, {4, 40, lundiVendredi}, 25, 30, true, 50, 60},
      {"Monday no longer worked: Tuesday becomes rank 0", {2, 20, lundiVendredi}, {2, 20, sansLundi}, 25, 30, true, 5, 10},
      {"a run from Monday starts on Tuesday", {2, 20, lundiVendredi}, {2, 20, sansLundi}, 5, 30, true, 0, 10},
      {"only non-working days left", {2, 20, lundiVendredi}, {2, 20, sansLundi}, 0, 19, false, 0, 0},
      {"every day gone", {2, 20, lundiVendredi}, {2, 20, weekEnd}, 20, 45, false, 0, 0},
      {"the end slot within the shorter day", {2, 20, lundiVendredi}, {2, 10, lundiVendredi}, 5, 18, true, 5, 9},
  };
  for (const Cas& c : cas) {
    Integer p = c.premiere, d = c.derniere;
    EXPECT_EQ(ConvertirIntervalle(p, d, c.fichier, c.courante), c.ok) << c.nom;
    if (!c.ok) continue;
    EXPECT_EQ(p, c.p2) << c.nom;
    EXPECT_EQ(d, c.d2) << c.nom;
  }
}

}  // namespace
