// The data of the room group management screen.
#include "viewmodel/settings/GestionGroupesSalles.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/Sites.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "viewmodel/settings/GroupesDeSalles.h"

// For each week and place, the group's count of rooms in use, with flag bits beside it in the
// cell. Null outside the run between InitialiserGestionGroupe and TerminerGestionGroupe.
std::unique_ptr<TDisponibilite> OccupationGroupe;
// Weeks 1 to 52 hold the rooms needed; grid 0 is no week but counts, place by place, the added
// rooms with no course there in the modifiable weeks.
std::unique_ptr<TDisponibilite> BesoinsGroupe;
// CapaciteSallesGroupe slots during a run: first the empty ones for missing rooms, then the rooms,
// then zeros to the end.
std::vector<Cardinal> SallesGroupe;
// Linked rooms taken out but not yet saved, kept sorted by number.
std::vector<Cardinal> SallesRetirees;
Cardinal GroupeCourant = 0;
// The group's number of occurrences, the limit on linked and added rooms together.
Integer NombreSallesGroupe = 0;
// Rooms of the group still in its list; those added in this run are counted apart until saved.
Integer NombreSallesLiees = 0;
Integer NombreSallesAjoutees = 0;
Integer NombreSallesManquantes = 0;
Integer OccupationMax = 0;
// The peak over the modifiable weeks only, where OccupationMax covers the whole year.
Integer OccupationMaxModifiable = 0;
// Set by MarquerCoursDuGroupe and cleared by the restoration, so a second restoration does
// nothing.
bool RestaurationPendante = false;
bool AucunCoursDuGroupe = false;

namespace {

using Semaines = TypeDomaineHebdomadaire;

// The bit of a course's working family bits that keeps its extraction flag
// while the management run shows the group's courses.
constexpr Byte BF_ExtractionSauvee = 0x80;

Semaines Modifiables() { return ParametresTraitement()->DomaineModifiable(true); }

// A place outside the grid reads as 0: no room in use and not unavailable.
Cardinal Cellule(const TDisponibilite& d, Integer semaine, Integer place) {
  const TGrilleDisponibilite& g = d.Grilles[std::size_t(semaine)];
  return place >= 0 && std::size_t(place) < g.size() ? g[std::size_t(place)] : 0;
}

Integer Valeur(const TDisponibilite& d, Integer semaine, Integer place) {
  return Integer(Cellule(d, semaine, place) & MasqueValeurCellule);
}

// The number of the undefined place doubles as the count of real ones, which run from 0 to just
// below it.
Integer PlacesSemaine() { return Integer(PlaceIndefinie()); }

// The placed courses of the current resource (not parents; states 1, 2, 5)
// over the weeks, with the weeks of each link met with the course's weeks.
void PourChaqueCoursPlace(const Semaines& semaines,
                          const std::function<bool(const TypeCours& c, const Semaines& s)>& routine) {
  // Works on whichever resource is current, so callers must read the room first.
  const Cardinal ressource = XiNumeroCourant(Ressources());
  ParcourirCoursLiesARessource(
      ressource,
      [&] {
        const TypeCours c = *TableCours();
        if (c.Genre == GC_Pere || !EtatPlace(c.Etat) || c.Place >= PlaceIndefinie()) return false;
        const Semaines s = TableRelationsCours()->Semaines * c.Semaines * Semaines::Intervalle(1, 52);
        return routine(c, s);
      },
      semaines, false, false, true);
}

bool Contient(const std::vector<Cardinal>& v, Cardinal x) { return std::find(v.begin(), v.end(), x) != v.end(); }

}  // namespace

