// The courses of a base as the data layer reads them, one line each: its
// identifier, its state, whether that state is a place, the day (0 the
// grid's first) and the place in that day it starts on, its duration in
// places and its subject's code ("-" for the nameless subject).
//
// With --json, what the journeys (tests/app/parcours/) check of a saved
// base, as one JSON object in UTF-8: the subjects (code, name), the
// resources by kind (teachers, groups, classes, parts, rooms: name, first
// name, code, entered headcount or capacity; a part, the record numbers of
// the resources it is linked to), the courses (identifier,
// state, placed or not, day, place in the day, duration, place mode,
// subject's code and name, the names of their resources by kind), the
// students (name, first name, sex: 0 male, 1 female), the hour labels of
// the day's places, the lunch break kept (on or off, its first and last
// places, for whom: 1 the teachers, 28 the classes and their parts) and,
// from the supervisor's settings file, the tab and display the base opens
// on, what it extracts (subjects, courses, the resources of each kind) and
// the shown columns of each list of the screen in their order (by the
// column catalogue's list number: 0 subjects, 4 teachers, 6 groups, 8
// classes, 10 rooms, 12 students, 14 courses).
//
//   quillon_cours_base FILE.SMP
//   quillon_cours_base --json FILE.SMP
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "application/OuvertureBase.h"
#include "application/ReglagesUtilisateur.h"
#include "application/SupNetBase.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/InstallationCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/courses/TypeCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Resultat.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "netlib/Session.h"
#include "platform/CodePages.h"
#include "viewmodel/grid/LignesAffichageReglages.h"
#include "viewmodel/lists/ColonnesReglages.h"
#include "viewmodel/lists/ServicesReglages.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"
#include "viewmodel/settings/Services.h"
#include "web/TablePublication.h"

