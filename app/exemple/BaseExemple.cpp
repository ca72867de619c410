// The sample base the run script opens when it is given none: the "Lycée
// des Exemples" of EtablissementExemple.h, made and placed by the program's
// own routines and written once into the user's data folder as
// "Exemple/Exemple.SMP", with the supervisor's settings file opening it on
// the courses' timetable grids, its courses and resources extracted. Later
// runs find it there and leave it as it is.
//
// A mark beside it ("Exemple.generation") names the making that wrote it.
// A base there without that mark, or with another, was made by an earlier
// making of the sample (without hour labels, a school year or names): it
// is kept as its "_ancien" copy, as the program keeps a base a new one
// replaces, and the sample is made again.
//
//   quillon_base_exemple            # prints the sample base's file name
//   quillon_base_exemple FILE.SMP   # the same at another place
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/exemple/EtablissementExemple.h"
#include "application/OuvertureBase.h"
#include "application/ReglagesUtilisateur.h"
#include "application/SupFichiers.h"
#include "application/SupNetBase.h"
#include "data/courses/InstallationCours.h"
#include "data/courses/SupCompactageCours.h"
#include "data/courses/SupExtractionCours.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "framework/ChangementDeLangue.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "netlib/Session.h"
#include "placement/DonneesPlacement.h"
#include "platform/CodePages.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "web/TablePublication.h"

namespace {

// The making of the sample this program does: raised when what it makes
// changes so much that a sample left by an earlier making must go.
constexpr const char* Generation = "3";

std::string Marque(const std::string& nom) { return ChangeFileExt(nom, ".generation"); }

bool MarqueCourante(const std::string& nom) {
  std::ifstream f(Marque(nom));
  std::string lue;
  return f && std::getline(f, lue) && lue == Generation;
}

bool Installer() {
  // The texts the base keeps (civilities, calendars) are the language
  // module's: in the build, it is beside the program, one folder up.
  if (FindShippedFile("Config.lng").empty()) TImplChangementDeLangue::SetRepertoire(ExecutableFolder() + "../");
  if (!DemarrerTraduction()) {
    std::fprintf(stderr, "quillon_base_exemple: %s\n", MessageModuleDeRessourcesAbsent().c_str());
    return false;
  }
  InscrireFormatterBase();
  InstallerOuvertureBase();
  // The web publication's table, in the base's files as the program writes them.
  InstallerTablePublication();
  FabriqueNetBaseHook = [] { return new TSupNetBaseUtilisateur(); };
  // Nobody answers: a question is answered yes (replacing an earlier
  // sample), any other message written out.
  AfficherMessageHook = [](Integer, const std::string& texte, const std::string&, Integer boutons) {
    if (boutons & MB_Oui) return ID_Oui;
    std::fprintf(stderr, "quillon_base_exemple: %s\n", AnsiToUtf8(texte).c_str());
    return ID_OK;
  };
  // The supervisor of an empty users base kept in memory.
  NomFichierUtilisateurs.clear();
  InitialiserBaseUtilisateurs("");
  InstallerModeTravail();
  ChargerBaseUtilisateurs(nullptr, nullptr);
  if (ConnexionUtilisateur("SPR", "") != 0) return false;
  InstallerDonneesCours();
  InstallerFusionEtFractionnement();
  InstallerExtractionCours();
  InstallerPlacement();
  InstallerReglagesUtilisateur();
  NouveauxParametresBase();
  InitialiserParametresEtablissement();
  return NetBaseNumero(0) != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string nom =
      argc > 1 ? std::string(argv[1]) : IncludeTrailingPathDelimiter(UserDataFolder()) + "Exemple/Exemple.SMP";
  if (std::filesystem::exists(nom) && MarqueCourante(nom)) {
    std::printf("%s\n", nom.c_str());
    return 0;
  }
  std::filesystem::create_directories(std::filesystem::path(nom).parent_path());
  if (!Installer()) {
    std::fprintf(stderr, "quillon_base_exemple: the program's data could not be set up\n");
    return 1;
  }
  // An earlier making's sample, perhaps changed by its user, becomes its
  // "_ancien" copy as the new base replaces it.
  if (std::filesystem::exists(nom))
    std::fprintf(stderr, "quillon_base_exemple: the earlier sample base %s is kept as its \"_ancien\" copy\n",
                 nom.c_str());
  const std::string erreur = CreerBaseExemple(nom, Date());
  if (!erreur.empty()) {
    std::fprintf(stderr, "quillon_base_exemple: %s could not be made: %s\n", nom.c_str(), erreur.c_str());
    return 1;
  }
  std::ofstream(Marque(nom)) << Generation << "\n";
  std::printf("%s\n", nom.c_str());
  return 0;
}
