// Week-change and presence primitives of courses.
#include "data/courses/SupDomaine.h"

#include <algorithm>

#include "data/courses/CommandesCours.h"
#include "data/courses/ResumeSemaines.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupCours_p.h"
#include "data/courses/SupEdite.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "netlib/Droits.h"

TServicesDomaine ServicesDomaine;

// Places the course and answers 0, which ModifierSemainesCoursCourant takes as "no other course
// received the remaining weeks".
Cardinal ReposerCoursCourantSansResultat(Cardinal place, Byte etat, const TypeDomaineHebdomadaire& semaines) {
  ServicesCommandesCours.PoserCoursCourant(place, etat, semaines);
  return 0;
}

namespace {

TypeCours* C() { return TableCours(); }
Integer Nombre(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::NombreSemaines(d); }
TypeDomaineHebdomadaire Toutes() { return TypeDomaineHebdomadaire::Intervalle(1, 52); }
// Without base parameters the set is empty, so no week counts as locked.
TypeDomaineHebdomadaire Verrouillees() {
  return ParametresBase() ? ParametresBase()->DomaineVerrouillage() : TypeDomaineHebdomadaire();
}
// Tests by copying the record into a local one, so the current link does not move. Number 0 stands
// for no link.
bool LienExiste(Cardinal lien) {
  TypeRelationCours l{};
  return lien != 0 && XiCopierFiche(TableRelationsCours(), lien, &l);
}
Cardinal RessourceCourante() { return Ressources() ? XiNumeroCourant(Ressources()) : 0; }
bool Verrouille(Byte etat) { return etat == EC_Verrouille || etat == EC_VerrouilleSouple; }
// Keeps the list sorted and without duplicates, provided it was so before: 5 put into {3, 7} gives
// {3, 5, 7}, and 7 again changes nothing. ModifierSemainesCours relies on that order for its
// binary search.
void InsererTrie(std::vector<Cardinal>& liste, Cardinal n) {
  const auto p = std::lower_bound(liste.begin(), liste.end(), n);
  if (p == liste.end() || *p != n) liste.insert(p, n);
}

constexpr CodeCommandeModification CodeModificationPeriode = 0x801C0200u;
constexpr CodeCommandeModification CodePresenceListe = 0x801C0201u;
constexpr CodeCommandeModification CodePresence = 0x801C0202u;

// The parent of the current child, read without moving the current course.
bool PereDuCourant(TypeCours& pere, Cardinal& numero) {
  // The buffer may hold trial values that are not stored, as during Regle, so it is copied before
  // CoursPere and put back afterwards.
  const TypeCours tampon = *C();
  numero = CoursPere();
  *C() = tampon;
  // A parent number of 0 or equal to the course itself means there is no separate parent to read.
  if (numero == 0 || numero == CoursCourant()) return false;
  pere = CopieCours(numero);
  return pere.Genre == GC_Pere;
}

// The trial's rule on the buffer; the caller puts the buffer back.
TVerdictEssai Regle(TypeDemandeModificationSemaines& r) {
  // This is the live buffer, not a copy: each accepted step changes it, so the next step is judged
  // on the result of the previous ones. The request is narrowed along the way to what would really
  // change.
  TypeCours& c = *C();
  if (AccesAuCoursProtege()) return VE_Refuse;
  TypeDomaineHebdomadaire potentiellesFreres;
  Integer seancesFreres = 0;
  if (c.Genre == GC_Fils) {
    TypeCours pere{};
    Cardinal numero = 0;
    if (PereDuCourant(pere, numero)) {
      // What the siblings hold is found by subtracting the child from its parent: a parent with
      // weeks 1 to 20 and 20 sessions, a child with weeks 1 to 8 and 8 sessions, leave weeks 9 to
      // 20 and 12 sessions. For other courses both stay empty.
      potentiellesFreres = pere.SemainesPotentielles - c.SemainesPotentielles;
      seancesFreres = Integer(pere.NombreSeances) - Integer(c.NombreSeances);
    }
  }
  // A locked state alone does not refuse; it must also be among the states that the request names.
  if (Verrouille(c.Etat) && EtatDansEnsemble(c.Etat, r.EtatsVerrouillesRefuses)) return VE_Refuse;
  TVerdictEssai v = VE_SansEffet;
  ResumeSemainesFiche resume;
  bool calcule = false;
  // Weeks to remove.
  if (!r.SemainesARetirer.EstVide()) {
    CalculerResumeSemainesCours(resume);
    calcule = true;
    if (resume.CoursAvecSemaines == 0) return VE_Refuse;
    // Weeks the course does not have are dropped: asking to remove 5 to 10 from a course on 8 to
    // 20 leaves 8 to 10. If nothing is left, the step passes without making the request
    // applicable.
    r.SemainesARetirer = r.SemainesARetirer * c.Semaines;
    if (!r.SemainesARetirer.InclusDans(resume.SemainesPlacables)) return VE_Refuse;
    // Removing all the weeks is accepted only when others are added in the same request; alone it
    // is reported as a problem, not as a refusal.
    if (r.SemainesARetirer == c.Semaines && r.SemainesAAjouter.EstVide()) return VE_Probleme;
    if (!r.SemainesARetirer.EstVide()) v = VE_Applicable;
    c.Semaines -= r.SemainesARetirer;
    // The session count follows the number of weeks, so the later test on the requested count
    // compares with this new value.
    c.NombreSeances = Cardinal(Nombre(c.Semaines));
  }
  // Weeks to add.
  if (!r.SemainesAAjouter.EstVide()) {
    // A summary already made for the removal is reused, so it describes the course as it was
    // before the weeks were taken off.
    if (!calcule) CalculerResumeSemainesCours(resume);
    if (resume.CoursAvecSemaines == 0) return VE_Refuse;
    // Weeks the course already has are dropped before the placeable weeks are tested, so they
    // cannot cause a refusal.
    r.SemainesAAjouter -= c.Semaines;
    if (!r.SemainesAAjouter.InclusDans(resume.SemainesPlacables)) return VE_Refuse;
    if (!r.SemainesAAjouter.EstVide()) v = VE_Applicable;
    c.Semaines += r.SemainesAAjouter;
    if (c.SeancesMobiles && Cardinal(Nombre(c.Semaines)) > resume.MaximumSeances) return VE_Probleme;
    if (c.Semaines.EstVide()) return VE_Refuse;
  }
  // Potential weeks to add.
  if (!r.PotentiellesAAjouter.EstVide()) {
    // Computed afresh, since the steps above may have changed the buffer.
    CalculerResumeSemainesCours(resume);
    if (resume.CoursMobiles == 0) return VE_Refuse;
    r.PotentiellesAAjouter -= c.SemainesPotentielles;
    if (!r.PotentiellesAAjouter.InclusDans(resume.SemainesSeancesLibres)) return VE_Refuse;
    if (!r.PotentiellesAAjouter.EstVide()) v = VE_Applicable;
    c.SemainesPotentielles += r.PotentiellesAAjouter;
  }
  // New session count.
  const Integer n = r.NouveauNombreSeances;
  // 0 or less asks for no change, and a count equal to the one just obtained from the weeks has no
  // further effect.
  if (n > 0 && Cardinal(n) != c.NombreSeances) {
    CalculerResumeSemainesCours(resume);
    if (c.ModePlace == MP_VariableCumulable) {
      if (Cardinal(n) < resume.MinimumSeances || Cardinal(n) > resume.MaximumSeances) return VE_Refuse;
    } else {
      if (Cardinal(n) < resume.MinimumSeances) return VE_Probleme;
      // The family must have at least as many potential weeks as sessions. With siblings on weeks
      // 1 to 10 holding 8 sessions and this course on 11 to 20, 12 sessions pass (20 weeks for
      // 20), while 13 give VE_Probleme.
      if (Nombre(potentiellesFreres + c.SemainesPotentielles) < n + seancesFreres) return VE_Probleme;
    }
    v = VE_Applicable;
    c.NombreSeances = Cardinal(n);
  }
  // Potential weeks to remove.
  if (!r.PotentiellesARetirer.EstVide()) {
    // Done last, so that the remaining potential weeks are compared with the session count
    // resulting from the whole request.
    CalculerResumeSemainesCours(resume);
    if (resume.CoursMobiles == 0) return VE_Refuse;
    r.PotentiellesARetirer = r.PotentiellesARetirer * c.SemainesPotentielles;
    if (!r.PotentiellesARetirer.InclusDans(resume.SemainesSeancesLibres)) return VE_Refuse;
    // A course must keep at least one potential week, hence a problem when the clipped removal
    // equals the whole set.
    if (r.PotentiellesARetirer == c.SemainesPotentielles) return VE_Probleme;
    if (!r.PotentiellesARetirer.EstVide()) v = VE_Applicable;
    c.SemainesPotentielles -= r.PotentiellesARetirer;
    if (c.ModePlace != MP_VariableCumulable) {
      const Integer seances = n > 0 ? n : Integer(c.NombreSeances);
      if (Nombre(potentiellesFreres + c.SemainesPotentielles) < seances + seancesFreres) return VE_Probleme;
    }
  }
  return v;
}

// The current course's buffer written when it differs from the record.
void EcrireSiChange() {
  // Only the weeks, potential weeks, session count, state and place are compared; a difference in
  // another field does not cause a write by itself.
  TypeCours stocke{};
  if (!XiCopierFiche(C(), CoursCourant(), &stocke)) return;
  const TypeCours& c = *C();
  if (stocke.Semaines == c.Semaines && stocke.SemainesPotentielles == c.SemainesPotentielles &&
      stocke.NombreSeances == c.NombreSeances && stocke.Etat == c.Etat && stocke.Place == c.Place)
    return;
  if (ModifierCoursCourant()) SignalerModificationDonnees();
}

// A link without weeks goes for a course with mobile sessions or a simple
// course; another keeps its (empty) weeks through the link routine.
bool DonnerSemainesLien(const TypeDomaineHebdomadaire& semaines, const TypeCours& cours) {
  if (semaines.EstVide() && (cours.SeancesMobiles || cours.Genre == GC_Simple)) return SupprimerRelationCoursCourante();
  // Answering false for equal weeks keeps the caller from signalling a change that did not happen.
  if (TableRelationsCours()->Semaines == semaines) return false;
  return ModifierSemainesRelationCours(semaines);
}

// Group links of the current course tied to the resource lose the weeks.
void RetirerSemainesGroupesLies(Cardinal ressource, const TypeDomaineHebdomadaire& retirees, const TypeCours& cours) {
  for (Cardinal lien : LiensDeCours(CoursCourant())) {
    const TypeRelationCours l = CopieLienCours(lien);
    // Only group links are concerned, and only those of groups tied to the given resource.
    if (l.Genre != GenreGroupe || !SontRessourcesLiees(l.Ressource, ressource)) continue;
    TGardeRelationCours garde;
    if (LireRelationCours(lien)) DonnerSemainesLien(l.Semaines - retirees, cours);
  }
}

// Applies a link request built for one link of the current course and
// answers the link's weeks before and after (the link may be gone).
void AppliquerAuLien(Cardinal lien, const TypeDemandeModificationSemaines& r, TypeDomaineHebdomadaire& avant,
                     TypeDomaineHebdomadaire& apres) {
  TGardeRelationCours garde;
  // Both sets are emptied first, so a link that cannot be read shows no gain and no loss to the
  // caller.
  avant = apres = {};
  if (!LireRelationCours(lien)) return;
  avant = TableRelationsCours()->Semaines;
  ModifierSemainesLienCourant(r);
  // The link may have been removed by the change. Its weeks afterwards then stay empty, and the
  // difference counts all its former weeks as lost.
  if (LienExiste(lien)) apres = CopieLienCours(lien).Semaines;
}

}  // namespace

