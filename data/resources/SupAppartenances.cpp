// The two tables of the memberships, their conversions, lookups and walks.
#include "data/resources/SupAppartenances.h"

#include <cstring>
#include <limits>

#include "containers/EnsembleNumeros.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupAppartenances_p.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"

TUniteTable<TFicheRelationRessourceEleve> UniteRelationsRessourceEleve("SupRelationRessourceEleve", NT_RRE);
TUniteTable<TFicheLienPartie> UniteLiensPartie("SupLienPartie", NT_LPP);
TServicesAppartenances ServicesAppartenances;

Cardinal RattachementSelonRelations(Cardinal ressource) { return RessourceDeRattachement(ressource); }

// Each group is current in the resource table when the routine runs, and returning false keeps the
// walk going to its end. The list is not cleared first, so calls for several resources add up in
// it.
void GroupesSelonRelations(Cardinal ressource, TypeTableIndices& groupes) {
  PourChaqueGroupeDeRessource(GenreDeRessource(ressource), ressource, [&] {
    TableIndInsererTrie(UniteRessources.Courant(), groupes);
    return false;
  });
}

bool LienSelonAutresClassesDeLaBase() { return ParametresBase()->LienSelonAutresClasses(); }
bool GestionParElevesDeLEtablissement() { return ParametresEtablissement.GestionParEleves; }

namespace {

using RRE = TFicheRelationRessourceEleve;
using LPP = TFicheLienPartie;

// The stored address of a resource of kind 2 to 4, through the resource
// table's address index with its position kept; 0 when none or another kind.
Cardinal RessourceDeAdresse(Integer adresse, Byte genre) {
  // Address 0 stands for no resource. An address that leads to a resource of another kind also
  // gives 0, so a stored kind that disagrees with its resource is treated as a missing reference.
  if (adresse == 0) return 0;
  return UniteRessources.SansBouger<Cardinal>(0, [=] {
    return AllerRessourceNumeroReseau(adresse) && Ressources()->Genre == genre ? UniteRessources.Courant() : 0;
  });
}

// Unlike the overload above, this one does not check the kind; the part links use it because their
// stored form carries no kind.
Cardinal RessourceDeAdresse(Integer adresse) {
  return UniteRessources.NumeroDAdresse(adresse, IndexRessources::Adresse);
}

}  // namespace

// --- conversions ---------------------------------------------------------------------------------

bool LireRelationRessourceEleveStockee(const Byte* s, RRE& f, Integer numero) {
  // Stored form: the kind in byte 0, the resource's address at byte 4 and the student's at byte 8,
  // both little-endian. The addresses are turned into record numbers here, and
  // EcrireRelationRessourceEleveStockee turns them back, so the two must change together.
  const Byte g = s[0];
  if (g < GenreClasse || g > GenrePartieOption)
    return RefuserLectureArticle(Format(TraduireCle("SupLectureGenreImpossible"), {Integer(g)}));
  const Cardinal ressource = RessourceDeAdresse(GetLEInt32(s + 4), g);
  const Cardinal eleve = EleveDeNumeroReseau(GetLEInt32(s + 8));
  // A membership whose class, part or student is gone has nothing to hold:
  // it is refused rather than kept with a reference left from before.
  if (ressource == 0) return RefuserReferenceIntrouvable(".RES", GetLEInt32(s + 4));
  if (eleve == 0) return RefuserReferenceIntrouvable(".ELE", GetLEInt32(s + 8));
  // The record is cleared only after the checks above, so a refused one leaves f as it was.
  // Clearing the whole structure also zeroes any padding and any field not set below.
  std::memset(static_cast<void*>(&f), 0, sizeof f);
  f.Adresse = numero;
  f.Genre = g;
  f.Ressource = ressource;
  f.Eleve = eleve;
  return true;
}

bool EcrireRelationRessourceEleveStockee(const RRE& f, Byte* s) {
  // The buffer is zeroed first so that the bytes between the fields, such as 1 to 3 after the
  // kind, hold a fixed value and not leftovers.
  std::memset(s, 0, TailleStockeeRelationRessourceEleve);
  s[0] = f.Genre;
  PutLEInt32(s + 4, NumeroReseauRessource(f.Ressource));
  PutLEInt32(s + 8, NumeroReseauEleve(f.Eleve));
  return true;
}

