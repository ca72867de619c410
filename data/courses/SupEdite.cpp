// The week computations of resource editing and the two rights of adding a
// resource to a course and taking it away.
#include "data/courses/SupEdite.h"

#include <algorithm>
#include <functional>

#include "data/courses/CommandesCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupCours_p.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementsRessources.h"
#include "netlib/Droits.h"

namespace {

// Works out in which weeks the current resource can join the current course, starting from the
// weeks asked and subtracting the conflicts found. SemainesLibresRessourceCours drives this: it
// runs VerifierRessource on the resource, on a group's members and on tied resources, for one
// course or for the children of a parent, and multi-place rooms go on to VerifierSalleMultiple.
// ClasserCoursPourRessource applies the result to a list of courses. The current course and
// resource records are implicit input, so code that moves them holds a guard. This list is shared
// state that hides links from the computations; TGardeExclusionLiens restores it.
std::vector<Cardinal> Exclusion;

TypeCours Cours(Cardinal cours) {
  // A zeroed record comes back when the table is missing or the number is 0, so callers can test
  // its fields without a null check.
  TypeCours c{};
  if (TableCours() && cours != 0) XiCopierFiche(TableCours(), cours, &c);
  return c;
}
TypeRelationCours Lien(Cardinal lien) {
  TypeRelationCours l{};
  if (TableRelationsCours()) XiCopierFiche(TableRelationsCours(), lien, &l);
  return l;
}
Cardinal RessourceCourante() { return Ressources() ? XiNumeroCourant(Ressources()) : 0; }

// Whether the places of two placed courses meet.
bool PlacesSeRecouvrent(const TypeCours& a, const TypeCours& b) {
  // Both ranges are half-open, so courses that merely touch do not meet: one at place 10 lasting 4
  // holds 10 to 13, and one starting at 14 gives 14 < 14, false.
  return a.Place < b.Place + b.Duree && b.Place < a.Place + a.Duree;
}
bool APlace(const TypeCours& c) { return c.Place < PlaceIndefinie(); }

// The resource and, for a class or a part, the resources tied to it by
// kind (a group alone); each once.
std::vector<Cardinal> RessourcesLiees(Cardinal ressource) {
  std::vector<Cardinal> r{ressource};
  const Byte genre = GenreDeRessource(ressource);
  // The range test relies on the class and part kinds having consecutive values. Other kinds,
  // groups and rooms among them, come back alone.
  if (genre < GenreClasse || genre > GenrePartieOption) return r;
  TGardeRessourceCours garde;
  if (!LireRessourceCours(ressource)) return r;
  TraiterRessourceSelonGenreMethode(false, true, nullptr, [&r](void*) {
    const Cardinal n = RessourceCourante();
    if (std::find(r.begin(), r.end(), n) == r.end()) r.push_back(n);
    return false;
  });
  return r;
}

// The weeks of the links (not excluded) of a resource with a course.
TypeDomaineHebdomadaire SemainesLiens(Cardinal ressource, Cardinal cours) {
  TypeDomaineHebdomadaire s;
  for (Cardinal lien : LiensDePaire(ressource, cours))
    if (!LienExclu(lien)) s += Lien(lien).Semaines;
  return s;
}

// The unavailable weeks of the current resource (kind 1 records) at any
// place of [debut, fin).
TypeDomaineHebdomadaire SemainesIndisponibles(Cardinal debut, Cardinal fin, const TypeDomaineHebdomadaire& semaines) {
  TypeDomaineHebdomadaire s;
  if (!Indisponibilites()) return s;
  PourChaqueDisponibiliteRessource(
      [&] {
        const TFicheIndisponibilite& f = *Indisponibilites();
        // The record's last place is inclusive while fin is exclusive, hence the two different
        // comparisons. For [10, 14), a record over 6 to 10 counts (10 <= 10) and one over 14 to 17
        // does not (14 < 14 is false).
        if (f.PremierePlace < Integer(fin) && Integer(debut) <= f.DernierePlace) s += f.Semaines * semaines;
        return false;
      },
      1, semaines, false);
  return s;
}

// The state of a free-week computation.
struct TCalculLibres {
  bool Indisponibilites;
  Integer PlacesDemandees;
  Cardinal RessourceAVerifier;  // the resource whose own link to the course does not count
  TypeDomaineHebdomadaire Candidates;
};

// A multi-place room R for course K over the free weeks F.
void VerifierSalleMultiple(Cardinal salle, const TypeCours& k, Cardinal numeroK, TypeDomaineHebdomadaire& f,
                           const TCalculLibres& calcul) {
  // The room is read under a guard local to this lambda, so the caller's current resource is back
  // as soon as the number is known. A room that cannot be read counts as having one occurrence.
  const Integer occurrences = [&] {
    TGardeRessourceCours garde;
    return LireRessourceCours(salle) ? Ressources()->Occurrences() : 1;
  }();
  // The links of other placed courses to the room or to rooms of its group.
  std::vector<std::pair<TypeRelationCours, TypeCours>> autres;
  // Other courses matter only when K has a place. If the room heads a group, the links of the
  // group's rooms are added to its own, since they draw on the same occurrences.
  if (APlace(k)) {
    std::vector<Cardinal> liens = LiensDeRessource(salle);
    if (Ressources()) {
      TGardeRessourceCours garde;
      PourChaqueRessourceDeGenre(GenreSalle, [&] {
        const Cardinal r = RessourceCourante();
        if (r != salle && GroupeDeSalle(r) == salle) {
          const std::vector<Cardinal> l = LiensDeRessource(r);
          liens.insert(liens.end(), l.begin(), l.end());
        }
        return false;
      });
    }
    for (Cardinal lien : liens) {
      if (LienExclu(lien)) continue;
      const TypeRelationCours l = Lien(lien);
      if (l.Cours == numeroK) continue;
      const TypeCours c = Cours(l.Cours);
      // Parents, transitory courses and unplaced courses hold no place of their own, so they
      // cannot use up an occurrence. The week test is left to the loop below, because it differs
      // for each week.
      if (c.Genre == GC_Pere || c.Transitoire || !EtatPlace(c.Etat) || !APlace(c) || !PlacesSeRecouvrent(c, k)) continue;
      autres.emplace_back(l, c);
    }
  }
  TypeDomaineHebdomadaire indisponibles;
  if (calcul.Indisponibilites && APlace(k)) {
    TGardeRessourceCours garde;
    if (LireRessourceCours(salle)) indisponibles = SemainesIndisponibles(k.Place, k.Place + k.Duree, f);
  }
  for (Integer w = 1; w <= 52; ++w) {
    if (!f.Contient(w)) continue;
    TypeDomaineHebdomadaire une;
    une.Inclure(w);
    // K's own links in this single week are deducted first, then the places asked, and what
    // remains must cover the other courses. With 3 occurrences, 1 link of K and 1 place asked, 1
    // is left: one other course at a place is accepted (1 < 1 is false), two exclude the week.
    Integer libres = occurrences - OccupationSalleCoursDansSemaines(salle, une);
    if (calcul.PlacesDemandees > 0) {
      if (libres < calcul.PlacesDemandees) {
        f.Exclure(w);
        continue;
      }
      libres -= calcul.PlacesDemandees;
    }
    if (!APlace(k)) continue;
    if (indisponibles.Contient(w)) {
      f.Exclure(w);
      continue;
    }
    // Occupation is counted place by place, because two courses that both meet K need not meet
    // each other. One overfull place is enough to lose the week.
    for (Cardinal p = k.Place; p < k.Place + k.Duree; ++p) {
      Integer tenues = 0;
      for (const auto& [l, c] : autres)
        if (l.Semaines.Contient(w) && c.Semaines.Contient(w) && c.Place <= p && p < c.Place + c.Duree) ++tenues;
      if (libres < tenues) {
        f.Exclure(w);
        break;
      }
    }
  }
}

// One resource R for course K (current) over the free weeks F.
void VerifierRessource(Cardinal r, TypeDomaineHebdomadaire& f, const TCalculLibres& calcul, bool groupeVerifie,
                       const std::vector<Cardinal>& membres) {
  // The course number and record are copied at the start, so the later steps do not depend on the
  // table's current record.
  const Cardinal numeroK = CoursCourant();
  const TypeCours k = *TableCours();
  const Byte genre = GenreDeRessource(r);
  if (genre == GenreSalle) {
    // The room's group is checked first and narrows the same F, so a week lost by the group is
    // lost for the room. The test against r itself stops a room that is its own group from
    // recursing forever.
    const Cardinal groupe = GroupeDeSalle(r);
    if (groupe != 0 && groupe != r) VerifierRessource(groupe, f, calcul, groupeVerifie, membres);
    if (EstSalleMultipleNumero(r)) {
      VerifierSalleMultiple(r, k, numeroK, f, calcul);
      // A multi-place room stops here: the steps below treat a single overlapping link as a
      // conflict, which would ignore its remaining occurrences.
      return;
    }
  }
  TypeDomaineHebdomadaire d;
  {
    // SemainesGroupeDansCours looks at the current resource, so R has to be made current for the
    // call.
    TGardeRessourceCours garde;
    if (LireRessourceCours(r)) d = SemainesGroupeDansCours();
  }
  const bool membre = std::find(membres.begin(), membres.end(), r) != membres.end();
  // Weeks already in the course normally count as taken. The direct links of a group's member, or
  // of the resource being verified, are put back, as their presence is not a conflict here.
  if (membre || r == calcul.RessourceAVerifier) d -= SemainesLiens(r, numeroK);
  f -= d;
  if (!EtatPlace(k.Etat) || !APlace(k)) return;
  // From here on only the weeks in which K takes place matter, less those already settled by an
  // earlier placed child. An unplaced course has returned above, having lost just the weeks in
  // which R was already there.
  const TypeDomaineHebdomadaire candidates = calcul.Candidates * k.Semaines;
  if (candidates.EstVide()) return;
  if (calcul.Indisponibilites) {
    TGardeRessourceCours garde;
    if (LireRessourceCours(r)) f -= SemainesIndisponibles(k.Place, k.Place + k.Duree, candidates);
  }
  // A group's own links are not compared with other courses; the caller runs this method on each
  // member instead.
  if (genre == GenreGroupe) return;
  for (Cardinal lien : LiensDeRessource(r)) {
    if (f.EstVide()) return;
    if (LienExclu(lien)) continue;
    const TypeRelationCours l = Lien(lien);
    // K overlaps itself, so its own link would appear as a conflict. It is skipped when a group is
    // checked or when R is the resource being verified.
    if (l.Cours == numeroK && (groupeVerifie || r == calcul.RessourceAVerifier)) continue;
    const TypeCours c = Cours(l.Cours);
    if (c.Genre == GC_Pere || c.Transitoire || !EtatPlace(c.Etat) || !APlace(c)) continue;
    // A conflict needs the link, the other course and the candidates to share a week. A link over
    // weeks 1 to 10 of a course held in 5 to 20, with candidates 8 to 30, removes 8 to 10 if the
    // places meet.
    const TypeDomaineHebdomadaire communes = l.Semaines * c.Semaines * candidates;
    if (communes.EstVide() || !PlacesSeRecouvrent(c, k)) continue;
    f -= communes;
  }
}

}  // namespace

