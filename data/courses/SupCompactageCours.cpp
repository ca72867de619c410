// Merging child courses, rebuilding a parent from its children, the family
// differences, and the links of a family when its session mode changes.
#include "data/courses/SupCompactageCours.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupAffDomaine.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupDomaine.h"
#include "data/courses/SupMemoCours.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/courses/SupResea.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupReferences.h"
#include "data/resources/TraitementSousAttente.h"
#include "database/RecordStore.h"
#include "platform/Collation.h"

TServicesFamillesCours ServicesFamillesCours;

namespace {

TypeCours* C() { return TableCours(); }

constexpr CodeCommandeModification CodeCompactage = 0x80190400u;
constexpr CodeCommandeModification CodeCompactageListe = 0x80190401u;

// A counter rather than a flag, so that nested suspensions hold until the outermost one is lifted.
Cardinal suspensions = 0;

bool Verrouille(Byte etat) { return etat == EC_Verrouille || etat == EC_VerrouilleSouple; }

// Puts the current course at no place in a state over weeks, its
// extraction flag kept.
void PoserSansPlace(Byte etat, const TypeDomaineHebdomadaire& semaines) {
  // The number and the extraction flag are taken before the hook runs, because the hook may change
  // both the record and the current position. The course is then read again and written only if
  // its flag was altered.
  const Cardinal cours = CoursCourant();
  const Byte extrait = C()->Extrait;
  ServicesCommandesCours.PoserCoursCourant(PlaceIndefinie(), etat, semaines);
  if (LireCours(cours) && C()->Extrait != extrait) {
    C()->Extrait = extrait;
    ModifierCoursCourant();
  }
}

// The failure-recording flag set to a value for the scope (when asked).
class TEchecsPendant {
 public:
  // With `definir` false, neither the constructor nor the destructor touches the flag, so the
  // setting in force stays as it is.
  TEchecsPendant(bool definir, bool valeur) : definir_(definir) {
    if (!definir_) return;
    ancien_ = ServicesFamillesCours.EnregistrementEchecs();
    ServicesFamillesCours.DefinirEnregistrementEchecs(valeur);
  }
  ~TEchecsPendant() {
    if (definir_) ServicesFamillesCours.DefinirEnregistrementEchecs(ancien_);
  }

 private:
  bool definir_;
  bool ancien_ = false;
};

struct TLien {
  Cardinal Ressource;
  Byte Genre;
  Integer Rang;
  TypeDomaineHebdomadaire Semaines;
};
// Takes a copy of the links, so the caller can add, change or delete links afterwards without
// disturbing a walk in progress. The callback returns false to go on to the next link.
std::vector<TLien> LiensDe(Cardinal cours) {
  std::vector<TLien> liens;
  ParcourirRelationsDeCours(cours, [&] {
    const TypeRelationCours& l = *TableRelationsCours();
    liens.push_back({l.Ressource, l.Genre, RangRelationCourante(), l.Semaines});
    return false;
  });
  return liens;
}

// The position of a record in an index (0 when it is not found).
Cardinal Position(void* table, Cardinal numero, Integer index) {
  return table && numero != 0 ? XiPositionDeFiche(table, numero, index) : 0;
}
// A record missing from the index never comes first, and a found one comes before a missing one.
// Positions 3 and 5 give true, 3 and 0 true, 0 and 5 false.
bool Avant(void* table, Integer index, Cardinal a, Cardinal b) {
  const Cardinal pa = Position(table, a, index), pb = Position(table, b, index);
  return pa != 0 && (pb == 0 || pa < pb);
}

// The memo text of the current course becomes `texte` (its memo record
// changed, made or left).
void DonnerTexteMemo(const std::string& texte) {
  // Only the course buffer receives a new memo number; the caller must write the course
  // afterwards. An empty text creates no memo record.
  if (TexteMemo(C()->Memo) == texte) return;
  TGardePosition garde(UniteMemos);
  if (C()->Memo != 0 && XiLire(TableMemos(), C()->Memo)) {
    ModifierMemo(texte);
  } else if (!texte.empty() && CreerMemo(texte)) {
    C()->Memo = UniteMemos.Courant();
  }
}

// The children of the current parent (its own record number first with
// `avecPere`).
std::vector<Cardinal> FilsDuPere() { return CoursFils(); }

}  // namespace