bool TypeDemandeModificationSemaines::ChangeQuelqueChose() const {
  return !PotentiellesAAjouter.EstVide() || !PotentiellesARetirer.EstVide() || !SemainesAAjouter.EstVide() ||
         !SemainesARetirer.EstVide() || NouveauNombreSeances > 0;
}

// PlaceIndefinie is the limit: a value equal to it or above asks for no particular place.
bool TypeDemandeModificationSemaines::AUnePlace() const { return PlaceNouvellesSeances < PlaceIndefinie(); }

// --- week changes -------------------------------------------------------------------------

TVerdictEssai EssayerModificationSemaines(TypeDemandeModificationSemaines& demande, bool garderReduction) {
  if (!C() || CoursCourant() == 0) return VE_Refuse;
  // The rule works directly in the course's buffer, so a copy is put back whatever the verdict.
  // The request is restored too, unless the caller wants it in its narrowed form, as
  // ModifierSemainesCoursCourant does.
  const TypeCours tampon = *C();
  const TypeDemandeModificationSemaines sauvee = demande;
  const TVerdictEssai v = Regle(demande);
  *C() = tampon;
  if (!garderReduction) demande = sauvee;
  return v;
}

// Changes the buffer only; EcrireSiChange stores it. An empty set or a count of 0 means "leave as
// is". The meaning of the weeks depends on the course: they become its weeks if it is mobile and
// placed, add to its count if mobile and not placed, and otherwise set both its weeks and its
// potential weeks.
void AffecterSemainesCoursCourant(const TypeDomaineHebdomadaire& potentielles, const TypeDomaineHebdomadaire& semaines,
                                  Cardinal nombreSeances) {
  if (!C() || CoursCourant() == 0) return;
  TypeCours& c = *C();
  TypeDomaineHebdomadaire p = potentielles, s = semaines;
  Cardinal n = nombreSeances;
  if (!s.EstVide()) {
    if (c.SeancesMobiles && EtatPlace(c.Etat)) {
      n = Cardinal(Nombre(s));
    } else if (c.SeancesMobiles) {
      // A mobile course that is not placed has no weeks to receive, so they only raise its count:
      // 3 weeks given to a course of 10 sessions make 13.
      n = Cardinal(Nombre(s)) + c.NombreSeances;
      s = {};
    } else {
      p = s;
      n = Cardinal(Nombre(s));
    }
  }
  if (!p.EstVide()) c.SemainesPotentielles = p;
  if (!s.EstVide()) c.Semaines = s;
  if (n != 0 && n != c.NombreSeances) c.NombreSeances = n;
}

