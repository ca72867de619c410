// Subject contributions (".PAM"): table, stored layouts, changes and walks.
#include "data/resources/SupApports.h"

#include <cstring>
#include <vector>

#include "data/resources/CreationRessources.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupApports_p.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementSousAttente.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "framework/Traduction.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"

// Keeps the contributions table and its rules: it converts stored records, checks additions and
// changes, deletes and walks. The functions share one record buffer, reached through A(); a search
// writes its key fields into it, so they guard the position or read the record back by number
// afterwards. Additions and changes go through the right, the existence checks and ApportEnConflit
// before writing, and a deletion removes the contribution's periods first. Walks collect record
// numbers, then Visiter reads each one before calling the routine. Subjects and typologies are
// known only through ServicesApports.
TUniteTable<TFicheApportMatiere> UniteApportsMatiere("SupApportMatiere", NT_PAM);
TServicesApports ServicesApports;

namespace {

TFicheApportMatiere* A() { return ApportsMatiere(); }

// Oldest first. LireApportMatiereStocke takes a row's index as its layout: 0 selects the 112-byte
// offsets, and any index but the last means that no typology is stored. A new row must respect
// both tests.
const TDispositionStockee Dispositions[] = {
    {{2, 0, 65, 0}, 3, 112},
    {{4, 0, 99, 0}, 3, 16},
    {{0, 0, 0, 0}, 0, TailleStockeeApportMatiere},
};

// Whether (kind, element, subject, typology) exists, its record left out.
bool Existe(Byte genre, Cardinal element, Cardinal matiere, Cardinal typologie, Cardinal sauf) {
  if (!A()) return false;
  TGardePosition garde(A());
  UniteApportsMatiere.ViderTampon();
  A()->GenreElement = genre;
  A()->Element = element;
  A()->Matiere = matiere;
  A()->Typologie = typologie;
  XiChercher(A(), IndexApportsMatiere::GenreElementMatiereTypologie);
  // The index is unique on these four fields, so at most one record matches; when that one is
  // `sauf`, no other can exist.
  return XiStatut == XiStatutLu && UniteApportsMatiere.Courant() != sauf;
}

// The kind decides which table the number belongs to. A resource must also be of class kind, and
// an unknown kind is refused whatever the number.
bool ElementExiste(Byte genre, Cardinal element) {
  switch (genre) {
    case GenreApportCursus:
      return EstCursusExistant(element);
    case GenreApportModule:
      return EstModuleExistant(element);
    case GenreApportClasse:
      return GenreDeRessource(element) == GenreClasse && EstRessourceExistante(element);
    default:
      return false;
  }
}

bool MatiereExiste(Cardinal matiere) {
  return matiere != 0 && ServicesApports.MatiereExiste(matiere);
}

bool TypologieExiste(Cardinal typologie) {
  return typologie != 0 && ServicesApports.TypologieExiste(typologie);
}

// The contributions of (kind, element), collected first.
std::vector<Cardinal> ApportsElement(Cardinal element, Byte genre) {
  std::vector<Cardinal> numeros;
  // The index sorts by kind, then element, so the contributions of one element are adjacent and
  // the walk can end at the first record that differs. The last routine answers false to go on.
  UniteApportsMatiere.PourChaqueDepuis(
      IndexApportsMatiere::GenreElementMatiereTypologie,
      [&] {
        A()->GenreElement = genre;
        A()->Element = element;
      },
      [&] { return A()->GenreElement == genre && A()->Element == element; },
      [&] {
        numeros.push_back(UniteApportsMatiere.Courant());
        return false;
      });
  return numeros;
}

// Makes each listed contribution current and calls the routine until it
// answers true; the position is kept.
bool Visiter(const std::vector<Cardinal>& numeros, const TRoutineApport& routine) {
  if (!A()) return false;
  TGardePosition garde(A());
  // Each record is read again just before its call, so the routine may move the position or delete
  // contributions; a number that can no longer be read is skipped.
  for (Cardinal n : numeros)
    if (XiLire(A(), n) && routine()) return true;
  return false;
}

bool Autorise() { return A() && DroitModifierCursus(); }

}  // namespace

