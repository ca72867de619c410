// exchange-tool velbrik --out DIR --date YYYY-MM-DD [--fail] [--awkward]
//
// Builds a small base in memory (classes 6A, 6B and 6C with TD part "6A
// TD"; placed courses of 6A+6B over weeks 1-3, of 6A alone over weeks 2-3,
// of 6C and its TD part in week 4), runs the Velbrik export into DIR (mode
// 1, the groups deleted) dated DATE, and prints one JSON line:
// {"reussi", "cours_exportes", "groupes_crees", "egal"}, "egal" telling
// whether the courses, their links and the groups read the same before and
// after the run. With --fail the run is stopped by an error after the
// preparation ("egal" must still be true). With --awkward the classes'
// names hold a comma, quotes, a semicolon, a backslash, a line break, a
// tab, blanks around and Windows-1252 letters, and a teacher of 30
// accented letters and a room without a name are added.
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "exchange/outil/OutilCommun.h"
#include "exchange/velbrik/ExportVelbrik.h"
#include "platform/SysUtils.h"

namespace {

std::string EtatBase() {
  std::vector<std::string> lignes;
  TypeCours c{};
  TypeRelationCours r{};
  for (Cardinal n = 1; n <= XiNombreFiches(TableCours()) + 64; ++n) {
    if (!XiCopierFiche(TableCours(), n, &c)) continue;
    std::ostringstream l;
    l << int(c.Genre) << '/' << int(c.Etat) << '/' << c.Place << '/';
    for (Byte b : c.Semaines.Octets) l << int(b) << '.';
    std::vector<std::string> liens;
    for (Cardinal k = 1; k <= XiNombreFiches(TableRelationsCours()) + 64; ++k) {
      if (!XiCopierFiche(TableRelationsCours(), k, &r) || r.Cours != n) continue;
      std::ostringstream x;
      XiLire(Ressources(), r.Ressource);
      x << NomRessourceCourante() << ':';
      for (Byte b : r.Semaines.Octets) x << int(b) << '.';
      liens.push_back(x.str());
    }
    std::sort(liens.begin(), liens.end());
    for (const auto& x : liens) l << ' ' << x;
    lignes.push_back(l.str());
  }
  std::sort(lignes.begin(), lignes.end());
  std::string etat;
  for (const auto& l : lignes) etat += l + '\n';
  for (Cardinal n = 1; n <= XiNombreFiches(Ressources()) + 64; ++n)
    if (XiLire(Ressources(), n) && Ressources()->Genre == GenreGroupe)
      etat += NomRessourceCourante() + "(" + std::to_string(NombreMembresDuGroupe(n)) + ")\n";
  return etat + std::to_string(XiNombreFiches(TableRelationsCours()));
}

Cardinal Classe(TGenreRessource genre, const std::string& nom) {
  InitialiserRessource(genre, 0);
  EcrireChaineCourte(Ressources()->Nom, 30, nom);
  Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
  UniteRessources.Ajouter();
  return XiNumeroCourant(Ressources());
}

void CoursPlace(Integer de, Integer a, const std::vector<Cardinal>& publics) {
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(de, a);
  if (!CreerCours(1, 2, 0, false, semaines, semaines)) throw std::runtime_error("course");
  const Cardinal c = CoursCourant();
  for (Cardinal r : publics) AjouterRessourceAuCours(c, r, semaines);
  LireCours(c);
  TableCours()->Etat = EC_Place;
  TableCours()->Place = 3;
  ModifierCoursCourant();
}

}  // namespace

int ExporterVelbrikOutil(const std::vector<std::string>& args) {
  std::string dossier, date;
  bool echec = false, delicats = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--out" && i + 1 < args.size()) dossier = args[++i];
    else if (args[i] == "--date" && i + 1 < args.size()) date = args[++i];
    else if (args[i] == "--fail") echec = true;
    else if (args[i] == "--awkward") delicats = true;
    else return 2;
  }
  int an = 0, mois = 0, jour = 0;
  if (dossier.empty() || std::sscanf(date.c_str(), "%d-%d-%d", &an, &mois, &jour) != 3) {
    std::fprintf(stderr, "usage: exchange-tool velbrik --out DIR --date YYYY-MM-DD [--fail] [--awkward]\n");
    return 2;
  }
  if (!OuvrirBaseVideOutil()) return 1;
  const Cardinal a = Classe(GenreClasse, delicats ? "6A, \"l\xE9gumes\"; \\ \x80\x9C" : "6A");
  const Cardinal b = Classe(GenreClasse, delicats ? "6B\r\nsuite\tTAB" : "6B");
  const Cardinal c = Classe(GenreClasse, delicats ? "  6C  " : "6C");
  if (delicats) {
    Classe(GenreProfesseur, std::string(30, '\xE9'));
    Classe(GenreSalle, "");
  }
  const Cardinal td = Classe(GenrePartieTD, "6C TD");
  CoursPlace(1, 3, {a, b});
  CoursPlace(2, 3, {a});
  CoursPlace(4, 4, {c, td});
  const std::string avant = EtatBase();
  std::vector<TGroupeEtComposition> groupes;
  TRapportExportVelbrik r;
  try {
    r = ExporterVersVelbrik(dossier, 1, groupes, EncodeDate(Word(an), Word(mois), Word(jour)), {}, [echec] {
      if (echec) throw std::runtime_error("failure injected");
    });
  } catch (const std::runtime_error&) {
    r.Reussi = false;
    // The run left before the groups choice: its groups stay; delete them
    // to compare.
    for (const auto& g : groupes)
      if (AllerRessourceCodeNom(GenreGroupe, "", g.Nom)) SupprimerRessourceNumero(XiNumeroCourant(Ressources()));
  }
  std::printf("{\"reussi\": %s, \"cours_exportes\": %zu, \"groupes_crees\": %zu, \"egal\": %s}\n",
              r.Reussi ? "true" : "false", r.CoursExportes.size(), groupes.size(),
              EtatBase() == avant ? "true" : "false");
  return 0;
}
