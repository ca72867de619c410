// The commands that add, remove or replace resources of courses (through a
// presence change of the resource, SupDomaine.h), and the generation of
// groupings for courses alike.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupCours_p.h"
#include "data/courses/SupDomaine.h"
#include "data/courses/SupEdite.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRegroupementCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupRessource.h"
#include "netlib/Droits.h"

namespace {

// One buffer holds the current course, so reading another course overwrites it. That is why the
// commands below call LireCours(c) again after helpers that may have moved.
TypeCours* C() { return TableCours(); }

// These codes are pushed by TEmpilementTraitement for the duration of their command and name the
// processing under way.
constexpr CodeCommandeModification CodeAjoutRessource = 0x80190501u;
constexpr CodeCommandeModification CodeRemplacementRessource = 0x80190502u;
constexpr CodeCommandeModification CodeRetraitRessource = 0x80190503u;
constexpr CodeCommandeModification CodeGenerationRegroupements = 0x8019021Au;

bool ModificationsPermises() { return C() && ModeTravail != ModeConsultation && DroitModifierCours(); }

TypeDomaineHebdomadaire Toutes() { return TypeDomaineHebdomadaire::Intervalle(1, 52); }

// The potential weeks of the current course, its parent's for a child.
TypeDomaineHebdomadaire PotentiellesDeFamille() {
  if (C()->Genre == GC_Fils) {
    // The buffer is saved around CoursPere() and put back, so the lookup cannot alter the record
    // the caller is working on.
    const TypeCours tampon = *C();
    const Cardinal pere = CoursPere();
    *C() = tampon;
    // Without a distinct parent, the course's own potential weeks are used below.
    if (pere != 0 && pere != CoursCourant()) return SemainesPotentiellesCours(pere);
  }
  return C()->SemainesPotentielles;
}

// Joins the weeks of all the links between the two. `lie` is answered apart because a link may
// carry no week: the set is then empty although the pair is linked.
TypeDomaineHebdomadaire SemainesLien(Cardinal ressource, Cardinal cours, bool& lie) {
  TypeDomaineHebdomadaire s;
  const std::vector<Cardinal> liens = LiensDePaire(ressource, cours);
  lie = !liens.empty();
  for (Cardinal l : liens) {
    TypeRelationCours r{};
    if (XiCopierFiche(TableRelationsCours(), l, &r)) s += r.Semaines;
  }
  return s;
}

// Merges b into a, which must already be sorted; b may come in any order. {2, 5} with {5, 3}
// becomes {2, 3, 5}, without duplicates.
void Unir(std::vector<Cardinal>& a, const std::vector<Cardinal>& b) {
  for (Cardinal n : b) {
    const auto p = std::lower_bound(a.begin(), a.end(), n);
    if (p == a.end() || *p != n) a.insert(p, n);
  }
}

}  // namespace

bool AjouterRessourceACours(Cardinal cours, Cardinal ressource, const TypeDomaineHebdomadaire& semaines, bool partiel) {
  if (!ModificationsPermises()) return false;
  TEmpilementTraitement traitement(CodeAjoutRessource);
  TGardeCours gardeCours;
  TGardeRelationCours gardeLien;
  TGardeRessourceCours gardeRessource;
  // Course and resource must both be current before the right is asked, since that check takes no
  // argument.
  if (!LireCours(cours) || !LireRessourceCours(ressource) || !DroitAjouterRessourceAuCours()) return false;
  TypeDemandePresenceRessource z;
  // The request is cut to the family's potential weeks: 1 to 20 asked with 10 to 30 possible gives
  // 10 to 20.
  z.SemainesPresence = semaines * PotentiellesDeFamille();
  z.CreerLiensManquants = true;
  z.AccepterPartiellement = partiel;
  return ModifierPresenceRessourceCoursCourant(z, false);
}