Byte StructureDeTypologie(Cardinal typologie) {
  return typologie != 0 ? ServicesApports.StructureTypologie(typologie) : StructureAucune;
}

Cardinal TypologieParDefaut() {
  return ServicesApports.TypologieParDefaut();
}

// --- stored layouts ----------------------------------------------------------------------------

std::span<const TDispositionStockee> DispositionsApportMatiere() { return Dispositions; }

// Stored references are network addresses, turned here into record numbers. Rank 0 has the subject
// at byte 0, the element at 4 and the value at 108; later ranks have the value at 0, the subject
// at 4, the kind at 8 and the element at 12. An address that leads to no record refuses the whole
// record.
bool LireApportMatiereStocke(std::size_t rang, const Byte* s, TFicheApportMatiere& f, Integer numero) {
  std::memset(static_cast<void*>(&f), 0, sizeof f);
  f.Adresse = numero;
  Integer adresseMatiere = 0, adresseElement = 0;
  if (rang == 0) {
    adresseMatiere = GetLEInt32(s);
    adresseElement = GetLEInt32(s + 4);
    f.Valeur = GetLEInt32(s + 108);
    // The 112-byte layout is read without a kind: its contributions all belong to classes.
    f.GenreElement = GenreApportClasse;
  } else {
    f.Valeur = GetLEInt32(s);
    adresseMatiere = GetLEInt32(s + 4);
    f.GenreElement = s[8];
    adresseElement = GetLEInt32(s + 12);
  }
  f.Matiere = ServicesApports.MatiereDAdresse(adresseMatiere);
  // Follows the kind so that a refusal below names the table in which the element was sought.
  const char* codeElement = ".RES";
  switch (f.GenreElement) {
    case GenreApportCursus:
      f.Element = CursusDeNumeroReseau(adresseElement);
      codeElement = ".CUR";
      break;
    case GenreApportModule:
      f.Element = ModuleDeNumeroReseau(adresseElement);
      codeElement = ".MDL";
      break;
    case GenreApportClasse:
      // Class contributions exist only in the layouts before 4.0.99.
      if (rang + 1 < std::size(Dispositions)) {
        f.Element = RessourceDeNumeroReseau(adresseElement, GenreClasse);
        break;
      }
      // With three layouts, ranks 0 and 1 accept a class; rank 2, the current one, comes here and
      // refuses it like an unknown kind.
      [[fallthrough]];
    default:
      return RefuserLectureArticle(Format(TraduireCle("SupLectureGenreImpossible"), {Integer(f.GenreElement)}));
  }
  if (rang + 1 < std::size(Dispositions)) {
    // These layouts have no typology field, so the default one is given, or 0 when there is none.
    f.Typologie = TypologieParDefaut();
  } else {
    const Integer adresseTypologie = GetLEInt32(s + 16);
    // A stored 0 means no typology and is accepted; only another address that cannot be resolved
    // is refused.
    if (adresseTypologie != 0) {
      f.Typologie = ServicesApports.TypologieDAdresse(adresseTypologie);
      if (f.Typologie == 0) return RefuserReferenceIntrouvable(".TYP", adresseTypologie);
    }
  }
  if (f.Matiere == 0) return RefuserReferenceIntrouvable(".MAT", adresseMatiere);
  if (f.Element == 0) return RefuserReferenceIntrouvable(codeElement, adresseElement);
  return true;
}

