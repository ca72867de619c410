// Lookups and walks over the relations between resources: what a resource
// carries, what carries it, the members of a group, a room's group and a
// part's class.
#include <algorithm>
#include <cstring>

#include "data/resources/RelationsRessources_p.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupRelationsRessources.h"
#include "database/RecordStore.h"

using namespace relations_p;
using F = TFicheRelationRessource;

namespace {

// Answers questions about links between resources from two tables, resources and relations, each
// with one current record shared by all callers. Lookups and walks collect relation numbers over a
// key range, read the relations as copies, and only then make the resources found current one by
// one. A routine that returns true stops its walk, and the walk returns true in turn. Walks put
// back the current records they move, while the functions named Aller leave the table on the
// record they reach.
bool EstPartie(Byte genre) { return genre == GenrePartieTD || genre == GenrePartieOption; }

// Keeps both tables' current records for the life of the guard (the
// relation's given back first).
struct TGardePositions {
  // C++ destroys members last to first, so swapping these two lines would swap the order in which
  // the records are given back.
  TGardePosition Ressource{UniteRessources};
  TGardePosition Relation{UniteRelationsRessources};
};

// Visits the resources of a list (each made current when it exists) until
// the routine stops.
bool Visiter(const std::vector<Cardinal>& ressources, const TRoutineRessource& routine) {
  // Reading moves the current resource, so callers hold a guard around this. A number whose record
  // can't be read is skipped, and an empty list gives false.
  for (Cardinal r : ressources) {
    if (XiLire(Ressources(), r) && routine()) return true;
  }
  return false;
}

// Keeps the order and the repeats of the list. A relation that no longer exists contributes a 0,
// since its copy is all zero.
std::vector<Cardinal> Deuxiemes(const std::vector<Cardinal>& relations) {
  std::vector<Cardinal> r;
  for (Cardinal n : relations) r.push_back(CopieRelation(n).Ressource2);
  return r;
}

std::vector<Cardinal> Premiers(const std::vector<Cardinal>& relations) {
  std::vector<Cardinal> r;
  for (Cardinal n : relations) r.push_back(CopieRelation(n).Ressource1);
  return r;
}

// Entry test shared by the walks: false when either table is absent or no resource is current. The
// outputs may be used only after true, as an absent table leaves both unwritten.
bool Courante(Byte& genre, Cardinal& numero) {
  if (!Ressources() || !RelationsRessources()) return false;
  numero = UniteRessources.Courant();
  genre = Ressources()->Genre;
  return numero != 0;
}

std::vector<Cardinal> PartiesLieesA(Cardinal partie) {
  std::vector<Cardinal> r;
  ServicesRelations.PartiesLiees(partie, r);
  return r;
}

// Relations whose resource 1 is (genre, numero) and whose kind 2 is at
// least `depuis`, in Ressource1Ressource2 order.
std::vector<Cardinal> RelationsPortees(Byte genre, Cardinal numero, Byte depuis) {
  // The stop test does not look at kind 2, so the walk runs on through every kind from `depuis`
  // upward. Starting at 0 takes in everything the resource carries.
  return RelationsDepuis(
      IndexRelationsRessources::Ressource1Ressource2,
      [&](F& f) { f.Genre1 = genre, f.Ressource1 = numero, f.Genre2 = depuis; },
      [&](const F& f) { return f.Genre1 == genre && f.Ressource1 == numero; });
}

}  // namespace

// --- lookups -----------------------------------------------------------------------------

bool ExisteRelation(Cardinal r1, Cardinal r2) {
  if (!RelationsRessources() || !Ressources()) return false;
  // The key holds the kinds as well as the numbers, so both are looked up first. All four fields
  // are compared, which makes the test directional: a stored 5-12 does not make 12-5 exist.
  const Byte g1 = GenreDeRessource(r1), g2 = GenreDeRessource(r2);
  return !RelationsDepuis(
              IndexRelationsRessources::Ressource1Ressource2,
              [&](F& f) { f.Genre1 = g1, f.Ressource1 = r1, f.Genre2 = g2, f.Ressource2 = r2; },
              [&](const F& f) { return f.Genre1 == g1 && f.Ressource1 == r1 && f.Genre2 == g2 && f.Ressource2 == r2; })
              .empty();
}