// Applies without judging: the verdict must come first, except for siblings, which follow a course
// already accepted. The parts of the request are applied in turn to the buffer, which is written
// once, before the links.
void AppliquerDemandeCoursCourant(const TypeDemandeModificationSemaines& r) {
  if (!C() || CoursCourant() == 0) return;
  // The count before any step; the requested one is compared with it and not with the count that
  // the week changes have produced.
  const Cardinal q = C()->NombreSeances;
  const TypeDomaineHebdomadaire aucune;
  if (!r.SemainesAAjouter.EstVide()) AffecterSemainesCoursCourant(aucune, C()->Semaines + r.SemainesAAjouter, 0);
  if (!r.SemainesARetirer.EstVide()) {
    // An empty remainder cannot be passed as weeks, since it would mean "unchanged". In that case
    // the count is lowered instead: 10 sessions less 3 removed weeks give 7.
    const TypeDomaineHebdomadaire reste = C()->Semaines - r.SemainesARetirer;
    if (!reste.EstVide())
      AffecterSemainesCoursCourant(aucune, reste, 0);
    else
      AffecterSemainesCoursCourant(aucune, aucune,
                                   Cardinal(std::max<Integer>(0, Integer(C()->NombreSeances) - Nombre(r.SemainesARetirer))));
  }
  if (!r.PotentiellesAAjouter.EstVide())
    AffecterSemainesCoursCourant(C()->SemainesPotentielles + r.PotentiellesAAjouter, aucune, 0);
  if (r.NouveauNombreSeances > 0 && Cardinal(r.NouveauNombreSeances) != q)
    AffecterSemainesCoursCourant(aucune, aucune, Cardinal(r.NouveauNombreSeances));
  if (!r.PotentiellesARetirer.EstVide())
    AffecterSemainesCoursCourant(C()->SemainesPotentielles - r.PotentiellesARetirer, aucune, 0);
  EcrireSiChange();
  // Each link then takes its share of the same request; answering false keeps the walk going.
  ParcourirRelationsDuCoursCourant([&r] {
    ModifierSemainesLienCourant(r);
    return false;
  });
}

// Works on the current link of the current course. The set "a" collects the weeks to add and "d"
// those to take away; the link becomes (old + a) - d, so a week in both is taken away. Answers
// whether the link was changed or removed.
bool ModifierSemainesLienCourant(const TypeDemandeModificationSemaines& r) {
  if (!TableRelationsCours() || XiNumeroCourant(TableRelationsCours()) == 0 || !C() || CoursCourant() == 0) return false;
  // Link and course are copied because the steps below may move the current records.
  const TypeRelationCours lien = *TableRelationsCours();
  const Cardinal numeroLien = XiNumeroCourant(TableRelationsCours());
  const TypeCours cours = *C();
  TGardeRessourceCours gardeRessource;
  if (!LireRessourceCours(lien.Ressource)) return false;
  const bool multiple = EstSalleMultiple();
  TypeDomaineHebdomadaire a, d;
  if (cours.SeancesMobiles) {
    // The link of a course with mobile sessions covers its potential weeks, so only those parts of
    // the request count here; the weeks themselves matter in the other branch.
    a = r.PotentiellesAAjouter;
    if (r.PropagerRetraits) d += r.PotentiellesARetirer;
    // Added weeks in which the resource is not free go into "d". For weeks 10 to 12 with 11 taken,
    // a = 10 to 12 and d = 11, so the link gains 10 and 12.
    if (!r.PotentiellesAAjouter.EstVide())
      d += r.PotentiellesAAjouter - SemainesLibresRessourceCours(true, r.PotentiellesAAjouter, 0, numeroLien);
  } else {
    // Under a restriction, a link sharing no week with the restriction set gains nothing, but it
    // still loses the removed weeks when removals are propagated.
    const bool qualifie = !r.Restreinte || !(lien.Semaines * r.SemainesRestriction).EstVide();
    if (qualifie && !r.SemainesAAjouter.EstVide())
      a = r.SemainesAAjouter * SemainesLibresRessourceCours(true, r.SemainesAAjouter, multiple ? 1 : 0, numeroLien);
    if (r.PropagerRetraits) d += r.SemainesARetirer;
  }
  // A room group already fully used by the course in a week.
  if (!a.EstVide() && lien.Genre == GenreSalle) {
    const Cardinal groupe = GroupeDeSalle(lien.Ressource);
    // Applies to a room that belongs to a group other than itself, and only to groups with more
    // than one occurrence.
    if (groupe != 0 && groupe != lien.Ressource) {
      TGardeRessourceCours garde;
      if (LireRessourceCours(groupe) && Ressources()->Occurrences() > 1) {
        // Week w is held at index w - 1. With 3 occurrences, a week in which the course already
        // uses 3 is excluded from the additions.
        Integer occupation[52];
        OccupationSalleParSemaineCoursCourant(groupe, occupation);
        for (Integer w = 1; w <= 52; ++w)
          if (occupation[w - 1] >= Ressources()->Occurrences()) a.Exclure(w);
      }
    }
  }
  // Weeks that are in one set only: one both added and taken away is left out.
  const TypeDomaineHebdomadaire changees = (a - d) + (d - a);
  // For a removal the weeks are noted before the link is written; for an addition to a placed
  // course they are noted after it, further down.
  if (!r.SemainesARetirer.EstVide()) NoterSemainesModifieesRessources(false, changees, false);
  const TypeDomaineHebdomadaire nouvelles = (lien.Semaines + a) - d;
  bool change = false;
  if (!(nouvelles == lien.Semaines)) change = DonnerSemainesLien(nouvelles, cours);
  if (!r.SemainesAAjouter.EstVide() && EtatPlace(cours.Etat)) NoterSemainesModifieesRessources(false, changees, false);
  if (change) {
    SignalerModificationDonnees();
    // When a class or a part of one loses weeks, the groups tied to it lose them in this course as
    // well. Additions are not passed on this way.
    if (!d.EstVide() && lien.Genre >= GenreClasse && lien.Genre <= GenrePartieOption)
      RetirerSemainesGroupesLies(lien.Ressource, d, cours);
  }
  return change;
}

