// Settings in place of the Windows registry, and INI files.
//
// TRegistry keeps the program's key paths ("Software\Quillon Savaret\…",
// backslash separated) and value names, matched without case and stored
// with the case first written. Each root is a UTF-8 text file (see
// SettingsFile.h for the layout):
//
// | Root               | Read                                          | Written                         |
// |--------------------|-----------------------------------------------|---------------------------------|
// | HKEY_CURRENT_USER  | UserConfigFolder()/registry.ini               | the same file                   |
// | HKEY_LOCAL_MACHINE | UserConfigFolder()/machine.ini, then           | UserConfigFolder()/machine.ini  |
// |                    | SystemConfigFolder()/machine.ini (read-only)  |                                 |
//
// The machine root is thus the administrator's read-only file
// (/etc/quillon/machine.ini) overlaid by the user's own machine.ini: a value
// written to the machine root is seen in place of the system's, and deleting
// it shows the system's value again (the system file is never changed).
// Every change is written at once, atomically, under an advisory lock.
//
// As on the original platform: ReadString of a missing value answers "";
// ReadInteger, ReadBool, ReadFloat and ReadDateTime of a missing value, and
// any read of a value of another type, raise ERegistryException. Floats and
// date-times are 8-byte binary values (little-endian doubles).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Types.h"

class TStrings;
class TSettingsFile;

Q_EXCEPTION(ERegistryException, Exception)
Q_EXCEPTION(EIniFileException, Exception)

using HKEY = std::uintptr_t;
constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;
constexpr HKEY HKEY_USERS = 0x80000003u;

enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

struct TRegDataInfo {
  TRegDataType RegData = rdUnknown;
  Integer DataSize = 0;  // bytes: texts count their terminating zero, integers 4
};

class TRegistry : public TObject {
  Q_CLASS(TRegistry, TObject)
 public:
  TRegistry() = default;
  ~TRegistry() override = default;

  HKEY RootKey() const { return rootKey_; }
  // Closes the open key. Only HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE hold
  // keys; the other roots open nothing.
  void SetRootKey(HKEY root);
  // The open key's path ("" when none).
  const std::string& CurrentPath() const { return currentPath_; }

  // A path starting with "\" is taken from the root, otherwise from the
  // open key. canCreate creates the key and its parents.
  bool OpenKey(const std::string& key, bool canCreate);
  // Opens an existing key for reading; writes then raise.
  bool OpenKeyReadOnly(const std::string& key);
  // From BeginUpdate to EndUpdate, the keys OpenKey creates and the values
  // written are kept, then go to the file in one change, all or none (a
  // kill leaves the file as it was or with every change); reads do not see
  // them meanwhile. EndUpdate raises as a write does; CancelUpdate forgets
  // them (and so does the destruction of an update not ended).
  void BeginUpdate();
  void EndUpdate();
  void CancelUpdate();
  bool CreateKey(const std::string& key);
  // Removes the key with its sub-keys (from the user's files only).
  bool DeleteKey(const std::string& key);
  void CloseKey();
  bool KeyExists(const std::string& key);
  bool HasSubKeys();
  void GetKeyNames(TStrings& strings);

  bool ValueExists(const std::string& name);
  void GetValueNames(TStrings& strings);
  bool GetDataInfo(const std::string& name, TRegDataInfo& info);
  TRegDataType GetDataType(const std::string& name);
  // -1 when the value does not exist.
  Integer GetDataSize(const std::string& name);
  bool DeleteValue(const std::string& name);

  std::string ReadString(const std::string& name);
  void WriteString(const std::string& name, const std::string& value);
  void WriteExpandString(const std::string& name, const std::string& value);
  Integer ReadInteger(const std::string& name);
  void WriteInteger(const std::string& name, Integer value);
  bool ReadBool(const std::string& name);
  void WriteBool(const std::string& name, bool value);
  double ReadFloat(const std::string& name);
  void WriteFloat(const std::string& name, double value);
  TDateTime ReadDateTime(const std::string& name);
  void WriteDateTime(const std::string& name, TDateTime value);
  // Copies a binary value into buffer and answers its size; 0 when the
  // value does not exist. A value of another type or larger than bufSize
  // raises ERegistryException.
  Integer ReadBinaryData(const std::string& name, void* buffer, Integer bufSize);
  void WriteBinaryData(const std::string& name, const void* buffer, Integer bufSize);
  // The whole binary value (empty when it does not exist).
  std::vector<Byte> ReadBinaryBytes(const std::string& name);

