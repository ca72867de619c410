// The table of the occupation list: the rows of the extracted resources of
// a kind filled from their courses, their totals and the texts of the
// current resource.
#include <algorithm>
#include <memory>

#include "data/courses/SupCours.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/settings/TauxOccupation.h"

namespace {

// The one table behind the functions below. Pointers given out by Ordre and Ligne lead into its
// map and die when the rows are cleared or the table is replaced.
std::unique_ptr<TTableOccupation> table;

using Semaines = TypeDomaineHebdomadaire;

Semaines Semaine(Integer s) { return Semaines::Intervalle(s, s); }
// Read from the preferences at each call, so a change of the working weeks between a computation
// and its display shows in the texts without the rows being recomputed.
const Semaines& Domaine() { return ParametresUtilisateur()->Valeurs().DomaineTravail; }

bool SalleMultiple(const TFicheRessource& r) { return r.Genre == GenreSalle && r.Occurrences() > 1; }

bool EstPartie(Byte genre) { return genre == GenrePartieTD || genre == GenrePartieOption; }

// The classes list shows the TD and option parts under their classes.
bool AvecParties(Byte genre) { return genre == GenreClasse && OptionsComposition[GenreClasse]; }

// The extracted resources of the kind in the list's order (their own
// relation lines, listed and extracted); for classes whose parts are
// shown, each class followed by the parts listed under it.
std::vector<Cardinal> RessourcesExtraites(Byte genre) {
  std::vector<Cardinal> v;
  // The same condition selects the links in CalculerOccupationRessources; the two must agree for
  // the parts' courses to be counted.
  const bool parties = AvecParties(genre);
  ParcourirRelationsRessourcesDeGenre(2, genre, parties, [&] {
    const TFicheRelationRessource& f = *RelationsRessources();
    const bool ligne = f.Ressource1 == f.Ressource2 || (parties && EstPartie(f.Genre2));
    // A part met under several classes is kept once, at its first place. The order of this list
    // becomes Rang1.
    if (ligne && std::find(v.begin(), v.end(), f.Ressource2) == v.end()) v.push_back(f.Ressource2);
    return false;
  });
  return v;
}

// The row of a resource, made when missing (its places offered then enter
// the per-week totals, but for a room of several occurrences). `cree` tells
// whether it was made now.
TAffichageOccupation& LigneDe(Cardinal ressource, Integer rang, const TOptionsOccupation& o, bool& cree) {
  // An existing row is returned untouched, so its places enter the weekly totals once however many
  // courses lead here.
  auto it = table->Lignes.find(ressource);
  cree = it == table->Lignes.end();
  if (!cree) return it->second;
  TAffichageOccupation& a = table->Lignes[ressource];
  a.NumeroRessource = ressource;
  a.Rang1 = rang;
  // The record number separates rows of equal rank in Ordre.
  a.Rang2 = Integer(ressource);
  TFicheRessource r{};
  if (XiCopierFiche(Ressources(), ressource, &r)) {
    a.SalleMultiple = SalleMultiple(r);
    a.Occurrences = std::max<Integer>(1, r.Occurrences());
  }
  // Makes the resource current, because PlacesSemaineRessource counts for the current one. The
  // caller's current resource is therefore moved.
  if (!a.SalleMultiple && XiLire(Ressources(), ressource)) {
    for (Integer s = 1; s <= 52; ++s)
      if (Domaine().Contient(s))
        table->PlacesSemaines[std::size_t(s - 1)] += PlacesDisponibles(PlacesSemaineRessource(s), o.Totale);
  }
  return a;
}

}  // namespace

std::vector<const TAffichageOccupation*> TTableOccupation::Ordre() const {
  std::vector<const TAffichageOccupation*> v;
  // The addresses are those of the map's own rows, which stay put while other rows are added.
  for (const auto& [r, a] : Lignes) v.push_back(&a);
  std::stable_sort(v.begin(), v.end(), [](const TAffichageOccupation* a, const TAffichageOccupation* b) {
    return a->Rang1 != b->Rang1 ? a->Rang1 < b->Rang1 : a->Rang2 < b->Rang2;
  });
  return v;
}