// Runs the whole change in order: trial, taking the course off its place if needed, writing,
// siblings, parent, placing again, merging the children. The answer is true as soon as the trial
// finds the request applicable, whatever the later placement gives.
bool ModifierSemainesCoursCourant(const TypeDemandeModificationSemaines& demande) {
  if (!C() || CoursCourant() == 0) return false;
  TypeDemandeModificationSemaines r = demande;
  // The trial leaves the request narrowed, so the steps below work only with weeks that really
  // change.
  if (EssayerModificationSemaines(r, true) != VE_Applicable) return false;
  TGardeCours garde;
  const Cardinal numero = CoursCourant();
  Byte etat = EC_NonPlace;
  Cardinal anciennePlace = PlaceIndefinie();
  TypeDomaineHebdomadaire anciennes;
  bool retire = false;
  const bool changeNombre = r.NouveauNombreSeances > 0 && Cardinal(r.NouveauNombreSeances) != C()->NombreSeances;
  // A placed course that gains weeks or changes its count is first taken off its place, then
  // placed again at the end. A pure removal of weeks leaves it where it is.
  if (EtatPlace(C()->Etat) && (changeNombre || !r.SemainesAAjouter.EstVide())) {
    etat = C()->Etat;
    anciennePlace = C()->Place;
    // With Remplacer the old weeks are not remembered, so the course is placed again with the
    // added weeks only.
    if (!r.Remplacer) anciennes = C()->Semaines;
    retire = true;
    ServicesCommandesCours.PoserCoursCourant(PlaceIndefinie(), EC_NonPlace, C()->SemainesPotentielles);
    // Read again by number, because the placement may have moved the current course or changed its
    // record.
    LireCours(numero);
  }
  // A parent's values are derived from its children, so the request is written to its first child
  // and comes back up through ReconstruireCoursPere.
  if (C()->Genre == GC_Pere) AllerAuPremierCoursFils();
  AppliquerDemandeCoursCourant(r);
  if (C()->Genre == GC_Fils) {
    if (C()->SeancesMobiles) {
      TypeDemandeModificationSemaines freres;
      freres.PotentiellesAAjouter = r.PotentiellesAAjouter;
      freres.PotentiellesARetirer = r.PotentiellesARetirer;
      // Unless the mode is MP_VariableCumulable, a week belongs to one child at a time: if this
      // course gains week 12, the siblings lose it from their potential weeks, and a week it gives
      // up goes to them.
      if (C()->ModePlace != MP_VariableCumulable) {
        freres.PotentiellesARetirer += r.SemainesAAjouter;
        freres.PotentiellesAAjouter += r.SemainesARetirer;
      }
      if (freres.ChangeQuelqueChose())
        ParcourirCoursFreres(
            [&freres] {
              AppliquerDemandeCoursCourant(freres);
              return false;
            },
            false);
    }
    // Must follow the siblings' changes, since the parent's values are the sum of all its
    // children.
    ReconstruireCoursPere();
  }
  if (retire && LireCours(numero)) {
    if (!r.Remplacer) anciennes -= r.SemainesARetirer;
    if (!r.AUnePlace()) {
      // No place was asked for, so the old one is used. Only the added weeks are filtered: old
      // weeks 1 to 10 plus 11 and 12, with 12 refused, give 1 to 11.
      const TypeDomaineHebdomadaire refusees = ServicesDomaine.SemainesRefuseesPlace(anciennePlace, Toutes(), !r.FeriesAutorises);
      ServicesCommandesCours.PoserCoursCourant(anciennePlace, etat, anciennes + (r.SemainesAAjouter - refusees));
    } else if (!r.SemainesARetirer.EstVide() && !r.SemainesAAjouter.EstVide()) {
      // Weeks are both removed and added, so the whole course moves to the new place, and refused
      // weeks are taken out of the old ones too.
      const TypeDomaineHebdomadaire refusees =
          ServicesDomaine.SemainesRefuseesPlace(r.PlaceNouvellesSeances, Toutes(), !r.FeriesAutorises);
      ServicesCommandesCours.PoserCoursCourant(r.PlaceNouvellesSeances, etat, (anciennes + r.SemainesAAjouter) - refusees);
    } else {
      // The old weeks only: a split leaves the added weeks to another
      // course, which goes to the place asked for the new sessions.
      const Cardinal reste = ServicesDomaine.ReposerCoursCourant(anciennePlace, etat, anciennes);
      // Another course has received what was left over; it, and not the original one, goes to the
      // requested place with the added weeks that are not refused there.
      if (reste != 0 && reste != numero && r.AUnePlace() && LireCours(reste)) {
        const TypeDomaineHebdomadaire refusees =
            ServicesDomaine.SemainesRefuseesPlace(r.PlaceNouvellesSeances, Toutes(), !r.FeriesAutorises);
        const TypeDomaineHebdomadaire nouvelles = r.SemainesAAjouter - refusees;
        if (!nouvelles.EstVide()) ServicesCommandesCours.PoserCoursCourant(r.PlaceNouvellesSeances, etat, nouvelles);
      }
    }
    // The parent follows what the child's placement gave.
    if (LireCours(numero) && C()->Genre == GC_Fils) ReconstruireCoursPere();
  }
  // Children are merged last, once placements are final; the guard brings the current course back
  // from the parent.
  if (LireCours(numero) && C()->Genre != GC_Simple) {
    TGardeCours gardePere;
    if (AllerAuCoursPere()) ServicesCommandesCours.FusionnerCoursFils();
  }
  return true;
}

