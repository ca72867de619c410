// The failure resolution: the passes over the failed courses and the
// recursive search of one failure (or of one course at a chosen place).
#include "placement/SupOptim.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementsRessources.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupCalcu.h"

TEtatResolution EtatResolution;

namespace {

// The MeilleureValeur that stands for no possible place; Rechercher skips its stage of free places
// when it meets it.
constexpr Integer SommeMoinsInfinie = -2147483647;

// The current record: it changes with each LireCours, and a placement may change it too, so what
// is needed later is copied first.
TypeCours* C() { return TableCours(); }
Integer Nombre(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::NombreSemaines(d); }
TypeDomaineHebdomadaire Modifiables() { return ParametresTraitement()->DomaineModifiable(true); }
TypeDomaineHebdomadaire Verrouillees() {
  return ParametresBase() ? ParametresBase()->DomaineVerrouillage() : TypeDomaineHebdomadaire();
}

// A course moved by the search, by family.
struct TCoursDeplace {
  // PlaceSauvee and SemainesSauvees say where to put the course back, and Etat in which state.
  // SemainesCourantes follows the latest attempt, so the course can be taken out of the weeks it
  // now holds before it goes back.
  Cardinal PlaceSauvee = 0;
  Byte Etat = EC_Place;
  TypeDomaineHebdomadaire SemainesSauvees, SemainesCourantes;
};
using TTableCoursDeplaces = std::map<Cardinal, TCoursDeplace>;
// Points to a table local to the caller and is set back to null after the search. A family present
// in it is not taken out a second time, which stops two courses from displacing each other without
// end.
TTableCoursDeplaces* deplaces = nullptr;  // the search under way's
std::set<Cardinal> familles;              // families touched, merged at the end
bool deplacementParSemaines = false;      // flag g of the search
TReglagesPlacement reglages;

// The parent's number for a child, and the course's own number otherwise or when no parent is
// found. The table of moved courses and the merging both use this key.
Cardinal Famille() {
  if (C()->Genre != GC_Fils) return CoursCourant();
  const Cardinal pere = CoursPere();
  return pere != 0 ? pere : CoursCourant();
}
Cardinal FamilleDe(Cardinal cours) {
  TGardeCours garde;
  return LireCours(cours) ? Famille() : cours;
}

// Every placement of the search: the user's settings, the working weeks as
// evaluation weeks; the family noted for merging. Answers the course's
// record number afterwards (0 when it is gone) through `cours`.
bool Poser(Byte etat, bool extraction, bool force, const TypeDomaineHebdomadaire& semaines, Cardinal place,
           Cardinal& cours) {
  TOptionsPose o;
  o.Extraction = extraction;
  o.Force = force;
  o.Reglages = reglages;
  o.SemainesEvaluation = Modifiables();
  const bool fait = PoserCoursCourant(etat, semaines, place, o);
  // The number can differ from the one asked for, so callers go on with the one answered. The
  // family is noted even when the placement fails.
  cours = CoursCourant();
  if (cours != 0) familles.insert(Famille());
  return fait;
}
void Reevaluer() { ReevaluerCoursCourant(reglages, Modifiables()); }

// The course must end within its day. With 10 places per day and 3 places of duration, 17 is
// accepted (7 <= 7) and 18 is not (8 > 7).
bool PlaceConvient(Cardinal q, Integer duree) {
  const Integer p = std::max<Integer>(1, PlacesParJour());
  return Integer(q % Cardinal(p)) <= p - duree;
}

void Progression(Integer fait, Integer total) { ServicesCalcul.Progression(TEtapeCalcul::Resolution, fait, total); }

// --- the courses in the way of C at a place ------------------------------------------------

struct TCollecte {
  Cardinal Place;
  Integer Duree;
  std::vector<Cardinal> P2;              // courses in the way, in the order met
  std::map<Cardinal, TypeDomaineHebdomadaire> Genants;  // by family: the weeks to take out
};

// One course O of a resource met over the search weeks; true: blocked.
bool EtapeCours(TCollecte& k, const TypeDomaineHebdomadaire& recherche) {
  const TypeCours o = *C();
  const TypeDomaineHebdomadaire lien = TableRelationsCours()->Semaines;
  if (o.Genre == GC_Pere || !EtatPlace(o.Etat)) return false;
  // Courses that merely touch do not collide: one at place 10 for 3 places ends before 13, so it
  // leaves a course starting at 13 alone.
  if (o.Place + o.Duree <= k.Place || k.Place + Cardinal(k.Duree) <= o.Place) return false;
  // The three sets must share a week: the weeks searched, those of the course and those of its
  // link with the resource.
  if ((recherche * o.Semaines * lien).EstVide()) return false;
  const Cardinal cours = CoursCourant(), famille = Famille();
  // A locked course cannot move, and a family already moved by this search must stay where the
  // search put it.
  if (o.Etat == EC_Verrouille || deplaces->count(famille)) return true;
  // A course can be met through several resources; it then counts once towards the limit, while
  // the weeks to take out may still grow.
  const bool nouveau = std::find(k.P2.begin(), k.P2.end(), cours) == k.P2.end();
  if (nouveau) k.P2.push_back(cours);
  if (EtatResolution.LimiteCoursDeplaces > 0 && Integer(k.P2.size()) > EtatResolution.LimiteCoursDeplaces) return true;
  auto [it, ajoute] = k.Genants.try_emplace(famille);
  if (!ajoute && nouveau) return true;  // another course of its family is already in the way
  // A course that is not fixed leaves just the weeks in conflict. A fixed one leaves all its
  // weeks, or its modifiable ones when displacement by weeks is in force.
  if (o.ModePlace != MP_Fixe)
    it->second += recherche * o.Semaines * lien;
  else
    it->second = deplacementParSemaines ? o.Semaines * Modifiables() : o.Semaines;
  return false;
}

// The courses that stand in the way of the current course C at the place,
// entry by entry of C's card over its weeks: subject and groups left out, a
// multi-place room through its reference entry, an entry whose resource has
// no busy place skipped, a shared room skipped, classes and parts with the
// resources tied to them; false when the place must be given up.
bool CollecterGenants(TCollecte& k, const TypeDomaineHebdomadaire& wc) {
  // A true answer does not mean that a course was found: the list may be empty, and the caller
  // tests that too.
  const std::unique_ptr<DonneesFicheCours> fiche = AllouerDonneesFicheCours();
  ChargerCoursCourantDansFiche(true, wc, false, *fiche, true);
  bool bloque = false;
  auto examiner = [&](const TypeDomaineHebdomadaire& recherche) {
    if (SalleMultipleEnCours) return false;
    bloque = ParcourirCoursDeRessource([&] { return EtapeCours(k, recherche); }, false, false, false, recherche);
    return bloque;
  };
  ParcourirRessourcesFicheCours(*fiche, [&](EntreeFicheCours& entree) {
    if (entree.Rubrique == RF_Matiere || entree.Rubrique == RF_Groupes || entree.Ressource == 0) return false;
    // Weeks and busy places come from the reference entry, whereas the resource read below is that
    // of the entry itself.
    const EntreeFicheCours& e = *EntreeSalleMultipleDeReference(entree, *fiche);
    const TypeDomaineHebdomadaire recherche = e.Semaines * fiche->SemainesFiche;
    if (e.Occupees.none() || recherche.EstVide()) return false;
    if (SalleMultipleEnCours || !LireRessourceCours(entree.Ressource)) return false;
    const Byte genre = Ressources()->Genre;
    if (genre >= GenreGroupe && genre <= GenrePartieOption)
      return TraiterRessourceSelonGenreMethode(true, true, nullptr, [&](void*) { return examiner(recherche); });
    return examiner(recherche);
  });
  return !bloque;
}

// Whether the current course may take place q according to the table.
bool PlaceAcceptable(const TValPlaces& t, Cardinal q) {
  const TypeCours& c = *C();
  // These are the weeks the table retains for q. A course that is not fixed can do with some of
  // its weeks, while a fixed one needs all its potential weeks unless the setting allows
  // displacement by weeks.
  const TypeDomaineHebdomadaire y = t.SemainesRetenuesDePlace(Integer(q));
  if (y.EstVide()) return false;
  if (c.ModePlace != MP_Fixe || c.SemainesPotentielles.InclusDans(y)) return true;
  if (!reglages.SansDeplacementParSemaines) return false;
  const TypeDomaineHebdomadaire m = Modifiables();
  if (!c.SeancesMobiles) return y == c.SemainesPotentielles * m;
  // The weeks outside the modifiable period must be able to hold the sessions left over: with 10
  // sessions and 6 weeks retained, at least 4 potential weeks are needed there.
  return Cardinal(Nombre(c.SemainesPotentielles - m)) >= Cardinal(Integer(c.NombreSeances) - Nombre(y));
}

// The children of the current course's parent that stay unplaced.
std::vector<Cardinal> PartiesRestantes(Cardinal c) {
  // Gives an empty list for a course that is not a child. Rechercher calls it just after a
  // placement, to search places for the parts of the same parent that still have none.
  std::vector<Cardinal> r;
  TGardeCours garde;
  if (!LireCours(c) || C()->Genre != GC_Fils || !AllerAuCoursPere()) return r;
  for (Cardinal f : CoursFils()) {
    TypeCours e;
    if (XiCopierFiche(C(), f, &e) && (e.Etat == EC_EnEchec || e.Etat == EC_NonPlace || e.Etat == EC_NonPlacable))
      r.push_back(f);
  }
  return r;
}

// Declared ahead because the two functions call each other: Rechercher places one course, then
// comes back here for the others.
bool RechercherPlacement(Integer niveau, std::vector<Cardinal> r, std::vector<Cardinal>& q, bool premier,
                         Cardinal s);

// Takes C out over the weeks last used (nothing when none).
void Retirer(const TypeDomaineHebdomadaire& semaines, bool extraction, Cardinal& c) {
  // Empty weeks mean that nothing was placed, so the course and its number are left untouched.
  // Otherwise c receives the number valid after the removal.
  if (!semaines.EstVide()) Poser(EC_NonPlace, extraction, false, semaines, PlaceIndefinie(), c);
}

// Treats the last course of r, then the rest at the same level through suite. Success leaves the
// courses placed and adds their numbers to q. On failure, the attempts are undone before false is
// returned, so the caller can try another place. A defined s is the one place tried; otherwise the
// whole grid is tried.
bool Rechercher(Integer niveau, std::vector<Cardinal>& r, std::vector<Cardinal>& q, bool premier, Cardinal s) {
  ServicesCalcul.TraiterMessages();
  if (ServicesCalcul.TempsResolutionEcoule()) EtatCalcul.Arret = true;
  // A stop is answered as a failure, so each level above takes its own course out and puts back
  // those it displaced.
  if (EtatCalcul.Arret) return false;
  if (r.empty()) return true;
  // Tells the callers that the depth limit was met, so a failure here proves nothing and a deeper
  // pass may still succeed.
  if (niveau == EtatResolution.NiveauMaximum) EtatResolution.LimiteNiveauAtteinte = true;
  std::set<Cardinal> essayees;
  const std::vector<Cardinal> reste(r.begin(), r.end() - 1);
  Cardinal c = r.back();
  if (!LireCours(c)) return false;
  const Cardinal famille = Famille();
  auto enregistrement = deplaces->find(famille);
  // Each course searched needs its family's record, written by the caller that started the search
  // or by the level that took the course out.
  if (enregistrement == deplaces->end()) return false;
  const Byte etat = enregistrement->second.Etat;
  const TypeDomaineHebdomadaire wc = C()->SemainesPotentielles * Modifiables();
  const Integer duree = std::max<Integer>(1, Integer(C()->Duree));
  const Integer places = ValPlacesPrincipale() ? ValPlacesPrincipale()->Places() : 0;
  std::vector<Cardinal> aEssayer;
  if (s != PlaceIndefinie()) aEssayer.push_back(s);
  else
    for (Integer p = 0; p < places; ++p) aEssayer.push_back(Cardinal(p));
  Reevaluer();
  if (!ValPlacesPrincipale()) return false;
  // A copy, because the valuations made for other courses deeper in the search replace the main
  // table, while the loops below still need the values of this course.
  const std::unique_ptr<TValPlaces> v = TValPlaces::CreerCopie(*ValPlacesPrincipale());
  // Its values before their choice: while the courses placed deeper are
  // taken out again, C moved from one free place to the next needs no new
  // valuation of its places (its own place never counts in them), only a
  // new choice as it now stands.
  Integer liens = 0;
  const std::unique_ptr<TValPlaces> avantChoix = CopieValeursAvantChoix(liens);
  // Places the rest once this course has its place. The answer lists this course, then those
  // displaced for it, then the rest, and nothing is added on failure. The course is then still
  // placed, and it is up to the caller to move it or take it out.
  auto suite = [&](Cardinal placee, std::vector<Cardinal>& avant) {
    std::vector<Cardinal> q2;
    if (!RechercherPlacement(niveau, reste, q2, false, s)) return false;
    q.push_back(placee);
    q.insert(q.end(), avant.begin(), avant.end());
    q.insert(q.end(), q2.begin(), q2.end());
    return true;
  };
  // Places free for it.
  if (C()->MeilleureValeur != SommeMoinsInfinie && !C()->MeilleuresSemaines.EstVide()) {
    TypeDomaineHebdomadaire utilisees;
    const bool extraction = C()->Extrait != 0;
    std::vector<Cardinal> aucun;
    // The best place goes first when none is imposed; noting it keeps the loop below from trying
    // it again.
    if (s == PlaceIndefinie() && essayees.insert(C()->MeilleurePlace).second) {
      utilisees = C()->MeilleuresSemaines;
      enregistrement->second.SemainesCourantes = utilisees;
      if (Poser(etat, extraction, false, utilisees, C()->MeilleurePlace, c) && suite(c, aucun)) return true;
    }
    for (Cardinal p : aEssayer) {
      if (EtatCalcul.Arret) break;
      // The insertion comes last in the test, so a place is marked as tried when it has passed the
      // other conditions.
      if (!PlaceConvient(p, duree) || !v->PlaceSuffisante(Integer(p)) ||
          v->SemainesRetenuesDePlace(Integer(p)).EstVide() || !essayees.insert(p).second)
        continue;
      // The deeper search may have changed the current record, so the course is read again before
      // each attempt.
      if (!LireCours(c)) return false;
      utilisees = v->SemainesRetenuesDePlace(Integer(p));
      enregistrement->second.SemainesCourantes = utilisees;
      // The choice is made again if another course was evaluated since; otherwise the one in force
      // still belongs to this course.
      if (avantChoix && EtatCalcul.DernierCoursEvalue != c) RechoisirCoursCourant(*avantChoix, liens, reglages, Modifiables());
      if (Poser(etat, extraction, false, utilisees, p, c) && suite(c, aucun)) return true;
    }
    // One removal is enough after the loop, since each attempt moved the course from the place
    // before it. It covers the weeks of the last attempt.
    if (LireCours(c)) Retirer(utilisees, extraction, c);
    if (EtatCalcul.Arret) return false;
  }
  // At the deepest level free places were still tried, but no other course may be displaced.
  if (niveau >= EtatResolution.NiveauMaximum) return false;
  // Places where courses stand in its way.
  EtatResolution.LimiteCoursDeplaces = EtatResolution.ModeRecherche == 3 ? 2 : niveau == 1 ? 3 : 2;
  SemainesDeplacement = Modifiables() - Verrouillees();
  for (Cardinal p : aEssayer) {
    if (!PlaceConvient(p, duree)) continue;
    ServicesCalcul.TraiterMessages();
    if (EtatCalcul.Arret) break;
    // In this mode level 1 may have a single imposed place, so progress follows the first course
    // searched at level 2, which goes through the grid.
    if (EtatResolution.ModeRecherche == 3 && niveau == 2 && premier) Progression(Integer(p), places);
    if (!LireCours(c)) return false;
    const bool extraction = C()->Extrait != 0;
    std::vector<Cardinal> p3;
    // The place was open to this course but the search did not succeed from it. Here the parts of
    // its parent left without a place are searched one level deeper before the rest.
    if (PlaceAcceptable(*v, p)) {
      const TypeDomaineHebdomadaire semaines = v->SemainesRetenuesDePlace(Integer(p));
      enregistrement->second.SemainesCourantes = semaines;
      if (Poser(etat, extraction, false, semaines, p, c)) {
        std::vector<Cardinal> p2 = PartiesRestantes(c);
        if (RechercherPlacement(niveau + 1, p2, p3, true, PlaceIndefinie()) && suite(c, p3)) return true;
      }
      if (LireCours(c)) Retirer(semaines, extraction, c);
      continue;
    }
    TCollecte k{p, duree, {}, {}};
    // The place is dropped when something in the way cannot move, or when nothing stands there, as
    // displacing courses would then not help.
    if (!LireCours(c) || !CollecterGenants(k, wc) || k.P2.empty()) continue;
    // Takes them out, each family's place and weeks kept to put it back.
    std::vector<Cardinal> p2;
    // Turns false when a course is gone or still placed after its removal. This course is then not
    // tried here, but those already taken out are still put back below.
    bool sortis = true;
    for (Cardinal x : k.P2) {
      if (!LireCours(x)) continue;
      const Cardinal fx = Famille();
      // Place, state and weeks are recorded before the removal, which would lose them. The record
      // also protects the family from being displaced again deeper.
      const TypeDomaineHebdomadaire semaines = k.Genants[fx] * Modifiables();
      (*deplaces)[fx] = {C()->Place, C()->Etat, semaines, semaines};
      Cardinal apres = x;
      Poser(EC_NonPlace, C()->Extrait != 0, false, semaines, PlaceIndefinie(), apres);
      p2.push_back(apres);
      if (apres == 0 || (LireCours(apres) && EtatPlace(C()->Etat))) sortis = false;
    }
    if (sortis && LireCours(c)) {
      // With the others out, the values copied in v no longer hold for this place, so the new
      // table decides.
      Reevaluer();
      TValPlaces* t = ValPlacesPrincipale();
      if (t->PlaceSuffisante(Integer(p)) && !t->SemainesRetenuesDePlace(Integer(p)).EstVide()) {
        const TypeDomaineHebdomadaire semaines = t->SemainesRetenuesDePlace(Integer(p));
        enregistrement = deplaces->find(famille);
        enregistrement->second.SemainesCourantes = semaines;
        if (Poser(etat, C()->Extrait != 0, false, semaines, p, c)) {
          // The displaced courses must find places one level deeper before the rest of the list is
          // tried.
          if (RechercherPlacement(niveau + 1, p2, p3, true, PlaceIndefinie())) {
            if (suite(c, p3)) return true;
            // The displaced courses were placed but the rest failed. p3 names them as they are
            // now, with those they displaced in turn, and the restoration below must cover them
            // all.
            p2 = p3;
          }
        }
        // Taken out before the others return, because it occupies the place they come back to.
        if (LireCours(c)) Retirer(semaines, C()->Extrait != 0, c);
      }
    }
    // Puts back every course taken out for this place.
    for (Cardinal& x : p2) {
      if (!LireCours(x)) continue;
      auto e = deplaces->find(Famille());
      if (e == deplaces->end()) continue;
      Poser(EC_EnEchec, C()->Extrait != 0, false, e->second.SemainesCourantes, PlaceIndefinie(), x);
    }
    for (Cardinal x : p2) {
      if (!LireCours(x)) continue;
      const Cardinal fx = Famille();
      auto e = deplaces->find(fx);
      // The record of this course's own family stays, as the next places tried still use it. The
      // others are erased once restored, which lets a later place displace them again; a second
      // part of the same family then finds no record and is skipped.
      if (e == deplaces->end() || fx == famille) continue;
      const TCoursDeplace sauve = e->second;
      Cardinal remis = x;
      // Forced, with the place, state and weeks saved before the displacement.
      Poser(sauve.Etat, C()->Extrait != 0, true, sauve.SemainesSauvees, sauve.PlaceSauvee, remis);
      deplaces->erase(fx);
    }
    enregistrement = deplaces->find(famille);
    if (enregistrement == deplaces->end()) return false;
  }
  return false;
}

bool RechercherPlacement(Integer niveau, std::vector<Cardinal> r, std::vector<Cardinal>& q, bool premier,
                         Cardinal s) {
  const Cardinal x0 = CoursCourant();
  const Cardinal c = r.empty() ? 0 : r.back();
  const bool reponse = Rechercher(niveau, r, q, premier, s);
  // The caller finds its own course current again, if that record still exists, whatever the
  // search read meanwhile.
  if (!LireCours(c == x0 ? c : x0) && x0 != 0) LireCours(x0);
  return reponse;
}

// A failed course the passes look at.
bool EchecATraiter(const TypeCours& c) {
  // At least one potential week must be modifiable, or the search would have nothing to place.
  return c.Genre != GC_Pere && c.Etat == EC_EnEchec && !(c.SemainesPotentielles * Modifiables()).EstVide() &&
         c.Visible && c.Extrait;
}

// The failed courses in index 5 order (visible and extracted, by place).
std::vector<Cardinal> EchecsIndex5() {
  // The numbers are gathered before any search, because the search changes the places on which
  // this index is sorted.
  std::vector<Cardinal> r;
  UniteCours.PourChaque(
      [&r] {
        if (!(C()->Visible && C()->Extrait)) return true;
        if (EchecATraiter(*C())) r.push_back(CoursCourant());
        return false;
      },
      IndexCours::Place);
  return r;
}

// The families noted by Poser are merged after the search, once the suspension has been lifted,
// and the set is emptied for the next one.
void FusionnerFamilles() {
  TGardeCours garde;
  for (Cardinal f : familles)
    if (LireCours(f) && ServicesCommandesCours.FusionnerCoursFils) ServicesCommandesCours.FusionnerCoursFils();
  familles.clear();
}

// A non-zero p limits the passes to that course, and a passesMaximum of 0 sets no limit on their
// number. True means that no failure is left in the count.
bool PasserResolution(Cardinal p, Integer passesMaximum) {
  TEmpilementTraitement traitement(0x80191001u);
  TGardeCours garde;
  reglages = ReglagesUtilisateurPlacement();
  EtatResolution.ModeRecherche = 1;
  EtatResolution.ResolutionEnCours = true;
  const TypeDomaineHebdomadaire m = Modifiables();
  // The failures that now have an acceptable place take it at once.
  {
    std::vector<Cardinal> liste;
    UniteCours.PourChaque(
        [&liste] {
          liste.push_back(CoursCourant());
          return false;
        },
        IndexCours::Liste);
    // A family is served once in this stage, since placing one part may change what remains for
    // the others.
    std::set<Cardinal> faites;
    for (Cardinal cours : liste) {
      if (!LireCours(cours) || C()->Genre == GC_Pere || C()->Etat != EC_EnEchec ||
          (C()->SemainesPotentielles * m).EstVide())
        continue;
      const Cardinal famille = Famille();
      if (faites.count(famille)) continue;
      // Clears the reason left by an earlier resolution; the passes below skip a course that still
      // has one.
      C()->OctetSolveur = 0;
      C()->RessourceBloquante = 0;
      ModifierCoursCourant();
      if (!(C()->Visible && C()->Extrait) || (C()->ModePlace == MP_Fixe && !reglages.SansDeplacementParSemaines))
        continue;
      Reevaluer();
      if (!MeilleurePlaceAcceptable()) continue;
      Cardinal c = cours;
      Poser(EC_Place, true, false, C()->MeilleuresSemaines, C()->MeilleurePlace, c);
      faites.insert(famille);
    }
  }
  std::set<Cardinal> differes;
  // restants holds the failures still open and abandonnes those given up. From 5 failures, 2
  // solved and 1 given up leave 2 open, so the final count is 2 + 1 = 3.
  Integer restants = EtatResolution.NombreEchecs, abandonnes = 0, passe = 0;
  EtatResolution.NiveauMaximum = 1;
  bool progres = true;
  EtatCalcul.Arret = false;
  while (progres && restants > 0 && !EtatCalcul.Arret && (passesMaximum == 0 || passe < passesMaximum)) {
    // Each pass searches one level deeper than the one before: the first allows level 2, so a
    // course can displace others that then need a free place. Shallow solutions, which move fewer
    // courses, are found first.
    ++EtatResolution.NiveauMaximum;
    ++passe;
    const Integer n = restants;
    Integer k = 0;
    differes.clear();
    progres = false;
    std::vector<Cardinal> candidats = p != 0 ? std::vector<Cardinal>{p} : EchecsIndex5();
    for (std::size_t i = 0; i < candidats.size() && !EtatCalcul.Arret && k < n; ++i) {
      const Cardinal cours = candidats[i];
      if (!LireCours(cours) || !EchecATraiter(*C()) || C()->OctetSolveur != 0 || differes.count(cours)) continue;
      // A pass that finds no candidate leaves this false and ends the loop, even when failures
      // remain in the count.
      progres = true;
      EtatResolution.LimiteNiveauAtteinte = false;
      Progression(k, n);
      ++k;
      if (passe == 1 && EchecSansSolution()) {
        ++abandonnes;
        restants = std::max<Integer>(0, restants - 1);
        continue;
      }
      if (!LireCours(cours)) continue;
      TTableCoursDeplaces table;
      // The search starts with this course's own family in the table, which gives the state to
      // take when placed and keeps the family from being displaced for itself.
      table[Famille()] = {C()->Place, EC_Place, C()->SemainesPotentielles * m, C()->SemainesPotentielles * m};
      const TCoursDeplace sauve = table[Famille()];
      deplaces = &table;
      const Byte octet = C()->OctetSolveur;
      std::vector<Cardinal> q;
      deplacementParSemaines = reglages.SansDeplacementParSemaines;
      bool resolu;
      {
        TGardeValeursEvaluees valeurs;
        resolu = RechercherPlacement(1, {cours}, q, true, PlaceIndefinie());
      }
      // The table is destroyed at the end of this turn, and CoursDeplacableResolution reads the
      // pointer.
      deplaces = nullptr;
      if (resolu) {
        SignalerModificationDonnees();
        restants = std::max<Integer>(0, restants - 1);
        continue;
      }
      Cardinal c = cours;
      if (!LireCours(cours)) continue;
      Poser(EC_EnEchec, true, false, sauve.SemainesSauvees, sauve.PlaceSauvee, c);
      if (!LireCours(c)) continue;
      // A search cut short by the depth or by a stop proves nothing, so the course keeps its
      // former reason and a later pass may take it again. Otherwise all was tried within the
      // rules, and the reason written makes the next passes skip it.
      if (EtatResolution.LimiteNiveauAtteinte || EtatCalcul.Arret) {
        differes.insert(c);
        C()->OctetSolveur = octet;
      } else {
        C()->OctetSolveur = RE_AucuneSolution;
        ++abandonnes;
        restants = std::max<Integer>(0, restants - 1);
      }
      ModifierCoursCourant();
    }
  }
  Progression(EtatResolution.NombreEchecs, EtatResolution.NombreEchecs);
  EtatResolution.NombreEchecs = restants + abandonnes;
  EtatResolution.ResolutionEnCours = false;
  EtatResolution.ModeRecherche = 0;
  return EtatResolution.NombreEchecs == 0;
}

}  // namespace

