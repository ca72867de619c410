/*
 * Gives a test run its own folder, hands out paths inside it and remembers them, so that clean-up
 * touches only those files and the folder. The constructor sets dossier_, Fichier and Retenir fill
 * fichiers_, and Nettoyer empties the list, so it belongs at the end of a run. PreparerFichierBase
 * uses the same object to unpack an archive into that folder. The other functions keep no state:
 * they look for bases on disk, write the report, or turn the work group and the ticked options
 * into the ordered lists to test.
 */
#include "display/main/SortieTestsAffichage.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <system_error>

#include "application/ArchiveBase.h"
#include "display/ObjetAffichage.h"
#include "framework/DocumentXML.h"

namespace fs = std::filesystem;

namespace {

// Names run from Test-0001 to Test-10000: %04d pads to four digits but keeps a fifth, and the
// longest name still fits the 16 bytes of nom.
constexpr int EssaisDossierMaximum = 10000;

// Changes ASCII letters only, whatever the locale; the bytes of accented letters stay as they are.
// Enough for comparing extensions: ".Zip" gives ".ZIP".
std::string Majuscules(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

}  // namespace

TSortieTestsAffichage::TSortieTestsAffichage(const fs::path& racine) {
  fs::create_directories(racine);
  for (int n = 1; n <= EssaisDossierMaximum; ++n) {
    char nom[16];
    std::snprintf(nom, sizeof nom, "Test-%04d", n);
    // create_directory answers false when the name exists, whatever it is
    // (a folder, a file, a link): only a folder made here is used.
    std::error_code ec;
    if (fs::create_directory(racine / nom, ec)) {
      dossier_ = racine / nom;
      return;
    }
    // A false answer means either a taken name, and the next number is tried, or a real failure
    // such as missing rights, which would repeat for each number. Nothing found under the name
    // tells the second case. symlink_status looks at the link itself, so a dangling link counts as
    // taken.
    std::error_code ecEtat;
    if (fs::symlink_status(racine / nom, ecEtat).type() == fs::file_type::not_found)
      throw fs::filesystem_error("cannot make the run folder", racine / nom, ec);
  }
  throw fs::filesystem_error("no free run folder", racine, std::make_error_code(std::errc::file_exists));
}

std::string NomFichierSur(const std::string& nom) {
  std::string s = nom;
  // The cast matters where char is signed: without it, bytes from 0x80 up would be negative, fall
  // under 0x20 and turn accented letters into '_'.
  for (char& c : s)
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) c = '_';
  // An empty name also finds no character other than a dot and becomes "_", so the result is never
  // empty.
  if (s.find_first_not_of('.') == std::string::npos) s = "_";
  return s;
}

fs::path TSortieTestsAffichage::Fichier(const std::string& nom) {
  fs::path p = dossier_ / NomFichierSur(nom);
  // The path is remembered before the file exists; asking twice for a name gives the same path and
  // one entry.
  if (std::find(fichiers_.begin(), fichiers_.end(), p) == fichiers_.end()) fichiers_.push_back(p);
  return p;
}

void TSortieTestsAffichage::Retenir(const fs::path& fichier) {
  // The parent is compared as a path, not on disk: the file must be spelled as dossier_ plus a
  // name, and one in a deeper folder is ignored.
  if (fichier.parent_path() == dossier_ && std::find(fichiers_.begin(), fichiers_.end(), fichier) == fichiers_.end())
    fichiers_.push_back(fichier);
}

void TSortieTestsAffichage::Nettoyer() {
  std::error_code ec;
  // Files go before the folder, which can only be removed once empty. Failures go to ec and are
  // not raised; a file that is already gone is passed over.
  for (const fs::path& p : fichiers_)
    if (fs::symlink_status(p, ec).type() == fs::file_type::regular) fs::remove(p, ec);
  fichiers_.clear();
  if (fs::symlink_status(dossier_, ec).type() == fs::file_type::directory && fs::is_empty(dossier_, ec))
    fs::remove(dossier_, ec);
}

std::vector<fs::path> TrouverFichiersBases(const fs::path& dossier) {
  std::vector<fs::path> fichiers;
  std::error_code ec;
  if (fs::symlink_status(dossier, ec).type() != fs::file_type::directory) return fichiers;
  // Links are neither followed nor listed, so the walk cannot leave the folder.
  for (fs::recursive_directory_iterator it(dossier, fs::directory_options::skip_permission_denied, ec), fin;
       !ec && it != fin; it.increment(ec)) {
    // The entry's own status is read, so a link is not taken for its target. An error here skips
    // one entry, while an error in increment ends the walk with what was found so far.
    const fs::file_status etat = it->symlink_status(ec);
    if (ec || etat.type() != fs::file_type::regular) continue;
    const std::string extension = Majuscules(it->path().extension().string());
    if (extension == ".SMP" || extension == ".ZIP") fichiers.push_back(it->path());
  }
  // The system lists entries in no fixed order; sorting makes two runs take the bases in the same
  // order.
  std::sort(fichiers.begin(), fichiers.end());
  return fichiers;
}

