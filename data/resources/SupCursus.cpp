// Curricula (".CUR") and modules (".MDL"): two tables of one record shape.
#include "data/resources/SupCursus.h"

#include <cstring>
#include <vector>

#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementSousAttente.h"
#include "database/ComparaisonsCles.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"

// Keeps curricula and modules, two tables of one record type, through shared helpers that receive
// the unit to work on. TTableCursus gathers what differs between them, so creating, modifying and
// naming are written once and the public functions mainly choose a table. The helpers use the
// unit's single current record: creating and modifying note its number, fill the buffer, write,
// and read the former record back when refused. Deletion is refused while a class follows the
// curriculum or a curriculum contains the module; otherwise the contributions and family links go
// first and the record last. Creating the tables also registers their lookups with the families
// and, for curricula, with the resources.
TUniteTable<TFicheCursus> UniteCursus("SupCursus", NT_CUR);
TUniteTable<TFicheCursus> UniteModules("SupModule", NT_MDL);
TServicesCursus ServicesCursus;

bool AfficherCodesCursusSelonPreferences() { return ParametresUtilisateur()->Valeurs().AfficherCodesCursus; }
bool AfficherCodesModulesSelonPreferences() { return ParametresUtilisateur()->Valeurs().AfficherCodesModules; }

namespace {

// What differs between the two tables: the unit and its codes.
struct TTableCursus {
  // A reference, as is the display hook below: the structure is a view built for one call and owns
  // neither of them.
  TUniteTable<TFicheCursus>& Unite;
  Cardinal CodeCreer, CodeLibelle, CodeCode, CodeSupprimer;
  const THook<bool()>& AfficherCodes;
};

TTableCursus TableCursus() {
  return {UniteCursus, CM_CREER_CURSUS, CM_MODIFIER_LIBELLE_CURSUS, CM_MODIFIER_CODE_CURSUS, CM_SUPPRIMER_CURSUS,
          ServicesCursus.AfficherCodesCursus};
}
TTableCursus TableModules() {
  return {UniteModules, CM_CREER_MODULE, CM_MODIFIER_LIBELLE_MODULE, CM_MODIFIER_CODE_MODULE, CM_SUPPRIMER_MODULE,
          ServicesCursus.AfficherCodesModules};
}

// The first layout holds only the label, 31 bytes for a length byte and 30 characters; the second
// adds the code from offset 31.
const TDispositionStockee DispositionsCur[] = {
    {{4, 0, 99, 0}, 3, 31},
    {{0, 0, 0, 0}, 0, TailleStockeeCursus},
};
const TDispositionStockee DispositionsMdl[] = {
    {{0, 0, 0, 0}, 0, TailleStockeeCursus},
};

void CreerTable(TUniteTableBase& unite) {
  using F = TFicheCursus;
  using I = IndexCursus;
  const TCleIndex libelle = Cle(&F::Libelle), code = Cle(&F::Code);
  // Label and code are unique as a pair: ("BTS", "A") and ("BTS", "B") can coexist, but a second
  // ("BTS", "A") is refused. ListeLibelle sorts Liste in descending order, so records with 1 come
  // before those with 0, by label within each group.
  unite.CreerTable({
      {I::LibelleCode, IndexUnique, {libelle, code}},
      {I::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
      {I::CodeLibelle, IndexUnique, {code, libelle}},
      {I::ListeLibelle, IndexAvecDoublons, {Cle(&F::Liste, ComparerOctetDecroissant), libelle}},
  });
}

void Declarer(TUniteTable<TFicheCursus>& unite, std::span<const TDispositionStockee> dispositions,
              const std::string& code, bool (*aller)(Integer), CodeCommandeModification parDefaut) {
  const std::size_t rang = ChoisirDisposition(dispositions, VersionBaseOuverte);
  // The stored layouts of ".MDL" are those of ".CUR" from 4.0.99 on.
  const std::size_t rangLecture = dispositions.size() == 1 ? 1 : rang;
  TProceduresNetXi p = unite.Conversions(
      [rangLecture](const Byte* s, TFicheCursus& f, Integer n) { return LireCursusStocke(rangLecture, s, f, n); },
      EcrireCursusStocke);
  p.AllerAAdresse = aller;
  p.ApresChargement = [parDefaut] {
    TEmpilementTraitement t(parDefaut);  // no default record
    return false;
  };
  unite.Declarer(dispositions, rang, code, p);
}

bool Creer(const TTableCursus& t, bool droit, const std::string& libelle, const std::string& code) {
  if (!t.Unite.Existe() || !droit) return false;
  TEmpilementTraitement traitement(t.CodeCreer);
  // Kept before the buffer is cleared, since a refused creation needs it to return to the former
  // record.
  const Cardinal avant = t.Unite.Courant();
  t.Unite.ViderTampon();
  EcrireChaineCourte(t.Unite.Fiche()->Libelle, 30, libelle);
  EcrireChaineCourte(t.Unite.Fiche()->Code, 20, code);
  // Places the record in the part of ListeLibelle where AllerParLibelle searches.
  t.Unite.Fiche()->Liste = 1;
  if (t.Unite.Ajouter()) return true;
  // A refusal, for instance of a label and code pair already present, leaves the new texts in the
  // buffer; reading the former record replaces them.
  XiLire(t.Unite.Handle(), avant);
  return false;
}

// champ picks the field inside the buffer and maximum must be its capacity: 30 with ChampLibelle,
// 20 with ChampCode. A larger value would let the text run over the fields that follow.
bool Modifier(const TTableCursus& t, Cardinal code, Byte* (*champ)(TFicheCursus&), Integer maximum,
              const std::string& texte) {
  // The right to modify curricula governs modules too, as both tables pass through here.
  if (!t.Unite.Existe() || !DroitModifierCursus()) return false;
  TEmpilementTraitement traitement(code);
  const Cardinal numero = t.Unite.Courant();
  if (numero == 0) return false;
  EcrireChaineCourte(champ(*t.Unite.Fiche()), maximum, texte);
  if (t.Unite.Modifier()) return true;
  // Reading the record again drops the refused text from the buffer, which would otherwise show a
  // value that was never written.
  XiLire(t.Unite.Handle(), numero);
  return false;
}

Byte* ChampLibelle(TFicheCursus& f) { return f.Libelle; }
Byte* ChampCode(TFicheCursus& f) { return f.Code; }

// Positions on the nearest record rather than an exact one: the first at or after the label, or
// the last when the label sorts after them all. True only means that the table exists, so a caller
// that needs this very label must compare it.
bool AllerParLibelle(TUniteTableBase& unite, const std::string& libelle) {
  void* h = unite.Handle();
  if (!h) return false;
  unite.ViderTampon();
  auto* f = static_cast<TFicheCursus*>(h);
  // Part of the key, to be set after the buffer is cleared. As Liste sorts in descending order, a
  // search with 0 would begin after all the records that have 1.
  f->Liste = 1;
  EcrireChaineCourte(f->Libelle, 30, libelle);
  XiChercher(h, IndexCursus::ListeLibelle);
  if (XiStatut == XiStatutRien) XiDernier(h, IndexCursus::ListeLibelle);
  return true;
}

// The code comes before the label here, the reverse of Creer, and swapped arguments would still
// compile. A failed search reads the former record back, which AllerParLibelle does not do.
bool AllerParLibelleCode(TUniteTableBase& unite, const std::string& code, const std::string& libelle) {
  if (!unite.Existe()) return false;
  auto* f = static_cast<TFicheCursus*>(unite.Handle());
  const Cardinal avant = unite.Courant();
  unite.ViderTampon();
  EcrireChaineCourte(f->Libelle, 30, libelle);
  EcrireChaineCourte(f->Code, 20, code);
  if (unite.Chercher(IndexCursus::LibelleCode, false)) return true;
  XiLire(unite.Handle(), avant);
  return false;
}

std::string Libelle(const TTableCursus& t, Cardinal numero) {
  return t.Unite.SurNumero<std::string>(numero, std::string(), [&] {
    const TFicheCursus& f = *t.Unite.Fiche();
    const std::string libelle = LireChaineCourte(f.Libelle, 30);
    const std::string code = LireChaineCourte(f.Code, 20);
    // The preference is asked only for a record that has a code; without one the label stands
    // alone and no separator appears.
    if (code.empty() || !t.AfficherCodes()) return libelle;
    // 23 is the longest code, 20, plus the 3 characters of the separator, so a stored code is not
    // cut: code "INF" and label "Informatique" give "INF - Informatique".
    return (code + " - ").substr(0, 23) + libelle;
  });
}

// lire receives the unit's own buffer, which holds this record only during the call, so it must
// return a copy of the text and not a pointer into it.
template <class F>
std::string Champ(TUniteTable<TFicheCursus>& unite, Cardinal numero, F lire) {
  return unite.SurNumero<std::string>(numero, std::string(), [&] { return lire(*unite.Fiche()); });
}

// The families reach curricula and modules through these.
void InscrireElementsFamille(Byte genre, TUniteTable<TFicheCursus>& unite, Cardinal (*deAdresse)(Integer),
                             Integer (*adresse)(Cardinal), bool (*existe)(Cardinal)) {
  TElementsFamille& e = ElementsFamilles[genre];
  e.ElementDAdresse = deAdresse;
  e.AdresseElement = adresse;
  e.ExisteElement = existe;
  // Captures the unit by reference, which holds because the units passed in are globals.
  e.ElementCourant = [&unite] { return unite.Courant(); };
}

}  // namespace

// The resources' default change of curriculum: the resource's slot B,
// then its contribution periods go.
bool ModifierCursusRessourceParDefaut(Cardinal ressource, Cardinal cursus) {
  // Only groups, classes and the two kinds of parts can follow a curriculum; another genre answers
  // false and is left unchanged.
  if (!Ressources()) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_CURSUS_RESSOURCE);
  const bool fait = UniteRessources.SurNumero(ressource, false, [cursus] {
    const Byte genre = Ressources()->Genre;
    if (genre != GenreGroupe && genre != GenreClasse && genre != GenrePartieTD && genre != GenrePartieOption)
      return false;
    Ressources()->DefinirCursus(Integer(cursus));
    return UniteRessources.Modifier();
  });
  // Done only once the resource is written, so a refused change keeps the contribution periods.
  if (fait) SupprimerRelationsApportPeriodeDeRessource(ressource);
  return fait;
}

