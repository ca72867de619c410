// Course-resource links: the walks, the gathering walker and the week
// questions. Every walk gathers the link numbers first and reads each again
// before its visit, so that a routine may add, change or delete links; it
// skips a link gone or moved since.
#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupCours_p.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementsRessources.h"

namespace {

// The table's buffer doubles as the current link: fields are read through this pointer, and index
// keys are written into it before a walk starts. It may be null, which Liens and Visiter test
// before they touch a field.
TypeRelationCours* L() { return TableRelationsCours(); }

// The links of an index from a key while `garder` holds, in index order.
std::vector<Cardinal> Liens(Integer index, const std::function<void()>& cle, const std::function<bool()>& garder) {
  // `cle` writes the key into the link buffer, the index walk starts from there, and `garder` then
  // tests the buffer of the record reached. The wanted links must therefore lie together in the
  // index chosen. Without a link table the list is empty.
  std::vector<Cardinal> liens;
  if (!L()) return liens;
  UniteRelationsCours.PourChaqueDepuis(index, cle, garder, [&liens] {
    // The number alone is kept, since the buffer changes at the next step. Answering false lets
    // the walk go on.
    liens.push_back(XiNumeroCourant(L()));
    return false;
  });
  return liens;
}

// Visits the listed links that still exist and still pass `appartient`,
// each current; with `garder` the link position is restored at the end,
// otherwise the last link visited stays current.
bool Visiter(const std::vector<Cardinal>& liens, const std::function<bool()>& appartient, const TRoutineLien& routine,
             bool garder) {
  if (!L()) return false;
  // The reads below move the link position, so it is recorded before the loop.
  TGardeRelationCours garde;
  bool reponse = false;
  Cardinal dernier = 0;
  for (Cardinal lien : liens) {
    // The list may be stale by now: an earlier visit can have deleted this link or given it to
    // another course or resource. Reading it again also makes it current for the routine.
    if (!LireRelationCours(lien) || !appartient()) continue;
    // Noted before the routine runs, so that a visit which ends the walk also counts as the last
    // one.
    dernier = lien;
    reponse = routine();
    // True from the routine means found: the walk stops there and true becomes the result. An
    // empty list, or a routine that answers false throughout, gives false.
    if (reponse) break;
  }
  garde.Restaurer();
  // Done after the restoring, otherwise that would undo it. When no link was visited, `dernier` is
  // still 0 and the restored position stands, even without `garder`.
  if (!garder && dernier != 0) LireRelationCours(dernier);
  return reponse;
}

}  // namespace

// The list is a snapshot of numbers in index order. A caller that changes links while going
// through it must read each number again, as Visiter does.
std::vector<Cardinal> LiensDeCours(Cardinal cours) {
  return Liens(
      IndexRelationsCours::CoursGenre, [cours] { L()->Cours = cours; }, [cours] { return L()->Cours == cours; });
}

// Same gathering as LiensDeCours, on the index that groups links by resource.
std::vector<Cardinal> LiensDeRessource(Cardinal ressource) {
  return Liens(
      IndexRelationsCours::RessourceCours, [ressource] { L()->Ressource = ressource; },
      [ressource] { return L()->Ressource == ressource; });
}

// --- walks -------------------------------------------------------------------------------------

bool ParcourirRelationsDeCours(Cardinal cours, const TRoutineLien& routine, bool garderPosition) {
  // The test passed here drops a link that an earlier visit moved to another course.
  return Visiter(LiensDeCours(cours), [cours] { return L()->Cours == cours; }, routine, garderPosition);
}

bool ParcourirRelationsDuCoursCourant(const TRoutineLien& routine, bool garderPosition) {
  return ParcourirRelationsDeCours(CoursCourant(), routine, garderPosition);
}

bool ParcourirRelationsRessourceCours(Cardinal ressource, Cardinal cours, const TRoutineLien& routine,
                                      bool garderPosition) {
  // Both halves of the pair are tested again, since a visit may change either the resource or the
  // course of a link still to come.
  return Visiter(LiensDePaire(ressource, cours),
                 [=] { return L()->Ressource == ressource && L()->Cours == cours; }, routine, garderPosition);
}

bool ParcourirRelationsRessourceCouranteCours(Cardinal cours, const TRoutineLien& routine, bool garderPosition) {
  // Without a resource table the number passed on is 0.
  const Cardinal ressource = Ressources() ? XiNumeroCourant(Ressources()) : 0;
  return ParcourirRelationsRessourceCours(ressource, cours, routine, garderPosition);
}