// Stored form: the two resource addresses at bytes 0 and 4, then the Obligatoire byte at 8. Both
// ends must be found, or the link is refused before f is touched.
bool LireLienPartieStocke(const Byte* s, LPP& f, Integer numero) {
  const Cardinal a = RessourceDeAdresse(GetLEInt32(s));
  const Cardinal b = RessourceDeAdresse(GetLEInt32(s + 4));
  if (a == 0) return RefuserReferenceIntrouvable(".RES", GetLEInt32(s));
  if (b == 0) return RefuserReferenceIntrouvable(".RES", GetLEInt32(s + 4));
  std::memset(static_cast<void*>(&f), 0, sizeof f);
  f.Adresse = numero;
  f.RessourceA = a;
  f.RessourceB = b;
  f.Obligatoire = s[8];
  return true;
}

bool EcrireLienPartieStocke(const LPP& f, Byte* s) {
  std::memset(s, 0, TailleStockeeLienPartie);
  PutLEInt32(s, NumeroReseauRessource(f.RessourceA));
  PutLEInt32(s + 4, NumeroReseauRessource(f.RessourceB));
  s[8] = f.Obligatoire;
  return true;
}

// --- table routines ---------------------------------------------------------------------------------

void CreerTableRelationsRessourceEleve() {
  // The relations count a class's or part's students through this table.
  ServicesRelations.NombreElevesRessourceCourante = [] {
    // Without a resource table there is no current resource to count for, so the answer is 0.
    return Ressources() ? NombreElevesDeRessource(UniteRessources.Courant()) : 0;
  };
  using I = IndexRelationsRessourceEleve;
  const TCleIndex genre = Cle(&RRE::Genre), ressource = Cle(&RRE::Ressource), eleve = Cle(&RRE::Eleve);
  // Each index serves a walk or lookup below. Kind, resource, student lists the students of a
  // resource and, being unique, allows a student once per resource. Student, kind, resource lists
  // a student's resources, and kind, student finds a membership when the resource is not known.
  // Changing the order of the fields would break the ranges these walks depend on.
  UniteRelationsRessourceEleve.CreerTable({
      {I::Adresse, IndexAvecDoublons, {Cle(&RRE::Adresse)}},
      {I::GenreRessourceEleve, IndexUnique, {genre, ressource, eleve}},
      {I::EleveGenreRessource, IndexAvecDoublons, {eleve, genre, ressource}},
      {I::GenreEleve, IndexAvecDoublons, {genre, eleve}},
  });
}

void LibererTableRelationsRessourceEleve() { UniteRelationsRessourceEleve.LibererTable(); }

void DeclarerTableRelationsRessourceEleve() {
  TProceduresNetXi p =
      UniteRelationsRessourceEleve.Conversions(LireRelationRessourceEleveStockee, EcrireRelationRessourceEleveStockee);
  p.ApresChargement = [] { return CreerParDefautSaufFusion(CreerRelationsRessourceEleveParDefaut); };
  p.AllerAAdresse = AllerRelationRessourceEleveNumeroReseau;
  UniteRelationsRessourceEleve.Declarer(TailleStockeeRelationRessourceEleve, ".RRE", p);
}

void InitialiserRelationRessourceEleve() {
  UniteRelationsRessourceEleve.ViderTampon();
  // The kind is set only when the table has a record buffer, so this can be called while the table
  // is absent. A blank membership then starts as a class one.
  if (RelationsRessourceEleve()) RelationsRessourceEleve()->Genre = GenreClasse;
}

void CreerRelationsRessourceEleveParDefaut() {
  TEmpilementTraitement t(CM_CREER_RELATIONSRESSOURCEELEVE_PAR_DEFAUT);
}

// The memberships use the record store's own position stack.
void SauverPositionRelationRessourceEleve() { XiEmpilerPosition(RelationsRessourceEleve()); }
void RestaurerPositionRelationRessourceEleve() { XiDepilerPosition(RelationsRessourceEleve()); }

