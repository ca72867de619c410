// Place mode, sessions mode and splitting of courses.
#include "data/courses/SupFractionnementCours.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupAffDomaine.h"
#include "data/courses/SupCompactageCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMemoCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/courses/SupResea.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/TraitementSousAttente.h"
#include "database/RecordStore.h"
#include "netlib/Droits.h"

namespace {

// The record of the current course is a shared buffer: LireCours fills it and ModifierCoursCourant
// writes it back. Values needed after another course is read must be copied first.
TypeCours* C() { return TableCours(); }

constexpr CodeCommandeModification CodePlaceVariable = 0x80190207u;
constexpr CodeCommandeModification CodePlaceVariableListe = 0x80190208u;
constexpr CodeCommandeModification CodeModeSeances = 0x80190214u;
constexpr CodeCommandeModification CodeModeSeancesListe = 0x80190215u;
constexpr CodeCommandeModification CodeProprietes = 0x8019021Bu;
constexpr CodeCommandeModification CodeProprietesListe = 0x8019021Cu;
constexpr CodeCommandeModification CodeFractionnement = 0x80190402u;

Cardinal Nombre(const TypeDomaineHebdomadaire& d) { return Cardinal(TMethodesDomaine::NombreSemaines(d)); }

// Whether the user may change the current course at all.
bool ModificationPermise() {
  return C() && CoursCourant() != 0 && ModeTravail != ModeConsultation && DroitModifierCours() &&
         !AccesAuCoursProtege();
}

// A course in failure is put out of it, at no place over its potential
// weeks, its extraction flag kept.
void SortirDEchec() {
  if (C()->Etat != EC_EnEchec) return;
  const Cardinal cours = CoursCourant();
  // The flag is noted before the course is put at no place, then compared on the course read
  // again, which spares a write when it has not changed.
  const Byte extrait = C()->Extrait;
  ServicesCommandesCours.PoserCoursCourant(PlaceIndefinie(), EC_NonPlace, C()->SemainesPotentielles);
  if (LireCours(cours) && C()->Extrait != extrait) {
    C()->Extrait = extrait;
    ModifierCoursCourant();
  }
}

// Whether a placed child has a week in common with the children before it.
bool FilsPlaceChevauchant() {
  if (C()->Genre != GC_Pere) return false;
  TypeDomaineHebdomadaire vues;
  return ParcourirCoursFils(
      [&] {
        // vues holds the weeks of the children already walked, placed or not. With weeks 1-2, then
        // 3, then 2 for a placed third child, the product is week 2 and the walk ends.
        if (EtatPlace(C()->Etat) && !(C()->Semaines * vues).EstVide()) return true;
        vues += C()->Semaines;
        return false;
      },
      false);
}

// Merging held for a scope.
struct TFusionBloquee {
  TFusionBloquee() { BloquerFusionCoursFils(); }
  ~TFusionBloquee() { DebloquerFusionCoursFils(); }
  // A copy would release the merge a second time for a single hold.
  TFusionBloquee(const TFusionBloquee&) = delete;
  TFusionBloquee& operator=(const TFusionBloquee&) = delete;
};

// The children of the current parent, each changed by `changer` (the child
// current) and then written; the parent is read again.
void PourChaqueFils(const std::function<void()>& changer) {
  // Reading the children replaces the current course, so the parent's number is kept for the final
  // read.
  const Cardinal pere = CoursCourant();
  for (Cardinal f : CoursFils()) {
    if (!LireCours(f)) continue;
    changer();
    ModifierCoursCourant();
    // SortirDEchec works on the current record, so it comes after the child's changes are written.
    SortirDEchec();
  }
  LireCours(pere);
}

// Turns mobile sessions on or off and moves the weeks accordingly. A child is refused, since its
// mode follows its parent's, and so is a course already in the wanted mode.
bool ChangerMobiliteSeances(bool a) {
  TypeCours& c = *C();
  if (c.Genre == GC_Fils || bool(c.SeancesMobiles) == a) return false;
  TypeDomaineHebdomadaire p0, r0;
  const bool pere = c.Genre == GC_Pere;
  if (pere) {
    p0 = c.SemainesPotentielles;
    // A mobile parent holds its placed weeks in Semaines; otherwise they are worked out from the
    // children. Both values are taken before the parent's weeks change.
    r0 = c.SeancesMobiles ? c.Semaines : SemainesPlaceesCoursFils();
  }
  TypeCours& d = *C();
  if (a) {
    // With mobile sessions, an unplaced course has no weeks of its own; its potential weeks alone
    // tell where it may go.
    if (!pere && !EtatPlace(d.Etat)) d.Semaines = TypeDomaineHebdomadaire();
    if (pere) d.Semaines = r0;
  } else if (!pere) {
    if (EtatPlace(d.Etat)) {
      d.SemainesPotentielles = d.Semaines;
    } else {
      // An unplaced course that stops being mobile settles on its first potential weeks: 3
      // sessions over weeks 1-10 give weeks 1-3, in both fields.
      d.Semaines = TMethodesDomaine::PremieresSemaines(d.SemainesPotentielles, d.NombreSeances);
      d.SemainesPotentielles = d.Semaines;
    }
  } else {
    const Cardinal deja = Nombre(d.Semaines);
    // The parent completes its weeks up to its session count: with weeks 2 and 5 held, 4 sessions
    // and potential weeks 1-10, it gains 1 and 3. The comparison keeps the unsigned subtraction
    // from wrapping.
    const Cardinal reste = d.NombreSeances > deja ? d.NombreSeances - deja : 0;
    d.Semaines += TMethodesDomaine::PremieresSemaines(d.SemainesPotentielles - d.Semaines, reste);
    d.SemainesPotentielles = d.Semaines;
  }
  d.SeancesMobiles = a ? 1 : 0;
  if (!ModifierCoursCourant()) return false;
  if (pere) {
    // These are the weeks that the placed sessions left free before the change: potential weeks
    // 1-10 with 1-4 placed give 5-10.
    const TypeDomaineHebdomadaire f = p0 - r0;
    const Cardinal courant = CoursCourant();
    for (Cardinal x : CoursFils()) {
      if (!LireCours(x)) continue;
      TypeCours& e = *C();
      if (a) {
        if (!EtatPlace(e.Etat)) e.Semaines = TypeDomaineHebdomadaire();
        // A mobile child may use its own weeks and the free ones, but not those of its placed
        // siblings.
        e.SemainesPotentielles = e.Semaines + f;
      } else {
        // Once the sessions are no longer mobile, an unplaced child takes the free weeks as its
        // own.
        if (!EtatPlace(e.Etat)) e.Semaines = f;
        e.SemainesPotentielles = e.Semaines;
      }
      e.SeancesMobiles = a ? 1 : 0;
      ModifierCoursCourant();
    }
    LireCours(courant);
  }
  SignalerModificationDonnees();
  return true;
}

template <class Operation>
bool PourLaListe(TypeTableIndices& cours, CodeCommandeModification code, Operation operation) {
  if (!C() || cours.NombreElements == 0) return false;
  TEmpilementTraitement traitement(code);
  TGardeCours garde;
  // The list is both input and result: it is copied, emptied, then refilled in order with the
  // courses for which the operation answered true.
  const std::vector<Cardinal> copie = NumerosDe(cours);
  TableIndVider(cours);
  TraiterSousAttente(copie, [&](Cardinal c) {
    if (LireCours(c) && operation()) TableIndInsererTrie(c, cours);
    return true;
  });
  return cours.NombreElements > 0;
}

// Creates, from the current course C, a child of `pere` with C's session
// count less n over C's weeks less X; answers its record number (0 when
// none was made). C is current again at the end.
Cardinal CreerCoursIssuDuFractionnement(Cardinal pere, Cardinal n, const TypeDomaineHebdomadaire& x,
                                        const TypeDomaineHebdomadaire& e, bool noter) {
  const Cardinal source = CoursCourant();
  TypeCours p{};
  // The parent is copied into p, so that the current course stays the source.
  if (!XiCopierFiche(C(), pere, &p)) return 0;
  const TypeCours c = *C();
  // At least one session must remain for the new course; this also keeps the unsigned subtraction
  // below from wrapping.
  if (n >= c.NombreSeances) return 0;
  const std::string memo = TexteMemo(c.Memo);
  TypeCours nouveau = c;
  nouveau.Genre = GC_Fils;
  nouveau.NombreSeances = c.NombreSeances - n;
  nouveau.Semaines = c.Semaines - x;
  // The potential weeks are the new weeks plus those the parent's own weeks do not cover. Weeks
  // 1-10 less 1-4, with potential weeks 1-12 and a parent on 1-10, give 5-12. A cumulable course
  // keeps its potential weeks, since its sessions may share a week.
  if (c.ModePlace != MP_VariableCumulable)
    nouveau.SemainesPotentielles = nouveau.Semaines + (c.SemainesPotentielles - p.Semaines);
  bool note = false;
  // The place and state are kept if weeks remain or the course was unplaced. A course in failure
  // must also be under automatic placement or have potential weeks within e. Otherwise the new
  // course starts unplaced.
  const bool garder = (!nouveau.Semaines.EstVide() || EtatNonPlace(c.Etat)) &&
                      (c.Etat != EC_EnEchec || ServicesFamillesCours.PlacementAutomatiqueEnCours() ||
                       !(nouveau.SemainesPotentielles * e).EstVide());
  if (!garder) {
    nouveau.Etat = EC_NonPlace;
    nouveau.Place = PlaceIndefinie();
    note = noter;
  }
  // The copied memo number is cleared so that two courses do not share one memo; the text is
  // recreated further down.
  nouveau.Memo = 0;
  nouveau.Adresse = 0;
  *C() = nouveau;
  // The buffer already holds the new course at this point, so a failed addition must read the
  // source again before answering 0.
  if (!UniteCours.Ajouter()) {
    LireCours(source);
    return 0;
  }
  const Cardinal cree = CoursCourant();
  if (!memo.empty()) {
    TGardePosition gardeMemo(UniteMemos);
    // The memo is created once the course exists, and the course is read again before it receives
    // the memo's number.
    if (CreerMemo(memo) && LireCours(cree)) {
      C()->Memo = UniteMemos.Courant();
      ModifierCoursCourant();
    }
  }
  // The failure is noted with the source's state and weeks, since the new course has already been
  // put out of failure.
  if (note && ServicesFamillesCours.EnregistrementEchecs())
    ServicesFamillesCours.NoterCoursFractionne(c.Etat, c.Semaines, ParametresTraitement()->DomaineModifiable(true));
  DupliquerRelationsCours(source, cree, p.SemainesPotentielles, false);
  CopierIntervalles(TableIntervallesCours, source, cree);
  CreerRelationParenteCours(pere, cree);
  ServicesFamillesCours.DeplacerDeposePar(source, cree);
  LireCours(source);
  return cree;
}

// Takes a sessions and the weeks x off the current course, which remains as the other part of the
// split.
void ReduireCoursCourant(Cardinal a, const TypeDomaineHebdomadaire& x) {
  TypeCours& c = *C();
  // Unless sessions may share a week, the weeks placed by the siblings are no longer potential
  // weeks for this course.
  if (c.ModePlace != MP_VariableCumulable) c.SemainesPotentielles -= SemainesPlaceesCoursFreres();
  TypeCours& d = *C();
  d.NombreSeances = d.NombreSeances > a ? d.NombreSeances - a : 0;
  d.Semaines -= x;
  // Without mobile sessions, the potential weeks equal the weeks, and this equality must survive
  // the reduction.
  if (!d.SeancesMobiles) d.SemainesPotentielles = d.Semaines;
  const bool mobiles = d.SeancesMobiles;
  ModifierCoursCourant();
  if (!mobiles) AjusterSemainesRelationsCoursCourant();
}

bool FractionnerCoursCourant(const TypeDomaineHebdomadaire& d, Cardinal k, const TypeDomaineHebdomadaire& e,
                             TResultatFractionnement& resultat) {
  const Cardinal cours = CoursCourant();
  const TypeDomaineHebdomadaire r = C()->SeancesMobiles ? C()->SemainesPotentielles : C()->Semaines;
  const TypeDomaineHebdomadaire d2 = r * d;
  // Outside cumulable mode a week takes one session: 3 sessions asked over 2 common weeks give 2.
  const Cardinal c = C()->ModePlace == MP_VariableCumulable ? k : std::min(k, Nombre(d2));
  if (C()->Genre == GC_Simple) {
    // The course is written as a parent before the children are created, since they copy its
    // record and are attached to it.
    C()->Genre = GC_Pere;
    if (!ModifierCoursCourant()) return false;
    // Both children are cut from the same course, which each creation leaves current. With 10
    // sessions and c at 4, the remainder loses 4 and keeps 6, then the placed course loses 6 and
    // keeps 4.
    resultat.CoursReste = CreerCoursIssuDuFractionnement(cours, c, d2, e, true);
    if (!LireCours(cours)) return false;
    // x is the complement of the split weeks, so the placed course loses what lies outside them.
    const TypeDomaineHebdomadaire x = C()->SemainesPotentielles - d2;
    resultat.CoursPlace = CreerCoursIssuDuFractionnement(cours, C()->NombreSeances - c, x, e, false);
    // The children carry the place now; a parent has none.
    if (LireCours(cours) && C()->Place != PlaceIndefinie()) {
      C()->Place = PlaceIndefinie();
      ModifierCoursCourant();
    }
  } else {
    const Cardinal pere = CoursPere();
    if (pere == 0 || pere == cours) return false;
    // The sibling must be created before the current course is reduced, because it copies the
    // sessions and weeks about to be removed.
    resultat.CoursReste = CreerCoursIssuDuFractionnement(pere, c, d2, e, true);
    if (!LireCours(cours)) return false;
    const TypeDomaineHebdomadaire x = C()->SemainesPotentielles - d2;
    // Removing all but c sessions leaves the current child as the split part: 10 sessions with c
    // at 4 lose 6.
    ReduireCoursCourant(C()->NombreSeances - c, x);
    resultat.CoursPlace = cours;
    LireCours(cours);
  }
  SignalerModificationDonnees();
  return true;
}

}  // namespace

