// Curricula (".CUR") and modules (".MDL"): two tables of one record shape.
#include "data/resources/SupCursus.h"

#include <cstring>
#include <vector>

#include "data/resources/EcransHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupReferences_p.h"
#include "data/resources/SupRessource.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"

using references::CleDecalage;
using references::Courant;
using references::DeclarerIndex;
using references::SurNumero;

TUniteTable<TFicheCursus> UniteCursus("SupCursus", NT_CUR);
TUniteTable<TFicheCursus> UniteModules("SupModule", NT_MDL);
TServicesCursus ServicesCursus;

namespace {

bool AfficherCodesCursus() {
  return ServicesCursus.AfficherCodesCursus ? ServicesCursus.AfficherCodesCursus()
                                            : ParametresUtilisateur()->Valeurs().AfficherCodesCursus;
}
bool AfficherCodesModules() {
  return ServicesCursus.AfficherCodesModules ? ServicesCursus.AfficherCodesModules()
                                             : ParametresUtilisateur()->Valeurs().AfficherCodesModules;
}

// What differs between the two tables: the unit and its codes.
struct TTableCursus {
  TUniteTable<TFicheCursus>& Unite;
  Cardinal CodeCreer, CodeLibelle, CodeCode, CodeSupprimer;
  bool (*AfficherCodes)();
};

TTableCursus TableCursus() {
  return {UniteCursus, CM_CREER_CURSUS, CM_MODIFIER_LIBELLE_CURSUS, CM_MODIFIER_CODE_CURSUS, CM_SUPPRIMER_CURSUS,
          AfficherCodesCursus};
}
TTableCursus TableModules() {
  return {UniteModules, CM_CREER_MODULE, CM_MODIFIER_LIBELLE_MODULE, CM_MODIFIER_CODE_MODULE, CM_SUPPRIMER_MODULE,
          AfficherCodesModules};
}

const TDispositionStockee DispositionsCur[] = {
    {{4, 0, 99, 0}, 3, 31},
    {{0, 0, 0, 0}, 0, TailleStockeeCursus},
};
const TDispositionStockee DispositionsMdl[] = {
    {{0, 0, 0, 0}, 0, TailleStockeeCursus},
};

void CreerTable(TUniteTableBase& unite) {
  unite.CreerTable(4);
  const CleDecalage libelle{offsetof(TFicheCursus, Libelle), 31, ComparerChaineCourte};
  const CleDecalage code{offsetof(TFicheCursus, Code), 21, ComparerChaineCourte};
  DeclarerIndex(unite, 1, true, {libelle, code});
  DeclarerIndex(unite, 2, false, {CleDecalage{0, 4, ComparerEntier}});
  DeclarerIndex(unite, 3, true, {code, libelle});
  DeclarerIndex(unite, 4, false, {CleDecalage{offsetof(TFicheCursus, Liste), 1, ComparerOctetDecroissant}, libelle});
}

void Declarer(TUniteTable<TFicheCursus>& unite, std::span<const TDispositionStockee> dispositions,
              const std::string& code, bool (*aller)(Integer), CodeCommandeModification parDefaut) {
  const std::size_t rang = ChoisirDisposition(dispositions, VersionBaseOuverte);
  // The stored layouts of ".MDL" are those of ".CUR" from 4.0.99 on.
  const std::size_t rangLecture = dispositions.size() == 1 ? 1 : rang;
  TProceduresNetXi p;
  p.NetXiToXi = [rangLecture](void* s, void* c, Integer n, TypeGenreModif g) {
    return g == GM_Suppression ||
           LireCursusStocke(rangLecture, static_cast<const Byte*>(s), *static_cast<TFicheCursus*>(c), n);
  };
  p.XiToNetXi = [](void* s, void* c, Integer n, TypeGenreModif g) {
    if (g == GM_Suppression) return true;
    auto* f = static_cast<TFicheCursus*>(s);
    f->Adresse = n;
    EcrireCursusStocke(*f, static_cast<Byte*>(c));
    return true;
  };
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
  const Cardinal avant = Courant(t.Unite);
  t.Unite.ViderTampon();
  EcrireChaineCourte(t.Unite.Fiche()->Libelle, 30, libelle);
  EcrireChaineCourte(t.Unite.Fiche()->Code, 20, code);
  t.Unite.Fiche()->Liste = 1;
  if (t.Unite.Ajouter()) return true;
  XiLire(t.Unite.Handle(), avant);
  return false;
}

bool Modifier(const TTableCursus& t, Cardinal code, Byte* (*champ)(TFicheCursus&), Integer maximum,
              const std::string& texte) {
  if (!t.Unite.Existe() || !DroitModifierCursus()) return false;
  TEmpilementTraitement traitement(code);
  const Cardinal numero = Courant(t.Unite);
  if (numero == 0) return false;
  EcrireChaineCourte(champ(*t.Unite.Fiche()), maximum, texte);
  if (t.Unite.Modifier()) return true;
  XiLire(t.Unite.Handle(), numero);
  return false;
}

Byte* ChampLibelle(TFicheCursus& f) { return f.Libelle; }
Byte* ChampCode(TFicheCursus& f) { return f.Code; }

bool AllerParLibelle(TUniteTableBase& unite, const std::string& libelle) {
  void* h = unite.Handle();
  if (!h) return false;
  unite.ViderTampon();
  auto* f = static_cast<TFicheCursus*>(h);
  f->Liste = 1;
  EcrireChaineCourte(f->Libelle, 30, libelle);
  XiChercher(h, 4);
  if (XiStatut == XiStatutRien) XiDernier(h, 4);
  return true;
}

bool AllerParLibelleCode(TUniteTableBase& unite, const std::string& code, const std::string& libelle) {
  if (!unite.Existe()) return false;
  auto* f = static_cast<TFicheCursus*>(unite.Handle());
  const Cardinal avant = Courant(unite);
  unite.ViderTampon();
  EcrireChaineCourte(f->Libelle, 30, libelle);
  EcrireChaineCourte(f->Code, 20, code);
  if (unite.Chercher(1, false)) return true;
  XiLire(unite.Handle(), avant);
  return false;
}

std::string Libelle(const TTableCursus& t, Cardinal numero) {
  return SurNumero<std::string>(t.Unite, numero, std::string(), [&] {
    const TFicheCursus& f = *t.Unite.Fiche();
    const std::string libelle = LireChaineCourte(f.Libelle, 30);
    const std::string code = LireChaineCourte(f.Code, 20);
    if (code.empty() || !t.AfficherCodes()) return libelle;
    return (code + " - ").substr(0, 23) + libelle;
  });
}

template <class F>
std::string Champ(TUniteTableBase& unite, Cardinal numero, F lire) {
  return SurNumero<std::string>(unite, numero, std::string(),
                                [&] { return lire(*static_cast<TFicheCursus*>(unite.Handle())); });
}

Cardinal NumeroDAdresse(TUniteTableBase& unite, Integer adresse) {
  if (!unite.Existe()) return 0;
  unite.SauverPointeur();
  const Cardinal n = unite.AllerAAdresse(adresse, 2) ? Courant(unite) : 0;
  unite.RestaurerPointeur();
  return n;
}

// A deletion over a list, behind the wait window.
void SupprimerDuTableau(const TypeTableIndices& numeros, bool (*supprimer)(Cardinal)) {
  std::vector<Cardinal> copie(numeros.Elements, numeros.Elements + numeros.NombreElements);
  TAttenteTableau attente(Cardinal(copie.size()));
  for (Cardinal n : copie) {
    supprimer(n);
    attente.Avancer();
  }
}

// The resources' default change of curriculum: the resource's slot B,
// then its contribution periods go.
bool ModifierCursusRessourceParDefaut(Cardinal ressource, Cardinal cursus) {
  if (!Ressources()) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_CURSUS_RESSOURCE);
  UniteRessources.SauverPointeur();
  bool fait = false;
  if (XiLire(Ressources(), ressource)) {
    const Byte genre = Ressources()->Genre;
    if (genre == GenreGroupe || genre == GenreClasse || genre == GenrePartieTD || genre == GenrePartieOption) {
      Ressources()->SlotB = Integer(cursus);
      fait = UniteRessources.Modifier();
    }
  }
  UniteRessources.RestaurerPointeur();
  if (fait) SupprimerRelationsApportPeriodeDeRessource(ressource);
  return fait;
}

