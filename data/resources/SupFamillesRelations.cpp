// Family relations (".RFM", 12-byte stored records): an element of the
// table of a family's kind in one sub-family of that family.
#include "data/resources/AffichageHooks.h"
#include "containers/EnsembleNumeros.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/MAJRessources.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupFamilles_p.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementSousAttente.h"
#include "framework/Traduction.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"

using namespace familles;
using references::ModificationPermise;

// Records in which sub-family of a family an element is classed. The family's kind decides which
// table an element number belongs to, and ElementsFamilles holds for each kind the functions that
// check an element and turn its number into a stored address and back. Loading resolves three
// stored addresses into numbers and saving does the reverse, so families, sub-families and
// elements must be there before relations are read. Lookups and walks move the table's current
// record, which deletions then act on, hence the position guards. Creating the table also installs
// the hooks through which the elements' own units remove their relations.
TUniteTable<TFicheRelationFamille> UniteRelationsFamille("SupRelationFamille", NT_RFM);
std::array<TElementsFamille, NombreGenresFamille> ElementsFamilles;

namespace {

TFicheRelationFamille* R() { return RelationsFamille(); }

// A kind out of range gives null. A kind in range may still have unset functions, so callers test
// both the entry and the function they need.
const TElementsFamille* Elements(Byte genre) {
  return genre < NombreGenresFamille ? &ElementsFamilles[genre] : nullptr;
}

// Number 0 stands for no element. A kind without an existence function answers false, which also
// prevents creating relations for it.
bool ElementExiste(Byte genre, Cardinal element) {
  const TElementsFamille* e = Elements(genre);
  return element != 0 && e && e->ExisteElement && e->ExisteElement(element);
}

// The current relation, deleted under its code (no rights asked: the
// callers have).
bool SupprimerCourante() {
  // Works on whatever relation is current, so the caller must have positioned the table first.
  if (UniteRelationsFamille.Courant() == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATION_FAMILLE);
  return UniteRelationsFamille.Supprimer();
}

// The relation (famille, element) made current.
bool AllerRelationDe(Cardinal famille, Cardinal element) {
  // The FamilleElement index consists of exactly these two fields, so both must be set. The
  // current record moves: callers that must keep theirs hold a TGardePosition around the call.
  return UniteRelationsFamille.Chercher(IndexRelationsFamille::FamilleElement, [=] {
    R()->Famille = famille;
    R()->Element = element;
  });
}

// A change of a subject's relation changes what its courses' resources
// show: they go to the pending updates of resources.
void MAJRessourcesDeMatiere() {
  if (!R() || UniteRelationsFamille.Courant() == 0) return;
  // A copy, so the tests and the call below keep reading the same relation even if the current
  // record moves meanwhile.
  const TFicheRelationFamille relation = *R();
  // Element can be 0 here, because a subject relation from an old base is loaded without its
  // subject; there are then no courses to look for.
  if (GenreFamilleNumero(relation.Famille) != GF_Matiere || relation.Element == 0) return;
  const TElementsFamille& matieres = ElementsFamilles[GF_Matiere];
  if (matieres.RessourcesDesCours)
    matieres.RessourcesDesCours(relation.Element, [](Cardinal ressource) { AjouterRessourceMAJ(ressource); });
}

Cardinal RessourceDAdresse(Integer adresse) {
  return UniteRessources.NumeroDAdresse(adresse, IndexRessources::Adresse);
}

}  // namespace