// --- rights -------------------------------------------------------------------------------

bool DroitAjouterRessourceAuCours() {
  if (ModeTravail == ModeConsultation || !TableCours() || CoursCourant() == 0 || !Ressources()) return false;
  // Reach is tested before protection, so a room out of reach is refused even for an unprotected
  // course.
  if (Ressources()->Genre == GenreSalle)
    return !RessourceInaccessible() && (DroitGestionSallesCoursProteges() || !AccesAuCoursProtege());
  return !AccesAuCoursProtege();
}

bool DroitRetirerRessourceDuCours() {
  if (ModeTravail == ModeConsultation || !TableCours() || CoursCourant() == 0 || !Ressources()) return false;
  // Unlike the addition, reach matters here only for a protected course: a room out of reach can
  // still be taken off an unprotected one.
  if (Ressources()->Genre == GenreSalle)
    return !(AccesAuCoursProtege() && (RessourceInaccessible() || !DroitGestionSallesCoursProteges()));
  return !AccesAuCoursProtege();
}

bool DroitAjouterRessourceAuCoursNumero(Cardinal ressource) {
  TGardeRessourceCours garde;
  // The read must come first: it makes the resource current for the test on its right, and a
  // failed read ends the expression with false.
  return LireRessourceCours(ressource) && DroitAjouterRessourceAuCours();
}

