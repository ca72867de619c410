// Curriculum-module relations (".RCM") and their two verification rules.
#include <cstring>
#include <vector>

#include "data/resources/EcransHooks.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCursus.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/TraitementSousAttente.h"
#include "database/Verification.h"
#include "framework/Erreur.h"
#include "netlib/Droits.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"
#include "platform/SysUtils.h"

// The unit object that owns the ".RCM" records. A record links one curriculum to one module by
// their record numbers in memory, while the stored form holds their addresses, so the numbers mean
// nothing outside the running program.
TUniteTable<TFicheRelationCursusModule> UniteRelationsCursusModule("SupRelationCursusModule", NT_RCM);

namespace {

// Short access to the current relation record. It can be null, which is why the routines that
// change the table or stack its position test it first.
TFicheRelationCursusModule* R() { return RelationsCursusModule(); }

// The relations of index `index` (CursusModule or ModuleCursus) whose first
// key part is `valeur`.
std::vector<Cardinal> Relations(Integer index, Cardinal valeur) {
  // The numbers are gathered before anything is done with them, so callers may delete relations or
  // move the current record without disturbing the index walk.
  std::vector<Cardinal> numeros;
  const bool parCursus = index == IndexRelationsCursusModule::CursusModule;
  UniteRelationsCursusModule.PourChaqueDepuis(
      index,
      [&] {
        // Only the leading key part is set and then compared: with relations (3,1), (3,4) and
        // (5,1) and the value 3 on CursusModule, the walk collects the first two and ends at the
        // third.
        if (parCursus)
          R()->Cursus = valeur;
        else
          R()->Module = valeur;
      },
      [&] { return (parCursus ? R()->Cursus : R()->Module) == valeur; },
      [&] {
        numeros.push_back(UniteRelationsCursusModule.Courant());
        return false;
      });
  return numeros;
}

// Makes each relation current, then the record it names in `cible`, and
// calls the routine until it answers true.
bool Visiter(const std::vector<Cardinal>& relations, TUniteTableBase& cible, bool module,
             const std::function<bool()>& routine) {
  if (!R() || !cible.Existe()) return false;
  // The loop moves the current record of both tables, so a guard is taken on each before the first
  // read.
  TGardePosition garde(R());
  TGardePosition gardeCible(cible.Handle());
  for (Cardinal n : relations) {
    // A relation collected earlier may have gone since, for instance deleted by the routine
    // itself; it is passed over and the walk goes on. The relation has to be read before its
    // Module or Cursus field can lead to the target record.
    if (!XiLire(R(), n)) continue;
    if (!XiLire(cible.Handle(), module ? R()->Module : R()->Cursus)) continue;
    if (routine()) return true;
  }
  return false;
}

// Whether two contributions bring the same subject for the same typology.
bool MemeApport(Cardinal elementA, Byte genreA, Cardinal elementB, Byte genreB) {
  // Both walks go through the same current contribution record, so the pairs of the first element
  // are copied before the second walk starts. Subject and typology must both match: (7,2) against
  // (7,3) is no repeat, (7,2) against (7,2) stops the walk with true.
  std::vector<std::pair<Cardinal, Cardinal>> a;
  PourChaqueApportMatiereElement(elementA, genreA, [&] {
    a.emplace_back(ApportsMatiere()->Matiere, ApportsMatiere()->Typologie);
    return false;
  });
  // An element without contributions can repeat nothing, which spares the second walk.
  if (a.empty()) return false;
  return PourChaqueApportMatiereElement(elementB, genreB, [&] {
    for (const auto& [matiere, typologie] : a)
      if (matiere == ApportsMatiere()->Matiere && typologie == ApportsMatiere()->Typologie) return true;
    return false;
  });
}

// A rule that checks the current relation's curriculum or module and, when
// it is gone, stops the run and deletes the relation.
class TVerificateurRelationCursusModule : public TCustomVerifiable {
  Q_CLASS(TVerificateurRelationCursusModule, TCustomVerifiable)
 public:
  TResultat* Verifier(TOptionsVerification* options) override {
    // A null result means there is nothing to report, either because no relation is current or
    // because the record it names still exists.
    if (UniteRelationsCursusModule.Courant() == 0) return nullptr;
    const Cardinal numero = Module() ? R()->Module : R()->Cursus;
    if (Module() ? EstModuleExistant(numero) : EstCursusExistant(numero)) return nullptr;
    // The outer error carries the rule's class name and its child the message with the missing
    // record number. Both are built before the correction, while the relation is still there.
    auto* erreur = new TErreur(ClassName());
    erreur->AjouterFils(new TErreur(Texte() + IntToStr(Integer(numero))));
    if (options && options->Options.Contains(OV_AvecCorrection)) {
      // The run is stopped because the record being verified is about to disappear. The deletion
      // is the ordinary one, so it needs DroitModifierCursus and takes the contribution periods
      // along.
      options->Arret = true;
      SupprimerRelationCursusModuleCourante();
    }
    return erreur;
  }