bool ExisteRelationPropre(Cardinal ressource) { return ExisteRelation(ressource, ressource); }

// A relation counts in either direction; the service is asked about a link between parts only when
// none is stored either way.
bool SontRessourcesLiees(Cardinal a, Cardinal b) {
  if (ExisteRelation(a, b) || ExisteRelation(b, a)) return true;
  return ServicesRelations.ExisteLienPartie(a, b);
}

bool ChercherRelationDeGroupe(Cardinal membre, Byte genreMembre, Cardinal groupe) {
  F* t = RelationsRessources();
  if (!t) return false;
  // The key is written through `t` into the table's own record buffer, replacing what the buffer
  // held.
  return UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource2Ressource1, [=] {
    t->Genre2 = genreMembre;
    t->Ressource2 = membre;
    t->Genre1 = GenreGroupe;
    t->Ressource1 = groupe;
  });
}

bool EstMembreDUnGroupe(Byte genre, Cardinal ressource) {
  // Ressource1 stays 0 in the key, so the search begins ahead of the first possible group; one
  // match is enough.
  return !RelationsDepuis(
              IndexRelationsRessources::Ressource2Ressource1,
              [&](F& f) { f.Genre2 = genre, f.Ressource2 = ressource, f.Genre1 = GenreGroupe; },
              [&](const F& f) { return f.Genre2 == genre && f.Ressource2 == ressource && f.Genre1 == GenreGroupe; })
              .empty();
}

// A class is its own class, a part takes the class its partition belongs to, and every other kind
// gives 0.
Cardinal ClasseDeRessourceCourante() {
  const TFicheRessource* r = Ressources();
  if (!r || UniteRessources.Courant() == 0) return 0;
  if (r->Genre == GenreClasse) return UniteRessources.Courant();
  if (EstPartie(r->Genre)) return ServicesRelations.ClasseDePartition(r->Partition);
  return 0;
}

Cardinal ClasseDeRessource(Cardinal numero) {
  return UniteRessources.SurNumero(numero, Cardinal(0), ClasseDeRessourceCourante);
}

// A room group is itself a room, so both sides of the relation have the room kind. For room 7 with
// relations 7-7 and 12-7, the first is skipped and 12 is returned; a room with only its own
// relation gives 0.
Cardinal GroupeDeSalleCourante() {
  Byte genre;
  Cardinal salle;
  if (!Courante(genre, salle) || genre != GenreSalle) return 0;
  for (Cardinal n : RelationsDepuis(
           IndexRelationsRessources::Ressource2Ressource1,
           [&](F& f) { f.Genre2 = GenreSalle, f.Ressource2 = salle, f.Genre1 = GenreSalle; },
           [&](const F& f) { return f.Genre2 == GenreSalle && f.Ressource2 == salle && f.Genre1 == GenreSalle; })) {
    const Cardinal groupe = CopieRelation(n).Ressource1;
    if (groupe != salle) return groupe;  // the room's relation with itself is passed over
  }
  return 0;
}

Cardinal GroupeDeSalle(Cardinal numero) {
  return UniteRessources.SurNumero(numero, Cardinal(0), GroupeDeSalleCourante);
}

// A part resolves to its class and a room to its group, each falling back to itself when there is
// none; other kinds stand for themselves. A result of 0 therefore means no table or no current
// resource, never a missing parent.
Cardinal RessourceDeRattachementCourante() {
  if (!Ressources()) return 0;
  const Cardinal courante = UniteRessources.Courant();
  if (courante == 0) return 0;
  if (EstPartie(Ressources()->Genre)) {
    const Cardinal classe = ClasseDeRessourceCourante();
    return classe != 0 ? classe : courante;  // a part whose class is unknown carries itself
  }
  if (Ressources()->Genre == GenreSalle) {
    const Cardinal groupe = GroupeDeSalleCourante();
    if (groupe != 0) return groupe;
  }
  return courante;
}

Cardinal RessourceDeRattachement(Cardinal numero) {
  return UniteRessources.SurNumero(numero, Cardinal(0), RessourceDeRattachementCourante);
}

// Moves the current resource without a guard, so a caller that needs the old position has to note
// it beforehand.
bool AllerRessourceDeRattachement() {
  const Cardinal r = RessourceDeRattachementCourante();
  return r != 0 && XiLire(Ressources(), r);
}

