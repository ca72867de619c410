// TRegistry over the settings files. Value texts in the files:
//   "text"            a string (REG_SZ)
//   expand:"text"     a string with environment references (REG_EXPAND_SZ)
//   int:-42           a 32-bit integer (REG_DWORD), decimal
//   hex:0a,0b,ff      binary data (REG_BINARY), also floats and date-times
#include "platform/Registry.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "platform/ByteOrder.h"
#include "platform/Classes.h"
#include "platform/Paths.h"
#include "platform/SettingsFile.h"
#include "platform/SysConst.h"
#include "platform/SysUtils.h"

namespace {

// `type` tells which of the other fields holds the data. Decode may set it before it fails, so its
// result must be tested before the type is used.
struct TRegValue {
  TRegDataType type = rdUnknown;
  std::string text;         // rdString, rdExpandString
  Integer integer = 0;      // rdInteger
  std::vector<Byte> bytes;  // rdBinary
};

// Recognises a value text by its opening quote or prefix and fills the matching field; text in no
// known form gives false. The stores receive it as their predicate on value texts too, so a new
// form belongs here first.
bool Decode(const std::string& v, TRegValue& out) {
  auto quoted = [&](std::size_t at, TRegDataType type) {
    std::size_t i = at;
    out.type = type;
    // The quoted part must reach the end of the text: "a"x is refused.
    return TSettingsFile::UnquoteAt(v, i, out.text) && i == v.size();
  };
  if (!v.empty() && v[0] == '"') return quoted(0, rdString);
  if (v.rfind("expand:", 0) == 0) return quoted(7, rdExpandString);
  if (v.rfind("int:", 0) == 0) {
    out.type = rdInteger;
    std::string n = v.substr(4);
    return !n.empty() && n[0] != ' ' && TryStrToInt(n, out.integer);
  }
  if (v.rfind("hex:", 0) == 0) {
    out.type = rdBinary;
    out.bytes.clear();
    // Holds the high digit awaiting its partner, -1 when none. In hex:0a,ff the 0 waits, then a
    // completes 0 * 16 + 10 = 10. Separators are accepted between bytes only, so hex:0,a fails.
    int nibble = -1;
    for (std::size_t i = 4; i < v.size(); ++i) {
      char c = v[i];
      int d = HexDigitValue(c);
      if (d < 0) {
        if ((c == ',' || c == ' ') && nibble < 0) continue;
        return false;
      }
      if (nibble < 0) {
        nibble = d;
      } else {
        out.bytes.push_back(static_cast<Byte>(nibble * 16 + d));
        nibble = -1;
      }
    }
    // A digit left without its partner makes the text invalid, while a bare "hex:" is valid empty
    // data.
    return nibble < 0;
  }
  return false;
}

// The bytes 1 and 16 give hex:01,10, a form Decode reads back; size 0 gives "hex:" and leaves
// `data` unread.
std::string EncodeBinary(const Byte* data, std::size_t size) {
  std::string out = "hex:";
  for (std::size_t i = 0; i < size; ++i) {
    if (i) out += ',';
    out += BytesToHex(data + i, 1);
  }
  return out;
}

// One store per file for the whole process, so that every TRegistry sees
// the others' changes.
TSettingsFile* Store(const std::string& path) {
  // The mutex guards the map alone, not the work done later on a store. Entries are not removed,
  // so the returned pointers stay valid while the map lives.
  static std::mutex lock;
  static std::map<std::string, std::unique_ptr<TSettingsFile>> stores;
  std::lock_guard<std::mutex> guard(lock);
  auto& slot = stores[path];
  if (!slot)
    slot = std::make_unique<TSettingsFile>(path, TSettingsFile::sfRegistry, [](const std::string& v) {
      TRegValue r;
      return Decode(v, r);
    });
  return slot.get();
}

// True for strict descendants: "A\B" is under "A", but "AB" is not, because the character after
// the prefix must be a backslash. The empty path is the root and contains everything.
bool IsUnder(const std::string& section, const std::string& path) {
  if (path.empty()) return true;
  return section.size() > path.size() && section[path.size()] == '\\' &&
         TSettingsFile::SameName(section.substr(0, path.size()), path);
}

// The spelling met first is kept when two names count as the same.
void AddUnique(std::vector<std::string>& names, const std::string& name) {
  for (const std::string& n : names)
    if (TSettingsFile::SameName(n, name)) return;
  names.push_back(name);
}

}  // namespace

