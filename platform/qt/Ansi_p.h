// Private: ANSI (Windows-1252) texts across the Qt boundary. Every text that
// goes to or comes from a Qt call passes through these two.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

#include "platform/CodePages.h"

inline QString AnsiToQ(const std::string& ansi) {
  WideString w = AnsiToUtf16(ansi);
  return QString(reinterpret_cast<const QChar*>(w.data()), static_cast<qsizetype>(w.size()));
}

inline std::string QToAnsi(const QString& s) {
  return Utf16ToAnsi(std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())));
}

// File names are the file system's bytes (platform/CodePages.h), not texts.
inline QString FileNameToQ(const std::string& fileName) {
  return QFile::decodeName(QByteArray(fileName.data(), static_cast<qsizetype>(fileName.size())));
}

inline std::string QToFileName(const QString& s) { return QFile::encodeName(s).toStdString(); }