bool DroitRetirerRessourceDuCoursNumero(Cardinal ressource) {
  TGardeRessourceCours garde;
  return LireRessourceCours(ressource) && DroitRetirerRessourceDuCours();
}

// --- exclusion list -----------------------------------------------------------------------

void ViderExclusionLiens() { Exclusion.clear(); }
void ExclureLien(Cardinal lien) {
  // Zero means no link, so callers may pass it without a test, and a link already listed is not
  // added twice.
  if (lien != 0 && !LienExclu(lien)) Exclusion.push_back(lien);
}
bool LienExclu(Cardinal lien) { return std::find(Exclusion.begin(), Exclusion.end(), lien) != Exclusion.end(); }
TGardeExclusionLiens::TGardeExclusionLiens() : sauve_(Exclusion) {}
// The whole list is put back, so guards can be nested and entries added or cleared inside the
// scope are undone together.
TGardeExclusionLiens::~TGardeExclusionLiens() { Exclusion = sauve_; }

// --- week computations --------------------------------------------------------------------

TypeDomaineHebdomadaire SemainesGroupeDansCours() {
  TypeDomaineHebdomadaire s;
  if (!TableCours() || CoursCourant() == 0 || !Ressources()) return s;
  for (Cardinal r : RessourcesLiees(RessourceCourante()))
    if (!EstSalleMultipleNumero(r)) s += SemainesLiens(r, CoursCourant());
  return s;
}