std::vector<fs::path> SousDossiers(const fs::path& dossier) {
  std::vector<fs::path> dossiers;
  std::error_code ec;
  if (fs::symlink_status(dossier, ec).type() != fs::file_type::directory) return dossiers;
  for (fs::directory_iterator it(dossier, fs::directory_options::skip_permission_denied, ec), fin; !ec && it != fin;
       it.increment(ec)) {
    // A separate error code keeps one unreadable entry from ending the loop, which tests ec.
    std::error_code e;
    if (it->symlink_status(e).type() == fs::file_type::directory) dossiers.push_back(it->path());
  }
  std::sort(dossiers.begin(), dossiers.end());
  return dossiers;
}

fs::path PreparerFichierBase(TSortieTestsAffichage& sortie, const fs::path& fichier, Integer numero,
                             std::string& erreur) {
  erreur.clear();
  if (Majuscules(fichier.extension().string()) != ".ZIP") return fichier;
  // The number keeps apart archives of the same name from different folders: BASE.ZIP taken as
  // number 3 gives "3-BASE.SMP".
  const fs::path base = sortie.Fichier(std::to_string(numero) + "-" + fichier.stem().string() + ".SMP");
  TRapportRecuperation rapport;
  const bool lu = RecupererArchive(fichier.string(), base.string(), rapport);
  // Done before the success test, so that files written by a failed unpacking are also removed by
  // Nettoyer.
  for (const std::string& ecrit : rapport.Ecrits) sortie.Retenir(fs::path(ecrit));
  std::error_code ec;
  if (!lu || fs::symlink_status(base, ec).type() != fs::file_type::regular) {
    erreur = rapport.Erreur.empty() ? "no base in " + fichier.filename().string() : rapport.Erreur;
    return {};
  }
  return base;
}

std::vector<std::string> CheminsAffichagesATester(const TGroupeDeTravail* groupe) {
  std::vector<std::string> chemins;
  if (!groupe || !groupe->Onglets()) return chemins;
  const TOnglets* onglets = groupe->Onglets();
  for (Integer i = 0; i < onglets->Nombre(); ++i) {
    const TOnglet* onglet = onglets->Onglet(i);
    // A hidden or unavailable tab drops its displays too, whatever their own state.
    if (!onglet || !onglet->Visible() || !onglet->Disponible() || !onglet->Affichages()) continue;
    const TAffichages* affichages = onglet->Affichages();
    for (Integer j = 0; j < affichages->Nombre(); ++j) {
      const TAffichage* a = affichages->Affichage(j);
      if (a && a->Visible() && a->Disponible()) chemins.push_back(a->Chemin());
    }
  }
  return chemins;
}

std::vector<std::string> ListeNavigation(const std::vector<std::string>& chemins, bool permutations) {
  if (!permutations) return chemins;
  std::vector<std::string> liste;
  // Holds each pair in both directions, so a pair already walked from one end is not walked again
  // from the other. A, B, C gives A B A C A, then B C B, then C: nine entries, with every
  // transition both ways.
  std::set<std::string> vues;
  for (const std::string& a : chemins) {
    liste.push_back(a);
    for (const std::string& b : chemins) {
      if (b == a || vues.count(a + "-" + b)) continue;
      liste.push_back(b);
      liste.push_back(a);
      vues.insert(a + "-" + b);
      vues.insert(b + "-" + a);
    }
  }
  return liste;
}

std::vector<Integer> ResolutionsATester(bool t1024, bool t1280, bool t1600, bool pleinEcran) {
  std::vector<Integer> r;
  if (t1024) r.push_back(0);
  if (t1600) r.push_back(2);
  if (pleinEcran) r.push_back(3);
  // Inserted in front, so 1280 and 1600 ticked give 1, 2; with no tick the list is just 1, never
  // empty.
  if (t1280 || r.empty()) r.insert(r.begin(), 1);
  return r;
}

std::vector<Integer> ModesSelectionATester(bool sans, bool mono, bool multi) {
  std::vector<Integer> m;
  if (mono) m.push_back(1);
  if (multi) m.push_back(2);
  // Same rule as for the resolutions: no tick gives 0 alone, and "sans" with "multi" gives 0, 2.
  if (sans || m.empty()) m.insert(m.begin(), 0);
  return m;
}

std::string NomResolution(Integer code) {
  switch (code) {
    case 0: return "1024";
    case 1: return "1280";
    case 2: return "1600";
    default: return "";
  }
}

std::string NomModeSelection(Integer mode) {
  switch (mode) {
    case 1: return "ET_MONOSELECTION";
    case 2: return "ET_MULTISELECTION";
    // An unknown mode is named like mode 0.
    default: return "ET_NOSELECTION";
  }
}

void EcrireRapportTests(const TypeVersion& version, const fs::path& fichier) {
  TXMLDocument doc;
  doc.SetEncoding("UTF-8");
  doc.SetVersion("1.0");
  doc.SetIndentation(true);
  IXMLNode racine = doc.CreerElementRacine("RAPPORT_BASES");
  IXMLNode logiciel = racine.AddChild("LOGICIEL");
  logiciel.AddChild("NOM").SetText(version.Nom);
  logiciel.AddChild("VERSION").SetText(std::to_string(version.Majeur));
  logiciel.AddChild("SOUSVERSION").SetText(std::to_string(version.Mineur));
  logiciel.AddChild("RELEASE").SetText(std::to_string(version.Release));
  logiciel.AddChild("SOUSRELEASE").SetText(std::to_string(version.Build));
  racine.AddChild("TESTS");
  doc.SaveToFile(fichier.string());
}
