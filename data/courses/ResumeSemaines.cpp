// The week summary of a course and its merging over a card. The summary
// reads the current course's buffer as it stands (a trial may have changed
// it without writing) and its family through copies of their records.
#include "data/courses/ResumeSemaines.h"

#include <algorithm>
#include <vector>

#include "data/courses/SupCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/SupParametres.h"
#include "netlib/Droits.h"

namespace {

TypeCours* C() { return TableCours(); }
Integer Nombre(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::NombreSemaines(d); }
TypeDomaineHebdomadaire Toutes() { return TypeDomaineHebdomadaire::Intervalle(1, 52); }
// Without base parameters no week is locked, and the subtractions below take nothing away.
TypeDomaineHebdomadaire Verrouillees() {
  return ParametresBase() ? ParametresBase()->DomaineVerrouillage() : TypeDomaineHebdomadaire();
}

// The children of the current course; the buffer is kept as it stands.
std::vector<TypeCours> Fils() {
  // Listing the children may go through the course buffer. Putting the copy back keeps values that
  // were changed there but not written, which the rest of the summary still reads.
  const TypeCours tampon = *C();
  const std::vector<Cardinal> numeros = CoursFils();
  *C() = tampon;
  std::vector<TypeCours> fils;
  for (Cardinal f : numeros) fils.push_back(CopieCours(f));
  return fils;
}

// The parent of the current child (nullptr-like: Genre stays 0 and found false).
bool Pere(TypeCours& pere) {
  // `pere` is meaningful only when the answer is true: it is left untouched when there is no
  // parent number, and may hold a record that is not a parent when the genre test fails.
  const TypeCours tampon = *C();
  const Cardinal p = CoursPere();
  *C() = tampon;
  if (p == 0 || p == CoursCourant()) return false;
  pere = CopieCours(p);
  return pere.Genre == GC_Pere;
}

}  // namespace

void ViderResumeSemaines(ResumeSemainesFiche& resume) { resume = ResumeSemainesFiche{}; }

