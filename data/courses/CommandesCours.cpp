// The checks and the commands on courses: placement states, unplacing,
// attributes over weeks, headcount, grouping, access rights and deletion.
#include "data/courses/CommandesCours.h"

#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupDomaine.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupMemoCours.h"
#include "data/courses/SupRegroupementCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupSite.h"
#include "data/resources/TraitementSousAttente.h"
#include "netlib/Droits.h"

namespace {

// The functions below read and write the current course through this pointer. LireCours and the
// walks over children change which course that is, so code that moves keeps the number from
// CoursCourant() first and reads that course again before using C() for it.
TypeCours* C() { return TableCours(); }

}  // namespace

// Accepts nothing but PlaceIndefinie() as the place, so it can take a course off the grid but
// never put one on it. A placed course is refused when its weeks go beyond the given ones: with
// weeks 1 to 10 held and 1 to 4 asked, it answers false and changes nothing.
bool PoserCoursCourantSansMoteur(Cardinal place, Byte etat, const TypeDomaineHebdomadaire& semaines) {
  if (place != PlaceIndefinie() || !C() || CoursCourant() == 0) return false;
  // Without the placement engine a course is only unplaced whole.
  if (EtatPlace(C()->Etat) && !C()->Semaines.InclusDans(semaines)) return false;
  // Must run before the two assignments below, while the record still holds the old state and
  // place.
  if (EtatPlace(C()->Etat)) ActualiserCoursSurGrilles(CoursCourant(), false);
  C()->Etat = etat;
  C()->Place = PlaceIndefinie();
  return ModifierCoursCourant();
}