// Works on the current course, which the caller must have read; AjouterRessourceACours reads its
// own instead. The weeks are passed on as given.
bool RetirerRessourceDuCoursCourant(Cardinal ressource, const TypeDomaineHebdomadaire& semaines, bool sansVerification) {
  if (!ModificationsPermises() || CoursCourant() == 0) return false;
  TEmpilementTraitement traitement(CodeRetraitRessource);
  TGardeCours gardeCours;
  TGardeRelationCours gardeLien;
  TGardeRessourceCours gardeRessource;
  if (!LireRessourceCours(ressource) || !DroitRetirerRessourceDuCours()) return false;
  TypeDemandePresenceRessource z;
  z.SemainesAbsence = semaines;
  z.SansVerificationRetrait = sansVerification;
  return ModifierPresenceRessourceCoursCourant(z, false);
}

// `cours` is both input and output: it gives the courses to treat and comes back with those that
// were changed. `ancienne` at 0 means a plain addition, an empty `nouvelles` a plain removal.
bool RemplacerRessourceListeCours(Cardinal ancienne, const std::vector<Cardinal>& nouvelles, TypeTableIndices& cours,
                                  Integer repetitions, bool partiel, const TypeDomaineHebdomadaire& semaines,
                                  bool forcer) {
  if (ancienne == 0 && nouvelles.empty()) return false;
  if (!ModificationsPermises()) return false;
  TEmpilementTraitement traitement(CodeRemplacementRessource);
  TGardeCours gardeCours;
  TGardeRelationCours gardeLien;
  TGardeRessourceCours gardeRessource;
  // Copied because `cours` is emptied at the end and because each new resource goes over the whole
  // received list.
  const std::vector<Cardinal> recue = NumerosDe(cours);

  // The steps for each course of a list with the new resource B (0: none);
  // answers the sorted list of the courses changed.
  auto etapes = [&](Cardinal b) {
    std::vector<Cardinal> changes;
    for (Cardinal c : recue) {
      if (!LireCours(c)) continue;
      bool lie = false;
      const TypeDomaineHebdomadaire semainesA = ancienne != 0 ? SemainesLien(ancienne, c, lie) : Toutes();
      TypeDomaineHebdomadaire t;
      bool libre = false;
      if (b != 0) {
        // The new resource takes over the old one's weeks: old on 1 to 10, asked for 5 to 20,
        // potential 1 to 52 gives 5 to 10. A course not linked to the old one starts from all
        // weeks instead. `libre` holds if the new resource is free over the whole of t.
        t = (lie ? semainesA : Toutes()) * semaines * PotentiellesDeFamille();
        TGardeRessourceCours garde;
        if (LireRessourceCours(b)) libre = t.InclusDans(SemainesLibresRessourceCours(true, t, EstSalleMultiple() ? 1 : 0));
      }
      bool retire = false, change = false;
      if (ancienne != 0 && lie) {
        // The removal check is skipped when a replacement follows. The course is read again
        // afterwards, as the removal may have changed its record.
        retire = RetirerRessourceDuCoursCourant(ancienne, semainesA * semaines, b != 0);
        change = retire;
        LireCours(c);
      }
      Cardinal nouvelle = b;
      if (retire && b == 0 && NombreLiensDuCours() == 0) {
        // The course would be left without resource: the old one comes back.
        nouvelle = ancienne;
        t = semainesA * semaines;
        libre = true;
      }
      // A linked old resource that could not be removed blocks the addition, so the course does
      // not end up with both. Unless partial placing is accepted, the new resource must also be
      // free over all the weeks.
      if ((retire || !lie || ancienne == 0) && nouvelle != 0 && (partiel || libre)) {
        TypeDomaineHebdomadaire deja;
        {
          TGardeRessourceCours garde;
          if (LireRessourceCours(nouvelle)) deja = SemainesGroupeDansCours();
        }
        // An empty t does not count as present, although the empty set is included in any other.
        const bool present = !t.EstVide() && t.InclusDans(deja);
        if (!present || forcer) {
          bool lieNouvelle = false;
          const TypeDomaineHebdomadaire dejaLiee = SemainesLien(nouvelle, c, lieNouvelle);
          // Weeks already linked are subtracted, so the request covers the missing ones alone.
          if (AjouterRessourceACours(c, nouvelle, t - dejaLiee, partiel)) change = true;
        }
      }
      if (change) Unir(changes, {c});
    }
    return changes;
  };

  std::vector<Cardinal> resultat;
  if (nouvelles.empty()) {
    resultat = etapes(0);
  } else {
    // A repetition count of 0 or less still makes one pass. Unir keeps a course changed by several
    // passes once in the result.
    for (Cardinal b : nouvelles)
      for (Integer k = 0; k < std::max<Integer>(1, repetitions); ++k) Unir(resultat, etapes(b));
  }
  TableIndVider(cours);
  for (Cardinal c : resultat) TableIndInsererTrie(c, cours);
  return !resultat.empty();
}

