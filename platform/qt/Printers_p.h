// Private: the Qt side of a TPrinter. The QPrinter holds the settings last
// applied; while a job runs the painter draws each finished page on it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "platform/qt/Printers.h"

struct TPrinterImpl {
  // The QPrinter with the printer's settings applied (made on first use).
  QPrinter* Configured(TPrinter& p);
  std::unique_ptr<QPrinter> Device;
  std::unique_ptr<QPainter> Painter;
  QImage Page;
};
