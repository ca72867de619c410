/*
 * Prepares the rows of the course detail dialogs from the course, subject and family tables. For
 * sessions, CoursDetailDuCoursCourant copies the current course or its children into plain
 * records, LignesSeances expands these into rows, and TrierLignesSeances orders and hides rows in
 * place, without further table access. For a heading, LignesDetailRubrique goes from the
 * sub-family to its subjects and on to their courses, and MinutesCoursSurSemaines values each
 * course kept.
 */
#include "viewmodel/courses/SupDetailCours.h"

#include <algorithm>
#include <map>
#include <utility>

#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "data/courses/SupRelationParenteCours.h"

// Sessions are dealt one per week, pass after pass: 5 sessions over weeks 3 and 7 give 3, 7 in
// pass 0, 3, 7 in pass 1 and 3 in pass 2. Sessions without place only add to a single total.
std::vector<TLigneSeance> LignesSeances(const std::vector<TCoursDetail>& cours) {
  std::vector<TLigneSeance> lignes;
  Integer sansPlace = 0;
  std::map<std::pair<Cardinal, Cardinal>, Integer> resumes;
  for (const TCoursDetail& c : cours) {
    if (!c.AvecPlace) {
      sansPlace += c.Seances;
      continue;
    }
    Integer ecrites = 0;
    for (Integer tour = 0; ecrites < c.Seances; ++tour) {
      const Integer avant = ecrites;
      for (Integer s = kPremiereSemaine; s <= kDerniereSemaine && ecrites < c.Seances; ++s) {
        if (!c.Semaines.Contient(s)) continue;
        TLigneSeance l;
        l.Cours = c.Numero;
        l.AvecPlace = true;
        l.Place = c.Place;
        l.Duree = c.Duree;
        l.Semaine = s;
        l.Tour = tour;
        lignes.push_back(l);
        ++ecrites;
        // Counting rows actually written means no summary can show 0 sessions; the map's key order
        // gives the order by place, then duration.
        ++resumes[{c.Place, c.Duree}];
      }
      if (ecrites == avant) break;  // no week: the pass wrote nothing
    }
  }
  if (sansPlace > 0) {
    TLigneSeance l;
    l.Resume = true;
    l.Nombre = sansPlace;
    lignes.push_back(l);
  }
  for (const auto& [cle, nombre] : resumes) {
    TLigneSeance l;
    l.Resume = true;
    l.AvecPlace = true;
    l.Place = cle.first;
    l.Duree = cle.second;
    l.Nombre = nombre;
    lignes.push_back(l);
  }
  return lignes;
}

Integer TrierLignesSeances(std::vector<TLigneSeance>& lignes, Integer colonne) {
  const bool parDate = colonne == 2 || colonne == 3;
  // Visibility is recomputed for every row at each sort, so summaries hidden by a date sort return
  // with a sort by place.
  for (TLigneSeance& l : lignes) l.Visible = !(parDate && l.Resume);
  std::stable_sort(lignes.begin(), lignes.end(), [parDate](const TLigneSeance& a, const TLigneSeance& b) {
    if (a.Visible != b.Visible) return a.Visible;
    // The pass comes before the week: week 7 of pass 0 precedes week 3 of pass 1.
    if (parDate) return std::pair(a.Tour, a.Semaine) < std::pair(b.Tour, b.Semaine);
    // By place, the rows without place first; a summary after its sessions.
    const auto cle = [](const TLigneSeance& l) {
      return std::tuple(l.AvecPlace ? 1 : 0, l.Place, l.Duree, l.Resume ? 1 : 0);
    };
    return cle(a) < cle(b);
  });
  return Integer(std::count_if(lignes.begin(), lignes.end(), [](const TLigneSeance& l) { return l.Visible; }));
}

// 5 sessions of 60 minutes over 7 potential weeks make 300 minutes, or 42 a week with 6 left over.
// Asking for one of the first 6 potential weeks gives 43, the seventh gives 42, and the weeks add
// up to 300 again.
Integer MoyenneHebdomadaireNonPlace(Integer minutesSeance, Integer seances,
                                    const TypeDomaineHebdomadaire& potentielles,
                                    const TypeDomaineHebdomadaire& demandees) {
  const Integer semaines = TMethodesDomaine::NombreSemaines(potentielles);
  if (semaines == 0) return 0;
  const Integer total = minutesSeance * seances;
  Integer moyenne = total / semaines;
  const Integer reste = total % semaines;
  if (TMethodesDomaine::NombreSemaines(demandees) == 1) {
    const Integer semaine = TMethodesDomaine::PremiereSemaine(demandees);
    if (potentielles.Contient(semaine) && TMethodesDomaine::RangSemaine(semaine, potentielles) <= reste) ++moyenne;
  }
  return moyenne;
}

namespace {

TCoursDetail Detail(Cardinal numero) {
  const TypeCours c = CopieCours(numero);
  TCoursDetail d;
  d.Numero = numero;
  d.AvecPlace = c.Place != PlaceIndefinie();
  d.Place = c.Place;
  d.Duree = c.Duree;
  // A course with fixed sessions has one session a week.
  d.Seances = c.SeancesMobiles ? Integer(c.NombreSeances) : TMethodesDomaine::NombreSemaines(c.Semaines);
  d.Semaines = c.Semaines;
  return d;
}

}  // namespace

