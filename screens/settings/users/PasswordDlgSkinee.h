// The login dialog ("Connexion"): a user code and a password checked
// against the users base, three attempts at most. It logs a user in at
// start-up and for a change of connection (Connecter), and asks again for
// a code and password before the users' administration opens
// (ConfirmerAdministrateur). The caller makes the dialog through the
// application's skinned-form factory, runs one operation and frees it.
//
//   TPasswordDlgSkinee* d = nullptr;
//   CreerFicheSkinee(d, 1);
//   d->Connecter(titre);          // UtilisateurConnecte tells the outcome
//   d->Free();
//
// Passwords are only checked against their one-way codes; the typed texts
// are wiped after each attempt and never traced. A cancel or three failures
// during a change of connection keep the former user, rights and mode; the
// guest (a user without profile for the base) works in consultation.
// Qt-free.
//
// The login and the change of password (users/EcranMotDePasse.h) reach the
// users base through netlib's login names (netlib/ConnexionPoste.h:
// VerifierIdentification, which checks a code and a password and changes
// nothing else, and this station's session, which the single-seat edition
// answers itself). A login is accepted only through TMotDePasse::Verifier; the
// typed texts are emptied after each attempt and when a dialog closes. The
// start-up's InterfaceApplication.Connecter (app/InterfaceMonoposte.cpp) runs
// the login dialog, and types into it for scripted runs; the menus' hooks
// (ServicesDialoguesParametres of viewmodel/common/HotesParametres.h: the change of
// connection, of password, the plain question) are filled by
// InstallerEcransReglages.
#pragma once

#include <string>

#include "platform/Types.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"

class TPasswordDlgSkinee : public TQSSkinFormArrondie {
  Q_CLASS(TPasswordDlgSkinee, TQSSkinFormArrondie)
 public:
  explicit TPasswordDlgSkinee(TComponent* owner = nullptr);

  static constexpr Integer NombreEssais = 3;
  // The error of a user who holds no profile for the current base.
  static constexpr Integer ErreurSansAffectation = 8;

  TLabel* Label2 = nullptr;                    // "Code de l'utilisateur :"
  TQSbsSkinEdit* EditLogin = nullptr;          // 3 characters, bold
  TLabel* Label1 = nullptr;                    // "Mot de passe :"
  TQSbsSkinPasswordEdit* EditMotDePasse = nullptr;
  TQSbsSkinButton* OKBtn = nullptr;
  TQSbsSkinButton* CancelBtn = nullptr;

  // The dialog loop: the code proposed (DernierCodeConnexion when empty),
  // locked or not; up to three attempts (a validation with an empty code
  // costs none). With `memoriser` the accepted code becomes the one proposed
  // next time; without `sansAffectation` a user must be assigned to the
  // current base. The accepted user's number (he is then the current record
  // of the users table), 0 for nobody.
  Cardinal Identifier(const std::string& titre, const std::string& code, bool verrouillerCode, bool memoriser,
                      bool sansAffectation);
  // Logs the accepted user in, in modification or consultation as his
  // profile for the current base says; nothing changes when nobody is.
  // True when someone was accepted (UtilisateurConnecte is then set).
  bool Connecter(const std::string& titre);
  // True for the supervisor or an administrator of that base; says why
  // another user is refused. The connection is left as it was.
  bool ConfirmerAdministrateur(Cardinal numeroBase);
  // Whether the last run of the dialog ended on its third refused attempt
  // (rather than accepted or cancelled).
  bool EssaisEpuises() const { return essaisEpuises_; }

  void FormShow(TObject* sender);
  void EditExit(TObject* sender);
  void EditKeyPress(TObject* sender, char& key);
  void EditLoginKeyDown(TObject* sender, Word& key, TShiftState shift);
  void EditMotDePasseKeyDown(TObject* sender, Word& key, TShiftState shift);
  void OKBtnClick(TObject* sender);
  void SurMouseDown(TObject* sender, TMouseButton button, TShiftState shift, Integer x, Integer y);

 protected:
  void DoShow() override;

 private:
  void MessageErreur(const char* cle);
  bool essaisEpuises_ = false;
};

// The dialog made through the application's factory, run and freed: the
// login at start-up and for a change of connection (true when someone was
// accepted; `refusee`, when given, tells whether three attempts were
// refused), and the administrator's confirmation.
bool DialogueConnexionUtilisateur(const std::string& titre, bool* refusee = nullptr);
bool DialogueConfirmerAdministrateur(Cardinal numeroBase);
