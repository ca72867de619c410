/*
 * Keeps a settings or INI file in memory as sections of entries, each entry remembering the line
 * it was read from so that untouched lines go back unchanged. Refresh loads the file when its
 * stamp on disk differs from the last one and hands the bytes to Parse. Modify wraps a change: it
 * refreshes, runs the caller's function, then lets Save write what Serialise builds. The find, set
 * and delete methods work on memory alone, so their effect reaches the disk only through Modify or
 * Write. StartEmpty and Write serve a file made wholly in memory.
 */
#include "platform/SettingsFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <string_view>

#include "platform/CodePages.h"
#include "platform/Streams.h"
#include "platform/SysConst.h"
#include "platform/SysUtils.h"

TSettingsDamageHook SettingsDamageHook{
    [](const std::string& message) { std::cerr << AnsiToUtf8(message) << std::endl; }};

namespace {

constexpr const char* kRegistryPreamble =
    "; Quillon settings, UTF-8. Keys in [brackets]; values as \"name\"=\"text\", "
    "\"name\"=expand:\"text\", \"name\"=int:42 or \"name\"=hex:0a,0b.";

std::string TrimBlanks(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

TSettingsSection MakeSection(const std::string& name, bool hasHeader, const std::string& rawHeader = {}) {
  TSettingsSection s;
  s.Name = name;
  s.HasHeader = hasHeader;
  s.RawHeader = rawHeader;
  return s;
}

// Look-ups by name pass over ekVerbatim entries, and Serialise writes them back from Raw.
TSettingsEntry MakeVerbatim(const std::string& raw, Integer line) {
  TSettingsEntry e;
  e.Kind = TSettingsEntry::ekVerbatim;
  e.Raw = raw;
  e.Line = line;
  return e;
}

// True when every character of the UTF-8 text is one of Windows-1252's, so
// that the ANSI text read from it gives it back whole.
bool FitsAnsi(std::string_view utf8) { return AnsiToUtf8(Utf8ToAnsi(utf8)) == utf8; }

[[noreturn]] void WriteFailed(const std::string& fileName, int err) {
  throw EFCreateError(Format(LoadResString(SRegFileWriteFailed), {fileName, SysErrorMessage(err)}));
}


}  // namespace

TSettingsFile::TSettingsFile(std::string fileName, TFlavour flavour, TValueCheck check)
    : fileName_(std::move(fileName)), flavour_(flavour), check_(std::move(check)) {}

// ANSI has one byte per character, so names of different sizes cannot match.
bool TSettingsFile::SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AnsiUpperChar(a[i]) != AnsiUpperChar(b[i])) return false;
  return true;
}