void SupprimerRelationsFamilleParDefaut(Cardinal element, Byte genre) {
  SupprimerRelationsFamilleElement(element, genre);
}

// --- stored layouts ------------------------------------------------------------------------

std::span<const TDispositionStockee> DispositionsCursus() { return DispositionsCur; }

bool LireCursusStocke(std::size_t rang, const Byte* s, TFicheCursus& f, Integer numero) {
  // Clears the code as well, which rank 0 does not fill afterwards.
  std::memset(static_cast<void*>(&f), 0, sizeof f);
  f.Adresse = numero;
  CopierChaineCourte(f.Libelle, 30, s, 30);
  // At rank 0 the stored record ends at byte 31, so reading a code there would go past its end.
  if (rang >= 1) CopierChaineCourte(f.Code, 20, s + 31, 20);
  // Liste is not stored; a record read from a base gets 1, as a newly created one does.
  f.Liste = 1;
  return true;
}

void EcrireCursusStocke(const TFicheCursus& f, Byte* s) {
  // The label goes to offset 0 and the code to 31, where LireCursusStocke expects them from rank 1
  // on. A change of offset must be made in both and needs a new layout entry for existing bases.
  std::memset(s, 0, TailleStockeeCursus);
  CopierChaineCourte(s, 30, f.Libelle, 30);
  CopierChaineCourte(s + 31, 20, f.Code, 20);
}