bool CoursAPlaceVariable() { return C() && C()->ModePlace != MP_Fixe; }

Byte ModeSeancesCours() {
  if (!C()) return 0;
  // Mobile sessions count one and the cumulable place mode one more, so a mobile cumulable course
  // answers 2.
  return Byte((C()->SeancesMobiles ? 1 : 0) + (C()->ModePlace == MP_VariableCumulable ? 1 : 0));
}

Byte ModesSeancesPermis() {
  if (!C() || CoursCourant() == 0) return 0;
  const Cardinal potentielles = Nombre(C()->SemainesPotentielles);
  Byte m = 0;
  // 0x3 permits modes 0 and 1, and 0x7 adds mode 2. A cumulable course may change mode if it has a
  // potential week per session and no placed child overlapping an earlier one.
  switch (C()->ModePlace) {
    case MP_Fixe: m = 0x3; break;
    case MP_Variable: m = 0x7; break;
    default: m = potentielles >= C()->NombreSeances && !FilsPlaceChevauchant() ? 0x7 : 0; break;
  }
  m = Byte(m & ~(1u << ModeSeancesCours()));
  // Mode 0 freezes the weeks, so there must be exactly as many potential weeks as sessions: 10
  // sessions over 12 weeks cannot take it. Several unplaced children also forbid it, since
  // ChangerMobiliteSeances would give each the same free weeks.
  if (C()->SeancesMobiles) {
    if (potentielles != C()->NombreSeances)
      m = Byte(m & ~1u);
    else if (C()->Genre == GC_Pere && EtatNonPlace(C()->Etat) &&
             (C()->ModePlace == MP_VariableCumulable || NombreCoursFilsNonPlaces() > 1))
      m = Byte(m & ~1u);
  }
  return m;
}

