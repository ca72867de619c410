#include "platform/qt/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <filesystem>

#include "platform/qt/Ansi_p.h"
#include "platform/qt/Canvas_p.h"
#include "platform/qt/Forms.h"

THook<bool(TOpenDialog*, bool)> FileDialogHook;
THook<bool(const std::string&, std::string&)> SelectDirectoryHook;
THook<bool(TColorDialog*)> ColorDialogHook;

namespace {

bool HaveWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

std::string Trimmed(const std::string& s) {
  std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

}  // namespace

std::vector<std::string> NameFiltersOf(const std::string& filter) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (from <= filter.size()) {
    std::size_t bar = filter.find('|', from);
    parts.push_back(filter.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  std::vector<std::string> out;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string desc = Trimmed(parts[i]), patterns = parts[i + 1];
    for (char& c : patterns)
      if (c == ';') c = ' ';
    // A description that already shows its patterns keeps them once.
    std::size_t paren = desc.find(" (");
    if (paren != std::string::npos && desc.back() == ')') desc = desc.substr(0, paren);
    out.push_back(desc + " (" + Trimmed(patterns) + ")");
  }
  return out;
}

std::string WithDefaultExt(const std::string& fileName, const std::string& defaultExt) {
  if (fileName.empty() || defaultExt.empty()) return fileName;
  std::filesystem::path p(fileName);
  if (p.has_extension()) return fileName;
  std::string ext = defaultExt[0] == '.' ? defaultExt.substr(1) : defaultExt;
  return fileName + "." + ext;
}

TOpenDialog::TOpenDialog(TComponent* owner) : TComponent(owner) {}

bool TOpenDialog::Execute() {
  files_.Clear();
  if (OnShow) OnShow(this);
  bool ok = false;
  if (FileDialogHook) {
    ok = FileDialogHook(this, IsSave());
  } else if (HaveWidgets()) {
    QFileDialog d;
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    d.setAcceptMode(IsSave() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (IsSave())
      d.setFileMode(QFileDialog::AnyFile);
    else
      d.setFileMode(Options.Contains(ofAllowMultiSelect) ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    d.setOption(QFileDialog::DontConfirmOverwrite, !Options.Contains(ofOverwritePrompt));
    if (!Title.empty()) d.setWindowTitle(AnsiToQ(Title));
    if (!OkButtonCaption.empty()) d.setLabelText(QFileDialog::Accept, AnsiToQ(OkButtonCaption));
    QStringList filters;
    for (const std::string& f : NameFiltersOf(Filter)) filters << AnsiToQ(f);
    if (!filters.isEmpty()) {
      d.setNameFilters(filters);
      if (FilterIndex >= 1 && FilterIndex <= filters.size()) d.selectNameFilter(filters[FilterIndex - 1]);
    }
    std::string dir = InitialDir;
    if (dir.empty() && !FileName.empty()) dir = std::filesystem::path(FileName).parent_path().string();
    if (!dir.empty()) d.setDirectory(FileNameToQ(dir));
    if (!FileName.empty()) d.selectFile(FileNameToQ(std::filesystem::path(FileName).filename().string()));
    if (!DefaultExt.empty()) d.setDefaultSuffix(AnsiToQ(DefaultExt));
    TTaskWindowsDisabled disabled;
    ok = d.exec() == QDialog::Accepted;
    if (ok) {
      QStringList chosen = d.selectedFiles();
      for (const QString& f : chosen) files_.Add(QToFileName(f));
      FileName = files_.Count() ? files_.Strings(0) : std::string();
      FilterIndex = Integer(filters.indexOf(d.selectedNameFilter())) + 1;
    }
  }
  if (ok) {
    FileName = WithDefaultExt(FileName, DefaultExt);
    if (files_.Count() == 0) files_.Add(FileName);
  }
  if (OnClose) OnClose(this);
  return ok;
}

bool SelectDirectory(const std::string& caption, const std::string& root, std::string& directory,
                     const std::string& acceptCaption) {
  if (SelectDirectoryHook) return SelectDirectoryHook(caption, directory);
  if (!HaveWidgets()) return false;
  TTaskWindowsDisabled disabled;
  QFileDialog d(nullptr, AnsiToQ(caption), FileNameToQ(directory.empty() ? root : directory));
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  d.setOption(QFileDialog::ShowDirsOnly, true);
  d.setFileMode(QFileDialog::Directory);
  if (!acceptCaption.empty()) d.setLabelText(QFileDialog::Accept, AnsiToQ(acceptCaption));
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
  directory = QToFileName(d.selectedFiles().first());
  return true;
}

bool TColorDialog::Execute() {
  if (ColorDialogHook) return ColorDialogHook(this);
  if (!HaveWidgets()) return false;
  TTaskWindowsDisabled disabled;
  QColor c = QColorDialog::getColor(ToQColor(Color), nullptr, QString(), QColorDialog::DontUseNativeDialog);
  if (!c.isValid()) return false;
  Color = FromQColor(c);
  return true;
}