namespace {

// The course command codes.
constexpr CodeCommandeModification CodePonderation = 0x80190201u;
// A list command opens its treatment with the list code, and the command run on each course then
// opens its own under the single code, nested in the first.
constexpr CodeCommandeModification CodePonderationListe = 0x80190202u;
constexpr CodeCommandeModification CodeSecondePonderation = 0x80190203u;
constexpr CodeCommandeModification CodeSecondePonderationListe = 0x80190204u;
constexpr CodeCommandeModification CodeTypologie = 0x80190205u;
constexpr CodeCommandeModification CodeTypologieListe = 0x80190206u;
constexpr CodeCommandeModification CodeDroitsAcces = 0x80190209u;
constexpr CodeCommandeModification CodeMemo = 0x8019020Bu;
constexpr CodeCommandeModification CodeMemoListe = 0x8019020Cu;
constexpr CodeCommandeModification CodeMatiere = 0x8019020Du;
constexpr CodeCommandeModification CodeMatierePere = 0x8019020Eu;
constexpr CodeCommandeModification CodeMatiereListePeres = 0x80190210u;
constexpr CodeCommandeModification CodeDuree = 0x80190211u;
constexpr CodeCommandeModification CodeDureeListe = 0x80190212u;
constexpr CodeCommandeModification CodeEffectif = 0x80190216u;
constexpr CodeCommandeModification CodeRegroupement = 0x80190218u;
constexpr CodeCommandeModification CodeSite = 0x8019021Du;
constexpr CodeCommandeModification CodeSiteListe = 0x8019021Eu;
constexpr CodeCommandeModification CodeDepositionnement = 0x80190280u;
constexpr CodeCommandeModification CodeDepositionnementListe = 0x80190281u;
constexpr CodeCommandeModification CodeVerrouillage = 0x80190282u;
constexpr CodeCommandeModification CodeVerrouillageListe = 0x80190283u;
constexpr CodeCommandeModification CodeDeverrouillage = 0x80190284u;
constexpr CodeCommandeModification CodeDeverrouillageListe = 0x80190285u;
constexpr CodeCommandeModification CodePlacable = 0x80190286u;
constexpr CodeCommandeModification CodePlacableListe = 0x80190287u;
constexpr CodeCommandeModification CodeNonPlacable = 0x80190288u;
constexpr CodeCommandeModification CodeNonPlacableListe = 0x80190289u;
constexpr CodeCommandeModification CodeVerrouillageSouple = 0x8019028Au;
constexpr CodeCommandeModification CodeVerrouillageSoupleListe = 0x8019028Bu;
constexpr CodeCommandeModification CodeSuppression = 0x80190300u;
constexpr CodeCommandeModification CodeSuppressionListe = 0x80190301u;

// Whether the user may change the current course at all.
bool CommandePermise() {
  // The order matters: the tests for a table and a current course come first, so the rights and
  // protection tests are not reached without a course to look at.
  return C() && CoursCourant() != 0 && ModeTravail != ModeConsultation && DroitModifierCours() &&
         !AccesAuCoursProtege();
}

// Placing, splitting, merging and margins all go through ServicesCommandesCours, so the commands
// here decide when these operations run, not how they are done.
bool Poser(Cardinal place, Byte etat, const TypeDomaineHebdomadaire& semaines) {
  return ServicesCommandesCours.PoserCoursCourant(place, etat, semaines);
}
bool Fractionner(const TypeDomaineHebdomadaire& semaines) { return ServicesCommandesCours.FractionnerCours(semaines, nullptr); }
void Fusionner() { ServicesCommandesCours.FusionnerCoursFils(); }
Integer Marges(bool avant, const TypeDomaineHebdomadaire& semaines) {
  return ServicesCommandesCours.MargesCours(avant, semaines);
}

// The states of the children of the current parent.
std::vector<Byte> EtatsFils() {
  // The states are copied out so that callers can test them after the walk is over. The callback
  // answers false to let the walk go on through all the children; a true answer is how
  // ModifierDureeCours stops at a child it was looking for. Callers go on reading C() as the
  // parent afterwards.
  std::vector<Byte> etats;
  ParcourirCoursFils(
      [&etats] {
        etats.push_back(C()->Etat);
        return false;
      },
      false);
  return etats;
}
template <class P>
bool UnFils(P predicat) {
  // A parent without children gives false, whatever the predicate.
  for (Byte e : EtatsFils())
    if (predicat(e)) return true;
  return false;
}

// A check on a course made current; the current course is kept.
template <class F>
TRefusCommandeCours Verifier(Cardinal cours, F verifier) {
  if (!C()) return RC_Inexistant;
  // The guard has to be built before LireCours, because it must remember the course that was
  // current when the caller asked. The checks can therefore be run on any course number without
  // disturbing a command in progress.
  TGardeCours garde;
  if (!LireCours(cours)) return RC_Inexistant;
  return verifier();
}

TRefusCommandeCours Protection() { return AccesAuCoursProtege() ? RC_Protege : RC_Accepte; }

// An empty set means no filter, so nothing is outside it. For a parent, one child outside is
// enough: with children EC_Place and EC_Verrouille and a set holding just EC_Place, the answer is
// true.
bool HorsEtats(TypeEnsembleEtats etats) {
  if (etats == 0) return false;
  if (C()->Genre != GC_Pere) return !EtatDansEnsemble(C()->Etat, etats);
  return UnFils([etats](Byte e) { return !EtatDansEnsemble(e, etats); });
}

// --- state changes --------------------------------------------------------------------------

// The course (a parent: each child) in a source state takes the target.
bool ChangerEtat(TypeEnsembleEtats sources, Byte cible) {
  bool change = false;
  // Works on whichever course is current, so the same lambda serves a single course and the walk
  // over children. It always answers false, which keeps the walk going whether or not the child
  // was changed.
  auto changer = [&] {
    if (!EtatDansEnsemble(C()->Etat, sources)) return false;
    C()->Etat = cible;
    // The write stands on the left of the || on purpose: the other way round, one successful
    // change would short-circuit the writes of the children after it.
    change = ModifierCoursCourant() || change;
    return false;
  };
  if (C()->Genre == GC_Pere) {
    const Cardinal pere = CoursCourant();
    ParcourirCoursFils(changer, false);
    LireCours(pere);
    // The parent's state is recalculated from a child's position, hence the move to the first
    // child. The reads of the parent before and after give the move its starting point and leave
    // the parent current for CommandeEtat.
    if (AllerAuPremierCoursFils()) RecalculerEtatCoursPere();
    LireCours(pere);
  } else {
    changer();
  }
  return change;
}

// Common path of the state commands: permission, check, change, then either a merge of the
// children or a recalculation of the parent's state. An accepted check does not promise a change;
// the answer is true only if at least one record was written.
template <class Verif>
bool CommandeEtat(CodeCommandeModification code, Verif verifier, TypeEnsembleEtats sources, Byte cible, bool fusionner) {
  if (!CommandePermise()) return false;
  if (verifier(CoursCourant()) != RC_Accepte) return false;
  // The object lives until the function returns, so the merge or recalculation below falls within
  // the same treatment as the state change.
  TEmpilementTraitement traitement(code);
  const bool fait = ChangerEtat(sources, cible);
  if (fusionner)
    Fusionner();
  else
    RecalculerEtatCoursPere();
  return fait;
}

// A list command: each course that still exists, the list refilled with
// those changed.
template <class F>
bool CommandeListe(TypeTableIndices& cours, CodeCommandeModification code, F commande) {
  if (!C()) return false;
  // The list is both input and output, so its numbers are copied before it is emptied. Without a
  // course table the function has already returned and the list is untouched.
  const std::vector<Cardinal> copie = NumerosDe(cours);
  TableIndVider(cours);
  TEmpilementTraitement traitement(code);
  TGardeCours garde;
  bool un = false;
  TraiterSousAttente(copie, [&](Cardinal c) {
    // An earlier step may have deleted or merged away a course further down the list, so a number
    // that can no longer be read is skipped. Those changed are inserted in order, so the list
    // comes back sorted.
    if (LireCours(c) && commande()) {
      TableIndInsererTrie(c, cours);
      un = true;
    }
    return true;
  });
  return un;
}

// --- attributes over weeks ------------------------------------------------------------------

// The weeks of the current course a change over weeks looks at.
TypeDomaineHebdomadaire SemainesConcernees() {
  // A course without a place is judged on its potential weeks. Once placed, one with mobile
  // sessions is judged on the weeks it really occupies, and one without them still on its
  // potential weeks.
  if (!EtatPlace(C()->Etat)) return C()->SemainesPotentielles;
  return C()->SeancesMobiles ? C()->Semaines : C()->SemainesPotentielles;
}

// One course over W: skipped when W misses it; split first when W covers
// it only in part. Answers whether the primitive was applied.
template <class Primitive>
bool SurSemaines(const TypeDomaineHebdomadaire& semaines, Primitive primitive) {
  // Nothing is split or written unless the sessions of the course meet the given weeks.
  if ((SemainesSeancesCours() * semaines).EstVide()) return false;
  const bool mobileSansPlace = C()->SeancesMobiles && !EtatPlace(C()->Etat);
  // A course with mobile sessions and no place skips this second test; the session weeks tested
  // above are enough for it.
  if (!mobileSansPlace && (SemainesConcernees() * semaines).EstVide()) return false;
  // With concerned weeks 1 to 10 and a change over 1 to 4, the course is split before the
  // primitive runs; with a change over 1 to 20 no split is needed. The primitive writes to the
  // current course, so it counts on the split leaving the part inside the weeks current. A failed
  // split leaves the value unchanged.
  if (!SemainesConcernees().InclusDans(semaines) && !Fractionner(semaines)) return false;
  return primitive();
}

// The current-course command of an attribute: `differe` tells whether the
// course's value differs from the new one.
template <class Differe, class Primitive>
bool CommandeAttribut(CodeCommandeModification code, const TypeDomaineHebdomadaire& semaines, Differe differe,
                      Primitive primitive) {
  // Applies an attribute to a single course or child directly, and to a parent through its
  // children. For a parent, true can also mean that there was nothing to write: the value was
  // already the same, or the family differs in a way that leaves the children as they are.
  if (!CommandePermise()) return false;
  TEmpilementTraitement traitement(code);
  bool fait = false;
  if (C()->Genre != GC_Pere) {
    fait = SurSemaines(semaines, primitive);
  } else if (!differe()) {
    fait = true;
  } else if (C()->DifferencesFamille & DF_DureesOuMatieres) {
    fait = true;  // the children differ: left as they are
  } else {
    const Cardinal pere = CoursCourant();
    // The numbers are collected before the loop because SurSemaines can split a child, which would
    // alter the family while it was being walked.
    const std::vector<Cardinal> fils = CoursFils();
    for (Cardinal f : fils)
      if (LireCours(f) && SurSemaines(semaines, primitive)) fait = true;
    // The loop leaves some child current; the merge below and the caller expect the parent.
    LireCours(pere);
  }
  Fusionner();
  return fait;
}

// A primitive that sets a field, writes, and for a child does the same on
// its parent.
template <class Champ>
auto PrimitiveChamp(Champ champ, bool parent = true) {
  // The new value is captured by copy, while C() is evaluated at each call, so one primitive can
  // be applied to several children in turn.
  return [champ, parent] {
    champ(*C());
    if (!ModifierCoursCourant()) return false;
    if (parent && C()->Genre == GC_Fils) {
      // The guard brings the child back once the parent is written, so the caller finds the same
      // current course as after a write without a parent.
      TGardeCours garde;
      if (AllerAuCoursPere()) {
        champ(*C());
        ModifierCoursCourant();
      }
    }
    return true;
  };
}

// The memo of the current course holds the text (none for an empty text).
bool DefinirMemoCours(const std::string& texte) {
  // Four cases: an existing memo is rewritten, or deleted if the text is empty; without a memo,
  // one is created, or nothing is done for an empty text, which counts as success.
  const Cardinal memo = C()->Memo;
  if (memo != 0) {
    TGardePosition garde(UniteMemos);
    if (!XiLire(TableMemos(), memo)) return false;
    if (!texte.empty()) return ModifierMemo(texte);
    // The link in the course is cleared only after the memo is really gone, so a failed deletion
    // leaves the course pointing at a memo that still exists.
    if (!SupprimerMemoCourant()) return false;
    C()->Memo = 0;
    return ModifierCoursCourant();
  }
  if (texte.empty()) return true;
  TGardePosition garde(UniteMemos);
  if (!CreerMemo(texte)) return false;
  // The new memo's number is taken while it is still the current one, before the guard gives the
  // memo table its former position back.
  C()->Memo = UniteMemos.Courant();
  return ModifierCoursCourant();
}

}  // namespace

