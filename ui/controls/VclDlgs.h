// The folder chooser and the open and save dialogs of the screens.
//
// TChoixRepertoireDialog lets the user choose a folder: the layer's folder
// dialog confirms the folder shown or the sub-folder selected in it, with an
// action button of the caller's caption, enabled only for a folder that
// exists. The answer is FullPath; the process's current folder is never
// changed (later relative paths keep their meaning).
//
//   TChoixRepertoireDialog d;
//   d.LabelToButtonAction = "Choisir";
//   if (d.Execute()) dossier = d.FullPath();
#pragma once

#include <string>

#include "platform/qt/Dialogs.h"

class TChoixRepertoireDialog : public TOpenDialog {
  Q_CLASS(TChoixRepertoireDialog, TOpenDialog)
 public:
  // The text FileName and Filter always answer.
  static constexpr const char* PasToucher = "NE PAS TOUCHER";

  explicit TChoixRepertoireDialog(TComponent* owner = nullptr);

  // Caption of the action button (the dialog's own word when empty).
  std::string LabelToButtonAction;
  // The chosen folder.
  const std::string& FullPath() const { return fullPath_; }
  void SetFullPath(const std::string& v) { fullPath_ = v; }
  // Fixed: no caller may change them (reading answers PasToucher, writing
  // does nothing).
  std::string FileName() const { return PasToucher; }
  void SetFileName(const std::string&) {}
  std::string Filter() const { return PasToucher; }
  void SetFilter(const std::string&) {}

  // True when a folder was chosen; FullPath then holds it.
  bool Execute() override;

  // What the dialog tells while it is shown (the layer's dialog, or a test):
  // the folder shown changed; the sub-folder selected in it (empty: none).
  void DossierChange(const std::string& dossier);
  void SelectionChange(const std::string& sousRepertoire);
  const std::string& SousRepertoire() const { return sousRepertoire_; }
  // The action button is enabled only for a folder that exists: the one
  // shown, or the selected sub-folder in it.
  bool BoutonActionActif() const { return boutonActif_; }
  // The action button: FullPath becomes the selected sub-folder, or the
  // folder shown when none is selected.
  virtual void Valider();

 private:
  std::string fullPath_;
  std::string sousRepertoire_;
  bool boutonActif_ = false;
};

// The open and save dialogs of the screens: the show handler (installed
// only when given) typically puts the caller's text on the confirmation
// button, through OkButtonCaption.
class TCustomizeOpenDialog : public TOpenDialog {
  Q_CLASS(TCustomizeOpenDialog, TOpenDialog)
 public:
  TCustomizeOpenDialog(TComponent* owner, TNotifyEvent surAffichage, const std::string* libelleBouton);
  // The caller's text (empty without one).
  std::string LibelleBouton() const { return libelle_ ? *libelle_ : std::string(); }

 private:
  const std::string* libelle_;
};

class TCustomizeSaveDialog : public TSaveDialog {
  Q_CLASS(TCustomizeSaveDialog, TSaveDialog)
 public:
  TCustomizeSaveDialog(TComponent* owner, TNotifyEvent surAffichage, const std::string* libelleBouton);
  std::string LibelleBouton() const { return libelle_ ? *libelle_ : std::string(); }

 private:
  const std::string* libelle_;
};