const TAffichageOccupation* TTableOccupation::Ligne(Cardinal ressource) const {
  auto it = Lignes.find(ressource);
  return it == Lignes.end() ? nullptr : &it->second;
}

TTableOccupation* TableOccupation() { return table.get(); }
// Replaces a table already there, which frees its rows.
void CreerTableOccupation() { table = std::make_unique<TTableOccupation>(); }
void LibererTableOccupation() { table.reset(); }

TPlacesSemaine PlacesSemaineRessource(Integer semaine) {
  TPlacesSemaine p;
  // An out-of-range week answers zero counts without building a week set for it.
  if (semaine < 1 || semaine > 52) return p;
  p.Toutes = NombrePlacesSemaines(Semaine(semaine));
  p.Exclues = PlacesFermeesParSemaine(Semaine(semaine));
  p.Indisponibles = PlacesIndisponiblesRessource(Semaine(semaine));
  p.Feriee = SemaineEntierementFeriee(semaine);
  return p;
}

bool CalculerOccupationRessources(Byte genre, const std::function<bool()>& arreter) {
  if (!table) CreerTableOccupation();
  // Emptied in place, so the pointer answered by TableOccupation stays good while pointers to rows
  // do not.
  table->Lignes.clear();
  table->MinutesSemaines.fill(0);
  table->PlacesSemaines.fill(0);
  const TOptionsOccupation o = OptionsOccupation();
  // The walks and reads below move the current course, resource and relation, hence a guard on
  // each of the three.
  TGardePosition gardeCours(UniteCours);
  TGardePosition gardeRessources(UniteRessources);
  TGardePosition gardeRelations(UniteRelationsRessources);
  const std::vector<Cardinal> extraites = RessourcesExtraites(genre);
  // Ranks start at 1, and -1 marks a resource outside the list; the pair filter below relies on
  // that sign.
  auto rangDe = [&](Cardinal r) {
    auto it = std::find(extraites.begin(), extraites.end(), r);
    return it == extraites.end() ? -1 : Integer(it - extraites.begin()) + 1;
  };
  bool interrompu = false;
  // Each course and its links to the extracted resources of the kind.
  std::vector<std::pair<Cardinal, Cardinal>> paires;  // course, link
  // The pairs are gathered first and handled afterwards, because the handling reads other courses
  // and resources and would move the current records under these walks.
  PourChaqueCours([&] {
    const TypeCours& c = *TableCours();
    // A parent course is passed over and its children are taken by themselves, which keeps the
    // same hours from entering twice.
    if (c.Genre == GC_Pere || (o.CoursExtraits && !c.Extrait)) return false;
    const Cardinal cours = CoursCourant();
    ParcourirRelationsDeCours(cours, [&] {
      const TypeRelationCours& l = *TableRelationsCours();
      const bool genreListe = l.Genre == genre || (AvecParties(genre) && EstPartie(l.Genre));
      if (genreListe && rangDe(l.Ressource) > 0) paires.emplace_back(cours, XiNumeroCourant(TableRelationsCours()));
      return false;
    });
    return false;
  });
  for (const auto& [cours, lien] : paires) {
    if (arreter && arreter()) {
      interrompu = true;
      break;
    }
    TypeRelationCours l{};
    // The link is copied so that later reads cannot change it. LireCours makes the course current,
    // as TableCours and MinutesCoursDansSemaines need below; a pair that cannot be read is
    // skipped.
    if (!XiCopierFiche(TableRelationsCours(), lien, &l) || !LireCours(cours)) continue;
    bool cree = false;
    // The reference stays good through the loop body, since adding map rows does not move existing
    // ones.
    TAffichageOccupation& a = LigneDe(l.Ressource, rangDe(l.Ressource), o, cree);
    if (a.SalleMultiple) {
      // Valued once, on its first course, over every working week.
      if (!cree || !XiLire(Ressources(), l.Ressource)) continue;
      for (Integer s = 1; s <= 52; ++s)
        if (Domaine().Contient(s)) a.Fixer(s, ServicesTauxOccupation.OccupationMaximaleSalle(Semaine(s)));
      continue;
    }
    // A week must be in the three sets: working weeks 1-40, link 1-20 and course 10-30 leave
    // 10-20.
    const Semaines w = Domaine() * l.Semaines * TableCours()->Semaines;
    for (Integer s = 1; s <= 52; ++s) {
      if (!w.Contient(s)) continue;
      const Integer minutes = MinutesCoursDansSemaines(Semaine(s), o.CoursNonPlaces);
      if (minutes == 0) continue;
      // Courses add up in minutes: 90 then 60 in the same week give 150. Rates come later, once
      // the sums are complete.
      a.Fixer(s, a.Valeur(s) + minutes);
      // Stays in minutes even when the rows turn into rates, which is what
      // TexteTotalSemaineOccupation expects.
      table->MinutesSemaines[std::size_t(s - 1)] += minutes;
    }
  }
  // Stopped here, the rows hold minutes with totals still 0, and resources without a course have
  // no row.
  if (interrompu) return false;
  // The totals.
  if (!Domaine().EstVide()) {
    for (auto& [r, a] : table->Lignes) {
      // The places lambda counts for the current resource, so the row's own must be read first; a
      // row whose resource cannot be read keeps its minutes and a total of 0.
      if (!XiLire(Ressources(), r)) continue;
      const bool fini = CalculerTotalOccupation(
          a, Domaine(), o, NombrePlacesParHeure(), [](Integer s) { return PlacesSemaineRessource(s); },
          arreter ? [&](Integer) { return arreter(); } : std::function<bool(Integer)>());
      if (!fini) return false;
    }
  }
  // The resources without a course.
  for (Cardinal r : extraites) {
    bool cree = false;
    // Rows already there are left alone. New ones come after the totals and so keep zeros, yet
    // their places still enter the weekly totals and lower the rate of the totals row.
    LigneDe(r, rangDe(r), o, cree);
  }
  return true;
}

