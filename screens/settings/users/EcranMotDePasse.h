// The change-password dialog ("Edition du mot de passe"): the connected
// user types his present password, then the new one twice. Its entry state
// follows every change of its four fields:
//
//   0  no known user in the code field
//   1  a known user: the present password may be typed
//   2  the present password is right and the user may change it: the new
//      password and its confirmation may be typed
//   3  besides, the two new texts are equal (both empty too): Valider
//
// The present password is checked against its one-way code only when its
// text changes (a check is slow on purpose); the answer is forgotten when
// the dialog closes. Three Enters on a wrong present password close the
// dialog with nothing changed. The state's rules are
// viewmodel/settings/EditionMotDePasse.h. Validation gives the user the new password
// (an empty one when the field is empty) and saves the users base. The
// typed texts are wiped when the dialog closes and never traced. The code
// field is editable only when nobody is connected. Qt-free.
//
//   TEcranMotDePasse* f = nullptr;
//   CreerFicheSkinee(f, 1);
//   f->ShowModal();
//   f->Free();
#pragma once

#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"

class TEcranMotDePasse : public TQSSkinFormArrondie {
  Q_CLASS(TEcranMotDePasse, TQSSkinFormArrondie)
 public:
  explicit TEcranMotDePasse(TComponent* owner = nullptr);

  static constexpr Integer NombreEssais = 3;

  TLabel* LUserName = nullptr;
  TQSbsSkinEdit* PUserName = nullptr;
  TLabel* LOldPassword = nullptr;
  TQSbsSkinPasswordEdit* POldPassword = nullptr;
  TLabel* LNewPassword = nullptr;
  TQSbsSkinPasswordEdit* PNewPassword = nullptr;
  TLabel* LConfirmation = nullptr;
  TQSbsSkinPasswordEdit* PConfirmation = nullptr;
  TQSbsSkinButton* BAnnuler = nullptr;
  TQSbsSkinButton* BValider = nullptr;

  Integer EtatEdition() const { return etat_; }
  Integer EssaisRestants() const { return essais_; }

  void FormCreate(TObject* sender);
  void FormShow(TObject* sender);
  // Computes the state again; the controls change only with it.
  void ControlerEtatEdition(TObject* sender);
  void PUserNameKeyPress(TObject* sender, char& key);
  void POldPasswordKeyPress(TObject* sender, char& key);
  void PNewPasswordKeyPress(TObject* sender, char& key);
  void PConfirmationKeyPress(TObject* sender, char& key);
  void BValiderClick(TObject* sender);

 protected:
  void DoShow() override;
  void DoHide() override;

 private:
  bool AncienMotDePasseJuste();
  // The controls the entry state opens, from the dialog's view.
  void AppliquerEtat(Integer etat);
  void Message(const char* cle);
  TControlesNommes controles_{this};
  Integer etat_ = 0;
  Integer essais_ = NombreEssais;
  // The present password's check, kept until its text changes.
  bool ancienVerifie_ = false, ancienJuste_ = false;
  bool enFermeture_ = false;
};

// Made through the application's factory, shown modally and freed (the
// menus' command).
void DialogueChangerMotDePasse();