void ModifierSemainesCours(const TypeDemandeModificationSemaines& r, TypeListesModificationSemaines& listes,
                           bool rafraichir) {
  if (!C() || ModeTravail == ModeConsultation || !DroitModifierCours()) return;
  if (!r.ChangeQuelqueChose()) return;
  TEmpilementTraitement traitement(CodeModificationPeriode);
  TGardeCours garde;
  // The loop goes through a copy, so the caller's list is free to change meanwhile.
  const std::vector<Cardinal> copie = listes.AModifier;
  for (Cardinal c : copie)
    if (!LireCours(c) || !ModifierSemainesCoursCourant(r)) InsererTrie(listes.Refuses, c);
  // Needs the refused list to be sorted, which InsererTrie maintains. Courses that were already in
  // it on entry leave the list to modify as well.
  std::erase_if(listes.AModifier,
                [&](Cardinal c) { return std::binary_search(listes.Refuses.begin(), listes.Refuses.end(), c); });
  if (rafraichir)
    ServicesDomaine.ActualiserSelectionCours(Integer(listes.AModifier.size()), Integer(listes.Refuses.size()));
}

// --- families -----------------------------------------------------------------------------

void ReconstruireCoursPere() {
  if (!C() || CoursCourant() == 0) return;
  TGardeCours garde;
  // A simple course has no family, and the record reached must really be a parent before its
  // fields are overwritten.
  if (C()->Genre == GC_Simple || !AllerAuCoursPere() || C()->Genre != GC_Pere) return;
  TypeCours& pere = *C();
  TypeDomaineHebdomadaire potentielles, semaines;
  Cardinal seances = 0;
  // The buffer is kept while the children are read, then put back before the sums are stored in
  // it.
  const TypeCours tampon = pere;
  for (Cardinal f : CoursFils()) {
    const TypeCours fils = CopieCours(f);
    // Weeks are united but sessions are added: children on 1 to 5 and 4 to 8 with 5 sessions each
    // give the parent weeks 1 to 8 and 10 sessions.
    potentielles += fils.SemainesPotentielles;
    semaines += fils.Semaines;
    seances += fils.NombreSeances;
  }
  *C() = tampon;
  C()->SemainesPotentielles = potentielles;
  C()->Semaines = semaines;
  C()->NombreSeances = seances;
  EcrireSiChange();
  ReconstruireLiensCoursPere();
}

void ReconstruireLiensCoursPere() {
  if (!C() || CoursCourant() == 0 || C()->Genre != GC_Pere) return;
  std::vector<Cardinal> ressources;
  auto ajouter = [&ressources](Cardinal cours) {
    for (Cardinal lien : LiensDeCours(cours)) InsererTrie(ressources, CopieLienCours(lien).Ressource);
  };
  // The parent's own links are included, so a resource that the children no longer use is compared
  // too.
  ajouter(CoursCourant());
  const TypeCours tampon = *C();
  const std::vector<Cardinal> fils = CoursFils();
  *C() = tampon;
  for (Cardinal f : fils) ajouter(f);
  for (Cardinal r : ressources) ReconstruireLiensRessourceCoursPere(r);
}

// Matches links by rank: the parent's n-th link with the resource gets the union of the children's
// n-th links. If one child has links on 1 to 5 and 3 to 4 and another on 6 to 8, the parent's
// first link covers 1 to 8 and its second 3 to 4.
void ReconstruireLiensRessourceCoursPere(Cardinal ressource) {
  if (!C() || CoursCourant() == 0 || C()->Genre != GC_Pere) return;
  const Cardinal pere = CoursCourant();
  const TypeCours tampon = *C();
  const std::vector<Cardinal> fils = CoursFils();
  *C() = tampon;
  TGardeRelationCours garde;
  for (Integer n = 1;;) {
    // Read again on each turn, because the previous one may have added or removed a link and so
    // shifted the ranks.
    const std::vector<Cardinal> liensPere = LiensDePaire(ressource, pere);
    const bool aLien = Integer(liensPere.size()) >= n;
    TypeDomaineHebdomadaire u;
    for (Cardinal f : fils) {
      const std::vector<Cardinal> l = LiensDePaire(ressource, f);
      if (Integer(l.size()) >= n) u += CopieLienCours(l[std::size_t(n - 1)]).Semaines;
    }
    if (aLien) {
      if (!LireRelationCours(liensPere[std::size_t(n - 1)])) break;
      const bool vide = u.EstVide();
      if (!(TableRelationsCours()->Semaines == u)) {
        if (vide)
          SupprimerRelationCoursCourante();
        else
          ModifierSemainesRelationCours(u);
      }
      if (!vide) ++n;  // a removed link leaves its rank to the next
    } else if (!u.EstVide()) {
      AjouterRessourceAuCours(pere, ressource, u);
      ++n;
    } else {
      break;
    }
  }
  LireCours(pere);
}