TypeDomaineHebdomadaire SemainesLibresRessourceCours(bool indisponibilites, const TypeDomaineHebdomadaire& semaines,
                                                     Integer placesDemandees, Cardinal lienIgnore) {
  if (!TableCours() || CoursCourant() == 0 || !Ressources()) return {};
  TGardeExclusionLiens gardeExclusion;
  ExclureLien(lienIgnore);
  const Cardinal ressource = RessourceCourante();
  // Asking for 0 places means checking the resource where it already stands, so its own link must
  // not count. With a positive number nothing is named, and its presence in the course is a
  // conflict.
  TCalculLibres calcul{indisponibilites, placesDemandees, placesDemandees == 0 ? ressource : 0, semaines};
  TypeDomaineHebdomadaire libresPlaces;
  // A group is checked through its members too.
  std::vector<Cardinal> membres;
  const bool groupe = GenreDeRessource(ressource) == GenreGroupe;
  if (groupe) {
    TGardeRessourceCours garde;
    if (LireRessourceCours(ressource))
      PourChaqueRessourceFille(false, [&membres] {
        membres.push_back(RessourceCourante());
        return false;
      });
  }
  auto verifierCours = [&] {
    // Each course starts again from all the weeks asked, so that one child's conflicts reach the
    // others only through Candidates and libresPlaces.
    TypeDomaineHebdomadaire f = semaines;
    VerifierRessource(ressource, f, calcul, groupe, membres);
    for (Cardinal m : membres) VerifierRessource(m, f, calcul, groupe, membres);
    if (ressource != 0 && !groupe)
      for (Cardinal r : RessourcesLiees(ressource))
        if (r != ressource) VerifierRessource(r, f, calcul, groupe, membres);
    const TypeCours& k = *TableCours();
    // For a placed course, its free weeks are stored and its weeks leave the candidates. Asked 1
    // to 10, with the course in 1 to 4 and week 2 taken, libresPlaces gets 1, 3 and 4, Candidates
    // keeps 5 to 10, and the result is 1 and 3 to 10.
    if (EtatPlace(k.Etat)) {
      libresPlaces += k.Semaines * f;
      calcul.Candidates -= k.Semaines;
    }
    calcul.Candidates -= semaines - f;
    return false;
  };
  // A parent is judged through its children, each made current in turn; the guard brings the
  // parent back.
  if (TableCours()->Genre == GC_Pere) {
    TGardeCours garde;
    for (Cardinal fils : CoursFils())
      if (LireCours(fils)) verifierCours();
  } else {
    verifierCours();
  }
  return calcul.Candidates + libresPlaces;
}

bool RessourceRetirableDuCours(const TypeDomaineHebdomadaire& semaines) {
  if (!TableCours() || CoursCourant() == 0 || !Ressources()) return false;
  const Cardinal ressource = RessourceCourante();
  const Cardinal cours = CoursCourant();
  if (Ressources()->Genre != GenreGroupe)
    return !(RessourceCouranteLieeAuCoursCourant() && NombreRessourcesHorsGroupesCoursCourant() < 2);
  const std::vector<Cardinal> liens = LiensDePaire(ressource, cours);
  if (liens.empty()) return false;
  // The first link gives the group's weeks. If it covers 1 to 10 and a member is linked over 1 to
  // 20, weeks 11 to 20 remain after the removal and the answer is true.
  const TypeDomaineHebdomadaire dessous = semaines * Lien(liens.front()).Semaines;
  std::vector<Cardinal> membres;
  {
    TGardeRessourceCours garde;
    PourChaqueRessourceFille(false, [&membres] {
      membres.push_back(RessourceCourante());
      return false;
    });
  }
  for (Cardinal lien : LiensDeCours(cours)) {
    const TypeRelationCours l = Lien(lien);
    if (l.Ressource == ressource) continue;
    const bool membre = std::find(membres.begin(), membres.end(), l.Ressource) != membres.end();
    if (!membre) return true;
    if (!(l.Semaines - dessous).EstVide()) return true;
  }
  return false;
}

