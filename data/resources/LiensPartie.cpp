// The links between parts (".LPP"): creation, flags, deletion, queries, and
// the tests of shared students and time conflicts they rest on.
#include <tuple>
#include <utility>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupAppartenances_p.h"
#include "data/resources/SupRessource.h"
#include "netlib/Droits.h"

namespace {

TFicheLienPartie* L() { return LiensPartie(); }

// Rests on the numeric order of the kinds: whatever lies from GenreClasse to GenrePartieOption
// passes, so a kind inserted between them would be accepted here too.
bool EstClasseOuPartie(Byte genre) { return genre >= GenreClasse && genre <= GenrePartieOption; }
bool EstPartie(Byte genre) { return genre == GenrePartieTD || genre == GenrePartieOption; }

// Makes the link a->b current; when none, the former current link is read back.
bool Aller(Cardinal a, Cardinal b) {
  return UniteLiensPartie.Chercher(IndexLiensPartie::AB, [=] {
    L()->RessourceA = a;
    L()->RessourceB = b;
  });
}

// The link a->b's flag, the links' current record kept; false when none.
bool Lire(Cardinal a, Cardinal b, Byte& obligatoire) {
  // When there is no link, obligatoire is left as the caller set it; ModifierObligatoireLienPartie
  // relies on this by loading it beforehand.
  return UniteLiensPartie.SansBouger(false, [&] {
    if (!Aller(a, b)) return false;
    obligatoire = L()->Obligatoire;
    return true;
  });
}

// The rights a change of a link between the two resources needs.
bool DroitsLien(Byte genreA, Byte genreB) {
  // The two rights add up: a link between a class and a part needs both the diploma right and the
  // TD right, a link between two parts only the latter.
  if ((genreA == GenreClasse || genreB == GenreClasse) && !DroitModifierDiplome()) return false;
  if ((EstPartie(genreA) || EstPartie(genreB)) && !DroitModifierTD()) return false;
  return true;
}

// Writes one direction only. A link is a pair of records, a->b and b->a, so the caller creates
// both.
bool CreerSens(Cardinal a, Cardinal b, bool obligatoire) {
  InitialiserLienPartie();
  L()->RessourceA = a;
  L()->RessourceB = b;
  L()->Obligatoire = obligatoire ? 1 : 0;
  return UniteLiensPartie.Ajouter();
}

// The links as (A, B) pairs with A < B, collected first.
std::vector<std::pair<Cardinal, Cardinal>> Paires() {
  std::vector<std::pair<Cardinal, Cardinal>> paires;
  // The pairs are copied out because the callers modify or delete links while going through them.
  // Keeping A < B takes each link once: the records 5->9 and 9->5 give the single pair (5, 9).
  UniteLiensPartie.PourChaque(
      [&] {
        if (L()->RessourceA < L()->RessourceB) paires.emplace_back(L()->RessourceA, L()->RessourceB);
        return false;
      },
      1);
  return paires;
}

bool Partagent(Cardinal a, Cardinal b) {
  TEnsembleNumeros ea, eb;
  const bool r = PartiesOntElevesEnCommun(a, b, ea, eb);
  return r;
}

}  // namespace

// --- queries ---------------------------------------------------------------------------------

bool ExisteLienPartie(Cardinal a, Cardinal b) {
  Byte o = 0;
  return Lire(a, b, o) || Lire(b, a, o);
}

bool LienPartieObligatoire(Cardinal a, Cardinal b, bool& obligatoire) {
  Byte o = 0;
  // The direction a->b decides the flag; b->a is read only when a->b does not exist. Without a
  // link in either direction the flag comes back false.
  const bool r = Lire(a, b, o) || Lire(b, a, o);
  obligatoire = r && o != 0;
  return r;
}

// Answers 0 when the two can be linked, otherwise the first obstacle met: 4 for the same or a
// missing resource, 1 for a kind that is neither class nor part, 2 for a part with its own class
// or for a common group, 3 for a time conflict. Two parts that share a group and also clash in
// time therefore answer 2. The walk over the courses comes last, when nothing else has decided.
Integer CompatibiliteLienPartie(Cardinal a, Cardinal b) {
  if (a == b || !EstRessourceExistante(a) || !EstRessourceExistante(b)) return 4;
  const Byte ga = GenreDeRessource(a);
  const Byte gb = GenreDeRessource(b);
  if (!EstClasseOuPartie(ga) || !EstClasseOuPartie(gb)) return 1;
  if (ga == GenreClasse && EstPartie(gb) && appartenances::Rattachement(b) == a) return 2;
  if (EstPartie(ga) && gb == GenreClasse && appartenances::Rattachement(a) == b) return 2;
  TEnsembleNumeros groupesA, groupesB;
  ServicesAppartenances.GroupesDeRessource(a, groupesA);
  ServicesAppartenances.GroupesDeRessource(b, groupesB);
  const bool groupeCommun = groupesA.NombreElements > 0 && TableIndIntersecter(groupesA, groupesB);
  if (groupeCommun) return 2;
  if (!PasDeConflitHoraire(a, b)) return 3;
  return 0;
}