bool GenererRegroupementsCours(TypeTableIndices& cours) {
  if (!ModificationsPermises()) return false;
  TEmpilementTraitement traitement(CodeGenerationRegroupements);
  TGardeCours garde;
  const std::vector<Cardinal> liste = NumerosDe(cours);
  // Each course's family head, subject and resources over all weeks.
  struct TInfo {
    Cardinal Cours, Famille, Matiere, Regroupement;
    std::vector<Cardinal> Ressources;
  };
  std::vector<TInfo> infos;
  for (Cardinal c : liste) {
    if (!LireCours(c)) continue;
    TInfo i{c, CoursPere(), C()->Matiere, C()->Regroupement, {}};
    // Read again because CoursPere() ran in between, while the resource list is made for the
    // current course.
    LireCours(c);
    TEnsembleNumeros r;
    ListerRessourcesDuCoursCourant(r, Toutes());
    i.Ressources = NumerosDe(r);
    infos.push_back(std::move(i));
  }
  // Families already dealt with, so that a family with several courses in the list, or one joined
  // to an earlier family, is treated once.
  std::vector<Cardinal> traitees;
  bool fait = false;
  for (const TInfo& i : infos) {
    if (std::find(traitees.begin(), traitees.end(), i.Famille) != traitees.end()) continue;
    std::vector<Cardinal> familles{i.Famille};
    // Families match when their courses have the same subject and the same resources. If families
    // 10 and 14 teach subject 3 with {5, 8} and family 20 teaches it with {5}, then 10 and 14 go
    // together and 20 stays alone.
    for (const TInfo& j : infos)
      if (j.Famille != i.Famille && j.Matiere == i.Matiere && j.Ressources == i.Ressources &&
          std::find(familles.begin(), familles.end(), j.Famille) == familles.end())
        familles.push_back(j.Famille);
    traitees.insert(traitees.end(), familles.begin(), familles.end());
    // Stays 0 for a family alone, and the loop at the end then takes its grouping away.
    Cardinal regroupement = 0;
    if (familles.size() >= 2) {
      // Kept when the families all share one grouping that holds no other course.
      std::vector<Cardinal> regroupements;
      for (Cardinal f : familles)
        if (LireCours(f)) regroupements.push_back(C()->Regroupement);
      const bool commun = regroupements.front() != 0 &&
                          std::all_of(regroupements.begin(), regroupements.end(),
                                      [&](Cardinal r) { return r == regroupements.front(); });
      bool autre = false;
      if (commun)
        PourChaqueCours([&] {
          if (C()->Regroupement == regroupements.front() &&
              std::find(familles.begin(), familles.end(), CoursPere()) == familles.end())
            autre = true;
          return autre;
        });
      if (commun && !autre) continue;
      TGardePosition gardeRegroupement(UniteRegroupements);
      // Names are numbers padded to four digits, 7 giving "0007", tried from the highest number
      // plus one; a name in use moves on to the next.
      for (Cardinal n = PlusGrandNumeroRegroupement() + 1;; ++n) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "%04u", n);
        if (ChercherRegroupementParNom(nom)) continue;
        if (!CreerRegroupement(nom)) break;
        regroupement = UniteRegroupements.Courant();
        break;
      }
      // The creation failed: these families keep their present groupings rather than being reset
      // to 0.
      if (regroupement == 0) continue;
    }
    // The grouping is set on the family heads, not on the individual courses received.
    for (Cardinal f : familles)
      if (LireCours(f) && ModifierRegroupementCours(regroupement)) fait = true;
  }
  return fait;
}
