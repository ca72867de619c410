#include "screens/settings/users/PasswordDlgSkinee.h"

#include <algorithm>

#include "database/GardePositionXi.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/ConnexionPoste.h"
#include "platform/SysUtils.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/FichesSimples.h"
#include "ui/skin/ServicesApplication.h"

namespace {

// Overwrites a copy of a typed secret before it is let go.
void Effacer(std::string& texte) {
  std::fill(texte.begin(), texte.end(), '\0');
  texte.clear();
}

// The user's code and password, each under its text, and the two buttons;
// the texts are the program's until the dictionary's are read (FormShow).
const TDescriptionControle kControles[] = {
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TPasswordDlgSkinee, Label2)), .X = 16, .Y = 8, .L = 180, .H = 15,
     .Texte = "Code de l'utilisateur :", .Option = 1},
    {.Genre = kSaisieSkin, .Nom = Q_MEMBRE(TPasswordDlgSkinee, EditLogin), .X = 16, .Y = 24, .L = 50, .H = 20,
     .Option = 3},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TPasswordDlgSkinee, Label1)), .X = 16, .Y = 52, .L = 180, .H = 15,
     .Texte = "Mot de passe :", .Option = 1},
    {.Genre = kSaisieMotDePasse, .Nom = Q_MEMBRE(TPasswordDlgSkinee, EditMotDePasse), .X = 16, .Y = 68, .L = 176,
     .H = 20},
    {.Genre = kBouton, .Nom = Q_MEMBRE(TPasswordDlgSkinee, OKBtn), .X = 28, .Y = 101, .L = 75, .H = 26, .Texte = "OK"},
    {.Genre = kBouton, .Nom = Q_MEMBRE(TPasswordDlgSkinee, CancelBtn), .X = 105, .Y = 101, .L = 75, .H = 26,
     .Texte = "Annuler"},
};

}  // namespace

TPasswordDlgSkinee::TPasswordDlgSkinee(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetCaption("Connexion");
  SetPosition(poScreenCenter);
  SetClientWidth(208);
  SetClientHeight(135);
  SetKeyPreview(true);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  Font()->SetName("Arial");
  TControlesNommes controles(this);
  controles.Construire(kControles);
  EditLogin->SetParentFont(false);
  EditLogin->Font()->SetName("Arial");
  EditLogin->Font()->SetSize(8);
  EditLogin->Font()->SetStyle({fsBold});
  OKBtn->ModalResult = mrOk;
  CancelBtn->ModalResult = mrCancel;
  CancelBtn->Cancel = true;
  // The fields and buttons come before the title band in the tab order.
  EditLogin->SetTabOrder(0);
  EditMotDePasse->SetTabOrder(1);
  OKBtn->SetTabOrder(2);
  CancelBtn->SetTabOrder(3);

  for (TWinControl* e : {static_cast<TWinControl*>(EditLogin), static_cast<TWinControl*>(EditMotDePasse)}) {
    e->OnExit = [this](TObject* s) { EditExit(s); };
    e->OnKeyPress = [this](TObject* s, char& k) { EditKeyPress(s, k); };
  }
  EditLogin->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { EditLoginKeyDown(s, k, sh); };
  EditMotDePasse->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { EditMotDePasseKeyDown(s, k, sh); };
  OKBtn->OnClick = [this](TObject* s) { OKBtnClick(s); };
  for (TQSbsSkinButton* b : {OKBtn, CancelBtn})
    b->OnMouseDown = [this](TObject* s, TMouseButton bt, TShiftState sh, Integer x, Integer y) {
      SurMouseDown(s, bt, sh, x, y);
    };
  SetActiveControl(EditLogin);
}

void TPasswordDlgSkinee::DoShow() {
  FormShow(this);
  TQSSkinFormArrondie::DoShow();
}

void TPasswordDlgSkinee::FormShow(TObject*) {
  SetCaption(TraduireCle("NetUserTitreFenetre"));
  Label2->SetCaption(TraduireCle("NetUserCode") + " :");
  Label1->SetCaption(TraduireCle("NetUserMotDePasse") + " :");
  OKBtn->SetCaption(TraduireCle("NetUserValider"));
  CancelBtn->SetCaption(TraduireCle("NetUserAnnuler"));
  EditMotDePasse->SetText("");
}

void TPasswordDlgSkinee::EditExit(TObject* sender) {
  if (auto* e = dynamic_cast<TCustomEdit*>(sender)) e->SetText(UpperCase(e->Text()));
}

void TPasswordDlgSkinee::EditKeyPress(TObject*, char& key) {
  if (key == '\r') key = 0;
}

void TPasswordDlgSkinee::EditLoginKeyDown(TObject*, Word& key, TShiftState) {
  if (key != VK_RETURN) return;
  key = 0;
  if (EditMotDePasse->CanFocus()) EditMotDePasse->SetFocus();
}

void TPasswordDlgSkinee::EditMotDePasseKeyDown(TObject*, Word& key, TShiftState) {
  if (key != VK_RETURN) return;
  // The key goes on to the dialog, whose focused button, OK now, answers
  // Enter: the second Enter of a login validates it.
  if (OKBtn->CanFocus()) OKBtn->SetFocus();
}

