/*
 * Builds exact transfers, sizes and copies on the virtual Read, Write and Seek, then implements
 * these over a byte vector and over a stdio file. Memory streams load from and save to other
 * streams through the same calls, opening a file stream for the transfer when given a file name.
 * The file stream tracks its own position and whether its last transfer was a write, since stdio
 * needs a repositioning when the direction changes. Read and Write answer a short transfer as a
 * count; ReadBuffer and WriteBuffer turn it into an exception.
 */
#include "platform/Streams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/ResourceStrings.h"
#include "platform/SysUtils.h"

Q_RESOURCESTRING(SReadError, "Erreur de lecture du flux");
Q_RESOURCESTRING(SWriteError, "Erreur d'écriture du flux");
Q_RESOURCESTRING(SFOpenErrorEx, "Impossible d'ouvrir le fichier \"%s\". %s");
Q_RESOURCESTRING(SFCreateErrorEx, "Impossible de créer le fichier \"%s\". %s");


// Measures by moving to the end and back, so it needs a Seek that answers the new position.
Int64 TStream::GetSize() {
  Int64 pos = Seek(0, TSeekOrigin::soCurrent);
  Int64 size = Seek(0, TSeekOrigin::soEnd);
  Seek(pos, TSeekOrigin::soBeginning);
  return size;
}

void TStream::SetSize(Int64) { throw EStreamError("SetSize"); }

void TStream::ReadBuffer(void* buffer, Integer count) {
  // A count of 0 never reaches Read. After a short read, the bytes obtained are already consumed
  // when the exception leaves.
  if (count < 0 || (count != 0 && Read(buffer, count) != count)) throw EReadError(LoadResString(SReadError));
}

void TStream::WriteBuffer(const void* buffer, Integer count) {
  if (count < 0 || (count != 0 && Write(buffer, count) != count))
    throw EWriteError(LoadResString(SWriteError));
}

Int64 TStream::CopyFrom(TStream& source, Int64 count) {
  // Only a count of 0 rewinds the source; otherwise copying starts where the source stands. The
  // destination is written from its own current position.
  if (count == 0) {
    source.SetPosition(0);
    count = source.GetSize();
  }
  Int64 done = 0;
  std::vector<Byte> buf(64 * 1024);
  while (done < count) {
    // 150000 bytes go as blocks of 65536, 65536 and 18928.
    Integer n = static_cast<Integer>(std::min<Int64>(count - done, buf.size()));
    source.ReadBuffer(buf.data(), n);
    WriteBuffer(buf.data(), n);
    done += n;
  }
  return done;
}

Integer TMemoryStream::Read(void* buffer, Integer count) {
  // Seek can leave pos_ past the end, so this test must come before the unsigned subtraction
  // below.
  if (count <= 0 || pos_ >= data_.size()) return 0;
  std::size_t n = std::min<std::size_t>(count, data_.size() - pos_);
  std::memcpy(buffer, data_.data() + pos_, n);
  pos_ += n;
  return static_cast<Integer>(n);
}

Integer TMemoryStream::Write(const void* buffer, Integer count) {
  if (count <= 0) return 0;
  const Byte* octets = static_cast<const Byte*>(buffer);
  if (pos_ == data_.size()) {
    // At the end (most writes): appended, without filling the new room first.
    data_.insert(data_.end(), octets, octets + count);
    pos_ += count;
    return count;
  }
  // With 10 bytes held and pos_ at 8, writing 5 grows the vector to 13. A gap left by a Seek past
  // the end is filled with zeros.
  if (pos_ + count > data_.size()) data_.resize(pos_ + count);
  std::memcpy(data_.data() + pos_, buffer, count);
  pos_ += count;
  return count;
}

Int64 TMemoryStream::Seek(Int64 offset, TSeekOrigin origin) {
  Int64 base = origin == TSeekOrigin::soBeginning ? 0
               : origin == TSeekOrigin::soCurrent ? static_cast<Int64>(pos_)
                                                  : static_cast<Int64>(data_.size());
  Int64 p = base + offset;
  // A target before the start becomes 0. One past the end is kept, and the vector grows only at
  // the next Write.
  if (p < 0) p = 0;
  pos_ = static_cast<std::size_t>(p);
  return p;
}

void TMemoryStream::SetSize(Int64 newSize) {
  data_.resize(static_cast<std::size_t>(std::max<Int64>(0, newSize)));
  if (pos_ > data_.size()) pos_ = data_.size();
}

