// web-tool seed --folder site/      a fixture publication (PNG and descriptors)
// web-tool produce --folder site/ [--kind 0|2|5]
//                                   the site's pages and data files
//
// The resources are the tool's own: identifiers 12 and 7 are teachers (7's
// name holds a backslash, quotes, "</script>" and a line break), 30 a class,
// 31 its TD part, 40 a room; any other identifier is left out.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "web/Descripteurs.h"
#include "web/DossierPublication.h"
#include "web/OutilsPublication.h"
#include "web/ProducteurPages.h"

namespace fs = std::filesystem;

namespace {

// Genre uses the same codes as --kind, plus 3 for the TD part, which the usage line does not
// offer. Libelle holds single-byte accented text, not UTF-8: \xC9 is one byte for the capital E
// acute.
struct TRessourceOutil {
  Cardinal Identifiant;
  Byte Genre;
  const char* Libelle;
};

// The literal is cut after \xC9 because a hex escape takes every hex digit that follows: joined to
// "CO", the C would be read as part of the escape. Keep the cut when editing; "\xE9" "diteur"
// below needs it for its d.
const TRessourceOutil RessourcesOutil[] = {
    {12, 0, "DUPONT Marie"},
    {7, 0, "O'Brien \\ \"Jo\" </script><b>x</b>\r\nseconde ligne"},
    {30, 2, "TERM \xC9" "CO"},
    {31, 3, "TERM \xC9" "CO_TD1"},
    {40, 5, "Salle 101"},
};

const std::map<std::string, std::string> TextesOutil = {
    {"SupWebHeadTitle", "Emplois du temps"},
    {"SupWebMetaDescription", "Emplois du temps publi\xE9s"},
    {"SupWebMetaKeyWords", "emploi du temps, planning"},
    {"SuWebEmploiDuTempsMaj", "Emplois du temps"},
    {"SuWebMiseAJour", "Mis \xE0 jour le "},
    {"SupWebRechercheParMin", "Rechercher par :"},
    {"SupWebChoisirPeriode", "P\xE9riode :"},
    {"SupWebSelecPeriode", "Choisissez une p\xE9riode"},
    {"SupWebSignatureQuillonEmploi", "Publi\xE9 avec Quillon"},
    {"SupWebSignatureUrlTitre", "Le site de l'\xE9" "diteur"},
    {"SupWebSignatureQuillonEditeur", "Quillon Savaret"},
    {"SupConstEnseignants11", "Enseignants"},
    {"SupConstDiplomes8", "Classes"},
    {"SupConstSalles6", "Salles"},
    {"SupGestImpHtmlChoisirEnseignant", "Enseignant :"},
    {"SupGestImpHtmlChoisirDiplome", "Classe :"},
    {"SupGestImpHtmlChoisirSalle", "Salle :"},
    {"SupGestImpHtmlSelectionnezEnseignant", "Choisissez un enseignant"},
    {"SupGestImpHtmlSelectionnezDiplome", "Choisissez une classe"},
    {"SupGestImpHtmlSelectionnezSalle", "Choisissez une salle"},
};

// A 2x2 PNG.
const unsigned char Png[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xFD, 0xD4, 0x9A, 0x73, 0x00, 0x00, 0x00,
    0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x44, 0x0C, 0x60, 0xF2, 0x3F, 0x00,
    0x1B, 0xF2, 0x03, 0xFD, 0xF3, 0xE7, 0x4B, 0xB1, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42,
    0x60, 0x82};

// Parent folders are made first because opening an ofstream does not create them. Binary mode
// keeps the PNG bytes from being altered by line-end translation. An existing file is replaced, so
// seeding can be repeated in the same folder.
void Ecrire(const fs::path& chemin, const std::string& octets) {
  fs::create_directories(chemin.parent_path());
  std::ofstream(chemin, std::ios::binary).write(octets.data(), std::streamsize(octets.size()));
}

// One resource published over the given weeks, one grid per listed week set.
void Publier(const fs::path& racine, Cardinal identifiant, Byte genre,
             std::initializer_list<TypeDomaineHebdomadaire> grilles, bool avecRenvois) {
  // Union of the week sets seen so far; it names the descriptor after the loop.
  TypeDomaineHebdomadaire tout;
  TListeGrillesPubliees liste;
  const fs::path dossier = racine / DossierDeGenre(genre);
  for (const TypeDomaineHebdomadaire& s : grilles) {
    tout += s;
    TGrillePubliee g;
    // The same radical goes into the descriptor entry and names the image, so the two must stay
    // equal for a grid to be matched with its PNG.
    g.Radical = RadicalFichier(genre, identifiant, 'S', CodeSemaines(s));
    g.PoliceNom = "Arial";
    g.PoliceTaille = 8;
    if (avecRenvois)
      g.Renvois.push_back({"Renvois de la grille",
                           {LibelleEnHtml("Cours d\xE9plac\xE9 \\ \"salle\" </script>"), LibelleEnHtml("Ligne 2")}});
    liste.push_back(g);
    // The length is passed explicitly because the image contains zero bytes, where a plain
    // C-string conversion would stop.
    Ecrire(dossier / (g.Radical + ".png"), std::string(reinterpret_cast<const char*>(Png), sizeof Png));
  }
  // One descriptor covers all the grids. For resource 12, sets {1} and {2} give two PNG files,
  // then one .xml named after weeks 1 to 2 that lists both.
  Ecrire(dossier / (RadicalFichier(genre, identifiant, 'S', CodeSemaines(tout)) + ".xml"), EcrireInfos({}, liste));
}

int Usage() {
  std::fputs("usage: web-tool seed|produce --folder <dossier> [--kind 0|2|5]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string commande = argv[1];
  std::string dossier;
  Byte genre = 0;
  // Options are read as name and value pairs after the command; if one is repeated, the last value
  // wins.
  for (int i = 2; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--folder") == 0) dossier = argv[i + 1];
    else if (std::strcmp(argv[i], "--kind") == 0) genre = Byte(std::atoi(argv[i + 1]));
    else return Usage();
  }
  // The folder is mandatory. Trailing slashes are then dropped, so "site/" becomes "site" and the
  // path built for produce is "site/index.htm"; a lone "/" is kept.
  if (dossier.empty()) return Usage();
  while (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();

  // A key absent from the table comes back as its own text, which makes a missing label visible in
  // the output.
  TexteDeCleHook = [](const std::string& cle, Integer) {
    const auto t = TextesOutil.find(cle);
    return t == TextesOutil.end() ? cle : t->second;
  };
  const TDateTime premiereDate = EncodeDate(2026, 8, 31);
  ServicesPublication.PremiereDate = [premiereDate] { return premiereDate; };
  ServicesPublication.Version = [] { return std::string("6.0.7.2"); };
  // The date is captured by value because the lambda is stored outside main's local variables.
  ServicesPublication.LibellePeriode = [premiereDate](const TypeDomaineHebdomadaire& s) {
    return TMethodesDomaineZV::LibelleDomainePeriode(s, 1, premiereDate, 5, "duau d mmmm yyyy");
  };
  // An empty optional marks an unknown identifier.
  ServicesPublication.RessourceParIdentifiant = [](Cardinal identifiant) -> std::optional<TRessourcePubliee> {
    for (const TRessourceOutil& r : RessourcesOutil)
      if (r.Identifiant == identifiant) return TRessourcePubliee{identifiant, r.Genre, r.Libelle, {}};
    return std::nullopt;
  };

  // Exit codes: 0 on success, 1 when an exception such as a filesystem error is caught, 2 for
  // wrong usage.
  try {
    if (commande == "seed") {
      const fs::path racine(dossier);
      Publier(racine, 12, 0, {TypeDomaineHebdomadaire::Intervalle(1, 1), TypeDomaineHebdomadaire::Intervalle(2, 2)},
              true);
      Publier(racine, 7, 0, {TypeDomaineHebdomadaire::Intervalle(1, 5)}, true);
      Publier(racine, 30, 2, {TypeDomaineHebdomadaire::Intervalle(1, 10)}, false);
      Publier(racine, 31, 3, {TypeDomaineHebdomadaire::Intervalle(1, 10)}, false);
      Publier(racine, 40, 5, {TypeDomaineHebdomadaire::Intervalle(3, 4)}, false);
      return 0;
    }
    if (commande == "produce") {
      // Only this command uses the kind, which stays 0 when --kind is not given.
      ProduirePages(genre, dossier + "/index.htm");
      return 0;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "web-tool: %s\n", e.what());
    return 1;
  }
  // Reached when the command is neither seed nor produce.
  return Usage();
}