void BloquerFusionCoursFils() { ++suspensions; }
void DebloquerFusionCoursFils() {
  // The floor at zero keeps an extra release from cancelling a later suspension.
  if (suspensions > 0) --suspensions;
}
bool FusionCoursFilsBloquee() { return suspensions > 0; }

// Returns 0 when no difference is found, but also when either course cannot be read. A caller that
// acts on 0 must therefore check that both courses exist, as FusionnerDeuxCoursFils does.
Byte ComparerCoursFils(Cardinal a, Cardinal b, Cardinal masque) {
  if (!C()) return 0;
  TGardeCours garde;
  if (!LireCours(a)) return 0;
  // Reading b overwrites the shared buffer, so the record and memo text of a are copied first.
  const TypeCours ca = *C();
  const std::string memoA = LibelleMemoCours(1);
  if (!LireCours(b)) return 0;
  const TypeCours cb = *C();
  const std::string memoB = LibelleMemoCours(1);
  Byte v = 0;
  auto critere = [&](Cardinal bit, Byte valeur, auto differe) {
    // The first criterion that differs sets the result and later ones are not evaluated, so the
    // order of the calls below matters: the criteria worth 6 come first, then those worth 2, then
    // those worth 1.
    if (v == 0 && (masque & bit) && differe()) v = valeur;
  };
  critere(CF_Duree, 6, [&] { return ca.Duree != cb.Duree; });
  critere(CF_Matiere, 6, [&] { return ca.Matiere != cb.Matiere; });
  critere(CF_Typologie, 2, [&] { return ca.Typologie != cb.Typologie; });
  critere(CF_Ponderation, 2, [&] { return ca.Ponderation != cb.Ponderation; });
  critere(CF_SecondePonderation, 2, [&] { return ca.PonderationT2 != cb.PonderationT2; });
  critere(CF_Protection, 2, [&] { return ca.Protege != cb.Protege; });
  critere(CF_Proprietaire, 2, [&] { return std::memcmp(ca.Proprietaire, cb.Proprietaire, sizeof ca.Proprietaire) != 0; });
  critere(CF_Memo, 2, [&] { return CompareText(memoA, memoB) != 0; });
  critere(CF_Site, 2, [&] { return ca.Site != cb.Site; });
  critere(CF_Mobilite, 2, [&] { return ca.SeancesMobiles != cb.SeancesMobiles; });
  critere(CF_ModePlace, 2, [&] { return ca.ModePlace != cb.ModePlace; });
  // States are compared by group: failed and unplaced count as the same, and so do any two placed
  // states. Only a change of group, such as placed against unplaced, is a difference.
  critere(CF_Etat, 1, [&] {
    auto sansPlace = [](Byte e) { return e == EC_EnEchec || e == EC_NonPlace; };
    return ca.Etat != cb.Etat && !(sansPlace(ca.Etat) && sansPlace(cb.Etat)) &&
           !(EtatPlace(ca.Etat) && EtatPlace(cb.Etat));
  });
  critere(CF_Place, 1, [&] { return EtatPlace(cb.Etat) && ca.Place != cb.Place; });
  // Here an overlap is the difference, not inequality. Weeks 1 to 10 and 11 to 20 can go together,
  // while 1 to 10 and 10 to 20 clash on week 10.
  critere(CF_Semaines, 1, [&] { return EtatPlace(cb.Etat) && !(ca.Semaines * cb.Semaines).EstVide(); });
  // Links are compared for mobile sessions only. The counts are checked first: without that, b
  // holding just some of a's links would pass, as the walk below only looks for b's links in a.
  if ((masque & CF_Ressources) && cb.SeancesMobiles && !(v & DF_DureesOuMatieres)) {
    bool differe = false;
    if (LireCours(a)) {
      const Integer liensA = NombreLiensDuCours();
      LireCours(b);
      differe = liensA != NombreLiensDuCours();
    }
    if (!differe) {
      TGardeRelationCours gardeLien;
      ParcourirRelationsDeCours(b, [&] {
        // Copied before the move to the counterpart link, which replaces the current link record.
        const TypeDomaineHebdomadaire semaines = TableRelationsCours()->Semaines;
        differe = !AllerARelationHomologue(a) || !(TableRelationsCours()->Semaines == semaines);
        return differe;
      }, true);
    }
    // Added to the result instead of replacing it, so an earlier 1 becomes 7.
    if (differe) v |= 6;
  }
  return v;
}