// The order sets precedence: Find stops at the first match, so the user's machine.ini hides the
// system one. An unsupported root gives no files, and lookups then find nothing.
std::vector<TSettingsFile*> TRegistry::ReadFiles() const {
  if (rootKey_ == HKEY_CURRENT_USER) return {Store(UserConfigFolder() + "registry.ini")};
  if (rootKey_ == HKEY_LOCAL_MACHINE)
    return {Store(UserConfigFolder() + "machine.ini"), Store(SystemConfigFolder() + "machine.ini")};
  return {};
}

// The system's machine.ini is not a write target; machine settings are written to the user's copy.
// Callers must test for nullptr before using the result, as Change does not.
TSettingsFile* TRegistry::WriteFile() const {
  if (rootKey_ == HKEY_CURRENT_USER) return Store(UserConfigFolder() + "registry.ini");
  if (rootKey_ == HKEY_LOCAL_MACHINE) return Store(UserConfigFolder() + "machine.ini");
  return nullptr;
}

// The open path belongs to the old root, so it is closed before the switch.
void TRegistry::SetRootKey(HKEY root) {
  CloseKey();
  rootKey_ = root;
}

// With "A\B" open, "C" resolves to "A\B\C" and "\C" to "C". Empty parts are skipped, so doubled or
// trailing backslashes do not matter. An empty key names the current key, or the root when none is
// open.
bool TRegistry::Resolve(const std::string& key, std::string& path) const {
  bool absolute = !key.empty() && key[0] == '\\';
  path = absolute || !keyOpen_ ? std::string() : currentPath_;
  std::size_t i = 0;
  while (i <= key.size()) {
    std::size_t next = key.find('\\', i);
    if (next == std::string::npos) next = key.size();
    std::string part = key.substr(i, next - i);
    i = next + 1;
    if (part.empty()) continue;
    for (char c : part)
      if (static_cast<unsigned char>(c) < 0x20) return false;  // no key has control characters
    path += path.empty() ? part : "\\" + part;
  }
  return true;
}

// A key exists through its own header or through a descendant's: a lone [A\B] section makes "A"
// exist as well. The root needs no section.
bool TRegistry::KeyIn(TSettingsFile& f, const std::string& path) const {
  if (path.empty()) return true;
  f.Refresh();
  for (const TSettingsSection& s : f.Sections())
    if (s.HasHeader && ((!s.ForeignName && TSettingsFile::SameName(s.Name, path)) || IsUnder(s.Name, path)))
      return true;
  return false;
}

// Runs the change at once, or queues it during an update. A queued change outlives the caller's
// frame, so it must capture by value. Outside an update EStreamError passes through, and each
// caller turns it into its own answer.
void TRegistry::Change(const std::function<bool(TSettingsFile&)>& change) {
  if (!updating_) return WriteFile()->Modify(change);
  if (updated_ && updated_ != WriteFile()) throw ERegistryException("An update writes into one settings file");
  updated_ = WriteFile();
  kept_.push_back(change);
}

// Updates do not nest: starting one drops whatever an unfinished one had queued.
void TRegistry::BeginUpdate() {
  CancelUpdate();
  updating_ = true;
}

