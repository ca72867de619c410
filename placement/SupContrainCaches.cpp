#include "placement/SupContrainCaches_p.h"

#include <algorithm>
#include <cassert>

#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupPartition.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementsRessources.h"
#include "database/RecordStoreGenerations.h"
#include "placement/SupContrainEtat_p.h"

namespace placement::contraintes {

namespace {

// A resource's unavailability records as a walk of their index reads them.
void LireIndisponibilites(Cardinal r, std::vector<TFicheIndisponibilite>& fiches) {
  TFicheIndisponibilite* f = Indisponibilites();
  UniteIndisponibilites.PourChaqueDepuis(
      IndexIndisponibilites::RessourceType, [&] { f->Ressource = r; }, [&] { return f->Ressource == r; },
      [&] {
        fiches.push_back(*f);
        return false;
      });
}

[[maybe_unused]] bool MemesFiches(const std::vector<TFicheIndisponibilite>& a,
                                  const std::vector<TFicheIndisponibilite>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.Adresse == y.Adresse && x.Type == y.Type && x.Ressource == y.Ressource &&
           x.PremierePlace == y.PremierePlace && x.DernierePlace == y.DernierePlace && x.Semaines == y.Semaines;
  });
}

}  // namespace

// --- 1. unavailabilities ------------------------------------------------------------------------

TIndisponibilitesVues IndisponibilitesVues;

void TIndisponibilitesVues::Valider() {
  const std::uint64_t ressources = XiGeneration(::Ressources()), relations = XiGeneration(RelationsRessources()),
                      indisponibilites = XiGeneration(::Indisponibilites());
  if (ressources == Ressources && relations == Relations && indisponibilites == Indisponibilites) return;
  ++Epoque;
  Ressources = ressources;
  Relations = relations;
  Indisponibilites = indisponibilites;
}

void TIndisponibilitesVues::VerifierInvariants() const {
#ifndef NDEBUG
  assert(Ressources == XiGeneration(::Ressources()) && Relations == XiGeneration(RelationsRessources()) &&
         Indisponibilites == XiGeneration(::Indisponibilites()));
  for (const TEntree& t : ParRessource) assert(t.Epoque <= Epoque);
#endif
}

const std::vector<TFicheIndisponibilite>& IndisponibilitesLues() {
  TIndisponibilitesVues& cache = IndisponibilitesVues;
  cache.Valider();
  if (E.Ressource >= cache.ParRessource.size()) cache.ParRessource.resize(std::size_t(E.Ressource) + 1);
  TIndisponibilitesVues::TEntree& t = cache.ParRessource[E.Ressource];
  if (E.Ressource != 0 && t.Epoque == cache.Epoque) {
#ifndef NDEBUG
    // A part's are read through its class, which moves the resources.
    if (E.Genre != GenrePartieTD && E.Genre != GenrePartieOption && VerifierContenu()) {
      cache.VerifierInvariants();
      std::vector<TFicheIndisponibilite> lues;
      LireIndisponibilites(E.Ressource, lues);
      assert(MemesFiches(lues, t.Fiches));
    }
#endif
    return t.Fiches;
  }
  t.Fiches.clear();
  Cardinal r = E.Ressource;
  if (E.Genre == GenrePartieTD || E.Genre == GenrePartieOption) {
    // A part is unavailable when its class is.
    ParcourirClasseDePartie([&r] {
      r = XiNumeroCourant(Ressources());
      return true;
    });
  }
  LireIndisponibilites(r, t.Fiches);
  t.Epoque = cache.Epoque;
  return t.Fiches;
}

// --- 2. partitions ------------------------------------------------------------------------------

namespace {

auto ClePlace(const TLienPlace& a) { return std::tie(a.Place, a.Duree, a.Cours, a.Semaines); }
auto ClePartie(const TLienPartie& a) { return std::tie(a.Cours, a.Semaines); }

}  // namespace

