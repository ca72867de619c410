// The relations table: record, indexes, stored layouts, conversions and
// changes. Lookups and walks are in RelationsRessourcesParcours.cpp.
#include "data/resources/SupRelationsRessources.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/resources/EffectifsRessources.h"
#include "data/resources/MAJRessources.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/RelationsRessources_p.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementsRessources.h"
#include "database/ComparaisonsCles.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"

// Maintains the table of directed relations between resources, each record holding copies of the
// kind, number, code and name of both ends. Creating the table also installs the hooks through
// which resources, memberships and settings call back into the relations. Loading turns stored
// addresses into resource numbers and refreshes the copied texts, while saving writes back just
// the two addresses and the option byte. Creating or deleting a relation also adjusts a computed
// headcount in the resource table, so both tables must exist. Most routines work on a shared
// current record, hence the position guards and the habit of collecting record numbers before
// changing anything.
TUniteTable<TFicheRelationRessource> UniteRelationsRessources("SupRelationsRessources", NT_RLR);
TServicesRelations ServicesRelations;

namespace {

using F = TFicheRelationRessource;

// Stored layouts: before 3.0.0 (12 bytes, the last four not read), before
// 3.1.99 (8 bytes), current (12 bytes, the option byte at 8).
const TDispositionStockee kDispositions[] = {
    {{3, 0, 0, 0}, 3, 12},
    {{3, 1, 99, 0}, 3, 8},
    {{0, 0, 0, 0}, 0, 12},
};
// Rank of the oldest layout, which must stay first in kDispositions: ConvertirRelationLu resets
// the local flags on each read made at this rank.
constexpr std::size_t kRangAvant300 = 0;

// Copies kind, number, code and name of the resource `numero` (read in the
// resource table) into one end of a relation.
bool CopierExtremite(Cardinal numero, Byte& genre, Cardinal& ressource, Byte* code, Byte* nom) {
  // This moves the resource table's current record, so callers hold the position themselves with
  // TGardePosition or SansBouger. On failure nothing is written to this end.
  if (!XiLire(Ressources(), numero)) return false;
  genre = Ressources()->Genre;
  ressource = numero;
  CopierChaineCourte(code, 16, Ressources()->Code, 16);
  CopierChaineCourte(nom, 30, Ressources()->Nom, 30);
  return true;
}

// A resource found by its stored address; 0 when none has it. The record
// AllerRessourceNumeroReseau would reach, found without moving the table
// and kept for the next relations of the same resource (NumeroDAdresse).
Cardinal RessourceDAdresse(Integer adresse) {
  return UniteRessources.NumeroDAdresse(adresse, IndexRessources::Adresse);
}

// What the resources and the memberships ask of the relations, filled when
// the table is made.
void RenseignerAutresUnites() {
  ReferencesRessource.GroupeDeSalle = GroupeDeSalle;
  // Collects the TD and option parts a class carries. The search starts at kind GenrePartieTD with
  // resource 2 still 0, and stops at the first other kind, so it relies on the two part kinds
  // being neighbours in the index (3 and 4).
  ReferencesRessource.RessourcesPortees = [](Cardinal classe, TypeTableIndices& portees) {
    const auto partie = [](Byte g) { return g == GenrePartieTD || g == GenrePartieOption; };
    for (Cardinal n : relations_p::RelationsDepuis(
             IndexRelationsRessources::Ressource1Ressource2,
             [&](F& f) { f.Genre1 = GenreClasse, f.Ressource1 = classe, f.Genre2 = GenrePartieTD; },
             [&](const F& f) { return f.Genre1 == GenreClasse && f.Ressource1 == classe && partie(f.Genre2); })) {
      F r{};
      if (XiCopierFiche(RelationsRessources(), n, &r)) TableIndInsererTrie(r.Ressource2, portees);
    }
  };
  ReferencesRessource.AjouterRessourceMAJ = AjouterRessourceMAJ;
  ServicesAppartenances.RecalculerEffectifGroupe = RecalculerEffectifGroupe;
  // The headcount that counts is the resources' one rule; a switch of the
  // base's management recomputes every group's.
  ServicesRelations.EffectifRessource = EffectifRessource;
  ServicesParametres.RecalculerEffectifsGroupes = [] {
    if (!Ressources()) return;
    // The group numbers are gathered first, under the guard, because RecalculerEffectifGroupe
    // moves and rewrites the resource table that this walk is reading.
    std::vector<Cardinal> groupes;
    {
      TGardePosition garde(UniteRessources);
      PourChaqueRessourceDeGenre(GenreGroupe, [&groupes] {
        groupes.push_back(UniteRessources.Courant());
        return false;
      });
    }
    for (Cardinal g : groupes) RecalculerEffectifGroupe(g);
  };
  // The by-kind walk through these relations: a group with its members, a
  // class with what it carries, a part with the classes that carry it and
  // its linked parts; the resource table's position kept.
  ServicesAppartenances.TraiterRessourceSelonGenre = [](Cardinal ressource,
                                                        const std::function<bool(Cardinal)>& routine) {
    // With no table, an unknown resource or a kind above GenreSalle there is nothing to expand:
    // the routine is called once with the number it was given, and its answer is returned.
    if (!Ressources() || !EstRessourceExistante(ressource)) return routine(ressource);
    TGardePosition garde(UniteRessources);
    if (!XiLire(Ressources(), ressource) || Ressources()->Genre > GenreSalle) return routine(ressource);
    return TraiterRessourceSelonGenreMethode(true, true, nullptr,
                                             [&routine](void*) { return routine(XiNumeroCourant(Ressources())); });
  };
}

}  // namespace