bool AllerRelationRessourceEleveNumeroReseau(Integer adresse) {
  return UniteRelationsRessourceEleve.AllerAAdresse(adresse, IndexRelationsRessourceEleve::Adresse);
}

void CreerTableLiensPartie() {
  // Switching management by students off drops the links between classes.
  ServicesParametres.SupprimerLiensEntreClasses = SupprimerLiensEntreClassesDifferentes;
  ServicesRelations.ExisteLienPartie = ExisteLienPartie;
  ServicesRelations.PartiesLiees = PartiesLiees;
  const TCleIndex a = Cle(&LPP::RessourceA), b = Cle(&LPP::RessourceB);
  // The pair is unique in the order A, B. The second index holds the same pairs turned round, so
  // links can also be searched from their B side.
  UniteLiensPartie.CreerTable({
      {IndexLiensPartie::AB, IndexUnique, {a, b}},
      {IndexLiensPartie::BA, IndexAvecDoublons, {b, a}},
      {IndexLiensPartie::Adresse, IndexAvecDoublons, {Cle(&LPP::Adresse)}},
  });
}

void LibererTableLiensPartie() { UniteLiensPartie.LibererTable(); }

void DeclarerTableLiensPartie() {
  TProceduresNetXi p = UniteLiensPartie.Conversions(LireLienPartieStocke, EcrireLienPartieStocke);
  p.ApresChargement = [] { return CreerParDefautSaufFusion(CreerLiensPartieParDefaut); };
  p.AllerAAdresse = AllerLienPartieNumeroReseau;
  UniteLiensPartie.Declarer(TailleStockeeLienPartie, ".LPP", p);
}

void InitialiserLienPartie() { UniteLiensPartie.ViderTampon(); }
void CreerLiensPartieParDefaut() { TEmpilementTraitement t(CM_CREER_LIENS_PARTIE_PAR_DEFAUT); }
void SauverPositionLienPartie() { UniteLiensPartie.SauverPointeur(); }
void RestaurerPositionLienPartie() { UniteLiensPartie.RestaurerPointeur(); }
bool AllerLienPartieNumeroReseau(Integer adresse) {
  return UniteLiensPartie.AllerAAdresse(adresse, IndexLiensPartie::Adresse);
}

// --- lookups ------------------------------------------------------------------------------------

namespace {

RRE* R() { return RelationsRessourceEleve(); }

// Fills all three key fields and searches by the given index. Both three-field indexes use the
// same fields, so callers choose only the order. A search moves the current record; Existe wraps
// it to keep the position.
bool ChercherRelation(Integer index, Byte genre, Cardinal ressource, Cardinal eleve) {
  return UniteRelationsRessourceEleve.Chercher(index, [=] {
    R()->Genre = genre;
    R()->Ressource = ressource;
    R()->Eleve = eleve;
  });
}

// Whether a relation (kind, resource, student) exists, the current record kept.
bool Existe(Byte genre, Cardinal ressource, Cardinal eleve) {
  return UniteRelationsRessourceEleve.SansBouger(false, [=] {
    return ChercherRelation(IndexRelationsRessourceEleve::GenreRessourceEleve, genre, ressource, eleve);
  });
}

Cardinal EleveCourant() { return UniteEleves.Courant(); }
Cardinal RessourceCourante() { return UniteRessources.Courant(); }

}  // namespace

bool AllerRelationRessourceEleve(Byte genre, Cardinal ressource, Cardinal eleve) {
  return ChercherRelation(IndexRelationsRessourceEleve::GenreRessourceEleve, genre, ressource, eleve);
}

bool AllerRelationEleveRessource(Cardinal eleve, Byte genre, Cardinal ressource) {
  return ChercherRelation(IndexRelationsRessourceEleve::EleveGenreRessource, genre, ressource, eleve);
}

