// The mail's settings form: sender, outgoing server (its connection
// security, the unencrypted local relay, the account and its masked
// password) and proxy, a skinned rounded dialog. It checks what it is given
// (required fields, port numbers, no line break in a name or an address),
// tests the settings with the SMTP client, and fills the mail library's
// form hook once installed. What it ticks and enables follows the rules of
// mail/ReglesParametresInternet.h.
//
//   InstallerFicheParametresInternet();       // start-up, with a display
//   TypeParametresInternet p;
//   ObtenirParametresInternet(p);             // the form when p is incomplete
#pragma once

#include "mail/ParametresSmtp.h"
#include "mail/ReglesParametresInternet.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"

class TPanel;

class TFicheParametresInternet : public TQSSkinFormArrondie {
  Q_CLASS(TFicheParametresInternet, TQSSkinFormArrondie)
 public:
  explicit TFicheParametresInternet(TComponent* owner = nullptr);

  // Fills the controls (ports as decimal text), keeps Confirmes.
  void ChargerParametres(const TypeParametresInternet& parametres);
  // The record the controls show; a port that is not a number gives 0.
  TypeParametresInternet LireParametres() const;
  // Empty ports get their defaults; the first field in error gets the
  // focus and a message, and the check fails.
  bool Verifier();

  TQSSkinGroupBox* GroupBoxUtilisateur = nullptr;
  TLabel *LabelNom = nullptr, *LabelEmail = nullptr, *LabelReply = nullptr;
  TQSbsSkinEdit *EditName = nullptr, *EditEmail = nullptr, *EditReplyTo = nullptr;
  TQSSkinGroupBox* GroupBoxSMTP = nullptr;
  TLabel *LabelServeurSMTP = nullptr, *LabelPortSMTP = nullptr, *LabelSecurite = nullptr;
  TQSbsSkinEdit *EditSmtp = nullptr, *EditPortSmtp = nullptr;
  TQSbsSkinComboBox* CBSecurite = nullptr;  // entries in TSecuriteSmtp's order
  TQSSkinCheckBox* CheckBoxRelaisLocal = nullptr;
  TQSSkinCheckBox* CheckBoxRequiertAuthentification = nullptr;
  TPanel* PanelAuthentificationSMTP = nullptr;
  TLabel *LabelNomCompteSMTP = nullptr, *LabelMotDePasseSMTP = nullptr;
  TQSbsSkinEdit* EditNomCompteSMTP = nullptr;
  TQSbsSkinPasswordEdit* EditMotDePasseSMTP = nullptr;
  TQSSkinGroupBox* GroupBoxProxy = nullptr;
  TQSSkinCheckBox* CBProxy = nullptr;
  TPanel* PanelProxy = nullptr;
  TLabel *LabelAdresseProxy = nullptr, *LabelPortProxy = nullptr;
  TQSbsSkinEdit *EditAdresseProxy = nullptr, *EditPortProxy = nullptr;
  TQSbsSkinButton *BtnTester = nullptr, *BtnValider = nullptr, *BtnAnnuler = nullptr;
  // The rules' view of the controls (mail/ReglesParametresInternet.h).
  TVueParametresInternet Vue;

  // When the check passes: the settings through the SMTP client's test, the
  // result in a message. Confirmes does not change.
  void BtnTesterClick(TObject* sender);
  // When the check passes: confirmed, and the form closes with OK.
  void BtnValiderClick(TObject* sender);

 protected:
  void DoShow() override;

 private:
  bool confirmes_ = false;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// Shows the form over the record, with the application's main skin when it
// has one; true (the record replaced) when validated.
bool DemanderParametresInternet(TypeParametresInternet& parametres);

// Fills DemanderParametresInternetHook with the form when there is a
// display; the uninstaller gives the hook back its default.
void InstallerFicheParametresInternet();
void DesinstallerFicheParametresInternet();