namespace relations_p {

// Returns the numbers of a contiguous run of index entries, in index order, and puts the table's
// position back. Since the caller gets numbers and not a live cursor, it can then modify or delete
// those records without upsetting the walk.
std::vector<Cardinal> RelationsDepuis(Integer index, const std::function<void(F&)>& preparer,
                                      const std::function<bool(const F&)>& garder) {
  std::vector<Cardinal> numeros;
  F* t = RelationsRessources();
  if (!t) return numeros;
  TGardePosition garde(UniteRelationsRessources);
  // Clearing comes before `preparer`, so key fields it does not set are 0 and the search lands at
  // the start of the wanted run.
  UniteRelationsRessources.ViderTampon();
  preparer(*t);
  XiChercher(t, index);
  // The walk ends at the first record `garder` refuses, it does not skip it; the predicate must
  // therefore hold for one unbroken stretch of the index.
  while (XiStatut > 0 && garder(*t)) {
    numeros.push_back(XiNumeroCourant(t));
    XiSuivant(t, index);
  }
  return numeros;
}

F CopieRelation(Cardinal numero) {
  F f{};
  if (RelationsRessources()) XiCopierFiche(RelationsRessources(), numero, &f);
  return f;
}

Integer EffectifRessourceCourante() {
  // RenseignerAutresUnites installs this hook when the table is created; the rule below applies
  // while it is empty.
  if (ServicesRelations.EffectifRessource) return ServicesRelations.EffectifRessource();
  const TFicheRessource* r = Ressources();
  if (!r) return 0;
  const Integer saisi = r->EffectifSaisi, calcule = r->EffectifCalcule;
  // Teachers, rooms and kinds above them have just an entered headcount. The other kinds except
  // groups do too, unless the base is managed by students.
  if (r->Genre == GenreProfesseur || r->Genre >= GenreSalle) return saisi;
  const bool parEleves = ReferencesRessource.GestionParEleves();
  if (r->Genre != GenreGroupe && !parEleves) return saisi;
  // With headcount management on, the computed value wins. With it off, an entered value takes
  // precedence: entered 30 and computed 28 gives 30, entered 0 and computed 28 gives 28.
  if (ServicesRelations.GestionEffectif()) return calcule;
  return saisi == 0 ? calcule : saisi;
}

}  // namespace relations_p

using namespace relations_p;

// --- table routines ---------------------------------------------------------------------

void InitialiserRelationRessource() {
  if (!RelationsRessources()) return;
  UniteRelationsRessources.ViderTampon();
  RelationsRessources()->Listee = 1;
}

