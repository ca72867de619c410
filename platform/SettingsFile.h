// The storage under TRegistry and TIniFile: a text file of sections
// ("[name]") holding "name=value" lines, kept in memory, re-read when the
// file changes on disk and written atomically (a temporary file renamed over
// the old one). A rewrite writes every line the program did not change as it
// was read, byte for byte (only the line ends become the flavour's own):
// comments, blank lines, lines that cannot be read, section headers and
// values alike. Only values set or deleted and sections added or erased are
// written anew.
//
// Two flavours:
// - Ini: 8-bit text (ANSI, as written); names end at the first "=", names
//   and values are trimmed of blanks (as the platform's profile functions).
// - Registry: UTF-8 text, converted to ANSI in memory; names are quoted
//   ("Nom"=…) and every value is checked by the registry's decoder. A line
//   that is not valid UTF-8 or does not decode is a damaged line: it is
//   reported once through SettingsDamageHook and kept verbatim. A line
//   holding characters that Windows-1252 lacks is read with "?" in their
//   place and kept as it stands; a name holding such characters matches no
//   name of the program, and reading such a value reports it
//   (ReportUnrepresentable).
//
// A section header followed by other text ("[Options] Largeur=800") opens
// its section, is reported with the damaged lines and is kept as it stands.
//
// Names of sections and values are matched without case (Windows-1252
// letters), and kept as first written.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/Hook.h"
#include "platform/Types.h"

// Called with a French message naming the file and the first damaged line.
// The default writes the message to the standard error.
using TSettingsDamageHook = THook<void(const std::string& message)>;
extern TSettingsDamageHook SettingsDamageHook;

struct TSettingsEntry {
  enum TKind { ekValue, ekVerbatim };
  TKind Kind = ekValue;
  std::string Name;   // ekValue: the decoded name (ANSI)
  std::string Value;  // ekValue: the value's text (ANSI)
  // The line as it was in the file (bytes, without its line end); for a
  // value, empty once the program has changed it (it is then written anew).
  std::string Raw;
  Integer Line = 0;           // 1-based line number in the file read; 0 for a new value
  bool ForeignName = false;   // the name holds characters ANSI lacks: never matched
  bool ForeignValue = false;  // the value holds characters ANSI lacks ("?" in Value)
};

struct TSettingsSection {
  std::string Name;        // as written (ANSI)
  bool HasHeader = true;   // false for the lines before the first section
  std::vector<TSettingsEntry> Entries;
  std::string RawHeader;     // the header line as read (bytes); empty for a new section
  bool ForeignName = false;  // the name holds characters ANSI lacks: never matched
};

class TSettingsFile {
 public:
  enum TFlavour { sfIni, sfRegistry };
  // Answers whether a value's text is well formed (registry flavour).
  using TValueCheck = std::function<bool(const std::string& value)>;

  TSettingsFile(std::string fileName, TFlavour flavour, TValueCheck check = {});

  const std::string& FileName() const { return fileName_; }
  // Re-reads the file when it changed since the last read (a missing file
  // is empty). Raises EFOpenError when it exists but cannot be read.
  void Refresh();
  // Runs `change` on fresh contents and, when it answers true, writes the
  // file. A registry file is held under an advisory lock on "<file>.lock"
  // meanwhile, so that two processes do not lose each other's changes. Raises EFCreateError when the file
  // cannot be written.
  void Modify(const std::function<bool(TSettingsFile&)>& change);
  // Empties the contents without reading the file (a file made anew), then
  // Write replaces the file with the contents, whole. Write raises
  // EFCreateError when it cannot.
  void StartEmpty();
  void Write();

  std::vector<TSettingsSection>& Sections() { return sections_; }
  TSettingsSection* FindSection(const std::string& name);
  TSettingsSection& AddSection(const std::string& name);
  bool EraseSection(const std::string& name);
  const TSettingsEntry* FindValue(const std::string& section, const std::string& name);
  void SetValue(const std::string& section, const std::string& name, const std::string& value);
  bool DeleteValue(const std::string& section, const std::string& name);

  // The text of the file as it would be written.
  std::string Serialise() const;
  // 1-based numbers of the damaged lines of the last read.
  const std::vector<Integer>& DamagedLines() const { return damaged_; }
  // Reports once, through SettingsDamageHook, that a value read holds
  // characters the program cannot represent (it is kept as it stands).
  void ReportUnrepresentable(const TSettingsEntry& entry);

  static bool SameName(const std::string& a, const std::string& b);
  // Registry names: "text" with \\ \" \r \n \t \xHH escapes.
  static std::string QuoteName(const std::string& name);
  // Reads a quoted text at s[i] (on the opening quote); false when malformed.
  static bool UnquoteAt(const std::string& s, std::size_t& i, std::string& out);

 private:
  void Parse(const std::string& bytes);
  void Save();

  std::string fileName_;
  TFlavour flavour_;
  TValueCheck check_;
  std::vector<TSettingsSection> sections_;
  std::vector<Integer> damaged_;
  std::string reportedDamage_;
  std::vector<std::string> reportedForeign_;
  // Identity of the file last read: device, inode, size, modification time.
  struct TStamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    long long mtimeNs = 0;
    bool operator==(const TStamp&) const = default;
  } stamp_;
  bool loaded_ = false;
};