bool PlaceFixePossible() {
  if (!C() || CoursCourant() == 0) return false;
  if (C()->ModePlace == MP_Fixe) return true;
  return C()->Genre == GC_Simple && Nombre(C()->SemainesPotentielles) >= C()->NombreSeances;
}

bool ProprietesPlacementPossibles(bool placeVariable, Byte modeSeances) {
  if (!C() || CoursCourant() == 0) return false;
  // Asking for the present combination is refused, as there is nothing to change.
  if (placeVariable == CoursAPlaceVariable() && modeSeances == ModeSeancesCours()) return false;
  if (modeSeances == 2) return placeVariable;
  if (modeSeances > 2) return false;
  if (CoursAPlaceVariable() && !placeVariable && C()->Genre != GC_Simple) return false;
  // Leaving the cumulable mode ends the sharing of weeks: there must be a week per session and no
  // overlap among placed children.
  if (C()->ModePlace == MP_VariableCumulable) {
    if (Nombre(C()->SemainesPotentielles) < C()->NombreSeances) return false;
    if (C()->Genre != GC_Simple && FilsPlaceChevauchant()) return false;
  }
  return true;
}

bool ChangerPlaceVariable(bool placeVariable) {
  if (!ModificationPermise() || C()->Genre == GC_Fils || CoursAPlaceVariable() == placeVariable) return false;
  // A cumulable course can change its place mode here if mode 0 is permitted;
  // ChangerProprietesPlacement therefore changes the sessions mode first.
  if (C()->ModePlace == MP_VariableCumulable && !(ModesSeancesPermis() & 1)) return false;
  TEmpilementTraitement traitement(CodePlaceVariable);
  const Cardinal cours = CoursCourant();
  // Decided before ModePlace is overwritten, since the old mode is what calls for a merge.
  const bool fusionner = C()->ModePlace == MP_VariableCumulable && EtatPlace(C()->Etat);
  C()->ModePlace = placeVariable ? MP_Variable : MP_Fixe;
  if (!ModifierCoursCourant()) return false;
  if (C()->Genre == GC_Pere) {
    TFusionBloquee bloquee;
    const TypeDomaineHebdomadaire p0 = C()->SemainesPotentielles;
    // Taken before the children are read. With potential weeks 1-10 and 1-6 placed, a mobile child
    // on 1-3 gets the potential weeks 1-3 and 7-10.
    const TypeDomaineHebdomadaire r = C()->SeancesMobiles ? C()->Semaines : SemainesPlaceesCoursFils();
    const Byte mode = C()->ModePlace;
    PourChaqueFils([&] {
      TypeCours& f = *C();
      f.ModePlace = mode;
      f.SemainesPotentielles = f.SeancesMobiles ? f.Semaines + (p0 - r) : f.Semaines;
    });
    if (LireCours(cours) && !C()->SeancesMobiles) {
      C()->Semaines = C()->SemainesPotentielles;
      ModifierCoursCourant();
    }
  }
  // Merging waits for the end of the block above, where TFusionBloquee holds it back.
  if (fusionner && LireCours(cours)) FusionnerCoursFils();
  if (LireCours(cours) && C()->Genre == GC_Simple) SortirDEchec();
  LireCours(cours);
  SignalerModificationDonnees();
  return true;
}