// --- curricula ---------------------------------------------------------------------------------

void CreerTableCursus() {
  CreerTable(UniteCursus);
  InscrireElementsFamille(GF_Cursus, UniteCursus, CursusDeNumeroReseau, NumeroReseauCursus, EstCursusExistant);
  // Resources refer to curricula, so these two lookups are set here and have no counterpart in
  // CreerTableModules.
  ReferencesRessource.Cursus = CursusDeNumeroReseau;
  ReferencesRessource.AdresseCursus = NumeroReseauCursus;
}
void LibererTableCursus() { UniteCursus.LibererTable(); }
void DeclarerTableCursus() {
  Declarer(UniteCursus, DispositionsCur, ".CUR", AllerCursusNumeroReseau, CM_CREER_CURSUS_PAR_DEFAUT);
}
void InitialiserCursus() {
  UniteCursus.ViderTampon();
  if (Cursus()) Cursus()->Liste = 1;
}
void CreerCursusParDefaut() { TEmpilementTraitement t(CM_CREER_CURSUS_PAR_DEFAUT); }
void SauverPointeurCursus() { UniteCursus.SauverPointeur(); }
void RestaurerPointeurCursus() { UniteCursus.RestaurerPointeur(); }
bool AllerCursusNumeroReseau(Integer adresse) { return UniteCursus.AllerAAdresse(adresse, IndexCursus::Adresse); }
Cardinal CursusDeNumeroReseau(Integer adresse) { return UniteCursus.NumeroDAdresse(adresse, IndexCursus::Adresse); }
Integer NumeroReseauCursus(Cardinal numero) {
  return UniteCursus.SurNumero<Integer>(numero, 0, [] { return Cursus()->Adresse; });
}
bool EstCursusExistant(Cardinal numero) { return UniteCursus.SurNumero<bool>(numero, false, [] { return true; }); }