// Tells whether the current course may be moved for the course given. Members of that course's
// family are refused, and so are families already moved when a search is under way.
bool CoursDeplacableResolution(Cardinal cours) {
  if (!C() || CoursCourant() == 0) return false;
  if (C()->Etat != EC_Place || SalleMultipleEnCours) return false;
  const Cardinal famille = Famille();
  if (famille == FamilleDe(cours)) return false;
  return !(deplaces && deplaces->count(famille));
}

// Also clears the reasons of the failures counted. ResoudreEchecs with no course given relies on
// this count: at 0 it makes no pass.
Integer CompterEchecs() {
  EtatResolution.NombreEchecs = 0;
  if (!C()) return 0;
  UniteCours.PourChaque([] {
    if (EchecATraiter(*C())) {
      ++EtatResolution.NombreEchecs;
      C()->OctetSolveur = 0;
      XiModifier(C());
    }
    return false;
  });
  return EtatResolution.NombreEchecs;
}

bool ResoudreEchecs(Cardinal cours, Integer passesMaximum) {
  familles.clear();
  // Merging waits while the search holds record numbers, as joining records under it could make
  // them wrong. A counter is used, so suspensions can be nested.
  ++EtatCalcul.FusionsSuspendues;
  const bool reponse = PasserResolution(cours, passesMaximum);
  --EtatCalcul.FusionsSuspendues;
  FusionnerFamilles();
  return reponse;
}