bool ChangerModeSeances(Byte modeSeances) {
  if (!ModificationPermise() || C()->Genre == GC_Fils || modeSeances > 2 || !(ModesSeancesPermis() & (1u << modeSeances)))
    return false;
  TEmpilementTraitement traitement(CodeModeSeances);
  const Cardinal cours = CoursCourant();
  // Going from 1 to 2 or from 2 to 1 is neither a start nor a stop: the sessions stay mobile and
  // the place mode changes.
  const bool marche = !C()->SeancesMobiles && modeSeances != 0;
  const bool arret = C()->SeancesMobiles && modeSeances == 0;
  const bool cumulable = C()->ModePlace == MP_VariableCumulable;
  {
    TFusionBloquee bloquee;
    // The links are adapted while the family is still in its old mode, and the course is read
    // again before its weeks change.
    if (marche) PartagerLiensEntreFils();
    if (arret) RestreindreLiensFilsMobiles();
    if ((marche || arret) && LireCours(cours)) ChangerMobiliteSeances(modeSeances != 0);
    if (!LireCours(cours)) return false;
    TypeCours& c = *C();
    c.SeancesMobiles = modeSeances != 0 ? 1 : 0;
    // Leaving mode 2 falls back to MP_Variable, so the place stays variable; fixing it is left to
    // ChangerPlaceVariable.
    if (modeSeances == 2)
      c.ModePlace = MP_VariableCumulable;
    else if (c.ModePlace == MP_VariableCumulable)
      c.ModePlace = MP_Variable;
    if (!ModifierCoursCourant()) return false;
    if (C()->Genre == GC_Pere) {
      // The placed weeks come from the children when the parent is not mobile or has just become
      // so; otherwise its own Semaines holds them.
      const TypeDomaineHebdomadaire p0 = C()->SemainesPotentielles;
      const TypeDomaineHebdomadaire r =
          !C()->SeancesMobiles || marche ? SemainesPlaceesCoursFils() : C()->Semaines;
      const Byte mobiles = C()->SeancesMobiles, mode = C()->ModePlace;
      PourChaqueFils([&] {
        TypeCours& f = *C();
        f.SeancesMobiles = mobiles;
        f.ModePlace = mode;
        if (f.SeancesMobiles) {
          if (!EtatPlace(f.Etat)) f.Semaines = TypeDomaineHebdomadaire();
          // Cumulable children all get the parent's potential weeks; in mode 1 the next line
          // narrows them to their own weeks and the free ones.
          f.SemainesPotentielles = p0;
          if (modeSeances != 2) f.SemainesPotentielles = f.Semaines + (p0 - r);
        } else {
          f.SemainesPotentielles = f.Semaines;
        }
      });
      // The parent's weeks are set last, once the children are written, because a newly mobile
      // parent takes the union of their placed weeks.
      if (LireCours(cours)) {
        bool ecrire = false;
        if (marche) {
          C()->Semaines = SemainesPlaceesCoursFils();
          ecrire = true;
        } else if (!C()->SeancesMobiles && C()->ModePlace == MP_Variable) {
          C()->Semaines = C()->SemainesPotentielles;
          ecrire = true;
        }
        if (ecrire) ModifierCoursCourant();
      }
    }
  }
  if (LireCours(cours)) {
    // This runs outside the block so that merging is released. A course that was cumulable has its
    // children merged; for the others the family's differences are recomputed.
    if (cumulable)
      FusionnerCoursFils();
    else
      RecalculerDifferencesFamilleCours();
  }
  if (LireCours(cours) && C()->Genre == GC_Simple) SortirDEchec();
  LireCours(cours);
  SignalerModificationDonnees();
  return true;
}