// Writes the current 20-byte layout whatever version was opened. The buffer is cleared first, so
// bytes 9 to 11 and an absent typology are stored as 0, and a refused record leaves only zeros.
bool EcrireApportMatiereStocke(const TFicheApportMatiere& f, Byte* s) {
  std::memset(s, 0, TailleStockeeApportMatiere);
  if (!MatiereExiste(f.Matiere) || !ElementExiste(f.GenreElement, f.Element)) return false;
  // ElementExiste accepts classes, but the reader refuses them in this layout, so they must have
  // been moved onto modules before being written. It also leaves just two kinds for the choice of
  // address below.
  if (f.GenreElement == GenreApportClasse) return false;
  if (f.Typologie != 0 && !TypologieExiste(f.Typologie)) return false;
  PutLEInt32(s, f.Valeur);
  PutLEInt32(s + 4, ServicesApports.AdresseMatiere(f.Matiere));
  s[8] = f.GenreElement;
  PutLEInt32(s + 12, f.GenreElement == GenreApportCursus ? NumeroReseauCursus(f.Element)
                                                          : NumeroReseauModule(f.Element));
  if (f.Typologie != 0) PutLEInt32(s + 16, ServicesApports.AdresseTypologie(f.Typologie));
  return true;
}

// --- table routines ------------------------------------------------------------------------------