TServicesCommandesCours ServicesCommandesCours;


// --- checks ----------------------------------------------------------------------------------

TRefusCommandeCours VerifierModificationDuree(Cardinal cours, Cardinal duree, bool garderFin,
                                              const TypeDomaineHebdomadaire& semaines) {
  return Verifier(cours, [&] {
    if (!DroitModifierCours()) return RC_Droit;
    // The duration is tested for zero and against the length of the day before the margins are
    // asked for, so Marges is not called with an impossible duration in play.
    if (duree == 0 || Integer(duree) > NombrePlacesParJour()) return RC_DureeInvalide;
    if (AccesAuCoursProtege()) return RC_Protege;
    // A course that is not a parent and has no place has nothing beside it
    // to run into: only the day's length bounds it.
    const bool sansPlace = C()->Genre != GC_Pere && (!EtatPlace(C()->Etat) || C()->Place >= PlaceIndefinie());
    // The margin is compared with the whole new duration, not with the growth: a margin of 6
    // accepts a duration of 6 and refuses 7. When the end is kept, the room is sought before the
    // course, otherwise after it.
    if (!sansPlace && Marges(garderFin, semaines) < Integer(duree)) return RC_TropLong;
    const TypeCours& c = *C();
    // RC_Partiel is not a refusal for ModifierDureeCours. It tells the caller that the change
    // touches less than the whole: one child of a family, or a part of the weeks.
    if (c.Genre == GC_Fils) return RC_Partiel;
    if (c.Genre == GC_Simple && !EtatPlace(c.Etat)) {
      if (c.ModePlace != MP_VariableCumulable && !c.SemainesPotentielles.InclusDans(semaines)) return RC_Partiel;
    } else if (!c.Semaines.InclusDans(semaines)) {
      return RC_Partiel;
    }
    return RC_Accepte;
  });
}

