// Occupation of a course card's resources: for each entry, the places
// where its resource is unavailable, wished, taken by other courses
// (locked, kept placed, protected), a multi-place room computed once per
// pass; the availability cells of a resource; the subject hours per day.
#include <algorithm>
#include <vector>

#include "data/courses/FicheCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupCours_p.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupDisponibilites.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "data/resources/TraitementsRessources.h"

namespace {

TypeCours* C() { return TableCours(); }
// Answers 0 when there is no resource table, so callers can test a single value for "no current
// resource".
Cardinal RessourceCourante() { return Ressources() ? XiNumeroCourant(Ressources()) : 0; }
// Sizes the per-place vectors and bounds the loops that write to them, so a place index past the
// end is never used. If PlaceIndefinie() is 480 the bound is 480; if it is 1200 the bound is 1008.
Integer PlacesSemaine() { return std::min<Integer>(Integer(PlaceIndefinie()), 1008); }

// The state of one computation pass.
struct TPasse {
  // May be null when the pass comes from CalculerOccupationRessourceFicheCours, so
  // OccupationRessourceCourante tests it. CalculerEntree does not test it and needs a card.
  DonneesFicheCours* Fiche = nullptr;
  TypeDomaineHebdomadaire Semaines;  // the weeks of the current walk
  Cardinal Matiere = 0;              // the subject of the computation, 0 none
  // Durations in places, added up over the whole pass for all entries and their tied resources,
  // then copied to the card at the end.
  Integer HeuresParJour[7] = {};
  // Multi-place rooms already handled in this pass. CalculerEntree looks here first, so that a
  // room held by several entries is computed once.
  std::vector<Cardinal> SallesCalculees;
};

// The unavailable (kind 1) or wished (kind 0) weeks of the current resource
// per place, over the walk weeks.
std::vector<TypeDomaineHebdomadaire> SemainesParPlace(Byte genre, const TypeDomaineHebdomadaire& semaines) {
  std::vector<TypeDomaineHebdomadaire> t(static_cast<std::size_t>(PlacesSemaine()));
  if (!Indisponibilites()) return t;
  PourChaqueDisponibiliteRessource(
      [&] {
        const TFicheIndisponibilite& f = *Indisponibilites();
        // The record's range includes both ends and is clipped to the vector: with 10 places, a
        // record going from -2 to 12 fills places 0 to 9. Several records on one place add their
        // weeks together.
        for (Integer p = std::max<Integer>(0, f.PremierePlace); p <= f.DernierePlace && p < Integer(t.size()); ++p)
          t[std::size_t(p)] += f.Semaines * semaines;
        return false;
      },
      genre, semaines, false);
  return t;
}

// The subject hours of a course met on a class or part.
void CompterMatiere(TPasse& passe, const TypeCours& c, Byte genreLien) {
  // A pass without a subject counts nothing, and links outside the class-to-option-part range are
  // ignored, so teachers or rooms add no hours.
  if (passe.Matiere == 0 || genreLien < GenreClasse || genreLien > GenrePartieOption) return;
  // The card's subject, or a subject related to it.
  if (c.Matiere != passe.Matiere && !ExisteRelationMatieres(passe.Matiere, c.Matiere)) return;
  // The floor of 1 protects the division below when no places per day are defined.
  const Integer parJour = std::max<Integer>(1, NombrePlacesParJour());
  // With 20 places per day, a course at place 45 falls on day 2, the third one.
  const Integer jour = Integer(c.Place) / parJour;
  // The whole duration goes to the day the course starts on. The test on 7 keeps a place beyond
  // the array's days from writing outside it.
  if (jour >= 0 && jour < 7) passe.HeuresParJour[jour] += Integer(c.Duree);
}

// The placed courses (not parents, not working copies) of resource R whose
// weeks within their link meet the walk weeks.
template <class F>
void PourChaqueCoursPlace(Cardinal ressource, const TypeDomaineHebdomadaire& semaines, F f) {
  for (Cardinal lien : LiensDeRessource(ressource)) {
    // The link and the course are local copies, so the callback may read another course into the
    // table without changing the values it was given.
    const TypeRelationCours l = CopieLienCours(lien);
    const TypeCours c = CopieCours(l.Cours);
    // A place at or above PlaceIndefinie() means the course has no position in the week, so it
    // can't occupy anything even if its state says it is placed.
    if (c.Genre == GC_Pere || c.Transitoire || !EtatPlace(c.Etat) || c.Place >= PlaceIndefinie()) continue;
    // All three sets must share a week. A course in weeks 1 to 20, linked in weeks 10 to 30, is
    // skipped for a walk over weeks 25 to 40, since its link is only real in weeks 10 to 20.
    if ((c.Semaines * l.Semaines * semaines).EstVide()) continue;
    f(l, c);
  }
}

bool MemeSalleMultiple(const EntreeFicheCours& a, const EntreeFicheCours& b) {
  if (a.Rubrique != RF_Salles || b.Rubrique != RF_Salles || a.Ressource == 0 || b.Ressource == 0) return false;
  // As soon as one entry has a group, only the groups are compared: group 7 against group 0
  // answers false even for the same room number. Two entries without a group match only on the
  // same multi-place room.
  if (a.GroupeSalles != 0 || b.GroupeSalles != 0) return a.GroupeSalles == b.GroupeSalles;
  return a.Ressource == b.Ressource && EstSalleMultipleNumero(a.Ressource);
}

// The entry computation for resource R (current) on entry E.
void CalculerEntree(EntreeFicheCours& e, TPasse& passe) {
  DonneesFicheCours& k = *passe.Fiche;
  // The resource comes from the current record, not from e.Ressource:
  // CalculerOccupationsFicheCours calls this again with each tied resource current, to add its
  // places to the same entry.
  const Cardinal r = RessourceCourante();
  e.OccupationCalculee = true;
  const Integer places = PlacesSemaine();
  if (Ressources()->Genre == GenreSalle && EstSalleMultiple()) {
    // A room met again leaves its entry marked as not computed. EntreeSalleMultipleDeReference
    // uses that mark to send the reader to the entry that holds the result.
    if (std::find(passe.SallesCalculees.begin(), passe.SallesCalculees.end(), r) != passe.SallesCalculees.end()) {
      e.OccupationCalculee = false;
      return;
    }
    passe.SallesCalculees.push_back(r);
    // SalleMultipleEnCours is shared state: its former value is kept and put back at the end of
    // this branch. A return added in between must restore it too.
    const bool avant = SalleMultipleEnCours;
    SalleMultipleEnCours = true;
    // The weeks of every entry on the same multi-place room are joined, because this entry answers
    // for all of them.
    const TypeDomaineHebdomadaire semaines = SemainesEntreeSalleMultiple(e, k);
    // The capacity and the two availability tables are read while r is still the current resource;
    // the walk over the rooms below reads other records.
    const Integer occurrences = Ressources()->Occurrences();
    const std::vector<TypeDomaineHebdomadaire> indispos = SemainesParPlace(1, semaines);
    const std::vector<TypeDomaineHebdomadaire> souhaits = SemainesParPlace(0, semaines);
    // The rooms counted: R and the rooms of its group.
    auto salleComptee = [r](Cardinal s) { return s == r || GroupeDeSalle(s) == r || SontRessourcesLiees(r, s); };
    // Courses outside the card, one pair per link, so a course that holds two of the rooms takes
    // two of the occurrences.
    std::vector<std::pair<TypeRelationCours, TypeCours>> autres;
    std::vector<Cardinal> salles{r};
    PourChaqueRessourceDeGenre(GenreSalle, [&] {
      const Cardinal s = RessourceCourante();
      if (s != r && GroupeDeSalle(s) == r) salles.push_back(s);
      return false;
    });
    LireRessourceCours(r);
    for (Cardinal s : salles)
      PourChaqueCoursPlace(s, semaines, [&](const TypeRelationCours& l, const TypeCours& c) {
        // The card's own course is left out here because its need is counted separately as n, week
        // by week.
        if (!k.Contient(l.Cours)) autres.emplace_back(l, c);
      });
    if (!k.Cours.empty()) {
      const TypeCours propre = CopieCours(k.Cours.front());
      // Capacity has to be checked week by week: courses that use the room in different weeks
      // don't compete, and adding them over the whole period would show a full room too early.
      for (Integer w = 1; w <= 52; ++w) {
        if (!semaines.Contient(w) || !k.SemainesCours.Contient(w)) continue;
        // The number of counted rooms the card's course itself needs in week w.
        Integer n = 0;
        for (Cardinal lien : LiensDeCours(k.Cours.front())) {
          const TypeRelationCours l = CopieLienCours(lien);
          if (l.Semaines.Contient(w) && salleComptee(l.Ressource)) ++n;
        }
        (void)propre;
        for (Integer p = 0; p < places; ++p) {
          Integer tenues = 0;
          for (const auto& [l, c] : autres)
            if (l.Semaines.Contient(w) && c.Semaines.Contient(w) && Integer(c.Place) <= p && p < Integer(c.Place + c.Duree))
              ++tenues;
          // A place is taken when the course's need no longer fits. With 3 occurrences and n = 1,
          // two other links leave the place free (3 < 3 is false) and a third one takes it (3 <
          // 4).
          if (occurrences < n + tenues) e.Occupees.set(std::size_t(p));
          if (indispos[std::size_t(p)].Contient(w)) e.Indisponibles.set(std::size_t(p));
          // Unavailability wins over a wish within the same week only. A place unavailable in week
          // 5 and wished in week 6 ends up in both sets.
          if ((souhaits[std::size_t(p)] - indispos[std::size_t(p)]).Contient(w)) e.Souhaitees.set(std::size_t(p));
        }
      }
    } else {
      // Without a course there is no need to compare with the capacity, so only unavailable and
      // wished places are filled and Occupees stays as the caller reset it.
      for (Integer p = 0; p < places; ++p) {
        if (!indispos[std::size_t(p)].EstVide()) e.Indisponibles.set(std::size_t(p));
        if (!(souhaits[std::size_t(p)] - indispos[std::size_t(p)]).EstVide()) e.Souhaitees.set(std::size_t(p));
      }
    }
    SalleMultipleEnCours = avant;
    return;
  }
  // The entry keeps empty sets but is already marked as computed.
  if (e.Rubrique == RF_Groupes) return;  // a group gets no occupation
  PourChaqueDisponibiliteRessource(
      [&] {
        const TFicheIndisponibilite& f = *Indisponibilites();
        // Type 1 records go to the unavailable places and the others to the wished ones. Nothing
        // is subtracted here, unlike the multi-place branch, so a place may be in both sets.
        EnsemblePlaces& cible = f.Type == 1 ? e.Indisponibles : e.Souhaitees;
        for (Integer p = std::max<Integer>(0, f.PremierePlace); p <= f.DernierePlace && p < places; ++p)
          cible.set(std::size_t(p));
        return false;
      },
      1, passe.Semaines, false);
  PourChaqueDisponibiliteRessource(
      [&] {
        const TFicheIndisponibilite& f = *Indisponibilites();
        for (Integer p = std::max<Integer>(0, f.PremierePlace); p <= f.DernierePlace && p < places; ++p)
          e.Souhaitees.set(std::size_t(p));
        return false;
      },
      0, passe.Semaines, false);
  // Declared before the walk because its callback changes the current course.
  TGardeCours garde;
  PourChaqueCoursPlace(r, passe.Semaines, [&](const TypeRelationCours& l, const TypeCours& c) {
    // A course doesn't block its own places, otherwise it could never be shown as free to stay or
    // to shift by a few places.
    if (k.Contient(l.Cours)) return;
    CompterMatiere(passe, c, l.Genre);
    // AccesAuCoursProtege takes no argument and works on the current course, so the course must be
    // read first; if the read fails, it is not marked protected.
    const bool protege = LireCours(l.Cours) && AccesAuCoursProtege();
    // The end is excluded: place 10 with duration 4 marks places 10 to 13. One course is enough to
    // take the place of an ordinary resource, with no capacity test.
    for (Integer p = Integer(c.Place); p < Integer(c.Place + c.Duree) && p < places; ++p) {
      e.Occupees.set(std::size_t(p));
      if (c.Etat == EC_Verrouille) e.Verrouillees.set(std::size_t(p));
      if (c.Etat == EC_VerrouilleSouple) e.MaintenuesPlacees.set(std::size_t(p));
      if (protege) e.Protegees.set(std::size_t(p));
    }
  });
}

// The cells of the current resource over the walk weeks (accumulated).
void OccupationRessourceCourante(std::vector<Cardinal>& g, TPasse& passe) {
  const Integer places = PlacesSemaine();
  // Only grows the vector, so cells filled for an earlier tied resource survive.
  if (Integer(g.size()) < places) g.resize(std::size_t(places), 0);
  const Cardinal r = RessourceCourante();
  if (Ressources()->Genre == GenreSalle && EstSalleMultiple()) {
    // The first week of the walk: how many courses take each place.
    const Integer w = TMethodesDomaine::PremiereSemaine(passe.Semaines);
    TypeDomaineHebdomadaire une;
    // With no week in the walk the set stays empty, and then no course or availability matches.
    if (w >= 1) une.Inclure(w);
    const std::vector<TypeDomaineHebdomadaire> indispos = SemainesParPlace(1, une);
    const std::vector<TypeDomaineHebdomadaire> souhaits = SemainesParPlace(0, une);
    std::vector<Cardinal> nombres(std::size_t(places), 0);
    PourChaqueCoursPlace(r, une, [&](const TypeRelationCours&, const TypeCours& c) {
      for (Integer p = Integer(c.Place); p < Integer(c.Place + c.Duree) && p < places; ++p) ++nombres[std::size_t(p)];
    });
    for (Integer p = 0; p < places; ++p) {
      const bool i = !indispos[std::size_t(p)].EstVide();
      const bool s = !(souhaits[std::size_t(p)] - indispos[std::size_t(p)]).EstVide();
      // With a single week, "some weeks" and "all weeks" are the same thing, so each flag is
      // passed twice. The value here is a number of courses, not a course number, and the cell is
      // replaced rather than merged.
      g[std::size_t(p)] = CoderCelluleDisponibilite(i, i, s, s, nombres[std::size_t(p)]);
    }
    return;
  }
  const std::vector<TypeDomaineHebdomadaire> indispos = SemainesParPlace(1, passe.Semaines);
  const std::vector<TypeDomaineHebdomadaire> souhaits = SemainesParPlace(0, passe.Semaines);
  for (Integer p = 0; p < places; ++p) {
    Cardinal valeur = 0;
    bool i = false, iTout = false, s = false, sTout = false;
    DecoderCelluleDisponibilite(g[std::size_t(p)], valeur, i, iTout, s, sTout);
    const TypeDomaineHebdomadaire un = indispos[std::size_t(p)];
    // Weeks that are unavailable no longer count as wished.
    const TypeDomaineHebdomadaire zero = souhaits[std::size_t(p)] - un;
    i = i || !un.EstVide();
    // Flags are joined with those of resources met before. For a walk over weeks 1 to 10,
    // unavailable in 1 to 4 and wished in 3 to 10, the wish is cut to 5 to 10: both "some" flags
    // are set and neither "all" flag is.
    iTout = iTout || (!un.EstVide() && un == passe.Semaines);
    s = s || !zero.EstVide();
    sTout = sTout || (!zero.EstVide() && zero == passe.Semaines);
    // The value of a resource met before (tied resources) is kept.
    g[std::size_t(p)] = CoderCelluleDisponibilite(i, iTout, s, sTout, valeur);
  }
  PourChaqueCoursPlace(r, passe.Semaines, [&](const TypeRelationCours& l, const TypeCours& c) {
    if (passe.Fiche && !passe.Fiche->Contient(l.Cours)) CompterMatiere(passe, c, l.Genre);
    for (Integer p = Integer(c.Place); p < Integer(c.Place + c.Duree) && p < places; ++p) {
      Cardinal valeur = 0;
      bool i = false, iTout = false, s = false, sTout = false;
      DecoderCelluleDisponibilite(g[std::size_t(p)], valeur, i, iTout, s, sTout);
      // The value is 0 for a free cell, a course number for one course, and ValeurCoursMultiples
      // from the second different course on. Course 12 met through two links stays 12; course 15
      // after it switches the cell.
      if (valeur == 0)
        valeur = l.Cours;
      else if (valeur != l.Cours)
        valeur = ValeurCoursMultiples;
      g[std::size_t(p)] = CoderCelluleDisponibilite(i, iTout, s, sTout, valeur);
    }
  });
}

}  // namespace