void CreerTableApportsMatiere() {
  using F = TFicheApportMatiere;
  // Existe and AllerApportMatiere rely on the first index being unique and on this order of
  // fields; ApportsElement relies on kind and element coming first.
  UniteApportsMatiere.CreerTable({
      {IndexApportsMatiere::GenreElementMatiereTypologie, IndexUnique,
       {Cle(&F::GenreElement), Cle(&F::Element), Cle(&F::Matiere), Cle(&F::Typologie)}},
      {IndexApportsMatiere::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
  });
  // The kind is passed because a resource, a curriculum and a module may bear the same number;
  // without it, deleting class 12 could take the contributions of curriculum 12.
  CascadeRessource.SupprimerApportsDeRessource = [](Cardinal ressource) {
    SupprimerApportsMatiereElementDuGenre(ressource, GenreApportClasse);
  };
}

void LibererTableApportsMatiere() { UniteApportsMatiere.LibererTable(); }

void DeclarerTableApportsMatiere() {
  // Chosen once, for the version of the open base, and captured by value by the reader; the writer
  // does not use it.
  const std::size_t rang = ChoisirDisposition(Dispositions, VersionBaseOuverte);
  TProceduresNetXi p = UniteApportsMatiere.Conversions(
      [rang](const Byte* s, TFicheApportMatiere& f, Integer n) { return LireApportMatiereStocke(rang, s, f, n); },
      EcrireApportMatiereStocke);
  p.AllerAAdresse = AllerApportMatiereNumeroReseau;
  p.ApresChargement = [] {
    CreerApportsMatiereParDefaut();
    return false;
  };
  const Integer numero = UniteApportsMatiere.Declarer(Dispositions, rang, ".PAM", p);
  apports::AjouterVerificateursApports(numero);
}

void InitialiserApportMatiere() { UniteApportsMatiere.ViderTampon(); }
// Creates no record: the treatment is stacked and ends at once.
void CreerApportsMatiereParDefaut() { TEmpilementTraitement t(CM_CREER_APPORTS_MATIERE_PAR_DEFAUT); }
void SauverPositionApportMatiere() {
  if (A()) XiEmpilerPosition(A());
}
void RestaurerPositionApportMatiere() {
  if (A()) XiDepilerPosition(A());
}
bool AllerApportMatiereNumeroReseau(Integer adresse) {
  return UniteApportsMatiere.AllerAAdresse(adresse, IndexApportsMatiere::Adresse);
}
Cardinal ApportMatiereDeNumeroReseau(Integer adresse) {
  if (!A()) return 0;
  TGardePosition garde(A());
  // The answer is computed before the guard is destroyed, so it is the number found and not that
  // of the restored record.
  return AllerApportMatiereNumeroReseau(adresse) ? UniteApportsMatiere.Courant() : 0;
}
Integer NumeroReseauApportMatiere(Cardinal numero) {
  if (!A() || numero == 0) return 0;
  TGardePosition garde(A());
  return XiLire(A(), numero) ? A()->Adresse : 0;
}

bool AllerApportMatiere(Byte genre, Cardinal element, Cardinal matiere, Cardinal typologie) {
  if (!A()) return false;
  // Noted before the buffer is cleared: after a failed search it holds the key sought, not a
  // record, and this number brings the former one back.
  const Cardinal avant = UniteApportsMatiere.Courant();
  UniteApportsMatiere.ViderTampon();
  A()->GenreElement = genre;
  A()->Element = element;
  A()->Matiere = matiere;
  A()->Typologie = typologie;
  if (UniteApportsMatiere.Chercher(IndexApportsMatiere::GenreElementMatiereTypologie, false)) return true;
  XiLire(A(), avant);
  return false;
}

// --- the duplicate rule ----------------------------------------------------------------------------

// A curriculum concerns itself; a module, the curricula that hold it. The
// subject and typology conflict when one of those curricula, or one of
// their modules, contributes them already.
bool ApportEnConflit(Byte genre, Cardinal element, Cardinal matiere, Cardinal typologie, Cardinal sauf) {
  // Stays empty for a class, or for a module that no curriculum holds: no conflict is then found.
  // For a module held by curricula 3 and 4, both are checked, each with all its modules, the
  // module itself included; hence `sauf` when an existing record is being changed.
  std::vector<Cardinal> cursus;
  if (genre == GenreApportCursus) {
    cursus.push_back(element);
  } else if (genre == GenreApportModule) {
    PourChaqueCursusDuModuleNumero(element, [&] {
      cursus.push_back(UniteCursus.Courant());
      return false;
    });
  }
  for (Cardinal c : cursus) {
    if (Existe(GenreApportCursus, c, matiere, typologie, sauf)) return true;
    if (PourChaqueModuleDuCursusNumero(c, [&] {
          return Existe(GenreApportModule, UniteModules.Courant(), matiere, typologie, sauf);
        }))
      return true;
  }
  return false;
}

// --- changes ---------------------------------------------------------------------------------------

// 1.-2. Right, code; the subject, the element in the table of its kind and a
//    given typology must exist.
// 3. An existing contribution grows by a value that is not 0.
// 4. Otherwise the duplicate rule, then the new contribution.
bool AjouterApportPourMatiereEtElement(Integer valeur, Cardinal matiere, Cardinal element, Cardinal typologie,
                                       Byte genre) {
  if (!Autorise()) return false;
  TEmpilementTraitement traitement(CM_AJOUTER_APPORT_POUR_MATIERE_ET_ELEMENT);
  if (!MatiereExiste(matiere) || !ElementExiste(genre, element)) return false;
  if (typologie != 0 && !TypologieExiste(typologie)) return false;
  TGardePosition garde(A());
  if (AllerApportMatiere(genre, element, matiere, typologie)) {
    // A contribution of 500 given 150 becomes 650. Adding 0 would change nothing and answers
    // false, whereas a new contribution may start at 0.
    if (valeur == 0) return false;
    A()->Valeur += valeur;
    return UniteApportsMatiere.Modifier();
  }
  if (ApportEnConflit(genre, element, matiere, typologie)) return false;
  // The searches above left their keys in the buffer; clearing it keeps any former field out of
  // the new record.
  UniteApportsMatiere.ViderTampon();
  A()->Valeur = valeur;
  A()->Matiere = matiere;
  A()->GenreElement = genre;
  A()->Element = element;
  A()->Typologie = typologie;
  return UniteApportsMatiere.Ajouter();
}

// The duplicate rule applies when the subject, the typology or the element
// changes (a move onto another element must keep the rule too); a typology
// of another structure takes the contribution's periods away.
bool ModifierApportMatiere(const TFicheApportMatiere& fiche) {
  if (!Autorise()) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_APPORT_MATIERE);
  const Cardinal numero = UniteApportsMatiere.Courant();
  if (numero == 0) return false;
  // A copy, because the conflict search reuses the buffer that A() points at.
  const TFicheApportMatiere ancien = *A();
  if (!MatiereExiste(fiche.Matiere) || !ElementExiste(fiche.GenreElement, fiche.Element)) return false;
  if (fiche.Typologie != 0 && !TypologieExiste(fiche.Typologie)) return false;
  // A change of value alone skips the duplicate rule.
  const bool change = fiche.Matiere != ancien.Matiere || fiche.Typologie != ancien.Typologie ||
                      fiche.Element != ancien.Element || fiche.GenreElement != ancien.GenreElement;
  if (change && ApportEnConflit(fiche.GenreElement, fiche.Element, fiche.Matiere, fiche.Typologie, numero))
    return false;
  // Structures are compared, not typologies: going from one course typology to another keeps the
  // periods, going from course (1) to TD part (2) deletes them.
  if (StructureDeTypologie(fiche.Typologie) != StructureDeTypologie(ancien.Typologie)) {
    SupprimerRelationsApportPeriodeDApport(numero);
    // Modifier writes the current record, so the contribution is made current again after the work
    // on its relations.
    XiLire(A(), numero);
  }
  *A() = fiche;
  // The address identifies the record on the network and never comes from the caller.
  A()->Adresse = ancien.Adresse;
  if (UniteApportsMatiere.Modifier()) return true;
  // A refused write leaves the new values in the buffer; reading again shows the stored ones.
  XiLire(A(), numero);
  return false;
}

