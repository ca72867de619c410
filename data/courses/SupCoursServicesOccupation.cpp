// What the resource data ask of the courses about where resources are
// busy: a resource's occupation over weeks and the time-conflict test of a
// course (memberships), the courses counted into the shared availability
// (availability grids, room groups), the simultaneous uses of a room (its
// number of occurrences), the resources of a course and its protection
// (protections, group composition). Filled when the course tables are made.
// Also whether a course is retained by the course card, for the grids.
#include <algorithm>
#include <map>
#include <vector>

#include "data/courses/FicheCours.h"
#include "data/courses/GroupesDeSallesCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupCours_p.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupProtectionCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/CompositionGroupes.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupDisponibilites.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"

namespace {

TypeCours* C() { return TableCours(); }

// A course as the counts read it (without moving the current course).
bool CopieCours(Cardinal cours, TypeCours& c) { return C() && XiCopierFiche(C(), cours, &c); }

// The room itself and, for a room with several occurrences, every room
// whose room group it is.
std::vector<Cardinal> SallesDuGroupe(Cardinal salle, bool multiple) {
  std::vector<Cardinal> salles{salle};
  if (!multiple) return salles;
  TGardePosition garde(UniteRessources);
  UniteRessources.PourChaqueDepuis(
      1, [] { Ressources()->Genre = GenreSalle; }, [] { return Ressources()->Genre == GenreSalle; },
      [&salles, salle] {
        const Cardinal r = XiNumeroCourant(Ressources());
        if (r != salle && GroupeDeSalle(r) == salle) salles.push_back(r);
        return false;
      });
  return salles;
}

// Every link of the resources, with its course (placed or not).
struct TLienPlace {
  TypeRelationCours Lien;
  TypeCours Cours;
};
std::vector<TLienPlace> LiensDesRessources(const std::vector<Cardinal>& ressources) {
  std::vector<TLienPlace> liens;
  if (!TableRelationsCours()) return liens;
  for (Cardinal r : ressources)
    for (Cardinal n : LiensDeRessource(r)) {
      TLienPlace l{};
      if (!XiCopierFiche(TableRelationsCours(), n, &l.Lien) || !CopieCours(l.Lien.Cours, l.Cours)) continue;
      liens.push_back(l);
    }
  return liens;
}

bool Placee(const TypeCours& c) { return EtatPlace(c.Etat) && c.Place < PlaceIndefinie(); }

// The availability cells of a resource over the weeks (its courses and its
// unavailabilities), as the course card computes them.
std::vector<Cardinal> Occupation(Cardinal ressource, const TypeDomaineHebdomadaire& semaines) {
  std::vector<Cardinal> cellules;
  TGardeRessourceCours garde;
  if (LireRessourceCours(ressource)) CalculerOccupationRessourceFicheCours(nullptr, semaines, cellules, false);
  return cellules;
}

Cardinal Valeur(Cardinal cellule) {
  Cardinal valeur = 0;
  bool i = false, iTout = false, s = false, sTout = false;
  DecoderCelluleDisponibilite(cellule, valeur, i, iTout, s, sTout);
  return valeur;
}

// Step 4 of the availability computation: each placed course of the current
// resource (of a multiple room and of its group's rooms) over the weeks of
// the availability and of its link; a place takes the course's number, or
// for a multiple room one more occurrence. Step 5: a multiple room's
// summary grid takes each place's largest count over the weeks.
void CompterCours(TDisponibilite& d) {
  if (!Ressources() || XiNumeroCourant(Ressources()) == 0) return;
  const Cardinal ressource = XiNumeroCourant(Ressources());
  const bool multiple = Ressources()->Genre == GenreSalle && Ressources()->Occurrences() > 1;
  for (const TLienPlace& l : LiensDesRessources(SallesDuGroupe(ressource, multiple))) {
    if (!Placee(l.Cours)) continue;
    const TypeDomaineHebdomadaire semaines = d.Semaines * l.Lien.Semaines;
    for (Integer w = kPremiereSemaine; w <= kDerniereSemaine; ++w) {
      if (!semaines.Contient(w)) continue;
      TGrilleDisponibilite& g = d.Grilles[std::size_t(w)];
      const Integer fin = std::min<Integer>(Integer(l.Cours.Place + l.Cours.Duree), Integer(g.size()));
      for (Integer p = Integer(l.Cours.Place); p < fin; ++p) {
        Cardinal valeur = 0;
        bool i = false, iTout = false, s = false, sTout = false;
        DecoderCelluleDisponibilite(g[std::size_t(p)], valeur, i, iTout, s, sTout);
        valeur = multiple ? std::min<Cardinal>(valeur + 1, MasqueValeurCellule) : l.Lien.Cours;
        g[std::size_t(p)] = CoderCelluleDisponibilite(i, iTout, s, sTout, valeur);
      }
    }
  }
  if (!multiple) return;
  TGrilleDisponibilite& resume = d.Grilles[0];
  for (std::size_t p = 0; p < resume.size(); ++p) {
    Cardinal maximum = 0;
    for (Integer w = kPremiereSemaine; w <= kDerniereSemaine; ++w)
      if (d.Semaines.Contient(w) && p < d.Grilles[std::size_t(w)].size())
        maximum = std::max(maximum, Valeur(d.Grilles[std::size_t(w)][p]));
    Cardinal valeur = 0;
    bool i = false, iTout = false, s = false, sTout = false;
    DecoderCelluleDisponibilite(resume[p], valeur, i, iTout, s, sTout);
    resume[p] = CoderCelluleDisponibilite(i, iTout, s, sTout, maximum);
  }
}

// The weeks each placed course of a room (and of its group's rooms) holds
// it, link by link.
std::map<Cardinal, std::vector<TLienPlace>> CoursPlacesDeSalle(Cardinal salle) {
  std::map<Cardinal, std::vector<TLienPlace>> cours;
  const bool multiple = EstSalleMultipleNumero(salle);
  for (const TLienPlace& l : LiensDesRessources(SallesDuGroupe(salle, multiple)))
    if (Placee(l.Cours)) cours[l.Lien.Cours].push_back(l);
  return cours;
}

// The largest number of different placed courses that hold the room at
// one place in one week.
Integer NombreUtilisationsSimultanees(Cardinal salle) {
  Integer maximum = 0;
  std::map<std::pair<Integer, Integer>, Integer> nombres;  // (week, place)
  for (const auto& [numero, liens] : CoursPlacesDeSalle(salle)) {
    TypeDomaineHebdomadaire semaines;
    for (const TLienPlace& l : liens) semaines += l.Lien.Semaines;
    semaines = semaines * liens.front().Cours.Semaines;
    const TypeCours& c = liens.front().Cours;
    for (Integer w = kPremiereSemaine; w <= kDerniereSemaine; ++w) {
      if (!semaines.Contient(w)) continue;
      for (Integer p = Integer(c.Place); p < Integer(c.Place + c.Duree); ++p)
        maximum = std::max(maximum, ++nombres[{w, p}]);
    }
  }
  return maximum;
}

// Whether a placed course holds the room more than once in one week (it
// uses several of its occurrences at a time): the room cannot then be
// made a single one, even with that course alone.
bool CoursUniqueValide(Cardinal salle) {
  for (const auto& [numero, liens] : CoursPlacesDeSalle(salle)) {
    if (liens.size() < 2) continue;
    const TypeDomaineHebdomadaire& semainesCours = liens.front().Cours.Semaines;
    for (Integer w = kPremiereSemaine; w <= kDerniereSemaine; ++w) {
      if (!semainesCours.Contient(w)) continue;
      const auto fois = std::count_if(liens.begin(), liens.end(),
                                      [w](const TLienPlace& l) { return l.Lien.Semaines.Contient(w); });
      if (fois > 1) return true;
    }
  }
  return false;
}

// Notes weeks as changed on the current course's resources (and on those
// tied to them by kind), for a placed course or when forced: each link
// meeting the course's weeks gives its own weeks, or the given weeks within
// them.
void NoterSemainesModifiees(bool liens, const TypeDomaineHebdomadaire& semaines, bool forcer) {
  if (!C() || CoursCourant() == 0 || !Ressources() || !TableRelationsCours()) return;
  const TypeCours c = *C();
  if (!forcer && !EtatPlace(c.Etat)) return;
  std::vector<std::pair<Cardinal, TypeDomaineHebdomadaire>> notes;
  for (Cardinal n : LiensDeCours(CoursCourant())) {
    TypeRelationCours l{};
    if (!XiCopierFiche(TableRelationsCours(), n, &l) || (l.Semaines * c.Semaines).EstVide()) continue;
    const TypeDomaineHebdomadaire changees = liens ? l.Semaines : semaines * l.Semaines;
    if (changees.EstVide()) continue;
    ServicesAppartenances.TraiterRessourceSelonGenre(l.Ressource, [&](Cardinal r) {
      notes.emplace_back(r, changees);
      return false;
    });
  }
  TGardePosition garde(UniteRessources);
  for (const auto& [ressource, changees] : notes)
    if (XiLire(Ressources(), ressource)) ModifierDomaineModifie(changees, true);
}

}  // namespace

