// The link constraints of the valuation of a course: each resource's
// other courses (collected by SupContrainRessource.cpp) use up its
// occupation, its minimum spacing, the subject's and its own maxima and
// the related subjects' days; then its lunch break and its room group.
#include <algorithm>
#include <bit>
#include <cassert>
#include <span>
#include <utility>
#include <vector>

#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupProtectionCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementsRessources.h"
#include "placement/SupContrainCaches_p.h"
#include "placement/SupContrainEtat_p.h"

namespace placement::contraintes {

namespace {

// --- link constraints ------------------------------------------------------------------------

struct TContrainteLien {
  bool PlacesPropres;
  bool (*Filtre)(const TAutreCours&);
  bool (*Applique)();
  void (*Evaluer)(TValPlaces& propre, const TAutreCours& autre);
  Byte (*Capacite)();
  bool Preparer;  // the shared room's preparation
  // Every week its counters refuse at a place is refused there in the main
  // table already (unless a shared room's preparation used them up); with
  // one unit a slot, it runs without them (OccupationUnitaire).
  bool RefusReportes = false;
};

bool Toujours(const TAutreCours&) { return true; }
bool Toujours0() { return true; }

Byte CauseOccupation(const TAutreCours& a) {
  if (!E.Diag) return CD_Partition;
  if (E.SalleMultiple()) return CD_Occupation;
  if (a.Etat == EC_Verrouille) return CD_CoursVerrouille;
  if (a.Etat == EC_VerrouilleSouple) return CD_CoursVerrouilleSouple;
  if (AccesAuCoursProtegeNumero(a.Cours)) return CD_CoursProtege;
  return CD_Occupation;
}

bool Deplacable(const TAutreCours& a) {
  if (!DeplacementActif || a.Etat == EC_Verrouille || a.Etat == EC_VerrouilleSouple) return false;
  TGardeCours garde;
  if (!LireCours(a.Cours)) return false;
  const TypeCours& o = *TableCours();
  const bool parPlace = !o.SeancesMobiles && o.ModePlace == MP_Fixe && !E.Parametres.SansDeplacementParSemaines &&
                        !(o.SemainesPotentielles * SemainesDeplacement).EstVide();
  if (!parPlace && (a.Semaines & ~EnMasque(SemainesDeplacement)) != 0) return false;
  return CoursDeplacableHook(E.Cours, E.Parametres.SansDeplacementParSemaines);
}

// Consumes one unit per slot of the other course; the start places that
// would cover an exhausted slot are refused with the cause.
void ConsommerOccupation(TValPlaces& propre, const TAutreCours& a, Byte cause, bool capaciteSalle) {
  for (Integer j = a.Place; j < a.Place + a.Duree && j < E.Places; ++j) {
    const Masque x = propre.ConsommerCapacite(j, a.Semaines, 1);
    if (x == 0) continue;
    for (Integer sp = std::max(0, PremierDebutCouvrant(j)); sp <= j; ++sp) {
      E.Table->RefuserSemaines(sp, x, E.Ressource, E.Lien, true, cause);
      if (capaciteSalle && E.Diag)
        E.Diag->Ajouter(sp, EnDomaine(x), CD_CapaciteSalle, true, E.Ressource, E.Lien);
    }
  }
}

// A displaceable other course weighs its places by its placement value.
bool PeserSiDeplacable(const TAutreCours& a, Byte cause) {
  if (!DeplacementActif || !Deplacable(a)) return false;
  const Integer q = a.Valeur / (a.Duree * 100);
  const SmallInt poids = SmallInt(q <= 0 ? std::max(q, -32768) : 0);
  const TypeDomaineHebdomadaire semaines = EnDomaine(a.Semaines);
  for (Integer sp = PremierDebutCouvrant(a.Place); sp <= a.Place + a.Duree - 1; ++sp) Peser(sp, semaines, poids, cause, true);
  return true;
}

void Occupation(TValPlaces& propre, const TAutreCours& a) {
  const Byte cause = CauseOccupation(a);
  if (PeserSiDeplacable(a, cause)) return;
  ConsommerOccupation(propre, a, cause, E.SalleMultiple());
}

// By other course, what a constraint that only unites weeks into the
// table's refused weeks did with it in the current evaluation: the
// course's place, duration and subject, and the weeks it covered. Such a
// constraint refuses, for one other course, weeks of the course at places
// set by the course's place and duration, the evaluated course's duration
// and the places per day (all fixed for the evaluation, one table, nothing
// taken back): the same other course met again (a course linking many
// parts of a partition is an other course of each) in weeks it covered
// already refuses nothing more, and is passed over while no diagnostics
// record each resource's refusals and no other course may weigh instead of
// refusing (the displacement switch).
//
// An evaluation meets a few hundred other courses at most, whatever the
// size of the base: they are kept in a small table of their own (open
// addressing, at most half full, entries of another evaluation free),
// which stays in the processor's nearest caches where a table by course
// number would spread over the whole base.
struct TAutresFaits {
  struct TEntree {
    std::uint32_t Evaluation = 0;  // the evaluation whose entry it is
    Cardinal Cours = 0;
    Integer Place = 0, Duree = 0;
    Cardinal Matiere = 0;
    bool Rempli = false;  // place, duration, subject and weeks recorded
    Masque Semaines = 0;
  };
  std::vector<TEntree> Table;  // a power of two long
  std::size_t Nombre = 0;      // entries of this evaluation
  unsigned Decalage = 64;      // 64 less the table's length's bits
  std::uint32_t Evaluation = 0;
  // A new evaluation: nothing done yet.
  void Commencer() {
    if (++Evaluation == 0) {
      std::fill(Table.begin(), Table.end(), TEntree{});
      Evaluation = 1;
    }
    Nombre = 0;
  }
  // Whether an other course may be passed over in the evaluation's state,
  // and is looked for: only at TD parts, where the courses linking many
  // parts of a partition recur (elsewhere few recur, and the look-up costs
  // more than it saves). A course is passed over only on a record made in
  // the evaluation, wherever made.
  static bool Permis() { return !E.Diag && !DeplacementActif && E.Genre == GenrePartieTD; }
  std::size_t Case(Cardinal cours) const { return std::size_t((cours * 0x9E3779B97F4A7C15ull) >> Decalage); }
  void Agrandir() {
    std::vector<TEntree> avant;
    avant.swap(Table);
    const std::size_t longueur = avant.empty() ? 256 : 2 * avant.size();
    Table.assign(longueur, TEntree{});
    Decalage = 64 - unsigned(std::countr_zero(longueur));
    for (const TEntree& f : avant)
      if (f.Evaluation == Evaluation) {
        std::size_t i = Case(f.Cours);
        while (Table[i].Evaluation == Evaluation) i = (i + 1) & (Table.size() - 1);
        Table[i] = f;
      }
  }
  // The course's entry (Permis() known true), taken for it in this
  // evaluation when it has none.
  TEntree* EntreePermise(const TAutreCours& a) {
    if (2 * (Nombre + 1) > Table.size()) Agrandir();
    const std::size_t masque = Table.size() - 1;
    for (std::size_t i = Case(a.Cours);; i = (i + 1) & masque) {
      TEntree& f = Table[i];
      if (f.Evaluation != Evaluation) {
        f = {Evaluation, a.Cours, 0, 0, 0, false, 0};
        ++Nombre;
        return &f;
      }
      if (f.Cours == a.Cours) return &f;
    }
  }
  // Whether the entry is the course's in this evaluation.
  static bool Meme(const TEntree& f, const TAutreCours& a) {
    return f.Rempli && f.Place == a.Place && f.Duree == a.Duree && f.Matiere == a.Matiere;
  }
  // Whether the weeks were covered already for the same course (passed
  // over); when not, they are now (added to those of the same course).
  bool Passer(TEntree& f, const TAutreCours& a, Masque semaines) const {
    if (Meme(f, a)) {
      if ((semaines & ~f.Semaines) == 0) return true;
      f.Semaines |= semaines;
    } else {
      f.Place = a.Place;
      f.Duree = a.Duree;
      f.Matiere = a.Matiere;
      f.Rempli = true;
      f.Semaines = semaines;
    }
    return false;
  }
};
// The occupation of a resource of one unit a slot: the weeks of the course
// refused at the start places covering its slots. A resource's courses met
// at one slot share its used-up weeks only to refuse each week once (the
// later courses refuse what the earlier did not): a course passed over
// leaves its weeks to the later, which refuse them again, to the same effect.
TAutresFaits OccupationsFaites;
// The related subjects' same day: the weeks of the course refused at the
// places of its day that would not overlap it (all weeks once its subject
// is found unrelated: it refuses none).
TAutresFaits MatieresFaites;

// The occupation of a resource of one unit a slot (all but shared rooms):
// the counters would start at 1, so a slot's week is used up by the first
// other course there; the weeks used up are kept by slot instead.
// `passer`: TAutresFaits::Permis(), read once a run. The slots whose weeks
// were used up are [E.OccupeesDe, E.OccupeesA] (E.Occupees all 0 outside a run).
void OccupationUnitaire(const TAutreCours& a, bool passer) {
  const Masque semaines = a.Semaines & MasqueAnnee;
  if (TAutresFaits::TEntree* f = passer ? OccupationsFaites.EntreePermise(a) : nullptr)
    if (OccupationsFaites.Passer(*f, a, semaines)) return;
  const Byte cause = CauseOccupation(a);
  if (PeserSiDeplacable(a, cause)) return;
  // The slot's rank in its day (j % E.P) kept as the slot goes up, from a
  // start place not below 0 (below, the remainder of each is taken).
  const Integer fin = std::min(a.Place + a.Duree, E.Places);
  for (Integer j = a.Place, rang = a.Place % E.P; j < fin; ++j, rang = rang + 1 == E.P ? 0 : rang + 1) {
    Masque& occupees = E.Occupees[std::size_t(j)];
    const Masque x = semaines & ~occupees;
    if (x == 0) continue;
    occupees |= x;
    E.OccupeesDe = std::min(E.OccupeesDe, j);
    E.OccupeesA = std::max(E.OccupeesA, j);
    const Integer premier = a.Place >= 0 ? j - std::min(E.N - 1, rang) : PremierDebutCouvrant(j);
    E.Table->RefuserSemaines(std::max(0, premier), j, x, E.Ressource, E.Lien, true, cause);
  }
}

bool DiagSalleMultiple() { return E.Diag && E.SalleMultiple(); }
bool Verrouille(const TAutreCours& a) { return a.Etat == EC_Verrouille; }
bool VerrouilleSouple(const TAutreCours& a) { return a.Etat == EC_VerrouilleSouple; }
bool Protege(const TAutreCours& a) { return AccesAuCoursProtegeNumero(a.Cours); }
void SalleVerrouillee(TValPlaces& p, const TAutreCours& a) { ConsommerOccupation(p, a, CD_CoursVerrouille, false); }
void SalleProtegee(TValPlaces& p, const TAutreCours& a) { ConsommerOccupation(p, a, CD_CoursProtege, false); }
void SalleSouple(TValPlaces& p, const TAutreCours& a) { ConsommerOccupation(p, a, CD_CoursVerrouilleSouple, false); }
Byte CapaciteSalle() { return E.SalleMultiple() ? Byte(std::min<Integer>(E.Occurrences + 1, 255)) : 1; }

Integer Espacement() {
  if (E.Genre == GenreProfesseur) return ParametresEtablissement.EspacementMinimumProfesseur;
  if (E.ClasseOuPartie()) return ParametresEtablissement.EspacementMinimumClasse;
  return 0;
}
bool EspacementEnVigueur() { return Espacement() >= 1; }
void EspacementMinimum(TValPlaces&, const TAutreCours& a) {
  const Integer c = Espacement(), q = a.Place, d = a.Duree, s = q % E.P;
  const TypeDomaineHebdomadaire semaines = EnDomaine(a.Semaines);
  if (s > 0) Refuser(std::max(q - std::min(c + E.N - 1, s), q - s), q - E.N, semaines, CD_Intercours, true);
  if (s + d < E.P) Refuser(q + d, q + d + std::min(c, E.P - s - d) - 1, semaines, CD_Intercours, true);
}

// The subject's maxima (0 when none).
Integer MaxMatiere(bool parJour) {
  Integer& m = parJour ? E.MaxMatiereJour : E.MaxMatiereSemaine;
  if (m < 0)
    m = UniteMatieres.SurNumero<Integer>(E.Matiere, 0, [parJour] {
      return parJour ? TableMatieres()->MaxHeuresJour : TableMatieres()->MaxHeuresSemaine;
    });
  return m;
}
// The current resource's maxima, both read at the first need for each
// resource of an evaluation (-1 not read; the records do not change during
// an evaluation).
Integer MaxRessource(bool parJour) {
  if ((parJour ? E.MaxRessourceJour : E.MaxRessourceSemaine) < 0)
    std::tie(E.MaxRessourceJour, E.MaxRessourceSemaine) = MaximaDe(E.Ressource);
  return parJour ? E.MaxRessourceJour : E.MaxRessourceSemaine;
}

// Consumes units at the places of a range that the current course at them
// would not overlap the other course; exhausted weeks recorded. With
// counters of 1 (E.Unitaire), any number of units but 0 uses up every week
// of the set not used up yet at the place (those refused), as the counters
// would, and the weeks used up are kept by place instead.
void ConsommerHorsChevauchement(TValPlaces& propre, const TAutreCours& a, Integer premiere, Integer derniere,
                                Integer unites, Byte cause) {
  const Integer avant = PremierDebutCouvrant(a.Place), apres = a.Place + a.Duree;
  if (E.Unitaire) {
    if (unites == 0) return;
    const Masque semaines = a.Semaines & MasqueAnnee;
    for (Integer i = std::max(premiere, 0); i <= std::min(derniere, E.Places - 1); ++i) {
      if (i >= avant && i < apres) continue;
      Masque& epuisees = E.Epuisees[std::size_t(i)];
      const Masque x = semaines & ~epuisees;
      if (x == 0) continue;
      epuisees |= x;
      E.EpuiseesDe = std::min(E.EpuiseesDe, i);
      E.EpuiseesA = std::max(E.EpuiseesA, i);
      if (E.Diag) E.Diag->Ajouter(i, EnDomaine(x), cause, true, E.Ressource, E.Lien);
    }
    return;
  }
  for (Integer i = std::max(premiere, 0); i <= std::min(derniere, E.Places - 1); ++i) {
    if (i >= avant && i < apres) continue;
    const Masque x = propre.ConsommerCapacite(i, a.Semaines, unites);
    if (x != 0 && E.Diag) E.Diag->Ajouter(i, EnDomaine(x), cause, true, E.Ressource, E.Lien);
  }
}

bool MatiereParJour() { return E.ClasseOuPartie() && MaxMatiere(true) > 0; }
bool MatiereParSemaine() { return E.ClasseOuPartie() && MaxMatiere(false) > 0; }
bool MemeMatiere(const TAutreCours& a) { return a.Matiere == E.Matiere; }
Byte CapaciteMatiereJour() { return Capacite(MaxMatiere(true)); }
Byte CapaciteMatiereSemaine() { return Capacite(MaxMatiere(false)); }
void MaximumMatiereJour(TValPlaces& propre, const TAutreCours& a) {
  const Integer jour = a.Place / E.P, d = a.Duree;
  const Integer debut = PremierDebutCouvrant(a.Place), fin = a.Place + d;
  const TypeDomaineHebdomadaire semaines = EnDomaine(a.Semaines);
  for (Integer i = jour * E.P; i < (jour + 1) * E.P; ++i)
    if (i < debut || i >= fin) Peser(i, semaines, Poids16(8, 8 * d), CD_MaxMatiereJour, true);
  ConsommerHorsChevauchement(propre, a, jour * E.P, (jour + 1) * E.P - 1, d, CD_MaxMatiereJour);
  for (Integer voisin : {jour - 1, jour + 1}) {
    if (voisin < 0 || voisin >= E.Jours) continue;
    for (Integer i = voisin * E.P; i < (voisin + 1) * E.P; ++i) Peser(i, semaines, Poids16(8, d), CD_MaxMatiereJour, true);
  }
}
void MaximumMatiereSemaine(TValPlaces& propre, const TAutreCours& a) {
  ConsommerHorsChevauchement(propre, a, 0, E.Places - 1, a.Duree, CD_MaxMatiereSemaine);
}

bool MatieresLiees() { return E.ClasseOuPartie(); }
// Whether the course's subject is related to `matiere` (RelationsMatieresVues).
bool MatiereReliee(Cardinal matiere) {
  if (matiere >= TRelationsMatieresVues::Longueur) return RelationsMatieresVues.Existe(E.Matiere, matiere);
  if (!E.MatieresReliees) E.MatieresReliees = &RelationsMatieresVues.Ligne(E.Matiere);
  Byte& r = (*E.MatieresReliees)[matiere];
  if (r == 0)
    r = ExisteRelationMatieres(E.Matiere, matiere) ? 2 : 1;
  else
    assert(!VerifierContenu() || (r == 2) == ExisteRelationMatieres(E.Matiere, matiere));
  return r == 2;
}
bool MatiereLiee(const TAutreCours& a) {
  if (!MatiereReliee(a.Matiere)) return false;
  return a.Matiere != E.Matiere || MaxMatiere(true) <= 0;
}
Byte Un() { return 1; }
void MatieresMemeJour(TValPlaces& propre, const TAutreCours& a) {
  const Integer jour = a.Place / E.P;
  ConsommerHorsChevauchement(propre, a, jour * E.P, (jour + 1) * E.P - 1, 1, CD_IncompatibiliteMatiere);
}

bool RessourceParJour() { return E.ProfClasseOuPartie() && MaxRessource(true) > 0; }
bool RessourceParSemaine() { return E.ProfClasseOuPartie() && MaxRessource(false) > 0; }
Byte CapaciteRessourceJour() { return Capacite(MaxRessource(true)); }
Byte CapaciteRessourceSemaine() { return Capacite(MaxRessource(false)); }
void MaximumRessourceJour(TValPlaces& propre, const TAutreCours& a) {
  const Integer jour = a.Place / E.P;
  ConsommerHorsChevauchement(propre, a, jour * E.P, (jour + 1) * E.P - 1, a.Duree, CD_MaxRessourceJour);
}
void MaximumRessourceSemaine(TValPlaces& propre, const TAutreCours& a) {
  ConsommerHorsChevauchement(propre, a, 0, E.Places - 1, a.Duree, CD_MaxRessourceSemaine);
}

// Links 1 to 10, in their order.
const TContrainteLien ContraintesLiens[] = {
    {true, Toujours, Toujours0, Occupation, CapaciteSalle, true, true},
    {true, Verrouille, DiagSalleMultiple, SalleVerrouillee, CapaciteSalle, true},
    {true, Protege, DiagSalleMultiple, SalleProtegee, CapaciteSalle, true},
    {true, VerrouilleSouple, DiagSalleMultiple, SalleSouple, CapaciteSalle, true},
    {false, Toujours, EspacementEnVigueur, EspacementMinimum, nullptr, false},
    {true, MemeMatiere, MatiereParJour, MaximumMatiereJour, CapaciteMatiereJour, false},
    {true, MemeMatiere, MatiereParSemaine, MaximumMatiereSemaine, CapaciteMatiereSemaine, false},
    {true, MatiereLiee, MatieresLiees, MatieresMemeJour, Un, false},
    {true, Toujours, RessourceParJour, MaximumRessourceJour, CapaciteRessourceJour, false},
    {true, Toujours, RessourceParSemaine, MaximumRessourceSemaine, CapaciteRessourceSemaine, false},
};

// A shared room's counters start lower by the rooms of the current course
// that it is related to.
void PreparerSalleMultiple(TValPlaces& propre) {
  if (!E.SalleMultiple()) return;
  TypeDomaineHebdomadaire epuisees;
  TypeRelationCours* l = TableRelationsCours();
  UniteRelationsCours.PourChaqueDepuis(
      IndexRelationsCours::CoursGenre,
      [&] {
        l->Cours = E.Cours;
        l->Genre = GenreSalle;
      },
      [&] { return l->Cours == E.Cours && l->Genre == GenreSalle; },
      [&] {
        if (ExisteRelation(E.Ressource, l->Ressource))
          epuisees += propre.ConsommerCapacite(0, E.Wr * l->Semaines, 1);
        return false;
      });
  propre.RepliquerPremierePlace();
  if (E.Diag && !epuisees.EstVide())
    for (Integer p = 0; p < E.Places; ++p) E.Diag->Ajouter(p, epuisees, CD_CapaciteSalle, true, E.Ressource, E.Lien);
}

// The constraint's own counters are made when a course first uses them (or
// a shared room's preparation needs them): untouched, they refuse nothing.
// Counters of 1 that only ConsommerHorsChevauchement uses (no shared room's
// preparation) are kept as the weeks used up by place (E.Unitaire).
void AppliquerContrainteLiens(const TContrainteLien& c) {
  if (!c.Applique()) return;
  if (c.RefusReportes && !E.SalleMultiple()) {
    // E.Occupees is all 0 between runs: only the slots used up are emptied
    // after the run. The filter that takes every course is not called.
    if (E.Occupees.size() < std::size_t(std::max(E.Places, 0))) E.Occupees.resize(std::size_t(E.Places), 0);
    E.OccupeesDe = E.Places;
    E.OccupeesA = -1;
    const bool passer = TAutresFaits::Permis(), tous = c.Filtre == Toujours;
    const Cardinal ignore = E.Parametres.CoursIgnore;
    for (const TAutreCours& a : E.Autres)
      if (a.Cours != ignore && a.Semaines != 0 && (tous || c.Filtre(a))) OccupationUnitaire(a, passer);
    if (E.OccupeesDe <= E.OccupeesA)
      std::fill(E.Occupees.begin() + E.OccupeesDe, E.Occupees.begin() + E.OccupeesA + 1, 0);
    return;
  }
  TValPlaces* propre = nullptr;
  auto preparer = [&c, &propre] {
    const Byte capacite = c.Capacite ? c.Capacite() : 1;
    if (capacite == 1 && !c.Preparer) {
      E.Unitaire = true;
      if (E.Epuisees.size() < std::size_t(std::max(E.Places, 0))) E.Epuisees.resize(std::size_t(E.Places), 0);
      E.EpuiseesDe = E.Places;
      E.EpuiseesA = -1;
      propre = E.Table;  // not used: the weeks used up are kept apart
      return;
    }
    if (!E.Propre || E.Propre->Places() != E.Places) E.Propre = std::make_unique<TValPlaces>(E.Places, 1);
    propre = E.Propre.get();
    propre->Semaines = E.Table->Semaines;
    propre->Initialiser(capacite);
    if (c.Preparer) PreparerSalleMultiple(*propre);
  };
  if (c.PlacesPropres && c.Preparer && E.SalleMultiple()) preparer();
  if (c.Evaluer == MatieresMemeJour) {
    // Its counters start at 1 (E.Unitaire): an other course refuses its
    // weeks at places of its day in the table once the run is over.
    const bool passer = TAutresFaits::Permis();
    const Cardinal ignore = E.Parametres.CoursIgnore;
    for (const TAutreCours& a : E.Autres) {
      if (a.Cours == ignore || a.Semaines == 0) continue;
      TAutresFaits::TEntree* f = passer ? MatieresFaites.EntreePermise(a) : nullptr;
      if (f && MatieresFaites.Passer(*f, a, a.Semaines & MasqueAnnee)) continue;
      if (!c.Filtre(a)) {
        // Its subject is unrelated: it refuses none in any week.
        if (f) f->Semaines = ~Masque(0);
        continue;
      }
      if (!propre) preparer();
      MatieresMemeJour(*propre, a);
    }
  } else {
    for (const TAutreCours& a : E.Autres) {
      if (a.Cours == E.Parametres.CoursIgnore || a.Semaines == 0 || !c.Filtre(a)) continue;
      if (c.PlacesPropres && !propre) preparer();
      c.Evaluer(propre ? *propre : *E.Table, a);
    }
  }
  if (E.Unitaire) {
    // Only the places where weeks were used up, which are then emptied.
    if (E.EpuiseesDe <= E.EpuiseesA) {
      const auto touchees = std::span<Masque>(E.Epuisees)
                                .subspan(std::size_t(E.EpuiseesDe), std::size_t(E.EpuiseesA - E.EpuiseesDe + 1));
      E.Table->CumulerRefus(E.EpuiseesDe, touchees);
      std::fill(touchees.begin(), touchees.end(), 0);
    }
    E.Unitaire = false;
  } else if (propre) {
    E.Table->CumulerRefus(*propre);
  }
}

// The lunch break: a start place touching the window is refused in a week
// when the window no longer holds the break's free slots once the
// resource's other courses of that week and the course itself are there.
bool PauseDejeunerApplicable() {
  const TParametresPauseDejeuner& d = ParametresPauseDejeuner;
  if (!d.EnVigueur || d.Debut >= d.Fin || !((d.Genres >> E.Genre) & 1)) return false;
  return !(d.Fin < d.Longueur + E.N && E.P - d.Debut < d.Longueur + E.N);
}
void PauseDejeuner() {
  if (!PauseDejeunerApplicable()) return;
  const TParametresPauseDejeuner& d = ParametresPauseDejeuner;
  const Integer debut = std::max(0, d.Debut), fin = std::min({d.Fin, E.P, Integer(256)});
  for (Integer jour = 0; jour < E.Jours; ++jour) {
    const Integer base = jour * E.P;
    for (Integer i = std::max(0, debut - E.N + 1); i < fin; ++i) {
      Masque refusees = 0;
      for (Masque m = EnMasque(E.Wr) & MasqueAnnee; m; m &= m - 1) {
        const Integer w = PremiereSemaine(m);
        bool occupe[256] = {};
        for (Integer s = i; s < i + E.N && s < fin; ++s) if (s >= debut) occupe[s] = true;
        for (const TAutreCours& a : E.Autres) {
          if (!((a.Semaines >> w) & 1) || a.Place / E.P != jour) continue;
          const Integer q = a.Place - base;
          if (q < i + E.N && q + a.Duree > i) continue;  // overlaps the course: not counted
          for (Integer s = std::max(q, debut); s < std::min(q + a.Duree, fin); ++s) occupe[s] = true;
        }
        Integer suite = 0, meilleure = 0;
        for (Integer s = debut; s < fin; ++s) {
          suite = occupe[s] ? 0 : suite + 1;
          meilleure = std::max(meilleure, suite);
        }
        if (meilleure < d.Longueur) refusees |= Masque(1) << w;
      }
      if (refusees) E.Table->RefuserSemaines(base + i, EnDomaine(refusees), E.Ressource, E.Lien, true,
                                             CD_PauseDejeuner);
    }
  }
}

// The link constraints but the subject's daily maximum, and the lunch
// break, only refuse weeks, from the resource's kind, occurrences, weeks,
// maxima and other courses (their links aside) and from the evaluated
// course: a resource whose own are those of the resource before in the
// evaluation would refuse nothing more (without diagnostics, which record
// each resource's refusals, and while no other course weighs instead of
// refusing).
bool MemesAutres(const std::vector<TAutreCours>& a, const std::vector<TAutreCours>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].Cours != b[i].Cours || a[i].Semaines != b[i].Semaines || a[i].Place != b[i].Place ||
        a[i].Duree != b[i].Duree || a[i].Etat != b[i].Etat || a[i].Matiere != b[i].Matiere)
      return false;
  return true;
}
bool RefusDejaFaits() {
  if (!E.RefusTenus || E.Diag || DeplacementActif || E.GenreRefus != E.Genre || E.OccurrencesRefus != E.Occurrences ||
      E.SemainesRefus != EnMasque(E.Wr) || !MemesAutres(E.Autres, E.AutresRefus))
    return false;
  return !E.ProfClasseOuPartie() ||
         MaximaDe(E.RessourceRefus) == std::pair<Integer, Integer>(MaxRessource(true), MaxRessource(false));
}
void TenirRefus() {
  E.RefusTenus = true;
  E.GenreRefus = E.Genre;
  E.OccurrencesRefus = E.Occurrences;
  E.SemainesRefus = EnMasque(E.Wr);
  E.RessourceRefus = E.Ressource;
  // Taken, not copied: nothing reads E.Autres again before the next
  // collection empties it (the rest of the resource's pass, a room group's
  // included, collects first).
  std::swap(E.AutresRefus, E.Autres);
}


}  // namespace

void CommencerContraintesLiens() {
  OccupationsFaites.Commencer();
  MatieresFaites.Commencer();
}

void ContraintesLiensDeRessource() {
  const bool refuses = RefusDejaFaits();
  if (!refuses) PauseDejeuner();
  for (const TContrainteLien& c : ContraintesLiens)
    if (!refuses || c.Evaluer == MaximumMatiereJour) AppliquerContrainteLiens(c);
  TenirRefus();
}

// A single room of a room group: the group's courses occupy it too (links
// 1 to 4 again over the group's courses, charged to the room's link).
void GroupeDeSalles() {
  if (E.Genre != GenreSalle || E.Occurrences != 1) return;
  const Cardinal groupe = GroupeDeSalleCourante();
  if (groupe == 0 || groupe == E.Ressource) return;
  TGardePosition garde(UniteRessources);
  if (!XiLire(Ressources(), groupe)) return;
  const Integer occurrences = E.Occurrences;
  E.Occurrences = Ressources()->Occurrences();
  CollecterLiens(false);
  for (std::size_t k = 0; k < 4; ++k) AppliquerContrainteLiens(ContraintesLiens[k]);
  E.Occurrences = occurrences;
}

}  // namespace placement::contraintes