std::vector<TCoursDetail> CoursDetailDuCoursCourant() {
  const Cardinal courant = CoursCourant();
  if (courant == 0 || !ExisteCours(courant)) return {};
  const TypeCours c = CopieCours(courant);
  std::vector<TCoursDetail> cours;
  if (c.Genre == GC_Pere) {
    for (Cardinal fils : CoursFils()) cours.push_back(Detail(fils));
    // Makes the starting course the current one again after the children have been read.
    LireCours(courant);
  } else {
    // A single course without place gives no detail at all, whereas an unplaced child of a parent
    // is kept and ends up in the summary without place.
    if (c.Place == PlaceIndefinie()) return {};
    cours.push_back(Detail(courant));
  }
  return cours;
}

// A placed course counts whatever `nonPlaces` says. An unplaced mobile one of 6 sessions of 60
// minutes, with 5 of its 10 potential weeks counted, gives 60 * 6 * 5 / 10 = 180.
Integer MinutesCoursSurSemaines(const TypeCours& c, const TypeDomaineHebdomadaire& comptees, Integer minutesPlace,
                                bool nonPlaces) {
  const Integer seance = Integer(c.Duree) * minutesPlace;
  const Integer semaines = TMethodesDomaine::NombreSemaines(comptees);
  if (EtatPlace(c.Etat)) return seance * semaines;
  if (!nonPlaces) return 0;
  if (!c.SeancesMobiles) return seance * semaines;
  const Integer potentielles = TMethodesDomaine::NombreSemaines(c.SemainesPotentielles);
  if (potentielles == 0) return 0;
  // Dividing last limits the rounding loss: 360 minutes over 7 weeks, 5 of them counted, give 257,
  // but 255 if divided first.
  return seance * Integer(c.NombreSeances) * semaines / potentielles;
}

std::vector<TLigneDetailRubrique> LignesDetailRubrique(Cardinal rubrique, const TypeDomaineHebdomadaire& semaines,
                                                       Cardinal professeur) {
  std::vector<TLigneDetailRubrique> lignes;
  if (rubrique == 0 || !TableCours() || !SousFamilles() || !RelationsFamille() || !TableMatieres()) return lignes;
  // Subject numbers are collected first, so the reads of subjects and courses below happen outside
  // the walk over the family's links.
  std::vector<Cardinal> matieres;
  {
    TGardePosition garde(UniteSousFamilles);
    TGardePosition gardeRelation(UniteRelationsFamille);
    if (!XiLire(SousFamilles(), rubrique)) return lignes;
    PourChaqueRelationDeSousFamille([&] {
      matieres.push_back(RelationsFamille()->Element);
      return false;
    });
  }
  const Integer parHeure = BlocPreferencesBase.PlacesParHeure();
  // 4 places per hour make 15 minutes each; without a usable setting a place counts 30 minutes.
  const Integer minutesPlace = parHeure > 0 ? 60 / parHeure : 30;
  // Without user parameters, unplaced courses are counted.
  const bool nonPlaces = !ParametresUtilisateur() || ParametresUtilisateur()->Valeurs().CompterCoursNonPlaces;
  TGardeCours gardeCours;
  TGardePosition gardeMatiere(UniteMatieres);
  for (Cardinal m : matieres) {
    if (!XiLire(TableMatieres(), m)) continue;
    std::vector<Cardinal> cours;
    ParcourirCoursDeMatiere([&] {
      cours.push_back(CoursCourant());
      return false;
    });
    for (Cardinal n : cours) {
      if (!LireCours(n)) continue;
      // A copy, because the record is still needed after the walk over the course's links.
      const TypeCours c = *TableCours();
      if (c.Genre == GC_Pere) continue;
      const TypeDomaineHebdomadaire siennes = EtatPlace(c.Etat) ? c.Semaines : c.SemainesPotentielles;
      if ((siennes * semaines).EstVide()) continue;
      TypeDomaineHebdomadaire comptees;
      if (professeur != 0) {
        ParcourirRessourcesDuCours(
            [&] {
              // Weeks are united, so a teacher linked twice to the course in the same week counts
              // once.
              if (TableRelationsCours()->Ressource == professeur) comptees += TableRelationsCours()->Semaines;
              return false;
            },
            true, semaines, true);
        comptees = comptees * semaines;
      } else {
        comptees = siennes * semaines;
      }
      if (comptees.EstVide()) continue;
      // An unplaced course the user does not count still gets its row, with 0 minutes.
      lignes.push_back({n, c.ClesTri[0], c.ClesTri[1], MinutesCoursSurSemaines(c, comptees, minutesPlace, nonPlaces)});
    }
  }
  // Courses with equal keys stay in the order in which subjects and courses were walked.
  std::stable_sort(lignes.begin(), lignes.end(), [](const TLigneDetailRubrique& a, const TLigneDetailRubrique& b) {
    return a.Cle1 != b.Cle1 ? a.Cle1 < b.Cle1 : a.Cle2 < b.Cle2;
  });
  return lignes;
}
