// Zip archives of a base on the disk: the proposed names; an archive that
// unzip accepts and lists with names only; the open base archived keeps its
// lock; a crafted archive (paths, "..", foreign names, a link planted at a
// target) recovered writes only the base's files, and only in the target's
// folder; files already there are replaced only after a yes.
#include "application/ArchiveBase.h"

#include <sys/stat.h>
#include <zip.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>

#include "application/BaseSurDisque.h"
#include "framework/Traduction.h"
#include "platform/CodePages.h"

namespace fs = std::filesystem;

namespace {

std::string Texte(const fs::path& p) {
  const auto o = testsupport::ReadFileBytes(p.string());
  return std::string(o.begin(), o.end());
}

// Runs a shell command; its output, or nullopt when it failed.
std::optional<std::string> Sortie(const std::string& commande, const fs::path& fichier) {
  if (std::system((commande + " > '" + fichier.string() + "' 2>&1").c_str()) != 0) return std::nullopt;
  return Texte(fichier);
}

// An archive holding these (name, content) items, written with libzip.
void ArchiveForgee(const std::string& nom, const std::vector<std::pair<std::string, std::string>>& items) {
  int code = 0;
  zip_t* z = zip_open(nom.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(z, nullptr);
  for (const auto& [item, contenu] : items) {
    if (!item.empty() && item.back() == '/') {
      ASSERT_GE(zip_dir_add(z, item.c_str(), ZIP_FL_ENC_RAW), 0);
      continue;
    }
    zip_source_t* s = zip_source_buffer(z, contenu.data(), contenu.size(), 0);
    ASSERT_GE(zip_file_add(z, item.c_str(), s, ZIP_FL_ENC_RAW), 0) << item;
  }
  ASSERT_EQ(zip_close(z), 0);
}

class ArchiveBase : public testsupport::BaseSurDisque {};

TEST(ArchiveBaseNoms, NomsProposes) {
  EXPECT_EQ(NomArchiveProposee("/p/Lycee.SMP"), "(SMP)");
  EXPECT_EQ(NomArchiveParDefaut("/d/Plannings/Lycee.SMP"), "/d/Plannings/Lycee(SMP).zip");
  for (const char* e : {"SMP", "smp", "CRS", "RES", "LOG", "TSI", "SIT"}) EXPECT_TRUE(ExtensionDeBase(e)) << e;
  testsupport::HookGuard utilisateurs(ServicesArchive.EstCodeUtilisateur,
                                      [](const std::string& code) { return code == "DUP"; });
  EXPECT_TRUE(ExtensionDeBase("DUP"));
  for (const char* e : {"", "sh", "exe", "txt", "zip", "SMP2"}) EXPECT_FALSE(ExtensionDeBase(e)) << e;
}

// A closed base archived: every file of the stem but the left-out kinds,
// under its own name; unzip tests it and lists names only.
TEST_F(ArchiveBase, ArchiveAccepteeParUnzip) {
  CreerBaseSurDisque();
  for (const char* ext : {".sem", ".bak", ".tmp", ".zip", ".LOG"}) testsupport::WriteFileBytes((a / ("Lycee" + std::string(ext))).string(), {1});
  const fs::path archive = fs::path(dir.File("Lycee(SMP).zip"));
  ASSERT_TRUE(ExecuterArchivage(NomBase(), archive.string(), 1, false));
  ASSERT_TRUE(fs::exists(archive));

  std::vector<std::string> attendus;
  for (const std::string& nom : Noms(a))
    if (nom.rfind("Lycee.", 0) == 0 && !fs::path(nom).extension().string().empty() &&
        !std::set<std::string>{".sem", ".bak", ".tmp", ".zip"}.count(fs::path(nom).extension().string()))
      attendus.push_back(nom);
  if (std::system("unzip -v > /dev/null 2>&1") != 0 || std::system("zipinfo -h > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "unzip or zipinfo absent";
  const fs::path sortie = fs::path(dir.File("sortie.txt"));
  ASSERT_TRUE(Sortie("unzip -t '" + archive.string() + "'", sortie)) << Texte(sortie);
  const auto liste = Sortie("zipinfo -1 '" + archive.string() + "'", sortie);
  ASSERT_TRUE(liste);
  std::vector<std::string> noms;
  std::istringstream lignes(*liste);
  for (std::string l; std::getline(lignes, l);) noms.push_back(l);
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, attendus);
  for (const std::string& n : noms) EXPECT_EQ(n.find('/'), std::string::npos) << n;
}

// The open base archived through the open-base flag: the archive is made
// and the base holds its lock again, under its own name. An archive target
// that cannot be written says so, and the lock still comes back.
TEST_F(ArchiveBase, LaBaseOuverteArchiveeGardeSonVerrou) {
  OuvrirBase();
  const std::string archive = dir.File("ouverte");
  ASSERT_TRUE(ExecuterArchivage(NomBase(), archive, 1, true));
  EXPECT_TRUE(fs::exists(archive + ".zip"));
  EXPECT_TRUE(BaseIntacte());
  EXPECT_FALSE(ExecuterArchivage(NomBase(), dir.File("absent/x.zip"), 1, true));
  EXPECT_FALSE(messages.empty());
  EXPECT_TRUE(BaseIntacte());
}

// The dialogs: the proposed archive name, a cancel, an existing archive
// kept on no.
TEST_F(ArchiveBase, DialoguesDArchivage) {
  OuvrirBase();
  std::vector<std::string> proposes;
  std::string choix;
  testsupport::HookGuard dialogues(ServicesArchive.ChoisirFichierAEnregistrer,
                                   [&](const std::string&, const std::string&, const std::string&, const std::string& nom) {
                                     proposes.push_back(nom);
                                     return choix;
                                   });
  EXPECT_FALSE(ArchiverOuRecupererBase(1, true));
  ASSERT_EQ(proposes.size(), 1u);
  EXPECT_EQ(proposes[0], (a / "Lycee(SMP).zip").string());
  choix = dir.File("x.zip");
  testsupport::WriteFileBytes(choix, {7});
  reponse = ID_Non;
  EXPECT_FALSE(ArchiverOuRecupererBase(1, true));
  EXPECT_EQ(testsupport::ReadFileBytes(choix), std::vector<Byte>{7});
  reponse = ID_Oui;
  EXPECT_TRUE(ArchiverOuRecupererBase(1, true));
  EXPECT_GT(fs::file_size(choix), 1u);
}

// The archive command tells where the archive went: the name chosen, with
// ".zip" when it had another extension, accents kept. Sending a base to
// support archives without a word (no dialog, no message).
TEST_F(ArchiveBase, LArchiveDitOuElleEstEcrite) {
  OuvrirBase();
  const std::string choix = dir.File("Archiv\xC3\xA9\x65");
  testsupport::HookGuard dialogues(ServicesArchive.ChoisirFichierAEnregistrer,
                                   [&](const std::string&, const std::string&, const std::string&, const std::string&) {
                                     return choix;
                                   });
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) {
    return cle == "EcrZipArchiveEcrite" ? std::string("archive <%s>") : cle;
  });
  messages.clear();
  ASSERT_TRUE(ArchiverOuRecupererBase(1, true)) << (messages.empty() ? "" : messages.front());
  EXPECT_TRUE(fs::exists(choix + ".zip"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "archive <" + FileNameToAnsi(choix + ".zip") + ">");
  messages.clear();
  ASSERT_TRUE(ExecuterArchivage(NomBase(), dir.File("envoi.zip"), 1, true));
  EXPECT_TRUE(messages.empty()) << messages.front();
}

// A base archived and recovered under another name: the same bytes under
// the new stem.
TEST_F(ArchiveBase, RecuperationSousUnAutreNom) {
  CreerBaseSurDisque();
  const std::string archive = dir.File("Lycee(SMP).zip");
  ASSERT_TRUE(ExecuterArchivage(NomBase(), archive, 1, false));
  const fs::path e = fs::path(dir.File("e"));
  fs::create_directories(e);
  ASSERT_TRUE(ExecuterArchivage((e / "Copie.SMP").string(), archive, 0, false)) << messages.front();
  EXPECT_EQ(BaseRestauree, (e / "Copie.SMP").string());
  for (const std::string& nom : Noms(a)) {
    const std::string extension = fs::path(nom).extension().string();
    ASSERT_TRUE(fs::exists(e / ("Copie" + extension))) << nom;
    EXPECT_EQ(testsupport::ReadFileBytes((a / nom).string()), testsupport::ReadFileBytes((e / ("Copie" + extension)).string()));
  }
}

// The archive and the files recovered from it are the user's files: they
// get the permissions his umask gives.
TEST_F(ArchiveBase, ArchiveEtFichiersRecuperesSuiventLeUmask) {
  CreerBaseSurDisque();
  const mode_t avant = umask(027);
  const std::string archive = dir.File("Lycee(SMP).zip");
  const bool archivee = ExecuterArchivage(NomBase(), archive, 1, false);
  const fs::path e = fs::path(dir.File("e"));
  fs::create_directories(e);
  const bool recuperee = archivee && ExecuterArchivage((e / "Copie.SMP").string(), archive, 0, false);
  umask(avant);
  ASSERT_TRUE(recuperee);
  auto mode = [](const fs::path& f) { return fs::status(f).permissions() & fs::perms::all; };
  const fs::perms attendu = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  EXPECT_EQ(mode(archive), attendu);
  ASSERT_FALSE(Noms(e).empty());
  for (const std::string& nom : Noms(e)) EXPECT_EQ(mode(e / nom), attendu) << nom;
}

// A crafted archive: items with paths, "..", separators, foreign
// extensions, a folder, a second item of one extension. Only the base's
// files are written, as the target's stem, in the target's folder; a link
// planted at a target is replaced, never written through.
TEST_F(ArchiveBase, ArchiveForgeeNEcritQueLesFichiersDeLaBase) {
  const fs::path e = fs::path(dir.File("cible/e"));
  fs::create_directories(e);
  const std::string archive = dir.File("forgee.zip");
  ArchiveForgee(archive, {{"../evil.SMP", "evil"},
                          {"../../Lycee.CRS", "evil"},
                          {"sub/Lycee.RES", "evil"},
                          {"..\\Lycee.RES", "evil"},
                          {"dossier/", ""},
                          {"Lycee.SMP", "smp"},
                          {"Lycee.LOG", "log"},
                          {"Lycee.sh", "#!/bin/sh"},
                          {"notes.txt", "txt"},
                          {"Lycee..CRS", "evil"},
                          {"Lycee.CRS", "crs"},
                          {"Autre.CRS", "second"},
                          {".SMP", "sans souche"}});
  const fs::path dehors = fs::path(dir.File("dehors.txt"));
  testsupport::WriteFileBytes(dehors.string(), {'x'});
  fs::create_symlink(dehors, e / "Copie.LOG");
  reponse = ID_Oui;

  TRapportRecuperation rapport;
  ASSERT_TRUE(RecupererArchive(archive, (e / "Copie.SMP").string(), rapport)) << rapport.Erreur;
  EXPECT_EQ(Noms(e), (std::vector<std::string>{"Copie.CRS", "Copie.LOG", "Copie.SMP"}));
  EXPECT_EQ(Texte(e / "Copie.SMP"), "smp");
  EXPECT_EQ(Texte(e / "Copie.CRS"), "crs");
  EXPECT_EQ(Texte(e / "Copie.LOG"), "log");
  EXPECT_FALSE(fs::is_symlink(e / "Copie.LOG"));
  EXPECT_EQ(Texte(dehors), "x");
  EXPECT_EQ(Noms(e.parent_path()), std::vector<std::string>{"e"});
  EXPECT_EQ(rapport.Ecrits.size(), 3u);
  EXPECT_EQ(rapport.Refuses.size(), 10u);
  for (const auto& entree : fs::recursive_directory_iterator(dir.Path()))
    EXPECT_EQ(entree.path().filename().string().find("evil"), std::string::npos) << entree.path();
}

// Files already there are replaced only on yes; a no keeps them and writes
// the others.
TEST_F(ArchiveBase, RemplacementSeulementApresAccord) {
  const fs::path e = fs::path(dir.File("e"));
  fs::create_directories(e);
  const std::string archive = dir.File("a.zip");
  ArchiveForgee(archive, {{"Lycee.SMP", "nouveau"}, {"Lycee.CRS", "cours"}});
  testsupport::WriteFileBytes((e / "Copie.SMP").string(), {'v'});
  TRapportRecuperation rapport;
  reponse = ID_Non;
  ASSERT_TRUE(RecupererArchive(archive, (e / "Copie.SMP").string(), rapport));
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(Texte(e / "Copie.SMP"), "v");
  EXPECT_EQ(Texte(e / "Copie.CRS"), "cours");
  reponse = ID_Oui;
  ASSERT_TRUE(RecupererArchive(archive, (e / "Copie.SMP").string(), rapport));
  EXPECT_EQ(Texte(e / "Copie.SMP"), "nouveau");
  for (const std::string& nom : Noms(e)) EXPECT_EQ(nom.find(".recuperation"), std::string::npos) << nom;

  testsupport::WriteFileBytes(dir.File("pas_un_zip.zip"), {'n', 'o'});
  EXPECT_FALSE(RecupererArchive(dir.File("pas_un_zip.zip"), (e / "X.SMP").string(), rapport));
  EXPECT_FALSE(rapport.Erreur.empty());
}

}  // namespace