bool CoursRetenu(Cardinal cours, const TypeDomaineHebdomadaire& semaines) {
  const DonneesFicheCours* fiche = FicheCoursCourante();
  if (!fiche) return false;
  Cardinal famille = cours;
  if (C()) {
    TGardeCours garde;
    if (LireCours(cours) && C()->Genre == GC_Fils && AllerAuCoursPere()) famille = CoursCourant();
  }
  if (!fiche->Contient(famille)) return false;
  const TypeDomaineHebdomadaire& propres = ParametresTraitement()->Domaine();
  return propres.EstVide() || !(semaines * propres).EstVide();
}

void InstallerServicesOccupationCours() {
  TServicesAppartenances& a = ServicesAppartenances;
  // A resource's occupation over weeks: a place is occupied when a course
  // holds it.
  a.OccupationRessource = [](Cardinal ressource, const TypeDomaineHebdomadaire& semaines) {
    std::vector<Cardinal> cellules = Occupation(ressource, semaines);
    return std::function<bool(Integer, Integer)>([cellules = std::move(cellules)](Integer, Integer place) {
      return place >= 0 && place < Integer(cellules.size()) && Valeur(cellules[std::size_t(place)]) != 0;
    });
  };
  // A course meets the resource's occupation: its weeks meet the given
  // ones and, placed, one of its places is held by another course of the
  // resource. A course without a place occupies nothing; nor does a group.
  a.CoursOccupeRessource = [](Cardinal cours, Cardinal ressource, const TypeDomaineHebdomadaire& semaines) {
    TypeCours c{};
    if (!CopieCours(cours, c) || GenreDeRessource(ressource) == GenreGroupe) return false;
    const TypeDomaineHebdomadaire communes = c.Semaines * semaines;
    if (communes.EstVide() || !Placee(c)) return false;
    const std::vector<Cardinal> cellules = Occupation(ressource, communes);
    for (Integer p = Integer(c.Place); p < Integer(c.Place + c.Duree) && p < Integer(cellules.size()); ++p) {
      const Cardinal valeur = Valeur(cellules[std::size_t(p)]);
      if (valeur != 0 && valeur != cours) return true;
    }
    return false;
  };
  CompterCoursHook = CompterCours;
  ServicesSallesCours.NombreUtilisationsSimultanees = NombreUtilisationsSimultanees;
  ServicesSallesCours.CoursUniqueValide = CoursUniqueValide;
  InstallerGroupesDeSallesCours();
  // The resources of the current course, for the protections' checks.
  ParcourirRessourcesDuCoursHook = [](const TypeDomaineHebdomadaire& semaines,
                                      const std::function<bool(Cardinal)>& routine) {
    return ParcourirRessourcesDuCours([&routine] { return routine(XiNumeroCourant(Ressources())); }, false, semaines,
                                      false);
  };
  ServicesCours.NoterSemainesModifieesRessources = NoterSemainesModifiees;
  // The students' extraction flags, for the extraction by the course card.
  ServicesExtractionRessources.ViderExtractionEleves = [] {
    PourChaqueEleve(0, [] {
      if (Eleves()->Marque) MarquerEleve(false);
      return false;
    });
  };
  ServicesExtractionRessources.ExtraireEleveCourant = [] {
    if (Eleves() && XiNumeroCourant(Eleves()) != 0 && !Eleves()->Marque) MarquerEleve(true);
  };
  // A group's component change passes over the courses the user may not
  // change (their resources stay as they are).
  ServicesCompositionGroupes.AccesAuCoursProtege = AccesAuCoursProtegeNumero;
}
