/*
 * Lets a user replace their password in a modal dialog, after the present one has been checked.
 * Each change in a field leads to ControlerEtatEdition, which gathers four facts about the input,
 * has EtatMotDePasse turn them into a state number and applies the matching view to the controls.
 * The key handlers and the validate button then rely on that stored state: from 2 on the new
 * password can be entered, and only 3 lets it be saved. Looking a user up by code also sets the
 * current record of the shared users table, so a lookup must precede any reading of that user's
 * data. The result of the present password's check is kept until that password or the user code
 * changes.
 */
#include "screens/settings/users/EcranMotDePasse.h"

#include <algorithm>

#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "screens/settings/GenresReglages.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/FichesSimples.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/settings/EditionMotDePasse.h"

namespace {

constexpr Integer LargeurClient = 201, HauteurClient = 249;

// A margin of 16 on each side: 201 - 32 = 169. The right-hand button keeps the same margin, from
// 105 to 185.
constexpr Integer LargeurChamp = LargeurClient - 32;

// The user's code and the three passwords, each under its label, over the
// two buttons of no alignment group; the captions are written by FormCreate.
const TDescriptionControle kControles[] = {
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TEcranMotDePasse, LUserName)), .X = 16, .Y = 10, .L = LargeurChamp,
     .H = 15, .Option = 1},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_MEMBRE(TEcranMotDePasse, PUserName)), .X = 16, .Y = 26, .L = LargeurChamp,
     .H = 20, .Option = 3},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TEcranMotDePasse, LOldPassword)), .X = 16, .Y = 56, .L = LargeurChamp,
     .H = 15, .Option = 1},
    {.Genre = kSaisieMotDePasse, .Nom = SansNom(Q_LIE_MEMBRE(TVueMotDePasse, TEcranMotDePasse, POldPassword)), .X = 16, .Y = 72,
     .L = LargeurChamp, .H = 20},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TEcranMotDePasse, LNewPassword)), .X = 16, .Y = 102, .L = LargeurChamp,
     .H = 15, .Option = 1},
    {.Genre = kSaisieMotDePasse, .Nom = SansNom(Q_LIE_MEMBRE(TVueMotDePasse, TEcranMotDePasse, PNewPassword)), .X = 16, .Y = 118,
     .L = LargeurChamp, .H = 20},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TEcranMotDePasse, LConfirmation)), .X = 16, .Y = 148,
     .L = LargeurChamp, .H = 15, .Option = 1},
    {.Genre = kSaisieMotDePasse, .Nom = SansNom(Q_LIE_MEMBRE(TVueMotDePasse, TEcranMotDePasse, PConfirmation)), .X = 16, .Y = 164,
     .L = LargeurChamp, .H = 20},
    {.Genre = kBoutonLegende, .Nom = SansNom(Q_MEMBRE(TEcranMotDePasse, BAnnuler)), .X = 16, .Y = 209, .L = 80,
     .H = 26, .Option = 2},
    {.Genre = kBoutonLegende, .Nom = SansNom(Q_LIE_MEMBRE(TVueMotDePasse, TEcranMotDePasse, BValider)), .X = LargeurClient - 96, .Y = 209,
     .L = 80, .H = 26, .Option = 2},
};

// An already empty field is left alone, so it gets no needless text change.
void Vider(TCustomEdit* e) {
  if (!e->Text().empty()) e->SetText("");
}

}  // namespace

