// The subjects and the modules and curricula.
#include "data/courses/SupMatiere.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupFamilles.h"
#include "exchange/import/ControlesImport.h"
#include "exchange/import/ImportGenres.h"
#include "framework/Traduction.h"

namespace {

const TypeValeursLigneImport& V() { return ValeursLigneImport; }

}  // namespace

// ---------------------------------------------------------------- subjects

std::string TImportMatieres::LigneIncomplete() const {
  return V().LibelleMatiere.empty() && V().IdentMatiere.empty() ? Q_CLE_TRADUCTION("EcrImportErreurLigneIgnoreeMatiereOuIdentVide") : "";
}

void TImportMatieres::ImporterLigne() {
  TGardeMatiere garde;
  const bool nom = !V().LibelleMatiere.empty();
  if (!V().IdentMatiere.empty()) {
    if (TrouverMatiereParIdentifiantTexte(V().IdentMatiere)) {
      if (nom && LibelleMatiereCourante() != V().LibelleMatiere && !V().CodeMatiere.empty() &&
          CodeMatiereCourante() != V().CodeMatiere)
        Ignorer(MotifIdentifiantAutreElement);
      else
        MettreAJour();
      return;
    }
    if (!nom) {
      Ignorer(MotifIdentifiantInconnuSansNom);
      return;
    }
  }
  ImporterParNom();
}

void TImportMatieres::ImporterParNom() {
  if (ExisteMatiereDeMemeNom(V().LibelleMatiere) &&
      TrouverMatiereParCodeEtLibelle(V().CodeMatiere, V().LibelleMatiere))
    MettreAJour();
  else
    Creer();
}

void TImportMatieres::MettreAJour() {
  const std::string identifiant = IdentifiantTexteMatiereCourante();
  if (!V().IdentMatiere.empty() && !identifiant.empty() && identifiant != V().IdentMatiere) {
    Ignorer(MotifIdentifiantDejaAttribue);
    return;
  }
  TFicheMatiere fiche = *TableMatieres();
  bool difference = false;
  auto texte = [&](Byte* champ, Integer maximum, const std::string& valeur) {
    if (valeur.empty() || LireChaineCourte(champ, maximum) == valeur) return;
    EcrireChaineCourte(champ, maximum, valeur);
    difference = true;
  };
  auto nombre = [&](Integer& champ, std::int64_t valeur) {
    if (valeur == 0 || champ == Integer(valeur)) return;
    champ = Integer(valeur);
    difference = true;
  };
  texte(fiche.Nom, 30, V().LibelleMatiere);
  texte(fiche.IdentifiantTexte, 80, V().IdentMatiere);
  texte(fiche.NomComplet, 65, V().LibelleLongMatiere);
  texte(fiche.Code, 16, V().CodeMatiere);
  nombre(fiche.MaxHeuresJour, V().MaxJournalierMatiere);
  nombre(fiche.MaxHeuresSemaine, V().MaxHebdomadaireMatiere);
  // Counted only when the change was written.
  bool modifiee = difference && ModifierMatiereCourante(fiche);
  if (AppliquerFamilleImport(GF_Matiere, MatiereCourante(), V().FamilleMatiere, true)) modifiee = true;
  if (modifiee) ++CompteursImport.Modifies;
}

void TImportMatieres::Creer() {
  if (!CreerMatiere(V().CodeMatiere, V().LibelleMatiere)) return;
  ++CompteursImport.Crees;
  TFicheMatiere fiche = *TableMatieres();
  EcrireChaineCourte(fiche.IdentifiantTexte, 80, V().IdentMatiere);
  EcrireChaineCourte(fiche.NomComplet, 65, V().LibelleLongMatiere);
  fiche.MaxHeuresJour = Integer(V().MaxJournalierMatiere);
  fiche.MaxHeuresSemaine = Integer(V().MaxHebdomadaireMatiere);
  ModifierMatiereCourante(fiche);
  AppliquerFamilleImport(GF_Matiere, MatiereCourante(), V().FamilleMatiere, false);
}

std::vector<Integer> TImportMatieres::ValeursRapport() const {
  const TCompteursImport& c = CompteursImport;
  return {c.Crees, 1, 2, c.Modifies, 47, 48, c.FamillesCreees, 58, 59, c.SousFamillesCreees, 3, 4};
}

bool TrouverOuCreerMatiereDeLigne(const std::string& code, const std::string& nom, const std::string& identifiant) {
  if (!identifiant.empty()) {
    if (TrouverMatiereParIdentifiantTexte(identifiant)) {
      if (nom.empty()) return true;
      if (LibelleMatiereCourante() == nom && (code.empty() || CodeMatiereCourante() == code)) return true;
      IgnorerLigneImport(MotifIdentifiantAutreElement);
      return false;
    }
    if (nom.empty()) return false;
  }
  if (nom.empty()) return false;
  if (TrouverMatiereParCodeEtLibelle(code, nom)) return true;
  if (!CreerMatiere(code, nom)) return false;
  ++CompteursImport.MatieresCreees;
  return true;
}

// ---------------------------------------------------------------- modules and curricula