// Course a is kept and b disappears into it. On a difference, or if the two numbers are equal or a
// course is missing, nothing is changed; `difference` then tells the caller what kept them apart.
bool FusionnerDeuxCoursFils(Cardinal a, Cardinal b, Byte& difference, bool echecs, bool definirEchecs) {
  if (!C()) return false;
  TGardeCours garde;
  difference = ComparerCoursFils(a, b, MasqueFusion);
  if (difference != 0 || a == b || !ExisteCours(a) || !LireCours(b)) return false;
  // Everything a takes over later comes from this copy, since b's record is deleted before a is
  // updated.
  const TypeCours cb = *C();
  ServicesFamillesCours.DeplacerDeposePar(b, a);
  // Must run while b is current and its links still exist, because the deletion below removes
  // them.
  if (cb.Genre == GC_Fils && !cb.SeancesMobiles) ReporterLiensSurCoursGarde(a);
  if (!LireCours(b)) return false;
  // The lock is taken off b before it is unplaced and deleted. It is not lost: cb still holds the
  // locked state, which is passed on to a further down.
  if (Verrouille(cb.Etat)) {
    C()->Etat = EC_Place;
    ModifierCoursCourant();
  }
  SupprimerCoursFusionne();
  if (!LireCours(a)) return false;
  // A failure outweighs a plain unplaced state, so a becomes failed too. The recording flag is
  // forced only for this step, then restored when the scope ends.
  if (C()->Etat == EC_NonPlace && cb.Etat == EC_EnEchec) {
    TEchecsPendant pendant(definirEchecs, echecs);
    PoserSansPlace(EC_EnEchec, C()->SemainesPotentielles);
    if (!LireCours(a)) return false;
  }
  TypeCours& c = *C();
  // Weeks are joined and session counts added, but the headcount is the larger one: 12 and 8
  // sessions give 20, while headcounts of 24 and 30 give 30.
  c.Semaines += cb.Semaines;
  c.SemainesPotentielles += cb.SemainesPotentielles;
  c.NombreSeances += cb.NombreSeances;
  c.Effectif = std::max(c.Effectif, cb.Effectif);
  // The stricter lock wins: a soft-locked course takes EC_Verrouille from b, whereas a course
  // already in EC_Verrouille is not lowered to the soft lock.
  if (Verrouille(cb.Etat) && c.Etat != EC_Verrouille) c.Etat = cb.Etat;
  if (c.Etat == EC_EnEchec && c.OctetSolveur == 0) c.OctetSolveur = cb.OctetSolveur;
  ModifierCoursCourant();
  if (C()->SeancesMobiles && C()->ModePlace != MP_VariableCumulable) AjusterSemainesPotentiellesFamilleMobile();
  ServicesDomaine.VerifierDomainesCoursGroupes();
  return true;
}