bool ParcourirRelationsRessourceCouranteCoursCourant(const TRoutineLien& routine, bool garderPosition) {
  return ParcourirRelationsRessourceCouranteCours(CoursCourant(), routine, garderPosition);
}

bool ParcourirCoursLiesARessource(Cardinal ressource, const TRoutineLien& routine,
                                  const TypeDomaineHebdomadaire& semaines, bool vides, bool toutes, bool repetes) {
  // `repetes` false merges the links of one course, genre and resource into one entry. With links
  // on weeks 1 to 10 and 11 to 20, the routine runs once for weeks 1 to 20; with `repetes` true it
  // runs twice. The week filter looks at the merged weeks.
  TReglagesParcoursRelations r;
  r.LireCours = true;
  r.ToutesSemaines = toutes;
  r.SemainesVidesAussi = vides;
  r.Semaines = semaines;
  r.FusionnerRepetes = !repetes;
  TParcoursRelationsCours parcours(r);
  parcours.AjouterLiensDeRessource(ressource);
  return parcours.Parcourir(routine);
}

// Whether the resource, or a resource tied to it by its kind, has a link
// with the current course meeting the weeks.
namespace {
bool LieParGenre(Cardinal ressource, const TypeDomaineHebdomadaire& semaines) {
  // Taken before the treatment below, whose routine is called with one resource after another as
  // the current one, and compares each with this same course.
  const Cardinal cours = CoursCourant();
  // The reading here and the treatment move the current resource; the guard keeps that from the
  // caller, who is in the middle of a walk over children.
  TGardeRessourceCours garde;
  if (!LireRessourceCours(ressource)) return false;
  return TraiterRessourceSelonGenreMethode(true, false, nullptr, [cours, &semaines](void*) {
    const Cardinal r = XiNumeroCourant(Ressources());
    for (Cardinal lien : LiensDePaire(r, cours)) {
      TypeRelationCours l;
      // Weeks that merely exist are not enough: they must share at least one week with those
      // asked. True ends the treatment and becomes its answer.
      if (XiCopierFiche(L(), lien, &l) && !(l.Semaines * semaines).EstVide()) return true;
    }
    return false;
  });
}
}  // namespace

bool ParcourirFilsLiesARessource(Cardinal ressource, const TRoutineLien& routine,
                                 const TypeDomaineHebdomadaire& semaines) {
  // The walk goes over the children of the current course, so that course must be a parent. Empty
  // weeks can meet no link, which settles the answer at once.
  if (!EstCoursPere() || semaines.EstVide()) return false;
  TGardeCours gardeCours;
  TGardeRelationCours gardeLien;
  TGardeRessourceCours gardeRessource;
  return ParcourirCoursFils(
      [&] {
        // Inside the walk the course buffer is the child's. Asking weeks 1 to 10 of a child on
        // weeks 8 to 20 leaves 8 to 10, and a link on weeks 12 to 20 then does not count.
        const TypeDomaineHebdomadaire dans = semaines * TableCours()->Semaines;
        // The cheap test comes first, and the routine runs last, with the child current and known
        // to be linked.
        return !dans.EstVide() && LieParGenre(ressource, dans) && routine();
      },
      false);
}

bool PourChaqueCoursDeRessource(Cardinal ressource, const std::function<bool(Cardinal atteinte)>& routine) {
  TEnsembleNumeros groupes;
  ServicesAppartenances.GroupesDeRessource(ressource, groupes);
  // The resource itself comes first, ahead of its groups. A course reached both directly and
  // through a group is thus reported with the resource as `atteinte`.
  std::vector<Cardinal> atteintes{ressource};
  for (Cardinal i = 0; i < groupes.NombreElements; ++i)
    if (groupes.Elements[i] != ressource) atteintes.push_back(groupes.Elements[i]);
  // Shared by the walks of all the resources reached: the merging done by one walker cannot see
  // the entries of another, nor does it join links of different resources.
  std::vector<Cardinal> vus;
  for (Cardinal atteinte : atteintes) {
    TReglagesParcoursRelations r;
    r.LireCours = true;
    TParcoursRelationsCours parcours(r);
    parcours.AjouterLiensDeRessource(atteinte);
    const bool reponse = parcours.Parcourir([&] {
      // The walker sets its current entry before it calls the routine, so this is the course of
      // the entry being visited.
      const Cardinal cours = parcours.Courant().Cours;
      if (std::find(vus.begin(), vus.end(), cours) != vus.end()) return false;
      // Recorded before the routine runs. A course it refused by answering false is not offered
      // again through another group.
      vus.push_back(cours);
      return routine(atteinte);
    });
    // A true answer ends the whole search, and the groups left are not walked.
    if (reponse) return true;
  }
  return false;
}