bool ChangerProprietesPlacement(bool placeVariable, Byte modeSeances) {
  if (!ModificationPermise() || C()->Genre == GC_Fils) return false;
  if (!ProprietesPlacementPossibles(placeVariable, modeSeances)) return false;
  TEmpilementTraitement traitement(CodeProprietes);
  const Cardinal cours = CoursCourant();
  // Each step reads the course again and succeeds at once if its property already has the wanted
  // value.
  auto place = [&] { return !LireCours(cours) || CoursAPlaceVariable() == placeVariable || ChangerPlaceVariable(placeVariable); };
  auto mode = [&] { return !LireCours(cours) || ModeSeancesCours() == modeSeances || ChangerModeSeances(modeSeances); };
  bool ok;
  // The order matters. A fixed course needs a variable place before it can take mode 2, whereas a
  // cumulable one must leave mode 2 before its place can be fixed. A refused first step prevents
  // the second.
  if (C()->ModePlace == MP_VariableCumulable)
    ok = mode() && place();
  else
    ok = place() && mode();
  LireCours(cours);
  return ok && CoursAPlaceVariable() == placeVariable && ModeSeancesCours() == modeSeances;
}

bool ChangerPlaceVariableListe(TypeTableIndices& cours, bool placeVariable) {
  return PourLaListe(cours, CodePlaceVariableListe, [&] { return ChangerPlaceVariable(placeVariable); });
}
bool ChangerModeSeancesListe(TypeTableIndices& cours, Byte modeSeances) {
  return PourLaListe(cours, CodeModeSeancesListe, [&] { return ChangerModeSeances(modeSeances); });
}
bool ChangerProprietesPlacementListe(TypeTableIndices& cours, bool placeVariable, Byte modeSeances) {
  return PourLaListe(cours, CodeProprietesListe,
                     [&] { return ChangerProprietesPlacement(placeVariable, modeSeances); });
}