// Fills the per-kind entries used for reading, writing and checking elements. The ElementCourant
// functions read the current record when they are called, not when they are installed.
void InstallerElementsFamilles() {
  TElementsFamille ressources;
  ressources.Code = ".RES";
  ressources.ElementDAdresse = RessourceDAdresse;
  ressources.AdresseElement = NumeroReseauRessource;
  ressources.ExisteElement = EstRessourceExistante;
  ressources.ElementCourant = [] { return UniteRessources.Courant(); };
  // These three kinds share one entry because their elements are all records of UniteRessources.
  // The whole entry is overwritten.
  for (Byte g : {GF_Professeur, GF_Classe, GF_Salle}) ElementsFamilles[g] = ressources;
  // Taken by reference and filled field by field, so a field not set here, such as
  // RessourcesDesCours, keeps its value.
  TElementsFamille& eleves = ElementsFamilles[GF_Eleve];
  eleves.Code = ".ELE";
  eleves.ElementDAdresse = EleveDeNumeroReseau;
  eleves.AdresseElement = NumeroReseauEleve;
  eleves.ExisteElement = ExisteEleve;
  eleves.ElementCourant = [] { return UniteEleves.Courant(); };
  TElementsFamille& cursus = ElementsFamilles[GF_Cursus];
  cursus.Code = ".CUR";
  cursus.ElementDAdresse = CursusDeNumeroReseau;
  cursus.AdresseElement = NumeroReseauCursus;
  cursus.ExisteElement = EstCursusExistant;
  cursus.ElementCourant = [] { return UniteCursus.Courant(); };
  TElementsFamille& modules = ElementsFamilles[GF_Module];
  modules.Code = ".MDL";
  modules.ElementDAdresse = ModuleDeNumeroReseau;
  modules.AdresseElement = NumeroReseauModule;
  modules.ExisteElement = EstModuleExistant;
  modules.ElementCourant = [] { return UniteModules.Courant(); };
}

// --- stored layout ------------------------------------------------------------------------------

bool LireRelationFamilleStockee(const Byte* s, TFicheRelationFamille& f, Integer numero,
                                const TypeVersionBase& version) {
  // Stored layout, little-endian: bytes 0 to 3 hold the element's address, 4 to 7 the family's and
  // 8 to 11 the sub-family's. Nothing can be resolved without the two parent tables.
  if (!Familles() || !SousFamilles()) return false;
  Cardinal sousFamille = 0, famille = 0;
  Byte genre = 0;
  {
    // The guard puts the sub-family position back at the end of the block, so the number has to be
    // copied out before that.
    TGardePosition garde(UniteSousFamilles);
    if (!AllerSousFamilleParIdentifiant(GetLEInt32(s + 8))) return RefuserReferenceIntrouvable(".SFM", GetLEInt32(s + 8));
    sousFamille = UniteSousFamilles.Courant();
  }
  {
    TGardePosition garde(UniteFamilles);
    if (!AllerFamilleParIdentifiant(GetLEInt32(s + 4))) return RefuserReferenceIntrouvable(".FMR", GetLEInt32(s + 4));
    famille = UniteFamilles.Courant();
    // The kind must be read while the family is current; it selects the table in which the
    // element's address is looked up.
    genre = Familles()->Genre;
  }
  const TElementsFamille* e = Elements(genre);
  const Integer adresse = GetLEInt32(s);
  // Element becomes 0 in three cases: the kind has no lookup function, the stored address is 0, or
  // the address is not found.
  const Cardinal element = e && e->ElementDAdresse && adresse != 0 ? e->ElementDAdresse(adresse) : 0;
  // A subject relation of a base before 2.0.19 is kept without its subject.
  const Integer seuil[3] = {2, 0, 19};
  // For example, a GF_Matiere relation with an unknown address is kept with Element 0 when the
  // base is 2.0.18, but refused from 2.0.19 on. For the other kinds it is refused whatever the
  // version.
  if (element == 0 && !(genre == GF_Matiere && VersionInferieure(version, seuil, 3))) {
    // With a table code the message names the missing element; without one the kind itself cannot
    // be handled, and its number is reported instead.
    if (e && !e->Code.empty()) return RefuserReferenceIntrouvable(e->Code, adresse);
    return RefuserLectureArticle(Format(TraduireCle("SupLectureGenreImpossible"), {Integer(genre)}));
  }
  // The output is filled once every lookup has succeeded, so a refused record leaves f untouched.
  f = TFicheRelationFamille{};
  f.Adresse = numero;
  f.Element = element;
  f.Famille = famille;
  f.SousFamille = sousFamille;
  return true;
}