TRefusCommandeCours VerifierDepositionnement(Cardinal cours, TypeEnsembleEtats verrous) {
  return Verifier(cours, [&] {
    // A parent is judged by its first child that is placed or in failure, and counts as not placed
    // if there is none: children EC_NonPlace, EC_Place, EC_Verrouille give EC_Place.
    Byte etat = C()->Etat;
    if (C()->Genre == GC_Pere) {
      etat = EC_NonPlace;
      for (Byte e : EtatsFils())
        if (EtatPlace(e) || e == EC_EnEchec) {
          etat = e;
          break;
        }
    }
    // A lock stands in the way only if the caller put it in the set; with an empty set, locked
    // courses can be unplaced too. A course in failure passes these state tests, as
    // DepositionnerCours also handles that state.
    if (etat == EC_Verrouille && EtatDansEnsemble(etat, verrous)) return RC_Verrouille;
    if (etat == EC_NonPlace) return RC_NonPlace;
    if (etat == EC_NonPlacable) return RC_NonPlacable;
    if (etat == EC_VerrouilleSouple && EtatDansEnsemble(etat, verrous)) return RC_VerrouilleSouple;
    return Protection();
  });
}

TRefusCommandeCours VerifierRendreNonPlacable(Cardinal cours) {
  return Verifier(cours, [] {
    if (C()->Genre == GC_Pere) {
      // The test for an empty list is needed because all_of is true on an empty range, which would
      // refuse a parent without children as placed. One child in another state is enough to go on,
      // since ChangerEtat then changes just those in a source state.
      const std::vector<Byte> etats = EtatsFils();
      if (!etats.empty() && std::all_of(etats.begin(), etats.end(), [](Byte e) { return e == EC_Place; }))
        return RC_Place;
    } else if (EtatPlace(C()->Etat)) {
      return RC_Place;
    }
    if (C()->Etat == EC_NonPlacable) return RC_DejaNonPlacable;
    return Protection();
  });
}

TRefusCommandeCours VerifierRendrePlacable(Cardinal cours) {
  return Verifier(cours, [] {
    // A parent qualifies through its own state or through a single child's, so a family that is
    // only partly unplaceable can be made placeable again.
    const bool nonPlacable = C()->Etat == EC_NonPlacable ||
                             (C()->Genre == GC_Pere && UnFils([](Byte e) { return e == EC_NonPlacable; }));
    if (!nonPlacable) return RC_DejaPlacable;
    return Protection();
  });
}

namespace {

// Shared by the firm and the soft lock: verrou is the state asked for, autre the other lock, which
// may be converted into it, and deja the answer when there is nothing left to lock.
TRefusCommandeCours VerifierVerrou(Cardinal cours, TypeEnsembleEtats etats, Byte verrou, Byte autre,
                                   TRefusCommandeCours deja) {
  return Verifier(cours, [&] {
    if (!EtatPlace(C()->Etat)) return RC_NonPlace;
    if (C()->Etat == verrou) return deja;
    // A parent needs at least one child that the command could change. For the firm lock, children
    // EC_Verrouille and EC_VerrouilleSouple pass, as the second can still be turned into a firm
    // lock.
    if (C()->Genre == GC_Pere && !UnFils([autre](Byte e) { return e == EC_Place || e == autre; })) return deja;
    // RC_Inexistant also serves for a course that exists but whose states fall outside the
    // caller's filter.
    if (HorsEtats(etats)) return RC_Inexistant;
    return Protection();
  });
}

}  // namespace

TRefusCommandeCours VerifierVerrouillage(Cardinal cours, TypeEnsembleEtats etats) {
  return VerifierVerrou(cours, etats, EC_Verrouille, EC_VerrouilleSouple, RC_Verrouille);
}

TRefusCommandeCours VerifierVerrouillageSouple(Cardinal cours, TypeEnsembleEtats etats) {
  return VerifierVerrou(cours, etats, EC_VerrouilleSouple, EC_Verrouille, RC_VerrouilleSouple);
}

TRefusCommandeCours VerifierDeverrouillage(Cardinal cours, TypeEnsembleEtats etats) {
  return Verifier(cours, [&] {
    if (!EtatPlace(C()->Etat)) return RC_NonPlace;
    const auto verrouille = [](Byte e) { return e == EC_Verrouille || e == EC_VerrouilleSouple; };
    // For a parent, one locked child of either kind is enough. For other courses the comparison
    // with EC_Place suffices, because states without a place were turned away just above.
    if (C()->Genre == GC_Pere ? !UnFils(verrouille) : C()->Etat == EC_Place) return RC_NonVerrouille;
    if (HorsEtats(etats)) return RC_Inexistant;
    return Protection();
  });
}

TRefusCommandeCours VerifierModificationDroitsAcces(Cardinal cours) {
  // The reasons are tested in a fixed order, rights first, then protection, then locks, so a
  // course with several obstacles reports the first. A parent is judged here by its own state, not
  // by its children's.
  return Verifier(cours, [] {
    if (!DroitModifierCours() || !CoursModifiableParUtilisateur()) return RC_Droit;
    if (AccesAuCoursProtege()) return RC_Protege;
    if (C()->Etat == EC_Verrouille) return RC_Verrouille;
    if (C()->Etat == EC_VerrouilleSouple) return RC_VerrouilleSouple;
    return RC_Accepte;
  });
}

// --- state commands ---------------------------------------------------------------------------