 protected:
  virtual bool Module() const = 0;
  virtual std::string Texte() const = 0;
};

class TVerificateurCursusRelationCursusModule : public TVerificateurRelationCursusModule {
  Q_CLASS(TVerificateurCursusRelationCursusModule, TVerificateurRelationCursusModule)
 protected:
  bool Module() const override { return false; }
  // The literal is cut after \xE8 because "d" and "e" are hexadecimal digits: written in one
  // piece, the escape would swallow them.
  std::string Texte() const override { return "Impossible d'acc\xE8" "der au cursus = "; }
};

class TVerificateurModuleRelationCursusModule : public TVerificateurRelationCursusModule {
  Q_CLASS(TVerificateurModuleRelationCursusModule, TVerificateurRelationCursusModule)
 protected:
  bool Module() const override { return true; }
  std::string Texte() const override { return "Impossible d'acc\xE8" "der au module = "; }
};

}  // namespace

// --- stored layout -----------------------------------------------------------------------------

bool LireRelationCursusModuleStockee(const Byte* s, TFicheRelationCursusModule& f, Integer numero) {
  // Stored addresses are turned into record numbers, so the curricula and modules must already be
  // loaded when relations are read. 0 stands for an address that no record has.
  const Cardinal cursus = CursusDeNumeroReseau(GetLEInt32(s));
  const Cardinal module = ModuleDeNumeroReseau(GetLEInt32(s + 4));
  std::memset(static_cast<void*>(&f), 0, sizeof f);
  f.Adresse = numero;
  f.Cursus = cursus;
  f.Module = module;
  // The record is already filled at this point, with 0 for the missing side. When both are
  // missing, only the curriculum is reported.
  if (cursus == 0) return RefuserReferenceIntrouvable(".CUR", GetLEInt32(s));
  if (module == 0) return RefuserReferenceIntrouvable(".MDL", GetLEInt32(s + 4));
  return true;
}

// A relation whose curriculum or module is gone is refused (the library
// reports it) rather than written with an address it no longer has.
bool EcrireRelationCursusModuleStockee(const TFicheRelationCursusModule& f, Byte* s) {
  // The buffer is cleared before the check, so a refused relation leaves eight zero bytes and no
  // half-written pair.
  std::memset(s, 0, TailleStockeeRelationCursusModule);
  if (!EstCursusExistant(f.Cursus) || !EstModuleExistant(f.Module)) return false;
  PutLEInt32(s, NumeroReseauCursus(f.Cursus));
  PutLEInt32(s + 4, NumeroReseauModule(f.Module));
  return true;
}

// --- table routines ------------------------------------------------------------------------------