bool CalculerOccupationProfesseurs(const std::function<bool()>& arreter) {
  return CalculerOccupationRessources(GenreProfesseur, arreter);
}
bool CalculerOccupationClasses(const std::function<bool()>& arreter) {
  return CalculerOccupationRessources(GenreClasse, arreter);
}
bool CalculerOccupationSalles(const std::function<bool()>& arreter) {
  return CalculerOccupationRessources(GenreSalle, arreter);
}

// --- texts of the current resource ----------------------------------------------------------

namespace {

const TAffichageOccupation* LigneCourante() {
  // A null row here turns into "?" in the texts.
  if (!table || !Ressources() || UniteRessources.Courant() == 0) return nullptr;
  return table->Ligne(XiNumeroCourant(Ressources()));
}

}  // namespace

std::string TexteOccupationSemaine(Integer semaine, bool& surOccupee) {
  // The row and the places both follow the current resource, so the caller must position it before
  // asking.
  return TexteValeurOccupation(LigneCourante(), semaine, PlacesSemaineRessource(semaine), OptionsOccupation(),
                               NombrePlacesParHeure(), surOccupee);
}

std::string TexteOccupationTotale() {
  TPlacesSemaine somme;
  for (Integer s = 1; s <= 52; ++s) {
    if (!Domaine().Contient(s)) continue;
    const TPlacesSemaine p = PlacesSemaineRessource(s);
    // Sums every working week, holiday weeks included. Feriee is not carried over, as
    // TexteTotalOccupation does not read it.
    somme.Toutes += p.Toutes;
    somme.Exclues += p.Exclues;
    somme.Indisponibles += p.Indisponibles;
  }
  return TexteTotalOccupation(LigneCourante(), somme, OptionsOccupation(), NombrePlacesParHeure());
}

