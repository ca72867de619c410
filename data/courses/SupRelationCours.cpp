// Course-resource links: the table, its stored record and the changes.
// The walks and the week questions are in RelationsCoursParcours.cpp.
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupRelationCours.h"

#include <cstring>
#include <vector>

#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupCours_p.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/MAJRessources.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "database/RecordStoreGenerations.h"
#include "framework/Traduction.h"
#include "database/RecordStoreLectures.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetBase.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"

// Stores the links between courses and resources, and adds, trims, copies and removes them. The
// work goes through one current-link buffer, L(): a link is read by number, then changed in place,
// and position guards put the caller's record back where that matters. Operations on several links
// first gather their numbers, because each change can move the buffer. Removals pass through
// RetirerRelationCourante, which deals with child courses before SupprimerRelationCoursCourante
// deletes the record.
TUniteTable<TypeRelationCours> UniteRelationsCours("SupRelationCours", NT_RLC);

namespace {

TypeRelationCours* L() { return TableRelationsCours(); }

// The course's weeks that a link may hold: all for mobile sessions.
TypeDomaineHebdomadaire Borner(const TypeCours& cours, const TypeDomaineHebdomadaire& semaines) {
  // The product keeps the common weeks: a link asked for weeks 1 to 10 in a course of weeks 5 to
  // 20 gets 5 to 10.
  return cours.SeancesMobiles ? semaines : semaines * cours.Semaines;
}

}  // namespace

// Positions index 1 on the pair and goes on while the record still belongs to it. Numbers are
// returned rather than records, so callers may move the buffer while going through them. The order
// of this list defines the rank of a link.
std::vector<Cardinal> LiensDePaire(Cardinal ressource, Cardinal cours) {
  std::vector<Cardinal> liens;
  if (!L()) return liens;
  UniteRelationsCours.PourChaqueDepuis(
      IndexRelationsCours::RessourceCours,
      [=] {
        L()->Ressource = ressource;
        L()->Cours = cours;
      },
      [=] { return L()->Ressource == ressource && L()->Cours == cours; },
      [&liens] {
        liens.push_back(XiNumeroCourant(L()));
        return false;
      });
  return liens;
}

// --- the table -------------------------------------------------------------------------------

void CreerTableRelationsCours() {
  using L = TypeRelationCours;
  // Index 1 admits duplicates because a multiple room may have several links with one course. The
  // table therefore does not refuse a second link for a pair; AjouterRessourceAuCours does.
  UniteRelationsCours.CreerTable({
      {IndexRelationsCours::RessourceCours, IndexAvecDoublons, {Cle(&L::Ressource), Cle(&L::Cours)}},
      {IndexRelationsCours::CoursGenre, IndexAvecDoublons, {Cle(&L::Cours), Cle(&L::Genre), Cle(&L::Ressource)}},
      {IndexRelationsCours::Adresse, IndexAvecDoublons, {Cle(&L::Adresse)}},
  });
  InstallerServicesCoursPourRessources();
}

void LibererTableRelationsCours() { UniteRelationsCours.LibererTable(); }

void DeclarerTableRelationsCours() {
  TProceduresNetXi p = TUniteTable<TypeRelationCours>::Conversions(
      [](const Byte* s, TypeRelationCours& l, Integer adresse) { return LireRelationCoursStockee(s, l, adresse); },
      EcrireRelationCoursStockee);
  p.AllerAAdresse = ChercherRelationParIdentifiant;
  // On a deletion the visibility is left to SupprimerRelationCoursCourante, which recomputes it
  // once the record is gone. The guard is needed because reading the link's course moves the
  // current course.
  p.ApresSignalement = [](TypeGenreModif genre, Integer) {
    if (!L()) return;
    AjouterRessourceMAJ(L()->Ressource);
    if (genre != GM_Suppression && ExisteCours(L()->Cours)) {
      TGardeCours garde;
      if (LireCours(L()->Cours)) MettreAJourVisibiliteCours();
    }
  };
  p.ApresChargement = [] { return CreerParDefautSaufFusion(CreerRelationsCoursParDefaut); };
  UniteRelationsCours.Declarer(TailleStockeeRelationCours, ".RLC", p);
}

