// Model-based test of the association map: random sequences of operations run
// on the map and on a plain model (a sorted multiset of pairs), compared after
// every step, for each combination of the map's options.
#include "containers/Association.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using TPaire = std::pair<Cardinal, Cardinal>;
using TMapBase = TEMPLATE_ASSOC<TraitsCardinal, TraitsCardinal>;

// Cardinal values, 0 being the default; released values are recorded.
class TMapTest : public TMapBase {
 public:
  // The leading 0 is the map's default value: storing it removes a key, which the model mirrors in
  // its branches on v == 0.
  TMapTest(bool uniques, bool liberer, bool indexer) : TMapBase(0, uniques, liberer, indexer) {}
  // Emptied here because a virtual call made from the base destructor would no longer reach this
  // class's LibererObjet, and because Liberes must still exist while it is filled.
  ~TMapTest() override { Vider(); }
  void LibererObjet(Cardinal& v) override {
    Liberes.push_back(v);
    v = 0;
  }
  // Released values since the last comparison; the test clears the list at the end of each step.
  std::vector<Cardinal> Liberes;
};

// Plain reference for the map: it searches by scanning or by lower_bound and keeps no places of
// its own. Besides the pairs it tracks the high-water marks from which the test works out the
// lengths of the map's arrays.
class TModele {
 public:
  TModele(bool uniques, bool liberer, bool indexer)
      : uniques_(uniques), liberer_(liberer), indexer_(indexer) {}

  // A multiset, because Associer can produce the same pair twice when keys repeat: with (3,1) and
  // (3,2) present, Associer(3,2) replaces the 1 and leaves two pairs (3,2).
  std::multiset<TPaire> Paires;
  std::vector<Cardinal> Liberes;
  // Since the last Vider: most pairs held at once, most free places at once, longest list of noted
  // removals, and number of places ever opened.
  Integer MaxNombre = 0, MaxLibres = 0, MaxRetraits = 0, Places = 0;

  bool Existe(Cardinal k) const { return Premiere(k) != Paires.end(); }
  // Answers the smallest value of a repeated key, since pairs with equal keys are sorted by value.
  Cardinal Objet(Cardinal k) const {
    auto it = Premiere(k);
    return it == Paires.end() ? 0 : it->second;
  }
  void Associer(Cardinal k, Cardinal v) {
    auto it = Premiere(k);
    if (v == 0) {
      if (it != Paires.end()) Retirer(it);
    } else if (it == Paires.end()) {
      Ajouter({k, v});
    } else if (it->second != v) {
      // The value is part of the sort key, so the pair is taken out and put back. Bypassing
      // Retirer and Ajouter leaves the releases and the high-water marks untouched.
      Paires.erase(it);  // replaced, not released
      Paires.insert({k, v});
    }
  }
  // The default value drops every pair of the key, whatever the ajouter flag says.
  void AssocierPaire(Cardinal k, Cardinal v, bool ajouter) {
    if (v == 0) {
      RetirerCle(k);
      return;
    }
    auto it = Paires.find({k, v});
    if (ajouter && it == Paires.end()) {
      // With unique keys, a new value for a known key replaces the old one through Associer, so
      // nothing is released.
      if (uniques_ && Existe(k)) {
        Associer(k, v);
        return;
      }
      Ajouter({k, v});
    } else if (!ajouter && it != Paires.end()) {
      Retirer(it);
    }
  }
  Integer RetirerCle(Cardinal k) {
    Integer n = 0;
    // Premiere is asked again after each removal, because Retirer has just invalidated the
    // iterator it was given.
    for (auto it = Premiere(k); it != Paires.end(); it = Premiere(k), ++n) Retirer(it);
    return n;
  }
  void Vider() {
    if (liberer_) {
      // With the value index each distinct value is released once; without it, once per pair, so a
      // value held under three keys is recorded three times.
      if (indexer_) {
        std::set<Cardinal> distinctes;
        for (auto& p : Paires) distinctes.insert(p.second);
        Liberes.insert(Liberes.end(), distinctes.begin(), distinctes.end());
      } else {
        for (auto& p : Paires) Liberes.push_back(p.second);
      }
    }
    Paires.clear();
    MaxNombre = MaxLibres = MaxRetraits = Places = 0;
  }
  // Finds the smallest key holding v; k is left as it was when nothing is found or the map has no
  // value index.
  bool CleDeObjet(Cardinal v, Cardinal& k) const {
    if (!indexer_) return false;
    bool trouve = false;
    for (auto& p : Paires)
      if (p.second == v && (!trouve || p.first < k)) {
        k = p.first;
        trouve = true;
      }
    return trouve;
  }
  std::vector<Cardinal> ClesDistinctes() const {
    std::vector<Cardinal> r;
    // Equal keys are adjacent in the sorted pairs, so comparing with the last key kept is enough
    // to drop repeats.
    for (auto& p : Paires)
      if (r.empty() || r.back() != p.first) r.push_back(p.first);
    return r;
  }
  std::vector<Cardinal> ValeursDistinctes() const {
    std::set<Cardinal> s;
    for (auto& p : Paires) s.insert(p.second);
    return {s.begin(), s.end()};
  }
  // Orders by value, then by key: each pair is swapped so that the default comparison does the
  // work, then swapped back.
  std::vector<TPaire> ParObjet() const {
    std::vector<TPaire> r;
    for (auto& p : Paires) r.push_back({p.second, p.first});
    std::sort(r.begin(), r.end());
    for (auto& p : r) std::swap(p.first, p.second);
    return r;
  }
  void NoterRetraits(Integer n) { MaxRetraits = std::max(MaxRetraits, n); }