// Starting from a parent, every pair of children is tried; starting from a child, only that child
// against its siblings. True is also the answer when there is no current course or merging is
// suspended, so it does not prove that a merge took place.
bool FusionnerCoursFils(bool definirEchecs, bool echecs) {
  if (!C() || CoursCourant() == 0 || FusionCoursFilsBloquee()) return true;
  TEmpilementTraitement traitement(CodeCompactage);
  if (C()->Genre == GC_Simple) return false;
  // Deleting and unplacing courses below could lead back into this function; while suspended, such
  // a call returns at once.
  BloquerFusionCoursFils();
  const bool enregistrement = ServicesFamillesCours.EnregistrementEchecs();
  const Cardinal n = CoursCourant();
  std::vector<Cardinal> liste;
  const bool fils = C()->Genre == GC_Fils;
  Cardinal h = 0;
  if (fils) {
    // The current child goes first in the list, which makes it the one that absorbs its siblings
    // and survives.
    liste.push_back(n);
    ParcourirCoursFreres(
        [&] {
          liste.push_back(CoursCourant());
          return false;
        },
        false);
    h = CoursPere();
  } else {
    liste = FilsDuPere();
    h = n;
  }
  bool fusion = false, etape5 = false;
  Byte d = 0;
  if (liste.size() >= 2) {
    etape5 = true;
    // Each pass lets the first course absorb all that match it, then drops it from the list. With
    // A like C and B like D, the first pass merges C into A and the second D into B. A child start
    // stops after one pass.
    do {
      const Cardinal premier = liste.front();
      for (std::size_t i = 1; i < liste.size();) {
        Byte v = 0;
        if (FusionnerDeuxCoursFils(premier, liste[i], v, echecs, definirEchecs)) {
          fusion = true;
          // The index stays put after an erase, since the next course has moved into this slot.
          liste.erase(liste.begin() + std::ptrdiff_t(i));
        } else {
          // Gathers what kept the pairs apart; this becomes the family's difference flags if
          // several children remain.
          d = Byte(d | v);
          ++i;
        }
      }
      liste.erase(liste.begin());
    } while (!fils && liste.size() >= 2);
    if (LireCours(h)) RecalculerCoursPereDepuisFils();
  }
  if (h != 0 && LireCours(h) && C()->Genre == GC_Pere) {
    // A family reduced to one child has no reason to stay: the child is folded into the parent,
    // which becomes a simple course under its own number.
    if (NombreCoursFils() == 1 && AllerAuPremierCoursFils()) {
      // With a single child from the start, the merge loop was skipped and the parent has not been
      // recomputed yet.
      if (!etape5) RecalculerCoursPereDepuisFils();
      const Cardinal f = CoursCourant();
      const TypeCours cf = *C();
      ServicesFamillesCours.DeplacerDeposePar(f, h);
      if (Verrouille(cf.Etat)) {
        C()->Etat = EC_Place;
        ModifierCoursCourant();
      }
      SupprimerCoursFusionne();
      if (LireCours(h)) {
        TypeCours& p = *C();
        // Recomputing the parent sets no subject and leaves its place undefined, so both have to
        // come from the child's copy.
        p.Matiere = cf.Matiere;
        p.Place = cf.Place;
        if (p.Etat == EC_NonPlace) p.Etat = cf.Etat;
        if (p.Etat == EC_EnEchec && p.OctetSolveur == 0) p.OctetSolveur = cf.OctetSolveur;
        p.Genre = GC_Simple;
        p.DifferencesFamille = 0;
        ModifierCoursCourant();
      }
      fusion = true;
    } else {
      // Placement differences are masked out: they keep children from merging but are not recorded
      // as a family difference.
      const Byte differences = Byte(d & ~DF_Placements);
      ParcourirCoursFils(
          [&] {
            if (C()->DifferencesFamille != differences) {
              C()->DifferencesFamille = differences;
              ModifierCoursCourant();
            }
            return false;
          },
          true);
      LireCours(n);
    }
  }
  // The starting course no longer exists if it was the last child and was folded into its parent;
  // the parent then becomes the current course.
  if (!LireCours(n) && h != 0) LireCours(h);
  if (ServicesFamillesCours.DefinirEnregistrementEchecs) ServicesFamillesCours.DefinirEnregistrementEchecs(enregistrement);
  DebloquerFusionCoursFils();
  if (fusion) {
    ServicesFamillesCours.RetrierListesCours();
    ModifierCoursCourant();
    RecalculerCoursDansPeriodeFamille();
  }
  return fusion;
}

// The list is both input and output: it is copied, emptied, then refilled in order with the
// numbers for which FusionnerCoursFils answered true.
bool FusionnerCoursFilsListe(TypeTableIndices& cours) {
  if (!C()) return false;
  TEmpilementTraitement traitement(CodeCompactageListe);
  TGardeCours garde;
  const std::vector<Cardinal> copie = NumerosDe(cours);
  TableIndVider(cours);
  TraiterSousAttente(copie, [&](Cardinal c) {
    if (LireCours(c) && FusionnerCoursFils()) TableIndInsererTrie(c, cours);
    return true;
  });
  return cours.NombreElements > 0;
}

// Parents are collected before any merge, because merging deletes courses and would disturb the
// walk over them.
void FusionnerTousLesCoursFils() {
  if (!C()) return;
  TEnsembleNumeros peres;
  {
    TGardeCours garde;
    PourChaqueCours([&] {
      if (C()->Genre == GC_Pere) TableIndInsererTrie(CoursCourant(), peres);
      return false;
    });
  }
  FusionnerCoursFilsListe(peres);
  SignalerModificationDonnees();
}