void CreerRelationsCoursParDefaut() { TEmpilementTraitement t(0x801A0000u); }
void InitialiserRelationCours() { UniteRelationsCours.ViderTampon(); }
void EmpilerRelationCours() { UniteRelationsCours.SauverPointeur(); }
void DepilerRelationCours() { UniteRelationsCours.RestaurerPointeur(); }

bool ChercherRelationParIdentifiant(Integer identifiant) {
  return L() && identifiant > 0 && UniteRelationsCours.AllerAAdresse(identifiant, IndexRelationsCours::Adresse);
}

bool LireRelationCours(Cardinal lien) { return L() && lien != 0 && XiLire(L(), lien); }

TypeRelationCours CopieLienCours(Cardinal lien) {
  TypeRelationCours l{};
  if (L() && lien != 0 && !XiCopierFiche(L(), lien, &l)) l = TypeRelationCours{};
  return l;
}

// --- stored record ------------------------------------------------------------------------

namespace {

// The answer of the last search of an address in a table, valid while the
// table answers the same generation (a write moves it, and a generation
// names one table's state alone): the links of a course follow one another
// in its file, and the previous link's course is mostly the next one's.
struct TDerniereAdresse {
  void* Table = nullptr;
  // Zero means nothing has been noted yet, and Connue refuses it.
  std::uint64_t Generation = 0;
  Integer Adresse = 0;
  // Zero is a remembered answer too: an identifier that was not found is not searched again while
  // the generation stands.
  Cardinal Numero = 0;
  // Filled for resources only; course searches leave it at 0.
  Byte Genre = 0;

  // An answer noted at generation 7 is dropped once a write moves the table to 8, since the record
  // number may no longer hold.
  bool Connue(void* table, Integer adresse) const {
    return adresse == Adresse && table == Table && Generation != 0 && XiGeneration(table) == Generation;
  }
  void Noter(void* table, Integer adresse, Cardinal numero, Byte genre = 0) {
    Table = table;
    Generation = XiGeneration(table);
    Adresse = adresse;
    Numero = numero;
    Genre = genre;
  }
};

}  // namespace

// Turns the stored identifiers into record numbers, the form used in memory, and takes the kind
// from the resource because it is not stored. EcrireRelationCoursStockee does the reverse.
bool LireRelationCoursStockee(const Byte* s, TypeRelationCours& lien, Integer adresse) {
  const Integer ressource = GetLEInt32(s);
  const Integer cours = GetLEInt32(s + 4);
  // Both found without moving their tables (a base's links are read in one
  // go, each one's resource and course looked up), the previous link's
  // answers first.
  thread_local TDerniereAdresse derniereRessource, dernierCours;
  Byte genre = 0;
  Cardinal numeroRessource = 0;
  // An identifier of zero or less, or an absent table, leaves the number at 0 and leads to the
  // refusal below.
  if (ressource > 0 && Ressources()) {
    if (derniereRessource.Connue(Ressources(), ressource)) {
      numeroRessource = derniereRessource.Numero;
      genre = derniereRessource.Genre;
    } else {
      numeroRessource = UniteRessources.NumeroDAdresse(ressource, IndexRessources::Adresse);
      // The buffer's address only designates the field to copy; the value comes from the numbered
      // record, and the current resource stays in place.
      if (numeroRessource != 0) XiCopierChamp(Ressources(), numeroRessource, &Ressources()->Genre, 1, &genre);
      derniereRessource.Noter(Ressources(), ressource, numeroRessource, genre);
    }
  }
  Cardinal numeroCours = 0;
  if (cours > 0 && TableCours()) {
    if (dernierCours.Connue(TableCours(), cours)) {
      numeroCours = dernierCours.Numero;
    } else {
      numeroCours = UniteCours.NumeroDAdresse(cours, IndexCours::Adresse);
      dernierCours.Noter(TableCours(), cours, numeroCours);
    }
  }
  // A link whose resource or course is gone is not loaded; the user is told
  // which is missing.
  if (numeroCours == 0) return RefuserReferenceIntrouvable(".CRS", cours, TraduireCle("SupRelationCoursSansCours"));
  // Reached only when the course was found, so if both are missing the course alone is reported.
  if (numeroRessource == 0)
    return RefuserReferenceIntrouvable(".RES", ressource, TraduireCle("SupRelationCoursSansRessource"));
  // Clearing the whole record also sets Transitoire to 0, without which the link could be taken
  // for a working copy and not written back.
  std::memset(static_cast<void*>(&lien), 0, sizeof lien);
  lien.Adresse = adresse;
  lien.Ressource = numeroRessource;
  lien.Cours = numeroCours;
  lien.Genre = genre;
  // Seven bytes give 56 bits, enough for 52 weeks. They fill offsets 8 to 14, and the last byte of
  // the record is not read.
  std::memcpy(lien.Semaines.Octets, s + 8, 7);
  return true;
}