bool ResoudreEchecCourant(Integer passesMaximum) {
  if (!C() || CoursCourant() == 0) return false;
  EtatResolution.NombreEchecs = 1;
  const bool reponse = ResoudreEchecs(CoursCourant(), passesMaximum);
  // A stop caused by the time limit ends with this search, while an interruption that was asked
  // for stays in force for the caller.
  if (!EtatCalcul.InterruptionDemandee) EtatCalcul.Arret = false;
  return reponse;
}

bool PlacerEtAmenager(Cardinal place) {
  if (!C() || CoursCourant() == 0) return false;
  // It moves this course and others: the right to change courses, outside consultation.
  if (ModeTravail == ModeConsultation || !DroitModifierCours()) return false;
  reglages = ReglagesUtilisateurPlacement();
  EtatResolution.ModeRecherche = 3;
  EtatCalcul.Arret = false;
  EtatResolution.NiveauMaximum = 1;
  // Set to true so that the loop makes its first turn; each turn then clears it, and the search
  // sets it again when it meets the limit.
  EtatResolution.LimiteNiveauAtteinte = true;
  familles.clear();
  ++EtatCalcul.FusionsSuspendues;
  Cardinal cours = CoursCourant();
  bool resolu = false;
  const TypeDomaineHebdomadaire m = Modifiables();
  // The progress window goes with the search, however it ends.
  ServicesCalcul.RecherchePlacerEtAmenager(true);
  struct TFinRecherche {
    ~TFinRecherche() { ServicesCalcul.RecherchePlacerEtAmenager(false); }
  } finRecherche;
  // The depth grows from 2 to 11 over at most 10 turns, as the test comes before the increment. A
  // turn that fails without meeting the limit ends the loop, because a deeper one would find
  // nothing more.
  while (!EtatCalcul.Arret && EtatResolution.NiveauMaximum <= 10 && EtatResolution.LimiteNiveauAtteinte && !resolu) {
    ++EtatResolution.NiveauMaximum;
    EtatResolution.LimiteNiveauAtteinte = false;
    ServicesCalcul.NiveauRecherche(EtatResolution.NiveauMaximum - 1);
    if (!LireCours(cours)) break;
    const Byte etat = C()->Etat;
    TTableCoursDeplaces table;
    const TCoursDeplace sauve{C()->Place, EC_Place, C()->SemainesPotentielles * m, C()->SemainesPotentielles * m};
    table[Famille()] = sauve;
    deplaces = &table;
    // A course already placed leaves its place first, over its modifiable weeks, so that the
    // search treats it like an unplaced one.
    if (EtatPlace(etat)) Poser(EC_NonPlace, true, false, sauve.SemainesSauvees, PlaceIndefinie(), cours);
    std::vector<Cardinal> q;
    {
      TGardeValeursEvaluees valeurs;
      // The imposed place applies to this course; those displaced for it are searched over the
      // whole grid.
      resolu = RechercherPlacement(1, {cours}, q, true, place);
    }
    deplaces = nullptr;
    if (resolu) {
      SignalerModificationDonnees();
    } else if (LireCours(cours)) {
      // Back where it was, in its state.
      if (EtatPlace(etat)) Poser(etat, true, true, sauve.SemainesSauvees, sauve.PlaceSauvee, cours);
      else if (C()->Etat != etat) Poser(etat, true, false, sauve.SemainesSauvees, PlaceIndefinie(), cours);
    }
  }
  --EtatCalcul.FusionsSuspendues;
  FusionnerFamilles();
  if (LireCours(cours)) Reevaluer();
  EtatResolution.ModeRecherche = 0;
  return resolu;
}

