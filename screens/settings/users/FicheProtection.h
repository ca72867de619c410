// The access-rights dialog of protected rooms or courses, for one item or
// several: the owner, the protected flag (grey when the items differ) and,
// under each profile of kind modification, its users, each row with the
// access it has now; a click on a row changes its choice. Every rule is the
// data half's (viewmodel/DroitsAcces.h): the dialog shows the rows and, on
// validation, gives the caller the changes of each item to write.
// Qt-free.
//
//   TFicheProtection* f = nullptr;
//   CreerFicheSkinee(f, 1);
//   f->Items = items;            // read from the rooms or courses
//   if (f->ShowModal() == mrOk) ...f->Changements()...
//   ModifierProtectionSelection(1);  // the menu command on the selected courses
#pragma once

#include <string>
#include <vector>

#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/DroitsAcces.h"

class TFicheProtection;

// The Edit menu's commands: the access rights of the selected rooms of the
// current list (0) or of the selected courses (1), a family standing as its
// parent. Never in consultation mode. A user who does not administer the
// base changes only the items he owns: told so when he owns some of them,
// shown the dialog read-only when he owns none. The validated changes are
// written item by item through the data operations, which check the owner
// and the mode again; the protection entries of an item are written only
// where its protection might be. Whether the dialog was validated.
bool ModifierProtectionSelection(Byte genre);

class TFicheProtection : public TQSSkinFormArrondie {
  Q_CLASS(TFicheProtection, TQSSkinFormArrondie)
 public:
  explicit TFicheProtection(TComponent* owner = nullptr);

  TLabel* LabelProprietaire = nullptr;
  TQSbsSkinComboBox* ComboBoxProprietaire = nullptr;
  TCheckBox* CheckProtege = nullptr;
  TListBox* ListeUtilisateurs = nullptr;
  TQSbsSkinButton* BtnValider = nullptr;
  TQSbsSkinButton* BtnAnnuler = nullptr;

  // Set before the dialog is shown.
  std::vector<TItemProtege> Items;
  bool Salles = true;
  bool LectureSeule = false;

  const std::vector<TLigneDroitAcces>& Lignes() const { return lignes_; }
  Byte Changement() const { return changement_; }
  // After validation: what each item of Items becomes.
  const std::vector<TChangementItem>& Changements() const { return changements_; }

  void FormShow(TObject* sender);
  void ProtectionChange(TObject* sender);
  // A click on a row.
  void ListeUtilisateursClick(TObject* sender);
  void BtnValiderClick(TObject* sender);
  // Rebuilds the rows' texts: the tick ("v" green, "-" grey) and the name.
  void AfficherLignes();

 protected:
  void DoShow() override;

 private:
  std::vector<TLigneDroitAcces> lignes_;
  std::vector<TChangementItem> changements_;
  Byte resume_ = 0, changement_ = ChangementAucun;
};