void TRegistry::EndUpdate() {
  if (!updating_) return;
  // The queue is moved out and the update state reset before writing, so a failing Modify leaves
  // no update open and the changes are not tried again.
  std::vector<std::function<bool(TSettingsFile&)>> changes = std::move(kept_);
  TSettingsFile* file = updated_;
  CancelUpdate();
  if (!file || changes.empty()) return;
  try {
    file->Modify([&](TSettingsFile& f) {
      // The changes run in queued order within a single Modify, so a later write to the same name
      // wins.
      for (const auto& change : changes) change(f);
      return true;
    });
  } catch (const EStreamError& e) {
    throw ERegistryException(Format(LoadResString(SRegSetDataFailed), {currentPath_}) + ". " + e.Message);
  }
}

void TRegistry::CancelUpdate() {
  updating_ = false;
  updated_ = nullptr;
  kept_.clear();
}

// The members are set last, so a failed open leaves the previous key current. During an update the
// new section is merely queued, and the key counts as open before the file holds it.
bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
  std::string path;
  if (!Resolve(key, path) || !WriteFile()) return false;
  bool exists = false;
  for (TSettingsFile* f : ReadFiles()) exists = exists || KeyIn(*f, path);
  if (!exists) {
    if (!canCreate) return false;
    try {
      Change([path](TSettingsFile& f) {
        f.AddSection(path);
        return true;
      });
    } catch (const EStreamError&) {
      return false;  // the platform answers False when the key cannot be created
    }
  }
  currentPath_ = path;
  keyOpen_ = true;
  readOnly_ = false;
  return true;
}

// Needs no writable file and creates nothing. The flag set here makes Write throw and DeleteValue
// answer false.
bool TRegistry::OpenKeyReadOnly(const std::string& key) {
  std::string path;
  if (!Resolve(key, path)) return false;
  bool exists = false;
  for (TSettingsFile* f : ReadFiles()) exists = exists || KeyIn(*f, path);
  if (!exists) return false;
  currentPath_ = path;
  keyOpen_ = true;
  readOnly_ = true;
  return true;
}

// Writes at once even during an update, which is why capturing by reference works here. The
// current key does not change, and the root is refused.
bool TRegistry::CreateKey(const std::string& key) {
  std::string path;
  if (!Resolve(key, path) || path.empty() || !WriteFile()) return false;
  try {
    WriteFile()->Modify([&](TSettingsFile& f) {
      f.AddSection(path);
      return true;
    });
  } catch (const EStreamError& e) {
    throw ERegistryException(Format(LoadResString(SRegCreateFailed), {key}) + ". " + e.Message);
  }
  return true;
}

// Removes the key with its whole subtree, from the write file only; a key found just in the
// system's file gives false and stays readable.
bool TRegistry::DeleteKey(const std::string& key) {
  std::string path;
  if (!Resolve(key, path) || path.empty() || !WriteFile()) return false;
  bool erased = false;
  try {
    WriteFile()->Modify([&](TSettingsFile& f) {
      auto& sections = f.Sections();
      // Walks backwards so that erasing a section does not shift those still to be visited.
      for (std::size_t i = sections.size(); i-- > 0;) {
        const TSettingsSection& s = sections[i];
        if (s.HasHeader && ((!s.ForeignName && TSettingsFile::SameName(s.Name, path)) || IsUnder(s.Name, path))) {
          sections.erase(sections.begin() + static_cast<std::ptrdiff_t>(i));
          erased = true;
        }
      }
      return erased;
    });
  } catch (const EStreamError&) {
    return false;
  }
  return erased;
}

void TRegistry::CloseKey() {
  currentPath_.clear();
  keyOpen_ = false;
  readOnly_ = false;
}

bool TRegistry::KeyExists(const std::string& key) {
  std::string path;
  if (!Resolve(key, path)) return false;
  for (TSettingsFile* f : ReadFiles())
    if (KeyIn(*f, path)) return true;
  return false;
}

bool TRegistry::HasSubKeys() {
  TStringList names;
  GetKeyNames(names);
  return names.Count() > 0;
}

