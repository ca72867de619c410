/*
 * Checks the program's cursors: their names by number, the reading of cursor files, and their
 * loading shared between users. FichierCurseur builds a valid file in memory, which the tests
 * damage byte by byte or write into a temporary images folder. QUILLON_SHARE_DIR must be set
 * before ChargerCurseurs, and the user count must be back to 0 between tests, since the files are
 * read only for the first user.
 */
#include "ui/controls/Ressources.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Streams.h"
#include "platform/qt/Forms.h"
#include "support/TestSupport.h"

namespace {

// A cursor file of one PNG picture w x h with its hot spot.
std::string FichierCurseur(Integer w, Integer h, Integer x, Integer y) {
  TBitmap b;
  b.SetSize(w, h);
  b.Canvas()->Brush()->SetColor(clBlack);
  b.Canvas()->FillRect({0, 0, w, h});
  TPngImage png;
  png.Assign(&b);
  TMemoryStream s;
  png.SaveToStream(s);
  std::string image(std::size_t(s.GetSize()), '\0');
  s.SetPosition(0);
  s.ReadBuffer(image.data(), Integer(image.size()));
  // The 6-byte header, where type 2 means a cursor, then the first 8 bytes of the picture's entry.
  // The sizes and the hot spot are each written through one char, so the arguments must stay below
  // 256.
  std::string f = {0, 0, 2, 0, 1, 0, char(w), char(h), 0, 0, char(x), 0, char(y), 0};
  Cardinal n = Cardinal(image.size()), debut = 22;
  // Size and offset are written low byte first, ending the entry at 6 + 16 = 22 bytes, where the
  // picture starts.
  for (int i = 0; i < 4; ++i) f += char((n >> (8 * i)) & 0xFF);
  for (int i = 0; i < 4; ++i) f += char((debut >> (8 * i)) & 0xFF);
  return f + image;
}

}  // namespace

TEST(Ressources, CursorNamesByNumber) {
  EXPECT_EQ(NomCurseur(1), "CurseurDoubleClic");
  EXPECT_EQ(NomCurseur(14), "CurseurEclusion");
  EXPECT_EQ(NomCurseur(15), "CurseurSensInterdit");
  EXPECT_EQ(NomCurseur(28), "CurseurClic");
  EXPECT_EQ(NomCurseur(0), "");
  EXPECT_EQ(NomCurseur(29), "");
}

TEST(Ressources, CursorFilesTable) {
  std::string bon = FichierCurseur(12, 10, 3, 7);
  TBitmap image;
  TPoint p;
  ASSERT_TRUE(LireFichierCurseur(bon, image, p));
  EXPECT_EQ(p, TPoint(3, 7));
  EXPECT_EQ(image.Width(), 12);
  EXPECT_EQ(image.Height(), 10);
  // Each case spoils one thing in the good file: byte 2 is the type, byte 4 the number of
  // pictures, and byte 21 the high byte of the picture's offset, which then points far beyond the
  // end.
  struct Case {
    const char* nom;
    std::string octets;
  } mauvais[] = {
      {"vide", ""},
      {"tronqué", bon.substr(0, 30)},
      {"une icône", std::string(bon).replace(2, 1, 1, '\x01')},
      {"aucune image", std::string(bon).replace(4, 1, 1, '\0')},
      {"image hors du fichier", std::string(bon).replace(21, 1, 1, '\x7F')},
      {"image illisible", bon.substr(0, 22) + std::string(bon.size() - 22, 'x')},
  };
  for (const Case& c : mauvais) {
    TBitmap i;
    TPoint q;
    EXPECT_FALSE(LireFichierCurseur(c.octets, i, q)) << c.nom;
  }
}

TEST(Ressources, CursorsLoadOnceForAllUsers) {
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir.File("images"));
  std::string f = FichierCurseur(16, 16, 1, 1);
  testsupport::WriteFileBytes(dir.File("images/CurseurClicDroit.cur"), std::vector<Byte>(f.begin(), f.end()));
  setenv("QUILLON_SHARE_DIR", dir.Path().c_str(), 1);
  // The count of readings runs on for the whole program, so it is compared with its value here and
  // not with a fixed number.
  Integer lectures = ChargementsCurseurs();
  Integer utilisateurs = CompteurCurseurs();
  ASSERT_EQ(utilisateurs, 0);
  // The screen's table keeps what earlier tests of the program loaded.
  const bool curseur1Avant = Screen->HasCursor(1);
  ChargerCurseurs();
  ChargerCurseurs();
  EXPECT_EQ(ChargementsCurseurs(), lectures + 1);
  EXPECT_EQ(CompteurCurseurs(), 2);
  EXPECT_TRUE(Screen->HasCursor(2));
  EXPECT_EQ(Screen->HasCursor(1), curseur1Avant);  // no such file: no cursor added
  LibererCurseurs();
  ChargerCurseurs();
  EXPECT_EQ(ChargementsCurseurs(), lectures + 1);  // still one user: no new reading
  LibererCurseurs();
  LibererCurseurs();
  EXPECT_EQ(CompteurCurseurs(), 0);
  EXPECT_TRUE(Screen->HasCursor(2));  // they stay in the screen's table
  unsetenv("QUILLON_SHARE_DIR");
}

TEST(Ressources, ShippedCursorsAllLoad) {
  std::string dossier = QUILLON_DOSSIER_IMAGES;
  // The share folder is the parent of the images folder, so the trailing "/images" is cut off.
  setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
  ASSERT_EQ(CompteurCurseurs(), 0);
  ChargerCurseurs();
  for (Integer n = 1; n <= NombreCurseursProgramme; ++n) EXPECT_TRUE(Screen->HasCursor(n)) << NomCurseur(n);
  LibererCurseurs();
  unsetenv("QUILLON_SHARE_DIR");
}
