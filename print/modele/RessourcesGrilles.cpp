/*
 * Turns the resources chosen for a timetable print into an ordered list of grids, then serves the
 * current grid's courses, texts and availability. Preparer empties and refills entrees_, with
 * AjouterEntrees cutting the printed weeks of each resource into one entry per grid according to
 * the grid type. GrilleSuivante and AllerAGrille move courante_, and the titles, day labels,
 * holiday mentions and availability matrix are all worked out for the entry it designates, so
 * Preparer has to come before them. Students (kind 6) take their own path, since their entries
 * hold a student number instead of a resource number. Page numbers are noted on the entries
 * afterwards and serve to find grids again from a page.
 */
#include "print/modele/RessourcesGrilles.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <tuple>

#include "data/courses/SupCours.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "framework/Calendrier.h"
#include "framework/Traduction.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"
#include "print/modele/RessourcesAImprimer.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/lists/SupAffEleve.h"

namespace {

// Strips spaces only, at both ends; a text made of spaces alone becomes empty, which lets the
// callers test empty() to know whether there is anything to show.
std::string Rogner(const std::string& s) {
  const auto debut = s.find_first_not_of(' ');
  if (debut == std::string::npos) return "";
  return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

// Puts the space only between two non-empty texts, so a missing code or name leaves no stray blank
// in a title.
std::string Joindre(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + " " + b;
}

// Answers -1 for an empty domain; callers that use the result as a week test for emptiness first
// or check the sign.
Integer Premiere(const TypeDomaineHebdomadaire& d) {
  for (Integer s = 0; s <= kDernierePosition; ++s)
    if (d.Contient(s)) return s;
  return -1;
}
Integer Derniere(const TypeDomaineHebdomadaire& d) {
  for (Integer s = kDernierePosition; s >= 0; --s)
    if (d.Contient(s)) return s;
  return -1;
}
// The run of weeks of d starting at w.
TypeDomaineHebdomadaire RunDepuis(const TypeDomaineHebdomadaire& d, Integer w) {
  // Stays empty when d does not hold w. DecouperListePeriodes relies on that to step over weeks
  // that belong to neither of its two halves.
  TypeDomaineHebdomadaire r;
  while (w <= kDernierePosition && d.Contient(w)) r.Inclure(w++);
  return r;
}
// True for weeks {3,4,5}, false for {3,5} because the run from 3 stops at 3, and false for an
// empty domain, where Premiere gives -1.
bool UnSeulIntervalle(const TypeDomaineHebdomadaire& d) {
  const Integer p = Premiere(d);
  return p >= 0 && RunDepuis(d, p) == d;
}
Integer Compter(const TypeDomaineHebdomadaire& d) {
  Integer n = 0;
  for (Integer s = 0; s <= kDernierePosition; ++s) n += d.Contient(s);
  return n;
}

// The days (1 Monday .. 7) of the first and last useful days of a grid.
void JoursExtremes(const TOptionsImprimableGrille& o, Integer& premier, Integer& dernier) {
  const TParametresBase* b = ParametresBase();
  const auto& jours = o.RenduGrille.JoursUtiles;
  // JoursUtiles holds day ranks, turned into weekdays by the base parameters. Without useful days
  // or without parameters the range falls back to 1 to 5, Monday to Friday.
  premier = jours.empty() || !b ? 1 : b->JourOuvreDeRang(Integer(jours.front()));
  dernier = jours.empty() || !b ? 5 : b->JourOuvreDeRang(Integer(jours.back()));
}

}  // namespace

// The runs come out in ascending order, disjoint and never empty: {1,2,5} gives {1,2} then {5}. A
// run is only taken at a week the domain contains, so Derniere(run) + 1 is beyond s and the loop
// advances.
std::vector<TypeDomaineHebdomadaire> IntervallesDeDomaine(const TypeDomaineHebdomadaire& d) {
  std::vector<TypeDomaineHebdomadaire> r;
  for (Integer s = 0; s <= kDernierePosition;) {
    if (!d.Contient(s)) {
      ++s;
      continue;
    }
    TypeDomaineHebdomadaire run = RunDepuis(d, s);
    s = Derniere(run) + 1;
    r.push_back(run);
  }
  return r;
}

TypeDomaineHebdomadaire PeriodeImpression(const TOptionsImprimableGrilleZV& options) {
  // The options give the weeks as seven raw bytes, copied unchanged into Octets; both sides must
  // keep the same size and bit layout.
  std::array<Byte, 7> octets{};
  options.LireDomaineSemaines(octets);
  TypeDomaineHebdomadaire d;
  std::memcpy(d.Octets, octets.data(), 7);
  return d;
}

// --- Preparation ----------------------------------------------------------------------

Integer TRessourcesGrilles::Preparer(const TOptionsImprimableGrille& options) {
  // The cast is to a reference: options of another class raise std::bad_cast here, before any
  // entry is touched.
  const auto& o = dynamic_cast<const TOptionsImprimableEmploi&>(options);
  const TTableauIndices& choisies = RessourcesAImprimer();
  if (choisies.NombreElements() == 0) return 0;
  Vider();
  if (genre_ == 6) {
    // Students in the order of the students lists' sort texts (name and
    // first name for a student the lists do not hold), each with his
    // classes and parts that have a course in the printed weeks.
    struct Eleve {
      Cardinal Numero;
      std::string Texte1, Texte2;
      std::vector<Cardinal> Ressources;
    };
    // The weeks of the printed months are added for a month print, so that a student's classes are
    // looked up over all the weeks his grids may show.
    TypeDomaineHebdomadaire imprimees = PeriodeImpression(o);
    if (o.GrilleAImprimer == GrilleMois)
      for (Integer m = 1; m <= 13; ++m)
        if (o.MoisAImprimer.test(std::size_t(m))) imprimees += SemainesDuMois(m);
    std::vector<Eleve> eleves;
    {
      TGardePosition garde(UniteEleves);
      for (Integer i = 1; i <= choisies.NombreElements(); ++i) {
        const Cardinal n = choisies.Element(i);
        // XiLire makes the student current, which the name functions and
        // RessourcesDesCoursDeLEleve need, as they take no student number. A number that no longer
        // exists is passed over.
        if (!ExisteEleve(n) || !XiLire(Eleves(), n)) continue;
        // The name and first name are the default sort texts; the loop below replaces both when
        // the students list holds a line for this student.
        Eleve e{n, NomEleve(), PrenomEleve(), RessourcesDesCoursDeLEleve(imprimees)};
        if (TableLignesEleves) {
          for (const TTableLignesEleves::TLigne& l : TableLignesEleves->Lignes())
            if (l.Eleve == n) {
              e.Texte1 = l.TexteTri1;
              e.Texte2 = l.TexteTri2;
              break;
            }
        }
        eleves.push_back(std::move(e));
      }
    }
    // The student number settles equal texts, so homonyms have a fixed order: with the same two
    // texts, student 12 prints before student 40.
    std::stable_sort(eleves.begin(), eleves.end(), [](const Eleve& a, const Eleve& b) {
      if (int c = CollateStringCI(a.Texte1, b.Texte1)) return c < 0;
      if (int c = CollateStringCI(a.Texte2, b.Texte2)) return c < 0;
      return a.Numero < b.Numero;
    });
    for (const Eleve& e : eleves) AjouterEntrees(o, e.Numero, e.Ressources);
  } else if (parPositions_) {
    // The lister's grids of the chosen lines.
    TypeRessourcesParGrille grilles;
    // Lines merged under one heading arrive here as a single grid; a grid left with no resource
    // gets no entry.
    ListerRessourcesParGrille(choisies, o.FiltreCours, grilles);
    for (const TRessourcesGrille& g : grilles)
      if (!g.Ressources.empty()) AjouterEntrees(o, g.Ressource, g.Ressources);
  } else {
    // Each resource heads its grids, which show the courses of the
    // resources the course filter links to it.
    for (Integer i = 1; i <= choisies.NombreElements(); ++i) {
      const Cardinal r = choisies.Element(i);
      std::vector<Cardinal> liees;
      {
        TGardePosition garde(UniteRessources);
        // AjouterRessourcesLiees starts from the current resource, hence the read just before it.
        // If the read fails the list stays empty, and AjouterEntrees does its own read before
        // adding anything.
        if (XiLire(::Ressources(), r)) AjouterRessourcesLiees(liees, o.FiltreCours);
      }
      AjouterEntrees(o, r, liees);
    }
  }
  // Back before the first entry, so that GrilleSuivante lands on entry 0 without announcing a
  // change of resource, or sets fin_ at once when no entry was made.
  courante_ = -1;
  fin_ = 0;
  GrilleSuivante();
  return Integer(entrees_.size());
}

// Leaves the walk in its finished state, with no current entry, until Preparer fills the list
// again.
void TRessourcesGrilles::Vider() {
  entrees_.clear();
  courante_ = -1;
  fin_ = 1;
  nouvelleRessource_ = 1;
}

// Fills a trial course holder for this one week or month and looks at whether it stayed empty, so
// the answer follows the same course selection as the grid that would be printed.
bool TRessourcesGrilles::GrilleAvecCours(const TOptionsImprimableEmploi& o, Cardinal ressource,
                                         const std::vector<Cardinal>& ressources,
                                         const TypeDomaineHebdomadaire& semaine, Byte mois) {
  TCoursDansGrilleEmploi essai(genre_ == 6, ressource, ressources, o.GrilleAImprimer == GrilleLigneParSemaine, semaine,
                               mois);
  essai.Initialiser(o, true);
  return !essai.EstVide();
}

// Adds zero, one or several entries for one heading resource. A resource that cannot be read adds
// none, nor does one without changes in the printed weeks when only modified timetables are asked
// for.
void TRessourcesGrilles::AjouterEntrees(const TOptionsImprimableEmploi& o, Cardinal ressource,
                                        const std::vector<Cardinal>& ressources) {
  Byte genre = 6;
  if (genre_ != 6) {
    TGardePosition garde(UniteRessources);
    if (!LireRessourceCours(ressource)) return;
    // Kinds outside 1 to 5 are stored as 0. That keeps 6 for students alone, which the methods
    // reading an entry depend on to know whether Ressource is a student number.
    genre = ::Ressources()->Genre >= 1 && ::Ressources()->Genre <= 5 ? ::Ressources()->Genre : 0;
    if (o.GenererEmploisModifies) {
      // Only a timetable changed in the printed weeks.
      TypeDomaineHebdomadaire imprimees;
      if (o.GrilleAImprimer == GrilleMois) {
        for (Integer m = 1; m <= 13; ++m)
          if (o.MoisAImprimer.test(std::size_t(m))) imprimees += SemainesDuMois(m);
      } else {
        imprimees = PeriodeImpression(o);
      }
      // With weeks {10} modified and {8,9} printed the intersection is empty and the resource is
      // left out.
      if ((::Ressources()->SemainesModifiees * imprimees).EstVide()) return;
    }
  }
  const TypeDomaineHebdomadaire P = PeriodeImpression(o);
  // Valeur carries the month for a month grid, whose domain stays empty, and 0 for the other
  // types. The final 0 is the page: none noted yet.
  auto ajouter = [&](const TypeDomaineHebdomadaire& d, Byte valeur) {
    entrees_.push_back({ressource, genre, ressources, d, valeur, 0});
  };
  const bool utiles = o.RenduGrille.SeulementTranchesUtiles;
  switch (o.GrilleAImprimer) {
    case GrillePeriode:
      if (!P.EstVide()) ajouter(P, 0);
      break;
    case GrillePeriodesInchangees:
      for (const TypeDomaineHebdomadaire& d : DecouperPeriodes(o, ressources, P)) ajouter(d, 0);
      break;
    case GrilleSemaine:
      for (Integer s = kPremiereSemaine; s <= kDernierePosition; ++s)
        if (P.Contient(s)) ajouter(TypeDomaineHebdomadaire().Inclure(s), 0);
      break;
    // Fills grids of N weeks in ascending order: weeks 3 to 7 with N = 2 give {3,4}, {5,6} and
    // {7}. If week 4 has no course and only useful columns are printed, they become {3,5} and
    // {6,7}. N at 0 or below gives no grid.
    case GrilleLigneParSemaine: {
      TypeDomaineHebdomadaire R = P;
      const Integer N = o.NbLignesParGrille;
      while (!R.EstVide() && N > 0) {
        TypeDomaineHebdomadaire G;
        while (Compter(G) < N && !R.EstVide()) {
          const Integer w = Premiere(R);
          // The week leaves R before the course test, so a week that is skipped is not met again
          // and the loop ends.
          R.Exclure(w);
          const TypeDomaineHebdomadaire semaine = TypeDomaineHebdomadaire().Inclure(w);
          // A week without course does not use a line when only useful
          // columns are printed.
          if (utiles && !GrilleAvecCours(o, ressource, ressources, semaine, 0)) continue;
          G.Inclure(w);
        }
        if (!G.EstVide()) ajouter(G, 0);
      }
      break;
    }
    case GrilleMois:
      for (Integer m = 1; m <= 255; ++m) {
        if (!o.MoisAImprimer.test(std::size_t(m))) continue;
        // The month number alone designates the weeks here, which is why the domain passed is
        // empty.
        if (utiles && !GrilleAvecCours(o, ressource, ressources, {}, Byte(m))) continue;
        ajouter({}, Byte(m));
      }
      break;
    default:
      break;
  }
}

// --- Period split ------------------------------------------------------------------

void TRessourcesGrilles::DecouperListePeriodes(std::vector<TypeDomaineHebdomadaire>& liste,
                                               const TypeDomaineHebdomadaire& x) {
  // Cuts the list along the borders of x, so that afterwards each item lies wholly inside or
  // wholly outside x, and adds the weeks of x no item held. The list must be sorted by first week
  // with disjoint items, and stays so. With one item 1-10 and x = {4,5,12}, the result is 1-3,
  // 4-5, 6-10 and 12.
  if (x.EstVide()) return;
  std::vector<TypeDomaineHebdomadaire> nouvelle;
  auto runsEntre = [&](Integer de, Integer a) {
    if (de > a) return;
    for (const auto& r : IntervallesDeDomaine(x * TypeDomaineHebdomadaire::Intervalle(de, a))) nouvelle.push_back(r);
  };
  // w is the first week not dealt with yet; weeks of x between w and the next item are inserted
  // before that item, which keeps the order.
  Integer w = Premiere(x);
  for (const TypeDomaineHebdomadaire& e : liste) {
    const Integer debut = Premiere(e), fin = Derniere(e);
    if (debut > w) runsEntre(w, debut - 1);
    w = debut;
    const TypeDomaineHebdomadaire a = e * x, b = e - x;
    // x covers all of the item or none of it: nothing to cut, so it stays whole.
    if (a.EstVide() || b.EstVide()) {
      nouvelle.push_back(e);
      w = fin + 1;
      continue;
    }
    while (w <= fin) {
      // Each week of the item is in a or in b; taking the run from the side that holds w
      // alternates between the two at each border.
      const TypeDomaineHebdomadaire run = RunDepuis(a.Contient(w) ? a : b, w);
      if (run.EstVide()) {
        ++w;
        continue;
      }
      nouvelle.push_back(run);
      w = Derniere(run) + 1;
    }
  }
  // What x still holds after the last item; for an empty list this is the whole of x.
  if (Derniere(x) >= w) runsEntre(w, Derniere(x));
  liste = std::move(nouvelle);
}

// Splits the period into runs of weeks with the same courses and the same linked resources, by
// cutting the list at the weeks of each course and then at those of each resource linked to it.
// For a period 1-10, a course in weeks 4-6 with a teacher in week 5 only gives 1-3, 4, 5, 6 and
// 7-10.
std::vector<TypeDomaineHebdomadaire> TRessourcesGrilles::DecouperPeriodes(const TOptionsImprimableEmploi& o,
                                                                        const std::vector<Cardinal>& ressources,
                                                                        const TypeDomaineHebdomadaire& periode) {
  std::vector<TypeDomaineHebdomadaire> liste;
  TGardeRessourceCours gardeRessource;
  TGardeCours gardeCours;
  // At least 1, because the place of each course is divided by it below.
  const Integer parJour = std::max<Integer>(PlacesParJour(), 1);
  Integer premierJour, dernierJour;
  JoursExtremes(o, premierJour, dernierJour);
  const TParametresBase* base = ParametresBase();
  for (Cardinal r : ressources) {
    if (!LireRessourceCours(r)) continue;
    // Copied now, since the walk over the courses reads other resources into the same current
    // record.
    const Byte genreR = ::Ressources()->Genre;
    // The other kinds whose links split the periods.
    std::vector<Byte> genres;
    for (Byte k : {Byte(GenreClasse), Byte(GenrePartieTD), Byte(GenrePartieOption), Byte(GenreGroupe),
                   Byte(GenreProfesseur), Byte(GenreSalle)}) {
      // Links of the resource's own kind do not cut. For a class or a part, links to classes and
      // groups do not cut either; parts, teachers and rooms do.
      if (k == genreR) continue;
      if ((genreR == GenreClasse || genreR == GenrePartieTD || genreR == GenrePartieOption) &&
          (k == GenreClasse || k == GenreGroupe))
        continue;
      genres.push_back(k);
    }
    ParcourirCoursDeRessource(
        [&] {
          const TypeCours& c = *TableCours();
          const Cardinal cours = CoursCourant();
          // Courses without weeks, those of kind GC_Pere and those whose state is not a placed one
          // have no position in a grid and must not split it.
          if (c.Semaines.EstVide() || c.Genre == GC_Pere || !EtatPlace(c.Etat)) return false;
          // A place is day rank times places per day plus the slot: with 20 places per day, place
          // 47 is slot 7 of day rank 2.
          const Integer creneau = Integer(c.Place) % parJour, jour = Integer(c.Place) / parJour;
          // Keeps a course that overlaps the displayed hours even partly. Slot 7 with duration 2
          // covers 7 and 8: it counts for a grid starting at 8, not for one starting at 9.
          if (creneau > Integer(o.RenduGrille.HeureFin) || creneau + Integer(c.Duree) - 1 < Integer(o.RenduGrille.HeureDebut))
            return false;
          const Integer j = base ? base->JourOuvreDeRang(jour) : jour + 1;
          if (j < premierJour || j > dernierJour) return false;
          TypeDomaineHebdomadaire liees;
          SemainesRelationRessource(r, cours, true, liees, true, true);
          // Only the weeks where this resource is linked to the course, within the period; the
          // course's other weeks do not concern its grids.
          const TypeDomaineHebdomadaire W = periode * liees;
          // Makes the course current again before the walk over its resources, which takes no
          // course number.
          LireCours(cours);
          if (liste.empty()) liste = IntervallesDeDomaine(W);
          else DecouperListePeriodes(liste, W);
          for (Byte k : genres) {
            ParcourirRessourcesDuCoursDeGenre(
                k,
                [&] {
                  const Cardinal l = XiNumeroCourant(::Ressources());
                  TypeDomaineHebdomadaire v;
                  SemainesRelationRessource(l, cours, true, v, true, true);
                  LireCours(cours);
                  // Limited to W, so a linked resource cannot cut the list at weeks where the
                  // heading resource does not have the course.
                  DecouperListePeriodes(liste, v * W);
                  return false;
                },
                W, false);
          }
          return false;
        },
        false, false, false, periode);
  }
  // The weeks no run covers, merged by first week.
  TypeDomaineHebdomadaire couvert;
  for (const auto& e : liste) couvert += e;
  // Weeks without any retained course still get their grids, one per run, so the result covers the
  // whole period.
  for (const auto& r : IntervallesDeDomaine(periode - couvert)) liste.push_back(r);
  std::stable_sort(liste.begin(), liste.end(),
                   [](const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
                     return Premiere(a) < Premiere(b);
                   });
  return liste;
}

// --- Walking --------------------------------------------------------------------------

void TRessourcesGrilles::GrilleSuivante() {
  const Integer n = Integer(entrees_.size());
  // courante_ at -1 means before the first entry; that first step never reports a new resource.
  // For entries of resources 12, 12 and 15, nouvelleRessource_ is 0, 0, then 1.
  if (courante_ >= 0) {
    ++courante_;
    // The kind is compared along with the number, and the bound is tested first so that stepping
    // past the last entry reads nothing outside the list.
    nouvelleRessource_ = courante_ < n && (entrees_[std::size_t(courante_)].Genre !=
                                               entrees_[std::size_t(courante_ - 1)].Genre ||
                                           entrees_[std::size_t(courante_)].Ressource !=
                                               entrees_[std::size_t(courante_ - 1)].Ressource);
  } else {
    courante_ = 0;
    nouvelleRessource_ = 0;
  }
  if (courante_ >= n) {
    // Held at n, so further calls past the end change nothing.
    courante_ = n;
    fin_ = 1;
  } else {
    fin_ = 0;
  }
}

// Keys count from 1, as GrillesDeLaPage gives them. It places itself one entry before the target
// and lets GrilleSuivante do the step, so fin_ and nouvelleRessource_ are set as in a normal walk.
// A key out of range leaves the walk where it was.
void TRessourcesGrilles::AllerAGrille(Integer cle) {
  const Integer i = cle - 1;
  if (i < 0 || i >= Integer(entrees_.size())) return;
  courante_ = i - 1;
  GrilleSuivante();
}

// Null before the first entry and after the last. The pointer aims into entrees_, so it must not
// be kept across Vider or Preparer.
const TEntreeGrille* TRessourcesGrilles::EntreeCourante() const {
  return courante_ >= 0 && courante_ < Integer(entrees_.size()) ? &entrees_[std::size_t(courante_)] : nullptr;
}

void TRessourcesGrilles::DomaineCourant(TypeDomaineHebdomadaire& domaine) {
  const TEntreeGrille* e = EntreeCourante();
  domaine = e ? e->Domaine : TypeDomaineHebdomadaire{};
}

void TRessourcesGrilles::NoterPageGrille(Integer page) {
  if (courante_ >= 0 && courante_ < Integer(entrees_.size())) entrees_[std::size_t(courante_)].Page = page;
}

// Goes back to the nearest earlier page on which a grid was noted: with grids on pages 1 and 4,
// page 3 answers the resource of page 1. Several grids on that page give the first in entry order;
// 0 means none was found.
Cardinal TRessourcesGrilles::RessourceDeLaPage(Integer page) const {
  for (Integer p = page; p >= 1; --p)
    for (const TEntreeGrille& e : entrees_)
      if (e.Page == p) return e.Ressource;
  return 0;
}

// Keys from 1, grouped by resource number, entry order being kept within a resource. Three grids
// on the page for resources 20, 10 and 20 give the keys 2, 1, 3.
std::vector<Integer> TRessourcesGrilles::GrillesDeLaPage(Integer page) const {
  std::vector<std::pair<Cardinal, Integer>> t;
  for (std::size_t i = 0; i < entrees_.size(); ++i)
    if (entrees_[i].Page == page) t.push_back({entrees_[i].Ressource, Integer(i) + 1});
  std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Integer> r;
  for (const auto& p : t) r.push_back(p.second);
  return r;
}

std::unique_ptr<TCoursDansGrille> TRessourcesGrilles::CreerCoursDansGrille(const TOptionsImprimableGrille& options) {
  const TEntreeGrille* e = EntreeCourante();
  const auto* o = dynamic_cast<const TOptionsImprimableEmploi*>(&options);
  // Without a current entry the caller still receives an object, one with no resource and no week,
  // rather than a null pointer.
  if (!e) return std::make_unique<TCoursDansGrilleEmploi>(false, 0, std::vector<Cardinal>{}, false,
                                                           TypeDomaineHebdomadaire{}, 0);
  return std::make_unique<TCoursDansGrilleEmploi>(e->Genre == 6, e->Ressource, e->Ressources,
                                                  o && o->GrilleAImprimer == GrilleLigneParSemaine, e->Domaine,
                                                  e->Valeur);
}

// --- Texts of the current entry ----------------------------------------------------------

std::string TRessourcesGrilles::DesignationTitre(Cardinal ressource, Byte contenu, Byte complement) {
  TGardePosition garde(UniteRessources);
  if (!LireRessourceCours(ressource)) return "";
  const Byte genre = ::Ressources()->Genre;
  // The long label of a class or part (its class label) or of a room.
  std::string libelle;
  if (complement & ComplementLibelleLong) {
    if (genre == GenreClasse || genre == GenrePartieTD || genre == GenrePartieOption) LibelleClasseDe(ressource, libelle);
    else if (genre == GenreSalle) LibelleSalleDe(ressource, libelle);
    libelle = Rogner(libelle);
  }
  const std::string code = (contenu & TitreCode) ? Rogner(CodeRessourceCourante()) : "";
  // The name is also taken when it was not asked for but code and label are both empty, so that
  // the designation does not come out blank.
  std::string nom = (contenu & TitreNom) || (code.empty() && libelle.empty()) ? Rogner(NomRessourceCourante()) : "";
  if (genre == GenreProfesseur) {
    // A teacher's requested name is rebuilt with the title and first name the options ask for; the
    // label, never read for a teacher, is left out of the result.
    if (contenu & TitreNom)
      nom = Rogner(NomCompletProfesseur(complement & ComplementCivilite, complement & ComplementPrenom));
    return Rogner(Joindre(code, nom));
  }
  std::string d = Rogner(Joindre(code, Rogner(Joindre(nom, libelle))));
  if (genre == GenreSalle) {
    // A room with code B12, a capacity of 30 and 2 occurrences reads "B12 30 [2]". A capacity of 0
    // and a single occurrence are not shown.
    if ((complement & ComplementCapacite) && ::Ressources()->EffectifSaisi != 0)
      d += " " + std::to_string(::Ressources()->EffectifSaisi);
    if (::Ressources()->Occurrences() > 1) d += " [" + std::to_string(::Ressources()->Occurrences()) + "]";
  }
  return d;
}

std::string TRessourcesGrilles::TitreGrille(const TOptionsImprimableGrille& options, Integer variante, bool force) {
  // Cleared on each call, then set by the branches that were asked for dates or weeks but could
  // not write them; it describes the last title built.
  IndicateursTitre = 0;
  const TEntreeGrille* e = EntreeCourante();
  const auto* o = dynamic_cast<const TOptionsImprimableEmploi*>(&options);
  if (!e || !o) return "";
  const Byte C = o->ContenuTitre;
  std::string titre;
  std::string nomPeriode;
  bool avecPeriode = false;
  if (e->Genre == 6) {
    // The student, then his classes' designations between brackets.
    {
      TGardePosition garde(UniteEleves);
      if (XiLire(Eleves(), e->Ressource)) titre = Rogner(NomPrenomEleve());
    }
    std::string classes;
    for (Cardinal r : ClassesDeLEleve(e->Ressource)) {
      const std::string d = DesignationTitre(r, C, o->ComplementTitre);
      if (!d.empty()) classes += (classes.empty() ? "" : ", ") + d;
      // The first class whose calendar has this domain as a period supplies the name; later
      // classes are no longer asked.
      if (!avecPeriode && (C & TitrePeriodes)) avecPeriode = NomPeriodeDuDomaine(e->Domaine, r, nomPeriode);
    }
    if (!classes.empty()) titre += " (" + classes + ")";
  } else {
    // A class list's grid headed by a part, its lines merged under the
    // class: the class's designation.
    Cardinal designee = e->Ressource;
    // Only the designation moves up to the class. The period name below is still looked up in the
    // calendar of the entry's own resource, and a part without a class keeps its own designation.
    if (genre_ == GenreClasse && (o->FiltreCours & FiltreRegrouperParCle)) {
      TGardePosition garde(UniteRessources);
      if (LireRessourceCours(e->Ressource) && ::Ressources()->Genre != GenreClasse) {
        const Cardinal classe = ClasseDeRessourceCourante();
        if (classe != 0) designee = classe;
      }
    }
    titre = DesignationTitre(designee, C, o->ComplementTitre);
    avecPeriode = (C & TitrePeriodes) && NomPeriodeDuDomaine(e->Domaine, e->Ressource, nomPeriode);
  }
  // A domain with gaps has no single date range: {3,5} gets no dates and raises the indicator.
  // With force it is dated from week 3 to week 5.
  const bool unSeul = force || UnSeulIntervalle(e->Domaine);
  if (C & TitreDates) {
    // Month grids are tested first because their domain is empty and would otherwise end in the
    // branch without dates.
    if (e->Valeur != 0) {
      Word annee, mois, premier, dernier;
      if (BornesMoisImpression(e->Valeur, annee, mois, premier, dernier))
        titre += " - " + FormatSettings.LongMonthNames[mois - 1];
    } else if (avecPeriode) {
      titre += " - " + nomPeriode;
    } else if (unSeul && !e->Domaine.EstVide()) {
      Integer premier, dernier;
      JoursExtremes(options, premier, dernier);
      titre += " - " + LibelleDatesImpression(premier, dernier, e->Domaine, variante, "duau");
    } else {
      IndicateursTitre |= TitreSansDates;
    }
  }
  if (C & TitreSemaines) {
    auto texteSemaines = [](const TypeDomaineHebdomadaire& d) { return LibelleSemainesImpression(d, false); };
    if (e->Valeur != 0) {
      const TypeDomaineHebdomadaire d = SemainesDuMois(e->Valeur);
      if (!d.EstVide()) titre += " (" + texteSemaines(d) + ")";
    } else if (avecPeriode) {
      // The period name stands for both dates and weeks, so it is not written twice when both are
      // requested.
      if (!(C & TitreDates)) titre += " - " + nomPeriode;
    } else if (unSeul && !e->Domaine.EstVide()) {
      titre += " (" + texteSemaines(e->Domaine) + ")";
    } else {
      IndicateursTitre |= TitreSansSemaines;
    }
  }
  return titre;
}

// The meaning of colonne depends on the grid type: a day rank for the period and week grids, a
// week for one line per week, a day of the month for the month grid.
std::string TRessourcesGrilles::LibelleJour(Integer colonne, bool long_, const TOptionsImprimableGrille& options) {
  const TEntreeGrille* e = EntreeCourante();
  const auto* o = dynamic_cast<const TOptionsImprimableEmploi*>(&options);
  if (!e || !o) return "";
  const TParametresBase* b = ParametresBase();
  switch (o->GrilleAImprimer) {
    case GrillePeriode:
    case GrillePeriodesInchangees:
    case GrilleSemaine: {
      const Integer jour = b ? b->JourOuvreDeRang(colonne) : colonne + 1;
      std::string t = NomDuJour(jour, long_, true, false);
      // A date is added only when the grid covers exactly one week; over several weeks the column
      // has several dates.
      if (Compter(e->Domaine) == 1)
        t += " " + TMethodesDomaineZV::LibelleDomainePeriode(e->Domaine, jour, PremiereDateBase(), jour, "tiret dd mm");
      return t;
    }
    case GrilleLigneParSemaine: {
      if (o->AvecLibelleSemaineEnNumero)
        return TraduireCle("SupConstImpressionInitialeSemaine") + " " +
               TMethodesCalendrier::LibelleSemaine(colonne, false, PremiereDateBase());
      Integer premier, dernier;
      JoursExtremes(options, premier, dernier);
      const TypeDomaineHebdomadaire s = TypeDomaineHebdomadaire().Inclure(colonne);
      const std::string format = long_ ? "dd mmm" : "dd mm";
      std::string t = TMethodesDomaineZV::LibelleDomaineJour(s, premier, PremiereDateBase(), format);
      if (dernier != premier) t += " - " + TMethodesDomaineZV::LibelleDomaineJour(s, dernier, PremiereDateBase(), format);
      return t;
    }
    case GrilleMois: {
      Word annee, mois, premier, dernier;
      // BornesMoisImpression has to succeed first, as it fills the year and month that the day
      // limit is computed from. Otherwise the bare number is returned.
      if (long_ && BornesMoisImpression(e->Valeur, annee, mois, premier, dernier) && colonne >= 1 &&
          colonne <= TMethodesCalendrier::NombreJoursDuMois(annee, mois)) {
        const Integer j = JourDeDate(EncodeDate(annee, mois, Word(colonne)));
        // The remainder sends day 7 to index 0 and leaves 1 to 6 unchanged, the short names
        // starting with Sunday.
        return FormatSettings.ShortDayNames[j % 7] + " " + std::to_string(colonne);
      }
      return std::to_string(colonne);
    }
    default:
      return "";
  }
}

std::string TRessourcesGrilles::MentionJour(Integer colonne, Integer jour, const TOptionsImprimableGrille& options) {
  const TEntreeGrille* e = EntreeCourante();
  const auto* o = dynamic_cast<const TOptionsImprimableEmploi*>(&options);
  if (!e || !o) return "";
  const TParametresBase* b = ParametresBase();
  const TDateTime debut = PremiereDateBase();
  bool ferie = false;
  switch (o->GrilleAImprimer) {
    case GrillePeriode:
    case GrillePeriodesInchangees:
    case GrilleSemaine: {
      const Integer j = b ? b->JourOuvreDeRang(colonne) : colonne + 1;
      // The day must be a holiday in each week of the grid: for weeks {3,4}, a holiday in week 3
      // alone gives no mention. The loop stops at the first ordinary day, and an empty domain
      // gives no mention.
      ferie = !e->Domaine.EstVide();
      for (Integer s = kPremiereSemaine; s <= kDerniereSemaine && ferie; ++s)
        if (e->Domaine.Contient(s)) ferie = EstJourFerie(DateDuJourDeSemaineNumero(j, s, debut));
      break;
    }
    case GrilleLigneParSemaine: {
      // In this grid type the column is the week, so the day comes from jour instead.
      const Integer j = b ? b->JourOuvreDeRang(jour) : jour + 1;
      ferie = EstJourFerie(DateDuJourDeSemaineNumero(j, colonne, debut));
      break;
    }
    case GrilleMois: {
      Word annee, mois, premier, dernier;
      // The column is checked against the length of the month before EncodeDate is reached, so
      // column 31 of a 30-day month simply has no mention.
      ferie = BornesMoisImpression(e->Valeur, annee, mois, premier, dernier) && colonne >= 1 &&
              colonne <= TMethodesCalendrier::NombreJoursDuMois(annee, mois) &&
              EstJourFerie(EncodeDate(annee, mois, Word(colonne)));
      break;
    }
    default:
      break;
  }
  return ferie ? TraduireCle("SupGrilleFerie") : "";
}

void TRessourcesGrilles::AjouterRessourcesDisponibilite(Cardinal ressource, std::vector<Cardinal>& ressources,
                                                        std::set<Cardinal>& vues) {
  // vues holds the numbers already visited, which ends the recursion even if groups contain one
  // another; 0 is ignored.
  if (ressource == 0 || !vues.insert(ressource).second) return;
  const Byte genre = GenreDeRessource(ressource);
  if (genre == GenreGroupe) {
    // Members in record order; a group among them stands for its own.
    std::vector<Cardinal> membres;
    // The members are collected before any recursion, because the walk goes through the shared
    // current resource and a nested group starts a walk of its own.
    PourChaqueMembreDuGroupe(ressource, [&membres] {
      membres.push_back(XiNumeroCourant(::Ressources()));
      return false;
    });
    for (Cardinal m : membres) AjouterRessourcesDisponibilite(m, ressources, vues);
    return;
  }
  if (genre == GenrePartieTD || genre == GenrePartieOption) {
    const Cardinal classe = ClasseDeRessource(ressource);
    // Two parts of one class are different numbers in vues, so the class itself is searched for
    // here to be added only once.
    if (classe == 0 || std::find(ressources.begin(), ressources.end(), classe) != ressources.end()) return;
    ressources.push_back(classe);
    return;
  }
  if (std::find(ressources.begin(), ressources.end(), ressource) == ressources.end()) ressources.push_back(ressource);
}

// The matrix is returned without dimensions; CreerMatriceDisponibilites sizes it before any cell
// is used.
std::unique_ptr<TMatriceDisponibilitesZV> TRessourcesGrilles::NouvelleMatrice() const {
  return std::make_unique<TMatriceDisponibilitesZV>();
}

void TRessourcesGrilles::ParcourirPlaces(const TOptionsImprimableGrille& options, TCoordsUtilesGrille& coords,
                                         const std::function<void(Integer, Integer, Integer,
                                                                  const TypeDomaineHebdomadaire&)>& routine) const {
  const TEntreeGrille* e = EntreeCourante();
  const auto* o = dynamic_cast<const TOptionsImprimableEmploi*>(&options);
  if (!e || !o) return;
  const Integer colonnes = coords.NombreColonnes(), lignes = coords.NombreLignes();
  const Integer parJour = std::max<Integer>(PlacesParJour(), 1);
  const std::vector<Integer>& tranches = coords.Tranches();
  for (Integer c = 0; c < colonnes && c < Integer(tranches.size()); ++c) {
    const Integer cle = tranches[std::size_t(c)];
    // D receives the weeks the column stands for: one week for a line-per-week or month grid, the
    // entry's whole domain otherwise.
    TypeDomaineHebdomadaire D;
    Integer jourColonne = cle;
    if (o->GrilleAImprimer == GrilleLigneParSemaine) {
      D.Inclure(cle);
      // -1 marks that the column gives no day; the day is then read from each line.
      jourColonne = -1;
    } else if (o->GrilleAImprimer == GrilleMois) {
      Word annee, mois, premier, dernier;
      if (!BornesMoisImpression(e->Valeur, annee, mois, premier, dernier)) continue;
      const TDateTime date = EncodeDate(annee, mois, Word(cle));
      D.Inclure(TMethodesCalendrier::SemaineDeLaDate(false, date, PremiereDateBase()));
      // Brought down to a rank from 0, the form the place computation below expects.
      jourColonne = JourDeDate(date) - 1;
    } else {
      D = e->Domaine;
    }
    if (D.EstVide()) continue;
    for (Integer l = 0; l < lignes; ++l) {
      const Integer jour = jourColonne >= 0 ? jourColonne : coords.JourLigne(0, l);
      // The reverse of the split in DecouperPeriodes: with 20 places per day, day rank 2 and slot
      // 7 give place 47.
      routine(c, l, jour * parJour + Integer(coords.CreneauLigne(l)), D);
    }
  }
}

std::unique_ptr<TMatriceDisponibilites> TRessourcesGrilles::CreerMatriceDisponibilites(
    const TOptionsImprimableGrille& options, TCoordsUtilesGrille& coords) {
  const Byte montrees = options.RenduGrille.Disponibilites;
  const TEntreeGrille* e = EntreeCourante();
  // Null means there is no availability to draw, whereas the return just below gives a matrix with
  // its dimensions but no computed cell, for options that show neither unavailabilities nor
  // wishes.
  if (montrees == 0 || !e || !dynamic_cast<const TOptionsImprimableEmploi*>(&options)) return nullptr;
  std::unique_ptr<TMatriceDisponibilitesZV> m = NouvelleMatrice();
  m->Dimensionner(coords.NombreColonnes(), coords.NombreLignes());
  if (!(montrees & (DispoIndisponibilites | DispoVoeux))) return m;
  // A student's availability is that of his classes; a group's that of its
  // members, a part's that of the class that carries it.
  std::vector<Cardinal> ressources;
  std::set<Cardinal> vues;
  for (Cardinal r : e->Genre == 6 ? ClassesDeLEleve(e->Ressource) : std::vector<Cardinal>{e->Ressource})
    AjouterRessourcesDisponibilite(r, ressources, vues);
  // The resource list is built once and used for all cells; only the place and the weeks change
  // from one cell to the next.
  ParcourirPlaces(options, coords, [&](Integer c, Integer l, Integer place, const TypeDomaineHebdomadaire& D) {
    if (auto* cellule = dynamic_cast<TDisponibilitesImp*>(m->Cellule(c, l)))
      CalculerDisponibilite(options, ressources, place, D, *cellule);
  });
  return m;
}