void TLiensPartition::VerifierInvariants() const {
#ifndef NDEBUG
  assert(std::adjacent_find(Parties.begin(), Parties.end(), [](const TLienPartie& a, const TLienPartie& b) {
           return !(ClePartie(a) < ClePartie(b));
         }) == Parties.end());
  assert(std::adjacent_find(Liens.begin(), Liens.end(), [](const TLienPlace& a, const TLienPlace& b) {
           return ClePlace(b) < ClePlace(a);
         }) == Liens.end());
  for (const TLienPlace& k : Liens)
    assert(std::binary_search(Parties.begin(), Parties.end(), TLienPartie{k.Cours, k.Semaines, 0},
                              [](const TLienPartie& a, const TLienPartie& b) { return ClePartie(a) < ClePartie(b); }));
  for (std::size_t i = 1; i < Fois.size(); ++i) assert(Fois[i - 1].first < Fois[i].first);
  for (const TDuree& d : ParDuree) assert(d.Version <= Version || d.Version == ~std::uint64_t(0));
#endif
}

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

TPartitionsVues PartitionsVues;

void TPartitionsVues::Valider() {
  const std::uint64_t liens = XiGeneration(TableRelationsCours()), ressources = XiGeneration(::Ressources()),
                      partitions = XiGeneration(TablePartitions());
  if (liens == Liens && ressources == Ressources && partitions == Partitions) return;
  Nombre = 0;
  Liens = liens;
  Ressources = ressources;
  Partitions = partitions;
}

bool TPartitionsVues::AJour() const {
  return Liens == XiGeneration(TableRelationsCours()) && Ressources == XiGeneration(::Ressources()) &&
         Partitions == XiGeneration(TablePartitions());
}

void TPartitionsVues::VerifierInvariants() const {
#ifndef NDEBUG
  assert(AJour());
  assert(Nombre <= Tables.size());
  for (std::size_t i = 0; i < Nombre; ++i)
    for (std::size_t j = i + 1; j < Nombre; ++j) assert(Tables[i].Numero != Tables[j].Numero);
#endif
}

// The placed links of the partition's parts [i, fin), all of one course.
template <class F>
void LiensPlacesDuCours(const TLiensPartition& t, std::size_t i, std::size_t fin, F&& f) {
  const Cardinal numero = t.Parties[i].Cours;
  const TCoursLu& c = CoursLu(numero);
  if (c.Existe && EtatPlace(c.Etat))
    for (; i < fin; ++i) f(TLienPlace{c.Place, c.Duree, numero, t.Parties[i].Semaines, t.Parties[i].Nombre});
}

namespace {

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
          t.Parties.push_back({l->Cours, EnMasque(l->Semaines), 1});
          return false;
        });
    return false;
  });
  std::sort(t.Parties.begin(), t.Parties.end(),
            [](const TLienPartie& a, const TLienPartie& b) { return ClePartie(a) < ClePartie(b); });
  std::size_t n = 0;
  for (const TLienPartie& k : t.Parties) {
    if (n > 0 && ClePartie(t.Parties[n - 1]) == ClePartie(k))
      t.Parties[n - 1].Nombre += k.Nombre;
    else
      t.Parties[n++] = k;
  }
  t.Parties.resize(n);
}

// The table kept for the partition, its placed links brought up to the
// courses' generation `cours`.
TLiensPartition& Placee(TLiensPartition& t, std::uint64_t cours) {
  if (t.CoursLus != cours) PlacerLiensPartition(t, cours);
  if (VerifierContenu()) t.VerifierInvariants();
  return t;
}

}  // namespace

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
      if (i != 0 && i <= v.Nombre && v.Tables[i - 1].Numero == numero) return Placee(v.Tables[i - 1], cours);
    }
  } else {
    for (std::size_t i = 0; i < v.Nombre; ++i)
      if (v.Tables[i].Numero == numero) return Placee(v.Tables[i], cours);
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
  if (VerifierContenu()) {
    t.VerifierInvariants();
    v.VerifierInvariants();
  }
  return t;
}

// --- 3. the partitions of the parts -------------------------------------------------------------

// RessourceAPartition with the partition it finds kept by resource while
// the resources and the partitions answer the same generations: the same
// search then finds the same record, and reading it leaves the partition
// table as the search left it (that record current, its row in the buffer,
// XiStatut 1), but for the position the search kept in its index, which
// the guard that follows forgets (it reads the record again). A part
// without a partition asks again each time.
TPartitionsDesParties PartitionsDesParties;