// Sums up as flags what would become of sessions added at the place in the given weeks; nothing is
// changed.
Byte EvaluerSeancesAjoutees(Cardinal place, const TypeDomaineHebdomadaire& t, bool feriesAutorises) {
  if (!C() || CoursCourant() == 0) return 0;
  Byte drapeaux = 0;
  auto evaluer = [&] {
    if (place >= PlaceIndefinie()) {
      drapeaux |= Nombre(t) == 1 ? SA_UneNonPlacee : SA_PlusieursNonPlacees;
      return false;
    }
    TypeDomaineHebdomadaire o = ServicesDomaine.SemainesRefuseesPlace(place, t, false);
    TypeDomaineHebdomadaire f;
    // Public holidays falling on the day of the place, limited to the given weeks. They join the
    // refused weeks below unless they are allowed.
    if (ParametresBase())
      f = DomaineJoursFeries(ParametresBase()->JourDePlace(Integer(place)), t, PremiereDateBase()) * t;
    if (!feriesAutorises) o += f;
    // Three counts: nf refused weeks, g holidays that are not refused, h weeks in all. For weeks
    // 10 to 14 with 11 refused and 12 a holiday, allowing holidays gives 1, 1 and 5; not allowing
    // them gives 2, 0 and 5.
    const Integer nf = Nombre(o * t), g = Nombre((f * t) - o), h = Nombre(t);
    if (nf == 1) drapeaux |= SA_UneNonPlacee;
    if (nf > 1) drapeaux |= SA_PlusieursNonPlacees;
    if (g == 1) drapeaux |= SA_UneFeriee;
    if (g > 1) drapeaux |= SA_PlusieursFeriees;
    // The remaining weeks count as placed only if the course itself has a place; otherwise they
    // add to the sessions not placed.
    const bool place = EtatPlace(C()->Etat);
    if (h - nf == 1) drapeaux |= place ? SA_UnePlacee : SA_UneNonPlacee;
    if (h - nf > 1) drapeaux |= place ? SA_PlusieursPlacees : SA_PlusieursNonPlacees;
    return false;
  };
  // For a parent, each child adds its flags to the same byte, so the flags for one session and for
  // several can be set together.
  if (C()->Genre == GC_Pere)
    ParcourirCoursFils(evaluer, false);
  else
    evaluer();
  return drapeaux;
}

// --- presence -----------------------------------------------------------------------------

bool AjusterDemandePresence(TypeDemandePresenceRessource& z) {
  if (!C() || CoursCourant() == 0 || !Ressources()) return false;
  // A missing right cancels its own half of the request only; the other half is still examined.
  if (!z.SemainesPresence.EstVide() && !DroitAjouterRessourceAuCours()) z.SemainesPresence = {};
  if (!z.SemainesAbsence.EstVide() && !DroitRetirerRessourceDuCours()) z.SemainesAbsence = {};
  const TypeCours& c = *C();
  if (!z.SemainesAbsence.EstVide() && !z.SansVerificationRetrait) {
    const std::vector<Cardinal> liens = LiensDePaire(RessourceCourante(), CoursCourant());
    if (!liens.empty()) {
      const TypeDomaineHebdomadaire reste = CopieLienCours(liens.front()).Semaines - z.SemainesAbsence;
      // Tells whether the course would lose the resource completely. For a fixed course only the
      // link weeks that the course really uses count; for a mobile one any remaining week is
      // enough.
      const bool vide = c.SeancesMobiles ? reste.EstVide() : (c.Semaines * reste).EstVide();
      if (vide && !RessourceRetirableDuCours(Toutes() - Verrouillees())) z.SemainesAbsence = {};
    }
  }
  TypeDomaineHebdomadaire potentielles = c.SemainesPotentielles;
  if (c.SeancesMobiles && c.Genre == GC_Fils) {
    TypeCours pere{};
    Cardinal numero = 0;
    // A mobile child may use the resource in any potential week of its family, not only in its
    // own.
    if (PereDuCourant(pere, numero)) potentielles = pere.SemainesPotentielles;
  }
  z.SemainesPresence = z.SemainesPresence * potentielles;
  z.SemainesAbsence = z.SemainesAbsence * potentielles;
  if (z.SemainesPresence.EstVide() && z.SemainesAbsence.EstVide()) return false;
  // Locked weeks are left out of both halves, so neither an addition nor a removal touches them.
  z.SemainesPresence -= Verrouillees();
  z.SemainesAbsence -= Verrouillees();
  if (!z.SemainesPresence.EstVide()) {
    const TypeDomaineHebdomadaire libres =
        SemainesLibresRessourceCours(true, z.SemainesPresence, EstSalleMultiple() ? 1 : 0);
    // Without partial acceptance one week that is not free rejects the request: asking for 10 to
    // 12 with 11 taken answers false. With it, 10 and 12 remain.
    if (!z.AccepterPartiellement && !z.SemainesPresence.InclusDans(libres)) return false;
    z.SemainesPresence = z.SemainesPresence * libres;
  }
  return !z.SemainesPresence.EstVide() || !z.SemainesAbsence.EstVide();
}