void SupprimerRelationsFamille(Cardinal element, Byte genre) {
  if (ServicesCursus.SupprimerRelationsFamilleElement)
    ServicesCursus.SupprimerRelationsFamilleElement(element, genre);
  else
    SupprimerRelationsFamilleElement(element, genre);
}

// The families reach curricula and modules through these.
void InscrireElementsFamille(Byte genre, TUniteTable<TFicheCursus>& unite, Cardinal (*deAdresse)(Integer),
                             Integer (*adresse)(Cardinal), bool (*existe)(Cardinal)) {
  TElementsFamille& e = ElementsFamilles[genre];
  e.ElementDAdresse = deAdresse;
  e.AdresseElement = adresse;
  e.ExisteElement = existe;
  e.ElementCourant = [&unite] { return Courant(unite); };
}

}  // namespace

bool DonnerCursusARessource(Cardinal ressource, Cardinal cursus) {
  return ServicesCursus.ModifierCursusRessource ? ServicesCursus.ModifierCursusRessource(ressource, cursus)
                                                : ModifierCursusRessourceParDefaut(ressource, cursus);
}

// --- stored layouts ------------------------------------------------------------------------

std::span<const TDispositionStockee> DispositionsCursus() { return DispositionsCur; }

bool LireCursusStocke(std::size_t rang, const Byte* s, TFicheCursus& f, Integer numero) {
  std::memset(static_cast<void*>(&f), 0, sizeof f);
  f.Adresse = numero;
  CopierChaineCourte(f.Libelle, 30, s, 30);
  if (rang >= 1) CopierChaineCourte(f.Code, 20, s + 31, 20);
  f.Liste = 1;
  return true;
}

