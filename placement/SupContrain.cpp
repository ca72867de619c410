#include "placement/SupContrain.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/courses/SupCours.h"
#include "data/courses/SupDisponibiliteCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupPartition.h"
#include "data/courses/SupProtectionCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementsRessources.h"
#include "database/RecordStoreGenerations.h"
#include "placement/DonneesPlacement.h"
#include "placement/EvaluerParClasses_p.h"
#include "placement/SupContraintesSites.h"
#include "placement/SupEvalRess.h"
#include "placement/Semaines64_p.h"

bool DeplacementActif = false;
TypeDomaineHebdomadaire SemainesDeplacement = TypeDomaineHebdomadaire::Intervalle(1, 52);
THook<bool(Cardinal, bool)> CoursDeplacableHook;
TEnsembleCours* CoursRencontres = nullptr;
TLecturesEvaluation* LecturesEvaluation = nullptr;
TParametresPauseDejeuner ParametresPauseDejeuner;

namespace {

// What the link constraints read of another course of the resource, read
// once when its link is collected.
struct TAutreCours {
  Cardinal Lien, Cours;
  // The course's weeks within its link's and the resource's, as the mask of
  // the set's seven bytes (bit w: position w; empty exactly when the set is):
  // the constraints use them up and refuse them as masks.
  placement::Masque Semaines;
  Integer Place, Duree;
  Byte Etat;
  Cardinal Matiere;
  Integer Valeur;  // its placement value, read only while the displacement switch is set
};

// The state of one evaluation, which the constraints read.
struct TEvaluation {
  TValPlaces* Table = nullptr;
  TDiagnostics* Diag = nullptr;  // nullptr: no diagnostics
  ParametresEvaluation Parametres;
  TypeDomaineHebdomadaire W, Wr, Potentielles;
  TypeEnsembleEtats EtatsFils = 0;
  bool FilsRestreints = false, SansJoursFeries = false;
  Cardinal Cours = 0, Matiere = 0;
  Integer N = 1;  // duration
  bool Pere = false;
  Cardinal Ressource = 0, Lien = 0;
  Byte Genre = 0;
  Integer Occurrences = 1;
  Integer P = 1, Places = 0, Jours = 0;
  std::vector<TAutreCours> Autres;
  std::unique_ptr<TValPlaces> Propre;  // one-layer counters, kept between evaluations of one size
  std::unique_ptr<TContraintesSites> Sites;  // for the evaluation under way
  TEvalRess* Evaluateur = nullptr;           // with per-resource evaluation (the kept one)
  bool EvaluateurDemarre = false;            // started for the current resource
  // What the current resource tells the evaluator, in order: a course
  // (place, duration) or an unavailability (first and last places).
  struct TEnregistrement {
    bool Cours;
    Integer A, B;
    placement::Masque Semaines;
    bool operator==(const TEnregistrement&) const = default;
    // Its last place (a course's A is its place and B its duration).
    Integer Derniere() const { return Cours ? A + std::max<Integer>(B, 1) - 1 : B; }
  };
  std::vector<TEnregistrement> Enregistrements;
  std::vector<placement::Masque> Classes;
  // What the evaluator was last told in this evaluation (the kind, the
  // weeks valued and the registrations of a resource, and the classes
  // made of them): the parts of one partition that a course links often
  // have the same registrations, and the evaluator is then left as it is.
  // What the link constraints (and the lunch break) refused from for the
  // resource before in this evaluation: its kind, occurrences, weeks and
  // other courses (RefusDejaFaits).
  bool RefusTenus = false;
  Byte GenreRefus = 0;
  Integer OccurrencesRefus = 0;
  placement::Masque SemainesRefus = 0;
  Cardinal RessourceRefus = 0;
  std::vector<TAutreCours> AutresRefus;
  bool EvaluateurTenu = false;
  Byte GenreTenu = 0;
  placement::Masque SemainesTenues = 0;
  std::vector<TEnregistrement> EnregistrementsTenus;
  Cardinal DernierLienCompte = 0;
  std::vector<placement::Masque> Occupees;  // by slot, the occupation's weeks used up
  Integer OccupeesDe = 0, OccupeesA = -1;    // the slots where some were (none when De > A)
  // A constraint whose counters start at 1 (Unitaire): by place, the weeks
  // used up, which its counters would refuse.
  bool Unitaire = false;
  // All 0 outside a constraint's run; the places [EpuiseesDe, EpuiseesA]
  // hold the weeks used up (none when EpuiseesDe > EpuiseesA).
  std::vector<placement::Masque> Epuisees;
  Integer EpuiseesDe = 0, EpuiseesA = -1;
  // What the evaluation reads of the subjects, read once: whether the
  // course's subject is related to another, and its maxima (-1 not read).
  std::vector<Byte>* MatieresReliees = nullptr;  // the course's subject's row (TRelationsMatieresVues), once fetched
  Integer MaxMatiereJour = -1, MaxMatiereSemaine = -1;
  Integer MaxRessourceJour = -1, MaxRessourceSemaine = -1;  // of the current resource (-1 not read)
  bool SalleMultiple() const { return Genre == GenreSalle && Occurrences > 1; }
  bool ClasseOuPartie() const { return Genre == GenreClasse || Genre == GenrePartieTD || Genre == GenrePartieOption; }
  bool ProfClasseOuPartie() const { return Genre == GenreProfesseur || ClasseOuPartie(); }
};
TEvaluation E;

Byte Capacite(Integer maximum) {
  const Integer c = maximum > E.N ? maximum - E.N + 1 : 1;
  return Byte(std::min<Integer>(c, 255));
}

// The first start place whose course would cover slot j.
Integer PremierDebutCouvrant(Integer j) { return j - std::min(E.N - 1, j % E.P); }

void Refuser(Integer premiere, Integer derniere, const TypeDomaineHebdomadaire& w, Byte cause, bool parRessource) {
  if (w.EstVide()) return;
  premiere = std::max(premiere, 0);
  derniere = std::min(derniere, E.Places - 1);
  for (Integer i = premiere; i <= derniere; ++i)
    E.Table->RefuserSemaines(i, w, E.Ressource, E.Lien, parRessource, cause);
}

SmallInt Poids16(Integer indice, Integer facteur) {
  const Integer v = Integer(SmallInt(E.Parametres.Poids[indice])) * facteur;
  return SmallInt(std::clamp(v, -32766, 32766));
}

void Peser(Integer place, const TypeDomaineHebdomadaire& w, SmallInt valeur, Byte cause, bool parRessource) {
  if (w.EstVide() || place < 0 || place >= E.Places) return;
  E.Table->AjouterValeurSemaines(place, w, valeur, E.Ressource, E.Lien, parRessource, cause);
}

// Availability intervals (the course's or a resource's) over the places:
// an unavailability refuses, a wish weighs by the places it covers.
void AppliquerIntervalle(const TFicheIndisponibilite& f, const TypeDomaineHebdomadaire& w, Byte causeRefus,
                         Byte causeVoeu, Integer poids, bool parRessource) {
  const Integer debut = PremierDebutCouvrant(f.PremierePlace);
  if (f.Type == 1) {
    Refuser(debut, f.DernierePlace, w, causeRefus, parRessource);
    return;
  }
  for (Integer i = std::max(debut, 0); i <= std::min(f.DernierePlace, E.Places - 1); ++i) {
    const Integer k = std::max(1, std::min(i + E.N - 1, f.DernierePlace) - std::max(f.PremierePlace, i) + 1);
    Peser(i, w, Poids16(poids, k), causeVoeu, parRessource);
    if (E.Diag) E.Diag->Ajouter(i, w, causeVoeu, parRessource, E.Ressource, E.Lien);
  }
}

// --- course level ----------------------------------------------------------------------------

void IndisponibilitesDuCours() {
  if (!IndisponibilitesCours()) return;
  const Cardinal famille = CoursPere();
  TFicheIndisponibilite* f = IndisponibilitesCours();
  UniteIndisponibilitesCours.PourChaqueDepuis(
      IndexIndisponibilites::RessourceType, [&] { f->Ressource = famille; }, [&] { return f->Ressource == famille; },
      [&] {
        AppliquerIntervalle(*f, f->Semaines * E.W, CD_IndispoCours, CD_VoeuCours, 7, false);
        return false;
      });
}

// Public holidays: each date goes to its grid day through the working days
// (a holiday on a day not worked closes nothing).
void JoursFermes() {
  PourChaqueJourFerieDeLaGrille(E.W, E.Jours, [&](Integer semaine, Integer rang) {
    Refuser(rang * E.P, rang * E.P + E.P - 1, TypeDomaineHebdomadaire::Intervalle(semaine, semaine), CD_JourFerie,
            false);
  });
}

// --- resource level --------------------------------------------------------------------------

// A resource's unavailabilities and wishes (a TD part's are its class's),
// in the order of their index: kept by resource from one evaluation to the
// next while the resources, their relations and the unavailabilities
// answer the same generations (the class of a part and the records read
// are then those the walk would read again, and the walk leaves the tables
// where they were).
struct TIndisponibilitesVues {
  struct TEntree {
    std::uint64_t Epoque = 0;  // valid when the cache's epoch
    std::vector<TFicheIndisponibilite> Fiches;
  };
  std::vector<TEntree> ParRessource;
  std::uint64_t Epoque = 1, Ressources = 0, Relations = 0, Indisponibilites = 0;
  void Valider() {
    const std::uint64_t ressources = XiGeneration(::Ressources()), relations = XiGeneration(RelationsRessources()),
                        indisponibilites = XiGeneration(::Indisponibilites());
    if (ressources == Ressources && relations == Relations && indisponibilites == Indisponibilites) return;
    ++Epoque;
    Ressources = ressources;
    Relations = relations;
    Indisponibilites = indisponibilites;
  }
};
TIndisponibilitesVues IndisponibilitesVues;

const std::vector<TFicheIndisponibilite>& IndisponibilitesLues() {
  TIndisponibilitesVues& cache = IndisponibilitesVues;
  cache.Valider();
  if (E.Ressource >= cache.ParRessource.size()) cache.ParRessource.resize(std::size_t(E.Ressource) + 1);
  TIndisponibilitesVues::TEntree& t = cache.ParRessource[E.Ressource];
  if (E.Ressource != 0 && t.Epoque == cache.Epoque) return t.Fiches;
  t.Fiches.clear();
  Cardinal r = E.Ressource;
  if (E.Genre == GenrePartieTD || E.Genre == GenrePartieOption) {
    // A part is unavailable when its class is.
    ParcourirClasseDePartie([&r] {
      r = XiNumeroCourant(Ressources());
      return true;
    });
  }
  TFicheIndisponibilite* f = Indisponibilites();
  UniteIndisponibilites.PourChaqueDepuis(
      IndexIndisponibilites::RessourceType, [&] { f->Ressource = r; }, [&] { return f->Ressource == r; },
      [&] {
        t.Fiches.push_back(*f);
        return false;
      });
  t.Epoque = cache.Epoque;
  return t.Fiches;
}

void IndisponibilitesDeRessource() {
  if (!Indisponibilites()) return;
  for (const TFicheIndisponibilite& f : IndisponibilitesLues()) {
    const TypeDomaineHebdomadaire w = f.Semaines * E.Wr;
    if (w.EstVide()) continue;
    AppliquerIntervalle(f, w, CD_IndispoRessource, CD_VoeuRessource, 6, true);
    if (E.EvaluateurDemarre && f.Type == 1)
      E.Enregistrements.push_back({false, Integer(f.PremierePlace), Integer(f.DernierePlace), placement::EnMasque(w)});
  }
}

// Courses of the other parts of a TD part's partition at the same place,
// of the same duration, draw the course there: 500 for each link of such a
// course to a part of the partition whose weeks meet the resource's.
//
// A course often links many parts of one partition, and the partitions'
// placed links change only when a course is placed, moved or taken out:
// each partition is walked once into its links (course, link weeks, those
// alike once with their count), kept while the links, resources and
// partitions answer the same generations; its placed links (start place,
// duration, course, link weeks) are made from them by reading each course
// once, and kept by start place from one evaluation to the next while the
// courses' placement fields answer the same generation too (they are
// watched, so that the working fields an evaluation writes keep them). An
// evaluation then only filters them on its duration, its course and its
// weeks.
struct TLienPartie {
  Cardinal Cours;
  placement::Masque Semaines;
  Integer Nombre;
};
struct TLienPlace {
  Integer Place, Duree;
  Cardinal Cours;
  placement::Masque Semaines;
  Integer Nombre;  // links alike (a course often links many parts)
};
struct TLiensPartition {
  Integer Numero = 0;
  std::vector<TLienPartie> Parties;  // by course and weeks, those alike once
  std::uint64_t CoursLus = 0;        // the courses' watched generation of Liens
  std::vector<TLienPlace> Liens;     // the placed ones by start place
  // The links counted by start place for the last duration, course and
  // weeks asked (the parts of one course often share their weeks).
  bool Compte = false;
  Integer N = 0;
  Cardinal Cours = 0;
  placement::Masque Wr = 0;
  std::vector<std::pair<Integer, Integer>> Fois;  // (place, links), by place
  // The placed links of one duration, in the order of Liens (those a count
  // reads), each made from Liens as it stood at Version.
  std::uint64_t Version = 0;  // moves with every change of Liens
  struct TDuree {
    std::uint64_t Version = ~std::uint64_t(0);
    std::vector<TLienPlace> Liens;
  };
  std::vector<TDuree> ParDuree;  // by duration
};
// Durations above it are counted over all the placed links.
constexpr Integer DureesVues = 64;

// The placed links of duration `n` of the partition, in their order.
const std::vector<TLienPlace>& LiensDeDuree(TLiensPartition& t, Integer n) {
  if (n < 0 || n >= DureesVues) return t.Liens;
  if (std::size_t(n) >= t.ParDuree.size()) t.ParDuree.resize(std::size_t(n) + 1);
  TLiensPartition::TDuree& d = t.ParDuree[std::size_t(n)];
  if (d.Version == t.Version) return d.Liens;
  d.Liens.clear();
  for (const TLienPlace& k : t.Liens)
    if (k.Duree == n) d.Liens.push_back(k);
  d.Version = t.Version;
  return d.Liens;
}
struct TPartitionsVues {
  std::vector<TLiensPartition> Tables;
  std::size_t Nombre = 0;  // tables gathered since the generations below
  // By partition number below NumerosVus: the slot of Tables last given
  // to it, plus one (0: none). A slot holds each number at most once among
  // the first Nombre, so the slot found, when below Nombre and holding the
  // number, is the one a walk of them would find.
  static constexpr Integer NumerosVus = 1 << 20;
  std::vector<std::uint32_t> Places;
  std::uint64_t Liens = 0, Ressources = 0, Partitions = 0;
  // Forgets the tables when one of the tables their links come from has
  // changed since.
  void Valider() {
    const std::uint64_t liens = XiGeneration(TableRelationsCours()), ressources = XiGeneration(::Ressources()),
                        partitions = XiGeneration(TablePartitions());
    if (liens == Liens && ressources == Ressources && partitions == Partitions) return;
    Nombre = 0;
    Liens = liens;
    Ressources = ressources;
    Partitions = partitions;
  }
};
TPartitionsVues PartitionsVues;

// The fields of a course that the kept tables read (TPartitionsVues,
// TLiensRessources).
void SurveillerCours() {
  TypeCours* c = TableCours();
  XiSurveiller(c, &c->Genre, sizeof c->Genre);
  XiSurveiller(c, &c->Etat, sizeof c->Etat);
  XiSurveiller(c, &c->Semaines, sizeof c->Semaines);
  XiSurveiller(c, &c->Place, sizeof c->Place);
  XiSurveiller(c, &c->Duree, sizeof c->Duree);
  XiSurveiller(c, &c->Matiere, sizeof c->Matiere);
}

// The fields of a course that the kept tables read, kept by course number
// with the reading point of the courses' journal they were read at: they
// stand until the journal marks the course written, which forgets its
// point (a course linking many resources is read once for all of them, not
// once a resource, and only these few bytes of it are fetched again).
struct TCoursLu {
  std::uint64_t Lu = 0;  // the reading point, 0: not read, or written since
  placement::Masque Semaines = 0;
  Integer Place = 0, Duree = 0;
  Cardinal Matiere = 0;
  Byte Genre = 0, Etat = 0;
  bool Existe = false;
};
std::vector<TCoursLu> CoursLus;
// By course number, 1 while its kept fields stand and say no walk collects
// it (missing, a parent, or not placed): a walk passes over it from these
// few bytes, which stay in the nearest cache, without fetching its fields.
// Forgotten with the fields' point.
std::vector<Byte> CoursEcartes;

// Which courses were written since a watched generation of the courses,
// asked of one course at a time: the courses' journal is read once as it
// grows, each course written marked with the watched generation at which
// its write was read (a reading point). A kept table only asks from the
// generation it was made at, a reading point: a course was written since
// exactly when its mark is later (a write after that point was read at a
// later point). Before the first point the journal could tell (another
// table, writes older than it keeps) nothing can be told, as the journal
// itself answers. A course marked also forgets its kept fields' point
// (CoursLus), which are read again at their next use, and its byte
// (CoursEcartes).
struct TCoursEcrits {
  std::uint64_t Lu = 0;      // the last reading point
  std::uint64_t Depuis = 0;  // the first point from which marks tell
  std::vector<std::uint64_t> Marques;  // by course number
  std::vector<Cardinal> Numeros;       // scratch of the journal's read
  // Reads the journal up to the courses' current watched generation.
  void Lire(std::uint64_t cours) {
    if (cours == Lu) return;
    if (Lu != 0 && XiChangementsDepuis(TableCours(), Lu, Numeros)) {
      for (Cardinal n : Numeros) {
        if (n >= Marques.size()) Marques.resize(std::size_t(n) + 1, 0);
        Marques[n] = cours;
        if (n < CoursLus.size()) {
          CoursLus[n].Lu = 0;
          CoursEcartes[n] = 0;
        }
      }
    } else {
      Depuis = cours;
      std::fill(CoursEcartes.begin(), CoursEcartes.end(), Byte(0));
    }
    Lu = cours;
  }
  // Whether the courses written since the reading point `depuis` can be told.
  bool Dit(std::uint64_t depuis) const { return depuis != 0 && depuis >= Depuis; }
  bool Ecrit(Cardinal cours, std::uint64_t depuis) const { return cours < Marques.size() && Marques[cours] > depuis; }
};
TCoursEcrits CoursEcrits;

// The course's fields as they stand; the journal read up to the courses'
// watched generation first (CoursEcrits.Lire).
const TCoursLu& CoursLu(Cardinal cours) {
  if (cours >= CoursLus.size()) {
    CoursLus.resize(std::size_t(cours) + 1);
    CoursEcartes.resize(std::size_t(cours) + 1, 0);
  }
  TCoursLu& l = CoursLus[cours];
  const TCoursEcrits& ecrits = CoursEcrits;
  // A write since its read forgot its point: standing, it is only read.
  if (ecrits.Dit(l.Lu)) return l;
  TypeCours c;
  l.Existe = XiCopierFiche(TableCours(), cours, &c);
  l.Semaines = placement::EnMasque(c.Semaines);
  l.Place = Integer(c.Place);
  l.Duree = Integer(c.Duree);
  l.Matiere = c.Matiere;
  l.Genre = c.Genre;
  l.Etat = c.Etat;
  l.Lu = ecrits.Lu;
  CoursEcartes[cours] = ecrits.Dit(l.Lu) && (!l.Existe || l.Genre == GC_Pere || !EtatPlace(l.Etat));
  return l;
}

auto ClePlace(const TLienPlace& a) { return std::tie(a.Place, a.Duree, a.Cours, a.Semaines); }

// The placed links of the partition's parts [i, fin), all of one course.
template <class F>
void LiensPlacesDuCours(const TLiensPartition& t, std::size_t i, std::size_t fin, F&& f) {
  const Cardinal numero = t.Parties[i].Cours;
  const TCoursLu& c = CoursLu(numero);
  if (c.Existe && EtatPlace(c.Etat))
    for (; i < fin; ++i) f(TLienPlace{c.Place, c.Duree, numero, t.Parties[i].Semaines, t.Parties[i].Nombre});
}

// The placed links of the partition's links, each course read once. When
// the courses can tell which of them were written since the links were
// placed, only those are read again: the links of the others stand as they
// were (their watched fields are unchanged), and the links, ordered on a
// key that tells every two apart, come out the same as read all again.
void PlacerLiensPartition(TLiensPartition& t, std::uint64_t cours) {
  const TCoursEcrits& ecrits = CoursEcrits;
  if (ecrits.Dit(t.CoursLus)) {
    const std::uint64_t depuis = t.CoursLus;
    t.CoursLus = cours;
    bool touche = false;
    for (const TLienPartie& k : t.Parties)
      if (ecrits.Ecrit(k.Cours, depuis)) {
        touche = true;
        break;
      }
    if (!touche) return;
    std::erase_if(t.Liens, [&ecrits, depuis](const TLienPlace& a) { return ecrits.Ecrit(a.Cours, depuis); });
    // The parts are by course: each course written, in ascending order.
    for (std::size_t i = 0, fin = 0; i < t.Parties.size(); i = fin) {
      const Cardinal numero = t.Parties[i].Cours;
      fin = i;
      while (fin < t.Parties.size() && t.Parties[fin].Cours == numero) ++fin;
      if (!ecrits.Ecrit(numero, depuis)) continue;
      LiensPlacesDuCours(t, i, fin, [&t](const TLienPlace& k) {
        t.Liens.insert(std::lower_bound(t.Liens.begin(), t.Liens.end(), k,
                                        [](const TLienPlace& a, const TLienPlace& b) { return ClePlace(a) < ClePlace(b); }),
                       k);
      });
    }
    t.Compte = false;
    ++t.Version;
    return;
  }
  t.Liens.clear();
  for (std::size_t i = 0; i < t.Parties.size();) {
    const Cardinal numero = t.Parties[i].Cours;
    std::size_t fin = i;
    while (fin < t.Parties.size() && t.Parties[fin].Cours == numero) ++fin;
    LiensPlacesDuCours(t, i, fin, [&t](const TLienPlace& k) { t.Liens.push_back(k); });
    i = fin;
  }
  std::sort(t.Liens.begin(), t.Liens.end(),
            [](const TLienPlace& a, const TLienPlace& b) { return ClePlace(a) < ClePlace(b); });
  t.CoursLus = cours;
  t.Compte = false;
  ++t.Version;
}

// The current partition's links, gathered (its walk kept as it was).
void RassemblerLiensPartition(TLiensPartition& t) {
  t.Parties.clear();
  ParcourirPartiesDePartition([&t] {
    const Cardinal partie = XiNumeroCourant(Ressources());
    TypeRelationCours* l = TableRelationsCours();
    UniteRelationsCours.PourChaqueDepuis(
        IndexRelationsCours::RessourceCours, [&] { l->Ressource = partie; }, [&] { return l->Ressource == partie; },
        [&] {
          t.Parties.push_back({l->Cours, placement::EnMasque(l->Semaines), 1});
          return false;
        });
    return false;
  });
  auto cle = [](const TLienPartie& a) { return std::tie(a.Cours, a.Semaines); };
  std::sort(t.Parties.begin(), t.Parties.end(),
            [&cle](const TLienPartie& a, const TLienPartie& b) { return cle(a) < cle(b); });
  std::size_t n = 0;
  for (const TLienPartie& k : t.Parties) {
    if (n > 0 && cle(t.Parties[n - 1]) == cle(k))
      t.Parties[n - 1].Nombre += k.Nombre;
    else
      t.Parties[n++] = k;
  }
  t.Parties.resize(n);
}

TLiensPartition& LiensPartitionCourante() {
  const Integer numero = TablePartitions()->Numero;
  TPartitionsVues& v = PartitionsVues;
  v.Valider();
  const std::uint64_t cours = XiGenerationSurveillee(TableCours());
  CoursEcrits.Lire(cours);
  const bool vu = numero >= 0 && numero < TPartitionsVues::NumerosVus;
  if (vu) {
    if (std::size_t(numero) < v.Places.size()) {
      const std::size_t i = v.Places[std::size_t(numero)];
      if (i != 0 && i <= v.Nombre && v.Tables[i - 1].Numero == numero) {
        TLiensPartition& t = v.Tables[i - 1];
        if (t.CoursLus != cours) PlacerLiensPartition(t, cours);
        return t;
      }
    }
  } else {
    for (std::size_t i = 0; i < v.Nombre; ++i) {
      TLiensPartition& t = v.Tables[i];
      if (t.Numero != numero) continue;
      if (t.CoursLus != cours) PlacerLiensPartition(t, cours);
      return t;
    }
  }
  if (v.Nombre == v.Tables.size()) v.Tables.emplace_back();
  if (vu) {
    if (std::size_t(numero) >= v.Places.size()) v.Places.resize(std::size_t(numero) + 1, 0);
    v.Places[std::size_t(numero)] = std::uint32_t(v.Nombre + 1);
  }
  TLiensPartition& t = v.Tables[v.Nombre++];
  t.Numero = numero;
  RassemblerLiensPartition(t);
  t.CoursLus = 0;  // its placed links are another partition's
  PlacerLiensPartition(t, cours);
  return t;
}

// RessourceAPartition with the partition it finds kept by resource while
// the resources and the partitions answer the same generations: the same
// search then finds the same record, and reading it leaves the partition
// table as the search left it (that record current, its row in the buffer,
// XiStatut 1), but for the position the search kept in its index, which
// the guard that follows forgets (it reads the record again). A part
// without a partition asks again each time.
struct TPartitionsDesParties {
  struct TEntree {
    std::uint64_t Epoque = 0;  // valid when the cache's epoch
    Cardinal Partition = 0;
  };
  std::vector<TEntree> ParRessource;
  std::uint64_t Epoque = 1, Ressources = 0, Partitions = 0;
};
TPartitionsDesParties PartitionsDesParties;

bool PartieAPartition(Cardinal ressource) {
  TPartitionsDesParties& k = PartitionsDesParties;
  const std::uint64_t ressources = XiGeneration(Ressources()), partitions = XiGeneration(TablePartitions());
  if (ressources != k.Ressources || partitions != k.Partitions) {
    ++k.Epoque;
    k.Ressources = ressources;
    k.Partitions = partitions;
  }
  if (ressource < k.ParRessource.size() && k.ParRessource[ressource].Epoque == k.Epoque)
    return XiLire(TablePartitions(), k.ParRessource[ressource].Partition);
  if (!RessourceAPartition(ressource)) return false;
  if (ressource >= k.ParRessource.size()) k.ParRessource.resize(std::size_t(ressource) + 1);
  k.ParRessource[ressource] = {k.Epoque, XiNumeroCourant(TablePartitions())};
  return true;
}

void PartiesDePartition() {
  if (E.Genre != GenrePartieTD || !PartieAPartition(E.Ressource)) return;
  TGardePartition garde;
  if (E.Wr.EstVide()) return;
  const placement::Masque wr = placement::EnMasque(E.Wr);
  TLiensPartition& t = LiensPartitionCourante();
  if (LecturesEvaluation) LecturesEvaluation->Partitions.emplace_back(t.Numero, wr);
  if (!t.Compte || t.N != E.N || t.Cours != E.Cours || t.Wr != wr) {
    t.Compte = true;
    t.N = E.N;
    t.Cours = E.Cours;
    t.Wr = wr;
    t.Fois.clear();
    // Only the links of the duration can count: those of Liens with it, in
    // the same order, so the same places come with the same sums.
    const std::vector<TLienPlace>& liens = LiensDeDuree(t, E.N);
    for (std::size_t i = 0; i < liens.size();) {
      const Integer place = liens[i].Place;
      Integer fois = 0;
      for (; i < liens.size() && liens[i].Place == place; ++i)
        if (liens[i].Duree == E.N && liens[i].Cours != E.Cours && (liens[i].Semaines & wr) != 0)
          fois += liens[i].Nombre;
      if (fois > 0) t.Fois.emplace_back(place, fois);
    }
  }
  // Each place's links at once: the same value added as many times.
  for (const auto& [place, fois] : t.Fois)
    if (place >= 0 && place < E.Places)
      E.Table->AjouterValeurSemaines(place, E.Wr, 500, fois, E.Ressource, E.Lien, true, CD_Partition);
}

// --- the other courses of the resource -------------------------------------------------------

Cardinal PereDe(Cardinal cours) {
  return UniteRelationsParenteCours.SansBouger(Cardinal(0), [cours] {
    return UniteRelationsParenteCours.Chercher(IndexRelationsParenteCours::Fils,
                                               [cours] { TableRelationsParenteCours()->Fils = cours; })
               ? TableRelationsParenteCours()->Pere
               : Cardinal(0);
  });
}

// A resource's links (link number, course, link weeks), in their order,
// kept from one evaluation to the next while the links answer the same
// generation: the placement writes courses, not links. What the link
// constraints read of each course (placed or not, parent or not, its place,
// duration, weeks, state and subject) comes from the course's kept fields
// (CoursLu), read again only when the courses' journal says the course was
// written: a link is 12 bytes, and a course linked by many resources is
// kept once for all of them. An evaluation filters the links on its course
// and weeks, then on their courses: placed, not parents. While the
// displacement switch is set (the other courses' placement values are
// read) the links are walked as they stand in the tables. The met courses
// are collected from the kept links as well: they pass the same filters in
// the same order, and the placement value they lack is read only under the
// displacement switch.
struct TLienRessource {
  Cardinal Lien, Cours;
  std::uint32_t Semaines;  // the link weeks' number in TLiensRessources::Semaines
};
// The resources' kept links side by side in one pool, each resource's in a
// row, in the order the resources were first asked: a course's passes ask
// the parts of a partition one after the other, whose links then follow
// one another in memory (on a large base, read as a stream rather than
// from lists scattered over the heap). All are forgotten together when the
// links answer another generation; a resource is read once a generation.
// The link weeks they name are kept each once beside them (a base has few).
struct TLiensRessources {
  struct TEntree {
    std::uint64_t Epoque = 0;  // valid when the pool's epoch
    std::uint32_t Debut = 0, Nombre = 0;
  };
  std::vector<TEntree> ParRessource;  // by resource number
  std::vector<TLienRessource> Liens;
  std::vector<placement::Masque> Semaines;  // by number
  std::unordered_map<placement::Masque, std::uint32_t> NumerosSemaines;
  std::uint64_t Epoque = 1, Generation = 0;
  bool Lue = false;
  void Valider(std::uint64_t liens) {
    if (Lue && liens == Generation) return;
    Lue = true;
    Generation = liens;
    ++Epoque;
    Liens.clear();
    Semaines.clear();
    NumerosSemaines.clear();
  }
  std::uint32_t NumeroSemaines(placement::Masque m) {
    const auto [i, nouveau] = NumerosSemaines.try_emplace(m, std::uint32_t(Semaines.size()));
    if (nouveau) Semaines.push_back(m);
    return i->second;
  }
};
TLiensRessources LiensRessources;

// Valid until the next call.
std::span<const TLienRessource> LiensDe(Cardinal ressource) {
  TLiensRessources& k = LiensRessources;
  k.Valider(XiGeneration(TableRelationsCours()));
  if (ressource >= k.ParRessource.size()) k.ParRessource.resize(std::size_t(ressource) + 1);
  TLiensRessources::TEntree& t = k.ParRessource[ressource];
  if (t.Epoque != k.Epoque) {
    t.Debut = std::uint32_t(k.Liens.size());
    TypeRelationCours* l = TableRelationsCours();
    UniteRelationsCours.PourChaqueDepuis(
        IndexRelationsCours::RessourceCours, [&] { l->Ressource = ressource; },
        [&] { return l->Ressource == ressource; },
        [&] {
          k.Liens.push_back({XiNumeroCourant(l), l->Cours, k.NumeroSemaines(placement::EnMasque(l->Semaines))});
          return false;
        });
    t.Nombre = std::uint32_t(k.Liens.size() - t.Debut);
    t.Epoque = k.Epoque;
  }
  return {k.Liens.data() + t.Debut, t.Nombre};
}

// An other course of the resource, once its link passed the filters.
// Its weeks as a mask (the seven bytes of the week set, so empty exactly
// when the set is).
void NoterAutreCours(Cardinal lien, Cardinal cours, placement::Masque semaines, Integer place, Integer duree,
                     Byte etat, Cardinal matiere, Integer valeur) {
  E.Autres.push_back({lien, cours, semaines & placement::SeptOctets, place, duree, etat, matiere, valeur});
  if (CoursRencontres) CoursRencontres->insert(cours);
  if (E.EvaluateurDemarre && lien != E.DernierLienCompte && cours != E.Parametres.CoursIgnore && semaines != 0)
    E.Enregistrements.push_back({true, place, duree, semaines});
  E.DernierLienCompte = lien;
}

// A parent's own children count only locked, and within the states asked.
bool FilsEcarte(Cardinal cours, Byte etat) {
  if (!E.Pere || PereDe(cours) != E.Cours) return false;
  if (etat != EC_Verrouille && etat != EC_VerrouilleSouple) return true;
  return E.FilsRestreints && !((E.EtatsFils >> (etat & 7)) & 1);
}

void CollecterLiensDe(Cardinal ressource) {
  if (LecturesEvaluation) LecturesEvaluation->Ressources.emplace_back(ressource, placement::EnMasque(E.Wr));
  if (!DeplacementActif) {
    // A parent's children are looked for only for a parent (FilsEcarte
    // answers false at once otherwise; noting a course changes not E.Pere).
    const placement::Masque wr = placement::EnMasque(E.Wr);
    const bool pere = E.Pere;
    const std::span<const TLienRessource> liens = LiensDe(ressource);
    CoursEcrits.Lire(XiGenerationSurveillee(TableCours()));
    const placement::Masque* semaines = LiensRessources.Semaines.data();
    const std::vector<Byte>& ecartes = CoursEcartes;  // CoursLu may make it longer
    for (const TLienRessource& k : liens) {
      const placement::Masque sl = semaines[k.Semaines];
      if (k.Cours == E.Cours || (sl & wr) == 0 || (k.Cours < ecartes.size() && ecartes[k.Cours])) continue;
      const TCoursLu& c = CoursLu(k.Cours);
      if (!c.Existe || c.Genre == GC_Pere || !EtatPlace(c.Etat)) continue;
      if ((pere && FilsEcarte(k.Cours, c.Etat)) || Cardinal(c.Place) >= Cardinal(E.Places)) continue;
      NoterAutreCours(k.Lien, k.Cours, c.Semaines & wr & sl, c.Place, c.Duree, c.Etat, c.Matiere, 0);
    }
    return;
  }
  TypeRelationCours* l = TableRelationsCours();
  UniteRelationsCours.PourChaqueDepuis(
      IndexRelationsCours::RessourceCours, [&] { l->Ressource = ressource; },
      [&] { return l->Ressource == ressource; },
      [&] {
        if (l->Cours == E.Cours || (l->Semaines * E.Wr).EstVide()) return false;
        TypeCours c;
        if (!XiCopierFiche(TableCours(), l->Cours, &c) || c.Genre == GC_Pere || !EtatPlace(c.Etat)) return false;
        if (FilsEcarte(l->Cours, c.Etat) || c.Place >= Cardinal(E.Places)) return false;
        NoterAutreCours(XiNumeroCourant(l), l->Cours, placement::EnMasque(c.Semaines * E.Wr * l->Semaines),
                        Integer(c.Place), Integer(c.Duree), c.Etat, c.Matiere, c.ValeurPlacement);
        return false;
      });
}

// The resource reached (current) and, for a shared room, the rooms it
// carries, each once.
void CollecterLiensRessource(std::vector<Cardinal>& vues) {
  const Cardinal r = XiNumeroCourant(Ressources());
  if (std::find(vues.begin(), vues.end(), r) != vues.end()) return;
  vues.push_back(r);
  CollecterLiensDe(r);
  if (Ressources()->Genre == GenreSalle && Ressources()->SlotA > 1)
    PourChaqueRessourceFille(false, [&vues] {
      CollecterLiensRessource(vues);
      return false;
    });
}

// The resources whose links are collected for a resource (itself, then by
// its kind those it carries or is carried by, and the rooms of a shared
// room), in their order: kept by resource and descent from one evaluation
// to the next while the resources, their relations, the parts' links and
// the partitions answer the same generations. The first few are kept in
// the entry itself (a pass reads one line, not a list elsewhere), the rest
// side by side in one pool emptied with the epoch.
struct TRessourcesVues {
  static constexpr std::size_t Dedans = 3;
  struct TEntree {
    std::uint64_t Epoque = 0;  // valid when the cache's epoch
    std::uint32_t Nombre = 0;
    Cardinal Premieres[Dedans] = {};
    std::uint32_t Debut = 0;  // the rest's place in Reste
  };
  std::vector<TEntree> ParRessource[2];  // without, with descent
  std::vector<Cardinal> Reste;           // beyond the first few, of this epoch's entries
  std::vector<Cardinal> Vues;            // scratch of a list being found
  std::uint64_t Epoque = 1, Ressources = 0, Relations = 0, Liens = 0, Partitions = 0;
  void Valider() {
    const std::uint64_t ressources = XiGeneration(::Ressources()), relations = XiGeneration(RelationsRessources()),
                        liens = XiGeneration(LiensPartie()), partitions = XiGeneration(TablePartitions());
    if (ressources == Ressources && relations == Relations && liens == Liens && partitions == Partitions) return;
    ++Epoque;
    Reste.clear();
    Ressources = ressources;
    Relations = relations;
    Liens = liens;
    Partitions = partitions;
  }
  void Garder(TEntree& t) {
    t.Nombre = std::uint32_t(Vues.size());
    std::copy_n(Vues.begin(), std::min(Vues.size(), Dedans), t.Premieres);
    t.Debut = std::uint32_t(Reste.size());
    if (Vues.size() > Dedans) Reste.insert(Reste.end(), Vues.begin() + Dedans, Vues.end());
    t.Epoque = Epoque;
  }
};
TRessourcesVues RessourcesVues;

void CollecterLiens(bool descendre) {
  E.Autres.clear();
  TRessourcesVues& cache = RessourcesVues;
  cache.Valider();
  const Cardinal r = Ressources() ? XiNumeroCourant(Ressources()) : 0;
  std::vector<TRessourcesVues::TEntree>& table = cache.ParRessource[descendre ? 1 : 0];
  if (r >= table.size()) table.resize(std::size_t(r) + 1);
  TRessourcesVues::TEntree& t = table[r];
  if (r != 0 && t.Epoque == cache.Epoque) {
    const std::size_t dedans = std::min<std::size_t>(t.Nombre, TRessourcesVues::Dedans);
    for (std::size_t i = 0; i < dedans; ++i) CollecterLiensDe(t.Premieres[i]);
    for (std::size_t i = dedans; i < t.Nombre; ++i) CollecterLiensDe(cache.Reste[t.Debut + i - dedans]);
    return;
  }
  // Found again (the walk collects as it goes), then kept (but without a
  // resource: nothing would find them).
  std::vector<Cardinal>& vues = cache.Vues;
  vues.clear();
  TraiterRessourceSelonGenreMethode(true, descendre, nullptr, [&vues](void*) {
    CollecterLiensRessource(vues);
    return false;
  });
  if (r != 0) cache.Garder(t);
}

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
  if (!parPlace && (a.Semaines & ~placement::EnMasque(SemainesDeplacement)) != 0) return false;
  return CoursDeplacableHook(E.Cours, E.Parametres.SansDeplacementParSemaines);
}

