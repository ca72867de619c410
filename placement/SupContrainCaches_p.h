// What the valuation of a course (SupContrain.h) keeps from one valuation
// to the next, so that it reads once what many valuations read. Each kept
// table answers exactly what a new reading of the records would, and
// leaves the tables where the reading would. What each one holds, when it
// is made, and what makes it forget (the invariant it keeps):
//
// 1. IndisponibilitesVues: by resource, its unavailability and wish
//    records (a part's are its class's), in the order of their index. Made
//    at the resource's first valuation; an entry stands while the
//    resources, their relations and the unavailabilities answer the
//    generations it was read at (its epoch is the cache's).
// 2. PartitionsVues: by partition, the links of its parts (course, link
//    weeks, those alike once with their count) and its placed links by
//    start place (and by duration). The links stand while the course links,
//    the resources and the partitions answer the generations they were read
//    at; the placed links are those of the courses as they stood at the
//    courses' watched generation CoursLus, remade for the courses written
//    since (CoursEcrits).
// 3. PartitionsDesParties: by part, the partition record that
//    RessourceAPartition finds, while the resources and the partitions
//    answer the generations it was found at.
// 4. CoursLus (with CoursEcartes and CoursEcrits): by course, the
//    placement fields (kind, state, weeks, place, duration, subject) and
//    whether the course exists, read at a point of the courses' journal;
//    they stand until the journal marks the course written, which forgets
//    them. CoursEcartes[c] is 1 only while they stand and say no walk
//    collects the course (missing, a parent, or not placed).
// 5. LiensRessources: by resource, its course links (link number, course,
//    link weeks) in their index's order, in one pool forgotten whole when
//    the course links answer another generation.
// 6. RessourcesVues: by resource and descent, the resources whose links
//    are collected for it, in their order, while the resources, their
//    relations, the parts' links and the partitions answer the same
//    generations.
// 7. MaximaRessources: by resource, its maxima of places a day and a week,
//    while the resources answer the same generation.
// 8. RelationsMatieresVues: by pair of subjects, whether they are related,
//    while the subject relations and the subjects answer the same
//    generations.
//
// The resource values kept by course (SupContrainValeurs.cpp) say their
// own invariant beside them. In debug builds each table checks its
// invariant where it is used or made (VerifierInvariants): its shape every
// time, and now and then (one use in 16) its content against the records
// read again, where reading them again moves no table.
#pragma once

#include <cstdint>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/courses/SupCours.h"
#include "data/courses/TypeCours.h"
#include "placement/Semaines64_p.h"
#include "platform/Types.h"

struct TFicheIndisponibilite;

namespace placement::contraintes {

// In debug builds, true once in 16 calls: when a kept table checks its
// content against the records read again. Always false otherwise.
inline bool VerifierContenu() {
#ifndef NDEBUG
  static unsigned appels = 0;
  return ++appels % 16 == 0;
#else
  return false;
#endif
}

// --- 1. unavailabilities ------------------------------------------------------------------------

struct TIndisponibilitesVues {
  struct TEntree {
    std::uint64_t Epoque = 0;  // valid when the cache's epoch
    std::vector<TFicheIndisponibilite> Fiches;
  };
  std::vector<TEntree> ParRessource;
  std::uint64_t Epoque = 1, Ressources = 0, Relations = 0, Indisponibilites = 0;
  void Valider();
  void VerifierInvariants() const;
};
extern TIndisponibilitesVues IndisponibilitesVues;
// The current resource's (E.Ressource, of kind E.Genre), from the cache.
const std::vector<TFicheIndisponibilite>& IndisponibilitesLues();

// --- 2. partitions ------------------------------------------------------------------------------

struct TLienPartie {
  Cardinal Cours;
  Masque Semaines;
  Integer Nombre;
};
struct TLienPlace {
  Integer Place, Duree;
  Cardinal Cours;
  Masque Semaines;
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
  Masque Wr = 0;
  std::vector<std::pair<Integer, Integer>> Fois;  // (place, links), by place
  // The placed links of one duration, in the order of Liens (those a count
  // reads), each made from Liens as it stood at Version.
  std::uint64_t Version = 0;  // moves with every change of Liens
  struct TDuree {
    std::uint64_t Version = ~std::uint64_t(0);
    std::vector<TLienPlace> Liens;
  };
  std::vector<TDuree> ParDuree;  // by duration
  void VerifierInvariants() const;
};
// Durations above it are counted over all the placed links.
constexpr Integer DureesVues = 64;
// The placed links of duration `n` of the partition, in their order.
const std::vector<TLienPlace>& LiensDeDuree(TLiensPartition& t, Integer n);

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
  void Valider();
  // Whether the tables were gathered at the current generations.
  bool AJour() const;
  void VerifierInvariants() const;
};
extern TPartitionsVues PartitionsVues;
// The current partition's links, gathered (its walk kept as it was) and
// placed at the courses' current watched generation.
TLiensPartition& LiensPartitionCourante();

// --- 3. the partitions of the parts -------------------------------------------------------------