Integer OccupationSalleCoursDansSemaines(Cardinal salle, const TypeDomaineHebdomadaire& semaines) {
  if (!TableCours() || CoursCourant() == 0) return 0;
  // Weeks index the array directly from 1 to 52. Slot 0 stays at zero, so the maximum is 0 when no
  // link matches.
  Integer parSemaine[53] = {};
  for (Cardinal lien : LiensDeCours(CoursCourant())) {
    if (LienExclu(lien)) continue;
    const TypeRelationCours l = Lien(lien);
    if (l.Genre != GenreSalle) continue;
    if (l.Ressource != salle && GroupeDeSalle(l.Ressource) != salle && !SontRessourcesLiees(salle, l.Ressource)) continue;
    for (Integer w = 1; w <= 52; ++w)
      if (semaines.Contient(w) && l.Semaines.Contient(w)) ++parSemaine[w];
  }
  return *std::max_element(std::begin(parSemaine), std::end(parSemaine));
}

TClassementCours ClasserCoursPourRessource(const std::vector<Cardinal>& cours, Cardinal remplacee,
                                           const TypeDomaineHebdomadaire& semaines, bool droits,
                                           bool indisponibilites, bool intersection) {
  TClassementCours r;
  // An intersection has to start from all of W and a union from nothing; the early return below
  // hands back this starting value.
  if (intersection) r.SemainesLibres = semaines;
  if (!TableCours() || !Ressources()) return r;
  TGardeCours gardeCours;
  const Cardinal ressource = RessourceCourante();
  const bool multiple = EstSalleMultipleNumero(ressource);
  // The courses kept, a parent replaced by its children.
  std::vector<Cardinal> liste;
  for (Cardinal c : cours) {
    if (!LireCours(c)) continue;
    // The right is tested on the course as given. Children put in place of a parent are not tested
    // one by one.
    if (droits && !DroitAjouterRessourceAuCours()) continue;
    if (TableCours()->Genre == GC_Pere) {
      for (Cardinal f : CoursFils()) liste.push_back(f);
    } else {
      liste.push_back(c);
    }
  }
  for (Cardinal c : liste) {
    if (!LireCours(c)) continue;
    const TypeCours k = *TableCours();
    TypeDomaineHebdomadaire potentielles = k.SemainesPotentielles;
    // The potential weeks of a child with movable sessions are taken from its parent, not from its
    // own record.
    if (k.Genre == GC_Fils && k.SeancesMobiles) potentielles = SemainesPotentiellesCours(CoursPere());
    TypeDomaineHebdomadaire a = semaines * potentielles;
    // The guard belongs to one turn of the loop, so the links hidden for this course are visible
    // again for the next.
    TGardeExclusionLiens gardeExclusion;
    if (remplacee != 0) {
      const std::vector<Cardinal> liens = LiensDePaire(remplacee, c);
      if (liens.empty()) continue;
      if (GenreDeRessource(remplacee) == GenreGroupe) {
        TGardeRessourceCours garde;
        if (LireRessourceCours(remplacee))
          PourChaqueRessourceFille(false, [c] {
            for (Cardinal l : LiensDePaire(RessourceCourante(), c)) ExclureLien(l);
            return false;
          });
      } else {
        a = a * Lien(liens.front()).Semaines;
        ExclureLien(liens.front());
      }
    }
    r.Gardes.push_back(c);
    const TypeDomaineHebdomadaire b = EtatPlace(k.Etat) ? k.Semaines : potentielles;
    const TypeDomaineHebdomadaire d = semaines * SemainesGroupeDansCours();
    // When the resource already fills all the weeks wanted, the course stays in Gardes but joins
    // neither other list and leaves SemainesLibres untouched. A multi-place room goes on, since it
    // may enter the same course again.
    if (!(d * b).EstVide() && d == a && !multiple) continue;
    const TypeDomaineHebdomadaire aPrime = a - d;
    const TypeDomaineHebdomadaire libres = SemainesLibresRessourceCours(indisponibilites, aPrime, 1);
    if (!(d * b).EstVide()) {
      // Already present in part of the course's weeks, it counts as missing only if some of the
      // others can still be gained.
      if (!(libres * b).EstVide()) r.Manquantes.push_back(c);
    } else if (aPrime.EstVide() || !(libres * b).EstVide()) {
      // One needed week that is not free makes the course a missing one. With needs over 1 to 10
      // and free weeks 1 to 6, weeks 7 to 10 remain and it goes to Manquantes. When no needed week
      // is free at all, the test above has already left it out of both lists.
      if (!((aPrime * b) - libres).EstVide())
        r.Manquantes.push_back(c);
      else
        r.Libres.push_back(c);
    }
    r.SemainesLibres = intersection ? r.SemainesLibres * libres : r.SemainesLibres + libres;
  }
  return r;
}