void CalculerResumeSemainesCours(ResumeSemainesFiche& s) {
  ViderResumeSemaines(s);
  // Without a current course the summary stays at its defaults, so SeancesCommunes is 0 here and
  // not -1.
  if (!C() || CoursCourant() == 0) return;
  // The steps below work from this copy, which the family lookups cannot disturb.
  const TypeCours c = *C();
  const bool consultation = ModeTravail == ModeConsultation;
  std::vector<TypeCours> fils;
  if (c.Genre == GC_Pere) fils = Fils();
  // Zeroed, because the session bounds below read it for a child even when no parent was found.
  TypeCours pere{};
  const bool aPere = c.Genre == GC_Fils && Pere(pere);
  // 2. Mobile sessions.
  if (c.SeancesMobiles) {
    s.CoursMobiles = c.Genre == GC_Pere ? Integer(fils.size()) : 1;
    s.SemainesSeances = c.SemainesPotentielles;
  }
  // 3. Proposed sessions and where sessions may still go.
  if (!consultation) {
    if (c.SeancesMobiles && c.Genre != GC_Fils) {
      // A cumulable course has one session per week held, and at least 1 is proposed while it has
      // no weeks.
      s.SeancesProposees = c.ModePlace == MP_VariableCumulable ? std::max<Integer>(1, Nombre(c.Semaines))
                                                               : Integer(c.NombreSeances);
      // With weeks 1 to 10 taken and 50 to 52 locked, sessions may still go in 11 to 49.
      s.SemainesSeancesLibres = Toutes() - Verrouillees() - c.Semaines;
    } else {
      // This branch serves children and courses without mobile sessions. For a child, the weeks
      // already taken are those of its parent; when no parent is found none are, and just the
      // locked weeks are excluded.
      const TypeDomaineHebdomadaire semainesPere = aPere ? pere.Semaines : TypeDomaineHebdomadaire();
      if (c.ModePlace == MP_VariableCumulable)
        s.SeancesProposees = std::max<Integer>(1, Nombre(semainesPere));
      else
        s.SeancesProposees = aPere ? std::max<Integer>(1, Integer(pere.NombreSeances)) : 1;
      s.SemainesSeancesLibres = Toutes() - semainesPere - Verrouillees();
    }
  }
  // 4. Courses with weeks.
  if (!c.Semaines.EstVide()) {
    if (c.Genre != GC_Pere) {
      s.CoursAvecSemaines = 1;
    } else if (c.SeancesMobiles) {
      // With mobile sessions the children are placed one by one, so those not placed are left out
      // of the count.
      s.CoursAvecSemaines = Integer(std::count_if(fils.begin(), fils.end(), [](const TypeCours& f) { return EtatPlace(f.Etat); }));
    } else {
      s.CoursAvecSemaines = Integer(fils.size());
    }
    s.SemainesCours = c.Semaines;
  }
  // 5. Where the weeks may be extended.
  if (!consultation && !c.Transitoire && c.Genre != GC_Pere && !c.Semaines.EstVide()) {
    // A child that is not cumulable keeps its own weeks but may not take those its parent already
    // holds. Child on 1 to 5, parent on 1 to 10, base 1 to 52: it may have 1 to 5 and 11 to 52,
    // less the locked weeks.
    const TypeDomaineHebdomadaire base = c.SeancesMobiles ? c.SemainesPotentielles : Toutes();
    if (c.Genre == GC_Simple || c.ModePlace == MP_VariableCumulable)
      s.SemainesPlacables = base - Verrouillees();
    else
      s.SemainesPlacables = (c.Semaines + (base - (aPere ? pere.Semaines : TypeDomaineHebdomadaire()))) - Verrouillees();
  }
  // 6. Session bounds.
  s.SeancesCommunes = -1;
  if (c.SeancesMobiles) {
    s.CoursBornes = c.Genre == GC_Pere ? Integer(fils.size()) : 1;
    s.SeancesCommunes = Integer(c.NombreSeances);
    // A placed course cannot go below the number of weeks it occupies; an unplaced one needs at
    // least one session.
    const Cardinal minimum = EtatPlace(c.Etat) ? Cardinal(Nombre(c.Semaines)) : 1;
    if (c.Genre == GC_Pere) {
      // Equal bounds: the count of a parent is not adjustable by itself.
      s.MinimumSeances = s.MaximumSeances = c.NombreSeances;
    } else if (c.Genre == GC_Fils) {
      s.MinimumSeances = minimum;
      if (c.ModePlace == MP_VariableCumulable) {
        // Counting the siblings' sessions may go through the buffer, so it is saved and put back
        // as in Fils. With 20 sessions among the siblings, 979 remain for this child.
        const TypeCours tampon = *C();
        const Cardinal freres = NombreSeancesCoursFreres();
        *C() = tampon;
        s.MaximumSeances = MaximumSeancesCumulables - freres;
      } else {
        // What the parent's potential weeks allow once the siblings are served. With 30 weeks, 20
        // sessions for the parent and 5 for this child, the siblings hold 15, leaving 30 + 5 - 20
        // = 15. The sum is signed so that a negative result becomes 0 before the conversion.
        const Integer m = Nombre(pere.SemainesPotentielles) + Integer(c.NombreSeances) - Integer(pere.NombreSeances);
        s.MaximumSeances = Cardinal(std::max<Integer>(0, m));
      }
    } else {
      s.MinimumSeances = minimum;
      s.MaximumSeances = c.ModePlace == MP_VariableCumulable ? MaximumSeancesCumulables
                                                             : Cardinal(Nombre(c.SemainesPotentielles));
    }
  }
  // 7. Potential weeks.
  if (!consultation && !c.Transitoire)
    s.SemainesPotentielles =
        ((c.SeancesMobiles && aPere) ? pere.SemainesPotentielles : c.SemainesPotentielles) - Verrouillees();
  // 8. A parent's partial weeks.
  if (c.Genre == GC_Pere) {
    // Partial weeks are those the parent has but some child lacks. Parent and first child on 1 to
    // 10, second child on 1 to 6: common 1 to 6, partial 7 to 10.
    TypeDomaineHebdomadaire communes;
    SemainesCommunesFamille(1, communes);
    s.SemainesCoursPartielles = c.Semaines - communes;
    if (c.SeancesMobiles) {
      SemainesCommunesFamille(2, communes);
      s.SemainesSeancesPartielles = c.SemainesPotentielles - communes;
    }
  }
}

