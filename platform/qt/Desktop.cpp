/*
 * Wraps QDesktopServices: OpenUrl() turns ANSI into UTF-8 and refuses what strict parsing finds
 * invalid, while OpenLocalFile() refuses an empty name and is the folder hook's default.
 */
#include "platform/qt/Desktop.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include "platform/CodePages.h"

bool OpenUrl(const std::string& url) {
  const QUrl u(QString::fromStdString(AnsiToUtf8(url)), QUrl::StrictMode);
  return u.isValid() && QDesktopServices::openUrl(u);
}

bool OpenLocalFile(const std::string& name) {
  if (name.empty()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(name))));
}

THook<bool(const std::string&)> OuvrirDossierHook{OpenLocalFile};