void TPasswordDlgSkinee::OKBtnClick(TObject*) {
  EditLogin->SetText(UpperCase(EditLogin->Text()));
  EditMotDePasse->SetText(UpperCase(EditMotDePasse->Text()));
}

void TPasswordDlgSkinee::SurMouseDown(TObject*, TMouseButton, TShiftState, Integer, Integer) {
  InterrompreSaisieEnPlace(false);
}

void TPasswordDlgSkinee::MessageErreur(const char* cle) {
  AfficherMessage(true, TraduireCle(cle), "", GMS_Information, BMS_Ok);
}

Cardinal TPasswordDlgSkinee::Identifier(const std::string& titre, const std::string& code, bool verrouillerCode,
                                        bool memoriser, bool sansAffectation) {
  if (!titre.empty()) SetCaption(titre);
  EditLogin->SetText(code.empty() ? DernierCodeConnexion : code);
  if (verrouillerCode) EditLogin->SetEnabled(false);
  SetActiveControl(verrouillerCode ? static_cast<TWinControl*>(EditMotDePasse) : EditLogin);
  Cardinal accepte = 0;
  Integer essais = NombreEssais;
  essaisEpuises_ = false;
  while (accepte == 0 && essais > 0) {
    const TModalResult reponse = ShowModal();
    std::string motDePasse = EditMotDePasse->Text();
    EditMotDePasse->SetText("");
    if (reponse != mrOk) {
      Effacer(motDePasse);
      break;
    }
    const std::string saisi = EditLogin->Text();
    if (saisi.empty()) {
      Effacer(motDePasse);
      continue;
    }
    Integer erreur = 0;
    bool ok = VerifierIdentification(saisi.substr(0, 3), motDePasse, erreur);
    Effacer(motDePasse);
    if (ok && !sansAffectation && NumeroBaseCourante != 0 && !UtilisateurAffecteBase(NumeroBaseCourante)) {
      ok = false;
      erreur = ErreurSansAffectation;
    }
    if (ok) {
      if (memoriser) {
        DernierCodeConnexion = Utilisateurs->Code.Texte();
        CodeUtilisateurConnecte = DernierCodeConnexion;
      }
      accepte = Utilisateurs->Numero;
    } else {
      MessageErreur(erreur == ErreurSansAffectation ? "NetUserUtilisateurAffecteAAucunProfilsUtilisdation"
                                                     : "NetUserLoginIncorrect");
      --essais;
      // The next attempt starts on the password.
      SetActiveControl(EditMotDePasse);
    }
  }
  essaisEpuises_ = accepte == 0 && essais == 0;
  return accepte;
}

bool TPasswordDlgSkinee::Connecter(const std::string& titre) {
  const Cardinal numero = Identifier(titre, "", false, true, false);
  if (numero == 0) return false;
  UtilisateurConnecte = true;
  const std::string poste = NomPoste();
  FermerSession(poste);
  Byte mode = DemandeSessionConsultation;
  {
    TGardePositionXi garde(GroupesUtilisateurs);
    // A user without profile for the base (the guest) works in consultation.
    if (ChercherUtilisateurParNumero(numero) && ChercherProfilBase(NumeroBaseCourante) &&
        GroupesUtilisateurs->Genre < GenreGroupeConsultation)
      mode = DemandeSessionModification;
  }
  OuvrirSession(poste, mode);
  ChercherUtilisateurParNumero(numero);
  EnregistrerConnexion(mode);
  return true;
}

bool TPasswordDlgSkinee::ConfirmerAdministrateur(Cardinal numeroBase) {
  const Cardinal numero = Identifier(TraduireCle("NetUserConfirmationMotDePasse"), "", false, false, true);
  if (numero == 0 || !ChercherUtilisateurParNumero(numero)) return false;
  if (UtilisateurEstSuperviseur()) return true;
  TGardePositionXi garde(GroupesUtilisateurs);
  if (!ChercherProfilUtilisateurBase(numero, numeroBase)) {
    MessageErreur("NetUserUtilisateurSansDoitsPourceServeur");
    return false;
  }
  if (GroupesUtilisateurs->Genre == GenreGroupeAdministration) return true;
  MessageErreur("NetUserUtilisateurNonAutorise");
  return false;
}

bool DialogueConnexionUtilisateur(const std::string& titre, bool* refusee) {
  return fiches_simples::AvecFicheSkinee<TPasswordDlgSkinee>([&](TPasswordDlgSkinee* d) {
    const bool accepte = d->Connecter(titre);
    if (refusee) *refusee = d->EssaisEpuises();
    return accepte;
  });
}

bool DialogueConfirmerAdministrateur(Cardinal numeroBase) {
  return fiches_simples::AvecFicheSkinee<TPasswordDlgSkinee>(
      [&](TPasswordDlgSkinee* d) { return d->ConfirmerAdministrateur(numeroBase); });
}