bool PeutFractionnerCours(const TypeDomaineHebdomadaire& d, Cardinal k) {
  if (!C() || CoursCourant() == 0) return false;
  // Both parts need a session: with 10 sessions, k goes from 1 to 9.
  if (k == 0 || k >= C()->NombreSeances) return false;
  if (C()->ModePlace == MP_VariableCumulable) return true;
  const TypeDomaineHebdomadaire r =
      C()->SeancesMobiles && !EtatPlace(C()->Etat) ? C()->SemainesPotentielles : C()->Semaines;
  // The weeks must take a part of the course and leave another: over weeks 1-10, 1-4 can be split
  // off but 1-12 cannot.
  return !d.EstVide() && !(d * r).EstVide() && !(r - d).EstVide();
}

bool FractionnerCours(const TypeDomaineHebdomadaire& w, Cardinal n, const TypeDomaineHebdomadaire& e,
                      TResultatFractionnement& resultat) {
  // Cleared first, so that a refusal leaves both course numbers at 0.
  resultat = TResultatFractionnement{};
  if (!C() || CoursCourant() == 0) return false;
  const TypeCours& c = *C();
  const TypeDomaineHebdomadaire d = w * c.SemainesPotentielles;
  // n limits mobile unplaced sessions alone. Weeks 1-4 with n at 3 give 3 sessions there, but 4
  // for a course without mobile sessions having those weeks.
  Cardinal k;
  if (c.SeancesMobiles && EtatPlace(c.Etat))
    k = Nombre(w * c.Semaines);
  else if (c.SeancesMobiles)
    k = std::min(n, Nombre(w * c.SemainesPotentielles));
  else
    k = Nombre(w * c.SemainesPotentielles);
  if (d.EstVide() || !PeutFractionnerCours(d, k)) return false;
  TEmpilementTraitement traitement(CodeFractionnement);
  bool fait;
  {
    TFusionBloquee bloquee;
    fait = FractionnerCoursCourant(d, k, e, resultat);
  }
  // Recomputed after the block, once merging is no longer held.
  if (fait) RecalculerCoursDansPeriodeFamille();
  return fait;
}