void TMemoryStream::LoadFromStream(TStream& s) {
  s.SetPosition(0);
  Int64 n = s.GetSize();
  data_.resize(static_cast<std::size_t>(n));
  if (n) s.ReadBuffer(data_.data(), static_cast<Integer>(n));
  pos_ = 0;
}

void TMemoryStream::SaveToStream(TStream& s) {
  // Writes the whole contents whatever pos_ is, at the target's current position.
  if (!data_.empty()) s.WriteBuffer(data_.data(), static_cast<Integer>(data_.size()));
}

void TMemoryStream::LoadFromFile(const std::string& fileName) {
  TFileStream f(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(f);
}

void TMemoryStream::SaveToFile(const std::string& fileName) {
  TFileStream f(fileName, fmCreate);
  SaveToStream(f);
  // The destructor ignores the result of fclose, so a failure to push out the last buffered bytes
  // is raised here.
  f.Flush();
}

TFileStream::TFileStream(const std::string& fileName, Word mode) : fileName_(fileName) {
  // The mask recognises fmCreate with sharing flags added as well. "w+b" empties an existing file.
  if (mode == fmCreate || (mode & 0xFF00) == fmCreate) {
    file_ = std::fopen(fileName.c_str(), "w+b");
    if (!file_) {
      const int erreur = errno;  // before anything else can change it
      throw EFCreateError(Format(LoadResString(SFCreateErrorEx), {fileName, SysErrorMessage(erreur)}));
    }
    return;
  }
  // The low two bits hold the access mode. "r+b" keeps the contents and fails on a missing file.
  const char* how = (mode & 3) == fmOpenRead ? "rb" : "r+b";
  file_ = std::fopen(fileName.c_str(), how);
  if (!file_) {
    const int erreur = errno;
    throw EFOpenError(Format(LoadResString(SFOpenErrorEx), {fileName, SysErrorMessage(erreur)}));
  }
}

TFileStream::~TFileStream() {
  if (file_) std::fclose(file_);
}

Integer TFileStream::Read(void* buffer, Integer count) {
  if (count <= 0) return 0;
  if (writing_) {
    std::fseek(file_, 0, SEEK_CUR);
    writing_ = false;
  }
  const std::size_t lus = std::fread(buffer, 1, count, file_);
  position_ += Int64(lus);
  return static_cast<Integer>(lus);
}

Integer TFileStream::Write(const void* buffer, Integer count) {
  if (count <= 0) return 0;
  if (!writing_) {
    std::fseek(file_, 0, SEEK_CUR);
    writing_ = true;
  }
  const std::size_t ecrits = std::fwrite(buffer, 1, count, file_);
  position_ += Int64(ecrits);
  return static_cast<Integer>(ecrits);
}

// Records are read slot by slot with a seek before each: a seek to where the
// stream already stands answers at once instead of asking the system.
Int64 TFileStream::Seek(Int64 offset, TSeekOrigin origin) {
  // writing_ stays as it is here, so Read and Write still handle a change of direction.
  if ((origin == TSeekOrigin::soBeginning && offset == position_) || (origin == TSeekOrigin::soCurrent && offset == 0))
    return position_;
  int whence = origin == TSeekOrigin::soBeginning ? SEEK_SET : origin == TSeekOrigin::soCurrent ? SEEK_CUR : SEEK_END;
  if (std::fseek(file_, offset, whence) != 0) return -1;
  writing_ = false;
  position_ = std::ftell(file_);
  return position_;
}

Int64 TFileStream::GetSize() {
  // Moving to the end also pushes out buffered writes, so the size counts them.
  std::fseek(file_, 0, SEEK_END);
  Int64 size = std::ftell(file_);
  std::fseek(file_, position_, SEEK_SET);
  writing_ = false;
  return size;
}

void TFileStream::SetSize(Int64 newSize) {
  // Buffered bytes must go out before the cut; written afterwards, they could lengthen the file
  // again.
  Flush();
  if (ftruncate(fileno(file_), newSize) != 0) throw EWriteError(SysErrorMessage(errno));
  if (position_ > newSize) {
    std::fseek(file_, newSize, SEEK_SET);
    position_ = newSize;
  }
}

void TFileStream::Flush() {
  if (std::fflush(file_) != 0) throw EWriteError(LoadResString(SWriteError));
}