bool AllerRessourceDeRattachementDe(Cardinal numero) {
  if (!Ressources()) return false;
  // Noted before the two reads below, either of which can move the current resource. A failure
  // reads this record back; a success stays on the parent.
  const Cardinal avant = UniteRessources.Courant();
  if (XiLire(Ressources(), numero) && AllerRessourceDeRattachement()) return true;
  XiLire(Ressources(), avant);
  return false;
}

bool AllerRessourceDeRelation(Cardinal relation) {
  if (!RelationsRessources() || !Ressources()) return false;
  const F f = CopieRelation(relation);
  // A relation that does not exist has an all-zero copy, so the test on Ressource2 covers that
  // case too.
  return f.Ressource2 != 0 && XiLire(Ressources(), f.Ressource2);
}

bool RelationPropreActive(bool classe) {
  Byte genre;
  Cardinal numero;
  if (!Courante(genre, numero)) return false;
  // The pair examined depends on the kind. Part 12 of class 5 is looked up as 5-5 when `classe` is
  // true and as 5-12 otherwise; any other resource is looked up with itself.
  Cardinal r1 = numero, r2 = numero;
  if (EstPartie(genre)) {
    const Cardinal c = ClasseDeRessourceCourante();
    if (c == 0) return false;
    r1 = c;
    r2 = classe ? c : numero;
  }
  const Byte g1 = GenreDeRessource(r1), g2 = GenreDeRessource(r2);
  const std::vector<Cardinal> n = RelationsDepuis(
      IndexRelationsRessources::Ressource1Ressource2,
      [&](F& f) { f.Genre1 = g1, f.Ressource1 = r1, f.Genre2 = g2, f.Ressource2 = r2; },
      [&](const F& f) { return f.Genre1 == g1 && f.Ressource1 == r1 && f.Genre2 == g2 && f.Ressource2 == r2; });
  if (n.empty()) return false;
  const F f = CopieRelation(n.front());
  return f.Extraction != 0 && f.Listee != 0;
}

bool EstDansClasseAvecRelationPropre(Cardinal ressource, Byte genre, Byte genreMembre) {
  // Works in two steps: find who holds the resource, then see whether that class has a relation
  // with itself marked for extraction. The first holder of kind `genre` decides, and a `genre`
  // other than the class kind ends in false. Unlike in RelationPropreActive, Listee plays no part.
  const std::vector<Cardinal> n = RelationsDepuis(
      IndexRelationsRessources::Ressource2Ressource1,
      [&](F& f) { f.Genre2 = genreMembre, f.Ressource2 = ressource, f.Genre1 = genre; },
      [&](const F& f) { return f.Genre2 == genreMembre && f.Ressource2 == ressource && f.Genre1 == genre; });
  if (n.empty()) return false;
  const F f = CopieRelation(n.front());
  if (f.Genre1 != GenreClasse) return false;
  const Cardinal c = f.Ressource1;
  const std::vector<Cardinal> p = RelationsDepuis(
      IndexRelationsRessources::Ressource1Ressource2,
      [&](F& g) { g.Genre1 = GenreClasse, g.Ressource1 = c, g.Genre2 = GenreClasse, g.Ressource2 = c; },
      [&](const F& g) { return g.Genre1 == GenreClasse && g.Ressource1 == c && g.Genre2 == GenreClasse && g.Ressource2 == c; });
  return !p.empty() && CopieRelation(p.front()).Extraction != 0;
}

// --- ranks and counts ------------------------------------------------------------------------

namespace {

// The index and the first key of the relations of a kind in a mode.
bool PreparerRang(Byte genre, Integer mode, Integer& index) {
  F* t = RelationsRessources();
  // Wipes the live relation buffer, even when the mode is then refused, so callers must read or
  // restore a record afterwards. They also check beforehand that the table exists.
  std::memset(static_cast<void*>(t), 0, sizeof *t);
  t->Genre1 = genre;
  t->CleA = t->CleB = t->CleC = CleTriAvantTout;
  switch (mode) {
    case 0: index = IndexRelationsRessources::Cles; return true;
    case 1: index = IndexRelationsRessources::ListeeCles; t->Listee = 1; return true;
    case 2: index = IndexRelationsRessources::ExtractionCles; t->Listee = 1; t->Extraction = 1; return true;
    default: return false;
  }
}

}  // namespace