bool EcrireRelationCoursStockee(const TypeRelationCours& lien, Byte* s) {
  if (lien.Transitoire == 1) return false;
  // Also provides the zero byte that ends the record, at offset 15.
  std::memset(s, 0, TailleStockeeRelationCours);
  PutLEInt32(s, NumeroReseauRessource(lien.Ressource));
  PutLEInt32(s + 4, IdentifiantDeCours(lien.Cours));
  std::memcpy(s + 8, lien.Semaines.Octets, 7);
  return true;
}

// --- changes ------------------------------------------------------------------------------

bool AjouterRessourceAuCours(Cardinal cours, Cardinal ressource, const TypeDomaineHebdomadaire& semaines) {
  if (!L() || !TableCours() || !Ressources()) return false;
  TEmpilementTraitement traitement(0x801A0100u);
  // Both guards are set before the reads, so every return below restores the course and the
  // resource. The current link is not guarded: a caller that needs it holds a TGardeRelationCours.
  TGardeCours gardeCours;
  TGardePosition gardeRessource(UniteRessources);
  if (!LireCours(cours) || !XiLire(Ressources(), ressource)) return false;
  // EstSalleMultiple takes no argument and relies on the resource just read, so this test must
  // follow the reads.
  if (!EstSalleMultiple() && !LiensDePaire(ressource, cours).empty()) return false;
  const TypeCours& c = *TableCours();
  // Emptied so that nothing of the previous link, such as its identifier, passes into the new one.
  InitialiserRelationCours();
  L()->Cours = cours;
  L()->Ressource = ressource;
  // Copied into the link because index 2 sorts on it.
  L()->Genre = Ressources()->Genre;
  L()->Semaines = Borner(c, semaines);
  if (L()->Semaines.EstVide()) return false;
  if (!UniteRelationsCours.Ajouter()) return false;
  NoterSemainesModifieesRessources(true, L()->Semaines, true);
  return true;
}

bool ModifierSemainesRelationCours(const TypeDomaineHebdomadaire& semaines) {
  if (!L() || XiNumeroCourant(L()) == 0 || !DroitModifierCours()) return false;
  TEmpilementTraitement traitement(0x801A0200u);
  TypeCours cours{};
  // The course is copied instead of read, which leaves the current course where it is.
  if (!XiCopierFiche(TableCours(), L()->Cours, &cours)) return false;
  const TypeDomaineHebdomadaire bornees = Borner(cours, semaines);
  // Having no week left counts as success: the link goes, and the links of child courses are not
  // touched.
  if (bornees.EstVide()) {
    RetirerRelationCourante(false);
    return true;
  }
  L()->Semaines = bornees;
  UniteRelationsCours.Modifier();
  return true;
}

