/*
 * Edits a support mail object in a modal form: the controls are filled from the mail, and Send
 * reads them back into it before asking ValiderCourrierAssistance whether the form may close.
 * DialogueEnvoiBaseAssistance fixes the order: build, skin, fill, set Courrier, show, free. Send
 * writes straight into the caller's object, so a refused Send followed by Cancel leaves the typed
 * values there although the dialog answers false. A file-level pointer tells the rest of the
 * program which form is on screen.
 */
#include "display/main/FicheEnvoiBaseAssistance.h"

#include <memory>

#include "display/lists/GenresAffichage.h"
#include "display/main/EcrGlobale.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSRadioButton.h"

namespace {

// Set just before ShowModal and cleared just after it; the destructor clears it too when it still
// names the form being destroyed.
TFicheEnvoieBaseAsssitance* ouverte = nullptr;

// A label and its entry a line (a star on those required), the connection
// after the telephone, the base's file with its browse button, the note on
// the stars, then Send and Cancel from the right along the bottom.
const TDescriptionControle kEnvoiBaseAssistance[] = {
    {.Genre = kLibelle, .X = 12, .Y = 13, .L = 170, .H = 16, .Legende = "EcrAffEnvoiBaseAssistanceDescription",
     .Texte = " *"},
    {.Genre = kMemoSimple, .Nom = SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, MemoDescription)), .X = 190, .Y = 10,
     .L = 318, .H = 90},
    {.Genre = kLibelle, .X = 12, .Y = 111, .L = 170, .H = 16, .Legende = "EcrAffEnvoiBaseAssistanceNomEtablissement",
     .Texte = " *"},
    {.Genre = kSaisie, .Nom = SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, EditNomEtablissement)), .X = 190, .Y = 108,
     .L = 318, .H = 21, .Option = 200},
    {.Genre = kLibelle, .X = 12, .Y = 139, .L = 170, .H = 16, .Legende = "EcrAffEnvoiBaseAssistanceNomExpediteur",
     .Texte = " *"},
    {.Genre = kSaisie, .Nom = SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, EditNomExpediteur)), .X = 190, .Y = 136,
     .L = 318, .H = 21, .Option = 200},
    {.Genre = kLibelle, .X = 12, .Y = 167, .L = 170, .H = 16, .Legende = "EcrAffEnvoiBaseAssistanceTelephone",
     .Texte = " *"},
    {.Genre = kSaisie, .Nom = SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, EditTelephone)), .X = 190, .Y = 164,
     .L = 318, .H = 21, .Option = 17},
    {.Genre = kRadioSansSkin, .Nom = SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, RBDirect)), .X = 190, .Y = 192,
     .L = 150, .H = 17, .Legende = "EcrAffEnvoiBaseAssistanceDirect", .Option = 1},
    {.Genre = kRadioSansSkin, .Nom = SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, RBStandard)), .X = 350, .Y = 192,
     .L = 150, .H = 17, .Legende = "EcrAffEnvoiBaseAssistanceStandard", .Option = 1},
    {.Genre = kLibelle, .X = 12, .Y = 221, .L = 170, .H = 16, .Legende = "EcrAffEnvoiBaseAssistanceContact"},
    {.Genre = kSaisie, .Nom = SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, EditContact)), .X = 190, .Y = 218, .L = 318,
     .H = 21, .Option = 200},
    {.Genre = kLibelle, .X = 12, .Y = 249, .L = 170, .H = 16, .Legende = "EcrAffEnvoiBaseAssistanceEMailDestinataire",
     .Texte = " *"},
    {.Genre = kSaisie, .Nom = SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, EditEmailDest)), .X = 190, .Y = 246,
     .L = 318, .H = 21, .Option = 200},
    {.Genre = kLibelle, .X = 12, .Y = 277, .L = 170, .H = 16, .Legende = "EcrAffEnvoiBaseAssistanceBaseAEnvoyer"},
    {.Genre = kSaisie, .Nom = SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, EditNomFichier)), .X = 190, .Y = 274,
     .L = 230, .H = 21, .Option = 200},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, BtnParcourir)), .X = 428, .Y = 273, .L = 80,
     .H = 25, .Legende = "EcrAffEnvoiBaseAssistanceParcourir"},
    {.Genre = kLibelle, .X = 12, .Y = 305, .L = 170, .H = 16, .Legende = "EcrAffEnvoiBaseAssistanceLesChampsMarques"},
    {.Genre = kBoutonApresLegende, .Nom = SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, BtnValider)), .X = 420,
     .Y = 397, .L = 90, .H = 25, .Legende = "EcrAffEnvoiBaseAssistanceEnvoyer"},
    {.Genre = kBoutonApresLegende, .Nom = SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, BtnAnnuler)), .X = 320,
     .Y = 397, .L = 90, .H = 25, .Legende = "EcrAffEnvoiBaseAssistanceAnnuler"}};

}  // namespace