// The group must be the current resource on entry. The linked rooms are counted before the needs,
// since CalculerBesoinsGroupe uses both their number and their slots.
void InitialiserGestionGroupe() {
  TGardePosition garde(UniteRessources);
  const Semaines modifiables = Modifiables();
  OccupationGroupe = CreerDisponibilite(modifiables);
  BesoinsGroupe = CreerDisponibilite(modifiables);
  GroupeCourant = XiNumeroCourant(Ressources());
  NombreSallesGroupe = Ressources() ? Ressources()->Occurrences() : 0;
  // The result stays available through DisponibiliteCalculee as the starting point of each
  // recount, until TerminerGestionGroupe frees it.
  CalculerDisponibiliteRessourceCourante(true, Semaines::Intervalle(1, 52), nullptr);
  if (const TDisponibilite* d = DisponibiliteCalculee()) {
    CopierDisponibilites(*d, *OccupationGroupe);
    CopierDisponibilites(*d, *BesoinsGroupe);
    OccupationGroupe->Semaines = modifiables;
    BesoinsGroupe->Semaines = modifiables;
  }
  // Copied along with the rest, grid 0 must be emptied before it can count free added rooms.
  ViderGrilleDisponibilite(BesoinsGroupe->Grilles[0]);
  NombreSallesAjoutees = 0;
  SallesGroupe.assign(CapaciteSallesGroupe, 0);
  CompterSallesGroupe();
  CalculerBesoinsGroupe();
  SallesRetirees.clear();
}

void CompterSallesGroupe() {
  if (!Ressources()) return;
  TGardePosition garde(UniteRessources);
  if (!XiLire(Ressources(), GroupeCourant)) return;
  Integer n = 0;
  // Rooms fill the slots from 0; CalculerBesoinsGroupe moves them behind the empty ones
  // afterwards. One past the capacity is neither stored nor counted.
  ParcourirSallesEnRelation([&] {
    if (n < CapaciteSallesGroupe) SallesGroupe[std::size_t(n++)] = XiNumeroCourant(Ressources());
    return false;
  });
  NombreSallesLiees = n;
}

// Takes, for each place, the highest count over the weeks, then the highest over the places. The
// grids and NombreSallesLiees must be up to date before the call.
void CalculerBesoinsGroupe() {
  if (!OccupationGroupe || !BesoinsGroupe) return;
  const Semaines modifiables = Modifiables();
  Integer maxAnnee = 0, maxModifiable = 0, manquantes = 0;
  for (Integer p = 0; p < PlacesSemaine(); ++p) {
    Integer m = 0, m2 = 0, b = 0;
    for (Integer w = 1; w <= 52; ++w) {
      const Integer o = Valeur(*OccupationGroupe, w, p);
      m = std::max(m, o);
      if (modifiables.Contient(w)) {
        m2 = std::max(m2, o);
        b = std::max(b, Valeur(*BesoinsGroupe, w, p));
      }
    }
    const Integer c0 = Valeur(*BesoinsGroupe, 0, p);
    // Added rooms free at this place cover part of its need: a need of 5 with 2 such rooms leaves
    // 3. More rooms than needed give 0, not a negative number.
    b = c0 < b ? b - c0 : 0;
    maxAnnee = std::max(maxAnnee, m);
    maxModifiable = std::max(maxModifiable, m2);
    manquantes = std::max(manquantes, b);
  }
  OccupationMax = maxAnnee;
  OccupationMaxModifiable = maxModifiable;
  // Linked rooms cover the need too: 5 needed with 3 linked leaves 2 missing, and 3 needed with 3
  // linked leaves none.
  NombreSallesManquantes = manquantes < NombreSallesLiees ? 0 : manquantes - NombreSallesLiees;
  // Exactly NombreSallesManquantes empty slots before the first room.
  const auto premiere = std::find_if(SallesGroupe.begin(), SallesGroupe.end(), [](Cardinal s) { return s != 0; });
  // Without a room all slots are empty already, so there is nothing to shift.
  if (premiere == SallesGroupe.end()) return;
  const Integer debut = Integer(premiere - SallesGroupe.begin());
  // At least one slot is left for a room, however many are missing.
  const Integer voulu = std::min(NombreSallesManquantes, CapaciteSallesGroupe - 1);
  std::vector<Cardinal> salles(premiere, SallesGroupe.end());
  while (!salles.empty() && salles.back() == 0) salles.pop_back();
  if (debut == voulu) return;
  // With 2 missing, A, B, 0, 0 becomes 0, 0, A, B; the list is rebuilt at full size because other
  // methods index up to the capacity.
  std::vector<Cardinal> nouvelles(CapaciteSallesGroupe, 0);
  for (std::size_t i = 0; i < salles.size() && voulu + Integer(i) < CapaciteSallesGroupe; ++i)
    nouvelles[std::size_t(voulu) + i] = salles[i];
  SallesGroupe = std::move(nouvelles);
}