bool AllerRelationEleveDeGenre(Byte genre, Cardinal eleve) {
  if (!R()) return false;
  // The current number is taken before the buffer is cleared, because a failed search has to read
  // that record back. On success the found membership stays current, so callers that must not move
  // wrap the call in SansBouger, as EleveCourantAUneClasse does.
  const Cardinal avant = UniteRelationsRessourceEleve.Courant();
  UniteRelationsRessourceEleve.ViderTampon();
  R()->Genre = genre;
  R()->Eleve = eleve;
  XiChercher(R(), IndexRelationsRessourceEleve::GenreEleve);
  // The fields are compared again after the search, so a neighbouring record is not taken for a
  // match.
  if (XiStatut > 0 && R()->Genre == genre && R()->Eleve == eleve) return true;
  XiLire(R(), avant);
  return false;
}

bool ExisteRelationClasseEleve(Cardinal eleve, Cardinal classe) { return Existe(GenreClasse, classe, eleve); }
bool EleveEstDansClasse(Cardinal eleve, Cardinal ressource) { return Existe(GenreClasse, ressource, eleve); }
bool EleveEstDansPartie(Cardinal eleve, Cardinal ressource) {
  // The caller gives no kind, and a part may be of either one, so both are tried.
  return Existe(GenrePartieTD, ressource, eleve) || Existe(GenrePartieOption, ressource, eleve);
}

bool EleveCourantAUneClasse() {
  const Cardinal eleve = EleveCourant();
  // With no current student the answer is false, which makes EleveCourantSansClasse true in that
  // case.
  if (eleve == 0) return false;
  return UniteRelationsRessourceEleve.SansBouger(false,
                                                 [eleve] { return AllerRelationEleveDeGenre(GenreClasse, eleve); });
}
bool EleveCourantSansClasse() { return !EleveCourantAUneClasse(); }

bool EleveCourantDansUnGroupe() {
  TEnsembleNumeros groupes;
  GroupesDeEleve(EleveCourant(), groupes);
  const bool r = groupes.NombreElements > 0;
  return r;
}
bool EleveCourantDansAucunGroupe() { return !EleveCourantDansUnGroupe(); }

Integer NombreElevesDeRessource(Cardinal ressource) {
  const Byte genre = GenreDeRessource(ressource);
  if (genre < GenreClasse || genre > GenrePartieOption || !R()) return 0;
  // A resource's memberships are one range of the (kind, resource, student)
  // index: their count is the distance from its first position to the next
  // resource's, two searches whatever the number of students.
  return UniteRelationsRessourceEleve.SansBouger(Integer(0), [&] {
    auto position = [](Byte g, Cardinal r) {
      // The buffer is reset before each search so that no field of the record read before leaks
      // into the key. The kind is set after it, because the reset puts the class kind there.
      InitialiserRelationRessourceEleve();
      R()->Genre = g;
      R()->Ressource = r;
      // Student 0 sorts before any other number, so the search lands at the start of the
      // resource's range.
      R()->Eleve = 0;
      return XiChercher(R(), IndexRelationsRessourceEleve::GenreRessourceEleve);
    };
    const Cardinal debut = position(genre, ressource);
    // If the range starts at position 41 and the next resource's at 66, there are 66 - 41 = 25
    // students; with no students both positions are equal and the count is 0. For the largest
    // resource number, adding 1 would wrap to 0, so the end is taken from the start of the next
    // kind.
    const Cardinal fin = ressource < std::numeric_limits<Cardinal>::max() ? position(genre, ressource + 1)
                                                                          : position(Byte(genre + 1), 0);
    return Integer(fin - debut);
  });
}

// --- walks ----------------------------------------------------------------------------------------

namespace {

// The resources of a student of one kind, each current in the resource
// table, optionally only those carried by a class.
bool RessourcesDeEleve(Cardinal eleve, Byte genre, Cardinal classe, const TRoutineAppartenance& routine) {
  if (!R() || !Ressources()) return false;
  // The walk reads each resource into the shared table buffer; this guard puts the caller's
  // current resource back on leaving, also when the routine stops the walk early.
  TGardePosition gardeRessources(UniteRessources);
  return UniteRelationsRessourceEleve.PourChaqueDepuis(
      IndexRelationsRessourceEleve::EleveGenreRessource,
      [&] {
        R()->Eleve = eleve;
        R()->Genre = genre;
      },
      [&] { return R()->Eleve == eleve && R()->Genre == genre; },
      [&] {
        const Cardinal ressource = R()->Ressource;
        // Class 0 means no filter. Otherwise a part carried by another class is skipped, and
        // returning false here only moves on to the next membership.
        if (classe != 0 && appartenances::Rattachement(ressource) != classe) return false;
        // A resource that cannot be read is skipped without ending the walk; true comes back only
        // when the routine asks to stop.
        return XiLire(Ressources(), ressource) && routine();
      });
}

// Counts by running a whole walk with a routine that never stops it, so every item handed over is
// counted once.
Integer Compter(const std::function<bool(const TRoutineAppartenance&)>& parcours) {
  Integer n = 0;
  parcours([&n] {
    ++n;
    return false;
  });
  return n;
}

}  // namespace