// Calls the routine with each linked resource made current in turn, and stops at the first true.
// Without flags every link but one to itself is offered; memeClasse keeps the resources attached
// to the same class, autreClasse the others. The flags are alternatives: with both set, no link
// passes.
bool PourChaqueLienPartie(Cardinal ressource, const TRoutineAppartenance& routine, bool memeClasse,
                          bool autreClasse) {
  if (!L() || !Ressources()) return false;
  const Cardinal classe = (memeClasse || autreClasse) ? appartenances::Rattachement(ressource) : 0;
  // The walk makes the linked resources current one after the other; the guard gives the caller
  // its own current resource back.
  TGardePosition gardeRessources(UniteRessources);
  return UniteLiensPartie.PourChaqueDepuis(
      IndexLiensPartie::AB, [&] { L()->RessourceA = ressource; }, [&] { return L()->RessourceA == ressource; },
      [&] {
        const Cardinal b = L()->RessourceB;
        if (b == ressource) return false;
        if (memeClasse || autreClasse) {
          const bool meme = appartenances::Rattachement(b) == classe;
          if ((memeClasse && !meme) || (autreClasse && meme)) return false;
        }
        // A link whose resource can no longer be read is passed over and the walk goes on.
        return XiLire(Ressources(), b) && routine();
      });
}

// Gives the numbers in a list of their own, so that a caller can delete the links while going
// through it, as SupprimerLiensPartiesDeRessource does.
void PartiesLiees(Cardinal partie, std::vector<Cardinal>& liees) {
  liees.clear();
  if (!L()) return;
  UniteLiensPartie.PourChaqueDepuis(
      IndexLiensPartie::AB, [&] { L()->RessourceA = partie; }, [&] { return L()->RessourceA == partie; },
      [&] {
        liees.push_back(L()->RessourceB);
        return false;
      });
}

// --- changes ------------------------------------------------------------------------------------

bool CreerLienPartieEntreRessources(Cardinal a, Cardinal b, bool obligatoire) {
  if (!L()) return false;
  const Byte ga = GenreDeRessource(a);
  const Byte gb = GenreDeRessource(b);
  if (!DroitsLien(ga, gb) || a == b) return false;
  // A class is not linked with a resource that has the same attachment, such as one of its own
  // parts.
  if ((ga == GenreClasse || gb == GenreClasse) && appartenances::Rattachement(a) == appartenances::Rattachement(b)) {
    return false;
  }
  // A link with an option part is created optional, whatever was asked.
  if (ga == GenrePartieOption || gb == GenrePartieOption) obligatoire = false;
  TEmpilementTraitement traitement(CM_CREER_LIENS_PARTIE_ENTRE_LES_RESSOURCES);
  // Tested before looking for an existing link: two resources already linked that have come to
  // clash since answer false here.
  if (CompatibiliteLienPartie(a, b) != 0) return false;
  bool existant = false;
  if (LienPartieObligatoire(a, b, existant)) {
    // An existing link is only ever raised from optional to obligatory; asking for an optional
    // link leaves an obligatory one as it is, and still answers true.
    if (obligatoire && !existant) ModifierObligatoireLienPartie(a, b, true);
    return true;
  }
  TGardePosition garde(UniteLiensPartie);
  return CreerSens(a, b, obligatoire) && CreerSens(b, a, obligatoire);
}

bool CreerLiensPartieEntreRessourceEtTableau(Cardinal a, const TypeTableIndices& ressources, Integer& nombre) {
  nombre = 0;
  TEmpilementTraitement traitement(CM_CREER_LIENS_PARTIE_ENTRE_RESSOURCE_ET_TABLEAU);
  bool r = false;
  for (Cardinal i = 0; i < ressources.NombreElements; ++i) {
    // Read before the creation, which answers true for an existing link too: with three resources
    // of which one is already linked, nombre ends at 2 at most.
    const bool existait = ExisteLienPartie(a, ressources.Elements[i]);
    r = CreerLienPartieEntreRessources(a, ressources.Elements[i], false);
    if (r && !existait) ++nombre;
  }
  return r;
}