// Takes the placed courses of the removed rooms out of the counts, in the modifiable weeks only.
// The guards put the current resource and course back afterwards.
void SoustraireCoursSalles(TDisponibilite& objet) {
  if (!Ressources()) return;
  TGardePosition garde(UniteRessources);
  TGardePosition gardeC(UniteCours);
  for (Cardinal salle : SallesRetirees) {
    if (!XiLire(Ressources(), salle)) continue;
    PourChaqueCoursPlace(Modifiables(), [&](const TypeCours& c, const Semaines& s) {
      for (Integer w = 1; w <= 52; ++w) {
        if (!s.Contient(w)) continue;
        TGrilleDisponibilite& g = objet.Grilles[std::size_t(w)];
        for (Cardinal p = c.Place; p < c.Place + c.Duree && p < g.size(); ++p) {
          const Cardinal cellule = g[p];
          const Cardinal v = cellule & MasqueValeurCellule;
          // Only the value bits change; the cell's flags, such as BitIndisponible, are carried
          // over.
          g[p] = (cellule & ~MasqueValeurCellule) | ((v - 1) & MasqueValeurCellule);
        }
      }
      return false;
    });
  }
}

// Judges the current resource as a room for the group: 0 refused, 1 fits totally, 2 partially. The
// tests on its own record come before the walks through its unavailabilities and courses.
Integer EvaluerSalle(Integer effectifRequis, Cardinal siteGroupe) {
  const TFicheRessource* r = Ressources();
  if (!r || !OccupationGroupe) return 0;
  const Cardinal salle = XiNumeroCourant(Ressources());
  // Two occurrences or more make it a group itself, not a single room.
  if (r->Occurrences() >= 2) return 0;
  if (SiteRessourceCourante() != siteGroupe) return 0;
  const Integer effectif = EffectifRessource();
  // A capacity of 0 does not refuse the room: for 30 required, 0 and 35 pass and 25 is refused.
  if (effectif != 0 && effectif < effectifRequis) return 0;
  // A room taken out in this run still carries its group on record until the save, so it has to be
  // let through here.
  if (GroupeDeSalleCourante() != 0 && !Contient(SallesRetirees, salle)) return 0;
  // The empty slots at the front are counted in, since the rooms stand behind them.
  const Integer occupees = std::min(NombreSallesManquantes + NombreSallesLiees + NombreSallesAjoutees,
                                    CapaciteSallesGroupe);
  for (Integer i = 0; i < occupees; ++i)
    if (SallesGroupe[std::size_t(i)] == salle) return 0;

  // Its unavailabilities must lie where the group is unavailable too.
  const Semaines modifiables = Modifiables();
  const TDisponibilite* groupe = DisponibiliteCalculee();
  bool refusee = false;
  PourChaqueDisponibiliteRessource(
      [&] {
        const TFicheIndisponibilite& f = *Indisponibilites();
        const Semaines s = f.Semaines * modifiables * Semaines::Intervalle(1, 52);
        for (Integer w = 1; w <= 52 && !refusee; ++w) {
          if (!s.Contient(w)) continue;
          for (Integer p = f.PremierePlace; p <= f.DernierePlace; ++p) {
            // Without a calculated availability for the group, a single unavailable place in a
            // modifiable week refuses the room.
            if (!groupe || !(Cellule(*groupe, w, p) & BitIndisponible)) {
              refusee = true;
              break;
            }
          }
        }
        return refusee;
      },
      1, modifiables, false);
  if (refusee) return 0;

  Integer reponse = 1;
  TGardePosition gardeC(UniteCours);
  // The room's courses are checked over the whole year, unlike its unavailabilities, which count
  // in the modifiable weeks alone.
  PourChaqueCoursPlace(Semaines::Intervalle(1, 52), [&](const TypeCours& c, const Semaines& s) {
    for (Integer w = 1; w <= 52; ++w) {
      if (!s.Contient(w)) continue;
      for (Cardinal p = c.Place; p < c.Place + c.Duree; ++p) {
        const Cardinal cellule = Cellule(*OccupationGroupe, w, Integer(p));
        // Where the group is unavailable, the room's own course takes nothing from it.
        if (cellule & BitIndisponible) continue;
        const Integer n = Integer(cellule & MasqueValeurCellule);
        // The room is busy here. For a group of 5 with a peak of 3, a count of 2 changes nothing,
        // 3 makes the fit partial, and 5 refuses the room at once.
        if (n >= NombreSallesGroupe) {
          reponse = 0;
          return true;
        }
        if (n >= (modifiables.Contient(w) ? OccupationMaxModifiable : OccupationMax)) reponse = 2;
      }
    }
    return false;
  });
  return reponse;
}

