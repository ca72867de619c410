#include "ui/controls/VclDlgs.h"

#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"

namespace {

// The dummy file name and filter of the folder chooser: they match no real
// file, so the dialog shows folders only.
constexpr const char* kNomBidon = "TEXTEBIDON7894456quinaaucunechancedexister.zzz";
constexpr const char* kFiltreBidon = "Fichiers bidon (*.zzz123456789)|*.zzz123456789";

}  // namespace

TChoixRepertoireDialog::TChoixRepertoireDialog(TComponent* owner) : TOpenDialog(owner) {
  TOpenDialog::FileName = kNomBidon;
  TOpenDialog::Filter = kFiltreBidon;
  DefaultExt = "zzz";
  Options.Exclude(ofFileMustExist);
  Options.Exclude(ofEnableSizing);
  Options.Include(ofPathMustExist);
  // The folder of the dummy name: none, so FullPath starts empty.
  DossierChange(ExtractFilePath(kNomBidon));
}

void TChoixRepertoireDialog::DossierChange(const std::string& dossier) {
  fullPath_ = dossier.empty() ? std::string() : IncludeTrailingPathDelimiter(dossier);
  SelectionChange(std::string());
}

void TChoixRepertoireDialog::SelectionChange(const std::string& sousRepertoire) {
  sousRepertoire_ = sousRepertoire.substr(0, 254);
  if (sousRepertoire_.empty())
    boutonActif_ = !fullPath_.empty() && DirectoryExists(fullPath_);
  else
    boutonActif_ = DirectoryExists(fullPath_ + sousRepertoire_);
}

void TChoixRepertoireDialog::Valider() {
  SelectionChange(sousRepertoire_);
  if (!sousRepertoire_.empty()) fullPath_ = IncludeTrailingPathDelimiter(fullPath_) + sousRepertoire_;
}

bool TChoixRepertoireDialog::Execute() {
  if (OnShow) OnShow(this);
  std::string dossier = fullPath_.empty() ? InitialDir : fullPath_;
  bool ok = SelectDirectory(Title, InitialDir, dossier, LabelToButtonAction);
  // The action button is never enabled for a folder that does not exist.
  if (ok && (dossier.empty() || !DirectoryExists(dossier))) ok = false;
  if (ok) {
    fullPath_ = dossier;
    sousRepertoire_.clear();
  }
  // The hint of the control under the mouse goes before the dialog does.
  Application->CancelHint();
  if (OnClose) OnClose(this);
  return ok;
}

TCustomizeOpenDialog::TCustomizeOpenDialog(TComponent* owner, TNotifyEvent surAffichage,
                                           const std::string* libelleBouton)
    : TOpenDialog(owner), libelle_(libelleBouton) {
  if (surAffichage) OnShow = std::move(surAffichage);
}

TCustomizeSaveDialog::TCustomizeSaveDialog(TComponent* owner, TNotifyEvent surAffichage,
                                           const std::string* libelleBouton)
    : TSaveDialog(owner), libelle_(libelleBouton) {
  if (surAffichage) OnShow = std::move(surAffichage);
}