bool CreerCursus(const std::string& libelle, const std::string& code) {
  return Creer(TableCursus(), DroitCreerCursus(), libelle, code);
}
bool ModifierLibelleCursus(const std::string& libelle) {
  return Modifier(TableCursus(), CM_MODIFIER_LIBELLE_CURSUS, ChampLibelle, 30, libelle);
}
bool ModifierCodeCursus(const std::string& code) {
  return Modifier(TableCursus(), CM_MODIFIER_CODE_CURSUS, ChampCode, 20, code);
}

bool SupprimerCursusCourant() {
  // CursusUtilise looks at the current record, so this test must come before any step that could
  // move the table.
  if (!Cursus() || CursusUtilise() || !DroitSupprimerCursus()) return false;
  const Cardinal numero = UniteCursus.Courant();
  if (numero == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_CURSUS);
  SupprimerApportsMatiereElementDuGenre(numero, GenreApportCursus);
  SupprimerRelationsCursusModuleDeCursus(numero);
  ServicesCursus.SupprimerRelationsFamilleElement(numero, GF_Cursus);
  // Groups and parts may still follow it (only classes keep it in use).
  if (Ressources()) {
    // The numbers are gathered first and the resources changed after the walk, because the change
    // writes to the very table being walked.
    std::vector<Cardinal> suivants;
    UniteRessources.PourChaque([&] {
      // A range test, which relies on the numeric order of the genres: inserting a new one between
      // GenreGroupe and GenrePartieOption would include it here, whereas
      // ModifierCursusRessourceParDefaut names its four genres one by one.
      if (Cardinal(Ressources()->Cursus()) == numero && Ressources()->Genre >= GenreGroupe &&
          Ressources()->Genre <= GenrePartieOption)
        suivants.push_back(UniteRessources.Courant());
      return false;
    });
    // Curriculum 0 means none, as RessourceAUnCursus reads it.
    for (Cardinal r : suivants) ServicesCursus.ModifierCursusRessource(r, 0);
  }
  // Reads the record again by its number before deleting, in case the steps above moved the table;
  // if the read fails, nothing is deleted.
  return XiLire(Cursus(), numero) && UniteCursus.Supprimer();
}

bool SupprimerCursusNumero(Cardinal numero) {
  return UniteCursus.SurNumero<bool>(numero, false, [] { return SupprimerCursusCourant(); });
}
// The result is dropped: a curriculum that is refused, for instance because a class follows it,
// stays in the table without the caller being told.
void SupprimerCursusDuTableau(const TypeTableIndices& numeros) { TraiterSousAttente(numeros, SupprimerCursusNumero); }

// --- modules ---------------------------------------------------------------------------------