bool AllerRelationDeRang(Byte genre, Integer mode, Integer rang) {
  F* t = RelationsRessources();
  if (!t || rang < 1) return false;
  const Cardinal avant = XiNumeroCourant(t);
  Integer index = 0;
  if (!PreparerRang(genre, mode, index)) {
    // PreparerRang has already cleared the buffer, so the former record is read again before
    // giving up.
    XiLire(t, avant);
    return false;
  }
  const Cardinal position = XiChercher(t, index);
  // Ranks start at 1: with the first relation at position 40, rank 3 goes to 42. The kind of the
  // record reached is not compared with `genre`, so `rang` has to stay within the count for that
  // mode.
  return XiAllerA(t, index, position + Cardinal(rang) - 1);
}

namespace {

// The group relations of a mode, in its order (mode 1: the listed ones;
// mode 2: up to the first without the listed and extraction flags).
std::vector<Cardinal> RelationsDeGroupe(Integer mode) {
  std::vector<Cardinal> r;
  F* t = RelationsRessources();
  // Checking the mode here means PreparerRang cannot refuse it, which is why its result is ignored
  // below.
  if (!t || mode < 0 || mode > 2) return r;
  TGardePosition garde(UniteRelationsRessources);
  Integer index = 0;
  PreparerRang(GenreGroupe, mode, index);
  XiChercher(t, index);
  while (XiStatut > 0 && t->Genre1 == GenreGroupe) {
    // Stopping instead of skipping relies on the mode's index keeping the flagged relations
    // together.
    if (mode == 1 && t->Listee != 1) break;
    if (mode == 2 && (t->Listee != 1 || t->Extraction != 1)) break;
    r.push_back(XiNumeroCourant(t));
    XiSuivant(t, index);
  }
  return r;
}

}  // namespace

Integer CompterRelations(Byte genreMembre, Integer mode) {
  Integer n = 0;
  for (Cardinal relation : RelationsDeGroupe(mode)) {
    if (CopieRelation(relation).Genre2 == genreMembre) ++n;
  }
  return n;
}

bool PourChaqueRelationDeGroupe(Integer mode, const std::function<bool()>& routine) {
  F* t = RelationsRessources();
  if (!t) return false;
  TGardePosition garde(UniteRelationsRessources);
  // The numbers are collected before the first call and each relation is read again by number, so
  // the routine may move the current relation without losing the walk's place.
  for (Cardinal relation : RelationsDeGroupe(mode)) {
    if (XiLire(t, relation) && routine()) return true;
  }
  return false;
}

// Computes the rank of the current relation, counted from the first one of the kind. With the
// first at position 10 and the current one at 14, the result is 5. A current relation placed
// before the first gives 0, and so does a failed move to the first.
Integer NombreRelationsDe(Byte genre) {
  F* t = RelationsRessources();
  if (!t || XiNumeroCourant(t) == 0) return 0;
  const Cardinal courante = XiNumeroCourant(t);
  // Read now, because AllerRelationDeRang overwrites the buffer holding this flag.
  const Integer mode = t->Extraction ? 2 : 1;
  Integer r = 0;
  if (AllerRelationDeRang(genre, mode, 1)) {
    const Cardinal premiere = XiPositionDeFiche(t, XiNumeroCourant(t), 3);
    const Cardinal ici = XiPositionDeFiche(t, courante, 3);
    r = ici >= premiere ? Integer(ici - premiere) + 1 : 0;
  }
  XiLire(t, courante);
  return r;
}

// --- walks ----------------------------------------------------------------------------------