// Consumes one unit per slot of the other course; the start places that
// would cover an exhausted slot are refused with the cause.
void ConsommerOccupation(TValPlaces& propre, const TAutreCours& a, Byte cause, bool capaciteSalle) {
  for (Integer j = a.Place; j < a.Place + a.Duree && j < E.Places; ++j) {
    const placement::Masque x = propre.ConsommerCapacite(j, a.Semaines, 1);
    if (x == 0) continue;
    for (Integer sp = std::max(0, PremierDebutCouvrant(j)); sp <= j; ++sp) {
      E.Table->RefuserSemaines(sp, x, E.Ressource, E.Lien, true, cause);
      if (capaciteSalle && E.Diag)
        E.Diag->Ajouter(sp, placement::EnDomaine(x), CD_CapaciteSalle, true, E.Ressource, E.Lien);
    }
  }
}

// A displaceable other course weighs its places by its placement value.
bool PeserSiDeplacable(const TAutreCours& a, Byte cause) {
  if (!DeplacementActif || !Deplacable(a)) return false;
  const Integer q = a.Valeur / (a.Duree * 100);
  const SmallInt poids = SmallInt(q <= 0 ? std::max(q, -32768) : 0);
  const TypeDomaineHebdomadaire semaines = placement::EnDomaine(a.Semaines);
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
    placement::Masque Semaines = 0;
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
  bool Passer(TEntree& f, const TAutreCours& a, placement::Masque semaines) const {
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
  const placement::Masque semaines = a.Semaines & placement::MasqueAnnee;
  if (TAutresFaits::TEntree* f = passer ? OccupationsFaites.EntreePermise(a) : nullptr)
    if (OccupationsFaites.Passer(*f, a, semaines)) return;
  const Byte cause = CauseOccupation(a);
  if (PeserSiDeplacable(a, cause)) return;
  // The slot's rank in its day (j % E.P) kept as the slot goes up, from a
  // start place not below 0 (below, the remainder of each is taken).
  const Integer fin = std::min(a.Place + a.Duree, E.Places);
  for (Integer j = a.Place, rang = a.Place % E.P; j < fin; ++j, rang = rang + 1 == E.P ? 0 : rang + 1) {
    placement::Masque& occupees = E.Occupees[std::size_t(j)];
    const placement::Masque x = semaines & ~occupees;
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
  const TypeDomaineHebdomadaire semaines = placement::EnDomaine(a.Semaines);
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
// The resources' maxima as read, by resource number (below Longueur), kept
// from one evaluation to the next while the resources answer the same
// generation: the reading reads only the resource's record.
struct TMaximaRessources {
  static constexpr Cardinal Longueur = 1u << 16;
  bool Lus = false;
  std::uint64_t Generation = 0;
  std::vector<std::pair<Integer, Integer>> Maxima;  // (day, week); day -1: not read
  bool Trouver(Cardinal ressource, Integer& jour, Integer& semaine) {
    const std::uint64_t generation = XiGeneration(Ressources());
    if (!Lus || generation != Generation) {
      Maxima.clear();
      Lus = true;
      Generation = generation;
    }
    if (ressource >= Maxima.size() || Maxima[ressource].first < 0) return false;
    jour = Maxima[ressource].first;
    semaine = Maxima[ressource].second;
    return true;
  }
  void Garder(Cardinal ressource, Integer jour, Integer semaine) {
    if (ressource >= Longueur || jour < 0) return;
    if (ressource >= Maxima.size()) Maxima.resize(std::size_t(ressource) + 1, {-1, -1});
    Maxima[ressource] = {jour, semaine};
  }
};
TMaximaRessources MaximaRessources;
// A resource's maxima (by day, by week): kept, else read from its record
// (0 when it cannot be read).
std::pair<Integer, Integer> MaximaDe(Cardinal ressource) {
  Integer jour = 0, semaine = 0;
  if (MaximaRessources.Trouver(ressource, jour, semaine)) return {jour, semaine};
  UniteRessources.SurNumero<bool>(ressource, false, [&jour, &semaine] {
    jour = Ressources()->MaxJour;
    semaine = Ressources()->MaxSemaine;
    return true;
  });
  MaximaRessources.Garder(ressource, jour, semaine);
  return {jour, semaine};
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
    const placement::Masque semaines = a.Semaines & placement::MasqueAnnee;
    for (Integer i = std::max(premiere, 0); i <= std::min(derniere, E.Places - 1); ++i) {
      if (i >= avant && i < apres) continue;
      placement::Masque& epuisees = E.Epuisees[std::size_t(i)];
      const placement::Masque x = semaines & ~epuisees;
      if (x == 0) continue;
      epuisees |= x;
      E.EpuiseesDe = std::min(E.EpuiseesDe, i);
      E.EpuiseesA = std::max(E.EpuiseesA, i);
      if (E.Diag) E.Diag->Ajouter(i, placement::EnDomaine(x), cause, true, E.Ressource, E.Lien);
    }
    return;
  }
  for (Integer i = std::max(premiere, 0); i <= std::min(derniere, E.Places - 1); ++i) {
    if (i >= avant && i < apres) continue;
    const placement::Masque x = propre.ConsommerCapacite(i, a.Semaines, unites);
    if (x != 0 && E.Diag) E.Diag->Ajouter(i, placement::EnDomaine(x), cause, true, E.Ressource, E.Lien);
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
  const TypeDomaineHebdomadaire semaines = placement::EnDomaine(a.Semaines);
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
// Whether two subjects are related, kept from one evaluation to the next
// while the subjects' relations and the subjects answer the same
// generations: the answer reads only those (a subject is related to itself
// only without a daily maximum, read from its record). By first subject, a
// row indexed by the second's number (0 not read yet, 1 unrelated, 2
// related); numbers past the rows' length are kept by pair.
struct TRelationsMatieresVues {
  static constexpr Cardinal Longueur = 4096;
  bool Lues = false;
  std::uint64_t Relations = 0, Matieres = 0;
  std::unordered_map<Cardinal, std::vector<Byte>> Lignes;
  std::unordered_map<std::uint64_t, bool> Paires;
  // True when what was kept is forgotten (the rows too).
  bool Verifier() {
    const std::uint64_t relations = XiGeneration(RelationsMatieres()), matieres = XiGeneration(TableMatieres());
    if (Lues && relations == Relations && matieres == Matieres) return false;
    Lignes.clear();
    Paires.clear();
    Lues = true;
    Relations = relations;
    Matieres = matieres;
    return true;
  }
  // The row of subject a (its generations checked; the records do not
  // change during an evaluation, which fetches it once).
  std::vector<Byte>& Ligne(Cardinal a) {
    Verifier();
    std::vector<Byte>& l = Lignes[a];
    if (l.empty()) l.assign(Longueur, 0);
    return l;
  }
  bool Existe(Cardinal a, Cardinal b) {
    if (Verifier()) E.MatieresReliees = nullptr;
    const auto [p, nouvelle] = Paires.try_emplace((std::uint64_t(a) << 32) | b, false);
    if (nouvelle) p->second = ExisteRelationMatieres(a, b);
    return p->second;
  }
};
TRelationsMatieresVues RelationsMatieresVues;
bool MatiereReliee(Cardinal matiere) {
  if (matiere >= TRelationsMatieresVues::Longueur) return RelationsMatieresVues.Existe(E.Matiere, matiere);
  if (!E.MatieresReliees) E.MatieresReliees = &RelationsMatieresVues.Ligne(E.Matiere);
  Byte& r = (*E.MatieresReliees)[matiere];
  if (r == 0) r = ExisteRelationMatieres(E.Matiere, matiere) ? 2 : 1;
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
      if (f && MatieresFaites.Passer(*f, a, a.Semaines & placement::MasqueAnnee)) continue;
      if (!c.Filtre(a)) {
        // Its subject is unrelated: it refuses none in any week.
        if (f) f->Semaines = ~placement::Masque(0);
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
      const auto touchees = std::span<placement::Masque>(E.Epuisees)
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
      placement::Masque refusees = 0;
      for (placement::Masque m = placement::EnMasque(E.Wr) & placement::MasqueAnnee; m; m &= m - 1) {
        const Integer w = placement::PremiereSemaine(m);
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
        if (meilleure < d.Longueur) refusees |= placement::Masque(1) << w;
      }
      if (refusees) E.Table->RefuserSemaines(base + i, placement::EnDomaine(refusees), E.Ressource, E.Lien, true,
                                             CD_PauseDejeuner);
    }
  }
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
  E.Occurrences = Ressources()->SlotA;
  CollecterLiens(false);
  for (std::size_t k = 0; k < 4; ++k) AppliquerContrainteLiens(ContraintesLiens[k]);
  E.Occurrences = occurrences;
}

// The resource evaluator over the resource's registrations. Its values in
// a week depend only on that week's registrations: the weeks of the
// resource are split into classes that every registration takes whole or
// not at all, the evaluator is told of each registration in the first week
// of each class it takes, and a class's first week answers for all its
// weeks. A resource whose kind, weeks and registrations are those the
// evaluator was told last finds it, and the classes, as they are.
//
// The values a course met for each of its first resources are kept with
// what they came from (the evaluator's making, the kind, the weeks valued,
// the duration and the registrations): the next evaluation of that course
// whose resource has the same adds the same values from them, in the same
// order and to the same weeks (the table's loop is the one the evaluator
// runs), and tells the evaluator only when it asks a value not kept. The
// values are a function of those inputs alone (the evaluator's weights,
// places and day are fixed for one making), so the table is the one a new
// valuation would make. A resource of a course changed since then has
// other registrations (its other courses' places and weeks are among
// them) and is valued again.
struct TValeursGardees {
  Cardinal Ressource = 0;
  std::uint64_t Facon = 0;
  Byte Genre = 0;
  placement::Masque Tout = 0;
  Integer Duree = 0;
  std::vector<TEvaluation::TEnregistrement> Enregistrements;
  std::vector<placement::Masque> Classes;
  std::vector<SmallInt> Valeurs;       // place i, class k at [i * classes + k]
  std::vector<std::uint64_t> Connues;  // the same index, one bit each
  // Class k's value at place i, known from now on.
  SmallInt Noter(Integer i, std::size_t k, SmallInt v) {
    const std::size_t j = std::size_t(i) * Classes.size() + k;
    Connues[j / 64] |= std::uint64_t(1) << (j % 64);
    return Valeurs[j] = v;
  }
  bool Connue(Integer i, std::size_t k) const {
    const std::size_t j = std::size_t(i) * Classes.size() + k;
    return (Connues[j / 64] >> (j % 64)) & 1;
  }
  // The known bits of place i's classes (bit k: class k; at most 52 classes).
  std::uint64_t ConnuesPlace(Integer i) const { return BitsPlace(Connues, std::size_t(i), Classes.size()); }
  static std::uint64_t BitsPlace(const std::vector<std::uint64_t>& bits, std::size_t i, std::size_t n) {
    if (n == 0) return 0;
    const std::size_t b = i * n, o = b % 64;
    std::uint64_t x = bits[b / 64] >> o;
    if (o + n > 64) x |= bits[b / 64 + 1] << (64 - o);
    return x & ((std::uint64_t(1) << n) - 1);
  }
  static void PoserBitsPlace(std::vector<std::uint64_t>& bits, std::size_t i, std::size_t n, std::uint64_t x) {
    if (n == 0 || x == 0) return;
    const std::size_t b = i * n, o = b % 64;
    bits[b / 64] |= x << o;
    if (o + n > 64) bits[b / 64 + 1] |= x >> (64 - o);
  }
  static void OterBitsPlace(std::vector<std::uint64_t>& bits, std::size_t i, std::size_t n) {
    if (n == 0) return;
    const std::uint64_t x = (std::uint64_t(1) << n) - 1;
    const std::size_t b = i * n, o = b % 64;
    bits[b / 64] &= ~(x << o);
    if (o + n > 64) bits[b / 64 + 1] &= ~(x >> (64 - o));
  }
  // The values of all its classes at place i when every one is known.
  const SmallInt* Tenues(Integer i) const {
    const std::size_t n = Classes.size();
    return ConnuesPlace(i) == (std::uint64_t(1) << n) - 1 ? Valeurs.data() + std::size_t(i) * n : nullptr;
  }
};
// By course, its first resources in the order of their evaluation, with
// their numbers side by side: a resource not kept is known as such from one
// short array, not from the kept values of each (on a large base those are
// seldom still in the processor's caches when the course comes again).
constexpr std::size_t RessourcesGardees = 8;
struct TGardeesCours {
  Cardinal Ressources[RessourcesGardees] = {};  // Ressources[k]: Valeurs[k]'s
  std::vector<TValeursGardees> Valeurs;
};
std::unordered_map<Cardinal, TGardeesCours> ValeursGardees;
// Those of the course evaluated last, looked up once for all its resources
// (the map's elements stay where they are until it is emptied).
Cardinal CoursGardees = 0;
TGardeesCours* GardeesCours = nullptr;

// The evaluator told of the registrations (those in the weeks valued, each
// with the first week of every class of weeks it meets), and left as told
// for the next resource.
//
// The evaluator is told them at once: the program's makes again only the days
// whose registrations differ from those it was told last (the parts of one
// partition that a course links share most of theirs), which gives the
// counters a new telling would.
std::vector<TEvalRess::TAppel> Appels;
void DireEnregistrements(const std::vector<placement::Masque>& classes) {
  using placement::Masque;
  E.EvaluateurTenu = true;
  E.GenreTenu = E.Genre;
  E.SemainesTenues = placement::EnMasque(E.Wr) & placement::MasqueAnnee;
  E.EnregistrementsTenus = E.Enregistrements;
  Appels.clear();
  // The first weeks of the classes a registration meets depend on its weeks
  // alone: those of the last few weeks met are kept (the registrations of a
  // resource share a few week sets).
  constexpr std::size_t Vus = 4;
  Masque vues[Vus] = {}, premieresVues[Vus] = {};
  std::size_t nombreVus = 0, prochain = 0;
  for (const auto& r : E.Enregistrements) {
    std::size_t v = 0;
    while (v < nombreVus && vues[v] != r.Semaines) ++v;
    if (v == nombreVus) {
      Masque p = 0;
      for (Masque c : classes)
        if (c & r.Semaines) p |= c & (~c + 1);
      if (nombreVus < Vus) ++nombreVus;
      v = prochain;
      prochain = (prochain + 1) % Vus;
      vues[v] = r.Semaines;
      premieresVues[v] = p;
    }
    const Masque premieres = premieresVues[v];
    if (premieres == 0) continue;  // nothing in the weeks valued
    Appels.push_back({r.Cours, r.A, r.Derniere(), premieres});
  }
  E.Evaluateur->Dire(E.Genre, Appels);
}

// The kept values of a course's resource added to the table: those not
// kept yet are asked of the evaluator, told of all the registrations first.
//
// Told of all of them, not only of those reaching the days of the places
// whose values are not kept: the values asked read the counters of those
// days, which are those of the whole telling either way, and the evaluator
// is left as told for this resource, so that a next resource with the same
// kind, weeks and registrations adds its values at once (those places'
// days were nearly all the days anyway).
void AjouterValeursGardees(TValeursGardees& g, std::vector<placement::Masque>& classes) {
  using placement::Masque;
  bool dit = false;
  placement::EvaluerParClassesConnues(
      *E.Table, g.Classes, E.N, [&g](Integer i) { return g.Tenues(i); },
      [&](Integer i, std::size_t k, Integer s, Integer d) {
        if (g.Connue(i, k)) return g.Valeurs[std::size_t(i) * g.Classes.size() + k];
        if (!dit) {
          classes = g.Classes;
          DireEnregistrements(g.Classes);
          dit = true;
        }
        return g.Noter(i, k, E.Evaluateur->Valeur(i, s, d));
      });
}

// The values kept for a resource whose weeks or registrations changed (the
// evaluator's making, the kind and the duration the same) that still hold.
// The evaluator's counters of a day come from the registrations that reach
// that day alone, in their order, each week by the registrations that take
// it; a start place's value reads the days the course spans. A week's value
// is its class's (the registrations take a class whole), so a new class's
// value at a place is that of the kept class holding its first week when
// the registrations reaching the course's days are the kept ones.
struct TReprise {
  std::vector<SmallInt> Valeurs;
  std::vector<std::uint64_t> Connues;
  std::vector<Byte> Jours;
} Reprise;
void ReprendreValeursGardees(TValeursGardees& g, const std::vector<placement::Masque>& classes) {
  using placement::Masque;
  using R = TEvaluation::TEnregistrement;
  const Integer places = std::max(E.Table->Places(), 0), p = std::max<Integer>(E.P, 1);
  const Integer jours = (places + p - 1) / p;
  const std::size_t n = classes.size(), anciennes = g.Classes.size(), taille = std::size_t(places) * n;
  const auto atteint = [](const R& r, Integer debut, Integer fin) {
    const Integer premiere = r.A, derniere = r.Derniere();
    return premiere <= fin && derniere >= debut;
  };
  // The registrations alike at the head and at the tail of both lists: a
  // day that none of the others (those between) reaches reads the same
  // registrations in the same order on both sides. Only the days those
  // others reach are compared.
  const std::vector<R>& A = g.Enregistrements;
  const std::vector<R>& B = E.Enregistrements;
  std::size_t tete = 0, queue = 0;
  while (tete < A.size() && tete < B.size() && A[tete] == B[tete]) ++tete;
  while (queue < A.size() - tete && queue < B.size() - tete && A[A.size() - 1 - queue] == B[B.size() - 1 - queue])
    ++queue;
  Reprise.Jours.assign(std::size_t(jours), 1);
  const auto marquer = [&](const std::vector<R>& liste) {
    for (std::size_t k = tete; k < liste.size() - queue; ++k) {
      const R& r = liste[k];
      const Integer premiere = r.A, derniere = r.Derniere();
      if (derniere < 0 || premiere > jours * p - 1) continue;
      for (Integer j = std::max<Integer>(premiere, 0) / p; j <= std::min(derniere / p, jours - 1); ++j)
        Reprise.Jours[std::size_t(j)] = 0;  // to compare
    }
  };
  marquer(A);
  marquer(B);
  for (Integer j = 0; j < jours; ++j) {
    if (Reprise.Jours[std::size_t(j)]) continue;
    const Integer debut = j * p, fin = debut + p - 1;
    auto a = g.Enregistrements.begin(), b = E.Enregistrements.begin();
    const auto finA = g.Enregistrements.end(), finB = E.Enregistrements.end();
    bool memes = true;
    for (;;) {
      while (a != finA && !atteint(*a, debut, fin)) ++a;
      while (b != finB && !atteint(*b, debut, fin)) ++b;
      if (a == finA || b == finB) {
        memes = a == finA && b == finB;
        break;
      }
      if (!(*a == *b)) {
        memes = false;
        break;
      }
      ++a;
      ++b;
    }
    Reprise.Jours[std::size_t(j)] = memes;
  }
  // A place keeps its values when the registrations reaching the days the
  // course spans from there are the kept ones (a course running into the
  // next days reads them too).
  const auto tenue = [&](Integer i) {
    if (i > places - E.N) return false;
    for (Integer j = i / p; j <= std::min(i + E.N - 1, places - 1) / p; ++j)
      if (!Reprise.Jours[std::size_t(j)]) return false;
    return true;
  };
  // The same classes: the values stay where they are, and the places that
  // do not keep theirs lose their known bits (the values and known bits of
  // the others are those a copy would keep; a value not known is never read).
  if (classes == g.Classes) {
    for (Integer i = 0; i < places; ++i)
      if (!tenue(i)) TValeursGardees::OterBitsPlace(g.Connues, std::size_t(i), n);
    return;
  }
  // The kept class of each new class's first week.
  constexpr Byte Pas = 0xFF;  // no kept class
  Byte semaine[64];
  std::fill(std::begin(semaine), std::end(semaine), Pas);
  for (std::size_t k = 0; k < anciennes; ++k)
    for (Masque m = g.Classes[k] & placement::MasqueAnnee; m != 0; m &= m - 1)
      semaine[placement::PremiereSemaine(m)] = Byte(k);
  Byte ancienne[64];
  for (std::size_t k = 0; k < n; ++k) {
    const Masque c = classes[k] & placement::MasqueAnnee;
    ancienne[k] = c == 0 ? Pas : semaine[placement::PremiereSemaine(c)];
  }
  Reprise.Valeurs.assign(taille, 0);
  Reprise.Connues.assign((taille + 63) / 64, 0);
  for (Integer i = 0; i < places; ++i) {
    if (!tenue(i)) continue;
    const std::uint64_t connues = g.ConnuesPlace(i);
    std::uint64_t nouvelles = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const Byte a = ancienne[k];
      if (a == Pas || !((connues >> a) & 1)) continue;
      Reprise.Valeurs[std::size_t(i) * n + k] = g.Valeurs[std::size_t(i) * anciennes + a];
      nouvelles |= std::uint64_t(1) << k;
    }
    TValeursGardees::PoserBitsPlace(Reprise.Connues, std::size_t(i), n, nouvelles);
  }
  g.Valeurs.swap(Reprise.Valeurs);
  g.Connues.swap(Reprise.Connues);
}

void EvaluerRessourceParClasses() {
  using placement::Masque;
  std::vector<Masque>& classes = E.Classes;
  const Masque tout = placement::EnMasque(E.Wr) & placement::MasqueAnnee;
  if (E.EvaluateurTenu && E.GenreTenu == E.Genre && E.SemainesTenues == tout &&
      E.EnregistrementsTenus == E.Enregistrements) {
    E.Table->EvaluerRessource(*E.Evaluateur, classes, E.N);
    return;
  }
  // The kept values of this course and resource.
  const std::uint64_t facon = FaconEvaluateurRessourceCommun();
  if (!GardeesCours || CoursGardees != E.Cours) {
    GardeesCours = &ValeursGardees[E.Cours];
    CoursGardees = E.Cours;
  }
  TGardeesCours& gardees = *GardeesCours;
  TValeursGardees* g = nullptr;
  for (std::size_t k = 0; k < gardees.Valeurs.size(); ++k)
    if (gardees.Ressources[k] == E.Ressource) g = &gardees.Valeurs[k];
  if (!g && gardees.Valeurs.size() < RessourcesGardees) {
    gardees.Ressources[gardees.Valeurs.size()] = E.Ressource;
    gardees.Valeurs.emplace_back();
    g = &gardees.Valeurs.back();
    g->Ressource = E.Ressource;
    g->Facon = 0;  // nothing kept yet
  }
  const bool memes = g && g->Facon == facon && facon != 0 && g->Genre == E.Genre && g->Tout == tout &&
                     g->Duree == E.N && g->Enregistrements == E.Enregistrements;
  if (memes) {
    AjouterValeursGardees(*g, classes);
    return;
  }
  // The classes of weeks, each registration's weeks splitting those that
  // hold weeks in and out of them. Weeks taking none or all of the weeks
  // valued split nothing, nor do those that split them before: every class
  // since lies wholly in or out of them (splitting only makes smaller ones),
  // so the classes and their order are those of every split made.
  classes.clear();
  if (tout != 0) classes.push_back(tout);
  Masque fendues[16];
  std::size_t nFendues = 0;
  for (const auto& r : E.Enregistrements) {
    const Masque m = r.Semaines & tout;
    if (m == 0 || m == tout || std::find(fendues, fendues + nFendues, m) != fendues + nFendues) continue;
    if (nFendues < std::size(fendues)) fendues[nFendues++] = m;
    const std::size_t n = classes.size();
    for (std::size_t k = 0; k < n; ++k) {
      const Masque dedans = classes[k] & r.Semaines, dehors = classes[k] & ~r.Semaines;
      if (dedans == 0 || dehors == 0) continue;
      classes[k] = dedans;
      classes.push_back(dehors);
    }
  }
  const std::size_t places = std::size_t(std::max(E.Table->Places(), 0)), taille = places * classes.size();
  const bool reprise = g && facon != 0 && g->Facon == facon && g->Genre == E.Genre && g->Duree == E.N &&
                       g->Valeurs.size() == places * g->Classes.size() && g->Connues.size() == (places * g->Classes.size() + 63) / 64;
  if (reprise) {
    ReprendreValeursGardees(*g, classes);
  } else {
    DireEnregistrements(classes);
    if (!g || facon == 0) {
      E.Table->EvaluerRessource(*E.Evaluateur, classes, E.N);
      return;
    }
    g->Valeurs.assign(taille, 0);
    g->Connues.assign((taille + 63) / 64, 0);
  }
  g->Facon = facon;
  g->Genre = E.Genre;
  g->Tout = tout;
  g->Duree = E.N;
  g->Enregistrements = E.Enregistrements;
  g->Classes = classes;
  AjouterValeursGardees(*g, classes);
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
      E.SemainesRefus != placement::EnMasque(E.Wr) || !MemesAutres(E.Autres, E.AutresRefus))
    return false;
  return !E.ProfClasseOuPartie() ||
         MaximaDe(E.RessourceRefus) == std::pair<Integer, Integer>(MaxRessource(true), MaxRessource(false));
}
void TenirRefus() {
  E.RefusTenus = true;
  E.GenreRefus = E.Genre;
  E.OccurrencesRefus = E.Occurrences;
  E.SemainesRefus = placement::EnMasque(E.Wr);
  E.RessourceRefus = E.Ressource;
  // Taken, not copied: nothing reads E.Autres again before the next
  // collection empties it (the rest of the resource's pass, a room group's
  // included, collects first).
  std::swap(E.AutresRefus, E.Autres);
}

bool PasseRessource(Integer& liens) {
  ++liens;
  E.Genre = Ressources()->Genre;
  if (E.Genre == GenreGroupe) return false;
  E.Lien = XiNumeroCourant(TableRelationsCours());
  E.Ressource = XiNumeroCourant(Ressources());
  E.MaxRessourceJour = E.MaxRessourceSemaine = -1;
  E.Occurrences = E.Genre == GenreSalle ? Ressources()->SlotA : 1;
  const TypeDomaineHebdomadaire liensSemaines = TableRelationsCours()->Semaines;
  E.Wr = E.FilsRestreints ? E.W * (liensSemaines + (TypeDomaineHebdomadaire::Intervalle(1, 52) - E.Potentielles))
                          : E.W * liensSemaines;
  E.EvaluateurDemarre = E.Evaluateur && (E.Genre == GenreProfesseur || E.Genre == GenreClasse || E.Genre == GenrePartieTD);
  E.Enregistrements.clear();
  E.DernierLienCompte = 0;
  CollecterLiens(E.Genre >= GenreGroupe && E.Genre <= GenrePartieOption);
  IndisponibilitesDeRessource();
  PartiesDePartition();
  const bool refuses = RefusDejaFaits();
  if (!refuses) PauseDejeuner();
  for (const TContrainteLien& c : ContraintesLiens)
    if (!refuses || c.Evaluer == MaximumMatiereJour) AppliquerContrainteLiens(c);
  TenirRefus();
  if (E.Sites) E.Sites->Appliquer(E.Wr);
  GroupeDeSalles();
  if (E.EvaluateurDemarre) EvaluerRessourceParClasses();
  E.EvaluateurDemarre = false;
  return false;
}

}  // namespace

