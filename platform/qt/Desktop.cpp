#include "platform/qt/Desktop.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/CodePages.h"

bool OpenUrl(const std::string& url) {
  const QUrl u(QString::fromStdString(AnsiToUtf8(url)), QUrl::StrictMode);
  return u.isValid() && QDesktopServices::openUrl(u);
}
