/*
 * Turns the user's display settings into grouping criteria, and a choice of rows into ticks on
 * contribution relations. A setting is stored before the criteria are applied, because applying
 * them reads the settings back. Ticks go in two steps: shown positions become record numbers of
 * the display's table, then each record is filtered and written.
 */
#include "viewmodel/curricula/CochesApports.h"

#include <algorithm>

#include "data/resources/EcransHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "viewmodel/curricula/ApportsMatiereEcran.h"
#include "viewmodel/curricula/TableApportsMatiere.h"

// There are only three levels, so the module criterion pushes another one out: the diploma in the
// subject order, the typology in the diploma order, the subject in the type order.
std::array<Byte, 3> CriteresOrdreCumul(Integer ordre, bool modules) {
  if (modules) {
    switch (ordre) {
      case OrdreCumulMatiere: return {CritereModule, CritereMatiere, CritereType};
      case OrdreCumulType: return {CritereDiplome, CritereModule, CritereType};
      default: return {CritereDiplome, CritereModule, CritereMatiere};
    }
  }
  switch (ordre) {
    case OrdreCumulMatiere: return {CritereMatiere, CritereType, CritereDiplome};
    case OrdreCumulType: return {CritereDiplome, CritereType, CritereMatiere};
    default: return {CritereDiplome, CritereMatiere, CritereType};
  }
}

void AppliquerOrdreCumulApports() { DefinirNiveauxApportMatiere(OrdreApportMatiere()); }

// The index here is not the order's value: text 0 belongs to OrdreCumulDiplome (1) and text 1 to
// OrdreCumulMatiere (0).
std::array<std::string, 3> TextesOrdresCumul(bool modules) {
  if (modules)
    return {TraduireCle("EcrParamApportMatiereCumulParDiplomeModule"),
            TraduireCle("EcrParamApportMatiereCumulParMatièreModule"),
            TraduireCle("EcrParamApportMatiereCumulParTypeModule")};
  return {TraduireCle("EcrParamApportMatiereCumulParDiplome"), TraduireCle("EcrParamApportMatiereCumul_par_matière2"),
          TraduireCle("EcrParamApportMatiereCumul_par_Type2")};
}

void ChoisirOrdreCumulApports(Integer ordre) {
  // Without user settings nothing is stored, yet the criteria are still applied, from the default
  // order.
  if (TParametresUtilisateur* p = ParametresUtilisateur()) p->ModifierApportsParDiplome(ordre);
  AppliquerOrdreCumulApports();
}

bool ChoisirModulesApports(bool modules) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  if (!p || p->Valeurs().ApportsAvecModules == modules) return false;
  p->ModifierApportsAvecModules(modules);
  AppliquerOrdreCumulApports();
  return true;
}

std::vector<Cardinal> LignesCochesApports(TChoixCoche choix, const std::vector<Cardinal>& positions) {
  std::vector<Cardinal> lignes;
  if (!TableAffApportMatiere) return lignes;
  if (choix == CC_EnleverTous) {
    // The positions are ignored here; the record numbers are produced in ascending order, so this
    // path needs no sort.
    for (Cardinal n = 1; n <= XiNombreFiches(TableAffApportMatiere); ++n) lignes.push_back(n);
    return lignes;
  }
  TGardePosition garde(TableAffApportMatiere);
  for (Cardinal p : positions)
    if (XiAllerA(TableAffApportMatiere, IndexApportsAffiches, p)) lignes.push_back(XiNumeroCourant(TableAffApportMatiere));
  std::sort(lignes.begin(), lignes.end());
  lignes.erase(std::unique(lignes.begin(), lignes.end()), lignes.end());
  return lignes;
}

Integer EcrireCochesApports(TChoixCoche choix, const std::vector<Cardinal>& lignes) {
  if (!TableAffApportMatiere) return 0;
  TGardePosition garde(TableAffApportMatiere);
  Integer ecrites = 0;
  for (Cardinal n : lignes) {
    LigneApportMatiere l{};
    if (!XiCopierFiche(TableAffApportMatiere, n, &l)) continue;
    // Only contribution rows of a part: group rows and diplomas' rows keep
    // their ticks.
    if (l.Niveau != 3 || l.Apport == 0 || GenreDeRessource(l.Diplome) == GenreClasse) continue;
    TGardePosition gardeRelations(UniteRelationsApportPeriode);
    // Both removal choices pass false here; they differ only in the rows that LignesCochesApports
    // gave.
    if (CreerRelationApportPeriodeCoche(l.Diplome, l.Apport, choix == CC_MettreSelection)) {
      ++ecrites;
      SignalerModificationDonnees();
    }
  }
  return ecrites;
}

// An order outside 0 to 2 leaves the three buttons unticked, although CriteresOrdreCumul would
// group it as the diploma order.
TVueParamApports VueParamApports(bool modules, Integer ordre) {
  TVueParamApports v;
  v.CheckBoxModule.Coche = modules;
  v.RadioBtnDiplome.Coche = ordre == OrdreCumulDiplome;
  v.RadioBtnMatiere.Coche = ordre == OrdreCumulMatiere;
  v.RadioBtnType.Coche = ordre == OrdreCumulType;
  return v;
}