void TRegistry::GetKeyNames(TStrings& strings) {
  std::vector<std::string> names;
  for (TSettingsFile* f : ReadFiles()) {
    f->Refresh();
    for (const TSettingsSection& s : f->Sections()) {
      // A key whose name the program cannot represent could not be opened.
      if (!s.HasHeader || s.ForeignName || !IsUnder(s.Name, currentPath_) || s.Name.empty()) continue;
      // With "A" open, the section "A\B\C" leaves "B\C" and yields the child "B"; the + 1 skips
      // the backslash.
      std::string rest = currentPath_.empty() ? s.Name : s.Name.substr(currentPath_.size() + 1);
      std::string child = rest.substr(0, rest.find('\\'));
      if (!child.empty()) AddUnique(names, child);
    }
  }
  strings.BeginUpdate();
  strings.Clear();
  for (const std::string& n : names) strings.Add(n);
  strings.EndUpdate();
}

// Gives the raw text, undecoded, from the first file holding the name. ValueExists relies on it,
// so a value that does not decode still exists.
bool TRegistry::Find(const std::string& name, std::string& value) {
  for (TSettingsFile* f : ReadFiles()) {
    f->Refresh();
    if (const TSettingsEntry* e = f->FindValue(currentPath_, name)) {
      if (e->ForeignValue) f->ReportUnrepresentable(*e);
      value = e->Value;
      return true;
    }
  }
  return false;
}

bool TRegistry::ValueExists(const std::string& name) {
  std::string v;
  return Find(name, v);
}

void TRegistry::GetValueNames(TStrings& strings) {
  std::vector<std::string> names;
  for (TSettingsFile* f : ReadFiles()) {
    f->Refresh();
    if (TSettingsSection* s = f->FindSection(currentPath_))
      for (const TSettingsEntry& e : s->Entries)
        if (e.Kind == TSettingsEntry::ekValue && !e.ForeignName) AddUnique(names, e.Name);
  }
  strings.BeginUpdate();
  strings.Clear();
  for (const std::string& n : names) strings.Add(n);
  strings.EndUpdate();
}

bool TRegistry::GetDataInfo(const std::string& name, TRegDataInfo& info) {
  std::string text;
  TRegValue v;
  if (!Find(name, text) || !Decode(text, v)) {
    // Clears what an earlier call may have left in `info`.
    info = TRegDataInfo{};
    return false;
  }
  info.RegData = v.type;
  switch (v.type) {
    case rdString:
    // Counts a terminating zero, as the Windows registry does for strings: "abc" has size 4.
    case rdExpandString: info.DataSize = static_cast<Integer>(v.text.size()) + 1; break;
    case rdInteger: info.DataSize = 4; break;
    default: info.DataSize = static_cast<Integer>(v.bytes.size()); break;
  }
  return true;
}

TRegDataType TRegistry::GetDataType(const std::string& name) {
  TRegDataInfo info;
  return GetDataInfo(name, info) ? info.RegData : rdUnknown;
}

// -1 means missing or undecodable, which keeps it apart from 0 for empty binary data.
Integer TRegistry::GetDataSize(const std::string& name) {
  TRegDataInfo info;
  return GetDataInfo(name, info) ? info.DataSize : -1;
}

bool TRegistry::DeleteValue(const std::string& name) {
  if (readOnly_ || !WriteFile()) return false;
  bool deleted = false;
  try {
    // The assignment gives the same answer to Modify and to the caller.
    WriteFile()->Modify([&](TSettingsFile& f) { return deleted = f.DeleteValue(currentPath_, name); });
  } catch (const EStreamError&) {
    return false;
  }
  return deleted;
}

// Always throws; the readers use the decoded value right after it without another test.
void TRegistry::ReadError(const std::string& name) const {
  throw ERegistryException(Format(LoadResString(SInvalidRegType), {name}));
}

