// The sample base the run script opens when it is given none: a fictional
// establishment made by the project's base generator (the one the
// benchmarks use: teachers, rooms, levels and classes split into their TD
// parts, subjects and a few hundred courses), placed by the program's own
// automatic placement, and written once into the user's data folder as
// "Exemple/Exemple.SMP", with the supervisor's settings file opening it on
// the courses' timetable grids, its courses and resources extracted. Later
// runs find it there and leave it as it is.
//
//   quillon_base_exemple            # prints the sample base's file name
//   quillon_base_exemple FILE.SMP   # the same at another place
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "application/OuvertureBase.h"
#include "application/ReglagesUtilisateur.h"
#include "application/SupNetBase.h"
#include "application/Version.h"
#include "data/courses/InstallationCours.h"
#include "data/courses/SupCompactageCours.h"
#include "data/courses/SupExtractionCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "netlib/Session.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupCalcu.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "tests/placement/BaseGeneree.h"
#include "web/TablePublication.h"

namespace {

constexpr int NombreCours = 300;
constexpr unsigned Graine = 25;

// Every named resource gets its own line of the resource lists (its
// relation with itself, extracted when made), which the generator, making
// its teachers, rooms and groups straight in the resource table, leaves out.
void DonnerLignesPropres() {
  std::vector<Cardinal> sansLigne;
  UniteRessources.PourChaque([&sansLigne] {
    const Cardinal r = UniteRessources.Courant();
    if (!EstRessourceSansNom() && !ExisteRelationPropre(r)) sansLigne.push_back(r);
    return false;
  });
  for (Cardinal r : sansLigne) (void)CreerRelation(r, r);
}

bool Creer(const std::string& nom) {
  InscrireFormatterBase();
  InstallerOuvertureBase();
  // The web publication's table, in the base's files as the program writes them.
  InstallerTablePublication();
  FabriqueNetBaseHook = [] { return new TSupNetBaseUtilisateur(); };
  // The supervisor of an empty users base kept in memory.
  NomFichierUtilisateurs.clear();
  InitialiserBaseUtilisateurs("");
  InstallerModeTravail();
  ChargerBaseUtilisateurs(nullptr, nullptr);
  (void)ConnexionUtilisateur("SPR", "");
  TexteDeCleHook = [](const std::string& cle, Integer) { return cle; };
  InstallerDonneesCours();
  InstallerFusionEtFractionnement();
  InstallerExtractionCours();
  InstallerPlacement();

  NouveauxParametresBase();
  InitialiserParametresEtablissement();
  ParametresEtablissement.NomEtablissement = "Lyc\xE9" "e des Exemples";
  NouveauxParametresUtilisateur();
  TNetBase* base = NetBaseNumero(0);
  if (base->SetNomFichier(nom) != nullptr) return false;
  base->ChangerVersion(VersionProduit());
  CreerTablesDeLaBase(base);
  CreerStructuresParDefaut();
  basegeneree::GenererPartitions(NombreCours, Graine, 20, 5);
  DonnerLignesPropres();
  LancerPlacementAutomatique(1);
  const bool ecrite = base->Ecrire() == nullptr;
  // The supervisor's settings, read at the first login: the base opens on
  // the courses' list beside their timetable grids rather than on the
  // subjects' list, with what is extracted now (every course and subject,
  // the teachers', rooms' and classes' lines) extracted again.
  InstallerReglagesUtilisateur();
  ParametresUtilisateur()->ModifierOngletEtAffichagePrincipal("COURS", "GRILLEOWK");
  EcrireReglagesUtilisateur(base);
  CodeUtilisateurConnecte.clear();
  return ecrite;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string nom =
      argc > 1 ? std::string(argv[1]) : IncludeTrailingPathDelimiter(UserDataFolder()) + "Exemple/Exemple.SMP";
  if (!std::filesystem::exists(nom)) {
    std::filesystem::create_directories(std::filesystem::path(nom).parent_path());
    if (!Creer(nom)) {
      std::fprintf(stderr, "quillon_base_exemple: %s could not be written\n", nom.c_str());
      return 1;
    }
  }
  std::printf("%s\n", nom.c_str());
  return 0;
}