// Works from the parent or from any child, and restores the current course on return. A simple
// course is left untouched.
void RecalculerCoursPereDepuisFils() {
  if (!C() || CoursCourant() == 0) return;
  TGardeCours garde;
  if (!AllerAuCoursPere() || C()->Genre != GC_Pere) return;
  const Cardinal h = CoursCourant();
  // Totals and weeks restart from nothing so the children can be summed again. The headcount is
  // not reset: a parent at 30 with children at 20 and 25 stays at 30.
  C()->Etat = EC_NonPlacable;
  C()->Semaines = TypeDomaineHebdomadaire();
  C()->SemainesPotentielles = TypeDomaineHebdomadaire();
  C()->NombreSeances = 0;
  ModifierCoursCourant();
  bool premier = true;
  for (Cardinal f : FilsDuPere()) {
    TypeCours cf{};
    if (!LireCours(f)) continue;
    cf = *C();
    const std::string memoFils = TexteMemo(cf.Memo);
    if (!LireCours(h)) return;
    TypeCours& p = *C();
    if (premier) {
      p.Duree = cf.Duree;
      p.Typologie = cf.Typologie;
      p.Ponderation = cf.Ponderation;
      p.PonderationT2 = cf.PonderationT2;
      p.Protege = cf.Protege;
      std::memcpy(p.Proprietaire, cf.Proprietaire, sizeof p.Proprietaire);
      DonnerTexteMemo(memoFils);
    } else {
      // Among differing children, the value ranked first in its index is kept, whatever the order
      // of the children: positions 4, 2 and 7 lead to the one at 2.
      if (Avant(TableTypologies(), IndexTypologies::Nom, cf.Typologie, p.Typologie)) p.Typologie = cf.Typologie;
      if (Avant(Ponderations(), IndexPonderations::Valeur, cf.Ponderation, p.Ponderation))
        p.Ponderation = cf.Ponderation;
      if (Avant(Ponderations(), IndexPonderations::Valeur, cf.PonderationT2, p.PonderationT2))
        p.PonderationT2 = cf.PonderationT2;
      // Only the first 264 characters count, and the text sorting last wins, so a filled memo
      // replaces an empty one.
      const std::string memoPere = TexteMemo(p.Memo).substr(0, 264);
      if (AnsiCompareStr(memoPere, memoFils.substr(0, 264)) < 0) DonnerTexteMemo(memoFils);
    }
    premier = false;
    p.Effectif = std::max(p.Effectif, cf.Effectif);
    p.Etat = EtatCoursPrioritaire(p.Etat, cf.Etat);
    p.Place = PlaceIndefinie();
    if (cf.Etat == EC_EnEchec && p.OctetSolveur == 0) p.OctetSolveur = cf.OctetSolveur;
    p.SemainesPotentielles += cf.SemainesPotentielles;
    p.Semaines += cf.Semaines;
    p.NombreSeances += cf.NombreSeances;
    // Written on every round, since reading the next child replaces the buffer that p refers to.
    ModifierCoursCourant();
  }
}

void RecalculerDifferencesFamilleCours() {
  if (!C() || CoursCourant() == 0 || C()->Genre == GC_Simple) return;
  TGardeCours garde;
  if (!AllerAuCoursPere() || C()->Genre != GC_Pere) return;
  const std::vector<Cardinal> fils = FilsDuPere();
  Byte d = 0;
  // Every pair is compared, not just neighbours: 4 children make 6 pairs. Comparing stops once the
  // flags reach 6.
  for (std::size_t i = 0; i < fils.size(); ++i)
    for (std::size_t j = i + 1; j < fils.size() && d != 6; ++j) d = Byte(d | ComparerCoursFils(fils[i], fils[j], MasqueDifferencesFamille));
  ParcourirCoursFils(
      [&] {
        if (C()->DifferencesFamille != d) {
          C()->DifferencesFamille = d;
          ModifierCoursCourant();
        }
        return false;
      },
      true);
}

// Deletes the current course in a fixed order: unplaced first, then stripped of its resource
// links, family links and intervals, and only then the record itself. The repeated reads make sure
// the deletion hits this course and not one a previous step left current.
bool SupprimerCoursFusionne() {
  if (!C() || CoursCourant() == 0) return false;
  const Cardinal cours = CoursCourant();
  BloquerFusionCoursFils();
  PoserSansPlace(EC_NonPlace, C()->SemainesPotentielles);
  DebloquerFusionCoursFils();
  if (!LireCours(cours)) return false;
  RetirerRelationsDuCoursCourant(false);
  SupprimerRelationsParenteCours(cours);
  SupprimerRelationsDuCours(cours, TableIntervallesCours);
  if (!LireCours(cours)) return false;
  return UniteCours.Supprimer();
}