void CreerTableRelationsRessources() {
  using I = IndexRelationsRessources;
  const TCleIndex genre1 = Cle(&F::Genre1), ressource1 = Cle(&F::Ressource1), nom1 = Cle(&F::Nom1),
                  genre2 = Cle(&F::Genre2), ressource2 = Cle(&F::Ressource2), nom2 = Cle(&F::Nom2),
                  listee = Cle(&F::Listee), extraction = Cle(&F::Extraction), cleA = Cle(&F::CleA),
                  cleB = Cle(&F::CleB), cleC = Cle(&F::CleC);
  // The unique first index holds one record per ordered pair, so A to B and B to A can coexist but
  // neither can be doubled. In the indexes with sort keys, the keys precede the names, so lines
  // with equal keys fall back to name order.
  UniteRelationsRessources.CreerTable({
      {I::Ressource1Ressource2, IndexUnique, {genre1, ressource1, genre2, ressource2}},
      {I::Ressource2Ressource1, IndexAvecDoublons, {genre2, ressource2, genre1, ressource1}},
      {I::ExtractionCles, IndexAvecDoublons,
       {listee, extraction, genre1, cleC, cleB, cleA, nom1, genre2, nom2}},
      {I::Noms, IndexAvecDoublons, {genre1, nom1, genre2, nom2}},
      {I::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
      {I::Cles, IndexAvecDoublons, {genre1, cleC, cleB, cleA, nom1, genre2, nom2}},
      {I::GenresListee, IndexAvecDoublons, {genre1, genre2, listee, extraction}},
      {I::GenresCles, IndexAvecDoublons, {genre1, genre2, cleC, cleB, cleA}},
      {I::ListeeCles, IndexAvecDoublons, {listee, genre1, cleC, cleB, cleA, nom1, genre2, nom2}},
      {I::ListeeGenresCles, IndexAvecDoublons, {listee, genre1, genre2, cleC, cleB, cleA}},
  });
  RenseignerAutresUnites();
}

void LibererTableRelationsRessources() { UniteRelationsRessources.LibererTable(); }

std::span<const TDispositionStockee> DispositionsRelationRessource() { return kDispositions; }

void DeclarerTableRelationsRessources() {
  const std::size_t rang = ChoisirDisposition(kDispositions, VersionBaseOuverte);
  TProceduresNetXi p = UniteRelationsRessources.Conversions(
      [rang](const Byte* s, F& f, Integer n, TypeGenreModif g) { return ConvertirRelationLu(rang, s, f, n, g); },
      ConvertirRelationEcrit);
  p.ApresChargement = ApresChargementRelations;
  p.AllerAAdresse = AllerRelationParIdentifiant;
  // The hook is set for the current layout alone; while a base in an older layout is open, no
  // listed flag is recomputed here.
  if (rang == std::size(kDispositions) - 1) {
    // A relation created by another peer: its line's listed flag follows
    // the visibility of its resources.
    p.ApresApplication = [](const Byte*, void*, TypeGenreModif genre) {
      if (genre == GM_Creation) ServicesRelations.ActualiserLigneListe(ServicesRelations.FiltrageVisibilite());
    };
  }
  UniteRelationsRessources.Declarer(kDispositions, rang, ".RLR", p);
}

void SauverPointeurRelationRessource() { UniteRelationsRessources.SauverPointeur(); }
void RestaurerPointeurRelationRessource() { UniteRelationsRessources.RestaurerPointeur(); }

bool AllerRelationParIdentifiant(Integer adresse) {
  return UniteRelationsRessources.AllerAAdresse(adresse, IndexRelationsRessources::Adresse);
}

// Opens and closes the treatment without adding a record, as the table has no default relations.
void CreerRelationsRessourcesParDefaut() { TEmpilementTraitement t(CM_CREER_RELATIONS_RESSOURCES_PAR_DEFAUT); }

bool ApresChargementRelations() { return CreerParDefautSaufFusion(CreerRelationsRessourcesParDefaut); }

// --- conversions --------------------------------------------------------------------------

bool ConvertirRelationLu(std::size_t rang, const Byte* s, F& f, Integer numero, TypeGenreModif genre) {
  if (!Ressources() || rang >= std::size(kDispositions)) return false;
  // Built apart and copied at the end: a relation whose resources are
  // unknown leaves the buffer as it was.
  F n = f;
  Integer introuvable = 0;  // the stored address of a resource not found
  // The lookups read the resource table; SansBouger gives it back its current record afterwards.
  const bool trouve = UniteRessources.SansBouger(false, [&] {
    const Cardinal r1 = RessourceDAdresse(GetLEInt32(s));
    const Cardinal r2 = RessourceDAdresse(GetLEInt32(s + 4));
    // One address is kept for the report; when both ends are unknown it is that of resource 1.
    if (r1 == 0 || r2 == 0) introuvable = GetLEInt32(r1 == 0 ? s : s + 4);
    return r1 != 0 && r2 != 0 && CopierExtremite(r1, n.Genre1, n.Ressource1, n.Code1, n.Nom1) &&
           CopierExtremite(r2, n.Genre2, n.Ressource2, n.Code2, n.Nom2);
  });
  if (!trouve) return RefuserReferenceIntrouvable(".RES", introuvable);
  n.Adresse = numero;
  // Byte 8 exists as an option in the current layout alone. The 8-byte layout ends before it, and
  // the oldest one has 12 bytes whose last four carry nothing to read, so both give 0.
  n.Option = rang == std::size(kDispositions) - 1 ? s[8] : 0;
  if (rang == kRangAvant300 || genre == GM_Creation) {
    // The extraction and listed flags are the local user's: a record read
    // for the first time gets them fresh, a change from a peer keeps them.
    n.Extraction = 0;
    // Because `n` began as a copy of `f`, skipping this block is what preserves the user's flags
    // and sort keys when a peer changes a relation.
    n.Listee = 1;
    n.CleA = n.CleB = n.CleC = 0;
  }
  f = n;
  return true;
}

void ConvertirRelationEcrit(const F& f, Byte* s) {
  // A resource that is gone is written as address 0 (no record), never as
  // an address a record held before; the next load refuses such a relation
  // and reports it. Refusing it here would refuse the whole table's save.
  const Integer a1 = NumeroReseauRessource(f.Ressource1);
  const Integer a2 = NumeroReseauRessource(f.Ressource2);
  // Bytes 9 to 11 have no field; clearing the whole record first keeps them at 0 instead of
  // leftover memory.
  std::memset(s, 0, 12);
  PutLEInt32(s, a1);
  PutLEInt32(s + 4, a2);
  s[8] = f.Option;
}

// --- changes --------------------------------------------------------------------------------

namespace {

// Headcount of the resource that a relation change touches: a group's
// computed headcount moves by its member's headcount (never below 0);
// another resource's is recounted from its students.
void ActualiserEffectif(Byte genre1, Cardinal r1, Cardinal r2, Integer signe) {
  // The member is read first for its headcount, then the group, which must be the current record
  // when Modifier runs. A group at 50 with a member of 28 goes to 78 on creation or 22 on
  // deletion; a group at 20 losing 28 stops at 0.
  if (genre1 == GenreGroupe) {
    if (!XiLire(Ressources(), r2)) return;
    const Integer effectif = EffectifRessourceCourante();
    if (!XiLire(Ressources(), r1)) return;
    Ressources()->EffectifCalcule = std::max<Integer>(0, Ressources()->EffectifCalcule + signe * effectif);
  } else {
    if (!XiLire(Ressources(), r2)) return;
    // This is a full recount, so `signe` plays no part and the same call serves creation and
    // deletion.
    Ressources()->EffectifCalcule = ServicesRelations.NombreElevesRessourceCourante
                                        ? ServicesRelations.NombreElevesRessourceCourante()
                                        : NombreElevesDeRessource(r2);
  }
  UniteRessources.Modifier();
}

bool EstPartie(Byte genre) { return genre == GenrePartieTD || genre == GenrePartieOption; }

}  // namespace

bool CreerRelation(Cardinal r1, Cardinal r2) {
  F* t = RelationsRessources();
  if (!t || !Ressources()) return false;
  TEmpilementTraitement traitement(CM_CREER_RELATION_RESSOURCES);
  TGardePosition gardeRessources(UniteRessources);
  InitialiserRelationRessource();
  t->Option = 0;
  // The order matters: the kind tested by EstPartie is filled by the first copy. A part is
  // accepted as resource 1 only in its own relation; links from one part to another are not
  // created here.
  bool fait = CopierExtremite(r1, t->Genre1, t->Ressource1, t->Code1, t->Nom1) && !(EstPartie(t->Genre1) && r1 != r2) &&
              CopierExtremite(r2, t->Genre2, t->Ressource2, t->Code2, t->Nom2);
  if (fait) {
    // A resource's own line starts inside the user's extraction, except for a part. A relation to
    // another resource starts outside it.
    t->Extraction = r1 == r2 && !EstPartie(t->Genre2) ? 1 : 0;
    // A room's relation to another room is not listed, while the room's own line is; relations of
    // other kinds are listed whatever their second resource.
    t->Listee = t->Genre1 != GenreSalle || r1 == r2 ? 1 : 0;
    // The unique index refuses a pair already present; the headcount is then left alone, so
    // creating twice does not count a member twice.
    fait = UniteRelationsRessources.Ajouter();
    if (fait) {
      const Byte genre1 = t->Genre1;
      ActualiserEffectif(genre1, r1, r2, +1);
    }
  }
  return fait;
}

namespace {

bool EstTdOption(const F& r) {
  return (r.Genre1 == GenrePartieTD && r.Genre2 == GenrePartieOption) ||
         (r.Genre1 == GenrePartieOption && r.Genre2 == GenrePartieTD);
}

}  // namespace

void SupprimerRelationsTdOption() {
  if (!RelationsRessources()) return;
  // Numbers are collected during the walk and deleted after it, so that no record disappears under
  // the cursor.
  std::vector<Cardinal> aSupprimer;
  UniteRelationsRessources.PourChaque([&] {
    if (EstTdOption(*RelationsRessources())) aSupprimer.push_back(XiNumeroCourant(RelationsRessources()));
    return false;
  });
  TGardePosition garde(UniteRelationsRessources);
  for (Cardinal n : aSupprimer)
    if (XiLire(RelationsRessources(), n)) XiSupprimer(RelationsRessources());
}

void CompleterLiensParties() {
  if (!RelationsRessources() || !Ressources()) return;
  // Whole records are copied, since the loop below reuses the table buffer to build the missing
  // ones.
  std::vector<F> relations;
  UniteRelationsRessources.PourChaque([&] {
    if (EstTdOption(*RelationsRessources())) relations.push_back(*RelationsRessources());
    return false;
  });
  TGardePosition garde(UniteRelationsRessources);
  TGardePosition gardeRessources(UniteRessources);
  for (const F& r : relations) {
    // A pair already present both ways is skipped from either side. If 12 to 15 exists alone, 15
    // to 12 is added with the same option; the new record is not in `relations`, so it is not
    // examined in turn.
    if (ExisteRelation(r.Ressource2, r.Ressource1)) continue;
    InitialiserRelationRessource();
    F* t = RelationsRessources();
    t->Option = r.Option;
    t->Extraction = 0;
    t->Listee = 1;
    if (!CopierExtremite(r.Ressource2, t->Genre1, t->Ressource1, t->Code1, t->Nom1) ||
        !CopierExtremite(r.Ressource1, t->Genre2, t->Ressource2, t->Code2, t->Nom2))
      continue;
    XiAjouter(t);
  }
}

bool SupprimerRelationCourante() {
  F* t = RelationsRessources();
  if (!t || XiNumeroCourant(t) == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATION_RESSOURCES);
  // The number, kind and ends are saved because updating the headcount may move the relations
  // table or change its buffer.
  const Cardinal relation = XiNumeroCourant(t);
  const Byte genre1 = t->Genre1;
  const Cardinal r1 = t->Ressource1, r2 = t->Ressource2;
  {
    // The inner scope gives the resource table its position back before the relation is deleted.
    TGardePosition gardeRessources(UniteRessources);
    ActualiserEffectif(genre1, r1, r2, -1);
  }
  // Makes sure the record deleted is the one asked for: if the table has moved meanwhile, the
  // relation is read again, and nothing is deleted if that fails.
  if (XiNumeroCourant(t) != relation && !XiLire(t, relation)) return false;
  return UniteRelationsRessources.Supprimer();
}

namespace {

bool AllerRelation(Cardinal r1, Cardinal r2) {
  F* t = RelationsRessources();
  if (!t) return false;
  // The unique index includes both kinds, so they are looked up from the resource numbers; callers
  // need to know just the two numbers.
  const Byte g1 = GenreDeRessource(r1), g2 = GenreDeRessource(r2);
  return UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource1Ressource2, [=] {
    t->Genre1 = g1;
    t->Ressource1 = r1;
    t->Genre2 = g2;
    t->Ressource2 = r2;
  });
}

}  // namespace

