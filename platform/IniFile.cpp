// TIniFile over the settings file store (8-bit flavour).
#include "platform/Classes.h"
#include "platform/Registry.h"
#include "platform/SettingsFile.h"
#include "platform/SysConst.h"
#include "platform/SysUtils.h"

namespace {

// Reads and writes named values in the sections of an ini file, through a TSettingsFile that holds
// the contents. Reads go through Contents and changes through Change, and both depend on the mode.
// In imRewrite the object starts empty and works in memory until UpdateFile writes it; otherwise
// reads refresh first and each change goes through Modify. The typed readers and writers are built
// on ReadString and WriteString.
bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

// Refuses what would write other lines than the one meant.
void CheckLayout(const std::string& fileName, const std::string& section, const std::string& ident,
                 const std::string* value) {
  // Each test guards the line structure: an ident "a=b" would read back as key "a", and one
  // starting with [ or ; would look like a header or a comment.
  bool bad = HasLineBreak(section) || section.find(']') != std::string::npos || HasLineBreak(ident) ||
             ident.find('=') != std::string::npos || (!ident.empty() && (ident[0] == '[' || ident[0] == ';')) ||
             (value && HasLineBreak(*value));
  if (bad) throw EIniFileException(Format(LoadResString(SIniFileWriteError), {fileName}));
}

}  // namespace

TIniFile::TIniFile(const std::string& fileName, TMode mode)
    : fileName_(fileName), file_(std::make_unique<TSettingsFile>(fileName, TSettingsFile::sfIni)), mode_(mode) {
  if (mode_ == imRewrite) file_->StartEmpty();
}

// Does not call UpdateFile: in imRewrite the caller must do so to have the changes written.
TIniFile::~TIniFile() = default;

TSettingsFile& TIniFile::Contents() {
  // Skipped in imRewrite, where memory is the only holder of the pending changes. In the other
  // modes, use a pointer found in the contents before calling Contents again.
  if (mode_ != imRewrite) file_->Refresh();
  return *file_;
}

// The callback's result matters only to Modify; the in-memory path ignores it. Stream errors
// become EIniFileException, so callers handle a single type.
void TIniFile::Change(const std::function<bool(TSettingsFile&)>& change) {
  if (mode_ == imRewrite) {
    change(*file_);
    return;
  }
  try {
    file_->Modify(change);
  } catch (const EStreamError& e) {
    throw EIniFileException(e.Message);
  }
}

void TIniFile::UpdateFile() {
  // Nothing is pending in the other modes, as Change has already gone through Modify.
  if (mode_ != imRewrite) return;
  try {
    file_->Write();
  } catch (const EStreamError& e) {
    throw EIniFileException(e.Message);
  }
}

bool TIniFile::SectionExists(const std::string& section) { return Contents().FindSection(section) != nullptr; }

bool TIniFile::ValueExists(const std::string& section, const std::string& ident) {
  return Contents().FindValue(section, ident) != nullptr;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& defaultValue) {
  const TSettingsEntry* e = Contents().FindValue(section, ident);
  if (!e) return defaultValue;
  const std::string& v = e->Value;
  // Strips one pair of matching quotes. The length test keeps a value made of a single quote
  // character from counting as both ends.
  if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) return v.substr(1, v.size() - 2);
  return v;
}

void TIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
  CheckLayout(fileName_, section, ident, &value);
  Change([&](TSettingsFile& f) {
    f.SetValue(section, ident, value);
    return true;
  });
}

Integer TIniFile::ReadInteger(const std::string& section, const std::string& ident, Integer defaultValue) {
  // An empty text is not a number, so a missing key, an empty value and a malformed one all give
  // defaultValue. "$10" reads as 16.
  return StrToIntDef(ReadString(section, ident, ""), defaultValue);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& ident, Integer value) {
  WriteString(section, ident, IntToStr(value));
}

bool TIniFile::ReadBool(const std::string& section, const std::string& ident, bool defaultValue) {
  // Any number but 0 is true; words such as "true" are not numbers and give the default.
  return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

double TIniFile::ReadFloat(const std::string& section, const std::string& ident, double defaultValue) {
  std::string s = ReadString(section, ident, "");
  double v = 0;
  return !s.empty() && TryStrToFloat(s, v) ? v : defaultValue;
}

void TIniFile::WriteFloat(const std::string& section, const std::string& ident, double value) {
  WriteString(section, ident, FloatToStr(value));
}

void TIniFile::ReadSection(const std::string& section, TStrings& strings) {
  TSettingsFile& contents = Contents();
  strings.BeginUpdate();
  strings.Clear();
  // An unknown section leaves the list empty, since it has already been cleared.
  if (TSettingsSection* s = contents.FindSection(section))
    for (const TSettingsEntry& e : s->Entries)
      if (e.Kind == TSettingsEntry::ekValue) strings.Add(e.Name);
  strings.EndUpdate();
}

void TIniFile::ReadSections(TStrings& strings) {
  std::vector<std::string> names;
  for (const TSettingsSection& s : Contents().Sections()) {
    if (!s.HasHeader) continue;
    bool seen = false;
    // Sections that repeat a name are listed once, under the first spelling met.
    for (const std::string& n : names) seen = seen || TSettingsFile::SameName(n, s.Name);
    if (!seen) names.push_back(s.Name);
  }
  strings.BeginUpdate();
  strings.Clear();
  for (const std::string& n : names) strings.Add(n);
  strings.EndUpdate();
}

void TIniFile::ReadSectionValues(const std::string& section, TStrings& strings) {
  TStringList keys;
  ReadSection(section, keys);
  strings.BeginUpdate();
  strings.Clear();
  // Values pass through ReadString, so they appear without their enclosing quotes. A key present
  // twice is listed twice with the same value, because the lookup is by name.
  for (Integer i = 0; i < keys.Count(); ++i) strings.Add(keys[i] + "=" + ReadString(section, keys[i], ""));
  strings.EndUpdate();
}

void TIniFile::EraseSection(const std::string& section) {
  Change([&](TSettingsFile& f) { return f.EraseSection(section); });
}

void TIniFile::DeleteKey(const std::string& section, const std::string& ident) {
  Change([&](TSettingsFile& f) { return f.DeleteValue(section, ident); });
}
