// The conversion of an old base's contributions: class and curriculum
// contributions become module contributions.
#include <string>
#include <vector>

#include "data/resources/SupApports.h"
#include "data/resources/SupApports_p.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "netlib/NetHooks.h"

namespace {

TFicheApportMatiere* A() { return ApportsMatiere(); }

// The record of the module (or curriculum) with an empty code and that
// label, made when there is none; 0 when it can be neither found nor made.
Cardinal ModuleNomme(const std::string& libelle) {
  if (AllerModuleParLibelleCode("", libelle) || CreerModuleAvecCode(libelle, "")) return UniteModules.Courant();
  return 0;
}

Cardinal CursusNomme(const std::string& libelle) {
  if (AllerCursusParLibelleCode("", libelle) || CreerCursus(libelle, "")) return UniteCursus.Courant();
  return 0;
}

// The contributions of a kind, in record-number order.
std::vector<Cardinal> ApportsDuGenre(Byte genre) {
  std::vector<Cardinal> numeros;
  UniteApportsMatiere.PourChaque([&] {
    if (A()->GenreElement == genre) numeros.push_back(UniteApportsMatiere.Courant());
    return false;
  });
  return numeros;
}

// Moves the current contribution onto the module named `libelle` (a refused
// move deletes it), adds the module to the curriculum of that name, and
// answers that curriculum (0 when none could be had).
Cardinal DeplacerVersModule(const std::string& libelle) {
  const Cardinal numero = UniteApportsMatiere.Courant();
  Cardinal module = 0;
  {
    TGardePosition garde(Modules());
    module = ModuleNomme(libelle);
  }
  XiLire(A(), numero);
  if (module == 0) {
    SupprimerApportMatiere();
    return 0;
  }
  TFicheApportMatiere fiche = *A();
  fiche.GenreElement = GenreApportModule;
  fiche.Element = module;
  if (!ModifierApportMatiere(fiche)) {
    XiLire(A(), numero);
    SupprimerApportMatiere();
  }
  Cardinal cursus = 0;
  {
    TGardePosition garde(Cursus());
    cursus = CursusNomme(libelle);
  }
  if (cursus != 0) CreerRelationCursusModule(cursus, module);
  return cursus;
}

// 2. Each class contribution goes onto the module named after the class's
//    curriculum (the class's name without one); a class without curriculum
//    is given the curriculum of that name.
void ConvertirApportsDeClasses() {
  for (Cardinal numero : ApportsDuGenre(GenreApportClasse)) {
    if (!XiLire(A(), numero)) continue;
    const Cardinal classe = A()->Element;
    Cardinal cursusClasse = 0;
    std::string libelle;
    if (Ressources()) {
      TGardePosition garde(Ressources());
      if (XiLire(Ressources(), classe)) {
        cursusClasse = Cardinal(Ressources()->Cursus());
        libelle = NomRessourceCourante();
      }
    }
    if (cursusClasse != 0 && EstCursusExistant(cursusClasse))
      libelle = NomCursus(cursusClasse);
    else
      cursusClasse = 0;
    const Cardinal cursus = DeplacerVersModule(libelle);
    if (cursusClasse == 0 && cursus != 0) ServicesCursus.ModifierCursusRessource(classe, cursus);
  }
}

// 3. Each curriculum contribution goes onto the module named like its
//    curriculum, added to the curriculum of that name.
void ConvertirApportsDeCursus() {
  for (Cardinal numero : ApportsDuGenre(GenreApportCursus)) {
    if (!XiLire(A(), numero)) continue;
    DeplacerVersModule(NomCursus(A()->Element));
  }
}

// 4. Each module contribution takes the typology of the first course of its
//    subject in the module's curriculum (the default one for a course
//    without typology).
void TypologiesDesApportsDeModules() {
  for (Cardinal numero : ApportsDuGenre(GenreApportModule)) {
    if (!XiLire(A(), numero)) continue;
    Cardinal cursus = 0;
    PourChaqueCursusDuModuleNumero(A()->Element, [&] {
      cursus = UniteCursus.Courant();
      return true;
    });
    Cardinal typologie = 0;
    if (cursus == 0 || !ServicesApports.TypologiePremierCours(A()->Matiere, cursus, typologie)) continue;
    if (typologie == 0) typologie = TypologieParDefaut();
    if (typologie == A()->Typologie) continue;
    TFicheApportMatiere fiche = *A();
    fiche.Typologie = typologie;
    ModifierApportMatiere(fiche);
  }
}

}  // namespace

void ConvertirApportsMatiere(const TypeVersionBase& version) {
  if (!A()) return;
  TGardePosition garde(A());
  const Integer seuilModules[] = {5, 0, 6};
  if (VersionInferieure(version, seuilModules, 3) && (XiNombreFiches(Modules()) > 0 || XiNombreFiches(Cursus()) > 0))
    ParametresBase()->ModifierActivationModulesEtCursus(true);
  const Integer seuilApports[] = {4, 0, 99};
  if (!VersionInferieure(version, seuilApports, 3)) return;
  ConvertirApportsDeClasses();
  ConvertirApportsDeCursus();
  TypologiesDesApportsDeModules();
}