// The buffer is cleared first, so an element address that is not written below stays 0.
bool EcrireRelationFamilleStockee(const TFicheRelationFamille& f, Byte* s) {
  std::memset(s, 0, TailleStockeeRelationFamille);
  bool famille = false, sousFamille = false;
  Byte genre = 0;
  // The callback runs with the family current. Its flag tells a family that was found from one
  // that was not, which the returned address cannot do because 0 is also the default.
  const Integer adresseFamille = UniteFamilles.SurNumero<Integer>(f.Famille, 0, [&] {
    famille = true;
    genre = Familles()->Genre;
    return Familles()->Adresse;
  });
  const Integer adresseSousFamille = UniteSousFamilles.SurNumero<Integer>(f.SousFamille, 0, [&] {
    sousFamille = true;
    return SousFamilles()->Adresse;
  });
  // A relation whose element, family or sub-family is gone is never
  // written: the base would no longer read back. A subject relation read
  // without its subject from an old base is written as it came (address 0)
  // rather than blocking the save of the whole table.
  const bool sansElement = f.Element == 0 && genre == GF_Matiere;
  // Tested before any address is put in the buffer: false means the record must not be stored.
  if (!famille || !sousFamille || (!sansElement && !ElementExiste(genre, f.Element))) return false;
  if (!sansElement && ElementsFamilles[genre].AdresseElement)
    PutLEInt32(s, ElementsFamilles[genre].AdresseElement(f.Element));
  PutLEInt32(s + 4, adresseFamille);
  PutLEInt32(s + 8, adresseSousFamille);
  return true;
}

// --- table routines -----------------------------------------------------------------------------

void InitialiserRelationFamille() { UniteRelationsFamille.ViderTampon(); }