Integer EvaluerContraintesCours(TValPlaces& table, TDiagnostics* diag, const TypeDomaineHebdomadaire& w,
                                bool evaluationParRessource, const ParametresEvaluation& parametres,
                                TypeEnsembleEtats etatsFils, bool sansJoursFeries, bool filsRestreints) {
  const TypeCours* c = TableCours();
  if (!c || CoursCourant() == 0) return 0;
  E.Table = &table;
  E.Diag = diag;
  E.Parametres = parametres;
  E.W = w;
  E.EtatsFils = etatsFils;
  E.FilsRestreints = filsRestreints;
  E.SansJoursFeries = sansJoursFeries;
  E.Cours = CoursCourant();
  E.N = std::max<Integer>(1, Integer(c->Duree));
  E.Matiere = c->Matiere;
  E.Pere = c->Genre == GC_Pere;
  E.Potentielles = c->SemainesPotentielles;
  E.P = std::max<Integer>(1, PlacesParJour());
  E.Places = table.Places();
  E.Jours = E.Places / E.P;
  E.Ressource = E.Lien = 0;
  E.MatieresReliees = nullptr;
  E.MaxMatiereJour = E.MaxMatiereSemaine = -1;
  E.MaxRessourceJour = E.MaxRessourceSemaine = -1;
  SurveillerCours();
  if (diag) {
    diag->Vider(E.Pere);
    diag->SemainesCours = c->Semaines;
    diag->SemainesPotentielles = c->SemainesPotentielles;
  }
  table.Initialiser(0);
  OccupationsFaites.Commencer();
  MatieresFaites.Commencer();
  table.Semaines = E.Potentielles;
  table.Diagnostics = diag;

  // The course would run past the end of its day.
  for (Integer jour = 0; jour < E.Jours; ++jour)
    Refuser(jour * E.P + std::max(0, E.P - E.N + 1), jour * E.P + E.P - 1, w, CD_FinDeJournee, false);
  IndisponibilitesDuCours();
  if (!sansJoursFeries) JoursFermes();

  Integer liens = 0;
  TContexteSites contexte;
  contexte.Table = &table;
  contexte.Cours = E.Cours;
  contexte.Duree = E.N;
  contexte.Pere = E.Pere;
  contexte.EtatsFils = etatsFils;
  contexte.FilsRestreints = contexte.SemainesEtrangeres = filsRestreints;
  contexte.Potentielles = E.Potentielles;
  E.Sites = CreerContraintesSitesCours(contexte, w);
  if (E.Sites && LecturesEvaluation) LecturesEvaluation->Sites = true;
  E.Evaluateur = evaluationParRessource ? &EvaluateurRessourceCommun(E.Places, E.Parametres.Poids) : nullptr;
  E.EvaluateurDemarre = false;
  E.EvaluateurTenu = false;
  E.RefusTenus = false;
  ParcourirRessourcesDuCours([&liens] { return PasseRessource(liens); }, true, E.Potentielles, false);
  E.Evaluateur = nullptr;
  E.EvaluateurDemarre = false;
  E.Sites.reset();
  table.Diagnostics = nullptr;
  return liens;
}