void TPartitionsDesParties::VerifierInvariants() const {
#ifndef NDEBUG
  assert(Ressources == XiGeneration(::Ressources()) && Partitions == XiGeneration(TablePartitions()));
  for (const TEntree& t : ParRessource) assert(t.Epoque <= Epoque);
#endif
}

bool PartieAPartition(Cardinal ressource) {
  TPartitionsDesParties& k = PartitionsDesParties;
  const std::uint64_t ressources = XiGeneration(Ressources()), partitions = XiGeneration(TablePartitions());
  if (ressources != k.Ressources || partitions != k.Partitions) {
    ++k.Epoque;
    k.Ressources = ressources;
    k.Partitions = partitions;
  }
  if (ressource < k.ParRessource.size() && k.ParRessource[ressource].Epoque == k.Epoque) {
    if (VerifierContenu()) k.VerifierInvariants();
    return XiLire(TablePartitions(), k.ParRessource[ressource].Partition);
  }
  if (!RessourceAPartition(ressource)) return false;
  if (ressource >= k.ParRessource.size()) k.ParRessource.resize(std::size_t(ressource) + 1);
  k.ParRessource[ressource] = {k.Epoque, XiNumeroCourant(TablePartitions())};
  return true;
}

// --- 4. the courses' fields ---------------------------------------------------------------------

// The fields of a course that the kept tables read, kept by course number
// with the reading point of the courses' journal they were read at: they
// stand until the journal marks the course written, which forgets its
// point (a course linking many resources is read once for all of them, not
// once a resource, and only these few bytes of it are fetched again).
std::vector<TCoursLu> CoursLus;
// By course number, 1 while its kept fields stand and say no walk collects
// it (missing, a parent, or not placed): a walk passes over it from these
// few bytes, which stay in the nearest cache, without fetching its fields.
// Forgotten with the fields' point.
std::vector<Byte> CoursEcartes;

TCoursEcrits CoursEcrits;

void TCoursEcrits::Lire(std::uint64_t cours) {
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
  VerifierInvariants();
}

void TCoursEcrits::VerifierInvariants() const {
#ifndef NDEBUG
  assert(CoursEcartes.size() == CoursLus.size());
  assert(Depuis <= Lu);
  if (VerifierContenu())
    for (std::size_t c = 0; c < CoursLus.size(); ++c) {
      assert(CoursLus[c].Lu <= Lu);
      assert(!CoursEcartes[c] || Dit(CoursLus[c].Lu));
    }
#endif
}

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

const TCoursLu& LireCoursLu(Cardinal cours) {
  if (cours >= CoursLus.size()) {
    CoursLus.resize(std::size_t(cours) + 1);
    CoursEcartes.resize(std::size_t(cours) + 1, 0);
  }
  TCoursLu& l = CoursLus[cours];
  const TCoursEcrits& ecrits = CoursEcrits;
  if (ecrits.Dit(l.Lu)) return l;
  TypeCours c;
  l.Existe = XiCopierFiche(TableCours(), cours, &c);
  l.Semaines = EnMasque(c.Semaines);
  l.Place = Integer(c.Place);
  l.Duree = Integer(c.Duree);
  l.Matiere = c.Matiere;
  l.Genre = c.Genre;
  l.Etat = c.Etat;
  l.Lu = ecrits.Lu;
  CoursEcartes[cours] = ecrits.Dit(l.Lu) && (!l.Existe || l.Genre == GC_Pere || !EtatPlace(l.Etat));
  return l;
}

void VerifierCoursLu([[maybe_unused]] Cardinal cours, [[maybe_unused]] const TCoursLu& l) {
#ifndef NDEBUG
  if (!VerifierContenu()) return;
  TypeCours c;
  const bool existe = XiCopierFiche(TableCours(), cours, &c);
  assert(existe == l.Existe);
  if (existe)
    assert(l.Semaines == EnMasque(c.Semaines) && l.Place == Integer(c.Place) && l.Duree == Integer(c.Duree) &&
           l.Matiere == c.Matiere && l.Genre == c.Genre && l.Etat == c.Etat);
  assert(!CoursEcartes[cours] || !l.Existe || l.Genre == GC_Pere || !EtatPlace(l.Etat));
#endif
}