void AjouterResumeSemainesCours(ResumeSemainesFiche& s, bool premier) {
  if (premier) {
    CalculerResumeSemainesCours(s);
    return;
  }
  ResumeSemainesFiche t;
  CalculerResumeSemainesCours(t);
  const bool parent = C() && CoursCourant() != 0 && C()->Genre == GC_Pere;
  if (t.CoursMobiles != 0) {
    s.CoursMobiles += t.CoursMobiles;
    // Both differences must be taken before the union below, after which `s` would contain the
    // weeks of `t`. For a course that is not a parent, 1 to 10 merged with 5 to 15 gives 1 to 4
    // and 11 to 15 as partial.
    const TypeDomaineHebdomadaire x = t.SemainesSeances - s.SemainesSeances;
    const TypeDomaineHebdomadaire nouvelles = s.SemainesSeances - t.SemainesSeances;
    s.SemainesSeances += t.SemainesSeances;
    s.SemainesSeancesLibres += t.SemainesSeancesLibres;
    s.SemainesSeancesPartielles += (parent ? t.SemainesSeancesPartielles : nouvelles) + x;
    s.SeancesProposees = std::max(s.SeancesProposees, t.SeancesProposees);
  }
  if (t.CoursAvecSemaines != 0) {
    s.CoursAvecSemaines += t.CoursAvecSemaines;
    const TypeDomaineHebdomadaire x = t.SemainesCours - s.SemainesCours;
    const TypeDomaineHebdomadaire nouvelles = s.SemainesCours - t.SemainesCours;
    s.SemainesCours += t.SemainesCours;
    s.SemainesPlacables += t.SemainesPlacables;
    s.SemainesCoursPartielles += (parent ? t.SemainesCoursPartielles : nouvelles) + x;
  }
  if (t.CoursBornes != 0) {
    // The first bounded course sets the bounds; starting from the zero defaults, the minimum below
    // would keep the maximum at 0.
    if (s.CoursBornes == 0) {
      s.SeancesCommunes = t.SeancesCommunes;
      s.MinimumSeances = t.MinimumSeances;
      s.MaximumSeances = t.MaximumSeances;
    } else {
      // Once -1, the value stays so, since a bounded course brings its real count.
      if (s.SeancesCommunes != t.SeancesCommunes) s.SeancesCommunes = -1;
      // The bounds become those acceptable to both: 2 to 20 merged with 5 to 12 gives 5 to 12.
      s.MinimumSeances = std::max(s.MinimumSeances, t.MinimumSeances);
      s.MaximumSeances = std::min(s.MaximumSeances, t.MaximumSeances);
    }
    s.CoursBornes += t.CoursBornes;
  }
  s.SemainesPotentielles += t.SemainesPotentielles;
}

void AjouterResumeSemainesCoursNumero(ResumeSemainesFiche& resume, Cardinal cours, bool premier) {
  if (!C()) return;
  TGardeCours garde;
  // If the course cannot be read the summary is left as it was, even with `premier`.
  if (LireCours(cours)) AjouterResumeSemainesCours(resume, premier);
}

void RetirerResumeSemainesCours(ResumeSemainesFiche& s) {
  ResumeSemainesFiche t;
  CalculerResumeSemainesCours(t);
  // Merged weeks and bounds cannot be split again, so they stay. The counts come from the course's
  // present state; if that changed since it was added, a different number is taken away, hence the
  // floor at 0.
  s.CoursMobiles = std::max<Integer>(0, s.CoursMobiles - t.CoursMobiles);
  s.CoursAvecSemaines = std::max<Integer>(0, s.CoursAvecSemaines - t.CoursAvecSemaines);
  s.CoursBornes = std::max<Integer>(0, s.CoursBornes - t.CoursBornes);
}

bool ResumesSemainesDifferents(const ResumeSemainesFiche& a, const ResumeSemainesFiche& b) {
  // Presence is compared, not the number: 3 mobile courses against 5 make no difference here, 0
  // against 1 does.
  if ((a.CoursMobiles != 0) != (b.CoursMobiles != 0)) return true;
  if ((a.CoursAvecSemaines != 0) != (b.CoursAvecSemaines != 0)) return true;
  if (a.CoursMobiles != 0 &&
      !(a.SemainesSeances == b.SemainesSeances && a.SemainesSeancesLibres == b.SemainesSeancesLibres &&
        a.SemainesSeancesPartielles == b.SemainesSeancesPartielles))
    return true;
  if (a.CoursAvecSemaines != 0)
    return !(a.SemainesCours == b.SemainesCours && a.SemainesPlacables == b.SemainesPlacables &&
             a.SemainesCoursPartielles == b.SemainesCoursPartielles);
  if ((a.CoursBornes != 0) != (b.CoursBornes != 0)) return true;
  return a.CoursBornes != 0 && a.SeancesCommunes != b.SeancesCommunes;
}

void SemainesCommunesFamille(Integer mode, TypeDomaineHebdomadaire& sortie) {
  if (mode != 1 && mode != 2) return;
  if (!C() || CoursCourant() == 0) return;
  // Starts from the parent's buffer, including unwritten changes. A course without children gives
  // back its own weeks.
  sortie = mode == 1 ? C()->Semaines : C()->SemainesPotentielles;
  for (const TypeCours& f : Fils()) {
    // An empty intersection cannot grow again, so the remaining children are skipped.
    if (sortie.EstVide()) break;
    sortie = sortie * (mode == 1 ? f.Semaines : f.SemainesPotentielles);
  }
}