bool ModifierObligatoireLienPartie(Cardinal a, Cardinal b, bool obligatoire) {
  if (!L() || !EstClasseOuPartie(GenreDeRessource(a)) || !EstClasseOuPartie(GenreDeRessource(b))) return false;
  const Byte valeur = obligatoire ? 1 : 0;
  // Loaded with the wanted value so that a missing direction does not count as a change. If a->b
  // holds 0, b->a does not exist and 1 is wanted, only a->b is written. When nothing differs, the
  // function answers false without opening a treatment.
  Byte oa = valeur, ob = valeur;
  const bool changerAB = Lire(a, b, oa) && oa != valeur;
  const bool changerBA = Lire(b, a, ob) && ob != valeur;
  if (!changerAB && !changerBA) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_OBLIGATOIRE_LIENSPARTIESDECLASSE);
  TGardePosition garde(UniteLiensPartie);
  bool r = false;
  for (const auto& [x, y, changer] : {std::tuple{a, b, changerAB}, std::tuple{b, a, changerBA}}) {
    if (!changer || !Aller(x, y)) continue;
    L()->Obligatoire = valeur;
    r = UniteLiensPartie.Modifier();
  }
  return r;
}

bool SupprimerLienPartie(Cardinal a, Cardinal b, bool tous) {
  if (!L() || !DroitsLien(GenreDeRessource(a), GenreDeRessource(b))) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_LIENS_PARTIE_ENTRE_LES_RESSOURCES);
  TGardePosition garde(UniteLiensPartie);
  bool supprime = false;
  for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
    // Each direction is judged on its own flag: without tous, an obligatory record stays. One
    // record deleted is enough to answer true.
    if (Aller(x, y) && (tous || L()->Obligatoire == 0) && UniteLiensPartie.Supprimer()) supprime = true;
  }
  return supprime;
}

bool SupprimerLiensPartiesDeRessource(Cardinal a, bool tous) {
  TEmpilementTraitement traitement(CM_SUPPRIMER_LIENS_PARTIES_DE_RESSOURCE);
  std::vector<Cardinal> liees;
  // The linked numbers are collected before the first deletion, which would otherwise change the
  // index being walked.
  PartiesLiees(a, liees);
  bool r = false;
  for (Cardinal b : liees) r = SupprimerLienPartie(a, b, tous);
  return r;
}

bool SupprimerLiensPartiesEntreRessourceEtTableau(Cardinal a, const TypeTableIndices& ressources, bool tous) {
  TEmpilementTraitement traitement(CM_SUPPRIMER_LIENS_PARTIES_ENTRE_RESSOURCE_ET_TABLEAU);
  for (Cardinal i = 0; i < ressources.NombreElements; ++i) SupprimerLienPartie(a, ressources.Elements[i], tous);
  return true;
}

// Makes obligatory the links whose two ends share students. The first pass goes class by class
// over the classes retained below; the second, run only when links across classes count, also
// reaches pairs whose classes were not retained. A pair met twice costs no second write, since
// ModifierObligatoireLienPartie leaves an equal flag alone.
void RendreLiensObligatoires() {
  if (!L() || !Ressources()) return;
  TEmpilementTraitement traitement(CM_CHANGER_LIENS_FACULTATIFS_EN_OBLIGATOIRES);
  const std::vector<std::pair<Cardinal, Cardinal>> paires = Paires();
  const bool autresClasses = ServicesAppartenances.LienSelonAutresClasses();
  std::vector<Cardinal> classes;
  auto retenir = [&] {
    const TFicheRessource& c = *Ressources();
    // A class is retained when it has a name or a code, its links follow its students and it has
    // at least one student.
    if (c.Genre == GenreClasse && (c.Nom[0] != 0 || c.Code[0] != 0) && c.LiensSelonEleves() != 0) {
      const Cardinal n = UniteRessources.Courant();
      if (NombreElevesDeRessource(n) > 0) classes.push_back(n);
    }
    return false;
  };
  ServicesAppartenances.PourChaqueClasseSelonExtraction(retenir);
  for (Cardinal classe : classes) {
    for (const auto& [a, b] : paires) {
      const bool aDeLaClasse = appartenances::Rattachement(a) == classe;
      const bool bDeLaClasse = appartenances::Rattachement(b) == classe;
      const bool interne = aDeLaClasse && bDeLaClasse;
      // Exactly one end in the class: the link leaves it.
      const bool externe = autresClasses && (aDeLaClasse != bDeLaClasse);
      if ((interne || externe) && Partagent(a, b)) ModifierObligatoireLienPartie(a, b, true);
    }
  }
  if (!autresClasses) return;
  for (const auto& [a, b] : paires) {
    if (appartenances::Rattachement(a) != appartenances::Rattachement(b) && Partagent(a, b)) {
      ModifierObligatoireLienPartie(a, b, true);
    }
  }
}