 private:
  std::multiset<TPaire>::const_iterator Premiere(Cardinal k) const {
    // 0 is the smallest Cardinal, so the search lands on the first pair of k or, when k is absent,
    // on a greater key or the end; hence the check that follows.
    auto it = Paires.lower_bound({k, 0});
    return it != Paires.end() && it->first == k ? it : Paires.end();
  }
  void Ajouter(TPaire p) {
    Paires.insert(p);
    const Integer n = static_cast<Integer>(Paires.size());
    // With 5 places and one pair removed, the next addition brings the count back to 5 and Places
    // does not move; only a sixth pair opens a place.
    if (n > Places) Places = n;  // free places are reused before new ones
    MaxNombre = std::max(MaxNombre, n);
  }
  void Retirer(std::multiset<TPaire>::const_iterator it) {
    // Copied first, because the erase destroys the pair the iterator points to.
    const Cardinal v = it->second;
    Paires.erase(it);
    // Free places are those opened but not occupied: 8 places with 6 pairs left make 2.
    MaxLibres = std::max(MaxLibres, Places - static_cast<Integer>(Paires.size()));
    if (!liberer_) return;
    // Searched after the erase, so the pair being removed does not count as a holder of its own
    // value.
    const bool encoreTenue =
        std::any_of(Paires.begin(), Paires.end(), [&](const TPaire& p) { return p.second == v; });
    // Without the value index each removal releases the value, even if another key holds it; with
    // it, release waits for the last holder.
    if (!indexer_ || !encoreTenue) Liberes.push_back(v);
  }

  bool uniques_, liberer_, indexer_;
};

// Rounds up to a multiple of 20 by integer division: 0 stays 0, 1 and 20 give 20, 21 gives 40.
Integer Arrondi20(Integer n) { return (n + 19) / 20 * 20; }

// The three flags are, in order, unique keys, release of values and value index.
class AssociationModel : public ::testing::TestWithParam<std::tuple<bool, bool, bool>> {};

