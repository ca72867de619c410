// The display lines in the per-user settings: the section written is read
// by an independent decoder and back equal; older sections gain the
// typology, site and classes lines; a placeholder, an overlong count and an
// unknown line type are refused and leave the stream where the next section
// starts; the table made and freed with the base's tables.
#include "viewmodel/grid/LignesAffichageReglages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "application/ReglagesUtilisateur.h"
#include "data/courses/CoursDeTest.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/SupOuverture.h"
#include "netlib/NetHooks.h"
#include "platform/ByteOrder.h"
#include "platform/Streams.h"
#include "support/TestSupport.h"
#include "viewmodel/grid/LignesAffichage.h"

namespace {

TypeVersionBase Version(Integer majeur, Integer mineur, Integer release) {
  TypeVersionBase v;
  v.Majeur = majeur;
  v.Mineur = mineur;
  v.Release = release;
  return v;
}

class LignesAffichageReglages : public ::testing::Test {
 protected:
  void TearDown() override { LibererTableLignesAffichage(); }
  // A section: count, the record size unless `sansTaille`, the lines, then
  // four bytes of the next section.
  static void Section(TMemoryStream& flux, const std::vector<TypeLigneAffichage>& lignes, bool sansTaille = false,
                      Integer nombre = -1) {
    Byte mot[4];
    PutLE32(mot, Cardinal(nombre < 0 ? Integer(lignes.size()) : nombre));
    flux.WriteBuffer(mot, 4);
    if (!sansTaille) {
      PutLE32(mot, 8);
      flux.WriteBuffer(mot, 4);
    }
    for (const TypeLigneAffichage& l : lignes) {
      Byte octets[8];
      EncoderLigneAffichage(l, octets);
      flux.WriteBuffer(octets, 8);
    }
    PutLE32(mot, 0xABCDEF01u);
    flux.WriteBuffer(mot, 4);
    flux.SetPosition(0);
  }
  // The lines of a kind in order, as (type, order) pairs.
  static std::vector<std::pair<Integer, Integer>> DuGenre(Byte genre) {
    std::vector<std::pair<Integer, Integer>> lignes;
    for (const TypeLigneAffichage& l : LignesAffichage().Lignes())
      if (l.Genre == genre) lignes.push_back({l.TypeLigne, l.Ordre});
    return lignes;
  }
  static Cardinal Suite(TMemoryStream& flux) {
    Byte mot[4];
    if (flux.Read(mot, 4) != 4) return 0;
    return GetLE32(mot);
  }
};

TEST_F(LignesAffichageReglages, TheSectionWrittenIsReadByTheDecoderAndBackEqual) {
  LignesAffichageParDefaut();
  CreerTableLignesAffichage();
  const std::vector<TypeLigneAffichage> lignes = {
      {0, LA_Matiere, true, 1}, {0, LA_Salles, false, 2}, {0, LA_Site, true, 3},
      {2, LA_Classes, true, 1}, {5, LA_Memo, true, 1},
  };
  for (const TypeLigneAffichage& l : lignes) ASSERT_TRUE(TableLignesAffichage()->Inserer(l));
  TMemoryStream flux;
  EcrireLignesAffichage(flux);
  ASSERT_EQ(flux.GetSize(), 8 + 8 * Int64(lignes.size()));

  if (std::system("python3 -c pass > /dev/null 2>&1") == 0) {
    testsupport::TempDir dir;
    testsupport::WriteFileBytes(dir.File("l.bin"), flux.Bytes());
    const std::string script =
        (std::filesystem::path(__FILE__).parent_path() / "tools" / "lire_lignes_affichage.py").string();
    const std::string cmd = "python3 '" + script + "' '" + dir.File("l.bin") + "' > '" + dir.File("out.txt") + "' 2>&1";
    const int code = std::system(cmd.c_str());
    const std::vector<Byte> sortie = testsupport::ReadFileBytes(dir.File("out.txt"));
    const std::string texte(sortie.begin(), sortie.end());
    ASSERT_EQ(code, 0) << texte;
    EXPECT_EQ(texte, "0\t0\t1\t1\n0\t3\t0\t2\n0\t7\t1\t3\n2\t2\t1\t1\n5\t5\t1\t1\n");
  }

  LignesAffichageParDefaut();
  flux.SetPosition(0);
  ASSERT_TRUE(LireLignesAffichage(flux, Version(6, 0, 8)));
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
  EXPECT_EQ(LignesAffichage().Lignes(), lignes);
}

TEST_F(LignesAffichageReglages, NoRecordGivesTheDefaultLines) {
  TMemoryStream flux;
  Section(flux, {});
  CreerTableLignesAffichage();
  ASSERT_TRUE(LireLignesAffichage(flux, Version(6, 0, 8)));
  EXPECT_EQ(Suite(flux), 0xABCDEF01u);
  EXPECT_EQ(LignesAffichage().Nombre(), 30);
}

// A block of 3.0.5: no record size, no typology, site nor classes line for
// the classes grid; the groups grid with its classes line third.
TEST_F(LignesAffichageReglages, OlderSectionsGainTheirNewLines) {
  const std::vector<TypeLigneAffichage> anciennes = {
      {0, LA_Matiere, true, 1}, {0, LA_Classes, true, 2},   {0, LA_Salles, true, 3},
      {1, LA_Matiere, true, 1}, {1, LA_Professeurs, true, 2}, {1, LA_Classes, false, 3}, {1, LA_Salles, true, 4},
      {2, LA_Matiere, true, 1}, {2, LA_Professeurs, true, 2},
      {5, LA_Matiere, true, 1},
  };
  TMemoryStream flux;
  Section(flux, anciennes, true);
  ASSERT_TRUE(LireLignesAffichage(flux, Version(3, 0, 5)));
  EXPECT_EQ(Suite(flux), 0xABCDEF01u);
  using V = std::vector<std::pair<Integer, Integer>>;
  EXPECT_EQ(DuGenre(0), (V{{LA_Matiere, 1}, {LA_Classes, 2}, {LA_Salles, 3}, {LA_Typologie, 6}, {LA_Site, 7}}));
  EXPECT_EQ(DuGenre(1), (V{{LA_Classes, 1}, {LA_Matiere, 2}, {LA_Professeurs, 3}, {LA_Salles, 4},
                           {LA_Typologie, 7}, {LA_Site, 8}}));
  EXPECT_EQ(DuGenre(2), (V{{LA_Classes, 1}, {LA_Matiere, 2}, {LA_Professeurs, 3}, {LA_Typologie, 7}, {LA_Site, 8}}));
  EXPECT_EQ(DuGenre(5), (V{{LA_Matiere, 1}, {LA_Typologie, 6}, {LA_Site, 7}}));
  EXPECT_FALSE(LignesAffichage().Ligne(1, LA_Classes)->Affichee);  // kept as it was

  // Between 3.1.99 and 4.0.99: the site lines only.
  TMemoryStream entre;
  Section(entre, {{0, LA_Matiere, true, 1}, {0, LA_Typologie, true, 2}});
  ASSERT_TRUE(LireLignesAffichage(entre, Version(4, 0, 50)));
  EXPECT_EQ(DuGenre(0), (V{{LA_Matiere, 1}, {LA_Typologie, 2}, {LA_Site, 7}}));
  EXPECT_EQ(DuGenre(2), (V{{LA_Classes, 1}, {LA_Site, 8}}));
}

TEST_F(LignesAffichageReglages, DamagedSectionsAreRefusedAndTheNextOneIsReadAtItsPlace) {
  // An empty placeholder of older settings: a length of 0 alone.
  {
    TMemoryStream flux;
    Byte mot[4];
    PutLE32(mot, 0);
    flux.WriteBuffer(mot, 4);
    PutLE32(mot, 0xABCDEF01u);
    flux.WriteBuffer(mot, 4);
    flux.SetPosition(0);
    EXPECT_FALSE(LireLignesAffichage(flux, Version(6, 0, 8)));
    EXPECT_EQ(Suite(flux), 0xABCDEF01u);
  }
  // A line type or a kind unknown: the section is skipped whole.
  for (const TypeLigneAffichage& mauvaise : {TypeLigneAffichage{0, 9, true, 2}, TypeLigneAffichage{3, 0, true, 2},
                                             TypeLigneAffichage{0, LA_Matiere, true, 2}}) {
    LignesAffichageParDefaut();
    TMemoryStream flux;
    Section(flux, {{0, LA_Matiere, true, 1}, mauvaise, {5, LA_Memo, true, 1}});
    EXPECT_FALSE(LireLignesAffichage(flux, Version(6, 0, 8)));
    EXPECT_EQ(Suite(flux), 0xABCDEF01u);
    EXPECT_EQ(LignesAffichage().Nombre(), 30);  // the table was left as it was
  }
  // A count beyond the bytes left.
  TMemoryStream flux;
  Section(flux, {{0, LA_Matiere, true, 1}}, false, 1000000);
  EXPECT_FALSE(LireLignesAffichage(flux, Version(6, 0, 8)));
}

}  // namespace

