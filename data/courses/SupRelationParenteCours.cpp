/*
 * Keeps the links between parent and child courses and answers questions about a family from the
 * point of view of the current course. The walks first copy record numbers into a vector, then
 * make each course or link current in turn, so a routine reads its data from the shared record
 * buffers rather than from arguments. Guards put the course and link positions back when a walk
 * ends. Loading turns stored identifiers into record numbers, so the courses must be findable
 * before their links are read.
 */
#include "data/courses/SupRelationParenteCours.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/courses/SupCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetBase.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"

TUniteTable<RelationParenteCours> UniteRelationsParenteCours("SupRelationParenteCours", NT_RPC);

namespace {

RelationParenteCours* R() { return TableRelationsParenteCours(); }
TypeCours* C() { return TableCours(); }

// The children of a parent, in ascending record number.
std::vector<Cardinal> Enfants(Cardinal pere) {
  std::vector<Cardinal> enfants;
  if (!R() || pere == 0) return enfants;
  UniteRelationsParenteCours.PourChaqueDepuis(
      IndexRelationsParenteCours::PereFils, [pere] { R()->Pere = pere; }, [pere] { return R()->Pere == pere; },
      [&enfants] {
        enfants.push_back(R()->Fils);
        return false;
      });
  std::sort(enfants.begin(), enfants.end());
  enfants.erase(std::unique(enfants.begin(), enfants.end()), enfants.end());
  return enfants;
}

// Whether the link (parent, child) exists; it becomes current when so.
bool AllerLien(Cardinal pere, Cardinal fils) {
  return UniteRelationsParenteCours.Chercher(IndexRelationsParenteCours::PereFils, [pere, fils] {
    R()->Pere = pere;
    R()->Fils = fils;
  });
}

// The link in which a course is the child (0 when none).
Cardinal LienDuFils(Cardinal fils) {
  if (fils == 0) return 0;
  return UniteRelationsParenteCours.SansBouger(Cardinal(0), [fils] {
    const bool trouve = UniteRelationsParenteCours.Chercher(IndexRelationsParenteCours::Fils, [fils] { R()->Fils = fils; });
    // The number is read inside the lambda, while the link just found is still the current one.
    return trouve ? XiNumeroCourant(R()) : Cardinal(0);
  });
}

Cardinal PereDe(Cardinal fils) {
  const Cardinal lien = LienDuFils(fils);
  RelationParenteCours r;
  // 0 covers both a course with no link and a link that cannot be copied. The link is copied into
  // a local record rather than made current.
  return lien != 0 && XiCopierFiche(R(), lien, &r) ? r.Pere : 0;
}

}  // namespace

// --- the table -------------------------------------------------------------------------------

void CreerTableRelationParenteCours() {
  using R = RelationParenteCours;
  // The unique key on Fils is what holds a child to one parent: CreerRelationParenteCours makes no
  // check of its own and relies on Ajouter failing for a second link.
  UniteRelationsParenteCours.CreerTable({
      {IndexRelationsParenteCours::Adresse, IndexAvecDoublons, {Cle(&R::Adresse)}},
      {IndexRelationsParenteCours::PereFils, IndexAvecDoublons, {Cle(&R::Pere), Cle(&R::Fils)}},
      {IndexRelationsParenteCours::Fils, IndexUnique, {Cle(&R::Fils)}},
  });
}

void LibererTableRelationParenteCours() { UniteRelationsParenteCours.LibererTable(); }

void DeclarerTableRelationParenteCours() {
  TProceduresNetXi p = TUniteTable<RelationParenteCours>::Conversions(
      [](const Byte* s, RelationParenteCours& l, Integer adresse) {
        return LireRelationParenteCoursStockee(s, l, adresse);
      },
      EcrireRelationParenteCoursStockee);
  p.AllerAAdresse = ChercherRelationParenteParIdentifiant;
  // The parent's family visibility after every change but a deletion.
  auto visibilite = [](TypeGenreModif genre) {
    if (genre == GM_Suppression || !R()) return;
    TGardeCours garde;
    if (LireCours(R()->Pere)) MettreAJourVisibiliteCours();
  };
  p.ApresSignalement = [visibilite](TypeGenreModif genre, Integer) { visibilite(genre); };
  p.ApresApplication = [visibilite](const Byte*, void*, TypeGenreModif genre) { visibilite(genre); };
  p.ApresChargement = [] { return CreerParDefautSaufFusion(CreerRelationsParenteCoursParDefaut); };
  UniteRelationsParenteCours.Declarer(TailleStockeeRelationParenteCours, ".RPC", p);
}