// --- 5. the resources' links --------------------------------------------------------------------

// A resource's links (link number, course, link weeks), in their order,
// kept from one evaluation to the next while the links answer the same
// generation: the placement writes courses, not links. The resources' kept
// links lie side by side in one pool, each resource's in a row, in the
// order the resources were first asked: a course's passes ask the parts of
// a partition one after the other, whose links then follow one another in
// memory (on a large base, read as a stream rather than from lists
// scattered over the heap). All are forgotten together when the links
// answer another generation; a resource is read once a generation. The
// link weeks they name are kept each once beside them (a base has few).
TLiensRessources LiensRessources;

void TLiensRessources::Valider(std::uint64_t liens) {
  if (Lue && liens == Generation) return;
  Lue = true;
  Generation = liens;
  ++Epoque;
  Liens.clear();
  Semaines.clear();
  NumerosSemaines.clear();
}

void TLiensRessources::VerifierInvariants() const {
#ifndef NDEBUG
  assert(Lue && Generation == XiGeneration(TableRelationsCours()));
  assert(Semaines.size() == NumerosSemaines.size());
  for (const TEntree& t : ParRessource)
    assert(t.Epoque != Epoque || std::size_t(t.Debut) + t.Nombre <= Liens.size());
  for (const TLienRessource& k : Liens) assert(k.Semaines < Semaines.size());
#endif
}

namespace {

// A resource's links as a walk of their index reads them, into the pool.
void LireLiens(TLiensRessources& k, Cardinal ressource) {
  TypeRelationCours* l = TableRelationsCours();
  UniteRelationsCours.PourChaqueDepuis(
      IndexRelationsCours::RessourceCours, [&] { l->Ressource = ressource; },
      [&] { return l->Ressource == ressource; },
      [&] {
        k.Liens.push_back({XiNumeroCourant(l), l->Cours, k.NumeroSemaines(EnMasque(l->Semaines))});
        return false;
      });
}

}  // namespace

std::span<const TLienRessource> LiensDe(Cardinal ressource) {
  TLiensRessources& k = LiensRessources;
  k.Valider(XiGeneration(TableRelationsCours()));
  if (ressource >= k.ParRessource.size()) k.ParRessource.resize(std::size_t(ressource) + 1);
  TLiensRessources::TEntree& t = k.ParRessource[ressource];
  if (t.Epoque != k.Epoque) {
    t.Debut = std::uint32_t(k.Liens.size());
    LireLiens(k, ressource);
    t.Nombre = std::uint32_t(k.Liens.size() - t.Debut);
    t.Epoque = k.Epoque;
  }
#ifndef NDEBUG
  else if (VerifierContenu()) {
    // Read again at the pool's end, compared, then taken off.
    k.VerifierInvariants();
    const std::size_t fin = k.Liens.size();
    LireLiens(k, ressource);
    assert(k.Liens.size() - fin == t.Nombre);
    for (std::size_t i = 0; i < t.Nombre; ++i) {
      const TLienRessource &a = k.Liens[t.Debut + i], &b = k.Liens[fin + i];
      assert(a.Lien == b.Lien && a.Cours == b.Cours && a.Semaines == b.Semaines);
    }
    k.Liens.resize(fin);
  }
#endif
  return {k.Liens.data() + t.Debut, t.Nombre};
}

// --- 6. the resources collected for a resource --------------------------------------------------

// The resources whose links are collected for a resource (itself, then by
// its kind those it carries or is carried by, and the rooms of a shared
// room), in their order. The first few are kept in the entry itself (a
// pass reads one line, not a list elsewhere), the rest side by side in one
// pool emptied with the epoch.
TRessourcesVues RessourcesVues;