bool PourChaqueRelationDeLaRessourceCourante(const std::function<bool()>& routine, bool sansClasses) {
  Byte genre;
  Cardinal numero;
  if (!Courante(genre, numero)) return false;
  if (sansClasses && genre == GenreClasse) return false;
  std::vector<Cardinal> n = RelationsDepuis(
      IndexRelationsRessources::Ressource1Ressource2, [&](F& f) { f.Genre1 = genre, f.Ressource1 = numero; },
      [&](const F& f) { return f.Genre1 == genre && f.Ressource1 == numero; });
  std::vector<Cardinal> n2 = RelationsDepuis(
      IndexRelationsRessources::Ressource2Ressource1, [&](F& f) { f.Genre2 = genre, f.Ressource2 = numero; },
      [&](const F& f) { return f.Genre2 == genre && f.Ressource2 == numero; });
  if (sansClasses) {
    // Each list is filtered on its far side, the near side being the current resource.
    std::erase_if(n, [](Cardinal r) { return CopieRelation(r).Genre2 == GenreClasse; });
    std::erase_if(n2, [](Cardinal r) { return CopieRelation(r).Genre1 == GenreClasse; });
  }
  n.insert(n.end(), n2.begin(), n2.end());
  // A relation of the resource with itself is found by both searches; removing repeats makes it
  // visited once. The sort also means that visits go in record-number order.
  std::sort(n.begin(), n.end());
  n.erase(std::unique(n.begin(), n.end()), n.end());
  TGardePositions garde;
  for (Cardinal r : n) {
    if (XiLire(RelationsRessources(), r) && routine()) return true;
  }
  return false;
}

bool PourChaqueRessourceFille(bool descendre, const TRoutineRessource& routine) {
  Byte genre;
  Cardinal numero;
  if (!Courante(genre, numero) || genre == GenreProfesseur || genre > GenreSalle) return false;
  TGardePositions garde;
  if (EstPartie(genre)) {
    // The part itself comes first and is already current, so no read is needed. What follows uses
    // `numero`, so it does not matter where the routine left the position.
    if (routine()) return true;
    const Cardinal classe = RessourceDeRattachement(numero);
    for (Cardinal p : PartiesLieesA(numero)) {
      if (p == numero || !EstRessourceExistante(p)) continue;
      // Without `descendre`, a linked part is visited only if it resolves to the same class as the
      // starting part.
      if ((descendre || RessourceDeRattachement(p) == classe) && XiLire(Ressources(), p) && routine()) return true;
    }
    return false;
  }
  // The walk takes this kind and all higher ones, so starting one above leaves out a resource's
  // relation with itself. Room groups hold rooms, so rooms start at their own kind and need the
  // removal below.
  const Byte fille = genre == GenreSalle ? Byte(GenreSalle) : Byte(genre + 1);
  std::vector<Cardinal> filles = Deuxiemes(RelationsPortees(genre, numero, fille));
  std::erase(filles, numero);  // a room's relation with itself
  if (Visiter(filles, routine)) return true;
  if (descendre && genre == GenreClasse) {
    // The parts linked to the class's parts, in record-number order.
    std::vector<Cardinal> liees;
    for (Cardinal p : filles) {
      if (!EstPartie(GenreDeRessource(p))) continue;
      for (Cardinal l : PartiesLieesA(p)) liees.push_back(l);
    }
    std::sort(liees.begin(), liees.end());
    liees.erase(std::unique(liees.begin(), liees.end()), liees.end());
    // Drops the parts already visited as direct content. With 11 and 12 visited, and 11 linked to
    // 12 and 30, this second pass visits 30 alone.
    std::erase_if(liees, [&](Cardinal l) { return std::find(filles.begin(), filles.end(), l) != filles.end(); });
    return Visiter(liees, routine);
  }
  return false;
}

Integer NombreRessourcesFilles() {
  std::vector<Cardinal> vues;
  // Returning false lets the walk run to its end. For a part, the part itself is among those
  // counted.
  PourChaqueRessourceFille(false, [&vues] {
    vues.push_back(UniteRessources.Courant());
    return false;
  });
  std::sort(vues.begin(), vues.end());
  // The end given by std::unique marks off the distinct numbers, so a resource reached twice
  // counts once.
  return Integer(std::unique(vues.begin(), vues.end()) - vues.begin());
}