void CreerTableRelationsFamille() {
  using F = TFicheRelationFamille;
  using I = IndexRelationsFamille;
  // The order of the keys sets which walks are possible: with the element first, the relations of
  // one element lie together; with the family first, those of one family do.
  const TCleIndex element = Cle(&F::Element), famille = Cle(&F::Famille), sousFamille = Cle(&F::SousFamille);
  // The unique key includes the sub-family, so it would accept (element 7, family 3, sub-family 1)
  // beside (7, 3, 2). One sub-family per family is kept by the lookup in CreerRelationFamille
  // instead.
  UniteRelationsFamille.CreerTable({
      {I::ElementFamilleSousFamille, IndexUnique, {element, famille, sousFamille}},
      {I::FamilleElement, IndexAvecDoublons, {famille, element}},
      {I::FamilleSousFamille, IndexAvecDoublons, {famille, sousFamille}},
      {I::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
  });
  // Reading and writing records go through these functions, so they are installed together with
  // the table.
  InstallerElementsFamilles();
  // These hooks let the units that own the elements remove the relations of an element they
  // delete; otherwise relations would point to elements that no longer exist.
  ReferencesEleve.SupprimerRelationsFamille = [](Cardinal eleve) {
    SupprimerRelationsFamilleElement(eleve, GF_Eleve);
  };
  ServicesCursus.SupprimerRelationsFamilleElement = [](Cardinal element, Byte genre) {
    SupprimerRelationsFamilleElement(element, genre);
  };
  CascadeRessource.SupprimerRelationsFamilleElement = [](Cardinal element, Integer genre) {
    // The range is tested on the Integer before the cast, since a Byte would turn 256 into 0 and
    // delete relations of another kind.
    if (genre >= 0 && genre < NombreGenresFamille) SupprimerRelationsFamilleElement(element, Byte(genre));
  };
  // Set only when empty, so a function installed earlier stays in place.
  if (!ServicesAffichage.NomSousFamilleElement) ServicesAffichage.NomSousFamilleElement = NomSousFamilleElement;
}

// The deletion hooks are cleared along with the table, so a later deletion of an element does not
// call into a released table.
void LibererTableRelationsFamille() {
  UniteRelationsFamille.LibererTable();
  ReferencesEleve.SupprimerRelationsFamille = nullptr;
  ServicesCursus.SupprimerRelationsFamilleElement = nullptr;
  CascadeRessource.SupprimerRelationsFamilleElement = nullptr;
}

void DeclarerTableRelationsFamille() {
  // Captured by value in the reading function: the records are read against the version known at
  // this moment, so it must be set before the declaration.
  const TypeVersionBase version = VersionBaseOuverte;
  TProceduresNetXi p = UniteRelationsFamille.Conversions(
      [version](const Byte* s, TFicheRelationFamille& f, Integer n) {
        return LireRelationFamilleStockee(s, f, n, version);
      },
      EcrireRelationFamilleStockee);
  p.AllerAAdresse = AllerRelationFamilleParIdentifiant;
  p.ApresChargement = [] {
    CreerRelationsFamilleParDefaut();
    return false;
  };
  // A deletion is handled before it is applied, because afterwards the relation can no longer be
  // read to find its subject.
  p.AvantApplication = [](const Byte*, void*, TypeGenreModif g) {
    if (g == GM_Suppression) MAJRessourcesDeMatiere();
  };
  // Additions and modifications wait until the change is applied, so that the relation read is the
  // new one.
  p.ApresApplication = [](const Byte*, void*, TypeGenreModif g) {
    if (g != GM_Suppression) MAJRessourcesDeMatiere();
  };
  p.ApresSignalement = [](TypeGenreModif, Integer) { MAJRessourcesDeMatiere(); };
  UniteRelationsFamille.Declarer(TailleStockeeRelationFamille, ".RFM", p);
}

void SauverPointeurRelationFamille() { UniteRelationsFamille.SauverPointeur(); }
void RestaurerPointeurRelationFamille() { UniteRelationsFamille.RestaurerPointeur(); }
bool AllerRelationFamilleParIdentifiant(Integer adresse) {
  return UniteRelationsFamille.AllerAAdresse(adresse, IndexRelationsFamille::Adresse);
}
// No relation is added by default; the code is merely stacked for the length of the call.
void CreerRelationsFamilleParDefaut() { TEmpilementTraitement traitement(CM_CREER_RELATIONS_FAMILLE_PAR_DEFAUT); }

// --- changes -------------------------------------------------------------------------------------

// 1. The sub-family's family F; a relation of the element with F already
//    there refuses. 2. The relation is added. 3. When the addition fails,
//    a relation (element, F, no sub-family) receives the sub-family.
// An element missing from the table of F's kind is refused (it could
// never be written to the base).
bool CreerRelationFamille(Cardinal sousFamille, Cardinal element) {
  if (!R() || !ModificationPermise()) return false;
  // The family is taken from the sub-family and not from the caller, so the two numbers in a
  // relation agree. An unknown sub-family gives 0 and is refused.
  const Cardinal famille =
      UniteSousFamilles.SurNumero<Cardinal>(sousFamille, 0, [] { return SousFamilles()->Famille; });
  if (famille == 0 || !ElementExiste(GenreFamilleNumero(famille), element)) return false;
  // On this refusal the existing relation is left current, as no guard is held.
  if (AllerRelationDe(famille, element)) return false;
  TEmpilementTraitement traitement(CM_CREER_RELATION_FAMILLE);
  UniteRelationsFamille.ViderTampon();
  R()->Element = element;
  R()->Famille = famille;
  R()->SousFamille = sousFamille;
  if (UniteRelationsFamille.Ajouter()) return true;
  // The cleared buffer leaves SousFamille at 0, so for element 7 and family 3 the full key
  // searched is (7, 3, 0). Only such an unclassed relation is completed; one that has a sub-family
  // is not overwritten.
  UniteRelationsFamille.ViderTampon();
  R()->Element = element;
  R()->Famille = famille;
  if (!UniteRelationsFamille.Chercher(IndexRelationsFamille::ElementFamilleSousFamille)) return false;
  R()->SousFamille = sousFamille;
  return UniteRelationsFamille.Modifier();
}

Integer CreerRelationsFamilleTableau(const std::vector<Cardinal>& elements, Cardinal famille, Integer rang,
                                     Byte genre) {
  if (!R() || !ModificationPermise()) return 0;
  TEmpilementTraitement traitement(CM_CREER_RELATIONFAMILLE_DU_TABLEAU_RESSOURCES);
  // The rank lookup below moves the current sub-family; the guard gives the caller's back at the
  // end.
  TGardePosition garde(UniteSousFamilles);
  Integer nombre = 0;
  TraiterSousAttente(elements, [&](Cardinal e) {
    // The order matters: the rank lookup makes current the sub-family whose number the creation
    // then takes. With three elements, one of them already classed in the family, the result is 2.
    if (ElementExiste(genre, e) && AllerSousFamilleDeRang(rang, famille) &&
        CreerRelationFamille(UniteSousFamilles.Courant(), e))
      ++nombre;
    // True even for an element that was skipped, so failures show only in the count.
    return true;
  });
  return nombre;
}

Integer CreerRelationsFamilleTableau(const TypeTableIndices& elements, Cardinal famille, Integer rang, Byte genre) {
  return CreerRelationsFamilleTableau(
      NumerosDe(elements), famille, rang, genre);
}

// The rights are checked here because SupprimerCourante does not ask for them.
bool SupprimerRelationFamille() { return R() && ModificationPermise() && SupprimerCourante(); }

bool SupprimerRelationFamilleNumero(Cardinal relation) {
  return UniteRelationsFamille.SurNumero<bool>(relation, false, [] { return SupprimerRelationFamille(); });
}

bool SupprimerRelationFamilleDe(Cardinal famille, Cardinal element) {
  if (!R() || !ModificationPermise()) return false;
  // Released after the return expression has been evaluated, so the deletion still acts on the
  // relation found.
  TGardePosition garde(UniteRelationsFamille);
  return AllerRelationDe(famille, element) && SupprimerCourante();
}

void SupprimerRelationsFamille(const TypeTableIndices& relations) {
  // The numbers are copied first, so a change to the caller's table during the deletions cannot
  // disturb the loop.
  const std::vector<Cardinal> copie = NumerosDe(relations);
  for (Cardinal r : copie) SupprimerRelationFamilleNumero(r);
}

// Follows the removal of an element, so no rights are asked. Element 0 or an absent table counts
// as success, there being nothing to remove. The numbers are collected first and deleted
// afterwards, because deleting during the walk would disturb its position in the index.
bool SupprimerRelationsFamilleElement(Cardinal element, Byte genre) {
  if (!R() || element == 0) return true;
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATIONS_FAMILLE_ELEMENT_DU_GENRE);
  std::vector<Cardinal> relations;
  Parcourir(
      UniteRelationsFamille, IndexRelationsFamille::ElementFamilleSousFamille, [element] { R()->Element = element; },
      [element] { return R()->Element == element; },
      [&] {
        // Numbers are unique only within one table: pupil 12 and cursus 12 have relations under
        // the same Element value, and the family's kind separates them.
        if (GenreFamilleNumero(R()->Famille) == genre) relations.push_back(UniteRelationsFamille.Courant());
        return false;
      },
      true);
  bool toutes = true;
  TGardePosition garde(UniteRelationsFamille);
  // The earlier result comes last in the test, so a failure does not stop the following deletions.
  // If the first of three fails, the other two are still tried and the answer is false.
  for (Cardinal r : relations) toutes = XiLire(R(), r) && SupprimerCourante() && toutes;
  return toutes;
}