void CreerTableModules() {
  CreerTable(UniteModules);
  InscrireElementsFamille(GF_Module, UniteModules, ModuleDeNumeroReseau, NumeroReseauModule, EstModuleExistant);
}
void LibererTableModules() { UniteModules.LibererTable(); }
void DeclarerTableModules() {
  Declarer(UniteModules, DispositionsMdl, ".MDL", AllerModuleNumeroReseau, CM_CREER_MODULE_PAR_DEFAUT);
}
void InitialiserModule() {
  UniteModules.ViderTampon();
  if (Modules()) Modules()->Liste = 1;
}
void CreerModulesParDefaut() { TEmpilementTraitement t(CM_CREER_MODULE_PAR_DEFAUT); }
// Positions are pushed on a stack, so each save needs its own restore, and nested pairs must close
// in reverse order.
void SauverPositionModule() {
  if (Modules()) XiEmpilerPosition(Modules());
}
void RestaurerPositionModule() {
  if (Modules()) XiDepilerPosition(Modules());
}
bool AllerModuleNumeroReseau(Integer adresse) { return UniteModules.AllerAAdresse(adresse, IndexCursus::Adresse); }
Cardinal ModuleDeNumeroReseau(Integer adresse) { return UniteModules.NumeroDAdresse(adresse, IndexCursus::Adresse); }
Integer NumeroReseauModule(Cardinal numero) {
  return UniteModules.SurNumero<Integer>(numero, 0, [] { return Modules()->Adresse; });
}
bool EstModuleExistant(Cardinal numero) {
  return UniteModules.SurNumero<bool>(numero, false, [] { return true; });
}

bool CreerModule(const std::string& libelle) {
  TTableCursus t = TableModules();
  t.CodeCreer = CM_CREER_MODULE;
  return Creer(t, DroitCreerCursus(), libelle, "");
}
bool CreerModuleAvecCode(const std::string& libelle, const std::string& code) {
  TTableCursus t = TableModules();
  // Replaces the code set by TableModules, so the treatment can be told apart from that of
  // CreerModule, which passes through the same Creer with an empty code.
  t.CodeCreer = CM_CREER_MODULEAVECCODE;
  return Creer(t, DroitCreerCursus(), libelle, code);
}
bool ModifierLibelleModule(const std::string& libelle) {
  return Modifier(TableModules(), CM_MODIFIER_LIBELLE_MODULE, ChampLibelle, 30, libelle);
}
bool ModifierCodeModule(const std::string& code) {
  return Modifier(TableModules(), CM_MODIFIER_CODE_MODULE, ChampCode, 20, code);
}

// Needs no step to remove links with curricula, since a module that belongs to one is refused at
// the start.
bool SupprimerModuleCourant() {
  if (!Modules() || ModuleDansUnCursus() || !DroitSupprimerCursus()) return false;
  const Cardinal numero = UniteModules.Courant();
  if (numero == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_MODULE);
  SupprimerApportsMatiereElementDuGenre(numero, GenreApportModule);
  ServicesCursus.SupprimerRelationsFamilleElement(numero, GF_Module);
  return XiLire(Modules(), numero) && UniteModules.Supprimer();
}

bool SupprimerModuleNumero(Cardinal numero) {
  return UniteModules.SurNumero<bool>(numero, false, [] { return SupprimerModuleCourant(); });
}
void SupprimerModulesDuTableau(const TypeTableIndices& numeros) { TraiterSousAttente(numeros, SupprimerModuleNumero); }

// --- lookups and texts ---------------------------------------------------------------------

bool AllerCursusParLibelle(const std::string& libelle) { return AllerParLibelle(UniteCursus, libelle); }
bool AllerModuleParLibelle(const std::string& libelle) { return AllerParLibelle(UniteModules, libelle); }
bool AllerCursusParLibelleCode(const std::string& code, const std::string& libelle) {
  return AllerParLibelleCode(UniteCursus, code, libelle);
}
bool AllerModuleParLibelleCode(const std::string& code, const std::string& libelle) {
  return AllerParLibelleCode(UniteModules, code, libelle);
}
bool AllerCursusParNom(const std::string& libelle) {
  if (!UniteCursus.Existe()) return false;
  TFicheCursus* f = Cursus();
  const Cardinal avant = UniteCursus.Courant();
  UniteCursus.ViderTampon();
  EcrireChaineCourte(f->Libelle, 30, libelle);
  Byte cle[sizeof f->Libelle];
  // The key is copied because the search replaces the buffer with the record it finds.
  std::memcpy(cle, f->Libelle, sizeof cle);
  // The empty code sorts first: the first key at or after (label, "") holds
  // the label when some curriculum has it.
  XiChercher(f, IndexCursus::LibelleCode);
  // The search may stop on a later label: looking for "BTS" when only "BTS Info" exists lands on
  // the latter, and the comparison then rejects it.
  if (XiStatut != XiStatutRien && ComparerChaineCourte(cle, f->Libelle, Integer(sizeof cle)) == 0) return true;
  XiLire(f, avant);
  return false;
}
// Walks by label, then by code among equal labels; the routine answers false to go on.
bool PourChaqueCursus(const std::function<bool()>& routine) {
  return UniteCursus.PourChaque(routine, IndexCursus::LibelleCode);
}
bool PourChaqueModule(const std::function<bool()>& routine) {
  return UniteModules.PourChaque(routine, IndexCursus::LibelleCode);
}