bool FixerValeurApportCourant(Integer valeur) {
  // An unchanged value answers false, while FixerTypologieApportCourant answers true for an
  // unchanged typology.
  if (A()->Valeur == valeur) return false;
  TFicheApportMatiere fiche = *A();
  fiche.Valeur = valeur;
  return ModifierApportMatiere(fiche);
}

bool FixerTypologieApportCourant(Cardinal typologie) {
  // Works on a copy: ModifierApportMatiere compares its argument with the current buffer, so an
  // edit made in place would look like no change.
  TFicheApportMatiere fiche = *A();
  if (fiche.Typologie == typologie) return true;
  fiche.Typologie = typologie;
  return ModifierApportMatiere(fiche);
}

bool SupprimerApportMatiere() {
  if (!Autorise()) return false;
  const Cardinal numero = UniteApportsMatiere.Courant();
  if (numero == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_APPORT_MATIERE);
  // The relations refer to the contribution by number, so they go first; the record is then read
  // again because Supprimer acts on the current one.
  SupprimerRelationsApportPeriodeDApport(numero);
  if (!XiLire(A(), numero)) return false;
  return UniteApportsMatiere.Supprimer();
}

bool SupprimerApportMatiereNumero(Cardinal numero) {
  if (!A() || numero == 0) return false;
  TGardePosition garde(A());
  return XiLire(A(), numero) && SupprimerApportMatiere();
}

void SupprimerApportsMatiere(const TypeTableIndices& numeros) {
  TraiterSousAttente(numeros, SupprimerApportMatiereNumero);
}

bool SupprimerApportsMatiereDeMatiere(Cardinal matiere) {
  if (!Autorise()) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_APPORTS_MATIERE_DE_MATIERE);
  std::vector<Cardinal> numeros;
  PourChaqueApportMatiereDeMatiere(matiere, [&] {
    numeros.push_back(UniteApportsMatiere.Courant());
    return false;
  });
  bool tous = true;
  // The deletion stands left of `&&` so that it runs even after a failure: every contribution is
  // tried, and one refusal makes the answer false. An empty list answers true.
  for (Cardinal n : numeros) tous = SupprimerApportMatiereNumero(n) && tous;
  return tous;
}

bool SupprimerApportsMatiereElementDuGenre(Cardinal element, Byte genre) {
  if (!Autorise()) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_APPORTS_MATIERE_ELEMENT_DU_GENRE);
  bool tous = true;
  for (Cardinal n : ApportsElement(element, genre)) tous = SupprimerApportMatiereNumero(n) && tous;
  return tous;
}

// --- walks -----------------------------------------------------------------------------------------

bool PourChaqueApportMatiereDeMatiere(Cardinal matiere, const TRoutineApport& routine) {
  std::vector<Cardinal> numeros;
  // Neither index starts with the subject, so the whole table is read.
  UniteApportsMatiere.PourChaque([&] {
    if (A()->Matiere == matiere) numeros.push_back(UniteApportsMatiere.Courant());
    return false;
  });
  return Visiter(numeros, routine);
}

