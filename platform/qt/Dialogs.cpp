/*
 * Runs Qt's own file, folder and colour dialogs, or lets a hook answer in their place. Each entry
 * point tries its hook first and answers false when no QApplication exists. The file and folder
 * dialogs are put into French, tied to the form they belong to, then run while a
 * TTaskWindowsDisabled object is alive. Their results are written back only when the user accepts,
 * so a cancelled dialog leaves the caller's values as they were. The filter, extension and caption
 * helpers are plain string work, apart from any window.
 */
#include "platform/qt/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWindow>
#include <filesystem>

#include "platform/qt/Ansi_p.h"
#include "platform/qt/Canvas_p.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"

THook<bool(TOpenDialog*, bool)> FileDialogHook;
THook<bool(const std::string&, std::string&)> SelectDirectoryHook;
THook<bool(TColorDialog*)> ColorDialogHook;

namespace {

// The cast gives null both when there is no application object and when it is a plain
// QCoreApplication; Qt widgets can be created in neither case.
bool HaveWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// The window a dialog is opened from (the active form, else the main one):
// the dialog stays above it. Not its parent widget, which the modal loop
// disables with the other windows.
void OwnedByTheActiveForm(QDialog& d) {
  TCustomForm* form = Screen->ActiveForm();
  if (!form || !form->Visible()) form = Application->MainForm();
  // With neither an active nor a main form on screen, the dialog simply opens without an owner.
  if (!form || !form->Visible() || !form->HandleAllocated()) return;
  auto* h = dynamic_cast<QtHandleBase*>(form->WSHandle());
  QWidget* owner = h && h->Widget() ? h->Widget()->window() : nullptr;
  if (!owner) return;
  // winId() is called for its effect: it creates the native window, and until then windowHandle()
  // returns null. Both windows need theirs before one can be made transient for the other.
  owner->winId();
  d.winId();
  if (QWindow* w = d.windowHandle()) w->setTransientParent(owner->windowHandle());
}

// A caption's mnemonic marks taken out: "&Ouvrir" is "Ouvrir", "&&" one "&".
std::string TitleWithoutMnemonics(const std::string& caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // A mark is skipped and the character after it copied unread, which is how the second "&" of a
    // pair survives. A lone "&" at the very end has nothing after it and is dropped.
    if (caption[i] == '&' && i + 1 < caption.size()) {
      out += caption[++i];
      continue;
    }
    if (caption[i] != '&') out += caption[i];
  }
  return out;
}

// The file list's column titles in the program's language.
class FrenchHeaders : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    static const char* const titles[] = {"Nom", "Taille", "Type", "Modifié le"};
    // The bound on section keeps the index inside the four titles; other columns, roles and the
    // vertical header get the model's own answer.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
      return AnsiToQ(titles[section]);
    return QIdentityProxyModel::headerData(section, orientation, role);
  }
};

// The system's file dialog in the program's language.
void InFrench(QFileDialog& d, bool save) {
  // The callers set DontUseNativeDialog before coming here, since a native dialog would ignore the
  // proxy model. The proxy is a child of the dialog and is deleted with it.
  QtTextsInFrench();
  d.setProxyModel(new FrenchHeaders(&d));
  d.setLabelText(QFileDialog::LookIn, QStringLiteral("Dossier :"));
  d.setLabelText(QFileDialog::FileName, QStringLiteral("Nom :"));
  d.setLabelText(QFileDialog::FileType, QStringLiteral("Type :"));
  d.setLabelText(QFileDialog::Accept, save ? QStringLiteral("Enregistrer") : QStringLiteral("Ouvrir"));
  d.setLabelText(QFileDialog::Reject, QStringLiteral("Annuler"));
}

std::string Trimmed(const std::string& s) {
  std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

}  // namespace

void QtTextsInFrench() {
  static bool done = false;
  // A call made before the application exists does not count as the one attempt. Once it exists,
  // the attempt is used up even if the load fails.
  if (done || !QCoreApplication::instance()) return;
  done = true;
  // When installed, the translator must live as long as the application, hence its parent; when
  // the load fails it is deleted at once.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

// Cuts the filter at each bar, then takes the parts two by two. "Bases (*.Smp)|*.Smp|Tous|*.*"
// gives four parts and the results "Bases (*.Smp)" and "Tous (*.*)". An empty filter gives one
// empty part, hence no pair and an empty list; a last description without patterns is left out.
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
    // The patterns' semicolons become blanks because Qt separates patterns that way: "*.bmp;*.jpg"
    // ends up as "(*.bmp *.jpg)".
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
  // The extension may be given with or without its dot: "rapport" becomes "rapport.txt" for both
  // "txt" and ".txt".
  std::string ext = defaultExt[0] == '.' ? defaultExt.substr(1) : defaultExt;
  return fileName + "." + ext;
}