bool SupprimerRelationCoursCourante() {
  if (!L() || XiNumeroCourant(L()) == 0) return false;
  // Kept before the deletion, after which the buffer can no longer be relied on for the course.
  const Cardinal cours = L()->Cours;
  UniteRelationsCours.Supprimer();
  if (ExisteCours(cours)) {
    TGardeCours garde;
    if (LireCours(cours)) MettreAJourVisibiliteCours();
  }
  return true;
}

bool RetirerRelationCourante(bool fils) {
  if (!L() || XiNumeroCourant(L()) == 0) return false;
  TEmpilementTraitement traitement(0x801A0300u);
  // Visiting the children moves the current link, so its number is needed to come back to it.
  const Cardinal lien = XiNumeroCourant(L());
  AjouterRessourceMAJ(L()->Ressource);
  TGardeCours garde;
  // A link whose course cannot be read is still removed; only the family steps are skipped.
  const bool coursLu = LireCours(L()->Cours);
  if (coursLu && fils && EstCoursPere()) {
    // The same resource at the same rank leaves each child first.
    ParcourirCoursFils(
        [lien] {
          // Each child is matched against the parent's link, so that link must be current again at
          // every visit. If it has gone, true ends the walk.
          if (!LireRelationCours(lien)) return true;
          // If the parent's link is the second for its resource, the child's second link for it
          // goes. A child with just one such link is left alone. The recursion lets a child that
          // is itself a parent do the same.
          if (AllerARelationHomologueCoursCourant()) RetirerRelationCourante(true);
          return false;
        },
        false);
    // Already gone with the children's links, so there is nothing left to delete.
    if (!LireRelationCours(lien)) return true;
  }
  SupprimerRelationCoursCourante();
  // The deletion restores the course it moved, so EstCoursPere still speaks of the link's course.
  if (coursLu && EstCoursPere()) RecalculerDifferencesFamille();
  SignalerModificationDonnees();
  return true;
}

bool RetirerRelation(Cardinal lien, bool fils) {
  if (!LireRelationCours(lien)) return false;
  RetirerRelationCourante(fils);
  return true;
}

void RetirerRelations(const TypeTableIndices& liens, bool fils) {
  // The caller's list is copied, so a change made to it during the removals does not disturb the
  // loop.
  const std::vector<Cardinal> copie = NumerosDe(liens);
  for (Cardinal lien : copie) RetirerRelation(lien, fils);
}

void RetirerRelationsDuCoursCourant(bool fils) {
  if (!TableCours() || CoursCourant() == 0) return;
  TEmpilementTraitement traitement(0x801A0302u);
  TGardeRelationCours garde;
  // The numbers are listed before the first removal. A link that has gone by its turn makes
  // RetirerRelation answer false and is passed over.
  for (Cardinal lien : LiensDeCours(CoursCourant())) RetirerRelation(lien, fils);
}

bool RetirerRessourceDuCours(Cardinal cours, Cardinal ressource) {
  TEmpilementTraitement traitement(0x801A0500u);
  TGardeRelationCours garde;
  if (!AllerARelationCoursRessource(cours, ressource, 1)) return false;
  return RetirerRelationCourante(false);
}

void RetirerRessourceDuCoursEntierement(Cardinal cours, Cardinal ressource) {
  TEmpilementTraitement traitement(0x801A0500u);
  TGardeRelationCours garde;
  for (Cardinal lien : LiensDePaire(ressource, cours)) RetirerRelation(lien, false);
}

void AjusterSemainesRelationsCoursCourant() {
  if (!TableCours() || CoursCourant() == 0) return;
  // A copy, because the calls below may reload the course buffer while its weeks are still needed.
  const TypeCours cours = *TableCours();
  TGardeRelationCours garde;
  for (Cardinal lien : LiensDeCours(CoursCourant())) {
    if (!LireRelationCours(lien) || L()->Semaines.InclusDans(cours.Semaines)) continue;
    const TypeDomaineHebdomadaire dedans = L()->Semaines * cours.Semaines;
    // A link of weeks 30 to 35 shares nothing with a course of weeks 1 to 20 and is deleted; a
    // partial overlap is trimmed.
    if (dedans.EstVide())
      SupprimerRelationCoursCourante();
    else
      ModifierSemainesRelationCours(dedans);
  }
}