// --- the gathering walker -------------------------------------------------------------------

Cardinal TParcoursRelationsCours::Nombre() const { return Cardinal(entrees_.size()); }

void TParcoursRelationsCours::Ajouter(const TypeRelationCours& lien, Cardinal numero) {
  // The merged entry keeps the number and the place of the first link gathered; later ones add
  // nothing but their weeks. Reading the link of such an entry therefore makes the first link
  // current, whose own weeks may be fewer than those of the entry.
  if (reglages_.FusionnerRepetes) {
    for (TEntree& e : entrees_)
      if (e.Lien.Cours == lien.Cours && e.Lien.Genre == lien.Genre && e.Lien.Ressource == lien.Ressource) {
        e.Lien.Semaines += lien.Semaines;
        return;
      }
  }
  entrees_.push_back({numero, lien});
}

void TParcoursRelationsCours::AjouterLiensDeRessource(Cardinal ressource) {
  // The order belongs to the walker and not to the entries: when several gatherings follow one
  // another, the last one decides how the whole list is sorted.
  ordre_ = TOrdre::Ressource;
  for (Cardinal n : LiensDeRessource(ressource)) {
    TypeRelationCours lien;
    // The record is copied at gathering time. Later changes to the table do not reach the entry,
    // and a link that can no longer be copied is left out.
    if (XiCopierFiche(L(), n, &lien)) Ajouter(lien, n);
  }
}

void TParcoursRelationsCours::AjouterLiensDeCours(Cardinal cours) {
  ordre_ = TOrdre::Cours;
  for (Cardinal n : LiensDeCours(cours)) {
    TypeRelationCours lien;
    if (XiCopierFiche(L(), n, &lien)) Ajouter(lien, n);
  }
}

void TParcoursRelationsCours::AjouterLiensDePaire(Cardinal ressource, Cardinal cours) {
  // Pairs are walked by record number. When links are merged, that is the number of the first link
  // gathered.
  ordre_ = TOrdre::Paire;
  for (Cardinal n : LiensDePaire(ressource, cours)) {
    TypeRelationCours lien;
    if (XiCopierFiche(L(), n, &lien)) Ajouter(lien, n);
  }
}

bool TParcoursRelationsCours::Parcourir(const TRoutineLien& routine) {
  // Sorting is done here and not while gathering, so links may be added in several calls first.
  // The routine must not add links to this same walker: growing the list during the loop below
  // would invalidate its iterators.
  auto& e = entrees_;
  // The private table's order: by resource (index 1), by course (index 2)
  // or by record number; gathering order within equal keys.
  switch (ordre_) {
    case TOrdre::Ressource:
      std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) {
        return std::tie(a.Lien.Ressource, a.Lien.Cours) < std::tie(b.Lien.Ressource, b.Lien.Cours);
      });
      break;
    case TOrdre::Cours:
      std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) {
        return std::tie(a.Lien.Cours, a.Lien.Genre, a.Lien.Ressource) <
               std::tie(b.Lien.Cours, b.Lien.Genre, b.Lien.Ressource);
      });
      break;
    case TOrdre::Paire:
      std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.Numero < b.Numero; });
      break;
  }
  bool reponse = false;
  for (const TEntree& entree : entrees_) {
    // Set before the week filter, so that after the walk the current entry is the last one
    // examined, which may be one that was skipped.
    courant_ = entree.Lien;
    if (!reglages_.ToutesSemaines) {
      // Empty weeks meet nothing, hence the separate setting for them. Asking weeks 10 to 20, a
      // link on 18 to 25 is visited, one on 1 to 5 is skipped, and one without weeks is visited
      // when SemainesVidesAussi is set.
      const bool rencontre = !(entree.Lien.Semaines * reglages_.Semaines).EstVide();
      if (!rencontre && !(reglages_.SemainesVidesAussi && entree.Lien.Semaines.EstVide())) continue;
    }
    // A failed reading answers ReponseSiEchec: true ends the walk as if found, false passes to the
    // next entry.
    reponse = VisiterEntree(entree.Numero, routine);
    if (reponse) break;
  }
  return reponse;
}