bool PourChaqueClasseDeEleve(Cardinal eleve, const TRoutineAppartenance& r) {
  return RessourcesDeEleve(eleve, GenreClasse, 0, r);
}
bool PourChaqueTDDeEleve(Cardinal eleve, const TRoutineAppartenance& r) {
  return RessourcesDeEleve(eleve, GenrePartieTD, 0, r);
}
bool PourChaqueOptionDeEleve(Cardinal eleve, const TRoutineAppartenance& r) {
  return RessourcesDeEleve(eleve, GenrePartieOption, 0, r);
}
bool PourChaqueTDDeEleveDansClasse(Cardinal classe, Cardinal eleve, const TRoutineAppartenance& r) {
  // Class 0 is refused here because RessourcesDeEleve would take it as no filter and hand over the
  // parts of every class.
  return classe != 0 && RessourcesDeEleve(eleve, GenrePartieTD, classe, r);
}
bool PourChaqueOptionDeEleveDansClasse(Cardinal classe, Cardinal eleve, const TRoutineAppartenance& r) {
  return classe != 0 && RessourcesDeEleve(eleve, GenrePartieOption, classe, r);
}

// The numbers are collected first and the routine runs only once the membership walk is over, so
// it may search the memberships itself without disturbing that walk. The other student walks call
// it during the walk, with the membership current. The order is by kind, then by resource number.
bool PourChaqueRessourceDeEleve(Cardinal eleve, const TRoutineAppartenance& routine) {
  if (!R() || !Ressources()) return false;
  std::vector<Cardinal> ressources;
  UniteRelationsRessourceEleve.PourChaqueDepuis(
      IndexRelationsRessourceEleve::EleveGenreRessource, [&] { R()->Eleve = eleve; },
      [&] { return R()->Eleve == eleve; },
      [&] {
        ressources.push_back(R()->Ressource);
        return false;
      });
  TGardePosition gardeRessources(UniteRessources);
  for (Cardinal n : ressources)
    if (XiLire(Ressources(), n) && routine()) return true;
  return false;
}

// Each student is made current for the routine, and the caller's own current student is restored
// afterwards. A kind outside the class-to-option range has no memberships, so it ends at once with
// false.
bool PourChaqueEleveDeRessource(Byte genre, Cardinal ressource, const TRoutineAppartenance& routine) {
  if (genre < GenreClasse || genre > GenrePartieOption || !R() || !Eleves()) return false;
  TGardePosition gardeEleves(UniteEleves);
  return UniteRelationsRessourceEleve.PourChaqueDepuis(
      IndexRelationsRessourceEleve::GenreRessourceEleve,
      [&] {
        R()->Genre = genre;
        R()->Ressource = ressource;
      },
      [&] { return R()->Genre == genre && R()->Ressource == ressource; },
      [&] { return XiLire(Eleves(), R()->Eleve) && routine(); });
}

bool PourChaqueEleveDeClasse(Cardinal classe, const TRoutineAppartenance& r) {
  return PourChaqueEleveDeRessource(GenreClasse, classe, r);
}