bool PourChaqueRessourceFilleDeGenre(Byte genreFille, Integer partitionExclue, const TRoutineRessource& routine) {
  Byte genre;
  Cardinal numero;
  if (!Courante(genre, numero)) return false;
  // A class may be asked for any kind, another resource only for its own.
  if (genre != GenreClasse && genreFille != genre) return false;
  std::vector<Cardinal> visites;
  if (EstPartie(genre) && EstPartie(genreFille)) {
    visites.push_back(numero);
    for (Cardinal p : PartiesLieesA(numero)) visites.push_back(p);
  } else {
    // Here kind 2 must match exactly, and a relation of the resource with itself is not removed,
    // unlike in PourChaqueRessourceFille.
    visites = Deuxiemes(RelationsDepuis(
        IndexRelationsRessources::Ressource1Ressource2,
        [&](F& f) { f.Genre1 = genre, f.Ressource1 = numero, f.Genre2 = genreFille; },
        [&](const F& f) { return f.Genre1 == genre && f.Ressource1 == numero && f.Genre2 == genreFille; }));
  }
  TGardePositions garde;
  for (Cardinal r : visites) {
    if (!XiLire(Ressources(), r)) continue;
    // A `partitionExclue` of 0 turns the exclusion off. The test reads the current record, so it
    // has to follow the read above.
    if (partitionExclue != 0 && Ressources()->Partition == partitionExclue) continue;
    if (routine()) return true;
  }
  return false;
}

bool PourChaqueRessourceMere(Byte genreMere, const TRoutineRessource& routine) {
  Byte genre;
  Cardinal numero;
  if (!Courante(genre, numero)) return false;
  // Goes upward: the key is on the carried side, and the holders of the one kind asked for are
  // listed before the first call.
  const std::vector<Cardinal> meres = Premiers(RelationsDepuis(
      IndexRelationsRessources::Ressource2Ressource1,
      [&](F& f) { f.Genre2 = genre, f.Ressource2 = numero, f.Genre1 = genreMere; },
      [&](const F& f) { return f.Genre2 == genre && f.Ressource2 == numero && f.Genre1 == genreMere; }));
  TGardePositions garde;
  return Visiter(meres, routine);
}

namespace {

std::vector<Cardinal> MembresDuGroupe(Cardinal groupe) {
  std::vector<Cardinal> membres;
  // Starting at kind 0 covers all that the group carries; relations to a group, its own included,
  // are then dropped. Repeats are kept.
  for (Cardinal n : RelationsPortees(GenreGroupe, groupe, 0)) {
    const F f = CopieRelation(n);
    if (f.Genre2 != GenreGroupe) membres.push_back(f.Ressource2);
  }
  return membres;
}

}  // namespace

bool PourChaqueMembreDuGroupe(Cardinal groupe, const TRoutineRessource& routine) {
  if (!Ressources() || !RelationsRessources()) return false;
  const std::vector<Cardinal> membres = MembresDuGroupe(groupe);
  TGardePositions garde;
  return Visiter(membres, routine);
}

bool PourChaqueMembreDuGroupeCourant(const TRoutineRessource& routine) {
  Byte genre;
  Cardinal numero;
  if (!Courante(genre, numero) || genre != GenreGroupe) return false;
  return PourChaqueMembreDuGroupe(numero, routine);
}

Integer NombreMembresDuGroupe(Cardinal groupe) {
  if (!Ressources() || !RelationsRessources()) return 0;
  // Counts relations without reading the resources, so a member whose record can't be read counts
  // here although the walks pass it over.
  return Integer(MembresDuGroupe(groupe).size());
}

std::string TexteMembresDuGroupe(const std::string& separateur) {
  Byte genre;
  Cardinal numero;
  if (!Courante(genre, numero) || genre != GenreGroupe) return "";
  std::vector<Cardinal> membres = MembresDuGroupe(numero);
  std::sort(membres.begin(), membres.end());
  std::string texte;
  TGardePosition garde(UniteRessources);
  for (Cardinal m : membres) {
    if (!XiLire(Ressources(), m)) continue;
    // Added ahead of a name once there is text, so the separator never opens or closes the result;
    // a member that can't be read adds neither name nor separator.
    if (!texte.empty()) texte += separateur;
    texte += NomRessourceCourante();
  }
  return texte;
}

