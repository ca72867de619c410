// The part links that follow the students: a class's links-follow-students
// byte, and the links between classes.
#include <utility>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/ModificationRessources_p.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "database/RecordStore.h"
#include "netlib/Droits.h"

using namespace modification_ressources;

TServicesLiensEleves ServicesLiensEleves;

namespace {

// The obligatory link pairs between the parts of a class.
void SupprimerLiensObligatoiresDeClasse(Cardinal classe) {
  // Without the part-link table the class has no links to remove.
  if (!LiensPartie()) return;
  TEnsembleNumeros parties;
  EnsemblePartiesDeClasse(classe, parties);
  // Pairs are gathered first and removed after the walk, so no link is deleted while the links of
  // its part are being walked.
  std::vector<std::pair<Cardinal, Cardinal>> paires;
  for (Cardinal i = 0; i < parties.NombreElements; ++i) {
    const Cardinal a = parties.Elements[i];
    PourChaqueLienPartie(
        a,
        [&] {
          // During the walk the resource table stands on the part at the other end of the link,
          // hence the second number read from it.
          if (LiensPartie()->Obligatoire != 0) paires.emplace_back(a, XiNumeroCourant(Ressources()));
          return false;
        },
        true, false);
  }
  for (const auto& [a, b] : paires) SupprimerLienPartie(a, b, true);
}

}  // namespace

bool ModifierLiensSelonElevesTableau(TypeTableIndices& classes, Byte valeur) {
  // The caller's list is emptied before the tests below, so it comes back empty even when nothing
  // is run.
  const std::vector<Cardinal> copie = NumerosDe(classes);
  TableIndVider(classes);
  if (!Ressources() || !ParametresEtablissement.GestionParEleves || !DroitModifierDiplome()) return false;
  std::vector<Cardinal> liste;
  for (Cardinal c : copie) {
    // Other kinds are dropped here: class 4, part 9 and class 12 leave {4, 12} for the check and
    // the writes.
    if (GenreDeRessource(c) == GenreClasse) liste.push_back(c);
  }
  // The check takes the whole list before the first write, so one problem leaves all the classes
  // as they were.
  if (valeur == 1 && ServicesLiensEleves.VerifierLiensAvantCalcul(liste)) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_LIENSSELONELEVES_DU_TAB_RESS);
  TGardePosition garde(UniteRessources);
  for (Cardinal c : liste) {
    if (!XiLire(Ressources(), c)) continue;
    Ressources()->DefinirLiensSelonEleves(valeur);
    // A refused write leaves the links of that class alone, in step with its stored byte; the
    // answer stays true.
    if (!UniteRessources.Modifier()) continue;
    if (valeur == 1) {
      ServicesLiensEleves.CalculerLiensClasse(c);
    } else {
      SupprimerLiensObligatoiresDeClasse(c);
    }
  }
  return true;
}

bool ModifierLiensSelonEleves(Byte valeur) {
  // An equal value also answers false, because nothing is run.
  if (Courante() == 0 || Ressources()->Genre != GenreClasse || Ressources()->LiensSelonEleves() == valeur) return false;
  TEnsembleNumeros liste;
  TableIndInitialiser(liste);
  TableIndInsererTrie(Courante(), liste);
  const bool r = ModifierLiensSelonElevesTableau(liste, valeur);
  return r;
}

bool ModifierLiensAutresClasses(bool avecLiens) {
  if (!ParametresEtablissement.GestionParEleves) return false;
  // This check receives an empty class list, as no particular class is chosen here.
  if (avecLiens && ServicesLiensEleves.VerifierLiensAvantCalcul({})) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_LIENSAUTRESCLASSE);
  if (avecLiens) {
    ServicesLiensEleves.CalculerLiensEntreClasses();
  } else {
    SupprimerLiensEntreClassesDifferentes();
  }
  return true;
}