void TRessourcesVues::Valider() {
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

void TRessourcesVues::Garder(TEntree& t) {
  t.Nombre = std::uint32_t(Vues.size());
  std::copy_n(Vues.begin(), std::min(Vues.size(), Dedans), t.Premieres);
  t.Debut = std::uint32_t(Reste.size());
  if (Vues.size() > Dedans) Reste.insert(Reste.end(), Vues.begin() + Dedans, Vues.end());
  t.Epoque = Epoque;
  VerifierInvariants(t);
}

void TRessourcesVues::VerifierInvariants([[maybe_unused]] const TEntree& t) const {
#ifndef NDEBUG
  assert(Ressources == XiGeneration(::Ressources()) && Relations == XiGeneration(RelationsRessources()) &&
         Liens == XiGeneration(LiensPartie()) && Partitions == XiGeneration(TablePartitions()));
  assert(t.Epoque == Epoque);
  assert(t.Nombre <= Dedans || std::size_t(t.Debut) + (t.Nombre - Dedans) <= Reste.size());
#endif
}

// --- 7. the resources' maxima -------------------------------------------------------------------

// The resources' maxima as read, by resource number (below Longueur), kept
// from one evaluation to the next while the resources answer the same
// generation: the reading reads only the resource's record.
TMaximaRessources MaximaRessources;

bool TMaximaRessources::Trouver(Cardinal ressource, Integer& jour, Integer& semaine) {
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

void TMaximaRessources::Garder(Cardinal ressource, Integer jour, Integer semaine) {
  if (ressource >= Longueur || jour < 0) return;
  if (ressource >= Maxima.size()) Maxima.resize(std::size_t(ressource) + 1, {-1, -1});
  Maxima[ressource] = {jour, semaine};
}

namespace {

std::pair<Integer, Integer> MaximaLus(Cardinal ressource) {
  Integer jour = 0, semaine = 0;
  UniteRessources.SurNumero<bool>(ressource, false, [&jour, &semaine] {
    jour = Ressources()->MaxJour;
    semaine = Ressources()->MaxSemaine;
    return true;
  });
  return {jour, semaine};
}

}  // namespace

std::pair<Integer, Integer> MaximaDe(Cardinal ressource) {
  Integer jour = 0, semaine = 0;
  if (MaximaRessources.Trouver(ressource, jour, semaine)) {
    assert(!VerifierContenu() || MaximaLus(ressource) == std::make_pair(jour, semaine));
    return {jour, semaine};
  }
  std::tie(jour, semaine) = MaximaLus(ressource);
  MaximaRessources.Garder(ressource, jour, semaine);
  return {jour, semaine};
}

// --- 8. the subjects' relations -----------------------------------------------------------------

// Whether two subjects are related, kept from one evaluation to the next
// while the subjects' relations and the subjects answer the same
// generations: the answer reads only those (a subject is related to itself
// only without a daily maximum, read from its record). By first subject, a
// row indexed by the second's number (0 not read yet, 1 unrelated, 2
// related); numbers past the rows' length are kept by pair.
TRelationsMatieresVues RelationsMatieresVues;

bool TRelationsMatieresVues::Verifier() {
  const std::uint64_t relations = XiGeneration(RelationsMatieres()), matieres = XiGeneration(TableMatieres());
  if (Lues && relations == Relations && matieres == Matieres) return false;
  Lignes.clear();
  Paires.clear();
  Lues = true;
  Relations = relations;
  Matieres = matieres;
  return true;
}

std::vector<Byte>& TRelationsMatieresVues::Ligne(Cardinal a) {
  Verifier();
  std::vector<Byte>& l = Lignes[a];
  if (l.empty()) l.assign(Longueur, 0);
  return l;
}

bool TRelationsMatieresVues::Existe(Cardinal a, Cardinal b) {
  if (Verifier()) E.MatieresReliees = nullptr;
  const auto [p, nouvelle] = Paires.try_emplace((std::uint64_t(a) << 32) | b, false);
  if (nouvelle) p->second = ExisteRelationMatieres(a, b);
  assert(nouvelle || !VerifierContenu() || p->second == ExisteRelationMatieres(a, b));
  return p->second;
}

}  // namespace placement::contraintes