void EcrireCursusStocke(const TFicheCursus& f, Byte* s) {
  std::memset(s, 0, TailleStockeeCursus);
  CopierChaineCourte(s, 30, f.Libelle, 30);
  CopierChaineCourte(s + 31, 20, f.Code, 20);
}

// --- curricula ---------------------------------------------------------------------------------

void CreerTableCursus() {
  CreerTable(UniteCursus);
  InscrireElementsFamille(GF_Cursus, UniteCursus, CursusDeNumeroReseau, NumeroReseauCursus, EstCursusExistant);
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
bool AllerCursusNumeroReseau(Integer adresse) { return UniteCursus.AllerAAdresse(adresse, 2); }
Cardinal CursusDeNumeroReseau(Integer adresse) { return NumeroDAdresse(UniteCursus, adresse); }
Integer NumeroReseauCursus(Cardinal numero) {
  return SurNumero<Integer>(UniteCursus, numero, 0, [] { return Cursus()->Adresse; });
}
bool EstCursusExistant(Cardinal numero) { return SurNumero<bool>(UniteCursus, numero, false, [] { return true; }); }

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
  if (!Cursus() || CursusUtilise() || !DroitSupprimerCursus()) return false;
  const Cardinal numero = Courant(UniteCursus);
  if (numero == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_CURSUS);
  SupprimerApportsMatiereElementDuGenre(numero, GenreApportCursus);
  SupprimerRelationsCursusModuleDeCursus(numero);
  SupprimerRelationsFamille(numero, GF_Cursus);
  // Groups and parts may still follow it (only classes keep it in use).
  if (Ressources()) {
    std::vector<Cardinal> suivants;
    UniteRessources.PourChaque([&] {
      if (Cardinal(Ressources()->SlotB) == numero && Ressources()->Genre >= GenreGroupe &&
          Ressources()->Genre <= GenrePartieOption)
        suivants.push_back(XiNumeroCourant(Ressources()));
      return false;
    });
    for (Cardinal r : suivants) DonnerCursusARessource(r, 0);
  }
  return XiLire(Cursus(), numero) && UniteCursus.Supprimer();
}

bool SupprimerCursusNumero(Cardinal numero) {
  return SurNumero<bool>(UniteCursus, numero, false, [] { return SupprimerCursusCourant(); });
}
void SupprimerCursusDuTableau(const TypeTableIndices& numeros) { SupprimerDuTableau(numeros, SupprimerCursusNumero); }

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
void SauverPositionModule() {
  if (Modules()) XiEmpilerPosition(Modules());
}
void RestaurerPositionModule() {
  if (Modules()) XiDepilerPosition(Modules());
}
bool AllerModuleNumeroReseau(Integer adresse) { return UniteModules.AllerAAdresse(adresse, 2); }
Cardinal ModuleDeNumeroReseau(Integer adresse) { return NumeroDAdresse(UniteModules, adresse); }
Integer NumeroReseauModule(Cardinal numero) {
  return SurNumero<Integer>(UniteModules, numero, 0, [] { return Modules()->Adresse; });
}
bool EstModuleExistant(Cardinal numero) {
  return SurNumero<bool>(UniteModules, numero, false, [] { return true; });
}