// Adds no link: the body only stacks an operation code for the length of the call.
void CreerRelationsParenteCoursParDefaut() { TEmpilementTraitement t(0x801B0000u); }
void EmpilerRelationParenteCours() { UniteRelationsParenteCours.SauverPointeur(); }
void DepilerRelationParenteCours() { UniteRelationsParenteCours.RestaurerPointeur(); }

bool ChercherRelationParenteParIdentifiant(Integer identifiant) {
  return R() && identifiant > 0 && UniteRelationsParenteCours.AllerAAdresse(identifiant, IndexRelationsParenteCours::Adresse);
}

bool LireRelationParenteCoursStockee(const Byte* s, RelationParenteCours& lien, Integer adresse) {
  const auto cours = [](Integer identifiant) {
    return UniteCours.SansBouger(
        Cardinal(0), [identifiant] { return ChercherCoursParIdentifiant(identifiant) ? CoursCourant() : Cardinal(0); });
  };
  const Cardinal pere = cours(GetLEInt32(s)), fils = cours(GetLEInt32(s + 4));
  // A refusal happens before anything is written to lien, so the caller's record is unchanged.
  // When both courses are missing, the parent is the one reported.
  if (pere == 0) return RefuserReferenceIntrouvable(".CRS", GetLEInt32(s));
  if (fils == 0) return RefuserReferenceIntrouvable(".CRS", GetLEInt32(s + 4));
  lien.Adresse = adresse;
  lien.Pere = pere;
  lien.Fils = fils;
  return true;
}

bool EcrireRelationParenteCoursStockee(const RelationParenteCours& lien, Byte* s) {
  // Record numbers are turned back into identifiers, the form LireRelationParenteCoursStockee
  // looks up: the parent in bytes 0 to 3, the child in bytes 4 to 7. Adresse is not written, as
  // loading receives it as an argument.
  const Integer pere = IdentifiantDeCours(lien.Pere), fils = IdentifiantDeCours(lien.Fils);
  std::memset(s, 0, TailleStockeeRelationParenteCours);
  PutLEInt32(s, pere);
  PutLEInt32(s + 4, fils);
  return true;
}

// --- changes ---------------------------------------------------------------------------------

bool CreerRelationParenteCours(Cardinal pere, Cardinal fils) {
  if (!R() || !C()) return false;
  TEmpilementTraitement traitement(0x801B0100u);
  TGardeCours garde;
  // C() shows whichever course was read last, so each Genre test must directly follow its own
  // LireCours. A simple course fails both tests.
  if (!LireCours(pere) || C()->Genre != GC_Pere) return false;
  if (!LireCours(fils) || C()->Genre != GC_Fils) return false;
  // The buffer may still hold another link; clearing it keeps values such as the old Adresse out
  // of the new record.
  UniteRelationsParenteCours.ViderTampon();
  R()->Pere = pere;
  R()->Fils = fils;
  return UniteRelationsParenteCours.Ajouter();
}

bool SupprimerRelationParenteCourante() {
  if (!R() || XiNumeroCourant(R()) == 0) return false;
  TEmpilementTraitement traitement(0x801B0300u);
  UniteRelationsParenteCours.Supprimer();
  // For ParcourirRelationsParenteDuCours false means go on; true would end the walk after the
  // first deletion.
  return false;
}

bool SupprimerRelationsParenteDuCoursCourant() {
  TEmpilementTraitement traitement(0x801B0303u);
  // Deleting during the walk works because the link numbers are all collected before the first
  // call.
  ParcourirRelationsParenteDuCours(SupprimerRelationParenteCourante);
  return true;
}

bool SupprimerRelationsParenteCours(Cardinal cours) {
  TGardeCours garde;
  if (!LireCours(cours)) return false;
  return SupprimerRelationsParenteDuCoursCourant();
}