void RendreLiensFacultatifs() {
  if (!L()) return;
  TEmpilementTraitement traitement(CM_CHANGER_LIENS_OBLIGATOIRES_EN_FACULTATIFS);
  for (const auto& [a, b] : Paires()) ModifierObligatoireLienPartie(a, b, false);
}

void SupprimerLiensEntreClassesDifferentes() {
  if (!L()) return;
  for (const auto& [a, b] : Paires()) {
    // The last argument takes the obligatory links as well. The rights are checked pair by pair in
    // SupprimerLienPartie, so some pairs may be refused and others deleted.
    if (appartenances::Rattachement(a) != appartenances::Rattachement(b)) SupprimerLienPartie(a, b, true);
  }
}

// --- shared students and time conflicts ---------------------------------------------------------

bool PartiesPartagentEleves(Cardinal a, Cardinal b, Cardinal eleve) {
  TEnsembleNumeros ea, eb;
  for (Byte g : {Byte(GenrePartieTD), Byte(GenrePartieOption)}) {
    appartenances::Eleves(g, a, ea);
    appartenances::Eleves(g, b, eb);
  }
  // Taking the student out of one set is enough, as a common student must be in both. The answer
  // is thus whether a and b share somebody other than this student.
  TableIndSupprimer(eleve, ea);
  const bool r = ea.NombreElements > 0 && eb.NombreElements > 0 && TableIndIntersecter(ea, eb);
  return r;
}

bool PartiesOntElevesEnCommun(Cardinal a, Cardinal b, TypeTableIndices& ea, TypeTableIndices& eb) {
  appartenances::Eleves(GenreDeRessource(a), a, ea);
  appartenances::Eleves(GenreDeRessource(b), b, eb);
  TEnsembleNumeros commun;
  // The intersection works on a copy because ea and eb are also results: the caller gets the full
  // student sets of both resources.
  TableIndCopier(ea, commun);
  const bool r = ea.NombreElements > 0 && eb.NombreElements > 0 && TableIndIntersecter(commun, eb);
  return r;
}

// Applies the common group and time conflict tests of CompatibiliteLienPartie, without its tests
// of existence, kind and class. A resource is never incompatible with itself.
bool PartieIncompatiblePourLien(Cardinal partie, Cardinal ressource) {
  if (partie == ressource) return false;
  TEnsembleNumeros gp, gr;
  ServicesAppartenances.GroupesDeRessource(partie, gp);
  ServicesAppartenances.GroupesDeRessource(ressource, gr);
  const bool groupeCommun = gp.NombreElements > 0 && TableIndIntersecter(gp, gr);
  return groupeCommun || !PasDeConflitHoraire(partie, ressource);
}

// Looks for one course of a that falls on a time when b is occupied; the inner routine answers
// true at the first clash, which ends the walk.
bool PasDeConflitHoraire(Cardinal a, Cardinal b) {
  const TServicesAppartenances& s = ServicesAppartenances;
  const bool conflit = s.ParcourirCoursDeRessource(a, [&](const TCoursDeRessource& cours) {
    if (cours.Semaines.EstVide()) return false;
    // A course without a place has no slots to compare, so the question is put for the course
    // itself over its weeks.
    if (!cours.Place) return s.CoursOccupeRessource(cours.Cours, b, cours.Semaines);
    const auto occupee = s.OccupationRessource(b, cours.Semaines);
    if (!occupee) return false;
    for (Integer semaine = kPremiereSemaine; semaine <= kDerniereSemaine; ++semaine) {
      if (!cours.Semaines.Contient(semaine)) continue;
      // The end is excluded: a course starting at place 10 with a duration of 3 tests places 10,
      // 11 and 12, in each of its weeks.
      for (Integer place = cours.PremierePlace; place < cours.PremierePlace + cours.Duree; ++place) {
        if (occupee(semaine, place)) return true;
      }
    }
    return false;
  });
  return !conflit;
}
