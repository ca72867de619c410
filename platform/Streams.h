// Byte streams: the abstract stream, memory streams and buffered file streams.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Types.h"

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
  Q_CLASS(TStream, TObject)
 public:
  // Reads up to count bytes; answers how many were read (0 at the end).
  virtual Integer Read(void* buffer, Integer count) = 0;
  // Writes up to count bytes; answers how many were written.
  virtual Integer Write(const void* buffer, Integer count) = 0;
  virtual Int64 Seek(Int64 offset, TSeekOrigin origin) = 0;

  Int64 GetPosition() { return Seek(0, TSeekOrigin::soCurrent); }
  void SetPosition(Int64 pos) { Seek(pos, TSeekOrigin::soBeginning); }
  virtual Int64 GetSize();
  virtual void SetSize(Int64 newSize);
  // Bytes between the position and the end.
  Int64 Remaining() { return GetSize() - GetPosition(); }

  // Reads exactly count bytes or raises EReadError.
  void ReadBuffer(void* buffer, Integer count);
  // Writes exactly count bytes or raises EWriteError.
  void WriteBuffer(const void* buffer, Integer count);
  // Copies count bytes from source (the whole source from its start when count is 0).
  Int64 CopyFrom(TStream& source, Int64 count);
};

class TMemoryStream : public TStream {
  Q_CLASS(TMemoryStream, TStream)
 public:
  TMemoryStream() = default;
  Integer Read(void* buffer, Integer count) override;
  Integer Write(const void* buffer, Integer count) override;
  Int64 Seek(Int64 offset, TSeekOrigin origin) override;
  Int64 GetSize() override { return static_cast<Int64>(data_.size()); }
  void SetSize(Int64 newSize) override;
  void Clear() { data_.clear(); pos_ = 0; }
  const std::vector<Byte>& Bytes() const { return data_; }
  std::vector<Byte>& Bytes() { return data_; }
  const Byte* Memory() const { return data_.data(); }
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName);
  void LoadFromStream(TStream& s);
  void SaveToStream(TStream& s);

 private:
  std::vector<Byte> data_;
  std::size_t pos_ = 0;
};

// Open modes, as the platform names them. Sharing flags are accepted and
// ignored (Linux has no mandatory sharing modes).
enum : Word {
  fmOpenRead = 0x0000,
  fmOpenWrite = 0x0001,
  fmOpenReadWrite = 0x0002,
  fmShareCompat = 0x0000,
  fmShareExclusive = 0x0010,
  fmShareDenyWrite = 0x0020,
  fmShareDenyRead = 0x0030,
  fmShareDenyNone = 0x0040,
  fmCreate = 0xFF00,
};

// A file stream with its own buffer: each small Read/Write does not become a
// system call. Opening for reading never creates the file.
class TFileStream : public TStream {
  Q_CLASS(TFileStream, TStream)
 public:
  // Raises EFOpenError / EFCreateError with the system's error text.
  TFileStream(const std::string& fileName, Word mode);
  ~TFileStream() override;
  Integer Read(void* buffer, Integer count) override;
  Integer Write(const void* buffer, Integer count) override;
  Int64 Seek(Int64 offset, TSeekOrigin origin) override;
  Int64 GetSize() override;
  void SetSize(Int64 newSize) override;
  // Pushes buffered bytes to the system; raises EWriteError on failure.
  void Flush();
  const std::string& FileName() const { return fileName_; }

 private:
  std::FILE* file_ = nullptr;
  std::string fileName_;
  bool writing_ = false;  // last operation was a write (stdio needs a seek between)
  Int64 position_ = 0;    // where the next read or write happens
};