// Answers positions in the GenrePartitionNom index, not resource numbers; a caller must read the
// rooms back through that index.
void ListerSallesCandidates(bool seulementExtraites, std::vector<Cardinal>& totales, std::vector<Cardinal>& partielles) {
  totales.clear();
  partielles.clear();
  if (!Ressources() || !RelationsRessources()) return;
  TGardePosition garde(UniteRessources);
  TGardePosition gardeL(UniteRelationsRessources);
  if (!XiLire(Ressources(), GroupeCourant)) return;
  const Integer effectif = EffectifRessource();
  const Cardinal site = SiteRessourceCourante();
  std::vector<Cardinal> salles;
  // The numbers are gathered first because EvaluerSalle moves through other tables and changes the
  // current resource.
  UniteRelationsRessources.PourChaque([&] {
    const TFicheRelationRessource& f = *RelationsRessources();
    // The record linking a room to itself carries its listed and extracted flags.
    if (f.Genre1 == GenreSalle && f.Ressource1 == f.Ressource2 && f.Listee && (!seulementExtraites || f.Extraction))
      salles.push_back(f.Ressource1);
    return false;
  });
  std::sort(salles.begin(), salles.end());
  for (Cardinal s : salles) {
    if (!XiLire(Ressources(), s)) continue;
    const Integer e = EvaluerSalle(effectif, site);
    if (e == 0) continue;
    const Cardinal position = XiPositionDeFiche(Ressources(), s, IndexRessources::GenrePartitionNom);
    (e == 1 ? totales : partielles).push_back(position);
  }
  // Sorting the positions puts both lists in the index's order, whatever the order of evaluation.
  std::sort(totales.begin(), totales.end());
  std::sort(partielles.begin(), partielles.end());
}

// Writes the run's moves to the records but leaves the counters and SallesRetirees alone;
// EnregistrerModificationsGroupe updates them afterwards.
void EnregistrerSallesGroupe() {
  if (!Ressources() || !RelationsRessources()) return;
  TGardePosition garde(UniteRessources);
  // 1. The removed rooms leave their group and are extracted.
  if (!SallesRetirees.empty()) {
    TEnsembleNumeros retirees;
    for (Cardinal s : SallesRetirees) TableIndAjouter(s, retirees);
    ModifierGroupeDeSallesSelection(retirees, 0);
    for (Cardinal s : SallesRetirees)
      if (XiLire(Ressources(), s)) ChangerExtractionRessource(true);
  }
  // 2. The group's rooms that belong to no group yet.
  std::vector<Cardinal> rassemblees;
  // Starts past the empty slots of the missing rooms; the test on 0 skips those after the last
  // room.
  for (std::size_t i = std::size_t(std::clamp(NombreSallesManquantes, 0, CapaciteSallesGroupe));
       i < SallesGroupe.size(); ++i) {
    const Cardinal s = SallesGroupe[i];
    // Linked rooms already have a group and are passed over, so what remains is the rooms added in
    // this run.
    if (s == 0 || !XiLire(Ressources(), s) || GroupeDeSalleCourante() != 0) continue;
    ChangerExtractionRessource(false);
    rassemblees.push_back(s);
  }
  std::sort(rassemblees.begin(), rassemblees.end());
  // Without a new room, the group's own extraction stays as it was.
  if (rassemblees.empty()) return;
  // 3. Their availability records go, they join the group and stay extracted.
  for (Cardinal s : rassemblees) {
    SupprimerIndisponibilitesDeType(s, 0);
    SupprimerIndisponibilitesDeType(s, 1);
  }
  TEnsembleNumeros liste;
  for (Cardinal s : rassemblees) TableIndAjouter(s, liste);
  ModifierGroupeDeSallesSelection(liste, GroupeCourant);
  if (XiLire(Ressources(), GroupeCourant)) ChangerExtractionRessource(true);
  TGardePosition gardeL(UniteRelationsRessources);
  for (Cardinal s : rassemblees) {
    const bool trouve = UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource1Ressource2, [&] {
      TFicheRelationRessource* t = RelationsRessources();
      t->Genre1 = GenreSalle;
      t->Ressource1 = s;
      t->Genre2 = GenreSalle;
      t->Ressource2 = s;
    });
    // The record found is compared with the key before it is written, so another room's relation
    // is never marked.
    if (!trouve || RelationsRessources()->Ressource1 != s || RelationsRessources()->Ressource2 != s) continue;
    RelationsRessources()->Extraction = 1;
    XiModifier(RelationsRessources());
  }
}

