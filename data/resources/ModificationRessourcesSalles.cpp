// Rooms: the number of occurrences (a room group when above one) with its
// check codes, and the site of a room and of a room group's rooms.
#include <algorithm>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/ModificationRessources_p.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/Sites.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRelationsRessources.h"
#include "database/RecordStore.h"
#include "netlib/Droits.h"

using namespace modification_ressources;

namespace {

// The rooms the current room carries (itself left out).
std::vector<Cardinal> SallesPortees() {
  // The numbers are copied out, so callers can delete relations or change rooms while going
  // through them.
  std::vector<Cardinal> salles;
  if (!RelationsRessources()) return salles;
  const Cardinal r = Courante();
  PourChaqueRessourceFille(false, [&] {
    if (XiNumeroCourant(Ressources()) != r) salles.push_back(XiNumeroCourant(Ressources()));
    return false;
  });
  // The walk moves the resource table, so the starting room is read again; callers count on it
  // still being current.
  XiLire(Ressources(), r);
  return salles;
}

void DissocierSalles() {
  TEmpilementTraitement traitement(CM_DISSOCIER_SALLES_DU_GROUPE_DE_SALLES);
  const Cardinal groupe = Courante();
  for (Cardinal s : SallesPortees()) SupprimerRelationsEntre(groupe, s);
  XiLire(Ressources(), groupe);
}

}  // namespace

// Compares the stored occurrences with `nombre`. From 1 to 3 gives 1, or 5 when the room belongs
// to a group. From 3 to 5 gives 2 in shared-room mode, else 0. From 4 to 2 gives 7 if the courses
// need 3 rooms, 3 if they need 2.
Integer VerifierNombreSalles(Cardinal salle, Integer nombre) {
  TFicheRessource f{};
  if (!Ressources() || !XiCopierFiche(Ressources(), salle, &f) || f.Genre != GenreSalle) return 6;
  const Integer occurrences = f.Occurrences();
  const bool multiple = occurrences > 1;
  if (!multiple && nombre >= 2) return RelationsRessources() && GroupeDeSalle(salle) != 0 ? 5 : 1;
  if (ServicesSallesCours.ModeSallePartagee() && occurrences < nombre)
    return 2;
  if (!multiple || nombre >= occurrences) return 0;
  if (nombre < 2) {
    std::size_t portees = 0;
    // SallesPortees works on the current record, so the room is made current for the count and the
    // former position comes back afterwards.
    SurRessourceNumero(salle, [&portees] {
      portees = SallesPortees().size();
      return true;
    });
    if (portees >= 2) return 10;
    // With at most one carried room left, the uses decide: none gives 4, several give 8, and a
    // single one depends on the course check.
    const Integer utilisations = ServicesSallesCours.NombreUtilisationsSimultanees(salle);
    if (utilisations == 0) return 4;
    if (utilisations > 1) return 8;
    return ServicesSallesCours.CoursUniqueValide(salle) ? 9 : 4;
  }
  Integer maximum = 0;
  SurRessourceNumero(salle, [&maximum] {
    maximum = ServicesSallesCours.UtilisationMaxSalle();
    return true;
  });
  return nombre < maximum ? 7 : 3;
}

bool ModifierNombreSalles(Integer nombre) {
  if (Courante() == 0 || Ressources()->Genre != GenreSalle || !DroitModifierSalle()) return false;
  if (nombre == 0) return false;
  if (ProtectionsRessource() && RessourceInaccessible()) return false;
  // The code must be taken before the write, since it depends on the occurrences still stored; it
  // is used again once the write has passed.
  const Integer code = VerifierNombreSalles(Courante(), nombre);
  if (code >= 5) return false;
  if (!Ecrire(CM_MODIFIER_NOMBRE_SALLES_RESSOURCE, [nombre](TFicheRessource& f) { f.DefinirOccurrences(nombre); }))
    return false;
  if (code == 1) ServicesSallesCours.AffecterGroupeDeSalles(0);
  // Code 4 means a drop to a single occurrence, so the room's relations to the rooms it carries go
  // too, after the write is accepted.
  if (code == 4) DissocierSalles();
  SignalerModificationDonnees();
  return true;
}

bool ModifierSiteSalle(Integer site) {
  if (Courante() == 0) return false;
  if (Ressources()->Genre != GenreSalle || !DroitModifierSalle()) return true;
  // An equal site skips the write but not the carried rooms below, so calling again with the same
  // site still brings them into line.
  if (Ressources()->Site() != site) {
    if (!Ecrire(CM_MODIFIER_SITE_RESSOURCE, [site](TFicheRessource& f) { f.DefinirSite(site); })) return false;
    SignalerModificationDonnees();
    if (ServicesAppartenances.ParcourirCoursDeRessource && ServicesEffectifs.ActualiserCours) {
      // Courses are gathered in a sorted set during the walk and refreshed together afterwards, a
      // course met twice counting once.
      TEnsembleNumeros cours;
      TableIndInitialiser(cours);
      ServicesAppartenances.ParcourirCoursDeRessource(Courante(), [&cours](const TCoursDeRessource& c) {
        TableIndInsererTrie(c.Cours, cours);
        return false;
      });
      ServicesEffectifs.ActualiserCours(cours);
    }
  }
  if (Ressources()->Occurrences() > 1) {
    // A carried room that has several occurrences passes the site on in turn. The answers are
    // dropped, so a refusal on one room does not change the result.
    for (Cardinal s : SallesPortees()) SurRessourceNumero(s, [site] { return ModifierSiteSalle(site); });
  }
  return true;
}

bool RemettreSiteParDefautSalle() {
  ModifierSiteSalle(Integer(SitesInstance()->SiteParDefaut(2)));
  // The answer is false whatever the change gave, so a walk over the rooms goes on.
  return false;
}
