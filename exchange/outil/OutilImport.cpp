// exchange-tool import --kind KIND [--sep C] [--header] [--mode N]
//                      [--columns NAME,NAME,...] (--check | --run) FILE...
//
// Imports text files into a new base held in memory (the supervisor
// connected, the default records made), one after the other. Texts are the
// translation keys themselves (no language module is loaded).
//   --check  the check pass of each file: one JSON line per logged cell,
//            {"fichier", "ligne", "colonne", "cellule", "action", "motif",
//            "ligne_ignoree", "non_importee"} (action and reason keys, empty
//            for a cell read as it stands);
//   --run    the check pass then the import pass of each file: one JSON
//            line per file, {"fichier", "crees", "modifies", "ignorees",
//            "rapport"}.
// The columns are the kind's default import columns, or the fields named by
// --columns (key names, "" for a free column) at columns 1, 2 ...
#include <cstdio>
#include <string>
#include <vector>

#include "data/courses/InstallationCours.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "exchange/catalogue/DonneesImportExport.h"
#include "exchange/import/ControlesImport.h"
#include "exchange/import/ExecutionImport.h"
#include "exchange/outil/OutilCommun.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "netlib/NetHooks.h"
#include "platform/CodePages.h"

namespace {

bool OuvrirBaseVide() {
  LibererTablesUtilisateurs();
  NomFichierUtilisateurs.clear();
  InitialiserBaseUtilisateurs("");
  InstallerModeTravail();
  ChargerBaseUtilisateurs(nullptr, nullptr);
  if (ConnexionUtilisateur("SPR", "") != 0) return false;
  NouveauxParametresBase(45000);
  InitialiserParametresEtablissement();
  InstallerDonneesCours();
  CreerToutesLesTables();
  CreerStructuresParDefaut();
  return true;
}

std::vector<std::string> Separer(const std::string& texte) {
  std::vector<std::string> noms;
  std::string courant;
  for (char c : texte) {
    if (c == ',') {
      noms.push_back(courant);
      courant.clear();
    } else {
      courant += c;
    }
  }
  noms.push_back(courant);
  return noms;
}

int Usage() {
  std::fprintf(stderr,
               "usage: exchange-tool import --kind KIND [--sep C] [--header] [--mode N] [--columns A,B,...] "
               "(--check | --run) FILE...\n");
  return 2;
}

}  // namespace

bool OuvrirBaseVideOutil() { return OuvrirBaseVide(); }

int ImporterFichiers(const std::vector<std::string>& args) {
  std::string genre, separateur, colonnes;
  bool verifier = false, executer = false, entete = false, avecColonnes = false;
  int mode = 0;
  std::vector<std::string> fichiers;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool suivant = i + 1 < args.size();
    if (a == "--kind" && suivant) genre = args[++i];
    else if (a == "--sep" && suivant) separateur = args[++i];
    else if (a == "--mode" && suivant) mode = std::stoi(args[++i]);
    else if (a == "--columns" && suivant) colonnes = args[++i], avecColonnes = true;
    else if (a == "--header") entete = true;
    else if (a == "--check") verifier = true;
    else if (a == "--run") executer = true;
    else if (!a.empty() && a[0] != '-') fichiers.push_back(a);
    else return Usage();
  }
  if (genre.empty() || verifier == executer || fichiers.empty()) return Usage();
  TListeDonneesImportExportZV& liste = ListeDonneesImportExport();
  TDonneeImportExport* donnee = nullptr;
  for (TDonneeImportExport* d : liste.DonneesOffertes(GIE_Import))
    if (d->Nom == genre) donnee = d;
  if (!donnee) {
    std::fprintf(stderr, "exchange-tool: no import kind \"%s\"\n", genre.c_str());
    return 2;
  }
  if (avecColonnes) {
    for (TChampImportExport* c : donnee->TousLesChamps()) c->SetPosition(GIE_Import, 0, 0);
    int colonne = 0;
    for (const std::string& nom : Separer(colonnes)) {
      ++colonne;
      if (nom.empty()) continue;
      TChampImportExport* c = donnee->ChercherChampParNom(Utf8ToCodePage(1252, nom));
      if (!c) {
        std::fprintf(stderr, "exchange-tool: no field \"%s\" in %s\n", nom.c_str(), genre.c_str());
        return 2;
      }
      c->SetPosition(GIE_Import, 0, colonne);
    }
  }
  liste.AvecEntete = entete;
  liste.Separateur = separateur.empty() ? 0 : std::uint8_t(separateur[0]);
  liste.ModeImport = std::uint8_t(mode);
  TexteDeCleHook = [](const std::string& cle, Integer) { return cle; };
  AfficherMessageHook = [](Integer, const std::string&, const std::string&, Integer) { return ID_Oui; };
  if (!OuvrirBaseVide()) {
    std::fprintf(stderr, "exchange-tool: the base could not be made\n");
    return 1;
  }
  int resultat = 0;
  for (const std::string& nom : fichiers) {
    TExecutionImport run(donnee->Identifiant);
    run.NomFichier = nom;
    run.ToutVisualiser = true;
    if (run.Verifier() != StatutFait) {
      std::fprintf(stderr, "exchange-tool: %s cannot be read\n", nom.c_str());
      resultat = 1;
      continue;
    }
    if (verifier) {
      for (const TEntreeErreurImport& e : EntreesErreurImport()) {
        const std::size_t fin = e.Message.find("\r\n");
        const std::string action = fin == std::string::npos ? e.Message : e.Message.substr(0, fin);
        const std::string motif = fin == std::string::npos ? "" : e.Message.substr(fin + 2);
        std::printf(
            "{\"fichier\": %s, \"ligne\": %u, \"colonne\": %u, \"cellule\": %s, \"action\": %s, \"motif\": %s, "
            "\"ligne_ignoree\": %s, \"non_importee\": %s}\n",
            JsonOutil(nom).c_str(), e.Ligne, e.Colonne, JsonOutil(e.TexteCellule).c_str(), JsonOutil(action).c_str(),
            JsonOutil(motif).c_str(), e.LigneIgnoree ? "true" : "false", e.NonImporte ? "true" : "false");
      }
      continue;
    }
    run.ImporterSansControle();
    std::printf("{\"fichier\": %s, \"crees\": %d, \"modifies\": %d, \"ignorees\": %d, \"rapport\": %s}\n",
                JsonOutil(nom).c_str(), CompteursImport.Crees, CompteursImport.Modifies, NbLignesIgnorees,
                JsonOutil(run.Rapport()).c_str());
  }
  return resultat;
}