struct TPartitionsDesParties {
  struct TEntree {
    std::uint64_t Epoque = 0;  // valid when the cache's epoch
    Cardinal Partition = 0;
  };
  std::vector<TEntree> ParRessource;
  std::uint64_t Epoque = 1, Ressources = 0, Partitions = 0;
  void VerifierInvariants() const;
};
extern TPartitionsDesParties PartitionsDesParties;
// RessourceAPartition through the cache: the partition record found, made
// current as the search would leave it.
bool PartieAPartition(Cardinal ressource);

// --- 4. the courses' fields ---------------------------------------------------------------------

struct TCoursLu {
  std::uint64_t Lu = 0;  // the reading point, 0: not read, or written since
  Masque Semaines = 0;
  Integer Place = 0, Duree = 0;
  Cardinal Matiere = 0;
  Byte Genre = 0, Etat = 0;
  bool Existe = false;
};
extern std::vector<TCoursLu> CoursLus;
extern std::vector<Byte> CoursEcartes;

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
  std::uint64_t Lu = 0;                // the last reading point
  std::uint64_t Depuis = 0;            // the first point from which marks tell
  std::vector<std::uint64_t> Marques;  // by course number
  std::vector<Cardinal> Numeros;       // scratch of the journal's read
  // Reads the journal up to the courses' current watched generation.
  void Lire(std::uint64_t cours);
  // Whether the courses written since the reading point `depuis` can be told.
  bool Dit(std::uint64_t depuis) const { return depuis != 0 && depuis >= Depuis; }
  bool Ecrit(Cardinal cours, std::uint64_t depuis) const { return cours < Marques.size() && Marques[cours] > depuis; }
  void VerifierInvariants() const;
};
extern TCoursEcrits CoursEcrits;

// Watches the course fields the kept tables read (at each evaluation).
void SurveillerCours();
// The course's fields read again into the kept ones (a miss of CoursLu).
const TCoursLu& LireCoursLu(Cardinal cours);
// The course's kept fields checked against its record (debug builds).
void VerifierCoursLu(Cardinal cours, const TCoursLu& l);
// The course's fields as they stand; the journal read up to the courses'
// watched generation first (CoursEcrits.Lire).
inline const TCoursLu& CoursLu(Cardinal cours) {
  // A write since its read forgot its point: standing, it is only read.
  if (cours < CoursLus.size() && CoursEcrits.Dit(CoursLus[cours].Lu)) {
#ifndef NDEBUG
    VerifierCoursLu(cours, CoursLus[cours]);
#endif
    return CoursLus[cours];
  }
  return LireCoursLu(cours);
}

// --- 5. the resources' links --------------------------------------------------------------------

struct TLienRessource {
  Cardinal Lien, Cours;
  std::uint32_t Semaines;  // the link weeks' number in TLiensRessources::Semaines
};
struct TLiensRessources {
  struct TEntree {
    std::uint64_t Epoque = 0;  // valid when the pool's epoch
    std::uint32_t Debut = 0, Nombre = 0;
  };
  std::vector<TEntree> ParRessource;  // by resource number
  std::vector<TLienRessource> Liens;
  std::vector<Masque> Semaines;  // by number
  std::unordered_map<Masque, std::uint32_t> NumerosSemaines;
  std::uint64_t Epoque = 1, Generation = 0;
  bool Lue = false;
  void Valider(std::uint64_t liens);
  std::uint32_t NumeroSemaines(Masque m) {
    const auto [i, nouveau] = NumerosSemaines.try_emplace(m, std::uint32_t(Semaines.size()));
    if (nouveau) Semaines.push_back(m);
    return i->second;
  }
  void VerifierInvariants() const;
};
extern TLiensRessources LiensRessources;
// A resource's links. Valid until the next call.
std::span<const TLienRessource> LiensDe(Cardinal ressource);

// --- 6. the resources collected for a resource --------------------------------------------------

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
  void Valider();
  void Garder(TEntree& t);
  void VerifierInvariants(const TEntree& t) const;
};
extern TRessourcesVues RessourcesVues;

// --- 7. the resources' maxima -------------------------------------------------------------------

struct TMaximaRessources {
  static constexpr Cardinal Longueur = 1u << 16;
  bool Lus = false;
  std::uint64_t Generation = 0;
  std::vector<std::pair<Integer, Integer>> Maxima;  // (day, week); day -1: not read
  bool Trouver(Cardinal ressource, Integer& jour, Integer& semaine);
  void Garder(Cardinal ressource, Integer jour, Integer semaine);
};
extern TMaximaRessources MaximaRessources;
// A resource's maxima (by day, by week): kept, else read from its record
// (0 when it cannot be read).
std::pair<Integer, Integer> MaximaDe(Cardinal ressource);

// --- 8. the subjects' relations -----------------------------------------------------------------

struct TRelationsMatieresVues {
  static constexpr Cardinal Longueur = 4096;
  bool Lues = false;
  std::uint64_t Relations = 0, Matieres = 0;
  std::unordered_map<Cardinal, std::vector<Byte>> Lignes;
  std::unordered_map<std::uint64_t, bool> Paires;
  // True when what was kept is forgotten (the rows too).
  bool Verifier();
  // The row of subject a (its generations checked; the records do not
  // change during an evaluation, which fetches it once).
  std::vector<Byte>& Ligne(Cardinal a);
  bool Existe(Cardinal a, Cardinal b);
};
extern TRelationsMatieresVues RelationsMatieresVues;

}  // namespace placement::contraintes