// Saves each course's extraction flag in its family bits, then extracts only the group's placed
// courses. A second call before RestaurerExtractionCours would save the run's flags over the
// user's.
void MarquerCoursDuGroupe() {
  RestaurationPendante = true;
  AucunCoursDuGroupe = true;
  if (!TableCours()) return;
  TGardePosition garde(UniteCours);
  std::vector<Cardinal> cours;
  // Numbers are collected first, as the passes below rewrite the course records and change the
  // current one.
  PourChaqueCours([&] {
    cours.push_back(CoursCourant());
    return false;
  });
  for (Cardinal n : cours) {
    if (!LireCours(n) || TableCours()->Genre == GC_Fils) continue;
    TypeCours& c = *TableCours();
    // The flag must be saved before ChangerExtractionCours clears it, or there would be nothing to
    // restore.
    c.BitsFamille = Byte(c.Extrait ? (c.BitsFamille | BF_ExtractionSauvee) : (c.BitsFamille & ~BF_ExtractionSauvee));
    XiModifier(TableCours());
    ChangerExtractionCours(false, false);
  }
  const Semaines modifiables = Modifiables();
  for (Cardinal n : cours) {
    if (!LireCours(n)) continue;
    // A copy, because the walk through the relations and the second LireCours work on the table's
    // current record.
    const TypeCours c = *TableCours();
    if (c.Transitoire || c.Extrait || c.Place >= PlaceIndefinie()) continue;
    Semaines liens{};
    bool lie = false;
    ParcourirRelationsRessourceCours(GroupeCourant, n, [&] {
      lie = true;
      // A course may have several links to the group; their weeks are joined before the test.
      liens += TableRelationsCours()->Semaines;
      return false;
    });
    // Course weeks 1 to 20, links 10 to 30 and modifiable weeks 15 to 52 share 15 to 20, so the
    // course is extracted; with no common week it is left out.
    if (!lie || (c.Semaines * liens * modifiables).EstVide()) continue;
    AucunCoursDuGroupe = false;
    if (LireCours(n)) ChangerExtractionCours(true, false);
  }
}

void RestaurerExtractionCours() {
  if (!RestaurationPendante) return;
  // Cleared before the work, so the call from TerminerGestionGroupe has no effect if the flags
  // were already restored.
  RestaurationPendante = false;
  if (!TableCours()) return;
  TGardePosition garde(UniteCours);
  std::vector<Cardinal> cours;
  PourChaqueCours([&] {
    // The same courses as in MarquerCoursDuGroupe: those of genre GC_Fils had no flag saved.
    if (TableCours()->Genre != GC_Fils) cours.push_back(CoursCourant());
    return false;
  });
  for (Cardinal n : cours)
    if (LireCours(n)) ChangerExtractionCours((TableCours()->BitsFamille & BF_ExtractionSauvee) != 0, false);
}

// Ends the run and drops moves not saved. Emptying SallesGroupe also makes AjouterSalleGroupe
// refuse until the next InitialiserGestionGroupe.
void TerminerGestionGroupe() {
  LibererDisponibiliteCalculee();
  BesoinsGroupe.reset();
  OccupationGroupe.reset();
  RestaurerExtractionCours();
  SallesGroupe.clear();
  SallesRetirees.clear();
  // Leaves the group as the current resource, as it was when the run began.
  if (Ressources() && GroupeCourant != 0) XiLire(Ressources(), GroupeCourant);
}