void OublierValeursRessourcesGardees() {
  ValeursGardees.clear();
  GardeesCours = nullptr;
  CoursGardees = 0;
}

namespace {

// The reads of one kind merged by number, their weeks united.
template <typename N>
void Fusionner(std::vector<std::pair<N, std::uint64_t>>& v) {
  std::sort(v.begin(), v.end());
  std::size_t n = 0;
  for (const auto& [numero, semaines] : v) {
    if (n > 0 && v[n - 1].first == numero)
      v[n - 1].second |= semaines;
    else
      v[n++] = {numero, semaines};
  }
  v.resize(n);
}

}  // namespace

bool CoursDesLectures(TLecturesEvaluation& lectures, Cardinal cours, std::vector<Cardinal>& autres) {
  autres.clear();
  Fusionner(lectures.Ressources);
  Fusionner(lectures.Partitions);
  // A partition's links as the evaluation gathered them (kept while the
  // links, resources and partitions are unchanged).
  const TPartitionsVues& vues = PartitionsVues;
  for (const auto& [numero, semaines] : lectures.Partitions) {
    const TLiensPartition* t = nullptr;
    for (std::size_t i = 0; i < vues.Nombre && !t; ++i)
      if (vues.Tables[i].Numero == numero) t = &vues.Tables[i];
    if (!t || vues.Liens != XiGeneration(TableRelationsCours()) || vues.Ressources != XiGeneration(Ressources()) ||
        vues.Partitions != XiGeneration(TablePartitions()))
      return false;
    for (const TLienPartie& k : t->Parties)
      if ((k.Semaines & semaines) != 0) autres.push_back(k.Cours);
  }
  for (const auto& [ressource, semaines] : lectures.Ressources)
    for (const TLienRessource& k : LiensDe(ressource))
      if ((LiensRessources.Semaines[k.Semaines] & semaines) != 0) autres.push_back(k.Cours);
  std::sort(autres.begin(), autres.end());
  autres.erase(std::unique(autres.begin(), autres.end()), autres.end());
  std::erase(autres, cours);
  return true;
}