void CalculerValeursFicheCours(DonneesFicheCours& k) {
  if (!C()) return;
  bool entrees = false;
  for (const auto& e : k.Entrees)
    if (e->Ressource != 0 && e->Rubrique != RF_Matiere) entrees = true;
  const bool creation = CreationCoursOuverteHook();
  // Works for exactly one course, or for none while a course is being created. In other cases the
  // card keeps the values it had.
  if (!entrees || !(k.Cours.size() == 1 || (k.Cours.empty() && creation))) return;
  TGardeCours garde;
  std::fill(std::begin(k.HeuresMatiereParJour), std::end(k.HeuresMatiereParJour), 0);
  // The course must be current before its own places are asked for. If it can't be read, the
  // card's own sets are left as they are.
  if (k.Cours.size() == 1 && LireCours(k.Cours.front())) {
    PlacesIndisponiblesCoursCourant(1, k.IndisposPropres);
    PlacesIndisponiblesCoursCourant(0, k.SouhaitsPropres);
  }
  CalculerOccupationsFicheCours(k);
}

// Rebuilds each entry from its resource and the resources tied to it, then joins the entries into
// the card's totals. One TPasse serves all entries, which is what lets the multi-place rooms and
// the subject hours be followed across them.
void CalculerOccupationsFicheCours(DonneesFicheCours& k) {
  if (!Ressources()) return;
  TGardeRessourceCours garde;
  TPasse passe;
  passe.Fiche = &k;
  // The heading is tested again on the entry found, and without a match the subject stays 0, which
  // turns the hour count off.
  if (!CreationCoursOuverteHook())
    if (EntreeFicheCours* m = NiemeEntreeDeRubrique(2, RF_Matiere, k); m && m->Rubrique == RF_Matiere)
      passe.Matiere = m->Ressource;
  k.IndisposRessources.reset();
  k.OccupationsRessources.reset();
  for (auto& e : k.Entrees) {
    if (e->Rubrique == RF_Matiere || e->Ressource == 0) continue;
    passe.Semaines = e->Semaines * k.SemainesFiche;
    // CalculerEntree only ever sets bits, so places from a former computation would remain without
    // these resets.
    e->Indisponibles.reset();
    e->Souhaitees.reset();
    e->Occupees.reset();
    e->Verrouillees.reset();
    e->MaintenuesPlacees.reset();
    e->Protegees.reset();
    e->EnsemblesAlloues = true;
    if (!LireRessourceCours(e->Ressource)) continue;
    CalculerEntree(*e, passe);
    // The resources tied to it by kind.
    std::vector<Cardinal> liees;
    // Numbers are collected first and read afterwards, so the current resource doesn't change in
    // the middle of the walk.
    ServicesAppartenances.TraiterRessourceSelonGenre(e->Ressource, [&liees](Cardinal n) {
      liees.push_back(n);
      return false;
    });
    for (Cardinal n : liees)
      if (n != e->Ressource && LireRessourceCours(n)) {
        // A tied resource may change the flag, for instance when it is a multi-place room already
        // computed. The flag has to describe the entry's own resource, so it is put back.
        const bool calculee = e->OccupationCalculee;
        CalculerEntree(*e, passe);
        e->OccupationCalculee = calculee;
      }
  }
  for (const auto& e : k.Entrees) {
    if (e->Rubrique == RF_Matiere || e->Ressource == 0) continue;
    k.IndisposRessources |= e->Indisponibles;
    k.OccupationsRessources |= e->Occupees;
  }
  if (k.Cours.size() == 1) std::copy(std::begin(passe.HeuresParJour), std::end(passe.HeuresParJour), k.HeuresMatiereParJour);
}