bool TParcoursRelationsCours::VisiterEntree(Cardinal numero, const TRoutineLien& routine) {
  // Optional guards, because a position whose keeping was not asked for must stay where the
  // routine left it.
  std::optional<TGardeRelationCours> gardeLien;
  std::optional<TGardeRessourceCours> gardeRessource;
  std::optional<TGardeCours> gardeCours;
  // Each table kept is given back after the visit, whatever the routine
  // moved, and also when it throws.
  if (reglages_.GarderPositionLien) gardeLien.emplace();
  // The guards are created before the readings below, so that they record the positions found and
  // not those of this entry.
  if (reglages_.GarderPositionRessource) gardeRessource.emplace();
  if (reglages_.GarderPositionCours) gardeCours.emplace();
  // The reading fills the table's buffer but not the walker's entry, which remains the copy made
  // at gathering, with its merged weeks.
  if (reglages_.LireLien && !LireRelationCours(numero)) return reglages_.ReponseSiEchec;
  if (reglages_.LireRessource && !LireRessourceCours(courant_.Ressource)) return reglages_.ReponseSiEchec;
  if (reglages_.LireCours && !LireCours(courant_.Cours)) return reglages_.ReponseSiEchec;
  return routine();
}

// --- questions ------------------------------------------------------------------------------

namespace {

// Whether a link of the pair has weeks meeting `semaines`.
bool PaireRencontre(Cardinal ressource, Cardinal cours, const TypeDomaineHebdomadaire& semaines) {
  for (Cardinal lien : LiensDePaire(ressource, cours)) {
    TypeRelationCours l;
    // Empty `semaines` give false whatever the links hold. Callers rely on this when the weeks
    // they intersect turn out to be disjoint.
    if (XiCopierFiche(L(), lien, &l) && !(l.Semaines * semaines).EstVide()) return true;
  }
  return false;
}

// The weeks of a course that the link questions look at: its weeks when
// placed, its potential weeks otherwise.
TypeDomaineHebdomadaire SemainesUtiles(const TypeCours& c) {
  return EtatPlace(c.Etat) ? c.Semaines : c.SemainesPotentielles;
}

Cardinal RessourceCourante() { return Ressources() ? XiNumeroCourant(Ressources()) : 0; }

// The union of the weeks of the pair's links.
TypeDomaineHebdomadaire SemainesDePaire(Cardinal ressource, Cardinal cours) {
  TypeDomaineHebdomadaire s;
  for (Cardinal lien : LiensDePaire(ressource, cours)) {
    TypeRelationCours l;
    if (XiCopierFiche(L(), lien, &l)) s += l.Semaines;
  }
  return s;
}

// The class that carries a part (its relation class -> part); 0 when none.
Cardinal ClasseQuiPorte(Cardinal partie) {
  TGardeRessourceCours garde;
  Cardinal classe = 0;
  // The walk below starts from the current resource, so the part has to be read first. The guard
  // puts the caller's resource back.
  if (XiLire(Ressources(), partie))
    ParcourirClasseDePartie([&classe] {
      classe = XiNumeroCourant(Ressources());
      return true;
    });
  return classe;
}

void AjouterUnique(std::vector<Cardinal>& v, Cardinal r) {
  // Number 0, the answer of ClasseQuiPorte when there is no class, is dropped here, so callers
  // need not test for it.
  if (r != 0 && std::find(v.begin(), v.end(), r) == v.end()) v.push_back(r);
}

}  // namespace

bool RessourceCouranteLieeAuCoursCourant() {
  const Cardinal r = RessourceCourante();
  // A current group is never counted as linked, even if it has links with the course.
  if (r == 0 || !TableCours() || CoursCourant() == 0 || Ressources()->Genre == GenreGroupe) return false;
  const TypeCours& c = *TableCours();
  // With mobile sessions the mere existence of a link is enough; its weeks are not compared.
  if (c.SeancesMobiles) return !LiensDePaire(r, CoursCourant()).empty();
  return PaireRencontre(r, CoursCourant(), c.Semaines);
}

bool RessourceLieeAuCoursDansSemaines(Cardinal cours, const TypeDomaineHebdomadaire& semaines) {
  const Cardinal r = RessourceCourante();
  if (r == 0 || Ressources()->Genre == GenreGroupe) return false;
  TypeCours c;
  // Works on a copy, since the course asked about need not be the current one.
  if (!TableCours() || !XiCopierFiche(TableCours(), cours, &c)) return false;
  return PaireRencontre(r, cours, semaines * SemainesUtiles(c));
}