void DupliquerRelationsCours(Cardinal source, Cardinal cible, const TypeDomaineHebdomadaire& semaines,
                             bool accessibles) {
  if (!L()) return;
  TEmpilementTraitement traitement(0x801A0102u);
  TGardeRelationCours garde;
  // The target's links are overwritten in order before any is added. With three source links to
  // copy and two in the target, two are reused and one is added; with one to copy, the second
  // target link is removed at the end.
  std::vector<Cardinal> reutilisables = LiensDeCours(cible);
  std::size_t prochain = 0;
  for (Cardinal lien : LiensDeCours(source)) {
    TypeRelationCours copie{};
    // Copied aside, since the buffer is about to receive the target's link.
    if (!XiCopierFiche(L(), lien, &copie)) continue;
    if (accessibles && RessourceInaccessibleNumero(copie.Ressource)) continue;
    copie.Cours = cible;
    copie.Semaines = copie.Semaines * semaines;
    // Skipped before a target link is taken, so an empty result uses none up.
    if (copie.Semaines.EstVide()) continue;
    if (prochain < reutilisables.size()) {
      const Cardinal reutilise = reutilisables[prochain++];
      if (!LireRelationCours(reutilise)) continue;
      // The identifier belongs to the target's record. Without putting it back, source and target
      // links would share one.
      const Integer identifiant = L()->Adresse;
      *L() = copie;
      L()->Adresse = identifiant;
      UniteRelationsCours.Modifier();
      // The weeks have been met only with the requested ones so far. This call limits them to the
      // target course as well, and removes the link if none remain.
      ModifierSemainesRelationCours(copie.Semaines);
    } else {
      AjouterRessourceAuCours(cible, copie.Ressource, copie.Semaines);
    }
  }
  // Target links left over have no counterpart in the source; they go, along with their
  // counterparts in child courses.
  for (; prochain < reutilisables.size(); ++prochain) RetirerRelation(reutilisables[prochain], true);
  SignalerModificationDonnees();
}

// --- the links of a pair ---------------------------------------------------------------------

bool AllerARelationCoursRessource(Cardinal cours, Cardinal ressource, Integer rang) {
  const std::vector<Cardinal> liens = LiensDePaire(ressource, cours);
  // Ranks start at 1, so the 0 that RangRelationCourante gives for no rank is refused here.
  if (rang < 1 || std::size_t(rang) > liens.size()) return false;
  return LireRelationCours(liens[std::size_t(rang) - 1]);
}

// With links 12, 40 and 41 for the pair and 40 current, the rank is 2.
Integer RangRelationCourante() {
  if (!L() || XiNumeroCourant(L()) == 0) return 0;
  const Cardinal lien = XiNumeroCourant(L());
  const std::vector<Cardinal> liens = LiensDePaire(L()->Ressource, L()->Cours);
  for (std::size_t i = 0; i < liens.size(); ++i)
    if (liens[i] == lien) return Integer(i + 1);
  return 0;
}

bool AllerARelationHomologue(Cardinal cours) {
  if (!L() || XiNumeroCourant(L()) == 0) return false;
  // Taken before the move, because the next call makes another link current.
  const Integer rang = RangRelationCourante();
  return AllerARelationCoursRessource(cours, L()->Ressource, rang);
}

bool AllerARelationHomologueCoursCourant() { return AllerARelationHomologue(CoursCourant()); }

void ListerRelationsRessourceCours(Cardinal ressource, Cardinal cours, TypeTableIndices& liste) {
  // Adds to what the list already holds; it is not emptied first.
  for (Cardinal lien : LiensDePaire(ressource, cours)) TableIndInsererTrie(lien, liste);
}