bool SupprimerRelationsFamilleRessource(Cardinal ressource) {
  if (EstRessourceExistante(ressource))
    return SupprimerRelationsFamilleElement(ressource, GenreFamilleDeRessource(GenreDeRessource(ressource)));
  // The record is already gone: its kind is unknown, every resource kind.
  bool toutes = true;
  // A kind in which this number has no relation answers true, so trying all three raises no false
  // failure.
  for (Byte g : {GF_Professeur, GF_Classe, GF_Salle})
    toutes = SupprimerRelationsFamilleElement(ressource, g) && toutes;
  return toutes;
}

void SupprimerRelationsFamilleTableau(const std::vector<Cardinal>& relations) {
  // Tested once before the treatment starts; each deletion checks the rights again through
  // SupprimerRelationFamille.
  if (!R() || !ModificationPermise()) return;
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATIONFAMILLE_TABLEAU);
  TraiterSousAttente(relations, SupprimerRelationFamilleNumero);
}

void SupprimerRelationsFamilleTableau(const TypeTableIndices& relations) {
  SupprimerRelationsFamilleTableau(NumerosDe(relations));
}

// --- answers and walks -----------------------------------------------------------------------------

void EnsembleRelationsDeGenre(Byte genre, TypeTableIndices& relations) {
  // The kind belongs to the family and is in no index of this table, so every relation is visited.
  UniteRelationsFamille.PourChaque([&] {
    if (GenreFamilleNumero(R()->Famille) == genre) TableIndInsererTrie(UniteRelationsFamille.Courant(), relations);
    return false;
  });
}

bool PourChaqueRelationDeFamille(const std::function<bool()>& routine) {
  // Copied before the walk, which then does not depend on the current family if the routine moves
  // it. The answer is true when the routine stopped the walk by returning true.
  const Cardinal famille = UniteFamilles.Courant();
  if (famille == 0) return false;
  return Parcourir(
      UniteRelationsFamille, IndexRelationsFamille::FamilleSousFamille, [famille] { R()->Famille = famille; },
      [famille] { return R()->Famille == famille; }, routine, true);
}