void InstallerFusionEtFractionnement() {
  // The part of the course over the weeks is split off and made current.
  ServicesCommandesCours.FractionnerCours = [](const TypeDomaineHebdomadaire& semaines, Cardinal* reste) {
    if (!C() || CoursCourant() == 0) return false;
    const Cardinal cours = CoursCourant();
    TResultatFractionnement resultat;
    if (!FractionnerCours(semaines, Nombre(semaines), ParametresTraitement()->DomaineModifiable(true), resultat) ||
        !LireCours(resultat.CoursPlace)) {
      // On failure the caller finds its own course current again.
      LireCours(cours);
      return false;
    }
    if (reste) *reste = resultat.CoursReste;
    return true;
  };
  ServicesCommandesCours.FusionnerCoursFils = [] { FusionnerCoursFils(); };
  ServicesCours.RecalculerDifferencesFamille = RecalculerDifferencesFamilleCours;
  // The week editors' "make cumulable": each family head gets a variable
  // place and mobile, cumulable sessions (the property change's own checks
  // and refusals apply); the current course is kept.
  ServicesAffDomaine.RendreCumulables = [](const std::vector<Cardinal>& cours) {
    TGardePosition garde(UniteCours);
    for (Cardinal c : cours)
      if (LireCours(c)) ChangerProprietesPlacement(true, 2);
  };
}