// --- accessors ------------------------------------------------------------------------------

bool AllerAuCoursPere() {
  if (!C() || CoursCourant() == 0) return false;
  if (C()->Genre == GC_Pere) return true;
  if (C()->Genre != GC_Fils || !R()) return false;
  const Cardinal pere = PereDe(CoursCourant());
  return pere != 0 && LireCours(pere);
}

Cardinal CoursPere() {
  if (!C() || CoursCourant() == 0) return 0;
  if (C()->Genre != GC_Fils) return CoursCourant();
  return PereDe(CoursCourant());
}

bool AllerAuPremierCoursFils() {
  const std::vector<Cardinal> enfants = Enfants(CoursCourant());
  for (Cardinal f : enfants)
    if (LireCours(f)) return true;
  return false;
}

// --- walks ---------------------------------------------------------------------------------

bool ParcourirCoursFils(const TRoutineCours& routine, bool avecSoi) {
  if (!C()) return false;
  // Taken before the routine runs on the course itself, so the children walked are still this
  // course's if the routine moves to another.
  const Cardinal n = CoursCourant();
  if (avecSoi && routine()) return true;
  if (!R() || n == 0) return false;
  // The course is read again at the end, also when the routine throws.
  TGardeCours gardeCours;
  TGardeRelationParente gardeLien;
  for (Cardinal fils : Enfants(n)) {
    // The link is looked up again at each turn because the routine may have deleted it since the
    // list was made. Finding it also makes it current for the routine.
    if (!LireCours(fils) || !AllerLien(n, fils)) continue;
    if (routine()) return true;
  }
  return false;
}

std::vector<Cardinal> CoursFils() {
  std::vector<Cardinal> fils;
  ParcourirCoursFils(
      [&fils] {
        fils.push_back(CoursCourant());
        return false;
      },
      false);
  return fils;
}

bool ParcourirCoursFreres(const TRoutineCours& routine, bool avecSoi) {
  if (!C() || CoursCourant() == 0 || C()->Genre != GC_Fils) return false;
  const Cardinal n = CoursCourant();
  const Cardinal pere = PereDe(n);
  if (pere == 0) return false;
  TGardeCours gardeCours;
  TGardeRelationParente gardeLien;
  // Siblings are the children of the same parent. With children 5, 8 and 9 and course 8 current,
  // the walk visits 5 and 9; with avecSoi it visits 5, 8 and 9, the course keeping its place in
  // the order instead of coming first as in ParcourirCoursFils.
  for (Cardinal frere : Enfants(pere)) {
    if (!avecSoi && frere == n) continue;
    if (!AllerLien(pere, frere) || !LireCours(frere)) continue;
    if (routine()) return true;
  }
  return false;
}

bool ParcourirRelationsParenteDuCours(const TRoutineCours& routine) {
  if (!R() || !C() || CoursCourant() == 0) return false;
  TGardeCours gardeCours;
  TGardeRelationParente gardeLien;
  const Cardinal n = CoursCourant();
  // A vector, not a record-number set: the routine may throw.
  std::vector<Cardinal> liens;
  UniteRelationsParenteCours.PourChaqueDepuis(
      IndexRelationsParenteCours::PereFils, [n] { R()->Pere = n; }, [n] { return R()->Pere == n; },
      [&liens] {
        liens.push_back(XiNumeroCourant(R()));
        return false;
      });
  if (const Cardinal l = LienDuFils(n)) liens.push_back(l);
  std::sort(liens.begin(), liens.end());
  liens.erase(std::unique(liens.begin(), liens.end()), liens.end());
  bool reponse = false;
  for (std::size_t i = 0; i < liens.size() && !reponse; ++i)
    if (XiLire(R(), liens[i])) reponse = routine();
  return reponse;
}

// --- counts and week sets --------------------------------------------------------------------

namespace {
// The test sees each child as the current course. Its answer only feeds the count; the walk itself
// gets false so that it does not stop early.
Integer Compter(const std::function<bool()>& test) {
  Integer n = 0;
  ParcourirCoursFils(
      [&] {
        if (test()) ++n;
        return false;
      },
      false);
  return n;
}
}  // namespace