void CreerTableRelationsCursusModule() {
  using F = TFicheRelationCursusModule;
  using I = IndexRelationsCursusModule;
  // The two unique indexes hold the same pair in both orders, so that Relations can search from
  // either side; they also keep a module from being linked twice to one curriculum. Addresses may
  // repeat.
  const TCleIndex cursus = Cle(&F::Cursus), module = Cle(&F::Module);
  UniteRelationsCursusModule.CreerTable({
      {I::CursusModule, IndexUnique, {cursus, module}},
      {I::ModuleCursus, IndexUnique, {module, cursus}},
      {I::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
  });
}

void LibererTableRelationsCursusModule() { UniteRelationsCursusModule.LibererTable(); }

void DeclarerTableRelationsCursusModule() {
  TProceduresNetXi p =
      UniteRelationsCursusModule.Conversions(LireRelationCursusModuleStockee, EcrireRelationCursusModuleStockee);
  p.AllerAAdresse = AllerRelationCursusModuleNumeroReseau;
  p.ApresChargement = [] {
    CreerRelationsCursusModuleParDefaut();
    return false;
  };
  // The table must be declared first, since its number is what finds the library table that
  // receives the rules. Without a current base the rules are not added.
  const Integer numero = UniteRelationsCursusModule.Declarer(TailleStockeeRelationCursusModule, ".RCM", p);
  if (!BaseExiste(NumeroNetBaseCourante)) return;
  if (auto* table = dynamic_cast<TNetXi*>(NetBaseNumero(NumeroNetBaseCourante)->Table(numero))) {
    table->AjouterVerificateur(new TVerificateurCursusRelationCursusModule());
    table->AjouterVerificateur(new TVerificateurModuleRelationCursusModule());
  }
}

// Adds no relation: the call only stacks its treatment code for its own duration.
void CreerRelationsCursusModuleParDefaut() { TEmpilementTraitement t(CM_CREER_RELATIONCURSUSMODULE_PAR_DEFAUT); }
// Each save needs its matching restore, as positions are kept on a stack. Without a table both do
// nothing.
void SauverPositionRelationCursusModule() {
  if (R()) XiEmpilerPosition(R());
}
void RestaurerPositionRelationCursusModule() {
  if (R()) XiDepilerPosition(R());
}
bool AllerRelationCursusModuleNumeroReseau(Integer adresse) {
  return UniteRelationsCursusModule.AllerAAdresse(adresse, IndexRelationsCursusModule::Adresse);
}

// --- changes -------------------------------------------------------------------------------------

bool ApportsEnDoubleAvecCursus(Cardinal cursus, Cardinal module) {
  // The kinds keep the numbers apart: curriculum 3 and module 3 are different elements although
  // their numbers are equal.
  return MemeApport(cursus, GenreApportCursus, module, GenreApportModule);
}

bool ApportsEnDoubleAvecModulesDuCursus(Cardinal cursus, Cardinal module) {
  return PourChaqueModuleDuCursusNumero(cursus, [&] {
    // The walk has just made this module current. The module under test is left out, as its own
    // contributions would always match themselves.
    const Cardinal autre = UniteModules.Courant();
    return autre != module && MemeApport(autre, GenreApportModule, module, GenreApportModule);
  });
}

bool CreerRelationCursusModule(Cardinal cursus, Cardinal module) {
  if (!R() || !DroitModifierCursus()) return false;
  TEmpilementTraitement traitement(CM_CREER_RELATIONCURSUSMODULE);
  // Both records must exist before their contributions are compared. A pair that is already linked
  // is not caught by the comparison, which skips the module itself; the unique indexes stand
  // against it.
  if (!EstCursusExistant(cursus) || !EstModuleExistant(module)) return false;
  if (ApportsEnDoubleAvecModulesDuCursus(cursus, module) || ApportsEnDoubleAvecCursus(cursus, module)) return false;
  TGardePosition garde(R());
  // The buffer is filled only after the checks, because the walk over the curriculum's modules
  // reads relations into this same record.
  UniteRelationsCursusModule.ViderTampon();
  R()->Cursus = cursus;
  R()->Module = module;
  return UniteRelationsCursusModule.Ajouter();
}

bool SupprimerRelationCursusModuleCourante() {
  if (!R() || !DroitModifierCursus()) return false;
  const Cardinal numero = UniteRelationsCursusModule.Courant();
  if (numero == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATIONCURSUSMODULE);
  // The periods of the module's contributions were chosen for classes of
  // this curriculum: they go with the relation.
  std::vector<Cardinal> apports;
  // Contribution numbers are collected first and their periods deleted afterwards, so that the
  // walk is over before any deletion begins.
  PourChaqueApportMatiereElement(R()->Module, GenreApportModule, [&] {
    apports.push_back(XiNumeroCourant(ApportsMatiere()));
    return false;
  });
  for (Cardinal a : apports) SupprimerRelationsApportPeriodeDApport(a);
  // The relation is read again by its number, so that Supprimer acts on this record whatever the
  // period deletions left current.
  if (!XiLire(R(), numero)) return false;
  UniteRelationsCursusModule.Supprimer();
  // Success is judged by the outcome: the deletion worked if the number can no longer be read.
  return !XiLire(R(), numero);
}

bool SupprimerRelationCursusModuleNumero(Cardinal numero) {
  return UniteRelationsCursusModule.SurNumero<bool>(numero, false,
                                                    [] { return SupprimerRelationCursusModuleCourante(); });
}

void SupprimerRelationsCursusModuleDuTableau(const TypeTableIndices& numeros) {
  TraiterSousAttente(numeros, SupprimerRelationCursusModuleNumero);
}

bool SupprimerRelationsCursusModuleDeCursus(Cardinal cursus) {
  if (!R() || !DroitModifierCursus()) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATIONCURSUSMODULE_DE_CURSUS);
  bool toutes = true;
  // The deletion stands to the left of && so that it runs even after a failure. If the second of
  // three relations resists, the third is still deleted and the answer is false. A curriculum
  // without relations gives true.
  for (Cardinal n : Relations(IndexRelationsCursusModule::CursusModule, cursus))
    toutes = SupprimerRelationCursusModuleNumero(n) && toutes;
  return toutes;
}

// --- walks ---------------------------------------------------------------------------------------

bool PourChaqueModuleDuCursusNumero(Cardinal cursus, const std::function<bool()>& routine) {
  return Visiter(Relations(IndexRelationsCursusModule::CursusModule, cursus), UniteModules, true, routine);
}

bool PourChaqueModuleDuCursus(const std::function<bool()>& routine) {
  const Cardinal cursus = UniteCursus.Courant();
  // Without a current curriculum the answer is false, the same as for a walk that no routine
  // stopped.
  return cursus != 0 && PourChaqueModuleDuCursusNumero(cursus, routine);
}

bool PourChaqueCursusDuModuleNumero(Cardinal module, const std::function<bool()>& routine) {
  return Visiter(Relations(IndexRelationsCursusModule::ModuleCursus, module), UniteCursus, false, routine);
}

bool PourChaqueCursusDuModule(const std::function<bool()>& routine) {
  const Cardinal module = UniteModules.Courant();
  return module != 0 && PourChaqueCursusDuModuleNumero(module, routine);
}

Integer NombreModulesDuCursus() {
  const Cardinal cursus = UniteCursus.Courant();
  // Counts relations without reading the modules, so one whose module is gone counts too.
  return cursus == 0 ? 0 : Integer(Relations(IndexRelationsCursusModule::CursusModule, cursus).size());
}