void TRegistry::Write(const std::string& name, const std::string& value) {
  if (readOnly_ || !WriteFile()) throw ERegistryException(Format(LoadResString(SRegSetDataFailed), {name}));
  try {
    // The path is copied because another key may be open by the time EndUpdate runs the change.
    Change([path = currentPath_, name, value](TSettingsFile& f) {
      f.SetValue(path, name, value);
      return true;
    });
  } catch (const EStreamError& e) {
    throw ERegistryException(Format(LoadResString(SRegSetDataFailed), {name}) + ". " + e.Message);
  }
}

// A missing value reads as "", but one of another type throws. Expandable strings come back with
// their references unexpanded.
std::string TRegistry::ReadString(const std::string& name) {
  std::string text;
  if (!Find(name, text)) return {};
  TRegValue v;
  if (!Decode(text, v) || (v.type != rdString && v.type != rdExpandString)) ReadError(name);
  return v.text;
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
  Write(name, TSettingsFile::QuoteName(value));
}

void TRegistry::WriteExpandString(const std::string& name, const std::string& value) {
  Write(name, "expand:" + TSettingsFile::QuoteName(value));
}

// Unlike ReadString, a missing value throws, since no integer could stand for "absent".
Integer TRegistry::ReadInteger(const std::string& name) {
  std::string text;
  if (!Find(name, text)) throw ERegistryException(Format(LoadResString(SRegGetDataFailed), {name}));
  TRegValue v;
  if (!Decode(text, v) || v.type != rdInteger) ReadError(name);
  return v.integer;
}

void TRegistry::WriteInteger(const std::string& name, Integer value) { Write(name, "int:" + IntToStr(value)); }

bool TRegistry::ReadBool(const std::string& name) { return ReadInteger(name) != 0; }

void TRegistry::WriteBool(const std::string& name, bool value) { WriteInteger(name, value ? 1 : 0); }

double TRegistry::ReadFloat(const std::string& name) {
  std::string text;
  if (!Find(name, text)) throw ERegistryException(Format(LoadResString(SRegGetDataFailed), {name}));
  TRegValue v;
  // A float is stored as exactly eight bytes, little-endian; date-times share this form.
  if (!Decode(text, v) || v.type != rdBinary || v.bytes.size() != 8) ReadError(name);
  return GetLEDouble(v.bytes.data());
}

void TRegistry::WriteFloat(const std::string& name, double value) {
  Byte b[8];
  PutLEDouble(b, value);
  Write(name, EncodeBinary(b, 8));
}

TDateTime TRegistry::ReadDateTime(const std::string& name) { return ReadFloat(name); }
void TRegistry::WriteDateTime(const std::string& name, TDateTime value) { WriteFloat(name, value); }

// Data larger than the buffer throws instead of being cut: 8 bytes into a buffer of 4 copy
// nothing. A missing value and empty data both give 0.
Integer TRegistry::ReadBinaryData(const std::string& name, void* buffer, Integer bufSize) {
  std::string text;
  if (!Find(name, text)) return 0;
  TRegValue v;
  if (!Decode(text, v) || v.type != rdBinary || static_cast<Integer>(v.bytes.size()) > bufSize) ReadError(name);
  // An empty vector may have a null data pointer, which memcpy must not receive.
  if (!v.bytes.empty()) std::memcpy(buffer, v.bytes.data(), v.bytes.size());
  return static_cast<Integer>(v.bytes.size());
}

std::vector<Byte> TRegistry::ReadBinaryBytes(const std::string& name) {
  std::string text;
  if (!Find(name, text)) return {};
  TRegValue v;
  if (!Decode(text, v) || v.type != rdBinary) ReadError(name);
  return v.bytes;
}

void TRegistry::WriteBinaryData(const std::string& name, const void* buffer, Integer bufSize) {
  // A negative size would become huge once cast to size_t; it is stored as empty data.
  if (bufSize < 0) bufSize = 0;
  Write(name, EncodeBinary(static_cast<const Byte*>(buffer), static_cast<std::size_t>(bufSize)));
}