// The controls are built first, put in state 0, and only then given their handlers, so setting
// them up does not start a user lookup or a password check.
TEcranMotDePasse::TEcranMotDePasse(TComponent* owner) : TQSSkinFormArrondie(owner) {
  fiches_simples::PreparerFiche(this, LargeurClient, HauteurClient, true);
  controles_.Construire(kControles);
  // Typed letters become upper case in the password fields too, so the check, the comparison with
  // the confirmation and the stored password all work on that form.
  for (TCustomEdit* e : {static_cast<TCustomEdit*>(PUserName), static_cast<TCustomEdit*>(POldPassword),
                         static_cast<TCustomEdit*>(PNewPassword), static_cast<TCustomEdit*>(PConfirmation)})
    e->SetCharCase(ecUpperCase);
  // The code field stays locked until FormShow decides whether the user has to type a code.
  PUserName->SetEnabled(false);
  PUserName->SetReadOnly(true);
  // Nothing may be typed before a user is known.
  AppliquerEtat(0);
  BAnnuler->ModalResult = mrCancel;
  // The Escape key acts as a click on this button.
  BAnnuler->Cancel = true;
  // The present password comes first in the tab order, since the code field is normally filled in
  // and locked.
  POldPassword->SetTabOrder(0);
  PUserName->SetTabOrder(1);
  PNewPassword->SetTabOrder(2);
  PConfirmation->SetTabOrder(3);

  for (TCustomEdit* e : {static_cast<TCustomEdit*>(PUserName), static_cast<TCustomEdit*>(POldPassword),
                         static_cast<TCustomEdit*>(PNewPassword), static_cast<TCustomEdit*>(PConfirmation)})
    e->OnChange = [this](TObject* s) { ControlerEtatEdition(s); };
  PUserName->OnKeyPress = [this](TObject* s, char& k) { PUserNameKeyPress(s, k); };
  POldPassword->OnKeyPress = [this](TObject* s, char& k) { POldPasswordKeyPress(s, k); };
  PNewPassword->OnKeyPress = [this](TObject* s, char& k) { PNewPasswordKeyPress(s, k); };
  PConfirmation->OnKeyPress = [this](TObject* s, char& k) { PConfirmationKeyPress(s, k); };
  BValider->OnClick = [this](TObject* s) { BValiderClick(s); };
  FormCreate(this);
}

// Called by the constructor once the controls exist; it only writes the translated texts.
void TEcranMotDePasse::FormCreate(TObject*) {
  SetCaption(TraduireCle("EcrMotDePasseTitreFenetre"));
  LUserName->SetCaption(TraduireCle("EcrMotDePasseTCodeUtilisateur") + " :");
  LOldPassword->SetCaption(TraduireCle("EcrMotDePasseOldMotDePasse") + " :");
  LNewPassword->SetCaption(TraduireCle("EcrMotDePasseNewMotDePasse") + " :");
  LConfirmation->SetCaption(TraduireCle("EcrMotDePasseConfirmation") + " :");
  BAnnuler->SetCaption(TraduireCle("SupConstAnnuler"));
  BValider->SetCaption(TraduireCle("SupConstValider"));
}

// The fields, focus and number of tries are set before the inherited showing code runs.
void TEcranMotDePasse::DoShow() {
  FormShow(this);
  TQSSkinFormArrondie::DoShow();
}

void TEcranMotDePasse::DoHide() {
  // Nothing typed outlives the dialog, nor the answer of the check.
  enFermeture_ = true;
  // enFermeture_ makes ControlerEtatEdition return at once, so emptying these fields starts
  // neither a check nor a change of state. The user code is kept here and rewritten by FormShow.
  for (TCustomEdit* e : {static_cast<TCustomEdit*>(POldPassword), static_cast<TCustomEdit*>(PNewPassword),
                         static_cast<TCustomEdit*>(PConfirmation)})
    Vider(e);
  ancienVerifie_ = ancienJuste_ = false;
  enFermeture_ = false;
  TQSSkinFormArrondie::DoHide();
}

// Starts each showing afresh. A connected user found in the table has their code filled in and
// locked; otherwise the code field is empty, open and focused.
void TEcranMotDePasse::FormShow(TObject*) {
  etat_ = 0;
  ancienVerifie_ = false;
  const bool connu = !CodeUtilisateurConnecte.empty() && ChercherUtilisateurParCode(CodeUtilisateurConnecte);
  PUserName->SetText(connu ? CodeUtilisateurConnecte : std::string());
  const bool libre = PUserName->Text().empty();
  PUserName->SetEnabled(libre);
  PUserName->SetReadOnly(!libre);
  SetActiveControl(libre ? static_cast<TWinControl*>(PUserName) : POldPassword);
  // A null sender forces the present password to be checked anew, whatever was remembered.
  ControlerEtatEdition(nullptr);
  essais_ = NombreEssais;
}

// Verifies the present password at most once until ancienVerifie_ is cleared, so typing in the new
// password fields does not repeat the slow check. A user without a password record gets false. The
// users table must already be on the right user.
bool TEcranMotDePasse::AncienMotDePasseJuste() {
  if (!ancienVerifie_) {
    ancienJuste_ = Utilisateurs->MotDePasse && Utilisateurs->MotDePasse->Verifier(POldPassword->Text());
    ancienVerifie_ = true;
  }
  return ancienJuste_;
}