Integer EvaluerContraintesCours(const TypeDomaineHebdomadaire& w, bool diagnostiquer, bool evaluationParRessource,
                                const ParametresEvaluation& parametres, TypeEnsembleEtats etatsFils,
                                bool sansJoursFeries, bool filsRestreints) {
  TValPlaces* table = ValPlacesPrincipale();
  if (!table) return 0;
  return EvaluerContraintesCours(*table, diagnostiquer ? DiagnosticsPrincipaux() : nullptr, w,
                                 evaluationParRessource, parametres, etatsFils, sansJoursFeries, filsRestreints);
}

bool EvaluerPlaceBlocManuel(Cardinal ressource, Cardinal matiere, Cardinal masque, Cardinal& causes,
                            const ParametresEvaluation& parametres, TypeEnsembleEtats etatsFils, bool sansJoursFeries,
                            const TypeDomaineHebdomadaire& semaines, Integer duree, Integer place) {
  causes = 0;
  const Integer p = std::max<Integer>(1, PlacesParJour());
  if (duree > p || duree < 1 || !TableCours() || !TableRelationsCours()) return false;
  const Integer places = ValPlacesPrincipale() ? ValPlacesPrincipale()->Places() : p * ParametresBase()->NombreJoursOuvres();
  if (place < 0 || place >= places) return false;
  TGardeCours gardeCours;
  TGardeRelationCours gardeLien;
  // The work course never marks the session: it is gone when we answer.
  struct TSansMarque {
    std::function<void()> garde = std::move(SignalerModificationHook);
    ~TSansMarque() { SignalerModificationHook = std::move(garde); }
  } sansMarque;
  if (!CreerCours(matiere, Cardinal(duree), 0, false, semaines, semaines)) return false;
  const Cardinal cours = CoursCourant();
  struct TSuppression {
    Cardinal cours;
    ~TSuppression() {
      std::vector<Cardinal> liens;
      TypeRelationCours* l = TableRelationsCours();
      UniteRelationsCours.PourChaqueDepuis(
          IndexRelationsCours::CoursGenre, [&] { l->Cours = cours; }, [&] { return l->Cours == cours; },
          [&] {
            liens.push_back(XiNumeroCourant(l));
            return false;
          });
      for (Cardinal n : liens)
        if (LireRelationCours(n)) SupprimerRelationCoursCourante();
      if (LireCours(cours)) SupprimerCoursCourantSansLiens();
    }
  } suppression{cours};
  if (!AjouterRessourceAuCours(cours, ressource, semaines) || !LireCours(cours)) return false;
  TValPlaces table(places, 2);
  TDiagnostics diag(places);
  EvaluerContraintesCours(table, &diag, semaines, true, parametres, etatsFils, sansJoursFeries, false);
  causes = diag.CausesToutesDePlace(place, semaines);
  return !(semaines - diag.SemainesCausesToutes(place, masque, semaines)).EstVide();
}