void CalculerOccupationRessourceFicheCours(DonneesFicheCours* k, const TypeDomaineHebdomadaire& semaines,
                                           std::vector<Cardinal>& cellules, bool liees) {
  // Sized and zeroed before any test, so the caller gets a full table of empty cells even when no
  // resource is current.
  cellules.assign(std::size_t(PlacesSemaine()), 0);
  if (!Ressources() || RessourceCourante() == 0) return;
  TPasse passe;
  passe.Fiche = k;
  passe.Semaines = k ? semaines * k->SemainesFiche : semaines;
  // Kept now because reading the tied resources below changes the current one.
  const Cardinal r = RessourceCourante();
  TGardeRessourceCours garde;
  OccupationRessourceCourante(cellules, passe);
  if (!liees) return;
  std::vector<Cardinal> autres;
  ServicesAppartenances.TraiterRessourceSelonGenre(r, [&autres](Cardinal n) {
    autres.push_back(n);
    return false;
  });
  for (Cardinal n : autres)
    if (n != r && LireRessourceCours(n)) OccupationRessourceCourante(cellules, passe);
}

EntreeFicheCours* EntreeSalleMultipleDeReference(EntreeFicheCours& e, DonneesFicheCours& k) {
  // Entries that aren't rooms, have no resource or hold their own result are their own reference.
  if (e.Rubrique != RF_Salles || e.Ressource == 0 || e.OccupationCalculee) return &e;
  for (auto& x : k.Entrees)
    if (x->OccupationCalculee && MemeSalleMultiple(*x, e)) return x.get();
  return &e;
}

TypeDomaineHebdomadaire SemainesEntreeSalleMultiple(const EntreeFicheCours& e, const DonneesFicheCours& k) {
  TypeDomaineHebdomadaire s = e.Semaines * k.SemainesFiche;
  // Other headings keep just their own weeks. For rooms, entries in weeks 1 to 10 and 11 to 20 on
  // the same multi-place room give 1 to 20, within the card's weeks.
  if (e.Rubrique == RF_Salles)
    for (const auto& x : k.Entrees)
      if (x.get() != &e && MemeSalleMultiple(*x, e)) s += x->Semaines * k.SemainesFiche;
  return s;
}