 private:
  std::vector<TSettingsFile*> ReadFiles() const;
  TSettingsFile* WriteFile() const;
  // The full path of `key`; false when it cannot name a key.
  bool Resolve(const std::string& key, std::string& path) const;
  bool KeyIn(TSettingsFile& f, const std::string& path) const;
  bool Find(const std::string& name, std::string& value);
  void Write(const std::string& name, const std::string& value);
  [[noreturn]] void ReadError(const std::string& name) const;

  // A change of the file, at once or kept by an update.
  void Change(const std::function<bool(TSettingsFile&)>& change);

  HKEY rootKey_ = HKEY_CURRENT_USER;
  std::string currentPath_;
  bool keyOpen_ = false;
  bool readOnly_ = false;
  bool updating_ = false;
  TSettingsFile* updated_ = nullptr;  // the file the kept changes go to
  std::vector<std::function<bool(TSettingsFile&)>> kept_;
};

// An INI file of 8-bit texts, as the platform's profile functions read and
// write it: "[section]" lines and "key=value" lines, CR LF line ends, names
// matched without case, blanks around names and values ignored and one pair
// of surrounding quotes removed from a value read. Every write goes to the
// file at once (atomically). A missing file reads as empty.
//
// Opened as imRewrite, the file is made anew in memory: it starts empty
// (the file on disk is not read), reads and writes go to memory only, and
// UpdateFile replaces the file once, whole (atomically), raising
// EIniFileException when it cannot; without UpdateFile nothing is written.
//
// A name or value that would break the layout (a line break; "=" in a key;
// "]" in a section name; a key starting with "[" or ";") raises
// EIniFileException instead of writing lines the caller did not mean.
class TIniFile : public TObject {
  Q_CLASS(TIniFile, TObject)
 public:
  enum TMode { imImmediate, imRewrite };
  explicit TIniFile(const std::string& fileName, TMode mode = imImmediate);
  ~TIniFile() override;
  const std::string& FileName() const { return fileName_; }

  bool SectionExists(const std::string& section);
  bool ValueExists(const std::string& section, const std::string& ident);
  std::string ReadString(const std::string& section, const std::string& ident, const std::string& defaultValue);
  void WriteString(const std::string& section, const std::string& ident, const std::string& value);
  // Decimal, or hexadecimal with "0x" or "$"; the default when not a number.
  Integer ReadInteger(const std::string& section, const std::string& ident, Integer defaultValue);
  void WriteInteger(const std::string& section, const std::string& ident, Integer value);
  // An integer: 0 is false; written as "1" or "0".
  bool ReadBool(const std::string& section, const std::string& ident, bool defaultValue);
  void WriteBool(const std::string& section, const std::string& ident, bool value);
  // With the current settings' decimal separator, as the platform does.
  double ReadFloat(const std::string& section, const std::string& ident, double defaultValue);
  void WriteFloat(const std::string& section, const std::string& ident, double value);
  // The section's keys.
  void ReadSection(const std::string& section, TStrings& strings);
  void ReadSections(TStrings& strings);
  // The section's "key=value" lines.
  void ReadSectionValues(const std::string& section, TStrings& strings);
  void EraseSection(const std::string& section);
  void DeleteKey(const std::string& section, const std::string& ident);
  // imRewrite: writes the file made in memory. Otherwise writes are
  // immediate and this does nothing.
  void UpdateFile();

 private:
  // The contents to read: the file's (re-read when it changed), or the
  // memory's in imRewrite.
  TSettingsFile& Contents();
  void Change(const std::function<bool(TSettingsFile&)>& change);

  std::string fileName_;
  std::unique_ptr<TSettingsFile> file_;
  TMode mode_;
};
