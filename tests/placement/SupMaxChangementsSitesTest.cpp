#include "placement/SupMaxChangementsSites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace {

using namespace placement;

struct TCours {
  Integer Place, Duree;
  TSitesMasques Sites;
};

using TRefus = std::map<Integer, Masque>;  // place -> refused weeks

struct Collecte : TContrainteMaxChangement::Refus {
  TRefus refus;
  void Refuser(Integer place, Masque semaines) override { refus[place] |= semaines; }
};

// Week by week, the courses of the day in place order with the course being
// placed at each start place, those that overlap it left out.
TRefus CompteDirect(const std::vector<TCours>& cours, const TSitesMasques& sitesCours, Integer p, Integer jours,
                    Integer n, Integer maximum) {
  TRefus r;
  std::vector<TCours> tries = cours;
  std::sort(tries.begin(), tries.end(), [](const TCours& x, const TCours& y) { return x.Place < y.Place; });
  for (Integer jour = 0; jour < jours; ++jour) {
    std::vector<TCours> du;
    for (const TCours& c : tries)
      if (c.Place / p == jour) du.push_back(c);
    if (du.empty()) continue;
    for (const TSiteMasque& s : sitesCours)
      for (Integer q = jour * p; q <= jour * p + p - n; ++q)
        for (Integer w = 1; w <= 52; ++w) {
          if (!((s.Semaines >> w) & 1)) continue;
          Integer changements = 0;
          Cardinal precedent = 0;
          bool place = false;
          auto suivant = [&](Cardinal site) {
            if (precedent != 0 && site != precedent) ++changements;
            precedent = site;
          };
          for (const TCours& c : du) {
            if (!place && c.Place >= q + n) {
              suivant(s.Site);
              place = true;
            }
            if (c.Place + c.Duree > q && c.Place < q + n) continue;
            for (const TSiteMasque& t : c.Sites)
              if ((t.Semaines >> w) & 1) suivant(t.Site);
          }
          if (!place) suivant(s.Site);
          if (changements > maximum) r[q] |= Masque(1) << w;
        }
  }
  return r;
}

TRefus Chaines(TContrainteMaxChangement& m, const std::vector<TCours>& cours, const TSitesMasques& sitesCours,
               Integer maximum) {
  m.Reinitialiser(maximum);
  for (const TCours& c : cours) m.InscrireCours(c.Sites, c.Place, c.Duree);
  Collecte collecte;
  m.Appliquer(sitesCours, collecte);
  return collecte.refus;
}

// Weeks 1 to 8 split among up to three sites, one site a week.
TSitesMasques Repartir(std::mt19937& g) {
  TSitesMasques r;
  for (Integer w = 1; w <= 8; ++w) {
    if (g() % 5 == 0) continue;  // no site that week
    const Cardinal site = 1 + g() % 3;
    auto it = std::find_if(r.begin(), r.end(), [&](const TSiteMasque& x) { return x.Site == site; });
    if (it == r.end()) r.push_back({site, Masque(1) << w});
    else it->Semaines |= Masque(1) << w;
  }
  return r;
}

// A table of the worked example, then generated days: the chains give the
// same refusals as a count week by week over the day's courses. One object
// serves every case, as one evaluation serves every resource.
TEST(MaxChangementsSites, ChainsMatchTheDirectCount) {
  const Integer p = 10, jours = 3;
  const Masque s1_5 = 0b111110, s6_10 = Masque(0b11111) << 6;
  {
    // A in the morning, then B (weeks 1 to 5) or A (weeks 6 to 10); a course on A in the afternoon.
    TContrainteMaxChangement m(p, p * jours, 2);
    const std::vector<TCours> cours = {{10, 2, {{1, s1_5 | s6_10}}}, {14, 2, {{2, s1_5}, {1, s6_10}}}};
    const TRefus r = Chaines(m, cours, {{1, s1_5 | s6_10}}, 1);
    ASSERT_TRUE(r.count(17));
    EXPECT_EQ(r.at(17), s1_5);  // A, B, A: two changes, only where the morning is split
    EXPECT_FALSE(r.count(12));  // between them: A, A, B is one change
    EXPECT_EQ(r, CompteDirect(cours, {{1, s1_5 | s6_10}}, p, jours, 2, 1));
  }
  std::mt19937 g(24);
  TContrainteMaxChangement* m = nullptr;
  std::unique_ptr<TContrainteMaxChangement> possede;
  Integer nPrecedent = 0, avecRefus = 0;
  for (int essai = 0; essai < 300; ++essai) {
    const Integer n = 1 + Integer(g() % 3), maximum = Integer(g() % 3);
    if (n != nPrecedent) {
      possede = std::make_unique<TContrainteMaxChangement>(p, p * jours, n);
      m = possede.get();
      nPrecedent = n;
    }
    // Courses of the resource that do not overlap each other.
    std::vector<TCours> cours;
    for (Integer jour = 0; jour < jours; ++jour) {
      Integer q = jour * p + Integer(g() % 3);
      while (q < jour * p + p) {
        const Integer duree = 1 + Integer(g() % 3);
        if (q + duree > jour * p + p) break;
        if (g() % 2) cours.push_back({q, duree, Repartir(g)});
        q += duree + Integer(g() % 3);
      }
    }
    TSitesMasques sitesCours = Repartir(g);
    SCOPED_TRACE(essai);
    const TRefus attendu = CompteDirect(cours, sitesCours, p, jours, n, maximum);
    EXPECT_EQ(Chaines(*m, cours, sitesCours, maximum), attendu);
    avecRefus += !attendu.empty();
  }
  EXPECT_GT(avecRefus, 100);  // the generated days do reach the maximum
}

}  // namespace
