/*
 * Builds the classes list's columns as an ordered list of text keys, then answers by key for a
 * column's starting width and for whether its cells may be edited. The three functions share no
 * state, only these keys, spelt out again in each, so a key renamed in one must be renamed in the
 * others.
 */
#include "viewmodel/settings/ListeClassesRegles.h"

#include <map>

std::vector<std::string> ColonnesListeClasses(const TContexteListeClasses& c) {
  std::vector<std::string> k{"ColClasseCode", "ColClasseNom", "ColClasseIdentifiant"};
  // Returning here leaves the three other options without effect on the presence display.
  if (c.Presence) {
    k.push_back("ColClasseNbJoursPresent");
    k.push_back("ColClassePresents");
    return k;
  }
  if (c.ModulesCursus) k.push_back("ColClasseCursus");
  k.push_back("ColClasseFamille");
  if (c.ElevesGeres) {
    k.push_back("ColClasseEffSaisi");
    k.push_back("ColClasseEffCalcule");
  } else {
    k.push_back("ColClasseEffectif");
  }
  k.push_back("ColClasseMHJ");
  k.push_back("ColClasseMHH");
  if (!c.ModeCFA) k.push_back("ColClasseOccAnnuel");
  for (const char* cle : {"ColClasseOccPeriode", "ColClasseCalendrier", "ColClasseHE", "ColClasseLibelleLong",
                          "ColClasseNbJoursPresent", "ColClasseProprietaire", "ColClasseVisible",
                          "ColClassePubliable"})
    k.push_back(cle);
  if (c.ElevesGeres) k.push_back("ColClasseLiensEleve");
  return k;
}

Integer LargeurInitialeColonneClasse(const std::string& cle) {
  static const std::map<std::string, Integer> largeurs = {
      {"ColClasseCode", 62},         {"ColClasseNom", 92},         {"ColClasseIdentifiant", 62},
      {"ColClasseCalendrier", 168},  {"ColClasseHE", 276},         {"ColClasseLibelleLong", 276},
      {"ColClasseProprietaire", 50}, {"ColClassePresents", 475}};
  auto it = largeurs.find(cle);
  // A key without an entry gets 42 and raises no error, so a misspelt key shows only as a wrong
  // width.
  return it == largeurs.end() ? 42 : it->second;
}

bool ColonneClasseEditable(const std::string& cle, bool consultation, bool droitModifier) {
  if (cle == "ColClasseVisible") return true;
  return !consultation && droitModifier;
}