namespace {

// The shown names of the default typologies and their stored names.
struct TTypologieIntegree {
  const char* nom;
  const char* cle;
};
constexpr TTypologieIntegree TypologiesIntegrees[] = {
    {"Cours", Q_CLE_TRADUCTION("SupAffTypologieCoursParDefaut")},
    {"TD", Q_CLE_TRADUCTION("SupTypologieCoursTD")},
    {"TP", Q_CLE_TRADUCTION("SupTypologieCoursTP")},
    {"Option", Q_CLE_TRADUCTION("SupTypologieCoursOption")},
};

bool TrouverOuCreerModuleImport() {
  if (AllerModuleParLibelleCode(V().CodeModule, V().NomModule)) return true;
  if (!CreerModuleAvecCode(V().NomModule, V().CodeModule)) return false;
  ++CompteursImport.Crees;
  return UniteModules.Courant() != 0;
}

bool TrouverOuCreerCursusImport() {
  if (AllerCursusParLibelleCode(V().CodeCursus, V().NomCursus)) return true;
  if (!CreerCursus(V().NomCursus, V().CodeCursus)) return false;
  ++CompteursImport.NbCursusCrees;
  return UniteCursus.Courant() != 0;
}

// A typology of category 0 adds no contribution.
bool TrouverOuCreerTypologieModule() {
  const std::string nom = NormaliserNomTypologie(V().TypeModule).substr(0, 13);
  if (UniteTypologies.Chercher(IndexTypologies::Nom, [&] { EcrireChaineCourte(TableTypologies()->Nom, 13, nom); }))
    return TableTypologies()->Categorie != 0;
  if (!CreerTypologie(V().TypeModule, 1)) return false;
  ++CompteursImport.TypologiesCreees;
  return true;
}

void ImporterLienCursusModule() {
  TGardePosition gardeCursus(UniteCursus), gardeModule(UniteModules);
  if (!TrouverOuCreerModuleImport()) return;
  const Cardinal module = UniteModules.Courant();
  if (!TrouverOuCreerCursusImport()) return;
  const Cardinal cursus = UniteCursus.Courant();
  if (CreerRelationCursusModule(cursus, module)) CompteursImport.CursusMisAJour.insert(cursus);
}

// The contribution of the line's subject and typology to the current
// curriculum (`module` false) or module.
void ImporterApport(bool module) {
  TGardeMatiere gardeMatiere;
  TGardePosition gardeCursus(UniteCursus), gardeModule(UniteModules), gardeTypologie(UniteTypologies);
  if (!TrouverOuCreerMatiereDeLigne(V().CodeMatiere, V().LibelleMatiere, V().IdentMatiere)) return;
  const Cardinal matiere = MatiereCourante();
  if (!(module ? TrouverOuCreerModuleImport() : TrouverOuCreerCursusImport())) return;
  const Cardinal element = module ? UniteModules.Courant() : UniteCursus.Courant();
  if (!TrouverOuCreerTypologieModule()) return;
  const Cardinal typologie = UniteTypologies.Courant();
  if (!AjouterApportPourMatiereEtElement(Integer(V().DureeModule), matiere, element, typologie,
                                         module ? GenreApportModule : GenreApportCursus))
    return;
  (module ? CompteursImport.ModulesMisAJour : CompteursImport.CursusMisAJour).insert(element);
}

}  // namespace

std::string NormaliserNomTypologie(const std::string& nom) {
  for (const TTypologieIntegree& t : TypologiesIntegrees)
    if (MemeNomImport(nom, TraduireCle(t.cle))) return t.nom;
  return nom;
}

int TImportModules::CasLigne() {
  const bool m = !V().NomModule.empty(), c = !V().NomCursus.empty();
  const bool s = (!V().LibelleMatiere.empty() || !V().IdentMatiere.empty()) && !V().TypeModule.empty();
  if (m && c) return s ? 0 : 1;
  if (c && s) return 2;
  if (m && s) return 3;
  if (c) return 4;
  if (m) return 5;
  return s ? 6 : 7;
}

std::string TImportModules::LigneIncomplete() const {
  return CasLigne() >= 6 ? Q_CLE_TRADUCTION("EcrImportErreurLigneIgnoreeImportCursus") : "";
}

void TImportModules::ImporterLigne() {
  switch (CasLigne()) {
    case 0:
      ImporterLienCursusModule();
      ImporterApport(true);
      break;
    case 1: ImporterLienCursusModule(); break;
    case 2: ImporterApport(false); break;
    case 3: ImporterApport(true); break;
    case 4: {
      TGardePosition garde(UniteCursus);
      TrouverOuCreerCursusImport();
      break;
    }
    case 5: {
      TGardePosition garde(UniteModules);
      TrouverOuCreerModuleImport();
      break;
    }
    default: break;
  }
}

std::vector<Integer> TImportModules::ValeursRapport() const {
  const TCompteursImport& c = CompteursImport;
  return {c.Crees, 37, 38, Integer(c.ModulesMisAJour.size()), 64, 65, c.MatieresCreees, 17, 18,
          c.TypologiesCreees, 31, 32};
}
