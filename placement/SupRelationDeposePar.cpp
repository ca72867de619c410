/*
 * Keeps, while a relation exists, pairs of displaced and displacing courses in two mirrored sets,
 * so either side can be looked up by range. Recording, walking and testing work from the current
 * course of the course table, so that course must be set first. The displacement test does its
 * cheap comparisons before following the recorded chains in both directions.
 */
#include "placement/SupRelationDeposePar.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "data/courses/SupCours.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationParenteCours.h"
#include "placement/SupContrain.h"

namespace {

// The two indexes: (displaced, displacer) unique, (displacer, displaced).
struct TRelation {
  std::set<std::pair<Cardinal, Cardinal>> ParDepose, ParDeposant;
  void Ajouter(Cardinal depose, Cardinal deposant) {
    // The mirror is written only when the first insertion is new, which keeps both sets holding
    // the same pairs.
    if (ParDepose.insert({depose, deposant}).second) ParDeposant.insert({deposant, depose});
  }
  void Retirer(Cardinal depose, Cardinal deposant) {
    ParDepose.erase({depose, deposant});
    ParDeposant.erase({deposant, depose});
  }
  std::vector<Cardinal> Deposants(Cardinal depose) const {
    std::vector<Cardinal> r;
    // Pairs sort by first then second member, so the matches are contiguous: with (5,2), (5,9) and
    // (7,1), asking for 5 collects 2 and 9 and stops at 7.
    for (auto it = ParDepose.lower_bound({depose, 0}); it != ParDepose.end() && it->first == depose; ++it)
      r.push_back(it->second);
    return r;
  }
  std::vector<Cardinal> Deposes(Cardinal deposant) const {
    std::vector<Cardinal> r;
    for (auto it = ParDeposant.lower_bound({deposant, 0}); it != ParDeposant.end() && it->first == deposant; ++it)
      r.push_back(it->second);
    return r;
  }
};
std::unique_ptr<TRelation> relation;

// Walks the given courses, each current; the current course kept.
bool Parcourir(const std::vector<Cardinal>& cours, const std::function<bool()>& routine) {
  TGardeCours garde;
  bool reponse = false;
  // The list is a copy taken beforehand, so the routine may change the relation during the walk. A
  // course that cannot be read is skipped.
  for (Cardinal c : cours) {
    if (!LireCours(c)) continue;
    reponse = routine();
    if (reponse) break;
  }
  return reponse;
}

// Whether the displacers of `depart`, followed transitively, reach a
// course of `vus` (or one course twice).
bool Lies(Cardinal depart, std::set<Cardinal>& vus) {
  for (Cardinal y : relation->Deposants(depart)) {
    if (y == 0) continue;
    // A failed insertion is the hit, and it also ends the recursion when the records form a loop.
    if (!vus.insert(y).second) return true;
    if (Lies(y, vus)) return true;
  }
  return false;
}

Integer Nombre(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::NombreSemaines(d); }

}  // namespace

void CreerRelationDeposePar() { relation = std::make_unique<TRelation>(); }
void LibererRelationDeposePar() { relation.reset(); }
bool RelationDeposeParExiste() { return relation != nullptr; }

void NoterDeposePar(Cardinal deposant) {
  if (!relation || !TableCours() || CoursCourant() == 0) return;
  const Cardinal x = CoursCourant();
  // Iterates over a returned vector, since erasing from the set being walked would invalidate its
  // iterator.
  for (Cardinal y : relation->Deposants(x)) relation->Retirer(x, y);
  relation->Ajouter(x, deposant);
}

bool ParcourirDeposantsDuCours(const std::function<bool()>& routine) {
  if (!relation || !TableCours() || CoursCourant() == 0) return false;
  return Parcourir(relation->Deposants(CoursCourant()), routine);
}

bool ParcourirDeposesParCours(const std::function<bool()>& routine) {
  if (!relation || !TableCours() || CoursCourant() == 0) return false;
  return Parcourir(relation->Deposes(CoursCourant()), routine);
}

void DeplacerDeposePar(Cardinal p, Cardinal q) {
  if (!relation || p == q) return;
  for (Cardinal y : relation->Deposants(p)) {
    relation->Retirer(p, y);
    relation->Ajouter(q, y);  // a repeat is not added: deleted
  }
  for (Cardinal x : relation->Deposes(p)) {
    relation->Retirer(x, p);
    relation->Ajouter(x, q);
  }
}

Cardinal DeposantDe(Cardinal cours) {
  if (!relation) return 0;
  const std::vector<Cardinal> d = relation->Deposants(cours);
  return d.empty() ? 0 : d.front();
}

bool CoursDeplacable(Cardinal c, bool g) {
  if (!TableCours() || CoursCourant() == 0) return false;
  const Cardinal o = CoursCourant();
  if (TableCours()->Etat != EC_Place || SalleMultipleEnCours) return false;
  TypeCours cc, oc;
  if (!XiCopierFiche(TableCours(), c, &cc) || !XiCopierFiche(TableCours(), o, &oc)) return false;
  const TypeDomaineHebdomadaire& d = SemainesDeplacement;
  // With 3 mobile sessions and 5 potential weeks inside the displacement weeks, nC is 3.
  const Integer nC = cc.SeancesMobiles ? std::min<Integer>(Integer(cc.NombreSeances), Nombre(cc.SemainesPotentielles * d))
                                       : Nombre(cc.Semaines * d);
  Cardinal pere = 0;
  if (cc.Genre == GC_Fils) {
    // CoursPere reads the current course, so C is made current only within this block; the later
    // sibling test needs O back.
    TGardeCours garde;
    if (LireCours(c)) pere = CoursPere();
  }
  // Zero for a course that is not fixed switches off the comparison with nC below.
  const Integer a = oc.ModePlace != MP_Fixe ? 0 : g ? Nombre(oc.Semaines * d) : Integer(oc.NombreSeances);
  // Equal values refuse too.
  if (oc.ValeurPlacement <= cc.ValeurPlacement) return false;
  if (oc.Genre == GC_Fils && pere != 0 && CoursPere() == pere) return false;
  if (a > 0 && a > nC) return false;
  if (relation) {
    // Seeding with O makes reaching it a repeat: if X displaced C and O displaced X, the walk from
    // C meets O and refuses.
    std::set<Cardinal> vus{o, 0};
    if (Lies(c, vus)) return false;
    vus = {c, 0};
    if (Lies(o, vus)) return false;
  }
  return true;
}