bool ModifierPresenceRessourceDansCoursCourant(TypeDemandePresenceRessource& demande) {
  if (!C() || CoursCourant() == 0 || !Ressources()) return false;
  // The adjustment narrows a copy. The caller uses the same request for several children, so only
  // the counter CoursTouches is changed in it.
  TypeDemandePresenceRessource z = demande;
  if (!AjusterDemandePresence(z)) return false;
  const Cardinal cours = CoursCourant();
  const Cardinal x = RessourceCourante();
  const TypeCours k = *C();
  std::vector<Cardinal> ressources;
  // For a group, its daughter resources are handled first and the group itself last, each with the
  // same adjusted weeks.
  if (GenreDeRessource(x) == GenreGroupe) {
    TGardeRessourceCours garde;
    PourChaqueRessourceFille(false, [&ressources] {
      ressources.push_back(RessourceCourante());
      return false;
    });
  }
  ressources.push_back(x);
  bool touche = false;
  for (Cardinal r : ressources) {
    TGardeRessourceCours garde;
    if (!LireRessourceCours(r)) continue;
    LireCours(cours);
    std::vector<Cardinal> liens = LiensDePaire(r, cours);
    // A room with several occurrences can have several links with the course, so the weeks are
    // spread over them. Each link is offered what the previous ones did not take: if the first
    // gains weeks 1 and 2 of 1 to 4, the second is asked for 3 and 4.
    if (EstSalleMultiple()) {
      TypeDomaineHebdomadaire reste = z.SemainesPresence;
      for (Cardinal lien : liens) {
        if (reste.EstVide()) break;
        TypeDemandeModificationSemaines q;
        if (!k.SeancesMobiles || EtatPlace(k.Etat)) q.SemainesAAjouter = reste;
        if (k.SeancesMobiles) q.PotentiellesAAjouter = reste;
        q.PropagerRetraits = true;
        TypeDomaineHebdomadaire avant, apres;
        AppliquerAuLien(lien, q, avant, apres);
        if (!((apres - avant).EstVide())) touche = true;
        reste -= apres - avant;
      }
      // A new link is made for the remaining weeks only while the course has fewer links than the
      // room has occurrences.
      if (!reste.EstVide() && z.CreerLiensManquants && Integer(liens.size()) < Ressources()->Occurrences()) {
        if (EtatPlace(k.Etat)) reste = reste * SemainesLibresRessourceCours(true, reste, 1);
        if (!reste.EstVide() && AjouterRessourceAuCours(cours, r, reste)) touche = true;
      }
      reste = z.SemainesAbsence;
      // Removal goes from the last link to the first, so the earliest links keep their weeks
      // longest.
      for (auto i = liens.rbegin(); i != liens.rend() && !reste.EstVide(); ++i) {
        TypeDemandeModificationSemaines q;
        if (k.SeancesMobiles)
          q.PotentiellesARetirer = reste;
        else
          q.SemainesARetirer = reste;
        q.PropagerRetraits = true;
        TypeDomaineHebdomadaire avant, apres;
        AppliquerAuLien(*i, q, avant, apres);
        if (!((avant - apres).EstVide())) touche = true;
        reste -= avant - apres;
      }
      continue;
    }
    // Other resources have their weeks changed on the first link with the course only.
    if (!liens.empty()) {
      TypeDemandeModificationSemaines q;
      if (k.SeancesMobiles) {
        q.PotentiellesAAjouter = z.SemainesPresence;
        if (EtatPlace(k.Etat)) q.SemainesAAjouter = z.SemainesPresence;
        q.PotentiellesARetirer = z.SemainesAbsence;
      } else {
        q.SemainesAAjouter = z.SemainesPresence;
        q.SemainesARetirer = z.SemainesAbsence;
      }
      q.PropagerRetraits = true;
      TypeDomaineHebdomadaire avant, apres;
      AppliquerAuLien(liens.front(), q, avant, apres);
      // A link that has disappeared counts as a change even if its weeks were already empty.
      if (!(avant == apres) || !LienExiste(liens.front())) touche = true;
    } else if (z.CreerLiensManquants && !z.SemainesPresence.EstVide()) {
      // A group takes the weeks in which it is not yet in the course; any other resource takes
      // those in which it is free.
      TypeDomaineHebdomadaire semaines = Ressources()->Genre == GenreGroupe
                                             ? z.SemainesPresence - SemainesGroupeDansCours()
                                             : z.SemainesPresence * SemainesLibresRessourceCours(true, z.SemainesPresence, 0);
      if (!semaines.EstVide() && AjouterRessourceAuCours(cours, r, semaines)) {
        NoterSemainesModifieesRessources(false, semaines, false);
        touche = true;
      }
    }
  }
  LireCours(cours);
  if (touche) ++demande.CoursTouches;
  const Byte genre = GenreDeRessource(x);
  if (genre >= GenreGroupe && genre <= GenrePartieOption) ServicesDomaine.VerifierDomainesCoursGroupes();
  return touche;
}

namespace {

// The presence change of the current course (a parent: each child), without
// a code of its own; rebuilds a family's parent links afterwards.
void PresenceCoursOuFils(TypeDemandePresenceRessource& z) {
  const Cardinal cours = CoursCourant();
  if (C()->Genre == GC_Pere) {
    for (Cardinal f : CoursFils())
      if (LireCours(f)) ModifierPresenceRessourceDansCoursCourant(z);
    // The loop ends on a child, so the parent is read again for the caller, which still tests its
    // kind.
    LireCours(cours);
  } else {
    ModifierPresenceRessourceDansCoursCourant(z);
  }
}

}  // namespace

bool ModifierPresenceRessourceCoursCourant(TypeDemandePresenceRessource& z, bool rafraichir) {
  if (!C() || CoursCourant() == 0 || !Ressources()) return false;
  TEmpilementTraitement traitement(CodePresence);
  TGardeCours garde;
  TGardeRelationCours gardeLien;
  // The count starts from 0 here, so the answer speaks for this call alone; the list version adds
  // to the count it receives.
  z.CoursTouches = 0;
  // Noted before the change, which may leave another resource current.
  const Cardinal x = RessourceCourante();
  PresenceCoursOuFils(z);
  if (C()->Genre != GC_Simple && AllerAuCoursPere()) {
    const Byte genre = GenreDeRessource(x);
    if (genre == GenreGroupe) {
      // A group's change also touches its daughters, so all the parent's links are rebuilt and not
      // just the group's.
      ReconstruireLiensCoursPere();
    } else {
      ReconstruireLiensRessourceCoursPere(x);
      if (genre >= GenreClasse && genre <= GenrePartieOption) {
        // The groups are collected first and rebuilt after the walk, since rebuilding their links
        // could disturb it.
        std::vector<Cardinal> groupes;
        TGardeRessourceCours gardeRessource;
        PourChaqueRessourceMere(GenreGroupe, [&groupes] {
          groupes.push_back(RessourceCourante());
          return false;
        });
        for (Cardinal g : groupes) ReconstruireLiensRessourceCoursPere(g);
      }
    }
    ServicesCommandesCours.FusionnerCoursFils();
  }
  if (rafraichir) ServicesDomaine.ActualiserSelectionCours(Integer(z.CoursTouches), 0);
  return z.CoursTouches != 0;
}