bool RessourceLieeAuCours(Cardinal ressource, Cardinal cours, const TypeDomaineHebdomadaire& semaines, bool parFils) {
  TypeCours c;
  if (!TableCours() || !L() || !XiCopierFiche(TableCours(), cours, &c)) return false;
  // The course's own links answer first. Its children are looked at only when these fail and the
  // course is a parent.
  if (PaireRencontre(ressource, cours, semaines * SemainesUtiles(c))) return true;
  if (!parFils || c.Genre != GC_Pere) return false;
  TGardeCours garde;
  // The child walk goes over the children of the current course, hence this reading and the guard
  // before it. In the routine, the buffer and the current number are the child's, so its own weeks
  // are used.
  if (!LireCours(cours)) return false;
  return ParcourirCoursFils(
      [&] { return PaireRencontre(ressource, CoursCourant(), semaines * SemainesUtiles(*TableCours())); }, false);
}

namespace {
bool SurLaGrilleEnPlacesVariables(const TypeCours& c) {
  return c.ModePlace == MP_Variable && EtatPlace(c.Etat) && c.Genre != GC_Pere;
}
}  // namespace

bool RessourceDansCoursOuChevauchant(Cardinal ressource, Cardinal cours, const TypeDomaineHebdomadaire& semaines) {
  if (RessourceLieeAuCours(ressource, cours, semaines, false)) return true;
  TypeCours c;
  // The copy keeps this course's place at hand while the walk below loads other courses into the
  // buffer. Courses that are unplaced, parents, or not in variable places cannot overlap.
  if (!XiCopierFiche(TableCours(), cours, &c) || !SurLaGrilleEnPlacesVariables(c)) return false;
  const TypeDomaineHebdomadaire communes = c.Semaines * semaines;
  if (communes.EstVide()) return false;
  return ParcourirCoursLiesARessource(
      ressource,
      [&] {
        const TypeCours& d = *TableCours();
        if (CoursCourant() == cours || !SurLaGrilleEnPlacesVariables(d)) return false;
        // The walk is asked for all link weeks, so the overlap depends on the weeks of the two
        // courses and not on those of the link.
        if ((d.Semaines * communes).EstVide()) return false;
        // Places are half-open ranges. A course at place 10 lasting 4 covers 10 to 13: one
        // starting at 13 overlaps it, one starting at 14 does not.
        return c.Place < d.Place + d.Duree && d.Place < c.Place + c.Duree;
      },
      semaines, false, true, false);
}

// 1. The weeks of the pair's links. 2. With either flag, those of the
// resources tied to it by its kind: a group's members (with `liees`), and
// for each member class the parts it carries, for each member part the
// class that carries it; a class's parts (with `liees`); a part's class
// (with `liees`); and with `liensParties` the parts linked to every part
// gathered (or to the part itself). 3. Met with the course's weeks (placed)
// or its potential weeks.
void SemainesRelationRessource(Cardinal ressource, Cardinal cours, bool placees, TypeDomaineHebdomadaire& s,
                               bool liensParties, bool liees) {
  // Emptied first, so a course that cannot be read gives no weeks rather than what the caller had
  // left there.
  s = TypeDomaineHebdomadaire();
  TypeCours c;
  if (!TableCours() || !L() || !XiCopierFiche(TableCours(), cours, &c)) return;
  s = SemainesDePaire(ressource, cours);
  if (liensParties || liees) {
    std::vector<Cardinal> rattachees;
    const Byte genre = GenreDeRessource(ressource);
    auto partiesDe = [&](Cardinal classe) {
      TEnsembleNumeros parties;
      EnsemblePartiesDeClasse(classe, parties);
      for (Cardinal i = 0; i < parties.NombreElements; ++i) AjouterUnique(rattachees, parties.Elements[i]);
    };
    if (genre == GenreGroupe && liees) {
      std::vector<Cardinal> membres;
      {
        // The member walk moves the current resource. The inner block gives it back before the
        // members are expanded.
        TGardePosition garde(UniteRessources);
        PourChaqueMembreDuGroupe(ressource, [&membres] {
          membres.push_back(XiNumeroCourant(Ressources()));
          return false;
        });
      }
      // Expanded after the walk has ended, because looking up parts and classes uses the resource
      // table too.
      for (Cardinal m : membres) {
        AjouterUnique(rattachees, m);
        if (GenreDeRessource(m) == GenreClasse)
          partiesDe(m);
        else
          AjouterUnique(rattachees, ClasseQuiPorte(m));
      }
    } else if (genre == GenreClasse && liees) {
      partiesDe(ressource);
    } else if (genre == GenrePartieTD || genre == GenrePartieOption) {
      if (liees) AjouterUnique(rattachees, ClasseQuiPorte(ressource));
      if (liensParties) {
        std::vector<Cardinal> liees2;
        PartiesLiees(ressource, liees2);
        for (Cardinal p : liees2) AjouterUnique(rattachees, p);
      }
    }
    // This starts from the parts gathered above, so for a group it adds nothing unless `liees` is
    // set as well.
    if (liensParties && genre == GenreGroupe) {
      // A copy, because AjouterUnique may grow the list being read. It also limits the search to
      // one step: parts added here do not bring in their own linked parts.
      const std::vector<Cardinal> deja = rattachees;
      for (Cardinal r : deja) {
        const Byte g = GenreDeRessource(r);
        if (g != GenrePartieTD && g != GenrePartieOption) continue;
        std::vector<Cardinal> liees2;
        PartiesLiees(r, liees2);
        for (Cardinal p : liees2) AjouterUnique(rattachees, p);
      }
    }
    for (Cardinal r : rattachees)
      if (r != ressource) s += SemainesDePaire(r, cours);
  }
  // The caller's flag picks the weeks, whatever the state of the course, unlike SemainesUtiles.
  s = s * (placees ? c.Semaines : c.SemainesPotentielles);
}