// Keeps any name on one line, in a form UnquoteAt can reverse: a"b becomes "a\"b", and byte 1
// becomes \x01.
std::string TSettingsFile::QuoteName(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (u < 0x20 || u == 0x7F) {
          out += "\\x" + BytesToHex(&u, 1);
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// On success i stands just past the closing quote, where the caller goes on. On failure i and out
// may hold partial results.
bool TSettingsFile::UnquoteAt(const std::string& s, std::size_t& i, std::string& out) {
  if (i >= s.size() || s[i] != '"') return false;
  out.clear();
  for (++i; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"') {
      ++i;
      return true;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i >= s.size()) return false;
    switch (s[i]) {
      case '\\': out += '\\'; break;
      case '"': out += '"'; break;
      case 'r': out += '\r'; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'x': {
        // Both digits must be present: \x41 gives 4 * 16 + 1 = 65, the letter A.
        if (i + 2 >= s.size()) return false;
        int v = 0;
        for (int k = 1; k <= 2; ++k) {
          char h = s[i + k];
          int d = HexDigitValue(h);
          if (d < 0) return false;
          v = v * 16 + d;
        }
        out += static_cast<char>(v);
        i += 2;
        break;
      }
      default: return false;
    }
  }
  return false;  // no closing quote
}

// Replaces the contents in memory. No line is discarded: one that cannot be understood becomes a
// verbatim entry and so survives the next Save.
void TSettingsFile::Parse(const std::string& bytes) {
  sections_.clear();
  damaged_.clear();
  // Takes the lines before the first header. It also means sections_.back() exists from the start,
  // and that a file once read, even an empty one, leaves sections_ non-empty, which Modify relies
  // on.
  sections_.push_back(MakeSection("", false));
  const bool registry = flavour_ == sfRegistry;
  std::size_t pos = 0;
  Integer lineNo = 0;
  while (pos < bytes.size()) {
    std::size_t eol = bytes.find('\n', pos);
    std::string raw = bytes.substr(pos, eol == std::string::npos ? std::string::npos : eol - pos);
    pos = eol == std::string::npos ? bytes.size() : eol + 1;
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // Valid only until sections_ grows: the header branch pushes a section and then goes straight
    // to the next line.
    TSettingsSection& current = sections_.back();
    auto verbatim = [&](bool damaged) {
      current.Entries.push_back(MakeVerbatim(raw, lineNo));
      if (damaged) damaged_.push_back(lineNo);
    };
    if (registry && !IsWellFormedUtf8(raw)) {
      verbatim(true);
      continue;
    }
    // Blanks, brackets, quotes and "=" are ASCII: the UTF-8 text and its ANSI
    // form hold them in the same order, so one can be cut where the other is.
    const std::string text = TrimBlanks(raw);
    const std::string line = registry ? Utf8ToAnsi(text) : text;
    const bool fits = !registry || FitsAnsi(text);
    if (line.empty() || line[0] == ';' || line[0] == '#') {
      verbatim(false);
      continue;
    }
    if (line[0] == '[') {
      // The last bracket ends the name, so [a]b] names a]b.
      std::size_t close = line.rfind(']');
      if (close != std::string::npos) {
        std::string name = line.substr(1, close - 1);
        TSettingsSection section = MakeSection(registry ? name : TrimBlanks(name), true, raw);
        // A name that ANSI cannot hold reads with "?" and might equal another one; the mark keeps
        // FindSection and EraseSection off it.
        section.ForeignName = !fits && !FitsAnsi(text.substr(0, text.rfind(']')));
        // Text after the bracket belongs to no value: the header line is
        // kept as it stands and reported.
        if (!TrimBlanks(line.substr(close + 1)).empty()) damaged_.push_back(lineNo);
        sections_.push_back(std::move(section));
        continue;
      }
      verbatim(registry);
      continue;
    }
    TSettingsEntry e;
    e.Raw = raw;
    e.Line = lineNo;
    if (registry) {
      std::size_t i = 0;
      if (!current.HasHeader || !UnquoteAt(line, i, e.Name)) {
        verbatim(true);
        continue;
      }
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
      if (i >= line.size() || line[i] != '=') {
        verbatim(true);
        continue;
      }
      e.Value = TrimBlanks(line.substr(i + 1));
      // A value the check refuses is kept as a line but cannot be found by name.
      if (check_ && !check_(e.Value)) {
        verbatim(true);
        continue;
      }
      if (!fits) {
        // j stops after the closing quote in the UTF-8 text, dividing the line so that name and
        // value are marked separately.
        std::size_t j = 0;
        std::string name;
        UnquoteAt(text, j, name);
        e.ForeignName = !FitsAnsi(text.substr(0, j));
        e.ForeignValue = !FitsAnsi(text.substr(j));
      }
    } else {
      std::size_t eq = line.find('=');
      if (eq == std::string::npos) {
        verbatim(false);  // the platform ignores such lines; keep them
        continue;
      }
      e.Name = TrimBlanks(line.substr(0, eq));
      e.Value = TrimBlanks(line.substr(eq + 1));
    }
    current.Entries.push_back(std::move(e));
  }
  if (!damaged_.empty()) {
    // Only the first damaged line is named, and a re-read that gives the same message again stays
    // silent.
    std::string message = Format(LoadResString(SRegFileDamaged), {fileName_, damaged_.front()});
    if (message != reportedDamage_) SettingsDamageHook(message);
    reportedDamage_ = message;
  }
}

void TSettingsFile::ReportUnrepresentable(const TSettingsEntry& entry) {
  std::string message = Format(LoadResString(SRegFileUnrepresentable), {fileName_, entry.Line});
  // One report for each file and line, however often the value is met.
  for (const std::string& m : reportedForeign_)
    if (m == message) return;
  reportedForeign_.push_back(message);
  if (SettingsDamageHook) SettingsDamageHook(message);
}

// The stamp is taken before the read: if the file changes in between, the older stamp is stored
// and the next call reads again. A missing file empties the memory.
void TSettingsFile::Refresh() {
  struct stat st {};
  TStamp now;
  if (stat(fileName_.c_str(), &st) == 0) {
    now.exists = true;
    now.dev = st.st_dev;
    now.ino = st.st_ino;
    now.size = st.st_size;
    now.mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  }
  if (loaded_ && now == stamp_) return;
  if (!now.exists) {
    sections_.clear();
    damaged_.clear();
  } else {
    TMemoryStream m;
    m.LoadFromFile(fileName_);  // raises EFOpenError with the system's reason
    Parse(std::string(reinterpret_cast<const char*>(m.Memory()), m.Bytes().size()));
  }
  // Reached only after a successful load, so when reading raises, the next call tries again.
  stamp_ = now;
  loaded_ = true;
}

// The order matters: lock, Refresh, change, Save, so that a change is applied to the newest
// contents and not to an older copy. A change that answers false skips the save and the re-read,
// so it must have left memory as it was.
void TSettingsFile::Modify(const std::function<bool(TSettingsFile&)>& change) {
  // Our own settings files take a lock beside them; INI files chosen by the
  // user do not get a lock file next to them (the platform takes none).
  TFileDescriptor lock(flavour_ == sfRegistry ? open((fileName_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600) : -1);
  if (lock.get() >= 0) {
    // flock waits for the other holder; a signal can end the wait with EINTR, and then it is begun
    // again.
    while (flock(lock.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  Refresh();
  try {
    // A missing file leaves no section at all, while an empty one has its top section. This must
    // be asked before the change adds sections of its own.
    bool fresh = sections_.empty();
    if (!change(*this)) return;
    if (flavour_ == sfRegistry && fresh) {
      TSettingsSection top = MakeSection("", false);
      top.Entries.push_back(MakeVerbatim(kRegistryPreamble, 0));
      sections_.insert(sections_.begin(), std::move(top));
    }
    Save();
  } catch (...) {
    loaded_ = false;  // memory may hold what the disk does not: read again next time
    throw;
  }
  // The lock is released when its descriptor closes.
}

void TSettingsFile::StartEmpty() {
  sections_.clear();
  damaged_.clear();
  // The blank stamp stands for a missing file, so a Refresh would keep this memory only while no
  // file exists under the name.
  stamp_ = TStamp{};
  loaded_ = true;
}

// Takes no lock and merges nothing: whatever the disk holds is replaced by the memory.
void TSettingsFile::Write() { Save(); }

std::string TSettingsFile::Serialise() const {
  const bool registry = flavour_ == sfRegistry;
  const char* eol = registry ? "\n" : "\r\n";
  std::string out;
  for (const TSettingsSection& s : sections_) {
    if (s.HasHeader) {
      if (!s.RawHeader.empty())
        out += s.RawHeader;
      else
        out += registry ? AnsiToUtf8("[" + s.Name + "]") : "[" + s.Name + "]";
      out += eol;
    }
    // A value set since loading has an empty Raw and is rebuilt. Its Value is already in file
    // form, so int:42 under Taille gives "Taille"=int:42.
    for (const TSettingsEntry& e : s.Entries) {
      // Lines read and left alone go back as they were.
      if (e.Kind == TSettingsEntry::ekVerbatim || !e.Raw.empty())
        out += e.Raw;
      else if (registry)
        out += AnsiToUtf8(QuoteName(e.Name) + "=" + e.Value);
      else
        out += e.Name + "=" + e.Value;
      out += eol;
    }
  }
  return out;
}

void TSettingsFile::Save() {
  // Write through a symbolic link to the file it names.
  std::string target = fileName_;
  if (char* real = realpath(fileName_.c_str(), nullptr)) {
    target = real;
    std::free(real);
  }
  std::string dir = ExtractFilePath(target);
  if (dir.empty()) dir = "./";
  mode_t mode = flavour_ == sfRegistry ? 0600 : 0644;
  struct stat st {};
  // An existing file keeps its permissions; the defaults above serve a new one.
  if (stat(target.c_str(), &st) == 0) mode = st.st_mode & 07777;

  const bool durable = flavour_ == sfRegistry;
  if (int err = WriteFileAtomically(target, Serialise(), mode, durable)) WriteFailed(fileName_, err);
  if (durable) {
    TFileDescriptor d(open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new directory entry is certain to be on disk only once the directory itself is synced.
    if (d.get() >= 0) fsync(d.get());
  }
  loaded_ = false;
  Refresh();  // takes the new file's identity (and re-reads what was just written)
}

// The first match wins. The pointer lasts only until sections_ changes, which a Refresh may do.
TSettingsSection* TSettingsFile::FindSection(const std::string& name) {
  for (TSettingsSection& s : sections_)
    if (s.HasHeader && !s.ForeignName && SameName(s.Name, name)) return &s;
  return nullptr;
}

TSettingsSection& TSettingsFile::AddSection(const std::string& name) {
  if (TSettingsSection* s = FindSection(name)) return *s;
  sections_.push_back(MakeSection(name, true));
  return sections_.back();
}

bool TSettingsFile::EraseSection(const std::string& name) {
  bool erased = false;
  // Goes backwards so that an erase does not shift the indices still to visit. Every section of
  // that name is removed; otherwise a later duplicate would come into view.
  for (std::size_t i = sections_.size(); i-- > 0;) {
    if (sections_[i].HasHeader && !sections_[i].ForeignName && SameName(sections_[i].Name, name)) {
      sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(i));
      erased = true;
    }
  }
  return erased;
}

const TSettingsEntry* TSettingsFile::FindValue(const std::string& section, const std::string& name) {
  TSettingsSection* s = FindSection(section);
  if (!s) return nullptr;
  for (const TSettingsEntry& e : s->Entries)
    if (e.Kind == TSettingsEntry::ekValue && !e.ForeignName && SameName(e.Name, name)) return &e;
  return nullptr;
}

void TSettingsFile::SetValue(const std::string& section, const std::string& name, const std::string& value) {
  TSettingsSection& s = AddSection(section);
  for (TSettingsEntry& e : s.Entries) {
    if (e.Kind == TSettingsEntry::ekValue && !e.ForeignName && SameName(e.Name, name)) {
      // The same text leaves the line as it stands (a value holding
      // characters ANSI lacks reads with "?" and is written back unchanged).
      if (e.Value == value) return;
      e.Value = value;
      // Makes Serialise build the line anew instead of writing the old text.
      e.Raw.clear();
      e.ForeignValue = false;
      return;
    }
  }
  // New values go after the section's last value, before trailing blank lines.
  auto at = s.Entries.end();
  // With entries a, b and a blank line, the walk stops after b and the order becomes a, b, new,
  // blank. A comment line is not blank and stops the walk too.
  while (at != s.Entries.begin() && std::prev(at)->Kind == TSettingsEntry::ekVerbatim &&
         TrimBlanks(std::prev(at)->Raw).empty())
    --at;
  TSettingsEntry e;
  e.Name = name;
  e.Value = value;
  s.Entries.insert(at, std::move(e));
}

// Removes the entry FindValue would answer. False means nothing was touched, so a change passed to
// Modify can return this result directly and no file is written.
bool TSettingsFile::DeleteValue(const std::string& section, const std::string& name) {
  TSettingsSection* s = FindSection(section);
  if (!s) return false;
  for (auto it = s->Entries.begin(); it != s->Entries.end(); ++it) {
    if (it->Kind == TSettingsEntry::ekValue && !it->ForeignName && SameName(it->Name, name)) {
      s->Entries.erase(it);
      return true;
    }
  }
  return false;
}