std::string LibelleCursus(Cardinal numero) { return Libelle(TableCursus(), numero); }
std::string LibelleModule(Cardinal numero) { return Libelle(TableModules(), numero); }
std::string NomCursus(Cardinal numero) {
  return Champ(UniteCursus, numero, [](const TFicheCursus& f) { return LireChaineCourte(f.Libelle, 30); });
}
std::string NomModule(Cardinal numero) {
  return Champ(UniteModules, numero, [](const TFicheCursus& f) { return LireChaineCourte(f.Libelle, 30); });
}
std::string CodeCursus(Cardinal numero) {
  return Champ(UniteCursus, numero, [](const TFicheCursus& f) { return LireChaineCourte(f.Code, 20); });
}
std::string CodeModule(Cardinal numero) {
  return Champ(UniteModules, numero, [](const TFicheCursus& f) { return LireChaineCourte(f.Code, 20); });
}

bool CursusUtilise() {
  const Cardinal n = UniteCursus.Courant();
  // Stops at the first class found, as one is enough.
  return n != 0 && PourChaqueClasseDeCursus(n, [] { return true; });
}
bool CursusUtiliseNumero(Cardinal numero) {
  return UniteCursus.SurNumero<bool>(numero, false, [] { return CursusUtilise(); });
}
bool ModuleDansUnCursus() { return UniteModules.Courant() != 0 && PourChaqueCursusDuModule([] { return true; }); }
bool ModuleDansUnCursusNumero(Cardinal numero) {
  return UniteModules.SurNumero<bool>(numero, false, [] { return ModuleDansUnCursus(); });
}

bool RessourceAUnCursus(Cardinal ressource) {
  return UniteRessources.SurNumero<bool>(ressource, false, [] { return Ressources()->Cursus() != 0; });
}

// Tests the current resource and does not move the table. With cursus 0 it is true for a resource
// that has no curriculum.
bool EstDuCursus(Cardinal cursus) {
  return UniteRessources.Courant() != 0 && Cardinal(Ressources()->Cursus()) == cursus;
}

Integer TotalApportsModule() {
  const Cardinal module = UniteModules.Courant();
  Integer total = 0;
  if (module == 0) return 0;
  PourChaqueApportMatiereElement(module, GenreApportModule, [&] {
    // Reads the contribution the walk has just made current; answering false afterwards makes the
    // sum cover them all.
    total += ApportsMatiere()->Valeur;
    return false;
  });
  return total;
}

// Adds the contributions of the curriculum's modules to its own: 10 of its own and modules with 5
// and 3 give 18. Without a current curriculum the total is 0.
Integer TotalApportsCursus() {
  const Cardinal cursus = UniteCursus.Courant();
  if (cursus == 0) return 0;
  Integer total = 0;
  PourChaqueApportMatiereCursusEtModules(cursus, [&] {
    total += ApportsMatiere()->Valeur;
    return false;
  });
  return total;
}

// Only ever switches the option on: one record in either table is enough, and when both are empty
// the setting keeps its value.
void ActiverModulesEtCursusSelonBase() {
  if ((Modules() && XiNombreFiches(Modules()) > 0) || (Cursus() && XiNombreFiches(Cursus()) > 0))
    ParametresBase()->ModifierActivationModulesEtCursus(true);
}
