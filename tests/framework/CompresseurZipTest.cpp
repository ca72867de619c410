// The zip compressor over libzip: the archive's name, the files it takes,
// and an archive that unzip accepts.
#include "framework/CompresseurZip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/SysUtils.h"
#include "support/TestSupport.h"

namespace {

TEST(CompresseurZipTest, ArchiveName) {
  struct {
    const char* donne;
    const char* nom;
  } cas[] = {{"/b/Lycee.SMP", "/b/Lycee.SMP.zip"}, {"/b/Lycee.zip", "/b/Lycee.zip"}, {"/b/L.ZIP", "/b/L.ZIP"},
             {"/b/Lycee", "/b/Lycee.zip"}};
  for (const auto& c : cas) EXPECT_EQ(TCompresseurZipFichier(c.donne).NomArchive(), c.nom);
}

TEST(CompresseurZipTest, WritesWhatUnzipAccepts) {
  testsupport::TempDir d;
  std::ofstream(d.File("Lycee.SMP"), std::ios::binary) << std::string(5000, 'a');
  std::ofstream(d.File("Lycee.CRS"), std::ios::binary) << "cours";
  TCompresseurZipFichier zip(d.File("archive"));
  EXPECT_TRUE(zip.AjouterFichier(d.File("Lycee.SMP")));
  EXPECT_TRUE(zip.AjouterFichier(d.File("Lycee.CRS")));
  EXPECT_FALSE(zip.AjouterFichier(d.File("absent")));
  EXPECT_FALSE(FileExists(d.File("archive.zip")));  // nothing before Enregistrer
  ASSERT_TRUE(zip.Enregistrer()) << zip.Erreur();
  ASSERT_TRUE(FileExists(d.File("archive.zip")));
  if (std::system("unzip -v > /dev/null 2>&1") != 0) GTEST_SKIP() << "unzip absent";
  const std::string sortie = d.File("unzip.txt");
  ASSERT_EQ(std::system(("unzip -t '" + d.File("archive.zip") + "' > '" + sortie + "' 2>&1").c_str()), 0);
  ASSERT_EQ(std::system(("unzip -Z1 '" + d.File("archive.zip") + "' > '" + sortie + "' 2>&1").c_str()), 0);
  auto octets = testsupport::ReadFileBytes(sortie);
  EXPECT_EQ(std::string(octets.begin(), octets.end()), "Lycee.SMP\nLycee.CRS\n");  // no folders
}

TEST(CompresseurZipTest, UnwritableArchiveIsReported) {
  testsupport::TempDir d;
  std::ofstream(d.File("f"), std::ios::binary) << "x";
  TCompresseurZipFichier zip(d.File("absent/x.zip"));
  ASSERT_TRUE(zip.AjouterFichier(d.File("f")));
  EXPECT_FALSE(zip.Enregistrer());
  EXPECT_FALSE(zip.Erreur().empty());
}

}  // namespace