// Deletes the relation in both directions. The answer says whether one existed, not whether its
// deletion succeeded.
bool SupprimerRelationsEntre(Cardinal r1, Cardinal r2) {
  if (!RelationsRessources()) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATIONS_ENTRE_LES_RESSOURCES);
  bool existait = false;
  if (AllerRelation(r1, r2)) {
    existait = true;
    SupprimerRelationCourante();
  }
  // With r1 equal to r2 the two directions are the same record, already handled above.
  if (r1 != r2 && AllerRelation(r2, r1)) {
    existait = true;
    SupprimerRelationCourante();
  }
  return existait;
}

void SupprimerRelationsDeRessource(Cardinal ressource, bool sansClasses) {
  if (!RelationsRessources() || !Ressources()) return;
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATIONS_RESSOURCES_DE_RESSOURCE);
  // The walk works on the current resource, so SurNumero first makes `ressource` current.
  // Answering false after each deletion keeps the walk going.
  UniteRessources.SurNumero(ressource, false, [sansClasses] {
    return PourChaqueRelationDeLaRessourceCourante(
        [] {
          SupprimerRelationCourante();
          return false;
        },
        sansClasses);
  });
}

void ModifierNomsRelationsRessource() {
  const TFicheRessource* r = Ressources();
  if (!RelationsRessources() || UniteRessources.Courant() == 0) return;
  TEmpilementTraitement traitement(CM_MODIFIER_NOM_RELATIONS_RESSOURCE);
  const Byte genre = r->Genre;
  const Cardinal numero = UniteRessources.Courant();
  // Local copies, so that the texts no longer depend on the resource buffer while relations are
  // being rewritten. The sizes include the length byte of each short string.
  Byte code[17], nom[31];
  std::memcpy(code, r->Code, sizeof code);
  std::memcpy(nom, r->Nom, sizeof nom);
  std::vector<Cardinal> numeros = RelationsDepuis(
      IndexRelationsRessources::Ressource1Ressource2, [&](F& f) { f.Genre1 = genre, f.Ressource1 = numero; },
      [&](const F& f) { return f.Genre1 == genre && f.Ressource1 == numero; });
  const std::vector<Cardinal> deuxiemes = RelationsDepuis(
      IndexRelationsRessources::Ressource2Ressource1, [&](F& f) { f.Genre2 = genre, f.Ressource2 = numero; },
      [&](const F& f) { return f.Genre2 == genre && f.Ressource2 == numero; });
  // A resource's own relation is found by both searches. Sorting and removing duplicates makes it
  // be written once: 4, 9 and 9, 12 become 4, 9, 12.
  numeros.insert(numeros.end(), deuxiemes.begin(), deuxiemes.end());
  std::sort(numeros.begin(), numeros.end());
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
  F* t = RelationsRessources();
  TGardePosition garde(UniteRelationsRessources);
  for (Cardinal n : numeros) {
    if (!XiLire(t, n)) continue;
    // The two ends are tested separately, because the resource's own relation needs both copies
    // renewed in the same write.
    if (t->Ressource1 == numero && t->Genre1 == genre) {
      std::memcpy(t->Code1, code, sizeof code);
      std::memcpy(t->Nom1, nom, sizeof nom);
    }
    if (t->Ressource2 == numero && t->Genre2 == genre) {
      std::memcpy(t->Code2, code, sizeof code);
      std::memcpy(t->Nom2, nom, sizeof nom);
    }
    UniteRelationsRessources.Modifier();
  }
}

void RecalculerEffectifGroupe(Cardinal groupe) {
  if (!Ressources() || !RelationsRessources()) return;
  TGardePosition gardeRessources(UniteRessources);
  Integer somme = 0;
  // Members count by the same rule as elsewhere, so members of 28 and 30 give 58, and a group
  // without members gives 0.
  PourChaqueMembreDuGroupe(groupe, [&somme] {
    somme += EffectifRessourceCourante();
    return false;
  });
  // The walk has moved the resource table, so the group is read again before writing. A number
  // that is not a group is ignored, and an unchanged sum causes no write.
  if (XiLire(Ressources(), groupe) && Ressources()->Genre == GenreGroupe && Ressources()->EffectifCalcule != somme) {
    Ressources()->EffectifCalcule = somme;
    UniteRessources.Modifier();
  }
}
