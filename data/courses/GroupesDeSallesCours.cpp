// Room groups as the data hold them: the group's member rooms, a room tied
// to a group, the links a course holds with a group and the smallest number
// of rooms a group may keep (see the header).
#include "data/courses/GroupesDeSallesCours.h"

#include <algorithm>
#include <set>
#include <vector>

#include "data/courses/SupCours.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/resources/CodesCommandes.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"

namespace {

Cardinal RessourceCourante() { return Ressources() ? XiNumeroCourant(Ressources()) : 0; }

// Whether the current course's link (current) is a room link with the group
// or one of its members.
bool LienAvecGroupe(Cardinal groupe) {
  // Reads the current link, so it is meant for use inside ParcourirRelationsDuCoursCourant. The
  // group must not be 0, which is also what GroupeDeSalle gives for a room without a group.
  const TypeRelationCours* l = TableRelationsCours();
  if (!l || l->Genre != GenreSalle) return false;
  return l->Ressource == groupe || GroupeDeSalle(l->Ressource) == groupe;
}

}  // namespace

bool EstGroupeDeSalles(Cardinal numero) {
  TFicheRessource f{};
  // A room with 1 occurrence is an ordinary room and answers false, as do number 0 and a number
  // that can't be read.
  return Ressources() && numero != 0 && XiCopierFiche(Ressources(), numero, &f) && f.Genre == GenreSalle &&
         f.Occurrences() > 1;
}

void RattacherSalle(Cardinal salle, Cardinal groupe) {
  const Cardinal ancien = GroupeDeSalle(salle);
  if (ancien == groupe) return;
  // The old relation goes before the new one is made, so the room is never tied to two groups.
  // Asking for the group it already has changes nothing.
  if (ancien != 0) SupprimerRelationsEntre(ancien, salle);
  if (groupe != 0) CreerRelation(groupe, salle);
}

std::vector<Cardinal> MembresDuGroupe(Cardinal groupe) {
  std::vector<Cardinal> membres;
  if (!RelationsRessources() || !Ressources()) return membres;
  // The walk over the members moves the resource table, so the position is noted here and read
  // again at the end; with no current resource there is nothing to go back to.
  const Cardinal courante = RessourceCourante();
  if (XiLire(Ressources(), groupe)) {
    PourChaqueRessourceFille(false, [&] {
      if (XiNumeroCourant(Ressources()) != groupe) membres.push_back(XiNumeroCourant(Ressources()));
      return false;
    });
  }
  if (courante != 0) XiLire(Ressources(), courante);
  return membres;
}

bool AffecterGroupeDeSallesASalle(Cardinal groupe) {
  const Cardinal salle = RessourceCourante();
  if (salle == 0 || Ressources()->Genre != GenreSalle || !RelationsRessources()) return false;
  TFicheRessource g{};
  if (groupe != 0) {
    // All refusals come before the first change, so an answer of false leaves the data as they
    // were. A room can't be its own group.
    if (groupe == salle || !EstGroupeDeSalles(groupe)) return false;
    XiCopierFiche(Ressources(), groupe, &g);
  }
  TEmpilementTraitement traitement(CM_AFFECTER_GROUPE_DE_SALLES_A_SALLE);
  if (groupe != 0) {
    // The site is copied only when joining; a room that leaves its group keeps the site it has.
    ModifierSiteSalle(g.Site());
    XiLire(Ressources(), salle);
  }
  RattacherSalle(salle, groupe);
  // The room is made current again after the relation changes, so the caller finds the record it
  // started with.
  XiLire(Ressources(), salle);
  SignalerModificationDonnees();
  return true;
}

Cardinal NombreSallesDuGroupeDuCours(Cardinal groupe) {
  if (!TableRelationsCours() || !TableCours() || CoursCourant() == 0) return 0;
  Cardinal n = 0;
  ParcourirRelationsDuCoursCourant([&] {
    // Counts links, not distinct rooms: a link with the group itself and two with its members give
    // 3.
    if (LienAvecGroupe(groupe)) ++n;
    return false;
  });
  return n;
}

void NombreSallesDuGroupeParSemaine(Cardinal groupe, const TypeDomaineHebdomadaire& semaines, Cardinal& maximum,
                                    Cardinal compteurs[52]) {
  // Cleared before the tests, so the caller reads zeros when no course is current.
  std::fill(compteurs, compteurs + 52, Cardinal(0));
  maximum = 0;
  if (!TableRelationsCours() || !TableCours() || CoursCourant() == 0) return;
  ParcourirRelationsDuCoursCourant([&] {
    if (!LienAvecGroupe(groupe)) return false;
    // For links in weeks 1 to 10 and 8 to 12 and asked weeks 5 to 9, weeks 5 to 7 get 1, weeks 8
    // and 9 get 2, and the maximum is 2.
    for (Integer s = 1; s <= 52; ++s)
      if (semaines.Contient(s) && TableRelationsCours()->Semaines.Contient(s)) ++compteurs[s - 1];
    return false;
  });
  maximum = *std::max_element(compteurs, compteurs + 52);
}

Cardinal OccupationMaxGroupe(const TypeDomaineHebdomadaire& semaines) {
  if (RessourceCourante() == 0 || !TableCours() || !TableRelationsCours()) return 0;
  const Integer occupation = ServicesTauxOccupation.OccupationMaximaleSalle(semaines);
  // A negative answer is turned into 0 before the conversion to Cardinal.
  return occupation > 0 ? Cardinal(occupation) : 0;
}

Cardinal NombreMinimalSallesGroupe() {
  const Cardinal groupe = RessourceCourante();
  if (groupe == 0) return 0;
  const std::vector<Cardinal> membres = MembresDuGroupe(groupe);
  // The starting value, raised below and never lowered. With 3 members, a course holding 4 links
  // and an occupation of 2, the answer is 4.
  Cardinal minimum = Cardinal(membres.size());
  if (TableCours() && TableRelationsCours()) {
    // The courses of the group: those linked to it or to one of its rooms.
    std::set<Cardinal> cours;
    // The set keeps a course once even when it is linked to several rooms of the group. Courses
    // are gathered first and read later, since reading one changes the current course that this
    // callback relies on.
    const auto noter = [&] {
      cours.insert(CoursCourant());
      return false;
    };
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
    ParcourirCoursLiesARessource(groupe, noter, annee, true, true, true);
    for (Cardinal m : membres) ParcourirCoursLiesARessource(m, noter, annee, true, true, true);
    {
      TGardeCours garde;
      for (Cardinal c : cours)
        if (LireCours(c)) minimum = std::max(minimum, NombreSallesDuGroupeDuCours(groupe));
    }
    // OccupationMaxGroupe works on the current resource, and the walks may have moved it away from
    // the group.
    XiLire(Ressources(), groupe);
    minimum = std::max(minimum, OccupationMaxGroupe(annee));
  }
  XiLire(Ressources(), groupe);
  return minimum;
}

void InstallerGroupesDeSallesCours() {
  // The largest use asked for by the resources is the same figure as the smallest size the group
  // may be given.
  ServicesSallesCours.UtilisationMaxSalle = [] { return Integer(NombreMinimalSallesGroupe()); };
  ServicesSallesCours.AffecterGroupeDeSalles = AffecterGroupeDeSallesASalle;
}