namespace {

// A JSON string of an ANSI text.
std::string Json(const std::string& ansi) {
  const std::string utf8 = AnsiToUtf8(ansi);
  std::string r = "\"";
  for (unsigned char c : utf8) {
    if (c == '"' || c == '\\') {
      r += '\\';
      r += char(c);
    } else if (c < 0x20) {
      char u[8];
      std::snprintf(u, sizeof u, "\\u%04x", c);
      r += u;
    } else {
      r += char(c);
    }
  }
  return r + "\"";
}

const char* NomGenre(Byte genre) {
  switch (genre) {
    case GenreProfesseur: return "professeurs";
    case GenreGroupe: return "groupes";
    case GenreClasse: return "classes";
    case GenrePartieTD: return "parties_td";
    case GenrePartieOption: return "parties_option";
    case GenreSalle: return "salles";
    default: return "autres";
  }
}

// The shown columns of the screen lists (even catalogue list numbers) in
// position order, as JSON members "list": [keys].
std::string ColonnesAffichees() {
  std::map<Byte, std::vector<std::string>> listes;
  if (TableColonnes)
    for (bool lu = XiPremier(TableColonnes, IndexColonnesPosition); lu;
         lu = XiSuivant(TableColonnes, IndexColonnesPosition))
      if (TableColonnes->Liste % 2 == 0 && (TableColonnes->Options & OptionColonneAffichee) && !EstColonneBidon())
        listes[TableColonnes->Liste].push_back(Json(CleColonne()));
  std::string j;
  for (const auto& [liste, cles] : listes) {
    j += std::string(j.empty() ? "" : ", ") + "\"" + std::to_string(unsigned(liste)) + "\": [";
    for (std::size_t i = 0; i < cles.size(); ++i) j += (i ? ", " : "") + cles[i];
    j += "]";
  }
  return j;
}

// How many records the settings extract: the subjects, the resources by
// kind (their own lines) and the courses.
std::string JsonExtraits() {
  Integer matieres = 0, cours = 0;
  std::map<std::string, Integer> ressources;
  for (Cardinal m = 1; m <= XiNombreFiches(TableMatieres()); ++m)
    if (XiLire(TableMatieres(), m) && TableMatieres()->Extraite) ++matieres;
  for (Cardinal r = 1; RelationsRessources() && r <= XiNombreFiches(RelationsRessources()); ++r)
    if (XiLire(RelationsRessources(), r) && RelationsRessources()->Extraction &&
        RelationsRessources()->Ressource1 == RelationsRessources()->Ressource2)
      ++ressources[NomGenre(RelationsRessources()->Genre1)];
  PourChaqueCours([&cours] {
    cours += TableCours()->Extrait != 0;
    return false;
  });
  std::string j = "{\"matieres\": " + std::to_string(matieres) + ", \"cours\": " + std::to_string(cours);
  for (const auto& [genre, n] : ressources) j += ", \"" + genre + "\": " + std::to_string(n);
  return j + "}";
}

void EcrireJson(TNetBase* base) {
  std::string j = "{\"matieres\": [";
  std::map<Cardinal, std::string> matieres;
  bool premier = true;
  for (Cardinal m = 1; m <= XiNombreFiches(TableMatieres()); ++m) {
    if (!XiLire(TableMatieres(), m)) continue;
    const std::string code = CodeMatiereCourante(), nom = LibelleMatiereCourante();
    matieres[m] = code;
    j += std::string(premier ? "" : ", ") + "{\"numero\": " + std::to_string(m) + ", \"code\": " + Json(code) +
         ", \"nom\": " + Json(nom) + "}";
    premier = false;
  }
  j += "], \"ressources\": {";
  std::map<std::string, std::vector<std::string>> parGenre;
  std::map<Cardinal, std::pair<Byte, std::string>> ressources;
  for (Cardinal r = 1; r <= XiNombreFiches(Ressources()); ++r) {
    if (!XiLire(Ressources(), r)) continue;
    const Byte genre = Ressources()->Genre;
    const std::string nom = NomRessourceCourante();
    ressources[r] = {genre, nom};
    std::string entree = "{\"numero\": " + std::to_string(r) + ", \"nom\": " + Json(nom) +
                         ", \"prenom\": " + Json(PrenomRessourceCourante()) +
                         ", \"code\": " + Json(CodeRessourceCourante()) +
                         ", \"effectif\": " + std::to_string(Ressources()->EffectifSaisi);
    if (genre == GenrePartieTD || genre == GenrePartieOption) {
      std::vector<Cardinal> liees;
      PartiesLiees(r, liees);
      entree += ", \"liees\": [";
      for (std::size_t i = 0; i < liees.size(); ++i) entree += (i ? ", " : "") + std::to_string(liees[i]);
      entree += "]";
    }
    parGenre[NomGenre(genre)].push_back(entree + "}");
  }
  premier = true;
  for (const auto& [genre, liste] : parGenre) {
    j += std::string(premier ? "" : ", ") + "\"" + genre + "\": [";
    for (std::size_t i = 0; i < liste.size(); ++i) j += (i ? ", " : "") + liste[i];
    j += "]";
    premier = false;
  }
  j += "}, \"eleves\": [";
  premier = true;
  for (Cardinal e = 1; Eleves() && e <= XiNombreFiches(Eleves()); ++e) {
    if (!XiLire(Eleves(), e)) continue;
    j += std::string(premier ? "" : ", ") + "{\"numero\": " + std::to_string(e) +
         ", \"nom\": " + Json(LireChaineCourte(Eleves()->Nom, 25)) +
         ", \"prenom\": " + Json(LireChaineCourte(Eleves()->Prenom, 25)) +
         ", \"sexe\": " + std::to_string(Eleves()->Sexe != 0 ? 1 : 0) + "}";
    premier = false;
  }
  j += "], \"cours\": [";
  std::vector<Cardinal> numeros;
  {
    TGardeCours garde;
    PourChaqueCours([&numeros] {
      numeros.push_back(CoursCourant());
      return false;
    });
  }
  const unsigned parJour = unsigned(std::max<Integer>(PlacesParJour(), 1));
  premier = true;
  for (Cardinal numero : numeros) {
    if (!LireCours(numero)) continue;
    const TypeCours c = *TableCours();
    TEnsembleNumeros liees;
    ListerRessourcesDuCoursCourant(liees, TypeDomaineHebdomadaire::Intervalle(1, 52));
    std::map<std::string, std::vector<std::string>> noms;
    for (Cardinal r : NumerosDe(liees)) {
      auto it = ressources.find(r);
      if (it != ressources.end()) noms[NomGenre(it->second.first)].push_back(Json(it->second.second));
    }
    std::string res;
    for (const auto& [genre, liste] : noms) {
      res += std::string(res.empty() ? "" : ", ") + "\"" + genre + "\": [";
      for (std::size_t i = 0; i < liste.size(); ++i) res += (i ? ", " : "") + liste[i];
      res += "]";
    }
    auto m = matieres.find(c.Matiere);
    std::string nomMatiere;
    if (m != matieres.end() && XiLire(TableMatieres(), c.Matiere)) nomMatiere = LibelleMatiereCourante();
    const Cardinal pere = c.Genre == GC_Fils ? CoursPere() : 0;
    const std::string regroupement = NomRegroupement(c.Regroupement), typologie = LibelleTypologieCours(),
                      memo = LibelleMemoCours(0);
    j += std::string(premier ? "" : ", ") + "{\"numero\": " + std::to_string(numero) +
         ", \"adresse\": " + std::to_string(c.Adresse) + ", \"etat\": " + std::to_string(unsigned(c.Etat)) +
         ", \"place\": " + (EtatPlace(c.Etat) ? "true" : "false") +
         ", \"jour\": " + std::to_string(unsigned(c.Place) / parJour) +
         ", \"heure\": " + std::to_string(unsigned(c.Place) % parJour) +
         ", \"duree\": " + std::to_string(unsigned(c.Duree)) +
         ", \"mode_placement\": " + std::to_string(unsigned(c.ModePlace)) +
         ", \"matiere\": " + Json(m != matieres.end() ? m->second : std::string()) +
         ", \"nom_matiere\": " + Json(nomMatiere) + ", \"genre\": " + std::to_string(unsigned(c.Genre)) +
         ", \"pere\": " + std::to_string(pere) + ", \"regroupement\": " + Json(regroupement) +
         ", \"typologie\": " + Json(typologie) + ", \"memo\": " + Json(memo) +
         ", \"protege\": " + (c.Protege ? "true" : "false") +
         ", \"proprietaire\": " + Json(LireChaineCourte(c.Proprietaire, 3)) +
         ", \"effectif\": " + std::to_string(c.Effectif) + ", \"ressources\": {" + res + "}}";
    premier = false;
  }
  j += "], \"libelles_heures\": [";
  for (std::size_t i = 0; i < BlocPreferencesBase.LibellesDebut.size(); ++i)
    j += (i ? ", " : "") + Json(BlocPreferencesBase.LibellesDebut[i].Texte);
  j += "], \"places_par_jour\": " + std::to_string(parJour);
  // The lunch break kept: on or off, its window of places and for whom.
  const TDemiPensionBase& pause = BlocPreferencesBase.DemiPension;
  j += ", \"pause_dejeuner\": {\"active\": " + std::string(pause.Active ? "true" : "false") +
       ", \"premiere\": " + std::to_string(pause.PremierePlace) + ", \"derniere\": " +
       std::to_string(pause.DernierePlace) + ", \"genres\": " + std::to_string(unsigned(pause.GenresRessources)) +
       "}";
  // The supervisor's settings file of the base: the tab and display it
  // opens on, what it extracts, the lists' columns.
  CodeUtilisateurConnecte = "SPR";
  // The blocks the program writes ahead of the tab and display, read by
  // their own readers (a counted block skipped as a sized one would shift
  // everything after it).
  InstallerReglagesUtilisateur();
  InstallerLignesAffichageReglages();
  InstallerColonnesReglages();
  InstallerReglagesServices();
  InstallerReglagesTri();
  LireReglagesUtilisateur(base);
  const TValeursParametresUtilisateur& reglages = ParametresUtilisateur()->Valeurs();
  j += ", \"reglages\": {\"onglet\": " + Json(reglages.OngletPrincipal) +
       ", \"affichage\": " + Json(reglages.AffichagePrincipal) + ", \"extraits\": " + JsonExtraits() +
       ", \"colonnes\": {" + ColonnesAffichees() + "}" +
       // The course blocks' colour (0 subject, 1 typology, 2 site).
       ", \"couleur_cours\": " + std::to_string(int(reglages.ModeCouleurCours)) +
       // The occupation rates' choices (the rates dialog, the rooms' page).
       ", \"occupation\": {\"totale\": " + (reglages.ModeCalculOccupation == 1 ? "true" : "false") +
       ", \"extraits\": " + (reglages.OccupationCompterCoursExtraits ? "true" : "false") +
       ", \"feries\": " + (reglages.OccupationCompterJoursFeries ? "true" : "false") +
       ", \"non_places\": " + (reglages.OccupationCompterCoursNonPlaces ? "true" : "false") + "}" +
       // The services' options (the services display's dialog).
       ", \"services\": {\"non_places\": " + (reglages.CompterCoursNonPlaces ? "true" : "false") +
       ", \"extraits\": " + (reglages.ServicesCoursExtraitsSeulement ? "true" : "false") +
       ", \"feries\": " + (reglages.CompterJoursFeries ? "true" : "false") +
       ", \"sans_rubrique\": " + (reglages.ServicesPasSansEntete ? "true" : "false") +
       ", \"colonne_matiere\": " + (reglages.ServicesAfficherColonneMatiere ? "true" : "false") +
       ", \"rubriques\": " + std::to_string(int(RubriquesServicesEnseignants)) + "}" +
       // The lists' preferences the journeys change.
       ", \"listes\": {\"tous_cours_fils\": " + (reglages.ListeCoursTousCoursFils ? "true" : "false") +
       ", \"ponderation\": " + std::to_string(unsigned(ReglagesConserves.PonderationListeCours)) +
       ", \"nommage_classes\": [" + std::to_string(unsigned(reglages.NommageClasses[0])) + ", " +
       std::to_string(unsigned(reglages.NommageClasses[1])) + "]}}}\n";
  std::fputs(j.c_str(), stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const bool json = argc == 3 && std::strcmp(argv[1], "--json") == 0;
  if (argc != 2 && !json) {
    std::fprintf(stderr, "usage: quillon_cours_base [--json] FILE.SMP\n");
    return 2;
  }
  const char* fichier = argv[argc - 1];
  InscrireFormatterBase();
  InstallerOuvertureBase();
  InstallerTablePublication();
  FabriqueNetBaseHook = [] { return new TSupNetBaseUtilisateur(); };
  TexteDeCleHook = [](const std::string& cle, Integer) { return cle; };
  InstallerDonneesCours();
  NouveauxParametresBase();
  TNetBase* base = NetBaseNumero(0);
  if (base->SetNomFichier(fichier) != nullptr) {
    std::fprintf(stderr, "quillon_cours_base: %s cannot be named\n", fichier);
    return 1;
  }
  if (std::unique_ptr<TErreur> erreur = Garder(base->Lire())) {
    std::fprintf(stderr, "quillon_cours_base: %s could not be read\n", fichier);
    return 1;
  }
  if (!TableCours()) return 1;
  if (json) {
    EcrireJson(base);
    return 0;
  }
  TGardeCours garde;
  PourChaqueCours([] {
    const TypeCours& c = *TableCours();
    const unsigned parJour = unsigned(std::max<Integer>(PlacesParJour(), 1));
    std::string matiere;
    if (TableMatieres() && XiLire(TableMatieres(), c.Matiere)) matiere = CodeMatiereCourante();
    std::printf("%d %u %d %u %u %u %s\n", int(c.Adresse), unsigned(c.Etat), EtatPlace(c.Etat) ? 1 : 0,
                unsigned(c.Place) / parJour, unsigned(c.Place) % parJour, unsigned(c.Duree),
                matiere.empty() ? "-" : matiere.c_str());
    return false;
  });
  return 0;
}