bool ModifierPresenceRessourceCours(TypeDemandePresenceRessource& z, const std::vector<Cardinal>& cours,
                                    bool rafraichir) {
  if (!C() || !Ressources()) return false;
  TEmpilementTraitement traitement(CodePresenceListe);
  TGardeCours garde;
  TGardeRelationCours gardeLien;
  std::vector<Cardinal> tetes;
  for (Cardinal c : cours) {
    if (!LireCours(c)) continue;
    PresenceCoursOuFils(z);
    // The course is read again before its parent is asked for. Parents are kept without
    // duplicates, so a family with three children in the list is rebuilt and merged once.
    if (LireCours(c)) InsererTrie(tetes, CoursPere());
  }
  for (Cardinal t : tetes)
    if (LireCours(t) && C()->Genre == GC_Pere) {
      ReconstruireLiensCoursPere();
      ServicesCommandesCours.FusionnerCoursFils();
    }
  if (rafraichir) ServicesDomaine.ActualiserSelectionCours(Integer(z.CoursTouches), 0);
  // True means the list was processed, even if no course changed; CoursTouches tells how many did.
  return true;
}

// --- queries ------------------------------------------------------------------------------

std::vector<Cardinal> CoursAuxSemainesSansRessource(bool nonVerrouillees) {
  std::vector<Cardinal> resultat;
  if (!C()) return resultat;
  PourChaqueCours([&] {
    const TypeCours c = *C();
    // Parents are skipped because their links are derived from their children's.
    if (c.Genre == GC_Pere) return false;
    TypeDomaineHebdomadaire reference = c.SemainesPotentielles;
    if (c.Genre == GC_Fils && c.SeancesMobiles) {
      TypeCours pere{};
      Cardinal numero = 0;
      if (PereDuCourant(pere, numero)) reference = pere.SemainesPotentielles;
    }
    TypeDomaineHebdomadaire couvertes;
    for (Cardinal lien : LiensDeCours(CoursCourant())) couvertes += CopieLienCours(lien).Semaines;
    // The union of the links must equal the reference exactly: missing weeks and weeks in excess
    // both put the course in the result.
    if (couvertes == reference) return false;
    // Differences lying only in locked weeks are ignored on request: reference 1 to 20, covered 1
    // to 18 and locked 19 to 20 do not list the course.
    if (nonVerrouillees && ((reference - couvertes) + (couvertes - reference)).InclusDans(Verrouillees())) return false;
    InsererTrie(resultat, CoursCourant());
    return false;
  });
  return resultat;
}

// Looks for a week of the set in which two links of the same family of kinds meet. Classes and
// both sorts of parts form one family, so a class and a part in week 5 answer true.
bool CoursAvecGenreEnDouble(const TypeDomaineHebdomadaire& semaines) {
  if (!C() || CoursCourant() == 0) return false;
  auto famille = [](Byte genre) {
    switch (genre) {
      case GenreProfesseur: return 0;
      case GenreGroupe: return 1;
      case GenreClasse:
      case GenrePartieTD:
      case GenrePartieOption: return 2;
      case GenreSalle: return 3;
      default: return 4;
    }
  };
  // Index 0 is unused, weeks being 1 to 52. The counters restart whenever the family changes, so a
  // double is found only among links of one family that follow each other.
  Integer compteurs[53] = {};
  Integer familleCourante = -1;
  for (Cardinal lien : LiensDeCours(CoursCourant())) {
    const TypeRelationCours l = CopieLienCours(lien);
    if (famille(l.Genre) != familleCourante) {
      std::fill(std::begin(compteurs), std::end(compteurs), 0);
      familleCourante = famille(l.Genre);
    }
    for (Integer w = 1; w <= 52; ++w)
      if (semaines.Contient(w) && l.Semaines.Contient(w) && ++compteurs[w] >= 2) return true;
  }
  return false;
}

// Extends the existing links of mobile courses towards all their potential weeks. Courses with two
// resources of one family in a week are left alone, as it would be unclear which of them should
// take the missing weeks.
void CompleterLiensCoursMobiles() {
  if (!C()) return;
  TGardeCours garde;
  TGardeRessourceCours gardeRessource;
  for (Cardinal c : CoursAuxSemainesSansRessource(false)) {
    if (!LireCours(c) || C()->Genre == GC_Pere || !C()->SeancesMobiles || CoursAvecGenreEnDouble(Toutes())) continue;
    TypeDomaineHebdomadaire potentielles = C()->SemainesPotentielles;
    if (C()->Genre == GC_Fils) {
      TypeCours pere{};
      Cardinal numero = 0;
      if (PereDuCourant(pere, numero)) potentielles = pere.SemainesPotentielles;
    }
    // The links are listed before the loop, which changes them; course and resource are read again
    // on each turn because the presence change may move both.
    std::vector<Cardinal> liens = LiensDeCours(c);
    for (Cardinal lien : liens) {
      const TypeRelationCours l = CopieLienCours(lien);
      if (!LireCours(c) || !LireRessourceCours(l.Ressource)) continue;
      TypeDemandePresenceRessource z;
      z.SemainesPresence = C()->Genre == GC_Fils ? potentielles - l.Semaines : potentielles;
      // Partial acceptance lets the link take the weeks that are free, where one occupied week
      // would otherwise reject them all.
      z.AccepterPartiellement = true;
      ModifierPresenceRessourceCoursCourant(z, false);
    }
  }
}

// Takes the weeks of the current unavailability off when its places overlap those of the session.
// Place 12 with duration 3 covers 12 to 14: an interval 14..20 meets it, 15..20 does not. The
// answer is false in each case, so it can serve in a walk without stopping it.
bool RetirerSemainesIndisponibilite(TDonneesIndisponibilite& d) {
  if (!Indisponibilites()) return false;
  const TFicheIndisponibilite& f = *Indisponibilites();
  if (f.PremierePlace < Integer(d.Place + d.Duree) && Integer(d.Place) <= f.DernierePlace) d.Semaines -= f.Semaines;
  return false;
}

// Adds to the set it receives without clearing it, so calls can be chained over several courses.
// True means all 52 weeks are covered and further links could add nothing.
bool CumulerSemainesLienRessource(TypeDomaineHebdomadaire& semaines) {
  if (!C() || CoursCourant() == 0 || !Ressources()) return false;
  for (Cardinal lien : LiensDePaire(RessourceCourante(), CoursCourant())) semaines += CopieLienCours(lien).Semaines;
  return Toutes().InclusDans(semaines);
}