void TEcranMotDePasse::ControlerEtatEdition(TObject* sender) {
  if (enFermeture_) return;
  // Another present password, or another user, is checked anew.
  if (sender == nullptr || sender == POldPassword || sender == PUserName) ancienVerifie_ = false;
  // The present password is checked only for a known user (the check is
  // slow on purpose).
  TDonneesMotDePasse d;
  // This lookup must stay first: the two lines after it read the password and the right to change
  // it from the record it found. An empty code is not looked up.
  d.UtilisateurConnu = !PUserName->Text().empty() && ChercherUtilisateurParCode(PUserName->Text());
  d.AncienJuste = d.UtilisateurConnu && AncienMotDePasseJuste();
  d.Modifiable = d.AncienJuste && Utilisateurs->MotDePasseModifiable;
  // Two empty fields count as equal here; it is left to EtatMotDePasse to weigh that.
  d.ConfirmationEgale = PConfirmation->Text() == PNewPassword->Text();
  const Integer etat = EtatMotDePasse(d);
  if (etat == etat_) return;
  // The state first: emptying a field below runs this again.
  etat_ = etat;
  AppliquerEtat(etat);
  // Fields disabled by the new state lose their text, so a new password cannot linger behind a
  // locked field. The nested run caused by emptying a new password field reuses the remembered
  // check.
  for (TCustomEdit* e : {static_cast<TCustomEdit*>(POldPassword), static_cast<TCustomEdit*>(PNewPassword),
                         static_cast<TCustomEdit*>(PConfirmation)})
    if (!e->Enabled()) Vider(e);
}

// Changes the controls only; the caller keeps etat_ in step.
void TEcranMotDePasse::AppliquerEtat(Integer etat) {
  TVueMotDePasse vue;
  ReglerVueMotDePasse(etat, vue);
  controles_.Appliquer(vue);
}

void TEcranMotDePasse::Message(const char* cle) {
  AfficherMessage(true, TraduireCle(cle), "", GMS_Information, BMS_Ok);
}

// Enter moves on to the present password. The test below runs on every key, not just Enter, and
// closes the dialog for a known user whose password may not be changed.
void TEcranMotDePasse::PUserNameKeyPress(TObject*, char& key) {
  if (key == '\r') {
    key = 0;
    if (POldPassword->CanFocus()) POldPassword->SetFocus();
  }
  const std::string code = PUserName->Text();
  if (!code.empty() && ChercherUtilisateurParCode(code) && !Utilisateurs->MotDePasseModifiable) {
    Message("EcrMotDePasseNonModifiable");
    SetModalResult(mrCancel);
  }
}

// Only Enter counts as a try, not each typed character. From state 2 on the focus moves to the new
// password and no try is used up.
void TEcranMotDePasse::POldPasswordKeyPress(TObject*, char& key) {
  if (key != '\r') return;
  key = 0;
  if (etat_ >= 2) {
    if (PNewPassword->CanFocus()) PNewPassword->SetFocus();
    return;
  }
  Message("EcrMotDePasseActuelIncorrect");
  // The count is lowered before the test: with 3 tries, the third refused Enter brings it to 0 and
  // cancels the dialog.
  if (--essais_ <= 0) SetModalResult(mrCancel);
}

void TEcranMotDePasse::PNewPasswordKeyPress(TObject*, char& key) {
  if (key != '\r') return;
  key = 0;
  if (PConfirmation->CanFocus()) PConfirmation->SetFocus();
}

// Enter here stands for the validate button when the state is 3; otherwise the user gets a message
// and the dialog stays open, with no limit on tries.
void TEcranMotDePasse::PConfirmationKeyPress(TObject* sender, char& key) {
  if (key != '\r') return;
  key = 0;
  if (etat_ == 3)
    BValiderClick(sender);
  else
    Message("EcrMotDePasseConfirmationIncorrecte");
}

// The state is tested again because the Enter key also leads here. The lookup does more than
// confirm the user: it makes Numero below refer to the code shown in the field.
void TEcranMotDePasse::BValiderClick(TObject*) {
  // The users table's current record is the user of the code field.
  if (etat_ != 3 || !ChercherUtilisateurParCode(PUserName->Text())) return;
  // A local copy is taken so that it can be overwritten once the password is stored; the fields
  // themselves are emptied by DoHide.
  std::string nouveau = PNewPassword->Text();
  DefinirMotDePasseUtilisateur(Utilisateurs->Numero, nouveau);
  std::fill(nouveau.begin(), nouveau.end(), '\0');
  SetModalResult(mrOk);
}

// The modal result is dropped, so the caller cannot tell a changed password from a cancelled
// dialog.
void DialogueChangerMotDePasse() {
  fiches_simples::AvecFicheSkinee<TEcranMotDePasse>([](TEcranMotDePasse* f) { f->ShowModal(); });
}
