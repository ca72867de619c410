// Generated timetables for the placement tests and benchmarks: teachers,
// rooms, classes and groups of two classes (a group's course is linked to
// its classes as well), some teachers unavailable on
// Wednesday afternoons, and unplaced courses (one teacher, a class or a
// group, most with a room, 1 to 3 places, over one of four week patterns).
// The tables must exist; the same size and seed always give the same base.
#pragma once

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"

namespace basegeneree {

struct TBaseGeneree {
  std::vector<Cardinal> Professeurs, Salles, Classes, Groupes, Cours;
  std::vector<std::pair<Cardinal, Cardinal>> Membres;  // (group, class)
};

inline Cardinal Ressource(TGenreRessource genre, const std::string& nom) {
  InitialiserRessource(genre, 0);
  EcrireChaineCourte(Ressources()->Nom, 30, nom);
  Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
  if (genre == GenreSalle) Ressources()->SlotA = 1;
  (void)UniteRessources.Ajouter();
  return XiNumeroCourant(Ressources());
}

// `placesParJour` and `jours` are the base's grid (Wednesday = day 2).
inline TBaseGeneree Generer(int nombreCours, unsigned graine, int placesParJour = 20) {
  TBaseGeneree b;
  std::mt19937 hasard(graine);
  auto tirer = [&hasard](int n) { return int(hasard() % unsigned(n)); };
  const int profs = std::max(3, nombreCours / 8), salles = std::max(2, nombreCours / 10),
            classes = std::max(4, nombreCours / 12), groupes = std::max(1, classes / 4);
  for (int i = 0; i < profs; ++i) b.Professeurs.push_back(Ressource(GenreProfesseur, "P" + std::to_string(i)));
  for (int i = 0; i < salles; ++i) b.Salles.push_back(Ressource(GenreSalle, "S" + std::to_string(i)));
  for (int i = 0; i < classes; ++i) b.Classes.push_back(Ressource(GenreClasse, "C" + std::to_string(i)));
  for (int i = 0; i < groupes; ++i) {
    const Cardinal g = Ressource(GenreGroupe, "G" + std::to_string(i));
    b.Groupes.push_back(g);
    for (int k = 0; k < 2; ++k) {
      const Cardinal c = b.Classes[std::size_t((2 * i + k) % classes)];
      if (CreerRelation(g, c)) b.Membres.push_back({g, c});
    }
  }
  // Subjects: a class has at most one course of a subject a day.
  std::vector<Cardinal> matieres;
  for (int i = 0; i < 16; ++i)
    if (CreerMatiere("MG" + std::to_string(i), "Matiere " + std::to_string(i)))
      matieres.push_back(XiNumeroCourant(TableMatieres()));
  if (matieres.empty()) matieres.push_back(1);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  for (int i = 0; i < profs; i += 5)
    (void)AjouterIndisponibilite(b.Professeurs[std::size_t(i)], 1, 2 * placesParJour + placesParJour / 2,
                                 3 * placesParJour - 1, annee);
  const TypeDomaineHebdomadaire motifs[] = {annee, TypeDomaineHebdomadaire::Intervalle(1, 26),
                                            TypeDomaineHebdomadaire::Intervalle(27, 52),
                                            TypeDomaineHebdomadaire::Intervalle(10, 40)};
  for (int i = 0; i < nombreCours; ++i) {
    const TypeDomaineHebdomadaire semaines = motifs[tirer(4)];
    const Cardinal duree = Cardinal(1 + tirer(3));
    const Cardinal matiere = matieres[std::size_t(tirer(int(matieres.size())))];
    if (!CreerCours(matiere, duree, 0, false, semaines, semaines)) continue;
    const Cardinal c = CoursCourant();
    b.Cours.push_back(c);
    (void)AjouterRessourceAuCours(c, b.Professeurs[std::size_t(tirer(profs))], semaines);
    if (tirer(5) == 0) {
      // A group's course is linked to its classes too.
      const Cardinal g = b.Groupes[std::size_t(tirer(groupes))];
      (void)AjouterRessourceAuCours(c, g, semaines);
      for (const auto& [groupe, classe] : b.Membres)
        if (groupe == g) (void)AjouterRessourceAuCours(c, classe, semaines);
    } else
      (void)AjouterRessourceAuCours(c, b.Classes[std::size_t(tirer(classes))], semaines);
    if (tirer(10) < 7) (void)AjouterRessourceAuCours(c, b.Salles[std::size_t(tirer(salles))], semaines);
  }
  return b;
}

}  // namespace basegeneree
