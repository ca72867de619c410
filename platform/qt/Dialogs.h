// The common dialogs: open and save file dialogs, the folder chooser and the
// colour dialog. Qt-free. FileDialogHook lets the program (and the tests)
// answer them silently; otherwise Qt's own dialogs are shown.
#pragma once

#include <functional>
#include <string>

#include "platform/Classes.h"
#include "platform/Hook.h"
#include "platform/qt/Components.h"

enum TOpenOption {
  ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate, ofAllowMultiSelect,
  ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofShareAware, ofNoReadOnlyReturn,
  ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames, ofOldStyleDialog, ofNoDereferenceLinks,
  ofEnableIncludeNotify, ofEnableSizing, ofDontAddToRecent, ofForceShowHidden
};
using TOpenOptions = TSet<TOpenOption, 32>;

// The toolkit's own texts in French (the file dialogs' side panel and tool
// hints, the entry fields' context menus), from the Qt translations the
// system holds; once per run, from the application's start (the file
// dialogs ask it too). Without them the texts stay the toolkit's own.
void QtTextsInFrench();

class TOpenDialog;
// Answers a file dialog without showing it: fills FileName (and Files) and
// says whether the user accepted.
extern THook<bool(TOpenDialog* dialog, bool save)> FileDialogHook;

class TOpenDialog : public TComponent {
  Q_CLASS(TOpenDialog, TComponent)
 public:
  explicit TOpenDialog(TComponent* owner = nullptr);
  // FileName, Files and InitialDir are file names (the file system's
  // bytes); the other strings are texts.
  std::string FileName;
  TStringList* Files() { return &files_; }
  // "Description|*.ext;*.other|..." pairs.
  std::string Filter;
  Integer FilterIndex = 1;  // 1-based
  std::string InitialDir;
  std::string DefaultExt;
  std::string Title;
  // Caption of the accepting button (the original relabelled it through a hook).
  std::string OkButtonCaption;
  TOpenOptions Options{ofHideReadOnly, ofEnableSizing};
  TNotifyEvent OnShow, OnClose;
  virtual bool Execute();

 protected:
  virtual bool IsSave() const { return false; }

 private:
  TStringList files_;
};

class TSaveDialog : public TOpenDialog {
  Q_CLASS(TSaveDialog, TOpenDialog)
 public:
  explicit TSaveDialog(TComponent* owner = nullptr) : TOpenDialog(owner) {}

 protected:
  bool IsSave() const override { return true; }
};

// Qt name filters of an original filter ("Bases (*.Smp)|*.Smp|Tous|*.*"):
// one "Description (patterns)" per pair. Pure.
std::vector<std::string> NameFiltersOf(const std::string& filter);
// The file name with DefaultExt added when it has no extension. Pure.
std::string WithDefaultExt(const std::string& fileName, const std::string& defaultExt);

// Lets the user pick a folder; `directory` is the start and the answer. The
// dialog confirms the folder shown or the sub-folder selected in it, with a
// button captioned `acceptCaption` (the dialog's own word when empty).
extern THook<bool(const std::string& caption, std::string& directory)> SelectDirectoryHook;
bool SelectDirectory(const std::string& caption, const std::string& root, std::string& directory,
                     const std::string& acceptCaption = std::string());

class TColorDialog : public TComponent {
  Q_CLASS(TColorDialog, TComponent)
 public:
  explicit TColorDialog(TComponent* owner = nullptr) : TComponent(owner) {}
  TColor Color = 0;
  // "ColorA=FFFFFF" lines, as the original keeps the custom colours.
  TStringList CustomColors;
  virtual bool Execute();
};
extern THook<bool(TColorDialog* dialog)> ColorDialogHook;