TEST_P(AssociationModel, RandomOperationsMatchTheModel) {
  const auto [uniques, liberer, indexer] = GetParam();
  // The seed is fixed, so a failing run can be replayed, and differs for each of the eight option
  // sets.
  std::mt19937 alea(20240611u + (uniques ? 1 : 0) + (liberer ? 2 : 0) + (indexer ? 4 : 0));
  // Few keys and values so that collisions are frequent; two keys with the
  // top bit set check the unsigned order.
  const std::vector<Cardinal> cles = {0, 1, 2, 3, 5, 8, 13, 21, 34, 55, 0x80000000u, 0xFFFFFFFEu};
  auto cle = [&] { return cles[alea() % cles.size()]; };
  auto valeur = [&] { return static_cast<Cardinal>(alea() % 7); };  // 0 is the default

  TMapTest m(uniques, liberer, indexer);
  TModele modele(uniques, liberer, indexer);

  for (int pas = 0; pas < 6000; ++pas) {
    const unsigned op = alea() % 100;
    std::string quoi;
    if (op < 35) {
      const Cardinal k = cle(), v = valeur();
      quoi = "Associer " + std::to_string(k) + " " + std::to_string(v);
      m.Associer(k, v);
      modele.Associer(k, v);
    } else if (op < 60) {
      const Cardinal k = cle(), v = valeur();
      const bool ajouter = alea() % 3 != 0;
      quoi = "AssocierPaire " + std::to_string(k) + " " + std::to_string(v);
      m.AssocierPaire(k, v, ajouter);
      modele.AssocierPaire(k, v, ajouter);
    } else if (op < 67) {
      const Cardinal k = cle();
      quoi = "RetirerCle " + std::to_string(k);
      ASSERT_EQ(m.RetirerCle(k), modele.RetirerCle(k)) << quoi;
    } else if (op < 77) {
      // A key walk recording removals, then carrying them out.
      quoi = "retraits differes";
      // Starts from an empty list, so that the count returned by EffectuerRetraits covers this
      // step's notes alone.
      m.OublierRetraits();
      std::vector<TPaire> notes;
      Cardinal k = 0;
      for (bool ok = m.PremiereCle(k); ok; ok = m.CleSuivante(k)) {
        const unsigned choix = alea() % 4;
        // A noted 0 asks for the whole key. The other notes name one pair, which may well not
        // exist, and valeur() can also draw 0.
        if (choix == 0) notes.push_back({k, 0});
        if (choix == 1) notes.push_back({k, valeur()});
      }
      for (auto& [ck, cv] : notes) m.MemoriserRetrait(ck, cv);
      modele.NoterRetraits(static_cast<Integer>(notes.size()));
      Integer attendu = 0;
      // The expected total counts pairs, not notes: a whole key adds as many as it holds, an exact
      // pair adds 1 if present and 0 otherwise.
      for (const TPaire& note : notes) {
        if (note.second == 0) {
          attendu += modele.RetirerCle(note.first);
        } else if (modele.Paires.count(note) > 0) {
          modele.AssocierPaire(note.first, note.second, false);
          ++attendu;
        }
      }
      ASSERT_EQ(m.EffectuerRetraits(), attendu);
    } else if (op < 78) {
      quoi = "Vider";
      m.Vider();
      modele.Vider();
    } else {
      const Cardinal k = cle(), v = valeur();
      quoi = "lectures";
      ASSERT_EQ(m.Objet(k), modele.Objet(k)) << k;
      ASSERT_EQ(m.Existe(k), modele.Existe(k)) << k;
      // Both start from the same arbitrary number, so the later comparison also proves that a
      // failed search leaves the caller's variable alone.
      Cardinal obtenue = 12345, attendue = 12345;
      ASSERT_EQ(m.CleDeObjet(v, obtenue), modele.CleDeObjet(v, attendue)) << v;
      ASSERT_EQ(obtenue, attendue);
    }
    SCOPED_TRACE(quoi + " at step " + std::to_string(pas));

    ASSERT_TRUE(m.InvariantsRespectes());
    ASSERT_EQ(m.Nombre(), static_cast<Integer>(modele.Paires.size()));
    // The order of releases is not part of the comparison, only which values were released and how
    // many times.
    std::sort(m.Liberes.begin(), m.Liberes.end());
    std::sort(modele.Liberes.begin(), modele.Liberes.end());
    ASSERT_EQ(m.Liberes, modele.Liberes);
    m.Liberes.clear();
    modele.Liberes.clear();

    // The walks, every tenth step (they are the slow part).
    if (pas % 10 != 0) continue;
    std::vector<TPaire> paires;
    Cardinal k = 0, v = 0;
    for (bool ok = m.PremierePaire(k, v); ok; ok = m.PaireSuivante(k, v)) paires.push_back({k, v});
    ASSERT_EQ(paires, std::vector<TPaire>(modele.Paires.begin(), modele.Paires.end()));
    std::vector<Cardinal> distinctes;
    for (bool ok = m.PremiereCle(k); ok; ok = m.CleSuivante(k)) distinctes.push_back(k);
    ASSERT_EQ(distinctes, modele.ClesDistinctes());
    ASSERT_EQ(m.NombreCles(), static_cast<Integer>(modele.ClesDistinctes().size()));
    std::vector<Cardinal> valeurs;
    for (bool ok = m.PremierObjet(v); ok; ok = m.ObjetSuivant(v)) valeurs.push_back(v);
    std::vector<TPaire> parObjet;
    for (bool ok = m.PremierePaireParObjet(k, v); ok; ok = m.PaireSuivanteParObjet(k, v))
      parObjet.push_back({k, v});
    // Without the value index both walks by value must end at once, even though the map holds
    // pairs.
    if (indexer) {
      ASSERT_EQ(valeurs, modele.ValeursDistinctes());
      ASSERT_EQ(parObjet, modele.ParObjet());
    } else {
      ASSERT_TRUE(valeurs.empty());
      ASSERT_TRUE(parObjet.empty());
    }
    // Observable lengths: the largest count since the map was last emptied,
    // rounded up to the step of 20.
    ASSERT_EQ(m.NombrePlaces(), modele.Places);
    ASSERT_EQ(m.LongueurAssociations(), Arrondi20(modele.Places));
    ASSERT_EQ(m.LongueurIndexCles(), Arrondi20(modele.MaxNombre));
    ASSERT_EQ(m.LongueurIndexObjets(), indexer ? Arrondi20(modele.MaxNombre) : 0);
    // This length follows the most places ever free together, so it stays up after those places
    // are reused.
    ASSERT_EQ(m.LongueurPlacesLibres(), Arrondi20(modele.MaxLibres));
    ASSERT_EQ(m.LongueurRetraits(), Arrondi20(modele.MaxRetraits));
  }
}

// Two choices for each of three flags give eight runs, with names such as UniquesGarderIndex.
INSTANTIATE_TEST_SUITE_P(Options, AssociationModel,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "Uniques" : "Repetees") +
                                  (std::get<1>(info.param) ? "Liberer" : "Garder") +
                                  (std::get<2>(info.param) ? "Index" : "SansIndex");
                         });

}  // namespace