bool RendreNonPlacableCours() {
  // On a parent with children EC_Place and EC_NonPlace, the second becomes EC_NonPlacable and the
  // first keeps its place, because EC_Place is not among the source states.
  return CommandeEtat(CodeNonPlacable, VerifierRendreNonPlacable, EnsembleEtats({EC_EnEchec, EC_NonPlace}),
                      EC_NonPlacable, true);
}
bool RendrePlacableCours() {
  return CommandeEtat(CodePlacable, VerifierRendrePlacable, EnsembleEtats({EC_NonPlacable}), EC_NonPlace, true);
}
bool VerrouillerCours(bool fusionner) {
  // The check is wrapped in a lambda because it is called with its default second argument, which
  // would be lost if the function itself were passed on.
  return CommandeEtat(
      CodeVerrouillage, [](Cardinal c) { return VerifierVerrouillage(c); },
      EnsembleEtats({EC_Place, EC_VerrouilleSouple}), EC_Verrouille, fusionner);
}
bool VerrouillerSoupleCours(bool fusionner) {
  return CommandeEtat(
      CodeVerrouillageSouple, [](Cardinal c) { return VerifierVerrouillageSouple(c); },
      EnsembleEtats({EC_Place, EC_Verrouille}), EC_VerrouilleSouple, fusionner);
}
bool DeverrouillerCours() {
  // No merge follows an unlocking; the parent's state is just recalculated.
  return CommandeEtat(
      CodeDeverrouillage, [](Cardinal c) { return VerifierDeverrouillage(c); },
      EnsembleEtats({EC_Verrouille, EC_VerrouilleSouple}), EC_Place, false);
}
bool RendreNonPlacableListeCours(TypeTableIndices& cours) {
  return CommandeListe(cours, CodeNonPlacableListe, [] { return RendreNonPlacableCours(); });
}
bool RendrePlacableListeCours(TypeTableIndices& cours) {
  return CommandeListe(cours, CodePlacableListe, [] { return RendrePlacableCours(); });
}
bool VerrouillerListeCours(TypeTableIndices& cours) {
  // Merging is asked for on each course of the list, so a number further on may vanish on the way;
  // CommandeListe then passes over it.
  return CommandeListe(cours, CodeVerrouillageListe, [] { return VerrouillerCours(true); });
}
bool VerrouillerSoupleListeCours(TypeTableIndices& cours) {
  return CommandeListe(cours, CodeVerrouillageSoupleListe, [] { return VerrouillerSoupleCours(true); });
}
bool DeverrouillerListeCours(TypeTableIndices& cours) {
  return CommandeListe(cours, CodeDeverrouillageListe, [] { return DeverrouillerCours(); });
}

// --- unplacing ------------------------------------------------------------------------------------

bool DepositionnerCours(TypeEnsembleEtats verrous, const TypeDomaineHebdomadaire& semaines) {
  if (!CommandePermise()) return false;
  TEmpilementTraitement traitement(CodeDepositionnement);
  // Unplaces the current course or child if its state, locks and weeks allow it. In a family each
  // child is judged by itself, so locked children stay where they are while the others leave the
  // grid.
  auto un = [&] {
    const Byte e = C()->Etat;
    if (!EtatPlace(e) && e != EC_EnEchec) return false;
    if (EtatDansEnsemble(e, verrous)) return false;
    // A course in failure is let through whatever its weeks, since the overlap test would
    // otherwise hold it back.
    if ((C()->Semaines * semaines).EstVide() && e != EC_EnEchec) return false;
    // The weeks are noted before the call to Poser, while the course still has its place.
    NoterSemainesModifieesRessources(true, semaines, false);
    return Poser(PlaceIndefinie(), EC_NonPlace, semaines);
  };
  bool fait = false;
  if (C()->Genre == GC_Pere) {
    const Cardinal pere = CoursCourant();
    const std::vector<Cardinal> fils = CoursFils();
    for (Cardinal f : fils)
      if (LireCours(f) && un()) fait = true;
    // The state is recalculated from the first child, then the parent is made current again for
    // the merge.
    if (!fils.empty() && LireCours(fils.front())) RecalculerEtatCoursPere();
    LireCours(pere);
    Fusionner();
  } else {
    fait = un();
    RecalculerEtatCoursPere();
  }
  return fait;
}

bool DepositionnerListeCours(TypeTableIndices& cours, TypeEnsembleEtats verrous,
                             const TypeDomaineHebdomadaire& semaines) {
  return CommandeListe(cours, CodeDepositionnementListe, [&] {
    // The test reads the state of the listed course itself, so a parent marked EC_NonPlace is
    // passed over without a look at its children.
    return C()->Etat != EC_NonPlace && DepositionnerCours(verrous, semaines);
  });
}

// --- attributes -------------------------------------------------------------------------------------

bool ModifierPonderationCours(Cardinal ponderation, const TypeDomaineHebdomadaire& semaines) {
  // The comparison is evaluated by CommandeAttribut for a parent only; a single course or a child
  // is written even if it already has the value.
  return CommandeAttribut(CodePonderation, semaines, [=] { return C()->Ponderation != ponderation; },
                          PrimitiveChamp([=](TypeCours& c) { c.Ponderation = ponderation; }));
}

bool ModifierSecondePonderationCours(Cardinal ponderation, const TypeDomaineHebdomadaire& semaines) {
  return CommandeAttribut(CodeSecondePonderation, semaines, [=] { return C()->PonderationT2 != ponderation; },
                          PrimitiveChamp([=](TypeCours& c) { c.PonderationT2 = ponderation; }));
}

bool ModifierTypologieCours(Cardinal typologie, const TypeDomaineHebdomadaire& semaines) {
  // Zero stands for no typology and needs no existence test; the site below follows the same rule.
  if (typologie != 0 && !ExisteTypologie(typologie)) return false;
  return CommandeAttribut(CodeTypologie, semaines, [=] { return C()->Typologie != typologie; },
                          PrimitiveChamp([=](TypeCours& c) { c.Typologie = typologie; }));
}