TOpenDialog::TOpenDialog(TComponent* owner) : TComponent(owner) {}

bool TOpenDialog::Execute() {
  files_.Clear();
  // OnShow runs before any property is read, so a handler can still change the title, the filter
  // or the folder. OnClose runs at the end whether the user accepted or not.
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
    // Qt asks before overwriting unless told not to, so the option is the reverse of
    // ofOverwritePrompt.
    d.setOption(QFileDialog::DontConfirmOverwrite, !Options.Contains(ofOverwritePrompt));
    InFrench(d, IsSave());
    d.setWindowTitle(AnsiToQ(Title.empty() ? std::string(IsSave() ? "Enregistrer sous" : "Ouvrir")
                                           : TitleWithoutMnemonics(Title)));
    // This must follow InFrench(), which has just set the standard word on the same button.
    if (!OkButtonCaption.empty()) d.setLabelText(QFileDialog::Accept, AnsiToQ(TitleWithoutMnemonics(OkButtonCaption)));
    QStringList filters;
    for (const std::string& f : NameFiltersOf(Filter)) filters << AnsiToQ(f);
    if (!filters.isEmpty()) {
      d.setNameFilters(filters);
      // FilterIndex counts from 1 and the list from 0; an index outside the list leaves Qt's own
      // choice, the first filter.
      if (FilterIndex >= 1 && FilterIndex <= filters.size()) d.selectNameFilter(filters[FilterIndex - 1]);
    }
    std::string dir = InitialDir;
    // Without InitialDir the dialog starts in the folder of FileName: "/a/b.smp" opens "/a" and
    // puts "b.smp" in the name field.
    if (dir.empty() && !FileName.empty()) dir = std::filesystem::path(FileName).parent_path().string();
    if (!dir.empty()) d.setDirectory(FileNameToQ(dir));
    if (!FileName.empty()) d.selectFile(FileNameToQ(std::filesystem::path(FileName).filename().string()));
    if (!DefaultExt.empty()) d.setDefaultSuffix(AnsiToQ(DefaultExt));
    OwnedByTheActiveForm(d);
    TTaskWindowsDisabled disabled;
    ok = d.exec() == QDialog::Accepted;
    if (ok) {
      QStringList chosen = d.selectedFiles();
      for (const QString& f : chosen) files_.Add(QToFileName(f));
      FileName = files_.Count() ? files_.Strings(0) : std::string();
      // A filter that is not in the list, or no list at all, gives -1 here and so a FilterIndex of
      // 0.
      FilterIndex = Integer(filters.indexOf(d.selectedNameFilter())) + 1;
    }
  }
  if (ok) {
    // This also applies to a name supplied by the hook. A hook that fills only FileName still gets
    // a one-entry Files list.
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
  // root serves only as the starting folder when directory is empty; it does not keep the user
  // from going above it.
  QFileDialog d(nullptr, AnsiToQ(TitleWithoutMnemonics(caption)), FileNameToQ(directory.empty() ? root : directory));
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  d.setOption(QFileDialog::ShowDirsOnly, true);
  d.setFileMode(QFileDialog::Directory);
  InFrench(d, false);
  d.setLabelText(QFileDialog::Accept, acceptCaption.empty() ? QStringLiteral("Choisir")
                                                            : AnsiToQ(TitleWithoutMnemonics(acceptCaption)));
  OwnedByTheActiveForm(d);
  TTaskWindowsDisabled disabled;
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
  // directory is written only here, so a refusal keeps the caller's starting folder.
  directory = QToFileName(d.selectedFiles().first());
  return true;
}

bool TColorDialog::Execute() {
  if (ColorDialogHook) return ColorDialogHook(this);
  if (!HaveWidgets()) return false;
  TTaskWindowsDisabled disabled;
  QColor c = QColorDialog::getColor(ToQColor(Color), nullptr, QString(), QColorDialog::DontUseNativeDialog);
  // getColor() reports a cancelled dialog as an invalid colour; Color then keeps its value.
  if (!c.isValid()) return false;
  Color = FromQColor(c);
  return true;
}