// Gives the translation keys for a reason, or an empty list for a value not handled. Some keys
// depend on the kind of resource: RE_PasAssezDePlaces with genre 0 gives
// EcrCoursPasAssezPlacesDisponiblesEnseignant_S.
std::vector<std::string> ClesRaisonEchec(Byte octet, Byte genre) {
  // The order follows the genre values used as the index; from 6 on, the room wording is used.
  static const char* const genres[] = {"Enseignant", "Groupement", "Diplome", "TD", "Option", "Salle"};
  const std::string g = genre < 6 ? genres[genre] : "Salle";
  switch (octet) {
    case RE_AucuneSolution:
      return {Q_CLE_TRADUCTION("EcrCoursAucuneSolutionRaison1"), Q_CLE_TRADUCTION("EcrCoursAucuneSolutionRaison2")};
    case RE_AucunePlageLibre: return {Q_CLE_TRADUCTION("EcrCoursAucunePlageLibrePeutContenirCours")};
    case RE_PasAssezDePlaces: return {"EcrCoursPasAssezPlacesDisponibles" + g + "_S"};
    case RE_MaximumHebdomadaire: return {"EcrCoursDebordementMHH" + g + "_S"};
    case RE_MaximumJournalier: return {"EcrCoursDebordementMHJ" + g + "_S"};
    case RE_MatiereParSemaine:
      return {Q_CLE_TRADUCTION("EcrCoursTropCoursMêmeMatière/NombreHeuresAutoriséesSemaine")};
    case RE_MatiereParJour: return {Q_CLE_TRADUCTION("EcrCoursTropCoursMêmeMatière/NombreHeuresAutoriséesJour")};
    case RE_MatiereNombreJours: return {Q_CLE_TRADUCTION("EcrCoursTropCoursMêmeMatière/NombreJours")};
    default: return {};
  }
}
