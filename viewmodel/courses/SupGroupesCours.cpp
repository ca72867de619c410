/*
 * Walks the relations of a course once and sorts them into group links and class or part links,
 * then decides whether the two sets agree. Groups are compared through sorted member lists, so two
 * different records with the same members count as equal. The check works on copies and link
 * numbers gathered during the walk, and changes relations only after it. The last two functions
 * plug the correcting form of the check into ServicesDomaine and take it out again.
 */
#include "viewmodel/courses/SupGroupesCours.h"

#include <algorithm>

#include "data/courses/SupCours.h"
#include "data/courses/SupDomaine.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"

namespace {

// A range test: it relies on the class, part and option-part kinds having neighbouring values
// between these two bounds.
bool ClasseOuPartie(Byte genre) { return genre >= GenreClasse && genre <= GenrePartieOption; }

struct TLienGroupe {
  Cardinal Lien = 0;
  Cardinal Groupe = 0;
};

}  // namespace

std::vector<Cardinal> MembresGroupe(Cardinal groupe) {
  std::vector<Cardinal> membres;
  if (!Ressources() || groupe == 0) return membres;
  PourChaqueMembreDuGroupe(groupe, [&] {
    membres.push_back(XiNumeroCourant(Ressources()));
    return false;
  });
  std::sort(membres.begin(), membres.end());
  // std::unique drops only adjacent repeats, so the sort must come first; together they let ==
  // compare two groups whatever order their members are stored in.
  membres.erase(std::unique(membres.begin(), membres.end()), membres.end());
  return membres;
}

bool MemesMembresGroupes(Cardinal a, Cardinal b) { return MembresGroupe(a) == MembresGroupe(b); }

Cardinal GroupeExistantDuCours(Cardinal cours) {
  if (!TableCours() || !TableRelationsCours()) return 0;
  const TypeDomaineHebdomadaire semaines = CopieCours(cours).Semaines;
  std::vector<Cardinal> membres;
  ParcourirRelationsDeCours(cours, [&] {
    const TypeRelationCours& l = *TableRelationsCours();
    // A class linked only in weeks 20 to 30 does not count for a course held in weeks 1 to 10.
    if (ClasseOuPartie(l.Genre) && !(l.Semaines * semaines).EstVide()) membres.push_back(l.Ressource);
    return false;
  });
  return ChercherGroupeDeComposition(membres);
}

bool VerifierDomainesCoursGroupes(bool appliquer) {
  if (!TableCours() || !TableRelationsCours() || CoursCourant() == 0) return false;
  const TypeCours c = *TableCours();
  if (c.Genre == GC_Pere) return false;
  const Cardinal cours = CoursCourant();
  TGardeRelationCours garde;
  std::vector<TLienGroupe> liensGroupes, liensDansSemaines;
  std::vector<Cardinal> groupes;
  bool avecClasses = false;
  // Starts with all 52 weeks so that each class or part link can only narrow it by intersection.
  TypeDomaineHebdomadaire communes = TypeDomaineHebdomadaire::Intervalle(1, 52);
  ParcourirRelationsDeCours(cours, [&] {
    const TypeRelationCours& l = *TableRelationsCours();
    const Cardinal lien = XiNumeroCourant(TableRelationsCours());
    if (l.Genre == GenreGroupe) {
      liensGroupes.push_back({lien, l.Ressource});
      // Links that miss the course's weeks stay in liensGroupes alone, so the removals based on
      // liensDansSemaines leave them in place.
      if (!(l.Semaines * c.Semaines).EstVide()) {
        liensDansSemaines.push_back({lien, l.Ressource});
        if (std::find(groupes.begin(), groupes.end(), l.Ressource) == groupes.end()) groupes.push_back(l.Ressource);
      }
    } else if (ClasseOuPartie(l.Genre)) {
      avecClasses = true;
      if (!(l.Semaines * c.Semaines).EstVide()) communes = communes * l.Semaines;
    }
    return false;
  });
  if (liensGroupes.empty()) return false;
  auto retirer = [](const std::vector<TLienGroupe>& liens) {
    for (const TLienGroupe& l : liens) RetirerRelation(l.Lien, false);
  };
  if (groupes.size() >= 2) {
    if (appliquer) retirer(liensDansSemaines);
    return true;
  }
  if (!avecClasses) {
    if (appliquer) retirer(liensGroupes);
    return true;
  }
  if (groupes.empty()) return false;
  const Cardinal g = groupes.front();
  const Cardinal f = GroupeExistantDuCours(cours);
  if (f == 0 || (g != f && !MemesMembresGroupes(g, f))) {
    if (appliquer) retirer(liensDansSemaines);
    return true;
  }
  const Cardinal lien = liensDansSemaines.front().Lien;
  const TypeDomaineHebdomadaire L = CopieLienCours(lien).Semaines;
  const TypeDomaineHebdomadaire C = c.Semaines;
  const TypeDomaineHebdomadaire gardees = communes * C * L;
  // Nothing to correct when the classes share every week that the link and the course have in
  // common.
  if (gardees == C * L) return false;
  // Example: course weeks 1 to 10, group link 1 to 12, class weeks 1 to 8. L - C keeps 11 and 12,
  // gardees is 1 to 8, so the link loses only weeks 9 and 10.
  if (appliquer && LireRelationCours(lien)) ModifierSemainesRelationCours((L - C) + gardees);
  return true;
}

void InstallerGroupesCours() {
  ServicesDomaine.VerifierDomainesCoursGroupes = [] { VerifierDomainesCoursGroupes(true); };
}

void DesinstallerGroupesCours() { ServicesDomaine.VerifierDomainesCoursGroupes = nullptr; }
