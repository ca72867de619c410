/*
 * Carries out the rules of an editor of families and their headings, working on the current record
 * of the family and heading tables. Naming reads the record first, because the protection test and
 * the rename that follow take no number and act on the current one. Each refusal comes back as a
 * TNommageFamille value, which CleRefusNommage turns into a message key. The deletion tests and
 * the rank lookup work on the current record too.
 */
#include "viewmodel/curricula/EditeurFamilles.h"

#include "data/resources/SupFamilles.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"

namespace {

// The trim comes before the cut, so leading spaces do not use up the allowed length, which substr
// counts in bytes.
std::string NomCoupe(const std::string& nom) { return Trim(nom).substr(0, LongueurNomFamille); }

}  // namespace

std::vector<Byte> GenresEditeurFamilles(bool eleves, bool modulesEtCursus) {
  std::vector<Byte> genres{GF_Matiere, GF_Professeur, GF_Classe};
  if (eleves) genres.push_back(GF_Eleve);
  genres.push_back(GF_Salle);
  if (modulesEtCursus) {
    genres.push_back(GF_Cursus);
    genres.push_back(GF_Module);
  }
  return genres;
}

Byte GenreInitialEditeurFamilles(bool services, Byte genreServices, const std::string& onglet, bool ficheModules) {
  if (services) {
    switch (genreServices) {
      case 1: return GF_Professeur;
      case 2: return GF_Classe;
      case 3: return GF_Salle;
      default: return GF_Matiere;
    }
  }
  // Tab names are compared exactly, case included; a name not listed falls through to GF_Matiere.
  if (onglet == "PROFESSEURS") return GF_Professeur;
  if (onglet == "CLASSES") return GF_Classe;
  if (onglet == "SALLES") return GF_Salle;
  if (onglet == "ETUDIANTS") return GF_Eleve;
  if (onglet == "MODULESCURSUS") return ficheModules ? GF_Module : GF_Cursus;
  return GF_Matiere;
}

// The order of the tests decides the answer: a protected family gives Protege even when the typed
// name is blank, while a blank name for an ordinary or new family gives Rien.
TNommageFamille NommerFamille(Byte genre, Cardinal famille, const std::string& nom) {
  const std::string n = NomCoupe(nom);
  if (!Familles()) return TNommageFamille::Rien;
  if (famille != 0) {
    if (!XiLire(Familles(), famille)) return TNommageFamille::Rien;
    if (EstFamilleCFA()) return TNommageFamille::Protege;
  }
  if (n.empty()) return TNommageFamille::Rien;
  if (famille == 0) {
    if (!CreerFamille(genre, n)) return TNommageFamille::Doublon;
    AllerFamille(n, genre);
    return TNommageFamille::Fait;
  }
  return ModifierNomFamille(n) ? TNommageFamille::Fait : TNommageFamille::Doublon;
}

TNommageFamille NommerRubrique(Cardinal famille, Cardinal rubrique, const std::string& nom) {
  const std::string n = NomCoupe(nom);
  if (!SousFamilles()) return TNommageFamille::Rien;
  if (rubrique != 0) {
    if (!XiLire(SousFamilles(), rubrique)) return TNommageFamille::Rien;
    if (EstSousFamilleCFA()) return TNommageFamille::Protege;
  }
  if (n.empty()) return TNommageFamille::Rien;
  if (rubrique == 0) {
    if (!CreerSousFamille(n, famille)) return TNommageFamille::Doublon;
    AllerSousFamille(n, famille);
    return TNommageFamille::Fait;
  }
  return ModifierNomSousFamille(n) ? TNommageFamille::Fait : TNommageFamille::Doublon;
}

std::string CleRefusNommage(TNommageFamille r, bool rubrique) {
  if (r == TNommageFamille::Protege)
    return rubrique ? Q_CLE_TRADUCTION("EcrFamilleRubriqueNonEditable") : Q_CLE_TRADUCTION("EcrFamilleNonEditable");
  if (r == TNommageFamille::Doublon) return Q_CLE_TRADUCTION("SupConstCe_nom_est_déjà_dans_la_liste.10");
  return {};
}

bool FamilleSupprimable(Cardinal famille) {
  return UniteFamilles.SurNumero<bool>(famille, false, [] { return !EstFamilleCFA(); });
}

bool RubriqueSupprimable(Cardinal rubrique) {
  return UniteSousFamilles.SurNumero<bool>(rubrique, false, [] { return !EstSousFamilleCFA(); });
}

// RangFamille takes no number, so the shown family must be read first; the guard then puts the
// table's position back. A shown family of another kind does not count: the answer is then 1 or 0,
// depending on whether the kind has families.
Cardinal RangAfficheApresSuppression(Byte genre, Cardinal familleAffichee) {
  if (!Familles()) return 0;
  TGardePosition garde(UniteFamilles);
  if (familleAffichee != 0 && XiLire(Familles(), familleAffichee) && Familles()->Genre == genre)
    return Cardinal(RangFamille());
  return NombreFamillesDeGenre(genre) > 0 ? 1 : 0;
}
