// Duplicating a course over weeks: the copy takes the course's weeks within
// them, its memo text, unavailabilities, accessible links and, for a
// parent, a copy of each child under the new parent.
#include <algorithm>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMemoCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/courses/SupResea.h"
#include "data/resources/PileTraitements.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"

namespace {

TypeCours* C() { return TableCours(); }

constexpr CodeCommandeModification CodeDuplication = 0x80190101u;
constexpr CodeCommandeModification CodeDuplicationListe = 0x80190102u;
// The largest placement value: a copy is placed last.
constexpr Integer ValeurPlacementMaximale = 0x7FFFFFFF;

Integer Nombre(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::NombreSemaines(d); }

// Whether some resource of the course may be used by the user (a course
// without resource counts as usable).
bool UneRessourceUtilisable(Cardinal cours) {
  // Two flags tell "no link at all" from "links, but none usable": `aucune` stays true only when
  // the walk visits no link, and that case is accepted.
  bool aucune = true, une = false;
  ParcourirRelationsDeCours(cours, [&] {
    aucune = false;
    une = une || RessourceUtilisableDansCours(TableRelationsCours()->Ressource, cours);
    return une;
  });
  return aucune || une;
}

// The numbers are returned in a vector of their own, so callers can read or add other courses
// while looping over them.
std::vector<Cardinal> Fils(Cardinal pere) {
  TGardeCours garde;
  if (!LireCours(pere)) return {};
  return CoursFils();
}

// The copy of course `source` over W (under `nouveauPere` when not 0);
// answers the copy's record number, 0 when none was made.
Cardinal Copier(Cardinal source, const TypeDomaineHebdomadaire& w, Cardinal nouveauPere) {
  // Works on the local records `s` and `pere`, because adding the copy and copying the children
  // both change the current course.
  TypeCours s{};
  if (!XiCopierFiche(C(), source, &s)) return 0;
  TypeCours pere{};
  if (nouveauPere != 0) XiCopierFiche(C(), nouveauPere, &pere);
  const std::string memo = TexteMemo(s.Memo);

  TypeCours c = s;
  if (s.SeancesMobiles) {
    // A child takes its new parent's potential weeks whole; they were already cut to W when the
    // parent was copied.
    c.SemainesPotentielles = nouveauPere != 0 ? pere.SemainesPotentielles : s.SemainesPotentielles * w;
    c.Semaines = TypeDomaineHebdomadaire();
    if (s.Genre == GC_Pere) {
      Integer n = 0;
      // A parent's count is rebuilt from its children. A placed child with 3 weeks in W gives 3;
      // an unplaced one with 5 sessions but 4 potential weeks in W gives 4; the parent gets 7.
      for (Cardinal f : Fils(source)) {
        TypeCours x{};
        if (XiCopierFiche(C(), f, &x))
          n += EtatPlace(x.Etat) ? Nombre(x.Semaines * w) : std::min<Integer>(Integer(x.NombreSeances), Nombre(x.SemainesPotentielles * w));
      }
      c.NombreSeances = Cardinal(n);
    } else if (EtatPlace(s.Etat)) {
      c.NombreSeances = Cardinal(Nombre(s.Semaines * w));
    } else if (s.ModePlace != MP_VariableCumulable) {
      // Capped at the weeks available, except in mode MP_VariableCumulable, which keeps the
      // source's count.
      c.NombreSeances = Cardinal(std::min<Integer>(Integer(s.NombreSeances), Nombre(c.SemainesPotentielles)));
    }
  } else {
    // Without mobile sessions there is one session per week: weeks 1 to 10 copied over 8 to 20
    // keep 8 to 10, so 3 sessions.
    c.SemainesPotentielles = s.SemainesPotentielles * w;
    c.Semaines = c.SemainesPotentielles;
    c.NombreSeances = Cardinal(Nombre(c.Semaines));
  }
  // Leaves before anything is written; a child without sessions in W is simply absent from the
  // copied family.
  if (c.NombreSeances == 0) return 0;
  // A child copied without its parent becomes a simple course, and so loses its family differences
  // below.
  if (c.Genre == GC_Fils && nouveauPere == 0) c.Genre = GC_Simple;
  c.Etat = EC_NonPlace;
  c.Place = PlaceIndefinie();
  c.ValeurPlacement = ValeurPlacementMaximale;
  c.BitsFamille = 0;
  EcrireChaineCourte(c.Proprietaire, 3, CodeUtilisateurConnecte);
  if (c.Genre == GC_Simple) c.DifferencesFamille = 0;
  // Cleared so that the copy never points to the source's memo; a memo of its own is created once
  // the record exists.
  c.Memo = 0;
  c.Adresse = 0;
  *C() = c;
  if (!UniteCours.Ajouter()) return 0;
  const Cardinal copie = CoursCourant();
  if (!memo.empty()) {
    TGardePosition garde(UniteMemos);
    // The copy is read again before its memo number is written, since `C()` must hold that record.
    // If either step fails, the copy stays without memo.
    if (CreerMemo(memo) && LireCours(copie)) {
      C()->Memo = UniteMemos.Courant();
      ModifierCoursCourant();
    }
  }
  if (s.Genre != GC_Fils) CopierIntervalles(TableIntervallesCours, source, copie);
  DupliquerRelationsCours(source, copie, c.SemainesPotentielles * w, true);
  if (nouveauPere != 0) CreerRelationParenteCours(nouveauPere, copie);
  // Children come last because each needs the new parent's number for its parent link.
  if (s.Genre == GC_Pere)
    for (Cardinal f : Fils(source)) Copier(f, w, copie);
  LireCours(copie);
  return copie;
}

}  // namespace

Cardinal DupliquerCoursCourant(const TypeDomaineHebdomadaire& semaines) {
  if (!C() || CoursCourant() == 0 || ModeTravail == ModeConsultation || !DroitCreerCours()) return 0;
  const Cardinal source = CoursCourant();
  if ((C()->SemainesPotentielles * semaines).EstVide() || !UneRessourceUtilisable(source)) return 0;
  TEmpilementTraitement traitement(CodeDuplication);
  const Cardinal copie = Copier(source, semaines, 0);
  // Copying may have moved the current course even when it yields 0, hence the return to the
  // source.
  if (copie == 0) {
    LireCours(source);
    return 0;
  }
  // Runs while the copy is current, so the merge concerns the new family; the copy is then read
  // again.
  ServicesCommandesCours.FusionnerCoursFils();
  LireCours(copie);
  return copie;
}

bool DupliquerListeCours(TypeTableIndices& cours, const TypeDomaineHebdomadaire& semaines) {
  if (!C()) return false;
  // The numbers are saved first because the same list is emptied and receives the copies.
  const std::vector<Cardinal> copie = NumerosDe(cours);
  TableIndVider(cours);
  TEmpilementTraitement traitement(CodeDuplicationListe);
  TGardeCours garde;
  bool une = false;
  for (Cardinal c : copie) {
    if (!LireCours(c)) continue;
    // Rights and mode are checked here for each course; a refused one adds nothing, so the list
    // ends empty if all are refused.
    const Cardinal nouveau = DupliquerCoursCourant(semaines);
    if (nouveau != 0) {
      TableIndInsererTrie(nouveau, cours);
      une = true;
    }
  }
  return une;
}