bool ModifierSiteCours(Cardinal site, const TypeDomaineHebdomadaire& semaines) {
  if (site != 0 && !ExisteSite(site)) return false;
  return CommandeAttribut(CodeSite, semaines, [=] { return C()->Site != site; },
                          PrimitiveChamp([=](TypeCours& c) { c.Site = site; }));
}

bool ModifierMemoCours(const std::string& texte, const TypeDomaineHebdomadaire& semaines) {
  if (!CommandePermise()) return false;
  // Only the first 255 characters of the new text take part in the comparison; a shorter text is
  // compared whole. An equal text is a success without any write.
  if (LibelleMemoCours(0) == texte.substr(0, 255)) return true;
  // The difference was settled just above, so the first lambda always answers true and a parent
  // goes on to its children.
  return CommandeAttribut(CodeMemo, semaines, [] { return true; }, [&texte] { return DefinirMemoCours(texte); });
}

bool ModifierMatiereCours(Cardinal matiere, const TypeDomaineHebdomadaire& semaines) {
  if (!ExisteMatiere(matiere)) return false;
  // The base's locked weeks keep their subject.
  const TypeDomaineHebdomadaire libres =
      ParametresBase() ? semaines - ParametresBase()->DomaineVerrouillage() : semaines;
  // With weeks 1 to 10 asked and 3 to 4 locked, the change covers 1 to 2 and 5 to 10, and a course
  // spread over all ten is split. The final false keeps a child's new subject from being copied to
  // its parent; ModifierMatiereListePeres writes the parents.
  return CommandeAttribut(CodeMatiere, libres, [=] { return C()->Matiere != matiere; },
                          PrimitiveChamp([=](TypeCours& c) { c.Matiere = matiere; }, false));
}

bool ModifierTypologieListeCours(TypeTableIndices& cours, Cardinal typologie, const TypeDomaineHebdomadaire& semaines) {
  return CommandeListe(cours, CodeTypologieListe, [&] {
    // The command answers true for a parent that already has the value, so this test is what keeps
    // such a course out of the refilled list. The other attribute lists filter in the same way.
    return C()->Typologie != typologie && !(C()->SemainesPotentielles * semaines).EstVide() &&
           ModifierTypologieCours(typologie, semaines);
  });
}

bool ModifierPonderationListeCours(TypeTableIndices& cours, Cardinal ponderation, const TypeDomaineHebdomadaire& semaines) {
  return CommandeListe(cours, CodePonderationListe, [&] {
    return C()->Ponderation != ponderation && !(C()->SemainesPotentielles * semaines).EstVide() &&
           ModifierPonderationCours(ponderation, semaines);
  });
}

bool ModifierSecondePonderationListeCours(TypeTableIndices& cours, Cardinal ponderation,
                                          const TypeDomaineHebdomadaire& semaines) {
  return CommandeListe(cours, CodeSecondePonderationListe, [&] {
    return C()->PonderationT2 != ponderation && !(C()->SemainesPotentielles * semaines).EstVide() &&
           ModifierSecondePonderationCours(ponderation, semaines);
  });
}

bool ModifierSiteListeCours(TypeTableIndices& cours, Cardinal site, const TypeDomaineHebdomadaire& semaines) {
  return CommandeListe(cours, CodeSiteListe, [&] {
    return C()->Site != site && !(C()->SemainesPotentielles * semaines).EstVide() && ModifierSiteCours(site, semaines);
  });
}

bool ModifierMemoListeCours(TypeTableIndices& cours, const std::string& texte, const TypeDomaineHebdomadaire& semaines) {
  return CommandeListe(cours, CodeMemoListe, [&] {
    return LibelleMemoCours(0) != texte.substr(0, 255) && !(C()->SemainesPotentielles * semaines).EstVide() &&
           ModifierMemoCours(texte, semaines);
  });
}

bool ModifierMatiereListePeres(TypeTableIndices& cours, Cardinal matiere) {
  if (!ExisteMatiere(matiere)) return false;
  const TypeDomaineHebdomadaire verrouillees =
      ParametresBase() ? ParametresBase()->DomaineVerrouillage() : TypeDomaineHebdomadaire();
  return CommandeListe(cours, CodeMatiereListePeres, [&] {
    // Keeps to parents with at least one potential week outside the locked ones. The children are
    // not touched: only the parent's own record receives the subject.
    if (C()->Genre != GC_Pere || C()->SemainesPotentielles.InclusDans(verrouillees) || !CommandePermise()) return false;
    if (C()->Matiere == matiere) return false;
    TEmpilementTraitement traitement(CodeMatierePere);
    C()->Matiere = matiere;
    return ModifierCoursCourant();
  });
}

// --- duration ---------------------------------------------------------------------------------------

