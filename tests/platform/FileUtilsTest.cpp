/*
 * Checks the file helpers of SysUtils and the position kept by TFileStream. The name functions are
 * tested on plain strings, the others on real files in a temporary directory. A failed operation
 * returns false and leaves its cause in GetLastError, which the tests read straight after the
 * call, before another one can replace it.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "platform/Streams.h"
#include "platform/SysUtils.h"
#include "support/TestSupport.h"

namespace {

TEST(FileNames, Parts) {
  struct Case {
    const char* name;
    const char* file;
    const char* path;
    const char* dir;
    const char* ext;
  };
  // Path and file name joined give back the input in each row. The directory loses its final
  // slash, except for the root. An extension starts at the last dot of the file name, so the dot
  // in /a.b/c does not count.
  const Case cases[] = {
      {"/home/u/Base.SMP", "Base.SMP", "/home/u/", "/home/u", ".SMP"},
      {"Base", "Base", "", "", ""},
      {"/a.b/c", "c", "/a.b/", "/a.b", ""},
      {"x.tar.gz", "x.tar.gz", "", "", ".gz"},
      {"/f", "f", "/", "/", ""},
      {"dir/", "", "dir/", "dir", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtractFileName(c.name), c.file) << c.name;
    EXPECT_EQ(ExtractFilePath(c.name), c.path) << c.name;
    EXPECT_EQ(ExtractFileDir(c.name), c.dir) << c.name;
    EXPECT_EQ(ExtractFileExt(c.name), c.ext) << c.name;
  }
  EXPECT_EQ(ChangeFileExt("/x/Base.SMP", ".bak"), "/x/Base.bak");
  // With no extension to replace, the new one is appended, and the dot in the directory name is
  // left alone.
  EXPECT_EQ(ChangeFileExt("/x.d/Base", ".bak"), "/x.d/Base.bak");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/x"), "/x/");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/x/"), "/x/");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("/x/"), "/x");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("/"), "/");
}

TEST(Files, ExistCreateRenameDelete) {
  testsupport::TempDir tmp;
  std::string sub = tmp.File("a/b/c");
  EXPECT_FALSE(DirectoryExists(sub));
  // Creates the missing parents a and a/b as well.
  EXPECT_TRUE(ForceDirectories(sub));
  EXPECT_TRUE(DirectoryExists(sub));
  EXPECT_FALSE(FileExists(sub));

  std::string f = sub + "/f.txt";
  EXPECT_FALSE(FileExists(f));
  // The unnamed stream is closed at the end of the statement, so the file is complete before the
  // next check.
  std::ofstream(f) << "x";
  EXPECT_TRUE(FileExists(f));

  std::string g = sub + "/g.txt";
  EXPECT_TRUE(RenameFile(f, g));
  EXPECT_FALSE(FileExists(f));
  EXPECT_TRUE(FileExists(g));

  // Renaming onto an existing file fails and keeps both.
  std::ofstream(f) << "y";
  // Stricter than the POSIX rename, which would silently replace the target.
  EXPECT_FALSE(RenameFile(f, g));
  EXPECT_EQ(GetLastError(), EEXIST);
  EXPECT_TRUE(FileExists(f));

  EXPECT_TRUE(DeleteFile(g));
  EXPECT_FALSE(FileExists(g));
  EXPECT_FALSE(DeleteFile(g));
  EXPECT_EQ(GetLastError(), ENOENT);
  EXPECT_FALSE(DeleteFile(sub));
}

TEST(Errors, TextOfErrnoInEnglish) {
  EXPECT_EQ(SysErrorMessage(ENOENT), "No such file or directory");
  EXPECT_EQ(SysErrorMessage(EACCES), "Permission denied");
  EXPECT_EQ(SysErrorMessage(99999), "Unknown error 99999");
  SetLastError(EIO);
  EXPECT_EQ(GetLastError(), EIO);
}

TEST(Files, FileStreamKeepsItsPositionThroughSeeksReadsWritesAndTruncation) {
  // Seeks to where the stream stands are answered without the system: the
  // position must still follow every read, write, seek and truncation.
  testsupport::TempDir tmp;
  TFileStream f(tmp.File("s.bin"), fmCreate);
  f.WriteBuffer("abcdef", 6);
  EXPECT_EQ(f.Seek(0, TSeekOrigin::soCurrent), 6);
  EXPECT_EQ(f.Seek(2, TSeekOrigin::soBeginning), 2);
  char lu[3] = {};
  EXPECT_EQ(f.Read(lu, 2), 2);
  EXPECT_EQ(std::string(lu, 2), "cd");
  EXPECT_EQ(f.Seek(4, TSeekOrigin::soBeginning), 4);  // where it stands
  f.WriteBuffer("XY", 2);
  EXPECT_EQ(f.GetSize(), 6);
  EXPECT_EQ(f.GetPosition(), 6);
  // Three bytes before the end of abcdXY is offset 3, so the next read gives dXY.
  EXPECT_EQ(f.Seek(-3, TSeekOrigin::soEnd), 3);
  EXPECT_EQ(f.Read(lu, 3), 3);
  EXPECT_EQ(std::string(lu, 3), "dXY");
  EXPECT_EQ(f.Read(lu, 3), 0);  // at the end: nothing, and the position stays
  EXPECT_EQ(f.GetPosition(), 6);
  // Truncation pulls the position back from 6 to 3, so the next write lands right after abc and
  // leaves no gap.
  f.SetSize(3);
  EXPECT_EQ(f.GetPosition(), 3);
  f.WriteBuffer("!", 1);
  f.SetPosition(0);
  char tout[5] = {};
  // Five bytes are asked for and four remain: Read returns the count it got.
  EXPECT_EQ(f.Read(tout, 5), 4);
  EXPECT_EQ(std::string(tout, 4), "abc!");
}

}  // namespace
