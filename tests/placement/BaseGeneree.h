// Generated timetables for the placement tests and benchmarks, in two
// shapes. Generer, the flat shape: teachers, rooms, classes and groups of
// two classes (a group's course is linked to its classes as well), some
// teachers unavailable on Wednesday afternoons, and unplaced courses (one
// teacher, a class or a group, most with a room, 1 to 3 places, over one
// of four week patterns). GenererPartitions, the partition-heavy shape of
// a school: levels split into 40 to 200 TD parts, courses linking 30 to
// 100 of them, classes in halves, teachers without slack.
// The tables must exist; the same size and seed always give the same base.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupPartition.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"

namespace basegeneree {

struct TBaseGeneree {
  std::vector<Cardinal> Professeurs, Salles, Classes, Groupes, Cours;
  std::vector<std::pair<Cardinal, Cardinal>> Membres;  // (group, class)
  std::vector<std::vector<Cardinal>> Partitions;       // the TD parts of each partition made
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

// A class made as the program makes one, and a partition of it with its
// TD parts.
inline Cardinal Classe(const std::string& nom) {
  return CreerRessource(GenreClasse, "", nom, 0, false, 0, "") ? XiNumeroCourant(Ressources()) : 0;
}
inline std::vector<Cardinal> PartiesTD(Cardinal classe, const std::string& nom, int parties) {
  std::vector<Cardinal> r;
  if (!CreerPartition(nom, classe)) return r;
  const Cardinal partition = PartitionCourante();
  for (int i = 0; i < parties; ++i)
    if (CreerRessource(GenrePartieTD, nom.substr(0, 4) + std::to_string(i), nom + " " + std::to_string(i), 0, false,
                       Integer(partition), ""))
      r.push_back(XiNumeroCourant(Ressources()));
  return r;
}

// The partition-heavy shape, over a grid of `jours` days of `placesParJour`
// places: one level in 300 courses, each a class with one partition of 40
// to 200 TD parts (the first of 200); one class in 40 courses, each halved
// by a partition of two parts; one teacher per 18 places of courses, one
// teacher in six unavailable on every place beyond its courses' places
// (counted from the week's first place, day by day: no slack). Courses:
// 15 % linking 30 to 100 consecutive parts of a level, 10 % one part of a
// level, 35 % a half class, 40 % a class; 1 to 4 places long (half of one
// place, 30 % of two, 15 % of three, 5 % of four); most with a room; each
// over one of four week patterns.
inline TBaseGeneree GenererPartitions(int nombreCours, unsigned graine, int placesParJour, int jours) {
  TBaseGeneree b;
  std::mt19937 hasard(graine);
  auto tirer = [&hasard](int n) { return int(hasard() % unsigned(n)); };
  const int niveaux = std::max(1, nombreCours / 300), classes = std::max(2, nombreCours / 40),
            profs = std::max(3, nombreCours * 9 / 5 / 18), salles = std::max(2, nombreCours / 12);
  std::vector<std::vector<Cardinal>> parNiveau, demis;
  for (int i = 0; i < niveaux; ++i) {
    const Cardinal niveau = Classe("Niveau " + std::to_string(i));
    b.Classes.push_back(niveau);
    parNiveau.push_back(PartiesTD(niveau, "Groupes", i == 0 ? 200 : 40 + tirer(161)));
    b.Partitions.push_back(parNiveau.back());
  }
  for (int i = 0; i < classes; ++i) {
    const Cardinal classe = Classe("Classe " + std::to_string(i));
    b.Classes.push_back(classe);
    demis.push_back(PartiesTD(classe, "Demi", 2));
    b.Partitions.push_back(demis.back());
  }
  for (int i = 0; i < profs; ++i) b.Professeurs.push_back(Ressource(GenreProfesseur, "P" + std::to_string(i)));
  for (int i = 0; i < salles; ++i) b.Salles.push_back(Ressource(GenreSalle, "S" + std::to_string(i)));
  std::vector<Cardinal> matieres;
  for (int i = 0; i < 16; ++i)
    if (CreerMatiere("MP" + std::to_string(i), "Discipline " + std::to_string(i)))
      matieres.push_back(XiNumeroCourant(TableMatieres()));
  if (matieres.empty()) matieres.push_back(1);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  const TypeDomaineHebdomadaire motifs[] = {annee, TypeDomaineHebdomadaire::Intervalle(1, 26),
                                            TypeDomaineHebdomadaire::Intervalle(27, 52),
                                            TypeDomaineHebdomadaire::Intervalle(10, 40)};
  std::vector<int> charge(std::size_t(profs), 0);
  for (int i = 0; i < nombreCours; ++i) {
    const TypeDomaineHebdomadaire semaines = motifs[tirer(4)];
    const int d = tirer(20);
    const Cardinal duree = Cardinal(d < 10 ? 1 : d < 16 ? 2 : d < 19 ? 3 : 4);
    const Cardinal matiere = matieres[std::size_t(tirer(int(matieres.size())))];
    if (!CreerCours(matiere, duree, 0, false, semaines, semaines)) continue;
    const Cardinal c = CoursCourant();
    b.Cours.push_back(c);
    const int prof = tirer(profs);
    charge[std::size_t(prof)] += int(duree);
    (void)AjouterRessourceAuCours(c, b.Professeurs[std::size_t(prof)], semaines);
    const int genre = tirer(20);
    if (genre < 5) {
      const std::vector<Cardinal>& parties = parNiveau[std::size_t(tirer(niveaux))];
      const int taille = int(parties.size());
      const int n = genre < 3 ? std::min(taille, 30 + tirer(71)) : 1, debut = tirer(taille);
      for (int k = 0; k < n; ++k)
        (void)AjouterRessourceAuCours(c, parties[std::size_t((debut + k) % taille)], semaines);
    } else if (genre < 12) {
      (void)AjouterRessourceAuCours(c, demis[std::size_t(tirer(classes))][std::size_t(tirer(2))], semaines);
    } else {
      (void)AjouterRessourceAuCours(c, b.Classes[std::size_t(niveaux + tirer(classes))], semaines);
    }
    if (tirer(10) < 8) (void)AjouterRessourceAuCours(c, b.Salles[std::size_t(tirer(salles))], semaines);
  }
  const int places = placesParJour * jours;
  for (int i = 0; i < profs; i += 6)
    if (charge[std::size_t(i)] < places)
      (void)AjouterIndisponibilite(b.Professeurs[std::size_t(i)], 1, charge[std::size_t(i)], places - 1, annee);
  return b;
}

}  // namespace basegeneree