bool CreerModule(const std::string& libelle) {
  TTableCursus t = TableModules();
  t.CodeCreer = CM_CREER_MODULE;
  return Creer(t, DroitCreerCursus(), libelle, "");
}
bool CreerModuleAvecCode(const std::string& libelle, const std::string& code) {
  TTableCursus t = TableModules();
  t.CodeCreer = CM_CREER_MODULEAVECCODE;
  return Creer(t, DroitCreerCursus(), libelle, code);
}
bool ModifierLibelleModule(const std::string& libelle) {
  return Modifier(TableModules(), CM_MODIFIER_LIBELLE_MODULE, ChampLibelle, 30, libelle);
}
bool ModifierCodeModule(const std::string& code) {
  return Modifier(TableModules(), CM_MODIFIER_CODE_MODULE, ChampCode, 20, code);
}

bool SupprimerModuleCourant() {
  if (!Modules() || ModuleDansUnCursus() || !DroitSupprimerCursus()) return false;
  const Cardinal numero = Courant(UniteModules);
  if (numero == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_MODULE);
  SupprimerApportsMatiereElementDuGenre(numero, GenreApportModule);
  SupprimerRelationsFamille(numero, GF_Module);
  return XiLire(Modules(), numero) && UniteModules.Supprimer();
}

bool SupprimerModuleNumero(Cardinal numero) {
  return SurNumero<bool>(UniteModules, numero, false, [] { return SupprimerModuleCourant(); });
}
void SupprimerModulesDuTableau(const TypeTableIndices& numeros) { SupprimerDuTableau(numeros, SupprimerModuleNumero); }

// --- lookups and texts ---------------------------------------------------------------------

bool AllerCursusParLibelle(const std::string& libelle) { return AllerParLibelle(UniteCursus, libelle); }
bool AllerModuleParLibelle(const std::string& libelle) { return AllerParLibelle(UniteModules, libelle); }
bool AllerCursusParLibelleCode(const std::string& code, const std::string& libelle) {
  return AllerParLibelleCode(UniteCursus, code, libelle);
}
bool AllerModuleParLibelleCode(const std::string& code, const std::string& libelle) {
  return AllerParLibelleCode(UniteModules, code, libelle);
}
bool PourChaqueCursus(const std::function<bool()>& routine) { return UniteCursus.PourChaque(routine, 1); }
bool PourChaqueModule(const std::function<bool()>& routine) { return UniteModules.PourChaque(routine, 1); }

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
  const Cardinal n = Courant(UniteCursus);
  return n != 0 && PourChaqueClasseDeCursus(n, [] { return true; });
}
bool CursusUtiliseNumero(Cardinal numero) {
  return SurNumero<bool>(UniteCursus, numero, false, [] { return CursusUtilise(); });
}
bool ModuleDansUnCursus() { return Courant(UniteModules) != 0 && PourChaqueCursusDuModule([] { return true; }); }
bool ModuleDansUnCursusNumero(Cardinal numero) {
  return SurNumero<bool>(UniteModules, numero, false, [] { return ModuleDansUnCursus(); });
}

bool RessourceAUnCursus(Cardinal ressource) {
  return SurNumero<bool>(UniteRessources, ressource, false, [] { return Ressources()->SlotB != 0; });
}

bool EstDuCursus(Cardinal cursus) {
  return Ressources() && XiNumeroCourant(Ressources()) != 0 && Cardinal(Ressources()->SlotB) == cursus;
}

Integer TotalApportsModule() {
  const Cardinal module = Courant(UniteModules);
  Integer total = 0;
  if (module == 0) return 0;
  PourChaqueApportMatiereElement(module, GenreApportModule, [&] {
    total += ApportsMatiere()->Valeur;
    return false;
  });
  return total;
}

Integer TotalApportsCursus() {
  const Cardinal cursus = Courant(UniteCursus);
  if (cursus == 0) return 0;
  Integer total = 0;
  PourChaqueApportMatiereCursusEtModules(cursus, [&] {
    total += ApportsMatiere()->Valeur;
    return false;
  });
  return total;
}