namespace lignesaffichagereglagestest {

// Through the installer, the table comes with the base's tables with its
// default lines (a line hidden before is shown again) and goes with them.
class LignesAffichageBase : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    hooks_.Keep(ServicesAffichage);
    hooks_.Keep(BlocsReglagesUtilisateur);
    InstallerLignesAffichageReglages();
    BaseDeCours::SetUp();
  }
  void TearDown() override {
    BaseDeCours::TearDown();
    LibererTableLignesAffichage();
  }
};

TEST_F(LignesAffichageBase, TheTableComesAndGoesWithTheBasesTables) {
  ASSERT_NE(TableLignesAffichage(), nullptr);
  const TypeLigneAffichage* matiere = TableLignesAffichage()->Ligne(0, LA_Matiere);
  ASSERT_NE(matiere, nullptr);
  TypeLigneAffichage cachee = *matiere;
  cachee.Affichee = false;
  ASSERT_TRUE(TableLignesAffichage()->Modifier(cachee));
  CreerToutesLesTables();
  ASSERT_NE(TableLignesAffichage(), nullptr);
  EXPECT_TRUE(TableLignesAffichage()->Ligne(0, LA_Matiere)->Affichee);
  LibererToutesLesTables();
  EXPECT_EQ(TableLignesAffichage(), nullptr);
  CreerToutesLesTables();
  DesinstallerLignesAffichageReglages();
}

}  // namespace lignesaffichagereglagestest