Integer NombreApportsMatiereDeMatiere(Cardinal matiere) {
  Integer n = 0;
  PourChaqueApportMatiereDeMatiere(matiere, [&] {
    ++n;
    return false;
  });
  return n;
}

bool PourChaqueApportMatiereElement(Cardinal element, Byte genre, const TRoutineApport& routine) {
  return Visiter(ApportsElement(element, genre), routine);
}

Integer NombreApportsMatiereElement(Cardinal element, Byte genre) {
  return A() ? Integer(ApportsElement(element, genre).size()) : 0;
}

bool PourChaqueApportMatiereCursusEtModules(Cardinal cursus, const TRoutineApport& routine) {
  std::vector<Cardinal> numeros = ApportsElement(cursus, GenreApportCursus);
  PourChaqueModuleDuCursusNumero(cursus, [&] {
    // Only the contributions' position moves here; the modules' walk keeps its own.
    const std::vector<Cardinal> du = ApportsElement(UniteModules.Courant(), GenreApportModule);
    numeros.insert(numeros.end(), du.begin(), du.end());
    return false;
  });
  return Visiter(numeros, routine);
}

// A class takes the contributions of course structure; a TD or option part
// those of its own structure that it ticked.
bool PourChaqueApportMatiereDeRessource(Cardinal ressource, const TRoutineApport& routine) {
  if (!A() || !Ressources()) return false;
  Byte genre = 0;
  Cardinal cursus = 0;
  {
    // The block ends the guard early: the resources' position is restored before any routine runs.
    TGardePosition garde(Ressources());
    if (!XiLire(Ressources(), ressource)) return false;
    genre = Ressources()->Genre;
    cursus = Cardinal(Ressources()->Cursus());
  }
  if (cursus == 0) return false;
  Byte structure = StructureAucune;
  if (genre == GenreClasse)
    structure = StructureCours;
  else if (genre == GenrePartieTD)
    structure = StructurePartieTD;
  else if (genre == GenrePartieOption)
    structure = StructurePartieOption;
  else
    return false;
  std::vector<Cardinal> retenus;
  PourChaqueApportMatiereCursusEtModules(cursus, [&] {
    const Cardinal apport = UniteApportsMatiere.Courant();
    // Typology 0 has structure 0, which no class or part asks for, so such contributions are left
    // out. For a class, structures 1, 2 and 0 keep just the first. Answering false here means "go
    // on", not "stop".
    if (StructureDeTypologie(A()->Typologie) != structure) return false;
    if (structure != StructureCours) {
      // The lookup moves the relations' position, which the guard keeps for the caller. A part
      // without a relation to the contribution counts as not having ticked it.
      TGardePosition garde(RelationsApportPeriode());
      if (!AllerRelationApportPeriode(ressource, apport) || !RelationsApportPeriode()->Coche) return false;
    }
    retenus.push_back(apport);
    return false;
  });
  // The routine runs only once the choice is complete, so its changes to ticks or contributions
  // cannot disturb the selection.
  return Visiter(retenus, routine);
}

bool PourChaqueApportMatiereDeRessourceEtMatiere(Cardinal ressource, Cardinal matiere,
                                                 const TRoutineApport& routine) {
  // Another subject answers false without calling the routine, so the walk goes on to the next
  // contribution.
  return PourChaqueApportMatiereDeRessource(ressource,
                                            [&] { return A()->Matiere == matiere && routine(); });
}

// Typology 0 is a valid request: it walks the contributions that have none.
bool PourChaqueApportMatiereDeTypologie(Cardinal typologie, const TRoutineApport& routine) {
  std::vector<Cardinal> numeros;
  UniteApportsMatiere.PourChaque([&] {
    if (A()->Typologie == typologie) numeros.push_back(UniteApportsMatiere.Courant());
    return false;
  });
  return Visiter(numeros, routine);
}