// Adds the links of the current course, a child without mobile sessions, to `garde`; the current
// course keeps its own. For a shared resource the weeks are joined: 1 to 10 and 11 to 20 give 1 to
// 20.
void ReporterLiensSurCoursGarde(Cardinal garde) {
  if (!C() || CoursCourant() == 0 || C()->Genre != GC_Fils || C()->SeancesMobiles) return;
  const Cardinal cours = CoursCourant();
  TGardeRelationCours gardeLien;
  for (const TLien& l : LiensDe(cours)) {
    if (AllerARelationCoursRessource(garde, l.Ressource, l.Rang)) {
      TypeRelationCours& r = *TableRelationsCours();
      const TypeDomaineHebdomadaire u = l.Semaines + r.Semaines;
      // A link with no week on either side is dropped, and below none is created for an empty set
      // of weeks.
      if (u.EstVide()) {
        SupprimerRelationCoursCourante();
      } else if (!(u == r.Semaines)) {
        r.Semaines = u;
        UniteRelationsCours.Modifier();
      }
    } else if (!l.Semaines.EstVide()) {
      InitialiserRelationCours();
      TypeRelationCours& r = *TableRelationsCours();
      r.Ressource = l.Ressource;
      r.Cours = garde;
      r.Genre = l.Genre;
      r.Semaines = l.Semaines;
      UniteRelationsCours.Ajouter();
    }
  }
  LireCours(cours);
}

// Two passes are enough to give each child the links of all. With A, B and C, the first carries A
// to B and B to C, so C holds everything; the second brings it back from C to B and from B to A.
void PartagerLiensEntreFils() {
  if (!C() || CoursCourant() == 0 || C()->Genre != GC_Pere || C()->SeancesMobiles) return;
  TGardeCours garde;
  const std::vector<Cardinal> fils = FilsDuPere();
  for (std::size_t i = 1; i < fils.size(); ++i)
    if (LireCours(fils[i - 1])) ReporterLiensSurCoursGarde(fils[i]);
  for (std::size_t i = fils.size(); i-- > 1;)
    if (LireCours(fils[i])) ReporterLiensSurCoursGarde(fils[i - 1]);
}

void RestreindreLiensFilsMobiles() {
  if (!C() || CoursCourant() == 0 || C()->Genre != GC_Pere || !C()->SeancesMobiles) return;
  TGardeCours garde;
  TGardeRelationCours gardeLien;
  for (Cardinal f : FilsDuPere()) {
    if (!LireCours(f)) continue;
    // A placed child is limited to its own weeks, any other to its potential weeks. For a child
    // placed in weeks 3 to 5, a link over 1 to 10 shrinks to 3 to 5; a link left without weeks is
    // kept.
    const TypeDomaineHebdomadaire limite = EtatPlace(C()->Etat) ? C()->Semaines : C()->SemainesPotentielles;
    std::vector<Cardinal> liens;
    ParcourirRelationsDeCours(f, [&] {
      liens.push_back(UniteRelationsCours.Courant());
      return false;
    });
    for (Cardinal l : liens) {
      if (!LireRelationCours(l)) continue;
      const TypeDomaineHebdomadaire w = TableRelationsCours()->Semaines * limite;
      if (!(w == TableRelationsCours()->Semaines)) {
        TableRelationsCours()->Semaines = w;
        UniteRelationsCours.Modifier();
      }
    }
  }
}

void AjusterSemainesPotentiellesFamilleMobile() {
  if (!C() || CoursCourant() == 0 || C()->Genre == GC_Simple) return;
  TGardeCours garde;
  if (!AllerAuCoursPere() || C()->Genre != GC_Pere || !C()->SeancesMobiles) return;
  // Computed once, while the parent is current. With potential weeks 1 to 10, A placed in 1 to 3
  // and B in 4 to 5, weeks 6 to 10 are free: A gets 1 to 3 and 6 to 10, B gets 4 to 10, so neither
  // can take the other's weeks.
  const TypeDomaineHebdomadaire libres = C()->SemainesPotentielles - SemainesPlaceesCoursFils();
  for (Cardinal f : FilsDuPere()) {
    if (!LireCours(f)) continue;
    const TypeDomaineHebdomadaire p = C()->Semaines + libres;
    if (!(p == C()->SemainesPotentielles)) {
      C()->SemainesPotentielles = p;
      ModifierCoursCourant();
    }
  }
}