Integer NombreCoursFils() { return Compter([] { return true; }); }
Integer NombreCoursFilsPlaces() { return Compter([] { return EtatPlace(C()->Etat); }); }
Integer NombreCoursFilsNonPlaces() { return Compter([] { return EtatNonPlace(C()->Etat); }); }

bool ListerCoursFilsSelonEtats(TypeTableIndices& liste, TypeEnsembleEtats etats, const TypeDomaineHebdomadaire& semaines) {
  if (!C() || CoursCourant() == 0 || C()->Genre != GC_Pere) return false;
  ParcourirCoursFils(
      [&] {
        // The product of two week sets is their common weeks: potential weeks 1 to 10 against 8 to
        // 12 leave 8 to 10, so a child whose state fits is inserted.
        if (EtatDansEnsemble(C()->Etat, etats) && !(C()->SemainesPotentielles * semaines).EstVide())
          TableIndInsererTrie(CoursCourant(), liste);
        return false;
      },
      false);
  return liste.NombreElements > 0;
}

TypeDomaineHebdomadaire SemainesPlaceesCoursFils() {
  TypeDomaineHebdomadaire s;
  ParcourirCoursFils(
      [&s] {
        if (EtatPlace(C()->Etat)) s += C()->Semaines;
        return false;
      },
      false);
  return s;
}

TypeDomaineHebdomadaire SemainesPlaceesCoursFreres() {
  TypeDomaineHebdomadaire s;
  ParcourirCoursFreres(
      [&s] {
        if (EtatPlace(C()->Etat)) s += C()->Semaines;
        return false;
      },
      false);
  return s;
}

TypeDomaineHebdomadaire SemainesFixesCoursFreresNonPlaces() {
  TypeDomaineHebdomadaire s;
  ParcourirCoursFreres(
      [&s] {
        if (EtatNonPlace(C()->Etat) && !C()->SeancesMobiles) s += C()->Semaines;
        return false;
      },
      false);
  return s;
}

TypeDomaineHebdomadaire SemainesPriseesParCoursFreres() {
  TypeDomaineHebdomadaire s;
  if (!C() || CoursCourant() == 0) return s;
  TGardeCours garde;
  // A working copy stands for its course.
  if (C()->Transitoire && !LireCours(C()->CoursCopie)) return s;
  // The weeks of placed siblings are joined to those of unplaced siblings with fixed sessions:
  // weeks 1 to 4 and week 6 give 1 to 4 and 6. A simple course passes this test but gets an empty
  // set, since ParcourirCoursFreres refuses it. A parent or an MP_VariableCumulable course also
  // gets an empty set.
  if ((C()->Genre == GC_Fils || C()->Genre == GC_Simple) && C()->ModePlace != MP_VariableCumulable)
    s = SemainesPlaceesCoursFreres() + SemainesFixesCoursFreresNonPlaces();
  return s;
}

TypeDomaineHebdomadaire SemainesPriseesParCoursFreresDe(Cardinal cours) {
  TGardeCours garde;
  if (!LireCours(cours)) return TypeDomaineHebdomadaire();
  return SemainesPriseesParCoursFreres();
}

// For a parent these are its own weeks, since AllerAuCoursPere then stays where it is; a simple
// course or a child without a link gets an empty set.
TypeDomaineHebdomadaire SemainesPlaceesCoursPere() {
  TGardeCours garde;
  return AllerAuCoursPere() ? C()->Semaines : TypeDomaineHebdomadaire();
}

TypeDomaineHebdomadaire SemainesCoursPere() {
  TGardeCours garde;
  return AllerAuCoursPere() ? C()->SemainesPotentielles : TypeDomaineHebdomadaire();
}

Cardinal NombreSeancesCoursPere() {
  TGardeCours garde;
  return AllerAuCoursPere() ? C()->NombreSeances : 0;
}

// The current course's own sessions are not in the sum.
Cardinal NombreSeancesCoursFreres() {
  Cardinal n = 0;
  ParcourirCoursFreres(
      [&n] {
        n += C()->NombreSeances;
        return false;
      },
      false);
  return n;
}