// The member pointers are null until Construire has walked the table and bound each control by its
// name, so every handler and property below it must stay after that call.
TFicheEnvoieBaseAsssitance::TFicheEnvoieBaseAsssitance(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetAide(false);
  SetConfiguration(false);
  SetCaption(TraduireCle("EcrAffEnvoiBaseAssistanceTitre"));
  SetClientWidth(520);
  SetClientHeight(430);
  TControlesNommes controles(this);
  controles.Construire(kEnvoiBaseAssistance);
  // The chooser starts from the path in the field and puts the chosen one in nom; the field is
  // written only on a true answer, so a cancelled choice keeps the old path. Without FicheGlobales
  // the click does nothing.
  BtnParcourir->OnClick = [this](TObject*) {
    std::string nom = EditNomFichier->Text();
    if (FicheGlobales &&
        FicheGlobales->ChoisirFichier(nom, TraduireCle("EcranSupBases") + " Smp (*.Smp)|*.Smp", "Smp", "",
                                      TraduireCle("EcrAffEnvoiBaseAssistanceBaseAEnvoyer"), "",
                                      TOpenOptions{ofHideReadOnly, ofNoChangeDir, ofPathMustExist, ofFileMustExist},
                                      false, this))
      EditNomFichier->SetText(nom);
  };
  BtnValider->OnClick = [this](TObject*) { BtnValiderClick(); };
  // Cancel needs no handler: its ModalResult ends the modal loop, and nothing is read from the
  // controls on that way out.
  BtnAnnuler->Cancel = true;
  BtnAnnuler->ModalResult = mrCancel;
}

TFicheEnvoieBaseAsssitance::~TFicheEnvoieBaseAsssitance() {
  // The comparison keeps the destruction of another instance from clearing the pointer to the form
  // on screen.
  if (ouverte == this) ouverte = nullptr;
}

// Must run before the form is shown, and LireCourrier must mirror it: a field added to one has to
// be added to the other.
void TFicheEnvoieBaseAsssitance::AfficherCourrier(const TCourrierAssistanceZV& c) {
  MemoDescription->Lines()->Clear();
  for (const std::string& ligne : c.Description) MemoDescription->Lines()->Add(ligne);
  EditNomEtablissement->SetText(c.Etablissement);
  EditNomExpediteur->SetText(c.Expediteur);
  EditTelephone->SetText(Trim(TCourrierAssistanceZV::TelephoneAffiche(c.Telephone)));
  // Both buttons are set from the one flag, so exactly one is checked, and without notification,
  // so filling the form passes for no user click.
  RBDirect->SetCheckedSansNotification(c.LigneDirecte);
  RBStandard->SetCheckedSansNotification(!c.LigneDirecte);
  EditContact->SetText(c.Contact);
  EditEmailDest->SetText(c.Destinataire);
  EditNomFichier->SetText(c.FichierBase);
}

// Overwrites each mail field the form edits. The single-line texts are trimmed, while the
// description's lines are kept as typed, indentation included.
void TFicheEnvoieBaseAsssitance::LireCourrier(TCourrierAssistanceZV& c) const {
  c.Description.clear();
  for (Integer i = 0; i < MemoDescription->Lines()->Count(); ++i) c.Description.push_back(MemoDescription->Lines()->Strings(i));
  // A description of blank lines is none.
  bool texte = false;
  // One line with more than blanks keeps them all: "", "error", "" stays three lines, whereas ""
  // and "  " end as an empty list.
  for (const std::string& ligne : c.Description) texte = texte || !Trim(ligne).empty();
  if (!texte) c.Description.clear();
  c.Etablissement = Trim(EditNomEtablissement->Text());
  c.Expediteur = Trim(EditNomExpediteur->Text());
  // The text goes in as typed: the mail object's setter decides what is stored, as
  // TelephoneAffiche decides what is shown.
  c.SetTelephone(EditTelephone->Text());
  // Read from the switchboard button, so the line counts as direct if neither button is checked.
  c.LigneDirecte = !RBStandard->Checked();
  c.Contact = Trim(EditContact->Text());
  c.Destinataire = Trim(EditEmailDest->Text());
  c.FichierBase = Trim(EditNomFichier->Text());
}

// With no mail attached, Send does nothing and the form stays open.
void TFicheEnvoieBaseAsssitance::BtnValiderClick() {
  if (!Courrier) return;
  // The reading comes first because the check looks at the mail object, not at the controls.
  LireCourrier(*Courrier);
  if (ValiderCourrierAssistance(*Courrier)) SetModalResult(mrOk);
}

bool DialogueEnvoiBaseAssistance(TCourrierAssistanceZV& courrier) {
  auto* brut = new TFicheEnvoieBaseAsssitance(Application);
  AppliquerDonneesSkin(brut, 1);
  // From here the form is released through Free rather than delete, on a normal return as on an
  // exception.
  const std::unique_ptr<TFicheEnvoieBaseAsssitance, void (*)(TFicheEnvoieBaseAsssitance*)> fiche(
      brut, [](TFicheEnvoieBaseAsssitance* f) { f->Free(); });
  fiche->AfficherCourrier(courrier);
  // The form keeps a bare pointer to the caller's object; that holds because ShowModal returns
  // before this function does.
  fiche->Courrier = &courrier;
  fiche->SetPosition(poScreenCenter);
  ouverte = fiche.get();
  // In this form mrOk is set only by BtnValiderClick after a passed check, so true means the mail
  // holds checked values.
  const bool ok = fiche->ShowModal() == mrOk;
  ouverte = nullptr;
  return ok;
}

TFicheEnvoieBaseAsssitance* FicheEnvoiAssistanceOuverte() { return ouverte; }