bool PourChaqueRelationDeSousFamille(const std::function<bool()>& routine) {
  const Cardinal sousFamille = UniteSousFamilles.Courant();
  if (sousFamille == 0) return false;
  // The index starts with the family, so the sub-family alone could not be sought; its family is
  // read from the current record.
  const Cardinal famille = SousFamilles()->Famille;
  return Parcourir(
      UniteRelationsFamille, IndexRelationsFamille::FamilleSousFamille,
      [=] {
        R()->Famille = famille;
        R()->SousFamille = sousFamille;
      },
      [=] { return R()->Famille == famille && R()->SousFamille == sousFamille; }, routine, true);
}

bool PourChaqueRelationDElement(Byte genre, const std::function<bool()>& routine) {
  const TElementsFamille* e = Elements(genre);
  const Cardinal element = e && e->ElementCourant ? e->ElementCourant() : 0;
  if (element == 0 || !Familles() || !SousFamilles()) return false;
  return Parcourir(
      UniteRelationsFamille, IndexRelationsFamille::ElementFamilleSousFamille, [element] { R()->Element = element; },
      [element] { return R()->Element == element; },
      [&] {
        if (GenreFamilleNumero(R()->Famille) != genre) return false;
        // The routine finds the relation's family and sub-family current. Only the relations'
        // position is restored after the walk; these two tables stay where the last relation
        // visited put them.
        XiLire(Familles(), R()->Famille);
        XiLire(SousFamilles(), R()->SousFamille);
        return routine();
      },
      true);
}

// Answers 0 both when the element is not classed in the family and when the table is absent. The
// caller's current relation is kept.
Cardinal SousFamilleDElement(Cardinal famille, Cardinal element) {
  if (!R()) return 0;
  TGardePosition garde(UniteRelationsFamille);
  return AllerRelationDe(famille, element) ? R()->SousFamille : 0;
}

std::string NomSousFamilleElement(Cardinal famille, Integer genre) {
  // The element is the current record of the kind's table: a family of
  // another kind classes the records of another table.
  const TElementsFamille* e = genre >= 0 && GenreFamilleNumero(famille) == genre ? Elements(Byte(genre)) : nullptr;
  const Cardinal element = e && e->ElementCourant ? e->ElementCourant() : 0;
  const Cardinal sousFamille = element != 0 ? SousFamilleDElement(famille, element) : 0;
  // Sub-family 0 is not found and so gives an empty name.
  return UniteSousFamilles.SurNumero<std::string>(sousFamille, std::string(), [] { return NomSousFamille(); });
}

void PropagerRelationsFamilleAuxParties() {
  // Applies to bases older than 6.0.6.
  if (!R() || !Ressources() || !VersionInferieureNumeros(6, 0, 6)) return;
  // The relations are gathered first because the additions below go into the table being walked.
  std::vector<TFicheRelationFamille> aPropager;
  UniteRelationsFamille.PourChaque([&] {
    // Families of this kind also class parts of classes; only relations of whole classes are
    // spread.
    if (GenreFamilleNumero(R()->Famille) == GF_Classe && EstRessourceExistante(R()->Element) &&
        GenreDeRessource(R()->Element) == GenreClasse)
      aPropager.push_back(*R());
    return false;
  });
  TGardePosition garde(UniteRelationsFamille);
  for (const TFicheRelationFamille& relation : aPropager) {
    TEnsembleNumeros parties;
    EnsemblePartiesDeClasse(relation.Element, parties);
    for (Cardinal i = 1; i <= parties.NombreElements; ++i) {
      const Cardinal partie = parties.Elements[i - 1];
      // A part already classed in this family keeps its own sub-family, even if it differs from
      // that of the class. This also means a second run adds nothing for it.
      if (AllerRelationDe(relation.Famille, partie)) continue;
      // Cleared so that the new record does not inherit a field, such as the stored address, from
      // the record last read.
      UniteRelationsFamille.ViderTampon();
      R()->Element = partie;
      R()->Famille = relation.Famille;
      R()->SousFamille = relation.SousFamille;
      XiAjouter(R());  // an upgrade of the base as read: no change signal
    }
  }
}