bool ModifierDureeCours(Cardinal duree, bool garderFin, bool diagnostics, const TypeDomaineHebdomadaire& semaines) {
  (void)diagnostics;  // the margins come from the seam, which evaluates as it sees fit
  if (!CommandePermise()) return false;
  // A partial change is let through because SurSemaines splits the course where needed; any other
  // refusal stops the command before a treatment is opened.
  const TRefusCommandeCours refus = VerifierModificationDuree(CoursCourant(), duree, garderFin, semaines);
  if (refus != RC_Accepte && refus != RC_Partiel) return false;
  if (C()->Genre != GC_Pere && (SemainesConcernees() * semaines).EstVide()) return false;
  TEmpilementTraitement traitement(CodeDuree);
  auto primitive = [duree, garderFin, &semaines] {
    TypeCours& c = *C();
    // Taken before the duration is overwritten, and signed because the course may grow. With the
    // end kept, place 10 and duration 4 reduced to 2 give a gap of 2 and place 12, so the end
    // stays at 14; growing back to 4 gives -2 and place 10.
    const Integer ecart = Integer(c.Duree) - Integer(duree);
    c.Duree = duree;
    // An undefined place is a marker, not a position, so it must not be shifted.
    if (c.Place < PlaceIndefinie() && garderFin) c.Place = Cardinal(Integer(c.Place) + ecart);
    if (!ModifierCoursCourant()) return false;
    NoterSemainesModifieesRessources(true, semaines, false);
    return true;
  };
  bool fait = false;
  if (C()->Genre == GC_Pere) {
    const Cardinal pere = CoursCourant();
    for (Cardinal f : CoursFils())
      if (LireCours(f) && SurSemaines(semaines, primitive)) fait = true;
    // The parent follows its children when they all changed.
    if (LireCours(pere) && fait && C()->Duree != duree &&
        !ParcourirCoursFils([duree] { return C()->Duree != duree; }, false)) {
      // Reached when the walk found no child with another duration. The assignment counts on the
      // parent being current again after that walk.
      C()->Duree = duree;
      ModifierCoursCourant();
    }
  } else {
    fait = SurSemaines(semaines, primitive);
  }
  Fusionner();
  if (fait) SignalerModificationDonnees();
  return fait;
}

bool ModifierDureeListeCours(TypeTableIndices& cours, Integer& nombre, Cardinal duree,
                             const TypeDomaineHebdomadaire& semaines, bool garderFin, bool diagnostics) {
  const bool fait = CommandeListe(cours, CodeDureeListe, [&] {
    return C()->Duree != duree && ModifierDureeCours(duree, garderFin, diagnostics, semaines);
  });
  // The list now holds the courses that were changed, so its size is their number.
  nombre = Integer(cours.NombreElements);
  return fait;
}

// --- headcount, grouping, access rights -------------------------------------------------------------

bool ModifierEffectifCours(Integer effectif) {
  if (!CommandePermise()) return false;
  // An unchanged headcount is a success without a write, and for a parent the children are then
  // not visited.
  if (C()->Effectif == effectif) return true;
  TEmpilementTraitement traitement(CodeEffectif);
  C()->Effectif = effectif;
  if (!ModifierCoursCourant()) return false;
  if (C()->Genre == GC_Pere)
    ParcourirCoursFils(
        [effectif] {
          C()->Effectif = effectif;
          ModifierCoursCourant();
          return false;
        },
        false);
  return true;
}

bool ModifierRegroupementCours(Cardinal regroupement) {
  if (!CommandePermise()) return false;
  // Zero takes the course out of its grouping; any other number must exist, otherwise nothing is
  // changed.
  if (regroupement != 0 && !UniteRegroupements.SurNumero(regroupement, false, [] { return true; })) return false;
  TEmpilementTraitement traitement(CodeRegroupement);
  // Read before the move to the parent, so it is the grouping of the course the command was called
  // on.
  const Cardinal ancien = C()->Regroupement;
  TGardeCours garde;
  // The grouping is set for a whole family: from a child, the walk starts at the parent. It is
  // called with true, unlike the other walks, and has to visit the starting course as well, since
  // nothing else here writes the value to it.
  if (C()->Genre == GC_Fils) AllerAuCoursPere();
  ParcourirCoursFils(
      [regroupement] {
        C()->Regroupement = regroupement;
        ModifierCoursCourant();
        return false;
      },
      true);
  if (ancien != 0 && ancien != regroupement) {
    TGardePosition gardeRegroupement(UniteRegroupements);
    // Comes after the walk, because the old grouping can be found unused only once this family has
    // let go of it. Going from grouping 5 to 7, number 5 is deleted if no other use remains.
    if (XiLire(TableRegroupements(), ancien) && !RegroupementUtilise()) SupprimerRegroupementCourant();
  }
  return true;
}

bool ModifierDroitsAccesCours(bool protege, const std::string& proprietaire) {
  if (!C() || CoursCourant() == 0 || ModeTravail == ModeConsultation) return false;
  if (VerifierModificationDroitsAcces(CoursCourant()) != RC_Accepte) return false;
  // Who may protect a course or give it away: its owner or an administrator.
  if (!ProtectionModifiablePar(LireChaineCourte(C()->Proprietaire, 3))) return false;
  TEmpilementTraitement traitement(CodeDroitsAcces);
  C()->Protege = protege ? 1 : 0;
  // An empty owner means that the present one is kept, not erased.
  if (!proprietaire.empty()) EcrireChaineCourte(C()->Proprietaire, 3, proprietaire);
  // A protected course must have an owner, so a default code is written when the field is empty.
  if (C()->Protege && C()->Proprietaire[0] == 0) EcrireChaineCourte(C()->Proprietaire, 3, "SPR");
  if (!ModifierCoursCourant()) return false;
  if (C()->Genre == GC_Pere) {
    // Protection and owner are copied into locals because C() shows the children during the walk.
    // The whole owner array is copied both ways, so the local array must keep the same size as the
    // field.
    const Byte p = C()->Protege;
    Byte code[4];
    std::copy(std::begin(C()->Proprietaire), std::end(C()->Proprietaire), code);
    ParcourirCoursFils(
        [p, &code] {
          C()->Protege = p;
          std::copy(std::begin(code), std::end(code), C()->Proprietaire);
          ModifierCoursCourant();
          return false;
        },
        false);
  }
  return true;
}