std::string TexteTotalSemaine(Integer semaine) {
  if (!table || semaine < 1 || semaine > 52) return "?";
  const std::size_t i = std::size_t(semaine - 1);
  // The 64-bit sums are narrowed to the 32-bit values the text function takes.
  return TexteTotalSemaineOccupation(Integer(table->MinutesSemaines[i]), Integer(table->PlacesSemaines[i]),
                                     SemaineEntierementFeriee(semaine), OptionsOccupation(), NombrePlacesParHeure());
}

std::string OccupationEnCsv() {
  if (!table || !Ressources()) return {};
  TGardePosition garde(UniteRessources);
  std::string csv;
  for (const TAffichageOccupation* a : table->Ordre()) {
    // The name and the texts below read the current resource. A row whose resource cannot be read
    // gets no line, though its minutes and places remain in the totals row.
    if (!XiLire(Ressources(), a->NumeroRessource)) continue;
    csv += NomRessourceCourante();
    for (Integer s = 1; s <= 52; ++s) {
      if (!Domaine().Contient(s)) continue;
      // TexteOccupationSemaine sets it afresh for each cell.
      bool surOccupee = false;
      const std::string texte = TexteOccupationSemaine(s, surOccupee);
      csv += ";" + texte + (surOccupee ? "!" : "");
    }
    csv += ";" + TexteOccupationTotale() + "\n";
  }
  // This line ends after the weeks, one field shorter than the resource lines.
  csv += "Totaux";
  for (Integer s = 1; s <= 52; ++s)
    if (Domaine().Contient(s)) csv += ";" + TexteTotalSemaine(s);
  return csv + "\n";
}

std::vector<Cardinal> ExtraireRessourcesOccupeesPlusDe100(Byte genre, bool& fini,
                                                           const std::function<bool()>& arreter) {
  std::vector<Cardinal> occupees;
  // Stays false on the early returns, so an empty answer with `fini` true means that no resource
  // is over-occupied.
  fini = false;
  if (!Ressources() || !RelationsRessources()) return occupees;
  // Every resource of the kind extracted, so that the table counts them all.
  std::vector<Cardinal> toutes;
  {
    // The block ends the guard before the extraction is changed.
    TGardePosition garde(UniteRessources);
    PourChaqueRessourceDeGenre(static_cast<TGenreRessource>(genre), [&] {
      toutes.push_back(UniteRessources.Courant());
      return false;
    });
  }
  // Must come before the computation, since RessourcesExtraites lists extracted resources only; a
  // resource left out would get no row.
  ExtraireRessourcesListe(genre, toutes);
  CreerTableOccupation();
  if (!CalculerOccupationRessources(genre, arreter)) {
    // Stopped: the resources stay as they were before the command.
    return occupees;
  }
  // The options and places per hour must match those of the computation just done, as they decide
  // whether the row values are read as minutes or as percentages.
  const TOptionsOccupation o = OptionsOccupation();
  const Integer placesParHeure = NombrePlacesParHeure();
  {
    TGardePosition garde(UniteRessources);
    for (const auto& [ressource, ligne] : table->Lignes) {
      // The parts shown under the classes never decide the extraction.
      if (!XiLire(Ressources(), ressource) || Ressources()->Genre != genre) continue;
      // Counts places for the resource read just above. The map is walked by key, so the answer is
      // in ascending record number, not in the order of Ordre.
      if (LigneSurOccupee(ligne, Domaine(), o, placesParHeure, PlacesSemaineRessource)) occupees.push_back(ressource);
    }
  }
  // Comes after the walk and replaces the full extraction made above. The table is not rebuilt
  // here and still has the rows of the resources dropped.
  ExtraireRessourcesListe(genre, occupees);
  SignalerModificationDonnees();
  fini = true;
  return occupees;
}