bool PourChaqueGroupeDeRessource(Byte genre, Cardinal ressource, const TRoutineRessource& routine) {
  // The range test relies on the numeric order of the kinds, from classes to option parts; other
  // kinds are refused.
  if (genre < GenreClasse || genre > GenrePartieOption || !Ressources() || !RelationsRessources()) return false;
  const std::vector<Cardinal> groupes = Premiers(RelationsDepuis(
      IndexRelationsRessources::Ressource2Ressource1,
      [&](F& f) { f.Genre2 = genre, f.Ressource2 = ressource, f.Genre1 = GenreGroupe; },
      [&](const F& f) { return f.Genre1 == GenreGroupe && f.Genre2 == genre && f.Ressource2 == ressource; }));
  TGardePositions garde;
  return Visiter(groupes, routine);
}

bool PourChaqueGroupeDeRessourceCourante(const TRoutineRessource& routine) {
  Byte genre;
  Cardinal numero;
  if (!Courante(genre, numero)) return false;
  return PourChaqueGroupeDeRessource(genre, numero, routine);
}

// The twins differ only in where the positions are saved; both keep them.
bool PourChaqueGroupeDeRessourceBis(Byte genre, Cardinal ressource, const TRoutineRessource& routine) {
  return PourChaqueGroupeDeRessource(genre, ressource, routine);
}

bool PourChaqueGroupeDeRessourceCouranteBis(const TRoutineRessource& routine) {
  return PourChaqueGroupeDeRessourceCourante(routine);
}

void AjouterRessourcesRattachees(const TypeTableIndices& relations, TypeTableIndices& ressources) {
  if (!RelationsRessources()) return;
  for (Cardinal i = 0; i < relations.NombreElements; ++i) {
    const F f = CopieRelation(relations.Elements[i]);
    // Adds to what `ressources` already holds. A relation that can't be copied comes back with 0
    // here and is left out.
    if (f.Ressource2 != 0) TableIndInsererTrie(f.Ressource2, ressources);
  }
}

void FiltrerRelationsParGenre(Byte genre, TypeTableIndices& relations) {
  // Compacted in place: the order, hence the sort, is kept.
  Cardinal gardees = 0;
  for (Cardinal i = 0; i < relations.NombreElements; ++i) {
    const Cardinal n = relations.Elements[i];
    TFicheRelationRessource f{};
    // A relation that can't be copied is dropped like one of another kind, and with no relation
    // table the list ends up empty. `gardees` never passes `i`, so no entry is overwritten before
    // it is read.
    if (RelationsRessources() && XiCopierFiche(RelationsRessources(), n, &f) && f.Genre2 == genre)
      relations.Elements[gardees++] = n;
  }
  relations.NombreElements = gardees;
}

Cardinal ChercherGroupeDeComposition(const std::vector<Cardinal>& composition) {
  if (composition.empty() || !Ressources() || !RelationsRessources()) return 0;
  std::vector<Cardinal> voulue = composition;
  // Compositions are compared as sets: {9, 4, 9} becomes {4, 9}. Each candidate's members get the
  // same treatment below, because vector equality depends on order and repeats.
  std::sort(voulue.begin(), voulue.end());
  voulue.erase(std::unique(voulue.begin(), voulue.end()), voulue.end());
  TGardePositions garde;
  if (!XiLire(Ressources(), voulue.front())) return 0;
  // Only the first member's kind is needed, for the search key; the others are compared by number
  // alone.
  const Byte genre = Ressources()->Genre;
  if (genre < GenreClasse || genre > GenrePartieOption) return 0;
  const Cardinal sansNom = RessourceSansNomDeGenre(GenreGroupe);
  // The candidates are the groups holding the first member.
  const std::vector<Cardinal> groupes = Premiers(RelationsDepuis(
      IndexRelationsRessources::Ressource2Ressource1,
      [&](F& f) { f.Genre2 = genre, f.Ressource2 = voulue.front(), f.Genre1 = GenreGroupe; },
      [&](const F& f) { return f.Genre1 == GenreGroupe && f.Genre2 == genre && f.Ressource2 == voulue.front(); }));
  for (Cardinal g : groupes) {
    // The unnamed group is never the answer, even when its members match.
    if (g == sansNom) continue;
    std::vector<Cardinal> membres = MembresDuGroupe(g);
    std::sort(membres.begin(), membres.end());
    membres.erase(std::unique(membres.begin(), membres.end()), membres.end());
    // The match is exact: a group with one member more or less is passed over, and the first that
    // fits wins.
    if (membres == voulue) return g;
  }
  return 0;
}