Integer NombreClassesEtPartiesDuCours(Cardinal cours) {
  Integer n = 0;
  for (Cardinal lien : LiensDeCours(cours)) {
    TypeRelationCours l;
    // The range test relies on the genres of classes and parts having consecutive values. Links
    // are counted, so a class with two links to the course counts twice.
    if (XiCopierFiche(L(), lien, &l) && l.Genre >= GenreClasse && l.Genre <= GenrePartieOption) ++n;
  }
  return n;
}

Integer NombreRessourcesHorsGroupesCoursCourant() {
  if (!TableCours() || CoursCourant() == 0) return 0;
  const TypeCours& c = *TableCours();
  Integer n = 0;
  for (Cardinal lien : LiensDeCours(CoursCourant())) {
    TypeRelationCours l;
    if (!XiCopierFiche(L(), lien, &l) || l.Genre == GenreGroupe) continue;
    // With mobile sessions a link counts whatever its weeks; otherwise it must share a week with
    // the course.
    if (c.SeancesMobiles || !(l.Semaines * c.Semaines).EstVide()) ++n;
  }
  return n;
}

void OccupationSalleParSemaineCoursCourant(Cardinal salle, Integer occupation[52]) {
  // Cleared before the test, so the caller's 52 counters are defined even without a current
  // course.
  std::fill(occupation, occupation + 52, 0);
  if (!TableCours() || CoursCourant() == 0) return;
  for (Cardinal lien : LiensDeCours(CoursCourant())) {
    TypeRelationCours l;
    if (!XiCopierFiche(L(), lien, &l) || l.Genre != GenreSalle) continue;
    // `salle` may also be a group of rooms: links to rooms of that group then count. Two such
    // rooms linked in week 3 give occupation[2] = 2.
    if (l.Ressource != salle && GroupeDeSalle(l.Ressource) != salle) continue;
    for (Integer s = 1; s <= 52; ++s)
      if (l.Semaines.Contient(s)) ++occupation[s - 1];
  }
}

void ListerCoursProtegesDeRessource(Cardinal ressource, TypeTableIndices& cours) {
  TGardeCours garde;
  std::vector<Cardinal> vus;
  for (Cardinal lien : LiensDeRessource(ressource)) {
    TypeRelationCours l;
    if (!XiCopierFiche(L(), lien, &l) || std::find(vus.begin(), vus.end(), l.Cours) != vus.end()) continue;
    // Recorded before the access test, so a course with several links is read and tested once.
    vus.push_back(l.Cours);
    // The access test looks at the current course, hence the reading. Courses are added to the
    // caller's list, which is not emptied here.
    if (LireCours(l.Cours) && AccesAuCoursProtege()) TableIndInsererTrie(l.Cours, cours);
  }
}

void ListerRessourcesDuCoursCourant(TypeTableIndices& ressources, const TypeDomaineHebdomadaire& semaines) {
  if (!TableCours() || CoursCourant() == 0) return;
  for (Cardinal lien : LiensDeCours(CoursCourant())) {
    TypeRelationCours l;
    if (XiCopierFiche(L(), lien, &l) && !(l.Semaines * semaines).EstVide()) TableIndInsererTrie(l.Ressource, ressources);
  }
}