// --- the frame's moves -------------------------------------------------------------------------

Integer NombreLignesGroupe() {
  // The rows of missing rooms count too, so 3 linked, 1 added and 2 missing give 6 rows, the first
  // 2 empty.
  return std::clamp(NombreSallesLiees + NombreSallesAjoutees + NombreSallesManquantes, 0, CapaciteSallesGroupe);
}

Cardinal SalleDeLigneGroupe(Integer ligne) {
  // Rows count from 1 here and slots from 0. An answer of 0 means either no such row or an empty
  // one.
  if (ligne < 1 || ligne > NombreLignesGroupe() || std::size_t(ligne) > SallesGroupe.size()) return 0;
  return SallesGroupe[std::size_t(ligne - 1)];
}

bool DeplacementSallesPermis() { return ModeTravail != ModeConsultation && DroitModifierSalle(); }

bool SalleDeplacable(Cardinal salle) {
  return salle != 0 && DeplacementSallesPermis() && !RessourceInaccessibleNumero(salle);
}

// Being an administrator replaces the distribution right, but not the other conditions: a course
// to distribute, no missing room and a current group.
bool RepartitionPermise() {
  return ModeTravail != ModeConsultation && (ConnecteEstAdministrateur() || DroitRepartirSalles()) &&
         !AucunCoursDuGroupe && NombreSallesManquantes == 0 && GroupeCourant != 0;
}

TResultatAjoutSalle AjouterSalleGroupe(Cardinal salle) {
  // The size test fails outside a run, when the slots are not allocated.
  if (!SalleDeplacable(salle) || SallesGroupe.size() < std::size_t(CapaciteSallesGroupe)) return AS_Refusee;
  if (NombreSallesLiees + NombreSallesAjoutees >= NombreSallesGroupe) return AS_GroupeComplet;
  const Integer lignes = NombreLignesGroupe();
  for (Integer i = 0; i < lignes; ++i)
    if (SallesGroupe[std::size_t(i)] == salle) return AS_Refusee;
  // The room takes the empty slot next to the first room, or the one after the last: slot 1 with 2
  // missing, slot 3 with none missing and 3 rooms.
  Integer cible = NombreSallesManquantes > 0 ? NombreSallesManquantes - 1 : lignes;
  if (cible >= CapaciteSallesGroupe) return AS_Refusee;
  const auto retiree = std::find(SallesRetirees.begin(), SallesRetirees.end(), salle);
  // A room taken out and put back still belongs to the group on record, so it counts as linked
  // again and not as added.
  if (retiree != SallesRetirees.end()) {
    SallesRetirees.erase(retiree);
    ++NombreSallesLiees;
  } else {
    ++NombreSallesAjoutees;
  }
  SallesGroupe[std::size_t(cible)] = salle;
  // The recount comes after the counters and the slot, which it reads, and before
  // CalculerBesoinsGroupe, which reads its grids.
  RecompterOccupationGroupe();
  CalculerBesoinsGroupe();
  return AS_Ajoutee;
}

bool RetirerSalleGroupe(Integer ligne) {
  const Cardinal salle = SalleDeLigneGroupe(ligne);
  // An empty row or one out of range gives room 0, which SalleDeplacable refuses.
  if (!SalleDeplacable(salle)) return false;
  // The group on record tells a linked room, to be remembered for the save, from one added in this
  // run, which just leaves.
  if (GroupeDeSalle(salle) == GroupeCourant) {
    SallesRetirees.insert(std::lower_bound(SallesRetirees.begin(), SallesRetirees.end(), salle), salle);
    if (NombreSallesLiees > 0) --NombreSallesLiees;
  } else if (NombreSallesAjoutees > 0) {
    --NombreSallesAjoutees;
  }
  SallesGroupe.erase(SallesGroupe.begin() + (ligne - 1));
  // The zero at the end keeps the list at its full size, which AjouterSalleGroupe checks.
  SallesGroupe.push_back(0);
  RecompterOccupationGroupe();
  CalculerBesoinsGroupe();
  return true;
}