// --- deletion -------------------------------------------------------------------------------------------

namespace {

// Takes the weeks away from the current course (not a parent); whether it
// keeps some weeks.
bool RetirerSemainesCours(const TypeDomaineHebdomadaire& semaines) {
  TypeCours& c = *C();
  TypeDemandeModificationSemaines q;
  // The request is limited to weeks the course really has, so weeks outside it do not count as a
  // change.
  q.SemainesARetirer = semaines * c.Semaines;
  q.PropagerRetraits = true;
  if (c.SeancesMobiles) {
    q.PotentiellesARetirer = semaines * c.SemainesPotentielles;
    // The number of sessions cannot exceed the potential weeks left. With 10 potential weeks, 4 of
    // them removed and 8 sessions, 6 weeks remain and the number drops to 6; with 5 sessions it
    // stays at 5.
    const Cardinal restantes = Cardinal(TMethodesDomaine::NombreSemaines(c.SemainesPotentielles - semaines));
    if (c.ModePlace != MP_VariableCumulable && !EtatPlace(c.Etat) && restantes < c.NombreSeances)
      q.NouveauNombreSeances = Integer(restantes);
  }
  if (!q.ChangeQuelqueChose()) return false;
  // Noted before the request is applied, while the course still occupies the weeks it is about to
  // lose.
  if (EtatPlace(c.Etat)) NoterSemainesModifieesRessources(false, q.SemainesARetirer, false);
  AppliquerDemandeCoursCourant(q);
  // A course with mobile sessions can have no occupied weeks and still live on through its
  // potential ones.
  return !C()->Semaines.EstVide() || (C()->SeancesMobiles && !C()->SemainesPotentielles.EstVide());
}

}  // namespace

bool SupprimerCoursSurSemaines(const TypeDomaineHebdomadaire& semaines, bool entier, TypeEnsembleEtats verrous) {
  if (!CommandePermise()) return false;
  const TypeCours& c = *C();
  // A parent is not stopped here by its own state; the locks of its children are tested one by one
  // further down, or passed on to the whole deletion.
  if (c.Genre != GC_Pere && EtatDansEnsemble(c.Etat, verrous)) return false;
  const TypeDomaineHebdomadaire verrouillees =
      ParametresBase() ? ParametresBase()->DomaineVerrouillage() : TypeDomaineHebdomadaire();
  // Holds the weeks that would be left and so decides between two paths: a course on weeks 1 to 10
  // asked to lose 1 to 10 is deleted whole, while losing 1 to 4 leaves 5 to 10 and merely shortens
  // it.
  TypeDomaineHebdomadaire reste;
  if (c.Genre == GC_Pere)
    reste = c.SemainesPotentielles + (c.Semaines - verrouillees);
  else
    reste = (EtatPlace(c.Etat) || !c.SeancesMobiles) ? c.Semaines : c.SemainesPotentielles;
  reste -= semaines;
  TEmpilementTraitement traitement(CodeSuppression);
  const Cardinal cours = CoursCourant();
  // The parent's number must be read now, since a deleted child can no longer lead to it.
  const Cardinal pere = c.Genre == GC_Fils ? CoursPere() : 0;
  bool fait = false;
  if (entier || reste.EstVide()) {
    fait = SupprimerCoursCourantEntier(verrous);
    // The parent of a deleted child is rebuilt from the children left.
    if (fait && pere != 0 && LireCours(pere)) {
      // The parent is read again after each step that moves to the children. When sessions are not
      // mobile, the relations of the remaining children are adjusted before the merge, which could
      // remove some of them.
      ReconstruireCoursPere();
      if (LireCours(pere) && !C()->SeancesMobiles)
        for (Cardinal f : CoursFils())
          if (LireCours(f)) AjusterSemainesRelationsCoursCourant();
      if (LireCours(pere)) Fusionner();
    }
  } else if (c.Genre == GC_Pere) {
    for (Cardinal f : CoursFils())
      if (LireCours(f) && !EtatDansEnsemble(C()->Etat, verrous) && RetirerSemainesCours(semaines)) fait = true;
    // The loop has left a child current; the rebuild and the merge need the parent back.
    if (LireCours(cours)) {
      ReconstruireCoursPere();
      Fusionner();
    }
  } else {
    fait = RetirerSemainesCours(semaines);
    if (pere != 0 && LireCours(cours)) ReconstruireCoursPere();
  }
  // Passed over when the parent is gone or has no child left, as there is then no state to derive.
  if (pere != 0 && LireCours(pere) && AllerAuPremierCoursFils()) RecalculerEtatCoursPere();
  // The course may have been deleted or merged away, so it is made current again only if it still
  // exists.
  if (ExisteCours(cours)) LireCours(cours);
  return fait;
}

bool SupprimerListeCours(TypeTableIndices& cours, Integer& supprimes, const TypeDomaineHebdomadaire& semaines,
                         bool entier, TypeEnsembleEtats verrous) {
  supprimes = 0;
  const Cardinal avant = XiNombreFiches(TableCours());
  const bool fait = CommandeListe(cours, CodeSuppressionListe,
                                  [&] { return SupprimerCoursSurSemaines(semaines, entier, verrous); });
  // Counts the records that left the table, not the entries of the list: 120 before and 117 after
  // give 3. Courses that merely lost weeks may be in the list without being counted here.
  supprimes = Integer(avant - XiNombreFiches(TableCours()));
  return fait;
}