bool PourChaqueClasseDeLEleveCourant(const TRoutineAppartenance& r) { return PourChaqueClasseDeEleve(EleveCourant(), r); }
bool PourChaqueTDDeLEleveCourant(const TRoutineAppartenance& r) { return PourChaqueTDDeEleve(EleveCourant(), r); }
bool PourChaqueOptionDeLEleveCourant(const TRoutineAppartenance& r) {
  return PourChaqueOptionDeEleve(EleveCourant(), r);
}
bool PourChaqueRessourceDeLEleveCourant(const TRoutineAppartenance& r) {
  return PourChaqueRessourceDeEleve(EleveCourant(), r);
}
bool PourChaqueEleveDeLaClasseCourante(const TRoutineAppartenance& r) {
  // The class kind is passed whatever the current resource is; for a walk that follows its real
  // kind, use PourChaqueEleveDeLaRessourceCourante.
  return PourChaqueEleveDeClasse(RessourceCourante(), r);
}
bool PourChaqueEleveDeLaRessourceCourante(const TRoutineAppartenance& r) {
  const Cardinal n = RessourceCourante();
  // The number is tested first, so the kind is read from the buffer only when a resource is
  // current.
  return n != 0 && PourChaqueEleveDeRessource(Ressources()->Genre, n, r);
}

Integer NombreClassesDeLEleveCourant() {
  return Compter([](const TRoutineAppartenance& r) { return PourChaqueClasseDeLEleveCourant(r); });
}
Integer NombreTDDeLEleveCourant() {
  return Compter([](const TRoutineAppartenance& r) { return PourChaqueTDDeLEleveCourant(r); });
}
Integer NombreOptionsDeLEleveCourant() {
  return Compter([](const TRoutineAppartenance& r) { return PourChaqueOptionDeLEleveCourant(r); });
}
Integer NombreElevesDeLaClasseCourante() {
  // This count reads every student and leaves out those that cannot be read, while
  // NombreElevesDeRessource takes the distance between index positions. It therefore costs more as
  // the class grows.
  return Compter([](const TRoutineAppartenance& r) { return PourChaqueEleveDeLaClasseCourante(r); });
}

void GroupesDeEleve(Cardinal eleve, TypeTableIndices& groupes) {
  // Relies on the walk that collects the numbers first, since the group service is free to search
  // other tables while it runs. Each resource of the student is current when its groups are asked
  // for.
  PourChaqueRessourceDeEleve(eleve, [&] {
    ServicesAppartenances.GroupesDeRessource(RessourceCourante(), groupes);
    return false;
  });
}

// --- shared helpers ------------------------------------------------------------------------------

namespace appartenances {

Cardinal Rattachement(Cardinal ressource) {
  const Cardinal r = ServicesAppartenances.RessourceDeRattachement(ressource);
  // A part whose class the relations cannot tell (no partition) carries
  // itself: it then shares a class with no other resource, where a shared
  // 0 would put every such part in one class.
  return r != 0 ? r : ressource;
}

// Gathers student numbers straight from the index without reading the student table, so the
// current student does not move. The list is not emptied first, which lets a caller join the
// students of several resources.
void Eleves(Byte genre, Cardinal ressource, TypeTableIndices& eleves) {
  if (!R() || genre < GenreClasse || genre > GenrePartieOption) return;
  UniteRelationsRessourceEleve.PourChaqueDepuis(
      IndexRelationsRessourceEleve::GenreRessourceEleve,
      [&] {
        R()->Genre = genre;
        R()->Ressource = ressource;
      },
      [&] { return R()->Genre == genre && R()->Ressource == ressource; },
      [&] {
        TableIndInsererTrie(R()->Eleve, eleves);
        return false;
      });
}

void MettreAJourEffectif(Cardinal ressource, Integer effectif) {
  if (!Ressources()) return;
  UniteRessources.SurNumero(ressource, false, [effectif] {
    // A negative count, as a subtraction by the caller may give, is stored as 0.
    Ressources()->EffectifCalcule = effectif < 0 ? 0 : effectif;
    return UniteRessources.Modifier();
  });
  TEnsembleNumeros groupes;
  ServicesAppartenances.GroupesDeRessource(ressource, groupes);
  // The groups are recalculated after the resource's new count has been written, so a
  // recalculation that reads it sees the new value. They are collected into a list beforehand, so
  // the recalculation does not run inside the search for them.
  for (Cardinal i = 0; i < groupes.NombreElements; ++i) ServicesAppartenances.RecalculerEffectifGroupe(groupes.Elements[i]);
}

}  // namespace appartenances