// Starts again from the calculated availability at each move instead of adjusting the last grids,
// so moves made and undone leave no trace in the counts.
void RecompterOccupationGroupe() {
  if (!OccupationGroupe || !BesoinsGroupe) return;
  const Semaines modifiables = Modifiables();
  if (const TDisponibilite* d = DisponibiliteCalculee()) CopierDisponibilites(*d, *OccupationGroupe);
  OccupationGroupe->Semaines = modifiables;
  // The removed rooms' courses come off before the copy, so the needs start without them as well.
  SoustraireCoursSalles(*OccupationGroupe);
  CopierDisponibilites(*OccupationGroupe, *BesoinsGroupe);
  ViderGrilleDisponibilite(BesoinsGroupe->Grilles[0]);
  if (!Ressources()) return;
  TGardePosition garde(UniteRessources);
  TGardePosition gardeC(UniteCours);
  const Integer places = PlacesSemaine();
  const auto ajouter = [](TGrilleDisponibilite& g, Integer p, Integer delta) {
    if (p < 0 || std::size_t(p) >= g.size()) return;
    const Cardinal cellule = g[std::size_t(p)];
    const Integer v = Integer(cellule & MasqueValeurCellule) + delta;
    // The count stops at 0 and the cell's flag bits are kept.
    g[std::size_t(p)] = (cellule & ~MasqueValeurCellule) | (Cardinal(std::max(v, 0)) & MasqueValeurCellule);
  };
  for (Integer i = 0; i < NombreLignesGroupe(); ++i) {
    const Cardinal salle = SallesGroupe[std::size_t(i)];
    // Rooms with a group on record are left out, since CalculerBesoinsGroupe takes the linked ones
    // off through NombreSallesLiees.
    if (salle == 0 || !XiLire(Ressources(), salle) || GroupeDeSalleCourante() != 0) continue;
    // The weeks in which the room is busy, place by place.
    std::vector<Semaines> occupee(std::size_t(std::max(places, 0)));
    PourChaqueCoursPlace(modifiables, [&](const TypeCours& c, const Semaines& s) {
      for (Cardinal p = c.Place; p < c.Place + c.Duree && p < occupee.size(); ++p) occupee[p] += s;
      return false;
    });
    for (Integer p = 0; p < places; ++p) {
      const Semaines& s = occupee[std::size_t(p)];
      if (s.EstVide()) {
        // With no course here in the modifiable weeks, one unit in grid 0 stands for the room in
        // each of them.
        ajouter(BesoinsGroupe->Grilles[0], p, 1);
        continue;
      }
      for (Integer w = 1; w <= 52; ++w) {
        // With a need of 3 in weeks 5 and 6 and the room busy in week 5, week 5 keeps its need and
        // gains one room in use, while the need of week 6 falls to 2.
        if (s.Contient(w))
          ajouter(OccupationGroupe->Grilles[std::size_t(w)], p, 1);
        else if (Valeur(*BesoinsGroupe, w, p) != 0)
          ajouter(BesoinsGroupe->Grilles[std::size_t(w)], p, -1);
      }
    }
  }
}

void EnregistrerModificationsGroupe() {
  // The save reads SallesRetirees, so the list can be cleared only after it.
  EnregistrerSallesGroupe();
  SignalerModificationDonnees();
  // Added rooms become linked; the sum of the two is unchanged, and so are the rows.
  NombreSallesLiees += NombreSallesAjoutees;
  NombreSallesAjoutees = 0;
  SallesRetirees.clear();
}

Integer RepartirCoursGroupe() {
  if (!RepartitionPermise()) return 0;
  // The moves are saved first, so the rooms handed over already belong to the group on record.
  EnregistrerModificationsGroupe();
  std::vector<Cardinal> salles;
  // Empty slots are skipped, so only real room numbers are handed on.
  for (Integer i = 0; i < NombreLignesGroupe(); ++i)
    if (SallesGroupe[std::size_t(i)] != 0) salles.push_back(SallesGroupe[std::size_t(i)]);
  return GenererSallesDuGroupe(GroupeCourant, salles, Modifiables());
}
